#include "statics/lindrg.hpp"

#include <algorithm>
#include <cmath>

#include "lines/catenary.hpp"
#include "lines/compliance.hpp"
#include "lines/loadup.hpp"
#include "lines/solve.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/case_units.hpp"
#include "records/codes.hpp"
#include "records/curprof.hpp"
#include "records/lincom.hpp"
#include "records/tow_vessels.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "statics/element_drag.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/tables.hpp"

namespace harlox {

namespace {

// Diameter unit (mm or in) to length unit, and knots squared to length
// squared per second squared, metric and English.
constexpr float kDiameterMetric = 0.001f;
constexpr float kDiameterEnglish = 0.0833f;
constexpr float kSpeedSquaredMetric = 0.2644f;
constexpr float kSpeedSquaredEnglish = 2.846f;
// A line whose plan span is below this share of the depth is straight.
constexpr float kStraightSpanShare = 0.01f;
// A line type lighter than this in total is straight, kips.
constexpr float kNegligibleWeightKips = 0.001f;
// A horizontal load at or below this has no catenary: the line is straight.
constexpr float kNoHorizontalLoad = 1.0e-4f;
// Current profile code (LCSTCR) of the file "CRNTPROF.txt", the one source
// with a heading per point.
constexpr std::int32_t kProfileFromFile = 3;
// Fewest quadrature points of a call.
constexpr std::int32_t kLeastQuadraturePoints = 51;
// Start of the search for the finest profile spacing.
constexpr float kNoSpacing = 1.0e20f;

// Constants of one call.
struct CallConstants {
  float DIAMFC;       // diameter unit to length unit
  float V2FAC;        // knots squared to (length unit / s) squared
  float TST_VRT;      // plan span below which a line is straight, length unit
  float DWOVRG;       // water mass density in force-unit seconds squared per length to the fourth
  std::int32_t NQP;   // quadrature points of every integral of the call
};

void enter_debug() {
  TPCM& t = tpcm;
  t.LBACK = 0;
  if (t.NBUG0 == 1) {
    write_free(t.EDUNIT, " ### In LINDRG:");
    INBUG(t.NBUG, t.EDUNIT, platform::kKeyboardUnit);
  } else {
    t.NBUG = 0;
  }
}

// Scans the profile: whether some point turns away from the surface heading,
// and the finest spacing of its points (the first point's spacing is its
// depth).
float finest_spacing(logical& SPRDCRNT) {
  const CURPROF& p = curprof;
  const std::int32_t n = std::clamp(p.NCURNTPF, 0, kProfilePoints);
  float DZMINQ = kNoSpacing;
  for (std::int32_t i = 1; i <= n; ++i) {
    if (p.CURHDGPF(i) != tpcm.CURHDG) SPRDCRNT = 1;
    const float dz = i == 1 ? p.DPTHIPF(1) : p.DPTHIPF(i) - p.DPTHIPF(i - 1);
    DZMINQ = std::min(DZMINQ, dz);
  }
  return DZMINQ;
}

// Two points per finest spacing over the depth, odd, at least 51.
std::int32_t quadrature_points(float DZMINQ) {
  if (!(DZMINQ > 0.0f)) return kLeastQuadraturePoints;
  const float ratio = tpcm.DEPTH / DZMINQ;
  // A ratio beyond the 32-bit range saturates (the profile has at most 101
  // points, so no real case comes near).
  const std::int32_t count = ratio < 1.0e9f ? static_cast<std::int32_t>(ratio) : 1000000000;
  return std::max(2 * count + 1, kLeastQuadraturePoints);
}

CallConstants call_constants(std::int32_t NQP) {
  const TPCM& t = tpcm;
  if (!(wavcom.G > 0.0f)) platform::internal_error("LINDRG: gravity is not set before the line current drag");
  const bool metric = t.NUNTS == kUnitsMetric;
  CallConstants c{};
  c.DIAMFC = metric ? kDiameterMetric : kDiameterEnglish;
  c.V2FAC = metric ? kSpeedSquaredMetric : kSpeedSquaredEnglish;
  c.TST_VRT = kStraightSpanShare * t.DEPTH;
  c.DWOVRG = 0.001f * t.DWATR / wavcom.G;
  c.NQP = NQP;
  return c;
}

bool six_dof_case() {
  const TPCM& t = tpcm;
  return t.CREATR == kCreatorSpar || (t.CREATR == kCreatorTlp && t.LEGTLP == 0);
}

// The state of one line at the present pose, from the tables.
struct LineState {
  float HMEAN = 0.0f;   // horizontal load
  float TTEN = 0.0f;    // top tension
  float TANG = 0.0f;    // top angle, radians
  float BANG = 0.0f;    // bottom angle, radians
  float BLEN = 0.0f;    // length on the seabed
  float FTEN = 0.0f;    // seabed friction of the grounded part
  float TOPT1 = 0.0f;   // lower tangent bracket of the top angle
  float TOPT2 = 0.0f;   // upper tangent bracket of the top angle
  float DZFLDG = 0.0f;  // vertical fairlead offset
  std::int32_t LYRTMP = 1;  // table layer of the line
};

// Six-degree-of-freedom cases: the line state in row and layer at the
// fairlead offset of the pose.
LineState state_by_layer(std::int32_t ILIN, std::int32_t ITYP, const float* RANCQ, const float* ZANCQ) {
  const TPCM& t = tpcm;
  LINCOM& L = lincom;
  LineState s;
  float DELZ = 0.0f, DELLAY = 0.0f, vertical = 0.0f;
  std::int32_t MIN = 1, ILAYER = 1;
  LOADUP(RANCQ[ILIN - 1], ZANCQ[ILIN - 1], t.RFLD(3, ILIN), t.v1.DRAFT, ITYP, t.NLAYER, L.DLAYER, L.MIDLYR, t.ZSPAN,
         t.v1.NUMTAB(), L.HLOD.data(), t.ANCHGT.data(), L.TOTWT.data(), L.ANCDST, L.TOPTEN, L.BOTLEN, L.TOPANG,
         L.BOTANG, DELZ, MIN, DELLAY, L.TT_SPLINE_DERIV, L.ZDIST_ARR.data(), s.HMEAN, s.TTEN, vertical, s.TANG,
         s.BANG, s.BLEN, ILAYER, t.EDUNIT, platform::kKeyboardUnit);
  L.ILAYER = ILAYER;
  INTRPS(L.HLOD.data(), L.FFRICT.at(1, ILAYER, ITYP), s.HMEAN, s.FTEN, MIN, DELLAY);
  // No lookup reads a layer that was not computed.
  const std::int32_t upper = std::min(ILAYER + 1, std::max(t.NLAYER, 1));
  s.TOPT1 = std::tan(L.TOPANG(MIN + 1, upper, ITYP));
  s.TOPT2 = std::tan(L.TOPANG(MIN, ILAYER, ITYP));
  s.DZFLDG = ZANCQ[ILIN - 1];
  s.LYRTMP = ILAYER;
  return s;
}

// A distance outside the table: reported, and the run stops when the user
// aborts; otherwise the extrapolated values serve.
void report_outside_table(std::int32_t IER) {
  TPCM& t = tpcm;
  write_free(t.EDUNIT, " ++> BSCRCH: Nonzero IER =", IER, " in LINDRG");
  ABORT0(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
  if (t.LBACK < 0) platform::stop_program(platform::kExitOk);
}

// Planar and single-point cases: the line state in the middle layer.
LineState state_in_middle_layer(std::int32_t ILIN, std::int32_t ITYP, const float* RANCQ) {
  const LINCOM& L = lincom;
  LineState s;
  const std::int32_t layer = L.MIDLYR;
  const float* distance = L.ANCDST.at(1, layer, ITYP);
  std::int32_t IER = 0, MIN = 1;
  BSRCH(distance, RANCQ[ILIN - 1], IER, MIN, tpcm.v1.NUMTAB());
  INTERP(distance, L.HLOD.data(), RANCQ[ILIN - 1], s.HMEAN, MIN);
  INTERP(L.HLOD.data(), L.TOPTEN.at(1, layer, ITYP), s.HMEAN, s.TTEN, MIN);
  INTERP(L.HLOD.data(), L.TOPANG.at(1, layer, ITYP), s.HMEAN, s.TANG, MIN);
  INTERP(L.HLOD.data(), L.BOTANG.at(1, layer, ITYP), s.HMEAN, s.BANG, MIN);
  INTERP(L.HLOD.data(), L.FFRICT.at(1, layer, ITYP), s.HMEAN, s.FTEN, MIN);
  INTERP(L.HLOD.data(), L.BOTLEN.at(1, layer, ITYP), s.HMEAN, s.BLEN, MIN);
  s.TOPT1 = std::tan(L.TOPANG(MIN + 1, layer, ITYP));
  s.TOPT2 = std::tan(L.TOPANG(MIN, layer, ITYP));
  s.DZFLDG = 0.0f;
  s.LYRTMP = layer;
  if (IER != 0) report_outside_table(IER);
  return s;
}

// Height of the line's upper end above its lower end, before the fairlead
// offset of the pose.
float vertical_span(std::int32_t ITYP) {
  const TPCM& t = tpcm;
  const bool buoy_tanker = (t.CREATR == kCreatorCalmBuoy || t.CREATR == kCreatorCatenaryMooring) && t.v1.IARCO == 1;
  // The barge pass of a tow describes the towline from the barge's end: its
  // top height is the tug's own.
  if (t.CREATR == kCreatorHarlox) return towline_height_span(t);
  if (buoy_tanker && ITYP == t.HAWSTP) return towline_height_span(t, t.RFLD(3, t.LINTYP(1, t.HAWSTP)));
  if (buoy_tanker) return t.RFLD(3, t.LINTYP(1, ITYP)) - t.v2.DRAFT + t.ANCHGT(ITYP);
  return t.RFLD(3, t.LINTYP(1, ITYP)) - t.v1.DRAFT + t.ANCHGT(ITYP);
}

// The catenary of a line that is not straight: end slopes, bottom tension,
// the solved node tangents and the touchdown element.
void solve_catenary(std::int32_t ITYP, LineState& s) {
  const TPCM& t = tpcm;
  LINCOM& L = lincom;
  const std::int32_t n = std::clamp(t.NELEM(ITYP), 0, kMaxElements);
  L.QF = s.TANG;
  L.QB = s.BANG;
  const float tb = std::tan(s.BANG);
  L.BTTEN0 = std::max(static_cast<double>(s.HMEAN * std::sqrt(1.0f + tb * tb) - s.FTEN), 0.0);
  if (L.NEED_STRAIN_FILE != 0 && t.STRESS_STRAIN_FILE(ITYP) != 0) LOAD_ALPHAS(L.DPHLD, s.LYRTMP);
  SCLWLD(L.SCLWT.data(), t.WETWT.at(1, ITYP), L.DPHLD, n);
  BETALD(t.ALPHA.at(1, 1, ITYP), L.BETA.data(), L.DPHLD, n);
  ITER8P(s.TOPT1, s.TOPT2);
  L.BOTELM = 0;
  if (t.ANCTYP(ITYP) == 1 && s.BLEN > 0.0f) {
    float BOTWGT = 0.0f, UNSTRL = 0.0f;
    TUCHDN(s.BLEN, t.WETWT.at(1, ITYP), t.SLEN.at(1, ITYP), L.BETA.data(), n, L.DSLOPE, BOTWGT, L.BOTELM, UNSTRL);
  }
  L.FXCOMP = std::cos(L.QF);
  L.FZCOMP = std::sin(L.QF);
  L.BXCOMP = std::cos(L.QB);
  L.BZCOMP = std::sin(L.QB);
}

// Everything the element walk of one line needs.
struct LineWalk {
  std::int32_t ILIN;
  std::int32_t ITYP;
  logical LVRTLIN;    // the line is straight
  float VRTANG;       // angle of a straight line from the vertical, radians
  float SINFC2;       // squared sine of the surface current relative to the line
  float ZLINTOP;      // fairlead elevation above still water
  float ZVAR;         // top of the wetted part
  float TPTEN0;       // top tension (straight elements)
  logical FLEX;       // set-down sums wanted for this line
};

// Sums of one line over its elements.
struct LineSums {
  float FLNTMP = 0.0f;   // drag integral of the whole wetted line (magnitude)
  float FGXVAR = 0.0f;   // its global x component (direction-varying)
  float FGYVAR = 0.0f;   // its global y component (direction-varying)
  float XNUM = 0.0f, YNUM = 0.0f, XDEN = 0.0f, YDEN = 0.0f;  // fix sums (line or global axes)
  float DZS[5] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};             // DZS_INT1..5
  float DTZS[3] = {0.0f, 0.0f, 0.0f};                        // DTZS_INT1..3
};

// Adds one element's fix sums to the line's.
void add_element(LineSums& sums, const float (&e)[4], const float (&dz)[5], const float (&dtz)[3]) {
  sums.XNUM += e[0];
  sums.YNUM += e[1];
  sums.XDEN += e[2];
  sums.YDEN += e[3];
  for (int k = 0; k < 5; ++k) sums.DZS[k] += dz[k];
  for (int k = 0; k < 3; ++k) sums.DTZS[k] += dtz[k];
}

// Walks the elements of the line, the uniform-direction family when
// VARYING is false and the direction-varying one otherwise.
LineSums element_walk(const LineWalk& w, const CallConstants& c, const float* ANGDPQ, bool VARYING) {
  const TPCM& t = tpcm;
  const LINCOM& L = lincom;
  LineSums sums;
  if (VARYING) {
    FXYINTEG2(sums.FGXVAR, sums.FGYVAR, w.ZVAR, w.ZLINTOP, ANGDPQ, w.SINFC2, w.ILIN, c.NQP, w.LVRTLIN, w.VRTANG,
              c.DIAMFC, c.V2FAC);
    sums.FLNTMP = std::sqrt(sums.FGXVAR * sums.FGXVAR + sums.FGYVAR * sums.FGYVAR);
  } else {
    sums.FLNTMP = FXINTEG(w.ZVAR, w.ZLINTOP, w.SINFC2, w.ILIN, c.NQP, w.LVRTLIN, w.VRTANG, c.DIAMFC, c.V2FAC);
  }
  const std::int32_t n = std::clamp(t.NELEM(w.ITYP), 0, kMaxElements);
  float ZELMTOP = w.ZLINTOP;
  float TOPTENI = w.TPTEN0;
  for (std::int32_t e = 1; e <= n; ++e) {
    float s[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float dz[5] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    float dtz[3] = {0.0f, 0.0f, 0.0f};
    if (w.LVRTLIN != 0) {
      // The full element length, not its vertical projection.
      const float ZELMBOT = ZELMTOP - t.SLEN(e, w.ITYP);
      const float WETWT = t.WETWT(e, w.ITYP);
      const float BOTTENI = TOPTENI - t.SLEN(e, w.ITYP) * WETWT;
      if (VARYING) {
        TOPBOTFIXV2(s[0], s[1], s[2], s[3], c.NQP, w.ILIN, c.DIAMFC, c.V2FAC, w.SINFC2, e, w.LVRTLIN, w.VRTANG,
                    ANGDPQ, ZELMTOP, ZELMBOT, w.ZLINTOP, BOTTENI, WETWT, w.FLEX, dtz[0], dtz[1], dtz[2], dz[0], dz[1],
                    dz[2], dz[3], dz[4]);
      } else {
        TOPBOTFIXV(s[0], s[1], s[2], s[3], c.NQP, w.ILIN, c.DIAMFC, c.V2FAC, w.SINFC2, e, w.LVRTLIN, w.VRTANG,
                   ZELMTOP, ZELMBOT, w.ZLINTOP, BOTTENI, WETWT, w.FLEX, dtz[0], dtz[1], dtz[2], dz[0], dz[1], dz[2],
                   dz[3], dz[4]);
      }
      ZELMTOP = ZELMBOT;
      TOPTENI = BOTTENI;
    } else {
      if (VARYING) {
        TOPBOTFIX2(s[0], s[1], s[2], s[3], c.NQP, w.ILIN, c.DIAMFC, c.V2FAC, w.SINFC2, e, w.LVRTLIN, w.VRTANG,
                   ANGDPQ, L.TMPTAN(e), L.TMPTAN(e + 1), ZELMTOP, w.ZLINTOP, w.FLEX, dtz[0], dtz[1], dtz[2], dz[0],
                   dz[1], dz[2], dz[3], dz[4]);
      } else {
        TOPBOTFIX(s[0], s[1], s[2], s[3], c.NQP, w.ILIN, c.DIAMFC, c.V2FAC, w.SINFC2, e, w.LVRTLIN, w.VRTANG,
                  L.TMPTAN(e), L.TMPTAN(e + 1), ZELMTOP, w.ZLINTOP, w.FLEX, dtz[0], dtz[1], dtz[2], dz[0], dz[1],
                  dz[2], dz[3], dz[4]);
      }
      ZELMTOP = w.ZLINTOP - static_cast<float>(ZDIST(L.SCLWT.data(), L.SECARR.data(), L.BETA.data(), e,
                                                      t.SLEN.at(1, w.ITYP), L.TMPTAN.data()));
    }
    add_element(sums, s, dz, dtz);
  }
  return sums;
}

// A quotient whose zero denominator counts as 0.
float quotient(float num, float den) { return den != 0.0f ? num / den : 0.0f; }

// The fairlead share of one line: the whole drag less the weighted average of
// the drag below each point, along and across the line.
struct Share {
  float FCTOTAL;  // whole drag of the line
  float FCTMP;    // magnitude of the fairlead share
  float FCTMPX;   // along the line's plan direction
  float FCTMPY;   // across it
  float FCTMPGX;  // global x (direction-varying)
  float FCTMPGY;  // global y (direction-varying)
};

Share fairlead_share(const LineSums& s, const CallConstants& c, float ANGDP, bool VARYING) {
  Share r{};
  r.FCTOTAL = 0.5f * s.FLNTMP * c.DWOVRG;
  if (VARYING) {
    r.FCTMPGX = 0.5f * c.DWOVRG * (s.FGXVAR - quotient(s.XNUM, s.XDEN));
    r.FCTMPGY = 0.5f * c.DWOVRG * (s.FGYVAR - quotient(s.YNUM, s.YDEN));
    r.FCTMP = std::sqrt(r.FCTMPGX * r.FCTMPGX + r.FCTMPGY * r.FCTMPGY);
    const float COSLIN = std::cos(ANGDP / kDegPerRad);
    const float SINLIN = std::sin(ANGDP / kDegPerRad);
    r.FCTMPX = r.FCTMPGX * COSLIN + r.FCTMPGY * SINLIN;
    r.FCTMPY = r.FCTMPGY * COSLIN - r.FCTMPGX * SINLIN;
  } else {
    const float rel = (tpcm.CURHDG - ANGDP) / kDegPerRad;
    r.FCTMPX = (r.FCTOTAL - 0.5f * c.DWOVRG * quotient(s.XNUM, s.XDEN)) * std::cos(rel);
    r.FCTMPY = (r.FCTOTAL - 0.5f * c.DWOVRG * quotient(s.YNUM, s.YDEN)) * std::sin(rel);
    r.FCTMP = std::sqrt(r.FCTMPX * r.FCTMPX + r.FCTMPY * r.FCTMPY);
  }
  return r;
}

// Set-down of the line type flexed sideways by the current, from the line's
// remaining drag.
void set_down(std::int32_t ITYP, const LineSums& s, const Share& r, const CallConstants& c, float* DZ_CRNT_FLEXQ,
              float* DTZ_CRNT_FLEXQ) {
  const float TMPVAL = r.FCTOTAL - r.FCTMP;
  const float CONTR1 = TMPVAL * TMPVAL * s.DZS[0];
  const float CONTR2 = -c.DWOVRG * s.DZS[1] * TMPVAL;
  const float CONTR3 = 0.25f * c.DWOVRG * c.DWOVRG * s.DZS[2];
  const float CONTR4 = TMPVAL * s.DZS[3];
  const float CONTR5 = -0.5f * c.DWOVRG * s.DZS[4];
  DZ_CRNT_FLEXQ[ITYP - 1] = CONTR4 - 1.5f * (CONTR1 + CONTR2 + CONTR3) + CONTR5;
  DTZ_CRNT_FLEXQ[ITYP - 1] = 3.0f * (TMPVAL * s.DTZS[0] - 0.5f * c.DWOVRG * s.DTZS[1]) + s.DTZS[2];
}

}  // namespace

std::int32_t line_drag_points() {
  logical turns = 0;
  return quadrature_points(finest_spacing(turns));
}

void LINDRG(const std::int32_t& MINLN, const std::int32_t& MAXLN, const float* RANCQ, const float* ZANCQ,
            const float* ANGDPQ, float& FCURNTQ, float& CURFANG_LNS, float& TCURNTQ, float& XYCRMGQ,
            float& XYCRMBQ, float* FCLTOTQ, float* FCLPARQ, float* FCLPRPQ, const logical& GET_CRNT_FLEXQ,
            float* DZ_CRNT_FLEXQ, float* DTZ_CRNT_FLEXQ, logical& SPRDCRNT) {
  const TPCM& t = tpcm;
  LINCOM& L = lincom;
  enter_debug();
  FCURNTQ = 0.0f;
  TCURNTQ = 0.0f;
  XYCRMGQ = 0.0f;
  XYCRMBQ = 0.0f;
  float FCURNQX = 0.0f, FCURNQY = 0.0f;
  SPRDCRNT = 0;
  const float DZMINQ = finest_spacing(SPRDCRNT);
  const CallConstants c = call_constants(quadrature_points(DZMINQ));
  const bool VARYING = t.LCSTCR == kProfileFromFile;

  // Set-down terms once per line type: for its first line in the range.
  logical GET_CRNT_FLEX[kMaxTables];
  for (auto& f : GET_CRNT_FLEX) f = GET_CRNT_FLEXQ;

  const std::int32_t last = std::min(MAXLN, kMaxLines);
  for (std::int32_t ILIN = std::max(MINLN, 1); ILIN <= last; ++ILIN) {
    if (line_excluded(L.LINEID(ILIN))) continue;
    const std::int32_t ITYP = line_table(L.LINEID(ILIN));
    if (ITYP < 1 || ITYP > kMaxTables) platform::internal_error("LINDRG: a line names no line table");
    L.ITYP = ITYP;
    LineState s = six_dof_case() ? state_by_layer(ILIN, ITYP, RANCQ, ZANCQ) : state_in_middle_layer(ILIN, ITYP, RANCQ);
    L.HMEAN = s.HMEAN;
    L.DPHLD = s.HMEAN;
    L.TPTEN0 = s.TTEN;
    L.DELTAZ = vertical_span(ITYP) + s.DZFLDG;

    LineWalk w{};
    w.ILIN = ILIN;
    w.ITYP = ITYP;
    // A line without horizontal load has no catenary to solve: it hangs
    // straight whatever the number of lines.
    const bool straight = RANCQ[ILIN - 1] < c.TST_VRT || std::fabs(L.TOTWT(ITYP)) < case_force(kNegligibleWeightKips) ||
                          s.HMEAN <= kNoHorizontalLoad;
    w.LVRTLIN = straight ? 1 : 0;
    w.VRTANG = 0.0f;
    if (straight && t.NLIN != 1) {
      w.VRTANG = L.DELTAZ != 0.0f ? std::atan2(RANCQ[ILIN - 1] / L.DELTAZ, 1.0f)
                                  : std::copysign(1.5707964f, RANCQ[ILIN - 1]);
    }
    if (!straight) solve_catenary(ITYP, s);

    const float rel = (t.CURHDG - ANGDPQ[ILIN - 1]) / kDegPerRad;
    w.SINFC2 = std::sin(rel) * std::sin(rel);
    w.ZLINTOP = t.RFLD(3, ILIN) - t.v1.DRAFT + s.DZFLDG;
    w.ZVAR = w.ZLINTOP > 0.0f ? 0.0f : w.ZLINTOP;
    w.TPTEN0 = s.TTEN;
    w.FLEX = GET_CRNT_FLEX[ITYP - 1];

    const LineSums sums = element_walk(w, c, ANGDPQ, VARYING);
    const Share r = fairlead_share(sums, c, ANGDPQ[ILIN - 1], VARYING);
    if (VARYING) {
      FCURNQX += r.FCTMPGX;
      FCURNQY += r.FCTMPGY;
    }
    FCLTOTQ[ILIN - 1] = r.FCTMP;
    FCLPARQ[ILIN - 1] = std::fabs(r.FCTMPX);
    FCLPRPQ[ILIN - 1] = std::fabs(r.FCTMPY);
    FCURNTQ += r.FCTMP;
    XYCRMGQ += (t.v1.VKG - t.RFLD(3, ILIN)) * r.FCTMP;
    XYCRMBQ += (t.RMCTR(3) - t.RFLD(3, ILIN)) * r.FCTMP;
    if (GET_CRNT_FLEX[ITYP - 1] != 0) {
      GET_CRNT_FLEX[ITYP - 1] = 0;
      set_down(ITYP, sums, r, c, DZ_CRNT_FLEXQ, DTZ_CRNT_FLEXQ);
    }
  }
  CURFANG_LNS = VARYING ? std::atan2(FCURNQY, FCURNQX) : t.CURHDG / kDegPerRad;
}

void line_drag_at_stored_geometry(std::int32_t MINLN, std::int32_t MAXLN) {
  LINCOM& L = lincom;
  const logical no_flexing = 0;
  logical spread = 0;
  LINDRG(MINLN, MAXLN, L.RANCP.data(), L.ZANCP.data(), L.ANGDPP.data(), L.FCURNT_LNS, L.CURF_ANG_LINS, L.TCURNT_LNS,
         L.XYCRMG, L.XYCRMB, L.FCLTOT.data(), L.FCLPAR.data(), L.FCLPRP.data(), no_flexing, L.DZ_CRNT_FLEX.data(),
         L.DTZ_CRNT_FLEX.data(), spread);
}

bool line_drag_wanted() { return tpcm.LCURML != 0 && tpcm.LCURNT != 0; }

}  // namespace harlox
