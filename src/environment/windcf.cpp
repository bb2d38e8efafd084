/*
 * Turns a wind direction into one non-dimensional coefficient per call, for the x force, the y
 * force or the yaw moment. WINDCF reads the model code for that component and hands over to one
 * branch: blended tanker series, projected-area shapes, a cylinder, an in-memory table or a user
 * file. Since the code is chosen per component, the three coefficients of one vessel may come from
 * different models. The series and the closed-form shapes take the direction from trigonometric
 * values stored beforehand in shared state, whereas the table and file branches use the angle
 * argument.
 */
#include "environment/windcf.hpp"

#include <algorithm>
#include <cmath>

#include "environment/loads.hpp"
#include "environment/model_warning.hpp"
#include "environment/user_tables.hpp"
#include "platform/units.hpp"
#include "records/lowcof.hpp"
#include "records/sines.hpp"
#include "util/bits.hpp"
#include "util/degrees.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

// Packs three zero-based arrays into the one-based table, one column per component, so that IXYZ
// selects a column directly. The y and z arrays end in a 0 entry to fill the eleventh row.
constexpr CoefTable make_table(const float (&cx)[11], const float (&cy)[11], const float (&cz)[11]) {
  CoefTable t{};
  for (int i = 1; i <= 11; ++i) {
    t(i, 1) = cx[i - 1];
    t(i, 2) = cy[i - 1];
    t(i, 3) = cz[i - 1];
  }
  return t;
}

constexpr float kCnvBalCx[11] = {0.02111f, -0.6009f, -0.04057f, -0.107f, -0.06188f, -0.01402f,
                                 -0.01166f, -0.007481f, -0.01583f, -0.003408f, -0.006809f};
constexpr float kCnvBalCy[11] = {-0.9692f, -0.04313f, 0.01603f, 0.01219f, 0.005524f, 0.01249f,
                                 0.008893f, 0.007148f, 0.003339f, 0.002461f, 0.0f};
constexpr float kCnvBalCz[11] = {0.04813f, -0.1109f, 0.01608f, 0.001259f, 0.001396f, -0.00269f,
                                 -0.002955f, 0.001982f, -0.001301f, 0.00008464f, 0.0f};
constexpr float kCnvLodCx[11] = {-0.02806f, -0.7863f, -0.04897f, -0.07696f, 0.01399f, 0.003095f,
                                 -0.01884f, 0.006042f, -0.007423f, 0.0004885f, -0.004565f};
constexpr float kCnvLodCy[11] = {-0.7402f, 0.05253f, -0.003032f, 0.02087f, 0.01984f, -0.001905f,
                                 0.00321f, -0.005602f, 0.001051f, -0.003536f, 0.0f};
constexpr float kCnvLodCz[11] = {0.1362f, -0.05449f, 0.01957f, -0.007275f, -0.003993f, 0.001053f,
                                 -0.000002165f, -0.0001328f, -0.0009834f, 0.001339f, 0.0f};
constexpr float kCylBalCx[11] = {0.1389f, -0.5247f, -0.2038f, -0.259f, -0.02679f, 0.09301f,
                                 0.01056f, -0.04646f, -0.02756f, 0.01074f, -0.007486f};
constexpr float kSmlBalCx[11] = {-0.00482f, -0.483f, 0.0263f, 0.0178f, -0.0257f, -0.000669f,
                                 -0.00739f, 0.0295f, -0.00961f, 0.0112f, -0.00847f};
constexpr float kSmlBalCy[11] = {-0.913f, -0.0175f, 0.0282f, 0.0114f, 0.00509f, 0.00675f,
                                 0.0321f, 0.00229f, -0.00764f, 0.00365f, 0.0f};
constexpr float kSmlBalCz[11] = {-0.000354f, -0.0721f, 0.00276f, -0.00375f, -0.00349f, 0.0095f,
                                 -0.00397f, -0.000641f, -0.000117f, -0.00112f, 0.0f};
constexpr float kSmlLodCx[11] = {-0.0129f, -0.526f, 0.00962f, 0.0525f, -0.0127f, -0.00213f,
                                 -0.0196f, 0.0162f, -0.00936f, 0.00298f, -0.00783f};
constexpr float kSmlLodCy[11] = {-0.76f, -0.0156f, -0.00167f, 0.000561f, 0.0387f, 0.00868f,
                                 0.0099f, 0.00699f, 0.000046f, -0.000639f, 0.0f};
constexpr float kSmlLodCz[11] = {0.0247f, -0.0434f, 0.00163f, 0.00108f, -0.000152f, -0.000386f,
                                 -0.00217f, 0.000399f, -0.000326f, 0.000179f, 0.0f};

// Blends up to six series values: first by bow type, then by load between 32 and 100, last by
// size. LOADED 66 lies halfway, (66 - 32) / 68 = 0.5, so ballast and loaded count equally.
float tanker(std::int32_t IXYZ, float LOADED, float BOWTYP, float SIZE) {
  float Vs = 0.0f;
  // At SIZE exactly 1 the small-tanker value has no weight in the final blend, so it stays 0 and
  // its series are not evaluated; SIZE 0 skips the large tanker likewise.
  if (SIZE != 1.0f) Vs = INTRPB(LOADED, 32.0f, 100.0f, table_series(kSMLBAL, IXYZ), table_series(kSMLLOD, IXYZ));
  float Vl = 0.0f;
  if (SIZE != 0.0f) {
    const float Vb = INTRPA(BOWTYP, 0.0f, 1.0f, kCNVBAL, kCYLBAL, IXYZ);
    const float Vd = INTRPA(BOWTYP, 0.0f, 1.0f, kCNVLOD, kCYLLOD, IXYZ);
    Vl = INTRPB(LOADED, 32.0f, 100.0f, Vb, Vd);
  }
  return INTRPB(SIZE, 0.0f, 1.0f, Vs, Vl);
}

}  // namespace

const CoefTable kCNVBAL = make_table(kCnvBalCx, kCnvBalCy, kCnvBalCz);
const CoefTable kCNVLOD = make_table(kCnvLodCx, kCnvLodCy, kCnvLodCz);
// Differs from the conventional bow in the x column only, and the loaded table below repeats the
// conventional one, so BOWTYP affects Cx alone and has no effect at full load.
const CoefTable kCYLBAL = make_table(kCylBalCx, kCnvBalCy, kCnvBalCz);
const CoefTable kCYLLOD = make_table(kCnvLodCx, kCnvLodCy, kCnvLodCz);
const CoefTable kSMLBAL = make_table(kSmlBalCx, kSmlBalCy, kSmlBalCz);
const CoefTable kSMLLOD = make_table(kSmlLodCx, kSmlLodCy, kSmlLodCz);

float projected_area_coefficient(std::int32_t IXYZ, float angle, float XAREA, float YAREA, float XARM, float YARM, float LWL) {
  // These come from the last stored angle, while APERP gets the argument; both must be the same
  // angle or the result mixes two directions.
  const float c = sines.C1;
  const float s = sines.S1;
  const float A = APERP(XAREA, YAREA, angle);
  switch (IXYZ) {
    // Dividing by XAREA lets a caller that multiplies by it recover the force on the projected
    // area: with c = 0.6, A = 250 and XAREA = 100 the result is -1.5, and -1.5 * 100 = -0.6 * 250.
    // A zero reference area drops the ratio instead of dividing by 0.
    case 1: return XAREA == 0.0f ? -c : -c * A / XAREA;
    case 2: return YAREA == 0.0f ? -s : -s * A / YAREA;
    // The moment is referred to YAREA times LWL, so LWL must be non-zero even when YAREA is 0.
    default: return YAREA == 0.0f ? (XARM * c - YARM * s) / LWL : (XARM * c - YARM * s) * A / (YAREA * LWL);
  }
}

float cylinder_coefficient(std::int32_t IXYZ, float XARM, float YARM, float LWL) {
  const float c = sines.C1;
  const float s = sines.S1;
  switch (IXYZ) {
    case 1: return -c;
    case 2: return -s;
    default: return (XARM * c - YARM * s) / LWL;
  }
}

float editor_table_coefficient(std::int32_t IXYZ, float angle, std::int32_t npoints, const float* angles_deg,
                               const float* column) {
  const float phi = ANGSYM(angle) * kDegPerRad;
  // Mirroring port to starboard reverses the y force and the yaw moment but not the x force, hence
  // the flag for every component except 1. An angle of 270 degrees becomes -90 and is read at 90.
  return symmetric_angle_table(angles_deg, column, npoints, phi, IXYZ != 1);
}

float WINDCF(std::int32_t IXYZ, std::int32_t NIBPAK, float LOADED, float BOWTYP, float SIZE, float WNDANG,
             float XWNDAR, float YWNDAR, float XWARM, float YWARM, float LWL, float /*BWL*/, std::int32_t IOSCRN,
             std::int32_t ISPM, std::int32_t CREATR) {
  const std::int32_t code = NIBVAL(NIBPAK, IXYZ, IOSCRN);
  switch (code) {
    case kWindModelTanker: return tanker(IXYZ, LOADED, BOWTYP, SIZE);
    case kWindModelBarge: return projected_area_coefficient(IXYZ, WNDANG, XWNDAR, YWNDAR, XWARM, YWARM, LWL);
    case kWindModelCylinder: return cylinder_coefficient(IXYZ, XWARM, YWARM, LWL);
    case kWindModelEditorTable: {
      const LowcofVessel& v = lowcof_tables_of(ISPM);
      // Points at the first row of the component's column, whose entries pair one for one with the
      // angles in UWNANG.
      return editor_table_coefficient(IXYZ, WNDANG, v.NUWNPT, v.UWNANG.data(), v.UWNCFS().at(1, IXYZ));
    }
    case kWindModelUserFile:
      return USRWND(IXYZ, WNDANG, IOSCRN, platform::kKeyboardUnit,
                    coefficient_file_name(TableSource::Wind, CREATR, ISPM).view());
    default:
      // Codes 0 and 6 to 15 end here; the zero coefficient lets the run continue without this
      // component's wind load.
      warn_undefined_model("WINDCF", code, IOSCRN, model_code_warnings.windcf);
      return 0.0f;
  }
}

}  // namespace harlox
