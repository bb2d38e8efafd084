// Runs of the driver inside a test: the command line given, the status, the
// screen (standard output), standard error, and the files of the folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lines/mrstat.hpp"
#include "records/tpcm.hpp"
#include "run/harlox.hpp"
#include "run/options.hpp"
#include "run/prepare.hpp"
#include "statics/qstat.hpp"
#include "session/towed.hpp"
#include "support/case_files.hpp"
#include "support/console_session.hpp"
#include "support/export_rows.hpp"
#include "support/full_run_case.hpp"
#include "support/linked_state.hpp"
#include "support/run_file_scan.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"

namespace harlox::testing {

struct RunOutcome {
  int status;          // exit status
  std::string screen;  // standard output, with the keys typed
  std::string error;   // standard error
};

// harlox with these arguments in the session's folder. A run that ends with
// status 0 has checked every file it wrote (run/run_file_scan.hpp): no file
// of the folder, the export's support files in "td_aux" included, holds a
// non-number, an overflowed field or fields run together. That is asserted
// here from outside, for every whole run of the tests.
inline RunOutcome run_harlox(ConsoleSession& session, std::vector<std::string_view> args) {
  ::testing::internal::CaptureStderr();
  const int status = harlox_main(args);
  std::string error = ::testing::internal::GetCapturedStderr();
  if (status == 0) {
    EXPECT_EQ(faults_in_run_files(session.dir()), std::vector<std::string>{});
  }
  return {status, session.screen(), std::move(error)};
}

// An editor session on the session's keyboard, which must save and end
// normally using every key; then, as in a process of its own, harlox with
// these arguments and the keyboard closed.
inline RunOutcome edit_then_run(ConsoleSession& session, std::vector<std::string_view> args) {
  EXPECT_EQ(stop_status(TOWED), 0) << session.screen();
  EXPECT_EQ(session.keys_left(), 0u);
  testing::reset_linked_state();
  session.keyboard({});
  return run_harlox(session, std::move(args));
}

// The whole-run tow (support/full_run_case.hpp) as the whole-run tests save
// it, CHANGE applied: the editor makes it from the session's keyboard (the
// keys of whole_run_keys()), then the case is given its sea, swell and
// outputs and CHANGE, and saved again in the session's folder.
inline void save_whole_run_tow(ConsoleSession& session, void (*change)(TPCM&)) {
  EXPECT_EQ(stop_status(TOWED), 0) << session.screen();
  reset_linked_state();
  rewrite_saved_case(change);
  reset_linked_state();
}

// The whole-run tow saved as save_whole_run_tow saves it, then run by
// harlox -s (with --legacy-lf when LEGACY) as a process of its own would,
// with the keyboard closed.
inline RunOutcome run_whole_run_tow(ConsoleSession& session, void (*change)(TPCM&), bool legacy = false) {
  save_whole_run_tow(session, change);
  session.keyboard({});
  std::vector<std::string_view> args = {"-s"};
  if (legacy) args.push_back("--legacy-lf");
  return run_harlox(session, std::move(args));
}

// One whole run of the tow changed by CHANGE (with the legacy low-frequency
// stage where LEGACY): it ends with STATUS and standard error ERROR, and
// where it completes it has written REPORT (none when null) and no field of
// its files holds no answer; refused, it has written no report.
inline void expect_whole_run(void (*change)(TPCM&), int status, const std::string& error, const char* report,
                      bool legacy = false) {
  reset_linked_state();
  ConsoleSession session(whole_run_keys());
  const RunOutcome out = run_whole_run_tow(session, change, legacy);
  EXPECT_EQ(out.status, status) << out.error;
  EXPECT_EQ(out.error, error);
  // A refused case writes no report.
  if (out.status == kExitCaseNotRun) {
    EXPECT_FALSE(std::filesystem::exists(session.dir() / "HAROUT.ktxt"));
  }
  if (out.status != 0) return;
  if (report != nullptr) {
    EXPECT_NE(file_text(session, report), "") << report;
  }
  EXPECT_EQ(faults_in_run_files(session.dir()), std::vector<std::string>{});
}

// A whole run of a table: the tow changed by CHANGE ends with STATUS and
// standard error ERROR, given without "harlox: " and the line end ("" when
// the run completes).
struct WholeRun {
  const char* name;
  void (*change)(TPCM&);
  int status;
  std::string error;
  bool legacy = false;  // harlox --legacy-lf
};
// Each run of ROWS as expect_whole_run checks it, REPORT written where it
// completes.
inline void expect_whole_runs(std::span<const WholeRun> rows, const char* report) {
  ExportRowSample sample;
  for (const WholeRun& r : rows) {
    if (!sample.runs(r.change)) continue;
    SCOPED_TRACE(r.name);
    expect_whole_run(r.change, r.status, r.error.empty() ? "" : "harlox: " + r.error + "\n", report, r.legacy);
  }
}

// The names in the session's folder, sorted.
inline std::vector<std::string> files_in(const ConsoleSession& session) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(session.dir())) {
    names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The valid tow, changed by CHANGE, saved as the case of the session's folder.
inline void write_valid_tow(void (*change)(TPCM&) = [](TPCM&) {}) {
  new_case();
  valid_tow();
  change(tpcm);
  write_case_files();
}

// Console lines of the stages a tow's run goes through.
inline const std::string kPreparing = "\n >>> Preparing interpolation table\n\n";
inline const std::string kComputing = "\n >>> Computing mean vessel offset and orientation...\n\n";
// The static stage's characteristics pass of the barge, with the
// low-frequency analysis (the vessel pass's own progress lines).
inline const std::string kBargePass =
    "\n --> In Harlox  service for motions of barge           \n\n"
    "\n --> Computing shallow water wave lengths...\n\n"
    "\n --> Computing vessel resonance characteristics...\n\n";

// The vessel-response stage of a calm tow: the tug's pass, then the
// barge's, each after the line derivative tables of the towline, which has
// no mean load.
inline const std::string kNoTowlineLoad = "\n ++> Line  1: no mean horizontal load; HLOD(2) used in LINDRV.\n\n";
inline std::string vessel_pass(std::string_view vessel) {
  return "\n --> In Harlox  service for motions of " + std::string(vessel) + "\n\n" +
         "\n --> Computing shallow water wave lengths...\n\n" +
         "\n --> Computing vessel resonance characteristics...\n\n" +
         "\n --> Computing driving forces/torques for relative wave heading     .00\n\n" +
         "\n --> Computing raos and irregular wave statistics...\n\n";
}
inline const std::string kCalmVesselPasses = kNoTowlineLoad + vessel_pass("tugboat         ") + kNoTowlineLoad +
                                             vessel_pass("barge           ");

// The low-frequency stage of a calm tow: no mean load, so no sway
// stiffness of the towed barge, and the infinite-period warning before its
// question (a silent run stops there with the error status).
inline const std::string kInfiniteSway =
    "\n >>> Beginning low-frequency dynamics analysis...\n\n"
    "\n ++> Infinite Sway period in QDYNAM\n     Check data file before proceeding?\n\n";
inline const std::string kInfiniteSwayCause = "Infinite Sway period in QDYNAM; check data file";

// What a run that stops with STATUS for CAUSE adds at the end of
// "Diagnostics.ktxt" (after an empty line), and its line on standard error.
inline std::string stop_line(int status, std::string_view cause) {
  return "\n >>> Harlox run stopped (exit status " + std::to_string(status) + "): " + std::string(cause) + "\n";
}
inline std::string error_line(std::string_view cause) { return "harlox: " + std::string(cause) + "\n"; }

// The files of a run that reached the low-frequency stage: the case, the
// line tables' and the static stage's reports, and the vessel passes' reports
// and motion files of tug and barge.
inline std::vector<std::string> files_after_vessel_passes(bool diagnostics) {
  std::vector<std::string> names = {"BARGEBOW", "BARGRAO.ktxt", "BARGSUM.ktxt", "HARDAT", "HAROUT.ktxt", "LINEANG",
                                    "LOWDAT", "MEANOUT.ktxt", "RELMOT", "TUGRAO.ktxt", "TUGSTERN", "TUGSUM.ktxt"};
  if (diagnostics) names.push_back("Diagnostics.ktxt");
  std::sort(names.begin(), names.end());
  return names;
}

// The case of the session's folder through the line tables and the static
// equilibrium alone, as a silent run: the stop status (kNoStop when none).
inline int run_through_statics() {
  return stop_status([] {
    prepare_case(RunOptions{true, false});
    MRSTAT();
    QSTAT();
  });
}

}  // namespace harlox::testing
