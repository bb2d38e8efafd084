/*
 * Works out from array shapes alone which word of the older layout stands at each word of the
 * current one, and builds test files in the older layout. The shape table drives a forward map,
 * built once on first use, and the reverse map is that one inverted. The setters look words up in
 * the forward map, so a test names a word by its current place while the bytes come out in the
 * older order.
 */
#include "support/old_layout.hpp"

#include <cstring>
#include <stdexcept>

namespace harlox::testing {

namespace {

std::int32_t product(const std::vector<std::int32_t>& d) {
  std::int32_t n = 1;
  for (auto x : d) n *= x;
  return n;
}

}  // namespace

// Rows must stand in ascending order of first word and must not overlap, because the map is built
// in one forward pass. No older extent may exceed its newer one; an older extent of 0 marks an
// array that is wholly new.
const std::vector<GrownArray>& grown_arrays() {
  static const std::vector<GrownArray> rows = {
      {498, {2}, {202}},                   // RTPCM1 (2), then RTPCM2 (200), all new
      {800, {4}, {104}},                   // ITPCM6
      {905, {3, 49}, {3, 149}},            // RACC
      {1987, {0}, {1}},                    // TOPCOM_LAST
      {2034, {4}, {104}},                  // BTPCM6
      {2139, {3, 49}, {3, 149}},           // BRACC
      {5018, {9}, {109}},                  // IDUM0
      {5127, {50}, {150}},                 // STRESS_STRAIN_FILE
      {5277, {50}, {150}},                 // ANCTYP
      {5427, {51, 50}, {151, 150}},        // LINTYP
      {28077, {50}, {150}},                // NLINE
      {28229, {50}, {150}},                // NELEM
      {28384, {50}, {150}},                // IDYNEV
      {28582, {2, 10, 50}, {2, 25, 150}},  // ISCOMP
      {36082, {10, 50}, {25, 150}},        // SLEN
      {39832, {10, 50}, {25, 150}},        // DIAM
      {43582, {10, 50}, {25, 150}},        // WETWT
      {47332, {3, 10, 50}, {3, 25, 150}},  // ALPHA
      {58582, {10, 50}, {25, 150}},        // TBRK
      {62332, {50}, {150}},                // HTENS
      {62482, {3, 50}, {3, 150}},          // RFLD
      {62932, {10, 50}, {25, 150}},        // COFMST
      {66682, {10, 50}, {25, 150}},        // COFDMT
      {70432, {10, 50}, {25, 150}},        // DRYWT
      {74182, {10, 50}, {25, 150}},        // MOORDUMMY
      {77932, {50}, {150}},                // ANGDEP
      {78082, {50}, {150}},                // ANCHGT
      {78236, {50}, {150}},                // BOTFRC
      {78417, {17}, {217}},                // DUMCOM
  };
  return rows;
}

const std::vector<std::int32_t>& old_word_at() {
  static const std::vector<std::int32_t> map = [] {
    std::vector<std::int32_t> m(kCurrentLayoutWords + 1, 0);
    std::int32_t at_new = 1;
    std::int32_t at_old = 1;
    // Maps the words between widened arrays one for one. Words 1 to 497 map to themselves; after
    // the first row turns 2 words into 202, word 700 maps to 500.
    auto same_shape = [&](std::int32_t until_new) {
      for (; at_new < until_new; ++at_new, ++at_old) m[static_cast<std::size_t>(at_new)] = at_old;
    };
    for (const GrownArray& g : grown_arrays()) {
      same_shape(g.first);
      // Walk the old index space, first index fastest.
      const std::size_t rank = g.old_dims.size();
      const std::int32_t old_count = product(g.old_dims);
      std::vector<std::int32_t> idx(rank, 0);
      for (std::int32_t k = 0; k < old_count; ++k) {
        // Each shape has its own strides: in {10, 50} grown to {25, 150}, index (0, 1) lies 10
        // words in before and 25 after.
        std::int32_t off_old = 0, off_new = 0, stride_old = 1, stride_new = 1;
        for (std::size_t d = 0; d < rank; ++d) {
          off_old += idx[d] * stride_old;
          off_new += idx[d] * stride_new;
          stride_old *= g.old_dims[d];
          stride_new *= g.new_dims[d];
        }
        m[static_cast<std::size_t>(g.first + off_new)] = at_old + off_old;
        // Carries like an odometer: in {10, 50}, (9, 0) is followed by (0, 1).
        for (std::size_t d = 0; d < rank; ++d) {
          if (++idx[d] < g.old_dims[d]) break;
          idx[d] = 0;
        }
      }
      // Steps over the whole widened array, so places not visited above keep 0.
      at_new = g.first + product(g.new_dims);
      at_old += old_count;
    }
    same_shape(kCurrentLayoutWords + 1);
    // at_old now stands one past the last older word, so table rows whose older counts do not add
    // up stop here.
    if (at_old != kOldLayoutWords + 1) throw std::logic_error("the old layout does not come to 13,784 words");
    return m;
  }();
  return map;
}

std::int32_t new_place_of_old(std::int32_t w) {
  static const std::vector<std::int32_t> inverse = [] {
    std::vector<std::int32_t> v(kOldLayoutWords + 1, 0);
    const auto& m = old_word_at();
    for (std::int32_t n = 1; n <= kCurrentLayoutWords; ++n) {
      const std::int32_t old = m[static_cast<std::size_t>(n)];
      if (old != 0) v[static_cast<std::size_t>(old)] = n;
    }
    return v;
  }();
  if (w < 1 || w > kOldLayoutWords) return 0;
  return inverse[static_cast<std::size_t>(w)];
}

OldLayoutFile::OldLayoutFile() : words_(kOldLayoutWords) {
  for (std::int32_t w = 1; w <= kOldLayoutWords; ++w) words_[static_cast<std::size_t>(w - 1)] = w;
}

OldLayoutFile& OldLayoutFile::set(std::int32_t current_word, std::int32_t value) {
  if (current_word < 1 || current_word > kCurrentLayoutWords) {
    throw std::logic_error("word " + std::to_string(current_word) + " is outside the data file");
  }
  // The map counts from 1 and words_ from 0: word 700 writes older word 500 at index 499, while
  // the added word 500 gives 0 and throws.
  const std::int32_t old = old_word_at()[static_cast<std::size_t>(current_word)];
  if (old == 0) throw std::logic_error("word " + std::to_string(current_word) + " is not in the older layout");
  words_[static_cast<std::size_t>(old - 1)] = value;
  return *this;
}

OldLayoutFile& OldLayoutFile::set_real(std::int32_t current_word, float value) {
  std::int32_t bits;
  // Keeps the bit pattern: 1.0 is stored as 0x3F800000, where a conversion would store 1.
  std::memcpy(&bits, &value, 4);
  return set(current_word, bits);
}

std::string OldLayoutFile::bytes() const {
  std::string b(4 * words_.size(), '\0');
  std::memcpy(b.data(), words_.data(), b.size());
  return b;
}

}  // namespace harlox::testing
