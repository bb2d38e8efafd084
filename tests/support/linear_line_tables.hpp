// Line tables with a linear load law, written straight into LINCOM, so that
// the equilibrium routines can be checked against closed forms: the
// horizontal load of a line of the table at end distance d is
//   H = H0 + k (d - d0)
// at every layer, over rows of equal load steps (from H = 0 unless asked
// otherwise). The upper-end
// tension equals H and the upper-end angle is 0, so the lines pull
// horizontally (no vertical force).
#pragma once

#include <cstdint>

namespace harlox::testing {

struct LinearTable {
  float H0 = 100.0f;  // horizontal load at the reference distance d0, force
  float k = 2.0f;     // slope of the load against the distance, force per length
  float d0 = 1000.0f; // reference (pretension) end distance, length
  std::int32_t rows = 90;  // table rows written (NUMTAB): loads first, first + step, ...
  float step = 10.0f; // horizontal-load step between rows, force
  // Load of row 1, force. Real tables start at 0 (a slack line holds the
  // first row); a negative first load carries the linear law on past the
  // slack point, a line that pushes, as the closed forms of a symmetric
  // spread at large offsets assume.
  float first = 0.0f;
};

// Writes table `table` of LINCOM (every layer of the case's NLAYER, at least
// one) and the shared HLOD column, sets the case's NUMTAB to t.rows and,
// when LINCOM's MIDLYR is 0, MIDLYR to 1.
void write_linear_table(std::int32_t table, const LinearTable& t);

// One line of a spread: its table, the anchor's direction from the fairlead
// (degrees, global) and the fairlead (x, y, z) in vessel axes.
struct LinearLine {
  std::int32_t table = 1;
  float angdep = 0.0f;
  float fairlead[3] = {0.0f, 0.0f, 0.0f};
};

// Line `line`: LINEID = table, RANC = RANCP = t.d0 of that table, the
// departure angle ANGDEP (and ANGDPP), the fairlead RFLD; NLIN grows to
// cover it.
void set_linear_line(std::int32_t line, const LinearLine& l, const LinearTable& t);

// The spread of the equilibrium checks: four lines of table 1 from fairleads
// at the centre of gravity to anchors at distance t.d0 along +x, +y, -x, -y
// (lines 1 to 4), heading 0, XSALM 0. Plan stiffness at the origin:
// 2 k + 2 H0 / d0 along each axis.
void linear_four_line_spread(const LinearTable& t = {});

// The line of the mean-state checks: the linear table `table` (defaults)
// with top angle 0.001 H, bottom angle 0.0005 H, grounded length 500 - H
// and friction 0.1 H per row, total weight 30, two elements of 300 with wet
// weights 0.05 and 0.1 and small cubic compliances, a solid seabed, taken
// by line `line`; its stored mean height change DZTOTL(line, 4, 1) is 42.
// At the range 1012.5 the horizontal load is 125 (between rows 13 and 14).
void mean_state_line(std::int32_t line, std::int32_t table);

}  // namespace harlox::testing
