/*
 * Writes a list of reals as lines of a fixed count, gathering them in a small row that is flushed
 * when full and once more at the end. The layout is rebuilt from the count in hand, so a short
 * last line gets its own repeat: 15 values at 7 to a line give 7, 7 and 1.
 */
#include "hulls/trace.hpp"

#include <string>

#include "util/output.hpp"

namespace harlox {

void trace_values(std::int32_t u, std::string_view lead, std::string_view field, int per,
                  std::initializer_list<float> values) {
  float row[8];
  int n = 0;
  auto flush = [&] {
    // Keeps the closing flush from writing a blank line when the list is empty or fills its last
    // line exactly.
    if (n == 0) return;
    std::string layout = "(";
    if (!lead.empty()) layout += std::string(lead) + ",";
    layout += std::to_string(n) + std::string(field) + ")";
    const auto text = fmt::runtime(layout);
    switch (n) {
      case 1: write_fmt(u, text, row[0]); break;
      case 2: write_fmt(u, text, row[0], row[1]); break;
      case 3: write_fmt(u, text, row[0], row[1], row[2]); break;
      case 4: write_fmt(u, text, row[0], row[1], row[2], row[3]); break;
      case 5: write_fmt(u, text, row[0], row[1], row[2], row[3], row[4]); break;
      case 6: write_fmt(u, text, row[0], row[1], row[2], row[3], row[4], row[5]); break;
      case 7: write_fmt(u, text, row[0], row[1], row[2], row[3], row[4], row[5], row[6]); break;
      default: write_fmt(u, text, row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[7]); break;
    }
    n = 0;
  };
  const int width = per < 1 ? 1 : per > 8 ? 8 : per;
  for (float v : values) {
    row[n++] = v;
    if (n == width) flush();
  }
  flush();
}

}  // namespace harlox
