/*
 * Runs the regular wave page as a loop over the shared case record: draw lists the items, ENTSEL
 * reads an answer into LBACK, and select edits the chosen item or REGHLP shows notes. An answer
 * that is neither help nor an item number from 1 to 6 ends the loop and stays in LBACK for the
 * caller. LEXTND turns the page into one for line extensions, which changes the title, the
 * captions and the items offered. SLPHT serves as slope, height or extension amplitude, depending
 * on LSLPHT and LEXTND.
 */
#include "pages/morreg.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "pages/frame.hpp"
#include "pages/note_screens.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "util/autorp.hpp"
#include "util/captions.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

using sv = std::string_view;

constexpr std::int32_t kKbd = platform::kKeyboardUnit;
constexpr std::int32_t kMaxPeriods = 100;     // room in T
constexpr std::int32_t kPeriodsPerLine = 6;
constexpr std::int32_t kCaptionDegrees = 2;   // UNITP " degrees"
constexpr std::int32_t kCaptionLength = 7;    // UNITP " feet" (English; metric next)
constexpr std::int32_t kHelpWithExtension = 2;  // REGHLP: add the line-extension note
constexpr std::int32_t kSlope = 1;            // LSLPHT: SLPHT is a slope
constexpr std::int32_t kExtensionOn = 1;      // LEXTND

enum Item : std::int32_t {
  kItemCount = 1,
  kItemPeriods = 2,
  kItemSlopeOrHeight = 3,
  kItemAmplitude = 4,
  kItemHeading = 6,
};

class RegularWavePage {
 public:
  explicit RegularWavePage(sv page) : page_(page) {}

  void run() {
    const std::int32_t u = t_.EDUNIT;
    for (;;) {
      draw();
      // A listing pass draws once and asks nothing. LBACK is cleared so that no navigation code
      // from an earlier page is left for the caller.
      if (t_.LCOPY != 0) {
        t_.LBACK = 0;
        TWOPG(t_.LCOPY, u);
        return;
      }
      ENTSEL(t_.LBACK, u, kKbd, t_.IPAG);
      const std::int32_t n = t_.LBACK;
      // Help is tested before the range check so that its code is taken neither for an exit nor
      // for an item. The loop then draws the page again.
      if (n == kNavHelp) {
        REGHLP(u, kKbd, t_.IPAG, kHelpWithExtension);
      } else if (n <= 0 || n > kItemHeading) {
        return;  // a number from 7 on goes on to the next page
      } else {
        select(n);
      }
    }
  }

 private:
  std::int32_t extension() const { return t_.v1.LEXTND; }
  // "Viza" in the VIZA product, "Line" elsewhere.
  sv extension_word() const { return t_.CREATR == kCreatorViza ? "Viza" : "Line"; }
  // Both words are seven characters wide, so the value column of item 4 stays put when the toggle
  // changes.
  sv slope_word() const { return t_.LSLPHT == kSlope ? " slope " : " height"; }
  bool heading_offered() const { return extension() == 0 && t_.LRANDM == 0 && t_.LSWELL == 0; }

  void draw() {
    const std::int32_t u = t_.EDUNIT;
    if (t_.LCOPY == 0) CLEAR(u);
    std::string title = "****  Page ";
    if (extension() == 0) {
      title.append(page_).append(": Regular Wave Characteristics  ****");
      write_at_column(u, 14, title);
    } else {
      title.append(page_).append(": ").append(extension_word()).append(" Extension ").append("Characteristics  ****");
      write_at_column(u, 13, title);
    }
    write_text(u, "");
    write_text(u, "");
    write_line(kItemCount);
    // A zero count drops the caption along with the table, since the loop below then has no rows.
    if (t_.NWP != 0) write_text(u, " 2) Periods (seconds) --");
    // A negative count from a file lists the whole table, as a count above it does.
    const std::int32_t n = t_.NWP >= 0 && t_.NWP <= kMaxPeriods ? t_.NWP : kMaxPeriods;
    std::vector<fmt::Item> items;
    // Each row is written as a record of its own. A count of 8 gives one row for T(1) to T(6) and
    // a second for T(7) and T(8).
    for (std::int32_t first = 1; first <= n; first += kPeriodsPerLine) {
      items.clear();
      for (std::int32_t i = first; i <= std::min(n, first + kPeriodsPerLine - 1); ++i) items.emplace_back(t_.T(i));
      write_record_set(u, fmt::format("(1X,6F13.2)", items));
    }
    write_text(u, " ");
    if (extension() != kExtensionOn) {
      write_fmt(u, "(A,A)", sv(" 3) Use constant wave height or wave slope: "), slope_word());
    }
    // Drawing changes the record here. It must come before item 4 is written, and it undoes a
    // toggle made through item 3 while an extension is on. The slope setting does not come back
    // when the extension is switched off later.
    if (extension() != 0) t_.LSLPHT = 0;  // an extension amplitude is a length
    write_line(kItemAmplitude);
    write_text(u, "");
    if (heading_offered()) write_line(kItemHeading);
  }

  // Expects item 1, 4 or 6. The last branch takes any other number and prints the heading line, so
  // a new item needs a branch ahead of it.
  void write_line(std::int32_t n) {
    const std::int32_t u = t_.EDUNIT;
    if (n == kItemCount) {
      write_fmt(u, "(1X,A,I3,A,I3)", sv("1) Number of different periods (Max "), kMaxPeriods, sv("): "), t_.NWP);
    } else if (n == kItemAmplitude && extension() == 0) {
      // A slope is captioned in degrees. A height takes caption 7 plus the unit system, so NUNTS 0
      // gives 7, feet, and NUNTS 1 gives 8, the metric caption.
      const std::int32_t caption = t_.LSLPHT == kSlope ? kCaptionDegrees : kCaptionLength + t_.NUNTS;
      write_fmt(u, "(1X,A,A,A,F11.2,A16)", sv("4) Wave"), slope_word(), sv(" ............................."),
                t_.SLPHT, UNITP(caption));
    } else if (n == kItemAmplitude) {
      write_fmt(u, "(1X,A,A,A,F11.2,A16)", sv("4) "), extension_word(), sv(" extension amplitude:"), t_.SLPHT,
                UNITP(kCaptionLength + t_.NUNTS));
    } else {
      write_fmt(u, "(1X,A,F11.2,A)", sv("6) Wave heading ............................"), t_.WAVHDG(1),
                sv(" degrees"));
    }
  }

  void select(std::int32_t n) {
    const std::int32_t u = t_.EDUNIT;
    switch (n) {
      case kItemCount:
        write_line(kItemCount);
        // Changes the count but not the table, so raising it from 5 to 8 brings whatever T(6) to
        // T(8) already hold into use.
        ENTERI(t_.NWP, u, kKbd);
        MAXCHK(t_.NWP, kMaxPeriods);
        return;
      case kItemPeriods:
        // The table editor never changes the count; a count from a file is
        // used as at most the table's room.
        AUTORP("  -- Table of periods (seconds) --", t_.T.data(), std::clamp(t_.NWP, 0, kMaxPeriods), kMaxPeriods, u,
               kKbd, t_.LCOPY);
        return;
      case kItemSlopeOrHeight:
        // The toggle is given LSLPHT but not SLPHT, so the number stays and its meaning changes: a
        // height of 3.00 feet becomes a slope of 3.00 degrees until item 4 is entered again.
        TOGGLE3(t_.LSLPHT, t_.IBATCH, u, kKbd, "Slope", "Height");
        return;
      case kItemAmplitude:
        write_line(kItemAmplitude);
        ENTERF(t_.SLPHT, u, kKbd);
        return;
      case kItemHeading:
        if (extension() != 0 || t_.LRANDM == 1 || t_.LSWELL != 0) return;
        write_line(kItemHeading);
        ENTERF(t_.WAVHDG(1), u, kKbd);
        return;
      default:
        return;  // item 5 does not exist
    }
  }

  TPCM& t_ = tpcm;
  sv page_;
};

void note_periods(std::int32_t u) {
  write_note(u, {"The period array is used for the RAOs and for the spectral integrations",
                 "of the response to random seas. It should span all periods at which",
                 "irregular wave or swell energy is substantial. Whenever irregular-wave",
                 "computations are to be done the periods MUST be equally spaced, which",
                 "the \"auto repeat\" feature of the table editor assures."});
}

// For a significant height SWH of 4, the recommended constant height is 4 / 1.414 = 2.83. Its
// amplitude is 1.414 and its RMS 1.414 / 1.414 = 1.0, which equals SWH / 4. HLPFLG adds the
// extension paragraph when it is kHelpWithExtension, the value this page passes.
void note_height(std::int32_t u, std::int32_t HLPFLG) {
  write_note(u, {"RAOs are computed at every period with a uniform wave height or slope,",
                 "chosen by the toggle. The value should reflect the irregular waves of",
                 "greatest engineering interest, because nonlinear damping and square-law",
                 "driving forces depend on it. Recommendation: a constant height of",
                 "SWH/SQRT[2] (the regular wave's RMS A/SQRT[2] matched to the spectrum's",
                 "RMS SWH/4); a constant slope: the slope of a wave of height SWH/SQRT[2]",
                 "at the spectral peak period Tp. Both give the same wave at Tp but",
                 "different \"equivalent linear damping\" elsewhere. For the related",
                 "programs that take several spectra in one run, use the most important",
                 "spectrum; with a wind sea and a swell, use engineering judgement."});
  if (HLPFLG == kHelpWithExtension) {
    write_text(u, "");
    write_text(u, "     Note: If a \"mooring extension\" option is in effect, the amplitude of the ");
    write_text(u, "     extensions must be specified here.");
  }
}

void note_heading_angles(std::int32_t u) {
  write_note(u, {"Angles are measured in a right-handed earth-fixed global system with z",
                 "up, from the positive x axis, counter-clockwise. The heading is the",
                 "direction toward which the waves travel (180 degrees toward negative x,",
                 "90 degrees toward positive y). With a vessel heading of zero the global",
                 "and vessel systems coincide."});
  heading_sketch(u);
}

}  // namespace

void MORREG(std::string_view PAGE) {
  RegularWavePage page(PAGE);
  page.run();
}

// LINE arrives by value and the pauses work on the local answer, so the caller's item number is
// left as it was. The page passes IPAG here, the same variable it gave to ENTSEL.
void REGHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE, std::int32_t HLPFLG) {
  help_title(IOSCRN, 19, "****  Regular Wave Definition Notes  ****");
  std::int32_t answer = LINE;
  if (LINE != 0) {
    item_heading(IOSCRN, LINE);
    if (LINE == kItemPeriods) {
      // Items 3 and 4 share one note because the toggle and the value are chosen together. Items
      // without a note, such as 1, get the "sorry" line.
      note_periods(IOSCRN);
    } else if (LINE == kItemSlopeOrHeight || LINE == kItemAmplitude) {
      note_height(IOSCRN, HLPFLG);
    } else if (LINE == kItemHeading) {
      note_heading_angles(IOSCRN);
    } else {
      write_sorry(IOSCRN, kSorryLine);
    }
    help_pause(IOSCRN, KBD, answer);
    return;
  }
  note_heading(IOSCRN, "2");
  note_periods(IOSCRN);
  next_help_screen(IOSCRN, KBD, answer);
  items_heading(IOSCRN, "3 -> 4");
  note_height(IOSCRN, HLPFLG);
  next_help_screen(IOSCRN, KBD, answer);
  note_heading(IOSCRN, "6");
  note_heading_angles(IOSCRN);
  help_pause(IOSCRN, KBD, answer);
}

}  // namespace harlox
