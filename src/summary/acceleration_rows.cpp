// The acceleration rows of a summary block: the vessel's wave-frequency
// accelerations along its three axes at keel level under the mooring centre
// and 100 ft (30.48 m) above. They have no mean and no low-frequency part,
// so every block carries the same rows.
#include <cstdint>
#include <string_view>

#include "records/pascom.hpp"
#include "records/wavcom.hpp"
#include "summary/row_values.hpp"
#include "summary/xcl_work.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

struct Acceleration {
  std::string_view label;
  float rms;        // RMS acceleration, length/s^2
  float rate;       // RMS of its rate
  float bandwidth;  // spectral bandwidth, Hz
  float spec_peak;  // spectral peak period, s
};

void write_acceleration(std::int32_t unit, const Acceleration& a) {
  const float peak = wavcom.GAUSFK * a.rms;
  XclRow r;
  r.wf_rms = a.rms;
  r.bandwidth = a.bandwidth;
  r.spec_peak = a.spec_peak;
  r.zero_up = zero_up_period(a.rms, a.rate);
  r.net_rms = root_sum_square(0.0f, a.rms);
  r.wf_max = a.rms * wavcom.GAUSFK;
  r.net_max = peak;
  r.net_min = -peak;
  write_xcl_row(unit, a.label, r);
}

}  // namespace

void write_acceleration_rows(XclWork& w) {
  const PASCOM& p = pascom;
  const Acceleration keel[] = {{"Vx-Acc Lo", p.ACXRMS1, p.ACXDOT1, p.ACX1BDW, p.ACX1TPK},
                               {"Vy-Acc Lo", p.ACYRMS1, p.ACYDOT1, p.ACY1BDW, p.ACY1TPK},
                               {"Vz-Acc Lo", p.ACZRMS1, p.ACZDOT1, p.ACZ1BDW, p.ACZ1TPK}};
  const Acceleration above[] = {{"Vx-Acc Hi", p.ACXRMS2, p.ACXDOT2, p.ACX2BDW, p.ACX2TPK},
                                {"Vy-Acc Hi", p.ACYRMS2, p.ACYDOT2, p.ACY2BDW, p.ACY2TPK},
                                {"Vz-Acc Hi", p.ACZRMS2, p.ACZDOT2, p.ACZ2BDW, p.ACZ2TPK}};
  LINES(w.IOUNT2, 1);
  for (const Acceleration& a : keel) write_acceleration(w.IOUNT2, a);
  LINES(w.IOUNT2, 1);
  for (const Acceleration& a : above) write_acceleration(w.IOUNT2, a);
}

}  // namespace harlox
