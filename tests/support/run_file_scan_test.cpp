// The scan of a run's files sees every form in which the formatter writes a
// non-number, at every field width, and passes the words and frames that
// reports hold.
#include "support/run_file_scan.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "support/console_session.hpp"
#include "support/source_tree.hpp"
#include "support/text_checks.hpp"
#include "util/format.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

namespace fs = std::filesystem;
using testing::ConsoleSession;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Each field a report writes a real in, every width from 1 to 12, for NaN and
// both infinities, between a caption and a unit as report lines have them:
// the field is a non-number word or asterisks, and the scan sees it.
TEST(RunFileScan, SeesEveryFieldTheFormatterWritesForANonNumber) {
  for (float x : {kNaN, kInf, -kInf}) {
    for (int w = 1; w <= 12; ++w) {
      for (const std::string& field : {"F" + std::to_string(w) + ".1", "E" + std::to_string(w) + ".3",
                                      "ES" + std::to_string(w) + ".3", "I" + std::to_string(w)}) {
        const std::string layout = "(' ROLL DAMPING =',F6.1,' =',2X," + field + ",' %')";
        const std::string line = fmt::format_v(fmt::runtime(layout), 1.5f, x).lines.front();
        SCOPED_TRACE(field + " of " + std::to_string(x) + ": \"" + line + "\"");
        EXPECT_TRUE(testing::has_non_number(line) || testing::has_asterisk_field(line));
      }
    }
    const std::string free = fmt::free_form_v(" VALUE", x);
    EXPECT_TRUE(testing::has_non_number(free)) << free;
  }
}

TEST(RunFileScan, NamesEachFormAsANonNumberAndNoWord) {
  struct Case {
    const char* line;
    bool non_number;
  };
  const Case cases[] = {
      {" ROLL DAMPING =   Inf", true},
      {" ROLL DAMPING =  -Inf %", true},
      {"   Infinity   -Infinity", true},
      {"HAx_ves\tNaN\t1.5", true},
      {"(-Inf)", true},
      {"Inf", true},
      {" Infinite Sway period in QDYNAM", false},
      {" Information: 12 lines", false},
      {" INF NAN inf nan", false},
      {" NaNs Infs", false},
      {" MPE in 3.0 hr. storm", false},
  };
  for (const Case& c : cases) EXPECT_EQ(testing::has_non_number(c.line), c.non_number) << c.line;
}

TEST(RunFileScan, NamesAnOverflowedFieldAndNoFrameOrUnit) {
  struct Case {
    const char* line;
    bool asterisks;
  };
  const Case cases[] = {
      {" total line types = **", true},
      {"   12.5 ****** 3.0", true},
      {"      Waves***      180.0000000000", true},
      {"     Swell2***         .0000000000", true},
      {"****   12.0", true},
      {" *** WARNING: the case is old ***", false},
      {" ************************************", false},
      {" MOMENT (ft*kip)   STIFFNESS (k.lbs**-1)", false},
      {" nothing here", false},
  };
  for (const Case& c : cases) EXPECT_EQ(testing::has_asterisk_field(c.line), c.asterisks) << c.line;
}

// Two fields run together, as a value filling its field to the first
// column leaves them (the subline table of the line tables' report with a
// diameter too wide for a blank before it, or a length that fills its field
// after an eight-letter name, an exponent field followed by another), and
// no text or frame a report holds: leader dots, a version stamp, unit
// captions, a date, names with digits, exponents.
TEST(RunFileScan, NamesNumbersRunTogetherAndNoTextOrVersion) {
  struct Case {
    const char* line;
    bool fused;
  };
  const Case cases[] = {
      {"  1  WIRE     1800.0099999.00      9.50    0.150E-03", true},
      // The line tables' subline table as it was laid out: the name's A8
      // right before the length's F8.2.
      {"  1  POLYESTR10000.00    2.00      6.30     0.560E-05   0.000E+00   0.000E+00", true},
      {"  1  POLYESTR 10000.00    2.00      6.30     0.560E-05   0.000E+00   0.000E+00", false},
      {"  .5012.50", true},
      {"  0.123E+02-0.456E+02", true},
      {"  1800.00-9999.90", true},
      {"  -49999.949-49999.949    -3.142", true},
      {"  0.123E+0212.5", true},
      {"  1  WIRE     1800.00 9999.99      9.50    0.150E-03", false},
      {"                            Harlox Version: 6.80.00 ", false},
      {" Software Version: 6.80.00", false},
      {" 4) Subline length ..................... 1800.00 ft", false},
      {" 4) Subline length .....................1800.00 ft", false},
      {"  -0.123E+02 -0.456E+02   .50   -.25", false},
      {" MOMENT (ft*kip)   STIFFNESS (k.lbs**-1)", false},
      {" Run of 2024-05-17, 10.5-s wave", false},
      {" MPE in 3.0 hr. storm", false},
      {"  2  CHAIN3IN   500.00", false},
      {"  0.560E-05 0.5e+01 1.D+00 .5E-3 1.5E5", false},
      {" Swell2   13.00", false},
  };
  for (const Case& c : cases) EXPECT_EQ(testing::has_fused_numbers(c.line), c.fused) << c.line;
  // The export's support files fill their fields with negative offsets.
  EXPECT_FALSE(testing::has_fused_numbers("  -49999.949-49999.949    -3.142", testing::Negatives::NotSought));
  EXPECT_TRUE(testing::has_fused_numbers("  1800.0099999.00", testing::Negatives::NotSought));
}

// The reviewed reports kept beside the tests hold no numbers run together:
// the scan's rule passes every report line this program writes there.
TEST(RunFileScan, NoReviewedReportHoldsNumbersRunTogether) {
  std::size_t reports = 0;
  for (const auto& e : fs::recursive_directory_iterator(testing::tests_source_dir())) {
    const fs::path& p = e.path();
    const bool golden = p.parent_path().string().find("golden") != std::string::npos;
    if (!e.is_regular_file() || p.extension() != ".ktxt" || !golden) continue;
    ++reports;
    for (const std::string& line : testing::split_lines(ConsoleSession::read_file(p))) {
      EXPECT_FALSE(testing::has_fused_numbers(line)) << p.string() << ": " << line;
    }
  }
  EXPECT_GT(reports, 0u) << "no reviewed report found under " << testing::tests_source_dir().string();
}

// A run's folder: a fault in a report or a support file of a subfolder is
// found with its first line (a number run into a negative one in a report,
// not in the export's support files); the console is read for non-numbers
// alone; the case, the binary scratch files and a skipped copy of another
// run are not read. The scan for non-numbers alone reads the same files,
// every subfolder among them, and passes over fields.
TEST(RunFileScan, ReadsEveryReportOfTheFolderButTheCaseScratchAndSkippedCopies) {
  ConsoleSession session;
  const fs::path d = session.dir();
  fs::create_directories(d / "td_aux");
  fs::create_directories(d / "base" / "td_aux");
  ConsoleSession::write_file(d / "HARDAT", "NaN");
  ConsoleSession::write_file(d / "LOWDAT", "Inf");
  ConsoleSession::write_file(d / "LINEANG", "***");
  ConsoleSession::write_file(d / "HAROUT.ktxt", " clean\n");
  ConsoleSession::write_file(d / "LOWOUT.ktxt", " first\n GX =  -Inf\n GY =   NaN\n");
  ConsoleSession::write_file(d / "HAROUT2.ktxt", " clean\n  1  WIRE     1800.0099999.00\n");
  ConsoleSession::write_file(d / "Diagnostics.ktxt",
                             " IEXTRM = *** NUMTRY =  5\n 1800.0099999.00\n done\n GX = NaN\n");
  ConsoleSession::write_file(d / "td_aux" / "map.txt", "1.0 Infinity\n");
  ConsoleSession::write_file(d / "td_aux" / "Moor_Force_Map.tdax", "  -49999.949-49999.949    -3.142\n");
  ConsoleSession::write_file(d / "XCLDAT.ktxt", " Gx   12.50-9999.90\n");
  ConsoleSession::write_file(d / "base" / "td_aux" / "map.txt", "NaN\n");
  EXPECT_EQ(testing::faults_in_run_files(d, {"base"}),
            (std::vector<std::string>{"Diagnostics.ktxt:  GX = NaN", "HAROUT2.ktxt:   1  WIRE     1800.0099999.00",
                                      "LOWOUT.ktxt:  GX =  -Inf", "XCLDAT.ktxt:  Gx   12.50-9999.90",
                                      "td_aux/map.txt: 1.0 Infinity"}));
  EXPECT_EQ(testing::non_numbers_in_run_files(d),
            (std::vector<std::string>{"Diagnostics.ktxt:  GX = NaN", "LOWOUT.ktxt:  GX =  -Inf",
                                      "base/td_aux/map.txt: NaN", "td_aux/map.txt: 1.0 Infinity"}));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
