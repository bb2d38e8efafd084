// A square complex linear system A x = b by Gaussian elimination with partial
// pivoting, in place.
#pragma once

#include <complex>
#include <cstdint>

namespace harlox {

// A: N x N, by columns (element (i, j) at i + N (j - 1)), destroyed; B: the
// right-hand sides on entry, the solution on return. KS 0 solved, 1 a pivot
// column of exact zeros (A and B are left partly eliminated). The pivot is the
// first candidate of largest modulus.
void CSIMQ(std::complex<float>* A, std::complex<float>* B, const std::int32_t& N, std::int32_t& KS);

}  // namespace harlox
