/*
 * Runs programs in forked children and collects how each ended and what it wrote. run_children
 * fills free places through start, polls the children in turn and hands each ended or killed one
 * to finish, which reads its stream files and removes them. The parent opens the streams before
 * the fork, and the child only sets limits, folder and descriptors before it becomes the program.
 * Outcomes are stored by job index, so the order in which children end does not matter.
 */
#include "support/child_run.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <thread>

#include "support/console_session.hpp"

namespace harlox::testing {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr uid_t kNobody = 65534;

// The file of one of a job's streams: beside its folder, so that the folder
// holds only what the program wrote there.
fs::path beside(const fs::path& folder, const char* stream) {
  // For /tmp/job0 and ".stdout" this is /tmp/job0.stdout. The folder must be given without a
  // trailing slash: its filename would then be empty and the stream would land inside it.
  return folder.parent_path() / (folder.filename().string() + stream);
}

// A job under way: its process, the writing end of its silent pipe (-1 for
// none), and when its time is up.
struct Running {
  std::size_t job;
  pid_t pid;
  int pipe_write;
  Clock::time_point deadline;
};

// In the child between fork and exec: only calls that are safe there.
[[noreturn]] void exec_child(const std::vector<char*>& args, const ChildJob& job, int in, int pipe_write, int out,
                             int err) {
  // The group goes first: once the user is no longer root, setgid would be refused. A failed step
  // here or below ends the child with 126 or 127, which the test sees as its exit status.
  if (job.unprivileged && ::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(126);
  if (job.address_space != 0) {
    const rlimit limit{job.address_space, job.address_space};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(126);
  }
  // An ignored signal stays ignored across exec, so the program inherits this choice; with SIGXFSZ
  // ignored its write returns EFBIG instead.
  if (job.file_size_limit > 0) {
    ::signal(SIGXFSZ, job.over_limit == OverLimit::Kills ? SIG_DFL : SIG_IGN);
    const auto bytes = static_cast<rlim_t>(job.file_size_limit);
    const rlimit limit{bytes, bytes};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
  }
  // From here a relative argv[0] is looked up from the job's folder, and execv does not search
  // PATH.
  if (::chdir(job.folder.c_str()) != 0) ::_exit(127);
  // dup2 makes copies without close-on-exec, so the standard streams survive execv while the
  // descriptors they came from do not.
  if (in < 0) {
    ::close(STDIN_FILENO);
  } else {
    ::dup2(in, STDIN_FILENO);
    ::close(in);
  }
  if (pipe_write >= 0) ::close(pipe_write);
  ::dup2(out, STDOUT_FILENO);
  ::dup2(err, STDERR_FILENO);
  ::close(out);
  ::close(err);
  ::execv(args[0], args.data());
  ::_exit(127);
}

// A stream file that does not exist, as .stdin does not unless the input was typed, is passed over
// without an exception.
void remove_streams(const fs::path& folder) {
  std::error_code ec;
  for (const char* stream : {".stdin", ".stdout", ".stderr"}) fs::remove(beside(folder, stream), ec);
}

// Starts job number N; nothing when it cannot be started.
std::optional<Running> start(const std::vector<ChildJob>& jobs, std::size_t n, std::chrono::milliseconds limit) {
  const ChildJob& job = jobs[n];
  if (job.input == ChildInput::Typed) ConsoleSession::write_file(beside(job.folder, ".stdin"), job.typed);
  // Opened with the test's own rights: a child that becomes "nobody" writes through the inherited
  // descriptor and needs no permission on the file.
  const int out = ::open(beside(job.folder, ".stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const int err = ::open(beside(job.folder, ".stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  int in = -1;
  // Close-on-exec, so that no other child holds this one's pipe open.
  int pipe_fds[2] = {-1, -1};
  if (job.input == ChildInput::Typed) {
    in = ::open(beside(job.folder, ".stdin").c_str(), O_RDONLY | O_CLOEXEC);
  } else if (job.input == ChildInput::SilentPipe && ::pipe2(pipe_fds, O_CLOEXEC) == 0) {
    in = pipe_fds[0];
  }
  // Built before the fork, because allocating memory is not safe in the child. The pointers lead
  // into job.argv, which must stay unchanged until then.
  std::vector<char*> args;
  for (const std::string& a : job.argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  pid_t pid = -1;
  // An input that could not be opened leaves in at -1 and stops the job here, except for Closed,
  // where -1 is what is wanted.
  if (out >= 0 && err >= 0 && (job.input == ChildInput::Closed || in >= 0) && !job.argv.empty()) {
    pid = ::fork();
    if (pid == 0) exec_child(args, job, in, pipe_fds[1], out, err);
  }
  // The child has its own copies by now. Of a silent pipe the parent keeps just the writing end.
  for (const int fd : {out, err, in}) {
    if (fd >= 0) ::close(fd);
  }
  if (pid < 0) {
    if (pipe_fds[1] >= 0) ::close(pipe_fds[1]);
    remove_streams(job.folder);
    return std::nullopt;
  }
  return Running{n, pid, pipe_fds[1], Clock::now() + limit};
}

// What the ended job left: its end (WSTATUS, when REAPED) and its streams.
void finish(const ChildJob& job, const Running& r, bool reaped, int wstatus, bool timed_out, ChildRun& run) {
  // The pipe's writing end stays open until the child has ended.
  if (r.pipe_write >= 0) ::close(r.pipe_write);
  run.timed_out = timed_out;
  // A child may exit by itself between the last poll and the kill; it still counts as timed out,
  // with status -1 and signal 0.
  if (reaped && WIFEXITED(wstatus) && !timed_out) run.status = WEXITSTATUS(wstatus);
  if (reaped && WIFSIGNALED(wstatus)) run.signal = WTERMSIG(wstatus);
  run.out = ConsoleSession::read_file(beside(job.folder, ".stdout"));
  run.err = ConsoleSession::read_file(beside(job.folder, ".stderr"));
  remove_streams(job.folder);
}

}  // namespace

const char* input_name(ChildInput input) {
  switch (input) {
    case ChildInput::Closed:
      return "standard input closed";
    case ChildInput::SilentPipe:
      return "standard input a pipe never written";
    case ChildInput::Typed:
      return "standard input typed";
  }
  return "";
}

std::vector<ChildRun> run_children(const std::vector<ChildJob>& jobs, std::size_t at_once,
                                   std::chrono::milliseconds limit) {
  // One entry per job from the outset: a job that cannot be started keeps the defaults, status -1
  // and signal 0.
  std::vector<ChildRun> runs(jobs.size());
  std::vector<Running> running;
  std::size_t next = 0;
  while (next < jobs.size() || !running.empty()) {
    // At least one place, since with at_once 0 no job would start and the outer loop would never
    // end. A job that fails to start takes no place.
    for (; next < jobs.size() && running.size() < std::max<std::size_t>(at_once, 1); ++next) {
      if (const auto r = start(jobs, next, limit)) running.push_back(*r);
    }
    for (auto it = running.begin(); it != running.end();) {
      int wstatus = 0;
      // Waits for this pid alone, so that other children of the test process are not reaped here.
      // 0 means it is still running.
      pid_t done = ::waitpid(it->pid, &wstatus, WNOHANG);
      bool timed_out = false;
      if (done == 0 || (done < 0 && errno == EINTR)) {
        if (Clock::now() < it->deadline) {
          ++it;
          continue;
        }
        timed_out = true;
        ::kill(it->pid, SIGKILL);
        // Blocks until the killed child is reaped, so that no zombie is left and its output files
        // are complete when read.
        while ((done = ::waitpid(it->pid, &wstatus, 0)) < 0 && errno == EINTR) {
        }
      }
      finish(jobs[it->job], *it, done == it->pid, wstatus, timed_out, runs[it->job]);
      it = running.erase(it);
    }
    if (!running.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return runs;
}

ChildRun run_child(const ChildJob& job, std::chrono::milliseconds limit) { return run_children({job}, 1, limit)[0]; }

ChildRun run_child(const std::vector<std::string>& argv, const fs::path& folder, ChildInput input,
                   std::chrono::milliseconds limit, bool unprivileged, std::size_t address_space) {
  // What is not passed keeps its default: ChildInput::Typed gives an empty text here, thus an
  // immediate end of input.
  ChildJob job;
  job.argv = argv;
  job.folder = folder;
  job.input = input;
  job.unprivileged = unprivileged;
  job.address_space = address_space;
  return run_child(job, limit);
}

}  // namespace harlox::testing
