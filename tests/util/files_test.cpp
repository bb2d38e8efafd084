#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clock.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "util/datetime.hpp"
#include "util/files.hpp"
#include "support/console_session.hpp"
#include "support/file_size_limit.hpp"
#include "support/stops.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox;
using harlox::platform::ProgramStop;
using harlox::testing::ConsoleSession;
using harlox::testing::stop_status;

TEST(Qzopen, ReplaceEmptiesOrCreatesAndFormsAreChosen) {
  ConsoleSession s;
  ConsoleSession::write_file("REPORT.ktxt", "old content\n");
  QZOPEN("REPORT.ktxt   ", 1, 0, 0, 21, "CALLER", 6, 5);
  HCLOSE(21, "REPORT.ktxt", "CALLER", 6);
  EXPECT_EQ(ConsoleSession::read_file("REPORT.ktxt"), "");
  QZOPEN("NEW.ktxt", 2, 0, 0, 21, "CALLER", 6, 5);
  EXPECT_EQ(platform::units().form(21), platform::Form::Formatted);
  HCLOSE(21, "NEW.ktxt", "CALLER", 6);
  EXPECT_TRUE(platform::file_exists("NEW.ktxt"));
  QZOPEN("NEW.ktxt", 0, 1, 0, 21, "CALLER", 6, 5);
  EXPECT_EQ(platform::units().form(21), platform::Form::Unformatted);
  HCLOSE(21, "NEW.ktxt", "CALLER", 6);
  HCLOSE(33, "never", "CALLER", 6);  // not connected: quiet
  QZOPEN("missing", 1, 7, 0, 21, "CALLER", 6, 5);  // odd IOREWR: quietly unconnected
  EXPECT_FALSE(platform::units().connected(21));
  EXPECT_EQ(s.screen(), "");
}

TEST(Qzopen, MissingFileIsReportedThenStops) {
  ConsoleSession s({""});
  EXPECT_EQ(stop_status([] { QZOPEN("NOFILE.txt  ", 1, 1, 0, 31, "RDTABL", 6, 5); }), 1);
  EXPECT_EQ(s.screen(),
            "\n ++> File not found or file access error in RDTABL\n     File name: NOFILE.txt  \n \n"
            " Press <RETURN> to continue: \n");
  EXPECT_EQ(s.keys_left(), 0u);
}

// A name that exists but is no regular file is reported, whatever IOREWR
// says of a missing one: a FIFO is never waited on, a folder never replaced.
TEST(Qzopen, NamesThatAreNoFilesAreReportedWithoutWaiting) {
  ConsoleSession s;
  std::filesystem::create_directory("folder");
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  for (const char* name : {"folder", "pipe"}) {
    for (std::int32_t iorewr : {0, 1, 7}) {
      if (iorewr == 0 && std::string_view(name) == "pipe") continue;  // a FIFO is replaced like any file
      s.keyboard({""});
      EXPECT_EQ(stop_status([&] { QZOPEN(name, 1, iorewr, 0, 31, "RDTABL", 6, 5); }), 1) << name << iorewr;
      EXPECT_NE(s.screen().find("     File name: " + std::string(name)), std::string::npos) << s.screen();
      EXPECT_FALSE(platform::units().connected(31));
    }
  }
  EXPECT_TRUE(std::filesystem::is_directory("folder"));
}

TEST(Qzopen, SilentRunReportGoesToDiagnosticsWithoutWaiting) {
  ConsoleSession s({"unused"});
  QZOPEN("Diagnostics.ktxt", 1, 0, 0, 41, "TOWTOP", 6, 5);
  EXPECT_EQ(stop_status([] { QZOPEN("NOFILE.txt", 1, 1, 0, 31, "RDTABL", 41, 5); }), 1);
  EXPECT_EQ(ConsoleSession::read_file("Diagnostics.ktxt"),
            "\n ++> File not found or file access error in RDTABL\n     File name: NOFILE.txt\n \n");
  EXPECT_EQ(s.keys_left(), 1u);
  EXPECT_EQ(s.screen(), "");
}

// A report the file system refuses (a file-size limit here, as a full disk)
// stops the run at its close, naming the file and the system's reason,
// whether its data failed in the middle or only in the last buffer.
TEST(Hclose, AReportThatCannotBeWrittenStopsNamingTheReason) {
  constexpr rlim_t kLimit = 1000;
  // What the child returns when the stop is not the one expected.
  constexpr int kOtherStop = 99;
  for (int records : {40, 400}) {
    SCOPED_TRACE(records);
    ConsoleSession s({""});
    const int status = harlox::testing::with_file_size_limit(kLimit, [records] {
      QZOPEN("REPORT.ktxt", 1, 0, 0, 21, "CALLER", 6, 5);
      for (int i = 0; i < records; ++i) platform::units().write_record(21, std::string(49, 'x'));
      const auto stop = harlox::testing::stop_of([] { HCLOSE(21, "REPORT.ktxt", "CALLER", 6); });
      const bool expected =
          stop && stop->cause == "File not found or file access error in CALLER: REPORT.ktxt (file too large)";
      return expected && !platform::units().connected(21) ? stop->status : kOtherStop;
    });
    EXPECT_EQ(status, platform::kExitError);
  }
}

TEST(Filerr, ReportPauseAndStop) {
  ConsoleSession s({""});
  EXPECT_EQ(stop_status([] { FILERR("LINE_STRAIN_DB.txt", "MRSTAT", 6, 5); }), 1);
  EXPECT_EQ(s.screen(),
            "\n ++> End of file or related file error in routine MRSTAT\n     file name LINE_STRAIN_DB.txt\n"
            " \n Press <RETURN> to continue: \n");
  s.keyboard({"x"});
  QZOPEN("Diagnostics.ktxt", 1, 0, 0, 41, "TOWTOP", 6, 5);
  EXPECT_EQ(stop_status([] { FILERR("F", "R", 41, 5); }), 1);
  EXPECT_EQ(ConsoleSession::read_file("Diagnostics.ktxt"),
            "\n ++> End of file or related file error in routine R\n     file name F\n");
  EXPECT_EQ(s.keys_left(), 1u);
}

TEST(DateTime, ClockReadings) {
  ConsoleSession s;
  std::int32_t mins = 0, secs = 0, mm = 0, dd = 0, yyyy = 0;
  QZTIME(mins, secs);
  QZDATE(mm, dd, yyyy);
  EXPECT_EQ(mins, 825);  // 13:45:07
  EXPECT_EQ(secs, 7);
  EXPECT_EQ(mm, 7);
  EXPECT_EQ(dd, 4);
  EXPECT_EQ(yyyy, 1999);
  EXPECT_EQ(ARCCOS(0.0f), 1.5707964f);
  EXPECT_EQ(ARCCOS(1.0f), 0.0f);
  EXPECT_FLOAT_EQ(ARCCOS(-1.0f), 3.14159265f);
  EXPECT_NEAR(ARCCOS(0.5f), 1.04719755f, 1e-6f);
  EXPECT_TRUE(std::isnan(ARCCOS(2.0f)));
  CHEWIT(12345);  // busy work on values outside [-1, 1] raises nothing
}

// Moves on one second at every second reading, so a time reading and the
// date reading after it always see the same moment.
class PairClock final : public platform::Clock {
 public:
  explicit PairClock(platform::LocalTime t) : inner_(t, 1), held_(t) {}
  platform::LocalTime now() override {
    if (n_++ % 2 == 0) held_ = inner_.now();
    return held_;
  }
  int readings() const { return n_; }

 private:
  platform::SteppingClock inner_;
  platform::LocalTime held_;
  int n_ = 0;
};

TEST(DateTime, QzdelayLimitsAndMidnight) {
  ConsoleSession s;
  std::int32_t d = 0, n = 9;
  QZDELAY(d, n);
  EXPECT_EQ(n, 0);
  d = -5;
  QZDELAY(d, n);
  EXPECT_EQ(d, -5);
  EXPECT_EQ(n, 0);

  auto* clk = new PairClock({2026, 12, 31, 23, 59, 30});
  platform::set_clock(std::unique_ptr<platform::Clock>(clk));
  d = 60;
  QZDELAY(d, n);
  EXPECT_EQ(n, 60);  // polls at 23:59:31 ... 00:00:30 of the next day
  EXPECT_EQ(clk->readings(), 2 + 2 * 60);

  platform::set_clock(std::make_unique<platform::SteppingClock>(platform::LocalTime{2026, 1, 1, 0, 0, 0}, 43200));
  d = 100000;
  QZDELAY(d, n);
  EXPECT_EQ(d, 86400);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
