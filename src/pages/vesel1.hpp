// The hydrostatic characteristics page of a vessel (page 2 for the barge, 9
// for the tug): displacement, metacentric heights, centres of buoyancy and
// gravity, the centre of gravity's distance from midships, waterplane area,
// waterline length and beam, mean draft, the hull type that selects the
// wave-frequency motion model (and marks the vessel semisubmersible-like for
// types 3, 5 and 6), and, for a displacement hull, the tanker particulars
// sub-page. One routine serves both vessels: the page loop hands it the
// barge's or the tug's fields and the vessel word for the title.
//
// Items (fixed numbers): 1 displacement, 2 KMT, 3 KML, 4 VKB, 5 VKG, 6 LCG to
// midships, 7 waterplane area, 8 length, 9 beam, 10 draft, 11 hull type (not
// for creator codes 14 and 17 nor below 10 but 3), 12 tanker particulars
// (hull type 1 only).
#pragma once

#include <cstdint>
#include <string_view>

#include "util/logical.hpp"

namespace harlox {

// Hull type names as the page shows them (26 characters); any code but 1-6
// is " Undefined!".
std::string_view hull_type_name(std::int32_t VESTYP);

// One visit of the page (see the page frame). AUXVSH, LKEEL, TKEEL, RKEEL,
// DKEEL, LROLL, ROLTYP, VFWD and IBATCH are neither read nor changed; the
// gyradii, bilge radius, areas, deadweight and loads only through the tanker
// sub-page. Every argument is the member of that name of the vessel's block
// (or the case's); lengths ft or m, areas ft^2 or m^2, weights kips or t by
// NUNTS. In order:
//   PAGE, TUGBAR    the page's title text, and the vessel's name in it
//   VESTYP          hull type (kHull*)
//   SEMI_LIKE       out: semisubmersible-like hull (logical), types 3, 5, 6
//   CREATR          creator code of the case (whether the hull type is offered)
//   AUXVSH          motions from the user's file (1); not used
//   DISPL           displacement, kips or t
//   VKB, VKG        centres of buoyancy and gravity above the keel
//   DRAFT           mean draft
//   AWP             waterplane area
//   VKMT, VKML      transverse and longitudinal metacentres above the keel
//   LWL, BWL        waterline length and beam
//   CG_to_Midship   centre of gravity from midships, positive aft
//   XWNDAR, YWNDAR  head-on and beam-on wind drag areas (tanker sub-page)
//   XCURAR, YCURAR  head-on and beam-on current drag areas (tanker sub-page)
//   PGYR, RGYR, YGYR pitch, roll and yaw radii of gyration (tanker sub-page)
//   BILGR           bilge radius (tanker sub-page)
//   LKEEL, TKEEL, RKEEL, DKEEL  bilge keel: present (1), length, width and
//                   distance from the centreline; not used
//   LROLL, ROLTYP   roll options of the tanker estimator; not used
//   VFWD            speed through the water, ft/s or m/s; not used
//   DWTONS          deadweight, kips or t (tanker sub-page)
//   LOADED, DFTPCT, DSPPCT  freeboard-, draft- and displacement-based load,
//                   percent (tanker sub-page)
//   LCOPY           0 while editing, else the page counter of the case listing
//   EDUNIT          screen unit
//   KBD             keyboard unit
//   LBACK           out: the navigation code the page leaves
//   NUNTS           unit system: 0 English, 1 metric
//   IPAG            the page number typed after "J" or "?"
//   IBATCH          batch modify (1); not used
void VESEL1(std::string_view PAGE, std::string_view TUGBAR, std::int32_t& VESTYP, logical& SEMI_LIKE,
            const std::int32_t& CREATR, std::int32_t& AUXVSH, float& DISPL, float& VKB, float& VKG, float& DRAFT,
            float& AWP, float& VKMT, float& VKML, float& LWL, float& BWL, float& CG_to_Midship, float& XWNDAR,
            float& YWNDAR, float& XCURAR, float& YCURAR, float& PGYR, float& RGYR, float& YGYR, float& BILGR,
            std::int32_t& LKEEL, float& TKEEL, float& RKEEL, float& DKEEL, std::int32_t& LROLL,
            std::int32_t& ROLTYP, float& VFWD, float& DWTONS, float& LOADED, float& DFTPCT, float& DSPPCT,
            std::int32_t& LCOPY, std::int32_t& EDUNIT, const std::int32_t& KBD, std::int32_t& LBACK, std::int32_t& NUNTS,
            std::int32_t& IPAG, std::int32_t& IBATCH);

// Help notes of the page. LINE 0: the general notes (with the hull-type note
// when HLPFLG is 2); otherwise the heading of item LINE and note IDENT. The
// pause at the end of each screen leaves the number typed there in LINE.
void V1HLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE, std::int32_t IDENT, std::int32_t HLPFLG);

// Help of the hull-type menu: LINE 0 all entries, n entry n (entries 5 and 6
// have none). CREATR is not read.
void MRHP3B(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE, std::int32_t CREATR);

}  // namespace harlox
