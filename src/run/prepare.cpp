#include "run/prepare.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/datafile.hpp"
#include "records/tow_vessels.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "run/judge/judge.hpp"
#include "run/judge/judged_words.hpp"
#include "run/judge/lowdat_entries.hpp"
#include "run/judge/switches.hpp"
#include "run/judge/words.hpp"
#include "run/plan.hpp"
#include "session/casefiles.hpp"
#include "session/endsession.hpp"
#include "environment/user_tables.hpp"
#include "records/forcemodel.hpp"
#include "session/identity.hpp"
#include "statics/qstat.hpp"
#include "session/linwrn.hpp"
#include "session/veswrn.hpp"
#include "session/warnings.hpp"
#include "util/bits.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "util/format.hpp"
#include "util/output.hpp"
#include "util/report.hpp"
#include "util/stop_cause.hpp"
#include "util/value_text.hpp"

namespace harlox {

namespace {

using platform::kDiagnosticsUnit;
using platform::kKeyboardUnit;
using platform::kScreenUnit;

// Caller name in file-error reports, and the program named in the report of
// a file that cannot be read (12 characters, as the editor's name).
constexpr std::string_view kCaller = "Harlox";
constexpr std::string_view kProgramName = "HARLOX      ";
constexpr std::string_view kRefusalMark = " ++> ";

// ---- Refusals.

// The line on the console unit after an empty line, and the end of the run:
// nothing run, the line (without its mark) the stop's cause.
[[noreturn]] void refuse(std::int32_t unit, std::string_view line) {
  write_fmt(unit, "(/,A)", line);
  std::string_view cause = line;
  if (cause.starts_with(kRefusalMark)) cause.remove_prefix(kRefusalMark.size());
  platform::stop_program(kExitCaseNotRun, std::string(cause));
}

std::string trimmed(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return std::string(name);
}

// The loader's report of a file that exists but cannot be read, without its
// pause: nobody need confirm a refusal.
[[noreturn]] void refuse_unreadable(std::int32_t unit, std::string_view file) {
  write_fmt(unit, "(/,' ++> File not found or file access error in ',A,/,'     File name: ',A)", kProgramName, file);
  platform::stop_program(kExitCaseNotRun, "File not found or file access error: " + trimmed(file));
}

// ---- The load.

// A file that cannot be read, or no data file at all.
void refuse_missing_files(const CaseFiles& files, std::int32_t unit) {
  if (files.data() == ReadOutcome::Missing) refuse(unit, " ++> No data file HARDAT in this folder.");
  if (files.data() == ReadOutcome::Unreadable) refuse_unreadable(unit, files.DATFIL);
  if (files.coefficients() == ReadOutcome::Unreadable) refuse_unreadable(unit, identity::LOWFIL);
}

// A creator code that no product has, a product whose files are shorter than
// the word count stored with it, a stored word count that no file of this
// layout can carry, or a version word that is no number: the file is
// damaged, not old. The refusal names the word that gives it away: a file
// of this program's length whose creator code is wrong has a word count that
// matches its length.
void refuse_damaged_file(const CaseFiles& files, std::int32_t unit) {
  const std::int32_t code = tpcm.CREATR;
  const std::string creator = " ++> HARDAT is damaged: its creator code (word 2) is " + value_text(code);
  if (files.FTLSRV == kCountInvalidCreator) refuse(unit, creator + ", which no product has.");
  if (files.FTLSRV == kCountLargerOwn && code != files.CREATQ) {
    refuse(unit, creator + ", a product whose files hold " + value_text(expected_word_count(code)) +
                     " words, while its word count (word 1) is " + value_text(tpcm.NTOGO) + ".");
  }
  if (files.FTLSRV == kCountLargerOwn) {
    refuse(unit, " ++> HARDAT is damaged: its word count does not match its length.");
  }
  if (!files.version_is_number()) refuse(unit, " ++> HARDAT is damaged: its version word is no number.");
}

void refuse_other_product(const CaseFiles& files, std::int32_t unit) {
  if (!files.other_creator()) return;
  const fmt::Record line = fmt::format_v(
      "(' ++> HARDAT was made by another product (creator code',I4,'); open it in the editor (M) and save it.')",
      tpcm.CREATR);
  refuse(unit, line.lines.front());
}

// Anything the editor's loader would report and convert: another length,
// version, precision, byte order or version increment.
void refuse_file_to_convert(const CaseFiles& files, std::int32_t unit) {
  if (!files.characteristics_differ()) return;
  refuse(unit, " ++> HARDAT must be converted; open it in the editor (M) and save it.");
}

void refuse_missing_tables(const CaseFiles& files, std::int32_t unit) {
  if (!files.needs_missing_tables()) return;
  refuse(unit,
         " ++> LOWDAT is missing and the case uses tables from it; open it in the editor (M) and save it.");
}

void load_case(std::int32_t unit) {
  CaseFiles files;
  files.DATFIL = identity::DATFIL;
  files.VERNQ = identity::VERNQ;
  files.CREATQ = identity::CREATQ;
  files.CMPUTQ = identity::CMPUTQ;
  files.NTOGOQ = identity::NTOGOQ;
  std::array<std::int32_t, kLowcofWords> as_read{};
  load_case_files(files, as_read, unit);
  refuse_missing_files(files, unit);
  refuse_damaged_file(files, unit);
  refuse_other_product(files, unit);
  refuse_file_to_convert(files, unit);
  refuse_missing_tables(files, unit);
}

// ---- Session words.

void set_session_words(const RunOptions& options, std::int32_t unit) {
  TPCM& t = tpcm;
  t.EDUNIT = unit;
  t.LCOPY = 0;
  t.LBACK = 0;
  t.IPAG = 0;
  if (options.silent) {
    t.IUNIT = kReportFileUnit;
    t.NBUG = 0;
    t.NBUG0 = 0;
    return;
  }
  // A stored unit that is neither the files nor the console (0, 99, ...) is
  // connected to nothing in a run.
  if (t.IUNIT != kReportFileUnit && t.IUNIT != kScreenUnit) {
    t.IUNIT = kReportFileUnit;
    write_fmt(unit, "(/,' >>> Reports go to files.')");
  }
}

// ---- Run globals.

// Whether the run puts the tug first (put_riding_tug_first): the barge is
// treated as an anchor.
bool exchanges_vessels() { return tpcm.v1.IANC != 0; }

// The word of the case record at WORD once the vessels proper have changed
// places: the same word of the other vessel's block; any other word as it
// is. The words after the vessel proper stay, though the run also swaps the
// yaw-moment tables among them: no fatal warning names one of those.
const float* exchanged_word(const float* word) {
  const auto* b1 = reinterpret_cast<const std::byte*>(&tpcm.v1.NACC);
  const auto* b2 = reinterpret_cast<const std::byte*>(&tpcm.v2.NACC);
  const auto* w = reinterpret_cast<const std::byte*>(word);
  constexpr std::ptrdiff_t kProper = 4 * kVesselProperWords;
  if (w >= b1 && w < b1 + kProper) return reinterpret_cast<const float*>(b2 + (w - b1));
  if (w >= b2 && w < b2 + kProper) return reinterpret_cast<const float*>(b1 + (w - b2));
  return word;
}

// The yaw-moment table lies in the words of the block after the vessel
// proper, which the exchange of the vessels leaves in place; the yaw moment
// reads the table of the first block.
void exchange_yaw_tables() {
  VesselBlock& a = tpcm.v1;
  VesselBlock& b = tpcm.v2;
  std::swap(a.YAWTBL, b.YAWTBL);
  std::swap(a.YAWINC, b.YAWINC);
  std::swap(a.EQLYAW, b.EQLYAW);
  std::swap(a.AUXTRQ, b.AUXTRQ);
}

// A barge treated as an anchor moors the tug alone on the towline: the
// tug's particulars, areas, force models, its yaw-moment table, its towpoint
// and its heading are those of the vessel every stage works on, the first
// block. The two vessel blocks change places in memory for the whole run, as
// the editor's exchange of the vessels does on the case, and the yaw tables
// with them; the case files are never written. The coefficient tables of
// "LOWDAT" stay in place: each vessel's models read its own half of them by
// its role (lowcof_tables_of).
void put_riding_tug_first() {
  exchange_vessel_blocks();
  exchange_yaw_tables();
}

// ISPM names the role of the vessel in the first block.
void set_run_globals() {
  set_run_gravity();
  if (exchanges_vessels()) {
    put_riding_tug_first();
    tpcm.ISPM = kRoleTug;
  } else {
    tpcm.ISPM = kRoleBarge;
  }
}

// ---- Checks.

// The refusal of a case with fatal warnings names the first of them (all
// of them stand before it on the console), whose last sentence names the
// value it is about, where the editor shows it and what it must be. A word
// the run's judge also bounds in this case (the vessels placed for the run,
// the stages of PLAN) is named as the judge states it, with the values its
// range and the case's rules leave, the editor's own among them: WORD is
// where the run holds it.
std::string fatal_warnings_line(const FatalWarning& first, const float* word, const StepPlan& plan) {
  std::string line = " ++> The case has fatal warnings and cannot be run";
  if (first.lines.empty()) return line + ".";
  std::string warning = stop_cause(fmt::Record{first.lines});
  if (word != nullptr) {
    std::optional<std::string> s = judged_word_statement(tpcm, plan, word);
    if (!s) s = subline_word_statement(tpcm, word);
    if (s) {
      const std::vector<std::string> title(first.lines.begin(),
                                           first.lines.begin() + static_cast<std::ptrdiff_t>(first.title));
      warning = stop_cause(fmt::Record{title}) + " " + *s;
      // A later element is in use for a count the warning named.
      if (!first.count.empty()) warning += " " + capitalised(first.count) + ".";
    }
  }
  constexpr std::string_view kFatalMark = "Fatal Warning: ";
  if (warning.starts_with(kFatalMark)) warning.erase(0, kFatalMark.size());
  return line + "; the first: " + warning;
}

// The refusal of a case with fatal warnings, its first FIRST: the word it
// judges stated as the run of OPTIONS would judge it, the vessels in their
// places for the run; the case record is left as it was.
std::string fatal_refusal_line(const FatalWarning& first, const RunOptions& options) {
  const bool exchanging = exchanges_vessels();
  const std::int32_t ISPM = tpcm.ISPM;
  set_run_globals();
  const float* word = exchanging ? exchanged_word(first.word) : first.word;
  std::string line = fatal_warnings_line(first, word, plan_steps(tpcm, options));
  // A second exchange restores the record word for word.
  if (exchanging) put_riding_tug_first();
  tpcm.ISPM = ISPM;
  return line;
}

void check_case(const RunOptions& options, std::int32_t unit) {
  // The checks derive fields the stages read (the towline's ends, the
  // shortest and longest line, the transfer-function output flag): a case
  // saved without them, or with stale ones, is run with fresh ones.
  apply_forced_settings();
  // A wave period beyond its range is named as such before the checks of
  // the period grid's steps read it as an uneven step.
  if (const std::optional<std::string> line = wave_period_outside_range(tpcm)) refuse(unit, *line);
  std::int32_t WARNEM = 0;
  std::int32_t FWARN = 0;
  FatalWarning first;
  VESWRN(WARNEM, FWARN, &first);
  LINWRN(WARNEM, FWARN, &first);
  // ALLRAO follows the freshly derived PRNRAO.
  apply_forced_settings();
  if (FWARN > 0) refuse(unit, fatal_refusal_line(first, options));
  if (WARNEM > 0 && !options.silent) {
    ABORT0(unit, kKeyboardUnit, tpcm.LBACK);
    if (tpcm.LBACK < 0) platform::stop_program(platform::kExitOk);
    tpcm.LBACK = 0;
  }
}

// ---- Current models without tables.

// Current models whose coefficient tables this build lacks (most of the
// tables of these models are not available): the load routine stops the run
// wherever a stage evaluates one.
bool current_model_without_tables(std::int32_t code) {
  return code == kCurrentNsmbTanker || code == kCurrentOcimfTanker || code == kCurrentNsmbMeanCx;
}

// The current model's items on each vessel's load-model page: one item for
// the three components when they have one model, else one each.
constexpr std::int32_t kCurrentModelItem = 12;
constexpr std::int32_t kCurrentComponentItem0 = 11;  // plus the component (Cx 1, Cy 2, Cz 3)

std::int32_t current_model_item(std::int32_t LCBARG, std::int32_t component, std::int32_t unit) {
  std::int32_t SWNFM = 0, SCRFM = 0, SWVFM = 0;
  INITFM(0, SWNFM, LCBARG, SCRFM, 0, SWVFM, unit);
  return SCRFM == 1 ? kCurrentModelItem : kCurrentComponentItem0 + component;
}

// A current model without tables stops the run in the stage that evaluates
// it: refused before any stage, exactly where a stage would evaluate it.
void refuse_incomplete_current_models(const RunOptions& options, std::int32_t unit) {
  const TPCM& t = tpcm;
  const StepPlan plan = plan_steps(t, options);
  for (const RidingVessel& v : riding_vessels()) {
    const bool current_load = t.LCURNT != 0;
    if (!(current_load || wave_drag_reads_current_model(*v.block, t)) || !loads_evaluated(v, plan)) continue;
    for (std::int32_t component : {kCx, kCy, kCz}) {
      const std::int32_t code = NIBVAL(v.block->LCBARG, component, unit);
      if (!current_model_without_tables(code)) continue;
      const std::int32_t page = page_number(VesselPage::LoadModels, v.role);
      const std::string why = current_load ? "" : ", which the ship hull's wave drag reads with the current off,";
      const std::int32_t item = current_model_item(v.block->LCBARG, component, unit);
      refuse(unit, " ++> The " + std::string(tow_vessel_name(v.role)) + "'s current model " + std::to_string(code) +
                       " (" + page_item(page, item) + ")" + why +
                       " lacks coefficient tables in this build; choose model 3, 5, 7 or a user table.");
    }
  }
}

// ---- User coefficient files.

bool any_component_is(std::int32_t word, std::int32_t code, std::int32_t unit) {
  for (std::int32_t component : {kCx, kCy, kCz}) {
    if (NIBVAL(word, component, unit) == code) return true;
  }
  return false;
}

void refuse_missing_coefficient_file(const RidingVessel& v, TableSource source, std::int32_t unit) {
  const FText<13> name = coefficient_file_name(source, tpcm.CREATR, v.role);
  if (platform::file_kind(std::string(name.trimmed())) == platform::FileKind::Regular) return;
  const std::string_view vessel = tow_vessel_name(v.role);
  const std::string_view load = source == TableSource::Wind ? "wind" : "current";
  refuse(unit, " ++> The " + std::string(vessel) + "'s " + std::string(load) +
                   " model 2 reads its coefficients from \"" + std::string(name.trimmed()) +
                   "\", which is not a file in this folder.");
}

// A wind or current model that reads a user file the folder lacks would stop
// the run in a later stage; the loads are computed by every run with the
// low-frequency analysis, except one of line-load transfer functions alone.
void refuse_missing_coefficient_files(std::int32_t unit) {
  const TPCM& t = tpcm;
  if (t.v1.LQUAS == 0 || transfer_functions_only(t)) return;
  for (const RidingVessel& v : riding_vessels()) {
    if (t.LWIND != 0 && any_component_is(v.block->LWBARG, kWindUserFile, unit)) {
      refuse_missing_coefficient_file(v, TableSource::Wind, unit);
    }
    if (t.LCURNT != 0 && any_component_is(v.block->LCBARG, kCurrentUserFile, unit)) {
      refuse_missing_coefficient_file(v, TableSource::Current, unit);
    }
  }
}

}  // namespace

std::int32_t open_run_console(const RunOptions& options) {
  if (!options.silent) return kScreenUnit;
  QZOPEN(kDiagnosticsFile, 1, 0, 0, kDiagnosticsUnit, kCaller, kScreenUnit, identity::CMPUTQ);
  return kDiagnosticsUnit;
}

void prepare_case(const RunOptions& options) { prepare_case(options, open_run_console(options)); }

void prepare_case(const RunOptions& options, std::int32_t unit) {
  load_case(unit);
  set_session_words(options, unit);
  check_case(options, unit);
  set_run_globals();
  if (const std::optional<std::string> line = unrunnable_switch(tpcm, plan_steps(tpcm, options))) refuse(unit, *line);
  refuse_incomplete_current_models(options, unit);
  if (const std::optional<std::string> line = unrunnable_value(tpcm, options)) refuse(unit, *line);
  if (const std::optional<std::string> line = lowdat_entry_outside_range(plan_steps(tpcm, options))) {
    refuse(unit, *line);
  }
  refuse_missing_coefficient_files(unit);
}

}  // namespace harlox
