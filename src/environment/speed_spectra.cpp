#include "environment/speed_spectra.hpp"

#include <cmath>

#include "environment/model_warning.hpp"
#include "environment/user_tables.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/stop_cause.hpp"

namespace harlox {

namespace {

constexpr float kTwoPi = 6.2831855f;

// A fault of the calling program: the message, a key (not in a silent run),
// the error stop.
[[noreturn]] void quit(std::string_view text, std::int32_t IOSCRN) {
  write_fmt(IOSCRN, "(A)", text);
  if (IOSCRN != platform::kDiagnosticsUnit) {
    char key = ' ';
    READCP(key);
  }
  platform::stop_program(platform::kExitError, stop_cause(text));
}

struct WindScales {
  float U;   // mean speed, ft/s or m/s
  float L;   // Davenport length scale, ft or m
  float zr;  // reference height, ft or m
};

float npd(float W0, float VEL, std::int32_t NUNTS, float WSPEC_HGT, float& V_ADJ_RAT) {
  const float h = NUNTS == kUnitsEnglish ? WSPEC_HGT / 32.81f : WSPEC_HGT * 0.1f;
  const float u = VEL * 0.05139f;
  const float C = 0.0573f * std::sqrt(1.0f + 1.5f * u);
  const float zc = std::exp(-1.0f / C);
  const float ratio = 1.0f + C * std::log(h);
  V_ADJ_RAT = h > 1.01f * zc ? 1.0f / (ratio * ratio) : 0.0f;
  const float f = (W0 / kTwoPi) * 172.0f * std::pow(h, 0.6666667f) / std::pow(u, 0.75f);
  float S = (320.0f / kTwoPi) * (u * u) * std::pow(h, 0.45f) / std::pow(1.0f + std::pow(f, 0.468f), 3.5612535f);
  if (NUNTS == kUnitsEnglish) S *= 10.764f;
  return S;
}

}  // namespace

float WNDSPC(float W0, float VEL, float WNDDEN, std::int32_t NUNTS, std::int32_t WNDTYP, float APIPRM,
             float WSPEC_HGT, float& V_ADJ_RAT, std::int32_t IOSCRN) {
  WindScales k{};
  if (NUNTS == kUnitsEnglish) {
    k = {VEL * 1.6867f, 626.67f, 32.81f};
  } else if (NUNTS == kUnitsMetric) {
    k = {VEL * 0.5139f, 191.0f, 10.0f};
  } else {
    quit(" >>! NUNTS error in WNDSPC, <RETURN> to quit", IOSCRN);
  }
  V_ADJ_RAT = 1.0f;
  switch (WNDTYP) {
    case kWindSpectrumDavenport: {
      const float x = W0 * k.L / k.U;
      return 0.02f * k.U * k.L * x / std::pow(1.0f + x * x, 1.333333f);
    }
    case kWindSpectrumPoint: return WNDDEN;
    case kWindSpectrumSteady: return 0.0f;
    case kWindSpectrumApi: {
      if (APIPRM <= 0.0f) quit(" >>! API parameter error in WNDSPC, <RETURN> to quit", IOSCRN);
      const float wp = APIPRM * k.U * kTwoPi / k.zr;
      return 0.02676f * (k.U * k.U) / (wp * std::pow(1.0f + 1.5f * W0 / wp, 1.66667f));
    }
    case kWindSpectrumNpd: return npd(W0, VEL, NUNTS, WSPEC_HGT, V_ADJ_RAT);
    case kWindSpectrumFile: return UWNDSPEC(W0, IOSCRN, "WINDSPEC.txt");
    default:
      warn_undefined_model("WNDSPC", WNDTYP, IOSCRN, model_code_warnings.wndspc);
      return 0.0f;
  }
}

float CURSPC(float W0, float CURDEN, std::int32_t CURTYP, std::int32_t IOSCRN) {
  switch (CURTYP) {
    case kCurrentSpectrumSteady: return 0.0f;
    case kCurrentSpectrumPoint: return CURDEN;
    case kCurrentSpectrumBandLimited: return W0 <= 0.1257f ? CURDEN : 0.0f;
    default: return UCURSPEC(W0, IOSCRN, "CRNTSPEC.txt");
  }
}

}  // namespace harlox
