#include "pages/fitcrv.hpp"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/units.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

FitcrvPoints fitcrv_points{};

void reset_fitcrv_points() { fitcrv_points = FitcrvPoints{}; }

namespace {

// The fitted quotient e/t is the quadratic a1 + a2 t + a3 t^2.
constexpr std::int32_t kFitTerms = 3;
constexpr std::int32_t kUnweighted = 0;
constexpr std::int32_t kByReciprocal = -1;
// Entries of one screen column of the array entry.
constexpr std::int32_t kColumnRows = 15;
// Largest order the normal equations are built for.
constexpr std::int32_t kMaxOrder = 20;

constexpr std::string_view kCountPrompt = "Enter number of data points (max 20, min 4; -1 to abort): ";

// The point count: RETURN keeps the earlier one. False when the user leaves
// (a count of 0 or below); a count above 20 is cut to 20, one below 4 asked
// again.
bool read_point_count(std::int32_t EDUNIT, std::int32_t KBD) {
  std::int32_t& NPTS = fitcrv_points.NPTS;
  for (;;) {
    write_text(EDUNIT, "");
    WRTLIN(kCountPrompt, static_cast<std::int32_t>(kCountPrompt.size()), EDUNIT);
    std::int32_t page = 0;
    READI(NPTS, KBD, page);
    if (NPTS <= 0) return false;
    MAXCHK(NPTS, kFitMaxPoints);
    if (NPTS >= 4) return true;
  }
}

// The quotients e/t of the points, or false after the message when a
// tension or an elongation is exactly 0.
bool quotients(float* YP, std::int32_t EDUNIT) {
  const FitcrvPoints& p = fitcrv_points;
  for (std::int32_t i = 1; i <= p.NPTS; ++i) {
    if (p.X(i) == 0.0f || p.Y(i) == 0.0f) {
      write_fmt(EDUNIT, "(/,A,/,A,/)", std::string_view(" A tension or elongation of zero is not allowed;"),
                std::string_view(" a point at (0,0) is ASSUMED! - reenter arrays"));
      return false;
    }
    YP[i - 1] = p.Y(i) / p.X(i);
  }
  return true;
}

// Shows the weighting in force; "C" switches it and shows it again.
void choose_weighting(std::int32_t EDUNIT) {
  std::int32_t& MODE = fitcrv_points.MODE;
  for (;;) {
    write_fmt(EDUNIT, "(/,A,A,A)", std::string_view(" Curve fit will be "),
              std::string_view(MODE == kUnweighted ? "unweighted" : "weighted by 1/elongation"),
              std::string_view("; to CHANGE weighting method,"));
    constexpr std::string_view prompt = "enter \"C\"; otherwise press <Return> to continue:";
    WRTLIN(prompt, static_cast<std::int32_t>(prompt.size()), EDUNIT);
    // Nobody can answer in a silent run: the fit goes on with the weighting in force.
    if (EDUNIT == platform::kDiagnosticsUnit) return;
    char answer = ' ';
    READCP(answer);
    if (answer != 'C' && answer != 'c') return;
    MODE = MODE == kUnweighted ? kByReciprocal : kUnweighted;
  }
}

void draw_array(std::int32_t NWP, std::int32_t EDUNIT, const float* USRPSD, std::string_view THENAM) {
  CLEAR(EDUNIT);
  write_fmt(EDUNIT, "(A,A,/)", std::string_view(" -->> Array input for "), THENAM);
  write_text(EDUNIT, "");
  const std::int32_t rows = NWP < kColumnRows ? NWP : kColumnRows;
  for (std::int32_t i = 1; i <= rows; ++i) {
    if (NWP > kColumnRows && i + kColumnRows <= NWP) {
      write_fmt(EDUNIT, "(1X,I2,')',F13.4,2X,I2,')',F13.4)", i, USRPSD[i - 1], i + kColumnRows,
                USRPSD[i + kColumnRows - 1]);
    } else {
      write_fmt(EDUNIT, "(1X,I2,')',F13.4)", i, USRPSD[i - 1]);
    }
  }
}

// Entry from value n on, one value after the other, until an empty answer or
// the end of the array.
void enter_values(std::int32_t n, std::int32_t NWP, std::int32_t EDUNIT, std::int32_t KBD, float* USRPSD) {
  for (;;) {
    constexpr std::string_view prompt = "Enter new value for # ";
    WRTLNI(prompt, static_cast<std::int32_t>(prompt.size()), n, EDUNIT);
    float value = 0.0f;
    logical empty = 0;
    CRREAD(value, empty, KBD);
    if (empty) return;
    USRPSD[n - 1] = value;
    if (n + 1 > NWP) return;
    ++n;
  }
}

void report_out_of_range(std::int32_t EDUNIT, std::int32_t KBD) {
  write_fmt(EDUNIT, "(/,A,/,A)", std::string_view(" ++> The curve fit failed: the values are out of range;"),
            std::string_view("     the compliance coefficients are not changed."));
  std::int32_t ignored = 0;
  PRSRET(EDUNIT, KBD, ignored);
}

// Weight of a point: 1, or by the reciprocal of the size of its value.
float weight(std::int32_t MODE, float y) {
  if (MODE != kByReciprocal) return 1.0f;
  if (y > 0.0f) return 1.0f / y;
  if (y < 0.0f) return 1.0f / -y;
  return 1.0f;
}

}  // namespace

void FITCRV(float* A, std::int32_t EDUNIT, std::int32_t KBD) {
  FitcrvPoints& p = fitcrv_points;
  float YP[kFitMaxPoints] = {};
  for (;;) {
    if (!read_point_count(EDUNIT, KBD)) return;
    std::int32_t item = 0;
    ARAYIN(p.NPTS, kFitMaxPoints, EDUNIT, KBD, p.X.data(), item,
           "NONZERO Tension values (a point at [0,0] is ASSUMED)");
    ARAYIN(p.NPTS, kFitMaxPoints, EDUNIT, KBD, p.Y.data(), item,
           "NONZERO Elongation values (a point at [0,0] is ASSUMED)");
    if (quotients(YP, EDUNIT)) break;
  }
  choose_weighting(EDUNIT);
  float fitted[kFitTerms] = {};
  float chisqr = 0.0f;
  POLFIT(p.X.data(), YP, nullptr, p.NPTS, kFitTerms, p.MODE, fitted, chisqr);
  // Tensions so large that the normal equations leave the range of a real
  // give no coefficients at all: say so and change nothing.
  for (float a : fitted) {
    if (!std::isfinite(a)) return report_out_of_range(EDUNIT, KBD);
  }
  for (std::int32_t k = 0; k < kFitTerms; ++k) A[k] = fitted[k];
}

void ARAYIN(std::int32_t NWP, std::int32_t /*NUMPRD*/, std::int32_t EDUNIT, std::int32_t KBD, float* USRPSD,
            std::int32_t& ITEMP, std::string_view THENAM) {
  for (;;) {
    draw_array(NWP, EDUNIT, USRPSD, THENAM);
    std::int32_t note = 0;
    ENTSEL(ITEMP, EDUNIT, KBD, note);
    if (ITEMP == kNavHelp) {
      NOHELP(EDUNIT, KBD, note);
      continue;
    }
    if (ITEMP == 0) return;
    if (ITEMP < 0) continue;
    std::int32_t n = ITEMP;
    MAXCHK(n, NWP);
    if (n < 1) continue;
    enter_values(n, NWP, EDUNIT, KBD, USRPSD);
  }
}

void POLFIT(const float* X, const float* Y, const float* /*SIGMAY*/, std::int32_t NPTS, std::int32_t NTERMS,
            std::int32_t MODE, float* A, float& /*CHISQR*/) {
  double SUMX[2 * kMaxOrder - 1] = {};
  double SUMY[kMaxOrder] = {};
  const std::int32_t NMAX = 2 * NTERMS - 1;
  for (std::int32_t i = 0; i < NPTS; ++i) {
    const double xi = X[i];
    const double yi = Y[i];
    const double w = weight(MODE, Y[i]);
    double XTERM = w;
    for (std::int32_t n = 0; n < NMAX; ++n) {
      SUMX[n] += XTERM;
      XTERM *= xi;
    }
    double YTERM = w * yi;
    for (std::int32_t n = 0; n < NTERMS; ++n) {
      SUMY[n] += YTERM;
      YTERM *= xi;
    }
  }
  FArray<double, 20, 20> ARRAY{};
  auto fill = [&] {
    for (std::int32_t j = 1; j <= NTERMS; ++j) {
      for (std::int32_t k = 1; k <= NTERMS; ++k) ARRAY(j, k) = SUMX[j + k - 2];
    }
  };
  fill();
  const float DELTA = DETRM(ARRAY, NTERMS);
  // Normal equations beyond the range of a real have no solution to give.
  if (!std::isfinite(DELTA)) {
    for (std::int32_t l = 0; l < NTERMS; ++l) A[l] = std::numeric_limits<float>::quiet_NaN();
    return;
  }
  if (DELTA == 0.0f) {
    for (std::int32_t l = 0; l < NTERMS; ++l) A[l] = 0.0f;
    return;
  }
  for (std::int32_t L = 1; L <= NTERMS; ++L) {
    fill();
    for (std::int32_t k = 1; k <= NTERMS; ++k) ARRAY(k, L) = SUMY[k - 1];
    A[L - 1] = DETRM(ARRAY, NTERMS) / DELTA;
  }
}

float DETRM(FArray<double, 20, 20>& ARRAY, std::int32_t NORDER) {
  float D = 1.0f;
  for (std::int32_t K = 1; K <= NORDER; ++K) {
    if (ARRAY(K, K) == 0.0) {
      std::int32_t J = K;
      while (J <= NORDER && ARRAY(K, J) == 0.0) ++J;
      if (J > NORDER) return 0.0f;
      for (std::int32_t I = K; I <= NORDER; ++I) std::swap(ARRAY(I, J), ARRAY(I, K));
      D = -D;
    }
    D = static_cast<float>(static_cast<double>(D) * ARRAY(K, K));
    for (std::int32_t I = K + 1; I <= NORDER; ++I) {
      for (std::int32_t J = K + 1; J <= NORDER; ++J) ARRAY(I, J) -= ARRAY(I, K) * ARRAY(K, J) / ARRAY(K, K);
    }
  }
  return D;
}

}  // namespace harlox
