#include "summary/node_file.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "util/format.hpp"
#include "util/output.hpp"
#include "util/report.hpp"
#include "util/tables.hpp"

namespace harlox {

namespace {

constexpr std::string_view kTab = "\t";
constexpr float kDegPerRad = 57.295776f;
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

// The label of node IELEM of a line of NELEM elements, one blank ahead.
std::string node_label(std::int32_t IELEM, std::int32_t NELEM) {
  if (IELEM == 1) return " F'lead_T ";
  if (IELEM <= NELEM) return fmt::format_v("(' Node',I2,'_T')", IELEM).lines.front();
  return " Anchor_T";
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
    write_fmt(IOUNT3, "(1X,A,A1,F12.2)", filled(" " + node_label(IELEM, NELEM), 12), kTab, angle);
  }
  return true;
}

}  // namespace harlox
