#include "run/static_tow.hpp"

#include <cmath>

#include "platform/process.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/output.hpp"
#include "util/stop_cause.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

// The beam of the tug, degrees off its bow, and how far forward of it a
// barge held abeam may lie through the rounding of its pose.
constexpr float kAbeam = 90.0f;
constexpr float kAbeamTolerance = 1.0f;

}  // namespace

void stop_when_barge_passes_tug() {
  const TPCM& t = tpcm;
  if (t.SIMTYP() != kCreatorHarlox || t.v1.IANC != 0) return;
  const float off_bow = std::fabs(DEGSYM(lincom.ANGDPP(t.HAWSLN) - equilb.BUYNGL * kDegPerRad));
  if (off_bow >= kAbeam - kAbeamTolerance) return;
  const fmt::Record message = fmt::format_v(
      "(/,' ++> The wind, current and waves carry the barge past the tug: at the static',/,"
      "'     equilibrium the towline leaves the tug',F7.1,' degrees off its bow, ahead',/,"
      "'     of its beam, and the tug keeps the heading the case gives it. Such a',/,"
      "'     tow cannot be analysed; turn the tug to face the current and wind',/,"
      "'     (its initial heading) and run the case again.',/)",
      off_bow);
  write_record_set(t.EDUNIT, message);
  platform::stop_program(platform::kExitError, stop_cause(message));
}

}  // namespace harlox
