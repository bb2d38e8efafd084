// The four-line spread of the line tests as the mooring of a tension-leg
// platform at rest: the mean pose is the equilibrium with no load, and the
// modal springs of the two planar modes (masses 100) equal the spread's plan
// stiffness, so that the restoring load of an offset is what the lines give.
#pragma once

#include <cmath>
#include <cstdint>

#include "environment/relative_heading.hpp"
#include "lines/line_case.hpp"
#include "lines/mrstat.hpp"
#include "records/equilb.hpp"
#include "records/local2.hpp"
#include "records/tpcm.hpp"
#include "statics/eqfnd3.hpp"
#include "support/stops.hpp"

namespace harlox::testing {

inline void no_response_update(float&, const float&, const std::int32_t&, const logical&, const logical&) {}

// Sets the spread, its tables and its mean pose (XCGVAR, YCGVAR, ZCGVAR);
// K its plan stiffness. False when the line tables could not be built.
inline bool tension_leg_spread(PlanStiffness& K) {
  relative_heading_seam.update = no_response_update;
  spread_case(5, 40);
  spread_body();
  if (stop_status(MRSTAT) != kNoStop) return false;
  local2.MINLN = 1;
  local2.MAXLN = 4;
  tpcm.v1.VESAN0 = 0.0f;
  float mean[6] = {};
  float pitch = 0, roll = 0, yaw = 0;
  const logical off = 0;
  EQFND3(off, mean, mean, off, mean, pitch, roll, yaw, off, off);
  EQUILB& e = equilb;
  e.XCGVAR = e.XVECTK(1);
  e.YCGVAR = e.XVECTK(2);
  e.ZCGVAR = e.XVECTK(3);
  K = spread_plan_stiffness(lincom.MIDLYR);
  e.EMSURG() = 100.0f;
  e.EMILO() = 100.0f;
  e.WSURG() = static_cast<float>(std::sqrt(-K.K[0][0] / 100.0));
  e.WYAWLO() = e.WSURG();
  return true;
}

}  // namespace harlox::testing
