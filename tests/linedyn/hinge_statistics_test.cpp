// Fairlead hinge-angle and catenary-angle statistics. Reference values are
// worked out by hand: a response density omega^-2 integrates over the grid to
// (T_N - T_1)/2 pi, since d omega = omega^2/(2 pi) dT.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <memory>
#include <string>

#include "linedyn/dynlin_work.hpp"
#include "linedyn/hinge_statistics.hpp"
#include "linedyn/wave_grid.hpp"
#include "platform/units.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using C = std::complex<float>;
using testing::ConsoleSession;
using testing::kNoStop;
using testing::stop_status;

using testing::kTwoPi;
constexpr std::int32_t kLine = 7;
constexpr std::int32_t kCase = 2;  // offset case: two-sigma
constexpr float kGausfk = 3.72f;
// The grid: 21 periods 4 s to 14 s.
constexpr float kT0 = 4.0f, kDT = 0.5f;
constexpr std::int32_t kPeriods = 21;
const double kSpan = kDT * (kPeriods - 1) / kTwoPi;  // m0 of omega^-2

// A line with one irregular unspread heading whose wave density is
// omega^-2, hinge statistics on, silent run.
struct HingeCase {
  std::unique_ptr<DynlinWork> work = std::make_unique<DynlinWork>();

  HingeCase() {
    tpcm.DOHINGE() = 1;
    tpcm.EDUNIT = platform::kDiagnosticsUnit;
    wavcom.GAUSFK = kGausfk;
    testing::set_grid(kT0, kDT, kPeriods);
    DynlinWork& w = *work;
    w.NWP = kPeriods;
    w.LRND = 1;
    w.SPDVAL = 1.0f;
    for (std::int32_t i = 1; i <= kPeriods; ++i) w.WPSDTOT(i) = 1.0f / wavcom.W2(i);
  }

  // Hinge angle H at every frequency; the catenary angle about x, z and (at
  // each level, scaled by the level number) about y is `cat` times H.
  void set_angles(C H, C cat) {
    DynlinWork& w = *work;
    for (std::int32_t i = 1; i <= kPeriods; ++i) {
      w.CHINGE_X(i) = H;
      w.CHINGE_Y(i) = 2.0f * H;
      w.CHINGE_Z(i) = 3.0f * H;
      w.ADA_RAO(i) = C(0.5f, 0.0f);
      w.CAT_ANG_X_RAO(i) = cat * H;
      w.CAT_ANG_Z_RAO(i) = cat * 3.0f * H;
      for (std::int32_t level = 1; level <= kHingeLevels; ++level) {
        w.CAT_ANG_Y_RAO(i, level) = cat * 2.0f * H * static_cast<float>(level);
        w.XCAT_FRACT_Y_RAO(i, level) = C(0.25f, 0.0f);
      }
    }
  }

  void run(std::int32_t headings = 1) {
    for (std::int32_t h = 0; h < headings; ++h) accumulate_hinge_spectra(*work, kLine);
    hinge_statistics(*work, kLine, kCase);
  }
};

TEST(HingeStatistics, CorrelationOfCatenaryAndHingeAngles) {
  struct Case {
    const char* name;
    C cat;  // catenary angle per hinge angle
    float coefficient;
  };
  const Case cases[] = {
      {"in phase", C(1.0f, 0.0f), 1.0f},
      {"in phase, smaller", C(0.5f, 0.0f), 1.0f},
      {"opposed", C(-2.0f, 0.0f), -1.0f},
      {"a quarter period apart", C(0.0f, 1.0f), 0.0f},
      {"three quarters apart", C(0.0f, -0.5f), 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConsoleSession session;
    HingeCase hc;
    hc.set_angles(C(0.6f, 0.8f), c.cat);
    hc.run();
    const OUTCOM& o = outcom;
    EXPECT_NEAR(o.CROS_COFX(kLine), c.coefficient, 1e-5);
    EXPECT_NEAR(o.CROS_COFZ(kLine), c.coefficient, 1e-5);
    for (std::int32_t level = 1; level <= kHingeLevels; ++level)
      EXPECT_NEAR(o.CROS_COFY(kLine, level), c.coefficient, 1e-5) << level;
    // |C + H|^2 = |1 + cat|^2 |H|^2: the total angle about y.
    const double total = std::abs(1.0f + c.cat * 1.0f) * 2.0;  // level 1, |H_y| = 2
    EXPECT_NEAR(o.NET_HNGY_RMS(kLine, 1), total * std::sqrt(kSpan), 2e-5 * (1.0 + total));
    EXPECT_EQ(session.screen(), "");  // consistent spectra pass the check
  }
}

TEST(HingeStatistics, RmsValuesAndLevelTables) {
  ConsoleSession session;
  HingeCase hc;
  hc.set_angles(C(0.6f, 0.8f), C(0.5f, 0.0f));
  OUTCOM& o = outcom;
  o.HF_CAT_HNGY(kLine, kCase, 1, 2) = -7.0f;
  o.NET_HNGY(kLine, kCase, 2, 2) = -7.0f;
  o.HF_HINGE_VAX(kLine, kCase + 1, 1, 1) = -7.0f;
  hc.run(2);  // two headings: the variances add
  const double r = std::sqrt(2.0 * kSpan);  // RMS of a unit transfer function over two headings
  EXPECT_NEAR(o.HNGX_RMS(kLine), r, 2e-5);
  EXPECT_NEAR(o.HNGY_RMS(kLine), 2.0 * r, 4e-5);
  EXPECT_NEAR(o.HNGZ_RMS(kLine), 3.0 * r, 6e-5);
  EXPECT_NEAR(o.CATX_RMS(kLine), 0.5 * r, 1e-5);
  EXPECT_NEAR(o.CATZ_RMS(kLine), 1.5 * r, 3e-5);
  EXPECT_NEAR(o.ADA_RMS(kLine), 0.5 * r, 1e-5);
  for (std::int32_t level = 1; level <= kHingeLevels; ++level) {
    SCOPED_TRACE(level);
    EXPECT_NEAR(o.CATY_RMS(kLine, level), level * r, 2e-5 * level);
    EXPECT_NEAR(o.XCAT_Y_RMS(kLine, level), 0.25 * r, 1e-5);
    EXPECT_NEAR(o.NET_HNGY_RMS(kLine, level), (2.0 + level) * r, 1e-4);
  }
  // Levels 1 : 2 : GAUSFK, the same on both sides.
  const float F[] = {1.0f, 2.0f, kGausfk};
  for (std::int32_t level = 1; level <= kHingeLevels; ++level) {
    SCOPED_TRACE(level);
    for (std::int32_t side = 1; side <= 2; ++side) {
      EXPECT_FLOAT_EQ(o.HF_HINGE_VAX(kLine, kCase, level, side), F[level - 1] * o.HNGX_RMS(kLine));
      EXPECT_FLOAT_EQ(o.HF_HINGE_VAY(kLine, kCase, level, side), F[level - 1] * o.HNGY_RMS(kLine));
      EXPECT_FLOAT_EQ(o.HF_HINGE_VAZ(kLine, kCase, level, side), F[level - 1] * o.HNGZ_RMS(kLine));
      EXPECT_FLOAT_EQ(o.HF_CAT_VAX(kLine, kCase, level, side), F[level - 1] * o.CATX_RMS(kLine));
      EXPECT_FLOAT_EQ(o.HF_CAT_VAY(kLine, kCase, level, side), F[level - 1] * o.CATY_RMS(kLine, level));
      EXPECT_FLOAT_EQ(o.HF_CAT_VAZ(kLine, kCase, level, side), F[level - 1] * o.CATZ_RMS(kLine));
    }
    // Side 1 only, no level factor.
    EXPECT_FLOAT_EQ(o.HF_CAT_HNGY(kLine, kCase, level, 1), o.CATY_RMS(kLine, level));
    EXPECT_FLOAT_EQ(o.NET_HNGY(kLine, kCase, level, 1), o.NET_HNGY_RMS(kLine, level));
  }
  EXPECT_EQ(o.HF_CAT_HNGY(kLine, kCase, 1, 2), -7.0f);
  EXPECT_EQ(o.NET_HNGY(kLine, kCase, 2, 2), -7.0f);
  EXPECT_EQ(o.HF_HINGE_VAX(kLine, kCase + 1, 1, 1), -7.0f);  // other offset cases keep theirs
}

// A hinge that does not move (or a catenary that does not) leaves nothing to
// correlate: the coefficients are 0 and the check passes.
TEST(HingeStatistics, ZeroDivisorsGiveZero) {
  for (const bool still_hinge : {true, false}) {
    SCOPED_TRACE(still_hinge ? "hinge still" : "catenary still");
    ConsoleSession session;
    HingeCase hc;
    if (still_hinge) {
      hc.set_angles(C(0.0f, 0.0f), C(1.0f, 0.0f));
      DynlinWork& w = *hc.work;
      for (std::int32_t i = 1; i <= kPeriods; ++i) {
        w.CAT_ANG_X_RAO(i) = w.CAT_ANG_Z_RAO(i) = C(0.3f, 0.1f);
        for (std::int32_t level = 1; level <= kHingeLevels; ++level) w.CAT_ANG_Y_RAO(i, level) = C(0.0f, 0.2f);
      }
    } else {
      hc.set_angles(C(0.6f, 0.8f), C(0.0f, 0.0f));
    }
    OUTCOM& o = outcom;
    o.CROS_COFX(kLine) = o.CROS_COFZ(kLine) = 5.0f;
    for (std::int32_t level = 1; level <= kHingeLevels; ++level) o.CROS_COFY(kLine, level) = 5.0f;
    hc.run();
    EXPECT_EQ(o.CROS_COFX(kLine), 0.0f);
    EXPECT_EQ(o.CROS_COFZ(kLine), 0.0f);
    for (std::int32_t level = 1; level <= kHingeLevels; ++level) EXPECT_EQ(o.CROS_COFY(kLine, level), 0.0f);
    EXPECT_EQ(session.screen(), "");
  }
}

TEST(HingeStatistics, NothingAccumulatedWithoutWavesAtTheHeading) {
  ConsoleSession session;
  HingeCase hc;
  hc.set_angles(C(0.6f, 0.8f), C(1.0f, 0.0f));
  DynlinWork& w = *hc.work;
  w.SPDVAL = 0.0f;  // the irregular sea has no weight at this heading, and there is no swell
  accumulate_hinge_spectra(w, kLine);
  EXPECT_EQ(w.VARY_HINGE(kLine), 0.0f);
  EXPECT_EQ(w.CUM_HNGX_PSD(kPeriods, kLine), 0.0f);
  EXPECT_EQ(w.NET_Y_PSD(kPeriods, kLine, 1), 0.0f);
  w.LSWL2 = 1;  // a second swell alone is enough
  accumulate_hinge_spectra(w, kLine);
  EXPECT_GT(w.VARY_HINGE(kLine), 0.0f);
  EXPECT_GT(w.CUM_HNGX_PSD(kPeriods, kLine), 0.0f);
}

// Without hinge statistics the transfer functions are never formed: nothing
// is accumulated and every statistic of the line is 0, whatever it held.
TEST(HingeStatistics, NoHingeStatisticsGivesZeros) {
  ConsoleSession session;
  HingeCase hc;
  hc.set_angles(C(0.6f, 0.8f), C(1.0f, 0.0f));
  tpcm.DOHINGE() = 0;
  OUTCOM& o = outcom;
  o.HNGY_RMS(kLine) = o.ADA_TP(kLine) = o.CROS_COFX(kLine) = 9.0f;
  o.CATY_RMS(kLine, 3) = o.NET_HNGY_TP(kLine, 2) = o.CROS_COFY(kLine, 1) = 9.0f;
  o.HF_HINGE_VAZ(kLine, kCase, 3, 2) = o.HF_CAT_HNGY(kLine, kCase, 2, 1) = o.NET_HNGY(kLine, kCase, 1, 1) = 9.0f;
  hc.run();
  EXPECT_EQ(hc.work->VARY_HINGE(kLine), 0.0f);
  EXPECT_EQ(hc.work->NET_X_PSD(1, kLine), 0.0f);
  EXPECT_EQ(o.HNGY_RMS(kLine), 0.0f);
  EXPECT_EQ(o.ADA_TP(kLine), 0.0f);
  EXPECT_EQ(o.CROS_COFX(kLine), 0.0f);
  EXPECT_EQ(o.CATY_RMS(kLine, 3), 0.0f);
  EXPECT_EQ(o.NET_HNGY_TP(kLine, 2), 0.0f);
  EXPECT_EQ(o.CROS_COFY(kLine, 1), 0.0f);
  EXPECT_EQ(o.HF_HINGE_VAZ(kLine, kCase, 3, 2), 0.0f);
  EXPECT_EQ(o.HF_CAT_HNGY(kLine, kCase, 2, 1), 0.0f);
  EXPECT_EQ(o.NET_HNGY(kLine, kCase, 1, 1), 0.0f);
}

// Spectra that do not add up: the line is named once (however many checks
// fail) with the abort question; "A" ends the run, anything else goes on.
TEST(HingeStatistics, CrossCorrelationAnomaly) {
  const std::string message =
      " ==> Cross Correlation Coefficient anomoly in CROSS_COEFF for line   7\n"
      "    Please report this issue to Kelvane.\n";
  struct Case {
    const char* answer;
    int status;
  };
  for (const Case c : {Case{"A", platform::kExitOk}, Case{"a", platform::kExitOk}, Case{"", kNoStop}}) {
    SCOPED_TRACE(c.answer);
    ConsoleSession session({c.answer}, false);
    HingeCase hc;
    hc.set_angles(C(0.6f, 0.8f), C(1.0f, 0.0f));
    tpcm.EDUNIT = platform::kScreenUnit;
    accumulate_hinge_spectra(*hc.work, kLine);
    // The spectrum of the sums gains energy that neither part has.
    for (std::int32_t i = 1; i <= kPeriods; ++i) {
      hc.work->NET_X_PSD(i, kLine) *= 1.01f;
      hc.work->NET_Y_PSD(i, kLine, 2) *= 1.01f;
    }
    const int status = stop_status([&] { hinge_statistics(*hc.work, kLine, kCase); });
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(session.screen().substr(0, message.size()), message);
    EXPECT_EQ(session.screen().find("anomoly", message.size()), std::string::npos);
    EXPECT_EQ(session.keys_left(), 0u);
  }
}

// A silent run is told (in its diagnostics) but not asked, and goes on.
TEST(HingeStatistics, CrossCorrelationAnomalyInASilentRun) {
  ConsoleSession session;
  testing::CapturedUnit diagnostics(platform::kDiagnosticsUnit);
  HingeCase hc;
  hc.set_angles(C(0.6f, 0.8f), C(1.0f, 0.0f));
  accumulate_hinge_spectra(*hc.work, kLine);
  hc.work->NET_Z_XPSD(3, kLine) += 1.0f;
  EXPECT_EQ(stop_status([&] { hinge_statistics(*hc.work, kLine, kCase); }), kNoStop);
  EXPECT_FLOAT_EQ(outcom.HF_HINGE_VAX(kLine, kCase, 2, 1), 2.0f * outcom.HNGX_RMS(kLine));
  EXPECT_EQ(diagnostics.text(),
            " ==> Cross Correlation Coefficient anomoly in CROSS_COEFF for line   7\n"
            "    Please report this issue to Kelvane.\n");
  EXPECT_EQ(session.screen(), "");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
