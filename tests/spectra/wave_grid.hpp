// Test fixture of the spectra tests: a case's period table and the wave grid
// set up from it the way the vessel characteristics pass does (the store laid
// out, the frequencies, squared frequencies and wave numbers in the store and
// in WAVCOM, gravity and water depth).
#pragma once

#include <cmath>
#include <cstdint>

#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/waves.hpp"

namespace harlox::testing {

// n periods t0, t0 + dt, ... (exact in float for the steps the tests use).
inline void set_periods(float t0, float dt, std::int32_t n) {
  tpcm.NWP = n;
  for (std::int32_t i = 1; i <= n; ++i) tpcm.T(i) = t0 + dt * static_cast<float>(i - 1);
}

inline void lay_out_grid(float depth, std::int32_t nunts = kUnitsEnglish) {
  TPCM& t = tpcm;
  HIMEM& h = himem;
  WAVCOM& w = wavcom;
  t.DEPTH = depth;
  t.NUNTS = nunts;
  lay_out_response_store();
  w.G = gravity(nunts);
  const std::int32_t n = t.NWP;
  w.TL = t.T(n);
  w.TS = t.T(1);
  w.NW = n - 1;
  w.DT = t.T(2) - t.T(1);
  w.DW = 0.0f;
  h.WCONST = std::sqrt(depth / w.G);
  for (std::int32_t i = 1; i <= n; ++i) {
    const float om = 6.2831855f / t.T(i);
    w.W(i) = om;
    w.W2(i) = om * om;
    h.RLDUM(h.LCNW + i - 1) = om;
    h.RLDUM(h.LCNW2 + i - 1) = om * om;
    float kh = 0.0f;
    WAVVEC(h.WCONST * om, kh);
    h.RLDUM(h.LCNWK + i - 1) = kh / depth;
    w.WVK(i) = kh / depth;
  }
}

}  // namespace harlox::testing
