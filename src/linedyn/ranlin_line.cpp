#include "linedyn/ranlin_line.hpp"

#include <algorithm>
#include <cmath>
#include <complex>

#include "linedyn/dynlin.hpp"
#include "linedyn/dynlin_work.hpp"
#include "linedyn/line_lowvar.hpp"
#include "linedyn/line_mean_state.hpp"
#include "linedyn/ranot.hpp"
#include "linedyn/tension_rao.hpp"
#include "lines/catenary.hpp"
#include "lines/peak.hpp"
#include "lines/solve.hpp"
#include "lowfreq/line_steps.hpp"
#include "records/catcom.hpp"
#include "records/codes.hpp"
#include "records/endcom.hpp"
#include "records/lincom.hpp"
#include "records/motcom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace ranlin_line_steps {

namespace {

using cfloat = std::complex<float>;

constexpr std::int32_t kPlus = 1;
constexpr std::int32_t kMinus = 2;
// Statistic levels by meaning.
constexpr std::int32_t kStormExtremeLevel = 3;
constexpr std::int32_t kMeanExtremeLevel = 5;
constexpr std::int32_t kMeanExtremePlusSigmaLevel = 6;
// Offsets of the ensemble levels' factors from 2 ln N.
constexpr float kMeanExtremeOffset = 1.1544f;
constexpr float kMeanExtremePlusSigmaOffset = 3.9032f;
// Report switch value that asks for the per-line section X pages.
constexpr std::int32_t kSectionXPages = 1;
// Spectral option that takes the one- and two-sigma end tensions from the
// spectra.
constexpr std::int32_t kSpectralRms = 1;
bool towline_of_two_vessels(std::int32_t ILIN) {
  return two_vessels(tpcm.CREATR) && tpcm.v1.IANC == 0 && ILIN == tpcm.HAWSLN;
}

// Nodes of the line in work; an element count beyond the node arrays is
// held to them.
std::int32_t nodes_of_line() { return std::clamp(tpcm.NELEM(lincom.ITYP), 0, kMaxElements) + 1; }

// End slopes of the case's state (tangents of the line angles), from the
// table rows of its horizontal load: mean_state leaves the top angle and the
// bottom angle's tangent.
float state_top_slope(const RanlinWork& w) { return std::tan(w.TANG); }
float state_bottom_slope(const RanlinWork& w) { return w.BANG; }

// Section X of the line at level 3 when the case asks for it.
bool section_x_wanted(const RanlinWork& w, std::int32_t L) {
  return L == kStormExtremeLevel && tpcm.RANPAG == kSectionXPages && !w.SKIPIT && w.LRANPT;
}

}  // namespace

void select_line(RanlinWork& w) {
  w.SKIPIT = in_report_list(w.ILIN, std::clamp(tpcm.NDYNEV, 0, kDynLineClamp)) ? 0 : 1;
}

void mean_state(RanlinWork& w) {
  LINCOM& l = lincom;
  const std::int32_t ILIN = w.ILIN;
  float DZTOT = 0.0f;
  std::int32_t ILAYER = l.MIDLYR;
  mean_table_values(ILIN, w.RANCPT[ILIN - 1], w.ZANCPT[ILIN - 1], w.MIN, w.TTEN, w.TANG, w.BANG, w.BLEN, DZTOT,
                    ILAYER);
  if (layered_mean_lookup()) {
    l.DELTAZ = DZTOT;
    l.ILAYER = ILAYER;
  } else {
    l.DELTAZ = outcom.DZTOTL(ILIN, kOffsetCaseMean, 1);
    l.ILAYER = l.MIDLYR;
  }
  mean_end_values(w.MIN, w.TTEN, w.BANG, w.BTEN, w.LVERT, w.TOPT1, w.TOPT2);
  // The coefficient sets below divide by the horizontal load.
  check_horizontal_load(ILIN);
  w.TFAC = l.HMEAN / wavcom.G;
  l.DPHLD = l.HMEAN;
  l.DPHLD2 = (1.0 + l.DHFRAC) * l.DPHLD;
}

void coefficient_sets(RanlinWork& w) {
  LINCOM& l = lincom;
  const std::int32_t NELEM = std::clamp(tpcm.NELEM(l.ITYP), 0, kMaxElements);
  refit_compliance(l.DPHLD2);
  scale_weights(l.SCLWT.data(), l.DPHLD2);
  if (tpcm.WLFLAG == 1) ITER8P(w.TOPT1, w.TOPT2);
  scale_compliance(l.BETAP.data(), l.DPHLD2);
  for (std::int32_t i = 1; i <= NELEM; ++i) l.SCLWTP(i) = l.SCLWT(i);
  // The mean set last: it is the one the solver and the touchdown use. The
  // second top-slope search starts where the first one ended.
  refit_compliance(l.DPHLD);
  scale_weights(l.SCLWT.data(), l.DPHLD);
  if (tpcm.WLFLAG == 1) ITER8P(w.TOPT1, w.TOPT2);
  scale_compliance(l.BETA.data(), l.DPHLD);
}

void touchdown(RanlinWork& w) { touchdown_element(w.MIN); }

void end_statistics(RanlinWork& w) {
  ENDCOM& e = endcom;
  const MOTCOM& m = motcom;
  const std::int32_t ILIN = w.ILIN;
  e.TGNRM1 = m.TNORM1(ILIN);
  e.TGNRM2 = m.TNORM2(ILIN);
  e.TGTAN1 = m.TTAN1(ILIN);
  e.TGTAN2 = m.TTAN2(ILIN);
  e.BGNRM1 = m.BNORM1(ILIN);
  e.BGNRM2 = m.BNORM2(ILIN);
  e.BGTAN1 = m.BTAN1(ILIN);
  e.BGTAN2 = m.BTAN2(ILIN);
  if (towline_of_two_vessels(ILIN)) {
    e.RLNRM1 = m.RNORM1(ILIN);
    e.RLNRM2 = m.RNORM2(ILIN);
    e.RLTAN1 = m.RTAN1(ILIN);
    e.RLTAN2 = m.RTAN2(ILIN);
  } else {
    e.RLNRM1 = e.TGNRM1;
    e.RLNRM2 = e.TGNRM2;
    e.RLTAN1 = e.TGTAN1;
    e.RLTAN2 = e.TGTAN2;
  }
}

void amplitude_split(RanlinWork& w) {
  const ENDCOM& e = endcom;
  w.AMP = e.TGTAN1 * e.TGTAN1 + e.BGTAN1 * e.BGTAN1;
  if (!(w.AMP > 0.0f)) {
    // Neither end moves along the line: nothing to share out.
    w.FRACT = 0.0f;
    w.FRACB = 0.0f;
    return;
  }
  w.FRACT = e.TGTAN1 * e.TGTAN1 / w.AMP;
  w.FRACB = e.BGTAN1 * e.BGTAN1 / w.AMP;
}

void representative_frequency(RanlinWork& w) {
  const ENDCOM& e = endcom;
  const float TTAN1 = motcom.TTAN1(w.ILIN);
  // The top's statistics give the frequency, also for the towline; without a
  // positive top displacement statistic there is no ratio to take.
  if (e.RLTAN2 > 0.0f && e.RLTAN1 > 0.0f && TTAN1 > 0.0f) w.WFREQ = motcom.TTAN2(w.ILIN) / TTAN1;
}

void cycle_count(RanlinWork& w) {
  w.RCYCLE = kCyclesPerHourPerRad * tpcm.DURATN * w.WFREQ;
  if (!(w.RCYCLE >= kFewestCycles)) w.RCYCLE = kFewestCycles;
  w.TMPARG = 2.0f * std::log(w.RCYCLE);
  w.FAC = 1.0f;
}

void peak_factor(RanlinWork& w, std::int32_t L) {
  switch (L) {
    case kStormExtremeLevel:
      w.PKFACT = std::sqrt(w.TMPARG);
      endcom.PKFAC = w.PKFACT;
      break;
    case kMeanExtremeLevel:
      w.PKFACT = std::sqrt(w.TMPARG + kMeanExtremeOffset);
      break;
    case kMeanExtremePlusSigmaLevel:
      w.PKFACT = std::sqrt(w.TMPARG + kMeanExtremePlusSigmaOffset);
      break;
    default:
      w.PKFACT = static_cast<float>(L);
      break;
  }
}

void joint_reduction(RanlinWork& w, std::int32_t L) {
  if (L != kStormExtremeLevel || (tpcm.LBOUND != kPeakLoadLowerBound && tpcm.LBOUND != kPeakLoadSigmaLf)) return;
  const std::int32_t ILIN = w.ILIN;
  w.HFSIGQ = outcom.THDELP(ILIN, w.SIGSEL);
  w.LFSIGQ = outcom.TQSRAN(ILIN, w.SIGSEL, kPlus) - outcom.TMEAN(ILIN);
  w.FAC = PKVAL(w.HFSIGQ, w.LFSIGQ, tpcm.DURATN, w.WFREQ, w.SIGFAC);
}

void node_stretch(RanlinWork& w) {
  const std::int32_t ILIN = w.ILIN;
  const std::int32_t ITYP = lincom.ITYP;
  const std::int32_t nodes = nodes_of_line();
  const float* ALPHA = tpcm.ALPHA.at(1, 1, ITYP);
  for (std::int32_t JNODE = 1; JNODE <= nodes; ++JNODE) {
    const std::int32_t IELEM = nodes + 1 - JNODE;  // from the anchor end up
    w.DT_TPLUS(IELEM) = std::abs(w.CTOPFIP(IELEM));
    w.DT_TMINUS(IELEM) = std::abs(w.CTOPFIM(IELEM));
    if (JNODE == 1) {
      w.CUM_DELT_STRCH(1) = 0.0f;
      continue;
    }
    const float DT_AVG_TOP = 0.5f * std::abs(w.CTOPFIP(IELEM) - w.CTOPFIM(IELEM));
    const float DT_AVG_BOT = 0.5f * std::abs(w.CTOPFIP(IELEM + 1) - w.CTOPFIM(IELEM + 1));
    const float DT_AVG = 0.5f * std::fabs(DT_AVG_TOP - DT_AVG_BOT);
    const float tension =
        0.5f * (outcom.TMEANI(IELEM, ILIN, kOffsetCaseMean, 1) + outcom.TMEANI(IELEM + 1, ILIN, kOffsetCaseMean, 1));
    w.CUM_DELT_STRCH(JNODE) =
        w.CUM_DELT_STRCH(JNODE - 1) + tpcm.SLEN(IELEM, ITYP) * DT_AVG * EAINV(ALPHA, tension, IELEM);
  }
}

void evaluate_level(RanlinWork& w, std::int32_t L) {
  const std::int32_t ILIN = w.ILIN;
  const ENDCOM& e = endcom;
  // The top moves by its share of the driving motion, the bottom by its
  // share in the opposite sense.
  catcom.CAFLD = cfloat(w.FRACT * e.RLTAN1 * w.PKFACT, 0.0f);
  catcom.CABOT = cfloat(-w.FRACB * e.RLTAN1 * w.PKFACT, 0.0f);
  w.CATSKP = 0;
  const logical warn = 1;
  line_solver_seam.solve(ILIN, w.TX, w.CATSKP, w.WFREQ, w.DIAMFC, w.TFAC, w.CYCATP, w.CYCATM, w.CYELAP, w.CYELAM,
                         w.CTOPFP, w.CBOTFP, w.CTOPFM, w.CBOTFM, w.STOPFP, w.STOPFM, w.RANCPT, w.CTOPFIP.data(),
                         w.CTOPFIM.data(), w.CXTEND_N.data(), w.C_ADA_END_N.data(), tpcm.GETNODE, w.XCATP, warn);
  const bool nodes_wanted = tpcm.GETNODE != 0;
  if (nodes_wanted) node_stretch(w);

  OUTCOM& o = outcom;
  if (tpcm.RMSFLG != kSpectralRms || L > 2) {
    o.THDELP(ILIN, L) = std::abs(w.CTOPFP);
    o.BHDELP(ILIN, L) = std::abs(w.CBOTFP);
    o.THDELM(ILIN, L) = std::abs(w.CTOPFM);
    o.BHDELM(ILIN, L) = std::abs(w.CBOTFM);
  } else {
    o.THDELP(ILIN, L) = o.TPRMSP(ILIN) * w.PKFACT;
    o.BHDELP(ILIN, L) = o.BTRMSP(ILIN) * w.PKFACT;
    o.THDELM(ILIN, L) = o.TPRMSM(ILIN) * w.PKFACT;
    o.BHDELM(ILIN, L) = o.BTRMSM(ILIN) * w.PKFACT;
  }
  if (!nodes_wanted) return;

  const std::int32_t LF = w.LFINDEX;
  const std::int32_t nodes = nodes_of_line();
  for (std::int32_t IELEM = 1; IELEM <= nodes; ++IELEM) {
    const std::int32_t JNODE = nodes + 1 - IELEM;
    o.THDELPI(IELEM, ILIN, L) = w.DT_TPLUS(IELEM);
    o.THDELMI(IELEM, ILIN, L) = w.DT_TMINUS(IELEM);
    o.HFLNLDI(IELEM, ILIN, LF, L, kPlus) = std::abs(w.CTOPFIP(IELEM));
    o.HFLNLDI(IELEM, ILIN, LF, L, kMinus) = std::abs(w.CTOPFIM(IELEM));
    o.NODE_HF_TG_MOT(IELEM, ILIN, LF, L) = std::abs(w.CXTEND_N(IELEM)) + w.CUM_DELT_STRCH(JNODE);
    o.NODE_HF_TG_PH(IELEM, ILIN, LF, L) = PHASE(w.CXTEND_N(IELEM));
    o.NODE_HF_ADA_MOT(IELEM, ILIN, LF, L) = w.XCATP * std::abs(w.C_ADA_END_N(IELEM));
    o.NODE_HF_ADA_PH(IELEM, ILIN, LF, L) = PHASE(w.C_ADA_END_N(IELEM));
  }
}

void store_level(RanlinWork& w, std::int32_t L) {
  const std::int32_t ILIN = w.ILIN;
  const std::int32_t LF = w.LFINDEX;
  const float omega2 = w.WFREQ * w.WFREQ;
  w.TUGACC(ILIN, LF, L) = std::abs(catcom.CAFLD) * omega2 / wavcom.G;
  w.BRGACC(ILIN, LF, L) = std::abs(catcom.CABOT) * omega2 / wavcom.G;
  // The floors take the end slopes of the offset case's own state, from the
  // table rows of its horizontal load. The solver leaves the slopes of the
  // mean state, and a slope of one state with the horizontal load of another
  // is a tension the line never has: a line hanging nearly vertical at the
  // mean and pulled out at an offset would get a floor of several times its
  // tension.
  const float HMEAN = lincom.HMEAN;
  w.TMPT = HMEAN * FMIN_QZ(w.TUGACC(ILIN, LF, L), state_top_slope(w));
  w.TMPB = HMEAN * FMIN_QZ(w.BRGACC(ILIN, LF, L), state_bottom_slope(w));
  OUTCOM& o = outcom;
  o.TMIN0(ILIN, L) = w.TMPT;
  o.BMIN0(ILIN, L) = w.TMPB;
  if (w.LRANPT) {
    o.TMIN0_XCLDAT(ILIN, L) = w.TMPT;
    o.BMIN0_XCLDAT(ILIN, L) = w.TMPB;
  }
  o.HFLNLD(ILIN, LF, L, kPlus) = o.THDELP(ILIN, L);
  o.HFLNLD(ILIN, LF, L, kMinus) = o.THDELM(ILIN, L);
  o.TOPMIN(ILIN, LF, L) = w.TMPT;
  o.BOTMIN(ILIN, LF, L) = w.TMPB;
}

void line_extremes(RanlinWork& w, std::int32_t L) {
  const std::int32_t ILIN = w.ILIN;
  const OUTCOM& o = outcom;
  ENDCOM& e = endcom;
  const float TPTEN0 = static_cast<float>(lincom.TPTEN0);
  const float BTTEN0 = static_cast<float>(lincom.BTTEN0);
  const float FRICTN = lincom.FRICTN;
  // The top maxima stand as they are; every minimum, and the bottom maxima,
  // cannot drop below the lowest tension the end's acceleration allows.
  e.TEXMX(L) = TPTEN0 + o.THDELP(ILIN, L);
  e.TEXMN(L) = std::max(TPTEN0 - o.THDELM(ILIN, L), w.TMPT);
  e.TEXMXSTAT(L) = TPTEN0 + w.STOPFP;
  e.TEXMNSTAT(L) = std::max(TPTEN0 + w.STOPFM, w.TMPT);
  // The bottom takes the top's quasi-static changes.
  e.BEXMX(L) = std::max(BTTEN0 + o.BHDELP(ILIN, L) - FRICTN, w.TMPB);
  e.BEXMN(L) = std::max(BTTEN0 - o.BHDELM(ILIN, L) - FRICTN, w.TMPB);
  e.BEXMXSTAT(L) = std::max(BTTEN0 + w.STOPFP - FRICTN, w.TMPB);
  e.BEXMNSTAT(L) = std::max(BTTEN0 + w.STOPFM - FRICTN, w.TMPB);
}

void level_low_frequency_values(RanlinWork& w, std::int32_t L) {
  const std::int32_t ILIN = w.ILIN;
  for (std::int32_t s = kPlus; s <= kMinus; ++s) {
    w.TQSVAR(ILIN, L, s) = outcom.TQSRAN(ILIN, L, s);
    w.BQSVAR(ILIN, L, s) = outcom.BQSRAN(ILIN, L, s);
  }
}

void low_frequency_levels(RanlinWork& w) {
  if (tpcm.CREATR != kCreatorTlp) return;
  const std::int32_t ILIN = w.ILIN;
  const OUTCOM& o = outcom;
  auto rebuild = [ILIN](const OffsetValues& ran, float mean, OffsetValues& var) {
    float LFSIG = 0.0f;
    float LF2SIG = 0.0f;
    LINE_LOWVAR(ran, ILIN, mean, LFSIG, LF2SIG);
    var(ILIN, kOffsetCaseOneSigma, kPlus) = mean + LFSIG;
    var(ILIN, kOffsetCaseTwoSigma, kPlus) = mean + LF2SIG;
    for (std::int32_t k = kStormExtremeLevel; k <= kOffsetCases; ++k) var(ILIN, k, kPlus) = ran(ILIN, k, kPlus);
    for (std::int32_t k = 1; k <= kOffsetCases; ++k) var(ILIN, k, kMinus) = var(ILIN, k, kPlus);
  };
  rebuild(o.TQSRAN, o.TMEAN(ILIN), w.TQSVAR);
  rebuild(o.BQSRAN, o.BMEAN(ILIN), w.BQSVAR);
}

}  // namespace ranlin_line_steps

void ranlin_line(RanlinWork& w) {
  using namespace ranlin_line_steps;
  select_line(w);
  // An excluded line leaves no result anywhere.
  if (excluded_line(w.ILIN)) return;
  mean_state(w);
  coefficient_sets(w);
  touchdown(w);
  end_statistics(w);
  amplitude_split(w);
  representative_frequency(w);
  cycle_count(w);
  for (const std::int32_t L : kEvaluatedLevels) {
    for (;;) {
      peak_factor(w, L);
      joint_reduction(w, L);
      w.PKFACT *= w.FAC;
      evaluate_level(w, L);
      store_level(w, L);
      line_extremes(w, L);
      if (!section_x_wanted(w, L)) break;
      // A page written to a file leaves the answer alone: start from "no back".
      tpcm.LBACK = 0;
      RANOT(w.ILIN, w.IOUNIT, w.LOWOFF, 0, w.VESLOC, w.SIGSEL);
      if (tpcm.LBACK >= 0) break;
    }
    level_low_frequency_values(w, L);
  }
  low_frequency_levels(w);
}

}  // namespace harlox
