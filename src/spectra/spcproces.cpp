/*
 * Condenses a spectrum into RMS values, a bandwidth and a peak period. SPCPROCES takes the moments
 * from SMPINT, has PSDPEK find the peak and the half-power points, then picks the bandwidth by how
 * far apart those points lie. Point numbers count from 1, so 0 can stand for not found.
 */
#include "spectra/spcproces.hpp"

#include <cmath>
#include <cstdlib>

#include "spectra/grid.hpp"
#include "spectra/moments.hpp"

namespace harlox {

void PSDPEK(const float* PSD, const float* W, float& PSDPK, float& TPEAK, std::int32_t& IFIRST,
            std::int32_t& ILAST, const logical& GETHALF, std::int32_t& IHALFP, std::int32_t& IHALFM) {
  const std::int32_t n = grid_points();
  PSDPK = 0.0f;
  IFIRST = 0;
  ILAST = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    const float a = std::fabs(PSD[i - 1]);
    if (a > PSDPK) {
      IFIRST = i;
      ILAST = i;
      PSDPK = a;
    } else if (a == PSDPK) {
      // Equal maxima need not be neighbours. Zeros ahead of the first positive value land here
      // too, so only IFIRST tells whether there is a peak.
      ILAST = i;
    }
  }
  // No value above zero has no peak frequency: no period either.
  TPEAK = 0.0f;
  if (IFIRST >= 1) {
    const float wf = W[IFIRST - 1];
    TPEAK = kTwoPi / (wf - (wf - W[ILAST - 1]) * 0.5f);
  }
  IHALFP = 0;
  IHALFM = 0;
  if (GETHALF == 0 || IFIRST < 1) return;
  const float half = 0.5f * PSDPK;
  // m mirrors p about the peak: with IFIRST 5, p = 7 looks at m = 3.
  for (std::int32_t p = IFIRST; p <= n; ++p) {
    std::int32_t m = 2 * IFIRST - p;
    if (m < 1) m = 1;
    if (IHALFP == 0 && std::fabs(PSD[p - 1]) < half) IHALFP = p;
    if (IHALFM == 0 && std::fabs(PSD[m - 1]) < half) IHALFM = m;
  }
}

void SPCPROCES(const float* PSD, const float* W, float& RMS, float& RMSDOT, float& BNDWDTH, float& TPEAK) {
  float VAR = 0.0f;
  float VARDOT = 0.0f;
  SMPINT(PSD, VAR, VARDOT);
  RMS = VAR > 0.0f ? std::sqrt(VAR) : 0.0f;
  RMSDOT = VARDOT > 0.0f ? std::sqrt(VARDOT) : 0.0f;

  float PSDPK = 0.0f;
  std::int32_t IFIRST = 0;
  std::int32_t ILAST = 0;
  std::int32_t IHALFP = 0;
  std::int32_t IHALFM = 0;
  PSDPEK(PSD, W, PSDPK, TPEAK, IFIRST, ILAST, 1, IHALFP, IHALFM);

  // Points that were found lie strictly on either side of the peak, so a difference of 0 means
  // neither was found.
  const std::int32_t IDELTA = std::abs(IHALFM - IHALFP);
  const bool one_edge_missing = (IHALFP == 0) != (IHALFM == 0);
  if (IDELTA == 0) {
    BNDWDTH = 0.0f;
  } else if (IDELTA <= 2 || one_edge_missing) {
    // No band edge on one side: the width of the rectangle with the
    // spectrum's area and peak height.
    BNDWDTH = VAR / PSDPK;
  } else {
    BNDWDTH = std::fabs(W[IHALFM - 1] - W[IHALFP - 1]);
    if (VAR / PSDPK < BNDWDTH) BNDWDTH = VAR / PSDPK;
    if (VARDOT > 0.0f && VAR >= 0.0f) {
      const float TZ = kTwoPi * std::sqrt(VAR / VARDOT);
      if (TZ < TPEAK) TPEAK = TZ;
    }
  }
  // Up to here the width is in rad/s, like W.
  BNDWDTH = BNDWDTH / kTwoPi;
}

}  // namespace harlox
