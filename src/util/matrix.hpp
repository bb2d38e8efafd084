// Dense matrix products, in-place inversion with determinant, and the small
// determinants and matrix-times-vector products of the solvers.
//
// A matrix is passed as a pointer to its first element and holds its columns
// one after another: element (i, j) of a matrix of n rows is at offset
// (j - 1) * n + (i - 1). The row count is also the column spacing. A vector is
// a matrix of one column. Complex elements are std::complex<float>: two
// floats, the real part first.
#pragma once

#include <complex>
#include <cstdint>

namespace harlox {

// Products. R must be a different array from A and B. Each element of R is
// cleared and then receives the products one at a time in the order of the
// summation index, the partial sums kept in R's element type. A bound of 0 or
// less makes its loop empty (an inner dimension of 0 clears R).
//
// Plain: R (N x L) = A (N x M) * B (M x L).
void GMPRD(const float* A, const float* B, float* R, const std::int32_t& N, const std::int32_t& M,
           const std::int32_t& L);
void DGMPRD(const double* A, const double* B, double* R, const std::int32_t& N,
            const std::int32_t& M, const std::int32_t& L);
void CGMPRD(const std::complex<float>* A, const std::complex<float>* B, std::complex<float>* R,
            const std::int32_t& N, const std::int32_t& M, const std::int32_t& L);
void GMPDCX(const float* A, const std::complex<float>* B, std::complex<float>* R,
            const std::int32_t& N, const std::int32_t& M, const std::int32_t& L);
// Transposed: R (M x L) = transpose(A) * B, A N x M, B N x L.
void GTPRD(const float* A, const float* B, float* R, const std::int32_t& N, const std::int32_t& M,
           const std::int32_t& L);
void DGTPRD(const double* A, const double* B, double* R, const std::int32_t& N,
            const std::int32_t& M, const std::int32_t& L);
void GTPDCX(const float* A, const std::complex<float>* B, std::complex<float>* R,
            const std::int32_t& N, const std::int32_t& M, const std::int32_t& L);

// Gauss-Jordan inversion with full pivoting, in place. D receives the
// determinant, or 0 when a pivot is exactly zero; A is then left partly
// reduced. L and M are work arrays of N integers.
void MINV(float* A, const std::int32_t& N, float& D, std::int32_t* L, std::int32_t* M);

// The determinant of the vectors X, Y, Z (N = 3, the triple product) or of X
// and Y (N = 2, Z not read). Any other order gives 0.
float DETERM(const float* X, const float* Y, const float* Z, const std::int32_t& N);

// RO = AM * RI for an N x N matrix, N at most 6. RI is copied first, so RO may
// be RI. More than six dimensions is reported on IOSCRN and stops the program.
void MATPRD(const float* AM, const float* RI, float* RO, const std::int32_t& N,
            const std::int32_t& IOSCRN);
// The same with complex vectors and a real matrix.
void CMATPD(const float* AM, const std::complex<float>* CI, std::complex<float>* CO,
            const std::int32_t& N, const std::int32_t& IOSCRN);

}  // namespace harlox
