// A value as a refusal or a fatal warning names it: six significant digits,
// or the fewest that read back as the same 32-bit value.
#include "util/value_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct Case {
  float x;
  const char* text;
};

TEST(ValueText, SixSignificantDigitsWithoutTrailingZeros) {
  const Case cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {-1.0f, "-1"},
      {100.0f, "100"},
      {0.5f, "0.5"},
      {-0.01f, "-0.01"},  // a float just below 0.01 in magnitude, rounded
      {0.1f, "0.1"},
      {1234.5f, "1234.5"},
      {123456.7f, "123457"},
      {1.0f / 3.0f, "0.333333"},
      {0.000125f, "0.000125"},
      {0.00001f, "0.00001"},
      {0.000001f, "1E-06"},
      {1.5e-6f, "1.5E-06"},
      {9999994.0f, "9999990"},
      {9999999.0f, "1E+07"},
      {-3e38f, "-3E+38"},
      {1e-40f, "9.99995E-41"},  // below full precision, as the float holds it
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {kInf, "+Inf"},
      {-kInf, "-Inf"},
  };
  for (const Case& c : cases) EXPECT_EQ(value_text(c.x), c.text) << c.x;
  EXPECT_EQ(value_text(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

// The exact digits are the shortest decimal that reads back as the float:
// a value just beside a bound is not rounded onto it. The same layout as
// the six digits.
TEST(ValueText, ExactDigitsReadBackAsTheSameValue) {
  const Case cases[] = {
      {0.0f, "0"},
      {0.002f, "0.002"},
      {0.04f, "0.04"},
      {std::nextafter(0.05f, 0.0f), "0.049999997"},
      {0.05f, "0.05"},
      {-0.01f, "-0.01"},
      {123456.7f, "123456.7"},
      {1.0f / 3.0f, "0.33333334"},
      {9999994.0f, "9999994"},
      {16777216.0f, "1.6777216E+07"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
      {1e-30f, "1E-30"},
      {1e-40f, "1E-40"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {-kInf, "-Inf"},
  };
  for (const Case& c : cases) EXPECT_EQ(value_text(c.x, ValueDigits::Exact), c.text) << c.x;
}

// A height between two words is the difference of the texts the words are
// named by, as a user who typed them would subtract them, not the 32-bit
// difference's rounding (15.000001 less 15 is 9.53674E-07 in floats).
TEST(ValueText, DifferenceOfTheExactTexts) {
  struct Difference {
    float minuend, subtrahend;
    const char* text;
  };
  const Difference cases[] = {
      {15.000001f, 15.0f, "1E-06"},
      {20.0001f, 20.0f, "0.0001"},  // 0.0000991821 in floats
      {4.5720005f, 4.572f, "5E-07"},
      {40.001f, 40.0f, "0.001"},
      {20.0457f, 20.0f, "0.0457"},
      {1234.5f, 0.25f, "1234.25"},
      {0.1f, 0.2f, "-0.1"},
      {1.0f, 3.0f, "-2"},
      {15.0f, 15.0f, "0"},
      {1e-30f, 0.0f, "1E-30"},
      {std::numeric_limits<float>::quiet_NaN(), 1.0f, "NaN"},
      {kInf, 1.0f, "+Inf"},
  };
  for (const Difference& c : cases)
    EXPECT_EQ(difference_text(c.minuend, c.subtrahend), c.text) << c.minuend << " - " << c.subtrahend;
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
