#include "linedyn/line_mean_state.hpp"

#include <cmath>

#include "lines/catenary.hpp"
#include "lines/compliance.hpp"
#include "lines/loadup.hpp"
#include "lines/solve.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/matrix.hpp"
#include "util/output.hpp"
#include "util/tables.hpp"

namespace harlox {

namespace {

constexpr float kDegPerRad = 57.29578F;
constexpr float kHalfPi = 1.5707964F;
constexpr std::int32_t kVectorRows = 3;
// Layered lookups interpolate between fairlead-height layers: the spar, and
// the tension-leg platform unless its legacy switch is set.
bool layered_lookup() {
  return tpcm.CREATR == kCreatorSpar || (tpcm.CREATR == kCreatorTlp && tpcm.LEGTLP == 0);
}

// The line's row segment MIN of a table column of its table type at the
// middle layer.
const float* middle_layer_column(const LineTable& table) { return table.at(1, lincom.MIDLYR, lincom.ITYP); }

}  // namespace

bool excluded_line(std::int32_t ILIN) { return line_excluded(lincom.LINEID(ILIN)); }

void ROTVES(const float& TRIMDG, const float& HEELDG, logical& ROTREQ, FArray<float, 3, 3>& rot) {
  ROTREQ = (TRIMDG != 0.0F || HEELDG != 0.0F) ? 1 : 0;
  if (!ROTREQ) return;
  const float CSTRIM = std::cos(TRIMDG / kDegPerRad);
  const float SNTRIM = std::sin(TRIMDG / kDegPerRad);
  const float CSHEEL = std::cos(HEELDG / kDegPerRad);
  const float SNHEEL = std::sin(HEELDG / kDegPerRad);
  rot(1, 1) = CSTRIM;
  rot(1, 2) = 0.0F;
  rot(1, 3) = SNTRIM;
  rot(2, 1) = SNTRIM * SNHEEL;
  rot(2, 2) = CSHEEL;
  rot(2, 3) = -CSTRIM * SNHEEL;
  rot(3, 1) = -SNTRIM * CSHEEL;
  rot(3, 2) = SNHEEL;
  rot(3, 3) = CSTRIM * CSHEEL;
}

void rotate_by_transpose(const FArray<float, 3, 3>& rot, float v[3]) {
  float r[3] = {0.0F, 0.0F, 0.0F};
  GTPRD(rot.data(), v, r, kVectorRows, kVectorRows, 1);
  for (int i = 0; i < 3; ++i) v[i] = r[i];
}

void mean_table_lookup(DynlinWork& w) {
  LINCOM& l = lincom;
  const std::int32_t ILIN = w.ILIN;
  l.ITYP = line_table(l.LINEID(ILIN));
  w.CATSKP = 0;
  const std::int32_t NUMTAB = tpcm.v1.NUMTAB();
  if (layered_lookup()) {
    float DZTOT = 0.0F;
    float DELLAY = 0.0F;
    float FGZTMP = 0.0F;
    std::int32_t ILAYER = 0;
    LOADUP(w.RANCPT[ILIN - 1], w.ZANCPT[ILIN - 1], tpcm.RFLD(3, ILIN), tpcm.v1.TDRAFT(), l.ITYP, tpcm.NLAYER, l.DLAYER,
           l.MIDLYR, tpcm.ZSPAN, NUMTAB, l.HLOD.data(), tpcm.ANCHGT.data(), l.TOTWT.data(), l.SEPVES(), l.TOPTEN,
           l.BOTLEN, l.TOPANG, l.BOTANG, DZTOT, w.MIN, DELLAY, l.TT_SPLINE_DERIV, l.ZDIST_ARR.data(), l.HMEAN, w.TTEN,
           FGZTMP, w.TANG, w.BANG, w.BLEN, ILAYER, tpcm.EDUNIT, platform::kKeyboardUnit);
    return;
  }
  // The middle layer alone; a distance outside the table is extrapolated
  // along its first or last segment, so the search's range code is not used.
  const float* sep = middle_layer_column(l.SEPVES());
  std::int32_t IER = 0;
  BSRCH(sep, w.RANCPT[ILIN - 1], IER, w.MIN, NUMTAB);
  INTERP(sep, l.HLOD.data(), w.RANCPT[ILIN - 1], l.HMEAN, w.MIN);
  INTERP(l.HLOD.data(), middle_layer_column(l.TOPTEN), l.HMEAN, w.TTEN, w.MIN);
  INTERP(l.HLOD.data(), middle_layer_column(l.TOPANG), l.HMEAN, w.TANG, w.MIN);
  INTERP(l.HLOD.data(), middle_layer_column(l.BOTANG), l.HMEAN, w.BANG, w.MIN);
}

void mean_end_tensions(DynlinWork& w) {
  LINCOM& l = lincom;
  const std::int32_t ITYP = l.ITYP;
  if (l.VRTFLG(l.MIDLYR, ITYP) == 0 || l.HMEAN != 0.0F) {
    w.BANG = std::tan(w.BANG);
    w.BTEN = l.HMEAN * std::sqrt(1.0F + w.BANG * w.BANG);
    w.LVERT = 0;
  } else {
    w.BTEN = w.TTEN - l.TOTWT(ITYP);
    w.LVERT = 1;
  }
  l.TPTEN0 = w.TTEN;
  l.BTTEN0 = w.BTEN;
  w.TOPT1 = std::tan(l.TOPANG(w.MIN + 1, l.MIDLYR, ITYP));
  w.TOPT2 = std::tan(l.TOPANG(w.MIN, l.MIDLYR, ITYP));
  INTERP(l.HLOD.data(), middle_layer_column(l.FFRICT), l.HMEAN, l.FRICTN, w.MIN);
  w.TPTENQ = static_cast<float>(l.TPTEN0);
  w.PANGLE = w.ANGDPT[w.ILIN - 1] / kDegPerRad - w.VESANQ;
  w.VANGLE = kHalfPi + w.TANG;
  w.TFAC = l.HMEAN / wavcom.G;
  w.DIAMFC = tpcm.NUNTS == kUnitsEnglish ? kDiameterFactorEnglish : kDiameterFactorMetric;
}

void check_mean_load(const DynlinWork& w) {
  if (lincom.HMEAN > 0.0F) return;
  // The weight and compliance coefficients are scaled by the horizontal
  // load: without one the line has no wave-frequency solution.
  write_fmt(tpcm.EDUNIT,
            "(' ++> Line',I3,' has no horizontal load at this offset; its wave-frequency loads cannot be computed.')",
            w.ILIN);
  std::int32_t lback = 0;
  PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, lback);
  platform::stop_program(platform::kExitError);
}

void mean_coefficients(DynlinWork& w) {
  LINCOM& l = lincom;
  const std::int32_t ITYP = l.ITYP;
  l.DPHLD = l.HMEAN;
  l.DPHLD2 = (1.0 + l.DHFRAC) * l.DPHLD;
  l.DELTAZ = outcom.DZTOTL(w.ILIN, kOffsetCaseMean, 1);
  if (l.NEED_STRAIN_FILE && tpcm.STRESS_STRAIN_FILE(ITYP) != 0) LOAD_ALPHAS(l.DPHLD, l.MIDLYR);
  SCLWLD(l.SCLWT.data(), tpcm.WETWT.at(1, ITYP), l.DPHLD, tpcm.NELEM(ITYP));
  BETALD(tpcm.ALPHA.at(1, 1, ITYP), l.BETA.data(), l.DPHLD, tpcm.NELEM(ITYP));
  if (tpcm.WLFLAG == 1) ITER8P(w.TOPT1, w.TOPT2);
  SCLWLD(l.SCLWTP.data(), tpcm.WETWT.at(1, ITYP), l.DPHLD2, tpcm.NELEM(ITYP));
  BETALD(tpcm.ALPHA.at(1, 1, ITYP), l.BETAP.data(), l.DPHLD2, tpcm.NELEM(ITYP));
}

void mean_touchdown(DynlinWork& w) {
  LINCOM& l = lincom;
  const std::int32_t ITYP = l.ITYP;
  l.BOTELM = 0;
  if (tpcm.ANCTYP(ITYP) == 0) return;
  float TMPQ = 0.0F;
  INTERP(l.HLOD.data(), middle_layer_column(l.BOTLEN), l.HMEAN, TMPQ, w.MIN);
  if (TMPQ <= 0.0F) return;
  float TMPVAR = 0.0F;
  float UNSTRL = 0.0F;
  TUCHDN(TMPQ, tpcm.WETWT.at(1, ITYP), tpcm.SLEN.at(1, ITYP), l.BETA.data(), tpcm.NELEM(ITYP), l.DSLOPE, TMPVAR,
         l.BOTELM, UNSTRL);
}

void line_mean_state(DynlinWork& w) {
  mean_table_lookup(w);
  mean_end_tensions(w);
  check_mean_load(w);
  mean_coefficients(w);
  mean_touchdown(w);
}

void mean_line_load(DynlinWork& w) {
  const std::int32_t ILIN = w.ILIN;
  w.XFAC = std::sin(w.VANGLE) * std::cos(w.PANGLE);
  w.YFAC = std::sin(w.VANGLE) * std::sin(w.PANGLE);
  w.ZFAC = std::cos(w.VANGLE);
  float force[3] = {w.XFAC * w.TPTENQ, w.YFAC * w.TPTENQ, w.ZFAC * w.TPTENQ};
  w.ZFLD = tpcm.RFLD(3, ILIN);
  if (tpcm.CREATR == kCreatorCalmBuoy || !tpcm.v1.LSPM) {
    w.XFLD = tpcm.RFLD(1, ILIN);
    w.YFLD = tpcm.RFLD(2, ILIN);
  } else {
    // The fairlead turns with the vessel's heading change about the mooring point.
    const float xp = tpcm.RFLD(1, ILIN) - tpcm.v1.XSALM;
    const float yp = tpcm.RFLD(2, ILIN);
    w.XFLD = w.CF * xp + w.SF * yp + tpcm.v1.XSALM;
    w.YFLD = -w.SF * xp + w.CF * yp;
  }
  const float dx = w.XFLD - tpcm.XMCTR();
  const float dy = w.YFLD - tpcm.YMCTR();
  const float dz = w.ZFLD - tpcm.ZMCTR();
  float moment[3] = {(dy * w.ZFAC - dz * w.YFAC) * w.TPTENQ, (dz * w.XFAC - dx * w.ZFAC) * w.TPTENQ,
                     (dx * w.YFAC - dy * w.XFAC) * w.TPTENQ};
  if (w.ROTREQ) {
    rotate_by_transpose(w.ROTVES, force);
    rotate_by_transpose(w.ROTVES, moment);
  }
  w.RFXTMP = force[0];
  w.RFYTMP = force[1];
  w.RFZTMP = force[2];
  w.RTXTMP = moment[0];
  w.RTYTMP = moment[1];
  w.RTZTMP = moment[2];
  w.RFXNET += w.RFXTMP;
  w.RFYNET += w.RFYTMP;
  w.RFZNET += w.RFZTMP;
  w.RTXNET += w.RTXTMP;
  w.RTYNET += w.RTYTMP;
  w.RTZNET += w.RTZTMP;
}

}  // namespace harlox
