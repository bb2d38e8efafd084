#include "environment/drift_spectrum.hpp"

#include <cmath>
#include <string_view>

#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "spectra/moments.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/tables.hpp"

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
  if (w > W[0] || w < W[NWP - 1]) return 0.0f;
  if (NWP < 2) return P[0];
  std::int32_t IER = 0;
  std::int32_t MIN = 0;
  BSRCH(W, w, IER, MIN, NWP);
  float value = 0.0f;
  INTERP(W, P, w, value, MIN);
  return value;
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
