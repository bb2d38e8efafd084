// The tug's and the barge's vessel blocks of a tow, wherever the run holds
// them. The case keeps the barge in the first block and the tug in the
// second. A run that treats the barge as an anchor moors the tug alone on
// the towline, so it holds the tug, the one vessel that rides, in the first
// block for the whole run (in the tug's role, ISPM 2), and the barge, of
// which only the towpoint (the anchor point) counts, in the second. The
// routines that describe the towline between both ends (its height span, its
// end angles, the separation of the vessels) find each end here.
#pragma once

#include <cstdint>
#include <string_view>

#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"

namespace harlox {

// The name a tow's messages give the vessel of ROLE (ISPM): "tug" for the
// tug's role, "barge" for the barge's.
inline constexpr std::string_view tow_vessel_name(std::int32_t role) { return role == kRoleTug ? "tug" : "barge"; }

// The name the run's messages give the vessel in the first block: the tow's
// vessel of the run's role (ISPM), "vessel" for a case of another product.
inline std::string_view first_block_vessel_name(const TPCM& t) {
  return t.SIMTYP() == kCreatorHarlox ? tow_vessel_name(t.ISPM) : "vessel";
}

// Whether the tug stands in the first block: a barge treated as an anchor,
// in the run's tug role.
inline bool tug_rides_alone(const TPCM& t) {
  return t.SIMTYP() == kCreatorHarlox && t.v1.IANC != 0 && t.ISPM == kRoleTug;
}

inline const VesselBlock& tug_block(const TPCM& t) { return tug_rides_alone(t) ? t.v1 : t.v2; }
inline VesselBlock& tug_block(TPCM& t) { return tug_rides_alone(t) ? t.v1 : t.v2; }
inline const VesselBlock& barge_block(const TPCM& t) { return tug_rides_alone(t) ? t.v2 : t.v1; }
inline VesselBlock& barge_block(TPCM& t) { return tug_rides_alone(t) ? t.v2 : t.v1; }

// Height of the towline's tug end above its barge end (the anchor, for a
// barge treated as an anchor), each end's towpoint measured from its own
// waterline; TUG_Z is the towpoint's height above the tug's keel.
inline float towline_height_span(const TPCM& t, float TUG_Z) {
  const VesselBlock& far = barge_block(t);
  return (TUG_Z - tug_block(t).DRAFT) - (far.TLNHT - far.DRAFT);
}

// The same from the tug's own towpoint height. The stages that evaluate the
// barge describe the towline from the barge's end (its fairlead RFLD(.,1) on
// the barge's towpoint), so a span formed from the fairlead there would be
// the barge's; this one is the towline's wherever it is asked.
inline float towline_height_span(const TPCM& t) { return towline_height_span(t, tug_block(t).TLNHT); }

}  // namespace harlox
