// End-point motions of the wave-frequency line stage: the wave amplitude of a
// frequency against closed forms and an independent dispersion solution, the
// spreading weight of a heading against the heading table, and the motion
// files read in the stage's order (two vessels, the barge as an anchor,
// excluded lines, a file one record short).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "linedyn/dynlin_work.hpp"
#include "linedyn/end_motions.hpp"
#include "platform/units.hpp"
#include "records/endcom.hpp"
#include "records/himem.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "support/motion_files.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::CapturedUnit;
using testing::ConsoleSession;

constexpr double kPi = 3.14159265358979323846;

// k h of a wave of circular frequency omega in water of depth h, by Newton on
// x tanh x = omega^2 h / g in double precision.
double wave_number_depth(double omega, double h, double g) {
  const double y = omega * omega * h / g;
  double x = std::max(y, std::sqrt(y));
  for (int i = 0; i < 60; ++i) {
    const double f = x * std::tanh(x) - y;
    const double df = std::tanh(x) + x / (std::cosh(x) * std::cosh(x));
    x -= f / df;
  }
  return x;
}

TEST(WaveAmplitude, ClosedFormsOfTheFourSources) {
  wavcom.G = 9.8f;
  tpcm.DEPTH = 80.0f;
  const float w12 = static_cast<float>(2 * kPi / 12.0);

  tpcm.SLPHT = 10.0f;  // a height
  EXPECT_FLOAT_EQ(wave_amplitude(w12, 0.0f), 5.0f);

  tpcm.LSLPHT = 1;  // a slope of 3 degrees at 12 s in 80 m: A = slope / k
  tpcm.SLPHT = 3.0f;
  const double kh = wave_number_depth(2 * kPi / 12.0, 80.0, 9.8);
  EXPECT_NEAR(2 * kPi * 80.0 / kh, 220.0, 0.05);  // the wave length
  EXPECT_NEAR(wave_amplitude(w12, 0.0f), 3.0 / 57.29578 * 80.0 / kh, 2e-4);
  EXPECT_NEAR(wave_amplitude(w12, 0.0f), 1.8333f, 1e-4);
  // The same slope of a longer wave needs a larger amplitude.
  EXPECT_GT(wave_amplitude(static_cast<float>(2 * kPi / 16.0), 0.0f), wave_amplitude(w12, 0.0f));

  tpcm.RMSFLG = 1;  // the heading's significant amplitude
  EXPECT_FLOAT_EQ(wave_amplitude(w12, 12.5f), 12.5f);

  tpcm.v1.LEXTND = 1;  // a prescribed end extension
  EXPECT_FLOAT_EQ(wave_amplitude(w12, 12.5f), 3.0f);
}

TEST(WaveAmplitude, SignificantAmplitudeOfTheSystemsPresent) {
  wavcom.SWH = 20.0f;
  tpcm.SWELHT = 15.0f;
  tpcm.SWELHT2 = 8.0f;
  struct Case {
    float spd;
    bool rnd, swl, swl2;
    float expected;
  } const cases[] = {
      {1.0f, true, true, false, 12.5f},                          // 0.5 sqrt(20^2 + 15^2)
      {1.0f, true, false, false, 10.0f},                         // the sea alone
      {0.25f, true, false, false, 5.0f},                         // weighted by the spreading
      {0.0f, true, false, false, 0.0f},                          // the outer spreading direction
      {1.0f, false, true, true, 0.5f * std::sqrt(225.0f + 64.0f)},  // both swells
      {1.0f, false, false, false, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(significant_wave_amplitude(c.spd, c.rnd, c.swl, c.swl2), c.expected) << c.spd << c.rnd << c.swl;
}

// The spread sea of the line dynamics: each heading of the table (as the
// vessel passes list it, which the motion files repeat) carries the share of
// the sea of every spread direction the table entered as it. A direction's
// share, computed here in double: its Simpson factor (1, 4, 2, ..., 4, 1)
// times the spreading function, |cos|**index of its offset with the sector's
// edges at +-90 degrees of the cosine, where the cosine is 0 (0**0 = 1: a
// uniform spread weighs its edges as any direction); over the sum of them
// all. A sector of a full turn or more spans one turn about the sea heading,
// its last direction the first again: each weighs its end factor, and the
// one heading they share carries both. The shares must add up
// to the sea whatever the sea heading (across north too), the sector (down
// to all directions within one entry) and the index, with a swell's entry of
// its own in the table among them.
struct SpreadTable {
  float sector;
  float index;
  std::int32_t steps;
};

constexpr double kTurn = 360.0;

// The spreading function at OFFSET degrees from the sea heading.
double spreading_function(double offset, const SpreadTable& c) {
  const double argument = offset * 180.0 / static_cast<double>(c.sector);  // degrees of the cosine
  const double cosine = std::fabs(argument) == 90.0 ? 0.0 : std::fabs(std::cos(argument * kPi / 180.0));
  return std::pow(cosine, static_cast<double>(c.index));
}

// Degrees from the sea heading of direction j (1..steps + 1).
double direction_offset(std::int32_t j, const SpreadTable& c) {
  return (j - 1 - c.steps / 2) * std::min(static_cast<double>(c.sector), kTurn) / c.steps;
}

// The share of direction j, before normalising.
double direction_weight(std::int32_t j, const SpreadTable& c) {
  const double simpson = (j == 1 || j == c.steps + 1) ? 1.0 : ((j - 1) % 2 == 1 ? 4.0 : 2.0);
  return simpson * spreading_function(direction_offset(j, c), c);
}

void lay_out_spread_sea(const SpreadTable& c, float sea_heading) {
  TPCM& t = tpcm;
  t.LRANDM = 1;
  t.LSPRED = 1;
  t.NSEAHG = 1;
  t.SEAHDG(1) = sea_heading;
  t.NDIR = 1;
  t.WAVHDG(1) = sea_heading;  // the vessel passes' user heading is the sea's
  t.LSWELL = 1;
  t.LSWLOK = 0;
  t.SWLHDG = sea_heading + 30.0f;
  t.NA = c.steps;
  t.ANGSEC = c.sector;
  t.COSEXP = c.index;
  WAVCOM& w = wavcom;
  w.LEXP = 1;
  w.NA2 = c.steps / 2;
  w.DADEG = std::min(c.sector, 360.0f) / static_cast<float>(c.steps);
  w.DA = w.DADEG / kDegPerRad5;
  w.ANGNRM = 0.37f;  // any normalisation: the shares do not depend on it
}

TEST(SpreadingWeight, TheHeadingsOfASpreadSeaCarryItWholeAtEverySeaHeadingSectorAndIndex) {
  const float sectors[] = {1e-8f, 0.01f, 0.1f, 0.3f, 30.0f, 90.0f, 180.0f, 360.0f, 540.0f, 720.0f};
  std::vector<float> sea_headings;
  for (int h = 0; h < 360; h += 15) sea_headings.push_back(static_cast<float>(h));
  sea_headings.insert(sea_headings.end(), {350.0f, 359.99f});
  for (const std::int32_t steps : {6, 20})
    for (const float index : {0.0f, 0.01f, 2.0f, 8.0f})
      for (const float sector : sectors)
        for (const float sea : sea_headings) {
          const SpreadTable c{sector, index, steps};
          lay_out_spread_sea(c, sea);
          LOADN();
          const std::int32_t entries = wavcom.NRAO;
          double all = 0.0;
          for (std::int32_t j = 1; j <= steps + 1; ++j) all += direction_weight(j, c);
          double total = 0.0;
          for (std::int32_t k = 1; k <= entries; ++k) {
            double want = 0.0;
            for (std::int32_t j = 1; j <= steps + 1; ++j)
              if (himem.INTGFL(j, 1) == k) want += direction_weight(j, c) / all;
            const float got = spreading_weight(k, true);
            EXPECT_NEAR(got, want, 2e-6) << "entry " << k << " sector " << sector << " sea " << sea << " index "
                                         << index << " steps " << steps;
            total += got;
          }
          EXPECT_NEAR(total, 1.0, 2e-6) << "sector " << sector << " sea " << sea << " index " << index << " steps "
                                        << steps;
          // Directions closer together than the table's 0.05 degrees are
          // one entry, the sea heading's (the user heading), which then
          // carries the whole sea.
          if (sector <= 0.01f) {
            EXPECT_NEAR(spreading_weight(1, true), 1.0f, 1e-6) << sector << " " << sea;
          }
        }
}

// A sector over a full turn spans one turn about the sea heading: each
// entry of the table carries the spreading function at its own heading's
// offset from the sea's (found here from the heading the table lists, not
// from the directions' mapping), the middle direction, on the sea heading,
// the most. The sea heading's entry of an 8-ft sea of cos^2 on 6 steps is
// 5.06 ft high in a sector of 400 degrees, 4.61 in 500 and 4.17 in 720.
TEST(SpreadingWeight, ASectorOverAFullTurnSpansOneTurnAboutTheSeaHeading) {
  struct Wide {
    float sector;
    double sea_heading_height;  // ft, of an 8-ft sea; 0: not quoted
  } const sectors[] = {{361.0f, 0.0}, {400.0f, 5.06}, {500.0f, 4.61}, {720.0f, 4.17}};
  for (const Wide& w : sectors)
    for (const float sea : {0.0f, 90.0f, 180.0f, 350.0f}) {
      const SpreadTable c{w.sector, 2.0f, 6};
      lay_out_spread_sea(c, sea);
      LOADN();
      double all = 0.0;
      for (std::int32_t j = 1; j <= c.steps + 1; ++j) all += direction_weight(j, c);
      double sea_heading_share = -1.0;
      for (std::int32_t k = 1; k <= wavcom.NRAO; ++k) {
        const double offset = std::remainder(static_cast<double>(himem.RAOANG(k)) - sea, kTurn);
        double want = 0.0;
        for (std::int32_t j = 1; j <= c.steps + 1; ++j)
          if (std::fabs(std::remainder(direction_offset(j, c) - offset, kTurn)) < 0.05)
            want += direction_weight(j, c) / all;
        EXPECT_NEAR(spreading_weight(k, true), want, 2e-6)
            << "entry " << k << " at " << himem.RAOANG(k) << " sector " << w.sector << " sea " << sea;
        if (std::fabs(offset) < 0.05) sea_heading_share = spreading_weight(k, true);
      }
      // The middle direction's share is its Simpson factor, 4, over the sum.
      const double middle = 4.0 / all;
      EXPECT_NEAR(sea_heading_share, middle, 2e-6) << w.sector << " " << sea;
      if (w.sea_heading_height > 0.0) {
        EXPECT_NEAR(8.0 * std::sqrt(middle), w.sea_heading_height, 0.005) << w.sector;
      }
    }
}

// A uniform spread (index 0) over a sector under a full turn weighs both its
// edges as Simpson's rule weighs an end, 1 of the 3 NA of all its directions;
// a positive index weighs both 0, its function's value there (an index of
// 0.01 weighed the first edge 0.84 of an end, the last 0).
TEST(SpreadingWeight, BothEdgesOfASectorUnderAFullTurnWeighAlike) {
  for (const float sector : {30.0f, 180.0f, 359.0f})
    for (const float index : {0.0f, 0.01f, 2.0f})
      for (const std::int32_t steps : {6, 20}) {
        lay_out_spread_sea({sector, index, steps}, 180.0f);
        LOADN();
        const std::int32_t first = himem.INTGFL(1, 1), last = himem.INTGFL(steps + 1, 1);
        ASSERT_NE(first, last) << sector;
        const double edge = index == 0.0f ? 1.0 / (3.0 * steps) : 0.0;
        EXPECT_NEAR(spreading_weight(first, true), edge, 1e-7) << sector << " " << index << " " << steps;
        EXPECT_NEAR(spreading_weight(last, true), edge, 1e-7) << sector << " " << index << " " << steps;
      }
}

// A sector of a full turn or more ends on the heading it starts from. Over a
// whole turn Simpson's rule is periodic: NA headings, from half a turn below
// the sea heading, every other one (the first among them) weighing 2, the
// rest 4, each times the spreading function there. Every entry of the table
// carries the share of the headings it lies on by that rule, found here from
// the headings the table lists: the shared heading of a uniform spread over
// 360 degrees on 6 steps carries 2 of 18 (with its last direction dropped it
// carried 1 of 17, and the whole sea in the vessel statistics 17 of 18).
TEST(SpreadingWeight, TheEndsOfAFullTurnAreOneHeadingWeighingBothEndFactors) {
  for (const float sector : {360.0f, 400.0f, 540.0f, 720.0f})
    for (const float index : {0.0f, 2.0f, 8.0f})
      for (const std::int32_t steps : {6, 20})
        for (const float sea : {0.0f, 180.0f, 350.0f}) {
          const SpreadTable c{sector, index, steps};
          lay_out_spread_sea(c, sea);
          LOADN();
          std::vector<double> offset, weight;
          double all = 0.0;
          for (std::int32_t m = 0; m < steps; ++m) {
            offset.push_back(-0.5 * kTurn + m * kTurn / steps);
            weight.push_back((m % 2 == 0 ? 2.0 : 4.0) * spreading_function(offset.back(), c));
            all += weight.back();
          }
          for (std::int32_t k = 1; k <= wavcom.NRAO; ++k) {
            double want = 0.0;
            for (std::size_t m = 0; m < offset.size(); ++m)
              if (std::fabs(std::remainder(himem.RAOANG(k) - sea - offset[m], kTurn)) < 0.05) want += weight[m] / all;
            EXPECT_NEAR(spreading_weight(k, true), want, 2e-6)
                << "entry " << k << " at " << himem.RAOANG(k) << " sector " << sector << " index " << index
                << " steps " << steps << " sea " << sea;
          }
        }
  lay_out_spread_sea({360.0f, 0.0f, 6}, 180.0f);
  LOADN();
  EXPECT_EQ(himem.INTGFL(1, 1), himem.INTGFL(7, 1));
  EXPECT_NEAR(spreading_weight(himem.INTGFL(1, 1), true), 2.0 / 18.0, 1e-7);
}

TEST(SpreadingWeight, OneUnlessTheSeaIsSpreadAtAHeadingOfTheSea) {
  lay_out_spread_sea({90.0f, 2.0f, 6}, 15.0f);
  LOADN();
  EXPECT_EQ(spreading_weight(1, false), 1.0f);  // not a heading of the sea
  tpcm.LSPRED = 0;
  EXPECT_EQ(spreading_weight(1, true), 1.0f);
}

// A tow of NLIN lines with NWP periods and two headings, read as the stage
// reads it.
class MotionFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.CREATR = kCreatorHarlox;
    tpcm.EDUNIT = platform::kDiagnosticsUnit;
    tpcm.HAWSLN = 1;
    tpcm.LRANDM = 1;
    for (std::int32_t L = 1; L <= 3; ++L) lincom.LINEID(L) = 1;
    w_->NWP = 3;
    w_->NLIN = 3;
  }
  testing::MotionFile file(std::int32_t lines, float offset) const {
    testing::MotionFile f;
    f.headings = 2;
    f.lines = lines;
    f.frequencies = w_->NWP;
    f.offset = offset;
    return f;
  }
  // The transfer value the writer gives line L, frequency k of a file.
  static float value(float offset, std::int32_t L, std::int32_t k) { return offset + static_cast<float>(100 * L + k); }

  // Every heading, line and frequency of one pass; `seen` is called after
  // each frequency that was read.
  template <class F>
  void read_pass(F&& seen) {
    choose_motion_files(*w_);
    open_motion_files(*w_);
    start_pass_end_values(*w_);
    const std::int32_t headings = wavcom.NRAO;
    for (w_->IANGP = 1; w_->IANGP <= headings; ++w_->IANGP) {
      read_heading_records(*w_);
      for (w_->ILIN = 1; w_->ILIN <= w_->NLIN; ++w_->ILIN) {
        if (line_excluded(lincom.LINEID(w_->ILIN))) {
          skip_excluded_line_records(*w_);
          continue;
        }
        for (w_->IW = 1; w_->IW <= w_->NWP; ++w_->IW) {
          read_frequency_records(*w_);
          seen();
        }
      }
    }
    close_motion_files(*w_);
  }

  ConsoleSession s_;
  std::unique_ptr<DynlinWork> w_ = std::make_unique<DynlinWork>();
};

TEST_F(MotionFiles, TwoVesselsReadTheHawsersSecondEndRightAfterItsFirst) {
  testing::write_motion_file("TUGSTERN", file(3, 0.0f));
  testing::write_motion_file("BARGEBOW", file(1, 5000.0f));
  int reads = 0;
  read_pass([&] {
    ++reads;
    const DynlinWork& w = *w_;
    const float top = value(0.0f, w.ILIN, w.IW);
    EXPECT_EQ(endcom.CRTOPZ(w.IW), std::complex<float>(top, top + 0.01f));
    EXPECT_EQ(endcom.CRTOPX(w.IW), endcom.CRTOPZ(w.IW));
    if (w.ILIN == 1) {
      // The hawser: its bottom end and the barge's rotations from BARGEBOW.
      const float bot = value(5000.0f, 1, w.IW);
      EXPECT_EQ(endcom.CRBOTZ(w.IW), std::complex<float>(bot, bot + 0.01f));
      EXPECT_EQ(w.CROL, std::complex<float>(bot + 0.02f, bot + 0.03f));
      EXPECT_EQ(w.CQFLD_Y, std::complex<float>(bot + 0.04f, bot + 0.05f));
    } else {
      // Lines after the hawser keep a fixed far end.
      EXPECT_EQ(endcom.CRBOTZ(w.IW), std::complex<float>(0.0f, 0.0f));
      EXPECT_EQ(endcom.CRBOTX(w.IW), std::complex<float>(0.0f, 0.0f));
      EXPECT_EQ(w.CROL, std::complex<float>(top + 0.02f, top + 0.03f));
    }
  });
  EXPECT_EQ(reads, 2 * 3 * 3);
  EXPECT_EQ(wavcom.NRAO, 2);
  EXPECT_FLOAT_EQ(endcom.WVDIR, 15.0f);   // the second heading, last read from BARGEBOW
  EXPECT_FLOAT_EQ(w_->WVDIR_TUG, 15.0f);  // and from TUGSTERN
  EXPECT_TRUE(w_->LRND);
  EXPECT_FALSE(w_->LSWL);
}

TEST_F(MotionFiles, BargeAsAnAnchorReadsTheFirstFileOnly) {
  tpcm.v1.IANC = 1;
  testing::write_motion_file("TUGSTERN", file(3, 0.0f));  // no BARGEBOW at all
  int reads = 0;
  read_pass([&] {
    ++reads;
    EXPECT_EQ(endcom.CRBOTZ(w_->IW), std::complex<float>(0.0f, 0.0f));
    const float top = value(0.0f, w_->ILIN, w_->IW);
    EXPECT_EQ(endcom.CRTOPY(w_->IW), std::complex<float>(top, top + 0.01f));
  });
  EXPECT_EQ(reads, 18);
  EXPECT_FALSE(w_->TWO_VESSELS);
}

TEST_F(MotionFiles, ExcludedLinesAreReadPastIncludingTheHawsersSecondEnd) {
  lincom.LINEID(1) = 1 + kLineExcluded;  // the hawser
  lincom.LINEID(2) = 1 + 2 * kLineExcluded;
  testing::write_motion_file("TUGSTERN", file(3, 0.0f));
  testing::write_motion_file("BARGEBOW", file(1, 5000.0f));
  int reads = 0;
  read_pass([&] {
    ++reads;
    EXPECT_EQ(w_->ILIN, 3);
    const float top = value(0.0f, 3, w_->IW);
    EXPECT_EQ(endcom.CRTOPZ(w_->IW), std::complex<float>(top, top + 0.01f));
  });
  EXPECT_EQ(reads, 2 * 3);
}

TEST_F(MotionFiles, ExtensionReadsNoFileAndDrivesTheTopEndAlongTheLine) {
  tpcm.v1.LEXTND = 1;
  tpcm.SLPHT = 0.7f;
  int reads = 0;
  read_pass([&] {
    ++reads;
    EXPECT_EQ(endcom.CRTOPZ(w_->IW), std::complex<float>(1.0f, 0.0f));
    EXPECT_EQ(endcom.CRTOPX(w_->IW), std::complex<float>(0.0f, 0.0f));
  });
  EXPECT_EQ(reads, 3 * 3);  // one heading
  EXPECT_FLOAT_EQ(endcom.WVAMP, 0.7f);
  EXPECT_FALSE(w_->LRND);
  EXPECT_EQ(w_->SIGWAV_AMP, 0.0f);
}

TEST_F(MotionFiles, ASecondFileOneRecordShortIsAFileErrorNamingIt) {
  testing::write_motion_file("TUGSTERN", file(3, 0.0f));
  // The sea-state record (28 bytes) and one byte of the last transfer record
  // gone.
  testing::write_motion_file("BARGEBOW", file(1, 5000.0f), 28 + 1);
  CapturedUnit diag(platform::kDiagnosticsUnit);
  EXPECT_EQ(testing::stop_status([&] { read_pass([] {}); }), platform::kExitError);
  const std::string text = diag.text();
  EXPECT_NE(text.find(" ++> End of file or related file error in routine DYNLINE\n     file name BARGEBOW"),
            std::string::npos)
      << text;
}

TEST_F(MotionFiles, AMissingFirstFileIsAnAccessError) {
  CapturedUnit diag(platform::kDiagnosticsUnit);
  EXPECT_EQ(testing::stop_status([&] { read_pass([] {}); }), platform::kExitError);
  EXPECT_NE(diag.text().find("DYNLINE"), std::string::npos);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
