#include "linedyn/hinge_statistics.hpp"

#include <cmath>

#include "linedyn/dynlin_work.hpp"
#include "linedyn/spectral_sums.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/moments.hpp"
#include "spectra/spcproces.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// Relative mismatch between the spectrum of a sum and the sum of the parts'
// variances and covariance beyond which the spectra are inconsistent.
constexpr float kCrossCheckTolerance = 1.0e-4f;

constexpr std::int32_t kSides = 2;

// One statistic of a spectrum, as SPCPROCES gives it.
struct SpectrumStats {
  float rms = 0.0f;
  float rmsdot = 0.0f;
  float bandwidth = 0.0f;
  float tpeak = 0.0f;
};

SpectrumStats spectrum_stats(const float* psd) {
  SpectrumStats s;
  SPCPROCES(psd, wavcom.W.data(), s.rms, s.rmsdot, s.bandwidth, s.tpeak);
  return s;
}

// The zeroth moment of a spectrum on the wave grid.
float zeroth_moment(const float* psd) {
  float m0 = 0.0f, m2 = 0.0f;
  SMPINT(psd, m0, m2);
  return m0;
}

// numerator / denominator, 0 when the denominator is 0 (a line whose hinge
// or catenary transfer functions vanish has no correlation to speak of).
float ratio_or_zero(float numerator, float denominator) { return denominator != 0.0f ? numerator / denominator : 0.0f; }

// The spectrum of C + H should integrate to var(C) + var(H) + 2 cov(C, H).
// A total of 0 is never flagged.
bool sum_inconsistent(float total, float var_c, float var_h, float cov) {
  if (total == 0.0f) return false;
  const float XX = total - var_c - var_h - 2.0f * cov;
  return std::fabs(XX / total) > kCrossCheckTolerance;
}

// Factor of the wave-frequency amplitude at hinge level IHINGE: 1, 2, GAUSFK.
float level_factor(std::int32_t IHINGE) {
  if (IHINGE == 1) return 1.0f;
  if (IHINGE == 2) return 2.0f;
  return wavcom.GAUSFK;
}

bool heading_has_waves(const DynlinWork& w) { return w.LSWL != 0 || w.LSWL2 != 0 || (w.SPDVAL != 0.0f && w.LRND != 0); }

// Hinge angles about x, y, z, the catenary swing on x and z and the relative
// axial motion of line ILIN.
void accumulate_hinge_and_swing(DynlinWork& w, std::int32_t ILIN) {
  const float* S = w.WPSDTOT.data();
  float VAR = 0.0f, VARDOT = 0.0f;
  VAR_FRM_RAO(w.CHINGE_Y.data(), S, w.CUM_HNGY_PSD.at(1, ILIN), VAR, VARDOT, w.NWP);
  w.VARY_HINGE(ILIN) += VAR;
  w.VARY_HINGEDOT(ILIN) += VARDOT;
  CUM_LIN_PSDQ(w.CHINGE_X.data(), S, w.CUM_HNGX_PSD.at(1, ILIN), w.NWP);
  CUM_LIN_PSDQ(w.CHINGE_Z.data(), S, w.CUM_HNGZ_PSD.at(1, ILIN), w.NWP);
  CUM_LIN_PSDQ(w.ADA_RAO.data(), S, w.CUM_ADA_PSD.at(1, ILIN), w.NWP);
  CUM_LIN_PSDQ(w.CAT_ANG_X_RAO.data(), S, w.CUM_CATX_PSD.at(1, ILIN), w.NWP);
  CUM_LIN_PSDQ(w.CAT_ANG_Z_RAO.data(), S, w.CUM_CATZ_PSD.at(1, ILIN), w.NWP);
  CROSS_COEF_CUM(w.CAT_ANG_X_RAO.data(), w.CHINGE_X.data(), S, w.NWP, w.NET_X_PSD.at(1, ILIN),
                 w.NET_X_XPSD.at(1, ILIN));
  CROSS_COEF_CUM(w.CAT_ANG_Z_RAO.data(), w.CHINGE_Z.data(), S, w.NWP, w.NET_Z_PSD.at(1, ILIN),
                 w.NET_Z_XPSD.at(1, ILIN));
}

// The in-plane catenary angle and the catenary share of the axial fairlead
// motion at each hinge level, and the total angle about y.
void accumulate_in_plane_levels(DynlinWork& w, std::int32_t ILIN) {
  const float* S = w.WPSDTOT.data();
  for (std::int32_t IHINGE = 1; IHINGE <= kHingeLevels; ++IHINGE) {
    float VAR = 0.0f, VARDOT = 0.0f;
    VAR_FRM_RAO(w.XCAT_FRACT_Y_RAO.at(1, IHINGE), S, w.CUM_XCATY_PSD.at(1, ILIN, IHINGE), VAR, VARDOT, w.NWP);
    VAR_FRM_RAO(w.CAT_ANG_Y_RAO.at(1, IHINGE), S, w.CUM_CATY_PSD.at(1, ILIN, IHINGE), VAR, VARDOT, w.NWP);
    w.VARY_CAT_ANG(ILIN, IHINGE) += VAR;
    w.VARY_CAT_ANGDOT(ILIN, IHINGE) += VARDOT;
    CROSS_COEF_CUM(w.CAT_ANG_Y_RAO.at(1, IHINGE), w.CHINGE_Y.data(), S, w.NWP, w.NET_Y_PSD.at(1, ILIN, IHINGE),
                   w.NET_Y_XPSD.at(1, ILIN, IHINGE));
  }
}

// The four statistics of a spectrum into the element (idx...) of four
// OUTCOM members.
template <class A, class... I>
void store_stats(const SpectrumStats& s, A& rms, A& rmsdot, A& bw, A& tp, I... idx) {
  rms(idx...) = s.rms;
  rmsdot(idx...) = s.rmsdot;
  bw(idx...) = s.bandwidth;
  tp(idx...) = s.tpeak;
}

// The RMS values, rate RMS values, bandwidths and peak periods of the hinge
// angles, the catenary swing and the relative axial motion of line ILIN.
void store_hinge_and_swing(const DynlinWork& w, std::int32_t ILIN) {
  OUTCOM& o = outcom;
  store_stats(spectrum_stats(w.CUM_HNGX_PSD.at(1, ILIN)), o.HNGX_RMS, o.HNGX_RMSDOT, o.HNGX_BW, o.HNGX_TP, ILIN);
  store_stats(spectrum_stats(w.CUM_HNGY_PSD.at(1, ILIN)), o.HNGY_RMS, o.HNGY_RMSDOT, o.HNGY_BW, o.HNGY_TP, ILIN);
  store_stats(spectrum_stats(w.CUM_HNGZ_PSD.at(1, ILIN)), o.HNGZ_RMS, o.HNGZ_RMSDOT, o.HNGZ_BW, o.HNGZ_TP, ILIN);
  store_stats(spectrum_stats(w.CUM_CATX_PSD.at(1, ILIN)), o.CATX_RMS, o.CATX_RMSDOT, o.CATX_BW, o.CATX_TP, ILIN);
  store_stats(spectrum_stats(w.CUM_CATZ_PSD.at(1, ILIN)), o.CATZ_RMS, o.CATZ_RMSDOT, o.CATZ_BW, o.CATZ_TP, ILIN);
  store_stats(spectrum_stats(w.CUM_ADA_PSD.at(1, ILIN)), o.ADA_RMS, o.ADA_RMSDOT, o.ADA_BW, o.ADA_TP, ILIN);
}

// Correlation of the catenary swing (RMS C) and the hinge angle (RMS H)
// about one horizontal axis from the spectrum of their sum and their
// co-spectrum; true when the spectra disagree.
bool horizontal_coefficient(const float* net_psd, const float* net_xpsd, float C, float H, float& coefficient) {
  const float VART = zeroth_moment(net_psd);
  const float VARXT = zeroth_moment(net_xpsd);
  coefficient = ratio_or_zero(VARXT, C * H);
  return sum_inconsistent(VART, C * C, H * H, VARXT);
}

// Level IHINGE about y: coefficient, check and statistics. True when the
// spectra disagree.
bool in_plane_level(const DynlinWork& w, std::int32_t ILIN, std::int32_t IHINGE) {
  OUTCOM& o = outcom;
  const float VART = zeroth_moment(w.NET_Y_PSD.at(1, ILIN, IHINGE));
  const float VARXT = zeroth_moment(w.NET_Y_XPSD.at(1, ILIN, IHINGE));
  const float var_cat = w.VARY_CAT_ANG(ILIN, IHINGE);
  const float var_hinge = w.VARY_HINGE(ILIN);
  o.CROS_COFY(ILIN, IHINGE) = ratio_or_zero(VARXT, std::sqrt(var_cat * var_hinge));
  const bool inconsistent = sum_inconsistent(VART, var_cat, var_hinge, VARXT);

  store_stats(spectrum_stats(w.CUM_XCATY_PSD.at(1, ILIN, IHINGE)), o.XCAT_Y_RMS, o.XCAT_Y_RMSDOT, o.XCAT_Y_BW,
              o.XCAT_Y_TP, ILIN, IHINGE);
  store_stats(spectrum_stats(w.CUM_CATY_PSD.at(1, ILIN, IHINGE)), o.CATY_RMS, o.CATY_RMSDOT, o.CATY_BW, o.CATY_TP,
              ILIN, IHINGE);
  store_stats(spectrum_stats(w.NET_Y_PSD.at(1, ILIN, IHINGE)), o.NET_HNGY_RMS, o.NET_HNGY_RMSDOT, o.NET_HNGY_BW,
              o.NET_HNGY_TP, ILIN, IHINGE);
  return inconsistent;
}

// The wave-frequency amplitudes of hinge level IHINGE in the tables of offset
// case LFINDEX: level factor times RMS, the same on both sides; the RMS of
// the in-plane catenary angle and of the total angle about y on side 1.
void store_level_tables(std::int32_t ILIN, std::int32_t IHINGE, std::int32_t LFINDEX) {
  OUTCOM& o = outcom;
  o.HF_CAT_HNGY(ILIN, LFINDEX, IHINGE, 1) = o.CATY_RMS(ILIN, IHINGE);
  o.NET_HNGY(ILIN, LFINDEX, IHINGE, 1) = o.NET_HNGY_RMS(ILIN, IHINGE);
  const float F = level_factor(IHINGE);
  for (std::int32_t side = 1; side <= kSides; ++side) {
    o.HF_HINGE_VAX(ILIN, LFINDEX, IHINGE, side) = F * o.HNGX_RMS(ILIN);
    o.HF_HINGE_VAY(ILIN, LFINDEX, IHINGE, side) = F * o.HNGY_RMS(ILIN);
    o.HF_HINGE_VAZ(ILIN, LFINDEX, IHINGE, side) = F * o.HNGZ_RMS(ILIN);
    o.HF_CAT_VAX(ILIN, LFINDEX, IHINGE, side) = F * o.CATX_RMS(ILIN);
    o.HF_CAT_VAY(ILIN, LFINDEX, IHINGE, side) = F * o.CATY_RMS(ILIN, IHINGE);
    o.HF_CAT_VAZ(ILIN, LFINDEX, IHINGE, side) = F * o.CATZ_RMS(ILIN);
  }
}

// Without hinge statistics every statistic of the line is 0.
void clear_line_statistics(std::int32_t ILIN, std::int32_t LFINDEX) {
  OUTCOM& o = outcom;
  for (auto* m : {&o.HNGX_RMS, &o.HNGX_RMSDOT, &o.HNGX_BW, &o.HNGX_TP, &o.HNGY_RMS, &o.HNGY_RMSDOT, &o.HNGY_BW,
                  &o.HNGY_TP, &o.HNGZ_RMS, &o.HNGZ_RMSDOT, &o.HNGZ_BW, &o.HNGZ_TP, &o.CATX_RMS, &o.CATX_RMSDOT,
                  &o.CATX_BW, &o.CATX_TP, &o.CATZ_RMS, &o.CATZ_RMSDOT, &o.CATZ_BW, &o.CATZ_TP, &o.ADA_RMS,
                  &o.ADA_RMSDOT, &o.ADA_BW, &o.ADA_TP, &o.CROS_COFX, &o.CROS_COFZ})
    (*m)(ILIN) = 0.0f;
  for (std::int32_t IHINGE = 1; IHINGE <= kHingeLevels; ++IHINGE) {
    for (auto* m : {&o.CATY_RMS, &o.CATY_RMSDOT, &o.CATY_BW, &o.CATY_TP, &o.XCAT_Y_RMS, &o.XCAT_Y_RMSDOT,
                    &o.XCAT_Y_BW, &o.XCAT_Y_TP, &o.NET_HNGY_RMS, &o.NET_HNGY_RMSDOT, &o.NET_HNGY_BW,
                    &o.NET_HNGY_TP, &o.CROS_COFY})
      (*m)(ILIN, IHINGE) = 0.0f;
    store_level_tables(ILIN, IHINGE, LFINDEX);
  }
}

// The spectra of line ILIN do not add up: say so once and let the user stop
// the run ("A"); a silent run goes on.
void report_cross_correlation_anomaly(std::int32_t ILIN) {
  TPCM& t = tpcm;
  write_fmt(t.EDUNIT, "(' ==> Cross Correlation Coefficient anomoly in CROSS_COEFF for line',I4)", ILIN);
  write_text(t.EDUNIT, "    Please report this issue to Kelvane.");
  ABORT0(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
  if (t.LBACK == -1) platform::stop_program(platform::kExitOk);
}

}  // namespace

void accumulate_hinge_spectra(DynlinWork& work, std::int32_t ILIN) {
  if (tpcm.DOHINGE() == 0 || !heading_has_waves(work)) return;
  accumulate_hinge_and_swing(work, ILIN);
  accumulate_in_plane_levels(work, ILIN);
}

void hinge_statistics(DynlinWork& work, std::int32_t ILIN, std::int32_t LFINDEX) {
  if (tpcm.DOHINGE() == 0) {
    clear_line_statistics(ILIN, LFINDEX);
    return;
  }
  OUTCOM& o = outcom;
  store_hinge_and_swing(work, ILIN);
  const float X = o.HNGX_RMS(ILIN), Z = o.HNGZ_RMS(ILIN);
  const float XC = o.CATX_RMS(ILIN), ZC = o.CATZ_RMS(ILIN);
  bool CCERR = horizontal_coefficient(work.NET_X_PSD.at(1, ILIN), work.NET_X_XPSD.at(1, ILIN), XC, X, o.CROS_COFX(ILIN));
  CCERR = horizontal_coefficient(work.NET_Z_PSD.at(1, ILIN), work.NET_Z_XPSD.at(1, ILIN), ZC, Z, o.CROS_COFZ(ILIN)) ||
          CCERR;
  for (std::int32_t IHINGE = 1; IHINGE <= kHingeLevels; ++IHINGE) {
    CCERR = in_plane_level(work, ILIN, IHINGE) || CCERR;
    store_level_tables(ILIN, IHINGE, LFINDEX);
  }
  if (CCERR) report_cross_correlation_anomaly(ILIN);
}

}  // namespace harlox
