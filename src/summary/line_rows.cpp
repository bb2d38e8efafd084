// The line load rows of a summary block: one "Fairlead" row per reported
// line, or, when node results are asked for, the node rows of every line
// with the node-motion file's tables.
#include <cmath>
#include <cstdint>

#include "linedyn/line_lowvar.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "summary/current_flex.hpp"
#include "summary/extremes.hpp"
#include "summary/node_rows.hpp"
#include "summary/node_statistics.hpp"
#include "summary/xcl_work.hpp"
#include "util/creator_codes.hpp"

namespace harlox {

namespace {

constexpr int kOneSigmaLevel = 1, kTwoSigmaLevel = 2, kExtremeLevel = 3;
constexpr int kPlusSide = 1, kMinusSide = 2;
constexpr float kPeakRatio = 2.0f;  // the second increase is at twice the one-sigma excitation

// Wave-frequency sigma of the line's top load from its one- and two-sigma
// increases at the two-sigma offset; 0 for an excluded line or without a
// positive one-sigma increase.
float line_wave_sigma(std::int32_t ILIN) {
  const OUTCOM& o = outcom;
  const float Y1 = o.HFLNLD(ILIN, kOffsetCaseTwoSigma, kOneSigmaLevel, kPlusSide);
  if (lincom.LINEID(ILIN) >= kLineExcluded || !(Y1 > 0.0f)) return 0.0f;
  const float Y2 = o.HFLNLD(ILIN, kOffsetCaseTwoSigma, kTwoSigmaLevel, kPlusSide);
  float HFSIG = 0.0f;
  GET_HFSIG(Y1, Y2, HFSIG, kPeakRatio, tpcm.EDUNIT, platform::kKeyboardUnit);
  return HFSIG;
}

// The row of one reported line, before scaling by CFAC.
XclRow fairlead_statistics(const XclWork& w, std::int32_t ILIN, std::int32_t ITYP, const CurrentFlex& flex) {
  const TPCM& t = tpcm;
  const OUTCOM& o = outcom;
  const PASCOM& p = pascom;
  XclRow r;
  r.mean = o.TMEAN(ILIN);
  float LFSIG = 0.0f, LF2SIG = 0.0f;
  LINE_LOWVAR(o.TQSRAN, ILIN, r.mean, LFSIG, LF2SIG);
  const float F = line_flex(flex, ITYP);
  r.lf_rms = LFSIG + F;
  r.wf_rms = line_wave_sigma(ILIN);
  r.net_rms = std::sqrt(r.lf_rms * r.lf_rms + r.wf_rms * r.wf_rms);

  // None of the four holds a value before the filter.
  float HFMAX = 0.0f, HFMIN = 0.0f, NETMAX = 0.0f, NETMIN = 0.0f;
  MAX_MIN_FILTER(w.IALG, filter_code(t.LBOUND), w.SIGSEL, ILIN, HFMAX, HFMIN, NETMAX, NETMIN, o.HFLNLD, o.TQSRAN);
  if (t.CREATR == kCreatorSpm && (t.LRANDM == 1 || t.LSWELL == 1) &&
      NETMIN < o.TOPMIN(ILIN, kOffsetCaseMean, kExtremeLevel))
    NETMIN = o.TOPMIN(ILIN, kOffsetCaseMean, kExtremeLevel);
  r.lf_max = o.TQSRAN(ILIN, kOffsetCaseStormExtreme, kPlusSide) + 2.0f * F;
  r.lf_min = o.TQSRAN(ILIN, kOffsetCaseStormExtreme, kMinusSide) - 2.0f * F;
  NETMAX += 2.0f * F;
  NETMIN -= 2.0f * F;
  if (r.lf_min < 0.0f) r.lf_min = 0.0f;
  // The floor of the admissible top load; a tension-leg case shows slack.
  if (t.CREATR != kCreatorTlp && NETMIN < o.TMIN0_XCLDAT(ILIN, w.WFPKID)) NETMIN = o.TMIN0_XCLDAT(ILIN, w.WFPKID);
  r.wf_max = HFMAX;
  r.net_max = NETMAX;
  r.net_min = NETMIN;
  r.bandwidth = p.VZBANDW;
  r.spec_peak = p.VZTPEAK;
  // A fairlead without motion rate has no crossing period.
  r.zero_up = p.FLD_RAT(ILIN) == 0.0f ? 0.0f : kXclTwoPi * p.FLD_RMS(ILIN) / p.FLD_RAT(ILIN);
  return r;
}

XclRow scaled(XclRow r, float CFAC) {
  for (float* v : {&r.mean, &r.lf_rms, &r.wf_rms, &r.net_rms, &r.lf_max, &r.lf_min, &r.wf_max, &r.net_max, &r.net_min})
    *v *= CFAC;
  return r;
}

}  // namespace

void write_line_load_rows(XclWork& w) {
  const TPCM& t = tpcm;
  if (t.GETNODE != 0) {
    NODEI(w.SIGSEL, w.CFAC, w.IOUNT2, w.IOUNT3, w.IALG, w.DZ_TENDN_FLEXQ, w.WRITE_NODE_MOTN);
    return;
  }
  const CurrentFlex flex = current_flex(w.DZ_TENDN_FLEXQ);
  const std::int32_t NDYNEV = t.NDYNEV < kMaxLines ? t.NDYNEV : kMaxLines;
  for (std::int32_t IDYN = 1; IDYN <= NDYNEV; ++IDYN) {
    const std::int32_t ILIN = t.IDYNEV(IDYN);
    lincom.ITYP = lincom.LINEID(ILIN) & kLineTableMask;
    // An excluded line keeps its place in the list with zeros.
    const XclRow row = lincom.LINEID(ILIN) >= kLineExcluded
                           ? XclRow{}
                           : scaled(fairlead_statistics(w, ILIN, lincom.ITYP, flex), w.CFAC);
    write_xcl_line_row(w.IOUNT2, "Fairlead ", ILIN, row);
  }
}

}  // namespace harlox
