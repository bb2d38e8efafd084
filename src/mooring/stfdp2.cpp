/*
 * Computes the mooring stiffness matrices in double precision from repeated evaluations of the
 * mooring loads. STFDP2 widens the tables and line data, sets up the pose and hands
 * stiffness::columns a job together with the callback eval. Each eval runs FMRDP2, which moves the
 * fairleads of the included lines, looks up each line's load and sums forces and moments in earth
 * and vessel axes. The widened copies are one static object, so they must be filled before the
 * first eval, and two calls must not overlap.
 */
#include "mooring/stfdp2.hpp"

#include <algorithm>
#include <cmath>

#include "lines/layers.hpp"
#include "lines/pose_frames.hpp"
#include "lines/shared.hpp"
#include "mooring/stiffness_columns.hpp"
#include "platform/units.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/degrees.hpp"
#include "util/matrix.hpp"
#include "util/output.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

// |H / T| from which the vertical force follows the top angle's tangent.
constexpr double kTangentRule = 0.2;
constexpr std::size_t kTableSize = static_cast<std::size_t>(kMaxTableRows) * kMaxLayers * kMaxTables;

// The working copies of STFDP2: the three tables and the per-line data in
// double precision, refilled on every call.
struct DoubleCopies {
  double ANCDST[kTableSize];
  double TOPTEN[kTableSize];
  double TOPANG[kTableSize];
  double HLOD[kMaxTableRows];
  double ANGDPP[kMaxLines], RANC[kMaxLines], RANCP[kMaxLines], ZANCP[kMaxLines], TOTWT[kMaxTables];
  double ANGDEP[kMaxLines], ANCHGT[kMaxTables];
  double RFLD[3 * kMaxLines];
};
DoubleCopies double_copies;

struct Vec {
  double v[3];
};

// A is stored by columns, as el addresses it. The companion tmul multiplies by the transpose,
// which undoes the turn when A is a rotation.
Vec mul(const double* A, const Vec& x) {
  Vec r{};
  DGMPRD(A, x.v, r.v, 3, 3, 1);
  return r;
}
Vec tmul(const double* A, const Vec& x) {
  Vec r{};
  DGTPRD(A, x.v, r.v, 3, 3, 1);
  return r;
}
Vec plus(const Vec& a, const Vec& b) { return Vec{{a.v[0] + b.v[0], a.v[1] + b.v[1], a.v[2] + b.v[2]}}; }

double& el(double* A, int i, int j) { return A[(j - 1) * 3 + (i - 1)]; }

void heading_matrix(double heading, double* R) {
  // The matrix takes earth components to vessel components, so tmul with it goes from vessel to
  // earth: at a heading of 90 degrees the vessel's x axis (1, 0, 0) becomes (0, 1, 0).
  std::fill(R, R + 9, 0.0);
  el(R, 1, 1) = std::cos(heading);
  el(R, 1, 2) = std::sin(heading);
  el(R, 2, 1) = -std::sin(heading);
  el(R, 2, 2) = std::cos(heading);
  el(R, 3, 3) = 1.0;
}

// ROTVO, ZROTL and the body rotation B = transpose(ROTVO) ZROTL ROTVO, the
// axis taken as passed.
void pose_rotation(const MooringPoseDP& pose, MooringLoadsDP& out, double* B) {
  // V and Z point into out, so building B also fills ROTVO and ZROTL of the result.
  double* V = out.ROTVO;
  double* Z = out.ZROTL;
  axis_rotation_frames(pose.ROTDIR, pose.ROTVAL / kDegPerRad5Double, V, Z);
  double ZV[9];
  DGMPRD(Z, V, ZV, 3, 3, 3);
  DGTPRD(V, ZV, B, 3, 3, 3);
}

void span_warning(const MooringPoseDP& pose, std::int32_t line, const MooringWarning& warn) {
  const double a1 = pose.ROTDIR[0] * pose.ROTMOD;
  const double a2 = pose.ROTDIR[1] * pose.ROTMOD;
  const double a3 = pose.ROTDIR[2] * pose.ROTMOD;
  const std::int32_t u = warn.IOSCRN;
  if (pose.ROTVAL != 0.0 && pose.ZVES == 0.0) {
    write_fmt(u,
              "(/' ++> Warning: A rotation of amount ',F5.1,' degrees about direction'/"
              "'     (',F4.1,',',F4.1,',',F4.1,')',' has carried fairlead number ',I2,' outside '/"
              "'     the bounds of the specified vertical interpolation span.'/"
              "'     This may lead to interpolation errors. Consider increasing'/"
              "'     the vertical interpolation span.'/)",
              pose.ROTVAL, a1, a2, a3, line);
  } else if (pose.ROTVAL == 0.0 && pose.ZVES != 0.0) {
    write_fmt(u,
              "(/' ++> Warning: A vertical translation of amount ',F6.2,' has carried'/"
              "'     fairlead number ',I2,' outside the bounds of the',' specified vertical'/"
              "'     interpolation span. This may lead to interpolation errors.'/"
              "'     Consider increasing the vertical interpolation span.'/)",
              pose.ZVES, line);
  } else {
    // Covers a translation and rotation together, and also a pose with neither, which prints both
    // amounts as zero.
    write_fmt(u,
              "(/' ++> Warning: A vertical translation of amount ',F6.2/"
              "'     plus a rotation of amount ',F5.1,' degrees about direction'/"
              "'     (',F4.1,',',F4.1,',',F4.1,')',' has carried fairlead number ',I2,' outside '/"
              "'     the bounds of the specified vertical interpolation span.'/"
              "'     This may lead to interpolation errors. Consider increasing'/"
              "'     the vertical interpolation span.'/)",
              pose.ZVES, pose.ROTVAL, a1, a2, a3, line);
  }
  abort_if_asked(u, warn.KBD);
}

// Horizontal load H and vertical force V on the body of a line of table
// `type` at the plan distance `distance` and the vertical fairlead offset dz.
void line_load(const MooringTablesDP& t, std::int32_t type, double distance, double dz, double& H, double& V) {
  std::int32_t ILAYER = 1, OUTWRN = 0;
  double DELLAY = 0.0;
  SETLDP(t.NLAYER, t.MIDLYR, t.DLAYER, static_cast<double>(t.ZSPAN), dz, ILAYER, DELLAY, OUTWRN);
  // Start of the layer's column in the flat tables: with 90 rows and 29 layers, layer 3 of table 2
  // begins at 90 * (2 + 29) = 2790.
  const std::size_t column = static_cast<std::size_t>(kMaxTableRows) *
                             (static_cast<std::size_t>(ILAYER - 1) + static_cast<std::size_t>(kMaxLayers) * (type - 1));
  const double* X = t.ANCDST + column;
  std::int32_t IER = 0, MIN = 1;
  // The search comes first because its row MIN serves all three interpolations. HLOAD is a single
  // column common to the layers, so it takes no column offset, unlike the top angle and top
  // tension.
  BSRCDP(X, DELLAY, distance, IER, MIN, t.NTAB);
  double a = 0.0, T = 0.0;
  INTDPR(X, t.HLOAD, distance, H, MIN, DELLAY);
  INTDPQ(X, t.TOPANG + column, distance, a, MIN, DELLAY);
  INTDPQ(X, t.TOPTEN + column, distance, T, MIN, DELLAY);
  // On a steep line the tangent grows so fast that a small angle error would give a large force,
  // so below the ratio the size comes from T and the angle gives only the sign. For T = 100 and H
  // = 10 the size is sqrt(9900), about 99.5. The root stays real, since |H| is then under a fifth
  // of |T|; H = T = 0 fails the comparison and gives zero.
  if (std::fabs(H / T) >= kTangentRule) {
    V = -H * std::tan(a);
  } else {
    V = -std::copysign(std::sqrt(T * T - H * H), a);
  }
}

void add(double& x, double& y, double& z, const Vec& v) {
  x += v.v[0];
  y += v.v[1];
  z += v.v[2];
}

}  // namespace

void DOBLEP(const float* X, double* XDP, const std::int32_t& N) {
  for (std::int32_t i = 0; i < N; ++i) XDP[i] = X[i];
}

void FMRDP2(MooringLoadsDP& out, const MooringPoseDP& pose, const MooringPerturbationDP& mode,
            const MooringTablesDP& tables, const MooringLinesDP& lines, const MooringCentresDP& centres,
            MooringWarning& warn) {
  double B[9];
  pose_rotation(pose, out, B);
  // Limits measured from the layer of zero displacement: MIDLYR 3, DLAYER 5 and ZSPAN 20 give -10
  // to 10.
  const float ZBOT = static_cast<float>(1 - tables.MIDLYR) * static_cast<float>(tables.DLAYER);
  const float ZTOP = ZBOT + tables.ZSPAN;
  // The lines add to ASMCOR, so it must start from zero; in the other modes it is not touched and
  // may be null.
  if (mode.DRVFLG == kMoorAccumulate) std::fill(mode.ASMCOR, mode.ASMCOR + 9, 0.0);
  out.FGXMOR = out.FGYMOR = out.FGZMOR = out.TGXMOR = out.TGYMOR = out.TGZMOR = 0.0;
  out.FVXMOR = out.FVYMOR = out.FVZMOR = out.TVXMOR = out.TVYMOR = out.TVZMOR = 0.0;
  double ROTGD[9], ROTGM[9];
  heading_matrix(pose.VESAN0, ROTGD);
  heading_matrix(pose.VESANG, ROTGM);
  const Vec e = mode.EPS ? Vec{{mode.EPS[0], mode.EPS[1], mode.EPS[2]}} : Vec{};

  for (std::int32_t L = lines.MINLN; L <= lines.MAXLN; ++L) {
    const std::int32_t id = lines.LINEID[L - 1];
    if (line_excluded(id)) continue;
    const double* fl = lines.RFLD + 3 * (L - 1);
    const double DEP = lines.ANGDEP[L - 1] / kDegPerRad5Double;
    const double RANC = lines.RANC[L - 1];
    const Vec q{{fl[0] - centres.ROTCTX, fl[1] - centres.ROTCTY, fl[2] - centres.ROTCTZ}};
    Vec p = q;
    if (mode.DRVFLG == kMoorPerturbBody) {
      // With a static trim or heel the perturbation acts in the trimmed axes: the transpose of
      // TRIMHL takes the arm there and TRIMHL brings it back.
      p = mode.TRIMFL != 0 ? mul(mode.TRIMHL, mul(mode.EPSROT, plus(tmul(mode.TRIMHL, q), e)))
                           : plus(mul(mode.EPSROT, q), e);
    }
    // Body rotation first, then heading. An earth-axes perturbation has to follow both, since it
    // turns about earth directions.
    Vec g = tmul(ROTGM, mul(B, p));
    if (mode.DRVFLG == kMoorPerturbEarth) g = mul(mode.EPSROT, g);
    const Vec q0 = tmul(ROTGD, q);
    Vec d{{g.v[0] - q0.v[0] + pose.RVES[0], g.v[1] - q0.v[1] + pose.RVES[1], g.v[2] - q0.v[2] + pose.ZVES}};
    if (mode.DRVFLG == kMoorPerturbEarth) d = plus(d, e);
    const double dx = d.v[0], dy = d.v[1], dz = d.v[2];
    // The load is still looked up outside the span. SPNERR keeps the last such line, while IOFLAG
    // limits the message to the first.
    if (dz > ZTOP || dz < ZBOT) {
      warn.SPNERR = L;
      if (warn.IOFLAG != kSpanWarned) {
        warn.IOFLAG = kSpanWarned;
        span_warning(pose, L, warn);
      }
    }

    const double delta = std::sqrt(dx * dx + dy * dy);
    const double beta = (dx == 0.0 && dy == 0.0) ? 0.0 : std::atan2(dy, dx);
    // Law of cosines in plan: with RANC 100, DEP 0 and a move of 10 towards the anchor, 10000 +
    // 100 - 2000 = 8100 gives a distance of 90. Rounding can leave a tiny negative square near the
    // anchor, which the next line turns into 0 instead of NaN.
    const double dist2 = RANC * RANC + delta * delta - 2.0 * delta * RANC * std::cos(beta - DEP);
    const double TMPDST = dist2 > 0.0 ? std::sqrt(dist2) : 0.0;
    const double TMPANG = std::atan2(RANC * std::sin(DEP) - dy, RANC * std::cos(DEP) - dx);
    double H = 0.0, V = 0.0;
    line_load(tables, line_table(id), TMPDST, dz, H, V);

    const Vec Fg{{H * std::cos(TMPANG), H * std::sin(TMPANG), V}};
    add(out.FGXMOR, out.FGYMOR, out.FGZMOR, Fg);
    // The way back to vessel axes undoes the turns in reverse order: the earth perturbation, the
    // heading, then B. The earth total above keeps the force as it acts.
    const Vec Fg1 = mode.DRVFLG == kMoorPerturbEarth ? tmul(mode.EPSROT, Fg) : Fg;
    Vec Fv = tmul(B, mul(ROTGM, Fg1));
    if (mode.DRVFLG == kMoorPerturbBody) {
      Fv = mode.TRIMFL != 0 ? mul(mode.TRIMHL, tmul(mode.EPSROT, tmul(mode.TRIMHL, Fv))) : tmul(mode.EPSROT, Fv);
    }
    add(out.FVXMOR, out.FVYMOR, out.FVZMOR, Fv);
    const double rx = fl[0] - centres.XMCTR, ry = fl[1] - centres.YMCTR, rz = fl[2] - centres.ZMCTR;
    const Vec Mv{{ry * Fv.v[2] - rz * Fv.v[1], rz * Fv.v[0] - rx * Fv.v[2], rx * Fv.v[1] - ry * Fv.v[0]}};
    add(out.TVXMOR, out.TVYMOR, out.TVZMOR, Mv);
    Vec Mg = tmul(ROTGM, mul(B, Mv));
    if (mode.DRVFLG == kMoorPerturbEarth) {
      Vec exF{};
      stiffness::cross(e.v, Fg1.v, exF.v);
      Mg = plus(mul(mode.EPSROT, Mg), exF);
    }
    add(out.TGXMOR, out.TGYMOR, out.TGZMOR, Mg);
    if (mode.DRVFLG == kMoorAccumulate) {
      // Adds F(i) q(j) and takes F.q off the diagonal, with q measured from the rotation centre.
      // For F = (0, 0, -5) and q = (0, 0, 4) the product is -20, so elements (1,1) and (2,2) gain
      // 20 and (3,3) gains -20 + 20 = 0.
      const double dot = DDOTP(Fv.v, q.v);
      for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) el(mode.ASMCOR, i, j) += Fv.v[i - 1] * q.v[j - 1];
        el(mode.ASMCOR, i, i) -= dot;
      }
    }
    if (lines.IEQSET == kStoreLineGeometry) {
      lines.RANCP[L - 1] = TMPDST;
      lines.ZANCP[L - 1] = dz;
      lines.ANGDPP[L - 1] = TMPANG * kDegPerRad5Double;
    }
  }
  if (lines.LSPM != 0) out.TVZMOR = out.TGZMOR = 0.0;
}

void STFDP2(float* STFMXG, float* STFMXV, float* GSTF66, float* VSTF66, const float* ROTDIR, const float& ROTVAL,
            const float& ROTMOD, const float* RVESP, const float& VESANP, const float& ZVESP, const logical& TRIMFL,
            const float* TRIMHL, const float* ZROTV, const std::int32_t& INCVAL, const std::int32_t& NSTIFG,
            const std::int32_t& NSTIFV, const std::int32_t& GSTSYM, const std::int32_t& VSTSYM, const float& EPSRAD,
            const float& EPSDST, const std::int32_t& MINLN, const std::int32_t& MAXLN, const float& XCNTR,
            const float& YCNTR, const float& ZCNTR) {
  // With neither matrix asked for, nothing is copied and the result arrays keep their contents.
  if (NSTIFG == 0 && NSTIFV == 0) return;
  double ZROTVD[4], ROTDIRD[3], TRIMHLD[9], RVESPD[3];
  DOBLEP(ZROTV, ZROTVD, 4);
  DOBLEP(ROTDIR, ROTDIRD, 3);
  DOBLEP(TRIMHL, TRIMHLD, 9);
  DOBLEP(RVESP, RVESPD, 3);
  DoubleCopies& c = double_copies;
  LINCOM& L = lincom;
  const std::int32_t table_size = static_cast<std::int32_t>(kTableSize);
  DOBLEP(L.HLOD.data(), c.HLOD, kMaxTableRows);
  DOBLEP(L.ANGDPP.data(), c.ANGDPP, kMaxLines);
  DOBLEP(L.RANC.data(), c.RANC, kMaxLines);
  DOBLEP(L.RANCP.data(), c.RANCP, kMaxLines);
  DOBLEP(L.ZANCP.data(), c.ZANCP, kMaxLines);
  DOBLEP(L.TOTWT.data(), c.TOTWT, kMaxTables);
  DOBLEP(L.ANCDST.data(), c.ANCDST, table_size);
  DOBLEP(L.TOPTEN.data(), c.TOPTEN, table_size);
  DOBLEP(L.TOPANG.data(), c.TOPANG, table_size);
  DOBLEP(tpcm.ANGDEP.data(), c.ANGDEP, kMaxLines);
  DOBLEP(tpcm.ANCHGT.data(), c.ANCHGT, kMaxTables);
  DOBLEP(tpcm.RFLD.data(), c.RFLD, 3 * kMaxLines);

  // ZROTV is 2 x 2 and turns only the plan components, so the vertical one is carried over. FMRDP2
  // uses the axis as passed, so the turn has to happen here.
  double ROTDRP[3];
  DGMPRD(ZROTVD, ROTDIRD, ROTDRP, 2, 2, 1);
  ROTDRP[2] = ROTDIRD[2];
  const MooringPoseDP pose{{RVESPD[0], RVESPD[1]}, static_cast<double>(VESANP), static_cast<double>(tpcm.v1.VESAN0),
                           static_cast<double>(ZVESP), {ROTDRP[0], ROTDRP[1], ROTDRP[2]}, static_cast<double>(ROTVAL),
                           static_cast<double>(ROTMOD)};
  const MooringTablesDP tables{c.HLOD,   L.MIDLYR, static_cast<double>(L.DLAYER), tpcm.NLAYER, tpcm.ZSPAN,
                               c.ANCDST, c.TOPTEN, c.TOPANG,                       tpcm.v1.NUMTAB()};
  const MooringLinesDP lines{c.ANGDEP, c.ANGDPP, c.RANC,  c.RANCP, c.ZANCP,   c.RFLD,
                             L.LINEID.data(), MINLN, MAXLN, kNoLineGeometry, tpcm.v1.LSPM};
  const MooringCentresDP centres{XCNTR, YCNTR, ZCNTR, XCNTR, YCNTR, ZCNTR};
  // Shared by all evaluations of this call, so the span message appears at most once however many
  // perturbed poses leave the span.
  MooringWarning warn{0, 0, tpcm.EDUNIT, platform::kKeyboardUnit};
  // Takes EPS before EPSROT, while MooringPerturbationDP holds them the other way round, so the
  // order in the braces matters.
  auto eval = [&](std::int32_t DRVFLG, const double* EPS, const double* EPSROT, double* ASMCOR) {
    const MooringPerturbationDP mode{DRVFLG, EPSROT, TRIMHLD, TRIMFL, EPS, ASMCOR};
    MooringLoadsDP m{};
    FMRDP2(m, pose, mode, tables, lines, centres, warn);
    return stiffness::loads_of<double>(m);
  };
  const stiffness::Job<double> job{ZROTVD, TRIMHLD, TRIMFL, c.RFLD,      tpcm.NLIN,   EPSRAD,
                                   EPSDST, INCVAL,  NSTIFG, NSTIFV,      GSTSYM != 0, VSTSYM != 0,
                                   STFMXG, STFMXV,  GSTF66, VSTF66};
  stiffness::columns(job, eval);
}

}  // namespace harlox
