/*
 * Shows and edits the environmental loads page of one vessel: wind, current and two groups of
 * wave-drift factors. AREAS decodes the force-model words on local copies, binds the caller's
 * variables into an AreasPage and hands that to run_page. The page works through references and
 * pointers, so a number typed in edit() lands directly in the caller's data. One numbering ties
 * listing, visibility, storage and help together, with current items lying ten above the wind
 * items. SETFGS decides whether the reflection group has left its defaults, and ARHLP prints the
 * help notes, either one item's or all of them.
 */
#include "pages/areas.hpp"

#include <string>

#include "pages/frame.hpp"
#include "records/forcemodel.hpp"
#include "util/captions.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// Numbers the user types, so the gaps (9, 10, 19, 27 to 29) are deliberate non-items that shown()
// rejects. The items inside each group must stay consecutive, because labels and factors are found
// by subtracting the group's first number.
enum Item : std::int32_t {
  kItemWind = 1,
  kItemWindAreaX = 2,
  kItemWindArmX = 3,
  kItemWindZX = 4,
  kItemWindAreaY = 5,
  kItemWindArmY = 6,
  kItemWindZY = 7,
  kItemWindFactor = 8,
  kItemCurrent = 11,
  kItemCurrentFactor = 18,
  kItemReflection = 20,
  kItemBowShape = 21,
  kItemVariableReflection = 26,
  kItemAbsorption = 30,
  kItemFirstAbsorption = 31,
  kItemLastAbsorption = 34,
};
constexpr std::int32_t kCurrentOffset = kItemCurrent - kItemWind;  // items 12-18 mirror 2-8

// Defaults of the wave-model factors.
constexpr float kDefaultFactor = 1.0f;
// The one reflection default that is not 1. SETFGS and group_switch() both take it from here; if
// they disagreed, a group just reset to its defaults would still count as changed.
constexpr float kDefaultStern = 1.25f;

constexpr std::int32_t kCaptionLength = 7;  // UNITP: " feet" (English; metric next)
constexpr std::size_t kCaptionPart = 7;     // characters of the caption shown

// The label pieces of the wind items 2 to 8 (the current items 12 to 17 use
// the same ones).
constexpr std::string_view kPieces[] = {
    ") Head-on effective drag area ..................", ") Head-on drag area centroid (y, from CG) ......",
    ") Head-on drag area centroid (z, from Keel) ....", ") Beam-on effective drag area ..................",
    ") Beam-on drag area centroid (x, from CG) ......", ") Beam-on drag area centroid (z, from Keel) ....",
    ") Wind force enhancement factor ................",
};
constexpr std::string_view kCurrentFactorPiece = ") Current force enhancement factor .............";
// The number is printed straight after the label and two dots, so a label of another length would
// push its value out of the column. The check stops such an edit at compile time.
static_assert(kCurrentFactorPiece.size() == 48);

// Indexed by item number minus 21, in the same order as Fields::reflection. These labels carry
// their own item number, unlike kPieces, where write_item() prints the number in front.
constexpr std::string_view kReflectionLabels[] = {
    " 21) Bow shape factor .............................", " 22) Stern shape factor ...........................",
    " 23) Wave reflection HEAD-ON enhancement factor ...", " 24) Wave reflection BEAM-ON enhancement factor ...",
    " 25) Wave reflection MOMENT enhancement factor.....", " 26) Variable wave reflection enhancement factor ..",
};
constexpr std::string_view kAbsorptionLabels[] = {
    " 31) Wave absorption HEAD-ON enhancement factor ...",
    " 32) Wave absorption BEAM-ON enhancement factor ...",
    " 33) Wave absorption MOMENT enhancement factor.....",
    " 34) Variable wave absorption enhancement factor ..",
};

bool tlp_or_spar(std::int32_t creatr) { return creatr == kCreatorTlp || creatr == kCreatorSpar; }

class AreasPage final : public FramedPage {
 public:
  // Holds references to the caller's variables, not copies. Its members are filled by position in
  // AREAS, so their order here must match the braces there.
  struct Load {  // the wind or the current items of the page
    std::int32_t& on;
    float &areaX, &armX, &zX, &areaY, &armY, &zY, &factor;
  };
  struct Fields {
    Load wind, current;
    // Reflection group in item order 21-26, absorption group in order 31-34.
    float *reflection[6], *absorption[4];
  };

  // Works out from the stored factors which groups start open. The flags must be set before the
  // first draw, since draw() and shown() both depend on them.
  AreasPage(std::string_view page, std::string_view vessel, std::int32_t creatr, std::int32_t lwnbrg,
            std::int32_t lcrbrg, Fields f, PageWords& w)
      : page_(page), vessel_(vessel), creatr_(creatr), lwnbrg_(lwnbrg), lcrbrg_(lcrbrg), f_(f), w_(w) {
    // SETFGS takes the variable factor second, while the array keeps it last as item 26. That is
    // why index 5 comes between 0 and 1.
    SETFGS(*f_.reflection[0], *f_.reflection[5], *f_.reflection[1], *f_.reflection[2], *f_.reflection[3],
           *f_.reflection[4], shofac_);
    shodrg_ = absorption_at_default() ? 0 : 1;
  }

  // Used both for the screen and for the case listing. With LCOPY other than 0 the clearing is
  // skipped, so the page is appended to what the unit already holds.
  void draw() override {
    if (w_.LCOPY == 0) CLEAR(w_.EDUNIT);
    std::string title = " ****  Page ";
    title.append(page_).append(": ").append(vessel_).append(" Environmental ");
    title.append("Area, Moment and Enhancement Data  ****");
    write_text(w_.EDUNIT, title);
    write_text(w_.EDUNIT, "");
    draw_load(kItemWind, "  1) Simulate <<Wind>>? ");
    blank_lines(2);
    draw_load(kItemCurrent, " 11) Simulate <<Current>>? ");
    blank_lines(2);
    write_switch(kItemReflection);
    write_text(w_.EDUNIT, "");
    // A closed group lists its switch line alone. The same flag makes shown() refuse the group's
    // items, so what is listed and what can be chosen stay in step.
    if (shofac_ != 0) {
      for (std::int32_t n = kItemBowShape; n <= kItemVariableReflection; ++n) write_item(n);
    }
    blank_lines(2);
    write_switch(kItemAbsorption);
    write_text(w_.EDUNIT, "");
    if (shodrg_ != 0) {
      for (std::int32_t n = kItemFirstAbsorption; n <= kItemLastAbsorption; ++n) write_item(n);
    }
  }

  std::int32_t last_item() const override { return kItemLastAbsorption; }

  // The four switches are accepted first, then each open group. What remains is folded onto the
  // wind numbers: item 13 becomes 3 and is offered when lcrbrg_ is 1, item 14 becomes 4 and needs
  // a tension-leg or spar case. Item 19 folds to 9, beyond the last wind item, and is refused.
  bool shown(std::int32_t n) const override {
    if (n == kItemWind || n == kItemCurrent || n == kItemReflection || n == kItemAbsorption) return true;
    if (n >= kItemBowShape && n <= kItemVariableReflection) return shofac_ != 0;
    if (n >= kItemFirstAbsorption && n <= kItemLastAbsorption) return shodrg_ != 0;
    const std::int32_t k = n > kItemCurrent ? n - kCurrentOffset : n;
    if (k < kItemWindAreaX || k > kItemWindFactor || (n > kItemWindFactor && n < kItemCurrent)) return false;
    if (k == kItemWindArmX || k == kItemWindArmY) return (n < kItemCurrent ? lwnbrg_ : lcrbrg_) == 1;
    if (k == kItemWindZX || k == kItemWindZY) return tlp_or_spar(creatr_);
    return true;
  }

  // Expects a number that shown() accepts. The lookup in value() does not reject others: 9, for
  // example, would fall through to the wind factor.
  void edit(std::int32_t n) override {
    if (n == kItemWind || n == kItemCurrent) {
      TOGGLE2(n == kItemWind ? f_.wind.on : f_.current.on, w_.IBATCH, w_.EDUNIT, w_.KBD);
    } else if (n == kItemReflection || n == kItemAbsorption) {
      group_switch(n == kItemReflection);
    } else {
      write_item(n);
      // value() returns a reference, so ENTERF changes the caller's variable itself and nothing
      // has to be copied back afterwards.
      ENTERF(value(n), w_.EDUNIT, w_.KBD);
    }
  }

  // Lets numbers without an item on this page reach ARHLP too, which answers those lacking a note
  // with its own "sorry" line.
  bool help_for_any_number() const override { return true; }
  // IPAG serves as input and output: ARHLP reads the item to explain from it, and the number typed
  // at the closing pause comes back in it.
  void help(std::int32_t) override { ARHLP(w_.EDUNIT, w_.KBD, w_.IPAG); }

 private:
  void blank_lines(int n) {
    for (int i = 0; i < n; ++i) write_text(w_.EDUNIT, "");
  }

  // A switch item, its blank line, and the load's value items; a hidden z
  // centroid leaves a line holding one blank in its place.
  void draw_load(std::int32_t first, std::string_view label) {
    write_fmt(w_.EDUNIT, "(A,A5)", label, YESNO(first == kItemWind ? f_.wind.on : f_.current.on));
    write_text(w_.EDUNIT, "");
    // Runs over seven items: 2 to 8 when first is 1, and 12 to 18 when first is 11.
    for (std::int32_t n = first + 1; n <= first + kItemWindFactor - kItemWind; ++n) {
      const std::int32_t k = n - (first - kItemWind);
      const bool z_item = k == kItemWindZX || k == kItemWindZY;
      if (shown(n)) {
        write_item(n);
        // The blank line after a z centroid separates the head-on items from the beam-on ones, and
        // the beam-on ones from the factor. A hidden lateral centroid, by contrast, leaves no line
        // at all.
        if (z_item) write_text(w_.EDUNIT, "");
      } else if (z_item) {
        write_text(w_.EDUNIT, " ");
      }
    }
  }

  void write_switch(std::int32_t n) {
    if (n == kItemReflection) {
      write_fmt(w_.EDUNIT, "(A,A5)",
                std::string_view(" 20) Micromanage wave reflection (aka \"drift\") settings?     "), YESNO(shofac_));
    } else {
      write_fmt(w_.EDUNIT, "(A,A5)",
                std::string_view(" 30) Micromanage wave absorption (aka \"drag\") settings?      "), YESNO(shodrg_));
    }
  }

  // A value item's line, as listed and as written again before its prompt.
  void write_item(std::int32_t n) {
    // The two wave groups are handled first because their labels are complete and their factors
    // have no unit. Past these tests the number is taken to be a wind or current value item.
    if (n >= kItemBowShape && n <= kItemVariableReflection) {
      write_fmt(w_.EDUNIT, "(A,'..',F11.2)", kReflectionLabels[n - kItemBowShape], value(n));
      return;
    }
    if (n >= kItemFirstAbsorption) {
      write_fmt(w_.EDUNIT, "(A,'..',F11.2)", kAbsorptionLabels[n - kItemFirstAbsorption], value(n));
      return;
    }
    const std::int32_t k = n > kItemCurrent ? n - kCurrentOffset : n;
    // Item 18 folds to 8, whose shared label speaks of wind, so it needs its own text. Items 12 to
    // 17 share theirs; item 15 folds to 5 and takes kPieces[3], the beam-on area.
    const std::string_view piece = n == kItemCurrentFactor ? kCurrentFactorPiece : kPieces[k - kItemWindAreaX];
    // UNITP is asked for caption 7 with English units (NUNTS 0) and caption 8 with metric ones
    // (NUNTS 1).
    const std::string length = std::string(UNITP(kCaptionLength + w_.NUNTS).view().substr(0, kCaptionPart));
    std::string caption;
    // Areas put " square" before the length unit, giving " square feet" in English units.
    // Centroids show the length unit alone, and the enhancement factor leaves the caption empty.
    if (k == kItemWindAreaX || k == kItemWindAreaY) {
      caption = " square" + length;
    } else if (k != kItemWindFactor) {
      caption = length;
    }
    write_fmt(w_.EDUNIT, "(1X,I2,A,'..',F11.2,A)", n, piece, value(n), std::string_view(caption));
  }

  // The single mapping from item number to storage, used for listing and for editing. The order of
  // the tests matters: items 21 to 26 and 31 to 34 must be gone before the rest is folded onto the
  // wind numbers.
  float& value(std::int32_t n) {
    if (n >= kItemBowShape && n <= kItemVariableReflection) return *f_.reflection[n - kItemBowShape];
    if (n >= kItemFirstAbsorption) return *f_.absorption[n - kItemFirstAbsorption];
    const Load& l = n > kItemCurrent ? f_.current : f_.wind;
    switch (n > kItemCurrent ? n - kCurrentOffset : n) {
      case kItemWindAreaX: return l.areaX;
      case kItemWindArmX: return l.armX;
      case kItemWindZX: return l.zX;
      case kItemWindAreaY: return l.areaY;
      case kItemWindArmY: return l.armY;
      case kItemWindZY: return l.zY;
      default: return l.factor;
    }
  }

  bool absorption_at_default() const {
    for (const float* x : f_.absorption) {
      // An exact comparison suffices because 1.0 has an exact float form and a reset stores that
      // very constant. A typed 1.01 already counts as changed.
      if (*x != kDefaultFactor) return false;
    }
    return true;
  }

  // Items 20 and 30: opening a group shows its stored factors; closing a group
  // whose factors differ from the defaults warns first and, unless the user
  // aborts, restores them.
  void group_switch(bool reflection) {
    std::int32_t& flag = reflection ? shofac_ : shodrg_;
    bool at_default = absorption_at_default();
    if (reflection) {
      std::int32_t changed = 0;
      // The group is tested again here, since factors may have been edited after the page was
      // built. The result goes to a scratch word because SETFGS overwrites its last argument, and
      // shofac_ must keep telling whether the group is open now.
      SETFGS(*f_.reflection[0], *f_.reflection[5], *f_.reflection[1], *f_.reflection[2], *f_.reflection[3],
             *f_.reflection[4], changed);
      at_default = changed == 0;
    }
    // Opening a group, or closing one still at its defaults, loses nothing, so the switch is
    // toggled without a warning.
    if (flag == 0 || at_default) {
      TOGGLE2(flag, w_.IBATCH, w_.EDUNIT, w_.KBD);
      return;
    }
    write_text(w_.EDUNIT, "");
    write_text(w_.EDUNIT, std::string(" >>> Warning: Completing this request will reset all wave ") +
                              (reflection ? "reflection" : "absorption"));
    write_text(w_.EDUNIT, "              parameters to their default values.");
    ABORT0(w_.EDUNIT, w_.KBD, w_.LBACK);
    // A negative LBACK means the user aborted. Returning before the toggle leaves the group open
    // with its factors intact.
    if (w_.LBACK < 0) return;
    TOGGLE2(flag, w_.IBATCH, w_.EDUNIT, w_.KBD);
    if (reflection) {
      // All six factors are set to 1 first and the stern shape is then raised to 1.25. In the
      // opposite order the loop would wipe out the stern default.
      for (float* x : f_.reflection) *x = kDefaultFactor;
      *f_.reflection[1] = kDefaultStern;
    } else {
      for (float* x : f_.absorption) *x = kDefaultFactor;
    }
  }

  // Both names are views that own no text, so the strings passed to AREAS must stay alive while
  // the page runs.
  std::string_view page_;
  std::string_view vessel_;
  std::int32_t creatr_;
  std::int32_t lwnbrg_;  // a wind model 3 or 5: the wind centroids 3 and 6 are offered
  std::int32_t lcrbrg_;  // a current model 3 or 7: the current centroids 13 and 16 are offered
  Fields f_;
  PageWords& w_;
  // Both flags live only as long as this page object and are not stored with the case. A group
  // opened but left at its defaults is therefore closed again on the next visit.
  std::int32_t shofac_ = 0;  // the reflection group (21-26) is open
  std::int32_t shodrg_ = 0;  // the absorption group (31-34) is open
};

// Notes of ARHLP, each with the items it covers.
void note_a(std::int32_t u) {
  // Shared by items 2 to 7. Its remarks on barges and caisson spars explain why the lateral and
  // vertical centroids are not offered for every case.
  write_note(u, {"The wind drag areas are the net above-water areas of the vessel projected",
                 "onto vertical planes, head-on and beam-on. For tankers, off-centre",
                 "centroids and asymmetries are covered by the OCIMF wind coefficients.",
                 "For barges, the lateral (x,y) area centroids must also be given to obtain",
                 "the wind moments; for vessels such as caisson spars the vertical (z)",
                 "centroid is needed as well, for the overturning moments."});
}
void note_b(std::int32_t u) {
  write_note(u, {"The wind force enhancement factor is an average drag coefficient: a",
                 "constant multiplier effecting the magnitude of all wind forces and",
                 "moments. It is normally approximately 1."});
}
void note_c(std::int32_t u) {
  write_note(u, {"The current drag areas are the net below-water areas of the vessel",
                 "projected onto vertical planes, head-on and beam-on. For tankers,",
                 "off-centre centroids and asymmetries are covered by the OCIMF current",
                 "coefficients. For barges, the lateral (x,y) area centroids must also be",
                 "given to obtain the current moments; for vessels such as caisson spars",
                 "the vertical (z) centroid is needed as well.",
                 "Note: The OCIMF current loads use beam, length and draft rather than",
                 "submerged areas; to reproduce OCIMF loads, the head-on area must equal",
                 "draft times beam and the beam-on area draft times length."});
}
void note_d(std::int32_t u) {
  write_note(u, {"The current force enhancement factor is an average drag coefficient: a",
                 "constant multiplier effecting the magnitude of all current forces and",
                 "moments. It is normally approximately 1."});
}
void note_e(std::int32_t u) {
  write_note(u, {"This toggle provides access to several adjustable parameters of the",
                 "built-in wave reflection (wave drift) force models of tanker-type",
                 "vessels. Not every coefficient applies to every drift model: the bow",
                 "shape factor, for instance, is ignored for spars, semisubmersibles and",
                 "buoys."});
}
void note_f(std::int32_t u) {
  // The ranges quoted here are advice to the reader. Nothing on the page enforces them, so
  // changing this text does not change what edit() accepts.
  write_note(u, {"The bow shape factor enters the wave reflection moments and the head-on",
                 "reflection forces of ship-shaped vessels. A value of 1.0 corresponds",
                 "roughly to a conventional VLCC bow; smaller values to sharper bows,",
                 "larger values to blunter ones. The normal range is 0.5 to 2.0, with an",
                 "extreme upper bound of 2.78. Head-on reflection forces are proportional",
                 "to it: 2.0, for an extremely blunt barge bow, roughly doubles them."});
}
void note_g(std::int32_t u) {
  write_note(u, {"The stern shape factor does the same for the stern-on forces. A value",
                 "of 1.25 corresponds roughly to a conventional VLCC tanker stern; the",
                 "normal range is 1.0 to 2.0, with an extreme upper bound of 2.78. Raising",
                 "it toward 2.0 models an extremely blunt stern."});
}
void note_h(std::int32_t u) {
  write_note(u, {"For ship-shaped vessels the reflection enhancement factors",
                 "govern the decline of regular wave reflection coefficients with",
                 "increasing wave period. They have little effect in wind seas with peak",
                 "periods of 7 or 8 seconds and a marked effect for spectra rich in",
                 "long-period waves. Raising them above the default 1.0 raises the",
                 "long-period reflection. One should never need factors",
                 "more than 1.5 or less than .5. For other vessels they are plain",
                 "constant multipliers at all periods."});
}
void note_i(std::int32_t u) {
  write_note(u, {"The variable reflection factor adjusts only the slowly varying",
                 "reflection forces, for instance to match wave-basin group spectra. It",
                 "(default value 1.0) multiplies all low-frequency wave-reflection forcing",
                 "in surge, sway and yaw; for a linear mooring the low-frequency variance",
                 "changes by the same factor."});
}
void note_j(std::int32_t u) {
  write_note(u, {"This toggle gives access to the parameters of the built-in wave",
                 "absorption (wave drag) force model, a higher-order square-law wave effect",
                 "that can be an important low-frequency forcing mechanism."});
}
void note_k(std::int32_t u) {
  write_note(u, {"The absorption enhancement factors are simple multipliers of the",
                 "absorption-based forces and moment, analogous to the reflection factors;",
                 "their defaults are 1. Values outside the range [.5, 2.0] are not likely to",
                 "be physically meaningful."});
}

// The note of item LINE; false for an item without one.
bool note_of_item(std::int32_t u, std::int32_t LINE) {
  // The later tests rely on the earlier ones. Item 19 has to be caught by the second test, or it
  // would slip down to the LINE <= 25 branch and get the reflection note; once 27 to 29 and 31 to
  // 34 are taken out, 30 alone reaches the last branch.
  if (LINE == 1 || (LINE >= 9 && LINE <= 11) || LINE > 34) return false;
  if (LINE == 19 || (LINE >= 27 && LINE != 30)) {
    note_k(u);  // 19, 27 to 29, 31 to 34
  } else if (LINE < 8) {
    note_a(u);
  } else if (LINE == 8) {
    note_b(u);
  } else if (LINE <= 17) {
    note_c(u);
  } else if (LINE == 18) {
    note_d(u);
  } else if (LINE == 20) {
    note_e(u);
  } else if (LINE == 21) {
    note_f(u);
  } else if (LINE == 22) {
    note_g(u);
  } else if (LINE <= 25) {
    note_h(u);
  } else if (LINE == 26) {
    note_i(u);
  } else {
    note_j(u);  // 30
  }
  return true;
}

}  // namespace

void SETFGS(float BOWFAC, float VWDFAC, float STRNFC, float WVFCX, float WVFCY, float WVFCM, std::int32_t& FLAG) {
  // Exact comparison works since 1.0 and 1.25 are both exact in binary. A stern factor of 1.0
  // therefore gives FLAG 1, although 1.0 is the default of the other five.
  const bool at_default = BOWFAC == kDefaultFactor && VWDFAC == kDefaultFactor && STRNFC == kDefaultStern &&
                          WVFCX == kDefaultFactor && WVFCY == kDefaultFactor && WVFCM == kDefaultFactor;
  FLAG = at_default ? 0 : 1;
}

void AREAS(std::string_view PAGE, std::string_view TUGBAR, const std::int32_t& CREATR, std::int32_t& LWIND,
           const std::int32_t& LWBARG, float& XWNDAR, float& XWARM, float& ZXWARM, float& YWNDAR, float& YWARM,
           float& ZYWARM, float& WNDFAC, std::int32_t& LCURNT, const std::int32_t& LCBARG, float& XCURAR,
           float& XCARM, float& ZXCARM, float& YCURAR, float& YCARM, float& ZYCARM, float& CURFAC,
           const std::int32_t& LWVCOF, float& BOWFAC, float& VWDFAC, float& STRNFC, float& WVFCX, float& WVFCY,
           float& WVFCM, float& WVDGCX, float& WVDGCY, float& WVDGCM, float& VWDRGFC, std::int32_t& LCOPY,
           std::int32_t& EDUNIT, const std::int32_t& KBD, std::int32_t& LBACK, std::int32_t& NUNTS,
           std::int32_t& IPAG, std::int32_t& IBATCH) {
  // The centroid items follow the force models, which this page only reads:
  // the decoder works on copies of the words.
  std::int32_t wind = LWBARG, current = LCBARG, drift = LWVCOF;
  std::int32_t swnfm = 0, scrfm = 0, swvfm = 0;
  // INITFM must come first: it works on the three sub-model words that TNKRID then takes together
  // with the model codes.
  INITFM(wind, swnfm, current, scrfm, drift, swvfm, EDUNIT);
  std::int32_t wndusr = 0, curusr = 0, wavusr = 0, lctnkr = 0, lwtnkr = 0, lwnbrg = 0, lcrbrg = 0;
  // Of these results the page uses lwnbrg and lcrbrg, which decide whether the lateral centroid
  // items of wind and current are offered.
  TNKRID(wind, swnfm, wndusr, current, scrfm, curusr, drift, swvfm, wavusr, lctnkr, lwtnkr, lwnbrg, lcrbrg, EDUNIT);

  PageWords w{LCOPY, EDUNIT, KBD, LBACK, NUNTS, IPAG, IBATCH};
  // Filled by position. The reflection pointers follow item order 21 to 26, so VWDFAC goes last
  // although it comes second in the argument list.
  AreasPage::Fields f{{LWIND, XWNDAR, XWARM, ZXWARM, YWNDAR, YWARM, ZYWARM, WNDFAC},
                      {LCURNT, XCURAR, XCARM, ZXCARM, YCURAR, YCARM, ZYCARM, CURFAC},
                      {&BOWFAC, &STRNFC, &WVFCX, &WVFCY, &WVFCM, &VWDFAC},
                      {&WVDGCX, &WVDGCY, &WVDGCM, &VWDRGFC}};
  AreasPage page(PAGE, TUGBAR, CREATR, lwnbrg, lcrbrg, f, w);
  run_page(page, w);
}

void ARHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  help_title(IOSCRN, 18, "****  Vessel Environmental Load Notes  ****");
  if (LINE != 0) {
    item_heading(IOSCRN, LINE);
    if (!note_of_item(IOSCRN, LINE)) write_sorry(IOSCRN, kSorryLine);
    help_pause(IOSCRN, KBD, LINE);
    return;
  }
  // The notes on their seven screens, each with the items it covers.
  struct Note {
    // Entries must stay in screen order, because a new screen starts wherever this number differs
    // from the entry before. The items text is for display; note_of_item() holds the actual
    // mapping, so both need changing together.
    std::int32_t screen;
    std::string_view items;
    bool several;  // headed " ++> Item Numbers "
    void (*write)(std::int32_t);
  };
  static constexpr Note kNotes[] = {
      {1, "2 -> 7", true, note_a}, {1, "8", false, note_b},  {2, "12 -> 17", true, note_c},
      {2, "18", false, note_d},    {3, "20", false, note_e}, {4, "21", false, note_f},
      {5, "22", false, note_g},    {6, "23-25", false, note_h}, {7, "26", false, note_i},
      {7, "30", false, note_j},    {7, "31-34", false, note_k},
  };
  // Starting from the first entry's screen avoids a pause before anything has been shown. Seven
  // screens thus give six changes inside the loop, and the last one ends at help_pause.
  std::int32_t screen = kNotes[0].screen;
  for (const Note& n : kNotes) {
    if (n.screen != screen) next_help_screen(IOSCRN, KBD, LINE);
    screen = n.screen;
    if (n.several) {
      items_heading(IOSCRN, n.items);
    } else {
      note_heading(IOSCRN, n.items);
    }
    n.write(IOSCRN);
  }
  help_pause(IOSCRN, KBD, LINE);
}

}  // namespace harlox
