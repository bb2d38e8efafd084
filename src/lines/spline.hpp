// Interpolating cubic splines: the top tension of the line tables across the
// fairlead-height layers, and the measured stress-strain curves of line
// elements.
//
// A fit finds the second derivatives at the knots once (a tridiagonal
// solution, with natural ends or an imposed end slope); an evaluation brackets
// the value by bisection and applies that interval's cubic, extending the end
// cubics outside the knots. A two-dimensional table is fitted along its second
// dimension row by row; an evaluation runs a spline in every row and then a
// natural spline across the rows.
//
// Arrays are passed by their first element and indexed from 1; abscissae rise.
// A first derivative yp1 or ypn above 0.99e30 selects the natural end. Work
// storage is local and fixed: spline takes at most kSplineMaxPoints knots,
// SPLINE2 kStrainMaxPoints, the two-dimensional routines at most 90 rows
// (their leading dimension) and kSpline2MaxColumns columns.
//
// An evaluation on an interval of zero width writes "bad xa input in splint"
// to the console and, unless the run is silent, waits for one line; it then
// returns the interval's left ordinate (slope 0), never a value that is not a
// number.
#pragma once

#include <cstdint>

namespace harlox {

inline constexpr std::int32_t kSplineMaxPoints = 500;
inline constexpr std::int32_t kStrainMaxPoints = 30;
inline constexpr std::int32_t kSpline2MaxColumns = 100;
inline constexpr std::int32_t kSpline2Rows = 90;  // leading dimension of a two-dimensional table
// The end derivative that means "natural end" in every call of the system.
inline constexpr float kNaturalEnd = 1.0e30f;

void spline(const float* x, const float* y, const std::int32_t& n, const float& yp1, const float& ypn,
            float* y2);
void SPLINE2(const float* x, const float* y, const std::int32_t& n, const float& yp1, const float& ypn,
             float* y2);
void splint(const float* xa, const float* ya, const float* y2a, const std::int32_t& n, const float& x,
            float& y);
float STRAIN_VAL(const float* xa, const float* ya, const float* y2a, const std::int32_t& n, const float& x);
float STRAIN_SLOPE(const float* xa, const float* ya, const float* y2a, const std::int32_t& n,
                   const float& x);
// ya(j, k) and y2a(j, k) hold column after column with 90 rows; x1a is not read.
void splie2(const float* x1a, const float* x2a, const float* ya, const std::int32_t& m,
            const std::int32_t& n, float* y2a);
void splin2(const float* x1a, const float* x2a, const float* ya, const float* y2a, const std::int32_t& m,
            const std::int32_t& n, const float& x1, const float& x2, float& y);

}  // namespace harlox
