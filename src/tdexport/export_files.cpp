#include "tdexport/export_files.hpp"

#include "platform/process.hpp"
#include "platform/units.hpp"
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
  for (int i = 0; i < count_; ++i) {
    if (platform::replace_file(names_[i] + std::string(kPartSuffix), names_[i]) != 0) {
      ACERR(caller_, names_[i], IOSCRN);
    }
  }
}

}  // namespace harlox
