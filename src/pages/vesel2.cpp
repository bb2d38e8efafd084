/*
 * Shows and edits a vessel's gyradii, bilge keel, speed, attitude and choice of motion data as one
 * page with 14 fixed item numbers. VESEL2 bundles references to the caller's fields and run_page
 * drives the GyradiiPage built on them, so an edit changes the caller's value at once. The table
 * kItems tells for each number whether it is a yes/no item or a real value, and flag and value
 * turn the same number into the field. Some answers decide which other items appear, so shown
 * reads the live fields at each call. Speed alone is stored in other units than it is shown in and
 * passes through knots_of and speed_of.
 */
#include "pages/vesel2.hpp"

#include <array>
#include <string>

#include "pages/frame.hpp"
#include "records/codes.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/edlines.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kLabelWidth = 57;
// F10.2 holds values up to 9999999.99. Label, number, space and caption add up to 74 columns, the
// same as the header width.
constexpr std::string_view kValueLayout = "(A57,F10.2,1X,A6)";
constexpr std::string_view kYesNoLayout = "(A57,3X,A3)";
constexpr std::int32_t kHeaderWidth = 74;

// Ten knots are stored as 16.87 ft/s or 5.14 m/s.
constexpr float kFeetPerSecondPerKnot = 1.687f;
constexpr float kMetresPerSecondPerKnot = 0.514f;

// Caption numbers: feet (English; the page adds NUNTS) and the blank caption.
constexpr std::int32_t kCaptionLength = 7;
constexpr std::int32_t kCaptionBlank = 21;

// Counts from 1 because each enumerator is both the number printed on the page and the row of
// kItems. Moving one means moving its row as well.
enum Item : std::int32_t {
  kPitchGyradius = 1,
  kRollGyradius,
  kYawGyradius,
  kBilgeRadius,
  kBilgeKeel,
  kKeelLength,
  kKeelWidth,
  kKeelDistance,
  kSpeed,
  kDirection,
  kTrim,
  kHeel,
  kUserRaos,
  kDeckVertical,
};
constexpr std::int32_t kLastItem = kDeckVertical;

struct ItemSpec {
  std::string_view label;
  bool yes_no;          // a two-state item, else a real value
  std::int32_t caption; // English caption number of a value
  std::int32_t note;    // note of V2HELP
};
// Rows stand in the order of Item, with row 0 left empty. Note numbers part from item numbers at
// item 10: direction has note 14, and items 11 to 14 have notes 10 to 13.
constexpr std::array<ItemSpec, kLastItem + 1> kItems = {{
    {},
    {"Pitch Gyradius", false, kCaptionLength, 1},
    {"Roll Gyradius", false, kCaptionLength, 2},
    {"Yaw Gyradius", false, kCaptionLength, 3},
    {"Bilge radius at maximum beam station", false, kCaptionLength, 4},
    {"Is there a bilge keel", true, 0, 5},
    {"Bilge keel length", false, kCaptionLength, 6},
    {"Bilge keel width", false, kCaptionLength, 7},
    {"Inboard keel-to-vessel centerline distance", false, kCaptionLength, 8},
    {"Vessel speed (knots)", false, kCaptionBlank, 9},
    {"Global direction of vessel motion (degrees)", false, kCaptionBlank, 14},
    {"Trim angle (deg; bow down positive)", false, kCaptionBlank, 10},
    {"Heel angle (deg; starboard down positive)", false, kCaptionBlank, 11},
    {"Utilize user-supplied vessel RAO data", true, 0, 12},
    {"User RAOs in Deck-Vertical Coordinate System?", true, 0, 13},
}};

// VESEL2 fills the members by position, and two neighbouring floats could be swapped without a
// compile error. Copying the struct copies the references, so every copy still reaches the
// caller's values.
struct Fields {
  float &PGYR, &RGYR, &YGYR, &BILGR;
  std::int32_t& LKEEL;
  float &TKEEL, &RKEEL, &DKEEL, &VFWD, &VGLDIR, &TRIMDG, &HEELDG;
  std::int32_t &AUXVSH, &DECKUP;
};

class GyradiiPage final : public FramedPage {
 public:
  GyradiiPage(std::string_view page, std::string_view vessel, Fields f, std::int32_t CREATR, PageWords& w)
      : page_(page), vessel_(vessel), f_(f), CREATR_(CREATR), w_(w) {}

  void draw() override {
    PAGHDR(page_, vessel_, " Gyradii and Bilge Specifications", kHeaderWidth, w_.EDUNIT, w_.LCOPY);
    w_.LBACK = 0;
    for (std::int32_t n = 1; n <= kLastItem; ++n) {
      // This blank line is written only when item 13 follows it; the ones below are written even
      // when the item before them is hidden.
      if (n == kUserRaos && shown(n)) LINES(w_.EDUNIT, 1);
      // write_item prints n itself, so hidden items leave gaps and do not shift the rest: without
      // a bilge keel the numbers go from 5 to 9.
      if (shown(n)) write_item(n);
      if (n == kYawGyradius || n == kKeelDistance || n == kDirection) LINES(w_.EDUNIT, 1);
    }
  }

  std::int32_t last_item() const override { return kLastItem; }

  bool shown(std::int32_t n) const override {
    switch (n) {
      case kKeelLength:
      case kKeelWidth:
      // Hiding an item does not clear it. The keel dimensions stay stored while the answer is no
      // and appear again when it is turned back to yes.
      case kKeelDistance: return f_.LKEEL != 0;
      // Any speed other than exactly zero counts, a negative one included.
      case kDirection: return f_.VFWD != 0.0f;
      case kTrim:
      case kHeel: return CREATR_ != kCreatorSlowDrift;
      case kUserRaos: return CREATR_ != kCreatorCatenaryMooring;
      // The choice of axes appears only with user RAOs and a tilted vessel. One angle is enough:
      // trim 2 with heel 0 shows the item.
      case kDeckVertical: return f_.AUXVSH != 0 && (f_.HEELDG != 0.0f || f_.TRIMDG != 0.0f);
      default: return n >= 1 && n <= kLastItem;
    }
  }

  void edit(std::int32_t n) override {
    // Has to be asked first: value knows no yes/no items and would hand back the heel angle for
    // them.
    if (kItems[static_cast<std::size_t>(n)].yes_no) {
      TOGGLE2(flag(n), w_.IBATCH, w_.EDUNIT, w_.KBD);
      return;
    }
    write_item(n);
    if (n == kSpeed) {
      // ENTERF writes into the variable it is given, so the speed is entered through a local in
      // knots. Given VFWD itself, it would leave knots in a field kept in feet or metres per
      // second. An entry of 12 is stored as 20.244 in English units and 6.168 in metric.
      float knots = knots_of(f_.VFWD, w_.NUNTS);
      ENTERF(knots, w_.EDUNIT, w_.KBD);
      f_.VFWD = speed_of(knots, w_.NUNTS);
    } else {
      ENTERF(value(n), w_.EDUNIT, w_.KBD);
    }
  }

  void help(std::int32_t n) override { V2HELP(w_.EDUNIT, w_.KBD, n, n == 0 ? 0 : kItems[static_cast<std::size_t>(n)].note); }

 private:
  // Call it for real-valued items only. Heel is the default branch, so a wrong number would
  // silently reach HEELDG. The result is a reference because edit lets ENTERF write through it.
  float& value(std::int32_t n) {
    switch (n) {
      case kPitchGyradius: return f_.PGYR;
      case kRollGyradius: return f_.RGYR;
      case kYawGyradius: return f_.YGYR;
      case kBilgeRadius: return f_.BILGR;
      case kKeelLength: return f_.TKEEL;
      case kKeelWidth: return f_.RKEEL;
      case kKeelDistance: return f_.DKEEL;
      case kSpeed: return f_.VFWD;
      case kDirection: return f_.VGLDIR;
      case kTrim: return f_.TRIMDG;
      default: return f_.HEELDG;
    }
  }

  // Call it only for items marked yes_no in kItems; any number but 5 and 13 ends at DECKUP.
  // TOGGLE2 changes the field through the returned reference.
  std::int32_t& flag(std::int32_t n) {
    switch (n) {
      case kBilgeKeel: return f_.LKEEL;
      case kUserRaos: return f_.AUXVSH;
      default: return f_.DECKUP;
    }
  }

  void write_item(std::int32_t n) {
    const ItemSpec& it = kItems[static_cast<std::size_t>(n)];
    std::int32_t LINUM = n;
    if (it.yes_no) {
      // The object YESNO returns lives until the end of this statement, so its view stays valid
      // during the call. Keeping the view in a variable first would lose that.
      OUTCC0(LINUM, it.label, YESNO(flag(n)).view(), kYesNoLayout, w_.EDUNIT, kLabelWidth);
      return;
    }
    const float shown_value = n == kSpeed ? knots_of(f_.VFWD, w_.NUNTS) : value(n);
    // The blank caption is the same in both unit systems. Adding NUNTS 1 to it would ask for
    // caption 22, whereas a length rightly moves from 7 to 8.
    const std::int32_t caption = it.caption == kCaptionBlank ? kCaptionBlank : it.caption + w_.NUNTS;
    OUTCFU(LINUM, it.label, shown_value, kValueLayout, caption, w_.EDUNIT, kLabelWidth);
  }

  std::string_view page_;
  std::string_view vessel_;
  Fields f_;
  std::int32_t CREATR_;
  PageWords& w_;
};

}  // namespace

// Every unit system but metric uses the feet factor. speed_of picks its factor by the same test,
// so a speed taken to knots and back returns to within float rounding; the two must be changed
// together.
float knots_of(float VFWD, std::int32_t NUNTS) {
  return VFWD / (NUNTS == kUnitsMetric ? kMetresPerSecondPerKnot : kFeetPerSecondPerKnot);
}

float speed_of(float knots, std::int32_t NUNTS) {
  return knots * (NUNTS == kUnitsMetric ? kMetresPerSecondPerKnot : kFeetPerSecondPerKnot);
}

void VESEL2(std::string_view PAGE, std::string_view TUGBAR, float& PGYR, float& RGYR, float& YGYR, float& BILGR,
            std::int32_t& LKEEL, float& TKEEL, float& RKEEL, float& DKEEL, std::int32_t& /*LROLL*/,
            std::int32_t& /*ROLTYP*/, float& VFWD, float& VGLDIR, float& TRIMDG, float& HEELDG, std::int32_t& AUXVSH,
            std::int32_t& DECKUP, const std::int32_t& CREATR, std::int32_t& LCOPY, std::int32_t& EDUNIT,
            const std::int32_t& KBD, std::int32_t& LBACK, std::int32_t& NUNTS, std::int32_t& IPAG, std::int32_t& IBATCH) {
  PageWords w{LCOPY, EDUNIT, KBD, LBACK, NUNTS, IPAG, IBATCH};
  Fields f{PGYR, RGYR, YGYR, BILGR, LKEEL, TKEEL, RKEEL, DKEEL, VFWD, VGLDIR, TRIMDG, HEELDG, AUXVSH, DECKUP};
  GyradiiPage page(PAGE, TUGBAR, f, CREATR, w);
  run_page(page, w);
}

// LINE is a copy here, so what vessel_notes leaves in it does not reach the page; V1HLP takes it
// by reference.
void V2HELP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE, std::int32_t IDENT) {
  auto note = [IOSCRN](std::int32_t id) {
    switch (id) {
      case 1:
        write_note(IOSCRN, {"Pitch gyradii of slender displacement hulls are usually between .24*Length",
                            "and .30*Length."});
        return true;
      case 2:
        write_note(IOSCRN, {"Roll gyradii of conventional displacement hulls lie between .28 and .40 of",
                            "the beam, most vessels in {.32*Beam < roll gyradius < .36*Beam}. Loaded",
                            "wing tanks or very deep hulls tend toward the upper limit."});
        return true;
      // Worked example: a hull 480 long and 100 wide with pitch gyradius .25*480 = 120 and roll
      // gyradius .35*100 = 35 gets SQRT(14400 + 1225) = 125 in yaw.
      case 3:
        write_note(IOSCRN, {"Yaw gyradii of slender hulls are comparable to, and slightly larger than,",
                            "pitch gyradii. An approximate rule: Yaw gyradius = SQRT(Pg^2 + Rg^2),",
                            "where Pg and Rg are the pitch and roll gyradii."});
        return true;
      case 5:
        write_note(IOSCRN, {"The bilge radius and the presence of a bilge keel together determine the",
                            "level of square-law roll damping. With a bilge keel the bilge radius is",
                            "not used."});
        return true;
      case 6:
        write_note(IOSCRN, {"The bilge keel length must be given; for a disc-shaped vessel this will",
                            "normally be the vessel circumference."});
        return true;
      case 7:
        write_note(IOSCRN, {"The average bilge keel width, from the attach line to the outboard keel",
                            "edge, must be given."});
        return true;
      case 8:
        write_note(IOSCRN, {"The average plan-view distance from the centerline (or the axis of",
                            "symmetry of a disc-shaped vessel) to the keel attach line must be given."});
        return true;
      case 9:
        write_note(IOSCRN, {"Mean vessel motion changes the encounter frequency of waves of a given",
                            "length. A large negative forward speed can make the relation between",
                            "encounter period and wavelength multivalued, so that irregular-wave",
                            "spectra become ambiguous. Use with caution; this option is best suited",
                            "to studying the effect of forward speed on vessel RAOs."});
        return true;
      // Trim and heel keep separate ids but share one text, so the general notes list only id 10.
      case 10:
      case 11:
        write_note(IOSCRN, {"Trim and heel are positive for right-hand-rule rotations about the pitch",
                            "(Vy) and roll (Vx) axes. Responses are reported in an earth-relative",
                            "system whose vertical axis is perpendicular to the waterplane regardless",
                            "of trim and heel. The corrections hold in the small-angle limit",
                            "(heel and/or trim < 10 degrees)."});
        return true;
      case 12:
        write_note(IOSCRN, {"User RAOs need a formatted input file of complex, dimensionless RAOs about",
                            "the center of gravity for all six degrees of freedom, on a two-dimensional",
                            "array of circular wave frequencies and wave headings (angular RAOs in",
                            "degrees per degree of wave slope); values are interpolated inside the",
                            "array."});
        // The limits are plain numbers in this text, and 121 and 145 fill the three columns of I3;
        // a limit of four digits would need a wider field.
        write_fmt(IOSCRN, "(5X,A,I3)", std::string_view("Maximum number of array frequencies = "), 121);
        write_fmt(IOSCRN, "(5X,A,I3)", std::string_view("Maximum number of attack angles in [0,360] circle = "),
                  145);
        return true;
      case 13:
        write_note(IOSCRN, {"With user RAOs and a nonzero trim or heel, the RAO axis system must be",
                            "chosen: \"Deck Vertical\" (heave and yaw axis perpendicular to the deck)",
                            "or \"Earth Vertical\" (perpendicular to the water surface)."});
        return true;
      case 14:
        write_note(IOSCRN, {"The direction is given in the global right-handed system, 0 degrees",
                            "corresponding to a forward speed condition. Motion toward 90 degrees is",
                            "physically a \"current\" with a 270 degree \"heading\"."});
        return true;
      default:
        return false;
    }
  };

  // The braces group the ids for the general notes. Direction, id 14, stands beside speed, id 9,
  // because it is shown only for a moving vessel.
  vessel_notes(IOSCRN, KBD, 21, LINE, IDENT, {{1, 2, 3}, {5, 6, 7, 8}, {9, 14}, {10}, {12, 13}}, note,
               kSorryItemClose);
}

}  // namespace harlox
