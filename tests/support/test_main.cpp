// main of every test program: each test starts from a clean program state.
#include <gtest/gtest.h>

#include "state/reset.hpp"

namespace {

class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
  // Runs before the test's fixture is constructed, so a fixture's own set-up
  // is never undone. The first test of a program finds the state the program
  // starts with, which is the reset state; resetting it anyway would write
  // every page of the large records (some 18 MB) for nothing, and ctest runs
  // each test in a program of its own.
  void OnTestStart(const ::testing::TestInfo&) override {
    if (earlier_test_ran_) harlox::reset_all_state();
    earlier_test_ran_ = true;
  }
  bool earlier_test_ran_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
  return RUN_ALL_TESTS();
}
