#include "run/unrunnable.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "records/codes.hpp"
#include "run/plan.hpp"
#include "util/hullshape.hpp"

namespace harlox {

namespace {

// Editor pages of the values checked here.
constexpr std::int32_t kSitePage = 1;
constexpr std::int32_t kBargeHydrostaticsPage = 2;
constexpr std::int32_t kBargeGyradiiPage = 3;
constexpr std::int32_t kBargeAreasPage = 8;
constexpr std::int32_t kTugHydrostaticsPage = 9;
constexpr std::int32_t kTugGyradiiPage = 10;
constexpr std::int32_t kTugAreasPage = 16;
constexpr std::int32_t kTowlinePage = 17;
constexpr std::int32_t kSublinePage = 20;
constexpr std::int32_t kRegularWavePage = 25;
constexpr std::int32_t kIrregularWavePage = 26;
constexpr std::int32_t kSwellPage = 27;
constexpr std::int32_t kOutputOptionsPage = 28;

// Capacities of the record's tables.
constexpr std::int32_t kPeriodCapacity = 100;
constexpr std::int32_t kSeaStateCapacity = 6;
constexpr std::int32_t kPointCapacity = 149;
constexpr std::int32_t kTypeCapacity = 150;
constexpr std::int32_t kSublineCapacity = 25;

using Finding = std::optional<std::string>;

std::string where(std::int32_t page, std::int32_t item) {
  return "page " + std::to_string(page) + ", item " + std::to_string(item);
}

std::string finding(std::string_view text) { return " ++> " + std::string(text); }

bool finite(float x) { return std::isfinite(x); }
// A positive number a stage can divide by: not so small that 32-bit reals
// hold it without full precision, where a quotient overflows.
bool divisor(float x) { return x > 0.0f && std::isnormal(x) && std::isfinite(x); }
bool within(float x, float bound) { return std::fabs(x) <= bound; }

// ---- The vessels.

struct VesselPages {
  std::string_view name;  // "barge" or "tug", the pages that edit the block
  std::int32_t hydrostatics, gyradii, areas;
  std::int32_t towpoint_item;  // the towline page's item of its attachment point
};

VesselPages pages_of(const RidingVessel& v) {
  if (v.role == kRoleBarge) return {"barge", kBargeHydrostaticsPage, kBargeGyradiiPage, kBargeAreasPage, 7};
  return {"tug", kTugHydrostaticsPage, kTugGyradiiPage, kTugAreasPage, 8};
}

// Hull types 3, 5 and 6 are described by hull members, of which a towing
// case holds none.
Finding semisubmersible_hull(const VesselBlock& v, const VesselPages& p) {
  if (!semi_like(v.VESTYP)) return std::nullopt;
  return finding("The " + std::string(p.name) + "'s hull type (" + where(p.hydrostatics, 11) +
                 ") needs hull members, which this program's case cannot hold; choose hull type 1 "
                 "(ship/barge/tanker) or 4 (disc-shaped vessel).");
}

// The particulars the hull models and the load preparation divide by.
Finding hull_divisors(const VesselBlock& v, const VesselPages& p) {
  struct Particular {
    std::string_view label;
    float value;
    std::int32_t item;
  };
  const Particular particulars[] = {
      {"displacement", v.DISPL, 1}, {"water plane area", v.AWP, 7}, {"waterline length", v.LWL, 8},
      {"waterline beam", v.BWL, 9},  {"mean draft", v.DRAFT, 10},
  };
  for (const Particular& q : particulars) {
    if (divisor(q.value)) continue;
    return finding("A vessel beam, length, draft, displacement or water plane area is nonpositive or no number: the " +
                   std::string(p.name) + "'s " + std::string(q.label) + ", " + where(p.hydrostatics, q.item) + ".");
  }
  return std::nullopt;
}

// The other hydrostatics every hull model reads.
Finding hydrostatic_heights(const VesselBlock& v, const VesselPages& p) {
  struct Height {
    std::string_view label;
    float value;
    std::int32_t item;
  };
  const Height heights[] = {{"KMT", v.VKMT, 2}, {"KML", v.VKML, 3}, {"VKB", v.VKB, 4}, {"VKG", v.VKG, 5}};
  for (const Height& h : heights) {
    if (finite(h.value)) continue;
    return finding("The " + std::string(p.name) + "'s " + std::string(h.label) + " (" + where(p.hydrostatics, h.item) +
                   ") is no number.");
  }
  return std::nullopt;
}

// The waterline's added-mass integral of the load preparation, over the
// squared length-to-beam ratio.
Finding waterline_proportions(const VesselBlock& v, const VesselPages& p) {
  const float r = (v.LWL / v.BWL) * (v.LWL / v.BWL);
  if (ellipsoid_integrable(r, r)) return std::nullopt;
  return finding("The " + std::string(p.name) + "'s waterline length and beam (page " +
                 std::to_string(p.hydrostatics) + ", items 8 and 9) are too eccentric for its added mass to be computed.");
}

Finding gyradii_and_attitude(const VesselBlock& v, const VesselPages& p) {
  struct Value {
    std::string_view label;
    float value;
    std::int32_t item;
    float bound;
    std::string_view beyond;  // the bound as the message gives it
  };
  const Value values[] = {
      {"pitch gyradius", v.PGYR, 1, kLargestLength, "1E+06"},
      {"roll gyradius", v.RGYR, 2, kLargestLength, "1E+06"},
      {"yaw gyradius", v.YGYR, 3, kLargestLength, "1E+06"},
      {"trim", v.TRIMDG, 11, kLargestHeading, "1E+06 degrees"},
      {"heel", v.HEELDG, 12, kLargestHeading, "1E+06 degrees"},
  };
  for (const Value& q : values) {
    if (finite(q.value) && within(q.value, q.bound)) continue;
    return finding("The " + std::string(p.name) + "'s " + std::string(q.label) + " (" + where(p.gyradii, q.item) +
                   ") is no number or beyond " + std::string(q.beyond) + ".");
  }
  return std::nullopt;
}

// The bow and stern factors shape the wedge of every load preparation.
Finding shape_factors(const VesselBlock& v, const VesselPages& p) {
  if (finite(v.BOWFAC) && finite(v.STRNFC)) return std::nullopt;
  return finding("The " + std::string(p.name) + "'s bow or stern shape factor (" + where(p.areas, 21) +
                 " or 23) is no number.");
}

// The motion-report points, the towline's attachment first.
Finding report_points(const VesselBlock& v, const VesselPages& p) {
  const std::int32_t n = std::clamp(v.NACC, 1, kPointCapacity);
  for (std::int32_t k = 1; k <= n; ++k) {
    for (std::int32_t i = 1; i <= 3; ++i) {
      const float x = v.RACC(i, k);
      if (finite(x) && within(x, kLargestLength)) continue;
      const std::string point = k == 1 ? "towline attachment point (" + where(kTowlinePage, p.towpoint_item) + ")"
                                       : "motion-report point " + std::to_string(k);
      return finding("The " + std::string(p.name) + "'s " + point + " is no number or beyond 1E+06.");
    }
  }
  return std::nullopt;
}

Finding vessel_value(const RidingVessel& v) {
  const VesselPages p = pages_of(v);
  for (auto check : {semisubmersible_hull, hull_divisors, hydrostatic_heights, waterline_proportions,
                     gyradii_and_attitude, shape_factors, report_points}) {
    if (Finding f = check(*v.block, p)) return f;
  }
  return std::nullopt;
}

// ---- The site, the environment and the lines.

Finding site_value(const TPCM& t) {
  if (!finite(t.DEPTH)) return finding("The water depth (" + where(kSitePage, 4) + ") is no number.");
  if (!divisor(t.DWATR)) {
    return finding("The water density (" + where(kSitePage, 5) + ") is not a positive number.");
  }
  return std::nullopt;
}

// A height below full 32-bit precision is no height a spectrum can divide
// by (the peak frequency of a Pierson-Moskowitz sea goes with one over its
// root, beyond every wave number the passes can solve).
Finding wave_height(float height, std::string_view label, std::int32_t page, std::int32_t item) {
  if (finite(height) && within(height, kLargestWaveHeight) && std::fpclassify(height) != FP_SUBNORMAL) {
    return std::nullopt;
  }
  return finding("The " + std::string(label) + " (" + where(page, item) +
                 ") is no number, too small to divide by or beyond 1E+04.");
}

Finding heading(float value, std::string_view label, std::int32_t page, std::int32_t item) {
  if (finite(value) && within(value, kLargestHeading)) return std::nullopt;
  return finding("The " + std::string(label) + " (" + where(page, item) + ") is no number or beyond 1E+06 degrees.");
}

Finding sea_and_swell(const TPCM& t) {
  if (t.LRANDM != 0) {
    const std::int32_t n = std::clamp(t.NPARM, 1, kSeaStateCapacity);
    for (std::int32_t i = 1; i <= n; ++i) {
      if (Finding f = wave_height(t.SWHT(i), "significant wave height", kIrregularWavePage, 6)) return f;
    }
    if (Finding f = heading(t.SEAHDG(1), "irregular-sea heading", kIrregularWavePage, 4)) return f;
    if (!finite(t.ANGSEC)) {
      return finding("The spreading sector (" + where(kIrregularWavePage, 22) + ") is no number.");
    }
  }
  if (t.LSWELL != 0) {
    if (Finding f = wave_height(t.SWELHT, "swell height", kSwellPage, 6)) return f;
    if (Finding f = heading(t.SWLHDG, "swell heading", kSwellPage, 4)) return f;
    if (t.LSWEL2 != 0) {
      if (Finding f = wave_height(t.SWELHT2, "second swell's height", kSwellPage, 6)) return f;
      if (Finding f = heading(t.SWLHDG2, "second swell's heading", kSwellPage, 4)) return f;
    }
  }
  return std::nullopt;
}

Finding regular_waves(const TPCM& t, const StepPlan& plan) {
  if (t.NWP > kPeriodCapacity) {
    return finding("The number of wave periods (" + where(kRegularWavePage, 1) + ") is more than the 100 a case holds.");
  }
  // The stages tell a height from a slope differently (one by 0, others by
  // 1), and some index captions with the word.
  if (t.LSLPHT != 0 && t.LSLPHT != 1) {
    return finding("The regular wave's height or slope switch (" + where(kRegularWavePage, 3) +
                   ") is neither 0 nor 1.");
  }
  // The editor's period check lets a period of no number through (it
  // compares); the wave numbers of every pass are solved at each period.
  for (std::int32_t i = 1; i <= std::max(t.NWP, 0); ++i) {
    if (!finite(t.T(i))) {
      return finding("Wave period " + std::to_string(i) + " (" + where(kRegularWavePage, 2) + ") is no number.");
    }
  }
  if (!plan.runs(Stage::DYNLIN)) return std::nullopt;
  // Negative heights skip every period of the line dynamics, which then
  // reports flat line loads.
  if (!(t.SLPHT >= 0.0f)) {
    return finding("The regular wave height (" + where(kRegularWavePage, 3) + ") is negative or no number.");
  }
  if (t.LSLPHT == 0) return wave_height(t.SLPHT, "regular wave height", kRegularWavePage, 3);
  return std::nullopt;
}

Finding storm_duration(const TPCM& t, const StepPlan& plan) {
  if (!plan.runs(Stage::QDYNAM2)) return std::nullopt;
  if (divisor(t.DURATN)) return std::nullopt;
  return finding("Nonpositive storm duration detected: the storm duration (" + where(kOutputOptionsPage, 51) +
                 ") must be a positive number of hours.");
}

Finding towline_values(const TPCM& t) {
  for (std::int32_t i = 1; i <= 3; ++i) {
    if (finite(t.RMCTR(i)) && within(t.RMCTR(i), kLargestLength)) continue;
    return finding("The moment evaluation point (" + where(kTowlinePage, 9) + ") is no number or beyond 1E+06.");
  }
  if (!finite(t.BTFRC0)) return finding("The seabed friction coefficient of the lines is no number.");
  return std::nullopt;
}

// The subline values of the line types in use.
Finding subline_values(const TPCM& t) {
  const std::int32_t types = std::clamp(t.NTYP, 0, kTypeCapacity);
  for (std::int32_t j = 1; j <= types; ++j) {
    const std::int32_t sublines = std::clamp(t.NELEM(j), 0, kSublineCapacity);
    for (std::int32_t k = 1; k <= sublines; ++k) {
      const float values[] = {t.SLEN(k, j),   t.DIAM(k, j),   t.WETWT(k, j),  t.DRYWT(k, j),
                              t.TBRK(k, j),   t.COFMST(k, j), t.COFDMT(k, j), t.ALPHA(1, k, j),
                              t.ALPHA(2, k, j), t.ALPHA(3, k, j)};
      if (std::all_of(std::begin(values), std::end(values),
                      [](float x) { return finite(x) && within(x, kLargestSublineValue); })) {
        continue;
      }
      return finding("A value of subline " + std::to_string(k) + " of line type " + std::to_string(j) + " (page " +
                     std::to_string(kSublinePage) + ") is no number or beyond 1E+15.");
    }
  }
  return std::nullopt;
}

// The lines chosen for the line dynamics must be lines of the case.
Finding dynamic_lines(const TPCM& t, const StepPlan& plan) {
  if (!plan.runs(Stage::DYNLIN)) return std::nullopt;
  const std::int32_t n = std::clamp(t.NDYNEV, 0, static_cast<std::int32_t>(t.IDYNEV.size()));
  bool beyond = t.NDYNEV > t.NLIN;
  for (std::int32_t j = 1; j <= n; ++j) beyond = beyond || t.IDYNEV(j) < 1 || t.IDYNEV(j) > t.NLIN;
  if (!beyond) return std::nullopt;
  return finding("A line number for dynamic evaluation exceeds the total line number.");
}

}  // namespace

std::vector<RidingVessel> riding_vessels() {
  std::vector<RidingVessel> vessels = {{&tpcm.v1, tpcm.ISPM}};
  if (tpcm.v1.IANC == 0) vessels.push_back({&tpcm.v2, kRoleTug});
  return vessels;
}

std::optional<std::string> unrunnable_value(const TPCM& t, const RunOptions& options) {
  const StepPlan plan = plan_steps(t, options);
  if (Finding f = site_value(t)) return f;
  for (const RidingVessel& v : riding_vessels()) {
    if (Finding f = vessel_value(v)) return f;
  }
  if (Finding f = towline_values(t)) return f;
  if (Finding f = subline_values(t)) return f;
  if (Finding f = sea_and_swell(t)) return f;
  if (Finding f = regular_waves(t, plan)) return f;
  if (Finding f = storm_duration(t, plan)) return f;
  return dynamic_lines(t, plan);
}

}  // namespace harlox
