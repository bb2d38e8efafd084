// The line table stage's own working values, kept for one call of MRSTAT and
// shared by its steps: set-up, layer loop, summary values and mean states.
#pragma once

#include <cstdint>

#include "records/lincom.hpp"
#include "util/farray.hpp"

namespace harlox {

// How a line's pretension value HTENS is given (LODTYP); any other code is
// taken as an angle.
inline constexpr std::int32_t kPretensionTopAngle = 0;       // upper-end angle, degrees
inline constexpr std::int32_t kPretensionEndDistance = 1;    // horizontal end distance
inline constexpr std::int32_t kPretensionTopTension = 2;     // upper-end tension
inline constexpr std::int32_t kPretensionHorizontalLoad = 3; // horizontal load

struct LineStage {
  float diameter_factor = 0.0f;                      // inches or millimetres to length: 0.0833 or 0.001
  FArray<float, 3, kMaxLines> fairlead{};            // working fairleads: x, y and the height of layer 1; the first line of each table steps up with the layers
  float ZBOT = 0.0f;                                 // height of layer 1 relative to the nominal fairlead height
  bool scheme_set = false;                           // the row scheme has been computed
  bool hmin_given = false;                           // HMIN was positive when the stage started
  bool doubling = false;                             // doubling rows (else geometric)
  std::int32_t crossover = 0;                        // last row of the doubling part
  float linear_step = 0.0f;                          // load step of the rows after the crossover
  float load_ratio = 0.0f;                           // TLOAD / HMIN
  float geo_exponent = 0.0f;                         // ln(load ratio) / (NUMTAB - 2)
  float hanging_weight = 0.0f;                       // weight hanging from the upper end of a free-hanging line at zero load
};

// The layer loop: every table of every layer, the taut-to-limp check and the
// top-tension splines across the layers.
void build_line_tables(LineStage& stage);

// Summary values of table t (totals, masses), its hanging weight, and the
// starting compliances of its curve elements restored.
void table_summary(LineStage& stage, std::int32_t t);
// Vertical tendon stiffness of table t at the middle layer (tension-leg and
// spar programs), after row 1.
void tendon_stiffness(LineStage& stage, std::int32_t t);
// Mean (pretension) state of every line of table t, at the middle layer.
void mean_states(std::int32_t t);

// The vertical span of table t: its first line's working fairlead above the
// lower end (the barge towpoint for the towline).
float table_span(const LineStage& stage, std::int32_t t);
// The draft of the vessel that carries the upper ends of table t's lines,
// ft or m: the tug's for a towline (in the first block when the barge is
// treated as an anchor, else in the second), whose towpoint height the
// fairlead holds. A fairlead height less it is the height above the water.
float upper_end_draft(std::int32_t t);

}  // namespace harlox
