// Program stops seen from a test: the status of the stop a call ends in.
#pragma once

#include <optional>

#include "platform/process.hpp"

namespace harlox::testing {

// Runs fn and returns the status of the program stop it ended in, or
// kNoStop when it returned normally.
inline constexpr int kNoStop = -100;

template <class F>
int stop_status(F&& fn) {
  try {
    fn();
  } catch (const platform::ProgramStop& s) {
    return s.status;
  }
  return kNoStop;
}

// Runs fn and returns the program stop it ended in (status and cause), or
// nothing when it returned normally.
template <class F>
std::optional<platform::ProgramStop> stop_of(F&& fn) {
  try {
    fn();
  } catch (const platform::ProgramStop& s) {
    return s;
  }
  return std::nullopt;
}

}  // namespace harlox::testing
