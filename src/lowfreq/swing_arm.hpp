// The pose of a vessel swinging on a single-point mooring. Its mode 2 is a
// swing about the mooring point (the global origin of the offsets); the
// vessel's mooring centroid (its towpoint or turret) lies REQLIB from that
// point along the global direction GOFANG, and YAWARM along the vessel's
// axis (heading VESANG) from its centre of gravity. So the centre of gravity
// lies at REQLIB u - YAWARM h (u and h the unit vectors of GOFANG and
// VESANG), and the mooring point, seen from it, at YAWARM h - REQLIB u.
// The side of the arm matters: a vessel moored by its stern (YAWARM < 0)
// trailing from the mooring point has its centre of gravity beyond the
// towpoint, REQLIB + |YAWARM| away, as a vessel moored by its bow heading
// toward the mooring point has.
#pragma once

namespace harlox {

struct SinglePointSwing {
  float squared;  // squared distance from the mooring point to the centre of gravity, length^2 (never negative)
  float length;   // that distance, the swing's arm, length
  float side;     // +1 when the mooring point lies ahead of the centre of gravity (or abeam), -1 astern
};

// The swing of the pose: lengths in the case's unit, angles in radians.
// YAWARM the mooring centroid's x from the centre of gravity in vessel axes,
// REQLIB its distance from the mooring point, VESANG the heading, GOFANG the
// direction of the mooring centroid's offset from the mooring point.
SinglePointSwing single_point_swing(float YAWARM, float REQLIB, float VESANG, float GOFANG);

}  // namespace harlox
