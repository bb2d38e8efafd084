// Plane rotations between vessel and global axes, the store of a load found
// at a low-frequency snapshot (and of the mean load) into the snapshot load
// table, and what both
// line-load stages (LOWLOD and the legacy LOWLOD2) take from the loads of a
// level's four turnarounds: their measure, the choice of the largest-load
// and smallest-load snapshots, and the buoy restoring tables under them.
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

// Keeps the net mooring load at the mean pose, given in the vessel's deck
// axes (force x, y, z, moment x, y, z), in OUTCOM FXMEAN .. TZMEAN and in
// column 13 of LFVARR: the summary measures the snapshot loads of the other
// columns from it, so it must stand in their axes.
void keep_mean_load(const float (&deck)[6]);

// The load measure of a turnaround: the squared net force F (3 components),
// in the plane for the tension-leg platform (creator code 14), whose tendons
// carry the vertical load.
float snapshot_load_measure(const float* F);

// The largest-load (MAX_SNAP) and smallest-load (MIN_SNAP) snapshots among
// the turnarounds 1 maximum x, 2 maximum y, 3 minimum x, 4 minimum y from
// their load measures M1..M4. Within a pair the larger of 1 and 2 (2 on a
// tie) and the smaller of 3 and 4 (4 on a tie); the pair 3-4 gives the
// largest when its larger measure exceeds the pair 1-2's (the one of 3 and 4
// not chosen as the smallest), the pair 1-2 the smallest when its smaller
// measure is below the pair 3-4's.
void choose_snapshots(float M1, float M2, float M3, float M4, std::int32_t& MAX_SNAP, std::int32_t& MIN_SNAP);

// The buoy restoring tables (BUYDYN) under a turnaround's load, with the
// pose already in EQUILB: the negated force F (global axes) and moment T
// (vessel axes), 3 components each, with the current load on the lines
// taken off where it was added (LCURML and LCURNT on; its direction against
// the pose's heading VESANG) and no vertical force.
void snapshot_restoring_tables(const float* F, const float* T);

}  // namespace harlox
