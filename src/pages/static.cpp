/*
 * Draws and runs the site conditions page on the shared case record tpcm. STATIC hands page_loop
 * three callbacks: one draws the page, one shows the notes, and one carries out a selected item by
 * editing the record in place. The units and density items open menus that loop only while help is
 * asked for; another answer goes back to the page. DWATR is held in the units that NUNTS names, so
 * code that changes NUNTS or stores a built-in density must scale DWATR to match.
 */
#include "pages/static.hpp"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "pages/helpnotes.hpp"
#include "pages/pageloop.hpp"
#include "pages/unitconvert.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "util/captions.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

using platform::kKeyboardUnit;

constexpr std::string_view kTitle = "                    ****  Page 1: Site conditions  ****";

// Items of the page.
constexpr std::int32_t kItemFirstId = 1;
constexpr std::int32_t kItemSecondId = 2;
constexpr std::int32_t kItemUnits = 3;
constexpr std::int32_t kItemDepth = 4;
constexpr std::int32_t kItemDensity = 5;

// Water densities, lbs/ft^3, and the page's own factor to kgw/m^3 (not the
// whole-case conversion's, which it differs from in the sixth digit).
constexpr float kSeawater = 64.0f;
constexpr float kFreshwater = 62.44f;
// Multiplying goes from English to metric and dividing goes back: 64.0 becomes 64.0 * 16.0185 =
// 1025.184.
constexpr float kDensityFactor = 16.0185f;

// Shown characters of an identification line: 18 groups of 4.
constexpr std::size_t kIdShown = 72;

// Unit captions: base numbers, plus NUNTS.
constexpr std::int32_t kCaptionLength = 7;
// UNITP is given the base plus NUNTS, so the caption follows the unit system without a branch.
constexpr std::int32_t kCaptionDensity = 11;

// The lines from the fifth on of the conversion warning, without their
// indentation of five blanks; the note on conversion choice 2 repeats them.
constexpr std::array<std::string_view, 22> kConversionCare = {
    "This option should be exercised with care.",
    "",
    "Several things to consider:",
    "",
    "1) Executing this option twice will not in general reproduce exactly",
    "the original data file due to floating-point roundoff errors. Thus,",
    "two \"equivalent\" data files (original and twice-converted) will in",
    "general produce slightly differing output streams.",
    "",
    "2) Using this option may compromise the usefulness of",
    "inter-simulation data file transfers since the converted variable",
    "sets differ between simulations. Conversions to an existing data",
    "file should in general be carried out in the originating simulation.",
    "",
    "For example, to transfer a data file from Quilmar (English) to",
    "Corlith (metric), you should do the conversion in Quilmar, then use",
    "the converted QUIDAT file as input to Corlith.",
    "",
    "3) Any user-supplied data that is dimensional must be converted by",
    "hand. For example, WINDSPEC.txt and CRNTSPEC.txt files contain",
    "dimensional data; if they are to be used they must be converted by",
    "the user to the new set of units.",
};

// Added to the conversion warning only when the case takes its wind or current spectrum from a
// user's file.
constexpr std::array<std::string_view, 5> kSpectrumFileNote = {
    "Be aware that the data set to be converted calls for dimensional",
    "user-supplied wind or current spectral data (WINDSPEC.txt or",
    "CRNTSPEC.txt); these data files must be converted separately by",
    "the user to the correct set of units to complete the units",
    "conversion.",
};

// Spectra read from the user's files.
constexpr std::int32_t kWindSpectrumFile = 6;     // WNDTYP: "WINDSPEC.txt"
constexpr std::int32_t kCurrentSpectrumFile = 2;  // CURTYP: "CRNTSPEC.txt"

// STATHLP shows this for item 3 and also for items 1 and 2, which have no note of their own.
constexpr std::array<std::string_view, 6> kUnitsNote = {
    "The data are entered either in English units (feet, inches, kips, etc.)",
    "or in metric units (meters, millimeters, metric tons, etc.), the units",
    "most used in offshore practice: the metric unit of force is the metric",
    "ton, the weight of 1000 kilograms, and not the kiloNewton. Selecting",
    "this item leads to the unit conversion options. Speeds are always",
    "entered and reported in knots, whatever the unit system.",
};
constexpr std::array<std::string_view, 5> kDensityNote = {
    "The water density is set by the user. Changing it changes nothing else",
    "in the data file: neither the draft of a vessel of given displacement",
    "nor the weight in water of an underwater line segment is adjusted.",
    "Such adjustments must be made by hand to keep the hydrostatic",
    "parameters consistent.",
};
constexpr std::array<std::string_view, 5> kRelabelNote = {
    "Apart from the water density value, this option changes only the",
    "displayed dimensional units (feet to meters and the like). It is of",
    "use mainly when a data file is first created; using it twice returns",
    "a data file to its first state. An existing data file is converted",
    "with the other option.",
};

// An empty line is written without the five blanks, so the spacing lines of a note carry no
// trailing blanks.
void write_indented(std::int32_t unit, std::string_view line) {
  write_text(unit, line.empty() ? std::string() : "     " + std::string(line));
}

// The text holds 80 characters, but only the first 72 go between the brackets, the same 72 that
// edit_identification replaces. The format has room for a one-digit item number.
void write_id_line(std::int32_t unit, std::int32_t item, const FText<80>& id) {
  write_fmt(unit, "(1X,I1,A,A,A)", item, std::string_view(") ["), id.view().substr(0, kIdShown),
            std::string_view("]"));
}
// Serves both the page and the entry of item 4, where it puts the old value in view before a new
// one is typed. A depth of 350.5 shows as 350.50.
void write_depth_line(const TPCM& t) {
  write_fmt(t.EDUNIT, "(A,5X,F10.2,A)", std::string_view(" 4) Site water depth: "), t.DEPTH,
            UNITP(kCaptionLength + t.NUNTS));
}
// The number is written as stored, without scaling, so DWATR must already be in the units of the
// caption.
void write_density_line(const TPCM& t) {
  write_fmt(t.EDUNIT, "(A,8X,F10.2,A)", std::string_view(" 5) Water density: "), t.DWATR,
            UNITP(kCaptionDensity + t.NUNTS));
}

void draw_page(TPCM& t) {
  const std::int32_t u = t.EDUNIT;
  // A listing pass (LCOPY not 0) goes through the same lines but must not clear what is already
  // written.
  if (t.LCOPY == 0) CLEAR(u);
  write_text(u, kTitle);
  for (int i = 0; i < 3; ++i) write_text(u, "");
  write_text(u, "     Two-line Identification for this simulation:");
  write_text(u, "");
  write_id_line(u, kItemFirstId, t.CID1P());
  write_id_line(u, kItemSecondId, t.CID2P());
  write_text(u, " ");
  // A units word that is neither code leaves out item 3 and the blank line under it, rather than
  // naming a wrong system; act_on still accepts the number 3.
  if (t.NUNTS == kUnitsEnglish || t.NUNTS == kUnitsMetric) {
    write_text(u, t.NUNTS == kUnitsEnglish ? " 3) Units of measure: English" : " 3) Units of measure: Metric");
    write_text(u, "");
  }
  write_depth_line(t);
  write_density_line(t);
}

// Items 1 and 2: a line typed at "1) :" replaces the first 72 characters;
// whatever is typed is the text, an empty line keeps the old one.
void edit_identification(TPCM& t, std::int32_t item) {
  FText<80>& id = item == kItemFirstId ? t.CID1P() : t.CID2P();
  write_id_line(t.EDUNIT, item, id);
  WRTLIN(item == kItemFirstId ? "1) :" : "2) :", 4, t.EDUNIT);
  std::string line;
  if (platform::units().read_record(kKeyboardUnit, line) != platform::IoResult::Ok) platform::keyboard_ended();
  // Cuts a long line and pads a short one, so that the copy below has exactly 72 characters to
  // take and no tail of the old text remains. A text of 6 characters is stored with 66 blanks
  // after it.
  line.resize(kIdShown, ' ');
  // The test comes after the resize, so a line of blanks also keeps the old text, and so does one
  // whose first visible character stands beyond column 72.
  if (line.find_first_not_of(' ') == std::string::npos) return;
  // Characters 73 to 80 of the stored text are not touched.
  line.copy(id.data(), kIdShown);
}

// A conversion that would store a value that is no number: the message and
// the pause; the case is as it was.
void report_out_of_range(const TPCM& t) {
  write_fmt(t.EDUNIT, "(/,A,/,A)", std::string_view(" ++> The conversion failed: the values are out of range;"),
            std::string_view("     nothing is changed."));
  // A number typed at this pause is dropped, so that it does not act as a selection on the page.
  std::int32_t ignored = 0;
  PRSRET(t.EDUNIT, kKeyboardUnit, ignored);
}

// Choice 1: the unit labels and the density only.
void relabel(TPCM& t) {
  // The work is done on copies that are stored only after the check, so the units and the density
  // change together or not at all.
  std::int32_t units = t.NUNTS;
  float density = t.DWATR;
  TOGGLE(units);
  // After TOGGLE, units names the target system, so metric here means the density is still English
  // and must be multiplied. For a code that is neither, the density stays as it is.
  if (units == kUnitsMetric) {
    density = density * kDensityFactor;
  } else if (units == kUnitsEnglish) {
    density = density / kDensityFactor;
  }
  // Refuses only a result that went out of range from a finite density. A density that was already
  // infinite or no number does not block the change of labels.
  if (!std::isfinite(density) && std::isfinite(t.DWATR)) {
    report_out_of_range(t);
    return;
  }
  t.NUNTS = units;
  t.DWATR = density;
}

// Choice 2: the warning (and the note on the user's spectrum files), the
// abort question, then the whole-case conversion.
void convert_after_warning(TPCM& t) {
  const std::int32_t u = t.EDUNIT;
  CLEAR(u);
  write_text(u, "");
  write_text(u, "");
  write_text(u, "                >>> Warning <<<");
  write_text(u, "");
  for (std::string_view l : kConversionCare) write_indented(u, l);
  if (t.CURTYP == kCurrentSpectrumFile || t.WNDTYP == kWindSpectrumFile) {
    write_text(u, "");
    write_text(u, "");
    write_text(u, "     >>> NOTE:");
    write_text(u, "");
    for (std::string_view l : kSpectrumFileNote) write_indented(u, l);
  }
  // An abort leaves -1 in LBACK. The test of LBACK must stay on the left of the &&, since
  // convert_case_units works on the whole case and may not be called after an abort.
  ABORT0(u, kKeyboardUnit, t.LBACK);
  if (t.LBACK != -1 && !convert_case_units()) report_out_of_range(t);
}

// Both choices lead to the system the case is not in now. One visit carries out at most one
// conversion, because every answer but help ends the loop; a number that is not listed changes
// nothing.
void conversion_menu(TPCM& t) {
  const std::int32_t u = t.EDUNIT;
  for (;;) {
    CLEAR(u);
    // A copy is toggled because the menu needs the name of the target while NUNTS must keep its
    // value until a choice is carried out.
    std::int32_t other = t.NUNTS;
    TOGGLE(other);
    // The three names are each seven characters long, so the words after them stay in the same
    // column; the blank one stands for a code that is neither system.
    const std::string_view name = other == kUnitsMetric    ? "metric "
                                  : other == kUnitsEnglish ? "English"
                                                           : "       ";
    write_text(u, "");
    write_text(u, "      >>> Units Conversion Options <<<");
    write_text(u, "");
    write_fmt(u, "(A,A,A)", std::string_view(" 1) Convert only water density and unit labels to "), name,
              std::string_view(" units"));
    write_fmt(u, "(A,A,A)", std::string_view(" 2) Convert ALL data values and units labels to "), name,
              std::string_view(" units"));
    std::int32_t choice = 0;
    ENTSEL(choice, u, kKeyboardUnit, t.IPAG);
    // IPAG goes to CNVHLP as the line number: 0 shows both notes, another value the note on that
    // choice. The pause there writes IPAG again before the menu is redrawn.
    if (choice == kNavHelp) {
      CNVHLP(u, kKeyboardUnit, t.IPAG);
      continue;
    }
    if (choice == 1) relabel(t);
    if (choice == 2) convert_after_warning(t);
    return;
  }
}

// Changes DWATR and nothing else. Help draws the menu again; an answer that is not listed returns
// with the density kept.
void density_menu(TPCM& t) {
  const std::int32_t u = t.EDUNIT;
  for (;;) {
    if (t.LCOPY == 0) CLEAR(u);
    write_text(u, " -- Water density --");
    write_text(u, "");
    write_text(u, " 1) Seawater");
    write_text(u, " 2) Freshwater");
    write_fmt(u, "(A,A)", std::string_view(" 3) User-specified fluid density in"),
              UNITP(kCaptionDensity + t.NUNTS));
    std::int32_t choice = 0;
    ENTSEL(choice, u, kKeyboardUnit, t.IPAG);
    if (choice == kNavHelp) {
      NOHELP(u, kKeyboardUnit, t.IPAG);
      continue;
    }
    if (choice == 1 || choice == 2) {
      t.DWATR = choice == 1 ? kSeawater : kFreshwater;
      // The two constants are English values, so a metric case needs the factor: freshwater
      // becomes 62.44 * 16.0185 = 1000.195. A typed density is not scaled, since it is entered in
      // the units shown on the menu.
      if (t.NUNTS == kUnitsMetric) t.DWATR = t.DWATR * kDensityFactor;
    } else if (choice == 3) {
      write_density_line(t);
      ENTERF(t.DWATR, u, kKeyboardUnit);
    }
    return;
  }
}

// One selection; false for any that is no item of the page.
bool act_on(TPCM& t, std::int32_t item) {
  // Items 1 and 2 share one handler, which picks the identification line by the number it is
  // given.
  switch (item) {
    case kItemFirstId:
    case kItemSecondId:
      edit_identification(t, item);
      return true;
    case kItemUnits:
      conversion_menu(t);
      return true;
    case kItemDepth:
      write_depth_line(t);
      ENTERF(t.DEPTH, t.EDUNIT, kKeyboardUnit);
      return true;
    case kItemDensity:
      density_menu(t);
      return true;
    default:
      return false;
  }
}

}  // namespace

// The help callback takes the item by reference, so that the number typed at the closing pause of
// the notes gets back to page_loop; act_on needs only the value.
void STATIC() {
  TPCM& t = tpcm;
  page_loop([&] { draw_page(t); }, [&](std::int32_t& item) { STATHLP(t.EDUNIT, kKeyboardUnit, item); },
            [&](std::int32_t item) { return act_on(t, item); });
}

void STATHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  note_title(IOSCRN, "                     ****  Site Definition Notes  ****");
  if (LINE == 0) {
    note_with_label(IOSCRN, "3", kUnitsNote);
    note_with_label(IOSCRN, "5", kDensityNote);
  } else {
    note_item_heading(IOSCRN, LINE);
    // Items 1 to 3 end here. Item 4, and a number above 5, falls through to note_none.
    if (LINE <= kItemUnits) {
      note_body(IOSCRN, kUnitsNote);
    } else if (LINE == kItemDensity) {
      note_body(IOSCRN, kDensityNote);
    } else {
      note_none(IOSCRN);
    }
  }
  PRSRET(IOSCRN, KBD, LINE);
}

void CNVHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  note_title(IOSCRN, "                     ****  Units Conversion Notes  ****");
  if (LINE == 0) {
    note_with_label(IOSCRN, "1", kRelabelNote);
    note_with_label(IOSCRN, "2", kConversionCare);
  } else {
    note_item_heading(IOSCRN, LINE);
    // LINE is not 0 at this point, so the test takes choice 1 and negative numbers.
    if (LINE <= 1) {
      note_body(IOSCRN, kRelabelNote);
    } else if (LINE == 2) {
      note_body(IOSCRN, kConversionCare);
    } else {
      note_none(IOSCRN);
    }
  }
  // LINE is overwritten here, so the pause has to come after the tests that choose the note.
  PRSRET(IOSCRN, KBD, LINE);
}

}  // namespace harlox
