/*
 * Turns text into numbers along two paths. The field functions convert one whole field, taking an
 * all-blank one as 0; ListReader cuts free-form records into items and passes tokens meant for
 * numbers to those same functions, so both paths share one number syntax. The reader keeps its
 * position, its separator state and its status between records, which lets one list of targets be
 * filled over several calls of feed.
 */
#include "util/readers.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace harlox::fmt {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Checks the real-field syntax and builds the compact text that from_chars
// takes ("-12.5e+3"). all_blank: the field held nothing but blanks.
// mag10: the decimal exponent of the leading nonzero digit (for telling an
// overflow from an underflow); zero: every digit is 0.
bool compact_real(std::string_view field, std::string& out, bool& all_blank, long long& mag10, bool& zero) {
  out.clear();
  all_blank = true;
  zero = true;
  bool neg = false;
  int state = 0;  // 0 sign, 1 integer digits, 2 fraction digits, 3 exponent sign, 4 exponent digits
  bool mant_digit = false;
  bool exp_digit = false;
  bool exp_neg = false;
  long long int_digits = 0;    // integer digits from the first nonzero one
  long long lead_frac0 = 0;    // fraction zeros before the first nonzero digit
  long long expo = 0;
  for (char c : field) {
    // Blanks are skipped wherever they stand, so "1 2.5" reads as 12.5.
    if (is_blank(c)) continue;
    all_blank = false;
    if (c == '+' || c == '-') {
      if (state == 0) {
        // from_chars takes no leading plus, so the sign is only noted here and a minus is put in
        // front at the end.
        neg = c == '-';
        state = 1;
        continue;
      }
      if (state == 3) {
        exp_neg = c == '-';
        out += c;
        state = 4;
        continue;
      }
      return false;  // "1+3" and signs in the middle
    }
    if (is_digit(c)) {
      if (state <= 1) {
        state = 1;
        mant_digit = true;
        if (c != '0' || !zero) {
          if (zero) zero = false;
          ++int_digits;
        }
        out += c;
      } else if (state == 2) {
        mant_digit = true;
        if (zero) {
          if (c == '0') ++lead_frac0;
          else zero = false;
        }
        out += c;
      } else {
        state = 4;
        exp_digit = true;
        // The value stops growing once it has nine digits, so a very long exponent cannot overflow
        // expo; the text still receives every digit.
        if (expo < 100000000) expo = expo * 10 + (c - '0');
        out += c;
      }
      continue;
    }
    if (c == '.') {
      if (state > 1) return false;
      state = 2;
      out += c;
      continue;
    }
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      if (state > 2 || !mant_digit) return false;
      state = 3;
      out += 'e';
      continue;
    }
    return false;  // letters, "inf", "nan", "0x", commas ...
  }
  if (all_blank) return true;
  if (!mant_digit) return false;
  if (state == 3 || (state == 4 && !exp_digit)) return false;  // an exponent letter with no digits
  if (neg) out.insert(out.begin(), '-');
  if (exp_neg) expo = -expo;
  // "12.5e+3" gives 2 - 1 + 3 = 4 and "0.005" gives -(2 + 1) = -3, the powers of ten of their
  // leading digits.
  mag10 = (int_digits > 0 ? int_digits - 1 : -(lead_frac0 + 1)) + expo;
  return true;
}

template <class T>
bool read_real(std::string_view field, T& out) {
  std::string text;
  bool all_blank = false;
  bool zero = false;
  long long mag10 = 0;
  if (!compact_real(field, text, all_blank, mag10, zero)) return false;
  if (all_blank) {
    out = 0;
    return true;
  }
  T v{};
  auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
  if (r.ptr != text.data() + text.size()) return false;
  // from_chars reports too large and too small alike, so the leading digit's exponent decides: for
  // a float "1e-60" becomes a zero that keeps its sign, while "1e60" fails.
  if (r.ec == std::errc::result_out_of_range) {
    if (zero || mag10 < 0) {  // too small for the type: the nearest value is a zero
      out = text[0] == '-' ? -T(0) : T(0);
      return true;
    }
    return false;  // overflow
  }
  if (r.ec != std::errc() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool is_separator(char c) { return is_blank(c) || c == ',' || c == '/'; }

}  // namespace

bool read_int_field(std::string_view field, std::int32_t& out) {
  bool neg = false;
  bool sign = false;
  bool digits = false;
  long long v = 0;
  for (char c : field) {
    if (is_blank(c)) continue;
    if (c == '+' || c == '-') {
      if (sign || digits) return false;
      sign = true;
      neg = c == '-';
      continue;
    }
    if (!is_digit(c)) return false;
    digits = true;
    v = v * 10 + (c - '0');
    // Checking at each digit keeps v from overflowing. The bound is one above the largest int32 so
    // that -2147483648 passes; the positive value is refused once the sign is applied.
    if (v > 2147483648LL) return false;
  }
  if (!digits) {
    if (sign) return false;
    out = 0;
    return true;
  }
  if (neg) v = -v;
  if (v > std::numeric_limits<std::int32_t>::max()) return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

bool read_real_field(std::string_view field, float& out) { return read_real(field, out); }
bool read_real_field(std::string_view field, double& out) { return read_real(field, out); }

std::int32_t trunc_to_i32(double x) {
  if (std::isnan(x)) return 0;
  // Converting a double outside the int32 range is undefined in C++, so both ends are clamped
  // first; inside the range -2.7 becomes -2.
  if (x >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (x <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(x);  // truncates toward zero
}

// ---- free-form input ------------------------------------------------------------

ListReader::ListReader(std::span<const Target> targets) : targets_(targets.begin(), targets.end()) {
  // With no targets the reader is done at once, and feed returns before it could index an empty
  // list.
  if (targets_.empty()) status_ = Status::Done;
}

// next_ must be below the number of targets here; feed returns Done as soon as it is not.
bool ListReader::store(std::string_view token, bool quoted) {
  const Target& t = targets_[next_];
  if (auto p = std::get_if<TextRef>(&t)) {
    p->assign(token);
    return true;
  }
  if (quoted) return false;
  if (auto i = std::get_if<std::int32_t*>(&t)) return read_int_field(token, **i);
  if (auto f = std::get_if<float*>(&t)) return read_real_field(token, **f);
  return read_real_field(token, *std::get<double*>(t));
}

Status ListReader::feed(std::string_view rec) {
  if (status_ != Status::NeedMore) return status_;
  const std::size_t n = rec.size();
  const std::size_t count = targets_.size();
  std::size_t i = 0;
  std::string token;
  for (;;) {
    while (i < n && is_blank(rec[i])) ++i;
    // after_value_ outlives the record: after "5", a next record ",6" uses its comma to close the
    // 5 instead of skipping a target.
    if (i == n) return status_;  // the end of a record counts as a blank
    const char c = rec[i];
    if (c == ',') {
      ++i;
      // Only a comma with no value before it makes an empty item: in "1,,3" the first comma ends
      // the 1 and the second skips the second target.
      if (!after_value_) {
        ++next_;  // an empty item: its target keeps its value
        if (next_ >= count) return status_ = Status::Done;
      }
      after_value_ = false;
      continue;
    }
    if (c == '/') return status_ = Status::Done;

    // A repeat count: digits and '*'.
    long long repeat = 1;
    {
      std::size_t j = i;
      long long r = 0;
      while (j < n && is_digit(rec[j])) {
        if (r < 1000000000) r = r * 10 + (rec[j] - '0');
        ++j;
      }
      if (j > i && j < n && rec[j] == '*') {
        if (r == 0) return status_ = Status::Bad;
        repeat = r;
        i = j + 1;
        if (i == n || is_separator(rec[i])) {  // r* alone: r empty items
          // The skip stops at the last target, and skipped targets keep their values. In "2*,7"
          // the comma closes the group, so 7 goes to the third target.
          next_ += static_cast<std::size_t>(std::min<long long>(repeat, static_cast<long long>(count - next_)));
          after_value_ = true;
          if (next_ >= count) return status_ = Status::Done;
          continue;
        }
      }
    }

    bool quoted = false;
    token.clear();
    if (rec[i] == '\'' || rec[i] == '"') {
      const char q = rec[i++];
      quoted = true;
      for (;;) {
        if (i >= n) break;  // an unclosed text runs to the end of the record
        char ch = rec[i++];
        if (ch == q) {
          // Two quote marks in a row stand for one: 'it''s' gives it's.
          if (i < n && rec[i] == q) {
            token += q;
            ++i;
            continue;
          }
          break;
        }
        token += ch;
      }
      if (i < n && !is_separator(rec[i])) return status_ = Status::Bad;
    } else {
      std::size_t j = i;
      while (j < n && !is_separator(rec[j])) ++j;
      token.assign(rec.substr(i, j - i));
      i = j;
    }
    // Repeats beyond the last target are dropped. If a conversion fails, targets filled before it
    // keep their new values.
    for (long long r = 0; r < repeat && next_ < count; ++r) {
      if (!store(token, quoted)) return status_ = Status::Bad;
      ++next_;
      ++items_read_;
    }
    after_value_ = true;
    if (next_ >= count) return status_ = Status::Done;
  }
}

Status read_list(std::string_view record, std::span<const Target> targets) {
  // The reader lasts for this one record, so NeedMore means the record ended with targets still
  // open.
  ListReader r(targets);
  return r.feed(record);
}

}  // namespace harlox::fmt
