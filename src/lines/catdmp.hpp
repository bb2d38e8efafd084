// The drag and kinetic-energy integrals of one catenary element whose ends
// move harmonically: over the suspended length, the cube and the square of
// the normal displacement amplitude, the square of the tangential one and,
// as an option, the square of the distance from an axis of out-of-plane
// rotation; the largest normal amplitude and the amplitudes at the upper end;
// and two complex integrals of the normal displacement.
//
// A point's displacement is the element's shape response to the motion of
// its upper end relative to its lower end (CATMOT) plus the rigid
// translation of the lower end. Simpson's rule runs over the slope from the
// lower to the upper end, the length growing by TX per unit slope.
#pragma once

#include <complex>
#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// Integrals over element IELEM of the line in LINCOM (catenary parameter TX,
// end slopes DQF upper and DQB lower, NQP points):
//   DISSIP  4/3 of the integral of |normal|^3,
//   KEELMT  integral of |normal|^2,  KEELML  integral of |tangential|^2,
//   KEOOP   integral of XLOC^2 R DXFCN (DO_OOP; XLOC from XBASE at the
//           lower end), else 0; DISOOP is always 0;
//   ADAMAX  largest |normal|; ADATOP, LONTOP |normal|, |tangential| at the
//           upper end;
//   CTZACC  integral of normal x cos phi; CTXACC (touchdown element only)
//           (IX^2 - IZ^2) / (2 IX) of the integrals of normal x sin phi and
//           normal x cos phi.
// DXFLD, DZFLD: motion of the upper end relative to the lower end; DXBOT,
// DZBOT: motion of the lower end. An element lying on the seabed returns
// zeros; a weightless element (straight, no catenary parameter) returns zero
// integrals and the amplitudes of its straight motion. ZBASE and NBUG are
// not used.
void CATDMP(const double& TX, const double& DQF, const double& DQB, float& DISSIP, float& DISOOP, float& KEELMT,
            float& KEELML, float& KEOOP, const float& XBASE, const float& ZBASE, const std::int32_t& NQP,
            const std::complex<float>& DXFLD, const std::complex<float>& DZFLD, const std::complex<float>& DXBOT,
            const std::complex<float>& DZBOT, float& ADAMAX, float& ADATOP, float& LONTOP, const std::int32_t& NBUG,
            const std::int32_t& IELEM, std::complex<float>& CTXACC, std::complex<float>& CTZACC,
            const std::int32_t& BOTFLG, const logical& DO_OOP);

}  // namespace harlox
