// The scan of a run's folder with the program's own rules
// (util/file_scan.hpp): the word sweep, the damaged and hostile cases and
// every whole run of the tests read the files a run leaves, whichever wrote
// them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/units.hpp"

namespace harlox::testing {

// The files of a run's folder (and its subfolders) that hold a non-number,
// a field of asterisks or fields run together, each as the program's
// message of its first such line ("LOWOUT.ktxt, line 12: ..."), the name
// relative to FOLDER, sorted. Read as the program reads the files it wrote
// (util/file_scan.hpp: not the case files nor the binary scratch files, the
// console for non-numbers only, the export's support files but for numbers
// run into negative ones); not read: the subfolders named in SKIPPED (a copy
// of another run's files kept beside the run).
//
// The case's own text (a title, a subline name) is read as blanks only at
// CASE_TEXT, the places where the run's writers printed it as the run
// recorded them (platform::case_text_places() of a run made in this
// process, read before the next run clears it; names relative to FOLDER).
// A folder alone tells nothing of those places, and a rule that guessed
// them (a line equal to the title, a name wherever it stands) could hide a
// field of the same words elsewhere: by default none is given, and a title
// or name that reads as a non-number, asterisks or a number run together is
// reported as the field it looks like.
std::vector<std::string> faults_in_run_files(const std::filesystem::path& folder,
                                             const std::vector<std::string>& skipped = {},
                                             const std::vector<platform::CaseTextPlace>& case_text = {});

}  // namespace harlox::testing
