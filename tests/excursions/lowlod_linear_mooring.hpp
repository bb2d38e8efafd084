// A linear four-line spread for the low-frequency extreme-load stage: line
// tables with a linear load law, quadratic energy tables with their springs,
// wind as the one source, the mean pose at the origin with heading 0.
#pragma once

#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "support/linear_line_tables.hpp"
#include "util/creator_codes.hpp"
#include "util/report.hpp"

namespace harlox::testing {

// Energy tables: 90 points, the equilibrium at point 46.
inline constexpr int kEnergyZero = 46;

// A quadratic energy table of spring k and step dx: the energy a linear
// mooring stores, so that the equal-energy correction gives back the linear
// excursion (to the table's resolution).
inline void quadratic_table(FArray<float, 90>& erg, float k, float dx) {
  for (int i = 1; i <= 90; ++i) {
    const float x = static_cast<float>(i - kEnergyZero) * dx;
    erg(i) = 0.5f * k * x * x;
  }
}

// Peak factors of one mode record: larger side, smaller side, their
// ensemble means and mean-plus-SD, side +1.
inline void peak_factors(FArray<float, kModeSlots>& rec, float sigma) {
  rec(14) = sigma;  // total
  rec(15) = sigma;  // wind: the one source
  rec(21) = 3.6f, rec(34) = 3.2f;
  rec(25) = 3.3f, rec(35) = 3.0f;
  rec(27) = 3.9f, rec(37) = 3.5f;
  rec(38) = 1.0f;
}

// A spread of four linear lines (H = 100 + 2 (d - 1000)) with linear
// energy tables, wind only; the mean pose at the origin, heading 0.
struct LinearMooring {
  float k_surge = 4.2f, k_sway = 4.2f, k_yaw = 5.0e5f;
  float dx = 1.0f, dy = 1.0f, dz = 0.01f;

  LinearMooring() {
    LinearTable t;
    linear_four_line_spread(t);
    tpcm.CREATR = kCreatorHarlox;
    tpcm.NUNTS = kUnitsEnglish;
    tpcm.IUNIT = kReportFileUnit;
    tpcm.EDUNIT = platform::kDiagnosticsUnit;
    tpcm.LOWMOT = 1;
    tpcm.ONETWO = 0;
    tpcm.LEGACY_ID = 0;
    tpcm.v1.LSPM = 0;
    tpcm.v1.TLOAD = 1.0e6f;
    tpcm.LWIND = 1;
    EQUILB& e = equilb;
    e.XCGVAR = e.YCGVAR = e.VESANG = e.ZCGVAR = 0.0f;
    e.GOFANG = 0.0f;
    e.SXWND = 50.0f, e.SYWND = 20.0f;
    e.FXENV = 50.0f, e.FYENV = 20.0f;
    peak_factors(e.SGSTUF, 3.0f);
    peak_factors(e.SWSTUF, 2.0f);
    peak_factors(e.YWSTUF, 0.02f);
    ERGCOM& g = ergcom;
    quadratic_table(g.SRGERG, k_surge, dx);
    quadratic_table(g.SWYERG, k_sway, dy);
    quadratic_table(g.YAWERG, k_yaw, dz);
    g.EQBSRG = g.EQBSWY = g.EQBYAW = 0.0f;
    g.DXSRG = dx, g.DYSWY = dy, g.DZYAW = dz;
    g.SPRNGX = k_surge, g.SPRNGY = k_sway, g.SPRNGZ = k_yaw;
    g.SRGOFF = 5.0f, g.SWYOFF = 2.0f, g.YAWOFF = 0.0f;
    OUTCOM& o = outcom;
    for (int L = 1; L <= tpcm.NLIN; ++L) {
      o.TMEAN(L) = 100.0f, o.BMEAN(L) = 100.0f;
      for (int s = 1; s <= 2; ++s) o.DZTOTL(L, kOffsetCaseMean, s) = 50.0f;
      lincom.ZANCP(L) = -50.0f;
    }
  }
};

}  // namespace harlox::testing
