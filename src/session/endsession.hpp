// The End of Session page (page slot 30): save and exit, exit without saving,
// interactive or silent execution, a text copy of every page, imports, and the
// start and end of the listing pass in which the session loop writes every page
// once into "VAVEV.ktxt". Before an execution the vessel and line checks run;
// a fatal warning blocks it, plain warnings must be confirmed.
//
// Results are left in the case record: the navigation code in LBACK (-2 save
// and exit, 101 exit without saving, -1983 execute, -1980 a listing pass
// starts, other codes of 0 and below passed through), and LCOPY and EDUNIT
// while a listing pass or a silent run is set up.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/logical.hpp"

namespace harlox {

// The slot routine the session loop calls for slot 30, PAGE "30". Applies the
// forced settings of an execution to the case, then alternates between the
// menu and the checks until the menu lets the session go on, a check pass finds
// nothing, or a silent run proceeds or stops (on fatal warnings, status 1).
void TOWFIN(std::string_view PAGE);

// The settings every execution of a tow needs, whatever the pages hold:
// single-point mooring and the hawser mode for both vessels, displacement
// output only (two motion points on the barge, one on the tug), one line
// layer, the towline as line 1 of type 1 leaving the tug astern, no gap
// model, the end-distance profile without pretension, the first wave heading
// from the sea or the swell, the wind and current spectrum densities cleared
// where their spectrum types do not use them, ALLRAO cleared without a
// spreading exponent or a transfer-function request, and LDYN cleared
// without low-frequency dynamics. The End of Session
// page applies them on every visit, the run driver before and after its
// checks.
void apply_forced_settings();

// The menu and its choices. LRETRN: 0 run the checks now, 1 leave without
// checks, 999 chaining requested (the checks run as for 0). WARNEM and FWARN
// are the counts of the last check pass. UNTSAV keeps the screen unit while a
// listing pass writes to unit 1.
void FINTOP(std::string_view PAGE, std::int32_t CREATR, std::int32_t& LRETRN, std::string_view INDUMP,
            std::string_view EDPRG, std::int32_t& IPAG, std::int32_t& LCOPY, std::int32_t& EDUNIT,
            std::int32_t& UNTSAV, std::int32_t& LBACK, std::int32_t& WARNEM, std::int32_t& FWARN,
            std::int32_t CMPUTR, std::int32_t WriteAuxDatFiles);

// The help notes of the menu on IOSCRN: all of them, screen by screen, for
// LINE 0, else the note of item LINE. CREATR is not used.
void FINHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE, std::int32_t CREATR,
            logical Bristalon_OK);

// The page's state kept for the whole run (the listing for execution started,
// a text copy running, chaining requested, the kept screen unit) back to its
// start values, for tests.
void reset_endsession();

}  // namespace harlox
