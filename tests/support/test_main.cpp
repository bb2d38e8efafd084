// main of every test program: each test starts from a clean program state, in
// a working folder of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/linked_state.hpp"

namespace {

class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
  // Runs before the test's fixture is constructed, so a fixture's own set-up
  // is never undone. The first test of a program finds the state the program
  // starts with, which is the reset state; resetting it anyway would write
  // every page of the large records (some 18 MB) for nothing, and ctest runs
  // each test in a program of its own.
  void OnTestStart(const ::testing::TestInfo&) override {
    if (earlier_test_ran_) harlox::testing::reset_linked_state();
    earlier_test_ran_ = true;
  }
  bool earlier_test_ran_ = false;
};

// ctest runs many test programs side by side, and tests write report files
// under fixed names ("unit1.txt", "MEANOUT.ktxt", ...); in one shared folder
// two programs would read each other's files. Each program works in a fresh
// folder of its own, removed when it ends.
class PrivateWorkingFolder {
 public:
  PrivateWorkingFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "harlox-tests-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) {
      std::perror("harlox tests: cannot make a working folder");
      return;
    }
    dir_ = tmpl;
    old_dir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  ~PrivateWorkingFolder() {
    if (dir_.empty()) return;
    std::error_code ec;
    std::filesystem::current_path(old_dir_, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  PrivateWorkingFolder(const PrivateWorkingFolder&) = delete;
  PrivateWorkingFolder& operator=(const PrivateWorkingFolder&) = delete;

 private:
  std::filesystem::path dir_, old_dir_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
  PrivateWorkingFolder folder;
  return RUN_ALL_TESTS();
}
