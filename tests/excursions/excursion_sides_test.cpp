// The ordering of the two offset states of each line after the excursion
// stage: the state of the larger top tension on side 1, each state moved
// whole, so that the line table and the node table read one state per side.
#include "excursions/excursion_sides.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr std::int32_t kLines = 2;

// A value that names its member, line, case, side and node, so that every
// moved value shows where it came from.
float tag(int member, std::int32_t L, std::int32_t CASE, std::int32_t side, std::int32_t node = 0) {
  return static_cast<float>(member * 10000 + L * 1000 + CASE * 100 + side * 10 + node);
}

// The members of a state, in the order of tag's member number.
struct StateMembers {
  FArray<float, kMaxLines, kOffsetCases, kExcursionSides>* side_values[9];
  FArray<float, kMaxNodes, kMaxLines, kOffsetCases, kExcursionSides>* node_values[5];
};

StateMembers members() {
  OUTCOM& o = outcom;
  LINCOM& c = lincom;
  return {
      {&o.TQSRAN, &o.BQSRAN, &o.RLOVAR, &o.DZTOTL, &o.H_MEAN, &o.TOPANG_MEAN, &o.TOP_HINGAY_LO, &c.REXTRM, &c.ZEXTRM},
      {&o.NODE_T, &o.TMEANI, &o.NODE_X, &o.NODE_Y, &o.NODE_Z}};
}

// Every member of every line, case and side tagged, the top tension too: the
// minus state pulls harder (its tag is the larger), but for line 2, whose
// plus state's top tension is raised above its minus state's.
void tag_states() {
  tpcm.NLIN = kLines;
  const StateMembers m = members();
  for (std::int32_t L = 1; L <= kLines + 1; ++L)
    for (std::int32_t CASE = 1; CASE <= kOffsetCases; ++CASE)
      for (std::int32_t side = 1; side <= kExcursionSides; ++side) {
        for (int i = 0; i < 9; ++i) (*m.side_values[i])(L, CASE, side) = tag(i + 1, L, CASE, side);
        for (int i = 0; i < 5; ++i)
          for (std::int32_t node = 1; node <= kMaxNodes; ++node)
            (*m.node_values[i])(node, L, CASE, side) = tag(i + 20, L, CASE, side, node);
      }
  for (std::int32_t CASE = 1; CASE <= kOffsetCases; ++CASE) outcom.TQSRAN(2, CASE, 1) = tag(1, 2, CASE, 3);
}

// Every member of line L in CASE holds on SIDE the state tagged FROM.
void expect_state(std::int32_t L, std::int32_t CASE, std::int32_t side, std::int32_t from) {
  const StateMembers m = members();
  for (int i = 0; i < 9; ++i) {
    // Line 2's plus top tension carries its raised tag.
    const bool raised = i == 0 && L == 2 && from == 1;
    const float expected = tag(i + 1, L, CASE, raised ? 3 : from);
    EXPECT_EQ((*m.side_values[i])(L, CASE, side), expected) << "member " << i + 1 << " line " << L << " case " << CASE;
  }
  for (int i = 0; i < 5; ++i)
    for (std::int32_t node = 1; node <= kMaxNodes; ++node)
      EXPECT_EQ((*m.node_values[i])(node, L, CASE, side), tag(i + 20, L, CASE, from, node))
          << "node member " << i + 20 << " node " << node << " line " << L << " case " << CASE;
}

// Line 1's minus state pulls harder in every case: it moves to side 1 with
// its bottom tension, horizontal load, angles, spans, distances and node
// table. Line 2 already has the harder state on side 1 and stays; the mean
// case and the lines past the run's stay whatever their order.
TEST(ExcursionSides, TheStateOfTheLargerTopTensionMovesWholeToSideOne) {
  tag_states();
  order_excursion_sides();
  for (std::int32_t CASE = 1; CASE <= kOffsetCases; ++CASE) {
    SCOPED_TRACE(CASE);
    const bool ordered = CASE != kOffsetCaseMean;
    expect_state(1, CASE, 1, ordered ? 2 : 1);
    expect_state(1, CASE, 2, ordered ? 1 : 2);
    expect_state(2, CASE, 1, 1);
    expect_state(2, CASE, 2, 2);
    expect_state(kLines + 1, CASE, 1, 1);
    expect_state(kLines + 1, CASE, 2, 2);
  }
}

// Equal top tensions leave the sides as they are, bottom tensions and all:
// the storm ensemble's cases hold one state on both sides, with the node
// table on side 1 alone.
TEST(ExcursionSides, EqualTopTensionsStay) {
  tpcm.NLIN = 1;
  OUTCOM& o = outcom;
  for (std::int32_t CASE = 1; CASE <= kOffsetCases; ++CASE) {
    o.TQSRAN(1, CASE, 1) = o.TQSRAN(1, CASE, 2) = 12.5f;
    o.BQSRAN(1, CASE, 1) = 3.0f;
    o.BQSRAN(1, CASE, 2) = 4.0f;
    o.TMEANI(1, 1, CASE, 1) = 12.5f;
  }
  order_excursion_sides();
  for (std::int32_t CASE = 1; CASE <= kOffsetCases; ++CASE) {
    EXPECT_EQ(o.BQSRAN(1, CASE, 1), 3.0f);
    EXPECT_EQ(o.BQSRAN(1, CASE, 2), 4.0f);
    EXPECT_EQ(o.TMEANI(1, 1, CASE, 1), 12.5f);
    EXPECT_EQ(o.TMEANI(1, 1, CASE, 2), 0.0f);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
