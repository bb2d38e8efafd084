// Ending the program from main, and waiting for a program it runs.
#include "platform/process.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>

#include <cerrno>
#include <stdexcept>
#include <string>

namespace harlox::platform {
namespace {
namespace HARLOX_UNIT_ID {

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

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox::platform

namespace harlox::platform {
namespace {
namespace HARLOX_UNIT_ID {

// A reader's note about a file reaches the next stop that names the same file
// (blanks at the end of either name aside), once; a stop about another file
// gets nothing, and the note is then gone.
TEST(FileFaults, ReachTheStopOfTheirOwnFileOnce) {
  reset_stop_state();
  note_file_fault("WAVSPEC.txt", "not a number at row 4");
  EXPECT_EQ(take_file_fault("WAVSPEC.txt  "), "not a number at row 4");
  EXPECT_EQ(take_file_fault("WAVSPEC.txt"), "");
  note_file_fault("TUGWIND.txt  ", "not found");
  EXPECT_EQ(take_file_fault("BARGWIND.txt"), "");
  EXPECT_EQ(take_file_fault("TUGWIND.txt"), "");
}

TEST(FileFaults, OpenErrorsInAFewWords) {
  const struct {
    int code;
    bool writing;
    const char* words;
  } rows[] = {
      {ENOENT, false, "not found"},      {EISDIR, false, "not a regular file"}, {ENXIO, true, "not a regular file"},
      {EACCES, false, "cannot be read"}, {EACCES, true, "cannot be written"},   {ENOENT, true, "cannot be written"},
      // A file system that refused the data says why; a read keeps its words.
      {ENOSPC, true, "no space left on device"}, {EFBIG, true, "file too large"}, {EFBIG, false, "cannot be read"},
  };
  for (const auto& r : rows) EXPECT_EQ(open_fault(r.code, r.writing), r.words) << r.code << " " << r.writing;
}

// An internal error carries its message as the stop's cause, already on
// standard error, after the program's name when one is set.
TEST(InternalError, NamesTheProgramWhenItHasAName) {
  const std::string before = set_error_line_name("harlox");
  ::testing::internal::CaptureStderr();
  try {
    internal_error("write to unit 99, which is not connected");
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.status, kExitError);
    EXPECT_EQ(stop.cause, "internal error: write to unit 99, which is not connected");
    EXPECT_TRUE(stop.on_standard_error);
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "harlox: internal error: write to unit 99, which is not connected\n");
  set_error_line_name(before);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox::platform
