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
  const float a2 = ENDACC * ENDACC;
  float QC2 = a2 < 1.0f ? a2 / (1.0f - a2) : -1.0f;
  if (QC2 < 0.0f || QC2 > QF * QF) QC2 = QF * QF;
  const float QC = std::sqrt(QC2);
  return std::sqrt(1.0f + QF * QF) - std::sqrt(1.0f + QC2) - ENDACC * (QF - QC);
}

}  // namespace harlox
