// The run's check of the files it wrote: a report that holds a non-number
// when the stages are done (or when the user ends the run with "A") ends the
// run with status 1, naming the file, the line and what the field holds, and
// keeps the file as written; files of the folder the run did not write, and
// the case's own words in its reports, are no fault of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console.hpp"
#include "platform/process.hpp"
#include "records/tpcm.hpp"
#include "run/harlox.hpp"
#include "run/run_outcome.hpp"
#include "support/case_files.hpp"
#include "support/console_session.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

namespace fs = std::filesystem;
using testing::file_text;
using testing::golden;
using testing::write_valid_tow;

// A keyboard and screen at which, the first time the run writes TRIGGER,
// a line is added to a file the run has written and closed: a report that
// holds what a stage could have left in it, without a stage that does.
class TamperingConsole final : public platform::Console {
 public:
  TamperingConsole(std::vector<std::string> keys, std::string trigger, fs::path file, std::string line)
      : keys_(std::move(keys)), trigger_(std::move(trigger)), file_(std::move(file)), line_(std::move(line)) {}
  std::optional<std::string> read_line() override {
    if (next_ == keys_.size()) return std::nullopt;
    return keys_[next_++];
  }
  void write(std::string_view text) override {
    screen_ += text;
    if (!tampered_ && screen_.find(trigger_) != std::string::npos) {
      tampered_ = true;
      std::ofstream(file_, std::ios::app) << line_ << '\n';
    }
  }
  void clear_screen() override {}
  void flush() override {}
  bool tampered() const { return tampered_; }
  const std::string& screen() const { return screen_; }

 private:
  std::vector<std::string> keys_;
  std::size_t next_ = 0;
  std::string trigger_;
  fs::path file_;
  std::string line_;
  std::string screen_;
  bool tampered_ = false;
};

// An interactive run of the case in the session's folder at the tampering
// console.
struct Tampered {
  int status;
  std::string error;
  std::string screen;
  bool tampered;
};
Tampered run_tampered(std::vector<std::string> keys, std::string trigger, std::string file, std::string line) {
  auto console = std::make_unique<TamperingConsole>(std::move(keys), std::move(trigger), file, std::move(line));
  TamperingConsole& c = *console;
  std::unique_ptr<platform::Console> scripted = platform::set_console(std::move(console));
  ::testing::internal::CaptureStderr();
  const int status = harlox_main({});
  Tampered t{status, ::testing::internal::GetCapturedStderr(), c.screen(), c.tampered()};
  platform::set_console(std::move(scripted));
  return t;
}

// The line added: a value a stage printed as no number.
const std::string kNaNLine = "               NATURAL ROLL PERIOD ....................   NaN SECONDS";
std::size_t lines_of(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

// The statics-only tow runs the line tables, then the static equilibrium;
// the line tables' report gets a non-number once it is closed. The run
// does not call itself complete: it ends with status 1 and one line naming
// the report, its line and the field, and keeps the report as it is.
TEST(RunFileCheck, AReportHoldingANonNumberEndsTheRunWithStatus1) {
  testing::ConsoleSession session;
  write_valid_tow([](TPCM& t) { t.v1.LQUAS = 0; });
  const Tampered r = run_tampered({}, ">>> Computing mean vessel offset", "HAROUT.ktxt", kNaNLine);
  ASSERT_TRUE(r.tampered) << r.screen;
  const std::string report = golden("harout_valid_tow.ktxt") + kNaNLine + "\n";
  EXPECT_EQ(r.status, platform::kExitError);
  EXPECT_EQ(r.error, testing::error_line("HAROUT.ktxt, line " + std::to_string(lines_of(report)) +
                                         ": the natural roll period is not a number: \"NaN\""));
  EXPECT_EQ(r.screen.find("Harlox run complete"), std::string::npos) << r.screen;
  EXPECT_EQ(file_text(session, "HAROUT.ktxt"), report);
  EXPECT_TRUE(fs::is_regular_file(session.dir() / "MEANOUT.ktxt"));
}

// The user's own end keeps the files written so far, which must hold
// answers too: the calm tow asks at its infinite sway period, after the
// vessel passes; "A" there ends the run with status 0, or with 1 when the
// static stage's report holds a non-number by then.
TEST(RunFileCheck, TheUsersOwnEndChecksTheFilesWrittenSoFar) {
  for (const bool tampered : {false, true}) {
    SCOPED_TRACE(tampered ? "a non-number" : "clean");
    testing::reset_linked_state();
    testing::ConsoleSession session;
    write_valid_tow();
    const Tampered r = run_tampered({"A"}, tampered ? "Infinite Sway period" : "never written", "MEANOUT.ktxt", kNaNLine);
    EXPECT_EQ(r.tampered, tampered);
    EXPECT_NE(r.screen.find("Infinite Sway period in QDYNAM"), std::string::npos) << r.screen;
    if (!tampered) {
      EXPECT_EQ(r.status, platform::kExitOk) << r.error;
      EXPECT_EQ(r.error, "");
      continue;
    }
    const std::string report = file_text(session, "MEANOUT.ktxt");
    EXPECT_TRUE(report.ends_with(kNaNLine + "\n"));
    EXPECT_EQ(r.status, platform::kExitError);
    EXPECT_EQ(r.error, testing::error_line("MEANOUT.ktxt, line " + std::to_string(lines_of(report)) +
                                           ": the natural roll period is not a number: \"NaN\""));
  }
}

// A silent run checks only the files it wrote: a stray file of the folder
// (an editor's note, an old report of a stage this run leaves out, an old
// support file) holding non-numbers is none of its results; and the case's
// own words printed in its reports (a title with a version number, a word
// "NaN" and asterisks, a subline named with its size) are no fields.
TEST(RunFileCheck, OnlyTheRunsOwnFieldsAreChecked) {
  struct Row {
    const char* name;
    void (*change)(TPCM&);
    bool stray_files;
  };
  const Row rows[] = {
      {"stray files", [](TPCM& t) { t.v1.LQUAS = 0; }, true},
      {"the case's own words",
       [](TPCM& t) {
         t.v1.LQUAS = 0;
         t.CID1P() = "Tow v1.2.3 of NaN *** cargo";
         t.SCOMP()(1, 1) = "WIRE2.5";
       },
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing::reset_linked_state();
    testing::ConsoleSession session;
    write_valid_tow(row.change);
    if (row.stray_files) {
      fs::create_directory(session.dir() / "td_aux");
      testing::ConsoleSession::write_file(session.dir() / "editor.txt", " GX = NaN\n");
      testing::ConsoleSession::write_file(session.dir() / "LOWOUT.ktxt", " Two Sig VFx-: ********* -16111.73\n");
      testing::ConsoleSession::write_file(session.dir() / "td_aux" / "Line_Mass_Map.tdax", "  -0.000  NaN\n");
    }
    ::testing::internal::CaptureStderr();
    const std::string_view args[] = {"-s"};
    const int status = harlox_main(args);
    const std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, platform::kExitOk) << error;
    EXPECT_TRUE(file_text(session, "Diagnostics.ktxt").ends_with(" >>> Harlox run complete.\n"));
    if (!row.stray_files) {
      const std::string report = file_text(session, "HAROUT.ktxt");
      EXPECT_NE(report.find("Tow v1.2.3 of NaN *** cargo"), std::string::npos) << report;
      EXPECT_NE(report.find("  1  WIRE2.5 "), std::string::npos) << report;
    }
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
