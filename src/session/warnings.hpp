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
#include <string_view>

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

// One pass of the checks: where its messages go and the counts they add to.
// The counts belong to the caller and are never reset here.
class WarningPass {
 public:
  WarningPass(std::int32_t& WARNEM, std::int32_t& FWARN, std::int32_t EDUNIT)
      : WARNEM_(WARNEM), FWARN_(FWARN), EDUNIT_(EDUNIT) {}

  std::int32_t unit() const { return EDUNIT_; }

  // Counts one message written by someone else.
  void count(Severity severity);

  // An empty line, the message lines as they stand, and the count.
  void text(Severity severity, std::initializer_list<std::string_view> lines);
  void warning(std::initializer_list<std::string_view> lines) { text(Severity::Warning, lines); }
  void fatal(std::initializer_list<std::string_view> lines) { text(Severity::Fatal, lines); }

  // A message with fields, through its layout (which writes the empty line
  // itself), and the count.
  template <class... A>
  void layout(Severity severity, fmt::LayoutText layout_text, const A&... args) {
    write_fmt(EDUNIT_, layout_text, args...);
    count(severity);
  }

 private:
  std::int32_t& WARNEM_;
  std::int32_t& FWARN_;
  std::int32_t EDUNIT_;
};

// What every pre-run check works on. The vessels carry this program's names.
struct CheckedCase {
  CheckedCase(TPCM& record, std::int32_t& WARNEM, std::int32_t& FWARN)
      : rec(record),
        barge(record.v1),
        tug(record.v2),
        creator(record.CREATR),
        two_vessels(harlox::two_vessels(record.CREATR)),
        pass(WARNEM, FWARN, record.EDUNIT) {}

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
