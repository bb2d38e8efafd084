// Writing formatted and free-form records to numbered units.
#pragma once

#include <string_view>

#include "platform/units.hpp"
#include "util/format.hpp"

namespace harlox {

// Writes the records of a formatted layout; a layout ending in '$' leaves the
// last record open so the answer follows on the same line.
inline void write_record_set(int unit, const fmt::Record& rec) {
  auto& u = platform::units();
  for (std::size_t i = 0; i < rec.lines.size(); ++i) {
    bool last = i + 1 == rec.lines.size();
    u.write_record(unit, rec.lines[i], !(last && rec.keep_open));
  }
}

template <class... A>
void write_fmt(int unit, fmt::LayoutText layout, const A&... args) {
  write_record_set(unit, fmt::format_reused_v(layout, args...));
}

// One free-form (list-directed) record.
template <class... A>
void write_free(int unit, const A&... args) {
  platform::units().write_record(unit, fmt::free_form_reused_v(args...));
}

// Writes a text line as it stands.
inline void write_text(int unit, std::string_view text) { platform::units().write_record(unit, text); }

}  // namespace harlox
