// A refusal of a judged word states the values the word may take in this
// case: for each end, the tighter of its own range and every rule the case's
// other words set on it. Every word the judge knows, for the vessels that
// ride, on the whole-run tow and on the tug moored alone, in either unit
// system, is put past each end of its range; the refusal names it, and each
// end it states is taken when typed, the case as a whole then runnable,
// while one unit of its last digit further out is refused, the refusal
// about the word (an end stated as "above" or "below": every value inside
// it is taken).
// Each word is checked in a state of the tow that makes a stage read it (its
// switch on, its spectrum chosen); a word some state's case rule still
// refuses at a stated end is a known gap there, listed with the rule.
// The case is judged as the run judges it before its stages, on the
// prepared records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "pages/unitconvert.hpp"
#include "platform/process.hpp"
#include "environment/speed_spectra.hpp"
#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "records/tow_vessels.hpp"
#include "records/tpcm.hpp"
#include "run/judge/bounds.hpp"
#include "run/judge/judge.hpp"
#include "run/judge/words.hpp"
#include "run/options.hpp"
#include "run/plan.hpp"
#include "run/prepare.hpp"
#include "session/warnings.hpp"
#include "support/typed_figures.hpp"
#include "support/case_files.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/linked_state.hpp"
#include "support/stops.hpp"
#include "util/readers.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

const RunOptions kSilent{true, false};

using testing::beyond;
using testing::typed;

// One end of the values a refusal states.
struct End {
  std::string text;  // its figure as written
  bool open;         // "above" or "below": the figure itself is refused
};
// The values a refusal states of a word: its lower and upper ends.
struct Stated {
  End low, high;
  bool or_zero = false;  // "0, or a number from ...": 0 is taken too
};

// The ends STATEMENT, what follows "it must be ", states ("0, or" before
// them: 0 is taken too); none where it states none (the rules leave no
// value).
std::optional<Stated> stated_ends(const std::string& statement) {
  static const std::regex kEnds(
      R"(^(0, or )?a (?:number (?:from (\S+) to (\S+)|above (\S+) up to (\S+)|at least (\S+) and below (\S+)|)"
      R"(above (\S+) and below (\S+))|positive number (up to|below) (\S+)))");
  std::smatch m;
  if (!std::regex_search(statement, m, kEnds)) return std::nullopt;
  const auto figure = [](std::string s) {
    while (!s.empty() && (s.back() == '.' || s.back() == ',' || s.back() == ';')) s.pop_back();
    return s;
  };
  const bool zero = m[1].matched;
  if (m[2].matched) return Stated{{figure(m[2]), false}, {figure(m[3]), false}, zero};
  if (m[4].matched) return Stated{{figure(m[4]), true}, {figure(m[5]), false}, zero};
  if (m[6].matched) return Stated{{figure(m[6]), false}, {figure(m[7]), true}, zero};
  if (m[8].matched) return Stated{{figure(m[8]), true}, {figure(m[9]), true}, zero};
  return Stated{{"0", true}, {figure(m[11]), m[10] == "below"}, zero};
}

// A judged word of the prepared case: its value's place in the record, its
// range and how its refusal names it.
struct Word {
  float* value;
  Range range;
  std::string name;     // "barge's yaw gyradius (page 3, item 3)"
  std::int32_t page = 0;  // the page that edits it; 0: none does
  std::int32_t item = 0;  // its item on that page
  bool indexed = false;   // one element of a run of words, which share its page and item
  std::string element;    // for such an element, the words that tell it in a refusal of several items
                          // ("subline 1 of line type 1"); empty: only its name tells it
  std::string place;      // where it is: "page 27, item 6", or its member where no page shows it
  std::string run;        // for an element of a run of case words, the run as a refusal names it whole
                          // before its place: "wave periods (page 25, item 2"; empty: none
  std::string entry;      // the judge's table entry it is read by: "case M", "vessel M" or "anchor M" for
                          // member M; empty for a subline's values, read wherever its line type is in use
};

std::string place(std::int32_t page, std::int32_t item, std::string_view member) {
  return page == 0 ? std::string(member) : page_item(page, item);
}

// The key of the judge's table entry of MEMBER in table KIND ("case",
// "vessel", "anchor").
std::string entry_key(std::string_view kind, std::string_view member) {
  return std::string(kind) + " " + std::string(member);
}

// A run of words of label LABEL as a refusal names it whole, up to the end
// of its place: "wave periods (page 25, item 2", "second swell's spectral
// densities (USRPSD".
std::string run_of(std::string_view label, std::int32_t page, std::int32_t item, std::string_view member) {
  std::string plural(label);
  if (plural.ends_with("y")) {
    plural.replace(plural.size() - 1, 1, "ies");
  } else {
    plural += "s";
  }
  return plural + " (" + place(page, item, member);
}

// The words the judge reads in the prepared case, as the judge's own read
// predicates tell.
std::vector<Word> read_words(TPCM& t, const StepPlan& plan) {
  std::vector<Word> words;
  const Reading r{t, plan};
  for (const CaseWord& w : judged_case_words()) {
    if (!w.read(r)) continue;
    const std::int32_t n = w.count ? w.count(t) : 1;
    for (std::int32_t i = 0; i < n; ++i) {
      std::string name(w.label);
      if (n > 1) name += " " + std::to_string(i + 1);
      words.push_back({const_cast<float*>(w.first(t)) + i, w.range,
                       name + " (" + place(w.page, w.item, w.member) + ")", w.page, w.item, n > 1, "",
                       place(w.page, w.item, w.member), n > 1 ? run_of(w.label, w.page, w.item, w.member) : "",
                       entry_key("case", w.member)});
    }
  }
  const auto vessel = [&](std::span<const VesselWord> table, VesselBlock& v, std::int32_t role, const char* kind) {
    for (const VesselWord& w : table) {
      if (!w.read(r, v)) continue;
      const std::string owner = role == kRoleTug ? "tug's " : "barge's ";
      const std::int32_t page = page_number(w.page, role);
      words.push_back({&(v.*w.word), w.range,
                       owner + std::string(w.label) + " (" + place(page, w.item, w.member) + ")", page, w.item, false,
                       "", place(page, w.item, w.member), "", entry_key(kind, w.member)});
    }
  };
  // The values of the sublines of the line types in use, as their refusals
  // name them.
  struct SublineValue {
    const char* label;
    FArray<float, 25, 150>* values;
    std::int32_t item;
    Range range;
  };
  const SublineValue sublines[] = {
      {"length", &t.SLEN, 4, Range::Length},
      {"diameter", &t.DIAM, 5, Range::Diameter},
      {"immersed weight", &t.WETWT, 6, Range::LineWeight},
      {"dry weight", &t.DRYWT, 7, Range::LineWeight},
      {"breaking strength", &t.TBRK, 8, Range::Strength},
      {"added-mass coefficient", &t.COFMST, 9, Range::NonNegativeValue},
      {"drag coefficient", &t.COFDMT, 10, Range::NonNegativeValue},
  };
  for (std::int32_t j = 1; j <= t.NTYP; ++j) {
    for (std::int32_t k = 1; k <= t.NELEM(j); ++k) {
      const std::string element = "subline " + std::to_string(k) + " of line type " + std::to_string(j);
      // The line's own length rule names its line type, whose only subline
      // it is.
      const std::string line = "line type " + std::to_string(j) + ", its only subline";
      for (const SublineValue& s : sublines) {
        const bool whole_line = t.NELEM(j) == 1 && s.item == 4;
        words.push_back({&(*s.values)(k, j), s.range,
                         std::string(s.label) + " of " + element + " (" + page_item(20, s.item) + ")", 20, s.item,
                         true, whole_line ? line : element, whole_line ? page_item(20, s.item) : "", "", ""});
      }
      for (std::int32_t i = 1; i <= 3; ++i) {
        words.push_back({&t.ALPHA(i, k, j), Range::Compliance,
                         "compliance coefficient alpha " + std::to_string(i) + " of " + element + " (" +
                             page_item(20, 11 + i) + ")",
                         20, 11 + i, true, element, "", "", ""});
      }
    }
  }
  for (const RidingVessel& v : riding_vessels()) {
    vessel(judged_vessel_words(), const_cast<VesselBlock&>(*v.block), v.role, "vessel");
  }
  if (tug_rides_alone(t)) vessel(judged_anchor_words(), barge_block(t), kRoleBarge, "anchor");
  return words;
}

// The cause the judge refuses the prepared case for with WORD at X; ""
// when it takes it.
std::string judged_with(const Word& word, float x) {
  const float kept = *word.value;
  *word.value = x;
  const std::optional<std::string> f = unrunnable_value(tpcm, kSilent);
  *word.value = kept;
  return f.value_or("");
}

// What CAUSE says WORD must be, where it names WORD; none where it does not.
std::optional<std::string> statement_of(const std::string& cause, const Word& word) {
  const std::size_t at = cause.find(word.name + " is ");
  if (at == std::string::npos) return std::nullopt;
  const std::size_t must = cause.find("; it must be ", at);
  if (must == std::string::npos) return std::nullopt;
  return cause.substr(must + std::string_view("; it must be ").size());
}

// Whether the list of items LIST ("12 to 14", "8 and 9", "4, 6 and 7")
// holds ITEM.
bool lists_item(const std::string& list, std::int32_t item) {
  static const std::regex kSpan(R"(^(\d+) to (\d+)$)");
  std::smatch m;
  if (std::regex_match(list, m, kSpan)) return item >= std::stoi(m[1]) && item <= std::stoi(m[2]);
  static const std::regex kNumber(R"(\d+)");
  for (auto i = std::sregex_iterator(list.begin(), list.end(), kNumber); i != std::sregex_iterator(); ++i) {
    if (std::stoi(i->str()) == item) return true;
  }
  return false;
}

// Whether refusal CAUSE is about WORD: it names it, or a list of items of
// its page that holds its item (a rule on several words of a page, which
// share the refusal). An element of a run of words shares its page and
// item with the others, so only its name tells it, or the words of its
// element beside such a list.
bool about(const std::string& cause, const Word& word) {
  if (cause.find(word.name) != std::string::npos) return true;
  // A rule on a run of words as a whole names the run: "at the wave periods
  // (page 25, item 2)".
  if (!word.run.empty() && (cause.find(word.run + ")") != std::string::npos ||
                            cause.find(word.run + ",") != std::string::npos)) {
    return true;
  }
  // A word alone at its place is named by it: "(page 27, item 6)", or its
  // member where no page shows it: "(SWELHT2, which no page shows)".
  if (!word.indexed && !word.place.empty() &&
      (cause.find("(" + word.place + ")") != std::string::npos ||
       cause.find("(" + word.place + ",") != std::string::npos)) {
    return true;
  }
  if (word.page == 0 || (word.indexed && (word.element.empty() || cause.find(word.element) == std::string::npos))) {
    return false;
  }
  if (word.indexed && !word.place.empty() && cause.find("(" + word.place + ")") != std::string::npos) return true;
  static const std::regex kItems(R"(\(page (\d+), items ([^)]*)\))");
  for (auto i = std::sregex_iterator(cause.begin(), cause.end(), kItems); i != std::sregex_iterator(); ++i) {
    if (std::stoi((*i)[1]) == word.page && lists_item((*i)[2], word.item)) return true;
  }
  return false;
}

// The checks of one word in the prepared case, a valid case: past each end
// of its range it is refused, naming it; each end stated is taken typed,
// the case then runnable as a whole (the end already holds every rule of
// the case's other words), and one unit further out is refused, the refusal
// about the word.
void check_word(const Word& word) {
  SCOPED_TRACE(word.name);
  const Limits l = limits_of(word.range, tpcm.NUNTS);
  const auto past = [](float end, float sign) {
    return end + sign * std::max(std::fabs(end) * 1e-3f, 0.01f);
  };
  for (const float x : {past(l.low, -1.0f), past(l.high, 1.0f)}) {
    const std::string cause = judged_with(word, x);
    const std::optional<std::string> must = statement_of(cause, word);
    ASSERT_TRUE(must.has_value()) << x << " gives: " << cause;
    const std::optional<Stated> ends = stated_ends(*must);
    ASSERT_TRUE(ends.has_value()) << cause;
    const auto refused_for_word = [&](float y) {
      const std::string c = judged_with(word, y);
      EXPECT_TRUE(about(c, word)) << y << " gives: " << (c.empty() ? "no refusal" : c);
    };
    const auto taken = [&](float y) { EXPECT_EQ(judged_with(word, y), "") << y; };
    if (ends->or_zero) taken(0.0f);
    for (const auto& [end, outward] : {std::pair{ends->low, -1.0}, std::pair{ends->high, 1.0}}) {
      SCOPED_TRACE(cause + " -- end " + end.text);
      const float figure = typed(end.text);
      // Every value beyond an open end is refused; the end itself may be
      // taken where the figure is rounded inward, and every value inside
      // it is taken.
      if (end.open) {
        refused_for_word(beyond(end.text, outward));
        // Just inside: a millionth of it, or of 1 at 0, from it.
        taken(figure - static_cast<float>(outward) * std::max(std::fabs(figure) * 1e-6f, 1e-6f));
      } else {
        taken(figure);
        refused_for_word(beyond(end.text, outward));
      }
    }
  }
}

// A tow the words are judged on: the whole-run tow, or the tug moored alone.
struct Tow {
  const char* name;
  void (*change)(TPCM&);
};
// A state of a tow that brings in words the judge reads only so.
struct State {
  const char* name;
  void (*change)(TPCM&);
};

// Bilge keels on both vessels, within their beams.
void keels(TPCM& t) {
  for (VesselBlock* v : {&t.v1, &t.v2}) {
    v->LKEEL = 1;
    v->TKEEL = 0.5f * v->LWL;
    v->RKEEL = 0.02f * v->BWL;
    v->DKEEL = 0.4f * v->BWL;
  }
}
// The regular wave given by its slope, 2 degrees.
void regular_slope(TPCM& t) {
  t.LSLPHT = 1;
  t.SLPHT = 2.0f;
}

// CHANGE on each vessel block, told whether it is the tug's.
void each_block(TPCM& t, void (*change)(VesselBlock&, bool tug)) {
  change(t.v1, false);
  change(t.v2, true);
}
void user_dampings(VesselBlock& v, bool) {
  v.LHVDMP = v.LPTDMP = v.LRLDMP = 1;
  v.HVDAMP = v.PTDAMP = v.RLDAMP = 10.0f;
}
void user_periods(VesselBlock& v, bool) {
  v.LHVPRD = v.LPTPRD = v.LRLPRD = 1;
  v.HEVPRD = v.PITPRD = 8.0f;
  v.ROLPRD = 12.0f;
}
void low_frequency_dampings(VesselBlock& v, bool) {
  v.LSGLFD = v.LSWLFD = v.LYWLFD = 1;
  v.SGLFDP = v.SWLFDP = v.YWLFDP = 5.0f;
}
// A disc's waterline is a circle.
void disc_hull(VesselBlock& v, bool) {
  v.VESTYP = kHullDiscBuoy;
  v.BWL = v.LWL;
  v.VKML = v.VKMT;
}
void tanker_wind(VesselBlock& v, bool) {
  v.LWBARG = all_three(kWindOcimfTanker);
  v.BOWWND = 0.0f;
  v.LOADED = 100.0f;
  v.DWTONS = 0.8f * v.DISPL;
}
void legacy_semi_drift(VesselBlock& v, bool) {
  v.LWVCOF = all_three(kDriftSemiLegacy);
  v.XSHDOW = v.YSHDOW = 1.0f;
}

// The tow with CHANGE and STATE saved in the session's folder (converted to
// metric units where METRIC) and prepared as "harlox -s" prepares it.
void prepare(const Tow& tow, const State& state, bool metric) {
  const testing::SavedCaseFiles& calm = testing::calm_tow_files();
  ConsoleSession::write_file("HARDAT", calm.hardat);
  ConsoleSession::write_file("LOWDAT", calm.lowdat);
  testing::reset_linked_state();
  testing::rewrite_saved_case(tow.change);
  ASSERT_TRUE(testing::load_saved_case());
  state.change(tpcm);
  if (metric) {
    ASSERT_TRUE(convert_case_units());
  }
  testing::write_case_files();
  testing::reset_linked_state();
  platform::set_silent_run(true);
  const std::optional<platform::ProgramStop> stop = testing::stop_of([] { prepare_case(kSilent); });
  platform::set_silent_run(false);
  ASSERT_FALSE(stop.has_value()) << stop->cause;
  ASSERT_EQ(unrunnable_value(tpcm, kSilent).value_or(""), "");
}

const Tow kTows[] = {
    {"whole-run tow", [](TPCM&) {}},
    {"tug moored alone", testing::tug_moored_in_wind_and_current},
};
using testing::applied_forces_on;
using testing::dp_heading_on;
using testing::dp_position_on;
using testing::grid_period;
using testing::second_swell_on;
using testing::user_densities;
using testing::yaw_table_on;

const State kStates[] = {
    {"as it is", [](TPCM&) {}},
    {"with bilge keels", keels},
    {"with the regular wave by its slope", regular_slope},
    {"with a Bretschneider sea", [](TPCM& t) { t.WAVTYP = kSpectrumBretschneider; }},
    {"with a JONSWAP sea",
     [](TPCM& t) {
       t.WAVTYP = kSpectrumGeneralJonswap;
       t.JONGAM = 3.3f;
       t.JONPL = 0.07f;
       t.JONPG = 0.09f;
     }},
    {"with an Ochi-Hubble sea",
     [](TPCM& t) {
       t.WAVTYP = kSpectrumOchiHubble;
       t.N_OCHI_COMP = 1;
       t.OCHI_LAMBDA(1) = 1.0f;
     }},
    {"with a bandwidth sea",
     [](TPCM& t) {
       t.WAVTYP = kSpectrumSwellBandwidth;
       t.WAVWID = 0.1f;
       t.SIGPD(1) = grid_period(t);
     }},
    {"with a user spectrum sea",
     [](TPCM& t) {
       t.WAVTYP = kSpectrumLegacyCustom;
       user_densities(t);
     }},
    {"with a spread sea",
     [](TPCM& t) {
       t.LSPRED = 1;
       t.COSEXP = 2.0f;
       t.ANGSEC = 90.0f;
     }},
    {"with the sea off", [](TPCM& t) { t.LRANDM = 0; }},
    {"with the swells off", [](TPCM& t) { t.LSWELL = t.LSWEL2 = 0; }},
    {"with a bandwidth swell",
     [](TPCM& t) {
       t.SWLTYP = kSpectrumSwellBandwidth;
       t.SWLWID = 0.1f;
       t.SWELPD = grid_period(t);
     }},
    {"with a JONSWAP swell",
     [](TPCM& t) {
       t.SWLTYP = kSpectrumGeneralJonswap;
       t.JONGAM_SWL = 3.3f;
       t.JONPL_SWL = 0.07f;
       t.JONPG_SWL = 0.09f;
     }},
    {"with a bandwidth second swell",
     [](TPCM& t) {
       second_swell_on(t);
       t.SWLTYP2 = kSpectrumSwellBandwidth;
       t.SWLWID2 = 0.1f;
       t.SWELPD2 = grid_period(t);
     }},
    {"with a JONSWAP second swell",
     [](TPCM& t) {
       second_swell_on(t);
       t.SWLTYP2 = kSpectrumGeneralJonswap;
       t.JONGAM_SWL2 = 3.3f;
       t.JONPL_SWL2 = 0.07f;
       t.JONPG_SWL2 = 0.09f;
     }},
    {"with a user spectrum second swell",
     [](TPCM& t) {
       second_swell_on(t);
       t.SWLTYP2 = kSpectrumLegacyCustom;
       user_densities(t);
     }},
    {"with wind of a constant spectral density",
     [](TPCM& t) {
       testing::wind_30kn_toward_40(t);
       t.WNDTYP = kWindSpectrumPoint;
       t.WNDDEN = 1.0f;
     }},
    {"with A.P.I. wind",
     [](TPCM& t) {
       testing::wind_30kn_toward_40(t);
       t.WNDTYP = kWindSpectrumApi;
       t.APIPRM = 0.05f;
     }},
    {"with N.P.D. wind",
     [](TPCM& t) {
       testing::wind_30kn_toward_40(t);
       t.WNDTYP = kWindSpectrumNpd;
       t.WSPEC_HGT = 32.8f;
     }},
    {"with a current profile table", testing::current_profile_table},
    {"with current of a constant spectral density",
     [](TPCM& t) {
       testing::current_toward_120(t);
       t.CURTYP = kCurrentSpectrumPoint;
       t.CURDEN = 1.0f;
     }},
    {"with user low-frequency dampings", [](TPCM& t) { each_block(t, low_frequency_dampings); }},
    {"with user dampings", [](TPCM& t) { each_block(t, user_dampings); }},
    {"with user natural periods", [](TPCM& t) { each_block(t, user_periods); }},
    {"with disc hulls", [](TPCM& t) { each_block(t, disc_hull); }},
    {"with the tanker wind model",
     [](TPCM& t) {
       testing::wind_30kn_toward_40(t);
       each_block(t, tanker_wind);
     }},
    {"with the legacy semisubmersible drift", [](TPCM& t) { each_block(t, legacy_semi_drift); }},
    {"with applied forces", [](TPCM& t) { each_block(t, applied_forces_on); }},
    {"with positioning by heading", [](TPCM& t) { each_block(t, dp_heading_on); }},
    {"with positioning by position", [](TPCM& t) { each_block(t, dp_position_on); }},
    {"with a yaw table", [](TPCM& t) { each_block(t, yaw_table_on); }},
    {"with the time-domain export", [](TPCM& t) { t.v1.WriteAuxDatFiles = 1; }},
};

// Under the sanitizers, which judge some twenty times slower, a word is
// checked in the first state that reads it in each unit system (every word
// still is, on each tow); a Release build checks it in every state, whose
// rules differ.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kEveryState = false;
#else
constexpr bool kEveryState = true;
#endif

// The words the judge reads on TOW in each state, in either unit system;
// CHECK each read word's ends there. Returns
// the entries read, as entry_key names them.
std::set<std::string> each_read_word(const Tow& tow, bool check) {
  std::set<std::string> read;
  std::set<std::string> checked[2];  // by unit system: English, metric
  for (const State& state : kStates) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(tow.name) + " " + state.name + (metric ? " (metric)" : " (English)"));
      prepare(tow, state, metric);
      if (::testing::Test::HasFatalFailure()) return read;
      const StepPlan plan = plan_steps(tpcm, kSilent);
      for (const Word& w : read_words(tpcm, plan)) {
        const bool due = kEveryState || checked[metric].insert(w.name).second;
        if (check && due) check_word(w);
        read.insert(w.entry);
      }
    }
  }
  return read;
}

// One test a tow, each in its own time.
class StatedBoundsOnTow : public ::testing::TestWithParam<std::size_t> {};

TEST_P(StatedBoundsOnTow, EveryJudgedWordsStatedEndsAreTakenAndNoFurther) {
  ConsoleSession session;
  session.keyboard({});
  each_read_word(kTows[GetParam()], true);
}

INSTANTIATE_TEST_SUITE_P(Tows, StatedBoundsOnTow, ::testing::Range<std::size_t>(0, std::size(kTows)),
                         [](const auto& info) { return info.param == 0 ? "WholeRunTow" : "TugMooredAlone"; });

// Every entry of the judge's tables is read, so checked, on some tow in
// some state: a word only a state the list lacks
// brings in is named.
TEST(StatedBounds, EveryJudgedWordIsCheckedInSomeState) {
  ConsoleSession session;
  session.keyboard({});
  std::set<std::string> checked;
  for (const Tow& tow : kTows) checked.merge(each_read_word(tow, false));
  const auto expect_checked = [&](std::string_view kind, std::string_view member, std::string_view label) {
    EXPECT_TRUE(checked.contains(entry_key(kind, member)))
        << kind << " word " << member << " (" << label << ") is checked on no tow in any state";
  };
  for (const CaseWord& w : judged_case_words()) expect_checked("case", w.member, w.label);
  for (const VesselWord& w : judged_vessel_words()) expect_checked("vessel", w.member, w.label);
  for (const VesselWord& w : judged_anchor_words()) expect_checked("anchor", w.member, w.label);
}

// The figures the rules set, against closed forms of the case's words: on
// the whole-run tow with bilge keels and the regular wave by its slope, in
// either unit system, each word below is put past an end of its range, and
// the end of the values its refusal states is the figure below to a unit of
// the figure's last digit (a figure is rounded inward where its nearest text
// would be refused typed).
TEST(StatedBounds, TheRulesFiguresAreTheCasesOwn) {
  struct Row {
    const char* name;   // the refusal's name of the word
    float* (*word)(TPCM&);
    Range range;
    bool low;           // the end put past, whose figure is checked
    double (*figure)(const TPCM&);
  };
  // The rectangle of a hull's waterline has the most moment of inertia
  // about its centreline, L B^3 / 12, that its length and beam allow; the
  // rule takes three times its metacentric radius over the displaced
  // volume above the draft.
  static const auto volume = [](const VesselBlock& v, const TPCM& t) {
    return 1000.0 * static_cast<double>(v.DISPL) / static_cast<double>(t.DWATR);
  };
  // The largest equivalent box a KMT and a KML allow: a box of draft T
  // with them has beam B and length L of B^2 = 12 T (KMT - T/2), L^2 = 12 T
  // (KML - T/2), and its volume L B T is largest at the draft a
  // golden-section search finds.
  static const auto largest_box = [](double kmt, double kml) {
    const auto box = [&](double T) { return T * std::sqrt(12.0 * T * (kmt - T / 2.0) * 12.0 * T * (kml - T / 2.0)); };
    double lo = 0.0, hi = 2.0 * std::min(kmt, kml);
    const double r = (std::sqrt(5.0) - 1.0) / 2.0;
    for (int i = 0; i < 200; ++i) {
      const double a = hi - r * (hi - lo), b = lo + r * (hi - lo);
      (box(a) < box(b) ? lo : hi) = box(a) < box(b) ? a : b;
    }
    return box(0.5 * (lo + hi));
  };
  // The least KML whose largest box with KMT holds VOLUME in all but its
  // ten-thousandth, by halving: the box grows with the KML.
  static const auto least_kml = [](double kmt, double volume) {
    double lo = 0.0, hi = 9999.9;
    for (int i = 0; i < 200; ++i) {
      const double mid = 0.5 * (lo + hi);
      ((1.0 - 1e-4) * largest_box(kmt, mid) >= volume ? hi : lo) = mid;
    }
    return hi;
  };
  // The wave number of the longest period in the case's depth, by Newton's
  // method on omega^2 = g k tanh(k d).
  static const auto longest_wave_number = [](const TPCM& t) {
    double T = 0.0;
    for (std::int32_t i = 1; i <= t.NWP; ++i) T = std::max(T, static_cast<double>(t.T(i)));
    const double g = t.NUNTS == kUnitsMetric ? 9.80665 : 9.80665 / 0.3048;
    const double w2 = std::pow(2.0 * std::numbers::pi / T, 2.0), d = t.DEPTH;
    double k = w2 / g;
    for (int i = 0; i < 60; ++i) {
      const double th = std::tanh(k * d);
      k -= (g * k * th - w2) / (g * th + g * k * d * (1.0 - th * th));
    }
    return k;
  };
  static const auto metric = [](const TPCM& t) { return t.NUNTS == kUnitsMetric; };
  const Row rows[] = {
      {"barge's yaw gyradius (page 3, item 3)", [](TPCM& t) { return &t.v1.YGYR; }, Range::HullDimension, true,
       [](const TPCM& t) { return std::min<double>(t.v1.LWL, t.v1.BWL) / 10.0; }},
      {"barge's pitch gyradius (page 3, item 1)", [](TPCM& t) { return &t.v1.PGYR; }, Range::HullDimension, false,
       [](const TPCM& t) { return std::max<double>({t.v1.LWL, t.v1.BWL, t.v1.DRAFT}); }},
      {"tug's VKG (page 9, item 5)", [](TPCM& t) { return &t.v2.VKG; }, Range::HullDimension, false,
       [](const TPCM& t) { return std::min<double>(t.v2.VKMT, t.v2.VKML); }},
      // The KML above the VKG, and at least the least whose largest
      // equivalent box, with the KMT, holds the displaced volume but its
      // ten-thousandth (the barge's: 30.4198 ft above its VKG of 20 ft).
      {"tug's KML (page 9, item 3)", [](TPCM& t) { return &t.v2.VKML; }, Range::HullDimension, true,
       [](const TPCM& t) { return std::max<double>(t.v2.VKG, least_kml(t.v2.VKMT, volume(t.v2, t))); }},
      {"barge's KML (page 2, item 3)", [](TPCM& t) { return &t.v1.VKML; }, Range::HullDimension, true,
       [](const TPCM& t) { return std::max<double>(t.v1.VKG, least_kml(t.v1.VKMT, volume(t.v1, t))); }},
      {"barge's KMT (page 2, item 2)", [](TPCM& t) { return &t.v1.VKMT; }, Range::HullDimension, false,
       [](const TPCM& t) {
         const double L = t.v1.LWL, B = t.v1.BWL;
         return t.v1.DRAFT + 3.0 * (L * B * B * B / 12.0) / volume(t.v1, t);
       }},
      // A keel's width within the beam and, its attach line being out from
      // the centreline, within that distance.
      {"barge's bilge keel width (page 3, item 7)", [](TPCM& t) { return &t.v1.RKEEL; },
       Range::NonNegativeHullDimension, false, [](const TPCM& t) { return std::min<double>(t.v1.BWL, t.v1.DKEEL); }},
      {"tug's bilge keel distance from the centreline (page 10, item 8)", [](TPCM& t) { return &t.v2.DKEEL; },
       Range::HullDimension, true, [](const TPCM& t) { return -static_cast<double>(t.v2.BWL); }},
      {"barge's towline attachment point's x (page 17, item 7)", [](TPCM& t) { return &t.v1.RACC(1, 1); },
       Range::HullDimension, false, [](const TPCM& t) { return 5.0 * t.v1.LWL; }},
      {"tug's towline attachment point's z (page 17, item 8)", [](TPCM& t) { return &t.v2.RACC(3, 1); },
       Range::HullDimension, true, [](const TPCM& t) { return -5.0 * t.v2.LWL; }},
      // The highest wave, 100 ft, at the longest period: its slope is half
      // its height times the wave number, in degrees.
      {"regular wave slope (page 25, item 4)", [](TPCM& t) { return &t.SLPHT; }, Range::NonNegativeAngle, false,
       [](const TPCM& t) {
         return 0.5 * (metric(t) ? 30.48 : 100.0) * longest_wave_number(t) * 180.0 / std::numbers::pi;
       }},
      // Its displaced volume over ten times its draft.
      {"barge's water plane area (page 2, item 7)", [](TPCM& t) { return &t.v1.AWP; }, Range::PositiveArea, true,
       [](const TPCM& t) { return volume(t.v1, t) / (10.0 * t.v1.DRAFT); }},
      // A twentieth of its box, in water of its density.
      {"tug's displacement (page 9, item 1)", [](TPCM& t) { return &t.v2.DISPL; }, Range::Displacement, true,
       [](const TPCM& t) {
         return 0.05 * t.v2.LWL * t.v2.BWL * t.v2.DRAFT * static_cast<double>(t.DWATR) / 1000.0;
       }},
      // The largest equivalent box the tug's KMT and KML allow, less its
      // ten-thousandth.
      {"tug's displacement (page 9, item 1)", [](TPCM& t) { return &t.v2.DISPL; }, Range::Displacement, false,
       [](const TPCM& t) {
         return (1.0 - 1e-4) * largest_box(t.v2.VKMT, t.v2.VKML) * static_cast<double>(t.DWATR) / 1000.0;
       }},
      // Five times the rows' smallest load, the case's or 0.05 kips.
      {"largest horizontal load of the line tables (page 17, item 2)", [](TPCM& t) { return &t.v1.TLOAD; },
       Range::PositiveLoad, true,
       [](const TPCM& t) {
         const double hmin = t.v1.HMIN > 0.0f ? t.v1.HMIN : (metric(t) ? 0.05 * 0.45359237 : 0.05);
         return 5.0 * hmin;
       }},
      // Half a step beyond the wave periods.
      {"swell period (page 27, item 7)", [](TPCM& t) { return &t.SWELPD; }, Range::Period, true,
       [](const TPCM& t) { return t.T(1) - 0.5 * (t.T(2) - t.T(1)); }},
      {"swell period (page 27, item 7)", [](TPCM& t) { return &t.SWELPD; }, Range::Period, false,
       [](const TPCM& t) { return t.T(t.NWP) + 0.5 * (t.T(2) - t.T(1)); }},
      // A strain of 10 at the tables' largest load, the other coefficients
      // of the whole-run towline 0.
      {"compliance coefficient alpha 1 of subline 1 of line type 1 (page 20, item 12)",
       [](TPCM& t) { return &t.ALPHA(1, 1, 1); }, Range::Compliance, false,
       [](const TPCM& t) { return 10.0 / t.v1.TLOAD; }},
  };
  // A disc's waterline length and beam, each against the other's ratio:
  // the added mass's integral takes twice the squared ratio in intervals,
  // at most 2^24; and the length against the farthest point, the barge's
  // towline attachment 150 ft (45.72 m) forward, within five lengths.
  static const auto most_ratio = [] { return std::sqrt(std::ldexp(1.0, 24) / 2.0); };
  const Row disc_rows[] = {
      {"barge's waterline length (page 2, item 8)", [](TPCM& t) { return &t.v1.LWL; }, Range::PositiveHullDimension,
       true,
       [](const TPCM& t) {
         const double farthest =
             std::max({std::fabs(t.v1.RACC(1, 1)), std::fabs(t.v1.RACC(2, 1)), std::fabs(t.v1.RACC(3, 1))});
         return std::max(farthest / 5.0, t.v1.BWL / most_ratio());
       }},
      {"tug's waterline beam (page 9, item 9)", [](TPCM& t) { return &t.v2.BWL; }, Range::PositiveHullDimension,
       true, [](const TPCM& t) { return t.v2.LWL / most_ratio(); }},
  };
  ConsoleSession session;
  session.keyboard({});
  const State keels_and_slope{"with bilge keels and the regular wave by its slope", [](TPCM& t) {
                                keels(t);
                                regular_slope(t);
                              }};
  const State discs{"with disc hulls", [](TPCM& t) { each_block(t, disc_hull); }};
  const std::pair<const State*, std::span<const Row>> checks[] = {{&keels_and_slope, rows}, {&discs, disc_rows}};
  for (const auto& [state, state_rows] : checks) {
    for (const bool metric_case : {false, true}) {
      SCOPED_TRACE(std::string(state->name) + (metric_case ? ", metric" : ", English"));
      prepare(kTows[0], *state, metric_case);
      if (::testing::Test::HasFatalFailure()) return;
      ASSERT_EQ(tpcm.ALPHA(2, 1, 1), 0.0f);
      ASSERT_EQ(tpcm.ALPHA(3, 1, 1), 0.0f);
      for (const Row& r : state_rows) {
        SCOPED_TRACE(std::string(r.name) + (r.low ? ", lower end" : ", upper end"));
        const Word word{r.word(tpcm), r.range, r.name, 0, 0, false, "", "", "", ""};
        const Limits l = limits_of(r.range, tpcm.NUNTS);
        const float past = r.low ? l.low - std::max(std::fabs(l.low) * 1e-3f, 0.01f)
                                 : l.high + std::max(std::fabs(l.high) * 1e-3f, 0.01f);
        const std::string cause = judged_with(word, past);
        const std::optional<std::string> must = statement_of(cause, word);
        ASSERT_TRUE(must.has_value()) << cause;
        const std::optional<Stated> ends = stated_ends(*must);
        ASSERT_TRUE(ends.has_value()) << cause;
        const std::string text = r.low ? ends->low.text : ends->high.text;
        const double unit = std::fabs(static_cast<double>(beyond(text, 1.0)) - typed(text));
        EXPECT_NEAR(typed(text), r.figure(tpcm), unit) << cause;
      }
    }
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
