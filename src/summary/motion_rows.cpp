// The vessel motion rows of a summary block: global offsets, their plan
// distance from the origin, heave with the tendon set-down under current,
// roll, pitch and yaw; and the values later row groups of the block read.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "lines/kelast.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "statics/lindrg.hpp"
#include "summary/extremes.hpp"
#include "summary/row_values.hpp"
#include "summary/xcl_work.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

// Motion components of the pose tables.
constexpr std::int32_t kSurge = 1, kSway = 2, kYaw = 3, kHeave = 4;
// Motions of VES_MOT_RMS and VES_RAT_RMS.
constexpr int kRollMotion = 4, kPitchMotion = 5, kYawMotion = 6;
constexpr int kExtremeLevel = 3, kLevels = 3;
constexpr std::int32_t kFirstBlock = 1;
constexpr std::int32_t kTendonType = 1;
// Current profile read from "CRNTPROF.txt", the only one whose direction can
// turn with depth.
constexpr std::int32_t kProfileFromFile = 3;
// Waterplane spring and suction head: the case's density is per 1000 force
// units (kgw or lbs against tonnes or kips).
constexpr float kDensityScale = 0.001f;
constexpr float kSuctionScale = 1000.0f;

// The six statistics GETMOTNDAT gives for one motion component.
struct MotionStats {
  float lf_sigma = 0;  // low-frequency deviation
  float wf_sigma = 0;  // wave-frequency deviation (the one passed in)
  float lf_max = 0;    // low-frequency maximum at the extreme level
  float lf_min = 0;    // low-frequency minimum at the extreme level
  float net_max = 0;   // total maximum under the block's algorithm
  float net_min = 0;   // total minimum under the block's algorithm
};

// The vessel's turnaround poses (x, y, heading, heave by level) and its
// extreme headings by level, as GETMOTNDAT reads them.
struct Turnarounds {
  const PoseTable& GXMAXQ;    // pose of the largest global x
  const PoseTable& GXMINQ;    // pose of the smallest global x
  const PoseTable& GYMAXQ;    // pose of the largest global y
  const PoseTable& GYMINQ;    // pose of the smallest global y
  const LevelValues& YAWMAX;  // largest heading, radians
  const LevelValues& YAWMIN;  // smallest heading, radians
};

MotionStats motion_statistics(const XclWork& w, std::int32_t II, float wf_sigma, const Turnarounds& q) {
  const OUTCOM& o = outcom;
  const logical LSPM = tpcm.v1.LSPM;
  MotionStats s;
  GETMOTNDAT(II, w.LFPKID, w.LBNDQ, wavcom.GAUSFK, w.WFPKFC, q.GXMAXQ, q.GXMINQ, q.GYMAXQ, q.GYMINQ, o.GRMAX,
             o.GRMIN, o.GPMAX, o.GPMIN, wf_sigma, q.YAWMAX, q.YAWMIN, o.BXMAX, o.BYMAX, o.BXMIN, o.BYMIN,
             s.lf_sigma, s.wf_sigma, s.lf_max, s.lf_min, s.net_max, s.net_min, LSPM);
  return s;
}

MotionStats motion_statistics(const XclWork& w, std::int32_t II, float wf_sigma) {
  const OUTCOM& o = outcom;
  return motion_statistics(w, II, wf_sigma, {o.GXMAXQ, o.GXMINQ, o.GYMAXQ, o.GYMINQ, o.YAWMAX, o.YAWMIN});
}

// A row of a motion whose statistics come from GETMOTNDAT; every extreme and
// the mean are shifted by `shift`.
XclRow statistics_row(float mean, const MotionStats& s, float bandwidth, float spec_peak, float zero_up,
                      float shift = 0.0f) {
  XclRow r;
  r.mean = mean;
  r.lf_rms = s.lf_sigma;
  r.wf_rms = s.wf_sigma;
  r.bandwidth = bandwidth;
  r.spec_peak = spec_peak;
  r.zero_up = zero_up;
  r.net_rms = root_sum_square(s.lf_sigma, s.wf_sigma);
  r.lf_max = s.lf_max + shift;
  r.lf_min = s.lf_min + shift;
  r.wf_max = s.wf_sigma * wavcom.GAUSFK;
  r.net_max = s.net_max + shift;
  r.net_min = s.net_min + shift;
  return r;
}

// Hulls with all six degrees of freedom in the low-frequency analysis: the
// spar, and the tension-leg hull unless its legacy switch is set.
bool six_freedom_hull() {
  const TPCM& t = tpcm;
  return t.SIMTYP() == kCreatorSpar || (t.SIMTYP() == kCreatorTlp && t.LEGTLP == 0);
}

// Global x or y.
XclRow plan_offset_row(const XclWork& w, std::int32_t II, float mean, float wf_sigma, float wf_rate,
                       float bandwidth, float spec_peak) {
  const MotionStats s = motion_statistics(w, II, wf_sigma);
  return statistics_row(mean, s, bandwidth, spec_peak, zero_up_period(wf_sigma, wf_rate));
}

float plan_distance(const PoseTable& P, int level) { return std::hypot(P(kSurge, level), P(kSway, level)); }

// The horizontal distance from the global origin, from the Gx and Gy rows.
XclRow plan_distance_row(const XclWork& w, const XclRow& gx, const XclRow& gy) {
  const OUTCOM& o = outcom;
  const PASCOM& p = pascom;
  const PoseTable* poses[] = {&o.GXMAXQ, &o.GXMINQ, &o.GYMAXQ, &o.GYMINQ};
  // The net ranges of both offsets contain the origin: the vessel can pass
  // over it.
  const bool bounded = gx.net_max * gx.net_min <= 0.0f && gy.net_max * gy.net_min <= 0.0f;
  XclRow r;
  r.mean = root_sum_square(gx.mean, gy.mean);
  r.lf_rms = root_sum_square(gx.lf_rms, gy.lf_rms);
  r.wf_rms = root_sum_square(p.WXGRMS, p.WYGRMS);
  float far = plan_distance(*poses[0], kExtremeLevel);
  for (const PoseTable* P : poses) far = std::max(far, plan_distance(*P, kExtremeLevel));
  r.lf_max = far;
  if (bounded) {
    r.lf_min = 0.0f;
  } else {
    float near = r.mean;
    for (int level = 1; level <= kLevels; ++level)
      for (const PoseTable* P : poses) near = std::min(near, plan_distance(*P, level));
    r.lf_min = near;
  }
  r.net_max = r.lf_max + w.WFPKFC * r.wf_rms;
  r.net_min = bounded ? 0.0f : std::max(0.0f, r.lf_min - w.WFPKFC * r.wf_rms);
  r.bandwidth = p.GXBANDW < p.GYBANDW ? p.GXBANDW : p.GYBANDW;
  r.spec_peak = 0.5f * (p.GXTPEAK + p.GYTPEAK);
  r.zero_up = 0.5f * (gx.zero_up + gy.zero_up);
  r.net_rms = root_sum_square(r.lf_rms, r.wf_rms);
  r.wf_max = r.wf_rms * wavcom.GAUSFK;
  return r;
}

// The first line of the tendon type (excluded or not), 0 when there is none.
std::int32_t first_tendon() {
  for (std::int32_t l = 1; l <= std::min(tpcm.NLIN, kMaxLines); ++l)
    if ((lincom.LINEID(l) & kLineTableMask) == kTendonType) return l;
  return 0;
}

void warn_turning_current() {
  const std::int32_t unit = tpcm.EDUNIT;
  LINES(unit, 1);
  write_fmt(unit, "(A)", " ++> Warning: Zandro does not rigorously support variable current direction in");
  write_fmt(unit, "(A)", "     a user-supplied CRNTPROF file when assessing tendon flex due to current.");
  LINES(unit, 1);
  ABORT0(unit, platform::kKeyboardUnit, tpcm.LBACK);
  if (tpcm.LBACK < 0) platform::stop_program(platform::kExitOk);
}

// The set-down of a tension-leg hull under current: the current drag flexes
// the tendons sideways, which pulls the hull down by the first tendon type's
// set-down, shared between the tendon's axial spring and the hull's waterplane
// spring. Refreshes the lines' current drag and turns the other line types'
// flex terms into the ratio the line rows read. No tendon line, or no count
// of tendons: no set-down.
float tendon_set_down() {
  const TPCM& t = tpcm;
  LINCOM& L = lincom;
  const std::int32_t first = 1, last = std::min(t.NLIN, kMaxLines);
  const logical flex = 1;
  logical turning = 0;
  LINDRG(first, last, L.RANCP.data(), L.ZANCP.data(), L.ANGDPP.data(), L.FCURNT_LNS, L.CURF_ANG_LINS,
         L.TCURNT_LNS, L.XYCRMG, L.XYCRMB, L.FCLTOT.data(), L.FCLPAR.data(), L.FCLPRP.data(), flex,
         L.DZ_CRNT_FLEX.data(), L.DTZ_CRNT_FLEX.data(), turning);
  float set_down = L.DZ_CRNT_FLEX(kTendonType);
  if (t.LCSTCR == kProfileFromFile && turning != 0) warn_turning_current();

  const std::int32_t tendon = first_tendon();
  const std::int32_t tendons = t.NLINE(kTendonType);
  if (tendon == 0 || tendons <= 0) {
    set_down = 0.0f;
  } else {
    float TENDSPRNG = 0.0f;
    float WAVEK[kMaxElements] = {};
    const float still = 0.0f;
    KELAST(TENDSPRNG, kTendonType, WAVEK, still, outcom.TMEAN(tendon));
    const float WPSPRING = kDensityScale * t.DWATR * t.v1.AWPEST / static_cast<float>(tendons);
    set_down = set_down * ratio_or_none(TENDSPRNG, TENDSPRNG + WPSPRING);
  }
  for (std::int32_t type = 2; type <= std::min(t.NTYP, kMaxTables); ++type) {
    const float dtz = L.DTZ_CRNT_FLEX(type);
    L.DTZ_CRNT_FLEX(type) = dtz == 0.0f ? 0.0f : -L.DZ_CRNT_FLEX(type) / dtz;
  }
  return set_down;
}

bool set_down_wanted(const XclWork& w) {
  const TPCM& t = tpcm;
  return t.SIMTYP() == kCreatorTlp && w.IALG == kFirstBlock && t.LCURML != 0 && t.LCURNT != 0 && t.CURTYP != 0;
}

// The hull's rise from the mean vertical suction of current and wind, for
// the hulls whose heave is free (head of water over the waterplane).
float suction_head() {
  const TPCM& t = tpcm;
  if (!six_freedom_hull()) return 0.0f;
  const float per_head = t.DWATR * t.v1.AWPEST;
  return ratio_or_none(kSuctionScale * equilb.CRNTSUCK, per_head) +
         ratio_or_none(kSuctionScale * equilb.WINDSUCK, per_head);
}

XclRow heave_row(XclWork& w, const XclRow& gxy) {
  const PASCOM& p = pascom;
  const EQUILB& E = equilb;
  // A tension-leg hull sets down as it moves off: the horizontal
  // wave-frequency motion adds to the heave.
  const float wf_sigma =
      tpcm.SIMTYP() == kCreatorTlp ? root_sum_square(p.WHVRMS, gxy.wf_rms * E.DZDRPUL) : p.WHVRMS;
  w.DZ_TENDN_FLEXQ = set_down_wanted(w) ? tendon_set_down() : 0.0f;
  const float DELTZ = w.DZ_TENDN_FLEXQ;
  const MotionStats s = motion_statistics(w, kHeave, wf_sigma);
  const XclRow r = statistics_row(E.ZCGVAR + DELTZ, s, p.VZBANDW, p.VZTPEAK,
                                  zero_up_period(p.WHVRMS, p.WHVRMSDOT), DELTZ);
  const float ENVSUCK_HEAD = suction_head();
  w.MEANMOON = E.ZCGVAR + DELTZ + ENVSUCK_HEAD;
  w.GSIGLFMOON = s.lf_sigma;
  w.MAXMOON = s.lf_max + DELTZ + ENVSUCK_HEAD;
  w.MINMOON = s.lf_min + DELTZ + ENVSUCK_HEAD;
  return r;
}

// Roll or pitch: the static angle plus the low-frequency mean, with
// low-frequency extremes from the hull's own peak factors where the
// low-frequency analysis has the rotation, else the mean itself.
struct RotationInputs {
  float offset;       // low-frequency mean rotation, radians
  float static_deg;   // static heel or trim, degrees
  int motion;         // motion of VES_MOT_RMS
  float lf_sigma;     // low-frequency deviation, radians
  float plus_factor;  // peak factor on the side of the mean
  float minus_factor; // peak factor on the other side
  float bandwidth;
  float spec_peak;
};

XclRow rotation_row(const XclWork& w, const RotationInputs& in) {
  const PASCOM& p = pascom;
  const float GAUSFK = wavcom.GAUSFK;
  XclRow r;
  r.mean = in.offset * kDegPerRad5 + in.static_deg;
  r.wf_rms = p.VES_MOT_RMS(in.motion) * kDegPerRad5;
  if (six_freedom_hull()) {
    r.lf_rms = in.lf_sigma * kDegPerRad5;
    const float P = in.plus_factor * r.lf_rms;
    const float Q = in.minus_factor * r.lf_rms;
    if (r.mean > 0.0f) {
      r.lf_max = r.mean + P;
      r.lf_min = r.mean - Q;
    } else {
      r.lf_max = r.mean + Q;
      r.lf_min = r.mean - P;
    }
    r.net_max = r.lf_max + w.WFPKFC * r.wf_rms;
    r.net_min = r.lf_min - w.WFPKFC * r.wf_rms;
  } else {
    // No low-frequency rotation: the hull keeps its mean angle.
    r.lf_max = r.mean;
    r.lf_min = r.mean;
    r.net_max = r.mean + GAUSFK * r.wf_rms;
    r.net_min = r.mean - GAUSFK * r.wf_rms;
  }
  r.bandwidth = in.bandwidth;
  r.spec_peak = in.spec_peak;
  r.zero_up = zero_up_period(p.VES_MOT_RMS(in.motion), p.VES_RAT_RMS(in.motion));
  r.net_rms = root_sum_square(r.lf_rms, r.wf_rms);
  r.wf_max = r.wf_rms * GAUSFK;
  return r;
}

// The yaw statistics from the turnaround headings, each taken within half a
// turn of the mean heading VESANG: the stages keep some headings in
// (-pi, pi], so about a mean heading near half a turn the headings of one
// swing fall on both ends of that range, a turn apart.
MotionStats yaw_statistics(const XclWork& w, float VESANG, float wf_sigma) {
  const OUTCOM& o = outcom;
  PoseTable poses[4] = {o.GXMAXQ, o.GXMINQ, o.GYMAXQ, o.GYMINQ};
  LevelValues high = o.YAWMAX, low = o.YAWMIN;
  for (int level = 1; level <= kLevels; ++level) {
    for (PoseTable& q : poses) q(kYaw, level) = near_angle(q(kYaw, level), VESANG);
    high(level) = near_angle(high(level), VESANG);
    low(level) = near_angle(low(level), VESANG);
  }
  return motion_statistics(w, kYaw, wf_sigma, {poses[0], poses[1], poses[2], poses[3], high, low});
}

XclRow yaw_row(XclWork& w) {
  const PASCOM& p = pascom;
  const float VESANG = equilb.VESANG;
  MotionStats s = yaw_statistics(w, VESANG, p.VES_MOT_RMS(kYawMotion));
  w.GSIG_YAW_LF = s.lf_sigma;
  w.GMAX_YAW_LF = s.lf_max - VESANG;
  w.GMIN_YAW_LF = s.lf_min - VESANG;
  for (float* v : {&s.lf_sigma, &s.wf_sigma, &s.lf_max, &s.lf_min, &s.net_max, &s.net_min}) *v *= kDegPerRad5;
  return statistics_row(VESANG * kDegPerRad5, s, p.YAWBANDW, p.YAWTPEAK,
                        zero_up_period(p.VES_MOT_RMS(kYawMotion), p.VES_RAT_RMS(kYawMotion)));
}

}  // namespace

void write_vessel_motion_rows(XclWork& w) {
  const PASCOM& p = pascom;
  const EQUILB& E = equilb;
  const std::int32_t unit = w.IOUNT2;

  const XclRow gx =
      plan_offset_row(w, kSurge, E.XCGVAR, p.WXGRMS, p.WXGRMSDOT, p.GXBANDW, p.GXTPEAK);
  w.HACX_LO_SIG = gx.lf_rms;
  w.HACX_LO_MAX = gx.lf_max - gx.mean;
  w.HACX_LO_MIN = gx.lf_min - gx.mean;
  write_xcl_row(unit, "Gx", gx);

  const XclRow gy =
      plan_offset_row(w, kSway, E.YCGVAR, p.WYGRMS, p.WYGRMSDOT, p.GYBANDW, p.GYTPEAK);
  w.HACY_LO_SIG = gy.lf_rms;
  w.HACY_LO_MAX = gy.lf_max - gy.mean;
  w.HACY_LO_MIN = gy.lf_min - gy.mean;
  write_xcl_row(unit, "Gy", gy);

  const XclRow gxy = plan_distance_row(w, gx, gy);
  write_xcl_row(unit, "Gxy", gxy);
  write_xcl_row(unit, "Gz", heave_row(w, gxy));
  LINES(unit, 2);

  const TPCM& t = tpcm;
  write_xcl_row(unit, "Roll",
                rotation_row(w, {ergcom.ROLOFF, t.v1.HEELDG, kRollMotion, E.SIG_LF_RL, E.F4PK4(), E.F4PQ4(),
                                 p.ROLBANDW, p.ROLTPEAK}));
  write_xcl_row(unit, "Pitch",
                rotation_row(w, {ergcom.PITOFF, t.v1.TRIMDG, kPitchMotion, E.SIG_LF_PT, E.F5PK5(), E.F5PQ5(),
                                 p.PTCHBANDW, p.PTCHTPEAK}));
  write_xcl_row(unit, "Yaw", yaw_row(w));
  LINES(unit, 2);
}

}  // namespace harlox
