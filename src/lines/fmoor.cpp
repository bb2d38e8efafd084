/*
 * Sums the pull of a range of mooring lines on a displaced vessel by moving each fairlead, finding
 * its new distance to the anchor and reading the line tables there. Both public functions pack
 * their arguments into one PlanarArgs and run the same loop, differing in whether energies are
 * requested. Forces gather in earth axes, while moments gather in the axes of the fairlead
 * coordinates and, for a turret, are turned into vessel axes after the loop.
 */
#include "lines/fmoor.hpp"

#include <cmath>

#include "lines/fmoor2.hpp"
#include "lines/table_reach.hpp"
#include "records/case_units.hpp"
#include "util/degrees.hpp"
#include "util/tables.hpp"

namespace harlox {

namespace {

// A distance shorter than the zero-load row is evaluated this far beyond
// it, ft.
constexpr float kBeyondFirstRowFeet = 0.1f;
// Below this cosine of the top angle (lines steeper than 60 degrees) the
// vertical force comes from the tension and the horizontal load.
constexpr float kShallowRatio = 0.5f;

// Arguments of one call. The pointers borrow the caller's arrays, and the scalars are copies. Both
// callers fill it by position, so the field order must match their lists; swapping neighbours of
// the same type would still compile.
struct PlanarArgs {
  const float* RVES;
  float VESANG, VESAN0, TRTNGL, TRTNG0;
  const float* HLOD;
  const float* ANGDEP;
  float* ANGDPP;
  const LineTable* ANCDST;
  const LineTable* TOPTEN;
  const LineTable* TOPANG;
  std::int32_t MIDLYR;
  const float* RANC;
  float* RANCP;
  const float* RFL;
  const std::int32_t* LINEID;
  std::int32_t MINLN, MAXLN, NTAB;
  float XMCTR, YMCTR, ZMCTR;
  std::int32_t IEQSET;
  float XCENTR;
  bool LSPM;
  float* ERGMOR;  // null: no energies
  float* LINERG;
};

// The vertical force of a line of horizontal load H, top tension T and top
// angle A: from the angle for shallow lines, from T and H for steep ones.
float vertical_force(float H, float T, float A) {
  // With H = 50 and T = 130 the ratio is 0.38, so the force is sqrt(16900 - 2500) = 120, negative
  // for A >= 0. Near vertical, tan(A) would magnify small errors in the angle. When H and T are
  // both zero the ratio is not a number, the test fails and the next guard returns 0.
  if (std::fabs(H / T) >= kShallowRatio) return -H * std::tan(A);
  const float v = T * T - H * H;
  if (v <= 0.0f) return 0.0f;
  return -(A >= 0.0f ? 1.0f : -1.0f) * std::sqrt(v);
}

void planar_loads(const PlanarArgs& a, float& FX, float& FY, float& FZ, float& TX, float& TY, float& TZ) {
  const float psi = a.LSPM ? a.TRTNGL : a.VESANG;
  const float psi0 = a.LSPM ? a.TRTNG0 : a.VESAN0;
  // Rotation minus identity, so the products below give a displacement rather than a position. A
  // quarter turn has c1 = -1 and s1 = 1, which moves a point at (100, 0) by (-100, 100).
  const float c1 = std::cos(psi - psi0) - 1.0f;
  const float s1 = std::sin(psi - psi0);
  FX = FY = FZ = TX = TY = TZ = 0.0f;
  if (a.ERGMOR) *a.ERGMOR = 0.0f;
  for (std::int32_t L = a.MINLN; L <= a.MAXLN; ++L) {
    const std::int32_t id = a.LINEID[L - 1];
    if (line_excluded(id)) {
      // An excluded line adds no load, but its reference geometry is carried over so the trial
      // arrays still hold an entry for it.
      if (a.IEQSET == kStoreLineGeometry) {
        a.RANCP[L - 1] = a.RANC[L - 1];
        a.ANGDPP[L - 1] = a.ANGDEP[L - 1];
      }
      continue;
    }
    const std::int32_t type = line_table(id);
    const float* rfl = a.RFL + 3 * (L - 1);
    const float DEPRAD = a.ANGDEP[L - 1] / kDegPerRad;
    // Distance and angle are copied to locals before anything is stored for this line, which lets
    // the output arrays be the input arrays.
    const float RANC = a.RANC[L - 1];
    // The fairlead's displacement by the heading change, about the yaw
    // reference point, then into earth axes with the offset.
    const float xp = rfl[0] - a.XCENTR;
    const float yp = rfl[1];
    const float lx = xp * c1 - yp * s1;
    const float ly = xp * s1 + yp * c1;
    const float Dx = lx * std::cos(psi0) - ly * std::sin(psi0) + a.RVES[0];
    const float Dy = ly * std::cos(psi0) + lx * std::sin(psi0) + a.RVES[1];
    const float d = std::sqrt(Dx * Dx + Dy * Dy);
    const float beta = (Dx == 0.0f && Dy == 0.0f) ? 0.0f : std::atan2(Dy, Dx);
    // Law of cosines in the triangle of old fairlead, new fairlead and anchor. With RANC = 1000
    // and a 10 move straight towards the anchor, R2 = 980100 and R = 990. Rounding can push R2
    // slightly below zero when the fairlead lands on the anchor, so it is clamped before the root.
    const float R2 = RANC * RANC + d * d - 2.0f * RANC * d * std::cos(beta - DEPRAD);
    float R = R2 < 0.0f ? 0.0f : std::sqrt(R2);
    const float ay = RANC * std::sin(DEPRAD) - Dy;
    const float ax = RANC * std::cos(DEPRAD) - Dx;
    const float theta = (ax == 0.0f && ay == 0.0f) ? 0.0f : std::atan2(ay, ax);

    const float* X = a.ANCDST->at(1, a.MIDLYR, type);
    std::int32_t ier = 0;
    std::int32_t min = 1;
    BSRCH_MOOR(X, R, ier, min, a.NTAB);
    note_table_reach(ier, type);
    // The replaced distance serves the interpolations, the energy and the stored RANCP alike, so
    // these agree with one another. The reach is noted beforehand.
    if (ier == 1) R = X[0] + case_length(kBeyondFirstRowFeet);
    float H = 0.0f, T = 0.0f, A = 0.0f;
    INTERP(X, a.HLOD, R, H, min);
    INTERP(X, a.TOPTEN->at(1, a.MIDLYR, type), R, T, min);
    INTERP(X, a.TOPANG->at(1, a.MIDLYR, type), R, A, min);
    const float Fz = vertical_force(H, T, A);

    FX += H * std::cos(theta);
    FY += H * std::sin(theta);
    FZ += Fz;
    // Turning the horizontal pull by -psi puts it in the axes of RFL, so that arm and force share
    // one frame in the cross product below. The vertical force is the same in both frames.
    const float phi = theta - psi;
    const float fx = H * std::cos(phi);
    const float fy = H * std::sin(phi);
    const float rx = rfl[0] - a.XMCTR, ry = rfl[1] - a.YMCTR, rz = rfl[2] - a.ZMCTR;
    TX += ry * Fz - rz * fy;
    TY += rz * fx - rx * Fz;
    TZ += rx * fy - ry * fx;
    if (a.ERGMOR) {
      float E = 0.0f;
      // Trapezoids over the whole table intervals below R, then a partial one up to R. With X = 0,
      // 10, 20, loads 0, 5, 15, min = 2, R = 15 and H = 10, this gives 25 + 37.5 = 62.5. For min =
      // 1 the loop is empty and the partial term remains.
      for (std::int32_t i = 1; i <= min - 1; ++i) E += (X[i] - X[i - 1]) * (a.HLOD[i] + a.HLOD[i - 1]) / 2.0f;
      E += (R - X[min - 1]) * (H + a.HLOD[min - 1]) / 2.0f;
      a.LINERG[L - 1] = E;
      *a.ERGMOR += E;
    }
    if (a.IEQSET == kStoreLineGeometry) {
      a.RANCP[L - 1] = R;
      a.ANGDPP[L - 1] = theta * kDegPerRad;
    }
  }
  if (a.LSPM) {
    // Roll and pitch from turret axes into vessel axes.
    const float delta = a.VESANG - a.TRTNGL;
    // Both old values are kept because TY needs the unrotated roll moment. At delta = 90 degrees
    // TX becomes ty and TY becomes -tx. Yaw is unchanged by a turn about the vertical axis, and
    // the forces are already in earth axes.
    const float tx = TX, ty = TY;
    TX = tx * std::cos(delta) + ty * std::sin(delta);
    TY = ty * std::cos(delta) - tx * std::sin(delta);
  }
}

}  // namespace

void FMOOR(float& FXMOOR, float& FYMOOR, float& FZMOOR, float& TXMOOR, float& TYMOOR, float& TZMOOR,
           const float* RVES, const float& VESANG, const float& VESAN0, const float& TRTNGL, const float& TRTNG0,
           const float* HLOD, const float* ANGDEP, float* ANGDPP, const LineTable& ANCDST, const LineTable& TOPTEN,
           const LineTable& /*BOTLEN*/, const LineTable& TOPANG, const LineTable& /*BOTANG*/,
           const std::int32_t& MIDLYR, const float* RANC, float* RANCP, const float* RFL,
           const std::int32_t* LINEID, const std::int32_t& MINLN, const std::int32_t& MAXLN,
           const std::int32_t& NTAB, const float& XMCTR, const float& YMCTR, const float& ZMCTR,
           const std::int32_t& /*NBUG0*/, const std::int32_t& /*IOSCRN*/, const std::int32_t& /*KBD*/,
           const std::int32_t& IEQSET, const float& XCENTR, const logical& LSPM) {
  // The two null pointers at the end switch off the energy integration.
  const PlanarArgs a{RVES,  VESANG, VESAN0, TRTNGL, TRTNG0, HLOD,  ANGDEP, ANGDPP, &ANCDST, &TOPTEN,
                     &TOPANG, MIDLYR, RANC,  RANCP,  RFL,    LINEID, MINLN, MAXLN,  NTAB,   XMCTR,
                     YMCTR,  ZMCTR,  IEQSET, XCENTR, LSPM != 0, nullptr, nullptr};
  planar_loads(a, FXMOOR, FYMOOR, FZMOOR, TXMOOR, TYMOOR, TZMOOR);
}

void FMOOR_PLUS(float& FXMOOR, float& FYMOOR, float& FZMOOR, float& TXMOOR, float& TYMOOR, float& TZMOOR,
                const float* RVES, const float& VESANG, const float& VESAN0, const float& TRTNGL,
                const float& TRTNG0, const float* HLOD, const float* ANGDEP, float* ANGDPP, const LineTable& ANCDST,
                const LineTable& TOPTEN, const LineTable& /*BOTLEN*/, const LineTable& TOPANG,
                const LineTable& /*BOTANG*/, const std::int32_t& MIDLYR, const float& /*DLAYER*/,
                const std::int32_t& /*NLAYER*/, const float* RANC, float* RANCP, const float* RFL,
                const std::int32_t* LINEID, const std::int32_t& MINLN, const std::int32_t& MAXLN,
                const std::int32_t& NTAB, const float& XMCTR, const float& YMCTR, const float& ZMCTR,
                float& ERGMOR, float* LINERG, const std::int32_t& /*NBUG0*/, const std::int32_t& /*IOSCRN*/,
                const std::int32_t& /*KBD*/, const std::int32_t& IEQSET, const float& XCENTR,
                const logical& LSPM) {
  // With ERGMOR supplied, the total is zeroed before the loop, so an empty line range returns zero
  // energy as well as zero loads.
  const PlanarArgs a{RVES,  VESANG, VESAN0, TRTNGL, TRTNG0, HLOD,  ANGDEP, ANGDPP, &ANCDST, &TOPTEN,
                     &TOPANG, MIDLYR, RANC,  RANCP,  RFL,    LINEID, MINLN, MAXLN,  NTAB,   XMCTR,
                     YMCTR,  ZMCTR,  IEQSET, XCENTR, LSPM != 0, &ERGMOR, LINERG};
  planar_loads(a, FXMOOR, FYMOOR, FZMOOR, TXMOOR, TYMOOR, TZMOOR);
}

}  // namespace harlox
