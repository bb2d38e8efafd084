#include "lowfreq/square_law.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "environment/loads.hpp"
#include "lowfreq/ldamp.hpp"
#include "lowfreq/qdamp.hpp"
#include "lowfreq/qdynam_work.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "statics/towline_end.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/roots.hpp"

namespace harlox {

namespace {

// A damping or variance share whose divisor is 0 (a mode that does not
// swing: zero frequency, no damping) is 0, never an infinity or a NaN.
float share(float num, float den) { return den != 0.0f ? num / den : 0.0f; }

constexpr float kPi = 3.1415927f;
// Share of the raw line damping of surge and low sway-yaw (1 / 2000, since
// their damping factors carry the 2 of 2 / (M w)); the other modes divide
// by 1000 M w.
constexpr float kLineDampingShare = 0.0005f;
constexpr float kLineDampingScale = 1000.0f;
// A damping in percent of critical enters the ratios divided by this.
constexpr float kPercentToRatio = 50.0f;
// Hull square-law constant per unit of DWATR x TCURCF x area / G; the yaw
// term takes twice it on the cube of a quarter of the waterline length.
constexpr float kHullDrag = 0.0006f;
constexpr float kHullYawDrag = 0.0012f;
// Multiplies the lines' square-law dissipation.
constexpr float kLineDrag = 0.451f;
// Tolerances and iterations of the root search; the failure dialogue grants
// this many more iterations per answer 99.
constexpr float kRootTolerance = 0.01f;
constexpr std::int32_t kRootIterations = 100;
constexpr std::int32_t kMoreIterations = 99;
// The units of the variance's last place within which CUBIC's value at its
// root is known (its three terms, each rounded, and the bracket's step).
constexpr float kCubicRoundings = 16.0f;
// RTMI1's result code for a search that did not converge.
constexpr std::int32_t kNotConverged = 1;
// Sway-yaw standard deviations below this take no square-law damping.
constexpr float kLeastSwayYawDeviation = 1.0e-10f;

constexpr int kSurge = 1;
constexpr int kLowSwayYaw = 2;
constexpr int kHighSwayYaw = 3;
constexpr int kRoll = 4;
constexpr int kPitch = 5;

// Slots of the per-mode records.
constexpr int kTotalDampingSlot = 10;
constexpr int kSquareLawSlot = 11;
constexpr int kLineShareSlot = 12;
constexpr int kEquivalentSlot = 13;
constexpr int kTotalVarianceSlot = 14;
constexpr int kVirtualMassSlot = 23;
// The nine per-source variance terms: wind, current, sea and swell drift,
// sea and swell drag (15 to 20), and the three user forces (31 to 33).
constexpr int kSourceVarianceSlots[] = {15, 16, 17, 18, 19, 20, 31, 32, 33};

float& slot(int mode, int s) { return equilb.mode_record(mode)(s); }

bool spar() { return tpcm.SIMTYP() == kCreatorSpar; }

// The tanker on a hawser from a moored buoy.
bool hawser_and_buoy() { return tpcm.SIMTYP() == kCreatorCalmBuoy && tpcm.v1.IARCO == 1; }

// The user's damping switch and value (percent of critical) of a mode.
struct UserDamping {
  std::int32_t on;
  float percent;
};
UserDamping user_damping(int mode) {
  const VesselBlock& v = tpcm.v1;
  switch (mode) {
    case kSurge: return {v.LSGLFD, v.SGLFDP};
    case kLowSwayYaw: return {v.LSWLFD, v.SWLFDP};
    case kHighSwayYaw: return {v.LYWLFD, v.YWLFDP};
    case kRoll: return {v.LRLDMP, v.RLDAMP};
    default: return {v.LPTDMP, v.PTDAMP};
  }
}

// The damping that the lines' wave-frequency motion adds (sea or swell only).
void wave_line_damping(QdynamWork& w) {
  if (tpcm.LRANDM == 0 && tpcm.LSWELL == 0) return;
  EQUILB& e = equilb;
  float HAMLIN = 0.0f, HMLIN2 = 0.0f, HMLIN3 = 0.0f;
  const bool hawser = hawser_and_buoy();

  LDAMP2(kSurge, e.GAMLIN(), HAMLIN);
  // The hawser enters surge only in the hawser-and-buoy arrangement.
  e.GAMLIN() = hawser ? kLineDampingShare * e.GAMFAC() * (e.GAMLIN() * e.BTORAT + HAMLIN)
                      : kLineDampingShare * e.GAMFAC() * e.GAMLIN();

  LDAMP2(kLowSwayYaw, e.GMLIN2(), HMLIN2);
  e.GMLIN2() = kLineDampingShare * w.GMFAC2 * (e.GMLIN2() + HMLIN2);
  if (hawser) e.GMLIN2() = e.GMLIN2() * e.BEQRAT;

  LDAMP2(kHighSwayYaw, e.GMLIN3(), HMLIN3);
  e.GMLIN3() = share(e.GMLIN3() + HMLIN3, kLineDampingScale * e.EMIHI() * e.WYAWHI());

  if (spar()) {
    LDAMP2(kRoll, e.GMLIN4(), HAMLIN);
    e.GMLIN4() = share(e.GMLIN4(), kLineDampingScale * e.EMI4() * e.WROLL());
    e.GMTOT4() += e.GMLIN4();
    LDAMP2(kPitch, e.GMLIN5(), HAMLIN);
    e.GMLIN5() = share(e.GMLIN5(), kLineDampingScale * e.EMI5() * e.WPTCH());
    e.GMTOT5() += e.GMLIN5();
  }
  // In the hawser-and-buoy arrangement the high sway-yaw value follows
  // from the low one.
  if (hawser) e.GMLIN3() = share(e.GMLIN2(), e.BEQRAT) * share(0.5f * tpcm.v1.TLWL(), ergcom.REQLIB);
}

// Line damping and dynamic positioning into the totals of modes 1 to 3.
void line_and_positioning_damping() {
  EQUILB& e = equilb;
  e.GAMTOT() += e.GAMLIN();
  e.GMTOT2() += e.GMLIN2();
  e.GMTOT3() += e.GMLIN3();
  const VesselBlock& v = tpcm.v1;
  if (BITVAL(v.DPRFLG, kPositionControlBit) == 1) {
    e.GAMTOT() += v.DPXDMP / kPercentToRatio;
    e.GMTOT2() += v.DPYDMP / kPercentToRatio;
  }
  if (BITVAL(v.DPAFLG, kHeadingControlBit) == 1) e.GMTOT3() += v.DPADMP / kPercentToRatio;
}

// The user's override, the equivalent damping's start and the variances of
// one mode: each per-source term divided by the total damping ratio.
void mode_variances(int mode) {
  const UserDamping user = user_damping(mode);
  float& T = slot(mode, kTotalDampingSlot);
  if (user.on != 0) T = user.percent / kPercentToRatio;
  slot(mode, kEquivalentSlot) = T;
  float sum = 0.0f;
  for (int s : kSourceVarianceSlots) {
    slot(mode, s) = share(slot(mode, s), T);
    sum += slot(mode, s);
  }
  slot(mode, kTotalVarianceSlot) = sum;
}

// The user-damping switches that skip a mode's square-law damping.
bool square_law_skipped(int mode) { return user_damping(mode).on != 0; }

// The failure dialogue of a root search that did not converge: goes on
// only on the answer 99 in an interactive run, else stops the program.
void ask_for_more_iterations() {
  const std::int32_t u = tpcm.EDUNIT;
  write_fmt(u, "(/,A,A,/,A,/,A,/)", std::string_view(" ++> Convergence failure In TISKAR/QDYNAM square-law "),
            std::string_view("damping algorithms..."),
            std::string_view("     Check data file and rerun simulation OR input 99 after"),
            std::string_view("     \"<<RETURN>> to continue:\" Prompt for additional iterations"));
  tpcm.LBACK = 0;
  PRSRET(u, platform::kKeyboardUnit, tpcm.LBACK);
  if (tpcm.LBACK != kMoreIterations || u == platform::kDiagnosticsUnit) {
    platform::stop_program(platform::kExitError, "Convergence failure In TISKAR/QDYNAM square-law damping algorithms");
  }
}

// The tolerance of CUBIC's value at its root: kRootTolerance, or the
// rounding of the variance where that is coarser. CUBIC's terms at the root
// are as large as the variance, so its value is known only to some units of
// the variance's last place: above some 5,000 (ft^2 or m^2; a strong
// current spectrum) the fixed tolerance could be missed for ever.
float cubic_tolerance(float VARYTP) {
  return std::max(kRootTolerance, kCubicRoundings * std::numeric_limits<float>::epsilon() * VARYTP);
}

// The standard deviation under square-law damping: the root of CUBIC on
// [0, 2 SIGTMP], asking for more iterations while the search fails.
float cubic_root(float SIGTMP) {
  std::int32_t ITERN = kRootIterations;
  const float EPSF = cubic_tolerance(equilb.VARYTP);
  for (;;) {
    float s = 0.0f, FVAL = 0.0f;
    std::int32_t IER = 0;
    RTMI1(s, FVAL, CUBIC, 0.0f, 2.0f * SIGTMP, kRootTolerance, EPSF, ITERN, IER);
    if (IER != kNotConverged) return s;
    ask_for_more_iterations();
    ITERN += kRootIterations;
  }
}

// The two parts of a mode's square-law coefficient.
struct SquareLawTerms {
  float line;  // GAMTMP: 0.451 times the lines' dissipation of the mode
  float hull;  // H: the hull's drag in current along the mode
};

float hull_term(float area) { return kHullDrag * tpcm.DWATR * tpcm.v1.TCURCF() * area / wavcom.G; }

// The lines' dissipation from QDAMP2, adjusted in the hawser-and-buoy
// arrangement, and the hull term of mode 1, 2 or 3.
SquareLawTerms square_law_terms(const QdynamWork& w, int mode) {
  const VesselBlock& v = tpcm.v1;
  const bool hawser = hawser_and_buoy();
  const bool legacy = tpcm.LEGACY_ID != 0;
  float D = 0.0f;
  QDAMP2(mode, D);
  switch (mode) {
    case kSurge: {
      if (hawser) D = D * equilb.BTORAT;
      // The hull area seen along the offset direction.
      const float EFFXAR = legacy ? v.XCURAR : APERP(v.XCURAR, v.YCURAR, w.RELANG);
      return {kLineDrag * D, hull_term(EFFXAR)};
    }
    case kLowSwayYaw: {
      if (hawser) D = D * equilb.BEQRAT;
      if (v.LSPM != 0) {
        // A swing of one radian about the mooring point moves the hull and
        // the fairleads by the arm, and drag dissipates as the cube of the
        // motion: both terms take the arm cubed.
        const float arm = w.SPMARM;
        return {kLineDrag * D * arm * arm * arm, hull_term(v.YCURAR) * arm * arm * arm};
      }
      const float EFFYAR = legacy ? v.YCURAR : APERP(v.XCURAR, v.YCURAR, w.RELANG + 0.5f * kPi);
      return {kLineDrag * D, hull_term(EFFYAR)};
    }
    default: {
      if (hawser) D = share(D, equilb.BEQRAT) * share(0.5f * v.TLWL(), ergcom.REQLIB);
      const float quarter = 0.25f * v.TLWL();
      const float H = kHullYawDrag * tpcm.DWATR * v.TCURCF() * v.YCURAR * quarter * quarter * quarter / wavcom.G;
      return {kLineDrag * D, H};
    }
  }
}

// The square-law damping of mode 1, 2 or 3: the root s of CUBIC is the
// standard deviation under the damping T + Q with Q = T CYQTP s; the
// variances shrink by T / (T + Q).
void mode_square_law(const QdynamWork& w, int mode) {
  EQUILB& e = equilb;
  const float T = slot(mode, kTotalDampingSlot);
  const float M = slot(mode, kVirtualMassSlot);
  float& Q = slot(mode, kSquareLawSlot);
  e.VARYTP = slot(mode, kTotalVarianceSlot);
  const float SIGTMP = std::sqrt(e.VARYTP);
  const SquareLawTerms terms = square_law_terms(w, mode);
  if (mode != kSurge) Q = 0.0f;
  const bool searched = mode == kSurge || !(SIGTMP < kLeastSwayYawDeviation);
  if (searched) {
    e.CYQTP = share(terms.hull + terms.line, M * T);
    // Without response the root is 0 (CUBIC is c s^3 + s^2 then), and a
    // search on the empty bracket [0, 0] would give no number.
    const float s = SIGTMP > 0.0f ? cubic_root(SIGTMP) : 0.0f;
    Q = T * e.CYQTP * s;
  }
  const float E = T + Q;
  slot(mode, kEquivalentSlot) = E;
  // The lines' share Q line / (hull + line): a fraction of Q that rounds to
  // no more than 1, so the hull's part Q - share is never below 0.
  slot(mode, kLineShareSlot) = Q * share(terms.line, terms.hull + terms.line);
  const float VARRAT = share(T, E);
  for (int s : kSourceVarianceSlots) slot(mode, s) = slot(mode, s) * VARRAT;
  slot(mode, kTotalVarianceSlot) = e.VARYTP * VARRAT;
}

void square_law_damping(const QdynamWork& w) {
  equilb.GAMQSG() = 0.0f;
  equilb.GMLNSG() = 0.0f;
  for (int mode : {kSurge, kLowSwayYaw, kHighSwayYaw}) {
    if (!square_law_skipped(mode)) mode_square_law(w, mode);
  }
}

}  // namespace

float CUBIC(const float& SIGX) {
  return equilb.CYQTP * SIGX * SIGX * SIGX + SIGX * SIGX - equilb.VARYTP;
}

void square_law_stage(QdynamWork& w) {
  const BargeTowlineEnd barge_end;
  wave_line_damping(w);
  line_and_positioning_damping();
  mode_variances(kSurge);
  mode_variances(kLowSwayYaw);
  mode_variances(kHighSwayYaw);
  if (spar()) {
    mode_variances(kRoll);
    mode_variances(kPitch);
  }
  square_law_damping(w);
}

}  // namespace harlox
