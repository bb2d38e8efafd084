// Searching monotone tables and interpolating in them.
//
// A search returns the interval [MIN, MIN + 1] that brackets a value together
// with a range code: 0 between the end values (ends included), 1 below the
// smaller end value, 2 above the larger one. The interpolations then work on
// that interval and extrapolate along it outside it; whether to clamp or warn
// is the caller's business.
//
// Layered tables hold one column of rows per fairlead-height layer, the same
// row of the next layer kLayerStride entries further on. A routine on a
// layered table receives a pointer into the lower layer and the layer
// fraction DELLAY, and blends every entry it reads on the spot:
//   (1 - DELLAY) * A(i) + DELLAY * A(i + 90).
// The upper layer must exist beyond every entry that is read.
//
// Tables are indexed from 1 in the arguments (MIN, MINI, ...) and passed as a
// pointer to their first element. No routine allocates, keeps state, writes a
// message or stops.
#pragma once

#include <complex>
#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// Distance between the same row of two neighbouring layers.
inline constexpr int kLayerStride = 90;

// Searches. NWP >= 1; the returned MIN lies in 1 .. NWP - 1 for NWP >= 2.
void BSRCH(const float* W, const float& WP, std::int32_t& IER, std::int32_t& MIN,
           const std::int32_t& NWP);
// Direction from the inner points; IER -1 when the first step runs against
// it, -2 when the last one does. NWP >= 3 (ascending) or >= 4 (descending).
void BSRCH_MOOR(const float* W, const float& WP, std::int32_t& IER, std::int32_t& MIN,
                const std::int32_t& NWP);
// W is the lower layer's column; IER comes from its plain end values, the
// bisection runs on the blended entries.
void BSRCHQ(const float* W, const float& DELLAY, const float& WP, std::int32_t& IER,
            std::int32_t& MIN, const std::int32_t& NWP);
void BSRCDP(const double* W, const double& DELLAY, const double& WP, std::int32_t& IER,
            std::int32_t& MIN, const std::int32_t& NWP);

// The layered value of the entry ANCLY points at.
float MIDLAY(const float* ANCLY, const float& DELLAY);
double MDLYDP(const double* ANCLY, const double& DELLAY);

// Interpolation on [MIN, MIN + 1] of a layered table:
//   INTRPQ layered abscissae and ordinates,
//   INTRPR layered abscissae, plain ordinates,
//   INTRPS plain abscissae, layered ordinates.
void INTRPQ(const float* XARRAY, const float* YARRAY, const float& XVAL, float& YVAL,
            const std::int32_t& MIN, const float& DELLAY);
void INTRPR(const float* XARRAY, const float* YARRAY, const float& XVAL, float& YVAL,
            const std::int32_t& MIN, const float& DELLAY);
void INTRPS(const float* XARRAY, const float* YARRAY, const float& XVAL, float& YVAL,
            const std::int32_t& MIN, const float& DELLAY);
void INTDPQ(const double* XARRAY, const double* YARRAY, const double& XVAL, double& YVAL,
            const std::int32_t& MIN, const double& DELLAY);
void INTDPR(const double* XARRAY, const double* YARRAY, const double& XVAL, double& YVAL,
            const std::int32_t& MIN, const double& DELLAY);
void INTDPS(const double* XARRAY, const double* YARRAY, const double& XVAL, double& YVAL,
            const std::int32_t& MIN, const double& DELLAY);

// Plain tables.
void INTERP(const float* X, const float* Y, const float& XVAL, float& YVAL, const std::int32_t& MN);
// A coefficient column by attack angle, symmetric about the bow: ANG holds
// N angles in degrees (rising, 0 to 180; at most 21 rows are read), PHI is
// the angle folded to (-180, 180]. Its magnitude is interpolated linearly,
// the end intervals extended; a lateral column (LATERAL true) takes the sign
// of PHI (+ at 0). No rows give 0, one row its value, and two equal
// neighbouring angles (a table not yet filled in) the first one's value.
float symmetric_angle_table(const float* ANG, const float* CF, std::int32_t N, float PHI, bool LATERAL);
// Complex ordinates: real and imaginary parts interpolated separately.
void CINTRP(const float* X, const std::complex<float>* CY, const float& XVAL,
            std::complex<float>& CYVAL, const std::int32_t& MN);

// Range and monotonicity of ARRAY(MINI..MAXI) against VAL: 0 in range,
// 1 outside a rising segment, 2 outside a falling or flat one, plus 3 when
// the segment is not monotone.
void RNGCHK(const float* ARRAY, const std::int32_t& MINI, const std::int32_t& MAXI,
            const float& VAL, std::int32_t& RNGFLG);
// Extremes of ARRAY(1..N) (first index on ties), and whether it is monotone
// in the direction of its end values. N >= 1.
void MAX_MIN(const float* ARRAY, const std::int32_t& N, std::int32_t& MINI, std::int32_t& MAXI,
             float& MINVAL, float& MAXVAL, logical& MONOTN, logical& ASCEND);

}  // namespace harlox
