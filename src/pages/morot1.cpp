/*
 * Draws and edits the page of output option switches held in the global record tpcm, and shows the
 * help notes for them. MOROT1 sets up a PageState for one call, with two bits of STAMOT as
 * separate flags and the packed excluded lines as a list, and runs page_loop with callbacks for
 * drawing, notes and selections. A selection goes first to switch_member, which finds the flag of
 * a plain switch; act_on handles the other items itself and writes changed bits and lists back to
 * the record. Drawing is not passive: it clears GETNODE or EXLOUT where the current options or
 * creator code rule them out. The notes come from two tables, one with the texts and their creator
 * codes, one with the order of the screens.
 */
#include "pages/morot1.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "pages/exclusion_list.hpp"
#include "pages/helpnotes.hpp"
#include "pages/loadexclude.hpp"
#include "pages/pageloop.hpp"
#include "pages/rotate_swap.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "records/tpcm.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

using platform::kKeyboardUnit;

// Bits of STAMOT.
constexpr std::int32_t kStaticTablesBit = 1;
constexpr std::int32_t kEndpointTablesBit = 2;
// Direction argument of LOADEXCLUDE: 1 turns the packed IDEXCLD members into a list, 0 packs the
// list again.
constexpr std::int32_t kUnpack = 1;
constexpr std::int32_t kPack = 0;

// A switch line: the label in columns 1 to 65, then Yes, No or Awk.
struct SwitchLabel {
  // The key label_of searches for. The text carries the same number for the reader, so the two
  // must be changed together.
  std::int32_t item;
  std::string_view text;
};
// Items 8, 17, 18, 22 and 51 are absent because their wording or value varies, and they have
// constants of their own below. The size must match the rows: a missing row would leave an empty
// text, which the length check rejects, and an extra row does not compile.
constexpr std::array<SwitchLabel, 31> kLabels = {{
    {1, "  1) Output static offset data ................................. "},
    {2, "  2) Output element endpoint & angle interpolation tables ...... "},
    {3, "  3) Compute quiescent equilibrium ............................. "},
    {4, "  4) Output mean orientation & line loads data ................. "},
    {5, "  5) Output low-frequency motions/loads data ................... "},
    {6, "  6) Simulate wave-frequency dynamics .......................... "},
    {7, "  7) Output line loads and motions at element endpoints ........ "},
    {9, "  9) Output \"chain hinge\" relative motion at fairlead .......... "},
    {16, " 16) Output wave-frequency fairlead motions and line load RAOs   "},
    {19, " 19) Analyze wave-frequency motion/loads at specified LF offset  "},
    {20, " 20) Use large-amplitude nonlinear model for w.f. loads ........ "},
    {21, " 21) Apply inertial correction to wave-frequency catenary loads  "},
    {25, " 25) Use constant tension surface for wave-frequency loads ..... "},
    {26, " 26) Use Quilmar-style 3-DOF equilibrium search ................ "},
    {27, " 27) Produce *only* wave-frequency line load RAOs .............. "},
    {28, " 28) Search for alternate equilibrium position ................. "},
    {29, " 29) Lock the turret to the hull ............................... "},
    {30, " 30) Estimate current loads on mooring lines and risers ........ "},
    {31, " 31) Eliminate individual line load reports in SNAPOUT ......... "},
    {32, " 32) Use elliptical bounding box for snapshot coordinates ...... "},
    {33, " 33) Use \"Legacy\" current-wave drift force interaction model ... "},
    {34, " 34) Use \"Legacy\" peak low-frequency motion and loads model .... "},
    {35, " 35) Exclude wave absorption damping and excitation ............ "},
    {36, " 36) Use \"Legacy\" surge/sway normal mode processing ............ "},
    {37, " 37) Force Gaussian peak factors for low-frequency motions ..... "},
    {38, " 38) Expanded frequency grid for cross-correlation integration   "},
    {40, " 40) Prepare tab-delimited output summary file (XCLDAT.ktxt) ... "},
    {41, " 41) Use basin load units (kiloNewtons) for XCLDAT.ktxt file ... "},
    {42, " 42) Estimate wind and current vertical suction magnitudes ..... "},
    {44, " 44) Use legacy wave-frequency line load algorithms ............ "},
    {52, " 52) Estimate peak variability across an ensemble of storms .... "},
}};
// Runs during compilation only. A label of another length would shift its answer out of column 66,
// where the answers of the other switches start.
consteval bool every_label_is_65_long() {
  for (const SwitchLabel& l : kLabels) {
    if (l.text.size() != 65) return false;
  }
  return true;
}
static_assert(every_label_is_65_long());

// Item 8 has no Yes or No. The whole line changes with the value of NODE_MOT_PERP, so these two
// texts need not be 65 long.
constexpr std::string_view kItem8Waterplane = "  8) Report endpoint motion parallel & perpendicular to waterplane";
constexpr std::string_view kItem8Tangent = "  8) Report endpoint motion parallel & perpendicular to line tangent";
constexpr std::string_view kItem17 = " 17) Output static/dynamic line load RAO comparisons at ";
constexpr std::string_view kItem18 = " 18) Output wave-frequency line load RAOs at ";
constexpr std::string_view kItem22 = " 22) Total number of lines EXCLUDED from correction: ";
constexpr std::string_view kItem51 = " 51) Storm duration (hours) for peak motion/load statistics.....";
// The value of item 22 stands in columns 54 and 55, that of item 51 in 65 to
// 70; the end words of items 17 and 18 complete 65 columns.
static_assert(kItem22.size() == 53 && kItem51.size() == 64);
// For item 17 the label has 56 characters and the end word 9, either "tug .... " or "fairlead ".
// For item 18 the label has 45, the end word 6 ("barge " or "anchor") and the dots with their
// blanks 14. Both come to 65, so a new end word must keep the length of the one it replaces.
static_assert(kItem17.size() + 9 == 65 && kItem18.size() + 6 + 14 == 65);

// An unknown number gives an empty label, and the line would then show the bare answer. Every item
// passed to draw_switch therefore needs a row in the table.
std::string_view label_of(std::int32_t item) {
  for (const SwitchLabel& l : kLabels) {
    if (l.item == item) return l.text;
  }
  return {};
}

// What one call of the page keeps: copies of the two STAMOT bits and the
// excluded lines as a list, with its working copy for the list editor.
struct PageState {
  // A view of the caller's text, not a copy. It is used only while MOROT1 runs, when that text
  // still exists.
  std::string_view page;
  // The page draws these copies, not STAMOT itself, so a change must go to both: act_on toggles
  // the copy and then sets the bit.
  std::int32_t STATIC_TABLES = 0;
  std::int32_t ENDPNT_TABLES = 0;
  std::array<std::int32_t, kExcludeListSize> IEXCLUDE{};
  std::array<float, kExcludeListSize> RNLINE{};
};

// Codes 12, 15 and 17 pass; 10 and 13 do not. Items 31, 40 and 41 depend on this.
bool creator_above_10_not_13(std::int32_t c) { return c > kCreatorHarlox && c != kCreatorCalmBuoy; }

// LRANDM counts only when it is exactly 1, while any nonzero LSWELL is enough.
bool gotwaves(const TPCM& t) { return t.LRANDM == 1 || t.LSWELL != 0; }

void draw_switch(std::int32_t u, std::int32_t item, std::int32_t value) {
  write_fmt(u, "(A,A)", label_of(item), YESNO(value));
}

void draw_item22(const TPCM& t) {
  write_text(t.EDUNIT, std::string(kItem22) + in_two_columns(t.NEXCLD_I));
}

// F6.2 fills six columns, so a duration of 3 hours prints as "  3.00" and the largest value that
// fits is 999.99. act_on uses the same line as the prompt for item 51.
void draw_item51(const TPCM& t) { write_fmt(t.EDUNIT, "(A,F6.2)", kItem51, t.DURATN); }

// Items 7 to 27, drawn only with wave-frequency dynamics on.
void draw_dynamics_items(TPCM& t, const PageState& s) {
  const std::int32_t u = t.EDUNIT;
  draw_switch(u, 7, t.GETNODE);
  // Item 8 depends on item 7: it is drawn, and accepted by act_on, only while GETNODE is 1. A
  // NODE_MOT_PERP other than 0 or 1 draws no line.
  if (t.GETNODE == 1) {
    if (t.NODE_MOT_PERP == 0) write_text(u, kItem8Waterplane);
    if (t.NODE_MOT_PERP == 1) write_text(u, kItem8Tangent);
  }
  draw_switch(u, 9, t.DOHINGE());
  write_text(u, "");
  draw_switch(u, 16, t.LFLDLN());
  // For code 10 the two line ends are named tug and barge, otherwise fairlead and anchor. The
  // flags behind the items are the same in both cases.
  const bool tow = t.CREATR == kCreatorHarlox;
  write_fmt(u, "(A,A,A)", kItem17, std::string_view(tow ? "tug .... " : "fairlead "), YESNO(t.LSTDYN()));
  write_fmt(u, "(A,A,A,A)", kItem18, std::string_view(tow ? "barge " : "anchor"),
            std::string_view(" ............ "), YESNO(t.LANCLN()));
  draw_switch(u, 19, t.RANPAG);
  if (t.CREATR != kCreatorTlp) {
    write_text(u, "");
    draw_switch(u, 20, t.NLWVFG);
  }
  draw_switch(u, 21, t.INRLFG);
  // Items 22 and 23 belong to the inertial correction and vanish when it is off. The count and the
  // list are kept, so they are back when it is turned on again.
  if (t.INRLFG != 0) {
    draw_item22(t);
    // One blank line closes the group either way: here when the count is zero, or after the rows
    // when there are some.
    if (t.NEXCLD_I == 0) write_text(u, "");
    // The count may come from the record unchecked, so it is limited to the size of the list
    // before rows are read from it.
    const std::int32_t n = std::clamp(t.NEXCLD_I, 0, kExcludeListSize);
    if (n > 0) {
      write_text(u, " 23) Line numbers selected for exclusion:");
      write_exclusion_rows(u, s.IEXCLUDE.data(), n, ExclusionField::TwoColumns);
      write_text(u, "");
    }
  }
  draw_switch(u, 25, t.TENSRF);
  // Codes 12, 14 and 17 have no item 26. switch_member repeats this test and the next one, and
  // each pair must stay alike, or the page would offer a switch it does not accept.
  if (t.CREATR != kCreatorSpreadMooring && t.CREATR != kCreatorTlp && t.CREATR != kCreatorSpar) {
    draw_switch(u, 26, t.MS3DOF);
  }
  if (t.v1.LEXTND == 1 && t.CREATR != kCreatorCalmBuoy && t.CREATR != kCreatorCatenaryMooring) {
    draw_switch(u, 27, t.ONLYLD);
  }
}

// The block "Version 5.x Flags" and what follows it down to item 56.
void draw_flag_block(TPCM& t) {
  const std::int32_t u = t.EDUNIT;
  const bool waves = gotwaves(t);
  write_text(u, "");
  write_text(u, "++> Begin Version 5.x Flags");
  write_text(u, "");
  if (t.LCURNT == 1) draw_switch(u, 30, t.LCURML);
  if (creator_above_10_not_13(t.CREATR)) draw_switch(u, 31, t.SNPOFF);
  if (t.CREATR > kCreatorHarlox) draw_switch(u, 32, t.ELIPSM);
  // The interaction of current and waves needs both, so the line is drawn only when the case has a
  // current and either random waves or swell.
  if (t.LCURNT == 1 && waves) draw_switch(u, 33, t.LEGDFC);
  if (waves) {
    draw_switch(u, 34, t.LEGPKF);
    draw_switch(u, 35, t.LEGDRG);
  }
  draw_switch(u, 36, t.LEGACY_ID);
  draw_switch(u, 37, t.FORCE_GAUSS);
  // Item 38 needs waves and at least one of two drift models, the semisubmersible or the caisson
  // spar, selected in the LWVCOF of the first vessel block.
  if (waves && (ONEON(t.v1.LWVCOF, kDriftSemi2001, u) || ONEON(t.v1.LWVCOF, kDriftCaissonSpar, u))) {
    draw_switch(u, 38, t.NEW_STYLE_SEMI_INTEG);
  }
  if (creator_above_10_not_13(t.CREATR)) {
    draw_switch(u, 40, t.EXLOUT);
    // Two conditions must hold together: metric units and the summary file switched on. Turning
    // item 40 off therefore hides item 41 but leaves LFBASIN as it was.
    if (t.NUNTS == kUnitsMetric && t.EXLOUT == 1) draw_switch(u, 41, t.LFBASIN);
  } else {
    // The summary file belongs to the spread-mooring products.
    t.EXLOUT = 0;
  }
  if (t.CREATR == kCreatorSpar) {
    draw_switch(u, 42, t.v1.GETSUCK);
    draw_switch(u, 44, t.LEG_WF_LOADS);
  }
  write_text(u, "");
  write_text(u, "++> End Version 5.x Flags");
  write_text(u, "");
  write_text(u, "");
  draw_item51(t);
  draw_switch(u, 52, t.XTRMFL);
  write_text(u, "");
  write_text(u, " 55) Apply clockwise rotation to Global Coordinate System");
  if (t.CREATR == kCreatorHarlox) write_text(u, " 56) Swap tug, barge data ");
  if (t.CREATR == kCreatorCalmBuoy) write_text(u, " 56) Swap tanker, buoy data ");
}

void draw_page(TPCM& t, const PageState& s) {
  const std::int32_t u = t.EDUNIT;
  if (t.LCOPY == 0) CLEAR(u);
  write_text(u, "                    ****  Page " + std::string(s.page) + ": Output options 1 ****");
  write_text(u, "");
  write_text(u, "");
  draw_switch(u, 1, s.STATIC_TABLES);
  // The endpoint tables are an addition to the static tables, so item 2 appears only while item 1
  // is on. Its bit is not cleared when item 1 goes off.
  if (s.STATIC_TABLES == 1) draw_switch(u, 2, s.ENDPNT_TABLES);
  if (t.CREATR == kCreatorCatenaryMooring) draw_switch(u, 3, t.LRESET);
  draw_switch(u, 4, t.LEQCND);
  // With LQUAS 0, or for the catenary mooring code, the page ends after item 4. Nothing below is
  // drawn, and the resets of GETNODE and EXLOUT further down do not happen either.
  if (t.v1.LQUAS == 0 || t.CREATR == kCreatorCatenaryMooring) return;
  draw_switch(u, 5, t.LOWMOT);
  draw_switch(u, 6, t.v1.LDYN);
  // The reset changes the record, so turning item 6 off and on again brings item 7 back as No,
  // whatever it was before.
  if (t.v1.LDYN == 0) {
    // No wave-frequency dynamics: no node loads either.
    t.GETNODE = 0;
  } else {
    draw_dynamics_items(t, s);
  }
  draw_switch(u, 28, t.NEWEQL);
  if (t.CREATR == kCreatorSpm) draw_switch(u, 29, t.LOCK_TRT);
  draw_flag_block(t);
}

// Item 22: the count, limited to the lines of the case (and the room of the
// list). The set itself is repacked only by item 23.
void edit_exclusion_count(TPCM& t) {
  draw_item22(t);
  ENTERI(t.NEXCLD_I, t.EDUNIT, kKeyboardUnit);
  // The limit is the smaller of the lines in the case and the room of the list. With NLIN 8 and a
  // larger list, the limit is 8. It is applied directly after the entry, before the page is drawn
  // with the new count.
  MAXCHK(t.NEXCLD_I, std::min(t.NLIN, kExcludeListSize));
}

// Item 23: the list editor until every entry is a line of the case, then
// the set is packed.
void edit_exclusion_lines(TPCM& t, PageState& s) {
  // act_on calls this only with the correction on, a positive count and at least one line, so n is
  // at least 1. The upper limit keeps the editor inside both arrays of PageState.
  const std::int32_t n = std::min(t.NEXCLD_I, kExcludeListSize);
  ExclusionEdit edit{"--- Lines Selected for Exclusion  ---", n, t.NLIN, t.NEXCLD_I, ExclusionField::TwoColumns};
  edit_exclusion_list(edit, s.IEXCLUDE.data(), s.RNLINE.data());
  // The packed members are renewed here and not by item 22, so the edited list takes effect in the
  // record only after the editor has returned.
  LOADEXCLUDE(n, s.IEXCLUDE.data(), t.IDEXCLD1_I, t.IDEXCLD2_I, t.IDEXCLD3_I, t.IDEXCLD4_I, t.NLIN, kPack,
              t.EDUNIT);
}

void toggle(TPCM& t, std::int32_t& flag) { TOGGLE2(flag, t.IBATCH, t.EDUNIT, kKeyboardUnit); }

// The plain switches: the member an item toggles, or nullptr.
std::int32_t* switch_member(TPCM& t, std::int32_t item) {
  // The pointer leads into the record itself, so toggling through it changes the case directly. A
  // null pointer means that the item is no plain switch or does not belong to this case; act_on
  // then tries its own items and otherwise just redraws. Item 3 for code 12, for example, ends
  // that way.
  const std::int32_t c = t.CREATR;
  switch (item) {
    case 3: return c == kCreatorCatenaryMooring ? &t.LRESET : nullptr;
    case 4: return &t.LEQCND;
    case 5: return &t.LOWMOT;
    case 6: return &t.v1.LDYN;
    case 7: return &t.GETNODE;
    // DOHINGE, LFLDLN, LSTDYN and LANCLN are functions that return a reference to the stored flag.
    // Taking the address works only because of that; a function returning a value would not
    // compile here.
    case 9: return &t.DOHINGE();
    case 16: return &t.LFLDLN();
    case 17: return &t.LSTDYN();
    case 18: return &t.LANCLN();
    case 19: return &t.RANPAG;
    case 20: return c != kCreatorTlp ? &t.NLWVFG : nullptr;
    case 21: return &t.INRLFG;
    case 25: return &t.TENSRF;
    // The conditional operator binds more loosely than &&, so all three comparisons together form
    // the condition. Code 15 gets the flag; codes 12, 14 and 17 get null.
    case 26: return c != kCreatorSpreadMooring && c != kCreatorTlp && c != kCreatorSpar ? &t.MS3DOF : nullptr;
    case 27:
      return t.v1.LEXTND == 1 && c != kCreatorCalmBuoy && c != kCreatorCatenaryMooring ? &t.ONLYLD : nullptr;
    case 28: return &t.NEWEQL;
    case 29: return c == kCreatorSpm ? &t.LOCK_TRT : nullptr;
    case 30: return t.LCURNT == 1 ? &t.LCURML : nullptr;
    case 31: return creator_above_10_not_13(c) ? &t.SNPOFF : nullptr;
    case 32: return c >= kCreatorHarlox ? &t.ELIPSM : nullptr;
    case 33: return t.LCURNT == 1 ? &t.LEGDFC : nullptr;
    case 34: return &t.LEGPKF;
    case 35: return &t.LEGDRG;
    case 36: return &t.LEGACY_ID;
    case 37: return &t.FORCE_GAUSS;
    case 38: return &t.NEW_STYLE_SEMI_INTEG;
    case 40: return &t.EXLOUT;
    case 41: return &t.LFBASIN;
    case 42: return &t.v1.GETSUCK;
    case 44: return &t.LEG_WF_LOADS;
    case 52: return &t.XTRMFL;
    default: return nullptr;
  }
}

// One selected item; anything not accepted only redraws the page.
void act_on(TPCM& t, PageState& s, std::int32_t item) {
  // Plain switches are tried first. The items handled below have no case in switch_member, so they
  // always reach the second switch; giving one of them a case there would hide its handling here.
  if (std::int32_t* flag = switch_member(t, item)) {
    toggle(t, *flag);
    return;
  }
  switch (item) {
    case 1:
      toggle(t, s.STATIC_TABLES);
      // The bit is set from the copy, so the toggle has to come first. In the other order STAMOT
      // would receive the old value.
      BITSET(t.STAMOT, kStaticTablesBit, s.STATIC_TABLES, t.EDUNIT);
      break;
    case 2:
      toggle(t, s.ENDPNT_TABLES);
      BITSET(t.STAMOT, kEndpointTablesBit, s.ENDPNT_TABLES, t.EDUNIT);
      break;
    case 8:
      // This switch chooses between two named systems, so it is given its own words in place of
      // Yes and No. As the page draws it, 1 is the line tangent and 0 the waterplane.
      if (t.GETNODE == 1) TOGGLE3(t.NODE_MOT_PERP, t.IBATCH, t.EDUNIT, kKeyboardUnit, "Tangent", "Waterplane");
      break;
    case 22:
      edit_exclusion_count(t);
      break;
    case 23:
      // A set of lines needs lines to choose from.
      if (t.INRLFG != 0 && t.NEXCLD_I > 0 && t.NLIN >= 1) edit_exclusion_lines(t, s);
      break;
    case 51:
      // The current duration is shown again under a blank line as the prompt, and the entry then
      // replaces it in the record.
      write_text(t.EDUNIT, "");
      draw_item51(t);
      ENTERF(t.DURATN, t.EDUNIT, kKeyboardUnit);
      break;
    case 55:
      rotate_global_system();
      break;
    case 56:
      // The exchange makes sense only where two vessels exist. For other codes the selection
      // changes nothing, and the page does not list the item.
      if (two_vessels(t.CREATR)) exchange_vessel_blocks();
      break;
    default:
      break;
  }
}

}  // namespace

void MOROT1(std::string_view PAGE) {
  TPCM& t = tpcm;
  // Made new for each call, so the list starts as zeros and holds nothing from an earlier visit.
  // What must last is in the record.
  PageState s;
  s.page = PAGE;
  // With a zero count there is nothing to unpack and the zeros stay. They then show up as the
  // starting entries if the user raises the count and opens item 23.
  if (t.NEXCLD_I > 0) {
    LOADEXCLUDE(t.NEXCLD_I, s.IEXCLUDE.data(), t.IDEXCLD1_I, t.IDEXCLD2_I, t.IDEXCLD3_I, t.IDEXCLD4_I, t.NLIN,
                kUnpack, t.EDUNIT);
  }
  // Both copies must be filled before page_loop starts, because the first drawing already shows
  // them.
  s.STATIC_TABLES = BITVAL(t.STAMOT, kStaticTablesBit);
  s.ENDPNT_TABLES = BITVAL(t.STAMOT, kEndpointTablesBit);
  // The result of page_loop is not used: the options are all lines of the page itself, so a
  // listing needs no further tables.
  page_loop([&] { draw_page(t, s); }, [&](std::int32_t& item) { MOTHP1(t.EDUNIT, kKeyboardUnit, item, t.CREATR); },
            [&](std::int32_t item) {
              // Zero or a negative selection ends the page. Any positive number returns true, even
              // one without an action, and the page is drawn again.
              if (item <= 0) return false;
              act_on(t, s, item);
              return true;
            });
}

// ---- Help notes ----------------------------------------------------------------

namespace {

// Which creator codes a note is given for.
enum class NoteFor {
  Every,          // all codes
  Dynamics,       // all but the static and catenary mooring codes 7 and 8
  ThreeDof,       // as Dynamics, and not 12, 14, 17
  RaoOnly,        // as Dynamics, and not 13
  Turret,         // 15 only
  SpreadFamily,   // codes above 10
  Spar,           // 17 only
  TwoVessels,     // 10 and 13
};

bool note_given(NoteFor f, std::int32_t c) {
  // True for every code except 7 and 8; three of the cases below narrow or repeat it. For item 26,
  // code 15 gets the note while 12, 14 and 17 do not.
  const bool dynamics = c != kCreatorStaticMooring && c != kCreatorCatenaryMooring;
  switch (f) {
    case NoteFor::Every: return true;
    case NoteFor::Dynamics: return dynamics;
    case NoteFor::ThreeDof:
      return dynamics && c != kCreatorSpreadMooring && c != kCreatorTlp && c != kCreatorSpar;
    case NoteFor::RaoOnly: return dynamics && c != kCreatorCalmBuoy;
    case NoteFor::Turret: return c == kCreatorSpm;
    case NoteFor::SpreadFamily: return c > kCreatorHarlox;
    case NoteFor::Spar: return c == kCreatorSpar;
    case NoteFor::TwoVessels: return two_vessels(c);
  }
  // The switch has no default, so a compiler can warn when a new NoteFor value lacks a case. This
  // line covers a value outside the enumeration.
  return false;
}

constexpr std::string_view kN1[] = {
    "Outputs the line interpolation tables and other static mooring",
    "information (the static offset data).",
};
constexpr std::string_view kN2[] = {
    "The element endpoint positions and tangent angles can be left out of",
    "the interpolation tables; leaving them out considerably reduces the",
    "size of the interpolation table output file.",
};
constexpr std::string_view kN3[] = {
    "When the given pretensions and layout give no equilibrium, nearby",
    "pretensions that do are found and used. \"No\" forces the given",
    "(non-equilibrium) configuration.",
};
constexpr std::string_view kN4[] = {
    "A summary of line tensions and departure angles at the mean offset",
    "positions under each environment.",
};
constexpr std::string_view kN5[] = {
    "Motions and loads due to the purely low-frequency oscillations.",
};
constexpr std::string_view kN6[] = {
    "Wave-frequency dynamics of the lines and the vessel. \"No\" saves",
    "execution time when only the low-frequency dynamics matter.",
};
constexpr std::string_view kN7[] = {
    "Loads and motions at every nodal point of the lines, a node being the",
    "interface of two adjacent subline elements.",
};
constexpr std::string_view kN8[] = {
    "The nodal motions go to the file \"Node_Motn.ktxt\", either in the",
    "global system or in a line-local system whose x and z axes are",
    "tangential and normal to the line at the node (y by the right-hand",
    "rule).",
};
constexpr std::string_view kN9[] = {
    "Relative-motion wear and fatigue at the fairlead: the last vessel-fixed",
    "chain link and the first free link act as a \"ball hinge\" with three",
    "angular degrees of freedom. The option writes a wave- and low-frequency",
    "statistical summary \"Hinge_Motn.ktxt\", modelled after \"XCLDAT.ktxt\".",
};
constexpr std::string_view kN16[] = {
    "Wave-frequency RAOs of the FAIRLEAD motions and of the line loads.",
    "\"No\" reduces the output when only the irregular-wave summaries are",
    "wanted.",
};
constexpr std::string_view kN17[] = {
    "Line tensions from the fairlead motions applied to the STATIC offset",
    "curves, for comparison with the full nonlinear dynamic treatment.",
};
constexpr std::string_view kN18[] = {
    "Wave-frequency RAOs of the line loads at the ANCHOR end.",
};
constexpr std::string_view kN19[] = {
    "One line per page, without low-frequency variation: wave-frequency",
    "statistics about (1) zero offset, (2) the one- or two-sigma",
    "low-frequency offset, or (3) the peak low-frequency offset of the",
    "storm, as chosen by the one/two sigma flag and the \"Line Peak Load",
    "Calculation\" option of Output options 2. With the Kelvane \"lower",
    "bound\" algorithm of that page it gives unreasonably low peaks.",
};
constexpr std::string_view kN20[] = {
    "A large-amplitude nonlinear model of the wave-frequency line loads",
    "instead of the small-amplitude one; more precise for very stiff",
    "systems (for example chain in shallow water). When in doubt, run both.",
};
constexpr std::string_view kN21[] = {
    "Inertial correction of the wave-frequency catenary loads: relatively",
    "untested (\"beta\"), a modest load reduction, off by default (the more",
    "conservative choice). Only for catenary-type systems whose mooring",
    "energy is mainly gravitational.",
};
// Serves item 23 as well as item 22, which is why it mentions both.
constexpr std::string_view kN22[] = {
    "Any number of lines can be excluded from the inertial correction;",
    "with a nonzero count the line numbers must be given (item 23).",
};
constexpr std::string_view kN25[] = {
    "With \"Yes\" the component of the fairlead motion normal to the constant",
    "tension surface is used instead of the component along the fairlead",
    "line tangent; the differences are usually 20% or less. \"No\" is the",
    "default.",
};
constexpr std::string_view kN26[] = {
    "The generalized 3-DOF equilibrium search of the spread-mooring",
    "products, kept for the backward compatibility of single-point-mooring",
    "simulations, which now use a more efficient specialised search.",
};
constexpr std::string_view kN27[] = {
    "Only wave-frequency line load RAOs about each line's pretension: no",
    "equilibrium test, no low-frequency or vessel-wide results. Only the",
    "static interpolation tables and the RAOs (in DYNOUT) are output.",
};
constexpr std::string_view kN28[] = {
    "With two equally stable equilibria (for example a tanker in current",
    "only or in waves only) the first one found is used; the flag selects",
    "the alternate one (useful to match a model test).",
};
constexpr std::string_view kN29[] = {
    "Locks the turret to the vessel. Item 26 should then be selected too,",
    "since the default single-point search ignores mooring moments.",
};
constexpr std::string_view kN30[] = {
    "The mean current load on each mooring line, included in the",
    "equilibrium and in the net vessel loads.",
};
constexpr std::string_view kN31[] = {
    "SNAPOUT then reports only the net forces (Fx, Fy, Fz) and moments",
    "(Mx, My, Mz).",
};
constexpr std::string_view kN32[] = {
    "The LOWOUT bounding box of the mooring centroid is rectangular by",
    "default and elliptical with the flag (less conservative, \"beta\").",
};
constexpr std::string_view kN33[] = {
    "The legacy drift force interaction in effect prior to version 4.4, for",
    "use with the legacy vessel models.",
};
constexpr std::string_view kN34[] = {
    "The legacy Gaussian peak low-frequency values in effect prior to",
    "version 4.4, for use with the legacy vessel models.",
};
constexpr std::string_view kN35[] = {
    "Removes the low-frequency wave absorption damping and excitation.",
};
constexpr std::string_view kN36[] = {
    "Legacy normal modes along the vessel axes (before version 5.45) instead",
    "of modes along and across the mean offset vector.",
};
constexpr std::string_view kN37[] = {
    "All low-frequency peak factors become SQRT[2*Ln(N)], N the number of",
    "low-frequency modal oscillations in the storm duration; up-wave and",
    "down-wave peaks then become symmetric.",
};
constexpr std::string_view kN38[] = {
    "Rigorous auto- and cross-correlation spectra of the drift (reflection)",
    "and drag (absorption) forces of semisubmersible-type vessels, at 3 to 5",
    "times the computation time.",
};
constexpr std::string_view kN40[] = {
    "Writes the tab-delimited summary file \"XCLDAT.ktxt\" (\"beta\").",
};
constexpr std::string_view kN41[] = {
    "The loads of \"XCLDAT.ktxt\" in kiloNewtons for metric cases;",
    "1 metric ton = 9.81 kiloNewton.",
};
constexpr std::string_view kN42[] = {
    "Vertical \"suction\" of strong current or wind in the pull-down",
    "computations; spars only.",
};
constexpr std::string_view kN44[] = {
    "The conventional legacy wave-frequency line algorithms instead of the",
    "spar defaults.",
};
constexpr std::string_view kN51[] = {
    "The storm duration is needed for all peak motion and load values.",
};
constexpr std::string_view kN52[] = {
    "Rough estimates of the spread of the storm extremes across an ensemble",
    "of storms, beyond the \"most probable extreme\".",
};
constexpr std::string_view kN55[] = {
    "A simple clockwise rotation of ALL global angular variables (line",
    "departure angles, wind, wave and current headings, vessel initial",
    "headings) through a specified angular increment.",
};
constexpr std::string_view kN56[] = {
    "Exchanges ALL vessel data between the two vessels.",
};
// Selections 81 to 83 have notes only. The page draws no such items, and act_on takes no action on
// them.
constexpr std::string_view kN81[] = {
    "Time-domain export option of other products: writes the time-domain",
    "support files.",
};
constexpr std::string_view kN82[] = {
    "Time-domain export option of other products: skips the recomputation",
    "of the mooring and wave damping maps.",
};
constexpr std::string_view kN83[] = {
    "Time-domain export option of other products: the diameter of the",
    "low-frequency excursion circle (0: estimated from the static offset",
    "tables).",
};

// Ties a selection to its text. The label is what the listing of all notes prints, while a single
// note gets its heading from the number typed.
struct OutputNote {
  std::int32_t item;
  std::string_view label;
  NoteFor given;
  NoteLines lines;
};
// note_of searches by number, so the order of the rows is free and 23 can stand last. It shares
// the text of 22 and is left out of kScreens, so "?23" finds it but the full listing does not
// print the text twice.
constexpr std::array<OutputNote, 42> kNotes = {{
    {1, "1", NoteFor::Every, kN1},          {2, "2", NoteFor::Every, kN2},
    {3, "3", NoteFor::Every, kN3},          {4, "4", NoteFor::Every, kN4},
    {5, "5", NoteFor::Dynamics, kN5},       {6, "6", NoteFor::Dynamics, kN6},
    {7, "7", NoteFor::Dynamics, kN7},       {8, "8", NoteFor::Dynamics, kN8},
    {9, "9", NoteFor::Dynamics, kN9},       {16, "16", NoteFor::Dynamics, kN16},
    {17, "17", NoteFor::Dynamics, kN17},    {18, "18", NoteFor::Dynamics, kN18},
    {19, "19", NoteFor::Dynamics, kN19},    {20, "20", NoteFor::Dynamics, kN20},
    {21, "21", NoteFor::Dynamics, kN21},    {22, "22", NoteFor::Dynamics, kN22},
    {25, "25", NoteFor::Dynamics, kN25},    {26, "26", NoteFor::ThreeDof, kN26},
    {27, "27", NoteFor::RaoOnly, kN27},     {28, "28", NoteFor::Dynamics, kN28},
    {29, "29", NoteFor::Turret, kN29},      {30, "30", NoteFor::Dynamics, kN30},
    {31, "31", NoteFor::SpreadFamily, kN31}, {32, "32", NoteFor::SpreadFamily, kN32},
    {33, "33", NoteFor::SpreadFamily, kN33}, {34, "34", NoteFor::SpreadFamily, kN34},
    {35, "35", NoteFor::SpreadFamily, kN35}, {36, "36", NoteFor::SpreadFamily, kN36},
    {37, "37", NoteFor::SpreadFamily, kN37}, {38, "38", NoteFor::SpreadFamily, kN38},
    {40, "40", NoteFor::SpreadFamily, kN40}, {41, "41", NoteFor::SpreadFamily, kN41},
    {42, "42", NoteFor::Spar, kN42},        {44, "44", NoteFor::Spar, kN44},
    {51, "51", NoteFor::Dynamics, kN51},    {52, "52", NoteFor::Dynamics, kN52},
    {55, "55", NoteFor::Dynamics, kN55},    {56, "56", NoteFor::TwoVessels, kN56},
    {81, "81", NoteFor::Dynamics, kN81},    {82, "82", NoteFor::Dynamics, kN82},
    {83, "83", NoteFor::Dynamics, kN83},    {23, "23", NoteFor::Dynamics, kN22},
}};

// Null for a number without a row, such as 24 or 39. Callers must test the result before they use
// it.
const OutputNote* note_of(std::int32_t item) {
  for (const OutputNote& n : kNotes) {
    if (n.item == item) return &n;
  }
  return nullptr;
}

// The screens of all notes, in order, and the codes a screen is shown for.
struct NoteScreen {
  // Set where every note of the screen needs a code above 10. Without it, code 10 would get an
  // empty screen with a pause.
  bool spread_family_only;
  std::array<std::int32_t, 4> items;  // 0: no more notes on the screen
};
// A screen may mix notes for different codes, and all_notes drops those that do not apply. Of 29
// to 32, code 15 sees all four, code 12 sees 30, 31 and 32, and code 10 sees only 30.
constexpr std::array<NoteScreen, 19> kScreens = {{
    {false, {1, 2, 3, 0}},     {false, {4, 5, 6, 0}},     {false, {7, 8, 0, 0}},    {false, {9, 0, 0, 0}},
    {false, {16, 17, 0, 0}},   {false, {18, 19, 0, 0}},   {false, {20, 21, 22, 0}}, {false, {25, 26, 27, 0}},
    {false, {28, 0, 0, 0}},    {false, {29, 30, 31, 32}}, {true, {33, 34, 0, 0}},   {true, {35, 0, 0, 0}},
    {true, {36, 0, 0, 0}},     {true, {37, 0, 0, 0}},     {true, {38, 0, 0, 0}},    {true, {40, 41, 42, 44}},
    {false, {51, 52, 0, 0}},   {false, {55, 56, 0, 0}},   {false, {81, 82, 83, 0}},
}};
// The static and catenary mooring codes end after the second screen.
constexpr std::size_t kStaticScreens = 2;
// The number inside the notes 31 to 41 that has none, not even the
// "Sorry" line, for the spread-mooring family.
constexpr std::int32_t kSilentItem = 39;

void all_notes(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE, std::int32_t CREATR) {
  const bool static_code = CREATR == kCreatorStaticMooring || CREATR == kCreatorCatenaryMooring;
  std::size_t shown = 0;
  // Codes 7 and 8 stop after two screens, and on the second they see only note 4, since 5 and 6
  // are not given for them. Code 10 passes over the six spread-mooring screens and gets 13 of the
  // 19.
  const std::size_t last = static_code ? kStaticScreens : kScreens.size();
  for (std::size_t k = 0; k < last; ++k) {
    const NoteScreen& screen = kScreens[k];
    if (screen.spread_family_only && CREATR <= kCreatorHarlox) continue;
    // The first screen must not be cleared, because MOTHP1 has already written the title there.
    // The count covers screens actually shown, so skipped ones do not disturb the test.
    if (shown++ > 0) CLEAR(IOSCRN);
    for (std::int32_t item : screen.items) {
      const OutputNote* n = item == 0 ? nullptr : note_of(item);
      // Zero fills the unused places of a screen and is never looked up. A number without a row in
      // kNotes would be passed over without a message.
      if (n != nullptr && note_given(n->given, CREATR)) note_with_label(IOSCRN, n->label, n->lines);
    }
    PRSRET(IOSCRN, KBD, LINE);
  }
}

}  // namespace

void MOTHP1(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE, std::int32_t CREATR) {
  note_title(IOSCRN, "                     ****  Output Definition Notes  ****");
  if (LINE == 0) {
    all_notes(IOSCRN, KBD, LINE, CREATR);
    return;
  }
  note_item_heading(IOSCRN, LINE);
  // For codes above 10, "?39" shows the heading and the pause with nothing between them. For other
  // codes 39 has no row in kNotes and gets the "no help" line.
  if (!(LINE == kSilentItem && CREATR > kCreatorHarlox)) {
    const OutputNote* n = note_of(LINE);
    // An unknown number and a note meant for other codes are treated alike: "?29" for code 12
    // finds a row, but it is for code 15 only, so the "no help" line appears.
    if (n != nullptr && note_given(n->given, CREATR)) {
      note_body(IOSCRN, n->lines);
    } else {
      note_none(IOSCRN);
    }
  }
  // Comes last because it replaces LINE, which the heading and the search still need.
  PRSRET(IOSCRN, KBD, LINE);
}

}  // namespace harlox
