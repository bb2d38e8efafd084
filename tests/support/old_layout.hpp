// The older line layout of this program's data files (49 points per vessel,
// 50 lines, 50 line types of 10 sublines, shorter spare blocks; 13,784
// words) and where each of its words stands in the current layout of 78,635
// words. The map is worked out here from the array shapes alone, so that the
// tests of the converter do not lean on the converter's own tables.
//
// Plain numbers only: these helpers are linked into every test program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace harlox::testing {

inline constexpr std::int32_t kCurrentLayoutWords = 78635;
inline constexpr std::int32_t kOldLayoutWords = 13784;

// An array that the current layout widens: its first word in the current
// record and its shape before and after (first index fastest).
struct GrownArray {
  std::int32_t first;
  std::vector<std::int32_t> old_dims;
  std::vector<std::int32_t> new_dims;
};
const std::vector<GrownArray>& grown_arrays();

// For every word n of the current layout (1 to 78,635; element 0 unused): the
// old word that lands there, or 0 for a word the current layout adds.
const std::vector<std::int32_t>& old_word_at();

// The word of the current layout where old word `w` lands; 0 for none.
std::int32_t new_place_of_old(std::int32_t w);

// A data file of the older layout: 13,784 little-endian words, each holding
// its own (old) word number until set() gives it another value. Words are
// named by the place their member has in the current layout.
class OldLayoutFile {
 public:
  OldLayoutFile();
  // Throws std::logic_error for a word the older layout does not have.
  OldLayoutFile& set(std::int32_t current_word, std::int32_t value);
  OldLayoutFile& set_real(std::int32_t current_word, float value);
  std::string bytes() const;

 private:
  std::vector<std::int32_t> words_;
};

}  // namespace harlox::testing
