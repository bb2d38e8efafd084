// Whole runs of a tow in a sea with the squall program's support files:
// every family written into "td_aux", the reuse of the maps on the next
// runs, and the state the later stages read, which is the same with and
// without the export.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "records/catcom.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/forcemodel.hpp"
#include "records/himem.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/pascom.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "lines/fmoor.hpp"
#include "lines/lindrv.hpp"
#include "platform/units.hpp"
#include "records/tow_vessels.hpp"
#include "run/excursion_stage.hpp"
#include "statics/lindrg.hpp"
#include "statics/towline_end.hpp"
#include "tdexport/net_damping.hpp"
#include "run/run_outcome.hpp"
#include "support/console_session.hpp"
#include "support/capture_unit.hpp"
#include "support/towline_reading.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

namespace fs = std::filesystem;
using testing::count_of;
using testing::file_text;

// An 8 ft Pierson-Moskowitz sea of 9 s from ahead of the barge (the tanker
// drift model, which needs no file); the run ends after the excursion stage.
void sea_without_later_stages(TPCM& t, float height, std::int32_t export_files) {
  testing::sea_from_ahead(t);
  t.SWHT(1) = height;
  t.v1.LDYN = 0;
  t.EXLOUT = 0;
  t.v1.WriteAuxDatFiles = export_files;
}

const char* const kMooringFamily[] = {"Moor_Force_Map.tdax", "OneLine_Force_Map.tdax"};
const char* const kDampingFamily[] = {"WF_Line_Damping_Map.tdax", "Line_Quad_Cof_Map.tdax", "Line_Mass_Map.tdax",
                                      "Fairlead_Load_Map.tdax"};
const char* const kAllMaps[] = {"Moor_Force_Map.tdax",      "OneLine_Force_Map.tdax", "WF_Line_Damping_Map.tdax",
                                "Line_Quad_Cof_Map.tdax",   "Line_Mass_Map.tdax",     "Fairlead_Load_Map.tdax"};

// Every map as a run left it, with its time put an hour back so that a
// rewrite shows.
struct Maps {
  std::map<std::string, std::string> bytes;
  std::map<std::string, fs::file_time_type> stamps;
};
Maps keep_maps(const testing::ConsoleSession& s) {
  Maps m;
  for (const char* name : kAllMaps) {
    const fs::path p = s.dir() / "td_aux" / name;
    m.bytes[name] = testing::ConsoleSession::read_file(p);
    const auto stamp = fs::last_write_time(p) - std::chrono::hours(1);
    fs::last_write_time(p, stamp);
    m.stamps[name] = stamp;
  }
  return m;
}
bool kept(const testing::ConsoleSession& s, const Maps& m, const char* name) {
  const fs::path p = s.dir() / "td_aux" / name;
  return fs::last_write_time(p) == m.stamps.at(name) && testing::ConsoleSession::read_file(p) == m.bytes.at(name);
}

testing::RunOutcome run_tow(testing::ConsoleSession& session, float height, std::int32_t export_files,
                            std::int32_t force_rebuilds = 0) {
  testing::reset_linked_state();
  testing::new_case();
  testing::valid_tow();
  sea_without_later_stages(tpcm, height, export_files);
  tpcm.v1.ForceAllRebuilds = force_rebuilds;
  testing::write_case_files();
  return testing::run_harlox(session, {"-s"});
}

TEST(TimeDomainExportRun, EveryFamilyAndItsReuse) {
  testing::ConsoleSession session;
  testing::RunOutcome out = run_tow(session, 8.0f, 1);
  std::string console = file_text(session, "Diagnostics.ktxt");
  ASSERT_EQ(out.status, 0) << console << out.error;
  EXPECT_NE(console.find(" >>> Bristalon: building mooring force map..."), std::string::npos);
  EXPECT_NE(console.find(" >>> End Bristalon mooring maps preparation..."), std::string::npos);
  const std::string map = file_text(session, "td_aux/Moor_Force_Map.tdax");
  EXPECT_EQ(count_of(map, "\n"), 1u + 35937u);
  // The tow has one line: its table follows the single-line header.
  EXPECT_EQ(count_of(file_text(session, "td_aux/OneLine_Force_Map.tdax"), "\n"),
            1u + static_cast<std::size_t>(tpcm.v1.NTAB));
  EXPECT_NE(file_text(session, "td_aux/TD_Environment.tdax").find(" Xspan_Yspan"), std::string::npos);
  for (const char* name : kDampingFamily) {
    EXPECT_GT(count_of(file_text(session, std::string("td_aux/") + name), "\n"), 1u) << name;
  }
  for (const auto& e : fs::directory_iterator(session.dir() / "td_aux")) {
    EXPECT_NE(e.path().extension(), ".part") << e.path();
  }

  // The same case again keeps every map.
  Maps maps = keep_maps(session);
  out = run_tow(session, 8.0f, 1);
  console = file_text(session, "Diagnostics.ktxt");
  ASSERT_EQ(out.status, 0) << console << out.error;
  for (const char* name : kAllMaps) EXPECT_TRUE(kept(session, maps, name)) << name;
  EXPECT_EQ(console.find("building mooring force map"), std::string::npos);

  // A new sea rebuilds the damping family only.
  maps = keep_maps(session);
  out = run_tow(session, 9.0f, 1);
  ASSERT_EQ(out.status, 0) << file_text(session, "Diagnostics.ktxt") << out.error;
  for (const char* name : kMooringFamily) EXPECT_TRUE(kept(session, maps, name)) << name;
  for (const char* name : kDampingFamily) EXPECT_FALSE(kept(session, maps, name)) << name;

  // Rebuilds forced: both families.
  maps = keep_maps(session);
  out = run_tow(session, 9.0f, 1, 1);
  ASSERT_EQ(out.status, 0) << file_text(session, "Diagnostics.ktxt") << out.error;
  for (const char* name : kAllMaps) {
    EXPECT_FALSE(fs::last_write_time(session.dir() / "td_aux" / name) == maps.stamps.at(name)) << name;
  }
}

// The state the later stages read after the excursion stage: the records
// and the motion files, byte for byte.
struct StateAfterStage {
  std::map<std::string, std::vector<unsigned char>> records;
  std::map<std::string, std::string> files;
};

template <class R>
std::vector<unsigned char> bytes_of(const R& r) {
  std::vector<unsigned char> b(sizeof(R));
  std::memcpy(b.data(), static_cast<const void*>(&r), sizeof(R));
  return b;
}

StateAfterStage state_after_stage(const testing::ConsoleSession& session) {
  StateAfterStage s;
  // The input that differs between the two runs.
  TPCM t = tpcm;
  t.v1.WriteAuxDatFiles = 0;
  s.records["TPCM"] = bytes_of(t);
  s.records["EQUILB"] = bytes_of(equilb);
  s.records["OUTCOM"] = bytes_of(outcom);
  s.records["LINCOM"] = bytes_of(lincom);
  s.records["HIMEM"] = bytes_of(himem);
  s.records["WAVCOM"] = bytes_of(wavcom);
  s.records["PASCOM"] = bytes_of(pascom);
  s.records["CATCOM"] = bytes_of(catcom);
  s.records["SINES"] = bytes_of(sines);
  for (std::string_view name : kSnapshotMotionFiles) {
    const fs::path p = session.dir() / std::string(name);
    s.files[std::string(name)] = fs::exists(p) ? testing::ConsoleSession::read_file(p) : "(none)";
  }
  return s;
}

// The first differing word of a record, for the failure message.
std::string first_difference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  for (std::size_t i = 0; i + 4 <= a.size(); i += 4) {
    if (std::memcmp(&a[i], &b[i], 4) != 0) return "word " + std::to_string(i / 4 + 1);
  }
  return "none";
}

TEST(TimeDomainExportRun, TheLaterStagesSeeTheSameState) {
  StateAfterStage without, with;
  {
    testing::ConsoleSession session;
    const testing::RunOutcome out = run_tow(session, 8.0f, 0);
    ASSERT_EQ(out.status, 0) << file_text(session, "Diagnostics.ktxt") << out.error;
    without = state_after_stage(session);
  }
  {
    testing::ConsoleSession session;
    const testing::RunOutcome out = run_tow(session, 8.0f, 1);
    ASSERT_EQ(out.status, 0) << file_text(session, "Diagnostics.ktxt") << out.error;
    ASSERT_TRUE(fs::exists(session.dir() / "td_aux" / "Fairlead_Load_Map.tdax"));
    with = state_after_stage(session);
  }
  for (const auto& [name, bytes] : without.records) {
    EXPECT_TRUE(bytes == with.records[name]) << name << ": " << first_difference(bytes, with.records[name]);
  }
  for (const auto& [name, bytes] : without.files) EXPECT_EQ(bytes, with.files[name]) << name;
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// The damping map's vessel passes at the tow's mean pose write the
// "LINEANG" of the low-frequency solver's barge pass: the towline seen
// from the barge at the mean heading (not the opposite direction).
TEST(TimeDomainExportRun, DampingPassAtTheMeanPoseWritesTheSolversLineAngles) {
  testing::ConsoleSession session;
  const testing::RunOutcome out = run_tow(session, 8.0f, 0);
  ASSERT_EQ(out.status, 0) << file_text(session, "Diagnostics.ktxt") << out.error;
  const std::string solver = file_text(session, "LINEANG");
  ASSERT_FALSE(solver.empty());
  // The directions the map's line geometry gives at the mean pose.
  std::array<float, kMaxLines> distance{}, direction{}, depth{};
  float fx = 0, fy = 0, fz = 0, tx = 0, ty = 0, tz = 0;
  const float pose[3] = {equilb.XCGVAR, equilb.YCGVAR, equilb.VESANG};
  const TPCM& t = tpcm;
  const LINCOM& l = lincom;
  FMOOR(fx, fy, fz, tx, ty, tz, pose, pose[2], t.v1.VESAN0, equilb.TRTNGL, equilb.TRTNG0, l.HLOD.data(),
        t.ANGDEP.data(), direction.data(), l.ANCDST, l.TOPTEN, l.BOTLEN, l.TOPANG, l.BOTANG, l.MIDLYR, l.RANC.data(),
        distance.data(), t.RFLD.data(), l.LINEID.data(), 1, t.NLIN, t.v1.NTAB, 0.0f, 0.0f, 0.0f, 0,
        platform::kDiagnosticsUnit, platform::kKeyboardUnit, kNoLineGeometry, t.v1.XSALM, t.v1.LSPM);
  // The span and height of the mean state (the map's own grid need not hold
  // the mean pose); the directions are the geometry's.
  for (std::int32_t L = 1; L <= t.NLIN; ++L) distance[L - 1] = l.RANCP(L), depth[L - 1] = l.ZANCP(L);
  platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                         platform::Disp::Replace);
  platform::units().open(1240, "damping.txt", platform::Form::Formatted, platform::Disp::Replace);
  platform::units().open(1241, "fairleads.txt", platform::Form::Formatted, platform::Disp::Replace);
  GET_NET_WF_DAMP(pose[0], pose[1], pose[2], 1240, 1241, distance.data(), direction.data(), depth.data(), 0, pose);
  platform::units().close(1240);
  platform::units().close(1241);
  // The same records; the directions agree to the rounding of their two
  // ways of computing (the solver keeps the towline's, the map recomputes
  // it from the pose).
  const std::string map = file_text(session, "LINEANG");
  ASSERT_EQ(map.size(), solver.size());
  ASSERT_EQ(map.substr(0, 4), solver.substr(0, 4));
  for (std::size_t i = 4; i + 4 <= map.size(); i += 4) {
    float a = 0, b = 0;
    std::memcpy(&a, map.data() + i, 4);
    std::memcpy(&b, solver.data() + i, 4);
    EXPECT_NEAR(a, b, 1e-5f) << "word " << i / 4 + 1;
  }
  // The map's later poses clear only the words such a pass reaches: that
  // must leave the store as a whole reset does.
  clear_after_pass(tpcm.v1.NACC);
  const auto* word = reinterpret_cast<const std::int32_t*>(&himem);
  const std::int32_t* left = std::find_if(word, word + kHimemWords, [](std::int32_t w) { return w != 0; });
  EXPECT_EQ(left - word, kHimemWords) << "first word left after the clear";
}

// The stages that evaluate the barge (the export's maps among them) see the
// towline from the barge's end, its fairlead on the barge's towpoint; the
// line solutions they make must still span the towline's own height, the
// tug's towpoint above the barge's, as the line characteristics of
// "HAROUT.ktxt" print it.
TEST(TimeDomainExportRun, TheBargesViewKeepsTheTowlinesHeight) {
  testing::ConsoleSession session;
  const testing::RunOutcome out = run_tow(session, 8.0f, 0);
  ASSERT_EQ(out.status, 0) << file_text(session, "Diagnostics.ktxt") << out.error;
  const auto printed = testing::after(testing::split_lines(file_text(session, "HAROUT.ktxt")),
                                      "Endpoint vertical separation =");
  ASSERT_TRUE(printed && !printed->empty());
  LINCOM& l = lincom;
  const BargeTowlineEnd barge_end;
  ASSERT_TRUE(barge_end.active());
  // A span from the fairlead there would be the barge's own.
  ASSERT_GT(std::fabs(tpcm.RFLD(3, 1) - tug_block(tpcm).TLNHT), 1.0f);
  struct Reader {
    const char* what;
    void (*solve)();
  };
  const Reader readers[] = {
      {"the line derivative tables", [] { LINDRV(lincom.RANCP.data(), lincom.ZANCP.data()); }},
      {"the line drag", [] { line_drag_at_stored_geometry(1, tpcm.NLIN); }},
  };
  for (const Reader& r : readers) {
    SCOPED_TRACE(r.what);
    l.DELTAZ = 0.0f;
    r.solve();
    EXPECT_NEAR(l.DELTAZ, printed->front(), 0.005);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
