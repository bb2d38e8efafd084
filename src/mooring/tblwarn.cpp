/*
 * Turns the failure marks gathered for a table into text: OVFWRN writes a lateral and a vertical
 * warning, each decided on its own, while LODROW only fills the caller's buffer and prints
 * nothing.
 */
#include "mooring/tblwarn.hpp"

#include "util/bits.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// Rows a failure list holds, and the bits of the set.
constexpr std::int32_t kListedRows = 25;
constexpr std::int32_t kRowBits = 31;

// Offset-sequence kinds whose vertical warning names a rotation, and those
// that name a translation.
constexpr std::int32_t kObliqueRotation = 3;
bool vertical_translation_kind(std::int32_t TABTYP) {
  return TABTYP == 4 || TABTYP == 5 || TABTYP == 7 || TABTYP == 8;
}

}  // namespace

void OVFWRN(const std::int32_t& OVRFLO, const std::int32_t& NOVFLO, const std::int32_t& BADLIN,
            const std::int32_t& SPNERR, const std::int32_t& NVTOFL, const std::int32_t& VRTBAD,
            const std::int32_t& NROW, const std::int32_t& /*NOCUT*/, const float* OFF, const std::int32_t& IUNIT,
            const std::int32_t& TABTYP) {
  // NOVFLO counts from 1 and may lie one row past the last printed one: with NROW 10, a NOVFLO of
  // 11 still warns and 12 is silent. OFF must therefore hold that extra entry.
  if (OVRFLO == 1 && NROW >= NOVFLO - 1) {
    write_fmt(IUNIT,
              "(/' ++> Offset range exceeded lateral interpolation table bounds.'/"
              "'     First occurrence was in mooring line ',I3,', offset value ',F7.2)",
              BADLIN, OFF[NOVFLO - 1]);
  }
  if (SPNERR == 0 || NROW < NVTOFL - 1) return;
  // A TABTYP outside 3, 4, 5, 7 and 8 prints nothing here, even with SPNERR set.
  if (TABTYP == kObliqueRotation) {
    write_fmt(IUNIT,
              "(/' ++> Rotation of more than ',F6.1,' degrees moves ','fairlead number ',I3,', and'/"
              "'     possibly others, outside the specified ','vertical interpolation span.')",
              OFF[NVTOFL - 1], VRTBAD);
  } else if (vertical_translation_kind(TABTYP)) {
    write_fmt(IUNIT,
              "(/' ++> Vertical offset range exceeded vertical interpolation ','span.'/"
              "'     First occurrence was in mooring line ',I3,', offset value ',F7.2)",
              VRTBAD, OFF[NVTOFL - 1]);
  }
}

void LODROW(const std::int32_t& NITRFL, const std::int32_t& FRSTFL, TextRef STROUT) {
  STROUT.assign("");
  int at = 0;
  std::int32_t listed = 0;
  // The list stops at 25 rows because 25 entries of 4 characters fill the 100-character buffer.
  // With FRSTFL 5, bit 3 gives row 7.
  for (std::int32_t k = 1; k <= kRowBits && listed < kListedRows; ++k) {
    if (BITVAL(NITRFL, k) == 0) continue;
    const fmt::Record r = fmt::format_v("(I3,',')", FRSTFL + k - 1);
    for (char ch : r.lines.front()) {
      // Characters beyond the buffer's length are dropped, so a shorter STROUT cuts the list.
      if (at < STROUT.len) STROUT.p[at++] = ch;
    }
    ++listed;
  }
}

}  // namespace harlox
