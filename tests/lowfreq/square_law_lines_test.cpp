// The square-law stage on a case with lines: the damping of the lines'
// wave-frequency motion (LDAMP2) on each mode's scale, the hawser-and-buoy
// weighting, and the lines' share of the square-law damping (QDAMP2).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "lowfreq/ldamp.hpp"
#include "lowfreq/line_damping_case.hpp"
#include "lowfreq/qdamp.hpp"
#include "lowfreq/qdynam_work.hpp"
#include "lowfreq/square_law.hpp"
#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr float kGamfac = 0.02f;
constexpr float kGmfac2 = 0.03f;
constexpr float kEmihi = 4.0e5f;
constexpr float kWyawhi = 0.05f;

struct Raw {
  float g = 0, h = 0;
};
Raw line_damping(std::int32_t mode) {
  Raw r;
  LDAMP2(mode, r.g, r.h);
  return r;
}

class SquareLawLines : public testing::LineDampingCase {
 protected:
  void SetUp() override {
    LineDampingCase::SetUp();
    tpcm.CREATR = kCreatorHarlox;
    tpcm.v1.LWL = 300.0f;
    EQUILB& e = equilb;
    e.GAMFAC() = kGamfac;
    for (int mode = 1; mode <= 2; ++mode) e.mode_record(mode)(23) = 1000.0f;  // virtual mass
    e.EMIHI() = kEmihi;
    e.WYAWHI() = kWyawhi;
    for (int mode = 1; mode <= 3; ++mode) e.mode_record(mode)(10) = 0.1f;  // total damping
    w.GMFAC2 = kGmfac2;
    w.SPMARM = w.SPMARM2 = 1.0f;
    w.RELANG = 3.1415927f;
  }
  QdynamWork w;
};

TEST_F(SquareLawLines, WaveFrequencyLineDampingOnEachModesScale) {
  write_top("TUGSTERN");
  const Raw r1 = line_damping(1), r2 = line_damping(2), r3 = line_damping(3);
  ASSERT_GT(r1.g, 0.0f);
  ASSERT_GT(r3.g, 0.0f);
  square_law_stage(w);
  const EQUILB& e = equilb;
  // (raw) / (1000 M w): 0.0005 x 2 / (M w) for surge and sway.
  EXPECT_FLOAT_EQ(e.GAMLIN(), 0.0005f * kGamfac * r1.g);
  EXPECT_FLOAT_EQ(e.GMLIN2(), 0.0005f * kGmfac2 * (r2.g + r2.h));
  EXPECT_FLOAT_EQ(e.GMLIN3(), r3.g / (1000.0f * kEmihi * kWyawhi));
  EXPECT_FLOAT_EQ(e.GAMTOT(), 0.1f + e.GAMLIN());
  EXPECT_FLOAT_EQ(e.GMTOT2(), 0.1f + e.GMLIN2());
  EXPECT_FLOAT_EQ(e.GMTOT3(), 0.1f + e.GMLIN3());
}

TEST_F(SquareLawLines, HawserAndBuoyWeighTheirShares) {
  tpcm.CREATR = kCreatorCalmBuoy;
  tpcm.v1.IARCO = 1;
  tpcm.HAWSTP = 2;  // a type no line has: every line is a buoy line
  write_top("BUOYMOTN");
  EQUILB& e = equilb;
  e.BTORAT = 0.25f;
  e.BEQRAT = 0.5f;
  ergcom.REQLIB = 30.0f;
  const Raw r1 = line_damping(1), r2 = line_damping(2);
  square_law_stage(w);
  EXPECT_FLOAT_EQ(e.GAMLIN(), 0.0005f * kGamfac * (r1.g * 0.25f + r1.h));
  EXPECT_FLOAT_EQ(e.GMLIN2(), 0.0005f * kGmfac2 * (r2.g + r2.h) * 0.5f);
  // The high sway-yaw value follows from the low one over the arm.
  EXPECT_FLOAT_EQ(e.GMLIN3(), (e.GMLIN2() / 0.5f) * (0.5f * 300.0f / 30.0f));
}

TEST_F(SquareLawLines, WithoutHullAreaTheSquareLawDampingIsAllLine) {
  tpcm.LRANDM = 0;  // no wave-frequency line damping
  EQUILB& e = equilb;
  e.VARWND() = 0.1f * 2.0f;  // V = 2 after division
  float D = 0;
  QDAMP2(1, D);
  ASSERT_GT(D, 0.0f);
  square_law_stage(w);
  EXPECT_NEAR(e.CYQTP, 0.451f * D / (1000.0f * 0.1f), 1e-6f * e.CYQTP);
  EXPECT_GT(e.GAMQSG(), 0.0f);
  EXPECT_NEAR(e.GMLNSG(), e.GAMQSG(), 1e-6f * e.GAMQSG());
  // A hull area takes its part: L = Q line / (hull + line).
  e.VARWND() = 0.2f;
  tpcm.v1.XCURAR = 1000.0f;
  tpcm.DWATR = 64.0f;
  tpcm.v1.CURFAC = 1.0f;
  square_law_stage(w);
  const float hull = 0.0006f * 64.0f * 1000.0f / wavcom.G;
  const float line = 0.451f * D;
  EXPECT_NEAR(e.GMLNSG(), e.GAMQSG() * line / (hull + line), 1e-5f * e.GAMQSG());
}

// On a single-point mooring mode 2 is a swing about the mooring point: one
// radian moves the fairleads by the arm, and the lines' drag dissipates as
// the cube of the motion, as the hull's does. Both terms take the arm cubed,
// so the coefficient per radian is 0.451 D arm^3 / (I T); with the arm
// squared the line term kept a length and changed with the unit system.
TEST_F(SquareLawLines, ASinglePointSwingTakesTheArmCubedOnTheLinesAsOnTheHull) {
  tpcm.LRANDM = 0;
  tpcm.v1.LSPM = 1;
  tpcm.v1.YCURAR = 0.0f;  // no hull term: the square law is all line
  EQUILB& e = equilb;
  float D = 0;
  QDAMP2(2, D);
  ASSERT_GT(D, 0.0f);
  for (const float arm : {1.0f, 40.0f, 250.0f}) {
    for (const float inertia : {1.0e3f, 4.6e6f, 3.3e8f}) {
      for (const float T : {0.1f, 0.37f, 1.3f, 2.9f}) {
        SCOPED_TRACE(::testing::Message() << "arm " << arm << ", inertia " << inertia << ", damping " << T);
        w.SPMARM = arm;
        w.SPMARM2 = arm * arm;
        e.EMILO() = inertia;
        e.GMTOT2() = T;
        e.VRWND2() = T * 2.0f;  // V = 2 after division by T
        square_law_stage(w);
        const double want = 0.451 * D * static_cast<double>(arm) * arm * arm / (static_cast<double>(inertia) * T);
        EXPECT_NEAR(e.CYQTP, want, 1e-5 * want);
        // All of the square-law damping is the lines', none of it the
        // hull's: the share never exceeds the whole (a negative hull part).
        EXPECT_LE(e.GMLNLO(), e.GAMQLO());
        EXPECT_NEAR(e.GMLNLO(), e.GAMQLO(), 1e-6f * e.GAMQLO());
      }
    }
  }
}

// The yaw of a towed barge moves the towline's end on the barge, its own
// towpoint, even though statics hands the towline on described from the
// tug's end (fairlead RFLD on the tug's towpoint). A yaw psi moves a
// towpoint x ahead of the centre by x psi sin(A) along a line at bearing A,
// and the drag goes with the cube of that motion: the yaw term is the
// drag per unit motion along the line times |x sin A|^3.
TEST_F(SquareLawLines, ATowsYawDragActsAtTheBargesTowpoint) {
  TPCM& t = tpcm;
  t.NLIN = 1;  // the towline alone
  constexpr float kBargeTowpoint = 150.0f, kTugTowpoint = -55.0f, kBearing = 150.0f;
  t.v1.IANC = 0;
  t.ISPM = kRoleBarge;
  t.v1.RACC(1, 1) = kBargeTowpoint;
  t.v1.RACC(2, 1) = 0.0f;
  t.v1.RACC(3, 1) = t.RFLD(3, 1);
  t.RFLD(1, 1) = kTugTowpoint;
  t.RFLD(2, 1) = 0.0f;
  t.v1.YCURAR = 0.0f;  // no hull term: the square law is all line
  lincom.ANGDPP(1) = kBearing;
  const float A = kBearing / kDegPerRad;
  EQUILB& e = equilb;
  e.MODE_ROT_ANG = A;  // mode 1 along the line: the drag per unit motion
  float along = 0;
  QDAMP2(1, along);
  ASSERT_GT(along, 0.0f);
  e.MODE_ROT_ANG = 0.0f;

  t.LRANDM = 0;
  constexpr float kMass = 1.0e6f;
  e.mode_record(3)(23) = kMass;
  e.mode_record(3)(15) = 0.1f * 2.0f;  // wind variance 2 after division
  square_law_stage(w);
  const double lever = std::fabs(kBargeTowpoint * std::sin(A));
  EXPECT_NEAR(e.CYQTP, 0.451 * along * lever * lever * lever / (kMass * 0.1), 1e-4 * e.CYQTP);
  // The towline is handed back as it came.
  EXPECT_EQ(t.RFLD(1, 1), kTugTowpoint);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
