// 3-vectors, complex values and complex 3-vectors, slope angles, rounding and
// the reduction of angles to a standard range.
//
// A 3-vector is three floats (x, y, z) passed as a pointer to the first; a
// complex value is std::complex<float> (two floats, the real part first), a
// complex 3-vector three of them. Radians in the spherical angles, ANGSYM,
// REDRAD and REDRAD_SYM; degrees in PHASE, REDDEG, REDDEG2 and DEGSYM.
// Nothing here keeps state, writes a message or fails.
#pragma once

#include <complex>
#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// R3 = R1 x R2; R3 must be a different array from R1 and R2.
void XPROD(const float* R1, const float* R2, float* R3);
float DOTP(const float* R1, const float* R2);
double DDOTP(const double* R1, const double* R2);
float VMOD(const float* RIN);
// Distance from VEC2 to VEC1 and its dominant axis: IDIR 1, 2 or 3 when a
// direction cosine exceeds 0.98 in size, else 4 (also for a zero length).
void VECLEN(const float* VEC1, const float* VEC2, float& ALNGTH, std::int32_t& IDIR);
// Unit vector; a zero vector gives (1, 0, 0). RUNIT may be RIN.
void UNITIZ(const float* RIN, float* RUNIT);
// Unit vector of the spherical angles THETA (from +z) and PHI (from +x toward +y).
void RCTNGL(const float& THETA, const float& PHI, float* RUNIT);
// Length and spherical angles; a zero vector gives 0, 0, 0.
void POLAR(const float* RVECT, float& RMOD, float& THETA, float& PHI);
// VEC (N elements, N <= 6) becomes ROTMAT * VEC, or transpose(ROTMAT) * VEC
// when INVFLG is true.
void ROTGLB(const float* ROTMAT, float* VEC, const std::int32_t& N, const logical& INVFLG);

// COUT = RX x CX; COUT must be a different array from CX.
void CXPROD(const float* RX, const std::complex<float>* CX, std::complex<float>* COUT);
std::complex<float> CXDOTP(const std::complex<float>* CX, const float* RX);
float CVMOD(const std::complex<float>* RIN);
// RIN / CVMOD(RIN); a zero vector gives zeros.
void CUNITIZ(const std::complex<float>* RIN, std::complex<float>* RUNIT);
// Squared modulus.
float ABS2(const std::complex<float>& C);
// Limits the size of the real part to OVFLO, keeping its sign.
void CEXLIM(std::complex<float>& C, const float& OVFLO);
// Argument in degrees; a purely imaginary value gives +-90 and 0 gives 90.
float PHASE(const std::complex<float>& C);

// Sine and cosine of the angle of the slope QP (rise over run).
float SINPHT(const float& QP);
float COSPHT(const float& QP);
// Nearest integer, halves away from zero (saturated to the 32-bit range).
std::int32_t IROUND(const float& X);

float REDDEG(const float& ANG);      // [0, 360)
float REDDEG2(const float& ANG);     // 0 stays 0; else REDDEG(ANG + 359.9999)
float DEGSYM(const float& ANG);      // (-180, 180]
float REDRAD(const float& ANG);      // [0, 2 pi)
float ANGSYM(const float& ANGLE);    // (-pi, pi]
float REDRAD_SYM(const float& ANG);  // [-pi, pi]

// ANGLE (radians) moved by whole turns to within half a turn of REFERENCE:
// an angle kept in (-pi, pi] beside a reference near pi may sit a turn away
// from it. Returned unchanged when already within half a turn (or when
// either is not finite).
float near_angle(float ANGLE, float REFERENCE);

}  // namespace harlox
