// The wave-frequency line dynamics stage DYNLIN: for every heading of the
// end-point motion files, every line and every wave period of the case, the
// line's tension response to a regular wave (DYNCOD), its response spectra
// and wave-frequency statistics; report sections VII and VIII for the lines
// of the report list and, in the net-load pass, section IX.
#pragma once

#include <cstdint>
#include <string_view>

#include "linedyn/dynlin_work.hpp"

namespace harlox {

// The routine label of the stage's file reports.
inline constexpr std::string_view kDynlinLabel = "DYNLINE";
// The console line at entry.
inline constexpr std::string_view kDynlinBanner = " >>> DYNLIN: Computing regular wave line load RAOs...";

// One offset case LFINDEX (1 to 4): RANCPT, ZANCPT, ANGDPT are per line (150
// floats each, line 1 first), VESLOC holds x, y and the heading (radians);
// NETFLG nonzero adds the net-load pass; LOWOFF labels the report headings,
// written to unit IOUNIT. Leaves ENDCOM, OUTCOM, LINCOM and CATCOM as the
// stage leaves them. An "A" at the wave-energy check ends the run (status 0).
void DYNLIN(const float* RANCPT, const float* ZANCPT, const float* ANGDPT, const std::int32_t& NETFLG,
            std::string_view LOWOFF, const std::int32_t& IOUNIT, const float* VESLOC, const std::int32_t& LFINDEX);

// The named steps of the stage, in the order DYNLIN runs them.

// Entry: banner, arguments into the work, clamps of NLIN, NWP, NDYNEV,
// heading, trim and heel rotation, file names, pass count; LBACK = 0.
void dynlin_setup(DynlinWork& w);
// Start of a pass: zeroed accumulators and the pass's OUTCOM statistics.
void dynlin_zero_pass(DynlinWork& w);
// One heading: header records, net sums zeroed, the line loop, section IX.
void dynlin_heading(DynlinWork& w);
// One line of the heading (not excluded): mean state, frequency loop,
// statistics, reports.
void dynlin_line(DynlinWork& w);
// One frequency of the line in work.
void dynlin_frequency(DynlinWork& w);
// Sections VII and VIII of the line in work, made again while a page
// leaves LBACK below 0.
void dynlin_line_reports(DynlinWork& w);
// Whether the line ILIN is in the report list IDYNEV(1..NDYNEV).
bool in_report_list(std::int32_t ILIN, std::int32_t NDYNEV);

}  // namespace harlox
