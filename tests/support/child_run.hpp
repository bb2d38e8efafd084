// A program run by a test as a process of its own, the way a batch job or a
// user at a terminal runs it: in a given folder, standard input closed, a
// pipe that stays open and is never written (a terminal nobody types at), or
// a typed text; standard output and error kept, and a time limit after which
// it is killed. Several such runs can go side by side.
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
  Typed,       // the job's `typed` text, then the end of input
};

const char* input_name(ChildInput input);

// What a write beyond the job's file-size limit does to the program.
enum class OverLimit {
  Fails,  // the write fails (EFBIG), as on a full disk
  Kills,  // the program is killed (SIGXFSZ) in the middle of its write
};

// One program to run.
struct ChildJob {
  std::vector<std::string> argv;          // argv[0] a path
  std::filesystem::path folder;           // its working folder; its streams are kept beside it, never in it
  ChildInput input = ChildInput::Closed;  // its standard input
  std::string typed;                      // standard input with ChildInput::Typed
  long file_size_limit = 0;               // bytes any file it writes may hold; 0 for no limit
  OverLimit over_limit = OverLimit::Fails;
  // A test run by the superuser runs the program as the user "nobody"
  // (65534), to whom file permissions apply; the folder and the program must
  // then be open to others.
  bool unprivileged = false;
  std::size_t address_space = 0;  // the most bytes of memory it may map; 0 for no limit of the test's own
};

struct ChildRun {
  int status = -1;         // exit status; -1 when the process did not exit by itself
  int signal = 0;          // the signal that ended it (the time limit's SIGKILL included), 0 for none
  bool timed_out = false;  // the time limit ended it
  std::string out, err;    // what it wrote on standard output and standard error
};

// Runs JOB, waiting at most LIMIT.
ChildRun run_child(const ChildJob& job, std::chrono::milliseconds limit);

// Runs ARGV in FOLDER with INPUT, waiting at most LIMIT; UNPRIVILEGED and
// ADDRESS_SPACE as in ChildJob.
ChildRun run_child(const std::vector<std::string>& argv, const std::filesystem::path& folder, ChildInput input,
                   std::chrono::milliseconds limit, bool unprivileged = false, std::size_t address_space = 0);

// Runs every job, AT_ONCE of them side by side (each job's folder its own),
// each killed when it outlives LIMIT from its start; the outcomes in the
// order of the jobs.
std::vector<ChildRun> run_children(const std::vector<ChildJob>& jobs, std::size_t at_once,
                                   std::chrono::milliseconds limit);

}  // namespace harlox::testing
