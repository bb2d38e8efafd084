// Report sections VII and VIII of one line end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <string>
#include <vector>

#include "linedyn/regout.hpp"
#include "platform/units.hpp"
#include "records/endcom.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "support/text_checks.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::golden;
using testing::has;

namespace fs = std::filesystem;
using testing::CapturedUnit;
using testing::ConsoleSession;
using C = std::complex<float>;

constexpr int kReportUnit = 22;
constexpr std::int32_t kConsole = platform::kScreenUnit;
const std::string kMeanOffset = "each line's mean low-frequency offset";

std::vector<float> g_rancpt(150, 0.0f);

// A tow in metric units, seen from the tug: three periods, height 3 m, the
// tug making 2 m/s into head seas, both ends and the comparison requested.
void set_tow_fixture() {
  TPCM& t = tpcm;
  t.CREATR = kCreatorHarlox;
  t.NUNTS = 1;
  t.EDUNIT = kConsole;
  t.DEPTH = 80.0f;
  t.NWP = 3;
  t.T(1) = 7.0f;
  t.T(2) = 10.0f;
  t.T(3) = 12.0f;
  t.LSLPHT = 0;
  t.RMSFLG = 0;
  t.SLPHT = 3.0f;
  t.v1.LEXTND = 0;
  t.v1.IANC = 0;
  t.v1.VFWD = 2.0f;
  t.v1.VGLDIR = 0.0f;
  t.HAWSLN = 1;
  t.NLIN = 1;
  t.NTYP = 1;
  t.NELEM(1) = 1;
  t.LFLDLN() = 1;
  t.LANCLN() = 1;
  t.LSTDYN() = 1;
  t.QSFLAG2 = 0;
  t.INRLFG = 0;
  t.ANCTYP(1) = 0;
  wavcom.G = 9.8f;
  LINCOM& l = lincom;
  l.ITYP = 1;
  l.MIDLYR = 1;
  l.TPTEN0 = 100.0;
  l.BTTEN0 = 90.0;
  l.FRICTN = 0.0f;
  l.HMEAN = 80.0f;
  l.QF = 0.1f;
  ENDCOM& e = endcom;
  e.WVAMP = 1.5f;
  for (int iw = 1; iw <= 3; ++iw) {
    const float i = static_cast<float>(iw);
    e.CRTOPX(iw) = C(0.3f * i, 0.4f * i);
    e.CRTOPZ(iw) = C(-0.6f * i, 0.8f * i);
    e.CRBOTX(iw) = C(0.2f * i, 0.0f);
    e.CRBOTZ(iw) = C(0.1f, 0.0f);
    e.CFTOPP(iw) = C(3.0f * i, -4.0f * i);
    e.CFTOPM(iw) = C(-3.0f * i, -4.0f * i);
    e.CFBOTP(iw) = C(6.0f * i, 8.0f * i);
    e.CFBOTM(iw) = C(0.0f, -20.0f * i);
    e.STFARP(iw) = 2.5f * i;
    e.STFARM(iw) = -2.0f * i;
  }
  g_rancpt.assign(150, 0.0f);
  g_rancpt[0] = 450.0f;
}

// Line 12 of a spread mooring in English units under a prescribed end
// extension of 5 ft, with the quasi-static note and no inertial floor.
void set_extension_fixture() {
  TPCM& t = tpcm;
  t.CREATR = kCreatorSpreadMooring;
  t.NUNTS = 0;
  t.EDUNIT = kConsole;
  t.DEPTH = 300.0f;
  t.NWP = 2;
  t.T(1) = 6.0f;
  t.T(2) = 7.0f;
  t.LSLPHT = 0;
  t.RMSFLG = 0;
  t.SLPHT = 5.0f;
  t.v1.LEXTND = 1;
  t.v1.VFWD = 1.5f;
  t.HAWSLN = 1;
  t.NLIN = 12;
  t.NTYP = 3;
  t.NELEM(2) = 4;
  t.SCOMP()(1, 2) = "CHAIN";
  t.LFLDLN() = 1;
  t.LANCLN() = 1;
  t.LSTDYN() = 0;
  t.QSFLAG2 = 1;
  t.INRLFG = 1;
  wavcom.G = 32.2f;
  LINCOM& l = lincom;
  l.ITYP = 2;
  l.MIDLYR = 1;
  l.TPTEN0 = 250.0;
  ENDCOM& e = endcom;
  e.WVAMP = 5.0f;
  for (int iw = 1; iw <= 2; ++iw) {
    e.CRTOPX(iw) = C(0.0f, 0.0f);
    e.CRTOPZ(iw) = C(1.0f, 0.0f);
  }
  e.CFTOPP(1) = C(40.0f, 30.0f);
  e.CFTOPP(2) = C(80.0f, 60.0f);
  e.CFTOPM(1) = C(-32.0f, -24.0f);
  e.CFTOPM(2) = C(-180.0f, -240.0f);  // 250 - 300, raised to the floor 0
  g_rancpt.assign(150, 0.0f);
  g_rancpt[11] = 1500.0f;
}

// The table rows of a report: the 78-character lines after a table heading
// (its last line holds "amp/phase") up to the next page.
std::vector<std::string> rows_of(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  bool in_table = false;
  for (const std::string& s : lines) {
    if (!s.empty() && s[0] == '\f') {
      in_table = false;
    } else if (s.find("amp/phase") != std::string::npos) {
      in_table = true;
    } else if (in_table && s.size() == 78) {
      rows.push_back(s);
    }
  }
  return rows;
}

float field(const std::string& row, std::size_t start, std::size_t width) {
  return std::stof(row.substr(start, width));
}
// Amplitude and phase of pair j (0..3) of a row.
float amplitude(const std::string& row, int j) { return field(row, 22 + 14 * static_cast<std::size_t>(j), 9); }
int phase(const std::string& row, int j) {
  return std::stoi(row.substr(32 + 14 * static_cast<std::size_t>(j), 4));
}

// Wave number of period T in depth h by Newton's method on
// omega^2 = g k tanh(k h), in double precision.
double wave_number(double T, double h, double g) {
  const double w = 2.0 * M_PI / T;
  double k = w * w / g;
  for (int n = 0; n < 60; ++n) {
    const double f = g * k * std::tanh(k * h) - w * w;
    const double df = g * std::tanh(k * h) + g * k * h / (std::cosh(k * h) * std::cosh(k * h));
    k -= f / df;
  }
  return k;
}

TEST(RegularWaveReport, PagesMatchTheReviewedCopies) {
  struct Case {
    const char* name;
    void (*fixture)();
    std::int32_t ILIN;
    const char* golden;
    const std::string& LOWOFF;
  };
  const std::string extreme = "specified line's extreme low-frequency offset";
  const Case cases[] = {
      {"tow, top end, VII and VIII", set_tow_fixture, 1, "regout_tow_top.ktxt", kMeanOffset},
      {"mooring line 12, end extension", set_extension_fixture, 12, "regout_extension.ktxt", extreme},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConsoleSession session;
    c.fixture();
    platform::forget_case_text_places();
    CapturedUnit unit(kReportUnit);
    tpcm.LBACK = 7;
    REGOUT(g_rancpt.data(), kRegoutTopEnd, c.ILIN, c.LOWOFF, kReportUnit, 0, 0.0f, 180.0f);
    const std::string text = unit.text();
    EXPECT_EQ(text, golden(c.golden));
    // A report file never pauses and leaves the navigation word alone.
    EXPECT_EQ(session.screen().find("Press <RETURN>"), std::string::npos);
    EXPECT_EQ(tpcm.LBACK, 7);
    // The mooring's first subline name is the case's own text, and the
    // report says where it printed it (for the run's check): after each
    // page's "Composition of first subline: ", in its 8 columns.
    const std::vector<platform::CaseTextPlace>& places = platform::case_text_places();
    EXPECT_EQ(places.size(), testing::count_of(text, "Composition of first subline: CHAIN   \n"));
    EXPECT_EQ(places.empty(), tpcm.CREATR != kCreatorSpreadMooring);
    for (const platform::CaseTextPlace& p : places) {
      EXPECT_EQ(p.path, "unit" + std::to_string(kReportUnit) + ".txt");
      EXPECT_EQ(text.substr(static_cast<std::size_t>(p.begin), static_cast<std::size_t>(p.end - p.begin)), "CHAIN   ");
    }
  }
  // The prescribed extension stops the vessel for good.
  EXPECT_EQ(tpcm.v1.VFWD, 0.0f);
}

// Wave length, slope and encounter period of each row against an
// independent solution of the dispersion relation (12 s in 80 m: 220.0 m).
TEST(RegularWaveReport, WaveColumnsFollowTheDispersionRelation) {
  struct Case {
    float depth, vfwd, wvdir;
    std::int32_t LSLPHT;
    float SLPHT;
  };
  const Case cases[] = {{80.0f, 0.0f, 0.0f, 0, 3.0f},
                        {80.0f, 2.0f, 180.0f, 0, 3.0f},
                        {25.0f, 1.5f, 60.0f, 0, 3.0f},
                        {500.0f, 0.0f, 0.0f, 1, 4.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    ConsoleSession session;
    set_tow_fixture();
    tpcm.DEPTH = c.depth;
    tpcm.v1.VFWD = c.vfwd;
    tpcm.LSLPHT = c.LSLPHT;
    tpcm.SLPHT = c.SLPHT;
    tpcm.LSTDYN() = 0;
    CapturedUnit unit(kReportUnit);
    REGOUT(g_rancpt.data(), kRegoutTopEnd, 1, kMeanOffset, kReportUnit, 0, 0.0f, c.wvdir);
    const std::vector<std::string> rows = rows_of(unit.lines());
    ASSERT_EQ(rows.size(), 3u);
    for (int iw = 1; iw <= 3; ++iw) {
      const double T = tpcm.T(iw);
      const double k = wave_number(T, c.depth, 9.8);
      const double w = 2.0 * M_PI / T;
      const double vcomp = c.vfwd * std::cos(c.wvdir / 57.29578);
      const double te = c.vfwd == 0.0f ? T : 2.0 * M_PI / (w - k * vcomp);
      // Slope of the 3 m wave in degrees, or height of the 4 degree wave.
      const double col = c.LSLPHT == 1 ? 2.0 * c.SLPHT / (57.29578 * k) : 1.5 * k * 57.29578;
      const std::string& r = rows[static_cast<std::size_t>(iw - 1)];
      EXPECT_NEAR(field(r, 0, 7), te, 0.0051) << r;
      EXPECT_NEAR(field(r, 7, 8), 2.0 * M_PI / k, 0.051) << r;
      EXPECT_NEAR(field(r, 15, 7), col, 0.051) << r;
    }
    if (c.depth == 80.0f) {
      EXPECT_EQ(rows[2].substr(7, 8), "   220.0");
    }
  }
}

// The printed minimum is raised to the least tension the end keeps.
TEST(RegularWaveReport, MinimumTensionFloors) {
  // Top end, slope QF = 1, tangential acceleration 0.2 g: the stationary
  // slope q = 0.2/sqrt(0.96) and the floor HMEAN (sqrt 2 - sqrt(1 + q^2) - 0.2 (1 - q)).
  const double q = 0.2 / std::sqrt(0.96);
  const double top_floor = 50.0 * (std::sqrt(2.0) - std::sqrt(1.0 + q * q) - 0.2 * (1.0 - q));
  struct Case {
    const char* name;
    std::int32_t creator, LTGBG, INRLFG, ANCTYP, IANC;
    double expected;
  };
  const Case cases[] = {
      {"top end", kCreatorSpreadMooring, kRegoutTopEnd, 0, 0, 0, top_floor},
      {"top end, inertial correction: floor 0", kCreatorSpreadMooring, kRegoutTopEnd, 1, 0, 0, 0.0},
      {"anchor on the seabed", kCreatorSpreadMooring, kRegoutBottomEnd, 0, 1, 0, 0.0},
      {"other anchor: first table row less the line weight", kCreatorSpreadMooring, kRegoutBottomEnd, 0, 0, 0, 12.0},
      {"hawser of a tow: its own acceleration", kCreatorHarlox, kRegoutBottomEnd, 0, 0, 0, top_floor},
      {"barge held as an anchor", kCreatorHarlox, kRegoutBottomEnd, 0, 0, 1, 12.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConsoleSession session;
    set_tow_fixture();
    TPCM& t = tpcm;
    t.CREATR = c.creator;
    t.INRLFG = c.INRLFG;
    t.ANCTYP(1) = c.ANCTYP;
    t.v1.IANC = c.IANC;
    t.v1.VFWD = 0.0f;
    t.NWP = 1;
    t.T(1) = 2.0f * static_cast<float>(M_PI);  // omega 1
    t.LSTDYN() = 0;
    LINCOM& l = lincom;
    l.QF = 1.0f;
    l.HMEAN = 50.0f;
    l.TPTEN0 = 10.0;
    l.BTTEN0 = 10.0;
    l.TOPTEN(1, 1, 1) = 30.0f;
    l.TOTWT(1) = 18.0f;
    ENDCOM& e = endcom;
    e.WVAMP = 1.0f;
    wavcom.G = 10.0f;
    e.CRTOPZ(1) = C(0.0f, 2.0f);  // WVAMP |CQZ| omega^2 / G = 0.2
    e.CRBOTZ(1) = C(-2.0f, 0.0f);
    e.CFTOPM(1) = C(30.0f, 0.0f);  // the bare minimum: 10 - 30
    e.CFBOTM(1) = C(30.0f, 0.0f);
    CapturedUnit unit(kReportUnit);
    REGOUT(g_rancpt.data(), c.LTGBG, 1, kMeanOffset, kReportUnit, 0, 0.0f, 0.0f);
    const std::vector<std::string> rows = rows_of(unit.lines());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NEAR(amplitude(rows[0], 3), c.expected, 0.006) << rows[0];
  }
}

// The bottom end: tensions less the seabed friction, never below 0, its own
// motions and labels, and no comparison section.
TEST(RegularWaveReport, BottomEndOfTheHawser) {
  ConsoleSession session;
  set_tow_fixture();
  lincom.FRICTN = 5.0f;
  tpcm.INRLFG = 1;  // no slack floor: the zero floor of the bottom end shows
  for (int iw = 1; iw <= 3; ++iw) endcom.CFBOTM(iw) = C(0.0f, -35.0f * static_cast<float>(iw));
  CapturedUnit unit(kReportUnit);
  REGOUT(g_rancpt.data(), kRegoutBottomEnd, 1, kMeanOffset, kReportUnit, 0, 0.0f, 180.0f);
  const std::vector<std::string> lines = unit.lines();
  const std::string all = testing::join_lines(lines);
  EXPECT_NE(all.find("measured at Barge   \n"), std::string::npos);
  EXPECT_NE(all.find("at c.g. of Tugboat \n"), std::string::npos);
  EXPECT_EQ(all.find("VIII."), std::string::npos);
  const std::vector<std::string> rows = rows_of(lines);
  ASSERT_EQ(rows.size(), 3u);
  for (int iw = 1; iw <= 3; ++iw) {
    const std::string& r = rows[static_cast<std::size_t>(iw - 1)];
    SCOPED_TRACE(r);
    EXPECT_FLOAT_EQ(amplitude(r, 0), 0.2f * static_cast<float>(iw));  // CRBOTX
    EXPECT_EQ(phase(r, 0), 0);
    EXPECT_FLOAT_EQ(amplitude(r, 1), 0.1f);  // CRBOTZ
    EXPECT_FLOAT_EQ(amplitude(r, 2), 90.0f + 10.0f * static_cast<float>(iw) - 5.0f);
    EXPECT_EQ(phase(r, 2), 53);
    // 90 - 35 iw - 5, raised to 0 at the third period.
    EXPECT_FLOAT_EQ(amplitude(r, 3), std::max(85.0f - 35.0f * static_cast<float>(iw), 0.0f));
    EXPECT_EQ(phase(r, 3), -90);
  }
}

// Where the RAOs are measured, whose c.g. the phases refer to, and what
// moves the ends, by creator code, end and line.
TEST(RegularWaveReport, EndLabelsByCase) {
  struct Case {
    std::int32_t creator, LTGBG, ILIN, LEXTND;
    const char* measured_at;
    const char* source;
    const char* cg;  // empty: no note 6
  };
  const Case cases[] = {
      {kCreatorHarlox, kRegoutTopEnd, 1, 0, "Tugboat ", "regular wave excitation", "Tugboat "},
      {kCreatorHarlox, kRegoutBottomEnd, 1, 1, "Barge   ", "tangential towline extension at tug", ""},
      {kCreatorCalmBuoy, kRegoutTopEnd, 2, 0, "Buoy    ", "regular wave excitation", "Buoy    "},
      {kCreatorCalmBuoy, kRegoutBottomEnd, 1, 1, "Tanker  ", "tangential hawser extension at buoy", ""},
      {kCreatorCalmBuoy, kRegoutBottomEnd, 2, 0, "Anchor  ", "regular wave excitation", "Buoy    "},
      {kCreatorSpreadMooring, kRegoutBottomEnd, 2, 0, "Anchor  ", "regular wave excitation", "Vessel  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.creator) + " end " + std::to_string(c.LTGBG) + " line " + std::to_string(c.ILIN));
    ConsoleSession session;
    set_tow_fixture();
    tpcm.CREATR = c.creator;
    tpcm.v1.LEXTND = c.LEXTND;
    tpcm.NTYP = 1;
    CapturedUnit unit(kReportUnit);
    REGOUT(g_rancpt.data(), c.LTGBG, c.ILIN, kMeanOffset, kReportUnit, 0, 0.0f, 0.0f);
    const std::string text = unit.text();
    EXPECT_TRUE(has(text, std::string("measured at ") + c.measured_at + "\n")) << text;
    const std::string source = std::string("arise from ") + c.source;
    EXPECT_TRUE(has(text, source + std::string(41 - std::string(c.source).size(), ' ') + "\n")) << text;
    EXPECT_EQ(has(text, "6) Phase angles"), *c.cg != '\0');
    if (*c.cg != '\0') {
      EXPECT_TRUE(has(text, std::string("at c.g. of ") + c.cg + "\n")) << text;
    }
    // Wave lines and the encounter caption only with wave excitation, the
    // speed line only for the tow.
    EXPECT_EQ(has(text, "Vessel-relative wave heading"), c.LEXTND == 0);
    EXPECT_EQ(has(text, "\nEncounter\n"), c.LEXTND == 0 && c.creator == kCreatorHarlox);
    EXPECT_EQ(has(text, "Forward Speed"), c.creator == kCreatorHarlox);
    EXPECT_EQ(has(text, "Mooring leg # "), c.creator != kCreatorHarlox);
  }
}

TEST(RegularWaveReport, EndsTheCaseDoesNotAskForPrintNothing) {
  struct Case {
    std::int32_t LTGBG, LFLDLN, LANCLN;
  };
  for (const Case c : {Case{kRegoutTopEnd, 0, 1}, Case{kRegoutBottomEnd, 1, 0}}) {
    ConsoleSession session({"-1"});
    set_tow_fixture();
    tpcm.LFLDLN() = c.LFLDLN;
    tpcm.LANCLN() = c.LANCLN;
    REGOUT(g_rancpt.data(), c.LTGBG, 1, kMeanOffset, kConsole, 0, 0.0f, 0.0f);
    EXPECT_EQ(session.screen(), "") << c.LTGBG;
    EXPECT_EQ(session.keys_left(), 1u);
  }
}

// On the console each section pauses; -1 at the first pause returns at
// once so that the stage shows the line again, and the repeat is the same
// page.
TEST(RegularWaveReport, ConsolePausesAndRepeats) {
  ConsoleSession session({"-1"});
  set_tow_fixture();
  REGOUT(g_rancpt.data(), kRegoutTopEnd, 1, kMeanOffset, kConsole, 0, 0.0f, 180.0f);
  EXPECT_EQ(tpcm.LBACK, -1);
  const std::string first = session.screen();
  EXPECT_EQ(first.find("VIII."), std::string::npos);
  EXPECT_EQ(first.find("Press <RETURN> to continue: "), first.rfind("Press <RETURN> to continue: "));

  session.keyboard({"", "2"});
  REGOUT(g_rancpt.data(), kRegoutTopEnd, 1, kMeanOffset, kConsole, 0, 0.0f, 180.0f);
  const std::string second = session.screen();
  const std::string prompt = "Press <RETURN> to continue: ";
  const std::size_t page = first.find(prompt) + prompt.size();
  EXPECT_EQ(second.substr(0, page), first.substr(0, page));
  EXPECT_NE(second.find("VIII. Dynamic/Static Line Load Comparison"), std::string::npos);
  EXPECT_EQ(tpcm.LBACK, 2);
  EXPECT_EQ(session.keys_left(), 0u);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
