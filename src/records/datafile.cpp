#include "records/datafile.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace harlox {

std::int32_t word_count_class(std::int32_t NTOGO, std::int32_t CREATR, std::int32_t CREATQ) {
  if (!valid_creator(CREATR)) return kCountInvalidCreator;
  const std::int32_t expected = expected_word_count(CREATR);
  if (expected == 0 || NTOGO == expected) return kCountAsExpected;
  const bool above = NTOGO > expected;
  // Files of these products are judged alike whatever program reads them.
  const bool always_own =
      CREATR == kCreatorStaticMooring || CREATR == kCreatorCatenaryMooring || CREATR == kCreatorViza;
  if (always_own || CREATR == CREATQ) return above ? kCountLargerOwn : kCountSmallerOwn;
  return above ? kCountLargerOther : kCountSmallerOther;
}

bool swap_byte_groups(char* C, std::int32_t LEN) {
  // The work area holds kLongestSwappedField bytes: a longer field is left as
  // it is rather than swapped past its end.
  if (LEN > kLongestSwappedField) return false;
  if (LEN <= 0) return true;
  char work[kLongestSwappedField];
  std::fill(work, work + kLongestSwappedField, ' ');
  std::memcpy(work, C, static_cast<std::size_t>(LEN));
  for (std::int32_t j = 1; j <= LEN; ++j) {
    const std::int32_t k = (j - 1) % 4;
    const std::int32_t jbase = j - k;
    C[j - 1] = work[jbase + 3 - k - 1];
  }
  return true;
}

}  // namespace harlox
