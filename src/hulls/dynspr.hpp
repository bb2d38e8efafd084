// The wave-frequency mooring reaction of a moored body for one prescribed
// motion: per line the fairlead motion, the dynamic tension from the line
// model and the turn of the line's direction, summed into net complex forces
// and moments and reduced to springs and damping.
#pragma once

#include <complex>

namespace harlox {

// Offsets XOFF, YOFF, ZOFF (lengths) and XTOFF, YTOFF, ZTOFF (radians, about
// the point on the vertical axis at the waterline) at the frequency WFREQ;
// RANCQ the lines' anchor distances at equilibrium. Out: per motion whose
// offset is nonzero the spring (sum over the lines of |in-phase part| per unit
// offset) and damping (|quadrature part| per unit offset and frequency), and
// the signed net complex forces and moments; everything else 0. A line with
// DTFDXF 0 projects the motion on its tangent; divisions by a zero span, a
// zero derivative or a zero frequency give no contribution.
void DYNSPR(const float& XOFF, const float& YOFF, const float& ZOFF, const float& XTOFF, const float& YTOFF,
            const float& ZTOFF, const float& WFREQ, const float* RANCQ, float& XSPR, float& YSPR, float& ZSPR,
            float& XTSPR, float& YTSPR, float& ZTSPR, float& XDMP, float& YDMP, float& ZDMP, float& XTDMP,
            float& YTDMP, float& ZTDMP, std::complex<float>& CFNETX, std::complex<float>& CFNETY,
            std::complex<float>& CFNETZ, std::complex<float>& CTNETX, std::complex<float>& CTNETY,
            std::complex<float>& CTNETZ);

}  // namespace harlox
