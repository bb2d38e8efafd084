// Debug traces of the hull models: values in fixed-width fields, a given
// number to a line.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace harlox {

// The values on unit u, PER to a line (at most 8), each in the repeated field
// of FIELD (a layout of one real field, e.g. "E10.4"), the line opened by
// LEAD (e.g. "1X" or "").
void trace_values(std::int32_t u, std::string_view lead, std::string_view field, int per,
                  std::initializer_list<float> values);

}  // namespace harlox
