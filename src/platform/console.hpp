// The terminal behind the keyboard and screen units and the console's own
// default input and output. Every prompt and every answer goes through one
// object, so the order of what is written and what is read is kept, and a
// test can script the keyboard and capture the screen.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harlox::platform {

class Console {
 public:
  virtual ~Console() = default;
  // One line of keyboard input without its line end ("\n" or "\r\n");
  // nullopt when the input has ended. Output is flushed first.
  virtual std::optional<std::string> read_line() = 0;
  // Raw text; the caller writes its own line ends.
  virtual void write(std::string_view text) = 0;
  virtual void clear_screen() = 0;
  virtual void flush() = 0;
};

// Standard input and output. The screen is cleared with ANSI sequences on a
// terminal and not at all when the output goes to a file or a pipe.
class StdConsole final : public Console {
 public:
  StdConsole();
  std::optional<std::string> read_line() override;
  void write(std::string_view text) override;
  void clear_screen() override;
  void flush() override;

 private:
  bool tty_;
};

// Keyboard lines given in advance; everything written, the echoed answers and
// a "<<CLS>>" line for each screen clear collected in one transcript.
class ScriptedConsole final : public Console {
 public:
  explicit ScriptedConsole(std::vector<std::string> keyboard, bool echo = true);
  std::optional<std::string> read_line() override;
  void write(std::string_view text) override;
  void clear_screen() override;
  void flush() override {}

  const std::string& transcript() const { return out_; }
  std::size_t lines_left() const { return keys_.size() - next_; }
  void clear_transcript() { out_.clear(); }

 private:
  std::vector<std::string> keys_;
  std::size_t next_ = 0;
  bool echo_;
  std::string out_;
};

inline constexpr std::string_view kClearMark = "<<CLS>>";

Console& console();

// A silent run: nobody is at the keyboard, and nothing may wait for it. The
// run driver says so for the run; a read of the keyboard in a silent run is
// an error stop instead of a wait.
void set_silent_run(bool silent);
bool silent_run();
// The error stop of a read that a silent run cannot answer.
[[noreturn]] void stop_unanswerable_read();
// Installs a console and hands back the previous one (tests swap it).
std::unique_ptr<Console> set_console(std::unique_ptr<Console> c);

}  // namespace harlox::platform
