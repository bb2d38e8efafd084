/*
 * Evaluates the disc's fitted coefficients and forms the squared frequency and damping term of a
 * restrained mode from them.
 */
#include "hulls/disc_fits.hpp"

#include <cmath>

namespace harlox {

float HMASD(const float& Y) { return 1.0f + 1.7f * std::exp(-1.224f * Y); }
float HDMPD(const float& Y) { return 4.92f * Y / std::pow(Y + 1.0f, 2.429f); }
float PMASD(const float& Y) { return 0.11f + (0.641f * Y * Y + 0.089f) * std::exp(-1.825f * Y); }
float PDMPD(const float& Y) { return 0.151f * Y * Y * std::exp(-0.952f * Y); }
float RMASD(const float& Y) { return PMASD(Y); }
float RDMPD(const float& Y) { return PDMPD(Y); }
float SDMPD(const float& Y) { return 0.181f * Y * Y * std::exp(-0.8f * Y); }


namespace {
float quotient(float a, float b) { return b != 0.0f ? a / b : 0.0f; }
}  // namespace

// With restoring 30, spring 20, RHO 2 and inertia 10 the result is (30 + 20/2)/10 = 4.
float disc_mode_frequency2(std::int32_t LPRD, float spring, float RHO, float restoring, float inertia, float OMEGA) {
  return LPRD == 0 ? quotient(restoring + quotient(spring, RHO), inertia) : OMEGA * OMEGA;
}

float disc_mode_damping(std::int32_t LDMP, float mooring_damping, float RHO, float VIRTUAL, float GAM, float OMEGA,
                        float PERCENT) {
  // PERCENT is in percent of critical, so 0.02 PERCENT is twice the damping ratio: 5 gives 0.1
  // OMEGA.
  if (LDMP != 0) return 0.02f * PERCENT * OMEGA;
  return (quotient(mooring_damping, OMEGA * RHO * VIRTUAL) + GAM) * OMEGA;
}

}  // namespace harlox
