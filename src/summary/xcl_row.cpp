/*
 * Turns an XclRow into one line of tab-separated text. The values go into an array in column
 * order, hold_mean adjusts the extremes there by index, and append_xcl_fields formats the array
 * behind the label. The adjustment works on a local copy, so the caller's row keeps its raw
 * extremes.
 */
#include <array>
#include <string>

#include "summary/xcl_fields.hpp"
#include "summary/xcl_work.hpp"
#include "util/format.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

constexpr int kBandwidthColumn = 3;  // 0-based; the only column with four decimals

// The order must agree with kBandwidthColumn and the kXclLfMax group, which pick columns by index:
// lf_max stands at 7, net_min at 11.
std::array<float, kXclColumns> row_values(const XclRow& r) {
  return {r.mean,    r.lf_rms, r.wf_rms, r.bandwidth, r.spec_peak, r.zero_up,
          r.net_rms, r.lf_max, r.lf_min, r.wf_max,    r.net_max,   r.net_min};
}

// A blank, the label, the twelve fields; no tab at the end.
void write_statistics_row(std::int32_t unit, std::string_view label, std::span<const float, kXclColumns> values) {
  std::string text = " ";
  text += label;
  append_xcl_fields(text, values);
  write_text(unit, text);
}

}  // namespace

void hold_mean(std::span<float, kXclColumns> values) {
  const float mean = values[0];
  // With a mean of 5, an lf_max of 3 becomes 5 and one of 8 stays; wf_max in column 9 is left as
  // it is.
  for (int c : {kXclLfMax, kXclNetMax})
    if (values[c] < mean) values[c] = mean;
  for (int c : {kXclLfMin, kXclNetMin})
    if (values[c] > mean) values[c] = mean;
}

void append_xcl_fields(std::string& row, std::span<const float, kXclColumns> values) {
  for (int c = 0; c < kXclColumns; ++c) {
    row += kXclTab;
    row += c == kBandwidthColumn ? fmt::format_v("(F12.4)", values[c]).lines.front()
                                 : fmt::format_v("(F12.2)", values[c]).lines.front();
  }
}

// Without hold_mean, because a variation of 2 about a mean of 10 would be raised to 10.
void write_hinge_row(std::int32_t unit, std::string_view label, const XclRow& row) {
  write_statistics_row(unit, label, row_values(row));
}

void write_xcl_row(std::int32_t unit, std::string_view label, const XclRow& row) {
  std::array<float, kXclColumns> values = row_values(row);
  hold_mean(values);
  write_statistics_row(unit, label, values);
}

void write_xcl_line_row(std::int32_t unit, std::string_view label, std::int32_t line, const XclRow& row) {
  std::array<float, kXclColumns> values = row_values(row);
  hold_mean(values);
  std::string text = " ";
  text += label;
  text += fmt::format_v("(I3)", line).lines.front();
  append_xcl_fields(text, values);
  text += kXclTab;
  write_text(unit, text);
}

}  // namespace harlox
