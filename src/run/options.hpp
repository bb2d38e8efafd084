// The run driver's options and exit statuses.
#pragma once

#include "platform/process.hpp"

namespace harlox {

// What the command line chose.
struct RunOptions {
  bool silent = false;     // -s, --silent: console output to "Diagnostics.ktxt", nothing asked
  bool legacy_lf = false;  // --legacy-lf: QUASOT2 in place of QUASOT
};

// Exit statuses besides the program's own (0 complete or "A" at a prompt,
// 1 error stop, 2 keyboard input ended).
inline constexpr int kExitCaseNotRun = 3;    // the case was refused: nothing run, nothing written
inline constexpr int kExitCommandLine = 4;   // the command line was not understood

}  // namespace harlox
