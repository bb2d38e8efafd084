#include "run/run_file_scan.hpp"

#include <string_view>
#include <utility>
#include <vector>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "util/file_scan.hpp"

namespace harlox {

namespace {

// The name of a written file relative to the case folder (the run's own
// folder): as its writer named it, without a leading "./".
std::string_view relative_name(std::string_view path) {
  while (path.starts_with("./")) path.remove_prefix(2);
  return path;
}

}  // namespace

std::optional<std::string> fault_in_written_files() {
  platform::units().flush_all();
  std::vector<OwnText> own;
  platform::FileView view;
  for (const std::string& path : platform::written_files()) {
    own_text_in(platform::case_text_places(), path, own);
    if (std::optional<std::string> message = fault_in_file(path, relative_name(path), own, view)) return message;
  }
  return std::nullopt;
}

void check_written_files() {
  if (std::optional<std::string> message = fault_in_written_files()) {
    platform::stop_program(platform::kExitError, std::move(*message));
  }
}

}  // namespace harlox
