// Local date and time of day, behind an object that tests can replace.
#pragma once

#include <memory>

namespace harlox::platform {

struct LocalTime {
  int year;    // four digits
  int month;   // 1 to 12
  int day;     // 1 to 31
  int hour;    // 0 to 23
  int minute;  // 0 to 59
  int second;  // 0 to 59
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime now() = 0;
};

class SystemClock final : public Clock {
 public:
  LocalTime now() override;
};

// Always the same moment.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(LocalTime t) : t_(t) {}
  LocalTime now() override { return t_; }
  void set(LocalTime t) { t_ = t; }

 private:
  LocalTime t_;
};

// Starts at a moment and moves on by `step` seconds at every reading, across
// midnight and month ends; for code that polls the clock.
class SteppingClock final : public Clock {
 public:
  SteppingClock(LocalTime start, int step) : t_(start), step_(step) {}
  LocalTime now() override;
  int readings() const { return readings_; }

 private:
  LocalTime t_;
  int step_;
  int readings_ = 0;
};

Clock& clock();
std::unique_ptr<Clock> set_clock(std::unique_ptr<Clock> c);

}  // namespace harlox::platform
