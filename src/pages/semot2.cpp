/*
 * Runs a page of output switches through page_loop, which is given three callbacks: one draws the
 * page from the case record, one shows the help notes and one acts on a chosen item. Nothing is
 * kept here between visits; the settings live in tpcm, so a change shows at the next drawing.
 * act_on edits a field of the record or calls a menu function. SMO2HP takes its notes from
 * constant arrays and shows either all of them, screen by screen, or the one asked for.
 */
#include "pages/semot2.hpp"

#include <array>
#include <string>

#include "pages/helpnotes.hpp"
#include "pages/morot2.hpp"
#include "pages/pageloop.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "util/captions.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

using platform::kKeyboardUnit;

constexpr std::int32_t kConsoleUnit = 6;  // IUNIT of the console on this page
constexpr std::int32_t kLastItem = 10;
constexpr std::size_t kForceCaption = 12;  // characters of the force caption shown

// A switch line: two pieces of label, 65 columns together, then Yes, No or Awk.
struct SwitchLine {
  std::string_view first;
  std::string_view second;
};
constexpr SwitchLine kItem1{"  1) Output force/torque RAOs ..................", "................ "};
constexpr SwitchLine kItem2{"  2) Output motion RAOs ........................", "................ "};
constexpr SwitchLine kItem3{"  3) Output RAOs for all spread sea angles .... ", "................ "};
constexpr SwitchLine kItem5{"  5) Utilize ONLY square law driving forces ....", "................ "};
constexpr SwitchLine kItem6{"  6) Simulate TLP mooring (\"phantom weight\") ...", "................ "};
// The two pieces must add up to 65 characters so that the words printed after them all start in
// column 66. A dot too many or too few stops the build here. A new switch line belongs in this
// check.
static_assert(kItem1.first.size() + kItem1.second.size() == 65 && kItem2.first.size() + kItem2.second.size() == 65 &&
              kItem3.first.size() + kItem3.second.size() == 65 && kItem5.first.size() + kItem5.second.size() == 65 &&
              kItem6.first.size() + kItem6.second.size() == 65);
constexpr std::string_view kItem7a = "  7) Phantom weight value ...................";
constexpr std::string_view kItem7b = "......... ";
// 55 characters plus the nine of F9.2 end the number in column 64, next to the column of the
// switch words.
static_assert(kItem7a.size() + kItem7b.size() == 55);

// Entry k is the text for SQLFRC = k, so the order is tied to the stored codes and cannot be
// changed alone.
std::array<OptionName, 3> square_law_names() {
  return {OptionName("<<Resonant damping ONLY, no square-law driving forces>>"),
          OptionName("<<Full square-law driving force calculation at all wave periods>>"),
          OptionName("<<Resonant damping PLUS square-law driving forces on fixed vessel>>")};
}

void switch_line(std::int32_t u, const SwitchLine& l, std::int32_t value) {
  write_fmt(u, "(A,A,A)", l.first, l.second, YESNO(value));
}

// Used both for drawing and just before a new value is read, so that the user sees the present
// value with its unit. The caption is cut to kForceCaption characters; a shorter one passes whole,
// because substr from position 0 accepts it.
void write_item7(const TPCM& t) {
  write_fmt(t.EDUNIT, "(A,A,F9.2,A)", kItem7a, kItem7b, t.TLP_TENSION,
            UNITP(t.NUNTS).view().substr(0, kForceCaption));
}

void draw_page(const TPCM& t, std::string_view page, const std::array<OptionName, 3>& SQLTYP) {
  const std::int32_t u = t.EDUNIT;
  // While LCOPY is set the screen is not cleared, and the page follows whatever was written before
  // it.
  if (t.LCOPY == 0) CLEAR(u);
  write_text(u, "                  ****  Page " + std::string(page) + ": More output options  ****");
  write_text(u, "");
  write_text(u, "");
  switch_line(u, kItem1, t.LFORCE);
  switch_line(u, kItem2, t.LMOTN);
  // Intermediate angles exist only in a spread sea, so the line is left out otherwise. The items
  // below keep their numbers.
  if (t.LSPRED != 0) switch_line(u, kItem3, t.ALLRAO);
  write_text(u, "");
  write_text(u, "  4) Square-law driving force treatment:");
  write_text(u, "");
  // The code is used as an array index, so it is checked first. A stored -1 or 3 prints a default
  // OptionName; without the test, -1 would become a huge index in the cast.
  const bool known = t.SQLFRC >= 0 && t.SQLFRC <= 2;
  write_fmt(u, "(5X,A)", known ? SQLTYP[static_cast<std::size_t>(t.SQLFRC)] : OptionName());
  write_text(u, "");
  switch_line(u, kItem5, t.DRAG_ONLY);
  switch_line(u, kItem6, t.LPHANTOM_WGHT);
  // Switching item 6 off hides the weight but leaves TLP_TENSION as it was, so the old value is
  // back when the item is switched on again.
  if (t.LPHANTOM_WGHT != 0) write_item7(t);
  if (t.IUNIT == kConsoleUnit) {
    write_text(u, "");
    write_text(u, "  9) Output goes to Console");
  } else if (t.IUNIT == kReportFileUnit && t.IDRIVE == 0) {
    write_text(u, "");
    write_text(u, "  9) Output goes to Disk, on logged drive");
  } else if (t.IUNIT == kReportFileUnit && t.IDRIVE > 0) {
    write_text(u, "");
    write_text(u, "  9) Output goes to Disk, on drive C");
  }
  write_text(u, t.NBUG0 != 0 ? " 10) Debug option is on" : " 10) Debug option is off");
}

void toggle(TPCM& t, std::int32_t& flag) { TOGGLE2(flag, t.IBATCH, t.EDUNIT, kKeyboardUnit); }

// Item 8 has no line on the page and no case here, so it changes nothing, although SEMOT2 counts
// it as handled.
void act_on(TPCM& t, std::int32_t item, const std::array<OptionName, 3>& SQLTYP) {
  switch (item) {
    case 1: toggle(t, t.LFORCE); break;
    case 2: toggle(t, t.LMOTN); break;
    case 3: toggle(t, t.ALLRAO); break;
    case 4: square_law_menu(SQLTYP); break;
    case 5: toggle(t, t.DRAG_ONLY); break;
    case 6: toggle(t, t.LPHANTOM_WGHT); break;
    case 7:
      write_item7(t);
      ENTERF(t.TLP_TENSION, t.EDUNIT, kKeyboardUnit);
      break;
    case 9: output_device_menu(); break;
    case 10: TOGGLE3(t.NBUG0, t.IBATCH, t.EDUNIT, kKeyboardUnit, "On", "Off"); break;
    default: break;
  }
}

}  // namespace

void SEMOT2(std::string_view PAGE) {
  TPCM& t = tpcm;
  // Built once per visit. Two callbacks hold it by reference, so it has to live until page_loop
  // returns.
  const std::array<OptionName, 3> SQLTYP = square_law_names();
  page_loop([&] { draw_page(t, PAGE, SQLTYP); }, [&](std::int32_t& item) { SMO2HP(t.EDUNIT, kKeyboardUnit, item); },
            [&](std::int32_t item) {
              // Numbers outside 1 to 10 are turned down before act_on and leave the record
              // untouched; the false tells page_loop that no item was handled.
              if (item <= 0 || item > kLastItem) return false;
              act_on(t, item, SQLTYP);
              return true;
            });
}

// ---- Help notes ----------------------------------------------------------------

namespace {

constexpr std::string_view kH12[] = {
    "The output of motions and the output of loads can each be included or",
    "excluded.",
};
constexpr std::string_view kH3[] = {
    "When azimuthal spreading of the wave energy is specified, the RAO data",
    "for the intermediate angles on either side of the direction of maximum",
    "seas can be included in or excluded from the output.",
};
constexpr std::string_view kH4[] = {
    "The semisubmersible hull model offers several treatments of the",
    "square-law hydrodynamic driving and damping forces on submerged",
    "members; details on this item's sub-page.",
};
constexpr std::string_view kH5[] = {
    "The wave driving force on a submerged member has three components by",
    "phase relative to the undisturbed water-particle acceleration:",
    "\"reactive\" (in phase), \"restorative\" (180 degrees out of phase) and",
    "\"dissipative\" (90 degrees out of phase); for semisubmersibles the",
    "dissipative part is dominated by square-law drag. The flag isolates the",
    "cumulative vessel-wide dissipative contributions to the net driving",
    "forces, a specialised feature used mainly by Kelvane for checking the",
    "square-law driving-force model.",
};
// One text for the switch and its value, because the procedure that yields the weight also
// explains when to use the switch.
constexpr std::string_view kH67[] = {
    "This hull-motion product is used beside the comprehensive environmental",
    "simulations of semisubmersible-type structures, to give RAOs over a",
    "wider range of waves than those simulations, which handle one",
    "environment per run. It cannot estimate the effect of moorings and",
    "risers on the RAOs; the phantom weight approximates a moored structure",
    "without knowing the mooring system, wind or current. This cannot reach",
    "the quality of a comprehensive simulation with the full mooring and",
    "environment, and it needs engineering judgement.",
    "",
    "Procedure: from a comprehensive run pick an environment whose mean",
    "offset state (net mooring force, mean pull-down, mean trim and heel)",
    "suits. Take the hydrostatic and mass properties (displacement, draft,",
    "KB, KG, gyradii) and all natural periods from the physical",
    "characteristics summary (section I) of its SEMISUM.ktxt report and fix",
    "them in the input of this product. Set the phantom weight equal, except",
    "for sign, to the net mean vertical mooring and riser load (\"VFz+\") of",
    "its XCLDAT.ktxt file; the phantom weight is normally positive, though",
    "that is not required. Mean trim and heel can be set too (rarely worth",
    "it), and the forward speed of the comprehensive run may be applied.",
};
constexpr std::string_view kH10[] = {
    "With debug \"on\", a stream of debugging information goes to the screen",
    "during execution, useful in support discussions with Kelvane to",
    "pinpoint execution problems.",
};

// Numbers up to 2 give the shared first note, negative ones too; 0 does not come here, since
// SMO2HP answers it with all notes. Items 8 and 9 and numbers above 10 give an empty note, which
// the caller turns into the note_none message.
NoteLines single_note(std::int32_t item) {
  if (item <= 2) return kH12;
  switch (item) {
    case 3: return kH3;
    case 4: return kH4;
    case 5: return kH5;
    case 6:
    case 7: return kH67;
    case 10: return kH10;
    default: return {};
  }
}

}  // namespace

void SMO2HP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  note_title(IOSCRN, "                     ****  Output Definition Notes  ****");
  if (LINE == 0) {
    note_with_label(IOSCRN, "1, 2", kH12, true);
    note_with_label(IOSCRN, "3", kH3);
    note_with_label(IOSCRN, "4", kH4);
    note_pause(IOSCRN, KBD, LINE, true);
    note_with_label(IOSCRN, "5", kH5);
    note_pause(IOSCRN, KBD, LINE, true);
    note_with_label(IOSCRN, "6,7", kH67);
    note_pause(IOSCRN, KBD, LINE, true);
    note_with_label(IOSCRN, "10", kH10);
    note_pause(IOSCRN, KBD, LINE, false);
    return;
  }
  note_item_heading(IOSCRN, LINE);
  if (const NoteLines note = single_note(LINE); !note.empty()) {
    note_body(IOSCRN, note);
  } else {
    note_none(IOSCRN);
  }
  PRSRET(IOSCRN, KBD, LINE);
}

}  // namespace harlox
