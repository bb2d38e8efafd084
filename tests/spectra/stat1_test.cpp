// Irregular-sea statistics of a vessel from a user transfer-function file of
// an analytic heave response (one degree of freedom, natural frequency
// 0.6 rad/s, damping parameter 0.2) in a Pierson-Moskowitz sea of 10 ft:
// against m0 = integral |H|^2 S d(omega) and m2 = integral omega^2 |H|^2 S
// d(omega) over the grid's frequencies (mpmath, tests/spectra/oracles.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "rao_file.hpp"
#include "spectra/indices.hpp"
#include "spectra/moments.hpp"
#include "spectra/stat1.hpp"
#include "spectra/usrrao.hpp"
#include "support/console_session.hpp"
#include "util/degrees.hpp"
#include "util/waves.hpp"
#include "wave_grid.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::lay_out_grid;
using testing::set_periods;

// The integral of |cos x|**index over the argument's range of a sector
// over a full turn, half a turn of offset either way: |x| <= 180 pi/sector.
// Composite Simpson in double on steps far finer than the spread's.
double wide_spreading_integral(float sector, float index) {
  constexpr double kPi = 3.14159265358979323846;
  constexpr int kSteps = 100000;
  const double a = 180.0 * kPi / sector, h = 2.0 * a / kSteps;
  double sum = 0.0;
  for (int i = 0; i <= kSteps; ++i) {
    const double factor = (i == 0 || i == kSteps) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
    sum += factor * std::pow(std::fabs(std::cos(-a + i * h)), static_cast<double>(index));
  }
  return sum * h / 3.0;
}

// The heave response of one degree of freedom; surge a constant that a
// degree of freedom switched off must never show.
std::complex<float> sdof(float w, float wn, float gamma, int dof) {
  if (dof == 1) return {1.0f, 0.0f};
  if (dof != 3) return {0.0f, 0.0f};
  return std::complex<float>(wn * wn, 0.0f) / std::complex<float>(wn * wn - w * w, gamma * wn * w);
}

class Stat1 : public ::testing::Test {
 protected:
  // 99 periods from 3 s at 0.25 s; a PM sea of 10 ft, English units.
  void SetUp() override {
    TPCM& t = tpcm;
    t.EDUNIT = 6;
    set_periods(3.0f, 0.25f, 99);
    lay_out_grid(30000.0f);
    t.LRANDM = 1;
    t.WAVTYP = kSpectrumPiersonMoskowitz;
    t.SWHT(1) = 10.0f;
    t.NSEAHT() = 1;
    t.NSEAHG = 1;
    t.SEAHDG(1) = 0.0f;
    t.MOTION(3) = 1;
    t.NA = 6;
    t.ANGSEC = 180.0f;
    t.COSEXP = 2.0f;
  }
  void rao_file(float gamma) {
    std::vector<float> freqs;
    for (int i = 1; i <= 99; ++i) freqs.push_back(wavcom.W(i));
    testing::write_rao_file(s_.dir() / "UTUGSRAO.txt", freqs, {0.0f, 360.0f},
                            [gamma](float w, float, int d) { return sdof(w, 0.6f, gamma, d); });
  }
  // Spreading constants as the characteristics pass sets them: the
  // directions of a sector over a full turn span one turn, and the weights
  // are normalised by the integral of the spreading function over its
  // argument's range, the half circle of a sector up to a full turn.
  void spread() {
    TPCM& t = tpcm;
    WAVCOM& w = wavcom;
    t.LSPRED = 1;
    w.LEXP = 1;
    w.NA2 = t.NA / 2;
    const float spanned = std::min(t.ANGSEC, 360.0f);
    w.DA = spanned / (static_cast<float>(t.NA) * kDegPerRad);
    w.DADEG = spanned / static_cast<float>(t.NA);
    const double integral =
        t.ANGSEC <= 360.0f ? FACTRI(t.COSEXP, 6, 5) : wide_spreading_integral(t.ANGSEC, t.COSEXP);
    w.ANGNRM = (180.0f / t.ANGSEC) * w.DA / (3.0f * static_cast<float>(integral));
  }
  // Transfer functions and statistics of every heading of the table, as the
  // response pass runs them.
  void all_headings() {
    LOADN();
    himem.LFRFLG = 0;
    himem.LOCSIG = kLcnmot;
    for (wavcom.IRAO = 1; wavcom.IRAO <= wavcom.NRAO; ++wavcom.IRAO) {
      USRRAO("UTUGSRAO.txt");
      STAT1();
    }
  }
  // The (m0, m2) pair of degree of freedom d, sea height 1, sea heading h.
  float m0(int d, int h = 1) { return himem.RLDUM(kLcnmot + 2 * ((h - 1) * kMaxHt + (d - 1) * kNhtnhd)); }
  float m2(int d, int h = 1) { return himem.RLDUM(kLcnmot + 2 * ((h - 1) * kMaxHt + (d - 1) * kNhtnhd) + 1); }
  ConsoleSession s_;
};

TEST_F(Stat1, HeaveOfALongCrestedSea) {
  rao_file(0.2f);
  all_headings();
  EXPECT_NEAR(m0(3), 28.368721, 1e-3 * 28.368721);
  EXPECT_NEAR(m2(3), 11.976629, 1e-3 * 11.976629);
  EXPECT_EQ(m0(1), 0.0f);  // surge is not asked for
  // The sea state's record: the sea's own moments and its peak period.
  float s0 = 0.0f;
  float s2 = 0.0f;
  SMPINT(himem.rldum_at(kLcnpsd), s0, s2);
  EXPECT_EQ(himem.RLDUM(kLcnwv), s0);
  EXPECT_NEAR(himem.RLDUM(kLcnwv + 2), 8.73349f, 1e-4f);
  EXPECT_EQ(wavcom.LWVCMP, 1);
}

TEST_F(Stat1, BeamSeasWithSpeedAreZeroSpeed) {
  rao_file(0.2f);
  tpcm.SEAHDG(1) = 90.0f;
  all_headings();
  const float still = m0(3);
  reset_himem();
  lay_out_grid(30000.0f);
  wavcom.LWVCMP = 0;
  tpcm.v1.VFWD = 10.0f;
  tpcm.v1.VGLDIR = 0.0f;
  all_headings();
  EXPECT_NEAR(m0(3), still, 1e-5 * still);
}

TEST_F(Stat1, HeadSeasAtTowSpeedResampleAtEncounterFrequency) {
  // Waves toward 180 degrees, the vessel moving toward 0 at 10 ft/s: the
  // response to wave frequency w is that of the encounter frequency w'
  // + w'^2 U/g = w. A broad response (damping parameter 1) keeps the
  // straight-line re-sampling within the tolerance.
  rao_file(1.0f);
  tpcm.SEAHDG(1) = 180.0f;
  tpcm.v1.VFWD = 10.0f;
  tpcm.v1.VGLDIR = 0.0f;
  all_headings();
  EXPECT_NEAR(m0(3), 4.3471281, 1e-3 * 4.3471281);
}

struct Sector {
  float angsec;
  std::int32_t na;
  float cosexp;
};

class SpreadingWeights : public Stat1, public ::testing::WithParamInterface<Sector> {};

TEST_P(SpreadingWeights, SumToOne) {
  rao_file(0.2f);
  all_headings();
  const float long_crested = m0(3);
  reset_himem();
  lay_out_grid(30000.0f);
  wavcom.LWVCMP = 0;
  tpcm.ANGSEC = GetParam().angsec;
  tpcm.NA = GetParam().na;
  tpcm.COSEXP = GetParam().cosexp;
  spread();
  all_headings();
  // The response does not depend on the heading: the spread sea's moment is
  // the sum of the weights times the long-crested one.
  EXPECT_NEAR(m0(3) / long_crested, 1.0, 1e-5);
}

// A uniform spread (index 0) up to a full turn: Simpson's rule integrates
// the constant exactly when both edges weigh as ends; over a full turn the
// two ends are one heading, which takes both (without the last a uniform
// full-turn sea kept 17 of 18 parts). Over a full turn the Simpson sum of a
// positive index meets the integral as the steps grow: on 40 steps within
// 1E-6 (the last direction dropped: 0.5 % short at 720 degrees of cos**2,
// 0.1 % of cos**8, 0.008 % at 540 degrees of cos**8).
INSTANTIATE_TEST_SUITE_P(Sectors, SpreadingWeights,
                         ::testing::Values(Sector{180.0f, 6, 2.0f}, Sector{90.0f, 4, 2.0f}, Sector{120.0f, 6, 4.0f},
                                           Sector{360.0f, 8, 2.0f}, Sector{180.0f, 6, 0.0f},
                                           Sector{30.0f, 20, 0.0f}, Sector{360.0f, 6, 0.0f},
                                           Sector{720.0f, 6, 0.0f}, Sector{400.0f, 20, 0.0f},
                                           Sector{720.0f, 40, 2.0f}, Sector{720.0f, 40, 8.0f},
                                           Sector{540.0f, 40, 8.0f}));

TEST_F(Stat1, SwellOnlyLandsInTheFirstCell) {
  rao_file(0.2f);
  tpcm.LRANDM = 0;
  tpcm.NSEAHT() = 0;
  tpcm.NSEAHG = 0;
  tpcm.LSWELL = 1;
  tpcm.SWLTYP = kSpectrumPiersonMoskowitz;
  tpcm.SWELHT = 10.0f;
  tpcm.SWLHDG = 0.0f;
  all_headings();
  EXPECT_NEAR(m0(3), 28.368721, 1e-3 * 28.368721);
  float s0 = 0.0f;
  float s2 = 0.0f;
  SMPINT(himem.rldum_at(kLcnpsd + kMaxHt * kNarray), s0, s2);
  EXPECT_EQ(himem.RLDUM(kLcnswl), s0);
  // The analysis passes the case's own swell: its period is the derived one.
  EXPECT_NEAR(tpcm.SWELPD, 8.73349f, 1e-4f);
}

TEST_F(Stat1, ALockedSwellServesItsOwnSeaHeading) {
  rao_file(0.2f);
  tpcm.NSEAHG = 2;
  tpcm.SEAHDG(2) = 90.0f;
  tpcm.LSWELL = 1;
  tpcm.LSWLOK = 1;
  tpcm.SWLTYP = kSpectrumPiersonMoskowitz;
  tpcm.SWELHT = 10.0f;
  tpcm.SWLHDG = 45.0f;
  LOADN();
  himem.LFRFLG = 0;
  himem.LOCSIG = kLcnmot;
  wavcom.IRAO = himem.ISWL(2);  // 135 degrees: the swell of the second sea heading only
  USRRAO("UTUGSRAO.txt");
  STAT1();
  EXPECT_EQ(wavcom.ISWELL, wavcom.IRAO);
  EXPECT_EQ(m0(3, 1), 0.0f);
  EXPECT_NEAR(m0(3, 2), 28.368721, 1e-3 * 28.368721);
}

TEST_F(Stat1, PointFamilyFromSquaredModuli) {
  rao_file(0.2f);
  LOADN();
  wavcom.IRAO = 1;
  himem.LFRFLG = 2;
  himem.NCOL = 1;
  himem.IREP = 2;
  himem.LBASEX = kLacrao;
  himem.LOCSIG = kLcnacc;
  for (int c = 0; c < 3; ++c) {
    for (int i = 1; i <= 99; ++i) himem.RLDUM(kLacrao + c * kNarray + i - 1) = static_cast<float>(c + 1);
  }
  STAT1();
  float s0 = 0.0f;
  float s2 = 0.0f;
  SMPINT(himem.rldum_at(kLcnpsd), s0, s2);
  // Component 2 of the pair's first point is response 6 (IREP - 1) + 2 = 8.
  EXPECT_FLOAT_EQ(himem.RLDUM(kLcnacc + 2 * (7 * kNhtnhd)), 2.0f * s0);
  EXPECT_FLOAT_EQ(himem.RLDUM(kLcnacc + 2 * (8 * kNhtnhd)), 3.0f * s0);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
