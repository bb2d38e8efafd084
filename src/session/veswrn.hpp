// The pre-run check of the vessels and the environment.
//
// Before an execution the End of Session page zeroes its two counts and runs
// this check, then the line check; a case with any fatal warning cannot be
// executed. Each failed test writes its message on the editor's screen unit
// EDUNIT (the console, or the diagnostics file of a silent run) after an empty
// line, and adds one to WARNEM (a warning) or FWARN (a fatal warning) through
// WRNINC, which holds a full screen of messages before the next ones.
//
// The check normalises a few dependent switches first and keeps them in the
// case: the second swell off when the first is off, a vessel's direction of
// motion 0 at zero speed, the second and third user forces off with the first
// (the third with the second), the first vessel's semisubmersible-like flag
// from its hull type, and the version suffix word 0. Running it again changes
// nothing further. It asks nothing of its own and never stops the program;
// the hull-member checks it runs for a semisubmersible-like vessel may prompt.
#pragma once

#include <cstdint>

namespace harlox {

struct FatalWarning;

// Adds the findings of the vessel and environment tests to WARNEM and FWARN
// (never resets them). Works on the case record TPCM and, for the first
// tabulated wind and current coefficients, on the coefficient record LOWCOF.
// FIRST, when given and still empty, takes the first fatal warning.
void VESWRN(std::int32_t& WARNEM, std::int32_t& FWARN, FatalWarning* first = nullptr);

}  // namespace harlox
