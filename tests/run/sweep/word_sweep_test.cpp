// Every real word of the case file, one at a time, in three whole runs: the
// tow of the whole-run tests, the tug moored alone (the barge treated as an
// anchor) in its wind and current, and the tow with the squall program's
// support files, each of whose runs starts from the "td_aux" of the unchanged
// case. A run is the case preparation and the plan's stages in this process,
// as "harlox -s" runs them.
//
// RealWordSweep: each word is set to no number and, in a second run, to a
// value beyond any quantity (3e38, -3e38 or 1e30, chosen by its word
// number). The run is refused before any stage with one standard-error line
// naming the page and item that edit the word (or the word, where no page
// shows it), stops on an error with one line naming its cause, or completes
// with no non-number and no field of asterisks in any report or support
// file; the case files stay as they were.
//
// JudgedWordBounds: each word the run judges is set to the edges of the range
// it accepts. It is not refused for it, and the run stops with its cause or
// completes with every report and support file whole.
//
// The words are the real members of the case record in its layout
// (src/records/tpcm_layout.cpp), read with their types from the record's
// headers, the first element of each array; the page and item that edit a
// word come from its documentation there. Each test runs one tow over a slice
// of the words, well inside its time limit; the sanitizer build runs every
// third word.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.hpp"
#include "records/record_words.hpp"
#include "records/tpcm.hpp"
#include "run/harlox.hpp"
#include "run/judged_words.hpp"
#include "run/options.hpp"
#include "session/towed.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/linked_state.hpp"
#include "support/run_file_scan.hpp"
#include "support/source_tree.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {

namespace fs = std::filesystem;
using testing::ConsoleSession;

// ---------------------------------------------------------------------------
// The real words of the case record.

// Where the editor shows a word: page and item.
struct PageItem {
  int page;
  int item;
};

struct RealWord {
  std::string name;                // the member, "v1." or "v2." before a vessel block's
  std::int32_t word;               // its first word in "HARDAT", from 1
  std::optional<PageItem> edited;  // the page and item that edit it, when one does
};

std::string read_source(const fs::path& relative) {
  return ConsoleSession::read_file(testing::tests_source_dir() / ".." / relative);
}

// The members a header declares as reals, each with its comment.
std::map<std::string, std::string> real_members(const std::string& header) {
  static const std::regex kDeclaration(R"(^\s*(?:float|FArray<float,[^>]*>)\s+(\w+);\s*//(.*)$)");
  std::map<std::string, std::string> members;
  std::istringstream in(header);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, kDeclaration)) members[m[1]] = m[2];
  }
  return members;
}

// The editor pages a member's comment names, by vessel block (0 the top
// level, 1 the barge's block, 2 the tug's); 0 where the block has no such
// page.
int page_number(const std::string& name, int block) {
  struct Page {
    const char* name;
    int top, barge, tug;
  };
  static const Page kPages[] = {
      {"site", 1, 0, 0},
      {"hydrostatics", 0, 2, 9},
      {"gyradii and bilge", 0, 3, 10},
      {"periods and damping", 0, 4, 11},
      {"low-frequency load-model", 0, 5, 14},
      {"external-force", 0, 7, 0},
      {"areas", 0, 8, 16},
      {"hull-member", 13, 0, 0},
      {"towline", 17, 17, 0},
      {"subline", 20, 0, 0},
      {"low-frequency", 0, 21, 0},
      {"wind", 22, 0, 0},
      {"current", 23, 0, 0},
      {"regular-wave", 25, 0, 0},
      {"irregular-wave", 26, 0, 0},
      {"swell", 27, 0, 0},
      {"output options 1", 28, 28, 0},
      {"output options 2", 29, 29, 0},
  };
  for (const Page& p : kPages) {
    if (name == p.name) return block == 0 ? p.top : block == 1 ? p.barge : p.tug;
  }
  return 0;
}

// "(swell page item 6)", "(subline page items 12-14)", "(output options 1,
// item 51)", "(WAVTYP 0; irregular-wave page item 8)": the page and the first
// item; "(towline page item 7; the tug's item 8)": the second vessel's item.
std::optional<PageItem> edited_at(const std::string& comment, int block) {
  static const std::regex kPageItem(R"((?:\(|; )([a-z -]+?) page items? (\d+))");
  static const std::regex kOptionsItem(R"(\((output options [12]),? (?:page )?items? (\d+))");
  static const std::regex kTugItem(R"(\(([a-z -]+?) page items? \d+; the tug's item (\d+))");
  std::smatch m;
  if (block == 2 && std::regex_search(comment, m, kTugItem)) return PageItem{page_number(m[1], 1), std::stoi(m[2])};
  if (!std::regex_search(comment, m, kOptionsItem) && !std::regex_search(comment, m, kPageItem)) return std::nullopt;
  const int page = page_number(m[1], block);
  if (page == 0) return std::nullopt;
  return PageItem{page, std::stoi(m[2])};
}

// The real members of the record's layout, in word order.
std::vector<RealWord> real_words() {
  const std::map<std::string, std::string> top = real_members(read_source("src/records/tpcm.hpp"));
  const std::map<std::string, std::string> vessel = real_members(read_source("src/records/vessel_block.hpp"));
  static const std::regex kTop(R"(HARLOX_WORDS\(TPCM, (\w+), (\d+), \d+\);)");
  static const std::regex kVessel(R"(HARLOX_VESSEL_WORDS\((\w+), (\d+), \d+\);)");
  // The words after the vessel proper are the case's, on the first block's
  // pages only.
  constexpr std::int32_t kLastProperWord = 1666;
  constexpr std::int32_t kSecondBlock = 1234;
  std::vector<RealWord> words;
  std::istringstream in(read_source("src/records/tpcm_layout.cpp"));
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, kTop)) {
      // The version word chooses how the loader reads the file: a damaged
      // one is the loader's, refused as a damaged or foreign file.
      if (m[1] == "VERNO") continue;
      const auto it = top.find(m[1]);
      if (it != top.end()) words.push_back({m[1], std::stoi(m[2]), edited_at(it->second, 0)});
    } else if (std::regex_search(line, m, kVessel)) {
      const auto it = vessel.find(m[1]);
      if (it == vessel.end()) continue;
      const std::int32_t w = std::stoi(m[2]);
      words.push_back({"v1." + m[1].str(), w, edited_at(it->second, 1)});
      words.push_back(
          {"v2." + m[1].str(), w + kSecondBlock, w > kLastProperWord ? std::nullopt : edited_at(it->second, 2)});
    }
  }
  std::sort(words.begin(), words.end(), [](const RealWord& a, const RealWord& b) { return a.word < b.word; });
  return words;
}

// ---------------------------------------------------------------------------
// The values set.

// A word and a value for it.
struct Setting {
  std::string label;  // "SWELPD (word 452) = nan"
  std::int32_t word;
  float value;
  const RealWord* real;  // the word swept, for the naming of its refusal; nullptr at a bound
};

std::string label_of(std::string_view name, std::int32_t word, float x) {
  std::ostringstream s;
  s << name << " (word " << word << ") = " << x;
  return s.str();
}

// The second value of a word: beyond every quantity, the sign and size by its
// word number.
float huge_value(std::int32_t word) {
  switch (word % 3) {
    case 0:
      return 3e38f;
    case 1:
      return -3e38f;
    default:
      return 1e30f;
  }
}

#ifdef __SANITIZE_ADDRESS__
// The sanitizer build, whose runs take some five times longer, sweeps every
// third word, in shorter slices.
constexpr std::size_t kStride = 3;
constexpr std::size_t kSettingsPerSlice = 12;
#else
constexpr std::size_t kStride = 1;
constexpr std::size_t kSettingsPerSlice = 40;
#endif

// Each real word swept, as no number and as a huge value.
const std::vector<Setting>& sweep_settings() {
  static const std::vector<Setting> settings = [] {
    static const std::vector<RealWord> words = real_words();
    std::vector<Setting> s;
    for (std::size_t i = 0; i < words.size(); i += kStride) {
      const RealWord& w = words[i];
      for (float x : {std::numeric_limits<float>::quiet_NaN(), huge_value(w.word)}) {
        s.push_back({label_of(w.name, w.word, x), w.word, x, &w});
      }
    }
    return s;
  }();
  return settings;
}

// Each judged word at the edges of its range, in the units of the case
// (English): the largest value, and the smallest where the range takes it.
const std::vector<Setting>& bound_settings() {
  static const std::vector<Setting> settings = [] {
    struct Word {
      std::string name;
      std::int32_t word;
      Range range;
    };
    std::vector<Word> words;
    for (const CaseWord& w : judged_case_words()) {
      words.push_back({std::string(w.member), word_number(tpcm, w.first(tpcm)), w.range});
    }
    for (const VesselWord& w : judged_vessel_words()) {
      words.push_back({"v1." + std::string(w.member), word_number(tpcm, &(tpcm.v1.*w.word)), w.range});
      words.push_back({"v2." + std::string(w.member), word_number(tpcm, &(tpcm.v2.*w.word)), w.range});
    }
    // A word judged in two ways (strictly where its switch is on, as a
    // printable number where only the export reads it) keeps the stricter.
    std::map<std::int32_t, std::pair<std::string, Limits>> edges;
    for (const Word& w : words) {
      const Limits l = limits_of(w.range, 0);
      const auto [it, fresh] = edges.try_emplace(w.word, w.name, l);
      if (fresh) continue;
      Limits& e = it->second.second;
      if (l.low > e.low || (l.low == e.low && l.open)) e = {l.low, e.high, l.open};
      e.high = std::min(e.high, l.high);
    }
    std::vector<Setting> s;
    std::size_t i = 0;
    for (const auto& [word, edge] : edges) {
      if (i++ % kStride != 0) continue;
      const auto& [name, l] = edge;
      s.push_back({label_of(name, word, l.high), word, l.high, nullptr});
      if (!l.open) s.push_back({label_of(name, word, l.low), word, l.low, nullptr});
    }
    return s;
  }();
  return settings;
}

// ---------------------------------------------------------------------------
// Reading what a run left.

// The folder beside the runs that keeps the unchanged run's "td_aux".
constexpr std::string_view kBaseFolder = "base";

// True when LINE names page P and, among its items, item I: "page 2, item 4",
// "page 2, items 8 and 9".
bool names_page_item(const std::string& line, PageItem at) {
  const std::regex where("page " + std::to_string(at.page) + R"(, items? ((?:\d+(?:, | and | or )?)+))");
  const std::regex number(R"(\d+)");
  for (auto it = std::sregex_iterator(line.begin(), line.end(), where); it != std::sregex_iterator(); ++it) {
    const std::string items = (*it)[1];
    for (auto n = std::sregex_iterator(items.begin(), items.end(), number); n != std::sregex_iterator(); ++n) {
      if (std::stoi(n->str()) == at.item) return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// The tows and their runs.

struct Tow {
  const char* name;
  void (*change)(TPCM&);  // on top of the whole-run case
  bool export_files;      // the squall program's support files
};

const Tow kTows[] = {
    {"WholeRunTow", [](TPCM&) {}, false},
    {"BargeAsAnchor", testing::tug_moored_in_wind_and_current, false},
    {"TowWithExport", [](TPCM& t) { t.v1.WriteAuxDatFiles = 1; }, true},
};

// The case of a tow as the editor saves it, in the session's folder, and
// (with the export) the "td_aux" of its unchanged run.
struct TowCase {
  std::string hardat, lowdat;
  fs::path td_aux;  // the unchanged run's, empty without the export
};

// Everything but the case files and the unchanged run's "td_aux".
void clear_run_files(const fs::path& dir) {
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name != "HARDAT" && name != "LOWDAT" && name != kBaseFolder) fs::remove_all(e.path());
  }
}

struct Outcome {
  int status;
  std::string error;  // standard error
};

// One run of the case in the session's folder, as "harlox -s".
Outcome run_in_process(ConsoleSession& session) {
  testing::reset_linked_state();
  session.keyboard({}, false);
  ::testing::internal::CaptureStderr();
  const int status = run_case(RunOptions{true, false});
  return {status, ::testing::internal::GetCapturedStderr()};
}

TowCase make_tow_case(ConsoleSession& session, const Tow& tow) {
  TowCase c;
  EXPECT_EQ(testing::stop_status(TOWED), 0) << session.screen();
  testing::reset_linked_state();
  testing::rewrite_saved_case(tow.change);
  c.hardat = ConsoleSession::read_file(session.dir() / "HARDAT");
  c.lowdat = ConsoleSession::read_file(session.dir() / "LOWDAT");
  if (tow.export_files) {
    const Outcome base = run_in_process(session);
    EXPECT_EQ(base.status, 0) << base.error;
    c.td_aux = session.dir() / kBaseFolder;
    fs::rename(session.dir() / "td_aux", c.td_aux);
    clear_run_files(session.dir());
  }
  return c;
}

// The refusal of a case the editor's vessel and line checks find fatal.
constexpr std::string_view kFatalWarnings = "harlox: The case has fatal warnings and cannot be run";

struct Tally {
  std::size_t refused = 0, stopped = 0, complete = 0;
};

// The run of the case with one word set, and its checks.
void run_setting(ConsoleSession& session, const TowCase& c, const Setting& s, Tally& tally) {
  SCOPED_TRACE(s.label);
  clear_run_files(session.dir());
  std::string image = c.hardat;
  std::memcpy(image.data() + 4 * static_cast<std::size_t>(s.word - 1), &s.value, sizeof s.value);
  ConsoleSession::write_file(session.dir() / "HARDAT", image);
  if (!c.td_aux.empty()) fs::copy(c.td_aux, session.dir() / "td_aux", fs::copy_options::recursive);

  const Outcome out = run_in_process(session);

  const bool one_line = out.error.ends_with("\n") && out.error.find('\n') == out.error.size() - 1;
  if (out.status == kExitCaseNotRun) {
    ++tally.refused;
    EXPECT_TRUE(one_line) << out.error;
    if (s.real == nullptr) {
      // A bound is within the range (it may still lie off the wave period
      // grid, or be fatal to the editor's checks).
      EXPECT_EQ(out.error.find(" is not a "), std::string::npos) << out.error;
      EXPECT_EQ(out.error.find("too small to divide by"), std::string::npos) << out.error;
    } else if (out.error.starts_with(kFatalWarnings)) {
      // The editor's checks found the value fatal first.
    } else if (s.real->edited) {
      EXPECT_TRUE(names_page_item(out.error, *s.real->edited))
          << "not page " << s.real->edited->page << ", item " << s.real->edited->item << ": " << out.error;
    } else {
      const std::string member = s.real->name.substr(s.real->name.find('.') + 1);
      EXPECT_NE(out.error.find(member), std::string::npos) << out.error;
    }
  } else if (out.status == platform::kExitError) {
    ++tally.stopped;
    EXPECT_TRUE(one_line && out.error.starts_with("harlox: ")) << out.error;
    EXPECT_EQ(out.error.find("the run stopped on an error"), std::string::npos) << out.error;
  } else {
    ++tally.complete;
    EXPECT_EQ(out.status, platform::kExitOk) << out.error;
    EXPECT_EQ(out.error, "");
    EXPECT_EQ(testing::faults_in_run_files(session.dir(), {std::string(kBaseFolder)}), std::vector<std::string>{});
    // A run that completes has written the line loads and their summary.
    for (const char* report : {"RANOUT.ktxt", "XCLDAT.ktxt"}) {
      EXPECT_TRUE(fs::is_regular_file(session.dir() / report)) << report;
    }
  }
  EXPECT_TRUE(ConsoleSession::read_file(session.dir() / "HARDAT") == image);
  EXPECT_TRUE(ConsoleSession::read_file(session.dir() / "LOWDAT") == c.lowdat);
}

// ---------------------------------------------------------------------------
// The slices.

struct Slice {
  const Tow* tow;
  std::size_t first, last;  // settings [first, last)
};
void PrintTo(const Slice& s, std::ostream* os) { *os << s.tow->name << " " << s.first << "-" << s.last; }

std::vector<Slice> slices(std::size_t settings) {
  std::vector<Slice> all;
  for (const Tow& tow : kTows) {
    for (std::size_t first = 0; first < settings; first += kSettingsPerSlice) {
      all.push_back({&tow, first, std::min(settings, first + kSettingsPerSlice)});
    }
  }
  return all;
}

std::string slice_name(const Slice& s) {
  return std::string(s.tow->name) + "_" + std::to_string(s.first / kSettingsPerSlice);
}

void run_slice(const Slice& s, const std::vector<Setting>& settings) {
  const auto start = std::chrono::steady_clock::now();
  ConsoleSession session(testing::whole_run_keys(), false);
  const TowCase c = make_tow_case(session, *s.tow);
  Tally tally;
  for (std::size_t i = s.first; i < s.last; ++i) run_setting(session, c, settings[i], tally);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << s.tow->name << ", words " << settings[s.first].word << " to " << settings[s.last - 1].word << ": "
            << s.last - s.first << " runs, " << tally.refused << " refused, " << tally.stopped << " stopped, "
            << tally.complete << " complete, " << seconds << " s\n";
}

class RealWordSweep : public ::testing::TestWithParam<Slice> {};

TEST_P(RealWordSweep, RefusedNamedStoppedWithItsCauseOrWhole) {
  ASSERT_GT(sweep_settings().size(), 2u * 300u / kStride) << "the record's real members were not found";
  run_slice(GetParam(), sweep_settings());
}

INSTANTIATE_TEST_SUITE_P(Slices, RealWordSweep, ::testing::ValuesIn(slices(sweep_settings().size())),
                         [](const auto& info) { return slice_name(info.param); });

class JudgedWordBounds : public ::testing::TestWithParam<Slice> {};

TEST_P(JudgedWordBounds, AcceptedAndWhole) { run_slice(GetParam(), bound_settings()); }

INSTANTIATE_TEST_SUITE_P(Slices, JudgedWordBounds, ::testing::ValuesIn(slices(bound_settings().size())),
                         [](const auto& info) { return slice_name(info.param); });

}  // namespace
}  // namespace harlox
