/*
 * Runs an interactive editor that changes a caller's coordinate table in place. CORDIN builds one
 * Window and loops: draw the table and menu, take a snapshot, read a selection, dispatch it. The
 * copy and rotation commands read their source rows from the snapshot and write to the live table,
 * so source and destination rows may overlap. A separate copy made when the window opens serves
 * the revert command. Menu numbers follow the row numbers, so draw, dispatch and the help notes
 * must agree on the same offsets from N.
 */
#include "util/cordin.hpp"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "util/degrees.hpp"
#include "util/matrix.hpp"
#include "util/output.hpp"
#include "util/readers.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

using std::int32_t;

// Serves both the warning when the window opens and the refusal of a rotation command.
constexpr std::string_view kLimitLayout =
    "(1X,'++> Array limit exceeded in CORDIN; coordinate rotations disabled',/)";

// ---- Help notes, in the order of the command menu ----

using Note = std::vector<std::string_view>;

// Built once, on first use. Entry k - 1 explains menu item N + k, so a new or moved command needs
// its note at the same place here.
const std::array<Note, 9>& notes() {
  static const std::array<Note, 9> kNotes = {{
      {
          "     This item permits the coordinates associated with a chosen \"source",
          "     row\" to be copied into a specified set of rows. Row values and",
          "     other numerical inputs should be entered with separating commas as",
          "     indicated.",
      },
      {
          "     This item permits the coordinates associated with a chosen range",
          "     of source rows to be copied elsewhere in the array. Numerical",
          "     inputs should be entered with separating commas as indicated.",
      },
      {
          "     This item permits elimination of specified rows by collapsing the",
          "     array upwards. Numerical inputs should be entered with separating",
          "     commas as indicated.",
      },
      {
          "     This item permits expansion of the array downwards (thereby",
          "     pushing the last rows \"off the end\") and inserts null rows for the",
          "     specified row numbers. Numerical inputs should be entered with",
          "     separating commas as indicated.",
      },
      {
          "     This item permits the vectorial translation of selected rows by a",
          "     user-specified 3-vector. Numerical inputs should be entered with",
          "     separating commas as indicated.",
      },
      {
          "     This item permits a counter-clockwise rotation, about the \"z\"",
          "     axis, of the (x,y) coordinate values for a selected range of rows.",
          "     The rotation angle is the same for all rows. Numerical inputs",
          "     should be entered with separating commas as indicated.",
      },
      {
          "     This item permits re-definition of a range of rows by filling them",
          "     with the sequentially rotated (x,y) coordinates of any \"baseline\"",
          "     row. The rotations are counter-clockwise about the \"z\" axis, and",
          "     each re-defined row is rotated by the specified amount relative to",
          "     the row immediately preceeding it. This option facilitates filling",
          "     large coordinate arrays with sets of points having perfectly",
          "     periodic azimuthal symmetry, such as the fairleads of a round buoy",
          "     or turret which lie on equal angular intervals around a circle.",
          "     Numerical inputs should be entered with separating commas as",
          "     indicated.",
      },
      {
          "     This item permits filling the array with the coordinates of a",
          "     contiguous *group* of source rows, with each row in the group",
          "     sequentially rotated the specified amount counter-clockwise about",
          "     the \"z\" axis. This option facilitates creation the of grouped sets",
          "     of points with azimuthal symmetry, such as the fairleads of a",
          "     turret with a \"bundled fairlead\" geometry, i.e., with 3 or more",
          "     \"bundles\" of two or more closely-spaced fairleads. Numerical",
          "     inputs should be entered with separating commas as indicated.",
      },
      {
          "     This item will revert the coordinate array to the values which",
          "     existed on the initial entry to this window, to be used in case a",
          "     global change option was executed by mistake.",
      },
  }};
  return kNotes;
}

// A note is written as one record set: an empty line, then its lines.
void write_note(int32_t IOSCRN, int32_t k) {
  write_text(IOSCRN, "");
  // k indexes the notes unchecked; CRDHLP passes values from 1 to 9.
  for (std::string_view line : notes()[static_cast<std::size_t>(k - 1)]) write_text(IOSCRN, line);
}

void prompt(std::string_view text, int32_t IOSCRN) {
  WRTLIN(text, static_cast<int32_t>(text.size()), IOSCRN);
}

// ---- The window ----

class Window {
 public:
  // R is borrowed, not copied: it must hold 3 * N floats and outlive the window.
  Window(float* R, int32_t N, int32_t IOSCRN, int32_t KBD)
      : R_(R),
        N_(N),
        scr_(IOSCRN),
        kbd_(KBD),
        nloop_(N > kCordinRowLimit ? kCordinRowLimit : N),
        // The snapshot holds every row of the table, so that the copy commands
        // can read any source row whatever the table's size.
        rtdp2_(3 * static_cast<std::size_t>(N > 0 ? N : 0)) {
    // Saved before any edit, and not renewed later. With N = 200 this keeps 450 floats, the first
    // 150 rows.
    if (nloop_ > 0) rsave_.assign(R_, R_ + 3 * static_cast<std::size_t>(nloop_));
  }

  void draw(std::string_view CTYPE, int32_t LCOPY) const;
  void take_snapshot();

  // The dispatch of a selection; false when the selection ends the window.
  bool dispatch(int32_t ITEMP, int32_t IPAG);

 private:
  // Both indexes count from 1: r(2, 3) is R_[3 * 2 + 1], element 7. Nothing is checked here, so
  // the commands validate typed row numbers first.
  float& r(int32_t i, int32_t j) { return R_[3 * static_cast<std::size_t>(j - 1) + static_cast<std::size_t>(i - 1)]; }
  float r(int32_t i, int32_t j) const {
    return R_[3 * static_cast<std::size_t>(j - 1) + static_cast<std::size_t>(i - 1)];
  }
  // The same one-based layout as r, but on the copy taken before the current command.
  double snap(int32_t i, int32_t j) const {
    return rtdp2_[3 * static_cast<std::size_t>(j - 1) + static_cast<std::size_t>(i - 1)];
  }

  // Reads n integers preset to 0 after the prompt; false when the answer was empty.
  bool read_ints(std::string_view text, int32_t* values, int32_t n);
  bool row_ok(int32_t i);
  // Both rows in 1..N; with `ordered`, last < first is a row error as well.
  bool range_ok(int32_t first, int32_t last, bool ordered);
  // The (x, y) of snapshot row `src` turned by the matrix of the running angle.
  void turn_into(int32_t dest, int32_t src, const double* rot, float z);

  void row_entry(int32_t first);
  void copy_row();
  void copy_paste();
  void delete_rows();
  void insert_rows();
  void translate();
  void rotate();
  void fill_rotations();
  void fill_group();
  void revert();

  float* R_;
  int32_t N_;
  int32_t scr_;
  int32_t kbd_;
  int32_t nloop_;
  std::vector<float> rsave_;
  // Held in double because the rotation product is formed in double; refreshed by take_snapshot
  // before each dispatch.
  std::vector<double> rtdp2_;
  // Set by the editing commands and cleared by revert; it decides whether draw offers the revert
  // item and whether revert acts.
  bool chgflg_ = false;
  // Keeps its old value when an angle prompt is left empty, but the command is then abandoned, so
  // a stale angle is not used.
  float utemp_ = 0.0f;   // the rotation angle last entered, degrees
  double angle_ = 0.0;   // the running angle handed to LODROT
};

// Rows take the numbers 1 to N and the commands N + 1 to N + 9, so a table of 3 rows has its
// commands at 4 to 12. A change to this order must be repeated in dispatch and in the notes.
void Window::draw(std::string_view CTYPE, int32_t LCOPY) const {
  if (LCOPY == 0) CLEAR(scr_);
  write_fmt(scr_, "(' ++> Enter ',A)", CTYPE);
  write_fmt(scr_, "(5X,'       x          y          z')");
  for (int32_t j = 1; j <= N_; ++j) write_fmt(scr_, "(1X,I3,') ',3F11.2)", j, r(1, j), r(2, j), r(3, j));
  // A table with one row has no block commands; dispatch has a matching short branch.
  if (N_ <= 1) return;
  const int32_t n = N_;
  write_fmt(scr_, "(/,' ',I3,') Copy a single row to a range of rows')", n + 1);
  write_fmt(scr_, "(' ',I3,') Copy-Paste a range of rows')", n + 2);
  write_fmt(scr_, "(' ',I3,') Delete a range of rows & collapse array')", n + 3);
  write_fmt(scr_, "(' ',I3,') Insert null rows & expand array')", n + 4);
  write_fmt(scr_, "(/,' ',I3,') Translate a range of rows by a constant',' vector (dx,dy,dz)')", n + 5);
  write_fmt(scr_, "(/,' ',I3,') Rotate a range of rows counter-clockwise',' about z axis')", n + 6);
  write_fmt(scr_, "(' ',I3,') Fill a range of rows with incremental rotations ','of a selected row')", n + 7);
  write_fmt(scr_, "(' ',I3,') Fill array with incremental rotations of a',' contiguous group of rows')", n + 8);
  if (chgflg_) write_fmt(scr_, "(' ',I3,') Revert to initial, unmodified coordinates')", n + 9);
}

void Window::take_snapshot() {
  // Widening a float to double is exact, so a value copied back through the snapshot returns
  // unchanged.
  for (std::size_t k = 0; k < rtdp2_.size(); ++k) rtdp2_[k] = static_cast<double>(R_[k]);
}

// Returning true means the window is drawn again, also after a cancelled or rejected command.
// Returning false hands ITEMP back to the page that called CORDIN.
bool Window::dispatch(int32_t ITEMP, int32_t IPAG) {
  const int32_t n = N_;
  if (n <= 1) {
    if (ITEMP == 1) {
      row_entry(1);
    } else if (ITEMP == kNavHelp) {
      CRDHLP(scr_, kbd_, 1, 0, 1);
    } else if (ITEMP >= 2 || ITEMP == kNavSame) {
      // redraw
    } else {
      return false;
    }
    return true;
  }

  // The three rotation commands share one angle prompt, asked before their row prompts. For 3 rows
  // these are items 9, 10 and 11.
  if (ITEMP >= n + 6 && ITEMP <= n + 8) {
    // Only the rotation commands are refused for a large table; the others go on working.
    if (n > kCordinRowLimit) {
      write_fmt(scr_, kLimitLayout);
      int32_t lback = 0;
      PRSRET(scr_, kbd_, lback);
      return true;
    }
    prompt("Enter rotation angle (degrees): ", scr_);
    logical cr = 0;
    CRREAD(utemp_, cr, kbd_);
    // An empty or unreadable angle cancels the command before anything is changed.
    if (cr) return true;
    // LODROT turns clockwise while the menu promises counter-clockwise, hence the minus sign. An
    // entry of 90 becomes -90, which takes (1, 0) to (0, 1).
    angle_ = -static_cast<double>(utemp_);
  }

  if (ITEMP >= 1 && ITEMP <= n) {
    row_entry(ITEMP);
  } else if (ITEMP == kNavHelp) {
    CRDHLP(scr_, kbd_, IPAG, 0, n);
  } else if (ITEMP == kNavSame) {
    // redraw
  } else if (ITEMP == n + 1) {
    copy_row();
  } else if (ITEMP == n + 2) {
    copy_paste();
  } else if (ITEMP == n + 3) {
    delete_rows();
  } else if (ITEMP == n + 4) {
    insert_rows();
  } else if (ITEMP == n + 5) {
    translate();
  } else if (ITEMP == n + 6) {
    rotate();
  } else if (ITEMP == n + 7) {
    fill_rotations();
  } else if (ITEMP == n + 8) {
    fill_group();
  } else if (ITEMP == n + 9) {
    revert();
  } else if (ITEMP > n + 9) {
    // redraw
  } else {
    // An empty selection (0) and the navigation codes not handled above end the window.
    return false;
  }
  return true;
}

bool Window::read_ints(std::string_view text, int32_t* values, int32_t n) {
  prompt(text, scr_);
  // Zero is not a valid row, so a number left out fails the later row check. Typing just 3 for a
  // range gives (3, 0), which range_ok rejects.
  for (int32_t k = 0; k < n; ++k) values[k] = 0;
  logical cr = 0;
  READNI(values, n, kbd_, scr_, cr);
  return cr == 0;
}

// INDXCHK has already shown the error and paused when this returns false, so callers just return.
bool Window::row_ok(int32_t i) {
  int32_t ierr = 0;
  INDXCHK(i, N_, ierr, scr_, kbd_);
  return ierr == 0;
}

bool Window::range_ok(int32_t first, int32_t last, bool ordered) {
  // Stops at the first bad row, so the user sees one error and one pause at most.
  if (!row_ok(first) || !row_ok(last)) return false;
  if (ordered && last < first) {
    INDXERR(scr_, kbd_);
    return false;
  }
  return true;
}

// Reads from the snapshot, so dest may equal src and a source row keeps its original value even
// after its live row has been overwritten. The caller supplies z, which a turn about the z axis
// leaves alone.
void Window::turn_into(int32_t dest, int32_t src, const double* rot, float z) {
  const double xy[2] = {snap(1, src), snap(2, src)};
  double rtdp1[2] = {0.0, 0.0};
  DGMPRD(rot, xy, rtdp1, 2, 2, 1);
  r(1, dest) = static_cast<float>(rtdp1[0]);
  r(2, dest) = static_cast<float>(rtdp1[1]);
  r(3, dest) = z;
}

// Entry starts at the chosen row and runs on through the following rows until an empty line or the
// last row.
void Window::row_entry(int32_t first) {
  for (int32_t k = first; k <= N_; ++k) {
    // Working copies serve as presets: an empty answer leaves the row as it was, and a partly
    // typed one keeps its other values.
    float u1 = r(1, k), u2 = r(2, k), u3 = r(3, k);
    logical cr = 0;
    ENTCRD(k, u1, u2, u3, 3, scr_, kbd_, cr);
    if (cr) return;
    r(1, k) = u1;
    r(2, k) = u2;
    r(3, k) = u3;
    chgflg_ = true;
  }
}

void Window::copy_row() {
  int32_t range[2];
  if (!read_ints("Enter (first,last) destination rows (e.g.: 1,3): ", range, 2)) return;
  if (!range_ok(range[0], range[1], true)) return;
  int32_t src[1];
  if (!read_ints("Enter source row for Copy: ", src, 1)) return;
  if (!row_ok(src[0])) return;
  // The source may lie inside the destination range; it is then rewritten with its own value.
  for (int32_t j = range[0]; j <= range[1]; ++j)
    for (int32_t i = 1; i <= 3; ++i) r(i, j) = static_cast<float>(snap(i, src[0]));
  chgflg_ = true;
}

void Window::copy_paste() {
  int32_t block[2];
  if (!read_ints("Enter (first,last) contiguous rows to Copy (e.g.: 1,3): ", block, 2)) return;
  // A reversed block is accepted and pastes nothing, because the end then falls before the
  // starting row.
  if (!range_ok(block[0], block[1], false)) return;
  int32_t start[1];
  if (!read_ints("Enter starting row for Paste: ", start, 1)) return;
  if (!row_ok(start[0])) return;
  // Every value lies in 1..N, so the sum cannot overflow.
  int32_t end = start[0] + block[1] - block[0];
  // Rows that would fall past the table are dropped: rows 1 to 3 pasted at row 4 of 5 fill only
  // rows 4 and 5.
  if (end > N_) end = N_;
  // Reading the snapshot matters when the blocks overlap. Pasting rows 1 to 3 at row 2 must give
  // row 3 the old row 2, not the copy of row 1 just written there.
  for (int32_t d = start[0]; d <= end; ++d)
    for (int32_t i = 1; i <= 3; ++i) r(i, d) = static_cast<float>(snap(i, block[0] + (d - start[0])));
  chgflg_ = true;
}

void Window::delete_rows() {
  int32_t range[2];
  if (!read_ints("Enter (first,last) contiguous rows to delete (e.g.: 1,3): ", range, 2)) return;
  if (!range_ok(range[0], range[1], true)) return;
  const int32_t k = range[1] - range[0] + 1;
  // The table keeps its length. Deleting rows 2 and 3 of 5 moves row 4 to 2 and row 5 to 3, and
  // rows 4 and 5 then both hold the old row 5. Working upwards through the numbers reads each
  // moved row before it is overwritten.
  for (int32_t j = range[0]; j <= N_; ++j) {
    const int32_t from = j + k < N_ ? j + k : N_;
    for (int32_t i = 1; i <= 3; ++i) r(i, j) = r(i, from);
  }
  chgflg_ = true;
}

void Window::insert_rows() {
  int32_t range[2];
  if (!read_ints("Enter (first,last) contiguous rows to zero out (e.g.: 1,3): ", range, 2)) return;
  if (!range_ok(range[0], range[1], true)) return;
  const int32_t k = range[1] - range[0] + 1;
  // Runs from the bottom so that each source row is read before it is overwritten. Inserting at
  // rows 2 and 3 of 5 moves row 3 to 5 and row 2 to 4; the old rows 4 and 5 are lost. If the range
  // ends at row N, nothing is moved.
  for (int32_t j = N_; j >= range[1] + 1; --j)
    for (int32_t i = 1; i <= 3; ++i) r(i, j) = r(i, j - k);
  for (int32_t j = range[0]; j <= range[1]; ++j)
    for (int32_t i = 1; i <= 3; ++i) r(i, j) = 0.0f;
  chgflg_ = true;
}

void Window::translate() {
  prompt("Enter (first,last) contiguous rows to translate (e.g.: 1,4) ", scr_);
  float v1 = 0.0f, v2 = 0.0f, v3 = 0.0f;
  logical cr = 0;
  CRREAL(v1, v2, v3, cr, kbd_);
  if (cr) return;
  // Typed reals: the conversion saturates, so a huge value is simply out of range.
  const int32_t first = fmt::trunc_to_i32(v1);
  const int32_t last = fmt::trunc_to_i32(v2);
  int32_t check = first;
  POSCHK(check, N_);
  // POSCHK clamps to 1..N, so a changed value means the row was out of range. Unlike the integer
  // prompts, this returns without an error message.
  if (check != first) return;
  check = last;
  POSCHK(check, N_);
  if (check != last) return;
  prompt("Enter offset vector (dx,dy,dz): ", scr_);
  float dx = 0.0f, dy = 0.0f, dz = 0.0f;
  CRREAL(dx, dy, dz, cr, kbd_);
  if (cr) return;
  // Each row depends only on itself, so no snapshot is needed. Offsets left out stay 0: typing
  // only 5 shifts x alone.
  for (int32_t j = first; j <= last; ++j) {
    r(1, j) = r(1, j) + dx;
    r(2, j) = r(2, j) + dy;
    r(3, j) = r(3, j) + dz;
  }
  chgflg_ = true;
}

void Window::rotate() {
  int32_t range[2];
  if (!read_ints("Enter (first,last) contiguous rows to rotate (e.g.: 1,4) ", range, 2)) return;
  if (!range_ok(range[0], range[1], true)) return;
  double rot[4];
  LODROT(angle_, rot);
  // One matrix serves the whole range, and each row is its own source.
  for (int32_t j = range[0]; j <= range[1]; ++j) turn_into(j, j, rot, r(3, j));
  chgflg_ = true;
}

void Window::fill_rotations() {
  int32_t range[2];
  if (!read_ints("Enter (first,last) contiguous rows to fill (e.g.: 1,3): ", range, 2)) return;
  if (!range_ok(range[0], range[1], true)) return;
  int32_t src[1];
  if (!read_ints("Enter source row to rotate: ", src, 1)) return;
  if (!row_ok(src[0])) return;
  // The first filled row is already turned by one step: with 30 degrees, rows 2 to 4 filled from
  // row 1 stand at 30, 60 and 90. Each is computed from the source row, so coordinate rounding
  // does not build up from row to row.
  for (int32_t j = range[0]; j <= range[1]; ++j) {
    double rot[4];
    LODROT(angle_, rot);
    turn_into(j, src[0], rot, static_cast<float>(snap(3, src[0])));
    // The running angle is negative for a counter-clockwise turn, so subtracting the entry takes
    // it further round.
    angle_ = angle_ - static_cast<double>(utemp_);
  }
  chgflg_ = true;
}

void Window::fill_group() {
  // Replaces the angle set by dispatch, so the first copy is the unrotated group.
  angle_ = 0.0;
  int32_t group[3];
  if (!read_ints("Enter (first,last) contiguous source rows in group (e.g.: 1,3): ", group, 3)) return;
  if (!range_ok(group[0], group[1], false)) return;
  int32_t copies[1];
  if (!read_ints("Enter number of copies of rotated group: ", copies, 1)) return;
  // The row check also bounds the number of copies to 1..N, which suffices because a copy of a
  // non-empty group takes at least one row.
  if (!row_ok(copies[0])) return;
  const std::int64_t g = static_cast<std::int64_t>(group[1]) - group[0] + 1;
  // Copies fill the table from row 1 down. A group of rows 1 to 2 with 3 copies and 120 degrees
  // gives rows 1-2 at 0, 3-4 at 120 and 5-6 at 240. The group's own live rows may be overwritten
  // on the way, so the snapshot is what later copies read.
  for (int32_t c = 1; c <= copies[0]; ++c) {
    double rot[4];
    LODROT(angle_, rot);
    for (std::int64_t j = 1; j <= g; ++j) {
      const std::int64_t dest = (c - 1) * g + j;
      // Rows beyond the end of the table are dropped, even in the middle of a group.
      if (dest > N_) break;
      const auto src = static_cast<int32_t>(group[0] + j - 1);
      turn_into(static_cast<int32_t>(dest), src, rot, static_cast<float>(snap(3, src)));
    }
    angle_ = angle_ - static_cast<double>(utemp_);
  }
  chgflg_ = true;
}

// The saved rows are kept, so later edits can be reverted again to the same starting values.
void Window::revert() {
  if (!chgflg_) return;
  for (std::size_t k = 0; k < rsave_.size(); ++k) R_[k] = rsave_[k];
  chgflg_ = false;
}

}  // namespace

// The matrix gives x' = c*x + s*y and y' = -s*x + c*y. The storage by columns must match what
// DGMPRD is given in turn_into.
void LODROT(double ANGLE, double* ROT) {
  const double a = ANGLE / static_cast<double>(kDegPerRad);
  const double c = std::cos(a);
  const double s = std::sin(a);
  ROT[0] = c;
  ROT[1] = -s;
  ROT[2] = s;
  ROT[3] = c;
}

void CORDIN(std::string_view CTYPE, float* R, std::int32_t N, std::int32_t IOSCRN, std::int32_t KBD,
            std::int32_t& ITEMP, std::int32_t& LCOPY, std::int32_t& IPAG) {
  // The listing run skips this question. An answer other than abort opens the editor with the
  // rotation commands refused.
  if (N > kCordinRowLimit && LCOPY == 0) {
    CLEAR(IOSCRN);
    write_fmt(IOSCRN, kLimitLayout);
    std::int32_t lback = 0;
    ABORT0(IOSCRN, KBD, lback);
    if (lback == -1) return;
  }
  Window w(R, N, IOSCRN, KBD);
  while (true) {
    w.draw(CTYPE, LCOPY);
    // A listing draws once and leaves before the keyboard is touched.
    if (LCOPY > 0) {
      TWOPG(LCOPY, IOSCRN);
      ITEMP = 0;
      return;
    }
    // Must come after the previous edit and before the next dispatch, so that commands copy from
    // the table as it is now shown.
    w.take_snapshot();
    ENTSEL(ITEMP, IOSCRN, KBD, IPAG);
    if (!w.dispatch(ITEMP, IPAG)) return;
  }
}

void CRDHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE, std::int32_t /*IDENT*/,
            std::int32_t HLPFLG) {
  static constexpr std::string_view kStars = "****************************************";
  static constexpr std::string_view kCaption = "Coordinate Input Definition Notes";
  // The title is centred in 65 columns by a layout built for the caption's length.
  const std::int32_t len = static_cast<std::int32_t>(kCaption.size());
  const std::int32_t nstar = (65 - len) / 2;
  // The caption has 33 characters, so nstar is 16 and the built layout reads
  // (1X,A16,2X,A33,2X,A16); A16 takes the first 16 stars.
  const fmt::Record built = fmt::format_v("('(1X,A',I2,',2X,A',I2,',2X,A',I2,')')", nstar, len, nstar);
  const std::string layout = built.lines.empty() ? std::string() : built.lines.front();

  CLEAR(IOSCRN);
  write_fmt(IOSCRN, fmt::runtime(layout), kStars, kCaption, kStars);
  LINES(IOSCRN, 1);
  std::int32_t lback = 0;
  if (LINE == 0) {
    for (std::int32_t k = 1; k <= 6; ++k) write_note(IOSCRN, k);
    PRSRET(IOSCRN, KBD, lback);
    CLEAR(IOSCRN);
    for (std::int32_t k = 7; k <= 9; ++k) write_note(IOSCRN, k);
    PRSRET(IOSCRN, KBD, lback);
    CLEAR(IOSCRN);
    return;
  }
  if (LINE < 10) {
    write_fmt(IOSCRN, "(/,' ++> Item Number ',I2)", LINE);
  } else {
    write_fmt(IOSCRN, "(/,' ++> Item Number ',I3)", LINE);
  }
  // With 3 rows, help on item 5 gives note 2, the copy-paste note. The subtraction is done in 64
  // bits because LINE may be any typed number.
  const std::int64_t k = static_cast<std::int64_t>(LINE) - HLPFLG;
  if (k >= 1 && k <= 9) {
    write_note(IOSCRN, static_cast<std::int32_t>(k));
  } else {
    write_fmt(IOSCRN, "(/,' ++> Sorry, no help for this item ...',/)");
  }
  PRSRET(IOSCRN, KBD, lback);
}

void ENTCRD(std::int32_t INDEX, float& U1, float& U2, float& U3, std::int32_t NPER, std::int32_t /*IOSCRN*/,
            std::int32_t KBD, logical& CR) {
  // NPER picks only the label; CRREAL accepts up to three values in either case.
  std::string_view label = "ERROR!";
  if (NPER == 2) label = "(x,y): ";
  if (NPER == 3) label = "(x,y,z): ";
  // The row prompt always goes to the console, in a silent run too.
  const fmt::Record rec = fmt::format_v("(' Enter new data for #',I3,1X,A)", INDEX, label);
  if (!rec.lines.empty()) platform::console().write(rec.lines.front());
  CRREAL(U1, U2, U3, CR, KBD);
}

void INDXCHK(std::int32_t I, std::int32_t N, std::int32_t& IERR, std::int32_t IOSCRN, std::int32_t KBD) {
  IERR = 0;
  std::int32_t copy = I;
  POSCHK(copy, N);
  // POSCHK alters its argument, so a copy is clamped and compared: a typed 0 becomes 1, differs,
  // and is an error.
  if (copy != I) {
    INDXERR(IOSCRN, KBD);
    IERR = 1;
  }
}

void INDXERR(std::int32_t IOSCRN, std::int32_t KBD) {
  write_fmt(IOSCRN, "(/,' >>> Row identification error...')");
  std::int32_t lback = 0;
  // The pause's answer is dropped; the caller gives up its command.
  PRSRET(IOSCRN, KBD, lback);
}

}  // namespace harlox
