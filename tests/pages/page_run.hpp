// Test helpers for the editor pages: a page run once in the listing pass or
// interactively on scripted keys, the item numbers of a page image, and the
// keys that answer a run of help screens.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "util/dialogue.hpp"

namespace harlox::testing {

// The item numbers of a page image, in order ("1 2 4 ..."): a line that
// starts with one to three blanks, a number of one or two digits and ") ".
inline std::string items_of(const std::string& text) {
  static const std::regex item(R"((?:^|\n) ?\s?(\d{1,2})\) )");
  std::string out;
  for (std::sregex_iterator it(text.begin(), text.end(), item), end; it != end; ++it) {
    if (!out.empty()) out += ' ';
    out += (*it)[1].str();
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

// Every piece of `present` is on the screen, none of `absent`.
inline void expect_pieces(const std::string& screen, const std::vector<std::string>& present,
                          const std::vector<std::string>& absent) {
  for (const std::string& p : present) EXPECT_NE(screen.find(p), std::string::npos) << p;
  for (const std::string& a : absent) EXPECT_EQ(screen.find(a), std::string::npos) << a;
}

}  // namespace harlox::testing
