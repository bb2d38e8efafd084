// Fixed-length, blank-padded texts, as stored in the records and passed to
// routines that work on "the caller's length".
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace harlox {

template <std::size_t N>
struct FText {
  char c[N];

  constexpr FText() { std::fill(c, c + N, ' '); }
  constexpr FText(std::string_view s) { assign(s); }  // NOLINT: texts convert freely

  // Copy s, cutting it at N characters or padding it with blanks.
  constexpr void assign(std::string_view s) {
    std::size_t n = std::min(N, s.size());
    std::copy(s.data(), s.data() + n, c);
    std::fill(c + n, c + N, ' ');
  }
  constexpr FText& operator=(std::string_view s) {
    assign(s);
    return *this;
  }

  static constexpr std::size_t size() { return N; }
  constexpr char* data() { return c; }
  constexpr const char* data() const { return c; }
  constexpr char& operator[](std::size_t i) { return c[i]; }
  constexpr const char& operator[](std::size_t i) const { return c[i]; }

  // The whole text, trailing blanks included.
  constexpr std::string_view view() const { return std::string_view(c, N); }
  // The text without its trailing blanks.
  constexpr std::string_view trimmed() const {
    std::size_t n = N;
    while (n > 0 && c[n - 1] == ' ') --n;
    return std::string_view(c, n);
  }
  std::string str() const { return std::string(view()); }

  bool operator==(std::string_view s) const { return trimmed() == trim_right(s); }

 private:
  static std::string_view trim_right(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
  }
};

// A text of the caller's length, for out-arguments that work on any FText or buffer.
struct TextRef {
  char* p;
  int len;

  template <std::size_t N>
  TextRef(FText<N>& t) : p(t.data()), len(static_cast<int>(N)) {}  // NOLINT
  TextRef(char* ptr, int n) : p(ptr), len(n) {}

  std::string_view view() const { return std::string_view(p, static_cast<std::size_t>(len)); }
  void assign(std::string_view s) const {
    std::size_t n = std::min(static_cast<std::size_t>(len), s.size());
    std::copy(s.data(), s.data() + n, p);
    std::fill(p + n, p + len, ' ');
  }
};

}  // namespace harlox
