// The frame of the low-frequency stage: the set-up, the natural periods, the
// pass body (once, or for the tug or buoy and then the vessel), the square
// law, the peak factors and the energy tables, in this order.
#include "lowfreq/qdynam2.hpp"

#include "lines/table_reach.hpp"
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
#include "records/tpcm.hpp"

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

QdynamWarnings qdynam_warnings{};

void reset_qdynam_warnings() { qdynam_warnings = QdynamWarnings{}; }

void QDYNAM2() {
  check_low_frequency_inputs();
  clear_table_reach();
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
  warn_table_reach(qdynam_warnings.TABWRN, "the low-frequency solver's springs and energy tables", tpcm.EDUNIT);
}

}  // namespace harlox
