#include "util/matrix.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/stop_cause.hpp"

namespace harlox {

namespace {

using cfloat = std::complex<float>;

// Complex arithmetic written out in 32-bit reals, so that every partial
// result is rounded exactly as the element type says.
inline cfloat cmul(cfloat a, cfloat b) {
  return cfloat(a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real());
}
inline cfloat cscale(float a, cfloat b) { return cfloat(a * b.real(), a * b.imag()); }
inline cfloat cadd(cfloat a, cfloat b) { return cfloat(a.real() + b.real(), a.imag() + b.imag()); }

// R (N x L) = A (N x M) * B (M x L); mul(a, b) forms one product.
template <class TA, class TB, class TR, class Mul, class Add>
void plain_product(const TA* A, const TB* B, TR* R, std::int32_t N, std::int32_t M,
                   std::int32_t L, Mul mul, Add add) {
  for (std::int32_t k = 0; k < L; ++k) {
    for (std::int32_t i = 0; i < N; ++i) {
      TR& r = R[static_cast<std::ptrdiff_t>(k) * N + i];
      r = TR{};
      for (std::int32_t j = 0; j < M; ++j) {
        r = add(r, mul(A[static_cast<std::ptrdiff_t>(j) * N + i],
                       B[static_cast<std::ptrdiff_t>(k) * M + j]));
      }
    }
  }
}

// R (M x L) = transpose(A) * B, A N x M, B N x L.
template <class TA, class TB, class TR, class Mul, class Add>
void transposed_product(const TA* A, const TB* B, TR* R, std::int32_t N, std::int32_t M,
                        std::int32_t L, Mul mul, Add add) {
  for (std::int32_t k = 0; k < L; ++k) {
    for (std::int32_t j = 0; j < M; ++j) {
      TR& r = R[static_cast<std::ptrdiff_t>(k) * M + j];
      r = TR{};
      for (std::int32_t i = 0; i < N; ++i) {
        r = add(r, mul(A[static_cast<std::ptrdiff_t>(j) * N + i],
                       B[static_cast<std::ptrdiff_t>(k) * N + i]));
      }
    }
  }
}

constexpr auto mul_real = [](auto a, auto b) { return a * b; };
constexpr auto add_real = [](auto a, auto b) { return a + b; };

// The work vector of the small products.
constexpr std::int32_t kMaxSmallDim = 6;

// More than six dimensions: a program fault that the user can only report.
[[noreturn]] void too_many_dimensions(std::string_view routine, std::int32_t IOSCRN) {
  // Both texts begin with a blank of their own, after the one that starts
  // every free-form line.
  std::string message = " Too many dimensions specified in ";
  message += routine;
  message += "; contact Kelvane";
  write_free(IOSCRN, std::string_view(message));
  write_free(IOSCRN, std::string_view(" Press <RETURN> to continue..."));
  // Nobody can answer in a silent run.
  if (IOSCRN != platform::kDiagnosticsUnit) {
    char answer = ' ';
    READCP(answer);
  }
  platform::stop_program(platform::kExitError, stop_cause(message));
}

}  // namespace

void GMPRD(const float* A, const float* B, float* R, const std::int32_t& N, const std::int32_t& M,
           const std::int32_t& L) {
  plain_product(A, B, R, N, M, L, mul_real, add_real);
}

void DGMPRD(const double* A, const double* B, double* R, const std::int32_t& N,
            const std::int32_t& M, const std::int32_t& L) {
  plain_product(A, B, R, N, M, L, mul_real, add_real);
}

void CGMPRD(const cfloat* A, const cfloat* B, cfloat* R, const std::int32_t& N,
            const std::int32_t& M, const std::int32_t& L) {
  plain_product(A, B, R, N, M, L, cmul, cadd);
}

void GMPDCX(const float* A, const cfloat* B, cfloat* R, const std::int32_t& N,
            const std::int32_t& M, const std::int32_t& L) {
  plain_product(A, B, R, N, M, L, cscale, cadd);
}

void GTPRD(const float* A, const float* B, float* R, const std::int32_t& N, const std::int32_t& M,
           const std::int32_t& L) {
  transposed_product(A, B, R, N, M, L, mul_real, add_real);
}

void DGTPRD(const double* A, const double* B, double* R, const std::int32_t& N,
            const std::int32_t& M, const std::int32_t& L) {
  transposed_product(A, B, R, N, M, L, mul_real, add_real);
}

void GTPDCX(const float* A, const cfloat* B, cfloat* R, const std::int32_t& N,
            const std::int32_t& M, const std::int32_t& L) {
  transposed_product(A, B, R, N, M, L, cscale, cadd);
}

void MINV(float* A, const std::int32_t& N, float& D, std::int32_t* L, std::int32_t* M) {
  const std::int32_t n = N;
  // Element (i, j), 1-based.
  auto a = [A, n](std::int32_t i, std::int32_t j) -> float& {
    return A[static_cast<std::ptrdiff_t>(j - 1) * n + (i - 1)];
  };
  D = 1.0f;
  for (std::int32_t k = 1; k <= n; ++k) {
    // Pivot: the first element of largest size, column by column.
    L[k - 1] = k;
    M[k - 1] = k;
    float biga = a(k, k);
    for (std::int32_t j = k; j <= n; ++j) {
      for (std::int32_t i = k; i <= n; ++i) {
        if (std::fabs(biga) < std::fabs(a(i, j))) {
          biga = a(i, j);
          L[k - 1] = i;
          M[k - 1] = j;
        }
      }
    }
    // Bring it to (k, k); the row or column moved out changes sign, which
    // keeps the sign of the product of pivots equal to the determinant's.
    const std::int32_t lk = L[k - 1];
    if (lk > k) {
      for (std::int32_t j = 1; j <= n; ++j) {
        const float hold = -a(k, j);
        a(k, j) = a(lk, j);
        a(lk, j) = hold;
      }
    }
    const std::int32_t mk = M[k - 1];
    if (mk > k) {
      for (std::int32_t i = 1; i <= n; ++i) {
        const float hold = -a(i, k);
        a(i, k) = a(i, mk);
        a(i, mk) = hold;
      }
    }
    if (biga == 0.0f) {
      D = 0.0f;
      return;
    }
    for (std::int32_t i = 1; i <= n; ++i) {
      if (i != k) a(i, k) = a(i, k) / (-biga);
    }
    for (std::int32_t i = 1; i <= n; ++i) {
      if (i == k) continue;
      const float hold = a(i, k);
      for (std::int32_t j = 1; j <= n; ++j) {
        if (j != k) a(i, j) = hold * a(k, j) + a(i, j);
      }
    }
    for (std::int32_t j = 1; j <= n; ++j) {
      if (j != k) a(k, j) = a(k, j) / biga;
    }
    D = D * biga;
    a(k, k) = 1.0f / biga;
  }
  // Undo the interchanges in reverse order: a row exchange of the matrix is a
  // column exchange of its inverse and the other way round.
  for (std::int32_t k = n - 1; k >= 1; --k) {
    const std::int32_t i2 = L[k - 1];
    if (i2 > k) {
      for (std::int32_t j = 1; j <= n; ++j) {
        const float hold = a(j, k);
        a(j, k) = -a(j, i2);
        a(j, i2) = hold;
      }
    }
    const std::int32_t j2 = M[k - 1];
    if (j2 > k) {
      for (std::int32_t i = 1; i <= n; ++i) {
        const float hold = a(k, i);
        a(k, i) = -a(j2, i);
        a(j2, i) = hold;
      }
    }
  }
}

float DETERM(const float* X, const float* Y, const float* Z, const std::int32_t& N) {
  if (N == 3) {
    return X[0] * (Y[1] * Z[2] - Y[2] * Z[1]) - X[1] * (Y[0] * Z[2] - Y[2] * Z[0]) +
           X[2] * (Y[0] * Z[1] - Y[1] * Z[0]);
  }
  if (N == 2) return X[0] * Y[1] - X[1] * Y[0];
  return 0.0f;
}

void MATPRD(const float* AM, const float* RI, float* RO, const std::int32_t& N,
            const std::int32_t& IOSCRN) {
  if (N > kMaxSmallDim) too_many_dimensions("MATPRD", IOSCRN);
  float work[kMaxSmallDim];
  for (std::int32_t j = 0; j < N; ++j) work[j] = RI[j];
  for (std::int32_t i = 0; i < N; ++i) {
    float sum = 0.0f;
    for (std::int32_t j = 0; j < N; ++j) sum = sum + AM[static_cast<std::ptrdiff_t>(j) * N + i] * work[j];
    RO[i] = sum;
  }
}

void CMATPD(const float* AM, const cfloat* CI, cfloat* CO, const std::int32_t& N,
            const std::int32_t& IOSCRN) {
  if (N > kMaxSmallDim) too_many_dimensions("CMATPD", IOSCRN);
  cfloat work[kMaxSmallDim];
  for (std::int32_t j = 0; j < N; ++j) work[j] = CI[j];
  for (std::int32_t i = 0; i < N; ++i) {
    cfloat sum(0.0f, 0.0f);
    for (std::int32_t j = 0; j < N; ++j) {
      sum = cadd(sum, cscale(AM[static_cast<std::ptrdiff_t>(j) * N + i], work[j]));
    }
    CO[i] = sum;
  }
}

}  // namespace harlox
