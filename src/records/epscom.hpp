// The record EPSCOM: the hull shape of the tanker estimate in work, handed
// from the estimator to the waterplane and volume functions and, through
// them, to the root function of the lightship draft, whose signature takes
// only the draft ratio.
#pragma once

#include <cstddef>
#include <type_traits>

namespace harlox {

struct EPSCOM {
  float EPSLN;   // waterplane area at the keel over the full-load waterplane area (-); the area grows linearly with draft
  float MAXDFT;  // full-load draft, ft
  float MINRAT;  // lightship volume over full-load volume (-), the target of the lightship-draft search
};
static_assert(std::is_standard_layout_v<EPSCOM> && sizeof(EPSCOM) == 12);
static_assert(offsetof(EPSCOM, EPSLN) == 0 && offsetof(EPSCOM, MAXDFT) == 4 && offsetof(EPSCOM, MINRAT) == 8);

extern EPSCOM epscom;

// Every member back to 0.
void reset_epscom();

}  // namespace harlox
