#include "spectra/spreading.hpp"

#include <algorithm>
#include <cmath>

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
  if (IDEL == w.NA2) return 0.0f;
  const float angle = static_cast<float>(IDEL) * w.DA * 180.0f / t.ANGSEC;
  return w.ANGNRM * SPDVAL * std::pow(std::fabs(std::cos(angle)), t.COSEXP);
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
