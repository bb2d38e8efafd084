// The wave-frequency line stage DYNLIN as a whole, on linear line tables
// with a line solver whose tension is a constant times the end extension,
// so that the tension statistics have a closed form: an excluded first
// line, the wave energy of the headings checked against the sea's (an "A"
// there ends the run), a prescribed end extension without motion files,
// empty loops that still open and close the files, and the clamped counts.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <filesystem>
#include <string>

#include "linedyn/dynlin.hpp"
#include "linedyn/tension_rao.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/endcom.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "support/linear_line_tables.hpp"
#include "support/motion_files.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using cfloat = std::complex<float>;
using testing::CapturedUnit;
using testing::ConsoleSession;

constexpr float kStiffness = 3.0f;  // tension per unit extension of the stand-in solver
constexpr std::int32_t kReportUnit = 22;
constexpr double kTwoPi = 6.283185307179586;

// Every tension K (CAFLD - CABOT); the rest 0.
void linear_solver(const std::int32_t&, double&, logical& CATSKP, const float&, const float&, const float&, cfloat&,
                   cfloat&, cfloat&, cfloat&, cfloat& CTOPFP, cfloat& CBOTFP, cfloat& CTOPFM, cfloat& CBOTFM,
                   float& STOPFP, float& STOPFM, const float*, cfloat*, cfloat*, cfloat*, cfloat*, const std::int32_t&,
                   float& XCATP, const logical&) {
  CATSKP = 1;
  const cfloat T = kStiffness * (catcom.CAFLD - catcom.CABOT);
  CTOPFP = CBOTFP = CTOPFM = CBOTFM = T;
  STOPFP = STOPFM = 0.0f;
  XCATP = 0.0f;
}

// The transfer value the motion-file writer gives line L at frequency k.
cfloat written(std::int32_t L, std::int32_t k) {
  const float v = static_cast<float>(100 * L + k);
  return {v, v + 0.01f};
}

class Dynlin : public ::testing::Test {
 protected:
  void SetUp() override {
    TPCM& t = tpcm;
    t.CREATR = kCreatorHarlox;
    t.v1.IANC = 1;  // one vessel: "TUGSTERN" alone
    t.EDUNIT = platform::kDiagnosticsUnit;
    t.NUNTS = 1;
    t.NLIN = 2;
    t.RMSFLG = 1;
    t.LRANDM = 1;
    wavcom.G = 9.8f;
    wavcom.SWH = 4.0f;
    // Periods 8, 10, 12 s.
    t.NWP = 3;
    wavcom.DT = 2.0f;
    for (std::int32_t i = 1; i <= 3; ++i) {
      t.T(i) = 6.0f + 2.0f * static_cast<float>(i);
      wavcom.W(i) = 6.2831855f / t.T(i);
      wavcom.W2(i) = wavcom.W(i) * wavcom.W(i);
    }
    testing::write_linear_table(1, testing::LinearTable{});
    lincom.LINEID(1) = 1 + kLineExcluded;
    lincom.LINEID(2) = 1;
    lincom.DHFRAC = 1.0 / 128.0;
    t.NELEM(1) = 1;
    t.WETWT(1, 1) = 0.1f;
    t.SLEN(1, 1) = 500.0f;
    t.ALPHA(1, 1, 1) = 1e-5f;
    for (float& r : ranges_) r = 1000.0f;  // H = 100
    line_solver_seam.solve = linear_solver;
  }
  void TearDown() override { reset_line_solver_seam(); }

  // A sea whose density makes the tension spectrum of line 2 exactly
  // omega^-2: then m0 = (T_N - T_1) / 2 pi on the odd period grid.
  void sea_for_line_two() {
    for (std::int32_t k = 1; k <= 3; ++k) {
      const float H = kStiffness * std::abs(written(2, k));
      wavcom.WPSD(k) = 1.0f / (wavcom.W2(k) * H * H);
    }
  }
  void run(std::int32_t NETFLG = 0) {
    DYNLIN(ranges_, zs_, angles_, NETFLG, "each line's mean low-frequency offset", kReportUnit, vesloc_, 4);
  }

  ConsoleSession s_;
  float ranges_[kMaxLines] = {};
  float zs_[kMaxLines] = {};
  float angles_[kMaxLines] = {};
  float vesloc_[3] = {0.0f, 0.0f, 0.0f};
};

TEST_F(Dynlin, ExcludedFirstLineAndTheTensionStatisticsOfTheNextInOneSea) {
  testing::MotionFile f;
  f.lines = 2;
  f.frequencies = 3;
  testing::write_motion_file("TUGSTERN", f);
  sea_for_line_two();
  CapturedUnit diag(platform::kDiagnosticsUnit);
  CapturedUnit report(kReportUnit);
  EXPECT_EQ(testing::stop_status([&] { run(); }), testing::kNoStop);
  // One unspread sea, taken once at the heading's first line that is not
  // excluded: the energy check is silent.
  EXPECT_EQ(diag.text(), " >>> DYNLIN: Computing regular wave line load RAOs...\n");
  const OUTCOM& o = outcom;
  EXPECT_NEAR(o.TPRMSP(2), std::sqrt((12.0 - 8.0) / kTwoPi), 1e-5);
  EXPECT_NEAR(o.BTRMSP(2), o.TPRMSP(2), 1e-6);
  EXPECT_NEAR(o.TPRMSM(2), o.TPRMSP(2), 1e-6);
  for (float v : {o.TPRMSP(1), o.TPRATP(1), o.BTRMSP(1), o.BTRATM(1)}) EXPECT_EQ(v, 0.0f);
  // The transfer functions of the last line and frequency stay in ENDCOM.
  EXPECT_EQ(endcom.CRTOPZ(3), written(2, 3));
  EXPECT_FLOAT_EQ(endcom.WVAMP, 2.0f);  // 0.5 SWH
  EXPECT_EQ(catcom.CAFLD, written(2, 3) * 2.0f);
}

TEST_F(Dynlin, AnAAtTheWaveEnergyCheckEndsTheRun) {
  // Two headings of the same unspread sea: twice its energy.
  testing::MotionFile f;
  f.headings = 2;
  f.lines = 2;
  f.frequencies = 3;
  testing::write_motion_file("TUGSTERN", f);
  sea_for_line_two();
  tpcm.EDUNIT = platform::kScreenUnit;
  s_.keyboard({"A"});
  CapturedUnit report(kReportUnit);
  EXPECT_EQ(testing::stop_status([&] { run(); }), platform::kExitOk);
  EXPECT_NE(s_.screen().find(" +=> Cumulative wave energy error in DYNLIN.\n    Please report this issue to Kelvane.\n"),
            std::string::npos)
      << s_.screen();
}

TEST_F(Dynlin, AnExtensionNeedsNoMotionFileAndRunsOneHeading) {
  tpcm.v1.LEXTND = 1;
  tpcm.SLPHT = 0.5f;
  lincom.LINEID(1) = 1;
  CapturedUnit diag(platform::kDiagnosticsUnit);
  CapturedUnit report(kReportUnit);
  EXPECT_EQ(testing::stop_status([&] { run(1); }), testing::kNoStop) << diag.text();
  EXPECT_EQ(wavcom.NRAO, 1);
  for (std::int32_t k = 1; k <= 3; ++k) EXPECT_EQ(endcom.CRTOPZ(k), cfloat(1.0f, 0.0f));
  EXPECT_FLOAT_EQ(endcom.WVAMP, 0.5f);
  EXPECT_EQ(catcom.CAFLD, cfloat(0.5f, 0.0f));
  // No wave system at the heading: no tension statistics, and no report
  // of net loads for a tow.
  EXPECT_EQ(outcom.TPRMSP(1), 0.0f);
  EXPECT_EQ(report.text(), "");
}

TEST_F(Dynlin, EmptyLoopsStillOpenAndCloseTheFile) {
  tpcm.NLIN = 0;
  tpcm.NWP = 0;
  testing::MotionFile f;
  f.headings = 2;
  f.lines = 0;
  testing::write_motion_file("TUGSTERN", f);
  CapturedUnit diag(platform::kDiagnosticsUnit);
  EXPECT_EQ(testing::stop_status([&] { run(); }), testing::kNoStop) << diag.text();
  EXPECT_FALSE(platform::units().connected(10));
  // Without the file the stage cannot start.
  std::filesystem::remove("TUGSTERN");
  EXPECT_EQ(testing::stop_status([&] { run(); }), platform::kExitError);
}

TEST_F(Dynlin, LineAndPeriodCountsAreClampedTo149And100) {
  // A file of 149 lines of 100 periods; more would be read past its end.
  tpcm.NLIN = 200;
  tpcm.NWP = 120;
  for (std::int32_t L = 1; L <= kMaxLines; ++L) lincom.LINEID(L) = 1 + kLineExcluded;
  testing::MotionFile f;
  f.lines = 149;
  f.frequencies = 100;
  f.flags[2] = 0;
  testing::write_motion_file("TUGSTERN", f);
  CapturedUnit diag(platform::kDiagnosticsUnit);
  EXPECT_EQ(testing::stop_status([&] { run(); }), testing::kNoStop) << diag.text();
}

TEST(DynlinReportList, LinesOfTheListOnly) {
  tpcm.IDYNEV(1) = 3;
  tpcm.IDYNEV(2) = 1;
  tpcm.IDYNEV(3) = 7;
  EXPECT_TRUE(in_report_list(1, 2));
  EXPECT_TRUE(in_report_list(3, 2));
  EXPECT_FALSE(in_report_list(7, 2));  // beyond NDYNEV
  EXPECT_FALSE(in_report_list(2, 3));
  EXPECT_FALSE(in_report_list(1, 0));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
