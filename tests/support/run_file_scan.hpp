// The scan of a run's files for what no report of a finished run may hold:
// a non-number in any of the forms the formatter writes for one ("NaN",
// "Infinity", "-Infinity", and "Inf", "-Inf" in fields narrower than the
// whole word), and a field of asterisks (a value too wide for its field,
// which is also what a non-number becomes in a field narrower than three
// columns or in an integer field). The word sweep, the damaged cases and
// the hostile cases share it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace harlox::testing {

// True when LINE holds a non-number as a word of its own: "NaN", "Inf" or
// "Infinity", signed or not, with no letter or digit next to it ("Infinite"
// and "Information" are words, "Inf," and "(-Inf)" are values).
bool has_non_number(std::string_view line);

// True when LINE holds a field of asterisks: a run of "*" that is neither a
// frame (a banner line starts and ends with its asterisks) nor part of a
// unit ("ft*kip", "k.lbs**-1": one or two asterisks next to a letter).
bool has_asterisk_field(std::string_view line);

// The files of a run's folder (and its subfolders) that hold a non-number or
// a field of asterisks, each as "name: its first such line", the name
// relative to FOLDER. Not read: the case files, the vessel passes' binary
// scratch files, and the subfolders named in SKIPPED (a copy of another
// run's files kept beside the run). The console file "Diagnostics.ktxt" is
// read for non-numbers only: its warnings print counters in the narrow
// fields their layouts give ("IEXTRM = ***" of a wide excursion search).
std::vector<std::string> faults_in_run_files(const std::filesystem::path& folder,
                                             const std::vector<std::string>& skipped = {});

}  // namespace harlox::testing
