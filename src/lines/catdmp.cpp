/*
 * Integrates the wave-frequency motion of one line element along its slope, from the lower end's
 * DQB to the upper end's DQF, by Simpson's rule. Grounded and weightless elements leave early, the
 * first with zeros and the second with end amplitudes only. For the rest, CATMOT supplies
 * influence terms at each slope, which turn the complex end motions into normal and tangential
 * amplitudes. Weighted sums of their powers and components become the dissipation, energy and
 * tension terms. The element data come from the shared records LINCOM and TPCM, so lincom.ITYP,
 * BOTELM, DSLOPE and BETA must be set before the call.
 */
#include "lines/catdmp.hpp"

#include <algorithm>
#include <cmath>

#include "lines/catenary.hpp"
#include "lines/catmot.hpp"
#include "lines/kelast.hpp"
#include "records/catcom.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

// A determinant of exactly zero stands in as this.
constexpr double kLeastDeterminant = 1.0e-20;

// Simpson weight of point i of n: 1 at the ends, 4 at even, 2 at odd places.
float simpson_weight(std::int32_t i, std::int32_t n) {
  // The 1, 4, 2, ..., 4, 1 pattern needs an odd n: five points get 1, 4, 2, 4, 1.
  if (i == 1 || i == n) return 1.0f;
  return i % 2 == 0 ? 4.0f : 2.0f;
}

// The element lies on the seabed: at or below the touchdown element, with
// its upper slope at or below the seabed's.
bool grounded(std::int32_t IELEM, double DQF) {
  const LINCOM& L = lincom;
  return L.BOTELM != 0 && IELEM >= L.BOTELM && DQF <= L.DSLOPE;
}

// A weightless element stays straight (equal end slopes) and has no
// catenary parameter: no integrals, and its end amplitudes are the end
// motions seen along its normal and tangent.
void straight_element(double DQF, double DQB, const std::complex<float>& DXFLD, const std::complex<float>& DZFLD,
                      const std::complex<float>& DXBOT, const std::complex<float>& DZBOT, float& ADAMAX, float& ADATOP,
                      float& LONTOP) {
  const float qf = static_cast<float>(DQF);
  const float qb = static_cast<float>(DQB);
  // DXFLD and DZFLD are motions relative to the lower end, so its own motion is added to get the
  // upper end's.
  const std::complex<float> DXTOP = DXFLD + DXBOT;
  const std::complex<float> DZTOP = DZFLD + DZBOT;
  ADATOP = modulus(DZTOP * COSPHT(qf) - DXTOP * SINPHT(qf));
  LONTOP = modulus(DXTOP * COSPHT(qf) + DZTOP * SINPHT(qf));
  // Motion varies linearly along a straight element, so its largest normal amplitude lies at one
  // of the two ends.
  ADAMAX = std::max(ADATOP, modulus(DZBOT * COSPHT(qb) - DXBOT * SINPHT(qb)));
}

}  // namespace

void CATDMP(const double& TX, const double& DQF, const double& DQB, float& DISSIP, float& DISOOP, float& KEELMT,
            float& KEELML, float& KEOOP, const float& XBASE, const float& /*ZBASE*/, const std::int32_t& NQP,
            const std::complex<float>& DXFLD, const std::complex<float>& DZFLD, const std::complex<float>& DXBOT,
            const std::complex<float>& DZBOT, float& ADAMAX, float& ADATOP, float& LONTOP,
            const std::int32_t& /*NBUG*/, const std::int32_t& IELEM, std::complex<float>& CTXACC,
            std::complex<float>& CTZACC, const std::int32_t& BOTFLG, const logical& DO_OOP) {
  CATCOM& C = catcom;
  // Cleared before the early returns, so that a skipped element adds nothing to a caller's totals.
  DISSIP = DISOOP = KEELMT = KEELML = KEOOP = 0.0f;
  ADAMAX = ADATOP = LONTOP = 0.0f;
  CTXACC = C.ZERO;
  CTZACC = C.ZERO;
  float XLOC = XBASE;
  if (grounded(IELEM, DQF)) return;
  if (tpcm.WETWT(IELEM, lincom.ITYP) == 0.0f) {
    straight_element(DQF, DQB, DXFLD, DZFLD, DXBOT, DZBOT, ADAMAX, ADATOP, LONTOP);
    return;
  }

  const float QBT = static_cast<float>(DQB);
  // NQP points span NQP-1 steps, so NQP must exceed 1: slopes 0 to 0.4 with five points give a
  // step of 0.1.
  const float DELQP = static_cast<float>((DQF - DQB) / static_cast<double>(NQP - 1));
  float dadxf = 0.0f, dadzf = 0.0f, dsdxf = 0.0f, dsdzf = 0.0f, dxdsi = 0.0f, dzdsi = 0.0f;
  const float QFT = static_cast<float>(DQF);
  // This call at the upper end fills the CATCOM partials for the determinant that scales every
  // point; the loop passes locals for the same arguments.
  CATMOT(dadxf, dadzf, dsdxf, dsdzf, C.DXFDP, C.DXFDT, C.DZFDP, C.DZFDT, dxdsi, dzdsi, QFT, DQB, DQF, IELEM,
         BOTFLG);
  C.JACOBY = C.DXFDP * C.DZFDT - C.DXFDT * C.DZFDP;
  if (C.JACOBY == 0.0) C.JACOBY = kLeastDeterminant;
  const float J = static_cast<float>(C.JACOBY);
  const float t = static_cast<float>(TX);
  // This is 4/3 of the Simpson factor h used for the energies below.
  const float FACTOR = 4.0f * t * DELQP / 9.0f;

  std::complex<float> Sx = C.ZERO;
  std::complex<float> Sz = C.ZERO;
  double XSTART = 0.0;
  float QP = QBT;
  for (std::int32_t IQP = 1; IQP <= NQP; ++IQP) {
    double DXDP = 0.0, DXDT = 0.0, DZDP = 0.0, DZDT = 0.0;
    float DADXF = 0.0f, DADZF = 0.0f, DSDXF = 0.0f, DSDZF = 0.0f, DXDSI = 0.0f, DZDSI = 0.0f;
    CATMOT(DADXF, DADZF, DSDXF, DSDZF, DXDP, DXDT, DZDP, DZDT, DXDSI, DZDSI, QP, DQB, DQF, IELEM, BOTFLG);
    // The first part is the response to the relative end motion, the second the lower end's motion
    // carried along the whole element.
    const std::complex<float> DELADA = (DXFLD * DADXF + DZFLD * DADZF) / J + (DZBOT * DXDSI - DXBOT * DZDSI);
    const std::complex<float> DELLON = (DXFLD * DSDXF + DZFLD * DSDZF) / J + (DXBOT * DXDSI + DZBOT * DZDSI);
    const std::complex<float> CTZARG = DELADA * COSPHT(QP);
    const std::complex<float> CTXARG = DELADA * SINPHT(QP);
    const float TMPADA = modulus(DELADA);
    const float TMPLON = modulus(DELLON);
    if (TMPADA > ADAMAX) ADAMAX = TMPADA;
    if (IQP == NQP) {
      ADATOP = TMPADA;
      LONTOP = TMPLON;
    }
    // Energy goes with the square of the amplitude, dissipation with its cube: amplitude 2 gives 4
    // and 8.
    const float TMPENP = TMPADA * TMPADA;
    const float TMPENL = TMPLON * TMPLON;
    const float TMPDIS = TMPENP * TMPADA;
    float TMPENOOP = 0.0f;
    if (DO_OOP != 0) {
      const double dqp = QP;
      const double R = SECFCN(dqp);
      const double* BETA = lincom.BETA.data();
      double XVAL = 0.0;
      // The first point fixes the horizontal reference, leaving XVAL 0 and XLOC at XBASE; later
      // points measure their offset from it.
      if (IQP == 1) {
        XSTART = XFCN(R, dqp, IELEM, BETA);
      } else {
        XVAL = XSTART - XFCN(R, dqp, IELEM, BETA);
      }
      XLOC = XBASE - static_cast<float>(TX * XVAL);
      const float XLOC2 = XLOC * XLOC;
      TMPENOOP = static_cast<float>(XLOC2 * R * TX * DXFCN(R, dqp, IELEM, BETA));
    }
    const float w = simpson_weight(IQP, NQP);
    DISSIP += w * TMPDIS;
    KEELMT += w * TMPENP;
    KEELML += w * TMPENL;
    Sx += w * CTXARG;
    Sz += w * CTZARG;
    KEOOP += w * TMPENOOP;
    QP = QP + DELQP;
  }
  const float h = t * DELQP / 3.0f;
  DISSIP = DISSIP * FACTOR;
  KEELMT = KEELMT * h;
  KEELML = KEELML * h;
  // Each term already carries TX, so h, which includes it, would count the tension twice.
  KEOOP = KEOOP * DELQP / 3.0f;
  // Sx is the divisor, so a zero sum keeps the zero set at the start. With sums 2 and 1 the result
  // is h/2 * (4 - 1) / 2 = 0.75 h.
  if (Sx != C.ZERO) {
    const std::complex<double> sx(Sx), sz(Sz);
    CTXACC = std::complex<float>(static_cast<double>(h) / 2.0 * (sx * sx - sz * sz) / sx);
  }
  CTZACC = h * Sz;
  if (BOTFLG == 0) CTXACC = C.ZERO;
}

}  // namespace harlox
