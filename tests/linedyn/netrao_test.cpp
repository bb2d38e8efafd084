// Report section IX: the net vessel load pages of one heading.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "linedyn/netrao.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/endcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "util/creator_codes.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

namespace fs = std::filesystem;
using testing::CapturedUnit;
using testing::ConsoleSession;
using C = std::complex<float>;
using Rao = std::array<C, 100>;

constexpr std::int32_t kReportUnit = 22;
constexpr std::string_view kMeanOffset = "each line's mean low-frequency offset";

// Net loads of a buoy mooring (a product other than the towing program, the
// only kind that prints this section) at three periods, metric units, 80 m
// of water, waves of 4 m height from 30 degrees. The transfer functions are
// picked for plain moduli and phases on the axes of the complex plane, in
// each quadrant and at zero (away from whole degrees, which single precision
// may truncate to the degree below).
struct BuoyNetLoads {
  Rao CFXMAX{}, CFYMAX{}, CFZMAX{}, CTXMAX{}, CTYMAX{}, CTZMAX{};
  Rao CFXMIN{}, CFYMIN{}, CFZMIN{}, CTXMIN{}, CTYMIN{}, CTZMIN{};
  float RFXNET = 100.0f, RFYNET = -20.0f, RFZNET = -350.0f;
  float RTXNET = 1500.0f, RTYNET = -12000.0f, RTZNET = 250.0f;
  float VESANQ = 0.0f;

  BuoyNetLoads() {
    TPCM& t = tpcm;
    t.CREATR = kCreatorCalmBuoy;
    t.NUNTS = kUnitsMetric;
    t.LFLDLN() = 1;
    t.LSLPHT = 0;
    t.RMSFLG = 0;
    t.SLPHT = 4.0f;
    t.v1.LEXTND = 0;
    t.DEPTH = 80.0f;
    t.v1.VFWD = 0.0f;
    t.v1.VGLDIR = 0.0f;
    t.QSFLAG2 = 1;
    t.RMCTR(1) = 10.5f;
    t.RMCTR(2) = -2.25f;
    t.RMCTR(3) = 3.0f;
    t.NWP = 3;
    t.T(1) = 8.0f;
    t.T(2) = 10.0f;
    t.T(3) = 12.0f;
    t.EDUNIT = platform::kDiagnosticsUnit;
    wavcom.G = 9.8f;
    endcom.WVAMP = 2.0f;
    endcom.WVDIR = 30.0f;
    set(CFXMAX, {C(3, 4), C(0, 2), C(-0.8f, 0.6f)});
    set(CFYMAX, {C(1, -2), C(-3, -4), C(0, -0.5f)});
    set(CFZMAX, {C(6, 8), C(0, 0), C(2, 0)});
    set(CTXMAX, {C(1000, 0), C(0, -250), C(-600, 800)});
    set(CTYMAX, {C(30, 40), C(-4, -3), C(0, 7)});
    set(CTZMAX, {C(0, 0), C(1, 2), C(-2, 1)});
    set(CFXMIN, {C(-3, 4), C(0, 1), C(2, 0)});
    set(CFYMIN, {C(4, -3), C(1, 0), C(0, -3)});
    set(CFZMIN, {C(-6, -8), C(8, 6), C(0, 0)});
    set(CTXMIN, {C(300, 400), C(0, 0), C(-1, -2)});
    set(CTYMIN, {C(0, 100), C(100, 0), C(-60, -80)});
    set(CTZMIN, {C(30, 40), C(0, -20), C(-7, 0.7f)});
  }

  static void set(Rao& r, std::initializer_list<C> values) {
    std::size_t i = 0;
    for (const C& v : values) r[i++] = v;
  }

  void print(std::int32_t unit) const {
    NETRAO(CFXMAX.data(), CFYMAX.data(), CFZMAX.data(), CTXMAX.data(), CTYMAX.data(), CTZMAX.data(), CFXMIN.data(),
           CFYMIN.data(), CFZMIN.data(), CTXMIN.data(), CTYMIN.data(), CTZMIN.data(), RFXNET, RFYNET, RFZNET, RTXNET,
           RTYNET, RTZNET, kMeanOffset, unit, VESANQ);
  }

  std::vector<std::string> report() const {
    CapturedUnit report(kReportUnit);
    print(kReportUnit);
    return report.lines();
  }
};

// Wave number of period T in depth h, by bisection on the dispersion relation.
double wave_number(double T, double h, double g) {
  const double w = 2.0 * M_PI / T;
  double lo = 1e-7, hi = 10.0;
  for (int i = 0; i < 200; ++i) {
    const double m = 0.5 * (lo + hi);
    (g * m * std::tanh(m * h) < w * w ? lo : hi) = m;
  }
  return 0.5 * (lo + hi);
}

// The rows of one page: the lines after "amp/phase" and its blank line.
std::vector<std::string> rows_of_page(const std::vector<std::string>& lines, int page) {
  std::vector<std::string> rows;
  int seen = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("amp/phase") == std::string::npos) continue;
    if (++seen != page) continue;
    for (std::size_t j = i + 2; j < lines.size() && !lines[j].empty() && lines[j][0] != '\f'; ++j)
      rows.push_back(lines[j]);
  }
  return rows;
}

TEST(NetVesselLoadReport, BuoyMooringPagesMatchTheGolden) {
  ConsoleSession session;
  BuoyNetLoads loads;
  CapturedUnit report(kReportUnit);
  loads.print(kReportUnit);
  EXPECT_EQ(report.text(), testing::golden("netrao_buoy.ktxt"));
  EXPECT_EQ(session.screen(), "");
}

TEST(NetVesselLoadReport, NoPageWithoutTheTopEndLoadReport) {
  ConsoleSession session;
  BuoyNetLoads loads;
  tpcm.LFLDLN() = 0;
  EXPECT_TRUE(loads.report().empty());
}

TEST(NetVesselLoadReport, NoPeriodsGivesFourPagesOfHeadingsOnly) {
  ConsoleSession session;
  BuoyNetLoads loads;
  tpcm.NWP = 0;
  const std::vector<std::string> lines = loads.report();
  EXPECT_EQ(testing::count_of(lines, "\f"), 4u);
  EXPECT_EQ(testing::count_lines_with(lines, "amp/phase"), 4u);
  for (int p = 1; p <= 4; ++p) EXPECT_TRUE(rows_of_page(lines, p).empty()) << p;
  EXPECT_EQ(lines.back(), "");
}

// A prescribed end extension has no waves to describe: the box is followed
// by the notes.
TEST(NetVesselLoadReport, EndExtensionHasNoWaveLines) {
  ConsoleSession session;
  BuoyNetLoads loads;
  tpcm.v1.LEXTND = 1;
  const std::vector<std::string> lines = loads.report();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[3], "  **                                                                        **");
  EXPECT_EQ(lines[4], "  >>> NOTES:");
  for (const std::string& l : lines) EXPECT_EQ(l.find("Water depth"), std::string::npos);
}

// Waves given by their slope print their height per period; the header then
// shows the slope. A forward speed shifts the periods to encounter periods.
TEST(NetVesselLoadReport, SlopeWavesAndForwardSpeed) {
  ConsoleSession session;
  BuoyNetLoads loads;
  TPCM& t = tpcm;
  t.LSLPHT = 1;
  t.SLPHT = 3.0f;
  t.QSFLAG2 = 0;
  t.v1.VFWD = 2.0f;
  t.v1.VGLDIR = 10.0f;
  loads.VESANQ = 0.5f;
  const std::vector<std::string> lines = loads.report();
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[5], "                 Wave slope  ........................     3.0 deg");
  const std::vector<std::string> rows = rows_of_page(lines, 3);
  ASSERT_EQ(rows.size(), 3u);
  const double VCOMP = 2.0 * std::cos(0.5 + (30.0 - 10.0) / 57.29578);
  for (int i = 0; i < 3; ++i) {
    const double T = t.T(i + 1);
    const double k = wave_number(T, 80.0, 9.8);
    const double encounter = 2.0 * M_PI / (2.0 * M_PI / T - k * VCOMP);
    SCOPED_TRACE(T);
    EXPECT_NEAR(std::stod(rows[i].substr(0, 6)), encounter, 0.006);
    EXPECT_NEAR(std::stod(rows[i].substr(6, 9)), 2.0 * M_PI / k, 0.06);
    EXPECT_NEAR(std::stod(rows[i].substr(15, 9)), 2.0 * 3.0 / (57.29578 * k), 0.06);
  }
  // Minimum pages print the mean less the modulus, never floored.
  EXPECT_EQ(rows[0].substr(24, 18), "    9.500E+01/ 126");
  for (const std::string& l : lines) EXPECT_EQ(l.find("7) >>>"), std::string::npos) << l;
  bool caption = false;
  for (const std::string& l : lines) caption = caption || l == " Period   Length    heigh       Fx                Fy                Fz";
  EXPECT_TRUE(caption);
  bool units = false;
  for (const std::string& l : lines)
    units = units || l == "  (sec)    (m.)     (m. )    amp/phase         amp/phase         amp/phase";
  EXPECT_TRUE(units);
}

// On the console each page ends with a pause; a request to go back does not
// stop the pages that follow.
TEST(NetVesselLoadReport, ConsolePausesAfterEachPage) {
  ConsoleSession session({"", "-1", "", "3"});
  BuoyNetLoads loads;
  tpcm.EDUNIT = platform::kScreenUnit;
  tpcm.LBACK = 0;
  loads.print(platform::kScreenUnit);
  EXPECT_EQ(session.keys_left(), 0u);
  EXPECT_EQ(tpcm.LBACK, 3);
  EXPECT_EQ(testing::count_of(session.screen(), "IX.  Net Vessel Load RAOs"), 4u);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
