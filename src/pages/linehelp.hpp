// The line property help of the subline page: estimates of a subline's
// weight per unit length (in air, fresh water or sea water), dry weight,
// breaking strength and compliance coefficients from a built-in table of line
// materials and the nominal diameter, a compliance fit to the user's own
// points, and the fairlead subline length that gives a taut vertical line its
// pretension; each menu with its help notes.
//
// English units: diameter in inches, weights in kips per foot, strength in
// kips, compliance per kip^k. Metric units: millimetres, metric tons per
// metre, metric tons, per metric ton^k.
#pragma once

#include <cstdint>

namespace harlox {

// What HELP estimates (IFLAG).
inline constexpr std::int32_t kHelpWeightInMedium = 0;
inline constexpr std::int32_t kHelpCompliance = 1;
inline constexpr std::int32_t kHelpBreakingStrength = 2;
inline constexpr std::int32_t kHelpDryWeight = 3;

// The facility's menu for one subline: each entry writes its estimate into
// the member given (ALPHA: three coefficients). Uses EDUNIT, LBACK, IPAG,
// CREATR and NUNTS of the case record; returns when the user leaves the menu.
void HELPUS(float& DIAM, float& WETWT, float& DRYWT, float& TBRK, float* ALPHA, const std::int32_t& ITYP);

// The menus of one estimate of kind IFLAG for nominal diameter OD: writes
// WLNGTH (and, for compliance, ALPHA) only when the user completes a choice
// and every value is a number; otherwise says that the values are out of
// range, pauses and writes nothing.
void HELP(float& WLNGTH, float* ALPHA, std::int32_t NUNTS, float OD, std::int32_t IFLAG, std::int32_t EDUNIT,
          std::int32_t KBD);

// Help notes: LINE 0 shows all, another number that note; the closing pause
// stores the number typed there in LINE. MTLHLP: the facility's menu
// (entry 5 not for creator code 7); HHLP1: the compliance source; HHLP2: the
// medium; HHLP3: the material rows.
void MTLHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE, std::int32_t CREATR);
void HHLP1(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);
void HHLP2(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);
void HHLP3(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);

}  // namespace harlox
