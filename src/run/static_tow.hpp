// The tow that statics leaves for the later stages: a barge that its loads
// have carried past the tug is no tow to analyse.
#pragma once

namespace harlox {

// After statics, for a two-vessel tow (creator 10, IANC 0): when the towline
// leaves the tug more than a degree forward of its beam (the towline's plan
// angle at the tug, ANGDPP(HAWSLN), against the tug's heading BUYNGL), says
// so on the console unit, naming the barge's loads that are on (wind,
// current, waves, applied forces, dynamic positioning) as what carries it
// there, and stops the run with the error status. The tug
// keeps the heading the case gives it, so no later stage could describe such
// a tow: its towline would lead forward from the stern towpoint.
void stop_when_barge_passes_tug();

}  // namespace harlox
