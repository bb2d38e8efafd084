/*
 * Feeds short texts to the field readers and the list readers and checks both the result and what
 * is left in the targets. A field is read whole into one number and either succeeds or leaves the
 * target alone. A list is split into items that are written through a row of targets, ending in
 * Done, NeedMore or Bad. read_list_v and read_list take a single line, while a ListReader keeps
 * its place between feed calls so that a read can run over several records.
 */
#include "util/readers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "util/ftext.hpp"

namespace harlox::fmt {
namespace {
namespace HARLOX_UNIT_ID {

// The ends of the 32-bit range, used both as the last readable integers and as the values where
// truncation saturates.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(FieldReaders, IntegerField) {
  struct Case {
    const char* field;
    std::optional<std::int32_t> want;  // nullopt: unreadable
  };
  // Blanks are dropped wherever they stand, so "1 2" is 12 and "- 5" is -5, and a blank field is
  // zero. A sign needs at least one digit after it. Range is judged by value and not by length:
  // eighteen digits with leading zeros are fine, while 2147483648 is refused rather than clamped.
  const Case cases[] = {
      {"", 0},           {"      ", 0},         {"  12  ", 12},       {"- 5", -5},
      {"+7", 7},         {"1 2", 12},           {"\t3", 3},           {"-0", 0},
      {"2147483647", kMax}, {"-2147483648", kMin}, {"000000000000000012", 12},
      {"2147483648", std::nullopt},  {"-2147483649", std::nullopt}, {"99999999999999999999", std::nullopt},
      {"1.5", std::nullopt},  {"abc", std::nullopt}, {"-", std::nullopt}, {"+ ", std::nullopt},
      {"5-", std::nullopt},   {"--5", std::nullopt}, {"1e3", std::nullopt}, {"12,3", std::nullopt},
  };
  for (const auto& c : cases) {
    // The preset is a value that no case expects, so a target written by a failed read would be
    // noticed.
    std::int32_t v = 777;
    bool ok = read_int_field(c.field, v);
    EXPECT_EQ(ok, c.want.has_value()) << '"' << c.field << '"';
    EXPECT_EQ(v, c.want.value_or(777)) << '"' << c.field << '"';  // unchanged when unreadable
  }
}

TEST(FieldReaders, RealFieldFloat) {
  struct Case {
    const char* field;
    std::optional<float> want;
  };
  // An exponent may be marked with e or d in either case, but it needs digits, and "1+3" without a
  // letter is refused. Too small a value is still readable and becomes zero, whereas too large a
  // value is unreadable. Names such as inf and nan and hexadecimal forms are refused, although
  // common library conversions accept them.
  const Case cases[] = {
      {"", 0.0f},
      {"     ", 0.0f},
      {"2.5", 2.5f},
      {"3", 3.0f},
      {"1e3", 1000.0f},
      {"1 5", 15.0f},  // blanks are ignored, not separators
      {"1.5D2", 150.0f},
      {"1.5d-2", 0.015f},
      {" -.5 ", -0.5f},
      {"+5.", 5.0f},
      {"1.e2", 100.0f},
      {"1E+02", 100.0f},
      {"0.1", 0.1f},  // correctly rounded to the nearest float
      {"3.4028234e38", 3.4028234e38f},
      {"123456789012345678901234567890", 1.2345679e29f},
      {"1e-40", 1e-40f},  // subnormal
      {"1e-50", 0.0f},    // too small: the nearest float is zero
      {"1e-99999999999999", 0.0f},
      {"3.5e38", std::nullopt},  // overflows a float
      {"1e99999999999999999999", std::nullopt},
      {"abc", std::nullopt},
      {"inf", std::nullopt},
      {"Infinity", std::nullopt},
      {"nan", std::nullopt},
      {"0x1p3", std::nullopt},
      {"1+3", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"e5", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e3.5", std::nullopt},
      {"1,5", std::nullopt},
      {"2.5x", std::nullopt},
  };
  for (const auto& c : cases) {
    float v = 7.25f;
    bool ok = read_real_field(c.field, v);
    EXPECT_EQ(ok, c.want.has_value()) << '"' << c.field << '"';
    EXPECT_EQ(v, c.want.value_or(7.25f)) << '"' << c.field << '"';
  }
  // Negative zero compares equal to zero, so only the sign bit shows that the sign survived the
  // underflow.
  float neg = 1.0f;
  ASSERT_TRUE(read_real_field("-1e-50", neg));
  EXPECT_EQ(neg, 0.0f);
  EXPECT_TRUE(std::signbit(neg));
}

// The range follows the type of the target: 3.5e38 is refused for a float above but read here, and
// the limit moves to between 1e308 and 1e309.
TEST(FieldReaders, RealFieldDouble) {
  double v = 0;
  ASSERT_TRUE(read_real_field("0.1", v));
  EXPECT_EQ(v, 0.1);
  ASSERT_TRUE(read_real_field("1e308", v));
  EXPECT_EQ(v, 1e308);
  ASSERT_TRUE(read_real_field("3.5e38", v));  // fine for a double
  EXPECT_EQ(v, 3.5e38);
  EXPECT_FALSE(read_real_field("1e309", v));
  // Still the value of the last successful read, as the overflowing field left it alone.
  EXPECT_EQ(v, 3.5e38);
  EXPECT_FALSE(read_real_field("nan", v));
}

// Unlike the field readers, which refuse a number out of range, the truncation goes toward zero
// and clamps to the nearest end. Not-a-number gives 0.
TEST(FieldReaders, TruncationSaturates) {
  EXPECT_EQ(trunc_to_i32(2.9), 2);
  EXPECT_EQ(trunc_to_i32(-1.5), -1);
  EXPECT_EQ(trunc_to_i32(-0.9), 0);
  EXPECT_EQ(trunc_to_i32(std::nan("")), 0);
  EXPECT_EQ(trunc_to_i32(1e10), kMax);
  EXPECT_EQ(trunc_to_i32(-1e10), kMin);
  EXPECT_EQ(trunc_to_i32(2147483647.5), kMax);
  EXPECT_EQ(trunc_to_i32(-2147483648.9), kMin);
  EXPECT_EQ(trunc_to_i32(std::numeric_limits<double>::infinity()), kMax);
  EXPECT_EQ(trunc_to_i32(-std::numeric_limits<double>::infinity()), kMin);
}

// Three reals read from one line, as the coordinate prompts do.
TEST(ListReading, ThreeRealsFromOneLine) {
  struct Case {
    const char* line;
    float x1, x2, x3;
    Status status;
  };
  // An empty place between commas passes over a target and keeps its value, and "2*" does so
  // twice: "2*,8" leaves x1 and x2 and puts 8 in x3. A slash ends the read as Done with the rest
  // kept, so "4/" and "4" give the same values but a different status. Items before a bad one stay
  // stored.
  const Case cases[] = {
      {"4 5 6", 4, 5, 6, Status::Done},
      {"4", 4, 2, 3, Status::NeedMore},
      {",,9", 1, 2, 9, Status::Done},
      {"4/", 4, 2, 3, Status::Done},
      {"4 / 5 6", 4, 2, 3, Status::Done},
      {"", 1, 2, 3, Status::NeedMore},
      {"4 x 6", 4, 2, 3, Status::Bad},
      {"4,5,6", 4, 5, 6, Status::Done},
      {" 4 , 5 ,6 7", 4, 5, 6, Status::Done},  // the rest of the line is left
      {"4,,6", 4, 2, 6, Status::Done},
      {",5", 1, 5, 3, Status::NeedMore},
      {"4\t5\t6", 4, 5, 6, Status::Done},
      {"1e2 -2.5d0 .5", 100, -2.5f, 0.5f, Status::Done},
      {"3*7", 7, 7, 7, Status::Done},
      {"2*,8", 1, 2, 8, Status::Done},
      {"2* 8", 1, 2, 8, Status::Done},
      {"9 2*", 9, 2, 3, Status::Done},
      {"0*5", 1, 2, 3, Status::Bad},
      {"'4' 5 6", 1, 2, 3, Status::Bad},
      {"4 inf 6", 4, 2, 3, Status::Bad},
  };
  for (const auto& c : cases) {
    // Each target starts with its own number, so a value that was kept can be told from one that
    // was read.
    float x1 = 1, x2 = 2, x3 = 3;
    Status st = read_list_v(c.line, x1, x2, x3);
    EXPECT_EQ(st, c.status) << '"' << c.line << '"';
    EXPECT_EQ(x1, c.x1) << '"' << c.line << '"';
    EXPECT_EQ(x2, c.x2) << '"' << c.line << '"';
    EXPECT_EQ(x3, c.x3) << '"' << c.line << '"';
  }
}

// Integer targets, as the row-number prompts read them.
TEST(ListReading, Integers) {
  std::int32_t a[2] = {0, 0};
  // The targets hold addresses, so the same list serves every read below and the results appear in
  // a.
  const Target t[] = {&a[0], &a[1]};
  EXPECT_EQ(read_list("3,5", t), Status::Done);
  EXPECT_EQ(a[0], 3);
  EXPECT_EQ(a[1], 5);

  a[0] = a[1] = 0;
  EXPECT_EQ(read_list("3", t), Status::NeedMore);
  EXPECT_EQ(a[0], 3);
  EXPECT_EQ(a[1], 0);

  a[0] = a[1] = 0;
  EXPECT_EQ(read_list("7 1.5", t), Status::Bad);  // an integer target takes no point
  EXPECT_EQ(a[0], 7);
  EXPECT_EQ(a[1], 0);

  EXPECT_EQ(read_list("+4 -2", t), Status::Done);
  EXPECT_EQ(a[0], 4);
  EXPECT_EQ(a[1], -2);

  EXPECT_EQ(read_list("99999999999 1", t), Status::Bad);
  // The 4 is left from the read before, because the item out of range was not stored.
  EXPECT_EQ(a[0], 4);

  ListReader r(t);
  EXPECT_EQ(r.feed("  "), Status::NeedMore);
  // A record of blanks holds no item and does not use up a target.
  EXPECT_EQ(r.items_read(), 0);
}

// The abort question reads its answer once as a text (for the letter) and once
// as one integer (for 99).
TEST(ListReading, AbortAnswer) {
  struct Case {
    const char* answer;
    char letter;                   // the first character of the first item (preset blank)
    std::int32_t number;           // with 5 on entry
  };
  // The two reads are independent: "99.0" gives the letter 9 but is no integer, so the number
  // stays 5. "99 x" gives 99, because a single target is full before the x is reached. With ",a"
  // and "/" the first item is empty and both presets remain.
  const Case cases[] = {
      {"a", 'a', 5},       {"abort", 'a', 5}, {"  A", 'A', 5}, {"99", '9', 99}, {"   99", '9', 99},
      {"'x y'", 'x', 5},   {",a", ' ', 5},    {"/", ' ', 5},   {"x", 'x', 5},   {"1.5", '1', 5},
      {"99.0", '9', 5},    {"99 x", '9', 99}, {"\"A\"", 'A', 5}, {"100", '1', 100},
  };
  for (const auto& c : cases) {
    FText<12> first;
    // The status is ignored on purpose in both reads; an answer that does not fit shows only as an
    // unchanged preset.
    read_list_v(c.answer, first);
    EXPECT_EQ(first[0], c.letter) << '"' << c.answer << '"';
    std::int32_t n = 5;
    read_list_v(c.answer, n);
    EXPECT_EQ(n, c.number) << '"' << c.answer << '"';
  }
}

TEST(ListReading, Texts) {
  // Filled with question marks so that missing blank padding would be visible.
  FText<4> a("????"), b("????");
  EXPECT_EQ(read_list_v("abcdef 'x'", a, b), Status::Done);
  EXPECT_EQ(a.view(), "abcd");  // cut to the target's length
  EXPECT_EQ(b.view(), "x   ");   // padded with blanks

  FText<16> path;
  EXPECT_EQ(read_list_v("'my dir/a,b.dat'", path), Status::Done);  // blanks, commas, slashes inside quotes
  EXPECT_EQ(path.trimmed(), "my dir/a,b.dat");
  EXPECT_EQ(read_list_v("\"it's\"", path), Status::Done);
  EXPECT_EQ(path.trimmed(), "it's");
  EXPECT_EQ(read_list_v("'it''s'", path), Status::Done);
  EXPECT_EQ(path.trimmed(), "it's");
  EXPECT_EQ(read_list_v("''", path), Status::Done);
  EXPECT_EQ(path.trimmed(), "");
  EXPECT_EQ(read_list_v("'open end", path), Status::Done);  // an unclosed quote runs to the end
  EXPECT_EQ(path.trimmed(), "open end");
  // A closing quote must be followed by a separator or the end of the line; a doubled quote, as
  // above, stands for one quote character.
  EXPECT_EQ(read_list_v("'ab'cd", path), Status::Bad);
  EXPECT_EQ(read_list_v("2*'ab'", a, b), Status::Done);
  EXPECT_EQ(a.view(), "ab  ");
  EXPECT_EQ(b.view(), "ab  ");

  // A single character target takes the first letter, and the rest of the word is dropped without
  // an error.
  char letter = '?';
  EXPECT_EQ(read_list_v(" yes", letter), Status::Done);
  EXPECT_EQ(letter, 'y');
}

// A read may continue onto the following records (file reads).
TEST(ListReading, ContinuesOntoNextRecords) {
  std::int32_t n = -1;
  double x = -1, y = -1;
  FText<6> name;
  // The targets differ in type, and each item is read by the rules of the target it reaches. Every
  // new ListReader starts again at n.
  const Target t[] = {&n, &x, &y, TextRef(name)};
  {
    ListReader r(t);
    EXPECT_EQ(r.feed("3,"), Status::NeedMore);
    EXPECT_EQ(r.feed(""), Status::NeedMore);
    EXPECT_EQ(r.feed(",2.5"), Status::NeedMore);  // comma after comma across the line end: x kept
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, 2.5);
    // Two items were stored, 3 and 2.5, but three targets were passed, since the empty place for x
    // counts only in the second number.
    EXPECT_EQ(r.items_read(), 2);
    EXPECT_EQ(r.targets_passed(), 3);
    EXPECT_EQ(r.feed("HAWSER 9 9"), Status::Done);
    EXPECT_EQ(name.view(), "HAWSER");
    EXPECT_EQ(r.feed("4"), Status::Done);  // nothing more is read
    EXPECT_EQ(n, 3);
  }
  {
    ListReader r(t);
    // The end of a record separates items as a blank does: 2 goes to x, and the 3 of the next
    // record goes to y.
    EXPECT_EQ(r.feed("1 2"), Status::NeedMore);
    EXPECT_EQ(r.feed("3 bad"), Status::Done);  // "bad" goes into the text target
    EXPECT_EQ(n, 1);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(name.view(), "bad   ");
  }
  {
    ListReader r(t);
    EXPECT_EQ(r.feed("5 x"), Status::Bad);
    EXPECT_EQ(r.feed("6 7 8 w"), Status::Bad);  // stays stopped
    // The 5 stored before the bad item is kept, and the 6 from the later record never reaches n.
    EXPECT_EQ(n, 5);
    EXPECT_EQ(r.items_read(), 1);
  }
  // With no targets there is nothing to wait for, so the first record already gives Done.
  ListReader none{std::span<const Target>()};
  EXPECT_EQ(none.feed("1 2"), Status::Done);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox::fmt
