#include "lines/dyncod.hpp"

#include <cmath>

#include "lines/catdmp.hpp"
#include "lines/catstr.hpp"
#include "lines/foblq.hpp"
#include "lines/kelast.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

DyncodFlags dyncod_flags{};

void reset_dyncod_flags() { dyncod_flags = DyncodFlags{}; }

namespace {

using cfloat = std::complex<float>;

// Quadrature points of the element integrals.
constexpr std::int32_t kPoints = 5;
// Extensions below these have no damping and inertia terms, and no
// second-order coefficients.
constexpr float kLeastExtension = 1.0e-9f;
constexpr float kLeastNonlinearExtension = 1.0e-10f;
// A correction above this many times the force it corrects is reported.
constexpr float kExcessiveShare = 0.1f;
// The section of a cylinder over its squared diameter, pi/4.
constexpr float kQuarterPi = 0.7853982f;
constexpr std::int32_t kHeldFarEnd = 1;

// Sums of the element loop: drag dissipation and kinetic energies, in total
// and below each node.
struct LineIntegrals {
  float TMPDIS = 0.0f;
  float KELINL = 0.0f;
  float KELINT = 0.0f;
  float CQUAD = 0.0f;
  float KELINL_N[kMaxNodes] = {};
  float KELINT_N[kMaxNodes] = {};
  float AXTENDN[kMaxNodes] = {};
};

// The end-motion directions (step 2): line tangents, or with TENSRF the
// normals to the surface of constant tension where the tension derivative
// along the span is known. Leaves QF, QB and the direction cosines in
// LINCOM and returns the tension derivatives along them.
void end_directions(std::int32_t line, std::int32_t N, float& dtf, float& dtb) {
  LINCOM& L = lincom;
  const CATCOM& C = catcom;
  const bool top_tangent = tpcm.TENSRF == 0 || C.DTFDXF(line) == 0.0f;
  const bool bottom_tangent = tpcm.TENSRF == 0 || C.DTBDXB(line) == 0.0f;
  L.QF = top_tangent ? C.TANARR(1, line) : C.DTFDZF(line) / C.DTFDXF(line);
  L.QB = bottom_tangent ? C.TANARR(N + 1, line) : C.DTBDZB(line) / C.DTBDXB(line);
  L.FXCOMP = COSPHT(L.QF);
  L.FZCOMP = SINPHT(L.QF);
  L.BXCOMP = COSPHT(L.QB);
  L.BZCOMP = SINPHT(L.QB);
  dtf = top_tangent ? C.DTFDAF(line) : L.FZCOMP * C.DTFDZF(line) + L.FXCOMP * C.DTFDXF(line);
  dtb = bottom_tangent ? C.DTBDAB(line) : L.BZCOMP * C.DTBDZB(line) + L.BXCOMP * C.DTBDXB(line);
}

// Element by element (step 4): the drag and kinetic-energy integrals of the
// node motions the end motions cause, and the node amplitudes.
void element_integrals(std::int32_t line, std::int32_t N, double& TX, float DIAMFC, const cfloat& CXTEND,
                       float AXTEND, cfloat* CXTEND_N, cfloat* C_ADA_END_N, LineIntegrals& s) {
  const LINCOM& L = lincom;
  const CATCOM& C = catcom;
  const std::int32_t t = L.ITYP;
  const float G = wavcom.G;
  const cfloat DXFLD = C.CAFLD * L.FXCOMP;
  const cfloat DZFLD = C.CAFLD * L.FZCOMP;
  const cfloat DXBOT = C.CABOT * L.BXCOMP;
  const cfloat DZBOT = C.CABOT * L.BZCOMP;
  // The derivative tables never hold a zero span change per load: LINDRV
  // stops on one.
  const cfloat DELH1 = (DXFLD - C.DXSDZF(1, line) * DZFLD) / C.DXSDH(1, line);
  const cfloat DELH2 = (C.DXSDZF(1, line) * DZBOT - DXBOT) / C.DXSDH(1, line);
  const cfloat DH = DELH1 + DELH2;
  // Node j moves with the far end, plus the shape's answer to the relative
  // rise of the top and to the change of horizontal load.
  auto node_x = [&](std::int32_t j) { return DXBOT + C.DXSDZF(j, line) * (DZFLD - DZBOT) + C.DXSDH(j, line) * DH; };
  auto node_z = [&](std::int32_t j) { return DZBOT + C.DZSDZF(j, line) * (DZFLD - DZBOT) + C.DZSDH(j, line) * DH; };
  const float DWOVRG = 0.001f * tpcm.DWATR / G;

  for (std::int32_t k = 1; k <= N; ++k) {
    const std::int32_t BOTFLG = (L.BOTELM != 0 && k == L.BOTELM) ? 1 : 0;
    tpcm.COFDMP = tpcm.COFDMT(k, t);
    tpcm.COFMAS = tpcm.COFMST(k, t);
    const float wet = tpcm.WETWT(k, t);
    if (wet != 0.0f) TX = L.DPHLD / static_cast<double>(wet);
    const cfloat DXk = node_x(k), DZk = node_z(k), DXk1 = node_x(k + 1), DZk1 = node_z(k + 1);
    float DISIPD = 0.0f, DISOOP = 0.0f, KEELMT = 0.0f, KEELML = 0.0f, KEOOP = 0.0f;
    float ADAMAX = 0.0f, ADATOPQ = 0.0f, LONTOPQ = 0.0f;
    cfloat CTXACC, CTZACC;
    const float base = 0.0f;
    CATDMP(TX, static_cast<double>(C.TANARR(k, line)), static_cast<double>(C.TANARR(k + 1, line)), DISIPD, DISOOP,
           KEELMT, KEELML, KEOOP, base, base, kPoints, DXk - DXk1, DZk - DZk1, DXk1, DZk1, ADAMAX, ADATOPQ, LONTOPQ,
           tpcm.NBUG, k, CTXACC, CTZACC, BOTFLG, 0);
    const float diam = tpcm.DIAM(k, t);
    const float f = diam * DIAMFC * DWOVRG;
    DISIPD = DISIPD * f * tpcm.COFDMP;
    s.TMPDIS = s.TMPDIS + DISIPD;
    const float dry = tpcm.DRYWT(k, t);
    const float MASDSP = dry > 0.0f ? (dry - wet) / G : f * kQuarterPi * diam * DIAMFC;
    float TMPMAS = wet / G + MASDSP;
    if (TMPMAS < 0.0f) TMPMAS = 0.0f;
    s.KELINL = s.KELINL + 0.5f * KEELML * TMPMAS;
    s.KELINL_N[k] = s.KELINL;
    TMPMAS = TMPMAS + MASDSP * tpcm.COFMAS;
    if (TMPMAS < 0.0f) TMPMAS = 0.0f;
    s.KELINT = s.KELINT + 0.5f * KEELMT * TMPMAS;
    s.KELINT_N[k] = s.KELINT;
    s.AXTENDN[k - 1] = std::fabs(LONTOPQ);
    // With no extension the phase is undefined: zero vectors.
    CXTEND_N[k - 1] = AXTEND != 0.0f ? CXTEND * s.AXTENDN[k - 1] / AXTEND : cfloat();
    C_ADA_END_N[k - 1] = AXTEND != 0.0f ? CXTEND * std::fabs(ADATOPQ) / AXTEND : cfloat();
  }
}

// Step 5: the equivalent quadratic damper and the masses per squared
// amplitude of the extension (and of each node's longitudinal motion).
void reduce_to_coefficients(std::int32_t N, float AXTEND, std::int32_t GETNODEQ, LineIntegrals& s) {
  if (AXTEND >= kLeastExtension && s.TMPDIS != 0.0f) {
    if (GETNODEQ != 0) {
      for (std::int32_t k = 1; k <= N; ++k) {
        const float a = s.AXTENDN[k - 1];
        if (a == 0.0f) continue;
        s.KELINL_N[k - 1] = (s.KELINL - s.KELINL_N[k - 1]) / (a * a);
        s.KELINT_N[k - 1] = (s.KELINT - s.KELINT_N[k - 1]) / (a * a);
      }
    }
    const float a2 = AXTEND * AXTEND;
    s.CQUAD = 3.0f * s.TMPDIS / (8.0f * AXTEND * a2);
    s.KELINL = s.KELINL / a2;
    s.KELINT = s.KELINT / a2;
    return;
  }
  s.CQUAD = s.KELINL = s.KELINT = 0.0f;
  for (std::int32_t k = 1; k <= N + 1; ++k) s.KELINL_N[k - 1] = s.KELINT_N[k - 1] = 0.0f;
}

void line_warning(std::int32_t line) {
  write_fmt(tpcm.EDUNIT,
            "(/' ++> The inertial load correction for line ',I2,', and probably',' others,'/"
            "'     may be excessive; consider disabling',' the inertial'/"
            "'     correction for these lines.'/)",
            line);
}

void node_warning(std::int32_t node, std::int32_t line) {
  write_fmt(tpcm.EDUNIT,
            "(/' ++> The inertial load correction for node ',I2,' of line ',I2,"
            "', and probably others, may be excessive;'/"
            "'     consider disabling the inertial',' corrections for these lines.'/)",
            node, line);
}

// After the first warning of the run: no more, and the abort question.
void after_inertial_warning() {
  dyncod_flags.FRSTIM = 0;
  ABORT0(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  if (tpcm.LBACK < 0) platform::stop_program(platform::kExitOk);
}

bool inertial_correction_on(std::int32_t line) {
  if (tpcm.INRLFG != 1) return false;
  return tpcm.NEXCLD_I == 0 || (tpcm.NEXCLD_I > 0 && lincom.INRT_EXCL(line) == 0);
}

bool large_amplitude_model(std::int32_t type) {
  const std::int32_t creator = tpcm.CREATR;
  return tpcm.NLWVFG == 1 && creator != kCreatorHarlox && !(creator == kCreatorCalmBuoy && type == tpcm.HAWSTP);
}

}  // namespace

void DYNCOD(const std::int32_t& ILIN, double& TX, logical& CATSKP, const float& WFREQ, const float& DIAMFC,
            const float& /*TFAC*/, std::complex<float>& CYCATP, std::complex<float>& CYCATM,
            std::complex<float>& CYELAP, std::complex<float>& CYELAM, std::complex<float>& CTOPFP,
            std::complex<float>& CBOTFP, std::complex<float>& CTOPFM, std::complex<float>& CBOTFM, float& STOPFP,
            float& STOPFM, const float* RANCPT, std::complex<float>* CTOPFIP, std::complex<float>* CTOPFIM,
            std::complex<float>* CXTEND_N, std::complex<float>* C_ADA_END_N, const std::int32_t& GETNODEQ,
            float& XCATP, const logical& WRNFLG) {
  DyncodFlags& flags = dyncod_flags;
  LINCOM& L = lincom;
  CATCOM& C = catcom;
  const std::int32_t line = ILIN;
  const std::int32_t t = L.ITYP;
  const std::int32_t N = tpcm.NELEM(t);
  if (!(wavcom.G > 0.0f)) platform::internal_error("DYNCOD: gravity is not set before the line dynamics");

  // 1. The catenary inertia only for the tension-leg and spar programs.
  if ((tpcm.CREATR != kCreatorTlp && tpcm.CREATR != kCreatorSpar) || tpcm.LEG_WF_LOADS == 1) flags.MAS_TYPE = 0;

  // 2-5. Extension, end directions, element integrals and their reduction.
  const cfloat CXTEND = C.CAFLD - C.CABOT;
  const float AXTEND0 = modulus(CXTEND);
  float dtf = 0.0f, dtb = 0.0f;
  end_directions(line, N, dtf, dtb);
  LineIntegrals s;
  CXTEND_N[N] = cfloat();
  C_ADA_END_N[N] = cfloat();
  element_integrals(line, N, TX, DIAMFC, CXTEND, AXTEND0, CXTEND_N, C_ADA_END_N, s);
  reduce_to_coefficients(N, AXTEND0, GETNODEQ, s);

  // 6-7. The springs, the catenary inertia and the stiffness ratio.
  CATSKP = 1;
  const float TSTAT = static_cast<float>(L.TPTEN0);
  KELAST(C.KELAS, t, L.WAVEK.data(), WFREQ, TSTAT);
  KCATN(C.KCTAN, C.KELAS, C.KSTAT, C.CAFLD, C.CABOT, dtf, dtb);
  const float CATMASQ = flags.MAS_TYPE == 0 ? 0.0f : 2.0f * (s.KELINL + s.KELINT);
  const cfloat CTMPT = C.CAFLD - C.CABOT;
  const float AXTEND = modulus(CTMPT);
  C.KRAT = C.KCTAN / C.KELAS;
  auto inertia = [&](float x) { return 2.0f * (x * x * s.KELINT + s.KELINL) * WFREQ * WFREQ; };

  const std::int32_t edunit = tpcm.EDUNIT;
  const std::int32_t kbd = platform::kKeyboardUnit;
  const float* slen = tpcm.SLEN.at(1, t);
  const float* alpha = tpcm.ALPHA.at(1, 1, t);
  float CQCNST = 0.0f;
  cfloat CTACCT;
  if (large_amplitude_model(t)) {
    // 9. Large amplitudes: the table's catenary stiffness, each half cycle
    // with its own second-order coefficient.
    float RFORCE = 0.0f, FGZTMP = 0.0f, KSTATN = 0.0f, KCATO = 0.0f;
    float SIGCP = 0.0f, SIGCM = 0.0f, YCATP = 0.0f, YCATM = 0.0f;
    FOBLQ(line, t, RANCPT[line - 1], AXTEND, C.KCTAN, C.KELAS, L.ANCDST, L.TOPANG, L.TOPTEN, L.TOTWT.data(),
          tpcm.ANCHGT.data(), L.HLOD.data(), tpcm.RFLD.data(), L.MIDLYR, L.DLAYER, tpcm.NLAYER, tpcm.v1.NUMTAB(),
          tpcm.ZSPAN, tpcm.XMCTR(), tpcm.YMCTR(), tpcm.ZMCTR(), edunit, kbd, RFORCE, FGZTMP, KSTATN,
          L.FXCOMP, L.FZCOMP, KCATO, SIGCP, SIGCM, YCATP, YCATM);
    if (AXTEND < kLeastNonlinearExtension) SIGCP = SIGCM = 0.0f;
    STOPFP = YCATP == 0.0f ? C.KSTAT * AXTEND : (SIGCP * YCATP + KCATO) * YCATP;
    STOPFM = YCATM == 0.0f ? -C.KSTAT * AXTEND : (SIGCM * YCATM + KCATO) * YCATM;
    C.KRAT = KCATO / C.KELAS;
    float XCATM = 0.0f;
    const float plus = 1.0f, minus = -1.0f;
    CATSTR(WFREQ, CTMPT, SIGCP, plus, CATMASQ, s.CQUAD, CYCATP, CYELAP, C.KRAT, C.KELAS, CQCNST, XCATP, edunit,
           kbd, 1, tpcm.CREATR, line);
    CATSTR(WFREQ, -CTMPT, SIGCM, minus, CATMASQ, s.CQUAD, CYCATM, CYELAM, C.KRAT, C.KELAS, CQCNST, XCATM, edunit,
           kbd, 1, tpcm.CREATR, line);
    LNGWAV(WFREQ, CYCATP, CYELAP, CATMASQ, CQCNST, XCATP, SIGCP, TSTAT, CTOPFP, CBOTFP, tpcm.NBUG, edunit,
           kHeldFarEnd, slen, alpha, N, CTOPFIP, GETNODEQ);
    LNGWAV(WFREQ, CYCATM, CYELAM, CATMASQ, CQCNST, XCATM, SIGCM, TSTAT, CTOPFM, CBOTFM, tpcm.NBUG, edunit,
           kHeldFarEnd, slen, alpha, N, CTOPFIM, GETNODEQ);
    CTACCT = AXTEND == 0.0f ? cfloat() : C.CAFLD * inertia(XCATP);
  } else {
    // 10. Small amplitudes: one linear solution, the - half cycle its negative.
    cfloat CYCAT, CYELAS, CTOPF, CBOTF;
    const float none = 0.0f, plus = 1.0f;
    CATSTR(WFREQ, CTMPT, none, plus, CATMASQ, s.CQUAD, CYCAT, CYELAS, C.KRAT, C.KELAS, CQCNST, XCATP, edunit, kbd,
           0, tpcm.CREATR, line);
    LNGWAV(WFREQ, CYCAT, CYELAS, CATMASQ, CQCNST, XCATP, none, TSTAT, CTOPF, CBOTF, tpcm.NBUG, edunit, kHeldFarEnd,
           slen, alpha, N, CTOPFIP, GETNODEQ);
    if (GETNODEQ != 0) {
      for (std::int32_t k = 1; k <= N + 1; ++k) CTOPFIM[k - 1] = -CTOPFIP[k - 1];
    }
    if (AXTEND != 0.0f) {
      XCATP = modulus(CYCAT) / AXTEND;
      CTACCT = CTMPT * inertia(XCATP);
    }
    CTOPFP = CTOPF;
    CTOPFM = -CTOPF;
    CBOTFP = CBOTF;
    CBOTFM = -CBOTF;
    CYCATP = CYCAT;
    CYCATM = -CYCAT;
    CYELAP = CYELAS;
    CYELAM = -CYELAS;
    STOPFP = C.KSTAT * AXTEND;
    STOPFM = -STOPFP;
  }

  // 11. Inertial correction of the top force, in antiphase with the top motion.
  const bool correct = inertial_correction_on(line);
  if (correct && C.CAFLD != cfloat()) {
    if (kExcessiveShare * modulus(CTACCT) > modulus(CTOPFP) && flags.FRSTIM == 1 && WRNFLG != 0) {
      line_warning(line);
      after_inertial_warning();
    }
    CTACCT = -modulus(CTACCT) * C.CAFLD / modulus(C.CAFLD);
  } else {
    CTACCT = cfloat();
  }
  CTOPFP = CTOPFP + CTACCT;
  CTOPFM = CTOPFM - CTACCT;

  // 12. The same at the nodes (not at the far end).
  if (GETNODEQ != 0) {
    for (std::int32_t k = 1; k <= N; ++k) {
      cfloat COR;
      if (s.AXTENDN[k - 1] != 0.0f) {
        COR = CXTEND_N[k - 1] * 2.0f * (XCATP * XCATP * s.KELINT_N[k - 1] + s.KELINL_N[k - 1]) * WFREQ * WFREQ;
      }
      if (correct && CXTEND_N[k - 1] != cfloat()) {
        COR = -modulus(COR) * CXTEND_N[k - 1] / modulus(CXTEND_N[k - 1]);
        if (kExcessiveShare * modulus(COR) > modulus(CTOPFIP[k - 1]) && flags.FRSTIM == 1 && WRNFLG != 0) {
          node_warning(k, line);
          after_inertial_warning();
        }
      } else {
        COR = cfloat();
      }
      CTOPFIP[k - 1] = CTOPFIP[k - 1] + COR;
      CTOPFIM[k - 1] = CTOPFIM[k - 1] - COR;
    }
  }

  // 13. Quasi-static override: the static table's tension change.
  if (tpcm.QSFLAG2 != 0) {
    if (tpcm.TENSRF == 0) {
      const float* X = L.ANCDST.at(1, L.MIDLYR, t);
      const float ANCDSTQ = RANCPT[line - 1] + AXTEND / L.FXCOMP;
      std::int32_t IER = 0, MIN = 1;
      BSRCH(X, ANCDSTQ, IER, MIN, tpcm.v1.NUMTAB());
      float FTMPQ0 = 0.0f;
      INTERP(X, L.TOPTEN.at(1, L.MIDLYR, t), ANCDSTQ, FTMPQ0, MIN);
      STOPFP = FTMPQ0 - static_cast<float>(L.TPTEN0);
    }
    CTOPFP = cfloat(STOPFP, 0.0f);
    CTOPFM = -CTOPFP;
    CBOTFP = CTOPFP;
    CBOTFM = CTOPFM;
  }
}

}  // namespace harlox
