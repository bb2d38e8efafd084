#include "util/matrix.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using std::int32_t;
using cf = std::complex<float>;

// A matrix written as rows, for readable test data, and its column-major
// storage as the routines take it.
using Rows = std::vector<std::vector<double>>;

template <class T = float>
std::vector<T> colmajor(const Rows& rows) {
  const std::size_t n = rows.size();
  const std::size_t m = rows.empty() ? 0 : rows[0].size();
  std::vector<T> a(n * m);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < m; ++j) a[j * n + i] = static_cast<T>(rows[i][j]);
  return a;
}

// Small integers: every product and sum below is exact in 32-bit reals, so
// the results can be compared exactly with integer arithmetic.
Rows random_int_rows(std::mt19937& rng, int n, int m) {
  std::uniform_int_distribution<int> d(-9, 9);
  Rows r(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(m)));
  for (auto& row : r)
    for (auto& e : row) e = d(rng);
  return r;
}

Rows matmul(const Rows& a, const Rows& b) {
  Rows r(a.size(), std::vector<double>(b[0].size(), 0.0));
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t k = 0; k < b[0].size(); ++k)
      for (std::size_t j = 0; j < b.size(); ++j) r[i][k] += a[i][j] * b[j][k];
  return r;
}

Rows transpose(const Rows& a) {
  Rows t(a[0].size(), std::vector<double>(a.size()));
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < a[0].size(); ++j) t[j][i] = a[i][j];
  return t;
}

template <class T>
void expect_matrix_eq(const std::vector<T>& got, const Rows& want, const char* what) {
  const std::vector<T> w = colmajor<T>(want);
  ASSERT_EQ(got.size(), w.size()) << what;
  for (std::size_t k = 0; k < w.size(); ++k) EXPECT_EQ(got[k], w[k]) << what << " element " << k;
}

// ---------------------------------------------------------------------------
// Products

TEST(Products, RealProductsMatchIntegerReference) {
  std::mt19937 rng(1121);
  const int sizes[][3] = {{3, 4, 2}, {1, 5, 1}, {6, 6, 6}, {2, 1, 3}, {4, 3, 1}};
  for (const auto& s : sizes) {
    const int n = s[0], m = s[1], l = s[2];
    SCOPED_TRACE(::testing::Message() << "N=" << n << " M=" << m << " L=" << l);
    const Rows a = random_int_rows(rng, n, m);
    const Rows b = random_int_rows(rng, m, l);
    const Rows bt = random_int_rows(rng, n, l);  // for the transposed products
    // R starts with rubbish to show that every element is cleared first.
    std::vector<float> r(static_cast<std::size_t>(n * l), 1.0e30f);
    GMPRD(colmajor(a).data(), colmajor(b).data(), r.data(), n, m, l);
    expect_matrix_eq(r, matmul(a, b), "GMPRD");

    std::vector<double> rd(static_cast<std::size_t>(n * l), 1.0e300);
    DGMPRD(colmajor<double>(a).data(), colmajor<double>(b).data(), rd.data(), n, m, l);
    expect_matrix_eq(rd, matmul(a, b), "DGMPRD");

    // transpose(A) * B: A is N x M, B is N x L, R is M x L.
    std::vector<float> rt(static_cast<std::size_t>(m * l), 1.0e30f);
    GTPRD(colmajor(a).data(), colmajor(bt).data(), rt.data(), n, m, l);
    expect_matrix_eq(rt, matmul(transpose(a), bt), "GTPRD");

    std::vector<double> rtd(static_cast<std::size_t>(m * l), 1.0e300);
    DGTPRD(colmajor<double>(a).data(), colmajor<double>(bt).data(), rtd.data(), n, m, l);
    expect_matrix_eq(rtd, matmul(transpose(a), bt), "DGTPRD");
  }
}

TEST(Products, ComplexProductsMatchTheirRealAndImaginaryParts) {
  std::mt19937 rng(7);
  const int n = 3, m = 4, l = 2;
  const Rows ar = random_int_rows(rng, n, m), ai = random_int_rows(rng, n, m);
  const Rows br = random_int_rows(rng, m, l), bi = random_int_rows(rng, m, l);
  const Rows cr = random_int_rows(rng, n, l), ci = random_int_rows(rng, n, l);
  auto complex_of = [](const Rows& re, const Rows& im) {
    std::vector<float> r = colmajor(re), i = colmajor(im);
    std::vector<cf> c(r.size());
    for (std::size_t k = 0; k < c.size(); ++k) c[k] = cf(r[k], i[k]);
    return c;
  };
  auto expect_parts = [](const std::vector<cf>& got, const Rows& re, const Rows& im, const char* what) {
    const std::vector<float> r = colmajor(re), i = colmajor(im);
    ASSERT_EQ(got.size(), r.size()) << what;
    for (std::size_t k = 0; k < r.size(); ++k) EXPECT_EQ(got[k], cf(r[k], i[k])) << what << " element " << k;
  };
  auto minus = [](Rows a, const Rows& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
      for (std::size_t j = 0; j < a[0].size(); ++j) a[i][j] -= b[i][j];
    return a;
  };
  auto plus = [](Rows a, const Rows& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
      for (std::size_t j = 0; j < a[0].size(); ++j) a[i][j] += b[i][j];
    return a;
  };
  const cf rubbish(1.0e30f, -1.0e30f);

  // (Ar + i Ai)(Br + i Bi) = (Ar Br - Ai Bi) + i (Ar Bi + Ai Br)
  std::vector<cf> r(static_cast<std::size_t>(n * l), rubbish);
  CGMPRD(complex_of(ar, ai).data(), complex_of(br, bi).data(), r.data(), n, m, l);
  expect_parts(r, minus(matmul(ar, br), matmul(ai, bi)), plus(matmul(ar, bi), matmul(ai, br)), "CGMPRD");

  // A real matrix scales both parts.
  std::fill(r.begin(), r.end(), rubbish);
  GMPDCX(colmajor(ar).data(), complex_of(br, bi).data(), r.data(), n, m, l);
  expect_parts(r, matmul(ar, br), matmul(ar, bi), "GMPDCX");

  std::vector<cf> rt(static_cast<std::size_t>(m * l), rubbish);
  GTPDCX(colmajor(ar).data(), complex_of(cr, ci).data(), rt.data(), n, m, l);
  expect_parts(rt, matmul(transpose(ar), cr), matmul(transpose(ar), ci), "GTPDCX");
}

TEST(Products, EmptyInnerDimensionClearsTheResult) {
  const float a[1] = {5.0f};
  const float b[1] = {7.0f};
  float r[6] = {1, 2, 3, 4, 5, 6};
  GMPRD(a, b, r, 3, 0, 2);
  for (float e : r) EXPECT_EQ(e, 0.0f);
  float rt[4] = {1, 2, 3, 4};
  GTPRD(a, b, rt, 0, 2, 2);
  for (float e : rt) EXPECT_EQ(e, 0.0f);
}

TEST(Products, TransposedProductUndoesARotation) {
  // A rotation about the axis (1, 2, 2) / 3 by 0.7 radians (Rodrigues).
  const double ux = 1.0 / 3, uy = 2.0 / 3, uz = 2.0 / 3, t = 0.7;
  const double c = std::cos(t), s = std::sin(t), k = 1 - c;
  const Rows rot = {{c + ux * ux * k, ux * uy * k - uz * s, ux * uz * k + uy * s},
                    {uy * ux * k + uz * s, c + uy * uy * k, uy * uz * k - ux * s},
                    {uz * ux * k - uy * s, uz * uy * k + ux * s, c + uz * uz * k}};
  const std::vector<float> rm = colmajor(rot);
  const float v[3] = {3.5f, -1.25f, 8.0f};
  float w[3], back[3];
  GMPRD(rm.data(), v, w, 3, 3, 1);
  // The rotated vector, worked out in 64-bit reals.
  for (int i = 0; i < 3; ++i) {
    const double want = rot[static_cast<std::size_t>(i)][0] * v[0] + rot[static_cast<std::size_t>(i)][1] * v[1] +
                        rot[static_cast<std::size_t>(i)][2] * v[2];
    EXPECT_NEAR(w[i], want, 4e-6);
  }
  GTPRD(rm.data(), w, back, 3, 3, 1);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], v[i], 4e-6) << i;
}

// ---------------------------------------------------------------------------
// MINV

struct InverseCase {
  const char* name;
  Rows a;
  Rows inverse;
  double det;
  double tol;      // on the inverse's elements
  double det_rel;  // relative, on the determinant
};

TEST(Minv, KnownInversesAndDeterminants) {
  const double h = 1.0;
  const std::vector<InverseCase> cases = {
      {"2x2", {{4, 7}, {2, 6}}, {{0.6, -0.7}, {-0.2, 0.4}}, 10, 1e-7, 0},
      {"row exchange", {{0, 1}, {1, 0}}, {{0, 1}, {1, 0}}, -1, 0, 0},
      {"exchange, unequal", {{0, 2}, {3, 0}}, {{0, 1.0 / 3}, {0.5, 0}}, -6, 2e-8, 0},
      {"identity", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 1, 0, 0},
      {"1x1", {{4}}, {{0.25}}, 4, 0, 0},
      // The Hilbert matrix of order 3: condition number about 524, so about
      // 524 x 6e-8 relative error in the inverse (whose elements reach 192;
      // 6.4e-4 seen).
      {"Hilbert 3",
       {{h, h / 2, h / 3}, {h / 2, h / 3, h / 4}, {h / 3, h / 4, h / 5}},
       {{9, -36, 30}, {-36, 192, -180}, {30, -180, 180}},
       1.0 / 2160,
       2e-3,
       1e-5},
      // Needs pivoting from the first step; determinant and inverse from
      // exact rational arithmetic. Condition number (1-norm) about 108.
      {"5x5",
       {{0, -4, -3, -1, 2}, {1, -5, 1, 1, -2}, {5, 2, 2, 1, 1}, {3, 2, -4, 3, -3}, {4, 0, -2, -5, 0}},
       {{0.02683363148, 0.04436493739, 0.1322003578, 0.03237924866, 0.04937388193},
        {-0.08228980322, -0.1227191413, 0.001252236136, 0.02737030411, 0.008586762075},
        {-0.1162790698, 0.07441860465, 0.06046511628, -0.1069767442, -0.01395348837},
        {0.06797853309, 0.00572450805, 0.08157423971, 0.0686940966, -0.1549194991},
        {0.1949910555, -0.1309481216, 0.1339892665, -0.07137745975, -0.08121645796}},
       5590,
       2e-7,
       5e-7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t n = static_cast<int32_t>(c.a.size());
    std::vector<float> a = colmajor(c.a);
    std::vector<int32_t> l(static_cast<std::size_t>(n)), m(static_cast<std::size_t>(n));
    float d = -99;
    MINV(a.data(), n, d, l.data(), m.data());
    EXPECT_NEAR(d, c.det, std::fabs(c.det) * c.det_rel);
    const std::vector<double> want = colmajor<double>(c.inverse);
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(a[k], want[k], c.tol) << "element " << k;
  }
}

TEST(Minv, SingularMatrixGivesZeroDeterminant) {
  const std::vector<std::pair<const char*, Rows>> cases = {
      {"zero column", {{1, 0, 2}, {3, 0, 4}, {5, 0, 6}}},
      {"dependent rows", {{1, 2}, {2, 4}}},
      {"zero matrix", {{0, 0}, {0, 0}}},
  };
  for (const auto& [name, rows] : cases) {
    std::vector<float> a = colmajor(rows);
    const int32_t n = static_cast<int32_t>(rows.size());
    std::vector<int32_t> l(static_cast<std::size_t>(n)), m(static_cast<std::size_t>(n));
    float d = -99;
    MINV(a.data(), n, d, l.data(), m.data());
    EXPECT_EQ(d, 0.0f) << name;
  }
}

TEST(Minv, PivotIsTheFirstLargestElementColumnByColumn) {
  // Ties of size 3 at (2,1), (3,1), (1,2) and (1,3): the first in column
  // order, (2,1), is the first pivot. The rounding of the result depends on
  // the pivot order, so it must be exactly this one.
  std::vector<float> a = colmajor({{0, 3, -3}, {3, 1, 0}, {-3, 0, 2}});
  int32_t l[3] = {0, 0, 0}, m[3] = {0, 0, 0};
  float d = 0;
  MINV(a.data(), 3, d, l, m);
  EXPECT_EQ(l[0], 2);
  EXPECT_EQ(m[0], 1);
  // det = 0 - 3 (6 - 0) + (-3)(0 + 3) = -27; inverse from the adjugate.
  EXPECT_FLOAT_EQ(d, -27.0f);
  const Rows want = {{2.0 / -27, -6.0 / -27, 3.0 / -27},
                     {-6.0 / -27, -9.0 / -27, -9.0 / -27},
                     {3.0 / -27, -9.0 / -27, -9.0 / -27}};
  const std::vector<double> w = colmajor<double>(want);
  for (std::size_t k = 0; k < w.size(); ++k) EXPECT_NEAR(a[k], w[k], 1e-7) << k;
}

TEST(Minv, OrderZeroTouchesNothing) {
  float a[1] = {7.0f};
  int32_t l[1] = {-5}, m[1] = {-6};
  float d = -99;
  MINV(a, 0, d, l, m);
  EXPECT_EQ(d, 1.0f);
  EXPECT_EQ(a[0], 7.0f);
  EXPECT_EQ(l[0], -5);
  EXPECT_EQ(m[0], -6);
}

TEST(Minv, InverseOfRandomSixBySixTimesMatrixIsIdentity) {
  std::mt19937 rng(66);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  for (int rep = 0; rep < 20; ++rep) {
    // Diagonally weighted so that the condition number stays small.
    std::vector<float> a(36);
    for (int j = 0; j < 6; ++j)
      for (int i = 0; i < 6; ++i) a[static_cast<std::size_t>(j * 6 + i)] = u(rng) + (i == (j + rep) % 6 ? 4.0f : 0.0f);
    std::vector<float> inv = a;
    int32_t l[6], m[6];
    float d = 0;
    MINV(inv.data(), 6, d, l, m);
    ASSERT_NE(d, 0.0f);
    for (int i = 0; i < 6; ++i) {
      for (int k = 0; k < 6; ++k) {
        double s = 0;
        for (int j = 0; j < 6; ++j) s += double(a[static_cast<std::size_t>(j * 6 + i)]) * inv[static_cast<std::size_t>(k * 6 + j)];
        EXPECT_NEAR(s, i == k ? 1.0 : 0.0, 2e-6) << "rep " << rep << " (" << i << "," << k << ")";
      }
    }
  }
}

// ---------------------------------------------------------------------------
// DETERM

TEST(Determ, TripleProductAndPlanarDeterminant) {
  const float ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0}, ez[3] = {0, 0, 1};
  EXPECT_EQ(DETERM(ex, ey, ez, 3), 1.0f);
  EXPECT_EQ(DETERM(ey, ex, ez, 3), -1.0f);
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> d(-9, 9);
  for (int rep = 0; rep < 50; ++rep) {
    float x[3], y[3], z[3];
    for (int i = 0; i < 3; ++i) {
      x[i] = float(d(rng));
      y[i] = float(d(rng));
      z[i] = float(d(rng));
    }
    // (X x Y) . Z in integers.
    const long cx = long(x[1] * y[2] - x[2] * y[1]), cy = long(x[2] * y[0] - x[0] * y[2]),
               cz = long(x[0] * y[1] - x[1] * y[0]);
    EXPECT_EQ(DETERM(x, y, z, 3), float(cx * long(z[0]) + cy * long(z[1]) + cz * long(z[2])));
    // Order 2: the third components and Z do not count (Z is not even read).
    EXPECT_EQ(DETERM(x, y, nullptr, 2), float(cz));
  }
}

// ---------------------------------------------------------------------------
// MATPRD and CMATPD

TEST(SmallProducts, MatchGeneralProductAlsoInPlace) {
  std::mt19937 rng(6);
  std::uniform_real_distribution<float> u(-3.0f, 3.0f);
  for (int32_t n = 1; n <= 6; ++n) {
    std::vector<float> am(static_cast<std::size_t>(n * n)), ri(static_cast<std::size_t>(n));
    std::vector<cf> ci(static_cast<std::size_t>(n));
    for (auto& e : am) e = u(rng);
    for (auto& e : ri) e = u(rng);
    for (auto& e : ci) e = cf(u(rng), u(rng));
    // The same sums in the same order as the general products.
    std::vector<float> want(static_cast<std::size_t>(n));
    std::vector<cf> cwant(static_cast<std::size_t>(n));
    GMPRD(am.data(), ri.data(), want.data(), n, n, 1);
    GMPDCX(am.data(), ci.data(), cwant.data(), n, n, 1);

    std::vector<float> ro(static_cast<std::size_t>(n), 1e30f);
    MATPRD(am.data(), ri.data(), ro.data(), n, 6);
    EXPECT_EQ(ro, want) << "n=" << n;
    std::vector<float> in_place = ri;
    MATPRD(am.data(), in_place.data(), in_place.data(), n, 6);
    EXPECT_EQ(in_place, want) << "n=" << n;

    std::vector<cf> co(static_cast<std::size_t>(n));
    CMATPD(am.data(), ci.data(), co.data(), n, 6);
    EXPECT_EQ(co, cwant) << "n=" << n;
    std::vector<cf> c_in_place = ci;
    CMATPD(am.data(), c_in_place.data(), c_in_place.data(), n, 6);
    EXPECT_EQ(c_in_place, cwant) << "n=" << n;
  }
}

TEST(SmallProducts, MoreThanSixDimensionsStopsAfterTheMessage) {
  using testing::ConsoleSession;
  std::vector<float> am(49, 1.0f), v(7, 2.0f);
  std::vector<cf> cv(7, cf(1, 1));
  const std::vector<std::pair<const char*, std::function<void(int32_t)>>> routines = {
      {"MATPRD", [&](int32_t unit) { MATPRD(am.data(), v.data(), v.data(), 7, unit); }},
      {"CMATPD", [&](int32_t unit) { CMATPD(am.data(), cv.data(), cv.data(), 7, unit); }},
  };
  for (const auto& [name, call] : routines) {
    SCOPED_TRACE(name);
    // Free-form lines: the blank that starts every such line, then texts
    // that begin with a blank of their own.
    const std::string message = std::string("  Too many dimensions specified in ") + name +
                                "; contact Kelvane\n  Press <RETURN> to continue...\n";
    {
      // On the screen: the message, a wait for <RETURN>, an error stop.
      ConsoleSession s({"", "not for us"});
      try {
        call(platform::kScreenUnit);
        ADD_FAILURE() << "no stop";
      } catch (const platform::ProgramStop& stop) {
        EXPECT_EQ(stop.status, platform::kExitError);
      }
      EXPECT_EQ(s.screen().substr(0, message.size()), message);
      EXPECT_EQ(s.keys_left(), 1u);
    }
    {
      // In a silent run the message goes to the diagnostics file and nobody
      // is waited for.
      ConsoleSession s({"not for us"});
      testing::CapturedUnit diag(platform::kDiagnosticsUnit);
      try {
        call(platform::kDiagnosticsUnit);
        ADD_FAILURE() << "no stop";
      } catch (const platform::ProgramStop& stop) {
        EXPECT_EQ(stop.status, platform::kExitError);
      }
      EXPECT_EQ(diag.text(), message);
      EXPECT_EQ(s.screen(), "");
      EXPECT_EQ(s.keys_left(), 1u);
    }
  }
  // Nothing was computed before the stop.
  EXPECT_EQ(v, std::vector<float>(7, 2.0f));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
