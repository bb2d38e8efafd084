#include "excursions/snapshot_elements.hpp"

#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "statics/menset.hpp"

namespace harlox {

namespace {

// The snapshot's nodes lie in the line's own vertical plane; nobody reads
// their positions.
constexpr float kInPlane = 0.0f;

}  // namespace

void snapshot_element_solution(std::int32_t ITYP, std::int32_t I, float DZTOT, float HMEAN, std::int32_t LAYER,
                               float& TANG, float& TTEN, float& BTEN, float& FGZ, float& BANG) {
  if (tpcm.GETNODE == 0 || !(HMEAN > 0.0f)) return;
  float slope[kMaxNodes], load[kMaxNodes], x[kMaxNodes], y[kMaxNodes], z[kMaxNodes];
  NODE_EVAL2(ITYP, I, DZTOT, HMEAN, TANG, LAYER, TTEN, BTEN, FGZ, BANG, kInPlane, slope, load, x, y, z);
}

}  // namespace harlox
