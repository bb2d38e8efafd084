#include "linedyn/dynlin.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "linedyn/end_motions.hpp"
#include "linedyn/hinge_statistics.hpp"
#include "linedyn/line_mean_state.hpp"
#include "linedyn/netrao.hpp"
#include "linedyn/regout.hpp"
#include "linedyn/tension_rao.hpp"
#include "linedyn/wf_statistics.hpp"
#include "records/endcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// 2 pi as the frequency loops write it.
constexpr float kTwoPi = 6.2831855f;
// REGOUT's two calls per line: the top end with the file's wave direction,
// then the bottom end with the vessel heading.
constexpr std::int32_t kTopEndReport = 1;
constexpr std::int32_t kBottomEndReport = 0;
constexpr std::int32_t kNetLoadPass = 2;

void zero_net_loads(DynlinWork& w) {
  w.RFXNET = w.RFYNET = w.RFZNET = w.RTXNET = w.RTYNET = w.RTZNET = 0.0f;
  for (DynFreqComplex* c : {&w.CFXMAX, &w.CFYMAX, &w.CFZMAX, &w.CTXMAX, &w.CTYMAX, &w.CTZMAX, &w.CFXMIN, &w.CFYMIN,
                            &w.CFZMIN, &w.CTXMIN, &w.CTYMIN, &w.CTZMIN})
    c->fill({0.0f, 0.0f});
}

// Section IX after a heading of the net-load pass: never for a tow, nor
// with a prescribed end extension.
bool net_load_report_wanted(const DynlinWork& w) {
  const TPCM& t = tpcm;
  return t.CREATR != kCreatorHarlox && !extension_given() && w.IPASS == kNetLoadPass && t.PRNRAO != 0 &&
         (t.ALLRAO != 0 || w.LPRINT);
}

// Sections VII and VIII of a line: in the first pass, for a line of the
// report list, at a heading selected for printing unless every heading is.
bool line_report_wanted(const DynlinWork& w) {
  if (!w.LPRINT && tpcm.ALLRAO == 0) return false;
  return !w.SKIP_REGOUT && w.IPASS != kNetLoadPass;
}

}  // namespace

bool in_report_list(std::int32_t ILIN, std::int32_t NDYNEV) {
  for (std::int32_t k = 1; k <= NDYNEV; ++k)
    if (tpcm.IDYNEV(k) == ILIN) return true;
  return false;
}

void dynlin_setup(DynlinWork& w) {
  TPCM& t = tpcm;
  write_fmt(t.EDUNIT, "(A)", kDynlinBanner);
  w.NLIN = std::clamp(t.NLIN, 0, kDynLineClamp);
  w.NWP = std::clamp(t.NWP, 0, kDynFrequencyClamp);
  w.NDYNEV = std::clamp(t.NDYNEV, 0, kDynLineClamp);
  w.VESANQ = w.VESLOC[2];
  w.CF = std::cos(w.VESANQ - t.v1.VESAN0);
  w.SF = std::sin(w.VESANQ - t.v1.VESAN0);
  t.LBACK = 0;
  ROTVES(t.v1.TRIMDG, t.v1.HEELDG, w.ROTREQ, w.ROTVES);
  choose_motion_files(w);
  w.NPASS = w.NETFLG == 0 ? 1 : 2;
}

void dynlin_frequency(DynlinWork& w) {
  w.WFREQ = kTwoPi / tpcm.T(w.IW);
  read_frequency_records(w);
  endcom.WVAMP = wave_amplitude(w.WFREQ, w.SIGWAV_AMP);
  line_frequency_step(w, w.RANCPT);
}

void dynlin_line_reports(DynlinWork& w) {
  if (!line_report_wanted(w) || tpcm.PRNRAO == 0) return;
  TPCM& t = tpcm;
  for (;;) {
    REGOUT(w.RANCPT, kTopEndReport, w.ILIN, w.LOWOFF, w.IOUNIT, w.LVERT, 0.0f, w.WVDIR_TUG);
    if (t.LBACK < 0) continue;
    REGOUT(w.RANCPT, kBottomEndReport, w.ILIN, w.LOWOFF, w.IOUNIT, w.LVERT, w.VESANQ, endcom.WVDIR);
    if (t.LBACK < 0) continue;
    return;
  }
}

void dynlin_line(DynlinWork& w) {
  line_mean_state(w);
  if (w.IPASS == kNetLoadPass) mean_line_load(w);
  for (w.IW = 1; w.IW <= w.NWP; ++w.IW) dynlin_frequency(w);
  accumulate_hinge_spectra(w, w.ILIN);
  accumulate_tension_variances(w);
  dynlin_line_reports(w);
  w.FIRSTLINE = 0;
}

void dynlin_heading(DynlinWork& w) {
  read_heading_records(w);
  zero_net_loads(w);
  w.FIRSTLINE = 1;
  for (w.ILIN = 1; w.ILIN <= w.NLIN; ++w.ILIN) {
    w.SKIP_REGOUT = in_report_list(w.ILIN, w.NDYNEV) ? 0 : 1;
    if (excluded_line(w.ILIN)) {
      // Its records are read past; it does not count as the heading's first line.
      skip_excluded_line_records(w);
      continue;
    }
    dynlin_line(w);
  }
  if (net_load_report_wanted(w))
    NETRAO(w.CFXMAX.data(), w.CFYMAX.data(), w.CFZMAX.data(), w.CTXMAX.data(), w.CTYMAX.data(), w.CTZMAX.data(),
           w.CFXMIN.data(), w.CFYMIN.data(), w.CFZMIN.data(), w.CTXMIN.data(), w.CTYMIN.data(), w.CTZMIN.data(),
           w.RFXNET, w.RFYNET, w.RFZNET, w.RTXNET, w.RTYNET, w.RTZNET, w.LOWOFF, w.IOUNIT, w.VESANQ);
}

void DYNLIN(const float* RANCPT, const float* ZANCPT, const float* ANGDPT, const std::int32_t& NETFLG,
            std::string_view LOWOFF, const std::int32_t& IOUNIT, const float* VESLOC, const std::int32_t& LFINDEX) {
  // About 1.5 MB: never on the stack.
  auto work = std::make_unique<DynlinWork>();
  DynlinWork& w = *work;
  w.RANCPT = RANCPT;
  w.ZANCPT = ZANCPT;
  w.ANGDPT = ANGDPT;
  w.NETFLG = NETFLG;
  w.LOWOFF = LOWOFF;
  w.IOUNIT = IOUNIT;
  w.VESLOC = VESLOC;
  w.LFINDEX = LFINDEX;
  dynlin_setup(w);
  for (w.IPASS = 1; w.IPASS <= w.NPASS; ++w.IPASS) {
    dynlin_zero_pass(w);
    open_motion_files(w);
    start_pass_end_values(w);
    // The heading count is fixed here; a second file's heading records may
    // restate it.
    const std::int32_t headings = wavcom.NRAO;
    for (w.IANGP = 1; w.IANGP <= headings; ++w.IANGP) dynlin_heading(w);
    pass_wave_statistics(w);
    per_line_statistics(w, [](DynlinWork& work, std::int32_t ILIN) { hinge_statistics(work, ILIN, work.LFINDEX); });
    close_motion_files(w);
  }
}

}  // namespace harlox
