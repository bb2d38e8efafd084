/*
 * Builds the wave forces on the hull one period at a time and, under the full square law, solves
 * for six responses on which the drag itself depends. NPASS2 gives SEMFRC two modes:
 * single-frequency resonance passes that set the damping parameters in simcom, and a sweep that
 * stores normalised forces in himem. In both, SUMALL sums the member forces and GETRAO normalises
 * them; a full square-law sweep then repeats that pair in iterate_responses until
 * semfrc_convergence accepts the result. The resonance passes belong before such a sweep, because
 * GETRAO reads their damping parameters. Inputs and results travel through global records, so
 * calls must not overlap.
 */
#include "hulls/semfrc.hpp"

#include <algorithm>
#include <cmath>

#include "hulls/common.hpp"
#include "hulls/csimq.hpp"
#include "hulls/sumall.hpp"
#include "records/himem.hpp"
#include "records/simcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/waves.hpp"

namespace harlox {

SemfrcFlags semfrc_flags{};
void reset_semfrc_flags() { semfrc_flags = SemfrcFlags{}; }

void CEQUAL(cfloat* CNEW, const cfloat* COLD, const std::int32_t& N) {
  for (std::int32_t k = 0; k < N; ++k) CNEW[k] = COLD[k];
}
void CCLEAR(cfloat* CNEW, const std::int32_t& N) {
  for (std::int32_t k = 0; k < N; ++k) CNEW[k] = cfloat(0.0f, 0.0f);
}
void CDIFF(cfloat* CDIF, const cfloat* CP, const cfloat* CM) {
  for (int k = 0; k < 6; ++k) CDIF[k] = CP[k] - CM[k];
}

namespace {

const cfloat kI(0.0f, 1.0f);
// Has equal real and imaginary parts and is divided out again as a complex number when the
// Jacobian is formed, so it must not be 0.
const cfloat kCeps(0.01f, 0.01f);           // perturbation of the Jacobian by differences
constexpr float kFac2 = 0.84882635f;        // 8/(3 pi): equivalent linear damping of a square law
constexpr float kRelErr = 0.01f;            // relative step tolerance of the iteration
constexpr float kAbsErr = 0.001f;           // amplitude below which a response passes
constexpr float kDragScale = 0.5642f;       // force scale of the drag sum, with DWATRP/G
constexpr float kSqrt2 = 1.414f;            // reference amplitude over the regular wave's
constexpr float kStartDamping = 0.1f;       // damping parameters before the resonance passes
constexpr float kAsymmetry = 0.005f;        // normalised roll moment in head seas that shows asymmetry
constexpr std::int32_t kChecksPerPrompt = 100;
constexpr std::int32_t kRollPass = 0, kPitchPass = 1, kHeavePass = 2;
// Square-law options (SQLFRC).
constexpr std::int32_t kResonantOnly = 0, kFullSquareLaw = 1, kFixedVessel = 2;

// A zero denominator gives 0, so an absent stiffness, inertia or wave number drops its term
// instead of spreading infinities through the sums.
float ratio(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

bool tendon_case() { return tpcm.CREATR == kCreatorTlp || tpcm.CREATR == kCreatorSpar; }

// The normalisers and response factors of the call.
struct Scales {
  // MASDEN is weight density over G, that is, mass density. The FC members divide forces and
  // moments; the FCTLP members later correct the responses where the restoring is not purely
  // hydrostatic.
  float MASDEN, WH2, WP2, WR2, W2SCAL, WSCAL;
  float HVFC, HFCTLP, PTFC, PFCTLP, RLFC, RFCTLP;
  float ACLFAC, GPSG, GPSW, YAWFAC;
};

// The moment normaliser of pitch or roll (metacentric height GM, restoring,
// virtual inertia) and the factor of a restoring that is not the
// hydrostatic one; without a metacentric height, the inertia's.
void angular_normaliser(float GM, float restoring, float inertia, const Scales& s, float& FC, float& FCTLP) {
  if (GM != 0.0f) {
    FC = std::fabs(GM) * tpcm.v1.DISPL;
    // Hydrostatic over actual restoring. If the actual one is four times the hydrostatic, the
    // factor is 0.25 and GETRAO cuts the response to a quarter.
    FCTLP = restoring != 0.0f ? wavcom.G * std::fabs(GM) * himem.DELTA / restoring : 1.0f;
  } else {
    FC = s.MASDEN * inertia * s.W2SCAL;
    FCTLP = 1.0f;
  }
}

// Besides returning the factors it writes SCALE and SDEPTH into himem. It reads wavcom.DWATRP,
// which SEMFRC must therefore set first.
Scales scales() {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  HIMEM& h = himem;
  const float G = wavcom.G;
  Scales s{};
  s.MASDEN = ratio(wavcom.DWATRP, G);
  s.WH2 = h.WH * h.WH;
  s.WP2 = h.WP * h.WP;
  s.WR2 = h.WR * h.WR;
  // A squared frequency made from gravity and the hull's size, for modes without restoring. With G
  // 9.81 and DELTA 1000 the length is 10, so W2SCAL is 0.981 and WSCAL about 0.99.
  s.W2SCAL = h.DELTA > 0.0f ? G / std::cbrt(h.DELTA) : 0.0f;
  s.WSCAL = std::sqrt(s.W2SCAL);
  if (v.AWP > 0.0f) {
    s.HVFC = wavcom.DWATRP * v.AWP;
    s.HFCTLP = h.HC != 0.0f ? G * v.AWP / h.HC : 1.0f;
  } else {
    // Without a waterplane there is no heave stiffness to divide by, so inertia times W2SCAL
    // stands in; GETRAO multiplies by W2SCAL again and it cancels.
    s.HVFC = s.MASDEN * h.HVMAS * s.W2SCAL;
    s.HFCTLP = 1.0f;
  }
  angular_normaliser(h.GML, h.PRMT, h.PTCHI, s, s.PTFC, s.PFCTLP);
  angular_normaliser(h.GMT, h.RRMT, h.ROLI, s, s.RLFC, s.RFCTLP);
  h.SCALE(1) = h.SCALE(2) = v.DISPL / kDegPerRad;
  h.SCALE(3) = s.HVFC;
  h.SCALE(4) = s.RLFC / kDegPerRad;
  // Yaw has no restoring of its own here and shares the pitch normaliser. Dividing by kDegPerRad
  // turns moments per radian into moments per degree.
  h.SCALE(5) = h.SCALE(6) = s.PTFC / kDegPerRad;
  h.SDEPTH = ratio(t.DEPTH, h.EDRAFT);
  s.ACLFAC = ratio(wavcom.DWATRP * kDragScale, G);
  s.GPSG = G / (1.0f + h.CSG);
  s.GPSW = G / (1.0f + h.CSW);
  // Takes the pitch normaliser back out of the yaw force and puts the yaw inertia in its place.
  s.YAWFAC = ratio(G * h.GML * h.DELTA, h.YAWI);
  return s;
}

// The wave and member state of one period.
struct Period {
  float WTMP, WAVK, WENC, WENC2, WKX, WKY, WVAMP, VCUR2;
  float FCOFS[6];
};

// Work vectors of one period: inertia and Froude-Krylov force and moment,
// total force and moment, normalised forces and responses.
struct Work {
  cfloat CFKF[6];
  cfloat CFORCE[6];
  cfloat CRFRC[6];
  cfloat CRAO[6];
  // CSAV is the point of linearisation, CG0 the residual there and later the Newton step, CG1 the
  // residual at a shifted point, and GMATD the Jacobian.
  cfloat CSAV[6];
  cfloat CG0[6];
  cfloat CG1[6];
  cfloat GMATD[36];
};

// F holds three forces followed by three moments, and the sum is added to what is already there,
// so callers clear F or preload it. DRGFLG 0 gives the inertia part, 1 the drag.
void sum_members(cfloat* F, const Period& p, std::int32_t DRGFLG, float FORSCL, const cfloat* R) {
  const std::int32_t WETMEM = 0;
  SUMALL(F, F + 3, p.WAVK, p.WKX, p.WKY, p.WENC, p.WVAMP, p.WVAMP, DRGFLG, FORSCL, p.VCUR2, WETMEM, R[0], R[1], R[2],
         R[3], R[4], R[5]);
}

void responses(const cfloat* F, const Period& p, const Scales& s, cfloat* CRFRC, cfloat* CRAO) {
  const HIMEM& h = himem;
  const SIMCOM& c = simcom;
  GETRAO(F, p.FCOFS, CRFRC, CRAO, h.WH, h.WP, h.WR, p.WENC, s.WH2, s.WP2, s.WR2, p.WENC2, c.GAMHV, c.GAMPT, c.GAMRL,
         s.W2SCAL, p.WAVK, s.GPSG, s.GPSW, s.YAWFAC, s.HFCTLP, s.RFCTLP, s.PFCTLP);
}

// Forces of the responses R: the fixed inertia part plus the drag with R.
void forces_at(Work& w, const Period& p, const Scales& s, const cfloat* R) {
  CEQUAL(w.CFORCE, w.CFKF, 6);
  sum_members(w.CFORCE, p, 1, s.ACLFAC, R);
}

void singular_warning(std::int32_t KERR) {
  write_fmt(tpcm.EDUNIT, "(/,' ++> Warning: singular solution matrix in SEMFRC; error index = ',I2)", KERR);
  ABORT0(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  stop_if_aborted();
}

// The square-law Newton iteration of one period; false when the sweep ends.
bool iterate_responses(Work& w, const Period& p, const Scales& s, float THETA) {
  SqlCounts counts;
  for (;;) {
    // GETRAO overwrites CRAO, so the current estimate has to be saved before the residual is
    // taken.
    CEQUAL(w.CSAV, w.CRAO, 6);
    forces_at(w, p, s, w.CRAO);
    responses(w.CFORCE, p, s, w.CRFRC, w.CRAO);
    CDIFF(w.CG0, w.CSAV, w.CRAO);
    for (int j = 0; j < 6; ++j) {
      w.CSAV[j] += kCeps;
      forces_at(w, p, s, w.CSAV);
      responses(w.CFORCE, p, s, w.CRFRC, w.CRAO);
      CDIFF(w.CG1, w.CSAV, w.CRAO);
      // Column j, stored contiguously, is the change of all six residuals when response j alone is
      // shifted.
      for (int i = 0; i < 6; ++i) w.GMATD[j * 6 + i] = (w.CG1[i] - w.CG0[i]) / kCeps;
      w.CSAV[j] -= kCeps;
    }
    std::int32_t KERR = 0;
    CSIMQ(w.GMATD, w.CG0, 6, KERR);
    if (KERR != 0) singular_warning(KERR);
    // CSIMQ has replaced the residual in CG0 by the Newton step, which is subtracted from the
    // saved estimate.
    CDIFF(w.CRAO, w.CSAV, w.CG0);
    switch (semfrc_convergence(w.CRAO, w.CG0, p.WAVK, THETA, himem.IW, counts)) {
      case SqlCheck::kIterate: continue;
      case SqlCheck::kStopSweep: return false;
      case SqlCheck::kConverged: break;
    }
    // The forces still belong to the last shifted point, so they are evaluated once more at the
    // accepted responses before the caller stores them.
    forces_at(w, p, s, w.CRAO);
    responses(w.CFORCE, p, s, w.CRFRC, w.CRAO);
    return true;
  }
}

void asymmetry_check(const cfloat* CRFRC) {
  if (!semfrc_flags.FRSTIM) return;
  // Cleared before the test, so only the first pitch pass is examined, whatever its outcome. In
  // head seas a symmetric hull has no roll moment.
  semfrc_flags.FRSTIM = 0;
  if (std::abs(CRFRC[3]) <= kAsymmetry) return;
  write_fmt(tpcm.EDUNIT,
            "(/,' ++> WARNING: This simulation does not rigorously support ','Semisubmersibles',/,"
            "'              lacking bilateral (port-starboard) ','symmetry; proceed with caution')");
  ABORT0(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  stop_if_aborted();
}

// Linearised square-law damping parameter of a resonance, or the user's.
float resonance_damping(std::int32_t user, float percent, float CQ, float force, float WTMP, float inertia,
                        float MASDEN) {
  // The parameter is twice the damping ratio: 5 percent gives 0.10, which semi_pages turns back
  // into 5 by multiplying by 50.
  if (user != 0) return 0.02f * percent;
  const float denom = WTMP * inertia * MASDEN;
  // At resonance damping alone balances the force, so B times velocity equals F. With B = kFac2 x
  // CQ x velocity this gives B squared = kFac2 x CQ x F; dividing B by frequency and inertia gives
  // the parameter.
  return denom != 0.0f ? std::sqrt(std::max(kFac2 * CQ * force, 0.0f)) / denom : 0.0f;
}

}  // namespace

void GETRAO(const cfloat* CFORCE, const float* FCOFS, cfloat* CRFRC, cfloat* CRAO, const float& WH, const float& WP,
            const float& WR, const float& WENC, const float& WH2, const float& WP2, const float& WR2,
            const float& WENC2, const float& GAMHV, const float& GAMPT, const float& GAMRL, const float& W2SCAL,
            const float& WAVK, const float& GPSG, const float& GPSW, const float& YAWFAC, const float& HFCTLP,
            const float& RFCTLP, const float& PFCTLP) {
  for (int i = 0; i < 6; ++i) CRFRC[i] = FCOFS[i] * CFORCE[i];
  // Outside the full square law CRAO is left untouched; callers then use the normalised forces
  // only.
  if (tpcm.SQLFRC != kFullSquareLaw) return;
  const VesselBlock& v = tpcm.v1;
  const float we2 = nonzero(WENC2);
  // Surge, sway and yaw have no restoring, so the response is force over inertia with the sign
  // reversed.
  CRAO[0] = -GPSG * WAVK * CRFRC[0] / we2;
  CRAO[1] = -GPSW * WAVK * CRFRC[1] / we2;
  CRAO[5] = -WAVK * YAWFAC * CRFRC[5] / we2;
  if (WH2 <= 0.0f) {
    CRAO[2] = -CRFRC[2] * W2SCAL / we2;
  } else {
    // Only user-given damping enters here, since the drag sum already carries the square-law part.
    // At WENC = WH a parameter of 0.1 gives ten times the static response.
    const float Q = v.LHVDMP == 1 ? GAMHV * WENC * WH : 0.0f;
    CRAO[2] = WH2 * CRFRC[2] / cfloat(nonzero(WH2 - WENC2), Q);
  }
  auto rotation = [&](int i, float W2, float W, float GAM, std::int32_t user) {
    if (W2 <= 0.0f) {
      CRAO[i] = -WAVK * CRFRC[i] * W2SCAL / we2;
    } else {
      const float Q = user == 1 ? GAM * WENC * W : 0.0f;
      CRAO[i] = WAVK * W2 * CRFRC[i] / cfloat(nonzero(W2 - WENC2), Q);
    }
  };
  rotation(4, WP2, WP, GAMPT, v.LPTDMP);
  rotation(3, WR2, WR, GAMRL, v.LRLDMP);
  if (tendon_case()) {
    CRAO[2] *= HFCTLP;
    CRAO[3] *= RFCTLP;
    CRAO[4] *= PFCTLP;
  }
}

SqlCheck semfrc_convergence(const cfloat* CRAO, const cfloat* CG0, float WAVK, float THETA, std::int32_t IW,
                            SqlCounts& counts) {
  for (int i = 0; i < 6; ++i) {
    float RAMP = std::abs(CRAO[i]);
    if (RAMP == 0.0f) RAMP = kAbsErr;
    // Rotations carry a factor WAVK from GETRAO; dividing it out makes them comparable with the
    // translations under the same absolute limit.
    const float AMPFAC = i < 3 ? RAMP : ratio(RAMP, WAVK);
    if (std::abs(CG0[i]) / RAMP < kRelErr || AMPFAC <= kAbsErr) continue;
    counts.NCOUNT += 1;
    // The first failing degree of freedom ends the check, so a step counts once however many fail.
    // The prompt comes at the 101st failure.
    if (counts.NCOUNT <= kChecksPerPrompt) return SqlCheck::kIterate;
    counts.NTOTL += kChecksPerPrompt;
    const std::int32_t u = tpcm.EDUNIT;
    const float period = IW >= 1 && IW <= 100 ? tpcm.T(IW) : 0.0f;
    write_fmt(u,
              "(/,' ++> Warning: No RAO convergence after ',I4,' iterations for',/,"
              "'     heading, = ',F5.1,', wave period =',F5.1,', DOF = ',I1)",
              counts.NTOTL, THETA * kDegPerRad, period, i + 1);
    write_fmt(u,
              "(/,'     Enter 1 to continue with current estimate,',/,"
              "'     enter 99 to terminate additional RAO ','determinations OR ...',/)");
    ABORT3(u, platform::kKeyboardUnit, tpcm.LBACK);
    if (tpcm.LBACK < 0) platform::stop_program(platform::kExitOk);
    if (tpcm.LBACK == 99) {
      tpcm.NWP = std::max(IW - 1, 2);
      return SqlCheck::kStopSweep;
    }
    if (tpcm.LBACK == 1) continue;  // accept the estimate of this degree
    // Any other answer iterates on. This failure counts as the first, so 100 more pass before the
    // next prompt.
    counts.NCOUNT = 1;
    return SqlCheck::kIterate;
  }
  return SqlCheck::kConverged;
}

void SEMFRC(std::int32_t& NPASS2) {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  HIMEM& h = himem;
  SIMCOM& c = simcom;
  wavcom.DWATRP = t.DWATR * 0.001f;
  // Starting values for the terms GETRAO may read before each resonance pass replaces its own.
  if (NPASS2 == 0) c.GAMHV = c.GAMRL = c.GAMPT = kStartDamping;
  const Scales s = scales();
  Work w{};

  for (;;) {
    const bool resonance = NPASS2 <= 2;
    float THETA = 0.0f, VTEMP = 0.0f;
    Period p{};
    std::int32_t last = 1;
    if (resonance) {
      p.VCUR2 = 0.0f;
      // Beam seas excite roll; head seas serve pitch and heave.
      THETA = NPASS2 == kRollPass ? kHalfPi : 0.0f;
      p.WTMP = NPASS2 == kRollPass ? h.WR : NPASS2 == kPitchPass ? h.WP : h.WH;
      // A mode without a natural frequency is sized at the hull's own scale frequency instead.
      if (p.WTMP == 0.0f) p.WTMP = s.WSCAL;
      float kh = 0.0f;
      WAVVEC(h.WCONST * p.WTMP, kh);
      // WAVVEC yields wave number times depth: 3 in a depth of 100 gives 0.03.
      p.WAVK = ratio(kh, t.DEPTH);
    } else {
      last = std::clamp(t.NWP, 0, kNarray);
      THETA = h.RAOANG(wavcom.IRAO) / kDegPerRad;
      VTEMP = v.VFWD;
      p.VCUR2 = v.VFWD * v.VFWD;
    }
    const float VCOMP = resonance ? 0.0f : VTEMP * std::cos((h.RAOANG(wavcom.IRAO) - v.VGLDIR) / kDegPerRad);
    THETA = nonzero(THETA);
    const float SINT = std::sin(THETA), COST = nonzero(std::cos(THETA));
    // Without the full or fixed-vessel option, drag is summed in the resonance passes only, where
    // it sizes the damping.
    const bool drag = t.SQLFRC == kFullSquareLaw || t.SQLFRC == kFixedVessel ||
                      (t.SQLFRC == kResonantOnly && resonance);

    // The counter lives in himem because iterate_responses reads the current period from there.
    for (h.IW = 1; h.IW <= last; ++h.IW) {
      INDXUP();
      if (!resonance) {
        p.WTMP = h.RLDUM(h.LW);
        p.WAVK = h.RLDUM(h.LWK);
      }
      // Speed along the wave heading shifts the frequency: 0.6 - 5 x 0.036 = 0.42.
      p.WENC = nonzero(p.WTMP - VCOMP * p.WAVK);
      p.WENC2 = p.WENC * p.WENC;
      p.WKX = p.WAVK * COST;
      p.WKY = p.WAVK * SINT;
      if (t.LSLPHT <= 0) {
        p.WVAMP = 0.5f * t.SLPHT;
      } else {
        float kh = 0.0f;
        WAVVEC(h.WCONST * p.WTMP, kh);
        // The input is a slope in degrees, and amplitude is slope over wave number: 2 degrees at
        // 0.03 gives about 1.16.
        p.WVAMP = (t.SLPHT / kDegPerRad) * ratio(t.DEPTH, kh);
      }
      p.WVAMP = kSqrt2 * p.WVAMP;
      const float FK = v.DISPL * p.WAVK;
      p.FCOFS[0] = p.FCOFS[1] = ratio(1.0f, FK);
      p.FCOFS[2] = ratio(1.0f, s.HVFC);
      p.FCOFS[3] = ratio(1.0f, s.RLFC * p.WAVK);
      p.FCOFS[4] = p.FCOFS[5] = ratio(1.0f, s.PTFC * p.WAVK);
      CCLEAR(w.CFORCE, 6);
      CCLEAR(w.CFKF, 6);
      CCLEAR(w.CRAO, 6);
      // CRAO is zero here, so these sums are for a vessel held still, and the responses from them
      // start the iteration.
      sum_members(w.CFKF, p, 0, wavcom.DWATRP, w.CRAO);
      CEQUAL(w.CFORCE, w.CFKF, 6);
      if (drag) sum_members(w.CFORCE, p, 1, s.ACLFAC, w.CRAO);
      responses(w.CFORCE, p, s, w.CRFRC, w.CRAO);
      // A stopped sweep returns before this period is stored.
      if (t.SQLFRC == kFullSquareLaw && !resonance && !iterate_responses(w, p, s, THETA)) return;
      if (!resonance) {
        h.CXDUM(h.LSG) = w.CRFRC[0];
        h.CXDUM(h.LSW) = w.CRFRC[1];
        h.CXDUM(h.LHV) = w.CRFRC[2];
        h.CXDUM(h.LRL) = w.CRFRC[3];
        h.CXDUM(h.LPT) = w.CRFRC[4];
        h.CXDUM(h.LYA) = w.CRFRC[5];
      }
    }
    if (!resonance) return;

    // Resonance pass: the damping of its mode.
    if (NPASS2 == kPitchPass) asymmetry_check(w.CRFRC);
    const float TRLFAC = std::abs(w.CFORCE[3]) * p.WVAMP;
    const float TPTFAC = std::abs(w.CFORCE[4]) * p.WVAMP;
    const float THVFAC = std::abs(w.CFORCE[2]) * p.WVAMP;
    if (NPASS2 == kRollPass) {
      c.GAMRL = resonance_damping(v.LRLDMP, v.RLDAMP, c.CQRL, TRLFAC, p.WTMP, h.ROLI, s.MASDEN);
    } else if (NPASS2 == kPitchPass) {
      c.GAMPT = resonance_damping(v.LPTDMP, v.PTDAMP, c.CQPT, TPTFAC, p.WTMP, h.PTCHI, s.MASDEN);
    } else {
      c.GAMHV = resonance_damping(v.LHVDMP, v.HVDAMP, c.CQHV, THVFAC, p.WTMP, h.HVMAS, s.MASDEN);
      // Heave is the last pass; returning before the increment leaves NPASS2 at 2, and the caller
      // must raise it to get the sweep.
      return;
    }
    NPASS2 += 1;
  }
}

}  // namespace harlox
