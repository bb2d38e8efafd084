// Stage S5 of the run on records set by hand: the folder of the support
// files, the snapshot of the vessel-motion state and its restore, and what
// the driver writes and fills around the excursion stage.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "excursions/lf_tow_fixture.hpp"
#include "excursions/quasot.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/himem.hpp"
#include "records/lincom.hpp"
#include "records/pascom.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "run/excursion_stage.hpp"
#include "support/linked_state.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {

namespace fs = std::filesystem;
using testing::ConsoleSession;
using testing::stop_status;

template <class T>
bool same_bytes(const T& a, const T& b) {
  return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof(T)) == 0;
}

// Copies of every record of the snapshot, for byte comparison.
struct Copies {
  std::unique_ptr<HIMEM> h = std::make_unique<HIMEM>(himem);
  std::unique_ptr<WAVCOM> w = std::make_unique<WAVCOM>(wavcom);
  std::unique_ptr<PASCOM> p = std::make_unique<PASCOM>(pascom);
  std::unique_ptr<CATCOM> c = std::make_unique<CATCOM>(catcom);
  std::unique_ptr<SINES> s = std::make_unique<SINES>(sines);
  std::unique_ptr<LINCOM> l = std::make_unique<LINCOM>(lincom);
  std::unique_ptr<TPCM> t = std::make_unique<TPCM>(tpcm);
};

TEST(ExcursionStageDriver, AuxiliaryFolderIsMadeOnceAndNeverOverAFile) {
  ConsoleSession session({""});
  tpcm.EDUNIT = 6;
  make_aux_folder();
  EXPECT_TRUE(fs::is_directory(session.dir() / "td_aux"));
  // An existing folder and what it holds stay.
  ConsoleSession::write_file(session.dir() / "td_aux" / "WndSpec.tdax", "kept\n");
  make_aux_folder();
  EXPECT_EQ(ConsoleSession::read_file(session.dir() / "td_aux" / "WndSpec.tdax"), "kept\n");

  fs::remove_all(session.dir() / "td_aux");
  ConsoleSession::write_file(session.dir() / "td_aux", "not a folder\n");
  EXPECT_EQ(stop_status([] { make_aux_folder(); }), platform::kExitError);
  EXPECT_NE(session.screen().find("td_aux"), std::string::npos);
  EXPECT_EQ(ConsoleSession::read_file(session.dir() / "td_aux"), "not a folder\n");
}

// A stand-in for the stage: it changes every part of the kept state, as the
// export's map sweep does, and stores results of its own.
void fake_stage_changes_everything() {
  himem.ROTVES(2, 3) = 3.5f;
  wavcom.TPK = 99.0f;
  std::memset(static_cast<void*>(&pascom), 0x5a, 64);
  std::memset(static_cast<void*>(&catcom), 0x33, 64);
  sines.HOVERD = -1.0f;
  lincom.RANCP(3) = 777.0f;   // the mean pose: part of the kept state
  lincom.ANGDPP(2) = 45.0f;
  tpcm.NSEAHG = 9;
  tpcm.LFORCE = 4;
  // Results of the stage.
  lincom.REXTRM(3, 2, 1) = 512.0f;
  lincom.ZEXTRM(3, 2, 2) = -8.0f;
  lincom.RANCK(3) = 498.0f;
  lincom.RSNPMX(1) = 505.0f;
  lincom.AYMINQ(4, 5) = 12.0f;
  lincom.MAXEXP = 3;
  ConsoleSession::write_file("LINEANG", "changed by the sweep\n");
  ConsoleSession::write_file("RELMOT", "written by the sweep\n");
  fs::remove("TUGSTERN");
}

TEST(ExcursionStageDriver, RestoreGivesBackEveryByteButTheStageResults) {
  ConsoleSession session;
  tpcm.NSEAHG = 2;
  tpcm.LFORCE = 1;
  lincom.RANCP(3) = 500.0f;
  sines.HOVERD = 25.0f;
  wavcom.TPK = 11.0f;
  ConsoleSession::write_file("LINEANG", "pose of the mean\n");
  ConsoleSession::write_file("TUGSTERN", std::string("\x01\x02\x00\x03", 4));
  ConsoleSession::write_file("BARGEBOW", "barge bow\n");
  const Copies before;

  VesselStateSnapshot snapshot;
  snapshot.take();
  fake_stage_changes_everything();
  snapshot.restore();

  EXPECT_TRUE(same_bytes(himem, *before.h));
  EXPECT_TRUE(same_bytes(wavcom, *before.w));
  EXPECT_TRUE(same_bytes(pascom, *before.p));
  EXPECT_TRUE(same_bytes(catcom, *before.c));
  EXPECT_TRUE(same_bytes(sines, *before.s));
  EXPECT_TRUE(same_bytes(tpcm, *before.t));
  EXPECT_FLOAT_EQ(lincom.RANCP(3), 500.0f);
  EXPECT_FLOAT_EQ(lincom.ANGDPP(2), 0.0f);
  EXPECT_EQ(ConsoleSession::read_file("LINEANG"), "pose of the mean\n");
  EXPECT_EQ(ConsoleSession::read_file("TUGSTERN"), std::string("\x01\x02\x00\x03", 4));
  EXPECT_EQ(ConsoleSession::read_file("BARGEBOW"), "barge bow\n");
  EXPECT_FALSE(fs::exists("RELMOT"));
  // The stage's own results stay.
  EXPECT_FLOAT_EQ(lincom.REXTRM(3, 2, 1), 512.0f);
  EXPECT_FLOAT_EQ(lincom.ZEXTRM(3, 2, 2), -8.0f);
  EXPECT_FLOAT_EQ(lincom.RANCK(3), 498.0f);
  EXPECT_FLOAT_EQ(lincom.RSNPMX(1), 505.0f);
  EXPECT_FLOAT_EQ(lincom.AYMINQ(4, 5), 12.0f);
  EXPECT_EQ(lincom.MAXEXP, 3);
  // Everything else in LINCOM is the kept state again.
  LINCOM& l = lincom;
  l.REXTRM(3, 2, 1) = 0.0f;
  l.ZEXTRM(3, 2, 2) = 0.0f;
  l.RANCK(3) = 0.0f;
  l.RSNPMX(1) = 0.0f;
  l.AYMINQ(4, 5) = 0.0f;
  l.MAXEXP = 0;
  EXPECT_TRUE(same_bytes(lincom, *before.l));
}

StepPlan excursion_plan(bool export_files) {
  StepPlan plan;
  plan.stages = {Stage::QUASOT};
  plan.snapshot = true;
  plan.export_files = export_files;
  return plan;
}

TEST(ExcursionStageDriver, WithoutLowFrequencyOutputTheLevelsTakeTheMeanPose) {
  struct Case {
    std::int32_t EXLOUT;
    bool note;
  };
  const std::string note =
      " ++> LOWMOT is 0: no low-frequency extremes.\n"
      "     The line loads of offset cases 1 to 3 are those at the mean position.\n"
      "     The summary's LF_RMS columns, the LF_Max and LF_Min columns of its motion,\n"
      "     node and hinge rows, and its vessel load rows (VFx to VMxy) stay empty.\n";
  for (const Case c : {Case{1, true}, Case{0, false}}) {
    ConsoleSession session;
    testing::set_tow_fixture();
    tpcm.LOWMOT = 0;
    tpcm.EXLOUT = c.EXLOUT;
    lincom.RANCP(2) = 480.0f;
    lincom.ZANCP(2) = -290.0f;
    const RunOptions options;
    StepPlan plan = excursion_plan(false);
    plan.mean_levels = true;
    ASSERT_EQ(stop_status([&] { run_excursion_stage(plan, options); }), testing::kNoStop);
    EXPECT_EQ(session.screen().find(note) != std::string::npos, c.note) << session.screen();
    EXPECT_TRUE(low_frequency_variances_converted());
    for (int level = 1; level <= 6; ++level) {
      for (int side = 1; side <= 2; ++side) {
        EXPECT_FLOAT_EQ(lincom.REXTRM(2, level, side), 480.0f);
        EXPECT_FLOAT_EQ(lincom.ZEXTRM(2, level, side), -290.0f);
      }
    }
    EXPECT_FALSE(fs::exists(session.dir() / "td_aux"));
    testing::reset_linked_state();
  }
}

// The mooring side of the squall export is not in this build: a run that
// asks for the support files gets the envelope file, then that stop.
// The fixture has no motion files: the mooring maps are put in place, and
// the damping maps' vessel passes stop at the first one, leaving no damping
// map under its own name.
TEST(ExcursionStageDriver, TheExportWritesIntoTheFolderItMade) {
  ConsoleSession session({"", "", "", "", "", ""});
  testing::set_tow_fixture();
  tpcm.v1.WriteAuxDatFiles = 1;
  // The damping passes search the case's periods before they look for the
  // motion files.
  tpcm.NWP = 3;
  for (std::int32_t i = 1; i <= 3; ++i) tpcm.T(i) = 6.0f + 2.0f * static_cast<float>(i);
  const RunOptions options;
  EXPECT_EQ(stop_status([&] { run_excursion_stage(excursion_plan(true), options); }), platform::kExitError);
  EXPECT_TRUE(fs::is_directory(session.dir() / "td_aux"));
  EXPECT_TRUE(fs::exists(session.dir() / "td_aux" / "Envelope_Vis_Dat.tdax"));
  EXPECT_TRUE(fs::exists(session.dir() / "td_aux" / "Moor_Force_Map.tdax"));
  EXPECT_FALSE(fs::exists(session.dir() / "td_aux" / "Fairlead_Load_Map.tdax"));
  EXPECT_NE(session.screen().find(" ++> File not found or file access error in LDAMP"), std::string::npos)
      << session.screen();
}

}  // namespace
}  // namespace harlox
