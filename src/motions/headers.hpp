// Headers of the vessel's response report: the page of section II with the
// regular-wave data of the current heading (every response table), and the
// head of a point-motion or hinge-angle table.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// New page, section title, regular-wave data and, for a ship's motion table
// when ROLINF is set, the roll damping line (else an empty line); the title
// and wave data are copied to the plot file with tabular plot data.
void HEADR2(const logical& ROLINF);

// The head of a point table of the points IMIN and (NCOL 2) IMAX of RRR
// (x, y, z per point): HEADR2, notes, the quantity's title (HINGE_PASS: the
// ball-hinge title), coordinates and column captions.
void ACC_HEADER(const float* RRR, const std::int32_t& IMIN, const std::int32_t& IMAX, const logical& HINGE_PASS);

// The note on the earth-vertical system of a heeled or trimmed vessel's
// fairlead points, with an empty line before and after.
void earth_vertical_note(std::int32_t unit);

}  // namespace harlox
