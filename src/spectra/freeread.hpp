// Free-form reads of the user tables: each read starts on a new line of the
// file, takes as many lines as its values need and drops the rest of its
// last line.
#pragma once

#include <span>

#include "util/readers.hpp"

namespace harlox {

// Reads the targets from the formatted unit; false at the end of the file or
// on an item that is not a number of its target's kind.
bool read_free(int unit, std::span<const fmt::Target> targets);

template <class... T>
bool read_free_v(int unit, T&... targets) {
  const fmt::Target list[] = {fmt::detail::to_target(targets)...};
  return read_free(unit, std::span<const fmt::Target>(list, sizeof...(T)));
}

}  // namespace harlox
