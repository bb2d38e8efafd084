// main of every test program: each test starts from a clean program state.
#include <gtest/gtest.h>

#include "state/reset.hpp"

namespace {

class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
  // Runs before the test's fixture is constructed, so a fixture's own set-up
  // is never undone.
  void OnTestStart(const ::testing::TestInfo&) override { harlox::reset_all_state(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
  return RUN_ALL_TESTS();
}
