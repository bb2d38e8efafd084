#include "summary/node_file.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "util/degrees.hpp"
#include "util/format.hpp"
#include "util/output.hpp"
#include "util/report.hpp"
#include "util/tables.hpp"
#include "summary/node_statistics.hpp"
#include "summary/xcl_fields.hpp"

namespace harlox {

namespace {

constexpr std::string_view kTab = "\t";
constexpr int kMeanCase = kOffsetCaseMean;
constexpr int kPlusSide = 1;

// A text filled with blanks on the right to a fixed length, as the
// fixed-length label variables of the file hold it.
std::string filled(std::string text, std::size_t length) {
  text.resize(std::max(text.size(), length), ' ');
  return text;
}

// A value row: the label filled to 37 characters between tabs, the value
// in ten characters with two decimals.
void value_row(std::int32_t unit, std::string_view label, float value) {
  write_fmt(unit, "(1X,A1,A,A1,F10.2)", kTab, filled(std::string(label), 37), kTab, value);
}

// Line angles at the fairlead and the anchor from the middle layer of the
// line's tables, at the mean fairlead-anchor separation. Two rows with the
// same distance at the bracket give the lower row's angle.
void table_angles(std::int32_t ITYP, float separation, float& TOPANGLE, float& BOTANGLE) {
  const LINCOM& l = lincom;
  TOPANGLE = BOTANGLE = 0.0f;
  // A line without tables (no middle layer set) has no table angles.
  if (l.MIDLYR < 1 || l.MIDLYR > kMaxLayers) return;
  const std::int32_t rows = std::clamp(tpcm.v1.NTAB, 2, kMaxTableRows);
  const float* distance = &l.ANCDST(1, l.MIDLYR, ITYP);
  std::int32_t IER = 0, MIN = 0;
  const auto angle = [&](const LineTable& column) {
    BSRCH(distance, separation, IER, MIN, rows);
    const float* y = &column(1, l.MIDLYR, ITYP);
    if (distance[MIN] == distance[MIN - 1]) return y[MIN - 1];
    float value = 0.0f;
    INTERP(distance, y, separation, value, MIN);
    return value;
  };
  TOPANGLE = angle(l.TOPANG);
  BOTANGLE = angle(l.BOTANG);
}

// The label of node IELEM of a line of NELEM elements, one blank ahead;
// suffix T for the tangent angles, X, Y or Z for the tables.
std::string node_label(std::int32_t IELEM, std::int32_t NELEM, char suffix) {
  const std::string end = std::string("_") + suffix;
  if (IELEM == 1) return " F'lead" + end + " ";
  if (IELEM <= NELEM) return fmt::format_v("(' Node',I2,A)", IELEM, end).lines.front();
  return " Anchor" + end;
}

// The row label: one blank, then the text filled to 12 characters.
std::string row_label(std::int32_t IELEM, std::int32_t NELEM, char suffix) {
  return filled(" " + node_label(IELEM, NELEM, suffix), 12);
}

// One component's table: which coordinate array, which motion component.
struct NodeTable {
  std::int32_t IMODE;          // 1 X, 2 Y, 3 Z
  const NodeSnapshots& coordinate;
  char suffix;
};

constexpr int kColumns = kXclColumns;
constexpr float kTwoPi = 6.2831855f;

// Twelve tab-led values after the label; an excluded line's row holds
// zeros and ends with one more tab.
void table_row(std::int32_t unit, const std::string& label, const float (&values)[kColumns], bool excluded) {
  static constexpr float kZeros[kColumns] = {};
  std::string row = " " + label;
  append_xcl_fields(row, excluded ? kZeros : values);
  if (excluded) row += kTab;
  write_text(unit, row);
}

void write_table(const NodeTable& t, std::int32_t ILIN, std::int32_t ITYP, std::int32_t IALG, std::int32_t SIGSEL,
                 std::int32_t IOUNT3) {
  const OUTCOM& o = outcom;
  const PASCOM& p = pascom;
  const std::int32_t NELEM = tpcm.NELEM(ITYP);
  const std::int32_t PERP = tpcm.NODE_MOT_PERP;
  const bool excluded = lincom.LINEID(ILIN) >= kLineExcluded;
  constexpr std::int32_t kSway = 2;
  // A fairlead without motion rate has no crossing period.
  const float ZEROCROSS = p.FLD_RAT(ILIN) == 0.0f ? 0.0f : kTwoPi * p.FLD_RMS(ILIN) / p.FLD_RAT(ILIN);
  for (std::int32_t IELEM = 1; IELEM <= NELEM + 1; ++IELEM) {
    float COSPQ = 1.0f, SINPQ = 0.0f;
    if (t.IMODE != kSway) {
      const float theta = std::atan2(o.NODE_T(IELEM, ILIN, kMeanCase, kPlusSide), 1.0f);
      COSPQ = std::cos(theta);
      SINPQ = std::sin(theta);
    }
    const float MEAN_Q = t.coordinate(IELEM, ILIN, kMeanCase, kPlusSide);
    float LFSIG_Q = 0.0f, LF2SIG_Q = 0.0f;
    LINE_LOWVARI(t.coordinate, IELEM, ILIN, MEAN_Q, LFSIG_Q, LF2SIG_Q);
    float HFSIG_Q = 0.0f, NETSIG_Q = LFSIG_Q;
    if (t.IMODE != kSway) {
      const float zero = 0.0f;
      const float HF1SIG_Q = NODE_MOT_ROT(SINPQ, COSPQ, o.NODE_HF_TG_MOT(IELEM, ILIN, 1, 1), zero,
                                          o.NODE_HF_ADA_MOT(IELEM, ILIN, 1, 1), t.IMODE, PERP, 0);
      const float HF2SIG_Q = NODE_MOT_ROT(SINPQ, COSPQ, o.NODE_HF_TG_MOT(IELEM, ILIN, 2, 2), zero,
                                          o.NODE_HF_ADA_MOT(IELEM, ILIN, 2, 2), t.IMODE, PERP, 0);
      HFSIG_Q = (HF1SIG_Q + 0.5f * HF2SIG_Q) * 0.5f;
      NETSIG_Q = std::sqrt(LFSIG_Q * LFSIG_Q + HFSIG_Q * HFSIG_Q);
    }
    float LFMAX_Q = 0, LFMIN_Q = 0, HFMAX_Q = 0, NETMAX_Q = 0, NETMIN_Q = 0;
    GET_NODE_MOTS(t.IMODE, o.NODE_X, o.NODE_Y, o.NODE_Z, IALG, tpcm.LBOUND, COSPQ, SINPQ, o.NODE_HF_TG_MOT,
                  o.NODE_HF_ADA_MOT, IELEM, ILIN, SIGSEL, kMeanCase, LFMAX_Q, LFMIN_Q, HFMAX_Q, NETMAX_Q, NETMIN_Q,
                  PERP);
    const float values[kColumns] = {MEAN_Q,   LFSIG_Q, HFSIG_Q, p.VZBANDW, p.VZTPEAK, ZEROCROSS,
                                    NETSIG_Q, LFMAX_Q, LFMIN_Q, HFMAX_Q,   NETMAX_Q,  NETMIN_Q};
    table_row(IOUNT3, row_label(IELEM, NELEM, t.suffix), values, excluded);
  }
}

}  // namespace

bool write_line_mean_geometry(std::int32_t ILIN, std::int32_t ITYP, std::int32_t IOUNT3, bool WRITE_NODE_MOTN) {
  if (!WRITE_NODE_MOTN) return false;
  const OUTCOM& o = outcom;
  const LINCOM& l = lincom;
  const std::int32_t type = std::clamp(ITYP, 1, kMaxTables);
  const float X_FL_TO_ANC = o.NODE_X(1, ILIN, kMeanCase, kPlusSide);
  const float Z_FL_TO_ANC = o.NODE_Z(1, ILIN, kMeanCase, kPlusSide);
  float TOPANGLE = 0.0f, BOTANGLE = 0.0f;
  table_angles(type, X_FL_TO_ANC, TOPANGLE, BOTANGLE);

  write_fmt(IOUNT3, "(1X,'++> Line ',I3)", ILIN);
  LINES(IOUNT3, 1);
  write_fmt(IOUNT3, "(1X,A1,'Fairlead & Anchor Mean Values')", kTab);
  LINES(IOUNT3, 1);
  value_row(IOUNT3, "Fairlead-End Line Plan Angle:", l.ANGDPP(ILIN));
  value_row(IOUNT3, "Fairlead-End Line Vertical Angle:", kDegPerRad * TOPANGLE);
  value_row(IOUNT3, "Anchor Uplift Angle:", kDegPerRad * BOTANGLE);
  LINES(IOUNT3, 1);
  value_row(IOUNT3, "Fairlead-Anchor Lateral  Separation:", X_FL_TO_ANC);
  value_row(IOUNT3, "Fairlead-Anchor Vertical Separation:", Z_FL_TO_ANC);
  LINES(IOUNT3, 1);
  value_row(IOUNT3, "Fairlead Tension:", o.TMEAN(ILIN));
  value_row(IOUNT3, "Anchor Tension:", o.BMEAN(ILIN));
  LINES(IOUNT3, 2);
  write_fmt(IOUNT3, "(1X,A,A)", "Mean Line Tangent Angles ", "(degrees; positive downwards from horizontal)");
  LINES(IOUNT3, 1);
  const std::int32_t NELEM = tpcm.NELEM(type);
  const bool excluded = l.LINEID(ILIN) >= kLineExcluded;
  for (std::int32_t IELEM = 1; IELEM <= NELEM + 1; ++IELEM) {
    const float angle = excluded ? 0.0f : kDegPerRad * std::atan2(o.NODE_T(IELEM, ILIN, kMeanCase, kPlusSide), 1.0f);
    write_fmt(IOUNT3, "(1X,A,A1,F12.2)", row_label(IELEM, NELEM, 'T'), kTab, angle);
  }
  return true;
}

void write_node_tables(std::int32_t ILIN, std::int32_t ITYP, std::int32_t IALG, std::int32_t SIGSEL,
                       std::int32_t IOUNT3) {
  const OUTCOM& o = outcom;
  const std::int32_t type = std::clamp(ITYP, 1, kMaxTables);
  LINES(IOUNT3, 1);
  write_fmt(IOUNT3, "(1X,A,A,A)", "Nodal <<positions>>: [X,Z] from anchor in plane of line; ",
            "Z earth-vertical; X horizontal;  ", "Y perpendicular to plane of line.");
  write_fmt(IOUNT3, "(1X,A,A,A)", "Nodal << motions >>: [dx,dz] in plane of line; ",
            tpcm.NODE_MOT_PERP == 0 ? "dz earth-vertical; dx horizontal; "
                                    : "dz perpendicular to line; dx tangent to line; ",
            "dy perpendicular to plane of line.");
  LINES(IOUNT3, 1);
  constexpr std::string_view kTags[kColumns] = {
      "<Mean>",        "<LF_RMS>",       "<WF_RMS>", "<WF_Bandwdth>",   "<WF_SpecPeak>",   "<WF_Zero_Up>",
      "<Net_RMS>",     "<Max_dLF_Plus>", "<Max_dLF_Minus>", "<WF_Max>", "<Max_dNet_Plus>", "<Max_dNet_Minus>"};
  std::string tags = " ";
  for (std::string_view tag : kTags) (tags += kTab) += tag;
  write_text(IOUNT3, tags);
  LINES(IOUNT3, 1);
  const NodeTable tables[3] = {{1, o.NODE_X, 'X'}, {2, o.NODE_Y, 'Y'}, {3, o.NODE_Z, 'Z'}};
  for (const NodeTable& t : tables) {
    write_table(t, ILIN, type, IALG, SIGSEL, IOUNT3);
    LINES(IOUNT3, 1);
  }
}

}  // namespace harlox
