#pragma once
// Where the tests find their data (goldens, key files, scripts): the source
// tree's tests folder, fixed when the build is configured. __FILE__ is not
// used for this: a compiler cache that shares objects between checkouts
// writes it relative to the build folder, and the tests run in folders of
// their own.
#include <filesystem>
#include <string_view>

namespace harlox::testing {

// The source tree's tests folder (absolute).
std::filesystem::path tests_source_dir();

// The source folder of a test file named as the compiler names it (absolute,
// or relative to the build folder): its place under tests_source_dir().
std::filesystem::path tests_source_folder_of(std::string_view file_name);

}  // namespace harlox::testing
