// The run's own check of the files it wrote (src/util/file_scan.hpp),
// after the vessel passes and before it ends with status 0.
#pragma once

#include <optional>
#include <string>

namespace harlox {

// The run's check of every file it wrote (platform::written_files), each
// read from the disk as it now is, after every unit's buffer has reached
// it, the case's own text aside where its writers printed it
// (platform::case_text_places): the message of the first fault (files in
// the order they were first written), or nothing.
std::optional<std::string> fault_in_written_files();

// That check of the files written so far (after the vessel passes, and at
// the run's end): a fault stops the program with status 1 and the message,
// keeping every file as written.
void check_written_files();

}  // namespace harlox
