// Peak, half-power points, bandwidth and peak period of a spectrum on the
// wave grid.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "records/wavcom.hpp"
#include "spectra/moments.hpp"
#include "spectra/spcproces.hpp"
#include "wave_grid.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::lay_out_grid;
using testing::set_periods;

// Feeds hand-made spectra to SPCPROCES, PSDPEK and SMPINT and compares the results. The wave grid
// comes first, since frequencies are read from the shared wavcom record; run() then pads a
// spectrum and keeps the results in the fixture's fields. Moments from SMPINT serve as the
// reference for the rms values and the area bandwidth, so those checks compare routines with each
// other, not with outside numbers.
class Spcproces : public ::testing::Test {
 protected:
  void SetUp() override {
    set_periods(4.0f, 1.0f, 11);
    lay_out_grid(1000.0f);
  }
  void run(const std::vector<float>& psd) {
    psd_ = psd;
    psd_.resize(100, 0.0f);
    SPCPROCES(psd_.data(), wavcom.W.data(), rms_, rmsdot_, bw_, tpeak_);
    PSDPEK(psd_.data(), wavcom.W.data(), pk_, tp_, first_, last_, 1, plus_, minus_);
    SMPINT(psd_.data(), m0_, m2_);
  }
  float W(int i) const { return wavcom.W(i); }
  std::vector<float> psd_;
  float rms_ = 0, rmsdot_ = 0, bw_ = 0, tpeak_ = 0, pk_ = 0, tp_ = 0, m0_ = 0, m2_ = 0;
  // Starting at -1 tells an index left unwritten from 0, which the tests expect for "no such
  // point".
  std::int32_t first_ = -1, last_ = -1, plus_ = -1, minus_ = -1;
};

TEST_F(Spcproces, SingleInteriorSpike) {
  run({0, 0, 0, 0, 2.5f, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(pk_, 2.5f);
  EXPECT_EQ(first_, 5);
  EXPECT_EQ(last_, 5);
  EXPECT_EQ(plus_, 6);
  EXPECT_EQ(minus_, 4);
  EXPECT_FLOAT_EQ(tpeak_, 6.2831855f / W(5));
  EXPECT_FLOAT_EQ(bw_, m0_ / 2.5f / 6.2831855f);
  EXPECT_FLOAT_EQ(rms_, std::sqrt(m0_));
  EXPECT_FLOAT_EQ(rmsdot_, std::sqrt(m2_));
}

TEST_F(Spcproces, EqualMaximaGiveTheMeanFrequency) {
  run({0, 0, 3, 1, 1, 1, 3, 0, 0, 0, 0});
  EXPECT_EQ(first_, 3);
  EXPECT_EQ(last_, 7);
  // The mean is taken over frequency, not period: points 3 and 7 are 6 s and 10 s, so tp_ is
  // 2/(1/6 + 1/10) = 7.5 s, not 8 s.
  EXPECT_FLOAT_EQ(tp_, 6.2831855f / (W(3) - (W(3) - W(7)) * 0.5f));
  // A larger value later resets both.
  run({0, 0, 3, 1, 1, 1, 3, 4, 0, 0, 0});
  EXPECT_EQ(first_, 8);
  EXPECT_EQ(last_, 8);
}

TEST_F(Spcproces, BroadSpectrumTakesTheHalfPowerWidthAndTheUpcrossingPeriod) {
  run({0.1f, 0.5f, 1.5f, 3, 3.6f, 4, 3.8f, 3.2f, 2.5f, 1.2f, 0.4f});
  EXPECT_EQ(first_, 6);
  EXPECT_EQ(plus_, 10);   // 1.2 < 2
  EXPECT_EQ(minus_, 3);   // 1.5 < 2
  // Half of the peak is 2, so the edges are points 3 and 10, at 6 s and 13 s: a width of about
  // 0.564 rad/s.
  const float width = std::fabs(W(3) - W(10));
  const float area = m0_ / 4.0f;
  EXPECT_FLOAT_EQ(bw_, std::fmin(width, area) / 6.2831855f);
  const float tz = 6.2831855f * std::sqrt(m0_ / m2_);
  EXPECT_FLOAT_EQ(tpeak_, std::fmin(tz, 6.2831855f / W(6)));
}

TEST_F(Spcproces, OneBandEdgeMissingUsesTheAreaWidth) {
  // Peak at the first point: nothing below it, the upper edge far away.
  run({10, 9.5f, 9, 8, 6, 4.9f, 3, 2, 1, 0.5f, 0.2f});
  // Index 0 means no lower edge; the upper edge is point 6, as 4.9 is the first value below 5.
  EXPECT_EQ(minus_, 0);
  EXPECT_EQ(plus_, 6);
  EXPECT_FLOAT_EQ(bw_, m0_ / 10.0f / 6.2831855f);
  EXPECT_FLOAT_EQ(tpeak_, 6.2831855f / W(1));
}

TEST_F(Spcproces, PeakAtTheLastPointHasNoBandwidth) {
  run({0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2});
  // Point 9 is below half the peak, yet neither edge is reported when the peak is the last point.
  EXPECT_EQ(plus_, 0);
  EXPECT_EQ(minus_, 0);
  EXPECT_EQ(bw_, 0.0f);
}

TEST_F(Spcproces, NothingAboveZeroHasNoPeak) {
  run(std::vector<float>(11, 0.0f));
  // Without a peak the range reads 0 to 11, the grid's length.
  EXPECT_EQ(first_, 0);
  EXPECT_EQ(last_, 11);
  EXPECT_EQ(tpeak_, 0.0f);
  EXPECT_EQ(rms_, 0.0f);
  EXPECT_EQ(rmsdot_, 0.0f);
  EXPECT_EQ(bw_, 0.0f);
}

TEST_F(Spcproces, HalfPowerSearchOnRequestOnly) {
  psd_.assign(100, 0.0f);
  psd_[4] = 2.0f;
  psd_[5] = 1.0f;  // exactly half: not below it
  PSDPEK(psd_.data(), wavcom.W.data(), pk_, tp_, first_, last_, 1, plus_, minus_);
  EXPECT_EQ(plus_, 7);
  PSDPEK(psd_.data(), wavcom.W.data(), pk_, tp_, first_, last_, 0, plus_, minus_);
  EXPECT_EQ(plus_, 0);
  EXPECT_EQ(minus_, 0);
}

TEST_F(Spcproces, NegativeDensitiesCountByMagnitude) {
  run({0, 0, 0, -5, 1, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(first_, 4);
  EXPECT_EQ(pk_, 5.0f);
  EXPECT_EQ(rms_, 0.0f);  // a negative variance has no root
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
