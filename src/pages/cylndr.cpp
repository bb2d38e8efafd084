/*
 * Runs the interactive pages that show and edit the hull member data held in tpcm. CYLNDR builds a
 * MemberPage and calls run, which draws the main page, reads a code into w_.LBACK and either edits
 * a shared value, leaves, or hands over to member_pages. That loop does the same for one member at
 * a time, sending item numbers to member_item and the letter commands to copy or to the array
 * shifts. ICYL_ is the current member, so the drawing and editing methods must find it in range.
 * Edits go straight into tpcm, with no step that undoes them.
 */
#include "pages/cylndr.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "pages/chkpak.hpp"
#include "pages/frame.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "util/captions.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/ftext.hpp"
#include "util/output.hpp"
#include "util/report.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kKbd = platform::kKeyboardUnit;

// Main page items.
constexpr std::int32_t kItemCount = 1;
// The highest item of the main page. run takes a larger number as a request for the member
// sub-pages, so a new main page item has to move this limit.
constexpr std::int32_t kItemNoWarnings = 5;
// Member sub-page items.
enum MemberItem : std::int32_t {
  // These values are both the numbers the user types and the numbers printed in the labels of
  // write_member_line, so the two must change together.
  kItemMember = 1,
  kItemProfile = 3,
  kItemDimensions = 4,
  kItemArea = 5,
  kItemBase = 10,
  kItemBaseEnd = 11,
  kItemTop = 12,
  kItemTopEnd = 13,
  kItemMassOption = 15,
  kItemMass = 16,
  kItemMoment = 17,
  kItemDragOption = 18,
  kItemDrag = 19,
  kItemDragMoment = 20,
};

// Menu choices count from 1 and stored codes from 0, so this is also the length of kEndNames:
// choices 1 to 3 are stored as 0 to 2.
constexpr std::int32_t MXNDTP = 3;       // end termination types
constexpr std::int32_t kMenuChoices = 3;  // profile and added-mass menus
constexpr std::int32_t kDefaultDrag = 1;  // DRGCMP: the default coefficients

// Choices of the coordinate-transformation menu of Copy.
enum Transformation : std::int32_t {
  // The values are the choices typed at the menu. copy also relies on kRotate being the largest,
  // since it takes a greater number as "leave the end points alone".
  kReflectVxVz = 1,
  kReflectVyVz = 2,
  kReflectOrigin = 3,
  kSwapXY = 4,
  kRotate = 5,
};

// Indexed by the stored code, not the menu number: choice 2, Water-piercing, is stored as 1 and
// found here at index 1.
constexpr std::array<std::string_view, 3> kEndNames = {"Free, submerged", "Water-piercing", "Wall terminated"};
constexpr std::array<std::string_view, 3> kProfileNames = {"Rectangular", "Circular/elliptic",
                                                           "Rectangular/elliptic (intermediate)"};
constexpr std::array<std::string_view, 3> kMassNames = {"User-specified", "Computed (deep water assumption)",
                                                        "Computed (with surface correction)"};

// A stored code outside its table shows a blank name.
template <std::size_t N>
std::string_view name_of(const std::array<std::string_view, N>& table, std::int32_t code) {
  // The test for a negative code comes before the cast to an unsigned index, which would turn -1
  // into a huge number.
  return code >= 0 && code < static_cast<std::int32_t>(N) ? table[static_cast<std::size_t>(code)] : std::string_view();
}

// The room the page uses: MAXCYL within the arrays, and the members in use
// within it.
std::int32_t capacity() { return std::clamp(tpcm.MAXCYL, 0, kMaxHullMembers); }
// With MAXCYL 80 and NCYL 60 both functions give 50. A negative count gives 0, and because
// capacity is never below 0 the bounds passed to clamp stay in order. The value is worked out
// again on each call, so a changed NCYL takes effect at once.
std::int32_t members() { return std::clamp(tpcm.NCYL, 0, capacity()); }

// The three-component member fields, each (k, member).
using Triple = FArray<float, 3, 50>;
// copy_member and clear_member work from this list and from codes(). A new three-component member
// field must be added here, or Copy, Delete and Insert will pass over it.
std::array<Triple*, 7> triples() {
  TPCM& t = tpcm;
  return {&t.RCYLB, &t.RCYLT, &t.DIAMS, &t.CYLCM, &t.CYLCMI, &t.CYLCD, &t.CYLCDI};
}
// The one-value integer fields of a member.
using Codes = FArray<std::int32_t, 50>;
std::array<Codes*, 7> codes() {
  TPCM& t = tpcm;
  return {&t.MEMTYP, &t.NCYLTP, &t.MASCMP, &t.DRGCMP, &t.BOTTYP, &t.TOPTYP, &t.MEMDIR};
}

// Every field of member `from` into member `to`, end points included or not.
void copy_member(std::int32_t from, std::int32_t to, bool end_points) {
  // XAREA holds one float per member, so it fits neither list and is handled by name here and in
  // clear_member.
  tpcm.XAREA(to) = tpcm.XAREA(from);
  for (Codes* c : codes()) (*c)(to) = (*c)(from);
  for (Triple* f : triples()) {
    // The end point arrays are recognised by address, so this needs triples() to return pointers
    // to the arrays in tpcm itself and not to copies.
    if (!end_points && (f == &tpcm.RCYLB || f == &tpcm.RCYLT)) continue;
    for (int k = 1; k <= 3; ++k) (*f)(k, to) = (*f)(k, from);
  }
}

// A member of kind 0, rectangular, direction unset, user-specified added
// mass and drag, both ends free and submerged, every value 0.
void clear_member(std::int32_t i) {
  tpcm.XAREA(i) = 0.0f;
  for (Codes* c : codes()) (*c)(i) = 0;
  for (Triple* f : triples()) {
    for (int k = 1; k <= 3; ++k) (*f)(k, i) = 0.0f;
  }
}

void write_triple(std::int32_t unit, std::string_view label, const Triple& f, std::int32_t i) {
  write_fmt(unit, "(1X,A,3F10.2)", label, f(1, i), f(2, i), f(3, i));
}

class MemberPage {
 public:
  explicit MemberPage(std::string_view page) : page_(page), w_(case_page_words()) {}

  void run() {
    for (;;) {
      draw_main();
      // With LCOPY set the page is a listing: the main page just drawn is followed by the members,
      // nothing is asked, and the loop ends after one pass.
      if (w_.LCOPY != 0) {
        w_.LBACK = 0;
        TWOPG(w_.LCOPY, w_.EDUNIT);
        list_members();
        return;
      }
      ENTSEL(w_.LBACK, w_.EDUNIT, kKbd, w_.IPAG);
      const std::int32_t code = w_.LBACK;
      // Help is tested ahead of the range tests below, so its code is not taken for an item number
      // or for a request to leave.
      if (code == kNavHelp) {
        CYHLP1(w_.EDUNIT, kKbd, w_.IPAG);
      } else if (code == 0 || code > kItemNoWarnings) {
        // A true result means the user stepped back from member 1, so the loop draws the main page
        // again. A false one ends the visit with LBACK as member_pages left it.
        if (!member_pages()) return;
      } else if (code < 0) {
        return;
      } else if (code == kItemNoWarnings) {
        TOGGLE2(tpcm.NOWARN, w_.IBATCH, w_.EDUNIT, kKbd);
      } else if (code == kItemCount) {
        write_count_line();
        // The stored NCYL is edited, while the line above shows the limited count. MAXCHK then
        // holds the entry against the capacity.
        ENTERI(tpcm.NCYL, w_.EDUNIT, kKbd);
        MAXCHK(tpcm.NCYL, capacity());
      } else {
        // Only items 2 to 4 get this far, and they become components 1 to 3: item 3 is the My
        // coefficient, k = 2.
        default_coefficient(code - 1);
      }
    }
  }

 private:
  // ---- Main page ----

  void write_count_line() {
    write_fmt(w_.EDUNIT, "(1X,A,I2,A,I2)", std::string_view(" 1) Number of members (Max "), capacity(),
              std::string_view("): "), members());
  }

  void write_default_line(std::int32_t k) {
    constexpr std::array<std::string_view, 3> kLabels = {
        " 2) Default member Mx-damping coefficient ...........",
        " 3) Default member My-damping coefficient ...........",
        " 4) Default member Mz-damping coefficient ..........."};
    write_fmt(w_.EDUNIT, "(1X,A,F10.2)", kLabels[static_cast<std::size_t>(k - 1)], default_drag(k));
  }

  // Returns a reference, so default_coefficient can assign through it. Any k other than 1 or 2
  // selects the Mz value, so callers must keep k within 1 to 3.
  static float& default_drag(std::int32_t k) {
    return k == 1 ? tpcm.CCOFDX : (k == 2 ? tpcm.CCOFDY : tpcm.CCOFDZ);
  }

  void draw_main() {
    const std::int32_t u = w_.EDUNIT;
    if (w_.LCOPY == 0) CLEAR(u);
    std::string title = " ****  Page ";
    title.append(page_).append(": Member Particulars  ****");
    write_at_column(u, 18, title);
    write_text(u, "");
    write_count_line();
    for (std::int32_t k = 1; k <= 3; ++k) write_default_line(k);
    write_fmt(u, "(/,1X,A,A3)", std::string_view(" 5) Suppress hydrostatic warning messages ........... "),
              YESNO(tpcm.NOWARN));
    const std::int32_t n = members();
    if (n != 0) {
      write_fmt(u, "(/,A,I2,A,A)", std::string_view(" Note: the next "), n,
                std::string_view(" sub-pages consist of individual"), std::string_view(" member information."));
    }
    // run draws the page again after each edit, so NMEM picks up a newly typed member count before
    // the next prompt.
    tpcm.NMEM = tpcm.NCYL;
    // A lowered count can leave the current member past the end: with member 8 current and the
    // count cut to 5, ICYL_ becomes 5. With no members it is left alone, and the range test in
    // member_pages turns the request away.
    if (n > 0 && ICYL_ > n) ICYL_ = n;
  }

  // Component k of every member's drag coefficients, pushed from a new default.
  void default_coefficient(std::int32_t k) {
    const std::int32_t u = w_.EDUNIT;
    write_text(u, "");
    write_text(u, " ++> NOTE: This will change the coefficient for ALL members;");
    write_text(u, "           press <RETURN> to abort change operation");
    write_text(u, "");
    write_default_line(k);
    // The entry goes into a copy first, so the old default is still there to compare with. An
    // equal value counts as an abort, which is why retyping the existing default does not push it
    // to the members.
    float COFTMP = default_drag(k);
    ENTERF(COFTMP, u, kKbd);
    if (COFTMP == default_drag(k)) {
      write_text(u, "");
      write_text(u, " ++> To fill all member values with an EXISTING default value,");
      write_text(u, "     first change to an (intermediate) NEW value,");
      write_text(u, "     then BACK to the desired original value.");
      pause();
      return;
    }
    default_drag(k) = COFTMP;
    for (std::int32_t i = 1; i <= members(); ++i) {
      tpcm.CYLCD(k, i) = COFTMP;
      tpcm.CYLCDI(k, i) = COFTMP;
      // Marks the coefficients as user-specified. Under the default option items 19 and 20 refuse
      // edits, and choosing that option calls DGCALC for the member.
      tpcm.DRGCMP(i) = 0;
    }
  }

  // ---- Member sub-pages ----

  void list_members() {
    // The loop runs on ICYL_ itself because draw_member takes its member from there. It ends one
    // past the last member, which does no harm as run returns straight afterwards.
    for (ICYL_ = 1; ICYL_ <= members(); ++ICYL_) {
      draw_member();
      w_.LBACK = 0;
      TWOPG(w_.LCOPY, w_.EDUNIT);
    }
    w_.LBACK = 0;
  }

  // The sub-pages from member ICYL on; true when "B" on member 1 goes back to
  // the main page, false when the page is left with LBACK for the page loop.
  bool member_pages() {
    for (;;) {
      // Checked on each turn, since RETURN, a typed member number or an empty member list can put
      // ICYL_ out of range. LBACK is not touched here, so the caller sees the value set before.
      if (ICYL_ < 1 || ICYL_ > members()) return false;
      draw_member();
      ENTSEL(w_.LBACK, w_.EDUNIT, kKbd, w_.IPAG);
      const std::int32_t code = w_.LBACK;
      if (code == kNavHelp) {
        CYHLP2(w_.EDUNIT, kKbd, w_.IPAG);
      } else if (code == kNavC) {
        copy();
      } else if (code == kNavD) {
        // Runs upward so each member is read before it is overwritten. With member 3 current and a
        // capacity of 50, members 4 to 50 move to 3 to 49; slot 50 keeps its values and NCYL is
        // not changed.
        for (std::int32_t k = ICYL_; k <= capacity() - 1; ++k) copy_member(k + 1, k, true);
      } else if (code == kNavI) {
        // Runs downward for the same reason: going upward would spread the current member over all
        // the later slots. The values in the last slot are lost, and NCYL is not changed.
        for (std::int32_t k = capacity(); k >= ICYL_ + 1; --k) copy_member(k - 1, k, true);
        clear_member(ICYL_);
      } else if (code == kNavM) {
        continue;
      } else if (code == kNavBack) {
        if (ICYL_ == 1) return true;
        --ICYL_;
      } else if (code < kNavBack) {
        return false;
      } else if (code == 0) {
        ++ICYL_;
        // Stays as the return value if the step went past the last member; otherwise the next
        // ENTSEL follows on the new sub-page.
        w_.LBACK = 1;
      } else {
        member_item(code);
      }
    }
  }

  // Serves both the full sub-page and the echo of a single line before an edit. A number without a
  // case prints nothing.
  void write_member_line(std::int32_t n) {
    const std::int32_t u = w_.EDUNIT;
    const std::int32_t i = ICYL_;
    using sv = std::string_view;
    switch (n) {
      case kItemMember:
        write_fmt(u, "(1X,A,I2,A,I2)", sv(" 1) Member number: "), i, sv(" of "), members());
        break;
      case kItemProfile:
        write_fmt(u, "(1X,A,A)", sv(" 3) Axial cross-section profile: "),
                  FText<40>(name_of(kProfileNames, tpcm.NCYLTP(i))));
        break;
      case kItemDimensions: write_triple(u, " 4) Member dimensions (Mx,My,Mz) ..........", tpcm.DIAMS, i); break;
      case kItemArea:
        write_fmt(u, "(1X,A,F10.2,A,A)", sv(" 5) Cross-sectional area ............................"),
                  tpcm.XAREA(i), sv(" square"), UNITP(w_.NUNTS + 7));
        break;
      case kItemBase: write_triple(u, "10) (Vx,Vy,Vz) coordinate of member base:  ", tpcm.RCYLB, i); break;
      case kItemBaseEnd:
        write_fmt(u, "(1X,A,A)", sv("11) Base end termination type: "), FText<16>(name_of(kEndNames, tpcm.BOTTYP(i))));
        break;
      case kItemTop: write_triple(u, "12) (Vx,Vy,Vz) coordinate of member top:   ", tpcm.RCYLT, i); break;
      case kItemTopEnd:
        write_fmt(u, "(1X,A,A)", sv("13) Top end termination type:  "), FText<16>(name_of(kEndNames, tpcm.TOPTYP(i))));
        break;
      case kItemMassOption:
        write_fmt(u, "(1X,A,A)", sv("15) Added mass/moment coefficients: "),
                  FText<40>(name_of(kMassNames, tpcm.MASCMP(i))));
        break;
      case kItemMass: write_triple(u, "16) (Mx,My,Mz) Added mass coefficients:    ", tpcm.CYLCM, i); break;
      case kItemMoment: write_triple(u, "17) (Mx,My,Mz) Added moment coefficients:  ", tpcm.CYLCMI, i); break;
      case kItemDragOption:
        write_fmt(u, "(1X,A,A)", sv("18) Drag/drag moment coefficients: "),
                  FText<16>(tpcm.DRGCMP(i) == kDefaultDrag ? "Default" : "User-specified"));
        break;
      case kItemDrag: write_triple(u, "19) (Mx,My,Mz) Drag coefficients           ", tpcm.CYLCD, i); break;
      case kItemDragMoment: write_triple(u, "20) (Mx,My,Mz) Drag moment coefficients:   ", tpcm.CYLCDI, i); break;
      default: break;
    }
  }

  void draw_member() {
    const std::int32_t u = w_.EDUNIT;
    const std::int32_t i = ICYL_;
    if (w_.LCOPY == 0) CLEAR(u);
    // clear_member leaves the direction at 0, so a cleared member gets direction 1 when it is
    // first drawn, in a listing as well.
    if (tpcm.MEMDIR(i) == 0) tpcm.MEMDIR(i) = 1;
    write_at_column(u, 22, " +++ Member Specification +++");
    write_text(u, "");
    const bool axial = tpcm.MEMTYP(i) == kAxialMember;
    write_member_line(kItemMember);
    if (axial) write_member_line(kItemProfile);
    for (std::int32_t n : {kItemDimensions, kItemArea, kItemBase, kItemBaseEnd, kItemTop, kItemTopEnd,
                           kItemMassOption, kItemMass, kItemMoment, kItemDragOption, kItemDrag, kItemDragMoment}) {
      if (n == kItemArea && !axial) continue;
      if (n == kItemDimensions || n == kItemBase || n == kItemTop || n == kItemMassOption || n == kItemDragOption) {
        write_text(u, "");
      }
      write_member_line(n);
    }
    write_text(u, "");
    write_text(u, " (\"C\", \"D\", \"I\" to Copy, Delete, Insert)");
  }

  void member_item(std::int32_t n) {
    // Holds the member being edited; item 1 changes ICYL_ itself.
    const std::int32_t i = ICYL_;
    const std::int32_t u = w_.EDUNIT;
    logical CR = 0;
    switch (n) {
      case kItemMember:
        write_member_line(n);
        ENTERI(ICYL_, u, kKbd);
        MAXCHK(ICYL_, members());
        if (ICYL_ == 0) ICYL_ = 1;
        break;
      case kItemProfile:
        if (tpcm.MEMTYP(i) != kAxialMember) break;
        CLEAR(u);
        for (std::string_view l : {"", " +++ Axial Cross-Section Profile Selection +++", "", " 1) Rectangular",
                                   " 2) Circular/elliptic", " 3) Rectangular/elliptic (intermediate)", ""}) {
          write_text(u, l);
        }
        // Choice 0 keeps the present profile, and choice 3 is stored as code 2. The checks below
        // run in either case.
        if (const std::int32_t choice = menu_choice(kMenuChoices); choice != 0) tpcm.NCYLTP(i) = choice - 1;
        check_member();
        break;
      case kItemDimensions:
        write_member_line(n);
        WRTLIN(" Enter new (Mx,My,Mz) dimensions: ", 34, u);
        CRREAL(tpcm.DIAMS(1, i), tpcm.DIAMS(2, i), tpcm.DIAMS(3, i), CR, kKbd);
        // The warning looks at the stored dimensions whether or not anything was typed, while the
        // member checks run only when CR comes back 0.
        warn_unless_axis_is_longest(i);
        if (CR == 0) check_member();
        break;
      case kItemArea:
        write_member_line(n);
        ENTERF(tpcm.XAREA(i), u, kKbd);
        break;
      case kItemBase:
      case kItemTop: {
        write_member_line(n);
        WRTLIN(" Enter new (Vx,Vy,Vz) coordinate: ", 34, u);
        Triple& end = n == kItemBase ? tpcm.RCYLB : tpcm.RCYLT;
        CRREAL(end(1, i), end(2, i), end(3, i), CR, kKbd);
        // Either end point affects the axis, so both are passed again after an edit of one. The
        // length in TMPL is not used afterwards.
        if (tpcm.MEMTYP(i) == kAxialMember) {
          float TMPL = 0.0f;
          VECLEN(tpcm.RCYLB.at(1, i), tpcm.RCYLT.at(1, i), TMPL, tpcm.MEMDIR(i));
        }
        break;
      }
      case kItemBaseEnd:
      case kItemTopEnd: {
        SHOSEL(u, n == kItemBaseEnd ? "Base" : " Top");
        const std::int32_t choice = menu_choice(MXNDTP);
        if (choice == 0) break;
        (n == kItemBaseEnd ? tpcm.BOTTYP(i) : tpcm.TOPTYP(i)) = choice - 1;
        check_member();
        break;
      }
      case kItemMassOption:
        CLEAR(u);
        for (std::string_view l : {"", " +++ Added Mass Specification Options +++", "", " 1) User-specified",
                                   " 2) Computed (deep water assumption)", " 3) Computed (with surface correction)"}) {
          write_text(u, l);
        }
        if (const std::int32_t choice = menu_choice(kMenuChoices); choice != 0) tpcm.MASCMP(i) = choice - 1;
        check_member();
        break;
      case kItemMass:
      case kItemMoment:
        // Coefficients can be typed only while the option is user-specified; otherwise the item
        // does nothing and the sub-page is drawn again.
        if (tpcm.MASCMP(i) != kUserAddedMass) break;
        enter_coefficients(n, n == kItemMass ? tpcm.CYLCM : tpcm.CYLCMI);
        break;
      case kItemDragOption:
        TOGGLE3(tpcm.DRGCMP(i), w_.IBATCH, u, kKbd, "Default", "User-Specified");
        if (tpcm.DRGCMP(i) == kDefaultDrag) DGCALC(i);
        break;
      case kItemDrag:
      case kItemDragMoment:
        if (tpcm.DRGCMP(i) == kDefaultDrag) break;
        enter_coefficients(n, n == kItemDrag ? tpcm.CYLCD : tpcm.CYLCDI);
        break;
      default: break;  // no such item: the sub-page is drawn again
    }
  }

  // The answer to a menu written just before: 0 (nothing chosen) to `last`.
  std::int32_t menu_choice(std::int32_t last) {
    std::int32_t ITMP = 0;
    ENTERI(ITMP, w_.EDUNIT, kKbd);
    MAXCHK(ITMP, last);
    return ITMP;
  }

  void enter_coefficients(std::int32_t n, Triple& f) {
    const std::int32_t i = ICYL_;
    write_member_line(n);
    WRTLIN(" Enter new (Mx,My,Mz) coefficients: ", 36, w_.EDUNIT);
    logical CR = 0;
    CRREAL(f(1, i), f(2, i), f(3, i), CR, kKbd);
  }

  void warn_unless_axis_is_longest(std::int32_t i) {
    const float mx = tpcm.DIAMS(1, i), my = tpcm.DIAMS(2, i), mz = tpcm.DIAMS(3, i);
    // Equal Mx and My never warn, whatever Mz is: (30, 30, 5) passes silently. (30, 20, 25) warns
    // because Mx exceeds Mz, and (20, 10, 25) does not.
    if (mx == my || (mz >= mx && mz >= my)) return;
    const std::int32_t u = w_.EDUNIT;
    write_text(u, "");
    write_text(u, "");
    write_text(u, " ++> WARNING: The largest member dimension is NOT the axial dimension Mz.");
    write_text(u, "              Be sure this is what you want...");
    pause();
  }

  // The member checks of a member whose added mass is computed; a fatal
  // finding falls back to the user's coefficients as they stand.
  void check_member() {
    const std::int32_t i = ICYL_;
    if (tpcm.MASCMP(i) == kUserAddedMass) return;
    std::int32_t WARNEM = 0, FWARN = 0;
    logical WRNFLG = 0, PRCFLG = 0;
    CLEAR(w_.EDUNIT);
    CHKPAK(i, WARNEM, FWARN, WRNFLG, PRCFLG);
    if (WRNFLG != 0) pause();
    // With the option back at user-specified, later edits return at the top of this method until
    // the user picks a computed option again.
    if (FWARN != 0) tpcm.MASCMP(i) = kUserAddedMass;
  }

  void pause() {
    // The answer typed at the pause is dropped, so it cannot change LBACK and steer the page
    // loops.
    std::int32_t ignored = 0;
    PRSRET(w_.EDUNIT, kKbd, ignored);
  }

  // ---- Copy ----

  void copy() {
    const std::int32_t i = ICYL_;
    CLEAR(w_.EDUNIT);
    WRTLIN("Copy data from which member? : ", 31, w_.EDUNIT);
    std::int32_t NEWCYL = 0, scratch = 0;
    READI(NEWCYL, kKbd, scratch);
    if (NEWCYL <= 0) return;  // RETURN, 0, or no member number
    MAXCHK(NEWCYL, members());
    if (NEWCYL == 0) return;
    // Both end points of the source are saved before anything is written, so a member can be
    // copied onto itself, for example to reflect it in place.
    const std::array<float, 3> base = {tpcm.RCYLB(1, NEWCYL), tpcm.RCYLB(2, NEWCYL), tpcm.RCYLB(3, NEWCYL)};
    const std::array<float, 3> top = {tpcm.RCYLT(1, NEWCYL), tpcm.RCYLT(2, NEWCYL), tpcm.RCYLT(3, NEWCYL)};
    copy_member(NEWCYL, i, false);

    float ANGLE = 0.0f;
    const std::int32_t choice = transformation(ANGLE);
    // The other fields have already been copied by now. Choice 6 or more therefore gives the
    // member the source's properties at its own position, while 0 or a negative code goes on to
    // place and takes over the source's end points unchanged.
    if (choice > kRotate) return;  // the member keeps its own end points
    place(tpcm.RCYLB, i, base, choice, ANGLE);
    place(tpcm.RCYLT, i, top, choice, ANGLE);
  }

  // The transformation menu until a choice; for a rotation its angle.
  std::int32_t transformation(float& ANGLE) {
    const std::int32_t u = w_.EDUNIT;
    for (;;) {
      CLEAR(u);
      for (std::string_view l : {"", "", " +++   Coordinate Transformation Properties  +++",
                                 "         (<Return> for no transformation)", "",
                                 " 1) Reflect about Vx-Vz plane  (x,y) -> (x, -y)",
                                 " 2) Reflect about Vy-Vz plane  (x,y) -> (-x, y)",
                                 " 3) Reflect through origin     (x,y) -> (-x,-y)",
                                 " 4) Reflect about x-y diagonal (x,y) -> (y,  x)",
                                 " 5) Counter-Clockwise rotation about z-axis", "", "",
                                 "                    Vx", "                     ^ ", "                   __|__",
                                 "                  |  |  |", "                  |  |  |", "                  |  |  |",
                                 "           Vy <---|--+  |", "                  |     |", "                  |     |",
                                 "                  |_____|", "", "          (Vz is out of screen)", "", ""}) {
        write_text(u, l);
      }
      // LBACK is borrowed for the menu answer. member_pages has its own copy of the command in
      // code and reads a new one after the copy, so a navigation code typed here does not leave
      // the page.
      w_.LBACK = 0;
      ENTSEL(w_.LBACK, u, kKbd, w_.IPAG);
      if (w_.LBACK == kNavHelp) {
        CYHLP3(u, kKbd, w_.IPAG);
        continue;
      }
      if (w_.LBACK != kRotate) return w_.LBACK;
      WRTLIN("Enter C-Clockwise rotation about vertical (degrees): ", 53, u);
      ANGLE = 0.0f;
      logical CR = 0;
      CRREAD(ANGLE, CR, kKbd);
      // Without an angle the menu is shown again, so kRotate is returned only together with an
      // angle that was read.
      if (CR == 0) return kRotate;
    }
  }

  // One end point of member i from the source's, Vz unchanged.
  static void place(Triple& end, std::int32_t i, const std::array<float, 3>& p, std::int32_t choice, float ANGLE) {
    float x = p[0], y = p[1];
    switch (choice) {
      case kReflectVxVz: y = -y; break;
      case kReflectVyVz: x = -x; break;
      case kReflectOrigin:
        x = -x;
        y = -y;
        break;
      case kSwapXY: std::swap(x, y); break;
      case kRotate: {
        const float theta = ANGLE / kDegPerRad5;
        const float c = std::cos(theta), s = std::sin(theta);
        // Both lines use p, not x and y, because x has already changed when y is worked out.
        // Turning (10, 0) by 90 degrees gives (0, 10), apart from rounding.
        x = p[0] * c - p[1] * s;
        y = p[0] * s + p[1] * c;
        break;
      }
      default: break;  // RETURN or a navigation code: an unchanged copy
    }
    end(1, i) = x;
    end(2, i) = y;
    end(3, i) = p[2];
  }

  // A view of the caller's text, which must outlive the object. CYLNDR meets this by keeping the
  // page local to the call.
  std::string_view page_;
  PageWords w_;
  std::int32_t ICYL_ = 1;  // the current member
};

}  // namespace

void CYLNDR(std::string_view PAGE) {
  MemberPage page(PAGE);
  page.run();
}

// Only writes the menu; member_item reads the answer afterwards through menu_choice. The blank in
// " Top" makes it as wide as "Base", so the heading keeps its width.
void SHOSEL(std::int32_t EDUNIT, std::string_view TOPBOT) {
  CLEAR(EDUNIT);
  write_text(EDUNIT, "");
  std::string heading = " +++ ";
  heading.append(TOPBOT).append("-End Termination Type Selection +++");
  write_text(EDUNIT, heading);
  write_text(EDUNIT, "");
  write_text(EDUNIT, " 1) Free, Submerged");
  write_text(EDUNIT, " 2) Water-piercing");
  write_text(EDUNIT, " 3) Wall-terminated");
  write_text(EDUNIT, "");
}

}  // namespace harlox
