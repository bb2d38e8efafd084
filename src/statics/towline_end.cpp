#include "statics/towline_end.hpp"

#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"
#include "util/vectors.hpp"

namespace harlox {

TowlineEndState towline_end_state{};

void reset_towline_end_state() { towline_end_state = TowlineEndState{}; }

namespace {

// The towline is line 1 of a tow; its attachment point on a vessel is that
// vessel's first report point.
constexpr int kTowline = 1;

// A tow has its towline for its one line.
bool barge_of_a_tow_first() {
  const TPCM& t = tpcm;
  return t.SIMTYP() == kCreatorHarlox && t.NLIN == kTowline && t.v1.IANC == 0 && t.ISPM == kRoleBarge;
}

}  // namespace

BargeTowlineEnd::BargeTowlineEnd(TowlineMeanAngle mean) {
  const bool outermost = towline_end_state.depth == 0;
  ++towline_end_state.depth;
  if (!outermost || !barge_of_a_tow_first()) return;
  TPCM& t = tpcm;
  for (int i = 1; i <= 3; ++i) {
    fairlead_[i - 1] = t.RFLD(i, kTowline);
    t.RFLD(i, kTowline) = t.v1.RACC(i, kTowline);
  }
  angle_ = t.ANGDEP(kTowline);
  t.ANGDEP(kTowline) = DEGSYM(angle_ - 180.0f);
  if (mean == TowlineMeanAngle::kFromBarge) {
    mean_angle_ = lincom.ANGDPP(kTowline);
    lincom.ANGDPP(kTowline) = DEGSYM(mean_angle_ - 180.0f);
    mean_turned_ = true;
  }
  active_ = true;
}

BargeTowlineEnd::~BargeTowlineEnd() {
  --towline_end_state.depth;
  if (!active_) return;
  TPCM& t = tpcm;
  for (int i = 1; i <= 3; ++i) t.RFLD(i, kTowline) = fairlead_[i - 1];
  t.ANGDEP(kTowline) = angle_;
  if (mean_turned_) lincom.ANGDPP(kTowline) = mean_angle_;
}

}  // namespace harlox
