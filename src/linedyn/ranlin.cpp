/*
 * Runs the line statistics of one offset case from start to finish. A single heap-held RanlinWork
 * carries the inputs, the line in work and the collected tables from step to step, while case
 * options and end statistics pass through shared records such as TPCM, ENDCOM and WAVCOM. The
 * order matters: inputs are copied into the work record first, the motion files are read before
 * the line loop, and the reports follow the loop because they print the tables it fills.
 */
#include "linedyn/ranlin.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "linedyn/dynlin.hpp"
#include "linedyn/node_report.hpp"
#include "linedyn/pagout.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/codes.hpp"
#include "records/endcom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// QZOPEN: the report file is formatted and replaces any earlier one.
constexpr std::int32_t kFormatted = 1;
constexpr std::int32_t kReplace = 0;
// Line diameter unit factors (inches or millimetres to the length unit).
constexpr float kDiameterFactorEnglish = 0.0833f;
constexpr float kDiameterFactorMetric = 0.001f;
constexpr std::int32_t kOneSigma = 1;
constexpr std::int32_t kTwoSigma = 2;
// The report routines print no offset snapshot in this stage.
constexpr logical kNoSnapshot = 0;

}  // namespace

void ranlin_check_case_slot(std::int32_t LFINDEX) {
  if (LFINDEX < 1 || LFINDEX > kOffsetCases) {
    platform::internal_error("RANLIN: offset case slot " + std::to_string(LFINDEX) + " is outside 1 to " +
                             std::to_string(kOffsetCases));
  }
}

void ranlin_debug_prompt() {
  TPCM& t = tpcm;
  if (t.NBUG0 == 1) {
    write_text(t.EDUNIT, kRanlinTrace);
    INBUG(t.NBUG, t.EDUNIT, platform::kKeyboardUnit);
  } else {
    t.NBUG = 0;
  }
}

// The opening in RANLIN and the closing in ranlin_close_files both ask this, so a unit the caller
// opened is neither replaced nor closed here.
bool ranlin_owns_report_file(const RanlinWork& w) { return w.IOUNIT == kReportFileUnit && w.LRANPT != 0; }

void ranlin_progress_message() { write_fmt(tpcm.EDUNIT, "(/A/)", kRanlinProgress); }

void ranlin_sigma_choice(RanlinWork& w) {
  const bool one = tpcm.ONETWO == 1;
  w.SIGSEL = one ? kOneSigma : kTwoSigma;
  w.SIGFAC = one ? 1.0f : 2.0f;
}

void ranlin_initial_values(RanlinWork& w) {
  ENDCOM& e = endcom;
  e.TGNRM1 = e.TGNRM2 = e.TGTAN1 = e.TGTAN2 = 0.0f;
  e.BGNRM1 = e.BGNRM2 = e.BGTAN1 = e.BGTAN2 = 0.0f;
  // Any unit code but the metric one takes the English factor: 3 inches become 3 x 0.0833 = 0.2499
  // of the length unit, 76 millimetres become 0.076.
  w.DIAMFC = tpcm.NUNTS == kUnitsMetric ? kDiameterFactorMetric : kDiameterFactorEnglish;
  e.WVAMP = tpcm.SLPHT;
  wavcom.NRAO = 1;
}

void ranlin_sea_counts() {
  TPCM& t = tpcm;
  if (t.LRANDM != 0) return;
  const std::int32_t count = t.LSWEL2 == 1 ? 2 : 1;
  t.NSEAHG = count;
  t.NSEAHT() = count;
}

void ranlin_zero_end_amplitudes() {
  catcom.CAFLD = {0.0f, 0.0f};
  catcom.CABOT = {0.0f, 0.0f};
}

void ranlin_initial_frequency(RanlinWork& w) {
  const TPCM& t = tpcm;
  const bool swell_higher = t.LSWELL == 1 && t.LRANDM == 1 && t.SWELHT > t.SWHT(1);
  // This value lasts until a line has positive top motion statistics; that line's ratio replaces
  // it and stays in force for later lines without such statistics.
  w.WFREQ = swell_higher ? wavcom.WSWLPK : wavcom.WPK;
}

void ranlin_line_loop(RanlinWork& w) {
  w.NLIN = std::clamp(tpcm.NLIN, 0, kDynLineClamp);
  // The counter is the work record's own ILIN because the line steps read their line number from
  // there; a step that changed it would skip or repeat lines. A negative NLIN is held to 0 and
  // runs none.
  for (w.ILIN = 1; w.ILIN <= w.NLIN; ++w.ILIN) ranlin_line(w);
}

void ranlin_reports(RanlinWork& w) {
  const std::int32_t LBOUND = tpcm.LBOUND;
  // With LRANPT false this call still computes its rows, clears LBACK and overwrites ITYP and
  // FRICTN in LINCOM.
  PAGOUT(w.IOUNIT, w.LOWOFF, kNoSnapshot, LBOUND, w.TLWSNP.data(), w.BLWSNP.data(), w.VESLOC, w.TQSVAR, w.BQSVAR,
         w.LRANPT);
  if (tpcm.GETNODE != 0) {
    NODEOUT(w.RANCPT, w.IOUNIT, w.LOWOFF, LBOUND, w.TLWSNP.data(), w.BLWSNP.data(), w.VESLOC, w.TQSVAR, w.BQSVAR,
            w.LRANPT, w.LFINDEX, w.TUGACC, w.BRGACC);
  }
}

void ranlin_close_files(const RanlinWork& w, const MotionStatisticsFiles& files) {
  if (ranlin_owns_report_file(w)) HCLOSE(w.IOUNIT, kRanoutFile, kRanlinLabel, tpcm.EDUNIT);
  close_motion_statistics_files(files);
}

void RANLIN(const float* RANCPT, const float* ZANCPT, const std::int32_t& IOUNIT, std::string_view LOWOFF,
            const float* VESLOC, const logical& LRANPT, const std::int32_t& LFINDEX) {
  // Comes before the allocation and the file openings, because the slot later indexes the per-case
  // result arrays.
  ranlin_check_case_slot(LFINDEX);
  // Several hundred kilobytes of per-case arrays: on the heap, once per call,
  // and zero from the start (entries of excluded lines and of level 4 are
  // never written).
  auto work = std::make_unique<RanlinWork>();
  RanlinWork& w = *work;
  w.RANCPT = RANCPT;
  w.ZANCPT = ZANCPT;
  w.IOUNIT = IOUNIT;
  w.LOWOFF = LOWOFF;
  w.VESLOC = VESLOC;
  w.LRANPT = LRANPT;
  w.LFINDEX = LFINDEX;

  TPCM& t = tpcm;
  ranlin_debug_prompt();
  t.LBACK = 0;
  const MotionStatisticsFiles files = motion_statistics_files();
  open_motion_statistics_files(files);
  if (ranlin_owns_report_file(w))
    QZOPEN(kRanoutFile, kFormatted, kReplace, t.IDRIVE, w.IOUNIT, kRanlinLabel, t.EDUNIT, t.CMPUTR);
  ranlin_progress_message();
  ranlin_sigma_choice(w);
  ranlin_initial_values(w);
  pass_over_transfer_functions(files);
  ranlin_sea_counts();
  ranlin_zero_end_amplitudes();
  ranlin_initial_frequency(w);
  read_end_point_statistics(files);
  ranlin_line_loop(w);
  ranlin_reports(w);
  ranlin_close_files(w, files);
}

}  // namespace harlox
