#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "util/arraymove.hpp"
#include "util/farray.hpp"
#include "util/ftext.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox;

// A buffer of distinct words: word k (0-based) holds 1000 + k.
std::vector<std::int32_t> numbered(std::size_t n) {
  std::vector<std::int32_t> v(n);
  std::iota(v.begin(), v.end(), 1000);
  return v;
}

enum class Mover { MOVCOM, MOVUP, MOVREL, MOVDWN, MOVDWN2, MOVDWN3 };

void run(Mover m, std::int32_t n, std::int32_t* buf, std::ptrdiff_t from, std::ptrdiff_t to) {
  switch (m) {
    case Mover::MOVCOM: MOVCOM(n, buf + from, buf + to); break;
    case Mover::MOVUP: MOVUP(n, buf + from, buf + to); break;
    case Mover::MOVREL: {
      // The same words seen as reals: the copy must be bit for bit.
      auto* f = reinterpret_cast<float*>(buf);
      MOVREL(n, f + from, f + to);
      break;
    }
    case Mover::MOVDWN: MOVDWN(n, buf + from, buf + to); break;
    case Mover::MOVDWN2: MOVDWN2(n, buf + from, buf + to); break;
    case Mover::MOVDWN3: MOVDWN3(n, buf + from, buf + to); break;
  }
}

int words_per_item(Mover m) { return m == Mover::MOVDWN2 ? 2 : m == Mover::MOVDWN3 ? 3 : 1; }

// Moves in the direction each routine is made for, overlapping their source
// or not: the destination must end up holding the source as it was before
// the move, and nothing outside the destination may change.
TEST(BlockShift, MovesInTheirOwnDirectionKeepEveryWord) {
  struct Case {
    Mover m;
    std::int32_t n;  // elements (items for MOVDWN2/3)
    std::ptrdiff_t from, to;
  };
  const Case cases[] = {
      {Mover::MOVDWN, 50, 10, 11},   // up one word, overlapping nearly all
      {Mover::MOVDWN, 50, 10, 37},   // up 27 words, partly overlapping
      {Mover::MOVDWN, 50, 10, 70},   // no overlap
      {Mover::MOVDWN, 1, 10, 11},    // a single word
      {Mover::MOVCOM, 50, 11, 10},   // down one word
      {Mover::MOVCOM, 50, 40, 3},    // down 37 words
      {Mover::MOVUP, 50, 11, 10},
      {Mover::MOVUP, 50, 70, 10},
      {Mover::MOVREL, 50, 11, 10},
      {Mover::MOVDWN2, 20, 10, 12},  // up exactly one item
      {Mover::MOVDWN2, 20, 10, 15},  // up more than one item, odd word count
      {Mover::MOVDWN3, 15, 10, 13},  // up exactly one item
      {Mover::MOVDWN3, 15, 10, 14},  // up one item and a word
      {Mover::MOVDWN3, 15, 10, 40},  // up 30 words
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mover " << static_cast<int>(c.m) << ", n " << c.n << ", from "
                                      << c.from << ", to " << c.to);
    std::vector<std::int32_t> buf = numbered(120);
    const std::vector<std::int32_t> before = buf;
    const std::ptrdiff_t words = std::ptrdiff_t{c.n} * words_per_item(c.m);
    run(c.m, c.n, buf.data(), c.from, c.to);
    for (std::ptrdiff_t k = 0; k < static_cast<std::ptrdiff_t>(buf.size()); ++k) {
      const bool in_dest = k >= c.to && k < c.to + words;
      const std::int32_t want = in_dest ? before[static_cast<std::size_t>(c.from + (k - c.to))] : before[static_cast<std::size_t>(k)];
      ASSERT_EQ(buf[static_cast<std::size_t>(k)], want) << "word " << k;
    }
  }
}

// The walk direction itself: a first-to-last copy onto a destination above its
// overlapping source repeats the first `d` source words, a last-to-first copy
// onto a destination below repeats the last `d`. Callers may depend on the
// exact result, so it is pinned here.
TEST(BlockShift, WrongDirectionOverlapsGiveTheElementWiseResult) {
  const std::int32_t n = 20;
  for (std::ptrdiff_t d : {1, 3, 7}) {
    SCOPED_TRACE(::testing::Message() << "shift " << d);
    std::vector<std::int32_t> up = numbered(60);
    const std::vector<std::int32_t> before = up;
    MOVCOM(n, up.data() + 10, up.data() + 10 + d);
    for (std::ptrdiff_t i = 0; i < n; ++i) {
      ASSERT_EQ(up[static_cast<std::size_t>(10 + d + i)], before[static_cast<std::size_t>(10 + i % d)]) << i;
    }

    std::vector<std::int32_t> down = numbered(60);
    MOVDWN(n, down.data() + 30, down.data() + 30 - d);
    for (std::ptrdiff_t i = 0; i < n; ++i) {
      ASSERT_EQ(down[static_cast<std::size_t>(30 - d + i)],
                before[static_cast<std::size_t>(30 + n - 1 - (n - 1 - i) % d)])
          << i;
    }
  }
}

// Inside an item the words go first to last, so a shift by less than an item
// is not safe; the result of moving three two-word items up one word, worked
// by hand: a0 a1 b0 b1 c0 c1 becomes a0 a0 a0 b0 b0 c0 c0.
TEST(BlockShift, TwoWordItemsWalkTheirWordsFirstToLast) {
  std::vector<std::int32_t> buf = {1, 2, 3, 4, 5, 6, 99};
  MOVDWN2(3, buf.data(), buf.data() + 1);
  EXPECT_EQ(buf, (std::vector<std::int32_t>{1, 1, 1, 3, 3, 5, 5}));
}

TEST(BlockShift, WordMovesCopyRealsBitForBit) {
  const std::uint32_t patterns[] = {0x7fc00001u, 0xffa12345u, 0x80000000u, 0x00000001u, 0x7f800000u};
  float src[5];
  std::memcpy(src, patterns, sizeof src);
  float dst[7] = {};
  MOVDWN(5, src, dst + 1);
  std::int32_t ints[5] = {};
  MOVCOM(5, src, ints);  // a record's reals moved as words
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(dst[i + 1]), patterns[i]);
    EXPECT_EQ(static_cast<std::uint32_t>(ints[i]), patterns[i]);
  }
  EXPECT_EQ(std::bit_cast<std::uint32_t>(dst[0]), 0u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(dst[6]), 0u);
}

TEST(BlockShift, NonPositiveCountsDoNothing) {
  for (std::int32_t n : {0, -1, -100}) {
    std::vector<std::int32_t> buf = numbered(30);
    const std::vector<std::int32_t> before = buf;
    MOVCOM(n, buf.data(), buf.data() + 10);
    MOVUP(n, buf.data(), buf.data() + 10);
    MOVDWN(n, buf.data(), buf.data() + 10);
    MOVDWN2(n, buf.data(), buf.data() + 10);
    MOVDWN3(n, buf.data(), buf.data() + 10);
    MOVREL(n, reinterpret_cast<float*>(buf.data()), reinterpret_cast<float*>(buf.data()) + 10);
    SWPCOM(n, buf.data(), buf.data() + 10);
    FILLUP(buf.data(), reinterpret_cast<float*>(buf.data()) + 10, 1, n);
    EXPECT_EQ(buf, before) << n;
  }
}

TEST(ArrayCopies, MovdpAndSwpcomMoveWholeElements) {
  double a[4] = {1.5, -2.25, 1e300, 5e-324};
  double b[4] = {};
  MOVDP(4, a, b);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(std::bit_cast<std::uint64_t>(b[i]), std::bit_cast<std::uint64_t>(a[i]));

  std::int32_t x[4] = {1, 2, 3, 4};
  float y[4] = {10.0f, 20.0f, 30.0f, 40.0f};
  SWPCOM(3, x, y);
  EXPECT_EQ(y[0], std::bit_cast<float>(1));
  EXPECT_EQ(y[2], std::bit_cast<float>(3));
  EXPECT_EQ(x[1], std::bit_cast<std::int32_t>(20.0f));
  EXPECT_EQ(x[3], 4);
  EXPECT_EQ(y[3], 40.0f);
}

TEST(Fillup, ConvertsInTheDirectionOfTheFlag) {
  const float reals[] = {2.9f, -2.9f, 0.5f, -0.0f, 2147483520.0f, 1e20f, -1e20f,
                         std::numeric_limits<float>::quiet_NaN()};
  const std::int32_t expect[] = {2, -2, 0, 0, 2147483520, std::numeric_limits<std::int32_t>::max(),
                                 std::numeric_limits<std::int32_t>::min(), 0};
  float r[8];
  std::memcpy(r, reals, sizeof r);
  std::int32_t n[8] = {};
  FILLUP(n, r, 0, 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(n[i], expect[i]) << i;

  std::int32_t ints[3] = {7, -16777217, 16777217};
  float out[3] = {};
  FILLUP(ints, out, 1, 3);
  EXPECT_EQ(out[0], 7.0f);
  EXPECT_EQ(out[1], -16777216.0f);  // nearest real
  EXPECT_EQ(out[2], 16777216.0f);
}

TEST(Swaps, ExchangeValuesOfEachWidth) {
  float x1 = 1.0f, x2 = -2.0f;
  SWAPX(x1, x2);
  EXPECT_EQ(x1, -2.0f);
  EXPECT_EQ(x2, 1.0f);
  SWPVAL(x1, x2);
  EXPECT_EQ(x1, 1.0f);
  std::int32_t i1 = 3, i2 = 4;
  SWAPI(i1, i2);
  EXPECT_EQ(i1, 4);
  EXPECT_EQ(i2, 3);
  double d1 = 0.1, d2 = 1e300;
  DSWPVAL(d1, d2);
  EXPECT_EQ(d1, 1e300);
  EXPECT_EQ(d2, 0.1);
  std::complex<float> c1(1.0f, 2.0f), c2(3.0f, -4.0f);
  CSWPVAL(c1, c2);
  EXPECT_EQ(c1, std::complex<float>(3.0f, -4.0f));
  EXPECT_EQ(c2, std::complex<float>(1.0f, 2.0f));
}

TEST(Swapc, ExchangesThroughASeventyNineCharacterWorkArea) {
  FText<8> a("SUB-A1");
  FText<8> b("LINE 12X");
  SWAPC(a, b);
  EXPECT_EQ(a.view(), "LINE 12X");
  EXPECT_EQ(b.view(), "SUB-A1  ");

  // Of a 100-character text only 79 characters pass through the work area.
  std::string s1(100, 'a');
  std::string s2(100, 'b');
  for (int i = 0; i < 100; ++i) s1[static_cast<std::size_t>(i)] = static_cast<char>('A' + i % 26);
  const std::string s1_before = s1;
  SWAPC(TextRef(s1.data(), 100), TextRef(s2.data(), 100));
  EXPECT_EQ(s1, std::string(100, 'b'));
  EXPECT_EQ(s2, s1_before.substr(0, 79) + std::string(21, ' '));

  // Different lengths: cut or padded to the receiver.
  FText<4> shorter("ABCD");
  FText<10> longer("0123456789");
  SWAPC(shorter, longer);
  EXPECT_EQ(shorter.view(), "0123");
  EXPECT_EQ(longer.view(), "ABCD      ");
}

// The clearing routines against the array template's own addressing.
TEST(Clear, ZeroesExactlyTheIndexRanges) {
  {
    std::vector<std::int32_t> v = numbered(40);
    CLEAR_2D(v.data(), 10, 4, 3, 4, 2, 2);
    for (std::size_t k = 0; k < v.size(); ++k) {
      const bool zero = k + 1 == 13 || k + 1 == 14;  // elements 13 and 14 from 1
      EXPECT_EQ(v[k] == 0, zero) << "element " << k + 1;
    }
  }
  {
    FArray<float, 4, 3, 5> a;
    for (std::size_t k = 0; k < a.size(); ++k) a.v[k] = static_cast<float>(k + 1);
    CLEAR_3D(a.data(), 4, 3, 5, 2, 3, 1, 2, 4, 5);
    for (int k = 1; k <= 5; ++k) {
      for (int j = 1; j <= 3; ++j) {
        for (int i = 1; i <= 4; ++i) {
          const bool zero = i >= 2 && i <= 3 && j <= 2 && k >= 4;
          EXPECT_EQ(a(i, j, k) == 0.0f, zero) << i << "," << j << "," << k;
          if (zero) {
            EXPECT_FALSE(std::signbit(a(i, j, k)));
          }
        }
      }
    }
  }
  {
    FArray<std::int32_t, 6, 7> a;
    for (std::size_t k = 0; k < a.size(); ++k) a.v[k] = static_cast<std::int32_t>(k + 1);
    CLEAR_2D(a.data(), 6, 7, 1, 6, 3, 5);
    for (int j = 1; j <= 7; ++j) {
      for (int i = 1; i <= 6; ++i) EXPECT_EQ(a(i, j) == 0, j >= 3 && j <= 5) << i << "," << j;
    }
  }
  {
    std::vector<std::int32_t> v = numbered(20);
    CLEAR_1D(v.data(), 20, 5, 7);
    for (std::size_t k = 0; k < v.size(); ++k) EXPECT_EQ(v[k] == 0, k + 1 >= 5 && k + 1 <= 7) << k;
  }
}

TEST(Clear, EmptyRangesChangeNothing) {
  std::vector<std::int32_t> v = numbered(60);
  const std::vector<std::int32_t> before = v;
  CLEAR_1D(v.data(), 60, 9, 8);
  CLEAR_2D(v.data(), 10, 6, 3, 2, 1, 6);
  CLEAR_2D(v.data(), 10, 6, 1, 10, 4, 3);
  CLEAR_3D(v.data(), 5, 4, 3, 1, 5, 1, 4, 3, 2);
  EXPECT_EQ(v, before);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
