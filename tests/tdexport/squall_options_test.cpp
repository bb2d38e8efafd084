/*
 * Checks the writing and reading of the squall options file, a text file of tab-separated records
 * whose values live in the global squalcom. The tests fill squalcom, write the file, compare its
 * text or clear squalcom, then read the file back and look at both the restored groups and the
 * returned status. Hand-built files take the reader through its accepted, differing-count and
 * rejected outcomes. The failure tests check that a stopped write leaves the earlier file as it
 * was and that a missing file ends the run. As squalcom outlives each test, a test has to set or
 * clear the options it depends on.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/units.hpp"
#include "records/squalcom.hpp"
#include "records/tpcm.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "tdexport/squall_options.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

constexpr const char* kFile = "SQUALDAT";

// Options with a value in each group, three picks.
void fill_options() {
  squalcom.existSquall() = 1;
  squalcom.maneuvering() = 1;
  // LLz, IIz and RRz are the last elements of their groups, 53, 32 and 52, so a record cut short
  // or shifted by one shows up in the comparisons.
  squalcom.LLz() = 1;
  squalcom.nFldReports() = 3;
  squalcom.DEBUG() = -7;
  // 999 is the largest integer that fits the three columns of its field.
  squalcom.IIz() = 999;
  squalcom.deltaT() = 0.25f;
  squalcom.fullDuration() = 10800.0f;
  squalcom.RRz() = -1.5e-3f;
}

struct Lists {
  // The reader takes the length of these lists as the upper limit for the pick count in the file.
  std::array<std::int32_t, 150> picks{};
  std::array<std::int32_t, 150> defaults{};
  FText<80> version;
};

void write_case(const std::array<std::int32_t, 3>& picks, const std::array<std::int32_t, 3>& defaults) {
  // The writer takes the defaults ahead of the picks, the reverse of this helper's parameters and
  // of READ_TD_OPTS. The numbers determine the header: 6.8 and 1 give [6.80.01], 2.0 and 3 give
  // [2.00.03], and 3.0 hours times 3600 give the 10800.00 of record 4.
  WRITE_TD_OPTS(kFile, 6.8f, 1, 2.0f, 3, 3.0f, 3, defaults, picks);
}

TEST(SquallOptions, WrittenFileHasTheRecordLayout) {
  ConsoleSession s(std::vector<std::string>{});
  tpcm.EDUNIT = platform::kScreenUnit;
  fill_options();
  write_case({4, 5, 6}, {1, 2, 3});
  const std::string text = ConsoleSession::read_file(kFile);
  std::string expected_flags;
  for (int k = 1; k <= kSquallFlags; ++k) {
    expected_flags += "\t";
    expected_flags += (k == squall_flag::existSquall || k == squall_flag::maneuvering || k == squall_flag::LLz) ? "T"
                                                                                                               : "F";
  }
  std::string expected_integers;
  for (int k = 1; k <= kSquallIntegers; ++k) {
    // Options that fill_options does not set are expected as 0 here and as F above, so squalcom
    // must hold zeros in them when the file is written.
    const int v = k == squall_integer::nFldReports ? 3 : k == squall_integer::DEBUG ? -7 : k == squall_integer::IIz ? 999 : 0;
    char field[8];
    std::snprintf(field, sizeof field, "\t%3d", v);
    expected_integers += field;
  }
  // The third record holds the group sizes: 53 logicals, 32 integers, 52 reals. The defaults 1 2 3
  // stand before the picks 4 5 6.
  const std::string head = std::string(" Harlox run options for the squall time-domain program\n") +
                           "SQUALDAT Ver [2.00.03];  Kelvane Ver [6.80.01]\n" + "\t 53\t 32\t 52\n" +
                           "\t  10800.00\t  3\n" + expected_flags + "\n" + expected_integers + "\n" +
                           "\t  1\t  2\t  3\n" + "\t  4\t  5\t  6\n";
  // An assertion that ends the test, because the offsets of the reals below are counted from the
  // end of this head.
  ASSERT_EQ(text.substr(0, head.size()), head);
  // The reals: 52 fields of E14.7, the time step and the duration in place.
  const std::string reals = text.substr(head.size());
  // Each real takes a tab and 14 columns, and one line end closes the record: 52 * 15 + 1 = 781
  // characters.
  EXPECT_EQ(reals.size(), 52u * 15u + 1u);
  // Offsets count from 0, so 11 * 15 is the start of element 12, the time step; the duration is
  // element 14.
  EXPECT_EQ(reals.substr(11 * 15, 15), "\t 0.2500000E+00");
  EXPECT_EQ(reals.substr(13 * 15, 15), "\t 0.1080000E+05");
  EXPECT_EQ(reals.substr(51 * 15, 15), "\t-0.1500000E-02");
}

TEST(SquallOptions, RoundTripRestoresEveryGroupAndThePicks) {
  ConsoleSession s(std::vector<std::string>{});
  tpcm.EDUNIT = platform::kScreenUnit;
  fill_options();
  write_case({4, 5, 6}, {1, 2, 3});
  // The copy is taken before squalcom is cleared; what matches it afterwards can only have come
  // from the file.
  const SQUALCOM written = squalcom;
  squalcom = SQUALCOM{};
  Lists l;
  std::int32_t bad = -1;
  READ_TD_OPTS(kFile, bad, l.picks, l.defaults, l.version);
  EXPECT_EQ(bad, kOptionsRead);
  EXPECT_EQ(l.version, "SQUALDAT Ver [2.00.03];  Kelvane Ver [6.80.01]");
  for (int k = 1; k <= kSquallFlags; ++k) EXPECT_EQ(squalcom.FlagArray(k), written.FlagArray(k)) << k;
  for (int k = 1; k <= kSquallIntegers; ++k) EXPECT_EQ(squalcom.IntVarArray(k), written.IntVarArray(k)) << k;
  for (int k = 1; k <= kSquallReals; ++k) EXPECT_EQ(squalcom.RealVarArray(k), written.RealVarArray(k)) << k;
  EXPECT_EQ(squalcom.nFldReports(), 3);
  // fill_options sets no _D member, so these two values are the work of the read.
  EXPECT_EQ(squalcom.fullDuration_D(), 10800.0f);
  EXPECT_EQ(squalcom.nFldReports_D(), 3);
  EXPECT_EQ(l.defaults[0], 1);
  EXPECT_EQ(l.defaults[2], 3);
  EXPECT_EQ(l.picks[0], 4);
  EXPECT_EQ(l.picks[2], 6);
  // Only as many list entries as the pick count are stored; the fourth keeps its initial 0.
  EXPECT_EQ(l.picks[3], 0);
}

TEST(SquallOptions, NoPicksWriteEmptyRecordsThatReadingPassesOver) {
  ConsoleSession s(std::vector<std::string>{});
  tpcm.EDUNIT = platform::kScreenUnit;
  squalcom.nFldReports() = 0;
  squalcom.deltaT() = 0.5f;
  // 1.0 hour becomes the 3600.00 checked below, and with a count of 0 the writer accepts empty
  // lists.
  WRITE_TD_OPTS(kFile, 6.8f, 1, 2.0f, 3, 1.0f, 0, std::span<const std::int32_t>{}, std::span<const std::int32_t>{});
  const std::string text = ConsoleSession::read_file(kFile);
  EXPECT_NE(text.find("\t   3600.00\t  0\n"), std::string::npos);
  // Records 7 and 8 are empty lines between the integers and the reals.
  EXPECT_NE(text.find("\t  0\n\n\n\t 0.0000000E+00"), std::string::npos);
  // Cleared so that the 0.5 expected below has to be read from the file, past the two empty
  // records.
  squalcom.deltaT() = 0.0f;
  Lists l;
  l.picks.fill(9);
  std::int32_t bad = -1;
  READ_TD_OPTS(kFile, bad, l.picks, l.defaults, l.version);
  EXPECT_EQ(bad, kOptionsRead);
  EXPECT_EQ(squalcom.deltaT(), 0.5f);
  // The 9 filled in beforehand survives, since a count of 0 stores nothing in the caller's list.
  EXPECT_EQ(l.picks[0], 9);
}

// Hand-written files: the squall program's own header form, other counts,
// and the contents that reject a file (which is kept).
std::string file_with(const std::string& header, const std::string& counts, const std::string& flags_line,
                      const std::string& reals_line) {
  std::string ints;
  // The count of 2 matches the two entries in each list record below: defaults 11 and 12, then
  // picks 21 and 22.
  for (int k = 1; k <= kSquallIntegers; ++k) ints += k == squall_integer::nFldReports ? "\t  2" : "\t  5";
  return header + counts + "\t  7200.00\t  2\n" + flags_line + "\n" + ints + "\n\t 11\t 12\n\t 21\t 22\n" +
         reals_line + "\n";
}

std::string flags(int n) {
  std::string line;
  for (int k = 0; k < n; ++k) line += "\tT";
  return line;
}

// The last field differs from the 2.0 of the others, so a caller can recognise element 52 or
// replace it with unreadable text.
std::string reals(int n, const std::string& last = "\t 0.1000000E+01") {
  std::string line;
  for (int k = 0; k < n - 1; ++k) line += "\t 0.2000000E+01";
  return line + last;
}

TEST(SquallOptions, ReaderOutcomesByFileContent) {
  struct Case {
    const char* name;
    std::string file;
    std::int32_t bad;
    bool version_kept;
    float last_real;  // element 52 after the read
    logical flag53;   // element 53 of the logicals after the read
  };
  const std::string version = "SQUALDAT Ver [2.00.03];  Kelvane Ver [6.80.01]\n";
  // The cases show how far each read gets. 50 logicals are accepted with their own status and
  // leave element 53 at 0, while 54 reject the file before any logical or real is stored. An
  // unreadable last real comes after the logicals, so element 53 is already 1; an unreadable last
  // logical stops the read ahead of the reals.
  const Case cases[] = {
      {"own header", file_with(" Harlox\n", version + "\t 53\t 32\t 52\n", flags(53), reals(52)), kOptionsRead, false,
       1.0f, 1},
      {"squall program header: counts on record 2",
       file_with(" Bristalon options\n", "\t 53\t 32\t 52\n", flags(53), reals(52)), kOptionsRead, true, 1.0f, 1},
      {"fewer logicals", file_with(" Harlox\n", version + "\t 50\t 32\t 52\n", flags(50), reals(52)),
       kOptionsOtherCounts, false, 1.0f, 0},
      {"too many logicals", file_with(" Harlox\n", version + "\t 54\t 32\t 52\n", flags(54), reals(52)),
       kOptionsRejected, false, -3.0f, 0},
      {"a real that is no number", file_with(" Harlox\n", version + "\t 53\t 32\t 52\n", flags(53), reals(52, "\tX")),
       kOptionsRejected, false, -3.0f, 1},
      {"a logical that is no logical",
       file_with(" Harlox\n", version + "\t 53\t 32\t 52\n", flags(52) + "\tQ", reals(52)), kOptionsRejected, false,
       -3.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConsoleSession s(std::vector<std::string>{});
  tpcm.EDUNIT = platform::kScreenUnit;
    squalcom = SQUALCOM{};
    // A marker that none of the files contains: if -3 is still there, element 52 was not stored.
    squalcom.RRz() = -3.0f;
    ConsoleSession::write_file(kFile, c.file);
    Lists l;
    l.version = "previous";
    std::int32_t bad = -1;
    READ_TD_OPTS(kFile, bad, l.picks, l.defaults, l.version);
    EXPECT_EQ(bad, c.bad);
    // A file with its counts on record 2 has no version record, and the caller's text then stays
    // as it was.
    EXPECT_EQ(l.version == "previous", c.version_kept);
    EXPECT_EQ(squalcom.RRz(), c.last_real);
    EXPECT_EQ(squalcom.LLz(), c.flag53);
    // The user's file is never deleted.
    EXPECT_EQ(ConsoleSession::read_file(kFile), c.file);
  }
}

// A rejection does not roll back: groups and lists read before the bad field stay in place, as do
// the reals ahead of it in the same record.
TEST(SquallOptions, AFileRejectedLateKeepsWhatWasRead) {
  ConsoleSession s(std::vector<std::string>{});
  tpcm.EDUNIT = platform::kScreenUnit;
  const std::string version = "SQUALDAT Ver [2.00.03];  Kelvane Ver [6.80.01]\n";
  ConsoleSession::write_file(kFile, file_with(" Harlox\n", version + "\t 53\t 32\t 52\n", flags(53), reals(52, "\tX")));
  Lists l;
  std::int32_t bad = -1;
  READ_TD_OPTS(kFile, bad, l.picks, l.defaults, l.version);
  EXPECT_EQ(bad, kOptionsRejected);
  EXPECT_EQ(squalcom.existSquall(), 1);
  EXPECT_EQ(squalcom.nFldReports(), 2);
  EXPECT_EQ(l.defaults[1], 12);
  EXPECT_EQ(l.picks[1], 22);
  EXPECT_EQ(squalcom.aaReal(), 2.0f);
}

TEST(SquallOptions, APickCountBeyondTheCallersListsRejectsTheFile) {
  ConsoleSession s(std::vector<std::string>{});
  tpcm.EDUNIT = platform::kScreenUnit;
  const std::string version = "SQUALDAT Ver [2.00.03];  Kelvane Ver [6.80.01]\n";
  std::string file = file_with(" Harlox\n", version + "\t 53\t 32\t 52\n", flags(53), reals(52));
  for (const char* count : {"\t  3", "\t -1"}) {
    std::string f = file;
    // The search text needs a 5 after the 2, so it passes over record 4, where the 2 ends the
    // line, and finds the count among the integers. Each replacement is four characters wide like
    // the text it replaces.
    f.replace(f.find("\t  2\t  5"), 4, count);
    ConsoleSession::write_file(kFile, f);
    std::array<std::int32_t, 2> picks{}, defaults{};
    FText<80> v;
    std::int32_t bad = -1;
    READ_TD_OPTS(kFile, bad, picks, defaults, v);
    EXPECT_EQ(bad, kOptionsRejected) << count;
    // Both 3, one more than the lists hold, and -1 are refused before any list entry is stored.
    EXPECT_EQ(picks[0], 0);
    EXPECT_EQ(defaults[0], 0);
  }
}

TEST(SquallOptions, MissingFileStopsTheRun) {
  ConsoleSession s(std::vector<std::string>{});
  tpcm.EDUNIT = platform::kScreenUnit;
  Lists l;
  std::int32_t bad = -1;
  EXPECT_EQ(testing::stop_status([&] { READ_TD_OPTS("NOFILE", bad, l.picks, l.defaults, l.version); }), 1);
  // The message names SQUALDAT whatever file name was passed.
  EXPECT_NE(s.screen().find(" ++> I/O Error in READ_TD_OPTS (missing SQUALDAT?); aborting... "), std::string::npos);
}

// A three-column integer field holds -99 to 999, so 1000 and -100 are the nearest values that do
// not fit.
TEST(SquallOptions, AValueTooWideForItsFieldKeepsTheOldFile) {
  ConsoleSession s(std::vector<std::string>{});
  tpcm.EDUNIT = platform::kScreenUnit;
  fill_options();
  write_case({4, 5, 6}, {1, 2, 3});
  const std::string old = ConsoleSession::read_file(kFile);
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"integer option 1000", [] { squalcom.IIc() = 1000; }},
      {"integer option -100", [] { squalcom.IIc() = -100; }},
      {"more picks than the lists hold", [] { squalcom.nFldReports() = 4; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fill_options();
    // fill_options does not touch IIc, so the value of the previous case would otherwise carry
    // over and cause the stop by itself.
    squalcom.IIc() = 0;
    c.change();
    EXPECT_EQ(testing::stop_status([&] { write_case({4, 5, 6}, {1, 2, 3}); }), 1);
    EXPECT_EQ(ConsoleSession::read_file(kFile), old);
  }
  EXPECT_NE(s.screen().find(" ++> I/O Error in WRITE_TD_OPTS; aborting... "), std::string::npos);
  // Writing over an existing file replaces it.
  fill_options();
  squalcom.IIc() = 12;
  write_case({4, 5, 6}, {1, 2, 3});
  EXPECT_NE(ConsoleSession::read_file(kFile), old);
}

// Lists differ if their counts differ, even when the shared entries agree (3 against 4). With
// equal counts only that many entries are compared: the 4 against 9 in fourth place matters for a
// count of 4, not of 3.
TEST(SquallOptions, OverrideTests) {
  const std::array<std::int32_t, 4> a{1, 2, 3, 4}, b{1, 2, 3, 9};
  EXPECT_EQ(overRideLinePicks_F(a, 3, b, 4), 1);
  EXPECT_EQ(overRideLinePicks_F(a, 3, b, 3), 0);
  EXPECT_EQ(overRideLinePicks_F(a, 4, b, 4), 1);
  EXPECT_EQ(overRideLinePicks_F(a, 0, b, 0), 0);
  EXPECT_EQ(overRideFullDuration_F(24.0f, 24.0f), 0);
  EXPECT_EQ(overRideFullDuration_F(24.0f, 24.5f), 1);
}

// A named option is an element at a fixed index, and its value, default and name share that index.
// The file stores the groups in index order, so moving an option also moves its column.
TEST(SquallOptions, OptionsByNameShareTheGroups) {
  squalcom.existSquall() = 1;
  squalcom.existSquall_D() = 1;
  squalcom.existSquall_C() = "existSquall";
  EXPECT_EQ(squalcom.FlagArray(9), 1);
  EXPECT_EQ(squalcom.DefaultFlagArray(9), 1);
  EXPECT_EQ(squalcom.FlagNameChars(9), "existSquall");
  squalcom.absSolvTolFac() = 2.0f;
  EXPECT_EQ(squalcom.RealVarArray(28), 2.0f);
  squalcom.squalProfiles() = 4;
  EXPECT_EQ(squalcom.IntVarArray(8), 4);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
