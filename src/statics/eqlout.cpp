#include "statics/eqlout.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "environment/torque.hpp"
#include "records/case_units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "statics/spring.hpp"
#include "util/captions.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/output.hpp"
#include "util/report.hpp"
#include "util/trim_heel.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

// Trial offset of the translation slopes, ft, with the factor 1 / 0.1 as the
// round number, and the yaw step, radians.
constexpr float kOffsetStepFeet = 0.1f;
constexpr float kPerOffsetStepFeet = 10.0f;
constexpr float kYawStep = 0.05f;
constexpr float kPi = 3.14159265f;
// Indices of the unit captions of length and moment, added to NUNTS.
constexpr std::int32_t kLengthCaption = 7;
constexpr std::int32_t kMomentCaption = 21;
// Width of the condition line's text.
constexpr std::size_t kConditionWidth = 70;

// A plane pair turned by an angle: the components of (x, y) in axes turned
// by -a, i.e. (x cos a - y sin a, y cos a + x sin a).
struct Pair {
  float x;
  float y;
};
Pair turn(float x, float y, float a) {
  const float c = std::cos(a), s = std::sin(a);
  return {x * c - y * s, y * c + x * s};
}
// The components of the global pair (x, y) in axes at heading a.
Pair into_axes(float x, float y, float a) { return turn(x, y, -a); }

// Plan angle of a pair in degrees, 0 for the zero pair.
float plan_angle(const Pair& p) {
  if (p.x == 0.0f && p.y == 0.0f) return 0.0f;
  return std::atan2(p.y, p.x) * kDegPerRad;
}

// The three columns of a row: global, vessel, mean offset.
struct Row3 {
  float g;
  float v;
  float m;
};

// Everything the summary prints, worked out before any printing.
struct Summary {
  std::int32_t IEQTYP;
  std::int32_t EQFAIL;
  TrimHeel tilt;           // trim and heel: with either, the vessel column is "(Deck Vert.)"
  float psi_f;             // final heading
  float g;                 // G_MODE_ROT
  Row3 KX, KY;             // force-offset slopes
  float KZ_MOOR, KZ_ENV;   // yaw slopes per degree
  Row3 F[3];               // force components x, y, z
  Row3 M[3];               // moment components x, y, z
  Row3 plan_force;         // plan-view force magnitude of each column
  Row3 force_angle;        // plan-view force angle of each column, degrees
  std::string F5, L2, M5;  // unit captions: force, length, moment
};

// The force-offset slopes from the spring routine at trial poses about the
// current one.
void slopes(Summary& s, std::int32_t MINLN, std::int32_t MAXLN) {
  const logical spm = tpcm.v1.LSPM != 0 && tpcm.LOCK_TRT == 0 ? 1 : 0;
  const logical env = s.IEQTYP == kEqFullEnvironment ? 1 : 0;
  const logical no_env = 0;
  float dFx = 0, dFy = 0, dMz = 0;
  const float zero = 0.0f;
  const CaseLengthStep d = case_length_step(kOffsetStepFeet, kPerOffsetStepFeet);
  SPRING(d.step, zero, zero, dFx, dFy, dMz, MINLN, MAXLN, env, spm);
  s.KX.v = d.per_step * dFx;
  SPRING(zero, d.step, zero, dFx, dFy, dMz, MINLN, MAXLN, env, spm);
  s.KY.v = d.per_step * dFy;
  SPRING(zero, zero, kYawStep, dFx, dFy, dMz, MINLN, MAXLN, no_env, spm);
  s.KZ_MOOR = 20.0f * dMz / kDegPerRad;
  s.KZ_ENV = 0.0f;
  if (s.IEQTYP == kEqFullEnvironment) {
    const float heading = equilb.VESANG;
    const float base = TORQUE(heading);
    equilb.VESANG = heading + kYawStep;
    const float trial = TORQUE(equilb.VESANG);
    equilb.VESANG = heading;
    s.KZ_ENV = (base - trial) * 20.0f / kDegPerRad;
  }
  // Offsets of one step along the x and y axes of a system at angle a from the
  // vessel's heading psi, given in vessel axes.
  auto along = [&](float a, float& kx, float& ky) {
    const float c = d.step * std::cos(a), sn = d.step * std::sin(a);
    SPRING(c, -sn, zero, dFx, dFy, dMz, MINLN, MAXLN, env, spm);
    kx = d.per_step * std::sqrt(dFx * dFx + dFy * dFy);
    SPRING(sn, c, zero, dFx, dFy, dMz, MINLN, MAXLN, env, spm);
    ky = d.per_step * std::sqrt(dFx * dFx + dFy * dFy);
  };
  const float psi = equilb.VESANG;
  along(psi, s.KX.g, s.KY.g);
  along(psi - s.g, s.KX.m, s.KY.m);
}

// Force and moment columns. The statics give the force in global axes and
// the moment about the moment centre in earth-vertical axes at the final
// heading. The vessel column gives both in the vessel's deck axes, the axes
// of the low-frequency report's vessel table (earth-vertical axes at the
// heading without trim and heel); the global column turns the moment by the
// heading, the mean-offset column turns force and moment to the mean-offset
// direction. Each column's plan-view force is the resultant of its own x and
// y.
void loads(Summary& s, float FXNET, float FYNET, float FZNET, float TXNET, float TYNET, float TZNET) {
  const float force[3] = {FXNET, FYNET, FZNET};
  const float moment[3] = {TXNET, TYNET, TZNET};
  float fv[3], mv[3];
  global_to_deck_axes(s.tilt.R.data(), s.psi_f, force, fv);
  to_deck_axes(s.tilt.R.data(), moment, mv);
  const Pair fm = into_axes(FXNET, FYNET, s.g);
  s.F[0] = {FXNET, fv[0], fm.x};
  s.F[1] = {FYNET, fv[1], fm.y};
  s.F[2] = {FZNET, fv[2], FZNET};
  const float p = std::sqrt(FXNET * FXNET + FYNET * FYNET);
  s.plan_force = {p, std::sqrt(fv[0] * fv[0] + fv[1] * fv[1]), p};
  s.force_angle = {plan_angle({s.F[0].g, s.F[1].g}), plan_angle({s.F[0].v, s.F[1].v}),
                   plan_angle({s.F[0].m, s.F[1].m})};
  const Pair mg = turn(TXNET, TYNET, s.psi_f);
  const Pair mm = turn(TXNET, TYNET, s.psi_f - s.g);
  s.M[0] = {mg.x, mv[0], mm.x};
  s.M[1] = {mg.y, mv[1], mm.y};
  s.M[2] = {TZNET, mv[2], TZNET};
}

std::string paren_unit(std::string_view label, const std::string& unit) { return std::string(label) + unit + ")"; }

void heading(std::int32_t u, const Summary& s, std::int32_t MINLN) {
  PAGE(u, tpcm.EDUNIT, kReportFileUnit, kPrinterUnit);
  write_fmt(u, "(2X,'**',72X,'**')");
  if (s.IEQTYP == kEqFullEnvironment) {
    write_fmt(u, "(2X,'***************  IIb.  Full-Environment Equilibrium Summary','  ***************')");
  } else {
    write_fmt(u, "(2X,'******************  IIa.  Quiescent Equilibrium Summary','  *******************')");
  }
  const std::int32_t sim = tpcm.SIMTYP();
  const bool buoy_tanker = (sim == kCreatorCalmBuoy || sim == kCreatorCatenaryMooring) && tpcm.v1.IARCO == 1;
  if (buoy_tanker && MINLN == 1) {
    write_fmt(u, "(2X,'**',31X,' (Buoy Data) ',28X,'**'/)");
  } else if (buoy_tanker) {
    write_fmt(u, "(2X,'**         (Tanker Data; Offsets Relative ','to Buoy Attachment Point)       **'/)");
  } else {
    write_fmt(u, "(2X,'**',72X,'**'/)");
  }
}

void caption(std::int32_t u, const Summary& s) {
  if ((s.EQFAIL == kEqFound || s.EQFAIL == kEqNearbyFound) && s.IEQTYP == kEqUserStillWater) {
    write_fmt(u, "(' ++> User-specified still-water conditions produced the'/"
                 "'     following net mooring force and moment components:'/)");
  } else if (s.EQFAIL == kEqFound) {
    write_fmt(u, "(' ++> Specified environmental conditions, applied forces and ','moments'/"
                 "'     produced the following net mooring force and ','moment components:'/)");
  } else if (s.EQFAIL == kEqNearbyFound) {
    write_fmt(u, "(' ++> WARNING: User-specified initial conditions did *not*',' produce a stable'/"
                 "'     equilibrium in calm conditions,',' but produced the net mooring forces and'/"
                 "'     moments noted above; a nearby ','equilibrium was found with properties:'/)");
  }
}

// One row of the force and moment table: two columns from column 48 or three
// from column 34.
void load_row(std::int32_t u, bool three, const std::string& label, const Row3& r) {
  if (three) {
    write_fmt(u, "(4X,A,T34,3F14.2)", label, r.g, r.v, r.m);
  } else {
    write_fmt(u, "(4X,A,T48,2F14.2)", label, r.g, r.v);
  }
}

void load_table(std::int32_t u, const Summary& s, float XMCTRL, float YMCTRL, float ZMCTRL) {
  const bool three = s.IEQTYP == kEqFullEnvironment;
  const std::string_view label = s.tilt.tilted ? " (Deck Vert.)" : "(Earth Vert.)";
  if (three) {
    write_fmt(u, "(T40,'Global Sys.    Vessel Sys.  Mean Offset Sys.'/T39,'(Earth Vert.)  ',A13,'  (Earth Vert.)'/)",
              label);
  } else {
    write_fmt(u, "(T53,'Global Sys.    Vessel Sys.'/T51,'(Earth Vert.)   ',A13/)", label);
  }
  load_row(u, three, paren_unit("X Mooring Force (", s.F5), s.F[0]);
  load_row(u, three, paren_unit("Y Mooring Force (", s.F5), s.F[1]);
  load_row(u, three, paren_unit("Z Mooring Force (", s.F5), s.F[2]);
  write_text(u, "");
  load_row(u, three, paren_unit("Total Plan View Force (", s.F5), s.plan_force);
  load_row(u, three, "Plan View Force Angle (deg)", s.force_angle);
  write_fmt(u, "('   --->    Mooring moments are reported about ','Vessel coordinate:    <---'/"
               "'             (Vx,Vy,Vz) = (',1PE10.3,',',1PE10.3,',',1PE10.3,')'/)",
            XMCTRL, YMCTRL, ZMCTRL);
  load_row(u, three, paren_unit("X Mooring Moment (", s.M5), s.M[0]);
  load_row(u, three, paren_unit("Y Mooring Moment (", s.M5), s.M[1]);
  load_row(u, three, paren_unit("Z Mooring Moment (", s.M5), s.M[2]);
}

void row3(std::int32_t u, const std::string& label, const Row3& r) {
  write_fmt(u, "(4X,A,T34,3F14.2)", label, r.g, r.v, r.m);
}

void displacement_caption(std::int32_t u, const Summary& s) {
  const std::string_view centroid = tpcm.v1.LSPM != 0 ? "mooring centroid" : "vessel  centroid";
  if (s.EQFAIL == kEqNearbyFound) {
    write_fmt(u, "(' ++> Resulting global ',A,' displacement from ','user-specified'/"
                 "'     still-water condition to computed equilibrium position:'/)",
              centroid);
  } else if (s.EQFAIL == kEqFound) {
    write_fmt(u, "(' ++> Specified environmental conditions, applied forces and ','moments produced'/"
                 "'     the following global quasi-static ',A,' displacements:'/)",
              centroid);
  }
}

struct Offsets {
  float XERR, YERR, ZERR, ANGERR, TRTERR, TRTANG, PITOFF, ROLOFF;
};

void displacement_block(std::int32_t u, const Summary& s, const Offsets& o) {
  write_fmt(u, "(T40,'Global Sys.   Vessel Sys.','  Mean Offset Sys.'/)");
  const Pair v = into_axes(o.XERR, o.YERR, s.psi_f);
  const Pair m = into_axes(o.XERR, o.YERR, s.g);
  row3(u, paren_unit("X Displacement (", s.L2), {o.XERR, v.x, m.x});
  row3(u, paren_unit("Y Displacement (", s.L2), {o.YERR, v.y, m.y});
  row3(u, paren_unit("Z Displacement (", s.L2), {o.ZERR, 0.0f, 0.0f});
  write_text(u, "");
  const float plan = std::sqrt(o.XERR * o.XERR + o.YERR * o.YERR);
  row3(u, paren_unit("Total Plan View Offset (", s.L2), {plan, plan, plan});
  row3(u, "Plan View Offset Angle (deg)",
       {plan_angle({o.XERR, o.YERR}), plan_angle(v), plan_angle(m)});
  const std::int32_t sim = tpcm.SIMTYP();
  if (sim == kCreatorSpar || (sim == kCreatorTlp && tpcm.LEGTLP == 0)) {
    const float r = o.ROLOFF * kDegPerRad, p = o.PITOFF * kDegPerRad;
    const Pair gl = turn(r, p, s.psi_f);
    const Pair mo = turn(r, p, s.psi_f - s.g);
    row3(u, "Heel Displacement  (deg)", {gl.x, r, mo.x});
    row3(u, "Trim Displacement  (deg)", {gl.y, p, mo.y});
  }
  const float yaw = o.ANGERR * kDegPerRad;
  row3(u, "Yaw  Displacement  (deg)", {yaw, yaw, yaw});
  row3(u, "Vessel Orientation (deg)", {DEGSYM(s.psi_f * kDegPerRad), 0.0f, DEGSYM((s.psi_f - s.g) * kDegPerRad)});
  if (sim == kCreatorSpm || (sim == kCreatorCatenaryMooring && tpcm.v1.LSPM != 0)) {
    row3(u, "Turret Rotation (deg)",
         {o.TRTERR * kDegPerRad, (o.TRTERR - o.ANGERR) * kDegPerRad, o.TRTERR * kDegPerRad});
    row3(u, "Turret Orientation (deg)",
         {DEGSYM(o.TRTANG * kDegPerRad), DEGSYM((o.TRTANG - s.psi_f) * kDegPerRad),
          DEGSYM((o.TRTANG - s.g) * kDegPerRad)});
  }
}

void spring_block(std::int32_t u, const Summary& s) {
  write_fmt(u, "(/' ++> Force-offset curve slopes:',T40,'Global Sys.    Vessel Sys.  Mean Offset Sys.'/)");
  const std::string per = s.F5 + "/" + s.L2;
  row3(u, "X  (" + per + "; Mooring)", s.KX);
  row3(u, "Y  (" + per + "; Mooring)", s.KY);
  write_fmt(u, "(/' ++> Z-Moment (about mooring centroid) versus yaw'/)");
  const std::string mz = "Mz (" + s.M5 + "/deg";
  write_fmt(u, "(4X,A,T34,F14.2)", mz + "; Mooring)", s.KZ_MOOR);
  write_fmt(u, "(4X,A,T34,F14.2)", mz + "; Environment)", s.KZ_ENV);
  write_fmt(u, "(4X,A,T34,F14.2)", mz + "; Total)", s.KZ_MOOR + s.KZ_ENV);
}

void table_heading(std::int32_t u, const Summary& s, std::int32_t MINLN) {
  std::string condition = s.IEQTYP == kEqUserStillWater ? ">>> User-specified still-water line conditions"
                          : s.IEQTYP == kEqQuiescent   ? ">>> Simulation-estimated still-water line conditions"
                                                       : ">>> Estimated mean line conditions in specified environment";
  condition.resize(kConditionWidth, ' ');
  write_fmt(u, "(/1X,A)", condition);
  const std::int32_t sim = tpcm.SIMTYP();
  std::string_view pair = "Top    Anchor";
  std::string_view end = "Fairlead";
  if (sim == kCreatorHarlox) {
    pair = "Tug     Barge";
    end = " Tug-end";
  } else if ((sim == kCreatorCalmBuoy || sim == kCreatorCatenaryMooring) && tpcm.v1.IARCO == 1) {
    pair = MINLN == 1 ? "Buoy   Anchor" : "Buoy   Tanker";
    end = "Buoy-end";
  }
  write_fmt(u, "(/64X,A8)", end);
  write_fmt(u, "('   Line   - Total Tension -  Horizontal','  Endpoint   Bottom     Line Angle  ')");
  write_fmt(u, "('  #/Type       (',A5,')        Tension   ','Separation  Length    Plan   Profile')", s.F5);
  write_fmt(u, "(1X,11X,A13,'     (',A5,')      (',A2,')      (',A2,')        (deg)'//)", pair, s.F5, s.L2, s.L2);
}

}  // namespace

void EQLOUT(const float* RANC, const float* ZANC, const FairleadTable& RFLD, const float* TOTWT, const float& XMCTRL,
            const float& YMCTRL, const float& ZMCTRL, const float* HLOD, const float* ANGDEP, const float* ANCHGT,
            const LineTable& ANCDST, const LineTable& TOPTEN, const LineTable& FFRICT, const LineTable& TOPANG,
            const LineTable& BOTANG, const LineTable& BOTLEN, const LineTable& TT_SPLINE_DERIV,
            const float* ZDIST_ARR, const float& FXNET, const float& FYNET, const float& FZNET, const float& TXNET,
            const float& TYNET, const float& TZNET, float& TEND_F_RZ, float& NET_TNDN_FRC, const float& XERR,
            const float& YERR, const float& ZERR, const float& ANGERR, const float& FINANG, const float& TRTERR,
            const float& TRTANG, const float& PITOFF, const float& ROLOFF, const float& /*YAWOFF*/,
            const std::int32_t& NLAYER, const float& DLAYER, const std::int32_t& MIDLYR, const float& ZSPAN,
            const std::int32_t* LINEID, const std::int32_t& /*LODTYP*/, const std::int32_t& MINLN,
            const std::int32_t& MAXLN, const std::int32_t& IEQTYP, const std::int32_t& EQFAIL,
            std::int32_t& MRWRNS, const std::int32_t& GETNODE, const std::int32_t& LPRINT) {
  tpcm.LBACK = 0;
  Summary s{};
  s.IEQTYP = IEQTYP;
  s.EQFAIL = EQFAIL;
  s.psi_f = FINANG;
  s.g = REDRAD(std::atan2(YERR, XERR) + kPi);
  const std::int32_t NUNTS = tpcm.NUNTS;
  s.F5 = std::string(UNITS(NUNTS).view().substr(0, 5));
  s.L2 = std::string(UNITS(NUNTS + kLengthCaption).view().substr(0, 2));
  s.M5 = std::string(UNITS(NUNTS + kMomentCaption).view().substr(0, 5));
  s.tilt = trim_heel(tpcm.v1.TRIMDG, tpcm.v1.HEELDG);
  slopes(s, MINLN, MAXLN);
  loads(s, FXNET, FYNET, FZNET, TXNET, TYNET, TZNET);

  const bool print = LPRINT != 0;
  const std::int32_t u = tpcm.IUNIT;
  if (print) {
    heading(u, s, MINLN);
    caption(u, s);
    load_table(u, s, XMCTRL, YMCTRL, ZMCTRL);
    const bool still_water = IEQTYP == kEqUserStillWater && (EQFAIL == kEqFound || EQFAIL == kEqNearbyFound);
    if (!still_water) {
      displacement_caption(u, s);
      displacement_block(u, s, {XERR, YERR, ZERR, ANGERR, TRTERR, TRTANG, PITOFF, ROLOFF});
    }
    spring_block(u, s);
    table_heading(u, s, MINLN);
  }

  // The line table: each line's mean state again, with the seabed friction.
  const MeanLineTables t{RANC,   ZANC,   TOTWT,   HLOD,            ANCDST,    TOPTEN, TOPANG,
                         BOTANG, BOTLEN, &FFRICT, TT_SPLINE_DERIV, ZDIST_ARR, NLAYER, DLAYER,
                         MIDLYR, ZSPAN,  RFLD,    ANCHGT};
  const DistanceCheck check{" ++> Non-monotonic array detected in line type ", mean_line_flags.EQLOUT_ANCMON};
  const bool vertical_sums = EQFAIL == kEqFound || (EQFAIL == kEqNearbyFound && IEQTYP == kEqQuiescent);
  if (vertical_sums) {
    NET_TNDN_FRC = 0.0f;
    TEND_F_RZ = 0.0f;
  }
  OUTCOM& o = outcom;
  for (std::int32_t ILIN = MINLN; ILIN <= MAXLN; ++ILIN) {
    const std::int32_t ITYP = line_table(LINEID[ILIN - 1]);
    check_anchor_distance(t, ILIN, ITYP, MRWRNS, check);
    MeanLineState m = mean_line_state(t, ILIN, ITYP, o.DZTOTL(ILIN, kMeanOffsetCase, 1));
    if (GETNODE != 0 && m.HMEAN > 0) mean_line_nodes(m, ILIN, o.TMEANI, o.NODE_T, o.NODE_X, o.NODE_Y, o.NODE_Z);
    float bottom = m.BTEN - m.LOSS;
    if (bottom < 0.0f) bottom = 0.0f;
    float top = m.TTEN, horizontal = m.HMEAN, grounded = m.BLEN, profile = m.TANG * kDegPerRad;
    float separation = RANC[ILIN - 1];
    float plan = REDDEG(ANGDEP[ILIN - 1]);
    float top_angle = m.TANG;
    if (line_excluded(LINEID[ILIN - 1])) {
      top = bottom = horizontal = grounded = profile = separation = plan = top_angle = 0.0f;
    }
    if (vertical_sums) {
      const float up = top * std::sin(top_angle);
      NET_TNDN_FRC += up;
      TEND_F_RZ += RFLD(3, ILIN) * up;
    }
    if (print) {
      const char letter = static_cast<char>('a' + ITYP - 1);
      write_fmt(u, "(1X,I3,'/',A1,2X,2F10.2,1X,3F10.2,1X,2F8.2)", ILIN, letter, top, bottom, horizontal, separation,
                grounded, plan, profile);
    }
  }
}

}  // namespace harlox
