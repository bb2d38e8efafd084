// The line and towline check: a consistent towing case and a spread-moored
// case of another product, small changes of them with the messages they must
// give in order, the counts, and the case fields the check derives.
#include "session/linwrn.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "records/codes.hpp"
#include "records/datafile.hpp"
#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "session/identity.hpp"
#include "session/newcase.hpp"
#include "session/veswrn.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::CaseName;
using testing::CheckCase;
using testing::ConsoleSession;
using testing::shown;

using Lines = testing::MessageLines;
using testing::fatal;
// These constants and builders hold each message as whole screen lines, leading blanks included,
// because tests such as LargestCounts compare the entire screen text with shown(). Changing a
// blank or a line break in a message therefore means changing it here too. A message that contains
// no case values is a constant; one that does is a function taking the values as already formatted
// text.
const Lines kTendonProfile = {" ++> Zandro generally performs best if you specify",
                              "     \"Mean line profile determined by distance to anchor\" or",
                              "     \"Mean line profile determined by horizontal tension\" or",
                              "     \"Mean line profile determined by fairlead line angle\"",
                              "     after *first* setting tendon length to achieve the desired",
                              "     top tension. (Typically, distance to anchor = 0,",
                              "     horizontal tension = 0 or fairlead line angle = 90.)"};
const Lines kTable89 = {" ++> Warning: Specified table size (89) is less than optimum.",
                        "     Consider increasing table size to the maximum value of 90."};
const Lines kFairleadHeights = {" ++> Warning: Vertical positions of fairleads inconsistent",
                                "     with the specified number of distinct line types."};
// The type number goes in as bare text here ("1"), whereas too_short, elastic and dry_weight
// expect it padded to two columns (" 2"). The callers must supply the blanks themselves, since
// nothing here pads them.
Lines length_nonpositive(const char* type) {
  return {std::string(" ++> Fatal Warning: The line length for line type ") + type + ", ",
          "     and possibly others, is non-positive."};
}
// The headline ends in a blanket "possibly others" because one message stands for all the types
// that fail. The padded type number and the blank before it give two blanks in front of a
// one-digit type.
Lines too_short(const char* type) {
  return {std::string(" ++> Warning: The line length for line type ") + type + ", and possibly others,",
          "     is insufficient to reach the anchor."};
}
// One such block is expected for each failing element, so a type with two bad elements gives two
// of them. Both numbers are padded to two columns, as in "( 1, 2)".
Lines elastic(const char* type, const char* element) {
  return {" ++> Warning: Physically unrealizable elastic characteristics or",
          "     multi-valued stress-elongation curve detected for ",
          std::string("     (type,element) = (") + type + "," + element + ")."};
}
// This advice is expected once, after the last failing element, and it counts as a warning of its
// own. One bad element therefore gives a warning count of 2, and two bad elements give 3.
const Lines kElasticAdvice = {
    "     The simulation may run to completion but the interpolation tables will",
    "     possibly be meaningless. You should re-check your Alpha coefficients."};
const Lines kBreaking = {" ++> Warning: Maximum horizontal load is greater than",
                         "     TWICE the breaking strength of the weakest line."};
Lines dry_weight(const char* type, const char* element) {
  return {" ++> Warning: Nonpositive dry weight detected for",
          std::string("     (type,element) = (") + type + "," + element + "), and possibly others.",
          "     Default estimates will be applied."};
}
const Lines kSpectralNodes = {
    " ++> Warning: The option \"Spectral estimates for line load WF standard deviations\"",
    "              is untested at nodes other than fairlead and anchor with",
    "              \"Line loads and motions at element end points\" requested;",
    "              consider disabling one or the other if possible."};
const Lines kLargeAmplitude = {" ++> Warning: [Wave Height]/[Water Depth] ratio suggests use of",
                               "     \"large-amplitude\" wave-frequency line load algorithm."};
const Lines kNoLayers = {" ++> Warning: Large-amplitude wave-frequency line load algorithm selected and",
                         "     no interpolation layers or zero vertical interpolation span."};
// Two different findings share this text. The fatal form is for a line count that differs from the
// sum over the types, the plain form for more types than lines. The parameter hides testing::fatal
// inside this function, so the callers wrap the result in fatal() with the detail lines.
Lines total_lines(bool fatal, const char* nlin, const char* ntyp) {
  return {fatal ? " ++> Fatal Warning: Incorrect total line number." : " ++> Warning: Incorrect total line number.",
          std::string("     total line number = ") + nlin, std::string("     total line types  = ") + ntyp};
}
Lines sublines(const char* type) {
  return {std::string(" ++> Fatal Warning: More than three sublines in type ") + type + ", and possibly others.",
          "     Consolidate sublines or use clump weight/spring buoy options."};
}
// The same headline covers a line listed twice and a line number beyond the count. Only the detail
// lines that a case passes to fatal() tell the two apart.
Lines identification(const char* type) {
  return {" ++> Fatal Warning: Line identification number error",
          std::string("     or line number duplication in line type ") + type};
}
const Lines kTurretPattern = {" ++> Warning: Fairlead positions appear to be",
                              "     inconsistent with a turret mooring system."};
// The inserted words carry their own blanks on both sides: " Pelkor with " for the longer advice,
// or a single " " for the plain one. Leaving out a blank would join two words and the comparison
// would fail.
Lines spread_pattern(const char* inserted) {
  return {" ++> Warning: Fairlead positions appear to be inconsistent with a spread mooring system.",
          "     If your mooring centroid is displaced longitudinally from your vessel centroid,",
          std::string("     consider using") + inserted + "the \"locked turret\" option."};
}
const Lines kLockedTurret = {" ++> Warning: With a locked turret, you probably want to use",
                             "     the \"Quilmar-style 3-DOF equilibrium search\" option."};
const Lines kForcePoint = {" ++> Warning: An external mooring force application point appears",
                           "     inconsistent with fairlead centroid."};
const Lines kSpectrumDirection = {
    " ++> Fatal Warning: A nonzero auxiliary force spectrum has no assigned direction."};
Lines hawser(const char* line) {
  return {" ++> Fatal Warning: Hawser line type has more than a single line",
          std::string("     OR hawser-associated line number is not equal to ") + line};
}
// The argument is either " barge " or a single blank, so that the sentence keeps its spacing with
// and without the vessel's name.
Lines missing_fairleads(const char* inserted) {
  return {std::string(" ++> Warning: Missing") + inserted + "fairlead data?"};
}
const Lines kCentroidX = {" ++> Warning: Fairlead locations appear inconsistent",
                          "     with specified turret centroid x-coordinate."};
const Lines kNoFairleads = {" ++> Fatal Warning: Missing fairlead data."};
const Lines kAnglesWarning = {" ++> Warning: Missing line departure angle data?"};
const Lines kAnglesFatal = {" ++> Fatal Warning: Missing line departure angle data."};
Lines missing(const char* what) { return {std::string(" ++> Warning: Missing ") + what}; }
// The two values come in as one preformatted string, since their column widths and the zero
// printed as ".0" are part of what is checked. The empty strings are blank lines in the message.
Lines differing_x(const char* values) {
  return {" ++> Warning: Differing x values for {turret centroid, moment reporting center}:", "",
          std::string("              {") + values + "}.", "", "     Is that what you really want?"};
}
const Lines kSingleLine = {" ++> Fatal Warning: Single line systems MUST use Pelkor."};
const Lines kDynamicLine = {" ++> Fatal Warning: A line number for dynamic evaluation",
                            "    exceeds the total line number."};
const Lines kMaximum = {" ++> Fatal Warning: This simulation supports a maximum of 149 lines."};
const Lines kThreeLayers = {
    " ++> Fatal Warning: This simulation requires a minimum of three interpolation",
    "     layers and a positive-definite vertical interpolation span"};
const Lines kLayerSpan = {" ++> Warning: Logical inconsistency between the number of interpolation layers",
                          "     and the specified vertical interpolation span."};
// This message and kLfDampingUser come from two separate tests of the same damping values. A
// negative value gives this one whether or not LQUAS is set; a zero gives only the other, and only
// with LQUAS on. A negative surge damping with LQUAS on is thus reported twice.
const Lines kLfDamping = {
    " ++> Fatal Warning: Nonpositive user-specified low-frequency damping coefficient."};
const Lines kMoorDamping = {
    " ++> Fatal Warning: Nonpositive user-specified moor-modified damping coefficient."};
const Lines kMoorPeriod = {" ++> Fatal Warning: Nonpositive user-specified moor-modified natural period."};
const Lines kLfDampingUser = {" ++> Fatal Warning: A user-specified low-frequency damping is nonpositive."};
const Lines kLegacyModal = {
    " ++> Fatal Warning: Legacy modal treatment untested with time-domain analysis."};

// One line type of one element: 500 long, a linear stretch, strong enough,
// with weight.
void line_type(int t, float length) {
  // Only element 1 and the type's element count are set here; the number of lines, their numbers
  // and the anchor stay with the caller. A case that raises NELEM afterwards must also give the
  // added elements a length, strength and weight, or it draws messages it did not intend. The
  // strength of 1000 puts the limit for the table load at 2000.
  tpcm.NELEM(t) = 1;
  tpcm.SLEN(1, t) = length;
  tpcm.ALPHA(1, 1, t) = 1e-4f;
  tpcm.TBRK(1, t) = 1000.0f;
  tpcm.DRYWT(1, t) = 0.05f;
}

void common_case() {
  // This call comes first so that the assignments below, and those of the cases built on this one,
  // are laid over whatever it sets up. Moving it later could undo them.
  testing::start_check_site();
  tpcm.NLAYER = 1;
  tpcm.LODTYP = 1;
  tpcm.LSTDYN() = 1;
  // A reference, not a copy: the writes through it go straight into the global record that LINWRN
  // examines.
  VesselBlock& a = tpcm.v1;
  a.DRAFT = 5.0f;
  a.LWL = 100.0f;
  a.BWL = 30.0f;
  // A table size of 90 is the maximum named in the size warning, so the base cases stay quiet on
  // that point. The load of 100 below is likewise far under twice the breaking strength of 1000.
  a.NTAB = 90;
  a.TLOAD = 100.0f;
}

// The towline as the End of Session page leaves it before the checks: one
// line of one type, the hawser, from the tug's attachment point (30, 2, 6) to
// the barge's (-50, 0, 8); single-point mode, hawser mode.
void towing_case() {
  common_case();
  tpcm.CREATR = kCreatorHarlox;
  // The first vessel block is the barge and the second the tug. The line's fairlead, RFLD(., 1),
  // is left alone on purpose: the check derives it from the tug's attachment point, and the
  // consistent case verifies that.
  VesselBlock& a = tpcm.v1;
  VesselBlock& b = tpcm.v2;
  a.LSPM = 1;
  a.IARCO = 1;
  a.RACC(1, 1) = -50.0f;
  a.RACC(3, 1) = 8.0f;
  b.RACC(1, 1) = 30.0f;
  // The tug's point is set 2 off the centre line so that a test can see the check move it to 0.
  // With 0 here, that step could be dropped without any test noticing.
  b.RACC(2, 1) = 2.0f;
  b.RACC(3, 1) = 6.0f;
  tpcm.HAWSTP = 1;
  tpcm.HAWSLN = 1;
  tpcm.NTYP = 1;
  tpcm.NLIN = 1;
  tpcm.NLINE(1) = 1;
  tpcm.LINTYP(1, 1) = 1;
  line_type(1, 500.0f);
  // This is set to 1 so that the check's own correction shows: for the towline, the consistent
  // case expects it back as 0, along with a height difference in place of an anchor depth.
  tpcm.ANCTYP(1) = 1;
  tpcm.ANGDEP(1) = 180.0f;
  tpcm.NDYNEV = 1;
  tpcm.IDYNEV(1) = 1;
}

// A second, anchored line type for the towing case: line 2 from (30, 0, 6),
// 300 long, its anchor 95 below the keel line.
void second_anchored_type() {
  // Types and lines are both raised to two and type 2 gets one line, so the total of 1 + 1 still
  // equals NLIN. The added type needs a length of 96 to reach its anchor and has 300, so on its
  // own it brings no message. It must be called after towing_case, which sets both counts back to
  // 1.
  tpcm.NTYP = 2;
  tpcm.NLIN = 2;
  tpcm.NLINE(2) = 1;
  tpcm.LINTYP(1, 2) = 2;
  line_type(2, 300.0f);
  tpcm.ANCTYP(2) = 1;
  tpcm.ANCHGT(2) = 95.0f;
  tpcm.RFLD(1, 2) = 30.0f;
  tpcm.RFLD(3, 2) = 6.0f;
}

// A spread mooring of another product (the spread-mooring one): four lines of one type from the
// corners (+-40, +-10, 6), 500 long, anchored 95 down; not single-point.
void spread_case(std::int32_t creator) {
  // The four corners average to x = 0, which agrees with a turret centroid and a moment centre
  // left at 0. The departure angles of 45 are there because four zero angles would be reported as
  // missing data.
  common_case();
  tpcm.CREATR = creator;
  tpcm.NTYP = 1;
  tpcm.NLIN = 4;
  tpcm.NLINE(1) = 4;
  line_type(1, 500.0f);
  tpcm.ANCTYP(1) = 1;
  tpcm.ANCHGT(1) = 95.0f;
  const float corners[4][2] = {{40, 10}, {40, -10}, {-40, 10}, {-40, -10}};
  for (int i = 1; i <= 4; ++i) {
    // Line numbers and record indices count from 1 while the corner table counts from 0, hence the
    // i - 1. Entry i of the type is simply line i, so no line is listed twice.
    tpcm.LINTYP(i, 1) = i;
    tpcm.RFLD(1, i) = corners[i - 1][0];
    tpcm.RFLD(2, i) = corners[i - 1][1];
    tpcm.RFLD(3, i) = 6.0f;
    tpcm.ANGDEP(i) = 45.0f;
  }
}

// The regular wave given as a slope over anchored lines, with the unit system
// and the number of periods (the periods are 5, 5.5, 6, ... s).
std::function<void()> slope_given(std::int32_t nunts, std::int32_t nwp, float slope) {
  // The closure copies its arguments because it runs long after this function has returned, when
  // the test case is set up; references to the parameters would dangle. The ratio worked out
  // further down is T squared times g times slope over 2261.95 times depth, where 2261.95 is 2 pi
  // times 360: the slope in degrees as a fraction of a full turn, times the deep-water wavelength.
  return [=] {
    towing_case();
    second_anchored_type();
    tpcm.LSLPHT = 1;
    tpcm.NUNTS = nunts;
    tpcm.NWP = nwp;
    tpcm.SLPHT = slope;
  };
}

// Each case sets itself up from one of the cases above.
class LinwrnCases : public ::testing::TestWithParam<CheckCase> {};

// One body serves both suites below. Each case brings its setup and expectations, and the check
// itself is passed in as a function, so a new situation needs a new table entry and no new test
// code.
TEST_P(LinwrnCases, MessagesCountsAndDerivedFields) { testing::expect_check_case(GetParam(), LINWRN); }

// The fields of an entry are, in order, the name, the setup, the messages in the order they must
// appear, the number of warnings, the number of fatal warnings and, where given, a function that
// looks at the derived fields. Message texts and counts must be kept in step, since a text such as
// the elastic advice counts as well.
INSTANTIATE_TEST_SUITE_P(
    Towing, LinwrnCases,
    ::testing::Values(
        CheckCase{"consistent", towing_case, {}, 0, 0,
                  [] {
                    // A read-only reference, so the expectations cannot alter the record they
                    // inspect.
                    const TPCM& p = tpcm;
                    EXPECT_EQ(p.BTOUCH, 0) << "the towline's end is off the bottom";
                    // The setup gave this type an anchor type of 1; the check has to turn it into
                    // 0 because the line ends at the barge.
                    EXPECT_EQ(p.ANCTYP(1), 0);
                    EXPECT_EQ(p.ANCHGT(1), -3.0f);  // draft 5 - attachment height 8
                    // With one line type the shortest and the longest line are the same 500. The
                    // cases with a second type tell the two apart.
                    EXPECT_EQ(p.SHORTY, 500.0f);
                    EXPECT_EQ(p.LONGIE, 500.0f);
                    // This follows LSTDYN, which the base case sets to 1. The next case sets it to
                    // 0 and expects 0 here.
                    EXPECT_EQ(p.PRNRAO, 1);
                    EXPECT_EQ(p.TENDON_FLG, 0);
                    // The fairlead is the tug's attachment point on its centre line.
                    EXPECT_EQ(p.RFLD(1, 1), 30.0f);
                    // The tug's point went in with y = 2. The check puts both the fairlead and the
                    // attachment point itself on the centre line, so y is tested again in the
                    // second vessel's array below.
                    EXPECT_EQ(p.RFLD(2, 1), 0.0f);
                    EXPECT_EQ(p.RFLD(3, 1), 6.0f);
                    EXPECT_EQ(p.v2.RACC(1, 1), 30.0f);
                    EXPECT_EQ(p.v2.RACC(2, 1), 0.0f);
                    EXPECT_EQ(p.v2.RACC(3, 1), 6.0f);
                    // With the hawser as the sole line, this x is simply the tug's attachment
                    // point. The buoy case further down has other lines and expects their mean
                    // instead.
                    EXPECT_EQ(p.BXSALM(), 30.0f);
                    EXPECT_EQ(p.BLNHT(), 6.0f);
                    // The barge's point was given in slot 1 and is expected in slot 2 as well,
                    // although the case has just one line.
                    EXPECT_EQ(p.v1.RACC(1, 2), -50.0f);
                    EXPECT_EQ(p.v1.RACC(2, 2), 0.0f);
                    EXPECT_EQ(p.v1.RACC(3, 2), 8.0f);
                    EXPECT_EQ(p.v1.XSALM, -50.0f);
                    EXPECT_EQ(p.v1.TLNHT, 8.0f);
                  }},
        CheckCase{"no_transfer_function_output",
                  [] {
                    towing_case();
                    tpcm.LSTDYN() = 0;
                    // The flag is switched on beforehand so that the check has something to clear.
                    // For the towing product it must come back as 0, while the catenary case below
                    // keeps its 1.
                    tpcm.TENDON_FLG = 1;
                  },
                  {}, 0, 0,
                  [] {
                    EXPECT_EQ(tpcm.PRNRAO, 0);
                    EXPECT_EQ(tpcm.TENDON_FLG, 0);
                  }},
        CheckCase{"table_89",
                  [] {
                    towing_case();
                    // One below the maximum of 90, the closest size that still draws the warning.
                    tpcm.v1.NTAB = 89;
                  },
                  {kTable89}, 1, 0},
        CheckCase{"zero_element_in_first_of_two_types",
                  [] {
                    towing_case();
                    second_anchored_type();
                    // Only the towline gets a zero length. It has no anchor to reach, so no
                    // "insufficient" warning accompanies the fatal one; compare the next case,
                    // where the anchored type is zero as well.
                    tpcm.SLEN(1, 1) = 0.0f;
                  },
                  {fatal(length_nonpositive("1"),
                         {"     The length of subline 1 of line type 1 (page 20, item 4) is 0; it must be",
                          "     positive."})},
                  0, 1,
                  [] {
                    // The zero length takes part in the minimum, while the longest is now the
                    // second type's 300. The second type is anchored, which also turns BTOUCH to
                    // 1.
                    EXPECT_EQ(tpcm.SHORTY, 0.0f);
                    EXPECT_EQ(tpcm.LONGIE, 300.0f);
                    EXPECT_EQ(tpcm.BTOUCH, 1);
                  }},
        CheckCase{"zero_elements_in_both_types",
                  [] {
                    towing_case();
                    second_anchored_type();
                    // Both types fail but a single fatal message is expected, and it names the
                    // later type, 2. That type is anchored and needs 96 to reach the bottom, so
                    // its zero length brings the "insufficient" warning too: one warning and one
                    // fatal in all.
                    tpcm.SLEN(1, 1) = 0.0f;
                    tpcm.SLEN(1, 2) = 0.0f;
                  },
                  {fatal(length_nonpositive("2"),
                         {"     The length of subline 1 of line type 2 (page 20, item 4) is 0; it must be",
                          "     positive."}),
                   too_short(" 2")},
                  1, 1},
        CheckCase{"anchored_type_too_short",
                  [] {
                    towing_case();
                    second_anchored_type();
                    tpcm.SLEN(1, 2) = 95.0f;  // 95 + 6 - 5 = 96 needed
                  },
                  {too_short(" 2")}, 1, 0},
        CheckCase{"fairleads_of_one_type_at_two_heights",
                  [] {
                    towing_case();
                    second_anchored_type();
                    // The line count goes up together with NLINE(2), giving 1 + 2 = 3, so that the
                    // heights of 6 and 7 within type 2 are the one thing wrong. A correct table
                    // would have one type for each height.
                    tpcm.NLIN = 3;
                    tpcm.NLINE(2) = 2;
                    tpcm.LINTYP(2, 2) = 3;
                    tpcm.RFLD(1, 3) = 30.0f;
                    tpcm.RFLD(3, 3) = 7.0f;
                  },
                  {kFairleadHeights}, 1, 0},
        CheckCase{"elastic_curve_with_real_roots",
                  [] {
                    towing_case();
                    // The indices of ALPHA are power, element and type. The slope of the curve is
                    // a1 + 2 a2 x + 3 a3 x^2, which has two real roots when a2^2 exceeds 3 a1 a3.
                    // Here 1 exceeds 0.9, so the slope changes sign and one stress can belong to
                    // several elongations.
                    tpcm.ALPHA(1, 1, 1) = 1.0f;  // 1 > 3 * 1 * 0.3
                    tpcm.ALPHA(2, 1, 1) = 1.0f;
                    tpcm.ALPHA(3, 1, 1) = 0.3f;
                  },
                  {elastic(" 1", " 1"), kElasticAdvice}, 2, 0},
        CheckCase{"elastic_curve_from_the_file_is_not_tested",
                  [] {
                    towing_case();
                    // A negative linear coefficient is a falling curve from the start. The message
                    // must still stay away, because the flag below says that the curve is read
                    // from a file and these coefficients are not used for it.
                    tpcm.ALPHA(1, 1, 1) = -1.0f;
                    tpcm.STRESS_STRAIN_FILE(1) = 1;
                  },
                  {}, 0, 0},
        CheckCase{"no_compliance_passes",
                  [] {
                    towing_case();
                    // With all the coefficients zero there is no stretch at all. The check must
                    // take this as an inextensible line and not as a curve with a zero slope.
                    tpcm.ALPHA(1, 1, 1) = 0.0f;
                  },
                  {}, 0, 0},
        CheckCase{"two_failing_elements",
                  [] {
                    towing_case();
                    // The second element gets its own length, strength and weight, so the elastic
                    // curves are all that is wrong. The three warnings are one for each element
                    // and one for the shared advice.
                    tpcm.NELEM(1) = 2;
                    tpcm.SLEN(2, 1) = 10.0f;
                    tpcm.TBRK(2, 1) = 1000.0f;
                    tpcm.DRYWT(2, 1) = 0.05f;
                    // Element 1 keeps its linear 1e-4, so its slope 1e-4 - 2x turns negative just
                    // beyond x = 0.00005. Element 2 is given a cubic term alone, and its slope of
                    // -3x^2 falls from the beginning.
                    tpcm.ALPHA(2, 1, 1) = -1.0f;  // no cubic term: a falling slope
                    tpcm.ALPHA(3, 2, 1) = -1.0f;
                  },
                  {elastic(" 1", " 1"), elastic(" 1", " 2"), kElasticAdvice}, 3, 0},
        CheckCase{"table_load_exactly_twice_the_weakest",
                  [] {
                    towing_case();
                    // Exactly 2 x 1000, the strength set in line_type. The comparison is strict,
                    // so equality passes, and the next case steps just over it with 2001.
                    tpcm.v1.TLOAD = 2000.0f;
                  },
                  {}, 0, 0},
        CheckCase{"table_load_above_twice_the_weakest",
                  [] {
                    towing_case();
                    tpcm.v1.TLOAD = 2001.0f;
                  },
                  {kBreaking}, 1, 0},
        CheckCase{"no_dry_weight",
                  [] {
                    towing_case();
                    second_anchored_type();
                    // The weight is removed from the second type, so the message has to carry the
                    // type's number and not just the first one.
                    tpcm.DRYWT(1, 2) = 0.0f;
                  },
                  {dry_weight(" 2", " 1")}, 1, 0},
        CheckCase{"spectral_estimates_at_element_ends",
                  [] {
                    towing_case();
                    // Either option alone is accepted; the warning is about the two being on
                    // together.
                    tpcm.RMSFLG = 1;
                    tpcm.GETNODE = 1;
                  },
                  {kSpectralNodes}, 1, 0},
        CheckCase{"wave_to_depth_exactly_0_05",
                  [] {
                    towing_case();
                    second_anchored_type();
                    // 5 over the depth of 100 is exactly the 0.05 limit, which still passes. The
                    // next case takes 5.1, a ratio of 0.051, and must draw the warning.
                    tpcm.SLPHT = 5.0f;
                  },
                  {}, 0, 0},
        CheckCase{"wave_to_depth_above_0_05",
                  [] {
                    towing_case();
                    second_anchored_type();
                    tpcm.SLPHT = 5.1f;
                  },
                  {kLargeAmplitude}, 1, 0},
        // A slope of 2 degrees at the middle period (T(15) = 12 s):
        // 144 * 9.8 * 2 / (2261.95 * 100) = 0.0125; irregular waves: 1.86 Hs / d.
        CheckCase{"slope_given_ratio_small",
                  [] {
                    towing_case();
                    second_anchored_type();
                    // Only the switch is set. The slope of 2 degrees, the periods and the unit
                    // system come from the common start, since nothing in this file assigns them
                    // for this case.
                    tpcm.LSLPHT = 1;
                  },
                  {}, 0, 0},
        // Around the 0.05 limit the ratio pins the period taken, T(NWP/2), and
        // the gravity: 8.0 degrees give 0.04991 at T(15) (T(16) would give
        // 0.0542), 8.1 give 0.05053 (T(14): 0.0464). In feet, g = 32.152:
        // 2.442 degrees give 0.049984 (32.174 would give 0.050018), 2.4435
        // give 0.050015. One period: T(1) = 5 s, 46.1 degrees give 0.04993
        // (T(2) would give 0.0604).
        CheckCase{"slope_at_the_middle_period_8_0", slope_given(kUnitsMetric, 30, 8.0f), {}, 0, 0},
        CheckCase{"slope_at_the_middle_period_8_1", slope_given(kUnitsMetric, 30, 8.1f), {kLargeAmplitude}, 1, 0},
        CheckCase{"slope_in_feet_2_442", slope_given(kUnitsEnglish, 30, 2.442f), {}, 0, 0},
        CheckCase{"slope_in_feet_2_4435", slope_given(kUnitsEnglish, 30, 2.4435f), {kLargeAmplitude}, 1, 0},
        CheckCase{"slope_with_one_period_46_1", slope_given(kUnitsMetric, 1, 46.1f), {}, 0, 0},
        CheckCase{"slope_with_one_period_46_2", slope_given(kUnitsMetric, 1, 46.2f), {kLargeAmplitude}, 1, 0},
        CheckCase{"irregular_sea_steep",
                  [] {
                    towing_case();
                    second_anchored_type();
                    tpcm.LRANDM = 1;
                    tpcm.SWHT(1) = 3.0f;  // 1.86 * 3 / 100 = 0.0558
                  },
                  {kLargeAmplitude}, 1, 0},
        CheckCase{"large_amplitude_without_layers",
                  [] {
                    towing_case();
                    // The base case has a single layer, and no case built on it sets a vertical
                    // span unless it says so. Switching the algorithm on is therefore enough to
                    // draw the warning.
                    tpcm.NLWVFG = 1;
                  },
                  {kNoLayers}, 1, 0},
        CheckCase{"line_count_differs",
                  [] {
                    towing_case();
                    tpcm.NLIN = 2;
                    tpcm.RFLD(1, 2) = 30.0f;
                    tpcm.ANGDEP(2) = 1.0f;
                  },
                  {fatal(total_lines(true, "2", "1"),
                         {"     The line count NLIN is 2 and the line counts NLINE of the NTYP = 1 line",
                          "     types add up to 1 (no page shows these words); they must be equal."})},
                  0, 1},
        CheckCase{"more_types_than_lines",
                  [] {
                    towing_case();
                    // The new type has no line, so the types still add up to 1 and agree with
                    // NLIN. What remains is two types for one line, which is just a warning.
                    tpcm.NTYP = 2;
                    line_type(2, 300.0f);
                  },
                  {total_lines(false, "1", "2")}, 1, 0},
        CheckCase{"line_3_in_two_types",
                  [] {
                    towing_case();
                    tpcm.NTYP = 3;
                    tpcm.NLIN = 4;
                    tpcm.NLINE(2) = 2;
                    tpcm.LINTYP(1, 2) = 3;
                    tpcm.LINTYP(2, 2) = 2;
                    tpcm.NLINE(3) = 1;
                    tpcm.LINTYP(1, 3) = 3;
                    line_type(2, 300.0f);
                    line_type(3, 300.0f);
                    // The lines get equal fairleads so that neither the height test nor the
                    // missing-fairlead tests speak up beside the one under test.
                    for (int i = 2; i <= 4; ++i) {
                      tpcm.RFLD(1, i) = 30.0f;
                      tpcm.RFLD(3, i) = 6.0f;
                    }
                  },
                  {fatal(identification("2"),
                         {"     Entry 1 of the lines of line type 2 (LINTYP(1, 2), which no page shows) is",
                          "     3; it must be listed once, not in 2 entries."})},
                  0, 1},
        CheckCase{"line_number_beyond_the_count",
                  [] {
                    towing_case();
                    tpcm.NTYP = 2;
                    tpcm.NLIN = 3;
                    tpcm.NLINE(2) = 2;
                    tpcm.LINTYP(1, 2) = 2;
                    tpcm.LINTYP(2, 2) = 7;
                    line_type(2, 300.0f);
                    for (int i : {2, 3, 7}) {
                      tpcm.RFLD(1, i) = 30.0f;
                      tpcm.RFLD(3, i) = 6.0f;
                    }
                  },
                  {fatal(identification("2"),
                         {"     Entry 2 of the lines of line type 2 (LINTYP(2, 2), which no page shows) is",
                          "     7; it must be a line of the case, 1 to 3 (NLIN)."})},
                  0, 1},
        // Both attachment points at the origin: three warnings, in this order.
        CheckCase{"attachments_missing",
                  [] {
                    towing_case();
                    for (int k = 1; k <= 3; ++k) tpcm.v1.RACC(k, 1) = tpcm.v2.RACC(k, 1) = 0.0f;
                  },
                  {missing_fairleads(" barge "), missing_fairleads(" "), missing("barge or tanker bow fairlead?")},
                  3, 0},
        CheckCase{"single_line_not_single_point",
                  [] {
                    towing_case();
                    // Without single-point mode, one line at x = 30 is not a spread mooring, hence
                    // the pattern warning. It comes before the fatal message, which asks for at
                    // least two lines.
                    tpcm.v1.LSPM = 0;
                  },
                  {spread_pattern(" Pelkor with "),
                   fatal(kSingleLine,
                       {"     The number of lines (NLIN, which no page shows) is 1; it must be 2 or more",
                        "     without a single-point mooring (LSPM 0)."})},
                  1, 1},
        CheckCase{"locked_turret",
                  [] {
                    towing_case();
                    tpcm.LOCK_TRT = 1;
                  },
                  {kLockedTurret}, 1, 0},
        CheckCase{"mooring_force_off_the_bow_and_spectrum_without_direction",
                  [] {
                    towing_case();
                    // Two independent findings in one case. The force is applied at x = 10 while
                    // the barge's attachment is at -50, and the spectral density of 1 has a force
                    // whose x and y are both 0, so it has no direction to act in.
                    tpcm.v1.AUXFRC = 1;
                    tpcm.v1.LVMR1 = 1;
                    tpcm.v1.XVLOC = 10.0f;
                    tpcm.v1.SPECF1 = 1.0f;
                  },
                  {kForcePoint,
                   fatal(kSpectrumDirection,
                         {"     The barge's constant force's spectral density (SPECF1, which no page",
                          "     shows) is 1; it must be 0 while its x and y (page 7, items 2 and 3) are",
                          "     both 0."})},
                  1, 1},
        CheckCase{"hawser_type_with_two_lines",
                  [] {
                    towing_case();
                    // The line count is raised along with NLINE(1), so the totals agree and the
                    // new line has a valid number. What is left is a hawser type holding two lines
                    // when it may hold one.
                    tpcm.NLIN = 2;
                    tpcm.NLINE(1) = 2;
                    tpcm.LINTYP(2, 1) = 2;
                    tpcm.RFLD(1, 2) = 30.0f;
                    tpcm.RFLD(3, 2) = 6.0f;
                  },
                  {fatal(hawser("1"), {"     The number of lines of the towline's line type 1 (NLINE(1), which no page",
                                       "     shows) is 2; it must be 1."})},
                  0, 1},
        CheckCase{"dynamic_line_beyond_the_count",
                  [] {
                    towing_case();
                    // The case has one line, so number 2 is the smallest that is out of range.
                    tpcm.IDYNEV(1) = 2;
                  },
                  {fatal(kDynamicLine, {"     Entry 1 of the lines for dynamic evaluation (IDYNEV(1), which no page",
                                        "     shows) is 2; it must be at most the number of lines, 1 (NLIN)."})},
                  0, 1},
        CheckCase{"damping_and_periods",
                  [] {
                    towing_case();
                    VesselBlock& a = tpcm.v1;
                    // Five faults at once pin down the order of the messages. The surge damping of
                    // -1 is expected twice: once by the test of negative values and once by the
                    // one that applies with LQUAS on. The sway damping and yaw period follow the
                    // rule "0 or more", so their values have to be negative to be reported.
                    a.LSGLFD = 1;
                    a.SGLFDP = -1.0f;
                    a.LQUAS = 1;
                    a.MORFBK = 1;
                    a.LSWDMP = 1;
                    a.SWMDMP = -1.0f;
                    a.LYWPRD = 1;
                    a.YWK = -1.0f;
                    // The legacy switch is refused only in combination with the time-domain files,
                    // which is why the last assignment of this setup is needed as well.
                    tpcm.LEGACY_ID = 1;
                    a.WriteAuxDatFiles = 1;
                  },
                  {fatal(kLfDamping, {"     The barge's user-specified surge low-frequency damping (page 21, item 3)",
                                      "     is -1; it must be positive."}),
                   fatal(kMoorDamping, {"     The barge's user-specified moor-modified sway damping (SWMDMP, which no",
                                        "     page shows) is -1; it must be 0 or more."}),
                   fatal(kMoorPeriod, {"     The barge's user-specified moor-modified yaw period (YWK, which no page",
                                       "     shows) is -1; it must be 0 or more."}),
                   fatal(kLfDampingUser,
                       {"     The barge's user-specified surge low-frequency damping (page 21, item 3)",
                        "     is -1; it must be positive."}),
                   fatal(kLegacyModal, {"     The legacy modal treatment switch (page 28, item 36) is 1; it must be 0",
                                        "     while the time-domain support files are written (WriteAuxDatFiles, which",
                                        "     no page shows, is 1)."})},
                  0, 5},
        CheckCase{"zero_damping_with_low_frequency_dynamics",
                  [] {
                    towing_case();
                    // The user-specified damping is switched on but its value stays at 0. With
                    // LQUAS on, that is fatal through the second of the two damping tests alone;
                    // the first one lets 0 pass.
                    tpcm.v1.LYWLFD = 1;
                    tpcm.v1.LQUAS = 1;
                  },
                  {fatal(kLfDampingUser,
                       {"     The barge's user-specified yaw low-frequency damping (page 21, item 7) is",
                        "     0; it must be positive."})},
                  0, 1},
        // With the low-frequency dynamics off nothing divides by it: 0 is
        // taken, a negative value is not.
        CheckCase{"negative_damping_without_low_frequency_dynamics",
                  [] {
                    towing_case();
                    tpcm.v1.LSWLFD = 1;
                    tpcm.v1.SWLFDP = -0.01f;
                    tpcm.v1.LQUAS = 0;
                  },
                  {fatal(kLfDamping, {"     The barge's user-specified sway low-frequency damping (page 21, item 5) is",
                                      "     -0.01; it must be 0 or more."})},
                  0, 1}),
    CaseName());

// This uses the same fixture and body as the suite above. The separate prefix keeps the test names
// apart, and googletest needs it to be unique for each instantiation of a suite.
INSTANTIATE_TEST_SUITE_P(
    OtherProducts, LinwrnCases,
    ::testing::Values(
        CheckCase{"spread_consistent", [] { spread_case(kCreatorSpreadMooring); }, {}, 0, 0,
                  [] {
                    EXPECT_EQ(tpcm.BTOUCH, 1);
                    EXPECT_EQ(tpcm.RFLD(1, 1), 40.0f) << "fairleads stay as given";
                  }},
        CheckCase{"spread_without_angles_or_fairleads",
                  [] {
                    // With all fairleads at the origin there is no spread pattern either, so a
                    // warning comes before the two fatal messages. The angles are fatal here,
                    // without single-point mode; the catenary case, which has that mode, expects
                    // just a warning for them.
                    spread_case(kCreatorSpreadMooring);
                    for (int i = 1; i <= 4; ++i) {
                      tpcm.ANGDEP(i) = 0.0f;
                      for (int k = 1; k <= 3; ++k) tpcm.RFLD(k, i) = 0.0f;
                    }
                  },
                  {spread_pattern(" Pelkor with "),
                   fatal(kNoFairleads,
                       {"     Every fairlead of the 4 lines (RFLD, which no page shows) is at (0, 0, 0);",
                        "     one at least must not be."}),
                   fatal(kAnglesFatal, {"     Every departure angle of the 4 lines (ANGDEP, which no page shows) is 0;",
                                        "     one at least must not be."})},
                  1, 2},
        CheckCase{"spread_moment_centre_elsewhere",
                  [] {
                    spread_case(kCreatorSpreadMooring);
                    // The turret centroid stays at 0, so the two x values differ and both are
                    // printed. The setup of the next case moves the two together to keep this
                    // warning out.
                    tpcm.RMCTR(1) = 12.5f;
                  },
                  {differing_x("      .0,     12.5")}, 1, 0},
        CheckCase{"turret_centroid_off",
                  [] {
                    spread_case(kCreatorSpm);
                    // The fairleads average to x = 0 while the centroid is put at 5, and they lie
                    // some 35 to 45 away from it. The first fact gives the centroid warning, the
                    // second the turret pattern warning. The moment centre is set to the same 5 so
                    // that no third one appears.
                    tpcm.v1.LSPM = 1;
                    tpcm.v1.XSALM = 5.0f;
                    tpcm.RMCTR(1) = 5.0f;
                  },
                  {kTurretPattern, kCentroidX}, 2, 0},
        CheckCase{"catenary_single_point",
                  [] {
                    // Three findings meet here: corners that do not suit a single-point system,
                    // angles that are all zero, and a tendon mode with one layer where three are
                    // needed.
                    spread_case(kCreatorCatenaryMooring);
                    tpcm.v1.LSPM = 1;
                    tpcm.ANGDEP(1) = tpcm.ANGDEP(2) = tpcm.ANGDEP(3) = tpcm.ANGDEP(4) = 0.0f;
                    tpcm.TENDON_FLG = 1;
                  },
                  // The catenary product keeps its tendon mode, which needs layers.
                  {spread_pattern(" "), kAnglesWarning,
                   fatal(kThreeLayers,
                       {"     The number of interpolation layers (NLAYER, which no page shows) is 1; it",
                        "     must be 3 or more."})},
                  2, 1,
                  [] { EXPECT_EQ(tpcm.TENDON_FLG, 1); }},
        CheckCase{"turret_without_centroid",
                  [] {
                    spread_case(kCreatorSlowDrift);
                    tpcm.v1.LSPM = 1;
                    // The x values shrink from 40 to 0.4, so the group is compact enough for a
                    // turret and its mean x still equals the centroid's 0. The sole complaint left
                    // is that the centroid itself was not given.
                    for (int i = 1; i <= 4; ++i) tpcm.RFLD(1, i) = tpcm.RFLD(1, i) / 100.0f;
                    tpcm.RFLD(2, 2) = tpcm.RFLD(2, 4) = 10.0f;  // all fairleads near the centroid
                  },
                  {missing("turret centroid data?")}, 1, 0},
        CheckCase{"static_with_four_sublines",
                  [] {
                    spread_case(kCreatorStaticMooring);
                    // Four is one above the limit of three. The added elements get length,
                    // strength and weight but no elastic coefficients, which is accepted as a line
                    // without stretch.
                    tpcm.NELEM(1) = 4;
                    for (int e = 2; e <= 4; ++e) {
                      tpcm.SLEN(e, 1) = 10.0f;
                      tpcm.TBRK(e, 1) = 1000.0f;
                      tpcm.DRYWT(e, 1) = 0.1f;
                    }
                  },
                  {fatal(sublines("1"),
                       {"     The number of sublines of line type 1 (NELEM(1), which no page shows) is",
                        "     4; it must be 3 or fewer."})},
                  0, 1},
        CheckCase{"tension_leg_with_profile_by_distance",
                  [] {
                    spread_case(kCreatorTlp);
                    // This product is expected to switch the tendon flag on by itself and the
                    // large-amplitude algorithm off, so NLWVFG starts at 1 to make the change
                    // visible. Three layers and a positive span satisfy what the tendon mode
                    // demands, which leaves the advice on the profile type.
                    tpcm.LODTYP = 2;
                    tpcm.NLWVFG = 1;
                    tpcm.NLAYER = 3;
                    tpcm.ZSPAN = 10.0f;
                  },
                  {kTendonProfile}, 1, 0,
                  [] {
                    EXPECT_EQ(tpcm.TENDON_FLG, 1);
                    EXPECT_EQ(tpcm.NLWVFG, 0);
                  }},
        CheckCase{"spar_two_layers",
                  [] {
                    spread_case(kCreatorSpar);
                    // One layer short, with a positive span, so the detail lines must name the
                    // layers. The next case has enough layers but no span, and they must name the
                    // span.
                    tpcm.NLAYER = 2;
                    tpcm.ZSPAN = 10.0f;
                  },
                  {fatal(kThreeLayers,
                       {"     The number of interpolation layers (NLAYER, which no page shows) is 2; it",
                        "     must be 3 or more."})},
                  0, 1},
        CheckCase{"spar_three_layers_no_span",
                  [] {
                    spread_case(kCreatorSpar);
                    // The layers alone are set, so the span stays 0. That is fatal for the
                    // simulation, and it also makes the two inputs contradict each other, which
                    // adds the warning after the fatal message.
                    tpcm.NLAYER = 3;
                  },
                  {fatal(kThreeLayers,
                       {"     The vertical interpolation span (ZSPAN, which no page shows) is 0; it must",
                        "     be positive."}),
                   kLayerSpan},
                  1, 1},
        CheckCase{"buoy_hawser_and_its_mean_fairlead",
                  [] {
                    // The four-line spread mooring is rearranged below into a hawser and a
                    // three-line type. The order matters, because spread_case writes type 1 with
                    // four lines and would overwrite the changes if called later.
                    spread_case(kCreatorCalmBuoy);
                    tpcm.v1.IARCO = 1;
                    tpcm.v1.LSPM = 1;
                    tpcm.v1.RACC(1, 1) = -120.0f;
                    tpcm.v1.RACC(3, 1) = 9.0f;
                    tpcm.HAWSTP = 1;
                    tpcm.HAWSLN = 1;
                    // Type 1 holds the hawser alone, type 2 the other three lines.
                    tpcm.NTYP = 2;
                    tpcm.NLINE(1) = 1;
                    tpcm.NLINE(2) = 3;
                    for (int i = 1; i <= 3; ++i) tpcm.LINTYP(i, 2) = i + 1;
                    line_type(2, 500.0f);
                    tpcm.ANCTYP(2) = 1;
                    tpcm.ANCHGT(2) = 95.0f;
                    // All fairleads on the buoy, within a fifth of its length.
                    const float x[4] = {0.0f, 6.0f, 3.0f, -3.0f};
                    for (int i = 1; i <= 4; ++i) {
                      tpcm.RFLD(1, i) = x[i - 1];
                      tpcm.RFLD(2, i) = 1.0f;
                    }
                    // The hawser's height is lowered to 4 while the other lines keep 6, so the
                    // expected BLNHT shows that the height comes from the hawser's own fairlead
                    // and not from a mean.
                    tpcm.RFLD(3, 1) = 4.0f;
                    tpcm.LINTYP(2, 1) = 0;
                    tpcm.LINTYP(3, 1) = 0;
                    tpcm.LINTYP(4, 1) = 0;
                  },
                  {}, 0, 0,
                  [] {
                    const TPCM& p = tpcm;
                    EXPECT_EQ(p.BXSALM(), 2.0f);  // (6 + 3 - 3) / 3, the hawser left out
                    EXPECT_EQ(p.BLNHT(), 4.0f);
                    EXPECT_EQ(p.ANCTYP(1), 0);
                    EXPECT_EQ(p.ANCHGT(1), 5.0f - 9.0f);
                    EXPECT_EQ(p.v1.XSALM, -120.0f);
                    EXPECT_EQ(p.v1.TLNHT, 9.0f);
                    EXPECT_EQ(p.v2.RACC(1, 4), -3.0f);
                    EXPECT_EQ(p.RFLD(3, 1), 4.0f) << "only the towing product moves line 1's fairlead";
                  }}),
    CaseName());

// The first fatal warning as the refusal of a run gives it: its value,
// where it is and what it must be; counts and line numbers of any size are
// written whole.
class LinwrnFirstFatal : public ::testing::TestWithParam<testing::FirstFatalCase> {};

TEST_P(LinwrnFirstFatal, NamesTheValueWhereItIsAndWhatItMustBe) {
  // The towing case is the base and the entry's own setup is a change to it, which is why the
  // entries below contain just the assignments that make the case wrong.
  testing::expect_first_fatal(GetParam(), LINWRN, towing_case);
}

// The expected text is one running sentence, not lines wrapped to the screen as in the suites
// above. It leaves out the headline and says where the value is and what it must be.
INSTANTIATE_TEST_SUITE_P(
    Towing, LinwrnFirstFatal,
    ::testing::Values(
        testing::FirstFatalCase{
            "subline_length_no_number", [] { tpcm.SLEN(1, 1) = std::numeric_limits<float>::quiet_NaN(); },
            "The length of subline 1 of line type 1 (page 20, item 4) is NaN; it must be positive."},
        // Types from 100 up do not fit the two columns of the message's field.
        testing::FirstFatalCase{"type_120_without_length",
                                [] {
                                  // Types 2 to 119 have no elements, so the zero length of type
                                  // 120 is the first fatal finding. One line for 120 types is a
                                  // mere warning, and the total of lines still agrees.
                                  tpcm.NTYP = 120;
                                  line_type(120, 0.0f);
                                },
                                "The length of subline 1 of line type 120 (page 20, item 4) is 0; it must be positive."},
        testing::FirstFatalCase{"line_types_most_negative",
                                [] { tpcm.NTYP = std::numeric_limits<std::int32_t>::min(); },
                                "The line count NLIN is 1 and the line counts NLINE of the NTYP = -2147483648 line "
                                "types add up to 0 (no page shows these words); they must be equal."},
        testing::FirstFatalCase{"line_types_largest",
                                [] { tpcm.NTYP = std::numeric_limits<std::int32_t>::max(); },
                                "The number of line types (NTYP, which no page shows) is 2147483647; it must be 149 or "
                                "fewer."},
        testing::FirstFatalCase{"towline_type_lists_line_minus_one", [] { tpcm.LINTYP(1, 1) = -1; },
                                "The line of the towline's line type 1 (LINTYP(1, 1), which no page shows) is -1; it "
                                "must be the towline's line number, 1 (HAWSLN)."},
        testing::FirstFatalCase{"towline_line_number_largest",
                                [] { tpcm.HAWSLN = std::numeric_limits<std::int32_t>::max(); },
                                "The line of the towline's line type 1 (LINTYP(1, 1), which no page shows) is 1; it "
                                "must be the towline's line number, 2147483647 (HAWSLN)."},
        testing::FirstFatalCase{"tug_towpoint_at_the_origin_without_single_point",
                                [] {
                                  // x and z are cleared but y keeps its 2, which shows that y does
                                  // not save the point from being called missing. Single-point
                                  // mode has to be off, since with it the same fault is reported
                                  // as warnings.
                                  tpcm.v1.LSPM = 0;
                                  tpcm.v2.RACC(1, 1) = tpcm.v2.RACC(3, 1) = 0.0f;
                                },
                                "The tug's towline attachment point (page 17, item 8) has x 0 and z 0; they must not "
                                "both be 0."},
        testing::FirstFatalCase{"second_force_spectrum_without_direction",
                                [] {
                                  // Both switches are on for the second force, but its x and y
                                  // stay 0, so its spectral density of 2 has no direction. The
                                  // detail must name the second force's own words and not those of
                                  // the first.
                                  tpcm.v1.AUXFRC = 1;
                                  tpcm.v1.AXFC2 = 1;
                                  tpcm.v1.SPECF2 = 2.0f;
                                },
                                "The barge's second force's spectral density (SPECF2, which no page shows) is 2; it "
                                "must be 0 while its x and y (XVFRC2 and YVFRC2, which no page shows) are both 0."},
        testing::FirstFatalCase{"dynamic_line_count_largest",
                                [] { tpcm.NDYNEV = std::numeric_limits<std::int32_t>::max(); },
                                "The number of lines for dynamic evaluation (NDYNEV, which no page shows) is "
                                "2147483647; it must be at most the number of lines, 1 (NLIN)."}),
    CaseName());

// 149 lines and types pass; 150 of either is reported, and the passes stay
// inside the arrays (which hold 150 lines but 149 attachment points).
TEST(Linwrn, LargestCounts) {
  for (int count : {149, 150}) {
    // A fresh session for each count, so the screen compared at the end holds the messages of that
    // count alone.
    ConsoleSession s;
    towing_case();
    tpcm.NTYP = count;
    tpcm.NLIN = count;
    // Each type gets the one line with its own number. The totals agree and no line is doubled at
    // either count, so the size limit is the only thing that can be reported at 150. Types beyond
    // the first have no elements and draw no length message.
    for (int t = 1; t <= count; ++t) {
      tpcm.NLINE(t) = 1;
      tpcm.LINTYP(1, t) = t;
      tpcm.RFLD(1, t) = 30.0f;
      tpcm.RFLD(3, t) = 6.0f;
      tpcm.ANGDEP(t) = 1.0f;
    }
    std::int32_t warnem = 0, fwarn = 0;
    LINWRN(warnem, fwarn);
    if (count == 149) {
      EXPECT_EQ(s.screen(), "");
      EXPECT_EQ(fwarn, 0);
      // The last slot of the attachment points must be filled, which shows that the pass really
      // reaches 149 and does not stop one early.
      EXPECT_EQ(tpcm.v2.RACC(1, 149), 30.0f);
    } else {
      const Lines maximum = fatal(
          kMaximum, {"     The number of lines (NLIN, which no page shows) is 150; it must be 149 or", "     fewer."});
      EXPECT_EQ(s.screen(), shown({maximum}));
      EXPECT_EQ(fwarn, 1);
    }
    // Neither count may draw a plain warning: 150 is fatal alone.
    EXPECT_EQ(warnem, 0);
  }
}

// Counts from a damaged file: far beyond the arrays, and negative. The check
// must not read or write outside the record's arrays (the arrays assert their
// bounds in debug builds) and reports the counts.
TEST(Linwrn, CountsBeyondTheArraysAreHeldToThem) {
  {
    ConsoleSession s({""});  // the eighth message pauses
    towing_case();
    tpcm.NTYP = 4000;
    tpcm.NLIN = 4000;
    // The sum is formed from the counts as given, without holding them to the arrays: 100000 here
    // and 1 for type 2 make the 100001 in the expected message.
    tpcm.NLINE(1) = 100000;
    // Element 1 has its length from line_type, so subline 2 is the first without one. The detail
    // mentions the count of 99 because the subline cannot be understood without it.
    tpcm.NELEM(1) = 99;
    tpcm.NDYNEV = 100000;
    tpcm.LINTYP(1, 2) = 1000000;  // a line number no array holds
    tpcm.NLINE(2) = 1;
    tpcm.HAWSLN = 5000;
    std::int32_t warnem = 0, fwarn = 0;
    // An out-of-range access that shows itself as an exception fails the test at this point,
    // before the screen is examined.
    EXPECT_NO_THROW(LINWRN(warnem, fwarn));
    const std::string screen = s.screen();
    // Only the messages with oversized counts are listed. They are looked up one by one and not
    // compared with the whole screen, so other messages and the pause between them do not matter,
    // and neither does the order.
    const std::vector<Lines> messages = {
        fatal(length_nonpositive("1"),
              {"     The length of subline 2 of line type 1 (page 20, item 4; the type counts",
               "     99 sublines, page 17, item 1) is 0; it must be positive."}),
        fatal(total_lines(true, "4000", "4000"),
              {"     The line count NLIN is 4000 and the line counts NLINE of the NTYP = 4000",
               "     line types add up to 100001 (no page shows these words); they must be",
               "     equal."}),
        fatal(identification("2"), {"     Entry 1 of the lines of line type 2 (LINTYP(1, 2), which no page shows) is",
                                    "     1000000; it must be a line of the case, 1 to 4000 (NLIN)."}),
        fatal(hawser("5000"), {"     The number of lines of the towline's line type 1 (NLINE(1), which no page",
                               "     shows) is 100000; it must be 1."}),
        fatal(kDynamicLine, {"     The number of lines for dynamic evaluation (NDYNEV, which no page shows)",
                             "     is 100000; it must be at most the number of lines, 4000 (NLIN)."}),
        fatal(kMaximum, {"     The number of lines (NLIN, which no page shows) is 4000; it must be 149 or",
                         "     fewer."})};
    for (const Lines& m : messages) EXPECT_NE(screen.find(shown({m})), std::string::npos) << shown({m});
    // Counts of any size are written whole, never as a field of asterisks.
    EXPECT_EQ(screen.find("**"), std::string::npos) << screen;
    // A lower bound, like the search above: the case is there to prove that the oversized counts
    // are survived and named, not to fix an exact total.
    EXPECT_GE(fwarn, 4);
  }
  {
    ConsoleSession s;
    towing_case();
    // A negative number of types leaves nothing to add up, so the sum is 0 and differs from the
    // line count of -1. The negative number of dynamic lines brings no message of its own, because
    // the rule is just an upper limit.
    tpcm.NTYP = -3;
    tpcm.NLIN = -1;
    tpcm.HAWSTP = -2;
    tpcm.NDYNEV = -5;
    std::int32_t warnem = 0, fwarn = 0;
    EXPECT_NO_THROW(LINWRN(warnem, fwarn));
    // Single-point mode: no lines are only warned about.
    EXPECT_EQ(s.screen(),
              shown({fatal(total_lines(true, "-1", "-3"),
                           {"     The line count NLIN is -1 and the line counts NLINE of the NTYP = -3 line",
                            "     types add up to 0 (no page shows these words); they must be equal."}),
                     fatal(hawser("1"),
                         {"     The towline's line type (HAWSTP, which no page shows) is -2; it must be a",
                          "     line type, 1 to 150."}),
                     missing_fairleads(" ")}));
  }
}

// A full screen of messages of both kinds is held before the next one.
TEST(Linwrn, PausesAfterSevenMessagesOfBothKinds) {
  // Two answers are laid in although one pause is expected. If the check paused twice, the spare
  // one would be taken and the count of remaining keys below would show it.
  ConsoleSession s({"", "spare"});
  towing_case();
  // Both arguments go in and out: the check adds to what it receives, and the pause depends on the
  // two together, 5 + 2 = 7. The table size of 10 then adds one warning and makes the 6 expected
  // below.
  std::int32_t warnem = 5, fwarn = 2;  // as if the vessel checks had counted seven
  tpcm.v1.NTAB = 10;
  LINWRN(warnem, fwarn);
  EXPECT_EQ(warnem, 6);
  EXPECT_EQ(s.keys_left(), 1u);
  EXPECT_NE(s.screen().find("Press <RETURN> to continue: \n<<CLS>>\n"), std::string::npos) << s.screen();
}

// A new towing case as the End of Session page evaluates it: the defaults of
// a new case with the page's forced settings, then both checks.
TEST(PreRunChecks, DefaultNewTowingCase) {
  ConsoleSession s({"", "spare"});
  // The records are cleared before the new case is filled in, so nothing from an earlier test can
  // reach the defaults that are examined here.
  reset_tpcm();
  reset_lowcof();
  blank_case(identity::NTOGOQ, identity::CREATQ);
  MRINIT('C', identity::CREATQ);
  TPCM& p = tpcm;
  p.CREATR = identity::CREATQ;  // the loader stamps the identity at the end of a creation
  p.EDUNIT = platform::kScreenUnit;
  p.v1.LSPM = p.v2.LSPM = 1;
  p.v1.IARCO = p.v2.IARCO = 1;
  p.NLAYER = 1;
  p.NLWVFG = 0;
  // The towline leaves the tug at half a turn from its heading, so the angle is not zero for a
  // heading of 0 and does not count as missing.
  p.ANGDEP(1) = p.v2.VESAN0 + 180.0f;
  p.LODTYP = 1;
  p.HAWSLN = p.HAWSTP = 1;
  // The same two counters pass through both checks without being reset, because the pause after
  // seven messages has to count across them.
  std::int32_t warnem = 0, fwarn = 0;
  VESWRN(warnem, fwarn);
  LINWRN(warnem, fwarn);
  // The vessel checks give two warnings and four fatal messages. The missing line length makes
  // seven, the dry weight is the eighth, and the pause follows it. Three warnings on the fairleads
  // come after that, so the totals are 2 + 1 + 3 = 6 warnings and 4 + 1 = 5 fatal ones.
  const std::string expected =
      "<<CLS>>\n" +
      shown({{" ++> Warning: A vessel GM is zero."},
             {" ++> Fatal Warning: A vessel gyradii is nonpositive.",
              "     The barge's pitch gyradius (page 3, item 1) is 0; it must be positive."},
             {" ++> Fatal Warning: The water depth is nonpositive.",
              "     The water depth (page 1, item 4) is 0; it must be positive."},
             {" ++> Warning: A vessel beam, length, draft,", "     or displacement is nonpositive."},
             {" ++> Fatal Warning: A vessel water plane area is nonpositive.",
              "     The barge's water plane area (page 2, item 7) is 0; it must be positive."},
             {" ++> Fatal Warning: A vessel draft exceeds water depth.",
              "     The barge's mean draft (page 2, item 10) is 0; it must be less than the",
              "     water depth (page 1, item 4), 0."},
             fatal(length_nonpositive("1"),
                 {"     The length of subline 1 of line type 1 (page 20, item 4) is 0; it must be",
                  "     positive."}),
             dry_weight(" 1", " 1")}) +
      // seven counted before the eighth: a pause and a fresh screen
      " \n Press <RETURN> to continue: \n<<CLS>>\n" +
      shown({missing_fairleads(" barge "), missing_fairleads(" "), missing("barge or tanker bow fairlead?")});
  // The whole screen is compared, so the order of the two checks, the place of the pause and the
  // blanks around it are all part of the expectation.
  EXPECT_EQ(s.screen(), expected);
  EXPECT_EQ(fwarn, 5);
  EXPECT_EQ(warnem, 6);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
