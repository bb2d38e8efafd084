/*
 * Estimates a subline's weight per length, breaking strength and compliance coefficients from its
 * diameter and a table of line materials, through a chain of menus. HELPUS runs the outer menu on
 * the case record and hands one output at a time to HELP, which asks for the source or medium and
 * the material, computes aside and stores only finite results. Compliance can instead come from
 * the user's own points through FITCRV. The help routines at the end serve as the "?" answers of
 * these menus, and their note tables must stay in step with the material table.
 */
#include "pages/linehelp.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "pages/fitcrv.hpp"
#include "pages/helpnotes.hpp"
#include "pages/tendon.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

using platform::kKeyboardUnit;
using SV = std::string_view;

// ---- The material table ----------------------------------------------------

// One line material: dry weight 0.001 WIA D^2 kips/ft (D in inches),
// breaking strength BC1 D^BC2 kips, strain E1 r + E2 r^2 + E3 r^3 at the
// fraction r of the breaking strength.
struct Material {
  SV name;        // menu text; empty for a slot the menu refuses
  float WIA;      // dry weight coefficient, lbs/ft per square inch of diameter
  float SPG;      // specific gravity of the material
  float BC1;      // breaking strength coefficient, kips
  float BC2;      // breaking strength exponent of the diameter in inches
  float ELAS[3];  // strain coefficients against the fraction of breaking strength
};

constexpr std::int32_t kMaterialSlots = 20;
// A material's menu number is its position here plus one, and the menu groups and note labels
// repeat those numbers. The empty slots 5, 9, 10 and 17 to 20 hold the numbering in place, so
// removing one would shift every later material.
constexpr std::array<Material, kMaterialSlots> kMaterials = {{
    {"Stud-link chain (generic O.R.Q.; 1975)", 10.0f, 7.82f, 107.8f, 2.0f, {0.00948f, 0.0f, 0.0f}},
    {"Stud-link chain (Ramnas  O.R.Q.; 1994)", 9.5f, 7.82f, 101.3f, 2.0f, {0.00695f, 0.0f, 0.0f}},
    {"Studless Grade RQ4 Chain", 8.67f, 7.82f, 101.3f, 2.0f, {0.007548f, 0.0f, 0.0f}},
    {"Inextensible stud-link chain", 10.0f, 7.82f, 107.8f, 2.0f, {0.0f, 0.0f, 0.0f}},
    {},
    {"I.W.R.C. wire rope (O.R.Q.)", 1.856f, 6.03f, 91.9f, 2.0f, {0.013f, 0.0f, 0.0f}},
    {"Brydon spiral strand wire rope (unsheathed)", 2.16f, 7.93f, 123.1f, 1.981f, {0.008868f, 0.0f, 0.0f}},
    {"Brydon spiral strand wire rope (unsheathed; remodeled 1995)",
     2.16f,
     7.93f,
     174.0f,
     1.77f,
     {0.009524f, 0.0f, 0.0f}},
    {},
    {},
    {"Kevlar stranded rope (Samson)", 0.26f, 1.42f, 60.0f, 2.0f, {0.0223f, 0.0f, 0.0f}},
    {"Braided nylon rope (Samson \"two-in-one\")", 0.29f, 1.14f, 38.38f, 1.791f, {0.811f, -0.584f, 0.154f}},
    {"Samson Nystron rope", 0.316f, 1.24f, 42.18f, 1.792f, {0.509f, -0.308f, 0.083f}},
    {"Vermeire 100% polyester braided rope", 0.306f, 1.38f, 33.09f, 1.861f, {0.676f, -0.42f, 0.112f}},
    {"Vermeire \"Monogrip\" 100% polypropylene rope", 0.172f, 0.9f, 17.62f, 1.821f, {0.509f, -0.296f, 0.076f}},
    {"Vermeire manilla rope", 0.34f, 1.42f, 52.12f, 1.717f, {0.313f, -0.176f, 0.043f}},
    {},
    {},
    {},
    {},
}};

// The range test comes first so that row - 1 is a valid index when the name is read.
bool offered(std::int32_t row) {
  return row >= 1 && row <= kMaterialSlots && !kMaterials[static_cast<std::size_t>(row - 1)].name.empty();
}

// Specific gravity of the surrounding medium: air, fresh water, sea water.
constexpr std::array<float, 3> kMediumGravity = {0.0f, 1.0f, 1.025f};
// Mediums are numbered from 1 as on the menu, so medium m reads kMediumGravity[m - 1].
constexpr std::int32_t kAir = 1;
constexpr std::int32_t kMediums = 3;

// Metric units: weights per metre from the English formula in millimetres,
// strength in metric tons, compliance per metric ton^k.
constexpr float kMetricWeight = 0.00231f;
constexpr float kMillimetresPerInch = 25.4f;
constexpr float kKipsPerTon = 2.204f;
// These are the first, second and third powers of kKipsPerTon: 2.204 squared is 4.858 and cubed is
// 10.706. Changing the one constant means changing these as well.
constexpr std::array<float, 3> kMetricCompliance = {2.204f, 4.858f, 10.706f};

// ---- The estimates -----------------------------------------------------------

float weight_in_medium(const Material& m, std::int32_t medium, float D, bool metric) {
  // The first factor takes off buoyancy. Chain of gravity 7.82 in sea water keeps (7.82 - 1.025) /
  // 7.82 = 0.869 of its dry weight, so at 3 inches and coefficient 10 the 0.09 kips/ft becomes
  // 0.0782. In air the factor is 1. A rope of gravity 0.9 gives a negative weight in sea water,
  // because it floats.
  float w = (m.SPG - kMediumGravity[static_cast<std::size_t>(medium - 1)]) / m.SPG * 0.001f * m.WIA * (D * D);
  if (metric) w = w * kMetricWeight;
  return w;
}

float dry_weight(const Material& m, float D, bool metric) {
  float w = m.WIA * 0.001f * (D * D);
  // D is still in millimetres here; the constant covers both the diameter and the weight units.
  // For 76.2 mm and coefficient 10 the formula gives 58.06, which becomes 0.134 metric tons per
  // metre.
  if (metric) w = w * kMetricWeight;
  return w;
}

// Breaking strength in kips for the nominal diameter.
float strength_kips(const Material& m, float D, bool metric) {
  // The diameter itself is converted, since the exponent BC2 differs between materials and no
  // single factor on the result would fit them all. Thus 76.2 mm becomes 3 inches, and the first
  // chain gives 107.8 x 9 = 970.2 kips.
  const float ODP = metric ? D / kMillimetresPerInch : D;
  return m.BC1 * std::pow(ODP, m.BC2);
}

// Turns strain against the fraction r = T / TB into strain against the tension T, which divides
// the k-th coefficient by TB to the power k. TB must be in kips even for a metric case. With TB
// 970.2 and a first coefficient of 0.00948, ALPHA[0] is 9.77e-6 per kip.
void compliance(const Material& m, float TB, bool metric, float* ALPHA) {
  float power = 1.0f;
  for (std::size_t k = 0; k < 3; ++k) {
    // The running product holds TB, TB squared and TB cubed in turn.
    power = power * TB;
    ALPHA[k] = m.ELAS[k] / power;
  }
  if (metric) {
    // A tension in metric tons is 2.204 times as large in kips, so each coefficient grows by that
    // factor to its own power; 9.77e-6 per kip becomes 2.15e-5 per metric ton.
    for (std::size_t k = 0; k < 3; ++k) ALPHA[k] = ALPHA[k] * kMetricCompliance[k];
  }
}

// An estimate that is no number (the diameter is far out of scale): the
// message and the pause; the subline keeps its values.
void report_out_of_range(std::int32_t EDUNIT, std::int32_t KBD) {
  write_fmt(EDUNIT, "(/,A,/,A)", SV(" ++> The estimate failed: the values are out of range;"),
            SV("     nothing is changed."));
  // The number typed at this pause goes to a local and is dropped, so it cannot be taken for a
  // menu selection.
  std::int32_t ignored = 0;
  PRSRET(EDUNIT, KBD, ignored);
}

// ---- The menus of HELP ---------------------------------------------------------

SV help_title(std::int32_t IFLAG) {
  switch (IFLAG) {
    case kHelpBreakingStrength:
      return " ***  Help for breaking strengths  ***";
    case kHelpCompliance:
      return " ***  Help for line compliance coefficients  ***";
    // Both weight requests, in a medium and dry, share this title.
    default:
      return " ***  Help for line weight/length  ***";
  }
}

void start_screen(std::int32_t IFLAG, std::int32_t EDUNIT) {
  CLEAR(EDUNIT);
  write_fmt(EDUNIT, "(A,/)", help_title(IFLAG));
}

// The choice on one menu screen: `draw` writes the screen; "?" shows the
// menu's notes and the screen again; RETURN or a navigation letter (0 or
// below) leaves; a number above `last` shows the screen again.
template <class Draw, class Notes>
std::int32_t menu_choice(std::int32_t last, std::int32_t EDUNIT, std::int32_t KBD, Draw draw, Notes notes) {
  for (;;) {
    draw();
    std::int32_t choice = 0;
    std::int32_t note = 0;
    ENTSEL(choice, EDUNIT, KBD, note);
    // Help is picked out before the test below, which would otherwise return its code to the
    // caller as a wish to leave.
    if (choice == kNavHelp) {
      notes(EDUNIT, KBD, note);
      continue;
    }
    // The result is either a code of 0 or below, which callers treat as leaving, or a number from
    // 1 to last.
    if (choice <= 0 || choice <= last) return choice;
  }
}

// The first answer of the compliance source menu. The other valid answer, 2, has no constant,
// because HELP simply goes on to the material menu.
constexpr std::int32_t kUserCurve = 1;

std::int32_t compliance_source(std::int32_t EDUNIT, std::int32_t KBD) {
  return menu_choice(
      2, EDUNIT, KBD,
      [&] {
        start_screen(kHelpCompliance, EDUNIT);
        write_fmt(EDUNIT, "(/,A,/,A,/,/)", SV(" 1) User-specified stress/strain curve"),
                  SV(" 2) Built-in compliance coefficients"));
      },
      HHLP1);
}

// A positive answer is used directly as the medium number of kMediumGravity, so the order of the
// lines on this screen must match that table.
std::int32_t medium_choice(std::int32_t EDUNIT, std::int32_t KBD) {
  return menu_choice(
      kMediums, EDUNIT, KBD,
      [&] {
        start_screen(kHelpWeightInMedium, EDUNIT);
        write_fmt(EDUNIT, "(/,A,/,/,A,/,A,/,A,/,/)", SV("  >>> Select submergence medium:"), SV(" 1) Air"),
                  SV(" 2) Freshwater"), SV(" 3) Seawater"));
      },
      HHLP2);
}

void draw_material_menu(std::int32_t IFLAG, std::int32_t EDUNIT) {
  start_screen(IFLAG, EDUNIT);
  auto group = [&](SV heading, std::int32_t first, std::int32_t last) {
    write_fmt(EDUNIT, "(/,A,/)", heading);
    for (std::int32_t row = first; row <= last; ++row) {
      write_fmt(EDUNIT, "(I3,A,A)", row, SV(") "), kMaterials[static_cast<std::size_t>(row - 1)].name);
    }
  };
  // The ranges step over the empty slots by hand, as group() prints each row it is given without
  // looking at the name. A material added to an empty slot appears on the menu only when its range
  // is widened here.
  group("        >>> Chain Types <<<", 1, 4);
  group("        >>> Wire Rope Types <<<", 6, 8);
  group("        >>> Synthetic Rope Types <<<", 11, 16);
  write_fmt(EDUNIT, "(/)");
}

// The material row chosen, or 0 when the user leaves; refused rows show the
// menu again.
std::int32_t material_choice(std::int32_t IFLAG, std::int32_t EDUNIT, std::int32_t KBD) {
  for (;;) {
    // The limit is the whole table, so a number such as 5 passes menu_choice and is turned away by
    // offered(); the loop then draws the menu again.
    const std::int32_t row = menu_choice(
        kMaterialSlots, EDUNIT, KBD, [&] { draw_material_menu(IFLAG, EDUNIT); }, HHLP3);
    // A navigation code is folded into 0 here, so leaving this menu leads back to the facility's
    // menu and no further.
    if (row <= 0) return 0;
    if (offered(row)) return row;
  }
}

// ---- The facility's menu -------------------------------------------------------

constexpr std::int32_t kEntryWeight = 1;
constexpr std::int32_t kEntryStrength = 2;
constexpr std::int32_t kEntryCompliance = 3;
constexpr std::int32_t kEntryDryWeight = 4;
constexpr std::int32_t kEntryTautLine = 5;
// The answer of the abort question that aborts.
constexpr std::int32_t kAborted = -1;

void draw_facility(std::int32_t EDUNIT) {
  CLEAR(EDUNIT);
  write_fmt(EDUNIT, "(/,A,/)", SV(" ****  Simulation Help Facility  ****"));
}

void draw_entries(std::int32_t EDUNIT, std::int32_t CREATR) {
  write_text(EDUNIT, "  1) HELP with submerged weight per unit length...");
  write_text(EDUNIT, "  2) HELP with breaking strength...");
  write_text(EDUNIT, "  3) HELP with compliance coefficients...");
  write_text(EDUNIT, "  4) HELP with dry weight per unit length...");
  // HELPUS and MTLHLP repeat this condition, so that the entry, its action and its note are
  // present or absent together.
  if (CREATR != kCreatorStaticMooring) {
    write_text(EDUNIT, "  5) Fairlead subline length for specified tautwire tension...");
  }
}

// The data the taut-line length needs, then the abort question: true to go on.
bool taut_line_confirmed(std::int32_t EDUNIT) {
  CLEAR(EDUNIT);
  write_fmt(EDUNIT, "(/,/,A,/)", SV(" ++> The requested computation REQUIRES the following data:"));
  constexpr std::array<SV, 6> kNeeded = {"     1. Submerged weights for ALL sublines of this type",
                                         "     2. Elastic coefficients for ALL sublines of this type",
                                         "     3. Fairlead heights for fairleads of this type",
                                         "     4. Line pretensions for lines of this type",
                                         "     5. Anchor depth for this line type",
                                         "     6. Line numbers corresponding to lines of this type"};
  for (SV line : kNeeded) write_text(EDUNIT, line);
  write_fmt(EDUNIT, "(/,A)", SV(" The calculation will fail if any data is missing or incorrect."));
  std::int32_t answer = 0;
  ABORT0(EDUNIT, kKeyboardUnit, answer);
  // Any answer other than kAborted counts as consent.
  return answer != kAborted;
}

// ---- Help notes -------------------------------------------------------------

constexpr SV kMaterialNotesTitle = "                  ****  Material Properties Help Notes  ****";

constexpr std::array<SV, 2> kMtl1 = {
    "The weight per unit length in air, sea water or fresh water is estimated",
    "for the specified diameter and line type from the built-in database.",
};
constexpr std::array<SV, 2> kMtl2 = {
    "The breaking strength is estimated for the specified diameter and line",
    "type from the built-in database.",
};
constexpr std::array<SV, 3> kMtl3 = {
    "The three compliance coefficients are estimated for the specified",
    "diameter and line type, either from the built-in database or from a",
    "user-input curve of tension versus elongation.",
};
constexpr std::array<SV, 2> kMtl4 = {
    "The dry weight (weight per unit length in air) is estimated for the",
    "specified diameter and line type from the built-in database.",
};
constexpr std::array<SV, 7> kMtl5 = {
    "For taut-wire or tension-leg calculations: computes the length of the",
    "fairlead-attached subline that produces the requested pretension of",
    "the current line type. The line is taken as perfectly vertical, with a",
    "local strain that depends on the height through the line's own weight.",
    "All weights and elastic coefficients of the sublines of the type (and",
    "its fairlead height, pretension and anchor depth) must be provided",
    "first.",
};
// The position in this table selects notes for the all-notes screens, while the item text is what
// a request by number is matched with. Reordering the notes affects the first use, relabelling
// them the second.
constexpr std::array<HelpNote, 5> kMtlNotes = {{
    {"1", false, kMtl1},
    {"2", false, kMtl2},
    {"3", false, kMtl3},
    {"4", false, kMtl4},
    {"5", false, kMtl5},
}};

constexpr std::array<SV, 6> kSource1 = {
    "A user array of (tension, elongation) points gives the three compliance",
    "coefficients. Tensions are in the units of the case (kips or metric",
    "tons); elongations are decimal fractions (an elongation of 10% is",
    "entered as 0.1). The point (0,0) is included automatically, and zero",
    "tensions or elongations are refused.",
    "The coefficients are fitted by least squares, with or without weighting.",
};
constexpr std::array<SV, 4> kSource2 = {
    "The coefficients come from the built-in database for the chosen line",
    "type and the subline diameter. Chain, wire rope and Kevlar obey Hooke's",
    "law, with a single nonzero coefficient; the other synthetic ropes have",
    "three.",
};
constexpr std::array<HelpNote, 2> kSourceNotes = {{{"1", false, kSource1}, {"2", false, kSource2}}};

constexpr std::array<SV, 3> kMedium = {
    "The weight per unit length is estimated from the built-in database for",
    "the chosen medium (air, fresh water or sea water), line type and",
    "subline diameter.",
};
// One note serves all three mediums. Its range label could not be matched by note_for, so HHLP2
// checks the number itself.
constexpr HelpNote kMediumNote = {"1 -> 3", true, kMedium};

constexpr std::array<SV, 2> kRow1 = {"Oil-rig-quality chain data compiled from various sources,", "circa 1975."};
constexpr std::array<SV, 1> kRow2 = {"Data from the Ramnas catalogue, circa 1994."};
constexpr std::array<SV, 1> kRow3 = {"Data from the 1993 Vicinay Cadenas, S.A. catalogue."};
constexpr std::array<SV, 3> kRow4 = {"\"Inextensible\" chain has no tension-related elongation. It serves",
                                     "for comparison with results that neglect the elasticity of the", "line."};
constexpr std::array<SV, 1> kRow6 = {"Oil-rig-quality wire rope data compiled from various sources."};
constexpr std::array<SV, 2> kRow7 = {"Brydon data for \"blocked, unsheathed\" spiral strand wire rope,",
                                     "pre-1995 model."};
constexpr std::array<SV, 2> kRow8 = {"Brydon data for \"blocked, unsheathed\" spiral strand wire rope,",
                                     "revised in 1995."};
constexpr std::array<SV, 2> kRow11 = {"Samson Kevlar stranded rope with a Dacron protective sheath;",
                                      "Samson data for wet rope (ca 1983)."};
constexpr std::array<SV, 1> kRow12 = {"Samson data for wet rope (ca 1983)."};
constexpr std::array<SV, 2> kRow13 = {"Samson Nystron rope, a nylon-polyester composite with a Dacron",
                                      "sheath; Samson data for wet rope (ca 1983)."};
constexpr std::array<SV, 1> kVermeire = {"Data from Vermeire; ca 1985."};
// Rows without a material have no entry, so positions run behind the row numbers: row 6 is at
// index 4, row 11 at 7 and row 16 at 12. The screens in HHLP3 count by these indexes, not by rows.
constexpr std::array<HelpNote, 13> kRowNotes = {{
    {"1", false, kRow1},
    {"2", false, kRow2},
    {"3", false, kRow3},
    {"4", false, kRow4},
    {"6", false, kRow6},
    {"7", false, kRow7},
    {"8", false, kRow8},
    {"11", false, kRow11},
    {"12", false, kRow12},
    {"13", false, kRow13},
    {"14", false, kVermeire},
    {"15", false, kVermeire},
    {"16", false, kVermeire},
}};

// The note of an item, by its item text; nullptr when there is none.
template <std::size_t N>
const HelpNote* note_for(const std::array<HelpNote, N>& notes, std::int32_t LINE) {
  for (const HelpNote& n : notes) {
    // The number is compared as text, so 11 finds the label "11" and a label holding a range never
    // matches. The pointer returned refers to the table passed in and stays valid as long as that
    // table does.
    if (n.item == std::to_string(LINE)) return &n;
  }
  return nullptr;
}

// All notes, screen by screen: a screen is a run of `count` notes from `first`.
struct NoteScreen {
  // Index into the note table, counted from 0; it is not an item number.
  std::size_t first;
  std::size_t count;
};

template <std::size_t N>
void show_note_screens(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE,
                       const std::array<HelpNote, N>& notes, std::span<const NoteScreen> screens) {
  for (std::size_t s = 0; s < screens.size(); ++s) {
    // The first screen is not cleared, because the caller has just written the title on it; later
    // screens carry no title.
    if (s > 0) CLEAR(IOSCRN);
    for (std::size_t i = 0; i < screens[s].count; ++i) write_note(IOSCRN, notes[screens[s].first + i]);
    // Each pause overwrites LINE, so the caller gets the number typed at the last one.
    close_help_screen(IOSCRN, KBD, LINE);
  }
}

}  // namespace

// Shows the facility's menu until the user leaves, with the code left in the case record's LBACK.
// After each entry the loop returns to the menu, so several values can be estimated in one visit.
// The references are the subline's own values, and an entry the user backs out of leaves them as
// they were.
void HELPUS(float& DIAM, float& WETWT, float& DRYWT, float& TBRK, float* ALPHA, const std::int32_t& ITYP) {
  TPCM& t = tpcm;
  for (;;) {
    draw_facility(t.EDUNIT);
    // Written as a negated comparison so that a diameter that is not a number is refused along
    // with zero and negative ones.
    if (!(DIAM > 0.0f)) {
      write_fmt(t.EDUNIT, "(/,A)", SV(" ++> Subline diameter must be input to obtain help."));
      PRSRET(t.EDUNIT, kKeyboardUnit, t.LBACK);
      return;
    }
    draw_entries(t.EDUNIT, t.CREATR);
    ENTSEL(t.LBACK, t.EDUNIT, kKeyboardUnit, t.IPAG);
    if (t.LBACK == kNavHelp) {
      MTLHLP(t.EDUNIT, kKeyboardUnit, t.IPAG, t.CREATR);
      continue;
    }
    if (t.LBACK <= 0) return;
    // Takes the breaking strength that HELP also stores on a compliance request, so that asking
    // for coefficients does not change the subline's TBRK.
    float strength = 0.0f;
    switch (t.LBACK) {
      case kEntryWeight:
        HELP(WETWT, ALPHA, t.NUNTS, DIAM, kHelpWeightInMedium, t.EDUNIT, kKeyboardUnit);
        break;
      case kEntryStrength:
        HELP(TBRK, ALPHA, t.NUNTS, DIAM, kHelpBreakingStrength, t.EDUNIT, kKeyboardUnit);
        break;
      case kEntryCompliance:
        HELP(strength, ALPHA, t.NUNTS, DIAM, kHelpCompliance, t.EDUNIT, kKeyboardUnit);
        break;
      case kEntryDryWeight:
        HELP(DRYWT, ALPHA, t.NUNTS, DIAM, kHelpDryWeight, t.EDUNIT, kKeyboardUnit);
        break;
      case kEntryTautLine:
        // The creator is tested again because the user can type 5 even when the menu does not show
        // it. The test comes first, so the data list and abort question are then skipped too.
        if (t.CREATR != kCreatorStaticMooring && taut_line_confirmed(t.EDUNIT)) TENDNDP(ITYP);
        break;
      default:
        break;
    }
  }
}

// Asks its questions first, then computes, then stores. Leaving any menu returns before the
// outputs are touched. IFLAG decides which question precedes the material menu: the source for
// compliance, the medium for weight in a medium, none for dry weight or breaking strength.
void HELP(float& WLNGTH, float* ALPHA, std::int32_t NUNTS, float OD, std::int32_t IFLAG, std::int32_t EDUNIT,
          std::int32_t KBD) {
  std::int32_t medium = kAir;
  if (IFLAG == kHelpCompliance) {
    const std::int32_t source = compliance_source(EDUNIT, KBD);
    if (source <= 0) return;
    if (source == kUserCurve) {
      // The fit writes ALPHA on its own and needs no material, so WLNGTH stays unchanged on this
      // path.
      FITCRV(ALPHA, EDUNIT, KBD);
      return;
    }
  } else if (IFLAG == kHelpWeightInMedium) {
    medium = medium_choice(EDUNIT, KBD);
    if (medium <= 0) return;
  }
  const std::int32_t row = material_choice(IFLAG, EDUNIT, KBD);
  if (row == 0) return;

  // The row comes from material_choice, which returns only 0 or an offered row, so the index is
  // valid.
  const Material& m = kMaterials[static_cast<std::size_t>(row - 1)];
  const bool metric = NUNTS == kUnitsMetric;
  // The estimates are made aside and stored only when every one is a
  // number: a diameter far out of scale overflows the squares and powers.
  float value = 0.0f;
  std::array<float, 3> alpha = {};
  bool in_range = true;
  switch (IFLAG) {
    case kHelpWeightInMedium:
      value = weight_in_medium(m, medium, OD, metric);
      break;
    case kHelpDryWeight:
      value = dry_weight(m, OD, metric);
      break;
    default: {
      const float TB = strength_kips(m, OD, metric);
      // Only the reported strength is converted to metric tons; TB stays in kips because
      // compliance() expects it so. The first chain at 76.2 mm has TB 970.2 and a value of 440.2.
      value = metric ? TB / kKipsPerTon : TB;
      if (IFLAG == kHelpCompliance) {
        compliance(m, TB, metric, alpha.data());
        // TB needs its own test: if it overflowed to infinity, the divisions would give
        // coefficients of 0, which pass as finite. At the other end, a TB that underflows to 0
        // gives infinite or undefined coefficients, and those are caught by the tests on alpha.
        in_range = std::isfinite(TB) && std::isfinite(alpha[0]) && std::isfinite(alpha[1]) && std::isfinite(alpha[2]);
      }
      break;
    }
  }
  if (!std::isfinite(value) || !in_range) {
    report_out_of_range(EDUNIT, KBD);
    return;
  }
  // On a compliance request this is the breaking strength behind the coefficients, so the caller
  // must pass a variable it can spare.
  WLNGTH = value;
  if (IFLAG == kHelpCompliance) std::copy(alpha.begin(), alpha.end(), ALPHA);
}

void MTLHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE, std::int32_t CREATR) {
  start_help(IOSCRN, kMaterialNotesTitle);
  const bool taut_line = CREATR != kCreatorStaticMooring;
  if (LINE == 0) {
    // Items 1 and 2, then 3 and 4, then 5 alone. Item 5 has its own screen so that first(2) can
    // drop it when the taut-line entry is not offered.
    constexpr std::array<NoteScreen, 3> kScreens = {{{0, 2}, {2, 2}, {4, 1}}};
    show_note_screens(IOSCRN, KBD, LINE, kMtlNotes, std::span(kScreens).first(taut_line ? 3 : 2));
    // The last screen has already ended with its pause; going on would ask the user a second time.
    return;
  }
  // A null note makes write_asked_note show the fallback line, so item 5 reads as having no help
  // where the menu leaves it out.
  const HelpNote* note = (LINE == 5 && !taut_line) ? nullptr : note_for(kMtlNotes, LINE);
  write_asked_note(IOSCRN, LINE, note);
  close_help_screen(IOSCRN, KBD, LINE);
}

// This and the next two routines share the parameter order that menu_choice uses for its notes
// call. LINE is that menu's note number: 0 asks for all notes, and the pause overwrites it.
void HHLP1(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  start_help(IOSCRN, kMaterialNotesTitle);
  if (LINE == 0) {
    constexpr std::array<NoteScreen, 1> kScreens = {{{0, 2}}};
    show_note_screens(IOSCRN, KBD, LINE, kSourceNotes, kScreens);
    return;
  }
  write_asked_note(IOSCRN, LINE, note_for(kSourceNotes, LINE));
  close_help_screen(IOSCRN, KBD, LINE);
}

void HHLP2(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  start_help(IOSCRN, kMaterialNotesTitle);
  if (LINE == 0) {
    write_note(IOSCRN, kMediumNote);
  } else {
    // Numbers 1 to 3 show the same text under their own heading; others get the fallback line.
    write_asked_note(IOSCRN, LINE, LINE >= 1 && LINE <= kMediums ? &kMediumNote : nullptr);
  }
  close_help_screen(IOSCRN, KBD, LINE);
}

void HHLP3(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  start_help(IOSCRN, kMaterialNotesTitle);
  if (LINE == 0) {
    // The screens follow the menu's groups: four chains, three wire ropes, then the six synthetic
    // ropes in two halves. The counts add up to the 13 entries of kRowNotes, so a new note there
    // needs a place here as well.
    constexpr std::array<NoteScreen, 4> kScreens = {{{0, 4}, {4, 3}, {7, 3}, {10, 3}}};
    show_note_screens(IOSCRN, KBD, LINE, kRowNotes, kScreens);
    return;
  }
  write_asked_note(IOSCRN, LINE, note_for(kRowNotes, LINE));
  close_help_screen(IOSCRN, KBD, LINE);
}

}  // namespace harlox
