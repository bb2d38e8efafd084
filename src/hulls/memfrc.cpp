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

}  // namespace

void MEMFRC(const float& LEN, const float* RBASE, const float* DIRMEM, const float& KX, const float& KY,
            const float& WVK, const float& WDEPTH, cfloat* CFORCE, cfloat* CMOMT, const std::int32_t& EDUNIT,
            const std::int32_t& NBUG, const std::int32_t& WETELM, const float& VCUR2, const cfloat* BASVEL,
            const std::int32_t& DRGFLG, const cfloat& DELPHI, const cfloat& DELTHA, const float& WFREQ,
            const std::int32_t& KBD, const float& EXTAMP, const float& WVAMP, std::int32_t& PIERCE, cfloat& CWPFRC,
            const logical& GET_TOP_DRAG, cfloat& CQDBOT, cfloat& CQDTOP) {
  const float* n = DIRMEM;
  plane_check(n, EDUNIT);
  for (int j = 0; j < 3; ++j) {
    CFORCE[j] = cfloat(0.0f, 0.0f);
    CMOMT[j] = cfloat(0.0f, 0.0f);
  }
  CWPFRC = CQDBOT = CQDTOP = cfloat(0.0f, 0.0f);
  const float L = LEN;
  const float zb = RBASE[2];
  const float zt = L * n[2] + zb;
  const bool debug = NBUG != 0;
  if (debug) trace(EDUNIT, "ZTOP, LEN, DIRMEM(3)", {zt, L, n[2]});

  // Waterline crossing.
  PIERCE = 0;
  if (zt * zb < 0.0f) PIERCE = zt > 0.0f ? 1 : -1;
  const float lw = PIERCE != 0 ? -zb / n[2] : L;
  const std::int32_t WETVAL = WETELM == 5 ? 1 : WETELM == 6 ? 2 : WETELM == 4 ? 3 : WETELM;
  const bool dry = zb > 0.0f && zt > 0.0f;
  if (dry && WETVAL == 0) return;

  Portion portions[2];
  int count = 0;
  const bool both = WETVAL == 1 || WETVAL == 2;
  if (PIERCE == 1) {
    portions[count++] = {true, false};
    if (both) portions[count++] = {false, true};
  } else if (PIERCE == -1) {
    if (both) portions[count++] = {true, true};
    portions[count++] = {false, false};
  } else {
    portions[count++] = {true, zb > 0.0f};
  }

  // Depth terms. The pressure's two depth terms are formed with their
  // exponents combined, e^(X - 2kd) and e^(-conj X) over 1 + e^(-2kd), each at
  // most 1 below the water: taken apart as e^X, e^kd and their quotients they
  // overflow a float (or, clipped at e^70, come out wrong) for a member that
  // rises from below 70/k.
  const float k = WVK;
  const float twokd = 2.0f * k * WDEPTH;
  const float q = std::exp(-twokd);
  const float plus = 1.0f + q, minus = 1.0f - q;
  // For the trace: e^kd (kd at most 70) and 1/(2 cosh kd).
  const float Ed = std::exp(std::min(k * WDEPTH, kOverflow));
  const float C = 1.0f / (Ed + 1.0f / Ed);
  const cfloat kappa[3] = {cfloat(KX, 0.0f), cfloat(KY, 0.0f), cfloat(0.0f, -k)};
  const cfloat kbar[3] = {std::conj(kappa[0]), std::conj(kappa[1]), std::conj(kappa[2])};
  const float kxk = k != 0.0f ? KX / k : 0.0f, kyk = k != 0.0f ? KY / k : 0.0f;
  // The rate of change of the member velocity along the axis.
  const cfloat rot_step[3] = {n[2] * DELPHI, -DELTHA, -n[0] * DELPHI};
  bool first = true;

  for (int p = 0; p < count; ++p) {
    const Portion& por = portions[p];
    const float s0 = por.from_base ? 0.0f : lw;
    const float ell = por.from_base ? (PIERCE != 0 ? lw : L) : L - lw;
    float r0[3];
    for (int j = 0; j < 3; ++j) r0[j] = por.from_base ? RBASE[j] : RBASE[j] + lw * n[j];
    cfloat kp[3] = {kappa[0], kappa[1], por.above ? cfloat(0.0f, 0.0f) : kappa[2]};
    const cfloat a = CXDOTP(kappa, n);
    const cfloat ap = CXDOTP(kp, n);
    const cfloat X0 = -kI * CXDOTP(kp, r0);
    if (debug) {
      trace(EDUNIT, "KAPPA, DIRMEM, KAPPA.DIRMEM", {KX, KY, -k, n[0], n[1], n[2], a.real(), a.imag()});
      trace(EDUNIT, "R0, X0", {r0[0], r0[1], r0[2], X0.real(), X0.imag()});
    }
    const cfloat Xl = -kI * a * ell;
    const float T = std::fabs(Xl.real());
    // The two depth terms (over 1 + e^-2kd) at the portion's start and end.
    const cfloat D1s = std::exp(X0 - twokd), D1e = std::exp(X0 + Xl - twokd);
    const cfloat D2s = std::exp(-std::conj(X0)), D2e = std::exp(-std::conj(X0) - std::conj(Xl));
    if (debug) trace(EDUNIT, "X0, XL", {X0.real(), X0.imag(), Xl.real(), Xl.imag()});
    if (k * zb + T < kDeepCutoff) return;
    growth_warnings(T, por.above, WFREQ, ell, EDUNIT);

    if (DRGFLG == 0) {
      // Inertia mode: closed-form line integrals.
      // I1 e^(X0 - 2kd), I2 e^(-conj X0), M1 e^(X0 - 2kd), M2 e^(-conj X0),
      // all over 1 + e^-2kd: the line integrals of the two depth terms and
      // their first moments.
      const bool singular = std::abs(Xl) <= kSingular;
      cfloat G1, G2, H1, H2;
      if (singular) {
        G1 = cfloat(0.0f, -ell) * D1s / plus;
        G2 = cfloat(0.0f, -ell) * D2s / plus;
        H1 = 0.5f * ell * ell * D1s / plus;
        H2 = 0.5f * ell * ell * D2s / plus;
      } else {
        G1 = (D1e - D1s) / a / plus;
        G2 = (D2e - D2s) / std::conj(a) / plus;
        const cfloat c = 1.0f / (-kI * a);
        const cfloat cp = -std::conj(c);
        H1 = ((c * ell - c * c) * D1e + c * c * D1s) / plus;
        H2 = ((cp * ell - cp * cp) * D2e + cp * cp * D2s) / plus;
      }
      cfloat F[3];
      for (int j = 0; j < 3; ++j) {
        F[j] = -(kappa[j] * G1 + kbar[j] * G2);
        CFORCE[j] += F[j];
      }
      if (PIERCE != 0 && WETVAL != 1 && WETELM != 4 && first) {
        const float rw[3] = {RBASE[0] + lw * n[0], RBASE[1] + lw * n[1], 0.0f};
        const float kh[3] = {KX, KY, 0.0f};
        const float phase = DOTP(kh, rw);
        CWPFRC = cfloat(std::cos(phase), -std::sin(phase)) / std::fabs(n[2]);
      }
      cfloat N[3];
      CXPROD(n, kappa, N);
      for (int j = 0; j < 3; ++j) CMOMT[j] += kI * (H1 * N[j] + H2 * std::conj(N[j]));
      if (!por.from_base) {
        const float arm[3] = {r0[0] - RBASE[0], r0[1] - RBASE[1], r0[2] - RBASE[2]};
        cfloat AxF[3];
        CXPROD(arm, F, AxF);
        for (int j = 0; j < 3; ++j) CMOMT[j] += AxF[j];
      }
      if (debug) {
        trace(EDUNIT, "SNGLAR, WETELM, ABS(XL), ED", {singular ? 1.0f : 0.0f, static_cast<float>(WETELM),
                                                      std::abs(Xl), Ed});
        trace(EDUNIT, "G1, G2, H1, H2", {G1.real(), G1.imag(), G2.real(), G2.imag(), H1.real(), H1.imag(),
                                         H2.real(), H2.imag()});
        trace(EDUNIT, "1/(2 COSH KD), N", {C, N[0].real(), N[0].imag(), N[1].real(), N[1].imag(), N[2].real(),
                                           N[2].imag()});
      }
    } else {
      // Drag mode: Simpson's rule along the portion.
      std::int32_t NSIMP = memfrc_simpson_points(k * ell);
      if (debug) {
        trace(EDUNIT, "WETELM, DRGFLG, KBD, VCUR2, WFREQ, EXTAMP, WVAMP",
              {static_cast<float>(WETELM), static_cast<float>(DRGFLG), static_cast<float>(KBD), VCUR2, WFREQ,
               EXTAMP, WVAMP});
        trace(EDUNIT, "BASVEL, DELPHI, DELTHA",
              {BASVEL[0].real(), BASVEL[0].imag(), BASVEL[1].real(), BASVEL[1].imag(), BASVEL[2].real(),
               BASVEL[2].imag(), DELPHI.real(), DELPHI.imag(), DELTHA.real(), DELTHA.imag()});
        NSIMP = asked_simpson_points(NSIMP, EDUNIT, KBD);
      }
      const float delta = ell / static_cast<float>(NSIMP - 1);
      cfloat V1(0.0f, 0.0f), V2(0.0f, 0.0f);
      if (WVAMP != 0.0f) {
        V1 = WFREQ * D2s / minus;
        V2 = WFREQ * D1s / minus;
      }
      const cfloat P = std::exp(-kI * ap * delta);
      cfloat um[3];
      for (int j = 0; j < 3; ++j) {
        um[j] = BASVEL[j];
        if (!por.from_base) um[j] += kI * WFREQ * lw * rot_step[j];
      }
      const cfloat dum[3] = {kI * WFREQ * delta * rot_step[0], kI * WFREQ * delta * rot_step[1],
                             kI * WFREQ * delta * rot_step[2]};
      for (std::int32_t pt = 1; pt <= NSIMP; ++pt) {
        const float sp = s0 + static_cast<float>(pt - 1) * delta;
        const float w = (pt == 1 || pt == NSIMP) ? 1.0f : (pt % 2 == 0 ? 4.0f : 2.0f);
        const cfloat uw[3] = {(V1 + V2) * kxk, (V1 + V2) * kyk, kI * (V1 - V2)};
        float wave2 = 0, member2 = 0, cross = 0;
        for (int j = 0; j < 3; ++j) {
          wave2 += ABS2(uw[j]);
          member2 += ABS2(um[j]);
          cross += (uw[j] * std::conj(um[j])).real();
        }
        const float VREL2 =
            VCUR2 + 0.5f * (WVAMP * WVAMP * wave2 + EXTAMP * EXTAMP * member2) - WVAMP * EXTAMP * cross;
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
        if (pt == NSIMP && GET_TOP_DRAG) {
          if (PIERCE == 0) {
            CQDTOP = VREL * ra;
          } else if (PIERCE == -1) {
            CQDTOP = VREL * ra;
            CQDBOT = cfloat(0.0f, 0.0f);
          }
        }
        if (debug) {
          trace(EDUNIT, "DELTA, S, VREL2, KX/K, KY/K, WEIGHT", {delta, sp, VREL2, kxk, kyk, w});
          trace(EDUNIT, "P, V1, V2", {P.real(), P.imag(), V1.real(), V1.imag(), V2.real(), V2.imag()});
          trace(EDUNIT, "MEMBER VELOCITY STEP, UM, UW",
                {dum[0].real(), dum[0].imag(), dum[1].real(), dum[1].imag(), dum[2].real(), dum[2].imag(),
                 um[0].real(), um[0].imag(), um[1].real(), um[1].imag(), um[2].real(), um[2].imag(),
                 uw[0].real(), uw[0].imag(), uw[1].real(), uw[1].imag(), uw[2].real(), uw[2].imag()});
        }
        for (int j = 0; j < 3; ++j) um[j] += dum[j];
        V2 = V2 * P;
        V1 = V1 / std::conj(P);
      }
    }
    first = false;
  }
}

}  // namespace harlox
