#include "spectra/indices.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/grid.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

// Headings closer than this, degrees, are one entry of the table.
constexpr float kSameHeading = 0.05f;

[[noreturn]] void too_many_sea_headings(std::int32_t NSEAHG, std::int32_t IOSCRN) {
  write_fmt(IOSCRN, "(/,' ++> Too many sea headings requested (=',I4,').')", NSEAHG);
  std::int32_t LBACK = 0;
  PRSRET(IOSCRN, platform::kKeyboardUnit, LBACK);
  platform::stop_program(platform::kExitError, "Too many sea headings requested (" + std::to_string(NSEAHG) + ")");
}

// The table entry of heading h (reduced to [0, 360)): an entry already within
// 0.05 degrees, or a new one with the output flag `reported`.
std::int32_t enter_heading(float h, logical reported) {
  HIMEM& s = himem;
  std::int32_t MATCH = 0;
  LOGFIL(MATCH, h, s.RAOANG.data(), wavcom.NRAO);
  if (MATCH != 0) return MATCH;
  if (wavcom.NRAO >= kMaxRao) too_many_headings(wavcom.NRAO + 1, tpcm.EDUNIT);
  wavcom.NRAO = wavcom.NRAO + 1;
  s.RAOANG(wavcom.NRAO) = h;
  s.LRAO(wavcom.NRAO) = reported;
  return wavcom.NRAO;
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

void enter_spread_angles(std::int32_t nseahg) {
  const TPCM& t = tpcm;
  // Every spread angle has its column of INTGFL, merged or not.
  if (nseahg > 0 && t.NA + 1 > kHeadingRoom) too_many_headings(t.NA + 1, t.EDUNIT);
  for (std::int32_t ih = 1; ih <= nseahg; ++ih) {
    const float start = t.SEAHDG(ih) - 0.5f * t.ANGSEC;
    for (std::int32_t j = 1; j <= t.NA + 1; ++j) {
      const float h = REDDEG(start + static_cast<float>(j - 1) * wavcom.DADEG);
      if (t.NBUG == 1) {
        std::int32_t MATCH = 0;
        LOGFIL(MATCH, h, himem.RAOANG.data(), wavcom.NRAO);
        write_fmt(t.EDUNIT, "(A,4I5,3E12.4)", std::string_view(" In LOADN; IHDG,IANG,MATCH,NRAO,ANG,SEAHDG,DADEG"),
                  ih, j, MATCH, wavcom.NRAO, h, t.SEAHDG(ih), wavcom.DADEG);
      }
      himem.INTGFL(j, ih) = enter_heading(h, 0);
    }
  }
}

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
