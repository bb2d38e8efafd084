// Wave-frequency tension spectra and statistics of the line stage, against
// closed forms: on the period grid d omega = omega^2/(2 pi) dT, so a response
// density omega^-2 has the zeroth moment (T_N - T_1)/2 pi and a density
// omega^-4 the same second moment, exactly under Simpson's rule.
#include "linedyn/wf_statistics.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "linedyn/dynlin_work.hpp"
#include "platform/units.hpp"
#include "records/endcom.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/pascom.hpp"
#include "linedyn/wave_grid.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using cf = std::complex<float>;
using testing::kTwoPi;
using testing::set_grid;

class WaveFrequencyStatistics : public ::testing::Test {
 protected:
  void SetUp() override {
    set_grid(kT0, kDT, kN);
    tpcm.NLIN = 3;
    tpcm.RMSFLG = 1;
    tpcm.LRANDM = 1;
    tpcm.EDUNIT = 6;
    for (std::int32_t l = 1; l <= 3; ++l) lincom.LINEID(l) = 1;
    // Sea density omega^-2: each tension below has a closed-form moment.
    for (std::int32_t i = 1; i <= kN; ++i) wavcom.WPSD(i) = 1.0f / wavcom.W2(i);
  }

  // The frequency loop of line ILIN in a heading of the sea alone with
  // spreading weight weight: top tension K A (flat), bottom tension K A /
  // omega, minus sides their negatives, at wave amplitude A.
  void line_in_sea(std::int32_t ILIN, float weight, bool first_line, float K = kK, float A = 0.5f) {
    DynlinWork& w = *work;
    w.ILIN = ILIN;
    w.LRND = 1;
    w.LSWL = w.LSWL2 = 0;
    w.SPDVAL = weight;
    w.FIRSTLINE = first_line ? 1 : 0;
    endcom.WVAMP = A;
    for (w.IW = 1; w.IW <= kN; ++w.IW) {
      w.CTOPFP = cf(0.6f, 0.8f) * (K * A);
      w.CTOPFM = -w.CTOPFP;
      w.CBOTFP = cf(0.0f, K * A / wavcom.W(w.IW));
      w.CBOTFM = -w.CBOTFP;
      frequency_spectral_densities(w);
    }
    accumulate_tension_variances(w);
  }

  static constexpr float kT0 = 4.0f, kDT = 0.5f, kK = 3.0f;
  static constexpr std::int32_t kN = 33;  // odd: Simpson throughout
  const double span = kDT * (kN - 1) / kTwoPi;
  std::unique_ptr<DynlinWork> work = std::make_unique<DynlinWork>();
};

// One heading: top m0 = K^2 span (flat transfer function in omega^-2), bottom
// m2 = K^2 span (K / omega in omega^-2); after the loop both are RMS values.
// A spread of three headings with weights summing to one gives the same.
TEST_F(WaveFrequencyStatistics, TensionRmsMatchesTheClosedForms) {
  for (const std::vector<float>& weights : {std::vector<float>{1.0f}, std::vector<float>{0.25f, 0.5f, 0.25f}}) {
    SCOPED_TRACE(weights.size());
    outcom.TPRMSP.fill(0.0f);
    outcom.TPRATP.fill(0.0f);
    outcom.BTRMSP.fill(0.0f);
    outcom.BTRATP.fill(0.0f);
    outcom.TPRMSM.fill(0.0f);
    outcom.TPRATM.fill(0.0f);
    outcom.BTRMSM.fill(0.0f);
    outcom.BTRATM.fill(0.0f);
    for (const float wt : weights) line_in_sea(2, wt, true);
    std::int32_t hinge_calls = 0;
    per_line_statistics(*work, [&](DynlinWork&, std::int32_t) { ++hinge_calls; });
    EXPECT_EQ(hinge_calls, 3);
    const double expected = kK * std::sqrt(span);
    EXPECT_NEAR(outcom.TPRMSP(2), expected, 2e-5 * expected);
    EXPECT_NEAR(outcom.TPRMSM(2), expected, 2e-5 * expected);
    EXPECT_NEAR(outcom.BTRATP(2), expected, 2e-5 * expected);
    EXPECT_NEAR(outcom.BTRATM(2), expected, 2e-5 * expected);
    // Top rate: m2 of K^2 omega^-2 is K^2 (omega_1 - omega_N), to Simpson's accuracy.
    const double range = kTwoPi / kT0 - kTwoPi / (kT0 + kDT * (kN - 1));
    EXPECT_NEAR(outcom.TPRATP(2), kK * std::sqrt(range), 1e-3 * kK * std::sqrt(range));
    // Bottom m0 of K^2 omega^-4 is K^2 integral omega^-4 d omega = K^2 (T_N^3 - T_1^3)/(3 (2 pi)^3).
    const double tn = kT0 + kDT * (kN - 1);
    const double m0 = kK * kK * (tn * tn * tn - kT0 * kT0 * kT0) / (3.0 * kTwoPi * kTwoPi * kTwoPi);
    EXPECT_NEAR(outcom.BTRMSP(2), std::sqrt(m0), 1e-4 * std::sqrt(m0));
    // The lines without spectra are RMS 0.
    EXPECT_EQ(outcom.TPRMSP(1), 0.0f);
    EXPECT_EQ(outcom.BTRATM(3), 0.0f);
  }
}

// The tension per unit wave amplitude is what counts: the same transfer
// function at another amplitude gives the same statistics.
TEST_F(WaveFrequencyStatistics, StatisticsArePerUnitWaveAmplitude) {
  line_in_sea(1, 1.0f, true, kK, 0.5f);
  line_in_sea(2, 1.0f, false, kK, 4.0f);
  EXPECT_NEAR(outcom.TPRMSP(1), outcom.TPRMSP(2), 1e-6f * outcom.TPRMSP(1));
  EXPECT_NEAR(outcom.BTRATM(1), outcom.BTRATM(2), 1e-6f * outcom.BTRATM(1));
}

// Swells and the sea add their densities; the sea alone is spread-weighted.
// Only the first processed line of a heading adds to the summed spectrum.
TEST_F(WaveFrequencyStatistics, HeadingWaveDensity) {
  DynlinWork& w = *work;
  wavcom.WPSD(3) = 2.0f;
  wavcom.SWLPSD(3) = 0.5f;
  wavcom.SWLPSD2(3) = 0.25f;
  w.IW = 3;
  struct Case {
    logical swell, swell2, sea;
    float weight;
    float density;
  };
  for (const Case c : {Case{1, 1, 1, 0.5f, 1.75f}, Case{1, 0, 0, 0.5f, 0.5f}, Case{0, 1, 1, 0.0f, 0.25f},
                       Case{0, 0, 1, 0.25f, 0.5f}, Case{0, 0, 0, 1.0f, 0.0f}}) {
    w.LSWL = c.swell;
    w.LSWL2 = c.swell2;
    w.LRND = c.sea;
    w.SPDVAL = c.weight;
    w.WPSD_CUM(3) = 1.0f;
    w.FIRSTLINE = 1;
    frequency_spectral_densities(w);
    EXPECT_FLOAT_EQ(w.WPSDTOT(3), c.density);
    EXPECT_FLOAT_EQ(w.WPSD_CUM(3), 1.0f + c.density);
    w.FIRSTLINE = 0;
    frequency_spectral_densities(w);
    EXPECT_FLOAT_EQ(w.WPSD_CUM(3), 1.0f + c.density);
  }
}

// A heading without swells whose sea has spreading weight 0 adds no
// variance; with RMSFLG other than 1 no tension spectrum is formed and the
// eight members stay 0 through the per-line loop.
TEST_F(WaveFrequencyStatistics, HeadingsAndSwitchesThatAddNothing) {
  line_in_sea(1, 0.0f, true);
  EXPECT_EQ(outcom.TPRMSP(1), 0.0f);
  tpcm.RMSFLG = 0;
  line_in_sea(2, 1.0f, true);
  EXPECT_EQ(work->TTPSDP(5), 0.0f);
  per_line_statistics(*work, [](DynlinWork&, std::int32_t) {});
  EXPECT_EQ(outcom.TPRMSP(2), 0.0f);
  EXPECT_EQ(outcom.BTRATM(2), 0.0f);
}

// An excluded line ends with its eight members 0 and gets no hinge
// statistics; without swell or sea the loop does not run at all.
TEST_F(WaveFrequencyStatistics, PerLineLoop) {
  line_in_sea(1, 1.0f, true);
  line_in_sea(3, 1.0f, false);
  const float variance = outcom.TPRMSP(3);
  lincom.LINEID(3) = kLineExcluded + 1;
  std::vector<std::int32_t> seen;
  tpcm.LRANDM = 0;
  per_line_statistics(*work, [&](DynlinWork&, std::int32_t l) { seen.push_back(l); });
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(outcom.TPRMSP(3), variance);
  tpcm.LSWELL = 1;
  per_line_statistics(*work, [&](DynlinWork&, std::int32_t l) { seen.push_back(l); });
  EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 2}));
  for (const float m : {outcom.TPRMSP(3), outcom.TPRATP(3), outcom.BTRMSP(3), outcom.BTRATP(3), outcom.TPRMSM(3),
                        outcom.TPRATM(3), outcom.BTRMSM(3), outcom.BTRATM(3)})
    EXPECT_EQ(m, 0.0f);
  EXPECT_NEAR(outcom.TPRMSP(1), std::sqrt(variance), 1e-6f * std::sqrt(variance));
}

// Node output: nodes 1..NELEM + 1 of the line's type accumulate moments
// (variances, not RMS values); the next node is untouched.
TEST_F(WaveFrequencyStatistics, NodeMomentsAccumulate) {
  tpcm.GETNODE = 1;
  lincom.ITYP = 2;
  tpcm.NELEM(2) = 2;
  DynlinWork& w = *work;
  for (std::int32_t k = 1; k <= 4; ++k) w.CTOPFIP(k) = w.CTOPFIM(k) = cf(0.0f, kK * 0.5f * static_cast<float>(k));
  for (int heading = 0; heading < 2; ++heading) line_in_sea(1, 0.5f, heading == 0);
  for (std::int32_t k = 1; k <= 3; ++k) {
    const double m0 = kK * kK * k * k * span;
    EXPECT_NEAR(outcom.TPRMSPI(k, 1), m0, 2e-5 * m0) << k;
    EXPECT_NEAR(outcom.TPRMSMI(k, 1), m0, 2e-5 * m0) << k;
  }
  EXPECT_GT(outcom.TPRATPI(3, 1), 0.0f);
  EXPECT_EQ(outcom.TPRMSPI(4, 1), 0.0f);
  EXPECT_EQ(outcom.TPRATMI(4, 1), 0.0f);
}

// A sea spectrum with a peak, for the wave statistics.
void peaked_sea() {
  for (std::int32_t i = 1; i <= tpcm.NWP; ++i) {
    const float w = wavcom.W(i);
    wavcom.WPSD(i) = 5.0f * std::pow(w, -5.0f) * std::exp(-1.25f * std::pow(0.6f / w, 4.0f));
  }
}

// One unspread sea, and a sea spread over three headings, sum to the wave
// energy: no message. The bandwidths go to PASCOM.
TEST_F(WaveFrequencyStatistics, SeaPassesTheEnergyCheckSilently) {
  peaked_sea();
  for (const std::vector<float>& weights : {std::vector<float>{1.0f}, std::vector<float>{0.25f, 0.5f, 0.25f}}) {
    testing::ConsoleSession s;
    work->WPSD_CUM.fill(0.0f);
    for (const float wt : weights) {
      line_in_sea(1, wt, true);
      line_in_sea(2, wt, false);
    }
    EXPECT_EQ(testing::stop_status([&] { pass_wave_statistics(*work); }), testing::kNoStop);
    EXPECT_EQ(s.screen(), "");
    const WaveSystemStatistics stats = wave_system_statistics(*work);
    EXPECT_NEAR(stats.summed.RMS, stats.sea.RMS, 1e-5f * stats.sea.RMS);
    EXPECT_GT(pascom.WVBANDW, 0.0f);
    EXPECT_EQ(pascom.WVBANDW, stats.sea.BANDW);
    EXPECT_EQ(pascom.SWLBANDW, 0.0f);
  }
}

constexpr const char* kEnergyMessage =
    " +=> Cumulative wave energy error in DYNLIN.\n    Please report this issue to Kelvane.\n\a\n"
    " Enter \"A\" to abort or Press <RETURN> to continue: ";

// Headings that miss part of the sea: message and question; <RETURN> goes
// on, "A" ends the run with status 0.
TEST_F(WaveFrequencyStatistics, EnergyErrorAsksAndAEndsTheRun) {
  peaked_sea();
  line_in_sea(1, 0.9f, true);
  {
    testing::ConsoleSession s({""});
    EXPECT_EQ(testing::stop_status([&] { pass_wave_statistics(*work); }), testing::kNoStop);
    EXPECT_EQ(s.screen(), std::string(kEnergyMessage) + "\n");
    EXPECT_EQ(tpcm.LBACK, 0);
  }
  {
    testing::ConsoleSession s({"A"});
    EXPECT_EQ(testing::stop_status([&] { pass_wave_statistics(*work); }), 0);
    EXPECT_EQ(s.screen(), std::string(kEnergyMessage) + "A\n");
  }
}

// A silent run writes the message to its diagnostics file and goes on
// without a question.
TEST_F(WaveFrequencyStatistics, EnergyErrorInASilentRun) {
  testing::ConsoleSession s;
  tpcm.EDUNIT = platform::kDiagnosticsUnit;
  platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                         platform::Disp::Replace);
  peaked_sea();
  line_in_sea(1, 0.5f, true);
  EXPECT_EQ(testing::stop_status([&] { pass_wave_statistics(*work); }), testing::kNoStop);
  platform::units().close(platform::kDiagnosticsUnit);
  const std::string file = testing::ConsoleSession::read_file(s.dir() / "Diagnostics.ktxt");
  EXPECT_NE(file.find(" +=> Cumulative wave energy error in DYNLIN.\n    Please report this issue to Kelvane.\n"),
            std::string::npos)
      << file;
  EXPECT_EQ(tpcm.LBACK, 0);
  EXPECT_EQ(s.screen(), "");
}

// The check's edges: a swell that no heading carried is an error even when
// nothing was summed; no wave system at all is none.
TEST_F(WaveFrequencyStatistics, EnergyCheckWithNothingSummed) {
  wavcom.WPSD.fill(0.0f);
  {
    testing::ConsoleSession s;
    pass_wave_statistics(*work);
    EXPECT_EQ(s.screen(), "");
  }
  peaked_sea();
  wavcom.SWLPSD = wavcom.WPSD;
  wavcom.WPSD.fill(0.0f);
  testing::ConsoleSession s({""});
  pass_wave_statistics(*work);
  EXPECT_EQ(s.screen(), std::string(kEnergyMessage) + "\n");
  EXPECT_GT(pascom.SWLBANDW, 0.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
