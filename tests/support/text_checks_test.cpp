// The readers of reviewed files and screens fail the test that reads what
// is not there, instead of handing it an empty text: an empty report, or the
// start of any report, would match that.
#include "support/text_checks.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// The comparison of a report's start with its golden (as the report stages
// that write more after the reviewed part make it) passes on an empty
// golden; the missing file itself must fail the test, naming its path.
TEST(Golden, AMissingGoldenFailsTheTestWithItsPath) {
  EXPECT_NONFATAL_FAILURE(
      {
        const std::string expected = testing::golden("no_such_report.ktxt");
        EXPECT_EQ(std::string("any report at all").substr(0, expected.size()), expected);
      },
      "tests/support/golden/no_such_report.ktxt is missing");
}

TEST(LastPage, IsTheScreenFromTheTitlesLastShowing) {
  EXPECT_EQ(testing::last_page("Page 1\na\nPage 2\nb\nPage 1\nc\n", "Page 1"), "Page 1\nc\n");
}

TEST(LastPage, ATitleNeverShownFailsTheTestNamingIt) {
  EXPECT_NONFATAL_FAILURE(testing::last_page("Page 1\na\n", "Page 7: Towline"),
                          "never shows the page titled \"Page 7: Towline\"");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
