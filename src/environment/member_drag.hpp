// Wave drag of the wave-piercing members of a semisubmersible-like hull:
// the broad-band Gaussian preparation (mean and slowly varying square-law
// drag over the draft and in the splash zone, with the hull's mean and slowly
// varying wave drift) and the narrow-band estimate of the submerged drag at
// the spectral peak. Results are per unit drag constant and member size.
#pragma once

#include <complex>
#include <cstdint>
#include <string_view>

#include "util/logical.hpp"

namespace harlox {

// Most depth points of the draft quadrature.
inline constexpr std::int32_t kMostDepthPoints = 31;

// The Gaussian drag integrals of a unit-variance variable with mean M:
// I0 = s (E[u|u|] - M|M|), I1 = 2 s E[|u|], I2 - I0 = 2 s erf(M/sqrt 2),
// s = sqrt(2 pi); their limits beyond |M| = 8.
void ISUB_N_GET(float& I0, float& I1, float& I2, float& IP0, const float& M, const std::int32_t& NXP);
// Current component along the wave heading WAVHDG (degrees) at depth Z below
// the surface, knots, from the surface values and the profile (headings
// interpolated along the shorter arc).
float GET_VCX_LOC(const float& Z, const float& CURSPD, const float& CURHDG, const float& WAVHDG,
                  const float* DPTHIPF, const float* VELIPF, const float* CURHDGPF, const std::int32_t& NCURNTPF);
// Drift coefficient at grid point IW aligned with the energy flux of the
// waves on the current, and the flux direction from the wave direction.
void DFC_ALIGN(float& DRFTC_TOT, float& FLUXANG_TO_WVK, const std::int32_t& IW, const std::int32_t& DOUSER,
               std::string_view USERDAT, const float& COSTHETACW, const float& SINTHETACW, const float& RELANG,
               std::string_view CLDBY, const std::int32_t& IWAVID);
// |H(Z1) conj H(Z2)|^2 of the relative-velocity transfer functions at two
// depths (magnitudes R1, R2, phases PQ1, PQ2 without the position term).
float RAOFUN_Z(const float& K, const float& XCOL, const float& Z1, const float& Z2, const float& R1, const float& PQ1,
               const float& R2, const float& PQ2);
// RAOFUN_Z with one magnitude and phase at both depths.
float RAOFUN(const float& K, const float& XCOL, const float& Z1, const float& Z2, const float& RAOIN,
             const float& PHASEIN);
// In-phase part exp(K Z) + RAOIN sin(K XCOL + PHASEIN).
float REL_RAO(const float& K, const float& Z, const float& XCOL, const float& RAOIN, const float& PHASEIN);

// The broad-band preparation of one member in one wave system. NDEPTHQ
// above 31 becomes 31. The six slowly varying densities are left as they
// were when LVARST is 0. Lengths ft or m by the case's units. Arguments, in
// order:
//   WC              difference frequency of the densities, rad/s
//   FSURF, FSUB     out: mean drag integrals of the surface zone and of the
//                   submerged part, per unit drag constant and member size
//                   (the member model scales them)
//   FWDRFT_PAR, FWDRFT_PRP  out: wave drift integrals along and across the
//                   waves, the same for every member
//   FLXANG_AVG      out: atan2(FWDRFT_PRP, FWDRFT_PAR), radians
//   SFX_RR, SFX_BB, SFX_WD  out: spectral densities at WC of the surface-zone
//                   drag, the submerged drag and the drift part, per rad/s
//   SFX_BR, SFX_WB, SFX_WR  out: cross densities at WC: submerged with
//                   surface zone, drift with submerged, drift with surface
//                   zone, per rad/s
//   VS_COR          out: correlation of the relative velocity with the wave
//                   elevation at the surface, -1 to 1
//   LVARST          0: leave the densities as they were
//   PSD             wave spectrum on the wave grid, length^2 s/rad
//   SIG0WV          standard deviation of the wave elevation, length
//   VCXQ            current component along the waves, length per second
//   XCOL            member position along the wave direction, negated, length
//   EFF_ROT_CTR     height of the effective centre of rotation, length
//   H_RAO, A_RAO    the wave system's horizontal and angular motion transfer
//                   functions on the wave grid (length and radians per unit
//                   wave amplitude)
//   NXP             quadrature nodes of the Gaussian integrals
//   DOUSER          1: the user drift table USERDAT, else 0
//   DRFTYP          drift model code; not read
//   USERDAT         name of the user drift table (13 characters)
//   RELANG          wave direction relative to the vessel, radians
//   FRSTIM          first-call flag of the drift coefficients; not read
//   CLDBY           the caller's name for the messages (6 characters)
//   COSTHETACW, SINTHETACW  cosine and sine of the current direction
//                   relative to the waves
//   WAVHDG_LOC      wave heading, degrees
//   IWAVID          wave system: 1 sea, 2 swell, 3 second swell
//   NDEPTHQ         in/out: depth points over the draft (at most 31)
void G_FRC_PREP(float& WC, float& FSURF, float& FSUB, float& FWDRFT_PAR, float& FWDRFT_PRP, float& FLXANG_AVG,
                float& SFX_RR, float& SFX_BB, float& SFX_WD, float& SFX_BR, float& SFX_WB, float& SFX_WR,
                float& VS_COR, const std::int32_t& LVARST, const float* PSD, const float& SIG0WV, const float& VCXQ,
                const float& XCOL, const float& EFF_ROT_CTR, const std::complex<float>* H_RAO,
                const std::complex<float>* A_RAO, const std::int32_t& NXP, const std::int32_t& DOUSER,
                const std::int32_t& DRFTYP, std::string_view USERDAT, const float& RELANG, const logical& FRSTIM,
                std::string_view CLDBY, const float& COSTHETACW, const float& SINTHETACW, const float& WAVHDG_LOC,
                const std::int32_t& IWAVID, std::int32_t& NDEPTHQ);

// Narrow-band submerged drag at the spectral peak: magnitude of the relative
// velocity transfer function, the cycle-averaged drag increase
// mean((1 + a cos t)|1 + a cos t|) - 1, its integral over the draft for one
// amplitude X (in units of SIG0WV), and its Rayleigh averages (mean, and
// weighted for the slowly varying drag).
float F_SUB_Z(const float& R, const float& PHI1, const float& Q);
float FCF_SUB_EXACT(const float& AA);
float SUB_SURF_DRAG_Z(const float& X, const std::complex<float>& HOR_WAV_RAO, const std::complex<float>& ANG_WAV_RAO,
                      const float& PHSHFT_W, const float& EFF_ROT_CTR, const float& WAVHDG_LOC, const float& SIG0WV,
                      const float& WPK_NB, const float& WAVK, std::int32_t& NDEPTHQ);
float FCF_SUB_Z(const std::complex<float>& HOR_WAV_RAO, const std::complex<float>& ANG_WAV_RAO, const float& PHSHFT_W,
                const float& EFF_ROT_CTR, const std::int32_t& NXP, const float& WAVHDG_LOC, const float& SIG0WV,
                const float& WPK_NB, const float& WAVK, std::int32_t& NDEPTHQ);
float GISUB_Z(const std::complex<float>& HOR_WAV_RAO, const std::complex<float>& ANG_WAV_RAO, const float& PHSHFT_W,
              const float& EFF_ROT_CTR, const std::int32_t& NXP, const float& WAVHDG_LOC, const float& SIG0WV,
              const float& WPK_NB, const float& WAVK, std::int32_t& NDEPTHQ);

}  // namespace harlox
