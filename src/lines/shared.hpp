// What the line routines share: the ways a failed or refused step ends, the
// abort-or-continue question, and the end state of a solved line.
#pragma once

#include <cstdint>

namespace harlox {

// The pause on the console unit EDUNIT after a fatal message, then the error
// stop (a silent run does not wait).
[[noreturn]] void pause_and_stop();
// The wait for one answer character after a solver's failure message (none on
// the diagnostics unit 41), then the error stop.
[[noreturn]] void wait_and_stop(std::int32_t unit);
// The abort-or-continue question on IOSCRN; "A" ends the run as the user
// chose, anything else goes on (a silent run goes on without asking).
void abort_if_asked(std::int32_t IOSCRN, std::int32_t KBD);

// The end state of the line just solved at the load DPHLD, into LINCOM: end
// slopes QF and QB with their cosines and sines, end tensions TPTEN0 and
// BTTEN0, and the grounded length BOTLNM.
void store_end_state(std::int32_t nelem);

}  // namespace harlox
