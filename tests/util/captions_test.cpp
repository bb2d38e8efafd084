/*
 * Checks the lookup functions that turn an index into a fixed-width caption, padded with blanks.
 * check_table() calls one function for a list of indexes and compares width and text, with
 * padded() building the expected value. The tables differ in their first valid index and in what
 * they return outside the range, so the cases sit mostly at the ends.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/captions.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox;

// Expected result: the text followed by blanks up to the result length.
std::string padded(std::string_view text, std::size_t n) {
  std::string s(text);
  s.resize(n, ' ');
  return s;
}

struct Case {
  std::int32_t index;
  std::string_view text;
};

// fn may return a different fixed-width type for each table; it needs size() and view(). The view
// includes the trailing blanks, so padding is compared as well.
template <class F>
void check_table(const char* name, F fn, std::size_t width, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    auto got = fn(c.index);
    EXPECT_EQ(got.size(), width) << name;
    EXPECT_EQ(std::string(got.view()), padded(c.text, width)) << name << "(" << c.index << ")";
  }
}

// Outside its range UNITS gives blanks, not an error text as the other tables do.
TEST(Captions, UnitsEndsPairsAndBlankFallback) {
  check_table("UNITS", UNITS, 16,
              {{0, "k.lbs"},
               {1, "m.ton"},
               {6, "kgw/m."},
               {8, "m."},
               {12, "kgw/cubic meter"},
               {13, "knots"},
               {17, "height"},
               {18, "slope"},
               {19, "foot-kips"},
               {22, "ton-m"},
               {23, ""},
               {-1, ""},
               {INT_MIN, ""},
               {INT_MAX, ""}});
}

// The leading blank belongs to the caption: with it, the 15 characters of entry 12 use up the
// width of 16. Entries 19 and 20 have none.
TEST(Captions, UnitpKeepsLeadingBlanksExceptShortForce) {
  check_table("UNITP", UNITP, 16,
              {{0, " kips"},
               {1, " metric tons"},
               {12, " kgw/cubic meter"},  // fills all 16 columns
               {17, " height: "},
               {18, " slope: "},
               {19, "k.lbs"},
               {20, "m.ton"},
               {21, " Index error"},
               {-1, " Index error"}});
}

TEST(Captions, CapunAndDof) {
  check_table("CAPUN", CAPUN, 8,
              {{0, "FEET"},
               {1, "METERS"},
               {2, "FT"},
               {3, "M."},
               {8, "FT"},  // not the metric "M."
               {9, "DEG"},
               {10, "SLOPE"},
               {11, "HEIGHT"},
               {12, "ERROR !"},
               {-1, "ERROR !"}});
  check_table("DOF", DOF, 8,
              {{1, "SURGE"}, {3, "HEAVE"}, {6, "YAW"}, {0, "ERROR !"}, {7, "ERROR !"}, {INT_MIN, "ERROR !"}});
}

// The wave list starts at 0, the wind and current lists at 1, so 0 is an error for those two. A
// stored current code of 0 is looked up as CURPRT(1).
TEST(Captions, SpectrumNames) {
  check_table("WAVPRT", WAVPRT, 30,
              {{0, " Kelvane swell spectrum"},
               {1, " Pierson-Moskowitz"},
               {7, " WAVSPEC.txt input file"},
               {8, " Legacy custom spectrum"},
               {10, " TMA Shallow Water"},
               {11, " Index error"},
               {-1, " Index error"}});
  check_table("WNDPRT", WNDPRT, 30,
              {{0, " Index error"},
               {1, " Davenport"},
               {2, " Legacy point spectrum"},
               {6, " WINDSPEC.txt input file"},
               {7, " Index error"}});
  // The current list takes the stored code plus one.
  check_table("CURPRT", CURPRT, 30,
              {{0, " Index error"},
               {1, " Steady current"},
               {2, " Legacy point spectrum"},
               {4, " Band-limited white spectrum"},
               {5, " Index error"}});
}

// trimmed() drops the trailing blanks but keeps the leading one: 1 + 22 characters make 23. A
// longer name would push the columns of the list out of line.
TEST(Captions, LongestWaveNamesFillTheSelectionColumn) {
  // The selection lists print wave names in 23 columns.
  for (std::int32_t code : {0, 7, 8}) EXPECT_EQ(WAVPRT(code).trimmed().size(), 23u) << code;
  for (std::int32_t code = 0; code <= 10; ++code) EXPECT_LE(WAVPRT(code).trimmed().size(), 23u) << code;
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
