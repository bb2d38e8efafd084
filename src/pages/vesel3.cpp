/*
 * Shows and edits the damping and natural period choices of a vessel under fixed item numbers, in
 * which an odd number up to 11 is a switch and the even number after it the value it governs.
 * VESEL3 gathers the caller's variables into six pairs and gives a page object to run_page. Edits
 * go through pointers and references straight into the caller's data, so there is no separate step
 * that saves them. Which items appear is worked out afresh from the switches, the creator code and
 * the hull type. The help texts stand apart in V3HLP, which needs no page object.
 */
#include "pages/vesel3.hpp"

#include <array>
#include <string>

#include "pages/frame.hpp"
#include "records/codes.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/edlines.hpp"
#include "util/ftext.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

// Equals the A57 label field of the three layouts below, so a change of width has to be made in
// all four places.
constexpr std::int32_t kLabelWidth = 57;
constexpr std::string_view kSwitchLayout = "(A57,A)";
constexpr std::string_view kValueLayout = "(A57,F9.2)";
constexpr std::string_view kYesNoLayout = "(A57,3X,A3)";
constexpr std::int32_t kHeaderWidth = 74;

constexpr std::int32_t kLastSwitchedValue = 12;  // items 1-12: six switch and value pairs
constexpr std::int32_t kItemFeedback = 13;
constexpr std::int32_t kItemStaticAnalysis = 14;
constexpr std::int32_t kLastItem = kItemStaticAnalysis;
constexpr std::int32_t kItemRollDamping = 5;

// Help flags of V3HLP: 2 adds the notes of the disc-shaped vessel's items.
constexpr std::int32_t kHelpWithDiscItems = 2;
constexpr std::int32_t kHelpPlain = 1;

// Indexed directly by item number; the empty first entry takes index 0. The order heave, pitch,
// roll has to match the order of the pairs built in VESEL3, because labels and values are joined
// by position alone.
constexpr std::array<std::string_view, kLastItem + 1> kLabels = {
    "",
    "Heave damping is",
    "Heave damping (percent of critical)",
    "Pitch damping is",
    "Pitch damping (percent of critical)",
    "Roll damping is",
    "Roll damping (percent of critical)",
    "Heave period is",
    "Heave period (sec)",
    "Pitch period is",
    "Pitch period (sec)",
    "Roll period is",
    "Roll period (sec)",
    "Feedback mooring forces to wave-frequency motions? ",
    "Output static wave force vs mooring force analysis? ",
};

// The bound matters as much as the parity: 13 is odd and 14 is even, yet both are plain yes/no
// items without a pair.
bool is_switch(std::int32_t n) { return n <= kLastSwitchedValue && n % 2 == 1; }
bool is_value(std::int32_t n) { return n <= kLastSwitchedValue && n % 2 == 0; }

class PeriodDampingPage final : public FramedPage {
 public:
  // Switch and value of each pair, heave damping first, in page order.
  struct Pair {
    // Both pointers refer to variables of the caller, which have to outlive the page.
    std::int32_t* on;
    float* value;
  };

  // The creator code and hull type are copied, since the page only reads them. The two flags are
  // kept as references, so that toggling them changes the caller's variables.
  PeriodDampingPage(std::string_view page, std::string_view vessel, std::array<Pair, 6> pairs,
                    std::int32_t& MORFBK, std::int32_t& CATFBK, std::int32_t CREATR, std::int32_t VESTYP,
                    PageWords& w)
      : page_(page), vessel_(vessel), pairs_(pairs), MORFBK_(MORFBK), CATFBK_(CATFBK), CREATR_(CREATR),
        VESTYP_(VESTYP), w_(w) {}

  void draw() override {
    PAGHDR(page_, vessel_, " Period and Damping Specifications", kHeaderWidth, w_.EDUNIT, w_.LCOPY);
    // Reset at each drawing, so a navigation code from before does not outlast the redraw.
    w_.LBACK = 0;
    for (std::int32_t n = 1; n <= kLastItem; ++n) {
      if (!shown(n)) continue;
      if (n == kItemFeedback || n == kItemStaticAnalysis) LINES(w_.EDUNIT, 1);
      write_item(n);
      // Blank lines keep the damping and period groups and each given value apart.
      if (is_value(n) && n < kLastSwitchedValue) LINES(w_.EDUNIT, 1);
      // A hidden item 6 also loses the blank line that would follow it, so it is written here
      // after item 5. With all switches on computed, items 1, 3 and 5 stand together, then a blank
      // line, then 7, 9 and 11.
      if (n == kItemRollDamping && !shown(n + 1)) LINES(w_.EDUNIT, 1);
    }
  }

  std::int32_t last_item() const override { return kLastItem; }

  bool shown(std::int32_t n) const override {
    if (is_value(n)) return *pair(n).on != 0;
    // Both conditions are needed: a disc hull alone does not bring up items 13 and 14 when the
    // creator code is below kCreatorHarlox.
    const bool disc = CREATR_ >= kCreatorHarlox && VESTYP_ == kHullDiscBuoy;
    if (n == kItemFeedback) return disc && CREATR_ != kCreatorSlowDrift;
    if (n == kItemStaticAnalysis) return disc;
    return n >= 1;
  }

  // A switch set to specified asks for its value at once.
  void edit(std::int32_t n) override {
    // A flag of 0 after the toggle ends the edit. Otherwise n moves on to the value and the next
    // branch asks for it: item 9 set to specified becomes 10, and the pitch period is read.
    if (is_switch(n)) {
      TOGGLE3(*pair(n).on, w_.IBATCH, w_.EDUNIT, w_.KBD, "Specified", "Computed");
      if (*pair(n).on == 0) return;
      n = n + 1;
    }
    if (is_value(n)) {
      // Written before the read, so the user sees the stored value above the prompt.
      write_item(n);
      ENTERF(*pair(n).value, w_.EDUNIT, w_.KBD);
      return;
    }
    // Items 1 to 12 have returned by now; 13 picks the first flag and anything else the second.
    TOGGLE2(n == kItemFeedback ? MORFBK_ : CATFBK_, w_.IBATCH, w_.EDUNIT, w_.KBD);
  }

  void help(std::int32_t n) override {
    // Either condition is enough here, while shown() asks for more. The full help can therefore
    // include the mooring feedback note when item 13 is not listed, as for a disc hull with
    // creator kCreatorSlowDrift.
    const std::int32_t flag =
        CREATR_ == kCreatorCalmBuoy || VESTYP_ == kHullDiscBuoy ? kHelpWithDiscItems : kHelpPlain;
    V3HLP(w_.EDUNIT, w_.KBD, n, n == 0 ? 0 : note_of(n), flag);
  }

 private:
  static std::int32_t note_of(std::int32_t n) {
    if (n <= 6) return 1;
    if (n <= kLastSwitchedValue) return 2;
    return n == kItemFeedback ? 3 : 4;
  }

  // Integer division puts a switch and its value on the same pair: items 5 and 6 both give index
  // 2, roll damping. Valid for items 1 to 12 only; 13 would give 6, past the end of the array.
  const Pair& pair(std::int32_t n) const { return pairs_[static_cast<std::size_t>((n - 1) / 2)]; }

  void write_item(std::int32_t n) {
    std::int32_t LINUM = n;
    const std::string_view label = kLabels[static_cast<std::size_t>(n)];
    if (is_switch(n)) {
      // The longer text, with its leading blank, fills the ten characters exactly.
      const FText<10> state(*pair(n).on != 0 ? " Specified" : " Computed");
      OUTCC0(LINUM, label, state.view(), kSwitchLayout, w_.EDUNIT, kLabelWidth);
    } else if (is_value(n)) {
      OUTCF0(LINUM, label, *pair(n).value, kValueLayout, w_.EDUNIT, kLabelWidth);
    } else {
      const std::int32_t flag = n == kItemFeedback ? MORFBK_ : CATFBK_;
      OUTCC0(LINUM, label, YESNO(flag).view(), kYesNoLayout, w_.EDUNIT, kLabelWidth);
    }
  }

  std::string_view page_;
  std::string_view vessel_;
  std::array<Pair, 6> pairs_;
  std::int32_t& MORFBK_;
  std::int32_t& CATFBK_;
  std::int32_t CREATR_;
  std::int32_t VESTYP_;
  PageWords& w_;
};

}  // namespace

void VESEL3(std::string_view PAGE, std::string_view TUGBAR, std::int32_t& LPTDMP, std::int32_t& LRLDMP,
            std::int32_t& LHVDMP, std::int32_t& LPTPRD, std::int32_t& LRLPRD, std::int32_t& LHVPRD, float& PTDAMP,
            float& RLDAMP, float& HVDAMP, float& PITPRD, float& ROLPRD, float& HEVPRD, std::int32_t& MORFBK,
            std::int32_t& CATFBK, const std::int32_t& CREATR, const std::int32_t& VESTYP, std::int32_t& LCOPY,
            std::int32_t& EDUNIT, const std::int32_t& KBD, std::int32_t& LBACK, std::int32_t& NUNTS, std::int32_t& IPAG,
            std::int32_t& IBATCH) {
  // Regroups the arguments from pitch, roll, heave into the page's order, damping before periods.
  // All flags share one type and all values another, so a swapped pair would compile and show up
  // only as a wrong label on the page.
  const std::array<PeriodDampingPage::Pair, 6> pairs = {{{&LHVDMP, &HVDAMP},
                                                         {&LPTDMP, &PTDAMP},
                                                         {&LRLDMP, &RLDAMP},
                                                         {&LHVPRD, &HEVPRD},
                                                         {&LPTPRD, &PITPRD},
                                                         {&LRLPRD, &ROLPRD}}};
  PageWords w{LCOPY, EDUNIT, KBD, LBACK, NUNTS, IPAG, IBATCH};
  PeriodDampingPage page(PAGE, TUGBAR, pairs, MORFBK, CATFBK, CREATR, VESTYP, w);
  run_page(page, w);
}

void V3HLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE, std::int32_t IDENT, std::int32_t HLPFLG) {
  // Returns false for an unknown number, which tells vessel_notes that no text was written.
  auto note = [IOSCRN](std::int32_t id) {
    switch (id) {
      case 1:
        write_note(IOSCRN, {"Pitch, roll and heave damping are computed internally unless you specify",
                            "them in percent of critical. User-supplied values become simple linear",
                            "damping coefficients that do not depend on the wave conditions; the",
                            "internal estimates give an equivalent linear damping coefficient that",
                            "depends on the waves, larger waves giving larger coefficients."});
        return true;
      case 2:
        write_note(IOSCRN, {"Pitch, roll and heave periods are normally computed internally; you may",
                            "specify them in special circumstances."});
        return true;
      case 3:
        write_note(IOSCRN, {"Mooring loads are normally insignificant against wave loads for the",
                            "wave-frequency motions. Very small vessels with stiff moorings (a CALM",
                            "buoy in a CALM-tanker system) can have surge, sway and yaw natural",
                            "periods shifted into the band of first-order wave forces. This toggle",
                            "evaluates the wave-frequency motions with or without mooring system",
                            "feedback."});
        return true;
      case 4:
        write_note(IOSCRN, {"An unsupported, undocumented debugging option that should normally be",
                            "left off: it can cause long execution delays, runtime warnings and",
                            "failures. It writes an \"OFFSETS\" output file giving, from a purely",
                            "static force and moment balance, the six-degree-of-freedom equilibrium",
                            "position and orientation of the vessel and mooring under first-order",
                            "wave forces and moments; each output row is a 10 degree phase shift of",
                            "the wave field."});
        return true;
      default:
        return false;
    }
  };

  // Each inner list is one screen of the full help, so notes 1 and 2 share the first.
  if (HLPFLG == kHelpWithDiscItems) {
    vessel_notes(IOSCRN, KBD, 21, LINE, IDENT, {{1, 2}, {3}, {4}}, note, kSorryItem);
  } else {
    vessel_notes(IOSCRN, KBD, 21, LINE, IDENT, {{1, 2}}, note, kSorryItem);
  }
}

}  // namespace harlox
