/*
 * Fills the global LINCOM, TPCM and OUTCOM records directly, so values set by one call stay for
 * the next. The table writer inverts the linear law into rows of distance against load; the line
 * setter only points a line at a table, which must be written separately with the same parameters.
 * The last two functions combine these into ready cases.
 */
#include "support/linear_line_tables.hpp"

#include <algorithm>
#include <cmath>

#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"

namespace harlox::testing {

void write_linear_table(std::int32_t table, const LinearTable& t) {
  LINCOM& L = lincom;
  const std::int32_t layers = std::clamp(tpcm.NLAYER, 1, kMaxLayers);
  const std::int32_t rows = std::clamp(t.rows, 2, kMaxTableRows);
  for (std::int32_t row = 1; row <= rows; ++row) {
    const float H = t.first + static_cast<float>(row - 1) * t.step;
    // HLOD has no table index, so a later table with another first load or step also changes the
    // loads of earlier tables.
    L.HLOD(row) = H;
    for (std::int32_t layer = 1; layer <= layers; ++layer) {
      // With the defaults, row 13 has H = 120 and distance 1000 + (120 - 100) / 2 = 1010; k must
      // not be zero.
      L.ANCDST(row, layer, table) = t.d0 + (H - t.H0) / t.k;
      L.TOPTEN(row, layer, table) = H;
      L.TOPANG(row, layer, table) = 0.0f;
    }
  }
  tpcm.v1.NUMTAB() = rows;
  if (L.MIDLYR == 0) L.MIDLYR = 1;
}

void set_linear_line(std::int32_t line, const LinearLine& l, const LinearTable& t) {
  LINCOM& L = lincom;
  L.LINEID(line) = l.table;
  L.RANC(line) = t.d0;
  L.RANCP(line) = t.d0;
  L.ANGDPP(line) = l.angdep;
  tpcm.ANGDEP(line) = l.angdep;
  for (int i = 0; i < 3; ++i) tpcm.RFLD(i + 1, line) = l.fairlead[i];
  // NLIN only grows, so a smaller spread keeps an earlier, larger count.
  tpcm.NLIN = std::max(tpcm.NLIN, line);
}

void linear_four_line_spread(const LinearTable& t) {
  write_linear_table(1, t);
  const float directions[4] = {0.0f, 90.0f, 180.0f, 270.0f};
  for (std::int32_t line = 1; line <= 4; ++line) {
    LinearLine l;
    l.angdep = directions[line - 1];
    set_linear_line(line, l, t);
  }
  tpcm.v1.XSALM = 0.0f;
  tpcm.v1.VESAN0 = 0.0f;
}

void mean_state_line(std::int32_t line, std::int32_t table) {
  write_linear_table(table, LinearTable{});
  LINCOM& l = lincom;
  // Matches the default table's 90 rows, whose loads must already be in HLOD; only layer 1 is
  // filled.
  for (std::int32_t row = 1; row <= 90; ++row) {
    const float H = l.HLOD(row);
    l.TOPANG(row, 1, table) = 0.001f * H;
    l.BOTANG(row, 1, table) = 0.0005f * H;
    l.BOTLEN(row, 1, table) = 500.0f - H;
    l.FFRICT(row, 1, table) = 0.1f * H;
  }
  l.LINEID(line) = table;
  l.TOTWT(table) = 30.0f;
  tpcm.NELEM(table) = 2;
  for (std::int32_t e = 1; e <= 2; ++e) {
    tpcm.WETWT(e, table) = 0.05f * static_cast<float>(e);
    tpcm.SLEN(e, table) = 300.0f;
    // Small strains: the grounded length is stretched by well under 1%.
    for (std::int32_t k = 1; k <= 3; ++k)
      tpcm.ALPHA(k, e, table) = static_cast<float>(e) * 1e-5f * std::pow(1e-4f, static_cast<float>(k - 1));
  }
  tpcm.ANCTYP(table) = 1;
  outcom.DZTOTL(line, kOffsetCaseMean, 1) = 42.0f;
}

}  // namespace harlox::testing
