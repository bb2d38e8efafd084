/*
 * Builds the tilt matrix once with trim_heel; the other two functions then apply its transpose,
 * which is its inverse because it is a rotation.
 */
#include "util/trim_heel.hpp"

#include <cmath>

#include "util/degrees.hpp"
#include "util/matrix.hpp"

namespace harlox {

TrimHeel trim_heel(float TRIMDG, float HEELDG) {
  TrimHeel r{{1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f}, TRIMDG != 0.0f || HEELDG != 0.0f};
  // Returning here keeps the identity exact.
  if (!r.tilted) return r;
  const float t = TRIMDG / kDegPerRad, h = HEELDG / kDegPerRad;
  const float ct = std::cos(t), st = std::sin(t), ch = std::cos(h), sh = std::sin(h);
  r.R = {ct, st * sh, -st * ch, 0.0f, ch, sh, st, -ct * sh, ct * ch};
  return r;
}

void to_deck_axes(const float* R, const float* V, float* out) {
  const std::int32_t three = 3, one = 1;
  GTPRD(R, V, out, three, three, one);
}

void global_to_deck_axes(const float* R, float HEADING, const float* F, float* out) {
  const float c = std::cos(HEADING), s = std::sin(HEADING);
  // Turns the plan pair by minus HEADING: at a quarter turn, (0, 1) becomes about (1, 0).
  const float along[3] = {c * F[0] + s * F[1], c * F[1] - s * F[0], F[2]};
  to_deck_axes(R, along, out);
}

}  // namespace harlox
