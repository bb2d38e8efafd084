#include "platform/process.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <iostream>

#include "platform/console.hpp"
#include "platform/units.hpp"

extern char** environ;

namespace harlox::platform {

void stop_program(int status) {
  units().close_all();
  console().flush();
  std::cerr.flush();
  throw ProgramStop{status};
}

void keyboard_ended() {
  console().flush();
  std::cerr << "keyboard input ended\n";
  stop_program(kExitInputEnded);
}

void write_error_line(std::string_view line) {
  count_io_transfer();
  std::cerr << line << '\n';
}

void internal_error(const std::string& what) {
  console().flush();
  std::cerr << "internal error: " << what << '\n';
  stop_program(kExitError);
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
