#include "spectra/spreading.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/quadrature.hpp"

namespace harlox {

float spread_direction_weight(std::int32_t IANG) {
  const TPCM& t = tpcm;
  const WAVCOM& w = wavcom;
  float SPDVAL = 0.0f;
  SEIVE(IANG, 1, t.NA + 1, SPDVAL);
  const std::int32_t IDEL = IANG - 1 - w.NA2;
  // Every direction weighs its Simpson factor, the last of a sector of a
  // full turn or more too: such a sector ends on the heading it starts from,
  // one entry of the table, which over the whole turn takes both end factors
  // (a uniform full-turn sea keeps all its energy, not 1 - 1/(3 NA) of it).
  // On the spreading function's edges the cosine is 0 exactly: its rounded
  // argument left 4E-8 on the first edge, which an index near 0 raised to
  // nearly 1 while the last edge weighed 0.
  const bool edge = std::abs(IDEL) == w.NA2 && t.ANGSEC <= kFullTurn;
  const float angle = static_cast<float>(IDEL) * w.DA * 180.0f / t.ANGSEC;
  const float cosine = edge ? 0.0f : std::fabs(std::cos(angle));
  return w.ANGNRM * SPDVAL * std::pow(cosine, t.COSEXP);
}

float spread_entry_share(std::int32_t IRAO, std::int32_t IHD) {
  if (IHD < 1 || IHD > kMaxHdg) return 0.0f;
  const std::int32_t directions = std::clamp(tpcm.NA + 1, 0, kHeadingRoom);
  float entry = 0.0f;
  float total = 0.0f;
  for (std::int32_t IANG = 1; IANG <= directions; ++IANG) {
    const float weight = spread_direction_weight(IANG);
    total += weight;
    if (himem.INTGFL(IANG, IHD) == IRAO) entry += weight;
  }
  return total > 0.0f ? entry / total : 0.0f;
}

}  // namespace harlox
