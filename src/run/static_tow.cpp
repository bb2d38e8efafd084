#include "run/static_tow.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/bits.hpp"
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

// A load on the barge that statics balances, as the stop names it.
struct Cause {
  bool on;            // the case switches it on
  const char* name;   // "wind", "applied forces"
  bool plural;        // the name takes "carry"
};

// What carries the barge: the loads switched on for the barge, in the first
// block: "wind, current and waves", "applied forces", "dynamic positioning";
// with the verb that agrees. A tow without any (which statics leaves where
// the towline holds it) is named by its loads as a whole.
std::string causes_text(const TPCM& t) {
  const VesselBlock& v = t.v1;
  const Cause causes[] = {
      {t.LWIND != 0, "wind", false},
      {t.LCURNT != 0, "current", false},
      {t.LRANDM != 0 || t.LSWELL != 0 || t.LSWEL2 != 0, "waves", true},
      {v.AUXFRC != 0 || v.AXFC2 != 0 || v.AXFC3 != 0, "applied forces", true},
      {BITVAL(v.DPRFLG, kPositionControlBit) != 0, "dynamic positioning", false},
  };
  std::vector<const Cause*> on;
  for (const Cause& c : causes) {
    if (c.on) on.push_back(&c);
  }
  if (on.empty()) return "loads on the barge carry";
  std::string text;
  for (std::size_t i = 0; i < on.size(); ++i) {
    if (i > 0) text += i + 1 == on.size() ? " and " : ", ";
    text += on[i]->name;
  }
  return text + (on.size() == 1 && !on.front()->plural ? " carries" : " carry");
}

}  // namespace

void stop_when_barge_passes_tug() {
  const TPCM& t = tpcm;
  if (t.SIMTYP() != kCreatorHarlox || t.v1.IANC != 0) return;
  const float off_bow = std::fabs(DEGSYM(lincom.ANGDPP(t.HAWSLN) - equilb.BUYNGL * kDegPerRad));
  if (off_bow >= kAbeam - kAbeamTolerance) return;
  const fmt::Record message = fmt::format_v(
      "(/,' ++> The ',A,' the barge past the tug: at the static',/,"
      "'     equilibrium the towline leaves the tug',F7.1,' degrees off its bow, ahead',/,"
      "'     of its beam, and the tug keeps the heading the case gives it. Such a',/,"
      "'     tow cannot be analysed; turn the tug to face the loads on the barge',/,"
      "'     (its initial heading) and run the case again.',/)",
      causes_text(t), off_bow);
  write_record_set(t.EDUNIT, message);
  platform::stop_program(platform::kExitError, stop_cause(message));
}

}  // namespace harlox
