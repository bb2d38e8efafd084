#include "util/arraymove.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace harlox {

namespace arraymove_detail {

namespace {

constexpr std::size_t kWord = 4;

// One word from one place to another. The element-at-a-time walk of the
// callers is what makes overlapping moves well defined, so every word goes on
// its own (the compiler may not merge the walk into a block copy, because the
// two runs may overlap).
inline void copy_word(const unsigned char* from, unsigned char* to, std::ptrdiff_t i) {
  unsigned char w[kWord];
  std::memcpy(w, from + i * static_cast<std::ptrdiff_t>(kWord), kWord);
  std::memcpy(to + i * static_cast<std::ptrdiff_t>(kWord), w, kWord);
}

}  // namespace

void words_first_to_last(std::int32_t n, const void* from, void* to) {
  const auto* f = static_cast<const unsigned char*>(from);
  auto* t = static_cast<unsigned char*>(to);
  for (std::ptrdiff_t i = 0; i < n; ++i) copy_word(f, t, i);
}

void words_last_to_first(std::int32_t n, const void* from, void* to) {
  const auto* f = static_cast<const unsigned char*>(from);
  auto* t = static_cast<unsigned char*>(to);
  for (std::ptrdiff_t i = std::ptrdiff_t{n} - 1; i >= 0; --i) copy_word(f, t, i);
}

void items_last_to_first(std::int32_t n, int words_per_item, const void* from, void* to) {
  const auto* f = static_cast<const unsigned char*>(from);
  auto* t = static_cast<unsigned char*>(to);
  for (std::ptrdiff_t item = std::ptrdiff_t{n} - 1; item >= 0; --item) {
    for (std::ptrdiff_t w = 0; w < words_per_item; ++w) copy_word(f, t, item * words_per_item + w);
  }
}

void swap_words(std::int32_t n, void* a, void* b) {
  auto* pa = static_cast<unsigned char*>(a);
  auto* pb = static_cast<unsigned char*>(b);
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    unsigned char wa[kWord];
    unsigned char wb[kWord];
    const std::ptrdiff_t off = i * static_cast<std::ptrdiff_t>(kWord);
    std::memcpy(wa, pa + off, kWord);
    std::memcpy(wb, pb + off, kWord);
    std::memcpy(pa + off, wb, kWord);
    std::memcpy(pb + off, wa, kWord);
  }
}

void zero_words(void* base, std::ptrdiff_t first, std::ptrdiff_t count) {
  if (count <= 0) return;
  auto* p = static_cast<unsigned char*>(base) + first * static_cast<std::ptrdiff_t>(kWord);
  std::memset(p, 0, static_cast<std::size_t>(count) * kWord);
}

}  // namespace arraymove_detail

void SWAPX(float& XITEM1, float& XITEM2) { std::swap(XITEM1, XITEM2); }

void SWAPI(std::int32_t& ITEM1, std::int32_t& ITEM2) { std::swap(ITEM1, ITEM2); }

void SWAPC(TextRef CITEM1, TextRef CITEM2) {
  FText<79> work(CITEM1.view());
  // The source view of CITEM2 is read before CITEM1 changes; the two texts
  // are distinct variables at every call.
  CITEM1.assign(CITEM2.view());
  CITEM2.assign(work.view());
}

void SWPVAL(float& X1, float& X2) { std::swap(X1, X2); }

void DSWPVAL(double& DX1, double& DX2) { std::swap(DX1, DX2); }

void CSWPVAL(std::complex<float>& CX1, std::complex<float>& CX2) { std::swap(CX1, CX2); }

void MOVREL(std::int32_t N, const float* RFROM, float* RTO) {
  arraymove_detail::words_first_to_last(N, RFROM, RTO);
}

void MOVDP(std::int32_t N, const double* DPFROM, double* DPTO) {
  // Element by element, first to last, like the word copies.
  for (std::ptrdiff_t i = 0; i < N; ++i) {
    const double v = DPFROM[i];
    DPTO[i] = v;
  }
}

void FILLUP(std::int32_t* NARRAY, float* RARRAY, std::int32_t IFLAG, std::int32_t NTOGO) {
  if (IFLAG > 0) {
    for (std::ptrdiff_t i = 0; i < NTOGO; ++i) RARRAY[i] = static_cast<float>(NARRAY[i]);
    return;
  }
  for (std::ptrdiff_t i = 0; i < NTOGO; ++i) {
    const float x = RARRAY[i];
    std::int32_t n = 0;
    if (std::isnan(x)) {
      n = 0;
    } else if (x >= 2147483648.0f) {
      n = std::numeric_limits<std::int32_t>::max();
    } else if (x <= -2147483648.0f) {
      n = std::numeric_limits<std::int32_t>::min();
    } else {
      n = static_cast<std::int32_t>(x);  // truncates toward zero
    }
    NARRAY[i] = n;
  }
}

}  // namespace harlox
