// The data-file frame: the creator-code table, the word-count test of a loaded
// file, the header codes and the byte-order repair of character fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "records/datafile.hpp"
#include "records/tpcm.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

TEST(CreatorCodes, NamesAndExpectedCounts) {
  for (const auto& c : kCreatorCodes) EXPECT_EQ(c.name.size(), 7u);
  EXPECT_EQ(creator_name(10), "HARLOX ");
  EXPECT_EQ(creator_name(8), "DRUVIK ");
  EXPECT_EQ(creator_name(17), "FENNICK");
  EXPECT_EQ(creator_name(5), "       ");
  EXPECT_EQ(creator_name(0), "       ");
  EXPECT_EQ(creator_name(18), "       ");
  // The counts are the sections each product's files hold.
  EXPECT_EQ(expected_word_count(10), kMorcomWords.last);
  EXPECT_EQ(expected_word_count(1), kTopcomWords.last);
  EXPECT_EQ(expected_word_count(3), kSemcomWords.last);
  EXPECT_EQ(expected_word_count(8), kTpcmWords);
  EXPECT_EQ(expected_word_count(7), kTpcmWords - 152);
  for (std::int32_t code : {2, 5, 6, 9, 0, 18, -1}) EXPECT_EQ(expected_word_count(code), 0) << code;
}

TEST(WordCountTest, Classes) {
  struct Case {
    std::int32_t ntogo, creatr, creatq, expected;
  };
  const Case cases[] = {
      {78635, 10, 10, 0},   // this program's own file
      {78636, 10, 10, 1},   // a word too many
      {78634, 10, 10, 2},   // a word short: no report
      {78636, 12, 10, 3},   // another tested product, longer
      {13784, 12, 10, 4},   // another tested product, shorter
      {79677, 7, 10, 1},    // static mooring: judged as own whatever reads it
      {79000, 7, 10, 2},
      {79677, 8, 10, 1},
      {4976, 11, 10, 1},
      {4974, 11, 10, 2},
      {4976, 3, 3, 1},      // own code of another product
      {4974, 16, 10, 4},
      {1987, 1, 10, 0},
      {2000, 4, 10, 3},
      {123, 2, 10, 0},      // counts of these products are not tested
      {-5, 5, 10, 0},
      {0, 6, 10, 0},
      {999999, 9, 10, 0},
      {78635, 0, 10, -1},   // invalid creator codes
      {78635, 18, 10, -1},
      {78635, -3, 10, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(word_count_class(c.ntogo, c.creatr, c.creatq), c.expected)
        << "NTOGO " << c.ntogo << " CREATR " << c.creatr << " CREATQ " << c.creatq;
}

TEST(SwapByteGroups, ReversesEachGroupOfFour) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"ABCDEFGH", "DCBAHGFE"},
      {"ABCD", "DCBA"},
      // A partial group is reversed as if blank-padded to four.
      {"ABCDEF", "DCBA  "},
      {"A", " "},
  };
  for (const auto& c : cases) {
    std::string f = c.in;
    EXPECT_TRUE(swap_byte_groups(f.data(), static_cast<std::int32_t>(f.size())));
    EXPECT_EQ(f, c.out) << c.in;
  }
  std::string f = "ABCDEFGH";
  swap_byte_groups(f.data(), 8);
  swap_byte_groups(f.data(), 8);
  EXPECT_EQ(f, "ABCDEFGH");
}

TEST(SwapByteGroups, TitleLineAndSublineNamesOfTheRecord) {
  auto rec = std::make_unique<TPCM>();
  TPCM& r = *rec;
  r.CID1P() = "Tow of barge ABC-12 across the North Sea";
  const std::string before(r.CID1P().view());
  swap_byte_groups(r.CID1P().data(), 80);
  const std::string swapped(r.CID1P().view());
  for (std::size_t i = 0; i < 80; ++i) EXPECT_EQ(swapped[i], before[(i / 4) * 4 + 3 - i % 4]) << i;
  swap_byte_groups(r.CID1P().data(), 80);
  EXPECT_EQ(r.CID1P().view(), before);

  r.SCOMP()(25, 150) = "WIRE6x36";
  r.SCOMP()(24, 150) = "KEEPME  ";
  swap_byte_groups(r.SCOMP()(25, 150).data(), 8);
  EXPECT_EQ(r.SCOMP()(25, 150).view(), "ERIW63x6");
  EXPECT_EQ(r.SCOMP()(24, 150).view(), "KEEPME  ");
}

TEST(SwapByteGroups, LongestFieldIsSwappedWholeALongerOneNotAtAll) {
  std::string f(200, 'x');
  for (int i = 0; i < 200; ++i) f[static_cast<std::size_t>(i)] = static_cast<char>('!' + i % 90);
  std::string expect = f;
  for (std::size_t g = 0; g < 200; g += 4) std::reverse(expect.begin() + g, expect.begin() + g + 4);
  EXPECT_TRUE(swap_byte_groups(f.data(), kLongestSwappedField));
  EXPECT_EQ(f, expect);

  // Beyond the 200-byte work area nothing of the field or past it is touched.
  std::string longer(260, 'a');
  for (std::size_t i = 0; i < longer.size(); ++i) longer[i] = static_cast<char>('a' + i % 26);
  const std::string untouched = longer;
  EXPECT_FALSE(swap_byte_groups(longer.data(), kLongestSwappedField + 1));
  EXPECT_EQ(longer, untouched);
}

TEST(HeaderCodes, ProductsPlatformsAndPrecision) {
  // The products whose files carry the composition names of the mooring section.
  for (std::int32_t code = -1; code <= 18; ++code) {
    const bool names = code == 7 || code == 8 || code == 10 || code == 12 || code == 13 || code == 14 ||
                       code == 15 || code == 17;
    EXPECT_EQ(has_composition_names(code), names) << code;
    EXPECT_EQ(mooring_family(code), code >= 10) << code;
  }
  EXPECT_TRUE(big_endian_computer(1));
  EXPECT_TRUE(big_endian_computer(4));
  EXPECT_FALSE(big_endian_computer(kComputerWindows));
  EXPECT_FALSE(big_endian_computer(kComputerMacOsX));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
