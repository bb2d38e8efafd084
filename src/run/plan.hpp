// The steps of a run, decided from the case words alone: which analysis
// stages run and in which order (the order of their report sections), how
// many vessel passes, which low-frequency excursion stage, whether the
// time-domain support files are written, and the offset cases of the line
// loads with the report case last.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "records/tpcm.hpp"
#include "run/options.hpp"

namespace harlox {

// The analysis stages, by their entry routines.
enum class Stage : std::int32_t {
  MRSTAT,   // S1 line tables; "HAROUT.ktxt"
  QSTAT,    // S2 static equilibrium; "MEANOUT.ktxt"
  AUXPRP,   // S3 vessel responses, one pass per vessel (tug first)
  QDYNAM2,  // S4 low-frequency dynamics
  QUASOT,   // S5 low-frequency excursions; "LOWOUT.ktxt" and the time-domain export
  QUASOT2,  // S5, the legacy excursion stage (--legacy-lf): no export
  DYNLIN,   // S6 per offset case: DYNLIN, then RANLIN when the plan says so
  WRTXCL,   // S7 the summary "XCLDAT.ktxt"
};

// Offset cases of the line-load stages: every stage and record numbers them so.
inline constexpr std::int32_t kOffsetOneSigma = 1;  // one-sigma low-frequency offset
inline constexpr std::int32_t kOffsetTwoSigma = 2;  // two-sigma low-frequency offset
inline constexpr std::int32_t kOffsetExtreme = 3;   // storm extreme low-frequency offset
inline constexpr std::int32_t kOffsetMean = 4;      // mean offset

struct StepPlan {
  std::vector<Stage> stages;           // in run order
  std::int32_t vessel_passes = 0;      // AUXPRP passes: 2 tug then barge, 1 the tug moored alone, held in the first block
  bool export_files = false;           // "td_aux" made before S5, whose QUASOT writes the time-domain files
  bool snapshot = false;               // the vessel state is kept before S5 and put back after it
  std::vector<std::int32_t> offset_cases;  // offset cases of S6 in run order, the report case last
  std::int32_t report_case = 0;        // K: the case whose RANLIN prints "RANOUT.ktxt"; 0 without S6
  bool line_statistics = false;        // RANLIN follows each DYNLIN (not in transfer-function-only runs)
  bool mean_levels = false;            // no low-frequency levels were stored: cases 1 to 3 run at the mean pose, for the summary

  bool runs(Stage stage) const;
};

// The plan of a run of this case with these options; reads only the case words.
StepPlan plan_steps(const TPCM& rec, const RunOptions& options);

// The report case K of the peak line-load algorithm: LBOUND 0 the mean, 1 and
// 4 the extreme, 2 and 3 the one- or two-sigma offset as ONETWO chooses; any
// other code takes code 1's case.
std::int32_t report_case_of(std::int32_t LBOUND, std::int32_t ONETWO);

// What S6 hands DYNLIN and RANLIN for offset case L (1 to 4): the horizontal
// end distances and vertical fairlead offsets per line (the maximum-load side
// of the low-frequency extremes for cases 1 to 3, the mean pose for case 4),
// the mean plan directions of the lines, the mean pose of the vessel, and
// the case's label. Every case is evaluated in the frame of the mean pose,
// where the motion files were written. With MEAN_LEVELS every case is the
// mean pose under the mean's label.
struct OffsetCaseArgs {
  std::int32_t case_number;        // L
  const float* RANCPT;             // 150 floats: horizontal fairlead-to-anchor distance per line
  const float* ZANCPT;             // 150 floats: vertical fairlead offset per line
  const float* ANGDPT;             // 150 floats: plan direction fairlead to anchor per line, degrees
  const float* VESLOC;             // 3 floats: mean pose x, y (length) and heading (radians)
  std::string_view LOWOFF;         // the label printed for the case
};
OffsetCaseArgs offset_case_args(std::int32_t L, bool mean_levels = false);

}  // namespace harlox
