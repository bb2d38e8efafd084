#include "lowfreq/swing_arm.hpp"

#include <algorithm>
#include <cmath>

namespace harlox {

SinglePointSwing single_point_swing(float YAWARM, float REQLIB, float VESANG, float GOFANG) {
  const float c = std::cos(VESANG - GOFANG);
  // The law of cosines in the triangle of mooring point, mooring centroid
  // and centre of gravity, the arm with its sign. Rounding may leave a hair
  // below zero where the centre of gravity sits on the mooring point.
  const float square = YAWARM * YAWARM + REQLIB * REQLIB - 2.0f * REQLIB * YAWARM * c;
  SinglePointSwing s{};
  s.squared = std::max(square, 0.0f);
  s.length = std::sqrt(s.squared);
  // The mooring point's x in vessel axes, YAWARM h - REQLIB u along h.
  const float x = YAWARM - REQLIB * c;
  s.side = x >= 0.0f ? 1.0f : -1.0f;
  return s;
}

}  // namespace harlox
