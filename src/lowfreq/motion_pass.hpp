// The wave-frequency side of one pass of the low-frequency stage, for the
// vessel now in the first vessel block: the line-angle file "LINEANG", the
// motion store emptied, the characteristics and response passes re-run with
// the environment in the vessel's axes and one sea state, the transfer
// functions at the relative headings, the case words put back, and in the
// second pass the added-mass coefficients of the vessel now first.
#pragma once

#include "lowfreq/qdynam_work.hpp"

namespace harlox {

// Reads PASS_ID and ROTBUY; the buoy pass turns the buoy's geometry by
// EQUILB VOFANG and back.
void motion_pass_stage(QdynamWork& w);

// The seven headings the vessel passes see turned into the vessel's axes,
// degrees, as the case holds them before the turn.
struct PassHeadings {
  float SEASAV;   // SEAHDG(1)
  float WAVSAV;   // WAVHDG(1)
  float CURSAV;   // CURHDG
  float WNDSAV;   // WNDHDG
  float SWLSAV;   // SWLHDG
  float SWLSAV2;  // SWLHDG2
  float VGLSAV;   // VGLDIR of the first vessel block
};
PassHeadings save_pass_headings();
void restore_pass_headings(const PassHeadings& h);

// The added-mass coefficients CMSRG, CMSWY, CMYAW (PASCOM) of the vessel in
// the first block, from its equivalent box (ship and disc hulls; DLRAT, BLRAT,
// DBRAT kept in HIMEM), 1 in surge and sway for other hulls that are not
// semisubmersible-like, unchanged for those.
void added_mass_coefficients();

}  // namespace harlox
