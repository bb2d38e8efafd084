// Column-major arrays with Fortran-style bounds (1-based by default).
//
// The shared records are byte images of the data files, so an array here is
// exactly its elements laid out column after column: no padding, no extra
// members. FArray<float, 150, 25> is a 150 x 25 array indexed (1..150, 1..25);
// FArrayB lets a dimension start elsewhere, e.g. FArrayB<int32_t, Dim{0, 100}>.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace harlox {

struct Dim {
  int lo;
  int hi;
  constexpr int extent() const { return hi - lo + 1; }
};

template <typename T, Dim... D>
struct FArrayB {
  static_assert(sizeof...(D) >= 1, "an array needs at least one dimension");
  static constexpr std::size_t rank = sizeof...(D);
  static constexpr std::array<Dim, rank> dims{D...};
  static constexpr std::size_t count = (static_cast<std::size_t>(D.extent()) * ...);

  T v[count];

  // Element by Fortran subscripts.
  template <typename... I>
  constexpr T& operator()(I... idx) {
    return v[offset(static_cast<int>(idx)...)];
  }
  template <typename... I>
  constexpr const T& operator()(I... idx) const {
    return v[offset(static_cast<int>(idx)...)];
  }

  // Zero-based offset of an element in the column-major storage.
  template <typename... I>
  static constexpr std::size_t offset(I... idx) {
    static_assert(sizeof...(I) == rank, "wrong number of subscripts");
    const int sub[rank] = {static_cast<int>(idx)...};
    std::size_t off = 0;
    std::size_t stride = 1;
    for (std::size_t k = 0; k < rank; ++k) {
      assert(sub[k] >= dims[k].lo && sub[k] <= dims[k].hi);
      off += static_cast<std::size_t>(sub[k] - dims[k].lo) * stride;
      stride *= static_cast<std::size_t>(dims[k].extent());
    }
    return off;
  }

  // Storage as one flat run (the Fortran habit of passing A(1) as a vector).
  constexpr T* data() { return v; }
  constexpr const T* data() const { return v; }
  static constexpr std::size_t size() { return count; }
  constexpr T* begin() { return v; }
  constexpr T* end() { return v + count; }
  constexpr const T* begin() const { return v; }
  constexpr const T* end() const { return v + count; }

  // Pointer to an element, for passing a column or a tail to a routine.
  template <typename... I>
  constexpr T* at(I... idx) { return v + offset(static_cast<int>(idx)...); }
  template <typename... I>
  constexpr const T* at(I... idx) const { return v + offset(static_cast<int>(idx)...); }

  void fill(const T& x) {
    for (auto& e : v) e = x;
  }
};

template <typename T, int... N>
using FArray = FArrayB<T, Dim{1, N}...>;

}  // namespace harlox
