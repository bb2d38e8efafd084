/*
 * Works out drag and drift loads over the draft of a member in waves and current, by two routes
 * that share one depth grid and the case, profile and wave records, which must be filled first.
 * G_FRC_PREP takes the spectral route: velocity spectra by depth give standard deviations, these
 * give Gaussian averages of the quadratic drag, and DFC_ALIGN supplies drift coefficients by
 * frequency. FCF_SUB_Z and GISUB_Z instead average the cycle-mean drag of SUB_SURF_DRAG_Z over
 * Rayleigh-distributed amplitudes.
 */
#include "environment/member_drag.hpp"

#include <algorithm>
#include <cmath>

#include "environment/cylinder_drift.hpp"
#include "environment/drag_integrals.hpp"
#include "environment/drift.hpp"
#include "environment/drift_spectrum.hpp"
#include "environment/profile.hpp"
#include "environment/simpson.hpp"
#include "environment/user_drift.hpp"
#include "environment/wavecurrent.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/curprof.hpp"
#include "records/himem.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/grid.hpp"
#include "spectra/moments.hpp"
#include "util/degrees.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

using cfloat = std::complex<float>;

constexpr float kRootTwoPi = 2.50662827f;        // s = sqrt(2 pi)
constexpr float kRootTwo = 1.41421354f;
constexpr float kPi = 3.1415927f;
constexpr float kLargeMean = 8.0f;               // beyond it the Gaussian integrals take their limits
constexpr float kSmallCurrent = 1.0e-4f;
// Beyond 5.5 the Rayleigh distribution holds only exp(-5.5 * 5.5 / 2), about 3e-7 of the
// probability.
constexpr float kAmplitudeRange = 5.5f;          // normalised amplitudes of the Rayleigh average

float knots_factor() { return tpcm.NUNTS == kUnitsEnglish ? 1.687f : 0.5142f; }

// The depth grid of the draft: NDEPTHQ points from the still-water line.
struct DepthGrid {
  std::int32_t n;  // points
  float dz;        // step, length
  float z(std::int32_t j) const { return -static_cast<float>(j - 1) * dz; }  // elevation of point j (<= 0)
};
// Lowers NDEPTHQ in the caller's variable to what the fixed work arrays hold, so this must run
// before they are indexed. The count must be at least 2, as the step divides by the count less
// one. A draft of 100 with 11 points gives a step of 10, from z = 0 down to z = -100.
DepthGrid depth_grid(std::int32_t& NDEPTHQ) {
  NDEPTHQ = std::min(NDEPTHQ, kMostDepthPoints);
  return {NDEPTHQ, tpcm.v1.DRAFT / static_cast<float>(NDEPTHQ - 1)};
}

// Local current component along the waves at elevation z, length/s; none
// without current.
float current_along(float z, float WAVHDG) {
  const TPCM& t = tpcm;
  if (t.LCURNT == 0) return 0.0f;
  const CURPROF& p = curprof;
  // Elevations are negative downwards while the profile is looked up by positive depth.
  const float depth = -z;
  return GET_VCX_LOC(depth, t.CURSPD, t.CURHDG, WAVHDG, p.DPTHIPF.data(), p.VELIPF.data(), p.CURHDGPF.data(),
                     p.NCURNTPF) *
         knots_factor();
}

// The member's horizontal motion at elevation z: magnitude and phase (rad).
struct Motion {
  float R;
  float phi;
};
// Adds to h the rotation a times its lever arm. DRAFT + z is the height above the bottom of the
// draft, so EFF_ROT_CTR counts from there too: with a draft of 100 and a centre at 40, the arm is
// 40 at z = -20 and 0 at z = -60.
Motion member_motion(cfloat h, cfloat a, float z, float EFF_ROT_CTR) {
  const cfloat c = h + (tpcm.v1.DRAFT + z - EFF_ROT_CTR) * a;
  return {std::abs(c), PHASE(c) / kDegPerRad};
}

// Gaussian integrals of one depth; a depth without relative motion takes
// the limit of a current that dominates it.
struct Gauss {
  float I0, I1, I2, IP0, M;
};
Gauss gauss_at(float V, float sigma, std::int32_t NXP) {
  Gauss g{};
  if (sigma > 0.0f) {
    g.M = V / sigma;
  } else {
    // The ratio V / sigma has no value here, so 16 with the sign of V takes its place, just to lie
    // past kLargeMean and select the limits in ISUB_N_GET.
    g.M = V > 0.0f ? 2.0f * kLargeMean : (V < 0.0f ? -2.0f * kLargeMean : 0.0f);
  }
  ISUB_N_GET(g.I0, g.I1, g.I2, g.IP0, g.M, NXP);
  return g;
}

// Per-call work of G_FRC_PREP, on the stack of the call.
struct PrepWork {
  Motion motion[kMostDepthPoints][kNarray];  // member motion by depth and frequency
  float S[kMostDepthPoints][kNarray];        // relative velocity spectra by depth
  float sigma[kMostDepthPoints];             // their standard deviations
  Gauss gauss[kMostDepthPoints];             // the Gaussian integrals by depth
  float D[kNarray];                          // aligned drift coefficients
  float psi[kNarray];                        // their flux angles
};

// WC is a non-const reference because GET_GVAR replaces a negative frequency by its size in place.
// Later calls with the same variable then see the positive value and give no second notice.
float density(float& WC, const float* a) {
  float g = 0.0f, gd = 0.0f, v2 = 0.0f, vd2 = 0.0f;
  GET_GVAR(WC, wavcom.W.data(), grid_points(), a, g, gd, v2, vd2);
  return g;
}
float cross_density(float& WC, const float* a, const float* b) {
  float g = 0.0f, gd = 0.0f;
  GET_GVAR2(WC, wavcom.W.data(), grid_points(), a, b, g, gd);
  return g;
}
float integral(const float* a) {
  float m0 = 0.0f, m2 = 0.0f;
  SMPINT(a, m0, m2);
  return m0;
}

}  // namespace

// With QZ_ERF as the error function, I0, I1 and I2 are sqrt(2 pi) times the averages of (x + M)|x
// + M| over a standard normal x, weighted by 1, x and x * x. I0 and I2 leave out the steady part
// M|M|, so they hold only what the waves add to the current's own drag. M = 0 gives I0 = I2 = 0
// and I1 = 4.
void ISUB_N_GET(float& I0, float& I1, float& I2, float& IP0, const float& M, const std::int32_t& NXP) {
  const float s = kRootTwoPi;
  // For a large M the terms of IP0 nearly cancel and the remainder is multiplied by M, which
  // single precision handles poorly, so the limits are set directly.
  if (std::fabs(M) > kLargeMean) {
    const float sg = M > 0.0f ? 1.0f : -1.0f;
    IP0 = 0.0f;
    I0 = s * sg;
    I2 = 3.0f * s * sg;
    I1 = 2.0f * std::fabs(M) * s;
    return;
  }
  const float E = QZ_ERF(M / kRootTwo, NXP);
  const float T = s * E;
  const float G = 2.0f * std::exp(-M * M / 2.0f);
  IP0 = M * (M * T + G - s * std::fabs(M));
  I0 = IP0 + T;
  I2 = IP0 + 3.0f * T;
  I1 = 2.0f * G + 2.0f * M * T;
}

float GET_VCX_LOC(const float& Z, const float& CURSPD, const float& CURHDG, const float& WAVHDG,
                  const float* DPTHIPF, const float* VELIPF, const float* CURHDGPF, const std::int32_t& NCURNTPF) {
  float speed = 0.0f;
  float heading = 0.0f;
  profile_current(Z, CURSPD, CURHDG, DPTHIPF, VELIPF, CURHDGPF, NCURNTPF, speed, heading);
  return speed * std::cos((heading - WAVHDG) / kDegPerRad);
}

void DFC_ALIGN(float& DRFTC_TOT, float& FLUXANG_TO_WVK, const std::int32_t& IW, const std::int32_t& DOUSER,
               std::string_view USERDAT, const float& COSTHETACW, const float& SINTHETACW, const float& RELANG,
               std::string_view /*CLDBY*/, const std::int32_t& IWAVID) {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  const float g = wavcom.G;
  const float h = t.DEPTH;
  const float scale = std::sqrt(h / g);
  const bool current = t.LCURNT != 0;
  const float U = current ? t.CURSPD * knots_factor() : 0.0f;
  const float Ux = COSTHETACW * U;
  const float Uy = SINTHETACW * U;
  float k = wavcom.WVK(IW);
  float w = wavcom.W(IW);
  float C = 1.0f;
  float A = 0.0f;
  FLUXANG_TO_WVK = 0.0f;
  if (current) {
    // Below this size the current along the waves leaves the wave number at its grid value, and
    // the dispersion solve is skipped.
    if (std::fabs(Ux) >= kSmallCurrent) {
      float kappa = 0.0f;
      WAVCURVEC(wavcom.W(IW) * scale, Ux / std::sqrt(g * h), kappa);
      // No wave exists at this frequency against the current: the coefficient is 0 and the flux
      // angle keeps the 0 set above.
      if (kappa <= 0.0f) {
        DRFTC_TOT = 0.0f;
        return;
      }
      k = kappa / h;
    }
    w = wavcom.W(IW) - Ux * k;
  }
  const float cg = GRPVEL(k, w, h, g);
  if (current) {
    // C is the squared length of the group velocity plus the current, over cg squared. A is the
    // direction the energy comes from, and half a turn more gives its travel relative to the
    // waves. With cg = 20, Ux = 0 and Uy = 20, C is 2, A is -135 degrees and the flux angle 45
    // degrees.
    C = 1.0f + 2.0f * Ux / cg + U * U / (cg * cg);
    const float q = cg * std::sqrt(C);
    A = std::atan2(-Uy / q, -(Ux + cg) / q);
    FLUXANG_TO_WVK = A + kPi;
  }
  float D = 0.0f;
  float F = 1.0f;
  if (DOUSER == 0) {
    // In deep water cg is half of sqrt(g / k), so F becomes 1; it departs from 1 only through
    // finite depth.
    F = 2.0f * std::sqrt(k / g) * cg;
    // Half the mean of the two sizes: 60 and 80 give 35.
    const float r = (pascom.MENWLX + pascom.MENWLY) / 4.0f;
    float kc = 0.0f;
    const float D0 = CYLDFT(w * scale, r, v.DRAFT, h, kc, IW, grid_points(), t.EDUNIT, platform::kKeyboardUnit);
    const float m = relative_motion_factor(kc, IWAVID);
    D = D0 * (t.LEG_CYL_DFC != 0 ? m : std::sqrt(m));
  } else {
    // CURCOR chooses between the frequency shifted by the current and the grid frequency; without
    // current the two are equal.
    const float wt = v.CURCOR != 0 ? w : wavcom.W(IW);
    // The table is looked up by the attack angle in vessel axes: with current
    // the flux angle (from the wave direction) is turned back into them, so
    // that it tends to RELANG as the current vanishes.
    const float angle = current ? A + RELANG - kPi : RELANG;
    D = DRFTCB(wt, 1, angle, t.EDUNIT, platform::kKeyboardUnit, USERDAT);
  }
  DRFTC_TOT = D * C * F;
}

// Writes each depth's relative motion as a complex number, e + R sin P - i R cos P, and returns
// the squared size of the first times the conjugate of the second. That equals the product of the
// two squared sizes, so equal depths and motions give the square of the spectrum factor in
// G_FRC_PREP.
float RAOFUN_Z(const float& K, const float& XCOL, const float& Z1, const float& Z2, const float& R1, const float& PQ1,
               const float& R2, const float& PQ2) {
  const float P1 = PQ1 + K * XCOL;
  const float P2 = PQ2 + K * XCOL;
  const float e1 = std::exp(K * Z1);
  const float e2 = std::exp(K * Z2);
  const float re = e1 * e2 + e1 * R2 * std::sin(P2) + e2 * R1 * std::sin(P1) + R1 * R2 * std::cos(P1 - P2);
  const float im = R1 * R2 * std::sin(P1 - P2) + e1 * R2 * std::cos(P2) - e2 * R1 * std::cos(P1);
  return re * re + im * im;
}

float RAOFUN(const float& K, const float& XCOL, const float& Z1, const float& Z2, const float& RAOIN,
             const float& PHASEIN) {
  return RAOFUN_Z(K, XCOL, Z1, Z2, RAOIN, PHASEIN, RAOIN, PHASEIN);
}

// Keeps only the part in phase with the wave; the R cos term carried by RAOFUN_Z is left out, so
// the result can be negative.
float REL_RAO(const float& K, const float& Z, const float& XCOL, const float& RAOIN, const float& PHASEIN) {
  return std::exp(K * Z) + RAOIN * std::sin(K * XCOL + PHASEIN);
}

void G_FRC_PREP(float& WC, float& FSURF, float& FSUB, float& FWDRFT_PAR, float& FWDRFT_PRP, float& FLXANG_AVG,
                float& SFX_RR, float& SFX_BB, float& SFX_WD, float& SFX_BR, float& SFX_WB, float& SFX_WR,
                float& VS_COR, const std::int32_t& LVARST, const float* PSD, const float& SIG0WV, const float& /*VCXQ*/,
                const float& XCOL, const float& EFF_ROT_CTR, const std::complex<float>* H_RAO,
                const std::complex<float>* A_RAO, const std::int32_t& NXP, const std::int32_t& DOUSER,
                const std::int32_t& /*DRFTYP*/, std::string_view USERDAT, const float& RELANG,
                const logical& /*FRSTIM*/, std::string_view CLDBY, const float& COSTHETACW, const float& SINTHETACW,
                const float& WAVHDG_LOC, const std::int32_t& IWAVID, std::int32_t& NDEPTHQ) {
  const DepthGrid dg = depth_grid(NDEPTHQ);
  const std::int32_t nd = dg.n;
  const std::int32_t nw = grid_points();
  const WAVCOM& wv = wavcom;
  const float s = kRootTwoPi;
  PrepWork work;
  float CC[kNarray] = {};
  float V[kMostDepthPoints] = {};
  float B[kMostDepthPoints] = {};

  // Relative velocity spectra by depth, the surface co-spectrum.
  for (std::int32_t j = 1; j <= nd; ++j) {
    V[j - 1] = current_along(dg.z(j), WAVHDG_LOC);
    float* S = work.S[j - 1];
    std::fill(S, S + kNarray, 0.0f);
    for (std::int32_t i = 1; i <= nw; ++i) {
      const Motion m = member_motion(H_RAO[i - 1], A_RAO[i - 1], dg.z(j), EFF_ROT_CTR);
      work.motion[j - 1][i - 1] = m;
      const float k = wv.WVK(i);
      const float e = std::exp(k * dg.z(j));
      const float ps = m.phi + k * XCOL;
      S[i - 1] = wv.W2(i) * PSD[i - 1] * (e * e + 2.0f * e * m.R * std::sin(ps) + m.R * m.R);
      // The first depth point is the still-water line, where the exponential is 1.
      if (j == 1) CC[i - 1] = wv.W(i) * PSD[i - 1] * (1.0f + m.R * std::sin(ps));
    }
  }
  for (std::int32_t j = 0; j < nd; ++j) {
    const float var = integral(work.S[j]);
    work.sigma[j] = std::sqrt(std::fabs(var));
    work.gauss[j] = gauss_at(V[j], work.sigma[j], NXP);
    B[j] = work.gauss[j].I0 * var;
  }
  const float sigma1 = work.sigma[0];
  const float M1 = work.gauss[0].M;
  const float denom = sigma1 * SIG0WV;
  // Without wave energy or surface relative motion there is no correlation.
  VS_COR = denom > 0.0f ? integral(CC) / denom : 0.0f;
  // This is half of I1 as ISUB_N_GET computes it below its large-M limit.
  const float gamma_s = 2.0f * std::exp(-M1 * M1 / 2.0f) + M1 * s * QZ_ERF(M1 / kRootTwo, NXP);
  FSURF = 2.0f * sigma1 * sigma1 * SIG0WV * VS_COR * gamma_s / s;
  float sum = 0.0f;
  for (std::int32_t j = 1; j <= nd; ++j) sum += simpson_weight(j, nd) * B[j - 1];
  FSUB = (dg.dz / 3.0f) * sum / 7.51988506f;

  // Mean drift along and across the waves.
  float P[kNarray] = {};
  float Q[kNarray] = {};
  for (std::int32_t i = 1; i <= nw; ++i) {
    DFC_ALIGN(work.D[i - 1], work.psi[i - 1], i, DOUSER, USERDAT, COSTHETACW, SINTHETACW, RELANG, CLDBY, IWAVID);
    P[i - 1] = PSD[i - 1] * work.D[i - 1] * std::cos(work.psi[i - 1]);
    Q[i - 1] = PSD[i - 1] * work.D[i - 1] * std::sin(work.psi[i - 1]);
  }
  FWDRFT_PAR = integral(P);
  FWDRFT_PRP = integral(Q);
  FLXANG_AVG = std::atan2(FWDRFT_PRP, FWDRFT_PAR);
  // For a mean-only call the SFX outputs and WC stay as the caller passed them, so the SFX values
  // must not be read then.
  if (LVARST == 0) return;

  const float I1s = work.gauss[0].I1;
  SFX_RR = sigma1 * sigma1 * I1s * I1s * density(WC, CC) / kPi;
  SFX_WD = density(WC, P);
  SFX_WR = 2.0f * sigma1 * I1s * cross_density(WC, P, CC) / s;

  // Submerged drag: every depth pair.
  float pairs = 0.0f;
  float T[kNarray] = {};
  for (std::int32_t j1 = 1; j1 <= nd; ++j1) {
    const Gauss& g1 = work.gauss[j1 - 1];
    // The product is symmetric in the two depths, so only j2 <= j1 is computed and pairs off the
    // diagonal count twice.
    for (std::int32_t j2 = 1; j2 <= j1; ++j2) {
      const Gauss& g2 = work.gauss[j2 - 1];
      for (std::int32_t i = 1; i <= nw; ++i) {
        const Motion& m1 = work.motion[j1 - 1][i - 1];
        const Motion& m2 = work.motion[j2 - 1][i - 1];
        const float a = wv.W2(i) * PSD[i - 1];
        T[i - 1] = std::sqrt(a * a * RAOFUN_Z(wv.WVK(i), XCOL, dg.z(j1), dg.z(j2), m1.R, m1.phi, m2.R, m2.phi));
      }
      const float G12 = density(WC, T);
      // Since I0 = IP0 + T and I2 = IP0 + 3T, the IP0 terms cancel and the bracket equals 2 * T1 *
      // T2. A change to one of these integrals in ISUB_N_GET must keep that cancellation.
      const float F =
          (0.5f * (g1.I2 * g2.I2 - 5.0f * g1.I0 * g2.I0) + g1.IP0 * g2.I0 + g2.IP0 * g1.I0) * G12;
      const float w = simpson_weight(j1, nd) * simpson_weight(j2, nd);
      pairs += j1 == j2 ? w * F : 2.0f * w * F;
    }
  }
  SFX_BB = dg.dz * dg.dz * pairs / 56.5486679f;

  // Cross densities with the submerged drag.
  float G1 = 0.0f;
  float G2 = 0.0f;
  float SNV[kNarray] = {};
  float SVV[kNarray] = {};
  float SPV[kNarray] = {};
  for (std::int32_t j = 1; j <= nd; ++j) {
    const Gauss& g = work.gauss[j - 1];
    // This difference is 2T, free of IP0.
    const float X = g.I2 - g.I0;
    for (std::int32_t i = 1; i <= nw; ++i) {
      const float k = wv.WVK(i);
      const Motion& ms = work.motion[0][i - 1];
      const Motion& mb = work.motion[j - 1][i - 1];
      const float RS = REL_RAO(k, 0.0f, XCOL, ms.R, ms.phi);
      const float RB = REL_RAO(k, dg.z(j), XCOL, mb.R, mb.phi);
      SNV[i - 1] = wv.W(i) * PSD[i - 1] * RB;
      SVV[i - 1] = wv.W2(i) * PSD[i - 1] * RS * RB;
      SPV[i - 1] = wv.W(i) * std::sqrt(std::fabs(work.D[i - 1] * std::cos(work.psi[i - 1]))) * PSD[i - 1] * RB;
    }
    const float wj = simpson_weight(j, nd);
    G1 += wj * X * cross_density(WC, SNV, SVV);
    // Given the same array twice, the cross form reduces to the plain density of that array.
    G2 += wj * X * cross_density(WC, SPV, SPV);
  }
  SFX_BR = sigma1 * G1 * I1s * dg.dz / 18.849556f;
  SFX_WB = G2 * dg.dz / 7.51988506f;
}

// The absolute value keeps the root real when rounding takes a nearly cancelled sum just below 0.
float F_SUB_Z(const float& R, const float& PHI1, const float& Q) {
  const float e = std::exp(Q);
  return std::sqrt(std::fabs(e * e + 2.0f * e * R * std::sin(PHI1) + R * R));
}

// Cycle mean of (1 + a sin)|1 + a sin| less the steady 1. Up to a = 1 the flow never reverses and
// the mean is a * a / 2. Above it the reversed part of the cycle counts negative. Both branches
// give 0.5 at a = 1, and a = 2 gives about 1.65.
float FCF_SUB_EXACT(const float& AA) {
  const float a = std::fabs(AA);
  if (a <= 1.0f) return a * a / 2.0f;
  const float r = std::sqrt(a * a - 1.0f);
  return (3.0f * r + std::asin(1.0f / a) + (1.0f + a * a) * std::atan(1.0f / r)) / kPi - 1.0f;
}

float SUB_SURF_DRAG_Z(const float& X, const std::complex<float>& HOR_WAV_RAO, const std::complex<float>& ANG_WAV_RAO,
                      const float& PHSHFT_W, const float& EFF_ROT_CTR, const float& WAVHDG_LOC, const float& SIG0WV,
                      const float& WPK_NB, const float& WAVK, std::int32_t& NDEPTHQ) {
  const DepthGrid dg = depth_grid(NDEPTHQ);
  float sum = 0.0f;
  for (std::int32_t j = 1; j <= dg.n; ++j) {
    const float z = dg.z(j);
    const Motion m = member_motion(HOR_WAV_RAO, ANG_WAV_RAO, z, EFF_ROT_CTR);
    const float V = current_along(z, WAVHDG_LOC);
    // Avoids the division by V and drops nothing: for large alpha the factor grows only like
    // alpha, hence like 1 / V, so its product with V squared tends to 0.
    if (V == 0.0f) continue;
    const float alpha = X * F_SUB_Z(m.R, m.phi + PHSHFT_W, WAVK * z) * SIG0WV * WPK_NB / V;
    // FCF_SUB_EXACT ignores the sign of alpha, so V * |V| alone gives the term its direction.
    sum += simpson_weight(j, dg.n) * FCF_SUB_EXACT(alpha) * V * std::fabs(V);
  }
  return (dg.dz / 3.0f) * sum;
}

namespace {

// The Rayleigh average over the normalised amplitude of SUB_SURF_DRAG_Z,
// times weight(x).
template <class Weight>
float rayleigh_average(const std::complex<float>& H, const std::complex<float>& A, float PHSHFT_W, float EFF_ROT_CTR,
                       std::int32_t NXP, float WAVHDG_LOC, float SIG0WV, float WPK_NB, float WAVK,
                       std::int32_t& NDEPTHQ, Weight weight) {
  const float h = kAmplitudeRange / static_cast<float>(NXP);
  float sum = 0.0f;
  for (std::int32_t m = 1; m <= NXP; ++m) {
    const float x = static_cast<float>(m - 1) * h;
    sum += simpson_weight(m, NXP) * x * std::exp(-x * x / 2.0f) * weight(x) *
           SUB_SURF_DRAG_Z(x, H, A, PHSHFT_W, EFF_ROT_CTR, WAVHDG_LOC, SIG0WV, WPK_NB, WAVK, NDEPTHQ);
  }
  return (h / 3.0f) * sum;
}

}  // namespace

float FCF_SUB_Z(const std::complex<float>& HOR_WAV_RAO, const std::complex<float>& ANG_WAV_RAO, const float& PHSHFT_W,
                const float& EFF_ROT_CTR, const std::int32_t& NXP, const float& WAVHDG_LOC, const float& SIG0WV,
                const float& WPK_NB, const float& WAVK, std::int32_t& NDEPTHQ) {
  return rayleigh_average(HOR_WAV_RAO, ANG_WAV_RAO, PHSHFT_W, EFF_ROT_CTR, NXP, WAVHDG_LOC, SIG0WV, WPK_NB, WAVK,
                          NDEPTHQ, [](float) { return 1.0f; });
}

// The weight averages to 0 because x * x has the Rayleigh mean 2, so a drag that does not depend
// on amplitude gives nothing. A drag c * x * x gives c * (8 / 2 - 2) = 2c over the full range.
float GISUB_Z(const std::complex<float>& HOR_WAV_RAO, const std::complex<float>& ANG_WAV_RAO, const float& PHSHFT_W,
              const float& EFF_ROT_CTR, const std::int32_t& NXP, const float& WAVHDG_LOC, const float& SIG0WV,
              const float& WPK_NB, const float& WAVK, std::int32_t& NDEPTHQ) {
  return rayleigh_average(HOR_WAV_RAO, ANG_WAV_RAO, PHSHFT_W, EFF_ROT_CTR, NXP, WAVHDG_LOC, SIG0WV, WPK_NB, WAVK,
                          NDEPTHQ, [](float x) { return x * x / 2.0f - 1.0f; });
}

}  // namespace harlox
