/*
 * Defines the storage for two shared records, each of which resets without touching the other.
 */
#include "records/local2.hpp"

namespace harlox {

LOCAL2 local2{};
LOCAL local{};

void reset_local2() { local2 = LOCAL2{}; }
void reset_local() { local = LOCAL{}; }

}  // namespace harlox
