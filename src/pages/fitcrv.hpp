// The compliance fit of the line property help: the user's (tension,
// elongation) points, 4 to 20 of them, fitted by weighted least squares to
// the cubic strain law e = A1 t + A2 t^2 + A3 t^3 through (0, 0), by fitting
// the quadratic e/t = A1 + A2 t + A3 t^2; the entry screen of one array of
// values; the polynomial fit by normal equations and Cramer's rule; and the
// determinant by elimination.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/farray.hpp"

namespace harlox {

// Most points of a fit.
inline constexpr std::int32_t kFitMaxPoints = 20;

// The points and weighting of the fit, kept for the whole run so that a
// later fit starts from the earlier entries.
struct FitcrvPoints {
  std::int32_t NPTS = 0;             // number of points, 4-20 after a count is accepted
  FArray<float, kFitMaxPoints> X{};  // tensions, kips or metric tons
  FArray<float, kFitMaxPoints> Y{};  // elongations, decimal fractions (10% is 0.1)
  std::int32_t MODE = 0;             // weighting: 0 unweighted, -1 by 1/|e/t| of each point
};
extern FitcrvPoints fitcrv_points;

// No points, unweighted.
void reset_fitcrv_points();

// The dialogue: point count, tensions, elongations, weighting; writes A(1..3)
// only when a fit is made (a fit whose coefficients leave the range of a
// real is reported and writes nothing).
void FITCRV(float* A, std::int32_t EDUNIT, std::int32_t KBD);

// Shows the first NWP values of USRPSD under " -->> Array input for "
// THENAM and edits them until an empty selection; ITEMP is 0 on return.
// NUMPRD takes no part.
void ARAYIN(std::int32_t NWP, std::int32_t NUMPRD, std::int32_t EDUNIT, std::int32_t KBD, float* USRPSD,
            std::int32_t& ITEMP, std::string_view THENAM);

// Fits y = A(1) + A(2) x + ... + A(NTERMS) x^(NTERMS-1) to NPTS points,
// NTERMS at most 20. MODE -1 weights each point by 1/|y| (1 when y is 0);
// any other MODE weights them equally. A determinant of exactly 0 gives all
// coefficients 0, one beyond the range of a real NaN. SIGMAY is not read and
// CHISQR not written.
void POLFIT(const float* X, const float* Y, const float* SIGMAY, std::int32_t NPTS, std::int32_t NTERMS,
            std::int32_t MODE, float* A, float& CHISQR);

// Determinant of the leading NORDER x NORDER block by elimination, columns
// exchanged on a zero pivot; the block is destroyed.
float DETRM(FArray<double, 20, 20>& ARRAY, std::int32_t NORDER);

}  // namespace harlox
