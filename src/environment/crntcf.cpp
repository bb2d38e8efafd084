/*
 * Turns a current model code and an attack angle into one force or moment coefficient. CRNTCF
 * unpacks the code of the wanted component and branches to a harmonic series, projected areas, a
 * stored table, a user file or a cylinder formula. The series branch receives no angle: it relies
 * on the preceding TRIGLD call, so no other angle may be set in between. ocimf_current and
 * nsmb_current work on tables handed in by their caller, blending first over the bow shape and
 * last over depth.
 */
#include "environment/crntcf.hpp"

#include <cmath>
#include <string>

#include "environment/loads.hpp"
#include "environment/model_warning.hpp"
#include "environment/user_tables.hpp"
#include "environment/windcf.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/lowcof.hpp"
#include "records/sines.hpp"
#include "util/bits.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// Column 1 is surge with eleven terms, columns 2 and 3 are sway and yaw with five. Their rows 6 to
// 11 stay at the zero of the initialisation and add nothing to a series.
constexpr CoefTable make_lcy11() {
  const float cx[11] = {0.0937f, -0.033f, -0.0558f, 0.103f, -0.0346f, -0.0508f,
                        -0.0535f, -0.0458f, -0.00268f, -0.0141f, 0.0149f};
  const float cy[5] = {-2.44f, -0.127f, 0.0477f, -0.0245f, -0.0416f};
  const float cz[5] = {0.111f, -0.27f, -0.0128f, -0.0663f, 0.00702f};
  CoefTable t{};
  for (int i = 1; i <= 11; ++i) t(i, 1) = cx[i - 1];
  for (int i = 1; i <= 5; ++i) {
    t(i, 2) = cy[i - 1];
    t(i, 3) = cz[i - 1];
  }
  return t;
}

float bow_blend(const CoefTable& t0, const CoefTable& t1, std::int32_t IXYZ, float BOWTYP) {
  return INTRPA(BOWTYP, 0.0f, 1.0f, t0, t1, IXYZ);
}

// LOADED is in percent: 40 is the ballast state and 100 the full load, so 70 gives the mean of the
// two values.
float load_blend(float ballast, float loaded, float LOADED) {
  return INTRPB(LOADED, 40.0f, 100.0f, ballast, loaded);
}

// The value at depth parameter d from the values at rising levels: the end
// values beyond the ends, else linear between the bracketing levels (a
// parameter on a level takes the interval below it, which gives that level).
template <class ValueAt>
float depth_blend(const float* levels, int n, float d, ValueAt value_at) {
  if (d <= levels[0]) return value_at(0);
  for (int k = 1; k < n; ++k) {
    // Levels must rise, since the first one not below d is taken as the upper end. For d = 1.35 on
    // the OCIMF levels that is 1.5 at k = 3, halfway from 1.2, and only these two levels are
    // evaluated.
    if (d <= levels[k]) return INTRPB(d, levels[k - 1], levels[k], value_at(k - 1), value_at(k));
  }
  return value_at(n - 1);
}

constexpr float kOcimfLevels[6] = {1.05f, 1.1f, 1.2f, 1.5f, 3.0f, 6.0f};
constexpr float kNsmbLevels[7] = {1.05f, 1.1f, 1.2f, 1.5f, 3.0f, 4.4f, 6.0f};
constexpr int kNsmbBallastPairs = 5;  // levels 1.05 to 3.0 have a ballast bow pair
constexpr int kNsmbSurgeLevels = 6;   // surge stops changing above 4.4

// The stop for a tanker model whose tables are not in the program.
[[noreturn]] void tables_missing(std::int32_t code, std::int32_t IOSCRN) {
  write_fmt(IOSCRN, "(/,A,I2,A)", std::string_view(" ++> Current model "), code,
            std::string_view(" is not available: its coefficient tables are incomplete."));
  std::int32_t LBACK = 0;
  PRSRET(IOSCRN, platform::kKeyboardUnit, LBACK);
  platform::stop_program(platform::kExitError, "Current model " + std::to_string(code) +
                                                   " is not available: its coefficient tables are incomplete.");
}

}  // namespace

const CoefTable kLCY11 = make_lcy11();
const FArray<float, 11> kBLSTMN{{0.006431f, -0.05182f, 0.00004605f, -0.005927f, 0.0002834f, 0.009199f,
                                 0.0003692f, 0.002482f, 0.0009048f, -0.00112f, -0.0001048f}};

float ocimf_current(const OcimfCurrentTables& t, std::int32_t IXYZ, float BOWTYP, float HOVERD, float LWL, float BWL) {
  const float v = depth_blend(kOcimfLevels, 6, HOVERD, [&](int k) {
    return bow_blend(*t.conventional[k], *t.cylindrical[k], IXYZ, BOWTYP);
  });
  return IXYZ == 1 ? v * LWL / BWL : v;
}

float nsmb_current(const NsmbCurrentTables& t, bool mean_ballast_surge, std::int32_t IXYZ, float LOADED,
                   float BOWTYP, float HOVERD, float LWL, float BWL) {
  // With LOADED 40 and HOVERD 3.0 the lookup depth is 1.2, so a light vessel reads a shallower
  // level than HOVERD alone would give.
  const float d = 0.01f * LOADED * HOVERD;
  auto value_at = [&](int k) {
    float loaded = 0.0f;
    float ballast = 0.0f;
    if (k < kNsmbSurgeLevels) {
      loaded = bow_blend(*t.loaded_bulb[k], *t.loaded_no_bulb[k], IXYZ, BOWTYP);
    } else {
      loaded = bow_blend(*t.loaded_60_conventional, *t.loaded_60_cylindrical, IXYZ, BOWTYP);
    }
    // Levels 4.4 and 6.0 share one ballast table, so above 4.4 only the loaded part still changes
    // with depth. Below that the mean curve can replace the bow pair, for surge alone, and depends
    // on neither bow nor level.
    if (k >= kNsmbBallastPairs) {
      ballast = table_series(*t.ballast_44, IXYZ);
    } else if (IXYZ == 1 && mean_ballast_surge) {
      ballast = CCOF(kBLSTMN.data());
    } else {
      ballast = bow_blend(*t.ballast_bulb[k], *t.ballast_no_bulb[k], IXYZ, BOWTYP);
    }
    return load_blend(ballast, loaded, LOADED);
  };
  if (IXYZ == 1) return depth_blend(kNsmbLevels, kNsmbSurgeLevels, d, value_at) * LWL / BWL;
  return depth_blend(kNsmbLevels, 7, d, value_at);
}

float CRNTCF(std::int32_t IXYZ, std::int32_t NIBPAK, float /*LOADED*/, float /*BOWTYP*/, float /*HOVERD*/,
             float CURANG, float XCURAR, float YCURAR, float XCARM, float YCARM, float LWL, float BWL,
             std::int32_t IOSCRN, std::int32_t ISPM, std::int32_t CREATR) {
  const std::int32_t code = NIBVAL(NIBPAK, IXYZ, IOSCRN);
  switch (code) {
    case kCurrentModelOcimf:
    case kCurrentModelNsmb:
    // No break is needed: tables_missing does not return, so control cannot run on into the next
    // case.
    case kCurrentModelNsmbMean: tables_missing(code, IOSCRN);
    case kCurrentModelCylBow: {
      const float v = table_series(kLCY11, IXYZ);
      return IXYZ == 1 ? v * LWL / BWL : v;
    }
    case kCurrentModelBarge: return projected_area_coefficient(IXYZ, CURANG, XCURAR, YCURAR, XCARM, YCARM, LWL);
    case kCurrentModelEditorTable: {
      const LowcofVessel& v = lowcof_tables_of(ISPM);
      return editor_table_coefficient(IXYZ, CURANG, v.NUCRPT, v.UCRANG.data(), v.UCRCFS().at(1, IXYZ));
    }
    case kCurrentModelUserFile:
      return USRCRN(IXYZ, CURANG, IOSCRN, platform::kKeyboardUnit,
                    coefficient_file_name(TableSource::Current, CREATR, ISPM).view());
    case kCurrentModelCylinder: return cylinder_coefficient(IXYZ, XCARM, YCARM, LWL);
    default:
      // Codes 0 and 8 to 14 end up here; the zero lets the run go on with no load from this
      // component.
      warn_undefined_model("CRNTCF", code, IOSCRN, model_code_warnings.crntcf);
      return 0.0f;
  }
}

}  // namespace harlox
