// Local date and time of day, and a busy wait on the wall clock.
#pragma once

#include <cstdint>

namespace harlox {

void QZDATE(std::int32_t& MM, std::int32_t& DD, std::int32_t& YYYY);
void QZTIME(std::int32_t& NMINS, std::int32_t& NSECS);
void QZDELAY(std::int32_t& SECDLY, std::int32_t& NLOOP);
void CHEWIT(std::int32_t N);
float ARCCOS(float Y);

}  // namespace harlox
