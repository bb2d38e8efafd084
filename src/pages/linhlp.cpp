/*
 * Prints the notes on the items of the subline page, either all of them or the one asked for. The
 * texts are constant arrays, each wrapped in a HelpNote; kScreens arranges the notes into screens
 * for the full listing, and asked() finds the note of a single item. LINHLP chooses between the
 * two by the value of LINE on entry and blocks out some notes when CREATR is the static mooring
 * code. LINE is both input and output: each closing pause is handed the same variable, so its
 * first meaning has to be used before a pause runs.
 */
#include "pages/linhlp.hpp"

#include <array>
#include <string_view>

#include "pages/helpnotes.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"

namespace harlox {

namespace {

using SV = std::string_view;

constexpr SV kTitle = "                       ****  Line Definition Notes  ****";

// The row count is part of each text array's type. When a note is edited the count must follow:
// too small a count does not compile, while too large a one compiles and leaves
// default-constructed rows at the end of the note.
constexpr std::array<SV, 2> kComposition = {
    "The subline composition is for output documentation only; at most 8",
    "characters are accepted.",
};
constexpr std::array<SV, 6> kDiameter = {
    "The diameter is the nominal diameter used in standard line property",
    "tables: \"3 inch chain\" is made of 3-inch stock, and its links are much",
    "larger; for wire and synthetic cables the nominal diameter is the actual",
    "diameter.",
    "The diameter is used in the drag calculations and in the internal",
    "estimates of line weights, elastic properties and breaking strengths.",
};
constexpr std::array<SV, 2> kImmersedWeight = {
    "The immersed weight per unit length governs the quasi-static (catenary)",
    "behaviour of the subline.",
};
constexpr std::array<SV, 5> kDryWeight = {
    "The dry weight per unit length (the line inertia) influences the dynamic",
    "load variations caused mainly by wave-frequency fairlead motions.",
    "A value of zero or less makes the simulation estimate it as the immersed",
    "weight per unit length plus a displacement based on the subline",
    "diameter.",
};
constexpr std::array<SV, 2> kStrength = {
    "The breaking strength is used only to check the load range covered by",
    "the force-versus-offset interpolation table computed for each line.",
};
constexpr std::array<SV, 6> kAddedMass = {
    "For the wave-frequency dynamic line loads, the added-mass coefficient",
    "(Cm) multiplies the net displacement per unit length, which is",
    "proportional to the dry weight minus the submerged weight. Mooring",
    "materials are cylinders or complexes of cylinders, and the added-mass",
    "coefficient of a cylinder is 1.0: values far from 1.0 are rarely",
    "appropriate.",
};
constexpr std::array<SV, 4> kDrag = {
    "The transverse drag coefficient refers to the nominal outside diameter:",
    "near 1.0 for simple cables, typically in the range [2.5,3.0] for chain,",
    "whose nominal stock diameter is much smaller than its effective drag",
    "diameter.",
};
// The two empty strings are spacer rows around the example and belong to the count of 19. In that
// example the header 2,1,3 announces two pairs for line type 1, subline 3, and the pairs give a
// slope of 0.50 / 500.0 = .001, as the relation says. Change the relation, the header and the
// pairs together.
constexpr std::array<SV, 19> kStrainFile = {
    "With the switch at \"Yes\" the elastic properties of this (type, subline)",
    "are read from an externally supplied text database file.",
    "The file is a sequence of data blocks, one for each (type, subline)",
    "whose switch is \"Yes\", in the order in which those pages appear in the",
    "editor, with no blank lines between blocks; it ends with at least one",
    "blank line.",
    "The first record of a block gives the number of (tension, elongation)",
    "pairs, the line type and the subline number; the pairs follow, one per",
    "record, tab- or comma-delimited. The first pair must be (0,0); the",
    "tension range should span 1.5 times the \"Maximum interpolation table",
    "horizontal load\" value. The largest number of pairs per block is shown",
    "on the editor page.",
    "",
    "Example, for the linear relation \"e(t) = .001*t\" on line type 1,",
    "subline 3:",
    "",
    "2,1,3",
    "0.00, 0.00",
    "500.0,0.50",
};
// The units of the coefficients follow from the relation: e has no dimension, so A1 is per unit of
// tension, A2 per unit squared and A3 per unit cubed. Values in kips therefore cannot be reused
// for metric tons without conversion.
constexpr std::array<SV, 10> kCompliance = {
    "The compliance coefficients (alpha1, alpha2, alpha3), written A1, A2, A3,",
    "define the cubic tension-elongation relation",
    "     e(t) = A1*t + A2*t^2 + A3*t^3",
    "with e the strain (dimensionless) and t the tension in kips or metric",
    "tons. For nearly linear materials such as wire rope and chain,",
    "A1 = 1/(AE) (effective area times Young's modulus) and A2 = A3 = 0.",
    "Chain size is a nominal diameter, so the effective AE of chain must not",
    "be taken naively from the stock material. The cubic relation defines the",
    "coefficients unambiguously; comparing your values with the internal",
    "estimates helps avoid errors.",
};
constexpr std::array<SV, 5> kBottom = {
    "With \"No\" the normal solid bottom applies (without uplift at the anchor,",
    "the line lies on the bottom). With \"Yes\" the bottom is transparent and",
    "the line hangs from the anchor as if there were no bottom; this is",
    "normally used with individually set anchor depths, for mooring to",
    "towers or docks.",
};
constexpr std::array<SV, 3> kAnchorDepth = {
    "The anchor depth is measured downward from the water line: positive for",
    "submerged anchors (the usual case), negative for anchors above the",
    "water line.",
};

// The first member is the item label as text, which lets one note stand for a range of items.
// These labels have to be kept in step by hand with the case numbers in asked(), since nothing in
// the code links the two.
constexpr HelpNote kNote3 = {"3", false, kComposition};
constexpr HelpNote kNote5 = {"5", false, kDiameter};
constexpr HelpNote kNote6 = {"6", false, kImmersedWeight};
constexpr HelpNote kNote7 = {"7", false, kDryWeight};
constexpr HelpNote kNote8 = {"8", false, kStrength};
constexpr HelpNote kNote9 = {"9", false, kAddedMass};
constexpr HelpNote kNote10 = {"10", false, kDrag};
constexpr HelpNote kNote11 = {"11", true, kStrainFile};
// One note serves the three coefficients, so asked() sends items 12, 13 and 14 here.
constexpr HelpNote kNote12 = {"12 -> 14", true, kCompliance};
constexpr HelpNote kNote16 = {"16", false, kBottom};
constexpr HelpNote kNote17 = {"17", false, kAnchorDepth};

// A note of the listing and whether creator code 7 leaves it out.
struct Shown {
  // Points at one of the constants above, which live as long as the program, so a Shown can be
  // copied and returned freely. Null stands for no note.
  const HelpNote* note;
  // Read only together with the creator code: the note is held back when both this flag and the
  // static mooring test are true.
  bool not_for_static_mooring;
};
// One row is one screen with room for three notes; unused places hold null and are skipped. With
// the static mooring code each row still has a note to show: the third screen, for example, drops
// 9 and 10 but keeps 8. Preserve that when moving notes, or a screen would pause with no note on
// it.
constexpr std::array<std::array<Shown, 3>, 6> kScreens = {{
    {{{&kNote3, false}, {&kNote5, false}, {nullptr, false}}},
    {{{&kNote6, false}, {&kNote7, true}, {nullptr, false}}},
    {{{&kNote8, false}, {&kNote9, true}, {&kNote10, true}}},
    {{{&kNote11, false}, {nullptr, false}, {nullptr, false}}},
    {{{&kNote12, false}, {nullptr, false}, {nullptr, false}}},
    {{{&kNote16, true}, {&kNote17, false}, {nullptr, false}}},
}};

// The note of an item asked for alone, and whether creator code 7 leaves
// out its text.
Shown asked(std::int32_t LINE) {
  // Maps the item number to its note without any arithmetic, because the numbering has gaps and
  // several items can share a note.
  switch (LINE) {
    case 3:
      return {&kNote3, false};
    case 5:
      return {&kNote5, false};
    case 6:
      return {&kNote6, false};
    case 7:
      return {&kNote7, true};
    case 8:
      return {&kNote8, false};
    case 9:
      return {&kNote9, true};
    case 10:
      return {&kNote10, true};
    case 11:
      return {&kNote11, true};
    case 12:
    case 13:
    case 14:
      return {&kNote12, false};
    case 16:
      return {&kNote16, true};
    case 17:
      return {&kNote17, false};
    // Numbers that have no note, such as 4 or 15, give a null pointer. LINHLP passes it on to
    // write_asked_note unchanged, together with LINE.
    default:
      return {nullptr, false};
  }
}

}  // namespace

void LINHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE, std::int32_t CREATR) {
  // Worked out once, before the branch, so that the full listing and the single note apply the
  // same test.
  const bool static_mooring = CREATR == kCreatorStaticMooring;
  start_help(IOSCRN, kTitle);
  if (LINE == 0) {
    for (std::size_t s = 0; s < kScreens.size(); ++s) {
      // The first screen is not cleared here, since that would wipe what start_help has just put
      // on it.
      if (s > 0) CLEAR(IOSCRN);
      for (const Shown& shown : kScreens[s]) {
        // The null test must come first, as the write below dereferences the pointer.
        if (shown.note != nullptr && !(static_mooring && shown.not_for_static_mooring))
          write_note(IOSCRN, *shown.note);
      }
      // The loop counts screens and does not look at LINE, so a number typed at an early pause
      // does not cut the listing short. The same variable goes to each pause, and what the last
      // one leaves is what the caller gets.
      close_help_screen(IOSCRN, KBD, LINE);
    }
    return;
  }
  // Looked up before the closing pause, while LINE still holds the requested item.
  const Shown note = asked(LINE);
  // The last argument says whether the text may be shown. For item 9 with the static mooring code
  // it is false, yet the call is still made, so that the header can appear without the text.
  write_asked_note(IOSCRN, LINE, note.note, !(static_mooring && note.not_for_static_mooring));
  close_help_screen(IOSCRN, KBD, LINE);
}

}  // namespace harlox
