/*
 * Weights squared transfer-function moduli by a wave density and adds the products to the caller's
 * running spectra. The three routines share the clamped point count and otherwise work
 * independently. VAR_FRM_RAO also puts its products in a local array, so its moments cover one
 * call while the running spectrum can cover several.
 */
#include "linedyn/spectral_sums.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "spectra/moments.hpp"

namespace harlox {

namespace {

// Points of the wave grid: the most any per-frequency array holds.
constexpr std::int32_t kGridPoints = 100;

// A count of -3 becomes 0 and skips the loops; 120 becomes 100.
std::int32_t grid_count(std::int32_t NWP) { return std::clamp(NWP, 0, kGridPoints); }

// |c|^2 as the square of the modulus.
float modulus_squared(std::complex<float> c) {
  const float a = std::abs(c);
  return a * a;
}

}  // namespace

void CUM_LIN_PSDQ(const std::complex<float>* CRAO_LIN, const float* WPSD, float* CUM_PSD, const std::int32_t& NWP) {
  const std::int32_t n = grid_count(NWP);
  for (std::int32_t i = 0; i < n; ++i) CUM_PSD[i] = CUM_PSD[i] + WPSD[i] * modulus_squared(CRAO_LIN[i]);
}

void VAR_FRM_RAO(const std::complex<float>* CRAO_NL, const float* WPSD, float* CUM_PSD, float& VAR, float& VARDOT,
                 const std::int32_t& NWP) {
  // Zero beyond NWP, so that a grid longer than the count integrates nothing
  // there.
  std::array<float, kGridPoints> PSD{};
  const std::int32_t n = grid_count(NWP);
  for (std::int32_t i = 0; i < n; ++i) {
    const float X = WPSD[i] * modulus_squared(CRAO_NL[i]);
    PSD[static_cast<std::size_t>(i)] = X;
    CUM_PSD[i] = CUM_PSD[i] + X;
  }
  SMPINT(PSD.data(), VAR, VARDOT);
}

void CROSS_COEF_CUM(const std::complex<float>* CRAO1, const std::complex<float>* CRAO2, const float* WAVPSD,
                    const std::int32_t& NWP, float* CUM_PSD, float* CUM_XPSD) {
  const std::int32_t n = grid_count(NWP);
  for (std::int32_t i = 0; i < n; ++i) {
    const float R1 = CRAO1[i].real();
    const float AI1 = CRAO1[i].imag();
    const float R2 = CRAO2[i].real();
    const float AI2 = CRAO2[i].imag();
    const float AMP1 = std::abs(CRAO1[i]);
    const float AMP2 = std::abs(CRAO2[i]);
    // Negative when the responses oppose each other: 1 and -1 at unit density give -1.
    const float X = (R1 * R2 + AI1 * AI2) * WAVPSD[i];
    CUM_XPSD[i] = CUM_XPSD[i] + X;
    // |a + b|^2 = |a|^2 + |b|^2 + 2 Re(a conj b); X already carries the density, so only the
    // squares are weighted here. For 1 and -1 this gives 2 - 2 = 0.
    const float XX = (AMP1 * AMP1 + AMP2 * AMP2) * WAVPSD[i] + 2.0f * X;
    CUM_PSD[i] = CUM_PSD[i] + XX;
  }
}

}  // namespace harlox
