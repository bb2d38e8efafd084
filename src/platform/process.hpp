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
  int status;                      // the exit status
  std::string cause{};             // why the program stopped, one line without its end; "" when not given
  bool on_standard_error = false;  // the cause is already on standard error
};

// Closes every unit, flushes the console and ends the program with `status`.
[[noreturn]] void stop_program(int status);
// The same, for a stop whose reason a reader outside the console should learn
// (an error stop, a refusal): `cause` is the stop's message in one line, as
// the program that catches the stop reports it on standard error.
[[noreturn]] void stop_program(int status, std::string cause);

// What a file reader found wrong with a file just before the stop that
// reports the file, in a few words ("not a number at row 3"). The next stop
// naming that file adds it to its cause; the file's own report is unchanged.
void note_file_fault(std::string_view file, std::string fault);
// The fault noted for `file` (blanks at the end of either name ignored), or
// "" when none; the note is used up either way.
std::string take_file_fault(std::string_view file);

// A file that could not be written where no caller could answer for the
// error (a unit's file or a held one at the close of every unit, a held
// file at its holder's end, a unit's file closed by an open on its unit):
// one line on standard error naming the file and the system's reason, and
// the next stop that would end normally is an error stop with that line as
// its cause.
void report_unwritten_file(const std::string& file, int error_code);

// What the error code of a failed open says about the file, in a few words:
// "not found" (when reading), "not a regular file" (a folder, a FIFO, a
// device), else "cannot be read" or, for a file being written (its open, a
// write or its close), "cannot be written", except that a file system that
// refused the data (full, over a quota or a size limit, or failing) gives
// the system's own reason ("no space left on device").
std::string open_fault(int error_code, bool writing = false);

// The name standard-error lines of the program's own faults begin with
// ("harlox" gives "harlox: internal error: ..."); "" for none. Returns the
// name it replaces.
std::string set_error_line_name(std::string name);

// The keyboard has no more lines: one line on standard error, then a stop
// with kExitInputEnded. No prompt may loop on end of input.
[[noreturn]] void keyboard_ended();

// One line on standard error (the run driver's refusals and its usage).
void write_error_line(std::string_view line);

// An internal fault of the program (not of the user's data): a message on
// standard error (after the program's name when one is set) and an error
// stop whose cause is that message.
[[noreturn]] void internal_error(const std::string& what);

// The whole of a program's main: runs `body`, then ends normally. Returns the
// status of the stop that ended it; a standard exception that escapes `body`
// becomes the internal-error stop (its message on standard error, status 1).
int run_main(void (*body)());

// Back to the start: no file fault noted, no name before error lines, no
// file reported unwritten.
void reset_stop_state();

// Runs a program with exactly these arguments (argv[0] is looked up on PATH),
// without a shell, and waits for it. Returns its exit status, or -1 when it
// could not be started or did not end normally.
int run_command(const std::vector<std::string>& argv);

}  // namespace harlox::platform
