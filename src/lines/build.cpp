// The layer loop of the line table stage: every table of every layer, row by
// row, then the taut-to-limp check and the top-tension splines.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "lines/catenary.hpp"
#include "lines/compliance.hpp"
#include "lines/foblq.hpp"
#include "lines/mrstat.hpp"
#include "lines/shared.hpp"
#include "lines/solve.hpp"
#include "lines/spline.hpp"
#include "lines/stage.hpp"
#include "lines/strain_file.hpp"
#include "lines/sttout.hpp"
#include "lines/vrtlin.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/case_units.hpp"
#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tow_vessels.hpp"
#include "records/tpcm.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/readers.hpp"
#include "util/report.hpp"
#include "util/tables.hpp"

namespace harlox {

namespace {

// A vertical slope in the node-slope table.
constexpr float kVerticalSlope = 1.0e15f;
// Row 1 of a free-hanging line that hangs from both ends: pi/2 at the top,
// just short of -pi/2 below (the signs turn where a buoyant side pulls up).
constexpr float kTopVertical = 1.570796f;
constexpr float kNearlyOne = 1.0e-6f;
// Smallest horizontal load when none is given, kips: tendons, other lines.
constexpr float kDefaultMinTendonKips = 0.1f;
constexpr float kDefaultMinLoadKips = 0.05f;
// Bracket of the upper-end slope before row 2, as factors of the load ratio.
constexpr float kBracketLow = 0.01f;
constexpr float kBracketHigh = 100.0f;
// A vertical upper end: with it, or with a zero end distance or load, the
// rows double.
constexpr float kVerticalPretension = 90.0f;
// Solutions of one row before a curve element that keeps changing its curve
// interval stops the run.
constexpr std::int32_t kMaxRowPasses = 10;
constexpr std::int32_t kOutcomMeanCase = 4;

char table_letter(std::int32_t t) { return static_cast<char>('A' + t - 1); }

bool towing_case() {
  const std::int32_t c = tpcm.CREATR;
  return c == kCreatorHarlox || ((c == kCreatorCalmBuoy || c == kCreatorCatenaryMooring) && tpcm.v1.IARCO == 1);
}

bool curve_table(std::int32_t t) { return lincom.NEED_STRAIN_FILE != 0 && tpcm.STRESS_STRAIN_FILE(t) != 0; }

void progress_message(std::int32_t k, std::int32_t t) {
  const std::int32_t u = tpcm.EDUNIT;
  if (tpcm.NLAYER > 1 && tpcm.NTYP == 1) {
    write_fmt(u, "(/' >>> Preparing level ',I2,' interpolation table'/)", k);
  } else if (tpcm.NLAYER > 1) {
    write_fmt(u, "(/' >>> Preparing level ',I2,' interpolation table for ','line type ',A1,' of ',I2,' types...'/)", k,
              table_letter(t), tpcm.NTYP);
  } else if (tpcm.NTYP == 1) {
    write_fmt(u, "(/' >>> Preparing interpolation table'/)");
  } else {
    write_fmt(u, "(/' >>> Preparing interpolation table for ','line type ',A1,' of ',I2,' types...'/)",
              table_letter(t), tpcm.NTYP);
  }
}

// The smallest horizontal load when the case gives none: one force in both
// unit systems, so that a case and its metric conversion build the same rows.
// (A bare 0.05 taken in metric tons would be 2.2 times the English load; it
// would shift the doubling rows and with them the table's slope at the mean
// load.)
float default_min_load(const TPCM& t = tpcm) {
  return case_force(t.TENDON_FLG == 1 ? kDefaultMinTendonKips : kDefaultMinLoadKips, t.NUNTS);
}

// How the loads of the rows rise: by doubling or geometrically, and the
// last doubling row.
struct RowRise {
  bool doubling;          // doubling from the smallest load up to the crossover, then a linear step
  std::int32_t crossover; // the last doubling row
};

// The rise of case T's rows from its smallest load HMIN (as the stage takes
// it: the case's, or the default when the case gives none), with the
// smallest nonzero load of its tables CASE_HMIN and their largest TLOAD.
RowRise row_rise(const TPCM& t, float hmin, float case_hmin, float TLOAD) {
  const bool hmin_given = case_hmin > 0.0f;
  const std::int32_t lodtyp = t.LODTYP;
  const float h1 = t.HTENS(1);
  const bool doubling = t.CREATR == kCreatorTlp || (lodtyp == kPretensionTopAngle && h1 == kVerticalPretension) ||
                        (lodtyp == kPretensionEndDistance && h1 == 0.0f) ||
                        (lodtyp == kPretensionHorizontalLoad && h1 == 0.0f) || !hmin_given;
  // Saturated: a load ratio beyond the 32-bit range would need more rows
  // than any table has.
  const float doublings = std::log(0.1f * TLOAD / hmin) / std::log(2.0f);
  return {doubling, fmt::trunc_to_i32(std::trunc(static_cast<double>(doublings)) + 1.0)};
}
RowRise row_rise(const TPCM& t, float hmin) { return row_rise(t, hmin, t.v1.HMIN, t.v1.TLOAD); }

// The loads of the rows, from the first table built on: doubling from HMIN
// up to the crossover row and a linear step after it, or geometric from HMIN
// to TLOAD.
void row_scheme(LineStage& stage) {
  auto& v1 = tpcm.v1;
  stage.hmin_given = v1.HMIN > 0.0f;
  const RowRise rise = row_rise(tpcm, stage.hmin_given ? v1.HMIN : default_min_load());
  if (!stage.hmin_given) v1.HMIN = default_min_load();
  lincom.HLOD(1) = 0.0f;
  stage.doubling = rise.doubling;
  stage.load_ratio = v1.TLOAD / v1.HMIN;
  stage.crossover = rise.crossover;
  stage.geo_exponent = std::log(stage.load_ratio) / static_cast<float>(v1.NUMTAB() - 2);
  if (stage.doubling && (stage.crossover < 1 || stage.crossover > v1.NUMTAB() - 2)) {
    // The linear step divides by the rows left after the crossover.
    report_and_stop("(/' ++> Crossover row lies outside 1 to NUMTAB-2; correct data file and re-try.'/)");
  }
  // Only doubling rows take a linear step; a geometric scheme's crossover
  // can be any saturated count, which the rows left would overflow.
  if (stage.doubling) {
    stage.linear_step = 0.9f * v1.TLOAD / static_cast<float>(v1.NUMTAB() - stage.crossover - 1);
  }
  stage.scheme_set = true;
}

}  // namespace

std::int32_t fewest_table_rows(const TPCM& t) {
  // The energy tables' balance row (the middle of an even count) needs
  // rows on both sides.
  constexpr std::int32_t kFewestEnergyTableRows = 4;
  std::int32_t fewest = t.v1.LQUAS != 0 ? kFewestEnergyTableRows : kFewestTableRows;
  const RowRise rise = row_rise(t, smallest_table_load(t));
  // The linear step divides by the rows after the crossover less one. A
  // saturated crossover (a load ratio beyond the 32-bit range) stays the
  // largest count rather than wrapping round.
  if (rise.doubling && rise.crossover >= 1) {
    constexpr std::int64_t kMostRows = std::numeric_limits<std::int32_t>::max();
    const std::int64_t rows = std::int64_t{rise.crossover} + 2;
    fewest = std::max(fewest, static_cast<std::int32_t>(std::min(rows, kMostRows)));
  }
  return fewest;
}

float smallest_table_load(const TPCM& t) { return t.v1.HMIN > 0.0f ? t.v1.HMIN : default_min_load(t); }

bool crossover_in_rows(const TPCM& t, float HMIN, float TLOAD) {
  const RowRise rise = row_rise(t, HMIN > 0.0f ? HMIN : default_min_load(t), HMIN, TLOAD);
  return !rise.doubling || rise.crossover >= 1;
}
bool crossover_in_rows(const TPCM& t) { return crossover_in_rows(t, t.v1.HMIN, t.v1.TLOAD); }

bool doubling_fits_table(const TPCM& t) {
  const RowRise rise = row_rise(t, smallest_table_load(t));
  return !rise.doubling || rise.crossover <= kMaxTableRows - 2;
}

double largest_doubling_ratio() { return 10.0 * std::ldexp(1.0, kMaxTableRows - 2); }

TableWeight heaviest_table_weight(const TPCM& t) {
  TableWeight heaviest{0, 0.0};
  const std::int32_t types = std::clamp(t.NTYP, 0, kMaxTables);
  for (std::int32_t j = 1; j <= types; ++j) {
    if (t.NLINE(j) <= 0) continue;
    const std::int32_t elements = std::clamp(t.NELEM(j), 0, kMaxElements);
    bool buoyant_seen = false;
    double weight = 0.0;
    for (std::int32_t i = 1; i <= elements; ++i) {
      double per_length = std::fabs(static_cast<double>(t.WETWT(i, j)));
      if (t.WETWT(i, j) < 0.0f && !buoyant_seen) {
        buoyant_seen = true;
        if (t.WLFLAG != 0) per_length = std::max(per_length, std::fabs(static_cast<double>(t.DRYWT(i, j))));
      }
      weight += per_length * std::fabs(static_cast<double>(t.SLEN(i, j)));
    }
    if (heaviest.type == 0 || weight > heaviest.weight) heaviest = {j, weight};
  }
  return heaviest;
}

bool spans_finite_in_table(const TPCM& t) {
  return static_cast<double>(smallest_table_load(t)) > heaviest_table_weight(t).weight / kSteepestSpanSlope;
}

std::string table_rows(const TPCM& t) {
  return std::to_string(fewest_table_rows(t)) + " to " + std::to_string(kMaxTableRows);
}

namespace {

// Row 1, the zero horizontal load.
void first_row(const LineStage& stage, std::int32_t k, std::int32_t t) {
  LINCOM& L = lincom;
  if (tpcm.ANCTYP(t) != 1) {
    // Each side of the lowest point hangs from its own end; a buoyant side
    // pulls its end up, which the end's angle says, its tension being the
    // magnitude of that pull.
    const float top_pull = stage.hanging_weight;
    L.TOPANG(1, k, t) = top_pull < 0.0f ? -kTopVertical : kTopVertical;
    L.TOPTEN(1, k, t) = std::fabs(top_pull);
    L.VRTFLG(k, t) = 0;
    L.ANCDST(1, k, t) = 0.0f;
    L.BOTLEN(1, k, t) = 0.0f;
    L.BOTOMZ = L.TOTWGT - stage.hanging_weight;
    L.BOTANG(1, k, t) = L.BOTOMZ < 0.0f ? std::acos(kNearlyOne) : -std::acos(kNearlyOne);
    return;
  }
  VRTLIN(L.DELTAZ, t, L.VRTFLG(k, t), L.TOTWT(t), L.ANCDST(1, k, t), L.TOPANG(1, k, t), L.TOPTEN(1, k, t),
         L.BOTLEN(1, k, t), L.BOTANG(1, k, t));
  L.BOTOMZ = L.BOTLEN(1, k, t) > 0.0f ? 0.0f : L.TOPTEN(1, k, t) - L.TOTWGT;
  // No seabed tension at zero load: the grounded part lies unstretched.
  const FArray<double, 3, kMaxElements> unstretched{};
  float grounded_weight = 0.0f, unstretched_length = 0.0f;
  TUCHDN(L.BOTLEN(1, k, t), tpcm.WETWT.at(1, t), tpcm.SLEN.at(1, t), unstretched.data(), tpcm.NELEM(t), L.DSLOPE,
         grounded_weight, L.BOTELM, unstretched_length);
  L.FFRICT(1, k, t) = tpcm.BTFRC0 * grounded_weight;
}

void first_row_slopes(std::int32_t k, std::int32_t t) {
  LINCOM& L = lincom;
  float s = 0.0f;
  for (std::int32_t n = 1; n <= tpcm.NELEM(t) + 1; ++n) {
    if (n > 1) s += tpcm.SLEN(n - 1, t);
    float slope = kVerticalSlope;
    if (L.VRTFLG(k, t) != 0) {
      slope = static_cast<float>(L.VRTFLG(k, t)) * kVerticalSlope;
    } else if (tpcm.ANCTYP(t) != 1 && s > 0.5f * L.TOTLEN) {
      slope = -kVerticalSlope;
    } else if (tpcm.ANCTYP(t) == 1 && s > std::fabs(tpcm.ANCHGT(t))) {
      slope = 0.0f;
    }
    L.TANPHI(1, k, n) = slope;
  }
  // The end slopes of a free-hanging line point the way its end angles do.
  if (tpcm.ANCTYP(t) != 1) {
    if (L.TOPANG(1, k, t) < 0.0f) L.TANPHI(1, k, 1) = -kVerticalSlope;
    if (L.BOTANG(1, k, t) > 0.0f) L.TANPHI(1, k, tpcm.NELEM(t) + 1) = kVerticalSlope;
  }
}

// The curve interval of curve element e at tension T; outside the curve the
// run stops, naming the step (item) that asked.
std::int32_t row_curve_interval(std::int32_t t, std::int32_t e, float T, const char* item) {
  const LINCOM& L = lincom;
  std::int32_t ier = 0;
  std::int32_t min = 1;
  BSRCH(L.TENS_ARR.at(1, e, t), T, ier, min, L.NSTRS_STRN(e, t));
  if (ier != 0) {
    report_and_stop(
        "(/' ++> ',A,' evaluation produced a nonzero IER in MRSTAT.'/"
        "'     Try increasing the tension range in ',A,' by 50% or more'/"
        "'     for (ityp,ielem) = (',I2,',',I2,'), and possibly others.'/)",
        item, kStrainFileName, t, e);
  }
  return min;
}

void trace_betas(std::int32_t t) {
  const LINCOM& L = lincom;
  write_fmt(tpcm.EDUNIT, "(' BETA; iteration loop follows: '/(1P,3E12.4))",
            std::span<const double>(L.BETA.data(), static_cast<std::size_t>(3 * tpcm.NELEM(t))));
  INBUG(tpcm.NBUG, tpcm.EDUNIT, platform::kKeyboardUnit);
}

// Solves row r of table t at the load DPHLD, refitting curve elements until
// none changes its curve interval.
void solve_row(std::int32_t r, std::int32_t t, float& lower, float& upper) {
  LINCOM& L = lincom;
  const std::int32_t n = tpcm.NELEM(t);
  const std::int32_t flags = tpcm.STRESS_STRAIN_FILE(t);
  const bool curves = curve_table(t);
  std::int32_t segment[kMaxElements + 1] = {};
  for (std::int32_t pass = 0;; ++pass) {
    if (curves) {
      for (std::int32_t e = 1; e <= n; ++e) {
        if (BITVAL(flags, e) == 0) continue;
        const float T = (pass == 0 && r == 2) ? static_cast<float>(L.DPHLD) : static_cast<float>(L.DPHLD * L.SECARR(e));
        segment[e] = row_curve_interval(t, e, T, "MIN2");
        GET_ALPHAS(T, L.TENS_ARR.at(1, e, t), L.E_ARR.at(1, e, t), L.SPLINE_2DERIV.at(1, e, t), L.NSTRS_STRN(e, t),
                   tpcm.ALPHA.at(1, e, t));
      }
    }
    SCLWLD(L.SCLWT.data(), tpcm.WETWT.at(1, t), L.DPHLD, n);
    BETALD(tpcm.ALPHA.at(1, 1, t), L.BETA.data(), L.DPHLD, n);
    if (tpcm.NBUG == 1) trace_betas(t);
    if (pass > 0) {
      lower = 0.5f * static_cast<float>(L.TMPTAN(1));
      upper = 2.0f * lower;
    }
    ITER8P(lower, upper);
    if (!curves) return;
    bool moved = false;
    for (std::int32_t e = 1; e <= n; ++e) {
      if (BITVAL(flags, e) == 0) continue;
      const float T = static_cast<float>(L.DPHLD * L.SECARR(e));
      if (row_curve_interval(t, e, T, "MIN2Q") != segment[e]) moved = true;
    }
    if (!moved) return;
    if (pass + 1 >= kMaxRowPasses) {
      report_and_stop("(/' ++> Alpha coefficient setting failed; contact Kelvane'/)");
    }
  }
}

void store_row(std::int32_t r, std::int32_t k, std::int32_t t) {
  LINCOM& L = lincom;
  const std::int32_t n = tpcm.NELEM(t);
  L.TOPTEN(r, k, t) = static_cast<float>(L.DPHLD * L.SECARR(1));
  L.HLOD(r) = static_cast<float>(L.DPHLD);
  L.ANCDST(r, k, t) = static_cast<float>(XDIST(L.SCLWT.data(), L.SECARR.data(), L.TMPTAN.data(), L.BETA.data(), n, n,
                                               tpcm.ANCTYP(t), tpcm.SLEN.at(1, t), L.DSLOPE));
  for (std::int32_t node = 1; node <= n + 1; ++node) L.TANPHI(r, k, node) = static_cast<float>(L.TMPTAN(node));
  L.TOPANG(r, k, t) = static_cast<float>(std::atan(L.TMPTAN(1)));
  L.BOTANG(r, k, t) = static_cast<float>(std::atan(L.TMPTAN(n + 1)));
  L.BOTLEN(r, k, t) = static_cast<float>(L.BOTLN);
  float grounded_weight = 0.0f, unstretched_length = 0.0f;
  TUCHDN(L.BOTLEN(r, k, t), tpcm.WETWT.at(1, t), tpcm.SLEN.at(1, t), L.BETA.data(), n, L.DSLOPE, grounded_weight,
         L.BOTELM, unstretched_length);
  L.FFRICT(r, k, t) = tpcm.BTFRC0 * grounded_weight;
}

void trace_table(std::int32_t k, std::int32_t t) {
  const LINCOM& L = lincom;
  const std::int32_t u = tpcm.EDUNIT;
  write_fmt(u, "('  NELEM(ITYP),ITYP,ILAYER',' (TANPHI(I,ILAYER,J),J=1,NELEM(ITYP)+1),','HLOD(I),ANCDST(I),TOPTEN(I),TOPANG(I)'/3I5)",
            tpcm.NELEM(t), t, k);
  for (std::int32_t r = 1; r <= tpcm.v1.NUMTAB(); ++r) {
    float values[kMaxNodes + 4];
    std::int32_t m = 0;
    for (std::int32_t node = 1; node <= tpcm.NELEM(t) + 1; ++node) values[m++] = L.TANPHI(r, k, node);
    values[m++] = L.HLOD(r);
    values[m++] = L.ANCDST(r, k, t);
    values[m++] = L.TOPTEN(r, k, t);
    values[m++] = L.TOPANG(r, k, t);
    write_fmt(u, "(1P,6E12.4)", std::span<const float>(values, static_cast<std::size_t>(m)));
  }
}

// One table of one layer.
void build_table(LineStage& stage, std::int32_t k, std::int32_t t) {
  LINCOM& L = lincom;
  auto& v1 = tpcm.v1;
  L.ITYP = t;
  if (tpcm.NBUG == 1) write_fmt(tpcm.EDUNIT, "(' Entering main loop; ITYP,NELEM(ITYP):  ',2I5)", t, tpcm.NELEM(t));
  L.DELTAZ = table_span(stage, t);
  if (k == L.MIDLYR) {
    table_spans.middle(t) = L.DELTAZ;
    for (std::int32_t line = 1; line <= tpcm.NLIN; ++line) {
      if (line_table(L.LINEID(line)) != t) continue;
      outcom.DZTOTL(line, kOutcomMeanCase, 1) = L.DELTAZ;
      outcom.DZTOTL(line, kOutcomMeanCase, 2) = L.DELTAZ;
    }
  }
  if (tpcm.NBUG == 1) {
    write_fmt(tpcm.EDUNIT, "(' IUNIT,IOUNIT,IPUNIT,EDUNIT,IPRINT,LEXTND'/6I6)", tpcm.IUNIT, 14, tpcm.EDUNIT, kPrinterUnit,
              v1.LEXTND);
  }
  table_summary(stage, t);
  progress_message(k, t);
  if (v1.TLOAD <= 0.0f) {
    report_and_stop("(/' ++> No maximum tension value set for',' interpolation table'/)");
  }
  if (!stage.scheme_set) row_scheme(stage);

  first_row(stage, k, t);
  if ((tpcm.CREATR == kCreatorTlp || tpcm.CREATR == kCreatorSpar) && k == L.MIDLYR) tendon_stiffness(stage, t);
  first_row_slopes(k, t);

  L.DPHLD = v1.HMIN / 2.0f;
  float lower = kBracketLow * stage.load_ratio;
  float upper = kBracketHigh * stage.load_ratio;
  const std::int32_t L1 = tpcm.LINTYP(1, t);
  L.WTRLEV = tpcm.RFLD(3, L1) - upper_end_draft(t);
  if (tpcm.NBUG == 1) {
    const float weight = L.TOTWT(t) > 0.0f ? 0.01f * L.TOTWT(t) : v1.TLOAD / 10000.0f;
    write_fmt(tpcm.EDUNIT, "(' WTSCL(ITYP),HMIN,TLOAD,TMPRAT,EXPC,DELTAZ'/1P,6E12.4)", weight, v1.HMIN, v1.TLOAD,
              stage.load_ratio, stage.geo_exponent, L.DELTAZ);
  }
  for (std::int32_t r = 2; r <= v1.NUMTAB(); ++r) {
    L.ITABLE = r;
    if (stage.doubling) {
      L.DPHLD = 2.0 * L.DPHLD;
      if (r > stage.crossover) L.DPHLD = L.DPHLD / 2.0 + stage.linear_step;
    } else {
      L.DPHLD = v1.HMIN * std::exp(static_cast<float>(r - 2) * stage.geo_exponent);
    }
    solve_row(r, t, lower, upper);
    if (tpcm.NBUG == 1) INBUG(tpcm.NBUG, tpcm.EDUNIT, platform::kKeyboardUnit);
    store_row(r, k, t);
  }
  if (tpcm.NBUG == 1) INBUG(tpcm.NBUG, tpcm.EDUNIT, platform::kKeyboardUnit);
  if (tpcm.NBUG != 0) trace_table(k, t);
  if (k == L.MIDLYR) mean_states(t);
  if (BITVAL(tpcm.STAMOT, 1) != 0) STTOUT();
}

// A table taut at the nominal height that goes slack one layer lower.
void taut_to_limp_check() {
  const LINCOM& L = lincom;
  if (L.MIDLYR <= 1) return;  // no layer below the nominal one
  for (std::int32_t t = 1; t <= tpcm.NTYP; ++t) {
    if (tpcm.CREATR == kCreatorTlp && t != 1) continue;
    if (L.VRTFLG(L.MIDLYR, t) == 1 && L.VRTFLG(L.MIDLYR - 1, t) == 0) {
      write_fmt(tpcm.EDUNIT,
                "(/' ++> Line type ',A1,', and possibly others, is ','initially taut; however'/"
                "'     it goes limp within the first adjacent ','interpolation layer.'/"
                "'     If possible, you should decrease ','layer thickness until '/"
                "'     this condition is remedied.'/)",
                table_letter(t));
      abort_if_asked(tpcm.EDUNIT, platform::kKeyboardUnit);
      return;
    }
  }
}

}  // namespace

float upper_end_draft(std::int32_t t) {
  if (towing_case()) return t == tpcm.HAWSTP ? tug_block(tpcm).DRAFT : tpcm.BDRAFT();
  return tpcm.v1.TDRAFT();
}

float table_span(const LineStage& stage, std::int32_t t) {
  const float zf = stage.fairlead(3, tpcm.LINTYP(1, t));
  if (towing_case() && t == tpcm.HAWSTP) return towline_height_span(tpcm, zf);
  return zf - upper_end_draft(t) + tpcm.ANCHGT(t);
}

void build_line_tables(LineStage& stage) {
  LINCOM& L = lincom;
  for (std::int32_t k = 1; k <= tpcm.NLAYER; ++k) {
    L.ILAYER = k;
    L.ZDIST_ARR(k) = static_cast<float>(k);
    for (std::int32_t t = 1; t <= tpcm.NTYP; ++t) {
      if (tpcm.NLINE(t) > 0) build_table(stage, k, t);
    }
    for (std::int32_t t = 1; t <= tpcm.NTYP; ++t) {
      if (tpcm.NLINE(t) > 0) stage.fairlead(3, tpcm.LINTYP(1, t)) += L.DLAYER;
    }
  }
  taut_to_limp_check();
  for (std::int32_t t = 1; t <= tpcm.NTYP; ++t) {
    splie2(L.HLOD.data(), L.ZDIST_ARR.data(), L.TOPTEN.at(1, 1, t), tpcm.v1.NUMTAB(), tpcm.NLAYER,
           L.TT_SPLINE_DERIV.at(1, 1, t));
  }
}

}  // namespace harlox
