#include "support/check_messages.hpp"

#include "support/console_session.hpp"

namespace harlox::testing {

std::string shown(const std::vector<MessageLines>& messages) {
  std::string s;
  for (const MessageLines& m : messages) {
    s += "\n";
    for (const std::string& line : m) s += line + "\n";
  }
  return s;
}

std::size_t count_of(std::string_view text, std::string_view piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + piece.size())) {
    ++n;
  }
  return n;
}

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

void expect_check_case(const CheckCase& c, Check check, void (*base)(), std::string_view screen_start) {
  ConsoleSession s;
  if (base != nullptr) base();
  c.setup();
  std::int32_t warnem = 0, fwarn = 0;
  check(warnem, fwarn);
  EXPECT_EQ(s.screen(), std::string(screen_start) + shown(c.messages));
  EXPECT_EQ(warnem, c.warnem);
  EXPECT_EQ(fwarn, c.fwarn);
  c.after();
}

}  // namespace harlox::testing
