/*
 * Runs a menu on one table of attack angles and coefficients: the screen is drawn, a selection
 * read, and the count, the angles or a coefficient column handed to a prompt or table editor,
 * until a blank or a navigation code ends the loop. COFUPD raises the count to its minimum and
 * gives a CoefficientEditor references to the caller's table, count, selection and listing flag,
 * so edits land in the caller's data at once and are not undone here. In a listing pass the same
 * screen is written once and nothing is asked. COFHLP writes the help notes and can also be called
 * by itself.
 */
#include "pages/cofupd.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "pages/frame.hpp"
#include "pages/lowvhp.hpp"
#include "util/autorp.hpp"
#include "util/bits.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

using sv = std::string_view;

constexpr std::int32_t kMinRows = 2;
constexpr std::int32_t kColumns = 3;  // Cx, Cy, Cz
constexpr std::array<sv, kColumns> kHeaderLabels = {"Cx ", "Cy ", "Cz "};
constexpr std::array<sv, kColumns> kChoiceLabels = {"Cx", "Cy", "Cz"};
// The row format fills positions 14 to 22 with the first coefficient (1X, F8.2, 4X, then F9.3), so
// a label starting at 18 stands over its number; the step of 9 is the F9.3 width.
constexpr std::size_t kFirstLabelColumn = 18;  // then every 9 columns

constexpr std::int32_t kItemCount = 1;
constexpr std::int32_t kItemAngles = 2;
constexpr std::int32_t kItemCoefficients = 3;

class CoefficientEditor {
 public:
  CoefficientEditor(sv title, std::int32_t nibpak, std::int32_t userid, CoefficientTable& table, std::int32_t& nrow,
                    std::int32_t unit, std::int32_t kbd, std::int32_t& itemp, std::int32_t& lcopy)
      : title_(title), table_(table), nrow_(nrow), u_(unit), kbd_(kbd), itemp_(itemp), lcopy_(lcopy) {
    // The packed model word is read once, so the set of shown columns stays fixed for the life of
    // the editor.
    for (std::int32_t k = 1; k <= kColumns; ++k) user_[k - 1] = NIBVAL(nibpak, k, unit) == userid;
  }

  void run() {
    for (;;) {
      draw();
      if (lcopy_ != 0) {
        TWOPG(lcopy_, u_);
        itemp_ = 0;
        return;
      }
      std::int32_t page = 0;
      ENTSEL(itemp_, u_, kbd_, page);
      // Help and redraw are tested before the test for zero or less, so that these two codes are
      // not taken for a request to leave.
      if (itemp_ == kNavHelp) {
        COFHLP(u_, kbd_, page);
      } else if (itemp_ == kNavSame) {
        // drawn again
      } else if (itemp_ <= 0) {
        return;
      } else if (itemp_ == kItemCount) {
        ENTERI(nrow_, u_, kbd_);
        MAXCHK(nrow_, kCoefficientRows);
        // The floor comes after the upper check and so holds for whatever count that leaves: a
        // typed 1 becomes 2.
        nrow_ = std::max(nrow_, kMinRows);
      } else if (itemp_ == kItemAngles) {
        AUTORP("  -- Table of Bow-On Attack Angles (degrees) --", &table_(1, 1), rows(), kCoefficientRows, u_, kbd_,
               lcopy_);
      } else if (itemp_ == kItemCoefficients) {
        // True means that itemp_ holds a navigation code typed in the column menu; it is left
        // there for the caller.
        if (choose_coefficients()) return;
      }
    }
  }

 private:
  // The rows shown and edited: a count from the file is used as at most 21.
  std::int32_t rows() const { return std::min(nrow_, kCoefficientRows); }

  void title_line() { write_text(u_, " +++ " + std::string(title_) + " +++"); }

  void draw() {
    if (lcopy_ == 0) CLEAR(u_);
    title_line();
    write_text(u_, "");
    std::string header = " Bow-Relative";
    std::size_t column = kFirstLabelColumn;
    for (std::int32_t k = 0; k < kColumns; ++k) {
      if (!user_[k]) continue;
      header.resize(column - 1, ' ');
      header += kHeaderLabels[k];
      // The position advances for shown columns only, in step with the values of the rows below.
      // With Cx and Cz the user's, Cx stands at 18 and Cz at 27.
      column += 9;
    }
    write_text(u_, header);
    write_text(u_, " Attack Angle");
    write_text(u_, "");
    std::vector<fmt::Item> items;
    for (std::int32_t i = 1; i <= rows(); ++i) {
      items.clear();
      items.emplace_back(table_(i, 1));
      for (std::int32_t k = 0; k < kColumns; ++k) {
        // Column 1 of the table holds the angles and k counts from 0, hence k + 2: Cx is column 2.
        if (user_[k]) items.emplace_back(table_(i, k + 2));
      }
      write_record_set(u_, fmt::format("(1X,F8.2,4X,3F9.3)", items));
    }
    write_text(u_, "");
    write_fmt(u_, "(2X,I2,')',A,I2,A,I2)", kItemCount, sv(" Number of angles ("), kCoefficientRows,
              sv(" Maximum): "), rows());
    write_fmt(u_, "(2X,I2,A,A,A)", kItemAngles, sv(") Specify "), sv("Angle"), sv(" array"));
    write_fmt(u_, "(2X,I2,A,A,A)", kItemCoefficients, sv(") Specify "), sv("Coefficient"), sv(" array"));
  }

  // Column k (1 Cx, 2 Cy, 3 Cz) in the table editor, when it is the user's.
  void edit_column(std::int32_t k) {
    // The column menu accepts 1 to 3 even for a column it did not list; this test turns such a
    // number into a plain redraw.
    if (!user_[k - 1]) return;
    AUTORP("  -- Table of Coefficients --", &table_(1, k + 1), rows(), kCoefficientRows, u_, kbd_, lcopy_);
  }

  // Item 3; true when a navigation letter leaves the editor.
  bool choose_coefficients() {
    const std::int32_t users = static_cast<std::int32_t>(std::count(user_.begin(), user_.end(), true));
    if (users <= 1) {
      // The one user column (or, with none, Cz, which is then passed over).
      const std::int32_t k = user_[0] ? 1 : user_[1] ? 2 : 3;
      edit_column(k);
      return false;
    }
    // The menu comes back after each edit, so several columns can be done in one visit. A blank
    // goes back to the main screen, where itemp_ is read anew; a navigation code leaves the whole
    // editor.
    for (;;) {
      CLEAR(u_);
      title_line();
      write_text(u_, " ++> Select coefficient array to modify");
      write_text(u_, "");
      for (std::int32_t k = 1; k <= kColumns; ++k) {
        if (user_[k - 1]) write_fmt(u_, "(2X,I2,') ',A)", k, kChoiceLabels[k - 1]);
      }
      std::int32_t page = 0;
      ENTSEL(itemp_, u_, kbd_, page);
      if (itemp_ == kNavHelp) {
        NOHELP(u_, kbd_, page);
      } else if (itemp_ == 0) {
        return false;
      } else if (itemp_ < 0 && itemp_ != kNavSame) {
        return true;
      } else if (itemp_ >= 1 && itemp_ <= kColumns) {
        edit_column(itemp_);
      }
    }
  }

  sv title_;
  CoefficientTable& table_;
  // Holds the count as stored, which may exceed 21; loops and table calls go through rows()
  // instead.
  std::int32_t& nrow_;
  std::int32_t u_;
  std::int32_t kbd_;
  std::int32_t& itemp_;
  std::int32_t& lcopy_;
  std::array<bool, kColumns> user_{};  // the column's model code is the user table
};

void note_count(std::int32_t u) {
  write_note(u, {"An array of angles and coefficients spanning the half circle [0,180]",
                 "degrees must be given, using at most the indicated number of values. The",
                 "interval is extended to the full circle [0,360) with the appropriate",
                 "symmetry, assuming port-starboard (bilateral) symmetry of the vessel."});
}

void note_angles(std::int32_t u) {
  write_note(u, {"The angle array must be monotonic, begin at 0 and end at 180 degrees,",
                 "and contain at least two values. Conventional choices are 19 values at",
                 "10 degree increments, 13 at 15 or 10 at 20, but any monotonic array with",
                 "non-uniform increments may be used; coefficients at intermediate angles",
                 "come from interpolation."});
}

void note_coefficients(std::int32_t u) {
  write_note(u, {"Wind and current coefficients give the forces and the moment by the OCIMF",
                 "prescription:",
                 "     Fx = .5*Dm*Cx*Ah*V^2",
                 "     Fy = .5*Dm*Cy*Ab*V^2",
                 "     Mz = .5*Dm*Cz*Ab*LBP*V^2",
                 "with Dm the water or air mass density, V the speed, Ah and Ab the head-on",
                 "and beam-on projected areas and LBP the length between perpendiculars or",
                 "the waterline length. The regular-wave drift coefficients give",
                 "     Fx = .5*Dw*Cx*B*a^2",
                 "     Fy = .5*Dw*Cy*LBP*a^2",
                 "     Mz = .5*Dw*Cz*LBP*LBP*a^2",
                 "with Dw the water weight density, a the regular wave amplitude and B the",
                 "vessel beam."});
}

void coefficient_note(std::int32_t u, std::int32_t n) {
  if (n == kItemCount) {
    note_count(u);
  } else if (n == kItemAngles) {
    note_angles(u);
  } else {
    // Takes any number other than 1 and 2, and relies on COFHLP to pass on none outside 1 to 3.
    note_coefficients(u);
  }
}

}  // namespace

CoefficientTable& coefficient_table(FArray<float, kCoefficientRows>& angles) {
  // The argument must be the angle column of a table with its three coefficient columns directly
  // behind it, since the view spans 84 floats (21 rows by 4 columns) from that address.
  return *reinterpret_cast<CoefficientTable*>(&angles);
}

void COFUPD(std::string_view CTYPE, const std::int32_t& NIBPAK, CoefficientTable& ANGL, std::int32_t& NROW,
            const std::int32_t& USERID, std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& ITEMP,
            std::int32_t& LCOPY) {
  NROW = std::max(NROW, kMinRows);
  CoefficientEditor editor(CTYPE, NIBPAK, USERID, ANGL, NROW, IOSCRN, KBD, ITEMP, LCOPY);
  editor.run();
}

void COFHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE) {
  // A local copy, so nothing done to the answer during the notes reaches the caller.
  std::int32_t answer = LINE;
  help_notes(IOSCRN, KBD, answer, "User Coefficient Specification Notes",
             {{"1", false, kItemCount}, {"2", false, kItemAngles}, {"3", false, kItemCoefficients}},
             [](std::int32_t n) { return n >= kItemCount && n <= kItemCoefficients ? n : 0; },
             [&](std::int32_t id) { coefficient_note(IOSCRN, id); });
}

}  // namespace harlox
