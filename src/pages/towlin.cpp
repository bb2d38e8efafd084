/*
 * Draws the towline page from the case record, lets the user change the record item by item, and
 * shows the help notes. TOWLIN loops: draw_page prints the current values, ENTSEL puts the user's
 * choice in LBACK, and run_item edits the chosen item in place, so the next drawing shows the
 * result. The loop ends when LBACK is 0 or below, when the coordinate editor ends with a
 * navigation code, or after one drawing when LCOPY is set. The notes sit in one table whose order
 * asked_note and the screen list both depend on.
 */
#include "pages/towlin.hpp"

#include <array>
#include <string_view>

#include "pages/helpnotes.hpp"
#include "pages/sublines.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "util/captions.hpp"
#include "util/cordin.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

using platform::kKeyboardUnit;
using SV = std::string_view;

// Largest number of rows of the line interpolation tables.
constexpr std::int32_t kMaxTableRows = 90;
// Goes between a label and its value. The four item labels defined further down are padded with
// dots to 50 characters each, so with this leader their values start in the same column; keep that
// width when rewording one.
constexpr SV kLeader = "..... ";

// Items of the page.
enum Item : std::int32_t {
  // The values are the numbers printed on the page and typed by the user, and run_item switches on
  // them directly. Changing one means changing the label text and asked_note as well.
  kItemSublines = 1,
  kItemTableLoad = 2,
  kItemSmallestLoad = 3,
  kItemTableRows = 4,
  kItemAddedMass = 5,
  kItemDrag = 6,
  kItemBargePoint = 7,
  kItemTugPoint = 8,
  kItemMomentCentre = 9,
  kItemWaterline = 10,
  kItemAnchor = 11,
  kItemTransparent = 12,
  kItemHeading = 20,
};

// The force caption of the table loads: the first 12 characters.
SV force_caption(const FText<16>& caption) { return caption.view().substr(0, 12); }

// Serves both the page and item 1, which prints the line again above its prompt.
void draw_sublines(std::int32_t unit) {
  write_fmt(unit, "(1X,A,I2,A,A,I7)", SV(" 1) Number of subline segments (Max "), element_slots(), SV(") "),
            SV("............... "), tpcm.NELEM(1));
}

void draw_real(std::int32_t unit, SV label, float value) {
  write_fmt(unit, "(1X,A,A,F10.2)", label, kLeader, value);
}

void draw_load(std::int32_t unit, SV label, float value) {
  write_fmt(unit, "(1X,A,A,F10.2,A)", label, kLeader, value, force_caption(UNITP(tpcm.NUNTS)));
}

// Reads three consecutive floats as x, y and z. The label brings the opening bracket and the
// format adds the closing one.
void draw_point(std::int32_t unit, SV label, const float* r) {
  write_fmt(unit, "(A,F8.2,',',F8.2,',',F8.2,']')", label, r[0], r[1], r[2]);
}

void draw_heading(std::int32_t unit) {
  write_fmt(unit, "(/,1X,A,A,F10.2,A)", SV("20) Tugboat global heading ......................."), kLeader,
            tpcm.BVSAN0(), SV(" Degrees"));
}

constexpr SV kTableLoad = " 2) Maximum horizontal interpolation table load ..";
constexpr SV kSmallestLoad = " 3) Smallest nonzero horizontal load .............";
constexpr SV kAddedMass = " 5) Reset default added mass coefficient .........";
constexpr SV kDrag = " 6) Reset default square-law drag coefficient ....";

// With LCOPY at 0 the screen is cleared first; otherwise the page is added to what the unit
// already holds.
void draw_page(SV PAGE) {
  TPCM& t = tpcm;
  const std::int32_t unit = t.EDUNIT;
  if (t.LCOPY == 0) CLEAR(unit);
  write_fmt(unit, "(17X,A,A,A,/)", SV("****  Page "), PAGE, SV(": Towline Information ****"));
  draw_sublines(unit);
  draw_load(unit, kTableLoad, t.v1.TLOAD);
  draw_load(unit, kSmallestLoad, t.v1.HMIN);
  // I7 fills the seven columns that F10.2 has before its decimal point, so the count lines up with
  // the whole part of the real values above and below.
  write_fmt(unit, "(1X,A,A,I7)", SV(" 4) Number of points in interpolation table(s) ..."), kLeader, t.v1.NTAB);
  draw_real(unit, kAddedMass, t.COFMAS);
  draw_real(unit, kDrag, t.COFDMP);
  write_text(unit, " ");
  draw_point(unit, "  7) Towline attachment point on Barge (x,y,z):  [", t.v1.RACC.at(1, 1));
  draw_point(unit, "  8) Towline attachment point on Tug (x,y,z):    [", t.BRACC().at(1, 1));
  draw_point(unit, "  9) Moment evaluation point on Tug (x,y,z):     [", t.RMCTR.data());
  write_fmt(unit, "(/,1X,A,A,A,/)", SV("10) First buoyant element stays at or below "), SV("waterline:  "),
            YESNO(t.WLFLAG));
  write_fmt(unit, "(1X,A,A,A)", SV("11) Treat barge as an anchor ....................."), kLeader,
            YESNO(t.v1.IANC));
  // Item 12 appears only while the barge is treated as an anchor; run_item makes the same test, so
  // typing 12 has no effect when the line is not shown.
  if (t.v1.IANC == 1) {
    // The item shows "Yes" for a transparent bottom, MOORTP 0.
    TOGGLE(t.MOORTP);
    write_fmt(unit, "(1X,A,A,A)", SV("12) Default bottom boundary is \"transparent\" ....."), kLeader,
              YESNO(t.MOORTP));
    // Flips MOORTP back, since the first flip was made in the record itself; without this, each
    // drawing of the page would change the case.
    TOGGLE(t.MOORTP);
  }
  draw_heading(unit);
}

// Sets every subline's coefficient of every type slot in use.
void reset_coefficients(FArray<float, 25, 150>& coefficients, float value) {
  // The inner loop runs over every element slot, not just the NELEM sublines in use, so sublines
  // gained later by raising the count already carry the value.
  for (std::int32_t ty = 1; ty <= type_slots(); ++ty) {
    for (std::int32_t e = 1; e <= element_slots(); ++e) coefficients(e, ty) = value;
  }
}

// Items 5 and 6: a new default, given to every subline; RETURN changes nothing.
void reset_default(SV caption, float& value, FArray<float, 25, 150>& coefficients) {
  const std::int32_t unit = tpcm.EDUNIT;
  write_fmt(unit, "(/,1X,A,F6.2,/)", caption, value);
  constexpr SV prompt = "Enter new value (<RETURN> to abort replacement): ";
  WRTLIN(prompt, static_cast<std::int32_t>(prompt.size()), unit);
  logical empty = 0;
  CRREAD(value, empty, kKeyboardUnit);
  // Any typed number overwrites coefficients set for single sublines, even when it equals the old
  // default; only an empty answer leaves them alone.
  if (!empty) reset_coefficients(coefficients, value);
}

// Items 7 to 9: the coordinate editor on one point. False when the editor
// ended with a navigation code, which is then left in LBACK.
bool edit_point(SV title, float* r) {
  // Changes the point directly through r, which must address three consecutive floats. The
  // editor's status 0 means stay on the page; any other status replaces the item number in LBACK,
  // so that TOWLIN's caller finds the navigation code there.
  TPCM& t = tpcm;
  std::int32_t status = 0;
  CORDIN(title, r, 1, t.EDUNIT, kKeyboardUnit, status, t.LCOPY, t.IPAG);
  if (status == 0) return true;
  t.LBACK = status;
  return false;
}

// Runs item `item`; false when the page is to return.
bool run_item(std::int32_t item) {
  TPCM& t = tpcm;
  const std::int32_t unit = t.EDUNIT;
  switch (item) {
    case kItemSublines:
      draw_sublines(unit);
      ENTERI(t.NELEM(1), unit, kKeyboardUnit);
      // The entry goes straight into the record, so the limit check has to come after it.
      MAXCHK(t.NELEM(1), element_slots());
      return true;
    case kItemTableLoad:
      draw_load(unit, kTableLoad, t.v1.TLOAD);
      ENTERF(t.v1.TLOAD, unit, kKeyboardUnit);
      return true;
    case kItemSmallestLoad:
      draw_load(unit, kSmallestLoad, t.v1.HMIN);
      ENTERF(t.v1.HMIN, unit, kKeyboardUnit);
      return true;
    case kItemTableRows:
      write_fmt(unit, "(1X,A,I2,A,I2)", SV("Interpolation table size (Max "), kMaxTableRows, SV("): "), t.v1.NTAB);
      ENTERI(t.v1.NTAB, unit, kKeyboardUnit);
      MAXCHK(t.v1.NTAB, kMaxTableRows);
      return true;
    case kItemAddedMass:
      reset_default("Current default added mass coefficient = ", t.COFMAS, t.COFMST);
      return true;
    case kItemDrag:
      reset_default("Current default square-law drag coefficient = ", t.COFDMP, t.COFDMT);
      return true;
    case kItemBargePoint: {
      // The result is kept until the copies below are made: TLNHT repeats the point's z and XSALM
      // its x, and they must follow the edit even when the user leaves the page from the editor.
      const bool stay = edit_point("Towline attachment point on Barge", t.v1.RACC.at(1, 1));
      t.v1.TLNHT = t.v1.RACC(3, 1);
      t.v1.XSALM = t.v1.RACC(1, 1);
      return stay;
    }
    case kItemTugPoint: {
      // Same order as for the barge point, with the second vessel's copies of z and x.
      const bool stay = edit_point("Towline attachment point on Tug", t.BRACC().at(1, 1));
      t.BLNHT() = t.BRACC()(3, 1);
      t.BXSALM() = t.BRACC()(1, 1);
      return stay;
    }
    case kItemMomentCentre:
      return edit_point("Mooring moment evaluation center on Tug", t.RMCTR.data());
    case kItemWaterline:
      TOGGLE2(t.WLFLAG, t.IBATCH, unit, kKeyboardUnit);
      return true;
    case kItemAnchor:
      TOGGLE2(t.v1.IANC, t.IBATCH, unit, kKeyboardUnit);
      return true;
    case kItemTransparent:
      if (t.v1.IANC == 1) {
        // TOGGLE2 works on the flipped value, so the question matches the "transparent" wording. A
        // transparent bottom, MOORTP 0, is flipped for the question; if the user leaves it as it
        // is, the last flip restores 0.
        TOGGLE(t.MOORTP);
        TOGGLE2(t.MOORTP, t.IBATCH, unit, kKeyboardUnit);
        TOGGLE(t.MOORTP);
      }
      return true;
    case kItemHeading:
      draw_heading(unit);
      ENTERF(t.BVSAN0(), unit, kKeyboardUnit);
      return true;
    // Numbers without an item, such as 13 to 19, change nothing and the page is drawn again.
    default:
      return true;
  }
}

// ---- Help notes -------------------------------------------------------------

constexpr SV kTitle = "                   ****  Towline Definition Notes  ****";

constexpr std::array<SV, 3> kNoteSublines = {
    "The number of sublines must be given. Buoys and concentrated weights",
    "count as sublines, so a line broken in the middle by a support buoy",
    "needs at least 3 sublines.",
};
constexpr std::array<SV, 4> kNoteTableLoad = {
    "The largest horizontal load of the internally computed static",
    "load-versus-offset table. It should generally be comparable to the",
    "breaking strength of the weakest subline, although any value is",
    "accepted.",
};
constexpr std::array<SV, 4> kNoteSmallestLoad = {
    "The first nonzero horizontal load of the tables, that is their second",
    "row (the first row is zero load). It should be smaller than any computed",
    "mean line load, typically 0.1% to 1% of the maximum horizontal load.",
    "Exactly zero lets the simulation choose a reasonable default.",
};
constexpr std::array<SV, 3> kNoteTableRows = {
    "The number of table points may be reduced on very slow computers to",
    "speed up data-file checkouts; otherwise it should stay at its maximum",
    "for best precision.",
};
constexpr std::array<SV, 2> kNoteAddedMass = {
    "A changed added-mass coefficient is applied to all sublines; single",
    "sublines can be set afterwards on the subline page.",
};
constexpr std::array<SV, 2> kNoteDrag = {
    "A changed square-law drag coefficient is applied to all sublines; single",
    "sublines can be set afterwards on the subline page.",
};
// Each doubled backslash prints as one, so the sketch's source lines look wider than the picture
// on the screen.
constexpr std::array<SV, 16> kNotePoints = {
    "The (x,y,z) coordinates are given in the vessel coordinate system, the",
    "system that also locates fairleads: right-handed, x toward the bow, y to",
    "port, z positive upward from the keel, with the plan origin at the",
    "vessel centre of gravity.",
    "",
    "                 (Bow)  x",
    "                        ^",
    "                       /|\\",
    "                      / | \\",
    "                     /  |  \\",
    "                    |   |   |",
    "          (Port) y <----+   |",
    "                    |  CG   |",
    "                    |       |",
    "                    |       |",
    "                    |_______|",
};
constexpr std::array<SV, 5> kNoteWaterline = {
    "With \"Yes\" the first buoyant element of the towline (the one closest to",
    "the tug) must lie at or below the water surface, for surface-resident",
    "spring buoys. With \"No\" the water surface is invisible to all buoyant",
    "elements: a simulated element can then end above the water line,",
    "physically impossible but useful in special cases.",
};
constexpr std::array<SV, 6> kNoteAnchor = {
    "With \"Yes\" the simulation models a vessel moored by a single line to a",
    "fixed anchor: the moored vessel uses the tug data, and all barge data",
    "except the towline attachment point are ignored. The anchor height is",
    "set by that attachment point, so an anchor on the bottom in 1000 meters",
    "of water is a barge whose attachment point lies 1000 meters below the",
    "water line.",
};
constexpr std::array<SV, 5> kNoteTransparent = {
    "\"No\" is the normal solid bottom (without uplift at the anchor, the line",
    "lies on the bottom). \"Yes\" makes the bottom transparent, letting the",
    "line hang from the anchor as if there were no bottom; this is normally",
    "used together with individually set anchor depths, for mooring to",
    "towers or docks.",
};
constexpr std::array<SV, 3> kNoteHeading = {
    "The initial (zero-environment) vessel heading relative to the global",
    "zero of angle. The global x axis is often taken toward North, but it is",
    "arbitrary and may, for example, lie along a mooring leg.",
};

// The position matters, not the label: asked_note and kScreens address the notes by index. Items 7
// to 9 share one entry, so a note inserted or moved here requires both to be adjusted.
constexpr std::array<HelpNote, 11> kNotes = {{
    {"1", false, kNoteSublines},
    {"2", false, kNoteTableLoad},
    {"3", false, kNoteSmallestLoad},
    {"4", false, kNoteTableRows},
    {"5", false, kNoteAddedMass},
    {"6", false, kNoteDrag},
    {"7-9", false, kNotePoints},
    {"10", false, kNoteWaterline},
    {"11", false, kNoteAnchor},
    {"12", false, kNoteTransparent},
    {"20", false, kNoteHeading},
}};
// Notes on each screen of the listing of all notes, as (first, count).
constexpr std::array<std::array<std::size_t, 2>, 6> kScreens = {{{0, 2}, {2, 2}, {4, 2}, {6, 1}, {7, 2}, {9, 2}}};

// Turns an item number into an index of kNotes. Items 1 to 6 sit one place lower; after the shared
// note of 7 to 9 the shift is three, so 10 gives index 7 and 12 gives index 9. Other numbers give
// null.
const HelpNote* asked_note(std::int32_t LINE) {
  if (LINE >= 1 && LINE <= 6) return &kNotes[static_cast<std::size_t>(LINE - 1)];
  if (LINE >= 7 && LINE <= 9) return &kNotes[6];
  if (LINE >= 10 && LINE <= 12) return &kNotes[static_cast<std::size_t>(LINE - 3)];
  if (LINE == 20) return &kNotes[10];
  return nullptr;
}

}  // namespace

void TLNHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE, std::int32_t /*CREATR*/) {
  start_help(IOSCRN, kTitle);
  if (LINE == 0) {
    // LINE is not tested again inside the loop, so all six screens are shown even if a number is
    // typed at an earlier pause.
    for (std::size_t s = 0; s < kScreens.size(); ++s) {
      if (s > 0) CLEAR(IOSCRN);
      for (std::size_t i = 0; i < kScreens[s][1]; ++i) write_note(IOSCRN, kNotes[kScreens[s][0] + i]);
      close_help_screen(IOSCRN, KBD, LINE);
    }
    return;
  }
  // The note is looked up before the closing pause, which may overwrite LINE.
  write_asked_note(IOSCRN, LINE, asked_note(LINE));
  close_help_screen(IOSCRN, KBD, LINE);
}

void TOWLIN(std::string_view PAGE) {
  TPCM& t = tpcm;
  for (;;) {
    draw_page(PAGE);
    // A copy run asks nothing: the page is drawn once, and LBACK is set to 0 so that no old code
    // reaches the caller.
    if (t.LCOPY != 0) {
      TWOPG(t.LCOPY, t.EDUNIT);
      t.LBACK = 0;
      return;
    }
    ENTSEL(t.LBACK, t.EDUNIT, kKeyboardUnit, t.IPAG);
    // Tested ahead of the checks below, so that help returns to the page instead of leaving it or
    // being run as an item. IPAG carries the number whose note is wanted, 0 for all, and receives
    // the number typed at the closing pause.
    if (t.LBACK == kNavHelp) {
      TLNHLP(t.EDUNIT, kKeyboardUnit, t.IPAG, t.CREATR);
      continue;
    }
    if (t.LBACK <= 0) return;
    // After an ordinary item LBACK still holds the item number, but the next ENTSEL replaces it
    // before the page can return.
    if (!run_item(t.LBACK)) return;
  }
}

}  // namespace harlox
