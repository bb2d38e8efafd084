#include "lowfreq/user_forces.hpp"

#include <cmath>
#include <cstdint>

#include "lowfreq/wind_damping.hpp"
#include "records/equilb.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"

namespace harlox {

namespace {

constexpr float kPi = 3.1415927f;
// Share of the force damping that acts in roll and pitch through the lever.
constexpr float kLeverDamping = 0.02f;
// Slots of the first force's damping ratio and variance term in a mode
// record; forces 2 and 3 follow each.
constexpr int kFirstForceDampingSlot = 28;
constexpr int kFirstForceVarianceSlot = 31;
constexpr int kForces = 3;
constexpr int kModes = 5;

// The inputs of one force of the vessel block, as the case holds them.
struct ForceInputs {
  std::int32_t on;
  std::int32_t CRDSYS;
  float XVFRC, YVFRC, XVLOC, ZVLOC, SPECF, SPECM, FEXDP, MEXDP;
};

ForceInputs force_inputs(const VesselBlock& v, int n) {
  switch (n) {
    case 1:
      return {v.AUXFRC, v.CRDSYS, v.XVFRC, v.YVFRC, v.XVLOC, v.ZVLOC, v.SPECF1, v.SPECM1, v.FEXDP1, v.MEXDP1};
    case 2:
      return {v.AXFC2, v.CRDS2, v.XVFRC2, v.YVFRC2, v.XVLOC2, v.ZVLOC2, v.SPECF2, v.SPECM2, v.FEXDP2, v.MEXDP2};
    default:
      return {v.AXFC3, v.CRDS3, v.XVFRC3, v.YVFRC3, v.XVLOC3, v.ZVLOC3, v.SPECF3, v.SPECM3, v.FEXDP3, v.MEXDP3};
  }
}

float& damping_member(int mode, int force) {
  return equilb.mode_record(mode)(kFirstForceDampingSlot + force - 1);
}

float& variance_member(int mode, int force) {
  return equilb.mode_record(mode)(kFirstForceVarianceSlot + force - 1);
}

// The ratios into the totals, and the spectral levels into response
// variance times damping: pi S / (2 M^2 w^3).
void book_force(const QdynamWork& w, int n) {
  EQUILB& e = equilb;
  e.GAMTOT() += damping_member(1, n);
  e.GMTOT2() += damping_member(2, n);
  e.GMTOT3() += damping_member(3, n);
  e.GMTOT4() += damping_member(4, n);
  e.GMTOT5() += damping_member(5, n);
  variance_member(1, n) = share_or_zero(kPi * variance_member(1, n), 2.0f * w.SRGCST);
  variance_member(2, n) = share_or_zero(kPi * variance_member(2, n), 2.0f * w.SWYCST);
  variance_member(3, n) = share_or_zero(kPi * variance_member(3, n), 2.0f * w.YAWCST);
  if (tpcm.SIMTYP() == kCreatorSpar) {
    variance_member(4, n) = share_or_zero(kPi * variance_member(4, n), 2.0f * w.ROLCST);
    variance_member(5, n) = share_or_zero(kPi * variance_member(5, n), 2.0f * w.PITCST);
  }
}

}  // namespace

void AUXFUP(float& GM1UF, float& GM2UF, float& GM3UF, float& GM4UF, float& GM5UF, float& VR1UF, float& VR2UF,
            float& VR3UF, float& VR4UF, float& VR5UF, const float& EMSURG, const float& EMASSW, const float& EMI,
            const float& EMI4, const float& EMI5, const float& SPMARM, const logical& LSPM, const logical& LEGACY,
            const float& WSURG, const float& WSWAY, const float& WYAW, const float& VESANG,
            const float& V_COS_OFSET, const float& V_SIN_OFSET, const float& VTCRPS, const float& VTCRRS,
            const std::int32_t& CRDSYS, const float& XVFRC, const float& YVFRC, const float& SPECF,
            const float& SPECM, const float& XVLOC, const float& ZVLOC, const float& FEXDP, const float& MEXDP,
            const std::int32_t& CREATR) {
  float FRCVX = XVFRC;
  float FRCVY = YVFRC;
  if (CRDSYS == 0) {
    FRCVX = XVFRC * std::cos(VESANG) + YVFRC * std::sin(VESANG);
    FRCVY = -XVFRC * std::sin(VESANG) + YVFRC * std::cos(VESANG);
  }
  float FACX = 0.0f, FACY = 0.0f, FACSGD = 0.0f, FACSWD = 0.0f;
  if (LEGACY == 0 || LSPM != 0) {
    FACX = -(V_COS_OFSET * FRCVX + V_SIN_OFSET * FRCVY);
    FACY = V_SIN_OFSET * FRCVX - V_COS_OFSET * FRCVY;
    FACSGD = FACX;
    FACSWD = FACY;
  } else {
    FACX = FRCVX;
    FACY = FRCVY;
    const float ATAK_ANG = (FACX != 0.0f || FACY != 0.0f) ? std::atan2(FACY, FACX) + kPi : 0.0f;
    FACSGD = FACX * std::cos(ATAK_ANG);
    FACSWD = FACY * std::sin(ATAK_ANG);
  }
  const float FRCT = std::sqrt(FACX * FACX + FACY * FACY);

  GM3UF = share_or_zero(MEXDP, WYAW * EMI);
  VR3UF = SPECM;
  GM1UF = GM2UF = GM4UF = GM5UF = 0.0f;
  VR1UF = VR2UF = VR4UF = VR5UF = 0.0f;
  // A force without a mean direction gives only its yaw terms.
  if (FRCT == 0.0f) return;

  // On a single-point mooring mode 2 swings about the mooring point: the
  // force and its damping act on the arm from there, squared. SPMARM carries
  // the mooring point's side, so the arm is the distance on either side.
  const float arm = XVLOC - SPMARM;
  const float SPMFAC = LSPM != 0 ? arm * arm : 1.0f;
  GM1UF = share_or_zero(FEXDP, WSURG * EMSURG);
  GM2UF = share_or_zero(FEXDP * SPMFAC, WSWAY * EMASSW);
  const float cx = FACX / FRCT;
  const float cy = FACY / FRCT;
  VR1UF = SPECF * cx * cx;
  VR2UF = SPECF * SPMFAC * cy * cy;
  const float yaw = XVLOC * FACSWD / FRCT;
  VR3UF = SPECM + SPECF * yaw * yaw;

  if (CREATR != kCreatorSpar) return;
  const float ZP = ZVLOC - VTCRPS;
  const float ZR = ZVLOC - VTCRRS;
  const float FACP = ZP * ZP * std::fabs(FACSGD / FRCT);
  const float FACR = ZR * ZR * std::fabs(FACSWD / FRCT);
  GM4UF = share_or_zero(kLeverDamping * FEXDP * FACR * EMASSW, EMI4);
  GM5UF = share_or_zero(kLeverDamping * FEXDP * FACP * EMSURG, EMI5);
  VR4UF = SPECF * FACR * std::fabs(cx);
  VR5UF = SPECF * FACP * std::fabs(cy);
}

void user_forces_stage(QdynamWork& w) {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  const EQUILB& e = equilb;
  const PASCOM& p = pascom;
  // The mooring point's x on the vessel's axis at the swing's arm.
  const float arm = w.SPMSIDE * w.SPMARM;
  for (int n = 1; n <= kForces; ++n) {
    const ForceInputs f = force_inputs(v, n);
    if (f.on == 0) {
      // Off for this vessel: nothing of the other vessel's pass stays.
      for (int mode = 1; mode <= kModes; ++mode) damping_member(mode, n) = variance_member(mode, n) = 0.0f;
      continue;
    }
    const logical LEGACY = w.LEGACY ? 1 : 0;
    AUXFUP(damping_member(1, n), damping_member(2, n), damping_member(3, n), damping_member(4, n),
           damping_member(5, n), variance_member(1, n), variance_member(2, n), variance_member(3, n),
           variance_member(4, n), variance_member(5, n), e.EMSURG(), e.EMASSW(), e.EMI(), e.EMI4(), e.EMI5(),
           arm, v.LSPM, LEGACY, e.WSURG(), e.WSWAY(), e.WYAW(), e.VESANG, w.V_COS_OFSET, w.V_SIN_OFSET,
           p.VTCRPS, p.VTCRRS, f.CRDSYS, f.XVFRC, f.YVFRC, f.SPECF, f.SPECM, f.XVLOC, f.ZVLOC, f.FEXDP, f.MEXDP,
           t.SIMTYP());
    book_force(w, n);
  }
}

}  // namespace harlox
