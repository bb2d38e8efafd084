/*
 * Evaluates one steady load component (surge, sway or yaw moment) from wind, current, waves and an
 * external load over a list of vessel headings, and prints such results as tables.
 * GET_LF_NET_FORCES drives the evaluation: for each heading it sets the shared vessel heading,
 * refreshes the wave transfer functions when a wave system is present, then adds up the source
 * loads. The case comes from the shared records tpcm, wavcom, sines and equilb, which must be
 * filled beforehand. The three writers evaluate no loads; a table of all three components needs
 * one evaluation per component.
 */
#include "tdexport/force_tables.hpp"

#include <cmath>
#include <string>

#include "environment/crntcf.hpp"
#include "environment/drift.hpp"
#include "environment/netfor.hpp"
#include "environment/relative_heading.hpp"
#include "environment/series.hpp"
#include "environment/wave_drag.hpp"
#include "environment/windcf.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/degrees.hpp"
#include "util/output.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kFullCircle = 360.0f;
// Knots to the length unit per second, as the loads take them.
constexpr float kKnotMetric = 0.5142f, kKnotEnglish = 1.687f;
constexpr std::int32_t kOn = 1;
constexpr std::int32_t kSurge = 1, kSway = 2, kYaw = 3;
constexpr std::int32_t kMeanValue = 0;  // DRIFTF, DRAGF: the mean load
constexpr std::int32_t kSea = 1, kSwell = 2, kSwell2 = 3;
constexpr std::int32_t kEachSystemAtItsHeading = 1;
constexpr std::int32_t kGlobalComponents = 0, kVesselComponents = 1;

// Area factors of one component: wind, current and wave drift.
struct AreaFactors {
  float wind, current, drift;
};

// The yaw moment takes the sway areas times the length LWL. Every index other than surge and sway
// lands in that default case, so the caller checks the range first.
AreaFactors area_factors(std::int32_t IXYZ) {
  const VesselBlock& v = tpcm.v1;
  switch (IXYZ) {
    case kSurge:
      return {v.XWNDAR, v.XCURAR, wavcom.BOWCF};
    case kSway:
      return {v.YWNDAR, v.YCURAR, wavcom.BEAMCF};
    default:
      return {v.YWNDAR * v.LWL, v.YCURAR * v.LWL, wavcom.BEAMCF * v.LWL};
  }
}

// Waits for one keyboard record so that the message stays on the screen, then ends in
// internal_error, which must not return.
[[noreturn]] void component_index_error(std::int32_t IXYZ) {
  write_free(platform::kScreenUnit, " +=> Index error in GET_LF_NET_FORCES; please contact Kelvane");
  write_free(platform::kScreenUnit, "     Press X to exit...");
  std::string answer;
  platform::units().read_record(platform::kKeyboardUnit, answer);
  platform::internal_error("GET_LF_NET_FORCES: load component " + std::to_string(IXYZ));
}

// Wind or current at one heading: the load (0 when the source is absent)
// and the coefficient.
struct SourceLoad {
  float load, coefficient;
};

// Wind and current share one formula, and this holds all that differs between them. Both areas are
// needed because a yaw moment also uses the plain sway force.
struct Source {
  std::int32_t present;  // LWIND or LCURNT
  float heading;         // degrees
  float speed;           // knots
  float area;            // the component's area factor
  float sway_area;       // YWNDAR or YCURAR
  float load_constant;   // WNDCOF or CURCOF
  float absent_constant; // cw or cc
  float (*coefficient)(int, float);
};

// The load angle is the source heading minus the vessel heading plus half a turn: a source at 90
// degrees and a vessel at 30 give 240. An absent source is evaluated as if its heading were 0, so
// its coefficient is still filled in while its load is 0.
SourceLoad source_load(const Source& s, std::int32_t IXYZ, float h, float knot) {
  const float theta = s.present == kOn ? REDRAD(s.heading / kDegPerRad - h + kPi) : REDRAD(kPi - h);
  // Called for its effect alone, with the angle the coefficient functions get next, so it stays
  // ahead of them.
  TRIGLD(theta);
  // Moves the yaw moment to x = YAWARM by subtracting YAWARM times the sway force: a moment of
  // 1000 with a sway force of 50 and an arm of 4 becomes 800. For surge and sway the term is 0.
  const float sway = IXYZ == kYaw ? s.sway_area * s.coefficient(kSway, theta) : 0.0f;
  float f = s.area * s.coefficient(IXYZ, theta) - equilb.YAWARM * sway;
  const float speed = s.speed * knot;
  // The load constant grows with the squared speed, so at no speed (or one
  // whose square leaves the 32-bit range) the coefficient is the absent
  // source's: the limit, not 0/0.
  if (s.present != kOn || !std::isnormal(speed * speed)) return {s.present != kOn ? 0.0f : f * s.load_constant, f * s.absent_constant};
  f *= s.load_constant;
  // The speed here is in length units per second, not knots: 20 knots in metric units is 10.284,
  // so a load of 1057.6 gives a coefficient of about 10.
  return {f, f / (speed * speed)};
}

// Mean drift and drag of one wave system at one heading.
struct WaveLoad {
  float drift = 0.0f, drag = 0.0f;
};

WaveLoad wave_load(float heading_deg, const float* psd, std::int32_t system, std::int32_t IXYZ, float h,
                   float drift_area) {
  const float theta = REDRAD(heading_deg / kDegPerRad - h + kPi);
  TRIGLD(theta);
  float at = 0.0f;
  WaveLoad w;
  // The sway force takes BEAMCF alone, because for yaw drift_area already contains LWL. The moment
  // is then moved to YAWARM as for wind and current.
  const float sway_drift = IXYZ == kYaw ? wavcom.BEAMCF * DRIFTF(kMeanValue, kSway, theta, psd, at, 0, system) : 0.0f;
  w.drift = drift_area * DRIFTF(kMeanValue, IXYZ, theta, psd, at, 0, system) - equilb.YAWARM * sway_drift;
  // With LEGDRG nonzero the drag keeps its initial 0, so it drops out of the net load without a
  // further test.
  if (tpcm.LEGDRG == 0) {
    float load = 0.0f, unused = 0.0f, sway_drag = 0.0f;
    if (IXYZ == kYaw) DRAGF(kMeanValue, kSway, theta, psd, at, sway_drag, unused, system);
    DRAGF(kMeanValue, IXYZ, theta, psd, at, load, unused, system);
    // The DRAGF results are used as loads directly, with no area factor, unlike those of DRIFTF.
    w.drag = load - equilb.YAWARM * sway_drag;
  }
  return w;
}

// Turns global force components into vessel axes, h being in radians: a global force of 100 along
// x at a vessel heading of 90 degrees gives surge 0 and sway -100. Vessel components pass
// unchanged.
float external_load(std::int32_t IXYZ, float h) {
  const VesselBlock& v = tpcm.v1;
  if (v.AUXFRC != kOn) return 0.0f;
  const float c = std::cos(h), s = std::sin(h);
  switch (IXYZ) {
    case kSurge:
      return v.CRDSYS == kGlobalComponents ? v.XVFRC * c + v.YVFRC * s : v.CRDSYS == kVesselComponents ? v.XVFRC : 0.0f;
    case kSway:
      return v.CRDSYS == kGlobalComponents ? -v.XVFRC * s + v.YVFRC * c : v.CRDSYS == kVesselComponents ? v.YVFRC : 0.0f;
    default: {
      const float phi = v.CRDSYS == kGlobalComponents ? equilb.PHIFEX - h : equilb.PHIFEX;
      // Lever arm times force about x = YAWARM, plus the separate moment VESMOM. With a force of
      // 10 at phi = 90 degrees, XVLOC 5 and YAWARM 2, the force contributes 30.
      return equilb.FEXTRN * ((v.XVLOC - equilb.YAWARM) * std::sin(phi) - v.YVLOC * std::cos(phi)) + v.VESMOM;
    }
  }
}

// The heading is the full circle less the attack angle, with i counted from 1. A listed angle of
// 30 gives 330, and so does i = 4 with step 10 and start 0. The result is not reduced: angle 0
// gives 360.
float heading_degrees(std::int32_t i, const float* attack, std::int32_t given, float step, float start) {
  return given != 0 ? kFullCircle - attack[i - 1] : kFullCircle - static_cast<float>(i - 1) * step - start;
}

}  // namespace

// Each output array needs room for NUMSLOQ entries. The wind and current arrays receive
// coefficients while the others receive loads, so the net load cannot be rebuilt by adding the
// arrays.
void GET_LF_NET_FORCES(const std::int32_t& IOUNIT, const std::int32_t& IXYZ, float* FNET_ARR, float* FWND_ARR,
                       float* FCRNT_ARR, float* FWVDFT_ARR, float* FWVDRG_ARR, float* FSWLDFT_ARR,
                       float* FSWLDRG_ARR, float* FSWLDFT_ARR2, float* FSWLDRG_ARR2, float* FEXT_ARR,
                       const std::int32_t& NUMSLOQ, const float* SLO_ATTAQ, const std::int32_t& LANGARRQ,
                       const float& STARTA) {
  if (IXYZ < kSurge || IXYZ > kYaw) component_index_error(IXYZ);
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  const AreaFactors areas = area_factors(IXYZ);
  const float knot = t.NUNTS == kUnitsMetric ? kKnotMetric : kKnotEnglish;
  const Source wind{t.LWIND, t.WNDHDG, t.WNDSPD, areas.wind, v.YWNDAR, sines.WNDCOF,
                    v.WNDFAC * wavcom.RHOAIR / 2000.0f, vessel_wind_coefficient};
  const Source current{t.LCURNT, t.CURHDG, t.CURSPD, areas.current, v.YCURAR, sines.CURCOF,
                       (t.DWATR / wavcom.G) * v.CURFAC / 2000.0f, vessel_current_coefficient};
  // The transfer functions follow the heading whenever a wave system is
  // present, the second swell alone included.
  const bool waves = t.LRANDM == kOn || t.LSWELL == kOn || t.LSWEL2 == kOn;

  const float saved_heading = equilb.VESANG;
  for (std::int32_t i = 1; i <= NUMSLOQ; ++i) {
    const float hdeg = heading_degrees(i, SLO_ATTAQ, LANGARRQ, t.SLOINC, STARTA);
    const float h = hdeg / kDegPerRad;
    // Set before any load is evaluated, so that whatever reads the shared record during this pass
    // sees the same heading, in radians, as the h passed along.
    equilb.VESANG = h;
    const SourceLoad w = source_load(wind, IXYZ, h, knot);
    const SourceLoad c = source_load(current, IXYZ, h, knot);
    if (waves) {
      float relative = 0.0f;
      // Must come before the wave_load calls, which would otherwise work with the transfer
      // functions of the previous heading.
      relative_heading_update(relative, h, kEachSystemAtItsHeading, 0, 1);
    }
    // An absent system yields zeros, which still go into the sum and the arrays, so no entry keeps
    // a stale value.
    const WaveLoad sea = t.LRANDM == kOn ? wave_load(t.SEAHDG(1), wavcom.WPSD.data(), kSea, IXYZ, h, areas.drift)
                                         : WaveLoad{};
    const WaveLoad swell =
        t.LSWELL == kOn ? wave_load(t.SWLHDG, wavcom.SWLPSD.data(), kSwell, IXYZ, h, areas.drift) : WaveLoad{};
    const WaveLoad swell2 =
        t.LSWEL2 == kOn ? wave_load(t.SWLHDG2, wavcom.SWLPSD2.data(), kSwell2, IXYZ, h, areas.drift) : WaveLoad{};
    const float external = external_load(IXYZ, h);
    const float net = w.load + c.load + sea.drift + sea.drag + swell.drift + swell.drag + swell2.drift + swell2.drag +
                      external;
    FNET_ARR[i - 1] = net;
    FWND_ARR[i - 1] = w.coefficient;
    FCRNT_ARR[i - 1] = c.coefficient;
    FWVDFT_ARR[i - 1] = sea.drift;
    FWVDRG_ARR[i - 1] = sea.drag;
    FSWLDFT_ARR[i - 1] = swell.drift;
    FSWLDRG_ARR[i - 1] = swell.drag;
    FSWLDFT_ARR2[i - 1] = swell2.drift;
    FSWLDRG_ARR2[i - 1] = swell2.drag;
    FEXT_ARR[i - 1] = external;
    // The listing shows wind and current as loads, not as the coefficients stored above. The
    // second swell enters it only through the net column, and the two drag columns are left out
    // when LEGDRG is nonzero.
    if (IOUNIT != 0) {
      if (t.LEGDRG == 0) {
        write_fmt(IOUNIT, "(1X,F6.1,1P,10(2X,E10.3))", REDDEG2(hdeg), sea.drift, sea.drag, w.load, c.load,
                  swell.drift, swell.drag, external, net);
      } else {
        write_fmt(IOUNIT, "(1X,F6.1,1P,10(2X,E10.3))", REDDEG2(hdeg), sea.drift, w.load, c.load, swell.drift,
                  external, net);
      }
    }
  }
  equilb.VESANG = saved_heading;
}

void WRITE_LF_FRC_PGS(const std::int32_t& IOUNIT, const std::int32_t& NUMSLOQ, const float& /*DELTA_ANG*/,
                      const float* GLOB_VES_ATTACK_ANG, const float* FXTMP, const float* FYTMP, const float* MZTMP,
                      const float& STRENGTH, const float& ENV_HEADING, const float& /*VESANG_DEG*/,
                      const logical& SCALED) {
  write_fmt(IOUNIT, "(1X,I4)", NUMSLOQ);
  // STRENGTH must be nonzero when SCALED is set; otherwise it is not used.
  const float S = SCALED != 0 ? STRENGTH * STRENGTH : 1.0f;
  // Stops one entry short because the closing row is written separately. With NUMSLOQ = 37 the
  // loop writes 36 rows, and row 37 pairs the last angle with the first loads.
  for (std::int32_t i = 1; i < NUMSLOQ; ++i) {
    // Adding the attack angle equals subtracting the vessel heading, apart from a full turn. The
    // sum is printed unreduced: 350 plus 30 appears as 380.
    write_fmt(IOUNIT, "(1X,F8.2,3E17.8)", ENV_HEADING + GLOB_VES_ATTACK_ANG[i - 1], FXTMP[i - 1] / S,
              FYTMP[i - 1] / S, MZTMP[i - 1] / S);
  }
  // The closing row repeats the first entry's loads, so that a list running
  // round the circle ends on the values it began with.
  if (NUMSLOQ >= 1) {
    write_fmt(IOUNIT, "(1X,F8.2,3E17.8)", ENV_HEADING + GLOB_VES_ATTACK_ANG[NUMSLOQ - 1], FXTMP[0] / S, FYTMP[0] / S,
              MZTMP[0] / S);
  }
}

// The source headings and the external forces come from the shared records, the loads from the
// arguments, so both must belong to the same case.
void WRITE_LF_NET_FRC_PG(const std::int32_t& IOUNIT, const std::int32_t& LANGARRQ, const std::int32_t& NUMSLOQ,
                         const float& SLOINCQ, const float& STARTA, const float* GLOB_VES_ATTACK_ANG,
                         const float* FXTMP, const float* FYTMP, const float* MZTMP, const float& VESMOMQ,
                         std::string_view TUNIT, std::string_view MUNIT, std::string_view AUNIT,
                         std::string_view GLBVES) {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  write_fmt(IOUNIT, "(3X,'****************  X. Environmental Force & Moment ','Summary   ***************',/)");
  const auto heading_line = [&](std::string_view name, float heading) {
    write_fmt(IOUNIT, "(T22,'Global Heading of ',A,T48,'=',F8.2,' deg')", name, heading);
  };
  if (t.LWIND == kOn) heading_line("Wind", t.WNDHDG);
  if (t.LCURNT == kOn) heading_line("Current", t.CURHDG);
  if (t.LRANDM == kOn) heading_line("Waves", t.SEAHDG(1));
  if (t.LSWELL == kOn) heading_line("Swell", t.SWLHDG);
  if (v.AUXFRC == kOn) {
    write_fmt(IOUNIT, "(/,T28,'External Forces & Moments')");
    write_fmt(IOUNIT, "(T33,A,/)", GLBVES);
    write_fmt(IOUNIT, "(1P,T30,'Fx = ',E10.2,1X,A,/,T30,'Fy = ',E10.2,1X,A,/,T30,'Mz = ',E10.2,1X,A)", v.XVFRC,
              TUNIT, v.YVFRC, TUNIT, VESMOMQ, MUNIT);
  }
  write_fmt(IOUNIT, "(/)");
  write_fmt(IOUNIT, "('            Moments in this table are ','computed about Xves = ',F8.2,1X,A,/)",
            equilb.YAWARM, AUNIT);
  write_fmt(IOUNIT,
            "(/,'  Vessel   ---  Vessel System  ---   ---  Global S','ystem  ---    Net      Net',/,"
            "' Heading    VFx      VFy    Angle     GFx      GF','y    Angle    Force    Moment',/,"
            "'  (deg)   (',A,')  (',A,')  (deg)   (',A,')  (',A,')  (deg)   (',A,')  (',A,')',/)",
            TUNIT, TUNIT, TUNIT, TUNIT, TUNIT, MUNIT);
  for (std::int32_t i = 1; i <= NUMSLOQ; ++i) {
    // Same rule as in the evaluation, so the angles, step and start must be those the loads were
    // computed with, or rows get the wrong heading.
    const float hdeg = heading_degrees(i, GLOB_VES_ATTACK_ANG, LANGARRQ, SLOINCQ, STARTA);
    const float h = hdeg / kDegPerRad;
    const float fx = FXTMP[i - 1], fy = FYTMP[i - 1];
    const float magnitude = std::sqrt(fx * fx + fy * fy);
    // Rotates from vessel to global axes, the reverse of external_load: fx = 100, fy = 0 at 90
    // degrees gives gx = 0, gy = 100. The magnitude is the same in both systems.
    const float gx = fx * std::cos(h) - fy * std::sin(h);
    const float gy = fy * std::cos(h) + fx * std::sin(h);
    float global_angle = 0.0f, vessel_angle = 0.0f;
    // A zero force has no direction, so both angles stay 0. Otherwise they lie between -180 and
    // 180 degrees.
    if (gx != 0.0f || gy != 0.0f) {
      global_angle = std::atan2(gy, gx) * kDegPerRad;
      vessel_angle = std::atan2(fy, fx) * kDegPerRad;
    }
    write_fmt(IOUNIT, "(1X,F6.1,2(2(F9.1),F8.1),F9.1,1P,E11.2)", REDDEG2(hdeg), fx, fy, vessel_angle, gx, gy,
              global_angle, magnitude, MZTMP[i - 1]);
  }
}

// SLOHDGQ holds vessel headings and is subtracted, where WRITE_LF_FRC_PGS adds attack angles: wind
// at 90 and a vessel at 30 print 60. Every row carries its own loads, the last included.
void WRITE_LF_WND_FRC_PG(const std::int32_t& IOUNIT, const std::int32_t& NUMSLOQ, const float& /*DELTA_ANG*/,
                         const float* SLOHDGQ, const float* FXTMP, const float* FYTMP, const float* MZTMP,
                         const float& WNDSPD, const float& WNDHDG, const float& /*VESANG_DEG*/) {
  write_fmt(IOUNIT, "(1X,I3)", NUMSLOQ);
  // The arrays must hold loads, not coefficients, since the division by squared speed happens
  // here; WNDSPD must be nonzero.
  const float s2 = WNDSPD * WNDSPD;
  for (std::int32_t i = 1; i <= NUMSLOQ; ++i) {
    write_fmt(IOUNIT, "(1X,F8.2,3E13.4)", WNDHDG - SLOHDGQ[i - 1], FXTMP[i - 1] / s2, FYTMP[i - 1] / s2,
              MZTMP[i - 1] / s2);
  }
}

}  // namespace harlox
