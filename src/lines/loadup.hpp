// The state of one line looked up in the line tables of its type, and the
// body pose of a six-component state vector.
#pragma once

#include <cstdint>

#include "records/lincom.hpp"

namespace harlox {

// The line state at the plan distance RANCHR from fairlead to anchor and the
// vertical fairlead offset DZFLDG (positive up) from its reference height:
// horizontal load RFORCE, top tension TTTMP (bicubic over load and layer with
// two or more layers), vertical force FGZTMP on the fairlead (positive up),
// top angle TOPANQ, anchor angle BTANGQ and grounded length BTLENQ, with the
// row interval MIN, the layer pair ILAYER/DELLAY and the span DELZ from the
// anchor to the fairlead. Below a horizontal load of 0.001 the vertical-line
// state holds. ZFLDV is the fairlead height above the keel, DRAFT the draft;
// ANCHGT and TOTWT are per line type; the tables are LINCOM's.
//
// Arguments, in order; lengths ft or m, forces kips or t by the case's units:
//   RANCHR          plan distance from fairlead to anchor
//   DZFLDG          vertical fairlead offset from its reference height, up
//   ZFLDV           fairlead height above the keel
//   DRAFT           vessel draft
//   ITYP            the line's table (line type)
//   NLAYER          layer count of the tables
//   DLAYER          layer spacing
//   MIDLYR          layer of the reference fairlead height
//   ZSPAN           vertical span of the layers
//   NTAB            rows in use in each table
//   HLOAD           horizontal load of each table row
//   ANCHGT          per line type: anchor depth below the waterline
//   TOTWT           per line type: total wet weight
//   ANCDST, TOPTEN, BOTLEN, TOPANG, BOTANG
//                   line tables (row, layer, type): anchor distance, top
//                   tension, length on the seabed, top angle (radians),
//                   bottom angle (radians)
//   DELZ            out: span from the anchor up to the fairlead
//   MIN             out: the table row below the distance
//   DELLAY          out: fraction of the way to the next layer
//   TT_SPLINE_DERIV second derivatives of TOPTEN along the layers
//   ZDIST_ARR       layer coordinate of those splines
//   RFORCE          out: horizontal load
//   TTTMP           out: top tension
//   FGZTMP          out: vertical force on the fairlead, up
//   TOPANQ, BTANGQ  out: top and anchor angle, radians
//   BTLENQ          out: length on the seabed
//   ILAYER          out: the layer below the fairlead height
//   IOSCRN, KBD     console and keyboard units of the warnings
void LOADUP(const float& RANCHR, const float& DZFLDG, const float& ZFLDV, const float& DRAFT,
            const std::int32_t& ITYP, const std::int32_t& NLAYER, const float& DLAYER,
            const std::int32_t& MIDLYR, const float& ZSPAN, const std::int32_t& NTAB, const float* HLOAD,
            const float* ANCHGT, const float* TOTWT, const LineTable& ANCDST, const LineTable& TOPTEN,
            const LineTable& BOTLEN, const LineTable& TOPANG, const LineTable& BOTANG, float& DELZ,
            std::int32_t& MIN, float& DELLAY, const LineTable& TT_SPLINE_DERIV, const float* ZDIST_ARR,
            float& RFORCE, float& TTTMP, float& FGZTMP, float& TOPANQ, float& BTANGQ, float& BTLENQ,
            std::int32_t& ILAYER, const std::int32_t& IOSCRN, const std::int32_t& KBD);

// The pose of the state vector XVEC (x, y, z, rotation vector in radians):
// plan position RVES(1..2) (RVES(3) is not written), ZCGVAR, the heading
// VESANG = VESAN0, the unit rotation axis ROTDIR ((1, 0, 0) for no rotation),
// the angle ROTVAL_DEG in degrees and ROTMOD = 1.
void VARUPD(const float* XVEC, float* RVES, float& ZCGVAR, float& VESANG, const float& VESAN0, float* ROTDIR,
            float& ROTVAL_DEG, float& ROTMOD);

}  // namespace harlox
