// The equilibrium summary, sections IIa and IIb of "MEANOUT.ktxt": whole
// sections against texts worked out by hand from the layouts (a spread of
// four lines with linear tables, one of them excluded), the captions and
// blocks of each kind of equilibrium, the buoy-and-tanker, turret and
// six-degree-of-freedom rows, and a silent pass that only fills the node
// tables and the vertical line forces.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lines/line_case.hpp"
#include "lines/mrstat.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "statics/eqlout.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "support/linear_line_tables.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"
#include "util/creator_codes.hpp"
#include "util/report.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::has_in_line;

// What the driver hands the summary besides the tables.
struct Inputs {
  float XMCTRL = 50.0f, YMCTRL = 0.0f, ZMCTRL = -7.5f;
  float FXNET = 30.0f, FYNET = 40.0f, FZNET = -5.0f;
  float TXNET = 100.0f, TYNET = -200.0f, TZNET = 300.0f;
  float XERR = 0.0f, YERR = 0.0f, ZERR = 0.25f;
  float ANGERR = 0.0f, FINANG = 0.0f, TRTERR = 0.0f, TRTANG = 0.0f, PITOFF = 0.0f, ROLOFF = 0.0f;
  std::int32_t MINLN = 1, MAXLN = 4;
  std::int32_t IEQTYP = kEqQuiescent, EQFAIL = kEqFound, GETNODE = 0, LPRINT = 1;
  float TEND_F_RZ = -1.0f, NET_TNDN_FRC = -1.0f;  // outputs, marked to see whether they are written
};

void run_eqlout(Inputs& in) {
  LINCOM& L = lincom;
  const float YAWOFF = 0.0f;
  EQLOUT(L.RANC.data(), L.ZANC.data(), tpcm.RFLD, L.TOTWT.data(), in.XMCTRL, in.YMCTRL, in.ZMCTRL, L.HLOD.data(),
         tpcm.ANGDEP.data(), tpcm.ANCHGT.data(), L.ANCDST, L.TOPTEN, L.FFRICT, L.TOPANG, L.BOTANG, L.BOTLEN,
         L.TT_SPLINE_DERIV, L.ZDIST_ARR.data(), in.FXNET, in.FYNET, in.FZNET, in.TXNET, in.TYNET, in.TZNET,
         in.TEND_F_RZ, in.NET_TNDN_FRC, in.XERR, in.YERR, in.ZERR, in.ANGERR, in.FINANG, in.TRTERR, in.TRTANG,
         in.PITOFF, in.ROLOFF, YAWOFF, tpcm.NLAYER, L.DLAYER, L.MIDLYR, tpcm.ZSPAN, L.LINEID.data(), tpcm.LODTYP,
         in.MINLN, in.MAXLN, in.IEQTYP, in.EQFAIL, tpcm.MRWRNS, in.GETNODE, in.LPRINT);
}

// Four lines of the linear tables (H = 100 + 2 (d - 1000), top tension H),
// toward +x, +y, -x, -y from fairleads at the centre of gravity, 2 above the
// keel. Line 2 lies at 1010 (H = 120), line 3 is excluded. The tables add a
// top angle of 0.001 H, a grounded length of 500 - H and a friction loss of
// 0.1 H. Reports go to unit 1, the console is the screen.
class Summary : public ::testing::Test {
 protected:
  testing::ConsoleSession session;

  void SetUp() override {
    tpcm.IUNIT = kReportFileUnit;
    tpcm.EDUNIT = platform::kScreenUnit;
    testing::linear_four_line_spread();
    LINCOM& L = lincom;
    for (int r = 1; r <= tpcm.v1.NUMTAB(); ++r) {
      const float H = L.HLOD(r);
      L.TOPANG(r, 1, 1) = 0.001f * H;
      L.BOTLEN(r, 1, 1) = 500.0f - H;
      L.FFRICT(r, 1, 1) = 0.1f * H;
    }
    L.RANC(2) = 1010.0f;
    L.LINEID(3) = 1 + kLineExcluded;
    for (int line = 1; line <= 4; ++line) tpcm.RFLD(3, line) = 2.0f;
  }
  void heading(float psi) { equilb.VESANG = psi; }
  // The records of one summary.
  static std::vector<std::string> summary(Inputs& in) {
    testing::CapturedUnit unit(kReportFileUnit, "MEANOUT.ktxt");
    run_eqlout(in);
    return unit.lines();
  }
};

// The two blank records under the table heading and the rows of the spread's
// lines: tensions H and H less the friction loss 0.1 H, grounded length
// 500 - H, plan angle, top angle 0.001 H in degrees; line 3 excluded.
std::vector<std::string> with_line_rows(std::vector<std::string> head) {
  for (const char* row : {"", "", "   1/a      100.00     90.00     100.00   1000.00    400.00      .00    5.73",
                          "   2/a      120.00    108.00     120.00   1010.00    380.00    90.00    6.88",
                          "   3/a         .00       .00        .00       .00       .00      .00     .00",
                          "   4/a      100.00     90.00     100.00   1000.00    400.00   270.00    5.73"})
    head.push_back(row);
  return head;
}

void expect_lines(const std::vector<std::string>& got, const std::vector<std::string>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "record " << i + 1;
}

// The quiescent section of a spread in metric units at heading 90 degrees:
// two force columns (the vessel column turned to the heading), moments as
// given in the vessel column and turned into the global one, the stiffness
// of the spread (2 k + H/d across the lines: 2.22 along x, 4.10 along y),
// the excluded line as zeros, and the bottom tension less the friction.
TEST_F(Summary, QuiescentSectionGolden) {
  tpcm.CREATR = kCreatorSpreadMooring;
  tpcm.NUNTS = 1;
  const float psi = 1.57079637f;
  heading(psi);
  Inputs in;
  in.FINANG = psi;
  in.ANGERR = 0.05f;
  const std::vector<std::string> got = summary(in);
  const std::vector<std::string> want = {
      "\f",
      "  **                                                                        **",
      "  ******************  IIa.  Quiescent Equilibrium Summary  *******************",
      "  **                                                                        **",
      "",
      " ++> Specified environmental conditions, applied forces and moments",
      "     produced the following net mooring force and moment components:",
      "",
      "                                                    Global Sys.    Vessel Sys.",
      "                                                  (Earth Vert.)   (Earth Vert.)",
      "",
      "    X Mooring Force (m.ton)                             30.00         40.00",
      "    Y Mooring Force (m.ton)                             40.00        -30.00",
      "    Z Mooring Force (m.ton)                             -5.00         -5.00",
      "",
      "    Total Plan View Force (m.ton)                       50.00         50.00",
      "    Plan View Force Angle (deg)                         53.13        -36.87",
      "   --->    Mooring moments are reported about Vessel coordinate:    <---",
      "             (Vx,Vy,Vz) = ( 5.000E+01, 0.000E+00,-7.500E+00)",
      "",
      "    X Mooring Moment (ton-m)                           200.00        100.00",
      "    Y Mooring Moment (ton-m)                           100.00       -200.00",
      "    Z Mooring Moment (ton-m)                           300.00        300.00",
      " ++> Specified environmental conditions, applied forces and moments produced",
      "     the following global quasi-static vessel  centroid displacements:",
      "",
      "                                       Global Sys.   Vessel Sys.  Mean Offset Sys.",
      "",
      "    X Displacement (m.)                     .00           .00           .00",
      "    Y Displacement (m.)                     .00           .00           .00",
      "    Z Displacement (m.)                     .25           .00           .00",
      "",
      "    Total Plan View Offset (m.)             .00           .00           .00",
      "    Plan View Offset Angle (deg)            .00           .00           .00",
      "    Yaw  Displacement  (deg)               2.86          2.86          2.86",
      "    Vessel Orientation (deg)              90.00           .00        -90.00",
      "",
      " ++> Force-offset curve slopes:        Global Sys.    Vessel Sys.  Mean Offset Sys.",
      "",
      "    X  (m.ton/m.; Mooring)                 2.22          4.10          2.22",
      "    Y  (m.ton/m.; Mooring)                 4.10          2.22          4.10",
      "",
      " ++> Z-Moment (about mooring centroid) versus yaw",
      "",
      "    Mz (ton-m/deg; Mooring)                 .00",
      "    Mz (ton-m/deg; Environment)             .00",
      "    Mz (ton-m/deg; Total)                   .00",
      "",
      " >>> Simulation-estimated still-water line conditions                  ",
      "",
      "                                                                Fairlead",
      "   Line   - Total Tension -  Horizontal  Endpoint   Bottom     Line Angle  ",
      "  #/Type       (m.ton)        Tension   Separation  Length    Plan   Profile",
      "            Top    Anchor     (m.ton)      (m.)      (m.)        (deg)",
  };
  expect_lines(got, with_line_rows(want));
  // The vertical top forces of lines 1, 2 and 4 (T sin of the top angle) and
  // their moment about the keel.
  const double up = 2 * 100 * std::sin(0.1) + 120 * std::sin(0.12);
  EXPECT_NEAR(in.NET_TNDN_FRC, up, 1e-4);
  EXPECT_NEAR(in.TEND_F_RZ, 2 * up, 2e-4);
  EXPECT_EQ(equilb.VESANG, psi);
}

// The full-environment section of a tow in English units, trimmed 2
// degrees by the bow, at heading 0.5 rad: three columns; the "(Deck Vert.)"
// vessel column gives force and moment in the deck axes, by hand: the
// force (-20, 35, -5) at the heading is (-0.772, 40.304, -5), whose x part
// leans down the deck and z part along it, (-0.772 cos 2 + 5 sin 2, 40.304,
// -0.772 sin 2 - 5 cos 2) = (-0.597, 40.304, -5.024), plan-view force
// 40.308 at 90.85 degrees; the moment (100, -200, 300) becomes
// (100 cos 2 - 300 sin 2, -200, 100 sin 2 + 300 cos 2) = (89.47, -200,
// 303.31). The mean-offset column turned to the mean offset direction (here
// pi, no offset), and the end labels of the towline.
TEST_F(Summary, FullEnvironmentSectionGolden) {
  tpcm.CREATR = kCreatorHarlox;
  tpcm.NUNTS = 0;
  tpcm.v1.LSPM = 1;
  tpcm.v1.TRIMDG = 2.0f;
  heading(0.5f);
  Inputs in;
  in.IEQTYP = kEqFullEnvironment;
  in.FXNET = -20.0f;
  in.FYNET = 35.0f;
  in.FINANG = 0.5f;
  in.ANGERR = 0.5f;
  const std::vector<std::string> got = summary(in);
  const std::vector<std::string> want = {
      "\f",
      "  **                                                                        **",
      "  ***************  IIb.  Full-Environment Equilibrium Summary  ***************",
      "  **                                                                        **",
      "",
      " ++> Specified environmental conditions, applied forces and moments",
      "     produced the following net mooring force and moment components:",
      "",
      "                                       Global Sys.    Vessel Sys.  Mean Offset Sys.",
      "                                      (Earth Vert.)   (Deck Vert.)  (Earth Vert.)",
      "",
      "    X Mooring Force (k.lbs)              -20.00          -.60         20.00",
      "    Y Mooring Force (k.lbs)               35.00         40.30        -35.00",
      "    Z Mooring Force (k.lbs)               -5.00         -5.02         -5.00",
      "",
      "    Total Plan View Force (k.lbs)         40.31         40.31         40.31",
      "    Plan View Force Angle (deg)          119.74         90.85        -60.26",
      "   --->    Mooring moments are reported about Vessel coordinate:    <---",
      "             (Vx,Vy,Vz) = ( 5.000E+01, 0.000E+00,-7.500E+00)",
      "",
      "    X Mooring Moment (ft-kp)             183.64         89.47       -183.64",
      "    Y Mooring Moment (ft-kp)            -127.57       -200.00        127.57",
      "    Z Mooring Moment (ft-kp)             300.00        303.31        300.00",
      " ++> Specified environmental conditions, applied forces and moments produced",
      "     the following global quasi-static mooring centroid displacements:",
      "",
      "                                       Global Sys.   Vessel Sys.  Mean Offset Sys.",
      "",
      "    X Displacement (ft)                     .00           .00           .00",
      "    Y Displacement (ft)                     .00           .00           .00",
      "    Z Displacement (ft)                     .25           .00           .00",
      "",
      "    Total Plan View Offset (ft)             .00           .00           .00",
      "    Plan View Offset Angle (deg)            .00           .00           .00",
      "    Yaw  Displacement  (deg)              28.65         28.65         28.65",
      "    Vessel Orientation (deg)              28.65           .00       -151.35",
      "",
      " ++> Force-offset curve slopes:        Global Sys.    Vessel Sys.  Mean Offset Sys.",
      "",
      "    X  (k.lbs/ft; Mooring)                 2.22          2.65          2.22",
      "    Y  (k.lbs/ft; Mooring)                 4.10          3.67          4.10",
      "",
      " ++> Z-Moment (about mooring centroid) versus yaw",
      "",
      "    Mz (ft-kp/deg; Mooring)                 .00",
      "    Mz (ft-kp/deg; Environment)             .00",
      "    Mz (ft-kp/deg; Total)                   .00",
      "",
      " >>> Estimated mean line conditions in specified environment           ",
      "",
      "                                                                 Tug-end",
      "   Line   - Total Tension -  Horizontal  Endpoint   Bottom     Line Angle  ",
      "  #/Type       (k.lbs)        Tension   Separation  Length    Plan   Profile",
      "            Tug     Barge     (k.lbs)      (ft)      (ft)        (deg)",
  };
  expect_lines(got, with_line_rows(want));
  EXPECT_EQ(equilb.VESANG, 0.5f);
}

// Nothing printed: the same vertical sums, the node tables of case 4 side 1
// from the re-solved catenary of every line (the line table stage's own
// tables, four lines at a horizontal load of 100).
TEST(SummarySilent, FillsNodesAndSumsWithoutPrinting) {
  testing::ConsoleSession session;
  testing::spread_case();
  ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop) << session.screen();
  testing::CapturedUnit report(kReportFileUnit, "MEANOUT.ktxt");
  tpcm.IUNIT = kReportFileUnit;
  Inputs in;
  in.LPRINT = 0;
  in.GETNODE = 1;
  run_eqlout(in);
  EXPECT_EQ(report.text(), "");
  const double w = 0.1, len = 3000, h = 890, EA = 1e5;
  double up = 0;
  for (int line = 1; line <= 4; ++line) {
    SCOPED_TRACE(line);
    const float H = 100.0f;  // the pretension: each line at its table distance
    const auto k = testing::touchdown_catenary(w, len, h, H, EA);
    up += k.V;
    EXPECT_NEAR(outcom.TMEANI(1, line, kMeanOffsetCase, 1), k.T, 2e-3 * k.T);
    EXPECT_NEAR(outcom.NODE_X(1, line, kMeanOffsetCase, 1), lincom.RANC(line), 0.5);
    EXPECT_NEAR(outcom.NODE_Z(1, line, kMeanOffsetCase, 1), h, 0.01);
    EXPECT_EQ(outcom.NODE_X(2, line, kMeanOffsetCase, 1), 0.0f);
  }
  EXPECT_NEAR(in.NET_TNDN_FRC, up, 2e-3 * up);
  EXPECT_NEAR(in.TEND_F_RZ, 30 * up, 30 * 2e-3 * up);
}

// Captions and blocks by the kind of equilibrium: a still-water report has no
// displacement block; a start that was not a stable calm equilibrium is
// flagged; the vertical sums are left alone only for that start in the full
// environment or in the user's still water.
TEST_F(Summary, CaptionsByKindOfEquilibrium) {
  tpcm.CREATR = kCreatorSpreadMooring;
  struct Case {
    std::int32_t IEQTYP, EQFAIL;
    const char* caption;       // first caption line, "" for none
    const char* displacement;  // displacement caption, "" for none
    bool block;                // displacement block printed
    bool sums;                 // vertical sums written
    const char* condition;
  };
  const Case cases[] = {
      {kEqUserStillWater, kEqFound, " ++> User-specified still-water conditions produced the", "", false, true,
       " >>> User-specified still-water line conditions"},
      {kEqUserStillWater, kEqNearbyFound, " ++> User-specified still-water conditions produced the", "", false, false,
       " >>> User-specified still-water line conditions"},
      {kEqQuiescent, kEqNearbyFound,
       " ++> WARNING: User-specified initial conditions did *not* produce a stable",
       " ++> Resulting global vessel  centroid displacement from user-specified", true, true,
       " >>> Simulation-estimated still-water line conditions"},
      {kEqFullEnvironment, kEqNearbyFound,
       " ++> WARNING: User-specified initial conditions did *not* produce a stable",
       " ++> Resulting global vessel  centroid displacement from user-specified", true, false,
       " >>> Estimated mean line conditions in specified environment"},
      {kEqQuiescent, 2, "", "", true, false, " >>> Simulation-estimated still-water line conditions"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "IEQTYP " << c.IEQTYP << " EQFAIL " << c.EQFAIL);
    Inputs in;
    in.IEQTYP = c.IEQTYP;
    in.EQFAIL = c.EQFAIL;
    const std::vector<std::string> got = summary(in);
    ASSERT_GT(got.size(), 8u);
    if (*c.caption != '\0') {
      EXPECT_EQ(got[5], c.caption);
    } else {
      EXPECT_FALSE(has_in_line(got, "produced the"));
      EXPECT_FALSE(has_in_line(got, "WARNING"));
      EXPECT_NE(got[5].find("Global Sys."), std::string::npos);
    }
    if (*c.displacement != '\0') {
      EXPECT_TRUE(has_in_line(got, c.displacement));
    } else {
      EXPECT_FALSE(has_in_line(got, "displacement"));
    }
    EXPECT_EQ(has_in_line(got, "X Displacement ("), c.block);
    EXPECT_EQ(has_in_line(got, "Vessel Orientation (deg)"), c.block);
    EXPECT_TRUE(has_in_line(got, "X  (k.lbs/ft; Mooring)"));
    EXPECT_TRUE(has_in_line(got, c.condition));
    EXPECT_EQ(in.NET_TNDN_FRC != -1.0f, c.sums);
  }
}

// The yaw slope of the mooring per degree: lines 2 and 4 from fairleads 20
// ahead and 20 astern of the mooring centre; the moment at a yaw step of
// 0.05 rad worked out from the geometry of the turned fairleads and the
// linear load law: 4000 before, 3915.1294 after, 20 x 84.8706 / 57.2958.
TEST_F(Summary, MooringYawSlope) {
  tpcm.CREATR = kCreatorSpreadMooring;
  lincom.RANC(2) = 1000.0f;
  tpcm.RFLD(1, 2) = 20.0f;
  tpcm.RFLD(1, 4) = -20.0f;
  Inputs in;
  const std::vector<std::string> got = summary(in);
  EXPECT_TRUE(has_in_line(got, "    Mz (ft-kp/deg; Mooring)               29.63"));
  EXPECT_TRUE(has_in_line(got, "    Mz (ft-kp/deg; Environment)             .00"));
  EXPECT_TRUE(has_in_line(got, "    Mz (ft-kp/deg; Total)                 29.63"));
}

// The buoy-and-tanker passes name their data and line ends.
TEST_F(Summary, BuoyAndTankerPasses) {
  tpcm.CREATR = kCreatorCalmBuoy;
  tpcm.v1.IARCO = 1;
  Inputs in;
  in.MINLN = 1;
  in.MAXLN = 1;
  std::vector<std::string> got = summary(in);
  EXPECT_EQ(got[3], "  **" + std::string(31, ' ') + " (Buoy Data) " + std::string(28, ' ') + "**");
  EXPECT_TRUE(has_in_line(got, "            Buoy   Anchor     (k.lbs)"));
  EXPECT_TRUE(has_in_line(got, std::string(64, ' ') + "Buoy-end"));
  in.MINLN = 2;
  in.MAXLN = 2;
  got = summary(in);
  EXPECT_EQ(got[3], "  **         (Tanker Data; Offsets Relative to Buoy Attachment Point)       **");
  EXPECT_TRUE(has_in_line(got, "            Buoy   Tanker     (k.lbs)"));
  // The tanker pass prints only its own line.
  EXPECT_TRUE(has_in_line(got, "   2/a      120.00"));
  EXPECT_FALSE(has_in_line(got, "   1/a"));
}

// Turret rows of a single-point mooring and heel and trim rows of a
// six-degree-of-freedom case, turned like the displacements (heading 0.5,
// mean offset direction pi).
TEST_F(Summary, TurretAndRotationRows) {
  heading(0.5f);
  Inputs in;
  in.FINANG = 0.5f;
  in.ANGERR = 0.5f;
  in.TRTERR = 0.1f;
  in.TRTANG = 0.6f;
  in.ROLOFF = 0.02f;
  in.PITOFF = 0.01f;
  tpcm.CREATR = kCreatorSpm;
  std::vector<std::string> got = summary(in);
  EXPECT_TRUE(has_in_line(got, "    Turret Rotation (deg)                  5.73        -22.92          5.73"));
  EXPECT_TRUE(has_in_line(got, "    Turret Orientation (deg)              34.38          5.73       -145.62"));
  EXPECT_FALSE(has_in_line(got, "Heel"));
  tpcm.CREATR = kCreatorSpar;
  got = summary(in);
  EXPECT_TRUE(has_in_line(got, "    Heel Displacement  (deg)                .73          1.15          -.73"));
  EXPECT_TRUE(has_in_line(got, "    Trim Displacement  (deg)               1.05           .57         -1.05"));
  EXPECT_FALSE(has_in_line(got, "Turret"));
  // A catenary mooring has turret rows only on a single point.
  tpcm.CREATR = kCreatorCatenaryMooring;
  EXPECT_FALSE(has_in_line(summary(in), "Turret"));
  tpcm.v1.LSPM = 1;
  EXPECT_TRUE(has_in_line(summary(in), "Turret Rotation (deg)"));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
