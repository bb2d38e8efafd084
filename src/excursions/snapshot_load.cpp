#include "excursions/snapshot_load.hpp"

#include <cmath>
#include <string>

#include "platform/process.hpp"
#include "util/matrix.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kLoadRows = 6;
constexpr std::int32_t kXAxis = 1;
constexpr std::int32_t kMaximum = 1;
constexpr std::int32_t kOneSigma = 1;
constexpr std::int32_t kStormExtreme = 3;

}  // namespace

void V_G_ROTMAT(float* VES_TO_GLB_MAT, const float& GLB_TO_VES_ANG) {
  const float c = std::cos(GLB_TO_VES_ANG);
  const float s = std::sin(GLB_TO_VES_ANG);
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
  return kColumns[LFINDEX - 1][axis + side];
}

void LOADVF(float* ARRAY, const float* ROTVES, const float& VESANG, const std::int32_t& LFINDEX,
            const std::int32_t& XYINDEX, const std::int32_t& PMINDEX, const float& F1, const float& F2,
            const float& F3, const float& F4, const float& F5, const float& F6) {
  const std::int32_t column = snapshot_load_column(LFINDEX, XYINDEX, PMINDEX);
  if (column == 0) {
    platform::internal_error("LOADVF: statistic level " + std::to_string(LFINDEX) +
                             " has no column in the snapshot load table");
  }
  // Global force components into heading-aligned axes (the transpose of the
  // vessel-to-global matrix), then into body axes with the trim and heel.
  float g[4];
  V_G_ROTMAT(g, VESANG);
  const float force[3] = {g[0] * F1 + g[1] * F2, g[2] * F1 + g[3] * F2, F3};
  const float moment[3] = {F4, F5, F6};
  const std::int32_t three = 3;
  const std::int32_t one = 1;
  float* out = ARRAY + static_cast<std::ptrdiff_t>(column - 1) * kLoadRows;
  GTPRD(ROTVES, force, out, three, three, one);
  GTPRD(ROTVES, moment, out + 3, three, three, one);
}

}  // namespace harlox
