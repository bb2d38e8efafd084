// The environment side of the squall program's support files: the spectra
// (with the environment identity) and the heading-dependent load tables.
#pragma once

#include <cstdint>

namespace harlox {

// Writes the spectra files and the force tables of the active sources into
// "td_aux". waveEnvironID receives the environment identity, nAgnSpecSecs
// the whole seconds the spectra took; mapMakeSecs and linDampSecs belong to
// the mooring export and are not touched. VESANG has its entry value on
// return, and the transfer functions are those of the attack angles last
// evaluated.
void WRITE_SQUAL_ENV_DATA(std::int32_t& waveEnvironID, std::int32_t& nAgnSpecSecs, std::int32_t& mapMakeSecs,
                          std::int32_t& linDampSecs);

// Whole seconds from (M0 minutes, S0 seconds) to (M1, S1), both times of
// day; a span across midnight counts the day's 86,400 seconds.
std::int32_t elapsed_seconds(std::int32_t M0, std::int32_t S0, std::int32_t M1, std::int32_t S1);

}  // namespace harlox
