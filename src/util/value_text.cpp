#include "util/value_text.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "util/format.hpp"

namespace harlox {

namespace {

// The largest and smallest decimal exponents of a number written without
// an exponent.
constexpr int kLargestPlainExponent = 6;
constexpr int kSmallestPlainExponent = -5;

// A finite, nonzero real in scientific form: its sign, its significant
// digits without the point and its decimal exponent.
struct Scientific {
  bool negative;
  std::string digits;
  int exponent;
};

// From a scientific text, "-1.23450E-02" or "4.9999997e-02".
Scientific parse(std::string_view text) {
  Scientific s{text.front() == '-', {}, 0};
  const std::size_t e = text.find_first_of("Ee");
  for (std::size_t i = 0; i < e; ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) s.digits += text[i];
  }
  std::string_view exponent = text.substr(e + 1);
  if (exponent.starts_with('+')) exponent.remove_prefix(1);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), s.exponent);
  while (s.digits.size() > 1 && s.digits.back() == '0') s.digits.pop_back();
  return s;
}

// The shortest text that reads back as X, in scientific form.
template <class Real>
Scientific shortest(Real x) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific).ptr;
  return parse(std::string_view(text, static_cast<std::size_t>(end - text)));
}

// The value a scientific text reads as in double precision.
double read_back(const Scientific& s) {
  const int scale = s.exponent - (static_cast<int>(s.digits.size()) - 1);
  const std::string text = (s.negative ? "-" : "") + s.digits + "e" + std::to_string(scale);
  double x = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), x);
  return x;
}

// The decimals a scientific text gives after the point, written plain.
int decimals(const Scientific& s) { return std::max(0, static_cast<int>(s.digits.size()) - 1 - s.exponent); }

// A finite, nonzero real's text from its scientific form.
std::string laid_out(const Scientific& v) {
  std::string s;
  if (v.exponent > kLargestPlainExponent || v.exponent < kSmallestPlainExponent) {
    s = v.digits.substr(0, 1);
    if (v.digits.size() > 1) s += "." + v.digits.substr(1);
    s += v.exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(v.exponent);
    if (magnitude < 10) s += "0";
    s += std::to_string(magnitude);
  } else if (v.exponent < 0) {
    s = "0." + std::string(static_cast<std::size_t>(-v.exponent - 1), '0') + v.digits;
  } else {
    const std::size_t whole = static_cast<std::size_t>(v.exponent) + 1;
    std::string d = v.digits;
    if (d.size() < whole) d.append(whole - d.size(), '0');
    s = d.substr(0, whole);
    if (d.size() > whole) s += "." + d.substr(whole);
  }
  return v.negative ? "-" + s : s;
}

Scientific scientific(float x, ValueDigits digits) {
  if (digits == ValueDigits::Six) {
    std::string es = fmt::format_v("(ES13.5)", x).lines.front();
    es.erase(0, es.find_first_not_of(' '));
    return parse(es);
  }
  return shortest(x);
}

}  // namespace

std::string value_text(float x, ValueDigits digits) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0.0f ? "-Inf" : "+Inf";
  if (x == 0.0f) return "0";
  return laid_out(scientific(x, digits));
}

std::string difference_text(float minuend, float subtrahend) {
  if (!std::isfinite(minuend) || !std::isfinite(subtrahend)) return value_text(minuend - subtrahend);
  if (minuend == subtrahend) return "0";
  const Scientific a = shortest(minuend), b = shortest(subtrahend);
  // Rounded to the texts' decimals: what double precision adds beyond them
  // is its own rounding, not a digit of either word.
  const int places = std::max(decimals(a), decimals(b));
  char text[512];
  const auto end =
      std::to_chars(text, text + sizeof text, read_back(a) - read_back(b), std::chars_format::fixed, places).ptr;
  double difference = 0.0;
  std::from_chars(text, end, difference);
  return laid_out(shortest(difference));
}

std::string value_text(std::int32_t n) { return std::to_string(n); }

}  // namespace harlox
