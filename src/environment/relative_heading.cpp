/*
 * Routes the heading update of the vessel responses through a replaceable function pointer, which
 * starts as RELRAOUP and returns to it on reset, so callers need not know which update runs.
 */
#include "environment/relative_heading.hpp"

#include "motions/relraoup.hpp"

namespace harlox {

RelativeHeadingSeam relative_heading_seam{RELRAOUP};

void reset_relative_heading_seam() { relative_heading_seam = RelativeHeadingSeam{RELRAOUP}; }

void relative_heading_update(float& RELDEG, const float& TNKANG, const std::int32_t& ITYPFLG, const logical& DOSPEC,
                             const logical& FORCE_NEW_RAO) {
  relative_heading_seam.update(RELDEG, TNKANG, ITYPFLG, DOSPEC, FORCE_NEW_RAO);
}

}  // namespace harlox
