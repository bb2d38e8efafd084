// The two frames of a body rotation about an axis, in the single and double
// precision forms of the mooring forces: ROTVO turns the axis onto the third
// axis (rows: its two normals and the axis), ZROTL turns by the angle about
// the third axis. The body rotation is transpose(ROTVO) ZROTL ROTVO.
#pragma once

#include <algorithm>
#include <cmath>

namespace harlox {

// u: the unit rotation axis; A: the rotation angle, radians; V, Z: 3 x 3,
// stored by columns.
template <class T>
void axis_rotation_frames(const T* u, T A, T* V, T* Z) {
  auto el = [](T* M, int i, int j) -> T& { return M[(j - 1) * 3 + (i - 1)]; };
  const T THETA = std::acos(std::clamp(u[2], T(-1), T(1)));
  const T PHI = (u[0] == T(0) && u[1] == T(0)) ? T(0) : std::atan2(u[1], u[0]);
  const T cT = std::cos(THETA), sT = std::sin(THETA), cP = std::cos(PHI), sP = std::sin(PHI);
  el(V, 1, 1) = cT * cP;
  el(V, 1, 2) = cT * sP;
  el(V, 1, 3) = -sT;
  el(V, 2, 1) = -sP;
  el(V, 2, 2) = cP;
  el(V, 2, 3) = T(0);
  el(V, 3, 1) = sT * cP;
  el(V, 3, 2) = sT * sP;
  el(V, 3, 3) = cT;
  std::fill(Z, Z + 9, T(0));
  el(Z, 1, 1) = std::cos(A);
  el(Z, 1, 2) = -std::sin(A);
  el(Z, 2, 1) = std::sin(A);
  el(Z, 2, 2) = std::cos(A);
  el(Z, 3, 3) = T(1);
}

}  // namespace harlox
