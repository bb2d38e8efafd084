// The two numerical operations of the line damping: the drag integrals of
// one catenary element whose ends move at a slow and a fast frequency, and
// the statistical drag-linearisation integral.
#pragma once

#include <complex>
#include <cstdint>

namespace harlox {

// Over element IELEM of the line in work (catenary parameter TX, upper-end
// slope DQF, lower-end slope DQB), by Simpson's rule on NQP (odd) points of
// slope from the lower end up:
//   DISSIP  integral of |a_L|^2 |a_H| over the element's length,
//   DISSP2  4/3 of the integral of |a_H|^3,
// a_L and a_H the normal displacements of the slow (…L) and fast (…H) end
// motions: DXFLD, DZFLD the upper end relative to the lower end, DXBOT,
// DZBOT the lower end itself. An element on the seabed (at or below the
// touchdown element BOTELM, upper slope not above DSLOPE) and a straight
// element give zeros. LINCOM holds the line's work state at DPHLD and
// DPHLD2; CATCOM receives the upper end's derivatives and their JACOBY.
void ELMDMP(const double& TX, const double& DQF, const double& DQB, float& DISSIP, float& DISSP2,
            const std::int32_t& NQP, const std::complex<float>& DXFLDL, const std::complex<float>& DZFLDL,
            const std::complex<float>& DXBOTL, const std::complex<float>& DZBOTL, const std::complex<float>& DXFLDH,
            const std::complex<float>& DZFLDH, const std::complex<float>& DXBOTH, const std::complex<float>& DZBOTH,
            const std::int32_t& IELEM, const std::int32_t& BOTFLG);

// Y = integral over x from 0 to infinity of e^-x (sqrt(1 + DELTA x) - 1)^RNOVR2,
// the two parameters from LOCALC; a closed form for DELTA below 0.001, else
// an adaptive quadrature whose upper limit grows until the tail is below 1 %.
// Failures are reported on IOSCRN and stop the run.
void DMPINT(float& Y, const std::int32_t& IOSCRN);

// The integrand of DMPINT at X.
float SUBINT(float& X);

}  // namespace harlox
