// The vessel motion rows of a summary block, against values worked out here
// from the pose tables and the wave-frequency statistics, and the values the
// rows leave for the later row groups of the block.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "lines/line_case.hpp"
#include "records/curprof.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/linked_state.hpp"
#include "summary/xcl_work.hpp"
#include "summary/xcl_rows.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using namespace testing;  // the row readers and column names

constexpr double kDeg = 57.29578;
constexpr double kTwoPi = 6.283185;
constexpr double kDurationHours = 3.0, kMeanPeriod = 10.0;

// The peak factor of a 3-hour storm of 10-second waves: 1.414 sqrt(ln N),
// N the number of waves.
double peak_factor() { return 1.414 * std::sqrt(std::log(3600.0 * kDurationHours / kMeanPeriod)); }

// Pose tables: component (1 x, 2 y, 3 yaw, 4 heave) by level (one-sigma,
// two-sigma, extreme), one row of values per table.
struct Poses {
  std::array<std::array<float, 3>, 4> xmax, xmin, ymax, ymin;
};

const Poses kPoses = {
    {{{10, 20, 30}, {1, 1.5f, 2}, {0.05f, 0.08f, 0.12f}, {-0.5f, -1, -1.5f}}},
    {{{-6, -12, -18}, {-1, -1.5f, -2}, {0.03f, 0.01f, -0.02f}, {-0.4f, -0.8f, -1.2f}}},
    {{{2, 3, 4}, {8, 14, 20}, {0.06f, 0.09f, 0.13f}, {-0.2f, -0.4f, -0.9f}}},
    {{{-1, -2, -3}, {-4, -8, -12}, {0.01f, -0.03f, -0.07f}, {-0.1f, -0.3f, -0.6f}}},
};

void set_poses(const Poses& p, float y_shift = 0.0f) {
  OUTCOM& o = outcom;
  for (int c = 1; c <= 4; ++c)
    for (int k = 1; k <= 3; ++k) {
      const float shift = c == 2 ? y_shift : 0.0f;
      o.GXMAXQ(c, k) = p.xmax[c - 1][k - 1] + shift;
      o.GXMINQ(c, k) = p.xmin[c - 1][k - 1] + shift;
      o.GYMAXQ(c, k) = p.ymax[c - 1][k - 1] + shift;
      o.GYMINQ(c, k) = p.ymin[c - 1][k - 1] + shift;
    }
}

// A spread-moored hull, its mean pose, wave-frequency statistics and the
// yaw turnarounds; block 1 of an upper-bound case.
XclWork moored_fixture() {
  TPCM& t = tpcm;
  t.CREATR = kCreatorSpreadMooring;
  t.DURATN = static_cast<float>(kDurationHours);
  t.v1.HEELDG = 1.5f;
  t.v1.TRIMDG = 0.3f;
  t.DWATR = 64.0f;
  t.v1.AWPEST = 2000.0f;
  wavcom.GAUSFK = static_cast<float>(peak_factor());
  set_poses(kPoses);
  OUTCOM& o = outcom;
  const float yaw_max[] = {0.10f, 0.15f, 0.20f}, yaw_min[] = {0.02f, -0.02f, -0.06f};
  for (int k = 1; k <= 3; ++k) {
    o.YAWMAX(k) = yaw_max[k - 1];
    o.YAWMIN(k) = yaw_min[k - 1];
  }
  EQUILB& E = equilb;
  E.XCGVAR = 2.0f;
  E.YCGVAR = 1.0f;
  E.ZCGVAR = -0.3f;
  E.VESANG = 0.08f;
  E.DZDRPUL = 0.25f;
  E.CRNTSUCK = 50.0f;  // only free-heave hulls rise by suction
  E.WINDSUCK = 30.0f;
  ergcom.ROLOFF = 0.01f;
  ergcom.PITOFF = -0.005f;
  PASCOM& p = pascom;
  p.WXGRMS = 1.5f, p.WXGRMSDOT = 0.9f;
  p.WYGRMS = 0.8f, p.WYGRMSDOT = 0.6f;
  p.WHVRMS = 0.7f, p.WHVRMSDOT = 0.55f;
  p.VES_MOT_RMS(4) = 0.02f, p.VES_RAT_RMS(4) = 0.015f;
  p.VES_MOT_RMS(5) = 0.01f, p.VES_RAT_RMS(5) = 0.008f;
  p.VES_MOT_RMS(6) = 0.005f, p.VES_RAT_RMS(6) = 0.003f;
  p.GXBANDW = 0.0123f, p.GXTPEAK = 11.0f;
  p.GYBANDW = 0.0234f, p.GYTPEAK = 12.0f;
  p.VZBANDW = 0.0345f, p.VZTPEAK = 13.0f;
  p.ROLBANDW = 0.0456f, p.ROLTPEAK = 14.0f;
  p.PTCHBANDW = 0.0567f, p.PTCHTPEAK = 15.0f;
  p.YAWBANDW = 0.0678f, p.YAWTPEAK = 16.0f;
  XclWork w;
  w.IALG = 1;
  w.LBNDQ = 1;
  w.LFPKID = 3;
  w.WFPKFC = wavcom.GAUSFK;
  return w;
}

// Independent statistics of pose component c: the low-frequency sigma
// (half the one-sigma spread and a quarter of the two-sigma spread of the
// pose pair that spreads more, averaged) and the extremes at a level.
double pose(int table, int c, int k) {
  const OUTCOM& o = outcom;
  const FArray<float, 4, 3>* t[] = {&o.GXMAXQ, &o.GXMINQ, &o.GYMAXQ, &o.GYMINQ};
  return (*t[table])(c, k);
}
double lf_sigma(int c) {
  const auto spread = [&](int k) {
    return std::max(std::fabs(pose(2, c, k) - pose(3, c, k)), std::fabs(pose(0, c, k) - pose(1, c, k)));
  };
  return 0.5 * (0.5 * spread(1) + 0.25 * spread(2));
}
double highest(int c, int k) {
  double v = pose(0, c, k);
  for (int t = 1; t < 4; ++t) v = std::max(v, pose(t, c, k));
  return v;
}
double lowest(int c, int k) {
  double v = pose(0, c, k);
  for (int t = 1; t < 4; ++t) v = std::min(v, pose(t, c, k));
  return v;
}

// The row of a plan offset or heave under a block that is not the best
// estimate, with the totals at level lf_level and factor f; the extremes
// hold the mean (the fixture's heave poses all lie below it).
std::array<double, 12> offset_row(int c, double mean, double wf, double rate, double bw, double peak,
                                  int lf_level, double f) {
  const double lf = lf_sigma(c), G = peak_factor();
  return {mean,
          lf,
          wf,
          bw,
          peak,
          kTwoPi * wf / rate,
          std::sqrt(lf * lf + wf * wf),
          std::max(highest(c, 3), mean),
          std::min(lowest(c, 3), mean),
          G * wf,
          std::max(highest(c, lf_level) + f * wf, mean),
          std::min(lowest(c, lf_level) - f * wf, mean)};
}

std::vector<std::string> motion_rows(XclWork& w) { return run_group(write_vessel_motion_rows, w); }

TEST(VesselMotionRows, UpperBoundBlockOfASpreadMooring) {
  XclWork w = moored_fixture();
  const std::vector<std::string> lines = motion_rows(w);
  ASSERT_EQ(lines.size(), 11u);
  const double G = peak_factor();

  // Hand values of the fixture: Gx sigma (0.5 x 16 + 0.25 x 32) / 2 = 8,
  // extremes 30 and -18; Gy sigma (0.5 x 12 + 0.25 x 22) / 2 = 5.75.
  EXPECT_DOUBLE_EQ(lf_sigma(1), 8.0);
  EXPECT_NEAR(lf_sigma(2), 5.75, 1e-6);
  expect_row(lines[0], "Gx", offset_row(1, 2.0, 1.5, 0.9, 0.0123, 11.0, 3, G));
  expect_row(lines[1], "Gy", offset_row(2, 1.0, 0.8, 0.6, 0.0234, 12.0, 3, G));

  // Both net ranges contain the origin: no minimum distance.
  const double wf_xy = std::hypot(1.5, 0.8), lf_xy = std::hypot(8.0, 5.75);
  const double far = std::hypot(30.0, 2.0);  // the storm pose of largest x
  expect_row(lines[2], "Gxy",
             {std::hypot(2.0, 1.0), lf_xy, wf_xy, 0.0123, 11.5, 0.5 * (kTwoPi * 1.5 / 0.9 + kTwoPi * 0.8 / 0.6),
              std::hypot(lf_xy, wf_xy), far, 0.0, G * wf_xy, far + G * wf_xy, 0.0});
  expect_row(lines[3], "Gz", offset_row(4, -0.3, 0.7, 0.55, 0.0345, 13.0, 3, G));
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "");

  // Roll and pitch of a hull without low-frequency rotations: the mean as
  // the low-frequency extremes, the mean +/- the peak factor times the
  // wave-frequency deviation as the net ones.
  const double roll = 0.01 * kDeg + 1.5, roll_wf = 0.02 * kDeg;
  expect_row(lines[6], "Roll",
             {roll, 0, roll_wf, 0.0456, 14.0, kTwoPi * 0.02 / 0.015, roll_wf, roll, roll, G * roll_wf,
              roll + G * roll_wf, roll - G * roll_wf});
  const double pitch = -0.005 * kDeg + 0.3, pitch_wf = 0.01 * kDeg;
  expect_row(lines[7], "Pitch",
             {pitch, 0, pitch_wf, 0.0567, 15.0, kTwoPi * 0.01 / 0.008, pitch_wf, pitch, pitch, G * pitch_wf,
              pitch + G * pitch_wf, pitch - G * pitch_wf});
  // Yaw from its turnarounds: sigma (0.5 x 0.08 + 0.25 x 0.17) / 2, storm
  // extremes 0.20 and -0.06 rad; written in degrees.
  const double yaw_lf = 0.04125, yaw_wf = 0.005;
  expect_row(lines[8], "Yaw",
             {0.08 * kDeg, yaw_lf * kDeg, yaw_wf * kDeg, 0.0678, 16.0, kTwoPi * 0.005 / 0.003,
              std::hypot(yaw_lf, yaw_wf) * kDeg, 0.20 * kDeg, -0.06 * kDeg, G * yaw_wf * kDeg,
              (0.20 + G * yaw_wf) * kDeg, (-0.06 - G * yaw_wf) * kDeg});
  EXPECT_EQ(lines[9], "");
  EXPECT_EQ(lines[10], "");

  // Left for the hinge section, the line rows and the relative motions.
  EXPECT_NEAR(w.HACX_LO_SIG, 8.0, 1e-5);
  EXPECT_NEAR(w.HACX_LO_MAX, 28.0, 1e-5);
  EXPECT_NEAR(w.HACX_LO_MIN, -20.0, 1e-5);
  EXPECT_NEAR(w.HACY_LO_SIG, 5.75, 1e-5);
  EXPECT_NEAR(w.HACY_LO_MAX, 19.0, 1e-5);
  EXPECT_NEAR(w.HACY_LO_MIN, -13.0, 1e-5);
  EXPECT_NEAR(w.GSIG_YAW_LF, 0.04125, 1e-7);
  EXPECT_NEAR(w.GMAX_YAW_LF, 0.12, 1e-7);
  EXPECT_NEAR(w.GMIN_YAW_LF, -0.14, 1e-7);
  EXPECT_EQ(w.DZ_TENDN_FLEXQ, 0.0f);
  EXPECT_NEAR(w.MEANMOON, -0.3, 1e-6);
  EXPECT_NEAR(w.GSIGLFMOON, lf_sigma(4), 1e-6);
  EXPECT_NEAR(w.MAXMOON, -0.6, 1e-6);
  EXPECT_NEAR(w.MINMOON, -1.5, 1e-6);

  // The combined columns of every row: Net_RMS from LF and WF, and the
  // motion rows' wave-frequency peak GAUSFK = 1.414 sqrt(ln(3600 T / Tavg)).
  for (int i : {0, 1, 2, 3, 6, 7, 8}) {
    const testing::ReadRow r = read_row(lines[i]);
    EXPECT_NEAR(r.v[kNetRms], std::hypot(r.v[kLfRms], r.v[kWfRms]), 0.011) << r.label;
    EXPECT_NEAR(r.v[kWfMax], r.v[kWfRms] * G, 0.005 + 0.005 * G) << r.label;
  }
}

// Gxy's nearest approach: none while both net ranges contain the origin,
// else the nearest of the mean and the twelve poses, less the wave peak and
// never below 0. The y offsets are moved away from the origin by y_shift.
TEST(VesselMotionRows, PlanDistanceNearestApproach) {
  struct Case {
    const char* name;
    float y_shift;
    float mean_y;
  };
  const Case cases[] = {
      {"origin inside both ranges", 0.0f, 1.0f},
      {"nearest pose within the wave peak", 16.0f, 17.0f},
      {"nearest pose far away", 50.0f, 51.0f},
      {"mean nearer than every pose", 50.0f, 30.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::reset_linked_state();
    XclWork w = moored_fixture();
    set_poses(kPoses, c.y_shift);
    equilb.YCGVAR = c.mean_y;
    const std::vector<std::string> lines = motion_rows(w);
    ASSERT_EQ(lines.size(), 11u);
    const double G = peak_factor(), wf = std::hypot(1.5, 0.8);
    const testing::ReadRow gx = read_row(lines[0]), gy = read_row(lines[1]);
    const bool bounded = gx.v[kNetMax] * gx.v[kNetMin] <= 0 && gy.v[kNetMax] * gy.v[kNetMin] <= 0;
    EXPECT_EQ(bounded, c.y_shift == 0.0f);
    double nearest = std::hypot(2.0, c.mean_y), farthest = 0;
    for (int t = 0; t < 4; ++t)
      for (int k = 1; k <= 3; ++k) {
        const double d = std::hypot(pose(t, 1, k), pose(t, 2, k));
        nearest = std::min(nearest, d);
        if (k == 3) farthest = std::max(farthest, d);
      }
    const double lf_min = bounded ? 0.0 : nearest;
    const double net_min = bounded ? 0.0 : std::max(0.0, nearest - G * wf);
    const testing::ReadRow r = read_row(lines[2]);
    EXPECT_NEAR(r.v[kMean], std::hypot(2.0, c.mean_y), 0.005);
    EXPECT_NEAR(r.v[kLfMax], farthest, 0.005);
    EXPECT_NEAR(r.v[kLfMin], lf_min, 0.005);
    EXPECT_NEAR(r.v[kNetMax], farthest + G * wf, 0.005);
    EXPECT_NEAR(r.v[kNetMin], net_min, 0.005);
  }
}

// Gx totals by the block's peak-level selection: the low-frequency level
// and factor of the block, or for the best estimate per pose the larger of
// storm pose + 2 sigma and two-sigma pose + GAUSFK sigma. The reported
// low-frequency extremes are always the storm ones; Gxy keeps the block's
// factor.
TEST(VesselMotionRows, TotalsFollowTheBlocksSelection) {
  struct Case {
    const char* name;
    int code;
    int lf_level;
    float factor;  // 0: the peak factor
  };
  const Case cases[] = {
      {"upper bound", 1, 3, 0.0f},
      {"API one-sigma LF, peak HF", 2, 1, 0.0f},
      {"two-sigma LF, peak HF", 3, 2, 0.0f},
      {"peak LF, two-sigma HF", 4, 3, 2.0f},
      {"best estimate after peak LF, one-sigma HF", 6, 3, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::reset_linked_state();
    XclWork w = moored_fixture();
    w.LBNDQ = c.code;
    w.LFPKID = c.lf_level;
    w.WFPKFC = c.factor == 0.0f ? wavcom.GAUSFK : c.factor;
    const double G = peak_factor(), f = w.WFPKFC, wf = 1.5;
    const std::vector<std::string> lines = motion_rows(w);
    ASSERT_EQ(lines.size(), 11u);
    double net_max, net_min;
    if (c.code == 6) {
      net_max = -1e30, net_min = 1e30;
      for (int t = 0; t < 4; ++t) {
        net_max = std::max({net_max, pose(t, 1, 3) + 2 * wf, pose(t, 1, 2) + G * wf});
        net_min = std::min({net_min, pose(t, 1, 3) - 2 * wf, pose(t, 1, 2) - G * wf});
      }
      // Storm pose 30 + 3 against two-sigma pose 20 + 5.6.
      EXPECT_NEAR(net_max, 33.0, 1e-9);
    } else {
      net_max = highest(1, c.lf_level) + f * wf;
      net_min = lowest(1, c.lf_level) - f * wf;
    }
    const testing::ReadRow gx = read_row(lines[0]);
    EXPECT_NEAR(gx.v[kLfMax], 30.0, 0.005);
    EXPECT_NEAR(gx.v[kLfMin], -18.0, 0.005);
    EXPECT_NEAR(gx.v[kNetMax], net_max, 0.005);
    EXPECT_NEAR(gx.v[kNetMin], net_min, 0.005);
    const testing::ReadRow gxy = read_row(lines[2]);
    EXPECT_NEAR(gxy.v[kNetMax], std::hypot(30.0, 2.0) + f * std::hypot(1.5, 0.8), 0.005);
  }
}

// A vessel heading near half a turn (177.6 degrees, 3.10 rad) that yaws
// 0.05 rad a level to each side: the turnaround poses keep their headings
// in (-pi, pi], so those past half a turn read near -pi, and the stage's
// extreme headings run on past pi. Every yaw extreme, under the block's
// own level and under the best estimate (which reads the poses'
// headings), lies a few degrees about the mean, none a turn away; the
// deviation is the fixture's (0.5 x 0.10 + 0.25 x 0.20) / 2 = 0.05 rad.
TEST(VesselMotionRows, YawAboutAHeadingNearHalfATurn) {
  constexpr double kHeading = 3.10, kStep = 0.05, kTurn = 2 * 3.14159265358979;
  for (const int code : {1, 6}) {
    SCOPED_TRACE(::testing::Message() << "peak-load code " << code);
    testing::reset_linked_state();
    XclWork w = moored_fixture();
    w.LBNDQ = code;
    equilb.VESANG = static_cast<float>(kHeading);
    OUTCOM& o = outcom;
    for (int k = 1; k <= 3; ++k) {
      const double high = kHeading + kStep * k, low = kHeading - kStep * k;
      o.YAWMAX(k) = static_cast<float>(high);
      o.YAWMIN(k) = static_cast<float>(low);
      for (FArray<float, 4, 3>* q : {&o.GXMAXQ, &o.GYMAXQ}) (*q)(3, k) = static_cast<float>(high - kTurn);
      for (FArray<float, 4, 3>* q : {&o.GXMINQ, &o.GYMINQ}) (*q)(3, k) = static_cast<float>(low);
    }
    const std::vector<std::string> lines = motion_rows(w);
    ASSERT_EQ(lines.size(), 11u);
    const testing::ReadRow yaw = read_row(lines[8]);
    ASSERT_EQ(yaw.label, "Yaw");
    const double mean = kHeading * kDeg, wf = 0.005 * kDeg, G = peak_factor();
    EXPECT_NEAR(yaw.v[kMean], mean, 0.005);
    EXPECT_NEAR(yaw.v[kLfRms], 0.05 * kDeg, 0.005);
    EXPECT_NEAR(yaw.v[kLfMax], (kHeading + 3 * kStep) * kDeg, 0.005);
    EXPECT_NEAR(yaw.v[kLfMin], (kHeading - 3 * kStep) * kDeg, 0.005);
    // Upper bound: the storm extremes and the peak factor; best estimate:
    // the larger of the storm pose and two deviations, and the two-sigma
    // pose and the peak factor.
    const double storm_up = (kHeading + 3 * kStep) * kDeg, two_sigma_up = (kHeading + 2 * kStep) * kDeg;
    const double storm_down = (kHeading - 3 * kStep) * kDeg, two_sigma_down = (kHeading - 2 * kStep) * kDeg;
    const double up = code == 1 ? storm_up + G * wf : std::max(storm_up + 2 * wf, two_sigma_up + G * wf);
    const double down = code == 1 ? storm_down - G * wf : std::min(storm_down - 2 * wf, two_sigma_down - G * wf);
    EXPECT_NEAR(yaw.v[kNetMax], up, 0.01);
    EXPECT_NEAR(yaw.v[kNetMin], down, 0.01);
    // What the hinge rows take: the extremes about the mean, radians.
    EXPECT_NEAR(w.GMAX_YAW_LF, 3 * kStep, 1e-5);
    EXPECT_NEAR(w.GMIN_YAW_LF, -3 * kStep, 1e-5);
  }
}

// Hulls whose low-frequency analysis has all six freedoms (the spar, and
// the tension-leg hull without its legacy switch) get low-frequency roll
// and pitch from their peak factors and rise by the suction of current and
// wind; a tension-leg hull's heave adds the set-down of its horizontal
// wave-frequency motion.
TEST(VesselMotionRows, HullKindsRollPitchSuctionAndSetDown) {
  struct Case {
    const char* name;
    int creator;
    int legacy;
    bool six_freedoms;
    bool tension_leg;
  };
  const Case cases[] = {
      {"spread mooring", kCreatorSpreadMooring, 0, false, false},
      {"spar", kCreatorSpar, 0, true, false},
      {"tension-leg hull", kCreatorTlp, 0, true, true},
      {"legacy tension-leg hull", kCreatorTlp, 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::reset_linked_state();
    XclWork w = moored_fixture();
    w.WFPKFC = 2.0f;  // a block factor other than the peak factor
    tpcm.CREATR = c.creator;
    tpcm.LEGTLP = c.legacy;
    tpcm.v1.TRIMDG = -0.2f;  // a negative mean pitch
    EQUILB& E = equilb;
    E.SIG_LF_RL = 0.004f;
    E.SIG_LF_PT = 0.002f;
    E.F4PK4() = 3.0f, E.F4PQ4() = 2.5f;
    E.F5PK5() = 3.5f, E.F5PQ5() = 2.0f;
    const std::vector<std::string> lines = motion_rows(w);
    ASSERT_EQ(lines.size(), 11u);
    const double G = peak_factor();

    // Heave deviation with the set-down rate 0.25 of the plan motion.
    const double wf_xy = std::hypot(1.5, 0.8);
    const double heave_wf = c.tension_leg ? std::hypot(0.7, wf_xy * 0.25) : 0.7;
    const testing::ReadRow gz = read_row(lines[3]);
    EXPECT_NEAR(gz.v[kWfRms], heave_wf, 0.005);
    EXPECT_NEAR(gz.v[kZeroUp], kTwoPi * 0.7 / 0.55, 0.005);  // plain heave always
    EXPECT_NEAR(gz.v[kNetMax], -0.6 + 2.0 * heave_wf, 0.005);
    const double suction = c.six_freedoms ? 1000.0 * (50.0 + 30.0) / (64.0 * 2000.0) : 0.0;
    EXPECT_NEAR(w.MEANMOON, -0.3 + suction, 1e-5);
    EXPECT_NEAR(w.MAXMOON, -0.6 + suction, 1e-5);
    EXPECT_NEAR(w.MINMOON, -1.5 + suction, 1e-5);

    // Positive mean roll: the plus factor above the mean; negative mean
    // pitch: the plus factor below it.
    const double roll = 0.01 * kDeg + 1.5, roll_wf = 0.02 * kDeg, roll_lf = 0.004 * kDeg;
    const double pitch = -0.005 * kDeg - 0.2, pitch_wf = 0.01 * kDeg, pitch_lf = 0.002 * kDeg;
    ASSERT_LT(pitch, 0.0);
    const testing::ReadRow r = read_row(lines[6]), p = read_row(lines[7]);
    if (c.six_freedoms) {
      const double r_max = roll + 3.0 * roll_lf, r_min = roll - 2.5 * roll_lf;
      const double p_max = pitch + 2.0 * pitch_lf, p_min = pitch - 3.5 * pitch_lf;
      const std::array<double, 5> roll_expected = {roll_lf, r_max, r_min, r_max + 2.0 * roll_wf,
                                                   r_min - 2.0 * roll_wf};
      const std::array<double, 5> pitch_expected = {pitch_lf, p_max, p_min, p_max + 2.0 * pitch_wf,
                                                    p_min - 2.0 * pitch_wf};
      const int columns[] = {kLfRms, kLfMax, kLfMin, kNetMax, kNetMin};
      for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(r.v[columns[i]], roll_expected[i], 0.005) << "roll column " << columns[i];
        EXPECT_NEAR(p.v[columns[i]], pitch_expected[i], 0.005) << "pitch column " << columns[i];
      }
    } else {
      // No low-frequency rotation: the mean angle is both extremes.
      EXPECT_EQ(r.v[kLfRms], 0.0);
      EXPECT_NEAR(r.v[kLfMax], roll, 0.005);
      EXPECT_NEAR(r.v[kLfMin], roll, 0.005);
      EXPECT_NEAR(p.v[kLfMax], pitch, 0.005);
      EXPECT_NEAR(p.v[kLfMin], pitch, 0.005);
      EXPECT_NEAR(r.v[kNetMax], roll + G * roll_wf, 0.005);
      EXPECT_NEAR(p.v[kNetMin], pitch - G * pitch_wf, 0.005);
    }
    EXPECT_NEAR(r.v[kWfMax], G * roll_wf, 0.005);
  }
}

// A tension-leg hull with current on the lines, tendons of type 1 (400
// length units of compliance 2e-4: axial spring 12.5) and four of them under
// a waterplane of 2000 in water of 64 (a spring of 0.001 x 64 x 2000 / 4 =
// 32 each). The tendon is excluded from the drag evaluation here, so the
// drag keeps the flexed set-down -3 the fixture gives it; the hull then sets
// down by -3 x 12.5 / (12.5 + 32), in the first block only.
TEST(VesselMotionRows, TendonSetDownUnderCurrent) {
  struct Case {
    const char* name;
    int block;
    int tendon_type;  // type of line 1
    int tendons;      // count of lines of type 1
    double set_down;
  };
  const double shared = -3.0 * 12.5 / (12.5 + 32.0);
  const Case cases[] = {
      {"first block", 1, 1, 4, shared},
      {"second block", 2, 1, 4, 0.0},
      {"no line of type 1", 1, 2, 4, 0.0},
      {"no count of tendons", 1, 1, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::reset_linked_state();
    XclWork w = moored_fixture();
    w.IALG = c.block;
    TPCM& t = tpcm;
    t.CREATR = kCreatorTlp;
    t.LCURML = t.LCURNT = t.CURTYP = 1;
    t.NLIN = 1;
    t.NTYP = 3;
    t.NLINE(1) = c.tendons;
    set_run_gravity();
    set_line_type(1, {Element{400.0f, 0.05f, 2e-4f}});
    lincom.LINEID(1) = c.tendon_type + kLineExcluded;
    outcom.TMEAN(1) = 500.0f;
    LINCOM& L = lincom;
    L.DZ_CRNT_FLEX(1) = -3.0f;
    L.DTZ_CRNT_FLEX(1) = 7.0f;
    L.DZ_CRNT_FLEX(2) = 0.3f;
    L.DTZ_CRNT_FLEX(2) = 0.6f;
    L.DZ_CRNT_FLEX(3) = 1.0f;
    L.DTZ_CRNT_FLEX(3) = 0.0f;
    const std::vector<std::string> lines = motion_rows(w);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_NEAR(w.DZ_TENDN_FLEXQ, c.set_down, 1e-5);
    const testing::ReadRow gz = read_row(lines[3]);
    EXPECT_NEAR(gz.v[kMean], -0.3 + c.set_down, 0.005);
    // The fixture's heave poses all lie below the mean: the row holds it.
    EXPECT_NEAR(gz.v[kLfMax], -0.3 + c.set_down, 0.005);
    EXPECT_NEAR(gz.v[kLfMin], -1.5 + c.set_down, 0.005);
    EXPECT_NEAR(w.MEANMOON, -0.3 + c.set_down + 1000.0 * 80.0 / (64.0 * 2000.0), 1e-5);
    // The other types' flex terms become -DZ / DTZ (0 without DTZ), once,
    // in the first block; the tendon type keeps its own.
    const bool evaluated = c.block == 1;
    EXPECT_FLOAT_EQ(L.DTZ_CRNT_FLEX(1), 7.0f);
    EXPECT_FLOAT_EQ(L.DTZ_CRNT_FLEX(2), evaluated ? -0.5f : 0.6f);
    EXPECT_FLOAT_EQ(L.DTZ_CRNT_FLEX(3), 0.0f);
  }
}

// A current profile from the user's file whose direction turns with depth:
// a warning and the abort-or-continue question; "A" ends the run (status
// 0), any other answer goes on with the set-down.
TEST(VesselMotionRows, TurningCurrentProfileWarnsAndAsks) {
  struct Case {
    const char* answer;
    int status;
  };
  for (const Case& c : {Case{"c", kNoStop}, Case{"A", 0}}) {
    SCOPED_TRACE(c.answer);
    testing::reset_linked_state();
    ConsoleSession session({c.answer});
    XclWork w = moored_fixture();
    TPCM& t = tpcm;
    t.EDUNIT = platform::kScreenUnit;
    t.CREATR = kCreatorTlp;
    t.LCURML = t.LCURNT = t.CURTYP = 1;
    t.LCSTCR = 3;
    t.DEPTH = 300.0f;
    t.CURHDG = 0.0f;
    curprof.NCURNTPF = 2;
    curprof.DPTHIPF(1) = 10.0f, curprof.DPTHIPF(2) = 50.0f;
    curprof.CURHDGPF(1) = 0.0f, curprof.CURHDGPF(2) = 30.0f;
    t.NLIN = 1;
    t.NTYP = 1;
    t.NLINE(1) = 4;
    set_run_gravity();
    set_line_type(1, {Element{400.0f, 0.05f, 2e-4f}});
    lincom.LINEID(1) = 1 + kLineExcluded;
    lincom.DZ_CRNT_FLEX(1) = -3.0f;
    std::vector<std::string> lines;
    EXPECT_EQ(stop_status([&] { lines = motion_rows(w); }), c.status);
    EXPECT_NE(session.screen().find("\n ++> Warning: Zandro does not rigorously support variable current direction in\n"
                                    "     a user-supplied CRNTPROF file when assessing tendon flex due to current.\n"),
              std::string::npos)
        << session.screen();
    if (c.status == kNoStop) {
      EXPECT_NEAR(w.DZ_TENDN_FLEXQ, -3.0 * 12.5 / (12.5 + 32.0), 1e-5);
    }
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
