#include "statics/trttrq.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/local2.hpp"
#include "records/tpcm.hpp"
#include "util/degrees.hpp"
#include "util/tables.hpp"

namespace harlox {

namespace {

// Horizontal load of table `type` at end distance s (middle layer), with the
// table's own extrapolation beyond its ends.
float table_load(std::int32_t type, float s) {
  const LINCOM& L = lincom;
  const float* X = L.ANCDST.at(1, L.MIDLYR, type);
  std::int32_t ier = 0;
  std::int32_t row = 1;
  BSRCH(X, s, ier, row, tpcm.v1.NUMTAB());
  float H = 0.0f;
  INTERP(X, L.HLOD.data(), s, H, row);
  return H;
}

// Yaw moment about the turret centre of line `line` with the turret turned
// by a from its initial angle and at trial angle t.
float line_moment(std::int32_t line, float a, float t, float XOFF, float YOFF) {
  const LINCOM& L = lincom;
  const std::int32_t type = line_table(L.LINEID(line));
  const float delta = tpcm.ANGDEP(line) / kDegPerRad;
  const float RANC = L.RANC(line);
  // Fairlead from the turret centre, its displacement by the turn, then in
  // global axes with the vessel offset.
  const float rx = tpcm.RFLD(1, line) - tpcm.v1.XSALM;
  const float ry = tpcm.RFLD(2, line);
  const float dx = rx * (std::cos(a) - 1.0f) - ry * std::sin(a);
  const float dy = rx * std::sin(a) + ry * (std::cos(a) - 1.0f);
  const float c0 = std::cos(equilb.TRTNG0);
  const float s0 = std::sin(equilb.TRTNG0);
  const float gx = c0 * dx - s0 * dy + XOFF;
  const float gy = s0 * dx + c0 * dy + YOFF;
  const float g = std::sqrt(gx * gx + gy * gy);
  const float phi = (gx == 0.0f && gy == 0.0f) ? 0.0f : std::atan2(gy, gx);
  const float s2 = RANC * RANC + g * g - 2.0f * g * RANC * std::cos(phi - delta);
  const float s = s2 < 0.0f ? 0.0f : std::sqrt(s2);
  const float ax = RANC * std::cos(delta) - gx;
  const float ay = RANC * std::sin(delta) - gy;
  const float theta = (ax == 0.0f && ay == 0.0f) ? 0.0f : std::atan2(ay, ax);
  const float H = table_load(type, s);
  return rx * H * std::sin(theta - t) - ry * H * std::cos(theta - t);
}

}  // namespace

float TRTTRQ(const float& TRTTMP) {
  std::int32_t type = 0;
  return turret_line_moment(TRTTMP, equilb.XCGVAR, equilb.YCGVAR, local2.MINLN, local2.MAXLN, type);
}

float turret_line_moment(const float& TRTTMP, float XOFF, float YOFF, std::int32_t MINLN, std::int32_t MAXLN,
                         std::int32_t& LAST_TYPE) {
  const float a = TRTTMP - equilb.TRTNG0;
  float total = 0.0f;
  const std::int32_t first = std::max(MINLN, 1);
  const std::int32_t last = std::min(MAXLN, kMaxLines);
  for (std::int32_t line = first; line <= last; ++line) {
    if (line_excluded(lincom.LINEID(line))) continue;
    LAST_TYPE = line_table(lincom.LINEID(line));
    total += line_moment(line, a, TRTTMP, XOFF, YOFF);
  }
  return total;
}

}  // namespace harlox
