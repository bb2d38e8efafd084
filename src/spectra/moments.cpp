#include "spectra/moments.hpp"

#include <cassert>
#include <cmath>
#include <complex>

#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/grid.hpp"
#include "spectra/indices.hpp"
#include "util/degrees.hpp"
#include "util/tables.hpp"

namespace harlox {

// The sea density at frequency x of a spectrum on the falling grid W(1..n):
// 0 outside the grid's frequency range, else on the straight line between
// the two grid points around it.
float grid_density(const float* W, const float* S, std::int32_t n, float x) {
  if (x > W[0] || x < W[n - 1]) return 0.0f;
  std::int32_t IER = 0;
  std::int32_t MIN = 0;
  BSRCH(W, x, IER, MIN, n);
  float v = 0.0f;
  INTERP(W, S, x, v, MIN);
  return v;
}

namespace {

// Simpson's DT/3 times the Jacobian 1/(2 pi): DT/(6 pi).
constexpr float kSixPi = 18.849556f;
// Simpson's 3/8 rule, 3 DT/8 times 1/(2 pi): DT/(16 pi/3).
constexpr float kSixteenPiThirds = 16.755161f;
// The trapezoid, DT/2 times 1/(2 pi): DT/(4 pi).
constexpr float kFourPi = 12.566371f;

// Composite Simpson over points 1..n (n odd, at least 3) of f, times DT/(6 pi).
float simpson(const float* f, std::int32_t n, float DT) {
  float SUMO = 0.0f;
  float SUME = 0.0f;
  for (std::int32_t j = 1; j <= n - 2; j += 2) {
    SUMO = SUMO + f[j - 1];
    SUME = SUME + f[j];
  }
  return (2.0f * SUMO + 4.0f * SUME - f[0] + f[n - 1]) * DT / kSixPi;
}

// Simpson's 3/8 rule over the four points f[0..3], times 1/(2 pi).
float three_eighths(const float* f, float DT) {
  return (f[0] + 3.0f * f[1] + 3.0f * f[2] + f[3]) * DT / kSixteenPiThirds;
}

float period_integral(const float* f, std::int32_t n, float DT) {
  if (n < 2) return 0.0f;
  if (n == 2) return (f[0] + f[1]) * DT / kFourPi;
  if (n % 2 == 1) return simpson(f, n, DT);
  // An even count: Simpson over the first n - 3 points (an odd count), 3/8
  // over the last three intervals.
  const std::int32_t k = n - 3;
  const float head = k >= 3 ? simpson(f, k, DT) : 0.0f;
  return head + three_eighths(f + (k - 1), DT);
}

// Which reference transfer and scaling a degree of freedom's block takes.
struct Transfer {
  bool SRGFLG = false;  // surge at the centre of gravity: less the pitch-centre arm times pitch
  bool SWYFLG = false;  // sway at the centre of gravity: plus the roll-centre arm times roll
  bool ROLFLG = false;  // roll torque less the sway force term
  bool PITFLG = false;  // pitch torque plus the surge force term
  bool HEVFLG = false;  // force or torque scaled by the wave number
};

Transfer transfer_of(std::int32_t LCNRAO) {
  const HIMEM& h = himem;
  Transfer f;
  f.HEVFLG = h.LFRFLG == 1 && LCNRAO != h.LCNHV;
  if (tpcm.LCGFLG == 1) {
    if (h.LFRFLG == 1) {
      f.ROLFLG = LCNRAO == h.LCNROL;
      f.PITFLG = LCNRAO == h.LCNPIT;
    } else {
      f.SRGFLG = LCNRAO == h.LCNSG;
      f.SWYFLG = LCNRAO == h.LCNSWY;
    }
  }
  return f;
}

}  // namespace

namespace {

// Monotone in the direction of its end values (flat steps allowed).
bool monotone(const float* w, std::int32_t n) {
  const bool up = w[0] <= w[n - 1];
  for (std::int32_t i = 1; i < n; ++i) {
    if (up ? w[i] < w[i - 1] : w[i] > w[i - 1]) return false;
  }
  return true;
}

// A table that turns back (encounter frequencies in following seas): the
// first interval whose ends enclose x, or, when none does, the end interval
// whose end value lies nearer x.
std::int32_t first_bracket(const float* w, std::int32_t n, float x) {
  for (std::int32_t i = 1; i < n; ++i) {
    const float lo = std::fmin(w[i - 1], w[i]);
    const float hi = std::fmax(w[i - 1], w[i]);
    if (lo <= x && x <= hi) return i;
  }
  return std::fabs(x - w[0]) <= std::fabs(x - w[n - 1]) ? 1 : n - 1;
}

}  // namespace

// The transfer function at frequency x from the table (WENC, CENC) of n
// points, on the straight line of its interval (extended outside the
// table). Two equal neighbouring frequencies give the first one's value.
std::complex<float> encounter_resample(const float* WENC, const std::complex<float>* CENC, std::int32_t n, float x) {
  if (n < 2) return CENC[0];
  std::int32_t MIN = 0;
  if (monotone(WENC, n)) {
    std::int32_t IER = 0;
    BSRCH(WENC, x, IER, MIN, n);
  } else {
    MIN = first_bracket(WENC, n, x);
  }
  if (WENC[MIN] == WENC[MIN - 1]) return CENC[MIN - 1];
  std::complex<float> H;
  CINTRP(WENC, CENC, x, H, MIN);
  return H;
}


void period_moments(const float* S, const float* W2, std::int32_t NWP, float DT, float& m0, float& m2) {
  float f[kNarray];
  float g[kNarray];
  const std::int32_t n = NWP < 0 ? 0 : (NWP > kNarray ? kNarray : NWP);
  for (std::int32_t i = 0; i < n; ++i) {
    f[i] = S[i] * W2[i];
    g[i] = S[i] * (W2[i] * W2[i]);
  }
  m0 = period_integral(f, n, DT);
  m2 = period_integral(g, n, DT);
}

void SMPINT(const float* PSDEN, float& VAR, float& VARDOT) {
  period_moments(PSDEN, wavcom.W2.data(), grid_points(), wavcom.DT, VAR, VARDOT);
}

void SMPIN2(const float* PSDEN, const std::int32_t& LSIG) {
  HIMEM& h = himem;
  float m0 = 0.0f;
  float m2 = 0.0f;
  period_moments(PSDEN, h.rldum_at(h.LCNW2), grid_points(), wavcom.DT, m0, m2);
  h.RLDUM(LSIG) = m0;
  h.RLDUM(LSIG + 1) = m2;
}

void GRPSPC(const float* PSDQ, float& GRPPSD, const float& WFREQ) {
  const std::int32_t n = grid_points();
  GRPPSD = 0.0f;
  if (n < 2) return;
  const float* W = wavcom.W.data();
  const float XC = WFREQ / 2.0f;
  float GPSD[kNarray];
  for (std::int32_t i = 0; i < n; ++i) {
    const float WP = std::fabs(W[i] + XC);
    const float WM = std::fabs(W[i] - XC);
    GPSD[i] = grid_density(W, PSDQ, n, WM) * grid_density(W, PSDQ, n, WP);
  }
  float VAR = 0.0f;
  float VARDOT = 0.0f;
  SMPINT(GPSD, VAR, VARDOT);
  GRPPSD = 8.0f * VAR;
}

void STATCP(const float* RAOSQ, const std::int32_t& LWPSD, const std::int32_t& LSIG) {
  HIMEM& h = himem;
  const std::int32_t n = grid_points();
  const float* S = h.rldum_at(LWPSD);
  for (h.IW = 1; h.IW <= n; ++h.IW) h.PSD(h.IW) = RAOSQ[h.IW - 1] * S[h.IW - 1];
  SMPIN2(h.PSD.data(), LSIG);
}

void STATCM(const std::int32_t& LCNRAO, const std::int32_t& LWPSD, const std::int32_t& LSIG) {
  HIMEM& h = himem;
  const TPCM& t = tpcm;
  const std::int32_t n = grid_points();
  assert(wavcom.IRAO >= 1 && wavcom.IRAO <= kHeadingRoom);

  const float BETA = (h.RAOANG(wavcom.IRAO) - t.v1.VGLDIR) / kDegPerRad;
  const float VCOMP = t.v1.VFWD * std::cos(BETA);
  const float CTMPR = h.VTCRR - t.v1.VKG;
  const float CTMPP = h.VTCRP - t.v1.VKG;
  const float CTMPRF = h.GMT != 0.0f ? CTMPR / h.GMT : 0.0f;
  const float CTMPPF = h.GML != 0.0f ? CTMPP / h.GML : 0.0f;
  const Transfer f = transfer_of(LCNRAO);
  const bool moving = t.v1.VFWD != 0.0f;

  float WENCTR[kNarray];
  std::complex<float> CENCTR[kNarray];
  for (h.IW = 1; h.IW <= n; ++h.IW) {
    INDXUP();
    std::complex<float> H = h.CXDUM(LCNRAO + h.IW - 1);
    if (f.SRGFLG) {
      H = H - CTMPP * h.CXDUM(h.LPT);
    } else if (f.SWYFLG) {
      H = H + CTMPR * h.CXDUM(h.LRL);
    } else if (f.ROLFLG) {
      H = H - CTMPRF * h.CXDUM(h.LSW);
    } else if (f.PITFLG) {
      H = H + CTMPPF * h.CXDUM(h.LSG);
    }
    if (f.HEVFLG) H = H * h.RLDUM(h.LWK);
    if (moving) WENCTR[h.IW - 1] = h.RLDUM(h.LW) - h.RLDUM(h.LWK) * VCOMP;
    CENCTR[h.IW - 1] = H;
  }

  // The first loop left the indices at the last period, as this one would:
  // only the frequency of each period is needed here.
  const float* S = h.rldum_at(LWPSD);
  for (h.IW = 1; h.IW <= n; ++h.IW) {
    const std::complex<float> H =
        moving ? encounter_resample(WENCTR, CENCTR, n, h.RLDUM(h.LCNW + h.IW - 1)) : CENCTR[h.IW - 1];
    h.PSD(h.IW) = S[h.IW - 1] * (H.real() * H.real() + H.imag() * H.imag());
  }
  SMPIN2(h.PSD.data(), LSIG);
}

}  // namespace harlox
