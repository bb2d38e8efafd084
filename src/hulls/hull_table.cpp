/*
 * Maps the vessel block's hull type to a fixed table of operations, so that callers can run a pass
 * through pointers without knowing the hull.
 */
#include "hulls/hull_table.hpp"

#include "hulls/dskchr.hpp"
#include "hulls/dskfrc.hpp"
#include "hulls/dskrao.hpp"
#include "hulls/jackup.hpp"
#include "hulls/semchr.hpp"
#include "hulls/semfrc.hpp"
#include "hulls/semi_pages.hpp"
#include "hulls/semrao.hpp"
#include "hulls/ship_pages.hpp"
#include "hulls/shpchr.hpp"
#include "hulls/shpfrc.hpp"
#include "hulls/shprao.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"

namespace harlox {

namespace {

// The table's pointer type takes a non-const reference, which a function with a const parameter,
// such as DSKFRC, does not match; these wrappers adapt it.
void ship_forces(std::int32_t& NPASS2) { SHPFRC(NPASS2); }
void jackup_forces(std::int32_t& NPASS2) { JCKFRC(NPASS2); }
void jackup_characteristics() { JCKCHR(); }
void jackup_responses() { JCKRAO(); }
void jackup_summary() { JCKSUM(); }
void jackup_output() { JCKOUT(); }
void disc_forces(std::int32_t& NPASS2) { DSKFRC(NPASS2); }

// Entries are matched by position, and summary and output share a signature, so swapping them
// would still compile.
constexpr HullModel kShip{"ship", SHPCHR, ship_forces, SHPRAO, SHPSUM, SHPOUT};
constexpr HullModel kJackup{"jack-up", jackup_characteristics, jackup_forces, jackup_responses, jackup_summary,
                            jackup_output};
constexpr HullModel kSemi{"semisubmersible", SEMCHR, SEMFRC, SEMRAO, SEMSUM, SEMOUT};
constexpr HullModel kDisc{"disc buoy", DSKCHR, disc_forces, DSKRAO, DSKSUM, DSKOUT};

}  // namespace

const HullModel* hull_model() {
  const VesselBlock& v = tpcm.v1;
  if (v.VESTYP == kHullShip) return &kShip;
  if (v.VESTYP == kHullJackup) return &kJackup;
  // Tested before the disc buoy, so a type 4 hull with SEMI_LIKE set gets the semisubmersible
  // model.
  if (v.SEMI_LIKE != 0) return &kSemi;
  if (v.VESTYP == kHullDiscBuoy) return &kDisc;
  return nullptr;
}

}  // namespace harlox
