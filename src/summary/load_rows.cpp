// The vessel load rows of a summary block: the net mooring load of all lines
// on the vessel, per force and moment component and as horizontal
// resultants.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "records/outcom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "summary/extremes.hpp"
#include "summary/row_values.hpp"
#include "summary/xcl_work.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

// Load components of the snapshot tables.
constexpr std::int32_t kFx = 1, kFy = 2, kFz = 3, kMx = 4, kMy = 5;
// Motion components of the pose tables.
constexpr std::int32_t kMotionX = 1, kMotionY = 2;
constexpr std::int32_t kCodeBestEstimate = 6;
constexpr int kTwoSigmaLevel = 2, kExtremeLevel = 3;
constexpr int kExtremeSnapshots[] = {1, 2, 3, 4};
constexpr int kOffsetSnapshots = 12;  // snapshots 1..12; 13 is the mean pose

// The seven results of the load gatherer for one component, unscaled.
struct ComponentLoads {
  float mean = 0;     // the row's mean
  float lf_sig = 0;   // low-frequency sigma
  float lf_max = 0;   // low-frequency maximum
  float lf_min = 0;   // low-frequency minimum
  float wf_sig = 0;   // wave-frequency sigma
  float wf_ext = 0;   // wave-frequency extreme
  float net_max = 0;  // combined maximum
  float net_min = 0;  // combined minimum
};

ComponentLoads gather(const XclWork& w, std::int32_t II, float FMEAN, float FMEAN0) {
  const OUTCOM& o = outcom;
  ComponentLoads c;
  c.mean = FMEAN - FMEAN0;
  GETLOADS(w.LBNDQ, o.LFVARR, o.WFVARR, FMEAN, FMEAN0, II, w.WFPKID, w.MSNPXP_WF, w.MSNPXM_WF, w.MSNPYP_WF,
           w.MSNPYM_WF, c.lf_sig, c.lf_max, c.lf_min, c.wf_sig, c.wf_ext, c.net_max, c.net_min);
  return c;
}

// The wave-frequency spectral shape of the row: bandwidth, peak period and
// zero up-crossing period of the vessel motion that drives the load.
struct MotionShape {
  float bandwidth = 0;
  float peak = 0;
  float zero_up = 0;
};

// A component row: every load value times CFAC, the spectral shape as it is.
XclRow component_row(const ComponentLoads& c, const MotionShape& m, float CFAC) {
  XclRow r;
  r.mean = CFAC * c.mean;
  r.lf_rms = CFAC * c.lf_sig;
  r.wf_rms = CFAC * c.wf_sig;
  r.bandwidth = m.bandwidth;
  r.spec_peak = m.peak;
  r.zero_up = m.zero_up;
  r.net_rms = CFAC * root_sum_square(c.lf_sig, c.wf_sig);
  r.lf_max = CFAC * c.lf_max;
  r.lf_min = CFAC * c.lf_min;
  r.wf_max = CFAC * c.wf_ext;
  r.net_max = CFAC * c.net_max;
  r.net_min = CFAC * c.net_min;
  return r;
}

// "VFz+": the vertical force measured from zero instead of from the
// still-water state; a combined maximum above zero is shown as 0.
XclRow absolute_vertical_row(const ComponentLoads& z, float FZMEAN, float FZMEN0, const MotionShape& m, float CFAC) {
  ComponentLoads a = z;
  a.mean = FZMEAN;
  a.lf_max = z.lf_max + FZMEN0;
  a.lf_min = z.lf_min + FZMEN0;
  a.net_max = std::min(z.net_max + FZMEN0, 0.0f);
  a.net_min = z.net_min + FZMEN0;
  return component_row(a, m, CFAC);
}

// The horizontal resultant of load components ix and iy ("VFxy", "VMxy")
// from their gatherer results x and y and the snapshot tables.
XclRow resultant_row(const XclWork& w, std::int32_t ix, std::int32_t iy, const ComponentLoads& x,
                     const ComponentLoads& y, bool origin_bounded, const MotionShape& m) {
  const OUTCOM& o = outcom;
  const auto L = [&](int c) { return root_sum_square(o.LFVARR(ix, c), o.LFVARR(iy, c)); };
  const auto W = [&](int k, int c) { return root_sum_square(o.WFVARR(ix, k, c), o.WFVARR(iy, k, c)); };

  ComponentLoads r;
  r.mean = root_sum_square(x.mean, y.mean);
  r.lf_sig = root_sum_square(x.lf_sig, y.lf_sig);
  r.wf_sig = root_sum_square(x.wf_sig, y.wf_sig);
  r.lf_max = L(kExtremeSnapshots[0]);
  for (int c : kExtremeSnapshots) r.lf_max = std::max(r.lf_max, L(c));
  if (!origin_bounded) {
    r.lf_min = r.mean;
    for (int c = 1; c <= kOffsetSnapshots; ++c) r.lf_min = std::min(r.lf_min, L(c));
  }
  r.lf_min = std::max(r.lf_min, 0.0f);
  if (w.LBNDQ == kCodeBestEstimate) {
    r.wf_ext = W(kExtremeLevel, 11);
    for (float v : {W(kExtremeLevel, 12), W(kExtremeLevel, 7), W(kExtremeLevel, 8), W(kTwoSigmaLevel, 1),
                    W(kTwoSigmaLevel, 3), W(kTwoSigmaLevel, 2), W(kTwoSigmaLevel, 4)})
      r.wf_ext = std::max(r.wf_ext, v);
  } else {
    r.wf_ext = W(w.WFPKID, w.MSNPXP_WF);
    for (int c : {w.MSNPYP_WF, w.MSNPXM_WF, w.MSNPYM_WF}) r.wf_ext = std::max(r.wf_ext, W(w.WFPKID, c));
  }
  r.net_max = std::max({std::fabs(x.net_max), std::fabs(y.net_max), std::fabs(x.net_min), std::fabs(y.net_min),
                        2.0f * r.lf_sig + r.wf_ext, 2.0f * r.wf_sig + r.lf_max});
  if (!origin_bounded) r.net_min = r.lf_min - 2.0f * r.wf_sig;
  r.net_min = std::max(r.net_min, 0.0f);
  return component_row(r, m, w.CFAC);
}

// True when the block's net ranges of the vessel's global x and of its
// global y offset both contain zero: the vessel may pass over the origin,
// so the smallest horizontal resultant is 0. The ranges are those of the
// block's "Gx" and "Gy" rows, from the same gatherer.
bool origin_bounded(const XclWork& w) {
  const OUTCOM& o = outcom;
  const PASCOM& p = pascom;
  const auto contains_zero = [&](std::int32_t II, float WFSIGMA) {
    float GSIGLF = 0, GSIGHF = 0, GMAXLF = 0, GMINLF = 0, GMAXT = 0, GMINT = 0;
    GETMOTNDAT(II, w.LFPKID, w.LBNDQ, wavcom.GAUSFK, w.WFPKFC, o.GXMAXQ, o.GXMINQ, o.GYMAXQ, o.GYMINQ, o.GRMAX,
               o.GRMIN, o.GPMAX, o.GPMIN, WFSIGMA, o.YAWMAX, o.YAWMIN, o.BXMAX, o.BYMAX, o.BXMIN, o.BYMIN, GSIGLF,
               GSIGHF, GMAXLF, GMINLF, GMAXT, GMINT, tpcm.v1.LSPM);
    return GMAXT * GMINT <= 0.0f;
  };
  return contains_zero(kMotionX, p.WXGRMS) && contains_zero(kMotionY, p.WYGRMS);
}

}  // namespace

void write_vessel_load_rows(XclWork& w) {
  const OUTCOM& o = outcom;
  const PASCOM& p = pascom;
  const MotionShape mx{p.VXBANDW, p.VXTPEAK, zero_up_period(p.WSGRMS, p.WSGRMSDOT)};
  const MotionShape my{p.VYBANDW, p.VYTPEAK, zero_up_period(p.WSWRMS, p.WSWRMSDOT)};
  const MotionShape mz{p.VZBANDW, p.VZTPEAK, zero_up_period(p.WHVRMS, p.WHVRMSDOT)};
  // Both resultants: the narrower band (the y motion's on a tie) and the
  // average periods of the two horizontal motions.
  const MotionShape mxy{p.VYBANDW <= p.VXBANDW ? p.VYBANDW : p.VXBANDW, 0.5f * (p.VXTPEAK + p.VYTPEAK),
                        0.5f * (mx.zero_up + my.zero_up)};
  const bool bounded = origin_bounded(w);

  const ComponentLoads fx = gather(w, kFx, o.FXMEAN, 0.0f);
  write_xcl_row(w.IOUNT2, "VFx", component_row(fx, mx, w.CFAC));
  const ComponentLoads fy = gather(w, kFy, o.FYMEAN, 0.0f);
  write_xcl_row(w.IOUNT2, "VFy", component_row(fy, my, w.CFAC));
  write_xcl_row(w.IOUNT2, "VFxy", resultant_row(w, kFx, kFy, fx, fy, bounded, mxy));

  const ComponentLoads fz = gather(w, kFz, o.FZMEAN, o.FZMEN0);
  write_xcl_row(w.IOUNT2, "VFz", component_row(fz, mz, w.CFAC));
  write_xcl_row(w.IOUNT2, "VFz+", absolute_vertical_row(fz, o.FZMEAN, o.FZMEN0, mz, w.CFAC));

  // The moment about x goes with the sway motion, the one about y with surge.
  const ComponentLoads tx = gather(w, kMx, o.TXMEAN, 0.0f);
  write_xcl_row(w.IOUNT2, "VMx", component_row(tx, my, w.CFAC));
  const ComponentLoads ty = gather(w, kMy, o.TYMEAN, 0.0f);
  write_xcl_row(w.IOUNT2, "VMy", component_row(ty, mx, w.CFAC));
  write_xcl_row(w.IOUNT2, "VMxy", resultant_row(w, kMx, kMy, tx, ty, bounded, mxy));
  LINES(w.IOUNT2, 2);
}

}  // namespace harlox
