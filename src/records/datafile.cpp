#include "records/datafile.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/units.hpp"
#include "util/dialogue.hpp"

namespace harlox {

std::int32_t word_count_class(std::int32_t NTOGO, std::int32_t CREATR, std::int32_t CREATQ) {
  if (!valid_creator(CREATR)) return -1;
  const std::int32_t expected = expected_word_count(CREATR);
  if (expected == 0 || NTOGO == expected) return 0;
  const bool above = NTOGO > expected;
  // Files of these products are judged alike whatever program reads them.
  const bool always_own = CREATR == 7 || CREATR == 8 || CREATR == 11;
  if (always_own || CREATR == CREATQ) return above ? 1 : 2;
  return above ? 3 : 4;
}

void CHSWAP(char* C, std::int32_t LEN, std::int32_t EDUNIT, std::int32_t KBD) {
  constexpr std::int32_t kWork = 200;
  if (LEN > kWork) {
    // The work area holds 200 bytes: a longer field is left as it is rather
    // than swapped past its end.
    platform::units().write_record(EDUNIT, " ++> LEN overflow in chswap!");
    std::int32_t answer = 0;
    PRSRET(EDUNIT, KBD, answer);
    return;
  }
  if (LEN <= 0) return;
  char work[kWork];
  std::fill(work, work + kWork, ' ');
  std::memcpy(work, C, static_cast<std::size_t>(LEN));
  for (std::int32_t j = 1; j <= LEN; ++j) {
    const std::int32_t k = (j - 1) % 4;
    const std::int32_t jbase = j - k;
    C[j - 1] = work[jbase + 3 - k - 1];
  }
}

void DATCRPT(std::int32_t EDUNIT, std::int32_t I) {
  CLEAR(EDUNIT);
  auto& u = platform::units();
  u.write_record(EDUNIT, "");
  switch (I) {
    case 1:
      u.write_record(EDUNIT, " ++> Warning: Data file is corrupt.");
      break;
    case 2:
      u.write_record(EDUNIT, " ++> Warning: Data file is seriously corrupt or from a very early version.");
      u.write_record(EDUNIT, "              Inspect all editor pages with particular care...");
      break;
    case 3:
      u.write_record(EDUNIT, " ++> Warning: Data file is seriously corrupt.");
      u.write_record(EDUNIT, "              Some versions of Internet Explorer can cause this problem.");
      break;
    case 4:
      u.write_record(EDUNIT, " ++> Warning: Data file is seriously corrupt.");
      u.write_record(EDUNIT, "              It will very probably crash the simulation if you continue...");
      break;
    default:
      break;
  }
  u.write_record(EDUNIT, "");
}

}  // namespace harlox
