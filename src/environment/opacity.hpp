// Relative opacity of a box-shaped hull to waves, by force component: how
// strongly the hull of waterline length L, beam B and draft T blocks a wave
// of wave number k arriving at angle THETA. The yaw factor also uses four bow
// and stern facets built from the planform passed.
#pragma once

#include <cstdint>

namespace harlox {

// RELMFC: the factor of component DOFFLG (1 surge, 2 sway, 3 yaw); left as
// it was for any other DOFFLG. WK > 0 and DRAFT > 0. BOWARM, STRNRM are the
// facet arms as fractions of LWL; BOWANG, STRNAN the half-angles, radians.
void OPACITY(float& RELMFC, const float& WK, const float& THETA, const float& LWL, const float& BWL,
             const float& DRAFT, const float& BOWARM, const float& STRNRM, const float& BOWANG, const float& STRNAN,
             const std::int32_t& DOFFLG);

// Plane dot and cross products of two 2-vectors.
float DOTP2D(const float* X, const float* Y);
float XPRD2D(const float* X, const float* Y);

// The facet geometry kept between calls: built at the first call and again
// whenever the planform passed differs from the one it was built from.
struct OpacityFacets {
  float NUNIT[4][2];    // unit vectors (x, y) of the facets: bow port, stern port, stern starboard, bow starboard
  float RFACET[4][2];   // facet centre points (x, y), length, same order
  float planform[6];    // LWL, BWL, BOWARM, STRNRM, BOWANG, STRNAN the facets were built from
  std::int32_t built;   // 1 once built
};
extern OpacityFacets opacity_facets;
void reset_opacity_facets();

}  // namespace harlox
