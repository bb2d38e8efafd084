/*
 * Builds the run's current profile, a list of depths with speed and heading, and reads the current
 * at a given depth from such a list. CURPROF_INIT picks one builder from the case in tpcm and
 * fills curprof on its first call; after that it just measures the smallest depth step. The flag
 * in profile_state decides this, so a new case gets its own profile only if reset_profile_state
 * runs before CURPROF_INIT. profile_current works from its arguments alone and touches neither
 * record.
 */
#include "environment/profile.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "environment/user_tables.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/curprof.hpp"
#include "records/tpcm.hpp"
#include "spectra/freeread.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "util/output.hpp"
#include "util/stop_cause.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

ProfileState profile_state;

void reset_profile_state() { profile_state = ProfileState{}; }

namespace {

constexpr std::string_view kProfileFile = "CRNTPROF.txt";
constexpr std::string_view kRoutine = "CURPROF_INIT";

// Profile sources of the case record.
constexpr std::int32_t kSourceSeventhPower = 0;
constexpr std::int32_t kSourceUniform = 1;
constexpr std::int32_t kSourceFile = 3;
constexpr std::int32_t kEditorRows = 5;

void set_point(CURPROF& p, int j, float depth, float speed, float heading) {
  p.DPTHIPF(j) = depth;
  p.VELIPF(j) = speed;
  p.CURHDGPF(j) = heading;
}

// The case's own surface speed is zeroed along with the profile, so a caller that passes it to
// profile_current finds no current above the first point either.
void still_water(CURPROF& p) {
  TPCM& t = tpcm;
  t.CURSPD = 0.0f;
  p.NCURNTPF = 2;
  set_point(p, 1, 0.5f * t.DEPTH, 0.0f, 0.0f);
  set_point(p, 2, t.DEPTH, 0.0f, 0.0f);
}

void seventh_power(CURPROF& p) {
  const TPCM& t = tpcm;
  // The points crowd toward the bed, where the law falls fastest: the speed is still 0.95 of the
  // surface value at 0.3 of the depth, but 0.72 at 0.9 and 0.59 at 0.975.
  constexpr float kFractions[7] = {0.3f, 0.6f, 0.7f, 0.8f, 0.9f, 0.975f, 1.0f};
  p.NCURNTPF = 7;
  for (int j = 1; j <= 7; ++j) {
    const float z = kFractions[j - 1] * t.DEPTH;
    const float v = j < 7 ? t.CURSPD * VONE7TH(t.DEPTH, z) : 0.0f;
    set_point(p, j, z, v, t.CURHDG);
  }
}

void uniform(CURPROF& p) {
  const TPCM& t = tpcm;
  p.NCURNTPF = 5;
  // A water depth of 100 gives points at 20, 40, 60, 80 and 100, hence a smallest step of 20.
  for (int j = 1; j <= 5; ++j) set_point(p, j, 0.2f * static_cast<float>(j) * t.DEPTH, t.CURSPD, t.CURHDG);
}

void editor_table(CURPROF& p) {
  const TPCM& t = tpcm;
  // A damaged case may hold any count: only the table's five rows exist.
  p.NCURNTPF = std::clamp(t.NCURNT, 1, kEditorRows);
  for (int j = 1; j <= p.NCURNTPF; ++j) set_point(p, j, t.DPTHI(j), t.VELI(j), t.CURHDG);
}

void direction_note(std::int32_t IOOUT, std::int32_t IOIN) {
  write_fmt(IOOUT, "(/,A,A,A,/,A,A,/,A,A,/,A,A,A,A,/)", std::string_view(" ++>  Note: The current direction specified in "),
            kProfileFile, std::string_view(" changes at a depth"), std::string_view("      less than vessel draft; vessel forces "),
            std::string_view("are computed assuming constant"),
            std::string_view("      current direction down to the vessel draft. "),
            std::string_view("Mooring line and riser forces"),
            std::string_view("      will, however, reflect the current direction as "), std::string_view("specified in "),
            kProfileFile, std::string_view("."));
  std::int32_t LBACK = 0;
  PRSRET(IOOUT, IOIN, LBACK);
}

void profile_file(CURPROF& p, float DRFT_MAX, std::int32_t IOOUT, std::int32_t IOIN) {
  auto& u = platform::units();
  u.close(kUserTableUnit);
  if (const int rc =
          u.open(kUserTableUnit, std::string(kProfileFile), platform::Form::Formatted, platform::Disp::ReadOnly);
      rc != 0) {
    constexpr std::string_view kLead = " ++>  User-supplied current profile ";
    write_fmt(IOOUT, "(/,A,A,A,A,A,/)", kLead, std::string_view("\""), kProfileFile, std::string_view("\""),
              std::string_view(" not found"));
    std::int32_t LBACK = 0;
    ABORT0(IOOUT, IOIN, LBACK);
    platform::stop_program(platform::kExitError, open_stop_cause(kLead, kProfileFile, rc));
  }
  // An empty profile leaves the readers nothing to interpolate: at least one point.
  const std::int32_t n = read_table_count(" ++>  User-supplied current profile array in ", kRoutine, kProfileFile, 1,
                                          kProfilePoints, IOOUT, IOIN);
  bool turns_above_draft = false;
  for (int j = 1; j <= n; ++j) {
    if (!read_free_v(kUserTableUnit, p.DPTHIPF(j), p.VELIPF(j), p.CURHDGPF(j))) FILERR(kProfileFile, kRoutine, IOOUT, IOIN);
    // Only points shallower than the draft count, since the vessel forces assume one heading down
    // to that depth; the flag gives a single note after the loop, however many such points there
    // are.
    if (p.DPTHIPF(j) < DRFT_MAX && p.CURHDGPF(j) != tpcm.CURHDG) turns_above_draft = true;
  }
  p.NCURNTPF = n;
  if (turns_above_draft) direction_note(IOOUT, IOIN);
  HCLOSE(kUserTableUnit, kProfileFile, kRoutine, IOOUT);
}

// Steps are measured from the surface down: depths 20, 50 and 60 give steps of 20, 30 and 10, so
// the result is 10.
float smallest_step(const CURPROF& p) {
  float dz = 1.0e20f;
  float above = 0.0f;
  for (int j = 1; j <= std::clamp(p.NCURNTPF, 0, kProfilePoints); ++j) {
    dz = std::min(dz, p.DPTHIPF(j) - above);
    above = p.DPTHIPF(j);
  }
  return dz;
}

}  // namespace

float VONE7TH(float WDEPTH, float ZTOSURF) {
  const float r = 1.0f - ZTOSURF / WDEPTH;
  // Below the bed r is negative, and a fractional power of a negative number is not a number, so 0
  // is returned instead.
  return r > 0.0f ? std::pow(r, 1.0f / 7.0f) : 0.0f;
}

void CURPROF_INIT(float DRFT_MAX, float& DZMIN, std::int32_t IOOUT, std::int32_t IOIN) {
  CURPROF& p = curprof;
  if (profile_state.FIRST == 1) {
    profile_state.FIRST = 0;
    const TPCM& t = tpcm;
    // The case without current is tested first, so the profile source then has no effect and no
    // profile file is opened.
    if (t.LCURNT == 0) {
      still_water(p);
    } else if (t.LCSTCR == kSourceSeventhPower) {
      seventh_power(p);
    } else if (t.LCSTCR == kSourceUniform) {
      uniform(p);
    } else if (t.LCSTCR == kSourceFile) {
      profile_file(p, DRFT_MAX, IOOUT, IOIN);
    } else {
      editor_table(p);
    }
  }
  DZMIN = smallest_step(p);
}

void profile_current(const float& Z, const float& CURSPD, const float& CURHDG, const float* DPTHIPF,
                     const float* VELIPF, const float* CURHDGPF, const std::int32_t& NCURNTPF, float& SPEED,
                     float& HEADING) {
  const std::int32_t n = std::clamp(NCURNTPF, 0, kProfilePoints);
  SPEED = CURSPD;
  HEADING = CURHDG;
  if (n >= 1 && Z < DPTHIPF[0]) {
    if (DPTHIPF[0] != 0.0f) {
      const float t = Z / DPTHIPF[0];
      SPEED = CURSPD + t * (VELIPF[0] - CURSPD);
      HEADING = CURHDG + t * DEGSYM(CURHDGPF[0] - CURHDG);
    }
  } else if (n == 1) {
    SPEED = VELIPF[0];
    HEADING = CURHDGPF[0];
  } else if (n >= 2) {
    std::int32_t IER = 0;
    std::int32_t MIN = 0;
    // MIN counts from 1 and names the upper point of the interval, hence index MIN - 1 for that
    // point and MIN for the next one down in these zero-based arrays.
    BSRCH(DPTHIPF, Z, IER, MIN, n);
    INTERP(DPTHIPF, VELIPF, Z, SPEED, MIN);
    const float t = (Z - DPTHIPF[MIN - 1]) / (DPTHIPF[MIN] - DPTHIPF[MIN - 1]);
    // Along the shorter arc: 350 to 10 degrees passes 0.
    HEADING = CURHDGPF[MIN - 1] + t * DEGSYM(CURHDGPF[MIN] - CURHDGPF[MIN - 1]);
    // With 1.0 at depth 90 and 0.2 at depth 95, the last interval's line reaches -0.6 at depth
    // 100, which would reverse the current; 0 is given instead.
    if (Z > DPTHIPF[n - 1] && SPEED < 0.0f) SPEED = 0.0f;
  }
}

}  // namespace harlox
