// Wave drift of one wave system on a vessel: the drift coefficient of one
// component by model with the wave-current interaction around it (Doppler
// wave number, energy-flux enhancement and direction, near-hull refraction,
// finite-depth factor), the coefficient-weighted spectral integrals of the
// mean and slowly varying drift force, and the group speeds of wave-drift
// damping.
//
// The coefficient is evaluated in sweeps over the frequency grid: the caller
// sets FRSTIM true and calls DRFTC for IW = 1 .. NWP with one component,
// model, attack angle and wave system. Sweeps must not be interleaved.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "records/himem.hpp"

#include "util/ftext.hpp"
#include "util/logical.hpp"

namespace harlox {

// Drift coefficient of component LCOMP (1 surge, 2 sway, 3 yaw) at grid
// point IW for the model DRFTYP (DOUSER 1: the user table USERDAT), waves
// coming from RELANG (radians, relative to the bow). CLDBY is the caller's
// name ("DRIFTF", "GRPSPD", "DRAGF "); IWAVID the wave system (1 sea, 2 and
// 3 swells). 0 where no wave runs against the current.
float DRFTC(const std::int32_t& LCOMP, const std::int32_t& IW, const std::int32_t& DOUSER,
            const std::int32_t& DRFTYP, std::string_view USERDAT, const float& RELANG, logical& FRSTIM,
            std::string_view CLDBY, const std::int32_t& IWAVID);

// The user drift table of the vessel analysed, by creator code and role;
// the generic "DRFTCOFS.txt" for any other creator or role.
FText<13> user_drift_table_name(std::int32_t creator, std::int32_t role);

// The drift model of component LCOMP of the vessel analysed (its 4-bit code
// in LWVCOF) and, for the user table (code 1), the table's name; otherwise
// the name is "Not Defined".
struct DriftModelChoice {
  std::int32_t DRFTYP;  // drift model code
  std::int32_t DOUSER;  // 1 for the user table, else 0
  FText<13> USERDAT;    // user table name, blank-padded
};
DriftModelChoice drift_model_choice(std::int32_t LCOMP);

// The coefficient-weighted spectrum C*PSD of one DRIFTF sweep, kept so that
// the wave drag of the same component, attack angle, spectrum and wave system
// (DRAGF, right after) need not sweep the coefficients again. Kept only when
// the sweep wrote and read nothing: a sweep that warns or asks is made again.
struct DriftWeighted {
  bool kept = false;           // TPSD holds the sweep below
  std::int32_t LCOMP = 0;      // component of the sweep
  float RELANG = 0.0f;         // attack angle of the sweep, radians
  std::int32_t IWAVID = 0;     // wave system of the sweep
  const float* PSD = nullptr;  // the spectrum weighted
  float TPSD[kNarray] = {};    // PSD times the drift coefficient per grid point
  // Whether this holds the sweep of these arguments.
  bool holds(std::int32_t lcomp, float relang, std::int32_t iwavid, const float* psd) const {
    return kept && LCOMP == lcomp && std::bit_cast<std::uint32_t>(RELANG) == std::bit_cast<std::uint32_t>(relang) &&
           IWAVID == iwavid && PSD == psd;
  }
};

// LVARST 0: integral of C*PSD over the grid (signed); else the slowly varying
// density |GET_GVAR| of C*PSD at the difference frequency WC (a negative WC
// is replaced by its size). LCOMP is also the position of the model code in
// LWVCOF. LSPREAD has no effect.
// KEEP, when given, receives the weighted spectrum of the sweep.
float DRIFTF(const std::int32_t& LVARST, const std::int32_t& LCOMP, const float& RELANG, const float* PSD, float& WC,
             const logical& LSPREAD, const std::int32_t& IWAVID, DriftWeighted* KEEP = nullptr);

// Group speed at the grid frequency where |PSD*C| peaks (IPEAK, the lowest
// index among equal peaks); 0 with IPEAK 0 when the grid is empty.
float GRPSPD(const float* PSD, const std::int32_t& LCOMP, const float& RELANG, std::int32_t& IPEAK,
             const std::int32_t& IWAVID);
// d(omega)/dk of omega**2 = G*K*tanh(K*DEPTH) at (W, K); 0.5*W/K above kh 30.
float GROUPSPD(const float& W, const float& K, const float& DEPTH, const float& G);

// The horizontal relative-motion factor RLRAOH2 of wave system IWAVID at
// wave number k, linear between the grid's wave numbers and the end value
// beyond them.
float relative_motion_factor(float k, std::int32_t IWAVID);

// The state one sweep of DRFTC keeps between its calls.
struct DriftSweep {
  logical MODFLX;      // near-hull current modification allowed
  float FRQSCL;        // frequency scale of the vessel, rad/s
  float RELHALF;       // hull opacity at the reference wave number
  float WDCNST;        // sqrt(DEPTH/G), s
  float RELHDG;        // wave travel direction relative to the vessel, radians
  float SRWVHD;        // sin RELHDG
  float CRWVHD;        // cos RELHDG
  float TMPCSP;        // current speed, length/s
  float TMPHDG;        // current direction relative to the vessel, radians
  float CURCMP;        // current component along the wave travel direction, length/s
  float CRXCMP2;       // ambient current along the vessel x axis, length/s
  float CRYCMP2;       // ambient current along the vessel y axis, length/s
  float CRXCMPDN;      // near-hull current x, downstream side, length/s
  float CRYCMPDN;      // near-hull current y, downstream side, length/s
  float CRXCMPUP;      // near-hull current x, upstream side, length/s
  float CRYCMPUP;      // near-hull current y, upstream side, length/s
  float SMNGFC;        // heading sign-and-magnitude factor of the component
  float ANGFCQ;        // heading factor of the final coefficient
  float FYENDK;        // sway heading term of the tanker models
  float FYBFAC;        // sway bow term of the tanker models
  float CUBFC2;        // yaw bow-and-stern term of the 2001 tanker
  float FLXANG1;       // attack angle of the wave energy flux after near-hull refraction, radians
  float FLXANG2;       // attack angle of the wave energy flux in the ambient current, radians
};
extern DriftSweep drift_sweep;
void reset_drift_sweep();

}  // namespace harlox
