// The split of a line's end-to-end extension into its catenary part (the
// change of sag) and its elastic part (the stretch), with the mass and the
// drag of the line acting on the catenary part.
//
// Quadratic drag is replaced by the linear damper that dissipates the same
// energy per cycle at the motion amplitude, so even the linear form solves a
// small amplitude-consistency equation (in closed form); the nonlinear form
// adds a catenary stiffness that grows with the amplitude and finds the
// amplitude ratio by a root search on NULTMP.
#pragma once

#include <complex>
#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// The coefficients of the current problem, from CATSTR to its residual
// NULTMP (the root finder hands the residual only the unknown). They keep
// the values of the last call.
struct TMPCM2 {
  float BETACP;  // dynamic stiffness ratio 1 + KRAT - w^2 CATMASQ / KELAS
  float GMCOEF;  // square of the damping ratio CQCNST w / KELAS
  float DELCOF;  // amplitude coefficient of the catenary stiffness |SIGCAT A / KELAS|
};
extern TMPCM2 tmpcm2;
void reset_tmpcm2();

// Catenary part CYCAT and elastic part CYELAS of the extension CXTEND at
// WFREQ, the equivalent linear damping coefficient CQCNST at its amplitude
// and the amplitude ratio XCAT = |CYCAT| / |CXTEND|. SIGCAT and PARITQ (+1
// stretching, -1 slackening) enter the nonlinear form (NLCAT) only. A failed
// root search of that form writes its message on IOSCRN, pauses (not in a
// silent run) and stops the run with the error status; so does a problem
// with neither stiffness nor damping left to carry the catenary motion.
void CATSTR(const float& WFREQ, const std::complex<float>& CXTEND, const float& SIGCAT, const float& PARITQ,
            const float& CATMASQ, const float& CQUAD, std::complex<float>& CYCAT, std::complex<float>& CYELAS,
            const float& KRAT, const float& KELAS, float& CQCNST, float& XCAT, const std::int32_t& IOSCRN,
            const std::int32_t& KBD, const logical& NLCAT, const std::int32_t& CREATR, const std::int32_t& ILINE);

// Residual of the nonlinear amplitude equation at the ratio X:
// 1 - X^2 ((DELCOF X + BETACP)^2 + GMCOEF X^2).
float NULTMP(float& X);

}  // namespace harlox
