#include "summary/current_flex.hpp"

#include <cmath>

#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"

namespace harlox {

namespace {
constexpr std::int32_t kTendonType = 1;

// The spread of a load that varies with the square of the current speed:
// 4 eps (1.5 eps + 1) times its change under the mean current.
float fluctuation(float change, float EPS_CUR) { return std::fabs(change * 4.0f * EPS_CUR * (1.5f * EPS_CUR + 1.0f)); }
}  // namespace

CurrentFlex current_flex(float DZ_TENDN_FLEXQ) {
  const TPCM& t = tpcm;
  CurrentFlex f;
  if (t.CREATR != kCreatorTlp || t.LCURML == 0 || t.LCURNT == 0 || t.CURTYP == 0) return f;
  const float WPSPRING =
      t.NLINE(kTendonType) == 0 ? 0.0f : 0.001f * t.DWATR * t.v1.AWPEST / static_cast<float>(t.NLINE(kTendonType));
  f.EPS_CUR = t.RMS_CRNT;
  f.RMS_TENDN_FLEX = fluctuation(WPSPRING * DZ_TENDN_FLEXQ, f.EPS_CUR);
  return f;
}

float line_flex(const CurrentFlex& flex, std::int32_t ITYP) {
  if (ITYP == kTendonType) return flex.RMS_TENDN_FLEX;
  if (ITYP < 1 || ITYP > kMaxLines) return 0.0f;  // no line table of that number
  return fluctuation(lincom.DTZ_CRNT_FLEX(ITYP), flex.EPS_CUR);
}

}  // namespace harlox
