// Stage S5 of the run on records set by hand: the folder of the support
// files, the snapshot of the vessel-motion state and its restore, and what
// the driver writes and fills around the excursion stage.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "excursions/lf_tow_fixture.hpp"
#include "excursions/quasot.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/himem.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/pascom.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "run/excursion_stage.hpp"
#include "run/run_outcome.hpp"
#include "run/vessel_passes.hpp"
#include "session/towed.hpp"
#include "support/linked_state.hpp"
#include "support/console_session.hpp"
#include "support/file_size_limit.hpp"
#include "support/full_run_case.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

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

// Nothing is written outside the case's folder: a "td_aux" that is a link
// (to a folder elsewhere, or to nothing) or no folder stops the run with the
// file-access report, and what it names is left as it was.
TEST(ExcursionStageDriver, AuxiliaryFolderIsNeverALinkOrAFile) {
  struct Case {
    const char* name;
    void (*make)(const fs::path& aux, const fs::path& elsewhere);
    const char* fault;  // as the stop's cause gives it
  };
  const Case cases[] = {
      {"link to a folder elsewhere", [](const fs::path& aux, const fs::path& elsewhere) {
         fs::create_directory(elsewhere);
         fs::create_directory_symlink(elsewhere, aux);
       }, "a link"},
      {"link to nothing", [](const fs::path& aux, const fs::path& elsewhere) {
         fs::create_directory_symlink(elsewhere, aux);
       }, "a link"},
      {"link to a folder here", [](const fs::path& aux, const fs::path&) {
         fs::create_directory(aux.parent_path() / "aux_here");
         fs::create_directory_symlink("aux_here", aux);
       }, "a link"},
      {"file", [](const fs::path& aux, const fs::path&) { ConsoleSession::write_file(aux, "not a folder\n"); },
       "not a folder"},
      {"pipe", [](const fs::path& aux, const fs::path&) { ::mkfifo(aux.c_str(), 0600); }, "not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConsoleSession session({""});
    tpcm.EDUNIT = 6;
    const fs::path aux = session.dir() / "td_aux";
    const fs::path elsewhere = session.dir().parent_path() / (session.dir().filename().string() + "-elsewhere");
    c.make(aux, elsewhere);
    const auto stop = testing::stop_of([] { make_aux_folder(); });
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->status, platform::kExitError);
    EXPECT_EQ(stop->cause, std::string("File not found or file access error in HARLOX: td_aux (") + c.fault + ")");
    EXPECT_FALSE(fs::is_directory(fs::symlink_status(aux)));
    fs::remove_all(elsewhere);
  }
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
  snapshot.take(kSnapshotMotionFiles);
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

TEST(ExcursionStageDriver, TheSnapshotHoldsTheMotionFilesOfThePasses) {
  ConsoleSession session;
  tpcm.ISPM = kRoleTug;
  EXPECT_EQ(motion_files_of_passes(2),
            (std::vector<std::string_view>{"LINEANG", "TUGSTERN", "BARGEBOW", "RELMOT"}));
  EXPECT_EQ(motion_files_of_passes(1), (std::vector<std::string_view>{"LINEANG", "TUGSTERN"}));
}

// What lies under a motion file's name and is no file of this run's passes
// (a single vessel's run writes no "BARGEBOW" and no "RELMOT"): the snapshot
// neither reads it nor writes it, whatever it is.
TEST(ExcursionStageDriver, NamesTheRunDidNotWriteAreLeftAlone) {
  ConsoleSession session;
  tpcm.ISPM = kRoleTug;
  const fs::path outside = session.dir() / "elsewhere";
  fs::create_directory(outside);
  ConsoleSession::write_file(outside / "theirs", "not a motion file\n");
  ConsoleSession::write_file("LINEANG", "angles\n");
  ConsoleSession::write_file("TUGSTERN", "stern\n");
  ASSERT_EQ(::mkfifo("RELMOT", 0600), 0);
  fs::create_symlink("/dev/zero", "BARGEBOW");

  VesselStateSnapshot snapshot;
  snapshot.take(motion_files_of_passes(1));
  ConsoleSession::write_file("LINEANG", "changed by the sweep\n");
  fs::remove("TUGSTERN");
  snapshot.restore();
  EXPECT_EQ(ConsoleSession::read_file("LINEANG"), "angles\n");
  EXPECT_EQ(ConsoleSession::read_file("TUGSTERN"), "stern\n");
  EXPECT_TRUE(fs::is_fifo("RELMOT"));
  EXPECT_EQ(fs::read_symlink("BARGEBOW"), "/dev/zero");

  // Left by an earlier run as a folder and as a link out of the folder.
  fs::remove("RELMOT");
  fs::create_directory("RELMOT");
  fs::remove("BARGEBOW");
  fs::create_symlink(outside / "theirs", "BARGEBOW");
  snapshot.take(motion_files_of_passes(1));
  snapshot.restore();
  EXPECT_TRUE(fs::is_directory("RELMOT"));
  EXPECT_TRUE(fs::is_symlink("BARGEBOW"));
  EXPECT_EQ(ConsoleSession::read_file(outside / "theirs"), "not a motion file\n");
}

// A file of this run that is no longer a regular file when the snapshot is
// taken is reported and ends the run at once; one replaced by a link while
// the stage ran is put back in place of the link, not through it.
TEST(ExcursionStageDriver, KeptFilesAreReadAsRegularFilesAndWrittenInPlace) {
  struct Case {
    const char* what;
    void (*make)(const fs::path& outside);
  };
  const Case cases[] = {
      {"a FIFO", [](const fs::path&) { ASSERT_EQ(::mkfifo("RELMOT", 0600), 0); }},
      {"a link to a device", [](const fs::path&) { fs::create_symlink("/dev/zero", "RELMOT"); }},
      {"a link to a file", [](const fs::path& outside) { fs::create_symlink(outside / "theirs", "RELMOT"); }},
      {"a folder", [](const fs::path&) { fs::create_directory("RELMOT"); }},
  };
  for (const Case& c : cases) {
    ConsoleSession session({""});
    tpcm.EDUNIT = 6;
    const fs::path outside = session.dir() / "elsewhere";
    fs::create_directory(outside);
    ConsoleSession::write_file(outside / "theirs", "not a motion file\n");
    c.make(outside);
    VesselStateSnapshot snapshot;
    EXPECT_EQ(stop_status([&] { snapshot.take(kSnapshotMotionFiles); }), platform::kExitError) << c.what;
    EXPECT_NE(session.screen().find(" ++> File not found or file access error in HARLOX\n     File name: RELMOT"),
              std::string::npos)
        << c.what << session.screen();
    EXPECT_EQ(ConsoleSession::read_file(outside / "theirs"), "not a motion file\n") << c.what;
  }

  ConsoleSession session;
  const fs::path outside = session.dir() / "elsewhere";
  fs::create_directory(outside);
  ConsoleSession::write_file(outside / "theirs", "not a motion file\n");
  ConsoleSession::write_file("RELMOT", "relative\n");
  VesselStateSnapshot snapshot;
  snapshot.take(kSnapshotMotionFiles);
  fs::remove("RELMOT");
  fs::create_symlink(outside / "theirs", "RELMOT");
  snapshot.restore();
  EXPECT_FALSE(fs::is_symlink("RELMOT"));
  EXPECT_EQ(ConsoleSession::read_file("RELMOT"), "relative\n");
  EXPECT_EQ(ConsoleSession::read_file(outside / "theirs"), "not a motion file\n");
}

// A motion file the file system refuses to take back (a file-size limit
// here, as a full disk) stops the run naming the file and the reason.
TEST(ExcursionStageDriver, AMotionFileThatCannotBePutBackStopsNamingTheReason) {
  constexpr int kOtherStop = 99;
  ConsoleSession session({""});
  tpcm.EDUNIT = 6;
  ConsoleSession::write_file("RELMOT", std::string(2000, 'r'));
  VesselStateSnapshot snapshot;
  snapshot.take(kSnapshotMotionFiles);
  const int status = testing::with_file_size_limit(1000, [&] {
    const auto stop = testing::stop_of([&] { snapshot.restore(); });
    const bool expected =
        stop && stop->cause == "File not found or file access error in HARLOX: RELMOT (file too large)";
    return expected ? stop->status : kOtherStop;
  });
  EXPECT_EQ(status, platform::kExitError);
}

// A file out of the folder that a run must not write: not even rewritten
// with its own bytes.
const fs::file_time_type kLongAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
bool untouched(const fs::path& p) {
  return ConsoleSession::read_file(p) == "not a motion file\n" && fs::last_write_time(p) == kLongAgo;
}

// The whole run of the barge treated as an anchor, in a folder where an
// earlier run or anything else left entries under the names of the tow's
// second vessel: the run ends as in a clean folder, with the same reports,
// and every entry stays as it was.
TEST(ExcursionStageDriver, AOneVesselRunLeavesTheTowsOtherMotionFilesAlone) {
  struct Case {
    const char* what;
    void (*make)(const fs::path& outside);
    bool (*kept)(const fs::path& outside);
  };
  const Case cases[] = {
      {"a FIFO named RELMOT", [](const fs::path&) { ASSERT_EQ(::mkfifo("RELMOT", 0600), 0); },
       [](const fs::path&) { return fs::is_fifo("RELMOT"); }},
      {"BARGEBOW linked to a device", [](const fs::path&) { fs::create_symlink("/dev/zero", "BARGEBOW"); },
       [](const fs::path&) { return fs::read_symlink("BARGEBOW") == "/dev/zero"; }},
      {"RELMOT linked to a file out of the folder",
       [](const fs::path& outside) { fs::create_symlink(outside / "theirs", "RELMOT"); },
       [](const fs::path& outside) { return fs::is_symlink("RELMOT") && untouched(outside / "theirs"); }},
      {"a folder named RELMOT", [](const fs::path&) { fs::create_directory("RELMOT"); },
       [](const fs::path&) { return fs::is_directory("RELMOT"); }},
  };
  // The reports of a run, by name.
  const auto run = [](const Case* c) {
    ConsoleSession session(testing::whole_run_keys());
    EXPECT_EQ(stop_status(TOWED), 0) << session.screen();
    testing::reset_linked_state();
    testing::rewrite_saved_case([](TPCM& t) { t.v1.IANC = 1; });
    const fs::path outside = session.dir() / "elsewhere";
    fs::create_directory(outside);
    ConsoleSession::write_file(outside / "theirs", "not a motion file\n");
    fs::last_write_time(outside / "theirs", kLongAgo);
    if (c != nullptr) c->make(outside);
    testing::reset_linked_state();
    session.keyboard({});
    const testing::RunOutcome out = testing::run_harlox(session, {"-s"});
    EXPECT_EQ(out.status, 0) << (c ? c->what : "clean") << out.error;
    if (c != nullptr) {
      EXPECT_TRUE(c->kept(outside)) << c->what;
    }
    std::map<std::string, std::string> reports;
    for (const auto& e : fs::directory_iterator(session.dir())) {
      if (e.path().extension() == ".ktxt") reports[e.path().filename().string()] = ConsoleSession::read_file(e.path());
    }
    testing::reset_linked_state();
    return reports;
  };
  const std::map<std::string, std::string> clean = run(nullptr);
  ASSERT_TRUE(clean.contains("XCLDAT.ktxt"));
  for (const Case& c : cases) EXPECT_EQ(run(&c), clean) << c.what;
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
      "     The summary shows no low-frequency motion: LF_RMS 0, LF_Max and LF_Min the\n"
      "     mean, no low-frequency hinge angles; its vessel load rows (VFx to VMxy) stay\n"
      "     empty and VFz shows only the still-water vertical mooring load, reversed.\n";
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
    // The vessel's turnarounds of every offset level are its mean pose.
    const EQUILB& e = equilb;
    const OUTCOM& o = outcom;
    ASSERT_NE(e.XCGVAR, 0.0f);
    ASSERT_NE(e.VESANG, 0.0f);
    for (int level = 1; level <= 3; ++level) {
      for (const FArray<float, 4, 3>* pose : {&o.GXMAXQ, &o.GYMAXQ, &o.GXMINQ, &o.GYMINQ}) {
        EXPECT_EQ((*pose)(1, level), e.XCGVAR);
        EXPECT_EQ((*pose)(2, level), e.YCGVAR);
        EXPECT_EQ((*pose)(3, level), e.VESANG);
        EXPECT_EQ((*pose)(4, level), e.ZCGVAR);
      }
      EXPECT_EQ(o.YAWMAX(level), e.VESANG);
      EXPECT_EQ(o.YAWMIN(level), e.VESANG);
      EXPECT_EQ(o.BXMAX(level), e.XCGVAR);
      EXPECT_EQ(o.BXMIN(level), e.XCGVAR);
      EXPECT_EQ(o.BYMAX(level), e.YCGVAR);
      EXPECT_EQ(o.BYMIN(level), e.YCGVAR);
    }
    EXPECT_FALSE(fs::exists(session.dir() / "td_aux"));
    testing::reset_linked_state();
  }
}

// The driver makes the folder of the support files, and the export writes
// into it: the envelope file, then the sea's drift-force spectra. The
// fixture has no hull responses, and its spectra hold no numbers: the pair
// is left under its building names, never put in place for a later run to
// reuse, and the run stops naming the file.
TEST(ExcursionStageDriver, TheExportWritesIntoTheFolderItMade) {
  ConsoleSession session({"", "", "", "", "", ""});
  testing::set_tow_fixture();
  tpcm.v1.WriteAuxDatFiles = 1;
  // The damping passes search the case's periods before they look for the
  // motion files.
  tpcm.NWP = 3;
  for (std::int32_t i = 1; i <= 3; ++i) tpcm.T(i) = 6.0f + 2.0f * static_cast<float>(i);
  const RunOptions options;
  const std::optional<platform::ProgramStop> stop =
      testing::stop_of([&] { run_excursion_stage(excursion_plan(true), options); });
  ASSERT_TRUE(stop.has_value());
  EXPECT_EQ(stop->status, platform::kExitError);
  EXPECT_EQ(stop->cause, "td_aux/Var_Wv_Fspec.tdax.part, line 2: a field is not a number: \"NaN\"");
  EXPECT_TRUE(fs::is_directory(session.dir() / "td_aux"));
  EXPECT_TRUE(fs::exists(session.dir() / "td_aux" / "Envelope_Vis_Dat.tdax"));
  for (const char* name : {"Var_Wv_Fspec.tdax", "Var_WvRfl_Fspec.tdax"}) {
    EXPECT_TRUE(fs::exists(session.dir() / "td_aux" / (std::string(name) + ".part"))) << name;
    EXPECT_FALSE(fs::exists(session.dir() / "td_aux" / name)) << name;
  }
  EXPECT_FALSE(fs::exists(session.dir() / "td_aux" / "Moor_Force_Map.tdax"));
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
