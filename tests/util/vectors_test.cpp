/*
 * Checks the vector, complex, rounding and angle routines against hand-worked tables, seeded
 * random inputs and one another. Where the arithmetic is exact, as with small integers or the ends
 * of an angle range, results are compared with EXPECT_EQ; elsewhere a 64-bit reference or a known
 * value is matched within a few 32-bit roundings. Some routines serve as the reference for others:
 * POLAR takes back what RCTNGL produced, CXPROD is split into two XPROD calls, and ROTGLB is held
 * against GMPRD. Each test builds its own data, so they can run in any order.
 */
#include "util/vectors.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "util/matrix.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using std::int32_t;
using cf = std::complex<float>;

// The 32-bit value nearest pi, which lies slightly above true pi, and kTwoPiF is exactly twice it.
// The angle tables need these values rather than 64-bit pi, since their ends are compared without
// tolerance.
constexpr float kPiF = 3.1415927f;
constexpr float kTwoPiF = 6.2831855f;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

// The neighbouring float toward larger or smaller values.
float above(float x) { return std::nextafter(x, std::numeric_limits<float>::infinity()); }
// The step depends on the size of the argument: below(360) is about 359.99997, one spacing of
// 2^-15 lower.
float below(float x) { return std::nextafter(x, -std::numeric_limits<float>::infinity()); }

// ---------------------------------------------------------------------------
// Real 3-vectors

TEST(Vectors, ProductsAndLengthOnIntegers) {
  // Components stay within 20 in size, so a cross product component is at most 800 and its dot
  // product with a factor at most 48000. These are far below 2^24, so 32-bit floats hold every
  // value exactly and the long integers give the precise answer to compare with.
  std::mt19937 rng(122);
  std::uniform_int_distribution<int> d(-20, 20);
  for (int rep = 0; rep < 100; ++rep) {
    float a[3], b[3];
    long ia[3], ib[3];
    for (int i = 0; i < 3; ++i) {
      ia[i] = d(rng);
      ib[i] = d(rng);
      a[i] = float(ia[i]);
      b[i] = float(ib[i]);
    }
    float c[3];
    XPROD(a, b, c);
    EXPECT_EQ(c[0], float(ia[1] * ib[2] - ia[2] * ib[1]));
    EXPECT_EQ(c[1], float(ia[2] * ib[0] - ia[0] * ib[2]));
    EXPECT_EQ(c[2], float(ia[0] * ib[1] - ia[1] * ib[0]));
    // The cross product is perpendicular to both factors.
    EXPECT_EQ(DOTP(c, a), 0.0f);
    EXPECT_EQ(DOTP(c, b), 0.0f);
    EXPECT_EQ(DOTP(a, b), float(ia[0] * ib[0] + ia[1] * ib[1] + ia[2] * ib[2]));
    const double da[3] = {double(ia[0]), double(ia[1]), double(ia[2])};
    const double db[3] = {double(ib[0]), double(ib[1]), double(ib[2])};
    EXPECT_EQ(DDOTP(da, db), double(ia[0] * ib[0] + ia[1] * ib[1] + ia[2] * ib[2]));
  }
  const float e_x[3] = {1, 0, 0}, e_y[3] = {0, 1, 0};
  float e_z[3];
  XPROD(e_x, e_y, e_z);
  EXPECT_EQ(e_z[0], 0.0f);
  EXPECT_EQ(e_z[1], 0.0f);
  EXPECT_EQ(e_z[2], 1.0f);
  const float v[3] = {2, -3, 6};
  EXPECT_EQ(VMOD(v), 7.0f);
  // Precision beyond 32-bit reals in the 64-bit dot product.
  const double p[3] = {1.0e8, 1.0, 0.0}, q[3] = {1.0e8 + 1.0, -1.0, 3.0};
  // The first product is 1e16 + 1e8. Floats near 1e16 are about 1e9 apart, so a sum carried in 32
  // bits would lose the 1e8.
  EXPECT_EQ(DDOTP(p, q), 1.0e16 + 1.0e8 - 1.0);
}

// The direction is 1, 2 or 3 when the difference of the points lies along x, y or z closely
// enough, whatever its sign, and 4 when no axis dominates. A zero length also gives 4, as there is
// no ratio to form. For {0,0,-10} and {0,2,0} the z share is 10 / sqrt(104) = 0.9806, above the
// limit, so the answer is 3.
TEST(Vectors, VeclenDistanceAndDominantAxis) {
  struct Case {
    float v1[3], v2[3];
    float len;
    int32_t idir;
  };
  const std::vector<Case> cases = {
      {{0, 0, 5}, {0, 0, 0}, 5.0f, 3},
      {{0, 0, 0}, {0, 0, 5}, 5.0f, 3},  // either sense
      {{1, 1, 0}, {0, 0, 0}, std::sqrt(2.0f), 4},
      {{2, 2, 2}, {2, 2, 2}, 0.0f, 4},  // zero length
      {{-3, 0, 0}, {0, 0, 0}, 3.0f, 1},
      {{1, 0, 4}, {1, 2, 4}, 2.0f, 2},
      {{1, 2, 3}, {1, 2, -1}, 4.0f, 3},
      // Around the 0.98 limit: 1 / sqrt(1.04) = 0.9806, 1 / sqrt(1.0441) = 0.9787.
      {{10, 2, 0}, {0, 0, 0}, std::sqrt(104.0f), 1},
      {{100, 21, 0}, {0, 0, 0}, std::sqrt(10441.0f), 4},
      {{0, 0, -10}, {0, 2, 0}, std::sqrt(104.0f), 3},
  };
  for (const auto& c : cases) {
    // A length or direction of -1 cannot be a result, so an output left unset shows up.
    float len = -1;
    int32_t idir = -1;
    VECLEN(c.v1, c.v2, len, idir);
    EXPECT_FLOAT_EQ(len, c.len) << c.v1[0] << "," << c.v1[1] << "," << c.v1[2];
    EXPECT_EQ(idir, c.idir) << c.v1[0] << "," << c.v1[1] << "," << c.v1[2];
  }
}

// A zero vector has no direction and is given the x axis, unlike CUNITIZ, which returns zeros.
// Components must not exceed 1 in size even when the length underflows.
TEST(Vectors, UnitizCasesAndClipping) {
  struct Case {
    float in[3];
    float out[3];
  };
  const std::vector<Case> cases = {
      {{0, 0, 0}, {1, 0, 0}},
      {{3, 0, 4}, {0.6f, 0, 0.8f}},
      {{0, -2, 0}, {0, -1, 0}},
      // The square of 1e-20 is subnormal and its root comes out smaller than
      // 1e-20, so the quotient is 1.0000026 before it is clipped to 1.
      {{1e-20f, 0, 0}, {1, 0, 0}},
      {{0, 0, -1e-20f}, {0, 0, -1}},
  };
  for (const auto& c : cases) {
    float out[3] = {-9, -9, -9};
    UNITIZ(c.in, out);
    float same[3] = {c.in[0], c.in[1], c.in[2]};
    // Input and output are the same array here, so the length has to be complete before the first
    // component is overwritten.
    UNITIZ(same, same);  // in place gives the same result
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(out[i], c.out[i]) << "in " << c.in[0] << "," << c.in[1] << "," << c.in[2] << " i=" << i;
      EXPECT_EQ(same[i], c.out[i]) << "in place, i=" << i;
    }
  }
  std::mt19937 rng(1);
  std::uniform_real_distribution<float> u(-50.0f, 50.0f);
  for (int rep = 0; rep < 200; ++rep) {
    const float v[3] = {u(rng), u(rng), u(rng)};
    float w[3];
    UNITIZ(v, w);
    // The length is formed in 64 bits so that the error measured is that of UNITIZ; 2.5e-7 is
    // about two float spacings at 1.
    const double len = std::sqrt(double(v[0]) * v[0] + double(v[1]) * v[1] + double(v[2]) * v[2]);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(w[i], v[i] / len, 2.5e-7);
  }
}

// THETA is measured from the positive z axis, 0 to pi, and PHI from x toward y. On the z axis PHI
// has no meaning and is 0, and the zero vector gives three zeros. {0,-5,0} lies square to z and a
// quarter turn back from x, hence pi / 2 and -pi / 2.
TEST(Vectors, PolarSpecialCases) {
  struct Case {
    float v[3];
    float rmod, theta, phi;
  };
  const float half = 1.5707964f;  // pi / 2 in 32 bits
  const std::vector<Case> cases = {
      {{0, 1, 0}, 1, half, half},
      {{0, 0, 0}, 0, 0, 0},
      {{0, 0, 3}, 3, 0, 0},       // along z: PHI 0
      {{0, 0, -2}, 2, kPiF, 0},
      {{-4, 0, 0}, 4, half, kPiF},  // PHI at the upper end of (-pi, pi]
      {{0, -5, 0}, 5, half, -half},
  };
  for (const auto& c : cases) {
    float rmod = -1, theta = -1, phi = -1;
    POLAR(c.v, rmod, theta, phi);
    SCOPED_TRACE(::testing::Message() << c.v[0] << "," << c.v[1] << "," << c.v[2]);
    EXPECT_EQ(rmod, c.rmod);
    EXPECT_FLOAT_EQ(theta, c.theta);
    EXPECT_FLOAT_EQ(phi, c.phi);
  }
}

TEST(Vectors, RctnglAndPolarRoundTrip) {
  // The grid keeps clear of both poles, where PHI is lost and the tolerance grows without bound,
  // and of PHI = pi, where a rounding could flip the sign. At the first THETA, 0.05, the tolerance
  // is already about 5e-6.
  for (float theta = 0.05f; theta < 3.1f; theta += 0.15f) {
    for (float phi = -3.1f; phi < 3.1f; phi += 0.2f) {
      float u[3];
      RCTNGL(theta, phi, u);
      // Against the spherical unit vector in 64-bit reals.
      EXPECT_NEAR(u[0], std::sin(double(theta)) * std::cos(double(phi)), 2e-7);
      EXPECT_NEAR(u[1], std::sin(double(theta)) * std::sin(double(phi)), 2e-7);
      EXPECT_NEAR(u[2], std::cos(double(theta)), 2e-7);
      float rmod, t, p;
      POLAR(u, rmod, t, p);
      EXPECT_NEAR(rmod, 1.0f, 2.5e-7);
      // arccos loses precision near the poles: about 1e-7 / sin(theta).
      EXPECT_NEAR(t, theta, 2.5e-7 / std::sin(theta)) << theta << " " << phi;
      EXPECT_NEAR(p, phi, 2.5e-7 / std::sin(theta)) << theta << " " << phi;
    }
  }
}

TEST(Vectors, RotglbTurnsAndTurnsBack) {
  // A planar turn by 30 degrees, stored column by column.
  const float c = std::cos(0.5235988f), s = std::sin(0.5235988f);
  // The columns are (c, s) and (-s, c), so (2, 0) turns to (2c, 2s) = (1.732, 1). A row by row
  // reading would turn the other way and give -1.
  const float rot2[4] = {c, s, -s, c};
  float v[2] = {2.0f, 0.0f};
  ROTGLB(rot2, v, 2, 0);
  EXPECT_FLOAT_EQ(v[0], 2.0f * 0.8660254f);
  EXPECT_FLOAT_EQ(v[1], 1.0f);
  ROTGLB(rot2, v, 2, 7);  // any nonzero value means the inverse
  EXPECT_NEAR(v[0], 2.0f, 4e-7);
  EXPECT_NEAR(v[1], 0.0f, 4e-7);

  // Spatial: the same results as the general products.
  const float rot3[9] = {0.36f, 0.48f, -0.8f, -0.8f, 0.6f, 0.0f, 0.48f, 0.64f, 0.6f};
  // Kept apart from w because ROTGLB overwrites its vector. The first component becomes 0.36 * 1.5
  // + 0.8 * 2 + 0.48 * 4 = 4.06. The match with GMPRD is exact, so a change in how either one
  // rounds or orders its sum can break it.
  const float w0[3] = {1.5f, -2.0f, 4.0f};
  float w[3] = {w0[0], w0[1], w0[2]};
  float want[3];
  GMPRD(rot3, w0, want, 3, 3, 1);
  ROTGLB(rot3, w, 3, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w[i], want[i]);
  ROTGLB(rot3, w, 3, 1);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(w[i], w0[i], 1e-6);
}

TEST(Vectors, RotglbRefusesMoreThanSixDimensions) {
  // The matrix is all zeros and the vector all ones: had any product been stored before the stop,
  // the final comparison would find a zero.
  std::vector<float> rot(49, 0.0f), v(7, 1.0f);
  try {
    ROTGLB(rot.data(), v.data(), 7, 0);
    FAIL() << "no stop";
  } catch (const platform::ProgramStop& stop) {
    EXPECT_EQ(stop.status, platform::kExitError);
  }
  EXPECT_EQ(v, std::vector<float>(7, 1.0f));
}

// ---------------------------------------------------------------------------
// Complex values and complex 3-vectors

TEST(Complex, VectorProductsSplitIntoRealAndImaginaryParts) {
  std::mt19937 rng(9);
  std::uniform_int_distribution<int> d(-20, 20);
  for (int rep = 0; rep < 50; ++rep) {
    float rx[3], re[3], im[3];
    cf cx[3];
    for (int i = 0; i < 3; ++i) {
      rx[i] = float(d(rng));
      re[i] = float(d(rng));
      im[i] = float(d(rng));
      cx[i] = cf(re[i], im[i]);
    }
    // RX x (a + i b) = RX x a + i RX x b.
    cf out[3];
    float xre[3], xim[3];
    CXPROD(rx, cx, out);
    XPROD(rx, re, xre);
    XPROD(rx, im, xim);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out[i], cf(xre[i], xim[i]));
    // The imaginary part keeps its sign, so the complex factor is not conjugated.
    EXPECT_EQ(CXDOTP(cx, rx), cf(DOTP(re, rx), DOTP(im, rx)));
  }
}

TEST(Complex, ModulusUnitVectorAndLimits) {
  // The squares of all six parts add to 9 + 16 + 144 = 169, so one real length of 13 divides each
  // component and its phase is kept.
  const cf v[3] = {{3, 4}, {0, 0}, {0, 12}};
  EXPECT_EQ(CVMOD(v), 13.0f);
  cf u[3];
  CUNITIZ(v, u);
  EXPECT_EQ(u[0], cf(3.0f / 13.0f, 4.0f / 13.0f));
  EXPECT_EQ(u[1], cf(0, 0));
  EXPECT_EQ(u[2], cf(0, 12.0f / 13.0f));
  const cf zero[3] = {};
  // Filled with nines so that the zeros must have been written by the call.
  cf z[3] = {{9, 9}, {9, 9}, {9, 9}};
  CUNITIZ(zero, z);
  for (const cf& e : z) EXPECT_EQ(e, cf(0, 0));
  // Against 64-bit reals on random vectors.
  std::mt19937 rng(4);
  std::uniform_real_distribution<float> r(-10.0f, 10.0f);
  for (int rep = 0; rep < 100; ++rep) {
    const cf w[3] = {{r(rng), r(rng)}, {r(rng), r(rng)}, {r(rng), r(rng)}};
    double s = 0;
    for (const cf& e : w) s += double(e.real()) * e.real() + double(e.imag()) * e.imag();
    EXPECT_NEAR(CVMOD(w), std::sqrt(s), 3e-7 * std::sqrt(s));
  }

  EXPECT_EQ(ABS2(cf(3, -4)), 25.0f);
  EXPECT_EQ(ABS2(cf(0, 0)), 0.0f);

  struct Lim {
    cf in;
    float limit;
    cf out;
  };
  const std::vector<Lim> lims = {
      {{100, 5}, 70, {70, 5}},
      {{-100, -500}, 70, {-70, -500}},
      {{50, 1000}, 70, {50, 1000}},  // the imaginary part is never limited
      {{70, 1}, 70, {70, 1}},
      {{-70.5f, 0}, 70, {-70, 0}},
  };
  for (const auto& l : lims) {
    // CEXLIM changes its argument in place, so it works on a copy. The real part is held between
    // -limit and limit: -70.5 becomes -70, while 70 itself stays.
    cf c = l.in;
    CEXLIM(c, l.limit);
    EXPECT_EQ(c, l.out) << l.in;
  }
}

TEST(Complex, PhaseSpecialCasesAndArgument) {
  struct Case {
    cf c;
    float deg;
  };
  // 57.29577 degrees to the radian: within 2e-7 relative of the true factor.
  const std::vector<Case> cases = {
      {{1, 1}, 45}, {{0, 1}, 90}, {{0, -1}, -90}, {{0, 0}, 90}, {{-1, 0}, 180},
      {{-1, -1}, -135}, {{0, 1e-30f}, 90}, {{2, 0}, 0}, {{1, -1.7320508f}, -60},
  };
  // The tolerance scales with the angle, so the case at 0 degrees must be exact. The origin has no
  // argument and gives 90 by convention, the same as the positive imaginary axis.
  for (const auto& c : cases) EXPECT_NEAR(PHASE(c.c), c.deg, 4e-7 * std::fabs(c.deg)) << c.c;
  std::mt19937 rng(12);
  std::uniform_real_distribution<float> u(-5.0f, 5.0f);
  for (int rep = 0; rep < 500; ++rep) {
    const cf c(u(rng), u(rng));
    // atan2 covers all four quadrants in 64 bits. The added 1e-6 below serves angles near 0, where
    // a relative tolerance alone shrinks to nothing.
    const double want = std::atan2(double(c.imag()), double(c.real())) * kRadToDeg;
    EXPECT_NEAR(PHASE(c), want, 4e-7 * std::fabs(want) + 1e-6) << c;
  }
}

// ---------------------------------------------------------------------------
// Slopes and rounding

TEST(Scalars, SlopeSineAndCosine) {
  struct Case {
    float qp, sin, cos;
  };
  // The argument is the tangent of the angle: the sine is qp / sqrt(1 + qp^2) and the cosine 1 /
  // sqrt(1 + qp^2). For 0.75 the root is 1.25, giving 0.6 and 0.8. The sine takes the sign of the
  // slope and the cosine stays positive.
  const std::vector<Case> cases = {
      {0, 0, 1}, {1, 0.70710678f, 0.70710678f}, {0.75f, 0.6f, 0.8f}, {-0.75f, -0.6f, 0.8f},
      {-2.4f, -12.0f / 13.0f, 5.0f / 13.0f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(SINPHT(c.qp), c.sin) << c.qp;
    EXPECT_FLOAT_EQ(COSPHT(c.qp), c.cos) << c.qp;
  }
}

TEST(Scalars, IroundHalvesAwayFromZero) {
  struct Case {
    float x;
    int32_t n;
  };
  // Converting a float outside the integer's range, or a NaN, is undefined in C++, so those inputs
  // need a defined answer of their own. The float after 2147483520 is 2^31, already one past the
  // largest result.
  const std::vector<Case> cases = {
      {2.5f, 3}, {-2.5f, -3}, {2.49f, 2}, {-0.4f, 0}, {0.5f, 1}, {-0.5f, -1},
      {1.4999f, 1}, {0.0f, 0}, {-7.5f, -8}, {123456.7f, 123457},
      {2147483520.0f, 2147483520},  // the largest float below 2^31
      // Outside the 32-bit range the result saturates.
      {1e10f, std::numeric_limits<int32_t>::max()}, {-1e10f, std::numeric_limits<int32_t>::min()},
      {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(IROUND(c.x), c.n) << c.x;
}

// ---------------------------------------------------------------------------
// Angle reductions

TEST(Angles, EndPointTable) {
  struct Case {
    const char* name;
    // The reductions share this signature, so one table can drive them all.
    float (*fn)(const float&);
    float in;
    float out;
  };
  // REDDEG and REDRAD start at 0 and leave out the full turn; DEGSYM and ANGSYM leave out the
  // lower end, so -180 becomes 180; REDRAD_SYM keeps both ends. REDDEG2 comes out slightly under
  // the angle, 90 giving 89.9999084, and takes 360 to just below a full turn instead of 0. The
  // neighbours above and below each end catch a comparison that is strict where it should not be,
  // or the reverse.
  const std::vector<Case> cases = {
      {"REDDEG", REDDEG, -90, 270},
      {"REDDEG", REDDEG, 360, 0},
      {"REDDEG", REDDEG, -360, 0},
      {"REDDEG", REDDEG, 720.5f, 0.5f},
      {"REDDEG", REDDEG, -0.5f, 359.5f},
      {"REDDEG", REDDEG, below(360), below(360)},
      {"REDDEG", REDDEG, above(360), above(360) - 360},
      {"REDDEG2", REDDEG2, 0, 0},
      {"REDDEG2", REDDEG2, 360, 359.999878f},
      {"REDDEG2", REDDEG2, 90, 89.9999084f},
      {"REDDEG2", REDDEG2, -90, 269.999908f},
      {"REDDEG2", REDDEG2, 1, 0.999908447f},
      {"DEGSYM", DEGSYM, 180, 180},
      {"DEGSYM", DEGSYM, -180, 180},
      {"DEGSYM", DEGSYM, 190, -170},
      {"DEGSYM", DEGSYM, 540, 180},
      {"DEGSYM", DEGSYM, -540, 180},
      {"DEGSYM", DEGSYM, -190, 170},
      {"DEGSYM", DEGSYM, above(180), above(180) - 360},
      {"DEGSYM", DEGSYM, above(-180), above(-180)},
      {"DEGSYM", DEGSYM, below(-180), below(-180) + 360},
      {"REDRAD", REDRAD, -kPiF, kPiF},
      {"REDRAD", REDRAD, kTwoPiF, 0},
      {"REDRAD", REDRAD, 7, 7 - kTwoPiF},
      {"REDRAD", REDRAD, below(kTwoPiF), below(kTwoPiF)},
      {"REDRAD", REDRAD, below(-kTwoPiF), below(kTwoPiF)},
      {"ANGSYM", ANGSYM, kPiF, kPiF},
      {"ANGSYM", ANGSYM, -kPiF, kPiF},
      {"ANGSYM", ANGSYM, above(kPiF), above(kPiF) - kTwoPiF},
      {"ANGSYM", ANGSYM, above(-kPiF), above(-kPiF)},
      {"ANGSYM", ANGSYM, below(-kPiF), below(-kPiF) + kTwoPiF},
      {"ANGSYM", ANGSYM, 4, 4 - kTwoPiF},
      {"ANGSYM", ANGSYM, -4, kTwoPiF - 4},
      {"REDRAD_SYM", REDRAD_SYM, -kPiF, -kPiF},  // both ends kept
      {"REDRAD_SYM", REDRAD_SYM, kPiF, kPiF},
      {"REDRAD_SYM", REDRAD_SYM, above(kPiF), above(kPiF) - kTwoPiF},
      {"REDRAD_SYM", REDRAD_SYM, below(-kPiF), below(-kPiF) + kTwoPiF},
      {"REDRAD_SYM", REDRAD_SYM, 4, 4 - kTwoPiF},
      {"REDRAD_SYM", REDRAD_SYM, 10, 10 - 2 * kTwoPiF},
  };
  // Ends and their neighbours must come out exactly, not merely close.
  for (const auto& c : cases) EXPECT_EQ(c.fn(c.in), c.out) << c.name << "(" << c.in << ")";
}

TEST(Angles, ReductionsStayInRangeAndKeepTheAngle) {
  struct Range {
    const char* name;
    float (*fn)(const float&);
    double period;
    double lo, hi;
    bool lo_in, hi_in;
  };
  // The 32-bit constants widened, not 64-bit pi: a result of kPiF is allowed, yet it is larger
  // than true pi and would fail against it.
  const double p = double(kPiF), tp = double(kTwoPiF);
  const std::vector<Range> ranges = {
      {"REDDEG", REDDEG, 360, 0, 360, true, false},     {"DEGSYM", DEGSYM, 360, -180, 180, false, true},
      {"REDRAD", REDRAD, tp, 0, tp, true, false},       {"ANGSYM", ANGSYM, tp, -p, p, false, true},
      {"REDRAD_SYM", REDRAD_SYM, tp, -p, p, true, true},
  };
  std::mt19937 rng(360);
  for (const auto& r : ranges) {
    // Six periods either way makes the routines remove several turns, not just one.
    std::uniform_real_distribution<float> u(float(-6 * r.period), float(6 * r.period));
    for (int rep = 0; rep < 2000; ++rep) {
      const float a = u(rng);
      const double got = r.fn(a);
      // lo_in and hi_in choose whether the end itself is allowed. A result of exactly 360 fails
      // for REDDEG, while 180 passes for DEGSYM.
      EXPECT_TRUE(r.lo_in ? got >= r.lo : got > r.lo) << r.name << "(" << a << ") = " << got;
      EXPECT_TRUE(r.hi_in ? got <= r.hi : got < r.hi) << r.name << "(" << a << ") = " << got;
      // A whole number of turns apart, to the rounding of one addition.
      const double turns = (double(a) - got) / r.period;
      // For REDDEG, -725 should give 355, and (-725 - 355) / 360 is -3, a whole number. The
      // tolerance is a relative 1e-7 times the six turns an input can span.
      EXPECT_NEAR(turns, std::round(turns), 1e-7 * 6) << r.name << "(" << a << ")";
    }
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
