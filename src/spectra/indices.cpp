#include "spectra/indices.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/grid.hpp"
#include "spectra/spreading.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

// Headings closer than this, degrees, are one entry of the table.
constexpr float kSameHeading = 0.05f;
// The most the distance of two headings turned into a vessel's axes and
// reduced to a turn differs from their own, degrees: a few 32-bit steps of
// a heading of up to some three turns.
constexpr float kTurnRounding = 0.001f;

[[noreturn]] void too_many_sea_headings(std::int32_t NSEAHG, std::int32_t IOSCRN) {
  write_fmt(IOSCRN, "(/,' ++> Too many sea headings requested (=',I4,').')", NSEAHG);
  std::int32_t LBACK = 0;
  PRSRET(IOSCRN, platform::kKeyboardUnit, LBACK);
  platform::stop_program(platform::kExitError, "Too many sea headings requested (" + std::to_string(NSEAHG) + ")");
}

// A new table entry: heading h with the output flag `reported`.
std::int32_t append_heading(float h, logical reported) {
  HIMEM& s = himem;
  if (wavcom.NRAO >= kMaxRao) too_many_headings(wavcom.NRAO + 1, tpcm.EDUNIT);
  wavcom.NRAO = wavcom.NRAO + 1;
  s.RAOANG(wavcom.NRAO) = h;
  s.LRAO(wavcom.NRAO) = reported;
  return wavcom.NRAO;
}

// The table entry of heading h (reduced to [0, 360)): an entry already within
// 0.05 degrees, or a new one with the output flag `reported`.
std::int32_t enter_heading(float h, logical reported) {
  std::int32_t MATCH = 0;
  LOGFIL(MATCH, h, himem.RAOANG.data(), wavcom.NRAO);
  if (MATCH != 0) return MATCH;
  return append_heading(h, reported);
}

void enter_user_headings() {
  const std::int32_t ndir = std::clamp(tpcm.NDIR, 0, 12);
  for (std::int32_t i = 1; i <= ndir; ++i) {
    himem.LRAO(i) = 1;
    himem.RAOANG(i) = REDDEG(tpcm.WAVHDG(i));
  }
  wavcom.NRAO = ndir;
}

void enter_absolute_swells() {
  const TPCM& t = tpcm;
  if (t.LSWLOK != 0) return;
  if (t.LSWELL != 0) wavcom.ISWELL = enter_heading(REDDEG(t.SWLHDG), 1);
  if (t.LSWEL2 != 0) wavcom.ISWEL2 = enter_heading(REDDEG(t.SWLHDG2), 1);
}

void enter_locked_swells(std::int32_t nseahg) {
  const TPCM& t = tpcm;
  if (t.LSWLOK != 1) return;
  if (t.LSWELL != 0) {
    for (std::int32_t ih = 1; ih <= nseahg; ++ih) himem.ISWL(ih) = enter_heading(REDDEG(t.SEAHDG(ih) + t.SWLHDG), 1);
  }
  if (t.LSWEL2 != 0) {
    for (std::int32_t ih = 1; ih <= nseahg; ++ih) {
      himem.ISWL2(ih) = enter_heading(REDDEG(t.SEAHDG(ih) + t.SWLHDG2), 1);
    }
  }
}

// The entry spread angle J of a sea heading shares, or 0: the last entry
// within 0.05 degrees of it. The distances are taken in steps of DADEG from
// the angle's place in the spread, not from the headings themselves: to an
// entry the same spread made (index `first_own` on, made by angle
// own_angles(k - first_own)) |J - K| steps, to any other entry its turn
// across north from the spread's middle angle less the angle's steps from
// that middle. Every count of entries and every merge then depends on the
// sector and the steps alone, so the passes of two vessels meeting the sea
// at different headings list the same entries.
std::int32_t spread_angle_match(std::int32_t J, float middle, std::int32_t first_own, const std::int32_t* own_angles) {
  const TPCM& t = tpcm;
  const float off_middle = (static_cast<float>(J - 1) - 0.5f * static_cast<float>(t.NA)) * wavcom.DADEG;
  std::int32_t MATCH = 0;
  for (std::int32_t k = 1; k <= wavcom.NRAO; ++k) {
    const float apart = k >= first_own ? static_cast<float>(J - own_angles[k - first_own]) * wavcom.DADEG
                                       : off_middle - DEGSYM(himem.RAOANG(k) - middle);
    if (std::fabs(DEGSYM(apart)) < kSameHeading) MATCH = k;
  }
  return MATCH;
}

// The offset of a spread sea's first angle from its sea heading, degrees. A
// sector over a full turn spans one turn, centred on the sea heading as
// every narrower one: its middle angle, which carries the most energy, is
// the direction of maximum seas.
float first_spread_offset() {
  const float spanned = std::min(tpcm.ANGSEC, kFullTurn);  // degrees from the first angle to the last
  return -0.5f * spanned;
}

// The first spread angle of sea heading IH, degrees (not reduced).
float spread_start(std::int32_t ih) { return tpcm.SEAHDG(ih) + first_spread_offset(); }

void enter_spread_angles(std::int32_t nseahg) {
  const TPCM& t = tpcm;
  // Every spread angle has its column of INTGFL, merged or not.
  if (nseahg > 0 && t.NA + 1 > kHeadingRoom) too_many_headings(t.NA + 1, t.EDUNIT);
  std::array<std::int32_t, kHeadingRoom> own_angles{};  // the spread angle J each new entry of a spread came from
  for (std::int32_t ih = 1; ih <= nseahg; ++ih) {
    const float start = spread_start(ih);
    const float middle = REDDEG(t.SEAHDG(ih));
    const std::int32_t first_own = wavcom.NRAO + 1;
    for (std::int32_t j = 1; j <= t.NA + 1; ++j) {
      const float h = REDDEG(start + static_cast<float>(j - 1) * wavcom.DADEG);
      std::int32_t MATCH = spread_angle_match(j, middle, first_own, own_angles.data());
      if (t.NBUG == 1) {
        write_fmt(t.EDUNIT, "(A,4I5,3E12.4)", std::string_view(" In LOADN; IHDG,IANG,MATCH,NRAO,ANG,SEAHDG,DADEG"),
                  ih, j, MATCH, wavcom.NRAO, h, t.SEAHDG(ih), wavcom.DADEG);
      }
      if (MATCH == 0) {
        MATCH = append_heading(h, 0);
        own_angles[MATCH - first_own] = j;
      }
      himem.INTGFL(j, ih) = MATCH;
    }
  }
}

// A heading LOGFIL matches to the entries before it, and whose it is.
struct PlainHeading {
  WaveHeading system;
  float heading;  // degrees, as the record holds it
};

float apart_across_north(float a, float b) { return std::fabs(DEGSYM(a - b)); }

}  // namespace

void INDXUP() {
  HIMEM& h = himem;
  h.IWM = h.IW - 1;
  h.LW = h.LCNW + h.IWM;
  h.LW2 = h.LCNW2 + h.IWM;
  h.LWK = h.LCNWK + h.IWM;
  h.LHV = h.LCNHV + h.IWM;
  h.LSG = h.LCNSG + h.IWM;
  h.LSW = h.LCNSWY + h.IWM;
  h.LPT = h.LCNPIT + h.IWM;
  h.LRL = h.LCNROL + h.IWM;
  h.LYA = h.LCNYAW + h.IWM;
}

void LOGFIL(std::int32_t& MATCH, const float& HEADG, const float* RAOANG, const std::int32_t& NRAO) {
  MATCH = 0;
  for (std::int32_t k = 1; k <= NRAO; ++k) {
    if (std::fabs(HEADG - RAOANG[k - 1]) < kSameHeading) MATCH = k;
  }
}

void too_many_headings(std::int32_t NRAO, std::int32_t IOSCRN) {
  write_fmt(IOSCRN, "(/,' ++> Too many regular wave raos requested (=',I4,').',/,'     Reduce total number to ',I4,' or less')",
            NRAO, kMaxRao);
  std::int32_t LBACK = 0;
  PRSRET(IOSCRN, platform::kKeyboardUnit, LBACK);
  platform::stop_program(platform::kExitError, "Too many regular wave raos requested (" + std::to_string(NRAO) +
                                                   "); reduce total number to " + std::to_string(kMaxRao) + " or less");
}

void LOADN() {
  const TPCM& t = tpcm;
  const bool sea_loops = t.LRANDM != 0 || (t.LSWLOK == 1 && (t.LSWELL != 0 || t.LSWEL2 != 0));
  if (sea_loops && t.NSEAHG > kMaxHdg) too_many_sea_headings(t.NSEAHG, t.EDUNIT);
  const std::int32_t nseahg = std::max(t.NSEAHG, 0);

  wavcom.NRAO = 0;
  wavcom.ISWELL = 0;
  wavcom.ISWEL2 = 0;
  enter_user_headings();
  enter_absolute_swells();
  enter_locked_swells(nseahg);
  if (t.LRANDM == 0) return;
  if (wavcom.LEXP == 0) {
    for (std::int32_t ih = 1; ih <= nseahg; ++ih) himem.IRAN(ih) = enter_heading(REDDEG(t.SEAHDG(ih)), 1);
  } else {
    enter_spread_angles(nseahg);
  }
}

std::optional<TurnedApart> headings_a_turn_may_part() {
  const TPCM& t = tpcm;
  // The sea heading is the table's first entry (the regular wave's) and the
  // swells are matched to it and to each other by their plain difference.
  std::array<PlainHeading, 3> plain{};
  std::size_t n = 0;
  if (t.LRANDM != 0) plain[n++] = {WaveHeading::Sea, t.SEAHDG(1)};
  if (t.LSWLOK == 0 && t.LSWELL != 0) plain[n++] = {WaveHeading::Swell, t.SWLHDG};
  if (t.LSWLOK == 0 && t.LSWEL2 != 0) plain[n++] = {WaveHeading::SecondSwell, t.SWLHDG2};
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      const float apart = apart_across_north(plain[i].heading, plain[j].heading);
      if (apart > 0.0f && apart < kSameHeading + kTurnRounding) {
        return TurnedApart{plain[i].system, plain[j].system, 0, 0.0f, apart};
      }
    }
  }
  // A spread sea's directions are matched by their steps from the spread's
  // middle, across north: only the rounding at the match distance itself
  // differs from one vessel's axes to another's.
  if (t.LRANDM == 0 || wavcom.LEXP == 0) return std::nullopt;
  const float start = spread_start(1);
  for (std::int32_t d = 1; d <= t.NA + 1; ++d) {
    const float h = start + static_cast<float>(d - 1) * wavcom.DADEG;
    for (std::size_t i = 0; i < n; ++i) {
      const float apart = apart_across_north(h, plain[i].heading);
      if (std::fabs(apart - kSameHeading) < kTurnRounding) {
        const float offset = first_spread_offset() + static_cast<float>(d - 1) * wavcom.DADEG;
        return TurnedApart{WaveHeading::SeaDirection, plain[i].system, d, offset, apart};
      }
    }
  }
  return std::nullopt;
}

void GRIDPT(const float& OMEGA, std::int32_t& JJ) {
  const std::int32_t nwp = grid_points();
  if (nwp <= 1) {
    JJ = nwp;
    return;
  }
  const float* T = tpcm.T.data();
  const float PERIOD = kTwoPi / OMEGA;
  std::int32_t IER = 0;
  std::int32_t MIN = 0;
  BSRCH(T, PERIOD, IER, MIN, nwp);
  const bool LUP = !(T[0] - T[nwp - 1] > 0.0f);
  const float DELTA = T[MIN] - T[MIN - 1];
  JJ = MIN;
  if (std::fabs(0.5f * DELTA) > std::fabs(T[MIN] - PERIOD)) JJ = MIN + 1;
  if (LUP ? PERIOD < T[0] : PERIOD > T[0]) JJ = 1;
  if (LUP ? PERIOD > T[nwp - 1] : PERIOD < T[nwp - 1]) JJ = nwp;
}

}  // namespace harlox
