// The coefficient record's layout: two vessel halves of 340 words, the second
// vessel's names on the second half, and the (angle, component) views of the
// coefficient columns.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "records/lowcof.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// Copies the first four bytes into an integer, which shows the bit pattern of a float without
// converting its value. T must be at least four bytes long; for an array the result is its first
// word.
template <class T>
std::int32_t bits(const T& x) {
  std::int32_t v;
  std::memcpy(&v, &x, 4);
  return v;
}

// Compares addresses, counted in words from 1, so the contents of the record play no part. Each
// second-vessel name must lie 340 words after its first-vessel partner, as 5 and 345 for the wind
// angles.
TEST(LowcofLayout, EveryNameReachesItsWord) {
  LOWCOF r{};
  auto at = [&r](const void* x) { return word_number(r, x); };
  struct NamedWord {
    const char* name;
    std::int32_t word;
    std::int32_t expected;
  };
  // Four counts come first, then sixteen columns of 21 words: 5 + 21 = 26, 26 + 21 = 47, and so
  // on. 4 + 16 x 21 gives the 340 words of a half.
  const std::vector<NamedWord> names = {
    {"NUWNPT", at(&r.v1.NUWNPT), 1},
    {"BUWNPT", at(&r.BUWNPT()), 341},
    {"NUCRPT", at(&r.v1.NUCRPT), 2},
    {"BUCRPT", at(&r.BUCRPT()), 342},
    {"NUWVPT", at(&r.v1.NUWVPT), 3},
    {"BUWVPT", at(&r.BUWVPT()), 343},
    {"NUQQPT", at(&r.v1.NUQQPT), 4},
    {"BUQQPT", at(&r.BUQQPT()), 344},
    {"UWNANG", at(&r.v1.UWNANG), 5},
    {"BWNANG", at(&r.BWNANG()), 345},
    {"UWNCX", at(&r.v1.UWNCX), 26},
    {"BWNCX", at(&r.BWNCX()), 366},
    {"UWNCY", at(&r.v1.UWNCY), 47},
    {"BWNCY", at(&r.BWNCY()), 387},
    {"UWNCZ", at(&r.v1.UWNCZ), 68},
    {"BWNCZ", at(&r.BWNCZ()), 408},
    {"UCRANG", at(&r.v1.UCRANG), 89},
    {"BCRANG", at(&r.BCRANG()), 429},
    {"UCRCX", at(&r.v1.UCRCX), 110},
    {"BCRCX", at(&r.BCRCX()), 450},
    {"UCRCY", at(&r.v1.UCRCY), 131},
    {"BCRCY", at(&r.BCRCY()), 471},
    {"UCRCZ", at(&r.v1.UCRCZ), 152},
    {"BCRCZ", at(&r.BCRCZ()), 492},
    {"UWVANG", at(&r.v1.UWVANG), 173},
    {"BWVANG", at(&r.BWVANG()), 513},
    {"UWVCX", at(&r.v1.UWVCX), 194},
    {"BWVCX", at(&r.BWVCX()), 534},
    {"UWVCY", at(&r.v1.UWVCY), 215},
    {"BWVCY", at(&r.BWVCY()), 555},
    {"UWVCZ", at(&r.v1.UWVCZ), 236},
    {"BWVCZ", at(&r.BWVCZ()), 576},
    {"UQQANG", at(&r.v1.UQQANG), 257},
    {"BQQANG", at(&r.BQQANG()), 597},
    {"UQQCX", at(&r.v1.UQQCX), 278},
    {"BQQCX", at(&r.BQQCX()), 618},
    {"UQQCY", at(&r.v1.UQQCY), 299},
    {"BQQCY", at(&r.BQQCY()), 639},
    {"UQQCZ", at(&r.v1.UQQCZ), 320},
    {"BQQCZ", at(&r.BQQCZ()), 660},
  };
  for (const auto& n : names) EXPECT_EQ(n.word, n.expected) << n.name;
}

TEST(LowcofLayout, CoefficientColumnsAsOneArray) {
  LOWCOF r{};
  // Every word holds its own number, so any value read back names the word it came from.
  for (std::int32_t n = 1; n <= kLowcofWords; ++n) set_record_word(r, n, n);
  struct Case {
    const char* name;
    std::int32_t got;
    std::int32_t word;
  };
  // The angle runs fastest and each component is 21 words further on. UWNCFS(21,3) is 26 + 20 + 2
  // x 21 = 88, and UCRCFS(21,3) of the second half is 450 + 20 + 42 = 512.
  const Case cases[] = {
      {"UWNCFS(1,1)", bits(r.v1.UWNCFS()(1, 1)), 26},
      {"UWNCFS(21,3)", bits(r.v1.UWNCFS()(21, 3)), 88},
      {"UCRCFS(1,2)", bits(r.v1.UCRCFS()(1, 2)), 131},
      {"UCRCFS(5,3)", bits(r.v1.UCRCFS()(5, 3)), 156},
      {"UWVCFS(1,1)", bits(r.v1.UWVCFS()(1, 1)), 194},
      {"UWVCFS(21,3)", bits(r.v1.UWVCFS()(21, 3)), 256},
      {"second UWNCFS(1,1)", bits(r.v2.UWNCFS()(1, 1)), 366},
      {"second UCRCFS(21,3)", bits(r.v2.UCRCFS()(21, 3)), 512},
      {"BUWNPT", r.BUWNPT(), 341},
      {"BCRANG(1)", bits(r.BCRANG()(1)), 429},
      {"BQQCZ(21)", bits(r.BQQCZ()(21)), 680},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.word) << c.name;
  // The view is counted in bytes: 680 words of 4 bytes each.
  EXPECT_EQ(r.ILOWCF().size(), 2720u);
}

TEST(LowcofGlobal, ResetZeroesEveryWord) {
  // Filling the record with a nonzero byte first means that the zeros found afterwards can only
  // come from the reset.
  std::memset(&lowcof, 0x5A, sizeof lowcof);
  reset_lowcof();
  std::vector<std::byte> zero(sizeof lowcof);
  EXPECT_EQ(std::memcmp(&lowcof, zero.data(), zero.size()), 0);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
