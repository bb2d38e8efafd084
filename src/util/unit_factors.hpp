// The factors between a case's two unit systems, English (feet, inches,
// kips) and metric (metres, millimetres, metric tons), as the 32-bit values
// the editor's conversion of a case multiplies by. Each direction has its
// own stored value: the English ones are not the inverses of the metric
// ones, so a value converted there and back is restored only to within
// rounding. A stage that needs a fixed quantity given in English units takes
// it into a metric case with the same factor, so both forms of one case
// start from the same quantity.
#pragma once

namespace harlox {

// English to metric.
inline constexpr float kMetresPerFoot = 0.3048f;
inline constexpr float kMillimetresPerInch = 25.40005f;  // subline diameters
inline constexpr float kTonnesPerKip = 0.45359248f;      // metric tons (force) per kip

// Metric to English.
inline constexpr float kFeetPerMetre = 3.28084f;
inline constexpr float kInchesPerMillimetre = 0.03937f;
inline constexpr float kKipsPerTonne = 2.204622f;

}  // namespace harlox
