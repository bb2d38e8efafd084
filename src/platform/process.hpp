// Ending the program and running other programs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace harlox::platform {

// Exit statuses of the program.
inline constexpr int kExitOk = 0;          // normal end, or an end the user chose
inline constexpr int kExitError = 1;       // any error stop
inline constexpr int kExitInputEnded = 2;  // keyboard input ended at a prompt

// Thrown by stop_program and caught only by main (and by tests). Deliberately
// not a std::exception, so that no handler for ordinary errors swallows it.
struct ProgramStop {
  int status;
};

// Closes every unit, flushes the console and ends the program with `status`.
[[noreturn]] void stop_program(int status);

// The keyboard has no more lines: one line on standard error, then a stop
// with kExitInputEnded. No prompt may loop on end of input.
[[noreturn]] void keyboard_ended();

// One line on standard error (the run driver's refusals and its usage).
void write_error_line(std::string_view line);

// An internal fault of the program (not of the user's data): a message on
// standard error and an error stop.
[[noreturn]] void internal_error(const std::string& what);

// The whole of a program's main: runs `body`, then ends normally. Returns the
// status of the stop that ended it; a standard exception that escapes `body`
// becomes the internal-error stop (its message on standard error, status 1).
int run_main(void (*body)());

// Runs a program with exactly these arguments (argv[0] is looked up on PATH),
// without a shell, and waits for it. Returns its exit status, or -1 when it
// could not be started or did not end normally.
int run_command(const std::vector<std::string>& argv);

}  // namespace harlox::platform
