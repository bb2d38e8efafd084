// The example of ./scripts/run --example: the editor, driven by the kept key
// file scripts/example.keys, makes a tow in a sea from a new case and saves
// it, and a silent run with the keyboard closed takes it through every stage
// the editor can ask for. The script's result lines must be the numbers of
// that run's reports and the lines the README shows, and a silent run that stops or is refused must show,
// after its status, what harlox wrote on standard error. Also here: the keys
// of the whole-run tests make the calm valid tow of the run tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "records/tpcm.hpp"
#include "run/options.hpp"
#include "run/run_outcome.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/source_tree.hpp"
#include "support/text_checks.hpp"

#ifndef HARLOX_PATH
#error "HARLOX_PATH, the path of the built run driver, comes from the build"
#endif

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

namespace fs = std::filesystem;
using testing::ConsoleSession;

const fs::path kRunScript = testing::tests_source_dir() / "../scripts/run";

TEST(WholeRunCase, KeysMakeTheCalmValidTowThroughThePages) {
  testing::ConsoleSession session(testing::whole_run_keys());
  const testing::RunOutcome out = testing::edit_then_run(session, {"-s"});

  // A calm tow: the low-frequency stage stops at the infinite sway period.
  EXPECT_EQ(out.status, platform::kExitError);
  EXPECT_EQ(out.screen, "");
  // The tow is the valid tow of the run tests, made through the pages.
  EXPECT_EQ(testing::file_text(session, "HAROUT.ktxt"), testing::golden("harout_valid_tow.ktxt"));
  EXPECT_EQ(testing::files_in(session), testing::files_after_vessel_passes(true));
  // The run read the saved case: the tug's current model is one with all its
  // tables, not the new case's NSMB tanker.
  EXPECT_EQ(tpcm.BLCBRG(), all_three(kCurrentBarge));
}

// ---------------------------------------------------------------------------
// The example's run.

struct ExampleRun {
  testing::RunOutcome out;
  std::string hardat, lowdat;  // the case files before the run
};

// The example's keys through the editor, then harlox -s with the keyboard
// closed, in the session's folder.
ExampleRun run_example(ConsoleSession& session) {
  ExampleRun r;
  EXPECT_EQ(testing::stop_status(TOWED), 0) << session.screen();
  EXPECT_EQ(session.keys_left(), 0u);
  r.hardat = ConsoleSession::read_file(session.dir() / "HARDAT");
  r.lowdat = ConsoleSession::read_file(session.dir() / "LOWDAT");
  testing::reset_linked_state();
  session.keyboard({});
  r.out = testing::run_harlox(session, {"-s"});
  return r;
}

// Every report the example asks for, the case, the console of a silent run
// and the vessel passes' scratch files.
std::vector<std::string> example_files() {
  std::vector<std::string> names = {"BARGEBOW",         "BARGRAN.ktxt", "BARGRAO.ktxt", "BARGSUM.ktxt", "DYNOUT.ktxt",
                                    "Diagnostics.ktxt", "HARDAT",       "HAROUT.ktxt",  "LINEANG",      "LOWDAT",
                                    "LOWOUT.ktxt",      "MEANOUT.ktxt", "RANOUT.ktxt",  "RELMOT",       "TUGRAN.ktxt",
                                    "TUGRAO.ktxt",      "TUGSTERN",     "TUGSUM.ktxt"};
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Example, RunsEveryStageItAsksForWithoutAWarning) {
  ConsoleSession session(testing::example_keys());
  const ExampleRun r = run_example(session);
  const std::string console = testing::file_text(session, "Diagnostics.ktxt");

  EXPECT_EQ(r.out.status, platform::kExitOk) << console;
  EXPECT_EQ(r.out.error, "");
  EXPECT_EQ(r.out.screen, "");
  EXPECT_TRUE(console.ends_with("\n >>> Harlox run complete.\n")) << console;
  for (const std::string& line : testing::split_lines(console)) {
    EXPECT_FALSE(line.starts_with(" ++> ") || line.starts_with(" +=> ")) << line;
  }
  EXPECT_EQ(testing::files_in(session), example_files());
  EXPECT_EQ(testing::file_text(session, "HARDAT"), r.hardat);
  EXPECT_EQ(testing::file_text(session, "LOWDAT"), r.lowdat);

  // The output options the keys set fill the line dynamics' and the
  // line-load statistics' reports.
  const struct {
    const char* report;
    const char* title;
  } sections[] = {
      {"DYNOUT.ktxt", "VII.  Line Endpoint Motion/Load Data"},
      {"DYNOUT.ktxt", "VIII. Dynamic/Static Line Load Comparison"},
      {"RANOUT.ktxt", "X. Wave-Frequency Motion/Load Statistical Summaries"},
      {"RANOUT.ktxt", "XII. Estimated Storm Extreme Line Loads"},
  };
  for (const auto& s : sections) {
    EXPECT_NE(testing::file_text(session, s.report).find(s.title), std::string::npos) << s.report << ": " << s.title;
  }

  // The case the pages saved is the one the notes of the keys describe.
  testing::reset_linked_state();
  ASSERT_TRUE(testing::load_saved_case());
  const TPCM& t = tpcm;
  const struct {
    const char* what;
    std::int32_t saved, noted;
  } switches[] = {
      {"wind on", t.LWIND, 1},
      {"barge wind model", t.v1.LWBARG, all_three(kWindBarge)},
      {"tug wind model", t.v2.LWBARG, all_three(kWindBarge)},
      {"barge drift model", t.v1.LWVCOF, all_three(kDriftTanker2001)},
      {"tug drift model", t.v2.LWVCOF, all_three(kDriftTanker2001)},
      {"sea on", t.LRANDM, 1},
      {"sea spectrum", t.WAVTYP, kSpectrumPiersonMoskowitz},
      {"swell on", t.LSWELL, 1},
      {"regular wave given as a height", t.LSLPHT, 0},
      {"line dynamics", t.v1.LDYN, 1},
      {"section VII", t.LFLDLN(), 1},
      {"section VIII", t.LSTDYN(), 1},
      {"section X", t.RANPAG, 1},
  };
  for (const auto& v : switches) EXPECT_EQ(v.saved, v.noted) << v.what;
  const struct {
    const char* what;
    float saved, noted;
  } values[] = {
      {"wind speed, knots", t.WNDSPD, 20.0f},
      {"wind heading", t.WNDHDG, 180.0f},
      {"barge wind areas", t.v1.XWNDAR + t.v1.YWNDAR, 900.0f + 3000.0f},
      {"tug wind areas", t.v2.XWNDAR + t.v2.YWNDAR, 720.0f + 1800.0f},
      {"sea height", t.SWHT(1), 8.0f},
      {"sea heading", t.SEAHDG(1), 180.0f},
      {"swell height", t.SWELHT, 4.0f},
      {"swell period", t.SWELPD, 13.0f},
      {"swell heading", t.SWLHDG, 150.0f},
      {"regular wave height", t.SLPHT, 5.66f},
  };
  for (const auto& v : values) EXPECT_EQ(v.saved, v.noted) << v.what;
}

// ---------------------------------------------------------------------------
// The script's lines.

// Runs COMMAND (bash, with the script's functions loaded) with ARGS as $1,
// $2, ...; returns its exit status and its standard output in OUT.
int run_script_function(const std::string& command, const std::vector<std::string>& args, std::string& out) {
  const fs::path out_file = fs::current_path() / "script.out";
  std::vector<std::string> argv = {"bash", "-c", ". \"$0\" && { " + command + "; } >\"$1\"", kRunScript.string(),
                                   out_file.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  const int status = platform::run_command(argv);
  out = ConsoleSession::read_file(out_file);
  fs::remove(out_file);
  return status;
}

// The words of a line that are numbers as a report prints them ("9.54",
// ".979", "-0.00"), in order; words split at blanks, commas, semicolons and
// slashes, a trailing ":" dropped.
std::vector<std::string> numbers_of(const std::string& line) {
  std::vector<std::string> numbers;
  std::string word;
  auto end_word = [&] {
    if (!word.empty() && word.back() == ':') word.pop_back();
    char* end = nullptr;
    if (!word.empty() && (std::isdigit(static_cast<unsigned char>(word.back())) != 0)) {
      std::strtod(word.c_str(), &end);
      if (*end == '\0') numbers.push_back(word);
    }
    word.clear();
  };
  for (const char c : line) {
    if (c == ' ' || c == ',' || c == ';' || c == '/') {
      end_word();
    } else {
      word += c;
    }
  }
  end_word();
  return numbers;
}

// The blank-separated words of a line.
std::vector<std::string> words_of(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The index of the first line at or after FROM that holds TEXT (lines.size()
// when none).
std::size_t find_line(const std::vector<std::string>& lines, const std::string& text, std::size_t from = 0) {
  while (from < lines.size() && lines[from].find(text) == std::string::npos) ++from;
  return from;
}

// The words of the towline's row (line 1) in the first table after TITLE.
std::vector<std::string> towline_row(const std::vector<std::string>& lines, const std::string& title) {
  for (std::size_t i = find_line(lines, title); i < lines.size(); ++i) {
    const std::vector<std::string> w = words_of(lines[i]);
    if (!w.empty() && w[0].starts_with("1/")) return w;
  }
  return {};
}

// What each result line must show, read from the reports of the run in DIR:
// the report it names, its section, and the numbers as the report prints them.
struct ExpectedResult {
  std::string report, section;
  std::vector<std::string> numbers;
};

std::vector<ExpectedResult> results_in_reports(const fs::path& dir) {
  std::vector<ExpectedResult> expected;
  auto lines = [&](const char* report) { return testing::split_lines(ConsoleSession::read_file(dir / report)); };

  // MEANOUT: the towline's total tension at the tug and at the barge, and
  // the separation of its ends, in the full environment.
  const std::vector<std::string> mean = towline_row(lines("MEANOUT.ktxt"), "Estimated mean line conditions");
  EXPECT_GE(mean.size(), 5u);
  if (mean.size() >= 5) expected.push_back({"MEANOUT.ktxt", "IIb", {mean[1], mean[2], mean[4]}});

  // LOWOUT section Vb: the storm's duration, then the six most probable
  // extremes (along the offset, across it, yaw; each side).
  const std::vector<std::string> low = lines("LOWOUT.ktxt");
  ExpectedResult excursion{"LOWOUT.ktxt", "Vb", {}};
  const std::size_t vb = find_line(low, "Vb.  LOW-FREQUENCY SINGLE-AMPLITUDE DYNAMICS SUMMARY");
  for (std::size_t i = find_line(low, "Most probable extreme", vb); i < find_line(low, "VIa.", vb);
       i = find_line(low, "Most probable extreme", i + 1)) {
    const std::vector<std::string> w = words_of(low[i]);
    if (excursion.numbers.empty()) excursion.numbers.push_back(w.at(5));  // "... (MPE) in  1.0 hr. storm"
    excursion.numbers.push_back(w[w.size() - 2]);
  }
  EXPECT_EQ(excursion.numbers.size(), 7u);
  expected.push_back(excursion);

  // RANOUT, the first section XII: maximum and minimum at the tug and the
  // barge.
  const std::vector<std::string> storm =
      towline_row(lines("RANOUT.ktxt"), "Storm-Extreme <<Maximum/Minimum>> Line Loads");
  EXPECT_GE(storm.size(), 7u);
  if (storm.size() >= 7) expected.push_back({"RANOUT.ktxt", "XII", {storm[3], storm[4], storm[5], storm[6]}});

  // TUGRAN and BARGRAN section III: the first column of the six significant
  // single amplitude motions.
  for (const char* report : {"TUGRAN.ktxt", "BARGRAN.ktxt"}) {
    const std::vector<std::string> ran = lines(report);
    ExpectedResult motions{report, "III", {}};
    const std::size_t title = find_line(ran, "+++ SIGNIFICANT SINGLE AMPLITUDE MOTIONS +++");
    for (const char* motion : {"SURGE", "SWAY ", "HEAVE", "ROLL ", "PITCH", "YAW  "}) {
      const std::string& row = ran.at(find_line(ran, std::string("   ") + motion, title));
      motions.numbers.push_back(words_of(row.substr(row.find(')') + 1)).at(0));
    }
    expected.push_back(motions);
  }
  return expected;
}

// The README's example block: its lines from the heading of the key
// results to the status line, without the block's indent of four blanks.
std::vector<std::string> readme_result_lines() {
  const std::string readme = ConsoleSession::read_file(testing::tests_source_dir() / "../README.md");
  const std::vector<std::string> all = testing::split_lines(readme);
  const std::string indent = "    ";
  std::vector<std::string> block;
  for (std::size_t i = find_line(all, indent + "Key results, as the reports print them"); i < all.size(); ++i) {
    if (all[i].starts_with(indent + "harlox ended with status") || !all[i].starts_with(indent)) break;
    block.push_back(all[i].substr(indent.size()));
  }
  return block;
}

TEST(Example, ScriptResultLinesAreTheReportsOwnNumbersAndTheReadmes) {
  ConsoleSession session(testing::example_keys());
  const ExampleRun r = run_example(session);
  ASSERT_EQ(r.out.status, platform::kExitOk);

  std::string printed;
  ASSERT_EQ(run_script_function("example_results \"$2\"", {session.dir().string()}, printed), 0);
  const std::vector<std::string> lines = testing::split_lines(printed);
  const std::vector<ExpectedResult> expected = results_in_reports(session.dir());
  // A heading, then one line per result, each naming its report and section.
  ASSERT_EQ(lines.size(), 1 + expected.size()) << printed;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ExpectedResult& e = expected[i];
    const std::string& line = lines[i + 1];
    const std::string head = "  " + e.report + " " + e.section + ": ";
    ASSERT_TRUE(line.starts_with(head)) << line;
    EXPECT_EQ(numbers_of(line.substr(head.size())), e.numbers) << line;
  }
  // The README shows the same lines, so that a changed number cannot leave
  // it behind.
  EXPECT_EQ(readme_result_lines(), lines);
}

// ---------------------------------------------------------------------------
// The README's spread sea on the example tow.

// The example's case with its sea spread over SECTOR degrees (0:
// long-crested) and the line loads' wave-frequency deviations from the
// spectra where SPECTRAL, run in the session's folder: the towline's
// wave-frequency two-sigma tension at the tug as the first section XI of
// "RANOUT.ktxt" prints it.
std::string spread_sea_tension(ConsoleSession& session, float sector, bool spectral) {
  testing::reset_linked_state();
  EXPECT_TRUE(testing::load_saved_case());
  tpcm.RMSFLG = spectral ? 1 : 0;
  tpcm.LSPRED = sector > 0.0f ? 1 : 0;
  if (sector > 0.0f) tpcm.ANGSEC = sector;
  testing::write_case_files();
  testing::reset_linked_state();
  session.keyboard({});
  const testing::RunOutcome out = testing::run_harlox(session, {"-s"});
  EXPECT_EQ(out.status, platform::kExitOk) << sector << ": " << out.error;
  const std::vector<std::string> row =
      towline_row(testing::split_lines(ConsoleSession::read_file(session.dir() / "RANOUT.ktxt")),
                  "Characteristic Two-Sigma Line Load <<Variations>>");
  return row.size() >= 6 ? row[5] : "";
}

// TEXT with every run of blanks and line ends one blank.
std::string one_line(const std::string& text) {
  std::string joined;
  for (const char c : text) {
    const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
    if (!blank) {
      joined += c;
    } else if (!joined.empty() && joined.back() != ' ') {
      joined += ' ';
    }
  }
  return joined;
}

// The README's figures of a spread sea are the example's own: each heading
// solved at its share of the sea's height, narrow sectors give less than
// the long-crested sea, except one whose directions are one heading; with
// the deviations not from the spectra a narrow sector is the long-crested
// sea.
TEST(Example, ReadmeSpreadSeaFiguresAreTheRunsOwn) {
  ConsoleSession session(testing::example_keys());
  ASSERT_EQ(testing::stop_status(TOWED), 0) << session.screen();
  const std::string long_crested = spread_sea_tension(session, 0.0f, true);
  EXPECT_EQ(spread_sea_tension(session, 0.01f, true), long_crested);
  const std::string stated = "is " + long_crested + " kips long-crested and in a sector of 0.01 degrees, " +
                             spread_sea_tension(session, 0.1f, true) + " in a sector of 0.1 degrees, " +
                             spread_sea_tension(session, 0.3f, true) + " in 0.3, " +
                             spread_sea_tension(session, 30.0f, true) + " in 30 and " +
                             spread_sea_tension(session, 180.0f, true) + " in 180.";
  const std::string readme = ConsoleSession::read_file(testing::tests_source_dir() / "../README.md");
  EXPECT_NE(one_line(readme).find(stated), std::string::npos) << stated;
  EXPECT_EQ(spread_sea_tension(session, 0.3f, false), spread_sea_tension(session, 0.0f, false));
}

// ---------------------------------------------------------------------------
// A silent run that does not complete, as the script shows it.

struct StoppedRun {
  const char* name;
  bool make_calm_tow;  // the calm tow of the whole-run tests; else an empty folder
  int status;
  const char* error;  // the start of what harlox writes on standard error
};

void PrintTo(const StoppedRun& c, std::ostream* os) { *os << c.name; }

class SilentRunScript : public ::testing::TestWithParam<StoppedRun> {};

// The script's status line, then, indented, exactly what the run driver
// wrote on standard error: the reason the run stopped or was refused.
TEST_P(SilentRunScript, ShowsWhatHarloxWroteOnStandardErrorAfterTheStatus) {
  const StoppedRun& c = GetParam();
  ConsoleSession session(c.make_calm_tow ? testing::whole_run_keys() : std::vector<std::string>{});
  if (c.make_calm_tow) {
    ASSERT_EQ(testing::stop_status(TOWED), 0) << session.screen();
  }
  std::string shown;
  const int status = run_script_function(
      "cd \"$2\" && e=\"$(mktemp)\" && run_silent \"$3\" \"$e\"; "
      "tell_status \"$status\" \"$e\"; rm -f \"$e\"; exit \"$status\"",
      {session.dir().string(), HARLOX_PATH}, shown);
  EXPECT_EQ(status, c.status);

  // The same run in this process, for what it writes on standard error.
  testing::reset_linked_state();
  session.keyboard({});
  const testing::RunOutcome out = testing::run_harlox(session, {"-s"});
  EXPECT_EQ(out.status, c.status);
  EXPECT_TRUE(out.error.starts_with(c.error)) << out.error;
  std::string expected;
  for (const std::string& line : testing::split_lines(out.error)) expected += "  " + line + "\n";
  const std::vector<std::string> lines = testing::split_lines(shown);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines[0].starts_with("harlox ended with status " + std::to_string(c.status) + ": ")) << shown;
  EXPECT_EQ(shown.substr(shown.find('\n') + 1), expected);
}

const StoppedRun kStoppedRuns[] = {
    {"refused_without_a_case", false, kExitCaseNotRun, "harlox: No data file HARDAT in this folder.\n"},
    {"calm_tow_stops_in_the_low_frequency_stage", true, platform::kExitError,
     "harlox: Infinite Sway period in QDYNAM; check data file\n"},
};

INSTANTIATE_TEST_SUITE_P(Runs, SilentRunScript, ::testing::ValuesIn(kStoppedRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
