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
#include "util/unit_factors.hpp"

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

// The spectra's scales, in feet; a metric case takes them converted, so that
// one wind (its speed in knots, its height converted) has one spectrum in
// either unit system, the metric one in (m/s)^2 per rad/s.
constexpr float kFeetPerSecondPerKnot = 1.6867f;
constexpr float kDavenportLengthFeet = 626.67f;  // the Davenport spectrum's length scale
constexpr float kReferenceHeightFeet = 32.81f;   // 10 m, the height of the A.P.I. and N.P.D. forms
// The N.P.D. form gives (m/s)^2 per rad/s: square feet per square metre
// take it to an English case's (ft/s)^2, and the same factor converted
// (1.0000081) to a metric case's, so that both are the one English density.
constexpr float kSquareFeetPerSquareMetre = 10.764f;

struct WindScales {
  float U;   // mean speed, ft/s or m/s
  float L;   // Davenport length scale, ft or m
  float zr;  // reference height, ft or m
};

float npd(float W0, float VEL, std::int32_t NUNTS, float WSPEC_HGT, float& V_ADJ_RAT) {
  // The height in tens of metres (32.81 ft, converted in a metric case), and
  // the density's factor from the form's (m/s)^2 to the case's speed squared.
  const bool english = NUNTS == kUnitsEnglish;
  const float h = WSPEC_HGT / (english ? kReferenceHeightFeet : kReferenceHeightFeet * kMetresPerFoot);
  const float to_case = english ? kSquareFeetPerSquareMetre
                                : kSquareFeetPerSquareMetre * kMetresPerFoot * kMetresPerFoot;
  // Its knot: 0.5139 m/s, over 10 m/s.
  const float u = VEL * 0.05139f;
  const float C = 0.0573f * std::sqrt(1.0f + 1.5f * u);
  const float zc = std::exp(-1.0f / C);
  const float ratio = 1.0f + C * std::log(h);
  V_ADJ_RAT = h > 1.01f * zc ? 1.0f / (ratio * ratio) : 0.0f;
  const float f = (W0 / kTwoPi) * 172.0f * std::pow(h, 0.6666667f) / std::pow(u, 0.75f);
  const float S = (320.0f / kTwoPi) * (u * u) * std::pow(h, 0.45f) / std::pow(1.0f + std::pow(f, 0.468f), 3.5612535f);
  return S * to_case;
}

}  // namespace

float WNDSPC(float W0, float VEL, float WNDDEN, std::int32_t NUNTS, std::int32_t WNDTYP, float APIPRM,
             float WSPEC_HGT, float& V_ADJ_RAT, std::int32_t IOSCRN) {
  // A wind's gusts do not depend on the sign of its speed, which the loads
  // take squared: a negative speed has the spectrum of its magnitude (the
  // A.P.I. and N.P.D. forms took powers of a negative one and gave no number).
  const float speed = std::fabs(VEL);
  WindScales k{};
  if (NUNTS == kUnitsEnglish) {
    k = {speed * kFeetPerSecondPerKnot, kDavenportLengthFeet, kReferenceHeightFeet};
  } else if (NUNTS == kUnitsMetric) {
    constexpr float m = kMetresPerFoot;
    k = {speed * (kFeetPerSecondPerKnot * m), kDavenportLengthFeet * m, kReferenceHeightFeet * m};
  } else {
    quit(" >>! NUNTS error in WNDSPC, <RETURN> to quit", IOSCRN);
  }
  V_ADJ_RAT = 1.0f;
  switch (WNDTYP) {
    case kWindSpectrumDavenport: {
      const float x = W0 * k.L / k.U;
      // A calm wind, or one so light that its frequency scale overflows, has
      // no gusts: the density falls as x^(-5/3) to 0.
      if (!std::isfinite(x)) return 0.0f;
      return 0.02f * k.U * k.L * x / std::pow(1.0f + x * x, 1.333333f);
    }
    case kWindSpectrumPoint: return WNDDEN;
    case kWindSpectrumSteady: return 0.0f;
    case kWindSpectrumApi: {
      if (APIPRM <= 0.0f) quit(" >>! API parameter error in WNDSPC, <RETURN> to quit", IOSCRN);
      const float wp = APIPRM * k.U * kTwoPi / k.zr;
      return 0.02676f * (k.U * k.U) / (wp * std::pow(1.0f + 1.5f * W0 / wp, 1.66667f));
    }
    case kWindSpectrumNpd: return npd(W0, speed, NUNTS, WSPEC_HGT, V_ADJ_RAT);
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
    case kCurrentSpectrumBandLimited: return W0 <= kBandLimitedCurrentTop ? CURDEN : 0.0f;
    default: return UCURSPEC(W0, IOSCRN, "CRNTSPEC.txt");
  }
}

}  // namespace harlox
