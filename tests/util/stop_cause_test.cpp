// The one-line causes of stops, made from the console's messages.
#include "util/stop_cause.hpp"

#include <gtest/gtest.h>

#include "util/format.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// A mark is the run of signs before the text, and it goes together with the blanks around it. Text
// without a mark, as in the SIMNAM row, loses only its outer blanks, and an empty message gives an
// empty cause.
TEST(StopCause, IsTheMessageInOneLineWithoutItsMark) {
  const struct {
    const char* message;
    const char* cause;
  } rows[] = {
      {" ++> Sea peak outside wave period range", "Sea peak outside wave period range"},
      {"++> FATAL error: NDIM > NDMSUP in VESL1", "FATAL error: NDIM > NDMSUP in VESL1"},
      {" >>> IER = 2 in WAVVEC; Please contact Kelvane.", "IER = 2 in WAVVEC; Please contact Kelvane."},
      {" +=> Invalid IWAVID in RELRAO", "Invalid IWAVID in RELRAO"},
      {" ###>>> Displacement less than vertical mooring load!.", "Displacement less than vertical mooring load!."},
      {"  SIMNAM Swell outside wave period range  ", "SIMNAM Swell outside wave period range"},
      // A leading sign of a number is no mark.
      {" -1 headings", "-1 headings"},
      {"", ""},
  };
  for (const auto& r : rows) EXPECT_EQ(stop_cause(r.message), r.cause) << r.message;
}

TEST(StopCause, JoinsTheLinesOfALayoutAndDropsTheirPadding) {
  // The slashes at both ends make empty lines, which must leave no blanks in the cause. I4 pads
  // 250 and 200 to four places, so "to " and " 200" meet with two blanks, of which one stays.
  const fmt::Record message = fmt::format_v(
      "(/,' ++> Too many regular wave raos requested (=',I4,').',/,'     Reduce total number to ',I4,' or less',/)",
      250, 200);
  EXPECT_EQ(stop_cause(message), "Too many regular wave raos requested (= 250). Reduce total number to 200 or less");
}

TEST(StopCause, OfAFileThatCannotBeOpened) {
  // The last argument picks the ending: 2 gives "not found", 21 below gives "not a regular file".
  // Blanks after the file name must go before the quotes close around it.
  EXPECT_EQ(open_stop_cause(" ++>  User-supplied current profile ", "CRNTPROF.txt ", 2),
            "User-supplied current profile \"CRNTPROF.txt\" not found");
  EXPECT_EQ(open_stop_cause(" ++>  User-supplied force coefficients ", "TUGWIND.txt  ", 21),
            "User-supplied force coefficients \"TUGWIND.txt\" not a regular file");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
