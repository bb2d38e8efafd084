/*
 * Works out the mean wind, current, wave drift, wave drag, positioning and user forces on the
 * vessel at one heading, and adds them up in vessel axes. The relative heading is updated first;
 * then each load whose switch is on turns its heading into an attack angle and multiplies its
 * coefficients by constants from the shared records. The components are checked together before
 * they reach the outputs. Besides its outputs, the routine leaves the swell angles in the
 * equilibrium record.
 */
#include "environment/netfor.hpp"

#include <cmath>
#include <cstdint>

#include "environment/crntcf.hpp"
#include "environment/drift.hpp"
#include "environment/load_check.hpp"
#include "environment/loads.hpp"
#include "environment/relative_heading.hpp"
#include "environment/series.hpp"
#include "environment/wave_drag.hpp"
#include "environment/windcf.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kEachOwnHeading = 1;

// A surge and sway pair. The zero defaults matter: a load that is switched off is never assigned,
// yet still enters the check and the totals.
struct Plane {
  float x = 0.0f;
  float y = 0.0f;
};

// A global vector in the axes of a vessel heading T.
Plane to_vessel_axes(float x, float y, float T) {
  // The components are projected on axes turned by T radians: with T = pi/2 a global (1, 0)
  // becomes (0, -1).
  const float c = std::cos(T);
  const float s = std::sin(T);
  return {x * c + y * s, -x * s + y * c};
}

// The three user forces, each in vessel axes.
Plane user_forces(const VesselBlock& v, float T) {
  struct Force {
    std::int32_t on, vessel_axes;
    float x, y;
  };
  const Force f[3] = {{v.AUXFRC, v.CRDSYS, v.XVFRC, v.YVFRC},
                      {v.AXFC2, v.CRDS2, v.XVFRC2, v.YVFRC2},
                      {v.AXFC3, v.CRDS3, v.XVFRC3, v.YVFRC3}};
  Plane sum;
  for (const Force& k : f) {
    if (k.on == 0) continue;
    // Each force has its own axes flag, so forces given in global and in vessel axes can be mixed;
    // only the global ones turn with the heading.
    const Plane p = k.vessel_axes != 0 ? Plane{k.x, k.y} : to_vessel_axes(k.x, k.y, T);
    sum.x += p.x;
    sum.y += p.y;
  }
  return sum;
}

// Mean drift and, unless excluded, mean drag of one wave system.
void wave_system(float angle, const float* psd, std::int32_t system, Plane& drift, Plane& drag) {
  const TPCM& t = tpcm;
  const WAVCOM& w = wavcom;
  float wc = 0.0f;
  const logical no_spread = false;
  const std::int32_t mean = 0;
  // BOWCF and BEAMCF scale the drift only; the drag below is taken as DRAGF gives it.
  drift.x = w.BOWCF * DRIFTF(mean, 1, angle, psd, wc, no_spread, system);
  drift.y = w.BEAMCF * DRIFTF(mean, 2, angle, psd, wc, no_spread, system);
  // Leaving here keeps the drag the caller passed in, which is zero in NETFOR.
  if (t.LEGDRG != 0) return;
  float scratch = 0.0f;
  DRAGF(mean, 1, angle, psd, wc, drag.x, scratch, system);
  DRAGF(mean, 2, angle, psd, wc, drag.y, scratch, system);
}

}  // namespace

PositioningForce positioning_force(const VesselBlock& v, float T) {
  if (BITVAL(v.DPRFLG, kPositionControlBit) == 0) return {};
  const EQUILB& e = equilb;
  // The spring acts on the offset from the present position to the target in global axes, so it is
  // rotated; the constant force is added afterwards and is therefore already in vessel axes. At T
  // = 0, an x offset of 10 with stiffness 2 gives a surge of 20 plus DPXFRC.
  const Plane spring =
      to_vessel_axes((v.DPXPNT - e.XCGVAR) * v.DPXSPR, (v.DPYPNT - e.YCGVAR) * v.DPYSPR, T);
  return {spring.x + v.DPXFRC, spring.y + v.DPYFRC};
}

// HDG is in degrees, TNKANG and the result in radians. A load heading equal to the vessel's gives
// pi. The result is not reduced to one turn: HDG = 0 with TNKANG = 2 pi gives -pi.
float attack_angle(float HDG, float TNKANG) { return HDG / kDegPerRad - TNKANG + 3.1415927f; }

// Dimensionless part only for component c (1 surge, 2 sway); the caller multiplies by the load
// constant and the area.
float vessel_wind_coefficient(int c, float a) {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  return WINDCF(c, v.LWBARG, v.LOADED, v.BOWWND, v.SIZE, a, v.XWNDAR, v.YWNDAR, v.XWARM, v.YWARM, v.LWL, v.BWL,
                t.EDUNIT, t.ISPM, t.CREATR);
}

float vessel_current_coefficient(int c, float a) {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  return CRNTCF(c, v.LCBARG, v.DFTPCT, v.BOWCUR, sines.HOVERD, a, v.XCURAR, v.YCURAR, v.XCARM, v.YCARM, v.LWL, v.BWL,
                t.EDUNIT, t.ISPM, t.CREATR);
}

void NETFOR(float& FXWIND, float& FYWIND, float& FXWAVE, float& FYWAVE, float& FXSWEL, float& FYSWEL, float& FXSWEL2,
            float& FYSWEL2, float& FXWVDG, float& FYWVDG, float& FXSWDG, float& FYSWDG, float& FXSWDG2,
            float& FYSWDG2, float& FXCURR, float& FYCURR, float& FXENVT, float& FYENVT, float& FRCANG,
            const float& TNKANG, const logical& FORCE_NEW_RAO) {
  TPCM& t = tpcm;
  VesselBlock& v = t.v1;
  Plane wind, sea, swell, swell2, sea_drag, swell_drag, swell2_drag, current;

  float reldeg = 0.0f;
  const logical no_statistics = false;
  // The updated reldeg is not used here; the call is made for its other effects, ahead of all the
  // loads.
  relative_heading_update(reldeg, TNKANG, kEachOwnHeading, no_statistics, FORCE_NEW_RAO);

  const Plane user = user_forces(v, TNKANG);
  const PositioningForce dp = positioning_force(v, TNKANG);

  if (t.LWIND != 0) {
    const float a = attack_angle(t.WNDHDG, TNKANG);
    // Nothing is taken back from TRIGLD, so it must be called again for each new angle, before the
    // coefficients of that angle.
    TRIGLD(a);
    const float cx = vessel_wind_coefficient(1, a);
    const float cy = vessel_wind_coefficient(2, a);
    wind = {sines.WNDCOF * v.XWNDAR * cx, sines.WNDCOF * v.YWNDAR * cy};
  }
  if (t.LCURNT != 0) {
    const float a = attack_angle(t.CURHDG, TNKANG);
    TRIGLD(a);
    if (t.CREATR == kCreatorTlp || t.CREATR == kCreatorSpar) {
      // The current load constant of a body pulled down by its set-down.
      const float draft = v.DRAFT;
      // COFLD takes no arguments, so the deeper draft has to reach it through the shared record: a
      // draft of 100 with ZCGVAR = 5 is 105 during the call. It is put back at once so that later
      // readers see the vessel's own draft.
      v.DRAFT = draft + equilb.ZCGVAR;
      COFLD();
      v.DRAFT = draft;
    }
    const float cx = vessel_current_coefficient(1, a);
    const float cy = vessel_current_coefficient(2, a);
    current = {sines.CURCOF * v.XCURAR * cx, sines.CURCOF * v.YCURAR * cy};
  }
  if (t.LRANDM != 0) wave_system(attack_angle(t.SEAHDG(1), TNKANG), wavcom.WPSD.data(), 1, sea, sea_drag);
  if (t.LSWELL != 0) {
    // Unlike the sea's angle, the swell angles are stored in the shared record; with the swell
    // off, the earlier value stays there.
    equilb.SWLANG = attack_angle(t.SWLHDG, TNKANG);
    wave_system(equilb.SWLANG, wavcom.SWLPSD.data(), 2, swell, swell_drag);
  }
  if (t.LSWEL2 != 0) {
    equilb.SWLANG2 = attack_angle(t.SWLHDG2, TNKANG);
    wave_system(equilb.SWLANG2, wavcom.SWLPSD2.data(), 3, swell2, swell2_drag);
  }

  // Each value carries its load and direction as text, so a bad one can be named. A load added to
  // the totals below needs its two rows here as well.
  const MeanLoad loads[] = {{"wind force", "surge", wind.x},
                            {"wind force", "sway", wind.y},
                            {"current force", "surge", current.x},
                            {"current force", "sway", current.y},
                            {"wave drift force of the sea", "surge", sea.x},
                            {"wave drift force of the sea", "sway", sea.y},
                            {"wave drift force of the swell", "surge", swell.x},
                            {"wave drift force of the swell", "sway", swell.y},
                            {"wave drift force of the second swell", "surge", swell2.x},
                            {"wave drift force of the second swell", "sway", swell2.y},
                            {"wave drag force of the sea", "surge", sea_drag.x},
                            {"wave drag force of the sea", "sway", sea_drag.y},
                            {"wave drag force of the swell", "surge", swell_drag.x},
                            {"wave drag force of the swell", "sway", swell_drag.y},
                            {"wave drag force of the second swell", "surge", swell2_drag.x},
                            {"wave drag force of the second swell", "sway", swell2_drag.y},
                            {"applied force", "surge", user.x},
                            {"applied force", "sway", user.y},
                            {"dynamic positioning force", "surge", dp.x},
                            {"dynamic positioning force", "sway", dp.y}};
  require_numbers(loads);

  FXWIND = wind.x;
  FYWIND = wind.y;
  FXWAVE = sea.x;
  FYWAVE = sea.y;
  FXSWEL = swell.x;
  FYSWEL = swell.y;
  FXSWEL2 = swell2.x;
  FYSWEL2 = swell2.y;
  FXWVDG = sea_drag.x;
  FYWVDG = sea_drag.y;
  FXSWDG = swell_drag.x;
  FYSWDG = swell_drag.y;
  FXSWDG2 = swell2_drag.x;
  FYSWDG2 = swell2_drag.y;
  FXCURR = current.x;
  FYCURR = current.y;
  // The positioning and user forces have no outputs of their own, so the totals can differ from
  // the sum of the separate outputs.
  FXENVT = FXWAVE + FXWIND + FXCURR + FXSWEL + FXSWEL2 + FXWVDG + FXSWDG + FXSWDG2 + dp.x + user.x;
  FYENVT = FYWAVE + FYWIND + FYCURR + FYSWEL + FYSWEL2 + FYWVDG + FYSWDG + FYSWDG2 + dp.y + user.y;
  // Direction of the total force in radians from the surge axis, between -pi and pi: pure positive
  // sway gives pi/2. A zero total is given the angle 0.
  FRCANG = (FXENVT != 0.0f || FYENVT != 0.0f) ? std::atan2(FYENVT, FXENVT) : 0.0f;
}

}  // namespace harlox
