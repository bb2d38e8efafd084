// Runs of the driver inside a test: the command line given, the status, the
// screen (standard output), standard error, and the files of the folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "run/harlox.hpp"
#include "session/towed.hpp"
#include "state/reset.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox::testing {

struct RunOutcome {
  int status;          // exit status
  std::string screen;  // standard output, with the keys typed
  std::string error;   // standard error
};

// harlox with these arguments in the session's folder.
inline RunOutcome run_harlox(ConsoleSession& session, std::vector<std::string_view> args) {
  ::testing::internal::CaptureStderr();
  const int status = harlox_main(args);
  std::string error = ::testing::internal::GetCapturedStderr();
  return {status, session.screen(), std::move(error)};
}

// An editor session on the session's keyboard, which must save and end
// normally using every key; then, as in a process of its own, harlox with
// these arguments and the keyboard closed.
inline RunOutcome edit_then_run(ConsoleSession& session, std::vector<std::string_view> args) {
  EXPECT_EQ(stop_status(TOWED), 0) << session.screen();
  EXPECT_EQ(session.keys_left(), 0u);
  reset_all_state();
  session.keyboard({});
  return run_harlox(session, std::move(args));
}

// The names in the session's folder, sorted.
inline std::vector<std::string> files_in(const ConsoleSession& session) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(session.dir())) {
    names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

inline std::string file_text(const ConsoleSession& session, const std::string& name) {
  return ConsoleSession::read_file(session.dir() / name);
}

}  // namespace harlox::testing
