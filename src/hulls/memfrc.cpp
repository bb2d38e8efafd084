#include "hulls/memfrc.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "hulls/common.hpp"
#include "hulls/trace.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/vectors.hpp"

namespace harlox {

MemfrcFlags memfrc_flags{};
void reset_memfrc_flags() { memfrc_flags = MemfrcFlags{}; }

std::int32_t memfrc_simpson_points(float KL) {
  const std::int32_t m = static_cast<std::int32_t>(std::clamp(KL, 0.0f, 1.0e6f));
  const std::int32_t n = 2 * (m / 2) - 1;
  return n < 5 ? 5 : n;
}

namespace {

constexpr float kOverflow = 70.0f;         // OVFLO: limit of an exponent (e**70 fits a float)
constexpr float kGrowthWarning = 2.0f;     // OVFLOP: depth-exponent growth that may exaggerate forces
constexpr float kDeepCutoff = -30.0f;      // k z below this: the portion adds nothing
constexpr float kSingular = 0.001f;        // |X_l| at or below this: the limits of the integrals
constexpr float kPeriodOfOmega = 6.283f;   // 2 pi of the warnings' period

const cfloat kI(0.0f, 1.0f);

// A portion of the member: where it starts, how long it is, whether it lies
// above the still water.
struct Portion {
  bool from_base;
  bool above;
};

// The trace of the intermediate values: a caption line, then the values in
// 12-character fields, six to a line.
void trace(std::int32_t u, std::string_view caption, std::initializer_list<float> values) {
  write_fmt(u, "(1X,A)", caption);
  trace_values(u, "", "E12.4", 6, values);
}

void plane_check(const float* n, std::int32_t EDUNIT) {
  if (n[1] == 0.0f) return;
  write_fmt(EDUNIT, "(/,/,' ++> WARNING: Elemental unit vector out of member',' plane in MEMFRC.',/)");
  ABORT0(EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  stop_if_aborted();
}

void growth_warnings(float T, bool above, float WFREQ, float ell, std::int32_t EDUNIT) {
  const float period = WFREQ != 0.0f ? kPeriodOfOmega / WFREQ : 0.0f;
  if (T > kGrowthWarning && memfrc_flags.FRSTM1) {
    memfrc_flags.FRSTM1 = 0;
    if (above) {
      write_fmt(EDUNIT,
                "(/,/,' ++> WARNING: A (wave period,',' above-water element length)',/,"
                "' combination of (',F5.2,', ',F8.2,') may exaggerate',' member forces.',/,"
                "' Subdivide element, increase minimum wave period or deactivate',/,"
                "' submerged member option.',/)",
                period, ell);
      ABORT0(EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
      stop_if_aborted();
    }
  }
  if (T > kOverflow && memfrc_flags.FRSTM2) {
    write_fmt(EDUNIT,
              "(/,/,' ++> WARNING: A (wave period,',' submerged element length) combination',/,"
              "'              of (',F5.2,', ',F8.2,') MAY exceed ','IEEE precision in MEMFRC.',/,"
              "'              Subdivide element or increase minimum ','wave period',/)",
              period, ell);
    memfrc_flags.FRSTM2 = 0;
    ABORT0(EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
    stop_if_aborted();
  }
}

// The debug entry of the Simpson point count: a blank answer, a count below 3
// or an even count keep the computed one.
std::int32_t asked_simpson_points(std::int32_t computed, std::int32_t EDUNIT, std::int32_t KBD) {
  WRTLIN("Input NSIMP: ", 13, EDUNIT);
  std::int32_t n = computed, page = 0;
  READI(n, KBD, page);
  return (n >= 3 && n % 2 == 1) ? n : computed;
}

// What one call knows of its member and wave, shared by the steps: the axis
// and base, the waterline crossing, the wet option and the depth terms.
struct Member {
  const float* RBASE;   // base point (z: height above the still waterline)
  const float* n;       // unit axis from the base
  float L;              // member length
  float zb;             // height of the base
  float lw;             // length from the base to the waterline (L when the member does not cross it)
  std::int32_t PIERCE;  // 0; 1 base below and top above the waterline; -1 the other way
  std::int32_t WETELM;  // the caller's wet-element code
  std::int32_t WETVAL;  // the same code as this routine counts it (4, 5 and 6 moved to 3, 1 and 2)
  float KX, KY;         // plan wave numbers
  float k;              // wave number
  float twokd;          // 2 k d
  float plus, minus;    // 1 + e^-2kd and 1 - e^-2kd
  float Ed, C;          // for the trace: e^kd (kd at most 70) and 1/(2 cosh kd)
  cfloat kappa[3];      // the complex wave vector (KX, KY, -i k)
  cfloat kbar[3];       // its conjugate
  float kxk, kyk;       // KX/k and KY/k (0 for k = 0)
  cfloat rot_step[3];   // the rate of change of the member velocity along the axis
  bool debug;           // trace to EDUNIT
  std::int32_t EDUNIT;  // the console
};

// One wet (or dry) portion of the member and its depth terms.
struct PortionTerms {
  float s0;                  // its start, from the base along the axis
  float ell;                 // its length
  float r0[3];               // its start point
  cfloat a, ap;              // kappa . n, and the same with the vertical term dropped above the water
  cfloat X0, Xl;             // the exponent at the start and its change along the portion
  float T;                   // |Re Xl|, the growth of the depth exponent
  cfloat D1s, D1e, D2s, D2e; // the two depth terms (over 1 + e^-2kd) at the start and end
};

void clear_results(cfloat* CFORCE, cfloat* CMOMT, cfloat& CWPFRC, cfloat& CQDBOT, cfloat& CQDTOP) {
  for (int j = 0; j < 3; ++j) {
    CFORCE[j] = cfloat(0.0f, 0.0f);
    CMOMT[j] = cfloat(0.0f, 0.0f);
  }
  CWPFRC = CQDBOT = CQDTOP = cfloat(0.0f, 0.0f);
}

// The portions to integrate: below the water always; above it too when the
// wet code asks for both.
int wet_portions(const Member& m, Portion (&portions)[2]) {
  int count = 0;
  const bool both = m.WETVAL == 1 || m.WETVAL == 2;
  if (m.PIERCE == 1) {
    portions[count++] = {true, false};
    if (both) portions[count++] = {false, true};
  } else if (m.PIERCE == -1) {
    if (both) portions[count++] = {true, true};
    portions[count++] = {false, false};
  } else {
    portions[count++] = {true, m.zb > 0.0f};
  }
  return count;
}

// Depth terms. The pressure's two depth terms are formed with their
// exponents combined, e^(X - 2kd) and e^(-conj X) over 1 + e^(-2kd), each at
// most 1 below the water: taken apart as e^X, e^kd and their quotients they
// overflow a float (or, clipped at e^70, come out wrong) for a member that
// rises from below 70/k.
void set_wave_terms(Member& m, float KX, float KY, float WVK, float WDEPTH, const cfloat& DELPHI,
                    const cfloat& DELTHA) {
  const float* n = m.n;
  m.KX = KX;
  m.KY = KY;
  m.k = WVK;
  const float k = m.k;
  m.twokd = 2.0f * k * WDEPTH;
  const float q = std::exp(-m.twokd);
  m.plus = 1.0f + q;
  m.minus = 1.0f - q;
  m.Ed = std::exp(std::min(k * WDEPTH, kOverflow));
  m.C = 1.0f / (m.Ed + 1.0f / m.Ed);
  m.kappa[0] = cfloat(KX, 0.0f);
  m.kappa[1] = cfloat(KY, 0.0f);
  m.kappa[2] = cfloat(0.0f, -k);
  for (int j = 0; j < 3; ++j) m.kbar[j] = std::conj(m.kappa[j]);
  m.kxk = k != 0.0f ? KX / k : 0.0f;
  m.kyk = k != 0.0f ? KY / k : 0.0f;
  m.rot_step[0] = n[2] * DELPHI;
  m.rot_step[1] = -DELTHA;
  m.rot_step[2] = -n[0] * DELPHI;
}

PortionTerms portion_terms(const Member& m, const Portion& por) {
  const float* n = m.n;
  PortionTerms p{};
  p.s0 = por.from_base ? 0.0f : m.lw;
  p.ell = por.from_base ? (m.PIERCE != 0 ? m.lw : m.L) : m.L - m.lw;
  for (int j = 0; j < 3; ++j) p.r0[j] = por.from_base ? m.RBASE[j] : m.RBASE[j] + m.lw * n[j];
  const cfloat kp[3] = {m.kappa[0], m.kappa[1], por.above ? cfloat(0.0f, 0.0f) : m.kappa[2]};
  p.a = CXDOTP(m.kappa, n);
  p.ap = CXDOTP(kp, n);
  p.X0 = -kI * CXDOTP(kp, p.r0);
  if (m.debug) {
    trace(m.EDUNIT, "KAPPA, DIRMEM, KAPPA.DIRMEM", {m.KX, m.KY, -m.k, n[0], n[1], n[2], p.a.real(), p.a.imag()});
    trace(m.EDUNIT, "R0, X0", {p.r0[0], p.r0[1], p.r0[2], p.X0.real(), p.X0.imag()});
  }
  p.Xl = -kI * p.a * p.ell;
  p.T = std::fabs(p.Xl.real());
  p.D1s = std::exp(p.X0 - m.twokd);
  p.D1e = std::exp(p.X0 + p.Xl - m.twokd);
  p.D2s = std::exp(-std::conj(p.X0));
  p.D2e = std::exp(-std::conj(p.X0) - std::conj(p.Xl));
  if (m.debug) trace(m.EDUNIT, "X0, XL", {p.X0.real(), p.X0.imag(), p.Xl.real(), p.Xl.imag()});
  return p;
}

// Inertia mode: closed-form line integrals of the portion. G1 e^(X0 - 2kd),
// G2 e^(-conj X0), H1 e^(X0 - 2kd), H2 e^(-conj X0), all over 1 + e^-2kd:
// the line integrals of the two depth terms and their first moments. The
// first portion of a crossing member gives the waterline phase term.
void inertia_portion(const Member& m, const Portion& por, const PortionTerms& p, bool first, cfloat* CFORCE,
                     cfloat* CMOMT, cfloat& CWPFRC) {
  const float* n = m.n;
  const float ell = p.ell;
  const bool singular = std::abs(p.Xl) <= kSingular;
  cfloat G1, G2, H1, H2;
  if (singular) {
    G1 = cfloat(0.0f, -ell) * p.D1s / m.plus;
    G2 = cfloat(0.0f, -ell) * p.D2s / m.plus;
    H1 = 0.5f * ell * ell * p.D1s / m.plus;
    H2 = 0.5f * ell * ell * p.D2s / m.plus;
  } else {
    G1 = (p.D1e - p.D1s) / p.a / m.plus;
    G2 = (p.D2e - p.D2s) / std::conj(p.a) / m.plus;
    const cfloat c = 1.0f / (-kI * p.a);
    const cfloat cp = -std::conj(c);
    H1 = ((c * ell - c * c) * p.D1e + c * c * p.D1s) / m.plus;
    H2 = ((cp * ell - cp * cp) * p.D2e + cp * cp * p.D2s) / m.plus;
  }
  cfloat F[3];
  for (int j = 0; j < 3; ++j) {
    F[j] = -(m.kappa[j] * G1 + m.kbar[j] * G2);
    CFORCE[j] += F[j];
  }
  if (m.PIERCE != 0 && m.WETVAL != 1 && m.WETELM != 4 && first) {
    const float rw[3] = {m.RBASE[0] + m.lw * n[0], m.RBASE[1] + m.lw * n[1], 0.0f};
    const float kh[3] = {m.KX, m.KY, 0.0f};
    const float phase = DOTP(kh, rw);
    CWPFRC = cfloat(std::cos(phase), -std::sin(phase)) / std::fabs(n[2]);
  }
  cfloat N[3];
  CXPROD(n, m.kappa, N);
  for (int j = 0; j < 3; ++j) CMOMT[j] += kI * (H1 * N[j] + H2 * std::conj(N[j]));
  if (!por.from_base) {
    const float arm[3] = {p.r0[0] - m.RBASE[0], p.r0[1] - m.RBASE[1], p.r0[2] - m.RBASE[2]};
    cfloat AxF[3];
    CXPROD(arm, F, AxF);
    for (int j = 0; j < 3; ++j) CMOMT[j] += AxF[j];
  }
  if (m.debug) {
    trace(m.EDUNIT, "SNGLAR, WETELM, ABS(XL), ED",
          {singular ? 1.0f : 0.0f, static_cast<float>(m.WETELM), std::abs(p.Xl), m.Ed});
    trace(m.EDUNIT, "G1, G2, H1, H2",
          {G1.real(), G1.imag(), G2.real(), G2.imag(), H1.real(), H1.imag(), H2.real(), H2.imag()});
    trace(m.EDUNIT, "1/(2 COSH KD), N",
          {m.C, N[0].real(), N[0].imag(), N[1].real(), N[1].imag(), N[2].real(), N[2].imag()});
  }
}

// The drag inputs of one call: the member's motion and the linearisation.
struct DragInputs {
  float VCUR2;            // steady speed squared
  const cfloat* BASVEL;   // base velocity (3)
  std::int32_t DRGFLG;    // drag mode switch (for the trace)
  cfloat DELPHI, DELTHA;  // rotations about the member plane's normal and the in-plane normal
  float WFREQ;            // wave frequency, rad/s
  std::int32_t KBD;       // keyboard unit of the debug question
  float EXTAMP, WVAMP;    // the linearisation amplitudes of the member and of the wave
  bool GET_TOP_DRAG;      // form the top end's drag term
};

// Drag mode: Simpson's rule along the portion, with the end-drag terms at
// its first and last points.
void drag_portion(const Member& m, const Portion& por, const PortionTerms& p, const DragInputs& d,
                  cfloat* CFORCE, cfloat* CMOMT, cfloat& CQDBOT, cfloat& CQDTOP) {
  const float* n = m.n;
  const float k = m.k, ell = p.ell, WFREQ = d.WFREQ;
  const cfloat* BASVEL = d.BASVEL;
  std::int32_t NSIMP = memfrc_simpson_points(k * ell);
  if (m.debug) {
    trace(m.EDUNIT, "WETELM, DRGFLG, KBD, VCUR2, WFREQ, EXTAMP, WVAMP",
          {static_cast<float>(m.WETELM), static_cast<float>(d.DRGFLG), static_cast<float>(d.KBD), d.VCUR2, WFREQ,
           d.EXTAMP, d.WVAMP});
    trace(m.EDUNIT, "BASVEL, DELPHI, DELTHA",
          {BASVEL[0].real(), BASVEL[0].imag(), BASVEL[1].real(), BASVEL[1].imag(), BASVEL[2].real(),
           BASVEL[2].imag(), d.DELPHI.real(), d.DELPHI.imag(), d.DELTHA.real(), d.DELTHA.imag()});
    NSIMP = asked_simpson_points(NSIMP, m.EDUNIT, d.KBD);
  }
  const float delta = ell / static_cast<float>(NSIMP - 1);
  cfloat V1(0.0f, 0.0f), V2(0.0f, 0.0f);
  if (d.WVAMP != 0.0f) {
    V1 = WFREQ * p.D2s / m.minus;
    V2 = WFREQ * p.D1s / m.minus;
  }
  const cfloat P = std::exp(-kI * p.ap * delta);
  cfloat um[3];
  for (int j = 0; j < 3; ++j) {
    um[j] = BASVEL[j];
    if (!por.from_base) um[j] += kI * WFREQ * m.lw * m.rot_step[j];
  }
  const cfloat dum[3] = {kI * WFREQ * delta * m.rot_step[0], kI * WFREQ * delta * m.rot_step[1],
                         kI * WFREQ * delta * m.rot_step[2]};
  for (std::int32_t pt = 1; pt <= NSIMP; ++pt) {
    const float sp = p.s0 + static_cast<float>(pt - 1) * delta;
    const float w = (pt == 1 || pt == NSIMP) ? 1.0f : (pt % 2 == 0 ? 4.0f : 2.0f);
    const cfloat uw[3] = {(V1 + V2) * m.kxk, (V1 + V2) * m.kyk, kI * (V1 - V2)};
    float wave2 = 0, member2 = 0, cross = 0;
    for (int j = 0; j < 3; ++j) {
      wave2 += ABS2(uw[j]);
      member2 += ABS2(um[j]);
      cross += (uw[j] * std::conj(um[j])).real();
    }
    const float VREL2 =
        d.VCUR2 + 0.5f * (d.WVAMP * d.WVAMP * wave2 + d.EXTAMP * d.EXTAMP * member2) - d.WVAMP * d.EXTAMP * cross;
    const float VREL = std::sqrt(std::max(VREL2, 0.0f));
    cfloat q[3];
    for (int j = 0; j < 3; ++j) {
      q[j] = (delta / 3.0f) * w * VREL * (uw[j] - um[j]);
      CFORCE[j] += q[j];
    }
    CMOMT[0] += sp * (-n[2] * q[1]);
    CMOMT[1] += sp * (n[2] * q[0] - n[0] * q[2]);
    CMOMT[2] += sp * (n[0] * q[1]);
    const cfloat ra = n[0] * (uw[0] - um[0]) + n[2] * (uw[2] - um[2]);
    if (pt == 1) CQDBOT = VREL * ra;
    if (pt == NSIMP && d.GET_TOP_DRAG) {
      if (m.PIERCE == 0) {
        CQDTOP = VREL * ra;
      } else if (m.PIERCE == -1) {
        CQDTOP = VREL * ra;
        CQDBOT = cfloat(0.0f, 0.0f);
      }
    }
    if (m.debug) {
      trace(m.EDUNIT, "DELTA, S, VREL2, KX/K, KY/K, WEIGHT", {delta, sp, VREL2, m.kxk, m.kyk, w});
      trace(m.EDUNIT, "P, V1, V2", {P.real(), P.imag(), V1.real(), V1.imag(), V2.real(), V2.imag()});
      trace(m.EDUNIT, "MEMBER VELOCITY STEP, UM, UW",
            {dum[0].real(), dum[0].imag(), dum[1].real(), dum[1].imag(), dum[2].real(), dum[2].imag(),
             um[0].real(), um[0].imag(), um[1].real(), um[1].imag(), um[2].real(), um[2].imag(),
             uw[0].real(), uw[0].imag(), uw[1].real(), uw[1].imag(), uw[2].real(), uw[2].imag()});
    }
    for (int j = 0; j < 3; ++j) um[j] += dum[j];
    V2 = V2 * P;
    V1 = V1 / std::conj(P);
  }
}

}  // namespace

void MEMFRC(const float& LEN, const float* RBASE, const float* DIRMEM, const float& KX, const float& KY,
            const float& WVK, const float& WDEPTH, cfloat* CFORCE, cfloat* CMOMT, const std::int32_t& EDUNIT,
            const std::int32_t& NBUG, const std::int32_t& WETELM, const float& VCUR2, const cfloat* BASVEL,
            const std::int32_t& DRGFLG, const cfloat& DELPHI, const cfloat& DELTHA, const float& WFREQ,
            const std::int32_t& KBD, const float& EXTAMP, const float& WVAMP, std::int32_t& PIERCE, cfloat& CWPFRC,
            const logical& GET_TOP_DRAG, cfloat& CQDBOT, cfloat& CQDTOP) {
  Member m{};
  m.RBASE = RBASE;
  m.n = DIRMEM;
  m.EDUNIT = EDUNIT;
  m.WETELM = WETELM;
  plane_check(m.n, EDUNIT);
  clear_results(CFORCE, CMOMT, CWPFRC, CQDBOT, CQDTOP);
  m.L = LEN;
  m.zb = RBASE[2];
  const float zt = m.L * m.n[2] + m.zb;
  m.debug = NBUG != 0;
  if (m.debug) trace(EDUNIT, "ZTOP, LEN, DIRMEM(3)", {zt, m.L, m.n[2]});

  // Waterline crossing.
  PIERCE = 0;
  if (zt * m.zb < 0.0f) PIERCE = zt > 0.0f ? 1 : -1;
  m.PIERCE = PIERCE;
  m.lw = PIERCE != 0 ? -m.zb / m.n[2] : m.L;
  m.WETVAL = WETELM == 5 ? 1 : WETELM == 6 ? 2 : WETELM == 4 ? 3 : WETELM;
  const bool dry = m.zb > 0.0f && zt > 0.0f;
  if (dry && m.WETVAL == 0) return;

  Portion portions[2];
  const int count = wet_portions(m, portions);
  set_wave_terms(m, KX, KY, WVK, WDEPTH, DELPHI, DELTHA);
  const DragInputs drag{VCUR2, BASVEL, DRGFLG, DELPHI, DELTHA, WFREQ, KBD, EXTAMP, WVAMP, GET_TOP_DRAG != 0};
  bool first = true;
  for (int i = 0; i < count; ++i) {
    const Portion& por = portions[i];
    const PortionTerms p = portion_terms(m, por);
    if (m.k * m.zb + p.T < kDeepCutoff) return;
    growth_warnings(p.T, por.above, WFREQ, p.ell, EDUNIT);
    if (DRGFLG == 0) {
      inertia_portion(m, por, p, first, CFORCE, CMOMT, CWPFRC);
    } else {
      drag_portion(m, por, p, drag, CFORCE, CMOMT, CQDBOT, CQDTOP);
    }
    first = false;
  }
}

}  // namespace harlox
