// The ship's added-mass and damping curve fits on its equivalent box: the
// ellipsoid surge and sway coefficients, the zero-frequency heave and pitch
// fits, their frequency dependence, the damping shapes, the forward-speed
// correction and the yaw shape factors. X is k x half the box length, Y
// k x half the beam.
#pragma once

#include <array>
#include <cstdint>

namespace harlox {

// The ellipsoid coefficients of SGSWMS depend on the box's proportions alone,
// and every response computation asks for the same two again (the heading
// scan of the statics makes hundreds). A coefficient whose integration wrote
// and read nothing (no warning of an eccentric body) is kept for the run.
struct ShipFitsKept {
  static constexpr std::int32_t kSlots = 4;
  std::array<std::uint32_t, kSlots> CARAT{};  // bits of the CARAT of each kept coefficient
  std::array<std::uint32_t, kSlots> BARAT{};  // bits of its BARAT
  std::array<std::int32_t, kSlots> MASMOM{};  // its MASMOM: 1 added mass, 2 added inertia
  std::array<float, kSlots> value{};          // the coefficient
  std::array<std::int32_t, kSlots> warned{};  // intervals its integration warned about (and paused on); 0 none
  std::int32_t kept = 0;                      // slots in use
  std::int32_t next = 0;                      // slot the next coefficient goes to
};
extern ShipFitsKept ship_fits_kept;
void reset_ship_fits_kept();

// Added-mass (MASMOM 1, box-corrected) or added-inertia (2) coefficient of an
// ellipsoid with semi-axes 1 (along the motion), BARAT and CARAT.
float SGSWMS(const float& CARAT, const float& BARAT, const std::int32_t& MASMOM, const std::int32_t& IOSCRN);
float FHEAVE(const float& X);  // zero-frequency heave added mass / SHIPL2^3, X = BLRAT
float FPITCH(const float& X);  // zero-frequency pitch added inertia / SHIPL2^5 (roll: / BEAM2^5, X = 1/BLRAT)
// Heave and pitch added mass and damping at FREQ and X = XVAR.
void DPMAS0(float& A33, float& A55, float& B33, float& B55, const float& FREQ, const float& XVAR,
            const float& HCONST, const float& HMAS0, const float& HMSRAT, const float& PCONST, const float& PMAS0,
            const float& PMSRAT);
float PMAS(const float& X, const float& PMSRAT);  // pitch added inertia over its zero-frequency value
float RMAS(const float& X, const float& RMSRAT);  // roll added inertia over its zero-frequency value (RMSRAT not read)
float HDMP(const float& X);                       // heave damping shape
float PDMP(const float& X);                       // pitch damping shape
float RDMP(const float& Y);                       // roll damping shape
float SDMP(const float& X);                       // surge and sway damping shape
// Forward-speed correction of the four values in place (U = VCOMP, the box
// length SHIPL of HIMEM).
void DAMMAS(float& A33, float& A55, float& B33, float& B55, const float& WENC2, const float& VCOMP);
float YAWDRG(const float& X, const float& Y);  // cos Y (X cos X - sin X)/X^2; -X cos Y/3 for |X| <= 1e-4
float YAWFKF(const float& X, const float& Y);  // the same with sin Y

}  // namespace harlox
