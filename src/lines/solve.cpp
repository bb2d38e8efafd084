#include "lines/solve.hpp"

#include <array>
#include <span>

#include "lines/catenary.hpp"
#include "lines/shared.hpp"
#include "lines/zero_load.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/roots.hpp"

namespace harlox {

LOCITR locitr{};

void reset_locitr() { locitr = LOCITR{}; }

namespace {

// Tolerances and limits of the two searches.
constexpr float kSlopeTolerance = 1.0e-5f;
constexpr float kHeightTolerance = 0.01f;
constexpr float kWeightTolerance = 1.0e-5f;
constexpr float kWaterLineTolerance = 0.001f;
constexpr std::int32_t kIterationLimit = 100;
// Load units (kips or metric tons) per weight unit of the water density.
constexpr double kLoadPerDensityUnit = 1000.0;

// The first element with a negative scaled weight, 0 when none.
std::int32_t first_buoyant(std::int32_t NELEM) {
  for (std::int32_t i = 1; i <= NELEM; ++i) {
    if (lincom.SCLWT(i) < 0.0) return i;
  }
  return 0;
}

// The target height: DELTAZ, less the vessel's sinkage under the extra
// vertical pull of its lines when pull-down is on.
double target_height(double TOPTAN) {
  const LINCOM& L = lincom;
  if (tpcm.PULLDN == 0) return L.DELTAZ;
  const double extra = L.DPHLD * TOPTAN - zero_load_top_pull(L.TOPTEN, L.TOPANG, L.MIDLYR, L.ITYP);
  return L.DELTAZ - kLoadPerDensityUnit * tpcm.NLINE(1) * extra / (static_cast<double>(tpcm.v1.AWP) * tpcm.DWATR);
}

// What the slope pass of one line reads that stays fixed while its top slope
// is searched, gathered once per search rather than at every evaluation.
struct LinePass {
  std::int32_t n;          // elements of the line
  const float* SLEN;       // unstretched element lengths of its type (length)
  bool solid;              // the seabed stops the line (anchor type 1)
  std::int32_t last_buoy;  // last element with a negative scaled weight, 0 none
  double ds;               // seabed slope (tangent)
};

LinePass line_pass() {
  const LINCOM& L = lincom;
  const std::int32_t t = L.ITYP;
  LinePass p{tpcm.NELEM(t), tpcm.SLEN.at(1, t), tpcm.ANCTYP(t) == 1, 0, L.DSLOPE};
  for (std::int32_t i = p.n; i >= 1 && p.last_buoy == 0; --i) {
    if (L.SCLWT(i) < 0.0) p.last_buoy = i;
  }
  return p;
}

// The slopes down the line from TOPTAN, clamped where an element reaches a
// solid seabed below the last buoyant element, with the grounded length and
// the node secants; returns the line's drop, summed element by element as
// ZDIST sums it, while each element's end values are at hand.
double slope_pass(double TOPTAN, const LinePass& p) {
  LINCOM& L = lincom;
  const double* sclwt = L.SCLWT.data();
  const double* beta = L.BETA.data();
  double* tmptan = L.TMPTAN.data();
  double* secarr = L.SECARR.data();
  const double ds = p.ds;
  double grounded = 0.0;
  double drop = 0.0;
  double upper = TOPTAN;
  tmptan[0] = upper;
  secarr[0] = SECFCN(upper);
  for (std::int32_t i = 1; i <= p.n; ++i) {
    const double w = sclwt[i - 1];
    double lower = upper - w * p.SLEN[i - 1];
    if (p.solid && i >= p.last_buoy && ds <= upper && lower <= ds) {
      if (w != 0.0) {
        grounded += (ds - lower) * STRECH(ds, beta, i) / w;
      } else {
        grounded += p.SLEN[i - 1] * STRECH(ds, beta, i);
      }
      lower = ds;
    }
    tmptan[i] = lower;
    secarr[i] = SECFCN(lower);
    drop += element_drop(w, secarr[i - 1], secarr[i], upper, i, beta, p.SLEN[i - 1]);
    upper = lower;
  }
  L.BOTLN = grounded;
  return drop;
}

void trace_slopes(float TOPTAN) {
  const LINCOM& L = lincom;
  const std::int32_t n = tpcm.NELEM(L.ITYP);
  std::array<double, kMaxNodes + 3> values{};
  values[0] = TOPTAN;
  values[1] = L.SCLWT(1);
  for (std::int32_t i = 1; i <= n + 1; ++i) values[static_cast<std::size_t>(i + 1)] = L.TMPTAN(i);
  values[static_cast<std::size_t>(n + 3)] = L.BOTLN;
  write_fmt(tpcm.EDUNIT, "(' IN HTERR; ITYP, NELEM,TOPTAN,SCLWT(1),','TMPTAN(1->NELEM+1),BOTLN'/2I5)",
            L.ITYP, n);
  write_fmt(tpcm.EDUNIT, "(6F12.4)", std::span<const double>(values.data(), static_cast<std::size_t>(n + 4)));
  for (std::int32_t i = 1; i <= n + 1; ++i) {
    write_fmt(tpcm.EDUNIT, "('  IELEM,SECARR(IELEM)'/I6,F10.4)", i, L.SECARR(i));
  }
}

double height_residual(float TOPTAN, const LinePass& p) {
  const double z = slope_pass(TOPTAN, p);
  const bool trace = tpcm.NBUG == 1;
  if (trace) trace_slopes(TOPTAN);
  const double target = target_height(TOPTAN);
  if (trace) write_fmt(tpcm.EDUNIT, "(' ZDIST,DELTZP,DHTERR'/3F12.4)", z, target, z - target);
  return z - target;
}

double water_line_residual(float TMPWT) {
  LINCOM& L = lincom;
  const std::int32_t k = L.KELEM;
  L.SCLWT(k) = TMPWT;
  ITER8(locitr.TOPT1C, locitr.TOPT2C, L.ITYP, tpcm.NBUG, tpcm.EDUNIT);
  const float* SLEN = tpcm.SLEN.at(1, L.ITYP);
  const double above =
      k == 1 ? 0.0 : ZDIST(L.SCLWT.data(), L.SECARR.data(), L.BETA.data(), k - 1, SLEN, L.TMPTAN.data());
  double across = 0.0;
  if (TMPWT != 0.0f) {
    across = (ZFCN(L.SECARR(k), k, L.BETA.data()) - ZFCN(L.SECARR(k + 1), k, L.BETA.data())) / L.SCLWT(k);
  } else {
    across = SLEN[k - 1] * STRECH(L.TMPTAN(k), L.BETA.data(), k) * L.TMPTAN(k) / L.SECARR(k);
  }
  return 0.5 * across + above - L.WTRLEV;
}

}  // namespace

float HTERR(float& TOPTAN) { return static_cast<float>(height_residual(TOPTAN, line_pass())); }
double HTERR2(float& TOPTAN) { return height_residual(TOPTAN, line_pass()); }
float WLERR(float& TMPWT) { return static_cast<float>(water_line_residual(TMPWT)); }
double WLERR2(float& TMPWT) { return water_line_residual(TMPWT); }

void ITER8(float& TOPT1, float& TOPT2, const std::int32_t& ITYP, const std::int32_t& NBUG,
           const std::int32_t& EDUNIT) {
  // The first widening step; an interval at slope 0 still has to grow.
  float ALEVER = 0.5f * TOPT2;
  if (ALEVER == 0.0f) ALEVER = 0.5f * TOPT1;
  if (ALEVER == 0.0f) ALEVER = 0.5f;
  std::int32_t widenings = 0;
  // The line does not change during the search, only its top slope.
  const LinePass pass = line_pass();
  auto residual = [&pass](float& TOPTAN) { return static_cast<float>(height_residual(TOPTAN, pass)); };
  for (;;) {
    if (NBUG == 1) write_fmt(EDUNIT, "('  ALEVER,TOPT1,TOPT2'/3E10.4)", ALEVER, TOPT1, TOPT2);
    float X = 0.0f;
    float F = 0.0f;
    std::int32_t IER = 0;
    RTMI1(X, F, residual, TOPT2, TOPT1, kSlopeTolerance, kHeightTolerance, kIterationLimit, IER);
    if (IER == 0) {
      // The work arrays must describe the root, whichever end the search
      // kept (the residual leaves its slope in TMPTAN(1)).
      if (lincom.TMPTAN(1) != static_cast<double>(X)) residual(X);
      TOPT2 = X;
      TOPT1 = 0.25f * TOPT2;
      if (NBUG == 1) {
        write_fmt(EDUNIT, "(' LOOP DONE:ICOUNT,TOPT1,TOPT2,FUNC,TOPTAN'/I5,4F12.3)", widenings, TOPT1, TOPT2, F, X);
      }
      return;
    }
    if (NBUG == 1) write_fmt(EDUNIT, "(1X,' ++> RTMI ERROR # ',I2)", IER);
    if (IER == 1) {
      report_and_wait(EDUNIT,
                      "(/' ++> Iteration overflow in ITER8P:ITER8; line type',I3/'     Press <Return> to Continue...')",
                      ITYP);
    }
    if (widenings == kMaxWidenings) {
      report_and_wait(EDUNIT,
                      "(/' ++> Search interval widening failed in ITER8P:ITER8; line type',I3/"
                      "'     Press <Return> to Continue...')",
                      ITYP);
    }
    ++widenings;
    TOPT2 = TOPT2 + ALEVER;
    TOPT1 = TOPT1 - ALEVER;
    ALEVER = 2.0f * ALEVER;
    if (NBUG == 1) {
      write_fmt(EDUNIT, "(' LOOP DONE:ICOUNT,TOPT1,TOPT2,FUNC,TOPTAN'/I5,4F12.3)", widenings, TOPT1, TOPT2, F, X);
    }
  }
}

void ITER8P(float& TOPT1, float& TOPT2) {
  LINCOM& L = lincom;
  locitr.TOPT1C = TOPT1;
  locitr.TOPT2C = TOPT2;
  const std::int32_t t = L.ITYP;
  auto plain = [&] { ITER8(TOPT1, TOPT2, t, tpcm.NBUG, tpcm.EDUNIT); };
  if (tpcm.WLFLAG == 0) return plain();
  L.KELEM = first_buoyant(tpcm.NELEM(t));
  if (L.KELEM == 0) return plain();
  const std::int32_t k = L.KELEM;
  float WETVAL = static_cast<float>(L.SCLWT(k));
  if (WLERR(WETVAL) >= 0.0f) return;  // submerged at its full buoyancy
  const float DRYVAL = static_cast<float>(tpcm.DRYWT(k, t) / L.DPHLD);
  float X = 0.0f;
  float F = 0.0f;
  std::int32_t IER = 0;
  RTMI2(X, F, WLERR, WETVAL, DRYVAL, kWeightTolerance, kWaterLineTolerance, kIterationLimit, IER);
  if (IER == 0) {
    // The line must be left solved at the effective weight found (WLERR
    // leaves it in SCLWT(KELEM)).
    if (L.SCLWT(k) != static_cast<double>(X)) WLERR(X);
    return;
  }
  if (IER == 2) {
    // Above the water surface even at its weight in air: wholly emerged.
    L.SCLWT(k) = DRYVAL;
    locitr.TOPT1C = TOPT1;
    locitr.TOPT2C = TOPT2;
    return plain();
  }
  report_and_wait(
      tpcm.EDUNIT,
      "(/' ++> Iteration overflow in RTMI2 (WLERR) at Htens = ',F8.2,'; '/'     Check data file and retry'//"
      "' Press <Return> to Continue...')",
      L.DPHLD);
}

}  // namespace harlox
