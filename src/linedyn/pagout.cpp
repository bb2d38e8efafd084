#include "linedyn/pagout.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "linedyn/node_report.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "util/captions.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"
#include "util/tables.hpp"

namespace harlox {

namespace {

// Unit-caption index of forces (plus NUNTS).
constexpr std::int32_t kForceCaption = 0;
// A typed value at a pause at or below this starts the pages over.
constexpr std::int32_t kPageBack = -1;
// ONETWO values of the one-sigma and the two-sigma estimates.
constexpr std::int32_t kOneSigma = 1;
constexpr std::int32_t kTwoSigma = 0;
// XTRMFL value that asks for the ensemble scatter.
constexpr std::int32_t kEnsembleScatter = 1;
// Statistic levels.
constexpr std::int32_t kStormLevel = 3;                         // most probable extreme over the storm
constexpr std::array<std::int32_t, 3> kEnsembleLevels{3, 5, 6};  // MPE, mean extreme, mean + one deviation
// Sides of the low-frequency excursion.
constexpr std::int32_t kPlusSide = 1;
constexpr std::int32_t kMinusSide = 2;
// Label centring: (kCentringWidth - length) / 2 blanks after the margin.
constexpr std::int32_t kCentringWidth = 74;
constexpr std::size_t kLabelMargin = 5;
// BSRCH code of a value below the first row.
constexpr std::int32_t kBelowTable = 1;
// Lines of the case and of the dynamic-line list taken at most.
constexpr std::int32_t kMaxStageLines = 149;

constexpr std::string_view kEnsembleLabel = "(Ensemble averages over multiple statistically independent storms)";

// The end-field labels of the column heads: tug and barge in a tow, else
// fairlead and anchor.
std::string_view end_fields() {
  return tpcm.CREATR == kCreatorHarlox ? std::string_view("  Tug      Barge ") : std::string_view("Fairlead   Anchor");
}

// A label centred on the page: the margin, then (74 - length) / 2 blanks.
void write_centred(std::int32_t IOUNIT, std::string_view label) {
  const std::int32_t ITEMP = std::max<std::int32_t>(0, (kCentringWidth - static_cast<std::int32_t>(label.size())) / 2);
  // The blanks are cut from a fixed text and the line is put together in the
  // reused record buffer, so a page head does not reach the heap.
  static constexpr std::string_view kBlanks(
      "                                                                                ");
  static_assert(kBlanks.size() >= kLabelMargin + kCentringWidth / 2);
  write_fmt(IOUNIT, "(A,A)", kBlanks.substr(0, kLabelMargin + static_cast<std::size_t>(ITEMP)), label);
}

// The pause of a page on the screen; leaves the answer in LBACK.
void pause_page(std::int32_t IOUNIT) {
  if (IOUNIT == tpcm.EDUNIT) PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
}

bool in_dynamic_list(std::int32_t ILIN) {
  const std::int32_t n = std::clamp(tpcm.NDYNEV, 0, kMaxStageLines);
  for (std::int32_t i = 1; i <= n; ++i) {
    if (tpcm.IDYNEV(i) == ILIN) return true;
  }
  return false;
}

// The type letter of a table: a for table 1, b for 2, and on through the
// following character codes.
char type_letter(std::int32_t table) { return static_cast<char>('a' + table - 1); }

// The seabed friction of line table ITYP at top tension T from the middle
// layer's columns, kept in FRICTN.
float friction_at(std::int32_t ITYP, float T, bool first_row_below) {
  LINCOM& l = lincom;
  l.FRICTN = table_friction(ITYP, l.MIDLYR, T, first_row_below);
  return l.FRICTN;
}

// The statistic levels of one page: w the page level, kL the low-frequency
// and kW the wave-frequency level.
struct PageLevels {
  std::int32_t w;
  std::int32_t kL;
  std::int32_t kW;
  bool storm;  // the storm-extreme page: the variations add linearly
};

PageLevels page_levels(std::int32_t w, std::int32_t SIGSEL, std::int32_t ALGFLG) {
  return {w, ALGFLG == kPeakLoadApiSigmaLf ? SIGSEL : w, ALGFLG == kPeakLoadApiPeakLf ? SIGSEL : w, w == kStormLevel};
}

// One line's values on a page.
struct LineRow {
  float TTENLP, BTENLP;  // low-frequency variations, plus side, top and bottom
  float TTENHP, BTENHP;  // wave-frequency variations, plus side, top and bottom
  float BMEANP;          // bottom mean less the seabed friction, not below 0
  float FLMAX, ANCMAX;   // top and bottom maximum
  float FLMIN, ANCMIN;   // top and bottom minimum
};

LineRow line_row(std::int32_t ILIN, const PageLevels& p, const OffsetValues& TQSVAR, const OffsetValues& BQSVAR) {
  const OUTCOM& o = outcom;
  LineRow r{};
  const float TMEAN = o.TMEAN(ILIN);
  const float BMEAN = o.BMEAN(ILIN);
  r.TTENLP = TQSVAR(ILIN, p.kL, kPlusSide) - TMEAN;
  r.BTENLP = BQSVAR(ILIN, p.kL, kPlusSide) - BMEAN;
  const float TTENLM = TQSVAR(ILIN, p.kL, kMinusSide) - TMEAN;
  const float BTENLM = BQSVAR(ILIN, p.kL, kMinusSide) - BMEAN;
  r.TTENHP = o.THDELP(ILIN, p.kW);
  r.BTENHP = o.BHDELP(ILIN, p.kW);
  const float TTENHM = o.THDELM(ILIN, p.kW);
  const float BTENHM = o.BHDELM(ILIN, p.kW);

  float Tp, Bp, Tm, Bm;
  if (p.storm) {
    Tp = r.TTENHP + r.TTENLP;
    Bp = r.BTENHP + r.BTENLP;
    Tm = TTENLM - TTENHM;
    Bm = BTENLM - BTENHM;
  } else {
    Tp = std::sqrt(r.TTENHP * r.TTENHP + r.TTENLP * r.TTENLP);
    Bp = std::sqrt(r.BTENHP * r.BTENHP + r.BTENLP * r.BTENLP);
    Tm = -std::sqrt(TTENHM * TTENHM + TTENLM * TTENLM);
    Bm = -std::sqrt(BTENHM * BTENHM + BTENLM * BTENLM);
  }

  LINCOM& l = lincom;
  l.ITYP = line_table(l.LINEID(ILIN));
  const bool tlp = tpcm.CREATR == kCreatorTlp;
  r.FLMAX = TMEAN + Tp;
  r.ANCMAX = std::max(0.0f, BMEAN + Bp - friction_at(l.ITYP, r.FLMAX, false));
  r.FLMIN = TMEAN + Tm;
  if (!tlp) r.FLMIN = raised_to_floor(r.FLMIN, o.TMIN0(ILIN, p.w), TMEAN);
  r.ANCMIN = BMEAN + Bm - friction_at(l.ITYP, r.FLMIN, true);
  r.BMEANP = std::max(0.0f, BMEAN - friction_at(l.ITYP, TMEAN, true));
  if (!tlp) r.ANCMIN = raised_to_floor(r.ANCMIN, o.BMIN0(ILIN, p.w), r.BMEANP);
  return r;
}

// A row of a table: line number, type letter and three (top, bottom) pairs;
// an excluded line shows zeros.
void write_row(std::int32_t IOUNIT, std::int32_t ILIN, std::array<float, 6> v) {
  const std::int32_t id = lincom.LINEID(ILIN);
  if (id >= kLineExcluded) v.fill(0.0f);
  write_fmt(IOUNIT, "(1X,I3,'/',A1,3(3X,2F10.2))", ILIN, type_letter(line_table(id)), v[0], v[1], v[2], v[3], v[4],
            v[5]);
}

// The force unit in brackets over the value columns, and two blank lines.
void write_unit_line(std::int32_t IOUNIT) {
  const FText<16> caption = UNITS(tpcm.NUNTS + kForceCaption);
  write_fmt(IOUNIT, "(40X,'(',A5,')')", caption);
  LINES(IOUNIT, 2);
}

// The two column heads, and the end-field labels between blank lines.
void write_column_heads(std::int32_t IOUNIT, std::string_view first, std::string_view second) {
  write_text(IOUNIT, first);
  write_text(IOUNIT, second);
  LINES(IOUNIT, 1);
  const std::string_view ends = end_fields();
  write_fmt(IOUNIT, "(5X,3(6X,A17))", ends, ends, ends);
  LINES(IOUNIT, 1);
}

// Section XI (page level SIGSEL) or XII (page level 3).
void write_line_load_page(std::int32_t IOUNIT, const PageLevels& p, std::string_view label,
                          std::string_view NUMSIG, const OffsetValues& TQSVAR, const OffsetValues& BQSVAR,
                          bool IOFLAG) {
  const OUTCOM& o = outcom;
  const std::int32_t NLIN = std::clamp(tpcm.NLIN, 0, kMaxStageLines);
  std::array<LineRow, kMaxLines + 1> rows{};
  if (IOFLAG) {
    PAGE(IOUNIT, tpcm.EDUNIT, kReportFileUnit, kPrinterUnit);
    LINES(IOUNIT, 1);
    write_text(IOUNIT, p.storm ? "  **************    XII. Estimated Storm Extreme Line Loads      *************"
                               : "  ************      XI. Estimated Characteristic Line Loads      *************");
    write_centred(IOUNIT, label);
    LINES(IOUNIT, 2);
    if (tpcm.QSFLAG2 != 0) {
      write_text(IOUNIT, " ++> NOTE:  Wave-frequency loads computed according to the");
      write_text(IOUNIT, "            2-dimensional API quasi-static procedure.");
      LINES(IOUNIT, 2);
    }
    if (p.storm) {
      write_text(IOUNIT, "            ---  Estimated Storm-Extreme <<Maximum/Minimum>> Line Loads  ---");
    } else {
      write_fmt(IOUNIT, "(1X,'           -----  Estimated ',A,'-Sigma <<Maximum/Minimum>> Line Loads  -----')", NUMSIG);
    }
    write_unit_line(IOUNIT);
    write_column_heads(IOUNIT, "  Line            Mean            ++++ MAXIMUM ++++      ++++ MINIMUM ++++",
                       " #/Type          Tension               Tension                Tension");
  }
  for (std::int32_t ILIN = 1; ILIN <= NLIN; ++ILIN) {
    rows[ILIN] = line_row(ILIN, p, TQSVAR, BQSVAR);
    const LineRow& r = rows[ILIN];
    if (IOFLAG && in_dynamic_list(ILIN)) {
      write_row(IOUNIT, ILIN, {o.TMEAN(ILIN), r.BMEANP, r.FLMAX, r.ANCMAX, r.FLMIN, r.ANCMIN});
    }
  }
  if (!IOFLAG) return;

  LINES(IOUNIT, 2);
  if (p.storm) {
    write_text(IOUNIT, "            ------  Estimated Storm-Extreme Line Load <<Variations>>  ------");
  } else {
    write_fmt(IOUNIT, "(1X,'           ------  Characteristic ',A,'-Sigma Line Load <<Variations>>  ------')",
              NUMSIG);
  }
  write_unit_line(IOUNIT);
  write_column_heads(IOUNIT, "  Line           Mean               Low-frequency         Wave-frequency",
                     " #/Type         Tension            Contribution (+)       Contribution (+)");
  for (std::int32_t ILIN = 1; ILIN <= NLIN; ++ILIN) {
    if (!in_dynamic_list(ILIN)) continue;
    const LineRow& r = rows[ILIN];
    write_row(IOUNIT, ILIN, {o.TMEAN(ILIN), r.BMEANP, r.TTENLP, r.BTENLP, r.TTENHP, r.BTENHP});
  }
  pause_page(IOUNIT);
}

// The heading block of one half of section XII(b): "Low" or "Wave".
void write_ensemble_heading(std::int32_t IOUNIT, std::string_view band) {
  LINES(IOUNIT, 1);
  write_fmt(IOUNIT, "(' >>> Fairlead <<',A,'-Frequency>> Storm Extreme \"Ensemble Scatter\" Measures')", band);
  write_fmt(IOUNIT, "('     Load units: ',A16)", UNITS(tpcm.NUNTS + kForceCaption));
  LINES(IOUNIT, 1);
}

// The table of one half of section XII(b): the mean and, per ensemble
// level, the value that value_at gives.
template <class ValueAt>
void write_ensemble_table(std::int32_t IOUNIT, std::string_view band, ValueAt value_at) {
  LINES(IOUNIT, 1);
  write_fmt(IOUNIT, "('                      --  ',A,'-Frequency Extreme <<Variations>> (+)  --')", band);
  write_text(IOUNIT, "                                     (Ensemble Averages)");
  LINES(IOUNIT, 1);
  LINES(IOUNIT, 1);
  write_text(IOUNIT, "  Line        Mean       \"Most Probable\"    \"Mean\"     Mean + std. dev.");
  write_text(IOUNIT, " #/Type      Tension     Extreme (\"MPE\")    Extreme      about Mean");
  LINES(IOUNIT, 1);
  const std::int32_t n = std::clamp(tpcm.NDYNEV, 0, kMaxStageLines);
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t ILIN = tpcm.IDYNEV(i);
    if (ILIN < 1 || ILIN > kMaxLines) continue;
    const std::int32_t id = lincom.LINEID(ILIN);
    std::array<float, 4> v{outcom.TMEAN(ILIN), value_at(ILIN, kEnsembleLevels[0]), value_at(ILIN, kEnsembleLevels[1]),
                           value_at(ILIN, kEnsembleLevels[2])};
    if (id >= kLineExcluded) v.fill(0.0f);
    write_fmt(IOUNIT, "(1X,I3,'/',A1,4F15.2)", ILIN, type_letter(line_table(id)), v[0], v[1], v[2], v[3]);
  }
}

// Section XII(b): the ensemble scatter of the storm extremes at the
// fairleads, low-frequency and wave-frequency parts.
void write_ensemble_scatter(std::int32_t IOUNIT, std::string_view LOWOFF, const OffsetValues& TQSVAR) {
  PAGE(IOUNIT, tpcm.EDUNIT, kReportFileUnit, kPrinterUnit);
  LINES(IOUNIT, 1);
  write_text(IOUNIT, "   ***********    XII(b) Extreme Load Ensemble Scatter Estimates      **********");
  write_centred(IOUNIT, kEnsembleLabel);
  LINES(IOUNIT, 2);
  write_ensemble_heading(IOUNIT, "Low");
  write_ensemble_table(IOUNIT, "Low", [&TQSVAR](std::int32_t ILIN, std::int32_t k) {
    return TQSVAR(ILIN, k, kPlusSide) - outcom.TMEAN(ILIN);
  });
  LINES(IOUNIT, 2);
  write_ensemble_heading(IOUNIT, "Wave");
  LINES(IOUNIT, 1);
  write_text(IOUNIT, " ++> NOTE:  Wave-frequency motion/loads computed at");
  write_fmt(IOUNIT, "(12X,A)", LOWOFF);
  LINES(IOUNIT, 1);
  LINES(IOUNIT, 1);
  write_ensemble_table(IOUNIT, "Wave", [](std::int32_t ILIN, std::int32_t k) { return outcom.THDELP(ILIN, k); });
  pause_page(IOUNIT);
}

}  // namespace

void PAGOUT(std::int32_t IOUNIT, std::string_view LOWOFF, logical LSNAP, std::int32_t ALGFLG, const float* TLWSNP,
            const float* BLWSNP, const float* VESLOC, const OffsetValues& TQSVAR, const OffsetValues& BQSVAR,
            logical IOFLAG) {
  // The offset snapshot belongs to a page this stage never asks for.
  (void)LSNAP;
  (void)TLWSNP;
  (void)BLWSNP;
  (void)VESLOC;
  const bool write = IOFLAG != 0;
  do {
    tpcm.LBACK = 0;
    // Only 0 asks for two sigma; the label's own text tells 1 apart.
    const bool two_sigma = tpcm.ONETWO == kTwoSigma;
    const std::int32_t SIGSEL = two_sigma ? 2 : 1;
    const std::string_view NUMSIG = two_sigma ? "Two" : "One";
    const std::string_view label = nodeout_steps::algorithm_label(ALGFLG, tpcm.ONETWO);
    write_line_load_page(IOUNIT, page_levels(SIGSEL, SIGSEL, ALGFLG), label, NUMSIG, TQSVAR, BQSVAR, write);
    write_line_load_page(IOUNIT, page_levels(kStormLevel, SIGSEL, ALGFLG), label, NUMSIG, TQSVAR, BQSVAR, write);
    if (tpcm.LBACK <= kPageBack) continue;
    if (tpcm.XTRMFL == kEnsembleScatter && write) write_ensemble_scatter(IOUNIT, LOWOFF, TQSVAR);
  } while (tpcm.LBACK <= kPageBack);
}

float raised_to_floor(float minimum, float floor, float mean) { return std::fmax(minimum, std::fmin(floor, mean)); }

float table_friction(std::int32_t ITYP, std::int32_t layer, float T, bool first_row_below) {
  const LINCOM& l = lincom;
  if (ITYP < 1 || ITYP > kMaxTables || layer < 1 || layer > kMaxLayers) return 0.0f;
  const float* top = l.TOPTEN.at(1, layer, ITYP);
  const float* fric = l.FFRICT.at(1, layer, ITYP);
  const std::int32_t rows = std::clamp(tpcm.v1.NUMTAB(), 1, kMaxTableRows);
  if (rows < 2) return fric[0];
  std::int32_t IER = 0;
  std::int32_t MIN = 1;
  BSRCH(top, T, IER, MIN, rows);
  if (first_row_below && IER == kBelowTable) return fric[0];
  if (top[MIN] == top[MIN - 1]) return fric[MIN - 1];
  float F = 0.0f;
  INTERP(top, fric, T, F, MIN);
  return F;
}

}  // namespace harlox
