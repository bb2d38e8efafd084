// Importing a section of another data file into the case being edited.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "session/import.hpp"
#include "support/word_images.hpp"
#include "support/console_session.hpp"
#include "support/text_checks.hpp"
#include "util/creator_codes.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox;
using harlox::testing::ConsoleSession;
using harlox::testing::has;
namespace fs = std::filesystem;

// Runs DATLOAD, which copies a range of words from a second data file into the global case record,
// and checks the screen text and the record afterwards. The case and the file are built from
// different patterns, so a word wrongly taken or left shows in the comparison. Changes to the file
// record belong between SetUp and run, because run writes the file and starts the import. Word
// numbers are 1-based; selector 1 asks for words 1 to 4975, 2 for 4976 to 78635, 3 for 1988 to
// 4975.
constexpr std::int32_t kCaseWords = 78635;

using harlox::testing::pattern;

// A record of distinct words with the header of this program's files.
std::unique_ptr<TPCM> record(std::uint32_t seed) {
  auto r = std::make_unique<TPCM>();
  const auto w = pattern(kTpcmWords, seed);
  std::memcpy(r.get(), w.data(), sizeof(TPCM));
  // Case and file get the same version, computer and unit words, so a doubt about one of them
  // arises only where a test changes it.
  r->NTOGO = kCaseWords;
  r->CREATR = kCreatorHarlox;
  r->VERNO = 6.8f;
  r->CMPUTR = 5;
  r->NUNTS = 0;
  return r;
}

std::vector<std::int32_t> words_of(const TPCM& r) {
  std::vector<std::int32_t> v(kTpcmWords);
  std::memcpy(v.data(), &r, sizeof r);
  return v;
}

void put_file(const std::string& name, const TPCM& r, std::int32_t nwords) {
  std::string bytes(static_cast<std::size_t>(nwords) * 4, '\0');
  // The copy length comes from nwords, which must not exceed the words in a TPCM. The header goes
  // out as it stands: a file cut to 1987 words still states NTOGO 78635 unless the test changes
  // it.
  std::memcpy(bytes.data(), &r, bytes.size());
  ConsoleSession::write_file(name, bytes);
}

// The words a case keeps through any import.
const std::vector<std::int32_t> kKept = {1, 2, 6, 7, 14, 15, 16, 111, 112, 118, 121, 163, 217, 700, 701, 702, 703};

// The case after taking words first..last of the file and keeping its own
// header and session words.
std::vector<std::int32_t> expected_after(const std::vector<std::int32_t>& before, const std::vector<std::int32_t>& file,
                                         std::int32_t first, std::int32_t last) {
  auto v = before;
  for (std::int32_t w = first; w <= last; ++w) v[w - 1] = file[w - 1];
  // The kept words are restored last because they lie inside the range 1 to 4975. The highest is
  // 703, so for ranges starting at 1988 or 4976 this loop changes nothing.
  for (std::int32_t w : kKept) v[w - 1] = before[w - 1];
  return v;
}

// The first word where two images differ, 0 when none.
std::int32_t first_difference(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b) {
  // Only the size of a bounds the loop, so b must be at least as long. Index 0 is reported as word
  // 1, which leaves 0 free to mean equal.
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return static_cast<std::int32_t>(i + 1);
  }
  return 0;
}

class Import : public ::testing::Test {
 protected:
  void SetUp() override {
    auto c = record(1);
    c->ISPM = kRoleBarge;
    c->EDUNIT = 6;
    c->IPAG = 9;
    c->LBACK = 0;
    c->LCOPY = 0;
    c->DAT_ID = 149;
    c->DP_FLAG = 0;
    c->IVERS_SUFX = 0;
    std::memcpy(&tpcm, c.get(), sizeof tpcm);
    // The snapshot must follow the header edits above, or they would count as changes made by the
    // import.
    before_ = words_of(tpcm);
    file_ = record(2);
  }
  void TearDown() override { reset_tpcm(); }

  // Runs the import with a keyboard script; the file is written first.
  void run(std::int32_t dat_typ, std::vector<std::string> keys, std::int32_t file_words = kCaseWords,
           const char* name = "ND") {
    // Zero words means the test has put its own files in place. The parameter hides the method of
    // the same name here.
    if (file_words > 0) put_file(name, *file_, file_words);
    s_.keyboard(std::move(keys));
    DATLOAD(dat_typ);
    // A key left over means fewer questions than scripted, so this also checks the number of
    // prompts.
    EXPECT_EQ(s_.keys_left(), 0u) << s_.screen();
  }
  // Built anew on each call, so header edits made after SetUp become part of the expectation.
  std::vector<std::int32_t> file_words() const { return words_of(*file_); }

  ConsoleSession s_;
  std::vector<std::int32_t> before_;
  std::unique_ptr<TPCM> file_;
};

TEST_F(Import, PromptText) {
  run(3, {"", ""});
  const std::string expect =
      "<<CLS>>\n"
      " >>> Input full or relative path to import target in quotes\n"
      "     (e.g. \"C:\\Kelvane\\CORDAT)\" or \"CORDAT\")\n"
      "\n"
      " >>> Path: \n"
      " >>> Invalid Filename!\n";
  EXPECT_EQ(s_.screen().substr(0, expect.size()), expect);
}

TEST_F(Import, SecondVesselFromAFileOfTheSameEdition) {
  run(3, {"\"ND\"", ""});
  EXPECT_TRUE(has(s_.screen(), " >>> Import successful!\n \n Press <RETURN> to continue: "));
  EXPECT_EQ(first_difference(words_of(tpcm), expected_after(before_, file_words(), 1988, 4975)), 0);
}

TEST_F(Import, MooringSystem) {
  run(2, {"ND", ""});
  EXPECT_TRUE(has(s_.screen(), " >>> Import successful!"));
  EXPECT_EQ(first_difference(words_of(tpcm), expected_after(before_, file_words(), 4976, 78635)), 0);
}

TEST_F(Import, VesselAndEnvironmentDrawTheSizeWarningAndKeepTheCaseHeader) {
  // Words 1-4975 are asked of a full file: the count differs although the file
  // is sound. Continuing keeps the import without a success message.
  file_->ISPM = kRoleTug;
  // These values differ from the ones SetUp gave the case, so a header word wrongly taken from the
  // file cannot pass unnoticed.
  file_->DAT_ID = 49;
  file_->DP_FLAG = 1;
  file_->IVERS_SUFX = 3;
  file_->EDUNIT = 41;
  file_->LCOPY = 4;
  file_->LBACK = -1983;
  file_->NTOGO = 79676;
  run(1, {"ND", ""});
  EXPECT_TRUE(has(s_.screen(), " >>> Suspicious import file size;there may be a problem!\n\a\n"));
  EXPECT_FALSE(has(s_.screen(), "Import successful"));
  EXPECT_EQ(first_difference(words_of(tpcm), expected_after(before_, file_words(), 1, 4975)), 0);
  EXPECT_EQ(tpcm.ISPM, kRoleBarge);
  EXPECT_EQ(tpcm.EDUNIT, 6);
  EXPECT_EQ(tpcm.LCOPY, 0);
  EXPECT_EQ(tpcm.NTOGO, kCaseWords);
}

struct AbortCase {
  const char* name;
  std::int32_t dat_typ;
  float version;
  std::int32_t computer;
  const char* warning;
};
void PrintTo(const AbortCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test base beside the one from Import.
class ImportAbort : public Import, public ::testing::WithParamInterface<AbortCase> {};

TEST_P(ImportAbort, AbortRestoresTheCaseByteForByte) {
  const AbortCase& a = GetParam();
  file_->VERNO = a.version;
  file_->CMPUTR = a.computer;
  file_->ISPM = kRoleTug;
  run(a.dat_typ, {"ND", "A"});
  EXPECT_TRUE(has(s_.screen(), a.warning)) << s_.screen();
  EXPECT_EQ(first_difference(words_of(tpcm), before_), 0);
  EXPECT_FALSE(has(s_.screen(), "Import successful"));
}

// The Size row has matching version and computer words, so its range alone draws the warning. The
// third row uses the same range with version -6.5 and expects the version warning, with the number
// shown unsigned as 6.50.
INSTANTIATE_TEST_SUITE_P(
    Warnings, ImportAbort,
    ::testing::Values(
        AbortCase{"Size", 1, 6.8f, 5, " >>> Suspicious import file size;there may be a problem!"},
        AbortCase{"Version", 3, 6.7f, 5,
                  "\n >>> Importing data files across version number boundaries is a *very*\n"
                  "     bad idea. You are strongly advised to \"Abort\" this operation, save\n"
                  "     any data file changes you have made, and update the target file\n"
                  "     with the latest version of its application before importing the data.\n"
                  "\n"
                  "     Application version:    6.80\n"
                  "     Import file version:    6.70\n"
                  "\n"},
        AbortCase{"VersionOfVesselData", 1, -6.5f, 5, "     Import file version:    6.50\n"},
        AbortCase{"Computer", 2, 6.8f, 21,
                  "\n >>> Importing data files between computer operating systems is a *very*\n"
                  "     bad idea. You are strongly advised to \"Abort\" this operation, save\n"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Import, ContinuingPastAVersionWarningKeepsTheCaseVersion) {
  file_->VERNO = 6.5f;
  file_->IVERSN = 12345;
  file_->CMPUTR = 3;
  run(1, {"ND", ""});
  EXPECT_TRUE(has(s_.screen(), "across version number boundaries"));
  EXPECT_FALSE(has(s_.screen(), "between computer operating systems"));  // only the first doubt is raised
  EXPECT_FALSE(has(s_.screen(), "Import successful"));
  EXPECT_EQ(tpcm.VERNO, 6.8f);
  EXPECT_EQ(tpcm.CMPUTR, 5);
  EXPECT_EQ(first_difference(words_of(tpcm), expected_after(before_, file_words(), 1, 4975)), 0);
}

TEST_F(Import, AShortFileBringsInOnlyTheWordsItHolds) {
  // A file of a product that writes only the top-level section: the second
  // vessel and the hull members of the case stay as they were.
  file_->CREATR = 1;
  file_->NTOGO = 1987;
  // The request is words 1 to 4975 but the file ends at 1987, so words 1988 to 4975 must keep the
  // case's values.
  run(1, {"ND", ""}, 1987);
  EXPECT_TRUE(has(s_.screen(), " >>> Import file ends at word   1987; the words after it are left unchanged.\n"));
  EXPECT_FALSE(has(s_.screen(), "Suspicious"));  // another creator code: no size doubt
  EXPECT_FALSE(has(s_.screen(), "Import successful"));
  EXPECT_EQ(first_difference(words_of(tpcm), expected_after(before_, file_words(), 1, 1987)), 0);
}

TEST_F(Import, SecondVesselFromAFileWithoutIt) {
  file_->CREATR = 1;
  // The range starts one word past the end of the file. NTOGO still says 78635, so only the real
  // file length shows that nothing is there.
  run(3, {"ND", ""}, 1987);
  EXPECT_TRUE(has(s_.screen(), " >>> Import file holds none of the requested data!"));
  EXPECT_EQ(first_difference(words_of(tpcm), before_), 0);
}

TEST_F(Import, AnotherUnitSystemIsRefused) {
  file_->NUNTS = 1;
  // An empty answer continues past a warning, but not past this refusal.
  run(2, {"ND", ""});
  EXPECT_TRUE(has(s_.screen(), " >>> Import refused: the file is in metric units, this case in English units.\n"));
  EXPECT_EQ(first_difference(words_of(tpcm), before_), 0);
}

struct PathCase {
  const char* name;
  std::string typed;
  const char* message;
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class ImportPath : public Import, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ImportPath, RefusedPathsLeaveTheCase) {
  fs::create_directory("folder");
  put_file("ND", *file_, kCaseWords);
  put_file("short", *file_, 100);
  // Opening a FIFO for plain reading blocks until a writer appears, so an import that opened it
  // before looking at its type would hang here.
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  run(3, {GetParam().typed, ""}, 0);
  EXPECT_TRUE(has(s_.screen(), GetParam().message)) << s_.screen();
  EXPECT_EQ(first_difference(words_of(tpcm), before_), 0);
}

// TooLong is 158 + 3 = 161 characters, one above the limit, quotes not counted. The device path
// needs its quotes because an unquoted slash ends the answer, leaving "/ND" with the same message
// as an empty path.
INSTANTIATE_TEST_SUITE_P(
    Paths, ImportPath,
    ::testing::Values(PathCase{"Empty", "", " >>> Invalid Filename!\n"},
                      PathCase{"Blanks", "   ", " >>> Invalid Filename!\n"},
                      PathCase{"EmptyQuotes", "''", " >>> Invalid Filename!\n"},
                      PathCase{"UnquotedSlashEndsTheAnswer", "/ND", " >>> Invalid Filename!\n"},
                      PathCase{"Missing", "NOSUCH", " >>> INPUT file not found!\n"},
                      PathCase{"Folder", "folder", " >>> Import target is not a regular file!\n"},
                      PathCase{"Device", "'/dev/null'", " >>> Import target is not a regular file!\n"},
                      PathCase{"Fifo", "pipe", " >>> Import target is not a regular file!\n"},
                      PathCase{"TooLong", "'" + std::string(158, 'x') + "/ND'",
                               " >>> Path is longer than 160 characters!\n"},
                      PathCase{"Variable", "'$HOME/ND'", " >>> INPUT file not found!\n"},
                      PathCase{"TooShort", "short", " >>> Import file is too short to be a data file!\n"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Import, PathsAreTakenAsTyped) {
  // No expansion: a file literally named "~nd" is found; blanks inside quotes
  // belong to the name; a path of exactly 160 characters is taken.
  const std::string longest = "./" + std::string(158 - 3, 'n') + "/ND";
  // The longest path is 2 + 155 + 3 = 160 characters, and its folder must exist before run writes
  // the file into it.
  fs::create_directory(std::string(158 - 3, 'n'));
  ASSERT_EQ(longest.size(), 160u);
  for (const std::string& name : {std::string("~nd"), std::string("my data"), longest}) {
    // Each round needs the original case back: after one import words 1988 to 4975 already equal
    // the file's, and a later import that did nothing would pass.
    SetUp();
    run(3, {"\"" + name + "\"", ""}, kCaseWords, name.c_str());
    EXPECT_TRUE(has(s_.screen(), " >>> Import successful!")) << name;
    EXPECT_EQ(first_difference(words_of(tpcm), expected_after(before_, file_words(), 1988, 4975)), 0) << name;
  }
}

TEST_F(Import, AFileThatCannotBeOpenedIsNoMissingFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
  put_file("ND", *file_, kCaseWords);
  // Permissions are removed after the file is written, and run gets 0 words so that it does not
  // try to write it again.
  fs::permissions("ND", fs::perms::none);
  run(3, {"ND", ""}, 0);
  EXPECT_TRUE(has(s_.screen(), " >>> Import target cannot be opened for reading!\n")) << s_.screen();
  EXPECT_EQ(first_difference(words_of(tpcm), before_), 0);
}

TEST_F(Import, FileIsOnlyRead) {
  put_file("ND", *file_, kCaseWords);
  // With read permission only, an open that also asks for writing fails for an ordinary user. The
  // superuser bypasses this, so the byte comparison below is still needed.
  fs::permissions("ND", fs::perms::owner_read);
  const std::string bytes = ConsoleSession::read_file("ND");
  run(3, {"ND", ""}, 0);
  EXPECT_TRUE(has(s_.screen(), " >>> Import successful!"));
  EXPECT_EQ(ConsoleSession::read_file("ND"), bytes);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
