/*
 * Defines the single shared frequency word, zero from start-up until set.
 */
#include "records/localwave.hpp"

namespace harlox {

LOCALWAVE localwave{};

void reset_localwave() { localwave = LOCALWAVE{}; }

}  // namespace harlox
