// The semisubmersible hull model: the member force against its closed form
// and against a quadrature of the wave pressure gradient (oracles.py), the
// Simpson point count, the complex solver, the single-mode responses, the
// characteristics of a one-column spar, and the prompts of the square-law
// iteration and of the symmetry check.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "hulls/csimq.hpp"
#include "hulls/memfrc.hpp"
#include "hulls/semchr.hpp"
#include "hulls/semfrc.hpp"
#include "hulls/semrao.hpp"
#include "hulls/sumall.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/pascom.hpp"
#include "records/simcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "spectra/wave_grid.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using cf = std::complex<float>;

// The member force of the inertia mode, everything else at rest.
struct MemberForce {
  cf F[3], M[3], CWPFRC;
  std::int32_t PIERCE = 0;
};

MemberForce inertia_force(float len, const float* base, const float* n, float kx, float ky, float depth) {
  MemberForce r;
  const float k = std::sqrt(kx * kx + ky * ky);
  const cf basvel[3] = {};
  cf qbot, qtop;
  MEMFRC(len, base, n, kx, ky, k, depth, r.F, r.M, tpcm.EDUNIT, 0, 0, 0.0f, basvel, 0, cf(), cf(), 1.0f,
         platform::kKeyboardUnit, 0.0f, 0.0f, r.PIERCE, r.CWPFRC, 1, qbot, qtop);
  return r;
}

void expect_near(const cf& got, const cf& want, float tol, const char* what) {
  EXPECT_NEAR(got.real(), want.real(), tol) << what;
  EXPECT_NEAR(got.imag(), want.imag(), tol) << what;
}

class MemberForces : public ::testing::Test {
 protected:
  void SetUp() override { tpcm.EDUNIT = platform::kScreenUnit; }
  testing::ConsoleSession session;
};

// A submerged vertical column in deep water (z -50 .. -10, k 0.05, waves
// from 30 degrees): (i kx, i ky, -k) (e^{k zt} - e^{k zb})/k.
TEST_F(MemberForces, DeepWaterColumnIsTheClosedForm) {
  const float base[3] = {0, 0, -50}, n[3] = {0, 0, 1};
  const float k = 0.05f, beta = 0.5235988f;
  const MemberForce r = inertia_force(40.0f, base, n, k * std::cos(beta), k * std::sin(beta), 2000.0f);
  expect_near(r.F[0], cf(0, 0.454183f), 2e-5f, "surge");
  expect_near(r.F[1], cf(0, 0.262223f), 2e-5f, "sway");
  expect_near(r.F[2], cf(-0.524446f, 0), 2e-5f, "heave");
  EXPECT_EQ(r.PIERCE, 0);
  EXPECT_EQ(r.CWPFRC, cf());
  EXPECT_EQ(session.screen(), "");
}

// An inclined member in water of finite depth: force and moment about the
// base as the quadrature of -grad p along the axis (mpmath, 25 digits).
TEST_F(MemberForces, InclinedMemberMatchesTheQuadrature) {
  const float base[3] = {3, 0, -40}, n[3] = {0.5f, 0, 0.8660254f};
  const float kx = 0.04f * 0.70710678f;
  const MemberForce r = inertia_force(30.0f, base, n, kx, kx, 60.0f);
  expect_near(r.F[0], cf(0.10246768f, 0.30076039f), 2e-5f, "Fx");
  expect_near(r.F[1], cf(0.10246768f, 0.30076039f), 2e-5f, "Fy");
  expect_near(r.F[2], cf(-0.36745218f, 0.12946322f), 2e-5f, "Fz");
  expect_near(r.M[0], cf(-1.7977688f, -4.396745f), 4e-4f, "Mx");
  expect_near(r.M[1], cf(5.035833f, 3.054031f), 4e-4f, "My");
  expect_near(r.M[2], cf(1.0379423f, 2.5384619f), 4e-4f, "Mz");
}

// A column through the waterline: only the wetted part, and the waterline
// phase term e^{-i kh.rw}/|nz|.
TEST_F(MemberForces, CrossingColumnWetPartAndWaterlineTerm) {
  const float base[3] = {10, 0, -30}, n[3] = {0, 0, 1};
  const float k = 0.05f;
  const MemberForce whole = inertia_force(60.0f, base, n, k, 0.0f, 2000.0f);
  const MemberForce wet = inertia_force(30.0f, base, n, k, 0.0f, 2000.0f);
  EXPECT_EQ(whole.PIERCE, 1);
  for (int j = 0; j < 3; ++j) expect_near(whole.F[j], wet.F[j], 1e-6f, "wet part");
  expect_near(whole.CWPFRC, cf(std::cos(0.5f), -std::sin(0.5f)), 1e-6f, "waterline term");
}

TEST_F(MemberForces, MemberAboveTheWaterGivesNothing) {
  const float base[3] = {0, 0, 5}, n[3] = {0, 0, 1};
  const MemberForce r = inertia_force(10.0f, base, n, 0.05f, 0.0f, 100.0f);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(r.F[j], cf());
}

// A submerged column from 80/k below the water to 1/k below it: the depth
// exponent grows by 79 along it, past what a float holds, yet the force is
// the closed form -(e^{k zt} - e^{k zb}) (-0.3678794); the precision warning
// with the period and length comes once per run, with the abort-or-continue
// prompt. An axis out of the member plane is warned about at every call.
TEST_F(MemberForces, PrecisionAndPlaneWarnings) {
  const float base[3] = {0, 0, -80}, n[3] = {0, 0, 1};
  session.keyboard({"", ""});
  for (int call = 0; call < 2; ++call) {
    const MemberForce r = inertia_force(79.0f, base, n, 1.0f, 0.0f, 500.0f);
    expect_near(r.F[2], cf(-0.36787944f, 0.0f), 1e-6f, "heave");
    expect_near(r.F[0], cf(0.0f, 0.36787944f), 1e-6f, "surge");
  }
  EXPECT_EQ(testing::count_of(session.screen(),
                              "\n\n ++> WARNING: A (wave period, submerged element length) combination\n"
                              "              of ( 6.28,    79.00) MAY exceed IEEE precision in MEMFRC.\n"
                              "              Subdivide element or increase minimum wave period\n"),
            1u)
      << session.screen();
  EXPECT_EQ(session.keys_left(), 1u);
  const float tilted[3] = {0.6f, 0.1f, 0.8f}, deep[3] = {0, 0, -30};
  session.keyboard({"", "A"});
  inertia_force(10.0f, deep, tilted, 0.05f, 0.0f, 500.0f);
  EXPECT_EQ(testing::stop_status([&] { inertia_force(10.0f, deep, tilted, 0.05f, 0.0f, 500.0f); }),
            platform::kExitOk);
  EXPECT_EQ(testing::count_of(session.screen(),
                              "\n\n ++> WARNING: Elemental unit vector out of member plane in MEMFRC.\n"),
            2u);
}

TEST(MemberSimpson, PointCount) {
  struct Case {
    float kl;
    std::int32_t n;
  };
  for (const Case c : {Case{0.0f, 5}, Case{3.0f, 5}, Case{12.7f, 11}, Case{13.2f, 11}, Case{20.5f, 19}})
    EXPECT_EQ(memfrc_simpson_points(c.kl), c.n) << c.kl;
}

// The debug prompt: a blank, a count below 3 and an even count keep the
// computed count (5 for k l = 3); an odd count of 3 or more is taken. Seen in
// the drag term of a fixed horizontal member under a wave: the phase turns by
// 3 radians along it, so 7 points come closer to the exact integral
// VREL u (1 - e^{-3i})/i than 5.
TEST_F(MemberForces, DebugPointCountKeepsTheComputedOneWhenUnusable) {
  const float base[3] = {0, 0, -1}, n[3] = {1, 0, 0};
  const cf basvel[3] = {};
  auto drag = [&](std::int32_t nbug) {
    cf F[3], M[3], wp, qb, qt;
    std::int32_t pierce = 0;
    MEMFRC(3.0f, base, n, 1.0f, 0.0f, 1.0f, 100.0f, F, M, tpcm.EDUNIT, nbug, 0, 0.0f, basvel, 1, cf(), cf(), 1.0f,
           platform::kKeyboardUnit, 1.0f, 1.0f, pierce, wp, 1, qb, qt);
    return F[2];
  };
  const cf computed = drag(0);
  // At z = -1 in deep water the vertical wave velocity is i e^{-1}, VREL is
  // e^{-1} (half the sum of the squared moduli, twice).
  const float e1 = std::exp(-1.0f);
  const cf exact = e1 * cf(0, e1) * (cf(1) - std::exp(cf(0, -3))) / cf(0, 1);
  for (const char* keep : {"", "1", "4"}) {
    session.keyboard({keep});
    EXPECT_EQ(drag(1), computed) << keep;
    EXPECT_EQ(session.keys_left(), 0u);
  }
  session.keyboard({"7"});
  const cf seven = drag(1);
  EXPECT_LT(std::abs(seven - exact), std::abs(computed - exact));
  EXPECT_NE(session.screen().find("Input NSIMP: "), std::string::npos);
}

// ---- complex solver ----

TEST(ComplexSolver, IdentityLeavesTheRightHandSide) {
  std::vector<cf> A(9), B = {cf(1, 2), cf(-3, 0.5f), cf(0, -1)};
  for (int i = 0; i < 3; ++i) A[static_cast<std::size_t>(i * 4)] = 1.0f;
  const std::vector<cf> want = B;
  std::int32_t ks = -1;
  CSIMQ(A.data(), B.data(), 3, ks);
  EXPECT_EQ(ks, 0);
  EXPECT_EQ(B, want);
}

TEST(ComplexSolver, PermutationIsSolvedExactly) {
  // x1 -> row 3, x2 -> row 1, x3 -> row 2.
  std::vector<cf> A(9);
  A[2 + 3 * 0] = 1.0f;  // (3,1)
  A[0 + 3 * 1] = 1.0f;  // (1,2)
  A[1 + 3 * 2] = 1.0f;  // (2,3)
  std::vector<cf> B = {cf(5, 1), cf(-2, 0), cf(0, 7)};
  std::int32_t ks = -1;
  CSIMQ(A.data(), B.data(), 3, ks);
  EXPECT_EQ(ks, 0);
  EXPECT_EQ(B[0], cf(0, 7));
  EXPECT_EQ(B[1], cf(5, 1));
  EXPECT_EQ(B[2], cf(-2, 0));
}

TEST(ComplexSolver, ZeroPivotColumnIsSingular) {
  std::vector<cf> A(4), B = {cf(1, 1), cf(2, 2)};
  A[2] = cf(1, 0);
  A[3] = cf(0, 1);
  const std::vector<cf> want = B;
  std::int32_t ks = 0;
  CSIMQ(A.data(), B.data(), 2, ks);
  EXPECT_EQ(ks, 1);
  EXPECT_EQ(B, want);
}

// A full 6 x 6 complex system: the residual of the solution is small.
TEST(ComplexSolver, SixBySixResidual) {
  constexpr int n = 6;
  std::vector<cf> A(n * n), B(n);
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i)
      A[static_cast<std::size_t>(i + n * j)] =
          cf(std::sin(1.3f * static_cast<float>(i + 1) + 0.7f * static_cast<float>(j)),
             std::cos(0.9f * static_cast<float>(i) - 1.1f * static_cast<float>(j + 2))) +
          (i == j ? cf(0.5f, 0) : cf());
    B[static_cast<std::size_t>(j)] = cf(static_cast<float>(j) - 2.5f, 0.3f * static_cast<float>(j));
  }
  const std::vector<cf> A0 = A, B0 = B;
  std::int32_t ks = -1;
  CSIMQ(A.data(), B.data(), n, ks);
  ASSERT_EQ(ks, 0);
  for (int i = 0; i < n; ++i) {
    cf r = -B0[static_cast<std::size_t>(i)];
    for (int j = 0; j < n; ++j) r += A0[static_cast<std::size_t>(i + n * j)] * B[static_cast<std::size_t>(j)];
    EXPECT_LT(std::abs(r), 2e-5f) << i;
  }
}

// ---- responses ----

class SemiResponses : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::set_periods(5.0f, 5.0f, 2);  // 5 s and 10 s: the second at half the first's frequency
    testing::lay_out_grid(1000.0f);
    himem.RAOANG(1) = 0.0f;
    wavcom.IRAO = 1;
    himem.DELTA = 1000.0f;
    himem.CSG = himem.CSW = 0.0f;
    himem.GML = 1.0f;
    himem.YAWI = 1.0f;
    simcom.GAMHV = 0.1f;
  }
  cf& slot(std::int32_t iw, std::int32_t HIMEM::*which) {
    himem.IW = iw;
    INDXUP();
    return himem.CXDUM(himem.*which);
  }
};

// Heave at resonance is 1/gamma (with restoring-normalised force 1) and at
// half the natural frequency 1/(1 - 1/4 + i 0.05): |H| 1.33038, -3.81407
// degrees (oracles.py).
TEST_F(SemiResponses, HeaveOscillator) {
  himem.WH = wavcom.W(1);
  slot(1, &HIMEM::LHV) = 1.0f;
  slot(2, &HIMEM::LHV) = 1.0f;
  SEMRAO();
  const cf at_resonance = slot(1, &HIMEM::LHV);
  EXPECT_NEAR(std::abs(at_resonance), 10.0f, 1e-3f);
  EXPECT_NEAR(std::arg(at_resonance) * kDegPerRad5, -90.0f, 1e-3f);
  const cf half = slot(2, &HIMEM::LHV);
  EXPECT_NEAR(std::abs(half), 1.33038f, 1e-5f);
  EXPECT_NEAR(std::arg(half) * kDegPerRad5, -3.81407f, 1e-4f);
}

// With the full square-law option and no user damping the modes are
// undamped; an exact resonance then divides by the 1e-10 guard, not by 0.
TEST_F(SemiResponses, SquareLawWithoutUserDampingIsUndamped) {
  tpcm.SQLFRC = 1;
  himem.WH = wavcom.W(2);
  slot(1, &HIMEM::LHV) = 1.0f;
  slot(2, &HIMEM::LHV) = 1.0f;
  SEMRAO();
  EXPECT_NEAR(slot(1, &HIMEM::LHV).real(), 1.0f / (1.0f - 4.0f), 1e-6f);
  EXPECT_EQ(slot(1, &HIMEM::LHV).imag(), 0.0f);
  EXPECT_TRUE(std::isfinite(slot(2, &HIMEM::LHV).real()));
  EXPECT_GT(slot(2, &HIMEM::LHV).real(), 1e9f);
}

// Following waves at the wave speed: the encounter frequency 0 is taken as
// 1e-10, so surge stays finite.
TEST_F(SemiResponses, ZeroEncounterFrequencyIsGuarded) {
  const float c = wavcom.W(1) / himem.RLDUM(himem.LCNWK);
  tpcm.v1.VFWD = c;
  slot(1, &HIMEM::LSG) = 1e-12f;
  SEMRAO();
  EXPECT_TRUE(std::isfinite(slot(1, &HIMEM::LSG).real()));
  EXPECT_TRUE(std::isfinite(slot(1, &HIMEM::LHV).real()));
}

// ---- characteristics of a spar ----

// One vertical circular column of diameter 30 ft, keel at 0, top at 150 ft,
// draft 100 ft; its particulars are those of the column itself.
void spar(float heave_added_mass) {
  TPCM& t = tpcm;
  VesselBlock& v = t.v1;
  t.NUNTS = kUnitsEnglish;
  t.DWATR = 64.0f;
  const float area = 706.85834f;  // pi 15^2
  v.DRAFT = 100.0f;
  v.AWP = area;
  v.DISPL = area * 100.0f * 64.0f / 1000.0f;
  v.VKB = 50.0f;
  v.VKG = 40.0f;
  v.VKMT = v.VKML = 50.5625f;  // KB + (pi r^4/4)/(A T)
  v.LWL = v.BWL = 30.0f;
  v.PGYR = v.RGYR = 40.0f;
  v.YGYR = 10.0f;
  t.NCYL = 1;
  t.RCYLB(3, 1) = 0.0f;
  t.RCYLT(3, 1) = 150.0f;
  t.XAREA(1) = area;
  t.DIAMS(1, 1) = t.DIAMS(2, 1) = 30.0f;
  t.DIAMS(3, 1) = 150.0f;
  t.CYLCM(1, 1) = t.CYLCM(2, 1) = 1.0f;
  t.CYLCM(3, 1) = heave_added_mass;
  t.CYLCD(1, 1) = t.CYLCD(2, 1) = 0.6f;
  t.CYLCD(3, 1) = 1.0f;
  t.NCYLTP(1) = kCircularOrElliptic;
  t.MEMDIR(1) = 3;
}

class SparCharacteristics : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::set_periods(5.0f, 1.0f, 20);
    testing::lay_out_grid(1000.0f);
    tpcm.EDUNIT = platform::kScreenUnit;
  }
  testing::ConsoleSession session;
};

// Heave period 2 pi sqrt(T/g) without added mass, sqrt(1.5 T/g) with 0.5:
// 11.0809 and 13.5713 s (oracles.py); the member axis is vessel z, so the
// coefficient matrices are diagonal; the waterplane estimate is the column's
// area about its axis; the estimates agree with the input (no warning).
TEST_F(SparCharacteristics, HeavePeriodsAndMemberTables) {
  struct Case {
    float cm3, period;
  };
  for (const Case c : {Case{0.0f, 11.0809f}, Case{0.5f, 13.5713f}}) {
    spar(c.cm3);
    SEMCHR();
    EXPECT_NEAR(6.2831855f / himem.WH, c.period, 2e-3f) << c.cm3;
    EXPECT_EQ(himem.JH, std::lround(c.period) - 4) << c.cm3;
    const float want[3] = {2.0f, 2.0f, 1.0f + c.cm3};
    for (int j = 1; j <= 3; ++j) {
      for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(simcom.FRCCOF(j, k, 1), j == k ? want[j - 1] : 0.0f, 1e-6f) << j << k;
        EXPECT_NEAR(simcom.MNTCOF(j, k, 1), j == k ? 1.0f : 0.0f, 1e-6f) << j << k;
      }
    }
  }
  EXPECT_NEAR(tpcm.v1.AWPEST, tpcm.XAREA(1), 1e-2f);
  EXPECT_EQ(tpcm.v1.XWPCTR, 0.0f);
  EXPECT_NEAR(tpcm.v1.VOLEST, himem.DELTA, 1.0f);
  EXPECT_NEAR(tpcm.v1.VCBEST, 50.0f, 1e-4f);
  EXPECT_NEAR(tpcm.v1.GMTEST, 10.5625f, 1e-3f);
  EXPECT_NEAR(simcom.CYLLEN(1), 100.1f, 1e-4f);
  EXPECT_EQ(simcom.NPIERCE, 1);
  EXPECT_NEAR(simcom.MRWPG2(1), 0.0625f * 900.0f, 1e-3f);
  EXPECT_NEAR(simcom.DRGFCF(3, 1), 900.0f, 1e-3f);          // whole end face along the axis
  EXPECT_NEAR(simcom.DRGFCF(1, 1), 0.6f * 30.0f, 1e-4f);    // per unit wetted length across it
  EXPECT_NEAR(pascom.MENWLX, 30.0f, 1e-4f);
  EXPECT_EQ(session.screen(), "");
}

// A section code outside 0..2 on the first member takes the rectangle's 1/12.
TEST_F(SparCharacteristics, UnknownSectionOfTheFirstMemberIsRectangular) {
  spar(0.0f);
  tpcm.NCYLTP(1) = 7;
  tpcm.NOWARN = 1;
  SEMCHR();
  EXPECT_NEAR(simcom.MRWPG2(1), 900.0f / 12.0f, 1e-3f);
}

// No member: estimates 0 (no NaN), coefficients 1, centres at KG, the
// no-crossing warning once per run; a zero yaw gyradius gives CYW 0; a
// member of no length is skipped.
TEST_F(SparCharacteristics, NothingSubmergedGivesZeroEstimates) {
  spar(0.0f);
  tpcm.NCYL = 0;
  tpcm.v1.YGYR = 0.0f;
  tpcm.NOWARN = 1;
  session.keyboard({"", ""});
  SEMCHR();
  SEMCHR();
  EXPECT_EQ(testing::count_of(session.screen(), " ++> Warning: No member crosses the waterline."), 1u);
  EXPECT_EQ(tpcm.v1.VOLEST, 0.0f);
  EXPECT_EQ(tpcm.v1.GMTEST, 0.0f);
  EXPECT_EQ(tpcm.v1.VCBEST, 0.0f);
  EXPECT_EQ(himem.CYW, 0.0f);
  EXPECT_EQ(pascom.CMSRG, 1.0f);
  EXPECT_EQ(himem.VTCRR, tpcm.v1.VKG);
  EXPECT_EQ(pascom.MENWLY, tpcm.v1.BWL);

  // Member 2, a submerged stub, then of no length: it leaves no length behind
  // for the member sums.
  tpcm.NCYL = 2;
  tpcm.RCYLB(3, 2) = 10.0f;
  tpcm.RCYLT(3, 2) = 20.0f;
  tpcm.XAREA(2) = 1.0f;
  SEMCHR();
  EXPECT_EQ(simcom.CYLLEN(2), 10.0f);
  tpcm.RCYLB(3, 2) = 20.0f;
  SEMCHR();
  EXPECT_NEAR(tpcm.v1.VOLEST, himem.DELTA, 1.0f);
  EXPECT_TRUE(std::isfinite(simcom.CQHV));
  EXPECT_EQ(simcom.CYLLEN(2), 0.0f);
}

// The discrepancy warning: once per run, with its values.
TEST_F(SparCharacteristics, DiscrepancyWarnedOnce) {
  spar(0.0f);
  tpcm.v1.AWP = 800.0f;
  session.keyboard({"", ""});
  SEMCHR();
  SEMCHR();
  const std::string& s = session.screen();
  EXPECT_EQ(testing::count_of(s, " ++> WARNING <++"), 1u);
  EXPECT_NE(s.find(" Possible discrepancy in vessel water plane area:\n"
                   " (Input value, simulation estimated value) = ( 8.0000E+02, 7.0686E+02)\n"),
            std::string::npos)
      << s;
}

// The inertia sum of a spar column through the waterline, in deep water,
// waves along x: the Froude-Krylov heave force is the pressure on its bottom,
// A e^{-k T}, and the surge force (1 + CM) A i (1 - e^{-k T}) (per unit
// water weight and wave amplitude).
TEST_F(SparCharacteristics, InertiaSumOfAColumnIsItsClosedForm) {
  spar(0.0f);
  tpcm.DEPTH = 5000.0f;
  SEMCHR();
  const float k = 0.01f, A = tpcm.XAREA(1), e = std::exp(-1.0f);
  cf F[3] = {}, M[3] = {};
  const cf zero;
  SUMALL(F, M, k, k, 0.0f, 0.5f, 0.0f, 0.0f, 0, 1.0f, 0.0f, 0, zero, zero, zero, zero, zero, zero);
  expect_near(F[2] / A, cf(e, 0.0f), 2e-5f, "heave");
  expect_near(F[0] / A, cf(0.0f, 2.0f * (1.0f - e)), 2e-5f, "surge");
  expect_near(F[1] / A, cf(), 1e-6f, "sway");
  // The sum adds to what it is given.
  SUMALL(F, M, k, k, 0.0f, 0.5f, 0.0f, 0.0f, 0, 1.0f, 0.0f, 0, zero, zero, zero, zero, zero, zero);
  expect_near(F[2] / A, cf(2.0f * e, 0.0f), 4e-5f, "heave twice");
}

// The resonance passes: the damping parameters of a roll, pitch and heave
// pass, the pass code left at 2; a hull whose head-sea roll moment shows it
// is not symmetric port to starboard is warned about once per run.
TEST_F(SparCharacteristics, ResonancePassesAndTheSymmetryWarning) {
  spar(0.0f);
  tpcm.SLPHT = 10.0f;
  SEMCHR();
  std::int32_t pass = 0;
  SEMFRC(pass);
  EXPECT_EQ(pass, 2);
  EXPECT_GT(simcom.GAMHV, 0.0f);
  EXPECT_NE(simcom.GAMHV, 0.1f);
  EXPECT_EQ(session.screen(), "");  // a symmetric spar

  reset_semfrc_flags();
  tpcm.RCYLB(2, 1) = tpcm.RCYLT(2, 1) = 20.0f;  // off the centre plane
  tpcm.NOWARN = 1;
  SEMCHR();
  session.keyboard({""});
  pass = 0;
  SEMFRC(pass);
  pass = 0;
  SEMFRC(pass);
  EXPECT_EQ(testing::count_of(session.screen(),
                              "\n ++> WARNING: This simulation does not rigorously support Semisubmersibles\n"
                              "              lacking bilateral (port-starboard) symmetry; proceed with caution\n"),
            1u)
      << session.screen();
  EXPECT_EQ(session.keys_left(), 0u);
}

// ---- square-law iteration prompt ----

class SquareLawPrompt : public ::testing::Test {
 protected:
  void SetUp() override {
    tpcm.EDUNIT = platform::kScreenUnit;
    tpcm.NWP = 30;
    for (int i = 1; i <= 30; ++i) tpcm.T(i) = static_cast<float>(i);
  }
  // Responses of 1 and a step of 0.5 in every degree: every check fails.
  SqlCheck check(SqlCounts& counts, std::int32_t iw = 7) {
    const cf crao[6] = {1, 1, 1, 1, 1, 1}, step[6] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    return semfrc_convergence(crao, step, 0.01f, 0.5235988f, iw, counts);
  }
  testing::ConsoleSession session;
};

// 100 failed checks iterate silently; then the warning with the count,
// heading, period and degree, and the answers: 99 ends the sweep with the
// periods already stored, RETURN iterates on (100 more checks before the
// next prompt, which reports 200), A ends the run, and any other answer (1
// included: the prompt takes A, RETURN and 99 only) fails it.
TEST_F(SquareLawPrompt, AnswersNinetyNineReturnAbortAndOther) {
  SqlCounts counts;
  for (int i = 0; i < 100; ++i) ASSERT_EQ(check(counts), SqlCheck::kIterate);
  EXPECT_EQ(session.screen(), "");
  session.keyboard({""});
  EXPECT_EQ(check(counts), SqlCheck::kIterate);
  EXPECT_EQ(counts.NCOUNT, 1);
  EXPECT_NE(session.screen().find("\n ++> Warning: No RAO convergence after  100 iterations for\n"
                                  "     heading, =  30.0, wave period =  7.0, DOF = 1\n"
                                  "\n     Enter 1 to continue with current estimate,\n"
                                  "     enter 99 to terminate additional RAO determinations OR ...\n"),
            std::string::npos)
      << session.screen();
  session.keyboard({"99"});
  for (int i = 0; i < 99; ++i) ASSERT_EQ(check(counts), SqlCheck::kIterate);
  EXPECT_EQ(session.screen(), "");
  EXPECT_EQ(check(counts), SqlCheck::kStopSweep);
  EXPECT_EQ(tpcm.NWP, 6);
  EXPECT_NE(session.screen().find(" 200 iterations for"), std::string::npos);

  session.keyboard({"A"});
  counts.NCOUNT = 100;
  EXPECT_EQ(testing::stop_status([&] { check(counts); }), platform::kExitOk);
  session.keyboard({"1", ""});
  counts.NCOUNT = 100;
  EXPECT_EQ(testing::stop_status([&] { check(counts); }), platform::kExitError);
}

// The answer 99 at the first or second period still leaves two periods.
TEST_F(SquareLawPrompt, NinetyNineKeepsTwoPeriods) {
  SqlCounts counts;
  counts.NCOUNT = 100;
  session.keyboard({"99"});
  EXPECT_EQ(check(counts, 1), SqlCheck::kStopSweep);
  EXPECT_EQ(tpcm.NWP, 2);
}

TEST_F(SquareLawPrompt, SilentRunStops) {
  tpcm.EDUNIT = platform::kDiagnosticsUnit;
  testing::CapturedUnit diagnostics(platform::kDiagnosticsUnit);
  SqlCounts counts;
  counts.NCOUNT = 100;
  EXPECT_EQ(testing::stop_status([&] { check(counts); }), platform::kExitError);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
