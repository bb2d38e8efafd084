// The report pages of the three hull models against reviewed goldens, in
// English and metric units: written to the report file once, and on the
// screen with the pause after each page and a redraw on a negative answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "hulls/dskchr.hpp"
#include "hulls/dskfrc.hpp"
#include "hulls/hull_cases.hpp"
#include "hulls/hull_table.hpp"
#include "hulls/semchr.hpp"
#include "hulls/semi_pages.hpp"
#include "hulls/ship_pages.hpp"
#include "hulls/shpchr.hpp"
#include "hulls/shpfrc.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/pascom.hpp"
#include "records/simcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/wave_grid.hpp"
#include "support/linked_state.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/text_checks.hpp"
#include "util/creator_codes.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::golden;

// A site and the three vessels, in either unit system. Lengths are scaled so
// that the metric vessel is about the English one.
float length_scale(std::int32_t nunts) { return nunts == kUnitsMetric ? 0.3048f : 1.0f; }

void site(std::int32_t nunts) {
  testing::set_periods(3.0f, 0.5f, 40);
  testing::lay_out_grid(nunts == kUnitsMetric ? 150.0f : 500.0f, nunts);
  tpcm.DWATR = nunts == kUnitsMetric ? 1025.0f : 64.0f;
  wavcom.RHOWTR = tpcm.DWATR / 1000.0f / wavcom.G;
  wavcom.DURFAC = 1.86f;
  himem.EPS = 1e-5f;
  tpcm.SLPHT = 6.0f * length_scale(nunts);
  tpcm.EDUNIT = platform::kScreenUnit;
  tpcm.IUNIT = kReportFileUnit;
}

// A four-column semisubmersible: columns of 30 x 30 at (+-40, +-40), keel at
// 0, top at 100, draft 60, and two pontoons joining them.
void semisubmersible(std::int32_t nunts) {
  const float s = length_scale(nunts);
  TPCM& t = tpcm;
  VesselBlock& v = t.v1;
  v.VESTYP = kHullSemi;
  v.SEMI_LIKE = 1;
  t.NCYL = 4;
  const float x[4] = {40, 40, -40, -40}, y[4] = {40, -40, 40, -40};
  for (int i = 1; i <= 4; ++i) {
    t.RCYLB(1, i) = t.RCYLT(1, i) = x[i - 1] * s;
    t.RCYLB(2, i) = t.RCYLT(2, i) = y[i - 1] * s;
    t.RCYLB(3, i) = 0.0f;
    t.RCYLT(3, i) = 100.0f * s;
    t.XAREA(i) = 900.0f * s * s;
    t.DIAMS(1, i) = t.DIAMS(2, i) = 30.0f * s;
    t.DIAMS(3, i) = 100.0f * s;
    t.CYLCM(1, i) = t.CYLCM(2, i) = 1.0f;
    t.CYLCM(3, i) = 0.2f;
    t.CYLCMI(1, i) = t.CYLCMI(2, i) = t.CYLCMI(3, i) = 0.1f;
    t.CYLCD(1, i) = t.CYLCD(2, i) = 1.0f;
    t.CYLCD(3, i) = 1.2f;
    t.MEMDIR(i) = 3;
  }
  const float vol = 4.0f * 900.0f * 60.0f * s * s * s;
  v.DISPL = vol * t.DWATR / 1000.0f;
  v.DRAFT = 60.0f * s;
  v.AWP = 3600.0f * s * s;
  v.VKB = 30.0f * s;
  v.VKG = 45.0f * s;
  v.VKML = v.VKMT = v.VKB + (4.0f * 900.0f * (1600.0f + 75.0f)) * s * s / (4.0f * 900.0f * 60.0f * s);
  v.LWL = v.BWL = 120.0f * s;
  v.PGYR = v.RGYR = 45.0f * s;
  v.YGYR = 50.0f * s;
  v.TRIMDG = 0.5f;
  v.HEELDG = -1.25f;
  t.NOWARN = 1;
  SEMCHR();
  simcom.GAMRL = 0.04f;
  simcom.GAMPT = 0.05f;
  simcom.GAMHV = 0.2f;
}

// The box ship made heavier than its box, with its own waterplane and a
// bilge radius.
void ship(std::int32_t nunts) {
  const float s = length_scale(nunts);
  testing::box_ship(s);
  VesselBlock& v = tpcm.v1;
  v.DISPL *= 1.2f;
  v.VKB = 2.6f * s;
  v.AWP = 2100.0f * s * s;
  v.BILGR = 1.0f * s;
  v.TRIMDG = 0.25f;
  SHPCHR();
  SHPFRC(kCharacteristicsPass);
}

void disc(std::int32_t nunts) {
  testing::disc_buoy(length_scale(nunts));
  DSKCHR();
  DSKFRC(kCharacteristicsPass);
}

struct PageCase {
  const char* name;                      // test name and golden file name
  std::int32_t nunts;
  std::function<void(std::int32_t)> vessel;
  std::function<void()> options;         // changes after the vessel is set up
  const char* expect_in_file;            // a piece of text the file must hold
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class HullPages : public ::testing::TestWithParam<PageCase> {
 protected:
  testing::ConsoleSession session;
};

// Both pages of the hull model, through the hull table.
void write_pages() {
  const HullModel* m = hull_model();
  ASSERT_NE(m, nullptr);
  m->summary();
  m->output();
}

TEST_P(HullPages, ReportFile) {
  const PageCase& c = GetParam();
  site(c.nunts);
  tpcm.NUNTS = c.nunts;
  c.vessel(c.nunts);
  c.options();
  testing::CapturedUnit report(kReportFileUnit, "SUMMARY.ktxt");
  write_pages();
  const std::string text = report.text();
  EXPECT_EQ(text, golden(std::string(c.name) + ".ktxt"));
  EXPECT_NE(text.find(c.expect_in_file), std::string::npos);
  EXPECT_EQ(session.screen(), "");
}

const PageCase kPageCases[] = {
    {"semi_english", kUnitsEnglish, semisubmersible, [] {}, " LBS/CUBIC FOOT "},
    // Metric, the user's transfer functions, a wave slope, a tendon-moored
    // spar (pull-down, righting arms, moor-modified periods) and a mode
    // without restoring (its period in asterisks).
    {"semi_metric", kUnitsMetric, semisubmersible,
     [] {
       tpcm.v1.AUXVSH = 1;
       tpcm.LSLPHT = 1;
       tpcm.SLPHT = 3.0f;
       tpcm.CREATR = kCreatorSpar;
       pascom.DELTA_DRAFT = 0.75f;
       pascom.HTENDN = 0.5f * himem.HC;
       himem.WR = 0.0f;
     },
     " KGW/CUBIC METER\n"},
    {"ship_english", kUnitsEnglish, ship, [] {}, "BOX LENGTH "},
    // Metric, the user's transfer functions and the user's heave damping.
    {"ship_metric", kUnitsMetric, ship,
     [] {
       tpcm.v1.AUXVSH = 1;
       tpcm.v1.LHVDMP = 1;
       tpcm.v1.HVDAMP = 7.5f;
     },
     " m.ton/(m/sec)"},
    {"disc_english", kUnitsEnglish, disc, [] {}, "UNMOORED HEAVE DAMPING"},
    // Metric, the user's transfer functions, moor-modified values with a
    // sway mode without spring (period 2 pi/1e-15 in asterisks) and the
    // user's surge damping.
    {"disc_metric", kUnitsMetric, disc,
     [] {
       VesselBlock& v = tpcm.v1;
       v.AUXVSH = 1;
       v.MORFBK = 1;
       HIMEM& h = himem;
       h.WSG = 0.2f;
       h.WSW = 1e-15f;
       h.WY = 0.15f;
       h.GAMSRG = 0.1f;
       h.GAMSWY = 0.12f;
       v.RLMDMP = 50.0f;
       v.PTMDMP = 60.0f;
       v.HVMDMP = 5.0f;
       v.LSGDMP = 1;
       v.SGMDMP = 12.5f;
     },
     "MOOR-MODIFIED YAW DAMPING"},
};

INSTANTIATE_TEST_SUITE_P(Goldens, HullPages, ::testing::ValuesIn(kPageCases),
                         [](const ::testing::TestParamInfo<PageCase>& i) { return std::string(i.param.name); });

// The hull table: ship, jack-up, any semisubmersible-like hull, disc buoy,
// in this order; no model for another hull.
TEST(HullTable, DispatchOrder) {
  struct Case {
    std::int32_t vestyp;
    std::int32_t semi_like;
    const char* model;  // nullptr: none
  };
  const Case cases[] = {{kHullShip, 1, "ship"},       {kHullJackup, 1, "jack-up"}, {kHullSemi, 1, "semisubmersible"},
                        {kHullTlp, 1, "semisubmersible"}, {kHullDiscBuoy, 1, "semisubmersible"},
                        {kHullDiscBuoy, 0, "disc buoy"}, {kHullSpar, 0, nullptr},   {0, 0, nullptr}};
  for (const Case& c : cases) {
    tpcm.v1.VESTYP = c.vestyp;
    tpcm.v1.SEMI_LIKE = c.semi_like;
    const HullModel* m = hull_model();
    if (c.model == nullptr) {
      EXPECT_EQ(m, nullptr) << c.vestyp;
    } else {
      ASSERT_NE(m, nullptr) << c.vestyp;
      EXPECT_EQ(m->name, c.model) << c.vestyp;
    }
  }
}

// On the screen: each page pauses, -1 draws it again, RETURN goes on; after
// the semisubmersible's second summary page -1 draws both again.
TEST(HullPagesOnScreen, PauseAndRedraw) {
  struct Case {
    std::function<void(std::int32_t)> vessel;
    std::vector<std::string> answers;
    const char* title;
    std::size_t titles;  // times the title is drawn
  };
  const Case cases[] = {
      {semisubmersible, {"-1", "", "-1", "", "", ""}, "SUMMARY (AS INPUT)", 3},
      {semisubmersible, {"-1", "", "-1", "", "", ""}, "SUMMARY (AS ESTIMATED)", 2},
      {semisubmersible, {"", "", "-1", ""}, "II.  UNMOORED VESSEL MOTION", 2},
      {ship, {"-1", "", ""}, "I.  PHYSICAL CHARACTERISTICS SUMMARY   ", 2},
      {ship, {"", "-1", "-1", ""}, "II.  UNMOORED VESSEL MOTION", 3},
      {disc, {"-1", "", "-1", ""}, "II.  UNMOORED VESSEL MOTION", 2},
  };
  for (const Case& c : cases) {
    testing::reset_linked_state();
    testing::ConsoleSession session;
    site(kUnitsEnglish);
    tpcm.NUNTS = kUnitsEnglish;
    c.vessel(kUnitsEnglish);
    tpcm.IUNIT = tpcm.EDUNIT;
    session.keyboard(c.answers);
    write_pages();
    EXPECT_EQ(testing::count_of(session.screen(), c.title), c.titles) << c.title;
    EXPECT_EQ(testing::count_of(session.screen(), "Press <RETURN> to continue: "), c.answers.size());
    EXPECT_EQ(session.keys_left(), 0u);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
