/*
 * Turns the normalised forces that SHPFRC left for the heading into motions, in place, so it must
 * follow that sweep exactly once: a second call would apply the oscillators again. Heave, pitch
 * and roll are damped springs driven at the encounter frequency, while surge, sway and yaw have no
 * spring and divide by inertia and damping alone.
 */
#include "hulls/shprao.hpp"

#include <algorithm>
#include <cmath>

#include "hulls/common.hpp"
#include "hulls/ship_fits.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "util/degrees.hpp"

namespace harlox {

void SHPRAO() {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  HIMEM& h = himem;
  const float G = wavcom.G;
  const float CSGP = 1.0f + h.CSG, CSWP = 1.0f + h.CSW;
  const float YAWFAC = h.PRMT / h.YAWI;
  const float WH2 = h.WH * h.WH, WP2 = h.WP * h.WP, WR2 = h.WR * h.WR;
  const float VCOMP = v.VFWD * std::cos((h.RAOANG(std::max(wavcom.IRAO, 1)) - v.VGLDIR) / kDegPerRad);
  const std::int32_t nwp = std::clamp(t.NWP, 0, kNarray);
  for (h.IW = 1; h.IW <= nwp; ++h.IW) {
    INDXUP();
    const float w = h.RLDUM(h.LW), k = h.RLDUM(h.LWK);
    const float WENC = nonzero(w - k * VCOMP);
    const float WENC2 = WENC * WENC;
    const float XX = k * h.XSCALE, XY = k * h.YSCALE;
    float A33 = 0, A55 = 0, B33 = 0, B55 = 0;
    DPMAS0(A33, A55, B33, B55, WENC, XX, h.HCONST, h.HMAS0, h.HMSRAT, h.PCONST, h.PMAS0, h.PMSRAT);
    if (v.VFWD != 0.0f) DAMMAS(A33, A55, B33, B55, WENC2, VCOMP);
    const float RMS = h.RMAS0 * RMAS(XY, h.RMSRAT);

    const float HEF = h.HVM1 + A33;
    const float WH02 = v.LHVPRD != 0 ? WH2 : h.HC / HEF;
    // HVDAMP is a percentage of critical damping: 5 gives 0.1 WH, so at WENC = WH with WH02 = WH2
    // the response is 10 times the static one.
    const float GAMH = v.LHVDMP != 0 ? 0.02f * v.HVDAMP * h.WH : B33 / HEF;
    h.CXDUM(h.LHV) = h.CXDUM(h.LHV) * WH02 / cfloat(WH02 - WENC2, GAMH * WENC);

    const float AIEF = h.PTCH1 + A55;
    const float GAMP = v.LPTDMP != 0 ? 0.02f * v.PTDAMP * h.WP : B55 / AIEF;
    const float WP02 = v.LPTPRD != 0 ? WP2 : h.PRMT / AIEF;
    // The stored torque is per unit of wave slope; k, the slope of a wave of unit amplitude, makes
    // the response per unit amplitude. Heave is already per amplitude and takes no k.
    h.CXDUM(h.LPT) = h.CXDUM(h.LPT) * k * WP02 / cfloat(WP02 - WENC2, GAMP * WENC);

    const cfloat surge(-CSGP * WENC2, SDMP(XX) * WENC2 * h.CSG);
    h.CXDUM(h.LSG) = h.CXDUM(h.LSG) * G * k / surge;
    const cfloat sway(-CSWP * WENC2, SDMP(XX) * WENC2 * h.CSW);
    h.CXDUM(h.LSW) = h.CXDUM(h.LSW) * G * k / sway;
    h.CXDUM(h.LYA) = h.CXDUM(h.LYA) * k * YAWFAC / sway;

    const float RIEF = h.ROL1 + RMS;
    const float WR02 = v.LRLPRD != 0 ? WR2 : h.RRMT / RIEF;
    const float GAMR = (v.LRLDMP != 0 ? 0.02f * v.RLDAMP : h.GAMRLI) * h.WR;
    h.CXDUM(h.LRL) = h.CXDUM(h.LRL) * k * WR02 / cfloat(WR02 - WENC2, GAMR * WENC);
  }
}

}  // namespace harlox
