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
#include "support/console_session.hpp"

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
