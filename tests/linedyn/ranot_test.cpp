// Report section X: the wave-frequency statistical summary of one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "linedyn/ranot.hpp"
#include "platform/units.hpp"
#include "records/endcom.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"
#include "support/text_checks.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::golden;
using testing::has;

namespace fs = std::filesystem;
using testing::CapturedUnit;
using testing::ConsoleSession;

// Checks the statistics page that RANOT prints for one line, using shared records filled by hand
// instead of a computed case. set_tow_fixture writes tpcm, wavcom, lincom and endcom, RANOT prints
// from them, and the printed text comes back either from a captured report unit or from the
// console session. One test compares a whole page with a stored copy, one looks for fragments
// after small changes to the records, and one follows the console pause. The records are global,
// so the fixture has to run before a case makes its own changes, or it would overwrite them.
constexpr int kReportUnit = 23;
constexpr std::int32_t kConsole = platform::kScreenUnit;
constexpr float kVesloc[3] = {0.0f, 0.0f, 0.0f};
const std::string kOffset = "each line's two-sigma low-frequency offset";

// A free tow in metric units with a spread sea and two swells, two-sigma
// statistics; the barge end moves, and its tangential motion has no rate.
void set_tow_fixture() {
  TPCM& t = tpcm;
  t.CREATR = kCreatorHarlox;
  t.NUNTS = 1;
  t.EDUNIT = kConsole;
  t.v1.IANC = 0;
  t.ONETWO = 0;
  t.QSFLAG2 = 0;
  t.LRANDM = 1;
  t.WAVTYP = 2;
  t.LSPRED = 1;
  t.COSEXP = 2.0f;
  t.SWHT(1) = 6.0f;
  t.SEAHDG(1) = 45.0f;
  t.LSWELL = 1;
  t.SWLTYP = 0;
  t.SWELHT = 2.0f;
  t.SWLHDG = 90.0f;
  t.SWELPD = 14.0f;
  t.LSWEL2 = 1;
  t.SWLTYP2 = 6;
  t.SWELHT2 = 1.0f;
  t.SWLHDG2 = 135.0f;
  t.SWELPD2 = 18.0f;
  t.NTYP = 1;
  t.HAWSLN = 1;
  t.DURATN = 3.0f;
  wavcom.G = 9.8f;
  lincom.ITYP = 1;
  lincom.TPTEN0 = 120.5;
  ENDCOM& e = endcom;
  e.CWVHT = 5.9f;
  e.CSWLHT = 1.95f;
  e.CSWLHT2 = 0.98f;
  e.TPEAK = 10.5f;
  // The motion rows pair an amplitude (suffix 1) with its rate (suffix 2), and the page derives a
  // period from them as 2 pi times amplitude over rate. Here 2 pi * 0.8 / 0.5 = 10.05, the figure
  // the one-sigma case expects in its tug-end tangential row.
  e.TGTAN1 = 0.8f;
  e.TGTAN2 = 0.5f;
  e.TGNRM1 = 0.6f;
  e.TGNRM2 = 0.3f;
  e.BGTAN1 = 0.4f;
  // A zero rate leaves that quotient without a divisor, so the tow page also covers a row whose
  // period cannot be computed this way.
  e.BGTAN2 = 0.0f;
  e.BGNRM1 = 0.25f;
  e.BGNRM2 = 0.1f;
  e.RLTAN1 = 1.1f;
  e.RLTAN2 = 0.7f;
  e.RLNRM1 = 0.7f;
  e.RLNRM2 = 0.35f;
  e.PKFAC = 3.72f;
  // Level 1 is never asked for here.
  e.TEXMX(1) = e.TEXMN(1) = e.BEXMX(1) = e.BEXMN(1) = e.TEXMXSTAT(1) = e.TEXMNSTAT(1) = 999.0f;
  e.TEXMX(2) = 150.25f;
  e.TEXMN(2) = 95.75f;
  e.BEXMX(2) = 140.0f;
  e.BEXMN(2) = 88.5f;
  e.TEXMXSTAT(2) = 131.0f;
  e.TEXMNSTAT(2) = 110.0f;
  e.TEXMX(3) = 175.5f;
  e.TEXMN(3) = 70.25f;
  e.BEXMX(3) = 160.0f;
  e.BEXMN(3) = 62.0f;
  e.TEXMXSTAT(3) = 140.0f;
  e.TEXMNSTAT(3) = 101.0f;
}

// The capture has to be open before RANOT writes to the unit. The text is returned by value
// because the capture ends with this function.
std::string report(std::int32_t ILINE, std::int32_t SIGSEL) {
  CapturedUnit unit(kReportUnit);
  RANOT(ILINE, kReportUnit, kOffset, 0, kVesloc, SIGSEL);
  return unit.text();
}

TEST(WaveFrequencySummaryReport, PageMatchesTheReviewedCopy) {
  ConsoleSession session;
  set_tow_fixture();
  // A value other than 0 or -1, the two results the console test gets from its answers, so a stray
  // write of either would show.
  tpcm.LBACK = 4;
  EXPECT_EQ(report(1, 2), golden("ranot_tow.ktxt"));
  EXPECT_EQ(session.screen().find("Press <RETURN>"), std::string::npos);
  EXPECT_EQ(tpcm.LBACK, 4);  // a report file leaves the navigation word alone
}

// The variants of the page, against the tow page above.
TEST(WaveFrequencySummaryReport, CaseVariants) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas cannot capture anything and change the case only
    // through the global records.
    void (*change)();
    std::int32_t ILINE, SIGSEL;
    std::vector<std::string> present, absent;
  };
  // The one-sigma case passes SIGSEL 1 and so finds the 999.00 stored at level 1 in its tug-end
  // loads row.
  const Case cases[] = {
      {"one sigma",
       [] { tpcm.ONETWO = 1; },
       1,
       1,
       {"One-Sigma        One-Sigma", "One-sigma WF variation",
        "    Tug-end tangential            .80              .50              10.05\n",
        "    Tug-end loads                 999.00                     999.00\n"},
       {"Two-"}},
      {"barge held as an anchor: top rows only, both load rows",
       [] { tpcm.v1.IANC = 1; },
       1,
       2,
       {"    Tug-end normal ", "    Barge-end loads ", "\n \n     Quasi-static load"},
       {"Barge-end tangential", "Relative normal"}},
      {"user-defined long-crested sea, no swells",
       [] {
         tpcm.WAVTYP = 7;
         tpcm.LSPRED = 0;
         // Both swells have to go, since the case requires that the word "Swell" appears nowhere
         // on the page.
         tpcm.LSWELL = 0;
         tpcm.LSWEL2 = 0;
       },
       1,
       2,
       {"     Wave Spectral Type -- User-defined; Long-crested seas\n\n          Calculated Significant wave height"},
       {"Requested Significant wave height", "Power of Cosine", "Swell"}},
      {"no sea, the swells stay",
       [] { tpcm.LRANDM = 0; },
       1,
       2,
       {"----\n\n\n     Swell Spectral Type -- Kelvane default swell"},
       {"Wave Spectral Type"}},
      {"hawser of a buoy's tanker, quasi-static note",
       [] {
         tpcm.CREATR = kCreatorCalmBuoy;
         tpcm.v1.IARCO = 1;
         tpcm.HAWSLN = 3;
         tpcm.NTYP = 2;
         tpcm.QSFLAG2 = 1;
         lincom.ITYP = 2;
       },
       3,
       2,
       {" ++> NOTE:  Wave-frequency loads computed according to the\n"
        "            2-dimensional API quasi-static procedure\n\n\n\n     ----",
        "\n\n >>> Mooring leg #  3: Line Type B of 2 Type(s);\n     Quasi-static",
        "    Tanker-end tangential ", "    Relative normal ", "    Buoy-end loads ", "    Tanker-end loads "},
       {"Tug-end"}},
      {"another line of the buoy",
       [] {
         tpcm.CREATR = kCreatorCalmBuoy;
         tpcm.v1.IARCO = 1;
         tpcm.HAWSLN = 3;
       },
       4,
       2,
       {"    Fairlead tangential ", "    Fairlead normal ", "    Anchor loads ",
        " >>> Mooring leg #  4: Line Type A of 1 Type(s);"},
       {"Anchor tangential", "Relative", "Buoy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConsoleSession session;
    // Refilled on every pass so that, for example, the swells switched off in one case are back
    // for the next.
    set_tow_fixture();
    c.change();
    const std::string text = report(c.ILINE, c.SIGSEL);
    for (const std::string& p : c.present) EXPECT_TRUE(has(text, p)) << p << "\n" << text;
    for (const std::string& p : c.absent) EXPECT_FALSE(has(text, p)) << p << "\n" << text;
  }
}

// On the console the page ends with a pause; an answer of -1 asks for the
// line again, and the second page is the first one again.
TEST(WaveFrequencySummaryReport, ConsolePauseAndRepeat) {
  ConsoleSession session({"-1"});
  set_tow_fixture();
  RANOT(1, kConsole, kOffset, 0, kVesloc, 2);
  EXPECT_EQ(tpcm.LBACK, -1);
  const std::string first = session.screen();
  // An empty answer stands for a bare RETURN and leaves LBACK at 0, where the first call's -1 was
  // passed through.
  session.keyboard({""});
  RANOT(1, kConsole, kOffset, 0, kVesloc, 2);
  EXPECT_EQ(tpcm.LBACK, 0);
  const std::string second = session.screen();
  const std::string prompt = "Press <RETURN> to continue: ";
  // The compared length runs through the end of the prompt, so whatever follows the pause is left
  // out of the comparison.
  const std::size_t page = first.find(prompt) + prompt.size();
  ASSERT_NE(first.find(prompt), std::string::npos);
  EXPECT_EQ(second.substr(0, page), first.substr(0, page));
  // The page on the screen is the page of the report file.
  const std::string file = report(1, 2);
  // Drops the report's first line, so only the text after its first newline has to appear on the
  // screen.
  const std::string body = file.substr(file.find('\n') + 1);
  EXPECT_NE(first.find(body), std::string::npos);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
