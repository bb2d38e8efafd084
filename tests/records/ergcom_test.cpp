// The energy-table record: zero at the start, and its other names reaching
// the same words as the tables they stand for.
#include <gtest/gtest.h>

#include "records/ergcom.hpp"
#include "records/reset.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// The record is global and may hold another test's values, so it is reset before the byte check.
// The second reset then has to clear words known to be nonzero.
TEST(EnergyRecord, StartsZeroAndResetsToZero) {
  reset_records();
  const ERGCOM& e = ergcom;
  const auto* words = reinterpret_cast<const unsigned char*>(&e);
  for (std::size_t i = 0; i < sizeof e; ++i) ASSERT_EQ(words[i], 0u) << "byte " << i;
  ergcom.SRGERG(90) = 1.0f;
  ergcom.ERGDUM(14) = 2.0f;
  ergcom.SPRNGX_L = 3.0f;
  reset_records();
  EXPECT_EQ(ergcom.SRGERG(90), 0.0f);
  EXPECT_EQ(ergcom.ERGDUM(14), 0.0f);
  EXPECT_EQ(ergcom.SPRNGX_L, 0.0f);
}

TEST(EnergyRecord, OtherNamesReachTheSameWords) {
  reset_records();
  ERGCOM& e = ergcom;
  // Each table gets its own range of values, offset by 0, 100 and 200, so a value read back tells
  // both its table and its point.
  for (int i = 1; i <= kEnergyPoints; ++i) {
    e.SRGERG(i) = static_cast<float>(i);
    e.SWYERG(i) = static_cast<float>(100 + i);
    e.YAWERG(i) = static_cast<float>(200 + i);
  }
  const int points[] = {1, 45, 90};
  for (int i : points) {
    EXPECT_EQ(&e.ENGVAR(i, 1), &e.SRGERG(i));
    EXPECT_EQ(&e.ENGVAR(i, 2), &e.SWYERG(i));
    EXPECT_EQ(&e.ENGVAR(i, 3), &e.YAWERG(i));
    EXPECT_EQ(&e.PENFUN()(i), &e.SRGERG(i));
    EXPECT_EQ(&e.BUYPEN()(i), &e.BSRGEG(i));
  }
  e.ENGVAR(7, 2) = -5.0f;
  EXPECT_EQ(e.SWYERG(7), -5.0f);
  const ERGCOM& c = e;
  // Point 90 of column 3 was filled with 200 + 90, and is read here through the const access.
  EXPECT_EQ(c.ENGVAR(90, 3), 290.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
