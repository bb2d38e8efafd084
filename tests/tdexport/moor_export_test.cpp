// The mooring export: the excursion diameter, the reuse decisions of the two
// map families, the staging of a rebuilt family and its messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/forcemodel.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "spectra/wave_grid.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "support/linear_line_tables.hpp"
#include "support/stops.hpp"
#include "tdexport/drift_spectra.hpp"
#include "tdexport/env_spectra.hpp"
#include "tdexport/moor_export.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

namespace fs = std::filesystem;
using testing::ConsoleSession;
using testing::split_lines;

constexpr std::int32_t kSea = 47346208;
constexpr const char* kMap = "td_aux/Moor_Force_Map.tdax";
constexpr const char* kOneLine = "td_aux/OneLine_Force_Map.tdax";
constexpr const char* kFairlead = "td_aux/Fairlead_Load_Map.tdax";

TEST(ExcursionDiameter, LimitTheExtremesAndTheTables) {
  struct Case {
    const char* name;
    float limit;        // excursionLimitDiameter
    std::int32_t NLIN;  // lines (each of its own type)
    float extreme;      // largest storm excursion, in GYMINQ(2, 3)
    float depth;
    float expect;
  };
  // Tables: anchor distances 950 ... 1395 (rows of H 0 .. 890, k 2,
  // d0 1000): room beyond the reference 395, span 445.
  const Case cases[] = {
      {"given limit", 250.0f, 4, 100.0f, 5000.0f, 250.0f},
      {"given limit, one line", 250.0f, 1, 100.0f, 5000.0f, 250.0f},
      {"three times the largest extreme", 0.0f, 4, 300.0f, 100.0f, 900.0f},
      {"raised to 1.8 times the room", 0.0f, 4, 100.0f, 100.0f, 1.8f * 395.0f},
      {"raised to a tenth of the depth", 0.0f, 4, 100.0f, 9000.0f, 900.0f},
      {"one line: twice the table's span", 0.0f, 1, 300.0f, 9000.0f, 890.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConsoleSession s;
    tpcm.NLAYER = 1;
    testing::LinearTable t;
    for (std::int32_t line = 1; line <= c.NLIN; ++line) {
      testing::write_linear_table(line, t);
      testing::LinearLine l;
      l.table = line;
      testing::set_linear_line(line, l, t);
    }
    tpcm.NTYP = c.NLIN;
    tpcm.NLIN = c.NLIN;
    tpcm.v1.excursionLimitDiameter = c.limit;
    tpcm.DEPTH = c.depth;
    outcom.GYMINQ(2, 3) = -c.extreme;
    outcom.GXMAXQ(4, 3) = 0.5f * c.extreme;
    outcom.GXMAXQ(1, 2) = 10.0f * c.extreme;  // another statistic level: not read
    EXPECT_NEAR(excursion_diameter(), c.expect, 1e-3f);
  }
}

// The four-line spread of the map checks, a diameter of 500 and no sea.
class MoorExport : public ::testing::Test {
 protected:
  void SetUp() override {
    TPCM& t = tpcm;
    t.EDUNIT = platform::kScreenUnit;
    t.CREATR = kCreatorHarlox;
    // A ship whose drift model gives the group speeds of the summary.
    t.ISPM = kRoleBarge;
    t.v1.VESTYP = kHullShip;
    t.v1.LWL = 100.0f;
    t.v1.WVFCX = t.v1.WVFCY = t.v1.WVFCM = 1.0f;
    for (std::int32_t comp = 1; comp <= 3; ++comp) NIBSET(t.v1.LWVCOF, comp, kDriftRoundHull, 6);
    t.NLAYER = 1;
    testing::linear_four_line_spread();
    t.NTYP = 1;
    t.v1.excursionLimitDiameter = 500.0f;
    testing::set_periods(5.0f, 1.0f, 11);
    testing::lay_out_grid(5000.0f, kUnitsMetric);
    fs::create_directory("td_aux");
  }

  // One export; the damping family stands as its header says.
  void run(std::int32_t id = kSea) {
    std::int32_t specs = 0;
    WRITE_SQUAL_MOOR_DATA(id, specs, map_secs_, damp_secs_);
  }
  // A damping family whose header fits identity and span: it stays.
  static void damping_family(std::int32_t id = kSea, int span = 500) {
    ConsoleSession::write_file(kFairlead,
                               "   4  " + std::to_string(id) + "  " + std::to_string(span) + "  7\n");
  }

  std::int32_t map_secs_ = -7, damp_secs_ = -9;
  ConsoleSession s_{std::vector<std::string>{}};
};

TEST_F(MoorExport, FirstRunBuildsTheMooringFamilyInPlace) {
  damping_family();
  run();
  const auto map = split_lines(ConsoleSession::read_file(kMap));
  ASSERT_EQ(map.size(), 1u + 35937u);
  EXPECT_EQ(map[0], "   33  33  33  500");
  EXPECT_EQ(map[1].substr(0, 31), "   -250.000  -250.000    -3.142");
  EXPECT_EQ(split_lines(ConsoleSession::read_file(kOneLine)).size(), 1u);
  EXPECT_FALSE(fs::exists(std::string(kMap) + ".part"));
  EXPECT_FALSE(fs::exists(std::string(kOneLine) + ".part"));
  EXPECT_EQ(map_secs_, 0);
  EXPECT_EQ(damp_secs_, -9);
  const auto env = split_lines(ConsoleSession::read_file("td_aux/TD_Environment.tdax"));
  ASSERT_EQ(env.size(), 7u);
  const auto screen = s_.screen();
  const char* messages[] = {
      "\n >>> Bristalon support mapping for heading-dependent spectra...\n\n",
      "\n >>> Bristalon Excursion Diameter:    500.00\n\n",
      "\n >>> Bristalon: building mooring force map...\n\n",
      "\n >>> End Bristalon mooring maps preparation...\n\n",
  };
  std::size_t at = 0;
  for (const char* m : messages) {
    const std::size_t found = screen.find(m, at);
    EXPECT_NE(found, std::string::npos) << m << "\n" << screen;
    if (found != std::string::npos) at = found;
  }
  EXPECT_EQ(screen.find("line damping map"), std::string::npos);
}

// Offsets of 250 from the lines' reference distance of 1000: the default
// tables (to 890, end distance 1395) hold them; tables that end at 190 (end
// distance 1045) are read beyond their last row, which the maps warn of once
// per run, however often they are rebuilt.
TEST_F(MoorExport, MapsReadBeyondTheTablesWarnOncePerRun) {
  const std::string warning =
      "\n ++> Warning: The line tables were read beyond their last row in\n"
      "     the time-domain mooring maps (line type a, and possibly others);\n";
  const auto warnings = [&] { return testing::count_of(s_.screen(), warning); };
  damping_family();
  run();
  EXPECT_EQ(warnings(), 0u) << s_.screen();
  testing::LinearTable short_table;
  short_table.rows = 20;
  testing::linear_four_line_spread(short_table);
  for (int rebuild = 1; rebuild <= 2; ++rebuild) {
    fs::remove(kMap);
    run();
    EXPECT_EQ(warnings(), 1u) << rebuild;
  }
}

TEST_F(MoorExport, TheEnvironmentSummaryCarriesTheDiameter) {
  damping_family();
  run();
  const auto env = split_lines(ConsoleSession::read_file("td_aux/TD_Environment.tdax"));
  ASSERT_EQ(env.size(), 7u);
  EXPECT_EQ(env[6], " Xspan_Yspan     500.000000     500.000000");
}

// ForceAllRebuilds rebuilds the damping family too, whose passes need a
// real mooring: the whole runs check it (tests/run).
TEST_F(MoorExport, MooringFamilyReuse) {
  struct Case {
    const char* name;
    float diameter;               // of the second run
    std::int32_t rebuild;         // ForceAllRebuilds of the second run
    std::function<void()> change; // what stands in the folder before it
    bool rebuilt;
  };
  const Case cases[] = {
      {"same case", 500.0f, 0, [] {}, false},
      {"412.9 after 412.3: one stored span", 412.9f, 0, [] {}, false},
      {"another span", 520.0f, 0, [] {}, true},
      {"header of two integers", 500.0f, 0, [] { ConsoleSession::write_file(kMap, "   33  33\n"); }, true},
      {"a stopped build's files only",
       500.0f, 0,
       [] {
         fs::rename(kMap, std::string(kMap) + ".part");
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tpcm.v1.excursionLimitDiameter = c.diameter == 412.9f ? 412.3f : 500.0f;
    tpcm.v1.ForceAllRebuilds = 0;
    damping_family(kSea, static_cast<int>(tpcm.v1.excursionLimitDiameter));
    run();
    const std::string bytes = ConsoleSession::read_file(kMap);
    const auto stamp = fs::last_write_time(kMap) - std::chrono::hours(1);
    fs::last_write_time(kMap, stamp);
    fs::last_write_time(kOneLine, stamp);
    c.change();
    tpcm.v1.excursionLimitDiameter = c.diameter;
    tpcm.v1.ForceAllRebuilds = c.rebuild;
    damping_family(kSea, static_cast<int>(c.diameter));
    map_secs_ = -7;
    s_.keyboard({});
    run();
    EXPECT_EQ(map_secs_ != -7, c.rebuilt);
    EXPECT_EQ(fs::last_write_time(kMap) != stamp, c.rebuilt);
    EXPECT_EQ(fs::last_write_time(kOneLine) != stamp, c.rebuilt);
    EXPECT_EQ(s_.screen().find("building mooring force map") != std::string::npos, c.rebuilt);
    if (!c.rebuilt) {
      EXPECT_EQ(ConsoleSession::read_file(kMap), bytes);
    }
    EXPECT_EQ(split_lines(ConsoleSession::read_file(kMap)).size(), 1u + 35937u);
    EXPECT_FALSE(fs::exists(std::string(kMap) + ".part"));
  }
}

TEST(LineDampingFamily, ReuseDecisions) {
  struct Case {
    const char* name;
    const char* header;  // first record of Fairlead_Load_Map.tdax, or null: no file
    std::int32_t id;
    float diameter;
    std::int32_t rebuild;
    bool reused;
  };
  const Case cases[] = {
      {"same sea and span", "   4  47346208  500  7\n", kSea, 500.9f, 0, true},
      {"a new sea", "   4  47346208  500  7\n", 47952164, 500.0f, 0, false},
      {"another span", "   4  47346208  500  7\n", kSea, 501.0f, 0, false},
      {"rebuilds forced", "   4  47346208  500  7\n", kSea, 500.0f, 1, false},
      {"header of two integers", "   4  47346208\n", kSea, 500.0f, 0, false},
      {"no file", nullptr, kSea, 500.0f, 0, false},
      {"a saturated identity proves nothing", "   4  -2147483648  500  7\n", kSaturatedIdentity, 500.0f, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConsoleSession s;
    fs::create_directory("td_aux");
    if (c.header != nullptr) ConsoleSession::write_file(kFairlead, c.header);
    EXPECT_EQ(line_damping_family_reusable(c.id, c.diameter, c.rebuild), c.reused);
  }
  // A spread sea saturates its term; the sum with the swell's does not show
  // it, and still proves nothing.
  ConsoleSession s;
  fs::create_directory("td_aux");
  ConsoleSession::write_file(kFairlead, "   4  -2146877692  500  7\n");
  tpcm.LRANDM = 1;
  tpcm.LSPRED = 1;
  tpcm.COSEXP = 2.0f;
  tpcm.ANGSEC = 90.0f;
  tpcm.WAVTYP = 2;
  tpcm.SWHT(1) = 10.0f;
  tpcm.WAVWID = 3.3f;
  tpcm.SIGPD(1) = 12.0f;
  tpcm.SEAHDG(1) = 180.0f;
  ASSERT_EQ(identity_of(sea_identity_term()), kSaturatedIdentity);
  EXPECT_FALSE(line_damping_family_reusable(-2146877692, 500.0f, 0));
  tpcm.LSPRED = 0;
  EXPECT_NE(identity_of(sea_identity_term()), kSaturatedIdentity);
}

// A build stopped inside the map builder leaves its files under their
// staging names: an old complete family stays as it was and is reused; with
// none, the next run rebuilds.
TEST_F(MoorExport, AStoppedBuildLeavesNothingThatPassesTheReuseTest) {
  damping_family();
  run();
  const std::string old = ConsoleSession::read_file(kMap);
  // A free turret whose lines push: no stable heading (the turret checks).
  tpcm.v1.LSPM = 1;
  tpcm.LOCK_TRT = 0;
  for (std::int32_t line = 1; line <= 4; ++line) tpcm.RFLD(1, line) = line <= 2 ? 10.0f : -10.0f;
  testing::LinearTable pushing;
  pushing.H0 = -37.5517f;
  pushing.first = -100.0f;
  testing::write_linear_table(1, pushing);
  tpcm.v1.ForceAllRebuilds = 1;
  s_.keyboard({""});
  EXPECT_EQ(testing::stop_status([&] { run(); }), 1);
  EXPECT_EQ(ConsoleSession::read_file(kMap), old);
  EXPECT_TRUE(fs::exists(std::string(kMap) + ".part"));
  tpcm.v1.ForceAllRebuilds = 0;
  s_.keyboard({});
  map_secs_ = -7;
  run();
  EXPECT_EQ(map_secs_, -7);  // the old complete family fits
  EXPECT_EQ(ConsoleSession::read_file(kMap), old);

  // Without an old family, the stopped build's files are rebuilt.
  fs::remove(kMap);
  tpcm.v1.ForceAllRebuilds = 1;
  s_.keyboard({""});
  EXPECT_EQ(testing::stop_status([&] { run(); }), 1);
  EXPECT_FALSE(fs::exists(kMap));
  tpcm.v1.ForceAllRebuilds = 0;
  tpcm.v1.LSPM = 0;
  s_.keyboard({});
  run();
  EXPECT_NE(map_secs_, -7);
  EXPECT_EQ(split_lines(ConsoleSession::read_file(kMap)).size(), 1u + 35937u);
}

TEST_F(MoorExport, AMissingFolderIsTheFileOpenReport) {
  damping_family();
  fs::remove_all("td_aux");
  s_.keyboard({""});
  EXPECT_EQ(testing::stop_status([&] { run(); }), 1);
  EXPECT_NE(s_.screen().find(" ++> File not found or file access error in QUASOT"), std::string::npos)
      << s_.screen();
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
