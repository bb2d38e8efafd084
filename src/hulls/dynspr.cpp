/*
 * Finds how the mooring lines push back on a body that is moved by small offsets at one frequency.
 * For each line that is not excluded, the mean state is read from its table into LINCOM, the body
 * motion is carried to the fairlead and projected on the line, and the line model turns that into
 * a complex tension. The tension change and the turn of the line's direction then make a force and
 * a moment, which are added to the totals. LINCOM and CATCOM carry the inputs to the line model,
 * so both must be filled for the current line before it is called.
 */
#include "hulls/dynspr.hpp"

#include <cmath>

#include "hulls/common.hpp"
#include "lines/catenary.hpp"
#include "lines/compliance.hpp"
#include "lines/dyncod.hpp"
#include "records/catcom.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

constexpr float kSteepCosine = 0.02f;   // |cos| at or below this: the vertical-tension form of the angle change
constexpr float kDiamEnglish = 0.0833f; // stored diameter (inches) to feet
constexpr float kDiamMetric = 0.001f;   // stored diameter (mm) to metres

float quotient(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

// One line's state read from its table at the anchor distance R.
struct TableRow {
  const float* column;
  // The table interval found once by BSRCH; every later at() for this line reuses it, so the
  // search has to come first.
  std::int32_t MIN;
  float at(const LineTable& table, std::int32_t layer, std::int32_t t, float R) const {
    float v = 0.0f;
    INTERP(column, table.at(1, layer, t), R, v, MIN);
    return v;
  }
};

// The mean state of line `line` of table t at the anchor distance R into
// LINCOM, for the line model.
void mean_line_state(std::int32_t t, float R, TableRow& row) {
  LINCOM& L = lincom;
  const std::int32_t layer = L.MIDLYR;
  row.column = L.ANCDST.at(1, layer, t);
  std::int32_t ier = 0;
  BSRCH(row.column, R, ier, row.MIN, tpcm.v1.NUMTAB());
  INTERP(row.column, L.HLOD.data(), R, L.HMEAN, row.MIN);
  L.TPTEN0 = row.at(L.TOPTEN, layer, t, R);
  const float beta = row.at(L.BOTANG, layer, t, R);
  // Horizontal load over the cosine of the bottom angle, written with the tangent: a load of 100
  // and a tangent of 0.75 give 125.
  L.BTTEN0 = L.HMEAN * std::sqrt(1.0f + std::tan(beta) * std::tan(beta));
  L.FRICTN = row.at(L.FFRICT, layer, t, R);
  L.DPHLD = L.HMEAN;
  // A second, slightly different load; the scaled weights and stretch at both loads (SCLWTP and
  // BETAP here, SCLWT and BETA at the mean) are left in LINCOM.
  L.DPHLD2 = (1.0 + L.DHFRAC) * L.DPHLD;
  const std::int32_t n = tpcm.NELEM(t);
  if (L.NEED_STRAIN_FILE != 0 && tpcm.STRESS_STRAIN_FILE(t) != 0) LOAD_ALPHAS(L.DPHLD, layer);
  SCLWLD(L.SCLWTP.data(), tpcm.WETWT.at(1, t), L.DPHLD2, n);
  BETALD(tpcm.ALPHA.at(1, 1, t), L.BETAP.data(), L.DPHLD2, n);
  SCLWLD(L.SCLWT.data(), tpcm.WETWT.at(1, t), L.DPHLD, n);
  BETALD(tpcm.ALPHA.at(1, 1, t), L.BETA.data(), L.DPHLD, n);
  // Cleared for each line so that the previous line's touchdown element does not carry over;
  // TUCHDN replaces it only for anchor type 1 with line on the bottom, and it needs BETA from the
  // call above.
  L.BOTELM = 0;
  if (tpcm.ANCTYP(t) == 1) {
    const float Lb = row.at(L.BOTLEN, layer, t, R);
    if (Lb > 0.0f) {
      float BOTWGT = 0.0f, UNSTRL = 0.0f;
      TUCHDN(Lb, tpcm.WETWT.at(1, t), tpcm.SLEN.at(1, t), L.BETA.data(), n, L.DSLOPE, BOTWGT, L.BOTELM, UNSTRL);
    }
  }
}

// The complex fairlead tension of line i for the end motion in CATCOM.
cfloat dynamic_tension(std::int32_t i, float WFREQ, float DIAMFC, float TFAC, const float* RANCQ) {
  double TX = 0.0;
  logical CATSKP = 0;
  cfloat CYCATP, CYCATM, CYELAP, CYELAM, CTOPFP, CBOTFP, CTOPFM, CBOTFM;
  float STOPFP = 0, STOPFM = 0, XCATP = 0;
  cfloat nodes[4][kMaxNodes];
  const std::int32_t GETNODEQ = 0;
  const logical WRNFLG = 0;
  DYNCOD(i, TX, CATSKP, WFREQ, DIAMFC, TFAC, CYCATP, CYCATM, CYELAP, CYELAM, CTOPFP, CBOTFP, CTOPFM, CBOTFM, STOPFP,
         STOPFM, RANCQ, nodes[0], nodes[1], nodes[2], nodes[3], GETNODEQ, XCATP, WRNFLG);
  return CTOPFP;
}

}  // namespace

void DYNSPR(const float& XOFF, const float& YOFF, const float& ZOFF, const float& XTOFF, const float& YTOFF,
            const float& ZTOFF, const float& WFREQ, const float* RANCQ, float& XSPR, float& YSPR, float& ZSPR,
            float& XTSPR, float& YTSPR, float& ZTSPR, float& XDMP, float& YDMP, float& ZDMP, float& XTDMP,
            float& YTDMP, float& ZTDMP, cfloat& CFNETX, cfloat& CFNETY, cfloat& CFNETZ, cfloat& CTNETX,
            cfloat& CTNETY, cfloat& CTNETZ) {
  // The line loop only adds to these, so they must start at 0; they also stay 0 when every line is
  // excluded.
  XSPR = YSPR = ZSPR = XTSPR = YTSPR = ZTSPR = 0.0f;
  XDMP = YDMP = ZDMP = XTDMP = YTDMP = ZTDMP = 0.0f;
  CFNETX = CFNETY = CFNETZ = CTNETX = CTNETY = CTNETZ = cfloat(0.0f, 0.0f);
  const TPCM& t = tpcm;
  LINCOM& L = lincom;
  CATCOM& C = catcom;
  const float TH[3] = {XTOFF, YTOFF, ZTOFF};
  const float DIAMFC = t.NUNTS == kUnitsMetric ? kDiamMetric : kDiamEnglish;
  const float psi0 = t.CREATR == kCreatorCalmBuoy ? equilb.RBUY()[2] : equilb.RVES()[2];
  const float zhat[3] = {0.0f, 0.0f, 1.0f};
  // The motions in the order they are summed: offset, its spring and damping,
  // its net value, and which component (force or moment, axis) it takes.
  struct Motion {
    float offset;
    float& spring;
    float& damping;
    cfloat& net;
    bool moment;
    int axis;
  };
  Motion motions[6] = {{XOFF, XSPR, XDMP, CFNETX, false, 0},  {XTOFF, XTSPR, XTDMP, CTNETX, true, 0},
                       {YOFF, YSPR, YDMP, CFNETY, false, 1},  {YTOFF, YTSPR, YTDMP, CTNETY, true, 1},
                       {ZOFF, ZSPR, ZDMP, CFNETZ, false, 2},  {ZTOFF, ZTSPR, ZTDMP, CTNETZ, true, 2}};

  for (std::int32_t i = 1; i <= t.NLIN; ++i) {
    if (line_excluded(L.LINEID(i))) continue;
    const std::int32_t ITYP = line_table(L.LINEID(i));
    L.ITYP = ITYP;
    const float R = RANCQ[i - 1];
    TableRow row{};
    mean_line_state(ITYP, R, row);

    // Geometry at the fairlead and the fairlead motion.
    const float theta = row.at(L.TOPANG, L.MIDLYR, ITYP, R) + kHalfPi;
    const float phi = ANGSYM(L.ANGDPP(i) / kDegPerRad - psi0);
    float e[3];
    RCTNGL(theta, phi, e);
    // Lever arm from the waterline point on the vertical axis, hence the draft taken off the
    // height.
    const float r[3] = {t.RFLD(1, i), t.RFLD(2, i), t.RFLD(3, i) - t.v1.DRAFT};
    float q[3];
    XPROD(TH, r, q);
    q[0] += XOFF;
    q[1] += YOFF;
    q[2] += ZOFF;
    const float thetap = C.DTFDXF(i) != 0.0f ? kHalfPi + std::atan(C.DTFDZF(i) / C.DTFDXF(i)) : theta;
    float ep[3];
    RCTNGL(thetap, phi, ep);
    // e points away from the body, so motion along it slackens the line; the minus sign makes
    // stretching positive. The motion is real, which makes it the phase reference for the tension.
    C.CAFLD = cfloat(-(t.TENSRF == 0 ? DOTP(q, e) : DOTP(q, ep)), 0.0f);
    C.CABOT = cfloat(0.0f, 0.0f);
    const cfloat CT = dynamic_tension(i, WFREQ, DIAMFC, wavcom.G != 0.0f ? L.HMEAN / wavcom.G : 0.0f, RANCQ);

    // The turn of the line's direction.
    const float xh[3] = {-std::cos(phi), -std::sin(phi), 0.0f};
    float exz[3];
    XPROD(e, zhat, exz);
    // Sideways fairlead motion over the anchor distance: 2 across a distance of 400 turns the line
    // by 0.005 rad. A vertical line has no azimuth, and quotient then gives 0.
    const float dphi = quotient(DOTP(exz, q), R * VMOD(exz));
    const float dx = DOTP(xh, q), dz = q[2];
    const float dT = C.DTFDXF(i) * dx + C.DTFDZF(i) * dz;
    // The part of the horizontal motion not explained by the vertical motion is what changes the
    // horizontal load.
    const float dH = quotient(dx - C.DXSDZF(1, i) * dz, C.DXSDH(1, i));
    const float dTz = C.DTZFDH(i) * dH + C.DTZFDZ(i) * dz;
    const float st = std::sin(theta), ct = std::cos(theta);
    const float T0 = static_cast<float>(L.TPTEN0);
    // Comes from differentiating H = T sin(theta). That form divides by the cosine, which vanishes
    // as the line nears horizontal, so within about 1.1 degrees of it the vertical component T
    // cos(theta) is differentiated instead.
    const float dtheta = std::fabs(ct) > kSteepCosine ? quotient(dH - dT * st, ct * T0) : quotient(dT * ct - dTz, st * T0);
    float exTH[3];
    XPROD(e, TH, exTH);
    const float sp = std::sin(phi), cp = std::cos(phi);
    // Derivatives of (sin cos, sin sin, cos) in theta and phi, plus e x TH: seen from the turning
    // body, the line direction turns the opposite way.
    const float de[3] = {ct * cp * dtheta - st * sp * dphi + exTH[0], ct * sp * dtheta + st * cp * dphi + exTH[1],
                         -st * dtheta + exTH[2]};

    cfloat F[3], M[3];
    for (int k = 0; k < 3; ++k) F[k] = CT * e[k] + T0 * de[k];
    CXPROD(r, F, M);
    for (Motion& m : motions) {
      // F and M hold the effect of all offsets together, so a spring belongs to one motion only
      // when a single offset is nonzero. The skip also avoids dividing by 0.
      if (m.offset == 0.0f) continue;
      const cfloat Fk = m.moment ? M[m.axis] : F[m.axis];
      // Magnitudes are added line by line, so opposing lines do not cancel here as they do in net:
      // in-phase parts of 30 and -20 at offset 2 give a spring of 25 but a net of 10.
      m.spring += std::fabs(Fk.real() / m.offset);
      m.damping += std::fabs(quotient(Fk.imag(), m.offset * WFREQ));
      m.net += Fk;
    }
  }
}

}  // namespace harlox
