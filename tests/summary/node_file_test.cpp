// The node-motion file's mean geometry block of a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "summary/node_file.hpp"
#include "support/capture_unit.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr int kUnit = 123;
constexpr int kLine = 7, kType = 3;

// Line 7 of type 3 (two elements), tables of three rows in the middle
// layer: distance 100, 200, 300; fairlead angle 0.1, 0.2, 0.4; anchor angle
// 0, 0.02, 0.06 radians. Mean separation 250 (angles 0.3 and 0.04).
void line_fixture() {
  tpcm.v1.NTAB = 3;
  tpcm.NELEM(kType) = 2;
  LINCOM& l = lincom;
  // The layer number must match the second index of the three angle tables filled below, or the
  // lookup would read rows that were not set here.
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
  // Tangents are stored as slopes and printed in degrees: atan 0.5 = 26.57 at the fairlead, atan
  // 0.25 = 14.04 at node 2, and 0 at the anchor.
  o.NODE_T(1, kLine, 4, 1) = 0.5f;
  o.NODE_T(2, kLine, 4, 1) = 0.25f;
  o.NODE_T(3, kLine, 4, 1) = 0.0f;
}

// The writer's return value must equal the gate flag, so each call checks both the text and the
// result. The lines are copied out while the capture is still alive.
std::vector<std::string> block_lines(bool write) {
  testing::CapturedUnit unit(kUnit);
  EXPECT_EQ(write_line_mean_geometry(kLine, kType, kUnit, write), write);
  std::vector<std::string> lines = unit.lines();
  return lines;
}

// These lines are the same for every line state, so the angle rows start at index kHeader.size().
// The table angles are converted from radians, 0.3 giving 17.19 and 0.04 giving 2.29, while the
// plan angle 135.25 is printed as stored.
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
  // Exclusion is coded as an offset added to the type number. The header still carries the real
  // values; just the tangent angles turn to zero.
  lincom.LINEID(kLine) = kType + kLineExcluded;
  std::vector<std::string> expected = kHeader;
  expected.insert(expected.end(), {"   F'lead_T  \t         .00", "   Node 2_T  \t         .00",
                                   "   Anchor_T  \t         .00"});
  EXPECT_EQ(block_lines(true), expected);
  EXPECT_TRUE(block_lines(false).empty());
}

TEST(LineMeanGeometryBlock, NodeLabelsOfLongLinesAndEqualTableRows) {
  line_fixture();
  // 25 elements make 26 nodes, the last being the anchor. The fixture sets slopes for three nodes
  // only, so the checks below compare the 13-character labels and not the angles.
  tpcm.NELEM(kType) = 25;
  // Rows 2 and 3 at one distance: the lower row's angle.
  lincom.ANCDST(3, 1, kType) = 200.0f;
  // The separation falls exactly on the doubled distance, where interpolating between rows 2 and 3
  // would divide by zero. The expected angle is row 2's 0.2 radians, which is 11.46 degrees.
  outcom.NODE_X(1, kLine, 4, 1) = 200.0f;
  const std::vector<std::string> lines = block_lines(true);
  ASSERT_EQ(lines.size(), kHeader.size() + 26);
  EXPECT_EQ(lines[5], " \tFairlead-End Line Vertical Angle:    \t     11.46");
  EXPECT_EQ(lines[kHeader.size() + 1].substr(0, 13), "   Node 2_T  ");
  // Node n stands at offset n - 1 after the header, and its number is right-aligned in two
  // columns, so two-digit nodes lose the blank.
  EXPECT_EQ(lines[kHeader.size() + 11].substr(0, 13), "   Node12_T  ");
  EXPECT_EQ(lines[kHeader.size() + 24].substr(0, 13), "   Node25_T  ");
  EXPECT_EQ(lines.back().substr(0, 13), "   Anchor_T  ");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr int kTableLine = 4, kTableType = 2;

// Line 4 of type 2 (one element: fairlead and anchor rows). Fairlead node:
// X mean 300, one-sigma 304/297, two-sigma 310/288, extreme 320/280; Y mean
// 0, one-sigma 2/-1, two-sigma 3/-4, extreme 5/-6; Z 50 everywhere. Wave
// amplitudes along the tangent 3 (case 1, level 1), 8 (case 2, level 2), 7
// (case 3, level 3); along the normal 1, 2, 2. Flat tangent. The anchor
// node is all zero.
void table_fixture() {
  tpcm.NELEM(kTableType) = 1;
  tpcm.LBOUND = 1;
  tpcm.NODE_MOT_PERP = 0;
  lincom.LINEID(kTableLine) = kTableType;
  OUTCOM& o = outcom;
  // Rows are the offset cases one-sigma, two-sigma, extreme and mean; columns are the plus and
  // minus sides. The mean uses its plus side, so its second entry stays 0.
  const float x[4][2] = {{304, 297}, {310, 288}, {320, 280}, {300, 0}};
  const float y[4][2] = {{2, -1}, {3, -4}, {5, -6}, {0, 0}};
  for (int c = 1; c <= 4; ++c) {
    for (int s = 1; s <= 2; ++s) {
      o.NODE_X(1, kTableLine, c, s) = x[c - 1][s - 1];
      o.NODE_Y(1, kTableLine, c, s) = y[c - 1][s - 1];
      o.NODE_Z(1, kTableLine, c, s) = 50.0f;
    }
  }
  o.NODE_HF_TG_MOT(1, kTableLine, 1, 1) = 3, o.NODE_HF_TG_MOT(1, kTableLine, 2, 2) = 8;
  o.NODE_HF_TG_MOT(1, kTableLine, 3, 3) = 7;
  o.NODE_HF_ADA_MOT(1, kTableLine, 1, 1) = 1, o.NODE_HF_ADA_MOT(1, kTableLine, 2, 2) = 2;
  o.NODE_HF_ADA_MOT(1, kTableLine, 3, 3) = 2;
  pascom.VZBANDW = 0.4567f;
  pascom.VZTPEAK = 11.5f;
  pascom.FLD_RMS(kTableLine) = 0.5f;
  pascom.FLD_RAT(kTableLine) = 0.25f;
}

// A row as the file holds it: blank, label, a tab before each field.
std::string row(const std::string& label, std::vector<std::string> fields, bool closing_tab = false) {
  std::string r = " " + label;
  for (const std::string& f : fields) r += "\t" + std::string(12 - f.size(), ' ') + f;
  return closing_tab ? r + "\t" : r;
}

std::vector<std::string> tables_text() {
  testing::CapturedUnit unit(kUnit);
  write_node_tables(kTableLine, kTableType, 1, 2, kUnit);
  return unit.lines();
}

TEST(NodeTables, HeadAndOneRowPerNodeInEachComponent) {
  table_fixture();
  const std::string tags =
      " \t<Mean>\t<LF_RMS>\t<WF_RMS>\t<WF_Bandwdth>\t<WF_SpecPeak>\t<WF_Zero_Up>\t<Net_RMS>\t<Max_dLF_Plus>"
      "\t<Max_dLF_Minus>\t<WF_Max>\t<Max_dNet_Plus>\t<Max_dNet_Minus>";
  // The spectral columns belong to the line, not the node, so even an all-zero anchor shows them.
  // The period is 2 pi * 0.5 / 0.25 = 12.57.
  const std::vector<std::string> anchor_fields = {".00", ".00", ".00", ".4567", "11.50", "12.57",
                                                  ".00", ".00", ".00", ".00",   ".00",   ".00"};
  // For the fairlead X row, LF_RMS 5.00 agrees with averaging the larger one-sigma excursion 4 and
  // half the larger two-sigma one, 12 / 2 = 6. WF_RMS is (3 + 8 / 2) / 2 = 3.50, Net_RMS is
  // sqrt(25 + 12.25) = 6.10, and the net extremes are 20 + 7 = 27 either way. With a flat tangent,
  // Z takes the normal amplitudes and Y has no wave part.
  const std::vector<std::string> expected = {
      "",
      " Nodal <<positions>>: [X,Z] from anchor in plane of line; Z earth-vertical; X horizontal;  Y perpendicular "
      "to plane of line.",
      " Nodal << motions >>: [dx,dz] in plane of line; dz earth-vertical; dx horizontal; dy perpendicular to plane "
      "of line.",
      "",
      tags,
      "",
      row("  F'lead_X  ", {"300.00", "5.00", "3.50", ".4567", "11.50", "12.57", "6.10", "20.00", "-20.00", "7.00",
                           "27.00", "-27.00"}),
      row("  Anchor_X  ", anchor_fields),
      "",
      row("  F'lead_Y  ", {".00", "2.00", ".00", ".4567", "11.50", "12.57", "2.00", "5.00", "-6.00", ".00", "5.00",
                           "-6.00"}),
      row("  Anchor_Y  ", anchor_fields),
      "",
      row("  F'lead_Z  ", {"50.00", ".00", "1.00", ".4567", "11.50", "12.57", "1.00", ".00", ".00", "2.00", "2.00",
                           "-2.00"}),
      row("  Anchor_Z  ", anchor_fields),
      "",
  };
  EXPECT_EQ(tables_text(), expected);
}

TEST(NodeTables, LineAxesAndAnExcludedLine) {
  table_fixture();
  // A 45-degree tangent in line axes: the tangential amplitudes stand as
  // they are, the earth-axes ones would mix.
  outcom.NODE_T(1, kTableLine, 4, 1) = 1.0f;
  tpcm.NODE_MOT_PERP = 1;
  std::vector<std::string> lines = tables_text();
  EXPECT_EQ(lines[2],
            " Nodal << motions >>: [dx,dz] in plane of line; dz perpendicular to line; dx tangent to line; dy "
            "perpendicular to plane of line.");
  // X: LF excursion along the tangent 20 cos 45 = 14.14; WF 3.50 and 7.00.
  EXPECT_EQ(lines[6], row("  F'lead_X  ", {"300.00", "5.00", "3.50", ".4567", "11.50", "12.57", "6.10", "14.14",
                                           "-14.14", "7.00", "21.14", "-21.14"}));

  // A fairlead without motion rate has no crossing period: 0.
  pascom.FLD_RAT(kTableLine) = 0.0f;
  lines = tables_text();
  EXPECT_EQ(lines[7], row("  Anchor_X  ", {".00", ".00", ".00", ".4567", "11.50", ".00", ".00", ".00", ".00", ".00",
                                           ".00", ".00"}));

  // Unlike in the geometry block, exclusion here blanks every column, including the mean and the
  // spectral values.
  lincom.LINEID(kTableLine) = kTableType + kLineExcluded;
  lines = tables_text();
  const std::vector<std::string> zeros = {".00", ".00", ".00", ".0000", ".00", ".00",
                                          ".00", ".00", ".00", ".00",   ".00", ".00"};
  EXPECT_EQ(lines[6], row("  F'lead_X  ", zeros, true));
  EXPECT_EQ(lines[13], row("  Anchor_Z  ", zeros, true));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
