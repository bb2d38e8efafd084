// Fortran-style field notation for every report and screen line, and the
// free-form (list-directed) writer.
//
// A layout is the text of a Fortran format, outer parentheses included:
//   "(1X,A,I5,F8.2,1P,3E12.3)"
// Supported: Iw Iw.m Fw.d Ew.d Ew.dEe ESw.d ESw.dEe Aw A Lw nX Tn TLn TRn kP,
// quoted text ('...' or "...", a doubled quote stands for one), nH text,
// repeat counts before fields, slashes and parenthesised groups, nested
// groups, '/', ':', '$' (or '\') and format reversion. Blanks outside quoted
// text are ignored and descriptors may be written in either case.
//
// Rules that are this system's own (not all compilers agree):
//  - Fw.d writes no zero before the point when the value rounds to a nonzero
//    magnitude below 1 (0.5 in F6.2 is "   .50"); an exact zero is the point and
//    d zeros ("   .00"); a nonzero value that rounds to zero keeps the zero
//    ("  0.00", " -0.00" for a negative one). When d is 0 the zero is always
//    written ("0."), so that the field holds a digit. Where the field has no room
//    for such a zero it is left out before giving up to asterisks.
//  - A negative zero (-0.0) is written as zero, without a sign, in every field.
//  - kP scales only the E fields that follow it in the layout (F fields are never
//    scaled); it stays in force across format reversion.
//  - Ew.d with a scale factor of 0 writes the zero before the point when the
//    field has room ("0.1234E+05"); exponents beyond 99 drop the E ("0.100-119").
//  - Rounding is to nearest on the exact binary value (ties to even), as the C
//    library does: 0.125 in F5.2 is " 0.12".
//  - nX and TRn write blanks up to the new position, so "(1X)" is a line holding
//    one blank; Tn and TLn only move the position (gaps are filled with blanks
//    when something is written beyond them).
//  - An integer item in an F or E field is written as its real value; a real
//    item in an I field is written truncated toward zero (asterisks when it is
//    not finite or does not fit); a bool in an I field is 1 or 0; an integer in
//    an L field is true when nonzero. A text in a numeric field, or a number in
//    an A field, is a programming error.
//  - Output stops at the first data field (or ':') with no item left; text and
//    positioning before it are still written. Items left at the end of the layout
//    start a new record and resume at the last group at the outer level, or at
//    the start of the layout when it has no group.
//
// Bad layout text, and a layout that cannot take its items, is a programming
// error: std::logic_error naming the layout. A layout written as a literal (or
// a constexpr text) is parsed while the program is built, so bad text there
// fails the build; one made at run time goes through runtime() and is checked
// at its first use.
#pragma once

#include <array>
#include <climits>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "util/format_layout.hpp"
#include "util/ftext.hpp"

namespace harlox::fmt {

using Item = std::variant<std::int32_t, float, double, std::string_view, bool>;

// The lines one formatted write produces. keep_open: the layout ended with '$',
// so the last line is left open (no line end) for the answer typed after it.
struct Record {
  std::vector<std::string> lines;
  bool keep_open = false;
};

// Format items through a layout given as text. Parsed layouts are cached by
// their text (per thread), so repeated calls do not parse again.
Record format(std::string_view layout, std::span<const Item> items);

// One free-form (list-directed) record: it starts with one blank; each number
// is two blanks (or a blank and a minus sign) and its value (integers as they
// are; reals with six significant digits, fixed-point for 0.1 <= |x| < 1e6 and
// for 0, as ".000000", exponent form "1.230000E-02" otherwise); a text follows
// a number after one blank and follows a text or the record start directly.
std::string free_form(std::span<const Item> items);

// The same into this thread's buffers, which keep their storage from one
// write to the next: the writes of report lines allocate nothing once the
// buffers have grown. The result holds until the next call of either.
const Record& format_reused(std::string_view layout, std::span<const Item> items);
const std::string& free_form_reused(std::span<const Item> items);
// free_form into OUT (its storage reused).
void free_form_into(std::string& out, std::span<const Item> items);
// This thread's reused item list, emptied, for the items of a write whose
// arguments include ranges; good until the next call.
std::vector<Item>& reused_items();

// Throws away every cached layout and zeroes the parse count (tests; the
// cache also bounds itself).
void clear_layout_cache();
// How many layout texts this thread has parsed since the cache was last
// cleared (a diagnostic for tests).
std::size_t layouts_parsed();

// The layout of a formatted write. Built from a constant text it is checked
// at compile time; runtime() takes a text made while the program runs.
class LayoutText {
 public:
  template <class T>
    requires std::is_convertible_v<const T&, std::string_view>
  consteval LayoutText(const T& text) : text_(text) {  // NOLINT: implicit on purpose
    detail::check_layout(text_);
  }
  friend constexpr LayoutText runtime(std::string_view text);
  constexpr std::string_view view() const { return text_; }

 private:
  struct Unchecked {};
  constexpr LayoutText(std::string_view text, Unchecked) : text_(text) {}
  std::string_view text_;
};

// A layout made at run time (a format chosen by a code, say), checked when it
// is first parsed.
constexpr LayoutText runtime(std::string_view text) { return LayoutText(text, LayoutText::Unchecked{}); }

namespace detail {

template <class T>
struct is_ftext : std::false_type {};
template <std::size_t N>
struct is_ftext<FText<N>> : std::true_type {};

template <class T>
concept TextLike = std::is_convertible_v<const T&, std::string_view> || is_ftext<T>::value ||
                   std::is_same_v<T, TextRef>;

// A scalar that converts to one item.
template <class T>
concept Scalar = std::is_arithmetic_v<T> || TextLike<T> || std::is_array_v<T>;

inline std::int32_t saturate_i32(long long v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(v);
}

template <class T>
Item to_item(const T& v) {
  using U = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<U, bool>) {
    return Item(v);
  } else if constexpr (std::is_same_v<U, char>) {
    return Item(std::string_view(&v, 1));
  } else if constexpr (std::is_integral_v<U>) {
    if constexpr (std::is_signed_v<U> && sizeof(U) <= 4) {
      return Item(static_cast<std::int32_t>(v));
    } else if constexpr (std::is_unsigned_v<U>) {
      return Item(v > static_cast<unsigned long long>(INT32_MAX) ? INT32_MAX
                                                                 : static_cast<std::int32_t>(v));
    } else {
      return Item(saturate_i32(static_cast<long long>(v)));
    }
  } else if constexpr (std::is_same_v<U, float>) {
    return Item(v);
  } else if constexpr (std::is_floating_point_v<U>) {
    return Item(static_cast<double>(v));
  } else if constexpr (std::is_array_v<U> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<U>>, char>) {
    // A literal, or a blank-padded char array with no terminator: never read past it.
    return Item(std::string_view(v, strnlen(v, std::extent_v<U>)));
  } else if constexpr (is_ftext<U>::value || std::is_same_v<U, TextRef>) {
    return Item(v.view());
  } else {
    static_assert(std::is_convertible_v<const U&, std::string_view>, "not a formattable item");
    return Item(std::string_view(v));
  }
}

template <class T>
constexpr bool is_scalar_arg() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_array_v<U>) return std::is_same_v<std::remove_cv_t<std::remove_extent_t<U>>, char>;
  return Scalar<U>;
}

// Appends the items of one argument: a scalar, or a range of scalars (an array
// written element by element, as a Fortran output list does).
template <class T>
void append(std::vector<Item>& out, const T& v) {
  if constexpr (is_scalar_arg<T>()) {
    out.push_back(to_item(v));
  } else {
    static_assert(std::ranges::range<const T>, "not a formattable item or range");
    for (const auto& e : v) out.push_back(to_item(e));
  }
}

}  // namespace detail

// format and free_form with the items given as arguments. Integers of any
// width become 32-bit items (saturated), a char is a one-character text, char
// arrays, std::string, FText and TextRef are texts at their full length
// (trailing blanks included), and a range (vector, span, C array, FArray) is
// written element by element.
template <class... A>
Record format_v(LayoutText layout, const A&... args) {
  if constexpr ((detail::is_scalar_arg<A>() && ...)) {
    const std::array<Item, sizeof...(A)> items{detail::to_item(args)...};
    return format(layout.view(), std::span<const Item>(items.data(), items.size()));
  } else {
    std::vector<Item> items;
    (detail::append(items, args), ...);
    return format(layout.view(), items);
  }
}

// format_v and free_form_v into this thread's reused buffers.
template <class... A>
const Record& format_reused_v(LayoutText layout, const A&... args) {
  if constexpr ((detail::is_scalar_arg<A>() && ...)) {
    const std::array<Item, sizeof...(A)> items{detail::to_item(args)...};
    return format_reused(layout.view(), std::span<const Item>(items.data(), items.size()));
  } else {
    std::vector<Item>& items = reused_items();
    (detail::append(items, args), ...);
    return format_reused(layout.view(), items);
  }
}

template <class... A>
const std::string& free_form_reused_v(const A&... args) {
  if constexpr ((detail::is_scalar_arg<A>() && ...)) {
    const std::array<Item, sizeof...(A)> items{detail::to_item(args)...};
    return free_form_reused(std::span<const Item>(items.data(), items.size()));
  } else {
    std::vector<Item>& items = reused_items();
    (detail::append(items, args), ...);
    return free_form_reused(items);
  }
}

template <class... A>
std::string free_form_v(const A&... args) {
  if constexpr ((detail::is_scalar_arg<A>() && ...)) {
    const std::array<Item, sizeof...(A)> items{detail::to_item(args)...};
    return free_form(std::span<const Item>(items.data(), items.size()));
  } else {
    std::vector<Item> items;
    (detail::append(items, args), ...);
    return free_form(items);
  }
}

}  // namespace harlox::fmt
