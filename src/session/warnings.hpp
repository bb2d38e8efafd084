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
#include "util/editor_place.hpp"
#include "util/output.hpp"

namespace harlox {

// Messages that fill one screen: WRNINC pauses before every such batch.
inline constexpr std::int32_t kWarningScreen = 7;

enum class Severity : bool {
  Warning,  // counted in WARNEM: the user must confirm the execution
  Fatal,    // counted in FWARN: the case cannot be executed
};

// The first fatal warning of the checks, for the one line that tells why a
// case cannot be run: its message as the screen shows it, which ends with
// the line that names the value it is about (see judged).
struct FatalWarning {
  std::vector<std::string> lines;  // the message as written, without empty lines; none before the first
  std::size_t title = 0;           // the lines before its detail, where WORD is named
  const float* word = nullptr;     // the word of the case record its detail judges; nullptr: none named
  std::string count;               // the count that puts WORD in use, as its detail names it ("NPARM, ... is 7")
};

// TEXT with its first letter a capital: the start of a sentence.
std::string capitalised(std::string_view text);

// The sentence that names the value a fatal warning is about:
// "The barge's bow shape factor (page 8, item 21) is -1; it must be 0.01 or
// more." from WHAT ("the barge's bow shape factor", capitalised here), WHERE,
// VALUE (util/value_text.hpp) and MUST ("0.01 or more").
std::string judged(std::string_view what, std::string_view where, std::string_view value, std::string_view must);

// The lines of a fatal warning's detail: "     " and its words, as many to
// a line as fit in kDetailWidth columns (a longer word has a line of its
// own).
inline constexpr std::size_t kDetailWidth = 79;
std::vector<std::string> detail_lines(std::string_view detail);

// One pass of the checks: where its messages go and the counts they add to,
// and where the first fatal warning is kept (when the caller asks for it).
// The counts belong to the caller and are never reset here. Every fatal
// warning ends with its DETAIL, the sentence that names the value it is
// about, where the editor shows it (or its member) and what it must be,
// written in lines of at most kDetailWidth columns after a margin of five.
class WarningPass {
 public:
  WarningPass(std::int32_t& WARNEM, std::int32_t& FWARN, std::int32_t EDUNIT, FatalWarning* first = nullptr)
      : WARNEM_(WARNEM), FWARN_(FWARN), EDUNIT_(EDUNIT), first_(first) {}

  std::int32_t unit() const { return EDUNIT_; }

  // Counts one warning written by someone else.
  void count_warning();
  // Counts one fatal warning written by someone else, kept as SUMMARY (a
  // sentence with the detail's content) when it is the first.
  void count_fatal(std::string summary);

  // An empty line, the message lines as they stand, and the count.
  void warning(std::initializer_list<std::string_view> lines);
  // An empty line, the message lines, its detail, and the count.
  void fatal(std::initializer_list<std::string_view> lines, std::string_view detail);
  // The same for a detail that judges the word at WORD of the case record,
  // whose refusal may state more of what it must be; COUNTED, where the
  // word is in use for a count the detail names, says so ("NPARM, the count of
  // sea states, is 7").
  void fatal(std::initializer_list<std::string_view> lines, std::string_view detail, const float* word,
             std::string_view counted = {});

  // A warning with fields, through its layout (which writes the empty line
  // itself), and the count.
  template <class... A>
  void warning_layout(fmt::LayoutText layout_text, const A&... args) {
    write_fmt(EDUNIT_, layout_text, args...);
    count(Severity::Warning);
  }
  // A fatal warning with fields, its detail, and the count.
  template <class... A>
  void fatal_layout(std::string_view detail, fmt::LayoutText layout_text, const A&... args) {
    fatal_lines(fmt::format_v(layout_text, args...).lines, detail, nullptr);
  }
  // The same for a detail that judges the word at WORD of the case record.
  template <class... A>
  void fatal_layout_judging(const float* word, std::string_view counted, std::string_view detail,
                            fmt::LayoutText layout_text, const A&... args) {
    fatal_lines(fmt::format_v(layout_text, args...).lines, detail, word, counted);
  }

 private:
  void count(Severity severity);
  void write_lines(const std::vector<std::string>& lines);
  void keep_first(const std::vector<std::string>& lines);
  // The message LINES as they stand, its detail, and the count; the first
  // fatal warning kept with WORD, the word its detail judges, and COUNTED.
  void fatal_lines(std::vector<std::string> lines, std::string_view detail, const float* word,
                   std::string_view counted = {});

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

  // The vessels the checks look at, and vessel K of them (0 the first, 1
  // the second).
  int vessel_count() const { return two_vessels ? 2 : 1; }
  const VesselBlock& vessel(int k) const { return k == 0 ? barge : tug; }

  // The vessel K as the owner of a value:
  // "the barge's " or "the tug's " where there are two vessels, "the "
  // where there is one.
  std::string owner(int k) const {
    if (!two_vessels) return "the ";
    return k == 0 ? "the barge's " : "the tug's ";
  }
};

}  // namespace harlox
