#include "run/run_file_scan.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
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

std::vector<std::string> case_own_text() {
  std::vector<std::string> own;
  // Unused names are blanks, or zero bytes in a case that never set them.
  const auto unset = [](char c) { return c == ' ' || c == '\0'; };
  const auto add = [&own, unset](std::string_view text) {
    while (!text.empty() && unset(text.front())) text.remove_prefix(1);
    while (!text.empty() && unset(text.back())) text.remove_suffix(1);
    if (text.empty()) return;
    if (std::find(own.begin(), own.end(), text) == own.end()) own.emplace_back(text);
  };
  // The title page and the summary print the identification lines in
  // fields of 72 columns.
  constexpr std::size_t kTitleColumns = 72;
  add(tpcm.CID1P().view().substr(0, kTitleColumns));
  add(tpcm.CID2P().view().substr(0, kTitleColumns));
  for (const auto& name : tpcm.SCOMP()) add(name.view());
  return own;
}

std::optional<std::string> fault_in_written_files() {
  platform::units().flush_all();
  const std::vector<std::string> own = case_own_text();
  platform::FileView view;
  for (const std::string& path : platform::written_files()) {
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
