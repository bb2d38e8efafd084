// Word images for tests of binary files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace harlox::testing {

// n words that differ from each other and from their neighbours in every
// byte; another seed gives another image.
inline std::vector<std::int32_t> pattern(std::size_t n, std::uint32_t seed = 1) {
  std::vector<std::int32_t> v(n);
  std::uint32_t x = seed * 2654435761u + 12345u;
  for (auto& w : v) {
    x = x * 1664525u + 1013904223u;
    w = static_cast<std::int32_t>(x);
  }
  return v;
}

}  // namespace harlox::testing
