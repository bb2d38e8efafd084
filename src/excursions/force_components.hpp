// The low-frequency force components and the directional statistics of the
// motion they drive.
//
// The 13 components, always in this order: 1 net environmental load, 2 wind,
// 3 current, 4 sea wave drift, 5 first swell drift, 6 sea wave drag, 7 first
// swell drag, 8 to 10 user forces 1 to 3, 11 current load on the lines,
// 12 second swell drift, 13 second swell drag. Each source is taken to move
// the vessel along the line of its mean force, uncorrelated with the others.
// The deviations read from EQUILB are standard deviations: these routines run
// after the report stage's conversion of the solver's variances.
//
// A user force counts only when its switch is on and so are those of the
// forces before it (force 2 needs force 1, force 3 needs force 2). Its
// components are in vessel axes when its frame code is 1, else in global
// axes, turned into vessel axes by the mean heading EQUILB VESANG.
#pragma once

#include "util/farray.hpp"

namespace harlox {

// The direction of the plane vector (X, Y): atan2(Y, X) in (-pi, pi], and 0
// for the zero vector.
float GETANG(const float& X, const float& Y);

// The 13-component table. F_MAG, PHIF_V (vessel axes, (-pi, pi]; component
// 11 in [0, 2 pi)) and PHIF_NM (normal-mode axes, [0, 2 pi)) are written
// whole; of the deviations SIGMTN, SIGYLO, SIGYHI (modes 1, 2, 3) only the
// user-force elements 8 to 10, the caller fills the others. 13 reals each.
void GET_ENV_F_ARRAYS(float* F_MAG, float* PHIF_V, float* PHIF_NM, float* SIGMTN, float* SIGYLO,
                      float* SIGYHI);

// VAR_TOTL: the variance of the low-frequency motion along THETA_LINE
// (radians, vessel axes) from the eleven sources (the 13 components less the
// net load and the current on the lines), the mode-1 deviations scaled by
// SRG_FAC and the mode-2 ones by SWY_FAC. Length squared.
void VAR_ALIGNED(float& VAR_TOTL, const float& THETA_LINE, const float& SRG_FAC, const float& SWY_FAC);

// The roll and pitch deviations of the nine sources wind to user force 3
// (scaled by ROL_FAC and PIT_FAC) projected on the axis pair turned by
// THETA_ROT: SIGR_OUT along the first axis, SIGP_OUT along the second;
// element 1 the total of the sources as uncorrelated, elements 2 to 10 the
// sources (10 reals each). VTCRRS and VTCRPS are not used.
void PR_SIG_ROT(float* SIGR_OUT, float* SIGP_OUT, const float& THETA_ROT, const float& ROL_FAC,
                const float& PIT_FAC, const float& VTCRRS, const float& VTCRPS);

}  // namespace harlox
