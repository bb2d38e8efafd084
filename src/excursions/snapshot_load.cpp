/*
 * Handles the loads of the low-frequency snapshots: it files them by column in the load table,
 * ranks the four turnarounds of a level by load, and hands a chosen load to BUYDYN. LOADVF and
 * keep_mean_load fill separate columns of one layout, force in rows 1 to 3 and moment in rows 4 to
 * 6. The measures from snapshot_load_measure are what choose_snapshots compares.
 */
#include "excursions/snapshot_load.hpp"

#include <cmath>
#include <string>

#include "lowfreq/buydyn.hpp"
#include "platform/process.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"
#include "util/trim_heel.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kLoadRows = 6;
constexpr std::int32_t kXAxis = 1;
constexpr std::int32_t kMaximum = 1;
constexpr std::int32_t kOneSigma = 1;
constexpr std::int32_t kStormExtreme = 3;
// The turnarounds: the maximum pair, then the minimum pair.
constexpr std::int32_t kMaxX = 1;
constexpr std::int32_t kMaxY = 2;
constexpr std::int32_t kMinX = 3;
constexpr std::int32_t kMinY = 4;

}  // namespace

void V_G_ROTMAT(float* VES_TO_GLB_MAT, const float& GLB_TO_VES_ANG) {
  const float c = std::cos(GLB_TO_VES_ANG);
  const float s = std::sin(GLB_TO_VES_ANG);
  // Storage is by columns, so index 1 is the second row of the first column.
  VES_TO_GLB_MAT[0] = c;
  VES_TO_GLB_MAT[1] = s;
  VES_TO_GLB_MAT[2] = -s;
  VES_TO_GLB_MAT[3] = c;
}

void G_V_ROTMAT(float* GLB_TO_VES_MAT, const float& GLB_TO_VES_ANG) {
  const float c = std::cos(GLB_TO_VES_ANG);
  const float s = std::sin(GLB_TO_VES_ANG);
  GLB_TO_VES_MAT[0] = c;
  GLB_TO_VES_MAT[1] = -s;
  GLB_TO_VES_MAT[2] = s;
  GLB_TO_VES_MAT[3] = c;
}

std::int32_t snapshot_load_column(std::int32_t LFINDEX, std::int32_t XYINDEX, std::int32_t PMINDEX) {
  // Columns by level: x maximum, y maximum, x minimum, y minimum.
  static constexpr std::int32_t kColumns[3][4] = {{9, 5, 10, 6}, {11, 7, 12, 8}, {1, 2, 3, 4}};
  if (LFINDEX < kOneSigma || LFINDEX > kStormExtreme) return 0;
  const int axis = XYINDEX == kXAxis ? 0 : 1;
  const int side = PMINDEX == kMaximum ? 0 : 2;
  // Level 2, y axis, minimum side: index 1 + 2 = 3 in the second row, which is column 8.
  return kColumns[LFINDEX - 1][axis + side];
}

void LOADVF(float* ARRAY, const float* ROTVES, const float& VESANG, const std::int32_t& LFINDEX,
            const std::int32_t& XYINDEX, const std::int32_t& PMINDEX, const float& F1, const float& F2,
            const float& F3, const float& F4, const float& F5, const float& F6) {
  const std::int32_t column = snapshot_load_column(LFINDEX, XYINDEX, PMINDEX);
  // Checked before the pointer is formed, since column 0 would point six values ahead of the
  // table.
  if (column == 0) {
    platform::internal_error("LOADVF: statistic level " + std::to_string(LFINDEX) +
                             " has no column in the snapshot load table");
  }
  // Global force components into heading-aligned axes, then both vectors
  // into the vessel's deck axes with the trim and heel.
  const float force[3] = {F1, F2, F3};
  const float moment[3] = {F4, F5, F6};
  // Column 8 starts at element 7 * 6 = 42.
  float* out = ARRAY + static_cast<std::ptrdiff_t>(column - 1) * kLoadRows;
  global_to_deck_axes(ROTVES, VESANG, force, out);
  to_deck_axes(ROTVES, moment, out + 3);
}

void keep_mean_load(const float (&deck)[6]) {
  OUTCOM& o = outcom;
  constexpr std::int32_t kMeanColumn = 13;
  for (int i = 0; i < 3; ++i) {
    o.FVMEAN()[i] = deck[i];
    o.TVMEAN()[i] = deck[i + 3];
  }
  // Columns 1 to 12 belong to the snapshots, so the mean load does not overwrite any of them.
  for (std::int32_t i = 1; i <= kLoadRows; ++i) o.LFVARR(i, kMeanColumn) = deck[i - 1];
}

float snapshot_load_measure(const float* F) {
  float m = F[0] * F[0] + F[1] * F[1];
  if (tpcm.CREATR != kCreatorTlp) m += F[2] * F[2];
  return m;
}

void choose_snapshots(float M1, float M2, float M3, float M4, std::int32_t& MAX_SNAP, std::int32_t& MIN_SNAP) {
  MAX_SNAP = M1 > M2 ? kMaxX : kMaxY;
  MIN_SNAP = M3 < M4 ? kMinX : kMinY;
  // This must come before the next line, because it takes MIN_SNAP as the smaller of 3 and 4 and
  // picks the other. Measures 5, 3, 9, 7 first give 1 and 4; then 9 exceeds 5, so the largest is
  // 3, and 3 is below 7, so the smallest is 2.
  if (std::fmax(M3, M4) > std::fmax(M1, M2)) MAX_SNAP = MIN_SNAP == kMinX ? kMinY : kMinX;
  if (std::fmin(M1, M2) < std::fmin(M3, M4)) MIN_SNAP = M1 <= M2 ? kMaxX : kMaxY;
}

void snapshot_restoring_tables(const float* F, const float* T) {
  const TPCM& t = tpcm;
  const LINCOM& c = lincom;
  float Fx = F[0], Fy = F[1], Mx = T[0], My = T[1];
  if (t.LCURML != 0 && t.LCURNT != 0) {
    // The angle is relative to the heading, so the current force and its moment are resolved in
    // heading-aligned components. The moment parts are a quarter turn from the force parts, hence
    // the swapped sine and cosine.
    const float u = c.CURF_ANG_LINS - equilb.VESANG;
    Fx = F[0] - c.FCURNT_LNS * std::cos(u);
    Fy = F[1] - c.FCURNT_LNS * std::sin(u);
    Mx = T[0] - c.XYCRMG * std::sin(u);
    My = T[1] + c.XYCRMG * std::cos(u);
  }
  const float Fz = 0.0f;
  const float Mz = T[2];
  BUYDYN(-Fx, -Fy, -Fz, -Mx, -My, -Mz);
}

}  // namespace harlox
