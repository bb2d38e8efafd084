/*
 * Owns the envelope scratch record; its reset zeroes both 13-element arrays, 104 bytes.
 */
#include "records/temp_get_ang.hpp"

#include <cstring>

namespace harlox {

TEMP_GET_ANG temp_get_ang{};

void reset_temp_get_ang() { std::memset(static_cast<void*>(&temp_get_ang), 0, sizeof temp_get_ang); }

}  // namespace harlox
