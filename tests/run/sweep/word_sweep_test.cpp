// Every named word of the case files, one at a time, in three whole runs: the
// tow of the whole-run tests, the tug moored alone (the barge treated as an
// anchor) in its wind and current, and the tow with the squall program's
// support files, each of whose runs starts from the "td_aux" of the unchanged
// case. A run is the case preparation and the plan's stages in this process,
// as "harlox -s" runs them.
//
// RealWordSweep: each real word of "HARDAT" is set to no number, to a value
// beyond any quantity (3e38, -3e38 or 1e30, chosen by its word number), and
// to an infinity (plus in one of the first two tows and minus in the other,
// chosen by its word number). IntegerWordSweep: each integer word (switch,
// count, code) to -1 and to 2,147,483,647. CoefficientWordSweep: each word of
// "LOWDAT" that a planned stage reads, a coefficient or angle to no number,
// beyond any quantity and to the edges of its range (as JudgedWordBounds
// below), a count to -1 and 2,147,483,647. Each run is refused before any stage with
// one standard-error line naming where the value is, fatal warnings of the
// editor's checks included (for a real word the page and item that edit it,
// or the word where no page shows it; for a switch, count or code also the
// word or an item of its own page, the value it turns on; for a word by
// which the loader knows the file the file; for "LOWDAT" the file and the
// vessel); or stops on an error with one line naming its cause; the line
// holds no field of asterisks. Or the run completes with no non-number and
// no field of asterisks in any report or support file (the program's own
// check, util/file_scan.hpp, which the run makes itself). The case files stay as they were.
//
// JudgedWordBounds: each word the run judges is set to the edges of the range
// it accepts, and each vessel's water plane area to the least its
// displacement and draft allow. It is not refused for it, and the run stops
// with its cause or completes with every report and support file whole.
// JudgedWordSmallest: each such word, and each value of the first subline,
// at the smallest nonzero magnitude its range takes, with the same outcomes,
// sampled across the tows.
//
// JudgedWordEnds: those tows set a word alone, so a word whose switch is off
// (a user damping, a user sea spectrum, a bilge keel) is never read there.
// Here each judged word, each value of the first subline, the regular
// wave's height or slope and each vessel's first two motion-report points
// are put in each state of a table keyed by member that makes a planned
// stage read them (the switch, spectrum type, profile or hull that turns
// them on), checked with the judge's own read predicate: an entry of the
// judge no state reads on any tow fails JudgedWordEndsStates. In that state
// the word is set alone to each end of the ranges it is read by (the lower
// where the range takes it, the upper) and to 0.99 of its upper end. Each
// run completes with every file whole, or is refused in one line (not by
// the word's own range), or stops with a stage's line that names what in
// the case is wrong (kCaseFaultStops): never in the run's check of its
// files nor on a quantity that is no number. Each item runs on one tow: the
// whole-run tow or the tug moored alone, taking turns which is tried first,
// else the tow with the export, which alone reads the words only the export
// prints; every fourth item also in the case the editor converts to metric
// units (not on the tow with the export, a metric run of which took some
// eight times as long as an English one). The sanitizer build runs every eighth
// item, in English units, and not JudgedWordEndsStates.
//
// JudgedWordEndsUnsampled runs only with HARLOX_SWEEP_UNSAMPLED=1 in the
// program's environment: every item of JudgedWordEnds on each of the three
// tows where its state reads it, in English and in metric units (the tow
// with the export included), also at the smallest nonzero magnitude it
// takes (the least value of a range open above 0), and each state once
// unchanged, which must run whole. It prints a line of counts a slice ("ENDCOUNTS": the runs and
// their outcomes by kind) and a line a run that fails ("ENDS": tow, units,
// word, name, state, value, kind, the line; "-" for a state's own run).
// ctest keeps the list of tests it took without the variable: run it as the
// program, after the shared base, e.g. in three parts at once:
//   export HARLOX_SWEEP_UNSAMPLED=1 HARLOX_SHARED_RESULTS=/tmp/ends_base
//   build/tests/run_sweep_tests --gtest_filter='SharedExportBase.*'
//   for k in 0 1 2; do (export GTEST_TOTAL_SHARDS=3 GTEST_SHARD_INDEX=$k;
//     build/tests/run_sweep_tests --gtest_filter='*/JudgedWordEndsUnsampled.*' > ends_$k.txt) & done; wait
// (/tmp/ends_base: any folder of one's own; a slice of the tow with the
// export takes up to some 30 s, the whole four minutes or so on three cores.)
//
// OptionalTermSweep: the tows above leave the optional terms of a vessel's
// loads off. Eight more tows each switch one on, on the whole-run tow's
// barge or on the tug moored alone: the yaw table, the heading control and
// the position control of dynamic positioning, the three applied forces.
// On the tug moored alone only the tug's words are set, the yaw table's
// too, which lie beyond the vessel proper: the run reads the tug's own. The
// unchanged tow completes; each real word the term brings in is set to
// no number, to both infinities and to the edges of its range where the run
// judges it, each switch or count it brings in to -1 and 2,147,483,647, with
// the outcomes above.
//
// The words of "HARDAT" are the members of the case record in its layout
// (src/records/tpcm_layout.cpp), read with their types from the record's
// headers, the first element of each array; the page and item that edit a
// word come from its documentation there. Each test runs one tow over a slice
// of the settings (JudgedWordEnds the tows in turn), well inside its time limit; the sanitizer build runs the
// no-number and huge values of every sixth real word, the bounds of every
// sixth judged word (of those, every seventh setting on the tow with the
// export), every third setting of the optional terms and the ends of every
// eighth item of JudgedWordEnds, and none of the other settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "environment/speed_spectra.hpp"
#include "platform/process.hpp"
#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "records/lowcof.hpp"
#include "records/record_words.hpp"
#include "records/tow_vessels.hpp"
#include "records/tpcm.hpp"
#include "run/harlox.hpp"
#include "run/judge/bounds.hpp"
#include "run/judge/hull.hpp"
#include "run/judge/lowdat_entries.hpp"
#include "run/judge/sentence.hpp"
#include "run/judge/words.hpp"
#include "run/options.hpp"
#include "run/plan.hpp"
#include "run/prepare.hpp"
#include "session/towed.hpp"
#include "support/case_files.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/linked_state.hpp"
#include "support/run_file_scan.hpp"
#include "support/source_tree.hpp"
#include "support/stops.hpp"
#include "util/file_scan.hpp"
#include "util/value_text.hpp"

namespace harlox {

namespace {
namespace HARLOX_UNIT_ID {

namespace fs = std::filesystem;
using testing::ConsoleSession;

// ---------------------------------------------------------------------------
// The named words of the case files.

// Where the editor shows a word: page and item.
struct PageItem {
  int page;
  int item;  // 0: the documentation names the page alone
};

enum class CaseFile { Hardat, Lowdat };
enum class Kind { Real, Integer };

struct SweptWord {
  std::string name;                // the member, "v1." or "v2." before a vessel block's; for LOWDAT the entry
  CaseFile file;                   // the file that holds it
  std::int32_t word;               // its first word in the file, from 1
  Kind kind;                       // real, or integer (switch, count, code)
  std::optional<PageItem> edited;  // the page and item that edit it, when one does
  std::string vessel;              // of a LOWDAT word: "barge" or "tug"
};

std::string read_source(const fs::path& relative) {
  return ConsoleSession::read_file(testing::tests_source_dir() / ".." / relative);
}

// The members a header declares of a kind, each with its comment.
std::map<std::string, std::string> members(const std::string& header, Kind kind) {
  static const std::regex kReal(R"(^\s*(?:float|FArray<float,[^>]*>)\s+(\w+);\s*//(.*)$)");
  static const std::regex kInteger(R"(^\s*(?:std::int32_t|FArray<std::int32_t,[^>]*>)\s+(\w+);\s*//(.*)$)");
  std::map<std::string, std::string> found;
  std::istringstream in(header);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, kind == Kind::Real ? kReal : kInteger)) found[m[1]] = m[2];
  }
  return found;
}

// An integer word that is neither switch nor count nor code: a spare or
// reserved word, or text (an identification line, subline names).
bool no_integer_value(const std::string& comment) {
  static const std::regex kNone(R"(spare|not used|reserved|copied unchanged|characters)");
  return std::regex_search(comment, kNone);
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
      {"areas", 8, 8, 16},  // the case's wind and current switches are on the barge's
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
// item 51)", "(output options page 1 item 42)", "(options 2, item 10)",
// "(WAVTYP 0; irregular-wave page item 8)": the page and the first item;
// "(towline page item 7; the tug's item 8)": the second vessel's item;
// "(low-frequency load-model page)": the page alone (item 0).
std::optional<PageItem> edited_at(const std::string& comment, int block) {
  static const std::regex kPageItem(R"((?:\(|; )([a-z -]+?) page items? (\d+))");
  static const std::regex kOptionsItem(R"(\((?:output )?(options) (?:page )?([12]),? (?:page )?items? (\d+))");
  static const std::regex kTugItem(R"(\(([a-z -]+?) page items? \d+; the tug's item (\d+))");
  static const std::regex kPageAlone(R"((?:\(|; )([a-z -]+?) page\))");
  std::smatch m;
  if (block == 2 && std::regex_search(comment, m, kTugItem)) return PageItem{page_number(m[1], 1), std::stoi(m[2])};
  int page = 0;
  int item = 0;
  if (std::regex_search(comment, m, kOptionsItem)) {
    page = page_number("output options " + m[2].str(), block);
    item = std::stoi(m[3]);
  } else if (std::regex_search(comment, m, kPageItem)) {
    page = page_number(m[1], block);
    item = std::stoi(m[2]);
  } else if (std::regex_search(comment, m, kPageAlone)) {
    page = page_number(m[1], block);
  }
  if (page == 0) return std::nullopt;
  return PageItem{page, item};
}

// The members of a kind in the record's layout, in word order. Reals: every
// one. Integers: those that hold a value (no spare, reserved or text word).
std::vector<SweptWord> case_words(Kind kind) {
  const std::map<std::string, std::string> top = members(read_source("src/records/tpcm.hpp"), kind);
  const std::map<std::string, std::string> vessel = members(read_source("src/records/vessel_block.hpp"), kind);
  static const std::regex kTop(R"(HARLOX_WORDS\(TPCM, (\w+), (\d+), \d+\);)");
  static const std::regex kVessel(R"(HARLOX_VESSEL_WORDS\((\w+), (\d+), \d+\);)");
  // The words after the vessel proper are the case's, on the first block's
  // pages only.
  constexpr std::int32_t kLastProperWord = 1666;
  constexpr std::int32_t kSecondBlock = 1234;
  const auto swept = [kind](const std::string& comment) {
    return kind == Kind::Real || !no_integer_value(comment);
  };
  std::vector<SweptWord> words;
  std::istringstream in(read_source("src/records/tpcm_layout.cpp"));
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, kTop)) {
      // The version word chooses how the loader reads the file: a damaged
      // one is the loader's, refused as a damaged or foreign file.
      if (m[1] == "VERNO") continue;
      const auto it = top.find(m[1]);
      if (it == top.end() || !swept(it->second)) continue;
      words.push_back({m[1], CaseFile::Hardat, std::stoi(m[2]), kind, edited_at(it->second, 0), ""});
    } else if (std::regex_search(line, m, kVessel)) {
      const auto it = vessel.find(m[1]);
      if (it == vessel.end() || !swept(it->second)) continue;
      const std::int32_t w = std::stoi(m[2]);
      words.push_back({"v1." + m[1].str(), CaseFile::Hardat, w, kind, edited_at(it->second, 1), ""});
      words.push_back({"v2." + m[1].str(), CaseFile::Hardat, w + kSecondBlock, kind,
                       w > kLastProperWord ? std::nullopt : edited_at(it->second, 2), ""});
    }
  }
  std::sort(words.begin(), words.end(), [](const SweptWord& a, const SweptWord& b) { return a.word < b.word; });
  return words;
}

// ---------------------------------------------------------------------------
// The values set.

// A word and a value for it.
struct Setting {
  std::string label;      // "SWELPD (word 452) = nan"
  CaseFile file;          // the file changed
  std::int32_t word;      // its word, from 1
  std::uint32_t bits;     // the value's 32 bits
  const SweptWord* swept;  // the word swept, for the naming of its refusal; nullptr at a bound
  std::string kind;       // the kind of value: its text ("nan", "-3e+38", "-1"), or which edge of a range
  float (*derived)(const std::string& hardat) = nullptr;  // a bound that other words of the case set, in place of BITS
};

std::string label_of(const SweptWord& w, std::string_view value) {
  std::ostringstream s;
  s << (w.file == CaseFile::Lowdat ? "LOWDAT " + w.vessel + " " : "") << w.name << " (word " << w.word
    << ") = " << value;
  return s.str();
}

std::string text_of(float x) {
  std::ostringstream s;
  s << x;
  return s.str();
}

Setting real_setting(const SweptWord& w, float x) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return {label_of(w, text_of(x)), w.file, w.word, bits, &w, text_of(x)};
}

// Word W at an edge of the range the run judges it by: no refusal names it.
enum class Edge { Upper, Lower };
Setting bound_setting(const SweptWord& w, float x, Edge edge) {
  Setting b = real_setting(w, x);
  b.swept = nullptr;
  b.kind = edge == Edge::Upper ? "upper edge" : "lower edge";
  return b;
}

Setting integer_setting(const SweptWord& w, std::int32_t n) {
  return {label_of(w, std::to_string(n)), w.file, w.word, static_cast<std::uint32_t>(n), &w, std::to_string(n)};
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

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

// Each slice makes its tow anew (the export's also runs it once unchanged):
// slices of many runs keep that a small part of a slice's time, while each
// slice ends within a third of its limit on a slow machine. A run of the tow
// with the export writes and reads far more files, so its slices are shorter.
#ifdef __SANITIZE_ADDRESS__
// The sanitizer build, whose runs take some five times longer, sweeps every
// sixth real and judged word at no number and a huge value (the tow with the
// export every seventh of those settings), every third setting of the
// optional terms, in shorter slices. A word's settings come in pairs (no
// number and a huge value, or a range's two edges): the export's step is
// odd so that it runs both of a pair, not the first of each alone. Three
// runs of the export's tow a slice: four took 20 s of the 60 on two slow cores.
constexpr bool kEverySetting = false;
constexpr std::size_t kStride = 6;
constexpr std::size_t kOptionalStride = 3;
constexpr std::size_t kExportStep = 7;
constexpr std::size_t kRunsPerSlice = 24;
constexpr std::size_t kExportRunsPerSlice = 3;
#else
constexpr bool kEverySetting = true;
constexpr std::size_t kStride = 1;
constexpr std::size_t kOptionalStride = 1;
constexpr std::size_t kExportStep = 1;
constexpr std::size_t kRunsPerSlice = 80;
constexpr std::size_t kExportRunsPerSlice = 24;
#endif

// Each real word swept: no number and a huge value; in the full sweep also
// an infinity, whose sign goes by the word number and TURN (0 or 1): a tow
// of each turn gives every word both infinities between them.
std::vector<Setting> make_real_settings(std::int32_t turn) {
  static const std::vector<SweptWord> words = case_words(Kind::Real);
  std::vector<Setting> s;
  for (std::size_t i = 0; i < words.size(); i += kStride) {
    const SweptWord& w = words[i];
    s.push_back(real_setting(w, kNaN));
    s.push_back(real_setting(w, huge_value(w.word)));
    if (kEverySetting) s.push_back(real_setting(w, (w.word + turn) % 2 == 0 ? kInf : -kInf));
  }
  return s;
}

const std::vector<Setting>& real_settings(std::int32_t turn) {
  static const std::vector<Setting> settings[] = {make_real_settings(0), make_real_settings(1)};
  return settings[turn];
}

// The real of word MEMBER of the case record in the case image HARDAT.
float image_real(const std::string& hardat, const float& member) {
  float x = 0.0f;
  std::memcpy(&x, hardat.data() + 4 * static_cast<std::size_t>(word_number(tpcm, &member) - 1), sizeof x);
  return x;
}

// The water plane area of the vessel in block kBlock of a case at the least
// the run accepts for the case's displacement, draft and water.
template <VesselBlock TPCM::*kBlock>
float least_area_of(const std::string& hardat) {
  const VesselBlock& v = tpcm.*kBlock;
  return least_waterplane_area(image_real(hardat, v.DISPL), image_real(hardat, v.DRAFT),
                               image_real(hardat, tpcm.DWATR));
}
template <VesselBlock TPCM::*kBlock>
Setting least_area_setting(const std::string& name) {
  const SweptWord w{name, CaseFile::Hardat, word_number(tpcm, &(tpcm.*kBlock).AWP), Kind::Real, std::nullopt, ""};
  Setting b = bound_setting(w, 0.0f, Edge::Lower);
  b.label = label_of(w, "the least for its displacement and draft");
  b.derived = least_area_of<kBlock>;
  return b;
}

// A word the run judges, with the limits and the smallest nonzero
// magnitude it takes in the units of the case (English).
struct JudgedEdges {
  std::string name;
  Limits limits;
  float least;
};

// The words the run judges, by word number: the case's and the vessels'
// judged words, and the values of the first subline.
const std::map<std::int32_t, JudgedEdges>& judged_edges() {
  static const std::map<std::int32_t, JudgedEdges> edges = [] {
    struct Word {
      std::string name;
      std::int32_t word;
      Range range;
    };
    std::vector<Word> words;
    for (const harlox::CaseWord& w : judged_case_words()) {
      words.push_back({std::string(w.member), word_number(tpcm, w.first(tpcm)), w.range});
    }
    for (const VesselWord& w : judged_vessel_words()) {
      const std::string member(w.member.substr(0, w.member.find(';')));
      words.push_back({"v1." + member, word_number(tpcm, &(tpcm.v1.*w.word)), w.range});
      words.push_back({"v2." + member, word_number(tpcm, &(tpcm.v2.*w.word)), w.range});
    }
    // A word judged in two ways (strictly where its switch is on, as a
    // printable number where only the export reads it) keeps the stricter.
    std::map<std::int32_t, JudgedEdges> found;
    for (const Word& w : words) {
      const Limits l = limits_of(w.range, 0);
      const float least = smallest_magnitude(w.range);
      const auto [it, fresh] = found.try_emplace(w.word, JudgedEdges{w.name, l, least});
      if (fresh) continue;
      Limits& e = it->second.limits;
      if (l.low > e.low || (l.low == e.low && l.open)) e = {l.low, e.high, l.open};
      e.high = std::min(e.high, l.high);
      it->second.least = std::max(it->second.least, least);
    }
    return found;
  }();
  return edges;
}

// Each judged word at the edges of its range, in the units of the case
// (English): the largest value, and the smallest where the range takes it.
const std::vector<Setting>& bound_settings() {
  static const std::vector<Setting> settings = [] {
    std::vector<Setting> s;
    std::size_t i = 0;
    for (const auto& [word, edge] : judged_edges()) {
      if (i++ % kStride != 0) continue;
      const std::string& name = edge.name;
      const Limits& l = edge.limits;
      const SweptWord w{name, CaseFile::Hardat, word, Kind::Real, std::nullopt, ""};
      for (const Edge e : {Edge::Upper, Edge::Lower}) {
        const float x = e == Edge::Upper ? l.high : l.low;
        if (x == l.low && l.open) continue;
        s.push_back(bound_setting(w, x, e));
      }
    }
    // Each vessel's water plane area at the least its displacement and
    // draft and the water's density allow, as the refusal states it.
    s.push_back(least_area_setting<&TPCM::v1>("v1.AWP"));
    s.push_back(least_area_setting<&TPCM::v2>("v2.AWP"));
    return s;
  }();
  return settings;
}

// The values of the first subline, which the run judges apart from the
// judge's words, each in every run, by its range.
struct SublineValue {
  const char* name;
  const float& first;
  Range range;
};
const SublineValue kFirstSublineValues[] = {{"SLEN", tpcm.SLEN(1, 1), Range::Length},
                                            {"DIAM", tpcm.DIAM(1, 1), Range::Diameter},
                                            {"WETWT", tpcm.WETWT(1, 1), Range::LineWeight},
                                            {"DRYWT", tpcm.DRYWT(1, 1), Range::LineWeight},
                                            {"TBRK", tpcm.TBRK(1, 1), Range::Strength},
                                            {"COFMST", tpcm.COFMST(1, 1), Range::NonNegativeValue},
                                            {"COFDMT", tpcm.COFDMT(1, 1), Range::NonNegativeValue},
                                            {"ALPHA", tpcm.ALPHA(1, 1, 1), Range::Compliance},
                                            {"ALPHA", tpcm.ALPHA(2, 1, 1), Range::Compliance},
                                            {"ALPHA", tpcm.ALPHA(3, 1, 1), Range::Compliance}};

// Each judged word at the smallest nonzero magnitude it takes, positive
// where its range takes that: the stages compute with it or the run stops
// with its cause, and no file holds a field that is no answer. The first
// subline's values too, which the run judges apart.
const std::vector<Setting>& smallest_settings() {
  static const std::vector<Setting> settings = [] {
    std::map<std::int32_t, JudgedEdges> edges = judged_edges();
    for (const SublineValue& v : kFirstSublineValues) {
      edges.try_emplace(word_number(tpcm, &v.first),
                        JudgedEdges{v.name, limits_of(v.range, 0), smallest_magnitude(v.range)});
    }
    std::vector<Setting> s;
    std::size_t i = 0;
    for (const auto& [word, edge] : edges) {
      if (i++ % kStride != 0) continue;
      const Limits& l = edge.limits;
      const auto held = [&l](float x) { return x <= l.high && (l.open ? x > l.low : x >= l.low); };
      const float x = held(edge.least) ? edge.least : -edge.least;
      if (!held(x)) continue;
      Setting b = bound_setting({edge.name, CaseFile::Hardat, word, Kind::Real, std::nullopt, ""}, x, Edge::Lower);
      b.kind = "smallest magnitude";
      s.push_back(b);
    }
    return s;
  }();
  return settings;
}

// ---------------------------------------------------------------------------
// What a refusal names.

// True when LINE names page P and, among its items, item I (any item when I
// is 0): "page 2, item 4", "page 2, items 8 and 9".
bool names_page_item(const std::string& line, PageItem at) {
  const std::regex where("page " + std::to_string(at.page) + R"(, items? ((?:\d+(?:, | and | or )?)+))");
  const std::regex number(R"(\d+)");
  for (auto it = std::sregex_iterator(line.begin(), line.end(), where); it != std::sregex_iterator(); ++it) {
    if (at.item == 0) return true;
    const std::string items = (*it)[1];
    for (auto n = std::sregex_iterator(items.begin(), items.end(), number); n != std::sregex_iterator(); ++n) {
      if (std::stoi(n->str()) == at.item) return true;
    }
  }
  return false;
}

// The words by which the loader knows the file (its length, its writer, the
// writer's platform, precision, layout and version increment): a value it
// does not know refuses the file itself, as damaged, foreign or to be
// converted.
bool identifies_the_file(const SweptWord& w) {
  static const char* const kIdentity[] = {"NTOGO", "CREATR", "DAT_ID", "DP_FLAG", "CMPUTR", "IVERS_SUFX"};
  return w.file == CaseFile::Hardat &&
         std::any_of(std::begin(kIdentity), std::end(kIdentity), [&](const char* n) { return w.name == n; });
}

// The refusal of a setting of word W names where the value is: for a word of
// "LOWDAT" the file and the vessel; for a word that identifies "HARDAT" the
// file; for a real word the page and item that edit it, or the member where
// no page shows it. A switch or count may instead be named as the member
// (where this case's pages do not show it), or by an item of its own page
// (the value it turns on: a user damping whose switch is on).
void expect_named(const std::string& line, const SweptWord& w) {
  const std::string member = w.name.substr(w.name.find('.') + 1);
  const bool names_member = line.find(member) != std::string::npos;
  if (w.file == CaseFile::Lowdat) {
    EXPECT_NE(line.find("LOWDAT"), std::string::npos) << line;
    EXPECT_NE(line.find(w.vessel), std::string::npos) << "not the " << w.vessel << ": " << line;
  } else if (identifies_the_file(w)) {
    EXPECT_NE(line.find("HARDAT"), std::string::npos) << line;
  } else if (!w.edited) {
    EXPECT_TRUE(names_member) << "not " << member << ": " << line;
  } else if (w.kind == Kind::Real) {
    EXPECT_TRUE(names_page_item(line, *w.edited))
        << "not page " << w.edited->page << ", item " << w.edited->item << ": " << line;
  } else {
    EXPECT_TRUE(names_member || names_page_item(line, {w.edited->page, 0}))
        << "not " << member << " nor page " << w.edited->page << ": " << line;
  }
}

// ---------------------------------------------------------------------------
// The tows and their runs.

// The folder beside the runs that keeps the unchanged run's "td_aux".
constexpr std::string_view kBaseFolder = "base";
// The folder beside it that keeps the "td_aux" of the unchanged run of a
// reading state of JudgedWordEnds on the tow with the export.
constexpr std::string_view kStateBaseFolder = "state_base";

struct Tow {
  const char* name;
  void (*change)(TPCM&);    // on top of the whole-run case
  bool export_files;        // the squall program's support files
  std::int32_t infinities;  // the turn of the real words' infinities (real_settings)
};

const Tow kTows[] = {
    {"WholeRunTow", [](TPCM&) {}, false, 0},
    {"BargeAsAnchor", testing::tug_moored_in_wind_and_current, false, 1},
    {"TowWithExport", [](TPCM& t) { t.v1.WriteAuxDatFiles = 1; }, true, 0},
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
    if (name != "HARDAT" && name != "LOWDAT" && name != kBaseFolder && name != kStateBaseFolder) {
      fs::remove_all(e.path());
    }
  }
}

struct Outcome {
  int status;
  std::string error;  // standard error
};

constexpr RunOptions kSilentRun{true, false};

// One run of the case in the session's folder, as "harlox -s".
Outcome run_in_process(ConsoleSession& session) {
  testing::reset_linked_state();
  session.keyboard({}, false);
  ::testing::internal::CaptureStderr();
  const int status = run_case(kSilentRun);
  return {status, ::testing::internal::GetCapturedStderr()};
}

// The folder where ctest's first test of this program (SharedExportBase)
// leaves the unchanged run of the tow with the export, with the case it ran;
// empty when the program runs on its own.
fs::path shared_results() {
  const char* folder = std::getenv("HARLOX_SHARED_RESULTS");
  return folder == nullptr ? fs::path() : fs::path(folder);
}

// This test program as built: its size and time of writing. A shared run
// made by another build of the program is not taken.
std::string this_build() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const auto size = fs::file_size(self, ec);
  const auto written = fs::last_write_time(self, ec).time_since_epoch().count();
  return ec ? std::string() : std::to_string(size) + " " + std::to_string(written);
}

// The unchanged run's "td_aux" taken from the shared folder into the case's
// base folder; false (and nothing taken) unless the folder holds a run of
// this very case by this very build.
bool take_shared_base(const TowCase& c) {
  const fs::path shared = shared_results();
  if (shared.empty() || !fs::is_directory(shared / "td_aux")) return false;
  const std::string build = this_build();
  if (build.empty() || ConsoleSession::read_file(shared / "BUILD") != build ||
      ConsoleSession::read_file(shared / "HARDAT") != c.hardat ||
      ConsoleSession::read_file(shared / "LOWDAT") != c.lowdat) {
    return false;
  }
  fs::copy(shared / "td_aux", c.td_aux, fs::copy_options::recursive);
  return true;
}

enum class Base { Shared, Own };

// The tow's case; with the export, the unchanged run's "td_aux" too, taken
// from the shared folder when it holds this case's (Base::Shared) or run
// here.
TowCase make_tow_case(ConsoleSession& session, const Tow& tow, Base base = Base::Shared) {
  TowCase c;
  EXPECT_EQ(testing::stop_status(TOWED), 0) << session.screen();
  testing::reset_linked_state();
  testing::rewrite_saved_case(tow.change);
  c.hardat = ConsoleSession::read_file(session.dir() / "HARDAT");
  c.lowdat = ConsoleSession::read_file(session.dir() / "LOWDAT");
  if (tow.export_files) {
    c.td_aux = session.dir() / kBaseFolder;
    if (base == Base::Shared && take_shared_base(c)) return c;
    const Outcome unchanged = run_in_process(session);
    EXPECT_EQ(unchanged.status, 0) << unchanged.error;
    fs::rename(session.dir() / "td_aux", c.td_aux);
    clear_run_files(session.dir());
  }
  return c;
}

// The unchanged run of the tow with the export runs whole; ctest runs this
// first and once, and its "td_aux" (with the case it ran) goes to the shared
// folder for every slice of that tow: the run makes the export's support
// files, which is most of a slice's time under the sanitizers.
TEST(SharedExportBase, UnchangedTowWithTheExportRunsWhole) {
  const fs::path shared = shared_results();
  if (!shared.empty()) fs::remove_all(shared);  // never a base of another build
  ConsoleSession session(testing::whole_run_keys(), false);
  const Tow* tow = std::find_if(std::begin(kTows), std::end(kTows), [](const Tow& t) { return t.export_files; });
  ASSERT_NE(tow, std::end(kTows));
  const TowCase c = make_tow_case(session, *tow, Base::Own);
  if (shared.empty() || ::testing::Test::HasFailure()) return;
  // Made aside and renamed into place: a slice never meets half a folder.
  const fs::path made = shared.string() + ".made";
  fs::remove_all(made);
  fs::create_directories(made);
  ConsoleSession::write_file(made / "HARDAT", c.hardat);
  ConsoleSession::write_file(made / "LOWDAT", c.lowdat);
  ConsoleSession::write_file(made / "BUILD", this_build());
  fs::copy(c.td_aux, made / "td_aux", fs::copy_options::recursive);
  fs::rename(made, shared);
}

struct Tally {
  std::size_t refused = 0, stopped = 0, complete = 0;
};

// The run of the case with one word set, and its checks.
void run_setting(ConsoleSession& session, const TowCase& c, const Setting& s, Tally& tally) {
  SCOPED_TRACE(s.label);
  clear_run_files(session.dir());
  std::string hardat = c.hardat;
  std::string lowdat = c.lowdat;
  std::string& image = s.file == CaseFile::Hardat ? hardat : lowdat;
  const std::size_t offset = 4 * static_cast<std::size_t>(s.word - 1);
  ASSERT_LE(offset + sizeof s.bits, image.size());
  std::uint32_t bits = s.bits;
  if (s.derived != nullptr) {
    const float x = s.derived(c.hardat);
    ASSERT_TRUE(std::isfinite(x));
    std::memcpy(&bits, &x, sizeof bits);
  }
  std::memcpy(image.data() + offset, &bits, sizeof bits);
  ConsoleSession::write_file(session.dir() / "HARDAT", hardat);
  ConsoleSession::write_file(session.dir() / "LOWDAT", lowdat);
  if (!c.td_aux.empty()) fs::copy(c.td_aux, session.dir() / "td_aux", fs::copy_options::recursive);

  const Outcome out = run_in_process(session);

  const bool one_line = out.error.ends_with("\n") && out.error.find('\n') == out.error.size() - 1;
  if (out.status == kExitCaseNotRun) {
    ++tally.refused;
    EXPECT_TRUE(one_line) << out.error;
    EXPECT_FALSE(has_asterisk_field(out.error)) << out.error;
    if (s.swept == nullptr) {
      // A bound is within the range (it may still lie off the wave period
      // grid, or be fatal to the editor's checks).
      EXPECT_EQ(out.error.find(" is not a "), std::string::npos) << out.error;
      EXPECT_EQ(out.error.find("too small to divide by"), std::string::npos) << out.error;
    } else {
      expect_named(out.error, *s.swept);
    }
  } else if (out.status == platform::kExitError) {
    ++tally.stopped;
    EXPECT_TRUE(one_line && out.error.starts_with("harlox: ")) << out.error;
    EXPECT_FALSE(has_asterisk_field(out.error)) << out.error;
    EXPECT_EQ(out.error.find("the run stopped on an error"), std::string::npos) << out.error;
  } else {
    ++tally.complete;
    EXPECT_EQ(out.status, platform::kExitOk) << out.error;
    EXPECT_EQ(out.error, "");
    EXPECT_EQ(testing::faults_in_run_files(session.dir(), {std::string(kBaseFolder)}), std::vector<std::string>{});
    // A run that completes has written the line loads and their summary,
    // unless a switch or count turned them off.
    const bool switched = s.swept != nullptr && s.swept->kind == Kind::Integer;
    for (const char* report : {"RANOUT.ktxt", "XCLDAT.ktxt"}) {
      EXPECT_TRUE(switched || fs::is_regular_file(session.dir() / report)) << report;
    }
  }
  EXPECT_TRUE(ConsoleSession::read_file(session.dir() / "HARDAT") == hardat);
  EXPECT_TRUE(ConsoleSession::read_file(session.dir() / "LOWDAT") == lowdat);
}

// ---------------------------------------------------------------------------
// The slices.

struct Slice {
  const Tow* tow;
  std::size_t first, last;  // settings [first, last); of LOWDAT: part FIRST of LAST
  std::size_t step = 1;     // every step-th setting of [first, last) is run
};
void PrintTo(const Slice& s, std::ostream* os) { *os << s.tow->name << " " << s.first << "-" << s.last; }

std::size_t runs_per_slice(const Tow& tow) { return tow.export_files ? kExportRunsPerSlice : kRunsPerSlice; }

// The step through a tow's settings: the sanitizer build samples the tow
// with the export.
std::size_t step_of(const Tow& tow) { return tow.export_files ? kExportStep : 1; }

// The settings a slice of TOW spans.
std::size_t slice_span(const Tow& tow) { return runs_per_slice(tow) * step_of(tow); }

std::vector<Slice> slices(std::size_t settings) {
  std::vector<Slice> all;
  for (const Tow& tow : kTows) {
    const std::size_t span = slice_span(tow);
    for (std::size_t first = 0; first < settings; first += span) {
      all.push_back({&tow, first, std::min(settings, first + span), step_of(tow)});
    }
  }
  return all;
}

std::string slice_name(const Slice& s) {
  return std::string(s.tow->name) + "_" + std::to_string(s.first / slice_span(*s.tow));
}

void run_settings(ConsoleSession& session, const TowCase& c, const Tow& tow, const std::vector<Setting>& settings) {
  const auto start = std::chrono::steady_clock::now();
  Tally tally;
  for (const Setting& s : settings) run_setting(session, c, s, tally);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << tow.name << ", " << settings.front().label << " to " << settings.back().label << ": "
            << settings.size() << " runs, " << tally.refused << " refused, " << tally.stopped << " stopped, "
            << tally.complete << " complete, " << seconds << " s\n";
}

// The settings slice S runs: every step-th of its span.
std::vector<Setting> picked(const Slice& s, const std::vector<Setting>& settings) {
  std::vector<Setting> run;
  for (std::size_t i = s.first; i < s.last; i += s.step) run.push_back(settings[i]);
  return run;
}

void run_slice(const Slice& s, const std::vector<Setting>& settings) {
  ConsoleSession session(testing::whole_run_keys(), false);
  const TowCase c = make_tow_case(session, *s.tow);
  run_settings(session, c, *s.tow, picked(s, settings));
}

class RealWordSweep : public ::testing::TestWithParam<Slice> {};

TEST_P(RealWordSweep, RefusedNamedStoppedWithItsCauseOrWhole) {
  const std::vector<Setting>& settings = real_settings(GetParam().tow->infinities);
  ASSERT_GT(settings.size(), 2u * 300u / kStride) << "the record's real members were not found";
  run_slice(GetParam(), settings);
}

// Both turns give each word as many settings.
INSTANTIATE_TEST_SUITE_P(Slices, RealWordSweep, ::testing::ValuesIn(slices(real_settings(0).size())),
                         [](const auto& info) { return slice_name(info.param); });

class JudgedWordBounds : public ::testing::TestWithParam<Slice> {};

TEST_P(JudgedWordBounds, AcceptedAndWhole) { run_slice(GetParam(), bound_settings()); }

INSTANTIATE_TEST_SUITE_P(Slices, JudgedWordBounds, ::testing::ValuesIn(slices(bound_settings().size())),
                         [](const auto& info) { return slice_name(info.param); });

// The smallest magnitudes are sampled: the two tows without the export
// take every other setting between them (the whole-run tow the even ones,
// the tug moored alone the odd ones), and the tow with the export, whose
// words are theirs but for the few only the export reads, every twentieth.
constexpr std::size_t kSmallestStep = 2;
constexpr std::size_t kSmallestExportStep = 20;

std::size_t smallest_step(const Tow& tow) { return tow.export_files ? kSmallestExportStep : kSmallestStep; }
std::size_t smallest_span(const Tow& tow) { return runs_per_slice(tow) * smallest_step(tow); }

std::vector<Slice> smallest_slices() {
  std::vector<Slice> all;
  const std::size_t n = smallest_settings().size();
  for (std::size_t t = 0; t < std::size(kTows); ++t) {
    const Tow& tow = kTows[t];
    const std::size_t offset = tow.export_files ? 0 : t % kSmallestStep;
    for (std::size_t first = 0; first < n; first += smallest_span(tow)) {
      all.push_back({&tow, first + offset, std::min(n, first + smallest_span(tow)), smallest_step(tow)});
    }
  }
  return all;
}

class JudgedWordSmallest : public ::testing::TestWithParam<Slice> {};

TEST_P(JudgedWordSmallest, AcceptedAndWhole) { run_slice(GetParam(), smallest_settings()); }

INSTANTIATE_TEST_SUITE_P(Slices, JudgedWordSmallest, ::testing::ValuesIn(smallest_slices()),
                         [](const auto& info) {
                           const Tow& tow = *info.param.tow;
                           return std::string(tow.name) + "_" + std::to_string(info.param.first / smallest_span(tow));
                         });

// ---------------------------------------------------------------------------
// The optional terms of a vessel's loads, which the tows above leave off.

// A term of a vessel's loads switched on, and the words it brings in: the
// vessel's own (the tug's when it is moored alone, which the run reads as
// the tug's wherever they lie in the block), and the case's words of the
// first block whichever vessel rides ("v1.NTAB").
struct OptionalTerm {
  const char* name;
  void (*on)(VesselBlock&, bool tug);  // on, with values a run completes with (TUG: the tug moored alone)
  std::vector<std::string> reals;      // members; "AUXTRQ(90)" an element of an array
  std::vector<std::string> integers;   // switches and counts
};

using testing::applied_forces_on;
using testing::dp_heading_on;
using testing::dp_position_on;
using testing::yaw_table_on;

std::vector<std::string> applied_force_words() {
  std::vector<std::string> w;
  for (const char* f : {"XVFRC", "YVFRC", "VESMO", "XVLOC", "YVLOC", "ZVLOC"}) {
    w.push_back(std::string(f) + (std::string(f) == "VESMO" ? "M" : ""));
    w.push_back(std::string(f) + "2");
    w.push_back(std::string(f) + "3");
  }
  for (const char* f : {"SPECF", "SPECM", "FEXDP", "MEXDP", "PKFCM"}) {
    for (const char* n : {"1", "2", "3"}) w.push_back(std::string(f) + n);
  }
  return w;
}

const OptionalTerm kTerms[] = {
    {"YawTable", yaw_table_on, {"YAWINC", "EQLYAW", "AUXTRQ(1)", "AUXTRQ(2)", "AUXTRQ(90)"}, {"YAWTBL", "v1.NTAB"}},
    {"DpHeading", dp_heading_on, {"DPANG", "DPASPR", "DPADMP"}, {"DPAFLG"}},
    {"DpPosition", dp_position_on, {"DPXPNT", "DPYPNT", "DPXSPR", "DPYSPR", "DPXDMP", "DPYDMP"}, {"DPRFLG"}},
    {"AppliedForces", applied_forces_on, applied_force_words(),
     {"AUXFRC", "AXFC2", "AXFC3", "CRDSYS", "CRDS2", "CRDS3", "LVMR1", "LVMR2", "LVMR3"}},
};

// The tow of term TERM: on the whole-run tow's barge, or on the tug moored
// alone, in the tug's words only (the barge's stay off).
template <std::size_t kTerm, bool kTug>
void optional_tow(TPCM& t) {
  if (kTug) testing::tug_moored_in_wind_and_current(t);
  kTerms[kTerm].on(kTug ? t.v2 : t.v1, kTug);
}

struct OptionalTow {
  std::size_t term;
  bool tug;
  Tow tow;
};
const OptionalTow kOptionalTows[] = {
    {0, false, {"BargeYawTable", optional_tow<0, false>, false, 0}},
    {1, false, {"BargeDpHeading", optional_tow<1, false>, false, 0}},
    {2, false, {"BargeDpPosition", optional_tow<2, false>, false, 0}},
    {3, false, {"BargeAppliedForces", optional_tow<3, false>, false, 0}},
    {0, true, {"AnchoredTugYawTable", optional_tow<0, true>, false, 0}},
    {1, true, {"AnchoredTugDpHeading", optional_tow<1, true>, false, 0}},
    {2, true, {"AnchoredTugDpPosition", optional_tow<2, true>, false, 0}},
    {3, true, {"AnchoredTugAppliedForces", optional_tow<3, true>, false, 0}},
};

// A word of the case record by its name ("v1.YAWINC"), with its page and item.
const SweptWord& named_word(const std::string& name, Kind kind) {
  static const std::vector<SweptWord> reals = case_words(Kind::Real);
  static const std::vector<SweptWord> integers = case_words(Kind::Integer);
  const std::vector<SweptWord>& words = kind == Kind::Real ? reals : integers;
  const auto it = std::find_if(words.begin(), words.end(), [&](const SweptWord& w) { return w.name == name; });
  if (it == words.end()) throw std::runtime_error("no member " + name + " in the case record");
  return *it;
}

// The range the run judges member MEMBER of a vessel by, if any.
std::optional<Range> judged_range(const std::string& member) {
  if (member == "AUXTRQ") return Range::Value;
  for (const VesselWord& w : judged_vessel_words()) {
    if (w.member.substr(0, w.member.find(';')) == member) return w.range;
  }
  return std::nullopt;
}

// Each real word of the term at no number, both infinities and the edges of
// its judged range; each switch or count at -1 and the largest integer.
std::vector<Setting> every_optional_setting(const OptionalTow& t) {
  static std::vector<std::unique_ptr<SweptWord>> kept;  // the words the settings point to
  const OptionalTerm& o = kTerms[t.term];
  const std::string block = t.tug ? "v2." : "v1.";
  std::vector<Setting> s;
  const auto add = [&](const std::string& member, Kind kind) {
    const std::size_t paren = member.find('(');
    const std::string name = member.substr(0, paren);
    const std::int32_t element = paren == std::string::npos ? 1 : std::stoi(member.substr(paren + 1));
    const bool case_word = name.starts_with("v1.");
    kept.push_back(std::make_unique<SweptWord>(named_word(case_word ? name : block + name, kind)));
    SweptWord& w = *kept.back();
    w.word += element - 1;
    if (kind == Kind::Integer) {
      for (std::int32_t n : {-1, std::numeric_limits<std::int32_t>::max()}) s.push_back(integer_setting(w, n));
      return;
    }
    for (float x : {kNaN, kInf, -kInf}) s.push_back(real_setting(w, x));
    if (const std::optional<Range> range = judged_range(name)) {
      const Limits l = limits_of(*range, 0);
      for (const Edge e : {Edge::Upper, Edge::Lower}) {
        const float x = e == Edge::Upper ? l.high : l.low;
        if (x == l.low && l.open) continue;
        s.push_back(bound_setting(w, x, e));
      }
    }
  };
  for (const std::string& m : o.integers) add(m, Kind::Integer);
  for (const std::string& m : o.reals) add(m, Kind::Real);
  return s;
}

// The settings of an optional tow that are run: every one, or in the
// sanitizer build a sample of them.
const std::vector<Setting>& optional_settings_of(std::size_t tow) {
  static const std::vector<std::vector<Setting>> settings = [] {
    std::vector<std::vector<Setting>> all;
    for (const OptionalTow& t : kOptionalTows) {
      const std::vector<Setting> every = every_optional_setting(t);
      std::vector<Setting> strided;
      for (std::size_t i = 0; i < every.size(); i += kOptionalStride) strided.push_back(every[i]);
      all.push_back(strided);
    }
    return all;
  }();
  return settings[tow];
}

struct OptionalSlice {
  std::size_t tow;          // of kOptionalTows
  std::size_t first, last;  // settings [first, last)
};
void PrintTo(const OptionalSlice& s, std::ostream* os) {
  *os << kOptionalTows[s.tow].tow.name << " " << s.first << "-" << s.last;
}

std::vector<OptionalSlice> optional_slices() {
  std::vector<OptionalSlice> all;
  for (std::size_t t = 0; t < std::size(kOptionalTows); ++t) {
    const std::size_t n = optional_settings_of(t).size();
    const std::size_t span = runs_per_slice(kOptionalTows[t].tow);
    for (std::size_t first = 0; first < n; first += span) {
      all.push_back({t, first, std::min(n, first + span)});
    }
  }
  return all;
}

class OptionalTermSweep : public ::testing::TestWithParam<OptionalSlice> {};

// The unchanged tow completes, then each setting.
TEST_P(OptionalTermSweep, RefusedNamedStoppedWithItsCauseOrWhole) {
  const OptionalSlice& s = GetParam();
  const Tow& tow = kOptionalTows[s.tow].tow;
  ConsoleSession session(testing::whole_run_keys(), false);
  const TowCase c = make_tow_case(session, tow);
  const Outcome unchanged = run_in_process(session);
  EXPECT_EQ(unchanged.status, 0) << unchanged.error;
  clear_run_files(session.dir());
  const std::vector<Setting>& settings = optional_settings_of(s.tow);
  run_settings(session, c, tow,
               std::vector<Setting>(settings.begin() + static_cast<std::ptrdiff_t>(s.first),
                                    settings.begin() + static_cast<std::ptrdiff_t>(s.last)));
}

INSTANTIATE_TEST_SUITE_P(Tows, OptionalTermSweep, ::testing::ValuesIn(optional_slices()), [](const auto& info) {
  const std::size_t slice = info.param.first / runs_per_slice(kOptionalTows[info.param.tow].tow);
  return std::string(kOptionalTows[info.param.tow].tow.name) + "_" + std::to_string(slice);
});

// ---------------------------------------------------------------------------
// Each judged word at its ends, where a planned stage reads it.

// A judged word's range, and when a planned stage reads the word by it.
struct EndEntry {
  Range range;
  std::function<bool(const Reading&)> read;
};

// A word of the case the run judges: the case's and the vessels' judged
// words (a word judged in two ways holds both entries), the values of the
// first subline, the regular wave's height or slope and the first two
// motion-report points of each vessel, which the run judges apart.
struct EndWord {
  std::string name;    // "v1.HVDAMP", "SWHT"
  std::string member;  // the member, the key of its reading states
  std::int32_t word;   // its word of HARDAT, from 1
  std::vector<EndEntry> entries;
};

// The block the run holds the file's block FILE_BLOCK (1 or 2) in: the tug
// moored alone is put first.
const VesselBlock& held_block(const TPCM& t, int file_block) {
  return (file_block == 1) != tug_rides_alone(t) ? t.v1 : t.v2;
}

// Whether the run computes the loads and motions of the vessel in block B.
bool rides(const VesselBlock& b) {
  const std::vector<RidingVessel> riding = riding_vessels();
  return std::any_of(riding.begin(), riding.end(), [&b](const RidingVessel& v) { return v.block == &b; });
}

const std::vector<EndWord>& end_words() {
  static const std::vector<EndWord> words = [] {
    std::map<std::int32_t, EndWord> found;
    const auto add = [&found](const std::string& name, const std::string& member, std::int32_t word, EndEntry e) {
      const auto it = found.try_emplace(word, EndWord{name, member, word, {}}).first;
      it->second.entries.push_back(std::move(e));
    };
    for (const harlox::CaseWord& w : judged_case_words()) {
      const std::string m(w.member);
      add(m, m, word_number(tpcm, w.first(tpcm)), {w.range, [&w](const Reading& r) { return w.read(r); }});
    }
    const auto vessel = [&add](const VesselWord& w, bool anchor) {
      const std::string m(w.member.substr(0, w.member.find(';')));
      for (const int b : {1, 2}) {
        if (anchor && b == 2) continue;
        const VesselBlock& file = b == 1 ? tpcm.v1 : tpcm.v2;
        add("v" + std::to_string(b) + "." + m, m, word_number(tpcm, &(file.*w.word)),
            {w.range, [&w, b, anchor](const Reading& r) {
               const VesselBlock& held = held_block(r.t, b);
               if (anchor) return tug_rides_alone(r.t) && w.read(r, held);
               return rides(held) && w.read(r, held);
             }});
      }
    };
    for (const VesselWord& w : judged_vessel_words()) vessel(w, false);
    for (const VesselWord& w : judged_anchor_words()) vessel(w, true);
    const auto always = [](const Reading&) { return true; };
    for (const SublineValue& v : kFirstSublineValues) {
      add(v.name, v.name, word_number(tpcm, &v.first), {v.range, always});
    }
    // The regular wave's height or slope, by its switch, where the line
    // dynamics read it: the wave of every period takes its amplitude from
    // it unless the spectral estimates take each heading's sea instead (and
    // then no amplitude of 0 is solved), and the line extension takes it as
    // its amplitude, a length, whatever the switch; each vessel's first two
    // motion-report points (the towline's attachment first) where the
    // vessel rides.
    const std::int32_t slope = word_number(tpcm, &tpcm.SLPHT);
    const auto extension = [](const Reading& r) { return r.t.v1.LEXTND != 0; };
    const auto waves = [extension](const Reading& r) { return r.t.RMSFLG == 0 && !extension(r); };
    add("SLPHT", "SLPHT", slope, {Range::WaveHeight, [extension, waves](const Reading& r) {
                                    return r.plan.runs(Stage::DYNLIN) && (extension(r) || (r.t.LSLPHT == 0 && waves(r)));
                                  }});
    add("SLPHT", "SLPHT", slope, {Range::PositiveAngle, [waves](const Reading& r) {
                                    return r.plan.runs(Stage::DYNLIN) && r.t.LSLPHT == 1 && waves(r);
                                  }});
    for (const int b : {1, 2}) {
      const VesselBlock& file = b == 1 ? tpcm.v1 : tpcm.v2;
      for (std::int32_t k = 1; k <= 2; ++k) {
        for (std::int32_t i = 1; i <= 3; ++i) {
          add("v" + std::to_string(b) + ".RACC(" + std::to_string(i) + "," + std::to_string(k) + ")", "RACC",
              word_number(tpcm, &file.RACC(i, k)),
              {Range::HullDimension, [b](const Reading& r) { return rides(held_block(r.t, b)); }});
        }
      }
    }
    std::vector<EndWord> all;
    for (auto& [word, w] : found) all.push_back(std::move(w));
    return all;
  }();
  return words;
}

// ---- The states in which a stage reads a word.

// A change to the saved tow that makes a stage read a word of the block
// BLOCK (a case word's: the first block), with values a run works with.
struct ReadingState {
  const char* name;
  void (*on)(TPCM& t, VesselBlock& block);  // nullptr: the tow as saved
};

using testing::grid_period;
using testing::second_swell_on;
using testing::user_densities;
bool is_tug(const TPCM& t, const VesselBlock& b) { return &b == &t.v2; }

constexpr ReadingState kAsSaved{"as saved", nullptr};
constexpr ReadingState kPeakSea{"Bretschneider sea", [](TPCM& t, VesselBlock&) { t.WAVTYP = kSpectrumBretschneider; }};
constexpr ReadingState kJonswapSea{"JONSWAP sea", [](TPCM& t, VesselBlock&) {
                                     t.WAVTYP = kSpectrumGeneralJonswap;
                                     t.JONGAM = 3.3f;
                                     t.JONPL = 0.07f;
                                     t.JONPG = 0.09f;
                                   }};
constexpr ReadingState kOchiSea{"Ochi-Hubble sea", [](TPCM& t, VesselBlock&) {
                                  t.WAVTYP = kSpectrumOchiHubble;
                                  t.N_OCHI_COMP = 1;
                                  t.OCHI_LAMBDA(1) = 1.0f;
                                }};
constexpr ReadingState kBandwidthSea{"bandwidth sea", [](TPCM& t, VesselBlock&) {
                                       t.WAVTYP = kSpectrumSwellBandwidth;
                                       t.WAVWID = 0.1f;
                                       t.SIGPD(1) = grid_period(t);
                                     }};
constexpr ReadingState kUserSea{"user spectrum sea", [](TPCM& t, VesselBlock&) {
                                  t.WAVTYP = kSpectrumLegacyCustom;
                                  user_densities(t);
                                }};
constexpr ReadingState kSpreadSea{"spread sea", [](TPCM& t, VesselBlock&) {
                                    t.LSPRED = 1;
                                    t.COSEXP = 2.0f;
                                    t.ANGSEC = 90.0f;
                                  }};
constexpr ReadingState kSeaOff{"sea off", [](TPCM& t, VesselBlock&) { t.LRANDM = 0; }};
constexpr ReadingState kSwellOff{"swell off", [](TPCM& t, VesselBlock&) { t.LSWELL = t.LSWEL2 = 0; }};
constexpr ReadingState kBandwidthSwell{"bandwidth swell", [](TPCM& t, VesselBlock&) {
                                         t.SWLTYP = kSpectrumSwellBandwidth;
                                         t.SWLWID = 0.1f;
                                         t.SWELPD = grid_period(t);
                                       }};
constexpr ReadingState kJonswapSwell{"JONSWAP swell", [](TPCM& t, VesselBlock&) {
                                       t.SWLTYP = kSpectrumGeneralJonswap;
                                       t.JONGAM_SWL = 3.3f;
                                       t.JONPL_SWL = 0.07f;
                                       t.JONPG_SWL = 0.09f;
                                     }};
constexpr ReadingState kUserSwell{"user spectrum swell", [](TPCM& t, VesselBlock&) {
                                    t.SWLTYP = kSpectrumLegacyCustom;
                                    user_densities(t);
                                  }};
constexpr ReadingState kSecondSwell{"second swell", [](TPCM& t, VesselBlock&) { second_swell_on(t); }};
constexpr ReadingState kBandwidthSecondSwell{"bandwidth second swell", [](TPCM& t, VesselBlock&) {
                                               second_swell_on(t);
                                               t.SWLTYP2 = kSpectrumSwellBandwidth;
                                               t.SWLWID2 = 0.1f;
                                               t.SWELPD2 = grid_period(t);
                                             }};
constexpr ReadingState kJonswapSecondSwell{"JONSWAP second swell", [](TPCM& t, VesselBlock&) {
                                             second_swell_on(t);
                                             t.SWLTYP2 = kSpectrumGeneralJonswap;
                                             t.JONGAM_SWL2 = 3.3f;
                                             t.JONPL_SWL2 = 0.07f;
                                             t.JONPG_SWL2 = 0.09f;
                                           }};
constexpr ReadingState kUserSecondSwell{"user spectrum second swell", [](TPCM& t, VesselBlock&) {
                                          second_swell_on(t);
                                          t.SWLTYP2 = kSpectrumLegacyCustom;
                                          user_densities(t);
                                        }};
// Each vessel's wind model on its projected areas: the case's tug reads
// its coefficients from a file the folder lacks.
void wind_on(TPCM& t) { testing::wind_30kn_toward_40(t); }
constexpr ReadingState kWind{"wind", [](TPCM& t, VesselBlock&) { wind_on(t); }};
constexpr ReadingState kPointWind{"wind of a constant spectral density", [](TPCM& t, VesselBlock&) {
                                    wind_on(t);
                                    t.WNDTYP = kWindSpectrumPoint;
                                    t.WNDDEN = 1.0f;
                                  }};
constexpr ReadingState kApiWind{"A.P.I. wind", [](TPCM& t, VesselBlock&) {
                                  wind_on(t);
                                  t.WNDTYP = kWindSpectrumApi;
                                  t.APIPRM = 0.05f;
                                }};
constexpr ReadingState kNpdWind{"N.P.D. wind", [](TPCM& t, VesselBlock&) {
                                  wind_on(t);
                                  t.WNDTYP = kWindSpectrumNpd;
                                  t.WSPEC_HGT = 32.8f;
                                }};
constexpr ReadingState kCurrent{"current", [](TPCM& t, VesselBlock&) { testing::current_toward_120(t); }};
constexpr ReadingState kProfileCurrent{"current profile table",
                                       [](TPCM& t, VesselBlock&) { testing::current_profile_table(t); }};
constexpr ReadingState kPointCurrent{"current of a constant spectral density", [](TPCM& t, VesselBlock&) {
                                       testing::current_toward_120(t);
                                       t.CURTYP = kCurrentSpectrumPoint;
                                       t.CURDEN = 1.0f;
                                     }};
constexpr ReadingState kLowFrequencyDamping{"user low-frequency damping", [](TPCM& t, VesselBlock&) {
                                              t.v1.LSGLFD = t.v1.LSWLFD = t.v1.LYWLFD = 1;
                                              t.v1.SGLFDP = t.v1.SWLFDP = t.v1.YWLFDP = 5.0f;
                                            }};
constexpr ReadingState kSlope{"regular wave slope", [](TPCM& t, VesselBlock&) {
                                t.LSLPHT = 1;
                                t.SLPHT = 5.0f;
                              }};
// The line loads estimated from the spectra, whose line dynamics take each
// heading's sea and leave the regular wave to the vessel passes.
constexpr ReadingState kSpectralEstimates{"spectral estimates", [](TPCM& t, VesselBlock&) { t.RMSFLG = 1; }};
constexpr ReadingState kSlopeWithSpectralEstimates{"regular wave slope, spectral estimates",
                                                   [](TPCM& t, VesselBlock&) {
                                                     t.LSLPHT = 1;
                                                     t.SLPHT = 5.0f;
                                                     t.RMSFLG = 1;
                                                   }};
constexpr ReadingState kLineExtension{"line extension", [](TPCM& t, VesselBlock&) { t.v1.LEXTND = 1; }};
constexpr ReadingState kBilgeKeel{"bilge keel", [](TPCM&, VesselBlock& v) {
                                    v.LKEEL = 1;
                                    v.TKEEL = 0.5f * v.LWL;
                                    v.RKEEL = 1.0f;
                                    v.DKEEL = 0.45f * v.BWL;
                                  }};
constexpr ReadingState kUserDamping{"user damping", [](TPCM&, VesselBlock& v) {
                                      v.LHVDMP = v.LPTDMP = v.LRLDMP = 1;
                                      v.HVDAMP = v.PTDAMP = v.RLDAMP = 10.0f;
                                    }};
constexpr ReadingState kUserPeriods{"user natural periods", [](TPCM&, VesselBlock& v) {
                                      v.LHVPRD = v.LPTPRD = v.LRLPRD = 1;
                                      v.HEVPRD = v.PITPRD = 8.0f;
                                      v.ROLPRD = 12.0f;
                                    }};
// A disc's waterline is a circle.
constexpr ReadingState kDiscHull{"disc hull", [](TPCM&, VesselBlock& v) {
                                   v.VESTYP = kHullDiscBuoy;
                                   v.BWL = v.LWL;
                                   v.VKML = v.VKMT;
                                 }};
constexpr ReadingState kTankerWind{"tanker wind model", [](TPCM& t, VesselBlock& v) {
                                     wind_on(t);
                                     v.LWBARG = all_three(kWindOcimfTanker);
                                     v.BOWWND = 0.0f;
                                     v.LOADED = 100.0f;
                                     v.DWTONS = 0.8f * v.DISPL;
                                   }};
constexpr ReadingState kLegacySemiDrift{"legacy semisubmersible drift", [](TPCM&, VesselBlock& v) {
                                          v.LWVCOF = all_three(kDriftSemiLegacy);
                                          v.XSHDOW = v.YSHDOW = 1.0f;
                                        }};
constexpr ReadingState kAppliedForces{"applied forces", [](TPCM& t, VesselBlock& v) {
                                        applied_forces_on(v, is_tug(t, v));
                                      }};
constexpr ReadingState kDpHeading{"positioning heading control", [](TPCM& t, VesselBlock& v) {
                                    dp_heading_on(v, is_tug(t, v));
                                  }};
constexpr ReadingState kDpPosition{"positioning position control", [](TPCM& t, VesselBlock& v) {
                                     dp_position_on(v, is_tug(t, v));
                                   }};
constexpr ReadingState kYawTable{"yaw table", [](TPCM& t, VesselBlock& v) { yaw_table_on(v, is_tug(t, v)); }};

// The states that make a stage read each member, by member; a member not
// named here is read in the tow as saved.
struct MemberStates {
  const char* members;  // blank-separated
  std::vector<ReadingState> states;
};
const MemberStates kMemberStates[] = {
    {"SIGPD", {kPeakSea}},
    {"OCHI_LAMBDA", {kOchiSea}},
    {"WAVWID", {kBandwidthSea}},
    {"JONGAM JONPL JONPG", {kJonswapSea}},
    {"USRPSD", {kUserSea, kUserSwell, kUserSecondSwell}},
    {"ANGSEC", {kAsSaved, kSpreadSea}},
    {"SWHT", {kAsSaved, kSeaOff}},
    {"SWELHT SWELPD", {kAsSaved, kSwellOff}},
    {"SWLWID", {kBandwidthSwell}},
    {"JONGAM_SWL JONPL_SWL JONPG_SWL", {kJonswapSwell}},
    {"SWLHDG2 SWELHT2 SWELPD2", {kAsSaved, kSecondSwell}},
    {"SWLWID2", {kBandwidthSecondSwell}},
    {"JONGAM_SWL2 JONPL_SWL2 JONPG_SWL2", {kJonswapSecondSwell}},
    {"WNDSPD WNDHDG", {kWind}},
    {"WNDDEN", {kAsSaved, kPointWind}},
    {"APIPRM", {kAsSaved, kApiWind}},
    {"WSPEC_HGT", {kAsSaved, kNpdWind}},
    {"CURSPD CURHDG", {kCurrent}},
    {"DPTHI VELI", {kProfileCurrent}},
    {"CURDEN", {kAsSaved, kPointCurrent}},
    {"SGLFDP SWLFDP YWLFDP", {kLowFrequencyDamping}},
    {"SLPHT", {kAsSaved, kSlope, kSpectralEstimates, kSlopeWithSpectralEstimates, kLineExtension}},
    {"TKEEL RKEEL DKEEL", {kBilgeKeel}},
    {"HVDAMP PTDAMP RLDAMP", {kUserDamping}},
    {"HEVPRD PITPRD ROLPRD", {kUserPeriods}},
    {"SGK SWK YWK HVK PTK RLK SGMDMP SWMDMP YWMDMP HVMDMP PTMDMP RLMDMP", {kDiscHull}},
    {"XWNDAR XWARM ZXWARM YWNDAR YWARM ZYWARM WNDFAC", {kWind}},
    {"XCURNTDN XCURNTUP YCURNTDN", {kCurrent}},
    {"BOWWND LOADED DWTONS", {kTankerWind}},
    {"XSHDOW YSHDOW", {kLegacySemiDrift}},
    {"XVFRC YVFRC VESMOM XVLOC YVLOC ZVLOC SPECF1 SPECM1 FEXDP1 MEXDP1 PKFCM1 XVFRC2 YVFRC2 VESMO2 XVLOC2 YVLOC2 "
     "ZVLOC2 SPECF2 SPECM2 FEXDP2 MEXDP2 PKFCM2 XVFRC3 YVFRC3 VESMO3 XVLOC3 YVLOC3 ZVLOC3 SPECF3 SPECM3 FEXDP3 "
     "MEXDP3 PKFCM3",
     {kAppliedForces}},
    {"DPANG DPADMP DPASPR DPMOM DPXLOC DPYLOC", {kDpHeading}},
    {"DPXPNT DPYPNT DPXDMP DPYDMP DPXSPR DPYSPR DPXFRC DPYFRC", {kDpPosition}},
    {"YAWINC EQLYAW", {kYawTable}},
};

const std::vector<ReadingState>& states_of(const std::string& member) {
  static const std::vector<ReadingState> as_saved{kAsSaved};
  for (const MemberStates& m : kMemberStates) {
    std::istringstream in(m.members);
    for (std::string name; in >> name;) {
      if (name == member) return m.states;
    }
  }
  return as_saved;
}

// ---- The runs.

enum class Units { English, Metric };

// A word in one of its reading states: the unit of the sweep.
struct EndItem {
  std::size_t word;   // of end_words()
  std::size_t state;  // of states_of(its member)
};

// The block a state changes for word W: the second for the second block's
// words, else the first.
bool second_block(const EndWord& w) { return w.name.starts_with("v2."); }

std::string state_key(const EndItem& i) {
  const EndWord& w = end_words()[i.word];
  return std::string(states_of(w.member)[i.state].name) + (second_block(w) ? " 2" : " 1");
}

const std::vector<EndItem>& end_items() {
  static const std::vector<EndItem> items = [] {
    std::vector<EndItem> all;
    for (std::size_t w = 0; w < end_words().size(); ++w) {
      for (std::size_t s = 0; s < states_of(end_words()[w].member).size(); ++s) all.push_back({w, s});
    }
    // The words of one state together, the first block's before the
    // second's: a slice makes each state once for each block.
    std::stable_sort(all.begin(), all.end(), [](const EndItem& a, const EndItem& b) {
      return state_key(a) < state_key(b);
    });
    return all;
  }();
  return items;
}

const ReadingState& state_of(const EndItem& i) { return states_of(end_words()[i.word].member)[i.state]; }

// The tow's case in a reading state, as the editor saves it, in the given
// unit system; the case files of the folder.
void write_state_case(ConsoleSession& session, const TowCase& c, const EndWord& w, const ReadingState& state,
                      Units units) {
  clear_run_files(session.dir());
  ConsoleSession::write_file(session.dir() / "HARDAT", c.hardat);
  ConsoleSession::write_file(session.dir() / "LOWDAT", c.lowdat);
  testing::reset_linked_state();
  if (state.on != nullptr) {
    ASSERT_TRUE(testing::load_saved_case());
    state.on(tpcm, second_block(w) ? tpcm.v2 : tpcm.v1);
    testing::write_case_files();
  }
  if (units == Units::Metric) {
    testing::reset_linked_state();
    session.keyboard({"M", "3", "2", "", "L", "1"});
    EXPECT_EQ(testing::stop_status(TOWED), 0) << session.screen();
  }
}

// Which entries of every word a planned stage reads in the case of the
// folder, as the run prepares it; or the case's own refusal.
struct Probe {
  std::vector<std::vector<bool>> read;  // by word of end_words(), by entry
  std::int32_t NUNTS = 0;
  std::string refusal;
};
Probe probe_case(ConsoleSession& session) {
  Probe out;
  testing::reset_linked_state();
  session.keyboard({}, false);
  ::testing::internal::CaptureStderr();
  const std::optional<platform::ProgramStop> stop = testing::stop_of([&] {
    prepare_case(kSilentRun);
    const StepPlan plan = plan_steps(tpcm, kSilentRun);
    const Reading r{tpcm, plan};
    out.NUNTS = tpcm.NUNTS;
    for (const EndWord& w : end_words()) {
      std::vector<bool>& read = out.read.emplace_back();
      for (const EndEntry& e : w.entries) read.push_back(e.read(r));
    }
    platform::stop_program(platform::kExitOk);
  });
  const std::string error = ::testing::internal::GetCapturedStderr();
  if (!stop || stop->status != platform::kExitOk) {
    out.read.clear();
    out.refusal = stop ? stop->cause + " " + error : "prepared without a stop";
  }
  clear_run_files(session.dir());
  return out;
}

// The limits of word W where the probe finds it read: those of every entry
// read, together; none when no stage reads it.
std::optional<Limits> read_limits(const Probe& p, std::size_t word) {
  std::optional<Limits> out;
  const EndWord& w = end_words()[word];
  for (std::size_t e = 0; e < w.entries.size(); ++e) {
    if (!p.read[word][e]) continue;
    const Limits l = limits_of(w.entries[e].range, p.NUNTS);
    if (!out) {
      out = l;
      continue;
    }
    Limits& m = *out;
    if (l.low > m.low || (l.low == m.low && l.open)) m = {l.low, m.high, l.open};
    m.high = std::min(m.high, l.high);
  }
  return out;
}

// The values word W takes at its ends: the lower end where the range takes
// it, the upper end and 0.99 of it. With SMALLEST (the unsampled sweep) also
// the smallest nonzero magnitude the word takes, of each sign its limits
// take: where a range is open above 0 that is the least value it takes.
std::vector<std::pair<std::string, float>> end_values(const Limits& l, std::optional<float> smallest = {}) {
  std::vector<std::pair<std::string, float>> v;
  if (!l.open) v.emplace_back("lower end", l.low);
  v.emplace_back("upper end", l.high);
  v.emplace_back("0.99 of the upper end", 0.99f * l.high);
  const auto takes = [&l](float x) { return (l.open ? x > l.low : x >= l.low) && x <= l.high; };
  if (smallest && *smallest > 0.0f) {
    for (const float x : {*smallest, -*smallest}) {
      if (takes(x) && x != l.low) v.emplace_back("smallest magnitude", x);
    }
  }
  return v;
}

// The smallest nonzero magnitude word W takes where the probe finds it read:
// the largest of its entries' smallest magnitudes.
float read_smallest(const Probe& p, std::size_t word) {
  float out = 0.0f;
  const EndWord& w = end_words()[word];
  for (std::size_t e = 0; e < w.entries.size(); ++e) {
    if (p.read[word][e]) out = std::max(out, smallest_magnitude(w.entries[e].range));
  }
  return out;
}

// The stops of a stage that name what in the case is wrong, each by a part
// of its line. A value inside its range can still make a tow no stage can
// solve: the run then stops and says which of the case's values to change.
const char* const kCaseFaultStops[] = {
    // The hull's hydrostatics admit no box of its displacement and particulars.
    "Equivalent box determination failure; recheck vessel hydrostatics",
    // The loads on the barge (the waves, the wind, the current, an applied
    // force) put it ahead of the tug, which keeps its heading.
    "Such a tow cannot be analysed; turn the tug to face the loads on the barge",
    // A positioning set point the vessel's lines cannot reach.
    "its lines cannot hold it there",
    // A current profile table whose depths do not grow.
    "Non-monotonic current profile or zero current layer thickness detected; correct profile",
    // An applied force or moment beyond what the towline holds.
    "Check data file for oversized external force/moment",
    // A ship's KML so near its VKG that its hull model's pitch torque over
    // its restoring, and its mean wave loads with it, leave its moored
    // equilibrium no pose.
    "the ship hull model's pitch wave torque over its pitch restoring",
};

// The kinds of a run's outcome the sweep tells apart: the three it takes,
// then the faults by the kind of their line.
enum class EndKind {
  Whole,          // status 0, every file whole
  Refused,        // refused in one line, not by the word's own range
  CaseFaultStop,  // a stage's stop on the list above
  FileCheck,      // the run's check of its files (or of status 0's files) failed
  NotANumber,     // a stop on a quantity that is no number
  CodeStop,       // a stop on a routine's code (IER, LRANGE) or one that asks to contact Kelvane
  OtherStop,      // any other stop in one line
  OtherFault,     // standard error at status 0, a refusal by its own range or in more lines, another status
};
constexpr std::size_t kEndKinds = 8;
constexpr const char* kEndKindNames[kEndKinds] = {"whole",      "refused",   "case-fault stop", "file check",
                                                  "non-number", "code stop", "other stop",      "other fault"};

struct Verdict {
  EndKind kind;
  std::string fault;  // what is wrong, as a line; "" for the three kinds the sweep takes
};

// The verdict on the outcome of a run: the sweep takes status 0 with every
// file whole; a refusal in one line that is not the judge's own refusal of
// the word (OWN: the rules of its ranges read, as a refusal states them); or
// a stage's stop on the list above.
Verdict verdict_of(const Outcome& out, const fs::path& dir, const std::vector<std::string>& own) {
  const bool one_line = out.error.ends_with("\n") && out.error.find('\n') == out.error.size() - 1;
  const std::string line = out.error.substr(0, out.error.find('\n'));
  if (out.status == platform::kExitOk) {
    if (!out.error.empty()) return {EndKind::OtherFault, "status 0 with standard error: " + line};
    const std::vector<std::string> faults =
        testing::faults_in_run_files(dir, {std::string(kBaseFolder), std::string(kStateBaseFolder)});
    if (faults.empty()) return {EndKind::Whole, ""};
    return {EndKind::FileCheck, "status 0 with a fault: " + faults.front()};
  }
  if (out.status == kExitCaseNotRun) {
    if (!one_line) return {EndKind::OtherFault, "refused in more than one line: " + line};
    for (const std::string& rule : own) {
      if (line.find("; it must be " + rule) != std::string::npos) {
        return {EndKind::OtherFault, "refused by its own range: " + line};
      }
    }
    return {EndKind::Refused, ""};
  }
  if (out.status == platform::kExitError && one_line) {
    static const std::regex kFileCheck(R"(^harlox: [^ ,]+, line \d+: )");
    static const std::regex kCode(R"(\bIER\b|\bLRANGE\b|contact Kelvane)", std::regex::icase);
    if (std::regex_search(line, kFileCheck)) return {EndKind::FileCheck, line};
    if (line.find(" is not a number") != std::string::npos) return {EndKind::NotANumber, line};
    for (const char* allowed : kCaseFaultStops) {
      if (line.find(allowed) != std::string::npos) return {EndKind::CaseFaultStop, ""};
    }
    if (std::regex_search(line, kCode)) return {EndKind::CodeStop, line};
    return {EndKind::OtherStop, line};
  }
  return {EndKind::OtherFault, "status " + std::to_string(out.status) + ": " + line};
}

// The runs of a slice, by the kind of their outcome.
struct EndTally {
  std::size_t runs = 0;            // runs at the ends
  std::size_t of[kEndKinds] = {};  // of those, by EndKind
  std::size_t states = 0;          // states run unchanged (the unsampled sweep)
};

// The sample (see the top of the file). Each word, in each of its states,
// runs on one tow: the first that reads it of the whole-run tow and the tug
// moored alone (taking turns which comes first), else the tow with the
// export, a run of which takes some eight times as long. Every
// kMetricStep-th item also runs in metric units. The sanitizer build runs
// every kEndStride-th item, in English units.
// A slice of 16 items makes some 45 runs, a few of them on the tow with the
// export; the sanitizer build's slices, whose runs take some five times
// longer, half as many: each within a third of its minute on two slow cores.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kEndStride = 8;
constexpr std::size_t kMetricStep = 0;  // none
constexpr std::size_t kEndItemsPerSlice = 8;
#else
constexpr std::size_t kEndStride = 1;
constexpr std::size_t kMetricStep = 4;
constexpr std::size_t kEndItemsPerSlice = 16;
#endif

struct EndSlice {
  Units units;
  std::size_t first, last;  // items [first, last)
  std::size_t step;         // every step-th item of them runs
};
void PrintTo(const EndSlice& s, std::ostream* os) {
  *os << (s.units == Units::Metric ? "metric " : "English ") << s.first << "-" << s.last << " step " << s.step;
}

std::vector<EndSlice> end_slices() {
  std::vector<EndSlice> all;
  const std::size_t n = end_items().size();
  for (const Units u : {Units::English, Units::Metric}) {
    const std::size_t step = u == Units::English ? kEndStride : kMetricStep;
    if (step == 0) continue;
    const std::size_t span = kEndItemsPerSlice * step;
    for (std::size_t first = 0; first < n; first += span) all.push_back({u, first, std::min(n, first + span), step});
  }
  return all;
}

// The tows an item tries in turn: the whole-run tow and the tug moored
// alone, the one or the other first, then the tow with the export.
// A metric run of the tow with the export rebuilds the support files the
// English base left, some eight times the time of an English one: the
// metric items run on the other two tows alone.
std::vector<const Tow*> tows_of(std::size_t item, Units units) {
  const Tow* const whole = &kTows[0];
  const Tow* const anchored = &kTows[1];
  const Tow* const exported = units == Units::English ? &kTows[2] : nullptr;
  if (item % 2 == 0) return {whole, anchored, exported};
  return {anchored, whole, exported};
}

// The case of a reading state in the session's folder: its files and what
// the stages read in it.
struct StateCase {
  std::string key;  // state_key of its items
  std::string hardat, lowdat;
  Probe probe;
  std::optional<fs::path> td_aux;  // the "td_aux" its runs start from, once a run needs it; empty without the export
};

// The "td_aux" the runs of a reading state on the tow with the export start
// from: the tow's own as saved in English units, else that of the state's
// unchanged run. A run from the saved tow's support files rebuilds those the
// state or the metric units change (the sea or the swell off), some eight
// times the time of a run that finds them.
fs::path state_td_aux(ConsoleSession& session, const TowCase& c, const ReadingState& state, Units units) {
  if (c.td_aux.empty() || (state.on == nullptr && units == Units::English)) return c.td_aux;
  const fs::path base = session.dir() / kStateBaseFolder;
  fs::remove_all(base);
  clear_run_files(session.dir());
  fs::copy(c.td_aux, session.dir() / "td_aux", fs::copy_options::recursive);
  const Outcome unchanged = run_in_process(session);
  EXPECT_EQ(unchanged.status, 0) << "the state's unchanged run: " << unchanged.error;
  fs::rename(session.dir() / "td_aux", base);
  clear_run_files(session.dir());
  return base;
}

std::string units_name(Units u) { return u == Units::Metric ? "metric" : "English"; }

// The case of STATE run unchanged, once: a state that stops of itself (on a
// case-fault stop too) leaves the ends of its words untried, each run
// stopping as it does.
void check_unchanged_state(ConsoleSession& session, const Tow& tow, Units units, const StateCase& state,
                           EndTally& tally) {
  clear_run_files(session.dir());
  ConsoleSession::write_file(session.dir() / "HARDAT", state.hardat);
  ConsoleSession::write_file(session.dir() / "LOWDAT", state.lowdat);
  const Outcome out = run_in_process(session);
  const EndKind kind = verdict_of(out, session.dir(), {}).kind;
  ++tally.states;
  EXPECT_EQ(kind, EndKind::Whole) << "the state's unchanged run: " << out.error;
  if (kind != EndKind::Whole) {
    std::cout << "ENDS\t" << tow.name << "\t" << units_name(units) << "\t-\t(the state unchanged)\t" << state.key
              << "\t-\t" << kEndKindNames[static_cast<std::size_t>(kind)] << "\t"
              << out.error.substr(0, out.error.find('\n')) << "\n";
  }
}

// The runs of item I on TOW at the ends of the ranges its word is read by,
// each checked, in the case of its state (made into STATE unless it is
// there); false, and nothing run, when no stage reads the word there.
bool run_ends(ConsoleSession& session, const TowCase& c, const Tow& tow, Units units, std::size_t i,
              StateCase& state, EndTally& tally, bool check_state = false) {
  const EndItem& item = end_items()[i];
  const EndWord& w = end_words()[item.word];
  SCOPED_TRACE(std::string(tow.name) + ", " + units_name(units) + ", " + w.name + " (word " +
               std::to_string(w.word) + "), " + state_of(item).name);
  if (state_key(item) != state.key) {
    state.key = state_key(item);
    write_state_case(session, c, w, state_of(item), units);
    state.hardat = ConsoleSession::read_file(session.dir() / "HARDAT");
    state.lowdat = ConsoleSession::read_file(session.dir() / "LOWDAT");
    state.probe = probe_case(session);
    state.td_aux.reset();
  }
  const Probe& p = state.probe;
  if (!p.refusal.empty()) {
    ADD_FAILURE() << "the state itself is refused: " << p.refusal;
    return true;
  }
  const std::optional<Limits> limits = read_limits(p, item.word);
  if (!limits) return false;
  if (!state.td_aux) {
    state.td_aux = state_td_aux(session, c, state_of(item), units);
    // The tow with the export ran the state unchanged for its base already.
    if (check_state && c.td_aux.empty()) check_unchanged_state(session, tow, units, state, tally);
  }
  std::vector<std::string> own;
  for (std::size_t e = 0; e < w.entries.size(); ++e) {
    if (p.read[item.word][e]) own.push_back(within_text(w.entries[e].range, p.NUNTS));
  }
  const std::optional<float> smallest = check_state ? std::optional(read_smallest(p, item.word)) : std::nullopt;
  for (const auto& [edge, x] : end_values(*limits, smallest)) {
    clear_run_files(session.dir());
    std::string image = state.hardat;
    std::memcpy(image.data() + 4 * static_cast<std::size_t>(w.word - 1), &x, sizeof x);
    ConsoleSession::write_file(session.dir() / "HARDAT", image);
    ConsoleSession::write_file(session.dir() / "LOWDAT", state.lowdat);
    if (!state.td_aux->empty()) fs::copy(*state.td_aux, session.dir() / "td_aux", fs::copy_options::recursive);
    const Outcome out = run_in_process(session);
    const auto [kind, fault] = verdict_of(out, session.dir(), own);
    ++tally.runs;
    ++tally.of[static_cast<std::size_t>(kind)];
    EXPECT_EQ(fault, "") << edge << " " << value_text(x, ValueDigits::Exact);
    if (!fault.empty()) {
      // One line a run, for the list of the words the sweep finds wanting.
      std::cout << "ENDS\t" << tow.name << "\t" << units_name(units) << "\t" << w.word << "\t" << w.name << "\t"
                << state_of(item).name << "\t" << value_text(x, ValueDigits::Exact) << "\t"
                << kEndKindNames[static_cast<std::size_t>(kind)] << "\t" << fault << "\n";
    }
    EXPECT_TRUE(ConsoleSession::read_file(session.dir() / "HARDAT") == image);
  }
  return true;
}

// The words no stage reads in one of the blocks, in any state: statics
// clears the first block's positioning force and moment when it starts.
bool never_read(const std::string& name) {
  static const char* const kNever[] = {"v1.DPMOM", "v1.DPXLOC", "v1.DPYLOC", "v1.DPXFRC", "v1.DPYFRC"};
  return std::any_of(std::begin(kNever), std::end(kNever), [&](const char* n) { return name == n; });
}

class JudgedWordEnds : public ::testing::TestWithParam<EndSlice> {};

// Each tow in turn runs the items of the slice it reads, the items left
// going on to the next: a tow's session is made only for items left to it.
TEST_P(JudgedWordEnds, AcceptedAndWholeOrStoppedWithTheCaseFault) {
  const EndSlice& s = GetParam();
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::size_t> left;
  for (std::size_t i = s.first; i < s.last; i += s.step) left.push_back(i);
  EndTally tally;
  for (std::size_t pass = 0; pass < 3; ++pass) {
    std::map<const Tow*, std::vector<std::size_t>> by_tow;
    for (const std::size_t i : left) {
      if (const Tow* tow = tows_of(i, s.units)[pass]) by_tow[tow].push_back(i);
    }
    left.clear();
    for (const auto& [tow, items] : by_tow) {
      testing::reset_linked_state();  // as at the start of a test
      ConsoleSession session(testing::whole_run_keys(), false);
      const TowCase c = make_tow_case(session, *tow);
      StateCase state;
      for (const std::size_t i : items) {
        if (run_ends(session, c, *tow, s.units, i, state, tally)) continue;
        // The last tow reads every word the table of states names.
        const std::string& name = end_words()[end_items()[i].word].name;
        if (tow->export_files && !never_read(name)) ADD_FAILURE() << name << ": no tow reads it";
        left.push_back(i);
      }
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << units_name(s.units) << ", items " << s.first << "-" << s.last << " step " << s.step << ": "
            << tally.runs << " runs, " << seconds << " s\n";
}

INSTANTIATE_TEST_SUITE_P(Slices, JudgedWordEnds, ::testing::ValuesIn(end_slices()), [](const auto& info) {
  const std::size_t span = kEndItemsPerSlice * info.param.step;
  return std::string(info.param.units == Units::Metric ? "Metric_" : "English_") +
         std::to_string(info.param.first / span);
});

// The unsampled sweep, on demand (HARLOX_SWEEP_UNSAMPLED=1, see the top of
// the file): every item on every tow that reads it, in both unit systems.
// Its slices are those of one tow and unit system, so that a slice makes
// its tow's case once; the tow with the export's runs take longer.
constexpr std::size_t kUnsampledItemsPerSlice = 16;
constexpr std::size_t kUnsampledExportItemsPerSlice = 8;

bool unsampled_ends() {
  const char* v = std::getenv("HARLOX_SWEEP_UNSAMPLED");
  return v != nullptr && std::string_view(v) == "1";
}

struct UnsampledSlice {
  const Tow* tow;
  Units units;
  std::size_t first, last;  // items [first, last)
};
void PrintTo(const UnsampledSlice& s, std::ostream* os) {
  *os << s.tow->name << " " << units_name(s.units) << " " << s.first << "-" << s.last;
}

std::vector<UnsampledSlice> unsampled_slices() {
  std::vector<UnsampledSlice> all;
  if (!unsampled_ends()) return all;
  const std::size_t n = end_items().size();
  for (const Units u : {Units::English, Units::Metric}) {
    for (const Tow& tow : kTows) {
      const std::size_t span = tow.export_files ? kUnsampledExportItemsPerSlice : kUnsampledItemsPerSlice;
      for (std::size_t first = 0; first < n; first += span) all.push_back({&tow, u, first, std::min(n, first + span)});
    }
  }
  return all;
}

class JudgedWordEndsUnsampled : public ::testing::TestWithParam<UnsampledSlice> {};

// The items of the slice its tow reads, each at every end; one line of
// counts a slice (ENDCOUNTS) and one line a failing run (ENDS).
TEST_P(JudgedWordEndsUnsampled, AcceptedAndWholeOrStoppedWithTheCaseFault) {
  const UnsampledSlice& s = GetParam();
  const auto start = std::chrono::steady_clock::now();
  testing::reset_linked_state();  // as at the start of a test
  ConsoleSession session(testing::whole_run_keys(), false);
  const TowCase c = make_tow_case(session, *s.tow);
  StateCase state;
  EndTally tally;
  std::size_t read = 0;
  for (std::size_t i = s.first; i < s.last; ++i) read += run_ends(session, c, *s.tow, s.units, i, state, tally, true);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "ENDCOUNTS\t" << s.tow->name << "\t" << units_name(s.units) << "\titems " << s.first << "-" << s.last
            << "\tread " << read << "\truns " << tally.runs;
  for (std::size_t k = 0; k < kEndKinds; ++k) std::cout << "\t" << kEndKindNames[k] << " " << tally.of[k];
  std::cout << "\tstates " << tally.states << "\tseconds " << seconds << "\n";
}

// None unless asked for.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(JudgedWordEndsUnsampled);
INSTANTIATE_TEST_SUITE_P(Slices, JudgedWordEndsUnsampled, ::testing::ValuesIn(unsampled_slices()),
                         [](const auto& info) {
                           return std::string(info.param.tow->name) + "_" + units_name(info.param.units) + "_" +
                                  std::to_string(info.param.first);
                         });

#ifndef __SANITIZE_ADDRESS__

// Every judged entry is read in one of its states on one of the tows: the
// table of states misses none (a word judged in two ways has two entries,
// each read in a state of its own: the sea's height where the sea is on,
// and where only the export prints it). It runs no case, and only in the
// Release build.
TEST(JudgedWordEndsStates, EveryJudgedWordIsReadOnSomeTow) {
  std::vector<std::vector<bool>> read(end_words().size());
  for (std::size_t w = 0; w < end_words().size(); ++w) read[w].assign(end_words()[w].entries.size(), false);
  for (const Tow& tow : kTows) {
    SCOPED_TRACE(tow.name);
    testing::reset_linked_state();  // as at the start of a test
    ConsoleSession session(testing::whole_run_keys(), false);
    const TowCase c = make_tow_case(session, tow);
    std::string key;
    for (const EndItem& item : end_items()) {
      if (state_key(item) == key) continue;
      key = state_key(item);
      SCOPED_TRACE(key);
      write_state_case(session, c, end_words()[item.word], state_of(item), Units::English);
      const Probe p = probe_case(session);
      EXPECT_EQ(p.refusal, "") << key << " on " << tow.name;
      for (std::size_t w = 0; w < p.read.size(); ++w) {
        for (std::size_t e = 0; e < p.read[w].size(); ++e) read[w][e] = read[w][e] || p.read[w][e];
      }
    }
  }
  for (std::size_t w = 0; w < end_words().size(); ++w) {
    const EndWord& word = end_words()[w];
    if (never_read(word.name)) continue;
    for (std::size_t e = 0; e < word.entries.size(); ++e) {
      EXPECT_TRUE(read[w][e]) << word.name << " (word " << word.word << "), its entry " << e + 1
                              << ", is read on no tow in any of its states";
    }
  }
}

#endif

// ---------------------------------------------------------------------------
// The sample of the sanitizer build.

// How many settings of each kind of value SETTINGS holds.
std::map<std::string, std::size_t> kinds_of(const std::vector<Setting>& settings) {
  std::map<std::string, std::size_t> count;
  for (const Setting& s : settings) ++count[s.kind];
  return count;
}

// Every kind of value the real-word and judged-word sweeps set is run on
// every tow: a sample taken with a step in step with the settings of a word
// (no number, then a huge value) would run one kind alone. The counts run
// are printed.
TEST(SweepSample, EveryKindOfValueRunsOnEveryTow) {
  const auto expect_every_kind = [](const std::string& what, const std::vector<Setting>& every,
                                    const std::vector<Setting>& run) {
    SCOPED_TRACE(what);
    const std::map<std::string, std::size_t> all = kinds_of(every), ran = kinds_of(run);
    std::cout << what << ":";
    for (const auto& [kind, n] : all) {
      EXPECT_TRUE(ran.contains(kind)) << "no " << kind << " is run";
      std::cout << " " << kind << " " << (ran.contains(kind) ? ran.at(kind) : 0) << "/" << n;
    }
    std::cout << "\n";
  };
  const auto run_on = [](const Tow& tow, const std::vector<Setting>& settings) {
    std::vector<Setting> run;
    for (const Slice& s : slices(settings.size())) {
      if (s.tow != &tow) continue;
      const std::vector<Setting> part = picked(s, settings);
      run.insert(run.end(), part.begin(), part.end());
    }
    return run;
  };
  for (const Tow& tow : kTows) {
    const std::vector<Setting>& reals = real_settings(tow.infinities);
    expect_every_kind(std::string(tow.name) + ", real words", reals, run_on(tow, reals));
    expect_every_kind(std::string(tow.name) + ", judged words", bound_settings(), run_on(tow, bound_settings()));
  }
}

#ifndef __SANITIZE_ADDRESS__

// The settings only the full sweep makes.

// The integer values: below every count and code, and the largest word.
constexpr std::int32_t kIntegers[] = {-1, std::numeric_limits<std::int32_t>::max()};

// Each integer word at -1 and the largest integer.
const std::vector<Setting>& integer_settings() {
  static const std::vector<Setting> settings = [] {
    static const std::vector<SweptWord> words = case_words(Kind::Integer);
    std::vector<Setting> s;
    for (const SweptWord& w : words) {
      for (std::int32_t n : kIntegers) s.push_back(integer_setting(w, n));
    }
    return s;
  }();
  return settings;
}

// A word of "LOWDAT" by its number: its vessel, table and entry.
SweptWord lowdat_word(std::int32_t word) {
  static const char* const kTables[] = {"wind", "current", "wave-drift", "fourth"};
  static const char* const kColumns[] = {"angle", "Cx", "Cy", "Cz"};
  constexpr std::int32_t kCounts = 4;  // the tables' counts, then their columns of entries
  const bool tug = word > kLowcofVesselWords;
  const std::int32_t w = (tug ? word - kLowcofVesselWords : word) - 1;
  std::string name;
  Kind kind = Kind::Real;
  if (w < kCounts) {
    name = std::string(kTables[w]) + "-table count";
    kind = Kind::Integer;
  } else {
    const std::int32_t column = (w - kCounts) / kLowcofTableEntries;  // the four columns of each table in turn
    name = std::string(kTables[column / 4]) + " " + kColumns[column % 4] + " " +
           std::to_string((w - kCounts) % kLowcofTableEntries + 1);
  }
  return {name, CaseFile::Lowdat, word, kind, std::nullopt, tug ? "tug" : "barge"};
}

// The words of "LOWDAT" that the planned stages of the unchanged tow read,
// from its preparation as a run makes it.
std::vector<SweptWord> planned_lowdat_words(ConsoleSession& session) {
  std::vector<std::int32_t> numbers;
  testing::reset_linked_state();
  session.keyboard({}, false);
  const int status = testing::stop_status([&] {
    prepare_case(kSilentRun);
    const StepPlan plan = plan_steps(tpcm, kSilentRun);
    numbers = lowdat_words_read(plan);
    // The count of each table read, which the stages clamp where they use it.
    for (const TableReading& r : lowdat_tables_read(plan)) {
      const std::int32_t half = r.owner == kRoleTug ? kLowcofVesselWords : 0;
      const std::size_t count =
          r.table == CoefficientTable::Wind ? offsetof(LowcofVessel, NUWNPT) : offsetof(LowcofVessel, NUCRPT);
      numbers.push_back(half + static_cast<std::int32_t>(count / 4) + 1);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    platform::stop_program(platform::kExitOk);
  });
  EXPECT_EQ(status, platform::kExitOk) << "the unchanged tow was not prepared";
  clear_run_files(session.dir());
  std::vector<SweptWord> words;
  for (std::int32_t n : numbers) words.push_back(lowdat_word(n));
  return words;
}

class IntegerWordSweep : public ::testing::TestWithParam<Slice> {};

TEST_P(IntegerWordSweep, RefusedNamedStoppedWithItsCauseOrWhole) {
  ASSERT_GT(integer_settings().size(), 2u * 150u) << "the record's integer members were not found";
  run_slice(GetParam(), integer_settings());
}

INSTANTIATE_TEST_SUITE_P(Slices, IntegerWordSweep, ::testing::ValuesIn(slices(integer_settings().size())),
                         [](const auto& info) { return slice_name(info.param); });

// The words of "LOWDAT" a tow reads are known only once its case is made:
// each tow's are run in a few parts, every part-th word in each. The tug
// moored alone takes its wind and current loads from projected-area models
// and reads no table of "LOWDAT" (the run's list of the words read is
// checked tow by tow beside the refusal).
constexpr std::size_t kLowdatParts = 3;

bool reads_lowdat(const Tow& tow) { return tow.change != testing::tug_moored_in_wind_and_current; }

std::vector<Slice> lowdat_slices() {
  std::vector<Slice> all;
  for (const Tow& tow : kTows) {
    if (!reads_lowdat(tow)) continue;
    for (std::size_t part = 0; part < kLowdatParts; ++part) all.push_back({&tow, part, kLowdatParts});
  }
  return all;
}

class CoefficientWordSweep : public ::testing::TestWithParam<Slice> {};

TEST_P(CoefficientWordSweep, RefusedNamedStoppedWithItsCauseOrWhole) {
  const Slice& s = GetParam();
  ConsoleSession session(testing::whole_run_keys(), false);
  const TowCase c = make_tow_case(session, *s.tow);
  const std::vector<SweptWord> words = planned_lowdat_words(session);
  ASSERT_FALSE(words.empty()) << "no stage of the tow reads a table of LOWDAT";
  std::vector<Setting> settings;
  for (std::size_t i = s.first; i < words.size(); i += s.last) {
    const SweptWord& w = words[i];
    if (w.kind == Kind::Real) {
      settings.push_back(real_setting(w, kNaN));
      settings.push_back(real_setting(w, huge_value(w.word)));
      // The edges of its range: an attack angle's, a coefficient's.
      const bool angle = w.name.find(" angle ") != std::string::npos;
      const Limits l = limits_of(angle ? Range::Angle : Range::TableCoefficient, 0);
      settings.push_back(bound_setting(w, l.low, Edge::Lower));
      settings.push_back(bound_setting(w, l.high, Edge::Upper));
    } else {
      for (std::int32_t n : kIntegers) settings.push_back(integer_setting(w, n));
    }
  }
  run_settings(session, c, *s.tow, settings);
}

INSTANTIATE_TEST_SUITE_P(Parts, CoefficientWordSweep, ::testing::ValuesIn(lowdat_slices()),
                         [](const auto& info) {
                           return std::string(info.param.tow->name) + "_" + std::to_string(info.param.first);
                         });

#endif

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
