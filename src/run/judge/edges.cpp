/*
 * Finds the float where a yes-or-no test turns, by stepping from a near guess or by bisecting bit
 * patterns between two positive ends.
 */
#include "run/judge/edges.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

namespace harlox {

float edge_from(float x, bool below, FuncRef<bool(float)> takes) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // With below set, refused values count as above the edge, so one search serves both directions.
  const auto above_edge = [&](float y) { return takes(y) != below; };
  constexpr int kMostSteps = 1 << 16;
  if (above_edge(x)) {
    for (int i = 0; i < kMostSteps && above_edge(std::nextafter(x, -kInf)); ++i) x = std::nextafter(x, -kInf);
  } else {
    for (int i = 0; i < kMostSteps && !above_edge(x); ++i) x = std::nextafter(x, kInf);
  }
  return x;
}

float positive_edge(float low, float high, bool upward, FuncRef<bool(float)> takes) {
  const float within = upward ? low : high, beyond = upward ? high : low;
  if (takes(beyond)) return kNoFigure;
  // Even the near end is refused; keeping tests for this beforehand.
  if (!takes(within)) return within;
  std::uint32_t in = std::bit_cast<std::uint32_t>(within), out = std::bit_cast<std::uint32_t>(beyond);
  while (in + 1 != out && out + 1 != in) {
    // Halving before adding avoids overflow: 5 and 9 give 2 + 4 + 1 = 7.
    const std::uint32_t mid = in / 2 + out / 2 + (in % 2 + out % 2) / 2;
    (takes(std::bit_cast<float>(mid)) ? in : out) = mid;
  }
  return std::bit_cast<float>(in);
}

}  // namespace harlox
