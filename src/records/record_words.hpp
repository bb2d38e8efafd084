// Word-level access to the shared records.
//
// A shared record is a byte image of a data file: 32-bit words numbered from
// 1, integers, reals and blank-padded text in a fixed order. The helpers here
// look at a record as raw words and bytes (for file transfer, whole-block
// copies and comparisons); they go through memcpy, so they never read a real
// through an integer or the reverse.
//
// The accessor macros give the other names of words that a record already
// holds under one name:
//   HARLOX_SAME(NAME, WORDS, T)   NAME() is the member WORDS itself, of type T;
//   HARLOX_OVER(NAME, FIRST, T)   NAME() views the words from FIRST on as a T of
//                                 another shape: an array over a run of words
//                                 that all hold T's element type, or text over
//                                 integer words (character access may alias
//                                 any object, so the text views are safe);
//   HARLOX_BITS(NAME, WORD, T)    NAME() and set_NAME() read and write the bits
//                                 of WORD as a T of another type, by copy.
// The type comes last because it may hold commas.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace harlox {

// A run of words of a record, numbered from 1 as in the data files.
struct WordRange {
  std::int32_t first;
  std::int32_t last;
  constexpr std::int32_t count() const { return last - first + 1; }
  constexpr std::size_t byte_offset() const { return 4u * static_cast<std::size_t>(first - 1); }
  constexpr std::size_t byte_count() const { return 4u * static_cast<std::size_t>(count()); }
};

// The whole record as bytes.
template <class R>
std::span<std::byte, sizeof(R)> record_bytes(R& r) {
  return std::span<std::byte, sizeof(R)>(reinterpret_cast<std::byte*>(&r), sizeof(R));
}
template <class R>
std::span<const std::byte, sizeof(R)> record_bytes(const R& r) {
  return std::span<const std::byte, sizeof(R)>(reinterpret_cast<const std::byte*>(&r), sizeof(R));
}

// The bytes of a run of words.
template <class R>
std::span<std::byte> record_bytes(R& r, WordRange w) {
  assert(w.first >= 1 && w.first <= w.last + 1 && w.byte_offset() + w.byte_count() <= sizeof(R));
  return record_bytes(r).subspan(w.byte_offset(), w.byte_count());
}
template <class R>
std::span<const std::byte> record_bytes(const R& r, WordRange w) {
  assert(w.first >= 1 && w.first <= w.last + 1 && w.byte_offset() + w.byte_count() <= sizeof(R));
  return record_bytes(r).subspan(w.byte_offset(), w.byte_count());
}

// Word n (from 1) as an integer, whatever the member there holds.
template <class R>
std::int32_t record_word(const R& r, std::int32_t n) {
  assert(n >= 1 && 4u * static_cast<std::size_t>(n) <= sizeof(R));
  std::int32_t v;
  std::memcpy(&v, reinterpret_cast<const std::byte*>(&r) + 4u * static_cast<std::size_t>(n - 1), 4);
  return v;
}
template <class R>
void set_record_word(R& r, std::int32_t n, std::int32_t v) {
  assert(n >= 1 && 4u * static_cast<std::size_t>(n) <= sizeof(R));
  std::memcpy(reinterpret_cast<std::byte*>(&r) + 4u * static_cast<std::size_t>(n - 1), &v, 4);
}

// The word number (from 1) at which a member or an element of r starts.
template <class R>
std::int32_t word_number(const R& r, const void* member) {
  auto d = reinterpret_cast<const std::byte*>(member) - reinterpret_cast<const std::byte*>(&r);
  assert(d >= 0 && static_cast<std::size_t>(d) < sizeof(R) && d % 4 == 0);
  return static_cast<std::int32_t>(d / 4 + 1);
}

}  // namespace harlox

#define HARLOX_SAME(NAME, WORDS, ...)                \
  __VA_ARGS__& NAME() { return WORDS; }              \
  const __VA_ARGS__& NAME() const { return WORDS; }

#define HARLOX_OVER(NAME, FIRST, ...)                                                \
  __VA_ARGS__& NAME() { return *reinterpret_cast<__VA_ARGS__*>(&(FIRST)); }          \
  const __VA_ARGS__& NAME() const { return *reinterpret_cast<const __VA_ARGS__*>(&(FIRST)); }

#define HARLOX_BITS(NAME, WORD, ...)                                  \
  __VA_ARGS__ NAME() const {                                          \
    __VA_ARGS__ v;                                                    \
    static_assert(sizeof v == sizeof(WORD));                          \
    std::memcpy(&v, &(WORD), sizeof v);                               \
    return v;                                                         \
  }                                                                   \
  void set_##NAME(__VA_ARGS__ v) { std::memcpy(&(WORD), &v, sizeof v); }
