// The set-up of the low-frequency stage and the two-pass loop around its
// pass body.
#include <cmath>
#include <string>

#include "environment/cfprep.hpp"
#include "environment/netfor.hpp"
#include "environment/torque.hpp"
#include "lowfreq/energy_tables.hpp"
#include "lowfreq/motion_pass.hpp"
#include "lowfreq/qdynam2.hpp"
#include "lowfreq/qdynam_work.hpp"
#include "motions/auxprp.hpp"
#include "motions/vesl1.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/arraymove.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kPoseWords = 4;      // x, y, heading, z of a body's pose
constexpr float kPi = 3.1415927f;
constexpr float kKnotEnglish = 1.687f;      // ft/s per knot
constexpr float kKnotMetric = 0.5142f;      // m/s per knot
constexpr float kWeightDensityScale = 0.001f;  // DWATR to RANCOF (kips or metric tons per unit volume)
constexpr std::int32_t kDebugOn = 1;

bool on(std::int32_t word) { return word != 0; }

bool buoy_case() { return tpcm.SIMTYP() == kCreatorCalmBuoy; }

// ---- Set-up steps, in their order.

void debug_level() {
  TPCM& t = tpcm;
  t.LBACK = 0;
  if (t.NBUG0 == kDebugOn) {
    write_free(t.EDUNIT, std::string_view(" ### In QDYNAM:"));
    INBUG(t.NBUG, t.EDUNIT, platform::kKeyboardUnit);
  } else {
    t.NBUG = 0;
  }
}

void water_density() {
  WAVCOM& g = wavcom;
  g.RANCOF() = kWeightDensityScale * tpcm.DWATR;
  g.RHOWTR = g.RANCOF() / g.G;
}

void zero_spectral_values(QdynamWork& w) {
  for (float* v : {&w.SPTWVX, &w.SPTWVY, &w.SPTWVZ, &w.SPTWV4, &w.SPTWV5, &w.SPTSWX, &w.SPTSWY, &w.SPTSWZ,
                   &w.SPTSW4, &w.SPTSW5, &w.SWVRFX, &w.SWVRFY, &w.SWVRFZ, &w.SWVRF4, &w.SWVRF5, &w.SWVDGX,
                   &w.SWVDGY, &w.SWVDGZ, &w.SWVDG4, &w.SWVDG5, &w.SWVMXX, &w.SWVMXY, &w.SWVMXZ, &w.SWVMX4,
                   &w.SWVMX5, &w.SSWRFX, &w.SSWRFY, &w.SSWRFZ, &w.SSWRF4, &w.SSWRF5, &w.SSWDGX, &w.SSWDGY,
                   &w.SSWDGZ, &w.SSWDG4, &w.SSWDG5, &w.SSWMXX, &w.SSWMXY, &w.SSWMXZ, &w.SSWMX4, &w.SSWMX5}) {
    *v = 0.0f;
  }
}

void role_by_creator() {
  TPCM& t = tpcm;
  switch (t.SIMTYP()) {
    case kCreatorSpreadMooring: t.ISPM = kRoleSpreadMoored; break;
    case kCreatorSpm: t.ISPM = kRoleSinglePoint; break;
    case kCreatorTlp: t.ISPM = kRoleTlp; break;
    case kCreatorSpar: t.ISPM = kRoleSpar; break;
    default: break;
  }
}

struct ReferencePose {
  float XTMP;    // reference offset, global x
  float YTMP;    // reference offset, global y
  float ANGTMP;  // reference heading, radians
};

// The vessel's mean position, or in the buoy case the sum of the tanker's
// and the buoy's position words against the buoy heading; the buoy's own
// offset direction in the buoy case.
ReferencePose reference_pose(QdynamWork& w) {
  const EQUILB& E = equilb;
  if (!buoy_case()) return {E.XCGVAR, E.YCGVAR, E.VESANG};
  w.BVFANG = 0.0f;
  if (E.RXBUY != 0.0f || E.RYBUY != 0.0f) {
    const float BGFANG = ANGSYM(std::atan2(E.RYBUY, E.RXBUY));
    w.BVFANG = ANGSYM(BGFANG - E.BUYNGL);
  }
  return {E.RXTNK + E.RXBUY, E.RYTNK + E.RYBUY, E.BUYNGL};
}

void mode_axis_angle() {
  EQUILB& E = equilb;
  E.MODE_ROT_ANG = tpcm.LEGACY_ID == 0 ? REDRAD(std::atan2(E.YCGVAR, E.XCGVAR) - E.VESANG + kPi) : 0.0f;
}

void offset_angles(const ReferencePose& p, QdynamWork& w) {
  EQUILB& E = equilb;
  E.GOFANG = 0.0f;
  E.VOFANG = 0.0f;
  if (p.XTMP != 0.0f || p.YTMP != 0.0f) {
    E.GOFANG = ANGSYM(std::atan2(p.YTMP, p.XTMP));
    E.VOFANG = ANGSYM(E.GOFANG - p.ANGTMP);
  }
  const float c = std::cos(E.VOFANG);
  const float s = std::sin(E.VOFANG);
  w.ROTBUY(1, 1) = c;
  w.ROTBUY(2, 2) = c;
  w.ROTBUY(1, 2) = s;
  w.ROTBUY(2, 1) = -s;
}

// NETFOR at HEADING with the transfer functions refreshed: the per-source
// components into EQUILB, the totals into FX, FY.
void mean_environment(float HEADING, float& FX, float& FY) {
  EQUILB& E = equilb;
  float FRCANG = 0.0f;
  const logical refresh = 1;
  NETFOR(E.SXWND, E.SYWND, E.SXWAV, E.SYWAV, E.SXSWL, E.SYSWL, E.SXSWL2, E.SYSWL2, E.SXWVDG, E.SYWVDG, E.SXSWDG,
         E.SYSWDG, E.SXSWDG2, E.SYSWDG2, E.SXCUR, E.SYCUR, FX, FY, FRCANG, HEADING, refresh);
}

// The vessel passes' environment in the axes of the body at VESANG, one sea
// state, no plot files, and its characteristics pass.
void characteristics_at_pose(const PassHeadings& saved) {
  TPCM& t = tpcm;
  restore_pass_headings(saved);
  turn_headings(equilb.VESANG);
  t.IPLOTS = 0;
  VESL1();
}

// Creator 13: the buoy's mean environmental force and yaw moment at its own
// pose (positioning included when on), in global axes for the energy
// tables; then the tanker back first with its characteristics pass.
void buoy_environment(QdynamWork& w) {
  TPCM& t = tpcm;
  EQUILB& E = equilb;
  put_second_body_first();
  const PassHeadings saved = save_pass_headings();
  t.NSEAHT() = 1;
  t.NSEAHG = 1;
  t.NDIR = 1;
  const std::int32_t NEGSAV = t.NEGSUM;
  t.NEGSUM = 1;
  const std::int32_t ITEMP = t.IPLOTS;
  characteristics_at_pose(saved);
  const float buoy_heading = E.BUYNGL;
  mean_environment(buoy_heading, E.FVXBUY, E.FVYBUY);
  E.TVZBUY = TORQUE(buoy_heading);
  const VesselBlock& v = t.v1;
  if (BITVAL(v.DPRFLG, kPositionControlBit) != 0) {
    E.FVXBUY += v.DPXFRC + (v.DPXPNT - E.XCGVAR) * v.DPXSPR;
    E.FVYBUY += v.DPYFRC + (v.DPYPNT - E.YCGVAR) * v.DPYSPR;
  }
  const float c = std::cos(E.BUYNGL);
  const float s = std::sin(E.BUYNGL);
  w.GBXENV = E.FVXBUY * c - E.FVYBUY * s;
  w.GBYENV = E.FVYBUY * c + E.FVXBUY * s;
  w.GBENV = std::sqrt(w.GBXENV * w.GBXENV + w.GBYENV * w.GBYENV);
  put_first_body_back();
  characteristics_at_pose(saved);
  restore_pass_headings(saved);
  t.IPLOTS = ITEMP;
  t.NEGSUM = NEGSAV;
}

// The vessel's mean environment at its equilibrium heading, with the
// current drag on the lines when that option is on, also in global axes.
void vessel_environment(QdynamWork& w) {
  const TPCM& t = tpcm;
  EQUILB& E = equilb;
  const float heading = E.VESANG;
  mean_environment(heading, E.FXENV, E.FYENV);
  w.WVGLREL = t.LRANDM == 1 ? ANGSYM(E.VOFANG - std::atan2(E.SYWAV + E.SYWVDG, E.SXWAV + E.SXWVDG)) : 0.0f;
  w.SWGLREL = t.LSWELL == 1 ? ANGSYM(E.VOFANG - std::atan2(E.SYSWL + E.SYSWDG, E.SXSWL + E.SXSWDG)) : 0.0f;
  E.TZENV = TORQUE(heading);
  if (on(t.LCURML) && on(t.LCURNT)) {
    const LINCOM& l = lincom;
    E.FXENV += l.FCURNT_LNS * std::cos(l.CURF_ANG_LINS - E.VESANG);
    E.FYENV += l.FCURNT_LNS * std::sin(l.CURF_ANG_LINS - E.VESANG);
  }
  const float c = std::cos(E.VESANG);
  const float s = std::sin(E.VESANG);
  w.GXENV = E.FXENV * c - E.FYENV * s;
  w.GYENV = E.FYENV * c + E.FXENV * s;
  w.GENV = std::sqrt(w.GXENV * w.GXENV + w.GYENV * w.GYENV);
}

void first_heading_root(QdynamWork& w) {
  EQUILB& E = equilb;
  E.ISTAB = 1;
  w.VESSAV = E.VESANG;
  w.DOANGL = true;
  E.FTOT(1) = std::sqrt(E.FXENV * E.FXENV + E.FYENV * E.FYENV);
  E.SLMANG(1) = E.GOFANG;
  E.TANGLE(1) = ANGSYM(E.VESANG);
}

}  // namespace

void set_reduced_weight() {
  const TPCM& t = tpcm;
  const float W_t = t.v1.DISPL;
  if (t.v1.IANC != 0) {
    equilb.REDWGT = W_t;
    return;
  }
  const float W_b = t.v2.DISPL;
  equilb.REDWGT = W_t * W_b / (W_t + W_b);
}

void check_low_frequency_inputs() {
  if (!(wavcom.G > 0.0f)) platform::internal_error("QDYNAM2: gravity not set");
  if (tpcm.SIMTYP() == kCreatorHarlox && !(equilb.REDWGT > 0.0f)) {
    platform::internal_error("QDYNAM2: the reduced weight of the tow is not positive (" +
                             std::to_string(equilb.REDWGT) + ")");
  }
}

void put_second_body_first() {
  EQUILB& E = equilb;
  tpcm.ISPM = kRoleTug;
  exchange_vessel_blocks();
  MOVREL(kPoseWords, E.RBUY(), E.RVES());
  CFPREP();
}

void put_first_body_back() {
  EQUILB& E = equilb;
  tpcm.ISPM = kRoleBarge;
  exchange_vessel_blocks();
  MOVREL(kPoseWords, E.RTNK(), E.RVES());
  CFPREP();
}

void set_up_stage(QdynamWork& w) {
  const TPCM& t = tpcm;
  debug_level();
  w.LEGACY = t.LEGACY_ID != 0;
  water_density();
  w.KTSCNV = t.NUNTS == kUnitsMetric ? kKnotMetric : kKnotEnglish;
  zero_spectral_values(w);
  write_fmt(t.EDUNIT, "(/,A,/)", std::string_view(" >>> Beginning low-frequency dynamics analysis..."));
  role_by_creator();
  const ReferencePose pose = reference_pose(w);
  mode_axis_angle();
  offset_angles(pose, w);
  w.GBXENV = w.GBYENV = w.GBENV = 0.0f;
  if (buoy_case()) buoy_environment(w);
  vessel_environment(w);
  first_heading_root(w);
  balance_positioning_springs(w);
}

void set_up_passes(QdynamWork& w) {
  const TPCM& t = tpcm;
  const std::int32_t code = t.SIMTYP();
  w.two_pass = (code == kCreatorHarlox || code == kCreatorCalmBuoy) && t.v1.IANC == 0;
  w.TUGFAC = 1.0f;
  w.BRGFAC = 1.0f;
  if (w.two_pass) {
    put_second_body_first();
    w.DOANGL = false;
    if (code == kCreatorHarlox) {
      const float REDWGT = equilb.REDWGT;
      const float tug = REDWGT / t.v1.DISPL;    // the tug is first now
      const float barge = REDWGT / t.v2.DISPL;
      w.TUGFAC = tug * tug;
      w.BRGFAC = barge * barge;
    } else {
      w.TUGFAC = equilb.BTORAT;
    }
  }
  w.PASS_ID = 1;
}

void switch_pass(QdynamWork& w) {
  TPCM& t = tpcm;
  EQUILB& E = equilb;
  const float f = w.TUGFAC;
  w.GSTWSV = f * E.GAMSTW();
  w.GCURSV = f * E.GAMCUR();
  w.GWNDSV = f * E.GAMWND();
  w.GWVSV = f * E.GAMWV();
  w.GSWLSV = f * E.GAMSWL();
  w.GWDGSV = f * E.GMWDG();
  w.GSDGSV = f * E.GMSDG();
  w.GTOTSV = f * E.GAMTOT();
  const bool buoy = buoy_case();
  w.VWAVSV = buoy ? 0.0f : f * E.VARWAV();
  w.VWNDSV = buoy ? 0.0f : f * E.VARWND();
  w.VSWLSV = buoy ? 0.0f : f * E.VARSWL();
  w.VCURSV = buoy ? 0.0f : f * E.VARCUR();
  w.VWDGSV = buoy ? 0.0f : f * E.VWVDG();
  w.VSDGSV = buoy ? 0.0f : f * E.VSWDG();
  w.DOANGL = true;
  put_first_body_back();
  if (buoy && t.v1.IARCO == 1) {
    E.VESANG = E.TNKNGL;
  } else if (t.SIMTYP() == kCreatorHarlox) {
    E.VESANG = w.VESSAV;
  }
  w.PASS_ID = 2;
}

void combine_surge_passes(const QdynamWork& w) {
  EQUILB& E = equilb;
  const float f = w.BRGFAC;
  E.GAMSTW() = f * E.GAMSTW() + w.GSTWSV;
  E.GAMCUR() = f * E.GAMCUR() + w.GCURSV;
  E.GAMWND() = f * E.GAMWND() + w.GWNDSV;
  E.GAMWV() = f * E.GAMWV() + w.GWVSV;
  E.GAMSWL() = f * E.GAMSWL() + w.GSWLSV;
  E.GMWDG() = f * E.GMWDG() + w.GWDGSV;
  E.GMSDG() = f * E.GMSDG() + w.GSDGSV;
  E.GAMTOT() = f * E.GAMTOT() + w.GTOTSV;
  E.VARWAV() = f * E.VARWAV() + w.VWAVSV;
  E.VARWND() = f * E.VARWND() + w.VWNDSV;
  E.VARSWL() = f * E.VARSWL() + w.VSWLSV;
  E.VARCUR() = f * E.VARCUR() + w.VCURSV;
  E.VWVDG() = f * E.VWVDG() + w.VWDGSV;
  E.VSWDG() = f * E.VSWDG() + w.VSDGSV;
}

}  // namespace harlox
