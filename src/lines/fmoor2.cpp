/*
 * Sums the forces, moments and stored energy that a set of mooring lines puts on one body held in
 * a displaced and rotated pose. FMOOR2 first builds the pose rotation and two heading matrices.
 * For each included line it then carries the fairlead to an earth-axes displacement, turns that
 * into a new plan distance and direction to the anchor, and looks up the tensions with LOADUP. The
 * load returns to body axes through the transposed rotations in reverse order. line_energy uses
 * the layer and layer fraction from LOADUP, so it must run after it. Only run_mooring_tables reads
 * the shared records.
 */
#include "lines/fmoor2.hpp"

#include <algorithm>
#include <cmath>

#include "lines/loadup.hpp"
#include "lines/pose_frames.hpp"
#include "lines/shared.hpp"
#include "platform/process.hpp"
#include "records/tpcm.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/matrix.hpp"
#include "util/output.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

struct Vec3 {
  float v[3];
};

// A x and transpose(A) x for a 3 x 3 matrix held column by column.
Vec3 mul(const float* A, const Vec3& x) {
  Vec3 r{};
  GMPRD(A, x.v, r.v, 3, 3, 1);
  return r;
}
Vec3 tmul(const float* A, const Vec3& x) {
  Vec3 r{};
  GTPRD(A, x.v, r.v, 3, 3, 1);
  return r;
}

// Row i, column j (from 1) of a 3 x 3 matrix held column by column.
float& el(float* A, int i, int j) { return A[(j - 1) * 3 + (i - 1)]; }
float el(const float* A, int i, int j) { return A[(j - 1) * 3 + (i - 1)]; }

// Earth to vessel axes at a heading: rows (c, s, 0), (-s, c, 0), (0, 0, 1).
void heading_matrix(float heading, float* R) {
  const float c = std::cos(heading);
  const float s = std::sin(heading);
  std::fill(R, R + 9, 0.0f);
  el(R, 1, 1) = c;
  el(R, 1, 2) = s;
  el(R, 2, 1) = -s;
  el(R, 2, 2) = c;
  el(R, 3, 3) = 1.0f;
}

// An arcsine that rounding cannot push out of its domain.
float safe_asin(float x) { return std::asin(std::clamp(x, -1.0f, 1.0f)); }

// The pose rotation: the axis in vessel axes, ROTVO and ZROTL, and the body
// rotation B = transpose(ROTVO) ZROTL ROTVO.
struct PoseRotation {
  Vec3 axis;  // rotation axis in vessel axes
  float B[9];
};

// Fills out.ROTVO and out.ZROTL as a side effect, and B is built from them, so the call to
// axis_rotation_frames has to come before the products.
PoseRotation pose_rotation(const MooringPose& pose, MooringLoads& out) {
  PoseRotation r{};
  const float c = std::cos(pose.VESAN0);
  const float s = std::sin(pose.VESAN0);
  const float u1 = pose.ROTDIR_IN[0];
  const float u2 = pose.ROTDIR_IN[1];
  const float u3 = pose.ROTDIR_IN[2];
  // The earth-axes direction is turned by the reference heading VESAN0, not by VESANG. At a
  // heading of 90 degrees, c = 0 and s = 1, so the earth axis (1, 0, 0) becomes (0, -1, 0) in
  // vessel axes: earth x then points to starboard.
  r.axis = Vec3{{u1 * c + u2 * s, u2 * c - u1 * s, u3}};
  float* V = out.ROTVO;
  float* Z = out.ZROTL;
  axis_rotation_frames(r.axis.v, pose.ROTVAL_DEG / kDegPerRad5, V, Z);
  float ZV[9];
  GMPRD(Z, V, ZV, 3, 3, 3);
  GTPRD(V, ZV, r.B, 3, 3, 3);
  return r;
}

// Picks the wording by which vertical causes are present: rotation only, translation only, or the
// last form. The last form also serves when both are zero, since a perturbation alone can carry a
// fairlead out of the span.
void span_warning(const MooringPose& pose, const Vec3& axis, std::int32_t line, const MooringWarning& warn) {
  const float a1 = axis.v[0] * pose.ROTMOD;
  const float a2 = axis.v[1] * pose.ROTMOD;
  const float a3 = axis.v[2] * pose.ROTMOD;
  const std::int32_t u = warn.IOSCRN;
  if (pose.ROTVAL_DEG != 0.0f && pose.ZVES == 0.0f) {
    write_fmt(u,
              "(/' ++> Warning: A rotation of amount ',F5.1,' degrees about direction'/"
              "'     (',F4.1,',',F4.1,',',F4.1,')',' has carried fairlead number ',I2,' outside '/"
              "'     the bounds of the specified vertical interpolation span.'/"
              "'     This may lead to interpolation errors. Consider increasing'/"
              "'     the vertical interpolation span.'/)",
              pose.ROTVAL_DEG, a1, a2, a3, line);
  } else if (pose.ROTVAL_DEG == 0.0f && pose.ZVES != 0.0f) {
    write_fmt(u,
              "(/' ++> Warning: A vertical translation of amount ',F8.2,' has carried'/"
              "'     fairlead number ',I2,' outside the bounds of the',' specified vertical'/"
              "'     interpolation span. This may lead to interpolation errors.'/"
              "'     Consider increasing the vertical interpolation span.'/)",
              pose.ZVES, line);
  } else {
    write_fmt(u,
              "(/' ++> Warning: A vertical translation of amount ',F8.2/"
              "'     plus a rotation of amount ',F5.1,' degrees about direction'/"
              "'     (',F4.1,',',F4.1,',',F4.1,')',' has carried fairlead number ',I2,' outside '/"
              "'     the bounds of the specified vertical interpolation span.'/"
              "'     This may lead to interpolation errors. Consider increasing'/"
              "'     the vertical interpolation span.'/)",
              pose.ZVES, pose.ROTVAL_DEG, a1, a2, a3, line);
  }
  abort_if_asked(u, warn.KBD);
}

// Horizontal load and top angle of row segment m of one layer's column at
// the distance x, extending the segment outside it.
void segment_state(const MooringTables& tables, std::int32_t layer, std::int32_t type, float x, float& H,
                   float& angle) {
  // The pointer starts at row 1 of one layer and line type, so X[0] is row 1. The load column
  // HLOAD is shared by the layers and types, which is why one row number m serves X, HLOAD and
  // TOPANG alike.
  const float* X = tables.ANCDST->at(1, layer, type);
  std::int32_t ier = 0;
  std::int32_t m = 1;
  BSRCH(X, x, ier, m, tables.NTAB);
  INTERP(X, tables.HLOAD, x, H, m);
  INTERP(X, tables.TOPANG->at(1, layer, type), x, angle, m);
}

// Energy stored in the line: the work of pulling the fairlead at layer 1 from
// the first row out to the distance x, then of lifting it to its layer.
float line_energy(const MooringTables& tables, std::int32_t type, float x, float V, std::int32_t ILAYER,
                  float DELLAY) {
  const float* X = tables.ANCDST->at(1, 1, type);
  const float* R = tables.HLOAD;
  std::int32_t ier = 0;
  std::int32_t m = 1;
  BSRCH(X, x, ier, m, tables.NTAB);
  float H1 = 0.0f;
  INTERP(X, R, x, H1, m);
  float E = 0.0f;
  // Trapezoids over the whole segments below row m, then the part segment from row m to x. With X
  // = 100, 110, 120, loads 0, 5, 20 and x = 115, m is 2: the loop gives 0.5 x 10 x 5 = 25, the
  // part segment 0.5 x 5 x (12.5 + 5) = 43.75, and the sum is 68.75.
  for (std::int32_t i = 1; i <= m - 1; ++i) E += 0.5f * (X[i] - X[i - 1]) * (R[i] + R[i - 1]);
  E += 0.5f * (x - X[m - 1]) * (H1 + R[m - 1]);
  if (tables.NLAYER <= 1) return E;
  float H = 0.0f;
  float angle = 0.0f;
  segment_state(tables, 1, type, x, H, angle);
  // Vertical force on the body, positive up, so a line pulling down gives a negative value.
  // Lifting works against it, hence the subtractions below: forces of -10 and -12 across a spacing
  // of 5 add 0.5 x 5 x 22 = 55 to the energy.
  float V_prev = -std::tan(angle) * H;
  for (std::int32_t k = 2; k <= ILAYER; ++k) {
    segment_state(tables, k, type, x, H, angle);
    const float Vk = -std::tan(angle) * H;
    E -= 0.5f * tables.DLAYER * (Vk + V_prev);
    V_prev = Vk;
  }
  // DELLAY is the fraction of a layer spacing above ILAYER, and V is the force at the actual
  // height. V_prev must still hold the force at ILAYER here; for ILAYER = 1 the loop does not run
  // and it is the layer 1 value.
  E -= 0.5f * DELLAY * tables.DLAYER * (V + V_prev);
  return E;
}

void add(float& x, float& y, float& z, const Vec3& v) {
  x += v.v[0];
  y += v.v[1];
  z += v.v[2];
}

}  // namespace

// The table members point into the shared records, while the layer counts, spacing, span, row
// count and draft are copied, so call this again after any of those change. The initialisers are
// positional and must follow the member order of MooringTables.
MooringTables run_mooring_tables() {
  const LINCOM& L = lincom;
  return MooringTables{L.HLOD.data(),   L.MIDLYR,   L.DLAYER,     tpcm.NLAYER,          tpcm.ZSPAN,
                       &L.ANCDST,       &L.TOPTEN,  &L.BOTLEN,    &L.TOPANG,            &L.BOTANG,
                       &L.TT_SPLINE_DERIV, L.ZDIST_ARR.data(), tpcm.v1.NUMTAB(), L.TOTWT.data(), tpcm.ANCHGT.data(),
                       tpcm.v1.TDRAFT()};
}

void FMOOR2(MooringLoads& out, const MooringPose& pose, const MooringPerturbation& mode,
            const MooringTables& tables, const MooringLines& lines, const MooringCentres& centres,
            MooringWarning& warn) {
  const PoseRotation rot = pose_rotation(pose, out);
  // Displacements covered by the layers, with zero at layer MIDLYR. With MIDLYR = 3, a spacing of
  // 10 and a span of 40, the range is -20 to 20.
  const float ZBOT = static_cast<float>(1 - tables.MIDLYR) * tables.DLAYER;
  const float ZTOP = tables.ZSPAN + ZBOT;
  // The line loop only adds to ASMCOR and to the totals, so they must start from zero. ASMCOR is
  // touched in this mode alone and may stay null in the others.
  if (mode.DRVFLG == kMoorAccumulate) std::fill(mode.ASMCOR, mode.ASMCOR + 9, 0.0f);
  out.FGXMOR = out.FGYMOR = out.FGZMOR = 0.0f;
  out.TGXMOR = out.TGYMOR = out.TGZMOR = 0.0f;
  out.FVXMOR = out.FVYMOR = out.FVZMOR = 0.0f;
  out.TVXMOR = out.TVYMOR = out.TVZMOR = 0.0f;
  out.ERGMOR = 0.0f;
  float ROTGD[9];
  float ROTGM[9];
  heading_matrix(pose.VESAN0, ROTGD);
  heading_matrix(pose.VESANG, ROTGM);
  // Each angle is the arcsine of a single element of B, so it folds back past 90 degrees: a turn
  // of 120 degrees about z has a sine of 0.866 and is reported as 60 degrees in size.
  out.PITANG = -safe_asin(el(rot.B, 3, 1));
  out.ROLANG = safe_asin(el(rot.B, 3, 2));
  out.YAWANG = safe_asin(el(rot.B, 2, 1));

  // A null EPS means no translation. When it is given, three elements are read whatever the mode.
  const Vec3 e = mode.EPS ? Vec3{{mode.EPS[0], mode.EPS[1], mode.EPS[2]}} : Vec3{};
  // Line numbers run from 1 and both ends are included. If MINLN exceeds MAXLN, the totals stay
  // zero.
  for (std::int32_t L = lines.MINLN; L <= lines.MAXLN; ++L) {
    const std::int32_t id = lines.LINEID[L - 1];
    const std::int32_t type = line_table(id);
    if (line_excluded(id)) {
      lines.TOPTH[L - 1] = lines.TOPTT[L - 1] = lines.TOPTZ[L - 1] = 0.0f;
      lines.TOPAN[L - 1] = lines.BOTAN[L - 1] = lines.BOTLIN[L - 1] = lines.LINERG[L - 1] = 0.0f;
      if (lines.IEQSET == kStoreLineGeometry) {
        // An excluded line keeps its reference distance and direction, so the stored geometry
        // remains usable for it.
        lines.RANCP[L - 1] = lines.RANC[L - 1];
        lines.ZANCP[L - 1] = 0.0f;
        lines.ANGDPP[L - 1] = lines.ANGDEP[L - 1];
      }
      continue;
    }
    const float* fl = lines.RFLD + 3 * (L - 1);
    const float DEP = lines.ANGDEP[L - 1] / kDegPerRad5;
    const float RANC = lines.RANC[L - 1];
    const Vec3 q{{fl[0] - centres.ROTCTX, fl[1] - centres.ROTCTY, fl[2] - centres.ROTCTZ}};

    // The lever arm that is carried with the body.
    Vec3 p = q;
    if (mode.DRVFLG == kMoorPerturbBody) {
      // With a static trim or heel the arm is first taken into the frame of transpose(TRIMHL),
      // perturbed there, and brought back by TRIMHL.
      if (mode.TRIMFL != 0) {
        Vec3 t = tmul(mode.TRIMHL, q);
        t = Vec3{{t.v[0] + e.v[0], t.v[1] + e.v[1], t.v[2] + e.v[2]}};
        p = mul(mode.TRIMHL, mul(mode.EPSROT, t));
      } else {
        p = mul(mode.EPSROT, q);
        p = Vec3{{p.v[0] + e.v[0], p.v[1] + e.v[1], p.v[2] + e.v[2]}};
      }
    }
    // B acts in vessel axes, so it is applied before the turn to earth axes. An earth-axes
    // perturbation comes last, on the arm already in earth axes.
    Vec3 g = tmul(ROTGM, mul(rot.B, p));
    if (mode.DRVFLG == kMoorPerturbEarth) g = mul(mode.EPSROT, g);
    const Vec3 q0 = tmul(ROTGD, q);
    // Displacement of the fairlead from its place in the reference pose. With no rotation, equal
    // headings and no perturbation, g equals q0 and d is just (RVES, ZVES).
    Vec3 d{{g.v[0] - q0.v[0] + pose.RVES[0], g.v[1] - q0.v[1] + pose.RVES[1], g.v[2] - q0.v[2] + pose.ZVES}};
    if (mode.DRVFLG == kMoorPerturbEarth) d = Vec3{{d.v[0] + e.v[0], d.v[1] + e.v[1], d.v[2] + e.v[2]}};
    const float dx = d.v[0], dy = d.v[1], dz = d.v[2];

    if (dz > ZTOP || dz < ZBOT) {
      warn.SPNERR = L;
      // SPNERR is updated for each line outside the span, but the message is given at most once
      // until the caller clears the latch. For a tendon mooring, going above the top layer sets
      // the latch without a message.
      if (warn.IOFLAG != kSpanWarned) {
        warn.IOFLAG = kSpanWarned;
        if (!(lines.TENDON_FLG != 0 && dz >= ZBOT)) span_warning(pose, rot.axis, L, warn);
      }
    }

    // Plan geometry by the law of cosines.
    const float delta = std::sqrt(dx * dx + dy * dy);
    const float beta = (dx == 0.0f && dy == 0.0f) ? 0.0f : std::atan2(dy, dx);
    // The anchor lies at distance RANC in direction DEP from the reference fairlead. With RANC =
    // 100, DEP = 0 and dx = -10, beta is 180 degrees and the result is 10000 + 100 + 2000 = 12100,
    // a distance of 110. Rounding can make the value slightly negative when the fairlead is almost
    // over the anchor, hence the test before the square root.
    const float dist2 = RANC * RANC + delta * delta - 2.0f * delta * RANC * std::cos(beta - DEP);
    const float TMPDST = dist2 > 0.0f ? std::sqrt(dist2) : 0.0f;
    const float TMPANG = std::atan2(RANC * std::sin(DEP) - dy, RANC * std::cos(DEP) - dx);

    float DELZ = 0.0f, DELLAY = 0.0f, H = 0.0f, T = 0.0f, V = 0.0f, top = 0.0f, bot = 0.0f, grounded = 0.0f;
    std::int32_t MIN = 1, ILAYER = 1;
    LOADUP(TMPDST, dz, fl[2], tables.DRAFT, type, tables.NLAYER, tables.DLAYER, tables.MIDLYR, tables.ZSPAN,
           tables.NTAB, tables.HLOAD, tables.ANCHGT, tables.TOTWT, *tables.ANCDST, *tables.TOPTEN,
           *tables.BOTLEN, *tables.TOPANG, *tables.BOTANG, DELZ, MIN, DELLAY, *tables.TT_SPLINE_DERIV,
           tables.ZDIST_ARR, H, T, V, top, bot, grounded, ILAYER, warn.IOSCRN, warn.KBD);
    lines.TOPTH[L - 1] = H;
    lines.TOPTT[L - 1] = T;
    lines.TOPTZ[L - 1] = V;
    lines.TOPAN[L - 1] = top;
    lines.BOTAN[L - 1] = bot;
    lines.BOTLIN[L - 1] = grounded;

    const float E = line_energy(tables, type, TMPDST, V, ILAYER, DELLAY);
    lines.LINERG[L - 1] = E;
    out.ERGMOR += E;

    // Force and moment.
    const Vec3 Fg{{H * std::cos(TMPANG), H * std::sin(TMPANG), V}};
    add(out.FGXMOR, out.FGYMOR, out.FGZMOR, Fg);
    // The force is taken back through the inverse of the arm's path, using transposes in reverse
    // order: EPSROT, heading, B, then the body perturbation.
    const Vec3 Fg1 = mode.DRVFLG == kMoorPerturbEarth ? tmul(mode.EPSROT, Fg) : Fg;
    Vec3 Fv = tmul(rot.B, mul(ROTGM, Fg1));
    if (mode.DRVFLG == kMoorPerturbBody) {
      Fv = mode.TRIMFL != 0 ? mul(mode.TRIMHL, tmul(mode.EPSROT, tmul(mode.TRIMHL, Fv))) : tmul(mode.EPSROT, Fv);
    }
    add(out.FVXMOR, out.FVYMOR, out.FVZMOR, Fv);
    // The arm uses the undisplaced fairlead coordinates because they are fixed in the body, and Fv
    // is in those same axes. It runs from the moment centre, unlike q, which runs from the
    // rotation centre.
    const float rx = fl[0] - centres.XMCTR, ry = fl[1] - centres.YMCTR, rz = fl[2] - centres.ZMCTR;
    const Vec3 Mv{{ry * Fv.v[2] - rz * Fv.v[1], rz * Fv.v[0] - rx * Fv.v[2], rx * Fv.v[1] - ry * Fv.v[0]}};
    add(out.TVXMOR, out.TVYMOR, out.TVZMOR, Mv);
    Vec3 Mg = tmul(ROTGM, mul(rot.B, Mv));
    if (mode.DRVFLG == kMoorPerturbEarth) {
      Mg = mul(mode.EPSROT, Mg);
      Vec3 exF{};
      XPROD(e.v, Fg1.v, exF.v);
      Mg = Vec3{{Mg.v[0] + exF.v[0], Mg.v[1] + exF.v[1], Mg.v[2] + exF.v[2]}};
    }
    add(out.TGXMOR, out.TGYMOR, out.TGZMOR, Mg);
    if (mode.DRVFLG == kMoorAccumulate) {
      const float dot = DOTP(Fv.v, q.v);
      for (int i = 1; i <= 3; ++i) {
        // Adds F transpose(q) - (F . q) I, the matrix that takes a small rotation t to q x (F x
        // t). For F = (5, 0, 0) and q = (2, 0, 0), the first diagonal term is 10 - 10 = 0 and the
        // other two are -10.
        for (int j = 1; j <= 3; ++j) el(mode.ASMCOR, i, j) += Fv.v[i - 1] * q.v[j - 1];
        el(mode.ASMCOR, i, i) -= dot;
      }
    }

    if (lines.IEQSET == kStoreLineGeometry) {
      // RANCP and ANGDPP may be the same arrays as RANC and ANGDEP. That works because this line's
      // reference values were read into locals earlier; the reference geometry is then
      // overwritten.
      lines.RANCP[L - 1] = TMPDST;
      lines.ZANCP[L - 1] = dz;
      lines.ANGDPP[L - 1] = TMPANG * kDegPerRad5;
    }
  }
}

}  // namespace harlox
