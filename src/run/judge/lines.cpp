#include "run/judge/lines.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "lines/mrstat.hpp"
#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/tow_vessels.hpp"
#include "run/judge/bounds.hpp"
#include "run/judge/edges.hpp"
#include "run/judge/pages.hpp"
#include "run/judge/sentence.hpp"
#include "run/judge/words.hpp"
#include "session/warnings.hpp"
#include "util/bits.hpp"
#include "util/func_ref.hpp"
#include "util/unit_factors.hpp"
#include "util/value_text.hpp"

namespace harlox {

namespace {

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

}  // namespace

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

namespace {

// A line's length, the sum of its sublines' (a first subline may be a short
// pennant or shackle), for each line type that holds a line: at least
// kLeastLineLength, in the case's units.
float least_line_length(const TPCM& t) {
  return t.NUNTS == kUnitsMetric ? kLeastLineLength * kMetresPerFoot : kLeastLineLength;
}

// Line type J's length, of its SUBLINES, as a refusal states it: the
// length of its one subline, or the sum and each subline's length.
std::string line_length_text(const TPCM& t, std::int32_t j, std::int32_t sublines, double length) {
  if (sublines == 1) return value_text(t.SLEN(1, j), ValueDigits::Exact) + length_unit(t.NUNTS);
  std::string typed;
  for (std::int32_t k = 1; k <= sublines; ++k) {
    typed += std::string(k == 1 ? "" : k == sublines ? " and " : ", ") + value_text(t.SLEN(k, j), ValueDigits::Exact);
  }
  return value_text(static_cast<float>(length)) + length_unit(t.NUNTS) + " (" + typed + ")";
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

}  // namespace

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
                          value_text(least_line_length(t)) + length_unit(t.NUNTS) + ": " + std::string(kShortLine),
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
                          "at least " + bound_text(least, Bound::Least, takes) + length_unit(t.NUNTS) + ": " +
                              std::string(kShortLine)));
  }
  return std::nullopt;
}

static_assert(kYawTableRows >= kMaxTableRows, "the yaw table holds a row for every row of the line tables");

namespace {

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

}  // namespace

void table_load_rule(const TPCM& t, const float* word, std::vector<RuleEnd>& ends) {
  if (word == &t.v1.HMIN) {
    smallest_table_load_rule(t, ends);
    return;
  }
  if (word != &t.v1.TLOAD || !accepts(Range::Load, t.NUNTS, t.v1.HMIN)) return;
  const auto takes = [&t](float x) { return crossover_in_rows(t, t.v1.HMIN, x); };
  const float hmin = smallest_table_load(t);
  const std::string kips_or_t = force_unit(t);
  // Above the greatest load refused: the least taken, one step down. A
  // smallest load the case gives is tied to it, its own end bounding it in
  // turn; of 0 the line-table stage chooses it from the sublines.
  const float least = edge_from(5.0f * hmin, false, takes);
  ends.push_back({Bound::Above, std::nextafter(least, -std::numeric_limits<float>::infinity()), BoundDigits::Six,
                  "five times the smallest nonzero load the rows double from (" +
                      (t.v1.HMIN > 0.0f ? "the smallest nonzero load of the line tables (" +
                                              page_item(kTowlinePage, kTableSmallestLoadItem) + "), "
                                        : std::string("HMIN, ")) +
                      value_text(hmin) + kips_or_t + ")",
                  t.v1.HMIN > 0.0f ? std::vector<const float*>{&t.v1.HMIN} : std::vector<const float*>{}});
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

// The item of the analysis switch on the periods and damping page, and its
// value that turns the analysis on.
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

// Where the spectral estimates are switched, and their switch on.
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

namespace {

// ---- The rules of the lines seen from the words they take.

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

bool load_words(const TPCM& t, const float* word) { return word == &t.v1.TLOAD; }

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

const WholeRule kLineWholeRules[] = {
    {strains_within, load_words, strains_given},
    {strains_rise, load_words, rises_given},
};

}  // namespace

std::span<const WholeRule> line_whole_rules() { return kLineWholeRules; }

}  // namespace harlox
