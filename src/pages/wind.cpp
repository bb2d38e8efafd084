/*
 * Lets the user view and change the wind speed, heading and spectrum type held in the global case
 * record tpcm, with the single parameter that some types carry. WIND builds a page over the page
 * words of the case and lets run_page drive it. Drawing, visibility and editing all consult the
 * type in force, so a new type changes at once which parameter line appears. Choosing a type runs
 * a list loop of its own and then asks for the parameter directly. The help texts come from two
 * note functions, one for the page items and one for the spectrum types.
 */
#include "pages/wind.hpp"

#include <initializer_list>
#include <string>

#include "pages/frame.hpp"
#include "pages/note_screens.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "util/captions.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

using sv = std::string_view;

constexpr std::int32_t kCaptionLength = 7;  // UNITP: " feet" (English; metric next)

// Wind spectrum types (WNDTYP).
constexpr std::int32_t kWindPoint = 2;  // one spectral value, WNDDEN
constexpr std::int32_t kWindApi = 4;    // parameter APIPRM
constexpr std::int32_t kWindNpd = 5;    // evaluation height WSPEC_HGT
// Bounds both the printed list and the accepted choice. A further type also needs a name from
// WNDPRT, a note in type_note, a place in the screens of WNDHP2 and, if it has a parameter, an
// entry in has_parameter.
constexpr std::int32_t kWindTypes = 6;

// The values have to agree with the digits typed into the line texts, such as " 1)" and " 2)". The
// parameter is item 4 although its line on the page carries no number.
enum Item : std::int32_t { kItemSpeed = 1, kItemHeading, kItemType, kItemParameter };

constexpr std::string_view kNotesTitle = "****  Wind Definition Notes  ****";
constexpr std::int32_t kNotesColumn = 24;

class WindPage final : public FramedPage {
 public:
  WindPage(sv page, PageWords& w) : page_(page), w_(w) {}

  void draw() override {
    const std::int32_t u = w_.EDUNIT;
    // With LCOPY other than 0 nothing is cleared, and the page text follows whatever was written
    // before.
    if (w_.LCOPY == 0) CLEAR(u);
    std::string title = "****  Page ";
    title.append(page_).append(": Wind Conditions  ****");
    write_at_column(u, 20, title);
    for (int i = 0; i < 3; ++i) write_text(u, "");
    write_line(kItemSpeed);
    write_line(kItemHeading);
    write_fmt(u, "(A,1X,A)", sv(" 3) Wind spectral type ........................."), WNDPRT(t_.WNDTYP));
    if (has_parameter(t_.WNDTYP)) {
      write_parameter(t_.WNDTYP);
      write_text(u, "");
    }
  }

  std::int32_t last_item() const override { return kItemParameter; }
  // Items 1 to 3 are shown whatever the type; item 4 comes and goes with types 2, 4 and 5.
  bool shown(std::int32_t n) const override { return n != kItemParameter || has_parameter(t_.WNDTYP); }
  // A number without a note, such as item 4, still gets an answer, because WNDHP1 then writes the
  // "no help" line.
  bool help_for_any_number() const override { return true; }

  void edit(std::int32_t n) override {
    if (n == kItemSpeed || n == kItemHeading) {
      // Repeats the line with its stored value just before the read, so the user sees what is
      // about to be replaced.
      write_line(n);
      ENTERF(n == kItemSpeed ? t_.WNDSPD : t_.WNDHDG, w_.EDUNIT, w_.KBD);
    } else if (n == kItemType) {
      type_list();
    } else {
      // The height of type 5, shown in the same place, is edited here too.
      ask_parameter(t_.WNDTYP);
    }
  }

  void help(std::int32_t n) override { WNDHP1(w_.EDUNIT, w_.KBD, n); }

 private:
  // The one test of whether a type has a parameter; draw, shown and ask_parameter all rely on it,
  // so they cannot disagree. Types 1, 3 and 6 have none.
  static bool has_parameter(std::int32_t type) { return type == kWindPoint || type == kWindApi || type == kWindNpd; }

  void write_line(std::int32_t n) {
    if (n == kItemSpeed) {
      write_fmt(w_.EDUNIT, "(A,F11.2,A)", sv(" 1) Wind speed ................................."), t_.WNDSPD,
                sv(" knots"));
    } else {
      write_fmt(w_.EDUNIT, "(A,F11.2,A)", sv(" 2) Wind heading ..............................."), t_.WNDHDG,
                sv(" degrees"));
      write_text(w_.EDUNIT, "");
    }
  }

  // Call it only for a type that passes has_parameter: the last branch takes everything other than
  // types 2 and 4 as the N.P.D. height.
  void write_parameter(std::int32_t type) {
    const std::int32_t u = w_.EDUNIT;
    if (type == kWindPoint) {
      // No caption is known for another unit code: the line is left out.
      if (w_.NUNTS != kUnitsEnglish && w_.NUNTS != kUnitsMetric) return;
      write_fmt(u, "(A,E11.3,A)", sv("    Wind speed spectral density ................"), t_.WNDDEN,
                sv(w_.NUNTS == kUnitsMetric ? " meters^2/sec" : " feet^2/sec"));
    } else if (type == kWindApi) {
      // Five decimals are used because this parameter is small: the default of .025 named in the
      // notes would lose its last digit in the two-decimal layout of the other lines.
      write_fmt(u, "(A,F14.5)", sv("    A.P.I. wind spectrum parameter ............."), t_.APIPRM);
    } else {
      // The caption is picked by adding the unit code to a base index, so the captions for length
      // have to stay next to each other in the order of the unit codes.
      write_fmt(u, "(A,F11.2,A16)", sv("    N.P.D. Spectral Evaluation Height .........."), t_.WSPEC_HGT,
                UNITP(kCaptionLength + w_.NUNTS));
    }
  }

  // The parameter of a type, written and then read; nothing for a type
  // without one.
  void ask_parameter(std::int32_t type) {
    // This guard lets type_list pass on whatever type was chosen without testing it first.
    if (!has_parameter(type)) return;
    write_parameter(type);
    // Binds to the field of the case record itself, so ENTERF stores the answer there. With a
    // plain float the typed value would be lost on return.
    float& value = type == kWindPoint ? t_.WNDDEN : type == kWindApi ? t_.APIPRM : t_.WSPEC_HGT;
    ENTERF(value, w_.EDUNIT, w_.KBD);
  }

  // Item 3: the list of types; navigation letters typed here only return to
  // the page.
  void type_list() {
    const std::int32_t u = w_.EDUNIT;
    std::int32_t choice = 0;
    // The list is drawn again after help and after a number above 6. Zero and the remaining
    // negative codes leave with the stored type unchanged, and only 1 to 6 reach the assignment
    // below.
    for (;;) {
      CLEAR(u);
      write_text(u, " -- Wind type --");
      write_text(u, "");
      write_text(u, "");
      for (std::int32_t k = 1; k <= kWindTypes; ++k) write_fmt(u, "(1X,I1,') ',A)", k, WNDPRT(k));
      choice = 0;
      ENTSEL(choice, u, w_.KBD, w_.IPAG);
      // Tested before the other cases, so that a request for help returns to the list instead of
      // leaving it or counting as a type.
      if (choice == kNavHelp) {
        // IPAG serves as the LINE of the help call: 0 shows the notes of all types, 4 just the
        // A.P.I. note.
        WNDHP2(u, w_.KBD, w_.IPAG);
      } else if (choice <= 0) {
        return;
      } else if (choice <= kWindTypes) {
        break;
      }
    }
    // The type is stored before its parameter is asked for. Choosing 5 sets WNDTYP to 5, then
    // shows and reads the evaluation height; choosing 3 stores the type and asks nothing. The
    // parameters of the other types are not touched.
    t_.WNDTYP = choice;
    ask_parameter(choice);
  }

  // Refers to the shared case record, so each edit takes effect there at once.
  TPCM& t_ = tpcm;
  sv page_;
  PageWords& w_;
};

// A note's heading with a blank line after it, then its lines as they stand.
void wind_note(std::int32_t u, std::initializer_list<sv> lines) {
  // The blank line comes first, so two calls within one note appear as separate paragraphs.
  write_text(u, "");
  for (sv l : lines) write_text(u, l);
}

// Writes the note of a page item and returns true, or writes nothing and returns false when there
// is none; numbered_notes works from that result.
bool page_note(std::int32_t u, std::int32_t n) {
  switch (n) {
    case 1:
      wind_note(u, {"     The wind speed is normally a long-term average measured 10 meters",
                    "     above the sea surface. Some spectral formulations need an",
                    "     intermediate-duration average: the A.P.I. and N.P.D. formulations",
                    "     call for the one-hour average, and that speed is the one to enter",
                    "     here. Some specify a measurement level other than 10 meters."});
      wind_note(u, {"     Note: Mean wind forces reported in the output stream derive from this ",
                    "     wind speed and from the vessel windage areas and enhancement",
                    "     coefficients given on the vessel environmental area, moment and",
                    "     enhancement page."});
      return true;
    case 2:
      wind_note(u, {"     Angles are measured in a right-handed earth-fixed system with z up:",
                    "     zero along positive x, increasing counter-clockwise (90 degrees along",
                    "     positive y). The heading is the direction toward which the wind",
                    "     blows: a 180 degree wind blows toward negative x and a 90 degree wind",
                    "     blows from right to left. With a vessel heading of zero the global",
                    "     system coincides with the vessel system."});
      // The sketch has x pointing up and y to the left, so a 90 degree wind is drawn as an arrow
      // to the left and a 180 degree wind as one pointing down. It has to stay in step with the
      // convention stated in the text above.
      wind_note(u, {"                       x",
                    "     <--- 90 degree    ^    180 degree",
                    "           heading     |      heading",
                    "                       |         |",
                    "              y <------+-------  |",
                    "                       |         |",
                    "                       |         V",
                    "                       |"});
      return true;
    case 3:
      wind_note(u, {"     There are several options for wind speed spectra which characterize the ",
                    "     time variation, or gustiness, of the wind about its mean. See the",
                    "     associated Subpage for additional details."});
      return true;
    default: return false;
  }
}

// The case numbers are the spectrum type numbers, so the order here has to follow that of the type
// list.
bool type_note(std::int32_t u, std::int32_t n) {
  switch (n) {
    case 1:
      wind_note(u, {"     The Davenport wind speed spectrum is a widely-used spectrum ",
                    "     characterized by the mean wind speed and the surface roughness. The",
                    "     roughness of the sea surface is preset, so that the only remaining",
                    "     parameter is the mean wind speed at the 10 meter level."});
      return true;
    case 2:
      wind_note(u, {"     A single numerical value for the wind speed spectrum at a frequency ",
                    "     equal to the natural frequency of surge in the moor can be specified.",
                    "     The value relates to a spectrum on the band [0,infinity] and has",
                    "     units of (speed^2/[radian/sec]) with speed in ft/sec or m/sec."});
      return true;
    case 3:
      wind_note(u, {"     A steady wind has no time variation and produces no low-frequency vessel ",
                    "     oscillations in the moor."});
      return true;
    case 4:
      wind_note(u, {"     The American Petroleum Institute wind speed spectrum, as implemented,",
                    "     returns the spectral value 10 meters above the sea surface. Besides",
                    "     the one-hour average wind speed at the API standard 10 meter",
                    "     reference level it has one dimensionless parameter, A, normally",
                    "     confined to the range",
                    "     (.01<A<.1); the default value is A = .025."});
      return true;
    case 5:
      wind_note(u, {"     The Norwegian Petroleum Directorate (N.P.D.) spectrum is based on a",
                    "     one-hour mean wind speed at a reference height of 10 meters. Spectral",
                    "     values are computed at a user-specified evaluation level (default 10",
                    "     meters, confusingly identical to the unrelated NPD reference height).",
                    "     An evaluation level other than 10 meters changes the wind force",
                    "     fluctuations but not the mean wind force, which depends only on the",
                    "     wind speed, the vessel areas and the enhancement factors."});
      return true;
    case 6:
      wind_note(u, {"     The \"WINDSPEC.txt input file\" option reads a user wind spectrum from a",
                    "     formatted text file whose first line is the number of (frequency,",
                    "     spectral value) pairs, followed by one pair per line. Usage notes:"});
      // Written through a format because the limit is a number; the I4 field has room for four
      // digits, which 1000 fills.
      write_fmt(u, "(A,A,I4)", sv("     * The maximum number of (frequency, spectral value) "), sv("pairs = "), 1000);
      // Dividing by 2*pi keeps the area the same when the frequency axis changes from hertz to
      // radians per second: a value of 10 per hertz becomes 10 / 6.2832, about 1.59.
      wind_note(u, {"     * Circular frequencies (radians/second).",
                    "     * Spectral values in (ft/sec)^2/(radian/sec) for English units and",
                    "       (m/sec)^2/(radian/sec) for metric units.",
                    "     * The span should cover all low-frequency modal periods (typically 10",
                    "       to 10,000 seconds, so {.0005,.5} radians/second is generous); the",
                    "       program warns of required frequencies outside the range.",
                    "     * Pairs ordered monotonically in frequency, ascending or descending.",
                    "     * Values separated by a standard separator such as a comma or tab.",
                    "     * The file must terminate with at least one empty line.",
                    "     * The area under the spectrum from 0 to infinity equals the variance",
                    "       of the speed: values given per hertz must be divided by",
                    "       2*pi = 6.2832."});
      return true;
    default: return false;
  }
}

}  // namespace

void WIND(std::string_view PAGE) {
  // The page keeps a reference to these words, so they have to live until run_page returns.
  PageWords w = case_page_words();
  WindPage page(PAGE, w);
  run_page(page, w);
}

void WNDHP1(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE) {
  numbered_notes(IOSCRN, KBD, LINE, kNotesColumn, kNotesTitle, {{1}, {2}, {3}},
                 [&](std::int32_t n, bool) { return page_note(IOSCRN, n); });
}

void WNDHP2(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE) {
  // Six notes go on four screens; the long ones for types 5 and 6 each get a screen to themselves.
  numbered_notes(IOSCRN, KBD, LINE, kNotesColumn, kNotesTitle, {{1, 2}, {3, 4}, {5}, {6}},
                 [&](std::int32_t n, bool) { return type_note(IOSCRN, n); });
}

}  // namespace harlox
