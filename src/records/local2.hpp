// The records LOCAL2 and LOCAL of the static equilibrium stage.
//
// LOCAL2 is the line range of the current pass: the driver sets it, the mean
// line state, the report, the solvers and the turret torque read it.
//
// LOCAL is the work record of the planar solvers: the Jacobian of the net
// load (surge force, sway force, yaw moment) by columns, the net load at the
// current pose and the right-hand side. The three-unknown solver uses all of
// it; the single-point-mooring solver (two unknowns) uses the x and y parts
// of the same members (DFXX, DFYX, DFXY, DFYY, FXNET0, FYNET0, GXNET, GYNET),
// so its columns are the first two words of DFX() and DFY(). Nothing else
// reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace harlox {

struct LOCAL2 {
  std::int32_t MINLN;  // first line of the current pass (line number, from 1)
  std::int32_t MAXLN;  // last line of the current pass; lines MINLN..MAXLN enter the mooring load
};
static_assert(std::is_standard_layout_v<LOCAL2> && sizeof(LOCAL2) == 8 && offsetof(LOCAL2, MAXLN) == 4);

struct LOCAL {
  float DFXX;    // d surge force / d x (global offset), force per length
  float DFYX;    // d sway force / d x, force per length
  float DFZX;    // d yaw moment / d x, force
  float DFXY;    // d surge force / d y, force per length
  float DFYY;    // d sway force / d y, force per length
  float DFZY;    // d yaw moment / d y, force
  float DFXZ;    // d surge force / d heading, force per radian
  float DFYZ;    // d sway force / d heading, force per radian
  float DFZZ;    // d yaw moment / d heading, force x length per radian
  float FXNET0;  // net surge force at the current pose, force
  float FYNET0;  // net sway force at the current pose, force
  float TZNET0;  // net yaw moment at the current pose, force x length
  float GXNET;   // right-hand side of the Newton step, surge row, force
  float GYNET;   // right-hand side, sway row, force
  float GZNET;   // right-hand side, yaw row, force x length

  // Jacobian column by x: DFXX, DFYX, DFZX.
  float* DFX() { return &DFXX; }
  const float* DFX() const { return &DFXX; }
  // Jacobian column by y: DFXY, DFYY, DFZY.
  float* DFY() { return &DFXY; }
  const float* DFY() const { return &DFXY; }
  // Jacobian column by heading: DFXZ, DFYZ, DFZZ.
  float* DFZ() { return &DFXZ; }
  const float* DFZ() const { return &DFXZ; }
  // Net load at the current pose: FXNET0, FYNET0, TZNET0.
  float* FNET() { return &FXNET0; }
  const float* FNET() const { return &FXNET0; }
  // Right-hand side: GXNET, GYNET, GZNET.
  float* GNET() { return &GXNET; }
  const float* GNET() const { return &GXNET; }
};
static_assert(std::is_standard_layout_v<LOCAL> && sizeof(LOCAL) == 4 * 15);
static_assert(offsetof(LOCAL, DFXY) == 12 && offsetof(LOCAL, DFXZ) == 24 && offsetof(LOCAL, FXNET0) == 36 &&
              offsetof(LOCAL, GXNET) == 48);

// The line range of the run's current pass.
extern LOCAL2 local2;
// The planar solvers' work record.
extern LOCAL local;

// Every member back to 0.
void reset_local2();
void reset_local();

}  // namespace harlox
