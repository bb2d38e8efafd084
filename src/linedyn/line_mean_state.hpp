// The mean state of a line at the offset case in work, before the stage
// solves its response to regular waves: table row, mean horizontal load, top
// and bottom tension and angle, the weight and compliance coefficients at
// that load and at the derivative step above it, the touchdown element;
// and, in the net-load pass, the mean force and moment the line exerts on
// the vessel. Also the trim and heel rotation of the vessel loads.
#pragma once

#include <cstdint>

#include "linedyn/dynlin_work.hpp"
#include "util/farray.hpp"
#include "util/logical.hpp"

namespace harlox {

// Diameter factors handed to the line solver: inches to feet, millimetres to metres.
inline constexpr float kDiameterFactorEnglish = 0.0833F;
inline constexpr float kDiameterFactorMetric = 0.001F;

// Whether line ILIN is excluded from the analysis (its identifier is above
// kLineExcluded): it gets no mean state and no solution.
bool excluded_line(std::int32_t ILIN);

// The trim and heel rotation: ROTREQ true when either angle (degrees) is
// nonzero, and then ROTVES filled; otherwise ROTVES is left as it is.
void ROTVES(const float& TRIMDG, const float& HEELDG, logical& ROTREQ, FArray<float, 3, 3>& rot);

// v replaced by transpose(rot) v.
void rotate_by_transpose(const FArray<float, 3, 3>& rot, float v[3]);

// The mean state of line w.ILIN (not excluded) into the work and LINCOM:
// table lookup, end tensions, coefficients, touchdown. A mean horizontal
// load of 0 or less (a vertical line's included: the load coefficients
// divide by it) cannot carry wave-frequency loads: the line is named on the
// console and the run stops (status 1).
void line_mean_state(DynlinWork& w);

// Whether the mean state interpolates between fairlead-height layers (the
// spar, and the tension-leg platform unless its legacy switch is set)
// rather than reading the middle layer.
bool layered_mean_lookup();

// Steps shared by the mean states of the wave-frequency stage and of the
// line-load statistics stage; each takes the values it needs.

// The table values at range RANCPT (ZANCPT: the fairlead height change of the
// layered lookup): LINCOM ITYP and HMEAN, the row MIN, the top tension TTEN,
// the top and bottom angles TANG, BANG (radians) and, for the layered lookup
// only, the bottom length BLEN, the height change DZTOT and the layer ILAYER
// (left as they are by the middle-layer lookup).
void mean_table_values(std::int32_t ILIN, float RANCPT, float ZANCPT, std::int32_t& MIN, float& TTEN, float& TANG,
                       float& BANG, float& BLEN, float& DZTOT, std::int32_t& ILAYER);
// Bottom tension BTEN from the bottom angle BANG (radians on entry, its
// tangent on return unless the line hangs vertically: LVERT, then BTEN is
// the top tension less the line's weight); LINCOM TPTEN0, BTTEN0 and FRICTN;
// the top-slope interval TOPT1, TOPT2 of rows MIN + 1 and MIN.
void mean_end_values(std::int32_t MIN, float TTEN, float& BANG, float& BTEN, logical& LVERT, float& TOPT1,
                     float& TOPT2);
// The stop for a horizontal load of 0 or less of line ILIN.
void check_horizontal_load(std::int32_t ILIN);
// The strain-curve refit of the line type at horizontal load DPHLD (only
// for types on measured stress-strain curves).
void refit_compliance(double DPHLD);
// Element weights and compliance coefficients of the line type scaled to
// horizontal load DPHLD.
void scale_weights(double* SCLWT, double DPHLD);
void scale_compliance(double* BETA, double DPHLD);

// Steps of line_mean_state.
void mean_table_lookup(DynlinWork& w);     // ITYP, MIN, HMEAN, TTEN, TANG, BANG (and BLEN for the layered lookup)
void mean_end_tensions(DynlinWork& w);     // BTEN, LVERT, TPTEN0, BTTEN0, TOPT1, TOPT2, FRICTN, TPTENQ, PANGLE, VANGLE, TFAC, DIAMFC
void check_mean_load(const DynlinWork& w); // the stop for a horizontal load of 0 or less
void mean_coefficients(DynlinWork& w);     // DPHLD, DPHLD2, DELTAZ, strain refit, SCLWT, BETA (ITER8P), SCLWTP, BETAP
void mean_touchdown(DynlinWork& w);        // BOTELM

// Pass 2: the mean force and moment of line w.ILIN on the vessel (XFAC ..
// RTZTMP), added to RFXNET .. RTZNET.
void mean_line_load(DynlinWork& w);

}  // namespace harlox
