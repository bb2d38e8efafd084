/*
 * Runs the three levels in order, each as offsets, then snapshot loads, then the line tables of
 * both sides, with one work record passed along. The snapshots need the turnaround poses that the
 * offsets leave, and a side's tables need the excursions just computed for it.
 */
#include "excursions/lowlod2.hpp"

#include "excursions/lowlod2_offsets.hpp"
#include "excursions/lowlod2_tables.hpp"
#include "records/tpcm.hpp"
#include "statics/towline_end.hpp"
#include "util/report.hpp"

namespace harlox {

bool lowlod2_level_pass(Lowlod2Work& W) {
  TPCM& t = tpcm;
  W.LPRINT = (t.LOWMOT != 0 && (W.LFINDEX == kLowlod2StormLevel || W.LFINDEX == W.SIGSEL)) ? 1 : 0;
  extreme_offsets(W);
  if (W.LPRINT != 0) {
    PAGE(t.IUNIT, t.EDUNIT, kReportFileUnit, kPrinterUnit);
    lowlod2_section_title(t.IUNIT);
  }
  snapshot_loads(W);
  if (buoy_pass_applies()) buoy_restoring_pass(W);
  for (std::int32_t side = kLowlod2PlusSide; side <= kLowlod2MinusSide; ++side) {
    W.PLSMIN = side;
    line_load_variations(W);
    if (lowlod2_side_tables(W)) return true;
  }
  return false;
}

void LOWLOD2() {
  const BargeTowlineEnd barge_end(TowlineMeanAngle::kFromBarge);
  Lowlod2Work W{};
  lowlod2_labels_and_attitude(W);
  bool back = true;
  while (back) {
    // A back request at a table pause starts the levels again.
    lowlod2_level_loop_frame(W);
    back = false;
    // LFINDEX still advances after a pass that asks to go back, but the restart sets it to 1
    // again.
    for (W.LFINDEX = 1; W.LFINDEX <= kLowlod2Levels && !back; ++W.LFINDEX) back = lowlod2_level_pass(W);
  }
  lowlod2_closing(W);
}

}  // namespace harlox
