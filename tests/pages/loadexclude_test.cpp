// Excluded-line sets: packing a list of line numbers into four words of 30
// line bits and unpacking it again, and the warning for more than 120 lines.
#include "pages/loadexclude.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "platform/units.hpp"
#include "support/console_session.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

constexpr std::int32_t kScreen = platform::kScreenUnit;
constexpr std::int32_t kUnpack = 1;
constexpr std::int32_t kPack = 0;

using Words = std::array<std::int32_t, 4>;
using List = std::array<std::int32_t, kExcludeListSize>;

Words pack(std::vector<std::int32_t> lines, std::int32_t nlin, std::int32_t unit = kScreen) {
  List list{};
  for (std::size_t i = 0; i < lines.size(); ++i) list[i] = lines[i];
  Words w = {-1, -1, -1, -1};  // packing clears whatever was there
  LOADEXCLUDE(static_cast<std::int32_t>(lines.size()), list.data(), w[0], w[1], w[2], w[3], nlin, kPack, unit);
  return w;
}

// The list unpacked into entries that all held 99 before.
List unpack(Words w, std::int32_t nlin, std::int32_t unit = kScreen) {
  List list;
  list.fill(99);
  LOADEXCLUDE(-7, list.data(), w[0], w[1], w[2], w[3], nlin, kUnpack, unit);
  return list;
}

struct PackCase {
  const char* name;
  std::vector<std::int32_t> lines;
  Words words;
};

TEST(LoadExclude, PacksEachLineIntoItsBit) {
  const std::vector<PackCase> cases = {
      {"one line in each of three words", {5, 31, 120}, {16, 1, 0, 536870912}},
      {"first and last line of every word", {1, 30, 31, 60, 61, 90, 91, 120}, {0x20000001, 0x20000001, 0x20000001,
                                                                               0x20000001}},
      {"a line twice is one bit", {3, 3}, {4, 0, 0, 0}},
      {"no entries clears the words", {}, {0, 0, 0, 0}},
      {"entries that are no line are dropped", {0, -5, 2}, {2, 0, 0, 0}},
  };
  ConsoleSession s;
  for (const PackCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pack(c.lines, 120), c.words);
  }
  EXPECT_EQ(s.screen(), "");  // up to 120 lines: no warning
}

TEST(LoadExclude, UnpacksTheLinesInIncreasingOrder) {
  ConsoleSession s;
  // 3 twice: one line in the set, then the 0 after it; the rest unchanged.
  List l = unpack(pack({3, 3}, 4), 4);
  EXPECT_EQ(l[0], 3);
  EXPECT_EQ(l[1], 0);
  EXPECT_EQ(l[2], 99);

  l = unpack(pack({7, 2}, 10), 10);
  EXPECT_EQ(l[0], 2);
  EXPECT_EQ(l[1], 7);
  EXPECT_EQ(l[2], 0);
  EXPECT_EQ(l[3], 99);

  // An empty set: only the first entry is written.
  l = unpack({0, 0, 0, 0}, 5);
  EXPECT_EQ(l[0], 0);
  EXPECT_EQ(l[1], 99);

  // Every line up to NLIN in the set: no 0 is written.
  l = unpack({0x3FFFFFFF, 0, 0, 0}, 30);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(l[static_cast<std::size_t>(i)], i + 1);
  EXPECT_EQ(l[30], 99);

  // Lines kept in the words beyond a reduced NLIN are not listed but stay.
  Words w = pack({4, 15, 20}, 20);
  l = unpack(w, 10);
  EXPECT_EQ(l[0], 4);
  EXPECT_EQ(l[1], 0);
  EXPECT_EQ(l[2], 99);
  EXPECT_EQ(w, (Words{(1 << 3) | (1 << 14) | (1 << 19), 0, 0, 0}));
  EXPECT_EQ(s.screen(), "");
}

const std::string kLargeSystemWarning =
    " \n \n ++> Line exclusion data; Warning for systems with > 120 lines:\n"
    "     Lines with line numbers > 120 cannot be excluded...\n"
    "      Press <Return> to continue\n";

TEST(LoadExclude, MoreThan120LinesWarnsAndWaitsAtEveryCall) {
  ConsoleSession s({"", "anything"});
  EXPECT_EQ(pack({125, 121}, 130), (Words{0, 0, 0, 0}));
  // Bits 31 and 32 and line 120 set: only 120 is a line of the set.
  const List l = unpack({0, 0, 0, static_cast<std::int32_t>(0xE0000000u)}, 130);
  EXPECT_EQ(l[0], 120);
  EXPECT_EQ(l[1], 0);
  EXPECT_EQ(l[2], 99);
  const std::string clear = std::string(platform::kClearMark) + "\n";
  EXPECT_EQ(s.screen(), clear + kLargeSystemWarning + "\n" + clear + kLargeSystemWarning + "anything\n");
  EXPECT_EQ(s.keys_left(), 0u);
}

TEST(LoadExclude, ASilentRunIsNeitherWarnedNorKeptWaiting) {
  ConsoleSession s;  // no keyboard: a read would end the program
  EXPECT_EQ(pack({2, 125}, 130, platform::kDiagnosticsUnit), (Words{2, 0, 0, 0}));
  EXPECT_EQ(unpack({2, 0, 0, 0}, 130, platform::kDiagnosticsUnit)[0], 2);
  EXPECT_EQ(s.screen(), "");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
