// The line and table rules: each subline's values and strain, each line's
// length, the line tables' loads and points, the lines the line dynamics
// evaluate, and the analyses the lines cannot serve; with the rules among
// them judged on the case as a whole.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/tpcm.hpp"
#include "run/judge/types.hpp"
#include "run/plan.hpp"

namespace harlox {

// The ends the strain bounds set on the compliance coefficient at WORD,
// alpha I of subline K of line type J, the other two and the line tables'
// largest load judged: the strain a1 T + a2 T^2 + a3 T^3 and its slope are
// linear in each coefficient at each tension, so the values that keep the
// strain from 0 to kMostStrain at every tension up to that load, and rising
// up to the searched tension, are one interval. One value inside it is
// found from the tensions' own bounds on the coefficient (or is 0), and
// each end by halving toward the range's end.
void compliance_rules(const TPCM& t, const float* word, std::vector<RuleEnd>& ends);

// The strain of subline K of line type J, named SUBLINE, by its compliance
// coefficients at every tension up to the line tables' largest load (the
// stages solve the lines there): from 0 (no line shrinks under tension) to
// kMostStrain.
Finding subline_strain(const TPCM& t, std::int32_t k, std::int32_t j, const std::string& subline);

// A subline's strain by its compliance coefficients rises with the tension
// at every tension the line stages search (kSearchedLoadFactor times the
// line tables' largest load): where the strain falls there they find a
// second, false shape of a line shortened by more load. A subline whose
// stretch the stress-strain file gives does not use them.
Finding subline_strain_rising(const TPCM& t, std::int32_t k, std::int32_t j, const std::string& subline);

// Every line type the case counts holds a subline where no line type
// touches the bottom (BTOUCH, set by the line checks): there the mean
// position searches step the offset by a ten-thousandth of the shortest
// line type's length, and a type without sublines is a length of 0, a step
// of 0 and a search of no numbers. Over a bottom they step by a share of
// the depth.
Finding line_types_without_sublines(const TPCM& t);

// A value of each subline, on the subline page.
struct SublineValue {
  std::string_view label;
  const FArray<float, 25, 150>* values;  // of case T
  std::int32_t item;
  Range range;
};
// The values of each subline of case T, in the page's order.
std::array<SublineValue, 7> subline_value_words(const TPCM& t);
// Subline K of line type J as a refusal names it: "subline 1 of line type 1".
std::string subline_name(std::int32_t k, std::int32_t j);

// The ends the line length rules set on the word at WORD, a subline's
// length: positive, as the editor's checks take a subline of a type in use
// (which refuse one that is not before the run judges a word), and the rest
// of its line's length up to the least line length, stated only:
// line_lengths refuses a line too short.
void line_length_rules(const TPCM& t, const float* word, std::vector<RuleEnd>& ends);

// The first line type in use shorter than the least line length, as the
// line of the refusal.
Finding line_lengths(const TPCM& t);

// The end the smallest nonzero load of the line tables sets on their
// largest: rows doubling from the smallest load end where a tenth of the
// largest load is reached, which must be at row 1 or later.
void table_load_rule(const TPCM& t, const float* word, std::vector<RuleEnd>& ends);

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
Finding table_points(const TPCM& t, const StepPlan& plan);

// The lines chosen for the line dynamics must be lines of the case; no page
// shows them.
Finding dynamic_lines(const TPCM& t, const StepPlan& plan);

// The static wave-force versus mooring-force analysis of the excursion
// stage (its switch on the first block's periods and damping page, shown
// for a disc-shaped hull): the analysis steps the vessel's pose under a
// growing wave force on its lines, and a towline, or the line of a tug
// moored alone to the barge, gives that search no force and no stiffness
// in surge, sway or yaw, so it stops on a null determinant at its first
// step. The readers take 1 as on and every other value as off.
Finding static_wave_force_analysis(const TPCM& t, const StepPlan& plan);

// The spectral estimates of the line loads weigh each period's line tension
// per unit of wave amplitude by the spectra of the sea and the swells the
// heading carries. The line extension drives the lines by a prescribed end
// extension instead of the waves, and no heading carries a wave system: the
// estimates of a sea or a swell came out as no wave-frequency line load at
// all. Without a sea or a swell there is no wave-frequency load to estimate.
Finding spectral_estimates_of_an_extension(const TPCM& t, const StepPlan& plan);

// The rules of the lines judged on the case as a whole (whole_rules
// searches their ends): every subline's strain within its bounds, and
// rising, up to the tensions the line stages search.
std::span<const WholeRule> line_whole_rules();

}  // namespace harlox
