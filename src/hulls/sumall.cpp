/*
 * Sums wave loads over the members, each worked in its own vertical plane. A member's base, axis,
 * wave numbers and base velocity are turned into that plane, MEMFRC integrates the load along it,
 * and the result is turned back to vessel axes. The moment is then moved to mid-length, scaled
 * with the force, moved back to the base and finally taken to the rotation centres. In the drag
 * sum the responses passed in supply the member's own velocity, so they must be known beforehand.
 */
#include "hulls/sumall.hpp"

#include <algorithm>
#include <cmath>

#include "hulls/common.hpp"
#include "hulls/memfrc.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/simcom.hpp"
#include "records/tpcm.hpp"
#include "util/matrix.hpp"
#include "util/vectors.hpp"

namespace harlox {

void PARTWY(const float* RIN, float* ROUT, const float& ALEN) {
  for (int k = 0; k < 3; ++k) ROUT[k] = ALEN * RIN[k];
}

namespace {

const cfloat kI(0.0f, 1.0f);

// Turns (x, y) of a vector by the plan angle of cosine c and sine s:
// forward (c x + s y, -s x + c y), or back.
template <class T>
void plan_turn(T* v, float c, float s, bool back) {
  const T x = v[0], y = v[1];
  if (!back) {
    v[0] = c * x + s * y;
    v[1] = -s * x + c * y;
  } else {
    v[0] = c * x - s * y;
    v[1] = s * x + c * y;
  }
}

// a -= r x b (or += with sign 1).
void add_cross(cfloat* a, const float* r, const cfloat* b, float sign) {
  cfloat rxb[3];
  CXPROD(r, b, rxb);
  for (int k = 0; k < 3; ++k) a[k] += sign * rxb[k];
}

}  // namespace

void SUMALL(cfloat* CFORCE, cfloat* CMOMT, const float& WAVK, const float& WKX, const float& WKY, const float& WENC,
            const float& EXTAMP, const float& WVAMP, const std::int32_t& DRGFLG, const float& FORSCL,
            const float& VCUR2, const std::int32_t& WETMEM, const cfloat& CSGRAO, const cfloat& CSWRAO,
            const cfloat& CHVRAO, const cfloat& CRLRAO, const cfloat& CPTRAO, const cfloat& CYWRAO) {
  const TPCM& t = tpcm;
  const SIMCOM& sc = simcom;
  const HIMEM& h = himem;
  const bool drag = DRGFLG != 0;
  const std::int32_t ncyl = std::clamp(t.NCYL, 0, kSimcomMembers);
  for (std::int32_t icyl = 1; icyl <= ncyl; ++icyl) {
    const float DUMLEN = sc.CYLLEN(icyl);
    if (DUMLEN <= 0.0f) continue;
    const float* base = t.RCYLB.at(1, icyl);
    float RBASE[3] = {base[0], base[1], base[2]};
    float DRMEM[3] = {sc.DIRVEC(1, icyl), sc.DIRVEC(2, icyl), sc.DIRVEC(3, icyl)};
    const float DX = DRMEM[0], DY = DRMEM[1], DZ = DRMEM[2];
    const float RPERP = std::sqrt(DX * DX + DY * DY);
    cfloat CANGLE[3] = {};
    cfloat BASVEL[3] = {};
    logical GET_TOP_DRAG = 0;
    if (drag) {
      const cfloat CQX = CSGRAO + (RBASE[2] - h.VTCRP) * CPTRAO - RBASE[1] * CYWRAO;
      const cfloat CQY = CSWRAO + (RBASE[0] - h.XCRYW) * CYWRAO - (RBASE[2] - h.VTCRR) * CRLRAO;
      const cfloat CQZ = CHVRAO + RBASE[1] * CRLRAO - (RBASE[0] - h.XCRPT) * CPTRAO;
      // Velocity is i times WENC times the displacement of the base, which is the vessel's
      // translation plus its rotations times the arms from their own centres.
      BASVEL[0] = kI * WENC * CQX;
      BASVEL[1] = kI * WENC * CQY;
      BASVEL[2] = kI * WENC * CQZ;
      const float THETAM = -std::acos(std::clamp(DZ, -1.0f, 1.0f));
      const float PHIM = (DX == 0.0f && DY == 0.0f) ? 0.0f : -std::atan2(DY, DX);
      const float ct = std::cos(THETAM), st = std::sin(THETAM), cp = std::cos(PHIM), sp = std::sin(PHIM);
      CANGLE[0] = ct * cp * CRLRAO - ct * sp * CPTRAO + st * CYWRAO;
      CANGLE[1] = sp * CRLRAO + cp * CPTRAO;
      CANGLE[2] = -st * cp * CRLRAO + st * sp * CPTRAO + ct * CYWRAO;
      GET_TOP_DRAG = t.TOPTYP(icyl) == kEndFree ? 1 : 0;
    }
    // These keep the base height as stored, for the arms to the rotation centres at the end; the
    // next line moves the base to heights above the waterline for MEMFRC.
    const float RBASE1 = RBASE[0], RBASE2 = RBASE[1], RBASE3 = RBASE[2];
    RBASE[2] -= h.EDRAFT;
    float kxy[2] = {WKX, WKY};
    // A member with DY of 0 already lies in the x-z plane, and skipping it keeps a vertical one
    // from dividing by an RPERP of 0. An axis with DX 0.3 and DY 0.4 gives c 0.6 and s 0.8, and
    // turns to x 0.5, y 0.
    const bool turned = DY != 0.0f;
    float c = 1.0f, s = 0.0f;
    if (turned) {
      c = DX / RPERP;
      s = DY / RPERP;
      plan_turn(RBASE, c, s, false);
      plan_turn(DRMEM, c, s, false);
      plan_turn(kxy, c, s, false);
      plan_turn(BASVEL, c, s, false);
      DRMEM[1] = 0.0f;
    }
    cfloat CFRC[3], CMOM[3], CWPFRC, CQDBOT, CQDTOP;
    std::int32_t PIERCE = 0;
    MEMFRC(DUMLEN, RBASE, DRMEM, kxy[0], kxy[1], WAVK, t.DEPTH, CFRC, CMOM, t.EDUNIT, t.NBUG, WETMEM, VCUR2, BASVEL,
           DRGFLG, CANGLE[1], CANGLE[0], WENC, platform::kKeyboardUnit, EXTAMP, WVAMP, PIERCE, CWPFRC, GET_TOP_DRAG,
           CQDBOT, CQDTOP);
    // Back to vessel axes: the member's own axis and base as stored.
    DRMEM[0] = DX;
    DRMEM[1] = DY;
    DRMEM[2] = DZ;
    if (turned) {
      plan_turn(CFRC, c, s, true);
      plan_turn(CMOM, c, s, true);
    }
    const std::int32_t axis = t.MEMDIR(icyl);
    // Must come before the end drag is added below, since that acts along the member's axis and
    // would be wiped out too.
    if (drag && axis >= 1 && axis <= 3) {
      CFRC[axis - 1] = cfloat(0.0f, 0.0f);
      CMOM[axis - 1] = cfloat(0.0f, 0.0f);
    }
    float RTEMP[3];
    PARTWY(DRMEM, RTEMP, DUMLEN / 2.0f);
    // MEMFRC's moment is about the base. It is moved to mid-length because force and moment have
    // separate coefficients, and a moment about the base would mix the two.
    add_cross(CMOM, RTEMP, CFRC, -1.0f);
    if (!drag) {
      cfloat f[3], m[3];
      CMATPD(sc.FRCCOF.at(1, 1, icyl), CFRC, f, 3, t.EDUNIT);
      CMATPD(sc.MNTCOF.at(1, 1, icyl), CMOM, m, 3, t.EDUNIT);
      if (t.DRAG_ONLY == 1) CWPFRC = cfloat(0.0f, 0.0f);
      if (PIERCE != 0) {
        f[2] += CWPFRC;
        // The waterplane force is vertical and acts at the upper end, half a length from the
        // middle, so its arm is RTEMP; it is added after the coefficient tables and takes only the
        // common scale.
        m[0] += (RTEMP[1] - kI * WKY * sc.MRWPG2(icyl)) * CWPFRC;
        m[1] -= (RTEMP[0] - kI * WKX * sc.MPWPG2(icyl)) * CWPFRC;
      }
      const float scale = FORSCL * t.XAREA(icyl);
      for (int k = 0; k < 3; ++k) {
        CFRC[k] = f[k] * scale;
        CMOM[k] = m[k] * scale;
      }
    } else {
      const float end_area = t.XAREA(icyl) * t.CYLCD(3, icyl);
      CQDBOT *= end_area;
      CQDTOP *= end_area;
      cfloat bot[3], top[3];
      for (int k = 0; k < 3; ++k) {
        const float f = FORSCL * sc.DRGFCF(k + 1, icyl);
        CFRC[k] *= f;
        CMOM[k] *= f;
        bot[k] = FORSCL * CQDBOT * DRMEM[k];
        top[k] = FORSCL * CQDTOP * DRMEM[k];
        CFRC[k] += bot[k] + top[k];
      }
      // The end forces act half a length either side of the middle. After the shift to the base
      // below, the bottom one leaves no moment and the top one has the full length as its arm.
      add_cross(CMOM, RTEMP, bot, -1.0f);
      add_cross(CMOM, RTEMP, top, 1.0f);
    }
    add_cross(CMOM, RTEMP, CFRC, 1.0f);
    // To the vessel's rotation centres.
    cfloat rxf[3];
    // Pitch turns about its own centre, roll and yaw about another, so the cross product is formed
    // twice and only the matching components are taken from each.
    const float rp[3] = {RBASE1 - h.XCRPT, RBASE2, RBASE3 - h.VTCRP};
    CXPROD(rp, CFRC, rxf);
    CMOM[1] += rxf[1];
    const float ry[3] = {RBASE1 - h.XCRYW, RBASE2, RBASE3 - h.VTCRR};
    CXPROD(ry, CFRC, rxf);
    CMOM[0] += rxf[0];
    CMOM[2] += rxf[2];
    for (int k = 0; k < 3; ++k) {
      CFORCE[k] += CFRC[k];
      CMOMT[k] += CMOM[k];
    }
  }
}

}  // namespace harlox
