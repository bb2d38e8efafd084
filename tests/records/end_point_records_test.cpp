// The end-point records: the wave amplitude under its two names, the
// record layouts the stages rely on, and the reset between runs.
#include <gtest/gtest.h>

#include <complex>
#include <cstddef>
#include <cstring>

#include "records/endcom.hpp"
#include "records/motcom.hpp"
#include "records/record_words.hpp"
#include "records/reset.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

TEST(EndPointRecords, WaveAmplitudeShowsThroughBothNames) {
  ENDCOM& E = endcom;
  E.WVAMP = 5.0f;
  EXPECT_EQ(E.LOWAMP(), 5.0f);
  E.LOWAMP() = 1.8333f;
  EXPECT_EQ(E.WVAMP, 1.8333f);
  EXPECT_EQ(&E.LOWAMP(), &E.WVAMP);
  const ENDCOM& C = E;
  EXPECT_EQ(&C.LOWAMP(), &E.WVAMP);
  // The wave direction, the next word, is untouched.
  EXPECT_EQ(E.WVDIR, 0.0f);
}

// Word numbers (from 1) of members the per-period loops and reports index.
TEST(EndPointRecords, PerPeriodMembersFollowTheStatistics) {
  const ENDCOM& E = endcom;
  const auto word = [&E](const void* p) { return word_number(E, p); };
  EXPECT_EQ(word(&E.TEXMX(1)), 20);
  EXPECT_EQ(word(&E.TEXMN(1)), 26);
  EXPECT_EQ(word(&E.BEXMNSTAT(6)), 67);
  EXPECT_EQ(word(&E.CRBOTX(1)), 68);
  EXPECT_EQ(word(&E.CRBOTX(100)), 68 + 2 * 99);
  EXPECT_EQ(word(&E.CRTOPZ(1)), 68 + 5 * 200);
  EXPECT_EQ(word(&E.CFTOPM(1)), 68 + 9 * 200);
  EXPECT_EQ(word(&E.STFARM(100)), 68 + 10 * 200 + 199);
  EXPECT_EQ(sizeof(ENDCOM) / 4, std::size_t{68 + 10 * 200 + 199});
  // A complex value is the real part then the imaginary part.
  endcom.CFBOTP(3) = {2.0f, -3.0f};
  float pair[2];
  std::memcpy(pair, &endcom.CFBOTP(3), sizeof pair);
  EXPECT_EQ(pair[0], 2.0f);
  EXPECT_EQ(pair[1], -3.0f);
}

TEST(EndPointRecords, MotionStatisticsKeepOneColumnPerLine) {
  const MOTCOM& M = motcom;
  const auto word = [&M](const void* p) { return word_number(M, p); };
  EXPECT_EQ(word(&M.TX_HING(1)), 1);
  EXPECT_EQ(word(&M.TX_HING(150)), 150);
  EXPECT_EQ(word(&M.TY_HING(1)), 151);
  EXPECT_EQ(word(&M.TX_HING_DOT(1)), 9 * 150 + 1);
  EXPECT_EQ(word(&M.RZ_HING_DOT(150)), 18 * 150);
  EXPECT_EQ(word(&M.BNORM1(1)), 18 * 150 + 1);
  EXPECT_EQ(word(&M.BTAN2(1)), 21 * 150 + 1);
  EXPECT_EQ(word(&M.TNORM1(1)), 22 * 150 + 1);
  EXPECT_EQ(word(&M.RTAN2(150)), 30 * 150);
}

TEST(EndPointRecords, ResetClearsBothRecords) {
  endcom.WVAMP = 3.0f;
  endcom.TEXMX(6) = 100.0f;
  endcom.CRTOPZ(100) = {1.0f, 0.0f};
  endcom.STFARM(7) = -2.0f;
  motcom.TX_HING(1) = 0.1f;
  motcom.RTAN2(150) = 0.4f;
  reset_records();
  EXPECT_EQ(endcom.LOWAMP(), 0.0f);
  EXPECT_EQ(endcom.TEXMX(6), 0.0f);
  EXPECT_EQ(endcom.CRTOPZ(100), std::complex<float>(0.0f, 0.0f));
  EXPECT_EQ(endcom.STFARM(7), 0.0f);
  EXPECT_EQ(motcom.TX_HING(1), 0.0f);
  EXPECT_EQ(motcom.RTAN2(150), 0.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
