// The frame of the low-frequency stage: the set-up, the natural periods, the
// pass body (once, or for the tug or buoy and then the vessel), the square
// law, the peak factors and the energy tables, in this order.
#include "lowfreq/qdynam2.hpp"

#include "lowfreq/current_damping.hpp"
#include "lowfreq/energy_tables.hpp"
#include "lowfreq/motion_pass.hpp"
#include "lowfreq/natural_periods.hpp"
#include "lowfreq/peak_stage.hpp"
#include "lowfreq/qdynam_work.hpp"
#include "lowfreq/square_law.hpp"
#include "lowfreq/user_forces.hpp"
#include "lowfreq/wave_damping.hpp"
#include "lowfreq/wind_damping.hpp"

namespace harlox {

namespace {

// One pass for the vessel now first: its wave-frequency side, then the
// damping and excitation by source (the wind stage opens with the pass's
// progress line).
void pass_body(QdynamWork& w) {
  motion_pass_stage(w);
  wind_damping_stage(w);
  current_damping_stage(w);
  wave_damping_stage(w);
  user_forces_stage(w);
}

}  // namespace

void QDYNAM2() {
  check_low_frequency_inputs();
  QdynamWork w;
  set_up_stage(w);
  natural_periods_stage(w);
  set_up_passes(w);
  pass_body(w);
  if (w.two_pass) {
    switch_pass(w);
    pass_body(w);
    combine_surge_passes(w);
  }
  square_law_stage(w);
  peak_factor_stage(w);
  energy_tables_stage(w);
}

}  // namespace harlox
