// Strict readers for typed and file input: fixed fields with blanks ignored,
// and the free-form (list-directed) reader.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "util/ftext.hpp"

namespace harlox::fmt {

// Integer field, blanks ignored: an optional sign and digits, blanks anywhere
// skipped. An all-blank field reads 0. Anything else (a letter, a point, a sign
// with no digit) and values outside the 32-bit range are unreadable: false, and
// out is left unchanged.
bool read_int_field(std::string_view field, std::int32_t& out);

// Real field, blanks ignored: an optional sign, digits with an optional point,
// an optional exponent (E or D, either case, then a signed or unsigned integer).
// A number without a point is a whole number. An all-blank field reads 0.
// "inf", "nan", hexadecimal, an exponent with no letter ("1+3") and values that
// overflow the type are unreadable: false, and out is left unchanged. A value
// too small for the type reads as the nearest representable one (possibly 0).
bool read_real_field(std::string_view field, float& out);
bool read_real_field(std::string_view field, double& out);

// Truncation toward zero that saturates to the 32-bit range; NaN gives 0.
std::int32_t trunc_to_i32(double x);

// A target of the free-form reader. A text target receives the item cut or
// blank-padded to its length.
using Target = std::variant<std::int32_t*, float*, double*, TextRef>;

enum class Status {
  Done,      // every target has had its item, or a '/' ended the list
  NeedMore,  // the record ended first: feed the next record to continue, or stop
  Bad,       // an unreadable item: reading stopped there
};

// Free-form input into a list of targets, one record at a time:
//  - items are separated by commas, blanks or tabs (several blanks count as one);
//    the end of a record counts as a blank;
//  - an empty item (two commas with only blanks between, or a comma before the
//    first item) leaves its target unchanged;
//  - '/' ends the list: the remaining targets keep their values;
//  - r*v stands for r items of value v, r* for r empty items;
//  - a text in apostrophes or quotation marks (a doubled one stands for one) is
//    one item, blanks, commas and slashes included; an unquoted text item runs
//    up to the next separator;
//  - an integer item is an optional sign and digits ("1.5" is unreadable for an
//    integer target); a real item has the forms of the real field; a quoted
//    text is unreadable for a number target.
// Targets read before an unreadable item keep their new values; nothing is
// reported. After Done or Bad further records are ignored.
class ListReader {
 public:
  explicit ListReader(std::span<const Target> targets);

  Status feed(std::string_view record);

  // Targets that received a value.
  int items_read() const { return items_read_; }
  // Targets passed so far: given a value or left by an empty item.
  int targets_passed() const { return static_cast<int>(next_); }
  Status status() const { return status_; }

 private:
  bool store(std::string_view token, bool quoted);

  std::vector<Target> targets_;
  std::size_t next_ = 0;
  int items_read_ = 0;
  bool after_value_ = false;  // a value (or r*) was read and its separator not yet seen
  Status status_ = Status::NeedMore;
};

// Reads one record free-form into the targets (no continuation onto further
// records): Done, NeedMore (the record ended before the last target) or Bad.
Status read_list(std::string_view record, std::span<const Target> targets);

namespace detail {
inline Target to_target(std::int32_t& v) { return &v; }
inline Target to_target(float& v) { return &v; }
inline Target to_target(double& v) { return &v; }
inline Target to_target(TextRef v) { return v; }
inline Target to_target(char& v) { return TextRef(&v, 1); }
template <std::size_t N>
Target to_target(FText<N>& v) {
  return TextRef(v);
}
}  // namespace detail

// read_list with the targets given as references: read_list_v(line, x1, x2, x3).
template <class... T>
Status read_list_v(std::string_view record, T&&... targets) {
  static_assert(sizeof...(T) > 0, "no targets");
  const Target list[] = {detail::to_target(targets)...};
  return read_list(record, std::span<const Target>(list, sizeof...(T)));
}

}  // namespace harlox::fmt
