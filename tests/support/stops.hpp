// Program stops seen from a test: the status of the stop a call ends in.
#pragma once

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

}  // namespace harlox::testing
