// The loader's messages about a loaded data file: the refusal of an overlong
// character field and the corrupt-size reports.
#include "session/datafile_reports.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/console.hpp"
#include "support/console_session.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

TEST(Chswap, SwapsQuietly) {
  ConsoleSession s;
  std::string f = "ABCDEFGH";
  CHSWAP(f.data(), 8, 6, 5);
  EXPECT_EQ(f, "DCBAHGFE");
  EXPECT_EQ(s.screen(), "");
}

// A field longer than the 200-byte work area is refused after the message and
// the pause, and nothing of it or beyond it is touched.
TEST(Chswap, OverlongFieldIsRefusedWithAMessageAndAPause) {
  ConsoleSession s({""});
  std::string f(260, 'a');
  for (std::size_t i = 0; i < f.size(); ++i) f[i] = static_cast<char>('a' + i % 26);
  const std::string before = f;
  CHSWAP(f.data(), 201, 6, 5);
  EXPECT_EQ(f, before);
  EXPECT_NE(s.screen().find(" ++> LEN overflow in chswap!\n"), std::string::npos) << s.screen();
  EXPECT_EQ(s.keys_left(), 0u);
}

TEST(Datcrpt, ReportsByCode) {
  const std::string cls = std::string(platform::kClearMark) + "\n";
  struct Case {
    std::int32_t code;
    std::string lines;
  };
  const Case cases[] = {
      {kCorrupt, " ++> Warning: Data file is corrupt.\n"},
      {kCorruptOrVeryEarly,
       " ++> Warning: Data file is seriously corrupt or from a very early version.\n"
       "              Inspect all editor pages with particular care...\n"},
      {kCorruptByDownload,
       " ++> Warning: Data file is seriously corrupt.\n"
       "              Some versions of Internet Explorer can cause this problem.\n"},
      {kCorruptWillCrash,
       " ++> Warning: Data file is seriously corrupt.\n"
       "              It will very probably crash the simulation if you continue...\n"},
      {0, ""},
      {5, ""},
  };
  for (const auto& c : cases) {
    ConsoleSession s;
    DATCRPT(6, c.code);
    EXPECT_EQ(s.screen(), cls + "\n" + c.lines + "\n") << "code " << c.code;
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
