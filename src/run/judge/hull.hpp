// The hull rules: what a vessel whose motions the stages compute must be (a
// hull type this program models, a waterline whose added mass can be
// integrated), and the ends its hull sets on its words (metacentres,
// gyradii, bilge keel, water plane and the box its displacement fills),
// the reach of its points, the depth's over its draft and its current drag
// areas' over each other.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/tpcm.hpp"
#include "records/vessel_block.hpp"
#include "run/judge/types.hpp"
#include "run/plan.hpp"

namespace harlox {

// The pages that edit a vessel's block, as its refusals name them.
struct VesselPages {
  std::string_view name;       // "barge" or "tug", the pages that edit the block
  std::int32_t hydrostatics;   // its hydrostatics page
  std::int32_t towpoint_item;  // the towline page's item of its attachment point
};
// The pages of riding vessel V.
VesselPages pages_of(const RidingVessel& v);

// A vessel whose motions the stages compute has a hull model of the
// vessel passes: a ship (type 1) or a disc (type 4). Types 3, 5 and 6 are
// described by hull members, of which a towing case holds none; the floating
// jack-up (2) has no model, and its passes would stop the run midway; any
// other value is no hull type, for which no pass computes anything. The page
// sets the semisubmersible-like flag with the type, and the tug's is read as
// stored: set on a ship or a disc, it makes some stages take the vessel for a
// hull of members (a disc's passes, a ship's wave drag and drift), which
// gave a disc no motions and a ship no wave drag.
Finding hull_type(const VesselBlock& v, const VesselPages& p);

// The waterline's added-mass integral of the load preparation, over the
// squared length-to-beam ratio: it takes as many intervals as twice that
// ratio or its inverse, up to kMaxEllipsoidIntervals.
Finding waterline_proportions(const VesselBlock& v, const VesselPages& p);

// Point K's coordinate I of a vessel of pages P, as a refusal names it:
// "towline attachment point's x (page 17, item 7)".
std::string point_coordinate(const VesselPages& p, std::int32_t k, std::int32_t i);

// The ends the hull of riding vessel V sets on its word at WORD (WHICH of
// them: every end, or those the word is judged by).
void hull_rules(const RidingVessel& v, const float* word, RuleEnds which, std::vector<RuleEnd>& ends);

// The ends a vessel's reach sets on the coordinates of the first N of its
// points (the towline's attachment first), in block B of pages P: within
// kFarthestPointInLengths waterline lengths of the centre of gravity along
// and across the vessel and of the keel in height.
void reach_rules(const VesselBlock& b, const VesselPages& p, std::int32_t n, const float* word, RuleEnds which,
                 std::vector<RuleEnd>& ends);

// The end the water depth sets on a vessel's mean draft (each vessel's where
// there are two, the barge's too where a tug is moored to it): below the
// depth, as the editor's checks take it. Those checks refuse a deeper draft
// before the run judges a word; the judge holds the rule too, so that what
// a refusal states of the draft is what the run takes. The depth takes the
// same rule from the deepest draft.
void draft_depth_rule(const TPCM& t, const float* word, std::vector<RuleEnd>& ends);

// The ends the other current drag area sets on the area at WORD of a
// riding vessel whose wave drag divides by both: none where the other is
// 0, and 0 taken whatever the other.
void current_area_rules(const TPCM& t, const float* word, std::vector<RuleEnd>& ends);

// The first riding vessel whose current drag areas are too unequal for its
// wave drag (current_area_ratio), as the line of the refusal.
Finding current_area_ratios(const StepPlan& plan);

// The least water plane area the run accepts of a hull of displacement
// DISPL and mean draft DRAFT in water of weight density DWATR, in the case's
// units: its displaced volume over kLargestVerticalPrismatic times its
// draft, as the refusal states it, rounded up to six significant digits so
// that the figure stated is accepted when typed; not a number where the
// words give none.
float least_waterplane_area(float DISPL, float DRAFT, float DWATR);

}  // namespace harlox
