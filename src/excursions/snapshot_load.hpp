// Plane rotations between vessel and global axes, and the store of a load
// found at a low-frequency snapshot into the snapshot load table.
#pragma once

#include <cstdint>

namespace harlox {

// VES_TO_GLB_MAT (2 x 2, column-major): [[c, -s], [s, c]] with c, s the cosine
// and sine of the heading GLB_TO_VES_ANG; vessel-axis components times it are
// global components.
void V_G_ROTMAT(float* VES_TO_GLB_MAT, const float& GLB_TO_VES_ANG);
// GLB_TO_VES_MAT: the transpose, taking global components to vessel axes.
void G_V_ROTMAT(float* GLB_TO_VES_MAT, const float& GLB_TO_VES_ANG);

// Column of the snapshot load table for a statistic level (1 one-sigma,
// 2 two-sigma, 3 storm extreme), an axis (1 the x-extreme snapshots, any
// other value the y-extreme ones) and a side (1 maximum, any other value
// minimum); 0 for a level without columns.
std::int32_t snapshot_load_column(std::int32_t LFINDEX, std::int32_t XYINDEX, std::int32_t PMINDEX);

// Stores a snapshot load in body axes in its column of ARRAY (6 rows: force
// x, y, z, moment x, y, z; column-major, at least 12 columns; the caller
// passes OUTCOM LFVARR). F1, F2 are global force components, turned into
// heading-aligned axes by VESANG; F3 vertical; F4..F6 the moment, not turned
// by the heading. Both vectors are then multiplied by the transpose of ROTVES
// (3 x 3, from the vessel's trim and heel). Other columns are untouched; a
// level outside 1-3 is an internal error and writes nothing.
void LOADVF(float* ARRAY, const float* ROTVES, const float& VESANG, const std::int32_t& LFINDEX,
            const std::int32_t& XYINDEX, const std::int32_t& PMINDEX, const float& F1, const float& F2,
            const float& F3, const float& F4, const float& F5, const float& F6);

}  // namespace harlox
