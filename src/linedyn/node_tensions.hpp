// Node values of one line for the node-by-node tension tables: the slopes
// and tensions at every element end of the line re-solved for a given state,
// and the seabed friction carried at each node.
//
// Nodes run from 1 at the fairlead to NELEM+1 at the anchor; element k joins
// nodes k and k+1 (at most 25 elements, 26 nodes).
#pragma once

#include <cstdint>

namespace harlox {

// Re-solves the elastic catenary of the line type in work (LINCOM ITYP) for
// the horizontal tension HMEANP and the vertical span DELTAZP, searching the
// top slope from the bracket 0.9 to 1.1 times the estimate TOPT1 (widened
// until it holds the root; TOPT1 is overwritten, reload it before the next
// call). Out: NODE_T the slope (tangent) and NODE_LOAD the tension at each
// node, fairlead first. A slack state (HMEANP <= 0) solves nothing: slopes
// and tensions of every node are 0. RANCPT is not used.
void NODE_EVAL(const float& RANCPT, const float& DELTAZP, const float& HMEANP, float& TOPT1, float* NODE_T,
               float* NODE_LOAD);

// The seabed friction FRICT_ANC carried at the anchor node and passed up the
// line: each node from NELEM+1 up to 2 takes the value left after the
// friction capacity (FRICT_COF x SLEN x WETWT) of the elements below it, not
// below 0; the reduction applies only while the value is above 0. Node 1 is
// not written (the caller presets it).
void FRICT_UPD(float* FRICR_ARR, const std::int32_t& NELEM, const float& FRICT_ANC, const float* SLEN,
               const float* WETWT, const float& FRICT_COF);

}  // namespace harlox
