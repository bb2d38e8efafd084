#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "util/hullshape.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox;
using harlox::testing::CapturedUnit;
using harlox::testing::ConsoleSession;

constexpr std::int32_t kScreen = 6;
constexpr std::int32_t kSilent = 41;

const std::string kPause = " \n Press <RETURN> to continue: ";

// The integral with the flag already set, so that no warning can appear.
float integral(float abrat2, float acrat2, std::int32_t npoint, std::int32_t masmom) {
  float e = -1.0f;
  logical warned = 1;
  ELPCOF(abrat2, acrat2, npoint, masmom, e, kScreen, 5, warned, 0);
  return e;
}

TEST(Ellipsoid, IntegralsAndLambCoefficients) {
  // Per shape, all by mpmath:
  //  simpson: the Simpson sum of the integrand on the interval count the
  //           routine chooses, in exact arithmetic at exact abscissae;
  //  exact:   Lamb's integral, abc * integral of d(lambda)/((a^2+lambda) Delta)
  //           for translation, (b^2 c^2/a^2) abc * integral of
  //           d(lambda)/((b^2+lambda)(c^2+lambda) Delta) for rotation;
  //  lamb:    Lamb's coefficient, alpha0/(2 - alpha0) for translation along a,
  //           (b^2-c^2)^2 (gamma0-beta0) /
  //           ((b^2+c^2)(2(b^2-c^2) + (b^2+c^2)(beta0-gamma0))) for rotation
  //           about a, computed from alpha0, beta0, gamma0 directly.
  // The abscissa advances by repeated 32-bit addition, which drifts by up to
  // some 1e-4 rad over thousands of steps; hence the looser tolerance there.
  struct Case {
    const char* shape;
    float abrat2, acrat2;
    std::int32_t masmom;
    double simpson, exact, lamb, tol;
  };
  const Case cases[] = {
      {"sphere", 1.0f, 1.0f, 1, 0.666646653775, 2.0 / 3.0, 0.5, 2e-6},
      {"sphere, rotation", 1.0f, 1.0f, 2, 0.400000000043, 0.4, 0.0, 3e-5},
      {"prolate a=2b=2c", 4.0f, 4.0f, 1, 0.347122995248, 0.347127995068, 0.210015048977, 2e-6},
      {"oblate 2a=b=c", 0.25f, 0.25f, 1, 1.05432034408, 1.05440056513, 1.1150604857, 2e-6},
      {"triaxial 3,2,1", 2.25f, 9.0f, 1, 0.312596955336, 0.312601397659, 0.185256404281, 2e-6},
      {"triaxial 3,2,1, rotation", 2.25f, 9.0f, 2, 0.0916714727866, 0.0916714727842, 0.383267290413, 3e-5},
      {"prolate 2:1 across, rotation", 0.25f, 1.0f, 2, 0.639077343543, 0.639077343197, 0.239423893195, 3e-5},
      {"slender 10,1,1", 100.0f, 100.0f, 1, 0.0405777059601, 0.0405717606031, 0.0207059180772, 2e-6},
      {"triaxial 1,3,1/2", 1.0f / 9.0f, 4.0f, 1, 0.606958630667, 0.606988727762, 0.435738561388, 2e-6},
      {"triaxial 1,3,1/2, rotation", 1.0f / 9.0f, 4.0f, 2, 0.28892827919, 0.288928279044, 1.30866236937, 3e-5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    const float e = integral(c.abrat2, c.acrat2, 0, c.masmom);
    EXPECT_NEAR(e, c.simpson, c.tol * c.simpson);
    // Simpson's rule on the chosen count is close to the exact integral, and
    // the coefficient close to Lamb's.
    EXPECT_NEAR(e, c.exact, 2e-4 * c.exact);
    EXPECT_NEAR(COFCLC(c.masmom, e, c.abrat2, c.acrat2), c.lamb, 2e-4 * std::fmax(c.lamb, 0.5));
    // Fed the exact integral, the coefficient formula is Lamb's.
    EXPECT_NEAR(COFCLC(c.masmom, static_cast<float>(c.exact), c.abrat2, c.acrat2), c.lamb, 1e-6 + 1e-6 * c.lamb);
  }
}

TEST(Ellipsoid, RotationAboutAnAxisOfSymmetryHasNoAddedInertia) {
  for (float e : {0.1f, 0.4f, 0.9f}) {
    EXPECT_EQ(COFCLC(2, e, 1.0f, 1.0f), 0.0f);
    EXPECT_EQ(COFCLC(2, e, 4.0f, 4.0f), 0.0f);
  }
  EXPECT_EQ(COFCLC(1, 0.5f, 3.0f, 7.0f), 0.5f / 1.5f);
}

TEST(Ellipsoid, IntegrandsAgainstTheirFormulas) {
  // With t = tan q and D = (1+t)(1+A t)(1+C t) (mpmath):
  //   ARGMAS = 1/(cos^2 q (1+t) sqrt D), ARGMOM = 1/(cos^2 q (1+A t)(1+C t) sqrt D).
  struct Case {
    float q, a, c;
    double mas, mom;
  };
  const Case cases[] = {
      {0.785398163f, 1.0f, 1.0f, 0.353553390593, 0.176776695297},
      {0.785398163f, 2.25f, 9.0f, 0.124034734589, 0.00763290674395},
      {0.3f, 4.0f, 4.0f, 0.326871851558, 0.0854993474111},
      {0.3f, 0.25f, 1.0f, 0.61575746985, 0.571556670618},
      {1.2f, 2.25f, 9.0f, 0.0881104380585, 0.00192022384332},
      {1.2f, 0.25f, 1.0f, 0.465630393011, 0.283396013837},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.q << " " << c.a << " " << c.c);
    // tan near q = 1.2 amplifies the rounding of q by about 3.
    EXPECT_NEAR(ARGMAS(c.q, c.a, c.c), c.mas, 2e-6 * c.mas);
    EXPECT_NEAR(ARGMOM(c.q, c.a, c.c), c.mom, 4e-6 * c.mom);
  }
  EXPECT_EQ(ARGMAS(0.0f, 3.0f, 5.0f), 1.0f);
  EXPECT_EQ(ARGMOM(0.0f, 3.0f, 5.0f), 1.0f);
}

TEST(Ellipsoid, IntervalCount) {
  // The count asked for is made even and raised to 400 (mass) or 4000
  // (moment); 0 takes the largest of 2/A, 2/C, 2A, 2C, truncated.
  EXPECT_EQ(integral(1.0f, 1.0f, 401, 1), integral(1.0f, 1.0f, 402, 1));
  EXPECT_NE(integral(1.0f, 1.0f, 401, 1), integral(1.0f, 1.0f, 400, 1));
  EXPECT_EQ(integral(1.0f, 1.0f, 0, 1), integral(1.0f, 1.0f, 400, 1));
  EXPECT_EQ(integral(1.0f, 1.0f, 10, 1), integral(1.0f, 1.0f, 400, 1));
  EXPECT_EQ(integral(1.0f, 1.0f, 0, 2), integral(1.0f, 1.0f, 4000, 2));
  EXPECT_EQ(integral(1.0f, 1.0f, 402, 2), integral(1.0f, 1.0f, 4000, 2));
  EXPECT_EQ(integral(250.7f, 1.0f, 0, 1), integral(250.7f, 1.0f, 502, 1));   // 501.4 -> 501 -> 502
  EXPECT_EQ(integral(1.0f, 0.004f, 0, 1), integral(1.0f, 0.004f, 500, 1));   // 2/C = 500
  EXPECT_NE(integral(250.7f, 1.0f, 0, 1), integral(250.7f, 1.0f, 500, 1));
  // The exact Simpson sums (mpmath) on 402 and 7502 intervals.
  EXPECT_NEAR(integral(1.0f, 1.0f, 401, 1), 0.66664680311, 2e-6);
  EXPECT_NEAR(integral(1.0f, 1.0f, 7501, 1), 0.666666420671, 5e-5);
  // 8000 intervals for a needle; the abscissa never passes pi/2.
  EXPECT_NEAR(integral(4000.0f, 4000.0f, 0, 1), 0.0019223872277, 1e-5 * 0.0019223872277);
}

// Lamb's integral of a spheroid, translation along its axis of symmetry a
// with the other semi-axes b = c, in closed form: e^2 = 1 - b^2/a^2 for a
// prolate one (a > b), 2 (1-e^2)/e^3 (atanh e - e); e^2 = 1 - a^2/b^2 for an
// oblate one, 2/e^2 (1 - sqrt(1-e^2) asin(e)/e).
double spheroid_integral(double a_over_b) {
  if (a_over_b > 1.0) {
    const double e = std::sqrt(1.0 - 1.0 / (a_over_b * a_over_b));
    return 2.0 * (1.0 - e * e) / (e * e * e) * (std::atanh(e) - e);
  }
  const double e = std::sqrt(1.0 - a_over_b * a_over_b);
  return 2.0 / (e * e) * (1.0 - std::sqrt(1.0 - e * e) * std::asin(e) / e);
}

TEST(Ellipsoid, EccentricBodiesKeepTheirIntegral) {
  // Beyond the warning's 7,500 intervals the abscissa is a multiple of the
  // step: stepped by 32-bit addition it passed pi/2 from 9,022 intervals,
  // and the integral was no number. Per case the spheroid's a/b and the
  // count it takes (2 (a/b)^2, or 2 (b/a)^2): the whole-run barge's hull
  // with a 9,999.9 ft waterline over its 90 ft beam (a/b 111.11: 24,690
  // intervals), a needle and a disc of 1,000, a disc of 100, and a count
  // asked for; each was no number before.
  struct Case {
    const char* body;
    double a_over_b;
    std::int32_t npoint;
    double tol;
  };
  const Case cases[] = {
      {"sphere on 9,022 intervals", 1.0, 9022, 1e-5},
      {"barge 9,999.9 ft over 90 ft", 9999.9 / 90.0, 0, 2e-3},
      {"needle 1,000", 1000.0, 0, 2e-3},
      {"disc 1/100", 0.01, 0, 2e-3},
      {"disc 1/1,000", 0.001, 0, 2e-3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const float r2 = static_cast<float>(c.a_over_b * c.a_over_b);
    const double exact = c.a_over_b == 1.0 ? 2.0 / 3.0 : spheroid_integral(c.a_over_b);
    const float e = integral(r2, r2, c.npoint, 1);
    EXPECT_GT(ellipsoid_intervals(r2, r2, c.npoint, 1), 9000);
    EXPECT_NEAR(e, exact, c.tol * exact);
  }
}

// Bodies slender enough to take some 20,000 intervals or more: the sum of
// the 32-bit steps runs past pi/2 within the last intervals (at 40,000 by
// some 1.7e-4 rad), where the tangent is negative and the integrand no
// number. The routine takes each abscissa as the step times its index and
// sums in double there, and gives the Simpson sum at exact abscissae
// (computed in double in Python) to the precision of its 32-bit result:
// a sum that still drifted, or stopped at pi/2, is off by far more. The first body is the
// equivalent box of the whole-run barge with a KML of 9,899.9 m, whose
// added mass once took a hull's wave drag to no number.
TEST(Ellipsoid, StepsThatRunPastTheEndOfTheInterval) {
  struct Case {
    float abrat2, acrat2;
    double simpson;  // on the routine's count: 39,700, 24,000 and 40,000
  };
  const Case cases[] = {
      {19850.0f, 683.0f, 0.001892078748249244},
      {12000.0f, 12000.0f, 0.0007321910754784306},
      {20000.0f, 1.0f, 0.01100814292590012},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.abrat2 << " " << c.acrat2);
    const float e = integral(c.abrat2, c.acrat2, 0, 1);
    EXPECT_NEAR(e, c.simpson, 1e-6 * c.simpson);
    EXPECT_TRUE(std::isfinite(COFCLC(1, e, c.abrat2, c.acrat2)));
  }
}

// The bits of a result, so that two results that are no number compare.
std::uint32_t bits_of(float x) {
  std::uint32_t b = 0;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

TEST(Ellipsoid, CountsOutOfReachAreHeldToTheLimit) {
  // Hulls no stage can run ask for counts up to the largest integer, whose
  // loop would never end: they get 2**24 intervals and the call returns. Per
  // case the squared ratios ELPCOF is called with:
  //  - a barge beam of 1e10 ft on a 300 ft waterline: (300/1e10)**2;
  //  - a tug length of -inf: both infinite;
  //  - a tug displacement of 1e-40: an equivalent box of no length, both 0.
  // At such counts the integral means nothing, which is why a run refuses
  // these hulls before any stage; here the result only shows the count
  // used.
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* hull;
    float abrat2, acrat2;
    std::int32_t npoint;
  };
  const Case cases[] = {
      {"barge beam 1e10", 9e-16f, 9e-16f, 0},
      {"tug length -inf", inf, inf, 0},
      {"tug displacement 1e-40", 0.0f, 0.0f, 0},
      {"count asked for", 1.0f, 1.0f, std::numeric_limits<std::int32_t>::max()},
  };
  const float at_limit = integral(1.0f, 1.0f, kMaxEllipsoidIntervals, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hull);
    const float e = integral(c.abrat2, c.acrat2, c.npoint, 1);
    if (c.npoint != 0) {
      EXPECT_EQ(bits_of(e), bits_of(at_limit));
    } else if (c.abrat2 == 9e-16f) {
      EXPECT_EQ(bits_of(e), bits_of(integral(c.abrat2, c.acrat2, kMaxEllipsoidIntervals, 1)));
    }
  }
}

TEST(Ellipsoid, WarningOncePerFlagForMember) {
  ConsoleSession s({"", "spare"});
  logical warned = 0;
  float e = -1.0f;
  ELPCOF(1.0f, 1.0f, 7501, 1, e, kScreen, 5, warned, 3);
  EXPECT_EQ(s.screen(),
            "\n"
            " ++> Warning: Member  3 requires   7502 integration points\n"
            "              in ELPCOF; this may result in pathological mass coefficients.\n"
            "              Consider using a less eccentric member model; this will not\n"
            "              appreciably affect your added mass estimates.\n" +
                kPause + "\n");
  EXPECT_EQ(warned, 1);
  // The integration went on after the pause.
  EXPECT_EQ(e, integral(1.0f, 1.0f, 7502, 1));
  // With the flag set: no warning, no pause.
  s.con().clear_transcript();
  ELPCOF(1.0f, 1.0f, 7501, 1, e, kScreen, 5, warned, 3);
  EXPECT_EQ(s.screen(), "");
  EXPECT_EQ(s.keys_left(), 1u);
  // Below the limit nothing is said even with a clear flag.
  warned = 0;
  ELPCOF(1.0f, 1.0f, 7500, 1, e, kScreen, 5, warned, 3);
  EXPECT_EQ(s.screen(), "");
  EXPECT_EQ(warned, 0);
}

TEST(Ellipsoid, WarningForAGeneralBody) {
  // A needle of axis ratio about 63 asks for 8000 intervals by itself.
  ConsoleSession s({""});
  logical warned = 0;
  float e = -1.0f;
  ELPCOF(4000.0f, 4000.0f, 0, 1, e, kScreen, 5, warned, 0);
  EXPECT_EQ(s.screen(),
            "\n"
            " ++> Warning: A highly eccentric body requires   8000 integration points\n"
            "              in ELPCOF; this may result in pathological mass coefficients.\n"
            "              Contact Kelvane to report this message.\n" +
                kPause + "\n");
  EXPECT_EQ(warned, 1);
}

TEST(Ellipsoid, SilentWarningDoesNotWait) {
  ConsoleSession s({"spare"});
  CapturedUnit diag(kSilent);
  logical warned = 0;
  float e = -1.0f;
  ELPCOF(4000.0f, 1.0f, 0, 2, e, kSilent, 5, warned, 12);
  EXPECT_EQ(diag.text(),
            "\n"
            " ++> Warning: Member 12 requires   8000 integration points\n"
            "              in ELPCOF; this may result in pathological mass coefficients.\n"
            "              Consider using a less eccentric member model; this will not\n"
            "              appreciably affect your added mass estimates.\n");
  EXPECT_EQ(warned, 1);
  EXPECT_EQ(s.screen(), "");
  EXPECT_EQ(s.keys_left(), 1u);
  EXPECT_EQ(e, integral(4000.0f, 1.0f, 8000, 2));
}

TEST(RectangularSection, PowerLawFactor) {
  // 1.215488 * r^-0.14883 (mpmath).
  EXPECT_EQ(RECTCM(1.0f), 1.215488f);
  EXPECT_NEAR(RECTCM(2.0f), 1.09634788048, 2e-7);
  EXPECT_NEAR(RECTCM(0.5f), 1.3475750758, 2e-7);
  EXPECT_NEAR(RECTCM(4.0f), 0.988885678049, 2e-7);
}

TEST(Waterline, MemberPiercing) {
  const float s3 = 17.320508f;  // 20 cos 30 deg: a member tilted 30 deg from vertical
  struct Case {
    const char* name;
    float base[3], top[3], draft;
    std::int32_t pierce_in, pierce;
    float memlen, wetlen, tiltfc, dirz;
  };
  const Case cases[] = {
      {"vertical, crossing", {0, 0, 0}, {0, 0, 20}, 10, 7, 1, 20, 10, 1, 1},
      {"tilted, crossing", {0, 0, 0}, {10, 0, s3}, 10, 7, 1, 20, 11.547005f, 1.1547005f, 0.8660254f},
      {"wholly below", {5, 5, 0}, {5, 5, 8}, 10, 7, 0, 8, 8, 1, 1},
      {"top on the waterline", {0, 0, 0}, {0, 0, 10}, 10, 7, 0, 10, 10, 1, 1},
      {"lying below", {0, 0, 5}, {3, 4, 5}, 10, 7, 0, 5, 5, 1, 0},
      {"wholly above", {0, 0, 12}, {0, 0, 20}, 10, 7, 99, 8, 0, 1, 1},
      // Touching the waterline at one end only: dry, whatever came in.
      {"base on the waterline", {0, 0, 10}, {0, 0, 20}, 10, 0, 99, 10, 0, 1, 1},
      {"base on the waterline, was crossing", {0, 0, 10}, {0, 0, 20}, 10, 1, 99, 10, 0, 1, 1},
      {"downward, top on the waterline", {0, 0, 20}, {0, 0, 10}, 10, 0, 99, 10, 0, 1, -1},
      // Top below the base: the dry length from the base down.
      {"downward, crossing", {0, 0, 16}, {0, 0, 0}, 10, 7, -1, 16, 6, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    float memvec[3], dirvec[3], memlen = -1, wetlen = -1, tiltfc = -1;
    std::int32_t pierce = c.pierce_in;
    WPCHEK(c.base, c.top, c.draft, memvec, dirvec, memlen, wetlen, tiltfc, pierce);
    EXPECT_EQ(pierce, c.pierce);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(memvec[i], c.top[i] - c.base[i]);
    EXPECT_NEAR(memlen, c.memlen, 2e-6f * c.memlen);
    EXPECT_NEAR(dirvec[2], c.dirz, 2e-7f);
    EXPECT_NEAR(wetlen, c.wetlen, 2e-6f * c.wetlen);
    EXPECT_NEAR(tiltfc, c.tiltfc, 2e-7f);
  }
}

TEST(SlowMode, StillWaterDamping) {
  // (X^2 + 0.2026) * 0.0198 / (X * CMSRG), X = WSURG/WSCL.
  EXPECT_NEAR(GAMSTL(1.0f, 1.0f, 1.0f), 0.02381148, 1e-8);
  EXPECT_NEAR(GAMSTL(0.7f, 0.7f, 0.5f), 0.04762296, 2e-8);
  EXPECT_NEAR(GAMSTL(2.0f, 1.0f, 1.0f), 0.04160574, 2e-8);
  EXPECT_NEAR(GAMSTL(0.3f, 1.5f, 0.8f), 0.03002175, 2e-8);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
