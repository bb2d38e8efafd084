#include "platform/process.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <utility>

#include "platform/console.hpp"
#include "platform/units.hpp"

extern char** environ;

namespace harlox::platform {

namespace {

// The last fault a file reader noted.
struct FileFault {
  std::string file;   // the file's name, blanks at the end removed
  std::string fault;  // what is wrong with it, in a few words
};

FileFault& file_fault() {
  static FileFault f;
  return f;
}

std::string& error_line_name() {
  static std::string name;
  return name;
}

// The first file reported unwritten since the last stop, as its line on
// standard error says it; "" for none.
std::string& unwritten_file() {
  static std::string line;
  return line;
}

// Error codes of a file system that refused data it was given: "cannot be
// written" would send the user to the file's permissions.
bool refused_by_storage(int error_code) {
  return error_code == ENOSPC || error_code == EDQUOT || error_code == EFBIG || error_code == EIO;
}

std::string_view without_end_blanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

[[noreturn]] void end_program(ProgramStop stop) {
  units().close_all();
  // A file lost on the way makes a normal end (or the user's own) a failure.
  if (std::string lost = std::exchange(unwritten_file(), std::string()); !lost.empty() && stop.status == kExitOk) {
    stop = ProgramStop{kExitError, std::move(lost), true};
  }
  console().flush();
  std::cerr.flush();
  throw stop;
}

}  // namespace

void reset_stop_state() {
  file_fault() = FileFault{};
  error_line_name().clear();
  unwritten_file().clear();
}

void stop_program(int status) { end_program(ProgramStop{status}); }

void stop_program(int status, std::string cause) { end_program(ProgramStop{status, std::move(cause)}); }

void note_file_fault(std::string_view file, std::string fault) {
  file_fault() = FileFault{std::string(without_end_blanks(file)), std::move(fault)};
}

std::string take_file_fault(std::string_view file) {
  FileFault noted = std::exchange(file_fault(), FileFault{});
  return noted.file == without_end_blanks(file) ? noted.fault : std::string();
}

void report_unwritten_file(const std::string& file, int error_code) {
  console().flush();
  const std::string cause = "file \"" + file + "\" could not be written: " + std::strerror(error_code);
  if (!error_line_name().empty()) std::cerr << error_line_name() << ": ";
  std::cerr << cause << '\n';
  if (unwritten_file().empty()) unwritten_file() = cause;
}

std::string open_fault(int error_code, bool writing) {
  if (error_code == EISDIR || error_code == ENXIO) return "not a regular file";
  if (writing && refused_by_storage(error_code)) {
    std::string reason = std::strerror(error_code);
    if (!reason.empty()) reason.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(reason.front())));
    return reason;
  }
  if (writing) return "cannot be written";
  return error_code == ENOENT ? "not found" : "cannot be read";
}

std::string set_error_line_name(std::string name) { return std::exchange(error_line_name(), std::move(name)); }

void keyboard_ended() {
  console().flush();
  std::cerr << "keyboard input ended\n";
  end_program(ProgramStop{kExitInputEnded, "keyboard input ended", true});
}

void write_error_line(std::string_view line) {
  count_io_transfer();
  std::cerr << line << '\n';
}

void internal_error(const std::string& what) {
  console().flush();
  const std::string cause = "internal error: " + what;
  if (!error_line_name().empty()) std::cerr << error_line_name() << ": ";
  std::cerr << cause << '\n';
  end_program(ProgramStop{kExitError, cause, true});
}

int run_command(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  console().flush();
  std::fflush(nullptr);
  pid_t pid = 0;
  if (::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  int wstatus = 0;
  // Only an interrupted wait is tried again; any other failure means the
  // child cannot be waited for, and looping would never end.
  while (::waitpid(pid, &wstatus, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(wstatus)) return WEXITSTATUS(wstatus);
  return -1;
}

int run_main(void (*body)()) {
  try {
    try {
      body();
      stop_program(kExitOk);
    } catch (const std::exception& e) {
      // A fault that escaped every routine: the internal-error stop, never
      // std::terminate.
      internal_error(e.what());
    }
  } catch (const ProgramStop& stop) {
    return stop.status;
  }
}

}  // namespace harlox::platform
