// The run's check of the files it wrote: a report that holds a non-number
// when the stages are done (or when the user ends the run with "A") ends the
// run with status 1, naming the file, the line and what the field holds, and
// keeps the file as written; files of the folder the run did not write, and
// the case's own words in its reports, are no fault of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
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
#include "support/full_run_case.hpp"
#include "support/linked_state.hpp"
#include "support/run_file_scan.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

namespace fs = std::filesystem;
using testing::ConsoleSession;
using testing::file_text;
using testing::golden;
using testing::write_valid_tow;

// A keyboard and screen at which, the first time the run writes TRIGGER,
// a file the run has written and closed is changed by TAMPER: a report that
// holds what a stage could have left in it, without a stage that does.
class TamperingConsole final : public platform::Console {
 public:
  TamperingConsole(std::vector<std::string> keys, std::string trigger, std::function<void()> tamper)
      : keys_(std::move(keys)), trigger_(std::move(trigger)), tamper_(std::move(tamper)) {}
  std::optional<std::string> read_line() override {
    if (next_ == keys_.size()) return std::nullopt;
    return keys_[next_++];
  }
  void write(std::string_view text) override {
    screen_ += text;
    if (!tampered_ && screen_.find(trigger_) != std::string::npos) {
      tampered_ = true;
      tamper_();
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
  std::function<void()> tamper_;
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
Tampered run_tampered(std::vector<std::string> keys, std::string trigger, std::function<void()> tamper) {
  auto console = std::make_unique<TamperingConsole>(std::move(keys), std::move(trigger), std::move(tamper));
  TamperingConsole& c = *console;
  std::unique_ptr<platform::Console> scripted = platform::set_console(std::move(console));
  ::testing::internal::CaptureStderr();
  const int status = harlox_main({});
  Tampered t{status, ::testing::internal::GetCapturedStderr(), c.screen(), c.tampered()};
  platform::set_console(std::move(scripted));
  return t;
}
// The same, TAMPER adding LINE at the end of FILE.
Tampered run_tampered(std::vector<std::string> keys, std::string trigger, std::string file, std::string line) {
  return run_tampered(std::move(keys), std::move(trigger),
                      [file, line] { std::ofstream(file, std::ios::app) << line << '\n'; });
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

std::string padded(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size()), ' ');
  return text;
}

// The case's own text: an identification line or the first subline's name.
enum class CaseText : std::uint8_t { Title1, Title2, Subline };
void set_own_text(TPCM& t, CaseText where, const char* text) {
  switch (where) {
    case CaseText::Title1:
      t.CID1P() = text;
      break;
    case CaseText::Title2:
      t.CID2P() = text;
      break;
    case CaseText::Subline:
      t.SCOMP()(1, 1) = text;
      break;
  }
}

// A title or a subline name that reads as a non-number or as asterisks is
// no fault where the line tables' report prints it (its title page, its
// subline table), and hides no field of the same spelling anywhere else: a
// line a stage could have printed, added to the report once it is closed,
// ends the run with status 1 naming it. Without that line the run ends with
// 0. Read from outside without the places the run recorded, the report
// shows the text as the field it looks like (a title of asterisks alone in
// its line reads as a frame); with them, as no field.
TEST(RunFileCheck, ATitleOrANameCannotHideAField) {
  struct Row {
    CaseText where;
    const char* text;
    const char* line;     // a line with a field of the text's own spelling
    const char* message;  // its message, after "HAROUT.ktxt, line N: "
    bool reads_as_field;  // the text itself reads as a field where the report prints it
  };
  const char* const roll_period = "               NATURAL ROLL PERIOD ....................   ";
  const std::string moment = "    X Mooring Moment (ft-kp)      ";
  const Row rows[] = {
      {CaseText::Title2, "NaN", "NaN SECONDS", "the natural roll period is not a number: \"NaN\"", true},
      {CaseText::Title1, "Inf", "Inf SECONDS", "the natural roll period is not a number: \"Inf\"", true},
      {CaseText::Title1, "nan", "nan SECONDS", "the natural roll period is not a number: \"nan\"", true},
      {CaseText::Title2, "**************", "**************        -16.47",
       "a value does not fit its field, columns 35-48", false},
      {CaseText::Subline, "NaN", "NaN SECONDS", "the natural roll period is not a number: \"NaN\"", true},
      {CaseText::Subline, "Inf", "Inf SECONDS", "the natural roll period is not a number: \"Inf\"", true},
      {CaseText::Subline, "-inf", "-inf SECONDS", "the natural roll period is not a number: \"-inf\"", true},
      {CaseText::Subline, "********", "********        -16.47", "a value does not fit its field, columns 35-42", true},
  };
  for (const Row& row : rows) {
    for (const bool faulty : {false, true}) {
      SCOPED_TRACE(std::string(row.text) + (row.where == CaseText::Subline ? " (subline)" : " (title)") +
                   (faulty ? ", a faulty field elsewhere" : ", clean"));
      testing::reset_linked_state();
      ConsoleSession session;
      testing::new_case();
      testing::valid_tow();
      tpcm.v1.LQUAS = 0;
      set_own_text(tpcm, row.where, row.text);
      testing::write_case_files();
      const std::string added = (row.line[0] == '*' ? moment : std::string(roll_period)) + row.line;
      const Tampered r = run_tampered({}, faulty ? ">>> Computing mean vessel offset" : "never written", "HAROUT.ktxt",
                                      added);
      ASSERT_EQ(r.tampered, faulty) << r.screen;
      const std::string report = file_text(session, "HAROUT.ktxt");
      EXPECT_NE(report.find(row.where == CaseText::Subline ? "  1  " + padded(row.text, 8) + "  1800.00"
                                                          : "     " + std::string(row.text) + "   "),
                std::string::npos)
          << report;
      if (faulty) {
        EXPECT_EQ(r.status, platform::kExitError);
        EXPECT_EQ(r.error, testing::error_line("HAROUT.ktxt, line " + std::to_string(lines_of(report)) + ": " +
                                               row.message));
        continue;
      }
      EXPECT_EQ(r.status, platform::kExitOk) << r.error;
      EXPECT_EQ(testing::faults_in_run_files(session.dir(), {}, platform::case_text_places()),
                std::vector<std::string>{});
      EXPECT_EQ(testing::faults_in_run_files(session.dir()).size(), row.reads_as_field ? 1u : 0u);
    }
  }
}

// A subline's name is still read as a word: a length run into it, as a
// layout without the blank between them would print it, ends the run. The
// report's subline row is rewritten so once the report is closed, each
// field in its place.
TEST(RunFileCheck, ANumberRunIntoANameIsStillAField) {
  testing::reset_linked_state();
  ConsoleSession session;
  write_valid_tow([](TPCM& t) {
    t.v1.LQUAS = 0;
    t.SCOMP()(1, 1) = "POLYESTR";
  });
  const std::string printed = "  1  POLYESTR  1800.00", fused = "  1  POLYESTR1800.00  ";
  const fs::path report = session.dir() / "HAROUT.ktxt";
  const Tampered r = run_tampered({}, ">>> Computing mean vessel offset", [&] {
    std::string text = ConsoleSession::read_file(report);
    const std::size_t at = text.find(printed);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, printed.size(), fused);
    ConsoleSession::write_file(report, text);
  });
  ASSERT_TRUE(r.tampered) << r.screen;
  const std::string text = ConsoleSession::read_file(report);
  const std::size_t row = static_cast<std::size_t>(std::count(text.begin(), text.begin() + text.find(fused), '\n'));
  EXPECT_EQ(r.status, platform::kExitError);
  EXPECT_EQ(r.error, testing::error_line("HAROUT.ktxt, line " + std::to_string(row + 1) +
                                         ": two fields run together: \"POLYESTR1800.00\""));
}

// Where a whole run prints the case's own text: the title pages of the
// line tables' and the vessels' reports, the headings of the summary and
// of the node and hinge files, the squall program's envelope file, and the
// line tables' subline table. Each
// place the run recorded holds exactly a title in its 72 columns or a name
// in its 8; read without those places, the folder shows a field in each file
// that has one and in no other (titles and a name that all read as fields);
// with them, none.
TEST(RunFileCheck, TheRunRecordsEveryPlaceItPrintsTheCasesText) {
  ConsoleSession session(testing::whole_run_keys());
  testing::save_whole_run_tow(session, [](TPCM& t) {
    t.CID1P() = "NaN";
    t.CID2P() = "Inf ********";
    t.SCOMP()(1, 1) = "nan";
    t.v1.WriteAuxDatFiles = 1;
  });
  session.keyboard({});
  ::testing::internal::CaptureStderr();
  const std::string_view args[] = {"-s"};
  const int status = harlox_main(args);
  const std::string error = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(status, platform::kExitOk) << error;
  const std::vector<platform::CaseTextPlace> places = platform::case_text_places();
  const std::string title1 = padded("NaN", 72), title2 = padded("Inf ********", 72), name = padded("nan", 8);
  std::set<std::string> printing;
  for (const platform::CaseTextPlace& p : places) {
    const std::string text = ConsoleSession::read_file(session.dir() / p.path);
    ASSERT_LE(p.end, static_cast<std::int64_t>(text.size())) << p.path;
    const std::string at = text.substr(static_cast<std::size_t>(p.begin), static_cast<std::size_t>(p.end - p.begin));
    EXPECT_TRUE(at == title1 || at == title2 || at == name) << p.path << ", byte " << p.begin << ": \"" << at << "\"";
    printing.insert(p.path);
  }
  for (const char* file : {"HAROUT.ktxt", "BARGSUM.ktxt", "TUGSUM.ktxt", "XCLDAT.ktxt", "Node_Motn.ktxt",
                           "Hinge_Motn.ktxt", "td_aux/Envelope_Vis_Dat.tdax"}) {
    EXPECT_EQ(printing.count(file), 1u) << file;
  }
  std::set<std::string> showing;
  for (const std::string& m : testing::faults_in_run_files(session.dir())) {
    showing.insert(m.substr(0, m.find(", line ")));
  }
  EXPECT_EQ(showing, printing);
  EXPECT_EQ(testing::faults_in_run_files(session.dir(), {}, places), std::vector<std::string>{});
}

// The squall program's environment file is written alone, outside the
// families that are checked before they are put in place: the run's check
// reads it as every file the run wrote. A non-number added to it once it is
// written ends the run with status 1, naming it.
TEST(RunFileCheck, TheSupportFileWrittenOutsideAFamilyIsChecked) {
  testing::reset_linked_state();
  ConsoleSession session;
  testing::new_case();
  testing::valid_tow();
  testing::sea_from_ahead(tpcm);
  tpcm.v1.LDYN = 0;
  tpcm.EXLOUT = 0;
  tpcm.v1.WriteAuxDatFiles = 1;
  testing::write_case_files();
  // RETURN at the warning of the regular waves' height.
  const Tampered r = run_tampered({""}, ">>> End Bristalon mooring maps preparation", "td_aux/TD_Environment.tdax",
                                  " Xspan_Yspan            NaN         1800.000000");
  ASSERT_TRUE(r.tampered) << r.screen;
  const std::string file = file_text(session, "td_aux/TD_Environment.tdax");
  EXPECT_EQ(r.status, platform::kExitError);
  EXPECT_EQ(r.error, testing::error_line("td_aux/TD_Environment.tdax, line " + std::to_string(lines_of(file)) +
                                         ": a field is not a number: \"NaN\""));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
