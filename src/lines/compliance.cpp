/*
 * Fits the nonlinear elements of one line type and solves the line in alternation, because
 * tensions depend on the shape and the shape on the fitted compliance. LOAD_ALPHAS drives the
 * loop: each solve leaves new secants in LINCOM, from which the next tensions and curve intervals
 * are taken. The line type comes from the shared LINCOM record, so ITYP must be set before the
 * call.
 */
#include "lines/compliance.hpp"

#include "lines/catenary.hpp"
#include "lines/shared.hpp"
#include "lines/solve.hpp"
#include "lines/spline.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/bits.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/tables.hpp"

namespace harlox {

namespace {

// Factor from the bracket's lower slope to its upper one on the first row.
constexpr float kFirstRowBracket = 100.0f;

// The curve interval of element e's tension at the present shape; outside
// the curve the run stops, naming the step (item) that asked.
std::int32_t curve_interval(std::int32_t e, double H, const char* item) {
  const LINCOM& L = lincom;
  const std::int32_t t = L.ITYP;
  const float tension = static_cast<float>(H * L.SECARR(e));
  std::int32_t ier = 0;
  std::int32_t min = 1;
  BSRCH(L.TENS_ARR.at(1, e, t), tension, ier, min, L.NSTRS_STRN(e, t));
  if (ier != 0) {
    report_and_stop(
        "(/' ++> ',A,' evaluation produced a nonzero IER in LOAD_ALPHAS.'/'     (ITYP,IELEM) = (',I2,',',I2,').'/)",
        item, t, e);
  }
  return min;
}

// Scaled weights and compliances at H, then the line solved from the bracket
// of the row interval MIN at layer LAYER.
void solve_at(double H, std::int32_t MIN, std::int32_t LAYER) {
  // The weights and compliances are scaled to this H before ITER8P runs, so a changed ALPHA
  // affects the shape only after another call here.
  LINCOM& L = lincom;
  const std::int32_t t = L.ITYP;
  SCLWLD(L.SCLWT.data(), tpcm.WETWT.at(1, t), H, tpcm.NELEM(t));
  BETALD(tpcm.ALPHA.at(1, 1, t), L.BETA.data(), H, tpcm.NELEM(t));
  float TOPT1 = L.TANPHI(MIN + 1, LAYER, 1);
  float TOPT2 = MIN > 1 ? L.TANPHI(MIN, LAYER, 1) : kFirstRowBracket * TOPT1;
  ITER8P(TOPT1, TOPT2);
}

}  // namespace

void GET_ALPHAS(const float& T, const float* TENS_ARR, const float* E_ARR, const float* SPLINE_2DERIV,
                const std::int32_t& NVAL, float* ALPHAS) {
  const double E = STRAIN_VAL(TENS_ARR, E_ARR, SPLINE_2DERIV, NVAL, T);
  const float zero = 0.0f;
  const double A1 = STRAIN_SLOPE(TENS_ARR, E_ARR, SPLINE_2DERIV, NVAL, zero);
  const double S = STRAIN_SLOPE(TENS_ARR, E_ARR, SPLINE_2DERIV, NVAL, T);
  double A2 = 0.0;
  double A3 = 0.0;
  if (T > 0.0f) {
    const double t = T;
    // Solves strain E and slope S at t for the two open coefficients, with A1 fixed. For A1 = 1, t
    // = 1, E = 6, S = 14: A2 = 18 - 16 = 2, then A3 = 6 - 3 = 3. At t = 0 both would divide by
    // zero, hence the guard.
    A2 = (3.0 * E - t * (2.0 * A1 + S)) / (t * t);
    A3 = (E - t * (t * A2 + A1)) / (t * t * t);
  }
  ALPHAS[0] = static_cast<float>(A1);
  ALPHAS[1] = static_cast<float>(A2);
  ALPHAS[2] = static_cast<float>(A3);
}

void LOAD_ALPHAS(const double& DP_HMEAN, const std::int32_t& LAYER) {
  LINCOM& L = lincom;
  const std::int32_t t = L.ITYP;
  const std::int32_t n = tpcm.NELEM(t);
  const std::int32_t flags = tpcm.STRESS_STRAIN_FILE(t);
  const float H = static_cast<float>(DP_HMEAN);
  std::int32_t ier = 0;
  std::int32_t MIN = 1;
  BSRCH(L.HLOD.data(), H, ier, MIN, tpcm.v1.NUMTAB());
  // This first solve uses the ALPHA already stored, giving the secants that the first fit needs.
  solve_at(DP_HMEAN, MIN, LAYER);

  std::int32_t MIN2[kMaxElements + 1] = {};
  for (std::int32_t LOC_ERR = 0;;) {
    for (std::int32_t e = 1; e <= n; ++e) {
      if (BITVAL(flags, e) == 0) continue;
      MIN2[e] = curve_interval(e, DP_HMEAN, "MIN2");
      const float tension = static_cast<float>(DP_HMEAN * L.SECARR(e));
      GET_ALPHAS(tension, L.TENS_ARR.at(1, e, t), L.E_ARR.at(1, e, t), L.SPLINE_2DERIV.at(1, e, t),
                 L.NSTRS_STRN(e, t), tpcm.ALPHA.at(1, e, t));
    }
    solve_at(DP_HMEAN, MIN, LAYER);
    bool DO_MORE = false;
    for (std::int32_t e = 1; e <= n; ++e) {
      if (BITVAL(flags, e) == 0) continue;
      // Settling is judged by interval, not by coefficient: a tension that moves within its fitted
      // interval is accepted, while a move from interval 4 to 5 forces a refit.
      if (curve_interval(e, DP_HMEAN, "MIN2Q") != MIN2[e]) DO_MORE = true;
    }
    if (!DO_MORE) return;
    LOC_ERR = LOC_ERR + 1;
    if (LOC_ERR >= kMaxFitPasses) {
      report_and_stop("(/' ++> Alpha coefficient setting failed in LOAD_ALPHAS;',' contact Kelvane'/)");
    }
  }
}

}  // namespace harlox
