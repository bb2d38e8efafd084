// The types the judge's families share: what a word may hold (its range
// and the limits of it), how a refusal states a bound, the end a rule of
// the case sets on a word, the words the judge knows, the vessels that
// ride, a rule judged on the case as a whole and a check's refusal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/tpcm.hpp"
#include "records/vessel_block.hpp"
#include "run/plan.hpp"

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

// The ends of a range as its refusals state them (limit_texts), each taken
// when typed: LOW is the least value (or, for an open range, the value
// every taken one lies above), HIGH the greatest.
struct LimitTexts {
  std::string low, high;
};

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

// Which of the ends the rules of the case set on a word (word_rules): every
// end, as a refusal states them, or only the ends the word is judged by,
// without their reasons (no stated_only end: the rules judged on the case
// as a whole, whose ends take a search each, are left out).
enum class RuleEnds { Stated, Judged };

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

// A vessel whose loads and motions the stages compute: the first block in
// the run's role ISPM (the barge, or the tug moored alone, whose block the
// run puts first), and in a tow of two vessels the tug of the second block
// too. Its role names its pages and its coefficient files.
struct RidingVessel {
  const VesselBlock* block;  // its block of the case record
  std::int32_t role;         // kRoleTug or kRoleBarge
};

// A rule of the case on some of its words, judged as a whole: whether the
// case keeps it, which words it takes, and why.
struct WholeRule {
  bool (*holds)(const TPCM&);
  bool (*takes)(const TPCM&, const float*);  // whether it takes the word at the second argument
  std::string (*what)(const TPCM&);
};

// A check's refusal, as the line of it; none where the case passes.
using Finding = std::optional<std::string>;

}  // namespace harlox
