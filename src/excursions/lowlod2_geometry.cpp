#include "excursions/lowlod2_geometry.hpp"

#include <cmath>

#include "excursions/corners.hpp"
#include "excursions/force_components.hpp"
#include "records/equilb.hpp"
#include "records/tpcm.hpp"

namespace harlox {

namespace {

constexpr int kSources = 9;
constexpr int kUserForces = 3;
constexpr int kFirstUserSource = 7;

// A source's surge-mode and low sway-yaw deviations, lengths.
struct SourceDeviations {
  float surge;
  float sway;
};

// The deviations of source j (1 wind .. 6 swell drag, 7-9 user forces);
// EQUILB slots 15 to 20 of the surge and low sway-yaw records.
SourceDeviations source_deviations(int j) {
  const EQUILB& e = equilb;
  switch (j) {
    case 1: return {e.VARWND(), e.VRWND2()};
    case 2: return {e.VARCUR(), e.VRCUR2()};
    case 3: return {e.VARWAV(), e.VRWAV2()};
    case 4: return {e.VARSWL(), e.VRSWL2()};
    case 5: return {e.VWVDG(), e.VWVDG2()};
    case 6: return {e.VSWDG(), e.VSWDG2()};
    case 7: return {e.VR1UF1(), e.VR2UF1()};
    case 8: return {e.VR1UF2(), e.VR2UF2()};
    default: return {e.VR1UF3(), e.VR2UF3()};
  }
}

// How many user forces count: force 2 needs force 1 on, force 3 needs 2.
int user_forces_on() {
  const VesselBlock& v = tpcm.v1;
  if (v.AUXFRC == 0) return 0;
  if (v.AXFC2 == 0) return 1;
  if (v.AXFC3 == 0) return 2;
  return kUserForces;
}

}  // namespace

void GLOB_XY2(const float& YAWARM, const float& VESANG, const float& XC, const float& YC,
              const std::int32_t& LFINDEX, const std::int32_t& IPEAK, const std::int32_t& ELIPSM,
              const float& SURGP, const float& SURGM, const float& SRGSIG, const float& LOSWYW,
              const float& LSYSIG, const float& HISWYW, const float& HSYSIG, const float& YAW_COR_FAC,
              float& XMAX, float& YMAX, float& XMIN, float& YMIN, float* XMAXQ, float* YMAXQ,
              float* XMINQ, float* YMINQ, float& YAWMAXQ, float& YAWMINQ, const logical& /*LEGACY*/) {
  // The second variant always combines the two sway-yaw modes by the legacy
  // rule; the first variant's region routine does the same under its legacy
  // switch.
  const logical legacy_rule = 1;
  GLOB_XY(YAWARM, VESANG, XC, YC, LFINDEX, IPEAK, ELIPSM, SURGP, SURGM, SRGSIG, LOSWYW, LSYSIG, HISWYW,
          HSYSIG, YAW_COR_FAC, XMAX, YMAX, XMIN, YMIN, XMAXQ, YMAXQ, XMINQ, YMINQ, YAWMAXQ, YAWMINQ,
          legacy_rule);
}

void XY_SIG_ROT(float* SIGX_OUT, float* SIGY_OUT, const float& THETA_ROT, const float& SRG_FC0,
                const float& SWY_FC0) {
  const float SRG_FAC = std::fabs(SRG_FC0);
  const float SWY_FAC = std::fabs(SWY_FC0);
  const int present = kFirstUserSource - 1 + user_forces_on();

  float TEMP[kSources];
  float TEMPB[kSources];
  for (int i = 1; i <= kSources; ++i) {
    if (i > present) {
      TEMP[i - 1] = 0.0f;
      TEMPB[i - 1] = 0.0f;
      continue;
    }
    const SourceDeviations d = source_deviations(i);
    const float x = SRG_FAC * d.surge;
    const float y = SWY_FAC * d.sway;
    TEMP[i - 1] = x * x + y * y;
    TEMPB[i - 1] = GETANG(x, y);
  }

  float VAR_TOTL_BX = 0.0f;
  float VAR_TOTL_BY = 0.0f;
  for (int i = 1; i <= kSources; ++i) {
    const float c = std::cos(THETA_ROT - TEMPB[i - 1]);
    const float s = std::sin(THETA_ROT - TEMPB[i - 1]);
    const float DX = TEMP[i - 1] * c * c;
    const float DY = TEMP[i - 1] * s * s;
    SIGX_OUT[i] = std::sqrt(DX);
    SIGY_OUT[i] = std::sqrt(DY);
    VAR_TOTL_BX = VAR_TOTL_BX + DX;
    VAR_TOTL_BY = VAR_TOTL_BY + DY;
  }
  SIGX_OUT[0] = std::sqrt(VAR_TOTL_BX);
  SIGY_OUT[0] = std::sqrt(VAR_TOTL_BY);
}

}  // namespace harlox
