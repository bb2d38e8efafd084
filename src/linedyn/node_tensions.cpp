/*
 * Solves one line at a time through the shared LINCOM record: NODE_EVAL places the span, tension,
 * weights and elastic coefficients there, ITER8P works on them, and the node values are read back.
 * FRICT_UPD is independent of that record and works on its arguments alone.
 */
#include "linedyn/node_tensions.hpp"

#include "lines/catenary.hpp"
#include "lines/compliance.hpp"
#include "lines/solve.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"

namespace harlox {

namespace {

// The search bracket about the top-slope estimate.
constexpr float kBracketLow = 0.9f;
constexpr float kBracketHigh = 1.1f;

void zero_nodes(std::int32_t nodes, float* NODE_T, float* NODE_LOAD) {
  for (std::int32_t j = 0; j < nodes; ++j) NODE_T[j] = NODE_LOAD[j] = 0.0f;
}

// The line type's weights and elastic coefficients scaled for the tension in
// work.
void load_line_type(std::int32_t ITYP) {
  LINCOM& L = lincom;
  const TPCM& t = tpcm;
  const std::int32_t n = t.NELEM(ITYP);
  if (L.NEED_STRAIN_FILE != 0 && t.STRESS_STRAIN_FILE(ITYP) != 0) LOAD_ALPHAS(L.DPHLD, L.ILAYER);
  SCLWLD(L.SCLWT.data(), t.WETWT.at(1, ITYP), L.DPHLD, n);
  BETALD(t.ALPHA.at(1, 1, ITYP), L.BETA.data(), L.DPHLD, n);
}

}  // namespace

void NODE_EVAL(const float& /*RANCPT*/, const float& DELTAZP, const float& HMEANP, float& TOPT1, float* NODE_T,
               float* NODE_LOAD) {
  LINCOM& L = lincom;
  const std::int32_t ITYP = L.ITYP;
  const std::int32_t nodes = tpcm.NELEM(ITYP) + 1;
  // A slack line has no catenary to solve.
  if (!(HMEANP > 0.0f)) {
    zero_nodes(nodes, NODE_T, NODE_LOAD);
    return;
  }
  L.DELTAZ = DELTAZP;
  // Must be set before load_line_type, which scales both the weights and the elastic coefficients
  // by DPHLD.
  L.DPHLD = HMEANP;
  load_line_type(ITYP);
  // The upper bound is taken before TOPT1 is overwritten: an estimate of 2.0 gives 1.8 to 2.2,
  // while the reverse order would give 1.98 as the top.
  float TOPT2 = kBracketHigh * TOPT1;
  TOPT1 = kBracketLow * TOPT1;
  ITER8P(TOPT1, TOPT2);
  for (std::int32_t j = 1; j <= nodes; ++j) {
    NODE_T[j - 1] = static_cast<float>(L.TMPTAN(j));
    NODE_LOAD[j - 1] = static_cast<float>(L.SECARR(j) * HMEANP);
  }
}

void FRICT_UPD(float* FRICR_ARR, const std::int32_t& NELEM, const float& FRICT_ANC, const float* SLEN,
               const float* WETWT, const float& FRICT_COF) {
  float f = FRICT_ANC;
  for (std::int32_t j = NELEM + 1; j >= 2; --j) {
    // Stored before the reduction: 10 at the anchor of three elements with capacity 4 each gives
    // nodes 4, 3 and 2 the values 10, 6 and 2.
    FRICR_ARR[j - 1] = f;
    if (f > 0.0f) {
      f = f - FRICT_COF * SLEN[j - 2] * WETWT[j - 2];
      if (f < 0.0f) f = 0.0f;
    }
  }
}

}  // namespace harlox
