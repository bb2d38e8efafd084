// Cubic splines against an independent natural (and clamped) spline: values,
// slopes, extrapolation, the two-dimensional table, and the zero-width
// interval.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lines/spline.hpp"
#include "platform/console.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// An independent cubic spline: the moments M solve the usual system
// h(i-1) M(i-1) + 2 (h(i-1) + h(i)) M(i) + h(i) M(i+1) = 6 (d(i) - d(i-1)),
// by Gaussian elimination on the full matrix; natural or clamped ends.
struct RefSpline {
  std::vector<double> x, y, M;

  RefSpline(std::vector<double> xs, std::vector<double> ys, bool clamped = false, double s0 = 0, double sn = 0)
      : x(std::move(xs)), y(std::move(ys)), M(x.size(), 0.0) {
    const std::size_t n = x.size();
    std::vector<std::vector<double>> A(n, std::vector<double>(n + 1, 0.0));
    auto h = [&](std::size_t i) { return x[i + 1] - x[i]; };
    auto d = [&](std::size_t i) { return (y[i + 1] - y[i]) / h(i); };
    if (clamped) {
      A[0][0] = 2 * h(0);
      A[0][1] = h(0);
      A[0][n] = 6 * (d(0) - s0);
      A[n - 1][n - 2] = h(n - 2);
      A[n - 1][n - 1] = 2 * h(n - 2);
      A[n - 1][n] = 6 * (sn - d(n - 2));
    } else {
      A[0][0] = 1;
      A[n - 1][n - 1] = 1;
    }
    for (std::size_t i = 1; i + 1 < n; ++i) {
      A[i][i - 1] = h(i - 1);
      A[i][i] = 2 * (h(i - 1) + h(i));
      A[i][i + 1] = h(i);
      A[i][n] = 6 * (d(i) - d(i - 1));
    }
    for (std::size_t c = 0; c < n; ++c) {
      for (std::size_t r = c + 1; r < n; ++r) {
        const double f = A[r][c] / A[c][c];
        for (std::size_t k = c; k <= n; ++k) A[r][k] -= f * A[c][k];
      }
    }
    for (std::size_t r = n; r-- > 0;) {
      double s = A[r][n];
      for (std::size_t k = r + 1; k < n; ++k) s -= A[r][k] * M[k];
      M[r] = s / A[r][r];
    }
  }
  std::size_t interval(double t) const {
    std::size_t i = 0;
    while (i + 2 < x.size() && t >= x[i + 1]) ++i;
    return i;
  }
  double value(double t) const {
    const std::size_t i = interval(t);
    const double h = x[i + 1] - x[i], a = (x[i + 1] - t) / h, b = (t - x[i]) / h;
    return a * y[i] + b * y[i + 1] + ((a * a * a - a) * M[i] + (b * b * b - b) * M[i + 1]) * h * h / 6;
  }
  double slope(double t) const {
    const std::size_t i = interval(t);
    const double h = x[i + 1] - x[i], a = (x[i + 1] - t) / h, b = (t - x[i]) / h;
    return (y[i + 1] - y[i]) / h + ((3 * b * b - 1) * M[i + 1] - (3 * a * a - 1) * M[i]) * h / 6;
  }
};

const std::vector<float> kX = {0.0f, 1.0f, 2.5f, 3.0f, 5.0f, 8.0f};
const std::vector<float> kY = {0.0f, 0.8f, 1.1f, 0.7f, -0.4f, 2.0f};

std::vector<double> wide(const std::vector<float>& v) { return {v.begin(), v.end()}; }

TEST(Spline, NaturalMatchesAnIndependentSpline) {
  std::vector<float> y2(kX.size());
  spline(kX.data(), kY.data(), static_cast<int>(kX.size()), kNaturalEnd, kNaturalEnd, y2.data());
  EXPECT_EQ(y2.front(), 0.0f);
  EXPECT_EQ(y2.back(), 0.0f);
  const RefSpline ref(wide(kX), wide(kY));
  // Inside, on the knots, and outside (the end cubics extended).
  for (float t : {-1.0f, 0.0f, 0.4f, 1.0f, 2.7f, 3.0f, 4.2f, 7.9f, 8.0f, 9.5f}) {
    float v = 0;
    splint(kX.data(), kY.data(), y2.data(), static_cast<int>(kX.size()), t, v);
    EXPECT_NEAR(v, ref.value(t), 1e-5) << t;
    EXPECT_NEAR(STRAIN_VAL(kX.data(), kY.data(), y2.data(), static_cast<int>(kX.size()), t), v, 0.0f);
    EXPECT_NEAR(STRAIN_SLOPE(kX.data(), kY.data(), y2.data(), static_cast<int>(kX.size()), t), ref.slope(t), 1e-5)
        << t;
  }
  // An inner knot returns its ordinate.
  float v = 0;
  splint(kX.data(), kY.data(), y2.data(), 6, 2.5f, v);
  EXPECT_FLOAT_EQ(v, 1.1f);
}

TEST(Spline, ImposedEndSlopes) {
  std::vector<float> y2(kX.size());
  // 0.99e30 is still a slope; only values above it mean a natural end.
  SPLINE2(kX.data(), kY.data(), 6, 0.5f, -1.0f, y2.data());
  const RefSpline ref(wide(kX), wide(kY), true, 0.5, -1.0);
  for (float t : {0.0f, 0.3f, 4.0f, 8.0f}) {
    EXPECT_NEAR(STRAIN_VAL(kX.data(), kY.data(), y2.data(), 6, t), ref.value(t), 1e-5);
    EXPECT_NEAR(STRAIN_SLOPE(kX.data(), kY.data(), y2.data(), 6, t), ref.slope(t), 1e-5);
  }
  EXPECT_NEAR(STRAIN_SLOPE(kX.data(), kY.data(), y2.data(), 6, 0.0f), 0.5f, 1e-5);
  std::vector<float> natural(kX.size());
  SPLINE2(kX.data(), kY.data(), 6, 0.99e30f, 1.0e30f, natural.data());
  EXPECT_NE(natural.front(), 0.0f);
  EXPECT_EQ(natural.back(), 0.0f);
}

TEST(Spline, TwoPointsAndOnePoint) {
  const float x[2] = {1.0f, 3.0f}, y[2] = {2.0f, 6.0f};
  float y2[2] = {9, 9};
  spline(x, y, 2, kNaturalEnd, kNaturalEnd, y2);
  EXPECT_EQ(y2[0], 0.0f);
  EXPECT_EQ(y2[1], 0.0f);
  float v = 0;
  splint(x, y, y2, 2, 5.0f, v);
  EXPECT_FLOAT_EQ(v, 10.0f);  // straight-line extrapolation
  float one = 9;
  spline(x, y, 1, kNaturalEnd, kNaturalEnd, &one);
  EXPECT_EQ(one, 0.0f);
}

// splin2 against rows of independent splines and one across them.
TEST(Spline, TwoDimensionalTable) {
  const int m = 5, n = 4;
  const float x1[5] = {0.0f, 1.0f, 3.0f, 4.0f, 7.0f};
  const float x2[4] = {1.0f, 2.0f, 3.0f, 4.0f};
  std::vector<float> ya(static_cast<std::size_t>(kSpline2Rows * n), 0.0f);
  std::vector<float> y2a(ya.size(), 0.0f);
  auto f = [](float a, float b) { return std::sin(0.7f * a) + 0.3f * b * b - 0.1f * a * b; };
  for (int k = 0; k < n; ++k) {
    for (int j = 0; j < m; ++j) ya[static_cast<std::size_t>(k * kSpline2Rows + j)] = f(x1[j], x2[k]);
  }
  splie2(x1, x2, ya.data(), m, n, y2a.data());
  for (float a : {0.5f, 2.0f, 6.5f}) {
    for (float b : {1.0f, 2.4f, 3.9f}) {
      std::vector<double> across(m);
      for (int j = 0; j < m; ++j) {
        std::vector<double> row(n);
        for (int k = 0; k < n; ++k) row[static_cast<std::size_t>(k)] = ya[static_cast<std::size_t>(k * kSpline2Rows + j)];
        across[static_cast<std::size_t>(j)] = RefSpline(wide({x2, x2 + n}), row).value(b);
      }
      const double expected = RefSpline(wide({x1, x1 + m}), across).value(a);
      float got = 0;
      splin2(x1, x2, ya.data(), y2a.data(), m, n, a, b, got);
      EXPECT_NEAR(got, expected, 2e-5) << a << " " << b;
    }
  }
  // Two columns: linear across them.
  float y2b[kSpline2Rows * 2] = {};
  float yb[kSpline2Rows * 2] = {};
  for (int j = 0; j < m; ++j) {
    yb[j] = static_cast<float>(j);
    yb[kSpline2Rows + j] = static_cast<float>(j) + 10.0f;
  }
  splie2(x1, x2, yb, m, 2, y2b);
  float got = 0;
  splin2(x1, x2, yb, y2b, m, 2, x1[2], 1.25f, got);
  EXPECT_FLOAT_EQ(got, 2.0f + 2.5f);
}

// A zero-width interval: the message on the console, a wait for one line, and
// the left ordinate (slope 0) instead of a value that is not a number.
TEST(Spline, ZeroWidthIntervalWaitsAndReturnsTheLeftOrdinate) {
  testing::ConsoleSession session({"", ""});
  reset_tpcm();
  tpcm.EDUNIT = platform::kScreenUnit;
  const float x[1] = {2.0f}, y[1] = {7.0f}, y2[1] = {0.0f};
  float v = 0;
  splint(x, y, y2, 1, 3.0f, v);
  EXPECT_EQ(v, 7.0f);
  EXPECT_EQ(STRAIN_SLOPE(x, y, y2, 1, 3.0f), 0.0f);
  EXPECT_EQ(session.keys_left(), 0u);
  EXPECT_EQ(testing::count_of(session.screen(), "bad xa input in splint\n"), 2u);
}

TEST(Spline, ZeroWidthIntervalInASilentRunDoesNotWait) {
  testing::ConsoleSession session;
  reset_tpcm();
  tpcm.EDUNIT = platform::kDiagnosticsUnit;
  const float x[2] = {2.0f, 2.0f}, y[2] = {7.0f, 9.0f}, y2[2] = {0.0f, 0.0f};
  EXPECT_EQ(STRAIN_VAL(x, y, y2, 2, 2.0f), 7.0f);
  EXPECT_NE(session.screen().find("bad xa input in splint\n"), std::string::npos);
}

// A silent run of the driver writes nothing on the screen and never reads
// the keyboard, even though it still has a line to give: the message goes
// to its diagnostics and the evaluation goes on.
TEST(Spline, ZeroWidthIntervalOfASilentRunGoesToItsDiagnostics) {
  testing::ConsoleSession session({"never read"});
  reset_tpcm();
  tpcm.EDUNIT = platform::kDiagnosticsUnit;
  testing::CapturedUnit diagnostics(platform::kDiagnosticsUnit);
  platform::set_silent_run(true);
  const float x[2] = {2.0f, 2.0f}, y[2] = {7.0f, 9.0f}, y2[2] = {0.0f, 0.0f};
  EXPECT_EQ(STRAIN_VAL(x, y, y2, 2, 2.0f), 7.0f);
  platform::set_silent_run(false);
  EXPECT_EQ(session.screen(), "");
  EXPECT_EQ(session.keys_left(), 1u);
  EXPECT_EQ(diagnostics.text(), "bad xa input in splint\n");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
