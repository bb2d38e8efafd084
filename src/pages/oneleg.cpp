/*
 * Shows one screen for each element of each line type and edits the values in the global case
 * record tpcm. ONELEG moves a Cursor through types and elements, draw_screen paints the element it
 * stands on, ENTSEL leaves a code in LBACK, and after_answer turns that code into an edit, a
 * dialogue or a move of the walk. Drawing and editing share the same conditions, so the number of
 * an item left off the screen is ignored when typed. In a listing pass, LCOPY not 0, the same
 * drawing runs but nothing is read.
 */
#include "pages/oneleg.hpp"

#include <cstdint>
#include <string>
#include <string_view>

#include "pages/linehelp.hpp"
#include "pages/linhlp.hpp"
#include "pages/sublines.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "util/arraymove.hpp"
#include "util/autorp.hpp"
#include "util/bits.hpp"
#include "util/captions.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

using platform::kKeyboardUnit;
using SV = std::string_view;

// Items of the page.
enum Item : std::int32_t {
  // These values are the numbers the user types, so they must agree with the numbers written in
  // the label texts below.
  kItemType = 1,
  kItemElement = 2,
  kItemComposition = 3,
  kItemLength = 4,
  kItemDiameter = 5,
  kItemWetWeight = 6,
  kItemDryWeight = 7,
  kItemStrength = 8,
  kItemAddedMass = 9,
  kItemDrag = 10,
  kItemStrainFile = 11,
  // Item 13, the second coefficient, has no name here; run_item reaches it through the range from
  // kItemAlpha1 to kItemAlpha3.
  kItemAlpha1 = 12,
  kItemAlpha3 = 14,
  kItemBuoyOrClump = 15,
  kItemBottom = 16,
  kItemAnchorDepth = 17,
  kItemLineList = 20,
  kItemHelp = 21,
};

// Caption offsets of UNITP, added to NUNTS.
constexpr std::int32_t kCaptionForce = 0;
constexpr std::int32_t kCaptionDiameter = 3;
constexpr std::int32_t kCaptionWeight = 5;
constexpr std::int32_t kCaptionLength = 7;
constexpr std::int32_t kCaptionCompliance = 19;

// Weights are stored per foot or metre in kips or metric tons, shown in lbs
// or kgw.
constexpr float kWeightShown = 1000.0f;
// The reciprocal of kWeightShown. The two must change together, or a weight would be altered each
// time it is edited.
constexpr float kWeightStored = 0.001f;

// Values per block of the stress-strain file, as the file note tells.
constexpr std::int32_t kStrainPairs = 30;
// The line list of item 20: entries of the list, numbers to a line, lines
// after the first.
constexpr std::int32_t kLineListEntries = 151;
constexpr std::int32_t kLineListPerLine = 16;
// A full list of 151 entries takes nine lines of 16 and a tenth of 7, which is within this limit.
constexpr std::int32_t kLineListMoreLines = 10;
constexpr SV kLineListTitle = "--- Lines associated with this line type ---";

// The page's place in the walk over types and elements.
struct Cursor {
  // Type and element both start at 0, one before the first, because ONELEG advances them before it
  // draws.
  std::int32_t ITYP = 0;   // current line type
  std::int32_t IELEM = 0;  // current element of the type
  // The highest letter choose_type accepts; the copy and exchange dialogues receive it too.
  char CHSUP = ' ';        // designator of the last type slot
};

std::int32_t element_count(const Cursor& c) { return elements_of(c.ITYP); }
bool first_element(const Cursor& c) { return c.IELEM == 1; }
// In a type with a single element that element is both first and last, so the items of both ends
// can meet on one screen.
bool last_element(const Cursor& c) { return c.IELEM == element_count(c); }

bool hawser_product(std::int32_t CREATR) {
  return CREATR == kCreatorCatenaryMooring || CREATR == kCreatorCalmBuoy;
}

// HAWSFG: the type is a line between two vessels.
bool between_vessels(std::int32_t ITYP) {
  // The result also selects the header wording and the names of the attachments, and it switches
  // off the bottom and anchor depth items.
  const TPCM& t = tpcm;
  if (t.CREATR == kCreatorHarlox) return true;
  return hawser_product(t.CREATR) && ITYP == t.HAWSTP && t.v1.IARCO == 1;
}

FText<16> caption(std::int32_t offset) { return UNITP(tpcm.NUNTS + offset); }

// One word per type holds a bit for each element. A set bit replaces the three compliance
// coefficients with the note about the stress-strain file.
std::int32_t strain_bit(const Cursor& c) { return BITVAL(tpcm.STRESS_STRAIN_FILE(c.ITYP), c.IELEM); }

// ---- Conditions under which items are drawn (and accepted) --------------------

bool static_mooring() { return tpcm.CREATR == kCreatorStaticMooring; }

bool buoy_or_clump_shown(const Cursor& c) {
  // Requiring more than one element keeps the two uses of item 15 apart: the buoy belongs to the
  // first element and the clump to the last, so they never share a screen.
  return static_mooring() && element_count(c) > 1 && c.ITYP <= kBuoyClumpTypes;
}
bool bottom_shown(const Cursor& c) { return !between_vessels(c.ITYP) && !static_mooring() && last_element(c); }
bool anchor_depth_shown(const Cursor& c) {
  return !between_vessels(c.ITYP) && tpcm.ANCDEF == 1 && last_element(c);
}
bool line_list_shown(const Cursor& c) {
  return tpcm.CREATR != kCreatorHarlox && line_types() >= 1 && first_element(c);
}

// ---- Lines of the screen -------------------------------------------------------

constexpr SV kComposition = " 3) Subline composition .......................... ";
constexpr SV kLength = " 4) Subline length ............................... ";
constexpr SV kDiameter = " 5) Subline outside diameter ..................... ";
constexpr SV kWetWeight = " 6) Immersed weight/unit length .................. ";
constexpr SV kDryWeight = " 7) Dry weight/unit length ....................... ";
constexpr SV kStrength = " 8) Breaking strength ............................ ";
constexpr SV kAddedMass = " 9) Added mass coefficient ....................... ";
constexpr SV kDrag = "10) Transverse drag coefficient .................. ";
constexpr SV kStrainFile = "11) Take elastic properties from an input file? .. ";
constexpr SV kAlpha[3] = {"12) Compliance coefficient #1  (alpha1) .......... ",
                          "13) Compliance coefficient #2  (alpha2) .......... ",
                          "14) Compliance coefficient #3  (alpha3) .......... "};
constexpr SV kAlphaPower[3] = {")**-1", ")**-2", ")**-3"};
constexpr SV kBuoy = "15) Buoyancy of spring buoy ...................... ";
constexpr SV kClump = "15) Clump weight ................................. ";
constexpr SV kBottom = "16) Bottom is transparent to mooring line ........ ";
constexpr SV kAnchorDepth = "17) Anchor depth for this leg type ............... ";

void draw_value(SV label, float value, std::int32_t caption_offset) {
  write_fmt(tpcm.EDUNIT, "(1X,A,F10.2,A)", label, value, caption(caption_offset));
}

void draw_coefficient(SV label, float value) { write_fmt(tpcm.EDUNIT, "(1X,A,F10.2)", label, value); }

void draw_alpha(const Cursor& c, std::int32_t k) {
  // The unit text is put together from an opening bracket, five characters of the compliance
  // caption, and a closing bracket with the power, so k = 2 ends in ")**-2". k runs from 1 to 3,
  // while the label arrays start at 0.
  write_fmt(tpcm.EDUNIT, "(1X,A,E10.3,A,A,A)", kAlpha[k - 1], tpcm.ALPHA(k, c.IELEM, c.ITYP), SV(" ("),
            caption(kCaptionCompliance).view().substr(0, 5), kAlphaPower[k - 1]);
}

void draw_buoy_or_clump(const Cursor& c) {
  if (first_element(c))
    write_fmt(tpcm.EDUNIT, "(/,1X,A,F10.2,A)", kBuoy, tpcm.SPRGBY(c.ITYP), caption(kCaptionForce));
  if (last_element(c))
    write_fmt(tpcm.EDUNIT, "(/,1X,A,F10.2,A)", kClump, tpcm.CLUMP(c.ITYP), caption(kCaptionForce));
}

void draw_anchor_depth(const Cursor& c) { draw_value(kAnchorDepth, tpcm.ANCHGT(c.ITYP), kCaptionLength); }

void draw_type_header(const Cursor& c) {
  const TPCM& t = tpcm;
  const std::string type = std::string(1, type_designator(c.ITYP));
  const std::string number = std::to_string(c.ITYP);
  std::string header;
  if (!between_vessels(c.ITYP)) {
    header = " 1) Mooring leg type " + type + " (type " + number + " of " + std::to_string(line_types()) + ")";
  } else {
    header = std::string(" 1) ") + (t.CREATR == kCreatorHarlox ? "Towline" : "Hawser") + " comprising line type " +
             type + " (type " + number + ")";
  }
  write_fmt(t.EDUNIT, "(/,1X,A)", SV(header));
}

void draw_attachments(const Cursor& c) {
  const bool between = between_vessels(c.ITYP);
  const bool towline = tpcm.CREATR == kCreatorHarlox;
  // Two separate tests rather than an else, so that a type with one element names both of its
  // ends.
  if (first_element(c)) {
    const FText<8> end(!between ? "fairlead" : towline ? "tug" : "buoy");
    write_fmt(tpcm.EDUNIT, "(1X,A,A)", SV("---> Subline attached to "), end);
  }
  if (last_element(c)) {
    const FText<8> end(!between ? "anchor" : towline ? "barge" : "tanker");
    write_fmt(tpcm.EDUNIT, "(1X,A,A)", SV("---> Subline attached to "), end);
  }
}

// The line numbers of the type, each as I3 and a comma, 16 to a line.
void draw_line_list(const Cursor& c) {
  const TPCM& t = tpcm;
  std::int32_t count = t.NLINE(c.ITYP);
  // The count is limited before it is used as an index into LINTYP: a negative count lists nothing
  // and one above 151 stops at entry 151.
  count = count < 0 ? 0 : count > kLineListEntries ? kLineListEntries : count;
  std::string text = " 20) Type " + std::string(1, type_designator(c.ITYP)) + " line numbers: ";
  // Blanks as wide as the label, so that the numbers on later lines stand under those of the
  // first.
  const std::string indent(text.size(), ' ');
  write_text(t.EDUNIT, "");
  std::int32_t on_line = 0;
  std::int32_t more_lines = 0;
  for (std::int32_t k = 1; k <= count; ++k) {
    text += fmt::format_v("(I3,',')", t.LINTYP(k, c.ITYP)).lines.front();
    // A full line is written here only when more numbers follow. Sixteen numbers therefore end in
    // the write after the loop with no blank line behind them, and 17 give one line of 16 and one
    // of 1.
    if (++on_line == kLineListPerLine && k < count) {
      write_text(t.EDUNIT, text);
      if (++more_lines > kLineListMoreLines) return;
      text = indent;
      on_line = 0;
    }
  }
  write_text(t.EDUNIT, text);
}

void draw_strain_file_note(const Cursor& c) {
  write_fmt(tpcm.EDUNIT, "(/,5X,A,I3,A)", SV("[You must provide a maximum of"), kStrainPairs,
            SV(" (tension, elongation) values for"));
  write_fmt(tpcm.EDUNIT, "(5X,A,I3,A,I2,A,A)", SV("(type, subline) = ("), c.ITYP, SV(","), c.IELEM,
            SV(") in the LINE_STRAIN_DB.txt"), SV(" database file.]"));
}

// The element's own items, 3 to 14.
void draw_element_items(const Cursor& c) {
  const TPCM& t = tpcm;
  const std::int32_t unit = t.EDUNIT;
  const std::int32_t e = c.IELEM, ty = c.ITYP;
  write_fmt(unit, "(1X,A,5X,A)", kComposition, t.SCOMP()(e, ty));
  draw_value(kLength, t.SLEN(e, ty), kCaptionLength);
  draw_value(kDiameter, t.DIAM(e, ty), kCaptionDiameter);
  draw_value(kWetWeight, kWeightShown * t.WETWT(e, ty), kCaptionWeight);
  // Items 7, 9, 10 and 11 are left out for static mooring; run_item refuses the same four through
  // full_element.
  if (!static_mooring()) draw_value(kDryWeight, kWeightShown * t.DRYWT(e, ty), kCaptionWeight);
  draw_value(kStrength, t.TBRK(e, ty), kCaptionForce);
  if (!static_mooring()) {
    draw_coefficient(kAddedMass, t.COFMST(e, ty));
    draw_coefficient(kDrag, t.COFDMT(e, ty));
    write_fmt(unit, "(/,1X,A,A)", kStrainFile, YESNO(strain_bit(c)));
  }
  // run_item tests this same bit before it takes items 12 to 14, so the coefficients can be edited
  // only while they are on the screen.
  if (strain_bit(c) == 0) {
    for (std::int32_t k = 1; k <= 3; ++k) draw_alpha(c, k);
  } else {
    draw_strain_file_note(c);
  }
}

void draw_screen(SV PAGE, const Cursor& c) {
  TPCM& t = tpcm;
  const std::int32_t unit = t.EDUNIT;
  if (t.LCOPY == 0) CLEAR(unit);
  write_fmt(unit, "(16X,A,A,A,A)", SV(" ****** Page "), PAGE, type_designator(c.ITYP),
            SV(":  Subline Specifics *****"));
  write_fmt(unit, "(9X,A,/)", SV(" (\"C\", \"D\", \"I\", \"X\" to Copy, Delete, Insert, Exchange)"));
  if (t.CREATR == kCreatorTlp && c.ITYP == 1) {
    write_fmt(unit, "(1X,A,A)", SV("---> Elements of this type reserved for "), SV("TENDON data only"));
  }
  draw_attachments(c);
  draw_type_header(c);
  write_fmt(unit, "(1X,A,I2,A,I2,/)", SV(" 2) Subline number: "), c.IELEM, SV(" of "), element_count(c));
  draw_element_items(c);
  if (buoy_or_clump_shown(c)) draw_buoy_or_clump(c);
  if (bottom_shown(c)) {
    // "Yes" for a transparent bottom, ANCTYP 0.
    std::int32_t transparent = t.ANCTYP(c.ITYP);
    // The flip is made on a local copy, so drawing leaves the stored ANCTYP as it is.
    TOGGLE(transparent);
    write_fmt(unit, "(/,1X,A,A)", kBottom, YESNO(transparent));
  }
  if (anchor_depth_shown(c)) draw_anchor_depth(c);
  if (line_list_shown(c)) draw_line_list(c);
  write_fmt(unit, "(/,1X,A)", SV("21) >> HELP << for subline physical property estimates "));
}

// ---- Items -----------------------------------------------------------------------

// Item 1: another line type, by number or designator.
void choose_type(Cursor& c) {
  const std::int32_t ntyp = line_types();
  if (ntyp == 1) return;
  const std::int32_t unit = tpcm.EDUNIT;
  // Only a letter outside 'A' to CHSUP asks again. An empty answer, or a number above the count of
  // types, returns with the cursor where it was.
  for (;;) {
    write_fmt(unit, "(/,1X,A,A,A,I3,A,I3,A,/)", SV(" 1) Line type "), type_designator(c.ITYP), SV(" (type "),
              c.ITYP, SV(" of "), ntyp, SV(")"));
    constexpr SV prompt = "    Enter new type (case sensitive letter *or* number): ";
    WRTLIN(prompt, static_cast<std::int32_t>(prompt.size()), unit);
    logical empty = 0;
    char answer = ' ';
    std::int32_t number = 0;
    READ_TYPE(empty, answer, number, kKeyboardUnit);
    if (empty) return;
    std::int32_t chosen = 0;
    if (number != 0) {
      if (number > ntyp) return;
      chosen = number;
    } else {
      const auto code = static_cast<unsigned char>(answer);
      if (code < 'A' || code > static_cast<unsigned char>(c.CHSUP)) continue;
      // 'A' has code 65, so 'C' gives 3. CHSUP comes from the type slots, which may exceed the
      // types in use, so with two types in use an accepted 'C' is cut back to type 2.
      chosen = code - 64 > ntyp ? ntyp : code - 64;
    }
    c.ITYP = chosen;
    // The old element number may not exist in the new type, so the walk restarts at 1. Should the
    // type have no elements, the range test in ONELEG moves on to the next type.
    c.IELEM = 1;
    return;
  }
}

// Item 2: another element of the type.
void choose_element(Cursor& c) {
  write_fmt(tpcm.EDUNIT, "(1X,A,I2,A,I2)", SV(" 2) Subline number: "), c.IELEM, SV(" of "), element_count(c));
  std::int32_t n = c.IELEM;
  ENTERI(n, tpcm.EDUNIT, kKeyboardUnit);
  MAXCHK(n, element_count(c));
  // Elements count from 1, so an entry of 0 is taken as the first element.
  c.IELEM = n == 0 ? 1 : n;
}

void enter_composition(const Cursor& c) {
  TPCM& t = tpcm;
  write_fmt(t.EDUNIT, "(1X,A,5X,A)", kComposition, t.SCOMP()(c.IELEM, c.ITYP));
  // The answer goes into its own buffer, so a blank reply keeps the stored composition instead of
  // erasing it.
  FText<8> answer;
  ENTERA(answer, t.EDUNIT, kKeyboardUnit);
  if (!answer.trimmed().empty()) t.SCOMP()(c.IELEM, c.ITYP) = answer;
}

// `value` refers to the field of the case record itself, so what ENTERF reads is stored without a
// further step. Using the screen's own label constant keeps the prompt identical to the line on
// the page.
void enter_value(SV label, float& value, std::int32_t caption_offset) {
  draw_value(label, value, caption_offset);
  ENTERF(value, tpcm.EDUNIT, kKeyboardUnit);
}

void enter_coefficient(SV label, float& value) {
  draw_coefficient(label, value);
  ENTERF(value, tpcm.EDUNIT, kKeyboardUnit);
}

// Items 6 and 7: the weight is shown and typed in lbs or kgw per unit length.
void enter_weight(SV label, float& stored) {
  // A stored 0.25 is offered as 250.00, and a typed 300 goes back as 0.3. The edit is made on a
  // scaled local, so the record never holds the displayed figure.
  float shown = kWeightShown * stored;
  draw_value(label, shown, kCaptionWeight);
  ENTERF(shown, tpcm.EDUNIT, kKeyboardUnit);
  stored = shown * kWeightStored;
}

void flip_strain_file(const Cursor& c) {
  TPCM& t = tpcm;
  // A single bit cannot be passed by reference, so it is copied out, toggled in the dialogue and
  // put back with BITSET at the element's position in the type's word.
  std::int32_t bit = strain_bit(c);
  TOGGLE2(bit, t.IBATCH, t.EDUNIT, kKeyboardUnit);
  BITSET(t.STRESS_STRAIN_FILE(c.ITYP), c.IELEM, bit, t.EDUNIT);
}

void flip_bottom(const Cursor& c) {
  TPCM& t = tpcm;
  std::int32_t& ANCTYP = t.ANCTYP(c.ITYP);
  // ANCTYP is 0 for a transparent bottom, while the question counts "Yes" as 1, so the value is
  // inverted for the dialogue and inverted back afterwards. From ANCTYP 0 the dialogue starts at
  // 1; if it ends at 0, the last flip stores 1. The work is done on the record's own word, so the
  // two flips must stay paired.
  TOGGLE(ANCTYP);
  TOGGLE2(ANCTYP, t.IBATCH, t.EDUNIT, kKeyboardUnit);
  TOGGLE(ANCTYP);
}

// Item 20: the type's line numbers in the array editor.
void edit_line_list(const Cursor& c) {
  TPCM& t = tpcm;
  // The editor's commands work on its whole capacity: the type slots, at
  // most the entries of the list; it never gets a count above that.
  std::int32_t capacity = type_slots();
  if (capacity > kLineListEntries) capacity = kLineListEntries;
  std::int32_t count = t.NLINE(c.ITYP);
  count = count < 0 ? 0 : count > capacity ? capacity : count;
  // AUTORP edits an array of floats, so the line numbers are copied into this buffer and back. The
  // capacity limit above keeps both copies within its 151 entries.
  float lines[kLineListEntries] = {};
  // The third argument sets the direction: 1 loads the buffer before the edit, 0 stores it
  // afterwards. The whole capacity is copied and not just `count` entries, because the editor's
  // commands may touch the slots beyond the count.
  FILLUP(t.LINTYP.at(1, c.ITYP), lines, 1, capacity);
  AUTORP(kLineListTitle, lines, count, capacity, t.EDUNIT, kKeyboardUnit, t.LCOPY);
  FILLUP(t.LINTYP.at(1, c.ITYP), lines, 0, capacity);
}

// Carries out one typed item number on the element under the cursor. Conditional items repeat the
// test used for drawing, and a number with no item, such as 18, falls through to the default case
// and changes nothing.
void run_item(std::int32_t item, Cursor& c) {
  TPCM& t = tpcm;
  const std::int32_t e = c.IELEM, ty = c.ITYP;
  const bool full_element = !static_mooring();
  switch (item) {
    case kItemType:
      return choose_type(c);
    case kItemElement:
      return choose_element(c);
    case kItemComposition:
      return enter_composition(c);
    case kItemLength:
      return enter_value(kLength, t.SLEN(e, ty), kCaptionLength);
    case kItemDiameter:
      return enter_value(kDiameter, t.DIAM(e, ty), kCaptionDiameter);
    case kItemWetWeight:
      return enter_weight(kWetWeight, t.WETWT(e, ty));
    case kItemDryWeight:
      if (full_element) enter_weight(kDryWeight, t.DRYWT(e, ty));
      return;
    case kItemStrength:
      return enter_value(kStrength, t.TBRK(e, ty), kCaptionForce);
    case kItemAddedMass:
      if (full_element) enter_coefficient(kAddedMass, t.COFMST(e, ty));
      return;
    case kItemDrag:
      if (full_element) enter_coefficient(kDrag, t.COFDMT(e, ty));
      return;
    case kItemStrainFile:
      if (full_element) flip_strain_file(c);
      return;
    case kItemBuoyOrClump:
      if (!buoy_or_clump_shown(c)) return;
      if (first_element(c)) {
        write_fmt(t.EDUNIT, "(/,1X,A,F10.2,A)", kBuoy, t.SPRGBY(ty), caption(kCaptionForce));
        ENTERF(t.SPRGBY(ty), t.EDUNIT, kKeyboardUnit);
      } else if (last_element(c)) {
        write_fmt(t.EDUNIT, "(/,1X,A,F10.2,A)", kClump, t.CLUMP(ty), caption(kCaptionForce));
        ENTERF(t.CLUMP(ty), t.EDUNIT, kKeyboardUnit);
      }
      return;
    case kItemBottom:
      if (bottom_shown(c)) flip_bottom(c);
      return;
    case kItemAnchorDepth:
      if (anchor_depth_shown(c)) {
        draw_anchor_depth(c);
        ENTERF(t.ANCHGT(ty), t.EDUNIT, kKeyboardUnit);
      }
      return;
    case kItemLineList:
      if (line_list_shown(c)) edit_line_list(c);
      return;
    case kItemHelp:
      return HELPUS(t.DIAM(e, ty), t.WETWT(e, ty), t.DRYWT(e, ty), t.TBRK(e, ty), t.ALPHA.at(1, e, ty), ty);
    default:
      // Items 12 to 14 map to coefficients 1 to 3, so item 13 gives k = 2.
      if (item >= kItemAlpha1 && item <= kItemAlpha3 && strain_bit(c) == 0) {
        const std::int32_t k = item - kItemAlpha1 + 1;
        draw_alpha(c, k);
        ENTERF(t.ALPHA(k, e, ty), t.EDUNIT, kKeyboardUnit);
      }
      return;
  }
}

// "B": the element before, over types without elements; false before the
// first element of the first type.
bool step_back(Cursor& c) {
  if (c.IELEM > 1) {
    --c.IELEM;
    return true;
  }
  // From type 3, element 1, with type 2 empty and four elements in type 1, the search lands on
  // type 1, element 4. When nothing is found the cursor is left unchanged.
  for (std::int32_t ty = c.ITYP - 1; ty >= 1; --ty) {
    if (elements_of(ty) >= 1) {
      c.ITYP = ty;
      c.IELEM = elements_of(ty);
      return true;
    }
  }
  return false;
}

// Where the walk goes after a screen.
enum class Step { NextType, NextElement, Show, Leave };

// Positive codes are item numbers, 0 asks for the next element, and the rest are navigation codes.
// A navigation code not handled here ends the page and stays in LBACK for the caller.
Step after_answer(std::int32_t code, Cursor& c) {
  if (code > 0) {
    run_item(code, c);
    return Step::Show;
  }
  switch (code) {
    case 0:
      return Step::NextElement;
    case kNavBack:
      // Stepping back from the very first element leaves the page, with kNavBack still in LBACK.
      return step_back(c) ? Step::Show : Step::Leave;
    case kNavHelp:
      LINHLP(tpcm.EDUNIT, kKeyboardUnit, tpcm.IPAG, tpcm.CREATR);
      return Step::Show;
    case kNavSame:
    case kNavM:
      return Step::Show;
    case kNavC:
      copy_dialogue(c.ITYP, c.IELEM, c.CHSUP);
      return Step::Show;
    case kNavD:
      // Show does not advance the cursor, but ONELEG still tests its range. If the type now has
      // fewer elements than IELEM, the walk goes on with the next type.
      delete_dialogue(c.ITYP, c.IELEM);
      return Step::Show;
    case kNavI:
      insert_dialogue(c.ITYP, c.IELEM);
      return Step::Show;
    case kNavX:
      exchange_dialogue(c.ITYP, c.IELEM, c.CHSUP);
      return Step::Show;
    default:
      return Step::Leave;
  }
}

}  // namespace

void ONELEG(std::string_view PAGE) {
  TPCM& t = tpcm;
  Cursor c;
  // Taken from the type slots and not from the types in use, so it stays valid for the whole call
  // even if the number of types changes.
  c.CHSUP = type_designator(type_slots());
  Step step = Step::NextType;
  for (;;) {
    if (step == Step::NextType) {
      ++c.ITYP;
      // Cleared before the end test, so running past the last type returns with LBACK 0.
      t.LBACK = 0;
      if (c.ITYP > line_types()) return;
      // Setting 0 and going on as NextElement brings the walk to element 1 through the same
      // increment that serves every later element.
      c.IELEM = 0;
      step = Step::NextElement;
    }
    if (step == Step::NextElement) ++c.IELEM;
    // Tested on each pass, also after Show, since an edit may have changed the type or its element
    // count. A type without elements is skipped here, because 1 is already greater than 0.
    if (c.IELEM > element_count(c)) {
      step = Step::NextType;
      continue;
    }
    draw_screen(PAGE, c);
    if (t.LCOPY != 0) {
      TWOPG(t.LCOPY, t.EDUNIT);
      t.LBACK = 0;
      // A listing pass reads no answer, so it moves itself forward and ends when the types run
      // out.
      step = Step::NextElement;
      continue;
    }
    ENTSEL(t.LBACK, t.EDUNIT, kKeyboardUnit, t.IPAG);
    step = after_answer(t.LBACK, c);
    if (step == Step::Leave) return;
  }
}

}  // namespace harlox
