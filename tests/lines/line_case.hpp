// Test helpers of the line mechanics: line types put into the case record,
// one line solved, and the closed forms of the uniform catenary the solver is
// checked against.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "lines/catenary.hpp"
#include "lines/solve.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"
#include "util/report.hpp"
#include "util/tables.hpp"

namespace harlox::testing {

// One element (subline) of a test line type, from the upper end.
struct Element {
  float length;
  float wet;         // wet weight per length; negative for a buoy
  float alpha1 = 0;  // compliance coefficients
  float alpha2 = 0;
  float alpha3 = 0;
  float dry = 0;     // dry weight per length
};

// Line type t of the case record: its elements and seabed (1 solid).
inline void set_line_type(std::int32_t t, std::span<const Element> elements, std::int32_t anctyp = 1) {
  std::int32_t e = 0;
  for (const Element& el : elements) {
    ++e;
    tpcm.SLEN(e, t) = el.length;
    tpcm.WETWT(e, t) = el.wet;
    tpcm.DRYWT(e, t) = el.dry;
    tpcm.ALPHA(1, e, t) = el.alpha1;
    tpcm.ALPHA(2, e, t) = el.alpha2;
    tpcm.ALPHA(3, e, t) = el.alpha3;
  }
  tpcm.NELEM(t) = e;
  tpcm.ANCTYP(t) = anctyp;
}
inline void set_line_type(std::int32_t t, std::initializer_list<Element> elements, std::int32_t anctyp = 1) {
  set_line_type(t, std::span<const Element>(elements.begin(), elements.size()), anctyp);
}

// Solves type t at horizontal load H for the height h, from a wide bracket;
// LINCOM holds the solution.
inline void solve_line(std::int32_t t, double H, float h, float lower = 0.01f, float upper = 100.0f) {
  LINCOM& L = lincom;
  L.ITYP = t;
  L.DPHLD = H;
  L.DELTAZ = h;
  SCLWLD(L.SCLWT.data(), tpcm.WETWT.at(1, t), H, tpcm.NELEM(t));
  BETALD(tpcm.ALPHA.at(1, 1, t), L.BETA.data(), H, tpcm.NELEM(t));
  ITER8P(lower, upper);
}

// End distance of the solved line of type t.
inline double solved_distance(std::int32_t t) {
  const LINCOM& L = lincom;
  const std::int32_t n = tpcm.NELEM(t);
  return XDIST(L.SCLWT.data(), L.SECARR.data(), L.TMPTAN.data(), L.BETA.data(), n, n, tpcm.ANCTYP(t),
               tpcm.SLEN.at(1, t), L.DSLOPE);
}

// The uniform elastic catenary (weight w per length, length L, axial
// stiffness EA, EA = 0 for an inextensible line) under horizontal load H
// spanning the height h, touching a flat seabed: Irvine's solution.
struct Catenary {
  double V;         // vertical force at the top
  double X;         // end distance
  double top_slope; // V / H
  double T;         // top tension
  double grounded;  // stretched length on the seabed
};

inline Catenary touchdown_catenary(double w, double L, double h, double H, double EA) {
  const double a = H / w;
  const double c = EA > 0 ? 1.0 / EA : 0.0;
  // h(V) rises monotonically in V: bisection on [0, wL].
  auto height = [&](double V) { return a * (std::sqrt(1.0 + (V / H) * (V / H)) - 1.0) + V * V * c / (2.0 * w); };
  double lo = 0.0, hi = w * L;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (height(mid) < h ? lo : hi) = mid;
  }
  const double V = 0.5 * (lo + hi);
  const double hanging = V / w;
  Catenary k{};
  k.V = V;
  k.top_slope = V / H;
  k.T = std::sqrt(H * H + V * V);
  k.grounded = (L - hanging) * (1.0 + H * c);
  k.X = k.grounded + a * std::asinh(V / H) + H * hanging * c;
  return k;
}



// A spread mooring of four chain lines of type 1 at the corners of a 200 x
// 60 vessel, one toward each quarter (45, 135, 225, 315 degrees), in 900 of
// water; 90 geometric rows up to 600 kips, pretension given as a horizontal
// load of 100; reports to the file, none requested; a silent run.
inline void spread_case(std::int32_t layers = 1, float span = 0.0f) {
  reset_tpcm();
  tpcm.CREATR = kCreatorSpreadMooring;
  tpcm.NUNTS = 0;
  tpcm.DWATR = 64.0f;
  tpcm.DEPTH = 900.0f;
  tpcm.EDUNIT = platform::kDiagnosticsUnit;
  tpcm.IUNIT = kReportFileUnit;
  tpcm.STAMOT = 0;
  tpcm.IPLOTS = 0;
  tpcm.v1.DRAFT = 40.0f;
  tpcm.v1.TLOAD = 600.0f;
  tpcm.v1.HMIN = 1.0f;
  tpcm.v1.NTAB = 90;
  tpcm.NLAYER = layers;
  tpcm.ZSPAN = span;
  tpcm.LODTYP = 3;
  tpcm.NTYP = 1;
  tpcm.NLIN = 4;
  tpcm.NLINE(1) = 4;
  set_line_type(1, {Element{3000, 0.1f, 1e-5f}});
  tpcm.ANCHGT(1) = 900.0f;
  const float x[4] = {100, -100, -100, 100};
  const float y[4] = {30, 30, -30, -30};
  const float dir[4] = {45, 135, 225, 315};
  for (int L = 1; L <= 4; ++L) {
    tpcm.LINTYP(L, 1) = L;
    tpcm.RFLD(1, L) = x[L - 1];
    tpcm.RFLD(2, L) = y[L - 1];
    tpcm.RFLD(3, L) = 30.0f;
    tpcm.ANGDEP(L) = dir[L - 1];
    tpcm.HTENS(L) = 100.0f;
  }
  set_run_gravity();
  platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                         platform::Disp::Replace);
}

// Line type 1 of the spread as three elements of 600, 1800 and 600 with
// drag and added-mass coefficients (diameters in inches).
inline void drag_line_type() {
  set_line_type(1, {Element{600, 0.02f, 2e-4f, 0, 0, 0.025f}, Element{1800, 0.1f, 5e-5f, 0, 0, 0.115f},
                    Element{600, 0.02f, 2e-4f, 0, 0, 0.025f}});
  for (int e = 1; e <= 3; ++e) {
    tpcm.DIAM(e, 1) = e == 2 ? 4.0f : 2.5f;
    tpcm.COFDMT(e, 1) = 1.2f;
    tpcm.COFMST(e, 1) = 1.0f;
  }
}

// The spread's body for the equilibrium: displacement 9000, waterplane
// 12000, KG 20, KMT 60, KML 300.
inline void spread_body() {
  auto& v1 = tpcm.v1;
  v1.DISPL = 9000;
  v1.AWP = 12000;
  v1.VKG = 20;
  v1.VKMT = 60;
  v1.VKML = 300;
}

// The spread's buoy-table sea: a spread mooring (role 4) in a 10 ft sea
// from five periods 6 to 14 s, spread cos^2 over the whole circle, the
// vessel reports off.
inline void spread_buoy_sea() {
  TPCM& t = tpcm;
  t.ISPM = kRoleSpreadMoored;
  t.NEGSUM = 1;
  t.NWP = 5;
  for (int i = 1; i <= 5; ++i) t.T(i) = 4.0f + 2.0f * i;
  t.LRANDM = 1;
  t.NSEAHG = 1;
  t.NPARM = 1;
  t.SWHT(1) = 10.0f;
  t.NDIR = 1;
  t.COSEXP = 2.0f;
  t.ANGSEC = 360.0f;
  t.NA = 6;
  wavcom.SWH = 10.0f;
  wavcom.TPK = 10.0f;
}

// The plan stiffness of the spread's lines at their mean positions,
// -sum[k e e' + (H/R)(I - e e')]: e the unit vector toward a line's anchor,
// R its plan distance, H = 100 its pretension and k the slope dH/dR of the
// table segment it sits in (layer `layer`).
struct PlanStiffness {
  double K[2][2];  // (force x, y) per (displacement x, y)
};
inline PlanStiffness spread_plan_stiffness(int layer = 1) {
  const LINCOM& L = lincom;
  PlanStiffness s{};
  for (int line = 1; line <= tpcm.NLIN; ++line) {
    const float R = L.RANC(line);
    std::int32_t ier = 0, m = 1;
    BSRCH(L.ANCDST.at(1, layer, 1), R, ier, m, 90);
    const double k = (L.HLOD(m + 1) - L.HLOD(m)) / (L.ANCDST(m + 1, layer, 1) - L.ANCDST(m, layer, 1));
    const double a = tpcm.ANGDEP(line) / 57.29578;
    const double e[2] = {std::cos(a), std::sin(a)};
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) s.K[i][j] -= k * e[i] * e[j] + 100.0 / R * ((i == j ? 1.0 : 0.0) - e[i] * e[j]);
    }
  }
  return s;
}

}  // namespace harlox::testing
