// The order check of the abscissae of a user's table file.
#include "util/table_order.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// The first two entries set the direction, and the result is the 1-based row of the later entry of
// the first pair that breaks it, or 0. In 0.3, 0.9, 0.6 the table rises, so 0.6 in row 3 is
// reported.
TEST(TableOrder, FirstEntryThatBreaksStrictMonotony) {
  // Comparisons of order with a NaN are false, so a NaN in row 1 shows up only at row 2.
  const float nan = std::nanf("");
  const float inf = INFINITY;
  struct Case {
    const char* name;
    std::vector<float> w;
    std::int32_t row;
  };
  const Case cases[] = {
      {"rising", {0.3f, 0.6f, 0.9f, 1.5f}, 0},
      {"falling", {1.5f, 0.9f, 0.6f, 0.3f}, 0},
      {"a turn back", {0.3f, 0.9f, 0.6f, 1.5f}, 3},
      {"a turn up in a falling table", {360.0f, 180.0f, 270.0f}, 3},
      {"a repeat in the middle", {0.0f, 90.0f, 90.0f, 180.0f}, 3},
      {"the first two equal", {1.0f, 1.0f, 2.0f}, 2},
      {"the last step turns", {1.0f, 2.0f, 3.0f, 2.5f}, 4},
      {"no number first", {nan, 1.0f, 2.0f}, 2},
      {"no number inside", {0.1f, nan, 0.3f}, 2},
      {"no number last", {0.1f, 0.2f, nan}, 3},
      {"infinite ends are ordered", {-inf, 0.0f, inf}, 0},
      {"one entry", {5.0f}, 0},
      {"none", {}, 0},
  };
  for (const Case& c : cases) {
    // For the empty table data() may be null, so the 0 has to follow from the count.
    EXPECT_EQ(first_unordered_entry(c.w.data(), static_cast<std::int32_t>(c.w.size())), c.row) << c.name;
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
