// A program run by a test as a process of its own, the way a batch job runs
// it: in a given folder, standard input either closed or a pipe that stays
// open and is never written (a terminal nobody types at), standard output and
// error kept, and a time limit after which it is killed.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace harlox::testing {

enum class ChildInput {
  Closed,      // no standard input at all: a read ends at once
  SilentPipe,  // a pipe held open by the test and never written: a read waits
};

const char* input_name(ChildInput input);

struct ChildRun {
  int status = -1;         // exit status; -1 when the process did not exit by itself
  int signal = 0;          // the signal that ended it (the time limit's SIGKILL included), 0 for none
  bool timed_out = false;  // the time limit ended it
  std::string out, err;    // what it wrote on standard output and standard error
};

// Runs ARGV (argv[0] a path) in FOLDER with INPUT, waiting at most LIMIT.
// UNPRIVILEGED: a test run by the superuser runs the program as the user
// "nobody" (65534), to whom file permissions apply; FOLDER and the program
// must then be open to others. ADDRESS_SPACE: the most bytes of memory the
// program may map (0: no limit of the test's own).
ChildRun run_child(const std::vector<std::string>& argv, const std::filesystem::path& folder, ChildInput input,
                   std::chrono::milliseconds limit, bool unprivileged = false, std::size_t address_space = 0);

}  // namespace harlox::testing
