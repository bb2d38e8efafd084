/*
 * Checks the helpers that read and change single bits and four-bit codes inside a 32-bit word.
 * Positions count from 1 at the low end, so bit 32 is the sign bit and nibble 8 holds the top four
 * bits. The first tests run tables of words through valid calls, with stress on the sign bit. The
 * later ones pass bad arguments and expect a report, a ProgramStop with the error status and an
 * unchanged word. A unit argument of 6 sends the report to the screen, where a key is awaited;
 * unit 41 gets it in a file without a wait.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "support/console_session.hpp"
#include "util/bits.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox;
using harlox::testing::ConsoleSession;

constexpr std::int32_t kMin = INT32_MIN;
constexpr std::int32_t kMax = INT32_MAX;

// Bit p has the weight 2^(p-1): 1073741824 is 2^30, so it has bit 31 set and bit 30 clear. The
// negative words rely on two's complement: -65536 is 0xFFFF0000, whose lowest set bit is 17.
TEST(Bits, BitvalReadsTheStoredBit) {
  struct Case {
    std::int32_t word, pos, bit;
  };
  const Case cases[] = {
      {1073741824, 31, 1}, {1073741824, 30, 0}, {-1, 32, 1},   {kMax, 32, 0}, {kMax, 31, 1},
      {kMin, 32, 1},       {kMin, 31, 0},       {kMin, 1, 0},  {5, 1, 1},     {5, 2, 0},
      {5, 3, 1},           {0, 17, 0},          {-2, 1, 0},    {-2, 2, 1},    {-4, 2, 0},
      {-65536, 16, 0},     {-65536, 17, 1},     {65536, 17, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BITVAL(c.word, c.pos), c.bit) << c.word << " bit " << c.pos;
  }
}

// Toggling must work both ways on the sign bit: 0 becomes the smallest integer and -1 the largest.
// Clearing bit 31 of 2^31 - 1 leaves 2^30 - 1 = 1073741823.
TEST(Bits, BitswpTogglesOneBit) {
  struct Case {
    std::int32_t word, pos, after;
  };
  const Case cases[] = {
      {0, 32, kMin}, {kMin, 32, 0}, {0, 1, 1},    {1, 1, 0},       {5, 2, 7},
      {-1, 1, -2},   {-1, 32, kMax}, {kMax, 31, 1073741823}, {-2, 1, -1}, {kMin, 31, -1073741824},
  };
  for (const auto& c : cases) {
    std::int32_t w = c.word;
    BITSWP(w, c.pos);
    EXPECT_EQ(w, c.after) << c.word << " bit " << c.pos;
    // A second toggle of the same bit has to restore the word, whatever the first one did to its
    // sign.
    BITSWP(w, c.pos);
    EXPECT_EQ(w, c.word) << "twice";
  }
}

// Includes bits that already have the wanted value, such as bit 1 of 6 set to 0, which tells
// BITSET from a toggle. Bit 5 weighs 16, so clearing it in -1 gives -17.
TEST(Bits, BitsetSetsOrLeavesTheBit) {
  struct Case {
    std::int32_t word, pos, bit, after;
  };
  const Case cases[] = {
      {5, 2, 1, 7},     {7, 1, 0, 6},       {6, 1, 0, 6},      {6, 2, 1, 6},
      {0, 32, 1, kMin}, {-1, 32, 0, kMax},  {kMin, 32, 1, kMin}, {-1, 5, 0, -17},
      {-17, 5, 1, -1},  {0, 30, 1, 1 << 29},
  };
  for (const auto& c : cases) {
    std::int32_t w = c.word;
    BITSET(w, c.pos, c.bit, 6);
    EXPECT_EQ(w, c.after) << c.word << " bit " << c.pos << " to " << c.bit;
  }
}

// In hex the words read directly: 273 is 0x111, 288 is 0x120 and 8192 is 0x2000. A code is always
// 0 to 15, so the sign must not spread into it: nibble 8 of the smallest integer is 8, not -8, and
// nibble 8 of -1 is 15.
TEST(Nibbles, NibvalReadsTheStoredCode) {
  struct Case {
    std::int32_t word, pos, code;
  };
  const Case cases[] = {
      {273, 1, 1},   {273, 2, 1},     {273, 3, 1},          {273, 4, 0},       {288, 2, 2},
      {8192, 4, 2},  {8192, 3, 0},    {0x7fffffff, 8, 7},   {0x70000000, 8, 7}, {0x70000000, 7, 0},
      {-1, 1, 15},   {-1, 8, 15},     {kMin, 8, 8},         {-16, 1, 0},       {-16, 2, 15},
      {0x12345678, 1, 8}, {0x12345678, 4, 5}, {0x12345678, 8, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NIBVAL(c.word, c.pos, 6), c.code) << c.word << " nibble " << c.pos;
  }
}

TEST(Nibbles, NibsetReplacesOneCode) {
  std::int32_t w = 0;
  // Builds 1 + 16 + 256 = 273 from an empty word, one nibble at a time.
  for (std::int32_t n = 1; n <= 3; ++n) NIBSET(w, n, 1, 6);
  EXPECT_EQ(w, 273);

  struct Case {
    std::int32_t word, pos, code, after;
  };
  // The old code has to be taken out before the new one goes in. In 4369 = 0x1111, changing nibble
  // 2 from 1 to 9 adds 8 x 16 = 128 and gives 4497; merging the bits without clearing would fail
  // for the cases that write 0.
  const Case cases[] = {
      {0, 8, 7, 7 * 268435456},            // 7 x 16^7, positive
      {4369, 2, 9, 4497},                  // code 1 in nibbles 1 to 4
      {4497, 2, 9, 4497},                  // already holds it
      {0x12345678, 1, 0, 0x12345670},
      {0x12345678, 8, 0, 0x02345678},
      {0x12345678, 5, 15, 0x123F5678},
      {0x7fffffff, 4, 0, 0x7fff0fff},
      {-1, 1, 0, -16},                     // a negative word keeps its other bits
      {-1, 3, 10, static_cast<std::int32_t>(0xfffffaffu)},
  };
  for (const auto& c : cases) {
    std::int32_t v = c.word;
    NIBSET(v, c.pos, c.code, 6);
    EXPECT_EQ(v, c.after) << c.word << " nibble " << c.pos << " to " << c.code;
    // A word that starts nonnegative stays so, because nibble 8 accepts codes up to 7.
    if (c.word >= 0) {
      EXPECT_GE(v, 0);
    }
  }
}

// A code counts when any of nibbles 1 to 3 equals it; higher nibbles are ignored. The word 0x111
// therefore has no code 0, although its nibbles 4 to 8 are zero.
TEST(Nibbles, OneonLooksAtTheThreeComponentCodes) {
  EXPECT_EQ(ONEON(288, 2, 6), 1);   // code 2 in nibble 2
  EXPECT_EQ(ONEON(8192, 2, 6), 0);  // code 2 in nibble 4
  EXPECT_EQ(ONEON(0x321, 3, 6), 1);
  EXPECT_EQ(ONEON(0x321, 1, 6), 1);
  EXPECT_EQ(ONEON(0x321, 4, 6), 0);
  EXPECT_EQ(ONEON(0x1000, 0, 6), 1);  // nibbles 1 to 3 hold 0
  EXPECT_EQ(ONEON(0x111, 0, 6), 0);
}

// Bad arguments: the report on the screen unit, a wait for a key, an error
// stop; on the diagnostics unit of a silent run the report goes to its file
// and the stop comes at once.
struct BadCall {
  const char* what;
  // Takes the unit as a parameter so that both report tests can run the same bad call, once on the
  // screen and once on the file.
  std::function<void(std::int32_t unit)> call;
  const char* line1;
};

// The second entry has a bad value and a bad position, 40, and expects the message about the
// value, so BITSET must test the value first. Code 8 is within 0 to 15 and fits lower nibbles, but
// in nibble 8 it would make the word negative, hence its separate message.
const BadCall kBadCalls[] = {
    {"BITSET bit value 2", [](std::int32_t u) { std::int32_t w = 5; BITSET(w, 2, 2, u); },
     " Incorrect bit value in BITSET; contact Kelvane."},
    {"BITSET bit value -1", [](std::int32_t u) { std::int32_t w = 5; BITSET(w, 40, -1, u); },
     " Incorrect bit value in BITSET; contact Kelvane."},
    {"NIBVAL nibble 0", [](std::int32_t u) { (void)NIBVAL(273, 0, u); },
     " Incorrect NIBBLE value in NIBVAL; contact Kelvane"},
    {"NIBVAL nibble 9", [](std::int32_t u) { (void)NIBVAL(273, 9, u); },
     " Incorrect NIBBLE value in NIBVAL; contact Kelvane"},
    {"NIBSET nibble 9", [](std::int32_t u) { std::int32_t w = 0; NIBSET(w, 9, 1, u); },
     " Incorrect NIBBLE/position value in NIBSET; contact Kelvane."},
    {"NIBSET nibble -3", [](std::int32_t u) { std::int32_t w = 0; NIBSET(w, -3, 1, u); },
     " Incorrect NIBBLE/position value in NIBSET; contact Kelvane."},
    {"NIBSET code 16", [](std::int32_t u) { std::int32_t w = 0; NIBSET(w, 2, 16, u); },
     " Incorrect NIBBLE/position value in NIBSET; contact Kelvane."},
    {"NIBSET code -1", [](std::int32_t u) { std::int32_t w = 0; NIBSET(w, 2, -1, u); },
     " Incorrect NIBBLE/position value in NIBSET; contact Kelvane."},
    {"NIBSET code 8 in nibble 8", [](std::int32_t u) { std::int32_t w = 0; NIBSET(w, 8, 8, u); },
     " Attempt to set most significant bit in NIBSET; contact Kelvane"},
    {"BITSET bit position 0", [](std::int32_t u) { std::int32_t w = 5; BITSET(w, 0, 1, u); },
     " Incorrect bit position in BITSET; contact Kelvane."},
    {"BITSET bit position 33", [](std::int32_t u) { std::int32_t w = 5; BITSET(w, 33, 0, u); },
     " Incorrect bit position in BITSET; contact Kelvane."},
};

// A free-form line: its blank, then the message, which begins with a blank of its own.
constexpr const char* kPressReturn = "  Press <Return> to continue";

TEST(BadArguments, ReportWaitForAKeyAndStop) {
  for (const auto& c : kBadCalls) {
    SCOPED_TRACE(c.what);
    ConsoleSession s({"x", "unused"});
    // Keeps -1 if the call returns without throwing.
    std::int32_t status = -1;
    try {
      c.call(6);
    } catch (const platform::ProgramStop& stop) {
      status = stop.status;
    }
    EXPECT_EQ(status, platform::kExitError);
    // The x is the awaited key, echoed on a line of its own; the second scripted line must stay
    // unread.
    EXPECT_EQ(s.screen(), " " + std::string(c.line1) + "\n" + kPressReturn + "\nx\n");
    EXPECT_EQ(s.keys_left(), 1u);
  }
}

TEST(BadArguments, OnTheDiagnosticsUnitTheStopComesAtOnce) {
  for (const auto& c : kBadCalls) {
    SCOPED_TRACE(c.what);
    ConsoleSession s({"x"});
    // The session has to exist before this open, because the relative name is expected in its
    // directory, where the file is read back below.
    ASSERT_EQ(platform::units().open(41, "Diagnostics.ktxt", platform::Form::Formatted, platform::Disp::Replace), 0);
    std::int32_t status = -1;
    try {
      c.call(41);
    } catch (const platform::ProgramStop& stop) {
      status = stop.status;
    }
    EXPECT_EQ(status, platform::kExitError);
    EXPECT_EQ(s.screen(), "");
    EXPECT_EQ(s.keys_left(), 1u);
    EXPECT_EQ(ConsoleSession::read_file(s.dir() / "Diagnostics.ktxt"),
              " " + std::string(c.line1) + "\n" + kPressReturn + "\n");
  }
}

// Positions outside 1 to 32 never reach a shift: BITVAL and BITSWP, which
// have no screen unit, report on the screen and stop like the others.
TEST(BadArguments, BitPositionsOutsideTheWordStopOnTheScreen) {
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* line1;
  };
  const Case cases[] = {
      {"BITVAL 0", [] { (void)BITVAL(5, 0); }, " Incorrect bit position in BITVAL; contact Kelvane."},
      {"BITVAL 33", [] { (void)BITVAL(5, 33); }, " Incorrect bit position in BITVAL; contact Kelvane."},
      {"BITVAL -2147483648", [] { (void)BITVAL(5, kMin); },
       " Incorrect bit position in BITVAL; contact Kelvane."},
      {"BITSWP 0", [] { std::int32_t w = 1; BITSWP(w, 0); }, " Incorrect bit position in BITSWP; contact Kelvane."},
      {"BITSWP 64", [] { std::int32_t w = 1; BITSWP(w, 64); }, " Incorrect bit position in BITSWP; contact Kelvane."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ConsoleSession s({""});
    std::int32_t status = -1;
    try {
      c.call();
    } catch (const platform::ProgramStop& stop) {
      status = stop.status;
    }
    EXPECT_EQ(status, platform::kExitError);
    EXPECT_EQ(s.screen(), " " + std::string(c.line1) + "\n" + kPressReturn + "\n\n");
  }
}

TEST(BadArguments, TheWordIsLeftAsItWas) {
  // One key for each of the three waits. The catches are empty because this test looks just at the
  // word, which a store made before the argument check would change.
  ConsoleSession s({"x", "x", "x"});
  std::int32_t w = 0x1234;
  try {
    NIBSET(w, 8, 9, 6);
  } catch (const platform::ProgramStop&) {
  }
  try {
    BITSET(w, 3, 7, 6);
  } catch (const platform::ProgramStop&) {
  }
  try {
    BITSWP(w, 33);
  } catch (const platform::ProgramStop&) {
  }
  EXPECT_EQ(w, 0x1234);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
