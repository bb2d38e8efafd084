/*
 * Supplies the time of day through one replaceable clock, a SystemClock until set_clock installs
 * another.
 */
#include "platform/clock.hpp"

#include <ctime>

namespace harlox::platform {

LocalTime SystemClock::now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

LocalTime SteppingClock::now() {
  // The reading is the moment before the step: from 23:59:50 with a step of 20, the first call
  // gives 23:59:50 and the second 00:00:10 of the next day.
  LocalTime r = t_;
  ++readings_;
  std::tm tm{};
  tm.tm_year = t_.year - 1900;
  tm.tm_mon = t_.month - 1;
  tm.tm_mday = t_.day;
  tm.tm_hour = t_.hour;
  tm.tm_min = t_.minute;
  tm.tm_sec = t_.second + step_;
  std::time_t t = ::timegm(&tm);  // normalises in UTC: no daylight-saving jumps
  std::tm n{};
  ::gmtime_r(&t, &n);
  t_ = {n.tm_year + 1900, n.tm_mon + 1, n.tm_mday, n.tm_hour, n.tm_min, n.tm_sec};
  return r;
}

namespace {
std::unique_ptr<Clock>& slot() {
  static std::unique_ptr<Clock> c = std::make_unique<SystemClock>();
  return c;
}
}  // namespace

Clock& clock() { return *slot(); }

// Pass a real object, since clock() dereferences it unchecked.
std::unique_ptr<Clock> set_clock(std::unique_ptr<Clock> c) {
  std::unique_ptr<Clock> old = std::move(slot());
  slot() = std::move(c);
  return old;
}

}  // namespace harlox::platform
