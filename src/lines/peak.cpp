#include "lines/peak.hpp"

#include <cmath>

namespace harlox {

float PKVAL(const float& SIGHF, const float& SIGLF, const float& DURATN, const float& WFREQ,
            const float& /*SIGFAC*/) {
  const float r = SIGLF > 0.0f ? 0.5f * SIGHF / SIGLF : 100.0f;
  float x = 1.0f - r;
  if (x <= 0.0f) x = 1.0e-10f;
  const float CFAC = 0.63662f * std::atan(std::sqrt(1.0f - x * x) / x);
  float RCYCL0 = kCyclesPerHourPerRad * DURATN * WFREQ;
  float RCYCLE = RCYCL0 * CFAC;
  if (RCYCL0 < kFewestCycles) RCYCL0 = kFewestCycles;
  if (RCYCLE < kFewestCycles) RCYCLE = kFewestCycles;
  return std::sqrt(std::log(RCYCLE) / std::log(RCYCL0));
}

float FMIN_QZ(const float& ENDACC, const float& QF) {
  // A line leaning the other way is the same line seen from the other side:
  // the far end of a towline falls away from the barge with a negative
  // slope, and a signed slope would turn the acceleration's relief into a
  // surcharge.
  const float Q = std::fabs(QF);
  const float a2 = ENDACC * ENDACC;
  float QC2 = a2 < 1.0f ? a2 / (1.0f - a2) : -1.0f;
  if (QC2 < 0.0f || QC2 > Q * Q) QC2 = Q * Q;
  const float QC = std::sqrt(QC2);
  return std::sqrt(1.0f + Q * Q) - std::sqrt(1.0f + QC2) - ENDACC * (Q - QC);
}

}  // namespace harlox
