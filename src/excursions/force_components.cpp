#include "excursions/force_components.hpp"

#include <cmath>
#include <cstdint>

#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

constexpr int kComponents = 13;
constexpr int kFirstUserComponent = 8;  // user force k is component 7 + k
constexpr int kLinesCurrentComponent = 11;
constexpr int kUserForces = 3;
// Frame code of user-force components given in vessel axes; any other code
// means global axes.
constexpr std::int32_t kVesselAxes = 1;

struct PlaneForce {
  float x;
  float y;
};

// One user force as the case gives it.
struct UserForce {
  std::int32_t on;     // switch; the force counts only with those before it on
  std::int32_t frame;  // frame code of X and Y
  float x;             // x component, force
  float y;             // y component, force
  float sig1;          // mode-1 deviation it drives, length
  float sig2;          // mode-2 deviation, length
  float sig3;          // mode-3 deviation, radians
  float sig4;          // roll deviation, radians
  float sig5;          // pitch deviation, radians
};

UserForce user_force(int k) {
  const VesselBlock& v = tpcm.v1;
  const EQUILB& e = equilb;
  switch (k) {
    case 1:
      return {v.AUXFRC, v.CRDSYS, v.XVFRC, v.YVFRC, e.VR1UF1(), e.VR2UF1(), e.VR3UF1(), e.VR4UF1(), e.VR5UF1()};
    case 2:
      return {v.AXFC2, v.CRDS2, v.XVFRC2, v.YVFRC2, e.VR1UF2(), e.VR2UF2(), e.VR3UF2(), e.VR4UF2(), e.VR5UF2()};
    default:
      return {v.AXFC3, v.CRDS3, v.XVFRC3, v.YVFRC3, e.VR1UF3(), e.VR2UF3(), e.VR3UF3(), e.VR4UF3(), e.VR5UF3()};
  }
}

// How many user forces count: the switches are nested, so the first one off
// ends the sequence.
int user_forces_present() {
  int n = 0;
  while (n < kUserForces && user_force(n + 1).on != 0) ++n;
  return n;
}

// The user force's components in vessel axes.
PlaneForce in_vessel_axes(const UserForce& u) {
  if (u.frame == kVesselAxes) return {u.x, u.y};
  const float psi = equilb.VESANG;
  const float c = std::cos(psi);
  const float s = std::sin(psi);
  return {u.x * c + u.y * s, -u.x * s + u.y * c};
}

// Mean force in vessel axes of the components held in EQUILB (1 to 7, 12,
// 13); the others give zero here.
PlaneForce mean_force(int i) {
  const EQUILB& e = equilb;
  switch (i) {
    case 1: return {e.FXENV, e.FYENV};
    case 2: return {e.SXWND, e.SYWND};
    case 3: return {e.SXCUR, e.SYCUR};
    case 4: return {e.SXWAV, e.SYWAV};
    case 5: return {e.SXSWL, e.SYSWL};
    case 6: return {e.SXWVDG, e.SYWVDG};
    case 7: return {e.SXSWDG, e.SYSWDG};
    case 12: return {e.SXSWL2, e.SYSWL2};
    case 13: return {e.SXSWDG2, e.SYSWDG2};
    default: return {0.0f, 0.0f};
  }
}

// One of the eleven sources of the aligned variance: its mode-1 and mode-2
// deviations and its mean force in vessel axes. The user forces (sources 7
// to 9) come from user_force.
struct AlignedSource {
  float sig1;
  float sig2;
  int component;  // its place in the 13-component table
};

constexpr int kAlignedSources = 11;
constexpr int kAlignedComponent[kAlignedSources] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13};

AlignedSource aligned_source(int j) {
  const EQUILB& e = equilb;
  switch (j) {
    case 1: return {e.VARWND(), e.VRWND2(), 2};
    case 2: return {e.VARCUR(), e.VRCUR2(), 3};
    case 3: return {e.VARWAV(), e.VRWAV2(), 4};
    case 4: return {e.VARSWL(), e.VRSWL2(), 5};
    case 5: return {e.VWVDG(), e.VWVDG2(), 6};
    case 6: return {e.VSWDG(), e.VSWDG2(), 7};
    case 10: return {e.VARSWL_2(), e.VRSWL2_2(), 12};
    case 11: return {e.VSWDG_2(), e.VSWDG2_2(), 13};
    default: return {0.0f, 0.0f, kAlignedComponent[j - 1]};
  }
}

// Roll and pitch deviations of the nine sources of the tilt projection
// (wind, current, sea drift, swell drift, sea drag, swell drag; the user
// forces come from user_force).
struct TiltSource {
  float sig4;
  float sig5;
};

constexpr int kTiltSources = 9;

TiltSource tilt_source(int j) {
  const EQUILB& e = equilb;
  switch (j) {
    case 1: return {e.VRWND4(), e.VRWND5()};
    case 2: return {e.VRCUR4(), e.VRCUR5()};
    case 3: return {e.VRWAV4(), e.VRWAV5()};
    case 4: return {e.VRSWL4(), e.VRSWL5()};
    case 5: return {e.VWVDG4(), e.VWVDG5()};
    default: return {e.VSWDG4(), e.VSWDG5()};
  }
}

}  // namespace

float GETANG(const float& X, const float& Y) {
  if (X == 0.0f && Y == 0.0f) return 0.0f;
  const float a = std::atan2(Y, X);
  // A negative zero y on the negative x axis gives -pi; the direction is +pi.
  constexpr float kPi = 3.14159265f;
  return a == -kPi ? kPi : a;
}

void GET_ENV_F_ARRAYS(float* F_MAG, float* PHIF_V, float* PHIF_NM, float* SIGMTN, float* SIGYLO,
                      float* SIGYHI) {
  for (int i : {1, 2, 3, 4, 5, 6, 7, 12, 13}) {
    const PlaneForce f = mean_force(i);
    PHIF_V[i - 1] = GETANG(f.x, f.y);
    F_MAG[i - 1] = std::sqrt(f.x * f.x + f.y * f.y);
  }

  const int lines = kLinesCurrentComponent - 1;
  const float on_lines = lincom.CURF_ANG_LINS - equilb.VESANG;
  PHIF_V[lines] = REDRAD(on_lines);
  F_MAG[lines] = lincom.FCURNT_LNS;

  for (int k = 1; k <= kUserForces; ++k) {
    const int at = kFirstUserComponent + k - 2;
    F_MAG[at] = 0.0f;
    PHIF_V[at] = 0.0f;
    SIGMTN[at] = 0.0f;
    SIGYLO[at] = 0.0f;
    SIGYHI[at] = 0.0f;
  }
  const int present = user_forces_present();
  for (int k = 1; k <= present; ++k) {
    const int at = kFirstUserComponent + k - 2;
    const UserForce u = user_force(k);
    const PlaneForce f = in_vessel_axes(u);
    F_MAG[at] = std::sqrt(u.x * u.x + u.y * u.y);
    PHIF_V[at] = GETANG(f.x, f.y);
    SIGMTN[at] = u.sig1;
    SIGYLO[at] = u.sig2;
    SIGYHI[at] = u.sig3;
  }

  for (int i = 1; i <= kComponents; ++i) {
    const float turned = PHIF_V[i - 1] - equilb.MODE_ROT_ANG;
    PHIF_NM[i - 1] = REDRAD(turned);
  }
}

void VAR_ALIGNED(float& VAR_TOTL, const float& THETA_LINE, const float& SRG_FAC, const float& SWY_FAC) {
  const int present = user_forces_present();
  float sum = 0.0f;
  for (int j = 1; j <= kAlignedSources; ++j) {
    AlignedSource s = aligned_source(j);
    float direction = 0.0f;
    const int user = s.component - kFirstUserComponent + 1;
    if (user >= 1 && user <= kUserForces) {
      if (user > present) continue;  // an absent user force adds nothing
      const UserForce u = user_force(user);
      const PlaneForce f = in_vessel_axes(u);
      s.sig1 = u.sig1;
      s.sig2 = u.sig2;
      direction = GETANG(f.x, f.y);
    } else {
      const PlaneForce f = mean_force(s.component);
      direction = GETANG(f.x, f.y);
    }
    const float a = SRG_FAC * s.sig1;
    const float b = SWY_FAC * s.sig2;
    const float temp = a * a + b * b;
    const float c = std::cos(THETA_LINE - direction);
    sum = sum + temp * c * c;
  }
  VAR_TOTL = sum;
}

void PR_SIG_ROT(float* SIGR_OUT, float* SIGP_OUT, const float& THETA_ROT, const float& ROL_FAC,
                const float& PIT_FAC, const float& /*VTCRRS*/, const float& /*VTCRPS*/) {
  const int present = user_forces_present();
  const int first_user = kTiltSources - kUserForces + 1;
  float total_r = 0.0f;
  float total_p = 0.0f;
  for (int j = 1; j <= kTiltSources; ++j) {
    float sig4 = 0.0f;
    float sig5 = 0.0f;
    if (j < first_user) {
      const TiltSource s = tilt_source(j);
      sig4 = s.sig4;
      sig5 = s.sig5;
    } else if (j - first_user + 1 <= present) {
      const UserForce u = user_force(j - first_user + 1);
      sig4 = u.sig4;
      sig5 = u.sig5;
    }
    // An absent user force keeps zero deviations and direction 0.
    const float a = ROL_FAC * sig4;
    const float b = PIT_FAC * sig5;
    const float temp = a * a + b * b;
    const float tilt = GETANG(a, b);
    const float c = std::cos(THETA_ROT - tilt);
    const float s = std::sin(THETA_ROT - tilt);
    const float along = temp * c * c;
    SIGR_OUT[j] = std::sqrt(along);
    total_r = total_r + along;
    const float across = temp * s * s;
    SIGP_OUT[j] = std::sqrt(across);
    total_p = total_p + across;
  }
  SIGR_OUT[0] = std::sqrt(total_r);
  SIGP_OUT[0] = std::sqrt(total_p);
}

}  // namespace harlox
