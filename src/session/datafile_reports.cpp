/*
 * Writes the loader's messages to a screen unit through the platform's record writer; the
 * byte-order repair speaks only when it refuses a field, while the corrupt-size report always
 * clears the screen first.
 */
#include "session/datafile_reports.hpp"

#include "platform/units.hpp"
#include "records/datafile.hpp"
#include "util/dialogue.hpp"

namespace harlox {

// Bytes "DCBAHGFE" with LEN 8 become "ABCDEFGH". A second call would undo the first, so each field
// must be swapped exactly once per load.
void CHSWAP(char* C, std::int32_t LEN, std::int32_t EDUNIT, std::int32_t KBD) {
  if (swap_byte_groups(C, LEN)) return;
  platform::units().write_record(EDUNIT, " ++> LEN overflow in chswap!");
  std::int32_t answer = 0;
  PRSRET(EDUNIT, KBD, answer);
}

// Returns without a pause, unlike the overflow report above, so a caller that clears the screen
// next must first give the user time to read it.
void DATCRPT(std::int32_t EDUNIT, std::int32_t I) {
  CLEAR(EDUNIT);
  auto& u = platform::units();
  u.write_record(EDUNIT, "");
  switch (I) {
    case kCorrupt:
      u.write_record(EDUNIT, " ++> Warning: Data file is corrupt.");
      break;
    case kCorruptOrVeryEarly:
      u.write_record(EDUNIT, " ++> Warning: Data file is seriously corrupt or from a very early version.");
      u.write_record(EDUNIT, "              Inspect all editor pages with particular care...");
      break;
    case kCorruptByDownload:
      u.write_record(EDUNIT, " ++> Warning: Data file is seriously corrupt.");
      u.write_record(EDUNIT, "              Some versions of Internet Explorer can cause this problem.");
      break;
    case kCorruptWillCrash:
      u.write_record(EDUNIT, " ++> Warning: Data file is seriously corrupt.");
      u.write_record(EDUNIT, "              It will very probably crash the simulation if you continue...");
      break;
    default:
      break;
  }
  u.write_record(EDUNIT, "");
}

}  // namespace harlox
