// The frame every vessel and environment page follows, shared so that each
// page only says what is its own: its title, its items and when they are
// shown, how each item is edited, and its help notes.
//
// A page visit is one cycle, repeated until the user leaves the page:
//  1. draw: clear the screen (not while the case is being listed), write the
//     title line, a blank line and the shown items;
//  2. listing exit: while the case is being listed (LCOPY not 0) the page has
//     now written itself into the listing, so it ends that listed page
//     (TWOPG), leaves LBACK 0 and returns without reading the keyboard;
//  3. selection: the prompt "Enter number of selection ("H" for help): "
//     (ENTSEL) leaves the answer in LBACK and a number typed after "?" or "J"
//     in IPAG;
//  4. dispatch: "?" alone shows the page's general notes, "?n" the note of
//     item n; any other code of 0 or less leaves the page with that code for
//     the page loop (a page may first take command letters it offers); a
//     number names an item: a shown item is edited, anything else only draws
//     the page again.
// Item numbers are fixed: a hidden item keeps its number and leaves a gap, and
// selecting it (or asking for its help) only draws the page again.
//
// The help screens of all these pages share their pieces here: the item
// headings, the "no help" lines (each page keeps its own wording), the notes
// indented by five blanks and the pause that ends a screen.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "util/func_ref.hpp"

namespace harlox {

// The page-loop words a page works with. The vessel pages are handed them as
// arguments; the pages that name the case record's members directly take the
// case record's words (case_page_words). KBD is the keyboard unit.
struct PageWords {
  std::int32_t& LCOPY;   // 0 editing; 1 and up: the case is being listed (page counter)
  std::int32_t& EDUNIT;  // unit of all page output: 6 console, 1 listing, 41 silent run
  std::int32_t KBD;      // keyboard unit, 5
  std::int32_t& LBACK;   // the selection, and the navigation code left on return
  std::int32_t& NUNTS;   // unit system: 0 English, 1 metric (chooses captions)
  std::int32_t& IPAG;    // number typed after "?" or "J"
  std::int32_t& IBATCH;  // 1 in batch modify: two-state items ask for 1 or 0
};

// The case record's page-loop words with the keyboard unit.
PageWords case_page_words();

// One page as the frame sees it.
class FramedPage {
 public:
  virtual ~FramedPage() = default;
  // Step 1: the whole page (the page clears the screen itself unless listing).
  virtual void draw() = 0;
  // The highest item position of the page, shown or not.
  virtual std::int32_t last_item() const = 0;
  // Whether item n (1 .. last_item) is on the page as it stands.
  virtual bool shown(std::int32_t n) const = 0;
  // Item n was selected and is shown: edit it (the page is drawn again after).
  virtual void edit(std::int32_t n) = 0;
  // Help: n 0 for the general notes, else the note of item n.
  virtual void help(std::int32_t n) = 0;
  // True when "?n" goes to help() whatever n is (pages whose help routine
  // picks the note itself); otherwise only shown items get their help.
  virtual bool help_for_any_number() const { return false; }
  // A code below 0 other than help: true when the page carried it out as one
  // of its commands and stays; false leaves the page with the code.
  virtual bool command(std::int32_t /*code*/) { return false; }
};

// Runs the page cycle until a navigation code (left in LBACK) or the end of a
// listed page (LBACK 0).
void run_page(FramedPage& page, PageWords& w);

// Step 2 on its own, for pages that run their own cycle: true (LBACK 0, the
// listed page ended) while the case is being listed.
bool listing_exit(PageWords& w);

// ---- Help screens ----

// The "no help" answers; each page keeps the wording of its own notes.
inline constexpr std::string_view kSorryItem = " ++> Sorry, no help for this item ...";
inline constexpr std::string_view kSorryItemClose = " ++> Sorry, no help for this item...";
inline constexpr std::string_view kSorryLine = " ++> Sorry, no help for this line...";

// A blank line and " ++> Item Number " with LINE in one column below 10 and
// in two from 10 on (the vessel particulars pages).
void ITEMNO(std::int32_t IOSCRN, std::int32_t LINE);

// A blank line and " ++> Item Number  " with n in two columns (the other
// pages, asked for one item).
void item_heading(std::int32_t unit, std::int32_t n);
// A blank line and " ++> Item Number  " followed by the number as text (the
// same heading in a help routine's all-notes screens).
void note_heading(std::int32_t unit, std::string_view number);
// A blank line and " ++> Item Numbers " followed by the range ("2 -> 4").
void items_heading(std::int32_t unit, std::string_view range);

// A blank line, then each line of a note indented by five blanks.
void write_note(std::int32_t unit, std::initializer_list<std::string_view> lines);

// A blank line, the "no help" line and a blank line.
void write_sorry(std::int32_t unit, std::string_view sorry);

// The notes of a vessel particulars page on a cleared screen under the title
// " ", `stars` stars, "  Vessel Definition Notes  ", `stars` stars, and a
// blank line. LINE 0: every note, screen by screen as
// `screens` groups them, each screen ended by the pause; otherwise the heading
// of item LINE (ITEMNO) and note IDENT, or `sorry` when `note` has no text for
// it, then the pause. `note(id)` writes note id and tells whether it has one.
// The number typed at the last pause comes back in LINE.
void vessel_notes(std::int32_t unit, std::int32_t kbd, std::int32_t stars, std::int32_t& LINE, std::int32_t IDENT,
                  std::initializer_list<std::initializer_list<std::int32_t>> screens,
                  FuncRef<bool(std::int32_t)> note, std::string_view sorry);

// Clears the screen and writes text starting in the given column.
void help_title(std::int32_t unit, std::int32_t column, std::string_view text);

// The pause that ends a help screen; the number typed there comes back in LINE.
void help_pause(std::int32_t unit, std::int32_t kbd, std::int32_t& LINE);

// The pause between two screens of a help routine, then a cleared screen.
void next_help_screen(std::int32_t unit, std::int32_t kbd, std::int32_t& LINE);

// Writes text starting in the given column (blanks before it).
void write_at_column(std::int32_t unit, std::int32_t column, std::string_view text);

}  // namespace harlox
