// The relative-heading update of the vessel responses, as the net force and
// yaw moment call it before the drift and drag models read the
// relative-motion data. The update is the vessel passes' RELRAOUP; a test
// may stand in its own update, which fills the relative-motion data it needs
// without a hull model.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// RELDEG receives a relative heading in degrees; TNKANG the vessel heading,
// radians; ITYPFLG 1 each wave system at its own heading; DOSPEC the motion
// statistics are wanted; FORCE_NEW_RAO recompute whatever the reuse test says.
using RelativeHeadingUpdate = void (*)(float& RELDEG, const float& TNKANG, const std::int32_t& ITYPFLG,
                                       const logical& DOSPEC, const logical& FORCE_NEW_RAO);

// The update in use: RELRAOUP unless a test stands in its own.
struct RelativeHeadingSeam {
  RelativeHeadingUpdate update;  // called by relative_heading_update
};
extern RelativeHeadingSeam relative_heading_seam;
void reset_relative_heading_seam();

void relative_heading_update(float& RELDEG, const float& TNKANG, const std::int32_t& ITYPFLG, const logical& DOSPEC,
                             const logical& FORCE_NEW_RAO);

}  // namespace harlox
