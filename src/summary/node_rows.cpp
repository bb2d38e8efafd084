#include "summary/node_rows.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "summary/current_flex.hpp"
#include "summary/extremes.hpp"
#include "summary/node_file.hpp"
#include "summary/node_statistics.hpp"
#include "summary/xcl_fields.hpp"
#include "util/creator_codes.hpp"
#include "util/format.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

constexpr std::string_view kTab = "\t";
constexpr int kPlus = 1, kMinus = 2;
constexpr int kOneSigmaLevel = 1, kTwoSigmaLevel = 2, kExtremeLevel = 3;
constexpr int kColumns = kXclColumns;
constexpr float kTwoPi = 6.2831855f;
constexpr float kPeakRatio = 2.0f;   // the second amplitude is at twice the one-sigma excitation

constexpr std::int32_t kBlockOwnCode = 1, kBlockBestEstimate = 2;

float larger(float A, float B) { return B >= A ? B : A; }
float smaller(float A, float B) { return B <= A ? B : A; }

// The code of block IALG. Block 1 with a code the editor never stores is
// treated as the upper bound, as every block after the second is.
std::int32_t block_code(std::int32_t IALG, std::int32_t LBOUND) {
  if (IALG == kBlockOwnCode) return filter_code(LBOUND);
  if (IALG == kBlockBestEstimate) return kPeakLoadBestEstimate;
  return kPeakLoadUpperBound;
}

// Quasi-static tension T(c, side) and wave-frequency amplitude W(c, k,
// side) of one node.
struct NodeValues {
  std::int32_t IELEM;
  std::int32_t ILIN;
  float T(int offset_case, int side) const { return outcom.TMEANI(IELEM, ILIN, offset_case, side); }
  float W(int offset_case, int level, int side) const {
    return outcom.HFLNLDI(IELEM, ILIN, offset_case, level, side);
  }
};

struct BlockExtremes {
  float NETMAX;        // net maximum, force
  float NETMIN;        // net minimum, force
  float HFMAX;         // wave-frequency maximum, force
  std::int32_t WFPKID; // statistic level of the wave-frequency part
};

BlockExtremes block_extremes(std::int32_t code, std::int32_t s, const NodeValues& n) {
  constexpr int kMean = kOffsetCaseMean, kStorm = kOffsetCaseStormExtreme, kTwoSigma = kOffsetCaseTwoSigma;
  switch (code) {
    case kPeakLoadLowerBound:
      return {larger(n.T(kStorm, kPlus) + n.W(kMean, kTwoSigmaLevel, kPlus),
                     n.T(kTwoSigma, kPlus) + n.W(kMean, kExtremeLevel, kPlus)),
              smaller(n.T(kStorm, kMinus) - n.W(kMean, kTwoSigmaLevel, kMinus),
                      n.T(kTwoSigma, kMinus) - n.W(kMean, kExtremeLevel, kMinus)),
              n.W(kMean, kExtremeLevel, kPlus), kExtremeLevel};
    case kPeakLoadApiSigmaLf:
    case kPeakLoadSigmaLf:
      return {n.T(s, kPlus) + n.W(s, kExtremeLevel, kPlus), n.T(s, kMinus) - n.W(s, kExtremeLevel, kMinus),
              n.W(s, kExtremeLevel, kPlus), kExtremeLevel};
    case kPeakLoadApiPeakLf:
      return {n.T(kStorm, kPlus) + n.W(kStorm, s, kPlus), n.T(kStorm, kMinus) - n.W(kStorm, s, kMinus),
              n.W(kStorm, s, kPlus), s};
    case kPeakLoadBestEstimate:
      return {larger(n.T(kStorm, kPlus) + n.W(kStorm, kTwoSigmaLevel, kPlus),
                     n.T(kTwoSigma, kPlus) + n.W(kTwoSigma, kExtremeLevel, kPlus)),
              smaller(n.T(kStorm, kMinus) - n.W(kStorm, kTwoSigmaLevel, kMinus),
                      n.T(kTwoSigma, kMinus) - n.W(kTwoSigma, kExtremeLevel, kMinus)),
              larger(n.W(kTwoSigma, kExtremeLevel, kPlus), n.W(kStorm, kTwoSigmaLevel, kPlus)), kExtremeLevel};
    default:  // upper bound
      return {n.T(kStorm, kPlus) + n.W(kStorm, kExtremeLevel, kPlus),
              n.T(kStorm, kMinus) - n.W(kStorm, kExtremeLevel, kMinus), n.W(kStorm, kExtremeLevel, kPlus),
              kExtremeLevel};
  }
}

// Wave-frequency sigma of the node from its one- and two-sigma amplitudes
// at the two-sigma offset; 0 without a sea or swell, or without a positive
// one-sigma amplitude.
float node_wave_sigma(const NodeValues& n) {
  const TPCM& t = tpcm;
  const float Y1 = n.W(kOffsetCaseTwoSigma, kOneSigmaLevel, kPlus);
  if ((t.LRANDM == 0 && t.LSWELL == 0) || !(Y1 > 0.0f)) return 0.0f;
  const float Y2 = n.W(kOffsetCaseTwoSigma, kTwoSigmaLevel, kPlus);
  float HFSIG = 0.0f;
  GET_HFSIG(Y1, Y2, HFSIG, kPeakRatio, t.EDUNIT, platform::kKeyboardUnit);
  return HFSIG;
}

// The 12-character label: a blank and "    F'lead ", "    Anchor " or
// "    Node nn".
std::string node_label(std::int32_t IELEM, std::int32_t NELEM) {
  if (IELEM == 1) return "     F'lead ";
  if (IELEM == NELEM + 1) return "     Anchor ";
  return fmt::format_v("(' ','    Node ',I2)", IELEM).lines.front();
}

// A row: a blank, the label, a tab, then the twelve values each followed by
// a tab; the extremes held about the mean.
void statistic_row(std::int32_t unit, const std::string& label, float (&values)[kColumns]) {
  hold_mean(values);
  std::string row = " " + label;
  append_xcl_fields(row, values);
  row += kTab;
  write_text(unit, row);
}

// The statistics of one node of a reported line, before scaling.
void node_statistics(const NodeValues& n, std::int32_t ITYP, std::int32_t code, std::int32_t SIGSEL,
                     const CurrentFlex& flex, float (&values)[kColumns]) {
  const TPCM& t = tpcm;
  const PASCOM& p = pascom;
  const bool fairlead = n.IELEM == 1;
  const bool anchor = n.IELEM == t.NELEM(ITYP) + 1;
  const float MENVAL = n.T(kOffsetCaseMean, kPlus);
  float LFSIG = 0.0f, LF2SIG = 0.0f;
  LINE_LOWVARI(outcom.TMEANI, n.IELEM, n.ILIN, MENVAL, LFSIG, LF2SIG);
  const float F = line_flex(flex, ITYP);
  LFSIG += F;
  const float HFSIG = node_wave_sigma(n);
  const float NETSIG = std::sqrt(LFSIG * LFSIG + HFSIG * HFSIG);
  BlockExtremes e = block_extremes(code, SIGSEL, n);
  if (t.CREATR == kCreatorSpm && fairlead && (t.LRANDM == 1 || t.LSWELL == 1))
    e.NETMIN = larger(e.NETMIN, outcom.TOPMIN(n.ILIN, kOffsetCaseMean, kExtremeLevel));
  float LFMAX = n.T(kOffsetCaseStormExtreme, kPlus);
  float LFMIN = n.T(kOffsetCaseStormExtreme, kMinus);
  LFMAX += 2.0f * F;
  e.NETMAX += 2.0f * F;
  LFMIN -= 2.0f * F;
  e.NETMIN -= 2.0f * F;
  if (LFMIN < 0.0f) LFMIN = 0.0f;
  // Each end of the line cannot go slacker than its acceleration allows (the
  // lowest admissible end load the line-load stage kept for the summary, at
  // the level of the wave-frequency part); a node between never below 0.
  if (t.CREATR != kCreatorTlp) {
    const bool end = fairlead || anchor;
    const float floor = fairlead ? outcom.TMIN0_XCLDAT(n.ILIN, e.WFPKID)
                        : anchor ? outcom.BMIN0_XCLDAT(n.ILIN, e.WFPKID)
                                 : 0.0f;
    if (end && e.NETMIN < floor) e.NETMIN = floor;
    else if (e.NETMIN < 0.0f) e.NETMIN = 0.0f;
  }
  // A fairlead without motion rate has no crossing period.
  const float ZEROCROSS = p.FLD_RAT(n.ILIN) == 0.0f ? 0.0f : kTwoPi * p.FLD_RMS(n.ILIN) / p.FLD_RAT(n.ILIN);
  const float v[kColumns] = {MENVAL, LFSIG, HFSIG, p.VZBANDW, p.VZTPEAK, ZEROCROSS,
                             NETSIG, LFMAX, LFMIN, e.HFMAX,   e.NETMAX,  e.NETMIN};
  for (int c = 0; c < kColumns; ++c) values[c] = v[c];
}

// The header, node rows and closing empty record of one line on IOUNT2.
void write_line_rows(std::int32_t ILIN, std::int32_t ITYP, std::int32_t code, std::int32_t SIGSEL, float CFAC,
                     std::int32_t IOUNT2, const CurrentFlex& flex) {
  constexpr bool kScaled[kColumns] = {true, true, true, false, false, false, true, true, true, true, true, true};
  write_fmt(IOUNT2, "(1X,'++> Line ',I3,' Loads')", ILIN);
  const bool excluded = lincom.LINEID(ILIN) >= kLineExcluded;
  const std::int32_t NELEM = tpcm.NELEM(ITYP);
  for (std::int32_t IELEM = 1; IELEM <= NELEM + 1; ++IELEM) {
    float values[kColumns] = {};
    if (!excluded) {
      node_statistics(NodeValues{IELEM, ILIN}, ITYP, code, SIGSEL, flex, values);
      for (int c = 0; c < kColumns; ++c)
        if (kScaled[c]) values[c] *= CFAC;
    }
    statistic_row(IOUNT2, node_label(IELEM, NELEM), values);
  }
  LINES(IOUNT2, 1);
}

}  // namespace

void NODEI(const std::int32_t& SIGSEL, const float& CFAC, const std::int32_t& IOUNT2, const std::int32_t& IOUNT3,
           const std::int32_t& IALG, const float& DZ_TENDN_FLEXQ, const bool& WRITE_NODE_MOTN) {
  const TPCM& t = tpcm;
  const CurrentFlex flex = current_flex(DZ_TENDN_FLEXQ);
  const std::int32_t code = block_code(IALG, t.LBOUND);
  const std::int32_t NDYNEV = t.NDYNEV;
  for (std::int32_t IDYN = 1; IDYN <= NDYNEV; ++IDYN) {
    const std::int32_t ILIN = t.IDYNEV(IDYN);
    lincom.ITYP = lincom.LINEID(ILIN) & kLineTableMask;
    const std::int32_t ITYP = lincom.ITYP;
    write_line_rows(ILIN, ITYP, code, SIGSEL, CFAC, IOUNT2, flex);
    if (write_line_mean_geometry(ILIN, ITYP, IOUNT3, WRITE_NODE_MOTN))
      write_node_tables(ILIN, ITYP, IALG, SIGSEL, IOUNT3);
  }
}

}  // namespace harlox
