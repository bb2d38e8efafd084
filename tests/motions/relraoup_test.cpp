// The relative-heading update and the wave-frequency transfer quantities:
// reuse of the kept responses, the user file by role, the still vessel's
// closed forms, the column copy and the statistics of one call.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <string>

#include "motions/relrao.hpp"
#include "motions/relraoup.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/moments.hpp"
#include "spectra/wave_grid.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::stop_status;
using cf = std::complex<float>;

constexpr std::int32_t kPoints = 5;

// A vessel with no hull model (hull type 0): a recomputation leaves the store
// as it is, so what the store holds after a call shows whether the kept
// responses were restored.
class Relraoup : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.EDUNIT = 6;
    tpcm.CREATR = kCreatorHarlox;
    testing::set_periods(6.0f, 2.0f, kPoints);
    testing::lay_out_grid(1000.0f);
    tpcm.v1.VESTYP = 0;
    tpcm.v1.LWL = 300.0f;
    tpcm.v1.BWL = 60.0f;
    tpcm.v1.DRAFT = 20.0f;
    tpcm.v1.VKG = 25.0f;
    tpcm.LRANDM = 1;
    tpcm.SEAHDG(1) = 30.0f;
    tpcm.SWLHDG = 75.0f;
    for (int i = 1; i <= kPoints; ++i) wavcom.WPSD(i) = 1.0f + 0.5f * static_cast<float>(i);
    for (int i = 1; i <= kPoints; ++i) wavcom.SWLPSD(i) = 0.5f;
  }
  // A response set told apart by `tag`.
  static void fill_store(float tag) {
    for (int d = 1; d <= 6; ++d)
      for (int i = 1; i <= kPoints; ++i)
        himem.CXDUM((d - 1) * kNarray + i) = cf(tag + 0.1f * d, 0.01f * i * tag);
  }
  static bool store_holds(float tag) {
    for (int d = 1; d <= 6; ++d)
      for (int i = 1; i <= kPoints; ++i)
        if (himem.CXDUM((d - 1) * kNarray + i) != cf(tag + 0.1f * d, 0.01f * i * tag)) return false;
    return true;
  }
  static void call(float tnkang, bool forced, std::int32_t typ = kEachOwnHeading, bool stats = false) {
    float reldeg = 0.0f;
    RELRAOUP(reldeg, tnkang, typ, stats ? 1 : 0, forced ? 1 : 0);
  }
  ConsoleSession s_;
};

TEST(Usrdatsel, FileNameByCreatorAndRole) {
  struct Case {
    std::int32_t creator, role;
    const char* name;
  } const cases[] = {
      {kCreatorCalmBuoy, kRoleTug, "UBUOYRAO.txt "}, {kCreatorCalmBuoy, kRoleBarge, "UTANKRAO.txt "},
      {kCreatorHarlox, kRoleTug, "UTUGSRAO.txt "},   {kCreatorHarlox, kRoleBarge, "UBARGRAO.txt "},
      {kCreatorViza, kRoleTug, "USERRAOS.txt "},     {kCreatorViza, kRoleBarge, "USERRAOS.txt "},
  };
  for (const Case& c : cases) {
    std::string name = "previous";
    USRDATSEL(c.creator, c.role, name);
    EXPECT_EQ(name, c.name) << c.creator << " " << c.role;
  }
}

TEST_F(Relraoup, UnforcedCallAfterAForcedOneRestoresAndGivesTheSameTransfers) {
  fill_store(1.0f);
  call(0.5f, true);
  const PASCOM first = pascom;
  fill_store(7.0f);
  call(0.5f, false);
  EXPECT_TRUE(store_holds(1.0f));
  EXPECT_EQ(std::memcmp(&first, &pascom, sizeof(PASCOM)), 0);
}

// The draft-offset limit is 0.2 ft in both unit systems: 0.06096 m in a
// metric case (0.2 m would be 0.66 ft).
TEST_F(Relraoup, ReuseLimitsOfHeadingAndDraftOffset) {
  struct Case {
    float heading, draft;
    bool restores;
    std::int32_t units = kUnitsEnglish;
  } const cases[] = {
      {0.02f, 0.0f, true},   {0.0201f, 0.0f, false}, {-0.02f, 0.0f, true},
      {0.0f, 0.2f, true},    {0.0f, 0.2001f, false}, {0.0f, -0.2f, true},
      {6.2831855f - 0.01f, 0.0f, true},                // 2 pi - 0.01 is 0.01 away
      {3.0f, 0.0f, false},
      {0.0f, 0.0609f, true, kUnitsMetric},  {0.0f, -0.0609f, true, kUnitsMetric},
      {0.0f, 0.0611f, false, kUnitsMetric}, {0.0f, 0.2f, false, kUnitsMetric},
      {0.0201f, 0.0f, false, kUnitsMetric},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    tpcm.NUNTS = c.units;
    reset_relraoup_kept();
    pascom.DELTA_DRAFT = 0.0f;
    fill_store(1.0f);
    call(0.0f, true);
    fill_store(7.0f);
    pascom.DELTA_DRAFT = c.draft;
    call(c.heading, false);
    EXPECT_EQ(store_holds(1.0f), c.restores) << c.heading << " " << c.draft;
    EXPECT_EQ(store_holds(7.0f), !c.restores) << c.heading << " " << c.draft;
  }
}

TEST_F(Relraoup, EachWaveSystemKeepsItsOwnResponses) {
  tpcm.LSWELL = 1;
  fill_store(1.0f);
  call(0.0f, true);  // the sea is recomputed (store 1), then the swell (still 1)
  fill_store(2.0f);
  call(1.0f, true);  // both kept at heading 1 with store 2
  fill_store(3.0f);
  tpcm.LRANDM = 0;  // only the swell, back at heading 1: its own kept set
  call(1.0f, false);
  EXPECT_TRUE(store_holds(2.0f));
}

TEST_F(Relraoup, DirectionOfTravelRestoredAndLastHeadingReturned) {
  tpcm.LSWELL = 1;
  tpcm.v1.VGLDIR = 123.0f;
  fill_store(1.0f);
  float reldeg = 0.0f;
  const float tnkang = 0.7f;
  RELRAOUP(reldeg, tnkang, kEachOwnHeading, 0, 1);
  EXPECT_EQ(tpcm.v1.VGLDIR, 123.0f);
  EXPECT_EQ(reldeg, 75.0f - tnkang * kDegPerRad);
  EXPECT_FLOAT_EQ(himem.REDANG()(1), 75.0f - 0.7f * kDegPerRad);
}

TEST_F(Relraoup, NoActiveWaveSystemStillCopiesTheSwellColumnIntoTheSea) {
  tpcm.LRANDM = 0;
  for (int i = 1; i <= kPoints; ++i) {
    pascom.RLRAO2(i, 2) = 1.0f * i;
    pascom.RLRAOH2(i, 2) = 2.0f * i;
    pascom.FDRGLAT(i, 2) = 3.0f * i;
    pascom.MDRGLAT(i, 2) = 4.0f * i;
    pascom.HRAO(i, 2) = 5.0f * i;
  }
  fill_store(1.0f);
  call(0.0f, true, kGivenHeading);
  for (int i = 1; i <= kPoints; ++i) {
    EXPECT_EQ(pascom.RLRAO2(i, 1), 1.0f * i);
    EXPECT_EQ(pascom.RLRAOH2(i, 1), 2.0f * i);
    EXPECT_EQ(pascom.FDRGLAT(i, 1), 3.0f * i);
    EXPECT_EQ(pascom.MDRGLAT(i, 1), 4.0f * i);
    EXPECT_EQ(pascom.HRAO(i, 1), 0.0f);  // not part of the copy
    EXPECT_EQ(pascom.HOR_WAV_RAO(i, 1), cf(0.0f, 0.0f));  // no wave system ran
  }
  // With the sea on, the sea column goes into the swell's.
  tpcm.LRANDM = 1;
  call(0.0f, true, kGivenHeading);
  for (int i = 1; i <= kPoints; ++i) EXPECT_EQ(pascom.FDRGLAT(i, 2), pascom.FDRGLAT(i, 1));
}

// A vessel that does not move: the horizontal wave particle motion alone,
// |k G / omega^2| per unit amplitude.
TEST_F(Relraoup, StillBodyGivesTheWaveParticleMotion) {
  fill_store(0.0f);
  for (int d = 1; d <= 6; ++d)
    for (int i = 1; i <= kPoints; ++i) himem.CXDUM((d - 1) * kNarray + i) = cf(0.0f, 0.0f);
  call(0.0f, true);
  const double c = std::cos(30.0 / 57.29577951308232), s = std::sin(30.0 / 57.29577951308232);
  for (int i = 1; i <= kPoints; ++i) {
    const double w = 2.0 * 3.141592653589793 / tpcm.T(i);
    const double k = himem.RLDUM(kLcnwk + i - 1);
    const double h2 = std::pow(k * wavcom.G / (w * w), 2);
    EXPECT_NEAR(pascom.RLRAOH2(i, 1), h2, 1e-5 * h2) << i;
    EXPECT_NEAR(pascom.RLRAO2(i, 1), w * w * h2 * c, 1e-5 * w * w * h2) << i;
    EXPECT_NEAR(pascom.FDRGLAT(i, 1), w * w * h2 * s, 1e-5 * w * w * h2) << i;
    EXPECT_EQ(pascom.MDRGLAT(i, 1), 0.0f);
    EXPECT_EQ(pascom.HRAO(i, 1), 0.0f);
  }
}

// A still ship in beam seas: every lateral station sees the same wave, so
// F = 12 Hw^2 E^3 and the moment of the symmetric stations vanishes; in head
// seas the bow term is (k G/omega^2)^2 and the lateral force is 0.
TEST_F(Relraoup, StillShipLateralStationsAndBowTerm) {
  tpcm.v1.VESTYP = kHullShip;
  struct Case {
    float heading;
  } const cases[] = {{90.0f}, {0.0f}};
  for (const Case& hc : cases) {
    tpcm.SEAHDG(1) = hc.heading;
    for (int d = 1; d <= 6; ++d)
      for (int i = 1; i <= kPoints; ++i) himem.CXDUM((d - 1) * kNarray + i) = cf(0.0f, 0.0f);
    pascom.HRAO(1, 1) = 9.0f;
    wavcom.IRAO = 1;
    himem.REDANG()(1) = hc.heading;
    const float psi = 0.0f;
    RELRAO(psi, 0, kWaveSea);  // the transfers alone: no hull model runs
    const double c = std::cos(hc.heading / 57.29577951308232);
    for (int i = 1; i <= kPoints; ++i) {
      const double w = 2.0 * 3.141592653589793 / tpcm.T(i);
      const double k = himem.RLDUM(kLcnwk + i - 1);
      const double h2 = std::pow(k * wavcom.G / (w * w), 2);
      const double lateral = hc.heading == 90.0f ? w * w * h2 * 12.0 / 15.0 : 0.0;
      EXPECT_NEAR(pascom.RLRAO2(i, 1), w * w * h2 * c * c, 1e-5 * w * w * h2) << i;
      EXPECT_NEAR(pascom.FDRGLAT(i, 1), lateral, 1e-5 * w * w * h2) << i;
      EXPECT_NEAR(pascom.MDRGLAT(i, 1), 0.0, 1e-5 * w * w * h2) << i;
      EXPECT_EQ(pascom.RLRAOH2(i, 1), 0.0f);
    }
    EXPECT_EQ(pascom.HRAO(1, 1), 9.0f);  // a ship leaves it alone
  }
}

// Heave 1 at the centre of gravity and nothing else: the RMS heave is the
// RMS of the sea; a second statistics call gives the same values (the
// accumulated members start from 0 in every call that asks for them).
TEST_F(Relraoup, StatisticsOfOneCallDoNotAccumulate) {
  for (int d = 1; d <= 6; ++d)
    for (int i = 1; i <= kPoints; ++i) himem.CXDUM((d - 1) * kNarray + i) = cf(d == 3 ? 1.0f : 0.0f, 0.0f);
  float m0 = 0.0f, m2 = 0.0f;
  SMPINT(wavcom.WPSD.data(), m0, m2);
  call(0.0f, true, kEachOwnHeading, true);
  EXPECT_FLOAT_EQ(pascom.WHVRMS, std::sqrt(m0));
  EXPECT_FLOAT_EQ(pascom.WHVRMSDOT, std::sqrt(m2));
  EXPECT_EQ(pascom.WSGRMS, 0.0f);
  const float once = pascom.WHVRMS;
  call(0.0f, false, kEachOwnHeading, true);
  EXPECT_EQ(pascom.WHVRMS, once);
}

// The moonpool factor: cosh form up to k x depth = 10, exp(-k draft) beyond.
TEST_F(Relraoup, MoonpoolDepthFactorSwitchesAboveTen) {
  for (int d = 1; d <= 6; ++d)
    for (int i = 1; i <= kPoints; ++i) himem.CXDUM((d - 1) * kNarray + i) = cf(0.0f, 0.0f);
  struct Case {
    float depth;
    double factor;
  } const cases[] = {
      {100.0f, std::cosh(0.1 * 80.0) / std::cosh(10.0)},
      {100.1f, std::exp(-0.1 * 20.0)},
  };
  float m0 = 0.0f, m2 = 0.0f;
  SMPINT(wavcom.WPSD.data(), m0, m2);
  for (const Case& c : cases) {
    tpcm.DEPTH = c.depth;
    for (int i = 1; i <= kPoints; ++i) wavcom.WVK(i) = 0.1f;
    call(0.0f, true, kEachOwnHeading, true);
    EXPECT_NEAR(pascom.WMOONRMS, c.factor * std::sqrt(m0), 1e-5 * std::sqrt(m0)) << c.depth;
  }
}

TEST_F(Relraoup, InvalidWaveSystemStopsBeforeStoringAnything) {
  s_.keyboard({""});
  const float psi = 0.0f;
  EXPECT_EQ(stop_status([&] { RELRAO(psi, 0, 4); }), platform::kExitError);
  EXPECT_NE(s_.screen().find("+=> Invalid IWAVID in RELRAO"), std::string::npos) << s_.screen();
  EXPECT_EQ(pascom.HOR_WAV_RAO(1, 1), cf(0.0f, 0.0f));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
