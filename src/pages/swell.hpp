// The background swell page (page 27) and its two-swell variant.
//
// The swell page edits one background swell acting with the irregular waves:
// whether it is simulated, its spectrum type (every type of the irregular
// waves but Ochi-Hubble), its heading (global, or locked to the irregular wave
// heading in the products that offer it), significant height, peak period and
// the shape parameters of its type (bandwidth, or the JONSWAP "Gamma",
// "Sigma a" and "Sigma b"), with the "Alpha" calculator and the shared table of
// user spectral densities.
//
// Items (fixed numbers): 1 simulate; 2 the type; 3 heading lock (creator
// codes below 10 with irregular waves on; otherwise every drawing clears it);
// 4 heading; 6 height; 7 period; 8 bandwidth or "Gamma"; 9 "Sigma a"; 10
// "Sigma b"; 11 the calculator. With the swell on and no irregular waves, the
// swell heading becomes the regular wave heading WAVHDG(1) on entry.
//
// The two-swell page draws and edits two swell blocks on one page: items 1
// to 11 for the first swell, 21 to 31 for a second, smaller one (21 switches
// it on; it is offered only while the first is on), and 41 for the heading
// lock of both. No slot of this editor shows it.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/farray.hpp"
#include "util/logical.hpp"

namespace harlox {

// One visit of the swell page; it works on the case record and leaves its
// navigation code in LBACK.
void SWELL(std::string_view PAGE);

// One visit of the two-swell page on the words handed to it. LSPM is handed
// on and not used. Every argument is the case's member of that name; heights
// are ft or m by NUNTS. In order:
//   PAGE            the page's title text
//   CREATR          creator code of the case (the heading lock below 10)
//   LSPM            single-point mooring (logical); not used
//   USRPSD          user spectral densities at the wave periods, ft^2 s/rad or m^2 s/rad
//   NWP             number of wave periods, 0 to 100
//   LSWELL, LSWEL2  first, second swell simulated (1)
//   LRANDM          irregular sea simulated (1)
//   SWELHT, SWELPD  first swell significant height, and peak period (s)
//   SWLHDG          first swell heading, degrees (absolute, or offset with LSWLOK)
//   SWLTYP          first swell spectrum type (the sea's codes but Ochi-Hubble)
//   WAVHDG          regular-wave headings, degrees
//   JONPL_SWL, JONPG_SWL, JONGAM_SWL  JONSWAP sigma-a, sigma-b and gamma of
//                   the first swell, dimensionless
//   SWLWID          bandwidth parameter of the first swell, dimensionless
//   SWELHT2, SWELPD2, SWLHDG2, SWLTYP2  the second swell, as the first
//   LSWLOK          swell headings: 1 offsets from the sea heading, 0 absolute
//   JONPL_SWL2, JONPG_SWL2, JONGAM_SWL2, SWLWID2  the second swell's shape, as the first
//   LCOPY           0 while editing, else the page counter of the case listing
//   EDUNIT          screen unit
//   KBD             keyboard unit
//   LBACK           out: the navigation code the page leaves
//   NUNTS           unit system: 0 English, 1 metric
//   IPAG            the page number typed after "J" or "?"
//   IBATCH          1 in a batch modify, else 0
void SWELL2(std::string_view PAGE, const std::int32_t& CREATR, std::int32_t& LSPM, FArray<float, 100>& USRPSD,
            const std::int32_t& NWP, std::int32_t& LSWELL, std::int32_t& LSWEL2, const std::int32_t& LRANDM,
            float& SWELHT, float& SWELPD, float& SWLHDG, std::int32_t& SWLTYP, FArray<float, 12>& WAVHDG,
            float& JONPL_SWL, float& JONPG_SWL, float& JONGAM_SWL, float& SWLWID, float& SWELHT2, float& SWELPD2,
            float& SWLHDG2, std::int32_t& SWLTYP2, std::int32_t& LSWLOK, float& JONPL_SWL2, float& JONPG_SWL2,
            float& JONGAM_SWL2, float& SWLWID2, std::int32_t& LCOPY, std::int32_t& EDUNIT, const std::int32_t& KBD,
            std::int32_t& LBACK, std::int32_t& NUNTS, std::int32_t& IPAG, std::int32_t& IBATCH);

// One swell block of the two-swell page, its items numbered from NFIRST + 1.
// DATUPD false draws the block; true edits item LBACK - NFIRST (item 1 of a
// block is its simulate switch, which the page draws).
void SWEL_BLOK(std::int32_t NFIRST, logical DATUPD, std::int32_t& LBACK, std::int32_t& LSPM,
               const std::int32_t& CREATR, FArray<float, 100>& USRPSD, const std::int32_t& NWP, std::int32_t& LSWELL,
               std::int32_t& SWLTYP, float& SWELHT, float& SWELPD, float& SWLHDG, const std::int32_t& LSWLOK,
               float& JONPL_SWL, float& JONPG_SWL, float& JONGAM_SWL, float& SWLWID, std::int32_t& LCOPY,
               std::int32_t& EDUNIT, const std::int32_t& KBD, std::int32_t& NUNTS, std::int32_t& IPAG,
               std::int32_t& IBATCH);

}  // namespace harlox
