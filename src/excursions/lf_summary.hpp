// The summary sections of the low-frequency report, printed on the report
// unit IUNIT by the report stage (the legacy stage prints III and IV too):
// III vessel and environment, IV static equilibrium, V modes and
// single-amplitude dynamics. Each section begins its own page(s) and, on the
// console, pauses after each page; the result says whether the user paged
// back (an answer of -1 or less), after which the caller prints the report
// again from section III.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/ftext.hpp"
#include "util/logical.hpp"

namespace harlox {

// The report's page pause: only when the report goes to the console (IUNIT
// equal to EDUNIT), PRSRET's "Press <RETURN> to continue: " with the answer
// in TPCM LBACK. True when the answer (-1 or less) asks for the report again
// from section III.
bool report_page_pause();

// The label of the displacement lines of section IV: "Fairlead centroid"
// for a single-point mooring, else "Vessel  centroid ".
FText<17> centroid_label(logical LSPM);

// The force entry FTOT(ISTAB) of the most stable equilibrium; an index
// outside the table is an internal error (status 1).
const float& stable_equilibrium_force();

// Section III. SWNFM, SCRFM, SWVFM: 1 when the wind, current and drift
// models are one model for Cx, Cy and Cz (INITFM). A depth/draft parameter
// out of its range warns on the console; "A" there ends the run.
// Returns true when the user paged back. The legacy layout (the legacy
// report stage) has no second swell and a bandwidth line of 23 dots.
bool write_vessel_environment_summary(std::int32_t SWNFM, std::int32_t SCRFM, std::int32_t SWVFM,
                                      bool legacy_layout = false);

// Section IV, with the displacement label CENTROID. Returns true when the
// user paged back.
bool write_static_equilibrium_summary(std::string_view CENTROID);

// Section V: Va/Vb for a single-point mooring read the current way (LSPM
// and not LEGACY), else one V page per mode; roll and pitch pages for
// creator code 17. Returns true when the user paged back at one of its
// pauses (the pages after it are not printed).
bool write_mode_dynamics_summary(logical LEGACY);

}  // namespace harlox
