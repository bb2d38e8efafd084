#include "run/judge/sea.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "motions/vesl1.hpp"
#include "records/codes.hpp"
#include "run/judge/bounds.hpp"
#include "run/judge/edges.hpp"
#include "run/judge/pages.hpp"
#include "run/judge/sentence.hpp"
#include "run/judge/words.hpp"
#include "run/options.hpp"
#include "session/warnings.hpp"
#include "spectra/grid.hpp"
#include "spectra/wvspec.hpp"
#include "util/degrees.hpp"
#include "util/func_ref.hpp"
#include "util/readers.hpp"
#include "util/value_text.hpp"
#include "util/waves.hpp"

namespace harlox {

namespace {

// ---- The wave periods.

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

}  // namespace

void period_grid_rules(const TPCM& t, const float* word, std::vector<RuleEnd>& ends) {
  const bool sea_peak = t.LRANDM != 0 && t.WAVTYP == kSpectrumSwellBandwidth && word >= &t.SIGPD(1) &&
                        word <= &t.SIGPD(std::clamp(t.NPARM, 1, kSeaStateCapacity));
  const bool swell = t.LSWELL != 0 && (word == &t.SWELPD || (t.LSWEL2 != 0 && word == &t.SWELPD2));
  if (!(sea_peak || swell) || !wave_periods_within_range(t)) return;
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

namespace {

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
  const std::string unit = length_unit(t.NUNTS);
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

}  // namespace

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

namespace {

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
  const std::string unit = length_unit(t.NUNTS);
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
  const std::string unit = length_unit(t.NUNTS);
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

}  // namespace

Finding wave_systems(const TPCM& t, SeaChecks checks) {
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

namespace {

// Whether the stages read the regular wave's word as a slope: by its switch,
// unless the line dynamics take it as the line extension's amplitude, a
// length (a switch of 1 beside the extension is refused among the switches).
bool slope_read(const TPCM& t) {
  return t.LSLPHT == 1 && !line_extension_read(t, plan_steps(t, RunOptions{}));
}

}  // namespace

void slope_rule(const TPCM& t, const float* word, std::vector<RuleEnd>& ends) {
  if (word != &t.SLPHT || !slope_read(t)) return;
  if (!accepts(Range::Depth, t.NUNTS, t.DEPTH) || !wave_periods_within_range(t)) return;
  const float steepest = steepest_regular_slope(t);
  if (!(steepest >= 0.0f)) return;
  const std::int32_t n = std::clamp(t.NWP, 1, kPeriodCapacity);
  const float* longest = std::max_element(&t.T(1), &t.T(1) + n);
  const std::string length = length_unit(t.NUNTS);
  ends.push_back({Bound::Greatest, steepest, BoundDigits::Number,
                  "the slope of a wave of " + value_text(limits_of(Range::NonNegativeWaveHeight, t.NUNTS).high) +
                      length + ", the highest wave, at the longest wave period, " + case_word_text(t, longest) +
                      ", " + value_text(*longest) + " s, in " + value_text(t.DEPTH) + length + " of water (" +
                      page_item(kSitePage, kDepthItem) +
                      "): the stages take the waves of each period as twice the slope over the wave number, "
                      "highest at the longest period",
                  {}});
}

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

// The irregular-wave page's items of the spreading switch and of the
// number of angular wedges of a spread sea.
constexpr std::int32_t kSpreadingSwitchItem = 20;
constexpr std::int32_t kSpreadWedgesItem = 23;

Finding spread_wedges(const TPCM& t) {
  if (t.LRANDM == 0 || t.LSPRED == 0 || t.NA >= 0) return std::nullopt;
  return finding(judged("the number of angular wedges of the spread sea",
                        page_item(kIrregularWavePage, kSpreadWedgesItem), value_text(t.NA),
                        "0 or more (0 takes " + value_text(kDefaultSpreadSteps) +
                            ", an odd number the next even one): the spread sea's directions are the edges of its "
                            "wedges, a sector over their number apart, and fewer than 0 left it none, or none apart"));
}

void spreading_index_rule(const TPCM& t, const float* word, std::vector<RuleEnd>& ends) {
  if (word != &t.COSEXP || t.LRANDM == 0 || t.LSPRED == 0) return;
  ends.push_back({Bound::Least, kLeastSpreadIndex, BoundDigits::Number,
                  "the least index of a spread sea (" + page_item(kIrregularWavePage, kSpreadingSwitchItem) +
                      "): below 0 its spreading function, the cosine of a direction's offset from the sea heading "
                      "raised to the index, is largest at the sector's edges and infinite on them, where the spread "
                      "directions sample it",
                  {}});
}

namespace {

// ---- The rules of the sea seen from the words they take.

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
  if (!slope_read(t) || !accepts(Range::Depth, t.NUNTS, t.DEPTH) || !wave_periods_within_range(t)) return true;
  const float steepest = steepest_regular_slope(t);
  return !(steepest >= 0.0f) || t.SLPHT <= steepest;
}

bool seas_stand(const TPCM& t) { return !wave_systems(t, SeaChecks::Steepness); }
bool heights_described(const TPCM& t) { return !wave_systems(t, SeaChecks::Described); }

bool is_wave_period(const TPCM& t, const float* word) {
  return word >= &t.T(1) && word <= &t.T(std::clamp(t.NWP, 1, kPeriodCapacity));
}
bool grid_words(const TPCM& t, const float* word) {
  return word == &t.T(1) || (t.NWP >= 2 && word == &t.T(2));
}
bool slope_words(const TPCM& t, const float* word) {
  return slope_read(t) && (word == &t.DEPTH || is_wave_period(t, word));
}
bool sea_words(const TPCM& t, const float* word) {
  const bool sea = word >= &t.SWHT(1) && word <= &t.SWHT(kSeaStateCapacity);
  const bool peak = word >= &t.SIGPD(1) && word <= &t.SIGPD(kSeaStateCapacity);
  return word == &t.DEPTH || sea || peak || word == &t.SWELHT || word == &t.SWELPD || word == &t.SWELHT2 ||
         word == &t.SWELPD2;
}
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

std::string slope_given(const TPCM& t) {
  const std::int32_t n = std::clamp(t.NWP, 1, kPeriodCapacity);
  const float* longest = std::max_element(&t.T(1), &t.T(1) + n);
  return "where the regular wave slope (" + page_item(kRegularWavePage, 4) + "), " + value_text(t.SLPHT) +
         " degrees, gives no wave higher than the highest wave, " +
         value_text(limits_of(Range::NonNegativeWaveHeight, t.NUNTS).high) + length_unit(t.NUNTS) +
         ", at the longest wave period, " + named_value(t, longest, " s") + ", in " +
         named_value(t, &t.DEPTH, length_unit(t.NUNTS)) + " of water, with the other words as they are: the stages take "
         "the waves of each period as twice the slope over the wave number";
}
std::string seas_given(const TPCM& t) {
  std::string states;
  const auto add = [&](const float* height, const float* period) {
    states += (states.empty() ? "" : "; ") + named_value(t, height, length_unit(t.NUNTS));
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
         named_value(t, &t.DEPTH, length_unit(t.NUNTS)) + " of water, with the other words as they are: the steepest a "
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
         limit_texts(Range::WaveHeight, t.NUNTS).high + length_unit(t.NUNTS) + ", and at most a seventh (" +
         value_text(kSteepestWave) + ") of the wavelength of their peak period in " +
         named_value(t, &t.DEPTH, length_unit(t.NUNTS)) +
         " of water, with the other words as they are: the stages take the height the densities describe as the "
         "sea's or the swell's";
}

const WholeRule kSeaWholeRules[] = {
    {periods_on_grid, grid_words, on_grid},
    {slope_within, slope_words, slope_given},
    {seas_stand, sea_words, seas_given},
    {heights_described, described_words, heights_given},
};

}  // namespace

std::span<const WholeRule> sea_whole_rules() { return kSeaWholeRules; }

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

}  // namespace harlox
