#include "lines/vrtlin.hpp"

#include <cmath>

#include "lines/shared.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/rootdp.hpp"
#include "util/vertline.hpp"

namespace harlox {

DUMMY1 dummy1{};

void reset_dummy1() { dummy1 = DUMMY1{}; }

namespace {

// pi/2 as a 32-bit real.
constexpr float kHalfPi = 1.5707964f;
// Retries of the tension search before it fails.
constexpr std::int32_t kMaxRetries = 20;
constexpr std::int32_t kIterationLimit = 100;
// Relative tolerance of the tension search, on the line's weight.
constexpr double kTensionTolerance = 1.0e-15;
// Below this total weight the tolerance is taken on the largest table load.
constexpr float kLightLine = 0.01f;
// Relative tension change below which an element counts as weightless in the
// residual.
constexpr double kWeightlessChange = 0.001;

const double* alpha_of(std::int32_t k) { return dummy1.ALPHDP.at(1, k); }

// Stretched length of hanging element k with tension top at its upper end and
// bottom at its lower end; weightless when `weightless`.
double hanging_length(std::int32_t k, double top, double bottom, bool weightless) {
  const DUMMY1& c = dummy1;
  if (weightless) return c.SLENDP(k) * SFCDP2(alpha_of(k), top);
  double upper = 0.0;
  double lower = 0.0;
  SFNCDP(alpha_of(k), top, c.WETWDP(k), upper);
  SFNCDP(alpha_of(k), bottom, c.WETWDP(k), lower);
  return upper - lower;
}

// Hanging length of elements 1..I with zero tension at the lower end of I
// (the touchdown search; an element is weightless when its two tensions are
// exactly equal). The tensions are summed from the bottom up, as DTKLTN does.
double length_to_seabed(std::int32_t I) {
  const DUMMY1& c = dummy1;
  double total = 0.0;
  double sum = 0.0;
  double below = 0.0;
  for (std::int32_t k = I; k >= 1; --k) {
    sum += c.WETWDP(k) * c.SLENDP(k);
    const double top = sum + 0.0;
    total += hanging_length(k, top, below, top == below);
    below = top;
  }
  return total;
}

// Every output 0 after a buoyant loop that cannot stand, with the message and
// the pause.
void loop_message() {
  write_fmt(tpcm.EDUNIT,
            "(/' ++> Buoyant line handling error. First data row of the ','interpolation tables'/"
            "'     will probably be in error; this is usually a non-issue.')");
  std::int32_t answer = 0;
  PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, answer);
}

// The loops of the buoyant elements below the touchdown element I: their
// total length, or a negative value when a loop cannot stand (no weight on a
// neighbour to hold it down).
double buoyant_loops(std::int32_t I, std::int32_t n) {
  const DUMMY1& c = dummy1;
  const std::int32_t t = c.ITYPP;
  double LOOPLN = 0.0;
  for (std::int32_t II = I + 1; II <= n; ++II) {
    if (!(tpcm.WETWT(II, t) < 0.0f)) continue;
    const bool last = II == n;
    // A weightless neighbour would make a ratio infinite: it cannot hold the
    // loop down either.
    if (c.WETWDP(II - 1) == 0.0 || (!last && c.WETWDP(II + 1) == 0.0)) return -1.0;
    const double FLDRAT = -c.WETWDP(II) / c.WETWDP(II - 1);
    double FLDSID = 0.0;
    double ANCSID = 0.0;
    double TMPVAL = 0.0;
    if (last) {
      TMPVAL = 2.0 + FLDRAT;
      if (TMPVAL == 0.0) return -1.0;
      FLDSID = c.SLENDP(II) * FLDRAT / TMPVAL;
    } else {
      const double ANCRAT = -c.WETWDP(II) / c.WETWDP(II + 1);
      TMPVAL = 2.0 + FLDRAT + ANCRAT;
      if (TMPVAL == 0.0) return -1.0;
      const double XVAL = (1.0 + ANCRAT) * c.SLENDP(II) / TMPVAL;
      FLDSID = XVAL * FLDRAT;
      ANCSID = (c.SLENDP(II) - XVAL) * ANCRAT;
    }
    LOOPLN += FLDSID + ANCSID + c.SLENDP(II);
    const bool too_long_anchor_side = !last && ANCSID > tpcm.SLEN(II + 1, t);
    if (too_long_anchor_side || FLDSID > tpcm.SLEN(II - 1, t)) loop_message();
  }
  return LOOPLN;
}

// The tension TN at the lower end of element LSTFRE, with the retries of the
// search.
double solve_tension(float TOTWT) {
  const float TLOAD = tpcm.v1.TLOAD;
  double EPS = kTensionTolerance * (std::fabs(TOTWT) > kLightLine ? std::fabs(TOTWT) : TLOAD);
  double lower = 0.0;
  double upper = 100.0 * TLOAD;
  for (std::int32_t retry = 0;;) {
    double TN = 0.0;
    double F = 0.0;
    std::int32_t IER = 0;
    std::int32_t steps = 0;
    RTMIDP(TN, F, DPDSTER, lower, upper, EPS, kIterationLimit, IER, steps);
    if (IER == 0) return TN;
    retry = retry + 1;
    if (IER == 1) {
      if (retry == kMaxRetries) {
        report_and_wait(tpcm.EDUNIT, "(/' ++> Iteration overflow in VRTLIN'//' Press <Return> to Continue...')");
      }
      EPS = 5.0 * EPS;
      lower = TN / 2.0;
      upper = 2.0 * TN;
    } else {
      if (retry == kMaxRetries) {
        report_and_wait(tpcm.EDUNIT, "(1X,' ++> Bounds error in VRTLIN '//' Press <Return> to Continue...')");
      }
      upper = upper * std::pow(2.0, retry);
      lower = -static_cast<double>(retry) * TLOAD;
    }
  }
}

}  // namespace

double DPDSTER(double& TN) {
  const DUMMY1& c = dummy1;
  const std::int32_t n = tpcm.NELEM(c.ITYPP);
  const std::int32_t last = c.LSTFRE;
  double hanging = 0.0;
  // Tensions summed from the bottom up and TN added last, as DTKLTN does.
  double sum = 0.0;
  double below = TN;  // tension at the lower end of element k
  for (std::int32_t k = last; k >= 1; --k) {
    sum += c.WETWDP(k) * c.SLENDP(k);
    const double top = sum + TN;
    const bool weightless = std::fabs(top - below) <= kWeightlessChange * std::fabs(top);
    hanging += hanging_length(k, top, below, weightless);
    below = top;
  }
  double residual = c.DELZP - hanging;
  if (last < n) {
    const std::int32_t k = last + 1;
    if (tpcm.WETWT(k, c.ITYPP) == 0.0f) {
      if (TN == 0.0) return 0.0;
      residual -= (c.SLENDP(k) - c.NULBOT) * SFCDP2(alpha_of(k), TN);
    } else {
      double part = 0.0;
      SFNCDP(alpha_of(k), TN, c.WETWDP(k), part);
      residual -= part;
    }
  }
  return residual;
}

void VRTLIN(const float& DELTAZ, const std::int32_t& ITYP, std::int32_t& VRTFLG, const float& TOTWT,
            float& ANCDST, float& TOPANG, float& TOPTEN, float& BOTLEN, float& BOTANG) {
  DUMMY1& c = dummy1;
  const std::int32_t n = tpcm.NELEM(ITYP);
  c.ITYPP = ITYP;
  c.DELZP = std::fabs(DELTAZ);
  for (std::int32_t i = 1; i <= n; ++i) {
    c.SLENDP(i) = tpcm.SLEN(i, ITYP);
    c.WETWDP(i) = tpcm.WETWT(i, ITYP);
    for (int k = 1; k <= 3; ++k) c.ALPHDP(k, i) = tpcm.ALPHA(k, i, ITYP);
  }

  // The element in which the line, hanging with no tension at its bottom,
  // first reaches the seabed.
  std::int32_t touchdown = 0;
  double hanging_at_touchdown = 0.0;
  for (std::int32_t I = 1; I <= n && touchdown == 0; ++I) {
    const double length = length_to_seabed(I);
    if (length > c.DELZP) {
      touchdown = I;
      hanging_at_touchdown = length;
    }
  }
  double LOOPLN = 0.0;
  if (touchdown == 0) {
    c.LSTFRE = n;
    VRTFLG = DELTAZ >= 0.0f ? 1 : -1;
  } else {
    LOOPLN = buoyant_loops(touchdown, n);
    if (LOOPLN < 0.0) {
      ANCDST = TOPANG = TOPTEN = BOTLEN = BOTANG = 0.0f;
      VRTFLG = 0;
      loop_message();
      return;
    }
    c.LSTFRE = touchdown - 1;
    if (tpcm.WETWT(touchdown, ITYP) == 0.0f) c.NULBOT = hanging_at_touchdown - c.DELZP;
  }

  const double TN = solve_tension(TOTWT);
  double T_top = TN;
  if (c.LSTFRE > 0) DTKLTN(c.SLENDP.data(), c.WETWDP.data(), 1, n, c.LSTFRE, T_top, TN);
  TOPTEN = static_cast<float>(std::fabs(T_top));

  double grounded = 0.0;
  if (c.LSTFRE < n) {
    const std::int32_t k = c.LSTFRE + 1;
    grounded = tpcm.WETWT(k, ITYP) == 0.0f ? c.NULBOT : c.SLENDP(k) - TN / c.WETWDP(k);
    if (c.LSTFRE + 2 <= n) {
      for (std::int32_t j = c.LSTFRE + 2; j <= n; ++j) grounded += c.SLENDP(j);
      grounded -= LOOPLN;
    }
  }
  BOTLEN = static_cast<float>(grounded);
  ANCDST = BOTLEN;
  if (BOTLEN > 0.0f) {
    TOPANG = T_top >= 0.0 ? kHalfPi : -kHalfPi;
    BOTANG = 0.0f;
  } else {
    TOPANG = BOTANG = DELTAZ >= 0.0f ? kHalfPi : -kHalfPi;
  }
}

}  // namespace harlox
