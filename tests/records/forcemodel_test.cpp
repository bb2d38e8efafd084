// Force-model codes: the same-model flags, the model classes and the names.
#include <gtest/gtest.h>

#include <string>

#include "records/forcemodel.hpp"
#include "support/console_session.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// Packs three model codes into one word, four bits each, with cx lowest. word(2, 2, 2) is 2 + 32 +
// 512 = 546 and word(15, 4, 4) is 15 + 64 + 1024 = 1103. A code must stay within 0 to 15, or it
// would spill into the next component.
constexpr std::int32_t word(std::int32_t cx, std::int32_t cy, std::int32_t cz) { return cx + 16 * cy + 256 * cz; }

// The members are filled by position in the case table, in the order wind, current, drift; 1 says
// that the components of that word count as the same model.
struct Flags {
  std::int32_t SWNFM, SCRFM, SWVFM;
};
// Holds the seven outputs of TNKRID in the order in which the call passes them. The case table
// fills them by position, so reordering the members would silently change the expected values.
struct Classes {
  std::int32_t WNDUSR, CURUSR, WAVUSR, LCTNKR, LWTNKR, LWNBRG, LCRBRG;
  bool operator==(const Classes&) const = default;
};

// One row drives both calls: INITFM on the three words, then TNKRID on copies of them. A null
// forced lets TNKRID work with the flags INITFM has just produced.
struct Case {
  const char* what;
  std::int32_t wind, current, drift;  // the words as the caller holds them
  const Flags* forced;                // flags handed to TNKRID instead of INITFM's
  Flags flags;                        // INITFM's flags of the words
  std::int32_t wind_after, current_after, drift_after;
  Classes classes;
};

// Forcing all flags makes Cy and Cz follow Cx even where they differ: the wind word (1, 3, 3) ends
// as 273, which is (1, 1, 1).
constexpr Flags kAllSame{1, 1, 1};

// Words written as plain numbers have three equal codes: 273 is (1, 1, 1), 546 is (2, 2, 2), 819
// is (3, 3, 3), 1092 is (4, 4, 4) and 1638 is (6, 6, 6). Current code 15 is special: its matching
// Cy and Cz are 4, so (15, 4, 4) counts as the same model, and (15, 7, 7) becomes (15, 4, 4) when
// forced.
const Case kCases[] = {
    {"cleared record", 0, 0, 0, nullptr, {1, 1, 1}, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0}},
    {"new case", 273, 273, 273, nullptr, {1, 1, 1}, 273, 273, 273, {1, 1, 1, 0, 0, 0, 0}},
    {"NSMB mean curves for Cx, NSMB for Cy and Cz", 546, word(15, 4, 4), 546, nullptr, {1, 1, 1}, 546,
     word(15, 4, 4), 546, {2, 0, 0, 2, 0, 0, 0}},
    {"NSMB mean curves, same model forced", 546, word(15, 7, 7), 546, &kAllSame, {1, 0, 1}, 546, word(15, 4, 4),
     546, {2, 0, 0, 2, 0, 0, 1}},  // the barge-current flag sees Cy, Cz before they follow
    {"wind 1, 2, 5: the table wins over the file", word(1, 2, 5), 1092, 546, nullptr, {0, 1, 1}, word(1, 2, 5),
     1092, 546, {1, 0, 0, 2, 0, 1, 0}},
    {"current 6 and 4 in different components", 819, word(6, 4, 6), 546, nullptr, {1, 0, 1}, 819,
     word(6, 4, 6), 546, {0, 0, 0, 2, 0, 1, 0}},
    {"current 6 alone", 1092, 1638, 546, nullptr, {1, 1, 1}, 1092, 1638, 546, {0, 0, 0, 1, 1, 0, 0}},
    {"wind follows Cx before its classes are taken", word(1, 3, 3), word(2, 7, 7), word(2, 1, 1), &kAllSame,
     {0, 0, 0}, 273, 546, 546, {1, 2, 0, 0, 0, 0, 1}},
    {"independent components stay", word(4, 5, 3), word(3, 7, 2), word(1, 2, 3), nullptr, {0, 0, 0},
     word(4, 5, 3), word(3, 7, 2), word(1, 2, 3), {0, 2, 1, 0, 1, 1, 1}},
};

TEST(ForceModels, SameModelFlagsAndClasses) {
  testing::ConsoleSession s;
  for (const Case& c : kCases) {
    // The outputs start at -1, which no row expects, so a flag that INITFM failed to set would be
    // noticed.
    Flags f{-1, -1, -1};
    INITFM(c.wind, f.SWNFM, c.current, f.SCRFM, c.drift, f.SWVFM, 6);
    EXPECT_EQ(f.SWNFM, c.flags.SWNFM) << c.what;
    EXPECT_EQ(f.SCRFM, c.flags.SCRFM) << c.what;
    EXPECT_EQ(f.SWVFM, c.flags.SWVFM) << c.what;
    if (c.forced != nullptr) f = *c.forced;

    // TNKRID may rewrite the words, so it gets copies and the table row stays as it was.
    std::int32_t w = c.wind, cu = c.current, d = c.drift;
    Classes k{-1, -1, -1, -1, -1, -1, -1};
    TNKRID(w, f.SWNFM, k.WNDUSR, cu, f.SCRFM, k.CURUSR, d, f.SWVFM, k.WAVUSR, k.LCTNKR, k.LWTNKR, k.LWNBRG,
           k.LCRBRG, 6);
    EXPECT_EQ(w, c.wind_after) << c.what;
    EXPECT_EQ(cu, c.current_after) << c.what;
    EXPECT_EQ(d, c.drift_after) << c.what;
    EXPECT_EQ(k.WNDUSR, c.classes.WNDUSR) << c.what;
    EXPECT_EQ(k.CURUSR, c.classes.CURUSR) << c.what;
    EXPECT_EQ(k.WAVUSR, c.classes.WAVUSR) << c.what;
    EXPECT_EQ(k.LCTNKR, c.classes.LCTNKR) << c.what;
    EXPECT_EQ(k.LWTNKR, c.classes.LWTNKR) << c.what;
    EXPECT_EQ(k.LWNBRG, c.classes.LWNBRG) << c.what;
    EXPECT_EQ(k.LCRBRG, c.classes.LCRBRG) << c.what;
  }
  // Neither routine may have written to the console for these cases.
  EXPECT_EQ(s.screen(), "");
}

TEST(ForceModels, DecodingWithItsOwnFlagsNeverChangesAWord) {
  // What the loader relies on when it decodes a vessel's words: INITFM's flags
  // only ask TNKRID to copy what is already there.
  testing::ConsoleSession s;
  // The sweep covers 16 x 8 x 4 = 512 words, among them (15, 4, 4), where following Cx means
  // keeping 4 and not 15.
  for (std::int32_t cx = 0; cx <= 15; ++cx) {
    for (std::int32_t cy = 0; cy <= 7; ++cy) {
      for (std::int32_t cz : {0, 1, 4, 7}) {
        const std::int32_t in = word(cx, cy, cz);
        std::int32_t f1, f2, f3;
        INITFM(in, f1, in, f2, in, f3, 6);
        std::int32_t w = in, c = in, d = in, k[7];
        TNKRID(w, f1, k[0], c, f2, k[1], d, f3, k[2], k[3], k[4], k[5], k[6], 6);
        ASSERT_EQ(w, in);
        ASSERT_EQ(c, in);
        ASSERT_EQ(d, in);
      }
    }
  }
}

// The names have a fixed width of 29 characters, so the trailing blanks are part of what is
// compared.
TEST(ForceModels, Names) {
  EXPECT_EQ(wind_model_name(1), "User-Specified LOWDAT        ");
  EXPECT_EQ(wind_model_name(4), "OCIMF Tanker '77 (extended)  ");
  EXPECT_EQ(current_model_name(2), "User-Specified CRNTCOFS.txt  ");
  EXPECT_EQ(current_model_name(6), "OCIMF Tanker '77             ");
  EXPECT_EQ(current_model_name(15), current_model_name(4));
  EXPECT_EQ(current_model_name(4), "NSMB Tanker '91              ");
  EXPECT_EQ(drift_model_name(1), "User-Specified DRFTCOFS.txt  ");
  EXPECT_EQ(drift_model_name(7), "Semi/TLP (2001)              ");
  const std::string blank(29, ' ');
  // An unknown code gives 29 blanks, not an empty string. Code 15 is unknown for wind and drift,
  // although it is a valid current code.
  for (std::int32_t bad : {0, 6, 15, -1}) EXPECT_EQ(wind_model_name(bad), blank) << bad;
  for (std::int32_t bad : {0, 8, 14}) EXPECT_EQ(current_model_name(bad), blank) << bad;
  for (std::int32_t bad : {0, 8, 15}) EXPECT_EQ(drift_model_name(bad), blank) << bad;
  for (std::int32_t code = 1; code <= 7; ++code) {
    EXPECT_EQ(current_model_name(code).size(), 29u);
    EXPECT_EQ(drift_model_name(code).size(), 29u);
  }
}

TEST(ForceModels, ReplaceACode) {
  testing::ConsoleSession s;
  std::int32_t w = word(1, 2, 1) + (5 << 12);  // a fourth nibble is left alone
  // Both components that hold 1 become 6 and the 2 between them stays, so (1, 2, 1) turns into (6,
  // 2, 6).
  replace_model_code(w, 1, 6, 6);
  EXPECT_EQ(w, word(6, 2, 6) + (5 << 12));
  // Code 9 is in none of the components, so the word must come back unchanged.
  replace_model_code(w, 9, 3, 6);
  EXPECT_EQ(w, word(6, 2, 6) + (5 << 12));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
