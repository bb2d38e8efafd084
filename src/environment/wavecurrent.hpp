// Linear waves in a uniform current: the wave number of a given absolute
// frequency on finite depth, the group speed the drift coefficients use, and
// the refraction of a wave into the modified current beside a hull.
#pragma once

#include <cstdint>

namespace harlox {

// Non-dimensional wave number WVVEC = k*h of the absolute frequency
// OMEGA = omega*sqrt(h/g) in the current CURCST = U/sqrt(g*h) (nonzero, U
// along the waves), the root of (OMEGA - CURCST*kh)**2 = kh*tanh(kh) above 0
// and below the wave number where the current-relative frequency vanishes
// (the bracket is doubled up to 20 times). 0 when no wave exists. An
// iteration failure of the root finder stops the program after its message.
// Uses both words of LOCALCS.
void WAVCURVEC(const float& OMEGA, const float& CURCST, float& WVVEC);
// (OMEGATMP - CURTMP*X)**2 - X*tanh(X), with the two words of LOCALCS.
float DISPRS2(const float& X);
// Group speed 0.5*sqrt(G/WK) (negative when W < 0) times 1 + 2kh/sinh(2kh),
// the factor dropped above kh = 30. The speed factor is the deep-water one on
// purpose: 2*sqrt(WK/G)*GRPVEL is then exactly the finite-depth factor.
float GRPVEL(const float& WK, const float& W, const float& DEPTH, const float& G);
// The root YY of VKYFUN between 0 and GUESSH; 0 when the bracket holds no
// sign change. An iteration failure stops after its message on IOSCRN and
// the pause.
void GETVKY(float& YY, const float& GUESSH, const std::int32_t& IOSCRN, const std::int32_t& KBD);
// 1 - (YY**2 + ALPHAX**2)**0.25 - BETAX*YY, with ALPHAX and BETAX of LOCALQ.
float VKYFUN(const float& YY);

}  // namespace harlox
