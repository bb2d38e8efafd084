/*
 * Tabulates the mooring force on the vessel over a grid of plan positions and headings, for the
 * squall program. The axes are laid out first, then each pose is put in the shared LOCAL3 record,
 * the turret heading is settled where there is a turret, FMOOR_PLUS is evaluated and one row is
 * written. The root finder's callback takes only a trial heading and reads the position and line
 * range from LOCAL3, so these must be set before any turret solve. The turret heading found at one
 * pose is the starting guess of the next.
 */
#include "tdexport/moor_map.hpp"

#include <cmath>
#include <string_view>

#include "lines/fmoor.hpp"
#include "lines/fmoor2.hpp"
#include "lines/loadup.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/lincom.hpp"
#include "records/local3.hpp"
#include "records/tpcm.hpp"
#include "statics/trttrq.hpp"
#include "tdexport/env_export.hpp"
#include "util/datetime.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/roots.hpp"

namespace harlox {

namespace {

// The turn between two map headings, and half and a quarter turn.
constexpr float kTwoPi = 6.2831855f;
// kMapAngles headings leave one fewer gaps in the full turn, so the first and last headings lie
// one turn apart and point the same way.
constexpr float kAngleStep = kTwoPi / static_cast<float>(kMapAngles - 1);
constexpr float kHalfTurn = 3.1415927f;
constexpr float kQuarterTurn = 1.5707964f;
constexpr float kSqrt2 = 1.4142135f;
// The turret search: abscissa tolerance, no test on the moment, iterations;
// the turn that tells a restoring root from an unstable one.
constexpr float kTurretEpsX = 1.0e-6f;
constexpr float kTurretEpsF = 0.0f;
constexpr std::int32_t kTurretIterations = 100;
constexpr float kStabilityTurn = 0.1f;
// FMOOR_PLUS: no debug trace.
constexpr std::int32_t kNoTrace = 0;
// The single-line companion file holds line type 1.
constexpr std::int32_t kFirstType = 1;
// The polar axes fill kMapAxisPoints directions from moor_map_heading, whose step is derived from
// kMapAngles; with unequal counts the directions would no longer span exactly one turn.
static_assert(kMapAngles == kMapAxisPoints, "the map's headings and plan positions share one count");

constexpr std::string_view kOneLineCaption = " {NLIN,NTAB,TOTLN(1); Columns: Rdist, Hload, Tload}";

// The pause that precedes every fatal stop of the map builders.
[[noreturn]] void pause_and_stop(std::int32_t EDUNIT, std::string_view cause) {
  PRSRET(EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  platform::stop_program(platform::kExitError, std::string(cause));
}

// The positions of one square-grid axis of the given span: evenly spaced
// through 0 with more than one line; with one line a gap of GAP around the
// centre with the single point 0 inside it.
void square_axis(float* pos, std::int32_t NLIN, float SPAN, float GAP) {
  if (NLIN != 1) {
    const float D = SPAN / static_cast<float>(kMapAxisPoints - 1);
    // Each position is computed from its index rather than by adding steps, so the middle one is
    // exactly 0 and no rounding builds up towards the ends.
    for (std::int32_t i = 1; i <= kMapAxisPoints; ++i) pos[i - 1] = static_cast<float>(i - kMapMiddle) * D;
    return;
  }
  const float D = (SPAN - GAP) / static_cast<float>(kMapAxisPoints - 1);
  pos[0] = -0.5f * SPAN;
  for (std::int32_t i = 2; i < kMapMiddle; ++i) pos[i - 1] = pos[i - 2] + D;
  pos[kMapMiddle - 1] = 0.0f;
  // The right half starts at the mirror image of the innermost left point and advances by the same
  // D, which keeps the axis symmetric about 0.
  pos[kMapMiddle] = -pos[kMapMiddle - 2];
  for (std::int32_t i = kMapMiddle + 2; i <= kMapAxisPoints; ++i) pos[i - 1] = pos[i - 2] + D;
}

// The radii of the polar grid: 0, the first nonzero radius, then evenly on.
void polar_radii(float* radius, std::int32_t NLIN, float XSPAN, float DR0) {
  const bool one_line = NLIN == 1;
  // With one line, kMapAxisPoints - 2 steps lead from DR0 to half of XSPAN; with several,
  // kMapAxisPoints - 1 steps lead from 0 to XSPAN.
  const float DR = one_line ? (0.5f * XSPAN - DR0) / static_cast<float>(kMapAxisPoints - 2)
                            : XSPAN / static_cast<float>(kMapAxisPoints - 1);
  radius[0] = 0.0f;
  radius[1] = one_line ? DR0 : DR;
  for (std::int32_t i = 3; i <= kMapAxisPoints; ++i) radius[i - 1] = radius[i - 2] + DR;
}

// The comparison row of the six-degree-of-freedom mooring evaluation at the
// plan pose (RX, RY) with the turret at TRTNGL.
struct ComparisonArgs {
  MooringTables tables;
  MooringLines lines;
  MooringCentres centres;
  float VESAN0;
  std::int32_t unit;
  std::int32_t EDUNIT;
};

// The row begins with the written plan position (first, second).
void comparison_row(const ComparisonArgs& a, float RX, float RY, float first, float second, float VESANG,
                    float TRTNGL) {
  // The sixth component carries the turret heading, and VARUPD derives the pose's angles and
  // rotation from this vector. VESANG itself is only printed.
  const float XVEC[6] = {RX, RY, 0.0f, 0.0f, 0.0f, TRTNGL};
  MooringPose pose{};
  float RVES[3] = {0.0f, 0.0f, 0.0f};
  VARUPD(XVEC, RVES, pose.ZVES, pose.VESANG, a.VESAN0, pose.ROTDIR_IN, pose.ROTVAL_DEG, pose.ROTMOD);
  pose.RVES[0] = RVES[0];
  pose.RVES[1] = RVES[1];
  pose.VESAN0 = a.VESAN0;
  MooringLoads m{};
  MooringWarning warn{0, 0, a.EDUNIT, platform::kKeyboardUnit};
  FMOOR2(m, pose, MooringPerturbation{}, a.tables, a.lines, a.centres, warn);
  // Same format and column order as the main map's rows, so the two files can be compared row by
  // row.
  write_fmt(a.unit, "(1X,3F10.3,4(2X,E12.5))", first, second, VESANG, m.FGXMOR, m.FGYMOR, m.TGZMOR, m.ERGMOR);
}

}  // namespace

// Only plan coordinates of neighbouring lines are compared, and they must match exactly; fairlead
// heights may differ. A range of one line has no pair to compare and gives true.
bool point_turret(const float* RFLD, std::int32_t MINLN, std::int32_t MAXLN) {
  for (std::int32_t L = MINLN; L < MAXLN; ++L) {
    const float* here = RFLD + 3 * (L - 1);
    const float* next = here + 3;
    if (here[0] != next[0] || here[1] != next[1]) return false;
  }
  return true;
}

// The line moment on the turret at trial heading TRTTMP, in the one-argument form RTMI1 calls.
// Position and line range come from LOCAL3, so stale values there would silently solve another
// pose.
float TRTTRQ2(float& TRTTMP) {
  const LOCAL3& q = local3;
  return turret_line_moment(TRTTMP, q.RVESQ(1), q.RVESQ(2), q.MINLNQ, q.MAXLNQ, lincom.ITYP);
}

// Finds the heading at which the line moment on the turret vanishes and turning away is resisted.
// TRTNGL is the starting guess on entry and the result on return; it is not brought back into -pi
// to +pi. Failure ends the program, so a return means success.
void solve_turret_heading(float& TRTNGL, std::int32_t EDUNIT) {
  bool first_attempt = true;
  for (;;) {
    // The search covers a quarter turn either side of the guess, half a turn in all.
    const float lo = TRTNGL - kQuarterTurn;
    const float hi = TRTNGL + kQuarterTurn;
    float root = TRTNGL, moment = 0.0f;
    std::int32_t IER = 0;
    RTMI1(root, moment, TRTTRQ2, lo, hi, kTurretEpsX, kTurretEpsF, kTurretIterations, IER);
    if (IER != 0) {
      write_free(EDUNIT, std::string_view(" IER = "), IER, std::string_view(" in turret orientation calc"));
      pause_and_stop(EDUNIT, "IER = " + std::to_string(IER) + " in turret orientation calc");
    }
    TRTNGL = root;
    float at = TRTNGL;
    float turned = TRTNGL + kStabilityTurn;
    // At the root the moment is near 0, so its value 0.1 rad further on decides. If that is -50, D
    // is about +50: the moment opposes the turn and the root is kept. If it is +50, D is about -50
    // and the turret would run away from the root.
    const float D = TRTTRQ2(at) - TRTTRQ2(turned);
    if (D >= 0.0f) return;
    if (!first_attempt) {
      write_text(EDUNIT, "");
      write_text(EDUNIT, " ++> Fatal Condition: Equilibrium condition determination");
      write_text(EDUNIT, "      failed in GET_MOOR_FORCES for unknown reasons");
      write_text(EDUNIT, "");
      pause_and_stop(EDUNIT,
                     "Fatal Condition: Equilibrium condition determination failed in GET_MOOR_FORCES for "
                     "unknown reasons");
    }
    // An unstable root sends the search half a turn on, for one more attempt; a second unstable
    // root is fatal.
    TRTNGL += kHalfTurn;
    first_attempt = false;
  }
}

// In polar form `first` holds radii and `second` directions in radians, and YSPAN is unused;
// otherwise they hold x and y.
MoorMapAxes moor_map_axes(std::int32_t NLIN, float XSPAN, float YSPAN, float DR0, bool cylMap) {
  MoorMapAxes a{};
  if (cylMap) {
    polar_radii(a.first, NLIN, XSPAN, DR0);
    for (std::int32_t i = 1; i <= kMapAxisPoints; ++i) a.second[i - 1] = moor_map_heading(i);
  } else {
    // A square gap this wide has its corners at distance DR0 from the centre: for DR0 = 10 the gap
    // is 14.14, its half 7.07, and the corner (7.07, 7.07) lies 10 away.
    const float gap = kSqrt2 * DR0;
    square_axis(a.first, NLIN, XSPAN, gap);
    square_axis(a.second, NLIN, YSPAN, gap);
  }
  return a;
}

float moor_map_heading(std::int32_t IA) { return static_cast<float>(IA - kMapMiddle) * kAngleStep; }

void GET_MOOR_FORCES_MAP(const std::int32_t& EDUNIT, const std::int32_t& IO_MOOR_LOADS,
                         const std::int32_t& IO_MOOR_LOADS2, const std::int32_t& IO_ONE_LINE_MOOR_LOADS,
                         const logical& TEST_FMOOR2, const float& VESAN0, float& TRTNGL, const float& TRTNG0,
                         const float* HLOD, const float* ANGDEP, const float* RANC, const float* ZANCQ,
                         const float* RFLD, const LineTable& ANCDST, const LineTable& TOPTEN,
                         const LineTable& TOPANG, const LineTable& BOTLEN, const LineTable& BOTANG,
                         const LineTable& SEPVES, const std::int32_t& MIDLYR, const float& DLAYER,
                         const std::int32_t& NLAYER, const std::int32_t* LINEID, const std::int32_t& NLIN,
                         const std::int32_t& MINLN, const std::int32_t& MAXLN, const std::int32_t& NTAB,
                         const float& XSPAN, const float& YSPAN, const logical& LSPM, const std::int32_t& LOCK_TRT,
                         const float& YAWARM, const float& DRAFT, const std::int32_t& TENDON_FLG,
                         const LineTable& TT_SPLINE_DERIV, const float* ZDIST_ARR, float* TOPTH, float* TOPTZ,
                         float* TOPTT, float* TOPAN, float* BOTLIN, float* BOTAN, float* /*BOTTZ*/,
                         float* /*BOTTH*/, float* LINERG, float& /*ENSNPS*/, float& /*ZENSNPS*/, const float* TOTWT,
                         const float* TOTLN, const float* ANCHGT, float* /*ROTVO*/, float* /*ZROTL*/,
                         const float& /*VKG*/, const std::int32_t& /*LRANDM*/, const std::int32_t& /*LSWELL*/,
                         const std::int32_t& /*CREATR*/, std::int32_t& mapMakeSecs, const logical& cylMap) {
  std::int32_t M0 = 0, S0 = 0;
  QZTIME(M0, S0);
  // TRTNGL is overwritten pose by pose, so the entry value is kept for the return.
  const float entry_turret = TRTNGL;
  LOCAL3& q = local3;
  q.MINLNQ = MINLN;
  q.MAXLNQ = MAXLN;
  const bool turret = LSPM != 0;
  // A turret that is locked, or whose fairleads share one plan point, takes the vessel heading at
  // every pose and the moment search is skipped.
  const bool fixed_turret = turret && (LOCK_TRT == 1 || point_turret(RFLD, MINLN, MAXLN));

  const bool one_line = NLIN == 1;
  // The second-row distance of the single line's table sets the first step away from the centre;
  // with several lines no gap is needed.
  const float DR0 = one_line ? SEPVES(2, MIDLYR, kFirstType) : 0.0f;
  const bool polar = cylMap != 0;
  const MoorMapAxes axes = moor_map_axes(NLIN, XSPAN, YSPAN, DR0, polar);

  // The header is written whatever the line count, but table rows follow only for a single line.
  write_free(IO_ONE_LINE_MOOR_LOADS, NLIN, NTAB, TOTLN[0], kOneLineCaption);
  if (one_line) {
    for (std::int32_t i = 1; i <= NTAB; ++i) {
      write_fmt(IO_ONE_LINE_MOOR_LOADS, "(1X,5E25.14)", SEPVES(i, MIDLYR, kFirstType), HLOD[i - 1],
                TOPTEN(i, MIDLYR, kFirstType));
    }
  }
  // Truncated toward zero as in stored_span, because moor_force_family_reusable compares this
  // fourth header integer with it: a span of 812.7 is stored as 812. Changing either side alone
  // would force a rebuild on every run.
  const std::int32_t span = static_cast<std::int32_t>(XSPAN);
  write_free(IO_MOOR_LOADS, kMapAngles, kMapAxisPoints, kMapAxisPoints, span);
  if (TEST_FMOOR2 != 0) write_free(IO_MOOR_LOADS2, kMapAngles, kMapAxisPoints, kMapAxisPoints, span);

  // The comparison map's evaluation: the map's own tables and lines.
  float RANCP[kMaxLines], ANGDPP[kMaxLines], ZANCP[kMaxLines];
  // Holds pointers to the caller's tables and this function's local arrays, so it must not outlive
  // the call. The run's own tables are the starting point, and the assignments below replace them
  // with the arguments so that both evaluations use the same data.
  ComparisonArgs cmp{run_mooring_tables(),
                     MooringLines{ANGDEP, ANGDPP, RANC, RANCP, ZANCP, RFLD, LINEID, MINLN, MAXLN, kNoLineGeometry,
                                  TENDON_FLG, TOPTH, TOPTZ, TOPTT, TOPAN, BOTLIN, BOTAN, LINERG},
                     MooringCentres{YAWARM, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
                     VESAN0,
                     IO_MOOR_LOADS2,
                     EDUNIT};
  cmp.tables.HLOAD = HLOD;
  cmp.tables.MIDLYR = MIDLYR;
  cmp.tables.DLAYER = DLAYER;
  cmp.tables.NLAYER = NLAYER;
  cmp.tables.ANCDST = &ANCDST;
  cmp.tables.TOPTEN = &TOPTEN;
  cmp.tables.BOTLEN = &BOTLEN;
  cmp.tables.TOPANG = &TOPANG;
  cmp.tables.BOTANG = &BOTANG;
  cmp.tables.TT_SPLINE_DERIV = &TT_SPLINE_DERIV;
  cmp.tables.ZDIST_ARR = ZDIST_ARR;
  cmp.tables.NTAB = NTAB;
  cmp.tables.TOTWT = TOTWT;
  cmp.tables.ANCHGT = ANCHGT;
  cmp.tables.DRAFT = DRAFT;
  (void)ZANCQ;  // the comparison evaluation places the anchors from its own tables

  const float XMCTR = YAWARM, YMCTR = 0.0f, ZMCTR = 0.0f;
  const float XCENTR = tpcm.v1.XSALM;
  // Heading varies slowest and the second plan coordinate fastest, which fixes the row order of
  // the file. The order also decides which pose supplies the next turret guess.
  for (std::int32_t IA = 1; IA <= kMapAngles; ++IA) {
    const float VESANG = moor_map_heading(IA);
    for (std::int32_t IX = 1; IX <= kMapAxisPoints; ++IX) {
      for (std::int32_t IY = 1; IY <= kMapAxisPoints; ++IY) {
        const float first = axes.first[IX - 1];
        const float second = axes.second[IY - 1];
        // The evaluation needs Cartesian positions, while the rows keep the grid's own
        // coordinates. At radius 0 all polar directions give the same point.
        const float RX = polar ? first * std::cos(second) : first;
        const float RY = polar ? first * std::sin(second) : second;
        q.RVESQ(1) = RX;
        q.RVESQ(2) = RY;
        q.RVESQ(3) = VESANG;
        if (turret) {
          if (fixed_turret) {
            TRTNGL = VESANG;
          } else {
            solve_turret_heading(TRTNGL, EDUNIT);
          }
        }
        float FX = 0, FY = 0, FZ = 0, TX = 0, TY = 0, TZ = 0, ERGMOR = 0;
        FMOOR_PLUS(FX, FY, FZ, TX, TY, TZ, q.RVESQ.data(), VESANG, VESAN0, TRTNGL, TRTNG0, HLOD, ANGDEP, ANGDPP,
                   ANCDST, TOPTEN, BOTLEN, TOPANG, BOTANG, MIDLYR, DLAYER, NLAYER, RANC, RANCP, RFLD, LINEID,
                   MINLN, MAXLN, NTAB, XMCTR, YMCTR, ZMCTR, ERGMOR, LINERG, kNoTrace, EDUNIT,
                   platform::kKeyboardUnit, kStoreLineGeometry, XCENTR, LSPM);
        // Only surge, sway, yaw moment and stored energy are written; FZ, TX and TY are computed
        // but dropped.
        write_fmt(IO_MOOR_LOADS, "(1X,3F10.3,4(2X,E12.5))", first, second, VESANG, FX, FY, TZ, ERGMOR);
        if (TEST_FMOOR2 != 0) comparison_row(cmp, RX, RY, first, second, VESANG, TRTNGL);
      }
    }
  }

  std::int32_t M1 = 0, S1 = 0;
  QZTIME(M1, S1);
  mapMakeSecs = elapsed_seconds(M0, S0, M1, S1);
  // The export passes the same heading variable to the line damping build next, which thus starts
  // from the same value whether or not this map was rebuilt.
  TRTNGL = entry_turret;
}

}  // namespace harlox
