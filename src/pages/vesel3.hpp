// The period and damping page of a vessel (page 4 for the barge, 11 for the
// tug): for heave, pitch and roll, whether the wave-frequency damping and the
// natural period are computed by the analysis or given here (damping in
// percent of critical, periods in seconds), and for a disc-shaped vessel the
// mooring-feedback switch and the static wave-force versus mooring-force
// analysis. A given value stays stored while its switch is set back to
// computed; the page then hides it. Nothing is bounded here (the pre-run
// checks report nonpositive values of the barge).
//
// Items (fixed numbers): 1/2 heave damping switch and value, 3/4 pitch
// damping, 5/6 roll damping, 7/8 heave period, 9/10 pitch period, 11/12 roll
// period (each value only while its switch is specified), 13 mooring feedback
// (hull type 4, not creator 16), 14 static analysis (hull type 4). Switching to
// specified asks for the value at once.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// One visit of the page (see the page frame); the argument order is pitch,
// roll, heave while the page shows heave, pitch, roll. NUNTS is not used.
void VESEL3(std::string_view PAGE, std::string_view TUGBAR, std::int32_t& LPTDMP, std::int32_t& LRLDMP,
            std::int32_t& LHVDMP, std::int32_t& LPTPRD, std::int32_t& LRLPRD, std::int32_t& LHVPRD, float& PTDAMP,
            float& RLDAMP, float& HVDAMP, float& PITPRD, float& ROLPRD, float& HEVPRD, std::int32_t& MORFBK,
            std::int32_t& CATFBK, const std::int32_t& CREATR, const std::int32_t& VESTYP, std::int32_t& LCOPY,
            std::int32_t& EDUNIT, const std::int32_t& KBD, std::int32_t& LBACK, std::int32_t& NUNTS, std::int32_t& IPAG,
            std::int32_t& IBATCH);

// Help notes: LINE 0 notes 1 and 2, and with HLPFLG 2 notes 3 and 4 on two
// more screens; otherwise the heading of item LINE (ITEMNO) and note IDENT
// (1 to 4, else the "no help" line).
void V3HLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE, std::int32_t IDENT, std::int32_t HLPFLG);

}  // namespace harlox
