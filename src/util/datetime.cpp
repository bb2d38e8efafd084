/*
 * Reads the local date and time of day from the platform clock and builds a busy wait on them.
 * QZDELAY polls both until the requested seconds have passed, burning processor time in CHEWIT
 * between polls.
 */
#include "util/datetime.hpp"

#include <cmath>

#include "platform/clock.hpp"

namespace harlox {

void QZDATE(std::int32_t& MM, std::int32_t& DD, std::int32_t& YYYY) {
  platform::LocalTime t = platform::clock().now();
  MM = t.month;
  DD = t.day;
  YYYY = t.year;
}

void QZTIME(std::int32_t& NMINS, std::int32_t& NSECS) {
  platform::LocalTime t = platform::clock().now();
  NMINS = t.hour * 60 + t.minute;
  NSECS = t.second;
}

void QZDELAY(std::int32_t& SECDLY, std::int32_t& NLOOP) {
  constexpr std::int32_t kDay = 86400;
  NLOOP = 0;
  // Writes the limit back to the caller's variable.
  if (SECDLY > kDay) SECDLY = kDay;
  if (SECDLY <= 0) return;
  std::int32_t mins = 0, secs = 0, mm = 0, dd = 0, yyyy = 0;
  QZTIME(mins, secs);
  QZDATE(mm, dd, yyyy);
  const std::int32_t start = mins * 60 + secs;
  const std::int32_t start_day = dd;
  std::int32_t elapsed = 0;
  do {
    QZTIME(mins, secs);
    QZDATE(mm, dd, yyyy);
    const std::int32_t now = mins * 60 + secs;
    CHEWIT(now);
    ++NLOOP;
    // A changed day adds 86400: from 86399 to 1 past midnight is 1 - 86399 + 86400 = 2 seconds.
    elapsed = now - start + (dd != start_day ? kDay : 0);
  } while (elapsed < SECDLY);
}

void CHEWIT(std::int32_t N) {
  float x = static_cast<float>(N);
  float y = x - 1.0f;
  x = std::cos(x);
  volatile float sink = ARCCOS(y / x);  // busy work only
  (void)sink;
}

float ARCCOS(float Y) {
  if (Y == 0.0f) return 1.5707964f;
  return std::atan2(std::sqrt(1.0f - Y * Y), Y);
}

}  // namespace harlox
