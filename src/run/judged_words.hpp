// The real words of a case that the planned stages read, each with the range
// of values a run can work with and the page and item that edit it: a word
// is judged only where a planned stage reads it (the export included, both
// vessels that ride, the barge of a tug moored to it), and a value outside
// its range is refused before any stage.
//
// The ranges end where the stages' 32-bit arithmetic or a report field that
// prints the value (or a result that grows with it) overflows first; the
// bounds and the reasons for them are in run/unrunnable.hpp.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/tpcm.hpp"
#include "records/vessel_block.hpp"
#include "run/plan.hpp"
#include "util/func_ref.hpp"

namespace harlox {

// What a judged word may hold. A bound set by the quantity itself (the
// applied and positioning forces, a user force's and the current's spectral
// density, a subline's weight per length, the water's density, the highest
// wave, the fastest vessel) is given in English units, and a metric case
// takes it converted as the editor converts the case's words, so that a case
// and its conversion are judged alike. Every other bound is the widest
// number a report field prints in the case's own unit, or has no unit: the
// same number in either system.
enum class Range : std::int32_t {
  Angle,                     // degrees, within kLargestAngle either way
  PositiveAngle,             // degrees, above 0 up to kLargestAngle (a sector)
  NonNegativeAngle,          // degrees, 0 up to kLargestAngle (the regular wave's slope)
  Length,                    // ft or m, within kLargestLength either way (a coordinate)
  NonNegativeLength,         // ft or m, 0 up to kLargestLength
  Depth,                     // ft or m, above 0 up to kLargestDepth
  HullDimension,             // ft or m, within kLargestHullDimension either way
  NonNegativeHullDimension,  // ft or m, 0 up to kLargestHullDimension
  PositiveHullDimension,     // ft or m, above 0 up to kLargestHullDimension
  Diameter,                  // in or mm, 0 up to kLargestDiameter
  Area,                      // ft^2 or m^2, 0 up to kLargestArea
  PositiveArea,              // ft^2 or m^2, above 0 up to kLargestArea
  Period,                    // s, above 0 up to kLargestPeriod
  NaturalPeriod,             // s, kShortestNaturalPeriod up to kLargestPeriod (a user's heave, pitch or roll period)
  WaveHeight,                // ft or m, above 0 up to kHighestWave ft (a sea or swell that is on)
  NonNegativeWaveHeight,     // ft or m, 0 up to kHighestWave ft (the regular wave; a sea or swell only exported)
  VesselSpeed,               // ft/s or m/s, within kFastestVessel knots of 1.687 ft/s either way
  WindSpeed,                 // knots, within kStrongestWind either way
  CurrentSpeed,              // knots, within kStrongestCurrent either way
  Factor,                    // a load model's multiplier, 0 up to kLargestFactor
  ShapeFactor,               // a bow's or stern's shape factor, kSharpestShapeFactor up to kLargestFactor
  Displacement,              // kips or t, above 0 up to kLargestDisplacement
  Deadweight,                // kips or t, 0 up to kLargestDisplacement
  Value,                     // within kLargestValue either way
  NonNegativeValue,          // 0 up to kLargestValue
  PositiveValue,             // above 0 up to kLargestValue
  LowFrequencyDamping,       // percent of critical, kLeastLowFrequencyDamping up to kLargestValue (the user's slow motions)
  MotionDamping,             // percent of critical, above 0 up to kLargestMotionDamping (heave, pitch, roll)
  Load,                      // kips or t, 0 up to kLargestValue
  PositiveLoad,              // kips or t, above 0 up to kLargestValue
  Strength,                  // kips or t, within kLargestValue either way (a breaking strength)
  Moment,                    // ft-kips or t-m, within kLargestValue either way
  SpectralDensity,           // a sea's or a speed's spectral density, 0 up to kLargestValue
  CurrentSpectralDensity,    // (ft/s)^2 s or (m/s)^2 s, 0 up to kDensestCurrentSpectrum (ft/s)^2 s
  LineWeight,                // kips/ft or t/m, within kLargestLineWeight kips/ft either way
  Compliance,                // per load unit to a power, within kLargestSublineValue either way
  TableCoefficient,          // a coefficient of a table of "LOWDAT", within kLargestTableCoefficient either way
  PeakEnhancement,           // a JONSWAP gamma, kLeastPeakEnhancement up to kLargestPeakEnhancement
  PeakWidth,                 // a JONSWAP sigma a or b, above 0 up to kWidestPeak
  OchiLambda,                // kLeastOchiLambda to kLargestOchiLambda
  SpreadingExponent,         // kLeastSpreadingExponent up to kLargestSpreadingExponent
  ApiParameter,              // the A.P.I. wind spectrum's, above 0 up to kLargestValue, at least kLeastApiParameter
  WaterDensity,              // lbs/ft^3 or kgw/m^3, from the lightest to the densest water accepted (lbs/ft^3)
  AppliedForce,              // kips or t, within kLargestAppliedForce kips either way
  ForceDamping,              // kips/(ft/s), 0 up to kLargestForceDamping (converted: t/(m/s))
  ForceSpectralDensity,      // kips^2 s or t^2 s, 0 up to kLargestForceSpectralDensity kips^2 s
  MomentSpectralDensity,     // (ft-kips)^2 s or (t-m)^2 s, 0 up to kLargestValue
  UserPeakFactor,            // -kLargestValue (none) up to kLargestPeakFactor
  LoadPercent,               // a tanker's freeboard-based load, percent, 0 up to kHeaviestLoadPercent
  BeamShadowFactor,          // the beam-on shadowing factor, kLeastBeamShadow up to kLargestFactor
};

// The limits of a range: LOW (or above it, when OPEN) to HIGH.
struct Limits {
  float low;
  float high;
  bool open;  // LOW itself is refused
};
Limits limits_of(Range range, std::int32_t NUNTS);
// The square root of the smallest normal 32-bit real (1.08420217E-19),
// rounded up to the five digits a refusal names it with: the square of
// every magnitude from here on holds full precision.
inline constexpr float kSmallestSquarable = 1.0843e-19f;
// The smallest nonzero magnitude of a subline's weight per length, kips/ft
// or t/m, the same number in either unit system: 2^-52 times the largest
// table load (999,999 kips or t) over the line solver's height tolerance
// (0.01 ft or m), rounded up. An element's drop is the difference of two
// secant functions of its end slopes over its weight scaled by the
// horizontal load, which rounds the drop by 2^-52 of that load over the
// weight: a lighter line's drop is noise beyond the tolerance, and the
// slope search of a line of 1E-12 kips/ft failed. At 0 the element is
// straight.
inline constexpr float kLightestLineWeight = 2.2205e-8f;
// The smallest nonzero magnitude RANGE takes, the same in either unit
// system: the smallest normal 32-bit real (FLT_MIN), which holds full
// precision and whose reciprocal is finite; kSmallestSquarable for the
// values the stages square, or turn into radians and divide by or by their
// differences: wave heights, angles and the wind and current drag areas;
// kLightestLineWeight for a subline's weights; kLeastApiParameter for the
// A.P.I. parameter.
float smallest_magnitude(Range range);
// Whether RANGE takes X: within its limits, and 0 or of a magnitude no
// smaller than smallest_magnitude(RANGE).
bool accepts(Range range, std::int32_t NUNTS, float x);

// A bound as the refusals print it: "999.99", "99,999.9", "1E+15".
std::string number_text(float x);

// How a refusal states a bound of the values a check takes.
enum class Bound {
  Least,     // "from X", "at least X": X is taken
  Greatest,  // "to X", "up to X": X is taken
  Above,     // "above X": every value above X is taken
  Below,     // "below X": every value below X is taken
};
// How a bound's text is written: as number_text, or as value_text with six
// significant digits.
enum class BoundDigits { Number, Six };
// Bound X of a check that takes what TAKES takes, as a refusal states it: a
// value stated as taken is taken when typed as stated (its thousands commas
// left out), and a value typed beyond an excluded one, inward, is taken.
// Where the text of X read back breaks that, X is rounded inward at the same
// precision (168.7 ft/s is 51.4197578 m/s: "51.41", not "51.42"), and failing
// that written with every digit of the nearest value inward that keeps it.
std::string bound_text(float x, Bound bound, FuncRef<bool(float)> takes, BoundDigits digits = BoundDigits::Number);

// The ends of RANGE as its refusals state them, each taken when typed: LOW
// is the least value (or, for an open range, the value every taken one lies
// above), HIGH the greatest.
struct LimitTexts {
  std::string low, high;
};
LimitTexts limit_texts(Range range, std::int32_t NUNTS);
// The knots a vessel's page shows at the ends of its speed's range, each
// taken when typed on the page.
LimitTexts speed_limit_knots(std::int32_t NUNTS);

// One end that a rule of the case sets on a word's values, by other words of
// the case (a yaw gyradius at least a tenth of the smaller of its vessel's
// waterline length and beam).
struct RuleEnd {
  Bound bound;         // Least or Above: a lower end; Greatest or Below: an upper end
  float figure;        // the end, in the case's units; an infinity beyond the range where the rule holds for none of it
  BoundDigits digits;  // how a refusal writes the figure
  std::string reason;  // what the figure is and why, naming the words that set it
  std::vector<const float*> tied;  // the words of the case that set it, which its rule bounds in turn
  bool or_zero = false;  // 0 is taken whatever the end: the rule bounds only a nonzero value
  // Stated in the word's refusal, but a value breaking it is refused by the
  // rule's own check, which names every word it takes (a sea state's
  // steepness names its height, its period and the depth).
  bool stated_only = false;
};
// Whether X keeps END.
bool keeps(const RuleEnd& end, float x);
// Whether RANGE takes X and X keeps every end of RULES.
bool accepts(Range range, std::int32_t NUNTS, float x, std::span<const RuleEnd> rules);
// Whether RANGE takes X and X keeps every end of RULES that is judged with
// the word (not stated_only).
bool judged_accepts(Range range, std::int32_t NUNTS, float x, std::span<const RuleEnd> rules);

// What a value in the range is, as a refusal ends: "a number from -720 to
// 720 degrees", "a positive number up to 9,999.9 ft", in the case's units.
std::string within_text(Range range, std::int32_t NUNTS);
// A refusal's words for the value X outside the range: "is 1000000; it
// must be a number from -720 to 720 degrees", "is NaN; it must be ...";
// within the limits but too small for full precision, "is 1E-40; it must be
// a number from -1E+15 to 1E+15 that is not too small to divide by", and
// below the smallest of a range that squares, "is 1E-37; it must be a number
// from -720 to 720 degrees that is 0 or at least 1.0843E-19 in magnitude".
// The value has the fewest digits that read back as it, so that one just
// beyond a bound does not read as the bound.
std::string outside_text(Range range, std::int32_t NUNTS, float x);
// The same for a word whose values RULES also bound: each end of the values
// stated is the tighter of the range's and the rules', with the reason of
// each rule that sets one: "is 1E-08; it must be a number from 9 to 300 ft
// (9 ft is a tenth of ...; 300 ft is the largest of ...)", and where a
// rule takes 0 outside its ends, "it must be 0, or a number from ...".
// Where the ends leave no value, it names the two rules that exclude each
// other instead, and where a rule holds for no value of the range (its end
// an infinity beyond it), that rule: "is 125; no value is taken: none up to
// 9,999.9 ft is where ...".
std::string outside_text(Range range, std::int32_t NUNTS, float x, std::span<const RuleEnd> rules);

// What the stages of this run read besides the case: the plan.
struct Reading {
  const TPCM& t;
  const StepPlan& plan;
};

// A real word of the case outside the vessel blocks' vessel proper (the
// site, the environment, the towline's words of the first block), or a run
// of such words (an array's elements in use).
struct CaseWord {
  std::string_view label;    // the refusal's name of it
  std::int32_t page, item;   // the page and item that edit it; page 0: no page does
  std::string_view member;   // the member, named where no page shows it
  Range range;
  const float* (*first)(const TPCM&);  // its first element
  std::int32_t (*count)(const TPCM&);  // the elements in use; nullptr: one
  bool (*read)(const Reading&);        // a planned stage reads it
};
std::span<const CaseWord> judged_case_words();
// The judged case word at WORD of case T as its refusal names it, with its
// place: "wave period 2 (page 25, item 2)"; "" for a word the judge does not
// know.
std::string case_word_text(const TPCM& t, const float* word);

// The pages of a vessel's words, by the vessel's role.
enum class VesselPage : std::int32_t {
  None,
  Hydrostatics,
  Gyradii,
  Damping,
  LoadModels,
  ExternalForce,
  Areas,
};
std::int32_t page_number(VesselPage page, std::int32_t role);

// A real word of a vessel's block that the stages read for a vessel that
// rides.
struct VesselWord {
  std::string_view label;
  VesselPage page;
  std::int32_t item;        // 0 with VesselPage::None
  std::string_view member;  // the member, named where no page shows it (then with the switch that turns it on
                            // where no other word tells it: "YAWINC; YAWTBL turns the table on")
  Range range;
  float VesselBlock::*word;
  bool (*read)(const Reading&, const VesselBlock&);
};
std::span<const VesselWord> judged_vessel_words();

// The words of the barge that a tug moored to it leaves read: the barge's
// particulars the line tables' report prints beside the tug's.
std::span<const VesselWord> judged_anchor_words();

// The first judged word of the case outside its range or breaking a rule of
// the case (run/unrunnable.hpp, word_rules), as the line of the refusal: the
// values stated are those the rules leave of the range. A rule that ties
// two words (a VKG below the KMT) names both and what each must be, each
// reason stated once; of a vessel's words the refusal opens on the one that
// breaks the most rules, of those some value mends the first on the pages.
// The words are those of the case, of the vessels that ride and of the barge
// a tug is moored to (its draft below the depth).
std::optional<std::string> judged_word_breaking_rules(const TPCM& t, const StepPlan& plan);

// The word at WORD of case T (an element of its record), where a planned
// stage of PLAN reads it and the judge knows it (a word of a vessel that
// rides, of the barge a tug is moored to, or of the case), as a refusal
// states it: "The barge's yaw gyradius (page 3, item 3) is -0.01; it must be
// a number from 9 to 300 ft (...)."; none for a word the judge does not
// know or no stage reads. The vessels are placed as the run places them.
std::optional<std::string> judged_word_statement(const TPCM& t, const StepPlan& plan, const float* word);

// The first judged word of the case outside its range, as the line of the
// refusal; none when every judged word is within its range. The vessels are
// those that ride, as the run places them (the first block in the run's
// role), and the barge a tug is moored to.
std::optional<std::string> judged_word_outside_range(const TPCM& t, const StepPlan& plan);

// The first wave period in use outside its range, as the line of the
// refusal; none when every one is within it. Every stage reads the periods,
// and the editor's checks of their steps, which compare each step with the
// first, would take a period beyond the range for an uneven step elsewhere:
// the run judges them before those checks.
std::optional<std::string> wave_period_outside_range(const TPCM& t);

}  // namespace harlox
