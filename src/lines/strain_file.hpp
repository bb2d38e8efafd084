// The measured stress-strain curves of line elements, read once per run from
// "LINE_STRAIN_DB.txt" into LINCOM, each fitted with a natural spline and
// giving its element a starting linear compliance.
//
// The file holds one block per flagged element (bit e of STRESS_STRAIN_FILE(t)
// of the case), tables t = 1..NTYP and within a table elements in order: a
// header N, t, e and N points T, E (tension, strain), read free-form. A curve
// needs 2 to 30 points of rising tension; a file that breaks that stops the
// run after its message and a pause.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// The curve file and the unit it is read on.
inline constexpr std::string_view kStrainFileName = "LINE_STRAIN_DB.txt";
inline constexpr std::int32_t kStrainUnit = 21;

// Sets NEED_STRAIN_FILE from the flags of tables 1..NTYP and, when any is
// set, connects the file to its unit (a missing file stops the run).
void open_strain_file();

// Reads, checks and fits the curves of table t's flagged elements, setting
// their starting compliances in the case record. Nothing happens when the
// table has no flagged element.
void read_strain_curves(std::int32_t t);

// The starting compliance of a curve element: the slope of its curve's first
// segment, no square or cubic term.
void starting_compliance(std::int32_t e, std::int32_t t);

}  // namespace harlox
