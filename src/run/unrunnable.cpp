#include "run/unrunnable.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "lines/mrstat.hpp"
#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "records/lincom.hpp"
#include "records/tow_vessels.hpp"
#include "run/judged_words.hpp"
#include "run/plan.hpp"
#include "session/warnings.hpp"
#include "spectra/grid.hpp"
#include "spectra/wvspec.hpp"
#include "statics/qstat.hpp"
#include "util/bits.hpp"
#include "util/degrees.hpp"
#include "util/func_ref.hpp"
#include "util/hullshape.hpp"
#include "util/readers.hpp"
#include "util/unit_factors.hpp"
#include "util/value_text.hpp"
#include "util/waves.hpp"

namespace harlox {

namespace {

// Two 32-bit steps, relative: the leeway of a rule between words, so that a
// value typed at the figure a refusal states is taken however the words
// round (in the conversion between unit systems too).
constexpr double kTwoSteps = 0x1p-22;

// Editor pages of the values checked here.
constexpr std::int32_t kTowlinePage = 17;
constexpr std::int32_t kSublinePage = 20;
constexpr std::int32_t kRegularWavePage = 25;
constexpr std::int32_t kWavePeriodsItem = 2;  // the wave periods T on their page
constexpr std::int32_t kIrregularWavePage = 26;
constexpr std::int32_t kSwellPage = 27;
constexpr std::int32_t kOutputOptionsPage = 28;
constexpr std::int32_t kSitePage = 1;
constexpr std::int32_t kDepthItem = 4;
// The hydrostatics page's items of the displacement, the water plane area,
// the waterline length, the mean draft and the hull type.
constexpr std::int32_t kDisplacementItem = 1;
constexpr std::int32_t kWaterlineLengthItem = 8;
constexpr std::int32_t kWaterplaneItem = 7;
constexpr std::int32_t kDraftItem = 10;
constexpr std::int32_t kHullTypeItem = 11;
// The towline page's items of the line tables' largest and smallest nonzero
// loads and number of points.
constexpr std::int32_t kTableLoadItem = 2;
constexpr std::int32_t kTableSmallestLoadItem = 3;
constexpr std::int32_t kTablePointsItem = 4;

// Capacities of the record's tables.
constexpr std::int32_t kPeriodCapacity = 100;
constexpr std::int32_t kSeaStateCapacity = 6;
constexpr std::int32_t kPointCapacity = 149;
constexpr std::int32_t kTypeCapacity = 150;
constexpr std::int32_t kSublineCapacity = 25;

using Finding = std::optional<std::string>;

std::string finding(std::string_view text) { return " ++> " + std::string(text); }

// The first value from X, a 32-bit step at a time, where TAKES turns:
// TAKES refuses every value below its edge and takes every value from it
// (or, where BELOW, the other way round), and X lies near that edge. The
// edge is the least value taken (below: the least refused), so that a rule
// end at it holds exactly where TAKES does.
float edge_from(float x, bool below, FuncRef<bool(float)> takes) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const auto above_edge = [&](float y) { return takes(y) != below; };
  constexpr int kMostSteps = 1 << 16;
  if (above_edge(x)) {
    for (int i = 0; i < kMostSteps && above_edge(std::nextafter(x, -kInf)); ++i) x = std::nextafter(x, -kInf);
  } else {
    for (int i = 0; i < kMostSteps && !above_edge(x); ++i) x = std::nextafter(x, kInf);
  }
  return x;
}

// ---- The vessels.

struct VesselPages {
  std::string_view name;       // "barge" or "tug", the pages that edit the block
  std::int32_t hydrostatics;   // its hydrostatics page
  std::int32_t towpoint_item;  // the towline page's item of its attachment point
};

VesselPages pages_of(const RidingVessel& v) {
  if (v.role == kRoleBarge) return {"barge", page_number(VesselPage::Hydrostatics, kRoleBarge), 7};
  return {"tug", page_number(VesselPage::Hydrostatics, kRoleTug), 8};
}

// A vessel whose motions the stages compute has a hull model of the
// vessel passes: a ship (type 1) or a disc (type 4). Types 3, 5 and 6 are
// described by hull members, of which a towing case holds none; the floating
// jack-up (2) has no model, and its passes would stop the run midway; any
// other value is no hull type, for which no pass computes anything. The page
// sets the semisubmersible-like flag with the type, and the tug's is read as
// stored: set on a ship or a disc, it makes some stages take the vessel for a
// hull of members (a disc's passes, a ship's wave drag and drift), which
// gave a disc no motions and a ship no wave drag.
Finding hull_type(const VesselBlock& v, const VesselPages& p) {
  const bool runnable = v.VESTYP == kHullShip || v.VESTYP == kHullDiscBuoy;
  if (runnable && v.SEMI_LIKE == 0) return std::nullopt;
  const std::string type = "The " + std::string(p.name) + "'s hull type (" +
                           page_item(p.hydrostatics, kHullTypeItem) + ") is " + std::to_string(v.VESTYP);
  if (runnable) {
    return finding(type + " but its semisubmersible-like flag (SEMI_LIKE) is set, which makes the stages take it for "
                   "a hull of members that this program's case cannot hold; choose hull type " +
                   std::to_string(v.VESTYP) + " again at that item to clear the flag.");
  }
  std::string_view what = "no hull type";
  if (semi_like(v.VESTYP)) {
    what = "a semisubmersible-like hull, which needs hull members that this program's case cannot hold";
  } else if (v.VESTYP == kHullJackup) {
    what = "the floating jack-up, for which this program has no hull model";
  }
  return finding(type + ", " + std::string(what) +
                 "; a vessel of a tow takes hull type 1 (ship/barge/tanker) or 4 (disc-shaped vessel).");
}

// The particulars the hull models and the load preparation divide by,
// judged before the other words (the waterline's proportions divide by
// them): each positive within its judged range, at full 32-bit precision
// as every judged word. The refusal names the particular, its value and its
// range as every judged word's does.
Finding hull_divisors(const VesselBlock& v, const VesselPages& p) {
  constexpr float VesselBlock::*kDivisors[] = {&VesselBlock::DISPL, &VesselBlock::AWP, &VesselBlock::LWL,
                                                &VesselBlock::BWL, &VesselBlock::DRAFT};
  for (const VesselWord& w : judged_vessel_words()) {
    if (std::ranges::find(kDivisors, w.word) == std::end(kDivisors)) continue;
    const float x = v.*w.word;
    if (accepts(w.range, tpcm.NUNTS, x)) continue;
    return finding("The " + std::string(p.name) + "'s " + std::string(w.label) + " (" +
                   page_item(p.hydrostatics, w.item) + ") " +
                   outside_text(w.range, tpcm.NUNTS, x, word_rules(tpcm, &(v.*w.word))) + ".");
  }
  return std::nullopt;
}

// The waterline's added-mass integral of the load preparation, over the
// squared length-to-beam ratio: it takes as many intervals as twice that
// ratio or its inverse, up to kMaxEllipsoidIntervals.
Finding waterline_proportions(const VesselBlock& v, const VesselPages& p) {
  const float r = (v.LWL / v.BWL) * (v.LWL / v.BWL);
  if (ellipsoid_integrable(r, r)) return std::nullopt;
  const std::string unit = tpcm.NUNTS == kUnitsMetric ? " m" : " ft";
  const float most = std::sqrt(0.5f * static_cast<float>(kMaxEllipsoidIntervals));
  const auto takes = [](float ratio) { return ellipsoid_integrable(ratio * ratio, ratio * ratio); };
  return finding("The " + std::string(p.name) + "'s waterline length and beam (page " +
                 std::to_string(p.hydrostatics) + ", items 8 and 9) are " + value_text(v.LWL, ValueDigits::Exact) +
                 " and " + value_text(v.BWL, ValueDigits::Exact) + unit +
                 ", too eccentric for its added mass to be computed: neither may exceed the other more than " +
                 bound_text(most, Bound::Greatest, takes) + " times.");
}

// The motion-report points, the towline's attachment first; N of them:
// each coordinate within the reports' field and the vessel's reach.
// Point K's coordinate I of a vessel of pages P, as a refusal names it:
// "towline attachment point's x (page 17, item 7)".
std::string point_coordinate(const VesselPages& p, std::int32_t k, std::int32_t i) {
  static constexpr std::string_view kAxes[] = {"x", "y", "z"};
  const std::string point = k == 1 ? "towline attachment point" : "motion-report point " + std::to_string(k);
  const std::string where = k == 1 ? page_item(kTowlinePage, p.towpoint_item) : "RACC";
  return point + "'s " + std::string(kAxes[i - 1]) + " (" + where + ")";
}

Finding points(const VesselBlock& v, const VesselPages& p, std::int32_t n) {
  for (std::int32_t k = 1; k <= n; ++k) {
    for (std::int32_t i = 1; i <= 3; ++i) {
      const float x = v.RACC(i, k);
      if (accepts(Range::HullDimension, tpcm.NUNTS, x, word_rules(tpcm, &v.RACC(i, k), RuleEnds::Judged))) continue;
      const std::vector<RuleEnd> rules = word_rules(tpcm, &v.RACC(i, k));
      return finding("The " + std::string(p.name) + "'s " + point_coordinate(p, k, i) + " " +
                     outside_text(Range::HullDimension, tpcm.NUNTS, x, rules) + ".");
    }
  }
  return std::nullopt;
}

Finding report_points(const VesselBlock& v, const VesselPages& p) {
  return points(v, p, std::clamp(v.NACC, 1, kPointCapacity));
}

// The barge a tug is moored to is the towline's anchor point, within the
// reach of its waterline length, judged first.
Finding anchor_point(const TPCM& t) {
  if (!tug_rides_alone(t)) return std::nullopt;
  const VesselBlock& b = barge_block(t);
  const VesselPages p = pages_of({&b, kRoleBarge});
  if (!accepts(Range::PositiveHullDimension, t.NUNTS, b.LWL)) {
    return finding("The barge's waterline length (" + page_item(p.hydrostatics, kWaterlineLengthItem) + ") " +
                   outside_text(Range::PositiveHullDimension, t.NUNTS, b.LWL, word_rules(t, &b.LWL)) + ".");
  }
  return points(b, p, 1);
}

Finding vessel_value(const RidingVessel& v) {
  const VesselPages p = pages_of(v);
  for (auto check : {hull_type, hull_divisors, waterline_proportions, report_points}) {
    if (Finding f = check(*v.block, p)) return f;
  }
  return std::nullopt;
}

// Pounds in a kip and kilograms in a tonne: a displacement over the
// water's density (lbs/ft^3 or kgw/m^3) is then a volume.
constexpr double kMassPerDisplacementUnit = 1000.0;

// The volume, ft^3 or m^3, that a displacement DISPL (kips or t) displaces
// in water of density DWATR (lbs/ft^3 or kgw/m^3).
double displaced_volume(float DISPL, float DWATR) {
  return kMassPerDisplacementUnit * static_cast<double>(DISPL) / static_cast<double>(DWATR);
}

// The exact least water plane area of a hull: its displaced volume over
// kLargestVerticalPrismatic times its mean draft.
double waterplane_floor(float DISPL, float DRAFT, float DWATR) {
  const double volume = displaced_volume(DISPL, DWATR);
  return volume / (static_cast<double>(kLargestVerticalPrismatic) * static_cast<double>(DRAFT));
}

// ---- Bounds a vessel's own hull sets on its words, judged after the words'
// ranges: each a word of a vessel whose motions the stages compute, bounded
// by other words of its hull.

// The judged vessel word WORD: its label, page and item.
const VesselWord& vessel_word(float VesselBlock::*word) {
  const std::span<const VesselWord> words = judged_vessel_words();
  return *std::ranges::find(words, word, &VesselWord::word);
}

std::string case_length_unit() { return tpcm.NUNTS == kUnitsMetric ? " m" : " ft"; }
// The unit of case T's forces, as a refusal writes it after a figure.
std::string force_unit(const TPCM& t) { return t.NUNTS == kUnitsMetric ? " t" : " kips"; }

// Word WORD of vessel V as a refusal names it beside the word refused:
// "its waterline beam (page 2, item 9), 90 ft".
std::string its(const RidingVessel& v, float VesselBlock::*word, std::string_view unit = "") {
  const VesselWord& w = vessel_word(word);
  return "its " + std::string(w.label) + " (" + page_item(page_number(w.page, v.role), w.item) + "), " +
         value_text(v.block->*word) + std::string(unit.empty() ? case_length_unit() : unit);
}

// A rule of a vessel's hull on one of its words: one end of the word's
// values, set by other words of the hull.
struct HullRule {
  float VesselBlock::*word;                  // the word it bounds
  Bound bound;                               // which end, and whether the figure itself is taken
  bool (*applies)(const VesselBlock&);       // the hulls it holds for
  float (*figure)(const VesselBlock&);       // the end; NaN where a word it takes is not judged within its range
  std::string (*what)(const RidingVessel&);  // what the figure is and why
  std::array<float VesselBlock::*, 4> tied;  // the other words that set the figure, which the rule bounds in turn
  bool stated_only;  // a breach is refused by the rule's own row on another word (RuleEnd::stated_only)
};

// A rule's figure where a word it takes is not judged within its range:
// the rule then bounds nothing, and that word's own refusal comes first.
constexpr float kNoFigure = std::numeric_limits<float>::quiet_NaN();

// Whether each of WORDS of vessel block V is judged within its range.
bool judged_within(const VesselBlock& v, std::initializer_list<float VesselBlock::*> words) {
  return std::ranges::all_of(words, [&v](float VesselBlock::*word) {
    return accepts(vessel_word(word).range, tpcm.NUNTS, v.*word);
  });
}
bool water_judged() { return accepts(Range::WaterDensity, tpcm.NUNTS, tpcm.DWATR); }

bool ship(const VesselBlock& v) { return v.VESTYP == kHullShip; }
bool any_hull(const VesselBlock&) { return true; }
bool keel(const VesselBlock& v) { return v.LKEEL != 0; }
// A bilge keel whose attach line lies out from the centreline, where the hull
// models take the keel's width over that distance into the roll damping (at
// 0 or less they leave the width out).
bool keel_off_centreline(const VesselBlock& v) { return v.LKEEL != 0 && v.DKEEL > 0.0f; }
template <float VesselBlock::*word>
float word_figure(const VesselBlock& v) {
  return judged_within(v, {word}) ? v.*word : kNoFigure;
}
// A ship's KMT at most its mean draft plus its waterline length times the
// cube of its waterline beam over four times its displaced volume.
float highest_kmt(const VesselBlock& v) {
  if (!water_judged() || !judged_within(v, {&VesselBlock::DISPL, &VesselBlock::LWL, &VesselBlock::BWL,
                                            &VesselBlock::DRAFT})) {
    return kNoFigure;
  }
  const double volume = displaced_volume(v.DISPL, tpcm.DWATR);
  const double beam = v.BWL;
  const double radius = static_cast<double>(v.LWL) * beam * beam * beam / (4.0 * volume);
  return static_cast<float>(static_cast<double>(v.DRAFT) + radius);
}
float largest_extent(const VesselBlock& v) {
  if (!judged_within(v, {&VesselBlock::LWL, &VesselBlock::BWL, &VesselBlock::DRAFT})) return kNoFigure;
  return std::max({v.LWL, v.BWL, v.DRAFT});
}
float least_yaw_gyradius(const VesselBlock& v) {
  if (!judged_within(v, {&VesselBlock::LWL, &VesselBlock::BWL})) return kNoFigure;
  return std::min(v.LWL, v.BWL) / kLeastYawGyradiusShare;
}
float zero(const VesselBlock&) { return 0.0f; }
float beam(const VesselBlock& v) { return word_figure<&VesselBlock::BWL>(v); }
float negative_beam(const VesselBlock& v) { return -beam(v); }
// The least water plane area: the least 32-bit area at or above its
// displaced volume over kLargestVerticalPrismatic times its draft.
float least_waterplane(const VesselBlock& v) {
  if (!water_judged() || !judged_within(v, {&VesselBlock::DISPL, &VesselBlock::DRAFT})) return kNoFigure;
  const double floor = waterplane_floor(v.DISPL, v.DRAFT, tpcm.DWATR);
  const float least = static_cast<float>(floor);
  return static_cast<double>(least) < floor ? std::nextafter(least, std::numeric_limits<float>::infinity()) : least;
}

// Whether the displaced volume of a displacement DISPL fills at least
// kLeastBlockCoefficient of the box L x B x D, with two 32-bit steps of
// leeway, so that a hull typed at the bound is taken however its words
// round.
bool fills_box(float DISPL, float L, float B, float D) {
  const double least = static_cast<double>(kLeastBlockCoefficient) * (1.0 - kTwoSteps);
  return displaced_volume(DISPL, tpcm.DWATR) >=
         least * static_cast<double>(L) * static_cast<double>(B) * static_cast<double>(D);
}

// The least displacement of hull V whose displaced volume fills its box, its
// waterline length times its beam times its mean draft.
float least_displacement(const VesselBlock& v) {
  if (!water_judged() || !judged_within(v, {&VesselBlock::LWL, &VesselBlock::BWL, &VesselBlock::DRAFT})) {
    return kNoFigure;
  }
  const double box = static_cast<double>(v.LWL) * static_cast<double>(v.BWL) * static_cast<double>(v.DRAFT);
  const float start = static_cast<float>(static_cast<double>(kLeastBlockCoefficient) * box *
                                         static_cast<double>(tpcm.DWATR) / kMassPerDisplacementUnit);
  return edge_from(start, false, [&v](float DISPL) { return fills_box(DISPL, v.LWL, v.BWL, v.DRAFT); });
}

// The largest volume of the box a ship's hull model fits to KMT and KML:
// a box of draft T, beam B and length L has KMT = T/2 + B^2/(12 T) and
// KML = T/2 + L^2/(12 T), so that with a = 2 KML and b = 2 KMT its squared
// volume (L B T)^2 is 36 T^4 (a - T)(b - T), largest over the drafts below
// both at T = (5 (a + b) - sqrt(25 (a + b)^2 - 96 a b)) / 12. No box has a
// metacentre at or below its keel.
double largest_box_volume(double kmt, double kml) {
  if (!(kmt > 0.0) || !(kml > 0.0)) return 0.0;
  const double a = 2.0 * kml, b = 2.0 * kmt;
  const double T = (5.0 * (a + b) - std::sqrt(25.0 * (a + b) * (a + b) - 96.0 * a * b)) / 12.0;
  return 6.0 * T * T * std::sqrt((a - T) * (b - T));
}

// Whether a ship's displaced volume fits, kBoxVolumeLeeway within, the
// largest box its KMT and KML leave; whatever is not judged or not a ship
// holds.
bool box_room(const VesselBlock& v) {
  if (v.VESTYP != kHullShip || !water_judged() ||
      !judged_within(v, {&VesselBlock::DISPL, &VesselBlock::VKMT, &VesselBlock::VKML})) {
    return true;
  }
  return displaced_volume(v.DISPL, tpcm.DWATR) <=
         (1.0 - kBoxVolumeLeeway) * largest_box_volume(v.VKMT, v.VKML);
}

// The box's sides: the waterline length, the beam and the mean draft.
constexpr float VesselBlock::*kBoxSides[] = {&VesselBlock::LWL, &VesselBlock::BWL, &VesselBlock::DRAFT};

// The longest side SIDE of hull V's box that its displaced volume fills,
// with its other sides as they are.
template <float VesselBlock::*side>
float longest_box_side(const VesselBlock& v) {
  if (!water_judged() || !judged_within(v, {&VesselBlock::DISPL})) return kNoFigure;
  VesselBlock box = v;
  double others = 1.0;
  for (float VesselBlock::*other : kBoxSides) {
    if (other == side) continue;
    if (!judged_within(v, {other})) return kNoFigure;
    others *= static_cast<double>(v.*other);
  }
  const float start = static_cast<float>(displaced_volume(v.DISPL, tpcm.DWATR) /
                                         (static_cast<double>(kLeastBlockCoefficient) * others));
  const auto takes = [&box](float x) {
    box.*side = x;
    return fills_box(box.DISPL, box.LWL, box.BWL, box.DRAFT);
  };
  // The least side refused; the longest taken is one step shorter.
  return std::nextafter(edge_from(start, true, takes), 0.0f);
}

// The last of the positive 32-bit values from LOW to HIGH that TAKES takes,
// where it takes every value up to an edge and none beyond (where UPWARD is
// false: the first taken, where it takes every value from an edge on); NaN
// where it takes every value, so that the rule bounds nothing in the range.
// Positive reals order as their bits do, so that halving the bits finds
// the edge to the last 32-bit step.
float positive_edge(float low, float high, bool upward, FuncRef<bool(float)> takes) {
  const float within = upward ? low : high, beyond = upward ? high : low;
  if (takes(beyond)) return kNoFigure;
  if (!takes(within)) return within;
  std::uint32_t in = std::bit_cast<std::uint32_t>(within), out = std::bit_cast<std::uint32_t>(beyond);
  while (in + 1 != out && out + 1 != in) {
    const std::uint32_t mid = in / 2 + out / 2 + (in % 2 + out % 2) / 2;
    (takes(std::bit_cast<float>(mid)) ? in : out) = mid;
  }
  return std::bit_cast<float>(in);
}

// The rules of a hull that other words of it set, seen from WORD: the end
// they put on WORD, with the hull's other words as they are. Each is
// monotone in WORD over the word's range, and the end is its edge; where
// the rule holds at no value of the range (its far end breaks it too), the
// end is an infinity beyond that end, which leaves no value: a figure
// within the range would be refused again when typed.
template <float VesselBlock::*word, bool upward, bool (*holds)(const VesselBlock&)>
float keeping(const VesselBlock& v) {
  const VesselWord& w = vessel_word(word);
  const Limits l = limits_of(w.range, tpcm.NUNTS);
  VesselBlock copy = v;
  const auto takes = [&copy](float x) {
    copy.*word = x;
    return holds(copy);
  };
  const float low = std::max(l.low, smallest_magnitude(w.range));
  constexpr float kInf = std::numeric_limits<float>::infinity();
  if (!takes(upward ? low : l.high)) return upward ? -kInf : kInf;
  return positive_edge(low, l.high, upward, takes);
}

// The waterline's proportions the load preparation integrates its added
// mass over: the length over the beam, each side apart (the length at most
// so many beams, and at least a beam over as many).
bool integrable(const VesselBlock& v) {
  const float r = (v.LWL / v.BWL) * (v.LWL / v.BWL);
  return ellipsoid_integrable(r, r);
}
bool not_too_long(const VesselBlock& v) { return v.LWL <= v.BWL || integrable(v); }
bool not_too_wide(const VesselBlock& v) { return v.BWL <= v.LWL || integrable(v); }
float most_proportion() { return std::sqrt(0.5f * static_cast<float>(kMaxEllipsoidIntervals)); }
// The end the proportions set on WORD, where the other of length and beam
// is judged (WORD itself may lie anywhere: its end is what is sought).
template <float VesselBlock::*word, bool upward, bool (*holds)(const VesselBlock&)>
float proportioned(const VesselBlock& v) {
  constexpr float VesselBlock::*other = word == &VesselBlock::LWL ? &VesselBlock::BWL : &VesselBlock::LWL;
  return judged_within(v, {other}) ? keeping<word, upward, holds>(v) : kNoFigure;
}
std::string proportion_of(const RidingVessel& v, float VesselBlock::*other) {
  return its(v, other) + ", over or times " + value_text(most_proportion()) +
         ": the load preparation integrates its waterline's added mass over as many intervals as twice the squared "
         "ratio of its length and beam, and holds at most " + value_text(kMaxEllipsoidIntervals);
}
std::string proportion_of_beam(const RidingVessel& v) { return proportion_of(v, &VesselBlock::BWL); }
std::string proportion_of_length(const RidingVessel& v) { return proportion_of(v, &VesselBlock::LWL); }

// A ship's KMT within what its water plane can give, and a hull's water
// plane area at least its floor, each where the words it takes are judged.
bool kmt_given(const VesselBlock& v) {
  const float most = highest_kmt(v);
  return v.VESTYP != kHullShip || !judged_within(v, {&VesselBlock::VKMT}) || std::isnan(most) || v.VKMT <= most;
}
bool waterplane_given(const VesselBlock& v) {
  const float least = least_waterplane(v);
  return !judged_within(v, {&VesselBlock::AWP}) || std::isnan(least) || v.AWP >= least;
}
std::string kmt_kept(const RidingVessel& v) {
  return "where " + its(v, &VesselBlock::VKMT) + ", is within what its water plane can give (at most its mean draft "
         "plus its waterline length times the cube of its waterline beam over four times its displaced volume), with "
         "its other words as they are";
}
std::string waterplane_kept(const RidingVessel& v) {
  return "where " + its(v, &VesselBlock::AWP, tpcm.NUNTS == kUnitsMetric ? " m^2" : " ft^2") +
         ", is at least its displaced volume over " + value_text(kLargestVerticalPrismatic) +
         " times its mean draft, with its other words as they are";
}

const std::string kRestoring =
    ": a vessel floats upright only with positive metacentric heights, from which the hull models take its roll and "
    "pitch restoring, and their roots for its natural frequencies";
template <float VesselBlock::*word>
std::string stable_over(const RidingVessel& v) {
  return its(v, word) + kRestoring;
}
std::string waterplane_inertia(const RidingVessel& v) {
  const std::string unit = case_length_unit();
  return its(v, &VesselBlock::DRAFT) + ", plus " + its(v, &VesselBlock::LWL) + ", times the cube of " +
         its(v, &VesselBlock::BWL) + ", over four times its displaced volume (" +
         its(v, &VesselBlock::DISPL, tpcm.NUNTS == kUnitsMetric ? " t" : " kips") + ", over the water's density), " + value_text(static_cast<float>(displaced_volume(v.block->DISPL, tpcm.DWATR))) + unit +
         "^3: its centre of buoyancy lies below the waterline, and no water plane within its length and beam has more "
         "moment of inertia about its centreline than their rectangle's area all at its sides; a far higher KMT made "
         "the hull model's equivalent box so much wider than long that its roll added mass turned negative";
}
// A ship's displacement, KMT and KML that leave its equivalent box room
// for its displaced volume.
std::string box_volume_room(const RidingVessel& v) {
  const std::string length = case_length_unit();
  return "where its displaced volume (" + its(v, &VesselBlock::DISPL, force_unit(tpcm)) +
         ", over the water's density), " +
         value_text(static_cast<float>(displaced_volume(v.block->DISPL, tpcm.DWATR))) + length + "^3, fills at most " +
         value_text(static_cast<float>(1.0 - kBoxVolumeLeeway)) + " of the largest equivalent box " +
         its(v, &VesselBlock::VKMT) + ", and " + its(v, &VesselBlock::VKML) + ", allow, " +
         value_text(static_cast<float>(largest_box_volume(v.block->VKMT, v.block->VKML))) + length +
         "^3, with its other words as they are: the hull model fits a box of the displaced volume with that KMT and "
         "KML, and none holds more than 6 T^2 ((2 KML - T) (2 KMT - T))^(1/2) at the draft T where that is largest "
         "(the rest is kept for the rounding of the box's search); beyond it the run stopped in the equivalent box "
         "determination, naming no word";
}
std::string positive_gyradius(const RidingVessel&) {
  return "the bound of the editor's checks, which take only positive gyradii";
}
std::string within_hull(const RidingVessel& v) {
  return "the largest of " + its(v, &VesselBlock::LWL) + ", " + its(v, &VesselBlock::BWL) + ", and " +
         its(v, &VesselBlock::DRAFT) +
         ": a vessel's mass lies within its hull (a spar's pitch gyradius is about a third of its draft), and its "
         "natural periods grow with the gyradius";
}
std::string across_waterline(const RidingVessel& v) {
  return "a tenth of the smaller of " + its(v, &VesselBlock::LWL) + ", and " + its(v, &VesselBlock::BWL) +
         ": a hull's mass spreads across its waterline (a disc's yaw gyradius is about a third of its diameter, a "
         "ship's a quarter of its length), and its yaw motions grow as one over the gyradius squared";
}
std::string keel_width(const RidingVessel& v) {
  return its(v, &VesselBlock::BWL) +
         ": a bilge keel, or the keel ring or heave plate of a disc or a spar, stands out from its hull by less, and "
         "the hull models add roll inertia with the square of the width and roll damping with up to its fifth power";
}
std::string keel_distance(const RidingVessel& v) {
  return its(v, &VesselBlock::BWL) +
         " either way: the keel's attach line lies on the hull, and the hull models add roll inertia with the square "
         "of the distance";
}
// A keel's width at most its attach line's distance from the centreline,
// where that is positive. The distance itself is not bounded by the width:
// at 0 or less it runs with any width.
std::string keel_within_distance(const RidingVessel& v) {
  return its(v, &VesselBlock::DKEEL) +
         ", where that is positive: a bilge keel, or the keel ring or heave plate of a disc or a spar, stands out from "
         "its hull by less than its attach line lies from the centreline, and the hull models multiply the roll "
         "damping by one plus the width over the distance to the fifth power (at a distance of 0 or less they leave "
         "the width out); a keel forty times as wide as far out printed the barge's roll damping beyond its field";
}
std::string filled_box(const RidingVessel& v) {
  const std::string length = case_length_unit();
  const VesselBlock& b = *v.block;
  const float box = static_cast<float>(static_cast<double>(b.LWL) * b.BWL * b.DRAFT);
  return "the displacement whose displaced volume (the displacement over the water's density) fills " +
         value_text(kLeastBlockCoefficient) + " of its box, " + value_text(box) + length + "^3, " +
         its(v, &VesselBlock::LWL) + ", times " + its(v, &VesselBlock::BWL) + ", times " +
         its(v, &VesselBlock::DRAFT) + ": the hull models take the added masses and the drag of its hull from the "
         "box's sides";
}
// The reason of a box side's end.
template <float VesselBlock::*side>
std::string box_side(const RidingVessel& v) {
  std::string others;
  for (float VesselBlock::*other : kBoxSides) {
    if (other == side) continue;
    others += others.empty() ? its(v, other) : ", and " + its(v, other);
  }
  const std::string kips_or_t = force_unit(tpcm);
  return "the longest side its box may have, with " + others + ", for its displaced volume (" +
         its(v, &VesselBlock::DISPL, kips_or_t) + ", over the water's density), " +
         value_text(static_cast<float>(displaced_volume(v.block->DISPL, tpcm.DWATR))) + case_length_unit() +
         "^3, to fill " + value_text(kLeastBlockCoefficient) +
         " of it: the hull models take the added masses and the drag of its hull from the box's sides";
}
std::string heave_area(const RidingVessel& v) {
  const std::string length = case_length_unit();
  return "the displaced volume (" + its(v, &VesselBlock::DISPL, tpcm.NUNTS == kUnitsMetric ? " t" : " kips") +
         ", over the water's density), " +
         value_text(static_cast<float>(displaced_volume(v.block->DISPL, tpcm.DWATR))) + length + "^3, over " +
         value_text(kLargestVerticalPrismatic) + " times " + its(v, &VesselBlock::DRAFT) +
         ": the vessel's natural heave period and heave forces grow as the area shrinks";
}

// The hull models take the roots of the metacentric heights (the VKG below
// both metacentres; a disc-shaped hull's are one: the editor's checks hold
// its KMT to its KML); a ship's equivalent box, made from its KMT, KML and
// volume, has a negative roll added mass when far wider than long, and no
// draft at all when its volume overfills the largest box its KMT and KML
// allow (its KML may lie below its KMT: twin hulls shorter than about one and
// a half beams have less inertia about their beam than about their
// centreline); the natural periods grow with the gyradii (which the editor's
// checks hold positive), the yaw motions as one over the yaw gyradius
// squared, the roll inertia and damping with a bilge keel's size (the damping
// with its width over its distance from the centreline to the fifth power),
// the heave period and forces as the water plane area shrinks, the added
// masses and drag with the box the displacement fills. A new rule is one row.
using VB = VesselBlock;
const HullRule kHullRules[] = {
    {&VB::DISPL, Bound::Least, any_hull, least_displacement, filled_box, {&VB::LWL, &VB::BWL, &VB::DRAFT}, false},
    {&VB::LWL, Bound::Greatest, any_hull, longest_box_side<&VB::LWL>, box_side<&VB::LWL>,
     {&VB::DISPL, &VB::BWL, &VB::DRAFT}, false},
    {&VB::BWL, Bound::Greatest, any_hull, longest_box_side<&VB::BWL>, box_side<&VB::BWL>,
     {&VB::DISPL, &VB::LWL, &VB::DRAFT}, false},
    {&VB::DRAFT, Bound::Greatest, any_hull, longest_box_side<&VB::DRAFT>, box_side<&VB::DRAFT>,
     {&VB::DISPL, &VB::LWL, &VB::BWL}, false},
    {&VB::LWL, Bound::Least, any_hull, proportioned<&VB::LWL, false, not_too_wide>, proportion_of_beam, {&VB::BWL}, false},
    {&VB::LWL, Bound::Greatest, any_hull, proportioned<&VB::LWL, true, not_too_long>, proportion_of_beam,
     {&VB::BWL}, false},
    {&VB::BWL, Bound::Least, any_hull, proportioned<&VB::BWL, false, not_too_long>, proportion_of_length,
     {&VB::LWL}, false},
    {&VB::BWL, Bound::Greatest, any_hull, proportioned<&VB::BWL, true, not_too_wide>, proportion_of_length,
     {&VB::LWL}, false},
    {&VB::LWL, Bound::Least, ship, keeping<&VB::LWL, false, kmt_given>, kmt_kept,
     {&VB::VKMT, &VB::BWL, &VB::DRAFT, &VB::DISPL}, true},
    {&VB::BWL, Bound::Least, ship, keeping<&VB::BWL, false, kmt_given>, kmt_kept,
     {&VB::VKMT, &VB::LWL, &VB::DRAFT, &VB::DISPL}, true},
    {&VB::DRAFT, Bound::Least, ship, keeping<&VB::DRAFT, false, kmt_given>, kmt_kept,
     {&VB::VKMT, &VB::LWL, &VB::BWL, &VB::DISPL}, true},
    {&VB::DISPL, Bound::Greatest, ship, keeping<&VB::DISPL, true, kmt_given>, kmt_kept,
     {&VB::VKMT, &VB::LWL, &VB::BWL, &VB::DRAFT}, true},
    {&VB::DRAFT, Bound::Least, any_hull, keeping<&VB::DRAFT, false, waterplane_given>, waterplane_kept,
     {&VB::AWP, &VB::DISPL}, true},
    {&VB::DISPL, Bound::Greatest, any_hull, keeping<&VB::DISPL, true, waterplane_given>, waterplane_kept,
     {&VB::AWP, &VB::DRAFT}, true},
    {&VB::VKMT, Bound::Above, any_hull, word_figure<&VB::VKG>, stable_over<&VB::VKG>, {&VB::VKG}, false},
    {&VB::VKMT, Bound::Greatest, ship, highest_kmt, waterplane_inertia, {}, false},
    {&VB::VKML, Bound::Above, any_hull, word_figure<&VB::VKG>, stable_over<&VB::VKG>, {&VB::VKG}, false},
    {&VB::DISPL, Bound::Greatest, ship, keeping<&VB::DISPL, true, box_room>, box_volume_room,
     {&VB::VKMT, &VB::VKML}, false},
    {&VB::VKMT, Bound::Least, ship, keeping<&VB::VKMT, false, box_room>, box_volume_room,
     {&VB::DISPL, &VB::VKML}, false},
    {&VB::VKML, Bound::Least, ship, keeping<&VB::VKML, false, box_room>, box_volume_room,
     {&VB::DISPL, &VB::VKMT}, false},
    {&VB::VKG, Bound::Below, any_hull, word_figure<&VB::VKMT>, stable_over<&VB::VKMT>, {&VB::VKMT}, false},
    {&VB::VKG, Bound::Below, any_hull, word_figure<&VB::VKML>, stable_over<&VB::VKML>, {&VB::VKML}, false},
    {&VB::AWP, Bound::Least, any_hull, least_waterplane, heave_area, {}, false},
    {&VB::PGYR, Bound::Above, any_hull, zero, positive_gyradius, {}, false},
    {&VB::RGYR, Bound::Above, any_hull, zero, positive_gyradius, {}, false},
    {&VB::YGYR, Bound::Above, any_hull, zero, positive_gyradius, {}, false},
    {&VB::PGYR, Bound::Greatest, any_hull, largest_extent, within_hull, {}, false},
    {&VB::RGYR, Bound::Greatest, any_hull, largest_extent, within_hull, {}, false},
    {&VB::YGYR, Bound::Greatest, any_hull, largest_extent, within_hull, {}, false},
    {&VB::YGYR, Bound::Least, any_hull, least_yaw_gyradius, across_waterline, {}, false},
    {&VB::RKEEL, Bound::Greatest, keel, beam, keel_width, {}, false},
    {&VB::DKEEL, Bound::Least, keel, negative_beam, keel_distance, {}, false},
    {&VB::DKEEL, Bound::Greatest, keel, beam, keel_distance, {}, false},
    {&VB::RKEEL, Bound::Greatest, keel_off_centreline, word_figure<&VB::DKEEL>, keel_within_distance, {}, false},
};

// The ends the hull of riding vessel V sets on its word at WORD.
void hull_rules(const RidingVessel& v, const float* word, RuleEnds which, std::vector<RuleEnd>& ends) {
  const VesselBlock& b = *v.block;
  for (const HullRule& r : kHullRules) {
    if (&(b.*r.word) != word || !r.applies(b) || (which == RuleEnds::Judged && r.stated_only)) continue;
    const float figure = r.figure(b);
    if (std::isnan(figure)) continue;
    std::vector<const float*> tied;
    for (float VesselBlock::*other : r.tied) {
      if (other != nullptr) tied.push_back(&(b.*other));
    }
    ends.push_back({r.bound, figure, BoundDigits::Six, which == RuleEnds::Stated ? r.what(v) : std::string(),
                    std::move(tied), false, r.stated_only});
  }
}

// The least waterline length the first N points of a vessel's block B (of
// pages P) set: every coordinate within its range within
// kFarthestPointInLengths lengths, as reach_rules bounds each; none where
// every point lies at the centre of gravity.
void reach_length_rule(const VesselBlock& b, const VesselPages& p, std::int32_t n, RuleEnds which,
                       std::vector<RuleEnd>& ends) {
  float farthest = 0.0f;
  std::int32_t at_k = 0, at_i = 0;
  for (std::int32_t k = 1; k <= n; ++k) {
    for (std::int32_t i = 1; i <= 3; ++i) {
      const float x = std::fabs(b.RACC(i, k));
      if (!accepts(Range::HullDimension, tpcm.NUNTS, b.RACC(i, k)) || !(x > farthest)) continue;
      farthest = x;
      at_k = k;
      at_i = i;
    }
  }
  if (at_k == 0) return;
  const Limits l = limits_of(Range::PositiveHullDimension, tpcm.NUNTS);
  const float least =
      positive_edge(std::max(l.low, smallest_magnitude(Range::PositiveHullDimension)), l.high, false,
                    [farthest](float length) { return farthest <= kFarthestPointInLengths * length; });
  if (std::isnan(least)) return;
  if (which == RuleEnds::Judged) {
    ends.push_back({Bound::Least, least, BoundDigits::Six, {}, {&b.RACC(at_i, at_k)}});
    return;
  }
  const std::string why = "where its farthest point, its " + point_coordinate(p, at_k, at_i) + ", " +
                          value_text(b.RACC(at_i, at_k)) + case_length_unit() + ", lies within " +
                          value_text(kFarthestPointInLengths) +
                          " times it either way of the centre of gravity along and across the vessel and of the keel "
                          "in height, as the reports print the point's motions and the line's loads, which grow with "
                          "that distance";
  ends.push_back({Bound::Least, least, BoundDigits::Six, why, {&b.RACC(at_i, at_k)}});
}

// The ends a vessel's reach sets on the coordinates of the first N of its
// points (the towline's attachment first), in block B of pages P: within
// kFarthestPointInLengths waterline lengths of the centre of gravity along
// and across the vessel and of the keel in height.
void reach_rules(const VesselBlock& b, const VesselPages& p, std::int32_t n, const float* word, RuleEnds which,
                 std::vector<RuleEnd>& ends) {
  if (word == &b.LWL) {
    reach_length_rule(b, p, n, which, ends);
    return;
  }
  if (!(word >= &b.RACC(1, 1) && word <= &b.RACC(3, n))) return;
  if (!accepts(Range::PositiveHullDimension, tpcm.NUNTS, b.LWL)) return;
  const float reach = kFarthestPointInLengths * b.LWL;
  if (which == RuleEnds::Judged) {
    ends.push_back({Bound::Least, -reach, BoundDigits::Number, {}, {}});
    ends.push_back({Bound::Greatest, reach, BoundDigits::Number, {}, {}});
    return;
  }
  const std::string why = value_text(kFarthestPointInLengths) + " times the waterline length (" +
                          page_item(p.hydrostatics, kWaterlineLengthItem) + "), " + value_text(b.LWL) +
                          case_length_unit() +
                          ", either way of the centre of gravity along and across the vessel and of the keel in "
                          "height, as the reports print the point's motions and the line's loads, which grow with "
                          "that distance";
  ends.push_back({Bound::Least, -reach, BoundDigits::Number, why, {}});
  ends.push_back({Bound::Greatest, reach, BoundDigits::Number, why, {}});
}

// Whether the current drag area AREA is at most kMostCurrentAreaRatio
// times OTHER, with two 32-bit steps of leeway, so that an area typed as
// the other times or over the ratio is taken however each rounds.
bool area_within_ratio(float area, float other) {
  const double ratio = static_cast<double>(kMostCurrentAreaRatio) * (1.0 + kTwoSteps);
  return static_cast<double>(area) <= ratio * static_cast<double>(other);
}

// Why a draft must be less than the depth.
constexpr std::string_view kAfloat = ": the editor's checks take only a vessel afloat, its draft less than the depth";

// The end the water depth sets on a vessel's mean draft (each vessel's where
// there are two, the barge's too where a tug is moored to it): below the
// depth, as the editor's checks take it. Those checks refuse a deeper draft
// before the run judges a word; the judge holds the rule too, so that what
// a refusal states of the draft is what the run takes. The depth takes the
// same rule from the deepest draft.
void draft_depth_rule(const TPCM& t, const float* word, std::vector<RuleEnd>& ends) {
  const bool draft = word == &t.v1.DRAFT || (two_vessels(t.CREATR) && word == &t.v2.DRAFT);
  if (draft && std::isfinite(t.DEPTH) && t.DEPTH > 0.0f) {
    ends.push_back({Bound::Below, t.DEPTH, BoundDigits::Six,
                    "the water depth (" + page_item(kSitePage, kDepthItem) + "), " + value_text(t.DEPTH) +
                        case_length_unit() + std::string(kAfloat),
                    {}});
  }
  if (word != &t.DEPTH) return;
  // The depth itself: deeper than the deepest draft.
  const VesselBlock* deepest = nullptr;
  for (const VesselBlock* v : {&t.v1, &t.v2}) {
    if (v == &t.v2 && !two_vessels(t.CREATR)) break;
    if (std::isfinite(v->DRAFT) && v->DRAFT > 0.0f && (deepest == nullptr || v->DRAFT > deepest->DRAFT)) deepest = v;
  }
  if (deepest == nullptr) return;
  const std::int32_t role = deepest == &barge_block(t) ? kRoleBarge : kRoleTug;
  const std::string owner = two_vessels(t.CREATR) ? std::string(tow_vessel_name(role)) + "'s " : "";
  ends.push_back({Bound::Above, deepest->DRAFT, BoundDigits::Six,
                  "the " + owner + "mean draft (" +
                      page_item(page_number(VesselPage::Hydrostatics, role), kDraftItem) + "), " +
                      value_text(deepest->DRAFT) + case_length_unit() + ", the deepest" + std::string(kAfloat),
                  {&deepest->DRAFT}});
}

// The least index of a spread sea: below 0 the spreading takes its largest
// weights at the sector's edges, where the spread directions sample it.
constexpr std::int32_t kSpreadingSwitchItem = 20;
void spreading_index_rule(const TPCM& t, const float* word, std::vector<RuleEnd>& ends) {
  if (word != &t.COSEXP || t.LRANDM == 0 || t.LSPRED == 0) return;
  ends.push_back({Bound::Least, kLeastSpreadIndex, BoundDigits::Number,
                  "the least index of a spread sea (" + page_item(kIrregularWavePage, kSpreadingSwitchItem) +
                      "): below 0 its spreading function, the cosine of a direction's offset from the sea heading "
                      "raised to the index, is largest at the sector's edges and infinite on them, where the spread "
                      "directions sample it",
                  {}});
}

// Whether the wave drag of riding vessel V takes the barge current model's
// coefficients from its current drag areas in a run of PLAN.
bool areas_divide(const RidingVessel& v, const StepPlan& plan) {
  const VesselBlock& b = *v.block;
  return loads_evaluated(v, plan) && wave_drag_reads_current_model(b, tpcm) &&
         ONEON(b.LCBARG, kCurrentBarge, tpcm.EDUNIT) != 0;
}

// The ends the other current drag area sets on the area at WORD of a
// riding vessel whose wave drag divides by both: none where the other is
// 0, and 0 taken whatever the other.
void current_area_rules(const TPCM& t, const float* word, std::vector<RuleEnd>& ends) {
  for (const RidingVessel& v : riding_vessels()) {
    const VesselBlock& b = *v.block;
    if (word != &b.XCURAR && word != &b.YCURAR) continue;
    float VesselBlock::*other = word == &b.XCURAR ? &VesselBlock::YCURAR : &VesselBlock::XCURAR;
    const float y = b.*other;
    const Range range = vessel_word(other).range;
    if (y == 0.0f || !accepts(range, t.NUNTS, y) || !areas_divide(v, plan_steps(t, RunOptions{}))) return;
    const Limits l = limits_of(range, t.NUNTS);
    const float low = smallest_magnitude(range);
    const std::string unit = t.NUNTS == kUnitsMetric ? " m^2" : " ft^2";
    const std::string why = its(v, other, unit) + ", over and times " + value_text(kMostCurrentAreaRatio) +
                            " (0 is taken too): its wave drag takes the barge current model's coefficients, the "
                            "projected area over each area";
    const float least = positive_edge(low, l.high, false, [y](float x) { return area_within_ratio(y, x); });
    const float most = positive_edge(low, l.high, true, [y](float x) { return area_within_ratio(x, y); });
    if (!std::isnan(least)) ends.push_back({Bound::Least, least, BoundDigits::Six, why, {&(b.*other)}, true, true});
    if (!std::isnan(most)) ends.push_back({Bound::Greatest, most, BoundDigits::Six, why, {&(b.*other)}, true, true});
    return;
  }
}

// The current drag areas of a vessel whose wave drag takes the barge
// current model's coefficients, the projected area over each nonzero area,
// judged after the areas themselves: neither more than
// kMostCurrentAreaRatio times the other.
Finding current_area_ratio(const RidingVessel& v, const StepPlan& plan) {
  const TPCM& t = tpcm;
  const VesselBlock& b = *v.block;
  if (!areas_divide(v, plan) || b.XCURAR == 0.0f || b.YCURAR == 0.0f) return std::nullopt;
  if (area_within_ratio(b.XCURAR, b.YCURAR) && area_within_ratio(b.YCURAR, b.XCURAR)) return std::nullopt;
  const std::int32_t page = page_number(VesselPage::Areas, v.role);
  const std::string unit = t.NUNTS == kUnitsMetric ? " m^2" : " ft^2";
  return finding("The " + std::string(pages_of(v).name) + "'s head-on and beam-on current drag areas (page " +
                 std::to_string(page) + ", items 12 and 15) are " + value_text(b.XCURAR, ValueDigits::Exact) +
                 " and " + value_text(b.YCURAR, ValueDigits::Exact) + unit +
                 ", too unequal for its wave drag, which takes the barge current model's coefficients, the "
                 "projected area over each: neither may exceed the other more than " +
                 value_text(kMostCurrentAreaRatio) + " times unless one is 0.");
}

Finding current_area_ratios(const StepPlan& plan) {
  for (const RidingVessel& v : riding_vessels()) {
    if (Finding f = current_area_ratio(v, plan)) return f;
  }
  return std::nullopt;
}

// ---- The wave periods, the storm and the lines.

// A period that must lie on the wave period grid (a swell's, or a peak of
// the bandwidth form): within half a step of the periods T, as the grid
// point of the static stage and the spectra rounds it.
bool on_period_grid(const TPCM& t, float period) {
  const std::int32_t n = std::clamp(t.NWP, 1, kPeriodCapacity);
  const float TS = t.T(1);
  const float DT = n >= 2 ? t.T(2) - t.T(1) : 0.0f;
  const float point = DT > 0.0f ? (period - TS) / DT + 1.5f : (period == TS ? 1.5f : 0.0f);
  return point >= 1.0f && point < static_cast<float>(n) + 1.0f;
}

// The ends the wave period grid sets on the periods that choose a point of
// it (a swell's, and the peaks of a sea of the bandwidth form): from half a
// step below the first wave period to below half a step beyond the last
// (half-way goes to the longer period), as the grid point of the static
// stage and the spectra rounds it. The checks of the wave periods have made
// them rise evenly.
void period_grid_rules(const TPCM& t, const float* word, std::vector<RuleEnd>& ends) {
  const bool sea_peak = t.LRANDM != 0 && t.WAVTYP == kSpectrumSwellBandwidth && word >= &t.SIGPD(1) &&
                        word <= &t.SIGPD(std::clamp(t.NPARM, 1, kSeaStateCapacity));
  const bool swell = t.LSWELL != 0 && (word == &t.SWELPD || (t.LSWEL2 != 0 && word == &t.SWELPD2));
  if (!(sea_peak || swell) || wave_period_outside_range(t)) return;
  const std::int32_t n = std::clamp(t.NWP, 1, kPeriodCapacity);
  const float half_step = n >= 2 ? 0.5f * (t.T(2) - t.T(1)) : 0.0f;
  // The grid's last point, as the stages count it from the first by steps.
  const float last = t.T(1) + static_cast<float>(n - 1) * 2.0f * half_step;
  const auto takes = [&t](float x) { return on_period_grid(t, x); };
  const std::string step = n >= 2 ? " by its step to " + case_word_text(t, &t.T(2)) : "";
  const std::string why = "half a step beyond the wave periods of the case, " + value_text(t.T(1)) + " to " +
                          value_text(last) + " s (the grid from " + case_word_text(t, &t.T(1)) + step +
                          "), either way: the stages take the period at the point of the wave period grid nearest it";
  ends.push_back({Bound::Least, edge_from(t.T(1) - half_step, false, takes), BoundDigits::Six, why, {}});
  ends.push_back({Bound::Below, edge_from(last + half_step, true, takes), BoundDigits::Six, why, {}});
}

// ---- The seas and swells.

constexpr double kTwoPi64 = 6.283185307179586;  // 2 pi in 64 bits

// The wave frequencies of the periods of case T and their squares, as the
// stages lay them out, and the period step.
struct WaveGrid {
  std::array<float, kPeriodCapacity> W{}, W2{};
  std::int32_t n = 0;
  float DT = 0.0f;
};

WaveGrid wave_grid(const TPCM& t) {
  WaveGrid g;
  g.n = std::clamp(t.NWP, 0, kPeriodCapacity);
  g.DT = g.n >= 2 ? t.T(2) - t.T(1) : 0.0f;
  for (std::int32_t i = 0; i < g.n; ++i) {
    g.W[i] = kTwoPi / t.T(i + 1);
    g.W2[i] = g.W[i] * g.W[i];
  }
  return g;
}

// A sea state of a wave system as the stages take it: its significant height
// and peak period, and the words that give them.
struct SeaState {
  std::string name;     // "sea", "swell", "second swell"
  std::string height;   // the words of its height: "significant wave height (page 26, item 6)"
  std::string period;   // of its peak period: "peak period (page 26, item 7)"
  float Hs = 0.0f;      // ft or m
  float Tp = 0.0f;      // s
  bool from_height = false;  // the period follows from the height (Pierson-Moskowitz)
};

// The wave number of PERIOD in water of DEPTH under gravity G: the root of
// the finite-depth dispersion relation, omega^2 = g k tanh(k depth), in 64
// bits, halving the interval that holds k depth: from the larger of
// omega^2 depth / g and its root (x tanh x is below both x and x^2) to that
// plus 1 (x tanh x is above x - 1).
double wave_number(double period, double depth, double g) {
  const double omega = kTwoPi64 / period;
  const double y = omega * omega * depth / g;
  // No number (an infinite frequency in no depth) has no root: the search
  // below would never end.
  if (std::isnan(y)) return std::numeric_limits<double>::quiet_NaN();
  double low = std::max(y, std::sqrt(y)), high = y + 1.0;
  for (;;) {
    const double x = 0.5 * (low + high);
    if (x <= low || x >= high) break;
    (x * std::tanh(x) < y ? low : high) = x;
  }
  return 0.5 * (low + high) / depth;
}

// The significant height of a sea state over the wavelength of its peak
// period in the case's depth.
double steepness(float Hs, float Tp, const TPCM& t) {
  return static_cast<double>(Hs) * wave_number(Tp, t.DEPTH, gravity(t.NUNTS)) / kTwoPi64;
}

// The peak period of a Pierson-Moskowitz sea of height HS, as the spectrum
// routine takes it.
float pierson_moskowitz_period(float Hs, std::int32_t NUNTS) { return 15.66f * std::sqrt(Hs / gravity(NUNTS)); }

bool steep_enough(const SeaState& s, float Hs, const TPCM& t) {
  const float Tp = s.from_height ? pierson_moskowitz_period(Hs, t.NUNTS) : s.Tp;
  return steepness(Hs, Tp, t) <= static_cast<double>(kSteepestWave);
}

// The greatest significant height that TAKES takes, below HS, which it
// does not take.
float greatest_height(float Hs, FuncRef<bool(float)> takes) {
  float low = 0.0f, high = Hs;
  for (;;) {
    const float mid = low + 0.5f * (high - low);
    if (mid <= low || mid >= high) return low;
    (takes(mid) ? low : high) = mid;
  }
}

// The wavelength of PERIOD in the case's depth.
float wavelength(float period, const TPCM& t) {
  return static_cast<float>(kTwoPi64 / wave_number(period, t.DEPTH, gravity(t.NUNTS)));
}

// No wave stands steeper than a seventh of its length: a sea state whose
// significant height is more is refused, naming the height that its peak
// period allows in the case's depth.
Finding too_steep(const SeaState& s, const TPCM& t) {
  if (steep_enough(s, s.Hs, t)) return std::nullopt;
  const std::string unit = t.NUNTS == kUnitsMetric ? " m" : " ft";
  const auto takes = [&](float Hs) { return steep_enough(s, Hs, t); };
  // A peak period so short that its wavelength is no 32-bit length (or
  // prints as 0) has no height to state: the least peak period for the
  // height is stated instead.
  const float length = wavelength(s.Tp, t);
  if (!s.from_height && (!(length > 0.0f) || value_text(length) == "0")) {
    const auto stands = [&](float Tp) {
      SeaState at = s;
      at.Tp = Tp;
      return steep_enough(at, s.Hs, t);
    };
    float low = s.Tp, high = limits_of(Range::Period, t.NUNTS).high;
    if (!stands(high)) return finding("The " + s.name + "'s " + s.height + ", " + value_text(s.Hs, ValueDigits::Exact) +
                                      unit + ", stands steeper than waves stand at every peak period.");
    for (int n = 0; n < 200 && low < high; ++n) {
      const float mid = low + 0.5f * (high - low);
      if (mid <= low || mid >= high) break;
      (stands(mid) ? high : low) = mid;
    }
    return finding("The " + s.name + "'s " + s.period + " is " + value_text(s.Tp, ValueDigits::Exact) +
                   " s, too short for a wave to stand in " + value_text(t.DEPTH) + unit + " of water (" +
                   page_item(kSitePage, kDepthItem) + "): its wavelength is no length; with its " + s.height + ", " +
                   value_text(s.Hs, ValueDigits::Exact) + unit + ", it must be at least " +
                   bound_text(high, Bound::Least, stands, BoundDigits::Six) +
                   " s, where the height is at most a seventh (" + value_text(kSteepestWave) +
                   ") of the wavelength of the peak period, the steepest a wave stands before it breaks.");
  }
  return finding("The " + s.name + "'s " + s.height + ", " + value_text(s.Hs, ValueDigits::Exact) + unit + ", and " +
                 s.period + ", " + value_text(s.Tp) + " s, make it steeper than waves stand: the height is " +
                 value_text(s.Hs / wavelength(s.Tp, t)) + " times the wavelength of that period in " +
                 value_text(t.DEPTH) + unit + " of water (" + page_item(kSitePage, kDepthItem) + "), " +
                 value_text(wavelength(s.Tp, t)) + unit + "; it must be at most a seventh (" +
                 value_text(kSteepestWave) + ") of it, the steepest a wave stands before it breaks: " +
                 (s.from_height ? "in this depth" : "at this peak period") + " a significant height of at most " +
                 bound_text(greatest_height(s.Hs, takes), Bound::Greatest, takes, BoundDigits::Six) + unit + ".");
}

// The user's densities of a wave system of spectrum type 8 (USRPSD, one at
// each wave period) describe its significant height, four times the root of
// the area under them as the spectrum routine integrates it, which the
// stages take as the system's height (a swell's height is replaced by it),
// and their peak its period: the height is judged as every wave height is,
// and as steep as any sea state.
// The leeway of the editor's check of the wave periods' steps, s.
constexpr float kPeriodStepLeeway = 0.001f;

// Whether the N periods T (T[0] the first) rise by their first step, within
// the leeway the editor's check of them allows: the grid the densities lie
// on. A case of any other is refused by that check before a run.
bool evenly_stepped(const float* T, std::int32_t n) {
  if (n < 2 || !(T[1] > T[0])) return false;
  const float step = T[1] - T[0];
  for (std::int32_t i = 1; i < n; ++i) {
    if (!(std::fabs((T[i] - T[i - 1]) - step) <= kPeriodStepLeeway)) return false;
  }
  return true;
}
bool evenly_stepped(const TPCM& t) { return evenly_stepped(&t.T(1), std::clamp(t.NWP, 1, kPeriodCapacity)); }

// A value of wave period K (from 1) of N inside the values the editor's
// check of the steps takes, with the other periods T as they are: on the
// line through its neighbours' steps; NaN where there is none to go by.
float evenly_stepped_period(const float* T, std::int32_t n, std::int32_t k) {
  if (n == 2) return k == 1 ? 0.5f * T[1] : 2.0f * T[0];
  if (k == 1) return T[1] - (T[2] - T[1]);
  if (k == 2) return 0.5f * (T[0] + T[2]);
  return T[k - 2] + (T[1] - T[0]);
}

// The ends the editor's check of the wave periods' steps sets on a wave
// period in use where a sea or a swell is on: every step the first's within
// its leeway, the first rising, with the other periods as they are, as that
// check takes them. The check refuses a grid of other steps before the run
// judges a word; the judge holds the rule too, so that a period's refusal
// states the values the check takes. Where the other periods leave no such
// value (their own steps differ), the rule bounds nothing: the check names
// them.
void period_step_rules(const TPCM& t, const float* word, std::vector<RuleEnd>& ends) {
  const std::int32_t n = std::clamp(t.NWP, 1, kPeriodCapacity);
  if ((t.LRANDM == 0 && t.LSWELL == 0) || n < 2 || word < &t.T(1) || word > &t.T(n)) return;
  const auto k = static_cast<std::int32_t>(word - &t.T(1)) + 1;
  std::array<float, kPeriodCapacity> T{};
  std::copy(&t.T(1), &t.T(1) + n, T.begin());
  const auto takes = [&T, n, k](float x) {
    T[k - 1] = x;
    return evenly_stepped(T.data(), n);
  };
  const float inside = evenly_stepped_period(T.data(), n, k);
  if (!(inside > 0.0f) || !takes(inside)) return;
  const Limits l = limits_of(Range::Period, t.NUNTS);
  const float least = positive_edge(std::max(l.low, smallest_magnitude(Range::Period)), inside, false, takes);
  const float most = positive_edge(inside, l.high, true, takes);
  const std::string periods = page_item(kRegularWavePage, kWavePeriodsItem);
  const std::string why = "where the wave periods (" + periods + ") rise by even steps, each the first step within " +
                          value_text(kPeriodStepLeeway) +
                          " s, with the other periods as they are: the editor's checks take no other grid, as the "
                          "spectra take the periods for one";
  // Each end at the figure its refusal states, rounded inward: the check
  // takes a few 32-bit values beyond the six digits stated, which the
  // judge refuses too, so that a value just beyond a figure stated is
  // refused whatever the check's rounding.
  const auto stated = [&takes](float edge, Bound bound) {
    float x = edge;
    return fmt::read_real_field(bound_text(edge, bound, takes, BoundDigits::Six), x) ? x : edge;
  };
  if (!std::isnan(least)) ends.push_back({Bound::Least, stated(least, Bound::Least), BoundDigits::Six, why, {}});
  if (!std::isnan(most)) ends.push_back({Bound::Greatest, stated(most, Bound::Greatest), BoundDigits::Six, why, {}});
}

// Where not STATED, a finding has no words (a rule's search asks only
// whether the densities pass).
Finding user_spectrum(const TPCM& t, const SeaState& w, const std::string& densities, bool stated = true) {
  if (!evenly_stepped(t)) return std::nullopt;
  const WaveGrid g = wave_grid(t);
  SeaState s = w;
  // Densities with no positive value stop the spectrum routine, naming that.
  if (!spectrum_height_and_period(t.USRPSD.data(), g.W.data(), g.W2.data(), g.n, g.DT, s.Hs, s.Tp)) {
    return std::nullopt;
  }
  const float highest = limits_of(Range::WaveHeight, t.NUNTS).high;
  const auto takes = [&](float Hs) { return Hs <= highest && steep_enough(s, Hs, t); };
  if (takes(s.Hs)) return std::nullopt;
  if (!stated) return Finding("");
  const std::string unit = t.NUNTS == kUnitsMetric ? " m" : " ft";
  const float* largest = std::max_element(t.USRPSD.data(), t.USRPSD.data() + g.n);
  const float largest_at = t.T(static_cast<std::int32_t>(largest - t.USRPSD.data()) + 1);
  return finding("The " + s.name + "'s spectral densities (" + densities + ") at the wave periods (" +
                 page_item(kRegularWavePage, kWavePeriodsItem) + ") describe a significant height of " +
                 value_text(s.Hs) + unit + ", four times the root of the area under them, at their peak period of " +
                 value_text(s.Tp) + " s; it must be at most " +
                 bound_text(greatest_height(s.Hs, takes), Bound::Greatest, takes, BoundDigits::Six) + unit +
                 ": as every wave height, at most " + limit_texts(Range::WaveHeight, t.NUNTS).high + unit +
                 ", since the motions and loads grow with its square, and at most a seventh (" +
                 value_text(kSteepestWave) + ") of the wavelength of that period in " + value_text(t.DEPTH) + unit +
                 " of water (" + page_item(kSitePage, kDepthItem) + "), " + value_text(wavelength(s.Tp, t)) + unit +
                 ", the steepest a wave stands before it breaks (their largest is " + value_text(*largest) +
                 ", at the wave period of " + value_text(largest_at) + " s).");
}

// A sea state of the bandwidth form (type 0) is a Gaussian in frequency of
// relative width WIDTH about the wave period grid's point of its peak
// period, whose area on the grid is its height's variance only where the
// grid resolves the width. A narrower one stands at that point alone, at a
// density that grows as 1 / width: the stages take the height its densities
// describe (a bandwidth of 1E-6 made a swell of 4 ft one of 405 ft, 1E-9 one
// whose height the reports could not print, and a width whose square is
// below the smallest 32-bit real gives no number at the peak). That height
// is judged as every wave height, and as steep as any sea state; the
// refusal names the least width that passes, where one up to 1 does.
Finding bandwidth_spectrum(const TPCM& t, const SeaState& w, float width, const std::string& bandwidth,
                           bool stated = true) {
  if (!(width > 0.0f) || !on_period_grid(t, w.Tp) || !evenly_stepped(t)) return std::nullopt;
  const WaveGrid g = wave_grid(t);
  const std::int32_t peak = g.DT > 0.0f ? fmt::trunc_to_i32((w.Tp - t.T(1)) / g.DT + 1.5f) : 1;
  const float highest = limits_of(Range::WaveHeight, t.NUNTS).high;
  std::array<float, kPeriodCapacity> psd{};
  SeaState s = w;
  const auto describes = [&](float x, float& Hs) {
    bandwidth_densities(psd.data(), g.W.data(), g.n, peak, w.Hs, x);
    Hs = std::numeric_limits<float>::quiet_NaN();
    float Tp = s.Tp;
    spectrum_height_and_period(psd.data(), g.W.data(), g.W2.data(), g.n, g.DT, Hs, Tp);
    s.Tp = Tp;
    return Hs <= highest && steep_enough(s, Hs, t);
  };
  float Hs = 0.0f;
  if (describes(width, Hs)) return std::nullopt;
  if (!stated) return Finding("");
  const float described = Hs;
  const float period = s.Tp;
  // The least width that passes, halving from the one refused up to 1.
  float ignored = 0.0f;
  const auto takes = [&](float x) { return describes(x, ignored); };
  float low = width, high = 1.0f;
  std::string least;
  if (takes(high)) {
    for (;;) {
      const float mid = low + 0.5f * (high - low);
      if (mid <= low || mid >= high) break;
      (takes(mid) ? high : low) = mid;
    }
    least = "; a bandwidth of at least " + bound_text(high, Bound::Least, takes, BoundDigits::Six) +
            " describes at most that";
  }
  const std::string unit = t.NUNTS == kUnitsMetric ? " m" : " ft";
  // A width whose square underflows leaves the peak's density no number.
  const std::string height = std::isnan(described) ? "no significant height (the density at the peak is no number)"
                                                   : "a significant height of " + value_text(described) + unit;
  return finding("The " + w.name + "'s spectral bandwidth (" + bandwidth + "), " +
                 value_text(width, ValueDigits::Exact) + ", is narrower than the wave periods (" +
                 page_item(kRegularWavePage, kWavePeriodsItem) + ") resolve: its densities " +
                 "describe " + height + " for its " + w.height + " of " +
                 value_text(w.Hs) + unit + "; it must be at most " + limit_texts(Range::WaveHeight, t.NUNTS).high +
                 unit + ", as every wave height, and at most a seventh (" + value_text(kSteepestWave) +
                 ") of the wavelength of its peak period, " + value_text(period) + " s, in " + value_text(t.DEPTH) +
                 unit + " of water (" + page_item(kSitePage, kDepthItem) + "), " +
                 value_text(wavelength(period, t)) + unit + least + ".");
}

// What wave_systems judges: all, only whether each sea state of a height
// and peak period stands, or only the heights the densities of a user's
// spectrum or of the bandwidth form describe (a finding of either of the
// last two has no words).
enum class SeaChecks { All, Steepness, Described };

// Each sea state of the sea and the swells that are on, whose spectrum the
// stages build from the case's words (not from the user's file "WAVSPEC.txt"):
// the significant height its densities describe, and its steepness.
Finding wave_systems(const TPCM& t, SeaChecks checks = SeaChecks::All) {
  const bool steepness_only = checks == SeaChecks::Steepness;
  const bool described_only = checks == SeaChecks::Described;
  struct System {
    bool on;
    std::int32_t type;
    std::string_view name;
    std::int32_t page;  // 0: no page shows it
    const float* heights;
    const float* periods;
    std::string_view height_member, period_member;
    std::string_view height_label, period_label;
    float width;                   // the spectral bandwidth of the bandwidth form
    std::string_view width_member;
  };
  const System systems[] = {
      {t.LRANDM != 0, t.WAVTYP, "sea", kIrregularWavePage, &t.SWHT(1), &t.SIGPD(1), "SWHT", "SIGPD",
       "significant wave height", "peak period", t.WAVWID, "WAVWID"},
      {t.LSWELL != 0, t.SWLTYP, "swell", kSwellPage, &t.SWELHT, &t.SWELPD, "SWELHT", "SWELPD", "height", "period",
       t.SWLWID, "SWLWID"},
      {t.LSWELL != 0 && t.LSWEL2 != 0, t.SWLTYP2, "second swell", 0, &t.SWELHT2, &t.SWELPD2, "SWELHT2", "SWELPD2",
       "height", "period", t.SWLWID2, "SWLWID2"},
  };
  for (const System& w : systems) {
    if (!w.on || w.type == kSpectrumUserFile || w.type < kSpectrumSwellBandwidth || w.type > kSpectrumTmaShallowWater) {
      continue;
    }
    const auto place = [&w](std::int32_t item, std::string_view member) {
      return w.page != 0 ? page_item(w.page, item) : no_page(member);
    };
    SeaState s;
    s.name = std::string(w.name);
    if (w.type == kSpectrumLegacyCustom) {
      if (steepness_only) continue;
      if (Finding f = user_spectrum(t, s, place(2, "USRPSD"), !described_only)) return f;
      continue;
    }
    std::int32_t states = 1;
    if (&w == &systems[0]) states = w.type == kSpectrumOchiHubble ? std::clamp(t.N_OCHI_COMP, 1, 4)
                                                                  : std::clamp(t.NPARM, 1, kSeaStateCapacity);
    for (std::int32_t i = 0; i < states; ++i) {
      if (steepness_only) {
        s.Hs = w.heights[i];
        s.from_height = w.type == kSpectrumPiersonMoskowitz;
        s.Tp = w.periods[i];
        if (!steep_enough(s, s.Hs, t)) return Finding("");
        continue;
      }
      const std::string index = states > 1 ? " " + std::to_string(i + 1) : "";
      s.height = std::string(w.height_label) + index + " (" + place(6, w.height_member) + ")";
      s.Hs = w.heights[i];
      s.from_height = w.type == kSpectrumPiersonMoskowitz;
      s.Tp = s.from_height ? pierson_moskowitz_period(s.Hs, t.NUNTS) : w.periods[i];
      s.period = s.from_height ? "the Pierson-Moskowitz peak period that follows from it"
                               : std::string(w.period_label) + index + " (" + place(7, w.period_member) + ")";
      if (!described_only) {
        if (Finding f = too_steep(s, t)) return f;
      }
      if (w.type != kSpectrumSwellBandwidth) continue;
      if (Finding f = bandwidth_spectrum(t, s, w.width, place(8, w.width_member), !described_only)) return f;
    }
  }
  return std::nullopt;
}

Finding regular_waves(const TPCM& t) {
  if (t.NWP > kPeriodCapacity) {
    return finding("The number of wave periods (" + page_item(kRegularWavePage, 1) +
                   ") is more than the 100 a case holds.");
  }
  // The stages tell a height from a slope differently (one by 0, others by
  // 1), and some index captions with the word.
  if (t.LSLPHT != 0 && t.LSLPHT != 1) {
    return finding("The regular wave's height or slope switch (" + page_item(kRegularWavePage, 3) +
                   ") is neither 0 nor 1.");
  }
  return std::nullopt;
}

// The end the case's periods and depth set on the regular wave's slope: a
// slope gives a wave at each period, highest at the longest, which must be
// no higher than the highest wave.
void slope_rule(const TPCM& t, const float* word, std::vector<RuleEnd>& ends) {
  if (word != &t.SLPHT || t.LSLPHT != 1) return;
  if (!accepts(Range::Depth, t.NUNTS, t.DEPTH) || wave_period_outside_range(t)) return;
  const float steepest = steepest_regular_slope(t);
  if (!(steepest >= 0.0f)) return;
  const std::int32_t n = std::clamp(t.NWP, 1, kPeriodCapacity);
  const float* longest = std::max_element(&t.T(1), &t.T(1) + n);
  const std::string length = t.NUNTS == kUnitsMetric ? " m" : " ft";
  ends.push_back({Bound::Greatest, steepest, BoundDigits::Number,
                  "the slope of a wave of " + value_text(limits_of(Range::NonNegativeWaveHeight, t.NUNTS).high) +
                      length + ", the highest wave, at the longest wave period, " + case_word_text(t, longest) +
                      ", " + value_text(*longest) + " s, in " + value_text(t.DEPTH) + length + " of water (" +
                      page_item(kSitePage, kDepthItem) +
                      "): the stages take the waves of each period as twice the slope over the wave number, "
                      "highest at the longest period",
                  {}});
}

// The storm duration the low-frequency stage reads, in hours: the reports
// print it in F4.1, which holds at most 99.9 and shows a storm shorter than
// kShortestStormHours as "0.0".
Finding storm_duration(const TPCM& t, const StepPlan& plan) {
  if (!plan.runs(Stage::QDYNAM2)) return std::nullopt;
  const float x = t.DURATN;
  if (x >= kShortestStormHours && x < kLongestStormHours) return std::nullopt;
  const std::string hours = std::isfinite(x) ? " hours" : "";
  return finding("The storm duration (" + page_item(kOutputOptionsPage, 51) + ") is " +
                 value_text(x, ValueDigits::Exact) + hours + "; it must be at least " +
                 value_text(kShortestStormHours) + " and below " + value_text(kLongestStormHours) +
                 " hours, as the reports print it to a tenth of an hour in a field that holds at most 99.9, where a "
                 "shorter storm would read 0.0.");
}

// The static wave-force versus mooring-force analysis of the excursion
// stage (its switch on the first block's periods and damping page, shown
// for a disc-shaped hull): the analysis steps the vessel's pose under a
// growing wave force on its lines, and a towline, or the line of a tug
// moored alone to the barge, gives that search no force and no stiffness
// in surge, sway or yaw, so it stops on a null determinant at its first
// step. The readers take 1 as on and every other value as off.
constexpr std::int32_t kStaticAnalysisItem = 14;
constexpr std::int32_t kStaticAnalysisOn = 1;
Finding static_wave_force_analysis(const TPCM& t, const StepPlan& plan) {
  const VesselBlock& v = t.v1;
  if (v.CATFBK != kStaticAnalysisOn || !(plan.runs(Stage::QUASOT) || plan.runs(Stage::QUASOT2))) return std::nullopt;
  const bool tug = t.ISPM == kRoleTug;
  const std::string where = v.VESTYP == kHullDiscBuoy
                                ? page_item(page_number(VesselPage::Damping, t.ISPM), kStaticAnalysisItem)
                                : no_page("CATFBK");
  return finding(std::string("The ") + (tug ? "tug" : "barge") +
                 "'s static wave-force versus mooring-force analysis switch (" + where +
                 ") is 1; it must be 0 (no analysis): the analysis solves the vessel's pose under a growing wave "
                 "force on its lines, and the towline gives it no restoring in surge, sway or yaw.");
}

// The spectral estimates of the line loads weigh each period's line tension
// per unit of wave amplitude by the spectra of the sea and the swells the
// heading carries. The line extension drives the lines by a prescribed end
// extension instead of the waves, and no heading carries a wave system: the
// estimates of a sea or a swell came out as no wave-frequency line load at
// all. Without a sea or a swell there is no wave-frequency load to estimate.
constexpr std::int32_t kLineExtensionPage = 24;
constexpr std::int32_t kLineExtensionItem = 1;
constexpr std::int32_t kSecondOutputOptionsPage = 29;
constexpr std::int32_t kSpectralEstimatesItem = 2;
constexpr std::int32_t kSpectralEstimatesOn = 1;
Finding spectral_estimates_of_an_extension(const TPCM& t, const StepPlan& plan) {
  if (!plan.runs(Stage::DYNLIN) || t.v1.LEXTND == 0 || t.RMSFLG != kSpectralEstimatesOn) return std::nullopt;
  if (t.LRANDM == 0 && t.LSWELL == 0) return std::nullopt;
  return finding("The spectral estimates switch (" + page_item(kSecondOutputOptionsPage, kSpectralEstimatesItem) +
                 ") is 1 while the line extension switch (" + page_item(kLineExtensionPage, kLineExtensionItem) +
                 ") is " + value_text(t.v1.LEXTND) +
                 "; it must be 0 with the line extension: the estimates weigh the lines' tension per unit of wave "
                 "amplitude by the spectra of the sea and the swells, and the line extension drives the lines by a "
                 "prescribed end extension instead of the waves.");
}

// The strain of subline K of line type J at the tension where it lies
// furthest outside [0, kMostStrain], among the tensions from 0 to H: the
// ends and the turns of the cubic between them.
struct Strain {
  double tension, strain;
};
Strain worst_strain(double a1, double a2, double a3, double H) {
  const auto strain = [&](double T) { return ((a3 * T + a2) * T + a1) * T; };
  const auto beyond = [](double e) { return std::max(-e, e - static_cast<double>(kMostStrain)); };
  Strain worst{H, strain(H)};
  const auto consider = [&](double T) {
    if (!(T > 0.0 && T < H)) return;
    const double e = strain(T);
    if (beyond(e) > beyond(worst.strain)) worst = {T, e};
  };
  // The turns: the roots of a1 + 2 a2 T + 3 a3 T^2.
  if (a3 != 0.0) {
    const double disc = a2 * a2 - 3.0 * a1 * a3;
    if (disc >= 0.0) {
      consider((-a2 + std::sqrt(disc)) / (3.0 * a3));
      consider((-a2 - std::sqrt(disc)) / (3.0 * a3));
    }
  } else if (a2 != 0.0) {
    consider(-a1 / (2.0 * a2));
  }
  return worst;
}
Strain worst_strain(const TPCM& t, std::int32_t k, std::int32_t j, double H) {
  return worst_strain(t.ALPHA(1, k, j), t.ALPHA(2, k, j), t.ALPHA(3, k, j), H);
}

// The least tension from which the strain a1 T + a2 T^2 + a3 T^3 falls as
// the tension rises, or none: where its slope a1 + 2 a2 T + 3 a3 T^2 turns
// negative for T >= 0. A slope that only touches 0 (a pure cubic at 0, or a
// double root) leaves the strain rising.
std::optional<double> strain_falls_from(double a1, double a2, double a3) {
  if (a1 < 0.0) return 0.0;
  if (a3 == 0.0) {
    if (a2 < 0.0) return -a1 / (2.0 * a2);
    return std::nullopt;
  }
  const double disc = a2 * a2 - 3.0 * a1 * a3;
  if (a3 < 0.0) return (-a2 - std::sqrt(std::max(disc, 0.0))) / (3.0 * a3);  // beyond the larger root
  if (a2 >= 0.0 || disc <= 0.0) return std::nullopt;
  return (-a2 - std::sqrt(disc)) / (3.0 * a3);  // between the two positive roots
}

// The most tension the line stages search on the case's lines, in its
// units (kSearchedLoadFactor).
double searched_tension(const TPCM& t) { return static_cast<double>(kSearchedLoadFactor) * t.v1.TLOAD; }

// Whether the strain a1 T + a2 T^2 + a3 T^3 rises with the tension at every
// tension up to S.
bool strain_rises_to(double a1, double a2, double a3, double S) {
  const std::optional<double> from = strain_falls_from(a1, a2, a3);
  return !from || *from >= S;
}

// Whether subline K of line type J takes its stretch from the stress-strain
// file, which sets its compliance coefficients itself.
bool strain_from_file(const TPCM& t, std::int32_t k, std::int32_t j) {
  return BITVAL(t.STRESS_STRAIN_FILE(j), k) == 1;
}

// Whether a strain, as the 32-bit figure it is judged as, lies from 0 to
// kMostStrain.
bool strain_within(const Strain& s) {
  const float e = static_cast<float>(s.strain);
  return e >= 0.0f && e <= kMostStrain;
}

// The ends the strain bounds set on alpha I of subline K of line type J (see
// compliance_rules).
void compliance_rule(const TPCM& t, std::int32_t i, std::int32_t k, std::int32_t j, std::vector<RuleEnd>& ends) {
  const double H = t.v1.TLOAD;
  if (!accepts(Range::PositiveLoad, t.NUNTS, t.v1.TLOAD)) return;
  double a[3] = {t.ALPHA(1, k, j), t.ALPHA(2, k, j), t.ALPHA(3, k, j)};
  for (std::int32_t m = 1; m <= 3; ++m) {
    if (m != i && !accepts(Range::Compliance, t.NUNTS, t.ALPHA(m, k, j))) return;
  }
  // The range's own limits; the precision a value must hold is stated apart.
  const Limits l = limits_of(Range::Compliance, t.NUNTS);
  const bool rising = !strain_from_file(t, k, j);
  const double S = searched_tension(t);
  const auto takes = [&](double x) {
    a[i - 1] = static_cast<float>(x);
    return a[i - 1] >= l.low && a[i - 1] <= l.high && strain_within(worst_strain(a[0], a[1], a[2], H)) &&
           (!rising || strain_rises_to(a[0], a[1], a[2], S));
  };
  // The tensions' bounds on the coefficient, at some tensions up to H for
  // the strain and up to S for its slope a1 + 2 a2 T + 3 a3 T^2.
  constexpr int kTensions = 1000;
  double least = -std::numeric_limits<double>::infinity(), most = std::numeric_limits<double>::infinity();
  a[i - 1] = 0.0;
  for (int n = 1; n <= kTensions; ++n) {
    const double T = H * n / kTensions;
    const double power = std::pow(T, i);
    const double rest = ((a[2] * T + a[1]) * T + a[0]) * T;
    least = std::max(least, -rest / power);
    most = std::min(most, (static_cast<double>(kMostStrain) - rest) / power);
  }
  for (int n = 0; rising && n <= kTensions; ++n) {
    const double T = S * n / kTensions;
    const double factor = i * std::pow(T, i - 1);  // the coefficient's share of the slope
    if (!(factor > 0.0)) continue;
    const double rest = (3.0 * a[2] * T + 2.0 * a[1]) * T + a[0];
    least = std::max(least, -rest / factor);
  }
  double inside = 0.5 * (least + most);
  if (!(least < most) || !takes(inside)) inside = 0.0;
  if (!takes(inside)) return;
  const std::string kips_or_t = force_unit(t);
  const std::string why = "where the strain a1 T + a2 T^2 + a3 T^3 lies from 0 to " + value_text(kMostStrain) +
                          " at every tension T up to the largest horizontal load of the line tables (" +
                          page_item(kTowlinePage, kTableLoadItem) + "), " + value_text(t.v1.TLOAD) + kips_or_t +
                          (rising ? ", and rises with the tension up to " + value_text(kSearchedLoadFactor) +
                                        " times that load, " + value_text(static_cast<float>(S)) + kips_or_t
                                  : std::string()) +
                          ", with the other coefficients as they are: no line shrinks under tension, and none "
                          "stretches to " + value_text(kMostStrain) + " times its length" +
                          (rising ? "; no line lengthens as its load grows less, and the line stages search "
                                    "tensions up to there"
                                  : "");
  // Halving from the value inside toward each end of the range the rule
  // refuses, to the last value taken.
  for (const double outer : {static_cast<double>(l.low), static_cast<double>(l.high)}) {
    if (takes(outer)) continue;
    double in = inside, out = outer;
    for (int n = 0; n < 400 && in != out; ++n) {
      const double mid = 0.5 * (in + out);
      if (mid == in || mid == out) break;
      (takes(mid) ? in : out) = mid;
    }
    const bool low = outer < inside;
    const auto taken = [&takes](float x) { return takes(x); };
    const float edge = edge_from(static_cast<float>(in), !low, taken);
    // Below: the least refused above; the greatest taken is one step down.
    const float figure = low ? edge : std::nextafter(edge, -std::numeric_limits<float>::infinity());
    ends.push_back({low ? Bound::Least : Bound::Greatest, figure, BoundDigits::Six, why, {}});
  }
}

// The ends the strain bounds set on the compliance coefficient at WORD,
// alpha I of subline K of line type J, the other two and the line tables'
// largest load judged: the strain a1 T + a2 T^2 + a3 T^3 and its slope are
// linear in each coefficient at each tension, so the values that keep the
// strain from 0 to kMostStrain at every tension up to that load, and rising
// up to the searched tension, are one interval. One value inside it is
// found from the tensions' own bounds on the coefficient (or is 0), and
// each end by halving toward the range's end.
void compliance_rules(const TPCM& t, const float* word, std::vector<RuleEnd>& ends) {
  const std::int32_t types = std::clamp(t.NTYP, 0, kTypeCapacity);
  for (std::int32_t j = 1; j <= types; ++j) {
    const std::int32_t sublines = std::clamp(t.NELEM(j), 0, kSublineCapacity);
    for (std::int32_t k = 1; k <= sublines; ++k) {
      for (std::int32_t i = 1; i <= 3; ++i) {
        if (word == &t.ALPHA(i, k, j)) compliance_rule(t, i, k, j, ends);
      }
    }
  }
}


// the line tables' largest load (the stages solve the lines there): from 0
// (no line shrinks under tension) to kMostStrain.
Finding subline_strain(const TPCM& t, std::int32_t k, std::int32_t j, const std::string& subline) {
  const double H = t.v1.TLOAD;
  const Strain s = worst_strain(t, k, j, H);
  // Judged as the 32-bit strain, so that coefficients typed to give the
  // bound exactly (0.1 per kip at 100 kips) are taken.
  const float e = static_cast<float>(s.strain);
  if (e >= 0.0f && e <= kMostStrain) return std::nullopt;
  const std::string kips_or_t = force_unit(t);
  return finding(judged("the strain of " + subline + " by its compliance coefficients alpha 1 to 3",
                        "page " + std::to_string(kSublinePage) + ", items 12 to 14",
                        value_text(e, ValueDigits::Exact) + " at a tension of " +
                            value_text(static_cast<float>(s.tension)) + kips_or_t,
                        "from 0 to " + value_text(kMostStrain) +
                            " at every tension up to the largest horizontal load of the line tables (" +
                            page_item(kTowlinePage, kTableLoadItem) + "), " + value_text(t.v1.TLOAD) + kips_or_t +
                            ": no line shrinks under tension, and none stretches to " + value_text(kMostStrain) +
                            " times its length"));
}

// A subline's strain by its compliance coefficients rises with the tension
// at every tension the line stages search (kSearchedLoadFactor times the
// line tables' largest load): where the strain falls there they find a
// second, false shape of a line shortened by more load. A subline whose
// stretch the stress-strain file gives does not use them.
Finding subline_strain_rising(const TPCM& t, std::int32_t k, std::int32_t j, const std::string& subline) {
  if (strain_from_file(t, k, j)) return std::nullopt;
  const float a1 = t.ALPHA(1, k, j), a2 = t.ALPHA(2, k, j), a3 = t.ALPHA(3, k, j);
  const std::optional<double> from = strain_falls_from(a1, a2, a3);
  const double S = searched_tension(t);
  if (!from || *from >= S) return std::nullopt;
  const std::string kips_or_t = force_unit(t);
  return finding(judged("the strain of " + subline + " by its compliance coefficients alpha 1 to 3",
                        "page " + std::to_string(kSublinePage) + ", items 12 to 14",
                        "a strain that falls as the tension rises from " + value_text(static_cast<float>(*from)) +
                            kips_or_t + " (alpha 1 to 3: " + value_text(a1, ValueDigits::Exact) + ", " +
                            value_text(a2, ValueDigits::Exact) + " and " + value_text(a3, ValueDigits::Exact) + ")",
                        "rising with the tension at every tension up to " + value_text(kSearchedLoadFactor) +
                            " times the largest horizontal load of the line tables (" +
                            page_item(kTowlinePage, kTableLoadItem) + "), " + value_text(static_cast<float>(S)) +
                            kips_or_t +
                            ": no line lengthens as its load grows less, and the line stages search tensions up to "
                            "there, where a falling strain gives the line a false shape, shortened by more load"));
}

// Every line type the case counts holds a subline where no line type
// touches the bottom (BTOUCH, set by the line checks): there the mean
// position searches step the offset by a ten-thousandth of the shortest
// line type's length, and a type without sublines is a length of 0, a step
// of 0 and a search of no numbers. Over a bottom they step by a share of
// the depth.
Finding line_types_without_sublines(const TPCM& t) {
  if (t.BTOUCH != 0) return std::nullopt;
  const std::int32_t types = std::clamp(t.NTYP, 0, kTypeCapacity);
  for (std::int32_t j = 1; j <= types; ++j) {
    if (t.NELEM(j) >= 1) continue;
    return finding(judged("the number of line types", no_page("NTYP"), value_text(t.NTYP),
                          "at most " + value_text(j - 1) + ", the line types before line type " + std::to_string(j) +
                              ", which holds no subline (" + no_page("NELEM(" + std::to_string(j) + ")") +
                              ", is " + value_text(t.NELEM(j)) +
                              "): where no line type touches the bottom, the mean position search steps by a share of "
                              "the shortest line type's length"));
  }
  return std::nullopt;
}

// A value of each subline, on the subline page.
struct SublineValue {
  std::string_view label;
  const FArray<float, 25, 150>* values;  // of case T
  std::int32_t item;
  Range range;
};
std::array<SublineValue, 7> subline_value_words(const TPCM& t) {
  return {{
      {"length", &t.SLEN, 4, Range::Length},
      {"diameter", &t.DIAM, 5, Range::Diameter},
      {"immersed weight", &t.WETWT, 6, Range::LineWeight},
      {"dry weight", &t.DRYWT, 7, Range::LineWeight},
      {"breaking strength", &t.TBRK, 8, Range::Strength},
      {"added-mass coefficient", &t.COFMST, 9, Range::NonNegativeValue},
      {"drag coefficient", &t.COFDMT, 10, Range::NonNegativeValue},
  }};
}
std::string subline_name(std::int32_t k, std::int32_t j) {
  return "subline " + std::to_string(k) + " of line type " + std::to_string(j);
}
// "The length of subline 1 of line type 1 (page 20, item 4) is -1; it must
// be ...": value V of subline K of line type J as a refusal states it.
std::string subline_statement(const TPCM& t, const SublineValue& v, std::int32_t k, std::int32_t j) {
  const float& x = (*v.values)(k, j);
  return "The " + std::string(v.label) + " of " + subline_name(k, j) + " (" + page_item(kSublinePage, v.item) + ") " +
         outside_text(v.range, t.NUNTS, x, word_rules(t, &x)) + ".";
}

// The subline values of the line types in use.
Finding subline_values(const TPCM& t) {
  const std::array<SublineValue, 7> values = subline_value_words(t);
  const std::int32_t types = std::clamp(t.NTYP, 0, kTypeCapacity);
  for (std::int32_t j = 1; j <= types; ++j) {
    const std::int32_t sublines = std::clamp(t.NELEM(j), 0, kSublineCapacity);
    for (std::int32_t k = 1; k <= sublines; ++k) {
      const std::string subline = subline_name(k, j);
      for (const SublineValue& v : values) {
        if (accepts(v.range, t.NUNTS, (*v.values)(k, j))) continue;
        return finding(subline_statement(t, v, k, j));
      }
      for (std::int32_t i = 1; i <= 3; ++i) {
        const float x = t.ALPHA(i, k, j);
        if (accepts(Range::Compliance, t.NUNTS, x)) continue;
        return finding("The compliance coefficient alpha " + std::to_string(i) + " of " + subline + " (" +
                       page_item(kSublinePage, 11 + i) + ") " +
                       outside_text(Range::Compliance, t.NUNTS, x, word_rules(t, &t.ALPHA(i, k, j))) + ".");
      }
      if (Finding f = subline_strain(t, k, j, subline)) return f;
      if (Finding f = subline_strain_rising(t, k, j, subline)) return f;
    }
  }
  return std::nullopt;
}

// A line's length, the sum of its sublines' (a first subline may be a short
// pennant or shackle), for each line type that holds a line: at least
// kLeastLineLength, in the case's units.
float least_line_length(const TPCM& t) {
  return t.NUNTS == kUnitsMetric ? kLeastLineLength * kMetresPerFoot : kLeastLineLength;
}

// Line type J's length, of its SUBLINES, as a refusal states it: the
// length of its one subline, or the sum and each subline's length.
std::string line_length_text(const TPCM& t, std::int32_t j, std::int32_t sublines, double length) {
  if (sublines == 1) return value_text(t.SLEN(1, j), ValueDigits::Exact) + case_length_unit();
  std::string typed;
  for (std::int32_t k = 1; k <= sublines; ++k) {
    typed += std::string(k == 1 ? "" : k == sublines ? " and " : ", ") + value_text(t.SLEN(k, j), ValueDigits::Exact);
  }
  return value_text(static_cast<float>(length)) + case_length_unit() + " (" + typed + ")";
}

// Why a line must be at least the least line length.
constexpr std::string_view kShortLine =
    "a line between two vessels is stiffer the shorter it is, and the wave motions of its ends load a shorter one "
    "beyond what the reports print";

// The least line length taken for the bound LEAST: two 32-bit steps of
// leeway, so that a line typed at the bound is taken however its words
// round in the conversion between unit systems.
double least_line_taken(double least) { return least * (1.0 - kTwoSteps); }

// The length of line type J, the sum of its sublines'.
double line_length(const TPCM& t, std::int32_t j) {
  double length = 0.0;
  for (std::int32_t k = 1; k <= std::clamp(t.NELEM(j), 0, kSublineCapacity); ++k) {
    length += static_cast<double>(t.SLEN(k, j));
  }
  return length;
}

// Whether line type J holds a line of the case.
bool holds_line(const TPCM& t, std::int32_t j) { return t.NLINE(j) >= 1 && t.NELEM(j) >= 1; }

// The ends the line length rules set on the word at WORD, a subline's
// length: positive, as the editor's checks take a subline of a type in use
// (which refuse one that is not before the run judges a word), and the rest
// of its line's length up to the least line length, stated only:
// line_lengths refuses a line too short.
void line_length_rules(const TPCM& t, const float* word, std::vector<RuleEnd>& ends) {
  const std::int32_t types = std::clamp(t.NTYP, 0, kTypeCapacity);
  const Limits l = limits_of(Range::Length, t.NUNTS);
  const double taken = least_line_taken(least_line_length(t));
  for (std::int32_t j = 1; j <= types; ++j) {
    for (std::int32_t k = 1; k <= std::clamp(t.NELEM(j), 0, kSublineCapacity); ++k) {
      if (word != &t.SLEN(k, j)) continue;
      ends.push_back({Bound::Above, 0.0f, BoundDigits::Number,
                      "the bound of the editor's checks, which take only positive subline lengths", {}});
      if (!holds_line(t, j)) return;
      const double others = line_length(t, j) - static_cast<double>(t.SLEN(k, j));
      const float least = positive_edge(smallest_magnitude(Range::Length), l.high, false, [&](float x) {
        return others + static_cast<double>(x) >= taken;
      });
      if (std::isnan(least)) return;
      ends.push_back({Bound::Least, least, BoundDigits::Six,
                      "the least that makes line type " + std::to_string(j) + " as long as " +
                          value_text(least_line_length(t)) + case_length_unit() + ": " + std::string(kShortLine),
                      {}, false, true});
      return;
    }
  }
}

Finding line_lengths(const TPCM& t) {
  const float least = least_line_length(t);
  const double taken = least_line_taken(least);
  const std::int32_t types = std::clamp(t.NTYP, 0, kTypeCapacity);
  for (std::int32_t j = 1; j <= types; ++j) {
    const std::int32_t sublines = std::clamp(t.NELEM(j), 0, kSublineCapacity);
    if (!holds_line(t, j)) continue;
    const double length = line_length(t, j);
    if (length >= taken) continue;
    const std::string type = "line type " + std::to_string(j);
    const std::string what = sublines == 1 ? "the length of " + type + ", its only subline's length"
                                           : "the length of " + type + ", the sum of its " +
                                                 std::to_string(sublines) + " sublines' lengths";
    const auto takes = [taken](float typed) { return static_cast<double>(typed) >= taken; };
    return finding(judged(what, "page " + std::to_string(kSublinePage) + ", item 4",
                          line_length_text(t, j, sublines, length),
                          "at least " + bound_text(least, Bound::Least, takes) + case_length_unit() + ": " +
                              std::string(kShortLine)));
  }
  return std::nullopt;
}

// The line tables' number of points: the range the line table stage builds
// them in for the stages this case runs (its smallest and largest loads
// judged first: the largest above five times the smallest where the rows
// double, a rule of the largest (table_load_rule) judged with the case's
// other rules, the smallest where the heaviest line's spans stay finite,
// and where the rows double within the ratio the rows hold), which is the one
// its own stop names. The yaw table's rows
// are counted by it too (one interval at least, 90 rows at most, inside that
// range); the refusal says so while the table is read. Where the rows
// double, the largest and smallest loads are judged first: the stage stops
// where the doubling would end before row 1, or after the last row but two
// of the largest table, which no count of points can meet.
static_assert(kYawTableRows >= kMaxTableRows, "the yaw table holds a row for every row of the line tables");

// A line-table load's bound as its refusal states it: every value typed
// above the stated figure passes CHECK, which is judged on a copy of case T
// with the load WORD set to that value (a refusal's path alone makes the
// copy).
class TableLoadBound {
 public:
  TableLoadBound(const TPCM& t, float VesselBlock::*word, bool (*check)(const TPCM&))
      : copy_(std::make_unique<TPCM>(t)), word_(word), check_(check) {}
  std::string above(float x) {
    return bound_text(
        x, Bound::Above,
        [this](float typed) {
          copy_->v1.*word_ = typed;
          return check_(*copy_);
        },
        BoundDigits::Six);
  }

 private:
  std::unique_ptr<TPCM> copy_;
  float VesselBlock::*word_;
  bool (*check_)(const TPCM&);
};

// The end the largest load of the line tables sets on their smallest
// nonzero load: the rows doubling from it must reach a tenth of the largest
// at row 1 or later.
void smallest_table_load_rule(const TPCM& t, std::vector<RuleEnd>& ends) {
  if (!accepts(Range::PositiveLoad, t.NUNTS, t.v1.TLOAD)) return;
  const Limits l = limits_of(Range::Load, t.NUNTS);
  const float most = positive_edge(smallest_magnitude(Range::Load), l.high, true,
                                   [&t](float x) { return crossover_in_rows(t, x, t.v1.TLOAD); });
  if (std::isnan(most)) return;
  const std::string kips_or_t = force_unit(t);
  ends.push_back({Bound::Greatest, most, BoundDigits::Six,
                  "a fifth of the largest horizontal load of the line tables (" +
                      page_item(kTowlinePage, kTableLoadItem) + "), " + value_text(t.v1.TLOAD) + kips_or_t +
                      ", as the rows double from it up to a tenth of that load",
                  {&t.v1.TLOAD},
                  false,
                  true});
}

// The end the smallest nonzero load of the line tables sets on their
// largest: rows doubling from the smallest load end where a tenth of the
// largest load is reached, which must be at row 1 or later.
void table_load_rule(const TPCM& t, const float* word, std::vector<RuleEnd>& ends) {
  if (word == &t.v1.HMIN) {
    smallest_table_load_rule(t, ends);
    return;
  }
  if (word != &t.v1.TLOAD || !accepts(Range::Load, t.NUNTS, t.v1.HMIN)) return;
  const auto takes = [&t](float x) { return crossover_in_rows(t, t.v1.HMIN, x); };
  const float hmin = smallest_table_load(t);
  const std::string kips_or_t = force_unit(t);
  // Above the greatest load refused: the least taken, one step down.
  const float least = edge_from(5.0f * hmin, false, takes);
  ends.push_back({Bound::Above, std::nextafter(least, -std::numeric_limits<float>::infinity()), BoundDigits::Six,
                  "five times the smallest nonzero load the rows double from (" +
                      (t.v1.HMIN > 0.0f ? "the smallest nonzero load of the line tables (" +
                                              page_item(kTowlinePage, kTableSmallestLoadItem) + "), "
                                        : std::string("HMIN, ")) +
                      value_text(hmin) + kips_or_t + ")",
                  {}});
}

Finding table_points(const TPCM& t, const StepPlan& plan) {
  const VesselBlock& v = t.v1;
  const std::string kips_or_t = force_unit(t);
  if (!spans_finite_in_table(t)) {
    // At the smallest load the heaviest line hangs so steeply that the
    // rows' spans are infinite; the bound is that line's own weight over
    // the steepest slope whose span is computed, the same line and bound in
    // either unit system.
    const TableWeight heaviest = heaviest_table_weight(t);
    const std::string value =
        v.HMIN > 0.0f ? value_text(v.HMIN, ValueDigits::Exact)
                      : "0, which makes the rows double from " + value_text(smallest_table_load(t)) + kips_or_t;
    const std::string bound =
        TableLoadBound(t, &VesselBlock::HMIN, spans_finite_in_table)
            .above(static_cast<float>(heaviest.weight / kSteepestSpanSlope)) +
        kips_or_t;
    const std::string weight = value_text(static_cast<float>(heaviest.weight)) + kips_or_t;
    return finding(judged("the smallest nonzero load of the line tables",
                          page_item(kTowlinePage, kTableSmallestLoadItem), value,
                          "above " + bound + ", the weight in water of line type " + value_text(heaviest.type) +
                              " (" + weight + ") over 2^26 (" +
                              value_text(static_cast<std::int32_t>(kSteepestSpanSlope)) +
                              "), the steepest slope at which the line tables compute a line's horizontal span"));
  }
  if (!doubling_fits_table(t)) {
    // Each row doubles the load from HMIN up to a tenth of TLOAD; the rows
    // of the largest table hold a ratio TLOAD/HMIN below the largest one.
    const double ratio = largest_doubling_ratio();
    return finding(judged("the smallest nonzero load of the line tables",
                          page_item(kTowlinePage, kTableSmallestLoadItem), value_text(v.HMIN, ValueDigits::Exact),
                          "above " +
                              TableLoadBound(t, &VesselBlock::HMIN, doubling_fits_table)
                                  .above(static_cast<float>(v.TLOAD / ratio)) +
                              kips_or_t +
                              ", the largest horizontal load (TLOAD, " + value_text(v.TLOAD) + kips_or_t +
                              ") over " + value_text(static_cast<float>(ratio)) + ", the largest ratio of the two "
                              "that the " + value_text(kMaxTableRows) + " rows of the line tables hold as they double "
                              "from HMIN up to a tenth of TLOAD"));
  }
  if (v.NTAB >= fewest_table_rows(t) && v.NTAB <= kMaxTableRows) return std::nullopt;
  std::string what = "the number of points in the line tables";
  if (v.YAWTBL != 0 && loads_evaluated({&v, t.ISPM}, plan)) {
    what += ", which also counts the rows of the " + std::string(tow_vessel_name(t.ISPM)) + "'s yaw table";
  }
  return finding(judged(what, page_item(kTowlinePage, kTablePointsItem), value_text(v.NTAB), table_rows(t)));
}

// The lines chosen for the line dynamics must be lines of the case; no page
// shows them.
Finding dynamic_lines(const TPCM& t, const StepPlan& plan) {
  if (!plan.runs(Stage::DYNLIN)) return std::nullopt;
  const std::string lines = value_text(t.NLIN) + " (NLIN)";
  if (t.NDYNEV > t.NLIN) {
    return finding(judged("the number of lines for dynamic evaluation", no_page("NDYNEV"), value_text(t.NDYNEV),
                          "at most the number of lines, " + lines));
  }
  const std::int32_t n = std::clamp(t.NDYNEV, 0, static_cast<std::int32_t>(t.IDYNEV.size()));
  for (std::int32_t j = 1; j <= n; ++j) {
    const std::int32_t line = t.IDYNEV(j);
    if (line >= 1 && line <= t.NLIN) continue;
    return finding(judged("entry " + std::to_string(j) + " of the lines for dynamic evaluation",
                          no_page("IDYNEV(" + std::to_string(j) + ")"), value_text(line),
                          "a line of the case, 1 to " + lines));
  }
  return std::nullopt;
}

// ---- Rules of the case seen from the words they take.

// Whether the periods that choose a point of the wave period grid (the
// swells', a bandwidth sea's peaks) lie on it, as period_grid_rules bounds
// them.
bool periods_on_grid(const TPCM& t) {
  if (t.LSWELL != 0 && (!on_period_grid(t, t.SWELPD) || (t.LSWEL2 != 0 && !on_period_grid(t, t.SWELPD2)))) {
    return false;
  }
  if (t.LRANDM == 0 || t.WAVTYP != kSpectrumSwellBandwidth) return true;
  const std::int32_t n = std::clamp(t.NPARM, 1, kSeaStateCapacity);
  return std::all_of(&t.SIGPD(1), &t.SIGPD(1) + n, [&t](float period) { return on_period_grid(t, period); });
}

// Whether the regular wave's slope gives no wave higher than the highest,
// as slope_rule bounds it.
bool slope_within(const TPCM& t) {
  if (t.LSLPHT != 1 || !accepts(Range::Depth, t.NUNTS, t.DEPTH) || wave_period_outside_range(t)) return true;
  const float steepest = steepest_regular_slope(t);
  return !(steepest >= 0.0f) || t.SLPHT <= steepest;
}

bool seas_stand(const TPCM& t) { return !wave_systems(t, SeaChecks::Steepness); }
bool heights_described(const TPCM& t) { return !wave_systems(t, SeaChecks::Described); }

// The first MOST sublines of the line types in use, as a refusal names them
// ("subline 1 of line type 1"), of which BREAKS(k, j) holds.
std::vector<std::string> sublines_where(const TPCM& t, std::size_t most,
                                        FuncRef<bool(std::int32_t, std::int32_t)> breaks) {
  std::vector<std::string> found;
  const std::int32_t types = std::clamp(t.NTYP, 0, kTypeCapacity);
  for (std::int32_t j = 1; j <= types; ++j) {
    const std::int32_t sublines = std::clamp(t.NELEM(j), 0, kSublineCapacity);
    for (std::int32_t k = 1; k <= sublines && found.size() < most; ++k) {
      if (breaks(k, j)) found.push_back("subline " + std::to_string(k) + " of line type " + std::to_string(j));
    }
  }
  return found;
}
// Each subline whose compliance coefficients are within their range and
// whose strain up to the load H leaves [0, kMostStrain], as subline_strain
// judges it; the first MOST of them.
std::vector<std::string> strained_sublines(const TPCM& t, double H, std::size_t most) {
  return sublines_where(t, most, [&t, H](std::int32_t k, std::int32_t j) {
    const bool judged = accepts(Range::Compliance, t.NUNTS, t.ALPHA(1, k, j)) &&
                        accepts(Range::Compliance, t.NUNTS, t.ALPHA(2, k, j)) &&
                        accepts(Range::Compliance, t.NUNTS, t.ALPHA(3, k, j));
    return judged && !strain_within(worst_strain(t, k, j, H));
  });
}
bool strains_within(const TPCM& t) { return strained_sublines(t, t.v1.TLOAD, 1).empty(); }
// The first MOST sublines whose strain falls as the tension rises below S.
std::vector<std::string> falling_sublines(const TPCM& t, double S, std::size_t most) {
  return sublines_where(t, most, [&t, S](std::int32_t k, std::int32_t j) {
    return !strain_from_file(t, k, j) && !strain_rises_to(t.ALPHA(1, k, j), t.ALPHA(2, k, j), t.ALPHA(3, k, j), S);
  });
}
// The line stages search tensions up to kSearchedLoadFactor times the
// tables' largest load: the load bounds where every strain must rise.
bool strains_rise(const TPCM& t) { return falling_sublines(t, searched_tension(t), 1).empty(); }

// A rule of the case on some of its words, judged as a whole: whether the
// case keeps it, which words it takes, and why.
struct WholeRule {
  bool (*holds)(const TPCM&);
  bool (*takes)(const TPCM&, const float*);  // whether it takes the word at the second argument
  std::string (*what)(const TPCM&);
};

bool is_wave_period(const TPCM& t, const float* word) {
  return word >= &t.T(1) && word <= &t.T(std::clamp(t.NWP, 1, kPeriodCapacity));
}
bool grid_words(const TPCM& t, const float* word) {
  return word == &t.T(1) || (t.NWP >= 2 && word == &t.T(2));
}
bool slope_words(const TPCM& t, const float* word) {
  return t.LSLPHT == 1 && (word == &t.DEPTH || is_wave_period(t, word));
}
bool sea_words(const TPCM& t, const float* word) {
  const bool sea = word >= &t.SWHT(1) && word <= &t.SWHT(kSeaStateCapacity);
  const bool peak = word >= &t.SIGPD(1) && word <= &t.SIGPD(kSeaStateCapacity);
  return word == &t.DEPTH || sea || peak || word == &t.SWELHT || word == &t.SWELPD || word == &t.SWELHT2 ||
         word == &t.SWELPD2;
}
bool load_words(const TPCM& t, const float* word) { return word == &t.v1.TLOAD; }
// The sea and swells on whose spectrum is the user's densities (type 8) or
// of the bandwidth form (type 0): the densities they describe rest on the
// wave periods and, through the wavelength of their peak, the depth; a
// user's on the densities too.
struct DescribedSystems {
  std::vector<std::string> names;  // "the sea's spectral densities (page 26, item 2)", ...
  bool user = false;               // one of them is the user's densities
};
DescribedSystems described_systems(const TPCM& t) {
  DescribedSystems d;
  const auto add = [&](bool on, std::int32_t type, std::string_view name, std::string_view where,
                       std::string_view width_where, float width) {
    if (!on) return;
    if (type == kSpectrumLegacyCustom) {
      d.names.push_back("the " + std::string(name) + "'s spectral densities (" + std::string(where) + ")");
      d.user = true;
    } else if (type == kSpectrumSwellBandwidth) {
      d.names.push_back("the " + std::string(name) + "'s densities of the bandwidth form (its spectral bandwidth (" +
                        std::string(width_where) + "), " + value_text(width) + ")");
    }
  };
  add(t.LRANDM != 0, t.WAVTYP, "sea", page_item(kIrregularWavePage, 2), page_item(kIrregularWavePage, 8), t.WAVWID);
  add(t.LSWELL != 0, t.SWLTYP, "swell", page_item(kSwellPage, 2), page_item(kSwellPage, 8), t.SWLWID);
  add(t.LSWELL != 0 && t.LSWEL2 != 0, t.SWLTYP2, "second swell", no_page("USRPSD"), no_page("SWLWID2"), t.SWLWID2);
  return d;
}
bool described_words(const TPCM& t, const float* word) {
  const DescribedSystems d = described_systems(t);
  if (d.names.empty()) return false;
  if (word == &t.DEPTH || is_wave_period(t, word)) return true;
  const std::int32_t n = std::clamp(t.NWP, 1, kPeriodCapacity);
  return d.user && word >= &t.USRPSD(1) && word <= &t.USRPSD(n);
}

// The periods that choose a point of the wave period grid, and the wave
// periods that set the grid, each named with its value: "swell period (page
// 27, item 7), 13 s".
std::string grid_periods(const TPCM& t) {
  std::vector<const float*> words;
  if (t.LSWELL != 0) words.push_back(&t.SWELPD);
  if (t.LSWELL != 0 && t.LSWEL2 != 0) words.push_back(&t.SWELPD2);
  if (t.LRANDM != 0 && t.WAVTYP == kSpectrumSwellBandwidth) {
    for (std::int32_t i = 1; i <= std::clamp(t.NPARM, 1, kSeaStateCapacity); ++i) words.push_back(&t.SIGPD(i));
  }
  std::string text;
  for (const float* word : words) text += (text.empty() ? "" : ", ") + case_word_text(t, word) + ", " + value_text(*word) + " s";
  return text;
}
std::string on_grid(const TPCM& t) {
  std::string periods = case_word_text(t, &t.T(1)) + ", " + value_text(t.T(1)) + " s";
  if (t.NWP >= 2) periods += ", and " + case_word_text(t, &t.T(2)) + ", " + value_text(t.T(2)) + " s";
  return "where " + grid_periods(t) + " lie within half a step of the wave periods, whose first two are " + periods +
         ", with the other words as they are: the stages take each at the point of the wave period grid nearest it";
}
// The word at WORD with its value and unit: "water depth (page 1, item 4),
// 300 ft".
std::string named_value(const TPCM& t, const float* word, std::string_view unit) {
  return case_word_text(t, word) + ", " + value_text(*word) + std::string(unit);
}
std::string case_length(const TPCM& t) { return t.NUNTS == kUnitsMetric ? " m" : " ft"; }

std::string slope_given(const TPCM& t) {
  const std::int32_t n = std::clamp(t.NWP, 1, kPeriodCapacity);
  const float* longest = std::max_element(&t.T(1), &t.T(1) + n);
  return "where the regular wave slope (" + page_item(kRegularWavePage, 4) + "), " + value_text(t.SLPHT) +
         " degrees, gives no wave higher than the highest wave, " +
         value_text(limits_of(Range::NonNegativeWaveHeight, t.NUNTS).high) + case_length(t) +
         ", at the longest wave period, " + named_value(t, longest, " s") + ", in " +
         named_value(t, &t.DEPTH, case_length(t)) + " of water, with the other words as they are: the stages take "
         "the waves of each period as twice the slope over the wave number";
}
std::string seas_given(const TPCM& t) {
  std::string states;
  const auto add = [&](const float* height, const float* period) {
    states += (states.empty() ? "" : "; ") + named_value(t, height, case_length(t));
    if (period != nullptr) states += " and " + named_value(t, period, " s");
  };
  if (t.LRANDM != 0) {
    const std::int32_t n = t.WAVTYP == kSpectrumOchiHubble ? std::clamp(t.N_OCHI_COMP, 1, 4)
                                                            : std::clamp(t.NPARM, 1, kSeaStateCapacity);
    for (std::int32_t i = 1; i <= n; ++i) add(&t.SWHT(i), t.WAVTYP == kSpectrumPiersonMoskowitz ? nullptr : &t.SIGPD(i));
  }
  if (t.LSWELL != 0) add(&t.SWELHT, &t.SWELPD);
  if (t.LSWELL != 0 && t.LSWEL2 != 0) add(&t.SWELHT2, &t.SWELPD2);
  return "where no sea state of the sea and the swells (" + states + ") stands steeper than a seventh (" +
         value_text(kSteepestWave) + ") of the wavelength of its peak period in " +
         named_value(t, &t.DEPTH, case_length(t)) + " of water, with the other words as they are: the steepest a "
         "wave stands before it breaks";
}
std::string heights_given(const TPCM& t) {
  std::string systems;
  const std::vector<std::string> names = described_systems(t).names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    systems += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  }
  const std::int32_t n = std::clamp(t.NWP, 1, kPeriodCapacity);
  return "where " + systems + " on the wave periods, " + named_value(t, &t.T(1), " s") + " to " +
         named_value(t, &t.T(n), " s") + ", describe significant heights of at most the highest wave, " +
         limit_texts(Range::WaveHeight, t.NUNTS).high + case_length(t) + ", and at most a seventh (" +
         value_text(kSteepestWave) + ") of the wavelength of their peak period in " +
         named_value(t, &t.DEPTH, case_length(t)) +
         " of water, with the other words as they are: the stages take the height the densities describe as the "
         "sea's or the swell's";
}

// The sublines the strain rule bounds the largest load by are those it
// would break at the largest load the range takes; a few are named.
constexpr std::size_t kNamedSublines = 4;
std::string strains_given(const TPCM& t) {
  std::string sublines;
  for (const std::string& s : strained_sublines(t, limits_of(Range::PositiveLoad, t.NUNTS).high, kNamedSublines)) {
    sublines += (sublines.empty() ? "" : ", ") + s;
  }
  return "where the strain a1 T + a2 T^2 + a3 T^3 of every subline (here " + sublines +
         ") by its compliance coefficients alpha 1 to 3 (page " +
         std::to_string(kSublinePage) + ", items 12 to 14) lies from 0 to " + value_text(kMostStrain) +
         " at every tension T up to it: no line shrinks under tension, and none stretches to " +
         value_text(kMostStrain) + " times its length";
}

std::string rises_given(const TPCM& t) {
  std::string sublines;
  const double most = static_cast<double>(kSearchedLoadFactor) * limits_of(Range::PositiveLoad, t.NUNTS).high;
  for (const std::string& s : falling_sublines(t, most, kNamedSublines)) sublines += (sublines.empty() ? "" : ", ") + s;
  return "where the strain a1 T + a2 T^2 + a3 T^3 of every subline (here " + sublines +
         ") by its compliance coefficients alpha 1 to 3 (page " + std::to_string(kSublinePage) +
         ", items 12 to 14) rises with the tension up to " + value_text(kSearchedLoadFactor) +
         " times it: no line lengthens as its load grows less, and the line stages search tensions up to there";
}

const WholeRule kWholeRules[] = {
    {periods_on_grid, grid_words, on_grid},
    {slope_within, slope_words, slope_given},
    {seas_stand, sea_words, seas_given},
    {heights_described, described_words, heights_given},
    {strains_within, load_words, strains_given},
    {strains_rise, load_words, rises_given},
};

// The range of the judged case word at WORD; none for a word the judge
// does not know.
std::optional<Range> case_word_range(const TPCM& t, const float* word) {
  for (const CaseWord& w : judged_case_words()) {
    const float* first = w.first(t);
    const std::int32_t n = w.count ? std::max(w.count(t), 1) : 1;
    if (word >= first && word < first + n) return w.range;
  }
  return std::nullopt;
}

// The ends the whole rules set on the positive case word at WORD: each
// rule holds on one side of an edge of the word's values, with the other
// words as they are; a rule that holds at both ends of its range, or at
// neither (another word breaks it), bounds nothing.
void whole_rules(const TPCM& t, const float* word, std::vector<RuleEnd>& ends) {
  std::unique_ptr<TPCM> copy;
  for (const WholeRule& r : kWholeRules) {
    if (!r.takes(t, word)) continue;
    const std::optional<Range> range = case_word_range(t, word);
    if (!range) continue;
    if (!copy) copy = std::make_unique<TPCM>(t);
    float* x = reinterpret_cast<float*>(copy.get()) + (word - reinterpret_cast<const float*>(&t));
    const Limits l = limits_of(*range, t.NUNTS);
    const float low = std::max(l.low, smallest_magnitude(*range)), high = l.high;
    if (!(low > 0.0f)) continue;
    const auto takes = [&](float value) {
      *x = value;
      return r.holds(*copy);
    };
    const bool at_low = takes(low), at_high = takes(high);
    *x = *word;
    if (at_low == at_high) continue;
    // From the word's own value where the rule holds there, so that a rule
    // not monotone in the word (the densities on the wave periods) never
    // states an end the value it holds at lies beyond.
    const bool here = *word > low && *word < high && r.holds(t);
    const float edge = !here    ? positive_edge(low, high, at_low, takes)
                       : at_low ? positive_edge(*word, high, true, takes)
                                : positive_edge(low, *word, false, takes);
    *x = *word;
    ends.push_back({at_low ? Bound::Greatest : Bound::Least, edge, BoundDigits::Six, r.what(t), {}, false, true});
  }
}

// The rules the case's words set on other words of the case (the vessels'
// own are kHullRules and their reach): each adds the ends it sets on the
// word at its second argument to its third. A new rule is one entry.
using CaseRules = void (*)(const TPCM&, const float*, std::vector<RuleEnd>&);
constexpr CaseRules kCaseRules[] = {slope_rule,         period_grid_rules, period_step_rules, table_load_rule,
                                    compliance_rules,   whole_rules,       current_area_rules, line_length_rules,
                                    draft_depth_rule,   spreading_index_rule};

}  // namespace

std::vector<RidingVessel> riding_vessels() {
  std::vector<RidingVessel> vessels = {{&tpcm.v1, tpcm.ISPM}};
  if (tpcm.v1.IANC == 0) vessels.push_back({&tpcm.v2, kRoleTug});
  return vessels;
}

bool loads_evaluated(const RidingVessel& v, const StepPlan& plan) {
  return plan.runs(Stage::QDYNAM2) || (v.block == &tpcm.v1 && solves_environment(tpcm));
}

bool wave_drag_reads_current_model(const VesselBlock& v, const TPCM& t) {
  return v.VESTYP == kHullShip && t.LEGDRG == 0 && (t.LRANDM != 0 || t.LSWELL != 0);
}

float least_waterplane_area(float DISPL, float DRAFT, float DWATR) {
  const double least = waterplane_floor(DISPL, DRAFT, DWATR);
  if (!std::isfinite(least) || least <= 0.0) return std::numeric_limits<float>::quiet_NaN();
  // The six digits of the refusal, rounded up.
  float stated = std::stof(value_text(static_cast<float>(least)));
  if (static_cast<double>(stated) < least) {
    const double step = std::pow(10.0, std::floor(std::log10(least)) - 5.0);
    stated = std::stof(value_text(static_cast<float>(static_cast<double>(stated) + step)));
  }
  return stated;
}

float steepest_regular_slope(const TPCM& t) {
  const std::int32_t n = std::clamp(t.NWP, 1, kPeriodCapacity);
  const float longest = *std::max_element(&t.T(1), &t.T(1) + n);
  if (!(longest > 0.0f) || !(t.DEPTH > 0.0f)) return std::numeric_limits<float>::quiet_NaN();
  // The wave number of the longest period, as the stages solve the
  // dispersion relation; a slope s (degrees) gives waves of height
  // 2 s / (kDegPerRad k).
  constexpr float kTwoPi = 6.2831855f;
  float kh = 0.0f;
  WAVVEC((kTwoPi / longest) * std::sqrt(t.DEPTH / gravity(t.NUNTS)), kh);
  const float k = kh / t.DEPTH;
  return 0.5f * limits_of(Range::NonNegativeWaveHeight, t.NUNTS).high * k * kDegPerRad;
}

std::vector<RuleEnd> word_rules(const TPCM& t, const float* word, RuleEnds which) {
  std::vector<RuleEnd> ends;
  for (const RidingVessel& v : riding_vessels()) {
    hull_rules(v, word, which, ends);
    reach_rules(*v.block, pages_of(v), std::clamp(v.block->NACC, 1, kPointCapacity), word, which, ends);
  }
  if (tug_rides_alone(t)) {
    const VesselBlock& b = barge_block(t);
    reach_rules(b, pages_of({&b, kRoleBarge}), 1, word, which, ends);
  }
  for (const CaseRules rules : kCaseRules) {
    if (which == RuleEnds::Judged && rules == whole_rules) continue;
    rules(t, word, ends);
  }
  return ends;
}

std::optional<std::string> subline_word_statement(const TPCM& t, const float* word) {
  const std::int32_t types = std::clamp(t.NTYP, 0, kTypeCapacity);
  for (const SublineValue& v : subline_value_words(t)) {
    for (std::int32_t j = 1; j <= types; ++j) {
      for (std::int32_t k = 1; k <= std::clamp(t.NELEM(j), 0, kSublineCapacity); ++k) {
        if (&(*v.values)(k, j) == word) return subline_statement(t, v, k, j);
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> unrunnable_value(const TPCM& t, const RunOptions& options) {
  const StepPlan plan = plan_steps(t, options);
  for (const RidingVessel& v : riding_vessels()) {
    if (Finding f = vessel_value(v)) return f;
  }
  if (Finding f = anchor_point(t)) return f;
  if (Finding f = judged_word_outside_range(t, plan)) return f;
  if (Finding f = judged_word_breaking_rules(t, plan)) return f;
  if (Finding f = current_area_ratios(plan)) return f;
  // The sublines' weights bound the line tables' smallest load.
  if (Finding f = line_types_without_sublines(t)) return f;
  if (Finding f = subline_values(t)) return f;
  if (Finding f = line_lengths(t)) return f;
  if (Finding f = table_points(t, plan)) return f;
  if (Finding f = wave_systems(t)) return f;
  if (Finding f = regular_waves(t)) return f;
  if (Finding f = storm_duration(t, plan)) return f;
  if (Finding f = static_wave_force_analysis(t, plan)) return f;
  if (Finding f = spectral_estimates_of_an_extension(t, plan)) return f;
  return dynamic_lines(t, plan);
}

}  // namespace harlox
