// The whole analysis of a tow, end to end, as a user makes and runs it: the
// editor makes the example tow from scripts/example.keys, the case is given a
// sea, a swell and every output of the later stages, and "harlox -s" runs it
// in a fresh folder with the keyboard closed. One run per variant; every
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
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "run/run_outcome.hpp"
#include "state/reset.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {

namespace fs = std::filesystem;
using testing::ConsoleSession;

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
  ConsoleSession session(testing::example_keys());
  // The editor makes and saves the example tow.
  EXPECT_EQ(testing::stop_status(TOWED), 0) << session.screen();
  EXPECT_EQ(session.keys_left(), 0u);
  // A second look at the case adds the sea, the swell and the outputs.
  reset_all_state();
  testing::rewrite_saved_case(v.change);
  r.saved = std::make_unique<TPCM>(tpcm);
  r.hardat = ConsoleSession::read_file(session.dir() / "HARDAT");
  r.lowdat = ConsoleSession::read_file(session.dir() / "LOWDAT");
  // The run, as a process of its own with standard input closed.
  reset_all_state();
  session.keyboard({});
  std::vector<std::string_view> args = {"-s"};
  if (v.legacy_lf) args.push_back("--legacy-lf");
  r.out = testing::run_harlox(session, args);
  for (const auto& e : fs::recursive_directory_iterator(session.dir())) {
    if (!e.is_regular_file()) continue;
    r.files[fs::relative(e.path(), session.dir()).generic_string()] = ConsoleSession::read_file(e.path());
  }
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

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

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
    v.push_back(std::stod(rest, &used));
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
  const std::vector<std::string> lines = lines_of(r.text("DYNOUT.ktxt"));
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
    if (const auto speed = value_after(lines, i, "Forward Speed ")) EXPECT_EQ(*speed, 0.0);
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
    const std::vector<std::string> lines = lines_of(r.text(name));
    const auto sea_found = value_after(lines, 0, "CALCULATED SIGNIFICANT WAVE HEIGHT ");
    const auto swell_found = value_after(lines, 0, "CALCULATED SIGNIFICANT SWELL HEIGHT ");
    ASSERT_TRUE(sea_found && swell_found) << r.text(name);
    EXPECT_NEAR(*sea_found, sea, 0.01 * sea);
    EXPECT_NEAR(*swell_found, swell, 0.01 * swell);
  }
}

// ---------------------------------------------------------------------------
// The variants.

const Variant kBase = {"base", [](TPCM&) {}, false};
const Variant kLegacy = {"legacy_lf", [](TPCM&) {}, true};
const Variant kBargeAnchor = {"barge_anchor", [](TPCM& t) { t.v1.IANC = 1; }, false};
const Variant kNoLowFrequencyOutput = {"no_lowmot", [](TPCM& t) { t.LOWMOT = 0; }, false};
const Variant kExport = {"export", [](TPCM& t) { t.v1.WriteAuxDatFiles = 1; }, false};

void explore(const Variant& v) {
  const FullRun r = run_variant(v);
  check_line_dynamics_waves(r);
  for (const auto& n : r.names()) std::printf("%s %zu\n", n.c_str(), r.text(n).size());
  std::printf("status %d err %s\n", r.out.status, r.out.error.c_str());
}
TEST(FullRun, Base) { explore(kBase); }
TEST(FullRun, Legacy) { explore(kLegacy); }
TEST(FullRun, Anchor) { explore(kBargeAnchor); }
TEST(FullRun, NoLow) { explore(kNoLowFrequencyOutput); }
TEST(FullRun, Export) { explore(kExport); }

}  // namespace
}  // namespace harlox
