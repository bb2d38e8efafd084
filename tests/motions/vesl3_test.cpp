// The statistics report pass: the worked rows of the dynamics page, the
// values handed to PASCOM, the sea states it loops over, the header's sea
// description and the local motion table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "motions/motion_files.hpp"
#include "motions/vesl3.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "util/creator_codes.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

class Vesl3 : public ::testing::Test {
 protected:
  void SetUp() override {
    TPCM& t = tpcm;
    t.EDUNIT = 6;
    t.IUNIT = kReportFileUnit;
    t.CREATR = kCreatorHarlox;
    t.ISPM = kRoleTug;
    t.LRANDM = 1;
    t.NSEAHG = 1;
    t.NPARM = 1;
    t.WAVTYP = 1;
    for (int d = 1; d <= 6; ++d) t.MOTION(d) = 1;
    wavcom.G = 32.152f;
    lay_out_response_store();
    // Heave force responses are multiplied by this factor, so an RMS of 2 in the store is reported
    // as 20.
    himem.SCALE(3) = 10.0f;
  }
  std::string report(const char* name = "TUGRAN.ktxt") { return ConsoleSession::read_file(s_.dir() / name); }
  ConsoleSession s_;
};

TEST_F(Vesl3, WorkedRowsOfTheDynamicsPage) {
  // A variance sits at the located place and its rate variance one place on. Heave: roots 2 and 1,
  // times SCALE 10, doubled to significant amplitudes, give 40 and 20; the period is 2 pi x 2 / 1
  // = 12.566. Roll: roots 0.01 and 0.02 rad, doubled and turned into degrees, give 1.146 and
  // 2.292, with period 3.142. PASCOM receives the plain RMS, not doubled, and roll stays in
  // radians.
  HIMEM& h = himem;
  h.RLDUM(LOCAT0(222, 6, 1, 1, 3, kLcnftq)) = 4.0f;
  h.RLDUM(LOCAT0(222, 6, 1, 1, 3, kLcnftq) + 1) = 1.0f;
  h.RLDUM(LOCAT0(222, 6, 1, 1, 4, kLcnmot)) = 1e-4f;
  h.RLDUM(LOCAT0(222, 6, 1, 1, 4, kLcnmot) + 1) = 4e-4f;
  VESL3();
  const std::string r = report();
  EXPECT_NE(r.find("   HEAVE (K.LBS)              40.000          20.000          12.566\n"), std::string::npos) << r;
  EXPECT_NE(r.find("   ROLL  (DEG)                 1.146           2.292           3.142\n"), std::string::npos) << r;
  EXPECT_NE(r.find("   SWAY  (FT )                  .000            .000            .000\n"), std::string::npos) << r;
  EXPECT_FLOAT_EQ(pascom.NETVESFRC_RMS(3), 20.0f);
  EXPECT_FLOAT_EQ(pascom.VES_MOT_RMS(4), 0.01f);
  EXPECT_NE(s_.screen().find(" --> Outputting statistics data ..."), std::string::npos);
}

// Heights inner, headings outer; PASCOM keeps the last sea state.
TEST_F(Vesl3, SeaStatesInOrderAndTheLastOneKept) {
  TPCM& t = tpcm;
  t.NSEAHG = 2;
  t.NPARM = 3;
  // Each sea state gets its own variance, 10 x heading + height, so the value left in PASCOM tells
  // which came last: heading 2 with height 3 gives 23.
  for (int hd = 1; hd <= 2; ++hd)
    for (int ht = 1; ht <= 3; ++ht) himem.RLDUM(LOCAT0(222, 6, hd, ht, 1, kLcnmot)) = float(10 * hd + ht);
  himem.RLDUM(kLcnwv + 3 * 2) = 9.0f;
  // The flag stops the report file but not the hand-over to PASCOM; once it is cleared, 2 headings
  // x 3 heights give six summaries.
  t.NEGSUM = 1;
  VESL3();
  EXPECT_FLOAT_EQ(pascom.WAVVESMOT_RMS(1), 0.0f);
  EXPECT_FLOAT_EQ(pascom.NETVESMOT_RMS(1), std::sqrt(23.0f));
  EXPECT_FALSE(std::filesystem::exists(s_.dir() / "TUGRAN.ktxt"));
  t.NEGSUM = 0;
  VESL3();
  EXPECT_EQ(testing::count_of(report(), "----  VESSEL DYNAMICS SUMMARY  ----"), 6u);
}

TEST_F(Vesl3, SwellOnlyIsOneSeaStateAndWithoutWavesNothing) {
  TPCM& t = tpcm;
  // The three headings belong to the random sea, so with that off the pass resets NSEAHG to 1. A
  // swell variance of 1 gives a significant height of 4 sqrt(1) = 4 ft.
  t.LRANDM = 0;
  t.NSEAHG = 3;
  t.LSWELL = 1;
  t.SWELPD = 12.0f;
  t.SWLTYP = 1;
  himem.RLDUM(kLcnswl) = 1.0f;
  VESL3();
  EXPECT_EQ(t.NSEAHG, 1);
  EXPECT_EQ(t.NPARM, 1);
  const std::string r = report();
  EXPECT_EQ(testing::count_of(r, "----  VESSEL DYNAMICS SUMMARY  ----"), 1u);
  EXPECT_NE(r.find("     SWELL SPECTRAL TYPE -- STANDARD PIERSON-MOSKOWITZ"), std::string::npos) << r;
  EXPECT_NE(r.find("               CALCULATED SIGNIFICANT SWELL HEIGHT ....   4.00 FT"), std::string::npos) << r;
  // The first report has to go, or the last check would find it and not the outcome of the second
  // call.
  std::filesystem::remove(s_.dir() / "TUGRAN.ktxt");
  t.LSWELL = 0;
  t.LSWEL2 = 1;
  VESL3();
  EXPECT_FALSE(std::filesystem::exists(s_.dir() / "TUGRAN.ktxt"));
}

// A sea without rate variance prints a zero-upcrossing period of 0.
TEST_F(Vesl3, HeaderOfASeaWithoutRateVariance) {
  // Variance 4 gives the height 4 x 2 = 8 ft. The place between these two, the rate variance,
  // stays 0 and would be the divisor of the upcrossing period.
  himem.RLDUM(kLcnwv) = 4.0f;
  himem.RLDUM(kLcnwv + 2) = 10.0f;
  VESL3();
  const std::string r = report();
  EXPECT_NE(r.find("               CALCULATED SIGNIFICANT WAVE HEIGHT .....   8.00 FT  \n"), std::string::npos) << r;
  EXPECT_NE(r.find("               SPECTRUM ZERO UPCROSS PERIOD ...........    .00 SECONDS \n"), std::string::npos) << r;
  // 10 s x 32.152 x 0.877 / 2 pi = 44.88 ft/s
  EXPECT_NE(r.find("               CHARACTERISTIC WIND SPEED ..............  44.88 FT/SECOND\n"), std::string::npos) << r;
}

TEST_F(Vesl3, LocalMotionTableOfTwoFairleads) {
  TPCM& t = tpcm;
  t.v1.LDSP = 1;
  t.v1.NACC = 2;
  t.v1.RACC(1, 2) = 50.0f;
  // One component spans 2 points x 222 places, so z lies two components, 888 places, after x. The
  // rate variance again follows its variance directly.
  const std::int32_t L = LOCAT1(222, 6, 1, 1, 2, 1, kLcndsp);
  himem.RLDUM(L) = 1.0f;                // x of point 2
  himem.RLDUM(L + 2 * 2 * 222) = 4.0f;  // z of point 2
  himem.RLDUM(L + 2 * 2 * 222 + 1) = 9.0f;
  VESL3();
  const std::string r = report();
  EXPECT_NE(r.find("                          +++  SIGNIFICANT SINGLE AMPL. <<DISPLACEMENTS>>  +++"), std::string::npos)
      << r;
  EXPECT_NE(r.find(" (   50.0,     .0,     .0)     2.000            .000           4.000\n"), std::string::npos) << r;
  EXPECT_NE(r.find("S.A. BALL HINGE ANGLES (HA_ves)"), std::string::npos);
  // These are the roots of the z variances 4 and 9, not doubled as in the table; the x variance of
  // 1 does not enter.
  EXPECT_FLOAT_EQ(pascom.FLD_RMS(2), 2.0f);
  EXPECT_FLOAT_EQ(pascom.FLD_RAT(2), 3.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
