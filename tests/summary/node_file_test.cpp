// The node-motion file's mean geometry block of a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "summary/node_file.hpp"
#include "support/capture_unit.hpp"

namespace harlox {
namespace {

constexpr int kUnit = 123;
constexpr int kLine = 7, kType = 3;

// Line 7 of type 3 (two elements), tables of three rows in the middle
// layer: distance 100, 200, 300; fairlead angle 0.1, 0.2, 0.4; anchor angle
// 0, 0.02, 0.06 radians. Mean separation 250 (angles 0.3 and 0.04).
void line_fixture() {
  tpcm.v1.NTAB = 3;
  tpcm.NELEM(kType) = 2;
  LINCOM& l = lincom;
  l.MIDLYR = 1;
  l.LINEID(kLine) = kType;
  l.ANGDPP(kLine) = 135.25f;
  const float distance[3] = {100, 200, 300}, top[3] = {0.1f, 0.2f, 0.4f}, bottom[3] = {0.0f, 0.02f, 0.06f};
  for (int r = 1; r <= 3; ++r) {
    l.ANCDST(r, 1, kType) = distance[r - 1];
    l.TOPANG(r, 1, kType) = top[r - 1];
    l.BOTANG(r, 1, kType) = bottom[r - 1];
  }
  OUTCOM& o = outcom;
  o.NODE_X(1, kLine, 4, 1) = 250.0f;
  o.NODE_Z(1, kLine, 4, 1) = 40.5f;
  o.NODE_X(1, kLine, 4, 2) = 1.0e5f;  // only the mean case's plus slot is read
  o.TMEAN(kLine) = 812.5f;
  o.BMEAN(kLine) = 790.25f;
  o.NODE_T(1, kLine, 4, 1) = 0.5f;
  o.NODE_T(2, kLine, 4, 1) = 0.25f;
  o.NODE_T(3, kLine, 4, 1) = 0.0f;
}

std::vector<std::string> block_lines(bool write) {
  testing::CapturedUnit unit(kUnit);
  EXPECT_EQ(write_line_mean_geometry(kLine, kType, kUnit, write), write);
  std::vector<std::string> lines = unit.lines();
  return lines;
}

const std::vector<std::string> kHeader = {
    " ++> Line   7",
    "",
    " \tFairlead & Anchor Mean Values",
    "",
    " \tFairlead-End Line Plan Angle:        \t    135.25",
    " \tFairlead-End Line Vertical Angle:    \t     17.19",
    " \tAnchor Uplift Angle:                 \t      2.29",
    "",
    " \tFairlead-Anchor Lateral  Separation: \t    250.00",
    " \tFairlead-Anchor Vertical Separation: \t     40.50",
    "",
    " \tFairlead Tension:                    \t    812.50",
    " \tAnchor Tension:                      \t    790.25",
    "",
    "",
    " Mean Line Tangent Angles (degrees; positive downwards from horizontal)",
    "",
};

TEST(LineMeanGeometryBlock, ValuesAndOneAngleRowPerNode) {
  line_fixture();
  std::vector<std::string> expected = kHeader;
  expected.insert(expected.end(), {"   F'lead_T  \t       26.57", "   Node 2_T  \t       14.04",
                                   "   Anchor_T  \t         .00"});
  EXPECT_EQ(block_lines(true), expected);
}

TEST(LineMeanGeometryBlock, ExcludedLineWritesZeroAnglesAndTheGateWritesNothing) {
  line_fixture();
  lincom.LINEID(kLine) = kType + 1024;
  std::vector<std::string> expected = kHeader;
  expected.insert(expected.end(), {"   F'lead_T  \t         .00", "   Node 2_T  \t         .00",
                                   "   Anchor_T  \t         .00"});
  EXPECT_EQ(block_lines(true), expected);
  EXPECT_TRUE(block_lines(false).empty());
}

TEST(LineMeanGeometryBlock, NodeLabelsOfLongLinesAndEqualTableRows) {
  line_fixture();
  tpcm.NELEM(kType) = 25;
  // Rows 2 and 3 at one distance: the lower row's angle.
  lincom.ANCDST(3, 1, kType) = 200.0f;
  outcom.NODE_X(1, kLine, 4, 1) = 200.0f;
  const std::vector<std::string> lines = block_lines(true);
  ASSERT_EQ(lines.size(), kHeader.size() + 26);
  EXPECT_EQ(lines[5], " \tFairlead-End Line Vertical Angle:    \t     11.46");
  EXPECT_EQ(lines[kHeader.size() + 1].substr(0, 13), "   Node 2_T  ");
  EXPECT_EQ(lines[kHeader.size() + 11].substr(0, 13), "   Node12_T  ");
  EXPECT_EQ(lines[kHeader.size() + 24].substr(0, 13), "   Node25_T  ");
  EXPECT_EQ(lines.back().substr(0, 13), "   Anchor_T  ");
}

}  // namespace
}  // namespace harlox
