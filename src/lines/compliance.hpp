// The nonlinear compliance of line elements that follow measured stress-strain
// curves: the cubic strain law A1 T + A2 T^2 + A3 T^3 fitted to the curve at
// the tension the element carries, exact in strain and slope there and with
// the curve's initial slope at zero tension.
#pragma once

#include <cstdint>

namespace harlox {

// Passes of the fit and line solution in LOAD_ALPHAS before it gives up.
inline constexpr std::int32_t kMaxFitPasses = 10;

// The cubic of one curve (tensions TENS_ARR, strains E_ARR, spline second
// derivatives SPLINE_2DERIV, NVAL points) fitted at tension T into
// ALPHAS(1..3); T <= 0 gives the linear law of the initial slope.
void GET_ALPHAS(const float& T, const float* TENS_ARR, const float* E_ARR, const float* SPLINE_2DERIV,
                const std::int32_t& NVAL, float* ALPHAS);

// Fits every curve element of line type ITYP at the element tensions of the
// line's state at the horizontal load DP_HMEAN, solving the line (height
// DELTAZ, bracket seeded from the node slopes TANPHI of layer LAYER) again
// until each element's tension stays in the curve interval it was fitted in.
// Leaves ALPHA of the curve elements, SCLWT, BETA and the solved shape. A
// tension outside its curve, or no settling within kMaxFitPasses passes, stops
// the run after its message and a pause.
void LOAD_ALPHAS(const double& DP_HMEAN, const std::int32_t& LAYER);

}  // namespace harlox
