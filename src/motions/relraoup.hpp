// The relative-heading update: the responses of the current vessel at a new
// vessel heading for every active wave system (sea, swell, second swell),
// recomputed through the hull model or the user's transfer functions, or
// restored from the copy kept at the last recomputation, followed by the
// wave-frequency transfer quantities of PASCOM.
#pragma once

#include <complex>
#include <cstdint>
#include <string>

#include "util/farray.hpp"
#include "util/logical.hpp"

namespace harlox {

// Wave systems.
inline constexpr std::int32_t kWaveSea = 1;
inline constexpr std::int32_t kWaveSwell = 2;
inline constexpr std::int32_t kWaveSwell2 = 3;

// Modes of the kept responses, in the order surge, sway, heave, roll, pitch, yaw.
inline constexpr std::int32_t kModes = 6;

// Largest heading change (radians) and draft-offset change (ft, one length
// in both unit systems) at which the kept responses are still taken.
inline constexpr float kReuseHeading = 0.02f;
inline constexpr float kReuseDraftFeet = 0.2f;

// Modes of ITYPFLG.
inline constexpr std::int32_t kEachOwnHeading = 1;  // each wave system at its own heading
inline constexpr std::int32_t kGivenHeading = 0;    // every wave system at RELDEG, then the sea/swell column copy

// What the update keeps between calls, per wave system: the vessel heading
// and draft offset of its last recomputation and its responses then.
struct RelraoupKept {
  FArray<float, 3> LAST_VESANG;       // vessel heading at the last recomputation, radians in [0, 2 pi)
  FArray<float, 3> LAST_DELTA_DRAFT;  // PASCOM DELTA_DRAFT at the last recomputation, length
  FArray<logical, 3> SAVED;           // 1 once the wave system's responses are kept
  FArray<std::complex<float>, 100, kModes, 3> SAVED_RAOS;  // (frequency, mode, wave system) kept responses per unit amplitude
};
extern RelraoupKept relraoup_kept;
void reset_relraoup_kept();

// RELDEG: relative wave heading, degrees (with ITYPFLG 1 overwritten by each
// active wave system's own, the last one's left on return); TNKANG: vessel
// heading, radians, in the frame of the wave headings; DOSPEC: the motion
// statistics are wanted too (they are cleared first, so that they describe
// this call's wave systems only); FORCE_NEW_RAO: recompute whatever the
// reuse test says. The case's VGLDIR has its entry value on return.
void RELRAOUP(float& RELDEG, const float& TNKANG, const std::int32_t& ITYPFLG, const logical& DOSPEC,
              const logical& FORCE_NEW_RAO);

// Name of the user transfer-function file of a vessel role, blank-padded to
// 13 characters: "UBUOYRAO.txt"/"UTANKRAO.txt" (creator 13, role 2/other),
// "UTUGSRAO.txt"/"UBARGRAO.txt" (creator 10), else "USERRAOS.txt".
void USRDATSEL(const std::int32_t& CREATR, const std::int32_t& ISPM, std::string& USRDAT);

}  // namespace harlox
