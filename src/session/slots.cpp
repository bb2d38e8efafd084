/*
 * Ties each page slot number to a page routine and the arguments it is run with. Small wrappers
 * read the shared records tpcm and lowcof at the moment they are called, so a page works on the
 * case loaded then. A constant table indexed by slot number holds the wrappers, and slot_entry is
 * the checked way into it for the three public functions. Several routines serve both vessels and
 * differ only in the label, page text and members passed. Nothing here interprets the navigation
 * code: TOWED reads LBACK after the page returns and picks the next step.
 */
#include "session/slots.hpp"

#include <array>

#include "pages/areas.hpp"
#include "pages/curent.hpp"
#include "pages/cylndr.hpp"
#include "pages/extend.hpp"
#include "pages/extfrc.hpp"
#include "pages/lowves.hpp"
#include "pages/morot1.hpp"
#include "pages/morot2.hpp"
#include "pages/morran.hpp"
#include "pages/morreg.hpp"
#include "pages/oneleg.hpp"
#include "pages/quasck.hpp"
#include "pages/static.hpp"
#include "pages/swell.hpp"
#include "pages/towlin.hpp"
#include "pages/vesel1.hpp"
#include "pages/vesel2.hpp"
#include "pages/vesel3.hpp"
#include "pages/wind.hpp"
#include "platform/units.hpp"
#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "session/endsession.hpp"

namespace harlox {

namespace {

constexpr std::string_view kBarge = "Barge";
constexpr std::string_view kTug = "Tug";
// The keyboard unit the vessel pages are handed.
constexpr std::int32_t kKbd = platform::kKeyboardUnit;

// The vessel pages with the members of the barge's block (plain names) or of
// the tug's (B names), and the session words.
void hydrostatics_of_barge() {
  TPCM& t = tpcm;
  VesselBlock& b = t.v1;
  VESEL1("2", kBarge, b.VESTYP, b.SEMI_LIKE, t.CREATR, b.AUXVSH, b.DISPL, b.VKB, b.VKG, b.DRAFT, b.AWP, b.VKMT,
         b.VKML, b.LWL, b.BWL, b.CG_to_Midship, b.XWNDAR, b.YWNDAR, b.XCURAR, b.YCURAR, b.PGYR, b.RGYR, b.YGYR,
         b.BILGR, b.LKEEL, b.TKEEL, b.RKEEL, b.DKEEL, b.LROLL, b.ROLTYP, b.VFWD, b.DWTONS, b.LOADED, b.DFTPCT,
         b.DSPPCT, t.LCOPY, t.EDUNIT, kKbd, t.LBACK, t.NUNTS, t.IPAG, t.IBATCH);
}
// Arguments must match hydrostatics_of_barge position by position, because swapping two members of
// the same type still compiles. The text "9" repeats this wrapper's index in kSlots, so moving the
// entry means changing both.
void hydrostatics_of_tug() {
  TPCM& t = tpcm;
  VESEL1("9", kTug, t.BVSTYP(), t.B_SEMI_LIKE(), t.CREATR, t.BAXVSH(), t.BDISPL(), t.BVKB(), t.BVKG(), t.BDRAFT(),
         t.BAWP(), t.BVKMT(), t.BVKML(), t.BLWL(), t.BBWL(), t.BCG_to_Midship(), t.BXWNDA(), t.BYWNDA(),
         t.BXCURA(), t.BYCURA(), t.BPGYR(), t.BRGYR(), t.BYGYR(), t.BBILGR(), t.BLKEEL(), t.BTKEEL(), t.BRKEEL(),
         t.BDKEEL(), t.BLROLL(), t.BRLTYP(), t.BVFWD(), t.BDWTNS(), t.BLODED(), t.BDFTPC(), t.BDSPPC(), t.LCOPY,
         t.EDUNIT, kKbd, t.LBACK, t.NUNTS, t.IPAG, t.IBATCH);
}
// PGYR to VFWD and AUXVSH are also handed to VESEL1 in slot 2, so both pages work from the same
// stored values.
void gyradii_of_barge() {
  TPCM& t = tpcm;
  VesselBlock& b = t.v1;
  VESEL2("3", kBarge, b.PGYR, b.RGYR, b.YGYR, b.BILGR, b.LKEEL, b.TKEEL, b.RKEEL, b.DKEEL, b.LROLL, b.ROLTYP,
         b.VFWD, b.VGLDIR, b.TRIMDG, b.HEELDG, b.AUXVSH, b.DECKUP, t.CREATR, t.LCOPY, t.EDUNIT, kKbd, t.LBACK,
         t.NUNTS, t.IPAG, t.IBATCH);
}
void gyradii_of_tug() {
  TPCM& t = tpcm;
  VESEL2("10", kTug, t.BPGYR(), t.BRGYR(), t.BYGYR(), t.BBILGR(), t.BLKEEL(), t.BTKEEL(), t.BRKEEL(), t.BDKEEL(),
         t.BLROLL(), t.BRLTYP(), t.BVFWD(), t.BVGLDR(), t.BTRMDG(), t.BHELDG(), t.BAXVSH(), t.BDEKUP(), t.CREATR,
         t.LCOPY, t.EDUNIT, kKbd, t.LBACK, t.NUNTS, t.IPAG, t.IBATCH);
}
void damping_of_barge() {
  TPCM& t = tpcm;
  VesselBlock& b = t.v1;
  VESEL3("4", kBarge, b.LPTDMP, b.LRLDMP, b.LHVDMP, b.LPTPRD, b.LRLPRD, b.LHVPRD, b.PTDAMP, b.RLDAMP, b.HVDAMP,
         b.PITPRD, b.ROLPRD, b.HEVPRD, b.MORFBK, b.CATFBK, t.CREATR, b.VESTYP, t.LCOPY, t.EDUNIT, kKbd, t.LBACK,
         t.NUNTS, t.IPAG, t.IBATCH);
}
// Pair the tug's names with the barge's by position, not spelling: LPTDMP corresponds to BPTDMP,
// but PTDAMP to BPITDM; LPTPRD to BPTPRD, but PITPRD to BPITPD.
void damping_of_tug() {
  TPCM& t = tpcm;
  VESEL3("11", kTug, t.BPTDMP(), t.BRLDMP(), t.BHVDMP(), t.BPTPRD(), t.BRLPRD(), t.BHVPRD(), t.BPITDM(),
         t.BROLDM(), t.BHEVDM(), t.BPITPD(), t.BROLPD(), t.BHEVPD(), t.BMRFBK(), t.BCTFBK(), t.CREATR, t.BVSTYP(),
         t.LCOPY, t.EDUNIT, kKbd, t.LBACK, t.NUNTS, t.IPAG, t.IBATCH);
}
// EXTFRC appears in one slot only and gets the barge's block; the tug has no counterpart.
void external_force() {
  TPCM& t = tpcm;
  VesselBlock& b = t.v1;
  EXTFRC("7", kBarge, b.AUXFRC, b.XVFRC, b.YVFRC, b.XVLOC, b.YVLOC, b.VESMOM, b.CRDSYS, t.LCOPY, t.EDUNIT, kKbd,
         t.LBACK, t.NUNTS, t.IPAG, t.IBATCH);
}
// Draws on two records: the angles and point counts come from lowcof, the rest from tpcm. LOADED
// and DFTPCT come before DWTONS here, whereas VESEL1 takes DWTONS first.
void load_models_of_barge() {
  TPCM& t = tpcm;
  VesselBlock& b = t.v1;
  LowcofVessel& c = lowcof.v1;
  LOWVES("5", kBarge, b.LWBARG, b.LCBARG, b.LWVCOF, b.BOWWND, b.BOWCUR, b.LOADED, b.DFTPCT, b.DWTONS, c.UWNANG,
         c.UCRANG, c.NUWNPT, c.NUCRPT, b.CURCOR, b.XSHDOW, b.YSHDOW, t.LEG_CYL_DFC, t.LCOPY, t.EDUNIT, kKbd, t.LBACK,
         t.NUNTS, t.IPAG, t.IBATCH);
}
// No fixed offset links the vessels' slots: this page is 5 for the barge and 14 for the tug, while
// VESEL1 is 2 and 9.
void load_models_of_tug() {
  TPCM& t = tpcm;
  LOWVES("14", kTug, t.BLWBRG(), t.BLCBRG(), t.BWVCOF(), t.BBOWWD(), t.BBOWCR(), t.BLODED(), t.BDFTPC(), t.BDWTNS(),
         lowcof.BWNANG(), lowcof.BCRANG(), lowcof.BUWNPT(), lowcof.BUCRPT(), t.BCRCOR(), t.BXSHDW(), t.BYSHDW(),
         t.LEG_CYL_DFC, t.LCOPY, t.EDUNIT, kKbd, t.LBACK, t.NUNTS, t.IPAG, t.IBATCH);
}
// LWIND and LCURNT belong to the whole case, so both vessels' pages get the same two words. TOWED
// also tests them, showing slot 22 or 23 only when the matching word is 1.
void areas_of_barge() {
  TPCM& t = tpcm;
  VesselBlock& b = t.v1;
  AREAS("8", kBarge, t.CREATR, t.LWIND, b.LWBARG, b.XWNDAR, b.XWARM, b.ZXWARM, b.YWNDAR, b.YWARM, b.ZYWARM, b.WNDFAC,
        t.LCURNT, b.LCBARG, b.XCURAR, b.XCARM, b.ZXCARM, b.YCURAR, b.YCARM, b.ZYCARM, b.CURFAC, b.LWVCOF, b.BOWFAC,
        b.VWDFAC, b.STRNFC, b.WVFCX, b.WVFCY, b.WVFCM, b.WVDGCX, b.WVDGCY, b.WVDGCM, b.VWDRGFC, t.LCOPY, t.EDUNIT,
        kKbd, t.LBACK, t.NUNTS, t.IPAG, t.IBATCH);
}
void areas_of_tug() {
  TPCM& t = tpcm;
  AREAS("16", kTug, t.CREATR, t.LWIND, t.BLWBRG(), t.BXWNDA(), t.BXWARM(), t.BZXWRM(), t.BYWNDA(), t.BYWARM(),
        t.BZYWRM(), t.BWNDCF(), t.LCURNT, t.BLCBRG(), t.BXCURA(), t.BXCARM(), t.BZXCRM(), t.BYCURA(), t.BYCARM(),
        t.BZYCRM(), t.BCURCF(), t.BWVCOF(), t.BBOWCF(), t.BVWDFC(), t.BSTRNC(), t.BWVFCX(), t.BWVFCY(), t.BWVFCM(),
        t.BWVDGCX(), t.BWVDGCY(), t.BWVDGCM(), t.BVWDRGFC(), t.LCOPY, t.EDUNIT, kKbd, t.LBACK, t.NUNTS, t.IPAG,
        t.IBATCH);
}
// QUASCK takes LBACK first and the page text eighth, unlike the other wrappers. TOWED tests the
// same LQUAS: while it is 0, slots 22 to 27 lead straight to 28 unless the user is moving back.
void dynamics_selection() {
  TPCM& t = tpcm;
  VesselBlock& b = t.v1;
  QUASCK(t.LBACK, b.LQUAS, t.EDUNIT, kKbd, t.IPAG, t.IBATCH, t.LCOPY, "21", b.LSGLFD, b.LSWLFD, b.LYWLFD, b.SGLFDP,
         b.SWLFDP, b.YWLFDP);
}

// An entry written as {} has an empty name and a null show pointer, so show may be called only
// once the name is known to be non-empty.
struct Slot {
  std::string_view routine;  // empty: the slot shows no page
  // The call of the page with what the session hands it.
  void (*show)();
};

// Slots 1 to 30 at indices 1 to 30.
const std::array<Slot, kPageSlots + 1> kSlots = {{
    {},
    {"STATIC", [] { STATIC(); }},
    {"VESEL1", hydrostatics_of_barge},
    {"VESEL2", gyradii_of_barge},
    {"VESEL3", damping_of_barge},
    {"LOWVES", load_models_of_barge},
    {},
    {"EXTFRC", external_force},
    {"AREAS", areas_of_barge},
    {"VESEL1", hydrostatics_of_tug},
    {"VESEL2", gyradii_of_tug},
    {"VESEL3", damping_of_tug},
    {},
    {"CYLNDR", [] { CYLNDR("13"); }},
    {"LOWVES", load_models_of_tug},
    {},
    {"AREAS", areas_of_tug},
    {"TOWLIN", [] { TOWLIN("17"); }},
    {},
    {},
    {"ONELEG", [] { ONELEG("20"); }},
    {"QUASCK", dynamics_selection},
    {"WIND", [] { WIND("22"); }},
    // The page loop shows the current page with its spectrum items.
    {"CURENT", [] { CURENT(0, "23"); }},
    {"EXTEND", [] { EXTEND("24"); }},
    {"MORREG", [] { MORREG("25"); }},
    {"MORRAN", [] { MORRAN("26"); }},
    {"SWELL", [] { SWELL("27"); }},
    {"MOROT1", [] { MOROT1("28"); }},
    {"MOROT2", [] { MOROT2("29"); }},
    {"TOWFIN", [] { TOWFIN("30"); }},
}};

const Slot* slot_entry(std::int32_t slot) {
  // The range test must come first, as it guards the index. Slot 31 fails it, slot 6 passes but
  // has an empty name, and 0 is refused although the array has that element; TOWED passes 0 for
  // steps without a page.
  if (slot < 1 || slot > kPageSlots || kSlots[static_cast<std::size_t>(slot)].routine.empty()) return nullptr;
  return &kSlots[static_cast<std::size_t>(slot)];
}

}  // namespace

bool slot_has_page(std::int32_t slot) { return slot_entry(slot) != nullptr; }

std::string_view slot_routine(std::int32_t slot) {
  const Slot* s = slot_entry(slot);
  return s ? s->routine : std::string_view();
}

// Without a page LBACK stays untouched, which TOWED relies on to keep the direction of travel:
// arriving at slot 6 or 0 with -1 leads on to the step before.
void show_slot_page(std::int32_t slot) {
  const Slot* s = slot_entry(slot);
  if (s != nullptr) s->show();
}

}  // namespace harlox
