// Test helpers for the editor pages: a page run once in the listing pass or
// interactively on scripted keys, the item numbers of a page image, and the
// keys that answer a run of help screens.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/note_headings.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "util/dialogue.hpp"

namespace harlox::testing {

// The item numbers of a page image, in order ("1 2 4 ..."): a line that
// starts with up to two blanks, a number of one or two digits and ") ".
inline std::string items_of(const std::string& text) {
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    const std::size_t first = line.find_first_not_of(' ');
    const std::size_t close = line.find(") ");
    if (first == std::string::npos || first > 2 || close == std::string::npos || close <= first ||
        close - first > 2 || line.find_first_not_of("0123456789", first) != close) {
      continue;
    }
    if (!out.empty()) out += ' ';
    out += line.substr(first, close - first);
  }
  return out;
}

// The page once into the listing as the first image of a printed page: it
// must read nothing, write nothing on the screen, step the listing and leave
// LBACK 0. Returns the listing.
inline std::string listed(const std::function<void()>& page) {
  ConsoleSession s;  // no keyboard: a read would end the program
  CapturedUnit listing(1);
  tpcm.EDUNIT = 1;
  tpcm.LCOPY = 1;
  tpcm.LBACK = kNavJump;
  page();
  EXPECT_EQ(tpcm.LBACK, 0);
  EXPECT_GE(tpcm.LCOPY, 2);
  EXPECT_EQ(s.screen(), "");
  return listing.text();
}

// The page interactively on the keys, which it must all read; its screen.
inline std::string run_page(const std::function<void()>& page, std::vector<std::string> keys) {
  ConsoleSession s(std::move(keys));
  page();
  EXPECT_EQ(s.keys_left(), 0u);
  return s.screen();
}

// A help request, a RETURN for each of its screens, and one to leave the page.
inline std::vector<std::string> help_keys(const std::string& request, std::size_t screens) {
  std::vector<std::string> keys = {request};
  keys.insert(keys.end(), screens + 1, "");
  return keys;
}

// A help request on a page and what its notes must show.
struct HelpRow {
  std::string key;                    // "?" or "?n"
  std::size_t screens;                // the pauses of the notes
  std::vector<std::string> headings;  // the note headings in order, as note_headings gives them
  std::string phrase;                 // a piece of the notes, or the "no help" line
};

// Each request on the page, which is then left: the notes under `title`, with
// their headings, their phrase and one pause a screen.
inline void check_help(const std::function<void()>& page, const std::vector<HelpRow>& rows, const std::string& title) {
  for (const HelpRow& r : rows) {
    SCOPED_TRACE(r.key);
    const std::string screen = run_page(page, help_keys(r.key, r.screens));
    const std::size_t at = screen.find(title);
    ASSERT_NE(at, std::string::npos);
    const std::string notes = screen.substr(at);
    EXPECT_EQ(note_headings(notes), r.headings);
    EXPECT_NE(notes.find(r.phrase), std::string::npos);
    EXPECT_EQ(count_of(screen, "Press <RETURN> to continue: "), r.screens);
  }
}

// Every piece of `present` is on the screen, none of `absent`.
inline void expect_pieces(const std::string& screen, const std::vector<std::string>& present,
                          const std::vector<std::string>& absent) {
  for (const std::string& p : present) EXPECT_NE(screen.find(p), std::string::npos) << p;
  for (const std::string& a : absent) EXPECT_EQ(screen.find(a), std::string::npos) << a;
}

}  // namespace harlox::testing
