/*
 * Draws a page with one two-way choice, held in the case record's LEXTND, and repeats drawing,
 * asking and acting until the user leaves. The product code in CREATR selects the wording and the
 * help variant once, before the loop. In copy mode a single pass writes the page and returns
 * without asking. Help goes to EXTHLP, which takes its item number from IPAG, the same variable
 * handed to ENTSEL, and then the page is drawn again.
 */
#include "pages/extend.hpp"

#include <string>

#include "pages/frame.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

using sv = std::string_view;

constexpr std::int32_t kKbd = platform::kKeyboardUnit;
constexpr std::int32_t kItemDriver = 1;
constexpr std::int32_t kExtension = 1;  // LEXTND: the line end is driven
constexpr std::int32_t kWaves = 0;      // LEXTND: regular waves drive the system

}  // namespace

void EXTEND(std::string_view PAGE) {
  TPCM& t = tpcm;
  const bool viza = t.CREATR == kCreatorViza;
  const sv word = viza ? "Viza" : "Line";
  // Two products have their own help; any other CREATR gets the vessel variant.
  const std::int32_t help = viza                         ? kExtensionHelpViza
                            : t.CREATR == kCreatorHarlox ? kExtensionHelpTugboat
                                                         : kExtensionHelpVessel;
  // A reference into the case record, so a flip takes effect at once and there is nothing to save
  // on leaving.
  std::int32_t& extend = t.v1.LEXTND;
  for (;;) {
    if (t.LCOPY == 0) CLEAR(t.EDUNIT);
    std::string title = "****  Page ";
    title.append(PAGE).append(": ").append(word).append(" Extension ").append("/ Regular wave characteristics  ****");
    write_at_column(t.EDUNIT, 3, title);
    write_text(t.EDUNIT, "");
    write_text(t.EDUNIT, "");
    // Another value shows no item; one flip makes it 0.
    if (extend == kExtension) {
      write_fmt(t.EDUNIT, "(1X,A,A,A)", sv("1) "), word, sv(" extension characteristics follow"));
    } else if (extend == kWaves) {
      write_text(t.EDUNIT, " 1) Regular wave characteristics follow");
    }
    // The copy leaves before ENTSEL, so LBACK is set here; otherwise the caller would read a code
    // left from earlier.
    if (t.LCOPY != 0) {
      t.LBACK = 0;
      TWOPG(t.LCOPY, t.EDUNIT);
      return;
    }
    ENTSEL(t.LBACK, t.EDUNIT, kKbd, t.IPAG);
    if (t.LBACK == kNavHelp) {
      EXTHLP(t.EDUNIT, kKbd, t.IPAG, help);
    } else if (t.LBACK == kItemDriver) {
      TOGGLE3(extend, t.IBATCH, t.EDUNIT, kKbd, "Extension", "Wave");
    } else {
      // LBACK keeps the answer for the caller. Negative codes other than kNavHelp leave here as
      // well.
      return;  // 2 and above leave forward, like a blank answer
    }
  }
}

// Shows the item note first and then two continued screens chosen by HLPFLG. The vessel and
// tugboat variants share one text and differ in a single word; the Viza variant has its own
// screens and returns early.
void EXTHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE, std::int32_t HLPFLG) {
  const bool viza = HLPFLG == kExtensionHelpViza;
  const std::string word = viza ? "Viza" : "Line";
  // Both words take seven characters, so the sentence built from them below has the same length in
  // either variant.
  const std::string attachment = HLPFLG == kExtensionHelpTugboat ? "tugboat" : "vessel ";
  help_title(IOSCRN, 19, "****  " + word + " Extension Help  ****");
  std::int32_t answer = LINE;
  if (LINE != 0 && LINE != 1) {
    write_sorry(IOSCRN, kSorryLine);
    help_pause(IOSCRN, KBD, answer);
    return;
  }
  write_text(IOSCRN, "");
  write_text(IOSCRN, " ++> Item Number  1");
  write_note(IOSCRN, {"This page permits toggling between " + word + " extension and regular waves",
                      "as the driving mechanism for wave-frequency system excitations."});
  help_pause(IOSCRN, KBD, answer);
  // Gives a continued screen its own title and pause, so it stays up until the reader goes on. The
  // lines must come already broken to screen width.
  auto continued = [&](std::initializer_list<std::string_view> lines) {
    help_title(IOSCRN, 14, "****  " + word + " Extension Help (continued)  ****");
    write_note(IOSCRN, lines);
    help_pause(IOSCRN, KBD, answer);
  };
  if (viza) {
    continued({"In the VIZA extension option a fixed-amplitude lateral motion is imposed",
               "on the endpoint of the VIZA at the periods of the regular wave page,",
               "simultaneously in two orthogonal horizontal directions: along the",
               "equilibrium axis of the yoke in plan view and at right angles to it.",
               "This isolates the hydrodynamic added-mass, damping and inertia effects of",
               "VIZA accelerations from the effects of direct wave action and of",
               "wave-induced vessel motions. Irregular waves serve only for the vessel",
               "equilibrium position and the low-frequency response: no wave-frequency",
               "wave forces on the VIZA or on the vessel are computed, and no spectral",
               "analysis can be done."});
    continued({"With regular waves all wave-frequency effects are included: wave forces",
               "on the VIZA itself as well as on the vessel. The vessel forces move the",
               "VIZA endpoint with amplitudes and phases that depend on the vessel's",
               "characteristics and orientation, defined by the mean position",
               "predictions made in the Low-Frequency Module of Wobrint."});
    return;
  }
  // The one line that varies with HLPFLG is built beforehand, as the rest of the text is constant.
  const std::string motion = "tangential to the line at the " + attachment + " attachment is imposed at the";
  continued({"In the line extension option a fixed-amplitude, frequency-independent motion",
             motion,
             "periods given on the regular wave page. This contrasts with the",
             "frequency-dependent fairlead motion amplitudes that direct wave action",
             "produces in the regular wave option. Irregular waves can still be",
             "specified, but they serve only to determine the equilibrium positions and",
             "the low-frequency response: no wave-frequency wave forces are computed",
             "and no spectral analysis can be done, since this would need RAOs based on",
             "wave excitation."});
  continued({"With regular waves, wave forces on the system produce frequency-dependent",
             "fairlead motions whose amplitude and phase depend on the vessel's physical",
             "characteristics and orientation, the orientation being defined by the",
             "mean position predictions made in the Low-Frequency Module of Quilmar."});
}

}  // namespace harlox
