// What the mooring lines do to the slow motions of the vessel at one pose of
// the damping maps: the square-law drag and the virtual inertia they oppose to
// slow surge, sway and yaw, and the damping they add because they are already
// driven by the vessel's wave-frequency motions at that pose (the vessel
// passes re-run with the environment seen from the vessel at its heading).
// Each operation writes its rows of the maps it is handed.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// The lines' square-law drag and virtual inertia for slow surge, sway and
// yaw at the pose whose per-line anchor distances RANCHR, plan directions
// ANGDPR (degrees, global) and vertical anchor positions ZANCHR are given;
// VESLOC(3) the vessel heading (radians); RX, RY, VESANG only label the rows.
// One row to IOUNIT_DMP (0.375 x dissipation, the yaw one over YAWARM
// squared, divisor 1 when YAWARM is 0) and one to IOUNIT_MASS.
void GET_NET_LF_LINES_QUAD_DAMP(const float& RX, const float& RY, const float& VESANG,
                                const std::int32_t& IOUNIT_DMP, const std::int32_t& IOUNIT_MASS,
                                const float* RANCHR, const float* ANGDPR, const float* ZANCHR,
                                const float* VESLOC, const float& YAWARM);

// The lines' linearised wave-frequency damping of slow surge, sway and yaw at
// the pose (arguments as above): the vessel passes re-run for the pose, the
// pose's block of the fairlead loads to IO_FLD_LOAD_MAP and one row (the
// damping coefficients / 1000) to IO_WF_LN_DAMP. The case's headings, NEGSUM
// (put to 1 when VESDAT is false) and IPLOTS are put back exactly; HIMEM,
// "LINEANG", the motion files and CATCOM keep this pose's values. The passes
// start from a cleared HIMEM; STORE_AFTER_PASS says that the store holds
// nothing but what this call's passes at an earlier pose left (a map's poses
// one after another), so that only the words such passes reach are cleared.
void GET_NET_WF_DAMP(const float& RX, const float& RY, const float& VESANG, const std::int32_t& IO_WF_LN_DAMP,
                     const std::int32_t& IO_FLD_LOAD_MAP, const float* RANCHR, const float* ANGDPR,
                     const float* ZANCHR, const logical& VESDAT, const float* VESLOC, bool store_after_pass = false);

}  // namespace harlox
