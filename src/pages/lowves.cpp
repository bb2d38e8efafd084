/*
 * Runs the page on which the user picks force models for wind, current and wave drift and edits
 * the values that go with them. LOWVES binds the caller's variables into a LoadModelPage, whose
 * run() repeats draw, ask and select until the user leaves. Each load has one word that packs the
 * model codes of Cx, Cy and Cz; decode() turns the words into the flags that decide which items
 * appear and which selections act. An edit of a word must therefore be followed by decode() before
 * those flags are used again. A nonzero LCOPY writes the page once, with its tables, and asks
 * nothing.
 */
#include "pages/lowves.hpp"

#include <algorithm>
#include <string>

#include "pages/cofupd.hpp"
#include "pages/frame.hpp"
#include "pages/lowvhp.hpp"
#include "records/forcemodel.hpp"
#include "util/bits.hpp"
#include "util/captions.hpp"
#include "util/dialogue.hpp"
#include "util/ftext.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

using sv = std::string_view;

// The three loads of the page, in page order.
enum Load : std::int32_t { kWind = 0, kCurrent = 1, kDrift = 2 };
// Item numbers are built as 1 + load * 10 + component, so the current Cz line is 1 + 10 + 3 = 14.
// select() undoes the same sum.
constexpr std::int32_t kItemsPerLoad = 10;  // wind items 1-8, current 11-19, drift 21-29

// Items by number.
enum Item : std::int32_t {
  kItemWindTable = 5,
  kItemWindBow = 6,
  kItemFreeboardLoad = 7,
  kItemWindBowFactor = 8,
  kItemCurrentTable = 15,
  kItemCurrentBow = 16,
  kItemDraftLoad = 17,
  kItemCurrentBowFactor = 18,
  kItemMeanCurve = 19,
  kItemDriftCorrection = 26,
  kItemShadowX = 27,
  kItemShadowY = 28,
  kItemLegacyCylinders = 29,
  kItemDeadweight = 31,
};

constexpr std::int32_t kUserTableCode = 1;    // model code of the table in the coefficient record
// Indexed by Load. The menu number is stored directly as the model code, so the models of a load
// must be numbered from 1 up to its count without gaps.
constexpr std::int32_t kModelCounts[] = {5, 7, 7};
constexpr float kFullLoad = 100.0f;           // percent
constexpr std::int32_t kCaptionForce = 0;     // UNITP " kips" (English; metric next)

// Indexed by Load, so the order has to follow that enum.
constexpr sv kLoadWords[] = {"Wind", "Current", "Wave"};
constexpr sv kComponentWords[] = {"Cx", "Cy", "Cz"};
constexpr sv kComponentLabels[] = {") Head-on Coefficients (Cx) ................... ",
                                   ") Beam-on Coefficients (Cy) ................... ",
                                   ") Moment Coefficients  (Cz) ................... "};
constexpr sv kWindTitle = "<<Wind Force>> Coefficient Specification";
constexpr sv kCurrentTitle = "<<Current Force>> Coefficient Specification";

constexpr sv kInterpolated = "Interpolated";

// The bow text of a bow factor (shown in 24 columns): its two end values, an interpolation between
// them, or "Whoops!" above the cylindrical end.
sv bow_text(float factor, bool current) {
  // Exact comparison of floats works here because the bow menu stores exactly 0, 1 or 0.5. A
  // negative factor matches none of the tests and counts as interpolated, which keeps its entry
  // line available for correction.
  if (factor == 0.0f) return current ? "Conventional (w/bulb)" : "Conventional";
  if (factor == 1.0f) return current ? "Cylindrical (no bulb)" : "Cylindrical";
  if (factor > 1.0f) return "Whoops!";
  return kInterpolated;
}

// What the page leaves to its loop after an action.
enum class Next { kRedraw, kLeave };

// Holds references to the caller's data and a few derived flags, so edits take effect at once and
// there is no step that undoes them. The flags are a cache of the three words, current only as of
// the last decode().
class LoadModelPage {
 public:
  struct Fields {
    // Pointers, because an array of references is not allowed in C++. The order must be that of
    // Load, which serves as the index.
    std::int32_t* word[3];  // LWBARG, LCBARG, LWVCOF
    float &BOWWND, &BOWCUR, &LOADED, &DFTPCT, &DWTONS;
    CoefficientTable &wind_table, &current_table;
    std::int32_t &NUWNPT, &NUCRPT;
    std::int32_t& CURCOR;
    float &XSHDOW, &YSHDOW;
    std::int32_t& LEG_CYL_DFC;
  };

  LoadModelPage(sv page, sv vessel, Fields f, PageWords& w) : page_(page), vessel_(vessel), f_(f), w_(w) {
    // Sets up the same_ flags along with the words before the first draw, since decode() passes
    // those flags on to TNKRID.
    INITFM(*f_.word[kWind], same_[kWind], *f_.word[kCurrent], same_[kCurrent], *f_.word[kDrift], same_[kDrift],
           w_.EDUNIT);
  }

  void run() {
    for (;;) {
      // Drawing also decodes, so the flags that select() tests are those of the page the user is
      // looking at.
      draw();
      if (w_.LCOPY != 0) {
        list_tables();
        return;
      }
      ENTSEL(w_.LBACK, w_.EDUNIT, w_.KBD, w_.IPAG);
      // A local copy, because LBACK can be overwritten while the selection is being handled, by a
      // table editor or a model list.
      const std::int32_t n = w_.LBACK;
      if (n == kNavHelp) {
        LOWVHP(w_.EDUNIT, w_.KBD, w_.IPAG);
      } else if (n == kNavSame) {
        // drawn again
      } else if (n <= 0) {
        // LBACK still holds the code typed, which is how the caller learns where to go next.
        return;
      } else if (select(n) == Next::kLeave) {
        return;
      }
    }
  }

 private:
  // Reads the four-bit code of one component from the word of the load.
  std::int32_t code(Load load, std::int32_t field) const { return NIBVAL(*f_.word[load], field, w_.EDUNIT); }
  bool holds(Load load, std::int32_t c) const {
    // True when at least one component has the code; the three may use different models.
    return code(load, kCx) == c || code(load, kCy) == c || code(load, kCz) == c;
  }
  sv model_name(Load load, std::int32_t c) const {
    return load == kWind ? wind_model_name(c) : load == kCurrent ? current_model_name(c) : drift_model_name(c);
  }

  // Applies the same-model flags to the words and derives the model classes.
  void decode() {
    // TNKRID also delivers these two flags, but the page has no use for them and drops them.
    std::int32_t lwnbrg = 0, lcrbrg = 0;
    TNKRID(*f_.word[kWind], same_[kWind], wndusr_, *f_.word[kCurrent], same_[kCurrent], curusr_, *f_.word[kDrift],
           same_[kDrift], wavusr_, lctnkr_, lwtnkr_, lwnbrg, lcrbrg, w_.EDUNIT);
  }

  bool legacy_drift_model() const {
    return holds(kDrift, kDriftSemiLegacy) || holds(kDrift, kDriftCaissonSpar) || holds(kDrift, kDriftSemi2001);
  }
  bool shadowing_shown() const {
    // The semi legacy model shows the shadowing items whatever the switch says; the other two
    // models need the legacy cylinder switch to be on.
    return legacy_drift_model() && (f_.LEG_CYL_DFC == 1 || holds(kDrift, kDriftSemiLegacy));
  }
  bool mean_curve_shown() const {
    const std::int32_t cx = code(kCurrent, kCx);
    // The exact test against 100 is reliable for typed values, since enter_percent limits anything
    // higher to exactly that number. At 99.5 percent the item is shown, at 100 it is not.
    return lctnkr_ != 0 && f_.DFTPCT != kFullLoad && (cx == kCurrentNsmbTanker || cx == kCurrentNsmbMeanCx);
  }

  // ---- Drawing ----

  void draw() {
    const std::int32_t u = w_.EDUNIT;
    // A listing goes on from what has already been written, so the clearing is for interactive use
    // only.
    if (w_.LCOPY == 0) CLEAR(u);
    std::string title = "****  Page ";
    title.append(page_).append(": ").append(vessel_).append(" Low-Frequency ").append("Dynamics Characteristics  ****");
    write_at_column(u, 4, title);
    // Must come before the first test of a flag below; the model lines also read the words that it
    // may have changed.
    decode();
    draw_models(kWind);
    if (wndusr_ == 1) write_text_item(kItemWindTable, ") Specify wind force coefficients");
    if (lwtnkr_ == 1) {
      write_text(u, "");
      write_item(kItemWindBow);
      write_item(kItemFreeboardLoad);
      // Hidden at both end values, where there is nothing to interpolate. After the user types 0
      // or 1 the line therefore disappears, and the bow menu is the way to bring it back.
      if (bow_text(f_.BOWWND, false) == kInterpolated) write_item(kItemWindBowFactor);
    }
    draw_models(kCurrent);
    if (curusr_ == 1) write_text_item(kItemCurrentTable, ") Specify current force coefficients");
    if (lctnkr_ != 0) {
      write_text(u, "");
      write_item(kItemCurrentBow);
      // Needs the value 2, while the bow shape above is shown for 1 as well; the draft load does
      // not apply to the OCIMF model.
      if (lctnkr_ == 2) write_item(kItemDraftLoad);
      if (bow_text(f_.BOWCUR, true) == kInterpolated) write_item(kItemCurrentBowFactor);
      if (mean_curve_shown()) write_item(kItemMeanCurve);
    }
    draw_models(kDrift);
    if (wavusr_ == 1) {
      write_text(u, "");
      write_item(kItemDriftCorrection);
    }
    if (shadowing_shown()) {
      write_text(u, "");
      write_item(kItemShadowX);
      write_item(kItemShadowY);
    }
    if (legacy_drift_model()) {
      write_text(u, "");
      write_item(kItemLegacyCylinders);
    }
    if (lwtnkr_ == 1) {
      write_text(u, "");
      write_item(kItemDeadweight);
    }
  }

  void write_text_item(std::int32_t n, sv text) { write_fmt(w_.EDUNIT, "(1X,I2,A)", n, text); }

  // The switch and the model lines of a load.
  void draw_models(Load load) {
    // Gives 1, 11 and 21 for the three loads.
    const std::int32_t first = 1 + load * kItemsPerLoad;
    write_text(w_.EDUNIT, "");
    // The view refers to a temporary string that lives until the end of this statement. It may be
    // used inside the call but must not be kept beyond it.
    write_fmt(w_.EDUNIT, "(1X,I2,A,A,A)", first, sv(") Toggle independent "),
              sv("<<" + std::string(kLoadWords[load]) + ">>"), sv(" Cx, Cy, Cz"));
    // With one shared model the Cx line stands for all three components, and the numbers of the
    // other two are not listed.
    if (same_[load] == 1) {
      write_model_line(load, kCx);
    } else {
      for (std::int32_t field = kCx; field <= kCz; ++field) write_model_line(load, field);
    }
  }

  void write_model_line(Load load, std::int32_t field) {
    // The component number starts at 1, so Cx of wind is item 2, right after the switch.
    const std::int32_t n = 1 + load * kItemsPerLoad + field;
    std::string label;
    if (same_[load] != 1) {
      // Component numbers start at 1 and the label array at 0, hence the subtraction.
      label = kComponentLabels[field - 1];
    } else if (load == kCurrent) {
      label = ") Current force model ......................... ";
    } else {
      label = ") " + std::string(kLoadWords[load]) + " force model ............................ ";
    }
    write_fmt(w_.EDUNIT, "(1X,I2,A,A29)", n, sv(label), model_name(load, code(load, field)));
  }

  // The lines of the value items, as listed and as written again before a prompt.
  void write_item(std::int32_t n) {
    const std::int32_t u = w_.EDUNIT;
    // Listing and prompt share these lines, so the text above an entry field matches the page and
    // shows the value before the edit.
    switch (n) {
      case kItemWindBow:
        write_fmt(u, "(1X,I2,A,A,A,A24)", n, sv(") "), sv("Above"), sv("-Water Bow Shape ....................... "),
                  FText<24>(bow_text(f_.BOWWND, false)));
        break;
      case kItemCurrentBow:
        write_fmt(u, "(1X,I2,A,A,A,A24)", n, sv(") "), sv("Below"), sv("-Water Bow Shape ....................... "),
                  FText<24>(bow_text(f_.BOWCUR, true)));
        break;
      case kItemFreeboardLoad:
        write_fmt(u, "(1X,I2,A,A,F11.2,A)", n, sv(") "), sv("Freeboard-Based Load ........................"),
                  f_.LOADED, sv(" Percent"));
        break;
      case kItemDraftLoad:
        write_fmt(u, "(1X,I2,A,A,F11.2,A)", n, sv(") "), sv("Draft-Based Load ............................"),
                  f_.DFTPCT, sv(" Percent"));
        break;
      case kItemWindBowFactor:
      case kItemCurrentBowFactor:
        write_fmt(u, "(1X,I2,A,A,F11.2)", n, sv(") "), sv("Bow Interpolation Factor ...................."),
                  n == kItemWindBowFactor ? f_.BOWWND : f_.BOWCUR);
        break;
      case kItemMeanCurve:
        // The answer is not stored in a switch of its own; it is read from the Cx code of the
        // current word, which toggle_mean_curve changes.
        write_fmt(u, "(1X,I2,A,A)", n, sv(") Use NSMB \"Mean\" curve for 40% load condition: "),
                  sv(code(kCurrent, kCx) == kCurrentNsmbMeanCx ? "Yes" : "No "));
        break;
      case kItemDriftCorrection:
        write_fmt(u, "(1X,I2,A,A)", n, sv(") Apply current correction to drift forces?     "), YESNO(f_.CURCOR));
        break;
      case kItemShadowX:
        write_fmt(u, "(1X,I2,A,A,F11.2)", n, sv(") "), sv("Head-on shadowing & geometry factor ........."),
                  f_.XSHDOW);
        break;
      case kItemShadowY:
        write_fmt(u, "(1X,I2,A,A,F11.2)", n, sv(") "), sv("Beam-on shadowing & geometry factor ........."),
                  f_.YSHDOW);
        break;
      case kItemLegacyCylinders:
        write_fmt(u, "(1X,I2,A,A,A)", n, sv(") "), sv("Use legacy cylinder DFCs ....................       "),
                  YESNO(f_.LEG_CYL_DFC));
        break;
      // Any number without a case of its own ends up here and is printed as the deadweight line,
      // so a new value item needs its own case before it is passed to this method.
      default:
        write_fmt(u, "(1X,I2,A,F11.2,A16)", n, sv(") Vessel Deadweight ..........................."), f_.DWTONS,
                  UNITP(kCaptionForce + w_.NUNTS));
        break;
    }
  }

  // ---- Selections ----

  Next select(std::int32_t n) {
    // The limit of 2 keeps item 31 with the last load: (31 - 1) / 10 is 3, which would be past the
    // end of the arrays. Item 13 gives load 1 and k 3, the Cy line of current.
    const Load load = static_cast<Load>(std::min((n - 1) / kItemsPerLoad, 2));
    const std::int32_t k = n - load * kItemsPerLoad;  // 1 to 10 within the load
    if (n <= 24 && (k >= 1 && k <= 4)) {
      if (k == 1) {
        // Changes only the flag; the words follow when post_edit decodes.
        TOGGLE2(same_[load], w_.IBATCH, w_.EDUNIT, w_.KBD);
        return post_edit(n);
      }
      // With a shared model only the first line is on the page, so k of 3 or 4 is ignored.
      // Otherwise k - 1 is the component, 1 to 3.
      if (k == 2 || same_[load] != 1) return model_list(load, k - 1);
      return Next::kRedraw;
    }
    switch (n) {
      // The number of an item that is not on offer leads to a plain redraw, without a message.
      case kItemWindTable: return wndusr_ == 1 ? post_edit(n) : Next::kRedraw;
      case kItemCurrentTable: return curusr_ == 1 ? post_edit(n) : Next::kRedraw;
      case kItemWindBow: return lwtnkr_ == 1 ? bow_menu(false) : Next::kRedraw;
      case kItemCurrentBow: return lctnkr_ != 0 ? bow_menu(true) : Next::kRedraw;
      case kItemFreeboardLoad:
        if (lwtnkr_ != 1) return Next::kRedraw;
        // The value is in range before post_edit runs, so the redrawn page shows what was really
        // kept.
        enter_percent(n, f_.LOADED);
        return post_edit(n);
      case kItemDraftLoad:
        if (lctnkr_ != 2) return Next::kRedraw;
        enter_percent(n, f_.DFTPCT);
        return post_edit(n);
      case kItemWindBowFactor:
        // Repeats the condition under which draw() lists the item, since the user can type any
        // number, listed or not.
        if (lwtnkr_ != 1 || bow_text(f_.BOWWND, false) != kInterpolated) return Next::kRedraw;
        enter_bow_factor(n, f_.BOWWND);
        return post_edit(n);
      case kItemCurrentBowFactor:
        if (lctnkr_ == 0 || bow_text(f_.BOWCUR, true) != kInterpolated) return Next::kRedraw;
        enter_bow_factor(n, f_.BOWCUR);
        return post_edit(n);
      case kItemMeanCurve:
        if (lctnkr_ != 2) return Next::kRedraw;
        toggle_mean_curve();
        return post_edit(n);
      case kItemDriftCorrection:
        if (wavusr_ != 1) return Next::kRedraw;
        TOGGLE2(f_.CURCOR, w_.IBATCH, w_.EDUNIT, w_.KBD);
        return post_edit(n);
      case kItemShadowX:
      case kItemShadowY:
        write_item(n);
        ENTERF(n == kItemShadowX ? f_.XSHDOW : f_.YSHDOW, w_.EDUNIT, w_.KBD);
        return post_edit(n);
      case kItemLegacyCylinders:
        // The legacy coefficients concern the spar and 2001 semi models.
        if (!holds(kDrift, kDriftCaissonSpar) && !holds(kDrift, kDriftSemi2001)) return Next::kRedraw;
        TOGGLE2(f_.LEG_CYL_DFC, w_.IBATCH, w_.EDUNIT, w_.KBD);
        return post_edit(n);
      case kItemDeadweight:
        if (lwtnkr_ != 1) return Next::kRedraw;
        write_item(n);
        ENTERF(f_.DWTONS, w_.EDUNIT, w_.KBD);
        // Negative entries become zero instead of being refused.
        f_.DWTONS = std::max(f_.DWTONS, 0.0f);
        return post_edit(n);
      default: return Next::kRedraw;
    }
  }

  void enter_percent(std::int32_t n, float& percent) {
    write_item(n);
    ENTERF(percent, w_.EDUNIT, w_.KBD);
    // An entry of 120 is kept as 100 and one of -5 as 0, unlike the bow factor, where a value out
    // of range leaves the old one.
    percent = std::clamp(percent, 0.0f, kFullLoad);
  }

  // A new factor is kept only from 0 to 1.
  void enter_bow_factor(std::int32_t n, float& factor) {
    write_item(n);
    // The entry goes into a copy, so that a refused value such as 1.2 never reaches the caller's
    // variable.
    float typed = factor;
    ENTERF(typed, w_.EDUNIT, w_.KBD);
    if (typed >= 0.0f && typed <= 1.0f) factor = typed;
  }

  // Current Cx: the NSMB model with its "Mean" curve (15) or without (4).
  void toggle_mean_curve() {
    std::int32_t& word = *f_.word[kCurrent];
    // Both tests use the code read here. Testing the word afresh after the first change would turn
    // the new code straight back.
    const std::int32_t cx = code(kCurrent, kCx);
    if (cx == kCurrentNsmbTanker) {
      NIBSET(word, kCx, kCurrentNsmbMeanCx, w_.EDUNIT);
    } else if (cx == kCurrentNsmbMeanCx) {
      NIBSET(word, kCx, kCurrentNsmbTanker, w_.EDUNIT);
    }
  }

  // After an edit: the words made consistent again, and the table editor of
  // item 5 or 15; a navigation letter typed there leaves the page.
  Next post_edit(std::int32_t n) {
    // Needed even when no table follows, because the edit may have changed a word or a same-model
    // flag.
    decode();
    // The comparison with n comes first, so for other items the editor is not opened and the call
    // merely decodes.
    if (n == kItemWindTable && table(kWindTitle, kWind, f_.wind_table, f_.NUWNPT) < 0) return Next::kLeave;
    // The editor was given the wind word, so the flags are derived once more before going on.
    decode();
    if (n == kItemCurrentTable && table(kCurrentTitle, kCurrent, f_.current_table, f_.NUCRPT) < 0) {
      return Next::kLeave;
    }
    return Next::kRedraw;
  }

  // The table editor; its result, also left in LBACK when negative.
  std::int32_t table(sv title, Load load, CoefficientTable& t, std::int32_t& count) {
    std::int32_t result = 0;
    COFUPD(title, *f_.word[load], t, count, kUserTableCode, w_.EDUNIT, w_.KBD, result, w_.LCOPY);
    // A result of zero or more leaves LBACK alone, and the page goes on to its next selection. A
    // negative one is stored for the caller, because post_edit then ends the page.
    if (result < 0) w_.LBACK = result;
    return result;
  }

  // The listing: after the page, the user tables in use.
  void list_tables() {
    TWOPG(w_.LCOPY, w_.EDUNIT);
    w_.LBACK = 0;
    decode();
    // Required by COFUPD but not looked at afterwards: a listing has no answer to act on.
    std::int32_t result = 0;
    if (wndusr_ == 1) {
      COFUPD(kWindTitle, *f_.word[kWind], f_.wind_table, f_.NUWNPT, kUserTableCode, w_.EDUNIT, w_.KBD, result,
             w_.LCOPY);
    }
    if (curusr_ == 1) {
      COFUPD(kCurrentTitle, *f_.word[kCurrent], f_.current_table, f_.NUCRPT, kUserTableCode, w_.EDUNIT, w_.KBD,
             result, w_.LCOPY);
    }
    // Makes sure that a listing hands no selection or navigation code back to the caller.
    w_.LBACK = 0;
  }

  // The list of models for component `field` of a load.
  Next model_list(Load load, std::int32_t field) {
    const std::int32_t u = w_.EDUNIT;
    const std::int32_t count = kModelCounts[load];
    std::string heading(kLoadWords[load]);
    // The component is named only when it has a model of its own; a shared model is headed by the
    // load alone.
    if (same_[load] != 1) heading.append(" ").append(kComponentWords[field - 1]);
    for (;;) {
      CLEAR(u);
      write_text(u, "");
      write_text(u, " +++  " + heading + " Model Selection  +++");
      write_text(u, "");
      write_text(u, "");
      for (std::int32_t c = 1; c <= count; ++c) write_fmt(u, "(1X,I1,') ',A)", c, model_name(load, c));
      std::int32_t choice = 0;
      ENTSEL(choice, u, w_.KBD, w_.IPAG);
      if (choice == kNavHelp) {
        if (load == kWind) WNDFHP(u, w_.KBD, w_.IPAG);
        if (load == kCurrent) CURFHP(u, w_.KBD, w_.IPAG);
        if (load == kDrift) WAVFHP(u, w_.KBD, w_.IPAG);
        continue;
      }
      // A number past the end of the list shows the menu again and changes nothing.
      if (choice == kNavSame || choice > count) continue;
      // Zero goes back to the page with the model as it was, while a negative code below leaves
      // the page as well.
      if (choice == 0) return Next::kRedraw;
      if (choice < 0) {
        w_.LBACK = choice;
        return Next::kLeave;
      }
      // Read before the store, as the test below needs the old code to see a change.
      const std::int32_t before = code(load, field);
      // Only this component is stored. The redraw that follows decodes the word, so the flags
      // catch up before the page is shown.
      NIBSET(*f_.word[load], field, choice, w_.EDUNIT);
      // A component newly given the user table opens the table at once.
      if (load != kDrift && choice == kUserTableCode && before != kUserTableCode) {
        return post_edit(load == kWind ? kItemWindTable : kItemCurrentTable);
      }
      return Next::kRedraw;
    }
  }

  // The bow types of the wind or current model; navigation letters only come
  // back to the page.
  Next bow_menu(bool current) {
    const std::int32_t u = w_.EDUNIT;
    for (;;) {
      CLEAR(u);
      write_text(u, "");
      write_text(u, std::string("+++  ") + (current ? "Current" : "Wind") + "-Related Bow Type Selection  +++");
      write_text(u, "");
      write_text(u, " 1) Conventional (with bulb)");
      write_text(u, " 2) Cylindrical (no bulb)");
      write_text(u, " 3) Interpolated (on 1 & 2)");
      write_text(u, "");
      std::int32_t choice = 0;
      ENTSEL(choice, u, w_.KBD, w_.IPAG);
      if (choice == kNavHelp) {
        bow_help(current);
        continue;
      }
      if (choice == kNavSame || choice > 3) continue;
      if (choice <= 0) return Next::kRedraw;
      float& factor = current ? f_.BOWCUR : f_.BOWWND;
      // Choice 3 starts from 0.5 even if another interpolated factor was set before. The page then
      // lists the factor line, where it can be refined.
      factor = choice == 1 ? 0.0f : choice == 2 ? 1.0f : 0.5f;
      return post_edit(current ? kItemCurrentBow : kItemWindBow);
    }
  }

  // The bow notes of the wind model, or of the current model in use.
  void bow_help(bool current) {
    const std::int32_t u = w_.EDUNIT;
    if (!current) {
      WBOWHP(u, w_.KBD, w_.IPAG);
      return;
    }
    const std::int32_t cx = code(kCurrent, kCx);
    // The Cx code decides first: with the OCIMF tanker in Cx the OCIMF notes appear even if Cy or
    // Cz uses the NSMB model. The second test for Cx covers the "Mean" curve, which has a code of
    // its own.
    if (cx != kCurrentOcimfTanker && (holds(kCurrent, kCurrentNsmbTanker) || cx == kCurrentNsmbMeanCx)) {
      NSMBHP(u, w_.KBD, w_.IPAG);
    } else {
      OCIMHP(u, w_.KBD, w_.IPAG);
    }
  }

  sv page_;
  sv vessel_;
  Fields f_;
  PageWords& w_;
  // Indexed by Load. The zeros are set before the constructor body runs, so INITFM starts from
  // known values.
  std::int32_t same_[3] = {0, 0, 0};  // one model for Cx, Cy and Cz, by load (SWNFM, SCRFM, SWVFM)
  std::int32_t wndusr_ = 0;  // 1 a wind code 1 (the user table), 2 a code 2 (user file), 0 neither
  std::int32_t curusr_ = 0;  // the same for current
  std::int32_t wavusr_ = 0;  // 1 a drift code 1 (user file)
  // Tested both as nonzero and as exactly 2, so the two tanker values cannot be swapped or merged
  // without going through those tests.
  std::int32_t lctnkr_ = 0;  // 2 an NSMB tanker current model, 1 the OCIMF one, 0 neither
  std::int32_t lwtnkr_ = 0;  // 1 the OCIMF tanker wind model
};

}  // namespace

void LOWVES(std::string_view PAGE, std::string_view TUGBAR, std::int32_t& LWBARG, std::int32_t& LCBARG,
            std::int32_t& LWVCOF, float& BOWWND, float& BOWCUR, float& LOADED, float& DFTPCT, float& DWTONS,
            FArray<float, 21>& UWNANG, FArray<float, 21>& UCRANG, std::int32_t& NUWNPT, std::int32_t& NUCRPT,
            std::int32_t& CURCOR, float& XSHDOW, float& YSHDOW, std::int32_t& LEG_CYL_DFC, std::int32_t& LCOPY,
            std::int32_t& EDUNIT, const std::int32_t& KBD, std::int32_t& LBACK, std::int32_t& NUNTS,
            std::int32_t& IPAG, std::int32_t& IBATCH) {
  PageWords w{LCOPY, EDUNIT, KBD, LBACK, NUNTS, IPAG, IBATCH};
  // Filled by position, and several neighbours have the same type, so the compiler would not
  // notice two swapped entries. Keep the order of the struct when adding a member.
  LoadModelPage::Fields f{{&LWBARG, &LCBARG, &LWVCOF},
                          BOWWND,
                          BOWCUR,
                          LOADED,
                          DFTPCT,
                          DWTONS,
                          coefficient_table(UWNANG),
                          coefficient_table(UCRANG),
                          NUWNPT,
                          NUCRPT,
                          CURCOR,
                          XSHDOW,
                          YSHDOW,
                          LEG_CYL_DFC};
  // The page keeps a reference to w and views of the two titles, so all of them must outlive it;
  // here they last until the function returns.
  LoadModelPage page(PAGE, TUGBAR, f, w);
  page.run();
}

}  // namespace harlox
