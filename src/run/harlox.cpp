#include "run/harlox.hpp"

#include <cstdint>
#include <exception>
#include <string>

#include "lines/mrstat.hpp"
#include "lowfreq/qdynam2.hpp"
#include "platform/console.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "run/excursion_stage.hpp"
#include "run/line_dynamics_stage.hpp"
#include "run/plan.hpp"
#include "run/prepare.hpp"
#include "run/run_file_scan.hpp"
#include "run/static_tow.hpp"
#include "run/vessel_passes.hpp"
#include "statics/qstat.hpp"
#include "summary/xcl_work.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

constexpr std::string_view kHelp =
    "Runs the case saved in this folder (\"HARDAT\", \"LOWDAT\") through the analysis\n"
    "stages and writes their reports here. The case is never changed.\n"
    "  -s, --silent   console messages go to \"Diagnostics.ktxt\"; nothing is asked\n"
    "  --legacy-lf    the legacy low-frequency excursion stage (QUASOT2)\n"
    "  -h, --help     this text\n"
    "Exit status: 0 complete (or \"A\" at a question), 1 error stop, 2 keyboard input\n"
    "ended, 3 case not run, 4 command line.\n";

}  // namespace

void run_stage(Stage stage, const StepPlan& plan, const RunOptions& options) {
  switch (stage) {
    case Stage::MRSTAT:
      MRSTAT();
      return;
    case Stage::QSTAT:
      QSTAT();
      if (plan.stages.back() != Stage::QSTAT) stop_when_barge_passes_tug();
      return;
    case Stage::AUXPRP:
      run_vessel_passes(plan.vessel_passes);
      // The low-frequency stage takes the responses these passes printed: one
      // beyond its field is no result to build on. A metacentric height near
      // zero gives the roll an excitation over its restoring that grows
      // without bound; the wave drag of that roll drags a moored tug far out,
      // where the later stages stop on an infinite sway period that names no
      // word. The field that broke says what is wrong, so the run stops here.
      check_written_files();
      return;
    case Stage::QDYNAM2:
      set_reduced_weight();
      QDYNAM2();
      return;
    case Stage::QUASOT:
    case Stage::QUASOT2:
      run_excursion_stage(plan, options);
      return;
    case Stage::DYNLIN:
      run_line_dynamics_stage(plan);
      return;
    case Stage::WRTXCL:
      WRTXCL();
      return;
  }
}

namespace {

void run_prepared_case(const RunOptions& options, std::int32_t unit) {
  prepare_case(options, unit);
  const StepPlan plan = plan_steps(tpcm, options);
  for (Stage stage : plan.stages) run_stage(stage, plan, options);
  // A value that broke a report's field is no result: the run says where
  // before it calls itself complete.
  check_written_files();
  write_fmt(tpcm.EDUNIT, "(/,' >>> Harlox run complete.')");
}

// The cause of a stop that gave none (a stop no message of which reached
// this far): still one line, so that no failed run is silent.
constexpr std::string_view kCauseUnknown = "the run stopped on an error";

// The last line of "Diagnostics.ktxt" after a stop, as " >>> Harlox run
// complete." is after a whole run, so the file alone tells how the run ended.
void end_diagnostics(int status, std::string_view cause) {
  auto& u = platform::units();
  if (u.open(platform::kDiagnosticsUnit, std::string(kDiagnosticsFile), platform::Form::Formatted,
             platform::Disp::Append) != 0) {
    return;
  }
  write_fmt(platform::kDiagnosticsUnit, "(/,' >>> Harlox run stopped (exit status',I2,'): ',A)", status, cause);
  u.close(platform::kDiagnosticsUnit);
}

// What every stop but the user's own choice leaves: one line on standard
// error, "harlox: " and the cause (unless the stop wrote its own line there),
// and the stop line at the end of this run's "Diagnostics.ktxt".
void report_stop(const platform::ProgramStop& stop, bool diagnostics) {
  if (stop.status == platform::kExitOk) return;
  const std::string_view cause = stop.cause.empty() ? kCauseUnknown : std::string_view(stop.cause);
  if (!stop.on_standard_error) platform::write_error_line("harlox: " + std::string(cause));
  if (diagnostics) end_diagnostics(stop.status, cause);
}

// The run's settings of the platform, given back when the run ends: whether
// anyone is at the keyboard, and the name before the lines of internal
// faults on standard error.
class RunSettings {
 public:
  explicit RunSettings(const RunOptions& options) : name_(platform::set_error_line_name("harlox")) {
    platform::set_silent_run(options.silent);
  }
  ~RunSettings() {
    platform::set_silent_run(false);
    platform::set_error_line_name(name_);
  }
  RunSettings(const RunSettings&) = delete;
  RunSettings& operator=(const RunSettings&) = delete;

 private:
  std::string name_;
};

}  // namespace

int run_case(const RunOptions& options) {
  const RunSettings settings(options);
  platform::forget_written_files();
  platform::forget_case_text_places();
  bool diagnostics = false;
  bool complete = false;
  try {
    try {
      const std::int32_t unit = open_run_console(options);
      diagnostics = unit == platform::kDiagnosticsUnit;
      run_prepared_case(options, unit);
      complete = true;
    } catch (const std::exception& e) {
      // A fault no routine stopped on (memory exhausted, ...) ends this run
      // as every error stop does: its line on standard error after the
      // program's name, the end line of "Diagnostics.ktxt" and status 1.
      platform::internal_error(e.what());
    }
    // The normal end closes every unit like any stop, so that a file that
    // could not be written still makes the run a failure.
    platform::stop_program(platform::kExitOk);
  } catch (const platform::ProgramStop& stop) {
    if (stop.status == platform::kExitOk && !complete) {
      // The user's own end ("A" at a question) keeps the files written so
      // far, which must hold answers as those of a complete run do.
      try {
        check_written_files();
      } catch (const platform::ProgramStop& fault) {
        report_stop(fault, diagnostics);
        return fault.status;
      }
    }
    report_stop(stop, diagnostics);
    return stop.status;
  }
}

int harlox_main(std::span<const std::string_view> args) {
  RunOptions options;
  bool help = false;
  for (std::string_view a : args) {
    if (a == "-s" || a == "--silent") {
      options.silent = true;
    } else if (a == "--legacy-lf") {
      options.legacy_lf = true;
    } else if (a == "-h" || a == "--help") {
      help = true;
    } else {
      platform::write_error_line(kUsage);
      return kExitCommandLine;
    }
  }
  if (help) {
    platform::console().write(std::string(kUsage) + "\n" + std::string(kHelp));
    platform::console().flush();
    return platform::kExitOk;
  }
  return run_case(options);
}

}  // namespace harlox
