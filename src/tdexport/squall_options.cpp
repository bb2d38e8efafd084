#include "tdexport/squall_options.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/squalcom.hpp"
#include "records/tpcm.hpp"
#include "spectra/freeread.hpp"
#include "util/format.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

constexpr std::string_view kTab = "\t";
// The first record of a file written here. The squall program's own files
// start with " Bristalon" or "Bristalon " and have no version record.
constexpr std::string_view kHeader = " Harlox run options for the squall time-domain program";
constexpr std::string_view kOwnHeaderMarks[] = {" Bristalon", "Bristalon "};
// Integers are written three columns wide.
constexpr std::int32_t kSmallestInteger = -99, kLargestInteger = 999;
constexpr float kSecondsPerHour = 3600.0f;
// Widest logical item read ("TRUE", ".FALSE." and the like are cut to this).
constexpr std::size_t kLogicalItemChars = 8;

std::string trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}

// Each value preceded by a tab, as one output list.
template <class T>
std::vector<fmt::Item> tabbed(std::span<const T> values) {
  std::vector<fmt::Item> items;
  items.reserve(2 * values.size());
  for (const T& v : values) {
    items.emplace_back(kTab);
    items.emplace_back(v);
  }
  return items;
}

// The logical words (integers in memory) as T or F items.
std::vector<fmt::Item> tabbed_logicals(std::span<const logical> values) {
  std::vector<fmt::Item> items;
  items.reserve(2 * values.size());
  for (const logical v : values) {
    items.emplace_back(kTab);
    items.emplace_back(v != 0);
  }
  return items;
}

bool fits_integer_field(std::span<const std::int32_t> values) {
  return std::all_of(values.begin(), values.end(),
                     [](std::int32_t v) { return v >= kSmallestInteger && v <= kLargestInteger; });
}

// ---- writer ----

struct OptionsFile {
  std::string version;                       // record 2
  float duration_seconds = 0.0f;             // record 4
  std::int32_t default_count = 0;            // record 4
  std::span<const std::int32_t> defaults;    // record 7
  std::span<const std::int32_t> picks;       // record 8
};

void write_lines(int unit, const fmt::Record& record) {
  for (const std::string& line : record.lines) platform::units().write_record(unit, line);
}

void write_records(int unit, const OptionsFile& f) {
  const auto& s = squalcom;
  write_lines(unit, fmt::format_v("(5A)", kHeader));
  write_lines(unit, fmt::format_v("(5A)", f.version));
  write_lines(unit, fmt::format_v("(10(A,I3))", kTab, kSquallFlags, kTab, kSquallIntegers, kTab, kSquallReals));
  write_lines(unit, fmt::format_v("(A,F10.2,A,I3)", kTab, f.duration_seconds, kTab, f.default_count));
  write_lines(unit, fmt::format("(100(A,L1))", tabbed_logicals(s.FlagArray)));
  write_lines(unit, fmt::format("(100(A,I3))", tabbed(std::span<const std::int32_t>(s.IntVarArray))));
  write_lines(unit, fmt::format("(100(A,I3))", tabbed(f.defaults)));
  write_lines(unit, fmt::format("(100(A,I3))", tabbed(f.picks)));
  write_lines(unit, fmt::format("(100(A,E14.7))", tabbed(std::span<const float>(s.RealVarArray))));
}

[[noreturn]] void writer_failed() {
  write_free(tpcm.EDUNIT, "++> I/O Error in WRITE_TD_OPTS; aborting... ");
  platform::stop_program(platform::kExitError, "I/O Error in WRITE_TD_OPTS");
}

// The values every three-column field must hold, and pick lists as long as
// the count says.
bool writable(const OptionsFile& f, std::int32_t count) {
  if (count > 0 && (static_cast<std::size_t>(count) > f.defaults.size() ||
                    static_cast<std::size_t>(count) > f.picks.size())) {
    return false;
  }
  const std::int32_t counts[] = {f.default_count};
  return fits_integer_field(counts) &&
         fits_integer_field(std::span<const std::int32_t>(squalcom.IntVarArray)) &&
         fits_integer_field(f.defaults) && fits_integer_field(f.picks);
}

// ---- reader ----

// Outcome of one read of the options file.
enum class Read { Ok, Failed };

bool is_own_header(std::string_view first) {
  return std::any_of(std::begin(kOwnHeaderMarks), std::end(kOwnHeaderMarks),
                     [&](std::string_view mark) { return first.substr(0, mark.size()) == mark; });
}

// A free-form read of n values starting on a new record; a read of no value
// still passes over one record.
template <class T>
Read read_values(std::span<T> values) {
  if (values.empty()) {
    std::string skipped;
    return platform::units().read_record(kSquallOptionsUnit, skipped) == platform::IoResult::Ok ? Read::Ok
                                                                                                 : Read::Failed;
  }
  std::vector<fmt::Target> targets;
  targets.reserve(values.size());
  for (T& v : values) targets.emplace_back(&v);
  return read_free(kSquallOptionsUnit, targets) ? Read::Ok : Read::Failed;
}

// A logical item: an optional point, then T or F (either case); the rest of
// the item is ignored.
bool logical_item(std::string_view item, logical& out) {
  const std::size_t start = item.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  std::size_t at = start;
  if (item[at] == '.' && at + 1 < item.size()) ++at;
  const char c = item[at];
  if (c == 'T' || c == 't') {
    out = 1;
  } else if (c == 'F' || c == 'f') {
    out = 0;
  } else {
    return false;
  }
  return true;
}

// The logical values, as far as they can be read; the elements read before
// a failure keep their new values.
Read read_logicals(std::span<logical> values) {
  if (values.empty()) return read_values(values);
  std::vector<FText<kLogicalItemChars>> items(values.size());
  std::vector<fmt::Target> targets;
  targets.reserve(values.size());
  for (auto& item : items) targets.emplace_back(TextRef(item));
  const bool complete = read_free(kSquallOptionsUnit, targets);
  // An item not read (or left empty) keeps the element's value.
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (items[k].view().find_first_not_of(' ') == std::string_view::npos) continue;
    if (!logical_item(items[k].view(), values[k])) return Read::Failed;
  }
  return complete ? Read::Ok : Read::Failed;
}

// A count from the file as a number of elements to read: a negative count
// reads none.
std::size_t elements(std::int32_t count) { return count > 0 ? static_cast<std::size_t>(count) : 0; }

Read read_body(std::int32_t& iBadOpts, std::span<std::int32_t> linePicks, std::span<std::int32_t> defaultPics,
               FText<80>& VERSION_DAT) {
  auto& u = platform::units();
  auto& s = squalcom;
  std::string record;
  if (u.read_record(kSquallOptionsUnit, record) != platform::IoResult::Ok) return Read::Failed;
  if (!is_own_header(record)) {
    if (u.read_record(kSquallOptionsUnit, record) == platform::IoResult::Ok) VERSION_DAT = record;
  }
  std::int32_t nflags = 0, nintegers = 0, nreals = 0;
  if (!read_free_v(kSquallOptionsUnit, nflags, nintegers, nreals)) return Read::Failed;
  if (nflags > kSquallFlags || nintegers > kSquallIntegers || nreals > kSquallReals) return Read::Failed;
  if (!read_free_v(kSquallOptionsUnit, s.fullDuration_D(), s.nFldReports_D())) return Read::Failed;
  if (read_logicals(std::span<logical>(s.FlagArray.begin(), elements(nflags))) == Read::Failed) return Read::Failed;
  if (read_values(std::span<std::int32_t>(s.IntVarArray.begin(), elements(nintegers))) == Read::Failed) {
    return Read::Failed;
  }
  // The pick count comes from the file: it must fit the caller's lists.
  const std::int32_t picks = s.nFldReports();
  if (picks < 0 || static_cast<std::size_t>(picks) > defaultPics.size() ||
      static_cast<std::size_t>(picks) > linePicks.size()) {
    return Read::Failed;
  }
  if (read_values(defaultPics.first(elements(picks))) == Read::Failed) return Read::Failed;
  if (read_values(linePicks.first(elements(picks))) == Read::Failed) return Read::Failed;
  if (read_values(std::span<float>(s.RealVarArray.begin(), elements(nreals))) == Read::Failed) return Read::Failed;
  if (nflags != kSquallFlags || nintegers != kSquallIntegers || nreals != kSquallReals) {
    iBadOpts = kOptionsOtherCounts;
  }
  return Read::Ok;
}

}  // namespace

void WRITE_TD_OPTS(std::string_view SQUAL_IO, const float& VERNOQ, const std::int32_t& VERS_SUFXQ,
                   const float& SQ_VERNOQ, const std::int32_t& SQ_VERS_SUFXQ, const float& DURATNQ,
                   const std::int32_t& NDYNEVQ, std::span<const std::int32_t> IDYNEVQ,
                   std::span<const std::int32_t> linePicks) {
  const std::int32_t count = squalcom.nFldReports();
  OptionsFile f;
  f.version = trimmed("SQUALDAT Ver [" + trimmed(VERSION_STRING2(SQ_VERNOQ, SQ_VERS_SUFXQ).view()) + "];") + " " +
              trimmed(" Kelvane Ver [" + trimmed(VERSION_STRING2(VERNOQ, VERS_SUFXQ).view()) + "]");
  f.duration_seconds = DURATNQ * kSecondsPerHour;
  f.default_count = NDYNEVQ;
  f.defaults = IDYNEVQ;
  f.picks = linePicks;
  if (!writable(f, count)) writer_failed();
  f.defaults = IDYNEVQ.first(elements(count));
  f.picks = linePicks.first(elements(count));

  // A complete new file takes the old one's place in one step; until then
  // the old file stands as it was.
  auto& u = platform::units();
  const std::string target(SQUAL_IO);
  std::string made;
  if (u.open_temporary(kSquallOptionsUnit, target, platform::Form::Formatted, made) != 0) writer_failed();
  write_records(kSquallOptionsUnit, f);
  const bool synced = u.sync(kSquallOptionsUnit) == 0;
  const bool closed = u.close(kSquallOptionsUnit) == 0;
  if (!synced || !closed || platform::replace_file(made, target) != 0) {
    platform::remove_file(made);
    writer_failed();
  }
}

void READ_TD_OPTS(std::string_view SQUAL_IO, std::int32_t& iBadOpts, std::span<std::int32_t> linePicks,
                  std::span<std::int32_t> defaultPics, FText<80>& VERSION_DAT) {
  iBadOpts = kOptionsRead;
  auto& u = platform::units();
  if (u.open(kSquallOptionsUnit, std::string(SQUAL_IO), platform::Form::Formatted, platform::Disp::ReadOnly) != 0) {
    write_free(tpcm.EDUNIT, "++> I/O Error in READ_TD_OPTS (missing SQUALDAT?); aborting... ");
    platform::stop_program(platform::kExitError, "I/O Error in READ_TD_OPTS (missing SQUALDAT?)");
  }
  // A rejected file is the user's and stays where it is.
  if (read_body(iBadOpts, linePicks, defaultPics, VERSION_DAT) == Read::Failed) iBadOpts = kOptionsRejected;
  u.close(kSquallOptionsUnit);
}

logical overRideLinePicks_F(std::span<const std::int32_t> linePicks, const std::int32_t& nFldReports,
                            std::span<const std::int32_t> defaultPics, const std::int32_t& nDefaultFldReports) {
  if (nFldReports != nDefaultFldReports) return 1;
  const std::size_t n = std::min({elements(nFldReports), linePicks.size(), defaultPics.size()});
  return std::equal(linePicks.begin(), linePicks.begin() + static_cast<std::ptrdiff_t>(n), defaultPics.begin()) ? 0
                                                                                                               : 1;
}

logical overRideFullDuration_F(const float& fullDurationHrs, const float& DURATNQ) {
  return fullDurationHrs != DURATNQ ? 1 : 0;
}

}  // namespace harlox
