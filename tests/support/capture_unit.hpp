// Test helper: a numbered unit connected to a fresh file whose lines can be
// read back after the code under test has written them (split_lines:
// support/text_checks.hpp).
#pragma once

#include <string>
#include <vector>

#include "platform/units.hpp"
#include "support/console_session.hpp"
#include "support/text_checks.hpp"

namespace harlox::testing {

class CapturedUnit {
 public:
  explicit CapturedUnit(int unit, std::string name = "")
      : unit_(unit), name_(name.empty() ? "unit" + std::to_string(unit) + ".txt" : std::move(name)) {
    platform::units().open(unit_, name_, platform::Form::Formatted, platform::Disp::Replace);
  }
  // Closes the unit and returns the whole file.
  std::string text() {
    platform::units().close(unit_);
    return ConsoleSession::read_file(name_);
  }
  // Closes the unit and returns its lines without their line ends.
  std::vector<std::string> lines() { return split_lines(text()); }

 private:
  int unit_;
  std::string name_;
};

}  // namespace harlox::testing
