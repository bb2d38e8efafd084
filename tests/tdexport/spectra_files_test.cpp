// The environment spectra files of the export and the drift-force pairs
// with their reuse rules.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "environment/crntcf.hpp"
#include "environment/relative_heading.hpp"
#include "lowfreq/wind_damping.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/forcemodel.hpp"
#include "records/lowcof.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/wave_grid.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "tdexport/drift_spectra.hpp"
#include "tdexport/env_spectra.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

namespace fs = std::filesystem;
using testing::ConsoleSession;

constexpr int kPeriods = 11;  // 5 .. 15 s

int updates = 0;
void count_update(float&, const float&, const std::int32_t&, const logical&, const logical&) { ++updates; }

// A ship hull with the buoy drift model in every component, deep water,
// a sea of a flat spectrum; the relative-heading update counted, not run.
class ExportSpectra : public ::testing::Test {
 protected:
  void SetUp() override {
    TPCM& t = tpcm;
    t.EDUNIT = platform::kScreenUnit;
    t.CREATR = kCreatorHarlox;
    t.ISPM = kRoleBarge;
    testing::set_periods(5.0f, 1.0f, kPeriods);
    testing::lay_out_grid(5000.0f, kUnitsMetric);
    t.v1.LWL = 100.0f;
    t.v1.BWL = 20.0f;
    t.v1.DRAFT = 5.0f;
    t.v1.WVFCX = 1.2f;
    t.v1.WVFCY = 1.1f;
    t.v1.WVFCM = 1.3f;
    t.v1.VESTYP = kHullShip;
    t.v1.VWDFAC = 1.0f;
    for (std::int32_t comp = 1; comp <= 3; ++comp) NIBSET(t.v1.LWVCOF, comp, kDriftRoundHull, 6);
    wavcom.BOWCF = 10.0f;
    wavcom.BEAMCF = 5.0f;
    for (int i = 1; i <= kPeriods; ++i) wavcom.WPSD(i) = 1.0f;
    relative_heading_seam.update = count_update;
    updates = 0;
    fs::create_directory("td_aux");
  }

  void write_pair(std::int32_t id, std::int32_t legdrg = 1, std::int32_t rebuild = 0) {
    WRITE_LF_WAV_FRC_SPEC("td_aux/R.tdax", "td_aux/T.tdax", id, 16, 32, 1000, 22.5f, 0.02f, wavcom.WPSD.data(),
                          180.0f, 1.0f, wavcom.BEAMCF, wavcom.BOWCF, 100.0f, legdrg, 0, 8006, 8007, rebuild, 6, 5);
  }
  ConsoleSession s_{std::vector<std::string>{}};
};

TEST_F(ExportSpectra, DriftPairLayout) {
  write_pair(700);
  const auto r = testing::split_lines(ConsoleSession::read_file("td_aux/R.tdax"));
  ASSERT_EQ(r.size(), 1u + 17u * 32u);
  EXPECT_EQ(r[0], "   17  32  700");
  EXPECT_EQ(r[1].substr(0, 17), "     .0   .000000");
  EXPECT_EQ(r[32].substr(0, 17), "     .0   .620000");
  EXPECT_EQ(r[33].substr(0, 17), "   22.5   .000000");
  EXPECT_EQ(r[16 * 32 + 1].substr(0, 17), "  360.0   .000000");
  // The 360-degree rows carry the densities of the 0-degree rows, and the
  // slowly varying surge density is there.
  for (int j = 1; j <= 32; ++j) EXPECT_EQ(r[16 * 32 + j].substr(7), r[j].substr(7)) << j;
  EXPECT_NE(r[2].substr(17, 18), "    0.00000000E+00");
  EXPECT_EQ(updates, 17);
  // Without the drag terms the total equals the reflection part.
  EXPECT_EQ(ConsoleSession::read_file("td_aux/T.tdax"), ConsoleSession::read_file("td_aux/R.tdax"));
  EXPECT_FALSE(fs::exists("td_aux/R.tdax.part"));
}

TEST_F(ExportSpectra, DriftPairReuse) {
  write_pair(700);
  const auto stamp = fs::last_write_time("td_aux/R.tdax");
  struct Case {
    const char* name;
    std::int32_t id;
    std::int32_t rebuild;
    std::function<void()> change;  // what stands in the folder before the call
    bool rebuilt;
  };
  const Case cases[] = {
      {"same identity", 700, 0, [] {}, false},
      {"another identity", 701, 0, [] {}, true},
      {"rebuilds forced", 700, 1, [] {}, true},
      {"total file missing", 700, 0, [] { fs::remove("td_aux/T.tdax"); }, true},
      {"total file of another identity",
       700, 0, [] { ConsoleSession::write_file("td_aux/T.tdax", "  17  32  701\n"); }, true},
      {"header of two integers", 700, 0, [] { ConsoleSession::write_file("td_aux/R.tdax", "  17  32\n"); }, true},
      {"a saturated identity proves nothing", kSaturatedIdentity, 0, [] {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_pair(c.id == kSaturatedIdentity ? c.id : 700);  // the pair as an earlier run left it
    c.change();
    fs::last_write_time("td_aux/R.tdax", stamp);
    updates = 0;
    write_pair(c.id, 1, c.rebuild);
    EXPECT_EQ(updates > 0, c.rebuilt);
    EXPECT_EQ(fs::last_write_time("td_aux/R.tdax") != stamp, c.rebuilt);
    if (c.rebuilt) {
      EXPECT_EQ(testing::split_lines(ConsoleSession::read_file("td_aux/T.tdax")).size(), 1u + 17u * 32u);
    }
  }
}

// The drag densities of a ship hull scale with its current coefficient at
// the wave attack angle: a cylindrical hull's join the total; a hull whose
// current coefficients are all 0 (the editor's table left empty, as in a
// case without current) has none, and the total equals the reflection part
// although the drag terms are asked for.
TEST_F(ExportSpectra, DragTermsJoinTheTotal) {
  struct Case {
    const char* name;
    std::int32_t current_model;
    bool drag;  // the total differs from the reflection part
  };
  for (const Case c : {Case{"cylinder", kCurrentModelCylinder, true},
                       Case{"empty editor table", kCurrentModelEditorTable, false}}) {
    SCOPED_TRACE(c.name);
    tpcm.DWATR = 1025.0f;
    VesselBlock& v = tpcm.v1;
    v.CURFAC = v.VWDRGFC = 1.0f;
    v.WVDGCX = v.WVDGCY = v.WVDGCM = 1.0f;
    for (int comp = 1; comp <= 3; ++comp) NIBSET(v.LCBARG, comp, c.current_model, 6);
    lowcof.v1.NUCRPT = 2;
    lowcof.v1.UCRANG(2) = 180.0f;
    for (int i = 1; i <= kPeriods; ++i) pascom.RLRAO2(i, 1) = pascom.FDRGLAT(i, 1) = pascom.MDRGLAT(i, 1) = 1.0f;
    write_pair(700, 0, 1);
    const auto r = testing::split_lines(ConsoleSession::read_file("td_aux/R.tdax"));
    const auto t = testing::split_lines(ConsoleSession::read_file("td_aux/T.tdax"));
    ASSERT_EQ(t.size(), r.size());
    EXPECT_EQ(t[0], r[0]);
    int differ = 0;
    for (std::size_t i = 1; i < r.size(); ++i) {
      EXPECT_EQ(t[i].substr(0, 17), r[i].substr(0, 17));
      differ += t[i] != r[i];
    }
    EXPECT_EQ(differ > 0, c.drag);
  }
}

TEST_F(ExportSpectra, TooManyFrequenciesWriteANoticeAndNothingElse) {
  s_.keyboard({"x"});
  WRITE_LF_WAV_FRC_SPEC("td_aux/R.tdax", "td_aux/T.tdax", 7, 16, 1001, 1000, 22.5f, 0.02f, wavcom.WPSD.data(), 180.0f,
                        1.0f, 5.0f, 10.0f, 100.0f, 1, 0, 8006, 8007, 0, 6, 5);
  EXPECT_FALSE(fs::exists("td_aux/R.tdax"));
  EXPECT_NE(s_.screen().find(" +++> Max Freq Overflow in ANGSPEC...\n"
                             "      Increase frequency interval for group spectral tables\n"
                             "      Press any key + <Return> to continue..."),
            std::string::npos);
}

TEST(EnvironmentIdentity, TermsAndTheirSum) {
  struct Case {
    const char* name;
    std::int32_t sea, spread, swell, swell2, suppress;
    std::int32_t id;
  };
  const Case cases[] = {
      {"sea and swell", 1, 0, 1, 0, 0, 47952164},
      {"spread sea saturates", 1, 1, 1, 0, 0, -2146877692},
      {"swell alone", 0, 0, 1, 0, 0, 605956},
      {"nothing", 0, 0, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tpcm = TPCM{};
    // No hull: the legacy drag leaves the wave drag, which a hull of no
    // size makes no number, out of the drift spectra the pass writes.
    tpcm.LEGDRG = 1;
    tpcm.LRANDM = c.sea;
    tpcm.LSPRED = c.spread;
    tpcm.COSEXP = 2.0f;
    tpcm.ANGSEC = 90.0f;
    tpcm.WAVTYP = 2;
    tpcm.SEAHDG(1) = 180.0f;
    tpcm.SWHT(1) = 10.0f;
    tpcm.WAVWID = 3.3f;
    tpcm.SIGPD(1) = 12.0f;
    tpcm.LSWELL = c.swell;
    tpcm.LSWEL2 = c.swell2;
    tpcm.SWLTYP = 0;
    tpcm.SWLHDG = 90.0f;
    tpcm.SWELHT = 4.0f;
    tpcm.SWLWID = 1.0f;
    tpcm.SWELPD = 14.0f;
    if (c.sea != 0 && c.spread == 0) {
      EXPECT_EQ(identity_of(sea_identity_term()), 47346208);
    }
    if (c.swell != 0) {
      EXPECT_EQ(identity_of(swell_identity_term()), 605956);
    }
    std::int32_t id = -1;
    ConsoleSession s(std::vector<std::string>{});
    tpcm.EDUNIT = platform::kScreenUnit;
    fs::create_directory("td_aux");
    relative_heading_seam.update = count_update;
    AngSpecOut(0.0f, id);
    EXPECT_EQ(id, c.id);
    EXPECT_EQ(tpcm.SLOFRQ_DELTA, 0.005f);
  }
  // A small sea: the drag-suppression switch raises the file identity by one.
  tpcm = TPCM{};
  tpcm.WAVTYP = 1;
  tpcm.SWHT(1) = 2.0f;
  tpcm.SIGPD(1) = 8.0f;
  EXPECT_EQ(identity_of(sea_identity_term()), 700);
  EXPECT_EQ(identity_of(std::nanf("")), kSaturatedIdentity);
  EXPECT_EQ(identity_of(2147483648.0f), kSaturatedIdentity);
  EXPECT_EQ(identity_of(-2147483648.0f), kSaturatedIdentity);
  EXPECT_EQ(identity_of(-7.9f), -7);
}

TEST_F(ExportSpectra, SpectrumFiles) {
  tpcm.LWIND = 1;
  tpcm.WNDTYP = 1;  // Davenport
  tpcm.WNDSPD = 40.0f;
  tpcm.LCURNT = 1;
  tpcm.CURTYP = 1;
  tpcm.CURDEN = 0.25f;
  // The low-frequency stage keeps the user's level, then writes its own
  // density into the same word: the file takes the user's.
  keep_user_spectrum_levels();
  tpcm.CURDEN = 9.0f;
  tpcm.LRANDM = 1;
  tpcm.v1.SupressSemiDragSpec = 1;
  tpcm.LEGDRG = 0;
  std::int32_t id = 0;
  AngSpecOut(0.0f, id);
  EXPECT_EQ(tpcm.LEGDRG, 0);
  const auto wind = testing::split_lines(ConsoleSession::read_file("td_aux/WndSpec.tdax"));
  ASSERT_EQ(wind.size(), 126u);
  EXPECT_EQ(wind[0], "   125");
  EXPECT_EQ(wind[1].substr(0, 11), "  .00000000");
  EXPECT_EQ(wind[125].substr(0, 11), "  .62000000");
  const auto current = testing::split_lines(ConsoleSession::read_file("td_aux/CurSpec.tdax"));
  ASSERT_EQ(current.size(), 126u);
  EXPECT_EQ(current[3], "  .01000000    0.25000000E+00");
  const auto sea = testing::split_lines(ConsoleSession::read_file("td_aux/WavSpec.tdax"));
  ASSERT_EQ(sea.size(), 1u + kPeriods);
  EXPECT_EQ(sea[0], "   11");
  EXPECT_EQ(sea[1], "     0.12566371E+01    0.10000000E+01");
  EXPECT_TRUE(fs::exists("td_aux/Var_WvRfl_Fspec.tdax"));
  EXPECT_TRUE(fs::exists("td_aux/Var_Wv_Fspec.tdax"));
  EXPECT_FALSE(fs::exists("td_aux/SwlSpec.tdax"));
  // Suppressed drag: both files alike.
  EXPECT_EQ(ConsoleSession::read_file("td_aux/Var_Wv_Fspec.tdax"),
            ConsoleSession::read_file("td_aux/Var_WvRfl_Fspec.tdax"));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
