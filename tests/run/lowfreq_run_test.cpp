// The low-frequency stage in a tow that has been through the line tables,
// the static equilibrium and the vessel passes: the wave-frequency side of
// each of its two passes (the line-angle file of tug and barge, the case
// words put back, the vessel reports untouched, the barge's added mass);
// whole runs of a tow in a sea to the excursion stage; the anchored tug's
// damping force against the damping of its swing; and the stage on a
// linear towline against the closed forms of the towed pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "lines/mrstat.hpp"
#include "lowfreq/motion_pass.hpp"
#include "lowfreq/qdynam2.hpp"
#include "lowfreq/qdynam_work.hpp"
#include "motions/lineang.hpp"
#include "pages/unitconvert.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/forcemodel.hpp"
#include "records/himem.hpp"
#include "records/outcom.hpp"
#include "records/lincom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "run/judge/bounds.hpp"
#include "run/run_outcome.hpp"
#include "run/vessel_passes.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/linear_line_tables.hpp"
#include "support/stops.hpp"
#include "support/text_checks.hpp"
#include "util/degrees.hpp"
#include "util/vectors.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::count_of;
using testing::file_text;

using testing::sea_from_ahead;

// The 32-bit words of a file.
std::vector<std::int32_t> file_words(const testing::ConsoleSession& s, const std::string& name) {
  const std::string bytes = file_text(s, name);
  std::vector<std::int32_t> words(bytes.size() / 4);
  std::memcpy(words.data(), bytes.data(), words.size() * 4);
  return words;
}
float as_real(std::int32_t word) {
  float r;
  std::memcpy(&r, &word, 4);
  return r;
}

const char* const kVesselReports[] = {"TUGSUM.ktxt", "TUGRAO.ktxt", "TUGRAN.ktxt",
                                      "BARGSUM.ktxt", "BARGRAO.ktxt", "BARGRAN.ktxt"};

// The case words the passes turn or switch, as they stand.
struct PassWords {
  float SEAHDG, WAVHDG, CURHDG, WNDHDG, SWLHDG, VGLDIR;
  std::int32_t IPLOTS, NEGSUM;
  bool operator==(const PassWords&) const = default;
};
PassWords pass_words() {
  const TPCM& t = tpcm;
  return {t.SEAHDG(1), t.WAVHDG(1), t.CURHDG, t.WNDHDG, t.SWLHDG, t.v1.VGLDIR, t.IPLOTS, t.NEGSUM};
}

// The tug's pass writes one block per sea state of its lines' records (one
// per motion point), the barge's the towline's record at the barge, twice;
// the case words come back, the vessel reports stay as the vessel stage
// wrote them, and the barge's added-mass coefficients are those of its box.
TEST(MotionPass, TugThenBarge) {
  testing::ConsoleSession session;
  testing::write_valid_tow(sea_from_ahead);
  ASSERT_EQ(testing::run_through_statics(), testing::kNoStop) << file_text(session, "Diagnostics.ktxt");
  ASSERT_EQ(testing::stop_status([] { run_vessel_passes(2); }), testing::kNoStop)
      << file_text(session, "Diagnostics.ktxt");
  std::map<std::string, std::string> reports;
  for (const char* name : kVesselReports) reports[name] = file_text(session, name);
  const PassWords before = pass_words();
  set_reduced_weight();

  QdynamWork w;
  ASSERT_EQ(testing::stop_status([&] {
              set_up_stage(w);
              set_up_passes(w);
            }),
            testing::kNoStop);
  ASSERT_EQ(tpcm.ISPM, kRoleTug);
  const std::int32_t blocks = line_angle_blocks();
  EXPECT_EQ(blocks, 1);
  const std::int32_t tug_points = tpcm.v1.NACC;
  ASSERT_EQ(testing::stop_status([&] { motion_pass_stage(w); }), testing::kNoStop)
      << file_text(session, "Diagnostics.ktxt");
  {
    const std::vector<std::int32_t> words = file_words(session, "LINEANG");
    ASSERT_EQ(words.size(), static_cast<std::size_t>(blocks * (1 + 2 * tug_points)));
    EXPECT_EQ(words[0], tpcm.NLIN);
    // The towline leaves the tug toward the barge, below the horizontal.
    EXPECT_FLOAT_EQ(as_real(words[1]), lincom.ANGDPP(1) / kDegPerRad - equilb.VESANG);
    EXPECT_GT(as_real(words[2]), 1.5707964f);
  }
  EXPECT_EQ(pass_words(), before);
  EXPECT_EQ(tpcm.NSEAHT(), 1);
  EXPECT_EQ(tpcm.NSEAHG, 1);
  EXPECT_EQ(tpcm.NDIR, 1);
  EXPECT_EQ(tpcm.LTABLE(), 1);
  EXPECT_EQ(tpcm.LODRAO(), 1);

  pascom.CMSRG = pascom.CMSWY = pascom.CMYAW = 0.0f;
  ASSERT_EQ(testing::stop_status([&] {
              switch_pass(w);
              motion_pass_stage(w);
            }),
            testing::kNoStop)
      << file_text(session, "Diagnostics.ktxt");
  ASSERT_EQ(tpcm.ISPM, kRoleBarge);
  {
    // 20 bytes a block: the line count, then the towline's pair twice.
    const std::vector<std::int32_t> words = file_words(session, "LINEANG");
    ASSERT_EQ(words.size(), static_cast<std::size_t>(5 * blocks));
    EXPECT_EQ(words[0], 1);
    EXPECT_EQ(words[1], words[3]);
    EXPECT_EQ(words[2], words[4]);
    const EQUILB& E = equilb;
    EXPECT_FLOAT_EQ(as_real(words[1]), ANGSYM(E.TNKDEP / kDegPerRad - E.TNKNGL));
    // Below the horizontal at the barge's bow too: the wire sags between
    // the two towpoints.
    EXPECT_GT(as_real(words[2]), 1.5707964f);
    EXPECT_LT(as_real(words[2]), 3.1415927f);
  }
  EXPECT_EQ(pass_words(), before);
  for (const char* name : kVesselReports) EXPECT_EQ(file_text(session, name), reports[name]) << name;
  // The barge's box: 300 x 90 ft, drawing 15 ft.
  EXPECT_FLOAT_EQ(himem.DLRAT, 0.1f);
  EXPECT_FLOAT_EQ(himem.BLRAT, 0.3f);
  EXPECT_FLOAT_EQ(himem.DBRAT, 30.0f / 90.0f);
  EXPECT_GT(pascom.CMSRG, 1.0f);
  EXPECT_GT(pascom.CMSWY, pascom.CMSRG);
  EXPECT_GT(pascom.CMYAW, 1.0f);
}

// ---- Whole runs.

const std::string kBeginning = "\n >>> Beginning low-frequency dynamics analysis...\n\n";
const std::string kDamping = "\n >>> Computing low-frequency damping and excitation...\n\n";

// Every word of the six per-mode records is a number.
void expect_finite_mode_records() {
  for (int mode = 1; mode <= kLowFrequencyModes; ++mode) {
    for (int word = 1; word <= kModeSlots; ++word) {
      EXPECT_TRUE(std::isfinite(equilb.mode_record(mode)(word))) << "mode " << mode << " word " << word;
    }
  }
}

// A silent run of the tow in a sea: the low-frequency stage runs its two
// passes (one damping line each), the excursion stage reports, the line
// dynamics and the line-load statistics run for every offset case, and the
// run is complete. The case files are untouched; the vessel reports are those of
// the vessel stage alone (the stage's own passes write none); the last
// line-angle file is the barge's; the blocks are back in their order.
TEST(LowFrequencyRun, TowWithASeaRunsThroughTheLineLoadStages) {
  std::map<std::string, std::string> reports;
  {
    testing::ConsoleSession session;
    testing::write_valid_tow(sea_from_ahead);
    ASSERT_EQ(testing::run_through_statics(), testing::kNoStop);
    ASSERT_EQ(testing::stop_status([] { run_vessel_passes(2); }), testing::kNoStop);
    for (const char* name : kVesselReports) reports[name] = file_text(session, name);
  }
  testing::reset_linked_state();
  testing::ConsoleSession session;
  testing::write_valid_tow(sea_from_ahead);
  const std::string hardat = file_text(session, "HARDAT");
  const std::string lowdat = file_text(session, "LOWDAT");
  const testing::RunOutcome out = testing::run_harlox(session, {"-s"});
  const std::string console = file_text(session, "Diagnostics.ktxt");
  EXPECT_EQ(out.status, 0) << console;
  EXPECT_EQ(out.error, "");
  EXPECT_EQ(count_of(console, kBeginning), 1u) << console;
  EXPECT_EQ(count_of(console, kDamping), 2u) << console;
  EXPECT_NE(console.find(kDamping + "\n >>> Outputting low-frequency dynamics data...\n"), std::string::npos) << console;
  // The line dynamics solve every period of the regular waves, so the
  // headings' spectra hold all of the sea's energy and nothing is said of it.
  EXPECT_TRUE(console.ends_with(" >>> DYNLIN: Computing regular wave line load RAOs...\n"
                                "\n >>> RANLIN: Computing irregular wave line load statistics...\n\n"
                                "\n >>> Harlox run complete.\n"))
      << console;
  EXPECT_EQ(file_text(session, "HARDAT"), hardat);
  EXPECT_EQ(file_text(session, "LOWDAT"), lowdat);
  for (const char* name : kVesselReports) EXPECT_EQ(file_text(session, name), reports[name]) << name;
  std::vector<std::string> files = testing::files_after_vessel_passes(true);
  // a sea's statistics; the excursions; the line dynamics; the line-load statistics
  files.insert(files.end(), {"BARGRAN.ktxt", "TUGRAN.ktxt", "LOWOUT.ktxt", "DYNOUT.ktxt", "RANOUT.ktxt"});
  std::sort(files.begin(), files.end());
  EXPECT_EQ(testing::files_in(session), files);

  const std::vector<std::int32_t> words = file_words(session, "LINEANG");
  ASSERT_EQ(words.size(), 5u);
  EXPECT_EQ(words[1], words[3]);
  EXPECT_EQ(words[2], words[4]);
  EXPECT_EQ(tpcm.ISPM, kRoleBarge);
  EXPECT_EQ(tpcm.v1.DISPL, 23000.0f);  // the barge first again
  EXPECT_EQ(tpcm.v2.DISPL, 2100.0f);
  const EQUILB& E = equilb;
  EXPECT_FLOAT_EQ(E.REDWGT, 23000.0f * 2100.0f / 25100.0f);
  expect_finite_mode_records();
  EXPECT_GT(E.TSURG(), 0.0f);
  EXPECT_GT(E.GAMTOT(), 0.0f);
  EXPECT_GT(E.VARTOT(), 0.0f);
  EXPECT_GT(E.TSWAY(), 0.0f);
}

// The figures of the low-frequency stage's warnings that a single-point
// energy table falls short of the expected extreme, in order: the extreme,
// the widenings, the table's rows, their reach and the row the extreme
// needs; and the warnings' text.
struct ExtremeBeyondTable {
  std::vector<std::vector<double>> figures;
  std::string text;
  double two_sigma = 0.0;  // the report's first total two-sigma variation along the mean offset
};
ExtremeBeyondTable extreme_beyond_table(const std::string& console) {
  ExtremeBeyondTable out;
  const std::string lead = " ++> Warning: The expected extreme slow excursion along the mean offset,";
  for (std::size_t at = console.find(lead); at != std::string::npos; at = console.find(lead, at + 1)) {
    const std::size_t end = console.find("\n\n", at);
    std::string warning = console.substr(at, end - at);
    out.text += warning + "\n";
    for (char& c : warning) c = c == ',' || c == ':' ? ' ' : c;
    out.figures.push_back(testing::number_words(warning));
  }
  return out;
}

// The user's surge damping at its least (0.1 percent of critical), on the
// whole-run tow and the tug moored alone, in the case the editor converts
// too: the slow surge is so lightly damped that its expected extreme lies far
// beyond where the towline, straightening and stretching, holds the vessel,
// and the single-point energy table is widened until it reaches the extreme.
// The run completes, and every fifth try warns with the extreme, the
// table's reach beyond its energy minimum, short of the extreme, and the row
// the extreme needs, past the table's rows and written whole (it once
// printed "IEXTRM = ***"). The same tow gives the same figures in either
// unit system: the rows alike, the lengths by 0.3048 m a foot, as the
// low-frequency report's two-sigma variation along the mean offset is (the
// converted case's slow loads differ by a tenth of a percent: the pages'
// knot is 1.687 ft/s, but 0.514 m/s in metric units).
TEST(LowFrequencyRun, LeastSurgeDampingWarnsOfTheExtremeBeyondTheTableAlikeInBothUnits) {
  static bool tug_alone = false;
  static bool metric = false;
  for (const bool alone : {false, true}) {
    tug_alone = alone;
    ExtremeBeyondTable runs[2];
    for (const bool m : {false, true}) {
      SCOPED_TRACE(std::string(alone ? "tug moored alone" : "tow") + (m ? ", metric" : ""));
      metric = m;
      testing::reset_linked_state();
      testing::ConsoleSession session(testing::whole_run_keys());
      const testing::RunOutcome out = testing::run_whole_run_tow(session, [](TPCM& t) {
        if (tug_alone) testing::tug_moored_in_wind_and_current(t);
        // The low-frequency page's words of the case, which stay in the
        // first block whichever vessel rides there.
        t.v1.LSGLFD = 1;
        t.v1.SGLFDP = kLeastLowFrequencyDamping;
        if (metric) {
          ASSERT_TRUE(convert_case_units());
        }
      });
      const std::string console = file_text(session, "Diagnostics.ktxt");
      EXPECT_EQ(out.status, 0) << out.error;
      ExtremeBeyondTable& r = runs[m ? 1 : 0];
      r = extreme_beyond_table(console);
      const std::string lowout = file_text(session, "LOWOUT.ktxt");
      const std::size_t sigma = lowout.find("Total Two sigma variation ....");
      ASSERT_NE(sigma, std::string::npos) << lowout;
      r.two_sigma = testing::number_words(lowout.substr(sigma, lowout.find('\n', sigma) - sigma)).at(0);
      ASSERT_FALSE(r.figures.empty()) << console;
      EXPECT_EQ(r.text.find('*'), std::string::npos) << r.text;
      EXPECT_EQ(console.find("excursion range error"), std::string::npos) << console;
      EXPECT_EQ(testing::count_of(r.text, "The table is widened again."), r.figures.size()) << r.text;
      const std::string unit = m ? " m" : " ft";
      EXPECT_EQ(testing::count_of(r.text, unit + ", lies beyond"), r.figures.size()) << r.text;
      EXPECT_EQ(testing::count_of(r.text, unit + " that way"), r.figures.size()) << r.text;
      for (const std::vector<double>& f : r.figures) {
        ASSERT_EQ(f.size(), 5u) << r.text;
        EXPECT_LT(f[3], f[0]) << r.text;  // the reach falls short of the extreme
        EXPECT_GT(f[4], f[2]) << r.text;  // the row the extreme needs lies past the rows
      }
    }
    ASSERT_EQ(runs[0].figures.size(), runs[1].figures.size());
    const double conversion = runs[1].two_sigma / runs[0].two_sigma;
    EXPECT_NEAR(conversion / 0.3048, 1.0, 2e-3);
    for (std::size_t i = 0; i < runs[0].figures.size(); ++i) {
      const std::vector<double>& feet = runs[0].figures[i];
      const std::vector<double>& metres = runs[1].figures[i];
      EXPECT_NEAR(metres[0] / conversion, feet[0], 2e-4 * feet[0]);
      EXPECT_EQ(metres[1], feet[1]);
      EXPECT_EQ(metres[2], feet[2]);
      EXPECT_NEAR(metres[3] / conversion, feet[3], 2e-4 * feet[3]);
      EXPECT_NEAR(metres[4], feet[4], 1e-3 * feet[4]);
    }
  }
}

// The same tow through both report stages: the current layout and the
// legacy one (--legacy-lf) each write "LOWOUT.ktxt" with its sections III to
// VI and fill the extreme line states of levels 1 to 4, then the line
// dynamics and line-load statistics of every offset case complete the run.
TEST(LowFrequencyRun, BothReportStagesRunThroughToTheLineDynamics) {
  struct Case {
    std::vector<std::string_view> args;
    const char* title;  // the section VI title of that layout
  };
  const Case cases[] = {
      {{"-s"}, "  *********  VIa.  Low-Frequency Maximum/Minumum Line Loads Summary   ********\n"},
      {{"-s", "--legacy-lf"}, "  *********  VI.  Low-Frequency Maximum/Minumum Line Loads Summary   *********\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.size());
    testing::reset_linked_state();
    testing::ConsoleSession session;
    testing::write_valid_tow(sea_from_ahead);
    const testing::RunOutcome out = testing::run_harlox(session, c.args);
    const std::string console = file_text(session, "Diagnostics.ktxt");
    EXPECT_EQ(out.status, 0) << console;
    EXPECT_TRUE(console.ends_with("\n >>> Harlox run complete.\n")) << console;
    const std::string report = file_text(session, "LOWOUT.ktxt");
    EXPECT_NE(report.find("III.  VESSEL AND ENVIRONMENT SUMMARY"), std::string::npos);
    EXPECT_NE(report.find(c.title), std::string::npos);
    for (int level = 1; level <= 4; ++level) {
      for (int side = 1; side <= 2; ++side) {
        EXPECT_GT(lincom.REXTRM(1, level, side), 0.0f) << level << " " << side;
        EXPECT_GT(outcom.TQSRAN(1, level, side), 0.0f) << level << " " << side;
      }
      EXPECT_GE(outcom.TQSRAN(1, level, 1), outcom.TQSRAN(1, level, 2)) << level;
    }
    EXPECT_EQ(outcom.TQSRAN(1, 4, 1), outcom.TMEAN(1));
  }
  // Without line dynamics and summary file the run is complete there.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.size());
    testing::reset_linked_state();
    testing::ConsoleSession session;
    testing::write_valid_tow([](TPCM& t) {
      sea_from_ahead(t);
      t.v1.LDYN = 0;
      t.EXLOUT = 0;
    });
    const testing::RunOutcome out = testing::run_harlox(session, c.args);
    const std::string console = file_text(session, "Diagnostics.ktxt");
    EXPECT_EQ(out.status, 0) << console;
    EXPECT_TRUE(console.ends_with("\n >>> Harlox run complete.\n")) << console;
    EXPECT_NE(file_text(session, "LOWOUT.ktxt").find(c.title), std::string::npos);
  }
}

// The barge treated as an anchor: one vessel, in the tug's role, one
// vessel pass and one pass of the low-frequency stage, whose reduced weight
// is the vessel's own displacement.
TEST(LowFrequencyRun, BargeAsAnchorRunsOnePass) {
  testing::ConsoleSession session;
  testing::write_valid_tow([](TPCM& t) {
    sea_from_ahead(t);
    t.v1.IANC = 1;
  });
  const testing::RunOutcome out = testing::run_harlox(session, {"-s"});
  const std::string console = file_text(session, "Diagnostics.ktxt");
  EXPECT_EQ(out.status, 0) << console;
  EXPECT_TRUE(console.ends_with("\n >>> Harlox run complete.\n")) << console;
  EXPECT_EQ(count_of(console, kBeginning), 1u) << console;
  EXPECT_EQ(count_of(console, kDamping), 1u) << console;
  EXPECT_EQ(count_of(console, "service for motions of barge"), 0u) << console;
  EXPECT_EQ(tpcm.ISPM, kRoleTug);
  EXPECT_EQ(equilb.REDWGT, tpcm.v1.DISPL);
  expect_finite_mode_records();
  EXPECT_GT(equilb.TSURG(), 0.0f);
  EXPECT_GT(equilb.VARTOT(), 0.0f);
  for (const char* name : {"BARGEBOW", "RELMOT", "BARGSUM.ktxt"}) {
    EXPECT_FALSE(std::filesystem::exists(session.dir() / name)) << name;
  }
}

// The last number of the first line of `lines` from `from` on that holds
// `label`.
double number_after(const std::vector<std::string>& lines, std::size_t from, const std::string& label) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i].find(label) == std::string::npos) continue;
    const std::vector<double> v = testing::number_words(lines[i]);
    if (!v.empty()) return v.back();
  }
  ADD_FAILURE() << "no line " << label;
  return 0.0;
}

// Mode 2 of the anchored tug swings about the mooring point: a damping
// force c at x from the centre of gravity resists it with c (x - a)^2 per
// unit of turn rate, a the single-point arm of the swing, and its damping
// ratio is that over the swing's inertia I and frequency w, 50 c (x - a)^2 /
// (I w) percent (x is 0 here). Without the squared arm it was a per-area
// figure that printed 0.00 in either unit system. The arm comes from the
// printed pose: the fairlead centroid at distance R in direction beta from
// the mooring point, heading psi, the towpoint at Vx along the tug's axis
// (its stern, -55 ft), the centre of gravity a from the mooring point,
// a^2 = Vx^2 + R^2 - 2 R Vx cos(psi - beta), R + 55 ft as the tug trails
// from its stern; the frequency from the printed sway period.
TEST(LowFrequencyRun, AnchoredTugsDampingForceDampsItsSwing) {
  testing::ConsoleSession session(testing::whole_run_keys());
  const testing::RunOutcome out = testing::run_whole_run_tow(session, testing::tug_with_damped_user_force);
  ASSERT_EQ(out.status, 0) << file_text(session, "Diagnostics.ktxt");
  const std::vector<std::string> lines = testing::split_lines(file_text(session, "LOWOUT.ktxt"));
  const double psi = number_after(lines, 0, "Vessel heading ....") / kDegPerRad;
  const double X = number_after(lines, 0, "Global X displacement");
  const double Y = number_after(lines, 0, "Global Y displacement");
  const double beta = number_after(lines, 0, "Global offset direction") / kDegPerRad;
  double Vx = 0.0;
  for (const std::string& l : lines) {
    constexpr std::string_view kLabel = "mooring centroid: Vx =";
    const std::size_t at = l.find(kLabel);
    if (at != std::string::npos) Vx = std::strtod(l.c_str() + at + kLabel.size(), nullptr);
  }
  ASSERT_NE(Vx, 0.0);
  std::size_t mode2 = 0;
  while (mode2 < lines.size() && lines[mode2].find(">>> Mode #2") == std::string::npos) ++mode2;
  ASSERT_LT(mode2, lines.size());
  const double period = number_after(lines, mode2, "Undamped period");
  const double printed = number_after(lines, mode2, "Damping due to User Specified Force #1");
  const double R = std::hypot(X, Y);
  const double arm2 = Vx * Vx + R * R - 2.0 * R * Vx * std::cos(psi - beta);
  EXPECT_NEAR(std::sqrt(arm2), R - Vx, 1.0);
  const double omega = 2.0 * std::numbers::pi / period;
  const double want = 50.0 * 2.0 * arm2 / (omega * equilb.EMASSW());
  EXPECT_GT(printed, 10.0);
  EXPECT_NEAR(printed, want, 0.005 + 2e-4 * want) << "arm " << std::sqrt(arm2) << " ft, w " << omega;
}

// A run of case words.
struct WordSpan {
  const void* first;
  std::size_t count;
};
std::size_t word_index(const void* p) {
  return static_cast<std::size_t>(static_cast<const char*>(p) - reinterpret_cast<const char*>(&tpcm)) / 4;
}

// A linear towline, H = H0 + k (d - d0) with k 1.5 kip/ft, between a tug of
// 800 kips and a barge of 5000: the reduced weight 689.655 kips, its surge
// period 2 pi sqrt(mu / (g k)) = 23.760 s, the two damping lines; the
// blocks back in their order and every other case word as before.
TEST(LowFrequencyRun, LinearTowlineOfTheTowedPair) {
  testing::ConsoleSession session;
  testing::write_valid_tow(sea_from_ahead);
  ASSERT_EQ(testing::run_through_statics(), testing::kNoStop);
  ASSERT_EQ(testing::stop_status([] { run_vessel_passes(2); }), testing::kNoStop);
  testing::LinearTable table;
  table.H0 = outcom.H_MEAN(1, 4, 1);
  table.k = 1.5f;
  table.d0 = lincom.RANCP(1);
  testing::write_linear_table(lincom.LINEID(1) & kLineTableMask, table);
  tpcm.v1.DISPL = 5000.0f;
  tpcm.v2.DISPL = 800.0f;
  std::vector<std::int32_t> before(kTpcmWords);
  std::memcpy(before.data(), &tpcm, sizeof tpcm);
  const std::string console_before = file_text(session, "Diagnostics.ktxt");

  set_reduced_weight();
  ASSERT_EQ(testing::stop_status(QDYNAM2), testing::kNoStop) << file_text(session, "Diagnostics.ktxt");
  const EQUILB& E = equilb;
  EXPECT_NEAR(E.REDWGT, 689.655f, 1e-3f);
  EXPECT_NEAR(E.TSURG(), 23.760f, 0.005f);
  expect_finite_mode_records();
  platform::units().close_all();
  const std::string console = file_text(session, "Diagnostics.ktxt").substr(console_before.size());
  EXPECT_EQ(count_of(console, kDamping), 2u) << console;

  // The case words the stage leaves changed, by design: the session words,
  // the role, the sea-state counts and table switches of the vessel passes,
  // the spectrum levels the wind and current steps overwrite, and what the
  // mode axes turn (to rounding).
  const TPCM& t = tpcm;
  EXPECT_EQ(t.ISPM, kRoleBarge);
  const WordSpan changed[] = {
      {&t.LBACK, 1}, {&t.NBUG, 1}, {&t.ISPM, 1}, {&t.NSEAHT(), 1}, {&t.NSEAHG, 1}, {&t.NDIR, 1},
      {&t.LTABLE(), 1}, {&t.LODRAO(), 1}, {&t.WNDDEN, 1}, {&t.CURDEN, 1}, {&t.WNDDNY, 1}, {&t.WNDDNZ, 1},
      {&t.CURDNY, 1}, {&t.CURDNZ, 1},
      // The barge's masses, which the stage writes, and both vessels' pitch
      // frequency from their characteristics passes, which see the
      // displacements changed after the vessel stage.
      {&t.v1.VESMAS, 4}, {&t.v1.WPITCH, 1}, {&t.v2.WPITCH, 1}};
  const WordSpan turned[] = {{&t.v1.VESAN0, 1}, {&t.RFLD(1, 1), 3 * 150}, {&t.v1.RACC(1, 1), 3 * 149}};
  std::vector<int> kind(kTpcmWords, 0);
  for (const WordSpan& w : changed) for (std::size_t i = 0; i < w.count; ++i) kind[word_index(w.first) + i] = 1;
  for (const WordSpan& w : turned) for (std::size_t i = 0; i < w.count; ++i) kind[word_index(w.first) + i] = 2;
  std::vector<std::int32_t> after(kTpcmWords);
  std::memcpy(after.data(), &tpcm, sizeof tpcm);
  int wrong = 0;
  for (std::size_t n = 0; n < after.size(); ++n) {
    if (kind[n] == 1 || after[n] == before[n]) continue;
    if (kind[n] == 2 && std::fabs(as_real(after[n]) - as_real(before[n])) <= 1e-4f * (1.0f + std::fabs(as_real(before[n])))) {
      continue;
    }
    if (++wrong <= 10) ADD_FAILURE() << "case word " << n + 1 << " changed: " << before[n] << " -> " << after[n];
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
