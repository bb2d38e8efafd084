#include "environment/drift_spectrum.hpp"

#include <cmath>
#include <string_view>

#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "spectra/moments.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kGridSize = 100;

// A negative difference frequency is taken by its size, after a notice. A
// silent run has nobody to press a key, so it goes on without the read.
void take_size_of(float& DELTAW) {
  if (DELTAW >= 0.0f) return;
  write_free(platform::kScreenUnit, std::string_view(" Negative DELTAW in GET_GVAR,"),
             std::string_view(" using ABS[DELTAW]; press c + <Return> to continue"));
  if (tpcm.EDUNIT != platform::kDiagnosticsUnit) {
    char answer = ' ';
    READC(answer, platform::kKeyboardUnit);
  }
  DELTAW = -DELTAW;
}

// P at frequency w of the grid W(1..NWP), largest first; 0 outside.
float density_at(const float* W, std::int32_t NWP, const float* P, float w) {
  if (NWP < 2) return (NWP == 1 && w == W[0]) ? P[0] : 0.0f;
  return grid_density(W, P, NWP, w);
}

}  // namespace

void GET_GVAR(float& DELTAW, const float* W, const std::int32_t& NWP, const float* PSDIN, float& GVAR,
              float& GVARDOT, float& VGPSD2, float& VDGPSD2) {
  VGPSD2 = 0.0f;
  VDGPSD2 = 0.0f;
  float GPSD[kGridSize] = {};
  take_size_of(DELTAW);
  const float h = DELTAW / 2.0f;
  for (std::int32_t i = 0; i < NWP; ++i) {
    const float up = density_at(W, NWP, PSDIN, W[i] + h);
    const float down = density_at(W, NWP, PSDIN, std::fabs(W[i] - h));
    GPSD[i] = down * up;
  }
  SMPINT(GPSD, GVAR, GVARDOT);
}

void GET_GVAR2(float& DELTAW, const float* W, const std::int32_t& NWP, const float* PSD1, const float* PSD2,
               float& GVAR, float& GVARDOT) {
  float GPSD[kGridSize] = {};
  take_size_of(DELTAW);
  const float h = DELTAW / 2.0f;
  for (std::int32_t i = 0; i < NWP; ++i) {
    const float wu = W[i] + h;
    const float wd = std::fabs(W[i] - h);
    GPSD[i] = 0.5f * (density_at(W, NWP, PSD1, wu) * density_at(W, NWP, PSD2, wd) +
                      density_at(W, NWP, PSD2, wu) * density_at(W, NWP, PSD1, wd));
  }
  SMPINT(GPSD, GVAR, GVARDOT);
}

}  // namespace harlox
