// The per-frequency line solution of the wave-frequency line stage: which
// solutions run at which amplitudes, what the hinge levels keep, what ENDCOM
// receives, and the net vessel loads. A stand-in line solver with a closed
// form shows the arithmetic; the real solver on a small spread line shows
// the stores' relations.
#include "linedyn/tension_rao.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <memory>
#include <vector>

#include "linedyn/dynlin_work.hpp"
#include "lines/catenary.hpp"
#include "lines/line_case.hpp"
#include "lines/lindrv.hpp"
#include "lines/mrstat.hpp"
#include "records/catcom.hpp"
#include "records/endcom.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using cf = std::complex<float>;

// What the stand-in solver was called with.
struct SolverCall {
  cf CAFLD, CABOT;
  float WFREQ;
  logical CATSKP, WRNFLG;
};
std::vector<SolverCall> solver_calls;

constexpr float kStiffness = 40.0f;  // top tension per extension of the stand-in

// A line whose top tension is kStiffness times the extension CAFLD - CABOT,
// half of that at the bottom, antisymmetric sides, and a catenary fraction
// 1 / (1 + |extension|) that falls with the amplitude.
void stand_in_solver(const std::int32_t&, double&, logical& CATSKP, const float& WFREQ, const float&, const float&,
                     cf&, cf&, cf&, cf&, cf& CTOPFP, cf& CBOTFP, cf& CTOPFM, cf& CBOTFM, float& STOPFP, float& STOPFM,
                     const float*, cf* CTOPFIP, cf* CTOPFIM, cf*, cf*, const std::int32_t&, float& XCATP,
                     const logical& WRNFLG) {
  solver_calls.push_back({catcom.CAFLD, catcom.CABOT, WFREQ, CATSKP, WRNFLG});
  const cf ext = catcom.CAFLD - catcom.CABOT;
  CTOPFP = kStiffness * ext;
  CBOTFP = 0.5f * CTOPFP;
  CTOPFM = -CTOPFP;
  CBOTFM = -CBOTFP;
  STOPFP = std::abs(CTOPFP);
  STOPFM = -STOPFP;
  CTOPFIP[0] = CTOPFP;
  CTOPFIM[0] = CTOPFM;
  XCATP = 1.0f / (1.0f + std::abs(ext));
  CATSKP = 1;
}

class TensionTransferFunctions : public ::testing::Test {
 protected:
  void SetUp() override {
    solver_calls.clear();
    line_solver_seam.solve = stand_in_solver;
    tpcm.NWP = 5;
    for (std::int32_t i = 1; i <= 5; ++i) tpcm.T(i) = 4.0f + 2.0f * static_cast<float>(i);
    wavcom.G = 9.8f;
    wavcom.GAUSFK = 3.7f;
    DynlinWork& w = *work;
    w.IPASS = 1;
    w.ILIN = 2;
    w.IW = 3;
    w.WFREQ = 6.2831855f / tpcm.T(3);
    w.CQXF = cf(0.2f, 0.1f);
    w.CQYF = cf(0.5f, -0.25f);
    w.CQZF = cf(0.8f, 0.3f);
    w.CQFLD_X = cf(0.01f, 0.02f);
    w.CQFLD_Y = cf(-0.03f, 0.04f);
    w.CQFLD_Z = cf(0.05f, -0.06f);
    w.SIGWAV_AMP = 1.5f;
    endcom.WVAMP = 2.0f;
    ranc[1] = 400.0f;
    lincom.DPHIF_DAF(2) = 0.002;
    outcom.TOP_HINGAY_MEAN(2) = 0.6f;
    lincom.LINEID(2) = 1;
    lincom.ITYP = 1;  // the mean state sets the line's table in a run
  }
  float xcat(float amplitude, cf ext) const { return 1.0f / (1.0f + amplitude * std::abs(ext)); }

  std::unique_ptr<DynlinWork> work = std::make_unique<DynlinWork>();
  std::array<float, kMaxLines> ranc{};
};

// Without hinge statistics one solution at the wave amplitude, CATSKP false
// and no warning; ENDCOM receives its tensions; no hinge value is formed.
TEST_F(TensionTransferFunctions, OneSolutionWithoutHingeLevels) {
  DynlinWork& w = *work;
  line_frequency_step(w, ranc.data());
  ASSERT_EQ(solver_calls.size(), 1u);
  EXPECT_EQ(solver_calls[0].CAFLD, w.CQZF * 2.0f);
  EXPECT_EQ(solver_calls[0].CABOT, cf());
  EXPECT_EQ(solver_calls[0].CATSKP, 0);
  EXPECT_EQ(solver_calls[0].WRNFLG, 0);
  EXPECT_EQ(solver_calls[0].WFREQ, w.WFREQ);
  const cf T = kStiffness * 2.0f * w.CQZF;
  EXPECT_EQ(endcom.CFTOPP(3), T);
  EXPECT_EQ(endcom.CFBOTP(3), 0.5f * T);
  EXPECT_EQ(endcom.CFTOPM(3), -T);
  EXPECT_EQ(endcom.CFBOTM(3), -0.5f * T);
  EXPECT_EQ(endcom.STFARP(3), std::abs(T));
  EXPECT_EQ(endcom.STFARM(3), -std::abs(T));
  EXPECT_EQ(endcom.CFTOPP(2), cf());
  EXPECT_EQ(w.CHINGE_Y(3), cf());
  EXPECT_EQ(w.CAT_ANG_Y_RAO(3, 1), cf());
  EXPECT_EQ(w.CFXMAX(3), cf());  // pass 1: no net loads
}

// With hinge statistics: solutions at SIGWAV_AMP, twice it, GAUSFK times it,
// then at WVAMP, whose results ENDCOM keeps. Level 1 keeps the hinge
// angles, the relative axial motion and the swing over the span on the
// hinge axes; every level its own in-plane catenary angle.
TEST_F(TensionTransferFunctions, HingeLevels) {
  tpcm.DOHINGE() = 1;
  DynlinWork& w = *work;
  w.CQZB = cf(0.1f, -0.1f);
  w.CQYB = cf(0.1f, 0.05f);
  line_frequency_step(w, ranc.data());
  ASSERT_EQ(solver_calls.size(), 4u);
  const float amplitudes[] = {1.5f, 3.0f, 3.7f * 1.5f, 2.0f};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(solver_calls[c].CAFLD, w.CQZF * amplitudes[c]) << c;
    EXPECT_EQ(solver_calls[c].CABOT, w.CQZB * amplitudes[c]) << c;
  }
  const cf ext = w.CQZF - w.CQZB;
  EXPECT_EQ(endcom.CFTOPP(3), kStiffness * (w.CQZF * 2.0f - w.CQZB * 2.0f));
  EXPECT_EQ(w.XCATP, xcat(2.0f, ext));
  EXPECT_EQ(w.CHINGE_X(3), w.CQFLD_X);
  EXPECT_EQ(w.CHINGE_Y(3), w.CQFLD_Y);
  EXPECT_EQ(w.CHINGE_Z(3), w.CQFLD_Z);
  EXPECT_EQ(w.ADA_RAO(3), ext);
  const cf swing = (w.CQYF - w.CQYB) / 400.0f;
  EXPECT_NEAR(std::abs(w.CAT_ANG_X_RAO(3) - swing * std::cos(0.6f)), 0.0f, 1e-7f);
  EXPECT_NEAR(std::abs(w.CAT_ANG_Z_RAO(3) - swing * std::sin(0.6f)), 0.0f, 1e-7f);
  for (std::int32_t level = 1; level <= 3; ++level) {
    const float x = xcat(amplitudes[level - 1], ext);
    const cf angle = -x * 0.002f * ext;
    EXPECT_NEAR(std::abs(w.CAT_ANG_Y_RAO(3, level) - angle), 0.0f, 1e-6f * std::abs(angle)) << level;
    EXPECT_NEAR(std::abs(w.XCAT_FRACT_Y_RAO(3, level) - w.CQZF * x), 0.0f, 1e-6f) << level;
  }
  // The angle is nonlinear in the amplitude through the catenary fraction.
  EXPECT_GT(std::abs(w.CAT_ANG_Y_RAO(3, 1)), std::abs(w.CAT_ANG_Y_RAO(3, 3)));
}

// Zero divisors give 0: a line without span has no swing, a heading without
// significant amplitude no in-plane angle; ends moving alike axially give no
// relative motion and no in-plane angle.
TEST_F(TensionTransferFunctions, ZeroDivisorsAndEqualEnds) {
  tpcm.DOHINGE() = 1;
  DynlinWork& w = *work;
  ranc[1] = 0.0f;
  w.SIGWAV_AMP = 0.0f;
  line_frequency_step(w, ranc.data());
  EXPECT_EQ(w.CAT_ANG_X_RAO(3), cf());
  EXPECT_EQ(w.CAT_ANG_Z_RAO(3), cf());
  for (std::int32_t level = 1; level <= 3; ++level) EXPECT_EQ(w.CAT_ANG_Y_RAO(3, level), cf()) << level;
  w.SIGWAV_AMP = 1.5f;
  w.CQZB = w.CQZF;
  line_frequency_step(w, ranc.data());
  EXPECT_EQ(w.ADA_RAO(3), cf());
  for (std::int32_t level = 1; level <= 3; ++level) EXPECT_EQ(w.CAT_ANG_Y_RAO(3, level), cf()) << level;
}

// A frequency without wave amplitude: no solution, ENDCOM keeps its values,
// and the frequency's densities and angle transfer functions are 0 instead
// of what the previous line left.
TEST_F(TensionTransferFunctions, SkippedFrequencyContributesNothing) {
  tpcm.DOHINGE() = 1;
  tpcm.RMSFLG = 1;
  tpcm.GETNODE = 1;
  DynlinWork& w = *work;
  w.LRND = 1;
  w.SPDVAL = 1.0f;
  wavcom.WPSD(3) = 2.0f;
  line_frequency_step(w, ranc.data());
  ASSERT_GT(w.TTPSDP(3), 0.0f);
  ASSERT_GT(w.TTPSDPI(3, 1), 0.0f);
  ASSERT_NE(w.CAT_ANG_Y_RAO(3, 2), cf());
  ASSERT_NE(endcom.CFTOPP(3), cf());
  w.TTPSDP(4) = 7.0f;
  solver_calls.clear();
  for (const float A : {0.0f, -1.0f}) {
    endcom.WVAMP = A;
    line_frequency_step(w, ranc.data());
    EXPECT_TRUE(solver_calls.empty());
    // The line's report shows the period unsolved, not an earlier line's.
    for (const cf c : {endcom.CFTOPP(3), endcom.CFBOTP(3), endcom.CFTOPM(3), endcom.CFBOTM(3)}) EXPECT_EQ(c, cf());
    EXPECT_EQ(endcom.STFARP(3), 0.0f);
    EXPECT_EQ(endcom.STFARM(3), 0.0f);
    for (const float d : {w.WPSDTOT(3), w.TTPSDP(3), w.BTPSDP(3), w.TTPSDM(3), w.BTPSDM(3), w.TTPSDPI(3, 1),
                          w.TTPSDMI(3, 1)})
      EXPECT_EQ(d, 0.0f);
    for (const cf c : {w.CHINGE_X(3), w.CHINGE_Y(3), w.CHINGE_Z(3), w.ADA_RAO(3), w.CAT_ANG_X_RAO(3),
                       w.CAT_ANG_Z_RAO(3), w.CAT_ANG_Y_RAO(3, 2), w.XCAT_FRACT_Y_RAO(3, 3)})
      EXPECT_EQ(c, cf());
    EXPECT_EQ(w.TTPSDP(4), 7.0f);
  }
}

// Net vessel loads of pass 2: the tension along the mean line direction,
// moments about the moment centre (d x F), summed over lines.
TEST_F(TensionTransferFunctions, NetLoadsOfTheTension) {
  tpcm.INRLFG = 1;
  tpcm.XMCTR() = 1.0f;
  tpcm.YMCTR() = -2.0f;
  tpcm.ZMCTR() = 0.5f;
  DynlinWork& w = *work;
  w.IPASS = 2;
  w.XFAC = 0.6f;
  w.ZFAC = -0.8f;
  w.XFLD = 11.0f;
  w.YFLD = 3.0f;
  w.ZFLD = -2.5f;
  line_frequency_step(w, ranc.data());
  const cf T = kStiffness * 2.0f * w.CQZF;
  const std::array<cf, 3> F{0.6f * T, cf(), -0.8f * T};
  const std::array<float, 3> d{10.0f, 5.0f, -3.0f};
  const std::array<cf, 3> M{d[1] * F[2] - d[2] * F[1], d[2] * F[0] - d[0] * F[2], d[0] * F[1] - d[1] * F[0]};
  auto near = [](cf a, cf b) { return std::abs(a - b) <= 1e-5f * (1.0f + std::abs(b)); };
  EXPECT_TRUE(near(w.CFXMAX(3), F[0]));
  EXPECT_TRUE(near(w.CFYMAX(3), F[1]));
  EXPECT_TRUE(near(w.CFZMAX(3), F[2]));
  EXPECT_TRUE(near(w.CTXMAX(3), M[0]));
  EXPECT_TRUE(near(w.CTYMAX(3), M[1]));
  EXPECT_TRUE(near(w.CTZMAX(3), M[2]));
  // The minus side within the mean tension (INRLFG 1: never limited).
  EXPECT_TRUE(near(w.CFXMIN(3), -F[0]));
  EXPECT_TRUE(near(w.CTYMIN(3), -M[1]));
  // A second line adds.
  line_frequency_step(w, ranc.data());
  EXPECT_TRUE(near(w.CFZMAX(3), 2.0f * F[2]));
  // The hawser of the buoy program adds nothing; its other lines do.
  tpcm.CREATR = kCreatorCalmBuoy;
  tpcm.HAWSLN = 2;
  line_frequency_step(w, ranc.data());
  EXPECT_TRUE(near(w.CFZMAX(3), 2.0f * F[2]));
  tpcm.HAWSLN = 1;
  line_frequency_step(w, ranc.data());
  EXPECT_TRUE(near(w.CFZMAX(3), 3.0f * F[2]));
}

// The mean tension vector turns with the vessel: F = R x theta for rotations
// theta = (roll, pitch, yaw); with trim or heel the vectors are turned back
// by transpose(ROTVES).
TEST_F(TensionTransferFunctions, NetLoadsOfTheTurnedMeanTension) {
  DynlinWork& w = *work;
  w.IPASS = 2;
  w.CQZF = cf();  // no tension variation
  w.RFXTMP = 100.0f;
  w.RFYTMP = 20.0f;
  w.RFZTMP = -50.0f;
  w.CROL = cf(0.01f, 0.0f);
  w.CPIT = cf(0.0f, 0.02f);
  w.CYAW = cf(-0.03f, 0.0f);
  add_net_load_raos(w);
  const std::array<cf, 3> R{100.0f, 20.0f, -50.0f};
  const std::array<cf, 3> th{w.CROL, w.CPIT, w.CYAW};
  const std::array<cf, 3> F{R[1] * th[2] - R[2] * th[1], R[2] * th[0] - R[0] * th[2], R[0] * th[1] - R[1] * th[0]};
  EXPECT_NEAR(std::abs(w.CFXMAX(3) - F[0]), 0.0f, 1e-5f);
  EXPECT_NEAR(std::abs(w.CFYMAX(3) - F[1]), 0.0f, 1e-5f);
  EXPECT_NEAR(std::abs(w.CFZMAX(3) - F[2]), 0.0f, 1e-5f);
  // A quarter turn about z: transpose(ROTVES) takes (Fx, Fy) to (Fy, -Fx).
  w.CFXMAX(3) = w.CFYMAX(3) = w.CFZMAX(3) = cf();
  w.ROTREQ = 1;
  w.ROTVES.fill(0.0f);
  w.ROTVES(1, 2) = -1.0f;
  w.ROTVES(2, 1) = 1.0f;
  w.ROTVES(3, 3) = 1.0f;
  add_net_load_raos(w);
  EXPECT_NEAR(std::abs(w.CFXMAX(3) - F[1]), 0.0f, 1e-5f);
  EXPECT_NEAR(std::abs(w.CFYMAX(3) + F[0]), 0.0f, 1e-5f);
  EXPECT_NEAR(std::abs(w.CFZMAX(3) - F[2]), 0.0f, 1e-5f);
}

// The slack limit of the minus side: kept phase, amplitude TPTEN0 - HMEAN
// FMIN_QZ(ENDACC, QF); not applied with the inertial correction or within
// the mean tension.
TEST_F(TensionTransferFunctions, SlackLimitedMinusSide) {
  lincom.TPTEN0 = 100.0;
  lincom.HMEAN = 80.0f;
  lincom.QF = 0.75f;
  const cf CTOPFM = cf(90.0f, -120.0f);  // amplitude 150
  // Ends moving alike: ENDACC 0, FMIN_QZ = sqrt(1 + QF^2) - 1 = 0.25.
  cf limited = slack_limited_minus_tension(CTOPFM, 2.0f, cf(0.5f, 0.1f), cf(0.5f, 0.1f), 10.0f);
  EXPECT_NEAR(std::abs(limited), 80.0f, 1e-4f);
  EXPECT_NEAR(std::arg(limited), std::arg(CTOPFM), 1e-6f);
  // ENDACC 0.3 with QF 1: FMIN_QZ = 0.16027. Period 2 pi, amplitude 1.
  lincom.QF = 1.0f;
  lincom.HMEAN = 50.0f;
  const float z = 0.3f * 9.8f;
  limited = slack_limited_minus_tension(CTOPFM, 1.0f, cf(0.0f, z), cf(), 6.2831855f);
  EXPECT_NEAR(std::abs(limited), 100.0f - 50.0f * 0.160270f, 2e-3f);
  EXPECT_EQ(slack_limited_minus_tension(cf(60.0f, 80.0f), 1.0f, cf(), cf(), 10.0f), cf(60.0f, 80.0f));
  tpcm.INRLFG = 1;
  EXPECT_EQ(slack_limited_minus_tension(CTOPFM, 1.0f, cf(), cf(), 10.0f), CTOPFM);
  // In the net loads.
  tpcm.INRLFG = 0;
  lincom.QF = 0.75f;
  lincom.HMEAN = 80.0f;
  DynlinWork& w = *work;
  w.IPASS = 2;
  w.XFAC = 1.0f;
  w.CTOPFM = CTOPFM;
  endcom.CRTOPZ(3) = endcom.CRBOTZ(3) = cf(0.5f, 0.1f);
  add_net_load_raos(w);
  EXPECT_NEAR(std::abs(w.CFXMIN(3)), 80.0f, 1e-4f);
}

// The real line solver on a spread line of three elements with drag and
// added mass: ENDCOM holds its tensions at the wave amplitude, with or
// without the hinge levels before it; the small-amplitude sides are
// antisymmetric; the quasi-static override gives real, equal end tensions.
class TensionTransferFunctionsOfALine : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::spread_case();
    testing::drag_line_type();
    ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
    std::array<float, kMaxLines> zeros{};
    LINDRV(lincom.RANC.data(), zeros.data());
    LINCOM& L = lincom;
    float weight = 0, unstretched = 0;
    TUCHDN(static_cast<float>(L.BOTLNM), tpcm.WETWT.at(1, 1), tpcm.SLEN.at(1, 1), L.BETA.data(), 3, L.DSLOPE, weight,
           L.BOTELM, unstretched);
    tpcm.NWP = 3;
    for (std::int32_t i = 1; i <= 3; ++i) tpcm.T(i) = 6.0f + 4.0f * static_cast<float>(i);
    wavcom.GAUSFK = 3.7f;
    DynlinWork& w = *work;
    w.IPASS = 1;
    w.ILIN = 1;
    w.DIAMFC = 0.0833f;
    w.CQZF = cf(2.0f, 0.5f);
    w.SIGWAV_AMP = 1.0f;
    endcom.WVAMP = 1.0f;
  }
  void frequencies() {
    DynlinWork& w = *work;
    for (w.IW = 1; w.IW <= 3; ++w.IW) {
      w.WFREQ = 6.2831855f / tpcm.T(w.IW);
      line_frequency_step(w, lincom.RANC.data());
    }
  }
  std::unique_ptr<DynlinWork> work = std::make_unique<DynlinWork>();
  testing::ConsoleSession session;
};

TEST_F(TensionTransferFunctionsOfALine, StoresOfTheSolution) {
  tpcm.INRLFG = 1;
  frequencies();
  std::array<cf, 3> plain{};
  for (std::int32_t i = 1; i <= 3; ++i) {
    plain[i - 1] = endcom.CFTOPP(i);
    EXPECT_NE(endcom.CFTOPP(i), cf()) << i;
    EXPECT_TRUE(std::isfinite(std::abs(endcom.CFBOTP(i)))) << i;
    EXPECT_EQ(endcom.CFTOPM(i), -endcom.CFTOPP(i)) << i;
    EXPECT_EQ(endcom.CFBOTM(i), -endcom.CFBOTP(i)) << i;
    EXPECT_EQ(endcom.STFARM(i), -endcom.STFARP(i)) << i;
  }
  // The tensions differ from frequency to frequency (drag and inertia).
  EXPECT_NE(plain[0], plain[2]);
  // The hinge levels run before and leave the same stores.
  tpcm.DOHINGE() = 1;
  frequencies();
  for (std::int32_t i = 1; i <= 3; ++i) EXPECT_EQ(endcom.CFTOPP(i), plain[i - 1]) << i;
  EXPECT_NE(work->CAT_ANG_Y_RAO(2, 1), cf());
  EXPECT_TRUE(std::isfinite(std::abs(work->CAT_ANG_Y_RAO(2, 3))));
}

TEST_F(TensionTransferFunctionsOfALine, QuasiStaticOverride) {
  tpcm.QSFLAG2 = 1;
  frequencies();
  for (std::int32_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(endcom.CFTOPP(i), cf(endcom.STFARP(i), 0.0f)) << i;
    EXPECT_EQ(endcom.CFBOTP(i), endcom.CFTOPP(i)) << i;
    EXPECT_EQ(endcom.CFTOPM(i), -endcom.CFTOPP(i)) << i;
    EXPECT_GT(endcom.STFARP(i), 0.0f) << i;
  }
  // The static override does not depend on the frequency.
  EXPECT_EQ(endcom.CFTOPP(1), endcom.CFTOPP(3));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
