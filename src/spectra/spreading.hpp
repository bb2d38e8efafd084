// The directional spreading of a spread sea over the heading table: the
// weight of each spread direction, and the share of a sea heading's energy
// that one table entry carries. The vessel statistics weight each direction
// of an entry, the line dynamics the entry as a whole; both take the same
// per-direction weights.
#pragma once

#include <cstdint>

namespace harlox {

// A full turn, degrees. The directions of a sector of a full turn or more
// span one turn about the sea heading, the last the first again.
inline constexpr float kFullTurn = 360.0f;

// Weight of spread direction IANG (1..NA + 1): its Simpson factor times the
// normalised cos**COSEXP of its offset from the middle direction NA2 + 1,
// the sector edges at +-90 degrees of the cosine's argument. The spreading
// function's edges, the two outer directions of a sector up to a full turn,
// take its value there, cos**COSEXP of 0: 1 for an index of 0 (a uniform
// spread), 0 above. For a sector of a full turn or more the last direction
// is the first again, one heading of the table: each weighs its end factor,
// and that heading carries both. Reads NA, ANGSEC, COSEXP (TPCM) and NA2,
// DA, ANGNRM (WAVCOM), which the characteristics pass sets.
float spread_direction_weight(std::int32_t IANG);

// The share of the sea of sea heading IHD that heading-table entry IRAO
// carries: the weights of every spread direction of IHD that the heading
// table entered as IRAO (HIMEM INTGFL) over the weights of all NA + 1
// directions; 0 when none is, or when all weigh 0. Several directions within
// the table's merge distance of each other share one entry, which then
// carries them all; the entries of a sea heading together carry 1, whatever
// the sector, the steps and the index. The weights themselves are normalised
// by the integral of the spreading function, which their Simpson sum meets
// only on fine steps (cos**8 on 6 steps: 7.6 % more).
float spread_entry_share(std::int32_t IRAO, std::int32_t IHD);

}  // namespace harlox
