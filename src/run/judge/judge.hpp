// Values of a case that no stage of a run can work with: the checks the run
// makes after the editor's own, for words a damaged file or an unguarded
// edit can hold (no number, infinite, beyond the range the stages' 32-bit
// arithmetic and the reports' fields hold, too small for a 32-bit real's
// full precision, or a hull this program's case cannot describe). A value
// is judged only where the run reads it: a switch that is off, or a stage
// the plan leaves out, reads nothing.
#pragma once

#include <optional>
#include <string>

#include "records/tpcm.hpp"
#include "run/options.hpp"

namespace harlox {

// The first value of the case (as the run will read it: the vessels in
// their places for the run, ISPM set) that no
// stage can run, as one line naming the value and the page and item that
// edit it; none when every value read can be run.
std::optional<std::string> unrunnable_value(const TPCM& t, const RunOptions& options);

}  // namespace harlox
