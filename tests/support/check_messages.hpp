// Test helper of the pre-run checks and the End of Session page: the screen
// a list of check messages makes, a case table of a check (its change of the
// case, the messages in order, the two counts), and counting pieces of a
// screen (count_of, support/text_checks.hpp).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/lowcof.hpp"
#include "records/tempcm.hpp"
#include "records/tpcm.hpp"
#include "session/warnings.hpp"
#include "support/text_checks.hpp"

namespace harlox::testing {

// The lines of one message as the screen shows them.
using MessageLines = std::vector<std::string>;

// What the screen shows for these messages: each after an empty line.
std::string shown(const std::vector<MessageLines>& messages);

// A fatal warning: its MESSAGE and then the lines of its DETAIL, the
// sentence that names the value it is about.
MessageLines fatal(MessageLines message, const MessageLines& detail);

// The site every check case starts from: the records reset, the console as
// the editor's screen unit, metric units, 100 m of water, a regular wave of
// 2 m, and 30 regular-wave periods 5, 5.5, ... 19.5 s (the table runs on to
// 54.5 s, evenly). Inline: only the programs that use it link the records.
inline void start_check_site() {
  reset_tpcm();
  reset_lowcof();
  reset_tempcm();
  tpcm.EDUNIT = platform::kScreenUnit;
  tpcm.NUNTS = kUnitsMetric;
  tpcm.DEPTH = 100.0f;
  tpcm.SLPHT = 2.0f;
  tpcm.NWP = 30;
  for (int i = 1; i <= 100; ++i) tpcm.T(i) = 5.0f + 0.5f * static_cast<float>(i - 1);
}

// One row of a check's case table.
struct CheckCase {
  const char* name;                     // also the test's name
  std::function<void()> setup;          // the case, or the change of the base case
  std::vector<MessageLines> messages;   // in the order the screen shows them
  std::int32_t warnem;                  // warnings counted
  std::int32_t fwarn;                   // fatal warnings counted
  std::function<void()> after = [] {};  // further expectations on the case
};
void PrintTo(const CheckCase& c, std::ostream* os);

// The test name of a case-table row: its member `name`.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.name);
  }
};

using Check = void (*)(std::int32_t& WARNEM, std::int32_t& FWARN, FatalWarning* first);

// Runs one row in a fresh console session: `base` (when given), the row's
// setup, then `check` from zero counts. The screen must show `screen_start`
// (the clear of a check that clears first) and then the row's messages; the
// counts must be the row's; the first fatal warning kept must be the first
// one shown (one the check writes itself; the hull-member check's own are
// kept as its summary); then the row's own expectations run.
void expect_check_case(const CheckCase& c, Check check, void (*base)() = nullptr,
                       std::string_view screen_start = "");

// One row of a table of first fatal warnings: the case (a change of the
// base case) and the end of the line that the refusal of a run gives for
// the first fatal warning (the message in one line, stop_cause), which is
// the sentence that names the value, where the editor shows it (or the
// member no page shows) and what it must be.
struct FirstFatalCase {
  const char* name;             // also the test's name
  std::function<void()> setup;  // the change of the base case
  std::string detail;           // the end of the line
};
void PrintTo(const FirstFatalCase& c, std::ostream* os);

// Runs one row in a fresh console session (RETURN for any pause): `base`,
// the row's setup, then `check` from zero counts. The line of the first
// fatal warning must end with the row's detail and hold no field of
// asterisks.
void expect_first_fatal(const FirstFatalCase& c, Check check, void (*base)());

}  // namespace harlox::testing
