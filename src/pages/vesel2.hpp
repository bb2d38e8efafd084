// The gyradii and bilge page of a vessel (page 3 for the barge, 10 for the
// tug): radii of gyration, bilge radius and bilge keel (which set the
// square-law roll damping), the speed through the water and the direction of
// that motion, static trim and heel, and the switches for user-supplied RAOs.
//
// The speed is stored in length per second (ft/s or m/s) and shown and typed
// in knots (1 knot = 1.687 ft/s = 0.514 m/s); after its prompt the stored
// speed is always recomputed from the knots value, even when RETURN kept it.
// Every other value is stored as typed.
//
// Items (fixed numbers): 1 pitch, 2 roll, 3 yaw gyradius, 4 bilge radius,
// 5 bilge keel, 6-8 keel length, width and distance (with a keel), 9 speed,
// 10 direction (speed not 0), 11 trim, 12 heel (not for creator 16), 13 user
// RAOs (not for creator 8), 14 deck-vertical RAOs (user RAOs with trim or
// heel).
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// Knots shown for a stored speed, and the stored speed of a typed one.
float knots_of(float VFWD, std::int32_t NUNTS);
float speed_of(float knots, std::int32_t NUNTS);

// One visit of the page (see the page frame). LROLL and ROLTYP are passed on
// unchanged.
void VESEL2(std::string_view PAGE, std::string_view TUGBAR, float& PGYR, float& RGYR, float& YGYR, float& BILGR,
            std::int32_t& LKEEL, float& TKEEL, float& RKEEL, float& DKEEL, std::int32_t& LROLL,
            std::int32_t& ROLTYP, float& VFWD, float& VGLDIR, float& TRIMDG, float& HEELDG, std::int32_t& AUXVSH,
            std::int32_t& DECKUP, const std::int32_t& CREATR, std::int32_t& LCOPY, std::int32_t& EDUNIT,
            const std::int32_t& KBD, std::int32_t& LBACK, std::int32_t& NUNTS, std::int32_t& IPAG, std::int32_t& IBATCH);

// Help notes: LINE 0 all notes on five screens; otherwise the heading of item
// LINE and note IDENT (or the "no help" line).
void V2HELP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE, std::int32_t IDENT);

}  // namespace harlox
