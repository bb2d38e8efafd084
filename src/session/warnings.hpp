// The messages of the pre-run checks, their two counts, and the case the
// checks work on.
//
// The vessel and environment check and the line and towline check write
// each finding on the editor's screen unit EDUNIT (the console, or the
// diagnostics file of a silent run) after an empty line, and count it through
// WRNINC as a warning (WARNEM) or a fatal warning (FWARN), which blocks
// execution. WRNINC holds a full screen of messages of both kinds before the
// next ones scroll it; the End of Session page, which owns the counts, pauses
// itself only after a part screen.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/datafile.hpp"
#include "records/tpcm.hpp"
#include "util/output.hpp"

namespace harlox {

// Messages that fill one screen: WRNINC pauses before every such batch.
inline constexpr std::int32_t kWarningScreen = 7;

enum class Severity : bool {
  Warning,  // counted in WARNEM: the user must confirm the execution
  Fatal,    // counted in FWARN: the case cannot be executed
};

// The first fatal warning of the checks, for the one line that tells why a
// case cannot be run: its message and where the editor shows the value it
// is about.
struct FatalWarning {
  std::vector<std::string> lines;  // the message as written, without empty lines; none before the first
  std::string where;               // "page 1, item 4", or "" where no one item shows the value
};

// Where the editor shows a value: "page P, item I".
std::string page_item(std::int32_t page, std::int32_t item);

// One pass of the checks: where its messages go and the counts they add to,
// and where the first fatal warning is kept (when the caller asks for it).
// The counts belong to the caller and are never reset here.
class WarningPass {
 public:
  WarningPass(std::int32_t& WARNEM, std::int32_t& FWARN, std::int32_t EDUNIT, FatalWarning* first = nullptr)
      : WARNEM_(WARNEM), FWARN_(FWARN), EDUNIT_(EDUNIT), first_(first) {}

  std::int32_t unit() const { return EDUNIT_; }

  // Counts one message written by someone else.
  void count(Severity severity);
  // Counts one fatal warning written by someone else, kept as SUMMARY when
  // it is the first.
  void count_fatal(std::string summary, std::string where);

  // An empty line, the message lines as they stand, and the count.
  void text(Severity severity, std::initializer_list<std::string_view> lines, std::string where = {});
  void warning(std::initializer_list<std::string_view> lines) { text(Severity::Warning, lines); }
  void fatal(std::initializer_list<std::string_view> lines) { text(Severity::Fatal, lines); }
  // A fatal warning about a value that WHERE shows.
  void fatal(std::string where, std::initializer_list<std::string_view> lines) {
    text(Severity::Fatal, lines, std::move(where));
  }

  // A message with fields, through its layout (which writes the empty line
  // itself), and the count.
  template <class... A>
  void layout(Severity severity, fmt::LayoutText layout_text, const A&... args) {
    if (severity == Severity::Fatal && wants_first()) keep_first(fmt::format_v(layout_text, args...).lines, {});
    write_fmt(EDUNIT_, layout_text, args...);
    count(severity);
  }
  // A fatal warning with fields about a value that WHERE shows.
  template <class... A>
  void fatal_layout(std::string where, fmt::LayoutText layout_text, const A&... args) {
    if (wants_first()) keep_first(fmt::format_v(layout_text, args...).lines, std::move(where));
    write_fmt(EDUNIT_, layout_text, args...);
    count(Severity::Fatal);
  }

 private:
  bool wants_first() const { return first_ != nullptr && first_->lines.empty(); }
  void keep_first(const std::vector<std::string>& lines, std::string where);

  std::int32_t& WARNEM_;
  std::int32_t& FWARN_;
  std::int32_t EDUNIT_;
  FatalWarning* first_;  // the caller's first fatal warning; nullptr: not kept
};

// What every pre-run check works on. The vessels carry this program's names.
struct CheckedCase {
  CheckedCase(TPCM& record, std::int32_t& WARNEM, std::int32_t& FWARN, FatalWarning* first)
      : rec(record),
        barge(record.v1),
        tug(record.v2),
        creator(record.CREATR),
        two_vessels(harlox::two_vessels(record.CREATR)),
        pass(WARNEM, FWARN, record.EDUNIT, first) {}

  TPCM& rec;
  // The first vessel: the barge, whose first attachment point takes the
  // towline; the tanker of the CALM buoy product; the only vessel of the
  // one-vessel products. Its draft and options are the case's.
  VesselBlock& barge;
  // The second vessel: the tug; the buoy of the CALM buoy product. Looked at
  // only where there are two vessels.
  VesselBlock& tug;
  std::int32_t creator;  // CREATR
  bool two_vessels;
  WarningPass pass;  // messages on EDUNIT and their counts
};

}  // namespace harlox
