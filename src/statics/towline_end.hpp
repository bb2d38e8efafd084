// The towline of a tow seen from the barge. Statics evaluates the barge with
// the towline's fairlead on the barge's own towpoint and its plan angle
// pointing from the barge to the tug; at its end it gives the towline back
// its tug-end description (fairlead RFLD(.,1) on the tug's towpoint, plan
// angle ANGDEP(1) from the tug to the barge), which the vessel passes and
// the line tables keep. Every later stage that evaluates the barge's
// mooring (springs, energy tables, line damping, excursion snapshots, the
// export maps) must see the barge's end again: with the tug's point as the
// fairlead, turning the barge about its own towpoint would swing a point
// 200 ft away, and any oblique load would give a mooring force that no
// longer balances the environment at the static pose.
#pragma once

namespace harlox {

// Whether a guard also turns the line record's mean plan angle of the
// towline, LINCOM ANGDPP(1), to the barge's end. The excursion stages need
// it: their extreme line loads take the side that lengthens a line from its
// plan angle seen from the vessel they move, and print that angle beside the
// snapshots' angles, which their mooring loads give from the same vessel.
enum class TowlineMeanAngle {
  kKept,      // ANGDPP(1) stays the tug's description
  kFromBarge  // ANGDPP(1) = DEGSYM(ANGDPP(1) - 180) while the guard lives
};

// While alive, the towline of a two-vessel tow (creator 10, the towline its
// one line, IANC 0) whose barge stands in the first vessel block (ISPM 3) is
// described from the barge's end, as statics describes it for its barge
// pass: RFLD(1..3,1) = RACC(1..3,1) and ANGDEP(1) = DEGSYM(ANGDEP(1) - 180),
// and with kFromBarge the mean plan angle likewise. Its end puts back the
// words it found, also when the scope is left by a program stop. Any other
// case, and a guard inside another one, changes nothing.
class BargeTowlineEnd {
 public:
  explicit BargeTowlineEnd(TowlineMeanAngle mean = TowlineMeanAngle::kKept);
  ~BargeTowlineEnd();
  BargeTowlineEnd(const BargeTowlineEnd&) = delete;
  BargeTowlineEnd& operator=(const BargeTowlineEnd&) = delete;

  // Whether this guard turned the towline to the barge's end.
  bool active() const { return active_; }

 private:
  bool active_ = false;
  float fairlead_[3] = {0.0f, 0.0f, 0.0f};  // RFLD(1..3,1) found on entry, vessel axes, length
  float angle_ = 0.0f;                      // ANGDEP(1) found on entry, degrees
  bool mean_turned_ = false;                // whether ANGDPP(1) was turned
  float mean_angle_ = 0.0f;                 // LINCOM ANGDPP(1) found on entry, degrees
};

// The guards alive, for the one that turns the towline and those inside it.
struct TowlineEndState {
  int depth;  // guards alive; only the outermost one changed the words
};
extern TowlineEndState towline_end_state;
void reset_towline_end_state();

}  // namespace harlox
