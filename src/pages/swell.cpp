/*
 * Two interactive pages edit background swell, and both can also print themselves into a case
 * listing. Each page repeats the same cycle: draw the current values, take an item number, change
 * one word of the case, draw again. The one-swell page works on the global case record through a
 * class that passes its draw and select steps to a shared page loop. The two-swell page works on
 * words passed by its caller, runs its own loop and builds a short-lived block object for each
 * drawing or edit. Nothing is buffered, so an edit is in the case at once, and drawing also
 * writes, since it clears switches that do not apply.
 */
#include "pages/swell.hpp"

#include <string>

#include "pages/frame.hpp"
#include "pages/ranhp.hpp"
#include "pages/spectrum_items.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "util/captions.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

using sv = std::string_view;

constexpr std::int32_t kKbd = platform::kKeyboardUnit;
// Added to NUNTS to pick the unit caption: 7 + 0 = 7 for English, 7 + 1 = 8 for metric.
constexpr std::int32_t kCaptionLength = 7;  // UNITP: " feet" (English; metric next)
constexpr std::int32_t kSwellHelp = 1;      // RANHP1 asked by a swell page
// Blocks number their items as offset + item, so the second swell's height is 20 + 6 = 26.
constexpr std::int32_t kSecondBlock = 20;   // item offset of the second swell
constexpr std::int32_t kItemLock2 = 41;     // heading lock of the two-swell page

// Both pages and the shared shape_item call use these numbers; in a block they are relative to its
// offset. They are typed by the user and printed inside the captions as literal text, so the two
// must change together.
enum Item : std::int32_t {
  kItemSimulate = 1,
  kItemType = 2,
  kItemLock = 3,
  kItemHeading = 4,
  kItemHeight = 6,
  kItemPeriod = 7,
  kItemShape8 = 8,
  kItemSigmaA = 9,
  kItemSigmaB = 10,
  kItemAlpha = 11,
};

constexpr sv kSimulateLabel = "  1) Simulate swell? ...........................       ";
constexpr sv kListHeading = " -- Irregular swell types --";
constexpr sv kDefaultSwellName = "Kelvane default swell";

// For these types the densities come from a table or file, so the pages draw no height, period or
// shape items.
bool user_spectrum(std::int32_t type) { return type == kSpectrumUserFile || type == kSpectrumLegacyCustom; }

// The heading lock exists in the products before this one, with irregular
// waves on.
bool lock_offered(std::int32_t creatr, std::int32_t lrandm) { return creatr < kCreatorHarlox && lrandm == 1; }

std::string swell_title(sv page) {
  std::string title = " ****  Page ";
  title.append(page).append(": Background swell characteristics  ***");
  return title;
}

// The swell's spectrum type as the swell pages name it.
std::string type_name(std::int32_t type) {
  // The bandwidth type gets its own name here instead of the one WAVPRT gives. The result is an
  // owned string, and callers view it only within the statement that prints it.
  return type == kSpectrumSwellBandwidth ? std::string(kDefaultSwellName) : WAVPRT(type).str();
}

// The words of one swell, as the page edits them.
struct Swell {
  // The members are references, so a copied Swell still edits the caller's words. It is filled by
  // position and neighbouring members share a type, so a wrong order compiles: gamma comes first,
  // then sigma a (JONPL), then sigma b (JONPG).
  std::int32_t& on;
  std::int32_t& type;
  float &height, &period, &heading;
  float &gamma, &sigma_a, &sigma_b, &width;
};

// ---- The swell page ----

class SwellPage {
 public:
  explicit SwellPage(sv page)
      : page_(page),
        s_{t_.LSWELL, t_.SWLTYP, t_.SWELHT, t_.SWELPD, t_.SWLHDG, t_.JONGAM_SWL, t_.JONPL_SWL, t_.JONPG_SWL,
           t_.SWLWID} {
    // Done once per visit, before the first drawing. A heading edited during the visit therefore
    // reaches WAVHDG(1) only when the page is entered again.
    if (t_.LSWELL == 1 && t_.LRANDM == 0) t_.WAVHDG(1) = t_.SWLHDG;
  }

  void run() {
    run_wave_page(kSwellHelp, t_.LSWELL, t_.SWLTYP, kItemAlpha, [this] { draw(); },
                  [this](std::int32_t n) { select(n); });
  }

 private:
  void draw() {
    const std::int32_t u = t_.EDUNIT;
    if (t_.LCOPY == 0) CLEAR(u);
    const bool lock = lock_offered(t_.CREATR, t_.LRANDM);
    // This must come before the heading line is written, because write_line picks the "Global" or
    // "Relative" caption from LSWLOK. It also runs with the swell off, since the early return
    // comes later.
    if (!lock) t_.LSWLOK = 0;  // the heading is global where no lock is offered
    write_at_column(u, 16, swell_title(page_));
    write_text(u, "");
    write_fmt(u, "(A,A5)", kSimulateLabel, YESNO(t_.LSWELL));
    if (t_.LSWELL == 0) return;
    write_text(u, "");
    write_fmt(u, "(A,A)", sv("  2) Swell type: "), sv(type_name(t_.SWLTYP)));
    if (lock) {
      write_fmt(u, "(A,A5)", sv("  3) Lock swell heading to irregular waves? "), YESNO(t_.LSWLOK));
      write_text(u, "");
    }
    write_line(kItemHeading);
    if (user_spectrum(t_.SWLTYP)) return;
    write_text(u, "");
    write_fmt(u, "(25X,A)", sv(" -- Swell parameters --"));
    write_text(u, "");
    write_line(kItemHeight);
    write_line(kItemPeriod);
    // Item 8 has two meanings: bandwidth for this type, "Gamma" for the JONSWAP types. Types in
    // neither group show no shape items.
    if (t_.SWLTYP == kSpectrumSwellBandwidth) {
      write_line(kItemShape8);
    } else if (jonswap_shape(t_.SWLTYP)) {
      write_text(u, "");
      write_line(kItemShape8);
      write_line(kItemSigmaA);
      write_line(kItemSigmaB);
      // Tested at each drawing, because the answer depends on the three shape values just edited.
      if (alpha_offered(s_.gamma, s_.sigma_a, s_.sigma_b)) {
        write_text(u, " 11) Compute JONSWAP \"Alpha\" parameter");
      }
    }
  }

  // Serves both the drawing and the prompt before an edit, so the user sees the same line with its
  // current value in both places.
  void write_line(std::int32_t n) {
    const std::int32_t u = t_.EDUNIT;
    switch (n) {
      case kItemHeading:
        // F11.2 here and F13.4 on the JONSWAP lines both leave eight columns before the decimal
        // point, so the points line up after captions of equal width.
        write_fmt(u, "(1X,A,F11.2,A)",
                  sv(t_.LSWLOK == 0 ? " 4) Global swell heading ......................... "
                                    : " 4) Relative swell heading ....................... "),
                  s_.heading, sv(" degrees"));
        break;
      case kItemHeight:
        write_fmt(u, "(1X,A,F11.2,A16)", sv(" 6) Swell significant height ..................... "), s_.height,
                  UNITP(kCaptionLength + t_.NUNTS));
        break;
      case kItemPeriod:
        write_fmt(u, "(1X,A,F11.2,A)", sv(" 7) Swell peak period ............................ "), s_.period,
                  sv(" seconds"));
        break;
      case kItemShape8:
        if (jonswap_shape(t_.SWLTYP)) {
          write_fmt(u, "(A,F13.4)", sv("  8) JONSWAP \"Gamma\" Parameter .................... "), s_.gamma);
        } else {
          write_fmt(u, "(1X,A,F11.2)", sv(" 8) Swell spectral bandwidth parameter ........... "), s_.width);
        }
        break;
      case kItemSigmaA:
        write_fmt(u, "(A,F13.4)", sv("  9) JONSWAP \"Sigma a\" Shape Parameter ............ "), s_.sigma_a);
        break;
      default:
        // Any number without a case of its own prints as item 10.
        write_fmt(u, "(A,F13.4)", sv(" 10) JONSWAP \"Sigma b\" Shape Parameter ............ "), s_.sigma_b);
        break;
    }
  }

  void edit_value(std::int32_t n, float& value) {
    write_line(n);
    ENTERF(value, t_.EDUNIT, kKbd);
  }

  void select(std::int32_t n) {
    const std::int32_t u = t_.EDUNIT;
    switch (n) {
      case kItemType: {
        // The list answers 0 for no choice, otherwise the type code plus one, so an answer of 3
        // stores type 2. Without the test for 0, leaving the list would store -1.
        const std::int32_t choice = spectrum_type_list(kListHeading, true, u, t_.LCOPY, t_.IPAG);
        if (choice == 0) return;
        t_.SWLTYP = choice - 1;
        if (t_.SWLTYP == kSpectrumLegacyCustom) density_table(t_.USRPSD, t_.NWP, u, t_.LCOPY);
        return;
      }
      // The switch is not checked against lock_offered here; draw clears it again where the lock
      // does not apply.
      case kItemLock: TOGGLE2(t_.LSWLOK, t_.IBATCH, u, kKbd); return;
      case kItemHeading: edit_value(kItemHeading, s_.heading); return;
      case kItemHeight: edit_value(kItemHeight, s_.height); return;
      case kItemPeriod: edit_value(kItemPeriod, s_.period); return;
      case kItemShape8:
      case kItemSigmaA:
      case kItemSigmaB:
      case kItemAlpha:
        // Items 8 to 11 share one handler, which gets the callback so that it can print this
        // page's own line for an item. The two calculator inputs are members, so what was typed
        // stays for the rest of the visit.
        shape_item(n, jonswap_shape(t_.SWLTYP), {s_.gamma, s_.sigma_a, s_.sigma_b, s_.width}, jonswh_, jontpk_,
                   t_.NUNTS, u, [this](std::int32_t k) { write_line(k); });
        return;
      default: return;
    }
  }

  // Must stay declared before s_: members are initialised in declaration order, and s_ binds its
  // references through t_.
  TPCM& t_ = tpcm;
  sv page_;
  Swell s_;
  float jonswh_ = 0.0f;  // height typed for the "Alpha" calculator
  float jontpk_ = 0.0f;  // period typed for the "Alpha" calculator
};

// ---- One block of the two-swell page ----

class SwellBlock {
 public:
  // Apart from the offset, the block holds only references, so it must not outlive the words
  // passed in.
  SwellBlock(std::int32_t first, Swell s, const std::int32_t& lswlok, FArray<float, 100>& usrpsd,
             const std::int32_t& nwp, PageWords& w)
      : first_(first), s_(s), lswlok_(lswlok), usrpsd_(usrpsd), nwp_(nwp), w_(w) {}

  // Does not test whether the swell is on and does not print the simulate line; SWELL2 does both
  // before calling.
  void draw() {
    const std::int32_t u = w_.EDUNIT;
    write_text(u, "");
    write_fmt(u, "(1X,I2,A,A)", first_ + kItemType, sv(") Swell type: "), sv(type_name(s_.type)));
    write_line(kItemHeading);
    const std::int32_t type = s_.type;
    if (!user_spectrum(type)) write_line(kItemHeight);
    // A Pierson-Moskowitz swell is described by its height alone here, and edit refuses the period
    // to match.
    if (!user_spectrum(type) && type != kSpectrumPiersonMoskowitz) write_line(kItemPeriod);
    if (type == kSpectrumSwellBandwidth) write_line(kItemShape8);
    if (jonswap_shape(type)) {
      write_line(kItemShape8);
      write_line(kItemSigmaA);
      write_line(kItemSigmaB);
    }
    // A listing prints the density table along with the block. While editing, the table opens only
    // when this type is picked.
    if (w_.LCOPY != 0 && type == kSpectrumLegacyCustom) {
      TWOPG(w_.LCOPY, u);
      density_table(usrpsd_, nwp_, u, w_.LCOPY);
    }
  }

  // Item n of the block (1 its switch).
  void edit(std::int32_t n) {
    const std::int32_t u = w_.EDUNIT;
    // Handled before the test of the switch below, otherwise a swell that is off could never be
    // turned on.
    if (n == kItemSimulate) {
      TOGGLE2(s_.on, w_.IBATCH, u, w_.KBD);
      return;
    }
    if (s_.on != 1) return;
    if (n == kItemType) {
      const std::int32_t choice = spectrum_type_list(kListHeading, true, u, w_.LCOPY, w_.IPAG);
      if (choice == 0) return;
      s_.type = choice - 1;
      if (s_.type == kSpectrumLegacyCustom) density_table(usrpsd_, nwp_, u, w_.LCOPY);
      return;
    }
    if (n == kItemHeading) return edit_value(n, s_.heading);
    // The order of these tests decides what each type may edit. Heading is open to all types,
    // height to all but the user spectra, and period also excludes Pierson-Moskowitz. For that
    // type items 4 and 6 work, while 7 and above return unchanged.
    if (user_spectrum(s_.type)) return;
    if (n == kItemHeight) return edit_value(n, s_.height);
    if (s_.type == kSpectrumPiersonMoskowitz) return;
    if (n == kItemPeriod) return edit_value(n, s_.period);
    float hs = 0.0f, tp = 0.0f;  // the calculator starts afresh at every edit of the block
    // Any number not taken above arrives here, so shape_item decides which ones count.
    shape_item(n, jonswap_shape(s_.type), {s_.gamma, s_.sigma_a, s_.sigma_b, s_.width}, hs, tp, w_.NUNTS, u,
               [this](std::int32_t k) { write_line(k); });
  }

 private:
  void edit_value(std::int32_t n, float& value) {
    write_line(n);
    ENTERF(value, w_.EDUNIT, w_.KBD);
  }

  void write_line(std::int32_t n) {
    const std::int32_t u = w_.EDUNIT;
    // The switch works on the relative item, while the screen shows the absolute one: item 8 of
    // the second block prints as 28.
    const std::int32_t number = first_ + n;
    switch (n) {
      case kItemHeading:
        write_fmt(u, "(1X,I2,A,F11.2,A)", number,
                  sv(lswlok_ == 0 ? ") Global swell heading ...................... "
                                  : ") Relative swell heading .................... "),
                  s_.heading, sv(" degrees"));
        break;
      case kItemHeight:
        write_fmt(u, "(1X,I2,A,F11.2,A)", number, sv(") Swell significant height .................. "), s_.height,
                  UNITP(kCaptionLength + w_.NUNTS).view().substr(0, 13));
        break;
      case kItemPeriod:
        write_fmt(u, "(1X,I2,A,F11.2,A)", number, sv(") Swell peak period ......................... "), s_.period,
                  sv(" seconds"));
        break;
      case kItemShape8:
        if (jonswap_shape(s_.type)) {
          write_fmt(u, "(1X,I2,A,F13.4)", number, sv(") JONSWAP \"Gamma\" Parameter ................. "),
                    s_.gamma);
        } else {
          write_fmt(u, "(1X,I2,A,F11.2)", number, sv(") Swell spectral bandwidth parameter ........ "),
                    s_.width);
        }
        break;
      case kItemSigmaA:
        write_fmt(u, "(1X,I2,A,F13.4)", number, sv(") JONSWAP \"Sigma a\" Shape Parameter ......... "),
                  s_.sigma_a);
        break;
      default:
        write_fmt(u, "(1X,I2,A,F13.4)", number, sv(") JONSWAP \"Sigma b\" Shape Parameter ......... "),
                  s_.sigma_b);
        break;
    }
  }

  std::int32_t first_;
  Swell s_;
  const std::int32_t& lswlok_;
  FArray<float, 100>& usrpsd_;
  const std::int32_t& nwp_;
  PageWords& w_;
};

}  // namespace

void SWELL(std::string_view PAGE) {
  // The entry copy of the heading into WAVHDG(1) happens in this constructor, so it precedes the
  // page loop.
  SwellPage page(PAGE);
  page.run();
}

void SWEL_BLOK(std::int32_t NFIRST, logical DATUPD, std::int32_t& LBACK, std::int32_t& /*LSPM*/,
               const std::int32_t& /*CREATR*/, FArray<float, 100>& USRPSD, const std::int32_t& NWP,
               std::int32_t& LSWELL, std::int32_t& SWLTYP, float& SWELHT, float& SWELPD, float& SWLHDG,
               const std::int32_t& LSWLOK, float& JONPL_SWL, float& JONPG_SWL, float& JONGAM_SWL, float& SWLWID,
               std::int32_t& LCOPY, std::int32_t& EDUNIT, const std::int32_t& KBD, std::int32_t& NUNTS,
               std::int32_t& IPAG, std::int32_t& IBATCH) {
  // Filled by position, and the order differs from the parameter list: LBACK comes after KBD here.
  PageWords w{LCOPY, EDUNIT, KBD, LBACK, NUNTS, IPAG, IBATCH};
  SwellBlock block(NFIRST, {LSWELL, SWLTYP, SWELHT, SWELPD, SWLHDG, JONGAM_SWL, JONPL_SWL, JONPG_SWL, SWLWID},
                   LSWLOK, USRPSD, NWP, w);
  if (DATUPD != 0) {
    // Turns the typed number into the block's own item: 26 - 20 = 6 is the second swell's height.
    block.edit(LBACK - NFIRST);
  } else {
    block.draw();
  }
}

void SWELL2(std::string_view PAGE, const std::int32_t& CREATR, std::int32_t& LSPM, FArray<float, 100>& USRPSD,
            const std::int32_t& NWP, std::int32_t& LSWELL, std::int32_t& LSWEL2, const std::int32_t& LRANDM,
            float& SWELHT, float& SWELPD, float& SWLHDG, std::int32_t& SWLTYP, FArray<float, 12>& WAVHDG,
            float& JONPL_SWL, float& JONPG_SWL, float& JONGAM_SWL, float& SWLWID, float& SWELHT2, float& SWELPD2,
            float& SWLHDG2, std::int32_t& SWLTYP2, std::int32_t& LSWLOK, float& JONPL_SWL2, float& JONPG_SWL2,
            float& JONGAM_SWL2, float& SWLWID2, std::int32_t& LCOPY, std::int32_t& EDUNIT, const std::int32_t& KBD,
            std::int32_t& LBACK, std::int32_t& NUNTS, std::int32_t& IPAG, std::int32_t& IBATCH) {
  if (LSWELL != 0 && LRANDM == 0) WAVHDG(1) = SWLHDG;
  // Binds each offset to its set of words. Both blocks share the density table, the heading lock
  // and LBACK; any offset other than 0 selects the second swell.
  auto block = [&](std::int32_t first, bool edit) {
    const logical datupd = edit ? 1 : 0;
    if (first == 0) {
      SWEL_BLOK(0, datupd, LBACK, LSPM, CREATR, USRPSD, NWP, LSWELL, SWLTYP, SWELHT, SWELPD, SWLHDG, LSWLOK,
                JONPL_SWL, JONPG_SWL, JONGAM_SWL, SWLWID, LCOPY, EDUNIT, KBD, NUNTS, IPAG, IBATCH);
    } else {
      SWEL_BLOK(kSecondBlock, datupd, LBACK, LSPM, CREATR, USRPSD, NWP, LSWEL2, SWLTYP2, SWELHT2, SWELPD2,
                SWLHDG2, LSWLOK, JONPL_SWL2, JONPG_SWL2, JONGAM_SWL2, SWLWID2, LCOPY, EDUNIT, KBD, NUNTS, IPAG,
                IBATCH);
    }
  };
  for (;;) {
    if (LCOPY == 0) CLEAR(EDUNIT);
    write_at_column(EDUNIT, 16, swell_title(PAGE));
    write_text(EDUNIT, "");
    write_fmt(EDUNIT, "(A,A5)", kSimulateLabel, YESNO(LSWELL));
    if (LSWELL == 0) {
      // As this happens on drawing, switching the first swell off and on again leaves the second
      // off, and a 21 typed while the first is off is undone.
      LSWEL2 = 0;  // the second swell goes with the first
    } else {
      block(0, false);
      write_text(EDUNIT, "");
      // The page prints this switch itself, because the second block is drawn only once it is on.
      write_fmt(EDUNIT, "(A,A5)", sv(" 21) ++> Simulate SECOND, *smaller* swell? .....       "), YESNO(LSWEL2));
      if (LSWEL2 != 0) block(kSecondBlock, false);
      if (lock_offered(CREATR, LRANDM) && LSWELL > 0) {
        write_text(EDUNIT, "");
        write_fmt(EDUNIT, "(A,A5)", sv(" 41) Lock swell heading to irregular waves?            "), YESNO(LSWLOK));
      } else {
        LSWLOK = 0;
      }
    }
    if (LCOPY != 0) {
      // A listing takes one pass and returns before ENTSEL, so it never waits for the keyboard.
      TWOPG(LCOPY, EDUNIT);
      LBACK = 0;
      return;
    }
    ENTSEL(LBACK, EDUNIT, KBD, IPAG);
    // Help is tested before the range tests, so its code cannot be mistaken for a request to leave
    // or for an item.
    if (LBACK == kNavHelp) {
      RANHP1(EDUNIT, KBD, IPAG, CREATR, kSwellHelp, SWLTYP);
    } else if (LBACK == kItemLock2) {
      TOGGLE2(LSWLOK, IBATCH, EDUNIT, KBD);
    } else if (LBACK <= 0) {
      return;
    } else if (LBACK <= kSecondBlock) {
      // Numbers 1 to 20 belong to the first block and 21 to 40 to the second. Anything above 41
      // matches no branch and just redraws the page.
      block(0, true);
    } else if (LBACK < kItemLock2) {
      block(kSecondBlock, true);
    }
  }
}

}  // namespace harlox
