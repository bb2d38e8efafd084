// The mean environmental yaw moment on the vessel at a trial heading, about
// the mooring centroid, in total and by source.
#pragma once

namespace harlox {

// Total yaw moment at the vessel heading TNKANG (radians, global): user
// forces and moments, dynamic positioning, wind, current, drift and drag of
// sea, swell and second swell, the yaw table and the pendular arm. The
// responses are recomputed for the heading on every call. A moment of any
// source (wind, current, wave drift or wave drag, the yaw table or the
// pendular arm, an applied force, dynamic positioning) that is not a number
// stops the run, naming the vessel and the load (require_numbers); so does
// TORQUE2.
float TORQUE(float TNKANG);

// The same total in TORQUE_VAL, and the moment of each source.
void TORQUE2(float TNKANG, float& TORQUE_VAL, float& WIND_TQ, float& CUR_TQ, float& WAV_RFL_TQ, float& WAV_DRG_TQ,
             float& SWEL_RFL_TQ, float& SWEL_DRG_TQ, float& SWEL_RFL_TQ2, float& SWEL_DRG_TQ2, float& AUX1_TQ,
             float& AUX2_TQ, float& AUX3_TQ, float& DP_TQ);

}  // namespace harlox
