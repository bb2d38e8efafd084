/*
 * Defines the root function's two shared parameters, zero from start-up until set.
 */
#include "records/localq.hpp"

namespace harlox {

LOCALQ localq{};

void reset_localq() { localq = LOCALQ{}; }

}  // namespace harlox
