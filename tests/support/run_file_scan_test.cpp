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

// A run's folder: a fault in a report or a support file of a subfolder is
// found with its first line; the console is read for non-numbers alone; the
// case, the binary scratch files and a skipped copy of another run are not
// read.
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
  ConsoleSession::write_file(d / "Diagnostics.ktxt", " IEXTRM = *** NUMTRY =  5\n done\n GX = NaN\n");
  ConsoleSession::write_file(d / "td_aux" / "map.txt", "1.0 Infinity\n");
  ConsoleSession::write_file(d / "base" / "td_aux" / "map.txt", "NaN\n");
  EXPECT_EQ(testing::faults_in_run_files(d, {"base"}),
            (std::vector<std::string>{"Diagnostics.ktxt:  GX = NaN", "LOWOUT.ktxt:  GX =  -Inf",
                                      "td_aux/map.txt: 1.0 Infinity"}));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
