// The set-up of the low-frequency stage and its two-pass loop: the reduced
// weight of the towed pair and the checks before the stage, the offset and
// mode-axis angles, the unit factors and the mean environment at
// equilibrium, the pass weights of a tow, the tug put first and the barge put
// back, and the fourteen surge words of the two passes combined (for the
// total damping, the textbook damping of the relative coordinate of two
// masses on a spring).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "environment/cfprep.hpp"
#include "environment/relative_heading.hpp"
#include "lines/mrstat.hpp"
#include "lowfreq/qdynam2.hpp"
#include "lowfreq/qdynam_work.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/forcemodel.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "run/options.hpp"
#include "run/prepare.hpp"
#include "support/linked_state.hpp"
#include "statics/qstat.hpp"
#include "support/case_files.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTugWeight = 800.0f;     // kips
constexpr float kBargeWeight = 5000.0f;  // kips

void no_response_update(float&, const float&, const std::int32_t&, const logical&, const logical&) {}

// The valid tow of the run tests through the line tables and the static
// equilibrium of a silent run, with the console back on the screen and the
// responses left alone; the tug's and the barge's load constants prepared
// as the vessel passes leave them.
void prepared_tow(void (*change)(TPCM&) = [](TPCM&) {}) {
  testing::new_case();
  testing::valid_tow();
  tpcm.v1.DISPL = kBargeWeight;
  tpcm.v2.DISPL = kTugWeight;
  change(tpcm);
  testing::write_case_files();
  testing::reset_linked_state();
  ASSERT_EQ(testing::stop_status([] {
              prepare_case(RunOptions{true, false});
              MRSTAT();
              QSTAT();
            }),
            testing::kNoStop);
  tpcm.EDUNIT = platform::kScreenUnit;
  relative_heading_seam.update = no_response_update;
  if (tpcm.v1.IANC == 0) {
    put_second_body_first();
    put_first_body_back();
  } else {
    CFPREP();
  }
}

// ---- Before the stage.

TEST(ReducedWeight, OfTheTowedPairOrTheSingleVessel) {
  struct Row {
    const char* name;
    std::int32_t IANC;
    float expected;
  };
  const Row rows[] = {
      {"free barge", 0, 689.655f},        // 800 x 5000 / 5800
      {"barge as anchor", 1, kBargeWeight},  // the first block's displacement
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    testing::reset_linked_state();
    tpcm.v1.DISPL = kBargeWeight;
    tpcm.v2.DISPL = kTugWeight;
    tpcm.v1.IANC = r.IANC;
    set_reduced_weight();
    EXPECT_NEAR(equilb.REDWGT, r.expected, 5e-4f);
  }
}

// A tow reaching the stage without a positive reduced weight, or any case
// without gravity, is a fault of the program: status 1, a line on standard
// error. Another product's case needs no reduced weight.
TEST(ReducedWeight, MissingIsAnInternalError) {
  struct Row {
    const char* name;
    std::int32_t CREATR;
    float G, REDWGT;
    int status;
  };
  const Row rows[] = {
      {"tow, zero weight", kCreatorHarlox, 32.152f, 0.0f, platform::kExitError},
      {"tow, weight of no pair", kCreatorHarlox, 32.152f, std::nanf(""), platform::kExitError},
      {"tow, no gravity", kCreatorHarlox, 0.0f, 689.0f, platform::kExitError},
      {"tow, both set", kCreatorHarlox, 32.152f, 689.0f, testing::kNoStop},
      {"spread mooring, zero weight", kCreatorSpreadMooring, 32.152f, 0.0f, testing::kNoStop},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    testing::reset_linked_state();
    tpcm.CREATR = r.CREATR;
    wavcom.G = r.G;
    equilb.REDWGT = r.REDWGT;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(testing::stop_status(check_low_frequency_inputs), r.status);
    const std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(error.starts_with("internal error: QDYNAM2"), r.status != testing::kNoStop) << error;
  }
}

// ---- Stage 1.

// A uniform 2 kn current toward 200 degrees on the barge's own model.
void current_across(TPCM& t) {
  t.v1.LCBARG = all_three(kCurrentBarge);
  t.LCURNT = 1;
  t.LCSTCR = 1;
  t.CURSPD = 2.0f;
  t.CURHDG = 200.0f;
}

// The offset direction, the mode axes and the rotation by the offset angle;
// the unit factors; the first heading root; the progress line.
TEST(SetUpStage, AnglesFactorsAndFirstRoot) {
  struct Row {
    const char* name;
    float x, y, heading;
    std::int32_t LEGACY_ID, NUNTS;
    float GOFANG, VOFANG, MODE_ROT_ANG, KTSCNV;
  };
  const Row rows[] = {
      {"no offset", 0.0f, 0.0f, 0.3f, 0, kUnitsEnglish, 0.0f, 0.0f, kPi - 0.3f, 1.687f},
      {"barge astern of the tug", -100.0f, 0.0f, 0.2f, 0, kUnitsEnglish, kPi, kPi - 0.2f, 2 * kPi - 0.2f, 1.687f},
      {"offset to port, metric", 30.0f, 40.0f, -0.5f, 0, kUnitsMetric, std::atan2(40.0f, 30.0f),
       std::atan2(40.0f, 30.0f) + 0.5f, std::atan2(40.0f, 30.0f) + 0.5f + kPi, 0.5142f},
      {"legacy", 30.0f, 40.0f, -0.5f, 1, kUnitsEnglish, std::atan2(40.0f, 30.0f), std::atan2(40.0f, 30.0f) + 0.5f,
       0.0f, 1.687f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    testing::reset_linked_state();
    testing::ConsoleSession session;
    static const Row* row = nullptr;
    row = &r;
    prepared_tow([](TPCM& t) {
      t.LEGACY_ID = row->LEGACY_ID;
      current_across(t);
    });
    if (r.NUNTS == kUnitsMetric) {
      tpcm.NUNTS = kUnitsMetric;
      wavcom.G = 9.8f;
    }
    EQUILB& E = equilb;
    E.XCGVAR = r.x;
    E.YCGVAR = r.y;
    E.VESANG = r.heading;
    QdynamWork w;
    w.SPTWVX = w.SSWMX5 = 7.0f;
    set_up_stage(w);

    EXPECT_NEAR(E.GOFANG, r.GOFANG, 2e-6f);
    EXPECT_NEAR(E.VOFANG, r.VOFANG, 2e-6f);
    EXPECT_NEAR(E.MODE_ROT_ANG, r.MODE_ROT_ANG, 2e-6f);
    EXPECT_FLOAT_EQ(w.ROTBUY(1, 1), std::cos(E.VOFANG));
    EXPECT_FLOAT_EQ(w.ROTBUY(2, 2), std::cos(E.VOFANG));
    EXPECT_FLOAT_EQ(w.ROTBUY(1, 2), std::sin(E.VOFANG));
    EXPECT_FLOAT_EQ(w.ROTBUY(2, 1), -std::sin(E.VOFANG));
    EXPECT_EQ(w.LEGACY, r.LEGACY_ID != 0);
    EXPECT_EQ(w.KTSCNV, r.KTSCNV);
    EXPECT_EQ(wavcom.RANCOF(), 0.001f * tpcm.DWATR);
    EXPECT_EQ(wavcom.RHOWTR, wavcom.RANCOF() / wavcom.G);
    EXPECT_EQ(w.SPTWVX, 0.0f);
    EXPECT_EQ(w.SSWMX5, 0.0f);
    // The current's mean force, in vessel and global axes, and the first root.
    EXPECT_GT(std::hypot(E.FXENV, E.FYENV), 1.0f);
    EXPECT_EQ(E.FXENV, E.SXWND + E.SXCUR + E.SXWAV + E.SXSWL + E.SXSWL2 + E.SXWVDG + E.SXSWDG + E.SXSWDG2);
    const float c = std::cos(r.heading), s = std::sin(r.heading);
    EXPECT_FLOAT_EQ(w.GXENV, E.FXENV * c - E.FYENV * s);
    EXPECT_FLOAT_EQ(w.GYENV, E.FYENV * c + E.FXENV * s);
    EXPECT_FLOAT_EQ(w.GENV, std::hypot(E.FXENV, E.FYENV));
    EXPECT_EQ(E.ISTAB, 1);
    EXPECT_FLOAT_EQ(E.FTOT(1), std::hypot(E.FXENV, E.FYENV));
    EXPECT_EQ(E.SLMANG(1), E.GOFANG);
    EXPECT_EQ(E.TANGLE(1), r.heading);
    EXPECT_EQ(w.VESSAV, r.heading);
    EXPECT_TRUE(w.DOANGL);
    EXPECT_EQ(w.WVGLREL, 0.0f);  // no sea
    EXPECT_EQ(w.SWGLREL, 0.0f);  // no swell
    EXPECT_EQ(w.GBENV, 0.0f);    // no buoy
    EXPECT_EQ(tpcm.ISPM, kRoleBarge);
    EXPECT_EQ(tpcm.LBACK, 0);
    EXPECT_EQ(tpcm.NBUG, 0);
    EXPECT_EQ(session.screen(), "\n >>> Beginning low-frequency dynamics analysis...\n\n");
  }
}

// The current's drag on the lines joins the vessel's mean force when both
// switches are on, along its own direction seen from the vessel.
TEST(SetUpStage, LineCurrentDragJoinsTheMeanForce) {
  testing::ConsoleSession session;
  prepared_tow(current_across);
  equilb.VESANG = 0.25f;
  const float line_drag = 3.0f, direction = 1.0f;
  float fx[2] = {}, fy[2] = {};
  for (int LCURML : {0, 1}) {
    tpcm.LCURML = LCURML;
    lincom.FCURNT_LNS = line_drag;
    lincom.CURF_ANG_LINS = direction;
    QdynamWork w;
    set_up_stage(w);
    fx[LCURML] = equilb.FXENV;
    fy[LCURML] = equilb.FYENV;
  }
  EXPECT_GT(std::fabs(fx[0]), 1.0f);
  EXPECT_FLOAT_EQ(fx[1] - fx[0], line_drag * std::cos(direction - 0.25f));
  EXPECT_FLOAT_EQ(fy[1] - fy[0], line_drag * std::sin(direction - 0.25f));
}

// ---- The two-pass loop.

// The words of a vessel block, for comparing the blocks before and after.
std::vector<std::int32_t> block_words(const VesselBlock& v) {
  std::vector<std::int32_t> words(kVesselProperWords);
  std::memcpy(words.data(), &v.NACC, words.size() * sizeof(std::int32_t));
  return words;
}

// A free tow: the tug first at its own pose with the pass weights of the
// reduced weight, then the barge back first at the entry heading; a barge
// treated as an anchor: one pass, weights 1, nothing exchanged.
TEST(TwoPassLoop, TowWeightsPosesAndBlocks) {
  testing::ConsoleSession session;
  prepared_tow();
  EQUILB& E = equilb;
  E.RXBUY = 1800.0f, E.RYBUY = 5.0f, E.BUYNGL = 0.01f, E.RZBUY = 0.0f;
  E.RXTNK = -20.0f, E.RYTNK = 3.0f, E.TNKNGL = 0.02f, E.RZTNK = 0.0f;
  E.XCGVAR = -20.0f, E.YCGVAR = 3.0f, E.VESANG = 0.03f;
  set_reduced_weight();
  const std::vector<std::int32_t> barge = block_words(tpcm.v1), tug = block_words(tpcm.v2);

  QdynamWork w;
  w.VESSAV = E.VESANG;
  set_up_passes(w);
  EXPECT_TRUE(w.two_pass);
  EXPECT_FALSE(w.DOANGL);
  EXPECT_EQ(w.PASS_ID, 1);
  EXPECT_EQ(tpcm.ISPM, kRoleTug);
  EXPECT_EQ(block_words(tpcm.v1), tug);
  EXPECT_EQ(block_words(tpcm.v2), barge);
  EXPECT_EQ(E.XCGVAR, 1800.0f);
  EXPECT_EQ(E.YCGVAR, 5.0f);
  EXPECT_EQ(E.VESANG, 0.01f);
  EXPECT_NEAR(w.TUGFAC, 0.743163f, 1e-6f);   // (689.655 / 800)^2
  EXPECT_NEAR(w.BRGFAC, 0.0190250f, 1e-7f);  // (689.655 / 5000)^2

  switch_pass(w);
  EXPECT_TRUE(w.DOANGL);
  EXPECT_EQ(w.PASS_ID, 2);
  EXPECT_EQ(tpcm.ISPM, kRoleBarge);
  EXPECT_EQ(block_words(tpcm.v1), barge);
  EXPECT_EQ(block_words(tpcm.v2), tug);
  EXPECT_EQ(E.XCGVAR, -20.0f);
  EXPECT_EQ(E.YCGVAR, 3.0f);
  EXPECT_EQ(E.VESANG, 0.03f);  // the entry heading, not the barge's pose word

  testing::reset_linked_state();
  prepared_tow([](TPCM& t) { t.v1.IANC = 1; });
  tpcm.ISPM = kRoleTug;
  const std::vector<std::int32_t> first = block_words(tpcm.v1);
  QdynamWork one;
  set_up_passes(one);
  EXPECT_FALSE(one.two_pass);
  EXPECT_EQ(one.TUGFAC, 1.0f);
  EXPECT_EQ(one.BRGFAC, 1.0f);
  EXPECT_EQ(one.PASS_ID, 1);
  EXPECT_EQ(tpcm.ISPM, kRoleTug);
  EXPECT_EQ(block_words(tpcm.v1), first);
}

// The fourteen surge words: the first pass's weighted by TUGFAC, the
// second's by BRGFAC, added; in the buoy case the buoy's variances are left
// out. With each pass's surge damping ratio c / (m_r w) of the reduced mass
// m_r, the total is the damping ratio of the relative coordinate of tug and
// barge: m_r (c_t / m_t^2 + c_b / m_b^2) / w.
TEST(TwoPassLoop, SurgeWordsCombine) {
  struct Row {
    const char* name;
    std::int32_t CREATR;
    bool variances_kept;
  };
  const Row rows[] = {{"tow", kCreatorHarlox, true}, {"buoy and tanker", kCreatorCalmBuoy, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    testing::reset_linked_state();
    testing::ConsoleSession session;
    prepared_tow();
    set_reduced_weight();
    EQUILB& E = equilb;
    E.BTORAT = 0.3f;
    const float g = wavcom.G, k = 1.5f;
    const float m_t = kTugWeight / g, m_b = kBargeWeight / g, m_r = E.REDWGT / g;
    const float omega = std::sqrt(k / m_r);
    const float c_t = 3.0f, c_b = 40.0f;  // kip s/ft

    QdynamWork w;
    set_up_passes(w);
    if (r.CREATR == kCreatorCalmBuoy) {
      tpcm.CREATR = kCreatorCalmBuoy;
      w.TUGFAC = E.BTORAT;
      w.BRGFAC = 1.0f;
    }
    // The 14 words: ratios 3..10 but the square-law ones, variances 15..20.
    const int words[] = {3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 18, 19, 20};
    for (int n : words) E.SGSTUF(n) = static_cast<float>(n);
    E.GAMTOT() = c_t / (m_r * omega);
    switch_pass(w);
    for (int n : words) E.SGSTUF(n) = 100.0f + static_cast<float>(n);
    E.GAMTOT() = c_b / (m_r * omega);
    combine_surge_passes(w);

    for (int n : words) {
      const bool variance = n >= 15;
      const float first = variance && !r.variances_kept ? 0.0f : w.TUGFAC * static_cast<float>(n);
      EXPECT_FLOAT_EQ(E.SGSTUF(n), w.BRGFAC * (100.0f + static_cast<float>(n)) + first) << "word " << n;
    }
    if (r.CREATR == kCreatorHarlox) {
      EXPECT_NEAR(E.GAMTOT(), m_r * (c_t / (m_t * m_t) + c_b / (m_b * m_b)) / omega, 1e-6f);
    } else {
      EXPECT_FLOAT_EQ(E.GAMTOT(), w.BRGFAC * c_b / (m_r * omega) + 0.3f * c_t / (m_r * omega));
    }
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
