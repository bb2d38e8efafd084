// Spectra of the slowly varying wave-drift surge force, sway force and yaw
// moment of one wave system, by relative wave angle and difference
// frequency, for the squall program: a reflection-part file and a total
// file, kept from an earlier run while both carry the system's identity.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// The identity a term gives when it proves nothing (out of range or not a
// number): such a pair is always rebuilt.
inline constexpr std::int32_t kSaturatedIdentity = INT32_MIN;

// Writes the pair WrfSpec (reflection part) and WSpec (total) for the wave
// spectrum WPSD of the system heading WAVHDG (degrees): NANG + 1 relative
// angles DELDEG apart and NWT difference frequencies SLOFRQ_DELTA apart. The
// pair is written under the names + ".part" and put in place when complete,
// the reflection-part file last; an existing pair stays when both its
// headers carry WvID and ForceAllRebuilds is 0. LEGDRG 0 adds the wave-drag
// terms to the total. NWT above MAXLFREQ writes a notice, waits for a line
// from the keyboard and writes nothing.
void WRITE_LF_WAV_FRC_SPEC(std::string_view WrfSpec, std::string_view WSpec, const std::int32_t& WvID,
                           const std::int32_t& NANG, const std::int32_t& NWT, const std::int32_t& MAXLFREQ,
                           const float& DELDEG, const float& SLOFRQ_DELTA, const float* WPSD, const float& WAVHDG,
                           const float& VWDFAC, const float& BEAMCF, const float& BOWCF, const float& LWL,
                           const std::int32_t& LEGDRG, const std::int32_t& IDRIVE, const std::int32_t& dftIOunit,
                           const std::int32_t& totIOunit, const std::int32_t& ForceAllRebuilds,
                           const std::int32_t& EDUNIT, const std::int32_t& CMPUTR);

}  // namespace harlox
