#include "run/plan.hpp"

#include <algorithm>
#include <array>

#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "statics/qstat.hpp"

namespace harlox {

namespace {

// The platform code under which the excursion stage writes no time-domain
// support files.
constexpr std::int32_t kComputerWithoutExport = 3;

// Whether the excursion stage stores the low-frequency levels 1 to 3: the
// legacy stage always, the current one only with its report output.
bool stores_levels(Stage excursions, const TPCM& rec) { return excursions == Stage::QUASOT2 || rec.LOWMOT != 0; }

// Offset cases the line-load stages run: all four when the excursion stage
// stored the low-frequency extremes or the summary reads them (it reads the
// wave-frequency amplitudes of cases 1 to 3, which then stand at the mean
// pose), else the mean alone.
std::vector<std::int32_t> available_cases(Stage excursions, const TPCM& rec) {
  if (stores_levels(excursions, rec) || rec.EXLOUT == 1)
    return {kOffsetOneSigma, kOffsetTwoSigma, kOffsetExtreme, kOffsetMean};
  return {kOffsetMean};
}

// The available cases but the report case in ascending order, then the
// report case: the results the later stages keep are then the report case's.
std::vector<std::int32_t> report_case_last(std::vector<std::int32_t> cases, std::int32_t K) {
  std::erase(cases, K);
  cases.push_back(K);
  return cases;
}

// The labels of the offset cases as the line-load reports print them.
constexpr std::array<std::string_view, 4> kOffsetLabels = {
    "specified line's one-sigma low-frequency offset",
    "specified line's two-sigma low-frequency offset",
    "specified line's extreme low-frequency offset",
    "each line's mean low-frequency offset",
};

}  // namespace

bool StepPlan::runs(Stage stage) const { return std::find(stages.begin(), stages.end(), stage) != stages.end(); }

std::int32_t report_case_of(std::int32_t LBOUND, std::int32_t ONETWO) {
  switch (LBOUND) {
    case kPeakLoadLowerBound: return kOffsetMean;
    case kPeakLoadApiSigmaLf:
    case kPeakLoadSigmaLf: return ONETWO == 1 ? kOffsetOneSigma : kOffsetTwoSigma;
    case kPeakLoadUpperBound:
    case kPeakLoadApiPeakLf:
    default: return kOffsetExtreme;
  }
}

StepPlan plan_steps(const TPCM& rec, const RunOptions& options) {
  StepPlan plan;
  plan.stages = {Stage::MRSTAT, Stage::QSTAT};
  // Statics only.
  if (rec.v1.LQUAS == 0) return plan;
  // The line-load transfer functions at the mean pose, without motion files.
  if (transfer_functions_only(rec)) {
    plan.stages.push_back(Stage::DYNLIN);
    plan.offset_cases = {kOffsetMean};
    plan.report_case = kOffsetMean;
    return plan;
  }
  // A barge treated as an anchor leaves one vessel, the tug.
  plan.vessel_passes = rec.v1.IANC != 0 ? 1 : 2;
  const Stage excursions = options.legacy_lf ? Stage::QUASOT2 : Stage::QUASOT;
  plan.stages.insert(plan.stages.end(), {Stage::AUXPRP, Stage::QDYNAM2, excursions});
  plan.snapshot = true;
  plan.export_files =
      excursions == Stage::QUASOT && rec.v1.WriteAuxDatFiles == 1 && rec.CMPUTR != kComputerWithoutExport;
  if (rec.v1.LDYN != 0) {
    plan.stages.push_back(Stage::DYNLIN);
    const std::vector<std::int32_t> cases = available_cases(excursions, rec);
    plan.mean_levels = !stores_levels(excursions, rec);
    // Without low-frequency levels only the mean offset is a real one to report.
    std::int32_t K = plan.mean_levels ? kOffsetMean : report_case_of(rec.LBOUND, rec.ONETWO);
    if (std::find(cases.begin(), cases.end(), K) == cases.end()) K = kOffsetMean;
    plan.offset_cases = report_case_last(cases, K);
    plan.report_case = K;
    plan.line_statistics = true;
  }
  if (rec.EXLOUT == 1) plan.stages.push_back(Stage::WRTXCL);
  return plan;
}

OffsetCaseArgs offset_case_args(std::int32_t L, bool mean_levels) {
  const std::int32_t k = std::clamp(L, kOffsetOneSigma, kOffsetMean);
  const bool mean = k == kOffsetMean || mean_levels;
  constexpr std::int32_t kMaximumLoadSide = 1;
  return OffsetCaseArgs{
      k,
      mean ? lincom.RANCP.data() : lincom.REXTRM.at(1, k, kMaximumLoadSide),
      mean ? lincom.ZANCP.data() : lincom.ZEXTRM.at(1, k, kMaximumLoadSide),
      lincom.ANGDPP.data(),
      equilb.RVES(),
      kOffsetLabels[static_cast<std::size_t>((mean ? kOffsetMean : k) - 1)],
  };
}

}  // namespace harlox
