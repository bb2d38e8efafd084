// The low-frequency report stage: the one conversion of the per-mode
// variances, the files it opens, the report on file and on the console with
// its page-back, and its ends (LOWMOT 0, the stages not in this build).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "excursions/lf_tow_fixture.hpp"
#include "excursions/quasot.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/tpcm.hpp"
#include "support/linked_state.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::count_of;

namespace fs = std::filesystem;
using testing::ConsoleSession;
using testing::stop_status;

constexpr float kPi = 3.14159265f;

// Counts the occurrences of a text.
// The stage's run with the three timing outputs set to a value it must clear.
struct StageRun {
  int status;
  std::int32_t secs[3] = {7, 7, 7};
};
StageRun run_quasot() {
  StageRun r{};
  r.secs[0] = r.secs[1] = r.secs[2] = 7;
  r.status = stop_status([&] { QUASOT(r.secs[0], r.secs[1], r.secs[2]); });
  return r;
}

// The legacy arm of mode 2: the centre of gravity's distance from the
// mooring point, the mooring centroid lying REQLIB from that point and
// YAWARM ahead of the centre of gravity (astern when negative), the heading
// turned by the angle from the centroid's offset direction.
TEST(LowFrequencyConversion, NetArmByTheLawOfCosines) {
  struct Case {
    const char* name;
    float yawarm, reqlib, angle_deg;
    logical scaled;
    float expected;
  };
  const Case cases[] = {
      {"60 degrees", 100.0f, 500.0f, 60.0f, 1, 458.2576f},  // sqrt(100^2 + 500^2 - 2 500 100 cos 60)
      // Moored by the stern the centre of gravity lies on the far side of
      // the towpoint: sqrt(100^2 + 500^2 + 2 500 100 cos 60).
      {"arm aft of the centre of gravity", -100.0f, 500.0f, 60.0f, 1, 556.7764f},
      {"collinear", 100.0f, 500.0f, 0.0f, 1, 400.0f},
      {"opposed", 100.0f, 500.0f, 180.0f, 1, 600.0f},
      {"moored by the stern, trailing", -100.0f, 500.0f, 0.0f, 1, 600.0f},
      {"moored by the stern, heading toward the mooring point", -100.0f, 500.0f, 180.0f, 1, 400.0f},
      {"no offset", 100.0f, 0.0f, 33.0f, 1, 100.0f},
      {"not scaled", 100.0f, 500.0f, 60.0f, 0, 1.0f},
  };
  for (const Case& c : cases) {
    equilb.YAWARM = c.yawarm;
    ergcom.REQLIB = c.reqlib;
    equilb.GOFANG = 0.25f;
    equilb.VESANG = 0.25f + c.angle_deg * kPi / 180.0f;
    EXPECT_NEAR(low_frequency_net_arm(c.scaled), c.expected, 2e-3f) << c.name;
  }
}

TEST(LowFrequencyConversion, RootsEveryVarianceOnceAndScalesModeTwo) {
  EQUILB& e = equilb;
  e.SGSTUF(14) = -4.0f;  // arrives negative: root of the absolute value
  e.SGSTUF(20) = 0.25f;
  e.SWSTUF(15) = 4.0f;   // mode 2: times the arm
  e.SWSTUF(33) = 16.0f;  // VR2UF3
  e.YWSTUF(31) = 9.0f;   // VR3UF1
  e.HVSTUF(17) = 1e-4f;  // heave, wave drift
  e.VARSWL_2() = 0.09f;
  e.VSWDG2_2() = 0.16f;
  e.VRSWL6_2() = 25.0f;
  e.SGSTUF(21) = 3.6f;  // a peak factor, not a variance
  e.SGSTUF(1) = 120.0f;
  EXPECT_FALSE(low_frequency_variances_converted());
  convert_low_frequency_variances(3.0f);
  EXPECT_TRUE(low_frequency_variances_converted());
  EXPECT_FLOAT_EQ(e.SGSTUF(14), 2.0f);
  EXPECT_FLOAT_EQ(e.SGSTUF(20), 0.5f);
  EXPECT_FLOAT_EQ(e.SWSTUF(15), 6.0f);
  EXPECT_FLOAT_EQ(e.VR2UF3(), 12.0f);
  EXPECT_FLOAT_EQ(e.VR3UF1(), 3.0f);
  EXPECT_FLOAT_EQ(e.HVSTUF(17), 0.01f);
  EXPECT_FLOAT_EQ(e.VARSWL_2(), 0.3f);
  EXPECT_FLOAT_EQ(e.VSWDG2_2(), 1.2f);
  EXPECT_FLOAT_EQ(e.VRSWL6_2(), 5.0f);
  EXPECT_FLOAT_EQ(e.SGSTUF(21), 3.6f);
  EXPECT_FLOAT_EQ(e.SGSTUF(1), 120.0f);

  // A second conversion in the same run is a program fault, and changes nothing.
  EXPECT_EQ(stop_status([] { convert_low_frequency_variances(1.0f); }), platform::kExitError);
  EXPECT_FLOAT_EQ(e.SGSTUF(14), 2.0f);
  // A new run may convert again.
  testing::reset_linked_state();
  EXPECT_FALSE(low_frequency_variances_converted());
}

TEST(LowFrequencyReportStage, WithoutLowFrequencyOutputOnlyConverts) {
  ConsoleSession session;
  testing::set_tow_fixture();
  tpcm.LOWMOT = 0;
  tpcm.v1.CATFBK = 1;
  const StageRun r = run_quasot();
  EXPECT_EQ(r.status, testing::kNoStop);
  EXPECT_EQ(r.secs[0], 0);
  EXPECT_EQ(r.secs[1], 0);
  EXPECT_EQ(r.secs[2], 0);
  EXPECT_EQ(session.screen(), "\n >>> Outputting low-frequency dynamics data...\n\n");
  EXPECT_FALSE(fs::exists(session.dir() / "LOWOUT.ktxt"));
  // The buoy offsets file is opened (and left empty) whatever LOWMOT.
  EXPECT_TRUE(platform::units().connected(21));
  EXPECT_FLOAT_EQ(equilb.SGSTUF(14), 2.0f);
  EXPECT_FLOAT_EQ(equilb.VR1UF1(), 2.0f);
  EXPECT_TRUE(low_frequency_variances_converted());
}

// The arm of the low sway-yaw mode. On a single-point mooring the mode is a
// pendulum about the mooring point (variances in rad^2): the current layout
// gives it at the mooring centroid, REQLIB from the mooring point, the
// legacy layout at midship by the law of cosines; a spread mooring's mode 2
// is a length already. A variance of 1e-4 rad^2 (or ft^2).
TEST(LowFrequencyReportStage, ModeTwoArmByMooringAndLayout) {
  struct Case {
    const char* name;
    logical spm;
    std::int32_t legacy;
    float arm;
  };
  const Case cases[] = {
      {"single point, current layout: the mean offset", 1, 0, 500.0f},
      {"single point, legacy layout: the law of cosines", 1, 1, 458.2576f},
      {"spread, current layout", 0, 0, 1.0f},
      {"spread, legacy layout", 0, 1, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::reset_linked_state();
    ConsoleSession session;
    testing::set_tow_fixture();
    tpcm.LOWMOT = 0;
    tpcm.LEGACY_ID = c.legacy;
    tpcm.v1.LSPM = c.spm;
    equilb.YAWARM = 100.0f;
    ergcom.REQLIB = 500.0f;
    equilb.GOFANG = 0.0f;
    equilb.VESANG = kPi / 3.0f;
    equilb.SWSTUF(14) = 1e-4f;
    equilb.SWSTUF(17) = 4e-4f;
    ASSERT_EQ(run_quasot().status, testing::kNoStop);
    EXPECT_NEAR(equilb.NETARM, c.arm, 2e-3f);
    EXPECT_NEAR(equilb.SWSTUF(14), 0.01f * c.arm, 2e-5f * c.arm);
    EXPECT_NEAR(equilb.SWSTUF(17), 0.02f * c.arm, 4e-5f * c.arm);
    EXPECT_FLOAT_EQ(equilb.SGSTUF(14), 2.0f);  // the surge never
  }
}

TEST(LowFrequencyReportStage, DebugTraceAndPrompts) {
  struct Case {
    std::int32_t NBUG0;
    std::size_t prompts;
    bool trace;
  };
  for (const Case c : {Case{0, 0, false}, Case{1, 2, true}, Case{2, 1, false}}) {
    testing::reset_linked_state();
    ConsoleSession session({"3", "3"});
    testing::set_tow_fixture();
    tpcm.LOWMOT = 0;
    tpcm.NBUG0 = c.NBUG0;
    tpcm.NBUG = 9;
    ASSERT_EQ(run_quasot().status, testing::kNoStop) << c.NBUG0;
    EXPECT_EQ(session.keys_left(), 2 - c.prompts) << c.NBUG0;
    EXPECT_EQ(session.screen().find(" ### In QUASOT:") != std::string::npos, c.trace) << c.NBUG0;
    EXPECT_EQ(tpcm.NBUG, c.prompts == 0 ? 0 : 3) << c.NBUG0;
  }
}

// The report file of the tow fixture, current and legacy layouts: sections
// III to V against reviewed copies (trailing blanks kept). The current
// layout goes on to the extremes stage's sections VIa and VIb; the legacy
// one takes the nonlinear mooring corrections first, which stop the run on
// this fixture (it has no energy tables).
TEST(LowFrequencyReportStage, ReportFileThenTheExtremes) {
  struct Case {
    std::int32_t LEGACY_ID;
    const char* golden;
    int status;
  };
  for (const Case c : {Case{0, "lowout_tow.ktxt", testing::kNoStop}, Case{1, "lowout_tow_legacy.ktxt", 1}}) {
    testing::reset_linked_state();
    ConsoleSession session({""});
    testing::set_tow_fixture();
    tpcm.LEGACY_ID = c.LEGACY_ID;
    const StageRun r = run_quasot();
    EXPECT_EQ(r.status, c.status) << c.golden << session.screen();
    const std::string report = ConsoleSession::read_file(session.dir() / "LOWOUT.ktxt");
    const std::string expected = testing::golden(c.golden);
    EXPECT_EQ(report.substr(0, expected.size()), expected) << c.golden;
    if (c.status != testing::kNoStop) {
      EXPECT_NE(session.screen().find(" ++> Nonzero IER =  2 in NLNCOR"), std::string::npos);
      continue;
    }
    const std::string rest = report.substr(std::min(expected.size(), report.size()));
    EXPECT_EQ(rest.rfind("\f\n  **", 0), 0u);
    EXPECT_NE(rest.find("  *********  VIa.  Low-Frequency Maximum/Minumum Line Loads Summary   ********"),
              std::string::npos);
    EXPECT_NE(rest.find("VIb.  Low-Frequency Net Vessel Motion and Load Summary"), std::string::npos);
    // Nothing paused: the report went to its file.
    EXPECT_EQ(session.screen().find("Press <RETURN>"), std::string::npos);
  }
}

TEST(LowFrequencyReportStage, EnvelopeFileNeedsTheAuxiliaryFolder) {
  struct Case {
    const char* name;
    std::int32_t CMPUTR;
    bool folder;
    int status;
    bool envelope;
  };
  const Case cases[] = {
      {"platform without export", 3, false, testing::kNoStop, false},
      // The fixture has no motion files for the damping maps' passes.
      {"folder made by the driver", 1, true, platform::kExitError, true},
      {"no folder: the access report", 1, false, platform::kExitError, false},
  };
  for (const Case& c : cases) {
    testing::reset_linked_state();
    ConsoleSession session({"", ""});
    testing::set_tow_fixture();
    tpcm.v1.WriteAuxDatFiles = 1;
    tpcm.CMPUTR = c.CMPUTR;
    // The damping passes search the case's periods before they look for
    // the motion files.
    tpcm.NWP = 3;
    for (std::int32_t i = 1; i <= 3; ++i) tpcm.T(i) = 6.0f + 2.0f * static_cast<float>(i);
    if (c.folder) fs::create_directory(session.dir() / "td_aux");
    EXPECT_EQ(run_quasot().status, c.status) << c.name;
    EXPECT_EQ(fs::exists(session.dir() / "td_aux" / "Envelope_Vis_Dat.tdax"), c.envelope) << c.name;
    // The report file is opened before the envelope file.
    EXPECT_TRUE(fs::exists(session.dir() / "LOWOUT.ktxt")) << c.name;
  }
}

// The report on the console: a pause after every page; -1 at section IV's
// pause prints sections III and IV again, with the same numbers, and roots
// nothing a second time.
TEST(LowFrequencyReportStage, PageBackAtSectionFourReprintsThreeAndFour) {
  std::vector<std::string> keys{"", "-1"};
  keys.resize(24, "");
  ConsoleSession session(keys);
  testing::set_tow_fixture();
  tpcm.IUNIT = tpcm.EDUNIT;
  const StageRun r = run_quasot();
  EXPECT_EQ(r.status, testing::kNoStop);
  const std::string& screen = session.screen();
  const std::string iii = "III.  VESSEL AND ENVIRONMENT SUMMARY";
  const std::string iv = "IV.  STATIC EQUILIBRIUM SUMMARY";
  const std::string va = "Va. LOW-FREQUENCY NORMAL MODE PROPERTIES";
  EXPECT_EQ(count_of(screen, iii), 2u);
  EXPECT_EQ(count_of(screen, iv), 2u);
  EXPECT_EQ(count_of(screen, va), 1u);
  // Every page paused, and every pause took a key.
  EXPECT_EQ(count_of(screen, "Press <RETURN> to continue: "), 24u - session.keys_left());
  // Both passes of III and IV print the same text.
  const std::size_t first = screen.find(iii), second = screen.find(iii, first + 1);
  const std::size_t first_end = screen.find("Press <RETURN>", screen.find(iv, first));
  const std::size_t second_end = screen.find("Press <RETURN>", screen.find(iv, second));
  EXPECT_EQ(screen.substr(first, first_end - first), screen.substr(second, second_end - second));
  // Converted once: the surge deviation is the root of its variance 4.
  EXPECT_FLOAT_EQ(equilb.SGSTUF(14), 2.0f);
  EXPECT_FLOAT_EQ(equilb.YWSTUF(14), 0.02f);
}

TEST(LowFrequencyReportStage, SilentReportNeverPauses) {
  ConsoleSession session;
  testing::set_tow_fixture();
  platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                         platform::Disp::Replace);
  tpcm.EDUNIT = platform::kDiagnosticsUnit;
  tpcm.IUNIT = platform::kDiagnosticsUnit;
  EXPECT_EQ(run_quasot().status, testing::kNoStop);
  const std::string diagnostics = ConsoleSession::read_file(session.dir() / "Diagnostics.ktxt");
  EXPECT_EQ(count_of(diagnostics, "III.  VESSEL AND ENVIRONMENT SUMMARY"), 1u);
  EXPECT_NE(diagnostics.find("Vb.  LOW-FREQUENCY SINGLE-AMPLITUDE DYNAMICS SUMMARY"), std::string::npos);
  EXPECT_EQ(diagnostics.find("Press <RETURN>"), std::string::npos);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
