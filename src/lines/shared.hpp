// What the line routines share: the ways a failed or refused step ends, the
// abort-or-continue question, and the end state of a solved line.
#pragma once

#include <cstdint>

#include "util/format.hpp"

namespace harlox {

// The fatal MESSAGE on the console unit EDUNIT, a pause, then the error stop
// whose cause is the message (a silent run does not wait).
[[noreturn]] void pause_and_stop(const fmt::Record& message);
template <class... A>
[[noreturn]] void report_and_stop(fmt::LayoutText layout, const A&... args) {
  pause_and_stop(fmt::format_v(layout, args...));
}
// A solver's failure MESSAGE, which ends in its own prompt, on UNIT; the wait
// for one answer character (none on the diagnostics unit 41), then the error
// stop whose cause is the message without the prompt.
[[noreturn]] void wait_and_stop(std::int32_t unit, const fmt::Record& message);
template <class... A>
[[noreturn]] void report_and_wait(std::int32_t unit, fmt::LayoutText layout, const A&... args) {
  wait_and_stop(unit, fmt::format_v(layout, args...));
}
// The abort-or-continue question on IOSCRN; "A" ends the run as the user
// chose, anything else goes on (a silent run goes on without asking).
void abort_if_asked(std::int32_t IOSCRN, std::int32_t KBD);

// The end state of the line just solved at the load DPHLD, into LINCOM: end
// slopes QF and QB with their cosines and sines, end tensions TPTEN0 and
// BTTEN0, and the grounded length BOTLNM.
void store_end_state(std::int32_t nelem);

}  // namespace harlox
