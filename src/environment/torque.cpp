#include "environment/torque.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "environment/drift.hpp"
#include "environment/load_check.hpp"
#include "environment/netfor.hpp"
#include "environment/relative_heading.hpp"
#include "environment/series.hpp"
#include "environment/wave_drag.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/bits.hpp"
#include "util/degrees.hpp"
#include "util/output.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

constexpr float kPi = 3.1415927f;
constexpr std::int32_t kEachOwnHeading = 1;
constexpr std::int32_t kPendularArm = 3;
constexpr std::int32_t kFixedEquilibriumYaw = 4;

// The moment of every source at one heading.
struct YawParts {
  float aux[3] = {};  // user forces and moments 1-3
  float dp = 0.0f;    // dynamic positioning
  float wind = 0.0f;
  float current = 0.0f;
  float reflection[3] = {};  // mean drift of sea, swell, second swell
  float drag[3] = {};        // mean wave drag of the same
  float table = 0.0f;        // the yaw table
  float pendular = 0.0f;     // the pendular arm
  float total = 0.0f;        // everything, the yaw table and pendular arm included
};

bool debugging() { return tpcm.NBUG == 1; }

// The deviation of the heading from the table's equilibrium yaw, from the
// direction the net force comes from (or from the fixed equilibrium yaw),
// with the net force's size for the pendular arm.
struct Deviation {
  float DELANG;
  float FTMP;
};

Deviation deviation(float TNKANG) {
  const VesselBlock& v = tpcm.v1;
  float psi = kPi;
  float ftmp = 0.0f;
  if (v.IARCO != kFixedEquilibriumYaw) {
    float f[16];
    float fx = 0.0f, fy = 0.0f, frcang = 0.0f;
    NETFOR(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14], f[15], fx, fy,
           frcang, TNKANG, false);
    psi = frcang + TNKANG;
    ftmp = std::sqrt(fx * fx + fy * fy);
    if (debugging()) {
      write_fmt(tpcm.EDUNIT, "(A,A,/,(4E10.3))", std::string_view(" FXWIND,FYWIND,FXWAVE,FYWAVE,FXSWEL,FYSWEL,FXCURR,"),
                std::string_view("FYCURR,FXTOT,FYTOT,FRCANG,TNKANG,SLMANG"), f[0], f[1], f[2], f[3], f[4], f[5], f[14],
                f[15], fx, fy, frcang, TNKANG, psi);
    }
  }
  float d = TNKANG - v.EQLYAW / kDegPerRad - psi + kPi;
  if (debugging()) write_fmt(tpcm.EDUNIT, "(A,E10.3)", std::string_view(" DELANG = "), d * kDegPerRad);
  d = ANGSYM(d);
  if (debugging()) write_fmt(tpcm.EDUNIT, "(A,E10.3)", std::string_view(" DELANG = "), d * kDegPerRad);
  return {d, ftmp};
}

// The tabulated moment, odd in the deviation. A table of fewer than two rows
// or without a positive step has no interval and gives nothing. A ratio
// that is no number (a deviation that is none) reads no row: the term is no
// number, on which the check of the moments stops.
float table_term(float DELANG, float running) {
  const VesselBlock& v = tpcm.v1;
  const std::int32_t n = std::clamp(v.NTAB, 0, kYawTableRows);
  if (n < 2 || !(v.YAWINC > 0.0f)) return 0.0f;
  const float RATIO = std::fabs(DELANG * kDegPerRad / v.YAWINC);
  const float whole = std::trunc(RATIO);
  // Compared as reals first: a huge ratio, or one that is no number, never
  // becomes an integer.
  const bool within = whole + 1.0f <= static_cast<float>(n);
  std::int32_t NRATIO = within ? static_cast<std::int32_t>(whole) + 1 : n + 1;
  if (debugging()) write_fmt(tpcm.EDUNIT, "(A,I5,E12.3)", std::string_view(" NRATIO,RATIO "), NRATIO, RATIO);
  NRATIO = std::min(NRATIO, n - 1);
  // An infinite ratio (a step too small to divide by) lies beyond the
  // table, with no fraction of a step.
  const float f = std::isinf(RATIO) ? 0.0f : RATIO - whole;
  const float s = DELANG >= 0.0f ? 1.0f : -1.0f;
  const float term = -s * (v.AUXTRQ(NRATIO) + f * (v.AUXTRQ(NRATIO + 1) - v.AUXTRQ(NRATIO)));
  if (debugging()) {
    write_fmt(tpcm.EDUNIT, "(A,/,I5,2E10.3)", std::string_view("  NRATIO,AUXTRQ(NRATIO),TORQUE"), NRATIO,
              v.AUXTRQ(NRATIO), running + term);
  }
  return term;
}

// The pendular arm's moment from the slope of the load-offset curve at the
// net force. An interval of zero width has no slope: no moment.
float pendular_term(float DELANG, float FTMP, float running) {
  const VesselBlock& v = tpcm.v1;
  const EQUILB& e = equilb;
  const std::int32_t n = std::clamp(v.NTAB, 0, kYawTableRows);
  if (n < 2) return 0.0f;
  std::int32_t IER = 0;
  std::int32_t m = 0;
  BSRCH(e.HLOAD.data(), FTMP, IER, m, n);
  const float width = e.OFFSET(m + 1) - e.OFFSET(m);
  const float FSLOPE = width != 0.0f ? (e.HLOAD(m + 1) - e.HLOAD(m)) / width : 0.0f;
  const float term = -0.5f * v.PNDARM * DELANG * FSLOPE;
  if (debugging()) {
    write_fmt(tpcm.EDUNIT, "(A,/,2I5,4E10.3)", std::string_view(" PENDULAR CASE: MIN+1,MIN,FTMP,FSLOPE,PNDARM,TORQUE"),
              m + 1, m, FTMP, FSLOPE, v.PNDARM, running + term);
  }
  return term;
}

float user_term(std::int32_t on, float F, float phi0, std::int32_t vessel_axes, float M, float x, float y, float arm,
                float TNKANG) {
  if (on == 0) return 0.0f;
  const float phi = vessel_axes == 0 ? phi0 - TNKANG : phi0;
  return M + F * ((x - arm) * std::sin(phi) - y * std::cos(phi));
}

void wave_term(float angle, const float* psd, std::int32_t system, float arm, float& R, float& K) {
  const VesselBlock& v = tpcm.v1;
  const WAVCOM& w = wavcom;
  float wc = 0.0f;
  const logical no_spread = false;
  // The drag takes the drift sweeps' weighted spectra instead of sweeping
  // the same coefficients again.
  DriftWeighted weighted2, weighted3;
  const float D2 = DRIFTF(0, 2, angle, psd, wc, no_spread, system, &weighted2);
  const float D3 = DRIFTF(0, 3, angle, psd, wc, no_spread, system, &weighted3);
  R = w.BEAMCF * v.LWL * D3 - w.BEAMCF * arm * D2;
  K = 0.0f;
  if (tpcm.LEGDRG != 0) return;
  float G2 = 0.0f, G3 = 0.0f, companion = 0.0f;
  DRAGF(0, 2, angle, psd, wc, G2, companion, system, &weighted2);
  DRAGF(0, 3, angle, psd, wc, G3, companion, system, &weighted3);
  K = G3 - arm * G2;
}

YawParts yaw_moment(float TNKANG) {
  TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  const EQUILB& e = equilb;
  YawParts p;
  const float arm = e.YAWARM - v.CG_to_Midship;

  float reldeg = 0.0f;
  const logical no_statistics = false;
  const logical recompute = true;
  relative_heading_update(reldeg, TNKANG, kEachOwnHeading, no_statistics, recompute);

  if (v.YAWTBL != 0 || v.IARCO == kPendularArm) {
    const Deviation d = deviation(TNKANG);
    if (v.YAWTBL != 0) {
      p.table = table_term(d.DELANG, p.total);
      p.total += p.table;
    }
    if (v.IARCO == kPendularArm) {
      p.pendular = pendular_term(d.DELANG, d.FTMP, p.total);
      p.total += p.pendular;
    }
  }

  p.aux[0] = user_term(v.AUXFRC, e.FEXTRN, e.PHIFEX, v.CRDSYS, v.VESMOM, v.XVLOC, v.YVLOC, arm, TNKANG);
  p.aux[1] = user_term(v.AXFC2, e.FXTRN2, e.PHIFX2, v.CRDS2, v.VESMO2, v.XVLOC2, v.YVLOC2, arm, TNKANG);
  p.aux[2] = user_term(v.AXFC3, e.FXTRN3, e.PHIFX3, v.CRDS3, v.VESMO3, v.XVLOC3, v.YVLOC3, arm, TNKANG);
  for (float a : p.aux) p.total += a;

  if (BITVAL(v.DPAFLG, kHeadingControlBit) != 0) {
    const float error = ANGSYM(v.DPANG / kDegPerRad - TNKANG);
    p.dp = v.DPMOM + v.DPASPR * error +
           e.FDPTOT * ((v.DPXLOC - arm) * std::sin(e.PHIFDP) - v.DPYLOC * std::cos(e.PHIFDP));
    p.total += p.dp;
  }
  if (t.LWIND != 0) {
    const float a = attack_angle(t.WNDHDG, TNKANG);
    TRIGLD(a);
    const float C3 = vessel_wind_coefficient(3, a);
    const float C2 = vessel_wind_coefficient(2, a);
    p.wind = sines.WNDCOF * v.YWNDAR * (v.LWL * C3 - arm * C2);
    p.total += p.wind;
  }
  if (t.LCURNT != 0) {
    const float a = attack_angle(t.CURHDG, TNKANG);
    TRIGLD(a);
    const float C3 = vessel_current_coefficient(3, a);
    const float C2 = vessel_current_coefficient(2, a);
    p.current = sines.CURCOF * v.YCURAR * (v.LWL * C3 - arm * C2);
    p.total += p.current;
  }
  if (t.LRANDM != 0) {
    wave_term(attack_angle(t.SEAHDG(1), TNKANG), wavcom.WPSD.data(), 1, arm, p.reflection[0], p.drag[0]);
    p.total += p.reflection[0] + p.drag[0];
  }
  if (t.LSWELL != 0) {
    equilb.SWLANG = attack_angle(t.SWLHDG, TNKANG);
    wave_term(equilb.SWLANG, wavcom.SWLPSD.data(), 2, arm, p.reflection[1], p.drag[1]);
    p.total += p.reflection[1] + p.drag[1];
  }
  if (t.LSWEL2 != 0) {
    equilb.SWLANG2 = attack_angle(t.SWLHDG2, TNKANG);
    wave_term(equilb.SWLANG2, wavcom.SWLPSD2.data(), 3, arm, p.reflection[2], p.drag[2]);
    p.total += p.reflection[2] + p.drag[2];
  }
  const MeanLoad loads[] = {{"wind moment", "yaw", p.wind},
                            {"current moment", "yaw", p.current},
                            {"wave drift moment of the sea", "yaw", p.reflection[0]},
                            {"wave drift moment of the swell", "yaw", p.reflection[1]},
                            {"wave drift moment of the second swell", "yaw", p.reflection[2]},
                            {"wave drag moment of the sea", "yaw", p.drag[0]},
                            {"wave drag moment of the swell", "yaw", p.drag[1]},
                            {"wave drag moment of the second swell", "yaw", p.drag[2]},
                            {"yaw table moment", "yaw", p.table},
                            {"pendular arm moment", "yaw", p.pendular},
                            {"moment of applied force 1", "yaw", p.aux[0]},
                            {"moment of applied force 2", "yaw", p.aux[1]},
                            {"moment of applied force 3", "yaw", p.aux[2]},
                            {"dynamic positioning moment", "yaw", p.dp}};
  require_numbers(loads);
  return p;
}

}  // namespace

float TORQUE(float TNKANG) {
  const YawParts p = yaw_moment(TNKANG);
  if (debugging()) {
    const VesselBlock& v = tpcm.v1;
    write_fmt(tpcm.EDUNIT, "(A,A,F8.2,A,F8.2,A,F8.2)", std::string_view(" "), std::string_view("LWL="), v.LWL,
              std::string_view("  YAWARM_TO_CG="), equilb.YAWARM - v.CG_to_Midship, std::string_view("  BWL="), v.BWL);
    write_fmt(tpcm.EDUNIT, "(A,A,E10.3)", std::string_view(" "), std::string_view("This is the torque:"), p.total);
  }
  return p.total;
}

void TORQUE2(float TNKANG, float& TORQUE_VAL, float& WIND_TQ, float& CUR_TQ, float& WAV_RFL_TQ, float& WAV_DRG_TQ,
             float& SWEL_RFL_TQ, float& SWEL_DRG_TQ, float& SWEL_RFL_TQ2, float& SWEL_DRG_TQ2, float& AUX1_TQ,
             float& AUX2_TQ, float& AUX3_TQ, float& DP_TQ) {
  const YawParts p = yaw_moment(TNKANG);
  TORQUE_VAL = p.total;
  WIND_TQ = p.wind;
  CUR_TQ = p.current;
  WAV_RFL_TQ = p.reflection[0];
  WAV_DRG_TQ = p.drag[0];
  SWEL_RFL_TQ = p.reflection[1];
  SWEL_DRG_TQ = p.drag[1];
  SWEL_RFL_TQ2 = p.reflection[2];
  SWEL_DRG_TQ2 = p.drag[2];
  AUX1_TQ = p.aux[0];
  AUX2_TQ = p.aux[1];
  AUX3_TQ = p.aux[2];
  DP_TQ = p.dp;
}

}  // namespace harlox
