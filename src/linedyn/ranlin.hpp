// The line-load statistics stage RANLIN: for one low-frequency offset case,
// the end-point motion statistics of every line read from the vessel
// passes' motion files, then line by line the mean state, the wave-frequency
// tension amplitudes at the statistic levels, peak factors, end
// accelerations and minimum tensions (stored in OUTCOM under the case's
// slot), and the case's report: section X per selected line, sections XI,
// XII and XII(b), and the node tables when the case asks for them.
#pragma once

#include <cstdint>
#include <string_view>

#include "linedyn/motion_statistics.hpp"
#include "linedyn/ranlin_work.hpp"
#include "util/logical.hpp"
#include "util/report.hpp"

namespace harlox {

// The routine label of the stage's file reports.
inline constexpr std::string_view kRanlinLabel = kStatisticsStageLabel;
// The stage's own report file, opened on kReportFileUnit (util/report.hpp),
// the value of IOUNIT that asks for it.
inline constexpr std::string_view kRanoutFile = "RANOUT.ktxt";
// The console lines of the stage.
inline constexpr std::string_view kRanlinTrace = " ### In RANLIN:";
inline constexpr std::string_view kRanlinProgress = " >>> RANLIN: Computing irregular wave line load statistics...";

// One offset case:
//   RANCPT, ZANCPT  150 floats each, line 1 first: horizontal fairlead-to-
//                   anchor range and vertical fairlead offset at the case
//   IOUNIT          report unit; 1 is the stage's own "RANOUT.ktxt", created
//                   anew when LRANPT is set; any other unit the caller has
//                   open (or the console)
//   LOWOFF          the case's label in the report headings
//   VESLOC          3 floats: vessel offset x, y and yaw of the case
//   LRANPT          print the case's report and keep the summary copies
//   LFINDEX         the case's slot 1 to 6 in the per-case results; any
//                   other value is a fault of the caller (internal error,
//                   status 1) and nothing is read or stored
// Missing or short motion files end the run through QZOPEN / FILERR.
void RANLIN(const float* RANCPT, const float* ZANCPT, const std::int32_t& IOUNIT, std::string_view LOWOFF,
            const float* VESLOC, const logical& LRANPT, const std::int32_t& LFINDEX);

// The named steps of the stage, in the order RANLIN runs them.

// LFINDEX outside 1 to 6 ends the run as an internal error.
void ranlin_check_case_slot(std::int32_t LFINDEX);
// The debug trace and the "Input NBUG: " prompt when NBUG0 is 1, else NBUG 0.
void ranlin_debug_prompt();
// Whether the call writes its own "RANOUT.ktxt" (IOUNIT 1 and LRANPT).
bool ranlin_owns_report_file(const RanlinWork& w);
// The progress lines on the console: blank, the message, blank.
void ranlin_progress_message();
// SIGSEL and SIGFAC from ONETWO: 1 and 1.0 for one sigma, else 2 and 2.0.
void ranlin_sigma_choice(RanlinWork& w);
// ENDCOM end statistics 0, DIAMFC by NUNTS, WVAMP = SLPHT, NRAO = 1.
void ranlin_initial_values(RanlinWork& w);
// A case without irregular sea counts one sea heading and one sea height,
// two with a second swell; a random sea keeps its counts.
void ranlin_sea_counts();
// The end-point amplitudes CAFLD and CABOT to complex zero.
void ranlin_zero_end_amplitudes();
// The starting representative frequency: the first swell's peak when a
// random sea and a swell are both present and the swell is higher, else the
// sea spectrum's peak (ties take the sea).
void ranlin_initial_frequency(RanlinWork& w);
// Lines 1 to NLIN (clamped to 149): each line's set-up (with its place in
// the report list), levels and stores.
void ranlin_line_loop(RanlinWork& w);
// Sections XI, XII and XII(b), then the node tables when GETNODE is set;
// nothing is printed when LRANPT is false.
void ranlin_reports(RanlinWork& w);
// Closes the report file (when the call owns it), then the motion files.
void ranlin_close_files(const RanlinWork& w, const MotionStatisticsFiles& files);

}  // namespace harlox
