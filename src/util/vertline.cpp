/*
 * Sums tension up the line and evaluates the stretch polynomials, using the size of the tension
 * whatever its sign.
 */
#include "util/vertline.hpp"

#include <cmath>

namespace harlox {

void DTKLTN(const double* SLEN, const double* WETWT, const std::int32_t& K, const std::int32_t& /*NELEM*/,
            const std::int32_t& N, double& TK, const double& TN) {
  double sum = 0.0;
  for (std::int32_t i = N; i >= K; --i) sum += WETWT[i - 1] * SLEN[i - 1];
  TK = sum + TN;
}

void SFNCDP(const double* ALPHA, const double& TZ, const double& WETWT, double& TMPLEN) {
  const double T = std::fabs(TZ);
  // WETWT must not be zero. The bracket integrates SFCDP2 term by term, so both must keep the same
  // law.
  TMPLEN = T * (1.0 + T * (ALPHA[0] / 2.0 + T * (ALPHA[1] / 3.0 + ALPHA[2] * T / 4.0))) / WETWT;
}

double SFCDP2(const double* ALPHA, const double& TZ) {
  const double T = std::fabs(TZ);
  return 1.0 + T * (ALPHA[0] + T * (ALPHA[1] + T * ALPHA[2]));
}

}  // namespace harlox
