/*
 * Shows and edits one constant load through a page object run by run_page. EXTFRC wraps the
 * caller's variables as references in Fields, so edits change them directly. AUXFRC gates the
 * page: while it is 0, draw stops after item 1 and shown refuses the other items, whose values
 * stay as they were. write_item serves both the drawn page and the line repeated before a new
 * value is entered. The help text sits in small note functions that EXTFHP combines by item.
 */
#include "pages/extfrc.hpp"

#include <string>

#include "pages/frame.hpp"
#include "records/codes.hpp"
#include "util/captions.hpp"
#include "util/dialogue.hpp"
#include "util/ftext.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// These numbers also stand in the item texts, so the two must change together. Their order counts:
// EXTFHP tests items 2 to 4 as a range, and shown compares with the last one.
enum Item : std::int32_t {
  kItemOn = 1,
  kItemForceX,
  kItemForceY,
  kItemMoment,
  kItemAxes,
  kItemPointX,
  kItemPointY,
};
constexpr std::int32_t kLastItem = kItemPointY;

constexpr std::int32_t kVesselAxes = 1;  // CRDSYS: the force turns with the vessel

// Caption numbers of UNITP (English; the page adds NUNTS).
constexpr std::int32_t kCaptionForce = 0;
// With NUNTS 1, for example, a length takes caption 8 and a force caption 1.
constexpr std::int32_t kCaptionLength = 7;

class ExternalForcePage final : public FramedPage {
 public:
  // Filled by position in EXTFRC. The point comes before the moment here, and all five reals have
  // one type, so an exchanged pair would compile and edit the wrong value.
  struct Fields {
    std::int32_t& AUXFRC;
    float &XVFRC, &YVFRC, &XVLOC, &YVLOC, &VESMOM;
    std::int32_t& CRDSYS;
  };

  ExternalForcePage(std::string_view page, std::string_view vessel, Fields f, PageWords& w)
      : page_(page), vessel_(vessel), f_(f), w_(w) {}

  void draw() override {
    if (w_.LCOPY == 0) CLEAR(w_.EDUNIT);
    std::string title = "****  Page ";
    title.append(page_).append(": ").append(vessel_).append(" External Force/Moment ").append("Specification  ****");
    write_at_column(w_.EDUNIT, 4, title);
    write_text(w_.EDUNIT, "");
    write_text(w_.EDUNIT, "");
    write_fmt(w_.EDUNIT, "(1X,A,A5)", std::string_view("1) Simulate constant force/moment on vessel: "),
              YESNO(f_.AUXFRC));
    if (f_.AUXFRC == 0) return;
    write_item(kItemForceX, true);
    write_item(kItemForceY, false);
    write_item(kItemMoment, false);
    // Any CRDSYS other than 1 reads as global.
    write_fmt(w_.EDUNIT, "(1X,A,A,A)", std::string_view("5) Auxiliary force components defined in "),
              std::string_view(f_.CRDSYS == kVesselAxes ? "<<vessel>>" : "<<global>>"),
              std::string_view(" coordinate system"));
    // The point of application is always in vessel axes, whatever item 5 says.
    write_text(w_.EDUNIT, "");
    write_text(w_.EDUNIT, "   ++> Coordinates of Applied Force are in <<vessel>> system");
    write_item(kItemPointX, true);
    write_item(kItemPointY, false);
  }

  std::int32_t last_item() const override { return kLastItem; }
  // Must agree with draw: with AUXFRC 0 item 1 alone can be chosen, otherwise the numbers up to 7.
  bool shown(std::int32_t n) const override { return n == kItemOn || (n <= kLastItem && f_.AUXFRC != 0); }
  // EXTFHP has a branch for every number, hidden items included, so none needs to be held back.
  bool help_for_any_number() const override { return true; }

  // Items 1 and 5 are two-way switches. The others hold a real, so the item is written again with
  // its present value before ENTERF takes the new one; the blank line goes before 2 and 6, as in
  // draw.
  void edit(std::int32_t n) override {
    if (n == kItemOn) {
      TOGGLE2(f_.AUXFRC, w_.IBATCH, w_.EDUNIT, w_.KBD);
    } else if (n == kItemAxes) {
      TOGGLE3(f_.CRDSYS, w_.IBATCH, w_.EDUNIT, w_.KBD, "Vessel", "Global");
    } else {
      write_item(n, n == kItemForceX || n == kItemPointX);
      ENTERF(value(n), w_.EDUNIT, w_.KBD);
    }
  }

  void help(std::int32_t n) override { EXTFHP(w_.EDUNIT, w_.KBD, n); }

 private:
  // Covers the real items alone: 7 and any number not listed fall to YVLOC, so edit must take out
  // 1 and 5 first.
  float& value(std::int32_t n) {
    switch (n) {
      case kItemForceX: return f_.XVFRC;
      case kItemForceY: return f_.YVFRC;
      case kItemMoment: return f_.VESMOM;
      case kItemPointX: return f_.XVLOC;
      default: return f_.YVLOC;
    }
  }

  void write_item(std::int32_t n, bool blank_before) {
    if (blank_before) write_text(w_.EDUNIT, "");
    using sv = std::string_view;
    switch (n) {
      case kItemForceX:
        write_fmt(w_.EDUNIT, "(1X,A,F11.2,A16)", sv("2) X force component ........................"), f_.XVFRC,
                  UNITP(kCaptionForce + w_.NUNTS));
        break;
      case kItemForceY:
        write_fmt(w_.EDUNIT, "(1X,A,F11.2,A16)", sv("3) Y force component ........................"), f_.YVFRC,
                  UNITP(kCaptionForce + w_.NUNTS));
        break;
      case kItemMoment:
        // The moment has an exponent field, since a force times a distance can outgrow F11.2:
        // 1234567 appears as 0.123E+07. Its unit is chosen here instead of by UNITP, both texts
        // padded to 11 characters.
        write_fmt(w_.EDUNIT, "(1X,A,E11.3,A11)", sv("4) Applied moment (force couple) value ......"), f_.VESMOM,
                  sv(w_.NUNTS == kUnitsMetric ? " ton-meters" : " k. ft-lbs "));
        break;
      case kItemPointX:
        write_fmt(w_.EDUNIT, "(1X,A,F11.2,A16)", sv("6) Applied force X-coordinate (from c.g.) ..."), f_.XVLOC,
                  UNITP(kCaptionLength + w_.NUNTS));
        break;
      default:
        write_fmt(w_.EDUNIT, "(1X,A,F11.2,A16)", sv("7) Applied force Y-coordinate (from c.g.) ..."), f_.YVLOC,
                  UNITP(kCaptionLength + w_.NUNTS));
        break;
    }
  }

  std::string_view page_;
  std::string_view vessel_;
  Fields f_;
  PageWords& w_;
};

void note_item1(std::int32_t unit) {
  write_note(unit, {"A constant force/moment, in either the vessel or the global coordinate",
                    "system, simulates the action of thrusters, tugboats or constant tension",
                    "lines to an earth-fixed point."});
}

// Used for items 2 to 4 and again for 6 and 7, so the full notes show it twice.
void note_point(std::int32_t unit) {
  write_note(unit, {"The moment and the (x,y) components of the net force are applied at the",
                    "point specified on the vessel, whose coordinates are in the vessel",
                    "coordinate system: right-handed, x toward the bow, y to port, z up, with",
                    "its plan-view origin at the center of gravity."});
}

void note_moments(std::int32_t unit) {
  write_note(unit, {"Any force not acting through the center of gravity produces a moment about",
                    "it; the moment given here is independent of, and in addition to, that",
                    "moment."});
}

void note_axes(std::int32_t unit) {
  write_note(unit, {"A vessel-fixed thruster should use the vessel-fixed system; a tugboat",
                    "pulling in a constant earth-fixed direction, the global system."});
}

}  // namespace

void EXTFRC(std::string_view PAGE, std::string_view TUGBAR, std::int32_t& AUXFRC, float& XVFRC, float& YVFRC,
            float& XVLOC, float& YVLOC, float& VESMOM, std::int32_t& CRDSYS, std::int32_t& LCOPY,
            std::int32_t& EDUNIT, const std::int32_t& KBD, std::int32_t& LBACK, std::int32_t& NUNTS, std::int32_t& IPAG,
            std::int32_t& IBATCH) {
  PageWords w{LCOPY, EDUNIT, KBD, LBACK, NUNTS, IPAG, IBATCH};
  ExternalForcePage page(PAGE, TUGBAR, {AUXFRC, XVFRC, YVFRC, XVLOC, YVLOC, VESMOM, CRDSYS}, w);
  run_page(page, w);
}

// The full notes are parted by two next_help_screen calls, while a single item fills one screen.
// Both paths end at the common pause below, which holds the last screen.
void EXTFHP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE) {
  help_title(IOSCRN, 18, "****  Vessel Environmental Load Notes  ****");
  std::int32_t answer = 0;
  if (LINE == 0) {
    note_heading(IOSCRN, "1");
    note_item1(IOSCRN);
    next_help_screen(IOSCRN, KBD, answer);
    items_heading(IOSCRN, "2 -> 4");
    note_point(IOSCRN);
    note_moments(IOSCRN);
    next_help_screen(IOSCRN, KBD, answer);
    note_heading(IOSCRN, "5");
    note_axes(IOSCRN);
    items_heading(IOSCRN, "6 -> 7");
    note_point(IOSCRN);
  } else {
    item_heading(IOSCRN, LINE);
    if (LINE == kItemOn) {
      note_item1(IOSCRN);
    } else if (LINE >= kItemForceX && LINE <= kItemMoment) {
      note_point(IOSCRN);
      note_moments(IOSCRN);
    } else if (LINE == kItemAxes) {
      note_axes(IOSCRN);
    } else if (LINE == kItemPointX || LINE == kItemPointY) {
      note_point(IOSCRN);
    } else {
      write_sorry(IOSCRN, kSorryLine);
    }
  }
  help_pause(IOSCRN, KBD, answer);
}

}  // namespace harlox
