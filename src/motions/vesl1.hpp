// The characteristics pass of one vessel: report names by hull and role,
// storm-duration factors and the design extreme wave, the spreading step and
// its normalisation, the response-store layout, the heading table, the
// frequency grid with finite-depth wave numbers, the hull model's
// characteristics and the summary pages, and the once-a-run warning of a
// natural period outside the grid.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// No arguments: the vessel the case record describes. Leaves EPS at 1e-5,
// IW at NWP + 1 and the store laid out.
void VESL1();

// |cos X| to the spreading exponent (the first word of LOCALCS), 0 when
// |cos X| is 1e-10 or less.
float COSPWR(float& X);

// The spreading step count a count of 0 stands for.
inline constexpr std::int32_t kDefaultSpreadSteps = 6;
// The spreading step count as every counter of headings needs it: 0 becomes
// kDefaultSpreadSteps, an odd count the next even one with a note on the screen unit (an odd
// count would put the spread on one side of the heading).
void settle_spreading_steps();

// The names of a pass chosen by hull type and role.
struct PassNames {
  std::string_view SIMNAM;  // program name, 8 characters
  std::string_view OUTFIL;  // summary file
  float VERSN;              // version number of the title page
  std::string_view TITLE1;  // title line (first NUMTIT characters used)
  std::int32_t NUMTIT;      // length of the title line
  std::string_view AUXSIM;  // service name of the progress line, 7 characters
  std::string_view TUGBRG;  // vessel word of the progress line, 16 characters
};
PassNames pass_names(std::int32_t VESTYP, std::int32_t ISPM, std::int32_t CREATR);

// The natural-period check runs in the first pass of a run only.
struct Vesl1Flags {
  bool FRQWN = true;  // true until a pass has made the natural-period check
};
extern Vesl1Flags vesl1_flags;
void reset_vesl1_flags();

}  // namespace harlox
