// Test helpers of the single-point-mooring heading search and solver: a
// metric barge whose responses are stood in by a do-nothing update, and a
// current toward +y on it that the cylinder model (no arms) turns into a yaw
// moment about a turret 50 ahead of the centre of gravity,
// M = -50 CURCOF YCURAR cos(heading), and at heading -y into a pure surge
// drag CURCOF XCURAR.
#pragma once

#include <cstdint>

#include "environment/relative_heading.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"

namespace harlox::testing {

inline void no_response_update(float&, const float&, const std::int32_t&, const logical&, const logical&) {}

// 100 x 20 x 5 barge in metric water 100 deep; the current areas 100 head-on
// and 500 beam-on.
inline void metric_barge(RelativeHeadingUpdate update = no_response_update) {
  relative_heading_seam.update = update;
  TPCM& t = tpcm;
  t.EDUNIT = platform::kScreenUnit;
  t.NUNTS = kUnitsMetric;
  t.CREATR = kCreatorHarlox;
  t.ISPM = kRoleBarge;
  t.DEPTH = 100.0f;
  t.DWATR = 1025.0f;
  wavcom.G = 9.8f;
  VesselBlock& v = t.v1;
  v.LWL = 100.0f;
  v.BWL = 20.0f;
  v.DRAFT = 5.0f;
  v.XCURAR = 100.0f;
  v.YCURAR = 500.0f;
  v.CURFAC = 1.0f;
}

// A uniform 2-knot current toward +y alone, on the cylinder model, moments
// about the turret at x 50.
inline void current_toward_y() {
  TPCM& t = tpcm;
  t.LCURNT = 1;
  t.LCSTCR = 1;
  t.CURSPD = 2.0f;
  t.CURHDG = 90.0f;
  t.v1.LCBARG = 0x777;
  t.v1.XSALM = 50.0f;
  equilb.YAWARM = 50.0f;
}

}  // namespace harlox::testing
