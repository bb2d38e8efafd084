#include "lines/loadup.hpp"

#include <cmath>

#include "lines/layers.hpp"
#include "lines/shared.hpp"
#include "lines/spline.hpp"
#include "lines/table_reach.hpp"
#include "lines/vrtlin.hpp"
#include "platform/process.hpp"
#include "records/case_units.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

// Below this horizontal load, kips, the line is taken as vertical.
constexpr float kSmallLoadKips = 0.001f;
// Largest difference of end distance and grounded length of a vertical line.
constexpr float kVerticalMismatch = 1.0e-5f;

// One layer's column of a table blended toward the next layer. A single-layer
// table has no next layer, so its column is read alone.
struct Column {
  const float* p;  // row 1 of the lower layer
  float dellay;
  bool blend;

  float at(std::int32_t row) const { return blend ? MIDLAY(p + (row - 1), dellay) : p[row - 1]; }
};

Column column(const LineTable& table, std::int32_t layer, std::int32_t type, float dellay, std::int32_t nlayer) {
  return Column{table.at(1, layer, type), dellay, nlayer > 1};
}

// The row interval of x in the blended distances of line type ITYP; a
// distance beyond the last row is noted.
std::int32_t row_interval(const Column& dist, float x, std::int32_t ntab, std::int32_t ITYP) {
  std::int32_t ier = 0;
  std::int32_t min = 1;
  if (dist.blend) {
    BSRCHQ(dist.p, dist.dellay, x, ier, min, ntab);
  } else {
    BSRCH(dist.p, x, ier, min, ntab);
  }
  note_table_reach(ier, ITYP);
  return min;
}

// The straight line through rows seg and seg + 1 of (dist, y), at x.
float line_through(const Column& dist, const Column& y, std::int32_t seg, float x) {
  const float x0 = dist.at(seg);
  const float y0 = y.at(seg);
  return y0 + (x - x0) * (y.at(seg + 1) - y0) / (dist.at(seg + 1) - x0);
}

// The state of a vertical line, with its check of end distance against
// grounded length.
void vertical_state(float DELZ, std::int32_t ITYP, const float* TOTWT, float& TTTMP, float& FGZTMP,
                    float& TOPANQ, float& BTANGQ, float& BTLENQ, std::int32_t IOSCRN, std::int32_t KBD) {
  std::int32_t flag = 0;
  float distance = 0.0f;
  VRTLIN(DELZ, ITYP, flag, TOTWT[ITYP - 1], distance, TOPANQ, TTTMP, BTLENQ, BTANGQ);
  const float s = TOPANQ >= 0.0f ? 1.0f : -1.0f;
  FGZTMP = -s * std::fabs(TTTMP);
  if (std::fabs(distance - BTLENQ) > kVerticalMismatch) {
    write_text(IOSCRN, "Bottom length mismatch in LOADUP:VRTLIN");
    abort_if_asked(IOSCRN, KBD);
  }
}

}  // namespace

void LOADUP(const float& RANCHR, const float& DZFLDG, const float& ZFLDV, const float& DRAFT,
            const std::int32_t& ITYP, const std::int32_t& NLAYER, const float& DLAYER,
            const std::int32_t& MIDLYR, const float& ZSPAN, const std::int32_t& NTAB, const float* HLOAD,
            const float* ANCHGT, const float* TOTWT, const LineTable& ANCDST, const LineTable& TOPTEN,
            const LineTable& BOTLEN, const LineTable& TOPANG, const LineTable& BOTANG, float& DELZ,
            std::int32_t& MIN, float& DELLAY, const LineTable& TT_SPLINE_DERIV, const float* ZDIST_ARR,
            float& RFORCE, float& TTTMP, float& FGZTMP, float& TOPANQ, float& BTANGQ, float& BTLENQ,
            std::int32_t& ILAYER, const std::int32_t& IOSCRN, const std::int32_t& KBD) {
  std::int32_t outside = 0;
  SETLYR(NLAYER, MIDLYR, DLAYER, ZSPAN, DZFLDG, ILAYER, DELLAY, outside);
  const Column dist = column(ANCDST, ILAYER, ITYP, DELLAY, NLAYER);
  MIN = row_interval(dist, RANCHR, NTAB, ITYP);
  const Column load{HLOAD, 0.0f, false};
  RFORCE = line_through(dist, load, MIN, RANCHR);
  DELZ = ZFLDV - DRAFT + ANCHGT[ITYP - 1] + DZFLDG;

  if (RFORCE < case_force(kSmallLoadKips)) {
    RFORCE = 0.0f;
    vertical_state(DELZ, ITYP, TOTWT, TTTMP, FGZTMP, TOPANQ, BTANGQ, BTLENQ, IOSCRN, KBD);
    return;
  }

  if (NLAYER <= 1) {
    TTTMP = line_through(dist, column(TOPTEN, ILAYER, ITYP, DELLAY, NLAYER), MIN, RANCHR);
  } else {
    const float layer = static_cast<float>(ILAYER) + DELLAY;
    splin2(HLOAD, ZDIST_ARR, TOPTEN.at(1, 1, ITYP), TT_SPLINE_DERIV.at(1, 1, ITYP), NTAB, NLAYER, RFORCE, layer,
           TTTMP);
  }
  TOPANQ = line_through(dist, column(TOPANG, ILAYER, ITYP, DELLAY, NLAYER), MIN, RANCHR);
  FGZTMP = -RFORCE * std::tan(TOPANQ);

  const Column grounded = column(BOTLEN, ILAYER, ITYP, DELLAY, NLAYER);
  const Column bottom_angle = column(BOTANG, ILAYER, ITYP, DELLAY, NLAYER);
  const float B0 = grounded.at(MIN);
  const float B1 = grounded.at(MIN + 1);
  if (B1 > 0.0f || B0 <= 0.0f) {
    BTLENQ = line_through(dist, grounded, MIN, RANCHR);
    BTANGQ = line_through(dist, bottom_angle, MIN, RANCHR);
  } else {
    // The line lifts off inside the interval: each quantity takes its kink
    // from the neighbouring interval on its own side.
    const std::int32_t below = MIN > 1 ? MIN - 1 : 1;
    const std::int32_t above = MIN + 1 < NTAB ? MIN + 1 : MIN;
    BTLENQ = std::fmax(line_through(dist, grounded, below, RANCHR), 0.0f);
    BTANGQ = std::fmax(line_through(dist, bottom_angle, above, RANCHR), 0.0f);
  }
}

void VARUPD(const float* XVEC, float* RVES, float& ZCGVAR, float& VESANG, const float& VESAN0, float* ROTDIR,
            float& ROTVAL_DEG, float& ROTMOD) {
  RVES[0] = XVEC[0];
  RVES[1] = XVEC[1];
  ZCGVAR = XVEC[2];
  VESANG = VESAN0;
  const float R = VMOD(XVEC + 3);
  if (R != 0.0f) {
    for (int i = 0; i < 3; ++i) {
      float c = XVEC[3 + i] / R;
      if (std::fabs(c) > 1.0f) c = std::copysign(1.0f, c);
      ROTDIR[i] = c;
    }
  } else {
    ROTDIR[0] = 1.0f;
    ROTDIR[1] = 0.0f;
    ROTDIR[2] = 0.0f;
  }
  ROTVAL_DEG = R * kDegPerRad;
  ROTMOD = 1.0f;
}

}  // namespace harlox
