/*
 * Shows one vessel's hydrostatic values as numbered items and lets the user change them in place.
 * VESEL1 pairs each label with a pointer to the caller's field, wraps the table in a
 * HydrostaticsPage and gives it to run_page, which works through the page's draw, shown, edit and
 * help. The item number ties these together: 1 to 10 index the table at n - 1, while 11 and 12
 * open the hull type menu and the tanker sub-page. Edits go straight into the caller's fields, so
 * nothing has to be copied back. The page converts no units; NUNTS picks the captions and is
 * passed on to the tanker sub-page.
 */
#include "pages/vesel1.hpp"

#include <array>
#include <string>

#include "pages/frame.hpp"
#include "pages/tanker.hpp"
#include "records/codes.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/edlines.hpp"
#include "util/ftext.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

// Must equal the A57 of both layouts below, since the output routines are handed the width beside
// the layout.
constexpr std::int32_t kLabelWidth = 57;
// The 11 columns of F11.2 hold values up to 99999999.99; with the label, a space and the caption a
// line takes 75 columns.
constexpr std::string_view kValueLayout = "(A57,F11.2,1X,A6)";
constexpr std::string_view kTextLayout = "(A57,A)";
constexpr std::int32_t kHeaderWidth = 74;

// Items of the page.
constexpr std::int32_t kItemHullType = 11;
constexpr std::int32_t kItemTanker = 12;
constexpr std::int32_t kLastItem = 12;

// Caption numbers (English; the page adds NUNTS).
constexpr std::int32_t kCaptionWeight = 0;
// With NUNTS 1 the page asks for caption 8, so the metric caption has to stand directly after the
// English one.
constexpr std::int32_t kCaptionLength = 7;
constexpr std::int32_t kCaptionArea = 19;

// Help flags of V1HLP: 2 shows the hull-type note among the general notes.
constexpr std::int32_t kHelpWithHullType = 2;
constexpr std::int32_t kHelpWithoutHullType = 1;

constexpr std::int32_t kHullTypes = 6;
// Index 0 is the fallback text, which lets hull types 1 to 6 index the table without an offset.
constexpr std::array<std::string_view, kHullTypes + 1> kHullNames = {
    " Undefined!",         " Ship/barge/tanker",   " Floating Jack-up ", " Semisubmersible",
    " Disc-shaped vessel", " Tension Leg Platform", " Caisson Spar"};
// Each entry carries its own number, which is also the hull type code. A shortened menu can
// therefore print only some entries and the number typed still needs no translation.
constexpr std::array<std::string_view, kHullTypes + 1> kHullMenu = {
    "",
    " 1) Displacement hull (ship/barge/tanker)",
    " 2) Floating Jack-up",
    " 3) Semisubmersible",
    " 4) Disc-shaped vessel (CALM buoy, arctic drillship)",
    " 5) Tension Leg Platform",
    " 6) Caisson Spar"};

// The hull type is offered to this program's cases and the semisubmersible
// product, not to the platform products that fix their own.
bool offers_hull_type(std::int32_t CREATR) {
  // Creator 3 passes by the first test although it lies below the range; 12 passes by the range,
  // and 14 and 17 are taken out of it.
  return CREATR == kCreatorSemi ||
         (CREATR >= kCreatorHarlox && CREATR != kCreatorTlp && CREATR != kCreatorSpar);
}

// Holds pointers and references to the caller's words and no copies of the values, so it must not
// outlive the VESEL1 call that builds it. A change made by an edit or by the tanker sub-page shows
// at the next draw.
class HydrostaticsPage final : public FramedPage {
 public:
  struct Value {
    std::string_view label;
    float* value;
    std::int32_t caption;  // English caption number
    std::int32_t note;     // note of V1HLP
  };

  HydrostaticsPage(std::string_view page, std::string_view vessel, std::int32_t& VESTYP, logical& SEMI_LIKE,
                   std::int32_t CREATR, std::array<Value, 10> values, std::array<float*, 21> tanker_fields,
                   PageWords& w)
      : page_(page), vessel_(vessel), VESTYP_(VESTYP), SEMI_LIKE_(SEMI_LIKE), CREATR_(CREATR), values_(values),
        tanker_(tanker_fields), w_(w) {}

  // LINUM starts at 1 and the output routines advance it with each line, so the order of values_
  // fixes the printed numbers 1 to 10.
  void draw() override {
    PAGHDR(page_, vessel_, " Hydrostatic Characteristics", kHeaderWidth, w_.EDUNIT, w_.LCOPY);
    // Clears a navigation code left by an earlier step, the tanker sub-page included, before the
    // page is used again.
    w_.LBACK = 0;
    std::int32_t LINUM = 1;
    for (const Value& v : values_) write_value(LINUM, v);
    if (shown(kItemHullType)) {
      LINES(w_.EDUNIT, 1);
      const FText<26> ATTYPE(hull_type_name(VESTYP_));
      OUTCC0(LINUM, "Vessel type for simulation", ATTYPE.view(), kTextLayout, w_.EDUNIT, kLabelWidth);
    } else {
      // A hidden hull type still uses up number 11. Without this step the tanker line would be
      // printed as 11 while shown, edit and help know it as 12.
      ++LINUM;
    }
    if (shown(kItemTanker)) {
      LINES(w_.EDUNIT, 1);
      OUTTXT(LINUM, "Help for Tanker-Type Physical Characteristics", w_.EDUNIT);
    }
  }

  std::int32_t last_item() const override { return kLastItem; }

  bool shown(std::int32_t n) const override {
    if (n == kItemHullType) return offers_hull_type(CREATR_);
    // Depends on the stored hull type alone, so a case that is not offered item 11 still gets the
    // sub-page when its type is 1. Changing the type from 1 to 4 in the menu removes the item at
    // the next draw.
    if (n == kItemTanker) return VESTYP_ == kHullShip;
    return n >= 1 && n <= kLastItem;
  }

  void edit(std::int32_t n) override {
    if (n == kItemHullType) {
      hull_type_menu();
    } else if (n == kItemTanker) {
      tanker_sub_page();
    } else {
      // write_value advances the number it is given, so it works on a copy and n stays good for
      // the table lookup.
      std::int32_t LINUM = n;
      // Items count from 1 and the table from 0: item 6 reads values_[5], the distance to
      // midships. Only 1 to 10 may reach this line.
      const Value& v = values_[static_cast<std::size_t>(n - 1)];
      write_value(LINUM, v);
      ENTERF(*v.value, w_.EDUNIT, w_.KBD);
    }
  }

  void help(std::int32_t n) override {
    const std::int32_t flag =
        CREATR_ >= kCreatorHarlox && CREATR_ != kCreatorSpar ? kHelpWithHullType : kHelpWithoutHullType;
    // Item 0 asks for the general notes and is caught before note_of, which would index the table
    // one place before its start.
    V1HLP(w_.EDUNIT, w_.KBD, w_.IPAG, n == 0 ? 0 : note_of(n), flag);
  }

 private:
  // Note numbers part from item numbers at item 6, which has note 15; item 7 then has note 6, and
  // items 11 and 12 have notes 10 and 11.
  std::int32_t note_of(std::int32_t n) const {
    if (n == kItemHullType) return 10;
    if (n == kItemTanker) return 11;
    return values_[static_cast<std::size_t>(n - 1)].note;
  }

  void write_value(std::int32_t& LINUM, const Value& v) {
    OUTCFU(LINUM, v.label, *v.value, kValueLayout, v.caption + w_.NUNTS, w_.EDUNIT, kLabelWidth);
  }

  // The semisubmersible product offers only the semisubmersible-like types
  // (and marks the vessel so when the menu opens); every type is taken.
  void hull_type_menu() {
    // Only a help request repeats the loop, so that the menu is cleared and written again after
    // the notes. Every other entry ends it.
    for (;;) {
      CLEAR(w_.EDUNIT);
      LINES(w_.EDUNIT, 2);
      write_text(w_.EDUNIT, " +++   Vessel type for wave-frequency dynamics simulation  +++");
      LINES(w_.EDUNIT, 1);
      if (CREATR_ == kCreatorSemi) {
        for (std::int32_t t : {kHullSemi, kHullTlp, kHullSpar}) write_text(w_.EDUNIT, kHullMenu[t]);
        // Set before the entry is read, so leaving with 0 keeps the mark. A type chosen afterwards
        // sets it afresh: 1 for type 5, 0 for type 2.
        SEMI_LIKE_ = 1;
      } else {
        for (std::int32_t t = 1; t <= kHullTypes; ++t) write_text(w_.EDUNIT, kHullMenu[static_cast<std::size_t>(t)]);
      }
      LINES(w_.EDUNIT, 2);
      std::int32_t ITMP = 0;
      ENTSEL(ITMP, w_.EDUNIT, w_.KBD, w_.IPAG);
      if (ITMP == kNavHelp) {
        // IPAG holds the entry number asked about. It is passed by reference, and the pause that
        // ends the notes can change it.
        MRHP3B(w_.EDUNIT, w_.KBD, w_.IPAG, CREATR_);
        continue;
      }
      MAXCHK(ITMP, kHullTypes);
      // Zero means no choice and leaves the stored type alone. Otherwise the type and the mark are
      // written together, so they agree after every choice made here.
      if (ITMP != 0) {
        VESTYP_ = ITMP;
        SEMI_LIKE_ = semi_like(ITMP) ? 1 : 0;
      }
      return;
    }
  }

  // Whatever code the sub-page leaves, this page is drawn again and stays.
  void tanker_sub_page() {
    auto& f = tanker_;
    // The vessel's values are 21 floats in a row, so the compiler cannot notice two that are
    // swapped. Their order is set by tanker_fields in VESEL1 and has to follow TANKER's
    // parameters.
    TANKER(page_, vessel_, *f[0], *f[1], *f[2], *f[3], *f[4], *f[5], *f[6], *f[7], *f[8], *f[9], *f[10], *f[11],
           *f[12], *f[13], *f[14], *f[15], *f[16], *f[17], *f[18], *f[19], *f[20], CREATR_, w_.LCOPY, w_.EDUNIT,
           w_.KBD, w_.LBACK, w_.NUNTS, w_.IPAG);
  }

  std::string_view page_;
  std::string_view vessel_;
  std::int32_t& VESTYP_;
  logical& SEMI_LIKE_;
  std::int32_t CREATR_;
  std::array<Value, 10> values_;
  std::array<float*, 21> tanker_;  // the sub-page's fields in its argument order
  PageWords& w_;
};

}  // namespace

std::string_view hull_type_name(std::int32_t VESTYP) {
  // The range is tested before the lookup, so 0, a negative code or 7 gives entry 0 and never
  // reads outside the table.
  return VESTYP >= 1 && VESTYP <= kHullTypes ? kHullNames[static_cast<std::size_t>(VESTYP)] : kHullNames[0];
}

void VESEL1(std::string_view PAGE, std::string_view TUGBAR, std::int32_t& VESTYP, logical& SEMI_LIKE,
            const std::int32_t& CREATR, std::int32_t& /*AUXVSH*/, float& DISPL, float& VKB, float& VKG,
            float& DRAFT, float& AWP, float& VKMT, float& VKML, float& LWL, float& BWL, float& CG_to_Midship,
            float& XWNDAR, float& YWNDAR, float& XCURAR, float& YCURAR, float& PGYR, float& RGYR, float& YGYR,
            float& BILGR, std::int32_t& /*LKEEL*/, float& /*TKEEL*/, float& /*RKEEL*/, float& /*DKEEL*/,
            std::int32_t& /*LROLL*/, std::int32_t& /*ROLTYP*/, float& /*VFWD*/, float& DWTONS, float& LOADED,
            float& DFTPCT, float& DSPPCT, std::int32_t& LCOPY, std::int32_t& EDUNIT, const std::int32_t& KBD,
            std::int32_t& LBACK, std::int32_t& NUNTS, std::int32_t& IPAG, std::int32_t& IBATCH) {
  using V = HydrostaticsPage::Value;
  // The place in this list is the item number. A new row would push into numbers 11 and 12, which
  // shown, edit and note_of reserve for the hull type and the tanker particulars.
  const std::array<V, 10> values = {{
      {"Vessel displacement", &DISPL, kCaptionWeight, 1},
      {"Transverse metacentric height (KMT)", &VKMT, kCaptionLength, 2},
      {"Longitudinal metacentric height (KML)", &VKML, kCaptionLength, 3},
      {"Vertical center of buoyancy (VKB)", &VKB, kCaptionLength, 4},
      {"Vertical center of gravity (VKG)", &VKG, kCaptionLength, 5},
      {"LCG-to-Midships distance", &CG_to_Midship, kCaptionLength, 15},
      {"Vessel water plane area", &AWP, kCaptionArea, 6},
      {"Length of vessel at waterline", &LWL, kCaptionLength, 7},
      {"Beam of vessel at waterline", &BWL, kCaptionLength, 8},
      {"Mean vessel draft", &DRAFT, kCaptionLength, 9},
  }};
  // The first nine pointers go to fields that the value table shows too, so whatever the sub-page
  // writes there changes this page's items directly. Of the ten values only the distance to
  // midships is not passed.
  const std::array<float*, 21> tanker_fields = {&DISPL,  &VKB,    &VKG,    &DRAFT,  &AWP,    &VKMT,  &VKML,
                                                &LWL,    &BWL,    &PGYR,   &RGYR,   &YGYR,   &BILGR, &XWNDAR,
                                                &YWNDAR, &XCURAR, &YCURAR, &DWTONS, &LOADED, &DFTPCT, &DSPPCT};
  PageWords w{LCOPY, EDUNIT, KBD, LBACK, NUNTS, IPAG, IBATCH};
  HydrostaticsPage page(PAGE, TUGBAR, VESTYP, SEMI_LIKE, CREATR, values, tanker_fields, w);
  run_page(page, w);
}

void V1HLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE, std::int32_t IDENT, std::int32_t HLPFLG) {
  // The result tells vessel_notes whether the id has a text; false means nothing was written.
  auto note = [IOSCRN](std::int32_t id) {
    switch (id) {
      case 1:
        write_note(IOSCRN, {"Displacement comprises total simulated vessel weight, including cargo,",
                            "ballast and any weights carried on deck."});
        return true;
      // Worked example in feet: a box hull with L 480, B 100 and draft 20 has IWP 480*100^3/12 =
      // 40,000,000 and volume 960,000, a ratio of 41.67. With VKB 10 and VKG 30, GM is 41.67 - 20
      // = 21.67 and KM is 51.67.
      case 2:
      case 3:
        write_note(IOSCRN, {"The metacentric height above the keel (KM, transverse or longitudinal),",
                            "GM, VKG, VKB and the waterplane moment of inertia IWP are related by",
                            "     GM = KM - VKG   and   GM = IWP/(Displacement Volume) - (VKG-VKB).",
                            "For a rectangular waterplane of width B and length L,",
                            "     IWP (transverse) = L*B^3/12,  IWP (longitudinal) = B*L^3/12;",
                            "for a circular waterplane of radius R, IWP = pi*R^4/4."});
        return true;
      case 4:
        write_note(IOSCRN, {"VKB should come from the vessel's hydrostatics, but for displacement-hulled",
                            "offshore vessels it is generally in the range of 1.0-1.2 times (Draft/2)."});
        return true;
      case 5:
        write_note(IOSCRN, {"VKG should include free-surface corrections, if any."});
        return true;
      case 6:
        write_note(IOSCRN, {"The water plane area may be found (a) by calculation or estimation,",
                            "(b) as beam times length times a published water plane coefficient at the",
                            "draft, or (c) from hydrostatic immersion curves: the curve value at the",
                            "draft (e.g. tons per foot immersion) divided by the water density used",
                            "for the curves."});
        return true;
      case 7:
      case 8:
        write_note(IOSCRN, {"Total waterline length and beam, projected on the vertical plane, for all",
                            "vessel types. For semisubmersibles they are computed from the sum of the",
                            "columns' waterlines, ignoring blanketing."});
        return true;
      case 9:
        write_note(IOSCRN, {"Mean draft in the simulated condition. With trim or heel, give the draft",
                            "reached at the same displacement with zero trim and heel."});
        return true;
      case 10:
        write_note(IOSCRN, {"The vessel type selects the wave-frequency simulation used for the vessel",
                            "motion characteristics; the options are shown on this item's sub-page."});
        return true;
      case 11:
        write_note(IOSCRN, {"A built-in database of nominal crude-oil tanker characteristics estimates",
                            "hydrostatic, inertial and other properties of a displacement hull.",
                            "Variations about the mean values for one tanker size reach 20% in some",
                            "cases; use the estimates as a starting point for displacement hulls",
                            "with block coefficients greater than about .75."});
        return true;
      case 15:
        write_note(IOSCRN, {"Longitudinal distance from the CG to Midships (the Lpp/2 point, usually),",
                            "used with OCIMF-type moment coefficients; positive for CG aft of Midships."});
        return true;
      default:
        return false;
    }
  };

  // Both lists include the tanker note 11, and only this one adds note 10 on the hull type. Notes
  // 3 and 8 are left out because they print the same texts as 2 and 7.
  if (HLPFLG == kHelpWithHullType) {
    vessel_notes(IOSCRN, KBD, 20, LINE, IDENT, {{1, 2}, {4, 5, 15}, {6, 7}, {9}, {10, 11}}, note, kSorryItem);
  } else {
    vessel_notes(IOSCRN, KBD, 20, LINE, IDENT, {{1, 2}, {4, 5, 15}, {6, 7}, {9, 11}}, note, kSorryItem);
  }
}

void MRHP3B(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE, std::int32_t /*CREATR*/) {
  // Index 0 is a filler so that entry n names form n: 2 gives "module of the jack-up hull form".
  // The tests on LINE below keep n within 1 to 4.
  constexpr std::array<std::string_view, 5> kForm = {"", "ship", "jack-up", "semisubmersible",
                                                     "disc-shaped vessel"};
  auto note = [IOSCRN, &kForm](std::int32_t n) {
    const std::string form(kForm[static_cast<std::size_t>(n)]);
    write_note(IOSCRN, {"This selection makes the simulation look for the wave-frequency motion",
                        "module of the " + form + " hull form",
                        "to evaluate wave-frequency vessel motion response."});
  };
  CLEAR(IOSCRN);
  write_at_column(IOSCRN, 20, "****  Vessel Definition Notes  ****");
  if (LINE == 0) {
    for (std::int32_t n = 1; n <= 4; ++n) {
      note_heading(IOSCRN, std::to_string(n));
      note(n);
    }
  } else if (LINE >= 1 && LINE <= 4) {
    item_heading(IOSCRN, LINE);
    note(LINE);
  } else {
    item_heading(IOSCRN, LINE);
    write_sorry(IOSCRN, kSorryLine);
  }
  // Has to come last: the branches above test and print LINE, and this call can change it. When
  // called from the hull type menu, LINE is the page's own IPAG.
  help_pause(IOSCRN, KBD, LINE);
}

}  // namespace harlox
