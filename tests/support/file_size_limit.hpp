// A failed write on demand: the code under test runs in a child process
// whose files may not grow beyond a limit, as on a full disk or under a
// file-size quota. The parent then looks at what the child left on disk.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace harlox::testing {

// The exit status of a child that ended by a signal or did not run.
inline constexpr int kChildFailed = -1;

// Runs fn() in a forked child whose writes beyond `limit` bytes of any file
// fail (EFBIG, with SIGXFSZ ignored, so the write reports instead of killing);
// returns the value fn returned (0 to 255), as the child's exit status.
template <class F>
int with_file_size_limit(rlim_t limit, F&& fn) {
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit r{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &r) != 0) ::_exit(255);
    int status = 255;
    try {
      status = fn();
    } catch (...) {
    }
    ::_exit(status);
  }
  int wstatus = 0;
  if (::waitpid(pid, &wstatus, 0) != pid || !WIFEXITED(wstatus)) return kChildFailed;
  return WEXITSTATUS(wstatus);
}

}  // namespace harlox::testing
