// Steady environmental loads on the vessel as functions of its heading, for
// the squall program: the evaluation over a list of attack angles, the
// table writer, and two report pages that no stage calls.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/logical.hpp"

namespace harlox {

// Entries of each source array.
inline constexpr int kForceTableEntries = 361;

// Component IXYZ (1 surge force, 2 sway force, 3 yaw moment about x =
// YAWARM) of every source at the attack angles SLO_ATTAQ(1..NUMSLOQ)
// (LANGARRQ nonzero) or at the generated angles from STARTA in steps of
// SLOINC: the net load, the wind and current coefficients (load per squared
// speed), the mean drift and the drag of the three wave systems and the
// external load. VESANG is restored; the transfer functions are left at the
// last heading. IOUNIT nonzero lists one line per heading there.
void GET_LF_NET_FORCES(const std::int32_t& IOUNIT, const std::int32_t& IXYZ, float* FNET_ARR, float* FWND_ARR,
                       float* FCRNT_ARR, float* FWVDFT_ARR, float* FWVDRG_ARR, float* FSWLDFT_ARR,
                       float* FSWLDRG_ARR, float* FSWLDFT_ARR2, float* FSWLDRG_ARR2, float* FEXT_ARR,
                       const std::int32_t& NUMSLOQ, const float* SLO_ATTAQ, const std::int32_t& LANGARRQ,
                       const float& STARTA);

// One source table on IOUNIT: the count, then a row per angle of the
// environment's heading relative to the vessel and the three loads
// (divided by STRENGTH squared when SCALED), the last row carrying the
// first entry's loads.
void WRITE_LF_FRC_PGS(const std::int32_t& IOUNIT, const std::int32_t& NUMSLOQ, const float& DELTA_ANG,
                      const float* GLOB_VES_ATTACK_ANG, const float* FXTMP, const float* FYTMP, const float* MZTMP,
                      const float& STRENGTH, const float& ENV_HEADING, const float& VESANG_DEG,
                      const logical& SCALED);

// The environmental force and moment summary page.
void WRITE_LF_NET_FRC_PG(const std::int32_t& IOUNIT, const std::int32_t& LANGARRQ, const std::int32_t& NUMSLOQ,
                         const float& SLOINCQ, const float& STARTA, const float* GLOB_VES_ATTACK_ANG,
                         const float* FXTMP, const float* FYTMP, const float* MZTMP, const float& VESMOMQ,
                         std::string_view TUNIT, std::string_view MUNIT, std::string_view AUNIT,
                         std::string_view GLBVES);

// A wind coefficient table against the wind's heading relative to the
// vessel.
void WRITE_LF_WND_FRC_PG(const std::int32_t& IOUNIT, const std::int32_t& NUMSLOQ, const float& DELTA_ANG,
                         const float* SLOHDGQ, const float* FXTMP, const float* FYTMP, const float* MZTMP,
                         const float& WNDSPD, const float& WNDHDG, const float& VESANG_DEG);

}  // namespace harlox
