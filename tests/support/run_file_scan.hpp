// The scan of a run's folder with the program's own rules
// (util/file_scan.hpp): the word sweep, the damaged and hostile cases and
// every whole run of the tests read the files a run leaves, whichever wrote
// them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace harlox::testing {

// The files of a run's folder (and its subfolders) that hold a non-number,
// a field of asterisks or fields run together, each as the program's
// message of its first such line ("LOWOUT.ktxt, line 12: ..."), the name
// relative to FOLDER, sorted. Read as the program reads the files it wrote
// (util/file_scan.hpp: not the case files nor the binary scratch files, the
// console for non-numbers only, the export's support files but for numbers
// run into negative ones); not read: the subfolders named in SKIPPED (a copy
// of another run's files kept beside the run).
std::vector<std::string> faults_in_run_files(const std::filesystem::path& folder,
                                             const std::vector<std::string>& skipped = {});

}  // namespace harlox::testing
