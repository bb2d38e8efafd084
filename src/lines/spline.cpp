#include "lines/spline.hpp"

#include <string>
#include <string_view>

#include "platform/console.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// The threshold above which an end derivative means a natural end: the 32-bit
// real nearest 0.99e30, itself still an imposed slope.
constexpr float kNaturalAbove = 0.99e30f;

// The fit of knots x(1..n), ordinates read with a stride (so that a row of a
// two-dimensional table is fitted in place), into y2 with its own stride.
void fit(const float* x, const float* y, std::int32_t ystride, std::int32_t n, float yp1, float ypn,
         float* y2, std::int32_t y2stride) {
  auto X = [&](std::int32_t i) { return static_cast<double>(x[i - 1]); };
  auto Y = [&](std::int32_t i) { return static_cast<double>(y[(i - 1) * ystride]); };
  auto Y2 = [&](std::int32_t i) -> float& { return y2[(i - 1) * y2stride]; };
  // The decomposition in double: d the factors (then the result), u the
  // right-hand sides.
  double d[kSplineMaxPoints];
  double u[kSplineMaxPoints];
  if (n < 1) return;
  if (n < 2 || yp1 > kNaturalAbove) {
    d[0] = 0.0;
    u[0] = 0.0;
  } else {
    d[0] = -0.5;
    u[0] = (3.0 / (X(2) - X(1))) * ((Y(2) - Y(1)) / (X(2) - X(1)) - yp1);
  }
  for (std::int32_t i = 2; i <= n - 1; ++i) {
    const double sig = (X(i) - X(i - 1)) / (X(i + 1) - X(i - 1));
    const double p = sig * d[i - 2] + 2.0;
    d[i - 1] = (sig - 1.0) / p;
    const double du = (Y(i + 1) - Y(i)) / (X(i + 1) - X(i)) - (Y(i) - Y(i - 1)) / (X(i) - X(i - 1));
    u[i - 1] = (6.0 * du / (X(i + 1) - X(i - 1)) - sig * u[i - 2]) / p;
  }
  double qn = 0.0;
  double un = 0.0;
  if (n >= 2 && !(ypn > kNaturalAbove)) {
    qn = 0.5;
    un = (3.0 / (X(n) - X(n - 1))) * (ypn - (Y(n) - Y(n - 1)) / (X(n) - X(n - 1)));
  }
  // A single knot has no neighbour: its second derivative is the natural 0.
  d[n - 1] = n >= 2 ? (un - qn * u[n - 2]) / (qn * d[n - 2] + 1.0) : 0.0;
  for (std::int32_t k = n - 1; k >= 1; --k) d[k - 1] = d[k - 1] * d[k] + u[k - 1];
  for (std::int32_t k = 1; k <= n; ++k) Y2(k) = static_cast<float>(d[k - 1]);
}

// The interval of x by bisection: klo..khi, an x on an inner knot taking the
// interval that starts there.
void bracket(const float* xa, std::int32_t n, float x, std::int32_t& klo, std::int32_t& khi) {
  klo = 1;
  khi = n;
  while (khi - klo > 1) {
    const std::int32_t k = (khi + klo) / 2;
    if (xa[k - 1] > x) {
      khi = k;
    } else {
      klo = k;
    }
  }
}

// The one failure of an evaluation, on the console's own output; a silent run
// has nobody to answer the wait and goes on, the message in its diagnostics.
void zero_width() {
  constexpr std::string_view kBadAbscissae = "bad xa input in splint";
  if (platform::silent_run() || tpcm.EDUNIT == platform::kDiagnosticsUnit) {
    const std::int32_t unit = silent_screen(platform::kScreenUnit);
    if (unit != kNoScreen) write_text(unit, kBadAbscissae);
    return;
  }
  auto& con = platform::console();
  con.write(kBadAbscissae);
  con.write("\n");
  if (!con.read_line()) platform::keyboard_ended();
}

enum class What { Value, Slope };

float evaluate(const float* xa, const float* ya, std::int32_t ystride, const float* y2a,
               std::int32_t y2stride, std::int32_t n, float x, What what) {
  std::int32_t klo = 1;
  std::int32_t khi = 1;
  bracket(xa, n, x, klo, khi);
  const double ylo = ya[(klo - 1) * ystride];
  const double h = static_cast<double>(xa[khi - 1]) - xa[klo - 1];
  if (h == 0.0) {
    zero_width();
    return what == What::Value ? static_cast<float>(ylo) : 0.0f;
  }
  const double yhi = ya[(khi - 1) * ystride];
  const double dlo = y2a[(klo - 1) * y2stride];
  const double dhi = y2a[(khi - 1) * y2stride];
  const double a = (xa[khi - 1] - static_cast<double>(x)) / h;
  const double b = (static_cast<double>(x) - xa[klo - 1]) / h;
  if (what == What::Value) {
    return static_cast<float>(a * ylo + b * yhi + ((a * a * a - a) * dlo + (b * b * b - b) * dhi) * (h * h) / 6.0);
  }
  return static_cast<float>((yhi - ylo) / h + ((3.0 * b * b - 1.0) * dhi - (3.0 * a * a - 1.0) * dlo) * h / 6.0);
}

void check_points(std::int32_t n, std::int32_t most, const char* who) {
  if (n > most) platform::internal_error(std::string(who) + ": more points than its work storage holds");
}

}  // namespace

void spline(const float* x, const float* y, const std::int32_t& n, const float& yp1, const float& ypn,
            float* y2) {
  check_points(n, kSplineMaxPoints, "spline");
  fit(x, y, 1, n, yp1, ypn, y2, 1);
}

void SPLINE2(const float* x, const float* y, const std::int32_t& n, const float& yp1, const float& ypn,
             float* y2) {
  check_points(n, kStrainMaxPoints, "SPLINE2");
  fit(x, y, 1, n, yp1, ypn, y2, 1);
}

void splint(const float* xa, const float* ya, const float* y2a, const std::int32_t& n, const float& x,
            float& y) {
  y = evaluate(xa, ya, 1, y2a, 1, n, x, What::Value);
}

float STRAIN_VAL(const float* xa, const float* ya, const float* y2a, const std::int32_t& n, const float& x) {
  return evaluate(xa, ya, 1, y2a, 1, n, x, What::Value);
}

float STRAIN_SLOPE(const float* xa, const float* ya, const float* y2a, const std::int32_t& n,
                   const float& x) {
  return evaluate(xa, ya, 1, y2a, 1, n, x, What::Slope);
}

void splie2(const float* /*x1a*/, const float* x2a, const float* ya, const std::int32_t& m,
            const std::int32_t& n, float* y2a) {
  check_points(n, kSpline2MaxColumns, "splie2");
  for (std::int32_t j = 1; j <= m; ++j) {
    fit(x2a, ya + (j - 1), kSpline2Rows, n, kNaturalEnd, kNaturalEnd, y2a + (j - 1), kSpline2Rows);
  }
}

void splin2(const float* x1a, const float* x2a, const float* ya, const float* y2a, const std::int32_t& m,
            const std::int32_t& n, const float& x1, const float& x2, float& y) {
  check_points(n, kSpline2MaxColumns, "splin2");
  check_points(m, kSpline2Rows, "splin2");
  float yy[kSpline2Rows];
  float y2[kSpline2Rows];
  for (std::int32_t j = 1; j <= m; ++j) {
    yy[j - 1] = evaluate(x2a, ya + (j - 1), kSpline2Rows, y2a + (j - 1), kSpline2Rows, n, x2, What::Value);
  }
  fit(x1a, yy, 1, m, kNaturalEnd, kNaturalEnd, y2, 1);
  y = evaluate(x1a, yy, 1, y2, 1, m, x1, What::Value);
}

}  // namespace harlox
