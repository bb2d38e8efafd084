// The taut-line length solver. The reference lengths come from a separate
// computation: each element's stretched length integrated along its own
// unstretched length (tension falling linearly, strain cubic in tension, so
// Simpson's rule is exact), and the fairlead length found by bisection, all in
// long double.
#include "pages/tendon.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/units.hpp"
#include "records/dummy2.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "util/rootdp.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::count_of;

struct Element {
  float length;  // ignored for element 1
  float weight;  // kips/ft, negative buoyant
  std::array<float, 3> alpha;
};

// A line type 1 hung from line 1's fairlead: span from fairlead to anchor,
// pretension by fairlead tension.
void set_line(float span, float pretension, const std::vector<Element>& elements) {
  reset_tpcm();
  reset_dummy2();
  TPCM& t = tpcm;
  t.EDUNIT = platform::kScreenUnit;
  t.LODTYP = 2;
  t.NLINE(1) = 1;
  t.LINTYP(1, 1) = 1;
  t.HTENS(1) = pretension;
  t.v1.DRAFT = 10.0f;
  t.RFLD(3, 1) = 30.0f;
  t.ANCHGT(1) = span - 20.0f;  // |ANCHGT - DRAFT + RFLD(3)| = span
  t.NELEM(1) = static_cast<std::int32_t>(elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const auto e = static_cast<std::int32_t>(i + 1);
    t.SLEN(e, 1) = elements[i].length;
    t.WETWT(e, 1) = elements[i].weight;
    for (std::int32_t k = 1; k <= 3; ++k) t.ALPHA(k, e, 1) = elements[i].alpha[static_cast<std::size_t>(k - 1)];
  }
}

using Real = long double;

// Stretched length of the whole line with element 1 of length l1.
Real stretched_length(const std::vector<Element>& elements, Real pretension, Real l1) {
  Real top = pretension;
  Real total = 0;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const Real L = i == 0 ? l1 : Real(elements[i].length);
    const Real w = elements[i].weight;
    const auto strain = [&](Real s) {
      const Real T = std::fabs(top - w * s);
      return 1 +
             T * (Real(elements[i].alpha[0]) + T * (Real(elements[i].alpha[1]) + T * Real(elements[i].alpha[2])));
    };
    total += L / 6 * (strain(0) + 4 * strain(L / 2) + strain(L));
    top -= w * L;
  }
  return total;
}

// The fairlead length of the independent computation, by bisection.
float reference_length(const std::vector<Element>& elements, float span, float pretension) {
  Real lo = 0, hi = span;
  for (int i = 0; i < 200; ++i) {
    const Real mid = (lo + hi) / 2;
    (stretched_length(elements, pretension, mid) < span ? lo : hi) = mid;
  }
  return static_cast<float>((lo + hi) / 2);
}

// One ulp of a float near x.
float ulp(float x) { return std::nextafter(x, std::numeric_limits<float>::infinity()) - x; }

TEST(Tendndp, OneElementMatchesTheClosedForm) {
  // L (1 + 1e-4 * 500) - 1e-4 * 0.05 * L^2 / 2 = 1000: L = 954.5503963...,
  // whose nearest float is 954.5504150390625.
  const std::vector<Element> line = {{0.0f, 0.05f, {1e-4f, 0.0f, 0.0f}}};
  set_line(1000.0f, 500.0f, line);
  ConsoleSession s;
  TENDNDP(1);
  EXPECT_EQ(tpcm.SLEN(1, 1), 954.5504150390625f);
  EXPECT_EQ(s.screen(), "");
  // The residual at the stored length is zero within the span's rounding.
  double stored = tpcm.SLEN(1, 1);
  EXPECT_NEAR(DVSTER(stored), 0.0, 1e-4);
  EXPECT_EQ(dummy2.SLENDP(1), stored);
  // The first search, on the solver's own bracket and tolerance, converges.
  double x = 0.0, f = 0.0;
  std::int32_t ier = -1, steps = 0;
  RTMIDP(x, f, DVSTER, 1.1 * 1000.0, 0.0, 1e-17 * 1000.0, 100, ier, steps);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(static_cast<float>(x), 954.5504150390625f);
}

TEST(Tendndp, SeveralElementsMatchAnIndependentIntegration) {
  struct Case {
    const char* name;
    float span, pretension;
    std::vector<Element> line;
  };
  const Case cases[] = {
      {"chain, nylon and wire",
       1500.0f,
       400.0f,
       {{0.0f, 0.0782f, {9.77e-6f, 0.0f, 0.0f}},
        {400.0f, 0.002f, {2e-3f, -1e-6f, 2e-10f}},
        {300.0f, 0.03f, {1.3e-5f, 0.0f, 0.0f}}}},
      {"a buoyant element in the middle",
       900.0f,
       300.0f,
       {{0.0f, 0.05f, {1e-4f, 0.0f, 0.0f}},
        {50.0f, -0.2f, {0.0f, 0.0f, 0.0f}},
        {300.0f, 0.03f, {1e-5f, 1e-8f, 0.0f}}}},
      {"a weightless element",
       800.0f,
       250.0f,
       {{0.0f, 0.04f, {2e-5f, 0.0f, 0.0f}}, {100.0f, 0.0f, {1e-4f, 0.0f, 0.0f}}}},
      {"a buoyant fairlead element",
       600.0f,
       100.0f,
       {{0.0f, -0.01f, {1e-4f, 1e-7f, 0.0f}}, {200.0f, 0.05f, {1e-4f, 0.0f, 0.0f}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_line(c.span, c.pretension, c.line);
    ConsoleSession s;
    TENDNDP(1);
    const float want = reference_length(c.line, c.span, c.pretension);
    EXPECT_NEAR(tpcm.SLEN(1, 1), want, 2 * ulp(want));
    EXPECT_EQ(s.screen(), "");
    // The lower sublines are left as they were.
    for (std::size_t i = 1; i < c.line.size(); ++i)
      EXPECT_EQ(tpcm.SLEN(static_cast<std::int32_t>(i + 1), 1), c.line[i].length);
  }
}

TEST(Dvster, IsTheSpanLessTheStretchedLength) {
  const std::vector<Element> line = {{0.0f, 0.05f, {1e-4f, 1e-7f, 0.0f}},
                                     {100.0f, 0.0f, {1e-4f, 0.0f, 0.0f}},
                                     {200.0f, -0.02f, {3e-5f, 0.0f, 1e-11f}}};
  set_line(1200.0f, 350.0f, line);
  ConsoleSession s;
  TENDNDP(1);  // fills DUMMY2
  for (double l1 : {0.0, 250.0, 700.0, 1500.0}) {
    SCOPED_TRACE(l1);
    double arg = l1;
    const double want = 1200.0 - static_cast<double>(stretched_length(line, 350.0f, l1));
    EXPECT_NEAR(DVSTER(arg), want, 1e-9);
  }
}

// ---- Warnings and refusals --------------------------------------------------------------

constexpr float kUnchanged = -123.0f;

const std::string kAbortPrompt = " Enter \"A\" to abort or Press <RETURN> to continue: ";
const std::string kLodtyp =
    "\n ++> WARNING: Pretension specification must be determined by \n     fairlead tension for the exercise of "
    "this "
    "help option...\n";
const std::string kNotPositive = "\n ++> WARNING: The specified pretension for this line type is not positive\n";
const std::string kInelastic = "\n ++> WARNING: This line type is totally inelastic...\n";
const std::string kBounds = " ++> Bounds error in TENDON \n\n Press <Return> to Continue...\n\n";
const std::string kNoLine = "\n ++> WARNING: No line is listed for this line type...\n";

struct WarningCase {
  const char* name;
  std::function<void()> change;
  std::vector<std::string> keys;
  float slen;                         // SLEN(1, 1) afterwards
  std::vector<std::string> messages;  // in this order
};

// Runs a row: the solver on its case and keys, all keys used, the length
// expected; returns the screen.
std::string run(const WarningCase& c) {
  c.change();
  ConsoleSession s(c.keys);
  TENDNDP(1);
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_EQ(tpcm.SLEN(1, 1), c.slen);
  return s.screen();
}

// Element 1 of 100 ft stands before the solver runs.
void elastic_line() { set_line(1000.0f, 500.0f, {{100.0f, 0.05f, {1e-4f, 0.0f, 0.0f}}}); }
void inextensible_line() {
  set_line(1000.0f, 500.0f, {{100.0f, 0.05f, {0.0f, 0.0f, 0.0f}}, {300.0f, 0.05f, {0.0f, 0.0f, 0.0f}}});
}

TEST(Tendndp, EachWarningStopsOnAAndGoesOnOnReturn) {
  const WarningCase cases[] = {
      {"pretension not by fairlead tension, A",
       [] {
         elastic_line();
         tpcm.LODTYP = 1;
       },
       {"A"},
       100.0f,
       {kLodtyp}},
      {"pretension not by fairlead tension, RETURN",
       [] {
         elastic_line();
         tpcm.LODTYP = 1;
       },
       {""},
       954.5504150390625f,
       {kLodtyp}},
      {"pretension 0, A",
       [] {
         elastic_line();
         tpcm.HTENS(1) = 0.0f;
       },
       {"A"},
       100.0f,
       {kNotPositive}},
      {"both warnings, then an inextensible line: A at the third",
       [] {
         inextensible_line();
         tpcm.LODTYP = 0;
         tpcm.HTENS(1) = -5.0f;
       },
       {"", "", "A"},
       100.0f,
       {kLodtyp, kNotPositive, kInelastic}},
      {"inextensible, A", inextensible_line, {"a"}, 100.0f, {kInelastic}},
      {"inextensible, RETURN: the span less the other sublines", inextensible_line, {""}, 700.0f, {kInelastic}},
  };
  for (const WarningCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string screen = run(c);
    std::string expected;
    for (const std::string& m : c.messages) expected += "<<CLS>>\n" + m + "\a\n" + kAbortPrompt;
    // Drop the answers echoed after each prompt.
    for (const std::string& k : c.keys) {
      const std::size_t at = screen.find(kAbortPrompt + k + "\n");
      ASSERT_NE(at, std::string::npos);
      screen.erase(at + kAbortPrompt.size(), k.size() + 1);
    }
    EXPECT_EQ(screen, expected);
  }
}

TEST(Tendndp, NoLengthOfZeroOrBelowIsStored) {
  const WarningCase cases[] = {
      // 200 ft of lower subline over a span of 100 ft: the residual changes
      // sign at a negative length, which is refused.
      {"elastic, lower sublines longer than the span",
       [] {
         set_line(100.0f, 500.0f, {{100.0f, 0.05f, {1e-4f, 0, 0}}, {200.0f, 0.05f, {1e-4f, 0, 0}}});
       },
       {""},
       100.0f,
       {kBounds}},
      {"inextensible, lower sublines reach the span exactly",
       [] {
         set_line(300.0f, 500.0f, {{100.0f, 0.05f, {0, 0, 0}}, {300.0f, 0.05f, {0, 0, 0}}});
       },
       {"", ""},
       100.0f,
       {kInelastic, kBounds}},
      {"no sign change on the bracket: lower sublines stretched beyond the span",
       [] {
         set_line(1000.0f, 500.0f, {{100.0f, 0.05f, {1e-4f, 0, 0}}, {995.0f, 0.001f, {1e-3f, 0, 0}}});
       },
       {""},
       100.0f,
       {kBounds}},
  };
  for (const WarningCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string screen = run(c);
    std::size_t from = 0;
    for (const std::string& m : c.messages) {
      const std::size_t at = screen.find(m, from);
      EXPECT_NE(at, std::string::npos) << m;
      from = at == std::string::npos ? from : at + m.size();
    }
  }
}

TEST(Tendndp, ATypeWithoutAListedLineIsRefused) {
  for (std::int32_t line : {0, -1, 151, 1000}) {
    SCOPED_TRACE(line);
    elastic_line();
    tpcm.LINTYP(1, 1) = line;
    ConsoleSession s({""});
    TENDNDP(1);
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_EQ(tpcm.SLEN(1, 1), 100.0f);
    EXPECT_EQ(s.screen(), kNoLine + "\n");  // the RETURN echoed
  }
}

TEST(Tendndp, ASilentRunWaitsForNobody) {
  set_line(100.0f, 500.0f, {{100.0f, 0.05f, {1e-4f, 0, 0}}, {200.0f, 0.05f, {1e-4f, 0, 0}}});
  tpcm.EDUNIT = platform::kDiagnosticsUnit;
  ConsoleSession s;
  testing::CapturedUnit diagnostics(platform::kDiagnosticsUnit);
  TENDNDP(1);
  EXPECT_EQ(tpcm.SLEN(1, 1), 100.0f);
  EXPECT_EQ(count_of(diagnostics.text(), kBounds), 1u);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
