// The scan of a run's folder reads every file of the folder and its
// subfolders by the program's rules, but the case, the scratch files and a
// skipped copy of another run.
#include "support/run_file_scan.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/console_session.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

namespace fs = std::filesystem;
using testing::ConsoleSession;

// A fault in a report or a support file of a subfolder is found with its
// first line (a number run into a negative one in a report, not in the
// export's support files); the console is read for non-numbers alone; the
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
  ConsoleSession::write_file(d / "HAROUT2.ktxt", " clean\n  1  WIRE     1800.0099999.00\n");
  ConsoleSession::write_file(d / "Diagnostics.ktxt",
                             " IEXTRM = *** NUMTRY =  5\n 1800.0099999.00\n done\n GX = NaN\n");
  ConsoleSession::write_file(d / "td_aux" / "map.txt", "1.0 Infinity\n");
  ConsoleSession::write_file(d / "td_aux" / "Moor_Force_Map.tdax", "  -49999.949-49999.949    -3.142\n");
  ConsoleSession::write_file(d / "XCLDAT.ktxt", " Gx   12.50-9999.90\n");
  ConsoleSession::write_file(d / "base" / "td_aux" / "map.txt", "NaN\n");
  EXPECT_EQ(testing::faults_in_run_files(d, {"base"}),
            (std::vector<std::string>{"Diagnostics.ktxt, line 4: the GX is not a number: \"NaN\"",
                                      "HAROUT2.ktxt, line 2: two fields run together: \"1800.0099999.00\"",
                                      "LOWOUT.ktxt, line 2: the GX is not a number: \"-Inf\"",
                                      "XCLDAT.ktxt, line 1: two fields run together: \"12.50-9999.90\"",
                                      "td_aux/map.txt, line 1: a field is not a number: \"Infinity\""}));
  EXPECT_EQ(testing::faults_in_run_files(d).size(), 6u);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
