#include "run/judge/hull.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "records/tow_vessels.hpp"
#include "run/judge/bounds.hpp"
#include "run/judge/edges.hpp"
#include "run/judge/pages.hpp"
#include "run/judge/sentence.hpp"
#include "run/judge/words.hpp"
#include "run/options.hpp"
#include "session/warnings.hpp"
#include "util/bits.hpp"
#include "util/hullshape.hpp"
#include "util/value_text.hpp"

namespace harlox {

VesselPages pages_of(const RidingVessel& v) {
  if (v.role == kRoleBarge) return {"barge", page_number(VesselPage::Hydrostatics, kRoleBarge), 7};
  return {"tug", page_number(VesselPage::Hydrostatics, kRoleTug), 8};
}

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

Finding waterline_proportions(const VesselBlock& v, const VesselPages& p) {
  const float r = (v.LWL / v.BWL) * (v.LWL / v.BWL);
  if (ellipsoid_integrable(r, r)) return std::nullopt;
  const std::string unit = length_unit(tpcm.NUNTS);
  const float most = std::sqrt(0.5f * static_cast<float>(kMaxEllipsoidIntervals));
  const auto takes = [](float ratio) { return ellipsoid_integrable(ratio * ratio, ratio * ratio); };
  return finding("The " + std::string(p.name) + "'s waterline length and beam (page " +
                 std::to_string(p.hydrostatics) + ", items 8 and 9) are " + value_text(v.LWL, ValueDigits::Exact) +
                 " and " + value_text(v.BWL, ValueDigits::Exact) + unit +
                 ", too eccentric for its added mass to be computed: neither may exceed the other more than " +
                 bound_text(most, Bound::Greatest, takes) + " times.");
}

std::string point_coordinate(const VesselPages& p, std::int32_t k, std::int32_t i) {
  static constexpr std::string_view kAxes[] = {"x", "y", "z"};
  const std::string point = k == 1 ? "towline attachment point" : "motion-report point " + std::to_string(k);
  const std::string where = k == 1 ? page_item(kTowlinePage, p.towpoint_item) : "RACC";
  return point + "'s " + std::string(kAxes[i - 1]) + " (" + where + ")";
}

namespace {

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

// Word WORD of vessel V as a refusal names it beside the word refused:
// "its waterline beam (page 2, item 9), 90 ft".
std::string its(const RidingVessel& v, float VesselBlock::*word, std::string_view unit = "") {
  const VesselWord& w = vessel_word(word);
  return "its " + std::string(w.label) + " (" + page_item(page_number(w.page, v.role), w.item) + "), " +
         value_text(v.block->*word) + std::string(unit.empty() ? length_unit(tpcm.NUNTS) : unit);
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
  const std::string unit = length_unit(tpcm.NUNTS);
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
  const std::string length = length_unit(tpcm.NUNTS);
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
  const std::string length = length_unit(tpcm.NUNTS);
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
         value_text(static_cast<float>(displaced_volume(v.block->DISPL, tpcm.DWATR))) + length_unit(tpcm.NUNTS) +
         "^3, to fill " + value_text(kLeastBlockCoefficient) +
         " of it: the hull models take the added masses and the drag of its hull from the box's sides";
}
std::string heave_area(const RidingVessel& v) {
  const std::string length = length_unit(tpcm.NUNTS);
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
    {&VB::VKMT, Bound::Greatest, ship, highest_kmt, waterplane_inertia, {&VB::DISPL, &VB::LWL, &VB::BWL, &VB::DRAFT},
     false},
    {&VB::VKML, Bound::Above, any_hull, word_figure<&VB::VKG>, stable_over<&VB::VKG>, {&VB::VKG}, false},
    {&VB::DISPL, Bound::Greatest, ship, keeping<&VB::DISPL, true, box_room>, box_volume_room,
     {&VB::VKMT, &VB::VKML}, false},
    {&VB::VKMT, Bound::Least, ship, keeping<&VB::VKMT, false, box_room>, box_volume_room,
     {&VB::DISPL, &VB::VKML}, false},
    {&VB::VKML, Bound::Least, ship, keeping<&VB::VKML, false, box_room>, box_volume_room,
     {&VB::DISPL, &VB::VKMT}, false},
    {&VB::VKG, Bound::Below, any_hull, word_figure<&VB::VKMT>, stable_over<&VB::VKMT>, {&VB::VKMT}, false},
    {&VB::VKG, Bound::Below, any_hull, word_figure<&VB::VKML>, stable_over<&VB::VKML>, {&VB::VKML}, false},
    {&VB::AWP, Bound::Least, any_hull, least_waterplane, heave_area, {&VB::DISPL, &VB::DRAFT}, false},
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

}  // namespace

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

namespace {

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
                          value_text(b.RACC(at_i, at_k)) + length_unit(tpcm.NUNTS) + ", lies within " +
                          value_text(kFarthestPointInLengths) +
                          " times it either way of the centre of gravity along and across the vessel and of the keel "
                          "in height, as the reports print the point's motions and the line's loads, which grow with "
                          "that distance";
  ends.push_back({Bound::Least, least, BoundDigits::Six, why, {&b.RACC(at_i, at_k)}});
}

}  // namespace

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
                          length_unit(tpcm.NUNTS) +
                          ", either way of the centre of gravity along and across the vessel and of the keel in "
                          "height, as the reports print the point's motions and the line's loads, which grow with "
                          "that distance";
  ends.push_back({Bound::Least, -reach, BoundDigits::Number, why, {}});
  ends.push_back({Bound::Greatest, reach, BoundDigits::Number, why, {}});
}

// Why a draft must be less than the depth.
constexpr std::string_view kAfloat = ": the editor's checks take only a vessel afloat, its draft less than the depth";

void draft_depth_rule(const TPCM& t, const float* word, std::vector<RuleEnd>& ends) {
  const bool draft = word == &t.v1.DRAFT || (two_vessels(t.CREATR) && word == &t.v2.DRAFT);
  if (draft && std::isfinite(t.DEPTH) && t.DEPTH > 0.0f) {
    ends.push_back({Bound::Below, t.DEPTH, BoundDigits::Six,
                    "the water depth (" + page_item(kSitePage, kDepthItem) + "), " + value_text(t.DEPTH) +
                        length_unit(t.NUNTS) + std::string(kAfloat),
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
                      value_text(deepest->DRAFT) + length_unit(t.NUNTS) + ", the deepest" + std::string(kAfloat),
                  {&deepest->DRAFT}});
}

namespace {

// Whether the current drag area AREA is at most kMostCurrentAreaRatio
// times OTHER, with two 32-bit steps of leeway, so that an area typed as
// the other times or over the ratio is taken however each rounds.
bool area_within_ratio(float area, float other) {
  const double ratio = static_cast<double>(kMostCurrentAreaRatio) * (1.0 + kTwoSteps);
  return static_cast<double>(area) <= ratio * static_cast<double>(other);
}

// Whether the wave drag of riding vessel V takes the barge current model's
// coefficients from its current drag areas in a run of PLAN.
bool areas_divide(const RidingVessel& v, const StepPlan& plan) {
  const VesselBlock& b = *v.block;
  return loads_evaluated(v, plan) && wave_drag_reads_current_model(b, tpcm) &&
         ONEON(b.LCBARG, kCurrentBarge, tpcm.EDUNIT) != 0;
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

}  // namespace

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

Finding current_area_ratios(const StepPlan& plan) {
  for (const RidingVessel& v : riding_vessels()) {
    if (Finding f = current_area_ratio(v, plan)) return f;
  }
  return std::nullopt;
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

}  // namespace harlox
