// "More output options": the library page of the semisubmersible
// hull-motion product (force/torque and motion RAO output, RAOs at all angles
// of a spread sea, the square-law driving-force treatment and its use alone,
// the "phantom weight" that stands in for a tension-leg mooring, the report
// device and the debug option). No slot of this program's page loop shows
// it; it keeps the page-call contract of every page for a loop that does.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// PAGE: the page number as text, printed in the title.
void SEMOT2(std::string_view PAGE);

// "Output Definition Notes" of the page: four screens for LINE 0, else the
// note on item LINE (2 or below the note on items 1 and 2, 6 and 7 the
// phantom weight).
void SMO2HP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);

}  // namespace harlox
