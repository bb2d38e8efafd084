// The cause of a program stop, as standard error shows it, made from the
// message the console shows, so that the two never say different things.
#pragma once

#include <string>
#include <string_view>

#include "util/format.hpp"

namespace harlox {

// The message in one line: without the mark it begins with (" ++> ",
// " >>> ", "+=> ", ...), without the blanks that pad its fields, its lines
// joined by one blank.
std::string stop_cause(std::string_view message);
std::string stop_cause(const fmt::Record& message);

// The cause of a stop on a user file that could not be opened: the
// message's lead (" ++>  User-supplied current profile "), the file's name in
// quotes without its padding blanks, and what the open found ("not found",
// "not a regular file", "cannot be read") from its error code.
std::string open_stop_cause(std::string_view lead, std::string_view file, int error_code);

}  // namespace harlox
