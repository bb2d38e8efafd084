// Making the saved case of the current folder ready for the first stage:
// the console of the run, the load, the refusals, the settings and checks of
// an execution, and the run's gravity and vessel role.
#pragma once

#include <cstdint>
#include <string_view>

#include "run/options.hpp"

namespace harlox {

// The console file of a silent run.
inline constexpr std::string_view kDiagnosticsFile = "Diagnostics.ktxt";

// Step 1 of prepare_case alone: the console unit of the run (EDUNIT), with
// "Diagnostics.ktxt" opened on it for a silent run.
std::int32_t open_run_console(const RunOptions& options);

// Steps 2 to 5 of prepare_case on the console unit UNIT.
void prepare_case(const RunOptions& options, std::int32_t unit);

// In order:
//  1. the console: the screen (EDUNIT 6), or "Diagnostics.ktxt" on unit 41
//     for a silent run;
//  2. "LOWDAT" and "HARDAT" through the loader's file core; any finding of
//     the loader refuses the case (a missing or unreadable file, a damaged
//     word count, another product, anything that needs a conversion, tables
//     of a missing "LOWDAT"): the case is never converted here;
//  3. the session words: EDUNIT, LCOPY = LBACK = IPAG = 0; a silent run
//     reports to files (IUNIT 1) without debug questions (NBUG = NBUG0 = 0),
//     an interactive one keeps IUNIT 1 or 6 and sends any other to files
//     with a note;
//  4. the forced settings of an execution, the vessel and line checks, the
//     forced settings again; fatal warnings refuse the case, and so does a
//     current model whose coefficient tables this build lacks; plain
//     warnings are confirmed at an abort question when interactive ("A" ends
//     the run with status 0);
//  5. the run's gravity and water density, and the vessel role ISPM: the
//     barge (3), or the tug's role (2) for a barge treated as an anchor;
//     then, with the vessels in their places, a switch or a value no stage
//     can run (run/judge/switches.hpp, run/judge/judge.hpp) and an
//     entry of the coefficient tables a stage reads that holds no number or
//     one beyond its range (run/judge/lowdat_entries.hpp) refuse the case;
//  6. the user coefficient files: a wind or current model of a vessel that
//     rides (both in a tow) that reads a file the folder lacks refuses the
//     case, naming the file.
// A refusal writes its line on the console unit and stops with
// kExitCaseNotRun, giving the line (without " ++> ") as the stop's cause,
// which run_case writes on standard error. No file is written but
// "Diagnostics.ktxt"; none is read but the case's two.
void prepare_case(const RunOptions& options);

}  // namespace harlox
