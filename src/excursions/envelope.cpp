#include "excursions/envelope.hpp"

#include <cmath>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/case_units.hpp"
#include "records/equilb.hpp"
#include "records/temp_get_ang.hpp"
#include "records/tpcm.hpp"
#include "util/arraymove.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/roots.hpp"

namespace harlox {

namespace {

constexpr int kComponents = 13;
constexpr float kHalfPi = 1.5707964f;
constexpr float kQuarterPi = 0.7853982f;
// Ratio of the envelope's slope at 0 to the x variance above which the
// principal axis is sought on [0, pi/2] rather than about 0.
constexpr float kSlopeRatioForWideBracket = 0.1f;
constexpr float kRootTolerance = 1.0e-5f;
constexpr float kNoFunctionTolerance = 0.0f;
constexpr std::int32_t kRootIterations = 100;
constexpr std::int32_t kNoSignChange = 2;
// A failed search is passed over when the extents are this small (ft)...
constexpr float kNegligibleExtentFeet = 0.01f;
// ...and not reported when the net variance is this small (ft^2).
constexpr float kNegligibleNetVarianceFeet2 = 0.001f;

// One box corner as ENVELOPE_SORT1 ranks it.
struct Corner {
  float R;    // squared distance of the corner from the global origin
  float GX;   // global x of the corner
  float GY;   // global y of the corner
  float DGX;  // x offset from the mean position
  float DGY;  // y offset from the mean position
};

void exchange(float& R1, float& GX1, float& GY1, float& DGX1, float& DGY1, float& R2, float& GX2,
              float& GY2, float& DGX2, float& DGY2) {
  SWAPX(R1, R2);
  SWAPX(GX1, GX2);
  SWAPX(GY1, GY2);
  SWAPX(DGX1, DGX2);
  SWAPX(DGY1, DGY2);
}

Corner box_corner(float dgx, float dgy) {
  const float gx = equilb.XCGVAR + dgx;
  const float gy = equilb.YCGVAR + dgy;
  return Corner{gx * gx + gy * gy, gx, gy, dgx, dgy};
}

// Result set of one ranking: top and bottom corner.
struct Ranked {
  Corner top;
  Corner bottom;
};

Ranked rank(Corner (&c)[4]) {
  Ranked r{};
  ENVELOPE_SORT1(c[0].R, c[1].R, c[2].R, c[3].R, c[0].GX, c[0].GY, c[1].GX, c[1].GY, c[2].GX, c[2].GY,
                 c[3].GX, c[3].GY, c[0].DGX, c[0].DGY, c[1].DGX, c[1].DGY, c[2].DGX, c[2].DGY, c[3].DGX,
                 c[3].DGY, r.top.GX, r.top.GY, r.top.DGX, r.top.DGY, r.top.R, r.bottom.GX, r.bottom.GY,
                 r.bottom.DGX, r.bottom.DGY, r.bottom.R);
  return r;
}

[[noreturn]] void report_failed_search(std::int32_t IER) {
  write_fmt(tpcm.EDUNIT, "(A,I3,A,A)", " ++> IER =", IER, " in XY_SIG_ROT2.", " Please report this to Kelvane.");
  PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  platform::stop_program(platform::kExitError, "IER = " + std::to_string(IER) + " in XY_SIG_ROT2.");
}

}  // namespace

float R_ENVELOPE(const float& THETA) {
  const TEMP_GET_ANG& t = temp_get_ang;
  float sum = 0.0f;
  for (int i = 2; i <= kComponents; ++i) {
    const float c = std::cos(THETA - t.PHI(i));
    sum = sum + t.VARTOT_I(i) * c * c;
  }
  return sum;
}

float FIRST_DERIV(const float& THETA) {
  const TEMP_GET_ANG& t = temp_get_ang;
  float sum = 0.0f;
  for (int i = 2; i <= kComponents; ++i) {
    const float d = THETA - t.PHI(i);
    sum = sum + t.VARTOT_I(i) * std::cos(d) * std::sin(d);
  }
  return 2.0f * sum;
}

float SECOND_DERIV(const float& THETA) {
  const TEMP_GET_ANG& t = temp_get_ang;
  float sum = 0.0f;
  for (int i = 2; i <= kComponents; ++i) {
    const float d = THETA - t.PHI(i);
    sum = sum + t.VARTOT_I(i) * std::cos(d + d);
  }
  return -2.0f * sum;
}

void ENVELOPE_SORT1(float& R1, float& R2, float& R3, float& R4, float& GX1, float& GY1, float& GX2,
                    float& GY2, float& GX3, float& GY3, float& GX4, float& GY4, float& DGX1,
                    float& DGY1, float& DGX2, float& DGY2, float& DGX3, float& DGY3, float& DGX4,
                    float& DGY4, float& GX_MAX_R, float& GY_MAX_R, float& DGX_MAX_R,
                    float& DGY_MAX_R, float& RMAX_R2, float& GX_MIN_R, float& GY_MIN_R,
                    float& DGX_MIN_R, float& DGY_MIN_R, float& RMIN_R2) {
  // Each exchange moves a larger key ahead of a smaller one, so the number of
  // misordered pairs falls with every exchange and the passes end.
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    if (R1 < R2) {
      exchange(R1, GX1, GY1, DGX1, DGY1, R2, GX2, GY2, DGX2, DGY2);
      exchanged = true;
      if (R1 < R3) {
        exchange(R1, GX1, GY1, DGX1, DGY1, R3, GX3, GY3, DGX3, DGY3);
        if (R1 < R4) exchange(R1, GX1, GY1, DGX1, DGY1, R4, GX4, GY4, DGX4, DGY4);
      }
    } else if (R2 < R3) {
      exchange(R2, GX2, GY2, DGX2, DGY2, R3, GX3, GY3, DGX3, DGY3);
      exchanged = true;
      if (R2 < R4) exchange(R2, GX2, GY2, DGX2, DGY2, R4, GX4, GY4, DGX4, DGY4);
    } else if (R3 < R4) {
      exchange(R3, GX3, GY3, DGX3, DGY3, R4, GX4, GY4, DGX4, DGY4);
      exchanged = true;
    }
  }
  GX_MAX_R = GX1;
  GY_MAX_R = GY1;
  DGX_MAX_R = DGX1;
  DGY_MAX_R = DGY1;
  RMAX_R2 = R1;
  GX_MIN_R = GX4;
  GY_MIN_R = GY4;
  DGX_MIN_R = DGX4;
  DGY_MIN_R = DGY4;
  RMIN_R2 = R4;
}

namespace envelope_steps {

void fill_component_lines(const float& XNM_TO_XGLOB_ANG, const float* RMS_X, const float* RMS_Y,
                          const float* PHIF_NM, const float& X_FAC, const float& Y_FAC) {
  TEMP_GET_ANG& t = temp_get_ang;
  for (int i = 1; i <= kComponents; ++i) {
    // The sign follows the force direction's quadrant, sign bit included, so
    // that the motion line runs along the mean force.
    const float x_part = std::copysign(std::fabs(X_FAC * RMS_X[i - 1]), std::cos(PHIF_NM[i - 1]));
    const float y_part = std::copysign(std::fabs(Y_FAC * RMS_Y[i - 1]), std::sin(PHIF_NM[i - 1]));
    if (x_part != 0.0f || y_part != 0.0f) {
      t.PHI(i) = std::atan2(y_part, x_part) - XNM_TO_XGLOB_ANG;
    } else {
      t.PHI(i) = -XNM_TO_XGLOB_ANG;
    }
    t.VARTOT_I(i) = x_part * x_part + y_part * y_part;
  }
}

GlobalExtents global_extents() {
  const TEMP_GET_ANG& t = temp_get_ang;
  GlobalExtents e{0.0f, 0.0f, 0.0f, 0.0f};
  for (int i = 2; i <= kComponents; ++i) {
    const float c = std::cos(t.PHI(i));
    const float s = std::sin(t.PHI(i));
    e.VAR_TOTL_BX = e.VAR_TOTL_BX + t.VARTOT_I(i) * c * c;
    e.VAR_TOTL_BY = e.VAR_TOTL_BY + t.VARTOT_I(i) * s * s;
  }
  e.GX_MOT = std::sqrt(e.VAR_TOTL_BX);
  e.GY_MOT = std::sqrt(e.VAR_TOTL_BY);
  return e;
}

float principal_direction(const GlobalExtents& ext) {
  // The slope of the envelope is a sinusoid in 2 theta: any bracket a
  // quarter turn wide holds a zero. A large slope at 0 puts the zero away
  // from 0, a small one near it. 0/0 does not exceed the limit.
  const float zero = 0.0f;
  const float q = FIRST_DERIV(zero) / ext.VAR_TOTL_BX;
  const bool wide = std::fabs(q) > kSlopeRatioForWideBracket;
  const float left = wide ? 0.0f : -kQuarterPi;
  const float right = wide ? kHalfPi : kQuarterPi;

  float theta = 0.0f;
  float f = 0.0f;
  std::int32_t ier = 0;
  RTMI1(theta, f, FIRST_DERIV, left, right, kRootTolerance, kNoFunctionTolerance, kRootIterations, ier);
  if (ier != 0) {
    const float net_variance = temp_get_ang.VARTOT_I(1);
    const float negligible = case_length(kNegligibleExtentFeet);
    if (ier == kNoSignChange && net_variance > 0.0f && (ext.GX_MOT > negligible || ext.GY_MOT > negligible)) {
      theta = std::atan2(ext.GY_MOT, ext.GX_MOT);
    } else if (net_variance > case_quantity(kNegligibleNetVarianceFeet2, 0, 2)) {
      report_failed_search(ier);
    }
  }
  // The zero found may be the minimum of the envelope; the maximum lies a
  // quarter turn on.
  if (SECOND_DERIV(theta) > 0.0f) theta = theta + kHalfPi;
  return theta;
}

}  // namespace envelope_steps

void XY_SIG_ROT2(float& GX_MOT_X, float& GY_MOT_X, float& GX_MOT_Y, float& GY_MOT_Y,
                 float& GX_MOT_R, float& GY_MOT_R, float& XNM_PARITY,
                 const float& XNM_TO_XGLOB_ANG, const float* RMS_X, const float* RMS_Y,
                 const float* PHIF_NM, const logical& /*GET_PARITY_ONLY*/, const float& X_FAC,
                 const float& Y_FAC, const logical& LPLUS) {
  envelope_steps::fill_component_lines(XNM_TO_XGLOB_ANG, RMS_X, RMS_Y, PHIF_NM, X_FAC, Y_FAC);
  const envelope_steps::GlobalExtents ext = envelope_steps::global_extents();

  Corner corners[4] = {box_corner(ext.GX_MOT, ext.GY_MOT), box_corner(ext.GX_MOT, -ext.GY_MOT),
                       box_corner(-ext.GX_MOT, ext.GY_MOT), box_corner(-ext.GX_MOT, -ext.GY_MOT)};
  // One ranking serves all three output pairs: ranking the sorted corners
  // again exchanges nothing, so the x and y result sets equal this one.
  const Ranked ranked = rank(corners);

  const float theta = envelope_steps::principal_direction(ext);
  XNM_PARITY = std::copysign(1.0f, std::tan(theta + XNM_TO_XGLOB_ANG));

  const Corner& chosen = LPLUS != 0 ? ranked.top : ranked.bottom;
  GX_MOT_R = chosen.DGX;
  GY_MOT_R = chosen.DGY;
  GX_MOT_X = chosen.DGX;
  GY_MOT_X = chosen.DGY;
  GX_MOT_Y = chosen.DGX;
  GY_MOT_Y = chosen.DGY;
}

}  // namespace harlox
