// A figure a refusal states, as a user types it back on a page, and the
// figure one unit of its last digit further out: the round trip the tests
// of stated bounds make.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "util/readers.hpp"

namespace harlox::testing {

// TEXT as typed on a page (its thousands commas left out), read by the
// editor's field reader.
inline float typed(std::string text) {
  std::erase(text, ',');
  float x = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(fmt::read_real_field(text, x)) << text;
  return x;
}

// The value one unit of TEXT's last digit beyond it, outward by SIGN: 51.42
// for "51.41" and +1, -2E+15 for "-1E+15" and -1.
inline float beyond(const std::string& text, double sign) {
  double unit = 1.0;
  if (const std::size_t e = text.find('E'); e != std::string::npos) {
    unit = std::pow(10.0, std::stoi(text.substr(e + 1)));
  } else if (const std::size_t point = text.find('.'); point != std::string::npos) {
    unit = std::pow(10.0, -static_cast<double>(text.size() - point - 1));
  }
  return static_cast<float>(static_cast<double>(typed(text)) + sign * unit);
}

}  // namespace harlox::testing
