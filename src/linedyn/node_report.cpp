#include "linedyn/node_report.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "linedyn/node_tensions.hpp"
#include "linedyn/pagout.hpp"
#include "lines/peak.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"
#include "util/tables.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kKeyboard = platform::kKeyboardUnit;
constexpr std::int32_t kStormLevel = 3;
constexpr std::int32_t kMeanCase = kOffsetCaseMean;
// Line type t is named by the character of code kTypeLetterBase + t.
constexpr std::int32_t kTypeLetterBase = 96;
// A level line's top-slope estimate, so that the search bracket can open.
constexpr float kLevelSlopeEstimate = 0.01f;
// The label line: the label centred after this many blanks of a blank text.
constexpr std::string_view kBlanks40 = "                                        ";

struct Setup {
  std::int32_t SIGSEL;     // characteristic level: 1 or 2
  std::string_view NUMSIG; // "One" or "Two"
};

Setup set_up() {
  tpcm.LBACK = 0;
  return tpcm.ONETWO != 0 ? Setup{1, "One"} : Setup{2, "Two"};
}

// ---- The table head.

void print_label(std::int32_t IOUNIT, std::string_view label) {
  const int n = static_cast<int>(label.size());
  char layout[78];
  std::snprintf(layout, sizeof layout, "(3X,A%d,2X,A%d)", (74 - n) / 2, n);
  write_fmt(IOUNIT, fmt::runtime(std::string_view(layout)), kBlanks40, label);
}

void print_table_head(std::int32_t IOUNIT, std::int32_t W, const Setup& s, std::int32_t ALGFLG) {
  PAGE(IOUNIT, tpcm.EDUNIT, kReportFileUnit, kPrinterUnit);
  if (W == kStormLevel) {
    write_fmt(IOUNIT, "(/,'  **************    XII. Estimated Storm Extreme Line ','Loads      *************')");
  } else {
    write_fmt(IOUNIT, "(/,'  ************      XI. Estimated',' Characteristic Line Loads      *************')");
  }
  print_label(IOUNIT, nodeout_steps::algorithm_label(ALGFLG, tpcm.ONETWO));
  LINES(IOUNIT, 2);
  if (W == kStormLevel) {
    write_fmt(IOUNIT, "(1X,'           ---  Estimated Storm-Extreme',' Line Loads  -----',/,/)");
  } else {
    write_fmt(IOUNIT, "(1X,'           -----  Estimated ',A,'-Sigma Line Loads  -----',/,/)", s.NUMSIG);
  }
  write_fmt(IOUNIT, "(' ++> Note: Nodal tensions are reported without friction ','corrections.')");
  if (tpcm.RMSFLG == 1 && tpcm.GETNODE == 1) {
    write_fmt(IOUNIT,
              "(/,' ++> Note: User options ','\"','Spectral estimates for line load',' WF standard deviations',"
              "'\"',/,'           and ','\"','Line loads and motions at element end points','\"',"
              "' are presently',/,'           incompatible. Please disable one or the other.')");
  }
  LINES(IOUNIT, 2);
  write_fmt(IOUNIT,
            "('                  Mean       Maximum     Minimum','    Low-Freq.   Wave-Freq.',/,"
            "' Node #          Tension     Tension     Tension','    Contr. (+)  Contr. (+)')");
}

void print_line_block(std::int32_t IOUNIT, std::int32_t ILIN, std::int32_t ITYP,
                      const nodeout_steps::NodeRows& rows) {
  const char letter[1] = {static_cast<char>(kTypeLetterBase + ITYP)};
  write_fmt(IOUNIT, "(/,' ++> Line Number/Type: ',I3,'/',A1,/,1X,'==========================',/)", ILIN,
            std::string_view(letter, 1));
  for (std::int32_t j = 1; j <= rows.nodes; ++j) {
    const std::string_view end = j == 1 ? "(F'lead)" : (j == rows.nodes ? "(Anchor)" : "        ");
    write_fmt(IOUNIT, "(1X,I2,A8,5F12.2)", j, end, rows.mean[j - 1], rows.maximum[j - 1], rows.minimum[j - 1],
              rows.low[j - 1], rows.wave[j - 1]);
  }
}

bool selected(std::int32_t ILIN) {
  const TPCM& t = tpcm;
  const std::int32_t n = std::min(t.NDYNEV, kMaxLines);
  for (std::int32_t k = 1; k <= n; ++k)
    if (t.IDYNEV(k) == ILIN) return true;
  return false;
}

// ---- The line evaluation.

// The levels of the parts: low-frequency top tension, wave-frequency part,
// low-frequency node states.
struct PartLevels {
  std::int32_t L1, L2, L3;
};

PartLevels part_levels(std::int32_t W, std::int32_t SIGSEL, std::int32_t ALGFLG) {
  PartLevels p{};
  p.L1 = ALGFLG == kPeakLoadApiSigmaLf ? SIGSEL : W;
  p.L2 = ALGFLG == kPeakLoadApiPeakLf ? SIGSEL : W;
  p.L3 = (W == kStormLevel && (ALGFLG == kPeakLoadApiSigmaLf || ALGFLG == kPeakLoadSigmaLf)) ? SIGSEL : W;
  return p;
}

// The line's top tension range at the level: characteristic levels combine
// the low-frequency and wave-frequency parts in quadrature, the storm
// extreme adds them.
void top_range(std::int32_t ILIN, std::int32_t W, const PartLevels& p, const OffsetValues& TQSVAR, float& TMAX,
               float& TMINV) {
  const OUTCOM& o = outcom;
  const float mean = o.TMEAN(ILIN);
  const float dLp = TQSVAR(ILIN, p.L1, 1) - mean, dLm = TQSVAR(ILIN, p.L1, 2) - mean;
  const float dHp = o.THDELP(ILIN, p.L2), dHm = o.THDELM(ILIN, p.L2);
  float up = 0.0f, down = 0.0f;
  if (W == kStormLevel) {
    up = dHp + dLp;
    down = dLm - dHm;
  } else {
    up = std::sqrt(dHp * dHp + dLp * dLp);
    down = -std::sqrt(dHm * dHm + dLm * dLm);
  }
  TMAX = mean + up;
  TMINV = mean + down;
  // The line table's top minimum, whose friction the nodes take.
  if (tpcm.SIMTYP() != kCreatorTlp) TMINV = raised_to_floor(TMINV, o.TMIN0(ILIN, W), mean);
}

// The lowest load node j of NODES keeps under the end acceleration at level
// W. The ends take the floors the line table takes (the report case's,
// RANLIN's TMIN0 and BMIN0, formed from the same accelerations), so that both
// tables give one minimum; a node between takes the fairlead's acceleration
// along its own slope in the offset case's state (Q0) with that state's
// horizontal load.
float node_floor(std::int32_t ILIN, std::int32_t j, std::int32_t nodes, std::int32_t W, std::int32_t LFINDEX,
                 const EndAccelerations& TUGACC, const float* q0) {
  const OUTCOM& o = outcom;
  if (j == 1) return o.TMIN0(ILIN, W);
  if (j == nodes) return o.BMIN0(ILIN, W);
  return o.H_MEAN(ILIN, LFINDEX, 1) * FMIN_QZ(TUGACC(ILIN, LFINDEX, W), q0[j - 1]);
}

// The layer the statistics stage left for its last line; the middle layer
// when none was set.
std::int32_t friction_layer() {
  const LINCOM& c = lincom;
  if (c.ILAYER >= 1 && c.ILAYER <= kMaxLayers) return c.ILAYER;
  return c.MIDLYR >= 1 ? c.MIDLYR : 1;
}

// The seabed friction of the line type at top tension T; below the table
// the first row's when FIRST_ROW_BELOW.
float friction_at(std::int32_t ITYP, float T, bool FIRST_ROW_BELOW) {
  return table_friction(ITYP, friction_layer(), T, FIRST_ROW_BELOW);
}

// Node tensions and slopes of line ILIN's state at (case, side).
void node_state(std::int32_t ILIN, std::int32_t CASE, std::int32_t SIDE, float* slope, float* tension) {
  const OUTCOM& o = outcom;
  float estimate = nodeout_steps::slope_estimate(o.TOPANG_MEAN(ILIN, CASE, SIDE));
  const float unused = 0.0f;
  NODE_EVAL(unused, o.DZTOTL(ILIN, CASE, SIDE), o.H_MEAN(ILIN, CASE, SIDE), estimate, slope, tension);
}

void zero_from(float* v, std::int32_t n) {
  for (std::int32_t j = 0; j < n; ++j) v[j] = 0.0f;
}

float positive_or_zero(float v) { return v > 0.0f ? v : 0.0f; }

}  // namespace

namespace nodeout_steps {

std::string_view algorithm_label(std::int32_t ALGFLG, std::int32_t ONETWO) {
  const bool one = ONETWO == 1;
  switch (ALGFLG) {
    case kPeakLoadLowerBound: return "(Lower Bound Algorithm)";
    case kPeakLoadUpperBound: return "(Upper Bound Algorithm)";
    case kPeakLoadApiSigmaLf: return one ? "(API One-Sigma LF, Peak HF Algorithm)" : "(API Two-Sigma LF, Peak HF Algorithm)";
    case kPeakLoadSigmaLf: return one ? "(Kelvane One-Sigma LF, Peak HF Algorithm)" : "(Kelvane Two-Sigma LF, Peak HF Algorithm)";
    case kPeakLoadApiPeakLf: return one ? "(API Peak LF, One-Sigma HF Algorithm)" : "(API Peak LF, Two-Sigma HF Algorithm)";
    default: return " ";
  }
}

float slope_estimate(float TOPANG) {
  const float t = std::tan(TOPANG);
  return t != 0.0f ? t : kLevelSlopeEstimate;
}

void evaluate_line(std::int32_t ILIN, std::int32_t W, std::int32_t SIGSEL, std::int32_t ALGFLG,
                   std::int32_t LFINDEX, const OffsetValues& TQSVAR, const EndAccelerations& TUGACC,
                   const EndAccelerations& /*BRGACC*/, NodeRows& rows) {
  const TPCM& t = tpcm;
  const OUTCOM& o = outcom;
  LINCOM& c = lincom;
  const std::int32_t ITYP = line_table(c.LINEID(ILIN));
  c.ITYP = ITYP;
  const std::int32_t nelem = t.NELEM(ITYP);
  rows.nodes = nelem + 1;
  if (c.LINEID(ILIN) > kLineTableMask) {
    rows = NodeRows{};
    rows.nodes = nelem + 1;
    return;
  }
  const PartLevels p = part_levels(W, SIGSEL, ALGFLG);
  float TMAX = 0.0f, TMINV = 0.0f;
  top_range(ILIN, W, p, TQSVAR, TMAX, TMINV);
  const float Fmax = friction_at(ITYP, TMAX, false);
  const float Fmin = friction_at(ITYP, TMINV, true);
  const float Fmean = friction_at(ITYP, o.TMEAN(ILIN), true);

  float MEAN_LOAD[kMaxNodes], q0[kMaxNodes], LF_LOADP[kMaxNodes], LF_LOADM[kMaxNodes], unused[kMaxNodes];
  node_state(ILIN, kMeanCase, 1, unused, MEAN_LOAD);
  node_state(ILIN, LFINDEX, 1, q0, unused);
  node_state(ILIN, p.L3, 1, unused, LF_LOADP);
  node_state(ILIN, p.L3, 2, unused, LF_LOADM);

  float FRICTNQ_MAX[kMaxNodes], FRICTNQ_MIN[kMaxNodes], FRICTNQ_MEN[kMaxNodes];
  zero_from(FRICTNQ_MAX, rows.nodes), zero_from(FRICTNQ_MIN, rows.nodes), zero_from(FRICTNQ_MEN, rows.nodes);
  const float* SLEN = t.SLEN.at(1, ITYP);
  const float* WETWT = t.WETWT.at(1, ITYP);
  FRICT_UPD(FRICTNQ_MAX, nelem, Fmax, SLEN, WETWT, t.BTFRC0);
  FRICT_UPD(FRICTNQ_MIN, nelem, Fmin, SLEN, WETWT, t.BTFRC0);
  FRICT_UPD(FRICTNQ_MEN, nelem, Fmean, SLEN, WETWT, t.BTFRC0);

  for (std::int32_t j = 1; j <= rows.nodes; ++j) {
    const float mean = MEAN_LOAD[j - 1];
    const float dLP = LF_LOADP[j - 1] - mean, dLM = LF_LOADM[j - 1] - mean;
    const float dHP = o.THDELPI(j, ILIN, p.L2), dHM = o.THDELMI(j, ILIN, p.L2);
    float Nmax = 0.0f, Nmin = 0.0f;
    if (W == kStormLevel) {
      Nmax = mean + dHP + dLP;
      Nmin = mean - dHM + dLM;
    } else {
      Nmax = mean + std::sqrt(dHP * dHP + dLP * dLP);
      Nmin = mean - std::sqrt(dHM * dHM + dLM * dLM);
    }
    const float printed_mean = mean - FRICTNQ_MEN[j - 1];
    float minimum = Nmin - FRICTNQ_MIN[j - 1];
    if (t.SIMTYP() != kCreatorTlp) {
      const float floor = node_floor(ILIN, j, rows.nodes, W, LFINDEX, TUGACC, q0);
      minimum = raised_to_floor(minimum, floor - FRICTNQ_MIN[j - 1], printed_mean);
    }
    rows.mean[j - 1] = positive_or_zero(printed_mean);
    rows.maximum[j - 1] = positive_or_zero(Nmax - FRICTNQ_MAX[j - 1]);
    rows.minimum[j - 1] = positive_or_zero(minimum);
    rows.low[j - 1] = dLP;
    rows.wave[j - 1] = dHP;
  }
}

}  // namespace nodeout_steps

void NODEOUT(const float* /*RANCPT*/, std::int32_t IOUNIT, std::string_view /*LOWOFF*/, std::int32_t ALGFLG,
             const float* /*TLWSNP*/, const float* /*BLWSNP*/, const float* /*VESLOC*/, const OffsetValues& TQSVAR,
             const OffsetValues& /*BQSVAR*/, logical IOFLAG, std::int32_t LFINDEX, const EndAccelerations& TUGACC,
             const EndAccelerations& BRGACC) {
  if (LFINDEX < 1 || LFINDEX > kOffsetCases)
    platform::internal_error("NODEOUT: offset case " + std::to_string(LFINDEX) + " outside 1-6");
  Setup s = set_up();
  // Nothing to print: the node values have no other use.
  if (IOFLAG == 0) return;
  const std::int32_t nlin = std::min(tpcm.NLIN, kMaxLines);
  nodeout_steps::NodeRows rows;
  for (bool again = false;; again = true) {
    if (again) s = set_up();
    for (std::int32_t W = 1; W <= kStormLevel; ++W) {
      if (!(W == kStormLevel || W == s.SIGSEL)) continue;
      print_table_head(IOUNIT, W, s, ALGFLG);
      for (std::int32_t ILIN = 1; ILIN <= nlin; ++ILIN) {
        if (!selected(ILIN)) continue;
        nodeout_steps::evaluate_line(ILIN, W, s.SIGSEL, ALGFLG, LFINDEX, TQSVAR, TUGACC, BRGACC, rows);
        print_line_block(IOUNIT, ILIN, lincom.ITYP, rows);
      }
      if (IOUNIT == tpcm.EDUNIT) PRSRET(tpcm.EDUNIT, kKeyboard, tpcm.LBACK);
    }
    if (tpcm.LBACK > -1) break;
  }
}

}  // namespace harlox
