// The run's own check of the files it wrote (src/util/file_scan.hpp),
// before it ends with status 0.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace harlox {

// The case's own text as the reports print it: the identification lines (as
// far as their 72-column fields show them) and the subline composition
// names, each without its blanks at the ends (unset ones left out).
std::vector<std::string> case_own_text();

// The run's check of every file it wrote (platform::written_files), each
// read from the disk as it now is, after every unit's buffer has reached
// it: the message of the first fault (files in the order they were first
// written), or nothing.
std::optional<std::string> fault_in_written_files();

// That check at the run's end: a fault stops the program with status 1 and
// the message, keeping every file as written.
void check_written_files();

}  // namespace harlox
