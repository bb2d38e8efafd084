/*
 * Draws and edits the page of mooring layout data held in the global record tpcm, and shows the
 * help notes for it. MORLN2 unpacks the excluded lines into a kept list and then gives page_loop
 * three callbacks: one draws the page, one shows notes, and one carries out a selection through
 * act_on. When page_loop reports a listing, list_tables then writes the tables once. The creator
 * code decides which items exist, so drawing, selection and notes all test it and must agree.
 * Integer tables are edited as reals in a shared work array and copied back, while coordinate
 * edits leave a code in ITEMP that has to be tested right after the edit.
 */
#include "pages/morln2.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "pages/exclusion_list.hpp"
#include "pages/helpnotes.hpp"
#include "pages/loadexclude.hpp"
#include "pages/pageloop.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "util/arraymove.hpp"
#include "util/autorp.hpp"
#include "util/captions.hpp"
#include "util/cordin.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

using platform::kKeyboardUnit;

// Direction argument of LOADEXCLUDE: 1 spreads the packed IDEXCLUDE members into a list of line
// numbers, 0 packs such a list into them.
constexpr std::int32_t kUnpack = 1;
constexpr std::int32_t kPack = 0;
// Direction argument of FILLUP: 1 copies the integer table into the real work array, 0 copies it
// back. The order of the two arrays in the call stays the same both ways.
constexpr std::int32_t kToReals = 1;
constexpr std::int32_t kToIntegers = 0;
constexpr std::int32_t kHawserFlag = 1;  // IARCO: the system includes a hawser
constexpr std::int32_t kTypesPerRow = 4;
constexpr std::int32_t kCaptionLength = 7;
// Room of the line-type and line tables, and of the second body's points.
constexpr std::int32_t kTableRoom = 150;
constexpr std::int32_t kBuoyPoints = 149;

// What the page keeps from one call to the next.
struct Kept {
  std::array<std::int32_t, kExcludeListSize> IEXCLUDE{};  // excluded lines as shown and edited
  // Shared by items 1, 2 and 11, so its contents mean nothing once an item is done.
  // edit_type_counts uses up to kTableRoom entries of it, so kExcludeListSize must not fall below
  // that.
  std::array<float, kExcludeListSize> RNLINE{};           // work copy of a table for the list editor
  std::int32_t ITEMP = 0;                                 // code the coordinate editor left
};
// Lives as long as the program. MORLN2 reloads the list only when NEXCLUDE is positive, so a call
// with a zero count finds the former entries still here.
Kept morln2_kept;

// The hawser layout (item 6 the hawser point, item 8 the buoy heading) and
// the hawser mark (title and NOTE line).
bool hawser_layout(const TPCM& t) {
  // Code 13 has this layout whatever IARCO is, while code 8 needs IARCO 1. hawser_mark below asks
  // for the flag in both cases, so code 13 with IARCO 0 shows items 6 and 8 but neither the hawser
  // title nor the NOTE line.
  return t.CREATR == kCreatorCalmBuoy || (t.CREATR == kCreatorCatenaryMooring && t.v1.IARCO == kHawserFlag);
}
bool hawser_mark(const TPCM& t) {
  return (t.CREATR == kCreatorCalmBuoy || t.CREATR == kCreatorCatenaryMooring) && t.v1.IARCO == kHawserFlag;
}

// The letter of line type n: the character of code 64 + n.
char type_letter(std::int32_t n) { return static_cast<char>(64 + n); }

// Counts from a file are used only as far as the tables reach.
std::int32_t types_used(const TPCM& t) { return std::clamp(t.NTYP, 0, kTableRoom); }

// The tables count from 1. With no types in use one empty line stands in for the rows, which keeps
// the spacing of the page.
void write_type_counts(std::int32_t u, const FArray<std::int32_t, 150>& counts, std::int32_t n) {
  if (n == 0) {
    write_text(u, "");
    return;
  }
  // Rows hold up to four types: with n = 6 the first row takes types 1 to 4 and the second,
  // starting at 5, takes 5 and 6. The min in the inner loop stops the last row at n.
  for (std::int32_t first = 1; first <= n; first += kTypesPerRow) {
    std::string row;
    for (std::int32_t i = first; i <= std::min(n, first + kTypesPerRow - 1); ++i) {
      // A count of 3 for type 2 adds "   3 in Type   2 {B}" to the row. The widths are fixed, so
      // the cells line up from row to row. The format yields a list of lines, of which this
      // one-line format fills the first.
      row += fmt::format_v("(I4,A,I3,A,A,A)", counts(i), std::string_view(" in Type "), i, std::string_view(" {"),
                           type_letter(i), std::string_view("}"))
                 .lines.front();
    }
    write_text(u, row);
  }
}

// Used both for the page and as the prompt before an entry, so the two read the same. The item is
// printed in one column (I1), which leaves no room for a number above 9.
void write_heading_line(std::int32_t u, std::int32_t item, std::string_view word, float value) {
  write_fmt(u, "(2X,I1,A,A,A,F8.2,A)", item, std::string_view(") "), word,
            std::string_view(" heading in quiescent conditions: "), value, std::string_view(" Degrees"));
}
// XSALM is the turret x here, but edit_hawser_point stores the x of the hawser point in the same
// member. The creator code tells which meaning holds.
void write_turret_line(const TPCM& t) {
  write_fmt(t.EDUNIT, "(2X,A,A,F8.2,A)", std::string_view("6"),
            std::string_view(") Vessel x-coordinate of turret centroid: "), t.v1.XSALM,
            UNITP(kCaptionLength + t.NUNTS));
}
std::string_view vessel_word(const TPCM& t) { return hawser_layout(t) ? "Tanker" : "Vessel"; }
void write_item10(const TPCM& t) {
  write_fmt(t.EDUNIT, "(A,I3,A,I3)", std::string_view(" 10) Number of excluded or broken lines (Max "),
            kExcludableLines, std::string_view("): "), t.NEXCLUDE);
}

void draw_page(TPCM& t, std::string_view page) {
  const std::int32_t u = t.EDUNIT;
  if (t.LCOPY == 0) CLEAR(u);
  // The hawser ending is exactly 25 characters long, the size of the text, so a longer wording
  // needs a larger FText.
  const FText<25> attype(hawser_mark(t) ? " <<INCLUDES hawser>> ****" : " ****");
  write_fmt(u, "(A,A,A,A)", std::string_view("  **** Page "), page,
            std::string_view(": More General Mooring Information"), attype);
  write_text(u, "");
  if (hawser_mark(t)) {
    write_fmt(u, "(A,I3,A,I3,A,A,A)", std::string_view(" ++> NOTE: Line number "), t.NLIN,
              std::string_view(" & line type "), t.NTYP, std::string_view(" {"), type_letter(t.NTYP),
              std::string_view("} comprise Hawser data"));
    write_text(u, "");
  }
  const std::int32_t n = types_used(t);
  write_text(u, "  1) Number of mooring legs associated with each type --");
  write_text(u, "");
  write_type_counts(u, t.NLINE, n);
  write_text(u, "");
  write_fmt(u, "(A,I2,A)", std::string_view("  2) Number of sublines associated with each type (max "), t.MAXELM,
            std::string_view(") --"));
  write_text(u, "");
  write_type_counts(u, t.NELEM, n);
  write_text(u, "");
  write_text(u, "  3) Edit fairlead positions");
  write_text(u, "  4) Edit plan-view line departure angles");
  write_text(u, "");
  // The static code 7 goes from item 4 straight to item 10. act_on holds matching tests for items
  // 5 to 8, and a change to one place needs the same change in the other.
  if (t.CREATR != kCreatorStaticMooring) {
    if (hawser_layout(t)) {
      write_text(u, "  5) Edit mooring moment evaluation center (on buoy)");
      write_text(u, "  6) Edit hawser attachment point on storage vessel");
      write_text(u, " ");
      write_heading_line(u, 7, vessel_word(t), t.v1.VESAN0);
      write_heading_line(u, 8, "<Buoy>", t.v2.VESAN0);
    } else if (t.CREATR == kCreatorSpm) {
      write_text(u, "  5) Edit mooring moment evaluation center ");
      write_text(u, " ");
      write_turret_line(t);
      write_heading_line(u, 7, vessel_word(t), t.v1.VESAN0);
    } else {
      write_text(u, "  5) Edit mooring moment evaluation center ");
      write_text(u, " ");
      write_heading_line(u, 7, vessel_word(t), t.v1.VESAN0);
    }
  }
  write_text(u, "");
  write_item10(t);
  // Item 10 prints the count as stored, but the rows are limited to the list, so an oversized or
  // negative count cannot make the row writer run outside it.
  const std::int32_t m = std::clamp(t.NEXCLUDE, 0, kExcludableLines);
  if (m > 0) {
    write_text(u, " 11) Line numbers selected for exclusion:");
    write_exclusion_rows(u, morln2_kept.IEXCLUDE.data(), m, ExclusionField::ThreeColumns);
  }
}

// A per-type count table through the list editor; the capacity is the
// type slots in use, within the room of the tables.
void edit_type_counts(TPCM& t, FArray<std::int32_t, 150>& counts, std::string_view header) {
  const std::int32_t n = types_used(t);
  // The capacity never falls below the types in use. NTYP 3 with MAXTYP 20 gives room for 20, and
  // NTYP 3 with MAXTYP 0 still gives 3.
  const std::int32_t capacity = std::max(n, std::clamp(t.MAXTYP, 0, kTableRoom));
  float* work = morln2_kept.RNLINE.data();
  FILLUP(counts.data(), work, kToReals, n);
  AUTORP(header, work, n, capacity, t.EDUNIT, kKeyboardUnit, t.LCOPY);
  // Only the first n entries return to the table, because the number of types is not changed by
  // this item. Without this copy the edit would stay in the work array.
  FILLUP(counts.data(), work, kToIntegers, n);
}

// Item 1: the legs of every type must add up to the lines of the case. The
// item is repeated until they do; with no line type to give legs to, the
// message is shown once and the page comes back.
void edit_legs(TPCM& t) {
  for (;;) {
    edit_type_counts(t, t.NLINE, "--- Mooring line type multiplicity ---");
    // In a listing the table is written once and the sum is not tested, so a case with
    // inconsistent counts cannot trap the listing in this loop.
    if (t.LCOPY != 0) return;
    // 64 bits hold the sum of 150 counts of any 32-bit value, so a mistyped huge count cannot
    // overflow the total.
    std::int64_t sum = 0;
    for (std::int32_t i = 1; i <= types_used(t); ++i) sum += t.NLINE(i);
    // With NLIN 8, counts of 3, 3 and 2 pass. Counts of 3, 3 and 1 give 7, so the message appears
    // and the editor opens again.
    if (sum == t.NLIN) return;
    write_fmt(t.EDUNIT, "(A,I3)", std::string_view(" ++> Line number inconsistency; total line # = "), t.NLIN);
    PRSRET(t.EDUNIT, kKeyboardUnit, t.LBACK);
    // With no types the sum stays 0 and no edit could change it, so a nonzero NLIN would otherwise
    // repeat the item forever.
    if (types_used(t) == 0) return;
  }
}

void edit_sublines(TPCM& t) {
  edit_type_counts(t, t.NELEM, "--- Number of sublines for each distinct type ---");
  // The check comes after the edited values are back in NELEM, and it looks at each type on its
  // own, not at their total.
  for (std::int32_t i = 1; i <= types_used(t); ++i) MAXCHK(t.NELEM(i), t.MAXELM);
}

// Item 3, and the copies the buoy of code 13 takes from the fairleads.
void edit_fairleads(TPCM& t) {
  CORDIN("coordinates of fairleads", t.RFLD.data(), std::max(t.NLIN, 0), t.EDUNIT, kKeyboardUnit, morln2_kept.ITEMP,
         t.LCOPY, t.IPAG);
  // The copies below are made before act_on looks at ITEMP, so they follow the fairleads even when
  // the user leaves the page from the table.
  if (t.CREATR != kCreatorCalmBuoy) return;
  const std::int32_t points = std::clamp(t.NLIN, 0, kBuoyPoints);
  for (std::int32_t i = 1; i <= points; ++i) {
    for (std::int32_t k = 1; k <= 3; ++k) t.v2.RACC(k, i) = t.RFLD(k, i);
  }
  // HAWSLN counts from 1 and is tested before it is used as an index. Outside 1 to 150 TLNHT keeps
  // its value; inside, it takes the z coordinate of that line's fairlead.
  if (t.HAWSLN >= 1 && t.HAWSLN <= kTableRoom) t.v2.TLNHT = t.RFLD(3, t.HAWSLN);
}

void edit_angles(TPCM& t) {
  const std::int32_t n = std::clamp(t.NLIN, 0, kTableRoom);
  const std::int32_t capacity = std::max(n, std::clamp(t.MAXLIN, 0, kTableRoom));
  // ANGDEP is already a real table, so the editor works on the record itself and no copy back is
  // needed.
  AUTORP("Plan-view GLOBAL Angles (Zero forward; Positive C-clockwise)", t.ANGDEP.data(), n, capacity, t.EDUNIT,
         kKeyboardUnit, t.LCOPY);
}

void edit_moment_centre(TPCM& t) {
  CORDIN("mooring moment evaluation center", t.RMCTR.data(), 1, t.EDUNIT, kKeyboardUnit, morln2_kept.ITEMP, t.LCOPY,
         t.IPAG);
}

void edit_hawser_point(TPCM& t) {
  CORDIN("hawser attachment point", t.v1.RACC.data(), 1, t.EDUNIT, kKeyboardUnit, morln2_kept.ITEMP, t.LCOPY,
         t.IPAG);
  // Both members repeat coordinates of the point and must be renewed after each edit. A point (30,
  // 0, 12) gives TLNHT 12 and XSALM 30.
  t.v1.TLNHT = t.v1.RACC(3, 1);
  t.v1.XSALM = t.v1.RACC(1, 1);
}

// Item 11: the excluded lines, packed when every one is a line of the case.
void edit_excluded_lines(TPCM& t) {
  Kept& k = morln2_kept;
  // The caller has made sure that the count and NLIN are positive. Only the upper end is limited
  // here.
  const std::int32_t n = std::min(t.NEXCLUDE, kExcludableLines);
  ExclusionEdit edit{"--- Lines Selected for Damage or Exclusion ---", n, t.NLIN, t.NEXCLUDE,
                     ExclusionField::ThreeColumns};
  edit_exclusion_list(edit, k.IEXCLUDE.data(), k.RNLINE.data());
  // Packing is what carries the edited list into the record. Item 10 changes only the count, so
  // after a new count the packed members stay as they were until this item is completed.
  LOADEXCLUDE(n, k.IEXCLUDE.data(), t.IDEXCLUDE1, t.IDEXCLUDE2, t.IDEXCLUDE3, t.IDEXCLUDE4, t.NLIN, kPack,
              t.EDUNIT);
}

// The tables of the page once into the listing; nothing is read.
void list_tables(TPCM& t) {
  edit_legs(t);
  edit_sublines(t);
  edit_fairleads(t);
  edit_angles(t);
  if (t.CREATR == kCreatorStaticMooring) return;
  edit_moment_centre(t);
  if (hawser_layout(t)) edit_hawser_point(t);
}

// The items that end in a coordinate table: a letter typed there leaves the
// page with its code. Returns false when the page must return.
bool table_result(TPCM& t) {
  // A negative code goes to LBACK and ends the page. Zero or a positive code keeps the page
  // running.
  if (morln2_kept.ITEMP < 0) {
    t.LBACK = morln2_kept.ITEMP;
    return false;
  }
  return true;
}

// One selection 1 to 11; false when the page returns.
bool act_on(TPCM& t, std::int32_t item) {
  const std::int32_t u = t.EDUNIT;
  const bool static_code = t.CREATR == kCreatorStaticMooring;
  // True means draw the page again, also for a number with no action. An item that does not belong
  // to the creator code changes nothing.
  switch (item) {
    case 1:
      edit_legs(t);
      return true;
    case 2:
      edit_sublines(t);
      return true;
    case 3:
      edit_fairleads(t);
      return table_result(t);
    case 4:
      edit_angles(t);
      return true;
    case 5:
      if (static_code) return true;
      edit_moment_centre(t);
      return table_result(t);
    case 6:
      // Item 6 has two meanings. The hawser point is a coordinate table, so its code may end the
      // page; the turret x is a single value and always returns to the page.
      if (hawser_layout(t)) {
        edit_hawser_point(t);
        return table_result(t);
      }
      if (t.CREATR == kCreatorSpm) {
        write_turret_line(t);
        ENTERF(t.v1.XSALM, u, kKeyboardUnit);
      }
      return true;
    case 7:
      if (static_code) return true;
      write_heading_line(u, 7, vessel_word(t), t.v1.VESAN0);
      ENTERF(t.v1.VESAN0, u, kKeyboardUnit);
      return true;
    case 8:
      if (!hawser_layout(t)) return true;
      write_heading_line(u, 8, "<Buoy>", t.v2.VESAN0);
      ENTERF(t.v2.VESAN0, u, kKeyboardUnit);
      return true;
    case 10:
      write_item10(t);
      ENTERI(t.NEXCLUDE, u, kKeyboardUnit);
      // The new count is checked at once, before the next drawing or item 11 uses it.
      MAXCHK(t.NEXCLUDE, kExcludableLines);
      return true;
    case 11:
      // A set of lines needs lines to choose from.
      if (t.NEXCLUDE > 0 && t.NLIN >= 1) edit_excluded_lines(t);
      return true;
    default:
      return true;
  }
}

}  // namespace

void MORLN2(std::string_view PAGE) {
  TPCM& t = tpcm;
  if (t.NEXCLUDE > 0) {
    LOADEXCLUDE(t.NEXCLUDE, morln2_kept.IEXCLUDE.data(), t.IDEXCLUDE1, t.IDEXCLUDE2, t.IDEXCLUDE3, t.IDEXCLUDE4,
                t.NLIN, kUnpack, t.EDUNIT);
  }
  const bool listing = page_loop(
      [&] { draw_page(t, PAGE); }, [&](std::int32_t& item) { MORHP2(t.EDUNIT, kKeyboardUnit, item, t.CREATR); },
      [&](std::int32_t item) { return item > 0 && act_on(t, item); });
  if (listing) list_tables(t);
}

void reset_morln2() { morln2_kept = Kept{}; }

// ---- Help notes ----------------------------------------------------------------

namespace {

constexpr std::string_view kM1[] = {
    "The number of mooring legs of each physically distinct line type must",
    "be given. The values must add up to the total number of lines;",
    "otherwise an error message is displayed.",
};
constexpr std::string_view kM2[] = {
    "The number of sublines of each distinct line type. The maximum applies",
    "to the sublines of each line type, not to their total.",
};
constexpr std::string_view kM2Buoys[] = {
    "Buoys and clump weights count as sublines: a single leg broken in the",
    "middle by a spring buoy needs at least 3 sublines.",
};
constexpr std::string_view kM3[] = {
    "The fairlead locations are given in the vessel coordinate system:",
    "right-handed, x towards the bow, y to port, z upwards measured from",
    "the keel, with the plan-view origin at the vessel centre of gravity.",
    "For Pelkor the turret and the vessel are taken to have the same global",
    "heading for the fairlead locations.",
    "",
    "                 (Bow)  x",
    "                        ^",
    "                       / \\",
    "                      |   |",
    "                      |   |",
    "               y <----+ o |",
    "                      |   |",
    "                      |___|",
};
constexpr std::string_view kM4[] = {
    "Departure angles are defined in a right-handed earth-fixed (\"Global\")",
    "system with z upwards: zero lies along positive x and angles increase",
    "counter-clockwise, so that 90 degrees lies along positive y. With a",
    "vessel heading of zero the global and vessel systems coincide.",
    "",
    "                          x",
    "                          ^",
    "                          |",
    "        90 degrees  y <---+",
    "                          |",
    "                          v",
    "                     180 degrees",
};
constexpr std::string_view kM5[] = {
    "The point about which the reported mooring moments are computed, in the",
    "vessel coordinate system with its origin at keel level vertically",
    "above or below the centre of gravity.",
};
constexpr std::string_view kM6Hawser[] = {
    "The (x, y, z) coordinates of the hawser attachment point at the",
    "storage vessel, in the vessel coordinate system.",
};
constexpr std::string_view kM6Turret[] = {
    "The x coordinate of the turret centroid, in the vessel coordinate",
    "system.",
};
constexpr std::string_view kM7[] = {
    "The initial (zero environment) heading of the vessel relative to the",
    "global zero of angle. The global x axis is often taken towards north,",
    "but the choice is arbitrary, for example along one mooring leg. For",
    "Pelkor this heading is distinct from the initial turret heading, which",
    "is 0 degrees by definition for the mooring layout: the fairlead",
    "locations are turret-relative whatever the heading, which only flows",
    "into the yaw angle reports, so leaving it at its default of 0 degrees",
    "is simplest.",
};
constexpr std::string_view kM10[] = {
    "Any number of lines can be excluded to simulate line failures, which",
    "changes the equilibrium and the distribution of the loads over the",
    "remaining lines. With a nonzero count the line numbers must be given.",
    "In the line tables of the reports the excluded lines show all loads",
    "and geometry as zero (0.0).",
};

// Item 2 is written by this routine and not through single_note, because its note has two parts
// and the static code gets just the first.
void note_on_sublines(std::int32_t u, std::int32_t CREATR) {
  note_body(u, kM2);
  if (CREATR != kCreatorStaticMooring) {
    for (std::string_view l : kM2Buoys) write_text(u, "     " + std::string(l));
  }
}

// The note on item 6 for this code: the hawser point, the turret, or none.
NoteLines item6_note(std::int32_t CREATR) {
  // Only the code is known here, not IARCO, so code 8 gets the hawser note with or without the
  // flag. Codes outside the three tested get an empty note.
  if (CREATR == kCreatorCatenaryMooring || CREATR == kCreatorCalmBuoy) return kM6Hawser;
  if (CREATR == kCreatorSpm) return kM6Turret;
  return {};
}

void all_notes(std::int32_t u, std::int32_t KBD, std::int32_t& LINE, std::int32_t CREATR) {
  note_with_label(u, "1", kM1);
  write_text(u, "");
  write_text(u, " ++> Item Number  2");
  note_on_sublines(u, CREATR);
  note_pause(u, KBD, LINE, true);
  note_with_label(u, "3", kM3);
  note_pause(u, KBD, LINE, true);
  note_with_label(u, "4", kM4);
  const bool static_code = CREATR == kCreatorStaticMooring;
  // The last argument is true where another screen follows. For the static code this is the last
  // screen, so it is false here and the routine ends.
  note_pause(u, KBD, LINE, !static_code);
  if (static_code) return;
  note_with_label(u, "5", kM5);
  note_pause(u, KBD, LINE, true);
  const NoteLines six = item6_note(CREATR);
  // For a code with no item 6 the screen starts directly with the note on item 7.
  if (!six.empty()) note_with_label(u, "6", six);
  const bool hawser = CREATR == kCreatorCatenaryMooring || CREATR == kCreatorCalmBuoy;
  note_with_label(u, hawser ? "7-8" : "7", kM7, hawser);
  note_pause(u, KBD, LINE, true);
  note_with_label(u, "10-11", kM10, true);
  note_pause(u, KBD, LINE, false);
}

// The note of a single item; empty when the code has none for it.
NoteLines single_note(std::int32_t item, std::int32_t CREATR) {
  // For the static code the notes end with item 4, as they do in all_notes. An empty result makes
  // MORHP2 write the "no help" line.
  const bool static_code = CREATR == kCreatorStaticMooring;
  switch (item) {
    case 1: return kM1;
    case 3: return kM3;
    case 4: return kM4;
    case 5: return static_code ? NoteLines() : NoteLines(kM5);
    case 6: return item6_note(CREATR);
    case 7:
    case 8: return static_code ? NoteLines() : NoteLines(kM7);
    case 10:
    case 11: return static_code ? NoteLines() : NoteLines(kM10);
    default: return {};
  }
}

}  // namespace

void MORHP2(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE, std::int32_t CREATR) {
  note_title(IOSCRN, "                   ****  Mooring Definition Notes  ****");
  if (LINE == 0) {
    all_notes(IOSCRN, KBD, LINE, CREATR);
    return;
  }
  note_item_heading(IOSCRN, LINE);
  if (LINE == 2) {
    note_on_sublines(IOSCRN, CREATR);
  } else if (const NoteLines note = single_note(LINE, CREATR); !note.empty()) {
    note_body(IOSCRN, note);
  } else {
    note_none(IOSCRN);
  }
  // The pause overwrites LINE, so it has to come after the heading and the note, which still need
  // the selection.
  PRSRET(IOSCRN, KBD, LINE);
}

}  // namespace harlox
