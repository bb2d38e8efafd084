#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "support/word_images.hpp"
#include "support/console_session.hpp"
#include "support/file_size_limit.hpp"
#include "util/diskio.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox;
using harlox::testing::ConsoleSession;

constexpr std::int32_t kCaseWords = 78635;  // words of a case data file
constexpr std::int32_t kSentinel = -559038737;  // 0xDEADBEEF: image words that must stay

using harlox::testing::pattern;

std::string bytes_of(const std::vector<std::int32_t>& words) {
  std::string s(words.size() * 4, '\0');
  if (!words.empty()) std::memcpy(s.data(), words.data(), s.size());
  return s;
}

// The same words framed by a leading and a trailing byte-count marker.
std::vector<std::int32_t> framed(const std::vector<std::int32_t>& data) {
  const auto marker = static_cast<std::int32_t>(data.size() * 4);
  std::vector<std::int32_t> f;
  f.reserve(data.size() + 2);
  f.push_back(marker);
  f.insert(f.end(), data.begin(), data.end());
  f.push_back(marker);
  return f;
}

void put_file(const std::string& name, const std::vector<std::int32_t>& words) {
  ConsoleSession::write_file(name, bytes_of(words));
}

struct Read {
  std::int32_t ierr;
  std::int32_t ntogo;
  std::vector<std::int32_t> image;
};

// Reads `name` into an image of `image_words` sentinels, asking for `ntogo`.
Read read_file(const std::string& name, std::int32_t ntogo, std::size_t image_words,
               std::int32_t cmputr = kComputerCode) {
  Read r{-99, ntogo, std::vector<std::int32_t>(image_words, kSentinel)};
  DISKIO(1, r.ntogo, name, 1, r.ierr, r.image, cmputr);
  EXPECT_FALSE(platform::units().connected(1)) << "the unit is left connected";
  return r;
}

// Expects the image to hold `data` words from the first, then sentinels.
void expect_image(const std::vector<std::int32_t>& image, const std::vector<std::int32_t>& data,
                  std::size_t copied) {
  ASSERT_LE(copied, image.size());
  for (std::size_t i = 0; i < image.size(); ++i) {
    const std::int32_t want = i < copied ? data[i] : kSentinel;
    ASSERT_EQ(image[i], want) << "image word " << i + 1;
  }
}

class Diskio : public ::testing::Test {
 protected:
  ConsoleSession session;
};

TEST_F(Diskio, CaseImageRoundTripIsByteExact) {
  std::vector<std::int32_t> image = pattern(kCaseWords);
  image[0] = kCaseWords;  // NTOGO
  image[1] = 10;          // creator code
  std::int32_t ntogo = kCaseWords;
  std::int32_t ierr = -99;
  DISKIO(0, ntogo, "HARDAT", 1, ierr, image, kComputerCode);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ntogo, kCaseWords);
  EXPECT_FALSE(platform::units().connected(1));
  EXPECT_EQ(ConsoleSession::read_file("HARDAT"), bytes_of(image));  // 314,540 bytes, no markers

  for (std::int32_t code : {kComputerCode, 3}) {
    SCOPED_TRACE(code);
    Read r = read_file("HARDAT", kCaseWords, kCaseWords, code);
    EXPECT_EQ(r.ierr, 0);
    EXPECT_EQ(r.ntogo, kCaseWords);
    EXPECT_EQ(r.image, image);
  }
}

TEST_F(Diskio, FramedFileLosesItsMarkers) {
  std::vector<std::int32_t> data = pattern(kCaseWords, 2);
  data[0] = kCaseWords;
  data[1] = 10;
  put_file("HARBAK", framed(data));  // markers of 314,540
  for (std::int32_t code : {kComputerCode, 3}) {
    SCOPED_TRACE(code);
    Read r = read_file("HARBAK", kCaseWords, kCaseWords + 5, code);
    EXPECT_EQ(r.ierr, 0);
    EXPECT_EQ(r.ntogo, kCaseWords);
    expect_image(r.image, data, kCaseWords);
  }
}

// Files of the wrong size: the smaller count is copied, the image beyond is
// left alone, the status says 4 and NTOGO the file's count.
TEST_F(Diskio, WrongSizedFilesCopyTheSmallerCount) {
  struct Case {
    const char* what;
    std::size_t file_words;
    bool frame;
    std::int32_t ntogo;
    std::int32_t code;
    std::int32_t want_ntogo;
    std::size_t want_copied;
  };
  const Case cases[] = {
      {"file shorter than asked", kCaseWords, false, 79676, 5, kCaseWords, kCaseWords},
      {"framed, shorter than asked", kCaseWords, true, 79676, 5, kCaseWords, kCaseWords},
      {"framed, other code", kCaseWords, true, 79676, 3, kCaseWords, kCaseWords},
      {"file longer than asked", 1000, false, 600, 5, 1000, 600},
      // The work area holds 126,831 words: a longer file is read that far.
      {"beyond the work area", 130000, false, kCaseWords, 5, kDiskioWorkWords, kCaseWords},
      {"beyond the work area, asking more", 130000, false, 130000, 5, kDiskioWorkWords, kDiskioWorkWords},
      {"beyond the work area, other code", 130000, false, 130000, 3, kDiskioWorkWords, kDiskioWorkWords},
      // Framed beyond the work area: this edition counts the words read less
      // the two markers; the other code takes the leading marker's count.
      {"framed beyond the work area", 130000, true, kCaseWords, 5, kDiskioWorkWords - 2, kCaseWords},
      {"framed beyond the work area, other code", 130000, true, kCaseWords, 3, 130000, kCaseWords},
      {"a partial last word is no word", 0, false, 3, 5, 2, 2},  // file of 10 bytes, below
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::int32_t> data = pattern(c.file_words, 3);
    if (c.file_words == 0) {
      data = pattern(3, 4);
      std::string b = bytes_of(data).substr(0, 10);
      ConsoleSession::write_file("HARDAT", b);
    } else {
      put_file("HARDAT", c.frame ? framed(data) : data);
    }
    const std::size_t image_words = std::max<std::size_t>(static_cast<std::size_t>(c.ntogo), 10) + 3;
    Read r = read_file("HARDAT", c.ntogo, image_words, c.code);
    EXPECT_EQ(r.ierr, 4);
    EXPECT_EQ(r.ntogo, c.want_ntogo);
    expect_image(r.image, data, c.want_copied);
  }
}

TEST_F(Diskio, TheWorkAreaCeilingItselfIsWhole) {
  std::vector<std::int32_t> data = pattern(kDiskioWorkWords, 5);
  put_file("BIG", data);
  Read r = read_file("BIG", kDiskioWorkWords, kDiskioWorkWords);
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.ntogo, kDiskioWorkWords);
  EXPECT_EQ(r.image, data);
}

TEST_F(Diskio, MissingFilesAndNamesThatAreNoFilesCopyNothing) {
  Read missing = read_file("NOSUCH", 680, 680);
  EXPECT_EQ(missing.ierr, kDiskioNoFile);
  EXPECT_EQ(missing.ntogo, 680);
  expect_image(missing.image, {}, 0);

  // A name that exists but is no regular file is never taken for a missing
  // one (a caller would create the file in its place), and a FIFO is never
  // opened in earnest: the open would wait for a writer for ever.
  std::filesystem::create_directory("FOLDER");
  ASSERT_EQ(::mkfifo("PIPE", 0600), 0);
  for (const char* name : {"FOLDER", "PIPE", "/dev/null"}) {
    SCOPED_TRACE(name);
    Read r = read_file(name, 680, 680);
    EXPECT_EQ(r.ierr, kDiskioNoAccess);
    EXPECT_NE(r.ierr, kDiskioNoFile);
    EXPECT_EQ(r.ntogo, 680);
    expect_image(r.image, {}, 0);
  }
}

TEST_F(Diskio, AFileWithoutReadPermissionIsNoMissingFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
  put_file("HARDAT", pattern(10, 20));
  std::filesystem::permissions("HARDAT", std::filesystem::perms::none);
  Read r = read_file("HARDAT", 10, 10);
  EXPECT_EQ(r.ierr, kDiskioNoAccess);
  expect_image(r.image, {}, 0);
}

// Fewer than two words: no framing to judge, and a short file like any other:
// the whole words it holds, its count and the short-read status; a
// coefficient file gets zeros after them.
TEST_F(Diskio, FilesShorterThanTwoWordsAreShortFiles) {
  for (std::size_t bytes : {0u, 4u, 7u}) {
    const std::int32_t held = static_cast<std::int32_t>(bytes / 4);
    const std::vector<std::int32_t> words(2, 0x11111111);
    SCOPED_TRACE(bytes);
    ConsoleSession::write_file("HARDAT", std::string(bytes, '\x11'));
    Read data = read_file("HARDAT", 680, 700);
    EXPECT_EQ(data.ierr, kDiskioCountOrRead);
    EXPECT_EQ(data.ntogo, held);
    expect_image(data.image, words, static_cast<std::size_t>(held));

    ConsoleSession::write_file("LOWDAT", std::string(bytes, '\x11'));
    Read low = read_file("LOWDAT", 680, 700);
    EXPECT_EQ(low.ierr, kDiskioCountOrRead);
    EXPECT_EQ(low.ntogo, held);
    for (std::int32_t i = 0; i < 700; ++i) {
      const std::int32_t want = i < held ? 0x11111111 : i < 680 ? 0 : kSentinel;
      ASSERT_EQ(low.image[static_cast<std::size_t>(i)], want) << "word " << i + 1;
    }
  }
}

// Framing is judged on the whole file: the leading marker must be the byte
// count of what follows, the file must be that long and the same marker must
// close it. Coefficient images whose first two words are counts such as 0 and
// 0, or 8 and 2 (four times the second), are plain images, under any name.
TEST_F(Diskio, CoefficientImagesAreNeverMistakenForFramedOnes) {
  struct Head {
    std::int32_t w1, w2;
  };
  const Head heads[] = {{0, 0}, {8, 2}, {2720, 680}, {2712, 0}, {4, 1}};
  for (const char* name : {"LOWDAT", "LOWBAK", "LASTLOW", "HARDAT"}) {
    for (const auto& h : heads) {
      SCOPED_TRACE(::testing::Message() << name << " " << h.w1 << " " << h.w2);
      std::vector<std::int32_t> image = pattern(680, 6);
      image[0] = h.w1;
      image[1] = h.w2;
      // The closing word repeats the first (the length does not fit it), or
      // the length fits the first word and the closing word does not.
      image[679] = h.w1 == 2712 ? 2720 : h.w1;
      std::int32_t ntogo = 680;
      std::int32_t ierr = -99;
      DISKIO(0, ntogo, name, 1, ierr, image, kComputerCode);
      ASSERT_EQ(ierr, 0);
      for (std::int32_t code : {kComputerCode, 3}) {
        Read r = read_file(name, 680, 680, code);
        EXPECT_EQ(r.ierr, 0) << code;
        EXPECT_EQ(r.ntogo, 680);
        EXPECT_EQ(r.image, image) << code;
      }
    }
  }
}

TEST_F(Diskio, LowbakBackupWithZeroCountsReadsBackUnchanged) {
  std::vector<std::int32_t> lowcof = pattern(680, 7);
  lowcof[0] = 0;  // no user wind table
  lowcof[1] = 0;  // no user current table
  std::int32_t ntogo = 680;
  std::int32_t ierr = -99;
  DISKIO(0, ntogo, "LOWBAK", 1, ierr, lowcof, kComputerCode);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(ConsoleSession::read_file("LOWBAK").size(), 2720u);
  Read r = read_file("LOWBAK", 680, 680);
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.ntogo, 680);
  EXPECT_EQ(r.image, lowcof);
}

TEST_F(Diskio, GenuinelyFramedCoefficientFilesLoseTheirMarkers) {
  std::vector<std::int32_t> lowcof = pattern(680, 8);
  lowcof[0] = 0;
  lowcof[1] = 0;
  for (const char* name : {"LOWDAT", "LOWBAK"}) {
    put_file(name, framed(lowcof));  // markers of 2720
    for (std::int32_t code : {kComputerCode, 3}) {
      SCOPED_TRACE(::testing::Message() << name << " code " << code);
      Read r = read_file(name, 680, 690, code);
      EXPECT_EQ(r.ierr, 0);
      EXPECT_EQ(r.ntogo, 680);
      expect_image(r.image, lowcof, 680);
    }
  }
}

// A short coefficient file is never taken as whole: the words it holds, zeros
// after them up to the 680th word, the count it held and the short-read status.
TEST_F(Diskio, ShortLowdatGivesTheShortReadStatus) {
  std::vector<std::int32_t> words = pattern(500, 9);
  for (bool frame : {false, true}) {
    put_file("LOWDAT", frame ? framed(words) : words);
    for (std::int32_t code : {kComputerCode, 3}) {
      SCOPED_TRACE(::testing::Message() << (frame ? "framed" : "plain") << " code " << code);
      Read r = read_file("LOWDAT", 680, 700, code);
      EXPECT_EQ(r.ierr, 4);
      EXPECT_EQ(r.ntogo, 500);
      for (std::size_t i = 0; i < 700; ++i) {
        const std::int32_t want = i < 500 ? words[i] : i < 680 ? 0 : kSentinel;
        ASSERT_EQ(r.image[i], want) << "word " << i + 1;
      }
    }
  }
  // A longer one counts as its 680 words.
  std::vector<std::int32_t> longer = pattern(700, 10);
  put_file("LOWDAT", longer);
  Read r = read_file("LOWDAT", 680, 690);
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.ntogo, 680);
  expect_image(r.image, longer, 680);
}

TEST_F(Diskio, WritingReplacesTheWholeFile) {
  put_file("HARDAT", pattern(200, 11));
  std::vector<std::int32_t> image = pattern(100, 12);
  std::int32_t ntogo = 100;
  std::int32_t ierr = -99;
  DISKIO(0, ntogo, "HARDAT    ", 1, ierr, image, kComputerCode);  // trailing blanks are no part of the name
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ntogo, 100);
  EXPECT_EQ(ConsoleSession::read_file("HARDAT"), bytes_of(image));

  ntogo = 0;
  DISKIO(0, ntogo, "HARDAT", 1, ierr, image, kComputerCode);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ConsoleSession::read_file("HARDAT"), "");
}

// Files in the folder whose names end in ".part": temporaries left behind.
int temporaries_left() {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(".")) n += e.path().extension() == ".part";
  return n;
}

TEST_F(Diskio, NamesThatAreNoFilesAreNeverWritten) {
  std::vector<std::int32_t> image = pattern(10, 13);
  std::filesystem::create_directory("HARDAT");
  ASSERT_EQ(::mkfifo("PIPE", 0600), 0);
  for (const char* name : {"HARDAT", "PIPE", "/dev/full", "/dev/null"}) {
    SCOPED_TRACE(name);
    std::int32_t ntogo = 10;
    std::int32_t ierr = -99;
    DISKIO(0, ntogo, name, 1, ierr, image, kComputerCode);
    EXPECT_EQ(ierr, kDiskioNoFile + kDiskioCannotWrite);
    EXPECT_EQ(ntogo, 10);
    EXPECT_FALSE(platform::units().connected(1));
  }
  EXPECT_TRUE(std::filesystem::is_directory("HARDAT"));
  EXPECT_TRUE(std::filesystem::is_fifo("PIPE"));
  EXPECT_EQ(temporaries_left(), 0);
}

// A write that fails part way (here a file-size limit, as a full disk would)
// leaves the file as it was and no temporary behind: the words go to a new
// file, which takes the file's place only once it is whole and on disk.
TEST_F(Diskio, AFailedWriteLeavesTheFileAsItWas) {
  put_file("HARDAT", pattern(kCaseWords, 21));
  const std::string before = ConsoleSession::read_file("HARDAT");
  std::vector<std::int32_t> image = pattern(kCaseWords, 22);
  for (rlim_t limit : {rlim_t{0}, rlim_t{5000}, rlim_t{4 * kCaseWords - 1}}) {
    SCOPED_TRACE(limit);
    const int status = harlox::testing::with_file_size_limit(limit, [&] {
      std::int32_t ntogo = kCaseWords;
      std::int32_t ierr = -99;
      DISKIO(0, ntogo, "HARDAT", 1, ierr, image, kComputerCode);
      return ierr;
    });
    EXPECT_NE(status, kDiskioOk);
    EXPECT_NE(status, harlox::testing::kChildFailed);
    EXPECT_EQ(ConsoleSession::read_file("HARDAT"), before);
    EXPECT_EQ(temporaries_left(), 0);
  }
}

TEST_F(Diskio, AReplacedFileKeepsItsPermissions) {
  namespace fs = std::filesystem;
  put_file("HARDAT", pattern(10, 23));
  fs::permissions("HARDAT", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  std::vector<std::int32_t> image = pattern(10, 24);
  std::int32_t ntogo = 10;
  std::int32_t ierr = -99;
  DISKIO(0, ntogo, "HARDAT", 1, ierr, image, kComputerCode);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(ConsoleSession::read_file("HARDAT"), bytes_of(image));
  EXPECT_EQ(fs::status("HARDAT").permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A save with backups: every generation is written before any takes its
// place, and they take their places oldest first.
TEST_F(Diskio, StagedWritesTakeEffectTogetherOldestFirst) {
  const auto old_second = pattern(20, 30), old_first = pattern(20, 31), old_file = pattern(20, 32);
  put_file("LASTBAK", old_second);
  put_file("HARBAK", old_first);
  put_file("HARDAT", old_file);
  const auto second = pattern(20, 33), first = pattern(20, 34), file = pattern(20, 35);
  {
    // Nothing changes before the commit, and nothing at all without one.
    StagedWrites save;
    ASSERT_EQ(save.stage(20, "HARDAT      ", 1, file, 0), kDiskioOk);
    ASSERT_EQ(save.stage(20, "HARBAK", 1, first, 1), kDiskioOk);
    ASSERT_EQ(save.stage(20, "LASTBAK", 1, second, 2), kDiskioOk);
    EXPECT_EQ(temporaries_left(), 3);
    EXPECT_EQ(ConsoleSession::read_file("HARDAT"), bytes_of(old_file));
  }
  EXPECT_EQ(temporaries_left(), 0);
  EXPECT_EQ(ConsoleSession::read_file("LASTBAK"), bytes_of(old_second));
  EXPECT_EQ(ConsoleSession::read_file("HARBAK"), bytes_of(old_first));
  EXPECT_EQ(ConsoleSession::read_file("HARDAT"), bytes_of(old_file));

  // The first backup cannot take its place (a folder appeared there): the
  // second backup, older, is already in place; the file itself is untouched.
  StagedWrites save;
  ASSERT_EQ(save.stage(20, "HARDAT", 1, file, 0), kDiskioOk);
  ASSERT_EQ(save.stage(20, "HARBAK", 1, first, 1), kDiskioOk);
  ASSERT_EQ(save.stage(20, "LASTBAK", 1, second, 2), kDiskioOk);
  std::filesystem::remove("HARBAK");
  std::filesystem::create_directories("HARBAK/inside");
  std::string failed;
  EXPECT_EQ(save.commit(failed), kDiskioCannotWrite);
  EXPECT_EQ(failed, "HARBAK");
  EXPECT_EQ(ConsoleSession::read_file("LASTBAK"), bytes_of(second));
  EXPECT_EQ(ConsoleSession::read_file("HARDAT"), bytes_of(old_file));
  EXPECT_EQ(temporaries_left(), 0);

  // Committed whole.
  std::filesystem::remove_all("HARBAK");
  StagedWrites again;
  ASSERT_EQ(again.stage(20, "HARDAT", 1, file, 0), kDiskioOk);
  ASSERT_EQ(again.stage(20, "HARBAK", 1, first, 1), kDiskioOk);
  EXPECT_EQ(again.commit(failed), kDiskioOk);
  EXPECT_EQ(ConsoleSession::read_file("HARBAK"), bytes_of(first));
  EXPECT_EQ(ConsoleSession::read_file("HARDAT"), bytes_of(file));
  EXPECT_EQ(temporaries_left(), 0);
}

TEST_F(Diskio, CountBeyondTheImageIsAProgramFault) {
  std::vector<std::int32_t> image(10, 0);
  std::int32_t ntogo = 11;
  std::int32_t ierr = -99;
  try {
    DISKIO(0, ntogo, "HARDAT", 1, ierr, image, kComputerCode);
    FAIL() << "no stop";
  } catch (const platform::ProgramStop& s) {
    EXPECT_EQ(s.status, platform::kExitError);
  }
  EXPECT_FALSE(std::filesystem::exists("HARDAT"));
}

TEST(Nochng, ComparesEveryWordBitForBit) {
  std::vector<std::int32_t> a = pattern(78635, 14);
  std::vector<std::int32_t> b = a;
  std::int32_t same = -1;
  NOCHNG(same, a.data(), b.data(), 78635);
  EXPECT_EQ(same, 1);
  b.back() ^= 1;
  NOCHNG(same, a.data(), b.data(), 78635);
  EXPECT_EQ(same, 0);
  NOCHNG(same, a.data(), b.data(), 78634);
  EXPECT_EQ(same, 1);
  NOCHNG(same, a.data(), b.data(), 0);
  EXPECT_EQ(same, 1);
  NOCHNG(same, a.data(), b.data(), -3);
  EXPECT_EQ(same, 1);

  // Reals compare as their bits: 0.0 and -0.0 differ, a NaN equals itself.
  struct Rec {
    std::int32_t n;
    float x[2];
  };
  Rec r1{1, {0.0f, std::bit_cast<float>(0x7fc00000u)}};
  Rec r2 = r1;
  NOCHNG(same, image_words(r1).data(), image_words(r2).data(), 3);
  EXPECT_EQ(same, 1);
  r2.x[0] = -0.0f;
  NOCHNG(same, image_words(r1).data(), image_words(r2).data(), 3);
  EXPECT_EQ(same, 0);
}

TEST(Lqzloc, OffsetDifferencesCountWordsInsideARecord) {
  struct Rec {
    std::int32_t NTOGO;
    std::int32_t CREATR;
    float TABLE[10][3];
    std::int32_t LAST;
  };
  static Rec rec;
  EXPECT_EQ(LQZLOC(&rec.NTOGO, &rec), 0);
  EXPECT_EQ(LQZLOC(&rec.LAST, &rec), 4 * 32);
  // Words from TABLE(1,1) to LAST, both ends counted.
  EXPECT_EQ((LQZLOC(&rec.LAST, &rec) - LQZLOC(&rec.TABLE[0][0], &rec)) / 4 + 1, 31);
  EXPECT_EQ(image_words(rec).size(), 33u);
}

TEST(Vrcvrt, ReadsTheVersionWordAsAReal) {
  float v = 0.0f;
  VRCVRT(1084227584, v);  // 0x40A00000
  EXPECT_EQ(v, 5.0f);
  VRCVRT(std::bit_cast<std::int32_t>(3.25f), v);
  EXPECT_EQ(v, 3.25f);
  VRCVRT(std::bit_cast<std::int32_t>(0xffc00001u), v);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(v), 0xffc00001u);  // no conversion, even of a NaN
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
