// The compliance fit: the weighted least-squares fit of e/t = a1 + a2 t +
// a3 t^2, its determinant, the array entry screen and the dialogue.
//
// Reference coefficients: the weighted normal equations of the same 32-bit
// points solved in exact rational arithmetic (Python fractions).
#include "pages/fitcrv.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/units.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::count_of;

// Double precision keeps the digits of the exact solutions, which a 32-bit value would round
// before the comparison.
struct Coefficients {
  double a1, a2, a3;
};

// Quotients e/t of 32-bit points, as the dialogue forms them.
std::vector<float> quotients(const std::vector<float>& t, const std::vector<float>& e) {
  // The division is done in 32 bits on purpose, because the reference coefficients belong to these
  // rounded points. The tensions must not be zero, and e needs at least as many entries as t.
  std::vector<float> yp;
  for (std::size_t i = 0; i < t.size(); ++i) yp.push_back(e[i] / t[i]);
  return yp;
}

// Fits three coefficients, with mode 0 unweighted and mode -1 weighted by the reciprocal quotient.
// The results start at -9, so a coefficient that POLFIT failed to write would stand out.
std::array<float, 3> polfit(const std::vector<float>& t, const std::vector<float>& e, std::int32_t mode) {
  const std::vector<float> yp = quotients(t, e);
  std::array<float, 3> a = {-9.0f, -9.0f, -9.0f};
  float chisqr = 0.0f;
  POLFIT(t.data(), yp.data(), nullptr, static_cast<std::int32_t>(t.size()), 3, mode, a.data(), chisqr);
  return a;
}

// The tolerance is relative because the coefficients lie orders of magnitude apart, about 1e-4,
// 1e-7 and 1e-10. A wanted value of zero would allow no error at all, so the straight law is
// checked with absolute limits instead.
void expect_close(const std::array<float, 3>& got, const Coefficients& want, double rel) {
  EXPECT_NEAR(got[0], want.a1, rel * std::fabs(want.a1));
  EXPECT_NEAR(got[1], want.a2, rel * std::fabs(want.a2));
  EXPECT_NEAR(got[2], want.a3, rel * std::fabs(want.a3));
}

// Points on e = 1e-4 t + 1e-7 t^2 + 1e-10 t^3, elongations rounded to 32 bits.
const std::vector<float> kCubicT = {100, 200, 300, 400, 500};
// At t = 200 the law gives 0.02 + 0.004 + 0.0008 = 0.0248.
const std::vector<float> kCubicE = {0.0111f, 0.0248f, 0.0417f, 0.0624f, 0.0875f};
// Scattered points of a softening rope.
const std::vector<float> kRopeT = {50, 120, 200, 310, 400, 480};
// The quotient e/t falls from 0.030/50 = 0.0006 to 0.141/480, about 0.0003. These points do not
// lie on a law of the fitted form, so the weighting matters.
const std::vector<float> kRopeE = {0.030f, 0.058f, 0.085f, 0.112f, 0.130f, 0.141f};

TEST(Polfit, AStraightStrainLawGivesItsSlopeAlone) {
  for (std::int32_t mode : {0, -1}) {
    SCOPED_TRACE(mode);
    // The quotient is 0.01 at each point, so the weights are equal too and both modes must give
    // the same constant.
    const auto a = polfit({100, 200, 300, 400}, {1, 2, 3, 4}, mode);
    EXPECT_NEAR(a[0], 0.01f, 1e-8f);
    EXPECT_NEAR(a[1], 0.0f, 1e-10f);
    EXPECT_NEAR(a[2], 0.0f, 1e-13f);
  }
}

TEST(Polfit, RecoversACubicLawInEitherWeighting) {
  // Exact least-squares solutions of the rounded points: within 2e-6 of the
  // law itself, and the fit within 1e-5 of them.
  const Coefficients unweighted = {9.999999310821295e-05, 1.000000858247014e-07, 9.999982596907233e-11};
  // The two solutions differ by less than 2 parts in 1e8, far below the tolerance of 1e-5. This
  // test therefore cannot tell the weightings apart; the scattered rope points do that.
  const Coefficients weighted = {9.999999318951676e-05, 1.000000850891679e-07, 9.999982723594594e-11};
  expect_close(polfit(kCubicT, kCubicE, 0), unweighted, 1e-5);
  expect_close(polfit(kCubicT, kCubicE, -1), weighted, 1e-5);
  expect_close(polfit(kCubicT, kCubicE, 0), {1e-4, 1e-7, 1e-10}, 1e-5);
}

TEST(Polfit, WeightingByTheReciprocalQuotientChangesAScatteredFit) {
  const Coefficients unweighted = {0.0006523678470010372, -1.402209014835814e-06, 1.401568982839708e-09};
  const Coefficients weighted = {0.0006452631966473184, -1.3340151062279954e-06, 1.280698138117621e-09};
  const auto u = polfit(kRopeT, kRopeE, 0);
  const auto w = polfit(kRopeT, kRopeE, -1);
  expect_close(u, unweighted, 1e-5);
  expect_close(w, weighted, 1e-5);
  // The weighting moves a3 by about 9%: far beyond the fit's own error.
  EXPECT_GT(std::fabs(u[2] - w[2]), 0.05 * std::fabs(u[2]));
}

TEST(Polfit, EqualTensionsGiveZerosAndAnOverflowNoNumbers) {
  // With one tension of 100 throughout, each row of the normal equations is 100 times the row
  // before it. The determinant is exactly zero, and the fit answers with zeros instead of dividing
  // by it.
  const auto a = polfit({100, 100, 100, 100}, {0.01f, 0.02f, 0.03f, 0.04f}, 0);
  EXPECT_EQ(a, (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
  // The determinant of tensions near 1e7 overflows a 32-bit real.
  for (float c : polfit({1e7f, 2e7f, 3e7f, 4e7f}, {0.1f, 0.2f, 0.3f, 0.4f}, 0)) EXPECT_TRUE(std::isnan(c));
}

// In the second case, exchanging columns 1 and 2 leaves 1, 1, 5 on the diagonal, and the sign
// change gives -5. In the third, elimination turns rows 2 and 3 into (0, 0, 1) and (0, 1, -1), so
// the zero pivot appears only then; exchanging columns 2 and 3 gives -1. A row of zeros offers no
// column to exchange, and the result is 0.
TEST(Detrm, ExchangesColumnsOnAZeroPivotAndChangesTheSign) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> rows;
    float det;
  };
  const Case cases[] = {
      {"diagonal", {{2, 0, 0}, {0, 3, 0}, {0, 0, 4}}, 24.0f},
      {"zero first pivot", {{0, 1, 0}, {1, 0, 0}, {0, 0, 5}}, -5.0f},
      {"zero pivot after elimination", {{1, 2, 3}, {2, 4, 7}, {1, 3, 2}}, -1.0f},
      {"singular", {{1, 2, 3}, {2, 4, 6}, {1, 1, 1}}, 0.0f},
      {"a zero row", {{1, 2, 3}, {0, 0, 0}, {4, 5, 6}}, 0.0f},
      {"order 1", {{-7}}, -7.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The array has the fixed size 20 by 20 with indices from 1; the case fills its upper left
    // corner, and n tells DETRM how much of it counts.
    FArray<double, 20, 20> a{};
    const auto n = static_cast<std::int32_t>(c.rows.size());
    for (std::int32_t i = 1; i <= n; ++i) {
      for (std::int32_t j = 1; j <= n; ++j)
        a(i, j) = c.rows[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
    }
    EXPECT_FLOAT_EQ(DETRM(a, n), c.det);
  }
}

// ---- The array entry screen --------------------------------------------------------

const std::string kSelect = " \n Enter number of selection (\"H\" for help): ";

TEST(Arayin, EntryRunsOnFromTheChosenValueUntilAnEmptyAnswer) {
  // Choosing 5 fills values 5 and 6, and the empty answer at 7 ends the entry. The question mark
  // brings the help line and its pause. Choosing 7 fills 7 and 8, B merely draws the screen again,
  // and the last RETURN leaves. The five screens are the first one and those after the two
  // entries, the help and B.
  ConsoleSession s({"5", "50", "60", "", "?", "", "7", "70", "80", "B", ""});
  std::array<float, 8> v = {1, 2, 3, 4, 5, 6, 7, 8};
  std::int32_t item = 99;
  ARAYIN(8, 20, 6, 5, v.data(), item, "Things");
  EXPECT_EQ(v, (std::array<float, 8>{1, 2, 3, 4, 50, 60, 70, 80}));
  EXPECT_EQ(item, 0);
  EXPECT_EQ(s.keys_left(), 0u);
  const std::string& sc = s.screen();
  EXPECT_EQ(sc.find("<<CLS>>\n -->> Array input for Things\n\n\n  1)       1.0000\n"), 0u);
  EXPECT_NE(
      sc.find(" Enter new value for #   5  50\n Enter new value for #   6  60\n Enter new value for #   7  \n"),
      std::string::npos);
  // 8 is the last value: entry stops there and the screen comes back.
  EXPECT_NE(sc.find(" Enter new value for #   8  80\n<<CLS>>"), std::string::npos);
  EXPECT_EQ(count_of(sc, " ++> Sorry, no help for this page..."), 1u);
  EXPECT_EQ(count_of(sc, "<<CLS>>\n -->> Array input"), 5u);
}

TEST(Arayin, MoreThanFifteenValuesShowAsTwoColumns) {
  // 99 is taken as 20, the last value, so entry stops after the single number 7.5 and the next
  // RETURN leaves the screen.
  ConsoleSession s({"99", "7.5", ""});
  std::array<float, 20> v{};
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<float>(i + 1);
  std::int32_t item = 0;
  ARAYIN(20, 20, 6, 5, v.data(), item, "X");
  // A selection above the count takes the last value.
  EXPECT_EQ(v[19], 7.5f);
  const std::string& sc = s.screen();
  // The left column holds values 1 to 15 and the right one 16 to 20, so from the sixth row on a
  // line has one value. Value 15 standing alone on both screens confirms the split.
  EXPECT_NE(sc.find("\n  1)       1.0000  16)      16.0000\n"), std::string::npos);
  EXPECT_NE(sc.find("\n  5)       5.0000  20)      20.0000\n  6)       6.0000\n"), std::string::npos);
  EXPECT_EQ(count_of(sc, "\n 15)      15.0000\n"), 2u);
}

// ---- The dialogue ----------------------------------------------------------------------

const std::string kCountPrompt = " Enter number of data points (max 20, min 4; -1 to abort): ";
const std::string kZero =
    "\n A tension or elongation of zero is not allowed;\n a point at (0,0) is ASSUMED! - reenter arrays\n";

// Keys that fill values of an array of nwp entries from entry 1 and leave
// the screen: entry stops by itself after the last entry.
std::vector<std::string> array_keys(const std::vector<std::string>& values, std::size_t nwp) {
  std::vector<std::string> k = {"1"};
  k.insert(k.end(), values.begin(), values.end());
  // Three values for four entries give 1, the values, an empty answer to end the entry and another
  // to leave the screen. With four values the first empty answer must be omitted, or it would
  // leave the screen and the last one would go to the next question.
  if (values.size() < nwp) k.push_back("");
  k.push_back("");
  return k;
}

// A braced list cannot be an operand of +, which is why the callers spell out the vector type
// around single keys.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(Fitcrv, FitsTheTypedPointsWithTheWeightingChosen) {
  // The answers follow the order of the dialogue: count, tensions, elongations, weighting. The
  // lower-case c switches to weighting by 1/elongation and asks again; x, like RETURN, accepts the
  // choice. The typed points are those of the cubic law, so the weighted solution above is
  // expected.
  const std::vector<std::string> keys =
      std::vector<std::string>{"5"} + array_keys({"100", "200", "300", "400", "500"}, 5) +
      array_keys({"0.0111", "0.0248", "0.0417", "0.0624", "0.0875"}, 5) + std::vector<std::string>{"c", "x"};
  ConsoleSession s(keys);
  std::array<float, 3> a = {1, 2, 3};
  FITCRV(a.data(), 6, 5);
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_EQ(fitcrv_points.MODE, -1);
  expect_close(a, {9.999999318951676e-05, 1.000000850891679e-07, 9.999982723594594e-11}, 1e-5);
  const std::string& sc = s.screen();
  EXPECT_NE(sc.find(" -->> Array input for NONZERO Tension values (a point at [0,0] is ASSUMED)"),
            std::string::npos);
  EXPECT_NE(sc.find(" -->> Array input for NONZERO Elongation values (a point at [0,0] is ASSUMED)"),
            std::string::npos);
  EXPECT_NE(
      sc.find(
          "\n Curve fit will be unweighted; to CHANGE weighting method,\n enter \"C\"; otherwise press "
          "<Return> to continue:c\n\n Curve fit will be weighted by 1/elongation; to CHANGE weighting method,"),
      std::string::npos);
}

TEST(Fitcrv, ASecondFitStartsFromTheKeptPoints) {
  {
    ConsoleSession s(std::vector<std::string>{"4"} + array_keys({"100", "200", "300", "400"}, 4) +
                     array_keys({"1", "2", "3", "4"}, 4) + std::vector<std::string>{""});
    std::array<float, 3> a{};
    FITCRV(a.data(), 6, 5);
    EXPECT_NEAR(a[0], 0.01f, 1e-8f);
  }
  // RETURN keeps the count and both arrays; the fit is the same.
  ConsoleSession s({"", "", "", ""});
  // Starting from 7 shows that the second call really writes its result. Its four RETURNs accept
  // the count, the tension screen, the elongation screen and the weighting.
  std::array<float, 3> a = {7, 7, 7};
  FITCRV(a.data(), 6, 5);
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_NEAR(a[0], 0.01f, 1e-8f);
  EXPECT_NE(s.screen().find("  4)     400.0000\n"), std::string::npos);
}

TEST(Fitcrv, CountsOutsideFourToTwentyAndLeaving) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    std::int32_t npts;  // kept afterwards
    std::size_t count_prompts;
  };
  // A count of -1 or a letter is kept as -1, while RETURN on an empty record leaves 0. The 25 is
  // cut to 20, the two RETURNs pass both array screens, and the zeros in them are refused, so the
  // count is asked a second time and -1 ends the dialogue.
  const Case cases[] = {
      {"-1 leaves", {"-1"}, -1, 1},
      {"3 asks again, then -1", {"3", "-1"}, -1, 2},
      {"a letter leaves", {"B"}, -1, 1},
      {"RETURN with no kept count leaves", {""}, 0, 1},
      {"25 becomes 20", {"25", "", "", "-1"}, -1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The points outlive a call of FITCRV, so without this a count kept by one case would change
    // what RETURN means in the next.
    reset_fitcrv_points();
    ConsoleSession s(c.keys);
    std::array<float, 3> a = {1, 2, 3};
    FITCRV(a.data(), 6, 5);
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_EQ(a, (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(fitcrv_points.NPTS, c.npts);
    EXPECT_EQ(count_of(s.screen(), kCountPrompt), c.count_prompts);
  }
  // 25: twenty values shown, the last in the second column.
  reset_fitcrv_points();
  ConsoleSession s({"25", "", "", "-1"});
  std::array<float, 3> a{};
  FITCRV(a.data(), 6, 5);
  EXPECT_NE(s.screen().find("  5)        .0000  20)        .0000\n"), std::string::npos);
}

TEST(Fitcrv, AZeroTensionOrElongationIsRefusedAndNothingIsWritten) {
  // Three tensions are typed for a count of four, so the fourth stays zero. The check comes after
  // both arrays are entered, and a refusal goes back to the count, where -1 leaves.
  ConsoleSession s(std::vector<std::string>{"4"} + array_keys({"100", "200", "300"}, 4) +
                   array_keys({"1", "2", "3", "4"}, 4) + std::vector<std::string>{"-1"});
  std::array<float, 3> a = {1, 2, 3};
  FITCRV(a.data(), 6, 5);
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_EQ(a, (std::array<float, 3>{1, 2, 3}));
  EXPECT_EQ(count_of(s.screen(), kZero), 1u);
  EXPECT_EQ(count_of(s.screen(), kCountPrompt), 2u);
  // The arrays keep what was typed.
  EXPECT_EQ(fitcrv_points.X(3), 300.0f);
  EXPECT_EQ(fitcrv_points.Y(4), 4.0f);
}

TEST(Fitcrv, TensionsBeyondTheRangeOfTheFitAreReportedAndChangeNothing) {
  // The determinant of the normal equations of tensions near 1e7 overflows a
  // 32-bit real.
  ConsoleSession s(std::vector<std::string>{"4"} + array_keys({"1e7", "2e7", "3e7", "4e7"}, 4) +
                   array_keys({"0.1", "0.2", "0.3", "0.4"}, 4) + std::vector<std::string>{"", ""});
  std::array<float, 3> a = {1, 2, 3};
  FITCRV(a.data(), 6, 5);
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_EQ(a, (std::array<float, 3>{1, 2, 3}));
  EXPECT_EQ(count_of(s.screen(), "\n ++> The curve fit failed: the values are out of range;\n     the compliance "
                                 "coefficients are not changed.\n \n Press <RETURN> to continue: "),
            1u);
}

TEST(Fitcrv, ASilentRunFitsWithoutAskingForTheWeighting) {
  // The count and the arrays are still read from the keyboard, but no key is supplied for the
  // weighting. The notice on the weighting goes to the diagnostics unit once, and the fit proceeds
  // unweighted.
  ConsoleSession s(std::vector<std::string>{"4"} + array_keys({"100", "200", "300", "400"}, 4) +
                   array_keys({"1", "2", "3", "4"}, 4));
  testing::CapturedUnit diagnostics(platform::kDiagnosticsUnit);
  std::array<float, 3> a{};
  FITCRV(a.data(), platform::kDiagnosticsUnit, 5);
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_NEAR(a[0], 0.01f, 1e-8f);
  EXPECT_EQ(count_of(diagnostics.text(), "Curve fit will be unweighted"), 1u);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
