#include "excursions/excursion_sides.hpp"

#include <cstdint>
#include <utility>

#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kPlusSide = 1;
constexpr std::int32_t kMinusSide = 2;

// The two sides of line L's value in CASE.
template <class A>
void swap_sides(A& a, std::int32_t L, std::int32_t CASE) {
  std::swap(a(L, CASE, kPlusSide), a(L, CASE, kMinusSide));
}

// The two sides of line L's node table in CASE.
template <class A>
void swap_node_sides(A& a, std::int32_t L, std::int32_t CASE) {
  for (std::int32_t node = 1; node <= kMaxNodes; ++node)
    std::swap(a(node, L, CASE, kPlusSide), a(node, L, CASE, kMinusSide));
}

// Every member of the two offset states of line L in CASE.
void swap_states(std::int32_t L, std::int32_t CASE) {
  OUTCOM& o = outcom;
  LINCOM& c = lincom;
  for (auto* a : {&o.TQSRAN, &o.BQSRAN, &o.RLOVAR, &o.DZTOTL, &o.H_MEAN, &o.TOPANG_MEAN, &o.TOP_HINGAY_LO})
    swap_sides(*a, L, CASE);
  swap_sides(c.REXTRM, L, CASE);
  swap_sides(c.ZEXTRM, L, CASE);
  for (auto* a : {&o.NODE_T, &o.TMEANI, &o.NODE_X, &o.NODE_Y, &o.NODE_Z}) swap_node_sides(*a, L, CASE);
}

}  // namespace

void order_excursion_sides() {
  const OUTCOM& o = outcom;
  for (std::int32_t CASE = 1; CASE <= kOffsetCases; ++CASE) {
    // The mean state stands on side 1 alone (its node table) and takes both
    // sides after the ordering.
    if (CASE == kOffsetCaseMean) continue;
    for (std::int32_t L = 1; L <= tpcm.NLIN; ++L)
      if (o.TQSRAN(L, CASE, kPlusSide) < o.TQSRAN(L, CASE, kMinusSide)) swap_states(L, CASE);
  }
}

}  // namespace harlox
