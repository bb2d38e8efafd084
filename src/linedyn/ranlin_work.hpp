// The work values of one call of the line-load statistics stage RANLIN:
// the call's arguments, the stage's set-up values, the arrays it hands its
// report routines, and the per-line and per-level values of the line in
// work. Nothing in it survives the call (what later stages read is stored
// in OUTCOM, ENDCOM, MOTCOM, LINCOM and CATCOM). RANLIN allocates it once
// per call; the per-line and per-level steps allocate nothing.
//
// Arrays are 1-based (FArray): lines 1..150, offset cases 1..6, statistic
// levels 1..6 (4 is the mean offset and never evaluated), sides 1 plus and
// 2 minus, nodes 1..26 (1 the fairlead end).
#pragma once

#include <complex>
#include <cstdint>
#include <string_view>

#include "linedyn/line_lowvar.hpp"
#include "linedyn/node_report.hpp"
#include "util/farray.hpp"
#include "util/logical.hpp"
#include "util/report.hpp"

namespace harlox {

inline constexpr std::int32_t kRanlinNodes = 26;  // nodes of a line type of 25 elements

using RanlinNodeComplex = FArray<std::complex<float>, kRanlinNodes>;
using RanlinNodeReal = FArray<float, kRanlinNodes>;

struct RanlinWork {
  // ==== Stage (RANLIN: arguments, set-up, report arrays) ====
  const float* RANCPT = nullptr;  // 150 lines, 0-based storage: horizontal fairlead-to-anchor range at the offset case
  const float* ZANCPT = nullptr;  // 150 lines: vertical fairlead offset at the offset case (layered lookup only)
  std::int32_t IOUNIT = kReportFileUnit;  // report unit; kReportFileUnit is the stage's own "RANOUT.ktxt"
  std::string_view LOWOFF;        // label of the offset case for the report headings
  const float* VESLOC = nullptr;  // 3: vessel offset Gx, Gy and yaw of the case
  logical LRANPT = 0;             // print this case's report pages and keep the summary copies
  std::int32_t LFINDEX = 1;       // offset-case slot 1 to 6 of the per-case results
  std::int32_t NLIN = 0;          // lines of the case at loop entry, clamped to 149
  std::int32_t SIGSEL = 2;        // characteristic level: 1 when ONETWO is 1, else 2
  float SIGFAC = 2;               // SIGSEL as a real
  float DIAMFC = 0.0833f;         // line diameter unit factor: 0.0833 English, 0.001 metric
  float WFREQ = 0;                // representative wave frequency, rad/s; carried from line to line
  OffsetValues TQSVAR{};          // (line, level, side) top low-frequency tension handed to the reports
  OffsetValues BQSVAR{};          // (line, level, side) bottom low-frequency tension handed to the reports
  EndAccelerations TUGACC{};      // (line, case, level) top-end acceleration along the line, g
  EndAccelerations BRGACC{};      // (line, case, level) bottom-end acceleration along the line, g
  FArray<float, kMaxLines> TLWSNP{};  // snapshot tensions: never set here, not read by the reports in this mode
  FArray<float, kMaxLines> BLWSNP{};  // snapshot tensions of the bottom end, likewise

  // ==== Line in work (line set-up) ====
  std::int32_t ILIN = 0;   // line in work
  logical SKIPIT = 1;      // the line is not in IDYNEV: no section X page
  float TFAC = 0;          // HMEAN / g
  float FRACT = 0;         // top share of the relative tangential motion
  float FRACB = 0;         // bottom share of the relative tangential motion

  // ==== Level in work (level evaluation and peak factors) ====
  float RCYCLE = 7.4f;     // storm cycle count N of the line
  float TMPARG = 0;        // 2 ln N
  float PKFACT = 0;        // peak factor of the level in work
  float FAC = 1;           // joint low/wave-frequency reduction of levels 3, 5, 6
  float STOPFP = 0;        // quasi-static top tension change of the increase half-cycle (signed)
  float STOPFM = 0;        // the same of the decrease half-cycle (signed)
  float TMPT = 0;          // minimum top tension of the level
  float TMPB = 0;          // minimum bottom tension of the level
  // Results of the line solver at the level (its node arrays and scale).
  std::complex<float> CTOPFP{}, CBOTFP{}, CTOPFM{}, CBOTFM{};  // top and bottom tension amplitudes, plus and minus
  RanlinNodeComplex CTOPFIP{};      // node tension amplitudes, increase
  RanlinNodeComplex CTOPFIM{};      // node tension amplitudes, decrease
  RanlinNodeComplex CXTEND_N{};     // node tangential displacement
  RanlinNodeComplex C_ADA_END_N{};  // node displacement perpendicular to the line
  float XCATP = 0;                  // scale of the perpendicular displacement
  RanlinNodeReal DT_TPLUS{};        // |CTOPFIP| per node
  RanlinNodeReal DT_TMINUS{};       // |CTOPFIM| per node
  RanlinNodeReal CUM_DELT_STRCH{};  // cumulative dynamic stretch, indexed from the anchor end

  // ==== Further members: add below, in the section of their step ====
  // Line set-up: the mean state of the line in work (LINCOM holds ITYP,
  // HMEAN, TPTEN0, BTTEN0, FRICTN, DPHLD, DPHLD2, DELTAZ, ILAYER, SCLWT,
  // BETA, BOTELM).
  std::int32_t MIN = 0;     // table row of the mean state
  float TTEN = 0;           // mean top tension, force
  float TANG = 0;           // mean top angle below the horizontal, radians
  float BANG = 0;           // bottom angle, then its tangent
  float BLEN = 0;           // bottom length (layered lookup only), length
  float BTEN = 0;           // mean bottom tension, force
  logical LVERT = 0;        // the line hangs vertically (vertical table, zero horizontal load)
  float TOPT1 = 0;          // tangent of the top angle of row MIN + 1 (then as the top-slope search leaves it)
  float TOPT2 = 0;          // tangent of the top angle of row MIN (likewise)
  float AMP = 0;            // TGTAN1^2 + BGTAN1^2, length^2
  // Level evaluation: the line solver's outputs this stage does not use.
  logical CATSKP = 0;       // the solver's skip flag, cleared before every call
  double TX = 0;            // solver work: catenary parameter of the last weighted element
  std::complex<float> CYCATP{}, CYCATM{}, CYELAP{}, CYELAM{};  // catenary and elastic parts of the extension, plus and minus
  float HFSIGQ = 0;         // top tension increase at the characteristic level (input of the reduction), force
  float LFSIGQ = 0;         // low-frequency top tension deviation at the characteristic level, force
};

// One line of the stage: set-up (mean state, coefficients, end statistics,
// WFREQ), then levels 1, 2, 3, 5, 6 with their stores, section X at level 3
// (repeated while the operator goes back), TQSVAR/BQSVAR. An excluded line
// is passed over. w.ILIN is set by the caller.
void ranlin_line(RanlinWork& w);

}  // namespace harlox
