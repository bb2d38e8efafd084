// The frame of the data file around the case record: the creator codes of the
// products that share the layout, the word count each must carry, the test of
// a loaded file's word count, the platform and precision codes of the header
// and the byte-order repair of character fields. (The messages about a loaded
// file are the loader's: session/datafile_reports.hpp.)
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "util/creator_codes.hpp"

namespace harlox {

// A product that writes data files of this layout, by its creator code (word 2).
struct CreatorCode {
  std::string_view name;        // 7 characters, blank-padded, for reports
  std::int32_t expected_words;  // the word count (word 1) its files carry; 0: not tested
};

// Codes 1 to 17, element k-1 for code k. Codes 5 and 6 were never assigned.
inline constexpr std::array<CreatorCode, 17> kCreatorCodes{{
    {"CORLITH", 1987},   //  1 ship motion simulation: top-level section only
    {"PLOVENT", 0},      //  2 jack-up simulation
    {"DRAVENT", 4975},   //  3 semisubmersible simulation: through the hull members
    {"MARNOTH", 1987},   //  4 disc-buoy simulation: top-level section only
    {"       ", 0},      //  5
    {"       ", 0},      //  6
    {"NEMBREL", 79524},  //  7 static mooring analysis: all but the last 152 words
    {"DRUVIK ", 79676},  //  8 catenary mooring simulation: the whole record
    {"UNKNOWN", 0},      //  9
    {"HARLOX ", 78635},  // 10 this towing program: through the mooring and towline section
    {"WOBRINT", 4975},   // 11 VIZA simulation: through the hull members
    {"QUILMAR", 78635},  // 12 spread-mooring simulation
    {"YESTRIN", 78635},  // 13 CALM buoy simulation
    {"ZANDRO ", 78635},  // 14 tension-leg platform simulation
    {"PELKOR ", 78635},  // 15 single-point mooring simulation
    {"GANTREL", 4975},   // 16 slow-drift simulation: through the hull members
    {"FENNICK", 78635},  // 17 spar simulation
}};

inline constexpr bool saves_coefficients(std::int32_t code) { return code >= kCreatorSavesCoefficients; }

inline constexpr std::int32_t kFirstCreator = kCreatorShipMotion;
inline constexpr std::int32_t kLastCreator = kCreatorSpar;
inline constexpr bool valid_creator(std::int32_t code) { return code >= kFirstCreator && code <= kLastCreator; }

// Products whose files carry the element composition names (SCOMP) of the
// mooring section.
inline constexpr bool has_composition_names(std::int32_t code) {
  return code == kCreatorStaticMooring || code == kCreatorCatenaryMooring || code == kCreatorHarlox ||
         code == kCreatorSpreadMooring || code == kCreatorCalmBuoy || code == kCreatorTlp || code == kCreatorSpm ||
         code == kCreatorSpar;
}

// Platform codes (CMPUTR): 4 and below name big-endian machines ("Macintosh
// PPC"), codes above 4 little-endian ones ("Intel"); 5 is Windows, 21 Mac OS X.
inline constexpr std::int32_t kLastBigEndianComputer = 4;
inline constexpr std::int32_t kComputerWindows = 5;
inline constexpr std::int32_t kComputerMacOsX = 21;
inline constexpr bool big_endian_computer(std::int32_t code) { return code <= kLastBigEndianComputer; }

// Precision of the program that wrote a file (DP_FLAG).
inline constexpr std::int32_t kSinglePrecision = 0;
inline constexpr std::int32_t kDoublePrecision = 1;

// The 7-character product name of a creator code; blanks outside 1 to 17.
inline constexpr std::string_view creator_name(std::int32_t code) {
  return valid_creator(code) ? kCreatorCodes[static_cast<std::size_t>(code - 1)].name : "       ";
}

// The word count a file of this creator must carry; 0 when it is not tested
// (codes 2, 5, 6 and 9) or the code is invalid.
inline constexpr std::int32_t expected_word_count(std::int32_t code) {
  return valid_creator(code) ? kCreatorCodes[static_cast<std::size_t>(code - 1)].expected_words : 0;
}

// Classes of the word-count test (FTLSRV).
inline constexpr std::int32_t kCountInvalidCreator = -1;  // creator code outside 1 to 17
inline constexpr std::int32_t kCountAsExpected = 0;       // the expected count, or a count not tested
inline constexpr std::int32_t kCountLargerOwn = 1;        // more words than expected, judged as own
inline constexpr std::int32_t kCountSmallerOwn = 2;       // fewer words than expected, judged as own
inline constexpr std::int32_t kCountLargerOther = 3;      // more words, another tested creator
inline constexpr std::int32_t kCountSmallerOther = 4;     // fewer words, another tested creator

// The word-count test of a loaded data file: NTOGO and CREATR as found in the
// file, CREATQ the program's own creator code. Files of creators 7, 8 and 11
// are judged as own whatever the program's code; others as own when CREATR is
// CREATQ.
std::int32_t word_count_class(std::int32_t NTOGO, std::int32_t CREATR, std::int32_t CREATQ);

// The longest character field whose byte order can be repaired, in bytes.
inline constexpr std::int32_t kLongestSwappedField = 200;

// Reverses the bytes of each group of four of the character field C of LEN
// bytes, in place (the repair of text written on a machine of the other byte
// order; a partial last group is taken as blank-padded to four). A field
// longer than kLongestSwappedField is refused, unchanged: the result is then
// false. The loader's CHSWAP reports the refusal.
bool swap_byte_groups(char* C, std::int32_t LEN);

}  // namespace harlox
