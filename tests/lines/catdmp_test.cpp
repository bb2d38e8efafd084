// How the points of a catenary element move with its ends: the priming
// identity of CATMOT and its slope derivatives against the inextensible
// catenary, and CATDMP's integrals for rigid motions, the seabed and a
// weightless element.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "lines/catdmp.hpp"
#include "lines/catenary.hpp"
#include "lines/catmot.hpp"
#include "lines/line_case.hpp"
#include "records/catcom.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using cf = std::complex<float>;
using testing::Element;

class ElementMotion : public ::testing::Test {
 protected:
  // One element of weight w at the horizontal load H, both tensions loaded.
  void SetUp() override {
    reset_tpcm();
    reset_lincom();
    reset_catcom();
    tpcm.EDUNIT = platform::kScreenUnit;
    testing::set_line_type(1, {Element{1000, w}, Element{500, 0}});
    LINCOM& L = lincom;
    L.ITYP = 1;
    L.DHFRAC = 1.0 / 128;
    L.DPHLD = H;
    L.DPHLD2 = H * (1 + L.DHFRAC);
    SCLWLD(L.SCLWT.data(), tpcm.WETWT.at(1, 1), L.DPHLD, 2);
    SCLWLD(L.SCLWTP.data(), tpcm.WETWT.at(1, 1), L.DPHLD2, 2);
    BETALD(tpcm.ALPHA.at(1, 1, 1), L.BETA.data(), L.DPHLD, 2);
    BETALD(tpcm.ALPHA.at(1, 1, 1), L.BETAP.data(), L.DPHLD2, 2);
  }
  const float w = 0.1f;
  const double H = 50.0;
  const double t = H / w;  // catenary parameter
  // An element of 1000 hanging from slope 1.2 down to slope 1.2 - 1000/t.
  const double qf = 1.2, qb = 1.2 - 1000 / (H / 0.1);
};

// The priming call returns the upper end's own normal and tangent times the
// determinant: (-sin phi, cos phi, cos phi, sin phi) JACOBY.
TEST_F(ElementMotion, PrimingIdentity) {
  CATCOM& C = catcom;
  float DADXF = 0, DADZF = 0, DSDXF = 0, DSDZF = 0, DXDSI = 0, DZDSI = 0;
  const float q = static_cast<float>(qf);
  CATMOT(DADXF, DADZF, DSDXF, DSDZF, C.DXFDP, C.DXFDT, C.DZFDP, C.DZFDT, DXDSI, DZDSI, q, qb, qf, 1, 0);
  const double J = C.DXFDP * C.DZFDT - C.DXFDT * C.DZFDP;
  const double c = 1 / std::sqrt(1 + qf * qf), s = qf * c;
  EXPECT_NEAR(DADXF, -s * J, 1e-5 * std::fabs(J));
  EXPECT_NEAR(DADZF, c * J, 1e-5 * std::fabs(J));
  EXPECT_NEAR(DSDXF, c * J, 1e-5 * std::fabs(J));
  EXPECT_NEAR(DSDZF, s * J, 1e-5 * std::fabs(J));
  // The inextensible catenary: X = t (asinh qf - asinh qb), Z = t (sec qf -
  // sec qb); a slope offset p moves both end slopes.
  // The steps are one-sided: the slope by |qf| / 128, the
  // catenary parameter by 1/128 with the upper slope held.
  auto X = [&](double p, double tt) { return tt * (std::asinh(qf + p) - std::asinh(qf + p - 1000 / tt)); };
  auto Z = [&](double p, double tt) {
    return tt * (std::sqrt(1 + (qf + p) * (qf + p)) - std::sqrt(1 + (qf + p - 1000 / tt) * (qf + p - 1000 / tt)));
  };
  const double dp = qf / 128, dt = t / 128;
  EXPECT_NEAR(C.DXFDP, (X(dp, t) - X(0, t)) / dp, 1e-5 * t);
  EXPECT_NEAR(C.DZFDP, (Z(dp, t) - Z(0, t)) / dp, 1e-5 * t);
  EXPECT_NEAR(C.DXFDT, (X(0, t + dt) - X(0, t)) / dt, 1e-6);
  EXPECT_NEAR(C.DZFDT, (Z(0, t + dt) - Z(0, t)) / dt, 1e-6);
}

// A lower end moving by (i c, c) has a normal and a tangential amplitude of
// |c| at every point: each integral is the suspended length times the
// integrand, TX (DQF - DQB).
TEST_F(ElementMotion, ConstantIntegrand) {
  const cf c(0.3f, 0.4f);  // |c| = 0.5
  float DISSIP, DISOOP, KEELMT, KEELML, KEOOP, ADAMAX, ADATOP, LONTOP;
  cf CTXACC, CTZACC;
  const float zero = 0;
  CATDMP(t, qf, qb, DISSIP, DISOOP, KEELMT, KEELML, KEOOP, zero, zero, 5, cf(), cf(), c * cf(0, 1), c, ADAMAX,
         ADATOP, LONTOP, 0, 1, CTXACC, CTZACC, 0, 0);
  const double length = t * (qf - qb);
  EXPECT_NEAR(length, 1000.0, 1e-4);
  EXPECT_NEAR(KEELMT, length * 0.25, 1e-4 * length);
  EXPECT_NEAR(KEELML, length * 0.25, 1e-4 * length);
  EXPECT_NEAR(DISSIP, 4.0 / 3.0 * length * 0.125, 1e-4 * length);
  EXPECT_NEAR(ADAMAX, 0.5f, 1e-6f);
  EXPECT_NEAR(ADATOP, 0.5f, 1e-6f);
  EXPECT_NEAR(LONTOP, 0.5f, 1e-6f);
  EXPECT_EQ(KEOOP, 0.0f);
  EXPECT_EQ(DISOOP, 0.0f);
  EXPECT_EQ(CTXACC, cf());  // not the touchdown element
}

// A rigid translation: the normal amplitude at a point is
// |DZBOT cos phi - DXBOT sin phi| whatever the shape derivatives, and the
// integrals follow Simpson's rule over the slope.
TEST_F(ElementMotion, RigidTranslation) {
  const cf dx(0.2f, 0), dz(0.5f, 0);
  float DISSIP, DISOOP, KEELMT, KEELML, KEOOP, ADAMAX, ADATOP, LONTOP;
  cf CTXACC, CTZACC;
  const float zero = 0;
  CATDMP(t, qf, qb, DISSIP, DISOOP, KEELMT, KEELML, KEOOP, zero, zero, 5, cf(), cf(), dx, dz, ADAMAX, ADATOP,
         LONTOP, 0, 1, CTXACC, CTZACC, 0, 0);
  auto normal = [&](double q) {
    const double c = 1 / std::sqrt(1 + q * q);
    return std::fabs(0.5 * c - 0.2 * q * c);
  };
  auto along = [&](double q) {
    const double c = 1 / std::sqrt(1 + q * q);
    return std::fabs(0.2 * c + 0.5 * q * c);
  };
  EXPECT_NEAR(ADATOP, normal(qf), 1e-6);
  EXPECT_NEAR(LONTOP, along(qf), 1e-6);
  double exact = 0;  // the integral of normal^2 over the length, finely
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    const double q = qb + (qf - qb) * (i + 0.5) / n;
    exact += normal(q) * normal(q) * t * (qf - qb) / n;
  }
  EXPECT_NEAR(KEELMT, exact, 2e-3 * exact);
}

// On the seabed (at or below the touchdown element, upper slope at or below
// the seabed's) every output is zero and the derivatives are left alone.
TEST_F(ElementMotion, ElementOnTheSeabed) {
  lincom.BOTELM = 1;
  catcom.DXFDP = 7;
  float DISSIP = 9, DISOOP = 9, KEELMT = 9, KEELML = 9, KEOOP = 9, ADAMAX = 9, ADATOP = 9, LONTOP = 9;
  cf CTXACC(1, 1), CTZACC(1, 1);
  const float zero = 0;
  CATDMP(t, 0.0, 0.0, DISSIP, DISOOP, KEELMT, KEELML, KEOOP, zero, zero, 5, cf(1, 0), cf(1, 0), cf(1, 0), cf(1, 0),
         ADAMAX, ADATOP, LONTOP, 0, 1, CTXACC, CTZACC, 1, 0);
  EXPECT_EQ(DISSIP + KEELMT + KEELML + KEOOP + ADAMAX + ADATOP + LONTOP + DISOOP, 0.0f);
  EXPECT_EQ(CTXACC, cf());
  EXPECT_EQ(CTZACC, cf());
  EXPECT_EQ(catcom.DXFDP, 7.0);
}

// A weightless element is straight: no integrals, and the amplitudes of its
// ends moving as they do.
TEST_F(ElementMotion, WeightlessElement) {
  const cf dxrel(0.1f, 0), dzrel(0, 0), dx(0.0f, 0), dz(0.3f, 0);
  float DISSIP, DISOOP, KEELMT, KEELML, KEOOP, ADAMAX, ADATOP, LONTOP;
  cf CTXACC, CTZACC;
  const float zero = 0;
  const double q = 0.75;  // cos 0.8, sin 0.6
  CATDMP(t, q, q, DISSIP, DISOOP, KEELMT, KEELML, KEOOP, zero, zero, 5, dxrel, dzrel, dx, dz, ADAMAX, ADATOP, LONTOP,
         0, 2, CTXACC, CTZACC, 0, 0);
  EXPECT_EQ(DISSIP + KEELMT + KEELML + KEOOP, 0.0f);
  EXPECT_NEAR(ADATOP, std::fabs(0.3 * 0.8 - 0.1 * 0.6), 1e-6);
  EXPECT_NEAR(LONTOP, std::fabs(0.1 * 0.8 + 0.3 * 0.6), 1e-6);
  EXPECT_NEAR(ADAMAX, 0.3 * 0.8, 1e-6);
}

// The out-of-plane term of an inextensible element: the integral of the
// squared distance from an axis at XBASE from the lower end.
TEST_F(ElementMotion, OutOfPlaneTerm) {
  float DISSIP, DISOOP, KEELMT, KEELML, KEOOP, ADAMAX, ADATOP, LONTOP;
  cf CTXACC, CTZACC;
  const float base = 200, zero = 0;
  CATDMP(t, qf, qb, DISSIP, DISOOP, KEELMT, KEELML, KEOOP, base, zero, 9, cf(), cf(), cf(), cf(), ADAMAX, ADATOP,
         LONTOP, 0, 1, CTXACC, CTZACC, 0, 1);
  // x(q) from the lower end toward the fairlead: t (asinh q - asinh qb);
  // the axis lies XBASE on the anchor side of the lower end.
  double exact = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    const double q = qb + (qf - qb) * (i + 0.5) / n;
    const double x = base + t * (std::asinh(q) - std::asinh(qb));
    exact += x * x * t * (qf - qb) / n;
  }
  EXPECT_NEAR(KEOOP, exact, 2e-3 * exact);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
