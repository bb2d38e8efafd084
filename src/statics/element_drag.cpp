#include "statics/element_drag.hpp"

#include <algorithm>
#include <cmath>

#include "environment/profile.hpp"
#include "lines/catenary.hpp"
#include "records/curprof.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/degrees.hpp"

namespace harlox {

namespace {

// The catenary points of the drag integral sit this far (length unit) above
// the catenary, so that a point exactly at the reference height counts.
constexpr double kPointLift = 0.0001;
// A straight element's tension is taken as at least this (force unit): its
// weight 1/T^2 then stays finite where the line hangs free.
constexpr float kLeastTension = 1.0e-6f;

// Simpson weight of point i of n (odd n).
double simpson_weight(std::int32_t i, std::int32_t n) {
  if (i == 1 || i == n) return 1.0;
  return (i % 2 == 0) ? 4.0 : 2.0;
}

// Speed and heading of the current at depth d.
void current_at(float d, float& speed, float& heading) {
  const CURPROF& p = curprof;
  profile_current(d, tpcm.CURSPD, tpcm.CURHDG, p.DPTHIPF.data(), p.VELIPF.data(), p.CURHDGPF.data(), p.NCURNTPF,
                  speed, heading);
}

// Square-law factor v|v| of a speed.
double square_law(float v) { return static_cast<double>(v) * std::fabs(v); }

// The tangent quadrature of one catenary element of the current line.
struct CatenaryQuadrature {
  bool active = false;  // false: the element lies on the seabed or is degenerate and adds nothing
  double dq = 0.0;      // tangent step from the top (DQF) to the bottom (DQB)
  double ztopq = 0.0;   // ZFCN at the element's top
  double sclwt = 0.0;   // scaled weight of the element
};

// An element at or beyond the touchdown element whose top tangent is no
// steeper than the seabed lies on the seabed.
bool on_seabed(const double& DQF, std::int32_t IELEM) {
  const LINCOM& L = lincom;
  return L.BOTELM != 0 && IELEM >= L.BOTELM && DQF <= L.DSLOPE;
}

CatenaryQuadrature catenary_quadrature(const double& DQF, const double& DQB, std::int32_t NQP, std::int32_t IELEM) {
  const LINCOM& L = lincom;
  CatenaryQuadrature c;
  if (NQP < 2 || on_seabed(DQF, IELEM)) return c;
  // Equal end tangents (a weightless element, or one wholly grounded) give no
  // extent to integrate over; a zero scaled weight is never divided by.
  const double w = L.SCLWT(IELEM);
  if (DQF == DQB || w == 0.0) return c;
  c.active = true;
  c.dq = (DQF - DQB) / static_cast<double>(NQP - 1);
  c.ztopq = ZFCN(SECFCN(DQF), IELEM, L.BETA.data());
  c.sclwt = w;
  return c;
}

// Calls point(weight, depth, q, dx/dq) for each point of the element that
// lies below the height ZVAR, the depth taken just above the catenary.
template <class Point>
void catenary_drag_points(const CatenaryQuadrature& c, const double& DQF, float ZELMTOP, float ZVAR,
                          std::int32_t NQP, std::int32_t IELEM, Point point) {
  const double* BETA = lincom.BETA.data();
  for (std::int32_t i = 1; i <= NQP; ++i) {
    const double q = DQF - static_cast<double>(i - 1) * c.dq;
    const double R = SECFCN(q);
    const float d =
        static_cast<float>(-static_cast<double>(ZELMTOP) - kPointLift + (c.ztopq - ZFCN(R, IELEM, BETA)) / c.sclwt);
    if (!(d > -ZVAR)) continue;
    point(simpson_weight(i, NQP), d, static_cast<float>(q), DZFCNOQ(R, IELEM, BETA) / c.sclwt);
  }
}

// Calls point(weight, depth) for the NQP depths from -ZELMTOP to -ZELMBOT
// and gives the depth step.
template <class Point>
double straight_drag_points(float ZELMBOT, float ZELMTOP, std::int32_t NQP, Point point) {
  if (NQP < 2) return 0.0;
  const float step = (-ZELMBOT + ZELMTOP) / static_cast<float>(NQP - 1);
  for (std::int32_t i = 1; i <= NQP; ++i) {
    point(simpson_weight(i, NQP), -ZELMTOP + static_cast<float>(i - 1) * step);
  }
  return step;
}

// Walks the elements of the current line from the fairlead at ZLINTOP and
// hands each its drag factor V2FAC x DIAMFC x DIAM x COFDMT: a straight
// element its wetted span below ZVAR (straight(factor, bottom, upper)), a
// catenary element its top height (catenary(factor, element, top)).
template <class Straight, class Catenary>
void walk_line(float ZVAR, float ZLINTOP, const logical& LVRTLIN, float VRTANG, float DIAMFC, float V2FAC,
               Straight straight, Catenary catenary) {
  const TPCM& t = tpcm;
  const LINCOM& L = lincom;
  const std::int32_t type = L.ITYP;
  const std::int32_t n = std::clamp(t.NELEM(type), 0, kMaxElements);
  float top = ZLINTOP;
  float upper = ZVAR;
  const float cosang = std::cos(VRTANG);
  for (std::int32_t e = 1; e <= n; ++e) {
    const float factor = V2FAC * (DIAMFC * t.DIAM(e, type) * t.COFDMT(e, type));
    if (LVRTLIN != 0) {
      const float bottom = top - t.SLEN(e, type) * cosang;
      if (ZVAR > bottom) {
        straight(factor, bottom, upper);
        upper = bottom;
      }
      top = bottom;
    } else {
      catenary(factor, e, top);
      top = ZLINTOP - static_cast<float>(ZDIST(L.SCLWT.data(), L.SECARR.data(), L.BETA.data(), e,
                                                t.SLEN.at(1, type), L.TMPTAN.data()));
    }
  }
}

// Drag of the line below a point: global components (both the magnitude in
// the uniform-direction family) and the magnitude.
struct DragBelow {
  double x;
  double y;
  double magnitude;
};

// Sums of one element's fix integrals, before they are handed out.
struct FixSums {
  double XNUMR8 = 0.0, YNUMR8 = 0.0, XDENOM = 0.0, YDENOM = 0.0;
  double DZS[5] = {0.0, 0.0, 0.0, 0.0, 0.0};  // DZS_INT1..5
  double DTZS[3] = {0.0, 0.0, 0.0};           // DTZS_INT1..3
};

void hand_out(const FixSums& s, float& XNUMR8, float& YNUMR8, float& XDENOM, float& YDENOM, float& DTZS_INT1,
              float& DTZS_INT2, float& DTZS_INT3, float& DZS_INT1, float& DZS_INT2, float& DZS_INT3, float& DZS_INT4,
              float& DZS_INT5) {
  XNUMR8 = static_cast<float>(s.XNUMR8);
  YNUMR8 = static_cast<float>(s.YNUMR8);
  XDENOM = static_cast<float>(s.XDENOM);
  YDENOM = static_cast<float>(s.YDENOM);
  DZS_INT1 = static_cast<float>(s.DZS[0]);
  DZS_INT2 = static_cast<float>(s.DZS[1]);
  DZS_INT3 = static_cast<float>(s.DZS[2]);
  DZS_INT4 = static_cast<float>(s.DZS[3]);
  DZS_INT5 = static_cast<float>(s.DZS[4]);
  DTZS_INT1 = static_cast<float>(s.DTZS[0]);
  DTZS_INT2 = static_cast<float>(s.DTZS[1]);
  DTZS_INT3 = static_cast<float>(s.DTZS[2]);
}

// Fix sums of a catenary element: at each wetted point the drag below it,
// weighted by the vertical length per unit tangent over R^2 (x) and by 1/R
// (y), and the set-down integrals when asked.
template <class Below>
FixSums catenary_fix_sums(const double& DQF, const double& DQB, float ZELMTOP, std::int32_t NQP,
                          std::int32_t IELEM, bool flex, Below below) {
  FixSums s;
  const CatenaryQuadrature c = catenary_quadrature(DQF, DQB, NQP, IELEM);
  if (!c.active) return s;
  const double* BETA = lincom.BETA.data();
  // D / (R^2 q) at a point of tangent exactly 0 takes its limit from the
  // side the element lies on.
  const double side = (DQF + DQB) >= 0.0 ? 1.0 : -1.0;
  for (std::int32_t i = 1; i <= NQP; ++i) {
    const double q = DQF - static_cast<double>(i - 1) * c.dq;
    const double R = SECFCN(q);
    const float z = static_cast<float>(static_cast<double>(ZELMTOP) - (c.ztopq - ZFCN(R, IELEM, BETA)) / c.sclwt);
    if (z > 0.0f) continue;
    const DragBelow F = below(z);
    const double w = simpson_weight(i, NQP);
    const double R2 = R * R;
    const double D = DZFCN(R, IELEM, BETA) / c.sclwt;
    const double xden = D / R2;
    const double yden = 1.0 / R;
    s.XNUMR8 += w * F.x * xden;
    s.YNUMR8 += w * F.y * yden;
    s.XDENOM += w * xden;
    s.YDENOM += w * yden;
    if (flex) {
      const double f = F.magnitude;
      const double p = q / R2;
      s.DZS[0] += w * p * p * D;
      s.DZS[1] += w * f * p * p * D;
      s.DZS[2] += w * f * f * p * p * D;
      s.DZS[3] += w * D / R2;
      s.DZS[4] += w * f * D / R2;
      s.DTZS[0] += w * D * p / R2;
      s.DTZS[1] += w * f * D * p / R2;
      const double sign = q > 0.0 ? 1.0 : (q < 0.0 ? -1.0 : side);
      s.DTZS[2] += w * sign * DZFCNOQ(R, IELEM, BETA) / c.sclwt / R2;
    }
  }
  const double scale = c.dq / 3.0;
  s.XNUMR8 *= scale;
  s.YNUMR8 *= scale;
  s.XDENOM *= scale;
  s.YDENOM *= scale;
  const double H = lincom.HMEAN;
  if (flex && H != 0.0) {
    s.DZS[3] *= scale / H;
    s.DZS[4] *= scale / H;
    s.DTZS[2] *= scale / H;
    const double H2 = H * H;
    s.DZS[0] *= scale / H2;
    s.DZS[1] *= scale / H2;
    s.DZS[2] *= scale / H2;
    s.DTZS[0] *= scale / H2;
    s.DTZS[1] *= scale / H2;
  } else {
    // Without a horizontal load there is no set-down to scale.
    s.DZS[0] = s.DZS[1] = s.DZS[2] = s.DZS[3] = s.DZS[4] = 0.0;
    s.DTZS[0] = s.DTZS[1] = s.DTZS[2] = 0.0;
  }
  return s;
}

// Fix sums of a straight element: points from the bottom up, weighted by
// 1/T^2 of the local tension.
template <class Below>
FixSums straight_fix_sums(float ZELMTOP, float ZELMBOT, float BOTTENI, float WETWT, float VRTANG,
                          std::int32_t NQP, bool flex, Below below) {
  FixSums s;
  if (NQP < 2) return s;
  const float step = (ZELMTOP - ZELMBOT) / static_cast<float>(NQP - 1);
  for (std::int32_t i = 1; i <= NQP; ++i) {
    const float z = ZELMBOT + static_cast<float>(i - 1) * step;
    const float T = std::max(BOTTENI + (z - ZELMBOT) * WETWT, kLeastTension);
    if (z > 0.0f) continue;
    const DragBelow F = below(z);
    const double w = simpson_weight(i, NQP);
    const double xden = 1.0 / (static_cast<double>(T) * T);
    s.XNUMR8 += w * F.x * xden;
    s.YNUMR8 += w * F.y * xden;
    s.XDENOM += w * xden;
    if (flex) {
      const double f = F.magnitude;
      s.DZS[0] += w * xden;
      s.DZS[1] += w * f * xden;
      s.DZS[2] += w * f * f * xden;
      s.DTZS[2] += w / T;
    }
  }
  const double scale = static_cast<double>(step) / 3.0;
  s.XNUMR8 *= scale;
  s.YNUMR8 *= scale;
  s.XDENOM *= scale;
  s.YDENOM = s.XDENOM;
  if (flex) {
    s.DZS[0] *= scale;
    s.DZS[1] *= scale;
    s.DZS[2] *= scale;
    s.DTZS[0] = s.DZS[0] * VRTANG;
    s.DTZS[1] = s.DZS[1] * VRTANG;
    s.DTZS[2] *= scale * VRTANG * VRTANG;
  }
  return s;
}

}  // namespace

float V2INTEG(const double& DQF, const double& DQB, const float& ZELMTOP, const float& ZVAR, const float& SINFC2,
              const std::int32_t& NQP, const std::int32_t& IELEM) {
  const CatenaryQuadrature c = catenary_quadrature(DQF, DQB, NQP, IELEM);
  if (!c.active) return 0.0f;
  double sum = 0.0;
  catenary_drag_points(c, DQF, ZELMTOP, ZVAR, NQP, IELEM, [&](double w, float d, float q, double dxdq) {
    float v = 0.0f, h = 0.0f;
    current_at(d, v, h);
    sum += w * square_law(v) * std::sqrt(q * q + SINFC2) * dxdq;
  });
  return static_cast<float>(c.dq * sum / 3.0);
}

float VRTDRG(const float& ZELMBOT, const float& ZELMTOP, const std::int32_t& NQP, const std::int32_t& /*IELEM*/) {
  double sum = 0.0;
  const double step = straight_drag_points(ZELMBOT, ZELMTOP, NQP, [&](double w, float d) {
    float v = 0.0f, h = 0.0f;
    current_at(d, v, h);
    sum += w * square_law(v);
  });
  return static_cast<float>(step * sum / 3.0);
}

float FXINTEG(const float& ZVAR, const float& ZLINTOP, const float& SINFC2, const std::int32_t& /*ILIN*/,
              const std::int32_t& NQP, const logical& LVRTLIN, const float& VRTANG, const float& DIAMFC,
              const float& V2FAC) {
  float total = 0.0f;
  const LINCOM& L = lincom;
  walk_line(
      ZVAR, ZLINTOP, LVRTLIN, VRTANG, DIAMFC, V2FAC,
      [&](float factor, float bottom, float upper) { total += factor * VRTDRG(bottom, upper, NQP, 0); },
      [&](float factor, std::int32_t e, float top) {
        total += factor * V2INTEG(L.TMPTAN(e), L.TMPTAN(e + 1), top, ZVAR, SINFC2, NQP, e);
      });
  return total;
}

void TOPBOTFIX(float& XNUMR8, float& YNUMR8, float& XDENOM, float& YDENOM, const std::int32_t& NQP,
               const std::int32_t& ILIN, const float& DIAMFC, const float& V2FAC, const float& SINFC2,
               const std::int32_t& IELEM, const logical& LVRTLIN, const float& VRTANG, const double& DQF,
               const double& DQB, const float& ZELMTOP, const float& ZLINTOP, const logical& GET_CRNT_FLEX,
               float& DTZS_INT1, float& DTZS_INT2, float& DTZS_INT3, float& DZS_INT1, float& DZS_INT2,
               float& DZS_INT3, float& DZS_INT4, float& DZS_INT5) {
  const FixSums s = catenary_fix_sums(DQF, DQB, ZELMTOP, NQP, IELEM, GET_CRNT_FLEX != 0, [&](float z) {
    const double F = FXINTEG(z, ZLINTOP, SINFC2, ILIN, NQP, LVRTLIN, VRTANG, DIAMFC, V2FAC);
    return DragBelow{F, F, F};
  });
  hand_out(s, XNUMR8, YNUMR8, XDENOM, YDENOM, DTZS_INT1, DTZS_INT2, DTZS_INT3, DZS_INT1, DZS_INT2, DZS_INT3,
           DZS_INT4, DZS_INT5);
}

void TOPBOTFIXV(float& XNUMR8, float& YNUMR8, float& XDENOM, float& YDENOM, const std::int32_t& NQP,
                const std::int32_t& ILIN, const float& DIAMFC, const float& V2FAC, const float& SINFC2,
                const std::int32_t& /*IELEM*/, const logical& LVRTLIN, const float& VRTANG, const float& ZELMTOP,
                const float& ZELMBOT, const float& ZLINTOP, const float& BOTTENI, const float& WETWT,
                const logical& GET_CRNT_FLEX, float& DTZS_INT1, float& DTZS_INT2, float& DTZS_INT3,
                float& DZS_INT1, float& DZS_INT2, float& DZS_INT3, float& DZS_INT4, float& DZS_INT5) {
  const FixSums s =
      straight_fix_sums(ZELMTOP, ZELMBOT, BOTTENI, WETWT, VRTANG, NQP, GET_CRNT_FLEX != 0, [&](float z) {
        const double F = FXINTEG(z, ZLINTOP, SINFC2, ILIN, NQP, LVRTLIN, VRTANG, DIAMFC, V2FAC);
        return DragBelow{F, F, F};
      });
  hand_out(s, XNUMR8, YNUMR8, XDENOM, YDENOM, DTZS_INT1, DTZS_INT2, DTZS_INT3, DZS_INT1, DZS_INT2, DZS_INT3,
           DZS_INT4, DZS_INT5);
}

void V2INTEG2(float& FXLNTMP, float& FYLNTMP, const double& DQF, const double& DQB, const float& ZELMTOP,
              const float& ZVAR, const float& PHITMP, const std::int32_t& NQP, const std::int32_t& IELEM) {
  FXLNTMP = 0.0f;
  FYLNTMP = 0.0f;
  const CatenaryQuadrature c = catenary_quadrature(DQF, DQB, NQP, IELEM);
  if (!c.active) return;
  double fx = 0.0, fy = 0.0;
  catenary_drag_points(c, DQF, ZELMTOP, ZVAR, NQP, IELEM, [&](double w, float d, float q, double dxdq) {
    float v = 0.0f, h = 0.0f;
    current_at(d, v, h);
    const float normal = std::sin((h - PHITMP) / kDegPerRad);
    const double term = w * square_law(v) * std::sqrt(q * q + normal * normal) * dxdq;
    const float hr = h / kDegPerRad;
    fx += term * std::cos(hr);
    fy += term * std::sin(hr);
  });
  FXLNTMP = static_cast<float>(c.dq * fx / 3.0);
  FYLNTMP = static_cast<float>(c.dq * fy / 3.0);
}

void VRTDRG2(float& FXLNTMP, float& FYLNTMP, const float& ZELMBOT, const float& ZELMTOP, const float& /*PHITMP*/,
             const std::int32_t& NQP, const std::int32_t& /*IELEM*/) {
  double fx = 0.0, fy = 0.0;
  const double step = straight_drag_points(ZELMBOT, ZELMTOP, NQP, [&](double w, float d) {
    float v = 0.0f, h = 0.0f;
    current_at(d, v, h);
    const double term = w * square_law(v);
    const float hr = h / kDegPerRad;
    fx += term * std::cos(hr);
    fy += term * std::sin(hr);
  });
  FXLNTMP = static_cast<float>(step * fx / 3.0);
  FYLNTMP = static_cast<float>(step * fy / 3.0);
}

void FXYINTEG2(float& FXINTEG, float& FYINTEG, const float& ZVAR, const float& ZLINTOP, const float* ANGDPQ,
               const float& /*SINFC2*/, const std::int32_t& ILIN, const std::int32_t& NQP, const logical& LVRTLIN,
               const float& VRTANG, const float& DIAMFC, const float& V2FAC) {
  FXINTEG = 0.0f;
  FYINTEG = 0.0f;
  const LINCOM& L = lincom;
  const float PHITMP = ANGDPQ[ILIN - 1];
  walk_line(
      ZVAR, ZLINTOP, LVRTLIN, VRTANG, DIAMFC, V2FAC,
      [&](float factor, float bottom, float upper) {
        float fx = 0.0f, fy = 0.0f;
        VRTDRG2(fx, fy, bottom, upper, PHITMP, NQP, 0);
        FXINTEG += factor * fx;
        FYINTEG += factor * fy;
      },
      [&](float factor, std::int32_t e, float top) {
        float fx = 0.0f, fy = 0.0f;
        V2INTEG2(fx, fy, L.TMPTAN(e), L.TMPTAN(e + 1), top, ZVAR, PHITMP, NQP, e);
        FXINTEG += factor * fx;
        FYINTEG += factor * fy;
      });
}

namespace {

// The drag below height z of the direction-varying family.
DragBelow drag_below2(float z, float ZLINTOP, const float* ANGDPQ, float SINFC2, std::int32_t ILIN,
                      std::int32_t NQP, const logical& LVRTLIN, float VRTANG, float DIAMFC, float V2FAC) {
  float fx = 0.0f, fy = 0.0f;
  FXYINTEG2(fx, fy, z, ZLINTOP, ANGDPQ, SINFC2, ILIN, NQP, LVRTLIN, VRTANG, DIAMFC, V2FAC);
  return DragBelow{fx, fy, std::sqrt(static_cast<double>(fx) * fx + static_cast<double>(fy) * fy)};
}

}  // namespace

void TOPBOTFIX2(float& XNUMR8, float& YNUMR8, float& XDENOM, float& YDENOM, const std::int32_t& NQP,
                const std::int32_t& ILIN, const float& DIAMFC, const float& V2FAC, const float& SINFC2,
                const std::int32_t& IELEM, const logical& LVRTLIN, const float& VRTANG, const float* ANGDPQ,
                const double& DQF, const double& DQB, const float& ZELMTOP, const float& ZLINTOP,
                const logical& GET_CRNT_FLEX, float& DTZS_INT1, float& DTZS_INT2, float& DTZS_INT3,
                float& DZS_INT1, float& DZS_INT2, float& DZS_INT3, float& DZS_INT4, float& DZS_INT5) {
  const FixSums s = catenary_fix_sums(DQF, DQB, ZELMTOP, NQP, IELEM, GET_CRNT_FLEX != 0, [&](float z) {
    return drag_below2(z, ZLINTOP, ANGDPQ, SINFC2, ILIN, NQP, LVRTLIN, VRTANG, DIAMFC, V2FAC);
  });
  hand_out(s, XNUMR8, YNUMR8, XDENOM, YDENOM, DTZS_INT1, DTZS_INT2, DTZS_INT3, DZS_INT1, DZS_INT2, DZS_INT3,
           DZS_INT4, DZS_INT5);
}

void TOPBOTFIXV2(float& XNUMR8, float& YNUMR8, float& XDENOM, float& YDENOM, const std::int32_t& NQP,
                 const std::int32_t& ILIN, const float& DIAMFC, const float& V2FAC, const float& SINFC2,
                 const std::int32_t& /*IELEM*/, const logical& LVRTLIN, const float& VRTANG, const float* ANGDPQ,
                 const float& ZELMTOP, const float& ZELMBOT, const float& ZLINTOP, const float& BOTTENI,
                 const float& WETWT, const logical& GET_CRNT_FLEX, float& DTZS_INT1, float& DTZS_INT2,
                 float& DTZS_INT3, float& DZS_INT1, float& DZS_INT2, float& DZS_INT3, float& DZS_INT4,
                 float& DZS_INT5) {
  const FixSums s =
      straight_fix_sums(ZELMTOP, ZELMBOT, BOTTENI, WETWT, VRTANG, NQP, GET_CRNT_FLEX != 0, [&](float z) {
        return drag_below2(z, ZLINTOP, ANGDPQ, SINFC2, ILIN, NQP, LVRTLIN, VRTANG, DIAMFC, V2FAC);
      });
  hand_out(s, XNUMR8, YNUMR8, XDENOM, YDENOM, DTZS_INT1, DTZS_INT2, DTZS_INT3, DZS_INT1, DZS_INT2, DZS_INT3,
           DZS_INT4, DZS_INT5);
}

}  // namespace harlox
