// The edition's identity as the session takes it at its start: the names of
// the program, its editor and its data file and first backup, the version,
// creator code, release year and platform code. It reads and writes nothing
// and cannot fail.
#pragma once

#include <cstdint>

#include "util/ftext.hpp"

namespace harlox {

void TOWTOP(FText<8>& NAME, FText<12>& EDPRG, FText<12>& DATFIL, FText<12>& BAKFIL, float& VERNQ,
            std::int32_t& CREATQ, std::int32_t& IYEARQ, std::int32_t& CMPUTQ);

}  // namespace harlox
