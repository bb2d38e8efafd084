// The run driver harlox: executes the case saved in the current folder
// ("HARDAT", "LOWDAT") through the analysis stages in the order of their
// report sections, one case per process, and never writes the case back.
#pragma once

#include <span>
#include <string_view>

#include "run/options.hpp"
#include "run/plan.hpp"

namespace harlox {

// The usage line, as the command line's error and the help text's first line.
inline constexpr std::string_view kUsage = "usage: harlox [-s | --silent] [--legacy-lf]";

// One stage of a prepared case's plan, as the whole run runs it (a
// benchmark times the stages one by one).
void run_stage(Stage stage, const StepPlan& plan, const RunOptions& options);

// The whole run: prepare_case, then the stages of plan_steps in order. Ends
// with " >>> Harlox run complete." on the console unit when every planned
// stage ran. Returns the exit status: that of the program stop that ended the
// run, or 0. Every unit is closed on return.
int run_case(const RunOptions& options);

// The command line (the arguments after the program name): -s or --silent,
// --legacy-lf; -h or --help writes the help text on standard output and
// returns 0; anything else writes the usage line on standard error and
// returns kExitCommandLine, with nothing read or written. Otherwise run_case.
int harlox_main(std::span<const std::string_view> args);

}  // namespace harlox
