#include "util/tables.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <random>
#include <vector>

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using std::int32_t;

// ---------------------------------------------------------------------------
// Independent oracles: a linear scan for the interval, the end values for the
// range code.

// Lower index of the interval a search must return (1-based): in a non-
// decreasing table the rows with W(i) < WP form a prefix, in a non-increasing
// one the rows with W(i) >= WP do, and MIN is the last row of that prefix,
// kept within 1 .. n - 1.
template <class T>
int32_t scan_min(const std::vector<T>& w, T wp, bool ascending) {
  const int32_t n = static_cast<int32_t>(w.size());
  if (n <= 2) return 1;
  for (int32_t i = 1; i <= n - 1; ++i) {
    const T next = w[static_cast<std::size_t>(i)];
    if (ascending ? wp <= next : next < wp) return i;
  }
  return n - 1;
}

template <class T>
int32_t ends_code(T w1, T wn, T wp) {
  const T lo = std::min(w1, wn);
  const T hi = std::max(w1, wn);
  if (wp < lo) return 1;
  if (wp > hi) return 2;
  return 0;
}

// A monotone table of n rows with some equal neighbours (values on a grid of
// 0.25 so that ties occur), ascending or descending.
std::vector<float> random_table(std::mt19937& rng, int n, bool ascending, bool strict) {
  std::uniform_int_distribution<int> step(strict ? 1 : 0, 8);
  std::vector<float> w(static_cast<std::size_t>(n));
  float v = static_cast<float>(std::uniform_int_distribution<int>(-40, 40)(rng)) * 0.25f;
  for (auto& e : w) {
    e = v;
    v += static_cast<float>(step(rng)) * 0.25f;
  }
  if (!ascending) std::reverse(w.begin(), w.end());
  return w;
}

// Values worth searching for in a table: every point, midpoints, beyond both
// ends, and random values across and past the range.
std::vector<float> probes(std::mt19937& rng, const std::vector<float>& w) {
  std::vector<float> p(w.begin(), w.end());
  for (std::size_t i = 0; i + 1 < w.size(); ++i) p.push_back(0.5f * (w[i] + w[i + 1]));
  const float lo = std::min(w.front(), w.back());
  const float hi = std::max(w.front(), w.back());
  p.push_back(lo - 1.0f);
  p.push_back(hi + 1.0f);
  std::uniform_real_distribution<float> u(lo - 2.0f, hi + 2.0f);
  for (int k = 0; k < 20; ++k) p.push_back(u(rng));
  return p;
}

// ---------------------------------------------------------------------------
// BSRCH

struct SearchCase {
  std::vector<float> w;
  float wp;
  int32_t ier;
  int32_t min;
};

TEST(Bsrch, EdgeCases) {
  const std::vector<SearchCase> cases = {
      // ascending
      {{1, 2, 3, 4, 5}, 0.5f, 1, 1},
      {{1, 2, 3, 4, 5}, 1.0f, 0, 1},
      {{1, 2, 3, 4, 5}, 3.0f, 0, 2},
      {{1, 2, 3, 4, 5}, 5.0f, 0, 4},
      {{1, 2, 3, 4, 5}, 5.5f, 2, 4},
      // descending: 1 still means below the smaller end value
      {{5, 4, 3, 2, 1}, 5.5f, 2, 1},
      {{5, 4, 3, 2, 1}, 5.0f, 0, 1},
      {{5, 4, 3, 2, 1}, 3.0f, 0, 3},
      {{5, 4, 3, 2, 1}, 1.0f, 0, 4},
      {{5, 4, 3, 2, 1}, 0.5f, 1, 4},
      // two points: always the one interval
      {{1, 2}, -7.0f, 1, 1},
      {{1, 2}, 9.0f, 2, 1},
      {{2, 1}, 1.5f, 0, 1},
      // one point
      {{3}, 3.0f, 0, 1},
      {{3}, 2.0f, 1, 1},
      {{3}, 4.0f, 2, 1},
      // a flat table counts as ascending
      {{2, 2, 2, 2}, 2.0f, 0, 1},
      {{2, 2, 2, 2}, 3.0f, 2, 3},
      {{2, 2, 2, 2}, 1.0f, 1, 1},
  };
  for (const auto& c : cases) {
    int32_t ier = -99;
    int32_t min = -99;
    BSRCH(c.w.data(), c.wp, ier, min, static_cast<int32_t>(c.w.size()));
    EXPECT_EQ(ier, c.ier) << "n=" << c.w.size() << " w1=" << c.w[0] << " wp=" << c.wp;
    EXPECT_EQ(min, c.min) << "n=" << c.w.size() << " w1=" << c.w[0] << " wp=" << c.wp;
  }
}

TEST(Bsrch, AgreesWithLinearScanOnRandomTables) {
  std::mt19937 rng(1119);
  for (int n = 2; n <= 40; ++n) {
    for (int dir = 0; dir < 2; ++dir) {
      for (int strict = 0; strict < 2; ++strict) {
        const bool ascending = dir == 0;
        auto w = random_table(rng, n, ascending, strict == 1);
        if (w.front() == w.back()) continue;  // flat: covered above
        for (float wp : probes(rng, w)) {
          int32_t ier = -99;
          int32_t min = -99;
          BSRCH(w.data(), wp, ier, min, n);
          ASSERT_EQ(min, scan_min(w, wp, ascending)) << "n=" << n << " asc=" << ascending << " wp=" << wp;
          ASSERT_EQ(ier, ends_code(w.front(), w.back(), wp)) << "n=" << n << " wp=" << wp;
        }
      }
    }
  }
}

// ---------------------------------------------------------------------------
// BSRCH_MOOR

TEST(BsrchMoor, SpoiledEndStepsGiveNegativeCodes) {
  const std::vector<SearchCase> cases = {
      {{0, 5, 4, 3}, 4.5f, -1, 2},  // first step rises, inner points fall
      {{5, 4, 3, 6}, 3.5f, -2, 2},  // last step rises in a falling table
      {{0, 5, 4, 6}, 4.5f, -1, 2},  // both disagree: the first one counts
      {{3, 2, 1}, 2.5f, -1, 2},     // three points count as ascending
      {{1, 2}, 1.5f, -1, 1},        // a strictly monotone two-point table
      {{2, 1}, 1.5f, -1, 1},
  };
  for (const auto& c : cases) {
    int32_t ier = -99;
    int32_t min = -99;
    BSRCH_MOOR(c.w.data(), c.wp, ier, min, static_cast<int32_t>(c.w.size()));
    EXPECT_EQ(ier, c.ier) << "w1=" << c.w[0] << " n=" << c.w.size();
    EXPECT_EQ(min, c.min) << "w1=" << c.w[0] << " n=" << c.w.size();
  }
}

TEST(BsrchMoor, MonotoneTablesSearchLikeBsrch) {
  std::mt19937 rng(5);
  for (int n = 4; n <= 30; ++n) {
    for (int dir = 0; dir < 2; ++dir) {
      auto w = random_table(rng, n, dir == 0, true);
      for (float wp : probes(rng, w)) {
        int32_t ier = -99, min = -99, ier0 = -99, min0 = -99;
        BSRCH_MOOR(w.data(), wp, ier, min, n);
        BSRCH(w.data(), wp, ier0, min0, n);
        ASSERT_EQ(ier, ier0) << "n=" << n << " wp=" << wp;
        ASSERT_EQ(min, min0) << "n=" << n << " wp=" << wp;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Layered tables, in both precisions.

struct FloatLayers {
  using T = float;
  static void search(const T* w, T d, T wp, int32_t& ier, int32_t& min, int32_t n) {
    BSRCHQ(w, d, wp, ier, min, n);
  }
  static T blend(const T* a, T d) { return MIDLAY(a, d); }
  static void q(const T* x, const T* y, T xv, T& yv, int32_t m, T d) { INTRPQ(x, y, xv, yv, m, d); }
  static void r(const T* x, const T* y, T xv, T& yv, int32_t m, T d) { INTRPR(x, y, xv, yv, m, d); }
  static void s(const T* x, const T* y, T xv, T& yv, int32_t m, T d) { INTRPS(x, y, xv, yv, m, d); }
};

struct DoubleLayers {
  using T = double;
  static void search(const T* w, T d, T wp, int32_t& ier, int32_t& min, int32_t n) {
    BSRCDP(w, d, wp, ier, min, n);
  }
  static T blend(const T* a, T d) { return MDLYDP(a, d); }
  static void q(const T* x, const T* y, T xv, T& yv, int32_t m, T d) { INTDPQ(x, y, xv, yv, m, d); }
  static void r(const T* x, const T* y, T xv, T& yv, int32_t m, T d) { INTDPR(x, y, xv, yv, m, d); }
  static void s(const T* x, const T* y, T xv, T& yv, int32_t m, T d) { INTDPS(x, y, xv, yv, m, d); }
};

template <class P>
class Layered : public ::testing::Test {
 protected:
  using T = typename P::T;

  // Two layers of a table: rows 1..n of `lower` at offset 0, of `upper` 90
  // entries further on, the rest filled with a value no search may meet.
  static std::vector<T> layers(const std::vector<T>& lower, const std::vector<T>& upper) {
    std::vector<T> a(2 * kLayerStride, T(-1.0e9));
    std::copy(lower.begin(), lower.end(), a.begin());
    std::copy(upper.begin(), upper.end(), a.begin() + kLayerStride);
    return a;
  }
  static T eps() { return std::numeric_limits<T>::epsilon(); }
};

using Precisions = ::testing::Types<FloatLayers, DoubleLayers>;
TYPED_TEST_SUITE(Layered, Precisions);

TYPED_TEST(Layered, BlendReadsTheEntryNinetyFurtherOn) {
  using T = typename TestFixture::T;
  auto a = TestFixture::layers({4, 10}, {8, 2});
  EXPECT_EQ(TypeParam::blend(&a[0], T(0)), T(4));
  EXPECT_EQ(TypeParam::blend(&a[0], T(1)), T(8));
  EXPECT_EQ(TypeParam::blend(&a[0], T(0.25)), T(5));
  EXPECT_EQ(TypeParam::blend(&a[1], T(0.5)), T(6));
  // Outside 0 to 1 the blend extrapolates across the layers.
  EXPECT_EQ(TypeParam::blend(&a[0], T(2)), T(12));
  EXPECT_EQ(TypeParam::blend(&a[1], T(-0.5)), T(14));
}

TYPED_TEST(Layered, SearchAtLayerFractionsMatchesSearchOnBlendedColumn) {
  using T = typename TestFixture::T;
  std::mt19937 rng(90);
  std::uniform_int_distribution<int> step(1, 6);
  // Fractions whose blends of small integers are exact in both precisions,
  // so the blended column can be formed here exactly.
  const T fractions[] = {T(0), T(0.25), T(0.5), T(0.75), T(1), T(1.5), T(-0.5)};
  for (int n = 2; n <= 25; ++n) {
    for (int dir = 0; dir < 4; ++dir) {
      std::vector<T> lo(static_cast<std::size_t>(n)), up(static_cast<std::size_t>(n));
      T vl = T(std::uniform_int_distribution<int>(-10, 10)(rng));
      T vu = T(std::uniform_int_distribution<int>(-10, 10)(rng));
      for (int i = 0; i < n; ++i) {
        lo[static_cast<std::size_t>(i)] = vl;
        up[static_cast<std::size_t>(i)] = vu;
        vl += T(step(rng));
        vu += T(step(rng));
      }
      // Both layers ascending, both descending, or in opposite directions
      // (the blended direction then changes with the fraction).
      if (dir & 1) std::reverse(lo.begin(), lo.end());
      if (dir & 2) std::reverse(up.begin(), up.end());
      auto a = TestFixture::layers(lo, up);
      for (T d : fractions) {
        std::vector<T> col(static_cast<std::size_t>(n));
        for (std::size_t i = 0; i < col.size(); ++i) col[i] = (T(1) - d) * lo[i] + d * up[i];
        if (col.front() == col.back()) continue;
        // Strictly monotone only when both layers run the same way or one
        // dominates; skip blends that are not.
        bool mono = true;
        const bool asc = col.front() < col.back();
        for (std::size_t i = 0; i + 1 < col.size(); ++i) mono = mono && (asc ? col[i] < col[i + 1] : col[i] > col[i + 1]);
        if (!mono) continue;
        std::vector<T> wps(col.begin(), col.end());
        wps.push_back(col.front() - T(0.5));
        wps.push_back(col.back() + T(0.5));
        for (std::size_t i = 0; i + 1 < col.size(); ++i) wps.push_back((col[i] + col[i + 1]) / T(2));
        wps.push_back(lo.front());
        wps.push_back(lo.back());
        for (T wp : wps) {
          int32_t ier = -99, min = -99;
          TypeParam::search(a.data(), d, wp, ier, min, n);
          ASSERT_EQ(min, scan_min(col, wp, asc)) << "n=" << n << " d=" << d << " wp=" << wp;
          // The range code looks at the lower layer's plain ends only.
          ASSERT_EQ(ier, ends_code(lo.front(), lo.back(), wp)) << "n=" << n << " d=" << d << " wp=" << wp;
        }
      }
    }
  }
}

TYPED_TEST(Layered, UpperLayerSearchKeepsLowerLayerRangeCode) {
  using T = typename TestFixture::T;
  // Lower layer 0..4, upper layer 10..50: at DELLAY 1 the value 25 lies in
  // the upper layer's third interval but above the lower layer's range.
  auto a = TestFixture::layers({0, 1, 2, 3, 4}, {10, 20, 30, 40, 50});
  int32_t ier = -99, min = -99;
  TypeParam::search(a.data(), T(1), T(25), ier, min, 5);
  EXPECT_EQ(ier, 2);
  EXPECT_EQ(min, 2);
  TypeParam::search(a.data(), T(0), T(2.5), ier, min, 5);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(min, 3);
}

TYPED_TEST(Layered, InterpolationFollowsALineSharedByBothLayers) {
  using T = typename TestFixture::T;
  // y = 3x - 2 in both layers; any blend of the two layers lies on the same
  // line, so searching and interpolating at any fraction gives 3x - 2 back.
  const std::vector<T> xl = {0, 1, 3, 6, 10};
  const std::vector<T> xu = {2, 4, 5, 9, 12};
  std::vector<T> yl, yu;
  for (T x : xl) yl.push_back(3 * x - 2);
  for (T x : xu) yu.push_back(3 * x - 2);
  auto X = TestFixture::layers(xl, xu);
  auto Y = TestFixture::layers(yl, yu);
  for (T d : {T(0), T(0.3), T(0.5), T(0.9), T(1), T(1.25)}) {
    for (T xv : {T(0.7), T(2.9), T(4.2), T(6), T(7.77), T(10.5), T(-1), T(14)}) {
      int32_t ier = -99, min = -99;
      TypeParam::search(X.data(), d, xv, ier, min, 5);
      T yv = T(-1e9);
      TypeParam::q(X.data(), Y.data(), xv, yv, min, d);
      const T want = 3 * xv - 2;
      EXPECT_NEAR(yv, want, 16 * TestFixture::eps() * std::max(T(40), std::fabs(want)))
          << "d=" << d << " x=" << xv;
    }
  }
}

TYPED_TEST(Layered, MixedPlainAndLayeredColumns) {
  using T = typename TestFixture::T;
  // Layered abscissae with plain ordinates, and plain abscissae with layered
  // ordinates, against the interpolation worked out from blended values.
  auto X = TestFixture::layers({1, 2, 4}, {3, 6, 7});
  auto Y = TestFixture::layers({10, 30, 20}, {-5, 5, 45});
  const std::vector<T> xp = {1, 2, 4};
  const std::vector<T> yp = {10, 30, 20};
  const T d = T(0.25);
  // Blended abscissae of rows 2, 3: 3, 4.75; blended ordinates of rows 2, 3:
  // 23.75, 26.25.
  T yv = 0;
  TypeParam::r(X.data(), yp.data(), T(4), yv, 2, d);  // 1 / 1.75 of the way from 30 to 20
  EXPECT_NEAR(yv, T(30) + T(-10) * (T(1) / T(1.75)), 8 * TestFixture::eps() * 30);
  TypeParam::s(xp.data(), Y.data(), T(3), yv, 2, d);  // halfway from 23.75 to 26.25
  EXPECT_NEAR(yv, T(25), 8 * TestFixture::eps() * 30);
  TypeParam::s(xp.data(), Y.data(), T(6), yv, 2, d);  // extrapolated: no clamp
  EXPECT_NEAR(yv, T(23.75) + T(2.5) * 2, 8 * TestFixture::eps() * 30);
  TypeParam::r(X.data(), yp.data(), T(1), yv, 1, d);  // below the interval [1.5, 3]
  EXPECT_NEAR(yv, T(10) + T(20) * (T(-0.5) / T(1.5)), 8 * TestFixture::eps() * 30);
}

// ---------------------------------------------------------------------------
// Plain and complex interpolation

TEST(Interp, LinearOnTheIntervalAndBeyond) {
  const float x[] = {0, 1, 3};
  const float y[] = {0, 10, 4};
  float yv = 0;
  INTERP(x, y, 2.0f, yv, 1);  // beyond the interval: extrapolated
  EXPECT_EQ(yv, 20.0f);
  INTERP(x, y, 2.5f, yv, 2);
  EXPECT_FLOAT_EQ(yv, 5.5f);
  INTERP(x, y, 3.0f, yv, 2);
  EXPECT_EQ(yv, 4.0f);
  INTERP(x, y, 0.25f, yv, 1);
  EXPECT_EQ(yv, 2.5f);
}

TEST(Cintrp, PartsRunAlongStraightLines) {
  const float x[] = {2, 4};
  const std::complex<float> cy[] = {{1, 0}, {0, 1}};
  std::complex<float> cv;
  // Halfway between two values of modulus 1 lies (0.5, 0.5), not another
  // value of modulus 1.
  CINTRP(x, cy, 3.0f, cv, 1);
  EXPECT_EQ(cv, std::complex<float>(0.5f, 0.5f));
  CINTRP(x, cy, 6.0f, cv, 1);
  EXPECT_EQ(cv, std::complex<float>(-1.0f, 2.0f));
  CINTRP(x, cy, 2.0f, cv, 1);
  EXPECT_EQ(cv, std::complex<float>(1.0f, 0.0f));
}

// ---------------------------------------------------------------------------
// RNGCHK and MAX_MIN

TEST(Rngchk, RangeAndMonotonyCodes) {
  struct Case {
    std::vector<float> a;
    int32_t mini, maxi;
    float val;
    int32_t flag;
  };
  const std::vector<Case> cases = {
      {{1, 3, 2, 4}, 1, 4, 5.0f, 4},   // out of a rising segment that is not monotone
      {{1, 3, 2, 4}, 1, 4, 2.5f, 3},
      {{1, 3, 2, 4}, 2, 2, 99.0f, 0},  // one row: nothing to check
      {{1, 2, 3, 4}, 1, 4, 2.5f, 0},
      {{1, 2, 3, 4}, 1, 4, 1.0f, 0},
      {{1, 2, 3, 4}, 1, 4, 4.0f, 0},
      {{1, 2, 3, 4}, 1, 4, 0.0f, 1},
      {{1, 2, 3, 4}, 1, 4, 4.5f, 1},
      {{4, 3, 3, 1}, 1, 4, 2.0f, 0},   // equal neighbours pass
      {{4, 3, 3, 1}, 1, 4, 5.0f, 2},
      {{4, 3, 3, 1}, 1, 4, 0.5f, 2},
      {{4, 1, 2, 0}, 1, 4, 3.0f, 3},
      {{4, 1, 2, 0}, 1, 4, 5.0f, 5},
      {{2, 2, 2}, 1, 3, 2.0f, 0},      // flat counts as falling
      {{2, 2, 2}, 1, 3, 3.0f, 2},
      {{9, 1, 2, 3, 0}, 2, 4, 2.5f, 0},  // rows outside the segment are ignored
      {{9, 1, 2, 3, 0}, 2, 4, 0.5f, 1},
  };
  for (const auto& c : cases) {
    int32_t flag = -99;
    RNGCHK(c.a.data(), c.mini, c.maxi, c.val, flag);
    EXPECT_EQ(flag, c.flag) << "a1=" << c.a[0] << " rows " << c.mini << ".." << c.maxi << " val=" << c.val;
  }
}

TEST(MaxMin, ExtremesDirectionAndMonotony) {
  struct Case {
    std::vector<float> a;
    int32_t mini, maxi;
    float minval, maxval;
    logical monotn, ascend;
  };
  const std::vector<Case> cases = {
      {{2, 7, 7, 1, 1}, 4, 2, 1, 7, 0, 0},  // ties keep the first index
      {{1, 1, 1}, 1, 1, 1, 1, 1, 0},        // flat: not ascending, monotone
      {{1, 2, 2, 5}, 1, 4, 1, 5, 1, 1},
      {{5, 4, 4, -3}, 4, 1, -3, 5, 1, 0},
      {{5, 4, 6}, 2, 3, 4, 6, 0, 1},
      {{3}, 1, 1, 3, 3, 1, 0},
  };
  for (const auto& c : cases) {
    int32_t mini = -99, maxi = -99;
    float minval = 0, maxval = 0;
    logical monotn = -99, ascend = -99;
    MAX_MIN(c.a.data(), static_cast<int32_t>(c.a.size()), mini, maxi, minval, maxval, monotn, ascend);
    SCOPED_TRACE(::testing::Message() << "a1=" << c.a[0] << " n=" << c.a.size());
    EXPECT_EQ(mini, c.mini);
    EXPECT_EQ(maxi, c.maxi);
    EXPECT_EQ(minval, c.minval);
    EXPECT_EQ(maxval, c.maxval);
    EXPECT_EQ(monotn, c.monotn);
    EXPECT_EQ(ascend, c.ascend);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
