// User forces as slow-drift sources: a force along the offset against the
// linear oscillator under white noise, sigma^2 = pi S / (2 k c); a force's
// arm on a single-point mooring against its distance from the mooring point
// in poses moored by the bow, the stern and obliquely; the frames,
// the zero-force and lever cases of AUXFUP by hand; and the bookkeeping of a
// pass (totals, scaling, and the members of a force that is off).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "lowfreq/qdynam_work.hpp"
#include "lowfreq/swing_arm.hpp"
#include "lowfreq/user_forces.hpp"
#include "records/equilb.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr float kPi = std::numbers::pi_v<float>;

// Surge: M 100, w 1 (k = M w^2 = 100); sway and yaw M 200 / I 5000 at 0.5 rad/s.
class UserForces : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.CREATR = kCreatorHarlox;
    EQUILB& e = equilb;
    e.EMSURG() = 100.0f;
    e.WSURG() = 1.0f;
    e.EMASSW() = 200.0f;
    e.WSWAY() = 0.5f;
    e.EMI() = 5000.0f;
    e.WYAW() = 0.5f;
    w.SRGCST = 100.0f * 100.0f * 1.0f;
    w.SWYCST = 200.0f * 200.0f * 0.125f;
    w.YAWCST = 5000.0f * 5000.0f * 0.125f;
    // Offset straight astern of a vessel heading along global x.
    w.V_COS_OFSET = 1.0f;
    w.V_SIN_OFSET = 0.0f;
  }
  QdynamWork w;
};

TEST_F(UserForces, ForceAlongTheOffsetIsALinearOscillatorUnderWhiteNoise) {
  // c = (p / 50) M w with p = 10 percent of critical: the force's own
  // damping coefficient, so the total ratio the step leaves is p / 50.
  const float p = 10.0f;
  const float S = 400.0f;
  const float k = 100.0f;
  const float c = p / 50.0f * 100.0f * 1.0f;
  VesselBlock& v = tpcm.v1;
  v.AUXFRC = 1;
  v.CRDSYS = 1;
  v.XVFRC = -50.0f;  // pushes away from the offset side: along the mode axis
  v.SPECF1 = S;
  v.FEXDP1 = c;
  user_forces_stage(w);
  const EQUILB& e = equilb;
  EXPECT_NEAR(e.GM1UF1(), p / 50.0f, 1e-6f);
  EXPECT_NEAR(e.GAMTOT(), p / 50.0f, 1e-6f);
  // The step leaves variance x damping, pi S / (2 M^2 w^3) = 0.0628319; the
  // square-law stage divides by the total ratio: 0.314159 = pi S / (2 k c).
  EXPECT_NEAR(e.VR1UF1(), 0.0628319f, 1e-7f);
  EXPECT_NEAR(e.VR1UF1() / e.GAMTOT(), 0.314159f, 1e-6f);
  EXPECT_NEAR(e.VR1UF1() / e.GAMTOT(), kPi * S / (2.0f * k * c), 1e-6f);
  // The whole spectrum drives surge.
  EXPECT_EQ(e.VR2UF1(), 0.0f);
  EXPECT_EQ(e.VR3UF1(), 0.0f);
}

TEST_F(UserForces, SinglePointSwayIsAPendulumUnderWhiteNoise) {
  // Mode 2 of a single-point mooring is a swing about the mooring point
  // (inertia I 200, frequency 0.5 rad/s). A force across the offset at a
  // distance a from that point drives it with the moment density S a^2 and
  // damps it with c a^2, so its damping ratio is c a^2 / (I w) and the
  // swing's variance under that damping alone pi S a^2 / (2 I w^2 c a^2) =
  // pi S / (2 I w^2 c): an angle's, the same whatever the unit of length.
  const float S = 400.0f;
  const float c = 2.5f;
  const float a = 5.0f - 3.0f;
  VesselBlock& v = tpcm.v1;
  v.LSPM = 1;
  w.SPMARM = 3.0f;
  v.AUXFRC = 1;
  v.CRDSYS = 1;
  v.YVFRC = 50.0f;  // across the offset
  v.XVLOC = 5.0f;
  v.SPECF1 = S;
  v.FEXDP1 = c;
  user_forces_stage(w);
  const EQUILB& e = equilb;
  EXPECT_NEAR(e.GM2UF1(), c * a * a / (0.5f * 200.0f), 1e-7f);
  EXPECT_NEAR(e.GMTOT2(), e.GM2UF1(), 1e-7f);
  EXPECT_NEAR(e.VR2UF1() / e.GM2UF1(), kPi * S / (2.0f * 200.0f * 0.25f * c), 1e-5f);
}

// The swing's arm of a force is its point's distance from the mooring point,
// on whichever side of the centre of gravity that point lies: here from the
// pose's coordinates (the mooring centroid at R along beta from the mooring
// point, the centre of gravity YAWARM behind it along the heading psi, the
// force at XVLOC ahead of the centre of gravity), with the stage's arm and
// side from the pose. A force 20 ft forward on a vessel moored by its stern
// and trailing lies R + 55 + 20 from the mooring point, not R - 55 - 20.
TEST_F(UserForces, SinglePointArmIsTheForcesDistanceFromTheMooringPointOnEitherSide) {
  struct Pose {
    const char* name;
    float yawarm, reqlib, turn_deg, xvloc;  // turn: heading psi less the offset's direction beta
  };
  const Pose poses[] = {
      {"moored by the bow, heading toward the mooring point", 150.0f, 1644.0f, 180.0f, 20.0f},
      {"moored by the stern, trailing", -55.0f, 1765.0f, 0.0f, 20.0f},
      {"moored by the stern, trailing, force aft", -55.0f, 1765.0f, 0.0f, -20.0f},
      {"moored by the bow, heading away", 50.0f, 1000.0f, 0.0f, 20.0f},
      {"moored by the stern, heading toward the mooring point", -55.0f, 1000.0f, 180.0f, 20.0f},
      {"moored by the stern, oblique, force at the centre of gravity", -55.0f, 200.0f, 60.0f, 0.0f},
  };
  const float S = 400.0f;
  const float c = 2.5f;
  const double beta = -0.4;
  for (const Pose& p : poses) {
    SCOPED_TRACE(p.name);
    const double psi = beta + p.turn_deg * std::numbers::pi / 180.0;
    const SinglePointSwing swing =
        single_point_swing(p.yawarm, p.reqlib, static_cast<float>(psi), static_cast<float>(beta));
    w.SPMARM = swing.length;
    w.SPMARM2 = swing.squared;
    w.SPMSIDE = swing.side;
    w.V_COS_OFSET = static_cast<float>(std::cos(beta - psi));
    w.V_SIN_OFSET = static_cast<float>(std::sin(beta - psi));
    equilb.GMTOT2() = 0.0f;
    VesselBlock& v = tpcm.v1;
    v.LSPM = 1;
    v.AUXFRC = 1;
    v.CRDSYS = 1;
    v.YVFRC = 50.0f;  // along the vessel's y
    v.XVLOC = p.xvloc;
    v.SPECF1 = S;
    v.FEXDP1 = c;
    user_forces_stage(w);
    const double px = p.reqlib * std::cos(beta) + (p.xvloc - p.yawarm) * std::cos(psi);
    const double py = p.reqlib * std::sin(beta) + (p.xvloc - p.yawarm) * std::sin(psi);
    const double d2 = px * px + py * py;
    // Damping c d^2 / (I w); the force's share across the offset, cos^2 of
    // the turn, drives the swing with S d^2 of it.
    const double damping = c * d2 / (200.0 * 0.5);
    const double across = std::cos(beta - psi);
    const double variance = kPi * S * d2 * across * across / (2.0 * w.SWYCST);
    EXPECT_NEAR(equilb.GM2UF1(), damping, 4e-6 * damping) << "distance " << std::sqrt(d2);
    EXPECT_NEAR(equilb.VR2UF1(), variance, 4e-6 * variance);
  }
}

// One call of AUXFUP with the ten outputs in a block.
struct Out {
  float GM[5];
  float VR[5];
};

struct Case {
  const char* name;
  std::int32_t CRDSYS;
  float XVFRC, YVFRC, XVLOC, ZVLOC;
  logical LSPM, LEGACY;
  float VESANG, SPMARM;
  std::int32_t CREATR;
  Out want;
};

Out run(const Case& c) {
  Out o{};
  // Masses 100 / 200 / 5000 / 4000 / 3000, frequencies 1 / 0.5 / 0.5,
  // rotation centres 10 (pitch) and 20 (roll); S 9, SM 7, FEXDP 6, MEXDP 5.
  AUXFUP(o.GM[0], o.GM[1], o.GM[2], o.GM[3], o.GM[4], o.VR[0], o.VR[1], o.VR[2], o.VR[3], o.VR[4], 100.0f, 200.0f,
         5000.0f, 4000.0f, 3000.0f, c.SPMARM, c.LSPM, c.LEGACY, 1.0f, 0.5f, 0.5f, c.VESANG, 1.0f, 0.0f, 10.0f, 20.0f,
         c.CRDSYS, c.XVFRC, c.YVFRC, 9.0f, 7.0f, c.XVLOC, c.ZVLOC, 6.0f, 5.0f, c.CREATR);
  return o;
}

TEST(Auxfup, FramesLeversAndMissingDirection) {
  const float gm1 = 6.0f / 100.0f;    // FEXDP / (w M)
  const float gm2 = 6.0f / 100.0f;    // FEXDP / (0.5 x 200)
  const float gm3 = 5.0f / 2500.0f;   // MEXDP / (0.5 x 5000)
  const Case cases[] = {
      // No mean force: only the yaw terms.
      {"no mean force", 1, 0, 0, 3, 0, 0, 0, 0, 0, kCreatorHarlox, {{0, 0, gm3, 0, 0}, {0, 0, 7, 0, 0}}},
      // A global x force on a vessel heading +y acts along vessel -y: all sway.
      {"global force turned", 0, 4, 0, 0, 0, 0, 0, kPi / 2, 0, kCreatorHarlox,
       {{gm1, gm2, gm3, 0, 0}, {0, 9, 7, 0, 0}}},
      // Single point with the force at the lever arm: no sway excitation nor
      // sway damping; a force across the offset at x = 3 adds S (3)^2 to yaw.
      {"single point at the arm", 1, 0, 2, 3, 0, 1, 1, 0, 3, kCreatorHarlox,
       {{gm1, 0, gm3, 0, 0}, {0, 0, 7 + 9 * 9, 0, 0}}},
      // Two forward of the arm: the sway damping and share grow by 2^2.
      {"single point off the arm", 1, 0, 2, 5, 0, 1, 1, 0, 3, kCreatorHarlox,
       {{gm1, gm2 * 4, gm3, 0, 0}, {0, 9 * 4, 7 + 9 * 25, 0, 0}}},
      // Legacy spread mooring, force along vessel x: the attack angle is pi,
      // so the yaw lever sees no sway force.
      {"legacy vessel axes", 1, 4, 0, 3, 0, 0, 1, 0, 0, kCreatorHarlox, {{gm1, gm2, gm3, 0, 0}, {9, 0, 7, 0, 0}}},
      // Spar: a sway force at height 30, 10 above the roll centre (20) and
      // 20 above the pitch centre: FACR = 100, FACP = 0.
      {"spar lever", 1, 0, 2, 0, 30, 0, 0, 0, 0, kCreatorSpar,
       {{gm1, gm2, gm3, 0.02f * 6 * 100 * 200 / 4000, 0}, {0, 9, 7, 0, 9 * 0 * 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Out o = run(c);
    for (int m = 0; m < 5; ++m) {
      EXPECT_NEAR(o.GM[m], c.want.GM[m], 1e-6f) << "damping of mode " << m + 1;
      EXPECT_NEAR(o.VR[m], c.want.VR[m], 1e-5f) << "variance of mode " << m + 1;
    }
  }
}

TEST(Auxfup, SparPitchFromASurgeForce) {
  // Force along the offset at height 30: FACP = (30 - 10)^2 = 400, FACR = 0.
  Out o{};
  AUXFUP(o.GM[0], o.GM[1], o.GM[2], o.GM[3], o.GM[4], o.VR[0], o.VR[1], o.VR[2], o.VR[3], o.VR[4], 100.0f, 200.0f,
         5000.0f, 4000.0f, 3000.0f, 0.0f, 0, 0, 1.0f, 0.5f, 0.5f, 0.0f, 1.0f, 0.0f, 10.0f, 20.0f, 1, -4.0f, 0.0f,
         9.0f, 7.0f, 0.0f, 30.0f, 6.0f, 5.0f, kCreatorSpar);
  EXPECT_NEAR(o.GM[4], 0.02f * 6.0f * 400.0f * 100.0f / 3000.0f, 1e-6f);
  EXPECT_EQ(o.GM[3], 0.0f);
  // The pitch term carries the sway share |FACY / F|, here 0.
  EXPECT_EQ(o.VR[4], 0.0f);
  EXPECT_EQ(o.VR[3], 0.0f);
}

TEST_F(UserForces, BookkeepingAddsScalesAndClearsForcesThatAreOff) {
  EQUILB& e = equilb;
  e.GAMTOT() = 0.1f;
  e.GMTOT2() = 0.2f;
  e.GMTOT3() = 0.3f;
  // Values an earlier pass left for force 1, which this vessel does not have.
  for (int mode = 1; mode <= 5; ++mode) {
    e.mode_record(mode)(28) = 9.0f;
    e.mode_record(mode)(31) = 9.0f;
  }
  VesselBlock& v = tpcm.v1;
  v.AXFC2 = 1;
  v.CRDS2 = 1;
  v.YVFRC2 = 3.0f;  // across the offset: sway and yaw
  v.XVLOC2 = 2.0f;
  v.SPECF2 = 8.0f;
  v.SPECM2 = 4.0f;
  v.FEXDP2 = 10.0f;
  v.MEXDP2 = 25.0f;
  user_forces_stage(w);
  for (int mode = 1; mode <= 5; ++mode) {
    EXPECT_EQ(e.mode_record(mode)(28), 0.0f) << mode;
    EXPECT_EQ(e.mode_record(mode)(31), 0.0f) << mode;
  }
  EXPECT_NEAR(e.GM1UF2(), 0.1f, 1e-7f);
  EXPECT_NEAR(e.GM2UF2(), 0.1f, 1e-7f);
  EXPECT_NEAR(e.GM3UF2(), 0.01f, 1e-7f);
  EXPECT_NEAR(e.GAMTOT(), 0.2f, 1e-6f);
  EXPECT_NEAR(e.GMTOT2(), 0.3f, 1e-6f);
  EXPECT_NEAR(e.GMTOT3(), 0.31f, 1e-6f);
  EXPECT_EQ(e.VR1UF2(), 0.0f);
  // Sway: S; yaw: SM + S (x F_across / F)^2 = 4 + 8 x 2^2.
  const float vr2 = kPi * 8.0f / (2.0f * w.SWYCST);
  const float vr3 = kPi * 36.0f / (2.0f * w.YAWCST);
  EXPECT_NEAR(e.VR2UF2(), vr2, 1e-6f * vr2);
  EXPECT_NEAR(e.VR3UF2(), vr3, 1e-6f * vr3);
  // Roll and pitch are a spar's only.
  EXPECT_EQ(e.GM4UF2(), 0.0f);
  EXPECT_EQ(e.VR4UF2(), 0.0f);
  // Force 3 is off: zero, not left as it was.
  EXPECT_EQ(e.GM3UF3(), 0.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
