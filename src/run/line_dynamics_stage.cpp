#include "run/line_dynamics_stage.hpp"

#include "linedyn/dynlin.hpp"
#include "linedyn/ranlin.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "util/files.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kFormatted = 1;       // QZOPEN: a formatted file
constexpr std::int32_t kReplace = 0;         // QZOPEN: replaced by an empty one
constexpr std::string_view kCaller = "Harlox";
// The line dynamics of a run form no net vessel loads: section IX is never
// printed for a tow.
constexpr std::int32_t kOnePass = 0;
// Statistic levels the low-frequency stage fills besides the mean (4).
constexpr std::int32_t kLowFrequencyLevels[] = {1, 2, 3, 5, 6};
constexpr std::int32_t kMeanSide = 1;

template <class Table>
void per_line_to_mean(Table& t, std::int32_t line, std::int32_t level) {
  for (std::int32_t side = 1; side <= kExcursionSides; ++side) t(line, level, side) = t(line, kOffsetCaseMean, side);
}

// Node tables hold the mean state on side 1 only.
template <class Table>
void per_node_to_mean(Table& t, std::int32_t line, std::int32_t level) {
  for (std::int32_t side = 1; side <= kExcursionSides; ++side)
    for (std::int32_t node = 1; node <= kMaxNodes; ++node)
      t(node, line, level, side) = t(node, line, kOffsetCaseMean, kMeanSide);
}

}  // namespace

void mean_state_at_every_level() {
  OUTCOM& o = outcom;
  for (std::int32_t line = 1; line <= kMaxLines; ++line) {
    for (std::int32_t level : kLowFrequencyLevels) {
      for (std::int32_t side = 1; side <= kExcursionSides; ++side) {
        o.TQSRAN(line, level, side) = o.TMEAN(line);
        o.BQSRAN(line, level, side) = o.BMEAN(line);
      }
      per_line_to_mean(o.DZTOTL, line, level);
      per_line_to_mean(o.H_MEAN, line, level);
      per_line_to_mean(o.TOPANG_MEAN, line, level);
      per_line_to_mean(o.RLOVAR, line, level);
      per_node_to_mean(o.TMEANI, line, level);
      per_node_to_mean(o.NODE_X, line, level);
      per_node_to_mean(o.NODE_Y, line, level);
      per_node_to_mean(o.NODE_Z, line, level);
      per_node_to_mean(o.NODE_T, line, level);
    }
  }
}

void run_line_dynamics_stage(const StepPlan& plan) {
  TPCM& t = tpcm;
  if (plan.runs(Stage::QUASOT) && t.LOWMOT == 0) mean_state_at_every_level();
  const bool to_file = t.IUNIT == kReportFileUnit;
  const std::int32_t IOUNIT = to_file ? kDynoutUnit : t.IUNIT;
  if (to_file) QZOPEN(kDynoutFile, kFormatted, kReplace, t.IDRIVE, kDynoutUnit, kCaller, t.EDUNIT, t.CMPUTR);
  for (std::int32_t L : plan.offset_cases) {
    const OffsetCaseArgs a = offset_case_args(L, plan.mean_levels);
    DYNLIN(a.RANCPT, a.ZANCPT, a.ANGDPT, kOnePass, a.LOWOFF, IOUNIT, a.VESLOC, L);
    if (!plan.line_statistics) continue;
    // Each call that prints replaces "RANOUT.ktxt": only the report case,
    // run last, prints (and keeps the summary copies of its minima).
    const logical LRANPT = L == plan.report_case ? 1 : 0;
    RANLIN(a.RANCPT, a.ZANCPT, t.IUNIT, a.LOWOFF, a.VESLOC, LRANPT, L);
  }
  if (to_file) HCLOSE(kDynoutUnit, kDynoutFile, kCaller, t.EDUNIT);
}

}  // namespace harlox
