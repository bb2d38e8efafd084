/*
 * Finds a line's mean horizontal load from its table, derives the end tensions and angles, and
 * scales weight and compliance coefficients to that load. The steps pass their results through the
 * work record and LINCOM: the lookup sets ITYP, HMEAN and row MIN, which later steps read, so
 * line_mean_state keeps a fixed order. mean_line_load then uses the stored top tension and angles
 * to add the line's force and moment to the net sums.
 */
#include "linedyn/line_mean_state.hpp"

#include <cmath>

#include "lines/catenary.hpp"
#include "lines/compliance.hpp"
#include "lines/loadup.hpp"
#include "lines/solve.hpp"
#include "lowfreq/line_steps.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/matrix.hpp"
#include "util/output.hpp"
#include "util/stop_cause.hpp"
#include "util/tables.hpp"

namespace harlox {

namespace {

constexpr float kHalfPi = 1.5707964F;
constexpr std::int32_t kVectorRows = 3;

// The line's row segment MIN of a table column of its table type at the
// middle layer.
const float* middle_layer_column(const LineTable& table) { return table.at(1, lincom.MIDLYR, lincom.ITYP); }

}  // namespace

bool layered_mean_lookup() {
  return tpcm.CREATR == kCreatorSpar || (tpcm.CREATR == kCreatorTlp && tpcm.LEGTLP == 0);
}

bool excluded_line(std::int32_t ILIN) { return line_excluded(lincom.LINEID(ILIN)); }

void ROTVES(const float& TRIMDG, const float& HEELDG, logical& ROTREQ, FArray<float, 3, 3>& rot) {
  ROTREQ = (TRIMDG != 0.0F || HEELDG != 0.0F) ? 1 : 0;
  // With both angles 0 the matrix is not touched, so a caller must test ROTREQ before using it, as
  // mean_line_load does.
  if (!ROTREQ) return;
  const float CSTRIM = std::cos(TRIMDG / kDegPerRad5);
  const float SNTRIM = std::sin(TRIMDG / kDegPerRad5);
  const float CSHEEL = std::cos(HEELDG / kDegPerRad5);
  const float SNHEEL = std::sin(HEELDG / kDegPerRad5);
  // The matrix is a heel rotation about x times a trim rotation about y. With heel 0 its rows
  // reduce to (cos, 0, sin), (0, 1, 0), (-sin, 0, cos) of the trim.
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
  // The product needs a separate array: each new component depends on all three old values of v.
  GTPRD(rot.data(), v, r, kVectorRows, kVectorRows, 1);
  for (int i = 0; i < 3; ++i) v[i] = r[i];
}

void mean_table_values(std::int32_t ILIN, float RANCPT, float ZANCPT, std::int32_t& MIN, float& TTEN, float& TANG,
                       float& BANG, float& BLEN, float& DZTOT, std::int32_t& ILAYER) {
  LINCOM& l = lincom;
  // The type must be set first, because middle_layer_column picks its table column by LINCOM ITYP.
  l.ITYP = line_table(l.LINEID(ILIN));
  const std::int32_t NUMTAB = tpcm.v1.NUMTAB();
  if (layered_mean_lookup()) {
    float DELLAY = 0.0F;
    float FGZTMP = 0.0F;
    LOADUP(RANCPT, ZANCPT, tpcm.RFLD(3, ILIN), tpcm.v1.TDRAFT(), l.ITYP, tpcm.NLAYER, l.DLAYER, l.MIDLYR, tpcm.ZSPAN,
           NUMTAB, l.HLOD.data(), tpcm.ANCHGT.data(), l.TOTWT.data(), l.SEPVES(), l.TOPTEN, l.BOTLEN, l.TOPANG,
           l.BOTANG, DZTOT, MIN, DELLAY, l.TT_SPLINE_DERIV, l.ZDIST_ARR.data(), l.HMEAN, TTEN, FGZTMP, TANG, BANG,
           BLEN, ILAYER, tpcm.EDUNIT, platform::kKeyboardUnit);
    return;
  }
  // The middle layer alone; a distance outside the table is extrapolated
  // along its first or last segment, so the search's range code is not used.
  const float* sep = middle_layer_column(l.SEPVES());
  std::int32_t IER = 0;
  BSRCH(sep, RANCPT, IER, MIN, NUMTAB);
  INTERP(sep, l.HLOD.data(), RANCPT, l.HMEAN, MIN);
  // Tension and angles are interpolated against the horizontal load just found, not against the
  // distance, so HMEAN has to come first and row MIN is shared.
  INTERP(l.HLOD.data(), middle_layer_column(l.TOPTEN), l.HMEAN, TTEN, MIN);
  INTERP(l.HLOD.data(), middle_layer_column(l.TOPANG), l.HMEAN, TANG, MIN);
  INTERP(l.HLOD.data(), middle_layer_column(l.BOTANG), l.HMEAN, BANG, MIN);
}

void mean_end_values(std::int32_t MIN, float TTEN, float& BANG, float& BTEN, logical& LVERT, float& TOPT1,
                     float& TOPT2) {
  LINCOM& l = lincom;
  const std::int32_t ITYP = l.ITYP;
  // The bottom tension is the horizontal load over the cosine of the bottom angle: load 100 and
  // slope 0.75 give 125. At load 0 that formula would give 0, so a vertical line takes the weight
  // balance instead.
  if (l.VRTFLG(l.MIDLYR, ITYP) == 0 || l.HMEAN != 0.0F) {
    BANG = std::tan(BANG);
    BTEN = l.HMEAN * std::sqrt(1.0F + BANG * BANG);
    LVERT = 0;
  } else {
    BTEN = TTEN - l.TOTWT(ITYP);
    LVERT = 1;
  }
  l.TPTEN0 = TTEN;
  l.BTTEN0 = BTEN;
  TOPT1 = std::tan(l.TOPANG(MIN + 1, l.MIDLYR, ITYP));
  TOPT2 = std::tan(l.TOPANG(MIN, l.MIDLYR, ITYP));
  INTERP(l.HLOD.data(), middle_layer_column(l.FFRICT), l.HMEAN, l.FRICTN, MIN);
}

void check_horizontal_load(std::int32_t ILIN) {
  // A NaN load also fails this test and takes the stop.
  if (lincom.HMEAN > 0.0F) return;
  // The weight and compliance coefficients are scaled by the horizontal
  // load: without one the line has no wave-frequency solution.
  const fmt::Record message = fmt::format_v(
      "(' ++> Line',I3,' has no horizontal load at this offset; its wave-frequency loads cannot be computed.')", ILIN);
  write_record_set(tpcm.EDUNIT, message);
  std::int32_t lback = 0;
  PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, lback);
  platform::stop_program(platform::kExitError, stop_cause(message));
}

void refit_compliance(double DPHLD) {
  const LINCOM& l = lincom;
  if (l.NEED_STRAIN_FILE && tpcm.STRESS_STRAIN_FILE(l.ITYP) != 0) LOAD_ALPHAS(DPHLD, l.MIDLYR);
}

// Takes the line type from LINCOM ITYP, as scale_compliance does, so a table lookup must have run
// for this line.
void scale_weights(double* SCLWT, double DPHLD) {
  const std::int32_t ITYP = lincom.ITYP;
  SCLWLD(SCLWT, tpcm.WETWT.at(1, ITYP), DPHLD, tpcm.NELEM(ITYP));
}

void scale_compliance(double* BETA, double DPHLD) {
  const std::int32_t ITYP = lincom.ITYP;
  BETALD(tpcm.ALPHA.at(1, 1, ITYP), BETA, DPHLD, tpcm.NELEM(ITYP));
}

void mean_table_lookup(DynlinWork& w) {
  w.CATSKP = 0;
  // The stage takes the height change from the stored mean state instead.
  float DZTOT = 0.0F;
  std::int32_t ILAYER = 0;
  mean_table_values(w.ILIN, w.RANCPT[w.ILIN - 1], w.ZANCPT[w.ILIN - 1], w.MIN, w.TTEN, w.TANG, w.BANG, w.BLEN, DZTOT,
                    ILAYER);
}

void mean_end_tensions(DynlinWork& w) {
  mean_end_values(w.MIN, w.TTEN, w.BANG, w.BTEN, w.LVERT, w.TOPT1, w.TOPT2);
  LINCOM& l = lincom;
  w.TPTENQ = static_cast<float>(l.TPTEN0);
  w.PANGLE = w.ANGDPT[w.ILIN - 1] / kDegPerRad5 - w.VESANQ;
  // Measured from the z axis, so TANG 0 is a horizontal pull. At TANG 0.5236 (30 degrees)
  // mean_line_load gets a sine of 0.866 and a z factor of -0.5.
  w.VANGLE = kHalfPi + w.TANG;
  w.TFAC = l.HMEAN / wavcom.G;
  w.DIAMFC = tpcm.NUNTS == kUnitsEnglish ? kDiameterFactorEnglish : kDiameterFactorMetric;
}

void check_mean_load(const DynlinWork& w) { check_horizontal_load(w.ILIN); }

void mean_coefficients(DynlinWork& w) {
  LINCOM& l = lincom;
  l.DPHLD = l.HMEAN;
  // DHFRAC is a fraction of the load, not an amount: a value of 0.01 would turn 200 into 202.
  l.DPHLD2 = (1.0 + l.DHFRAC) * l.DPHLD;
  l.DELTAZ = outcom.DZTOTL(w.ILIN, kOffsetCaseMean, 1);
  refit_compliance(l.DPHLD);
  scale_weights(l.SCLWT.data(), l.DPHLD);
  scale_compliance(l.BETA.data(), l.DPHLD);
  // Needs the top-slope interval from mean_end_values, and runs before the coefficients at the
  // raised load are formed.
  if (tpcm.WLFLAG == 1) ITER8P(w.TOPT1, w.TOPT2);
  scale_weights(l.SCLWTP.data(), l.DPHLD2);
  scale_compliance(l.BETAP.data(), l.DPHLD2);
}

void mean_touchdown(DynlinWork& w) { touchdown_element(w.MIN); }

void line_mean_state(DynlinWork& w) {
  mean_table_lookup(w);
  mean_end_tensions(w);
  check_mean_load(w);
  mean_coefficients(w);
  mean_touchdown(w);
}

void mean_line_load(DynlinWork& w) {
  const std::int32_t ILIN = w.ILIN;
  // The three factors form a unit vector, so multiplying them by TPTENQ gives force components
  // whose resultant is the top tension.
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
    // The offset XSALM is taken off before the turn and put back after it. With CF 0, SF 1, xp 10
    // and yp 0 the fairlead lands at (XSALM, -10).
    w.XFLD = w.CF * xp + w.SF * yp + tpcm.v1.XSALM;
    w.YFLD = -w.SF * xp + w.CF * yp;
  }
  const float dx = w.XFLD - tpcm.XMCTR();
  const float dy = w.YFLD - tpcm.YMCTR();
  const float dz = w.ZFLD - tpcm.ZMCTR();
  // Cross product of the arm from the point (XMCTR, YMCTR, ZMCTR) with the line force.
  float moment[3] = {(dy * w.ZFAC - dz * w.YFAC) * w.TPTENQ, (dz * w.XFAC - dx * w.ZFAC) * w.TPTENQ,
                     (dx * w.YFAC - dy * w.XFAC) * w.TPTENQ};
  // Force and moment are both formed in the unrotated axes, so they must be turned together.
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
  // These sums only grow here: they must be cleared before the first line, and a second call for
  // one line would count it twice.
  w.RFXNET += w.RFXTMP;
  w.RFYNET += w.RFYTMP;
  w.RFZNET += w.RFZTMP;
  w.RTXNET += w.RTXTMP;
  w.RTYNET += w.RTYTMP;
  w.RTZNET += w.RTZTMP;
}

}  // namespace harlox
