// The wave-frequency end loads of a line from the tables and derivative
// tables of a four-line spread: the small-amplitude model's exact +/-
// antisymmetry, the static limit, the quasi-static override, the model
// choice by creator code, the inertial correction and its warning, and the
// run-long switch of the catenary inertia.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <string>

#include "lines/catenary.hpp"
#include "lines/dyncod.hpp"
#include "lines/line_case.hpp"
#include "lines/lindrv.hpp"
#include "lines/mrstat.hpp"
#include "records/catcom.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using cf = std::complex<float>;
using testing::Element;

struct Loads {
  cf CYCATP, CYCATM, CYELAP, CYELAM, CTOPFP, CBOTFP, CTOPFM, CBOTFM;
  float STOPFP = 0, STOPFM = 0, XCATP = 0;
  std::array<cf, kMaxNodes> CTOPFIP{}, CTOPFIM{}, CXTEND_N{}, C_ADA_END_N{};
  double TX = 0;
  logical CATSKP = 0;
};

class LineDynamics : public ::testing::Test {
 protected:
  // The spread's lines of three elements (wire, chain, wire) with drag and
  // added mass, their tables, derivative tables and touchdown element.
  void SetUp() override {
    testing::spread_case();
    testing::set_line_type(1, {Element{600, 0.02f, 2e-4f, 0, 0, 0.025f}, Element{1800, 0.1f, 5e-5f, 0, 0, 0.115f},
                               Element{600, 0.02f, 2e-4f, 0, 0, 0.025f}});
    for (int e = 1; e <= 3; ++e) {
      tpcm.DIAM(e, 1) = e == 2 ? 4.0f : 2.5f;
      tpcm.COFDMT(e, 1) = 1.2f;
      tpcm.COFMST(e, 1) = 1.0f;
    }
    ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
    platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                           platform::Disp::Replace);
    LINDRV(lincom.RANC.data(), zeros.data());
    LINCOM& L = lincom;
    float weight = 0, unstretched = 0;
    TUCHDN(static_cast<float>(L.BOTLNM), tpcm.WETWT.at(1, 1), tpcm.SLEN.at(1, 1), L.BETA.data(), 3, L.DSLOPE, weight,
           L.BOTELM, unstretched);
    catcom.CAFLD = cf(2.0f, 0.5f);
    catcom.CABOT = cf(0.0f, 0.0f);
  }
  Loads run(float w, std::int32_t line = 1, std::int32_t nodes = 1, logical warn = 0) {
    Loads r;
    DYNCOD(line, r.TX, r.CATSKP, w, 0.0833f, 1.0f, r.CYCATP, r.CYCATM, r.CYELAP, r.CYELAM, r.CTOPFP, r.CBOTFP,
           r.CTOPFM, r.CBOTFM, r.STOPFP, r.STOPFM, lincom.RANC.data(), r.CTOPFIP.data(), r.CTOPFIM.data(),
           r.CXTEND_N.data(), r.C_ADA_END_N.data(), nodes, r.XCATP, warn);
    return r;
  }
  std::string diagnostics() {
    platform::units().close(platform::kDiagnosticsUnit);
    return testing::ConsoleSession::read_file(session.dir() / "Diagnostics.ktxt");
  }
  std::array<float, kMaxLines> zeros{};
  testing::ConsoleSession session{{"", "", ""}};
};

// In the small-amplitude model every - result is the negative of the +
// result, with the inertial correction applied.
TEST_F(LineDynamics, SmallAmplitudeAntisymmetry) {
  tpcm.INRLFG = 1;
  const Loads r = run(0.6f);
  EXPECT_EQ(r.CTOPFM, -r.CTOPFP);
  EXPECT_EQ(r.CBOTFM, -r.CBOTFP);
  EXPECT_EQ(r.CYCATM, -r.CYCATP);
  EXPECT_EQ(r.CYELAM, -r.CYELAP);
  EXPECT_EQ(r.STOPFM, -r.STOPFP);
  for (int n = 0; n < 4; ++n) EXPECT_EQ(r.CTOPFIM[n], -r.CTOPFIP[n]) << n;
  EXPECT_EQ(r.CXTEND_N[3], cf());
  EXPECT_EQ(r.C_ADA_END_N[3], cf());
  EXPECT_EQ(r.CATSKP, 1);
  EXPECT_NE(r.CTOPFP, cf());
  EXPECT_FLOAT_EQ(r.STOPFP, catcom.KSTAT * std::abs(cf(2.0f, 0.5f)));
  // The top node's longitudinal motion is the top motion.
  EXPECT_NEAR(std::abs(r.CXTEND_N[0]), std::abs(cf(2.0f, 0.5f)), 1e-3f);
}

// At frequency 0 with no drag the line is its static spring: the top force
// is KSTAT times the extension, and its modulus the quasi-static change.
TEST_F(LineDynamics, StaticLimit) {
  for (int e = 1; e <= 3; ++e) tpcm.COFDMT(e, 1) = 0.0f;
  const Loads r = run(0.0f);
  const cf expected = catcom.KSTAT * cf(2.0f, 0.5f);
  EXPECT_NEAR(std::abs(r.CTOPFP - expected), 0.0f, 1e-5f * std::abs(expected));
  EXPECT_NEAR(r.STOPFP, std::abs(r.CTOPFP), 1e-5f * r.STOPFP);
  EXPECT_EQ(r.CTOPFP, r.CBOTFP);
  EXPECT_FLOAT_EQ(catcom.KSTAT, catcom.DTFDAF(1));
}

// The quasi-static override: real end forces, the tables' tension change at
// the extended plan distance, the same at both ends.
TEST_F(LineDynamics, QuasiStaticOverride) {
  tpcm.QSFLAG2 = 1;
  const Loads r = run(0.6f);
  const LINCOM& L = lincom;
  const float x = L.RANC(1) + std::abs(cf(2.0f, 0.5f)) / L.FXCOMP;
  int m = 1;
  while (L.ANCDST(m + 1, 1, 1) < x) ++m;
  const float T = L.TOPTEN(m, 1, 1) +
                  (x - L.ANCDST(m, 1, 1)) * (L.TOPTEN(m + 1, 1, 1) - L.TOPTEN(m, 1, 1)) /
                      (L.ANCDST(m + 1, 1, 1) - L.ANCDST(m, 1, 1));
  EXPECT_NEAR(r.STOPFP, T - static_cast<float>(L.TPTEN0), 1e-3f);
  EXPECT_EQ(r.CTOPFP, cf(r.STOPFP, 0.0f));
  EXPECT_EQ(r.CBOTFP, r.CTOPFP);
  EXPECT_EQ(r.CTOPFM, -r.CTOPFP);
  EXPECT_EQ(r.CBOTFM, r.CTOPFM);
  EXPECT_EQ(r.STOPFM, -catcom.KSTAT * std::abs(cf(2.0f, 0.5f)));
}

// The large-amplitude model follows the tables for each half cycle; the
// towing program (creator 10) always takes the small-amplitude model.
TEST_F(LineDynamics, ModelChoice) {
  catcom.CAFLD = cf(40.0f, 10.0f);  // far enough for the tables to bend
  const Loads small = run(0.6f);
  tpcm.NLWVFG = 1;
  const Loads large = run(0.6f);
  EXPECT_NE(large.CTOPFM, -large.CTOPFP);
  EXPECT_NE(large.STOPFM, -large.STOPFP);
  tpcm.CREATR = kCreatorHarlox;
  const Loads towing = run(0.6f);
  EXPECT_EQ(towing.CTOPFP, small.CTOPFP);
  EXPECT_EQ(towing.CTOPFM, -towing.CTOPFP);
  // The hawser of the buoy program too.
  tpcm.CREATR = kCreatorCalmBuoy;
  tpcm.HAWSTP = 1;
  EXPECT_EQ(run(0.6f).CTOPFP, small.CTOPFP);
}

// Still ends: no damping, no inertia, no correction, no change.
TEST_F(LineDynamics, StillEnds) {
  tpcm.INRLFG = 1;
  catcom.CAFLD = cf();
  const Loads r = run(0.6f);
  EXPECT_EQ(r.STOPFP, 0.0f);
  EXPECT_EQ(r.CTOPFP, cf());
  EXPECT_EQ(r.CXTEND_N[0], cf());
}

// The inertial correction turns the top force against the top motion; an
// excluded line is not corrected; the warning comes once a run, only when
// allowed, and the correction is applied either way.
TEST_F(LineDynamics, InertialCorrection) {
  const Loads plain = run(1.0f);
  tpcm.INRLFG = 1;
  const Loads quiet = run(1.0f, 1, 1, 0);  // not allowed to warn
  const Loads corrected = run(1.0f, 1, 1, 1);
  EXPECT_EQ(quiet.CTOPFP, corrected.CTOPFP);
  const cf top = catcom.CAFLD;
  const cf correction = corrected.CTOPFP - plain.CTOPFP;
  EXPECT_NEAR(std::arg(correction), std::arg(-top), 1e-4f);
  EXPECT_EQ(corrected.CBOTFP, plain.CBOTFP);
  EXPECT_EQ(corrected.CTOPFIP[3], plain.CTOPFIP[3]);  // the far-end node
  // Over ten times the force: the warning, once in the run.
  run(1.0f, 2, 1, 1);
  const std::string shown = diagnostics();
  EXPECT_EQ(testing::count_of(shown, "The inertial load correction"), 1u) << shown;
  EXPECT_NE(shown.find("\n ++> The inertial load correction for line  1, and probably others,\n"
                       "     may be excessive; consider disabling the inertial\n"
                       "     correction for these lines.\n\n"),
            std::string::npos)
      << shown;
  tpcm.NEXCLD_I = 1;
  lincom.INRT_EXCL(1) = 1;
  EXPECT_EQ(run(1.0f).CTOPFP, plain.CTOPFP);
}

TEST_F(LineDynamics, NodeWarningWhenTheTopIsSmall) {
  tpcm.INRLFG = 1;
  catcom.CAFLD = cf(1e-3f, 0);
  catcom.CABOT = cf(-2.0f, 0);
  run(2.5f, 1, 1, 1);
  const std::string shown = diagnostics();
  EXPECT_EQ(testing::count_of(shown, "The inertial load correction"), 1u) << shown;
}

// The catenary inertia counts only for the tension-leg and spar programs,
// and legacy loads switch it off for the rest of the run.
TEST_F(LineDynamics, CatenaryInertiaSwitch) {
  tpcm.CREATR = kCreatorSpar;
  const Loads with_mass = run(0.6f);
  EXPECT_EQ(dyncod_flags.MAS_TYPE, 2);
  tpcm.LEG_WF_LOADS = 1;
  const Loads legacy = run(0.6f);
  EXPECT_EQ(dyncod_flags.MAS_TYPE, 0);
  EXPECT_NE(with_mass.CTOPFP, legacy.CTOPFP);
  tpcm.LEG_WF_LOADS = 0;
  EXPECT_EQ(run(0.6f).CTOPFP, legacy.CTOPFP);
}

// The constant-tension surface: the end directions from the tension
// derivatives; an end without a span derivative keeps its tangent.
TEST_F(LineDynamics, ConstantTensionSurface) {
  tpcm.TENSRF = 1;
  run(0.6f);
  EXPECT_FLOAT_EQ(lincom.QF, catcom.DTFDZF(1) / catcom.DTFDXF(1));
  catcom.DTFDXF(1) = 0.0f;
  catcom.DTBDXB(1) = 0.0f;
  const Loads r = run(0.6f);
  EXPECT_EQ(lincom.QF, catcom.TANARR(1, 1));
  EXPECT_EQ(lincom.QB, catcom.TANARR(4, 1));
  EXPECT_TRUE(std::isfinite(r.CTOPFP.real()));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
