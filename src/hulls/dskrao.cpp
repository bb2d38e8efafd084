/*
 * Turns the disc buoy's stored forces into responses in place, one period at a time, treating each
 * motion as its own damped oscillator. Each period refreshes the shared indices and forms the
 * encounter frequency; then every mode but yaw reads its force from the response store and writes
 * its response over the same element. The forces must therefore be fresh, since a second run would
 * take responses for forces.
 */
#include "hulls/dskrao.hpp"

#include <algorithm>
#include <cmath>

#include "hulls/common.hpp"
#include "hulls/disc_fits.hpp"
#include "mooring/nlncor.hpp"
#include "records/himem.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "util/degrees.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kEnergyPoints = 90;

float quotient(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

// S scales the force to an acceleration and W02 is the natural frequency squared. nonzero keeps
// the real part off 0 at exact resonance, so an undamped mode still has a divisor.
cfloat oscillator(const cfloat& F, float S, float W02, float WENC, float WENC2, float GAM) {
  return S * F / cfloat(nonzero(W02 - WENC2), GAM * WENC);
}

// The surge response reduced to the excursion at which the mooring's energy
// equals the linear spring's.
cfloat corrected_surge(const cfloat& surge) {
  const float DXLIN = wavcom.XTRMWV * std::abs(surge);
  // The negated test also turns back a NaN, and it keeps a zero excursion out of the division
  // below.
  if (!(DXLIN > 0.0f)) return surge;
  float DXNLIN = 0.0f;
  std::int32_t MIN = 0;
  const float zero = 0.0f;
  const logical step_counting = 0;
  NLNCOR(lincom.WFERGF.data(), zero, lincom.WVOFST.data(), DXLIN, DXNLIN, tpcm.v1.SGK, zero, zero, kEnergyPoints, MIN,
         step_counting, tpcm.EDUNIT);
  // An excursion beyond the linear one is cut back to it, so the factor never exceeds 1: 4 linear
  // and 3 corrected scale the surge by 0.75.
  if (std::fabs(DXNLIN) > std::fabs(DXLIN)) DXNLIN = DXLIN;
  return surge * (DXNLIN / DXLIN);
}

}  // namespace

void DSKRAO() {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  HIMEM& h = himem;
  const float G = wavcom.G, RHO = wavcom.RHOWTR;
  const float GPSG = G / (1.0f + h.CSG), GPSW = G / (1.0f + h.CSW);
  const float VCOMP = v.VFWD * std::cos((h.RAOANG(std::max(wavcom.IRAO, 1)) - v.VGLDIR) / kDegPerRad5);
  const bool moored = v.MORFBK != 0;
  const std::int32_t nwp = std::clamp(t.NWP, 0, kNarray);
  for (h.IW = 1; h.IW <= nwp; ++h.IW) {
    // INDXUP takes no argument, so IW must already hold the period when it runs.
    INDXUP();
    const float w = h.RLDUM(h.LW), k = h.RLDUM(h.LWK);
    const float WENC = nonzero(w - VCOMP * k), WENC2 = WENC * WENC;
    const float X = k * h.XSCALE;
    const float PMS = h.PCONST * PMASD(X), HMS = h.HCONST * HMASD(X);

    // The mooring's spring and damping enter with feedback only.
    const float feedback = moored ? 1.0f : 0.0f;
    const float HEF = h.HVM1 + HMS + h.SKAMHV;
    h.CXDUM(h.LHV) =
        oscillator(h.CXDUM(h.LHV), quotient(h.HC, HEF),
                   disc_mode_frequency2(v.LHVPRD, feedback * v.HVK, RHO, h.HC, HEF, h.WH), WENC, WENC2,
                   disc_mode_damping(v.LHVDMP, feedback * v.HVMDMP, RHO, h.HVMAS, h.GAMHEV, h.WH, v.HVDAMP));

    const float AIEF = h.PTCH1 + PMS + h.SKAMRL;
    h.CXDUM(h.LPT) =
        oscillator(h.CXDUM(h.LPT), k * quotient(h.PRMT, AIEF),
                   disc_mode_frequency2(v.LPTPRD, feedback * v.PTK, RHO, h.PRMT, AIEF, h.WP), WENC, WENC2,
                   disc_mode_damping(v.LPTDMP, feedback * v.PTMDMP, RHO, h.PTCHI, h.GAMPIT, h.WP, v.PTDAMP));

    h.CXDUM(h.LYA) = cfloat(0.0f, 0.0f);

    float W02sg = 0.0f, W02sw = 0.0f, Gsg = 0.0f, Gsw = 0.0f;
    // Without feedback nothing restores surge or sway: W02 stays 0 and only the fitted damping
    // acts.
    if (!moored) {
      Gsg = Gsw = quotient(h.HCONST * SDMPD(X) * WENC, h.SGMAS);
    } else {
      W02sg = v.LSGPRD != 0 ? h.WSG * h.WSG : quotient(v.SGK, RHO * h.SGMAS);
      // The entered damping counts as percent of critical: 5 gives 0.1 * WSG, twice the ratio 0.05
      // times the natural frequency.
      Gsg = v.LSGDMP != 0 ? 0.02f * v.SGMDMP * h.WSG : h.GAMSRG * h.WSG;
      W02sw = v.LSWPRD != 0 ? h.WSW * h.WSW : quotient(v.SWK, RHO * h.SGMAS);
      Gsw = v.LSWDMP != 0 ? 0.02f * v.SWMDMP * h.WSW : h.GAMSWY * h.WSW;
    }
    h.CXDUM(h.LSG) = oscillator(h.CXDUM(h.LSG), k * GPSG, W02sg, WENC, WENC2, Gsg);
    if (moored) h.CXDUM(h.LSG) = corrected_surge(h.CXDUM(h.LSG));
    h.CXDUM(h.LSW) = oscillator(h.CXDUM(h.LSW), k * GPSW, W02sw, WENC, WENC2, Gsw);

    const float RIEF = h.ROL1 + PMS + h.SKAMRL;
    h.CXDUM(h.LRL) =
        oscillator(h.CXDUM(h.LRL), k * quotient(h.RRMT, RIEF),
                   disc_mode_frequency2(v.LRLPRD, feedback * v.RLK, RHO, h.RRMT, RIEF, h.WR), WENC, WENC2,
                   disc_mode_damping(v.LRLDMP, feedback * v.RLMDMP, RHO, h.ROLI, h.GAMROL, h.WR, v.RLDAMP));
  }
}

}  // namespace harlox
