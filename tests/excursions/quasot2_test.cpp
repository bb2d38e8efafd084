// The legacy low-frequency report stage: its net arm and conversion, the
// legacy section IV, the buoy variations of section V and the stop before
// the legacy line-load stage.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "excursions/quasot.hpp"
#include "excursions/quasot2.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"
#include "support/text_checks.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using namespace quasot2_steps;
using testing::CapturedUnit;

constexpr int kEnergyZero = 46;

// A linear single-point mooring: quadratic surge energy, offsets one length
// unit apart, the buoy moving half as far as the vessel.
void linear_single_point(float k) {
  EQUILB& e = equilb;
  ERGCOM& g = ergcom;
  tpcm.v1.NTAB = 90;
  tpcm.v1.LSPM = 1;
  for (int i = 1; i <= 90; ++i) {
    const float x = static_cast<float>(i - kEnergyZero);
    e.OFFSET(i) = x;
    e.BUYOFF(i) = 0.5f * x;
    g.SRGERG(i) = 0.5f * k * x * x;
  }
  g.EQBSRG = 0.0f;
  g.SPRNGX = k;
  e.ISTAB = 1;  // the most stable root, as the solver's set-up leaves it
}

// Net arm of the single-point legacy stage: the law of cosines between the
// arm and the offset; 1.0 for a spread mooring.
TEST(Quasot2, NetArmAndConversion) {
  equilb.YAWARM = 100.0f;
  ergcom.REQLIB = 500.0f;
  equilb.VESANG = 1.0471976f;  // 60 degrees
  equilb.GOFANG = 0.0f;
  tpcm.v1.LSPM = 1;
  legacy_net_arm();
  EXPECT_NEAR(equilb.NETARM, 458.2576f, 1e-3f);
  tpcm.v1.LSPM = 0;
  legacy_net_arm();
  EXPECT_EQ(equilb.NETARM, 1.0f);
  // Roots of the absolute values, mode 2 times the arm, second swell included.
  equilb.NETARM = 3.0f;
  equilb.SGSTUF(14) = -4.0f;
  equilb.SWSTUF(14) = 9.0f;
  equilb.SGSTUF(44) = 16.0f;
  equilb.HVSTUF(45) = 25.0f;
  convert_to_deviations();
  EXPECT_EQ(equilb.SGSTUF(14), 2.0f);
  EXPECT_EQ(equilb.SWSTUF(14), 9.0f);
  EXPECT_EQ(equilb.SGSTUF(44), 4.0f);
  EXPECT_EQ(equilb.VSWDG6_2(), 5.0f);
  EXPECT_TRUE(low_frequency_variances_converted());
}

// The legacy section IV: fixed forces with "(x,y) force components:" at
// column 47, the heading as stored (no reduction), the mean forces in
// vessel axes.
TEST(Quasot2, LegacySectionFour) {
  TPCM& t = tpcm;
  EQUILB& e = equilb;
  t.IUNIT = kReportFileUnit;
  t.NUNTS = kUnitsEnglish;
  t.CREATR = kCreatorHarlox;
  t.LWIND = 1;
  t.v1.AUXFRC = 1;
  t.v1.CRDSYS = 0;
  t.v1.LVMR1 = 1;
  t.v1.XVFRC = 10.0f;
  t.v1.YVFRC = 0.0f;
  t.v1.VESMOM = 1500.0f;
  e.VESANG = -0.5235988f;
  e.XCGVAR = 3.0f, e.YCGVAR = 4.0f;
  e.SXWND = 12.5f, e.SYWND = -3.25f;
  e.FXENV = 12.5f, e.FYENV = -3.25f;
  CapturedUnit report(kReportFileUnit);
  legacy_section_iv();
  const std::vector<std::string> expected = {
      " ***********           IV.  STATIC EQUILIBRIUM SUMMARY           ***********",
      "",
      "",
      " >>> Most stable equilibrium <<<",
      "",
      " -- (Global Coordinate System) --",
      "",
      "   Vessel heading .............................     -30.00 degrees        ",
      "",
      "   Fairlead centroid Global X displacement ....       3.00 feet           ",
      "   Fairlead centroid Global Y displacement ....       4.00 feet           ",
      "   Fairlead centroid Global offset direction ..      53.13 degrees",
      "",
      " Fixed force/moment #1 on <moorings> in <<Global>> system",
      "",
      "   User-specified (x,y) force components:     (     10.0,       .0) k.lbs",
      "   User-specified vertical moment:                       0.150E+04  ft-kips",
      "",
      " Environmental forces: Most stable equilibrium",
      "",
      " -- (Earth-Vertical Vessel Coordinates; X-Axis = Vessel Centerline) --",
      "",
      "   Mean (x,y) forces due to wind:             (     12.5,     -3.2) kips       ",
      "   User-specified #1 (x,y) force components:  (      8.7,      5.0) kips           ",
      "",
      "   Net mean (x,y) environmental forces:       (     12.5,     -3.2) kips       ",
  };
  const std::vector<std::string> lines = report.lines();
  EXPECT_EQ(lines, expected);
  // The '(' of both force-component lines stands in column 47.
  EXPECT_EQ(lines[15].find("(     10.0"), 46u);
  EXPECT_EQ(lines[23].find("(      8.7"), 46u);
}

// Buoy variations: through the energy and offset tables for the surge-like
// mode (a linear mooring moves the buoy half the vessel's excursion), linear
// scalings for the low and high modes, and 0 over a zero divisor. They
// increase the mean offset: each mode's larger factors where its side
// marker puts them on that side, its smaller ones otherwise.
TEST(Quasot2, BuoyVariations) {
  linear_single_point(4.0f);
  EQUILB& e = equilb;
  ergcom.REQLIB = 10.0f;
  e.BEQRAT = 0.2f;  // buoy equilibrium offset 2
  e.YAWARM = -30.0f;
  e.SGSTUF(14) = 3.0f, e.SGSTUF(21) = 3.6f, e.SGSTUF(25) = 3.3f, e.SGSTUF(27) = 3.9f;
  e.SWSTUF(14) = 2.0f, e.SWSTUF(21) = 3.5f, e.SWSTUF(25) = 3.2f, e.SWSTUF(27) = 3.8f;
  e.YWSTUF(14) = 0.1f, e.YWSTUF(21) = 3.4f, e.YWSTUF(25) = 3.1f, e.YWSTUF(27) = 3.7f;
  // The smaller factors, and the markers.
  for (FArray<float, kModeSlots>* rec : {&e.SGSTUF, &e.SWSTUF, &e.YWSTUF}) {
    (*rec)(34) = 2.0f, (*rec)(35) = 2.5f, (*rec)(37) = 3.0f;
    (*rec)(38) = 1.0f;
  }
  const BuoyVariations s = buoy_variations_surge(2.0f);
  // Vessel excursion 6, 10.8, 9.9, 11.7: buoy 3, 5.4, 4.95, 5.85, less 2,
  // within half a table step.
  EXPECT_NEAR(s.N_SIGMA, 1.0f, 0.5f);
  EXPECT_NEAR(s.EXTREME, 3.4f, 0.5f);
  EXPECT_NEAR(s.MEAN, 2.95f, 0.5f);
  EXPECT_NEAR(s.MEAN_SD, 3.85f, 0.5f);
  EXPECT_LT(s.N_SIGMA, s.MEAN);
  EXPECT_LT(s.MEAN, s.EXTREME);
  const BuoyVariations low = buoy_variations_low(2.0f);
  const float rat = 2.0f / 40.0f;
  EXPECT_FLOAT_EQ(low.N_SIGMA, 2.0f * rat * 2.0f);
  EXPECT_FLOAT_EQ(low.EXTREME, 2.0f * rat * 3.5f);
  EXPECT_FLOAT_EQ(low.MEAN, 2.0f * rat * 3.2f);
  EXPECT_FLOAT_EQ(low.MEAN_SD, 2.0f * rat * 3.8f);
  const BuoyVariations high = buoy_variations_high(1.0f);
  const float var = 0.2f * 30.0f * 0.1f;
  EXPECT_FLOAT_EQ(high.N_SIGMA, var);
  EXPECT_FLOAT_EQ(high.EXTREME, var * 3.4f);
  // The larger factors on the side that reduces the offset.
  for (FArray<float, kModeSlots>* rec : {&e.SGSTUF, &e.SWSTUF, &e.YWSTUF}) (*rec)(38) = -1.0f;
  const BuoyVariations reduced = buoy_variations_surge(2.0f);
  EXPECT_EQ(reduced.N_SIGMA, s.N_SIGMA);
  EXPECT_NEAR(reduced.EXTREME, 1.0f, 0.5f);  // vessel 6, buoy 3, less 2
  EXPECT_NEAR(reduced.MEAN, 1.75f, 0.5f);
  EXPECT_NEAR(reduced.MEAN_SD, 2.5f, 0.5f);
  EXPECT_FLOAT_EQ(buoy_variations_low(2.0f).EXTREME, 2.0f * rat * 2.0f);
  EXPECT_FLOAT_EQ(buoy_variations_low(2.0f).MEAN, 2.0f * rat * 2.5f);
  EXPECT_FLOAT_EQ(buoy_variations_high(1.0f).MEAN_SD, var * 3.0f);
  // No offset and no arm: no variation.
  ergcom.REQLIB = 0.0f;
  e.YAWARM = 0.0f;
  EXPECT_EQ(buoy_variations_low(2.0f).N_SIGMA, 0.0f);
  EXPECT_EQ(buoy_variations_high(2.0f).EXTREME, 0.0f);
}

// With the report off nothing is printed, the variances are converted once
// and the legacy line-load stage runs through.
TEST(Quasot2, RunsTheLineLoadStageWithTheReportOff) {
  testing::ConsoleSession session;
  tpcm.EDUNIT = platform::kScreenUnit;
  tpcm.IUNIT = kReportFileUnit;
  tpcm.LOWMOT = 0;
  tpcm.v1.LSPM = 0;
  equilb.SGSTUF(14) = 16.0f;
  equilb.SWSTUF(14) = 9.0f;
  QUASOT2();
  EXPECT_EQ(equilb.SGSTUF(14), 4.0f);
  EXPECT_EQ(equilb.SWSTUF(14), 3.0f);
  EXPECT_NE(session.screen().find(" >>> Outputting low-frequency dynamics data..."), std::string::npos);
}

// Mode records of a linear single-point mooring for the section V pages.
void mode_records() {
  EQUILB& e = equilb;
  for (FArray<float, kModeSlots>* rec : {&e.SGSTUF, &e.SWSTUF, &e.YWSTUF}) {
    (*rec)(1) = 120.0f;   // period
    (*rec)(3) = 0.02f;    // still-water damping
    (*rec)(10) = 0.06f;   // total linear damping
    (*rec)(13) = 0.1f;    // net damping
    (*rec)(14) = 0.05f;   // total deviation
    (*rec)(15) = 0.05f;   // wind deviation
    (*rec)(21) = 3.6f;    // larger-side peak factor
    (*rec)(24) = 0.4f;    // damping conversion
    (*rec)(34) = 3.2f;    // smaller-side peak factor
    (*rec)(38) = 1.0f;    // side of the larger factors
  }
  ERGCOM& g = ergcom;
  for (int i = 1; i <= 90; ++i) {
    const float x = static_cast<float>(i - kEnergyZero);
    g.SWYERG(i) = 0.5f * 4.0f * (0.1f * x) * (0.1f * x);
    g.YAWERG(i) = 0.5f * 4.0f * (0.1f * x) * (0.1f * x);
  }
  g.DYSWY = g.DZYAW = 0.1f;
  g.SPRNGY = g.SPRNGZ = 4.0f;
  g.SWYOFF = g.YAWOFF = 0.1f;
  g.REQLIB = 10.0f;
  e.FTOT(1) = 1.0f;
  e.ISTAB = 1;
  e.NETARM = 1.0f;
}

// Section V of a single-point buoy mooring: the three mode labels (pages 2
// and 3 as 78-character fields), each page ending with the buoy variations.
TEST(Quasot2, SectionFivePagesOfABuoyMooring) {
  linear_single_point(4.0f);
  mode_records();
  tpcm.CREATR = kCreatorCalmBuoy;
  tpcm.v1.IARCO = 1;
  tpcm.IUNIT = kReportFileUnit;
  tpcm.EDUNIT = platform::kDiagnosticsUnit;
  tpcm.LOWMOT = 1;
  tpcm.XTRMFL = 0;
  equilb.BEQRAT = 0.2f;
  equilb.YAWARM = 30.0f;
  CapturedUnit report(kReportFileUnit);
  CapturedUnit diagnostics(platform::kDiagnosticsUnit, "Diagnostics.ktxt");
  std::int32_t back = 0;
  legacy_section_v("Two", 2.0f, back);
  const std::vector<std::string> lines = report.lines();
  auto count = [&](const std::string& text) { return testing::count_of(lines, text); };
  EXPECT_EQ(count(" \"Surge\" normal mode (lateral motions parallel to mean offset):"), 1u);
  std::string low = " Low Sway-Yaw normal mode:";
  low.resize(79, ' ');
  EXPECT_EQ(count(low), 1u);
  EXPECT_EQ(count(" >>> Buoy variations that <<INCREASE>> mean environmental offset:"), 3u);
  EXPECT_EQ(testing::count_prefix(lines, "       Total Two sigma buoy variation ............. "), 3u);
  EXPECT_EQ(count(" *******     V.  LOW-FREQUENCY SINGLE-AMPLITUDE DYNAMICS SUMMARY    *******"), 2u);
  EXPECT_EQ(back, 0);
}

// Going back at section IV's pause prints sections III and IV again with the
// same numbers, without rooting the deviations a second time.
TEST(Quasot2, PagingBackRootsNothingTwice) {
  testing::ConsoleSession session(
      {"", "-1", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""});
  linear_single_point(4.0f);
  mode_records();
  tpcm.v1.LSPM = 0;
  ergcom.DXSRG = 1.0f;
  ergcom.SRGOFF = 0.1f;
  tpcm.CREATR = kCreatorHarlox;
  tpcm.EDUNIT = platform::kScreenUnit;
  tpcm.IUNIT = platform::kScreenUnit;
  tpcm.LOWMOT = 1;
  for (FArray<float, kModeSlots>* rec : {&equilb.SGSTUF, &equilb.SWSTUF, &equilb.YWSTUF}) {
    (*rec)(14) = 0.0025f;
    (*rec)(15) = 0.0025f;
  }
  const int status = testing::stop_status([] { QUASOT2(); });
  EXPECT_FLOAT_EQ(equilb.SGSTUF(14), 0.05f);
  EXPECT_FLOAT_EQ(equilb.SWSTUF(14), 0.05f);
  const std::string& screen = session.screen();
  auto count = [&](const std::string& text) { return testing::count_of(screen, text); };
  EXPECT_EQ(count("III.  VESSEL AND ENVIRONMENT SUMMARY"), 2u);
  EXPECT_EQ(count("IV.  STATIC EQUILIBRIUM SUMMARY"), 2u);
  EXPECT_EQ(count("Approximate Surge normal mode:"), 0u);
  EXPECT_EQ(count("High normal mode (lateral motions parallel to mean offset):"), 1u);
  // Section VI follows, with its closing page.
  EXPECT_EQ(status, testing::kNoStop) << screen.substr(screen.size() > 3000 ? screen.size() - 3000 : 0);
  EXPECT_EQ(count("Resolved in VESSEL Coordinates"), 1u);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
