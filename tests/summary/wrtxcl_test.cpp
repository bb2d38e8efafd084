// The frame of the summary stage: files and units, heads, blocks with their
// treatment names and peak-level selection, console output and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/linked_state.hpp"
#include "summary/wrtxcl.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "support/stat_rows.hpp"
#include "support/text_checks.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::golden;
using testing::count_of;

namespace fs = std::filesystem;
using testing::ConsoleSession;

constexpr const char* kTreatment = " :: Line peak load calculation treatment ::   ==> ";
const std::string kRule = " ========================================================================";
const std::string kColons = " ::::::::::::::::::::::::::::::::::::::::::";

std::vector<std::string> file_lines(const ConsoleSession& s, const char* name) {
  return testing::split_lines(testing::file_text(s, name));
}

// The names after the treatment banners, in file order.
std::vector<std::string> treatment_names(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  const std::string head = kTreatment;
  // A position of 0 in rfind accepts the banner only at the start of a record. What follows is
  // kept with its trailing blanks, so expected names must go through padded before they are
  // compared.
  for (const std::string& l : lines)
    if (l.rfind(head, 0) == 0) out.push_back(l.substr(head.size()));
  return out;
}

std::string padded(std::string name) {
  name.resize(75, ' ');
  return name;
}

// A tow writing its reports to files, with titles longer than the 72
// characters the heads keep.
void case_fixture() {
  // Only a few fields are set here. The rest keep whatever state the shared records are in, which
  // is why the loops below call reset_linked_state after each case.
  TPCM& t = tpcm;
  t.EDUNIT = platform::kScreenUnit;
  // With this unit WRTXCL opens, fills and closes XCLDAT.ktxt itself. The screen unit or another
  // connected unit, tried in later tests, creates no such file.
  t.IUNIT = kReportFileUnit;
  // A CREATR of 10 together with a LEGACY_ID of 0 is the combination under which the side files
  // are written.
  t.CREATR = 10;
  t.VERNO = 6.8f;
  t.DURATN = 3.0f;
  t.CID1P() = "Harlox summary frame: first title line, its first 72 characters are kept NOT THIS";
  t.CID2P() = "Second title";
  wavcom.G = 9.8f;
  wavcom.GAUSFK = 3.72f;
}

// The blocks are the case's own algorithm, then the best estimate, then the upper bound. With
// LBOUND 1 the first block already is the upper bound, so the third is dropped and two remain.
// ONETWO 0 gives the two-sigma wording, while both 1 and 7 give the one-sigma wording, so the
// choice is a test for zero and not a comparison with 1.
TEST(WrtxclFrame, BlocksFollowTheCaseCodeWithTheirNames) {
  struct Case {
    std::int32_t LBOUND, ONETWO;
    std::vector<std::string> names;
  };
  const std::string lower = R"(Kelvane "lower bound" algorithm)", upper = R"(Kelvane "upper bound" algorithm)",
                    best = R"(API "net loads best estimate" algorithm)";
  const std::vector<Case> cases = {
      {1, 0, {upper, best}},
      {1, 1, {upper, best}},
      {0, 0, {lower, best, upper}},
      {2, 0, {R"(API "two-sigma LF, peak HF" algorithm)", best, upper}},
      {2, 1, {R"(API "one-sigma LF, peak HF" algorithm)", best, upper}},
      {3, 0, {R"(Kelvane "two-sigma LF, peak HF" algorithm)", best, upper}},
      {3, 7, {R"(Kelvane "one-sigma LF, peak HF" algorithm)", best, upper}},
      {4, 0, {R"(API "peak LF, two-sigma HF" algorithm)", best, upper}},
      {4, 1, {R"(API "peak LF, one-sigma HF" algorithm)", best, upper}},
      {5, 0, {R"(Kelvane "full joint probability distribution" algorithm)", best, upper}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "LBOUND " << c.LBOUND << " ONETWO " << c.ONETWO);
    ConsoleSession session;
    case_fixture();
    tpcm.LBOUND = c.LBOUND;
    tpcm.ONETWO = c.ONETWO;
    WRTXCL();
    const std::vector<std::string> lines = file_lines(session, "XCLDAT.ktxt");
    std::vector<std::string> expected;
    for (const std::string& n : c.names) expected.push_back(padded(n));
    EXPECT_EQ(treatment_names(lines), expected);
    // Each block ends with two empty records: the file does.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 1], "");
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_FALSE(platform::units().connected(21)) << "the summary file is closed";
    // The records are globals. Without the reset, fields set or computed in one case would carry
    // into the next.
    testing::reset_linked_state();
  }
}

TEST(WrtxclFrame, HeadAndBlockOpeningAreLaidOutExactly) {
  ConsoleSession session;
  case_fixture();
  tpcm.LBOUND = 1;
  WRTXCL();
  const std::vector<std::string> lines = file_lines(session, "XCLDAT.ktxt");
  // The first six records are the head, the other seven open the block. Trailing blanks count: the
  // second title is filled to 72 characters, the version ends in a blank, and the record under the
  // column heads is a single blank.
  const std::vector<std::string> expected = {
      kRule,
      " Harlox summary frame: first title line, its first 72 characters are kept",
      " Second title                                                            ",
      " Storm Duration:   3.0 hr",
      " Software Version: 6.80.00 ",
      kRule,
      "",
      kColons,
      std::string(kTreatment) + padded(R"(Kelvane "upper bound" algorithm)"),
      kColons,
      "",
      " \t<<Mean>>\t<<LF_RMS>>\t<<WF_RMS>>\t<<WF_Bandwdth>>\t<<WF_SpecPeak>>\t<<WF_Zero_Up>>\t<<Net_RMS>>"
      "\t<<LF_Max>>\t<<LF_Min>>\t<<WF_Max>>\t<<Net_Max>>\t<<Net_Min>>",
      " ",
  };
  ASSERT_GE(lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  const std::string screen = session.screen();
  EXPECT_NE(screen.find("\n >>> Prepping XCLDAT summaries...\n\n"), std::string::npos) << screen;
  EXPECT_EQ(count_of(screen, "Press <RETURN>"), 0u) << "no pause for a summary in a file";
}

TEST(WrtxclFrame, StormDurationFieldAndItsOverflow) {
  struct Case {
    float DURATN;
    const char* line;
  };
  // The number gets four characters with one decimal. 99.94 rounds to 99.9 and still fits, 100.0
  // needs five and is written as asterisks, and a value below one loses its leading zero.
  const Case cases[] = {{3.0f, " Storm Duration:   3.0 hr"},
                        {0.5f, " Storm Duration:    .5 hr"},
                        {99.94f, " Storm Duration:  99.9 hr"},
                        {100.0f, " Storm Duration:  **** hr"}};
  for (const Case& c : cases) {
    ConsoleSession session;
    case_fixture();
    tpcm.DURATN = c.DURATN;
    WRTXCL();
    EXPECT_EQ(file_lines(session, "XCLDAT.ktxt").at(3), c.line);
    testing::reset_linked_state();
  }
}

TEST(WrtxclFrame, SwellNotesAndTheNodeOptionNote) {
  const std::string swell = " ++> Note: Bandwidth and SpecPeak data lack swell contributions.";
  const std::string second = " ++> Note: Bandwidth and SpecPeak data lack second swell contributions.";
  const std::vector<std::string> option = {
      R"( ++> Note: User options "Spectral estimates for line load WF standard deviations")",
      R"(           and "Line loads and motions at element end points" are presently)",
      R"(           incompatible. Please disable one or the other.)"};
  struct Case {
    std::int32_t LSWELL, LSWEL2, LRANDM, RMSFLG, GETNODE;
    std::vector<std::string> notes;  // between the version and the closing rule
    bool option_note;
  };
  // The first note needs the first swell and the random sea together, and a second swell does not
  // change it. Without the sea, the second note needs both swells; one swell alone brings no note.
  // The option note needs RMSFLG and GETNODE both equal to 1, and a 2 in either of them suppresses
  // it.
  const std::vector<Case> cases = {
      {0, 0, 1, 0, 0, {}, false},
      {1, 0, 1, 0, 0, {"", swell}, false},
      {1, 1, 1, 0, 0, {"", swell}, false},
      {1, 1, 0, 0, 0, {"", second}, false},
      {1, 0, 0, 0, 0, {}, false},
      {0, 1, 0, 0, 0, {}, false},
      {0, 0, 1, 1, 1, {"", option[0], option[1], option[2]}, true},
      {1, 0, 1, 1, 1, {"", swell, "", option[0], option[1], option[2]}, true},
      {0, 0, 1, 2, 1, {}, false},
      {0, 0, 1, 1, 2, {}, false},
      {0, 0, 1, 1, 0, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "LSWELL " << c.LSWELL << " LSWEL2 " << c.LSWEL2 << " LRANDM " << c.LRANDM
                                    << " RMSFLG " << c.RMSFLG << " GETNODE " << c.GETNODE);
    ConsoleSession session;
    case_fixture();
    tpcm.LSWELL = c.LSWELL;
    tpcm.LSWEL2 = c.LSWEL2;
    tpcm.LRANDM = c.LRANDM;
    tpcm.RMSFLG = c.RMSFLG;
    tpcm.GETNODE = c.GETNODE;
    WRTXCL();
    const std::vector<std::string> lines = file_lines(session, "XCLDAT.ktxt");
    ASSERT_GT(lines.size(), 6 + c.notes.size());
    const std::vector<std::string> notes(lines.begin() + 5, lines.begin() + 5 + static_cast<long>(c.notes.size()));
    EXPECT_EQ(notes, c.notes);
    // Finding the rule directly after the expected notes proves that no further note was written.
    EXPECT_EQ(lines[5 + c.notes.size()], kRule);
    if (c.GETNODE != 0) {
      // The node-motion file has the same head without the option note.
      const std::string node = ConsoleSession::read_file(session.dir() / "Node_Motn.ktxt");
      EXPECT_EQ(count_of(node, "User options"), 0u);
      // The search text does not match the second note, which reads "lack second swell", so the
      // count refers to the first note alone.
      EXPECT_EQ(count_of(node, "lack swell"), c.LSWELL != 0 && c.LRANDM != 0 ? 1u : 0u);
    }
    testing::reset_linked_state();
  }
}

TEST(WrtxclFrame, SideFilesOnlyForThisProgramsOwnCases) {
  struct Case {
    std::int32_t CREATR, LEGACY_ID, GETNODE, DOHINGE;
    bool node, hinge;
  };
  // Both side files need CREATR 10 and LEGACY_ID 0; the second and third rows break one condition
  // each and lose both files. The two flags then act separately, and a DOHINGE of 2 counts as set.
  const Case cases[] = {
      {10, 0, 1, 1, true, true},  {14, 0, 1, 1, false, false}, {10, 1, 1, 1, false, false},
      {10, 0, 1, 0, true, false}, {10, 0, 0, 2, false, true},  {13, 0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "CREATR " << c.CREATR << " LEGACY_ID " << c.LEGACY_ID << " GETNODE "
                                    << c.GETNODE << " DOHINGE " << c.DOHINGE);
    ConsoleSession session;
    case_fixture();
    tpcm.CREATR = c.CREATR;
    tpcm.LEGACY_ID = c.LEGACY_ID;
    tpcm.GETNODE = c.GETNODE;
    tpcm.DOHINGE() = c.DOHINGE;
    tpcm.LBOUND = 0;
    WRTXCL();
    EXPECT_TRUE(fs::exists(session.dir() / "XCLDAT.ktxt"));
    EXPECT_EQ(fs::exists(session.dir() / "Node_Motn.ktxt"), c.node);
    EXPECT_EQ(fs::exists(session.dir() / "Hinge_Motn.ktxt"), c.hinge);
    // All three units must be free after the stage, whether or not this case used them.
    for (int unit : {21, 123, 124}) EXPECT_FALSE(platform::units().connected(unit)) << unit;
    if (c.node) {
      const std::vector<std::string> node = file_lines(session, "Node_Motn.ktxt");
      EXPECT_EQ(treatment_names(node).size(), 3u);
      EXPECT_EQ(node.at(0), kRule);
      EXPECT_EQ(node.at(5), kRule);
    }
    if (c.hinge) {
      EXPECT_EQ(treatment_names(file_lines(session, "Hinge_Motn.ktxt")).size(), 3u);
    }
    testing::reset_linked_state();
  }
}

TEST(WrtxclFrame, NodeFileBlockOpensWithTheReducedHeading) {
  // The heading is converted to degrees, brought into the range from 0 to 360 and written in seven
  // characters with two decimals. 41.07 therefore gets two leading blanks, and zero has no digit
  // before the point.
  struct Case {
    float VESANG;  // radians
    const char* heading;
  };
  // -0.5 rad = -28.64789 deg, reduced 331.35211; 7 rad = 401.07046, reduced 41.07046.
  const Case cases[] = {{-0.5f, " 331.35"}, {7.0f, "  41.07"}, {0.0f, "    .00"}};
  for (const Case& c : cases) {
    ConsoleSession session;
    case_fixture();
    tpcm.GETNODE = 1;
    tpcm.LBOUND = 1;
    equilb.VESANG = c.VESANG;
    WRTXCL();
    const std::vector<std::string> node = file_lines(session, "Node_Motn.ktxt");
    // Head (6 records), then the opening of the first block.
    const std::vector<std::string> expected = {
        "", kColons, std::string(kTreatment) + padded(R"(Kelvane "upper bound" algorithm)"), kColons, "",
        std::string(" \tVessel Heading: \t") + c.heading, ""};
    ASSERT_GE(node.size(), 6 + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(node[6 + i], expected[i]) << i;
    testing::reset_linked_state();
  }
}

TEST(WrtxclFrame, ConsoleOutputOpensNothingAndPausesPerBlock) {
  // Three blocks with both side outputs interleaved on the console, a
  // pause after each block.
  ConsoleSession session({"", "", ""});
  case_fixture();
  tpcm.IUNIT = platform::kScreenUnit;
  tpcm.GETNODE = 1;
  tpcm.DOHINGE() = 1;
  tpcm.LBOUND = 0;
  WRTXCL();
  const std::string screen = session.screen();
  EXPECT_EQ(count_of(screen, "Press <RETURN> to continue: "), 3u) << screen;
  // The session was given three empty replies. Three prompts with no reply left over mean exactly
  // one pause per block.
  EXPECT_EQ(session.keys_left(), 0u);
  EXPECT_EQ(count_of(screen, kRule + "\n"), 6u) << "three heads";
  // Three blocks times three outputs give 9 banners, and two rules in each of three heads give the
  // 6 above. The vessel heading belongs to the node output alone, hence 3 below.
  EXPECT_EQ(count_of(screen, kTreatment), 9u) << "three openings per block";
  EXPECT_EQ(count_of(screen, "\tVessel Heading: \t"), 3u);
  for (const char* name : {"XCLDAT.ktxt", "Node_Motn.ktxt", "Hinge_Motn.ktxt"})
    EXPECT_FALSE(fs::exists(session.dir() / name)) << name;
}

TEST(WrtxclFrame, ReportUnitOtherThanTheConsoleIsNeitherPausedNorClosed) {
  ConsoleSession session;
  case_fixture();
  constexpr int kReportUnit = 30;
  platform::units().open(kReportUnit, "report.txt", platform::Form::Formatted, platform::Disp::Replace);
  tpcm.IUNIT = kReportUnit;
  tpcm.LBOUND = 2;
  WRTXCL();
  // The test opened this unit itself, so the stage must leave it connected. The test then closes
  // it before reading, so that the file on disk is complete.
  EXPECT_TRUE(platform::units().connected(kReportUnit));
  platform::units().close(kReportUnit);
  EXPECT_EQ(treatment_names(file_lines(session, "report.txt")).size(), 3u);
  EXPECT_EQ(count_of(session.screen(), "Press <RETURN>"), 0u);
  EXPECT_FALSE(fs::exists(session.dir() / "XCLDAT.ktxt"));
}

// The selection at the top of each block, run in block order on one work
// record as the stage does (the best estimate keeps what block 1 chose).
TEST(WrtxclFrame, PeakLevelSelectionByBlock) {
  constexpr float kGaus = 3.72f;
  // LFPKID and WFPKID hold a level: 1 for one sigma, 2 for two sigma, 3 for the peak. WFPKFC is
  // the matching multiple of sigma, and the last four are the expected MSNP selectors.
  struct Expect {
    std::int32_t LFPKID, WFPKID;
    float WFPKFC;
    std::int32_t xp, xm, yp, ym;
  };
  struct Case {
    std::int32_t LBOUND, SIGSEL;
    std::vector<Expect> blocks;
  };
  const Expect upper{3, 3, kGaus, 1, 3, 2, 4};
  // With LBOUND 4 and SIGSEL 2, block 1 sets WFPKID 2 and the factor 2.0; block 2 raises WFPKID to
  // 3 but keeps the factor and the selectors; block 3 sets everything to the upper bound's values,
  // factor 3.72. With LBOUND 2 and SIGSEL 1, block 2 moves LFPKID from 1 to 3 and leaves the
  // selectors 9, 10, 5, 6 in place.
  const std::vector<Case> cases = {
      {1, 2, {upper, upper}},
      {0, 2, {{3, 3, kGaus, 9, 10, 5, 6}, {3, 3, kGaus, 9, 10, 5, 6}, upper}},
      {2, 1, {{1, 3, kGaus, 9, 10, 5, 6}, {3, 3, kGaus, 9, 10, 5, 6}, upper}},
      {2, 2, {{2, 3, kGaus, 11, 12, 7, 8}, {3, 3, kGaus, 11, 12, 7, 8}, upper}},
      {3, 1, {{1, 3, kGaus, 9, 10, 5, 6}, {3, 3, kGaus, 9, 10, 5, 6}, upper}},
      {3, 2, {{2, 3, kGaus, 11, 12, 7, 8}, {3, 3, kGaus, 11, 12, 7, 8}, upper}},
      {4, 1, {{3, 1, 1.0f, 1, 3, 2, 4}, {3, 3, 1.0f, 1, 3, 2, 4}, upper}},
      {4, 2, {{3, 2, 2.0f, 1, 3, 2, 4}, {3, 3, 2.0f, 1, 3, 2, 4}, upper}},
      // Codes without a selection of their own take the upper bound's.
      {5, 2, {upper, upper, upper}},
      {6, 1, {upper, upper, upper}},
      {-1, 2, {upper, upper, upper}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "LBOUND " << c.LBOUND << " SIGSEL " << c.SIGSEL);
    // One XclWork serves all the blocks of a case. Creating it inside the block loop would lose
    // what block 1 chose, and block 2 would have nothing to keep.
    XclWork w;
    w.SIGSEL = c.SIGSEL;
    w.NALG = c.LBOUND == 1 ? 2 : 3;
    ASSERT_EQ(static_cast<std::size_t>(w.NALG), c.blocks.size());
    for (w.IALG = 1; w.IALG <= w.NALG; ++w.IALG) {
      SCOPED_TRACE(::testing::Message() << "block " << w.IALG);
      w.LBNDQ = xcl_block_code(w.IALG, c.LBOUND);
      EXPECT_EQ(w.LBNDQ, w.IALG == 1 ? c.LBOUND : w.IALG == 2 ? 6 : 1);
      select_peak_levels(w, kGaus);
      const Expect& e = c.blocks[static_cast<std::size_t>(w.IALG - 1)];
      EXPECT_EQ(w.LFPKID, e.LFPKID);
      EXPECT_EQ(w.WFPKID, e.WFPKID);
      EXPECT_EQ(w.WFPKFC, e.WFPKFC);
      EXPECT_EQ(w.MSNPXP_WF, e.xp);
      EXPECT_EQ(w.MSNPXM_WF, e.xm);
      EXPECT_EQ(w.MSNPYP_WF, e.yp);
      EXPECT_EQ(w.MSNPYM_WF, e.ym);
    }
  }
}

TEST(WrtxclFrame, TreatmentNamesAreSeventyFiveCharacters) {
  // The range runs past the table at both ends: -1 and 7 have no treatment of their own, and 7
  // must get the upper bound's name. Codes 5 and 6 name no sigma level, so SIGSEL must not change
  // their text.
  for (std::int32_t code = -1; code <= 7; ++code)
    for (std::int32_t sigsel : {1, 2}) EXPECT_EQ(xcl_treatment_name(code, sigsel).size(), 75u);
  EXPECT_EQ(xcl_treatment_name(7, 2), xcl_treatment_name(1, 2));
  EXPECT_EQ(xcl_treatment_name(5, 1), xcl_treatment_name(5, 2));
  EXPECT_EQ(xcl_treatment_name(6, 1), xcl_treatment_name(6, 2));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// A moored vessel with results in every record the rows read: offset
// tables, vessel loads, line loads of line 1 and an excluded line 2 of
// NELEM elements.
void results_fixture(std::int32_t NELEM) {
  case_fixture();
  TPCM& t = tpcm;
  t.NDYNEV = 2;
  t.IDYNEV(1) = 1;
  t.IDYNEV(2) = 2;
  t.NELEM(1) = NELEM;
  t.LRANDM = 1;
  lincom.LINEID(1) = 1;
  lincom.LINEID(2) = kLineExcluded + 1;
  PASCOM& p = pascom;
  p.WXGRMS = 1.5f;
  p.WYGRMS = 0.8f;
  p.WHVRMS = 0.6f;
  p.WXGRMSDOT = 0.9f;
  p.WYGRMSDOT = 0.5f;
  p.WHVRMSDOT = 0.4f;
  p.VES_MOT_RMS(6) = 0.01f;
  EQUILB& e = equilb;
  e.XCGVAR = 10.0f;
  e.YCGVAR = -2.0f;
  e.ZCGVAR = 0.5f;
  e.VESANG = 0.1f;
  OUTCOM& o = outcom;
  for (int c = 1; c <= 4; ++c) {
    for (int k = 1; k <= 3; ++k) {
      const float s = static_cast<float>(k);
      // Component c (x, y, yaw in radians, z) of the turnaround poses at level k.
      const float base = c == 3 ? 0.1f : 10.0f, step = c == 3 ? 0.02f : 2.0f;
      // The excursions lie around the mean pose set above. For x at level 1 they run from 10 - 2 -
      // 0.2 = 7.8 to 12.2; for yaw, component 3, from 0.1 - 0.02 - 0.006 = 0.074 to 0.126 rad.
      o.GXMAXQ(c, k) = base + step * s + 0.1f * step * static_cast<float>(c);
      o.GXMINQ(c, k) = base - step * s - 0.1f * step * static_cast<float>(c);
      o.GYMAXQ(c, k) = -2.0f + 1.0f * s;
      o.GYMINQ(c, k) = -2.0f - 1.0f * s;
    }
  }
  for (int k = 1; k <= 3; ++k) {
    o.YAWMAX(k) = 0.1f + 0.02f * static_cast<float>(k);
    o.YAWMIN(k) = 0.1f - 0.02f * static_cast<float>(k);
  }
  o.FXMEAN = 120.0f;
  o.FYMEAN = -30.0f;
  o.FZMEAN = 400.0f;
  o.FZMEN0 = 380.0f;
  o.TXMEAN = 15.0f;
  o.TYMEAN = -8.0f;
  for (int i = 1; i <= 6; ++i) {
    for (int c = 1; c <= 13; ++c) {
      // The values vary with the column, so reading a neighbouring one changes the printed number:
      // LFVARR(2, 5) is 25, and WFVARR(2, 3, 4) is 2 + 3 + 1 = 6.
      o.LFVARR(i, c) = 10.0f * static_cast<float>(i) + static_cast<float>(c);
      for (int k = 1; k <= 3; ++k) o.WFVARR(i, k, c) = static_cast<float>(i + k) + 0.25f * static_cast<float>(c);
    }
  }
  // Node states along the lines: a straight line falling from the
  // fairlead, tensions dropping toward the anchor, larger at the offsets.
  for (int line = 1; line <= 2; ++line) {
    for (int n = 1; n <= NELEM + 1; ++n) {
      // This falls from 1 at node 1, the fairlead, to 0 at node NELEM + 1, the anchor. With 25
      // elements, node 2 has 24/25 = 0.96.
      const float along = static_cast<float>(NELEM + 1 - n) / static_cast<float>(NELEM);
      for (int c = 1; c <= 6; ++c) {
        for (int s = 1; s <= 2; ++s) {
          // Case 4 is the mean, so its two sides coincide; the other cases move by plus or minus
          // their own number. At the fairlead TMEANI in case 3 is 515 on the plus side and 485 on
          // the minus side, and in case 4 it is 500, equal to TMEAN.
          const float shift = c == 4 ? 0.0f : (s == 1 ? 1.0f : -1.0f) * static_cast<float>(c);
          o.NODE_X(n, line, c, s) = 300.0f * along + shift;
          o.NODE_Z(n, line, c, s) = 60.0f * along;
          o.NODE_T(n, line, c, s) = 0.2f * along;
          o.TMEANI(n, line, c, s) = 400.0f + 100.0f * along + 5.0f * shift;
        }
      }
    }
  }
  for (int line = 1; line <= 2; ++line) {
    o.TMEAN(line) = 500.0f;
    for (int c = 1; c <= 6; ++c)
      for (int k = 1; k <= 6; ++k)
        for (int s = 1; s <= 2; ++s) o.HFLNLD(line, c, k, s) = 20.0f * static_cast<float>(k) + static_cast<float>(c + s);
    for (int k = 1; k <= 6; ++k) {
      // The two sides are not symmetric about 500, so a mix-up of them is visible: at k = 3 they
      // are 590 and 425.
      o.TQSRAN(line, k, 1) = 500.0f + 30.0f * static_cast<float>(k);
      o.TQSRAN(line, k, 2) = 500.0f - 25.0f * static_cast<float>(k);
    }
  }
}

struct Scan {
  std::size_t rows = 0, line_rows = 0, nonzero_line_rows = 0;
};

// The label decides whether a row must end with a tab, so a new kind of line row has to be added
// here, or check_rows will read it as a vessel row.
bool is_line_row(const std::string& label) {
  return label.rfind(" Fairlead", 0) == 0 || label.find("F'lead") != std::string::npos ||
         label.find("Node") != std::string::npos || label.find("Anchor") != std::string::npos;
}

// Every statistics row of a summary: twelve 12-character fields after the
// label, a closing tab only on line rows, the net RMS the root-sum-square of
// the two RMS columns, and on motion rows the wave-frequency maximum the
// Gaussian peak factor times the RMS.
Scan check_rows(const std::vector<std::string>& lines, float GAUSFK) {
  Scan scan;
  for (const std::string& row : lines) {
    // Records without a tab are titles, rules, notes and banners, and the column heads are
    // recognised by their first name. The vessel heading record of the node file holds tabs and
    // would not be skipped, so this scan suits XCLDAT.ktxt only.
    if (row.find('\t') == std::string::npos || row.find("<<Mean>>") != std::string::npos) continue;
    SCOPED_TRACE(row);
    const std::string label = testing::tab_fields(row)[0];
    const bool line = is_line_row(label);
    const testing::RowValues v = testing::read_row(row, line ? testing::RowEnd::Tab : testing::RowEnd::Field).v;
    ++scan.rows;
    if (line) {
      ++scan.line_rows;
      if (std::any_of(v.begin(), v.end(), [](double x) { return x != 0.0; })) ++scan.nonzero_line_rows;
    }
    // Printed values are rounded to within 0.005. The two inputs can shift the root by 0.0071 and
    // the printed result adds another 0.005, about 0.012 in all.
    EXPECT_NEAR(v[6], std::hypot(v[1], v[2]), 0.016) << "Net_RMS";
    if (label == " Gx" || label == " Gy" || label == " Gz" || label == " Gxy" || label == " Yaw") {
      // The rounding of the RMS is multiplied by the peak factor, 0.005 x 3.72 = 0.0186, and the
      // printed maximum adds its own 0.005.
      EXPECT_NEAR(v[9], GAUSFK * v[2], 0.005 * GAUSFK + 0.006) << "WF_Max";
    }
  }
  return scan;
}

// Whole files of the results fixture, reviewed line by line: the summary
// with two blocks in basin units and with three blocks in one-sigma form;
// the node-motion file of one element and of 25 (node labels "  Node 2_T"
// and "  Node12_T") on earth and on line axes, each with the excluded line
// 2, whose table rows close with a tab.
TEST(WrtxclWhole, FilesEqualTheirGoldens) {
  struct Case {
    const char* golden;
    const char* file;
    std::int32_t LBOUND, ONETWO, GETNODE, NELEM, NODE_MOT_PERP, NUNTS, LFBASIN;
  };
  const Case cases[] = {
      {"xcldat_lbound1_two.ktxt", "XCLDAT.ktxt", 1, 0, 0, 1, 0, 1, 1},
      {"xcldat_lbound2_one.ktxt", "XCLDAT.ktxt", 2, 1, 0, 1, 0, 0, 0},
      {"node_motn_1_earth.ktxt", "Node_Motn.ktxt", 1, 0, 1, 1, 0, 0, 0},
      {"node_motn_25_line.ktxt", "Node_Motn.ktxt", 1, 0, 1, 25, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    ConsoleSession session;
    results_fixture(c.NELEM);
    tpcm.LBOUND = c.LBOUND;
    tpcm.ONETWO = c.ONETWO;
    tpcm.GETNODE = c.GETNODE;
    tpcm.NODE_MOT_PERP = c.NODE_MOT_PERP;
    tpcm.NUNTS = c.NUNTS;
    tpcm.LFBASIN = c.LFBASIN;
    WRTXCL();
    // The whole text is compared, so blanks at the end of a record and the closing empty records
    // count too.
    EXPECT_EQ(ConsoleSession::read_file(session.dir() / c.file), golden(c.golden));
    testing::reset_linked_state();
  }
}

TEST(WrtxclWhole, EveryRowKeepsTheLayoutAndItsRelations) {
  for (std::int32_t LBOUND : {1, 2, 4}) {
    for (std::int32_t ONETWO : {0, 1}) {
      for (std::int32_t GETNODE : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "LBOUND " << LBOUND << " ONETWO " << ONETWO << " GETNODE " << GETNODE);
        ConsoleSession session;
        results_fixture(1);
        tpcm.LBOUND = LBOUND;
        tpcm.ONETWO = ONETWO;
        tpcm.GETNODE = GETNODE;
        WRTXCL();
        // The peak factor is read from the global record, so this has to run before the reset
        // below.
        const Scan scan = check_rows(file_lines(session, "XCLDAT.ktxt"), wavcom.GAUSFK);
        const std::size_t blocks = LBOUND == 1 ? 2 : 3;
        // Per block: 7 motion, 8 load, 3 relative and 6 acceleration rows,
        // and per line a fairlead row, or a fairlead and an anchor node row.
        const std::size_t per_line = GETNODE == 0 ? 1 : 2;
        // For LBOUND 1 and GETNODE 0 this is 2 x (24 + 2) = 52 rows, 4 of them line rows. For
        // three blocks with GETNODE 1 it is 3 x 28 = 84, 12 of them line rows.
        EXPECT_EQ(scan.rows, blocks * (24 + 2 * per_line));
        EXPECT_EQ(scan.line_rows, blocks * 2 * per_line);
        if (GETNODE == 0) {
          EXPECT_EQ(scan.nonzero_line_rows, blocks) << "the excluded line's rows are zero";
        }
        testing::reset_linked_state();
      }
    }
  }
}

// Basin units scale the vessel and line loads by gravity and nothing else.
TEST(WrtxclWhole, BasinUnitsScaleLoadsOnly) {
  std::vector<std::string> runs[2];
  // LFBASIN doubles as the index into runs. NUNTS is 1 both times, so LFBASIN is the only input
  // that differs between the two files.
  for (std::int32_t LFBASIN : {0, 1}) {
    ConsoleSession session;
    results_fixture(1);
    tpcm.NUNTS = 1;
    tpcm.LFBASIN = LFBASIN;
    tpcm.LBOUND = 0;
    WRTXCL();
    runs[LFBASIN] = file_lines(session, "XCLDAT.ktxt");
    testing::reset_linked_state();
  }
  ASSERT_EQ(runs[0].size(), runs[1].size());
  std::size_t scaled = 0;
  for (std::size_t i = 0; i < runs[0].size(); ++i) {
    const std::vector<std::string> a = testing::tab_fields(runs[0][i]), b = testing::tab_fields(runs[1][i]);
    const bool load = a[0].rfind(" VF", 0) == 0 || a[0].rfind(" VM", 0) == 0 || a[0].rfind(" Fairlead", 0) == 0;
    // A record that is not a load row, such as a head, a banner or a motion row, must be the same
    // text in both files.
    if (!load || a.size() < 13) {
      EXPECT_EQ(runs[1][i], runs[0][i]);
      continue;
    }
    ++scaled;
    SCOPED_TRACE(runs[1][i]);
    for (std::size_t c = 1; c <= 12; ++c) {
      const double x = std::strtod(a[c].c_str(), nullptr), y = std::strtod(b[c].c_str(), nullptr);
      // Periods and the bandwidth are not loads.
      if (c == 4 || c == 5 || c == 6) {
        EXPECT_EQ(b[c], a[c]) << "column " << c;
      } else {
        // The unscaled number is known to within 0.005, which the factor 9.8 enlarges to 0.049,
        // and the scaled one adds its own 0.005. The 9.8 is the gravity set by case_fixture.
        EXPECT_NEAR(y, 9.8 * x, 0.005 * 9.8 + 0.006) << "column " << c;
      }
    }
  }
  // Three blocks of 8 vessel load rows and 2 fairlead rows make 30; the excluded line's zero row
  // counts too. Without this check the loop would also pass if no label matched.
  EXPECT_EQ(scaled, 3u * (8 + 2));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
