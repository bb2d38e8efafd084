// The steps of one line of the line-load statistics stage (ranlin_line,
// declared with the stage's work values): the line set-up once per line,
// then per statistic level the peak factor, the line's response to regular
// end motions of that size and what is derived and stored from it.
#pragma once

#include <cstdint>

#include "linedyn/ranlin_work.hpp"

namespace harlox::ranlin_line_steps {

// Statistic levels in the order they are evaluated (4, the mean offset,
// has no wave-frequency part).
inline constexpr std::int32_t kEvaluatedLevels[] = {1, 2, 3, 5, 6};

// --- Line set-up ---
// SKIPIT: false when the line is one of IDYNEV(1..NDYNEV).
void select_line(RanlinWork& w);
// Table (or layered) mean state, end tensions, friction, the stop for a
// horizontal load of 0 or less, TFAC, DPHLD, DPHLD2, DELTAZ, ILAYER.
void mean_state(RanlinWork& w);
// Weights and compliances at the perturbed load (SCLWTP, BETAP), then at the
// mean load (SCLWT, BETA), so that the mean set is the one left in force.
void coefficient_sets(RanlinWork& w);
// BOTELM from the grounded length at the mean load.
void touchdown(RanlinWork& w);
// ENDCOM TG*, BG*, RL* from MOTCOM: the relative motion drives the towline
// of a two-vessel case, the top motion every other line.
void end_statistics(RanlinWork& w);
// FRACT, FRACB: the top and bottom shares of the driving motion (0 both when
// neither end moves along the line).
void amplitude_split(RanlinWork& w);
// WFREQ from the line's top statistics when its driving motion has both
// statistics positive and the top's displacement statistic is positive;
// otherwise kept.
void representative_frequency(RanlinWork& w);

// --- Levels ---
// RCYCLE (floored at 7.4, also for a NaN), TMPARG, FAC = 1.
void cycle_count(RanlinWork& w);
// PKFACT of level L before the reduction (level 3 also into ENDCOM PKFAC).
void peak_factor(RanlinWork& w, std::int32_t L);
// FAC at level 3 for the lower-bound algorithms (LBOUND 0 and 3).
void joint_reduction(RanlinWork& w, std::int32_t L);
// CAFLD/CABOT, the line solver, node stretch, the level's top, bottom and
// node values in OUTCOM; STOPFP, STOPFM kept.
void evaluate_level(RanlinWork& w, std::int32_t L);
// DT_TPLUS, DT_TMINUS, CUM_DELT_STRCH from the solver's node tensions.
void node_stretch(RanlinWork& w);
// TUGACC, BRGACC, TMPT, TMPB and their stores (the summary copies only with
// LRANPT); HFLNLD.
void store_level(RanlinWork& w, std::int32_t L);
// ENDCOM TEXMX ... BEXMNSTAT of level L.
void line_extremes(RanlinWork& w, std::int32_t L);
// TQSVAR/BQSVAR of level L from TQSRAN/BQSRAN.
void level_low_frequency_values(RanlinWork& w, std::int32_t L);
// Creator 14: TQSVAR/BQSVAR rebuilt from the one- and two-sigma deviations.
void low_frequency_levels(RanlinWork& w);

}  // namespace harlox::ranlin_line_steps
