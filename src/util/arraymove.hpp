// Exchanges of two values, copies and exchanges of runs of array elements,
// integer/real array conversion, and zeroing of sub-blocks of 1-, 2- and
// 3-dimensional arrays.
//
// Each copy moves one element at a time, in a fixed direction, so a move
// between overlapping runs is well defined:
//   MOVCOM, MOVREL, MOVDP, MOVUP  first to last: correct when the destination
//                                 starts below the source;
//   MOVDWN                        last to first: correct when the destination
//                                 starts above the source, by any amount;
//   MOVDWN2, MOVDWN3              items last to first, the words of an item
//                                 first to last: correct when the destination
//                                 lies above the source by at least one item.
// The data-file upgrades widen the case record in place with the last-to-first
// copies and then zero the room that opened with the CLEAR routines.
//
// Routines on "words" accept arrays of any 32-bit element type (int32_t,
// float, ...) and copy them bit for bit; the copies go through bytes, so a
// record's reals may be moved as words. Indices are 1-based, the first index
// varies fastest. A count of 0 or less, or a range whose end lies below its
// start, does nothing. Nothing checks indices or counts against the real size
// of the arrays: the caller keeps them inside.
#pragma once

#include <complex>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "util/ftext.hpp"

namespace harlox {

// Any element type that is one 32-bit word.
template <class T>
concept Word32 = std::is_trivially_copyable_v<std::remove_const_t<T>> && sizeof(T) == 4;

namespace arraymove_detail {
// The byte-level cores of the word routines.
void words_first_to_last(std::int32_t n, const void* from, void* to);
void words_last_to_first(std::int32_t n, const void* from, void* to);
void items_last_to_first(std::int32_t n, int words_per_item, const void* from, void* to);
void swap_words(std::int32_t n, void* a, void* b);
// Zeroes `count` words starting `first` words into `base`.
void zero_words(void* base, std::ptrdiff_t first, std::ptrdiff_t count);
}  // namespace arraymove_detail

// Exchanges of two values.
void SWAPX(float& XITEM1, float& XITEM2);
void SWAPI(std::int32_t& ITEM1, std::int32_t& ITEM2);
// Exchanges two texts through a 79-character work area: each receiver gets
// the other text cut or padded with blanks to its own length, and of a text
// longer than 79 characters only the first 79 reach the other argument.
void SWAPC(TextRef CITEM1, TextRef CITEM2);
void SWPVAL(float& X1, float& X2);
void DSWPVAL(double& DX1, double& DX2);
void CSWPVAL(std::complex<float>& CX1, std::complex<float>& CX2);

// Exchanges ISRC(I) and IDEST(I), I = 1 to N, first to last.
template <Word32 A, Word32 B>
void SWPCOM(std::int32_t N, A* ISRC, B* IDEST) {
  arraymove_detail::swap_words(N, ISRC, IDEST);
}

// ITO(I) = IFROM(I), I = 1 to N, first to last.
template <Word32 A, Word32 B>
void MOVCOM(std::int32_t N, const A* IFROM, B* ITO) {
  arraymove_detail::words_first_to_last(N, IFROM, ITO);
}
void MOVREL(std::int32_t N, const float* RFROM, float* RTO);
void MOVDP(std::int32_t N, const double* DPFROM, double* DPTO);
template <Word32 A, Word32 B>
void MOVUP(std::int32_t N, const A* IFROM, B* ITO) {
  arraymove_detail::words_first_to_last(N, IFROM, ITO);
}

// ITO(I) = IFROM(I), I = N down to 1.
template <Word32 A, Word32 B>
void MOVDWN(std::int32_t N, const A* IFROM, B* ITO) {
  arraymove_detail::words_last_to_first(N, IFROM, ITO);
}
// N items of two words (arrays of 2 N words): items N down to 1, inside an
// item word 1 then word 2.
template <Word32 A, Word32 B>
void MOVDWN2(std::int32_t N, const A* IFROM, B* ITO) {
  arraymove_detail::items_last_to_first(N, 2, IFROM, ITO);
}
// N items of three words (arrays of 3 N words), as MOVDWN2.
template <Word32 A, Word32 B>
void MOVDWN3(std::int32_t N, const A* IFROM, B* ITO) {
  arraymove_detail::items_last_to_first(N, 3, IFROM, ITO);
}

// IFLAG > 0: RARRAY(I) = NARRAY(I) as a real; otherwise NARRAY(I) = RARRAY(I)
// truncated toward zero (saturated to the 32-bit range, NaN gives 0);
// I = 1 to NTOGO.
void FILLUP(std::int32_t* NARRAY, float* RARRAY, std::int32_t IFLAG, std::int32_t NTOGO);

// Zero (the all-zero word: integer 0 and real 0.0) in the given index ranges.
// The last dimension takes no part in the addressing.
template <Word32 T>
void CLEAR_1D(T* ARRAY, std::int32_t N1, std::int32_t N1_start, std::int32_t N1_end) {
  (void)N1;
  if (N1_end < N1_start) return;
  arraymove_detail::zero_words(ARRAY, std::ptrdiff_t{N1_start} - 1,
                               std::ptrdiff_t{N1_end} - N1_start + 1);
}

template <Word32 T>
void CLEAR_2D(T* ARRAY, std::int32_t N1, std::int32_t N2, std::int32_t N1_start, std::int32_t N1_end,
              std::int32_t N2_start, std::int32_t N2_end) {
  (void)N2;
  if (N1_end < N1_start) return;
  for (std::ptrdiff_t j = N2_start; j <= N2_end; ++j) {
    arraymove_detail::zero_words(ARRAY, std::ptrdiff_t{N1_start} - 1 + std::ptrdiff_t{N1} * (j - 1),
                                 std::ptrdiff_t{N1_end} - N1_start + 1);
  }
}

template <Word32 T>
void CLEAR_3D(T* ARRAY, std::int32_t N1, std::int32_t N2, std::int32_t N3, std::int32_t N1_start,
              std::int32_t N1_end, std::int32_t N2_start, std::int32_t N2_end, std::int32_t N3_start,
              std::int32_t N3_end) {
  (void)N3;
  if (N1_end < N1_start) return;
  const std::ptrdiff_t plane = std::ptrdiff_t{N1} * N2;
  for (std::ptrdiff_t k = N3_start; k <= N3_end; ++k) {
    for (std::ptrdiff_t j = N2_start; j <= N2_end; ++j) {
      arraymove_detail::zero_words(
          ARRAY, std::ptrdiff_t{N1_start} - 1 + std::ptrdiff_t{N1} * (j - 1) + plane * (k - 1),
          std::ptrdiff_t{N1_end} - N1_start + 1);
    }
  }
}

}  // namespace harlox
