#include "lowfreq/natural_periods.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "environment/cfprep.hpp"
#include "hulls/ship_fits.hpp"
#include "lowfreq/qdynam_work.hpp"
#include "lowfreq/swing_arm.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/case_units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/himem.hpp"
#include "records/lincom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "statics/spring.hpp"
#include "statics/towline_end.hpp"
#include "util/arraymove.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/logical.hpp"
#include "util/output.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
// Finite-difference steps: translation (0.1 ft) and rotation (0.01 rad).
constexpr float kStepFeet = 0.1f;
constexpr float kTurnStep = 0.01f;
// Its factor in feet, 1 / 0.1, as the round number (its square, 100, is the
// factor of a decrement along a direction).
constexpr float kPerStepFeet = 10.0f;
// A yaw decrement over the turn step: spring = decrement / 0.01^2.
constexpr float kPerTurnSquared = 100.0f;
// The pose words copied onto XCGVAR, YCGVAR, VESANG, ZCGVAR.
constexpr std::int32_t kPoseWords = 4;
// Added mass along an axis, and added inertia about one (SGSWMS).
constexpr std::int32_t kAlongAxis = 1;
constexpr std::int32_t kAboutAxis = 2;
// The spring arrays of spar and tension-leg runs: x, y, heave, roll, pitch, yaw.
constexpr int kSpringX = 1, kSpringY = 2, kSpringHeave = 3, kSpringRoll = 4, kSpringPitch = 5, kSpringYaw = 6;

// Which arrangement the stage works on; read once from the case record on
// entry to a step (the hawser steps exchange the vessel blocks in between).
struct Arrangement {
  std::int32_t simtyp;
  bool legacy;       // LEGACY_ID non-zero
  bool spm;          // single-point mooring of the vessel in the first block
  bool hawser;       // buoy with a hawser-moored tanker (creator 13, IARCO 1), springs along the offset
  bool spar_like;    // springs from the spring arrays: spar, or tension-leg with LEGTLP 0
};

Arrangement arrangement() {
  const TPCM& t = tpcm;
  Arrangement a{};
  a.simtyp = t.SIMTYP();
  a.legacy = t.LEGACY_ID != 0;
  a.spm = t.v1.LSPM != 0;
  a.spar_like = a.simtyp == kCreatorSpar || (a.simtyp == kCreatorTlp && t.LEGTLP == 0);
  // The hawser and the buoy's own mooring are evaluated only where the
  // springs are taken along the offset; elsewhere the tanker is treated as
  // moored on its own and the blocks are never exchanged.
  a.hawser = a.simtyp == kCreatorCalmBuoy && t.v1.IARCO == 1 && (a.spm || !a.legacy);
  return a;
}

// The spring array of the formulation in use.
float spar_spring(const Arrangement& a, int k) {
  return a.legacy ? equilb.SPARSPRING(k) : equilb.GSPARSPRING(k);
}

// The translation step in the case's length unit and its factors.
CaseLengthStep translation_step() { return case_length_step(kStepFeet, kPerStepFeet); }

// The step with the sign of x (positive for zero).
float signed_step(float step, float x) { return x >= 0.0f ? step : -step; }

// The mass of the vessel in the first block, displacement over gravity.
float vessel_mass() { return tpcm.v1.TDISPL() / wavcom.G; }

// Virtual-mass coefficients of a ship or disc hull from its axis ratios,
// stored in HIMEM; the yaw coefficient only when asked for.
struct Coefficients {
  float srg, swy, yaw;
};
Coefficients ellipsoid_coefficients(float draft, float length, float beam) {
  himem.DLRAT = 2.0f * draft / length;
  himem.BLRAT = beam / length;
  himem.DBRAT = 2.0f * draft / beam;
  const std::int32_t u = tpcm.EDUNIT;
  Coefficients c{};
  c.srg = 1.0f + SGSWMS(himem.DLRAT, himem.BLRAT, kAlongAxis, u);
  c.swy = 1.0f + SGSWMS(himem.DBRAT, 1.0f / himem.BLRAT, kAlongAxis, u);
  c.yaw = 1.0f + SGSWMS(1.0f / himem.DBRAT, 1.0f / himem.DLRAT, kAboutAxis, u);
  return c;
}

bool ellipsoid_hull(std::int32_t vestyp) { return vestyp == kHullShip || vestyp == kHullDiscBuoy; }

// The first vessel's coefficients into PASCOM (unturned).
void first_vessel_coefficients() {
  const VesselBlock& v = tpcm.v1;
  if (ellipsoid_hull(v.VESTYP)) {
    const Coefficients c = ellipsoid_coefficients(v.TDRAFT(), v.TLWL(), v.TBWL());
    pascom.CMSRG = c.srg;
    pascom.CMSWY = c.swy;
    pascom.CMYAW = v.VESTYP == kHullDiscBuoy ? 1.0f : c.yaw;
  } else if (v.SEMI_LIKE == 0) {
    pascom.CMSRG = 1.0f;
    pascom.CMSWY = 1.0f;
  }
}

// The mooring decrement of the lines MINLN..MAXLN for a trial step, the
// environmental yaw moment included.
struct Decrement {
  float fx, fy, tz;
};
Decrement spring_decrement(float dx, float dy, float dang, std::int32_t minln, std::int32_t maxln) {
  Decrement d{};
  const logical envspr = 1;
  const logical spm = tpcm.v1.LSPM;
  SPRING(dx, dy, dang, d.fx, d.fy, d.tz, minln, maxln, envspr, spm);
  return d;
}

// The hawser's horizontal load at span `span` from its line table (the end
// segment extrapolated outside the span column).
float hawser_load(float span) {
  const LINCOM& L = lincom;
  const float* column = L.ANCDST.at(1, L.MIDLYR, tpcm.HAWSTP);
  std::int32_t ier = 0, row = 1;
  BSRCH(column, span, ier, row, tpcm.v1.NUMTAB());
  float load = 0.0f;
  INTERP(column, L.HLOD.data(), span, load, row);
  return load;
}

// The buoy (second block) or the tanker back in the first block, at its pose.
void put_buoy_first() {
  tpcm.ISPM = kRoleTug;
  exchange_vessel_blocks();
  MOVREL(kPoseWords, &equilb.RXBUY, &equilb.XCGVAR);
  CFPREP();
}

void put_tanker_back() {
  tpcm.ISPM = kRoleBarge;
  exchange_vessel_blocks();
  MOVREL(kPoseWords, &equilb.RXTNK, &equilb.XCGVAR);
  CFPREP();
}

// The static offset vector the equilibrium offsets are taken from: the
// tanker's offset from the origin through the buoy, or the vessel's.
void static_offset(const Arrangement& a, float& x, float& y) {
  const EQUILB& e = equilb;
  if (a.hawser) {
    x = e.RXTNK + e.RXBUY;
    y = e.RYTNK + e.RYBUY;
  } else {
    x = e.XCGVAR;
    y = e.YCGVAR;
  }
}

// The lower root of the tanker-on-hawser, buoy-on-mooring pair.
void two_mass_surge(QdynamWork& w) {
  const TPCM& t = tpcm;
  EQUILB& e = equilb;
  first_vessel_coefficients();
  float bcmsrg = 1.0f, bcmswy = 1.0f;
  if (ellipsoid_hull(t.BVSTYP())) {
    const Coefficients c = ellipsoid_coefficients(t.BDRAFT(), t.BLWL(), t.BBWL());
    bcmsrg = c.srg;
    bcmswy = c.swy;
  }
  const float M = vessel_mass();
  e.EMSURG() = M * (pascom.CMSRG * w.CREL * w.CREL + pascom.CMSWY * w.SREL * w.SREL);
  const float buoy_angle = e.BUYNGL - e.SLMANG(e.ISTAB) + kPi;
  const float sbrel = std::sin(buoy_angle);
  const float cbrel = std::cos(buoy_angle);
  const float bemsrg = (bcmsrg * cbrel * cbrel + bcmswy * sbrel * sbrel) * t.BDISPL() / wavcom.G;
  const float w2srg2 = w.BTSPRX / e.EMSURG();
  const float epsln = e.EMSURG() / bemsrg;
  himem.DELTA = w.BTSPRX / w.SPRBUY;
  const float ratio = himem.DELTA / epsln;
  const float sqtfac = std::sqrt(1.0f + ratio * (2.0f * (epsln - 1.0f) + ratio * (1.0f + epsln) * (1.0f + epsln)));
  const float frntfc = (1.0f + epsln) * ratio + 1.0f;
  e.WSURG() = std::sqrt(0.5f * w2srg2 * (epsln / himem.DELTA) * (frntfc - sqtfac));
}

// The coupled sway-yaw roots about the mooring point and the compound
// pendulum of mode 2.
void single_point_sway_yaw(QdynamWork& w) {
  const TPCM& t = tpcm;
  EQUILB& e = equilb;
  ERGCOM& g = ergcom;
  const float M = vessel_mass();
  const float ygyr = t.v1.YGYR;
  const float arm = e.YAWARM;
  const SinglePointSwing swing = single_point_swing(arm, g.REQLIB, e.VESANG, e.GOFANG);
  w.SPMARM2 = swing.squared;
  w.SPMARM = swing.length;
  w.SPMSIDE = swing.side;
  // No arm: no coupling (the limit of the factor as the arm goes to 0).
  const float epsfac = arm == 0.0f ? 0.0f : 1.0f / (1.0f + (ygyr / arm) * (ygyr / arm));
  const float emi_t = M * (ygyr * ygyr * pascom.CMYAW + arm * arm * pascom.CMSWY);
  const float w2frq1 = g.SPRNGZ / emi_t;
  const float w2frq0 = g.SPRNGY / e.EMILO();
  const float rtfac = std::sqrt((w2frq0 - w2frq1) * (w2frq0 - w2frq1) + 4.0f * epsfac * w2frq0 * w2frq1);
  const float sumfrq = w2frq0 + w2frq1;
  e.WYAWHI() = std::sqrt(0.5f * (sumfrq + rtfac) / (1.0f - epsfac));
  e.WYAWLO() = std::sqrt(0.5f * (sumfrq - rtfac) / (1.0f - epsfac));
  e.EMILO() = M * (ygyr * ygyr + w.SPMARM2) * pascom.CMSWY;
  // A pendulum of no length does not swing: its frequency tends to 0.
  if (w.SPMARM2 > 0.0f) {
    const float geff = e.FTOT(e.ISTAB) / M;
    const float wsimp = std::sqrt(geff / w.SPMARM);
    w.WCOMP = wsimp / std::sqrt(1.0f + ygyr * ygyr / w.SPMARM2);
  } else {
    w.WCOMP = 0.0f;
  }
  g.SPRNGY = w.WCOMP * w.WCOMP * e.EMILO();
  g.SPRNGZ = e.WYAWHI() * e.WYAWHI() * e.EMIHI();
}

// A frequency a mode can swing at: above zero (not a NaN) and finite.
bool usable(float omega) { return omega > 0.0f && std::isfinite(omega); }

// Frequency, period and the like of a mode that does not swing are 0.
float period(float omega) { return usable(omega) ? kTwoPi / omega : 0.0f; }
float damping_factor(float mass, float omega) { return usable(omega) && mass != 0.0f ? 2.0f / (mass * omega) : 0.0f; }
float spectral_constant(float mass, float omega) { return usable(omega) ? mass * mass * omega * omega * omega : 0.0f; }
float frequency(float omega) { return usable(omega) ? omega : 0.0f; }

void infinite_period_message(std::string_view mode) {
  write_fmt(tpcm.EDUNIT, "(/' ++> Infinite ',A,' period in QDYNAM'/'     Check data file before proceeding?'/)", mode);
}

// The run's preconditions of the stage: a gravity to divide by and, for a
// tow, the reduced weight whose mass is the surge mass.
void check_preconditions() {
  if (!(wavcom.G > 0.0f)) platform::internal_error("QDYNAM: gravity G is not positive");
  if (tpcm.SIMTYP() == kCreatorHarlox && !(equilb.REDWGT > 0.0f)) {
    platform::internal_error("QDYNAM: the reduced weight REDWGT of the tow is not positive");
  }
}

}  // namespace

void virtual_mass_coefficients(QdynamWork&) {
  first_vessel_coefficients();
  VesselBlock& v = tpcm.v1;
  v.VESMAS = v.TDISPL() / wavcom.G;
  v.SRGMAS = v.VESMAS * pascom.CMSRG;
  v.SWYMAS = v.VESMAS * pascom.CMSWY;
  v.YAWMAS = v.VESMAS * pascom.CMYAW * v.YGYR * v.YGYR;
}

void mode_masses(QdynamWork& w) {
  const Arrangement a = arrangement();
  EQUILB& e = equilb;
  PASCOM& p = pascom;
  w.RELANG = e.TANGLE(e.ISTAB) - e.SLMANG(e.ISTAB) + kPi;
  w.SREL = std::sin(w.RELANG);
  w.CREL = std::cos(w.RELANG);
  const float M = vessel_mass();
  const bool unturned = a.legacy && (a.simtyp == kCreatorSpreadMooring || a.simtyp == kCreatorTlp ||
                                     a.simtyp == kCreatorSpar);
  if (a.simtyp == kCreatorHarlox) {
    e.EMSURG() = e.REDWGT / wavcom.G;
    e.EMILO() = M * p.CMSWY;
  } else if (unturned) {
    e.EMSURG() = M * p.CMSRG;
    e.EMILO() = M * p.CMSWY;
  } else {
    const float c2 = w.CREL * w.CREL, s2 = w.SREL * w.SREL;
    const float srg = p.CMSRG * c2 + p.CMSWY * s2;
    const float swy = p.CMSWY * c2 + p.CMSRG * s2;
    p.CMSRG = srg;
    p.CMSWY = swy;
    e.EMSURG() = M * p.CMSRG;
    e.EMILO() = M * p.CMSWY;
  }
  e.EMIHI() = M * tpcm.v1.YGYR * tpcm.v1.YGYR * p.CMYAW;
}

void mooring_springs(QdynamWork& w) {
  const BargeTowlineEnd barge_end;
  const Arrangement a = arrangement();
  EQUILB& e = equilb;
  ERGCOM& g = ergcom;
  std::int32_t minln = 1;
  std::int32_t maxln = tpcm.NLIN;
  w.BTSPRX = 0.0f;
  w.SPRBUY = 0.0f;
  float rvesp[2] = {0.0f, 0.0f};

  // Step of the translational springs.
  const CaseLengthStep s = translation_step();
  if (a.spm || !a.legacy) {
    rvesp[0] = s.step * std::cos(e.VOFANG);
    rvesp[1] = s.step * std::sin(e.VOFANG);
    if (a.hawser) {
      const float span = std::sqrt(e.RXTNK * e.RXTNK + e.RYTNK * e.RYTNK);
      w.BTSPRX = (hawser_load(span + s.step) - hawser_load(span)) * s.per_step;
      maxln = tpcm.NLIN - 1;
      rvesp[0] = s.step * std::cos(w.BVFANG);
      rvesp[1] = s.step * std::sin(w.BVFANG);
      put_buoy_first();
    }
  } else {
    rvesp[0] = signed_step(s.step, std::cos(e.VOFANG));
  }

  // Surge, then sway. The cases in order: along the step (single point or
  // hawser; the current formulation), the spring arrays, the legacy
  // magnitudes along the vessel axes.
  const bool along_step = a.spm || a.hawser;
  const auto turn_step = [&rvesp] {
    const float x = rvesp[0];
    rvesp[0] = -rvesp[1];
    rvesp[1] = x;
  };
  Decrement d = spring_decrement(rvesp[0], rvesp[1], 0.0f, minln, maxln);
  if (along_step || (!a.spar_like && !a.legacy)) {
    g.SPRNGX = s.per_step_squared * (rvesp[0] * d.fx + rvesp[1] * d.fy);
    if (along_step) w.SPRBUY = g.SPRNGX;
    turn_step();
  } else {
    g.SPRNGX = a.spar_like ? spar_spring(a, kSpringX) : std::fabs(s.per_step * d.fx);
    rvesp[0] = 0.0f;
    rvesp[1] = signed_step(s.step, std::sin(e.VOFANG));
  }
  d = spring_decrement(rvesp[0], rvesp[1], 0.0f, minln, maxln);
  if (along_step || (!a.spar_like && !a.legacy)) {
    g.SPRNGY = s.per_step_squared * (rvesp[0] * d.fx + rvesp[1] * d.fy);
  } else {
    g.SPRNGY = a.spar_like ? spar_spring(a, kSpringY) : std::fabs(s.per_step * d.fy);
  }

  // Yaw, and roll, pitch and heave of spar and tension-leg runs.
  if (a.spar_like) {
    g.SPRNGR = spar_spring(a, kSpringRoll);
    g.SPRNGP = spar_spring(a, kSpringPitch);
    g.SPRNGH = spar_spring(a, kSpringHeave);
    g.SPRNGZ = spar_spring(a, kSpringYaw);
    e.WROLL() = himem.WR;
    e.WPTCH() = himem.WP;
  } else {
    d = spring_decrement(0.0f, 0.0f, kTurnStep, minln, maxln);
    g.SPRNGZ = kPerTurnSquared * d.tz;
  }

  // The hawser and the buoy's mooring in series; the tanker back in place.
  if (a.hawser) {
    put_tanker_back();
    g.YAWOFF = e.TNKNGL - tpcm.BVSAN0();
    e.VESANG = e.TNKNGL;
    const float series = w.SPRBUY + w.BTSPRX;
    g.SPRNGX = series != 0.0f ? w.BTSPRX * w.SPRBUY / series : 0.0f;
    // With no buoy mooring the hawser takes the whole share.
    e.BTORAT = w.SPRBUY != 0.0f ? g.SPRNGX / w.SPRBUY : 1.0f;
    e.BEQRAT = std::sqrt(e.RXBUY * e.RXBUY + e.RYBUY * e.RYBUY);
    e.TEQRAT = std::sqrt(e.RXTNK * e.RXTNK + e.RYTNK * e.RYTNK);
  } else {
    e.BTORAT = 1.0f;
    g.YAWOFF = e.VESANG - tpcm.v1.VESAN0;
    e.BEQRAT = 0.0f;
    e.TEQRAT = 0.0f;
  }
}

void equilibrium_offsets(QdynamWork&) {
  const Arrangement a = arrangement();
  EQUILB& e = equilb;
  ERGCOM& g = ergcom;
  g.YAWOFF = ANGSYM(g.YAWOFF);
  if (!a.legacy) {
    g.SRGOFF = -std::sqrt(e.XCGVAR * e.XCGVAR + e.YCGVAR * e.YCGVAR);
    g.SWYOFF = 0.0f;
  } else {
    float x = 0.0f, y = 0.0f;
    static_offset(a, x, y);
    g.SRGOFF = x * std::cos(e.VESANG) + y * std::sin(e.VESANG);
    g.SWYOFF = y * std::cos(e.VESANG) - x * std::sin(e.VESANG);
  }
  g.REQLIB = std::sqrt(g.SRGOFF * g.SRGOFF + g.SWYOFF * g.SWYOFF);
  if (a.spm) g.SWYOFF -= tpcm.v1.XSALM * std::sin(g.YAWOFF);
  if (g.REQLIB != 0.0f) {
    e.BEQRAT /= g.REQLIB;
    e.TEQRAT /= g.REQLIB;
  }
}

void natural_frequencies(QdynamWork& w) {
  const Arrangement a = arrangement();
  EQUILB& e = equilb;
  const ERGCOM& g = ergcom;
  e.WSURG() = std::sqrt(g.SPRNGX / e.EMSURG());
  if (!a.spm) {
    e.WYAWLO() = std::sqrt(g.SPRNGY / e.EMILO());
    w.WCOMP = e.WYAWLO();
    e.WYAWHI() = std::sqrt(g.SPRNGZ / e.EMIHI());
    w.SPMARM = 1.0f;
    w.SPMARM2 = 1.0f;
    w.SPMSIDE = 1.0f;
    return;
  }
  // The two-mass root needs the hawser and buoy springs, which only the
  // hawser arrangement evaluates; without it the tanker has the one-mass root.
  if (a.hawser && tpcm.v1.IANC == 0) two_mass_surge(w);
  single_point_sway_yaw(w);
}

void infinite_period_check(QdynamWork& w) {
  const EQUILB& e = equilb;
  const bool surge = !(e.WSURG() > 0.0f);
  const bool sway = !(e.WYAWLO() > 0.0f) || !(w.WCOMP > 0.0f);
  const bool yaw = !(e.WYAWHI() > 0.0f);
  if (!surge && !sway && !yaw) return;
  std::string modes;
  for (const auto& [infinite, mode] : {std::pair{surge, "Surge"}, std::pair{sway, "Sway"}, std::pair{yaw, "Yaw"}}) {
    if (!infinite) continue;
    infinite_period_message(mode);
    modes += modes.empty() ? mode : std::string(", ") + mode;
  }
  TPCM& t = tpcm;
  t.LBACK = 0;
  ABORT0(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
  if (t.LBACK < 0) platform::stop_program(platform::kExitOk);
  if (t.EDUNIT == platform::kDiagnosticsUnit) {
    platform::stop_program(platform::kExitError, "Infinite " + modes + " period in QDYNAM; check data file");
  }
}

void periods_and_mode_constants(QdynamWork& w) {
  const Arrangement a = arrangement();
  EQUILB& e = equilb;
  // A mode that does not swing keeps frequency 0 and no period; mode 2
  // swings only when both its root and its damping frequency do.
  e.WSURG() = frequency(e.WSURG());
  e.WYAWHI() = frequency(e.WYAWHI());
  const bool sway_swings = usable(e.WYAWLO()) && usable(w.WCOMP);
  e.WYAWLO() = sway_swings ? e.WYAWLO() : 0.0f;
  w.WCOMP = sway_swings ? w.WCOMP : 0.0f;
  e.TSURG() = period(e.WSURG());
  e.TSWAY() = period(e.WYAWLO());
  e.TYAW() = period(e.WYAWHI());
  if (a.spm || !a.legacy) {
    e.WLF_EFF = e.WSURG();
  } else {
    const float cosvof = std::cos(e.VOFANG), sinvof = std::sin(e.VOFANG);
    e.WLF_EFF = std::sqrt(e.WSURG() * e.WSURG() * cosvof * cosvof + e.WYAWLO() * e.WYAWLO() * sinvof * sinvof);
  }
  w.SRGCST = spectral_constant(e.EMSURG(), e.WSURG());
  w.SWYCST = spectral_constant(e.EMILO(), w.WCOMP);
  w.YAWCST = spectral_constant(e.EMIHI(), e.WYAWHI());
  e.GAMFAC() = damping_factor(e.EMSURG(), e.WSURG());
  e.GMODE2() = damping_factor(e.EMILO(), w.WCOMP);
  e.GMODE3() = damping_factor(e.EMIHI(), e.WYAWHI());
  if (a.spar_like) {
    e.WROLL() = frequency(e.WROLL());
    e.WPTCH() = frequency(e.WPTCH());
    e.TROLL() = period(e.WROLL());
    e.TPTCH() = period(e.WPTCH());
    e.EMI4() = wavcom.RHOWTR * himem.ROLI;
    e.EMI5() = wavcom.RHOWTR * himem.PTCHI;
    w.ROLCST = spectral_constant(e.EMI4(), e.WROLL());
    w.PITCST = spectral_constant(e.EMI5(), e.WPTCH());
    e.GMODE4() = damping_factor(e.EMI4(), e.WROLL());
    e.GMODE5() = damping_factor(e.EMI5(), e.WPTCH());
  }
  w.GMFAC2 = e.GMODE2() * w.SPMARM2;
  w.GMFAC4 = tpcm.v1.TLWL() * tpcm.v1.TLWL() * e.GMODE3() / 24.0f;
}

void natural_periods_stage(QdynamWork& w) {
  check_preconditions();
  virtual_mass_coefficients(w);
  mode_masses(w);
  mooring_springs(w);
  equilibrium_offsets(w);
  natural_frequencies(w);
  infinite_period_check(w);
  periods_and_mode_constants(w);
}

}  // namespace harlox
