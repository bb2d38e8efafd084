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
