// Names and staging of the squall program's support files in "td_aux".
#pragma once

#include <string>
#include <string_view>

namespace harlox {

// The folder of the support files, relative to the case folder.
inline constexpr std::string_view kExportFolder = "td_aux";

// "td_aux/" + name.
std::string export_path(std::string_view name);

// A family of files built under their names + ".part" and put in place
// together once all are complete, in the order they were added: a run
// stopped while building leaves the old family (or nothing), never a part of
// a new one under the names a reuse test reads. A family is put in place
// only when it holds answers, so that the run checks the families it keeps
// from an earlier run of the case without reading them again.
class StagedFamily {
 public:
  explicit StagedFamily(std::string_view caller) : caller_(caller) {}
  // The name to build `path` under.
  std::string add(std::string_view path);
  // Puts every file in its place, in order, once every file is read and
  // holds no field a result may not hold (util/file_scan.hpp); a file that
  // holds one stops the run (status 1) with its message, the family left
  // under its building names. A file that cannot be put in place is
  // reported as an access error of the caller (the run stops).
  void commit(int IOSCRN) const;

 private:
  std::string_view caller_;
  std::string names_[8];
  int count_ = 0;
};

}  // namespace harlox
