/*
 * Finds the pose at which a moored body balances an applied load, by Newton steps on a
 * six-component residual. The evaluation routine turns a pose into mooring loads, a body rotation
 * and a residual held in a shared search record; the solver combines that with the applied load
 * and a reference load kept from offset 1, so that offset must be run before later ones. Each step
 * evaluates the base pose first, since the hawser pull and the applied load use its rotation, and
 * then six perturbed poses for the Jacobian. Failures go to a menu that ends the search or
 * restarts it.
 */
#include "mooring/eqfnd2.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "lines/fmoor2.hpp"
#include "lines/layers.hpp"
#include "lines/loadup.hpp"
#include "mooring/recovery_menu.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/matrix.hpp"
#include "util/output.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

// The poses and the reference load start at zero, so they mean nothing until offset 1 has been
// run.
constexpr Eqfnd2Kept kFreshKept{{0.1f, 0.1f, 0.1f, 0.001f, 0.001f, 0.001f}, {}, {}, {}};
// Convergence tolerance on each component of the Newton step.
constexpr float kDXERR[6] = {0.01f, 0.01f, 0.01f, 0.001f, 0.001f, 0.001f};
// Limit on each rotation component, radians.
constexpr float kANGLIM = 3.0f;
// Steps are counted from 0 and tested after the increment, so the 201st step is the one that trips
// the limit. A restart from the menu begins a new count.
constexpr std::int32_t kMaxSteps = 200;
constexpr std::int32_t kAveragingFrom = 25;
constexpr std::int32_t kDebugOn = 1;

enum class Failure { kNullDeterminant, kConvergence };

// What the evaluations of one call share.
struct Search {
  // The caller's own structure: every evaluation overwrites it, the perturbed ones included, so it
  // matches the returned pose only after the closing evaluation.
  const EquilibriumLines& lines;
  EquilibriumLoads& out;
  std::int32_t MINLN, MAXLN;
  std::int32_t& IOFLAG;
  MooringTables tables;
  float HVCNST;  // heave restoring per unit vertical displacement
  float RLCNST;  // restoring moment per radian about earth x
  float PTCNST;  // restoring moment per radian about earth y
  float ZORGN;   // centre of gravity above the keel: moment and rotation centre of the search
  float VESAN0;  // case heading, radians
  float FVEC[6] = {};
  float R[9] = {};  // body rotation of the last evaluation, vessel to earth components
};

void copy6(float* to, const float* from) { std::copy(from, from + 6, to); }

// One evaluation at the pose X: the mooring loads, the body rotation and the
// mooring-and-hydrostatic residual FVEC. The final one takes moments about
// the case's moment centre and records each line's geometry.
void evaluate(Search& s, const float* X, bool final) {
  EQUILB& E = equilb;
  float RVES[2] = {};
  float ZCGVAR = 0.0f, VESANG = 0.0f;
  VARUPD(X, RVES, ZCGVAR, VESANG, s.VESAN0, E.ROTDIR.data(), E.ROTVAL, E.ROTMOD);
  const MooringPose pose{{RVES[0], RVES[1]}, VESANG, s.VESAN0, ZCGVAR,
                         {E.ROTDIR(1), E.ROTDIR(2), E.ROTDIR(3)}, E.ROTVAL, E.ROTMOD};
  MooringPerturbation mode;
  mode.EPS = eqfnd2_kept.EPS;
  LINCOM& L = lincom;
  const EquilibriumLines& l = s.lines;
  const MooringLines ml{tpcm.ANGDEP.data(), L.ANGDPP.data(), L.RANC.data(),  L.RANCP.data(),
                        L.ZANCP.data(),     tpcm.RFLD.data(), L.LINEID.data(), s.MINLN,
                        s.MAXLN,            final ? kStoreLineGeometry : kNoLineGeometry,tpcm.TENDON_FLG,
                        l.TOPTH,            l.TOPTZ,            l.TOPTT,           l.TOPAN,
                        l.BOTLIN,           l.BOTAN,            l.LINERG};
  // The search needs moments about the centre of gravity, because the applied moment and the
  // reference load are taken there. The final evaluation moves the moment centre for the caller's
  // totals, which leaves the moments in FVEC on another basis; the solver does not read FVEC after
  // it.
  const MooringCentres centres = final ? MooringCentres{tpcm.XMCTR(), tpcm.YMCTR(), tpcm.ZMCTR(), 0.0f, 0.0f, s.ZORGN}
                                       : MooringCentres{0.0f, 0.0f, s.ZORGN, 0.0f, 0.0f, s.ZORGN};
  MooringWarning warn{s.IOFLAG, 0, tpcm.EDUNIT, platform::kKeyboardUnit};
  MooringLoads m{};
  FMOOR2(m, pose, mode, s.tables, ml, centres, warn);
  s.IOFLAG = warn.IOFLAG;
  s.out = EquilibriumLoads{m.PITANG, m.ROLANG, m.YAWANG, m.FGXMOR, m.FGYMOR, m.FGZMOR, m.TGXMOR, m.TGYMOR,
                           m.TGZMOR, m.FVXMOR, m.FVYMOR, m.FVZMOR, m.TVXMOR, m.TVYMOR, m.TVZMOR, m.ERGMOR};
  // R = ROTVO^T * ZROTL * ROTVO: the rotation ZROTL re-expressed through the change of axes ROTVO.
  float ZV[9];
  GMPRD(m.ZROTL, m.ROTVO, ZV, 3, 3, 3);
  GTPRD(m.ROTVO, ZV, s.R, 3, 3, 3);

  // Roll and pitch are vessel-axis angles and the residual is in earth axes, so they are turned by
  // the case heading first. At a heading of 90 degrees, c = 0 and sn = 1, giving thx = -PITANG and
  // thy = ROLANG.
  const float c = std::cos(s.VESAN0), sn = std::sin(s.VESAN0);
  const float thx = m.ROLANG * c - m.PITANG * sn;
  const float thy = m.PITANG * c + m.ROLANG * sn;
  s.FVEC[0] = m.FGXMOR;
  s.FVEC[1] = m.FGYMOR;
  // Hydrostatic restoring opposes the displacement: a rise of the body (X[2] positive) lowers the
  // net upward force.
  s.FVEC[2] = m.FGZMOR - s.HVCNST * X[2];
  s.FVEC[3] = m.TGXMOR - s.RLCNST * thx;
  s.FVEC[4] = m.TGYMOR - s.PTCNST * thy;
  s.FVEC[5] = m.TGZMOR;
}

// The applied load in earth axes (force, then moment about the centre of
// gravity), with the rotation R of the base evaluation.
void applied_load(const Search& s, const float* FEXT, std::int32_t FCVES, std::int32_t TQVES, const float* FAPPNT,
                  float* FLOC) {
  // Lever arm from the centre of gravity; the point is given above the keel, hence the subtraction
  // of VKG from its height alone.
  const float a[3] = {FAPPNT[0], FAPPNT[1], FAPPNT[2] - tpcm.v1.VKG};
  float Fb[3];
  if (FCVES == 1) {
    std::copy(FEXT, FEXT + 3, Fb);
  } else {
    // The arm is in vessel axes, so an earth-axis force is brought into them with the transpose of
    // R before the cross product.
    GTPRD(s.R, FEXT, Fb, 3, 3, 1);
  }
  float axF[3];
  XPROD(a, Fb, axF);
  // A vessel-axis moment is added before the rotation to earth axes, an earth-axis one after it;
  // swapping the two would turn the moment wrongly or not at all.
  if (TQVES == 1) {
    const float m[3] = {axF[0] + FEXT[3], axF[1] + FEXT[4], axF[2] + FEXT[5]};
    GMPRD(s.R, m, FLOC + 3, 3, 3, 1);
  } else {
    GMPRD(s.R, axF, FLOC + 3, 3, 3, 1);
    for (int i = 0; i < 3; ++i) FLOC[3 + i] += FEXT[3 + i];
  }
  if (FCVES == 1) {
    GMPRD(s.R, FEXT, FLOC, 3, 3, 1);
  } else {
    std::copy(FEXT, FEXT + 3, FLOC);
  }
}

// The hawser case: the applied vertical force becomes the vertical pull the
// hawser's table gives for the applied horizontal pull at the fairlead's
// present height.
void hawser_pull(const Search& s, const float* X, float* FEXT, std::int32_t& ILAYR, float& DELLAY) {
  const std::int32_t h = tpcm.HAWSLN;
  const float p[3] = {tpcm.RFLD(1, h), tpcm.RFLD(2, h), tpcm.RFLD(3, h) - tpcm.v1.VKG};
  float Rp[3];
  GMPRD(s.R, p, Rp, 3, 3, 1);
  // Height change of the fairlead: what the rotation adds to its height relative to the centre of
  // gravity, plus the heave.
  const float DFLZG = Rp[2] - p[2] + X[2];
  const LINCOM& L = lincom;
  std::int32_t OUTWRN = 0;
  SETLYR(tpcm.NLAYER, L.MIDLYR, L.DLAYER, tpcm.ZSPAN, DFLZG, ILAYR, DELLAY, OUTWRN);
  const float HLDTMP = std::sqrt(FEXT[0] * FEXT[0] + FEXT[1] * FEXT[1]);
  std::int32_t IER = 0, MIN = 1;
  BSRCH(L.HLOD.data(), HLDTMP, IER, MIN, tpcm.v1.NUMTAB());
  float theta = 0.0f;
  INTRPS(L.HLOD.data(), L.TOPANG.at(1, ILAYR, tpcm.HAWSTP), HLDTMP, theta, MIN, DELLAY);
  // Overwrites the caller's vertical force. The horizontal components stay as given, so the pull
  // can be worked out afresh at each Newton step; a positive angle gives a downward force.
  FEXT[2] = -HLDTMP * std::tan(theta);
}

std::string_view failure_text(Failure why) {
  return why == Failure::kNullDeterminant ? "Null Determinant" : "Convergence failure";
}

void write_menu(Failure why, std::int32_t INCVAL) {
  const std::int32_t u = tpcm.EDUNIT;
  write_fmt(u, "(/' ++> ',A,' in equilibrium position search at offset number ',I2,';')", failure_text(why), INCVAL);
  write_text(u, "     enter \"C\" to Continue with current estimate");
  write_text(u, "     enter \"Q\" to Quit and proceed to next sequence");
  write_text(u, "     enter \"R\" to Resume search from current estimate");
  write_text(u, why == Failure::kNullDeterminant ? "     enter \"I\" to Inspect EPS  & adjust on the fly"
                                                 : "     enter \"I\" to Inspect XVEC & adjust on the fly");
  write_text(u, "     enter \"Z\" to Zero out estimate & retry from scratch, or");
}

// Answer I: the six values listed and each offered for a new value.
void inspect(std::string_view name, float* v) {
  const std::int32_t u = tpcm.EDUNIT;
  write_fmt(u, "(3X,A,'(I),I=1,6:'/1X,1P,6E12.3/)", name, v[0], v[1], v[2], v[3], v[4], v[5]);
  for (int n = 1; n <= 6; ++n) {
    const std::string prompt = "New value (" + std::to_string(n) + ") (c/r for no change):";
    WRTLIN(prompt, static_cast<std::int32_t>(prompt.size()), u);
    float x = v[n - 1];
    logical cr = 0;
    CRREAD(x, cr, platform::kKeyboardUnit);
    // A bare return leaves the value alone. Changed EPS values stay in force for later calls until
    // the kept values are reset.
    if (cr == 0) v[n - 1] = x;
  }
}

// The recovery menu after a failed search. A silent run stops here; so does
// the answer A.
Recovery recovery_menu(Failure why, std::int32_t INCVAL, logical& ITFAIL) {
  return ask_recovery(
      [&] { write_menu(why, INCVAL); }, "     enter \"A\" to Abort the simulation: ", true, [&] { ITFAIL = 1; },
      std::string(failure_text(why)) + " in equilibrium position search at offset number " + std::to_string(INCVAL));
}

// The start pose by the offset number.
void start_pose(std::int32_t INCVAL, float* X) {
  // Offset 2 has one earlier result and cannot extrapolate, so it starts from whatever the caller
  // left in XVEC. From offset 3 the last change is repeated: kept values of 4 and then 10 give a
  // start of 2 * 10 - 4 = 16.
  const Eqfnd2Kept& k = eqfnd2_kept;
  if (INCVAL == 1) {
    std::fill(X, X + 6, 0.0f);
  } else if (INCVAL > 2) {
    for (int i = 0; i < 6; ++i) X[i] = 2.0f * k.XVEC_LAST[i] - k.XVEC_NEXT_TO_LAST[i];
  }
}

// The Newton update by the step count: plain below 25 steps, then in turn
// averaged with the stored iterate and stored.
void newton_update(std::int32_t ITRATN, float* X, const float* DXVEC) {
  float* last = eqfnd2_kept.XVEC_LAST;
  VECDIF(X, X, DXVEC, 6);
  if (ITRATN < kAveragingFrom) return;
  // Step 25 is odd and stores its pose; step 26 takes its Newton step and then moves to the
  // midpoint between the result and that store. An iteration jumping between two poses is thus
  // drawn to the middle.
  if (ITRATN % 2 == 0) {
    VECAVG(X, X, last, 6);
  } else {
    copy6(last, X);
  }
}

}  // namespace

Eqfnd2Kept eqfnd2_kept = kFreshKept;

// Also brings back the default difference steps, undoing changes made from the menu.
void reset_eqfnd2_kept() { eqfnd2_kept = kFreshKept; }

void VECDIF(float* VECOUT, const float* VECIN1, const float* VECIN2, const std::int32_t& N) {
  for (std::int32_t i = 0; i < N; ++i) VECOUT[i] = VECIN1[i] - VECIN2[i];
}

void VECAVG(float* VECOUT, const float* VECIN1, const float* VECIN2, const std::int32_t& N) {
  for (std::int32_t i = 0; i < N; ++i) VECOUT[i] = (VECIN1[i] + VECIN2[i]) * 0.5f;
}

// Halving all six components keeps their proportions. With a clearance of 20 and a heave of 50,
// the heave goes to 25 and then 12.5, and a surge of 100 ends at 25.
PoseLimit limit_pose(float* X, float ANGLIM, float keel_clearance) {
  PoseLimit result = PoseLimit::kWithin;
  for (;;) {
    const bool turned = std::fabs(X[3]) > ANGLIM || std::fabs(X[4]) > ANGLIM || std::fabs(X[5]) > ANGLIM;
    const bool heaved = std::fabs(X[2]) > keel_clearance;
    if (!turned && !heaved) return result;
    // Tested before halving: with a negative clearance even zero heave exceeds the limit, and the
    // loop would never end. The pose is returned as it came in.
    if (heaved && !(keel_clearance > 0.0f)) return PoseLimit::kUnreachable;
    for (int i = 0; i < 6; ++i) X[i] = X[i] * 0.5f;
    result = PoseLimit::kHalved;
  }
}

void EQFND2(float* FEXT, float* XVEC, const std::int32_t& INCVAL, EquilibriumLoads& out,
            const EquilibriumLines& lines, const std::int32_t& FCVES, const std::int32_t& TQVES, const float* FAPPNT,
            std::int32_t& ILAYR, float& DELLAY, std::int32_t& QUITFG, logical& ITFAIL, const std::int32_t& MINLN,
            const std::int32_t& MAXLN, std::int32_t& IOFLAG) {
  Eqfnd2Kept& kept = eqfnd2_kept;
  const auto& v1 = tpcm.v1;
  if (tpcm.NBUG0 == kDebugOn) {
    write_text(tpcm.EDUNIT, " ### In EQFND2:");
    INBUG(tpcm.NBUG, tpcm.EDUNIT, platform::kKeyboardUnit);
  } else {
    tpcm.NBUG = 0;
  }
  Search s{lines,
           out,
           MINLN,
           MAXLN,
           IOFLAG,
           run_mooring_tables(),
           v1.AWP * tpcm.DWATR * 0.001f,
           (v1.VKMT - v1.VKG) * v1.DISPL,
           (v1.VKML - v1.VKG) * v1.DISPL,
           v1.VKG,
           v1.VESAN0};
  ITFAIL = 0;
  const bool hawser = tpcm.CREATR == kCreatorCatenaryMooring && v1.IARCO != 0;
  const float keel_clearance = tpcm.DEPTH - v1.TDRAFT();

  float* X = XVEC;
  start_pose(INCVAL, X);
  evaluate(s, X, false);
  // At offset 1 the pose is zero, so these are the loads of the undisplaced body. Subtracting them
  // from later residuals makes that pose the equilibrium under no applied load; otherwise any net
  // load of the lines there would displace the body.
  if (INCVAL == 1) {
    kept.FVEC0[0] = out.FGXTMP;
    kept.FVEC0[1] = out.FGYTMP;
    kept.FVEC0[2] = out.FGZTMP;
    kept.FVEC0[3] = out.TGXTMP;
    kept.FVEC0[4] = out.TGYTMP;
    kept.FVEC0[5] = out.TGZTMP;
  }

  float XSAV[6], FSAV[6], FLOC[6], DFMAT[36], DXVEC[6];
  std::int32_t Lw[6], Mw[6];
  for (;;) {  // restart
    copy6(XSAV, X);
    std::int32_t ITRATN = 0;
    Failure why = Failure::kConvergence;
    bool converged = false;
    while (!converged) {
      evaluate(s, X, false);
      copy6(FSAV, s.FVEC);
      // Kept so that the menu can average a failed step with the pose it started from.
      copy6(XSAV, X);
      if (hawser) hawser_pull(s, X, FEXT, ILAYR, DELLAY);
      // Must come before the Jacobian loop, whose evaluations replace R. The applied load is held
      // constant in the differences, which affects the step taken but not the pose where the
      // residual vanishes.
      applied_load(s, FEXT, FCVES, TQVES, FAPPNT, FLOC);
      for (int J = 0; J < 6; ++J) {
        const float held = X[J];
        X[J] = X[J] + kept.EPS[J];
        evaluate(s, X, false);
        // Column J, stored by columns as the matrix routines expect, holds the change of all six
        // residuals per unit of X[J].
        for (int I = 0; I < 6; ++I) DFMAT[J * 6 + I] = (s.FVEC[I] - FSAV[I]) / kept.EPS[J];
        // Restores the saved value, as subtracting EPS again could leave a rounding error in the
        // pose.
        X[J] = held;
      }
      float DETRM = 0.0f;
      // Inverts in place, so DFMAT holds the inverse when it multiplies the residual below; a zero
      // determinant means there is no usable inverse.
      MINV(DFMAT, 6, DETRM, Lw, Mw);
      if (DETRM == 0.0f) {
        why = Failure::kNullDeterminant;
        break;
      }
      float FVEC[6];
      for (int i = 0; i < 6; ++i) FVEC[i] = FSAV[i] + FLOC[i] - kept.FVEC0[i];
      GMPRD(DFMAT, FVEC, DXVEC, 6, 6, 1);
      newton_update(ITRATN, X, DXVEC);
      const PoseLimit limit = limit_pose(X, kANGLIM, keel_clearance);
      if (limit == PoseLimit::kUnreachable) break;
      // A halved pose is not the one the Newton step led to, so a small DXVEC proves nothing and
      // another step is needed.
      converged = limit == PoseLimit::kWithin;
      // Tests the raw Newton step, before any averaging. A heave step of 0.02 alone is enough to
      // keep the search going.
      for (int i = 0; i < 6 && converged; ++i) converged = std::fabs(DXVEC[i]) <= kDXERR[i];
      ITRATN = ITRATN + 1;
      if (ITRATN > kMaxSteps) {
        converged = false;  // the step limit comes before the convergence test
        break;
      }
    }
    if (converged) break;

    const Recovery r = recovery_menu(why, INCVAL, ITFAIL);
    // Both answers set ITFAIL and still go through the final evaluation, so the loads are filled
    // in even after a quit. QUITFG is set here but never cleared, which leaves clearing it to the
    // caller.
    if (r == Recovery::kQuit || r == Recovery::kContinue) {
      if (r == Recovery::kContinue) VECAVG(X, X, XSAV, 6);
      if (r == Recovery::kQuit) QUITFG = 1;
      ITFAIL = 1;
      tpcm.LBACK = 0;
      break;
    }
    // After a null determinant X still equals XSAV, so this average changes nothing and the search
    // resumes at the same pose.
    if (r == Recovery::kResume) VECAVG(X, X, XSAV, 6);
    if (r == Recovery::kZero) std::fill(X, X + 6, 0.0f);
    if (r == Recovery::kInspect) inspect(why == Failure::kNullDeterminant ? "EPS" : "XVEC",
                                         why == Failure::kNullDeterminant ? kept.EPS : X);
  }

  evaluate(s, X, true);
  // The older slot must be filled before XVEC_LAST is overwritten; in the other order both would
  // hold the same pose and the extrapolation would predict no movement.
  copy6(kept.XVEC_NEXT_TO_LAST, kept.XVEC_LAST);
  copy6(kept.XVEC_LAST, X);
}

}  // namespace harlox
