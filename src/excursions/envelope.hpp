// The low-frequency excursion envelope in plan view.
//
// Each of the 13 low-frequency force components (1 net, 2 to 13 the single
// sources, in the order of force_components.hpp) moves the vessel's reference
// point back and forth along its own straight line; the sources are taken as
// uncorrelated. The envelope R(theta) is the variance of that motion along
// the global direction theta; its largest value lies along the principal
// axis. XY_SIG_ROT2 turns the per-source deviations along the normal-mode
// axes into the one-sigma box in global axes and picks the box corner
// farthest from (or nearest to) the global origin.
#pragma once

#include <cstdint>

#include "util/farray.hpp"
#include "util/logical.hpp"

namespace harlox {

// The envelope and its derivatives at THETA (radians, global), from the
// component lines of TEMP_GET_ANG as the latest XY_SIG_ROT2 left them;
// components 2 to 13 only.
//   R_ENVELOPE    sum of VARTOT_I cos^2(THETA - PHI): the variance along THETA.
//   FIRST_DERIV   2 sum of VARTOT_I cos sin(THETA - PHI): minus dR/dtheta.
//   SECOND_DERIV  -2 sum of VARTOT_I cos(2 (THETA - PHI)): d2R/dtheta2.
float R_ENVELOPE(const float& THETA);
float FIRST_DERIV(const float& THETA);
float SECOND_DERIV(const float& THETA);

// Ranks four box corners by their keys R1..R4, largest first, exchanging all
// five values of a corner (key, position GX GY, offset DGX DGY) in place.
// Equal keys are never exchanged, so the top corner is the lowest-numbered of
// the farthest and the bottom corner the highest-numbered of the nearest.
// Outputs: position, offset and key of the top (_MAX_) and bottom (_MIN_)
// corner after the ranking.
void ENVELOPE_SORT1(float& R1, float& R2, float& R3, float& R4, float& GX1, float& GY1, float& GX2,
                    float& GY2, float& GX3, float& GY3, float& GX4, float& GY4, float& DGX1,
                    float& DGY1, float& DGX2, float& DGY2, float& DGX3, float& DGY3, float& DGX4,
                    float& DGY4, float& GX_MAX_R, float& GY_MAX_R, float& DGX_MAX_R,
                    float& DGY_MAX_R, float& RMAX_R2, float& GX_MIN_R, float& GY_MIN_R,
                    float& DGX_MIN_R, float& DGY_MIN_R, float& RMIN_R2);

// The one-sigma excursion box about the mean position (EQUILB XCGVAR,
// YCGVAR) and its selected corner.
//   GX_MOT_X .. GY_MOT_Y  out: the selected corner's offset (x, y) from the
//                         mean position, three times the same pair
//   GX_MOT_R, GY_MOT_R    out: the same pair
//   XNM_PARITY            out: +1 when the principal axis lies in the first or
//                         third quadrant of the normal-mode axes, else -1
//   XNM_TO_XGLOB_ANG      a normal-mode direction phi is phi - XNM_TO_XGLOB_ANG
//                         in global axes, radians
//   RMS_X, RMS_Y          per component: deviation along the normal-mode x
//                         (surge) and y (low sway-yaw) axes, length (13 each)
//   PHIF_NM               per component: direction of its mean force in
//                         normal-mode axes, radians (13)
//   GET_PARITY_ONLY       no effect: every call computes everything
//   X_FAC, Y_FAC          scale factors on RMS_X and RMS_Y
//   LPLUS                 true: the corner farthest from the global origin;
//                         false: the nearest
// Fills TEMP_GET_ANG. When the principal direction cannot be found for a
// motion of some size, reports on the screen unit, pauses and stops (1).
void XY_SIG_ROT2(float& GX_MOT_X, float& GY_MOT_X, float& GX_MOT_Y, float& GY_MOT_Y,
                 float& GX_MOT_R, float& GY_MOT_R, float& XNM_PARITY,
                 const float& XNM_TO_XGLOB_ANG, const float* RMS_X, const float* RMS_Y,
                 const float* PHIF_NM, const logical& GET_PARITY_ONLY, const float& X_FAC,
                 const float& Y_FAC, const logical& LPLUS);

// The steps of XY_SIG_ROT2, offered on their own for the tests and callers
// that need the principal direction itself.
namespace envelope_steps {

// Fills TEMP_GET_ANG from the deviations, force directions and scale factors.
void fill_component_lines(const float& XNM_TO_XGLOB_ANG, const float* RMS_X, const float* RMS_Y,
                          const float* PHIF_NM, const float& X_FAC, const float& Y_FAC);

// One-sigma extents of the envelope along the global axes.
struct GlobalExtents {
  float VAR_TOTL_BX;  // variance along global x, length squared
  float VAR_TOTL_BY;  // variance along global y, length squared
  float GX_MOT;       // its root, length
  float GY_MOT;       // its root, length
};
GlobalExtents global_extents();

// The direction of largest variance, radians in [-pi/4, pi], from the
// component lines in TEMP_GET_ANG; the failure report and stop included.
float principal_direction(const GlobalExtents& ext);

}  // namespace envelope_steps

}  // namespace harlox
