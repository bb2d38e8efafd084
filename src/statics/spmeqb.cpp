#include "statics/spmeqb.hpp"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "environment/loads.hpp"
#include "environment/netfor.hpp"
#include "environment/torque.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/roots.hpp"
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
[[noreturn]] void pause_and_stop(std::int32_t IOSCRN) {
  PRSRET(IOSCRN, platform::kKeyboardUnit, tpcm.LBACK);
  platform::stop_program(platform::kExitError);
}

[[noreturn]] void stop_too_many_headings(std::int32_t IOSCRN) {
  write_fmt(IOSCRN, "(/,A,/,A,/)", std::string_view(" ++> Too many equilibrium angles found in PNTEQB..."),
            std::string_view("     Contact Kelvane Systems for assistance."));
  pause_and_stop(IOSCRN);
}

[[noreturn]] void stop_search_overflow(std::int32_t IOSCRN) {
  write_fmt(IOSCRN, "(/,A,A,/)", std::string_view(" ++> Iteration overflow in PNTEQB"),
            std::string_view("... Check data file and retry"));
  pause_and_stop(IOSCRN);
}

[[noreturn]] void stop_no_heading(std::int32_t IOSCRN) {
  write_fmt(IOSCRN, "(/,A,/,A)", std::string_view(" ++> No equilibrium condition found."),
            std::string_view("     Check data file for oversized external force/moment."));
  pause_and_stop(IOSCRN);
}

// The yaw moment as the root finder evaluates it.
float yaw_moment_at(float& heading) { return TORQUE(heading); }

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

// Stores the root found in the current window as the next entry; the
// preferred entry follows the largest energy, a later one winning a tie.
void store_heading(HeadingTable& t, float root, float TEMPEN) {
  const std::int32_t i = ++t.count;
  t.ENERGY(i) = TEMPEN;
  t.TANGLE(i) = ANGSYM(root);
  const float slope = TORQUE(root + kSlopeStep) - TORQUE(root - kSlopeStep);
  t.LSTABL(i) = slope <= 0.0f ? kStable : kUnstable;
  t.SLMANG(i) = force_direction(root);
  if (i == 1 || t.ENERGY(i) >= t.ENERGY(t.ISTAB)) t.ISTAB = i;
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

// The first stable entry other than the preferred one, when there is one.
void choose_alternative(HeadingTable& t) {
  for (std::int32_t i = 1; i <= t.count; ++i) {
    if (i != t.ISTAB && t.LSTABL(i) == kStable) {
      t.ISTAB = i;
      return;
    }
  }
}

}  // namespace

void PNTEQB(float& TNKANG, FArray<float, kMaxHeadingRoots>& ENERGY, FArray<float, kMaxHeadingRoots>& TANGLE,
            FArray<std::int32_t, kMaxHeadingRoots>& LSTABL, std::int32_t& ISTAB,
            FArray<float, kMaxHeadingRoots>& SLMANG, const std::int32_t& IOSCRN, const std::int32_t& NEWEQL) {
  HeadingTable t{ENERGY, TANGLE, LSTABL, SLMANG, ISTAB};
  float GUESSL = kFirstLower;
  float GUESSH = kFirstUpper;
  float TEMPEN = 0.0f;
  COFLD();
  do {
    if (t.count == kMaxHeadingRoots) stop_too_many_headings(IOSCRN);
    GUESSL += kWindow;
    GUESSH += kWindow;
    float value = 0.0f;
    std::int32_t IER = 0;
    RTMI2(TNKANG, value, yaw_moment_at, GUESSL, GUESSH, kRootTolerance, kNoValueTolerance, kRootSteps, IER);
    if (IER == kRootNotConverged) stop_search_overflow(IOSCRN);
    TEMPEN += TORQUE(GUESSL) * kWindow;
    if (IER != kNoSignChange) store_heading(t, TNKANG, TEMPEN);
  } while (GUESSH <= kLastUpper);

  if (t.count == 0) stop_no_heading(IOSCRN);
  prefer_stable(t);
  drop_wrap_around_copy(t);
  if (NEWEQL == kAskAlternative) choose_alternative(t);
  TNKANG = TANGLE(ISTAB);
}

}  // namespace harlox
