// A value as a sentence of a refusal or a fatal warning names it ("The water
// depth (page 1, item 4) is -1; it must be positive."): the one number text
// of every such sentence, in the editor's checks and in the run's.
#pragma once

#include <cstdint>
#include <string>

namespace harlox {

// How many significant digits a real is named with.
enum class ValueDigits {
  Six,    // six, as the free-form writer gives them: the value as a user reads it
  Exact,  // the fewest that read back as the same 32-bit value: a value judged
          // against a bound it lies just beside (0.049999997 against 0.05)
};

// A real without trailing zeros, with a decimal exponent only beyond 10^-5
// to 10^7 ("-1", "0.025", "1234.5", "1.5E+30"), "NaN" for a NaN, "+Inf" or
// "-Inf" for an infinity (the words of the coefficient tables' refusals).
std::string value_text(float x, ValueDigits digits = ValueDigits::Six);
// The height of MINUEND over SUBTRAHEND as the case's words give it: the
// difference of their exact texts (ValueDigits::Exact), taken in double
// precision to the decimals of those texts, in the layout above. 15.000001
// less 15 is "1E-06", where the 32-bit difference is 9.53674E-07; a NaN or
// an infinity gives the text of the 32-bit difference.
std::string difference_text(float minuend, float subtrahend);
// An integer whole, whatever its size.
std::string value_text(std::int32_t n);

}  // namespace harlox
