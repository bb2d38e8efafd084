// The environmental area page of a vessel (page 8 for the barge, 16 for the
// tug): the inputs of the vessel's wind, current and wave-drift loads. The
// case-wide switches for simulating wind and current (one word each, shared
// by both vessels' pages), the effective wind and current drag areas head-on
// and beam-on with the positions of their centroids, the wind and current
// force enhancement factors, and two groups of multipliers of the built-in
// wave models: wave reflection ("drift") and wave absorption ("drag"). The page
// stores what is typed and checks no value.
//
// Items (fixed numbers): 1 simulate wind; 2 head-on wind area, 3 its y
// centroid (a wind model 3 or 5 in use), 4 its z centroid (tension-leg and
// spar cases only), 5 beam-on wind area, 6 its x centroid, 7 its z centroid,
// 8 wind enhancement factor; 11 to 18 the same for current (centroids 13 and
// 16 with a current model 3 or 7); 20 open the reflection group, 21 bow shape,
// 22 stern shape, 23 to 25 head-on, beam-on and moment factors, 26 variable
// factor; 30 open the absorption group, 31 to 33 head-on, beam-on and moment
// factors, 34 variable factor. A group shows open while any of its factors
// differs from its default; closing it with changed factors warns, and unless
// the user aborts, restores the defaults.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// One visit of the page (see the page frame). The force-model words LWBARG,
// LCBARG and LWVCOF are only read. Every argument is the member of that name
// of the vessel's block (or the case's); lengths ft or m, areas ft^2 or m^2
// by NUNTS. In order:
//   PAGE, TUGBAR    the page's title text, and the vessel's name in it
//   CREATR          creator code of the case
//   LWIND           wind simulated (1), shared by both vessels
//   LWBARG          wind-force model codes of Cx, Cy, Cz, 4 bits each
//   XWNDAR          head-on wind drag area
//   XWARM, ZXWARM   its centroid: y from the centre of gravity, z from the keel
//   YWNDAR          beam-on wind drag area
//   YWARM, ZYWARM   its centroid: x from the centre of gravity, z from the keel
//   WNDFAC          wind force enhancement factor
//   LCURNT          current simulated (1), shared by both vessels
//   LCBARG          current-force model codes of Cx, Cy, Cz, 4 bits each
//   XCURAR, XCARM, ZXCARM, YCURAR, YCARM, ZYCARM, CURFAC
//                   the current's areas, centroids and factor, as the wind's
//   LWVCOF          wave-drift model codes of Cx, Cy, Cz, 4 bits each
//   BOWFAC, STRNFC  bow and stern shape factors of wave reflection
//   VWDFAC          variable wave reflection factor
//   WVFCX, WVFCY, WVFCM  wave reflection head-on, beam-on and moment factors
//   WVDGCX, WVDGCY, WVDGCM  wave absorption head-on, beam-on and moment factors
//   VWDRGFC         variable wave absorption factor
//   LCOPY           0 while editing, else the page counter of the case listing
//   EDUNIT          screen unit
//   KBD             keyboard unit
//   LBACK           out: the navigation code the page leaves
//   NUNTS           unit system: 0 English, 1 metric
//   IPAG            the page number typed after "J" or "?"
//   IBATCH          1 in a batch modify, else 0
// The factors are dimensionless multipliers.
void AREAS(std::string_view PAGE, std::string_view TUGBAR, const std::int32_t& CREATR, std::int32_t& LWIND,
           const std::int32_t& LWBARG, float& XWNDAR, float& XWARM, float& ZXWARM, float& YWNDAR, float& YWARM,
           float& ZYWARM, float& WNDFAC, std::int32_t& LCURNT, const std::int32_t& LCBARG, float& XCURAR,
           float& XCARM, float& ZXCARM, float& YCURAR, float& YCARM, float& ZYCARM, float& CURFAC,
           const std::int32_t& LWVCOF, float& BOWFAC, float& VWDFAC, float& STRNFC, float& WVFCX, float& WVFCY,
           float& WVFCM, float& WVDGCX, float& WVDGCY, float& WVDGCM, float& VWDRGFC, std::int32_t& LCOPY,
           std::int32_t& EDUNIT, const std::int32_t& KBD, std::int32_t& LBACK, std::int32_t& NUNTS,
           std::int32_t& IPAG, std::int32_t& IBATCH);

// The reflection group's flag: 0 when the six factors hold their defaults
// exactly (bow 1, variable 1, stern 1.25, head-on, beam-on and moment 1),
// else 1.
void SETFGS(float BOWFAC, float VWDFAC, float STRNFC, float WVFCX, float WVFCY, float WVFCM, std::int32_t& FLAG);

// Help notes "Vessel Environmental Load Notes": LINE 0 every note on seven
// screens, otherwise the note covering item LINE or the "no help" line. The
// number typed at the last pause comes back in LINE.
void ARHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE);

}  // namespace harlox
