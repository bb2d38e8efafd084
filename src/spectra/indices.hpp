// The per-frequency locations of the response store, the list of wave
// headings a vessel pass computes transfer functions for, and the placement
// of a natural frequency on the wave-period grid.
#pragma once

#include <cstdint>
#include <optional>

namespace harlox {

// From the store's current grid point IW: IWM = IW - 1 and the locations LW,
// LW2, LWK (real) and LHV, LSG, LSW, LPT, LRL, LYA (complex) of that point.
void INDXUP();

// Builds the heading table of the vessel pass in the response store: the
// user's regular-wave headings (entered as they are), the first and second
// swell headings (absolute, or offsets from every sea heading when the swell
// is locked), then the sea headings or, with spreading (LEXP), the NA + 1
// spread angles of every sea heading from half the sector below it (half a
// turn below it for a sector over a full turn, whose angles span one turn)
// in steps of DADEG: the middle angle is the sea heading. Every
// heading is reduced to [0, 360); one within 0.05 degrees of an entry
// already listed reuses it (the last such entry). A spread angle's
// distances are counted from the sector alone, so that every heading of the
// sea gives the same entries: m steps of DADEG to an angle of its own
// spread, and to any other entry that entry's turn (across north) from the
// sea heading less the angle's steps from the middle angle. Sets NRAO,
// RAOANG, LRAO, ISWELL, ISWEL2, IRAN, ISWL, ISWL2 and INTGFL. Reads LEXP and
// DADEG, which the characteristics pass sets first.
// Nothing is stored beyond the tables: a case with more than 37 sea headings,
// or whose list would pass 498 entries, is told so on the screen unit, and
// after a pause the program stops (status 1).
void LOADN();

// The wave headings of the case that LOADN enters in a pass's table.
enum class WaveHeading {
  Sea,           // SEAHDG(1), the irregular sea's
  SeaDirection,  // one of the NA + 1 directions of a spread sea
  Swell,         // SWLHDG
  SecondSwell,   // SWLHDG2
};

// Two of them that the tables of two passes may hold as one entry or as
// two, by the heading of the vessel each pass turns them into: the sea's and
// the swells' headings closer than the match distance of LOGFIL (or within
// a turn's rounding of it) but not the same, which that plain difference
// parts where north lies between them in a vessel's axes; a spread sea's
// direction and another heading within a turn's rounding of the match
// distance. The first of them in the order above.
struct TurnedApart {
  WaveHeading first;
  WaveHeading second;
  std::int32_t direction;  // of a SeaDirection: 1 to NA + 1, from half the sector below the sea heading
  float offset;            // of a SeaDirection: degrees from the sea heading, the same in every vessel's axes
  float apart;             // their distance across north, degrees
};

// The two of the record's headings (as a pass holds them, in its vessel's
// axes: their distances are the case's) that passes at other vessel
// headings may enter differently, or none. Reads the settings LOADN reads;
// an absolute swell only (the lock enters it once per sea heading).
std::optional<TurnedApart> headings_a_turn_may_part();

// MATCH: the last entry K of RAOANG(1..NRAO) with |HEADG - RAOANG(K)| < 0.05
// degrees, or 0. A plain difference: 359.99 and 0.01 do not match.
void LOGFIL(std::int32_t& MATCH, const float& HEADG, const float* RAOANG, const std::int32_t& NRAO);

// The report of a heading table longer than the pass accepts (NRAO entries):
// an empty line, the count and the limit on IOSCRN, a pause, and a stop.
[[noreturn]] void too_many_headings(std::int32_t NRAO, std::int32_t IOSCRN);

// JJ: the grid point (1..NWP) whose period T is nearest 2 pi/OMEGA; a period
// beyond either end of the grid gets that end, and one exactly half-way
// between two grid periods the lower index. A grid of one period places
// everything on it; with no period JJ is 0.
void GRIDPT(const float& OMEGA, std::int32_t& JJ);

}  // namespace harlox
