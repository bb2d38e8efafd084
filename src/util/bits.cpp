#include "util/bits.hpp"

#include <string>
#include <string_view>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/stop_cause.hpp"

namespace harlox {

namespace {

// A bad argument: the report, a wait for a key where someone can answer, and
// an error stop. No shift is ever made with the bad argument.
[[noreturn]] void bad_argument(std::string_view message, std::int32_t IOSCRN) {
  write_free(IOSCRN, message);
  write_free(IOSCRN, std::string_view(" Press <Return> to continue"));
  if (IOSCRN != platform::kDiagnosticsUnit) {
    char answer = ' ';
    READCP(answer);
  }
  platform::stop_program(platform::kExitError, stop_cause(message));
}

// Bit positions outside 1 to 32 have no meaning (and would make an undefined
// shift); no caller passes them, so meeting one is a program fault.
void check_bit_position(std::int32_t BITPOS, std::string_view routine, std::int32_t IOSCRN) {
  if (BITPOS >= 1 && BITPOS <= 32) return;
  std::string message = " Incorrect bit position in ";
  message += routine;
  message += "; contact Kelvane.";
  bad_argument(message, IOSCRN);
}

inline std::uint32_t as_bits(std::int32_t w) { return static_cast<std::uint32_t>(w); }
inline std::int32_t as_word(std::uint32_t b) { return static_cast<std::int32_t>(b); }

std::int32_t bit_of(std::int32_t ITEST, std::int32_t BITPOS) {
  return static_cast<std::int32_t>((as_bits(ITEST) >> (BITPOS - 1)) & 1u);
}

std::int32_t nibble_of(std::int32_t ITEST, std::int32_t NIBPOS) {
  return static_cast<std::int32_t>((as_bits(ITEST) >> (4 * (NIBPOS - 1))) & 15u);
}

}  // namespace

std::int32_t BITVAL(std::int32_t ITEST, std::int32_t BITPOS) {
  check_bit_position(BITPOS, "BITVAL", platform::kScreenUnit);
  return bit_of(ITEST, BITPOS);
}

void BITSWP(std::int32_t& ITEST, std::int32_t BITPOS) {
  check_bit_position(BITPOS, "BITSWP", platform::kScreenUnit);
  // Adding a clear bit or subtracting a set one, in wrapping arithmetic, is
  // exactly flipping it.
  ITEST = as_word(as_bits(ITEST) ^ (1u << (BITPOS - 1)));
}

void BITSET(std::int32_t& ITEST, std::int32_t BITPOS, std::int32_t IBIT, std::int32_t IOSCRN) {
  if (IBIT != 0 && IBIT != 1) bad_argument(" Incorrect bit value in BITSET; contact Kelvane.", IOSCRN);
  check_bit_position(BITPOS, "BITSET", IOSCRN);
  if (bit_of(ITEST, BITPOS) != IBIT) BITSWP(ITEST, BITPOS);
}

std::int32_t NIBVAL(std::int32_t ITEST, std::int32_t NIBPOS, std::int32_t IOSCRN) {
  if (NIBPOS < 1 || NIBPOS > 8) bad_argument(" Incorrect NIBBLE value in NIBVAL; contact Kelvane", IOSCRN);
  return nibble_of(ITEST, NIBPOS);
}

void NIBSET(std::int32_t& ITEST, std::int32_t NIBPOS, std::int32_t NIBBLE, std::int32_t IOSCRN) {
  if (NIBPOS < 1 || NIBPOS > 8 || NIBBLE < 0 || NIBBLE > 15) {
    bad_argument(" Incorrect NIBBLE/position value in NIBSET; contact Kelvane.", IOSCRN);
  }
  if (NIBPOS == 8 && NIBBLE > 7) {
    bad_argument(" Attempt to set most significant bit in NIBSET; contact Kelvane", IOSCRN);
  }
  if (nibble_of(ITEST, NIBPOS) == NIBBLE) return;
  const int shift = 4 * (NIBPOS - 1);
  const std::uint32_t mask = 15u << shift;
  ITEST = as_word((as_bits(ITEST) & ~mask) | (static_cast<std::uint32_t>(NIBBLE) << shift));
}

logical ONEON(std::int32_t LPARAM, std::int32_t LTYPE, std::int32_t EDUNIT) {
  for (std::int32_t n = 1; n <= 3; ++n) {
    if (NIBVAL(LPARAM, n, EDUNIT) == LTYPE) return 1;
  }
  return 0;
}

}  // namespace harlox
