/*
 * Edits the current data of the case in the shared record tpcm: speed, heading, variation with
 * depth and, when FRESLM is 0, the spectrum in time. CURENT runs a CurrentPage, whose loop draws
 * the page, reads an item into LBACK, lets dispatch handle it and then lets tail do the work of
 * the legacy depth table, which CRNTIN edits on a screen of its own. A list may rewrite LBACK to
 * steer tail, so dispatch must come first. The white spectrum's density is derived from speed and
 * RMS fraction and is recomputed when either is typed. The CURHLP routines write the help.
 */
#include "pages/curent.hpp"

#include <algorithm>
#include <string>

#include "pages/frame.hpp"
#include "pages/note_screens.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "util/captions.hpp"
#include "util/cordin.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/ftext.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kKbd = platform::kKeyboardUnit;

// Depth variation (LCSTCR).
constexpr std::int32_t kProfileTable = 2;  // the rows DPTHI, VELI of the case
constexpr std::int32_t kProfileChoices = 4;
// Current spectrum types (CURTYP).
constexpr std::int32_t kSpectrumSteady = 0;
constexpr std::int32_t kSpectrumPoint = 1;  // one typed value, CURDEN
constexpr std::int32_t kSpectrumWhite = 3;  // band-limited white, CURDEN derived
constexpr std::int32_t kSpectrumChoices = 4;

constexpr std::int32_t kMaxRows = 5;  // room in DPTHI and VELI

// Items of the page.
constexpr std::int32_t kItemSpeed = 1;
constexpr std::int32_t kItemHeading = 2;
constexpr std::int32_t kItemProfile = 3;
constexpr std::int32_t kItemRows = 4;
constexpr std::int32_t kItemTable = 5;
constexpr std::int32_t kItemSpectrum = 6;
constexpr std::int32_t kItemRms = 7;

// The squared knot in the case's units, and the white spectrum's band width
// (0.02 Hz) in rad/s, as the editor has always taken them.
constexpr float kKnotSquaredFeet = 2.846f;     // (ft/s)^2 per knot^2
constexpr float kKnotSquaredMeters = 0.2644f;  // (m/s)^2 per knot^2
// The width is 0.02 Hz times 2*pi, about 0.1257 rad/s.
constexpr float kWhiteBand = 0.1257f;

// Indexed by the depth variation code, 0 to 3; the menu and the help notes number the same choices
// 1 to 4.
constexpr std::string_view kProfileNames[kProfileChoices] = {
    " 1/7 power law", " No variation", " User-Specified (legacy)", " User-Specified (CRNTPROF)"};

constexpr std::string_view kTableCaption = "Current Speed Profile Specification";

// The name of a depth variation code, 30 characters; blank for a code
// outside the list.
FText<30> profile_name(std::int32_t code) {
  return FText<30>(code >= 0 && code < kProfileChoices ? kProfileNames[code] : std::string_view());
}

// The rows in use of a stored count.
std::int32_t rows_in_use(std::int32_t n) { return std::clamp(n, 0, kMaxRows); }

class CurrentPage {
 public:
  CurrentPage(std::int32_t freslm, std::string_view page) : freslm_(freslm), page_(page) {
    const bool metric = t_.NUNTS == kUnitsMetric;
    spxunt_ = metric ? " meters^2/sec" : " feet^2/sec";
    // Units are settled once, when the page opens. The factor is 2.846/0.1257, about 22.64, in
    // feet and 0.2644/0.1257, about 2.10, in metric units.
    denfac_ = (metric ? kKnotSquaredMeters : kKnotSquaredFeet) / kWhiteBand;
  }

  void run() {
    for (;;) {
      draw();
      bool to_tail = true;
      if (t_.LCOPY != 0) {
        // A listing pass reads no item. LBACK is cleared so that an earlier selection does not
        // linger in the record, and tail then adds the table if the case uses one and ends the
        // loop.
        t_.LBACK = 0;
        TWOPG(t_.LCOPY, t_.EDUNIT);
      } else {
        ENTSEL(t_.LBACK, t_.EDUNIT, kKbd, t_.IPAG);
        if (t_.LBACK == kNavHelp) {
          CURHLP1(t_.EDUNIT, kKbd, t_.IPAG, t_.CREATR);
          // Help goes straight back to the drawing and skips tail, which would otherwise act on
          // the code in LBACK.
          continue;
        }
        // A blank or any other navigation code leaves the page, and stays in LBACK for the caller
        // to read.
        if (t_.LBACK <= 0) return;
        // The item is passed by value because profile_list may put another item number in LBACK,
        // which tail reads next.
        to_tail = dispatch(t_.LBACK);
      }
      if (to_tail && !tail()) return;
    }
  }

 private:
  void draw() {
    const std::int32_t u = t_.EDUNIT;
    if (t_.LCOPY == 0) CLEAR(u);
    // Remembers the choice in force at this drawing, so that aborting the table can bring it back;
    // see tail.
    lcstcrsav_ = t_.LCSTCR;
    std::string title = "****  Page ";
    title.append(page_).append(": Current Conditions  ****");
    write_at_column(u, 18, title);
    for (int i = 0; i < 3; ++i) write_text(u, "");
    write_item(kItemSpeed);
    write_item(kItemHeading);
    write_fmt(u, "(1X,A,A)", std::string_view(" 3) Current variation with depth ..............."),
              profile_name(t_.LCSTCR));
    if (t_.LCSTCR == kProfileTable) {
      write_item(kItemRows);
      write_fmt(u, "(1X,A)", std::string_view(" 5) Specify current variation with depth"));
    }
    // With FRESLM not 0 the page ends here. The spectrum items are then also refused in dispatch
    // and rms_offered, so a number typed for a hidden item changes nothing.
    if (freslm_ != 0) return;
    write_text(u, "");
    write_fmt(u, "(1X,A,A)", std::string_view(" 6) Current spectral type ......................"),
              CURPRT(t_.CURTYP + 1));
    if (t_.CURTYP == kSpectrumPoint || t_.CURTYP == kSpectrumWhite) write_density();
    if (rms_offered()) write_item(kItemRms);
  }

  // The lines of items 1, 2, 4 and 7 as listed and as written again before
  // their prompts.
  void write_item(std::int32_t n) {
    const std::int32_t u = t_.EDUNIT;
    using sv = std::string_view;
    switch (n) {
      case kItemSpeed:
        write_fmt(u, "(1X,A,F11.2,A)", sv(" 1) Current speed .............................."), t_.CURSPD,
                  sv(" knots"));
        break;
      case kItemHeading:
        write_fmt(u, "(1X,A,F11.2,A)", sv(" 2) Current heading  ..........................."), t_.CURHDG,
                  sv(" degrees"));
        break;
      case kItemRows:
        write_fmt(u, "(1X,A,I1,') ',9X,I1)", sv(" 4) Number of points in current profile (Max "), kMaxRows,
                  rows_in_use(t_.NCURNT));
        break;
      // Serves item 7 but catches any other number too, so a further item written through here
      // needs a case of its own.
      default:
        write_text(u, "");
        write_fmt(u, "(1X,A,F12.3)", sv(" 7) Fractional RMS current variation ..........."), t_.RMS_CRNT);
        break;
    }
  }

  void write_density() {
    write_fmt(t_.EDUNIT, "(1X,A,E10.3,A)", std::string_view("    Current speed spectral density ............."),
              t_.CURDEN, FText<18>(spxunt_));
  }

  // Item 7: the white spectrum's parameter; a tension-leg case also uses it
  // with any spectrum that varies in time.
  bool rms_offered() const {
    // The white spectrum gets the item in any case type. A tension-leg case gets it also for the
    // types coded 1 and 2, but not for a steady current.
    return freslm_ == 0 &&
           (t_.CURTYP == kSpectrumWhite || (t_.CREATR == kCreatorTlp && t_.CURTYP != kSpectrumSteady));
  }

  // The band-limited white level: the mean-square speed fluctuation in the
  // case's units, spread over the band.
  void white_level() {
    // Other types keep their density, which matters for the point spectrum, where it is a typed
    // value.
    if (t_.CURTYP != kSpectrumWhite) return;
    // The fraction times the mean speed is the RMS fluctuation in knots; its square times denfac_
    // is the level. In feet, 2 knots with a fraction of 0.10 give 0.2 knots, 0.04 squared, and a
    // density of about 0.906.
    const float rms = t_.CURSPD * t_.RMS_CRNT;
    t_.CURDEN = rms * rms * denfac_;
  }

  // An item selected on the page; false when the page is drawn again at once.
  bool dispatch(std::int32_t n) {
    switch (n) {
      case kItemSpeed:
        write_item(kItemSpeed);
        ENTERF(t_.CURSPD, t_.EDUNIT, kKbd);
        // The density depends on the speed, so a white spectrum must be brought up to date before
        // the page is drawn again. A change of heading does not affect it.
        white_level();
        return true;
      case kItemHeading:
        write_item(kItemHeading);
        ENTERF(t_.CURHDG, t_.EDUNIT, kKbd);
        return true;
      case kItemProfile:
        return profile_list();
      case kItemSpectrum:
        // False both when the item is hidden and when the list is left unchanged; tail is skipped
        // then, as there is nothing for it to do.
        return freslm_ == 0 && spectrum_list();
      case kItemRms:
        if (rms_offered()) {
          write_item(kItemRms);
          ENTERF(t_.RMS_CRNT, t_.EDUNIT, kKbd);
          white_level();
        }
        return true;
      default:
        // Numbers beyond the last item also arrive here. They match neither test in tail, so the
        // page is simply drawn again.
        return true;  // items 4 and 5 are the tail's
    }
  }

  // After an item: the table items 4 and 5 while the table choice is in force
  // (and the table in the listing). False when the page returns.
  bool tail() {
    // Without the legacy table there is no further work: a listing is finished, while an
    // interactive page goes round again.
    if (t_.LCSTCR != kProfileTable) return t_.LCOPY == 0;
    // In a listing the table is written without being selected. Otherwise it opens for item 5,
    // typed on the page or set by profile_list.
    if (t_.LBACK == kItemTable || t_.LCOPY != 0) {
      std::int32_t itemp = 0;
      CRNTIN(kTableCaption, t_.DPTHI, t_.VELI, t_.CURSPD, t_.DEPTH, t_.NCURNT, t_.EDUNIT, kKbd, itemp, t_.LCOPY);
      if (t_.LCOPY != 0) return false;
      // The abort command (or "B", which reads alike) brings back the choice
      // the table was opened from.
      if (itemp == kNavBack) t_.LCSTCR = lcstcrsav_;
    } else if (t_.LBACK == kItemRows) {
      write_item(kItemRows);
      ENTERI(t_.NCURNT, t_.EDUNIT, kKbd);
      MAXCHK(t_.NCURNT, kMaxRows);
    }
    return true;
  }

  // Item 3. Choosing the table anew goes on to the row count (none stored, or
  // more than the table holds) or to the table itself; true then.
  bool profile_list() {
    const std::int32_t u = t_.EDUNIT;
    std::int32_t choice = 0;
    for (;;) {
      CLEAR(u);
      // Must be saved before the new choice is stored below, because an abort in the table returns
      // to this value.
      lcstcrsav_ = t_.LCSTCR;
      write_text(u, "");
      write_text(u, " +++ Current Profile Specification Options +++");
      write_text(u, "");
      for (std::int32_t k = 1; k <= kProfileChoices; ++k) {
        write_fmt(u, "(1X,I1,') ',A)", k, profile_name(k - 1));
      }
      write_text(u, "");
      choice = 0;
      ENTSEL(choice, u, kKbd, t_.IPAG);
      if (choice == kNavHelp) {
        CURHLP4(u, kKbd, t_.IPAG);
        continue;
      }
      if (choice == 0) {  // a blank keeps the choice
        choice = t_.LCSTCR + 1;
        break;
      }
      // Numbers outside the list, navigation codes among them, draw the list again; a blank is the
      // way out without a change.
      if (choice >= 1 && choice <= kProfileChoices) break;
    }
    // A typed choice is already within 1 to 4 here. The check can matter only after a blank, when
    // the choice was rebuilt from a stored code that may lie outside the list.
    MAXCHK(choice, kProfileChoices);
    const std::int32_t old = t_.LCSTCR;
    t_.LCSTCR = choice - 1;
    // Only a change to the table from another choice goes on to the table items. Confirming a
    // table already in force returns to the page, where items 4 and 5 can be selected.
    if (t_.LCSTCR != kProfileTable || old == kProfileTable) return false;
    // With no usable count the table could not be shown properly, so tail is sent to the count
    // prompt first. The page is then drawn again and the table is opened from it with item 5.
    if (t_.NCURNT <= 0 || t_.NCURNT > kMaxRows) {
      t_.LBACK = kItemRows;
      write_text(u, "");
      write_text(u, "");
    } else {
      t_.LBACK = kItemTable;
    }
    return true;
  }

  // Item 6; false when left with the type unchanged.
  bool spectrum_list() {
    const std::int32_t u = t_.EDUNIT;
    std::int32_t choice = 0;
    for (;;) {
      CLEAR(u);
      write_text(u, " -- Current Spectral Type --");
      write_text(u, "");
      write_text(u, "");
      for (std::int32_t k = 1; k <= kSpectrumChoices; ++k) write_fmt(u, "(1X,I1,') ',A)", k, CURPRT(k));
      choice = 0;
      ENTSEL(choice, u, kKbd, t_.IPAG);
      if (choice == kNavHelp) {
        CURHLP2(u, kKbd, t_.IPAG);
        continue;
      }
      // Any navigation code acts like a blank here and drops back to the page with the type kept;
      // it is not passed on to the caller.
      if (choice <= 0) return false;
      if (choice <= kSpectrumChoices) break;
    }
    // From here on the new type is in force, and white_level below depends on that, as it does
    // nothing for other types.
    t_.CURTYP = choice - 1;
    // The point spectrum asks for its density and the white one for the fraction from which the
    // density follows. The other two types ask nothing and leave both stored values as they were.
    if (t_.CURTYP == kSpectrumPoint) {
      write_density();
      ENTERF(t_.CURDEN, u, kKbd);
    } else if (t_.CURTYP == kSpectrumWhite) {
      write_item(kItemRms);
      ENTERF(t_.RMS_CRNT, u, kKbd);
      white_level();
    }
    return true;
  }

  // A reference to the shared record: each answer is in the case as soon as it is typed, and
  // leaving the page undoes nothing.
  TPCM& t_ = tpcm;
  std::int32_t freslm_;
  // A view of the caller's text, which must outlive the page object. CURENT meets this by
  // finishing the run before it returns.
  std::string_view page_;
  std::string_view spxunt_;  // caption of the spectral density
  float denfac_ = 0.0f;      // knot^2 in the case's units over the white band
  std::int32_t lcstcrsav_ = 0;  // the depth variation when the page or its list was last drawn
};

// ---- Help notes ----

void note_speed(std::int32_t u) { write_note(u, {"This is the surface current."}); }

void note_heading_angles(std::int32_t u) {
  write_note(u, {"Angles are measured in a right-handed earth-fixed global system with z up:",
                 "zero along positive x, increasing counter-clockwise, 90 degrees along",
                 "positive y. The heading is the direction toward which the current flows:",
                 "a 180 degree current flows toward negative x, a 90 degree current from",
                 "right to left. With a vessel heading of zero the global and vessel",
                 "systems coincide."});
  heading_sketch(u);
}

// Shared by the page notes and the notes of the profile list. At half depth, H/D = 0.5, the
// formula gives 0.5^(1/7), about 0.91 of the surface current.
void note_power_law(std::int32_t u) {
  write_note(u, {"\"1/7 power law\": the speed in water of total depth \"D\" at depth \"H\"",
                 "below the surface is",
                 "Speed = (Surface Current)*{1 - H/D}^(1/7)."});
}

void note_profiles(std::int32_t u) {
  note_power_law(u);
  write_note(u, {"\"No variation\": the current has the same speed and direction at every",
                 "depth.",
                 "\"User-specified (legacy)\": the profile is typed on a sub-page of this",
                 "page. For the power law and the user profiles, the current averaged over",
                 "the vessel draft is used in the current loads."});
}

void note_rows(std::int32_t u) {
  write_note(u, {"Shown only for the legacy choice: the number of points of the water",
                 "column at which current values are given."});
}

void note_table(std::int32_t u) {
  write_note(u, {"Shown only for the legacy choice: opens the sub-page on which the",
                 "profile is typed."});
}

void note_spectra(std::int32_t u) {
  write_note(u, {"Several current speed spectra describe the time variation of the",
                 "current; details are on the sub-page of this item."});
}

void note_rms(std::int32_t u) {
  write_note(u, {"The fractional RMS fluctuation (the ratio of the RMS speed fluctuation",
                 "to the mean speed) is needed by the built-in band-limited white",
                 "spectrum."});
}

void note_rms_tlp(std::int32_t u) {
  write_note(u, {"The value adjusts the low-frequency tendon and riser loads of a TLP in",
                 "a fluctuating current; zero removes the adjustment. It is taken as",
                 "constant over depth."});
}

// Page note n; false for a number without one.
bool page_note(std::int32_t u, std::int32_t n, std::int32_t creatr, bool all) {
  switch (n) {
    case kItemSpeed: note_speed(u); return true;
    case kItemHeading: note_heading_angles(u); return true;
    case kItemProfile: note_profiles(u); return true;
    case kItemRows: note_rows(u); return true;
    case kItemTable: note_table(u); return true;
    case kItemSpectrum: note_spectra(u); return true;
    case kItemRms:
      note_rms(u);
      // A tension-leg case has a second note on the same item, because there the fraction is used
      // with other spectra as well. The flag only selects how the heading of that note is written.
      if (creatr == kCreatorTlp) {
        if (all) {
          note_heading(u, "7");
        } else {
          item_heading(u, kItemRms);
        }
        note_rms_tlp(u);
      }
      return true;
    default: return false;
  }
}

// Numbered as in the profile list, 1 to 4, which is the depth variation code plus 1. False tells
// the caller that the number has no note.
bool profile_note(std::int32_t u, std::int32_t n) {
  switch (n) {
    case 1: note_power_law(u); return true;
    case 2:
      write_note(u, {"\"No variation\": the current has the same speed and direction at every",
                     "depth."});
      return true;
    case 3:
      write_note(u, {"The legacy table is typed on a special sub-page. With the power law and",
                     "the user profiles, the current loads use the current averaged over the",
                     "vessel draft."});
      return true;
    case 4:
      write_note(u, {"An external text file \"CRNTPROF.txt\" gives current speeds (knots) and",
                     "headings (degrees) at depths below the surface, mainly for the current",
                     "loads on slender members (tendons, mooring lines, risers). Hull loads",
                     "use its speed variation but keep the surface direction down to the",
                     "draft. The file:",
                     "* first line: the number of [Depth, Speed, Direction] records, then one",
                     "  record per line; at most 101 records;",
                     "* headings measured from global North, counter-clockwise (a westward",
                     "  running current has heading 90);",
                     "* records ordered by depth, without the surface point (depth 0), which",
                     "  is given on the page; speed and direction need not be monotonic;",
                     "  speeds are not negative;",
                     "* values separated by a comma or a tab; at least one empty line at",
                     "  the end; the line ends of this system.",
                     "A sample file of 10 records:",
                     " 10",
                     "  10., 2.0, 90.",
                     "  20., 1.9, 88.",
                     "  40., 1.7, 85.",
                     "  60., 1.5, 80.",
                     "  80., 1.2, 75.",
                     " 100., 1.0, 70.",
                     " 150., 0.8, 65.",
                     " 200., 0.6, 60.",
                     " 250., 0.4, 55.",
                     " 300., 0.2, 50."});
      return true;
    default: return false;
  }
}

// Numbered as in the spectrum list, 1 to 4, which is CURTYP plus 1; note 4 belongs to the type
// coded 3.
bool spectrum_note(std::int32_t u, std::int32_t n) {
  switch (n) {
    case 1:
      write_note(u, {"A steady current has no time variation and excites no low-frequency",
                     "oscillations of the moored vessel."});
      return true;
    case 2:
      write_note(u, {"One spectral value is given, at the natural surge frequency of the",
                     "moor. The spectrum is one-sided on [0, infinity], in units of",
                     "speed^2 per rad/s with the speed in ft/s or m/s."});
      return true;
    case 3:
      write_note(u, {"\"CRNTSPEC.txt\" holds a user spectrum: a first line with the number of",
                     "(frequency, spectral value) pairs, then one pair per line.",
                     "* at most 1000 pairs;",
                     "* circular frequencies in rad/s; values in (ft/s)^2/(rad/s) or",
                     "  (m/s)^2/(rad/s);",
                     "* the frequency span should cover the low-frequency modal periods, 10",
                     "  to 10,000 s, so {.0005, .5} rad/s is generous; frequencies outside",
                     "  the span are warned about and extrapolated linearly from the end",
                     "  values;",
                     "* pairs monotonic in frequency, ascending or descending; comma or tab",
                     "  separators; at least one empty line at the end.",
                     "The area under the spectrum is the speed variance: values per hertz",
                     "must be divided by 2*pi."});
      return true;
    case 4:
      write_note(u, {"The band-limited white spectrum needs one parameter, the fractional RMS",
                     "speed fluctuation over the band of low-frequency vessel motions",
                     "(periods of about one minute to one hour), typically 5% to 15% of the",
                     "mean speed. Its level is So = [(Vrms)^2]/(dW) with a band width of",
                     "0.02 Hz; the fraction is taken as constant over depth."});
      return true;
    default: return false;
  }
}

}  // namespace

void CURENT(std::int32_t FRESLM, std::string_view PAGE) {
  CurrentPage page(FRESLM, PAGE);
  page.run();
}

void CURHLP1(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE, std::int32_t CREATR) {
  numbered_notes(IOSCRN, KBD, LINE, 22, "****  Current Definition Notes  ****", {{1}, {2}, {3}, {4, 5}, {6, 7}},
                 [&](std::int32_t n, bool all) { return page_note(IOSCRN, n, CREATR, all); });
}

void CURHLP2(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE) {
  numbered_notes(IOSCRN, KBD, LINE, 22, "****  Current Spectrum Help  ****", {{1, 2}, {3}, {4}},
                 [&](std::int32_t n, bool) { return spectrum_note(IOSCRN, n); });
}

void CURHLP4(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE) {
  numbered_notes(IOSCRN, KBD, LINE, 18, "****  Current Depth Variation Notes  ****", {{1, 2}, {3}, {4}},
                 [&](std::int32_t n, bool) { return profile_note(IOSCRN, n); });
}

namespace {

// The table editor's screen.
void draw_profile_table(std::string_view CTYPE, const FArray<float, 5>& DPTHI, const FArray<float, 5>& VELI,
                        std::int32_t rows, std::int32_t u, std::int32_t LCOPY) {
  if (LCOPY == 0) CLEAR(u);
  write_text(u, std::string(" ++> Enter ") + std::string(CTYPE));
  write_text(u, "");
  write_text(u, "        Depth Below    Current");
  write_text(u, "          Surface       Speed");
  write_text(u, "            (x)        (y, kts)");
  write_text(u, "");
  for (std::int32_t i = 1; i <= rows; ++i) write_fmt(u, "(1X,I2,') ',2F12.2)", i, DPTHI(i), VELI(i));
  write_text(u, "");
  // The commands are numbered on from the last row and move with the count: with 3 rows they are 4
  // to 7, with none 1 to 4. CRNTIN tests for the same offsets, so the two must be changed
  // together.
  write_fmt(u, "(1X,I2,A)", rows + 1, std::string_view(") Change the number of points in current profile"));
  write_fmt(u, "(1X,I2,A)", rows + 2, std::string_view(") Eliminate a row and collapse array"));
  write_fmt(u, "(1X,I2,A)", rows + 3, std::string_view(") Insert a null row and expand array"));
  write_fmt(u, "(1X,I2,A)", rows + 4, std::string_view(") Abort entry"));
}

// The row number typed for eliminate or insert; 0 (no change) when the answer
// is blank or names no row in use.
std::int32_t read_row(std::string_view prompt, std::int32_t rows, std::int32_t u, std::int32_t kbd) {
  WRTLIN(prompt, static_cast<std::int32_t>(prompt.size()), u);
  std::int32_t jrow = 0, pagno = 0;
  READI(jrow, kbd, pagno);
  return jrow >= 1 && jrow <= rows ? jrow : 0;
}

// The checks before the table is left; false (after a warning and a pause)
// keeps the user in the table. A table of no rows has nothing to check.
bool may_leave_table(const FArray<float, 5>& DPTHI, const FArray<float, 5>& VELI, float DEPTH, std::int32_t rows,
                     std::int32_t u, std::int32_t kbd) {
  if (rows == 0) return true;
  // The last row passes if its depth equals the water depth exactly or its speed is zero. In 300
  // of water a last row at 250 with 0.4 knots is held back, while 250 with 0 passes.
  if (DPTHI(rows) != DEPTH && VELI(rows) != 0.0f) {
    write_text(u, "");
    write_text(u, " ++> WARNING: If current-associated mooring loads are required,");
    write_text(u, "              the last row of data above must represent either");
    write_text(u, "              the current at the bottom or a zero current value");
    write_text(u, "              in the last row");
  } else if (DPTHI(1) == 0.0f) {
    write_text(u, "");
    write_text(u, " ++> WARNING: A surface point at depth 0.00 is implicit. You must");
    write_text(u, "              therefore eliminate the surface point in this array.");
  } else {
    return true;
  }
  std::int32_t answer = 0;
  PRSRET(u, kbd, answer);
  return false;
}

}  // namespace

// Edits the caller's arrays in place, one command per drawing of the table. Apart from a listing,
// there are two ways out: the abort command, which restores the entry state and returns kNavBack,
// and a blank or navigation code, which keeps the edits if may_leave_table agrees.
void CRNTIN(std::string_view CTYPE, FArray<float, 5>& DPTHI, FArray<float, 5>& VELI, const float& /*CURSPD*/,
            const float& DEPTH, std::int32_t& NROW, std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& ITEMP,
            std::int32_t& LCOPY) {
  // The entry state, for the abort command.
  const std::int32_t nrowq = NROW;
  const FArray<float, 5> dpthiq = DPTHI;
  const FArray<float, 5> veliq = VELI;

  for (;;) {
    // Taken anew for each drawing, since the count may just have changed and the command numbers
    // depend on it.
    const std::int32_t rows = rows_in_use(NROW);
    draw_profile_table(CTYPE, DPTHI, VELI, rows, IOSCRN, LCOPY);
    if (LCOPY != 0) {
      TWOPG(LCOPY, IOSCRN);
      ITEMP = 0;
      return;
    }
    std::int32_t page = 0;
    ENTSEL(ITEMP, IOSCRN, KBD, page);
    if (ITEMP == kNavHelp) {
      CURHLP3(IOSCRN, KBD, page);
    } else if (ITEMP > rows + 4) {
      // no such command
    } else if (ITEMP == rows + 1) {
      // Only the count changes. Rows beyond a lowered count keep their values and show again when
      // it is raised.
      ENTERI(NROW, IOSCRN, KBD);
      MAXCHK(NROW, kMaxRows);
    } else if (ITEMP == rows + 2) {
      const std::int32_t jrow = read_row("Enter row to eliminate: ", rows, IOSCRN, KBD);
      // Moves the rows below up by one through the whole room of the arrays, not just the rows in
      // use; the count has its own command. A declined answer is 0, and the test on jrow keeps the
      // loop from touching a row 0.
      for (std::int32_t i = jrow; jrow > 0 && i < kMaxRows; ++i) {
        DPTHI(i) = DPTHI(i + 1);
        VELI(i) = VELI(i + 1);
      }
    } else if (ITEMP == rows + 3) {
      const std::int32_t jrow = read_row("Enter row to nullify/insert: ", rows, IOSCRN, KBD);
      if (jrow > 0) {
        // Runs from the bottom up so that each row is copied before it is overwritten; the other
        // direction would spread row jrow over all the rows after it. Inserting at row 2 moves 4
        // to 5, 3 to 4 and 2 to 3, and what stood in row 5 is dropped.
        for (std::int32_t i = kMaxRows; i > jrow; --i) {
          DPTHI(i) = DPTHI(i - 1);
          VELI(i) = VELI(i - 1);
        }
        DPTHI(jrow) = 0.0f;
        VELI(jrow) = 0.0f;
      }
    } else if (ITEMP == rows + 4) {
      // The count is restored along with the rows it covered on entry; its limited form bounds the
      // loop, as the stored count may exceed the arrays.
      NROW = nrowq;
      for (std::int32_t i = 1; i <= rows_in_use(nrowq); ++i) {
        DPTHI(i) = dpthiq(i);
        VELI(i) = veliq(i);
      }
      // The code by which the page knows that the table was abandoned and the earlier depth
      // variation is due back.
      ITEMP = kNavBack;
      return;
    } else if (ITEMP <= 0) {
      // If the checks object, the loop goes on and the table is drawn again. Otherwise the code
      // typed stays in ITEMP for the caller.
      if (may_leave_table(DPTHI, VELI, DEPTH, rows, IOSCRN, KBD)) return;
    } else {
      // A row number walks through that row and the rows after it; a blank
      // answer stops the walk.
      for (std::int32_t k = ITEMP; k <= rows; ++k) {
        // The prompt works on copies, so a blank answer leaves the row as it was, while rows
        // already answered in this walk keep their new values. ENTCRD takes three values and the
        // table has two, hence the placeholder.
        float depth = DPTHI(k), speed = VELI(k), unused = 0.0f;
        logical blank = 0;
        ENTCRD(k, depth, speed, unused, 2, IOSCRN, KBD, blank);
        if (blank != 0) break;
        DPTHI(k) = depth;
        VELI(k) = speed;
      }
    }
  }
}

// One undivided note, so unlike the other help routines this one has no numbered parts to choose
// from, and LINE serves only as the starting answer of the closing pause.
void CURHLP3(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE) {
  help_title(IOSCRN, 22, "****  Current Profile Notes  ****");
  write_note(IOSCRN, {"The profile is used (1) to find an \"average\" current over the submerged",
                      "part of the vessel and, when requested, (2) to estimate current loads on",
                      "subsurface mooring structures. The speed varies linearly between the",
                      "given levels.",
                      "Depths must be positive, zero at the water surface, and increase",
                      "monotonically down the table.",
                      "A point at depth 0 carrying the surface current is included",
                      "automatically and should not appear as the first row.",
                      "For current-associated mooring loads the last row should be either the",
                      "full water depth with the bottom current (if any) or a subsurface level",
                      "with zero speed."});
  std::int32_t answer = LINE;
  help_pause(IOSCRN, KBD, answer);
}

}  // namespace harlox
