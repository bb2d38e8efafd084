#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "support/console_session.hpp"
#include "support/file_size_limit.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox::platform;
using harlox::testing::ConsoleSession;

TEST(Units, FormattedRecordsRoundTripAndOpenLines) {
  ConsoleSession s;
  ASSERT_EQ(units().open(21, "a.txt", Form::Formatted, Disp::Replace), 0);
  units().write_record(21, "first");
  units().write_record(21, "prompt: ", false);
  units().write_record(21, "answer");
  units().write_record(21, "open at close", false);
  ASSERT_EQ(units().close(21), 0);
  EXPECT_EQ(ConsoleSession::read_file("a.txt"), "first\nprompt: answer\nopen at close\n");

  ConsoleSession::write_file("b.txt", "one\r\ntwo\nlast-without-end");
  ASSERT_EQ(units().open(31, "b.txt", Form::Formatted, Disp::Old), 0);
  std::string line;
  std::vector<std::string> got;
  while (units().read_record(31, line) == IoResult::Ok) got.push_back(line);
  EXPECT_EQ(got, (std::vector<std::string>{"one", "two", "last-without-end"}));
  EXPECT_EQ(units().read_record(31, line), IoResult::End);
}

TEST(Units, WritingAfterRewindEndsTheFileThere) {
  ConsoleSession s;
  std::vector<std::int32_t> w(200);
  for (int i = 0; i < 200; ++i) w[i] = i + 1;
  ASSERT_EQ(units().open(1, "img", Form::Unformatted, Disp::Replace), 0);
  ASSERT_EQ(units().write_bytes(1, w.data(), 800), 0);
  ASSERT_EQ(units().rewind(1), 0);
  ASSERT_EQ(units().write_bytes(1, w.data(), 400), 0);
  ASSERT_EQ(units().close(1), 0);
  EXPECT_EQ(ConsoleSession::read_file("img").size(), 400u);

  ASSERT_EQ(units().open(1, "img", Form::Unformatted, Disp::Old), 0);
  EXPECT_EQ(units().size_bytes(1), 400);
  std::vector<std::int32_t> r(150, -7);
  std::size_t got = 0;
  EXPECT_EQ(units().read_bytes(1, r.data(), 600, &got), IoResult::End);
  EXPECT_EQ(got, 400u);
  EXPECT_EQ(r[99], 100);
  EXPECT_EQ(r[100], -7);
}

// Passing over bytes leaves the unit where reading them would, on the disk
// and in a held file: within the file, at its end when fewer are left, and
// after writes at the end the writes made.
TEST(Units, SkippedBytesLeaveTheUnitWhereReadingWould) {
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held" : "on the disk");
    ConsoleSession s;
    std::optional<HeldFiles> hold;
    if (held) hold.emplace(std::vector<std::string>{"img"});
    std::vector<std::int32_t> w(200);
    for (int i = 0; i < 200; ++i) w[i] = i + 1;
    ASSERT_EQ(units().open(1, "img", Form::Unformatted, Disp::Replace), 0);
    ASSERT_EQ(units().write_bytes(1, w.data(), 800), 0);
    ASSERT_EQ(units().rewind(1), 0);
    std::size_t got = 99;
    std::int32_t word = 0;
    EXPECT_EQ(units().skip_bytes(1, 40, &got), IoResult::Ok);
    EXPECT_EQ(got, 40u);
    ASSERT_EQ(units().read_bytes(1, &word, 4), IoResult::Ok);
    EXPECT_EQ(word, 11);
    EXPECT_EQ(units().skip_bytes(1, 700, &got), IoResult::Ok);
    ASSERT_EQ(units().read_bytes(1, &word, 4), IoResult::Ok);
    EXPECT_EQ(word, 187);
    EXPECT_EQ(units().skip_bytes(1, 100, &got), IoResult::End);
    EXPECT_EQ(got, 52u);
    EXPECT_EQ(units().read_bytes(1, &word, 4, &got), IoResult::End);
    EXPECT_EQ(got, 0u);

    // Written after a rewind, the file ends after the writes.
    ASSERT_EQ(units().rewind(1), 0);
    ASSERT_EQ(units().write_bytes(1, w.data(), 8), 0);
    EXPECT_EQ(units().skip_bytes(1, 4, &got), IoResult::End);
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(units().size_bytes(1), 8);
    ASSERT_EQ(units().close(1), 0);
    if (hold) {
      std::string failed;
      EXPECT_EQ(hold->release(&failed), 0) << failed;
    }
  }
}

TEST(Units, OpenDispositionsAndClose) {
  ConsoleSession s;
  EXPECT_NE(units().open(21, "missing", Form::Formatted, Disp::Old), 0);
  EXPECT_FALSE(units().connected(21));
  ConsoleSession::write_file("old", "content\n");
  ASSERT_EQ(units().open(21, "old", Form::Formatted, Disp::Replace), 0);
  units().close(21);
  EXPECT_EQ(ConsoleSession::read_file("old"), "");
  EXPECT_NE(units().open(21, "old", Form::Formatted, Disp::New), 0);
  EXPECT_EQ(units().close(77), 0);  // never connected: no error
  ASSERT_EQ(units().open(21, "gone", Form::Formatted, Disp::Replace), 0);
  EXPECT_EQ(units().close(21, /*keep=*/false), 0);
  EXPECT_FALSE(file_exists("gone"));
  // A folder is never replaced by a file of its name.
  std::filesystem::create_directory("folder");
  EXPECT_NE(units().open(21, "folder", Form::Formatted, Disp::Replace), 0);
  EXPECT_TRUE(std::filesystem::is_directory("folder"));
  EXPECT_NE(units().open(21, "folder", Form::Formatted, Disp::Old), 0);
  // A file opened read-only takes no writes.
  ConsoleSession::write_file("theirs", "abcd");
  ASSERT_EQ(units().open(21, "theirs", Form::Unformatted, Disp::ReadOnly), 0);
  EXPECT_NE(units().write_bytes(21, "wxyz", 4), 0);
  EXPECT_EQ(units().close(21), 0);
  EXPECT_EQ(ConsoleSession::read_file("theirs"), "abcd");
  EXPECT_NE(units().open(21, "missing", Form::Unformatted, Disp::ReadOnly), 0);
}

// Only regular files are opened as existing files: a FIFO would block the open
// until a writer came, a device would feed the reads for ever. Neither is
// reported as missing, and neither waits.
TEST(Units, ExistingNamesThatAreNoRegularFiles) {
  ConsoleSession s;
  std::filesystem::create_directory("folder");
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  struct Case {
    const char* name;
    int error;
    FileKind kind;
  };
  const Case cases[] = {
      {"missing", ENOENT, FileKind::Missing},
      {"folder", EISDIR, FileKind::Folder},
      {"pipe", ENXIO, FileKind::Other},
      {"/dev/null", ENXIO, FileKind::Other},
  };
  for (const Case& c : cases) {
    for (Disp d : {Disp::Old, Disp::ReadOnly}) {
      EXPECT_EQ(units().open(21, c.name, Form::Unformatted, d), c.error) << c.name;
      EXPECT_FALSE(units().connected(21)) << c.name;
    }
    EXPECT_EQ(file_kind(c.name), c.kind) << c.name;
  }
  ConsoleSession::write_file("plain", "x");
  EXPECT_EQ(file_kind("plain"), FileKind::Regular);
}

// Whole files kept and put back by the run: only a regular file of bounded
// size is read, a link is neither followed on reading nor written through,
// and a folder is never replaced.
TEST(Units, WholeFilesAreRegularBoundedAndNeverReachedThroughLinks) {
  ConsoleSession s;
  const std::filesystem::path outside = s.dir() / "elsewhere";
  std::filesystem::create_directory(outside);
  ConsoleSession::write_file(outside / "theirs", "not ours\n");
  ConsoleSession::write_file("plain", std::string("\x01\x00\x02", 3));
  std::filesystem::create_directory("folder");
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  std::filesystem::create_symlink("/dev/zero", "zeros");
  std::filesystem::create_symlink(outside / "theirs", "link");
  struct Case {
    const char* name;
    std::int64_t limit;
    int error;
  };
  const Case cases[] = {
      {"plain", 3, 0},       {"plain", 2, EFBIG}, {"missing", 10, ENOENT}, {"folder", 10, EISDIR},
      {"pipe", 10, ENXIO},   {"zeros", 10, ELOOP}, {"link", 100, ELOOP},
  };
  for (const Case& c : cases) {
    std::string bytes = "stale";
    EXPECT_EQ(read_whole_file(c.name, c.limit, bytes), c.error) << c.name;
    EXPECT_EQ(bytes, c.error == 0 ? std::string("\x01\x00\x02", 3) : "") << c.name;
  }

  EXPECT_EQ(write_whole_file("link", "ours"), 0);
  EXPECT_FALSE(std::filesystem::is_symlink("link"));
  EXPECT_EQ(ConsoleSession::read_file("link"), "ours");
  EXPECT_EQ(ConsoleSession::read_file(outside / "theirs"), "not ours\n");
  EXPECT_EQ(write_whole_file("pipe", ""), 0);
  EXPECT_EQ(file_kind("pipe"), FileKind::Regular);
  EXPECT_EQ(write_whole_file("folder", "x"), EISDIR);
  EXPECT_TRUE(std::filesystem::is_directory("folder"));
  // A replacing unit removes a link in the same way.
  std::filesystem::create_symlink(outside / "theirs", "unit_link");
  ASSERT_EQ(units().open(21, "unit_link", Form::Formatted, Disp::Replace), 0);
  units().write_record(21, "ours");
  ASSERT_EQ(units().close(21), 0);
  EXPECT_FALSE(std::filesystem::is_symlink("unit_link"));
  EXPECT_EQ(ConsoleSession::read_file(outside / "theirs"), "not ours\n");
}

TEST(Units, TemporaryFilesAreNewAndTakeTheirPlaceInOneStep) {
  ConsoleSession s;
  ConsoleSession::write_file("HARDAT", "old");
  std::string a, b;
  ASSERT_EQ(units().open_temporary(1, "HARDAT", Form::Unformatted, a), 0);
  ASSERT_EQ(units().open_temporary(2, "HARDAT", Form::Unformatted, b), 0);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a.starts_with("HARDAT.") && a.ends_with(".part")) << a;
  ASSERT_EQ(units().write_bytes(1, "new", 3), 0);
  EXPECT_EQ(units().sync(1), 0);
  EXPECT_EQ(units().close(1), 0);
  EXPECT_EQ(units().close(2, /*keep=*/false), 0);
  EXPECT_EQ(ConsoleSession::read_file("HARDAT"), "old");
  EXPECT_EQ(replace_file(a, "HARDAT"), 0);
  EXPECT_EQ(ConsoleSession::read_file("HARDAT"), "new");
  EXPECT_FALSE(file_exists(a));
  EXPECT_FALSE(file_exists(b));
  // A failed replacement leaves both as they were.
  ConsoleSession::write_file("extra", "more");
  std::filesystem::create_directories("folder/inside");
  EXPECT_NE(replace_file("extra", "folder"), 0);
  EXPECT_EQ(ConsoleSession::read_file("extra"), "more");
  EXPECT_TRUE(std::filesystem::is_directory("folder/inside"));
  EXPECT_EQ(remove_file("extra"), 0);
  EXPECT_NE(remove_file("extra"), 0);
}

// A process that has ended: its number names no running process now.
pid_t ended_process() {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

// A save killed before its renames leaves its temporaries; the next
// temporary of the same file removes them, and only them.
TEST(Units, TemporariesOfAnEndedProcessAreRemovedBeforeTheNext) {
  ConsoleSession s;
  const std::string dead = std::to_string(ended_process());
  const std::string alive = std::to_string(::getppid());
  const std::string own = std::to_string(::getpid());
  const std::vector<std::string> stale = {"HARDAT." + dead + "-1.part", "HARDAT." + dead + "-12.part"};
  const std::vector<std::string> kept = {
      "HARDAT." + alive + "-1.part",  // a save under way elsewhere
      "HARDAT." + own + "-99.part",   // this process's own
      "HARBAK." + dead + "-2.part",   // another file's
      "HARDATX." + dead + "-1.part",  "HARDAT." + dead + "-x.part", "HARDAT." + dead + ".part",
      "HARDAT.bak." + dead + "-1.part", "HARDAT." + dead + "-1.partial",
  };
  for (const std::string& n : stale) ConsoleSession::write_file(n, "left by a killed save");
  for (const std::string& n : kept) ConsoleSession::write_file(n, "someone's");
  std::filesystem::create_directory("HARDAT." + dead + "-7.part");

  std::string made;
  ASSERT_EQ(units().open_temporary(1, "HARDAT", Form::Unformatted, made), 0);
  EXPECT_EQ(units().close(1, /*keep=*/false), 0);
  for (const std::string& n : stale) EXPECT_FALSE(file_exists(n)) << n;
  for (const std::string& n : kept) EXPECT_EQ(ConsoleSession::read_file(n), "someone's") << n;
  EXPECT_TRUE(std::filesystem::is_directory("HARDAT." + dead + "-7.part"));

  // In another folder, named by its path.
  std::filesystem::create_directory("sub");
  ConsoleSession::write_file("sub/LOWDAT." + dead + "-3.part", "left by a killed save");
  ASSERT_EQ(units().open_temporary(1, "sub/LOWDAT", Form::Unformatted, made), 0);
  EXPECT_EQ(units().close(1, /*keep=*/false), 0);
  EXPECT_FALSE(file_exists("sub/LOWDAT." + dead + "-3.part"));
}

TEST(Units, ConsoleUnitsAndStops) {
  ConsoleSession s({"typed"});
  units().write_record(6, "Enter: ", false);
  std::string line;
  EXPECT_EQ(units().read_record(5, line), IoResult::Ok);
  EXPECT_EQ(line, "typed");
  EXPECT_EQ(s.screen(), "Enter: typed\n");
  // End of keyboard input stops with its own status instead of looping.
  try {
    units().read_record(5, line);
    FAIL() << "no stop";
  } catch (const ProgramStop& st) {
    EXPECT_EQ(st.status, kExitInputEnded);
  }
  // Writing to a unit that was never connected is an internal error.
  try {
    units().write_record(55, "x");
    FAIL() << "no stop";
  } catch (const ProgramStop& st) {
    EXPECT_EQ(st.status, kExitError);
  }
  EXPECT_FALSE(file_exists("fort.55"));
}

TEST(Units, StopClosesAndFlushesFiles) {
  ConsoleSession s;
  ASSERT_EQ(units().open(41, "Diagnostics.ktxt", Form::Formatted, Disp::Replace), 0);
  units().write_record(41, "kept");
  EXPECT_THROW(stop_program(0), ProgramStop);
  EXPECT_FALSE(units().connected(41));
  EXPECT_EQ(ConsoleSession::read_file("Diagnostics.ktxt"), "kept\n");
}

// Files held in memory behave as the files on the disk: the same
// operations see the same results, and releasing the hold leaves the disk as
// the operations on the disk would have left it, while nothing reaches the
// disk before.
namespace held_files {

const std::vector<std::string> kNames = {"made", "kept", "text", "gone", "theirs", "folder", "missing"};

// Every observation of one fixed sequence of unit operations.
std::vector<std::string> exercise() {
  std::vector<std::string> seen;
  const auto note = [&seen](const std::string& what, long long v) { seen.push_back(what + "=" + std::to_string(v)); };
  std::vector<std::int32_t> w(200);
  for (int i = 0; i < 200; ++i) w[i] = i + 1;
  note("missing old", units().open(1, "missing", Form::Unformatted, Disp::Old));
  note("missing read-only", units().open(1, "missing", Form::Unformatted, Disp::ReadOnly));
  note("made", units().open(1, "made", Form::Unformatted, Disp::Replace));
  note("write", units().write_bytes(1, w.data(), 800));
  note("rewind", units().rewind(1));
  note("shorter", units().write_bytes(1, w.data(), 400));
  note("close", units().close(1));
  note("made again", units().open(1, "made", Form::Unformatted, Disp::Old));
  note("size", units().size_bytes(1));
  std::vector<std::int32_t> r(150, -7);
  std::size_t got = 0;
  note("read past end", static_cast<int>(units().read_bytes(1, r.data(), 600, &got)));
  note("got", static_cast<long long>(got));
  note("last word", r[99]);
  note("untouched word", r[100]);
  note("close", units().close(1));
  note("kept", units().open(2, "kept", Form::Unformatted, Disp::Old));
  char four[4] = {};
  note("read kept", static_cast<int>(units().read_bytes(2, four, 4)));
  seen.push_back(std::string(four, 4));
  note("write after read", units().write_bytes(2, "cc", 2));
  note("close", units().close(2));
  note("new on kept", units().open(2, "kept", Form::Unformatted, Disp::New));
  note("text", units().open(3, "text", Form::Formatted, Disp::Replace));
  units().write_record(3, "one");
  units().write_record(3, "open at close", false);
  note("close", units().close(3));
  note("text again", units().open(3, "text", Form::Formatted, Disp::Old));
  std::string line;
  while (units().read_record(3, line) == IoResult::Ok) seen.push_back(line);
  note("close", units().close(3));
  note("gone", units().open(4, "gone", Form::Unformatted, Disp::Replace));
  note("delete", units().close(4, /*keep=*/false));
  note("gone again", units().open(4, "gone", Form::Unformatted, Disp::Old));
  note("folder", units().open(8, "folder", Form::Unformatted, Disp::Replace));
  note("folder old", units().open(8, "folder", Form::Unformatted, Disp::Old));
  note("theirs", units().open(9, "theirs", Form::Unformatted, Disp::ReadOnly));
  note("write read-only", units().write_bytes(9, "wxyz", 4) != 0);
  note("close", units().close(9));
  return seen;
}

void lay_out_folder() {
  ConsoleSession::write_file("kept", "bbbb");
  ConsoleSession::write_file("gone", "old");
  ConsoleSession::write_file("theirs", "abcd");
  std::filesystem::create_directory("folder");
}

// The files of kNames as the disk holds them ("-" for none, "/" a folder).
std::vector<std::string> on_disk() {
  std::vector<std::string> files;
  for (const std::string& n : kNames) {
    const FileKind k = file_kind(n);
    files.push_back(k == FileKind::Regular ? ConsoleSession::read_file(n) : k == FileKind::Folder ? "/" : "-");
  }
  return files;
}

}  // namespace held_files

TEST(Units, HeldFilesBehaveAsTheFilesOnTheDisk) {
  using namespace held_files;
  std::vector<std::string> seen_on_disk, disk_after;
  {
    ConsoleSession s;
    lay_out_folder();
    seen_on_disk = exercise();
    disk_after = on_disk();
  }
  ConsoleSession s;
  lay_out_folder();
  const std::vector<std::string> before = on_disk();
  HeldFiles held(kNames);
  EXPECT_EQ(exercise(), seen_on_disk);
  EXPECT_EQ(on_disk(), before);
  std::string failed;
  EXPECT_EQ(held.release(&failed), 0) << failed;
  EXPECT_EQ(on_disk(), disk_after);
  EXPECT_EQ(disk_after[0].size(), 400u);
  EXPECT_EQ(disk_after[1], "bbbbcc");
  EXPECT_EQ(disk_after[3], "-");
  // Released: the names are files on the disk again.
  ASSERT_EQ(units().open(1, "kept", Form::Unformatted, Disp::Replace), 0);
  EXPECT_EQ(units().close(1), 0);
  EXPECT_EQ(ConsoleSession::read_file("kept"), "");
}

// A stop while a held file is open (or the holder's end) puts what was
// written on the disk, as a stop does with every file.
TEST(Units, HeldFilesReachTheDiskOnAStop) {
  ConsoleSession s;
  {
    HeldFiles held({"scratch", "other"});
    ASSERT_EQ(units().open(7, "scratch", Form::Unformatted, Disp::Replace), 0);
    ASSERT_EQ(units().write_bytes(7, "data", 4), 0);
    EXPECT_FALSE(file_exists("scratch"));
    EXPECT_THROW(stop_program(1), ProgramStop);
    EXPECT_EQ(ConsoleSession::read_file("scratch"), "data");
  }
  {
    HeldFiles held({"late"});
    ASSERT_EQ(units().open(7, "late", Form::Unformatted, Disp::Replace), 0);
    ASSERT_EQ(units().write_bytes(7, "end", 3), 0);
  }
  EXPECT_FALSE(units().connected(7));
  EXPECT_EQ(ConsoleSession::read_file("late"), "end");
  EXPECT_FALSE(file_exists("other"));
}

namespace held_files {

// Runs `body` in a child process as an ordinary user (the superuser drops to
// "nobody", to whom file permissions apply) and returns what it returned;
// -1 when the child could not become an ordinary user or did not end.
template <class Body>
int as_ordinary_user(Body body) {
  constexpr uid_t kNobody = 65534;
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(255);
    ::_exit(body());
  }
  int wstatus = 0;
  if (pid < 0 || ::waitpid(pid, &wstatus, 0) != pid || !WIFEXITED(wstatus) || WEXITSTATUS(wstatus) == 255) return -1;
  return WEXITSTATUS(wstatus);
}

// What an open to replace `path` answers, with the name held or not.
int replace_answer(const std::string& path, bool held) {
  std::optional<HeldFiles> hold;
  if (held) hold.emplace(std::vector<std::string>{path});
  const int rc = units().open(7, path, Form::Unformatted, Disp::Replace);
  units().close(7);
  return rc;
}

}  // namespace held_files

// A held file made by an open answers at once what the disk answers for
// its folder, not only when the hold ends.
TEST(Units, HeldOpensAnswerAsTheDisk) {
  using namespace held_files;
  ConsoleSession s;
  // The ordinary user must reach the folder's contents.
  std::filesystem::permissions(s.dir(), std::filesystem::perms::owner_all | std::filesystem::perms::group_exec |
                                            std::filesystem::perms::others_exec);
  ConsoleSession::write_file("plain", "a file, not a folder");
  ::mkdir("locked", 0555);
  ::mkdir("open", 0777);
  ::chmod("open", 0777);
  struct Row {
    const char* what;
    std::string path;
    int code;  // what the disk answers
  };
  const Row rows[] = {
      {"folder missing", "nowhere/scratch", ENOENT},
      {"a file in the folder's place", "plain/scratch", ENOTDIR},
      {"folder without write permission", "locked/scratch", EACCES},
      {"folder open to all", "open/scratch", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const int disk = as_ordinary_user([&] { return replace_answer(r.path, false); });
    if (disk == -1) GTEST_SKIP() << "no child process as an ordinary user";
    EXPECT_EQ(disk, r.code);
    EXPECT_EQ(as_ordinary_user([&] { return replace_answer(r.path, true); }), r.code);
  }
}

// An error at the end of a hold that no caller can answer for (the holder's
// end, the close of every unit at a stop) is reported with the file's name
// and makes a normal end an error stop; a release asked for explicitly hands
// the error to its caller.
TEST(Units, HeldFileErrorsReachTheStop) {
  enum class End { Holder, Stop, Release };
  struct Row {
    const char* what;
    End end;
    int status;  // of the normal end that follows
  };
  const Row rows[] = {
      {"the holder ends", End::Holder, kExitError},
      {"a stop with the holder alive", End::Stop, kExitError},
      {"an explicit release", End::Release, kExitOk},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ConsoleSession s;
    std::filesystem::create_directory("sub");
    ::testing::internal::CaptureStderr();
    ProgramStop stop{-1};
    try {
      {
        HeldFiles held({"sub/scratch"});
        ASSERT_EQ(units().open(7, "sub/scratch", Form::Unformatted, Disp::Replace), 0);
        ASSERT_EQ(units().write_bytes(7, "data", 4), 0);
        // The folder goes while the file is only in memory.
        std::filesystem::remove("sub");
        if (r.end == End::Stop) stop_program(kExitOk);
        if (r.end == End::Release) {
          std::string failed;
          EXPECT_EQ(held.release(&failed), ENOENT);
          EXPECT_EQ(failed, "sub/scratch");
        }
      }
      stop_program(kExitOk);
    } catch (const ProgramStop& caught) {
      stop = caught;
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(stop.status, r.status);
    if (r.status == kExitError) {
      EXPECT_NE(stop.cause.find("\"sub/scratch\" could not be written"), std::string::npos) << stop.cause;
      EXPECT_TRUE(stop.on_standard_error);
      EXPECT_EQ(err, stop.cause + "\n");
    } else {
      EXPECT_EQ(err, "");
    }
  }
}

// A unit's file that the file system refuses (a file-size limit here, as a
// full disk refuses it) and that nobody closes is reported when the units
// are closed for them: at the stop, or by an open on the unit's number. The
// report names the file and the system's reason and makes a normal end an
// error stop, whether the data failed in the middle of the file (a later
// write flushing the stream's buffer), only at the close (the last buffer),
// or in the middle while the rest found room again (the stream then closes
// without error, the middle lost).
TEST(Units, UnitFileErrorsReachTheStop) {
  enum class End { Stop, Reopen };
  struct Row {
    const char* what;
    Form form;
    int records;         // of 50 bytes each
    bool room_again;     // the limit is lifted after the records
    End end;
    int status;          // of the normal end that follows
  };
  constexpr rlim_t kLimit = 1000;
  constexpr int kRecordBytes = 50;
  const Row rows[] = {
      {"records beyond the limit", Form::Formatted, 400, false, End::Stop, kExitError},
      {"records whose last buffer fails at the close", Form::Formatted, 40, false, End::Stop, kExitError},
      {"raw words beyond the limit", Form::Unformatted, 400, false, End::Stop, kExitError},
      {"room again before the close", Form::Formatted, 400, true, End::Stop, kExitError},
      {"a unit closed by an open on its number", Form::Formatted, 40, false, End::Reopen, kExitError},
      {"records within the limit", Form::Formatted, 20, false, End::Stop, kExitOk},
  };
  const std::string reported = std::string("file \"report\" could not be written: ") + std::strerror(EFBIG);
  // What the child returns when the stop is not the one reported.
  constexpr int kOtherCause = 99;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ConsoleSession s;
    ::testing::internal::CaptureStderr();
    const int status = harlox::testing::with_file_size_limit(RLIM_INFINITY, [&] {
      rlimit limit{kLimit, RLIM_INFINITY};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return kOtherCause;
      if (units().open(7, "report", r.form, Disp::Replace) != 0) return kOtherCause;
      const std::string record(kRecordBytes - 1, 'x');
      for (int i = 0; i < r.records; ++i) {
        if (r.form == Form::Formatted) {
          units().write_record(7, record);
        } else {
          units().write_bytes(7, (record + "\n").data(), kRecordBytes);
        }
      }
      limit.rlim_cur = RLIM_INFINITY;
      if (r.room_again && ::setrlimit(RLIMIT_FSIZE, &limit) != 0) return kOtherCause;
      if (r.end == End::Reopen && units().open(7, "other", Form::Formatted, Disp::Replace) != 0) return kOtherCause;
      try {
        stop_program(kExitOk);
      } catch (const ProgramStop& stop) {
        const bool as_reported = stop.status == kExitOk ? stop.cause.empty() : stop.cause == reported;
        return as_reported ? stop.status : kOtherCause;
      }
      return kOtherCause;
    });
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, r.status);
    EXPECT_EQ(err, r.status == kExitOk ? "" : reported + "\n");
    if (r.room_again) {
      EXPECT_LT(std::filesystem::file_size("report"), static_cast<std::uintmax_t>(r.records * kRecordBytes));
    }
  }
}

// An inner holder's release writes and ends only its own holds: the outer
// holder's files stay in memory and its units open; a name both hold stays
// held until the outer releases too.
TEST(Units, NestedHoldersKeepTheOuterHold) {
  ConsoleSession s;
  HeldFiles outer({"a", "both"});
  ASSERT_EQ(units().open(7, "a", Form::Unformatted, Disp::Replace), 0);
  ASSERT_EQ(units().write_bytes(7, "outer", 5), 0);
  {
    HeldFiles inner({"b", "both"});
    ASSERT_EQ(units().open(8, "b", Form::Unformatted, Disp::Replace), 0);
    ASSERT_EQ(units().write_bytes(8, "inner", 5), 0);
    ASSERT_EQ(units().open(9, "both", Form::Unformatted, Disp::Replace), 0);
    ASSERT_EQ(units().write_bytes(9, "shared", 6), 0);
    std::string failed;
    EXPECT_EQ(inner.release(&failed), 0) << failed;
  }
  EXPECT_EQ(ConsoleSession::read_file("b"), "inner");
  EXPECT_FALSE(units().connected(8));
  EXPECT_TRUE(units().connected(7));
  EXPECT_TRUE(units().connected(9));
  EXPECT_FALSE(file_exists("a"));
  EXPECT_FALSE(file_exists("both"));
  ASSERT_EQ(units().write_bytes(7, " more", 5), 0);
  EXPECT_EQ(outer.release(), 0);
  EXPECT_FALSE(units().connected(7));
  EXPECT_EQ(ConsoleSession::read_file("a"), "outer more");
  EXPECT_EQ(ConsoleSession::read_file("both"), "shared");
}

TEST(Process, RunCommandUsesNoShell) {
  ConsoleSession s;
  EXPECT_EQ(run_command({"true"}), 0);
  EXPECT_EQ(run_command({"false"}), 1);
  // A shell would run the second command; here it is one literal argument.
  EXPECT_EQ(run_command({"touch", "a; touch b"}), 0);
  EXPECT_TRUE(file_exists("a; touch b"));
  EXPECT_FALSE(file_exists("b"));
  EXPECT_EQ(run_command({"/nonexistent/program"}), -1);
}

TEST(Clock, SteppingClockCrossesMidnightAndMonths) {
  SteppingClock c({2026, 12, 31, 23, 59, 30}, 45);
  LocalTime a = c.now();
  LocalTime b = c.now();
  EXPECT_EQ(a.second, 30);
  EXPECT_EQ(b.year, 2027);
  EXPECT_EQ(b.month, 1);
  EXPECT_EQ(b.day, 1);
  EXPECT_EQ(b.hour, 0);
  EXPECT_EQ(b.minute, 0);
  EXPECT_EQ(b.second, 15);
  EXPECT_EQ(c.readings(), 2);
}

// The row of the record read last: a reader's fault report names it; a
// rewind starts the count again.
TEST(Units, CountsTheRecordsReadSinceTheOpenOrRewind) {
  ConsoleSession s;
  ConsoleSession::write_file("t.txt", "a\nb\nc\n");
  EXPECT_EQ(units().records_read(31), 0);
  ASSERT_EQ(units().open(31, "t.txt", Form::Formatted, Disp::ReadOnly), 0);
  std::string line;
  units().read_record(31, line);
  units().read_record(31, line);
  EXPECT_EQ(units().records_read(31), 2);
  ASSERT_EQ(units().rewind(31), 0);
  EXPECT_EQ(units().records_read(31), 0);
  while (units().read_record(31, line) == IoResult::Ok) {
  }
  EXPECT_EQ(units().records_read(31), 3);  // the end of the file is no record
}

// Adding to an existing file keeps what it holds; a name that is missing or
// not a regular file is not created or opened.
TEST(Units, AppendAddsAtTheEndOfAnExistingRegularFile) {
  ConsoleSession s;
  ConsoleSession::write_file("d.txt", "kept\n");
  ASSERT_EQ(units().open(41, "d.txt", Form::Formatted, Disp::Append), 0);
  units().write_record(41, "added");
  ASSERT_EQ(units().close(41), 0);
  EXPECT_EQ(ConsoleSession::read_file("d.txt"), "kept\nadded\n");

  EXPECT_EQ(units().open(41, "missing.txt", Form::Formatted, Disp::Append), ENOENT);
  EXPECT_FALSE(std::filesystem::exists("missing.txt"));
  std::filesystem::create_directory("folder");
  EXPECT_EQ(units().open(41, "folder", Form::Formatted, Disp::Append), EISDIR);
  EXPECT_FALSE(units().connected(41));
}

// A silent run has nobody at the keyboard: a read of it is an error stop
// that says so, not a wait (the keyboard here still has a line to give).
TEST(Units, ASilentRunStopsAtAKeyboardRead) {
  ConsoleSession s({"an answer nobody typed"});
  set_silent_run(true);
  std::string line;
  try {
    units().read_record(kKeyboardUnit, line);
    ADD_FAILURE() << "the read returned";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.status, kExitError);
    EXPECT_EQ(stop.cause, "a silent run cannot wait for an answer at the keyboard");
    EXPECT_FALSE(stop.on_standard_error);
  }
  set_silent_run(false);
  EXPECT_EQ(s.keys_left(), 1u);
}

// Every record and byte transfer counts, the console's included; opening and
// closing do not.
TEST(Units, TransfersAreCounted) {
  ConsoleSession s({"typed"});
  ASSERT_EQ(units().open(21, "a.txt", Form::Formatted, Disp::Replace), 0);
  ASSERT_EQ(units().open(22, "b.bin", Form::Unformatted, Disp::Replace), 0);
  const std::vector<std::pair<const char*, void (*)()>> transfers = {
      {"file record", [] { units().write_record(21, "one"); }},
      {"file bytes", [] {
         const std::int32_t word = 7;
         units().write_bytes(22, &word, sizeof word);
       }},
      {"screen record", [] { units().write_record(kScreenUnit, "shown"); }},
      {"console text", [] { console().write("raw"); }},
      {"keyboard record", [] {
         std::string typed;
         units().read_record(kKeyboardUnit, typed);
       }},
      {"error line", [] { write_error_line("said"); }},
      {"skipped bytes", [] { units().skip_bytes(22, 0); }},
  };
  for (const auto& [what, transfer] : transfers) {
    const std::uint64_t before = io_transfers();
    transfer();
    EXPECT_GT(io_transfers(), before) << what;
  }
  const std::uint64_t before = io_transfers();
  units().close(21);
  units().close(22);
  ASSERT_EQ(units().open(21, "a.txt", Form::Formatted, Disp::Old), 0);
  units().close(21);
  EXPECT_EQ(io_transfers(), before);
}

// The record of the files written: a file a unit wrote into (not one only
// read, nor one made and left empty), a held file once it reaches the disk,
// a file put in place under its new name, a whole file; a deleted file
// leaves the record, and a run clears it.
TEST(Units, WrittenFilesAreRecordedUnderTheNamesTheyEndWith) {
  ConsoleSession s;
  forget_written_files();
  ConsoleSession::write_file("read.txt", "old\n");
  ASSERT_EQ(units().open(21, "read.txt", Form::Formatted, Disp::Old), 0);
  std::string line;
  units().read_record(21, line);
  units().close(21);
  ASSERT_EQ(units().open(22, "empty.txt", Form::Formatted, Disp::Replace), 0);
  units().close(22);
  ASSERT_EQ(units().open(23, "report.txt", Form::Formatted, Disp::Replace), 0);
  units().write_record(23, "one");
  units().write_record(23, "two");
  units().close(23);
  ASSERT_EQ(units().open(24, "words", Form::Unformatted, Disp::Replace), 0);
  const std::int32_t word = 7;
  units().write_bytes(24, &word, sizeof word);
  units().close(24);
  ASSERT_EQ(units().open(25, "gone.txt", Form::Formatted, Disp::Replace), 0);
  units().write_record(25, "x");
  units().close(25, false);
  ASSERT_EQ(units().open(26, "map.part", Form::Formatted, Disp::Replace), 0);
  units().write_record(26, "row");
  units().close(26);
  ASSERT_EQ(replace_file("map.part", "map.txt"), 0);
  ASSERT_EQ(write_whole_file("whole.txt", "all\n"), 0);
  {
    HeldFiles held({"scratch"});
    ASSERT_EQ(units().open(27, "scratch", Form::Unformatted, Disp::Replace), 0);
    units().write_bytes(27, &word, sizeof word);
    units().close(27);
  }
  ASSERT_EQ(write_whole_file("removed.txt", "x\n"), 0);
  ASSERT_EQ(remove_file("removed.txt"), 0);
  EXPECT_EQ(written_files(),
            (std::vector<std::string>{"report.txt", "words", "map.txt", "whole.txt", "scratch"}));
  forget_written_files();
  EXPECT_TRUE(written_files().empty());
}

// The record of where writers put the case's own text: the bytes of the
// field a writer names in the record it last wrote (a record written in
// pieces included, a field beyond the record's end cut to it), in the file
// as it ends up: a place stays while its bytes do (a held file reaching
// the disk, a later write after it, an append), follows its file to a new
// name, and goes when its bytes are written again or its file is deleted or
// replaced. Nothing is noted for the console, an unconnected unit, or a
// unit whose last transfer was no record written.
TEST(Units, CaseTextPlacesNameTheBytesOfTheirFields) {
  ConsoleSession s;
  forget_case_text_places();
  // The bytes of each place, as "path: text".
  const auto texts = [] {
    std::vector<std::string> out;
    for (const CaseTextPlace& p : case_text_places()) {
      const std::string file = ConsoleSession::read_file(p.path);
      out.push_back(p.path + ": " +
                    file.substr(static_cast<std::size_t>(p.begin), static_cast<std::size_t>(p.end - p.begin)));
    }
    return out;
  };
  ASSERT_EQ(units().open(21, "report.txt", Form::Formatted, Disp::Replace), 0);
  units().write_record(21, "head");
  units().write_record(21, "     NaN   ");
  units().note_case_text(21, 5, 3);
  units().write_record(21, "  1  ", false);
  units().write_record(21, "CHAIN");
  units().note_case_text(21, 5, 8);
  units().write_record(21, "short");
  units().note_case_text(21, 50, 3);
  units().note_case_text(kScreenUnit, 0, 3);
  units().note_case_text(29, 0, 3);
  units().close(21);
  ASSERT_EQ(units().open(21, "report.txt", Form::Formatted, Disp::Append), 0);
  units().write_record(21, "tail **");
  units().note_case_text(21, 5, 2);
  units().close(21);
  {
    HeldFiles held({"held.txt"});
    ASSERT_EQ(units().open(22, "held.txt", Form::Formatted, Disp::Replace), 0);
    units().write_record(22, "x Inf");
    units().note_case_text(22, 2, 3);
    units().close(22);
  }
  ASSERT_EQ(units().open(23, "map.part", Form::Formatted, Disp::Replace), 0);
  units().write_record(23, "row nan");
  units().note_case_text(23, 4, 3);
  std::string line;
  units().rewind(23);
  units().read_record(23, line);
  units().note_case_text(23, 0, 3);
  units().close(23);
  EXPECT_EQ(texts(), (std::vector<std::string>{"report.txt: NaN", "report.txt: CHAIN", "report.txt: **",
                                               "held.txt: Inf", "map.part: nan"}));
  ASSERT_EQ(replace_file("map.part", "map.txt"), 0);
  EXPECT_EQ(case_text_places().back().path, "map.txt");
  // A write after the second line takes the places of the lines after it.
  ASSERT_EQ(units().open(21, "report.txt", Form::Formatted, Disp::Old), 0);
  units().read_record(21, line);
  units().read_record(21, line);
  units().write_record(21, "new");
  units().close(21);
  EXPECT_EQ(texts(), (std::vector<std::string>{"report.txt: NaN", "held.txt: Inf", "map.txt: nan"}));
  ASSERT_EQ(write_whole_file("held.txt", "x Inf\n"), 0);
  ASSERT_EQ(remove_file("map.txt"), 0);
  EXPECT_EQ(texts(), (std::vector<std::string>{"report.txt: NaN"}));
  ASSERT_EQ(units().open(21, "report.txt", Form::Formatted, Disp::Old), 0);
  units().close(21, false);
  EXPECT_TRUE(case_text_places().empty());
  ASSERT_EQ(units().open(21, "again.txt", Form::Formatted, Disp::Replace), 0);
  units().write_record(21, "NaN");
  units().note_case_text(21, 0, 3);
  units().close(21);
  EXPECT_EQ(case_text_places().size(), 1u);
  forget_case_text_places();
  EXPECT_TRUE(case_text_places().empty());
}

// A unit's records reach its file for a reader while the unit stays open.
TEST(Units, FlushAllPassesOpenUnitsToTheirFiles) {
  ConsoleSession s;
  ASSERT_EQ(units().open(21, "open.txt", Form::Formatted, Disp::Replace), 0);
  units().write_record(21, "so far");
  units().flush_all();
  EXPECT_EQ(ConsoleSession::read_file("open.txt"), "so far\n");
  units().write_record(21, "more");
  units().close(21);
  EXPECT_EQ(ConsoleSession::read_file("open.txt"), "so far\nmore\n");
}

// A file's bytes mapped for reading; an empty file maps to nothing, and
// what is no regular file is refused as the units refuse it.
TEST(Units, FileViewMapsARegularFile) {
  ConsoleSession s;
  ConsoleSession::write_file("a.txt", "line one\nline two\n");
  ConsoleSession::write_file("empty.txt", "");
  std::filesystem::create_directory("folder");
  FileView view;
  ASSERT_EQ(view.open("a.txt"), 0);
  EXPECT_EQ(view.bytes(), "line one\nline two\n");
  ASSERT_EQ(view.open("empty.txt"), 0);
  EXPECT_EQ(view.bytes(), "");
  EXPECT_EQ(view.open("missing.txt"), ENOENT);
  EXPECT_EQ(view.open("folder"), EISDIR);
  EXPECT_EQ(view.bytes(), "");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
