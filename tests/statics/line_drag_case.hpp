// Test helpers of the line current drag: a current profile written directly,
// a line type of known elements, an inextensible catenary set up as the
// current line, and the closed forms the integrals are checked against.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "lines/catenary.hpp"
#include "records/codes.hpp"
#include "records/curprof.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"

namespace harlox::testing {

// A profile point: depth, speed (knots), heading (degrees).
struct ProfilePoint {
  float depth;
  float speed;
  float heading;
};

// The surface current and the stored profile points.
inline void set_profile(float surface_speed, float surface_heading, std::initializer_list<ProfilePoint> points) {
  tpcm.CURSPD = surface_speed;
  tpcm.CURHDG = surface_heading;
  CURPROF& p = curprof;
  p.NCURNTPF = 0;
  for (const ProfilePoint& q : points) {
    ++p.NCURNTPF;
    p.DPTHIPF(p.NCURNTPF) = q.depth;
    p.VELIPF(p.NCURNTPF) = q.speed;
    p.CURHDGPF(p.NCURNTPF) = q.heading;
  }
}

// A uniform current of speed v toward heading h down to depth 100.
inline void uniform_current(float v, float h) { set_profile(v, h, {{50.0f, v, h}, {100.0f, v, h}}); }

// One element of a test line type.
struct DragElement {
  float length;
  float wet;       // wet weight per length
  float diam;      // diameter, mm or in
  float cd;        // transverse drag coefficient
};

// Line type 1 of the case record, metric units, water 1025 and gravity 9.8.
inline void metric_line(std::initializer_list<DragElement> elements) {
  tpcm.NUNTS = kUnitsMetric;
  tpcm.DWATR = 1025.0f;
  tpcm.DEPTH = 100.0f;
  wavcom.G = 9.8f;
  std::int32_t e = 0;
  for (const DragElement& el : elements) {
    ++e;
    tpcm.SLEN(e, 1) = el.length;
    tpcm.WETWT(e, 1) = el.wet;
    tpcm.DIAM(e, 1) = el.diam;
    tpcm.COFDMT(e, 1) = el.cd;
  }
  tpcm.NELEM(1) = e;
  lincom.ITYP = 1;
}

// The current line as an inextensible catenary under horizontal load H with
// fairlead slope DQF: the slope falls by (weight / H) per unit length.
inline void inextensible_catenary(double H, double DQF) {
  LINCOM& L = lincom;
  const std::int32_t n = tpcm.NELEM(1);
  L.HMEAN = static_cast<float>(H);
  L.DPHLD = H;
  L.TMPTAN(1) = DQF;
  L.SECARR(1) = SECFCN(DQF);
  for (std::int32_t e = 1; e <= n; ++e) {
    L.SCLWT(e) = tpcm.WETWT(e, 1) / H;
    for (int k = 1; k <= 3; ++k) L.BETA(k, e) = 0.0;
    L.TMPTAN(e + 1) = L.TMPTAN(e) - tpcm.SLEN(e, 1) * L.SCLWT(e);
    L.SECARR(e + 1) = SECFCN(L.TMPTAN(e + 1));
  }
  L.BOTELM = 0;
  L.DSLOPE = 0.0;
}

// Square-of-knots and diameter factors of metric units, and the water mass
// factor 0.001 DWATR / G.
inline constexpr double kV2Metric = 0.2644;
inline constexpr double kDiamMetric = 0.001;
inline double water_mass() { return 0.001 * 1025.0 / 9.8; }

// Midpoint-rule integral of f over [a, b] in n steps, double precision.
template <class F>
double midpoint(double a, double b, int n, F f) {
  const double h = (b - a) / n;
  double s = 0.0;
  for (int i = 0; i < n; ++i) s += f(a + (i + 0.5) * h);
  return s * h;
}

}  // namespace harlox::testing
