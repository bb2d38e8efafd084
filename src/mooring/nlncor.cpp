#include "mooring/nlncor.hpp"

#include <cmath>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/roots.hpp"

namespace harlox {

namespace {

// Intervals next to the equilibrium in which the table cannot resolve the
// energy: the linear excursion stands.
constexpr std::int32_t kResolvedFrom = 2;

[[noreturn]] void not_bracketed(std::int32_t IER, std::int32_t IOSCRN) {
  write_fmt(IOSCRN, "(' ++> Nonzero IER = ',I2,' in NLNCOR'/'     Press <RETURN> to continue')", IER);
  if (IOSCRN != platform::kDiagnosticsUnit) {
    char answer = ' ';
    READCP(answer);
  }
  platform::stop_program(platform::kExitError, "Nonzero IER = " + std::to_string(IER) + " in NLNCOR");
}

// The interval of E in ERG(lo..hi); an energy equal to the value at the
// range's last point gets the range's last interval, so nothing is read
// beyond it.
std::int32_t bracket(const float* ERG, float E, std::int32_t lo, std::int32_t hi, std::int32_t IOSCRN) {
  std::int32_t IER = 0;
  std::int32_t m = lo;
  BRACKT(ERG, E, IER, m, lo, hi);
  if (IER != 0) not_bracketed(IER, IOSCRN);
  return m >= hi ? hi - 1 : m;
}

// Fraction of the way from the near end to the far end where the energy is
// E; an interval of equal end energies gives its near end.
float fraction(const float* ERG, float E, std::int32_t near, std::int32_t far) {
  const float span = ERG[far - 1] - ERG[near - 1];
  return span != 0.0f ? (E - ERG[near - 1]) / span : 0.0f;
}

}  // namespace

void NLNCOR(const float* ERG, const float& EQB, const float* OFFSET, const float& DXLIN, float& DXNLIN,
            const float& SPRNGK, const float& /*FENV*/, const float& EQLOFF, const std::int32_t& NERG,
            std::int32_t& MIN, const logical& LSPM, const std::int32_t& IOSCRN) {
  const float E = 0.5f * SPRNGK * DXLIN * DXLIN;
  const float s = EQLOFF >= 0.0f ? 1.0f : -1.0f;
  std::int32_t NEQB = 1;
  {
    std::int32_t IER = 0;
    BRACKT(ERG, EQB, IER, NEQB, 1, NERG);
    if (IER != 0) not_bracketed(IER, IOSCRN);
  }
  std::int32_t MINDST = 0, MAXDST = 0, NUMINC = 0;
  if (DXLIN * s >= 0.0f) {
    // Toward increasing index.
    MIN = bracket(ERG, E, NEQB, NERG, IOSCRN);
    MINDST = MIN;
    MAXDST = MINDST + 1;
    NUMINC = MINDST - NEQB;
  } else {
    // Toward decreasing index: the interval farthest from the equilibrium.
    const std::int32_t upper = NEQB == 1 ? 2 : NEQB;
    MIN = bracket(ERG, E, 1, upper, IOSCRN);
    MAXDST = MIN;
    MINDST = MAXDST + 1;
    NUMINC = NEQB - MINDST;
  }
  if (std::abs(MINDST - NEQB) < kResolvedFrom) {
    DXNLIN = DXLIN;
    return;
  }
  if (LSPM != 0) {
    // Offsets from the table; the sign comes with them.
    const float dE = ERG[MIN] - ERG[MIN - 1];
    const float X = dE != 0.0f ? OFFSET[MIN - 1] + (E - ERG[MIN - 1]) * (OFFSET[MIN] - OFFSET[MIN - 1]) / dE
                               : OFFSET[MINDST - 1];
    DXNLIN = X - OFFSET[NEQB - 1];
    return;
  }
  const float n = static_cast<float>(NUMINC) + fraction(ERG, E, MINDST, MAXDST);
  const float size = n * std::fabs(OFFSET[0]);
  DXNLIN = DXLIN < 0.0f ? -size : size;
}

}  // namespace harlox
