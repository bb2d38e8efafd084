#include "support/console_session.hpp"

#include <unistd.h>

#include <algorithm>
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
  // A regular file in one read into a string of its size: the sweep reads
  // every report of every run, and a stream copy of them cost more than the
  // runs' checks. Anything else (a folder, a missing file) as a stream reads
  // it: empty when it cannot be read.
  std::error_code ec;
  const std::uintmax_t size = fs::is_regular_file(p, ec) ? fs::file_size(p, ec) : 0;
  std::ifstream in(p, std::ios::binary);
  if (ec || size == 0) {
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return bytes;
}

void ConsoleSession::write_file(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace harlox::testing
