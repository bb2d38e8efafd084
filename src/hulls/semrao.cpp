/*
 * Turns the wave forces held in himem.CXDUM into motion responses in place, one wave period at a
 * time, so the forces must be filled anew before each run. Heave, pitch and roll go through
 * mode(), while surge, sway and yaw are the force over the negative square of the encounter
 * frequency. The natural frequencies and restoring terms in himem and the damping in simcom must
 * be set beforehand.
 */
#include "hulls/semrao.hpp"

#include <algorithm>
#include <cmath>

#include "hulls/common.hpp"
#include "records/himem.hpp"
#include "records/simcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kFullSquareLaw = 1;

float ratio(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

// A restrained mode F wn^2 / ((wn^2 - we^2) + i Q), or without restoring
// -F factor / we^2.
cfloat mode(const cfloat& F, float factor, float W, float W2, float WENC, float WENC2, float GAM, bool damped) {
  if (W <= 0.0f) return -F * factor / WENC2;
  const float Q = damped ? GAM * WENC * W : 0.0f;
  return F * factor * W2 / cfloat(nonzero(W2 - WENC2), Q);
}

}  // namespace

void SEMRAO() {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  HIMEM& h = himem;
  const SIMCOM& c = simcom;
  const float G = wavcom.G;
  const bool NEEDSCALE = t.CREATR == kCreatorTlp || t.CREATR == kCreatorSpar;
  // Rescales the response from the hydrostatic restoring to the one in use: a PRMT of twice G
  // |GML| DELTA gives 0.5 and halves pitch.
  const float PFCTLP = (v.LPTPRD == 1 || NEEDSCALE) ? ratio(G * std::fabs(h.GML) * h.DELTA, h.PRMT) : 1.0f;
  const float RFCTLP = (v.LRLPRD == 1 || NEEDSCALE) ? ratio(G * std::fabs(h.GMT) * h.DELTA, h.RRMT) : 1.0f;
  const float HFCTLP = ((v.LHVPRD == 1 || NEEDSCALE) && v.AWP > 0.0f) ? ratio(G * v.AWP, h.HC) : 1.0f;
  const float GPSG = G / (h.CSG + 1.0f);
  const float GPSW = G / (h.CSW + 1.0f);
  const float YAWFAC = ratio(G * h.GML * h.DELTA, h.YAWI);
  const float WH2 = h.WH * h.WH, WP2 = h.WP * h.WP, WR2 = h.WR * h.WR;
  const float W2SCAL = h.DELTA > 0.0f ? G / std::cbrt(h.DELTA) : 0.0f;
  const float COSWAV = std::cos((h.RAOANG(std::max(wavcom.IRAO, 1)) - v.VGLDIR) / kDegPerRad);
  const float VCOMP = v.VFWD * COSWAV;
  const bool sql = t.SQLFRC == kFullSquareLaw;
  const std::int32_t nwp = std::clamp(t.NWP, 0, kNarray);
  for (h.IW = 1; h.IW <= nwp; ++h.IW) {
    INDXUP();
    const float k = h.RLDUM(h.LWK);
    // A speed component along the wave lowers the encounter frequency: frequency 1, k = 0.1 and
    // VCOMP = 5 give 0.5.
    const float WENC = nonzero(h.RLDUM(h.LW) - k * VCOMP);
    const float WENC2 = WENC * WENC;
    // Under the full square law Q is 0, so the mode is undamped here, unless LHVDMP is 1.
    h.CXDUM(h.LHV) = mode(h.CXDUM(h.LHV), h.WH > 0.0f ? 1.0f : W2SCAL, h.WH, WH2, WENC, WENC2, c.GAMHV,
                          !sql || v.LHVDMP == 1);
    h.CXDUM(h.LSG) = -h.CXDUM(h.LSG) * GPSG * k / WENC2;
    h.CXDUM(h.LSW) = -h.CXDUM(h.LSW) * GPSW * k / WENC2;
    h.CXDUM(h.LPT) = mode(h.CXDUM(h.LPT), h.WP > 0.0f ? k : k * W2SCAL, h.WP, WP2, WENC, WENC2, c.GAMPT,
                          !sql || v.LPTDMP == 1);
    h.CXDUM(h.LRL) = mode(h.CXDUM(h.LRL), h.WR > 0.0f ? k : k * W2SCAL, h.WR, WR2, WENC, WENC2, c.GAMRL,
                          !sql || v.LRLDMP == 1);
    h.CXDUM(h.LYA) = -h.CXDUM(h.LYA) * YAWFAC * k / WENC2;
    h.CXDUM(h.LHV) *= HFCTLP;
    h.CXDUM(h.LRL) *= RFCTLP;
    h.CXDUM(h.LPT) *= PFCTLP;
  }
}

}  // namespace harlox
