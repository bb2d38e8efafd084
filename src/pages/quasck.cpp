/*
 * Runs a page that switches low-frequency dynamics on or off and sets, for surge, sway and yaw,
 * whether damping is computed or given by the user; it also writes the page's help notes. QUASCK
 * ties the caller's variables to a DynamicsPage and hands it to run_page, so edits reach those
 * variables directly. Each mode has two neighbouring items, an even one for the source and the odd
 * one after it for the percentage.
 */
#include "pages/quasck.hpp"

#include <array>
#include <span>
#include <string>

#include "pages/frame.hpp"
#include "util/dialogue.hpp"
#include "util/ftext.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

using sv = std::string_view;

constexpr std::int32_t kItemDynamics = 1;
constexpr std::int32_t kLastItem = 7;
constexpr std::int32_t kUserSpecified = 1;  // a mode's damping flag

// A low-frequency mode: its damping source (item 2, 4 or 6) and user damping
// (the item after).
struct Mode {
  sv word;  // in the source line, 5 characters
  sv name;  // in the value line
  sv dots;  // aligning the values
  // Both point at arguments of QUASCK, which must outlive the page.
  std::int32_t* flag;
  float* percent;
};

class DynamicsPage final : public FramedPage {
 public:
  DynamicsPage(sv page, std::int32_t& LQUAS, std::array<Mode, 3> modes, PageWords& w)
      : page_(page), LQUAS_(LQUAS), modes_(modes), w_(w) {}

  void draw() override {
    const std::int32_t u = w_.EDUNIT;
    if (w_.LCOPY == 0) CLEAR(u);
    std::string title = "****  Page ";
    title.append(page_).append(": Low-frequency dynamics").append(" selection  ****");
    write_at_column(u, 13, title);
    write_text(u, "");
    write_text(u, "");
    write_fmt(u, "(A,1X,A3)", sv(" 1) Calculate low-frequency dynamics: ............."), YESNO(LQUAS_));
    write_text(u, "");
    // With the dynamics off only item 1 is drawn, although edit still accepts the numbers 2 to 7.
    if (LQUAS_ == 0) return;
    // Steps over the even items; n = 4 writes the sway source and, if its flag is set, item 5 with
    // the percentage.
    for (std::int32_t n = 2; n <= kLastItem; n += 2) {
      const Mode& m = mode(n);
      const FText<16> state(*m.flag == 0 ? "  Computed" : "  User-specified");
      write_fmt(u, "(I2,A,A5,A,A16)", n, sv(") Low-frequency "), m.word, sv(" damping is ................"), state);
      if (*m.flag != 0) write_value(n + 1);
    }
  }

  std::int32_t last_item() const override { return kLastItem; }
  // Items 2 to 7 are taken whether or not they are shown.
  bool shown(std::int32_t) const override { return true; }
  bool help_for_any_number() const override { return true; }

  void edit(std::int32_t n) override {
    if (n == kItemDynamics) {
      TOGGLE2(LQUAS_, w_.IBATCH, w_.EDUNIT, w_.KBD);
      return;
    }
    const Mode& m = mode(n);
    // Typing 2 toggles the surge source. If that makes it user-specified, n becomes 3 and its
    // percentage is asked for; if it becomes computed, the edit ends and the old percentage is
    // kept.
    if (n % 2 == 0) {
      TOGGLE3(*m.flag, w_.IBATCH, w_.EDUNIT, w_.KBD, "Specified", "Computed");
      if (*m.flag != kUserSpecified) return;
      ++n;  // a mode made user-specified asks for its damping at once
    }
    // An odd item typed while its mode is computed is ignored, since the percentage is not in use.
    if (*m.flag != kUserSpecified) return;
    write_value(n);
    ENTERF(*m.percent, w_.EDUNIT, w_.KBD);
  }

  void help(std::int32_t n) override { QUASHP(w_.EDUNIT, w_.KBD, n); }

  // Leaving: a user-specified damping must be positive while the dynamics are
  // on; otherwise the page stays.
  bool command(std::int32_t) override {
    // False lets the navigation go ahead; true, after the message and a pause, keeps the user
    // here.
    if (damping_positive()) return false;
    CLEAR(w_.EDUNIT);
    write_text(w_.EDUNIT, "");
    write_text(w_.EDUNIT, " >>> User-specified damping must be positive definite.");
    std::int32_t answer = 0;
    PRSRET(w_.EDUNIT, w_.KBD, answer);
    return true;
  }

 private:
  // The mode of item n, 2 to 7.
  const Mode& mode(std::int32_t n) const { return modes_[static_cast<std::size_t>(n / 2 - 1)]; }

  bool damping_positive() const {
    // With the dynamics off the percentages are not checked, so a zero left in one of them does
    // not hold the user on the page.
    if (LQUAS_ == 0) return true;
    for (const Mode& m : modes_) {
      // Written as a negated "greater than" so that a NaN is refused along with zero and negative
      // values.
      if (*m.flag != 0 && !(*m.percent > 0.0f)) return false;
    }
    return true;
  }

  void write_value(std::int32_t n) {
    const Mode& m = mode(n);
    write_fmt(w_.EDUNIT, "(I2,A,A,A,A,F10.2)", n, sv(") "), m.name, sv(" damping (percent of critical) .........."),
              m.dots, *m.percent);
  }

  sv page_;
  std::int32_t& LQUAS_;
  std::array<Mode, 3> modes_;
  PageWords& w_;
};

}  // namespace

void QUASCK(std::int32_t& LBACK, std::int32_t& LQUAS, std::int32_t& EDUNIT, const std::int32_t& KBD,
            std::int32_t& IPAG, std::int32_t& IBATCH, std::int32_t& LCOPY, std::string_view PAGE,
            std::int32_t& LSGLFD, std::int32_t& LSWLFD, std::int32_t& LYWLFD, float& SGLFDP, float& SWLFDP,
            float& YWLFDP) {
  // The page shows no unit captions.
  std::int32_t nunts = 0;
  // The page keeps a reference to these words, so they are declared before it and live until
  // run_page returns.
  PageWords w{LCOPY, EDUNIT, KBD, LBACK, nunts, IPAG, IBATCH};
  DynamicsPage page(PAGE, LQUAS,
                    {{{"surge", "Surge", ".", &LSGLFD, &SGLFDP},
                      {"sway ", "Sway", "..", &LSWLFD, &SWLFDP},
                      {" yaw ", "Yaw", "...", &LYWLFD, &YWLFDP}}},
                    w);
  run_page(page, w);
}

void QUASHP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE) {
  static constexpr sv kDynamicsNote[] = {
      "     If this item is \"No\", Low-Frequency and wave-frequency ",
      "     dynamics calculations will not be carried out.  Only ",
      "     system statics output will be produced.",
  };
  static constexpr sv kDampingNote[] = {
      "     Damping of low-frequency normal mode oscillations in ",
      "     the moor are normally computed internally.  However, in ",
      "     special circumstances a linear damping coefficient may ",
      "     be specified by the user in percent of critical.  Note ",
      "     that computed values contain both nonlinear and ",
      "     environment-related contributions so that computed ",
      "     \"equivalent linear\" damping will change when, for ",
      "     example, some aspect of the environment changes.  ",
      "     User-specified damping values, by contrast, are not ",
      "     influenced by environmental changes.",
  };
  auto note = [IOSCRN](std::span<const sv> lines) {
    write_text(IOSCRN, "");
    for (sv l : lines) write_text(IOSCRN, l);
  };
  help_title(IOSCRN, 18, "****  Low-Frequency Dynamics Notes  ****");
  if (LINE == 0) {
    note_heading(IOSCRN, "1");
    note(kDynamicsNote);
    items_heading(IOSCRN, "2+");
    note(kDampingNote);
  } else {
    item_heading(IOSCRN, LINE);
    // Items 2 to 7 share one note, because it covers both the choice of source and the percentage
    // for all three modes.
    if (LINE <= kItemDynamics) {
      note(kDynamicsNote);
    } else if (LINE <= kLastItem) {
      note(kDampingNote);
    } else {
      write_sorry(IOSCRN, kSorryLine);
    }
  }
  // The pause gets a local variable to write its answer to; QUASHP returns nothing from it.
  std::int32_t answer = LINE;
  help_pause(IOSCRN, KBD, answer);
}

}  // namespace harlox
