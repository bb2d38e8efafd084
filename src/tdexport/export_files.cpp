#include "tdexport/export_files.hpp"

#include <optional>
#include <utility>
#include <vector>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "util/file_scan.hpp"
#include "util/files.hpp"

namespace harlox {

namespace {
constexpr std::string_view kPartSuffix = ".part";
}

std::string export_path(std::string_view name) {
  std::string path(kExportFolder);
  path += '/';
  path += name;
  return path;
}

std::string StagedFamily::add(std::string_view path) {
  if (count_ == static_cast<int>(std::size(names_))) platform::internal_error("StagedFamily: too many files");
  names_[count_++] = std::string(path);
  return std::string(path) + std::string(kPartSuffix);
}

void StagedFamily::commit(int IOSCRN) const {
  // A family that holds a field no result may is left under its building
  // names, as written, and stops the run: the reuse test never takes it for
  // a result of the case.
  platform::FileView view;
  std::vector<OwnText> own;
  for (int i = 0; i < count_; ++i) {
    const std::string part = names_[i] + std::string(kPartSuffix);
    own_text_in(platform::case_text_places(), part, own);
    if (std::optional<std::string> message = fault_in_file(part, part, own, view)) {
      platform::stop_program(platform::kExitError, std::move(*message));
    }
  }
  for (int i = 0; i < count_; ++i) {
    if (platform::replace_file(names_[i] + std::string(kPartSuffix), names_[i]) != 0) {
      ACERR(caller_, names_[i], IOSCRN);
    }
  }
}

}  // namespace harlox
