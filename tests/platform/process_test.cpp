// Ending the program from main, and waiting for a program it runs.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/time.h>

#include <stdexcept>
#include <string>

#include "platform/process.hpp"

namespace harlox::platform {
namespace {

TEST(RunMain, EndsWithTheStatusOfTheStopOrOfAnEscapedException) {
  EXPECT_EQ(run_main([] {}), kExitOk);
  EXPECT_EQ(run_main([] { stop_program(kExitInputEnded); }), kExitInputEnded);

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(run_main([] { throw std::runtime_error("layout \"(I5\" has no closing parenthesis"); }), kExitError);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "internal error: layout \"(I5\" has no closing parenthesis\n");
}

// Restores a signal's disposition when the test ends.
class SignalGuard {
 public:
  SignalGuard(int sig, const struct sigaction& act) : sig_(sig) { ::sigaction(sig, &act, &old_); }
  ~SignalGuard() { ::sigaction(sig_, &old_, nullptr); }

 private:
  int sig_;
  struct sigaction old_{};
};

void ignore_alarm(int) {}

TEST(RunCommand, AWaitInterruptedByASignalIsResumed) {
  struct sigaction act{};
  act.sa_handler = ignore_alarm;
  act.sa_flags = 0;  // no automatic restart: the wait itself sees EINTR
  SignalGuard guard(SIGALRM, act);
  itimerval timer{};
  timer.it_value.tv_usec = 50'000;
  ::setitimer(ITIMER_REAL, &timer, nullptr);
  EXPECT_EQ(run_command({"sh", "-c", "sleep 0.3; exit 3"}), 3);
}

TEST(RunCommand, AChildThatCannotBeWaitedForEndsTheWait) {
  // With SIGCHLD ignored the system reaps the child itself and the wait fails
  // for good (ECHILD): the runner reports failure instead of waiting forever.
  struct sigaction act{};
  act.sa_handler = SIG_IGN;
  SignalGuard guard(SIGCHLD, act);
  EXPECT_EQ(run_command({"true"}), -1);
}

}  // namespace
}  // namespace harlox::platform
