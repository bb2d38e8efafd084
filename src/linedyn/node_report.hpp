// The node-by-node tension tables of the line-load statistics report: for
// every line selected for dynamic evaluation, the mean, maximum and minimum
// tension at each element end (node) from the fairlead to the anchor, with
// the low-frequency and wave-frequency contributions, at the characteristic
// level (section XI) and at the storm extreme (section XII).
#pragma once

#include <cstdint>
#include <string_view>

#include "linedyn/line_lowvar.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "util/farray.hpp"
#include "util/logical.hpp"

namespace harlox {

// End accelerations in units of g per line, offset case and statistic level.
using EndAccelerations = FArray<float, kMaxLines, kOffsetCases, 6>;

// Prints both node tables of offset case LFINDEX (1..6) on IOUNIT when
// IOFLAG is set; otherwise prints nothing and does not pause.
//   ALGFLG   peak-load algorithm code (the case's LBOUND)
//   TQSVAR   top tension at the two low-frequency extremes per line, level and
//            side (side 1 the higher)
//   TUGACC, BRGACC  fairlead-end and anchor-end accelerations (g); the
//            anchor node's floor is BMIN0, which RANLIN formed from BRGACC
//   RANCPT, LOWOFF, TLWSNP, BLWSNP, VESLOC, BQSVAR: shared with the
//            line-level tables' argument list; not read here.
// Each printed line is re-solved at its mean state, its offset-case state and
// its two low-frequency states of the level (NODE_EVAL, from tan TOPANG_MEAN,
// 0.01 for a level line); lines not printed are not evaluated. On the screen
// each table ends with a pause; a back answer at the last one prints both
// tables again. Leaves LINCOM ITYP and the catenary work at the last line
// evaluated; stores nothing else.
void NODEOUT(const float* RANCPT, std::int32_t IOUNIT, std::string_view LOWOFF, std::int32_t ALGFLG,
             const float* TLWSNP, const float* BLWSNP, const float* VESLOC, const OffsetValues& TQSVAR,
             const OffsetValues& BQSVAR, logical IOFLAG, std::int32_t LFINDEX, const EndAccelerations& TUGACC,
             const EndAccelerations& BRGACC);

namespace nodeout_steps {

// The printed values of one line at a level: per node mean, maximum and
// minimum tension (less friction, not below 0), low-frequency and
// wave-frequency contributions.
struct NodeRows {
  std::int32_t nodes = 0;          // NELEM + 1
  float mean[kMaxNodes] = {};      // force
  float maximum[kMaxNodes] = {};   // force
  float minimum[kMaxNodes] = {};   // force
  float low[kMaxNodes] = {};       // low-frequency contribution (+), force
  float wave[kMaxNodes] = {};      // wave-frequency contribution (+), force
};

// The algorithm label of ALGFLG ("One" or "Two" forms by ONETWO).
std::string_view algorithm_label(std::int32_t ALGFLG, std::int32_t ONETWO);

// The node rows of line ILIN at level W (1..3) for offset case LFINDEX. The
// minima are raised to the floor of the end acceleration (at the fairlead
// and the anchor node the line table's, OUTCOM TMIN0 and BMIN0; BRGACC
// reaches them through BMIN0 and is not read), but never above the node's
// mean.
void evaluate_line(std::int32_t ILIN, std::int32_t W, std::int32_t SIGSEL, std::int32_t ALGFLG,
                   std::int32_t LFINDEX, const OffsetValues& TQSVAR, const EndAccelerations& TUGACC,
                   const EndAccelerations& BRGACC, NodeRows& rows);

// The top-slope estimate of a stored top angle: its tangent, 0.01 for 0.
float slope_estimate(float TOPANG);

}  // namespace nodeout_steps

}  // namespace harlox
