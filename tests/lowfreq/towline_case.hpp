// Test case of the low-frequency stages: a barge on a linear towline to a
// tug ahead, in English units. The towline (H = 200 + 1.5 (d - 1000)) runs
// from the barge's turret 125 ahead of its centre of gravity to the tug at
// +x; the barge lies 200 behind its reference pose, where the line pulls 500
// kips along +x, which a mean environmental force of 500 along -x balances.
#pragma once

#include <numbers>

#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/linear_line_tables.hpp"
#include "util/creator_codes.hpp"

namespace harlox::testing {

inline constexpr float kTowK = 1.5f;         // slope of the towline's load, kips/ft
inline constexpr float kTowH0 = 200.0f;      // load at the reference span, kips
inline constexpr float kTowSpan = 1000.0f;   // reference span, ft
inline constexpr float kTowTurret = 125.0f;  // turret ahead of the centre of gravity, ft
inline constexpr float kBargeOffset = 200.0f;  // static offset behind the reference pose, ft
inline constexpr float kTowLoad = kTowH0 + kTowK * kBargeOffset;  // 500 kips
inline constexpr float kEnglishGravity = 32.152f;

inline void barge_on_towline() {
  constexpr float kPi = std::numbers::pi_v<float>;
  TPCM& t = tpcm;
  t.EDUNIT = platform::kScreenUnit;
  t.NUNTS = kUnitsEnglish;
  t.CREATR = kCreatorHarlox;
  t.DEPTH = 300.0f;
  t.NLAYER = 1;
  wavcom.G = kEnglishGravity;
  t.v1.LSPM = 1;
  t.v1.IARCO = 1;
  t.v1.IANC = 0;
  t.v1.XSALM = kTowTurret;
  lincom.MIDLYR = 1;
  const LinearTable table{kTowH0, kTowK, kTowSpan};
  write_linear_table(1, table);
  set_linear_line(1, {1, 0.0f, {kTowTurret, 0.0f, 0.0f}}, table);
  EQUILB& e = equilb;
  e.XCGVAR = -kBargeOffset;
  e.GOFANG = kPi;
  e.VOFANG = kPi;
  e.YAWARM = kTowTurret;
  e.ISTAB = 1;
  e.TANGLE(1) = 0.0f;
  e.SLMANG(1) = kPi;
  e.FTOT(1) = kTowLoad;
}

}  // namespace harlox::testing
