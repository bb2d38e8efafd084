// The example of ./scripts/run --example: the editor driven by the kept key
// file scripts/example.keys makes a tow from a new case and saves it, and a
// silent run takes it through the line tables, the static equilibrium and the
// vessel passes, up to the calm tow's infinite sway period.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "records/forcemodel.hpp"
#include "records/tpcm.hpp"
#include "run/options.hpp"
#include "run/run_outcome.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"

namespace harlox {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(__FILE__).parent_path();

TEST(Example, EditorMakesATowThatRuns) {
  const std::vector<std::string> keys = testing::example_keys();
  ASSERT_FALSE(keys.empty());
  testing::ConsoleSession session(keys);
  const testing::RunOutcome out = testing::edit_then_run(session, {"-s"});

  // A calm tow: the low-frequency stage stops at the infinite sway period.
  EXPECT_EQ(out.status, platform::kExitError);
  EXPECT_EQ(out.error, "");
  EXPECT_EQ(out.screen, "");
  // The example is the valid tow of the run tests, made through the pages.
  EXPECT_EQ(testing::file_text(session, "HAROUT.ktxt"),
            testing::ConsoleSession::read_file(kSource / "golden" / "harout_valid_tow.ktxt"));
  EXPECT_EQ(testing::files_in(session), testing::files_after_vessel_passes(true));
  // The run read the saved case: the tug's current model is one with all its
  // tables, not the new case's NSMB tanker.
  EXPECT_EQ(tpcm.BLCBRG(), all_three(kCurrentBarge));
}

}  // namespace
}  // namespace harlox
