#include "statics/spmeqb.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "environment/loads.hpp"
#include "environment/netfor.hpp"
#include "environment/torque.hpp"
#include "hulls/shpfrc.hpp"
#include "lines/fmoor.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/case_units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/local2.hpp"
#include "records/tpcm.hpp"
#include "statics/lindrg.hpp"
#include "statics/plane.hpp"
#include "statics/trttrq.hpp"
#include "util/bits.hpp"
#include "util/dialogue.hpp"
#include "util/matrix.hpp"
#include "util/output.hpp"
#include "util/roots.hpp"
#include "util/stop_cause.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

// The heading scan: windows of about 2 degrees (not 2 pi / 180) starting just
// below -0.5 rad, stepped in 32-bit arithmetic until the upper end passes
// 2 pi - 0.5; that gives 180 windows, the last ending just past a full turn.
constexpr float kWindow = 0.0349071436f;
constexpr float kFirstLower = -0.534907162f;
constexpr float kFirstUpper = -0.5f;
constexpr float kLastUpper = 5.78318548f;

// The root search in one window.
constexpr float kRootTolerance = 1.0e-6f;
constexpr float kNoValueTolerance = 0.0f;
constexpr std::int32_t kRootSteps = 100;
constexpr std::int32_t kRootNotConverged = 1;
constexpr std::int32_t kNoSignChange = 2;

// Half the heading step of the slope that tells a stable heading.
constexpr float kSlopeStep = 0.01f;
// Two headings this close are one heading found at both ends of the scan.
constexpr float kSameHeading = 0.01f;

constexpr std::int32_t kStable = 1;
constexpr std::int32_t kUnstable = 0;
constexpr std::int32_t kAskAlternative = 1;

// The pause on the screen unit (none in a silent run), then the error stop.
[[noreturn]] void pause_and_stop(std::int32_t IOSCRN, std::string cause) {
  PRSRET(IOSCRN, platform::kKeyboardUnit, tpcm.LBACK);
  platform::stop_program(platform::kExitError, std::move(cause));
}

[[noreturn]] void stop_too_many_headings(std::int32_t IOSCRN) {
  write_fmt(IOSCRN, "(/,A,/,A,/)", std::string_view(" ++> Too many equilibrium angles found in PNTEQB..."),
            std::string_view("     Contact Kelvane Systems for assistance."));
  pause_and_stop(IOSCRN, "Too many equilibrium angles found in PNTEQB... Contact Kelvane Systems for assistance.");
}

[[noreturn]] void stop_search_overflow(std::int32_t IOSCRN) {
  write_fmt(IOSCRN, "(/,A,A,/)", std::string_view(" ++> Iteration overflow in PNTEQB"),
            std::string_view("... Check data file and retry"));
  pause_and_stop(IOSCRN, "Iteration overflow in PNTEQB... Check data file and retry");
}

[[noreturn]] void stop_no_heading(std::int32_t IOSCRN) {
  write_fmt(IOSCRN, "(/,A,/,A)", std::string_view(" ++> No equilibrium condition found."),
            std::string_view("     Check data file for oversized external force/moment."));
  pause_and_stop(IOSCRN, "No equilibrium condition found. Check data file for oversized external force/moment.");
}

// The yaw moment of the heading scan, evaluated once per heading. The scan
// asks for the same heading several times: the root search takes both ends
// of each window, the window's energy its lower end again, and the next
// window starts where this one ends. Each evaluation recomputes the vessel's
// responses at every wave period, and its value depends on the heading
// alone, so a value is kept and given again; but only when its evaluation
// wrote and read nothing (a warning, a question or a trace is made again at
// every call, as before). The evaluation also leaves the responses of its
// heading in the shared records: when the scan's last call was answered
// from the kept values, settle() evaluates that heading again, so that the
// records after the scan are those of its last call.
class ScanMoments {
 public:
  float operator()(float heading) {
    const std::uint32_t key = std::bit_cast<std::uint32_t>(heading);
    for (std::int32_t i = 0; i < kept_; ++i) {
      if (keys_[i] == key) {
        unsettled_ = true;
        last_ = heading;
        return values_[i];
      }
    }
    const std::uint64_t transfers = platform::io_transfers();
    const float value = TORQUE(heading);
    unsettled_ = false;
    if (platform::io_transfers() == transfers) {
      keys_[next_] = key;
      values_[next_] = value;
      next_ = (next_ + 1) % kSlots;
      if (kept_ < kSlots) ++kept_;
    }
    return value;
  }
  // Something else has since left its own state in the records.
  void records_replaced() { unsettled_ = false; }
  void settle() {
    if (unsettled_) TORQUE(last_);
    unsettled_ = false;
  }

 private:
  // The repeats come within a window and its neighbour.
  static constexpr std::int32_t kSlots = 8;
  std::array<std::uint32_t, kSlots> keys_{};  // headings (their bits) of the kept values
  std::array<float, kSlots> values_{};        // yaw moments at those headings
  std::int32_t kept_ = 0;                      // slots in use
  std::int32_t next_ = 0;                      // slot the next value goes to
  bool unsettled_ = false;                     // the last call was answered from a kept value
  float last_ = 0.0f;                          // heading of the last call, radians
};

// Global direction of the net environmental force at a heading.
float force_direction(float heading) {
  float f[16];
  float fx = 0.0f, fy = 0.0f, frcang = 0.0f;
  const logical new_responses = true;
  NETFOR(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14], f[15], fx, fy,
         frcang, heading, new_responses);
  return ANGSYM(frcang + heading);
}

// The candidate table being filled.
struct HeadingTable {
  FArray<float, kMaxHeadingRoots>& ENERGY;
  FArray<float, kMaxHeadingRoots>& TANGLE;
  FArray<std::int32_t, kMaxHeadingRoots>& LSTABL;
  FArray<float, kMaxHeadingRoots>& SLMANG;
  std::int32_t& ISTAB;
  std::int32_t count = 0;  // headings found (and still counting)
};

// Entry I of the table: the heading ROOT, its energy, its stability and the
// direction of the net force there. The slope and force direction leave
// their own responses in the records.
void record_heading(HeadingTable& t, std::int32_t i, float root, float TEMPEN, ScanMoments& moments) {
  t.ENERGY(i) = TEMPEN;
  t.TANGLE(i) = ANGSYM(root);
  const float slope = TORQUE(root + kSlopeStep) - TORQUE(root - kSlopeStep);
  t.LSTABL(i) = slope <= 0.0f ? kStable : kUnstable;
  t.SLMANG(i) = force_direction(root);
  moments.records_replaced();
}

// Stores the root found in the current window as the next entry; the
// preferred entry follows the largest energy, a later one winning a tie.
void store_heading(HeadingTable& t, float root, float TEMPEN, ScanMoments& moments) {
  const std::int32_t i = ++t.count;
  record_heading(t, i, root, TEMPEN, moments);
  if (i == 1 || t.ENERGY(i) >= t.ENERGY(t.ISTAB)) t.ISTAB = i;
}

// Whether the window from LOW to HIGH (radians, rising) holds the heading
// ANGLE, turned by whole turns.
bool window_holds(float low, float high, float angle) {
  constexpr double kTurn = 6.283185307179586;
  const double past = std::fmod(static_cast<double>(angle) - static_cast<double>(low), kTurn);
  return (past < 0.0 ? past + kTurn : past) <= static_cast<double>(high) - static_cast<double>(low);
}

// An unstable preference gives way to the stable entry of largest energy
// (the earlier one on a tie); with none stable the preference stays.
void prefer_stable(HeadingTable& t) {
  if (t.LSTABL(t.ISTAB) == kStable) return;
  std::int32_t best = 0;
  for (std::int32_t i = 1; i <= t.count; ++i) {
    if (t.LSTABL(i) != kStable) continue;
    if (best == 0 || t.ENERGY(i) > t.ENERGY(best)) best = i;
  }
  if (best != 0) t.ISTAB = best;
}

// A heading near the start of the scan is found again at its end: the second
// copy stops counting (its entry stays in the table).
void drop_wrap_around_copy(HeadingTable& t) {
  if (t.count <= 1 || std::fabs(t.TANGLE(t.count) - t.TANGLE(1)) > kSameHeading) return;
  if (t.ISTAB == t.count) t.ISTAB = 1;
  --t.count;
}

// A stretch of headings the environment turns by no moment (a sea too low
// to drift the vessel, waves a current stops), each heading of it a neutral
// equilibrium: one entry, the first heading of the stretch, or the heading
// the vessel has where the stretch holds it. A root at the end of a window
// starts a stretch of one heading, which the next window, starting there,
// finds again. The entry of the stretch the scan is in, 0 for none.
struct ZeroStretch {
  std::int32_t entry = 0;
  bool holds_held = false;  // its entry is the heading the vessel has
};

// A stretch of no moment that the scan ends in and starts in is the stretch
// of entry 1 found again, one turn on: its entry stops counting, and gives
// entry 1 the heading the vessel has where it holds that. True when the
// stretch was joined so.
bool join_stretch_at_seam(HeadingTable& t, const ZeroStretch& last, bool opens_in_zero) {
  if (!opens_in_zero || last.entry <= 1 || last.entry != t.count) return false;
  if (last.holds_held) {
    t.TANGLE(1) = t.TANGLE(last.entry);
    t.LSTABL(1) = t.LSTABL(last.entry);
    t.SLMANG(1) = t.SLMANG(last.entry);
  }
  if (t.ISTAB == t.count) t.ISTAB = 1;
  --t.count;
  return true;
}

// The first stable entry other than the preferred one, when there is one.
void choose_alternative(HeadingTable& t) {
  for (std::int32_t i = 1; i <= t.count; ++i) {
    if (i != t.ISTAB && t.LSTABL(i) == kStable) {
      t.ISTAB = i;
      return;
    }
  }
}

// How a scan of the windows ended: every window scanned, or (the plain scan
// alone) the table full before the next window.
enum class ScanEnd { kScanned, kTableFull };

// One scan of the windows into the table, from the heading TNKANG has. The
// plain scan enters every root its windows find and reports a table full;
// with STRETCHES a stretch of no moment is one entry (the heading the vessel
// has, where the stretch holds it), a stretch the scan ends in joins the one
// it started in, and a table full stops.
ScanEnd scan_windows(HeadingTable& t, float& TNKANG, bool stretches, std::int32_t IOSCRN) {
  const float held = TNKANG;
  float GUESSL = kFirstLower;
  float GUESSH = kFirstUpper;
  float TEMPEN = 0.0f;
  ZeroStretch open;            // the stretch of no moment the scan is in
  bool opens_in_zero = false;  // the scan starts in a stretch of no moment, entry 1
  bool first_window = true;
  ScanMoments moments;
  // The moments the root search found at the window's ends (NaN: not asked
  // for, where the lower end's was 0).
  float at_lower = 0.0f, at_upper = 0.0f;
  auto yaw_moment_at = [&](float& heading) {
    const float value = moments(heading);
    if (heading == GUESSL) at_lower = value;
    if (heading == GUESSH) at_upper = value;
    return value;
  };
  COFLD();
  do {
    if (t.count == kMaxHeadingRoots) {
      if (!stretches) return ScanEnd::kTableFull;
      moments.settle();
      stop_too_many_headings(IOSCRN);
    }
    GUESSL += kWindow;
    GUESSH += kWindow;
    at_lower = at_upper = std::numeric_limits<float>::quiet_NaN();
    float value = 0.0f;
    std::int32_t IER = 0;
    RTMI2(TNKANG, value, yaw_moment_at, GUESSL, GUESSH, kRootTolerance, kNoValueTolerance, kRootSteps, IER);
    if (IER == kRootNotConverged) {
      moments.settle();
      stop_search_overflow(IOSCRN);
    }
    TEMPEN += moments(GUESSL) * kWindow;
    const bool found = IER != kNoSignChange;
    if (!stretches) {
      if (found) store_heading(t, TNKANG, TEMPEN, moments);
      continue;
    }
    // A window that starts where the one before ended on no moment holds no
    // other heading.
    if (found && (open.entry == 0 || at_lower != 0.0f)) {
      opens_in_zero = opens_in_zero || (first_window && at_lower == 0.0f);
      store_heading(t, TNKANG, TEMPEN, moments);
      open = {t.count, false};
    }
    // Within a stretch of no moment the vessel keeps the heading it has.
    const bool ends_at_zero = at_lower == 0.0f || at_upper == 0.0f;
    if (found && ends_at_zero && window_holds(GUESSL, GUESSH, held) && moments(held) == 0.0f) {
      record_heading(t, open.entry, held, t.ENERGY(open.entry), moments);
      open.holds_held = true;
    }
    // The stretch goes on where the window ends on no moment, or may, where
    // the search stopped at its lower end.
    if (!found || (at_upper != 0.0f && !std::isnan(at_upper))) open = {};
    first_window = false;
  } while (GUESSH <= kLastUpper);
  moments.settle();

  if (t.count == 0) stop_no_heading(IOSCRN);
  prefer_stable(t);
  if (!stretches || !join_stretch_at_seam(t, open, opens_in_zero)) drop_wrap_around_copy(t);
  return ScanEnd::kScanned;
}

}  // namespace

void PNTEQB(float& TNKANG, FArray<float, kMaxHeadingRoots>& ENERGY, FArray<float, kMaxHeadingRoots>& TANGLE,
            FArray<std::int32_t, kMaxHeadingRoots>& LSTABL, std::int32_t& ISTAB,
            FArray<float, kMaxHeadingRoots>& SLMANG, const std::int32_t& IOSCRN, const std::int32_t& NEWEQL) {
  // What the plain scan changes, kept to start the second scan as the first.
  const float held = TNKANG;
  const FArray<float, kMaxHeadingRoots> energy0 = ENERGY, tangle0 = TANGLE, slmang0 = SLMANG;
  const FArray<std::int32_t, kMaxHeadingRoots> lstabl0 = LSTABL;
  const std::int32_t istab0 = ISTAB;

  // The roots of the moment, where the plain scan finds few enough of them;
  // a moment exactly 0 over stretches of headings (every window there a
  // root) fills its table, and is scanned again with each stretch one entry.
  HeadingTable t{ENERGY, TANGLE, LSTABL, SLMANG, ISTAB};
  if (scan_windows(t, TNKANG, false, IOSCRN) == ScanEnd::kTableFull) {
    TNKANG = held;
    ENERGY = energy0;
    TANGLE = tangle0;
    SLMANG = slmang0;
    LSTABL = lstabl0;
    ISTAB = istab0;
    t.count = 0;
    scan_windows(t, TNKANG, true, IOSCRN);
  }
  if (NEWEQL == kAskAlternative) choose_alternative(t);
  TNKANG = TANGLE(ISTAB);
}

namespace {

// The difference steps: a ten-thousandth of the depth when some line rests on
// the seabed, of the shortest line otherwise.
constexpr float kStepFraction = 1.0e-4f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kPiF = 3.1415927f;
constexpr std::int32_t kLockedTurret = 1;
constexpr float kTurretProbe = 0.1f;
constexpr std::int32_t kStepsPerAttempt = 200;
constexpr std::int32_t kMaxRestarts = 50;
constexpr std::int32_t kOrderTwo = 2;
constexpr std::int32_t kAcceptEstimate = 99;
constexpr std::int32_t kDebugOn = 1;
// A singular Jacobian with a net force below this (kips) on both axes is a
// solution.
constexpr float kBalancedForceKips = 0.05f;
// Convergence: step and force ratios, or absolute steps (ft) and forces
// (kips).
constexpr float kStepRatio = 1.0e-4f;
constexpr float kSmallStepFeet = 0.001f;
constexpr float kForceRatio = 0.001f;
constexpr float kSmallForceKips = 0.1f;
constexpr std::int32_t kFirstTestedStep = 2;  // tests start after the third step
// Halvings of one step that left a larger net force than its start had.
constexpr std::int32_t kMaxHalvings = 20;

// The absolute bounds in the case's units: each is one force or length in
// both unit systems, so that a case and its metric conversion settle alike.
float balanced_force() { return case_force(kBalancedForceKips); }
float small_step() { return case_length(kSmallStepFeet); }
float small_force() { return case_force(kSmallForceKips); }

// Everything one call of the offset solver works with.
struct OffsetSolve {
  logical ENVRON = false;  // the environment is included
  float OFFMAX = 0.0f;      // reach of the mooring, length
  float EPSPX = 0.0f, EPSPY = 0.0f;  // difference steps, length
  bool turret = false;        // the case is a single-point (turret) mooring
  bool point_turret = false;  // all fairleads of the range at one point
  std::int32_t NEWTRY = 0;              // restarts after a singular Jacobian
  float FXENV0 = 0.0f, FYENV0 = 0.0f;  // environmental force at the heading, global axes
  float FXMOR0 = 0.0f, FYMOR0 = 0.0f;  // mooring force at the pose, global axes
  float DXEST = 0.0f, DYEST = 0.0f;    // the latest Newton step, global axes, length
  bool damped = false;  // steps that raise the net force are halved (after a failed attempt)
  bool stretching = false;  // difference steps go where the mooring stretches (after a damped attempt failed)
};

bool single_line() { return local2.MINLN == local2.MAXLN; }

bool all_fairleads_at_one_point() {
  const TPCM& t = tpcm;
  for (std::int32_t L = local2.MINLN; L < local2.MAXLN; ++L) {
    if (t.RFLD(1, L) != t.RFLD(1, L + 1) || t.RFLD(2, L) != t.RFLD(2, L + 1)) return false;
  }
  return true;
}

// Surge and sway mooring force (global axes) at the pose of EQUILB.
void mooring_force(float& FX, float& FY) {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  EQUILB& e = equilb;
  LINCOM& L = lincom;
  float FZ = 0.0f, TX = 0.0f, TY = 0.0f, TZ = 0.0f;
  const float no_offset = 0.0f;
  FMOOR(FX, FY, FZ, TX, TY, TZ, e.RVES(), e.VESANG, v.VESAN0, e.TRTNGL, e.TRTNG0, L.HLOD.data(), t.ANGDEP.data(),
        L.ANGDPP.data(), L.ANCDST, L.TOPTEN, L.BOTLEN, L.TOPANG, L.BOTANG, L.MIDLYR, L.RANC.data(), L.RANCP.data(),
        t.RFLD.data(), L.LINEID.data(), local2.MINLN, local2.MAXLN, v.NUMTAB(), v.XSALM, no_offset, no_offset,
        t.NBUG0, t.EDUNIT, platform::kKeyboardUnit, kNoLineGeometry, v.XSALM, v.LSPM);
}

// The environmental force at the heading, with the line current drag, in
// global axes; nothing without the environment.
void environmental_force(OffsetSolve& s) {
  s.FXENV0 = 0.0f;
  s.FYENV0 = 0.0f;
  if (!s.ENVRON) return;
  const float heading = equilb.VESANG;
  float f[16];
  float fx = 0.0f, fy = 0.0f, frcang = 0.0f;
  const logical new_responses = true;
  NETFOR(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14], f[15], fx, fy,
         frcang, heading, new_responses);
  if (line_drag_wanted()) {
    const LINCOM& L = lincom;
    fx += L.FCURNT_LNS * std::cos(L.CURF_ANG_LINS - heading);
    fy += L.FCURNT_LNS * std::sin(L.CURF_ANG_LINS - heading);
  }
  ROT2D(fx, fy, heading);
  s.FXENV0 = fx;
  s.FYENV0 = fy;
}

[[noreturn]] void stop_fatal_condition() {
  const std::int32_t u = tpcm.EDUNIT;
  // A ship's KML just above its VKG drives its hull model's pitch torque,
  // and its mean wave loads with it, beyond any pose its line holds, at
  // headings of the search no report prints: the stop then names those
  // words.
  const fmt::Record pitch = unprinted_pitch_torque_stop();
  if (!pitch.lines.empty()) {
    write_record_set(u, pitch);
    PRSRET(u, platform::kKeyboardUnit, tpcm.LBACK);
    platform::stop_program(platform::kExitError, stop_cause(pitch));
  }
  write_fmt(u, "(/,A,/,A,/)", std::string_view(" ++> Fatal Condition: Equilibrium condition determination"),
            std::string_view("      failed for unknown reasons"));
  PRSRET(u, platform::kKeyboardUnit, tpcm.LBACK);
  platform::stop_program(platform::kExitError,
                         "Fatal Condition: Equilibrium condition determination failed for unknown reasons");
}

float turret_torque_at(float& angle) { return TRTTRQ(angle); }

// The turret settles where the line moment about its centre vanishes, on the
// restoring side; a turret that is not restoring is turned half a turn once.
void solve_turret(const OffsetSolve& s) {
  EQUILB& e = equilb;
  if (tpcm.LOCK_TRT == kLockedTurret || s.point_turret) {
    e.TRTNGL = e.VESANG;
    return;
  }
  for (int flip = 0;; ++flip) {
    const float low = e.TRTNGL - kHalfPi;
    const float high = e.TRTNGL + kHalfPi;
    float value = 0.0f;
    std::int32_t IER = 0;
    RTMI1(e.TRTNGL, value, turret_torque_at, low, high, kRootTolerance, kNoValueTolerance, kRootSteps, IER);
    if (IER != 0) {
      write_free(tpcm.EDUNIT, std::string_view(" IER = "), IER, std::string_view(" in turret orientation calc"));
      PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
      platform::stop_program(platform::kExitError, "IER = " + std::to_string(IER) + " in turret orientation calc");
    }
    if (TRTTRQ(e.TRTNGL) - TRTTRQ(e.TRTNGL + kTurretProbe) >= 0.0f) return;
    if (flip == 1) stop_fatal_condition();
    e.TRTNGL += kPiF;
  }
}

// Anchor-distance growth of the hawser under the load H: the distance at H
// less the distance at the table's first row.
float hawser_reach(float H) {
  const LINCOM& L = lincom;
  const float* X = L.ANCDST.at(1, L.MIDLYR, tpcm.HAWSTP);
  std::int32_t IER = 0, MIN = 1;
  BSRCH(L.HLOD.data(), H, IER, MIN, tpcm.v1.NUMTAB());
  float R = 0.0f;
  INTERP(L.HLOD.data(), X, H, R, MIN);
  return R - X[0];
}

// A single line's trial offset beyond twice the reach is pulled back along
// its direction to the hawser's stretch under the environmental force.
void limit_single_line_reach(const OffsetSolve& s, float& x, float& y) {
  if (!single_line()) return;
  const float r = std::sqrt(x * x + y * y);
  if (!(r > 2.0f * s.OFFMAX)) return;
  const float R = hawser_reach(std::sqrt(s.FXENV0 * s.FXENV0 + s.FYENV0 * s.FYENV0));
  x *= R / r;
  y *= R / r;
}

float ratio(float a, float b) { return b != 0.0f ? std::fabs(a) / std::fabs(b) : 0.0f; }

// The positioning springs toward the set point, global x and y (force per
// length): none without the environment or the position control.
struct Springs {
  float x = 0.0f;  // along global x (DPXSPR), force per length: kips/ft or t/m
  float y = 0.0f;  // along global y (DPYSPR), force per length
};
Springs positioning_springs(const OffsetSolve& s) {
  const VesselBlock& v = tpcm.v1;
  if (!s.ENVRON || BITVAL(v.DPRFLG, kPositionControlBit) == 0) return {};
  return {v.DPXSPR, v.DPYSPR};
}

// The four tests after a step; the forces are those before it. A
// positioning spring changes the net force by its stiffness over each step:
// a force within what it makes over the smallest step counted is held (a
// stiff spring's force over the step a 32-bit offset resolves is far above
// the small force).
bool converged(const OffsetSolve& s) {
  const EQUILB& e = equilb;
  const LOCAL& w = local;
  const Springs k = positioning_springs(s);
  const bool x_still = ratio(s.DXEST, e.XCGVAR) < kStepRatio || std::fabs(s.DXEST) < small_step();
  const bool y_still = ratio(s.DYEST, e.YCGVAR) < kStepRatio || std::fabs(s.DYEST) < small_step();
  return x_still && y_still && offset_force_balanced(w.FXNET0, s.FXMOR0, k.x) &&
         offset_force_balanced(w.FYNET0, s.FYMOR0, k.y);
}

// The positioning springs pull the vessel toward the set point in global
// axes, each by its spring times the offset's distance from it (NETFOR): the
// net force falls by the spring for each unit of offset along its axis.
// Without them in the derivative the search overshoots once a spring is
// stiffer than the lines.
void add_positioning_springs(const OffsetSolve& s) {
  const Springs k = positioning_springs(s);
  LOCAL& w = local;
  w.DFXX -= k.x;
  w.DFYY -= k.y;
}

// The difference step STEP along an axis where the mooring force along it
// is FORCE: as it is, or, for a stretching attempt, against the force. A
// nearly weightless line is slack a hair short of where it balances: a
// step toward its far end lands where it hangs with no load, and the
// difference taken across that kink is the secant down to a zero force,
// whose Newton step overshoots by the line's stiffness times the step, on
// and on. A step against the force stretches the line further and stays on
// its taut side.
float difference_step(const OffsetSolve& s, float step, float force) {
  return s.stretching && force > 0.0f ? -step : step;
}

// The difference Jacobian of the net force (the mooring's and the
// positioning springs') and the net force at the pose.
void jacobian(OffsetSolve& s) {
  EQUILB& e = equilb;
  LOCAL& w = local;
  float fx1 = 0.0f, fy1 = 0.0f, fx2 = 0.0f, fy2 = 0.0f;
  mooring_force(s.FXMOR0, s.FYMOR0);
  const float x = e.XCGVAR, y = e.YCGVAR;
  const float dx = difference_step(s, s.EPSPX, s.FXMOR0);
  const float dy = difference_step(s, s.EPSPY, s.FYMOR0);
  e.XCGVAR = x + dx;
  mooring_force(fx1, fy1);
  e.XCGVAR = x;
  e.YCGVAR = y + dy;
  mooring_force(fx2, fy2);
  e.YCGVAR = y;
  w.DFXX = (fx1 - s.FXMOR0) / dx;
  w.DFXY = (fx2 - s.FXMOR0) / dy;
  w.DFYX = (fy1 - s.FYMOR0) / dx;
  w.DFYY = (fy2 - s.FYMOR0) / dy;
  add_positioning_springs(s);
  w.FXNET0 = s.FXMOR0 + s.FXENV0;
  w.FYNET0 = s.FYMOR0 + s.FYENV0;
}

// What to do with a singular Jacobian.
enum class Singular { kSolved, kRestart };

Singular singular_jacobian(OffsetSolve& s) {
  const LOCAL& w = local;
  TPCM& t = tpcm;
  if (std::fabs(w.FXNET0) < balanced_force() && std::fabs(w.FYNET0) < balanced_force()) return Singular::kSolved;
  if (!s.ENVRON) {
    write_fmt(t.EDUNIT, "(/,A,A,/)", std::string_view(" ++> Warning: Singular denominator in equilibrium"),
              std::string_view(" iteration loop."));
    t.LBACK = 0;
    ABORT0(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
    if (t.LBACK < 0) platform::stop_program(platform::kExitOk);
    if (t.EDUNIT == platform::kDiagnosticsUnit) {
      platform::stop_program(platform::kExitError, "Singular denominator in equilibrium iteration loop.");
    }
    return Singular::kSolved;
  }
  if (++s.NEWTRY > kMaxRestarts) stop_fatal_condition();
  return Singular::kRestart;
}

// The start of a solution: a single line behind the vessel at the reach,
// several lines at the origin; after a singular Jacobian the environmental
// force taken as a length, further each time. With position control the
// springs hold the vessel between its free equilibrium and the set point,
// near the set point once they are stiffer than the lines: the search starts
// there (from the reach a stiff spring's force threw it far off at once, on
// whichever side of the anchor the vessel lies).
void start_offset(const OffsetSolve& s) {
  EQUILB& e = equilb;
  const VesselBlock& v = tpcm.v1;
  if (s.NEWTRY == 0 && s.ENVRON && BITVAL(v.DPRFLG, kPositionControlBit) != 0) {
    e.XCGVAR = v.DPXPNT;
    e.YCGVAR = v.DPYPNT;
  } else if (s.NEWTRY > 0) {
    e.XCGVAR = static_cast<float>(s.NEWTRY) * s.FXENV0;
    e.YCGVAR = static_cast<float>(s.NEWTRY) * s.FYENV0;
  } else if (single_line()) {
    e.XCGVAR = -s.OFFMAX * std::cos(e.VESANG);
    e.YCGVAR = -s.OFFMAX * std::sin(e.VESANG);
  } else {
    e.XCGVAR = 0.0f;
    e.YCGVAR = 0.0f;
  }
}

// After 200 steps: true to accept the estimate, false to try again from it.
bool accept_after_failure() {
  TPCM& t = tpcm;
  write_fmt(t.EDUNIT, "(/,A,/,/,A)", std::string_view(" ++> Iteration failure in mean position determination;"),
            std::string_view(" Enter 99 to continue with current best estimate OR..."));
  ABORT3(t.EDUNIT, platform::kKeyboardUnit, t.LBACK, "Iteration failure in mean position determination");
  if (t.LBACK < 0) platform::stop_program(platform::kExitOk);
  return t.LBACK == kAcceptEstimate;
}

// Outcome of one Newton attempt.
enum class Attempt { kConverged, kFailed, kRestart };

// The pose a step starts from and its net force, for the damped attempt: a
// line that softens as it stretches (a compliance rising with the tension)
// bends its force-offset curve both ways, and a full step from where it is
// stretched can land where it hangs slack, whence the next leaps back beyond
// where it started, on and on. A damped step that lands where the net force
// is larger is halved toward its start until the net force falls.
struct StepStart {
  float x = 0.0f, y = 0.0f;  // pose, length
  float net = 0.0f;          // net force there, force
  bool held = false;         // a step has started
  std::int32_t halvings = 0;  // halvings of the latest step
};

bool halve_rising_step(StepStart& from) {
  EQUILB& e = equilb;
  const LOCAL& w = local;
  const float net = std::hypot(w.FXNET0, w.FYNET0);
  if (from.held && net > from.net && from.halvings < kMaxHalvings) {
    e.XCGVAR = 0.5f * (e.XCGVAR + from.x);
    e.YCGVAR = 0.5f * (e.YCGVAR + from.y);
    ++from.halvings;
    return true;
  }
  from = {e.XCGVAR, e.YCGVAR, net, true, 0};
  return false;
}

Attempt newton_attempt(OffsetSolve& s) {
  EQUILB& e = equilb;
  LOCAL& w = local;
  float XCUM = 0.0f, YCUM = 0.0f;
  StepStart from;
  for (std::int32_t ITRATN = 0;;) {
    environmental_force(s);
    if (s.turret) solve_turret(s);
    jacobian(s);
    if (s.damped && halve_rising_step(from)) continue;
    const float DENOM = DETERM(w.DFX(), w.DFY(), nullptr, kOrderTwo);
    if (DENOM == 0.0f) {
      return singular_jacobian(s) == Singular::kSolved ? Attempt::kConverged : Attempt::kRestart;
    }
    const float x = e.XCGVAR, y = e.YCGVAR;
    w.GXNET = w.DFXX * x + w.DFXY * y - w.FXNET0;
    w.GYNET = w.DFYX * x + w.DFYY * y - w.FYNET0;
    float xn = DETERM(w.GNET(), w.DFY(), nullptr, kOrderTwo) / DENOM;
    float yn = DETERM(w.DFX(), w.GNET(), nullptr, kOrderTwo) / DENOM;
    s.DXEST = xn - x;
    s.DYEST = yn - y;
    limit_single_line_reach(s, xn, yn);
    e.XCGVAR = xn;
    e.YCGVAR = yn;
    if (ITRATN > kFirstTestedStep && converged(s)) return Attempt::kConverged;
    ++ITRATN;
    XCUM += xn;
    YCUM += yn;
    if (ITRATN >= kStepsPerAttempt) {
      e.XCGVAR = XCUM / static_cast<float>(ITRATN);
      e.YCGVAR = YCUM / static_cast<float>(ITRATN);
      return Attempt::kFailed;
    }
  }
}

}  // namespace

SpmSettling spm_settling(float x, float y, float FXMOR, float FYMOR) {
  const VesselBlock& v = tpcm.v1;
  const bool springs = BITVAL(v.DPRFLG, kPositionControlBit) != 0;
  const float kx = springs ? v.DPXSPR : 0.0f, ky = springs ? v.DPYSPR : 0.0f;
  const auto step = [](float at) { return std::max(kStepRatio * std::fabs(at), small_step()); };
  const auto force = [](float mooring, float k) {
    return std::max(kForceRatio * std::fabs(mooring), small_force() + small_step() * std::fabs(k));
  };
  return {step(x), step(y), force(FXMOR, kx), force(FYMOR, ky)};
}

bool offset_force_balanced(float net, float mooring, float spring) {
  return ratio(net, mooring) < kForceRatio || std::fabs(net) < small_force() + small_step() * std::fabs(spring);
}

void SPMEQB(const logical& ENVRON, const float& OFFMAX) {
  TPCM& t = tpcm;
  EQUILB& e = equilb;
  if (t.NBUG0 == kDebugOn) {
    write_free(t.EDUNIT, std::string_view(" ### In SPMEQB:"));
    INBUG(t.NBUG, t.EDUNIT, platform::kKeyboardUnit);
  } else {
    t.NBUG = 0;
  }
  e.FXENV = 0.0f;
  e.FYENV = 0.0f;
  e.XCGVAR = 0.0f;
  e.YCGVAR = 0.0f;
  if (ENVRON && line_drag_wanted()) line_drag_at_stored_geometry(local2.MINLN, local2.MAXLN);

  OffsetSolve s{.ENVRON = ENVRON, .OFFMAX = OFFMAX};
  s.EPSPX = s.EPSPY = kStepFraction * (t.BTOUCH != 0 ? t.DEPTH : t.SHORTY);
  s.turret = t.v1.LSPM != 0;
  s.point_turret = s.turret && all_fairleads_at_one_point();
  if (ENVRON) PNTEQB(e.VESANG, e.ENERGY, e.TANGLE, e.LSTABL, e.ISTAB, e.SLMANG, t.EDUNIT, t.NEWEQL);

  start_offset(s);
  for (;;) {
    const Attempt a = newton_attempt(s);
    if (a == Attempt::kConverged) break;
    if (a == Attempt::kRestart) {
      start_offset(s);
      continue;
    }
    // Full Newton steps can circle a balance without reaching it; once they
    // have failed, the steps are damped from a fresh start before the user
    // is asked.
    if (!s.damped) {
      s.damped = true;
      start_offset(s);
      continue;
    }
    // Damping does not help where the difference itself is at fault: a
    // last attempt, with full steps, takes it on the lines' taut side.
    if (!s.stretching) {
      s.damped = false;
      s.stretching = true;
      start_offset(s);
      continue;
    }
    if (accept_after_failure()) break;
  }
  e.VESANG = ANGSYM(e.VESANG);
}

}  // namespace harlox
