#include "pages/tendon.hpp"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "pages/sublines.hpp"
#include "platform/units.hpp"
#include "records/dummy2.hpp"
#include "records/tpcm.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/rootdp.hpp"
#include "util/vertline.hpp"

namespace harlox {

namespace {

// Lines of the case record (HTENS, RFLD).
constexpr std::int32_t kLineSlots = 150;
// LODTYP: the pretension HTENS is the fairlead tension.
constexpr std::int32_t kPretensionByFairleadTension = 2;
// The search: iteration limit, number of searches, widening of the tolerance
// from one search to the next.
constexpr std::int32_t kIterations = 100;
constexpr std::int32_t kSearches = 20;
constexpr double kToleranceGrowth = 5.0;
// The answer of the abort question that aborts.
constexpr std::int32_t kAborted = -1;

// Waits for RETURN, unless nobody can answer.
void wait_for_return(std::int32_t EDUNIT) {
  if (EDUNIT == platform::kDiagnosticsUnit) return;
  char answer = ' ';
  READCP(answer);
}

// A warning on a cleared screen, then the abort question: false for "A".
bool go_on_after(std::int32_t EDUNIT, std::initializer_list<std::string_view> lines) {
  CLEAR(EDUNIT);
  write_text(EDUNIT, "");
  for (std::string_view line : lines) write_text(EDUNIT, line);
  std::int32_t answer = 0;
  ABORT0(EDUNIT, platform::kKeyboardUnit, answer);
  return answer != kAborted;
}

void report_no_line(std::int32_t EDUNIT) {
  write_fmt(EDUNIT, "(/,A)", std::string_view(" ++> WARNING: No line is listed for this line type..."));
  wait_for_return(EDUNIT);
}

void report_bounds_error(std::int32_t EDUNIT) {
  write_fmt(EDUNIT, "(1X,A,/,/,A,/)", std::string_view("++> Bounds error in TENDON "),
            std::string_view(" Press <Return> to Continue..."));
  wait_for_return(EDUNIT);
}

void report_iteration_overflow(std::int32_t EDUNIT) {
  write_fmt(EDUNIT, "(/,A,/,/,A,/)", std::string_view(" ++> Iteration overflow in TENDON"),
            std::string_view(" Press <Return> to Continue..."));
  wait_for_return(EDUNIT);
}

// Stores a fairlead subline length; one of 0 or below is refused as a
// bounds error (the lower sublines alone reach or pass the span).
void store_length(std::int32_t ITYP, float length, std::int32_t EDUNIT) {
  if (!(length > 0.0f)) {
    report_bounds_error(EDUNIT);
    return;
  }
  tpcm.SLEN(1, ITYP) = length;
}

// The elements' data in DUMMY2; true when every compliance coefficient of
// every element is exactly 0.
bool load_elements(std::int32_t ITYP, std::int32_t N) {
  bool inextensible = true;
  for (std::int32_t i = 1; i <= N; ++i) {
    dummy2.SLENDP(i) = tpcm.SLEN(i, ITYP);
    dummy2.WETWDP(i) = tpcm.WETWT(i, ITYP);
    for (std::int32_t k = 1; k <= 3; ++k) {
      dummy2.ALPHDP(k, i) = tpcm.ALPHA(k, i, ITYP);
      if (tpcm.ALPHA(k, i, ITYP) != 0.0f) inextensible = false;
    }
  }
  return inextensible;
}

// The root search of the elastic line, widened and retried while it does not
// converge.
void solve_elastic(std::int32_t ITYP, float SUBLEN, std::int32_t EDUNIT) {
  double XLI = 1.1 * (dummy2.DELTAZ - SUBLEN);
  double XRI = 0.0;
  double EPSX = 1e-17 * dummy2.DELTAZ;
  for (std::int32_t search = 1;; ++search) {
    double root = 0.0, f = 0.0;
    std::int32_t IER = 0, steps = 0;
    RTMIDP(root, f, DVSTER, XLI, XRI, EPSX, kIterations, IER, steps);
    if (IER == 0) return store_length(ITYP, static_cast<float>(root), EDUNIT);
    if (IER == 2) return report_bounds_error(EDUNIT);
    if (search == kSearches) return report_iteration_overflow(EDUNIT);
    EPSX *= kToleranceGrowth;
    XLI = 2.0 * root;
    XRI = root / 2.0;
  }
}

}  // namespace

void TENDNDP(const std::int32_t& ITYP) {
  TPCM& t = tpcm;
  const std::int32_t EDUNIT = t.EDUNIT;
  const std::int32_t L = ITYP >= 1 && ITYP <= kLineTypeSlots ? t.LINTYP(1, ITYP) : 0;
  if (L < 1 || L > kLineSlots) return report_no_line(EDUNIT);

  dummy2.ITYP = ITYP;
  dummy2.DELTAZ = std::fabs(t.ANCHGT(ITYP) - t.v1.DRAFT + t.RFLD(3, L));
  dummy2.TOPTEN = t.HTENS(L);
  const std::int32_t N = elements_of(ITYP);
  double TMPLEN = 0.0;
  for (std::int32_t i = 2; i <= N; ++i) TMPLEN += t.SLEN(i, ITYP);

  if (t.LODTYP != kPretensionByFairleadTension &&
      !go_on_after(EDUNIT, {" ++> WARNING: Pretension specification must be determined by ",
                            "     fairlead tension for the exercise of this help option..."})) {
    return;
  }
  if (!(dummy2.TOPTEN > 0.0) &&
      !go_on_after(EDUNIT, {" ++> WARNING: The specified pretension for this line type is not positive"})) {
    return;
  }

  const bool inextensible = load_elements(ITYP, N);
  float SUBLEN = 0.0f;
  for (std::int32_t i = 2; i <= N; ++i) SUBLEN += t.SLEN(i, ITYP);
  if (inextensible) {
    if (!go_on_after(EDUNIT, {" ++> WARNING: This line type is totally inelastic..."})) return;
    return store_length(ITYP, static_cast<float>(dummy2.DELTAZ - TMPLEN), EDUNIT);
  }
  solve_elastic(ITYP, SUBLEN, EDUNIT);
}

double DVSTER(double& SLENP) {
  DUMMY2& d = dummy2;
  const std::int32_t N = elements_of(d.ITYP);
  d.SLENDP(1) = SLENP;
  double W = 0.0;
  for (std::int32_t i = 1; i <= N; ++i) W += d.WETWDP(i) * d.SLENDP(i);
  const double TN = d.TOPTEN - W;

  double stretched = 0.0;
  double top = 0.0;
  if (N >= 1) DTKLTN(d.SLENDP.data(), d.WETWDP.data(), 1, N, N, top, TN);
  for (std::int32_t i = 1; i <= N; ++i) {
    double bottom = TN;
    if (i < N) DTKLTN(d.SLENDP.data(), d.WETWDP.data(), i + 1, N, N, bottom, TN);
    if (top != bottom) {
      double upper = 0.0, lower = 0.0;
      SFNCDP(d.ALPHDP.at(1, i), top, d.WETWDP(i), upper);
      SFNCDP(d.ALPHDP.at(1, i), bottom, d.WETWDP(i), lower);
      stretched += upper - lower;
    } else {
      stretched += d.SLENDP(i) * SFCDP2(d.ALPHDP.at(1, i), top);
    }
    top = bottom;
  }
  return d.DELTAZ - stretched;
}

}  // namespace harlox
