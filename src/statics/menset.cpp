/*
 * Derives the mean state of each mooring line from precomputed tables. MENSET takes the lines in
 * turn: it checks the anchor distance against the table, gets a state from mean_line_state and
 * copies it to the results. The state comes from a layered lookup, from interpolation at the
 * middle layer or, for a line hanging almost straight down, from the first table row. When nodes
 * are wanted, NODE_EVAL2 solves the line again through the shared lincom record and replaces the
 * interpolated angles and tensions, so that step has to come before the copying.
 */
#include "statics/menset.hpp"

#include <cmath>
#include <string>

#include "lines/catenary.hpp"
#include "lines/compliance.hpp"
#include "lines/loadup.hpp"
#include "lines/solve.hpp"
#include "lines/tnswrn.hpp"
#include "lines/zero_load.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/case_units.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/stop_cause.hpp"
#include "util/tables.hpp"

namespace harlox {

MeanLineFlags mean_line_flags;

void reset_mean_line_flags() { mean_line_flags = MeanLineFlags{}; }

namespace {

// A line at most this far from its anchor in plan hangs vertically, ft.
constexpr float kVerticalLineFeet = 0.05f;
// RNGCHK codes from this one up: the table is not monotonic.
constexpr std::int32_t kRangeNotMonotonic = 3;
// Line type t is named by the letter of code kFirstTypeLetter + t - 1.
constexpr std::int32_t kFirstTypeLetter = 'a';
constexpr const char* kDistanceQuantity = "A fairlead-anchor distance";

// Six-degree-of-freedom cases look lines up by layer with the vertical offset.
bool six_dof_case() {
  return tpcm.SIMTYP() == kCreatorSpar || (tpcm.SIMTYP() == kCreatorTlp && tpcm.LEGTLP == 0);
}

// The table column (rows) of type ITYP at layer k.
const float* column(const LineTable& table, std::int32_t k, std::int32_t ITYP) { return table.at(1, k, ITYP); }

// Marks the type as shown before asking, so once the user chooses to continue, later lines of the
// same type raise no second question.
void report_nonmonotonic(std::int32_t ITYP, const DistanceCheck& check) {
  if (check.shown(ITYP) != 0) return;
  check.shown(ITYP) = 1;
  const std::int32_t unit = tpcm.EDUNIT;
  write_fmt(unit, "(/A,I3,'; contact Kelvane')", std::string_view(check.nonmonotonic_text), ITYP);
  // Nobody can answer in a silent run: the run ends as failed.
  if (unit == platform::kDiagnosticsUnit) {
    platform::stop_program(
        platform::kExitError,
        stop_cause(std::string(check.nonmonotonic_text) + " " + std::to_string(ITYP)) + "; contact Kelvane");
  }
  ABORT0(unit, platform::kKeyboardUnit, tpcm.LBACK);
  // A negative LBACK is the user's own choice to stop, hence the normal exit code, unlike the
  // silent case above.
  if (tpcm.LBACK < 0) platform::stop_program(platform::kExitOk);
}

// The inclined line from the layered lookup of the six-degree-of-freedom
// cases.
void layered_state(const MeanLineTables& t, std::int32_t ILIN, MeanLineState& s) {
  std::int32_t MIN = 1;
  float DELLAY = 0;
  LOADUP(t.RANC[ILIN - 1], t.ZANC[ILIN - 1], t.RFLD(3, ILIN), tpcm.v1.DRAFT, s.ITYP, t.NLAYER, t.DLAYER, t.MIDLYR,
         t.ZSPAN, tpcm.v1.NUMTAB(), t.HLOD, t.ANCHGT, t.TOTWT, t.ANCDST, t.TOPTEN, t.BOTLEN, t.TOPANG, t.BOTANG,
         s.DZTOT, MIN, DELLAY, t.TT_SPLINE_DERIV, t.ZDIST_ARR, s.HMEAN, s.TTEN, s.FGZ, s.TANG, s.BANG, s.BLEN,
         s.layer, tpcm.EDUNIT, platform::kKeyboardUnit);
  // The friction lookup has to come second, because it uses HMEAN, the layer, MIN and DELLAY as
  // they stand after LOADUP.
  if (t.FFRICT != nullptr) INTRPS(t.HLOD, column(*t.FFRICT, s.layer, s.ITYP), s.HMEAN, s.LOSS, MIN, DELLAY);
}

// The inclined line interpolated at the middle layer, extrapolated along the
// end pair of rows outside the table.
void table_state(const MeanLineTables& t, std::int32_t ILIN, MeanLineState& s) {
  const std::int32_t k = t.MIDLYR;
  std::int32_t IER = 0;
  std::int32_t MIN = 1;
  const float R = t.RANC[ILIN - 1];
  // The row found here serves all the lookups below, since the columns share the rows of HLOD. IER
  // is not examined: a distance outside the table is extrapolated, and check_anchor_distance is
  // what warns of it.
  BSRCH(column(t.ANCDST, k, s.ITYP), R, IER, MIN, tpcm.v1.NUMTAB());
  // Distance is turned into load first, and the load is then the abscissa for the other columns. A
  // distance 40 % of the way between two rows gives a load 40 % of the way between their loads.
  INTERP(column(t.ANCDST, k, s.ITYP), t.HLOD, R, s.HMEAN, MIN);
  INTERP(t.HLOD, column(t.TOPTEN, k, s.ITYP), s.HMEAN, s.TTEN, MIN);
  INTERP(t.HLOD, column(t.TOPANG, k, s.ITYP), s.HMEAN, s.TANG, MIN);
  INTERP(t.HLOD, column(t.BOTANG, k, s.ITYP), s.HMEAN, s.BANG, MIN);
  // Without a friction table BLEN and LOSS keep their initial zeros on this route.
  if (t.FFRICT != nullptr) {
    INTERP(t.HLOD, column(t.BOTLEN, k, s.ITYP), s.HMEAN, s.BLEN, MIN);
    INTERP(t.HLOD, column(*t.FFRICT, k, s.ITYP), s.HMEAN, s.LOSS, MIN);
  }
  s.layer = k;
}

}  // namespace

void check_anchor_distance(const MeanLineTables& t, std::int32_t ILIN, std::int32_t ITYP, std::int32_t& MRWRNS,
                           const DistanceCheck& check) {
  const float R = t.RANC[ILIN - 1];
  // The negated comparison also skips a distance that is not a number. Near-vertical lines are
  // left out because mean_line_state does not look them up by distance.
  if (!(R > case_length(kVerticalLineFeet)) || tpcm.TENDON_FLG != 0) return;
  std::int32_t flag = 0;
  RNGCHK(column(t.ANCDST, t.MIDLYR, ITYP), 2, tpcm.v1.NUMTAB(), R, flag);
  if (flag >= kRangeNotMonotonic) {
    report_nonmonotonic(ITYP, check);
  } else if (flag != 0) {
    TNSWRN(tpcm.EDUNIT, platform::kKeyboardUnit, kFirstTypeLetter, ILIN, ITYP, kDistanceQuantity, kWarnOutsideRange,
           MRWRNS);
  }
}

MeanLineState mean_line_state(const MeanLineTables& t, std::int32_t ILIN, std::int32_t ITYP, float DZTOT) {
  MeanLineState s;
  s.ITYP = ITYP;
  s.DZTOT = DZTOT;
  if (t.RANC[ILIN - 1] > case_length(kVerticalLineFeet)) {
    if (six_dof_case()) {
      layered_state(t, ILIN, s);
    } else {
      table_state(t, ILIN, s);
    }
    // The horizontal load is the same all along the line, so the bottom tension follows from the
    // bottom angle alone: load 100 gives 100 at angle 0 and about 114 at 0.5 radians.
    s.BTEN = s.HMEAN / std::cos(s.BANG);
    return s;
  }
  // A vertical line: the zero-load row, no friction loss.
  const std::int32_t k = t.MIDLYR;
  s.layer = k;
  // This zero also keeps the line out of the node solve, which requires a positive load.
  s.HMEAN = 0;
  s.TTEN = t.TOPTEN(1, k, ITYP);
  s.BANG = t.BOTANG(1, k, ITYP);
  s.TANG = t.TOPANG(1, k, ITYP);
  s.BLEN = t.BOTLEN(1, k, ITYP);
  // With no horizontal load the cosine formula cannot give the bottom tension, so it is the top
  // pull less the line's wet weight. A pull of 80 and a weight of 50 leave 30.
  s.BTEN = std::fabs(zero_load_top_pull(t.TOPTEN, t.TOPANG, k, ITYP) - t.TOTWT[ITYP - 1]);
  return s;
}

void solved_line_nodes(MeanLineState& s, std::int32_t ILIN, std::int32_t CASE, std::int32_t SIDE, float Y_FAIRLEAD,
                       NodeCaseSide& TMEANI, NodeCaseSide& NODE_T, NodeCaseSide& NODE_X, NodeCaseSide& NODE_Y,
                       NodeCaseSide& NODE_Z) {
  if (!(s.HMEAN > 0.0f)) return;
  // NODE_EVAL2 takes the slope array before the tension array, the reverse of this function's
  // parameter order. TANG goes in as the starting estimate and comes back solved.
  NODE_EVAL2(s.ITYP, ILIN, s.DZTOT, s.HMEAN, s.TANG, s.layer, s.TTEN, s.BTEN, s.FGZ, s.BANG, Y_FAIRLEAD,
             NODE_T.at(1, ILIN, CASE, SIDE), TMEANI.at(1, ILIN, CASE, SIDE), NODE_X.at(1, ILIN, CASE, SIDE),
             NODE_Y.at(1, ILIN, CASE, SIDE), NODE_Z.at(1, ILIN, CASE, SIDE));
}

void mean_line_nodes(MeanLineState& s, std::int32_t ILIN, NodeCaseSide& TMEANI, NodeCaseSide& NODE_T,
                     NodeCaseSide& NODE_X, NodeCaseSide& NODE_Y, NodeCaseSide& NODE_Z) {
  // The mean line lies in its own vertical plane.
  constexpr float kInPlane = 0.0f;
  solved_line_nodes(s, ILIN, kMeanOffsetCase, 1, kInPlane, TMEANI, NODE_T, NODE_X, NODE_Y, NODE_Z);
}

void MENSET(LineValues& BMEAN, LineValues& TMEAN, LineValues& TOP_HINGAY_MEAN, LineCaseSide& H_MEAN,
            LineCaseSide& TOPANG_MEAN, LineCaseSide& DZTOTL, NodeCaseSide& TMEANI, NodeCaseSide& NODE_T,
            NodeCaseSide& NODE_X, NodeCaseSide& NODE_Y, NodeCaseSide& NODE_Z, const float* RANC, const float* ZANC,
            const float* TOTWT, const float* HLOD, const LineTable& ANCDST, const LineTable& TOPTEN,
            const LineTable& TOPANG, const LineTable& BOTANG, const LineTable& BOTLEN,
            const LineTable& TT_SPLINE_DERIV, const float* ZDIST_ARR, const std::int32_t& NLAYER,
            const float& DLAYER, const std::int32_t& MIDLYR, const float& ZSPAN, const std::int32_t* /*NELEM*/,
            const std::int32_t* LINEID, const std::int32_t& MINLN, const std::int32_t& MAXLN,
            const FairleadTable& RFLD, const float* ANCHGT, const std::int32_t& GETNODE) {
  // The initializers follow the member order of MeanLineTables; the null pointer sits in the
  // FFRICT place, so no friction loss is evaluated here.
  const MeanLineTables t{RANC,    ZANC,    TOTWT,           HLOD,      ANCDST, TOPTEN, TOPANG,
                         BOTANG,  BOTLEN,  nullptr,         TT_SPLINE_DERIV, ZDIST_ARR, NLAYER, DLAYER,
                         MIDLYR,  ZSPAN,   RFLD,            ANCHGT};
  const DistanceCheck check{" ++> Non-monotonic interpolation array detected: line type ", mean_line_flags.MENSET_ANCMON};
  const int c = kMeanOffsetCase;
  for (std::int32_t ILIN = MINLN; ILIN <= MAXLN; ++ILIN) {
    const std::int32_t ITYP = line_table(LINEID[ILIN - 1]);
    check_anchor_distance(t, ILIN, ITYP, tpcm.MRWRNS, check);
    // Side 1 of DZTOTL is an input here, and both sides are overwritten below with the span the
    // state ends up with.
    MeanLineState s = mean_line_state(t, ILIN, ITYP, DZTOTL(ILIN, c, 1));
    if (GETNODE != 0 && s.HMEAN > 0) mean_line_nodes(s, ILIN, TMEANI, NODE_T, NODE_X, NODE_Y, NODE_Z);
    TOP_HINGAY_MEAN(ILIN) = s.TANG;
    TMEAN(ILIN) = s.TTEN;
    BMEAN(ILIN) = s.BTEN;
    for (int side = 1; side <= 2; ++side) {
      H_MEAN(ILIN, c, side) = s.HMEAN;
      TOPANG_MEAN(ILIN, c, side) = s.TANG;
      DZTOTL(ILIN, c, side) = s.DZTOT;
    }
  }
}

// Loads the inputs into lincom, solves for the top slope, then reads the element ends back from
// the same record, so each call overwrites the previous solution. RFORCE is still read after TTTMP
// and BTTMP are written and must not share storage with them.
void NODE_EVAL2(const std::int32_t& ITYPQ, const std::int32_t& /*ILINQ*/, const float& DELTAZP, const float& RFORCE,
                float& TOPANQ, const std::int32_t& LAYER, float& TTTMP, float& BTTMP, float& FGZTMP, float& BTANGQ,
                const float& Y_FAIRLEAD, float* NODE_T, float* NODE_LOAD, float* NODE_X, float* NODE_Y,
                float* NODE_Z) {
  LINCOM& L = lincom;
  L.DELTAZ = DELTAZP;
  L.ITYP = ITYPQ;
  L.DPHLD = RFORCE;
  const std::int32_t n = tpcm.NELEM(ITYPQ);
  if (L.NEED_STRAIN_FILE != 0 && tpcm.STRESS_STRAIN_FILE(ITYPQ) != 0) LOAD_ALPHAS(L.DPHLD, LAYER);
  SCLWLD(L.SCLWT.data(), tpcm.WETWT.at(1, ITYPQ), L.DPHLD, n);
  BETALD(tpcm.ALPHA.at(1, 1, ITYPQ), L.BETA.data(), L.DPHLD, n);
  const float tangent = std::tan(TOPANQ);
  // The search starts from 5 % either side of the estimated tangent: 0.8 gives 0.76 and 0.84.
  float TOPT1 = 0.95f * tangent;
  float TOPT2 = 1.05f * tangent;
  ITER8P(TOPT1, TOPT2);

  for (std::int32_t k = 1; k <= n + 1; ++k) {
    NODE_T[k - 1] = static_cast<float>(L.TMPTAN(k));
    // Tension is the horizontal load times the secant of the slope: a tangent of 0.75 has secant
    // 1.25, so a load of 200 gives 250.
    NODE_LOAD[k - 1] = static_cast<float>(L.SECARR(k) * RFORCE);
  }
  const float* SLEN = tpcm.SLEN.at(1, ITYPQ);
  const std::int32_t bottom = tpcm.ANCTYP(ITYPQ);
  auto xdist = [&](std::int32_t e) {
    return XDIST(L.SCLWT.data(), L.SECARR.data(), L.TMPTAN.data(), L.BETA.data(), e, n, bottom, SLEN, L.DSLOPE);
  };
  auto zdist = [&](std::int32_t e) {
    return ZDIST(L.SCLWT.data(), L.SECARR.data(), L.BETA.data(), e, SLEN, L.TMPTAN.data());
  };
  // Spans and node positions in double, so that the anchor node is exactly 0.
  const double ANC_X0 = xdist(n);
  const double ANC_Z0 = zdist(n);
  // A line with no plan span has no lateral slope (no division by zero).
  const float Y_SUBTEND_ANGLE = ANC_X0 != 0.0 ? Y_FAIRLEAD / static_cast<float>(ANC_X0) : 0.0f;
  for (std::int32_t k = 1; k <= n + 1; ++k) {
    // Node k lies below k - 1 elements, so their span is taken off the total. With three elements,
    // node 4 subtracts xdist(3) from itself.
    NODE_X[k - 1] = static_cast<float>(ANC_X0 - xdist(k - 1));
    NODE_Z[k - 1] = static_cast<float>(ANC_Z0 - zdist(k - 1));
    // A fairlead 10 off the plane over a span of 1000 has slope 0.01, so a node at x = 400 gets y
    // = 4.
    NODE_Y[k - 1] = NODE_X[k - 1] * Y_SUBTEND_ANGLE;
  }

  TOPANQ = std::atan(NODE_T[0]);
  TTTMP = static_cast<float>(L.SECARR(1) * RFORCE);
  BTTMP = static_cast<float>(L.SECARR(n + 1) * RFORCE);
  // Negative because the line pulls the fairlead down: tangent 0.75 and load 200 give -150.
  FGZTMP = -NODE_T[0] * RFORCE;
  BTANGQ = std::atan(NODE_T[n]);
}

}  // namespace harlox
