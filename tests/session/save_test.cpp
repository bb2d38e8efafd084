// The end of a session: change detection, backup rotation of the data file and
// the coefficient file, the warning before changes are thrown away, the closing
// notice of an execution and the hand-over to the squall program.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "records/tpcm.hpp"
#include "session/save.hpp"
#include "support/word_images.hpp"
#include "support/console_session.hpp"
#include "support/file_size_limit.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox;
using harlox::testing::ConsoleSession;
namespace fs = std::filesystem;

constexpr std::int32_t kCaseWords = 78635;
constexpr std::int32_t kCoefWords = 680;
constexpr std::size_t kSrcdat = 6;     // word numbers in the image
constexpr std::size_t kLback = 700;
constexpr std::size_t kIpag = 701;

using harlox::testing::pattern;

// A data image of one generation: distinct words, with the words the save
// normalises already as a saved file holds them.
std::vector<std::int32_t> generation(std::uint32_t seed) {
  auto v = pattern(kTpcmWords, seed);
  v[kSrcdat - 1] = 2;
  v[kLback - 1] = 0;
  v[kIpag - 1] = 0;
  return v;
}

std::string bytes_of(const std::vector<std::int32_t>& words, std::size_t n) {
  std::string s(n * 4, '\0');
  std::memcpy(s.data(), words.data(), s.size());
  return s;
}

std::string file(const char* name) { return ConsoleSession::read_file(name); }

// The files a session sees and the words it passes to the save.
struct SaveCase {
  std::vector<std::int32_t> image = generation(1);
  std::vector<std::int32_t> iobuf = image;
  std::vector<std::int32_t> low = pattern(kCoefWords, 50);
  std::vector<std::int32_t> ilobuf = low;
  std::int32_t ierr0 = 0;
  std::int32_t ierr1 = 0;
  std::int32_t jmploc = -7;
  std::int32_t creatq = 10;
  logical chain = 0;

  // The status the program stopped with, or nothing when FINISH returned.
  // The navigation words are the image's own, as in the case record.
  std::int32_t& lback() { return image[kLback - 1]; }
  std::int32_t& ipag() { return image[kIpag - 1]; }

  std::optional<int> run(std::int32_t closing, std::int32_t edunit = 6) {
    lback() = closing;
    try {
      FINISH(5, 5, 0, lback(), jmploc, image, iobuf, low, ilobuf, ipag(), creatq, edunit, ierr0, ierr1, kCoefWords,
             kCaseWords, "HARDAT      ", "HARBAK      ", "LOWDAT      ", "LOWBAK      ", "VOSTREL     ", chain);
    } catch (const platform::ProgramStop& s) {
      return s.status;
    }
    return std::nullopt;
  }

  // Files on disk as the loader found them: the loaded data file (and the
  // coefficient file) equal the untouched copies.
  void on_disk() {
    ConsoleSession::write_file("HARDAT", bytes_of(iobuf, kCaseWords));
    ConsoleSession::write_file("LOWDAT", bytes_of(ilobuf, kCoefWords));
  }
};

TEST(Finish, NewCaseWritesOnlyTheDataFile) {
  ConsoleSession s;
  SaveCase c;
  c.ierr1 = 1;  // no data file when the session began
  c.iobuf.assign(kTpcmWords, 0);
  EXPECT_EQ(c.run(-2), 0);
  EXPECT_EQ(file("HARDAT"), bytes_of(c.image, kCaseWords));
  EXPECT_EQ(fs::file_size("HARDAT"), 314540u);
  EXPECT_FALSE(fs::exists("HARBAK"));
  EXPECT_FALSE(fs::exists("LASTBAK"));
  EXPECT_FALSE(fs::exists("LOWDAT"));  // the tables did not change
}

TEST(Finish, ThreeSavesRotateTheGenerationsByteForByte) {
  ConsoleSession s;
  const auto g0 = generation(10);
  ConsoleSession::write_file("HARDAT", bytes_of(g0, kCaseWords));
  std::vector<std::vector<std::int32_t>> saved{g0};
  for (std::uint32_t k = 1; k <= 3; ++k) {
    SaveCase c;
    c.iobuf = saved.back();  // as loaded in this session
    c.image = generation(10 + k);
    ASSERT_EQ(c.run(-2), 0);
    saved.push_back(c.image);
    EXPECT_EQ(file("HARDAT"), bytes_of(saved[k], kCaseWords)) << "save " << k;
    EXPECT_EQ(file("HARBAK"), bytes_of(saved[k - 1], kCaseWords)) << "save " << k;
    if (k == 1) {
      EXPECT_FALSE(fs::exists("LASTBAK"));
    } else {
      EXPECT_EQ(file("LASTBAK"), bytes_of(saved[k - 2], kCaseWords)) << "save " << k;
    }
  }
}

TEST(Finish, SessionWordsAloneAreNoChangeAndNothingIsWritten) {
  ConsoleSession s;
  SaveCase c;
  c.on_disk();
  const auto before = fs::last_write_time("HARDAT");
  // Navigation and page number differ from the loaded copy, and so does the
  // previous generation's run mode: all are normalised before the comparison.
  c.ipag() = 17;
  c.image[kSrcdat - 1] = 4;
  EXPECT_EQ(c.run(-1981), 0);  // a closing code of another page: save and exit
  EXPECT_EQ(c.lback(), 0);
  EXPECT_EQ(c.ipag(), 0);
  EXPECT_EQ(c.image[kSrcdat - 1], 2);
  EXPECT_EQ(fs::last_write_time("HARDAT"), before);
  EXPECT_FALSE(fs::exists("HARBAK"));
  EXPECT_FALSE(fs::exists("LOWBAK"));
}

TEST(Finish, ChangedCoefficientTablesRotateTheirOwnBackups) {
  ConsoleSession s;
  SaveCase c;
  c.on_disk();
  const std::string old_lowdat = file("LOWDAT");
  const auto old_lowbak = pattern(kCoefWords, 60);
  ConsoleSession::write_file("LOWBAK", bytes_of(old_lowbak, kCoefWords));
  c.low[4] = 99;  // one angle of the barge's wind table
  EXPECT_EQ(c.run(-2), 0);
  EXPECT_EQ(file("LOWDAT"), bytes_of(c.low, kCoefWords));
  EXPECT_EQ(file("LOWBAK"), old_lowdat);
  EXPECT_EQ(file("LASTLOW"), bytes_of(old_lowbak, kCoefWords));
  EXPECT_FALSE(fs::exists("HARBAK"));  // the case itself did not change
}

TEST(Finish, CreatorsBelowTenNeitherCompareNorSaveTheTables) {
  ConsoleSession s;
  SaveCase c;
  c.creatq = 9;
  c.on_disk();
  c.low[4] = 99;
  EXPECT_EQ(c.run(101), 0);  // nothing counts as changed: no warning, no question
  EXPECT_EQ(s.screen().find("WARNING"), std::string::npos);
  EXPECT_EQ(file("LOWDAT"), bytes_of(c.ilobuf, kCoefWords));
}

TEST(Finish, FirstBackupOfANewCaseOverAnExistingFileIsThatFile) {
  // "C" over an existing case: the backup must hold the case on disk, even
  // when the untouched copy holds nothing of it.
  ConsoleSession s;
  SaveCase c;
  c.on_disk();
  const std::string old_case = file("HARDAT");
  c.iobuf.assign(kTpcmWords, 0);
  c.image = generation(3);
  EXPECT_EQ(c.run(-2), 0);
  EXPECT_EQ(file("HARBAK"), old_case);
  EXPECT_EQ(file("HARDAT"), bytes_of(c.image, kCaseWords));
}

TEST(Finish, BackupsOfAnotherLengthRotateUnchanged) {
  // A first backup of an older, shorter layout reaches LASTBAK as it was, with
  // nothing of the scratch buffer behind its words.
  ConsoleSession s;
  SaveCase c;
  c.on_disk();
  const auto old_layout = pattern(13784, 70);
  ConsoleSession::write_file("HARBAK", bytes_of(old_layout, old_layout.size()));
  c.image = generation(4);
  EXPECT_EQ(c.run(-2), 0);
  EXPECT_EQ(file("LASTBAK"), bytes_of(old_layout, old_layout.size()));
  EXPECT_EQ(file("HARBAK"), bytes_of(c.iobuf, kCaseWords));
}

// Every file a save may touch: both families and their two backups each.
const char* const kSaveFiles[] = {"HARDAT", "HARBAK", "LASTBAK", "LOWDAT", "LOWBAK", "LASTLOW"};

// The folder's files, by name (regular files only).
std::map<std::string, std::string> files_on_disk() {
  std::map<std::string, std::string> m;
  for (const auto& e : fs::directory_iterator(".")) {
    if (e.is_regular_file()) m[e.path().filename().string()] = file(e.path().filename().c_str());
  }
  return m;
}

// Both families on disk with both backups, and changes to both records.
SaveCase two_generations_on_disk() {
  SaveCase c;
  c.on_disk();
  ConsoleSession::write_file("HARBAK", bytes_of(generation(7), kCaseWords));
  ConsoleSession::write_file("LASTBAK", bytes_of(generation(8), kCaseWords));
  ConsoleSession::write_file("LOWBAK", bytes_of(pattern(kCoefWords, 61), kCoefWords));
  ConsoleSession::write_file("LASTLOW", bytes_of(pattern(kCoefWords, 62), kCoefWords));
  c.image = generation(5);
  c.low[4] = 99;
  return c;
}

// The save is one transaction over both files and their backups: a file that
// cannot be written stops the program before any file is replaced, the
// coefficient file included, although its own rotation came first.
TEST(Finish, AFailedBackupWriteLeavesEveryFileAsItWas) {
  ConsoleSession s({""});  // the RETURN of the file-error report
  SaveCase c = two_generations_on_disk();
  fs::remove("LASTBAK");
  fs::create_directory("LASTBAK");  // cannot be written
  const auto before = files_on_disk();
  EXPECT_EQ(c.run(-2), 1);
  // The names fill the loader's 12-character fields.
  EXPECT_NE(s.screen().find("\n ++> File not found or file access error in VOSTREL     \n"
                            "     File name: LASTBAK     \n"),
            std::string::npos)
      << s.screen();
  EXPECT_EQ(files_on_disk(), before);
  EXPECT_TRUE(fs::is_directory("LASTBAK"));
}

// A first backup that is a folder: reported before anything is written.
TEST(Finish, AFirstBackupThatIsAFolderIsReported) {
  ConsoleSession s({""});
  SaveCase c = two_generations_on_disk();
  fs::remove("HARBAK");
  fs::create_directory("HARBAK");
  const auto before = files_on_disk();
  EXPECT_EQ(c.run(-2), 1);
  EXPECT_NE(s.screen().find("     File name: HARBAK      \n"), std::string::npos) << s.screen();
  EXPECT_EQ(files_on_disk(), before);
}

// A full disk or a file-size limit: the writing of a generation fails part
// way. Every file stays byte for byte as it was and no temporary is left.
TEST(Finish, AWriteThatFailsPartWayLeavesEveryFileAsItWas) {
  // Below the data file's size, above the coefficient file's: the coefficient
  // file and its backups are written whole before the data file fails.
  for (rlim_t limit : {rlim_t{100000}, rlim_t{314539}, rlim_t{2000}}) {
    SCOPED_TRACE(limit);
    ConsoleSession s({""});
    SaveCase c = two_generations_on_disk();
    const auto before = files_on_disk();
    const int status = harlox::testing::with_file_size_limit(limit, [&] { return c.run(-2).value_or(99); });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(files_on_disk(), before);
    for (const char* name : kSaveFiles) EXPECT_EQ(file(name), before.at(name)) << name;
  }
}

TEST(Finish, BothFamiliesAreSavedWithTheirBackups) {
  ConsoleSession s;
  SaveCase c = two_generations_on_disk();
  const auto before = files_on_disk();
  EXPECT_EQ(c.run(-2), 0);
  EXPECT_EQ(file("LASTBAK"), before.at("HARBAK"));
  EXPECT_EQ(file("HARBAK"), before.at("HARDAT"));
  EXPECT_EQ(file("HARDAT"), bytes_of(c.image, kCaseWords));
  EXPECT_EQ(file("LASTLOW"), before.at("LOWBAK"));
  EXPECT_EQ(file("LOWBAK"), before.at("LOWDAT"));
  EXPECT_EQ(file("LOWDAT"), bytes_of(c.low, kCoefWords));
  EXPECT_EQ(files_on_disk().size(), 6u);  // no temporary left
}

struct ExitCase {
  const char* name;
  bool changed;
  const char* answer;          // to the abort question
  std::optional<int> stopped;  // nothing: FINISH returned
  bool warned;
};
void PrintTo(const ExitCase& e, std::ostream* os) { *os << e.name; }

class ExitWithoutSaving : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitWithoutSaving, WarnsAboutChangesAndWritesNothing) {
  const ExitCase& e = GetParam();
  ConsoleSession s({e.answer});
  SaveCase c;
  c.on_disk();
  const std::string old_case = file("HARDAT");
  if (e.changed) c.image[5000] ^= 1;
  EXPECT_EQ(c.run(101), e.stopped);
  EXPECT_EQ(s.screen().find(">>> WARNING <<<") != std::string::npos, e.warned) << s.screen();
  if (!e.stopped) {
    EXPECT_EQ(c.jmploc, 1);
    EXPECT_EQ(c.image[5000], c.iobuf[5000] ^ 1);  // the edits are kept for page 30
  }
  EXPECT_EQ(file("HARDAT"), old_case);
  EXPECT_FALSE(fs::exists("HARBAK"));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ExitWithoutSaving,
    ::testing::Values(ExitCase{"ChangedAbort", true, "A", std::nullopt, true},
                      ExitCase{"ChangedLowerCaseAbort", true, "a", std::nullopt, true},
                      ExitCase{"ChangedReturn", true, "", 0, true},
                      ExitCase{"Unchanged", false, "", 0, false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Finish, ExitWarningText) {
  ConsoleSession s({"A"});
  SaveCase c;
  c.image[5000] ^= 1;
  ASSERT_EQ(c.run(101), std::nullopt);
  const std::string expect =
      "<<CLS>>\n"
      "\n\n"
      "                         >>> WARNING <<<\n"
      "\n"
      " This action will result in the loss of data changes to HARDAT or LOWDAT\n"
      " made during this editing session. If you wish to \"Abort\" this\n"
      " decision and reinspect your data, enter \"A\" below.\n"
      "\a\n"
      " Enter \"A\" to abort or Press <RETURN> to continue: ";
  EXPECT_EQ(s.screen().substr(0, expect.size()), expect);
}

TEST(Finish, ExecuteSavesThenShowsTheClosingNoticeAndWaits) {
  ConsoleSession s({""});
  SaveCase c;
  c.on_disk();
  c.image[5000] ^= 1;
  EXPECT_EQ(c.run(-1983), 0);
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_EQ(file("HARDAT"), bytes_of(c.image, kCaseWords));
  const std::string notice =
      "<<CLS>>\n"
      "\n"
      "                    >>> Kelvane Editor Software <<<\n"
      "\n\n"
      "           This data file passed preliminary error checks;\n"
      "              it is ready for submission to the server.\n"
      "\n"
      " \n"
      " Press <RETURN> to continue: ";
  EXPECT_NE(s.screen().find(notice), std::string::npos) << s.screen();
}

TEST(Finish, SilentExecutionDoesNotWaitAtItsEnd) {
  ConsoleSession s;  // no keyboard at all: a wait would end the input (status 2)
  SaveCase c;
  c.on_disk();
  c.image[5000] ^= 1;
  EXPECT_EQ(c.run(-1983, 41), 0);
  EXPECT_NE(s.screen().find("This data file passed preliminary error checks;"), std::string::npos);
  EXPECT_EQ(s.screen().find("Press <RETURN>"), std::string::npos);
  EXPECT_EQ(file("HARDAT"), bytes_of(c.image, kCaseWords));
}

// ----- Chaining to the squall program -----

struct FakeRunner {
  std::vector<std::vector<std::string>> calls;
  int result = 0;
  CommandRunner previous;
  FakeRunner() {
    previous = set_chain_runner([this](const std::vector<std::string>& argv) {
      calls.push_back(argv);
      return result;
    });
  }
  ~FakeRunner() { set_chain_runner(previous); }
};

std::optional<int> chain(std::int32_t code) {
  try {
    CHAIN_SQUAL(code);
  } catch (const platform::ProgramStop& s) {
    return s.status;
  }
  return std::nullopt;
}

TEST(ChainSqual, RunsTheProgramByNameWithoutAShell) {
  for (std::int32_t code : {5, 21}) {
    ConsoleSession s;
    FakeRunner r;
    EXPECT_EQ(chain(code), std::nullopt) << code;
    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_EQ(r.calls[0], std::vector<std::string>{"Bristalon"});
  }
}

TEST(ChainSqual, UnknownComputerCodeStopsWithoutRunning) {
  for (std::int32_t code : {0, 4, 6, 20, 22}) {
    ConsoleSession s;
    FakeRunner r;
    EXPECT_EQ(chain(code), 1) << code;
    EXPECT_TRUE(r.calls.empty());
    EXPECT_EQ(s.screen(), "++> Undefined OS type! Aborting out of CHAIN_SQUAL\n");
  }
}

TEST(ChainSqual, AProgramThatCannotStartIsAnErrorStop) {
  ConsoleSession s;
  FakeRunner r;
  r.result = -1;
  EXPECT_EQ(chain(5), 1);
  EXPECT_EQ(r.calls.size(), 1u);
}

TEST(Finish, ChainingWithNothingChangedRunsTheProgramAndWritesNothing) {
  ConsoleSession s;
  FakeRunner r;
  SaveCase c;
  c.on_disk();
  c.chain = 1;
  EXPECT_EQ(c.run(101), 0);
  EXPECT_EQ(r.calls.size(), 1u);
  EXPECT_FALSE(fs::exists("HARBAK"));
}

TEST(Finish, ChainingAfterChangesWarnsAndRunsTheProgramOnReturn) {
  ConsoleSession s({""});
  FakeRunner r;
  SaveCase c;
  c.on_disk();
  c.chain = 1;
  c.image[5000] ^= 1;
  EXPECT_EQ(c.run(101), 0);
  EXPECT_EQ(r.calls.size(), 1u);
  EXPECT_NE(s.screen().find(" Chaining to Bristalon is a VERY bad idea without first rebuilding your support"),
            std::string::npos);
  EXPECT_NE(s.screen().find(" >>> Chaining to Bristalon\n"), std::string::npos);
  EXPECT_FALSE(fs::exists("HARBAK"));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
