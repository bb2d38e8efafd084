// A new case: the blank record with the first layer of defaults (environment,
// wave periods, enhancement factors, force models, hull types), and MRINIT,
// which re-establishes the limits and fixed settings of the creator code on
// every load that leads to editing and, for a new case, adds neutral line,
// towline and hull-member data.
#pragma once

#include <cstdint>

namespace harlox {

// The case record's words 1 to NTOGOQ become a blank case of the session
// creator code CREATQ: zeros, blank titles and the first layer of defaults.
// Words beyond NTOGOQ and the coefficient record are left alone.
void blank_case(std::int32_t NTOGOQ, std::int32_t CREATQ);

// Stage 1 (every call): the array limits and fixed settings of creator code
// CREATP, whatever the record held. Stage 2 (ANSWER 'C' only): one line type
// of one blank subline used by one line, which is the hawser and the one line
// of wave-frequency dynamics, 90-point one-layer line tables, the output
// options on, and (but for creator codes 10 and 13) one hull member with unit
// coefficients.
void MRINIT(char ANSWER, std::int32_t CREATP);

}  // namespace harlox
