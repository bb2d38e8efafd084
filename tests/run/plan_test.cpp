// The step plan of a run as a table of case words: the stages in order, the
// vessel passes, the time-domain export and the snapshot around the
// excursion stage, the offset cases with the report case last; and the
// arguments of each offset case.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "run/plan.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using S = Stage;

struct PlanCase {
  const char* name;
  std::function<void(TPCM&)> words;  // on top of a full run (below)
  bool legacy_lf;
  std::vector<Stage> stages;
  std::int32_t passes;
  std::vector<std::int32_t> cases;  // offset cases in run order
  std::int32_t report_case;
  bool export_files;
  bool line_statistics;
};
void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

// Everything asked for: low-frequency dynamics with motions and the line
// loads, the summary and the time-domain files; two vessels; the report
// case from the one-sigma offset (LBOUND 2, ONETWO 1).
void full_run(TPCM& t) {
  reset_tpcm();
  t.v1.LQUAS = 1;
  t.v1.LDYN = 1;
  t.LOWMOT = 1;
  t.LBOUND = 2;
  t.ONETWO = 1;
  t.EXLOUT = 1;
  t.v1.WriteAuxDatFiles = 1;
  t.CMPUTR = 5;
}

const std::vector<Stage> kStatics = {S::MRSTAT, S::QSTAT};
const std::vector<Stage> kFull = {S::MRSTAT, S::QSTAT, S::AUXPRP, S::QDYNAM2, S::QUASOT, S::DYNLIN, S::WRTXCL};
const std::vector<Stage> kLegacy = {S::MRSTAT, S::QSTAT, S::AUXPRP, S::QDYNAM2, S::QUASOT2, S::DYNLIN, S::WRTXCL};

const PlanCase kPlanCases[] = {
    {"StaticsOnly", [](TPCM& t) { t.v1.LQUAS = 0; }, false, kStatics, 0, {}, 0, false, false},
    {"StaticsOnlyWinsOverTransferFunctions",
     [](TPCM& t) {
       t.v1.LQUAS = 0;
       t.v1.ISURGE() = 1;
       t.ONLYLD = 1;
     },
     false, kStatics, 0, {}, 0, false, false},
    {"TransferFunctionsOnly",
     [](TPCM& t) {
       t.v1.ISURGE() = 1;
       t.ONLYLD = 1;
     },
     false, {S::MRSTAT, S::QSTAT, S::DYNLIN}, 0, {4}, 4, false, false},
    {"FullOneSigmaReportCase", [](TPCM&) {}, false, kFull, 2, {2, 3, 4, 1}, 1, true, true},
    {"TwoSigmaReportCase", [](TPCM& t) { t.ONETWO = 2; }, false, kFull, 2, {1, 3, 4, 2}, 2, true, true},
    {"SigmaWithoutApiFactors", [](TPCM& t) { t.LBOUND = 3; }, false, kFull, 2, {2, 3, 4, 1}, 1, true, true},
    {"LowerBoundReportsTheMean", [](TPCM& t) { t.LBOUND = 0; }, false, kFull, 2, {1, 2, 3, 4}, 4, true, true},
    {"UpperBoundReportsTheExtreme", [](TPCM& t) { t.LBOUND = 1; }, false, kFull, 2, {1, 2, 4, 3}, 3, true, true},
    {"ApiPeakReportsTheExtreme", [](TPCM& t) { t.LBOUND = 4; }, false, kFull, 2, {1, 2, 4, 3}, 3, true, true},
    {"UnknownPeakCodeTakesCodeOne", [](TPCM& t) { t.LBOUND = 5; }, false, kFull, 2, {1, 2, 4, 3}, 3, true, true},
    // The summary reads the wave-frequency amplitudes of cases 1 to 3: they
    // run at the mean pose; the mean, the only real offset, is reported.
    {"NoLowFrequencyMotionsRunEveryCaseAtTheMean", [](TPCM& t) { t.LOWMOT = 0; }, false, kFull, 2, {1, 2, 3, 4}, 4,
     true, true},
    {"NoLowFrequencyMotionsNorSummaryLeaveTheMean",
     [](TPCM& t) {
       t.LOWMOT = 0;
       t.EXLOUT = 0;
     },
     false, {S::MRSTAT, S::QSTAT, S::AUXPRP, S::QDYNAM2, S::QUASOT, S::DYNLIN}, 2, {4}, 4, true, true},
    {"LegacyStageStoresTheExtremes", [](TPCM& t) { t.LOWMOT = 0; }, true, kLegacy, 2, {2, 3, 4, 1}, 1, false, true},
    {"NoExportOnPlatformThree", [](TPCM& t) { t.CMPUTR = 3; }, false, kFull, 2, {2, 3, 4, 1}, 1, false, true},
    {"NoExportUnasked", [](TPCM& t) { t.v1.WriteAuxDatFiles = 0; }, false, kFull, 2, {2, 3, 4, 1}, 1, false, true},
    {"BargeAsAnchorOnePass", [](TPCM& t) { t.v1.IANC = 1; }, false, kFull, 1, {2, 3, 4, 1}, 1, true, true},
    {"NoLineLoadsNoSummary",
     [](TPCM& t) {
       t.v1.LDYN = 0;
       t.EXLOUT = 0;
     },
     false, {S::MRSTAT, S::QSTAT, S::AUXPRP, S::QDYNAM2, S::QUASOT}, 2, {}, 0, true, false},
    {"SummaryWithoutLineLoads", [](TPCM& t) { t.v1.LDYN = 0; }, false,
     {S::MRSTAT, S::QSTAT, S::AUXPRP, S::QDYNAM2, S::QUASOT, S::WRTXCL}, 2, {}, 0, true, false},
};

class Plans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(Plans, FollowTheCaseWords) {
  const PlanCase& c = GetParam();
  full_run(tpcm);
  c.words(tpcm);
  const StepPlan plan = plan_steps(tpcm, RunOptions{false, c.legacy_lf});
  EXPECT_EQ(plan.stages, c.stages);
  EXPECT_EQ(plan.vessel_passes, c.passes);
  EXPECT_EQ(plan.offset_cases, c.cases);
  EXPECT_EQ(plan.report_case, c.report_case);
  EXPECT_EQ(plan.export_files, c.export_files);
  EXPECT_EQ(plan.line_statistics, c.line_statistics);
  EXPECT_EQ(plan.mean_levels, !c.legacy_lf && tpcm.LOWMOT == 0 && !plan.offset_cases.empty());
  // The vessel state is kept around the excursion stage whenever it runs.
  EXPECT_EQ(plan.snapshot, plan.runs(S::QUASOT) || plan.runs(S::QUASOT2));
}

INSTANTIATE_TEST_SUITE_P(Table, Plans, ::testing::ValuesIn(kPlanCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Cases 1 to 3 take the maximum-load side of their low-frequency extremes,
// case 4 the mean pose; every case the mean line directions.
TEST(OffsetCases, TakeTheirDistancesAndLabels) {
  for (int L = 1; L <= 3; ++L) {
    lincom.REXTRM(1, L, 1) = 100.0f * static_cast<float>(L);
    lincom.REXTRM(1, L, 2) = -1.0f;
    lincom.ZEXTRM(1, L, 1) = 10.0f * static_cast<float>(L);
  }
  lincom.RANCP(1) = 400.0f;
  lincom.ZANCP(1) = 40.0f;
  lincom.ANGDPP(1) = 180.0f;
  const char* labels[4] = {"specified line's one-sigma low-frequency offset",
                           "specified line's two-sigma low-frequency offset",
                           "specified line's extreme low-frequency offset", "each line's mean low-frequency offset"};
  for (int L = 1; L <= 4; ++L) {
    const OffsetCaseArgs a = offset_case_args(L);
    EXPECT_EQ(a.case_number, L);
    EXPECT_EQ(a.RANCPT[0], 100.0f * static_cast<float>(L)) << L;
    EXPECT_EQ(a.ZANCPT[0], 10.0f * static_cast<float>(L)) << L;
    EXPECT_EQ(a.ANGDPT, lincom.ANGDPP.data());
    EXPECT_EQ(a.VESLOC, equilb.RVES());
    EXPECT_EQ(a.LOWOFF, labels[L - 1]);
  }
  EXPECT_EQ(offset_case_args(4).RANCPT, lincom.RANCP.data());
  EXPECT_EQ(offset_case_args(2).RANCPT, lincom.REXTRM.at(1, 2, 1));
  // Without low-frequency levels every case is the mean pose, and says so.
  for (int L = 1; L <= 4; ++L) {
    const OffsetCaseArgs a = offset_case_args(L, true);
    EXPECT_EQ(a.case_number, L);
    EXPECT_EQ(a.RANCPT, lincom.RANCP.data()) << L;
    EXPECT_EQ(a.ZANCPT, lincom.ZANCP.data()) << L;
    EXPECT_EQ(a.LOWOFF, labels[3]) << L;
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
