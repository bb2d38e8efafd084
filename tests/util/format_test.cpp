#include "util/format.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/farray.hpp"
#include "util/ftext.hpp"

namespace harlox::fmt {
namespace {
namespace HARLOX_UNIT_ID {

struct IntCase {
  const char* field;
  std::int32_t value;
  const char* expected;
};
struct FloatCase {
  const char* field;
  float value;
  const char* expected;
};
struct DoubleCase {
  const char* field;
  double value;
  const char* expected;
};

#include "util/format_gfortran_cases.inc"

using Lines = std::vector<std::string>;

std::string layout_of(const char* field) { return std::string("(") + field + ")"; }

TEST(FormatFields, IntegersMatchGfortran) {
  for (const auto& c : kGfortranInt) {
    Record r = format_v(runtime(layout_of(c.field)), c.value);
    EXPECT_EQ(r.lines, Lines{c.expected}) << c.field << " of " << c.value;
  }
}

TEST(FormatFields, RealsMatchGfortran) {
  for (const auto& c : kGfortranFloat) {
    Record r = format_v(runtime(layout_of(c.field)), c.value);
    EXPECT_EQ(r.lines, Lines{c.expected}) << c.field << " of " << c.value;
  }
}

TEST(FormatFields, DoublesMatchGfortran) {
  for (const auto& c : kGfortranDouble) {
    Record r = format_v(runtime(layout_of(c.field)), c.value);
    EXPECT_EQ(r.lines, Lines{c.expected}) << c.field << " of " << c.value;
  }
}

// Fixed point below 1: no zero before the point unless the value rounds to zero;
// ties round to even on the exact binary value.
TEST(FormatFields, FixedPointLeadingZeroRule) {
  const float neg_zero = -0.0f;
  const FloatCase cases[] = {
      {"F6.2", 0.5f, "   .50"},
      {"F6.2", -0.5f, "  -.50"},
      {"F6.2", 0.0f, "   .00"},
      {"F6.2", neg_zero, "   .00"},  // a negative zero is zero
      {"F6.2", 0.001f, "  0.00"},
      {"F6.2", -0.001f, " -0.00"},  // a negative value that rounds to zero keeps its sign
      {"F6.2", -0.005f, " -0.00"},
      {"F6.2", 0.999f, "  1.00"},
      {"F6.2", 0.995f, "  1.00"},  // 0.995f is slightly above 0.995
      {"F5.2", 0.125f, "  .12"},   // tie: to even
      {"F5.2", 0.375f, "  .38"},
      {"F3.2", 0.001f, ".00"},  // no room for the zero: it is left out
      {"F4.2", -0.001f, "-.00"},
      {"F3.2", -0.001f, "***"},
      {"F3.2", 0.5f, ".50"},
      {"F2.2", 0.5f, "**"},
      {"F3.0", 0.0f, " 0."},  // with no decimals the zero is the only digit
      {"F3.0", 0.3f, " 0."},
      {"F3.0", -0.3f, "-0."},
      {"F3.0", 0.7f, " 1."},
      {"F0.2", 0.5f, ".50"},
      {"F0.2", -12.345f, "-12.35"},
      {"F0.0", 7.0f, "7."},
      {"E12.3", neg_zero, "   0.000E+00"},
      {"F8.3", 0.0625f, "    .062"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_v(runtime(layout_of(c.field)), c.value).lines, Lines{c.expected}) << c.field << " of " << c.value;
  }
}

TEST(FormatFields, NotFiniteValues) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const FloatCase cases[] = {
      {"F12.2", inf, "    Infinity"}, {"F4.2", inf, " Inf"},       {"F3.2", inf, "Inf"},
      {"F2.2", inf, "**"},            {"F12.2", -inf, "   -Infinity"}, {"F8.2", -inf, "    -Inf"},
      {"F3.2", -inf, "***"},          {"F12.2", nan, "         NaN"}, {"E12.3", nan, "         NaN"},
      {"F2.2", nan, "**"},            {"E12.3", inf, "    Infinity"}, {"I4", nan, "****"},
      {"I4", inf, "****"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_v(runtime(layout_of(c.field)), c.value).lines, Lines{c.expected}) << c.field << " of " << c.value;
  }
}

// An integer in a real field is written as its value; a real in an I field is
// truncated toward zero; logical words are integers.
TEST(FormatFields, ItemsConvertToTheFieldKind) {
  EXPECT_EQ(format_v("(F6.2)", 3).lines, Lines{"  3.00"});
  EXPECT_EQ(format_v("(1PE10.2)", -40).lines, Lines{" -4.00E+01"});
  EXPECT_EQ(format_v("(I4)", 2.7f).lines, Lines{"   2"});
  EXPECT_EQ(format_v("(I4)", -2.7).lines, Lines{"  -2"});
  EXPECT_EQ(format_v("(I4)", 12345.0f).lines, Lines{"****"});
  EXPECT_EQ(format_v("(I12)", 1e11).lines, Lines{"100000000000"});
  EXPECT_EQ(format_v("(I4)", 1e30f).lines, Lines{"****"});
  EXPECT_EQ(format_v("(I2,I2)", true, false).lines, Lines{" 1 0"});
  EXPECT_EQ(format_v("(L2,L2,L1)", 1, 0, -5).lines, Lines{" T FT"});
  EXPECT_EQ(format_v("(I6)", 3'000'000'000LL).lines, Lines{"******"});  // saturated, still too wide
  EXPECT_EQ(format_v("(I3)", static_cast<short>(-12)).lines, Lines{"-12"});
}

TEST(FormatFields, TextFields) {
  const std::string label79(79, 'x');
  std::string want57(57, 'x');
  EXPECT_EQ(format_v("(A57,'|')", label79).lines, Lines{want57 + "|"});
  EXPECT_EQ(format_v("(A6,'|',A2,'|',A)", "abc", "xyz", "  q ").lines, Lines{"   abc|xy|  q "});
  FText<8> name("WIRE");
  EXPECT_EQ(format_v("(A,'|')", name).lines, Lines{"WIRE    |"});  // trailing blanks count
  char padded[4] = {'a', 'b', ' ', ' '};                             // no terminator
  EXPECT_EQ(format_v("(A,'|')", padded).lines, Lines{"ab  |"});
  const char letter = 'Q';
  EXPECT_EQ(format_v("(1X,A)", letter).lines, Lines{" Q"});
  std::string_view empty;
  EXPECT_EQ(format_v("('[',A,']',A3)", empty, empty).lines, Lines{"[]   "});
}

struct LayoutCase {
  const char* layout;
  std::vector<Item> items;
  Lines expected;
  bool keep_open = false;
};

TEST(FormatLayouts, RecordStructure) {
  const LayoutCase cases[] = {
      {"(/)", {}, {"", ""}},
      {"(//)", {}, {"", "", ""}},
      {"(3/)", {}, {"", "", "", ""}},
      {"()", {}, {""}},
      {"(1X)", {}, {" "}},
      {"(I2/I2)", {1, 2}, {" 1", " 2"}},
      {"(/, ' ++> Item Number ', I2)", {7}, {"", " ++> Item Number  7"}},
      {"(/,/,A,/)", {std::string_view("note")}, {"", "", "note", ""}},
      // Positions: T can move left and overwrite; gaps are blanks.
      {"(A,T10,A)", {std::string_view("abc"), std::string_view("x")}, {"abc      x"}},
      {"(T5,A,T1,A)", {std::string_view("x"), std::string_view("yy")}, {"yy  x"}},
      {"(A,TL2,A,TR2,A)", {std::string_view("abcdef"), std::string_view("XY"), std::string_view("z")},
       {"abcdXY  z"}},
      {"(A,T3,A)", {std::string_view("abcdef"), std::string_view("Z")}, {"abZdef"}},
      {"(A,T10)", {std::string_view("abc")}, {"abc"}},  // T alone writes nothing
      {"(A,TL9,A)", {std::string_view("abc"), std::string_view("Z")}, {"Zbc"}},
      // Quoted text, doubled quotes, Hollerith, repeated literals.
      {"('it''s',\"a \"\"b\"\"\",A)", {std::string_view("!")}, {"it'sa \"b\"!"}},
      {"('Enter \"A\" to abort: ')", {}, {"Enter \"A\" to abort: "}},
      {"(5HHello,A)", {std::string_view("!")}, {"Hello!"}},
      {"(2('ab'))", {}, {"abab"}},
      {"(1x, a, i3, '  ')", {std::string_view("Enter new value for # "), 4}, {" Enter new value for #   4  "}},
      // Output stops at the first data field with no item; text before it is written.
      {"('a',I2,'b',I2,'c')", {1}, {"a 1b"}},
      {"('a',I2,'b',I2,'c')", {1, 2}, {"a 1b 2c"}},
      {"('a',I2,:,'b',I2)", {1}, {"a 1"}},
      {"(I3,'x')", {}, {""}},
      {"('x',I3)", {}, {"x"}},
      {"(1X,3I3)", {1, 2}, {"   1  2"}},
      // Format reversion: resume at the last outer group (with its count), or at the start.
      {"(A,2(I2,1X))", {std::string_view("x"), 1, 2, 3, 4, 5}, {"x 1  2 ", " 3  4 ", " 5 "}},
      {"(I3,(I2,(I1)))", {1, 2, 3, 4, 5, 6}, {"  1 23", " 45", " 6"}},
      {"(2(I2),3I2)", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {" 1 2 3 4 5", " 6 7 8 9"}},
      {"(1X,I3,F8.2)", {1, 2.5f, 3, 4.5f}, {"   1    2.50", "   3    4.50"}},
      {"('x',2(/,I2))", {1, 2, 3}, {"x", " 1", " 2", "", " 3", ""}},
      {"(I2)", {1, 2, 3}, {" 1", " 2", " 3"}},
      // The scale factor applies to later E fields only and survives reversion.
      {"(A,1P,E10.2,(E10.2))", {std::string_view("r"), 1.f, 2.f, 3.f, 4.f},
       {"r  1.00E+00  2.00E+00", "  3.00E+00", "  4.00E+00"}},
      {"(1P,F8.2,E12.3,0P,E12.3,ES10.2)", {5.f, 5.f, 5.f, 5.f}, {"    5.00   5.000E+00   0.500E+01  5.00E+00"}},
      {"(F11.2,1P,3E12.3)", {1.5f, 123.45f, -0.5f, 1e-30f}, {"       1.50   1.234E+02  -5.000E-01   1.000E-30"}},
      {"(-1PE12.3)", {123.45f}, {"   0.012E+04"}},
      {"(L2,L1)", {true, false}, {" TF"}},
      // '$' keeps the last line open for the answer.
      {"(1X,A,$)", {std::string_view("Enter: ")}, {" Enter: "}, true},
      {"(/,' Press <RETURN> to continue: ',$)", {}, {"", " Press <RETURN> to continue: "}, true},
      // Blanks outside quotes and lower-case descriptors are accepted.
      {"( 1x , i 3 , f8 . 2 , es10.2 )", {5, 1.25f, 2.f}, {"   5    1.25  2.00E+00"}},
  };
  for (const auto& c : cases) {
    Record r = format(c.layout, c.items);
    EXPECT_EQ(r.lines, c.expected) << c.layout;
    EXPECT_EQ(r.keep_open, c.keep_open) << c.layout;
  }
}

TEST(FormatLayouts, RangesAreWrittenElementByElement) {
  std::vector<float> v{1.f, 2.f, 3.f};
  EXPECT_EQ(format_v("(A,3F5.1)", "v", v).lines, Lines{"v  1.0  2.0  3.0"});
  FArray<std::int32_t, 2, 2> m;
  m(1, 1) = 1;
  m(2, 1) = 2;
  m(1, 2) = 3;
  m(2, 2) = 4;
  EXPECT_EQ(format_v("(2I3)", m).lines, (Lines{"  1  2", "  3  4"}));  // column order
  const double arr[2] = {0.25, -1.0};
  EXPECT_EQ(format_v("(2F6.2)", arr).lines, Lines{"   .25 -1.00"});
  EXPECT_EQ(free_form_v("x", v), " x  1.00000  2.00000  3.00000");
}

TEST(FormatLayouts, BadLayoutsAreProgrammingErrors) {
  const char* bad[] = {"I5",     "(I)",      "(F8)",       "(Q5)",   "('abc)", "(I5",   "(I5))",
                       "(I5,x",  "(0I5)",    "(-2I5)",     "(E12)",  "(ES9.0)", "(A0)",  "(T)",
                       "(3:)",   "(1000I5)", "(I5.7)",     "(5H)",   "(P)",     "(L)"};
  for (const char* layout : bad) {
    try {
      format_v(runtime(layout), 1);
      ADD_FAILURE() << "no error for " << layout;
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find(layout), std::string::npos) << e.what();
    }
  }
  // Layouts that are well formed but cannot take their items.
  EXPECT_THROW(format_v("(I5)", "text"), std::logic_error);
  EXPECT_THROW(format_v("(A)", 5), std::logic_error);
  EXPECT_THROW(format_v("(F8.2)", true), std::logic_error);
  EXPECT_THROW(format_v("(L2)", 1.0f), std::logic_error);
  EXPECT_THROW(format_v("('abc')", 1), std::logic_error);
  EXPECT_THROW(format_v("(I2,('x'))", 1, 2), std::logic_error);
  EXPECT_THROW(format_v("(E10.0)", 5.0f), std::logic_error);      // d = 0 needs a positive scale factor
  EXPECT_THROW(format_v("(-3PE12.3)", 5.0f), std::logic_error);   // k <= -d
  EXPECT_THROW(format_v("(5PE12.3)", 5.0f), std::logic_error);    // k >= d + 2
  // A bad layout is not cached as good: it fails again.
  EXPECT_THROW(format_v(runtime("(Q5)")), std::logic_error);
}

// A layout given as a literal is parsed while the program is built: the
// same text the formatter refuses at run time does not compile.
template <std::size_t N>
struct Literal {
  char text[N];
  constexpr Literal(const char (&t)[N]) { std::copy_n(t, N, text); }  // NOLINT: implicit on purpose
};
template <Literal L>
constexpr bool parse_at_build() {
  detail::check_layout(std::string_view(L.text, sizeof L.text - 1));
  return true;
}
template <Literal L>
concept BuildsAsLayout = requires { typename std::integral_constant<bool, parse_at_build<L>()>; };

static_assert(BuildsAsLayout<"(1X,A,I5,F8.2)">);
static_assert(BuildsAsLayout<"(/,' ++> Item Number ',I2)">);
static_assert(BuildsAsLayout<"(1P,3E12.3,2(I3,:,','),'it''s',5Habcde,T10,TL2,TR3,$)">);
static_assert(!BuildsAsLayout<"(Q5)">);
static_assert(!BuildsAsLayout<"(I5">);
static_assert(!BuildsAsLayout<"('abc)">);
static_assert(!BuildsAsLayout<"(F8)">);
static_assert(!BuildsAsLayout<"(1000I5)">);
static_assert(!BuildsAsLayout<"(5H)">);

TEST(FormatLayouts, TheBuildTimeCheckRefusesWhatTheFormatterRefuses) {
  const char* bad[] = {"I5",    "(I)",      "(F8)",   "(Q5)", "('abc)", "(I5",  "(I5))", "(I5,x", "(0I5)",  "(-2I5)",
                       "(E12)", "(ES9.0)", "(A0)",   "(T)",  "(3:)",   "(1000I5)", "(I5.7)", "(5H)",  "(P)",   "(L)"};
  for (const char* layout : bad) EXPECT_THROW(detail::check_layout(layout), std::logic_error) << layout;
  EXPECT_NO_THROW(detail::check_layout("(1X,A,I5,F8.2,/,2(ES12.4E3))"));
}

TEST(FormatLayouts, CachedLayoutsAreNotParsedAgain) {
  clear_layout_cache();
  const std::size_t parsed = layouts_parsed();
  std::size_t total = 0;
  for (int i = 0; i < 100000; ++i) {
    Record r = format_v("(1X,A,I5,F8.2)", "row", i, 0.5f * static_cast<float>(i));
    total += r.lines[0].size();
  }
  EXPECT_EQ(total, 100000u * 17u);
  EXPECT_EQ(layouts_parsed(), parsed + 1);
  // The same text built anew each time still hits the cache.
  std::string text = "(I3)";
  format_v(runtime(std::string(text)), 1);
  format_v(runtime(std::string(text)), 2);
  EXPECT_EQ(layouts_parsed(), parsed + 2);
}

struct FreeCase {
  std::vector<Item> items;
  const char* expected;
};

TEST(FreeForm, NumbersAndTexts) {
  const FreeCase cases[] = {
      {{}, " "},
      {{0}, "   0"},
      {{-2}, "  -2"},
      {{std::numeric_limits<std::int32_t>::min()}, "  -2147483648"},
      {{0.0f}, "   .000000"},
      {{-0.0f}, "   .000000"},
      {{0.0123f}, "   1.230000E-02"},
      {{1.5f}, "   1.50000"},
      {{-2.0f}, "  -2.00000"},
      {{-0.5f}, "  -.500000"},
      {{0.1f}, "   .100000"},
      {{0.0999994f}, "   9.999940E-02"},
      {{0.09999996f}, "   .100000"},  // rounds to 0.100000 in six digits
      {{123456.7f}, "   123457."},
      {{999999.5f}, "   9.999995E+05"},
      {{999999.7f}, "   9.999997E+05"},
      {{1.0e6f}, "   1.000000E+06"},
      {{3.14159265}, "   3.14159"},
      {{1.0e100}, "   1.000000E+100"},
      {{1.0e-5}, "   1.000000E-05"},
      {{std::numeric_limits<float>::quiet_NaN()}, "   NaN"},
      {{-std::numeric_limits<float>::infinity()}, "  -Infinity"},
      {{true, false}, "   T  F"},
      {{std::string_view("abc")}, " abc"},
      {{std::string_view(" >>> Invalid argument in Toggle")}, "  >>> Invalid argument in Toggle"},
      {{5, std::string_view("abc")}, "   5 abc"},
      {{std::string_view("ab"), std::string_view("cd ")}, " abcd "},
      {{std::string_view("x ="), 1.5f, 2}, " x =  1.50000  2"},
      {{std::string_view(" IER = "), 1, std::string_view(" in DPERG calc")}, "  IER =   1  in DPERG calc"},
      {{1, -2, 3.0f}, "   1 -2  3.00000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(free_form(c.items), c.expected);
  }
  FText<8> dof("SURGE");
  EXPECT_EQ(free_form_v(dof, 1.5f), " SURGE     1.50000");
}

// Writes through the reused buffers give what the plain writes give, whatever
// the writes before them left there: more lines, fewer, longer, shorter, an
// open last line, a range among the items, a layout that fails half way.
TEST(FormatReused, SameRecordsAsThePlainWrites) {
  const std::vector<float> range = {1.5f, -2.25f, 1e7f};
  struct Write {
    std::function<Record()> plain;
    std::function<const Record&()> reused;
  };
  const std::vector<Write> writes = {
      {[] { return format_v("(A,/,I5,/,F8.3,/)", std::string_view("a rather long first line of text"), 42, 3.5f); },
       []() -> const Record& {
         return format_reused_v("(A,/,I5,/,F8.3,/)", std::string_view("a rather long first line of text"), 42, 3.5f);
       }},
      {[] { return format_v("(' x')"); }, []() -> const Record& { return format_reused_v("(' x')"); }},
      {[&] { return format_v("(2E12.4)", range); }, [&]() -> const Record& { return format_reused_v("(2E12.4)", range); }},
      {[] { return format_v("(' Answer: ',$)"); }, []() -> const Record& { return format_reused_v("(' Answer: ',$)"); }},
      {[] { return format_v("(T20,A,T3,I2)", std::string_view("right"), 7); },
       []() -> const Record& { return format_reused_v("(T20,A,T3,I2)", std::string_view("right"), 7); }},
  };
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < writes.size(); ++i) {
      const Record expected = writes[i].plain();
      const Record& got = writes[i].reused();
      EXPECT_EQ(got.lines, expected.lines) << i;
      EXPECT_EQ(got.keep_open, expected.keep_open) << i;
    }
    EXPECT_THROW(format_reused_v("(I5)", std::string_view("text")), std::logic_error);
  }
  EXPECT_EQ(free_form_reused_v(1, 2.5f, "x"), free_form_v(1, 2.5f, "x"));
  EXPECT_EQ(free_form_reused_v(range), free_form_v(range));
  EXPECT_EQ(free_form_reused_v("y"), " y");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox::fmt
