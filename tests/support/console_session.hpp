// Test fixture: a scripted keyboard, a captured screen, a fresh empty working
// folder, no open units and a fixed clock; everything restored afterwards.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/console.hpp"

namespace harlox::testing {

class ConsoleSession {
 public:
  explicit ConsoleSession(std::vector<std::string> keyboard = {}, bool echo = true);
  ~ConsoleSession();
  ConsoleSession(const ConsoleSession&) = delete;
  ConsoleSession& operator=(const ConsoleSession&) = delete;

  platform::ScriptedConsole& con() { return *con_; }
  const std::string& screen() const { return con_->transcript(); }
  std::size_t keys_left() const { return con_->lines_left(); }
  const std::filesystem::path& dir() const { return dir_; }
  // Replaces the keyboard script (and the screen transcript).
  void keyboard(std::vector<std::string> keys, bool echo = true);

  static std::string read_file(const std::filesystem::path& p);
  static void write_file(const std::filesystem::path& p, const std::string& bytes);

 private:
  platform::ScriptedConsole* con_;
  std::unique_ptr<platform::Console> old_console_;
  std::unique_ptr<platform::Clock> old_clock_;
  std::filesystem::path old_dir_;
  std::filesystem::path dir_;
};

// The clock every ConsoleSession starts with: 1999-07-04 13:45:07.
inline constexpr platform::LocalTime kTestTime{1999, 7, 4, 13, 45, 7};

}  // namespace harlox::testing
