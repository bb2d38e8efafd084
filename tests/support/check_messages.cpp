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
