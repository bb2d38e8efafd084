// The excluded-line list as the pages show and edit it: rows of line numbers
// under the item that edits them, and the list editor that runs until every
// entry names a line of the case. Both the first output options page and the
// general mooring information page use them, with fields of two and three
// columns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace harlox {

enum class ExclusionField { TwoColumns, ThreeColumns };

// The value right-aligned in the field; a value that does not fit is
// written whole, one column wider, rather than as asterisks.
std::string in_field(std::int32_t value, ExclusionField field);
inline std::string in_two_columns(std::int32_t value) { return in_field(value, ExclusionField::TwoColumns); }

// Rows of up to 16 entries: five blanks, then each entry in its field
// followed by a comma.
void write_exclusion_rows(std::int32_t unit, const std::int32_t* list, std::int32_t n, ExclusionField field);

struct ExclusionEdit {
  std::string_view header;   // heading of the list editor
  std::int32_t count;        // entries edited, 0 to 150
  std::int32_t NLIN;         // lines of the case: entries must lie in 1 to NLIN
  std::int32_t shown_count;  // the count word as the refusal quotes it
  ExclusionField field;      // the field of that count
};

// Copies the first `count` entries of IEXCLUDE into RNLINE, lets the user
// edit them with the list editor (capacity NLIN, at most 150) and copies them
// back truncated toward zero, until every entry as typed lies in 1 to NLIN
// (2.7 is line 2; 0.5 and NLIN + 0.5 are refused with " >>> Please provide
// <count> valid line numbers..." and a pause). Works on the case record's
// EDUNIT and LCOPY; the pause leaves its number in LBACK. The caller makes
// sure that NLIN is at least 1, or no list could ever be accepted.
void edit_exclusion_list(const ExclusionEdit& edit, std::int32_t* IEXCLUDE, float* RNLINE);

}  // namespace harlox
