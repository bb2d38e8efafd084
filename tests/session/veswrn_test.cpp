// The vessel and environment check: a consistent towing case, and small
// changes of it, each with the messages it must give in order, the counts and
// the switches the check normalises.
#include "session/veswrn.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/datafile.hpp"
#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::CapturedUnit;
using testing::CaseName;
using testing::CheckCase;
using testing::ConsoleSession;
using testing::FirstFatalCase;
using testing::shown;

// Messages, line by line.
using Lines = testing::MessageLines;
using testing::fatal;
// These texts are compared with captured output as whole strings, so spelling, leading spaces and
// line breaks all count. A reworded message in the check needs the same change here. Each constant
// holds just the fixed heading; where a finding also names a value, the case adds those lines
// through fatal().
const Lines kSpeedWithRaos = {" ++> Warning: Nonzero forward speed with User-specified vessel RAOs."};
const Lines kGmZero = {" ++> Warning: A vessel GM is zero."};
const Lines kGyradii = {" ++> Fatal Warning: A vessel gyradii is nonpositive."};
const Lines kOneSemi = {" ++> Fatal Warning: Only *ONE* vessel can be type \"Semisubmersible\"."};
const Lines kNoCrossing = {" ++> Warning: No member crosses the waterline."};
const Lines kShadowing = {" ++> Warning: Nonpositive semisubmersible geometry & shadowing factors detected."};
const Lines kWindArea = {" ++> Warning: A wind area or coefficient is nonpositive."};
const Lines kCurrentArea = {" ++> Warning: A current area or coefficient is nonpositive."};
const Lines kDuration = {" ++> Warning: Nonpositive storm duration detected."};
// One heading serves both a bad height and a bad period. The lines a case adds through fatal()
// tell which of the two was found.
const Lines kIrregular = {" ++> Fatal Warning: Irregular wave specification problem. Check for:",
                          "                  - A nonpositive significant wave height.",
                          "                  - A nonpositive peak period."};
const Lines kDiscrepancy = {" ++> Warning: discrepancy between regular and irregular wave heights.",
                            "     To disable warning, use regular ht. = (irregular ht.)/sqrt(2)."};
const Lines kDepth = {" ++> Fatal Warning: The water depth is nonpositive."};
const Lines kGmNegative = {" ++> Warning: A vessel GM is negative."};
const Lines kDimensions = {" ++> Warning: A vessel beam, length, draft,", "     or displacement is nonpositive."};
const Lines kWaterplane = {" ++> Fatal Warning: A vessel water plane area is nonpositive."};
const Lines kDraft = {" ++> Fatal Warning: A vessel draft exceeds water depth."};
const Lines kSpeeds = {" ++> Warning: Unequal buoy/tug, tanker/barge speed values."};
const Lines kDirections = {" ++> Warning: Unequal buoy/tug, tanker/barge motion direction."};
const Lines kGolbal = {" ++> Warning: Harlox rigorously supports only forward speed towards Golbal 0."};
const Lines kDriftFactor = {" ++> Fatal Warning: A wave drift factor is nonpositive."};
const Lines kLegacy = {" ++> Warning: Mixed \"legacy\" flags detected for tanker, wave-current,",
                       "     wave dissipation and wave reflection peak load models;",
                       "     this is not generally recommended..."};
const Lines kSparSemi = {" ++> Fatal Warning: Mixing \"spar\" and \"Semi (2001) wave force\" models",
                         "                    is not permitted."};
const Lines kDamping = {" ++> Fatal Warning: Nonpositive user-specified damping coefficient."};
const Lines kPeriod = {" ++> Fatal Warning: Nonpositive user-specified natural period."};
const Lines kMismatch = {" ++> Warning: Possible vessel type/wave drift force type mismatch."};
const Lines kDiscontinuous = {" ++> Warning: Discontinuous user-specified wind/current coefficients about",
                              "              zero degrees can be very problematic. Be sure you have a",
                              "              second coefficient near zero (e.g., at 0.1 degree) to",
                              "              properly simulate your discontinuity using a LOWDAT file.",
                              "",
                              "              That said, discontinuous coefficients are best represented",
                              "              using a user-supplied *text* file (e.g., WINDCOFS.txt)."};
const Lines kAsymmetry = {" ++> Fatal Warning: Azimuthal ASSYMMETRY detected in vessel of",
                          "     \"Azimuthally Symmetric\" type."};
// The space after "waves" at the end of the first line is part of the expected text, so an editor
// that trims strings would break the comparison.
const Lines kSwellLocked = {" ++> Fatal Warning: Swell direction locked to irregular waves ",
                            "     but no irregular waves are specified."};
// Four different findings share this heading: an uneven step, falling periods, a nonpositive first
// period and a count of one. The cases tell them apart by the detail lines that follow it.
const Lines kPeriods = {" ++> Fatal Warning: Wave period array problem. Check for:",
                        "                  - Unequal RAO period intervals.",
                        "                  - A nonpositive wave period.",
                        "                  - A period array of only one value.",
                        "",
                        "     Either deselect random wave option, or go back to the",
                        "     RAO period table and correct the problem."};

// Fills one vessel with mutually consistent data. SCALE multiplies the displacement, lengths,
// heights, gyradii and waterplane area alike, which is not a true geometric scaling but keeps each
// value positive and the heights in order. At 0.4 the tug gets length 40, beam 12, draft 2, KG 4,
// KMT 8 and KML 80, and these numbers reappear in the expected messages.
void vessel(VesselBlock& v, float scale) {
  v.VESTYP = kHullShip;
  v.DISPL = 1000.0f * scale;
  v.DRAFT = 5.0f * scale;
  v.LWL = 100.0f * scale;
  v.BWL = 30.0f * scale;
  v.AWP = 2500.0f * scale;
  // KG stays below both metacentre heights, so the GMs are positive: 20 - 10 = 10 and 200 - 10 =
  // 190 at scale 1. Cases make a GM zero or negative by moving one of these three.
  v.VKG = 10.0f * scale;
  v.VKMT = 20.0f * scale;
  v.VKML = 200.0f * scale;
  v.PGYR = 25.0f * scale;
  v.RGYR = 10.0f * scale;
  v.YGYR = 25.0f * scale;
  // Areas and factors are 1 whatever the scale, because the cases that use them turn on their
  // sign. A case needs to lower just one of them to get its message.
  v.XWNDAR = v.YWNDAR = v.WNDFAC = v.XCURAR = v.YCURAR = 1.0f;
  v.XSHDOW = v.YSHDOW = 1.0f;
  v.BOWFAC = v.VWDFAC = v.STRNFC = v.WVFCX = v.WVFCY = v.WVFCM = 1.0f;
  // The word packs three model numbers in base 16: Cx + 16 Cy + 256 Cz. Here 273 = 1 + 16 + 256
  // gives model 1 to all three, so N * 273 selects model N throughout, as later cases do with 546
  // (model 2) and 6 * 273.
  v.LWVCOF = 273;  // user drift coefficients for Cx, Cy and Cz
}

// A towing case that passes every test: barge and tug of displacement type,
// metric, 100 m of water, regular waves only, 30 periods 5 to 19.5 s.
void consistent_case() {
  // This comes first because the assignments below replace part of what it sets up. Values the
  // cases rely on without setting them here, such as the depth and the period table, must already
  // be in place when it returns.
  testing::start_check_site();
  tpcm.CREATR = kCreatorHarlox;
  tpcm.DURATN = 3.0f;
  tpcm.WAVTYP = kSpectrumMeanJonswap;
  // NSEAHT() is assigned to, so it gives access to the stored count itself. With one sea state,
  // only SWHT(1) and SIGPD(1) need values once a case turns irregular waves on.
  tpcm.NSEAHT() = 1;
  vessel(tpcm.v1, 1.0f);
  vessel(tpcm.v2, 0.4f);
}

// One sea state of significant height 10 m, peak period 12 s.
void irregular_sea() {
  // Besides turning the sea on, this helper has to supply a regular wave that agrees with it: 10 /
  // sqrt(2) = 7.071, so 7.07 passes the comparison of heights. Without that, each case using the
  // helper would also get the discrepancy warning.
  tpcm.LRANDM = 1;
  tpcm.SWHT(1) = 10.0f;
  tpcm.SIGPD(1) = 12.0f;
  tpcm.SLPHT = 7.07f;
}

// Each case changes the consistent case; the check clears the screen first.
class VeswrnCases : public ::testing::TestWithParam<CheckCase> {};

// The consistent case is handed over as the builder of the starting data, so a case need only
// state its own change. That matters because tpcm is shared by all the tests and the check itself
// writes to it.
TEST_P(VeswrnCases, MessagesCountsAndNormalisedSwitches) {
  testing::expect_check_case(GetParam(), VESWRN, consistent_case, "<<CLS>>\n");
}

// A case gives its name, the change to make, the messages in order, the number of warnings and the
// number of fatal warnings. An optional last function looks at the data after the check has run.
// The message list must be complete: an extra finding caused by the change fails the case as
// surely as a missing one.
INSTANTIATE_TEST_SUITE_P(
    TowingCase, VeswrnCases,
    ::testing::Values(
        CheckCase{"consistent", [] {}, {}, 0, 0,
                  [] {
                    // Both switches are expected to be 0 after the check, which gives the baseline
                    // for the cases where it changes such a switch.
                    EXPECT_EQ(tpcm.v1.SEMI_LIKE, 0);
                    EXPECT_EQ(tpcm.IVERS_SUFX, 0);
                  }},
        CheckCase{"draft_equal_to_depth", [] { tpcm.v1.DRAFT = 100.0f; },
                  {fatal(kDraft, {"     The barge's mean draft (page 2, item 10) is 100; it must be less than the",
                                  "     water depth (page 1, item 4), 100."})},
                  0, 1},
        CheckCase{"tug_draft_above_depth", [] { tpcm.v2.DRAFT = 101.0f; },
                  {fatal(kDraft, {"     The tug's mean draft (page 9, item 10) is 101; it must be less than the",
                                  "     water depth (page 1, item 4), 100."})},
                  0, 1},
        CheckCase{"no_depth", [] { tpcm.DEPTH = 0.0f; },
                  {fatal(kDepth, {"     The water depth (page 1, item 4) is 0; it must be positive."}),
                   fatal(kDraft, {"     The barge's mean draft (page 2, item 10) is 5; it must be less than the",
                                  "     water depth (page 1, item 4), 0."})},
                  0, 2},
        CheckCase{"kmt_equal_to_kg", [] { tpcm.v1.VKMT = tpcm.v1.VKG; }, {kGmZero}, 1, 0},
        CheckCase{"tug_kml_below_kg", [] { tpcm.v2.VKML = 3.0f; }, {kGmNegative}, 1, 0},
        CheckCase{"tug_without_pitch_gyradius", [] { tpcm.v2.PGYR = 0.0f; },
                  {fatal(kGyradii, {"     The tug's pitch gyradius (page 10, item 1) is 0; it must be positive."})}, 0,
                  1},
        CheckCase{"tug_without_beam", [] { tpcm.v2.BWL = 0.0f; }, {kDimensions}, 1, 0},
        CheckCase{"tug_without_waterplane", [] { tpcm.v2.AWP = 0.0f; },
                  {fatal(kWaterplane, {"     The tug's water plane area (page 9, item 7) is 0; it must be positive."})},
                  0, 1},
        CheckCase{"speed_with_user_raos",
                  [] {
                    // Equal speeds on both vessels keep the unequal-speed warning out, so the
                    // single warning comes from the RAO switch on the barge.
                    tpcm.v1.VFWD = tpcm.v2.VFWD = 2.0f;
                    tpcm.v1.AUXVSH = 1;
                  },
                  {kSpeedWithRaos}, 1, 0},
        CheckCase{"speeds_3_and_4",
                  [] {
                    // Directions are left equal, so of the two comparisons between barge and tug
                    // only the one of speeds can fail.
                    tpcm.v1.VFWD = 3.0f;
                    tpcm.v2.VFWD = 4.0f;
                  },
                  {kSpeeds}, 1, 0},
        CheckCase{"equal_speeds_directions_0_and_10",
                  [] {
                    // Both vessels must be moving for directions to matter; compare the next case,
                    // where they are at rest. The tug's 10 degrees gives two findings: it differs
                    // from the barge's direction, and it is not zero.
                    tpcm.v1.VFWD = tpcm.v2.VFWD = 2.0f;
                    tpcm.v2.VGLDIR = 10.0f;
                  },
                  {kDirections, kGolbal}, 2, 0},
        CheckCase{"at_rest_directions_45",
                  [] {
                    // With no forward speed the direction has no use. The check therefore sets it
                    // to zero silently instead of warning that it is not zero.
                    tpcm.v1.VGLDIR = tpcm.v2.VGLDIR = 45.0f;
                  },
                  {}, 0, 0,
                  [] {
                    EXPECT_EQ(tpcm.v1.VGLDIR, 0.0f);
                    EXPECT_EQ(tpcm.v2.VGLDIR, 0.0f);
                  }},
        CheckCase{"drift_factor_zero_accepted",
                  [] {
                    // 546 = 2 * 273 puts model 2 in all three fields, which is what brings the bow
                    // shape factor under test.
                    tpcm.v1.LWVCOF = 546;  // legacy tanker drift model
                    tpcm.v1.BOWFAC = 0.0f;
                  },
                  {}, 0, 0},
        CheckCase{"drift_factor_negative",
                  [] {
                    tpcm.v1.LWVCOF = 546;
                    tpcm.v1.BOWFAC = -0.01f;
                  },
                  {fatal(kDriftFactor, {"     The barge's bow shape factor (page 8, item 21) is -0.01; it must be 0.01",
                                        "     or more."})},
                  0, 1},
        CheckCase{"tug_stern_factor_negative_2001_model",
                  [] {
                    // The 2001 model is number 6, so the word is 6 + 96 + 1536 = 1638. The factor
                    // is set on the tug, so the message must cite the tug's page and not the
                    // barge's.
                    tpcm.v2.LWVCOF = 6 * 273;
                    tpcm.v2.STRNFC = -0.01f;
                  },
                  {fatal(kDriftFactor,
                       {"     The tug's stern shape factor (page 16, item 22) is -0.01; it must be 0.01",
                        "     or more."})},
                  0, 1},
        CheckCase{"drift_factor_negative_model_not_selected", [] { tpcm.v1.BOWFAC = -0.01f; }, {}, 0, 0},
        CheckCase{"second_swell_off_with_the_first",
                  [] {
                    // LSWELL is still 0, and the second swell depends on the first. The check
                    // clears LSWEL2, so the negative height is never reported.
                    tpcm.LSWEL2 = 1;
                    tpcm.SWELHT2 = -1.0f;
                  },
                  {}, 0, 0, [] { EXPECT_EQ(tpcm.LSWEL2, 0); }},
        CheckCase{"user_forces_off_with_the_first",
                  [] {
                    // The user forces form a chain: AUXFRC, then AXFC2, then AXFC3. AUXFRC is off
                    // here, so both later switches must be cleared.
                    tpcm.v1.AXFC2 = 1;
                    tpcm.v1.AXFC3 = 1;
                  },
                  {}, 0, 0,
                  [] {
                    EXPECT_EQ(tpcm.v1.AXFC2, 0);
                    EXPECT_EQ(tpcm.v1.AXFC3, 0);
                  }},
        CheckCase{"third_force_off_with_the_second",
                  [] {
                    // The first force is on but the second is not, so the break is one link
                    // further down the chain and only the third has to be cleared.
                    tpcm.v1.AUXFRC = 1;
                    tpcm.v1.AXFC3 = 1;
                  },
                  {}, 0, 0, [] { EXPECT_EQ(tpcm.v1.AXFC3, 0); }},
        CheckCase{"regular_height_7_07", [] { irregular_sea(); }, {}, 0, 0},
        CheckCase{"regular_height_5_9",
                  [] {
                    // This case and the next bracket the permitted mismatch: 0.198 passes and
                    // 0.219 is reported. A change of the limit that stays between these two would
                    // not be noticed.
                    irregular_sea();
                    tpcm.SLPHT = 5.9f;  // 7.07 / 5.9 - 1 = 0.198
                  },
                  {}, 0, 0},
        CheckCase{"regular_height_5_8",
                  [] {
                    irregular_sea();
                    tpcm.SLPHT = 5.8f;  // 0.219
                  },
                  {kDiscrepancy}, 1, 0},
        CheckCase{"regular_height_zero",
                  [] {
                    // The ratio used in the cases above would divide by zero here. A zero regular
                    // wave beside a 10 m sea must still come out as a discrepancy.
                    irregular_sea();
                    tpcm.SLPHT = 0.0f;
                  },
                  {kDiscrepancy}, 1, 0},
        // Pierson-Moskowitz, Hs 4 m: peak period 15.66 sqrt(4/9.8) = 10.0 s,
        // whatever SIGPD says; 0.707 Hs at 10 s in 100 m is a 3.2626 degree slope.
        CheckCase{"pierson_moskowitz_slope_matches",
                  [] {
                    // The order matters: irregular_sea() sets a 10 m, 12 s JONSWAP-style case with
                    // a regular height, and the lines below then replace the values that differ.
                    irregular_sea();
                    tpcm.WAVTYP = kSpectrumPiersonMoskowitz;
                    tpcm.SWHT(1) = 4.0f;
                    // This period is deliberately wrong for the spectrum. In deep water slope goes
                    // with 1/T squared, so using 5 s instead of 10 s would give about 4 * 3.26 =
                    // 13 degrees and the case would fail with a discrepancy.
                    tpcm.SIGPD(1) = 5.0f;
                    // LSLPHT makes SLPHT a slope in degrees instead of a height, so the check has
                    // to turn the sea's height and period into a slope before comparing.
                    tpcm.LSLPHT = 1;
                    tpcm.SLPHT = 3.26f;
                  },
                  {}, 0, 0},
        CheckCase{"pierson_moskowitz_slope_too_small",
                  [] {
                    irregular_sea();
                    tpcm.WAVTYP = kSpectrumPiersonMoskowitz;
                    tpcm.SWHT(1) = 4.0f;
                    tpcm.SIGPD(1) = 5.0f;
                    tpcm.LSLPHT = 1;
                    // Against the 3.2626 degrees worked out above, 3.2626 / 2.6 - 1 = 0.255, which
                    // is beyond the 0.219 already reported for heights.
                    tpcm.SLPHT = 2.6f;
                  },
                  {kDiscrepancy}, 1, 0},
        // A spectrum from a file does not test its peak period, and without a
        // positive one the swell alone is compared.
        CheckCase{"file_spectrum_without_period_swell_matches",
                  [] {
                    // The 10 m sea stays on but has no usable period, so no slope can be formed
                    // from it. If it were counted anyway, the 3.26 degrees below would no longer
                    // match.
                    irregular_sea();
                    tpcm.WAVTYP = kSpectrumUserFile;
                    tpcm.SIGPD(1) = 0.0f;
                    tpcm.LSLPHT = 1;
                    tpcm.LSWELL = 1;
                    tpcm.SWELHT = 4.0f;
                    // This is the Pierson-Moskowitz peak period for 4 m to more digits: 15.66 *
                    // sqrt(4 / 9.8) = 10.0048. The 4 m swell thus gives the same slope as the
                    // earlier case, again with 1 / sqrt(2) of its height.
                    tpcm.SWELPD = 10.0048f;
                    tpcm.SLPHT = 3.26f;
                  },
                  {}, 0, 0},
        CheckCase{"nonpositive_sea_and_swell",
                  [] {
                    irregular_sea();
                    tpcm.SWHT(1) = 0.0f;
                    tpcm.SLPHT = 0.0f;
                    tpcm.LSWELL = 1;
                    tpcm.SWELHT = 1.0f;
                    // Without a period the swell stays out of the comparison. Its 1 m would
                    // otherwise disagree with the zero regular height and add a warning to the one
                    // fatal message expected.
                    tpcm.SWELPD = 0.0f;
                  },
                  // a zero height against a zero regular wave matches
                  {fatal(kIrregular,
                         {"     The significant wave height (page 26, item 6) is 0; it must be positive."})},
                  0, 1},
        CheckCase{"swell_locked_without_irregular_waves",
                  [] {
                    // Only the swell is on, so the lock to the irregular sea has nothing to refer
                    // to.
                    tpcm.LSWELL = 1;
                    tpcm.LSWLOK = 1;
                    tpcm.SWELHT = 2.0f;
                    tpcm.SWELPD = 10.0f;
                    // 2 / sqrt(2) = 1.414, so the regular wave agrees with the swell and the lock
                    // is the only finding.
                    tpcm.SLPHT = 1.414f;
                  },
                  {fatal(kSwellLocked,
                         {"     The swell direction lock (LSWLOK, which no page shows) is 1; it must be 0",
                          "     while the irregular sea is off (page 26, item 1)."})},
                  0, 1},
        CheckCase{"periods_5_6_7_0005",
                  [] {
                    // The steps are 1 and 1.0005 s. Their difference of 0.0005 s is inside the
                    // 0.001 s tolerance.
                    irregular_sea();
                    tpcm.NWP = 3;
                    tpcm.T(1) = 5.0f;
                    tpcm.T(2) = 6.0f;
                    tpcm.T(3) = 7.0005f;
                  },
                  {}, 0, 0},
        CheckCase{"periods_5_6_7_002",
                  [] {
                    // Now the second step is 1.002 s, 0.002 s more than the first and outside the
                    // tolerance. The message names the two periods of the step that fails.
                    irregular_sea();
                    tpcm.NWP = 3;
                    tpcm.T(1) = 5.0f;
                    tpcm.T(2) = 6.0f;
                    tpcm.T(3) = 7.002f;
                  },
                  {fatal(kPeriods,
                         {"     The step from wave period 2 to 3 (page 25, item 2), 6 to 7.002 s, is 1.002",
                          "     s; it must equal the first step, 1 s (5 to 6 s), within 0.001 s."})},
                  0, 1},
        CheckCase{"uneven_periods_without_waves",
                  [] {
                    // T(1) and T(2) keep their 5 and 5.5 s, so the steps are 0.5 and 3.5 s. Equal
                    // steps are needed only when a sea or swell is on, hence no message.
                    tpcm.NWP = 3;
                    tpcm.T(3) = 9.0f;
                  },
                  {}, 0, 0},
        // The spectra take the periods rising; without waves the order
        // does not matter.
        CheckCase{"falling_periods",
                  [] {
                    // Both steps are -1 s, so they are equal and the spacing rule alone would let
                    // them through. The direction of the table has to be tested as well.
                    irregular_sea();
                    tpcm.NWP = 3;
                    tpcm.T(1) = 7.0f;
                    tpcm.T(2) = 6.0f;
                    tpcm.T(3) = 5.0f;
                  },
                  {fatal(kPeriods, {"     The wave periods (page 25, item 2) fall, from 7 s (period 1) to 5 s",
                                    "     (period 3); they must rise from the first to the last, each step the",
                                    "     first's."})},
                  0, 1},
        CheckCase{"falling_periods_without_waves",
                  [] {
                    tpcm.NWP = 3;
                    tpcm.T(1) = 7.0f;
                    tpcm.T(2) = 6.0f;
                    tpcm.T(3) = 5.0f;
                  },
                  {}, 0, 0},
        CheckCase{"one_period", [] { tpcm.NWP = 1; },
                  {fatal(kPeriods,
                         {"     The number of wave periods (page 25, item 1) is 1; it must be 2 or more."})},
                  0, 1},
        CheckCase{"periods_from_zero_with_swell",
                  [] {
                    // Swell alone, without an irregular sea, is enough to bring the period table
                    // under test.
                    tpcm.LSWELL = 1;
                    tpcm.SWELHT = 2.0f;
                    tpcm.SWELPD = 10.0f;
                    tpcm.SLPHT = 1.414f;
                    // The table runs 0, 0.5, 1 and so on. Its steps are even and rising, which
                    // leaves the zero in the first place as the only finding.
                    for (int i = 1; i <= 100; ++i) tpcm.T(i) = 0.5f * static_cast<float>(i - 1);
                  },
                  {fatal(kPeriods, {"     Wave period 1 (page 25, item 2) is 0; it must be positive."})}, 0, 1},
        CheckCase{"period_count_beyond_the_table",
                  [] {
                    irregular_sea();
                    tpcm.NWP = 5000;
                    tpcm.NSEAHT() = 5000;
                    // A count above one makes the check look past the first sea state, so the
                    // following ones need positive heights and periods too. No message is expected
                    // even though both counts are set to 5000.
                    for (int i = 2; i <= 6; ++i) tpcm.SWHT(i) = tpcm.SIGPD(i) = 1.0f;
                  },
                  {}, 0, 0},
        CheckCase{"two_semisubmersibles",
                  [] {
                    // Types 3 (Semi) and 5 (TLP) both count as semisubmersible-like, so unequal
                    // types still clash. The case sets the tug's SEMI_LIKE itself but not the
                    // barge's, which the check must have set to 1 by the time it returns.
                    tpcm.v1.VESTYP = kHullSemi;
                    tpcm.v2.VESTYP = kHullTlp;
                    tpcm.v2.SEMI_LIKE = 1;
                  },
                  {fatal(kOneSemi,
                         {"     The tug's hull type (page 9, item 11) is 5; it must be other than 3, 5 or",
                          "     6 (semisubmersible-like) while the barge's (page 2, item 11) is 3."})},
                  0, 1, [] { EXPECT_EQ(tpcm.v1.SEMI_LIKE, 1); }},
        CheckCase{"semisubmersible_tug_without_shadowing",
                  [] {
                    // Three values are zero here but only one warning is due. The tug's shadowing
                    // factor counts because of its type; its waterplane area and the barge's
                    // factor must both be passed over.
                    tpcm.v2.VESTYP = kHullSemi;
                    tpcm.v2.SEMI_LIKE = 1;
                    tpcm.v2.AWP = 0.0f;  // a hull of members has no waterplane of its own
                    tpcm.v2.YSHDOW = 0.0f;
                    tpcm.v1.XSHDOW = 0.0f;  // a displacement barge's factor is not looked at
                  },
                  {kShadowing}, 1, 0},
        CheckCase{"disc_barge_and_tug_asymmetric",
                  [] {
                    // The barge differs in length and beam (100 and 30) and also in its
                    // metacentres (20 and 200), yet it gets one message, about the length. The
                    // tug's metacentres are made equal, so its length of 40 against a beam of 12
                    // is the only difference left.
                    tpcm.v1.VESTYP = kHullDiscBuoy;
                    tpcm.v2.VESTYP = kHullDiscBuoy;
                    tpcm.v2.VKML = tpcm.v2.VKMT;
                  },
                  {fatal(kAsymmetry, {"     The barge's waterline length (page 2, item 8) is 100; it must be equal to",
                                      "     its waterline beam (item 9), 30, for a disc-shaped vessel (hull type 4)."}),
                   fatal(kAsymmetry, {"     The tug's waterline length (page 9, item 8) is 40; it must be equal to its",
                                      "     waterline beam (item 9), 12, for a disc-shaped vessel (hull type 4)."})},
                  0, 2},
        CheckCase{"areas_with_wind_and_current_on",
                  [] {
                    // The load switches are turned on for the area tests. One bad value sits on
                    // each vessel, and a zero and a negative number both count as nonpositive.
                    tpcm.LWIND = 1;
                    tpcm.LCURNT = 1;
                    tpcm.v2.WNDFAC = 0.0f;
                    tpcm.v1.YCURAR = -1.0f;
                  },
                  {kWindArea, kCurrentArea}, 2, 0},
        CheckCase{"user_damping_and_periods",
                  [] {
                    // Turning a user-specified value on makes its number compulsory. The two
                    // faults are on different vessels and of different kinds, so the expected
                    // order also fixes that damping is reported before periods.
                    tpcm.v1.LHVDMP = 1;  // HVDAMP 0
                    tpcm.v2.LRLPRD = 1;  // the tug's roll period 0
                  },
                  {fatal(kDamping,
                         {"     The barge's user-specified heave damping (page 4, item 2) is 0; it must be",
                          "     positive."}),
                   fatal(kPeriod, {"     The tug's user-specified roll natural period (page 11, item 12) is 0; it",
                                   "     must be positive."})},
                  0, 2},
        CheckCase{"legacy_tanker_drift_with_newer_switches",
                  [] {
                    // The barge takes the legacy model while LEGPKF, LEGDRG and LEGDFC are not
                    // set, which is one way round of the mix.
                    irregular_sea();
                    tpcm.v1.LWVCOF = 546;
                  },
                  {kLegacy}, 1, 0},
        CheckCase{"legacy_switches_with_newer_drift_model",
                  [] {
                    // This is the other way round: two legacy switches with model 6. The current
                    // is off and LEGDFC is left alone.
                    irregular_sea();
                    tpcm.LEGPKF = tpcm.LEGDRG = 1;
                    tpcm.v1.LWVCOF = 6 * 273;
                  },
                  {kLegacy}, 1, 0},
        CheckCase{"all_legacy_with_legacy_model",
                  [] {
                    // With waves and current on and all three switches agreeing with model 2,
                    // nothing is mixed and the warning must stay away.
                    irregular_sea();
                    tpcm.LEGPKF = tpcm.LEGDRG = tpcm.LEGDFC = 1;
                    tpcm.LCURNT = 1;
                    tpcm.v1.LWVCOF = 546;
                  },
                  {}, 0, 0},
        CheckCase{"mixed_switches_without_waves_pass",
                  [] {
                    // No irregular sea is on, so the mix of switches is passed over although the
                    // current is on.
                    tpcm.LCURNT = 1;
                    tpcm.LEGDFC = 1;
                  },
                  {}, 0, 0},
        CheckCase{"spar_and_semi_models_on_a_barge",
                  [] { tpcm.v1.LWVCOF = 5 + 16 * 7 + 256 * 7; },
                  {fatal(kSparSemi,
                         {"     The barge's wave drift models of Cx, Cy and Cz (page 5, items 22 to 24)",
                          "     are 5, 7 and 7; they must not mix the spar model (5) with the Semi (2001)",
                          "     model (7)."}),
                   kMismatch},
                  1, 1},
        CheckCase{"tug_with_semisubmersible_drift_model", [] { tpcm.v2.LWVCOF = 3 * 273; }, {kMismatch}, 1, 0},
        CheckCase{"jack_up_not_tested",
                  [] {
                    // Model 9 in all three fields would be a candidate for the type mismatch
                    // warning. The case expects this hull type to be exempt from it.
                    tpcm.v2.VESTYP = kHullJackup;
                    tpcm.v2.LWVCOF = 9 * 273;
                  },
                  {}, 0, 0},
        CheckCase{"user_tables_discontinuous_at_zero",
                  [] {
                    // The selector is packed like the drift word, so 16 is a 1 in the Cy field
                    // only. Entry 1 of that table is then raised alone, which makes a jump at zero
                    // degrees.
                    tpcm.v1.LWBARG = 16;  // Cy from the user table
                    lowcof.v1.UWNCY(1) = 0.3f;
                  },
                  {kDiscontinuous}, 1, 0},
        CheckCase{"tug_user_table_discontinuous_at_zero",
                  [] {
                    // 256 is a 1 in the Cz field of the tug's current selector. Its wind selector
                    // is left alone.
                    tpcm.v2.LCBARG = 256;  // Cz from the user table
                    lowcof.v2.UCRCZ(1) = 0.1f;
                    lowcof.v1.UCRCZ(1) = 0.1f;  // the barge does not use its table
                  },
                  {kDiscontinuous}, 1, 0}),
    CaseName());

// The first fatal warning as the refusal of a run gives it: its value (the
// vessel's where there are two), where it is and what it must be.
class VeswrnFirstFatal : public ::testing::TestWithParam<FirstFatalCase> {};

// Uses the same starting data as the cases above, but expects one plain sentence for the first
// fatal finding instead of the screen text and the counts.
TEST_P(VeswrnFirstFatal, NamesTheValueWhereItIsAndWhatItMustBe) {
  testing::expect_first_fatal(GetParam(), VESWRN, consistent_case);
}

// A member with its two ends at BASE and TOP (x 10, y 0), 1 by 1, DZ long.
void member(int i, float base, float top, float dz) {
  // The first index is the coordinate (1 = x, 3 = z) and the second the member, counted from 1.
  // The y entries are not written and must still be zero from the start data, as the NaN case
  // shows by expecting 0 for them.
  tpcm.RCYLB(1, i) = tpcm.RCYLT(1, i) = 10.0f;
  tpcm.RCYLB(3, i) = base;
  tpcm.RCYLT(3, i) = top;
  tpcm.DIAMS(1, i) = tpcm.DIAMS(2, i) = 1.0f;
  tpcm.DIAMS(3, i) = dz;
}

// A case gives a name, the change and the exact sentence. Where a change causes several findings,
// the sentence also fixes which of them comes first.
INSTANTIATE_TEST_SUITE_P(
    Values, VeswrnFirstFatal,
    ::testing::Values(
        FirstFatalCase{"second_swell_switch_3_without_its_data",
                       [] {
                         // The first swell has to be on and complete, or the check would simply
                         // clear LSWEL2. The switch is 3 to show that a value other than 1 also
                         // counts as on and is printed as it stands.
                         tpcm.LSWELL = 1;
                         tpcm.SWELHT = 2.0f;
                         tpcm.SWELPD = 10.0f;
                         tpcm.LSWEL2 = 3;
                       },
                       "The second swell is on (LSWEL2, which no page shows, is 3) with the height 0 (SWELHT2) and the "
                       "period 0 (SWELPD2); both must be positive, or LSWEL2 must be 0."},
        FirstFatalCase{"peak_period_of_the_second_sea_state",
                       [] {
                         // State 1 keeps its valid 10 m and 12 s, so the first fault met is the
                         // period of state 2.
                         irregular_sea();
                         tpcm.NSEAHT() = 2;
                         tpcm.SWHT(2) = 5.0f;
                         tpcm.SIGPD(2) = -0.5f;
                       },
                       "The peak period of sea state 2 (SIGPD(2), which no page shows; NPARM, the count of sea "
                       "states, is 2) is -0.5; it must be positive."},
        FirstFatalCase{"tug_variable_reflection_factor_of_the_legacy_model",
                       [] {
                         tpcm.v2.LWVCOF = 546;
                         // A value close to the limit of a float checks that the sentence prints
                         // it in short exponent form.
                         tpcm.v2.VWDFAC = -3e38f;
                       },
                       "The tug's variable wave reflection factor (page 16, item 26) is -3E+38; it must be 0 or more."},
        FirstFatalCase{"barge_factors_of_the_2001_model_in_item_order",
                       [] {
                         tpcm.v1.LWVCOF = 6 * 273;
                         // The later item is set first on purpose. The report must follow the item
                         // order on the page, so WVFCX (item 23) is named and WVFCM is not.
                         tpcm.v1.WVFCM = -1.0f;
                         tpcm.v1.WVFCX = -2.5f;
                       },
                       "The barge's head-on wave reflection factor (page 8, item 23) is -2.5; it must be 0 or more."},
        FirstFatalCase{"barge_beam_on_factor_of_the_2001_model",
                       [] {
                         tpcm.v1.LWVCOF = 6 * 273;
                         // A small value with several decimals must be printed in full, not
                         // rounded to zero, which would contradict the statement that it is too
                         // low.
                         tpcm.v1.WVFCY = -0.000125f;
                       },
                       "The barge's beam-on wave reflection factor (page 8, item 24) is -0.000125; it must be 0 or "
                       "more."},
        FirstFatalCase{"disc_tug_with_two_metacentres",
                       [] {
                         tpcm.v2.VESTYP = kHullDiscBuoy;
                         // Making beam equal to length satisfies the first rule for a disc, so the
                         // check goes on to the metacentres: 8 against 80.
                         tpcm.v2.BWL = tpcm.v2.LWL;
                       },
                       "The tug's KMT (page 9, item 2) is 8; it must be equal to its KML (item 3), 80, for a "
                       "disc-shaped vessel (hull type 4)."},
        FirstFatalCase{"hull_member_upside_down",
                       [] {
                         tpcm.v1.VESTYP = kHullSemi;
                         tpcm.NCYL = 1;
                         member(1, 3.0f, 1.0f, 2.0f);
                       },
                       "The top height of hull member 1 (page 13, item 12) is 1; it must be above its base height "
                       "(item 10), 3."},
        FirstFatalCase{"hull_member_without_a_base_height",
                       [] {
                         tpcm.v1.VESTYP = kHullSemi;
                         tpcm.NCYL = 1;
                         // Every ordered comparison with NaN is false, so a plain test for a top
                         // below its base would not catch this. The sentence falls back on listing
                         // all the member's numbers, since no single relation can be named.
                         member(1, std::numeric_limits<float>::quiet_NaN(), 1.0f, 2.0f);
                       },
                       "Hull member 1 (page 13) is in error, as its fatal warning says: its dimensions (item 4) are "
                       "(1, 1, 2), its base (item 10) (10, 0, NaN) and its top (item 12) (10, 0, 1)."}),
    CaseName());

// The counts belong to the caller: the check adds to them and does not reset them. Starting from 3
// and 2, one fatal draft finding gives 3 and 3, and the repeat gives 4 fatal warnings.
TEST(Veswrn, AddsToTheCountsAndChangesNothingFurtherOnARepeat) {
  ConsoleSession s;
  consistent_case();
  tpcm.v1.DRAFT = 100.0f;
  // With LSWEL2 below, this gives the first call something to normalise: a direction without speed
  // and a second swell without a first.
  tpcm.v1.VGLDIR = 30.0f;
  tpcm.LSWEL2 = 1;
  std::int32_t warnem = 3, fwarn = 2;
  VESWRN(warnem, fwarn);
  EXPECT_EQ(warnem, 3);
  EXPECT_EQ(fwarn, 3);
  // The copy is taken after the first call because that call is allowed to change the data. The
  // second must then leave every byte as it is.
  const TPCM first = tpcm;
  VESWRN(warnem, fwarn);
  EXPECT_EQ(fwarn, 4);
  EXPECT_EQ(std::memcmp(&first, &tpcm, sizeof(TPCM)), 0);
}

// Covers where the messages go. The same two findings are expected on the screen without a clear
// before them, then in the captured unit with the screen left empty.
TEST(Veswrn, ListingPassKeepsTheScreenAndSilentRunWritesTheFile) {
  const std::vector<Lines> kDepthAndDraft = {
      fatal(kDepth, {"     The water depth (page 1, item 4) is -1; it must be positive."}),
      fatal(kDraft, {"     The barge's mean draft (page 2, item 10) is 5; it must be less than the",
                     "     water depth (page 1, item 4), -1."})};
  {
    // Each run has its own block, so the first console session ends before the second begins and
    // cannot add to its screen text.
    ConsoleSession s;
    consistent_case();
    tpcm.LCOPY = 3;
    // A negative depth gives two findings at once, because the draft of 5 also exceeds -1. That
    // makes the order of the messages visible too.
    tpcm.DEPTH = -1.0f;
    std::int32_t warnem = 0, fwarn = 0;
    VESWRN(warnem, fwarn);
    EXPECT_EQ(s.screen(), shown(kDepthAndDraft));
  }
  {
    ConsoleSession s;
    CapturedUnit diag(platform::kDiagnosticsUnit);
    consistent_case();
    // Pointing EDUNIT at the diagnostics unit moves the text away from the screen. The findings
    // must be counted all the same, as fwarn shows below.
    tpcm.EDUNIT = platform::kDiagnosticsUnit;
    tpcm.DEPTH = -1.0f;
    std::int32_t warnem = 0, fwarn = 0;
    VESWRN(warnem, fwarn);
    EXPECT_EQ(diag.text(), shown(kDepthAndDraft));
    EXPECT_EQ(s.screen(), "");
    EXPECT_EQ(fwarn, 2);
  }
}

// Members of a semisubmersible barge: each fatal member counts a fatal
// warning and a warning, each other member with a finding a warning.
TEST(Veswrn, MemberFindingsAreCountedPerMember) {
  // The warnings add up as 1 for member 1, 1 for member 2 beside its fatal warning, and 1 for
  // member 3: three warnings and one fatal warning.
  ConsoleSession s;
  consistent_case();
  tpcm.v1.VESTYP = kHullSemi;
  tpcm.NCYL = 3;
  auto member = [](int i, float zb, float zt, float dz) {
    tpcm.RCYLB(1, i) = tpcm.RCYLT(1, i) = static_cast<float>(10 * i);
    tpcm.RCYLB(3, i) = zb;
    tpcm.RCYLT(3, i) = zt;
    tpcm.DIAMS(1, i) = tpcm.DIAMS(2, i) = 1.0f;
    tpcm.DIAMS(3, i) = dz;
  };
  member(1, 0.0f, 20.0f, 20.0f);  // through the waterline, both ends free
  member(2, 3.0f, 1.0f, 2.0f);    // upside down
  member(3, 6.0f, 8.0f, 2.0f);    // above the water (draft 5)
  std::int32_t warnem = 0, fwarn = 0;
  VESWRN(warnem, fwarn);
  EXPECT_EQ(s.screen(), "<<CLS>>\n"
                        "\n ++> Warning: Member number  1 top/bottom types should be checked!\n"
                        "\n ++> Fatal Warning: Top of member  2 is below the base!\n"
                        "\n ++> Warning: Member number  3 is completely dry!\n");
  EXPECT_EQ(warnem, 3);
  EXPECT_EQ(fwarn, 1);
}

// With a one-vessel product the check must ignore the second vessel completely, so its data is
// made bad in ways that would be fatal for a towing case.
TEST(Veswrn, OneVesselProductsTestTheWaterlineCrossingAndTheirOwnRules) {
  ConsoleSession s;
  consistent_case();
  tpcm.CREATR = kCreatorSpreadMooring;
  tpcm.v1.VESTYP = kHullSemi;
  tpcm.v1.AWP = 100.0f;
  tpcm.NCYL = 1;
  tpcm.RCYLT(1, 1) = 10.0f;  // a pontoon under water
  // Both ends are at height 2, below the draft of 5, so the only member lies wholly under water
  // and nothing reaches the waterline.
  tpcm.RCYLB(3, 1) = tpcm.RCYLT(3, 1) = 2.0f;
  tpcm.DIAMS(1, 1) = tpcm.DIAMS(2, 1) = 1.0f;
  tpcm.DIAMS(3, 1) = 10.0f;
  tpcm.DURATN = 0.0f;
  // The second vessel's words are not looked at.
  tpcm.v2.PGYR = -1.0f;
  // 500 exceeds the 100 m of water. Together with the negative gyradius it would raise fatal
  // warnings if the tug were read, so the zero expected for fwarn proves the point.
  tpcm.v2.DRAFT = 500.0f;
  tpcm.v2.VESTYP = kHullDiscBuoy;
  std::int32_t warnem = 0, fwarn = 0;
  VESWRN(warnem, fwarn);
  EXPECT_EQ(s.screen(), "<<CLS>>\n" + shown({kNoCrossing, kDuration}));
  EXPECT_EQ(warnem, 2);
  EXPECT_EQ(fwarn, 0);
}

// One set of faults is checked under two products. The first reports only the zero GM; the second
// leaves that out and reports the wind area and the drift models.
TEST(Veswrn, ProductsBelowTenSkipTheLoadModelTests) {
  ConsoleSession s;
  consistent_case();
  tpcm.CREATR = kCreatorCatenaryMooring;
  tpcm.LWIND = 1;
  tpcm.v1.XWNDAR = 0.0f;
  tpcm.v1.LWVCOF = 5 + 16 * 7 + 256 * 7;
  // Under the second product this gives no message either, because models 5 and 7 do not use the
  // bow factor.
  tpcm.v1.BOWFAC = -1.0f;
  tpcm.v1.VKMT = tpcm.v1.VKG;  // still tested
  std::int32_t warnem = 0, fwarn = 0;
  VESWRN(warnem, fwarn);
  EXPECT_EQ(s.screen(), "<<CLS>>\n" + shown({kGmZero}));
  tpcm.CREATR = kCreatorTlp;  // the tension-leg product has no metacentric tests
  // The expectation at the end holds the output of the second call alone, so the session has to be
  // restarted between the two. The counts are not reset and are therefore not checked.
  s.keyboard({});
  VESWRN(warnem, fwarn);
  // One vessel: the models are not said to be the barge's.
  const Lines spar_semi =
      fatal(kSparSemi, {"     The wave drift models of Cx, Cy and Cz (page 5, items 22 to 24) are 5, 7",
                        "     and 7; they must not mix the spar model (5) with the Semi (2001) model", "     (7)."});
  // The wording differs from the towing case, and so do the line breaks: without "The barge's" the
  // sentence is shorter and wraps at other places.
  EXPECT_EQ(s.screen(), "<<CLS>>\n" + shown({kWindArea, spar_semi, kMismatch}));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
