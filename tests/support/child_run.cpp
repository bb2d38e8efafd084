#include "support/child_run.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace harlox::testing {

namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// In the child between fork and exec: only calls that are safe there.
constexpr uid_t kNobody = 65534;

[[noreturn]] void exec_child(const std::vector<char*>& args, const char* folder, ChildInput input, int pipe_read,
                             int pipe_write, int out, int err, bool unprivileged, std::size_t address_space) {
  if (unprivileged && ::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(126);
  if (address_space != 0) {
    const rlimit limit{address_space, address_space};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(126);
  }
  if (::chdir(folder) != 0) ::_exit(127);
  if (input == ChildInput::Closed) {
    ::close(STDIN_FILENO);
  } else {
    ::dup2(pipe_read, STDIN_FILENO);
  }
  if (pipe_read >= 0) ::close(pipe_read);
  if (pipe_write >= 0) ::close(pipe_write);
  ::dup2(out, STDOUT_FILENO);
  ::dup2(err, STDERR_FILENO);
  ::close(out);
  ::close(err);
  ::execv(args[0], args.data());
  ::_exit(127);
}

}  // namespace

const char* input_name(ChildInput input) {
  return input == ChildInput::Closed ? "standard input closed" : "standard input a pipe never written";
}

ChildRun run_child(const std::vector<std::string>& argv, const fs::path& folder, ChildInput input,
                   std::chrono::milliseconds limit, bool unprivileged, std::size_t address_space) {
  ChildRun r;
  // The captured streams go beside the folder, never into it.
  const fs::path out_file = folder.parent_path() / (folder.filename().string() + ".stdout");
  const fs::path err_file = folder.parent_path() / (folder.filename().string() + ".stderr");
  const int out = ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const int err = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  int pipe_fds[2] = {-1, -1};
  if (out < 0 || err < 0 || (input == ChildInput::SilentPipe && ::pipe(pipe_fds) != 0)) return r;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid == 0) exec_child(args, folder.c_str(), input, pipe_fds[0], pipe_fds[1], out, err, unprivileged, address_space);
  ::close(out);
  ::close(err);
  if (pipe_fds[0] >= 0) ::close(pipe_fds[0]);
  if (pid < 0) {
    if (pipe_fds[1] >= 0) ::close(pipe_fds[1]);
    return r;
  }

  const auto deadline = std::chrono::steady_clock::now() + limit;
  int wstatus = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid, &wstatus, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      r.timed_out = true;
      ::kill(pid, SIGKILL);
      while (::waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
      }
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The pipe's writing end stays open until the child has ended.
  if (pipe_fds[1] >= 0) ::close(pipe_fds[1]);
  if (WIFEXITED(wstatus) && !r.timed_out) r.status = WEXITSTATUS(wstatus);
  if (WIFSIGNALED(wstatus)) r.signal = WTERMSIG(wstatus);
  r.out = read_all(out_file);
  r.err = read_all(err_file);
  fs::remove(out_file);
  fs::remove(err_file);
  return r;
}

}  // namespace harlox::testing
