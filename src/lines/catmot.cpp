/*
 * Finds how a point of an element responds to its upper end by evaluating the point's position
 * three times: as it is, with the slopes shifted, and at a second tension. PNTSEP supplies each
 * position, and CATMOT forms the differences and combines them with the upper end's derivatives in
 * CATCOM. Those must belong to the same element and tension, so the priming call comes before the
 * calls for other points. LINCOM must hold matching weights and compliances for both tensions.
 */
#include "lines/catmot.hpp"

#include <cmath>

#include "lines/catenary.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

// Smallest slope step of the differences.
constexpr double kLeastSlopeStep = 0.001;
// Times the closing debug line asks for another try.
constexpr int kTryAgainLines = 3;
constexpr std::int32_t kDebugOn = 1;

void trace_entry() {
  if (tpcm.NBUG == kDebugOn) write_fmt(tpcm.EDUNIT, "(1X,'IN CATMOT'/)");
}

void trace_before_positions() {
  if (tpcm.NBUG == kDebugOn) write_fmt(tpcm.EDUNIT, "(1X,'IN CATMOT; BEFORE PNTSEP'/)");
}

// The point's X and Z derivatives with respect to the upper end's X and Z (last letters XF and
// ZF), still multiplied by JACOBY. In the priming call the matrix reduces to JACOBY on the
// diagonal and zero elsewhere.
struct Upper {
  float DXDXF, DZDXF, DXDZF, DZDZF;
};

void trace_result(const Upper& u, double DXDP, double DXDT, double DZDP, double DZDT, float DXDSI, float DZDSI,
                  float QP, double TX, float DADXF, float DADZF, double DQB, double DQF) {
  if (tpcm.NBUG != kDebugOn) return;
  const CATCOM& C = catcom;
  const std::int32_t unit = tpcm.EDUNIT;
  write_fmt(unit,
            "(' >>IN CATMOT:'/' DXFDP,DXFDT,DZFDP,DZFDT'/4E12.4/' DXDXF,DZDXF,DXDZF,DZDZF'/4E12.4/"
            "' DXDP,DXDT,DZDP,DZDT'/4E12.4/' DXDSI,DZDSI,QP,TX '/4E12.4)",
            C.DXFDP, C.DXFDT, C.DZFDP, C.DZFDT, u.DXDXF, u.DZDXF, u.DXDZF, u.DZDZF, DXDP, DXDT, DZDP, DZDT, DXDSI,
            DZDSI, QP, TX);
  write_fmt(unit, "(1X,'CATMOT END; DADXF,DADZF,DXDP,DZDP,DZDT,DXDSI,DZDSI,QP,DQB,DQF'/6E12.4/4E12.4)", DADXF, DADZF,
            DXDP, DZDP, DZDT, DXDSI, DZDSI, QP, DQB, DQF);
  INBUG(tpcm.NBUG, unit, platform::kKeyboardUnit);
  for (int i = 0; i < kTryAgainLines; ++i) {
    if (tpcm.NBUG == kDebugOn) write_fmt(unit, "(1X,'TRY AGAIN, AND...'/)");
  }
}

}  // namespace

void PNTSEP(double& DXSEP, double& DZSEP, const double& DQP, const double& DQPB, const double& DQPF,
            const double& TX, const double* BETA, const double& SCLWTP, const float& SLENP, const double& DSLOPE,
            const std::int32_t& NBUG, const std::int32_t& IELEM, const std::int32_t& BOTFLG,
            const std::int32_t& IOSCRN) {
  const double R = SECFCN(DQP);
  const double RB = SECFCN(DQPB);
  if (NBUG == kDebugOn) {
    write_fmt(IOSCRN, "(' IN CATCOF; RTMP,RTMPB,DQP,DQPF,DQPB,TX'/6E13.4)", R, RB, DQP, DQPF, DQPB, TX);
  }
  DXSEP = (XFCN(R, DQP, IELEM, BETA) - XFCN(RB, DQPB, IELEM, BETA)) / SCLWTP;
  DZSEP = (ZFCN(R, IELEM, BETA) - ZFCN(RB, IELEM, BETA)) / SCLWTP;
  if (NBUG == kDebugOn) {
    write_fmt(IOSCRN, "(' BEFORE BOTTOM CORRECTION: BOTFLG,DXSEP,DZSEP'/I5,2E12.4)", BOTFLG, DXSEP, DZSEP);
  }
  double BOTLN = 0.0;
  if (BOTFLG != 0) {
    // Slope falls by SCLWTP per unit length, so the slope difference gives the hanging length.
    // With SLENP 100, end slopes 0.6 and 0, and SCLWTP 0.01, 60 hangs and 40 is grounded before
    // stretching. This needs the end slope DQPF, not the point's own DQP.
    BOTLN = (static_cast<double>(SLENP) - (DQPF - DQPB) / SCLWTP) * STRECH(DSLOPE, BETA, IELEM);
    DXSEP += BOTLN * DCSPHI(DSLOPE);
    DZSEP += BOTLN * DSNPHI(DSLOPE);
  }
  if (NBUG == kDebugOn) {
    write_fmt(IOSCRN, "(' IELEM,DXSEP,DZSEP,SCLWTP,','BOTLN,STRECH(DSLOPE,BETA,IELEM)'/I5,5E12.4)", IELEM, DXSEP,
              DZSEP, SCLWTP, BOTLN, STRECH(DSLOPE, BETA, IELEM));
  }
}

void CATMOT(float& DADXF, float& DADZF, float& DSDXF, float& DSDZF, double& DXDP, double& DXDT, double& DZDP,
            double& DZDT, float& DXDSI, float& DZDSI, const float& QP, const double& DQB, const double& DQF,
            const std::int32_t& IELEM, const std::int32_t& BOTFLG) {
  const LINCOM& L = lincom;
  const std::int32_t t = L.ITYP;
  trace_entry();
  const double DQP = QP;
  DXDSI = COSPHT(QP);
  DZDSI = SINPHT(QP);
  // The step follows the size of the slope, but the floor keeps it from vanishing at a level
  // point, where the differences would divide by zero. With DHFRAC 0.01 and slope 0.05, 0.0005
  // becomes 0.001.
  double DELQ = std::fabs(DQP * L.DHFRAC);
  if (DELQ < kLeastSlopeStep) DELQ = kLeastSlopeStep;

  // Slopes shifted by the offset p.
  double DQPP = DQP + DELQ;
  const double DQFP = DQF + DELQ;
  // With the touchdown slope held, the shift lengthens the hanging part and PNTSEP shortens the
  // seabed run to match.
  double DQBP = BOTFLG != 0 ? DQB : DQB + DELQ;
  const double wet = tpcm.WETWT(IELEM, t);
  const double TX = L.DPHLD / wet;
  const float SLEN = tpcm.SLEN(IELEM, t);
  trace_before_positions();
  double DXSEP1 = 0.0, DZSEP1 = 0.0, DXSEP2 = 0.0, DZSEP2 = 0.0;
  PNTSEP(DXSEP1, DZSEP1, DQP, DQB, DQF, TX, L.BETA.data(), L.SCLWT(IELEM), SLEN, L.DSLOPE, tpcm.NBUG, IELEM,
         BOTFLG, tpcm.EDUNIT);
  PNTSEP(DXSEP2, DZSEP2, DQPP, DQBP, DQFP, TX, L.BETA.data(), L.SCLWT(IELEM), SLEN, L.DSLOPE, tpcm.NBUG, IELEM,
         BOTFLG, tpcm.EDUNIT);
  DXDP = (DXSEP2 - DXSEP1) / DELQ;
  DZDP = (DZSEP2 - DZSEP1) / DELQ;

  // The raised tension with the upper slope held: slope differences along
  // the element scale with 1 / t.
  const double DELH = (L.DPHLD2 - L.DPHLD) / wet;
  const double TXP = L.DPHLD2 / wet;
  // Scaling the difference from DQF follows the same unstretched distance from the upper end. With
  // DQF 1, DQP 0.5 and TX / TXP 0.8, the slope becomes 0.6.
  DQPP = DQF + (DQP - DQF) * TX / TXP;
  DQBP = BOTFLG != 0 ? DQB : DQF + (DQB - DQF) * TX / TXP;
  // The second tension needs its own compliances and scaled weight, BETAP and SCLWTP; mixing in
  // the first set would spoil the derivative.
  PNTSEP(DXSEP2, DZSEP2, DQPP, DQBP, DQF, TXP, L.BETAP.data(), L.SCLWTP(IELEM), SLEN, L.DSLOPE, tpcm.NBUG, IELEM,
         BOTFLG, tpcm.EDUNIT);
  DXDT = (DXSEP2 - DXSEP1) / DELH;
  DZDT = (DZSEP2 - DZSEP1) / DELH;

  // The adjugate of the upper end's Jacobian, with CATCOM as it is now (in
  // the priming call the outputs above are CATCOM's own members).
  const CATCOM& C = catcom;
  Upper u{};
  // The products are subtracted in double precision and narrowed only afterwards, since nearly
  // equal terms can cancel.
  u.DXDXF = static_cast<float>(DXDP * C.DZFDT - DXDT * C.DZFDP);
  u.DZDXF = static_cast<float>(DZDP * C.DZFDT - DZDT * C.DZFDP);
  u.DXDZF = static_cast<float>(DXDT * C.DXFDP - DXDP * C.DXFDT);
  u.DZDZF = static_cast<float>(DZDT * C.DXFDP - DZDP * C.DXFDT);
  // Projects the point's motion on its normal and then its tangent. In the priming call this gives
  // -sin phi and cos phi times JACOBY for DADXF and DSDXF.
  DADXF = DXDSI * u.DZDXF - DZDSI * u.DXDXF;
  DADZF = DXDSI * u.DZDZF - DZDSI * u.DXDZF;
  DSDXF = DXDSI * u.DXDXF + DZDSI * u.DZDXF;
  DSDZF = DXDSI * u.DXDZF + DZDSI * u.DZDZF;
  trace_result(u, DXDP, DXDT, DZDP, DZDT, DXDSI, DZDSI, QP, TX, DADXF, DADZF, DQB, DQF);
}

}  // namespace harlox
