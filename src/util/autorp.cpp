/*
 * Runs a text window that edits the caller's array of reals in place. AUTORP loops over drawing
 * the table, drawing the menu and reading a selection, and Window::dispatch turns the number into
 * a row entry or a command on the array. Changes land in the array at once, so the next redraw
 * shows them and leaving the window undoes nothing. In a listing run the loop ends after the first
 * table.
 */
#include "util/autorp.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "platform/process.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/readers.hpp"
#include "util/report.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

using std::int32_t;

// Tied to kAutorpMaxRows and kLineLayouts: 160 rows in lines of 40 make at most four groups, one
// layout for each group count.
constexpr int32_t kLinesPerColumn = 40;

// The layouts of a table line holding one to four groups.
constexpr std::array<std::string_view, 4> kLineLayouts = {
    "(1X,I3,')',F10.2)",
    "(1X,I3,')',F10.2,6X,I3,')',F10.2)",
    "(1X,I3,')',F10.2,6X,I3,')',F10.2,6X,I3,')',F10.2)",
    "(1X,I3,')',F10.2,6X,I3,')',F10.2,6X,I3,')',F10.2,6X,I3,')',F10.2)",
};

void prompt(std::string_view text, int32_t IOSCRN) { WRTLIN(text, static_cast<int32_t>(text.size()), IOSCRN); }

// Holds a pointer to the caller's array, which must outlive the window. nupdat_ bounds what is
// listed and typed row by row, while maxdat_ bounds the commands. utemp_ carries the last answer
// from read_value to the command that asked for it.
class Window {
 public:
  Window(float* UPDAT, int32_t NUPDAT, int32_t MAXDAT, int32_t IOSCRN, int32_t KBD)
      : u_(UPDAT), nupdat_(NUPDAT), maxdat_(MAXDAT), scr_(IOSCRN), kbd_(KBD) {}

  // The caption and the table; stops the program when the table is too long.
  void draw_table(std::string_view HEADER, int32_t LCOPY);
  void draw_menu() const;
  // The dispatch of a selection; false when the selection ends the window.
  bool dispatch(int32_t ITEMP, int32_t IPAG);

 private:
  // Takes a row number from 1 and checks no bounds, so each caller keeps i within maxdat_.
  float& u(int32_t i) { return u_[i - 1]; }

  // Prompts and reads UTEMP; false when the answer was empty or unreadable.
  bool read_value(std::string_view text);
  // The row number typed for Delete or Insert, when it names a row in use.
  bool read_row(std::string_view text, int32_t& row);

  void auto_repeat();
  void delete_row();
  void insert_row();
  void add_constant(bool modulo360);
  void row_entry(int32_t first);

  float* u_;
  int32_t nupdat_;
  int32_t maxdat_;
  int32_t scr_;
  int32_t kbd_;
  float utemp_ = 0.0f;
};

void Window::draw_table(std::string_view HEADER, int32_t LCOPY) {
  if (LCOPY == 0) CLEAR(scr_);
  write_fmt(scr_, "(1X,A,/)", HEADER);
  // This test must come before the table loop, since a 161st row would need a fifth group and
  // index past kLineLayouts.
  if (nupdat_ > kAutorpMaxRows) {
    write_fmt(scr_, "(' ++> Array overflow in AUTORP')");
    int32_t line = 0;
    PRSRET(scr_, kbd_, line);
    platform::stop_program(platform::kExitError, "Array overflow in AUTORP");
  }
  const int32_t limit = nupdat_ < kLinesPerColumn ? nupdat_ : kLinesPerColumn;
  std::vector<fmt::Item> items;
  for (int32_t i = 1; i <= limit; ++i) {
    items.clear();
    for (int32_t row = i; row <= nupdat_; row += kLinesPerColumn) {
      items.emplace_back(row);
      items.emplace_back(u(row));
    }
    write_record_set(scr_, fmt::format(kLineLayouts[items.size() / 2 - 1], items));
  }
}

void Window::draw_menu() const {
  const int32_t n = nupdat_;
  write_fmt(scr_, "(/,' ',I3,') Auto repeat')", n + 1);
  write_fmt(scr_, "(/,' ',I3,') Delete a row & collapse array')", n + 2);
  write_fmt(scr_, "(' ',I3,') Insert a null row & expand array')", n + 3);
  write_fmt(scr_, "(' ',I3,') Add a constant value to each array element')", n + 4);
  write_fmt(scr_, "(' ',I3,') Add a constant value to each array element (modulo 360)')", n + 5);
}

// Command numbers follow the last row: with 12 rows, 13 is auto repeat and 17 the modulo 360
// addition. A number above n + 5 matches no branch and just redraws the window. The numbers here
// must stay in step with draw_menu.
bool Window::dispatch(int32_t ITEMP, int32_t IPAG) {
  const int32_t n = nupdat_;
  if (ITEMP == kNavHelp) {
    NOHELP(scr_, kbd_, IPAG);
  } else if (ITEMP == kNavSame) {
    // redraw
  } else if (ITEMP <= 0) {
    return false;
  } else if (ITEMP == n + 1) {
    auto_repeat();
  } else if (ITEMP == n + 2) {
    delete_row();
  } else if (ITEMP == n + 3) {
    insert_row();
  } else if (ITEMP == n + 4) {
    add_constant(false);
  } else if (ITEMP == n + 5) {
    add_constant(true);
  } else if (ITEMP <= n) {
    row_entry(ITEMP);
  }
  return true;
}

bool Window::read_value(std::string_view text) {
  prompt(text, scr_);
  logical cr = 0;
  CRREAD(utemp_, cr, kbd_);
  return cr == 0;
}

bool Window::read_row(std::string_view text, int32_t& row) {
  if (!read_value(text)) return false;
  // A typed real: the conversion saturates, so a huge value is simply out of range.
  int32_t itempq = fmt::trunc_to_i32(utemp_);
  // Keeps the typed number, so that a row altered by POSCHK is refused instead of another row
  // being edited.
  const int32_t itempp = itempq;
  POSCHK(itempq, nupdat_);
  // POSCHK alone would let row 1 through in an empty table.
  if (itempq != itempp || itempp > nupdat_) return false;
  row = itempq;
  return true;
}

void Window::auto_repeat() {
  if (!read_value("Enter starting value: ")) return;
  if (maxdat_ >= 1) u(1) = utemp_;
  prompt("Enter increment: ", scr_);
  float tinc = 0.0f;
  logical cr = 0;
  CRREAD(tinc, cr, kbd_);  // an empty answer keeps the increment 0
  // Each element builds on the one before: start 10 and increment 5 give 10, 15, 20, 25 and so on
  // up to maxdat_, past the listed rows.
  for (int32_t i = 2; i <= maxdat_; ++i) u(i) = u(i - 1) + tinc;
}

void Window::delete_row() {
  int32_t row = 0;
  if (!read_row("Enter row number to delete: ", row)) return;
  // Runs upward so that each element is read before it is overwritten. Deleting row 2 of 1, 2, 3,
  // 4 gives 1, 3, 4, 0.
  for (int32_t i = row; i <= maxdat_ - 1; ++i) u(i) = u(i + 1);
  if (maxdat_ >= 1) u(maxdat_) = 0.0f;
}

void Window::insert_row() {
  int32_t row = 0;
  if (!read_row("Enter row number to nullify: ", row)) return;
  // Runs downward, because an upward pass would copy one value through the rest of the array.
  // Inserting at row 2 of 1, 2, 3, 4 gives 1, 0, 2, 3, and the last element is lost.
  for (int32_t i = maxdat_; i >= row + 1; --i) u(i) = u(i - 1);
  u(row) = 0.0f;
}

void Window::add_constant(bool modulo360) {
  if (!read_value("Enter constant value: ")) return;
  for (int32_t i = 1; i <= maxdat_; ++i) {
    const float sum = u(i) + utemp_;
    u(i) = modulo360 ? std::fabs(REDDEG(sum)) : sum;
  }
}

// Entry carries on from the chosen row to the last listed one. An empty answer ends it before the
// store, so that row keeps its old value.
void Window::row_entry(int32_t first) {
  static constexpr std::string_view kPrompt = "Enter new value for # ";
  for (int32_t k = first; k <= nupdat_; ++k) {
    WRTLNI(kPrompt, static_cast<int32_t>(kPrompt.size()), k, scr_);
    float u1 = 0.0f;
    logical cr = 0;
    CRREAD(u1, cr, kbd_);
    if (cr) return;
    u(k) = u1;
  }
}

}  // namespace

void AUTORP(std::string_view HEADER, float* UPDAT, std::int32_t NUPDAT, std::int32_t MAXDAT, std::int32_t IOSCRN,
            std::int32_t KBD, std::int32_t& LCOPY) {
  Window w(UPDAT, NUPDAT, MAXDAT, IOSCRN, KBD);
  while (true) {
    w.draw_table(HEADER, LCOPY);
    if (LCOPY > 0) {
      TWOPG(LCOPY, IOSCRN);
      return;
    }
    w.draw_menu();
    std::int32_t itemp = 0;
    std::int32_t ipag = 0;
    ENTSEL(itemp, IOSCRN, KBD, ipag);
    if (!w.dispatch(itemp, ipag)) return;
  }
}

}  // namespace harlox
