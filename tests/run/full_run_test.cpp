// The whole analysis of a tow, end to end, as a user makes and runs it: the
// editor makes the calm tow of tests/support/full_run_tow.keys, the case is
// given a sea, a swell and every output of the later stages, and "harlox -s"
// runs it in a fresh folder with the keyboard closed. One run per variant; every
// check of a variant reads that run's files:
//  - the status, the console, exactly the files a full run writes, the case
//    files untouched, and each report equal to its reviewed golden
//    (tests/run/golden/full_run/, rewritten only by update-full-run.sh);
//  - numbers against independent computations: the wave lengths and encounter
//    periods of the line dynamics from a dispersion solution of this file,
//    the calculated wave heights from a quadrature of the spectra, and the
//    statistics' own identities in the line-load report and the summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "run/run_outcome.hpp"
#include "support/linked_state.hpp"
#include "support/console_session.hpp"
#include "support/run_file_scan.hpp"
#include "support/full_run_case.hpp"
#include "support/stops.hpp"
#include "support/stat_rows.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

namespace fs = std::filesystem;
using testing::ConsoleSession;
using testing::split_lines;

// ---------------------------------------------------------------------------
// The runs.

struct Variant {
  const char* name;          // folder of its goldens
  void (*change)(TPCM&);     // on top of the whole-run case
  bool legacy_lf;            // harlox --legacy-lf
};

// Everything a run left: its outcome, the case as saved for it, and every
// file of its folder ("td_aux/..." included) by name.
struct FullRun {
  testing::RunOutcome out;
  std::unique_ptr<TPCM> saved;                // the case as the run found it on disk
  std::string hardat, lowdat;                 // the case files before the run
  std::map<std::string, std::string> files;   // every file after the run
  std::vector<std::string> faults;            // its files' fields no report may hold (support/run_file_scan.hpp)
  const std::string& text(const std::string& name) const {
    static const std::string none;
    const auto it = files.find(name);
    return it == files.end() ? none : it->second;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> n;
    for (const auto& [name, bytes] : files) n.push_back(name);
    return n;
  }
};

// A folder that update-full-run.sh asked to keep the run folders in.
std::optional<fs::path> kept_runs_folder() {
  const char* dir = std::getenv("HARLOX_KEEP_FULL_RUNS");
  if (dir == nullptr || *dir == '\0') return std::nullopt;
  return fs::path(dir);
}

FullRun run_variant(const Variant& v) {
  FullRun r;
  ConsoleSession session(testing::whole_run_keys());
  // The editor makes and saves the example tow.
  EXPECT_EQ(testing::stop_status(TOWED), 0) << session.screen();
  EXPECT_EQ(session.keys_left(), 0u);
  // A second look at the case adds the sea, the swell and the outputs.
  testing::reset_linked_state();
  testing::rewrite_saved_case(v.change);
  r.saved = std::make_unique<TPCM>(tpcm);
  r.hardat = ConsoleSession::read_file(session.dir() / "HARDAT");
  r.lowdat = ConsoleSession::read_file(session.dir() / "LOWDAT");
  // The run, as a process of its own with standard input closed.
  testing::reset_linked_state();
  session.keyboard({});
  std::vector<std::string_view> args = {"-s"};
  if (v.legacy_lf) args.push_back("--legacy-lf");
  r.out = testing::run_harlox(session, args);
  for (const auto& e : fs::recursive_directory_iterator(session.dir())) {
    if (!e.is_regular_file()) continue;
    r.files[fs::relative(e.path(), session.dir()).generic_string()] = ConsoleSession::read_file(e.path());
  }
  r.faults = testing::faults_in_run_files(session.dir());
  if (const auto keep = kept_runs_folder()) {
    const fs::path to = *keep / v.name;
    fs::remove_all(to);
    fs::create_directories(to);
    fs::copy(session.dir(), to, fs::copy_options::recursive);
  }
  return r;
}

// ---------------------------------------------------------------------------
// Reading reports.

// The numbers of a line, read left to right (Fortran fields: ".50" and "-1.5"
// are numbers; a "/" ends a number).
std::vector<double> numbers_in(std::string_view line) {
  std::vector<double> v;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    const bool starts = std::isdigit(static_cast<unsigned char>(c)) ||
                        ((c == '-' || c == '.') && i + 1 < line.size() &&
                         (std::isdigit(static_cast<unsigned char>(line[i + 1])) || line[i + 1] == '.'));
    if (!starts) {
      ++i;
      continue;
    }
    std::size_t used = 0;
    const std::string rest(line.substr(i));
    try {
      v.push_back(std::stod(rest, &used));
    } catch (const std::invalid_argument&) {
      used = 1;  // "-." and the like: no number
    }
    i += used;
  }
  return v;
}

// The value after a dotted label, as "Wave height ........   8.0 ft".
std::optional<double> value_after(const std::vector<std::string>& lines, std::size_t from, std::string_view label) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    const std::size_t at = lines[i].find(label);
    if (at == std::string::npos) continue;
    const std::string rest = lines[i].substr(at + label.size());
    const std::vector<double> n = numbers_in(rest.substr(rest.find_first_not_of(". ")));
    if (!n.empty()) return n.front();
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// Independent wave mechanics.

constexpr double kPi = 3.14159265358979323846;
constexpr double kGravityFeet = 32.152;  // ft/s^2, the gravity of an English-unit case

// Wave number of linear waves of circular frequency w in depth h:
// w^2 = g k tanh(k h), by Newton's method from the deep-water value.
double wave_number(double w, double h, double g) {
  double k = w * w / g;
  for (int i = 0; i < 100; ++i) {
    const double t = std::tanh(k * h);
    const double f = g * k * t - w * w;
    const double df = g * t + g * k * h * (1.0 - t * t);
    const double step = f / df;
    k -= step;
    if (std::abs(step) < 1e-14 * k) break;
  }
  return k;
}

// The two-parameter spectrum of significant height hs and peak period tp
// over circular frequency (Bretschneider's): 5/16 hs^2 wp^4 / w^5
// exp(-5/4 (wp/w)^4).
double bretschneider(double w, double hs, double tp) {
  const double wp = 2.0 * kPi / tp;
  return 5.0 / 16.0 * hs * hs * std::pow(wp, 4) / std::pow(w, 5) * std::exp(-1.25 * std::pow(wp / w, 4));
}

// The peak period of the fully developed sea of Pierson and Moskowitz of
// significant height hs: the same form with Phillips' constant 0.0081, so
// 5/16 hs^2 wp^4 = 0.0081 g^2.
double pierson_moskowitz_peak_period(double hs, double g) {
  const double wp = std::pow(16.0 * 0.0081 / 5.0, 0.25) * std::sqrt(g / hs);
  return 2.0 * kPi / wp;
}

// 4 sqrt(m0) of that spectrum between the frequencies of the periods
// t_long and t_short, by composite Simpson on 4000 panels.
double significant_height_over(double hs, double tp, double t_short, double t_long) {
  const double a = 2.0 * kPi / t_long, b = 2.0 * kPi / t_short;
  constexpr int n = 4000;
  const double step = (b - a) / n;
  double sum = bretschneider(a, hs, tp) + bretschneider(b, hs, tp);
  for (int i = 1; i < n; ++i) sum += (i % 2 ? 4.0 : 2.0) * bretschneider(a + i * step, hs, tp);
  return 4.0 * std::sqrt(sum * step / 3.0);
}

// ---------------------------------------------------------------------------
// Checks of the line dynamics report: every row of sections VII and VIII of
// every offset case, against the case's periods and depth.

void check_line_dynamics_waves(const FullRun& r) {
  const TPCM& t = *r.saved;
  const std::vector<std::string> lines = split_lines(r.text("DYNOUT.ktxt"));
  int sections = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool vii = lines[i].find("VII.  Line Endpoint Motion/Load Data") != std::string::npos;
    const bool viii = lines[i].find("VIII. Dynamic/Static Line Load Comparison") != std::string::npos;
    if (!vii && !viii) continue;
    ++sections;
    SCOPED_TRACE("DYNOUT line " + std::to_string(i + 1));
    const auto depth = value_after(lines, i, "Water depth ");
    const auto height = value_after(lines, i, "Wave height ");
    ASSERT_TRUE(depth && height);
    EXPECT_EQ(*depth, static_cast<double>(t.DEPTH));
    EXPECT_NEAR(*height, t.SLPHT, 0.05);
    // The tow has no speed through the water (a single vessel prints none):
    // the encounter period is the wave period itself.
    if (const auto speed = value_after(lines, i, "Forward Speed ")) {
      EXPECT_EQ(*speed, 0.0);
    }
    // The rows follow the "amp/phase" caption and a blank line.
    std::size_t row = i;
    while (row < lines.size() && lines[row].find("amp/phase") == std::string::npos) ++row;
    row += 2;
    for (std::int32_t iw = 1; iw <= t.NWP; ++iw, ++row) {
      ASSERT_LT(row, lines.size());
      const std::vector<double> n = numbers_in(lines[row]);
      ASSERT_GE(n.size(), 3u) << lines[row];
      const double period = t.T(iw);
      const double w = 2.0 * kPi / period;
      const double k = wave_number(w, *depth, kGravityFeet);
      const double encounter = 2.0 * kPi / w;  // w - k * 0
      EXPECT_NEAR(n[0], encounter, 0.005 + 1e-5 * encounter) << lines[row];
      EXPECT_NEAR(n[1], 2.0 * kPi / k, 0.05 + 1e-5 * 2.0 * kPi / k) << lines[row];
      // The wave slope of the header's height, degrees.
      EXPECT_NEAR(n[2], 0.5 * *height * k * 180.0 / kPi, 0.05 + 0.05 * 0.5 * k * 180.0 / kPi) << lines[row];
    }
  }
  EXPECT_GT(sections, 0) << r.text("DYNOUT.ktxt");
}

// The calculated significant heights of the vessel reports: 4 sqrt(m0) of
// the sea's and the swell's spectra over the case's periods.
void check_calculated_heights(const FullRun& r, const std::vector<std::string>& reports) {
  const TPCM& t = *r.saved;
  const double t_short = t.T(1), t_long = t.T(t.NWP);
  // The sea is a fully developed one (its peak period follows from its
  // height); the swell is of the two-parameter form.
  const double sea = significant_height_over(t.SWHT(1), pierson_moskowitz_peak_period(t.SWHT(1), kGravityFeet),
                                             t_short, t_long);
  const double swell = significant_height_over(t.SWELHT, t.SWELPD, t_short, t_long);
  for (const std::string& name : reports) {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines = split_lines(r.text(name));
    // The vessel reports write their captions in capitals, the line-load
    // report in mixed case.
    auto sea_found = value_after(lines, 0, "CALCULATED SIGNIFICANT WAVE HEIGHT ");
    if (!sea_found) sea_found = value_after(lines, 0, "Calculated Significant wave height ");
    auto swell_found = value_after(lines, 0, "CALCULATED SIGNIFICANT SWELL HEIGHT ");
    if (!swell_found) swell_found = value_after(lines, 0, "Calculated Significant swell height ");
    ASSERT_TRUE(sea_found && swell_found) << r.text(name);
    EXPECT_NEAR(*sea_found, sea, 0.01 * sea);
    EXPECT_NEAR(*swell_found, swell, 0.01 * swell);
  }
}

// ---------------------------------------------------------------------------
// Checks of the line-load report.

// Section X: each most probable extreme end motion is the motion's sigma
// times sqrt(2 ln N), N the cycles of the storm at the line's representative
// frequency, that of the top end's tangential motion (the first row):
// 573 DURATN 2 pi / Tz. The case's peak-load algorithm asks no reduction.
void check_extreme_motions(const FullRun& r) {
  const TPCM& t = *r.saved;
  ASSERT_EQ(t.LBOUND, 1);
  const std::vector<std::string> lines = split_lines(r.text("RANOUT.ktxt"));
  // The characteristic table gives n sigma (its caption says which n), the
  // rate and Tz, a row per end motion; the extreme table follows the storm
  // duration, with the same labels before its dots.
  const auto caption = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("<Endpoint WF Motions:>") != std::string::npos;
  });
  ASSERT_NE(caption, lines.end()) << r.text("RANOUT.ktxt");
  const double n_sigma = (caption - 1)->find("Two-Sigma") != std::string::npos ? 2.0 : 1.0;
  const auto loads = std::find_if(caption, lines.end(), [](const std::string& l) {
    return l.find("<Endpoint WF Loads:>") != std::string::npos;
  });
  const auto extremes = std::find_if(caption, lines.end(), [](const std::string& l) {
    return l.find(">>> Storm duration:") != std::string::npos;
  });
  ASSERT_NE(extremes, lines.end());
  EXPECT_NEAR(numbers_in(*extremes).at(0), t.DURATN, 0.005);
  double factor = 0.0;
  int checked = 0;
  for (auto row = caption; row != loads; ++row) {
    const std::vector<double> v = numbers_in(*row);
    if (v.size() != 3u || !row->starts_with("    ")) continue;
    const std::string label = row->substr(4, row->find("  ", 4) - 4);
    SCOPED_TRACE(label);
    if (checked == 0) {
      ASSERT_GT(v[2], 0.0) << *row;
      factor = std::sqrt(2.0 * std::log(573.0 * t.DURATN * 2.0 * kPi / v[2]));
    }
    const auto extreme = std::find_if(extremes, lines.end(), [&](const std::string& l) {
      return l.find(label + " ...") != std::string::npos;
    });
    ASSERT_NE(extreme, lines.end());
    const double sigma = v[0] / n_sigma;
    // The printed n sigma carries half a unit of the last place, the
    // extreme another, Tz a little more.
    EXPECT_NEAR(numbers_in(*extreme).at(0), sigma * factor, 0.0051 + 0.005 / n_sigma * factor + 2e-3 * sigma)
        << *row << "\n" << *extreme;
    ++checked;
  }
  EXPECT_GE(checked, 2);
}

// Section XII, line table and node table: the storm-extreme maximum at the
// fairlead is the mean plus the low-frequency and the wave-frequency
// contributions (each printed to the same two places).
void check_storm_extreme_tensions(const FullRun& r) {
  const std::vector<std::string> lines = split_lines(r.text("RANOUT.ktxt"));
  const auto xii = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("XII. Estimated Storm Extreme Line Loads") != std::string::npos;
  });
  ASSERT_NE(xii, lines.end()) << r.text("RANOUT.ktxt");
  // The line table: "  1/a  mean mean  max max  min min", then the
  // variations table with the same line label.
  std::vector<std::vector<double>> rows;
  for (auto it = xii; it != lines.end() && rows.size() < 2; ++it) {
    if (it->starts_with("   1/")) rows.push_back(numbers_in(it->substr(6)));
  }
  ASSERT_EQ(rows.size(), 2u);
  const std::vector<double>& totals = rows[0];
  const std::vector<double>& parts = rows[1];
  ASSERT_EQ(totals.size(), 6u);
  ASSERT_EQ(parts.size(), 6u);
  EXPECT_NEAR(totals[2], parts[0] + parts[2] + parts[4], 0.0151) << "fairlead";
  EXPECT_EQ(totals[0], parts[0]);
  // The node table of section XII: the fairlead node's row.
  const auto second_xii = std::find_if(xii + 1, lines.end(), [](const std::string& l) {
    return l.find("XII. Estimated Storm Extreme Line Loads") != std::string::npos;
  });
  ASSERT_NE(second_xii, lines.end());
  const auto fairlead = std::find_if(second_xii, lines.end(), [](const std::string& l) {
    return l.find("(F'lead)") != std::string::npos;
  });
  ASSERT_NE(fairlead, lines.end());
  const std::vector<double> n = numbers_in(fairlead->substr(fairlead->find(')') + 1));
  ASSERT_EQ(n.size(), 5u) << *fairlead;
  EXPECT_NEAR(n[1], n[0] + n[3] + n[4], 0.0151) << *fairlead;
}

// ---------------------------------------------------------------------------
// Checks of the summary "XCLDAT.ktxt".

using testing::ReadRow;
using testing::statistics_rows;

// The wave-frequency peak factor of the motion rows: 1.414 sqrt(ln N), N the
// wave cycles of the storm, 3600 DURATN over the mean period: the sea's peak
// period and the swell's period weighted by their squared heights.
double motion_peak_factor(const TPCM& t) {
  const double sea_height = t.SWHT(1), swell_height = t.SWELHT;
  const double sea_period = pierson_moskowitz_peak_period(sea_height, kGravityFeet);
  const double mean_period = (sea_height * sea_height * sea_period + swell_height * swell_height * t.SWELPD) /
                             (sea_height * sea_height + swell_height * swell_height);
  return 1.414 * std::sqrt(std::log(3600.0 * t.DURATN / mean_period));
}

void check_summary_identities(const FullRun& r) {
  const std::vector<ReadRow> rows = statistics_rows(r.text("XCLDAT.ktxt"));
  ASSERT_FALSE(rows.empty()) << r.text("XCLDAT.ktxt");
  const double factor = motion_peak_factor(*r.saved);
  int accelerations = 0, motions = 0;
  for (const ReadRow& row : rows) {
    SCOPED_TRACE(row.label);
    const testing::RowValues& v = row.v;
    // Two rounded values under the root, one rounded result.
    EXPECT_NEAR(v[testing::kNetRms], std::hypot(v[testing::kLfRms], v[testing::kWfRms]), 0.0121);
    if (row.label.find("-Acc") != std::string::npos) {
      ++accelerations;
      // In a sea the vessel moves: the identities below must not hold
      // trivially on zero statistics.
      EXPECT_GT(v[testing::kWfRms], 0.0);
      EXPECT_EQ(v[testing::kNetMax], v[testing::kWfMax]);
      EXPECT_EQ(v[testing::kNetMin], -v[testing::kWfMax]);
    }
    if (row.label == "Gx" || row.label == "Gy" || row.label == "Gz" || row.label == "Yaw") {
      ++motions;
      EXPECT_GT(v[testing::kWfRms], 0.0);
      EXPECT_NEAR(v[testing::kWfMax], v[testing::kWfRms] * factor, 0.005 + 0.005 * factor + 1e-4 * v[testing::kWfMax]);
    }
  }
  EXPECT_GT(accelerations, 0);
  EXPECT_GT(motions, 0);
}

// The summary's first block uses the case's own peak-load algorithm, the one
// the line-load report prints for the report case: the fairlead and anchor
// rows carry the wave-frequency part and the maximum of the node table of
// section XII. A run without low-frequency levels must fill them too (the
// summary reads offset cases the line-load stage runs for it).
void check_summary_line_extremes(const FullRun& r) {
  const std::vector<std::string> lines = split_lines(r.text("RANOUT.ktxt"));
  const auto is_xii = [](const std::string& l) {
    return l.find("XII. Estimated Storm Extreme Line Loads") != std::string::npos;
  };
  const auto xii = std::find_if(lines.begin(), lines.end(), is_xii);
  ASSERT_NE(xii, lines.end());
  const auto nodes = std::find_if(xii + 1, lines.end(), is_xii);
  ASSERT_NE(nodes, lines.end());
  const std::vector<ReadRow> rows = statistics_rows(r.text("XCLDAT.ktxt"));
  for (const char* end : {"F'lead", "Anchor"}) {
    SCOPED_TRACE(end);
    const std::string key = std::string("(") + end + ")";
    const auto node = std::find_if(nodes, lines.end(), [&](const std::string& l) { return l.find(key) != std::string::npos; });
    ASSERT_NE(node, lines.end());
    // Mean, maximum, minimum, low- and wave-frequency parts.
    const std::vector<double> n = numbers_in(node->substr(node->find(')') + 1));
    ASSERT_EQ(n.size(), 5u) << *node;
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const ReadRow& x) { return x.label == end; });
    ASSERT_NE(row, rows.end());
    EXPECT_GT(row->v[testing::kWfMax], 0.0);
    EXPECT_EQ(row->v[testing::kWfMax], n[4]);
    EXPECT_EQ(row->v[testing::kNetMax], n[1]);
    EXPECT_EQ(row->v[testing::kMean], n[0]);
  }
}

// The barge end of the towline cannot go slacker than its acceleration
// allows: the line table of section XII prints that floor as the barge end's
// storm minimum, and every block of the summary floors its "Anchor" row the
// same way (as its "F'lead" row at the tug's end).
void check_summary_barge_end_minimum(const FullRun& r) {
  const std::vector<std::string> lines = split_lines(r.text("RANOUT.ktxt"));
  const auto xii = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("XII. Estimated Storm Extreme Line Loads") != std::string::npos;
  });
  ASSERT_NE(xii, lines.end()) << r.text("RANOUT.ktxt");
  const auto totals = std::find_if(xii, lines.end(), [](const std::string& l) { return l.starts_with("   1/"); });
  ASSERT_NE(totals, lines.end());
  // Mean, maximum and minimum, each at the tug and at the barge.
  const std::vector<double> n = numbers_in(totals->substr(6));
  ASSERT_EQ(n.size(), 6u) << *totals;
  const double barge_minimum = n[5];
  EXPECT_GT(barge_minimum, 0.0) << *totals;
  int anchors = 0;
  for (const ReadRow& row : statistics_rows(r.text("XCLDAT.ktxt"))) {
    if (row.label != "Anchor") continue;
    ++anchors;
    EXPECT_EQ(row.v[testing::kNetMin], barge_minimum) << "summary block " << anchors;
  }
  EXPECT_GT(anchors, 0) << r.text("XCLDAT.ktxt");
}

// ---------------------------------------------------------------------------
// Checks of a barge treated as an anchor: the tug, moored alone, rides.

// The pair of numbers of the line that holds LABEL, after the label.
std::optional<std::vector<double>> numbers_after(const std::vector<std::string>& lines, std::string_view label) {
  for (const std::string& line : lines) {
    const std::size_t at = line.find(label);
    if (at != std::string::npos) return numbers_in(line.substr(at + label.size()));
  }
  return std::nullopt;
}

// The mean load of the projected-area model in vessel axes: the dynamic
// pressure Q (kips/ft^2) on the area the flow sees, Ax |cos a| + Ay |sin a|,
// pushing along the flow; a is the direction the flow goes (degrees,
// toward) seen from the bow of a vessel heading PSI (degrees).
std::pair<double, double> projected_area_load(double q, double Ax, double Ay, double toward, double psi) {
  const double a = (toward - psi) * kPi / 180.0;
  const double area = Ax * std::abs(std::cos(a)) + Ay * std::abs(std::sin(a));
  return {q * area * std::cos(a), q * area * std::sin(a)};
}

void check_tug_rides(const FullRun& r) {
  const TPCM& t = *r.saved;
  const VesselBlock& tug = t.v2;
  ASSERT_NE(tug.DISPL, t.v1.DISPL);  // the two vessels must be told apart
  // The vessel report and the excursion summary describe the tug.
  const std::vector<std::string> sum = split_lines(r.text("TUGSUM.ktxt"));
  EXPECT_EQ(value_after(sum, 0, "DISPLACEMENT "), static_cast<double>(tug.DISPL));
  EXPECT_EQ(value_after(sum, 0, "DRAFT "), static_cast<double>(tug.DRAFT));
  const std::vector<std::string> low = split_lines(r.text("LOWOUT.ktxt"));
  EXPECT_EQ(value_after(low, 0, "Vessel displacement "), static_cast<double>(tug.DISPL));
  EXPECT_EQ(value_after(low, 0, "Length of vessel at waterline "), static_cast<double>(tug.LWL));
  EXPECT_EQ(value_after(low, 0, "Beam of vessel at waterline "), static_cast<double>(tug.BWL));
  EXPECT_EQ(value_after(low, 0, "Vessel draft "), static_cast<double>(tug.DRAFT));
  // The tug turns about its own towpoint, where the line is made fast.
  const auto centroid = numbers_after(low, "Moments about mooring centroid: Vx =");
  ASSERT_TRUE(centroid && !centroid->empty());
  EXPECT_EQ(centroid->front(), static_cast<double>(tug.RACC(1, 1)));
  // The mean wind and current loads at the printed equilibrium heading,
  // from the tug's areas: air 0.0024356 and water 64/32.152 slug/ft^3, a
  // knot 1.687 ft/s, a uniform current.
  ASSERT_EQ(t.LCSTCR, 1);
  const auto heading = value_after(low, 0, "Vessel heading ");
  const auto wind = numbers_after(low, "Mean (x,y) forces; wind:");
  const auto current = numbers_after(low, "Mean (x,y) forces; current (vessel):");
  ASSERT_TRUE(heading && wind && current) << r.text("LOWOUT.ktxt");
  ASSERT_EQ(wind->size(), 2u);
  ASSERT_EQ(current->size(), 2u);
  const auto dynamic_pressure = [](double density, double knots) {
    const double v = knots * 1.687;
    return 0.5 * density * v * v / 1000.0;
  };
  const auto [wx, wy] = projected_area_load(tug.WNDFAC * dynamic_pressure(0.0024356, t.WNDSPD), tug.XWNDAR,
                                            tug.YWNDAR, t.WNDHDG, *heading);
  const auto [cx, cy] = projected_area_load(tug.CURFAC * dynamic_pressure(64.0 / kGravityFeet, t.CURSPD),
                                            tug.XCURAR, tug.YCURAR, t.CURHDG, *heading);
  // Printed to a tenth of a kip; the loads are a few kips, so a load of the
  // barge's areas, or none, is far off.
  EXPECT_GT(std::hypot(wx, wy), 3.0);
  EXPECT_GT(std::hypot(cx, cy), 3.0);
  EXPECT_NEAR((*wind)[0], wx, 0.051);
  EXPECT_NEAR((*wind)[1], wy, 0.051);
  EXPECT_NEAR((*current)[0], cx, 0.051);
  EXPECT_NEAR((*current)[1], cy, 0.051);
}

// ---------------------------------------------------------------------------
// The files of a whole run and the reviewed reports.

// The files a run of this case leaves in its folder: the case, the console of
// a silent run, every report the case asks for and the vessel passes'
// scratch files; with the export, "td_aux" and its families.
std::vector<std::string> expected_files(const TPCM& t, bool export_files) {
  std::vector<std::string> n = {"Diagnostics.ktxt", "HARDAT",      "LOWDAT",      "HAROUT.ktxt", "LINEANG",
                                "TUGSTERN",         "TUGSUM.ktxt", "TUGRAO.ktxt", "TUGRAN.ktxt", "DYNOUT.ktxt",
                                "RANOUT.ktxt",      "XCLDAT.ktxt"};
  if (t.LEQCND != 0) n.push_back("MEANOUT.ktxt");
  if (t.v1.IANC == 0) n.insert(n.end(), {"BARGEBOW", "RELMOT", "BARGSUM.ktxt", "BARGRAO.ktxt", "BARGRAN.ktxt"});
  if (t.LOWMOT != 0) n.push_back("LOWOUT.ktxt");
  if (t.GETNODE != 0 && t.LEGACY_ID == 0) n.push_back("Node_Motn.ktxt");
  if (t.DOHINGE() != 0 && t.LEGACY_ID == 0) n.push_back("Hinge_Motn.ktxt");
  if (export_files) {
    // The load tables of wind and current always; their spectra with them.
    if (t.LWIND != 0) n.push_back("td_aux/WndSpec.tdax");
    if (t.LCURNT != 0) n.push_back("td_aux/CurSpec.tdax");
    for (const char* f : {"Envelope_Vis_Dat", "LF_Wind_Frc_Cofs", "LF_Crnt_Frc_Cofs", "LF_WvDrft_Frc_Cofs",
                          "LF_WvDrag_Frc_Cofs", "LF_SwlDrft_Frc_Cofs", "LF_SwlDrag_Frc_Cofs", "WavSpec", "SwlSpec",
                          "Var_WvRfl_Fspec", "Var_Wv_Fspec", "Var_Sw_Rfl_Fspec", "Var_Sw_Fspec", "TD_Environment",
                          "Moor_Force_Map", "OneLine_Force_Map", "WF_Line_Damping_Map", "Line_Quad_Cof_Map",
                          "Line_Mass_Map", "Fairlead_Load_Map"}) {
      n.push_back(std::string("td_aux/") + f + ".tdax");
    }
  }
  std::sort(n.begin(), n.end());
  return n;
}

// The reports of a run: its ".ktxt" files but the console.
std::vector<std::string> reports_of(const FullRun& r) {
  std::vector<std::string> n;
  for (const std::string& name : r.names()) {
    if (name.ends_with(".ktxt") && name != "Diagnostics.ktxt" && name.find('/') == std::string::npos) n.push_back(name);
  }
  return n;
}

// A variant's golden of a report, or the base run's when the report is the
// same in both (update-full-run.sh keeps only the reports a variant changes).
std::string golden_of(const std::string& variant, const std::string& report) {
  const std::string own = "full_run/" + variant + "/" + report;
  return testing::golden(fs::exists(testing::golden_path(own)) ? own : "full_run/base/" + report);
}

// What every whole run must show; its reports are those of the variant named
// GOLDENS (its own, or the one it repeats with the export).
void check_complete_run(const FullRun& r, std::string_view goldens, bool export_files) {
  const std::string console = r.text("Diagnostics.ktxt");
  EXPECT_EQ(r.out.status, 0) << console;
  EXPECT_EQ(r.out.error, "");
  EXPECT_EQ(r.out.screen, "");
  EXPECT_TRUE(console.ends_with("\n >>> Harlox run complete.\n")) << console;
  // The whole-run tow's tables reach beyond every load of the run, also for
  // the tug moored alone (its storm extremes lie within 10 ft of its mean).
  EXPECT_EQ(console.find("beyond their last row"), std::string::npos) << console;
  EXPECT_EQ(r.names(), expected_files(*r.saved, export_files));
  EXPECT_EQ(r.text("HARDAT"), r.hardat);
  EXPECT_EQ(r.text("LOWDAT"), r.lowdat);
  // No file of the run, the export's support files included, holds a
  // non-number, a field of asterisks or numbers run together.
  EXPECT_EQ(r.faults, std::vector<std::string>{});
  if (kept_runs_folder()) return;  // the goldens are being rewritten
  for (const std::string& report : reports_of(r)) {
    EXPECT_EQ(r.text(report), golden_of(std::string(goldens), report)) << report;
  }
}

// ---------------------------------------------------------------------------
// The variants.

const Variant kBase = {"base", [](TPCM&) {}, false};
const Variant kLegacy = {"legacy_lf", [](TPCM&) {}, true};
const Variant kBargeAnchor = {"barge_anchor", testing::tug_moored_in_wind_and_current, false};
const Variant kNoLowFrequencyOutput = {"no_lowmot", [](TPCM& t) { t.LOWMOT = 0; }, false};
const Variant kExport = {"export", [](TPCM& t) { t.v1.WriteAuxDatFiles = 1; }, false};
const Variant kAnchorExport = {"barge_anchor_export",
                               [](TPCM& t) {
                                 testing::tug_moored_in_wind_and_current(t);
                                 t.v1.WriteAuxDatFiles = 1;
                               },
                               false};

// The independent checks of a run's reports; REPORTS are the vessel-motion
// reports that carry the calculated wave heights besides "RANOUT.ktxt".
void check_analysis(const FullRun& r, const std::vector<std::string>& reports) {
  check_line_dynamics_waves(r);
  check_calculated_heights(r, reports);
  check_extreme_motions(r);
  check_storm_extreme_tensions(r);
  check_summary_identities(r);
  check_summary_line_extremes(r);
  check_summary_barge_end_minimum(r);
}

struct AnalysisCase {
  const Variant* variant;
  std::vector<std::string> height_reports;  // reports with the calculated wave heights
};

class FullRuns : public ::testing::TestWithParam<AnalysisCase> {};

// The whole-run case as it is (the upper-bound algorithm: two summary
// blocks; a one-hour storm); the legacy excursion stage; the barge treated
// as an anchor (the tug moored alone on the line, in its wind and current:
// the reports describe the tug and its loads); no low-frequency
// output (the mean offset alone, and a summary whose low-frequency columns
// are empty).
TEST_P(FullRuns, CompleteWithIndependentChecks) {
  const AnalysisCase& c = GetParam();
  const FullRun r = run_variant(*c.variant);
  check_complete_run(r, c.variant->name, false);
  check_analysis(r, c.height_reports);
  if (r.saved->v1.IANC != 0) check_tug_rides(r);
  if (r.saved->LOWMOT == 0) {
    for (const ReadRow& row : statistics_rows(r.text("XCLDAT.ktxt"))) {
      EXPECT_EQ(row.v[testing::kLfRms], 0.0) << row.label;
    }
  }
}

const AnalysisCase kAnalysisCases[] = {
    {&kBase, {"TUGRAN.ktxt", "BARGRAN.ktxt", "RANOUT.ktxt"}},
    {&kLegacy, {"TUGRAN.ktxt", "BARGRAN.ktxt", "RANOUT.ktxt"}},
    {&kBargeAnchor, {"TUGRAN.ktxt", "RANOUT.ktxt"}},
    {&kNoLowFrequencyOutput, {"TUGRAN.ktxt", "BARGRAN.ktxt", "RANOUT.ktxt"}},
};

INSTANTIATE_TEST_SUITE_P(Variants, FullRuns, ::testing::ValuesIn(kAnalysisCases),
                         [](const auto& info) { return std::string(info.param.variant->name); });

// The squall program's support files. The run of VARIANT with the export:
// "td_aux" filled, and every report as in the run of the variant GOLDENS,
// which it repeats without the export.
void check_export_run(const Variant& variant, std::string_view goldens) {
  const FullRun r = run_variant(variant);
  check_complete_run(r, goldens, true);
  check_summary_barge_end_minimum(r);
  for (const std::string& name : r.names()) {
    if (name.starts_with("td_aux/")) {
      EXPECT_GT(r.text(name).size(), 100u) << name;
    }
  }
}

TEST(FullRuns, WithTheTimeDomainExport) { check_export_run(kExport, "base"); }

// The tug moored alone in its wind and current: the export's maps and passes
// work on the tug and leave its reports as they are without them.
TEST(FullRuns, AnchoredTugWithTheTimeDomainExport) { check_export_run(kAnchorExport, "barge_anchor"); }

// A towline whose tables end at 8 kips, above its mean horizontal load
// (7 kips) but below the loads of the storm's extreme snapshots (8.08 kips),
// with the squall export: the low-frequency solver's energy tables and the
// extreme snapshots read the tables beyond their last row, and each warns of
// it once. The export's maps of the one towline span the line's whole reach
// whatever its load range, so they do not warn; statics, within the tables,
// does not either.
TEST(LineTablesReadBeyondTheirLastRow, EachStageWarnsOnce) {
  const Variant short_tables = {"short_tables", [](TPCM& t) {
                                  t.v1.TLOAD = 8.0f;
                                  t.v1.WriteAuxDatFiles = 1;
                                }, false};
  const FullRun r = run_variant(short_tables);
  const std::string console = r.text("Diagnostics.ktxt");
  EXPECT_EQ(r.out.status, 0) << console;
  const auto count = [&](const std::string& text) { return testing::count_of(console, text); };
  const std::string warning = "\n ++> Warning: The line tables were read beyond their last row in\n";
  const std::string advice =
      " (line type a, and possibly others);\n"
      "     the loads there are extrapolated. Raise the largest horizontal\n"
      "     load of the line tables to cover the loads the run reaches.\n\n";
  EXPECT_EQ(count(warning), 2u) << console;
  for (const char* stage : {"the low-frequency solver's springs and energy tables",
                            "the low-frequency extreme snapshots"}) {
    EXPECT_EQ(count(warning + "     " + stage + advice), 1u) << stage;
  }
  EXPECT_EQ(count("A fairlead-anchor distance"), 0u);
  // The extreme line loads give their own warning of loads above the tables.
  EXPECT_EQ(count(" ++> Warning: An estimated tension for line number  1, and possibly\n"), 1u);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
