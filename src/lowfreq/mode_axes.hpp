// The frame of the slow-drift mode axes. The energy tables move the vessel
// along its own x and y axes and turn it about z; to make those moves follow
// the mode axes, ROT_NM re-expresses the vessel-fixed geometry in a vessel
// frame whose x axis is the mode-1 axis (turned by EQUILB MODE_ROT_ANG from
// the vessel axes), and RE_ROT_NM restores the vessel frame. The heading
// grows by the angle while every vessel-fixed pair turns by the opposite
// angle, so every physical point stays where it is.
#pragma once

namespace harlox {

// Builds EQUILB ROTSPR from MODE_ROT_ANG and turns into the mode frame: the
// headings VESANG and VESAN0, the fairleads RFLD and the first vessel's
// report points RACC (by line number), the hull members of a
// semisubmersible-like hull (their axis codes worked out again) and the
// user forces given in vessel axes (vector, point and direction angle).
void ROT_NM();

// Turns the same data back with the ROTSPR and MODE_ROT_ANG left by ROT_NM.
void RE_ROT_NM();

}  // namespace harlox
