// Hull member checks, added-mass coefficients and the free-surface correction.
//
// Reference values: Lamb's closed forms for prolate spheroids (Hydrodynamics
// s. 373), K and E from Abramowitz and Stegun table 17.1, and the series of a
// submerged circular cylinder near a free surface, all computed to 20 digits
// with mpmath; the non-circular surface factors by an mpmath evaluation of the
// same conformal map with a bisection root.
#include "pages/chkpak.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::CapturedUnit;
using testing::CaseName;
using testing::ConsoleSession;

// Sections of diameter 2 have the area pi * 1^2, so they pass kPi as xarea. The spar case passes 4
// * kPi as AWP, which is the area of a circle of radius 2 and therefore gives the diameter 4 used
// for its axial ratio.
constexpr float kPi = 3.14159265f;

// Lamb's coefficients of a prolate spheroid of axis ratio r: along the axis,
// across it, and the added moment about an equatorial axis.
constexpr float kLongitudinal2 = 0.210015049f, kTransverse2 = 0.704210426f, kRotation2 = 0.239423893f;
// Ratio 5 occurs in the spar case alone. The wetted length of 10 is doubled to 20 by the closed
// top end and then divided by the waterplane diameter of 4.
constexpr float kLongitudinal5 = 0.0591211709f;
// Ratio 10 stands for 20 units of length on a diameter of 2, reached either by a member that is
// really 20 long or by a wetted length of 10 that a closed end doubles.
constexpr float kLongitudinal10 = 0.0207059181f, kTransverse10 = 0.960234909f, kRotation10 = 0.883538414f;
// Lamb's integral is taken by Simpson's rule on a few hundred intervals: the
// slender bodies come out within about 4e-4.
constexpr float kQuadrature = 5e-4f;

// Plain picture of one member's input, so that a test can state it in a single braced list. The
// order of the fields is what those lists rely on, so a new field belongs at the end. dims holds
// the two widths of the section and then the stated length. An end type of 0 is a free end, and
// ncyltp 0 selects the rectangular section. mascmp 0 asks for no added mass, 1 for the deep-water
// values and 2 for those values with the surface correction.
struct Member {
  std::array<float, 3> base;
  std::array<float, 3> top;
  std::array<float, 3> dims;
  std::int32_t bottyp = 0;
  std::int32_t toptyp = 0;
  std::int32_t ncyltp = 1;  // circular
  std::int32_t mascmp = 0;
  float xarea = 0.0f;
};

// Copies a Member into slot i of the global record. The record counts from 1 and std::array from
// 0, hence k - 1. NCYL and the result fields are left alone, so a test that depends on the member
// count, or on old coefficients surviving, sets those itself.
void set_member(std::int32_t i, const Member& m) {
  for (int k = 1; k <= 3; ++k) {
    tpcm.RCYLB(k, i) = m.base[k - 1];
    tpcm.RCYLT(k, i) = m.top[k - 1];
    tpcm.DIAMS(k, i) = m.dims[k - 1];
  }
  tpcm.BOTTYP(i) = m.bottyp;
  tpcm.TOPTYP(i) = m.toptyp;
  tpcm.NCYLTP(i) = m.ncyltp;
  tpcm.MASCMP(i) = m.mascmp;
  tpcm.XAREA(i) = m.xarea;
  tpcm.MEMTYP(i) = 0;
}

// Base of the tests that work on the member record. Both tpcm and tempcm are globals, so they are
// reset before each test; otherwise a coefficient or a surface parameter left by one test could
// decide the next.
class MemberTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_tpcm();
    reset_tempcm();
    // Unit 6 is the one whose output the ConsoleSession shows as its screen; messages sent
    // elsewhere would leave screen() empty.
    tpcm.EDUNIT = 6;
    // The waterline lies at z = 10, and the member coordinates in these tests are chosen against
    // it: z = 8 is two below the surface, z = 12 is dry, and a column from 0 to 20 is half wetted.
    tpcm.v1.DRAFT = 10.0f;
    tpcm.v1.VESTYP = 3;
    // The count is set to the full 50 slots, so that any slot a test fills is checked. Tests about
    // the count itself lower it.
    tpcm.NCYL = 50;
  }
};

// ---- Elliptic integrals ----

TEST(EllipticIntegrals, AgreeWithTables) {
  // A row with second set goes through CEL2, the others through CEL1, which takes no A and B. CEL2
  // integrates (A cos^2 + B sin^2) / sqrt(1 - k^2 sin^2), which is why A = B = 1 must reproduce K
  // and B = 1 - k^2 must give E; for k = 0.5 that B is 0.75.
  struct Case {
    float k, a, b, expected;
    bool second;
  };
  const Case cases[] = {
      {0.0f, 0, 0, 1.5707963f, false},         // K(0) = pi/2
      {0.5f, 0, 0, 1.6857504f, false},         // K(0.5)
      {0.5f, 1.0f, 0.75f, 1.4674622f, true},   // E(0.5): A = 1, B = 1 - k^2
      {0.5f, 1.0f, 1.0f, 1.6857504f, true},    // A = B = 1 gives K
      {0.0f, 1.0f, 1.0f, 1.5707963f, true},
  };
  for (const Case& c : cases) {
    float res = 0.0f;
    // The error code starts at 7, a value no check expects, so a routine that forgot to set it
    // would be noticed. The other tests use the same device.
    std::int32_t ier = 7;
    if (c.second) {
      CEL2(res, c.k, c.a, c.b, ier);
    } else {
      CEL1(res, c.k, ier);
    }
    EXPECT_NEAR(res, c.expected, 2e-6f) << "k " << c.k << " second " << c.second;
    EXPECT_EQ(ier, 0);
  }
}

// K grows without bound as the modulus nears 1, so the routines return 1.0E38 in place of
// infinity. Exactly 1 is still an accepted argument with code 0, while a modulus above 1 gives
// code 1 along with the same large number.
TEST(EllipticIntegrals, ModulusOneAndAbove) {
  float res = 0.0f;
  std::int32_t ier = 7;
  CEL1(res, 1.0f, ier);
  EXPECT_EQ(res, 1.0E38f);
  EXPECT_EQ(ier, 0);
  CEL1(res, 1.5f, ier);
  EXPECT_EQ(res, 1.0E38f);
  EXPECT_EQ(ier, 1);
  // At modulus 1 the integrand becomes A cos + B sin^2 / cos. With B = 0 only A cos is left, whose
  // integral from 0 to pi/2 is A, here 3. Any other B diverges, and its sign is the sign of the
  // 1.0E38 returned.
  CEL2(res, 1.0f, 3.0f, 0.0f, ier);  // B = 0 returns A
  EXPECT_EQ(res, 3.0f);
  EXPECT_EQ(ier, 0);
  CEL2(res, 1.0f, 3.0f, -1.0f, ier);
  EXPECT_EQ(res, -1.0E38f);
  CEL2(res, 2.0f, 3.0f, 2.0f, ier);
  EXPECT_EQ(res, 1.0E38f);
  EXPECT_EQ(ier, 1);
}

// ---- Series ----

TEST(Dumsum, SumsToTheSeriesAndStopsAtTheTermLimit) {
  // The expected sums fit the terms n * q^(p n) * (1 + s q^n) / (1 - s q^n), with q the second
  // argument, p the third and s the last. For q = 0.5 and s = 1 the first term is 0.5 * 3 = 1.5 at
  // p = 1 and 0.25 * 3 = 0.75 at p = 2; with s = -1 and p = 1 it is 0.5 * 0.5 / 1.5 = 0.1667.
  float sum = 0.0f, erval = 0.0f;
  std::int32_t ier = 7;
  DUMSUM(sum, 0.5f, 1, 1e-7f, 100000, ier, erval, 1.0f);
  EXPECT_NEAR(sum, 3.48806778f, 2e-6f);
  EXPECT_EQ(ier, 0);
  // On convergence the reported error is within the tolerance that was passed in, 1e-7.
  EXPECT_LE(std::fabs(erval), 1e-7f);
  DUMSUM(sum, 0.5f, 2, 1e-7f, 100000, ier, erval, 1.0f);
  EXPECT_NEAR(sum, 1.04362333f, 2e-6f);
  DUMSUM(sum, 0.5f, 1, 1e-7f, 100000, ier, erval, -1.0f);
  EXPECT_NEAR(sum, 1.34038141f, 2e-6f);
  // One term allowed: 1 * 0.5 * 1.5 / 0.5.
  DUMSUM(sum, 0.5f, 1, 1e-7f, 1, ier, erval, 1.0f);
  // With the limit reached after one term, the partial sum is still returned. The error value
  // equals that single term, and code 1 tells the caller that the tolerance was not met.
  EXPECT_EQ(sum, 1.5f);
  EXPECT_EQ(erval, 1.5f);
  EXPECT_EQ(ier, 1);
}

// ---- Free-surface correction ----

TEST(Srfcor, FactorsOfSubmergedSections) {
  // For a circle, dcntr is twice the axis depth divided by the radius: two radii down is 4, three
  // is 6 and ten is 20. The factor falls towards 1 with depth, where the surface no longer
  // matters.
  struct Case {
    float bovra, dcntr, expected;
  };
  const Case cases[] = {
      {1.0f, 4.0f, 1.13457597f},   // circle two radii down
      {1.0f, 6.0f, 1.05723772f},   // three radii
      {1.0f, 20.0f, 1.00501259f},  // ten radii
      {0.5f, 8.0f, 1.06889442f},   // flat section, one width down
      {2.0f, 8.0f, 1.01797334f},   // tall section
  };
  for (const Case& c : cases) {
    ConsoleSession s;
    tempcm.BOVRA = c.bovra;
    tempcm.DCNTR = c.dcntr;
    float masfac = 0.0f;
    // wrnflg goes in as 1 and must come out as 1. SRFCOR clears it only after a prompt has been
    // answered, so a quiet run must leave the caller's value alone.
    logical wrnflg = 1;
    std::int32_t ier = 7;
    SRFCOR(masfac, 3, 6, wrnflg, ier);
    EXPECT_EQ(ier, 0);
    // The tolerance is relative, two parts in ten thousand of the expected factor.
    EXPECT_NEAR(masfac, c.expected, 2e-4f * c.expected) << c.bovra << " " << c.dcntr;
    EXPECT_EQ(wrnflg, 1) << "nothing was acknowledged";
    EXPECT_EQ(tempcm.DCNTR, c.dcntr) << "deep enough: not raised";
    EXPECT_EQ(s.screen(), "");
  }
}

// Three runs cover the limit on DCNTR: the warning with its prompt on the screen, the limits of
// other aspect ratios, and a run that writes to another unit and so has no one to ask.
TEST(Srfcor, CentreTooNearTheSurfaceIsRaisedToTheLimit) {
  const std::string warning =
      "\n"
      " ++> Warning: Member  7 center draft parameter too small;\n"
      "              limiting value for this aspect ratio is   2.0000.\n"
      "              Added mass will default to its limiting value.\n"
      "\n"
      "     Press <RETURN> to continue\n";
  {
    // Two answers are queued and one must be left over. This shows that the warning waits exactly
    // once and does not swallow input meant for the next prompt.
    ConsoleSession s({"", "spare"});
    // The members of TEMPCM are given in the order DCNTR, BOVRA. A depth of 1.5 for a circle is
    // less than the 2.0 at which it touches the surface.
    tempcm = TEMPCM{1.5f, 1.0f};
    float masfac = 0.0f;
    logical wrnflg = 1;
    std::int32_t ier = 7;
    SRFCOR(masfac, 7, 6, wrnflg, ier);
    // The depth is written back to the shared record as the limit plus a margin of 0.00001. The
    // comparison is exact, so the sum is formed in float as well.
    EXPECT_EQ(tempcm.DCNTR, 2.0f + 0.00001f);
    EXPECT_EQ(wrnflg, 0) << "the user has just acknowledged it";
    EXPECT_EQ(s.keys_left(), 1u);
    EXPECT_EQ(s.screen(), warning + "\n");  // the echoed empty answer
    EXPECT_TRUE(std::isfinite(masfac));
    EXPECT_GT(masfac, 1.0f);
  }
  {
    // Flat and tall sections have their own limits.
    for (auto [bovra, limit] : {std::pair{0.5f, "2.2857"}, std::pair{2.0f, "1.8571"}}) {
      // A starting depth of 1.0 lies below both limits, so the warning appears for each shape. The
      // flat section, 0.5, has the larger limit and the tall one, 2.0, the smaller.
      ConsoleSession s({""});
      tempcm = TEMPCM{1.0f, bovra};
      float masfac = 0.0f;
      logical wrnflg = 0;
      std::int32_t ier = 7;
      SRFCOR(masfac, 7, 6, wrnflg, ier);
      EXPECT_NE(s.screen().find(std::string("aspect ratio is   ") + limit + "."), std::string::npos) << bovra;
    }
  }
  {
    // A silent run does not wait and leaves the warning unacknowledged.
    ConsoleSession s({"spare"});
    // Unit 41 is captured separately from the screen. The text must be the same warning, but
    // without the extra line break that comes from echoing an answer, because none is read.
    CapturedUnit diag(41);
    tempcm = TEMPCM{2.0f, 1.0f};
    float masfac = 0.0f;
    logical wrnflg = 0;
    std::int32_t ier = 7;
    SRFCOR(masfac, 7, 41, wrnflg, ier);
    // wrnflg is raised from 0 to 1, so the caller learns that a warning was written that nobody
    // has yet confirmed.
    EXPECT_EQ(wrnflg, 1);
    EXPECT_EQ(s.keys_left(), 1u);
    EXPECT_EQ(diag.text(), warning);
    EXPECT_EQ(s.screen(), "");
  }
}

// The same section is run twice with different answers. "A" gives up the correction and returns
// code 3, whereas a blank line accepts the doubtful map and carries on to a finite factor with
// code 0. In neither case does the routine end the program.
TEST(Srfcor, MapFailureAsksAndAbortIsAFailureNotAStop) {
  const std::string message =
      "\n ++> Warning: conformal map failure in surface added-mass correction algorithm;\n";
  {
    // A very flat section just below the surface: the map points leave the
    // unit circle (at about 1.017).
    ConsoleSession s({"A", "spare"});
    tempcm = TEMPCM{11.0f, 0.05f};
    float masfac = 0.0f;
    logical wrnflg = 1;
    std::int32_t ier = 7;
    SRFCOR(masfac, 4, 6, wrnflg, ier);
    EXPECT_EQ(ier, 3);
    // A failed correction returns the factor 1, which would leave a coefficient unchanged if it
    // were multiplied in.
    EXPECT_EQ(masfac, 1.0f);
    // rfind with position 0 can match only at the very start, so this asks whether the screen
    // begins with the message.
    EXPECT_EQ(s.screen().rfind(message, 0), 0u) << s.screen();
    EXPECT_NE(s.screen().find("to abort or Press <RETURN> to continue: A\n"), std::string::npos);
    EXPECT_EQ(s.keys_left(), 1u);
  }
  {
    ConsoleSession s({""});
    tempcm = TEMPCM{11.0f, 0.05f};
    float masfac = 0.0f;
    logical wrnflg = 1;
    std::int32_t ier = 7;
    SRFCOR(masfac, 4, 6, wrnflg, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(wrnflg, 0);
    EXPECT_TRUE(std::isfinite(masfac));
  }
}

// With both parameters not a number, the warning about the depth limit does not appear and the
// failure shows up in the root search. Code 2 marks that case, as distinct from 3 for an abort by
// the user. The message still waits for one key.
TEST(Srfcor, SectionThatIsNoNumberFailsWithoutStopping) {
  ConsoleSession s({"", "spare"});
  tempcm = TEMPCM{std::nanf(""), std::nanf("")};
  float masfac = 0.0f;
  logical wrnflg = 0;
  std::int32_t ier = 7;
  EXPECT_NO_THROW(SRFCOR(masfac, 4, 6, wrnflg, ier));
  EXPECT_EQ(ier, 2);
  EXPECT_EQ(masfac, 1.0f);
  EXPECT_EQ(s.screen(),
            "\n ++> SRFCOR:RTMI1 - Root not found within initial bounds; contact Kelvane.\n"
            "\n     Press <RETURN> to Continue\n\n");
  EXPECT_EQ(s.keys_left(), 1u);
}

// ---- Coefficients ----

struct CoefCase {
  const char* name;
  Member m;
  std::int32_t vestyp;
  float awp;
  std::array<float, 3> cm;
  std::array<float, 3> cmi;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the case. It has to stay in the namespace of its type for that to work; the same holds for
// the overload of CheckCase.
void PrintTo(const CoefCase& c, std::ostream* os) { *os << c.name; }

class MscalcCoefficients : public MemberTest, public ::testing::WithParamInterface<CoefCase> {};

// Runs one member through MSCALC and compares the six coefficients. In the semi case the axial
// floor 0.849 * 2 / 10 = 0.1698 exceeds the spheroid's 0.0207 and wins; in the tension-leg case
// 0.025 is added to the 0.0207 instead.
TEST_P(MscalcCoefficients, MatchLambAndTwoDimensionalValues) {
  const CoefCase& c = GetParam();
  ConsoleSession s;
  tpcm.v1.VESTYP = c.vestyp;
  tpcm.v1.AWP = c.awp;
  set_member(9, c.m);
  // numfail starts at 1, so the later check for 0 proves that MSCALC clears it on success.
  logical wrnflg = 0, numfail = 1;
  MSCALC(9, wrnflg, numfail);
  EXPECT_EQ(numfail, 0);
  EXPECT_EQ(wrnflg, 0);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(tpcm.CYLCM(k, 9), c.cm[k - 1], kQuadrature) << "CYLCM " << k;
    EXPECT_NEAR(tpcm.CYLCMI(k, 9), c.cmi[k - 1], kQuadrature) << "CYLCMI " << k;
  }
  // The deep-water option must survive a successful computation; only missing data or an
  // inapplicable correction changes it.
  EXPECT_EQ(tpcm.MASCMP(9), 1);
  EXPECT_EQ(s.screen(), "");
}

// Horizontal members lie at z = 2 under a draft of 10 unless stated.
INSTANTIATE_TEST_SUITE_P(
    Members, MscalcCoefficients,
    ::testing::Values(
        CoefCase{"sphere", {{0, 0, 2}, {2, 0, 2}, {2, 2, 2}, 0, 0, 1, 1}, 3, 0, {0.5f, 0.5f, 0.5f}, {0, 0, 0}},
        CoefCase{"prolate2",
                 {{0, 0, 2}, {2, 0, 2}, {1, 1, 2}, 0, 0, 1, 1},
                 3,
                 0,
                 {kTransverse2, kTransverse2, kLongitudinal2},
                 {kRotation2, kRotation2, 0}},
        // Between walls the flow is two-dimensional: a square rectangular
        // section gets the rectangle factor, no axial mass.
        CoefCase{"wallwall_square",
                 {{0, 0, 2}, {10, 0, 2}, {2, 2, 10}, 2, 2, 0, 1},
                 3,
                 0,
                 {1.215488f, 1.215488f, 0},
                 {1.215488f, 1.215488f, 0}},
        // An elliptic section 2 x 1: masses 1/2 and 2, twist (q^2-1)^2/(2q(q^2+1)) = 0.45.
        CoefCase{"wallwall_ellipse",
                 {{0, 0, 2}, {10, 0, 2}, {2, 1, 10}, 1, 2, 1, 1},
                 3,
                 0,
                 {0.5f, 2.0f, 0},
                 {2.0f, 0.5f, 0.45f}},
        // A wall at the base doubles the length: a 10:1 spheroid.
        CoefCase{"freewall_submerged",
                 {{0, 0, 0}, {0, 0, 10}, {2, 2, 10}, 2, 0, 1, 1},
                 3,
                 0,
                 {kTransverse10, kTransverse10, kLongitudinal10},
                 {kRotation10, kRotation10, 0}},
        // A column through the waterline: only its wetted 10 of 20 count, and
        // the axial mass is at least 0.849 * diameter / draft.
        CoefCase{"column_semi",
                 {{0, 0, 0}, {0, 0, 20}, {2, 2, 20}, 0, 1, 1, 1, kPi},
                 3,
                 0,
                 {kTransverse10, kTransverse10, 0.1698f},
                 {kRotation10, kRotation10, 0}},
        // Tension leg platform: the 10:1 value plus 0.125 * 2 / 10.
        CoefCase{"column_tlp",
                 {{0, 0, 0}, {0, 0, 20}, {2, 2, 20}, 0, 1, 1, 1, kPi},
                 5,
                 0,
                 {kTransverse10, kTransverse10, kLongitudinal10 + 0.025f},
                 {kRotation10, kRotation10, 0}},
        // Caisson spar: the axial ratio uses the waterplane's diameter (4).
        CoefCase{"column_spar",
                 {{0, 0, 0}, {0, 0, 20}, {2, 2, 20}, 0, 1, 1, 1, kPi},
                 6,
                 4 * kPi,
                 {kTransverse10, kTransverse10, kLongitudinal5},
                 {kRotation10, kRotation10, 0}}),
    CaseName());

// The stated length is 0, so there is nothing to compute with. The option drops from 2 to 0, which
// hands the coefficients over to the user. That counts as a warning and not as a numeric failure,
// so wrnflg is set while numfail is cleared.
TEST_F(MemberTest, MissingDimensionsLeaveCoefficientsAndSwitchToUserValues) {
  ConsoleSession s;
  set_member(2, Member{{0, 0, 2}, {5, 0, 2}, {1, 1, 0}, 0, 0, 1, 2});
  // The value 7 is no plausible result, so finding it afterwards proves that the old coefficients
  // were not touched.
  for (int k = 1; k <= 3; ++k) tpcm.CYLCM(k, 2) = 7.0f;
  logical wrnflg = 0, numfail = 1;
  MSCALC(2, wrnflg, numfail);
  EXPECT_EQ(tpcm.MASCMP(2), 0);
  EXPECT_EQ(wrnflg, 1);
  EXPECT_EQ(numfail, 0);
  EXPECT_EQ(tpcm.CYLCM(3, 2), 7.0f);
  EXPECT_EQ(s.screen(),
            "\n ++> All member dimension data and member endpoint data must be\n"
            "     specified before mass/damping coefficients can be computed.\n"
            "     Check for missing or incorrect data...\n");
}

// The axis at z = 8 lies 2 below the waterline with radius 1, so DCNTR is 2 * 2 / 1 = 4 and the
// factor must be the one SRFCOR gives for a circle two radii down. It may appear in CYLCM(1) and
// CYLCMI(2) only.
TEST_F(MemberTest, SurfaceCorrectionScalesHeaveMassAndPitchMomentOnly) {
  ConsoleSession s;
  // A circular pontoon of radius 1 whose axis lies two radii below the waterline.
  set_member(4, Member{{0, 0, 8}, {20, 0, 8}, {2, 2, 20}, 0, 0, 1, 2, kPi});
  logical wrnflg = 0, numfail = 1;
  MSCALC(4, wrnflg, numfail);
  EXPECT_EQ(numfail, 0);
  EXPECT_EQ(tpcm.MASCMP(4), 2);
  EXPECT_NEAR(tempcm.DCNTR, 4.0f, 1e-5f);
  EXPECT_NEAR(tempcm.BOVRA, 1.0f, 1e-6f);
  const float cm2 = tpcm.CYLCM(2, 4);  // the deep-water value of the same section
  EXPECT_NEAR(cm2, kTransverse10, kQuadrature);
  // Dividing by the uncorrected value of the same member cancels the integration error that both
  // share, so the factor can be held to 2e-4 where the coefficients themselves need 5e-4.
  EXPECT_NEAR(tpcm.CYLCM(1, 4) / cm2, 1.13457597f, 2e-4f);
  EXPECT_NEAR(tpcm.CYLCM(3, 4), kLongitudinal10, kQuadrature);
  const float cmi1 = tpcm.CYLCMI(1, 4);
  EXPECT_NEAR(cmi1, kRotation10, kQuadrature);
  EXPECT_NEAR(tpcm.CYLCMI(2, 4) / cmi1, 1.13457597f, 2e-4f);
  EXPECT_EQ(s.screen(), "");
}

TEST_F(MemberTest, SurfaceCorrectionDoesNotApplyToVerticalOrDeclinedMembers) {
  {
    ConsoleSession s;
    // This member stays under water, from 0 to 5, so its direction is the sole reason for refusing
    // the correction. The option falls back from 2 to 1 and no key is awaited.
    set_member(5, Member{{0, 0, 0}, {0, 0, 5}, {2, 2, 5}, 0, 0, 1, 2, kPi});
    logical wrnflg = 0, numfail = 1;
    MSCALC(5, wrnflg, numfail);
    EXPECT_EQ(tpcm.MASCMP(5), 1);
    EXPECT_EQ(wrnflg, 1);
    EXPECT_EQ(numfail, 0);
    EXPECT_EQ(s.screen(),
              "\n ++> Member  5 is perfectly vertical; no surface\n"
              " proximity correction applies...\n");
  }
  {
    ConsoleSession s({"a"});
    // The top is 1 higher than the base over a run of 20, and the stated length is sqrt(401),
    // about 20.025. Such a slope may be corrected if the user agrees; here the lower-case "a"
    // declines, which also shows that the case of the letter does not matter.
    set_member(6, Member{{0, 0, 2}, {20, 0, 3}, {2, 2, 20.025f}, 0, 0, 1, 2, kPi});
    logical wrnflg = 1, numfail = 1;
    MSCALC(6, wrnflg, numfail);
    EXPECT_EQ(tpcm.MASCMP(6), 1);
    // The flag goes from 1 to 0 because the prompt was answered, although the answer was to abort.
    EXPECT_EQ(wrnflg, 0);
    EXPECT_EQ(numfail, 0);
    EXPECT_EQ(s.screen().rfind("\n ++> Member  6 is not perfectly horizontal; the surface\n"
                               "     proximity correction applies rigorously only to horizontal\n"
                               "     members.  Proceed with caution or enter \"A\" at the \n"
                               "     \"Press Return\" prompt to abort surface correction\n",
                               0),
              0u)
        << s.screen();
    EXPECT_GT(tpcm.CYLCM(1, 6), 0.9f);  // deep-water values stay
  }
}

// A member whose correction cannot be computed keeps its deep-water
// coefficients and its option; the check reports a fatal warning instead of
// ending the program (which would lose the session's unsaved edits).
TEST_F(MemberTest, NumericFailureIsAFatalWarningNotAStop) {
  ConsoleSession s({"", "spare"});
  tpcm.NCYL = 3;
  // Everything else matches the pontoon that succeeds in the surface correction test, so the zero
  // area is what makes the root search fail.
  set_member(3, Member{{0, 0, 8}, {20, 0, 8}, {2, 2, 20}, 0, 0, 1, 2, 0.0f});  // no section area
  std::int32_t warnem = 9, fwarn = 9;
  logical wrnflg = 0, prcflg = 0;
  EXPECT_NO_THROW(CHKPAK(3, warnem, fwarn, wrnflg, prcflg));
  EXPECT_EQ(fwarn, 1);
  EXPECT_EQ(warnem, 1);
  EXPECT_EQ(wrnflg, 1);
  EXPECT_EQ(prcflg, 0);
  // The option is still 2, so the correction is tried again at the next check once the area has
  // been supplied.
  EXPECT_EQ(tpcm.MASCMP(3), 2);
  EXPECT_NEAR(tpcm.CYLCM(1, 3), kTransverse10, kQuadrature);
  EXPECT_EQ(s.screen(),
            "\n ++> SRFCOR:RTMI1 - Root not found within initial bounds; contact Kelvane.\n"
            "\n     Press <RETURN> to Continue\n\n"
            "\n ++> Fatal Warning: Surface correction of the added mass failed for member  3.\n");
  EXPECT_EQ(s.keys_left(), 1u);
}

TEST_F(MemberTest, MemberTooEccentricToIntegrateIsAFatalWarning) {
  ConsoleSession s;
  // The section is 0.0001 by 10000 while the length agrees with the end points, so the
  // eccentricity alone causes the fatal warning.
  set_member(8, Member{{0, 0, 2}, {1, 0, 2}, {1e-4f, 1e4f, 1}, 0, 0, 1, 1});
  for (int k = 1; k <= 3; ++k) tpcm.CYLCM(k, 8) = 7.0f;
  std::int32_t warnem = 0, fwarn = 0;
  logical wrnflg = 0, prcflg = 0;
  CHKPAK(8, warnem, fwarn, wrnflg, prcflg);
  EXPECT_EQ(fwarn, 1);
  EXPECT_EQ(warnem, 1);
  EXPECT_EQ(tpcm.CYLCM(1, 8), 7.0f) << "nothing half computed is stored";
  EXPECT_NE(s.screen().find(" ++> Fatal Warning: Member  8 is too eccentric for its added mass to be computed.\n"),
            std::string::npos)
      << s.screen();
}

// The axial drag is 1 if at least one end is free, that is of type 0, and 0 once both ends are
// closed, whichever of the types 1 and 2 they have. The other coefficients do not depend on the
// ends.
TEST_F(MemberTest, DefaultDragCoefficients) {
  struct Case {
    std::int32_t bot, top;
    float cd3;
  };
  for (const Case& c : {Case{0, 0, 1.0f}, Case{1, 0, 1.0f}, Case{0, 2, 1.0f}, Case{1, 2, 0.0f}}) {
    tpcm.BOTTYP(11) = c.bot;
    tpcm.TOPTYP(11) = c.top;
    // Set to 5 beforehand so that the final 0 shows that DGCALC writes the third moment
    // coefficient.
    tpcm.CYLCDI(3, 11) = 5.0f;
    DGCALC(11);
    EXPECT_EQ(tpcm.CYLCD(1, 11), 1.0f);
    EXPECT_EQ(tpcm.CYLCD(2, 11), 1.0f);
    EXPECT_EQ(tpcm.CYLCD(3, 11), c.cd3) << c.bot << c.top;
    EXPECT_EQ(tpcm.CYLCDI(1, 11), 1.0f);
    EXPECT_EQ(tpcm.CYLCDI(2, 11), 1.0f);
    EXPECT_EQ(tpcm.CYLCDI(3, 11), 0.0f);
  }
}

// ---- The member check ----

struct CheckCase {
  const char* name;
  Member m;
  std::int32_t warnem, fwarn, wrnflg, prcflg, memdir;
  const char* messages;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class ChkpakMembers : public MemberTest, public ::testing::WithParamInterface<CheckCase> {};

// The first three flags start at 9 because CHKPAK must write them for each member. prcflg starts
// at 0 because it is only ever raised, here by a member that passes through the waterline. The
// stated length may differ by one per cent: end points 99 or 101 apart pass for a length of 100,
// and 98.9 does not.
TEST_P(ChkpakMembers, FlagsAndMessages) {
  const CheckCase& c = GetParam();
  ConsoleSession s;
  // The member sits in the last slot that the count includes, so an upper bound that is one too
  // small would skip it and fail the cases.
  tpcm.NCYL = 12;
  set_member(12, c.m);
  std::int32_t warnem = 9, fwarn = 9;
  logical wrnflg = 9, prcflg = 0;
  CHKPAK(12, warnem, fwarn, wrnflg, prcflg);
  EXPECT_EQ(warnem, c.warnem);
  EXPECT_EQ(fwarn, c.fwarn);
  EXPECT_EQ(wrnflg, c.wrnflg);
  EXPECT_EQ(prcflg, c.prcflg);
  EXPECT_EQ(tpcm.MEMDIR(12), c.memdir);
  EXPECT_EQ(s.screen(), c.messages);
}

// Draft 10; members without a computed added-mass option.
INSTANTIATE_TEST_SUITE_P(
    Geometry, ChkpakMembers,
    ::testing::Values(
        CheckCase{"pontoon", {{0, -20, 2}, {50, -20, 2}, {4, 6, 50}}, 0, 0, 0, 0, 1, ""},
        CheckCase{"column", {{0, 0, 0}, {0, 0, 20}, {8, 8, 20}, 0, 1}, 0, 0, 0, 1, 3, ""},
        CheckCase{"column_wall_base", {{0, 0, 0}, {0, 0, 20}, {8, 8, 20}, 1, 0}, 0, 0, 0, 1, 3, ""},
        CheckCase{"column_free_ends",
                  {{10, 0, 0}, {10, 0, 20}, {8, 8, 20}, 0, 2},
                  1,
                  0,
                  1,
                  1,
                  3,
                  "\n ++> Warning: Member number 12 top/bottom types should be checked!\n"},
        CheckCase{"dry",
                  {{0, 0, 12}, {0, 10, 12}, {1, 1, 10}},
                  1,
                  0,
                  1,
                  0,
                  2,
                  "\n ++> Warning: Member number 12 is completely dry!\n"},
        // Resting on the waterline counts as wholly above it.
        CheckCase{"touching",
                  {{0, 0, 10}, {0, 0, 15}, {1, 1, 5}},
                  1,
                  0,
                  1,
                  0,
                  3,
                  "\n ++> Warning: Member number 12 is completely dry!\n"},
        CheckCase{"inverted",
                  {{0, 0, 5}, {0, 0, 0}, {1, 1, 5}},
                  1,
                  1,
                  1,
                  1,
                  3,
                  "\n ++> Fatal Warning: Top of member 12 is below the base!\n"},
        CheckCase{"inverted_through_waterline",
                  {{0, 0, 15}, {0, 3, 5}, {1, 1, 10.4403f}},
                  1,
                  1,
                  1,
                  1,
                  4,
                  "\n ++> Fatal Warning: Top of member 12 is below the base!\n"},
        CheckCase{"too_long",
                  {{0, 0, 2}, {50, 0, 2}, {4, 4, 45}},
                  1,
                  0,
                  1,
                  0,
                  1,
                  "\n ++> Warning: Mz-dimension inconsistent with top/base locations for member 12\n"},
        CheckCase{"length_band_low_end", {{0, 0, 2}, {99, 0, 2}, {4, 4, 100}}, 0, 0, 0, 0, 1, ""},
        CheckCase{"length_band_high_end", {{0, 0, 2}, {101, 0, 2}, {4, 4, 100}}, 0, 0, 0, 0, 1, ""},
        CheckCase{"length_just_outside",
                  {{0, 0, 2}, {98.9f, 0, 2}, {4, 4, 100}},
                  1,
                  0,
                  1,
                  0,
                  1,
                  "\n ++> Warning: Mz-dimension inconsistent with top/base locations for member 12\n"},
        CheckCase{"no_stated_length",
                  {{0, 0, 2}, {5, 0, 2}, {4, 4, 0}},
                  1,
                  0,
                  1,
                  0,
                  1,
                  "\n ++> Warning: Mz-dimension inconsistent with top/base locations for member 12\n"},
        // No length at all: the waterline cannot place it.
        CheckCase{"point",
                  {{1, 1, 2}, {1, 1, 2}, {0, 0, 0}},
                  1,
                  1,
                  1,
                  1,
                  4,
                  "\n ++> Warning: Mz-dimension inconsistent with top/base locations for member 12\n"
                  "\n ++> Fatal Warning: SOMETHING is seriously amiss with Member 12\n"}),
    CaseName());

TEST_F(MemberTest, MembersBeyondTheCountAreIgnored) {
  ConsoleSession s;
  tpcm.NCYL = 3;
  set_member(4, Member{{0, 0, 5}, {0, 0, 0}, {1, 1, 5}});  // would be fatal
  // 4 is just past the count, 51 is past the record and 0 lies before its first slot. In each case
  // the member flags come back as 0.
  for (std::int32_t icyl : {4, 51, 0}) {
    std::int32_t warnem = 9, fwarn = 9;
    logical wrnflg = 9, prcflg = 1;
    CHKPAK(icyl, warnem, fwarn, wrnflg, prcflg);
    EXPECT_EQ(warnem, 0);
    EXPECT_EQ(fwarn, 0);
    EXPECT_EQ(wrnflg, 0);
    EXPECT_EQ(prcflg, 1) << "never cleared";
  }
  // The direction was never worked out, so the skipped member was not examined at all.
  EXPECT_EQ(tpcm.MEMDIR(4), 0);
  // A count from a file beyond the 50 members the record holds.
  tpcm.NCYL = 400;
  // With a stored count of 400, slot 51 would pass a test against NCYL alone. The capacity of the
  // record has to bound the index too, or the check would read beyond the arrays.
  std::int32_t warnem = 9, fwarn = 9;
  logical wrnflg = 9, prcflg = 0;
  CHKPAK(51, warnem, fwarn, wrnflg, prcflg);
  EXPECT_EQ(warnem + fwarn + wrnflg + prcflg, 0);
  EXPECT_EQ(s.screen(), "");
}

// The caller owns prcflg across a sweep: CHKPAK raises it for member 2, and members 3 to 50, which
// lie beyond the count, must not disturb it. A new sweep has to start by clearing it, as the
// second half does after the column has been shortened.
TEST_F(MemberTest, SweepGathersTheWaterlineCrossing) {
  ConsoleSession s;
  tpcm.NCYL = 2;
  set_member(1, Member{{0, 0, 2}, {50, 0, 2}, {4, 6, 50}});
  set_member(2, Member{{0, 0, 0}, {0, 0, 20}, {8, 8, 20}, 0, 1});
  logical prcflg = 0;
  for (std::int32_t i = 1; i <= 50; ++i) {
    std::int32_t warnem = 0, fwarn = 0;
    logical wrnflg = 0;
    CHKPAK(i, warnem, fwarn, wrnflg, prcflg);
  }
  EXPECT_EQ(prcflg, 1);
  tpcm.RCYLT(3, 2) = 9.0f;  // the column now stays under water
  // The stated length follows the new top, so the shortened column still agrees with its end
  // points.
  tpcm.DIAMS(3, 2) = 9.0f;
  prcflg = 0;
  for (std::int32_t i = 1; i <= 50; ++i) {
    std::int32_t warnem = 0, fwarn = 0;
    logical wrnflg = 0;
    CHKPAK(i, warnem, fwarn, wrnflg, prcflg);
  }
  EXPECT_EQ(prcflg, 0);
}

// Being dry is a plain warning that does not stop the coefficients. The sphere at z = 12 still
// gets 0.5, so they are ready if the draft changes later.
TEST_F(MemberTest, CheckComputesCoefficientsOfDryMembersToo) {
  ConsoleSession s;
  tpcm.NCYL = 1;
  set_member(1, Member{{0, 0, 12}, {2, 0, 12}, {2, 2, 2}, 0, 0, 1, 1});
  std::int32_t warnem = 0, fwarn = 0;
  logical wrnflg = 0, prcflg = 0;
  CHKPAK(1, warnem, fwarn, wrnflg, prcflg);
  EXPECT_EQ(warnem, 1);
  EXPECT_EQ(fwarn, 0);
  EXPECT_NEAR(tpcm.CYLCM(1, 1), 0.5f, 2e-4f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
