#include "support/source_tree.hpp"

namespace harlox::testing {

std::filesystem::path tests_source_dir() { return std::filesystem::path(HARLOX_TESTS_SOURCE_DIR); }

std::filesystem::path tests_source_folder_of(std::string_view file_name) {
  // The part after the last "tests" component is the file's place in the
  // tests folder, whatever the compiler put before it.
  const std::filesystem::path file(file_name);
  std::filesystem::path inside;
  for (const auto& part : file.parent_path()) {
    if (part == "tests") {
      inside.clear();
    } else {
      inside /= part;
    }
  }
  return tests_source_dir() / inside;
}

}  // namespace harlox::testing
