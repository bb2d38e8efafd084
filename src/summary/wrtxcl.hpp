// The steps of the summary stage WRTXCL that its tests drive one by one.
#pragma once

#include <cstdint>
#include <string>

#include "summary/xcl_work.hpp"

namespace harlox {

inline constexpr std::int32_t kXclNameLength = 75;  // every treatment name, blank-padded

// The treatment name of algorithm code LBNDQ (0 to 6), 75 characters; the
// n-sigma codes 2 to 4 in their one-sigma form when SIGSEL is 1. A code
// without a name reads as the upper bound, whose selectors it takes.
std::string xcl_treatment_name(std::int32_t LBNDQ, std::int32_t SIGSEL);

// The algorithm code of block IALG: the case's own LBOUND, then the net
// loads best estimate, then the upper bound.
std::int32_t xcl_block_code(std::int32_t IALG, std::int32_t LBOUND);

// The peak-level selection at the top of a block, from w.LBNDQ and
// w.SIGSEL (and w.IALG). The best estimate keeps the peak factor and snapshot columns
// of the block before it; a code with no selection of its own takes the
// upper bound's.
void select_peak_levels(XclWork& w, float GAUSFK);

}  // namespace harlox
