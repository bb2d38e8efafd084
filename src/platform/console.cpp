/*
 * Carries keyboard input and screen output through one replaceable console, either the standard
 * streams or a scripted list of lines whose output collects in memory. Reads, writes and screen
 * clears are counted on both, so a scripted session adds to the transfer count as a real one does.
 */
#include "platform/console.hpp"

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "platform/process.hpp"
#include "platform/units.hpp"

namespace harlox::platform {

StdConsole::StdConsole() : tty_(::isatty(STDOUT_FILENO) == 1) {}

std::optional<std::string> StdConsole::read_line() {
  count_io_transfer();
  // Brings out a prompt that has no line end before the program waits.
  flush();
  std::string line;
  if (!std::getline(std::cin, line)) return std::nullopt;
  // Lines from text with CR LF ends keep the CR after getline.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

void StdConsole::write(std::string_view text) {
  count_io_transfer();
  std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void StdConsole::clear_screen() {
  count_io_transfer();
  // Output sent to a file or pipe gets no escape codes.
  if (tty_) {
    std::cout << "\x1b[H\x1b[2J";
    std::cout.flush();
  }
}

void StdConsole::flush() { std::cout.flush(); }

ScriptedConsole::ScriptedConsole(std::vector<std::string> keyboard, bool echo)
    : keys_(std::move(keyboard)), echo_(echo) {}

std::optional<std::string> ScriptedConsole::read_line() {
  count_io_transfer();
  // A used-up script looks like the end of input.
  if (next_ >= keys_.size()) return std::nullopt;
  std::string line = keys_[next_++];
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Puts the typed line into the output, as a terminal would show it.
  if (echo_) {
    out_ += line;
    out_ += '\n';
  }
  return line;
}

void ScriptedConsole::write(std::string_view text) {
  count_io_transfer();
  out_.append(text);
}

void ScriptedConsole::clear_screen() {
  count_io_transfer();
  out_.append(kClearMark);
  out_ += '\n';
}

namespace {
std::unique_ptr<Console>& slot() {
  static std::unique_ptr<Console> c = std::make_unique<StdConsole>();
  return c;
}

bool& silent() {
  static bool s = false;
  return s;
}
}  // namespace

Console& console() { return *slot(); }

void set_silent_run(bool s) { silent() = s; }
bool silent_run() { return silent(); }

void stop_unanswerable_read() { stop_program(kExitError, "a silent run cannot wait for an answer at the keyboard"); }

std::unique_ptr<Console> set_console(std::unique_ptr<Console> c) {
  std::unique_ptr<Console> old = std::move(slot());
  slot() = std::move(c);
  return old;
}

}  // namespace harlox::platform
