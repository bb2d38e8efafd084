// The first analysis stage, MRSTAT: the catenary interpolation tables of every
// line table and fairlead-height layer, the per-table masses, every line's
// mean state, and report section I (with Ib, Ic and III on request) in the
// main report "HAROUT.ktxt" with the plot file "STATPLT.plt".
//
// Called once per run, before every other stage, with the case record loaded
// and the run's gravity set (set_run_gravity). It changes the case record in
// memory: the working moment centre, and under a static trim or heel the
// fairleads and the line types, renumbered one table per line.
#pragma once

#include <cstdint>
#include <string>

#include "records/tpcm.hpp"

namespace harlox {

// The fewest rows (NUMTAB) the line tables of case T can have for the
// stages the case runs: kFewestTableRows for the statics alone; with the
// dynamic stages (LQUAS) also an energy table of the slow motions, which
// spreads its rows to both sides of the balance and with three would hold
// it at its first row; and where the rows double from the smallest load, the
// rows up to the crossover and two after it, which the linear step divides
// among (the whole-run tow, with no smallest load given, needs ten).
std::int32_t fewest_table_rows(const TPCM& t);
// The smallest nonzero load of case T's line tables as the line table stage
// takes it: HMIN, or its default when the case gives none.
float smallest_table_load(const TPCM& t);
// Whether the doubling part of case T's line tables ends at row 1 or later,
// as the line table stage needs: it does where the rows rise geometrically,
// and where they double from the smallest load while a tenth of the largest
// load TLOAD is above half of it (TLOAD above five times the smallest load).
bool crossover_in_rows(const TPCM& t);
// The same with the tables' smallest nonzero load HMIN and largest load
// TLOAD in place of the case's (a rule seeking the edge of either).
bool crossover_in_rows(const TPCM& t, float HMIN, float TLOAD);
// Whether the doubling part of case T's line tables ends where a table of
// the most rows (kMaxTableRows) still has the two rows after it that the
// linear step needs: the crossover row at most kMaxTableRows - 2, as the
// line table stage computes it. It does where the rows rise geometrically,
// and where they double while TLOAD/HMIN is below largest_doubling_ratio()
// (a tenth of TLOAD within 2^88 times HMIN; the stage's 32-bit logarithm
// puts the edge within a few millionths of that ratio); a smaller HMIN
// would need more rows than any table has.
bool doubling_fits_table(const TPCM& t);
// The largest ratio of the largest to the smallest table load that the
// rows of a table of the most rows hold where they double: ten times 2 to
// the power kMaxTableRows - 2 (about 3.09e27).
double largest_doubling_ratio();
// The steepest node slope (the tangent of the line angle) at which the line
// tables compute an element's horizontal span: the span takes log(R + P) of
// the slope P at each end and its secant R = sqrt(P^2 + 1) in double
// precision, which tells R from -P for every |P| below 2^26; at a slope of
// -2^26, and ever more often below it (always from -2^27 down), R + P is 0
// and the span infinite.
inline constexpr double kSteepestSpanSlope = 67108864.0;  // 2^26
// The line type of case T (among those with lines) whose weight is the
// largest: its elements' weights in water summed by magnitude (a buoyant
// element lifts as much as it weighs; under the waterline rule the first
// buoyant one may take any weight between its weights in water and in air,
// and counts by the larger). In a line hanging between its ends no node
// bears a larger vertical load, so its slope is at most that weight over the
// horizontal load. Type 0 and no weight when no type has lines.
struct TableWeight {
  std::int32_t type;  // the line type, 0: none
  double weight;      // kips or metric tons
};
TableWeight heaviest_table_weight(const TPCM& t);
// Whether every row of case T's line tables has a finite span: the rows'
// smallest nonzero load (smallest_table_load) above the heaviest table
// weight over kSteepestSpanSlope, so that no node is as steep as that.
bool spans_finite_in_table(const TPCM& t);
// The rows case T can have, as the refusals of another count name them:
// "10 to 90".
std::string table_rows(const TPCM& t);

// The whole first stage.
void MRSTAT();

// Copies element IELFRM of line type ITPFRM of the case record to element
// IELTO of type ITPTO (name, length, diameter, weights, spare value,
// coefficients, strength, compliances), and the type's clump weight and
// spring buoy for the types 1 to 12 that have them.
void COPY2(const std::int32_t& IELTO, const std::int32_t& IELFRM, const std::int32_t& ITPTO,
           const std::int32_t& ITPFRM);

}  // namespace harlox
