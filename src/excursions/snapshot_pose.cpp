#include "excursions/snapshot_pose.hpp"

#include <cmath>

#include "lines/loadup.hpp"
#include "records/equilb.hpp"
#include "records/tpcm.hpp"
#include "statics/eqfnd3.hpp"
#include "statics/plane.hpp"
#include "util/creator_codes.hpp"

namespace harlox {

namespace {

// The offset of the requested pose from the mean pose, with the pull-down
// and tilt that go with it.
struct PoseOffset {
  float D_X_G;      // global x offset, length
  float D_Y_G;      // global y offset, length
  float D_X;        // the offset along the normal-mode x axis, length
  float D_Y;        // along the normal-mode y axis, length
  float D_Z;        // pull-down (heave) change, length
  float D_ROLL_G;   // roll change, global axes, radians
  float D_PITCH_G;  // pitch change, global axes, radians
  float D_ROLL;     // roll change, normal-mode axes, radians
  float D_PITCH;    // pitch change, normal-mode axes, radians
  float D_YAW;      // yaw change with the offset's share, radians
};

PoseOffset offset_from_mean(const float* RVESQ) {
  const EQUILB& e = equilb;
  PoseOffset o{};
  o.D_X_G = RVESQ[0] - e.XCGVAR;
  o.D_Y_G = RVESQ[1] - e.YCGVAR;
  o.D_YAW = RVESQ[2] - e.VESANG;
  const float to_modes = -(e.VESANG + e.MODE_ROT_ANG);
  o.D_X = o.D_X_G;
  o.D_Y = o.D_Y_G;
  ROT2D(o.D_X, o.D_Y, to_modes);
  o.D_Z = ZPULLDOWN(RVESQ, e.DZDRPUL2, e.DZDRPUL4) - e.ZCGVAR;
  const float* mean = e.RVES();
  o.D_ROLL_G = ANGLEPULL(RVESQ, mean, e.DX4DXPUL, e.DX4DYPUL);
  o.D_PITCH_G = ANGLEPULL(RVESQ, mean, e.DX5DXPUL, e.DX5DYPUL);
  o.D_ROLL = o.D_ROLL_G;
  o.D_PITCH = o.D_PITCH_G;
  ROT2D(o.D_ROLL, o.D_PITCH, to_modes);
  o.D_YAW = o.D_YAW + o.D_X_G * e.DX6DXPUL + o.D_Y_G * e.DX6DYPUL;
  return o;
}

// The pose of the offset on the mean pose's rotation.
void offset_pose(const float* RVESQ, const PoseOffset& o, float* X) {
  const EQUILB& e = equilb;
  X[0] = RVESQ[0];
  X[1] = RVESQ[1];
  X[2] = e.ZCGVAR + o.D_Z;
  X[3] = e.XVECTK(4) + o.D_ROLL_G;
  X[4] = e.XVECTK(5) + o.D_PITCH_G;
  X[5] = e.XVECTK(6) + o.D_YAW;
}

// The tension-leg platform: the equilibrium under the low-frequency restoring
// load of the offset, from the offset pose.
void tension_leg_equilibrium(float* RVESQ, float* XVECQ, const PoseOffset& o) {
  EQUILB& e = equilb;
  const float wsurg = e.WSURG();
  const float wyawlo = e.WYAWLO();
  float F_INIT[6];
  F_INIT[0] = e.EMSURG() * o.D_X * wsurg * wsurg;
  F_INIT[1] = e.EMILO() * o.D_Y * wyawlo * wyawlo;
  const float DXMOD = std::sqrt(o.D_X * o.D_X + o.D_Y * o.D_Y);
  const float DFMOD = std::sqrt(F_INIT[0] * F_INIT[0] + F_INIT[1] * F_INIT[1]);
  // The effective frequency of the planar offset; without an offset (or a
  // surge mass) the mean of the two planar modes.
  const float stiffness_of = e.EMSURG() * DXMOD;
  e.WLF_EFF = DXMOD > 0.0f && stiffness_of != 0.0f ? std::sqrt(DFMOD / stiffness_of) : std::sqrt(wsurg * wyawlo);
  const float to_global = e.VESANG + e.MODE_ROT_ANG;
  ROT2D(F_INIT[0], F_INIT[1], to_global);
  F_INIT[2] = e.EMSURG() * o.D_Z * e.WLF_EFF * e.WLF_EFF;
  F_INIT[3] = e.EMI4() * o.D_ROLL * wyawlo * wyawlo;
  F_INIT[4] = e.EMI5() * o.D_PITCH * wsurg * wsurg;
  ROT2D(F_INIT[3], F_INIT[4], to_global);
  F_INIT[5] = e.EMIHI() * o.D_YAW * e.WLF_EFF * e.WLF_EFF;

  float X_INIT[6];
  offset_pose(RVESQ, o, X_INIT);
  float pitch = 0.0f;
  float roll = 0.0f;
  float yaw = 0.0f;
  const logical on = 1;
  const logical off = 0;
  EQFND3(on, X_INIT, F_INIT, on, XVECQ, pitch, roll, yaw, off, off);
  RVESQ[0] = XVECQ[0];
  RVESQ[1] = XVECQ[1];
  RVESQ[2] = XVECQ[5] + tpcm.v1.VESAN0;
  RVESQ[3] = XVECQ[2];
}

}  // namespace

void XVECUPD(float* RVESQ, float* XVECQ, float& ZLEVL, float* ROTDRQ, float& ROTVLQ, float& ROTMDQ) {
  const PoseOffset o = offset_from_mean(RVESQ);
  if (tpcm.CREATR == kCreatorTlp) {
    tension_leg_equilibrium(RVESQ, XVECQ, o);
  } else if (tpcm.CREATR == kCreatorSpar) {
    offset_pose(RVESQ, o, XVECQ);
  }

  // The pose's z and its rotation as axis and angle, as the pose update of
  // the line tables gives them; its plan position and heading are not wanted.
  float plan[3];
  float heading = 0.0f;
  const float no_heading = 0.0f;
  VARUPD(XVECQ, plan, ZLEVL, heading, no_heading, ROTDRQ, ROTVLQ, ROTMDQ);
}

}  // namespace harlox
