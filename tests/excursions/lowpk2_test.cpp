/*
 * Checks the text printed for one low-frequency mode: its damping block, the variations about the
 * mean offset and the normal-mode block, plus the small helpers that choose peak factors and unit
 * texts. Most tests build a Fixture, change a few of its inputs or the global tpcm, and call
 * run(), which captures what LOWPK2 prints and returns it as lines to compare whole or by prefix.
 * The Fixture constructor writes into tpcm, so a test must set its own switches after building the
 * fixture, or they are overwritten. LOWMODE is called directly, with the same fixture supplying
 * its mode record. Expected figures follow by hand from the record slots, which the comments below
 * trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "excursions/lowmode.hpp"
#include "excursions/lowpk2.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/text_checks.hpp"
#include "util/creator_codes.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::CapturedUnit;
using testing::has;
using testing::has_prefix;

// A unit text at its full stored width.
std::string pad(std::string text, std::size_t width) {
  // A longer text would be cut here, so the width must be at least the text's length. The trailing
  // blanks matter because the report prints these texts at full width and whole lines are
  // compared.
  text.resize(width, ' ');
  return text;
}
// Offsets and variations carry a 16-character unit text, while the damping and stiffness units
// take 24. The angular lines derived from a sway end in a plain " degrees" without padding, so
// those expectations do not use this constant.
const std::string kDeg = pad(" degrees", 16);
const std::string kFeet = pad(" feet", 16);

// The single-point yaw case: two-sigma, wind only, yaw offset 0.1 rad.
struct Fixture {
  FArray<float, kModeSlots> stuff{};
  // All zero by default; the surge test fills it, because the single-point cases print their
  // variations without an energy correction.
  FArray<float, 90> erg{};
  float eqb = 0.0f;
  float dx = 0.1f;
  float spring = 2500.0f;
  float fenv = 0.0f;
  float eqloff = 0.1f;
  // 1 stands for damping given by the user: the report then leaves out the individual sources and
  // goes on to the net value.
  std::int32_t ldamp = 0;
  // 1 is surge, 2 sway and 3 yaw. The number decides between feet and degrees, and which of the
  // directional spectral densities is printed.
  std::int32_t mode = 3;
  // Lever arm in feet that turns a legacy single-point sway into an angle: 57.295776 x sway /
  // netarm.
  float netarm = 1.0f;
  logical legacy = 1;
  // Set to 1, it drops the period, damping and stiffness lines, so that the output begins with the
  // mean offset.
  logical skip = 0;

  Fixture() {
    tpcm.IUNIT = kReportFileUnit;
    tpcm.EDUNIT = 6;
    tpcm.NUNTS = kUnitsEnglish;
    tpcm.CREATR = kCreatorHarlox;
    tpcm.ONETWO = 0;
    tpcm.LWIND = 1;
    tpcm.WNDTYP = 1;
    tpcm.DURATN = 3.0f;
    // The three wind densities differ on purpose, as do the three current ones, so a printed value
    // shows which was picked: yaw prints 1.5 and sway 1.2.
    tpcm.WNDDEN = 1.1f;
    tpcm.WNDDNY = 1.2f;
    tpcm.WNDDNZ = 1.5f;
    tpcm.CURDEN = 0.21f;
    tpcm.CURDNY = 0.22f;
    tpcm.CURDNZ = 0.25f;
    tpcm.v1.LSPM = 1;
    tpcm.v1.NTAB = 90;
    stuff(1) = 120.0f;  // period
    // Damping slots print at fifty times their value, as a percentage: 0.02 here gives 1.00
    // percent and the net 0.1 gives 5.00.
    stuff(3) = 0.02f;   // still water
    stuff(4) = 0.04f;   // wind
    stuff(10) = 0.06f;  // total linear
    stuff(11) = 0.05f;  // square law, lines and hull
    stuff(12) = 0.03f;  // its line part
    // The hull's share has no slot of its own here; it is the square-law total less this part:
    // 0.05 - 0.03 = 0.02, printed as 1.00 percent.
    stuff(13) = 0.1f;   // net
    stuff(14) = 0.05f;  // total sigma
    stuff(15) = 0.03f;  // wind sigma
    stuff(21) = 3.6f;   // larger-side MPE factor
    stuff(24) = 0.4f;   // damping conversion
    stuff(34) = 3.2f;   // smaller-side MPE factor
    stuff(38) = 1.0f;   // side of the larger factors
  }

  // Runs the report with the inputs and tpcm as they stand at the call, so a test may change
  // either and run again. One call prints both passes, first the increasing and then the reducing
  // variations. The lines are fetched while the capture is still alive.
  std::vector<std::string> run() {
    CapturedUnit report(kReportFileUnit);
    const std::int32_t lowmot = 1;
    LOWPK2(stuff, erg.data(), eqb, &dx, spring, fenv, eqloff, ldamp, mode, lowmot, netarm, legacy, skip);
    auto lines = report.lines();
    return lines;
  }
};

TEST(PerModeReport, SinglePointYawBlock) {
  Fixture f;
  const std::vector<std::string> expected = {
      "       Undamped period ............................     120.00 sec",
      "       Still water damping ........................       1.00 percent",
      "       Damping due to wind ........................       2.00 percent",
      "",
      "       Total damping from linear sources ..........       3.00 percent",
      "",
      "       Linearized square-law line damping .........       1.50 percent",
      "       Linearized square-law hull damping .........       1.00 percent",
      "",
      "       Net equivalent linear damping ..............       5.00 percent",
      "",
      "       Damping conversion:  1% =  0.100E+00" + pad(" ft*kip/(rad/sec)", 24),
      "       Average Modal Stiffness:   0.250E+04" + pad(" kip*ft/rad", 24),
      "",
      "       Wind spectral density:     0.150E+01 (ft/s)^2/(rad/s)",
      "",
      "       Offset associated with mean environment ....       5.73" + kDeg,
      "",
      " ++> Variations that <<INCREASE>> mean environmental offset:",
      "",
      "       Two sigma variation; wind ..................       3.44" + kDeg,
      "       Total Two sigma variation ..................       5.73" + kDeg,
      "",
      "       Most probable extreme (MPE) in  3.0 hr. storm     10.31" + kDeg,
      "",
      " ++> Variations that <<REDUCE>> mean environmental offset:",
      "",
      "       Two sigma variation; wind ..................      -3.44" + kDeg,
      "       Total Two sigma variation ..................      -5.73" + kDeg,
      "",
      "       Most probable extreme (MPE) in  3.0 hr. storm     -9.17" + kDeg,
  };
  // Comparing the whole vector also fixes the order, the blank lines and the absence of further
  // lines, which the prefix checks elsewhere cannot do.
  EXPECT_EQ(f.run(), expected);
}

// With legacy set, a single-point sway is reported twice, in feet at midship and as an angle over
// the arm. With legacy clear, the angular lines go and the wording changes.
TEST(PerModeReport, LegacySinglePointSwayGivesMidshipAndAngles) {
  Fixture f;
  f.mode = 2;
  f.eqloff = 2.0f;
  f.netarm = 200.0f;
  f.stuff(14) = 5.0f;  // lateral sigma at midship, ft
  f.stuff(15) = 3.0f;
  // Brings in the ensemble lines. Slots 25 and 27 hold the larger side's factors, giving 5 x 3 =
  // 15 ft and 5 x 4 = 20 ft in pass 1; slots 35 and 37 hold the smaller side's.
  tpcm.XTRMFL = 1;
  f.stuff(25) = 3.0f;
  f.stuff(35) = 2.5f;
  f.stuff(27) = 4.0f;
  f.stuff(37) = 3.5f;
  const auto lines = f.run();
  // Angular units on the legacy single-point sway, no correction (single point).
  EXPECT_TRUE(has(lines, "       Damping conversion:  1% =  0.100E+00" + pad(" ft*kip/(rad/sec)", 24)));
  EXPECT_TRUE(has(lines, "       Offset associated with mean environment ....       2.00" + kFeet));
  EXPECT_TRUE(has(lines, "       Total Two sigma variation at midship .......      10.00" + kFeet));
  // 57.295776 x 10 / 200
  EXPECT_TRUE(has(lines, "       Total Two sigma angular variation ..........       2.86 degrees"));
  // MPE pass 1: 5 x 3.6 = 18 ft, 5.16 degrees; ensemble 15 ft and 20 ft.
  EXPECT_TRUE(has(lines, "       Most probable extreme (MPE) in  3.0 hr. storm     18.00" + kFeet));
  // The same 18 ft over the 200 ft arm: 57.295776 x 18 / 200 = 5.16 degrees.
  EXPECT_TRUE(has(lines, "       Most probable extreme (MPE) in  3.0 hr. storm      5.16 degrees"));
  EXPECT_TRUE(has(lines, "       Multi-storm ensemble mean variation ........      15.00" + kFeet));
  EXPECT_TRUE(has(lines, "       Mean + ensemble-wide standard deviation ....      20.00" + kFeet));
  EXPECT_TRUE(has(lines, "       Multi-storm ensemble mean variation ........       4.30 degrees"));
  EXPECT_TRUE(has(lines, "       Mean + ensemble-wide standard deviation ....       5.73 degrees"));
  // Pass 2 takes the smaller factors: 5 x 3.2 = 16.
  EXPECT_TRUE(has(lines, "       Most probable extreme (MPE) in  3.0 hr. storm    -16.00" + kFeet));

  // Without LEGACY: lateral units, one total line, the orthogonal headings.
  Fixture g;
  g.mode = 2;
  g.legacy = 0;
  g.stuff(14) = 5.0f;
  const auto plain = g.run();
  EXPECT_TRUE(has(plain, "       Damping conversion:  1% =  0.100E+00" + pad(" k.lb/(ft/sec)", 24)));
  EXPECT_TRUE(has(plain, "       Total Two sigma variation ..................      10.00" + kFeet));
  EXPECT_FALSE(has_prefix(plain, "       Total Two sigma angular"));
  // The heading is expected twice because each of the two passes prints it.
  EXPECT_EQ(std::count(plain.begin(), plain.end(),
                       " ++> Variations orthogonal to mean environmental offset (right-hand rule):"),
            2);
}

// The angle divides by the arm, so an arm of zero needs its own result: the line is still printed,
// with an angle of zero. The fixture's default legacy setting is what brings the angular line in.
TEST(PerModeReport, ZeroArmGivesZeroAngle) {
  Fixture f;
  f.mode = 2;
  f.netarm = 0.0f;
  f.stuff(14) = 5.0f;
  const auto lines = f.run();
  EXPECT_TRUE(has(lines, "       Total Two sigma angular variation ..........        .00 degrees"));
}

// Which lines a switch brings or removes.
struct LineCase {
  // The setter is a plain function pointer, so the lambdas in the table cannot capture anything;
  // they reach the inputs through the fixture argument and the switches through the global tpcm.
  // Both lists hold line beginnings, which lets a case ignore the value or include it.
  const char* name;
  void (*set)(Fixture&);
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

// Each case starts from the yaw fixture and changes a few switches. An absent line is worth
// checking where the switches would otherwise bring it in, so some cases turn on several sources
// at once.
TEST(PerModeReport, SwitchesBringAndRemoveLines) {
  const std::string undamped = "       Undamped period ...";
  const std::string still = "       Still water damping";
  const std::string line_law = "       Linearized square-law line damping";
  const std::string wave_drag = "       Damping due to wave drag";
  const std::string motions = "       Damping due to wave-frequency line motions";
  // Damping lines and variation lines follow different conditions. A steady wind keeps its damping
  // line but loses its variation, a current with no further setting does the same, and so does a
  // second swell without the first.
  const std::vector<LineCase> cases = {
      {"skip normal-mode lines", [](Fixture& f) { f.skip = 1; }, {}, {undamped, still, "       Damping conversion"}},
      {"user damping", [](Fixture& f) { f.ldamp = 1; },
       {undamped, "       Net equivalent", "       Damping conversion"}, {still, "       Total damping", line_law}},
      {"creator 11",
       [](Fixture&) {
         // Random waves are on so that the wave lines appear. This creator keeps reflection and
         // drag but drops the line-motion and square-law line damping, which the "waves" case
         // prints.
         tpcm.CREATR = kCreatorViza;
         tpcm.LRANDM = 1;
       },
       {"       Damping due to wave reflection", wave_drag}, {motions, line_law}},
      {"waves", [](Fixture&) { tpcm.LRANDM = 1; },
       {motions, wave_drag, "       Two sigma variation; wave drag ....", line_law}, {}},
      {"drag excluded",
       [](Fixture&) {
         // Waves and both swells are on, so that the missing drag lines are due to LEGDRG and not
         // to a source that is switched off. The reflection lines must stay.
         tpcm.LRANDM = 1;
         tpcm.LSWELL = 1;
         tpcm.LSWEL2 = 1;
         tpcm.LEGDRG = 1;
       },
       {"       Damping due to wave reflection", "       Damping due to swell #2 reflection",
        "       Two sigma variation; swell #2 reflection ... "},
       {wave_drag, "       Damping due to swell drag", "       Damping due to swell #2 drag",
        "       Two sigma variation; wave drag", "       Two sigma variation; swell drag",
        "       Two sigma variation; swell #2 drag"}},
      {"second swell without the first", [](Fixture&) { tpcm.LSWEL2 = 1; },
       {"       Damping due to swell #2 reflection", "       Damping due to swell #2 drag"},
       {"       Two sigma variation; swell #2", motions}},
      {"steady wind", [](Fixture&) { tpcm.WNDTYP = 3; },
       {"       Damping due to wind"}, {"       Two sigma variation; wind"}},
      {"steady current has no variation", [](Fixture&) { tpcm.LCURNT = 1; },
       {"       Damping due to current", "       Current spectral density:  0.250E+00"},
       {"       Two sigma variation; current"}},
      {"one sigma", [](Fixture&) { tpcm.ONETWO = 1; },
       {"       One sigma variation; wind ..................       1.72" + kDeg,
        "       Total One sigma variation ..................       2.86" + kDeg,
        "       Most probable extreme (MPE) in  3.0 hr. storm     10.31" + kDeg},
       {}},
      {"ensemble lines", [](Fixture&) { tpcm.XTRMFL = 1; },
       {"       Multi-storm ensemble mean variation ........", "       Mean + ensemble-wide standard deviation ...."},
       {}},
      {"dynamic positioning of yaw", [](Fixture&) {
         // This damping is already a percentage and prints as 7.50, unlike the record slots with
         // their factor of fifty.
         tpcm.v1.DPAFLG = 1;
         tpcm.v1.DPRFLG = 1;
         tpcm.v1.DPADMP = 7.5f;
       },
       {"       Damping due to dynamic positioning thrusters       7.50 percent"}, {}},
      {"translational positioning only: none for yaw", [](Fixture&) {
         tpcm.v1.DPRFLG = 1;
         tpcm.v1.DPXDMP = 7.5f;
       },
       {}, {"       Damping due to dynamic positioning"}},
      {"user forces", [](Fixture& f) {
         // Slot 28 gives force #1 a damping of 50 x 0.1 = 5.00 percent. Slot 33 is a sigma in
         // radians for force #3: 2 x 0.01 rad = 1.15 degrees.
         tpcm.v1.AUXFRC = 1;
         tpcm.v1.AXFC3 = 1;
         f.stuff(28) = 0.1f;
         f.stuff(33) = 0.01f;
       },
       {"       Damping due to User Specified Force #1 .....       5.00 percent",
        "       Two sigma variation; User Force #3 .........       1.15" + kDeg},
       {"       Damping due to User Specified Force #2"}},
      {"metric", [](Fixture&) { tpcm.NUNTS = kUnitsMetric; },
       {"       Wind spectral density:     0.150E+01 (m/s)^2/(rad/s) ",
        "       Damping conversion:  1% =  0.100E+00" + pad(" m.ton*m./(rad/sec)", 24)},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture sets just part of tpcm. Without this reset, switches such as LRANDM or LEGDRG
    // would carry over from one case to the next and bring or remove lines there.
    tpcm = TPCM{};
    Fixture f;
    // Must follow the construction of the fixture, which would otherwise overwrite words the cases
    // change, such as CREATR, WNDTYP, ONETWO and NUNTS.
    c.set(f);
    const auto lines = f.run();
    for (const auto& p : c.present) EXPECT_TRUE(has_prefix(lines, p)) << p;
    for (const auto& a : c.absent) EXPECT_FALSE(has_prefix(lines, a)) << a;
  }
}

TEST(PerModeReport, SkippedBlockStartsWithTheOffset) {
  Fixture f;
  f.skip = 1;
  const auto lines = f.run();
  // An assertion that stops the test, since the indexing below would run past the end of a shorter
  // report.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "       Offset associated with mean environment ....       5.73" + kDeg);
}

TEST(PerModeReport, UserDampingGoesStraightToTheNetLine) {
  Fixture f;
  f.ldamp = 1;
  const auto lines = f.run();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "       Net equivalent linear damping ..............       5.00 percent");
  EXPECT_EQ(lines[3], "");
}

// Surge on a spread mooring whose energy grows a quarter as fast as the
// linear spring's: the corrected excursion is twice the linear one.
TEST(PerModeReport, SurgeVariationsFollowTheStoredEnergy) {
  Fixture f;
  // The energy correction is checked on a spread mooring, since the single-point fixture prints
  // its variations linear.
  tpcm.v1.LSPM = 0;
  tpcm.ONETWO = 1;
  tpcm.LWIND = 0;
  f.mode = 1;
  f.spring = 100.0f;
  f.eqloff = 0.0f;
  f.dx = 0.1f;
  // The equilibrium at point 46, the table running both ways from it.
  for (int i = 1; i <= 90; ++i) {
    // Points 1 to 90 span -4.5 to 4.4 ft, wide enough for the corrected 4 ft on both sides, at
    // points 86 and 6. Equal energy gives the expected figures: the linear 2 ft stores 0.5 x 100 x
    // 2 x 2 = 200, and 0.5 x 25 x x x x reaches 200 at x = 4. One sigma of 1 ft stores 50, reached
    // at 2 ft.
    const float x = 0.1f * static_cast<float>(i - 46);
    f.erg(i) = 0.5f * 25.0f * x * x;
  }
  f.stuff(14) = 1.0f;
  f.stuff(21) = 2.0f;  // 2 ft linear MPE -> 4 ft
  f.stuff(34) = 2.0f;
  const auto lines = f.run();
  EXPECT_TRUE(has(lines, "       Total One sigma variation ..................       2.00" + kFeet));
  EXPECT_TRUE(has(lines, "       Most probable extreme (MPE) in  3.0 hr. storm      4.00" + kFeet));
  EXPECT_TRUE(has(lines, "       Total One sigma variation ..................      -2.00" + kFeet));
  EXPECT_TRUE(has(lines, "       Most probable extreme (MPE) in  3.0 hr. storm     -4.00" + kFeet));

  // Creator 14 leaves every variation linear.
  tpcm.CREATR = kCreatorTlp;
  // The table and spring are unchanged from the first run, so the return to 1.00 and 2.00 ft comes
  // from the creator alone.
  const auto linear = f.run();
  EXPECT_TRUE(has(linear, "       Total One sigma variation ..................       1.00" + kFeet));
  EXPECT_TRUE(has(linear, "       Most probable extreme (MPE) in  3.0 hr. storm      2.00" + kFeet));
}

// Pass 1 increases the mean offset, pass 2 reduces it; the side marker says
// where the larger factors belong, whatever the sign of the offset.
TEST(PeakFactorSide, ChoosesTheLargerFactorOnItsSide) {
  // A marker of zero gives the same choice as a negative one, so the larger factor goes to pass 1
  // just when the marker is positive.
  struct Case {
    std::int32_t pass;
    float side;
    float expected;
  };
  const float big = 9.0f, small = 4.0f;
  const Case cases[] = {
      {1, 1.0f, big},   {2, 1.0f, small},   // the larger ones increase the offset
      {1, -1.0f, small}, {2, -1.0f, big},   // the larger ones reduce it
      {1, 0.0f, small},  {2, 0.0f, big},    // a marker never set (roll and pitch)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pass " << c.pass << " side " << c.side);
    // Exact comparison is right here, because one of the two factors is returned unchanged.
    EXPECT_EQ(PK_FAC_LOC(c.pass, c.side, big, small), c.expected);
  }
}

// Modes 3, 4 and 5 take angular units with or without a single point, mode 2 just on a single
// point, and modes 1 and 6 take lateral units. Units code 1 gives metric tons and 0 gives kips;
// the other codes tried, 2, 5 and -1, all give kilonewtons.
TEST(UnitTexts, DampingAndStiffnessByModeKindAndUnits) {
  struct Case {
    std::int32_t mode;
    logical spm;
    std::int32_t units;
    const char* damping;
    const char* stiffness;
  };
  const Case cases[] = {
      {1, 0, 1, " m.ton/(m/sec)", " m.ton/m"},
      {1, 0, 0, " k.lb/(ft/sec)", " k.lb/ft"},
      {6, 1, 2, " k.Nwtn/(m/sec)", " k.Nwtn/m"},
      {2, 0, 0, " k.lb/(ft/sec)", " k.lb/ft"},
      {2, 1, 1, " m.ton*m./(rad/sec)", " m.ton*m./rad"},
      {3, 0, 0, " ft*kip/(rad/sec)", " kip*ft/rad"},
      {4, 0, 5, " k.Nwtn*m./(rad/sec)", " k.Nwtn*m./rad"},
      {5, 1, -1, " k.Nwtn*m./(rad/sec)", " k.Nwtn*m./rad"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " spm " << c.spm << " units " << c.units);
    // Both texts start with a non-blank character, so a routine that left its argument untouched
    // would fail, and the comparison at full width shows that the rest is filled with blanks.
    FText<24> d("x");
    FText<24> s("x");
    PHYSDP(c.mode, c.spm, c.units, d);
    SPRNGUNT(c.mode, c.spm, c.units, s);
    EXPECT_EQ(std::string(d.view()), pad(c.damping, 24));
    EXPECT_EQ(std::string(s.view()), pad(c.stiffness, 24));
  }
}

// The normal-mode block of one mode.
TEST(NormalModeReport, FullBlock) {
  // Two calls print into one capture: the first with computed damping and zero shapes, the second
  // with user damping and real shapes. Total linear damping prints as 3.00 percent from slot 10,
  // although the sources listed above it add up to 5.10, so the test shows that the total is read
  // and not summed again.
  Fixture f;
  tpcm.LRANDM = 1;
  tpcm.LCURNT = 1;
  f.stuff(6) = 0.01f;
  f.stuff(8) = 0.03f;
  f.stuff(22) = 0.002f;
  // Slot 14 of each record is the sigma that scales one component of the mode shape: s1 the
  // radial, s2 the perpendicular and s3 the yaw.
  FArray<float, kModeSlots> s1{}, s2{}, s3{};
  s1(14) = 2.0f;
  s2(14) = 3.0f;
  s3(14) = 0.1f;
  FArray<std::complex<float>, 3, 3> shapes{};
  CapturedUnit report(kReportFileUnit);
  LOWMODE(f.stuff, s1, s2, s3, 0, 2, shapes);
  // The second index is the mode, here 2, and the first the component. Complex values with
  // imaginary parts show that the magnitude is used, so phase and sign drop out: -0.5i counts as
  // 0.5.
  shapes(1, 2) = {0.6f, 0.8f};
  shapes(2, 2) = {0.0f, -0.5f};
  shapes(3, 2) = {0.5f, 0.0f};
  LOWMODE(f.stuff, s1, s2, s3, 1, 2, shapes);
  const std::vector<std::string> block_head = {
      "       Undamped period ............................     120.00 sec",
      "       Still water damping ........................       1.00 percent",
      "       Damping due to wind ........................       2.00 percent",
      "       Damping due to current .....................        .00 percent",
      "       Damping due to wave reflection .............        .50 percent",
      "       Damping due to wave drag ...................       1.50 percent",
      "       Damping due to wave-frequency line motions .        .10 percent",
      "",
      "       Total damping from linear sources ..........       3.00 percent",
      "",
      "       Linearized square-law line damping .........       1.50 percent",
      "       Linearized square-law hull damping .........       1.00 percent",
  };
  // Printed by both calls. The densities are those of mode 2, 1.2 for wind and 0.22 for current.
  const std::vector<std::string> block_tail = {
      "",
      "       Net equivalent linear damping ..............       5.00 percent",
      "",
      "       Wind spectral density:     0.120E+01 (ft/s)^2/(rad/s)",
      "       Current spectral density:  0.220E+00 (ft/s)^2/(rad/s)",
      "",
      " ++> Mode #2 mooring centroid RMS motion contributions",
      "",
  };
  std::vector<std::string> expected = block_head;
  expected.insert(expected.end(), block_tail.begin(), block_tail.end());
  for (const char* l : {"       Radial (aligned with mean offset) ..........        .00",
                        "       Perpendicular (orthogonal to mean offset) ..        .00"})
    expected.push_back(l + kFeet);
  // Yaw is written with a bare unit, without the padding that the feet lines carry.
  expected.push_back("       Yaw ........................................        .00 degrees");
  expected.push_back("");
  // User damping: period, then the net damping.
  expected.push_back(block_head.front());
  // The tail begins with a blank line, which is what separates the period from the net damping.
  expected.insert(expected.end(), block_tail.begin(), block_tail.end());
  // 2 x |0.6 + 0.8i|, 3 x 0.5, 0.1 rad x 0.5 in degrees.
  expected.push_back("       Radial (aligned with mean offset) ..........       2.00" + kFeet);
  expected.push_back("       Perpendicular (orthogonal to mean offset) ..       1.50" + kFeet);
  expected.push_back("       Yaw ........................................       2.86 degrees");
  expected.push_back("");
  EXPECT_EQ(report.lines(), expected);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
