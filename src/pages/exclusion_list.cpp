/*
 * Formats line numbers into fixed-width fields and runs a retry loop around AUTORP. A pass copies
 * the integer list to reals, edits the reals and copies them back before checking them. The check
 * reads RNLINE, which still holds the fractions, so a refused list has already overwritten
 * IEXCLUDE and the next pass starts from the truncated values.
 */
#include "pages/exclusion_list.hpp"

#include <algorithm>

#include "pages/loadexclude.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "util/arraymove.hpp"
#include "util/autorp.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kEntriesPerRow = 16;
constexpr std::int32_t kToReals = 1;
constexpr std::int32_t kToIntegers = 0;

std::size_t width_of(ExclusionField field) { return field == ExclusionField::TwoColumns ? 2 : 3; }

// The first entry outside 1 to NLIN, as typed; -1 when all are lines.
std::int32_t first_invalid(const float* values, std::int32_t count, std::int32_t NLIN) {
  for (std::int32_t i = 0; i < count; ++i) {
    // The test is negated so that a NaN, for which both comparisons are false, is refused too.
    if (!(values[i] >= 1.0f && values[i] <= static_cast<float>(NLIN))) return i;
  }
  return -1;
}

}  // namespace

std::string in_field(std::int32_t value, ExclusionField field) {
  std::string digits = std::to_string(value);
  const std::size_t width = width_of(field);
  // Guards the unsigned subtraction, which would wrap for 123 in two columns.
  if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

void write_exclusion_rows(std::int32_t unit, const std::int32_t* list, std::int32_t n, ExclusionField field) {
  for (std::int32_t first = 0; first < n; first += kEntriesPerRow) {
    std::string row = "     ";
    for (std::int32_t i = first; i < std::min(n, first + kEntriesPerRow); ++i) row += in_field(list[i], field) + ",";
    write_text(unit, row);
  }
}

void edit_exclusion_list(const ExclusionEdit& edit, std::int32_t* IEXCLUDE, float* RNLINE) {
  TPCM& t = tpcm;
  const std::int32_t count = std::clamp(edit.count, 0, kExcludeListSize);
  // Keeps the capacity from falling below the entries loaded: with count 5 and NLIN 3 it is 5.
  const std::int32_t capacity = std::max(count, std::clamp(edit.NLIN, 0, kExcludeListSize));
  for (;;) {
    FILLUP(IEXCLUDE, RNLINE, kToReals, count);
    AUTORP(edit.header, RNLINE, count, capacity, t.EDUNIT, platform::kKeyboardUnit, t.LCOPY);
    FILLUP(IEXCLUDE, RNLINE, kToIntegers, count);
    // With NLIN 40, a typed 40.5 is refused here but comes back as 40 on the next pass.
    if (first_invalid(RNLINE, count, edit.NLIN) < 0) return;
    write_text(t.EDUNIT, "");
    write_text(t.EDUNIT, " >>> Please provide " + in_field(edit.shown_count, edit.field) + " valid line numbers...");
    PRSRET(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
  }
}

}  // namespace harlox
