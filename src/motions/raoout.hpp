// The transfer-function report of a vessel pass: one table of up to three
// degrees of freedom of the current heading (forces and torques, or
// responses), the force scale-factor page, the plot-file copies and curve
// blocks, and the driver that splits the selected degrees of freedom into
// tables.
#pragma once

#include <array>
#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// One table of the columns IDCLMN(1..NCOL) at heading IRAO; LFRFLG 1 forces
// and torques (then the scale-factor page), 0 responses. ROLINF: the table
// holds the roll column (a ship's roll damping line in the header).
void RAOOUT(const logical& ROLINF);

// Scale factors of the force and torque tables.
void SCALEF();

// The response tables of the current heading for the degrees of freedom the
// case selects (MOTION), three columns at most per table.
void RUTIL();

// How RUTIL groups the selected degrees of freedom: per table its columns
// (0 past the last) and its roll flag.
struct RaoTable {
  std::array<std::int32_t, 3> columns;
  bool rolinf;
};
struct RaoTables {
  std::array<RaoTable, 2> table;
  std::int32_t count;
};
RaoTables rutil_tables(const std::int32_t* MOTION);

}  // namespace harlox
