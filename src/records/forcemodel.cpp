/*
 * Turns packed load-model words into printable names, same-model flags and model-class flags, and
 * swaps codes inside a word. INITFM only reads the words; TNKRID then takes its flags, rewrites Cy
 * and Cz where a flag is 1, and classifies the result, so the two run in that order on the same
 * words. Nothing is kept between calls: the words and flags belong to the caller, and the name
 * tables are constant.
 */
#include "records/forcemodel.hpp"

#include <array>

#include "util/bits.hpp"

namespace harlox {

namespace {

constexpr std::string_view kNoName = "                             ";

// Names padded to 29 characters, indexed by code - 1.
constexpr std::array<std::string_view, 5> kWindNames{
    "User-Specified LOWDAT        ",
    "User-Specified WINDCOFS.txt  ",
    "Barge (Kelvane)              ",
    "OCIMF Tanker '77 (extended)  ",
    "Cylindrical Vessel           ",
};
// The position in the table is the code, so reordering entries renames models. Code 15 has no
// entry and must be mapped to 4 before lookup.
constexpr std::array<std::string_view, 7> kCurrentNames{
    "User-Specified LOWDAT        ",
    "User-Specified CRNTCOFS.txt  ",
    "Barge (Kelvane)              ",
    "NSMB Tanker '91              ",
    "Extreme Cylindrical Bow '91  ",
    "OCIMF Tanker '77             ",
    "Cylindrical Vessel           ",
};
constexpr std::array<std::string_view, 7> kDriftNames{
    "User-Specified DRFTCOFS.txt  ",
    "Tanker (Legacy)              ",
    "Semi (Legacy)                ",
    "Buoy or round ship           ",
    "Caisson Spar                 ",
    "Tanker (2001)                ",
    "Semi/TLP (2001)              ",
};

template <std::size_t N>
std::string_view name_of(const std::array<std::string_view, N>& names, std::int32_t code) {
  // A nibble can hold 0 to 15, more than any table covers, so this check keeps the index in range;
  // wind code 6 gives blanks.
  if (code < 1 || code > static_cast<std::int32_t>(N)) return kNoName;
  return names[static_cast<std::size_t>(code - 1)];
}

// The current Cx code as names and classes see it.
std::int32_t current_class_code(std::int32_t code) { return code == kCurrentNsmbMeanCx ? kCurrentNsmbTanker : code; }

struct Codes {
  std::int32_t c[3];
  bool any(std::int32_t code) const { return c[0] == code || c[1] == code || c[2] == code; }
};

// The result is a snapshot: after a word is changed it must be unpacked again.
Codes codes_of(std::int32_t word, std::int32_t IOSCRN) {
  return {{NIBVAL(word, kCx, IOSCRN), NIBVAL(word, kCy, IOSCRN), NIBVAL(word, kCz, IOSCRN)}};
}

// Cy and Cz take the value V.
void follow(std::int32_t& word, std::int32_t v, std::int32_t IOSCRN) {
  NIBSET(word, kCy, v, IOSCRN);
  NIBSET(word, kCz, v, IOSCRN);
}

// The user-data class of a wind or current word: 1 a table in "LOWDAT", 2 a
// text file, 0 neither. Both loads number these codes alike, and the classes
// take the codes' numbers.
static_assert(kWindUserTable == kCurrentUserTable && kWindUserFile == kCurrentUserFile);
// The table class wins over the file class when both occur: codes 2, 1, 2 give 1.
std::int32_t user_class(const Codes& k) {
  if (k.any(kWindUserTable)) return kWindUserTable;
  return k.any(kWindUserFile) ? kWindUserFile : 0;
}

}  // namespace

std::string_view wind_model_name(std::int32_t code) { return name_of(kWindNames, code); }
std::string_view current_model_name(std::int32_t code) {
  return name_of(kCurrentNames, current_class_code(code));
}
std::string_view drift_model_name(std::int32_t code) { return name_of(kDriftNames, code); }

void INITFM(std::int32_t LWBARG, std::int32_t& SWNFM, std::int32_t LCBARG, std::int32_t& SCRFM,
            std::int32_t LWVCOF, std::int32_t& SWVFM, std::int32_t IOSCRN) {
  const Codes w = codes_of(LWBARG, IOSCRN);
  SWNFM = (w.c[0] == w.c[1] && w.c[0] == w.c[2]) ? 1 : 0;
  const Codes c = codes_of(LCBARG, IOSCRN);
  // Only Cx is mapped, so 15, 4, 4 counts as one model, while a 15 in Cy or Cz is compared as it
  // stands.
  const std::int32_t cx = current_class_code(c.c[0]);
  SCRFM = (cx == c.c[1] && cx == c.c[2]) ? 1 : 0;
  const Codes d = codes_of(LWVCOF, IOSCRN);
  SWVFM = (d.c[0] == d.c[1] && d.c[0] == d.c[2]) ? 1 : 0;
}

void TNKRID(std::int32_t& LWBARG, std::int32_t SWNFM, std::int32_t& WNDUSR, std::int32_t& LCBARG,
            std::int32_t SCRFM, std::int32_t& CURUSR, std::int32_t& LWVCOF, std::int32_t SWVFM,
            std::int32_t& WAVUSR, std::int32_t& LCTNKR, std::int32_t& LWTNKR, std::int32_t& LWNBRG,
            std::int32_t& LCRBRG, std::int32_t IOSCRN) {
  if (SWNFM == 1) follow(LWBARG, NIBVAL(LWBARG, kCx, IOSCRN), IOSCRN);
  const Codes w = codes_of(LWBARG, IOSCRN);
  WNDUSR = user_class(w);
  LWNBRG = (w.any(kWindBarge) || w.any(kWindCylinder)) ? 1 : 0;

  // The barge-model flag of the current sees the codes before Cy and Cz follow Cx.
  const Codes c0 = codes_of(LCBARG, IOSCRN);
  // The order matters when flag 1 comes with unequal codes: 6, 3, 3 sets this flag, although the
  // copy then leaves 6, 6, 6.
  LCRBRG = (c0.any(kCurrentBarge) || c0.any(kCurrentCylinder)) ? 1 : 0;
  if (SCRFM == 1) follow(LCBARG, current_class_code(c0.c[0]), IOSCRN);
  const Codes c = codes_of(LCBARG, IOSCRN);
  CURUSR = user_class(c);

  if (SWVFM == 1) follow(LWVCOF, NIBVAL(LWVCOF, kCx, IOSCRN), IOSCRN);
  const Codes d = codes_of(LWVCOF, IOSCRN);
  WAVUSR = d.any(kDriftUserFile) ? 1 : 0;

  LCTNKR = 0;
  if (c.any(kCurrentOcimfTanker)) LCTNKR = 1;
  // Runs after the test for code 6 so that 2 overrides 1. The separate Cx test is needed because
  // codes 15, 6, 6 contain no 4, yet must give 2.
  if (c.c[0] == kCurrentNsmbMeanCx || c.any(kCurrentNsmbTanker)) LCTNKR = 2;
  LWTNKR = w.any(kWindOcimfTanker) ? 1 : 0;
}

// Each nibble is tested once, so a replaced code is not replaced again: 273 with FROM 1 and TO 3
// becomes 819. Codes match literally, so FROM 4 leaves a current Cx of 15 alone.
void replace_model_code(std::int32_t& WORD, std::int32_t FROM, std::int32_t TO, std::int32_t IOSCRN) {
  for (std::int32_t k = kCx; k <= kCz; ++k) {
    if (NIBVAL(WORD, k, IOSCRN) == FROM) NIBSET(WORD, k, TO, IOSCRN);
  }
}

}  // namespace harlox
