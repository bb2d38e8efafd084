#include "lines/catstr.hpp"

#include <cmath>

#include "lines/kelast.hpp"
#include "platform/process.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/roots.hpp"
#include "util/stop_cause.hpp"

namespace harlox {

TMPCM2 tmpcm2{};

void reset_tmpcm2() { tmpcm2 = TMPCM2{}; }

namespace {

// The linear damper that dissipates per cycle what c |v| v dissipates at the
// velocity amplitude: 8/(3 pi), and the spar program's own factor.
constexpr float kDragFactor = 0.848826f;
constexpr float kSparDragFactor = 1.2f;
// Stiffness ratios beyond which one spring takes the whole extension.
constexpr float kRigidCatenary = 100000.0f;
constexpr float kSoftCatenary = 1.0e-20f;
// Damping above which the linear amplitude equation is solved exactly.
constexpr float kExactDamping = 0.01f;
constexpr float kNoDamping = 1.0e-15f;
// The root search of the nonlinear form.
constexpr float kRatioLow = 0.0f;
constexpr float kRatioHigh = 1.5f;
constexpr float kRatioTolerance = 0.0001f;
constexpr float kResidualTolerance = 0.001f;
constexpr std::int32_t kSearchSteps = 100;
constexpr std::int32_t kNoSignChange = 2;
constexpr float kTwoPi = 6.2831855f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;

[[noreturn]] void search_failed(std::int32_t IER, std::int32_t ILINE, float WFREQ, std::int32_t IOSCRN,
                                std::int32_t KBD) {
  const fmt::Record message =
      fmt::format_v("(/' ++> Error return (IER = ',I1,'; Line #',I3,'; Period = ',F6.2,') from RTMI in CATSTR... '/)",
                    IER, ILINE, kTwoPi / WFREQ);
  write_record_set(IOSCRN, message);
  std::int32_t answer = 0;
  PRSRET(IOSCRN, KBD, answer);
  platform::stop_program(platform::kExitError, stop_cause(message));
}

std::complex<float> turned(float XCAT, const std::complex<float>& CXTEND, float PHIC) {
  return XCAT * CXTEND * std::complex<float>(std::cos(PHIC), std::sin(PHIC));
}

}  // namespace

float NULTMP(float& X) {
  const TMPCM2& t = tmpcm2;
  const float s = t.DELCOF * X + t.BETACP;
  return 1.0f - X * X * (s * s + t.GMCOEF * X * X);
}

void CATSTR(const float& WFREQ, const std::complex<float>& CXTEND, const float& SIGCAT, const float& PARITQ,
            const float& CATMASQ, const float& CQUAD, std::complex<float>& CYCAT, std::complex<float>& CYELAS,
            const float& KRAT, const float& KELAS, float& CQCNST, float& XCAT, const std::int32_t& IOSCRN,
            const std::int32_t& KBD, const logical& NLCAT, const std::int32_t& CREATR, const std::int32_t& ILINE) {
  const float A = modulus(CXTEND);
  CYCAT = std::complex<float>(0.0f, 0.0f);
  CYELAS = std::complex<float>(0.0f, 0.0f);
  XCAT = 0.0f;
  if (A == 0.0f) return;
  const float F = CREATR == kCreatorSpar ? kSparDragFactor : kDragFactor;
  CQCNST = F * A * WFREQ * CQUAD;
  if (KRAT > kRigidCatenary) {
    CYELAS = CXTEND;
    return;
  }
  if (KRAT < kSoftCatenary) {
    CYCAT = CXTEND;
    XCAT = 1.0f;
    return;
  }

  TMPCM2& t = tmpcm2;
  const float BETAC = KRAT + 1.0f;
  t.BETACP = BETAC - WFREQ * WFREQ * CATMASQ / KELAS;
  const float BETACP = t.BETACP;
  const float BETAC4 = BETACP * BETACP * BETACP * BETACP;
  const float GCOEF = CQCNST * WFREQ / KELAS;
  t.GMCOEF = GCOEF * GCOEF;
  t.DELCOF = std::fabs(SIGCAT * A / KELAS);

  float PHIC = 0.0f;
  if (BETACP == 0.0f) {
    // At the catenary resonance only the damper holds the motion:
    // x |i GCOEF x| = 1.
    if (!(GCOEF > 0.0f)) search_failed(kNoSignChange, ILINE, WFREQ, IOSCRN, KBD);
    XCAT = 1.0f / std::sqrt(GCOEF);
    PHIC = -kHalfPi;
  } else {
    const float TESTARG = GCOEF / (BETACP * BETACP);
    float ARG = TESTARG >= kExactDamping ? std::sqrt((std::sqrt(4.0f * GCOEF * GCOEF / BETAC4 + 1.0f) - 1.0f) * 0.5f)
                                         : TESTARG;
    ARG = std::copysign(std::fabs(ARG), BETACP);
    PHIC = -std::atan(ARG);
    // Above the catenary resonance the catenary moves against the extension:
    // the phase of 1 / (BETACP + i GCOEF x) lies beyond -pi/2.
    if (BETACP < 0.0f) PHIC = PHIC - kPi;
    XCAT = TESTARG >= kNoDamping ? BETACP * ARG / GCOEF : 1.0f / BETACP;
    XCAT = std::fabs(XCAT);
  }
  CYCAT = turned(XCAT, CXTEND, PHIC);
  const float CCWKE = XCAT * GCOEF;
  CYELAS = CYCAT * std::complex<float>(BETACP - 1.0f, CCWKE);
  if (NLCAT == 0) return;

  float XVAL = 0.0f;
  float FVAL = 0.0f;
  std::int32_t IER = 0;
  RTMI1(XVAL, FVAL, NULTMP, kRatioLow, kRatioHigh, kRatioTolerance, kResidualTolerance, kSearchSteps, IER);
  if (IER != 0) search_failed(IER, ILINE, WFREQ, IOSCRN, KBD);
  XCAT = XVAL;
  const float CEQNL = CQCNST * XCAT;
  const float s = WFREQ * CEQNL * XCAT / KELAS;
  PHIC = std::fabs(s) > 1.0f ? -std::copysign(kHalfPi, s) : -std::asin(s);
  if (BETACP + t.DELCOF * XCAT < 0.0f) PHIC = -kPi - PHIC;  // beyond resonance, as above
  CYCAT = turned(XCAT, CXTEND, PHIC);
  CYELAS = CYCAT * std::complex<float>(KRAT + PARITQ * SIGCAT * A * XCAT / KELAS, CCWKE);
}

}  // namespace harlox
