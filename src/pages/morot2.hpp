// Output options page 2 (slot 29): one- or two-sigma characteristic values,
// spectral line-load estimates, the algorithm that combines low- and
// wave-frequency line loads into peak loads, RAOs at the intermediate angles
// of a spread sea, the square-law driving forces of semisubmersible hulls,
// the vessel motions summary with its reference point and angular RAO units,
// the API two-dimensional quasi-static fairlead loads, the debug option and
// the report device.
//
// Drawing (and the listing pass) recomputes PRNRAO on every entry and clears
// QSFLAG2 for creator codes 10 and 13, which do not offer it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "util/ftext.hpp"

namespace harlox {

// PAGE: the page number as the page loop passes it ("29").
void MOROT2(std::string_view PAGE);

// "Output Definition Notes" on the page's items 1 to 12.
void MOTHP2(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);
// "Mooring Definition Notes" on the six peak line-load algorithms.
void MOTHP3(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);
// "Output Definition Notes" on the three square-law treatments; the
// semisubmersible option page shows them too.
void SMO3HP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);

// A name of a square-law treatment or a peak line-load algorithm.
using OptionName = FText<75>;

// The square-law treatment menu that this page and the semisubmersible
// option page share: after a clear, an empty line, " +++ Square-Law Driving
// Force Treatment Options +++", an empty line, then " n) " and the n-th name
// (all 75 characters), each followed by an empty line. A choice 1 to 3 (a
// number above 3 counts as 3) is stored as SQLFRC = choice - 1; a RETURN or a
// navigation letter keeps SQLFRC; "?" shows SMO3HP and "H" the menu again.
void square_law_menu(const std::array<OptionName, 3>& names);

// The report device menu both pages share: " 1) Console" stores EDUNIT in
// IUNIT, " 2) Disc" stores 1; any other answer changes nothing; "?" answers
// that the menu has no help.
void output_device_menu();

}  // namespace harlox
