#include "records/himem.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace harlox {

// Static storage: all 0 before the first pass. Constant-initialized, so that
// starting the program writes none of its 3.4 MB (its complex elements would
// otherwise be zeroed at run time, page by page).
constinit HIMEM himem{};

void reset_himem() { std::memset(static_cast<void*>(&himem), 0, sizeof himem); }

void clear_after_pass(std::int32_t points) {
  // The statistics of a batch of two points fill three components each, so
  // the slots reach one point past an odd count.
  const std::int32_t n = std::clamp(points, 0, kMaxMotionPoints);
  const std::size_t used = static_cast<std::size_t>(std::min(kPointRegion, 2 * 3 * kNhtnhd * (n + 1)));
  char* const base = reinterpret_cast<char*>(&himem);
  const auto at = [](std::int32_t real) { return offsetof(HIMEM, CXDUM) + sizeof(float) * (real - 1); };
  std::size_t from = 0;
  for (const std::int32_t region : {kLcnacc, kLcnvel, kLcnhng, kLcndsp}) {
    const std::size_t to = at(region) + sizeof(float) * used;
    std::memset(base + from, 0, to - from);
    from = at(region + kPointRegion);
  }
  // Past the sea-state records only the squared point transfer functions of
  // a batch of two points are written: three components of each, the hinge
  // angles' three components after the motions'. The free words after them
  // are never written.
  constexpr std::int32_t kSquaresEnd = kLacrao + 3 * 3 * kNarray;
  static_assert(kSquaresEnd <= 2 * kWorkComplex);
  std::memset(base + from, 0, at(kSquaresEnd) - from);
  const std::size_t last = offsetof(HIMEM, RLDUM_LAST);
  std::memset(base + last, 0, sizeof himem - last);
}

void lay_out_response_store() {
  HIMEM& h = himem;
  h.NARRAY = kNarray;
  h.MAXHT = kMaxHt;
  h.MAXHDG = kMaxHdg;
  h.NHTNHD = kNhtnhd;
  h.NDOF = kNdof;
  h.MAXDIF = kMaxDif;
  h.MAX_HT_TOT = kMaxHtTot;
  h.MAX_HDG_TOT = kMaxHdgTot;
  h.NHTNHD_TOT = kNhtnhdTot;
  h.NBASE = kNbase;
  h.LCNSG = kLcnsg;
  h.LCNSWY = kLcnswy;
  h.LCNHV = kLcnhv;
  h.LCNROL = kLcnrol;
  h.LCNPIT = kLcnpit;
  h.LCNYAW = kLcnyaw;
  h.LCNW = kLcnw;
  h.LCNWK = kLcnwk;
  h.LCNW2 = kLcnw2;
  h.LCNPSD = kLcnpsd;
  h.LCNFTQ = kLcnftq;
  h.LCNMOT = kLcnmot;
  h.LCNACC = kLcnacc;
  h.LCNVEL = kLcnvel;
  h.LCNHNG = kLcnhng;
  h.LCNDSP = kLcndsp;
  h.LCNSIG = kLcnsig;
  h.LCNSIG2 = kLcnsig2;
  h.LCNSWL = kLcnswl;
  h.LCNSWL2 = kLcnswl2;
  h.LCNWV = kLcnwv;
  h.LACRAO = kLacrao;
  h.NXTFRE = kNxtfre;
}

bool response_store_laid_out() { return himem.LCNWV == kLcnwv; }

}  // namespace harlox
