/*
 * Turns expected messages into screen text and holds one table row against a check. The base case,
 * the row's setup and the check share the global records, so each must run after the one before
 * it. A ConsoleSession, opened first, gives them a screen and a folder of their own.
 */
#include "support/check_messages.hpp"

#include <algorithm>
#include <iterator>

#include "support/console_session.hpp"
#include "util/format.hpp"
#include "util/stop_cause.hpp"

namespace harlox::testing {

std::string shown(const std::vector<MessageLines>& messages) {
  std::string s;
  for (const MessageLines& m : messages) {
    s += "\n";
    // A message of two lines and one of a single line make five screen lines: blank, two, blank,
    // one. No messages make an empty string.
    for (const std::string& line : m) s += line + "\n";
  }
  return s;
}

MessageLines fatal(MessageLines message, const MessageLines& detail) {
  message.insert(message.end(), detail.begin(), detail.end());
  return message;
}

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

void expect_check_case(const CheckCase& c, Check check, void (*base)(), std::string_view screen_start) {
  ConsoleSession s;
  if (base != nullptr) base();
  c.setup();
  std::int32_t warnem = 0, fwarn = 0;
  FatalWarning first;
  check(warnem, fwarn, &first);
  EXPECT_EQ(s.screen(), std::string(screen_start) + shown(c.messages));
  EXPECT_EQ(warnem, c.warnem);
  EXPECT_EQ(fwarn, c.fwarn);
  EXPECT_EQ(first.lines.empty(), c.fwarn == 0);
  const auto fatal = std::find_if(c.messages.begin(), c.messages.end(), [](const MessageLines& m) {
    return !m.empty() && m.front().starts_with(" ++> Fatal Warning");
  });
  // Skipped when either side lacks this start, since a check may keep a summary in place of the
  // message it showed.
  if (fatal != c.messages.end() && !first.lines.empty() && first.lines.front().starts_with(" ++> Fatal Warning")) {
    MessageLines written;
    // The kept lines hold no empty ones, so those of the expected message are dropped before the
    // two are compared.
    std::copy_if(fatal->begin(), fatal->end(), std::back_inserter(written), [](const std::string& l) { return !l.empty(); });
    EXPECT_EQ(first.lines, written);
  }
  c.after();
}

void PrintTo(const FirstFatalCase& c, std::ostream* os) { *os << c.name; }

void expect_first_fatal(const FirstFatalCase& c, Check check, void (*base)()) {
  ConsoleSession s({"", "", ""});
  base();
  c.setup();
  std::int32_t warnem = 0, fwarn = 0;
  FatalWarning first;
  check(warnem, fwarn, &first);
  const std::string line = stop_cause(fmt::Record{first.lines});
  EXPECT_TRUE(line.ends_with(c.detail)) << line;
  EXPECT_EQ(line.find("**"), std::string::npos) << line;
}

}  // namespace harlox::testing
