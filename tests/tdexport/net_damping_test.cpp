// The lines' damping, drag and inertia at one pose of the damping maps: the
// rows against the damping routines' own results at the same pose, the
// vessel passes re-run in the vessel's axes, and the case words put back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "lines/lindrv.hpp"
#include "lowfreq/ldamp.hpp"
#include "lowfreq/qdamp.hpp"
#include "motions/lineang.hpp"
#include "motions/motion_files.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/tpcm.hpp"
#include "tdexport/damping_case.hpp"
#include "tdexport/moor_export.hpp"
#include "tdexport/net_damping.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::DampingCase;
using testing::map_rows;
using testing::MapRow;

void open_map(std::int32_t unit, const char* name) {
  platform::units().open(unit, name, platform::Form::Formatted, platform::Disp::Replace);
}

// Printed with five significant digits.
void expect_printed(double printed, float value, const char* what) {
  EXPECT_NEAR(printed, value, std::fabs(value) * 5e-5 + 1e-30) << what;
}

class NetDamping : public DampingCase {
 protected:
  // The pose: the mean anchor distances, the bearings turned by 20 degrees,
  // and a heading of 0.5 radians.
  void SetUp() override {
    DampingCase::SetUp();
    for (int L = 1; L <= testing::kSpreadLines; ++L) direction[L - 1] += 20.0f;
  }
  float pose[3] = {12.0f, -7.0f, 0.5f};
};

// Drag 0.375 x dissipation (yaw over the arm squared, or per radian with no
// arm) and the summed inertia, each as QDAMP gives it at the pose.
TEST_F(NetDamping, DragAndInertiaRowsAreThoseOfTheLineDragAtThePose) {
  for (const float YAWARM : {0.0f, 50.0f}) {
    open_map(kLineQuadCofMapUnit, "Line_Quad_Cof_Map.tdax");
    open_map(kLineMassMapUnit, "Line_Mass_Map.tdax");
    GET_NET_LF_LINES_QUAD_DAMP(pose[0], pose[1], pose[2], kLineQuadCofMapUnit, kLineMassMapUnit, distance.data(),
                               direction.data(), zeros.data(), pose, YAWARM);
    platform::units().close(kLineQuadCofMapUnit);
    platform::units().close(kLineMassMapUnit);

    float D[3], I[3], ml = 0, mt = 0, mo = 0;
    for (std::int32_t k = 1; k <= 3; ++k) {
      QDAMP(distance.data(), direction.data(), k, D[k - 1], pose[2], 0, ml, mt, mo, I[k - 1], 1);
    }
    const auto drag = map_rows(file("Line_Quad_Cof_Map.tdax"));
    const auto mass = map_rows(file("Line_Mass_Map.tdax"));
    ASSERT_EQ(drag.size(), 1u);
    ASSERT_EQ(mass.size(), 1u);
    ASSERT_EQ(drag[0].size(), 6u);
    EXPECT_EQ(drag[0][0], 12.0);
    EXPECT_EQ(drag[0][1], -7.0);
    EXPECT_EQ(drag[0][2], 0.5);
    EXPECT_GT(D[0], 0.0f);
    expect_printed(drag[0][3], 0.375f * D[0], "surge drag");
    expect_printed(drag[0][4], 0.375f * D[1], "sway drag");
    expect_printed(drag[0][5], 0.375f * D[2] / (YAWARM != 0.0f ? YAWARM * YAWARM : 1.0f), "yaw drag");
    for (int k = 0; k < 3; ++k) expect_printed(mass[0][3 + k], I[k], "inertia");
  }
  // The row's layout: (1X,3F10.3,4(2X,E12.5)) stopping after six values.
  const std::string text = file("Line_Quad_Cof_Map.tdax");
  EXPECT_EQ(text.substr(0, 31), "     12.000    -7.000      .500");
}

class WaveFrequencyLineDamping : public NetDamping {
 protected:
  void SetUp() override {
    NetDamping::SetUp();
    random_sea();
  }
  void run() {
    const logical VESDAT = 0;
    open_map(kLineDampingMapUnit, "WF_Line_Damping_Map.tdax");
    open_map(kFairleadLoadMapUnit, "Fairlead_Load_Map.tdax");
    GET_NET_WF_DAMP(pose[0], pose[1], pose[2], kLineDampingMapUnit, kFairleadLoadMapUnit, distance.data(),
                    direction.data(), zeros.data(), VESDAT, pose);
    platform::units().close(kLineDampingMapUnit);
    platform::units().close(kFairleadLoadMapUnit);
  }
};

// The damping row is LDAMP's damping at the pose (from the motion files
// the passes just wrote) in thousands; the fairlead block is the pose and
// one record per line.
TEST_F(WaveFrequencyLineDamping, DampingRowIsTheLineDampingAtThePoseInThousands) {
  run();
  float G[3], h = 0;
  for (std::int32_t k = 1; k <= 3; ++k) LDAMP(distance.data(), direction.data(), k, G[k - 1], h, 0, 0, 0);
  const auto row = map_rows(file("WF_Line_Damping_Map.tdax"));
  ASSERT_EQ(row.size(), 1u);
  ASSERT_EQ(row[0].size(), 6u);
  EXPECT_GT(G[0], 0.0f);
  EXPECT_GT(G[1], 0.0f);
  for (int k = 0; k < 3; ++k) expect_printed(row[0][3 + k], G[k] / 1000.0f, "damping");

  const auto block = map_rows(file("Fairlead_Load_Map.tdax"));
  ASSERT_EQ(block.size(), 1u + testing::kSpreadLines);
  EXPECT_EQ(block[0], (MapRow{12.0, -7.0, 0.5}));
  for (int L = 1; L <= testing::kSpreadLines; ++L) {
    const MapRow& r = block[L];
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0], L);
    EXPECT_GT(r[1], 0.0);   // top tension
    EXPECT_GT(r[2], 0.0);   // driven at one standard deviation
    EXPECT_GT(r[3], r[2]);  // at two: more
  }
}

// The passes saw the sea from the vessel: the motion file's heading is the
// sea's heading less the pose's; "LINEANG" holds the lines' bearings seen
// from the vessel, one block per wave system.
TEST_F(WaveFrequencyLineDamping, PassesRunInTheVesselsAxes) {
  run();
  const std::string tug = file("FAIRMOT");
  MotionHeadingRecord hr{};
  std::memcpy(&hr, tug.data() + 4, sizeof hr);
  EXPECT_FLOAT_EQ(hr.heading, 30.0f - 0.5f * kDegPerRad);
  const std::string angles = file("LINEANG");
  ASSERT_EQ(angles.size(), 4u + testing::kSpreadLines * 8u);
  float first[2];
  std::memcpy(first, angles.data() + 4, sizeof first);
  EXPECT_FLOAT_EQ(first[0], direction[0] / kDegPerRad - 0.5f);
  EXPECT_GT(first[1], 1.5707964f);

  // With the constant tension surface the angle is that surface's, from the
  // tension derivatives at the pose.
  tpcm.TENSRF = 1;
  run();
  std::memcpy(first, file("LINEANG").data() + 4, sizeof first);
  EXPECT_FLOAT_EQ(first[1], std::atan(catcom.DTFDZF(1) / catcom.DTFDXF(1)) + 1.5707964f);
}

// Every heading, NEGSUM and IPLOTS come back bit for bit; the pass
// switches stay as the passes set them.
TEST_F(WaveFrequencyLineDamping, CaseWordsPutBack) {
  TPCM& t = tpcm;
  t.IPLOTS = 2;
  t.SEAHDG(1) = 10.1f;
  t.WAVHDG(1) = 33.3f;
  t.CURHDG = 20.2f;
  t.WNDHDG = 40.4f;
  t.SWLHDG = 50.5f;
  t.SWLHDG2 = 60.6f;
  t.v1.VGLDIR = 70.7f;
  t.NEGSUM = 0;
  t.LFORCE = 0;
  t.NDIR = 3;
  run();
  EXPECT_EQ(t.SEAHDG(1), 10.1f);
  EXPECT_EQ(t.WAVHDG(1), 33.3f);
  EXPECT_EQ(t.CURHDG, 20.2f);
  EXPECT_EQ(t.WNDHDG, 40.4f);
  EXPECT_EQ(t.SWLHDG, 50.5f);
  EXPECT_EQ(t.SWLHDG2, 60.6f);
  EXPECT_EQ(t.v1.VGLDIR, 70.7f);
  EXPECT_EQ(t.NEGSUM, 0);
  EXPECT_EQ(t.IPLOTS, 2);
  EXPECT_EQ(t.LFORCE, 1);
  EXPECT_EQ(t.LMOTN, 1);
  EXPECT_EQ(t.NDIR, 1);
  EXPECT_FALSE(std::filesystem::exists(session.dir() / "SHIPSUM.ktxt"));  // no summary for the map
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
