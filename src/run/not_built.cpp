/*
 * Supplies the console unit to the two-argument overload.
 */
#include "run/not_built.hpp"

#include "records/tpcm.hpp"

namespace harlox {

// EDUNIT is read at each call, so set it first.
void not_built(std::string_view NAME) { not_built(NAME, tpcm.EDUNIT); }

}  // namespace harlox
