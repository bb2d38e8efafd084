/*
 * Supplies the fits and coefficients from which a caller builds added mass and damping by
 * multiplying with its own box dimensions. DPMAS0 combines zero-frequency values with PMAS, HDMP
 * and PDMP at one frequency, and DAMMAS corrects four such values for forward speed. SGSWMS has a
 * numerical integration behind it and keeps its latest results in ship_fits_kept; the other fits
 * hold no state, though DAMMAS reads SHIPL from himem.
 */
#include "hulls/ship_fits.hpp"

#include <bit>
#include <cmath>

#include "platform/units.hpp"
#include "records/himem.hpp"
#include "util/hullshape.hpp"

namespace harlox {

namespace {
constexpr std::int32_t kTranslation = 1;
constexpr float kSmallPhase = 0.0001f;

// (X cos X - sin X)/X^2 loses all its digits to cancellation in single
// precision near the switch (about -X/3 from terms of size X), so the shape
// is formed in double precision.
double yaw_shape(double X) { return (X * std::cos(X) - std::sin(X)) / (X * X); }
}  // namespace

ShipFitsKept ship_fits_kept;

void reset_ship_fits_kept() { ship_fits_kept = ShipFitsKept{}; }

namespace {

struct Coefficient {
  float value;
  std::int32_t warned;  // the intervals ELPCOF warned about; 0 none
};

Coefficient ellipsoid_coefficient(const float& CARAT, const float& BARAT, const std::int32_t& MASMOM,
                                  const std::int32_t& IOSCRN) {
  // The integral takes squared inverse ratios, so CARAT = 0.5 becomes 4. A ratio of 0 would give
  // infinity; SHPCHR tests the same squares before it calls SGSWMS.
  const float ABRAT2 = 1.0f / (CARAT * CARAT);
  const float ACRAT2 = 1.0f / (BARAT * BARAT);
  float ELPSCF = 0.0f;
  logical ONEWRN = 0;
  ELPCOF(ABRAT2, ACRAT2, 0, MASMOM, ELPSCF, IOSCRN, platform::kKeyboardUnit, ONEWRN, 0);
  const float TMPMAS = COFCLC(MASMOM, ELPSCF, ABRAT2, ACRAT2);
  const float RECTFAC = MASMOM == kTranslation ? RECTCM(CARAT) : 1.0f;
  // The interval count is worked out only after a warning, so that SGSWMS can repeat the message
  // later.
  return {RECTFAC * TMPMAS, ONEWRN != 0 ? ellipsoid_intervals(ABRAT2, ACRAT2, 0, MASMOM) : 0};
}

}  // namespace

// A kept coefficient whose integration warned gives the warning and its
// pause again, as its computation would: the user sees every call's warning
// without the integration (millions of intervals for a needle-like box)
// being repeated.
float SGSWMS(const float& CARAT, const float& BARAT, const std::int32_t& MASMOM, const std::int32_t& IOSCRN) {
  ShipFitsKept& k = ship_fits_kept;
  const std::uint32_t c = std::bit_cast<std::uint32_t>(CARAT);
  const std::uint32_t b = std::bit_cast<std::uint32_t>(BARAT);
  for (std::int32_t i = 0; i < k.kept; ++i) {
    // The bits are compared, so only an identical ratio matches; a difference in the last digit is
    // computed afresh.
    if (k.CARAT[i] != c || k.BARAT[i] != b || k.MASMOM[i] != MASMOM) continue;
    if (k.warned[i] != 0) warn_ellipsoid_intervals(k.warned[i], IOSCRN, platform::kKeyboardUnit, 0);
    return k.value[i];
  }
  const Coefficient computed = ellipsoid_coefficient(CARAT, BARAT, MASMOM, IOSCRN);
  k.CARAT[k.next] = c;
  k.BARAT[k.next] = b;
  k.MASMOM[k.next] = MASMOM;
  k.value[k.next] = computed.value;
  k.warned[k.next] = computed.warned;
  // The slots are used in a ring: the fifth distinct coefficient overwrites the first, however
  // often that one was asked for.
  k.next = (k.next + 1) % ShipFitsKept::kSlots;
  if (k.kept < ShipFitsKept::kSlots) ++k.kept;
  return computed.value;
}

float FHEAVE(const float& X) {
  // X must be above 0 because the logarithm divides by it. A square waterplane, X = 1, gives about
  // 3.79.
  const float Q = std::sqrt(1.0f + X * X);
  return 2.54648f * ((X * X * X + 1.0f - Q * Q * Q) / 3.0f + X * X * std::log((1.0f + Q) / X) + X * std::log(X + Q));
}

float FPITCH(const float& X) {
  // The same limit on X holds here; X = 1 gives about 0.5.
  const float Q = std::sqrt(1.0f + X * X);
  const float X2 = X * X, X3 = X2 * X, X4 = X2 * X2, X5 = X4 * X;
  return 0.056588f *
         (15.0f * X2 * std::log((1.0f + Q) / X) - 3.0f + 15.0f * X3 + 2.0f * X5 + (3.0f - 14.0f * X2 - 2.0f * X4) * Q);
}

float PMAS(const float& X, const float& PMSRAT) {
  // Runs from 1 at X = 0, where the bracket reduces to 1/PMSRAT, to PMSRAT at large X.
  return PMSRAT * (1.0f + (1.0f / PMSRAT - 1.0f + 3.6f * X * X) * std::exp(-1.825f * X));
}

float RMAS(const float& X, const float& /*RMSRAT*/) {
  // Also 1 at X = 0, but the high-frequency end is fixed at 1/1.624, about 0.62.
  return (1.0f + (1.26f * X + 0.624f) * std::exp(-0.9f * X)) / 1.624f;
}

// The four shapes vanish at 0 and fall off again after one peak: heave near 1.7, pitch near 3.3,
// roll near 2.1, surge and sway near 2.3.
float HDMP(const float& X) { return 2.42f * X / std::pow(X + 1.0f, 1.59f); }
float PDMP(const float& X) { return 0.1f * X * X * std::exp(-0.606f * X); }
float RDMP(const float& Y) { return 0.151f * Y * Y * std::exp(-0.952f * Y); }
float SDMP(const float& X) { return 1.425f * std::pow(X, 3.71f) * std::exp(-1.613f * X); }

void DPMAS0(float& A33, float& A55, float& B33, float& B55, const float& FREQ, const float& XVAR, const float& HCONST,
            const float& HMAS0, const float& HMSRAT, const float& PCONST, const float& PMAS0, const float& PMSRAT) {
  // Falls from HMAS0 at XVAR = 0 to HMAS0 * HMSRAT for short waves. XVAR and FREQ must belong to
  // the same wave, as nothing here ties them together.
  A33 = HMAS0 * (HMSRAT + (1.0f - HMSRAT) * std::exp(-XVAR));
  A55 = PMAS0 * PMAS(XVAR, PMSRAT);
  B33 = FREQ * HCONST * HDMP(XVAR);
  B55 = FREQ * PCONST * PDMP(XVAR);
}

void DAMMAS(float& A33, float& A55, float& B33, float& B55, const float& WENC2, const float& VCOMP) {
  const float U = VCOMP, L = himem.SHIPL;
  const float SFAC1 = 1.5f * U * U / WENC2;
  const float SFAC2 = -0.25f * U * L;
  const float SFAC3 = -U / L;
  // Each formula needs the uncorrected values, and B33 is overwritten before A33 is formed from
  // it, hence the copies.
  const float a33 = A33, a55 = A55, b33 = B33, b55 = B55;
  B55 = b55 + SFAC1 * b33 + SFAC2 * a33;
  A55 = a55 + SFAC1 * a33 - SFAC2 * b33 / WENC2;
  B33 = b33 + SFAC3 * a33;
  A33 = a33 - SFAC3 * b33 / WENC2;
}

float YAWDRG(const float& X, const float& Y) {
  if (std::fabs(X) > kSmallPhase) return static_cast<float>(std::cos(static_cast<double>(Y)) * yaw_shape(X));
  return -X * std::cos(Y) / 3.0f;
}

float YAWFKF(const float& X, const float& Y) {
  if (std::fabs(X) > kSmallPhase) return static_cast<float>(std::sin(static_cast<double>(Y)) * yaw_shape(X));
  return -X * std::sin(Y) / 3.0f;
}

}  // namespace harlox
