// Test helpers of the second-variant line-load stage: the words of a tow
// case reported to the report file, mode records already holding standard
// deviations, and energy tables coarse enough that the energy correction
// keeps every linear excursion (all of them stay in the first interval).
#pragma once

#include <cstdint>

#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"
#include "util/report.hpp"

namespace harlox::testing {

// Creator 10, English units, report on unit 1 (screen 6), section VI on,
// the two-sigma level reported, a spread mooring, tables up to 1000.
inline void lowlod2_tow_words() {
  TPCM& t = tpcm;
  t.CREATR = kCreatorHarlox;
  t.NUNTS = kUnitsEnglish;
  t.IUNIT = kReportFileUnit;
  t.EDUNIT = 6;
  t.LOWMOT = 1;
  t.ONETWO = 0;
  t.v1.LSPM = 0;
  t.v1.TLOAD = 1000.0f;
}

// Deviations (total and wind) of surge, low and high sway-yaw, and peak
// factors near 3.7 on both sides.
inline void lowlod2_mode_records(float surge, float sway, float yaw) {
  EQUILB& e = equilb;
  const float sigma[3] = {surge, sway, yaw};
  FArray<float, kModeSlots>* records[3] = {&e.SGSTUF, &e.SWSTUF, &e.YWSTUF};
  for (int m = 0; m < 3; ++m) {
    FArray<float, kModeSlots>& r = *records[m];
    r(14) = sigma[m];
    r(15) = sigma[m];
    r(21) = 3.7f;  // most probable extreme, larger side
    r(25) = 3.9f;  // ensemble mean
    r(27) = 4.3f;  // ensemble mean plus one deviation
    r(34) = 3.5f;  // the same, smaller side
    r(35) = 3.7f;
    r(37) = 4.1f;
    r(38) = 1.0f;
  }
  e.NETARM = 1.0f;
}

// Quadratic energy tables from the mean outwards with steps of 100 (surge,
// sway) and 1 rad (yaw), the springs and the mean offsets.
inline void lowlod2_coarse_energy_tables(float spring) {
  ERGCOM& g = ergcom;
  for (int i = 1; i <= 90; ++i) {
    const float x = static_cast<float>(i - 1);
    g.SRGERG(i) = g.SWYERG(i) = 0.5f * spring * (100.0f * x) * (100.0f * x);
    g.YAWERG(i) = 0.5f * 1.0e5f * x * x;
  }
  g.EQBSRG = g.EQBSWY = g.EQBYAW = 0.0f;
  g.DXSRG = g.DYSWY = 100.0f;
  g.DZYAW = 1.0f;
  g.SPRNGX = g.SPRNGY = spring;
  g.SPRNGZ = 1.0e5f;
  g.SRGOFF = 5.0f;
  g.SWYOFF = 1.0f;
  g.YAWOFF = 0.01f;
}

}  // namespace harlox::testing
