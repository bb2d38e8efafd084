/*
 * Solves the complex system in place: forward elimination scales each pivot row to a unit
 * diagonal, so the back substitution that follows needs no division.
 */
#include "hulls/csimq.hpp"

#include <cmath>
#include <cstddef>

namespace harlox {

namespace {
using cf = std::complex<float>;
float modulus(const cf& z) { return std::sqrt(z.real() * z.real() + z.imag() * z.imag()); }
}  // namespace

void CSIMQ(cf* A, cf* B, const std::int32_t& N, std::int32_t& KS) {
  KS = 0;
  auto a = [&](std::int32_t i, std::int32_t j) -> cf& { return A[static_cast<std::ptrdiff_t>(j - 1) * N + (i - 1)]; };
  for (std::int32_t j = 1; j <= N; ++j) {
    cf BIGA(0.0f, 0.0f);
    std::int32_t IMAX = j;
    for (std::int32_t i = j; i <= N; ++i) {
      if (modulus(BIGA) < modulus(a(i, j))) {
        BIGA = a(i, j);
        IMAX = i;
      }
    }
    if (modulus(BIGA) <= 0.0f) {
      KS = 1;
      return;
    }
    // Starts at column j because entries to its left are not read again; dividing by BIGA makes
    // the diagonal 1.
    for (std::int32_t k = j; k <= N; ++k) {
      const cf SAVE = a(IMAX, k);
      a(IMAX, k) = a(j, k);
      a(j, k) = SAVE / BIGA;
    }
    const cf SAVE = B[IMAX - 1];
    B[IMAX - 1] = B[j - 1];
    B[j - 1] = SAVE / BIGA;
    if (j == N) break;
    for (std::int32_t i = j + 1; i <= N; ++i) {
      // a(i, j) is left as it is, not zeroed, since the update of B below still reads it.
      for (std::int32_t k = j + 1; k <= N; ++k) a(i, k) -= a(i, j) * a(j, k);
      B[i - 1] -= B[j - 1] * a(i, j);
    }
  }
  for (std::int32_t j = 1; j <= N - 1; ++j) {
    const std::int32_t r = N - j;
    for (std::int32_t c = N; c >= N - j + 1; --c) B[r - 1] -= a(r, c) * B[c - 1];
  }
}

}  // namespace harlox
