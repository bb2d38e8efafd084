// A quotient that a zero divisor turns into 0 rather than a non-number.
#pragma once

namespace harlox {

// num / den, or 0 for a zero divisor.
inline float quotient_or_zero(float num, float den) { return den != 0.0f ? num / den : 0.0f; }

}  // namespace harlox
