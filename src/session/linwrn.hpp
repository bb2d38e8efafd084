// The pre-run check of the mooring lines and the towline.
//
// The End of Session page runs it after the vessel and environment check on
// every pass that evaluates the case, with the same two counts. Each finding
// is a message on the editor's screen unit EDUNIT (the console, or the
// diagnostics file of a silent run), after an empty line, counted through
// WRNINC as a warning (WARNEM) or a fatal warning (FWARN); any fatal warning
// blocks execution. It never asks a question or stops the program.
//
// On its way it derives case fields the analysis reads, and the saved case
// keeps: the bottom-contact flag BTOUCH, the shortest and longest line-type
// lengths SHORTY and LONGIE, the transfer-function output flag PRNRAO, the
// tendon mode TENDON_FLG (and NLWVFG of a tension-leg case), and, for the
// towing and buoy products, the towline's or hawser's far end (ANCTYP and
// ANCHGT of its type), the fairleads from the attachment points (RFLD of
// line 1, the second vessel's copies BRACC, BXSALM, BLNHT) and the first
// vessel's XSALM, TLNHT and second attachment point.
//
// Counts read from a data file (types, lines, elements, lines of a type,
// lines for dynamic evaluation) are held to the sizes of the arrays they
// count before any loop uses them, and line numbers outside the arrays are
// not followed; such counts are reported by the count tests themselves.
#pragma once

#include <cstdint>

namespace harlox {

struct FatalWarning;

// Adds the findings of the line and towline tests to WARNEM and FWARN (never
// resets them) and updates the derived fields of the case record TPCM.
// FIRST, when given and still empty, takes the first fatal warning.
void LINWRN(std::int32_t& WARNEM, std::int32_t& FWARN, FatalWarning* first = nullptr);

}  // namespace harlox
