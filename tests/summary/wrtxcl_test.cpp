// The frame of the summary stage: files and units, heads, blocks with their
// treatment names and peak-level selection, console output and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "state/reset.hpp"
#include "summary/wrtxcl.hpp"
#include "support/console_session.hpp"

namespace harlox {
namespace {

namespace fs = std::filesystem;
using testing::ConsoleSession;

constexpr const char* kTreatment = " :: Line peak load calculation treatment ::   ==> ";
const std::string kRule = " ========================================================================";
const std::string kColons = " ::::::::::::::::::::::::::::::::::::::::::";

std::vector<std::string> split_lines(const std::string& all) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    out.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::vector<std::string> file_lines(const ConsoleSession& s, const char* name) {
  return split_lines(ConsoleSession::read_file(s.dir() / name));
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The names after the treatment banners, in file order.
std::vector<std::string> treatment_names(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  const std::string head = kTreatment;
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
  TPCM& t = tpcm;
  t.EDUNIT = platform::kScreenUnit;
  t.IUNIT = 1;
  t.CREATR = 10;
  t.VERNO = 6.8f;
  t.DURATN = 3.0f;
  t.CID1P() = "Harlox summary frame: first title line, its first 72 characters are kept NOT THIS";
  t.CID2P() = "Second title";
  wavcom.G = 9.8f;
  wavcom.GAUSFK = 3.72f;
}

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
    reset_all_state();
  }
}

TEST(WrtxclFrame, HeadAndBlockOpeningAreLaidOutExactly) {
  ConsoleSession session;
  case_fixture();
  tpcm.LBOUND = 1;
  WRTXCL();
  const std::vector<std::string> lines = file_lines(session, "XCLDAT.ktxt");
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
  EXPECT_EQ(count(screen, "Press <RETURN>"), 0u) << "no pause for a summary in a file";
}

TEST(WrtxclFrame, StormDurationFieldAndItsOverflow) {
  struct Case {
    float DURATN;
    const char* line;
  };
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
    reset_all_state();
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
    EXPECT_EQ(lines[5 + c.notes.size()], kRule);
    if (c.GETNODE != 0) {
      // The node-motion file has the same head without the option note.
      const std::string node = ConsoleSession::read_file(session.dir() / "Node_Motn.ktxt");
      EXPECT_EQ(count(node, "User options"), 0u);
      EXPECT_EQ(count(node, "lack swell"), c.LSWELL != 0 && c.LRANDM != 0 ? 1u : 0u);
    }
    reset_all_state();
  }
}

TEST(WrtxclFrame, SideFilesOnlyForThisProgramsOwnCases) {
  struct Case {
    std::int32_t CREATR, LEGACY_ID, GETNODE, DOHINGE;
    bool node, hinge;
  };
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
    reset_all_state();
  }
}

TEST(WrtxclFrame, NodeFileBlockOpensWithTheReducedHeading) {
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
    reset_all_state();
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
  EXPECT_EQ(count(screen, "Press <RETURN> to continue: "), 3u) << screen;
  EXPECT_EQ(session.keys_left(), 0u);
  EXPECT_EQ(count(screen, kRule + "\n"), 6u) << "three heads";
  EXPECT_EQ(count(screen, kTreatment), 9u) << "three openings per block";
  EXPECT_EQ(count(screen, "\tVessel Heading: \t"), 3u);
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
  EXPECT_TRUE(platform::units().connected(kReportUnit));
  platform::units().close(kReportUnit);
  EXPECT_EQ(treatment_names(file_lines(session, "report.txt")).size(), 3u);
  EXPECT_EQ(count(session.screen(), "Press <RETURN>"), 0u);
  EXPECT_FALSE(fs::exists(session.dir() / "XCLDAT.ktxt"));
}

// The selection at the top of each block, run in block order on one work
// record as the stage does (the best estimate keeps what block 1 chose).
TEST(WrtxclFrame, PeakLevelSelectionByBlock) {
  constexpr float kGaus = 3.72f;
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
  for (std::int32_t code = -1; code <= 7; ++code)
    for (std::int32_t sigsel : {1, 2}) EXPECT_EQ(xcl_treatment_name(code, sigsel).size(), 75u);
  EXPECT_EQ(xcl_treatment_name(7, 2), xcl_treatment_name(1, 2));
  EXPECT_EQ(xcl_treatment_name(5, 1), xcl_treatment_name(5, 2));
  EXPECT_EQ(xcl_treatment_name(6, 1), xcl_treatment_name(6, 2));
}

}  // namespace
}  // namespace harlox
