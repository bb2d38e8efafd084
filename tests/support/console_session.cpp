#include "support/console_session.hpp"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/units.hpp"

namespace harlox::testing {

namespace fs = std::filesystem;

ConsoleSession::ConsoleSession(std::vector<std::string> keyboard, bool echo) {
  platform::units().close_all();
  auto c = std::make_unique<platform::ScriptedConsole>(std::move(keyboard), echo);
  con_ = c.get();
  old_console_ = platform::set_console(std::move(c));
  old_clock_ = platform::set_clock(std::make_unique<platform::FixedClock>(kTestTime));
  old_dir_ = fs::current_path();
  std::string tmpl = (fs::temp_directory_path() / "harlox-test-XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  dir_ = tmpl;
  fs::current_path(dir_);
}

ConsoleSession::~ConsoleSession() {
  platform::units().close_all();
  platform::set_console(std::move(old_console_));
  platform::set_clock(std::move(old_clock_));
  fs::current_path(old_dir_);
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

void ConsoleSession::keyboard(std::vector<std::string> keys, bool echo) {
  auto c = std::make_unique<platform::ScriptedConsole>(std::move(keys), echo);
  con_ = c.get();
  platform::set_console(std::move(c));
}

std::string ConsoleSession::read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void ConsoleSession::write_file(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace harlox::testing
