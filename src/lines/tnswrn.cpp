/*
 * Prints a range warning for a line table at most once per warning word, with the bits of the
 * caller's WRNFLG as the only memory between calls.
 */
#include "lines/tnswrn.hpp"

#include "lines/shared.hpp"
#include "util/bits.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

void TNSWRN(std::int32_t EDUNIT, std::int32_t KBD, std::int32_t ITYP1, std::int32_t ILINE,
            std::int32_t ITYP, std::string_view TENTYP, std::int32_t LWARN, std::int32_t& WRNFLG) {
  // A set bit silences this kind for other lines and tables too when they share the word, hence
  // "possibly others" in the text.
  if (BITVAL(WRNFLG, LWARN) != 0) return;
  // With ITYP1 65 and ITYP 3 the code is 67, the letter C in ASCII.
  const char letter = static_cast<char>(ITYP1 + ITYP - 1);
  if (LWARN == kWarnFirstInterval) {
    write_fmt(EDUNIT,
              "(/' ++> Warning: ',A,' for line number ',I2,', and possibly'/"
              "'              others, lies between interpolation rows 1 and 2'/"
              "'              of line type ',A1,'. This may lead to unphysical'/"
              "'              results and/or serious interpolation errors.'/)",
              TENTYP, ILINE, letter);
  } else if (LWARN == kWarnOutsideRange) {
    write_fmt(EDUNIT,
              "(/' ++> Warning: ',A,' for line number ',I2,', and possibly'/"
              "'              others, lies outside the reliable interpolation ','range for'/"
              "'              line type ',A1,'. This may lead to unphysical'/"
              "'              results and/or serious interpolation errors.'/)",
              TENTYP, ILINE, letter);
  }
  // The bit is known to be clear here, so swapping it sets it.
  BITSWP(WRNFLG, LWARN);
  abort_if_asked(EDUNIT, KBD);
}

}  // namespace harlox
