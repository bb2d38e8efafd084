/*
 * Walks a run's folder, passes each regular file outside the skipped subfolders to the program's
 * own fault check, and gathers at most one message per file.
 */
#include "support/run_file_scan.hpp"

#include <algorithm>
#include <optional>

#include "platform/units.hpp"
#include "util/file_scan.hpp"

namespace harlox::testing {

namespace fs = std::filesystem;

std::vector<std::string> faults_in_run_files(const fs::path& folder, const std::vector<std::string>& skipped,
                                             const std::vector<platform::CaseTextPlace>& case_text) {
  std::vector<std::string> faults;
  platform::FileView view;
  std::vector<OwnText> own;
  for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = fs::relative(it->path(), folder).generic_string();
    if (it->is_directory() && std::find(skipped.begin(), skipped.end(), name) != skipped.end()) {
      // Must come before the loop's increment, which would otherwise enter the folder. Names are
      // relative to the top folder, so "base" does not match "td_aux/base".
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file()) continue;
    own_text_in(case_text, name, own);
    if (std::optional<std::string> message = fault_in_file(it->path().string(), name, own, view)) {
      faults.push_back(std::move(*message));
    }
  }
  // Directory order is unspecified; sorting lets tests compare whole lists.
  std::sort(faults.begin(), faults.end());
  return faults;
}

}  // namespace harlox::testing
