// The elastic catenary of one line element by element.
//
// A line of a type is a chain of up to 25 uniform elements, element 1 at the
// upper end (fairlead); element i runs from node i to node i+1. Loaded only by
// its own wet weight, the line has one horizontal tension H everywhere; the
// slope q of the line (tangent of the angle below the horizontal, positive
// where the line descends from the upper end) falls linearly along each
// element's unstretched length, and the tension at a point is H times the
// secant s = sqrt(1 + q^2). The strain is cubic in tension. With H folded into
// the element constants (SCLWT = weight / H, BETA(k) = ALPHA(k) H^k) every
// geometric quantity is a closed-form integral over the slope.
//
// Arrays are passed by their first element and indexed from 1 as the shared
// records hold them: SCLWT(i), node arrays R(n) and P(n), the element lengths
// and weights of the type's column, and BETA(k, i) with k fastest (3 by 25).
// Nothing here keeps state or allocates; everything works in double precision
// except where a result is marked single.
#pragma once

#include <cmath>
#include <cstdint>

namespace harlox {

// Point functions of a slope Q (or P) or a secant R. The three the slope
// search evaluates at every node and iterate are defined here, so that they
// inline into the search's element loop.
inline double SECFCN(const double& Q) { return std::sqrt(Q * Q + 1.0); }  // sqrt(Q^2 + 1)
double DCSPHI(const double& DQP); // cosine of the line angle
double DSNPHI(const double& DQP); // sine of the line angle
// Stretch factor 1 + strain at the point of slope P on element IELEM.
inline double STRECH(const double& P, const double* BETA, const std::int32_t& IELEM) {
  const double* b = BETA + 3 * (IELEM - 1);
  const double s = SECFCN(P);
  return 1.0 + b[0] * s + b[1] * s * s + b[2] * s * s * s;
}
// Antiderivatives over the slope of sin(phi)(1 + strain) and cos(phi)(1 +
// strain), in scaled length: an element's drop is the difference of ZFCN
// between its ends over its scaled weight, its run that of XFCN.
inline double ZFCN(const double& R, const std::int32_t& IELEM, const double* BETA) {
  const double* b = BETA + 3 * (IELEM - 1);
  const double r2 = R * R;
  return R + b[0] * r2 / 2.0 + b[1] * r2 * R / 3.0 + b[2] * r2 * r2 / 4.0;
}
double XFCN(const double& R, const double& P, const std::int32_t& IELEM, const double* BETA);
// Rate of ZFCN with respect to the slope magnitude, and that rate over the
// slope magnitude.
double DZFCN(const double& R, const std::int32_t& IELEM, const double* BETA);
double DZFCNOQ(const double& R, const std::int32_t& IELEM, const double* BETA);
// The rate term of the line damping at a node of secant R and slope P.
double DXFCN(const double& R, const double& P, const std::int32_t& IELEM, const double* BETA);
// Compliance d(strain)/dT of element IELEM at tension TENSN, from the
// unscaled coefficients ALPHA(k, i) of one type (single precision).
float EAINV(const float* ALPHA, const float& TENSN, const std::int32_t& IELEM);

// SCLWT(i) = WETWT(i) / DPHLD, i = 1..NELEM. DPHLD is never 0 here.
void SCLWLD(double* SCLWT, const float* WETWT, const double& DPHLD, const std::int32_t& NELEM);
// BETA(k, i) = ALPHA(k, i) DPHLD^k, the power built by repeated multiplication.
void BETALD(const float* ALPHA, double* BETA, const double& DPHLD, const std::int32_t& NELEM);

// Vertical drop across element IELEM of scaled weight W, from its upper node
// (secant RUP, slope PUP) to its lower one (secant RLO); LEN its unstretched
// length.
inline double element_drop(const double& W, const double& RUP, const double& RLO, const double& PUP,
                           const std::int32_t& IELEM, const double* BETA, const float& LEN) {
  if (W != 0.0) return (ZFCN(RUP, IELEM, BETA) - ZFCN(RLO, IELEM, BETA)) / W;
  // A weightless element is straight at the slope of its upper node.
  return static_cast<double>(LEN) * STRECH(PUP, BETA, IELEM) * PUP / RUP;
}
// Vertical drop from node 1 to node IELEM + 1 (IELEM = 0 gives 0).
double ZDIST(const double* SCLWT, const double* R, const double* BETA, const std::int32_t& IELEM,
             const float* SLEN, const double* TMPTAN);
// Horizontal distance from node 1 to node IELEM + 1, the lengths lying on a
// solid seabed (BOTFLG 1) included. An element gets a seabed part only below
// the last buoyant element of the whole line and with a non-negative upper
// slope; the caller has clamped grounded node slopes to DSLOPE.
double XDIST(const double* SCLWT, const double* R, const double* P, const double* BETA,
             const std::int32_t& IELEM, const std::int32_t& NELEM, const std::int32_t& BOTFLG,
             const float* SLEN, const double& DSLOPE);
// The element in which the grounded length BOTLEN ends, walking from the
// lower end with each element stretched at the seabed tension: BOTELM (0 when
// the whole line lies on the seabed), the unstretched grounded length UNSTRL
// and its wet weight BOTWGT. Running sums in single precision.
void TUCHDN(const float& BOTLEN, const float* WETWT, const float* SLEN, const double* BETA,
            const std::int32_t& NELEM, const double& DSLOPE, float& BOTWGT, std::int32_t& BOTELM,
            float& UNSTRL);

}  // namespace harlox
