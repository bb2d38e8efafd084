// The integer words the vessel and line checks judge, each set in the
// whole-run tow (tests/support/full_run_case.hpp) to the values a damaged or
// hand-edited file may hold, and the case prepared as "harlox -s" prepares it
// (no stage runs). A refused case gets one line that holds no field of
// asterisks; the refusal for fatal warnings names where the value it is
// about is (a page and item, or the member no page shows); and no line
// number below 1 is called too large.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <regex>
#include <string>

#include "records/record_words.hpp"
#include "records/tpcm.hpp"
#include "run/options.hpp"
#include "run/prepare.hpp"
#include "session/towed.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/linked_state.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

struct Word {
  const char* name;
  std::int32_t* (*of)(TPCM&);
};

const Word kWords[] = {
    {"LSWEL2", [](TPCM& t) { return &t.LSWEL2; }},
    {"NTYP", [](TPCM& t) { return &t.NTYP; }},
    {"NLIN", [](TPCM& t) { return &t.NLIN; }},
    {"NLINE(1)", [](TPCM& t) { return &t.NLINE(1); }},
    {"LINTYP(1, 1)", [](TPCM& t) { return &t.LINTYP(1, 1); }},
    {"NELEM(1)", [](TPCM& t) { return &t.NELEM(1); }},
    {"NDYNEV", [](TPCM& t) { return &t.NDYNEV; }},
    {"IDYNEV(1)", [](TPCM& t) { return &t.IDYNEV(1); }},
    {"HAWSTP", [](TPCM& t) { return &t.HAWSTP; }},
    {"HAWSLN", [](TPCM& t) { return &t.HAWSLN; }},
    {"NWP", [](TPCM& t) { return &t.NWP; }},
    {"NPARM", [](TPCM& t) { return &t.NPARM; }},
    {"NLAYER", [](TPCM& t) { return &t.NLAYER; }},
    {"v1.LPTDMP", [](TPCM& t) { return &t.v1.LPTDMP; }},
    {"v2.LRLPRD", [](TPCM& t) { return &t.v2.LRLPRD; }},
    {"v1.LSGLFD", [](TPCM& t) { return &t.v1.LSGLFD; }},
    {"v1.LSPM", [](TPCM& t) { return &t.v1.LSPM; }},
    {"v1.LWVCOF", [](TPCM& t) { return &t.v1.LWVCOF; }},
    {"v2.LWVCOF", [](TPCM& t) { return &t.v2.LWVCOF; }},
    {"v2.VESTYP", [](TPCM& t) { return &t.v2.VESTYP; }},
};

constexpr std::int32_t kValues[] = {-1, 2, 3, 150, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max()};

constexpr std::string_view kFatalWarnings = "The case has fatal warnings and cannot be run";

TEST(FatalWarningRefusals, OneLineNoAsterisksWhereTheValueIs) {
  ConsoleSession session(testing::whole_run_keys(), false);
  ASSERT_EQ(testing::stop_status(TOWED), 0) << session.screen();
  testing::reset_linked_state();
  testing::rewrite_saved_case();
  const std::string hardat = ConsoleSession::read_file(session.dir() / "HARDAT");
  const std::regex where(R"(page \d+, items? \d+|page \d+\)|which no page shows|no page shows these words)");
  int refused = 0, fatal = 0;
  for (const Word& w : kWords) {
    const std::size_t at = 4 * static_cast<std::size_t>(word_number(tpcm, w.of(tpcm)) - 1);
    for (const std::int32_t value : kValues) {
      SCOPED_TRACE(std::string(w.name) + " = " + std::to_string(value));
      std::string image = hardat;
      std::memcpy(image.data() + at, &value, sizeof value);
      ConsoleSession::write_file(session.dir() / "HARDAT", image);
      testing::reset_linked_state();
      session.keyboard({}, false);
      const std::optional<platform::ProgramStop> stop =
          testing::stop_of([] { prepare_case(RunOptions{true, false}); });
      if (!stop) continue;
      ASSERT_EQ(stop->status, kExitCaseNotRun) << stop->cause;
      ++refused;
      const std::string& line = stop->cause;
      EXPECT_EQ(line.find('\n'), std::string::npos) << line;
      EXPECT_EQ(line.find("**"), std::string::npos) << line;
      if (value < 0) {
        EXPECT_EQ(line.find("exceed"), std::string::npos) << line;
      }
      if (!line.starts_with(kFatalWarnings)) continue;
      ++fatal;
      EXPECT_TRUE(std::regex_search(line, where)) << line;
    }
  }
  // Most of these values are refused, many of them for fatal warnings.
  EXPECT_GT(refused, 60);
  EXPECT_GT(fatal, 40);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
