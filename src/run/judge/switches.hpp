// Switches of a case whose readers in the stages agree only on the values
// the editor's pages store, 0 and 1: some readers take any value but 0 as
// on, others only 1, so another value is on for some and off for others (a
// report written to a unit the stage never opened, a load one stage applies
// and the next leaves out, a caption that says the other unit system). Such
// a switch is refused outside 0 and 1 where a planned stage reads it. A
// switch that every reader tests against 0 is left alone: any nonzero value
// is on for all of them. The switches and spectrum codes that the export
// copies into the time-domain files are refused outside the values their
// pages store whenever the plan writes those files. Two switches that no
// page of this editor shows, the swell direction lock and the quiescent
// equilibrium switch, are refused outside the one value the editor leaves
// them, on which the stages agree; so is the regular wave's height or slope
// switch beside the line extension, which its page then hides and clears.
#pragma once

#include <optional>
#include <string>

#include "records/tpcm.hpp"
#include "run/plan.hpp"

namespace harlox {

// The first switch of the case (as the run will read it: the vessels in
// their places for the run, the checks' settings made) that is neither 0
// nor 1 where a stage of PLAN reads it with disagreeing readers (or not the
// one value this program takes, saying what that value means), or the first
// exported code outside its page's codes, as one line naming it and the page
// and item that edit it (or the member, where no page shows it); none when
// there is no such switch.
std::optional<std::string> unrunnable_switch(const TPCM& t, const StepPlan& plan);

}  // namespace harlox
