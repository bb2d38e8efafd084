#include "run/judge/sentence.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "pages/vesel2.hpp"
#include "records/codes.hpp"
#include "run/judge/words.hpp"
#include "session/warnings.hpp"
#include "util/format.hpp"
#include "util/readers.hpp"
#include "util/value_text.hpp"

namespace harlox {

std::string finding(std::string_view text) { return " ++> " + std::string(text); }

std::string force_unit(const TPCM& t) { return t.NUNTS == kUnitsMetric ? " t" : " kips"; }

namespace {

// The magnitude from which number_text writes a power of ten.
constexpr float kLargestFixedNumber = 1.0e7f;
// The scale of the last of the two decimals number_text writes (F12.2).
constexpr double kNumberScale = 100.0;
// The significant digits of BoundDigits::Six.
constexpr int kSixDigits = 6;

// X to two decimals, its fraction's trailing zeros and point dropped and
// its thousands grouped: "99,999.9".
std::string fixed_text(double x) {
  std::string s = fmt::format_v("(F12.2)", std::fabs(x)).lines.front();
  s.erase(0, s.find_first_not_of(' '));
  if (s.starts_with(".")) s.insert(0, "0");
  while (s.find('.') != std::string::npos && s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  for (std::size_t at = std::min(s.find('.'), s.size()); at > 3; at -= 3) s.insert(at - 3, ",");
  return x < 0.0 && s != "0" ? "-" + s : s;
}

// A bound of magnitude below a hundredth has no digit of its own in a
// number's two decimals: it is stated by its significant digits (an
// Ochi-Hubble lambda's least, 0.00001, not 0.01).
BoundDigits digits_for(float x, BoundDigits digits) {
  const bool too_small = x != 0.0f && std::fabs(x) < static_cast<float>(1.0 / kNumberScale);
  return too_small ? BoundDigits::Six : digits;
}

// X rounded at the last digit BoundDigits writes: to nearest, or inward
// (up when UP, else down).
std::string digits_text(float x, BoundDigits digits) {
  return digits_for(x, digits) == BoundDigits::Number ? number_text(x) : value_text(x);
}
std::string inward_text(float x, bool up, BoundDigits digits) {
  const auto round = [up](double v) { return up ? std::ceil(v) : std::floor(v); };
  digits = digits_for(x, digits);
  if (x == 0.0f || !std::isfinite(x)) return digits_text(x, digits);
  if (digits == BoundDigits::Number) {
    if (std::fabs(x) >= kLargestFixedNumber) return number_text(x);
    return fixed_text(round(static_cast<double>(x) * kNumberScale) / kNumberScale);
  }
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(static_cast<double>(x)))) - (kSixDigits - 1));
  return value_text(static_cast<float>(round(static_cast<double>(x) / unit) * unit));
}

// The value TEXT reads as when typed on a page, its thousands commas left
// out (the editor's readers take a comma for a separator); NaN when it
// reads as none.
float typed_value(std::string text) {
  std::erase(text, ',');
  float x = 0.0f;
  return fmt::read_real_field(text, x) ? x : std::numeric_limits<float>::quiet_NaN();
}

// Whether the value TYPED keeps what BOUND states of it.
bool keeps(float typed, Bound bound, FuncRef<bool(float)> takes) {
  if (std::isnan(typed)) return false;
  constexpr float kInf = std::numeric_limits<float>::infinity();
  switch (bound) {
    case Bound::Least:
    case Bound::Greatest: return takes(typed);
    case Bound::Above: return takes(std::nextafter(typed, kInf));
    case Bound::Below: return takes(std::nextafter(typed, -kInf));
  }
  return false;
}

// The most steps of one unit in the last place that bound_text takes
// inward before it gives up on a bound.
constexpr int kMostInwardSteps = 1 << 16;

}  // namespace

std::string number_text(float x) {
  if (std::fabs(x) >= kLargestFixedNumber) {
    const int e = static_cast<int>(std::floor(std::log10(std::fabs(x)) + 1e-3));
    return (x < 0.0f ? "-1E+" : "1E+") + std::to_string(e);
  }
  return fixed_text(x);
}

std::string bound_text(float x, Bound bound, FuncRef<bool(float)> takes, BoundDigits digits) {
  const bool up = bound == Bound::Least || bound == Bound::Above;
  for (const std::string& text : {digits_text(x, digits), inward_text(x, up, digits)}) {
    if (keeps(typed_value(text), bound, takes)) return text;
  }
  constexpr float kInf = std::numeric_limits<float>::infinity();
  float y = x;
  for (int i = 0; i < kMostInwardSteps && !keeps(y, bound, takes); ++i) y = std::nextafter(y, up ? kInf : -kInf);
  return value_text(y, ValueDigits::Exact);
}

LimitTexts limit_texts(Range range, std::int32_t NUNTS) {
  const Limits l = limits_of(range, NUNTS);
  // The precision a value must also hold is stated apart, where it fails.
  const auto takes = [range, NUNTS](float x) { return within_limits(range, NUNTS, x); };
  return {bound_text(l.low, l.open ? Bound::Above : Bound::Least, takes), bound_text(l.high, Bound::Greatest, takes)};
}

// The page shows a vessel's speed in knots of its own unit system, the
// metric page's 0.514 m/s a little shorter than the English page's 1.687
// ft/s (0.5141976 m/s): the one bound, 168.7 ft/s or 51.4197578 m/s, is 100
// knots on the one and 100.0384 on the other, of which the page takes
// 100.03 typed.
LimitTexts speed_limit_knots(std::int32_t NUNTS) {
  const Limits l = limits_of(Range::VesselSpeed, NUNTS);
  const auto takes = [NUNTS](float knots) { return within_limits(Range::VesselSpeed, NUNTS, speed_of(knots, NUNTS)); };
  return {bound_text(knots_of(l.low, NUNTS), Bound::Least, takes),
          bound_text(knots_of(l.high, NUNTS), Bound::Greatest, takes)};
}

std::string within_text(Range range, std::int32_t NUNTS) {
  const Limits l = limits_of(range, NUNTS);
  const LimitTexts b = limit_texts(range, NUNTS);
  const std::string unit = range_unit(range, NUNTS);
  if (range == Range::VesselSpeed) {
    const LimitTexts knots = speed_limit_knots(NUNTS);
    return "a number from " + b.low + " to " + b.high + unit + " (" + knots.low + " to " + knots.high +
           " knots on its page)";
  }
  if (l.open && l.low == 0.0f) return "a positive number up to " + b.high + unit;
  if (l.open) return "a number above " + b.low + " up to " + b.high + unit;
  return "a number from " + b.low + " to " + b.high + unit;
}

namespace {

// What a word too small for full precision must also be.
constexpr std::string_view kDivisible = " that is not too small to divide by";

// MUST, what a value of RANGE must be from LOW on, with the precision the
// range also asks where X lies within the limits but below the range's
// smallest magnitude. A positive range whose smallest magnitude is a bound
// of its own (a wave height the stages square) states it for any X while
// the values from LOW reach below it: "a positive number" would promise a
// value of 1E-20 ft, which the range refuses.
std::string precise(std::string must, Range range, std::int32_t NUNTS, float x, float low) {
  const float least = smallest_magnitude(range);
  const bool stated_least =
      least != std::numeric_limits<float>::min() && !accepts(range, NUNTS, 0.0f) && low < least;
  if (!stated_least && (!within_limits(range, NUNTS, x) || !below_smallest(range, x))) return must;
  if (least == std::numeric_limits<float>::min()) {
    if (!must.ends_with(kDivisible)) must += kDivisible;
  } else {
    // The bound itself, in the words of the range that takes 0 or not.
    if (must.ends_with(kDivisible)) must.erase(must.size() - kDivisible.size());
    must += std::string(accepts(range, NUNTS, 0.0f) ? " that is 0 or at least " : " that is at least ") +
            value_text(least) + " in magnitude";
  }
  return must;
}

// An end of the values a refusal states: the range's own (no reason) or a
// rule's.
struct StatedEnd {
  float figure;               // the end, in the case's units
  Bound bound;                // whether the figure itself is taken
  BoundDigits digits;         // how the refusal writes the figure
  const std::string* reason;  // the rule's reason; nullptr: the range's own end
};

bool lower(Bound bound) { return bound == Bound::Least || bound == Bound::Above; }

// Whether end A excludes more than end B on the same side.
bool tighter(const StatedEnd& a, const StatedEnd& b) {
  if (a.figure != b.figure) return lower(a.bound) ? a.figure > b.figure : a.figure < b.figure;
  return a.bound == Bound::Above || a.bound == Bound::Below;
}

// The tightest lower and upper ends of RANGE and RULES.
std::pair<StatedEnd, StatedEnd> tightest_ends(Range range, std::int32_t NUNTS, std::span<const RuleEnd> rules) {
  const Limits l = limits_of(range, NUNTS);
  StatedEnd low{l.low, l.open ? Bound::Above : Bound::Least, BoundDigits::Number, nullptr};
  StatedEnd high{l.high, Bound::Greatest, BoundDigits::Number, nullptr};
  for (const RuleEnd& end : rules) {
    const StatedEnd e{end.figure, end.bound, end.digits, &end.reason};
    StatedEnd& side = lower(end.bound) ? low : high;
    if (tighter(e, side)) side = e;
  }
  return {low, high};
}

// What a word of RANGE bound by RULES must be, where a rule sets an end
// and the ends leave values: "a number from 9 to 300 ft", and the reasons
// of the ends the rules set: " (9 ft is ...; 300 ft is ...)".
struct WithinRules {
  std::string must;     // "a number from 9 to 300 ft"
  std::string reasons;  // " (9 ft is ...; 300 ft is ...)"
};
WithinRules within_rules_text(const StatedEnd& low, const StatedEnd& high, Range range, std::int32_t NUNTS,
                              std::span<const RuleEnd> rules, StatedReasons& said) {
  const auto takes = [&](float y) {
    return within_limits(range, NUNTS, y) && std::ranges::all_of(rules, [y](const RuleEnd& e) { return keeps(e, y); });
  };
  const std::string unit = range_unit(range, NUNTS);
  const std::string l = bound_text(low.figure, low.bound, takes, low.digits);
  const std::string h = bound_text(high.figure, high.bound, takes, high.digits);
  std::string must;
  if (low.reason == nullptr && low.bound == Bound::Above && low.figure == 0.0f) {
    must = "a positive number " + std::string(high.bound == Bound::Below ? "below " : "up to ") + h;
  } else if (low.bound == Bound::Least) {
    must = high.bound == Bound::Below ? "a number at least " + l + " and below " + h : "a number from " + l + " to " + h;
  } else {
    must = "a number above " + l + (high.bound == Bound::Below ? " and below " : " up to ") + h;
  }
  // 0 taken outside the ends: a rule that bounds only a nonzero value.
  const bool zero_outside = low.figure > 0.0f || (low.figure == 0.0f && low.bound == Bound::Above);
  if (zero_outside && takes(0.0f)) must = "0, or " + must;
  must += unit;
  if (low.reason != nullptr && high.reason != nullptr && *low.reason == *high.reason) {
    return {must, " (" + said.are(l + " and " + h + unit, *low.reason) + ")"};
  }
  std::string reasons = " (";
  if (low.reason != nullptr) reasons += said.is(l + unit, *low.reason);
  if (low.reason != nullptr && high.reason != nullptr) reasons += "; ";
  if (high.reason != nullptr) reasons += said.is(h + unit, *high.reason);
  return {must, reasons + ")"};
}

// Whether the ends LOW and HIGH leave no value.
bool empty(const StatedEnd& low, const StatedEnd& high) {
  if (low.figure != high.figure) return low.figure > high.figure;
  return low.bound == Bound::Above || high.bound == Bound::Below;
}

// An end that leaves no value with the other, as a refusal names it: a
// rule's reason, or the range's own figure.
std::string named_end(const StatedEnd& end, const std::string& unit, StatedReasons& said) {
  return end.reason != nullptr ? said.named(*end.reason) : number_text(end.figure) + unit;
}

// The values of RANGE a rule's end at FIGURE leaves none of, the rule
// holding for no value of the range: "none up to 9,999.9 ft" (a lower end)
// or "none above 0 kips" (an upper end).
std::string none_of(Range range, std::int32_t NUNTS, float figure) {
  const Limits l = limits_of(range, NUNTS);
  const LimitTexts b = limit_texts(range, NUNTS);
  const std::string unit = range_unit(range, NUNTS);
  if (figure > 0.0f) return "none up to " + b.high + unit;
  return (l.open ? "none above " : "none from ") + b.low + unit;
}

// The refusal's words for the value X of RANGE outside the values RULES
// leave, each reason stated once in the refusal SAID keeps.
std::string rules_text(Range range, std::int32_t NUNTS, float x, std::span<const RuleEnd> rules, StatedReasons& said) {
  const auto [low, high] = tightest_ends(range, NUNTS, rules);
  if (low.reason == nullptr && high.reason == nullptr) return outside_text(range, NUNTS, x);
  const std::string unit = range_unit(range, NUNTS);
  const std::string is = "is " + value_text(x, ValueDigits::Exact) + "; ";
  // A rule that holds for no value of the range leaves none whatever the
  // other end: it alone is named, with the words that set it.
  for (const StatedEnd& end : {low, high}) {
    if (end.reason != nullptr && std::isinf(end.figure)) {
      return is + "no value is taken: " + said.none(none_of(range, NUNTS, end.figure), *end.reason);
    }
  }
  if (empty(low, high)) {
    return is + "no value is taken while it must be " + std::string(low.bound == Bound::Above ? "above " : "at least ") +
           named_end(low, unit, said) + ", and " + std::string(high.bound == Bound::Below ? "below " : "at most ") +
           named_end(high, unit, said);
  }
  const WithinRules w = within_rules_text(low, high, range, NUNTS, rules, said);
  return is + "it must be " + precise(w.must, range, NUNTS, x, low.figure) + w.reasons;
}

}  // namespace

bool leaves_a_value(Range range, std::int32_t NUNTS, std::span<const RuleEnd> rules) {
  const auto [low, high] = tightest_ends(range, NUNTS, rules);
  return !std::isinf(low.figure) && !std::isinf(high.figure) && !empty(low, high);
}

std::string outside_text(Range range, std::int32_t NUNTS, float x, std::span<const RuleEnd> rules) {
  StatedReasons said;
  return rules_text(range, NUNTS, x, rules, said);
}

std::string outside_text(Range range, std::int32_t NUNTS, float x) {
  return "is " + value_text(x, ValueDigits::Exact) + "; it must be " +
         precise(within_text(range, NUNTS), range, NUNTS, x, limits_of(range, NUNTS).low);
}

std::string where(std::int32_t page, std::int32_t item, std::string_view member) {
  if (page == 0) return std::string(member);
  return page_item(page, item);
}

std::string word_name(std::string_view owner, std::string_view label, std::int32_t index, std::int32_t count) {
  std::string name = std::string(owner) + std::string(label);
  if (count > 1) name += " " + std::to_string(index);
  return name;
}

std::string statement(const std::string& name, const std::string& place, Range range, std::int32_t NUNTS, float x,
                      std::span<const RuleEnd> rules, StatedReasons& said) {
  return name + " (" + place + ") " + rules_text(range, NUNTS, x, rules, said);
}

std::string statement(const std::string& name, const std::string& place, Range range, std::int32_t NUNTS, float x,
                      std::span<const RuleEnd> rules) {
  StatedReasons said;
  return statement(name, place, range, NUNTS, x, rules, said);
}

std::string refusal(const std::string& name, const std::string& place, Range range, std::int32_t NUNTS, float x,
                    std::span<const RuleEnd> rules) {
  return " ++> The " + statement(name, place, range, NUNTS, x, rules) + ".";
}

std::string_view owner_of(std::int32_t role) { return role == kRoleTug ? "tug's " : "barge's "; }

std::string case_word_text(const TPCM& t, const float* word) {
  for (const CaseWord& w : judged_case_words()) {
    const float* first = w.first(t);
    const std::int32_t n = w.count ? std::max(w.count(t), 1) : 1;
    if (word < first || word >= first + n) continue;
    const auto i = static_cast<std::int32_t>(word - first);
    return word_name("", w.label, i + 1, n) + " (" + where(w.page, w.item, w.member) + ")";
  }
  return "";
}

}  // namespace harlox
