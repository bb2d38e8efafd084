// The relative motion rows of a summary block: the water surface against
// the vessel at the bow, in a moonpool and at the mooring centre, positive
// when the water rises. The vessel's low-frequency vertical statistics of
// the block (left by the motion rows) enter with their sign reversed; the
// bow and mooring-centre rows add the waves' mean-level shift and the crest
// and trough asymmetry of the governing wave system.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "records/codes.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "summary/row_values.hpp"
#include "summary/xcl_work.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

constexpr float kBestEstimateSigmas = 2.0f;  // low-frequency sigmas of the best estimate, whatever SIGSEL
constexpr std::int32_t kPresent = 1;         // a wave system's flag when it is present
// Crest and trough of a steep wave against a linear one.
constexpr float kCrestSteepness = 0.75f, kCrestShifts = 2.0f;
constexpr float kTroughShifts = 2.0f, kTroughSteepness = 0.325f;

// One wave system's terms. All 0 for a system that is absent.
struct WaveSystem {
  bool present = false;
  float sigma = 0;        // RMS elevation
  float steepness = 0;    // peak steepness: wave number x RMS x peak factor
  float mean_level = 0;   // mean-level term: wave number x variance
  float crest_shift = 0;  // crest-shift term: half the squared peak factor x the mean-level term
};

WaveSystem wave_system(std::int32_t flag, float height, float wave_number) {
  WaveSystem s;
  if (flag != kPresent) return s;
  const float GAUSFK = wavcom.GAUSFK;
  s.present = true;
  s.sigma = 0.25f * height;
  s.steepness = wave_number * s.sigma * GAUSFK;
  s.mean_level = wave_number * s.sigma * s.sigma;
  s.crest_shift = 0.5f * GAUSFK * GAUSFK * s.mean_level;
  return s;
}

struct CrestTrough {
  float crest = 0;
  float trough = 0;
};

// Crest and trough of a system for a row whose wave-frequency peak is peak.
CrestTrough crest_trough(const WaveSystem& s, float peak) {
  if (!s.present) return {};
  return {(kCrestSteepness * s.steepness + kCrestShifts) * s.crest_shift + peak,
          kTroughShifts * s.crest_shift * (1.0f - kTroughSteepness * s.steepness) - peak};
}

// The governing system's crest and trough combined with the vessel's
// vertical motion at the point (variance ZVAR, covariance XCOV with the
// wave elevation). The correlation is 0 without elevation or motion, and
// kept within plus or minus 1: the governing system's variance alone stands
// against a covariance over all systems.
CrestTrough combined(const WaveSystem& governing, const CrestTrough& ct, float ZVAR, float XCOV) {
  const float VAR_SURF = governing.sigma * governing.sigma;
  const float product = VAR_SURF * ZVAR;
  const float RHO_W_Z = product > 0.0f ? std::clamp(XCOV / std::sqrt(product), -1.0f, 1.0f) : 0.0f;
  const float root_z = std::sqrt(std::max(ZVAR, 0.0f));
  const float crest = ct.crest, trough = ct.trough;
  return {std::sqrt(std::max(0.0f, crest * crest + ZVAR - 2.0f * crest * root_z * RHO_W_Z)),
          -std::sqrt(std::max(0.0f, trough * trough + ZVAR + 2.0f * trough * root_z * RHO_W_Z))};
}

// The low-frequency part of every row: the vessel's vertical statistics with
// their sign reversed, maximum not below minimum.
struct LowFrequency {
  float mean = 0;   // GMEANZ
  float sigma = 0;  // GSIGLZ
  float max = 0;    // GMAXLF
  float min = 0;    // GMINLF
};

LowFrequency low_frequency(const XclWork& w) {
  LowFrequency lf{-w.MEANMOON, w.GSIGLFMOON, -w.MAXMOON, -w.MINMOON};
  if (lf.min > lf.max) std::swap(lf.min, lf.max);
  return lf;
}

// Net extremes of the bow and mooring-centre rows (wave peaks from the
// combined crest and trough) or of the moonpool row (crest and trough
// GAUSFK x sigma either way), by the block's code. A code without a rule of
// its own takes the upper bound's.
struct NetExtremes {
  float max = 0;
  float min = 0;
};

NetExtremes net_extremes(const XclWork& w, const LowFrequency& lf, float wf_sigma, const CrestTrough& peaks) {
  const float SIGSEL = static_cast<float>(w.SIGSEL);
  switch (w.LBNDQ) {
    case kPeakLoadApiSigmaLf:
    case kPeakLoadSigmaLf:
      return {lf.mean + peaks.crest + SIGSEL * lf.sigma, lf.mean + peaks.trough - SIGSEL * lf.sigma};
    case kPeakLoadApiPeakLf:
      return {lf.max + SIGSEL * wf_sigma, lf.min - SIGSEL * wf_sigma};
    case kPeakLoadBestEstimate:
      return {lf.mean + peaks.crest + kBestEstimateSigmas * lf.sigma,
              lf.mean + peaks.trough - kBestEstimateSigmas * lf.sigma};
    case kPeakLoadJointProbability: {
      const float peak = wavcom.GAUSFK * wf_sigma;
      return {lf.max + peak, lf.min - peak};
    }
    case kPeakLoadLowerBound:
    case kPeakLoadUpperBound:
    default:
      return {lf.max + peaks.crest, lf.min + peaks.trough};
  }
}

// A row; `shift` is the waves' mean-level shift (0 for the moonpool).
XclRow relative_row(const LowFrequency& lf, float wf_sigma, float rate_sigma, float bandwidth, float spec_peak,
                    float shift, const NetExtremes& net) {
  XclRow r;
  r.mean = lf.mean + shift;
  r.lf_rms = lf.sigma;
  r.wf_rms = wf_sigma;
  r.bandwidth = bandwidth;
  r.spec_peak = spec_peak;
  r.zero_up = zero_up_period(wf_sigma, rate_sigma);
  r.net_rms = root_sum_square(lf.sigma, wf_sigma);
  r.lf_max = lf.max + shift;
  r.lf_min = lf.min + shift;
  r.wf_max = wf_sigma * wavcom.GAUSFK;
  r.net_max = net.max;
  r.net_min = net.min;
  return r;
}

}  // namespace

void write_relative_motion_rows(XclWork& w) {
  const TPCM& t = tpcm;
  const WAVCOM& v = wavcom;
  const PASCOM& p = pascom;
  const WaveSystem sea = wave_system(t.LRANDM, v.SWH, v.WKPK);
  const WaveSystem swell = wave_system(t.LSWELL, t.SWELHT, v.WKSWLPK);
  const WaveSystem swell2 = wave_system(t.LSWEL2, t.SWELHT2, v.WKSWLPK2);
  const float ZSHIFT = sea.mean_level + swell.mean_level + swell2.mean_level;
  const LowFrequency lf = low_frequency(w);
  const float GAUSFK = v.GAUSFK;
  const std::int32_t unit = w.IOUNT2;
  LINES(unit, 2);

  {  // Bow: the sea against the first swell; a tie goes to the swell.
    const float peak = p.GWSIG1 * GAUSFK;
    const CrestTrough c_sea = crest_trough(sea, peak), c_swell = crest_trough(swell, peak);
    const bool sea_governs = c_sea.crest > c_swell.crest;
    const CrestTrough peaks =
        combined(sea_governs ? sea : swell, sea_governs ? c_sea : c_swell, p.BOW_Z_VAR, p.GWSIG1_X);
    write_xcl_row(unit, "RelBow",
                  relative_row(lf, p.GWSIG1, p.GWSIG1DOT, p.GW1BANDW, p.GW1TPEAK, ZSHIFT,
                               net_extremes(w, lf, p.GWSIG1, peaks)));
  }
  {  // Moonpool: a Gaussian peak either way, no mean-level shift.
    const float peak = p.WMOONRMS * GAUSFK;
    write_xcl_row(unit, "RelMoon",
                  relative_row(lf, p.WMOONRMS, p.WMOONRMSDOT, p.VMOONBANDW, p.VMOONTPEAK, 0.0f,
                               net_extremes(w, lf, p.WMOONRMS, {peak, -peak})));
  }
  {  // Mooring centre: all three systems.
    const float peak = p.GWSIG2 * GAUSFK;
    const CrestTrough c_sea = crest_trough(sea, peak), c_swell = crest_trough(swell, peak),
                      c_swell2 = crest_trough(swell2, peak);
    const WaveSystem* governing = &swell2;
    const CrestTrough* ct = &c_swell2;
    if (c_sea.crest > c_swell.crest && c_sea.crest > c_swell2.crest) {
      governing = &sea;
      ct = &c_sea;
    } else if (c_swell.crest > c_swell2.crest) {
      governing = &swell;
      ct = &c_swell;
    }
    const CrestTrough peaks = combined(*governing, *ct, p.MOORCTR_Z_VAR, p.GWSIG2_X);
    write_xcl_row(unit, "RelMoorCentr",
                  relative_row(lf, p.GWSIG2, p.GWSIG2DOT, p.GW2BANDW, p.GW2TPEAK, ZSHIFT,
                               net_extremes(w, lf, p.GWSIG2, peaks)));
  }
}

}  // namespace harlox
