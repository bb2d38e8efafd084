// The response store, the wave grid record and the statistics record: sizes,
// the fixed locations of the store, its two views of one work array, and the
// reset of all three.
#include <gtest/gtest.h>

#include <complex>
#include <cstddef>
#include <cstdint>

#include "records/himem.hpp"
#include "records/pascom.hpp"
#include "records/wavcom.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

TEST(ResponseStore, LayoutStoresEveryLimitAndLocation) {
  lay_out_response_store();
  const HIMEM& h = himem;
  EXPECT_EQ(h.NARRAY, 100);
  EXPECT_EQ(h.MAXHT, 6);
  EXPECT_EQ(h.MAXHDG, 37);
  EXPECT_EQ(h.NHTNHD, 222);
  EXPECT_EQ(h.NDOF, 6);
  EXPECT_EQ(h.MAXDIF, 2664);
  EXPECT_EQ(h.MAX_HT_TOT, 8);
  EXPECT_EQ(h.MAX_HDG_TOT, 39);
  EXPECT_EQ(h.NHTNHD_TOT, 312);
  EXPECT_EQ(h.NBASE, 1200);
  const std::int32_t locations[] = {h.LCNSG,  h.LCNSWY, h.LCNHV,  h.LCNROL, h.LCNPIT,  h.LCNYAW, h.LCNW,
                                    h.LCNWK,  h.LCNW2,  h.LCNPSD, h.LCNFTQ, h.LCNMOT,  h.LCNACC, h.LCNVEL,
                                    h.LCNHNG, h.LCNDSP, h.LCNSIG, h.LCNSIG2, h.LCNSWL, h.LCNSWL2, h.LCNWV,
                                    h.LACRAO, h.NXTFRE};
  const std::int32_t expected[] = {1,      101,    201,    301,    401,    501,    1201,   1301,
                                   1401,   1501,   2301,   4965,   7629,   206097, 404565, 603033,
                                   801501, 801503, 801505, 801507, 801509, 801533, 802333};
  for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(locations[i], expected[i]) << i;
  EXPECT_TRUE(response_store_laid_out());
}

TEST(ResponseStore, StatisticsSlotsOfTheWorkedExamples) {
  // Yaw, height 6, heading 37: the last pair of the motion region, right
  // before the acceleration region.
  EXPECT_EQ(kLcnmot + 2 * ((6 - 1) + (37 - 1) * kMaxHt + (6 - 1) * kNhtnhd), 7627);
  EXPECT_EQ(kLcnacc, 7627 + 2);
  // Roll, sea height 2, sea heading 3 of the motion region.
  EXPECT_EQ(kLcnmot + 2 * ((2 - 1) + (3 - 1) * kMaxHt + (4 - 1) * kNhtnhd), 6323);
}

TEST(ResponseStore, RealAndComplexViewsShareTheWorkArray) {
  HIMEM& h = himem;
  h.CXDUM(kLcnhv + 4) = std::complex<float>(1.5f, -2.5f);
  // Complex element c holds real elements 2c - 1 and 2c.
  EXPECT_EQ(h.RLDUM(2 * (kLcnhv + 4) - 1), 1.5f);
  EXPECT_EQ(h.RLDUM(2 * (kLcnhv + 4)), -2.5f);
  EXPECT_EQ(h.HVRAO(5), std::complex<float>(1.5f, -2.5f));
  h.RLDUM(kLcnw) = 0.75f;
  EXPECT_EQ(h.CXDUM(kNbase / 2 + 1).real(), 0.75f);
  h.RLDUM(kWorkReals) = 3.0f;
  EXPECT_EQ(h.RLDUM_LAST, 3.0f);
  EXPECT_EQ(reinterpret_cast<const char*>(&h.RLDUM(kWorkReals - 1)) + 4,
            reinterpret_cast<const char*>(&h.RLDUM_LAST));
}

TEST(ResponseStore, ResetsClearEveryWord) {
  lay_out_response_store();
  himem.IW = 7;
  himem.RLDUM(kNxtfre) = 1.0f;
  wavcom.G = 9.8f;
  wavcom.LAST = 3;
  pascom.SWLBANDW2 = 2.0f;
  pascom.HOR_WAV_RAO(100, 3) = std::complex<float>(1.0f, 1.0f);
  reset_himem();
  reset_wavcom();
  reset_pascom();
  const auto zero = [](const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) {
      if (b[i] != 0) return false;
    }
    return true;
  };
  EXPECT_TRUE(zero(&himem, sizeof himem));
  EXPECT_TRUE(zero(&wavcom, sizeof wavcom));
  EXPECT_TRUE(zero(&pascom, sizeof pascom));
  EXPECT_FALSE(response_store_laid_out());
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
