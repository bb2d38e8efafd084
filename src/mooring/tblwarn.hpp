// The notes after a restoring-characteristics table: rows where a line left
// its lateral interpolation table or a fairlead the vertical span, and rows
// whose equilibrium search did not converge.
#pragma once

#include <cstdint>

#include "util/ftext.hpp"

namespace harlox {

// The interpolation warnings on IUNIT for a table of NROW printed rows
// (after the row cut) with the offsets OFF (indexed from 1). NOCUT is not
// used.
void OVFWRN(const std::int32_t& OVRFLO, const std::int32_t& NOVFLO, const std::int32_t& BADLIN,
            const std::int32_t& SPNERR, const std::int32_t& NVTOFL, const std::int32_t& VRTBAD,
            const std::int32_t& NROW, const std::int32_t& NOCUT, const float* OFF, const std::int32_t& IUNIT,
            const std::int32_t& TABTYP);

// The failed rows of the bit set NITRFL (bit k: row FRSTFL + k - 1), at most
// 25, each as I3 and a comma; the rest of STROUT (100 characters) blank.
void LODROW(const std::int32_t& NITRFL, const std::int32_t& FRSTFL, TextRef STROUT);

}  // namespace harlox
