// Summary values of a line table (totals, masses, hanging weight, tendon
// stiffness) and the mean state of every line from its pretension.
#include <cmath>
#include <numbers>
#include <span>

#include "lines/catenary.hpp"
#include "lines/shared.hpp"
#include "lines/solve.hpp"
#include "lines/stage.hpp"
#include "lines/strain_file.hpp"
#include "lines/tnswrn.hpp"
#include "lines/vrtlin.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/lincom.hpp"
#include "records/pascom.hpp"
#include "records/tow_vessels.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/tables.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kHalfPi = 0.5f * std::numbers::pi_v<float>;
// pi/4 x 0.001: tendon section area times water weight density in load units.
constexpr float kTendonAreaFactor = 0.0007853982f;
// Load units per weight unit of the water density.
constexpr float kLoadPerDensityUnit = 1000.0f;
constexpr std::int32_t kLetterA = 'A';

// Each element's mass is summed twice: plainly for the mean mass per length, and weighted for the
// modal mass by the average of sin^2(pi s / TOTLEN) over the element. TOTLEN must already hold
// this table's total length.
void element_masses(const LineStage& stage, std::int32_t t) {
  LINCOM& L = lincom;
  const float G = wavcom.G;
  const bool tendons = tpcm.CREATR == kCreatorTlp && t == 1;
  float total_mass = 0.0f;
  float modal = 0.0f;
  float theta2 = 0.0f;
  for (std::int32_t e = 1; e <= tpcm.NELEM(t); ++e) {
    const float l = tpcm.SLEN(e, t);
    const float w = tpcm.WETWT(e, t);
    const float c = tpcm.COFMST(e, t);
    // Without a positive dry weight d equals w, so the c term below vanishes and the mass is l * w
    // / G.
    const float d = tpcm.DRYWT(e, t) > 0.0f ? tpcm.DRYWT(e, t) : w;
    // With l = 100, w = 0.02, d = 0.03 and c = 2 this gives (2 + 2) / G.
    float m = (l * w + c * l * (d - w)) / G;
    if (tendons) {
      const float diam = tpcm.DIAM(e, t) * stage.diameter_factor;
      m = (kTendonAreaFactor * diam * diam * c * tpcm.DWATR + d) * l / G;
    }
    const float theta1 = theta2;
    // The angle runs from 0 to 2 pi along the line, so the closed form below needs only the two
    // end angles. A single element spanning the line has equal sines at both ends and contributes
    // half its mass.
    theta2 = theta1 + kTwoPi * l / L.TOTLEN;
    total_mass += m;
    // An element of no length has no share of the mode.
    if (l > 0.0f) modal += 0.5f * m * (1.0f - (std::sin(theta2) - std::sin(theta1)) * L.TOTLEN / (kTwoPi * l));
  }
  L.VIRT_LINMAS(t) = L.TOTLEN > 0.0f ? total_mass / L.TOTLEN : 0.0f;
  L.LINE_MODEMAS(t) = modal;
}

// Adds up the weight of the upper part of the line, from element 1 down to a length of half the
// sum of TOTLEN and the height span. With TOTLEN 1000 and a span of 200 that length is 600.
void hanging_weight(LineStage& stage, std::int32_t t) {
  const LINCOM& L = lincom;
  const auto& v1 = tpcm.v1;
  float delta = 0.0f;
  if (tpcm.CREATR == kCreatorHarlox || tpcm.CREATR == kCreatorCalmBuoy) {
    delta = towline_height_span(tpcm);
  } else {
    delta = (stage.fairlead(3, tpcm.LINTYP(1, t)) - v1.TDRAFT()) + tpcm.ANCHGT(t);
  }
  const float hanging = 0.5f * (L.TOTLEN + delta);
  const std::int32_t flags = L.NEED_STRAIN_FILE != 0 ? tpcm.STRESS_STRAIN_FILE(t) : 0;
  float s = 0.0f;
  float weight = 0.0f;
  for (std::int32_t e = 1; e <= tpcm.NELEM(t); ++e) {
    const float l = tpcm.SLEN(e, t);
    s += l;
    if (s <= hanging) {
      weight += l * tpcm.WETWT(e, t);
    } else if (s - l < hanging) {
      // The element straddling the limit counts only down to it: for elements of 400, 400 and 200
      // and a limit of 600, the second gives 400 - (800 - 600) = 200 and the third nothing.
      weight += (l - (s - hanging)) * tpcm.WETWT(e, t);
    }
    // Not tied to the weight: flagged elements below the hanging part get their starting
    // compliance here too.
    if (flags != 0 && BITVAL(flags, e) != 0) starting_compliance(e, t);
    if (tpcm.NBUG == 1) write_fmt(tpcm.EDUNIT, "(' TOTLEN,TMPLEN,FLDWGT'/1P,3E12.4)", L.TOTLEN, s, weight);
  }
  stage.hanging_weight = weight;
}

// The mean horizontal load of line `line` from its pretension value, and the
// row interval MIN of the searched column (middle layer).
float mean_load(std::int32_t t, std::int32_t line, std::int32_t& MIN) {
  const LINCOM& L = lincom;
  const float value = tpcm.HTENS(line);
  const float* column = nullptr;
  float target = value;
  switch (tpcm.LODTYP) {
    case kPretensionEndDistance:
      column = L.ANCDST.at(1, L.MIDLYR, t);
      break;
    case kPretensionTopTension:
      column = L.TOPTEN.at(1, L.MIDLYR, t);
      break;
    case kPretensionHorizontalLoad:
      column = L.HLOD.data();
      break;
    default:  // the upper-end angle, also for codes outside 0..3
      column = L.TOPANG.at(1, L.MIDLYR, t);
      // The table holds radians and the input is in degrees, so 90 becomes about 1.571 before the
      // search.
      target = value / kDegPerRad5;
      break;
  }
  std::int32_t ier = 0;
  BSRCH(column, target, ier, MIN, tpcm.v1.NUMTAB());
  if (tpcm.LODTYP == kPretensionTopTension && tpcm.NBUG == 1) {
    write_fmt(tpcm.EDUNIT, "(' TENSION SPEC: MIN+1,MIN,NTAB'/3I6)", MIN + 1, MIN, tpcm.v1.NUMTAB());
  }
  // The load is already known here, but the search above is still needed: loaded_state takes its
  // starting slopes from rows MIN and MIN + 1.
  if (tpcm.LODTYP == kPretensionHorizontalLoad) return value;
  float H = 0.0f;
  INTERP(column, L.HLOD.data(), target, H, MIN);
  return H;
}

// The end state of the zero-load row.
void zero_load_state(std::int32_t t, std::int32_t line) {
  // Row 1 of the middle layer already holds this state, so it is copied without a solution. A
  // negative mean load also ends up as 0.
  LINCOM& L = lincom;
  const std::int32_t m = L.MIDLYR;
  L.HMEAN = 0.0f;
  L.DPHLD = 0.0;
  L.FXCOMP = std::cos(L.TOPANG(1, m, t));
  L.FZCOMP = std::sin(L.TOPANG(1, m, t));
  L.BXCOMP = std::cos(L.BOTANG(1, m, t));
  L.BZCOMP = std::sin(L.BOTANG(1, m, t));
  L.TPTEN0 = L.TOPTEN(1, m, t);
  L.BTTEN0 = std::fabs(L.BOTOMZ);  // a tension; BOTANG(1) gives its direction
  L.BOTLNM = L.BOTLEN(1, m, t);
  L.RANC(line) = static_cast<float>(L.BOTLNM);
  L.QF = std::tan(L.TOPANG(1, m, t));
  L.QB = std::tan(L.BOTANG(1, m, t));
}

// Solves the line at HMEAN, which the caller must have set. The weights and compliances are scaled
// to that load before ITER8P runs, and store_end_state follows it to record the solved ends.
void loaded_state(std::int32_t t, std::int32_t line, std::int32_t MIN) {
  LINCOM& L = lincom;
  const std::int32_t m = L.MIDLYR;
  const std::int32_t n = tpcm.NELEM(t);
  const bool towline_of_buoy = t == tpcm.HAWSTP && tpcm.CREATR == kCreatorCalmBuoy;
  if (MIN == 1 && tpcm.NLIN > 1 && !towline_of_buoy && tpcm.TENDON_FLG != 1) {
    TNSWRN(tpcm.EDUNIT, platform::kKeyboardUnit, kLetterA, line, t, "The pretension", kWarnFirstInterval, tpcm.MRWRNS);
  }
  if (L.HMEAN > tpcm.v1.TLOAD) {
    TNSWRN(tpcm.EDUNIT, platform::kKeyboardUnit, kLetterA, line, t, "The tension", kWarnOutsideRange, tpcm.MRWRNS);
  }
  L.DPHLD = L.HMEAN;
  SCLWLD(L.SCLWT.data(), tpcm.WETWT.at(1, t), L.DPHLD, n);
  BETALD(tpcm.ALPHA.at(1, 1, t), L.BETA.data(), L.DPHLD, n);
  // The upper-end slopes of the two rows around the load start the iteration, so MIN + 1 must
  // still be a table row.
  float lower = L.TANPHI(MIN + 1, m, 1);
  float upper = L.TANPHI(MIN, m, 1);
  if (tpcm.NBUG == 1) {
    write_fmt(tpcm.EDUNIT, "('ITERATION LOOP FOLLOWS:')");
    INBUG(tpcm.NBUG, tpcm.EDUNIT, platform::kKeyboardUnit);
  }
  ITER8P(lower, upper);
  store_end_state(n);
  // The table's distance at the mean load, not the exact solution's.
  std::int32_t ier = 0;
  // MIN may come from the distance, tension or angle column, so the row is searched afresh in the
  // load column.
  std::int32_t row = 1;
  BSRCH(L.HLOD.data(), L.HMEAN, ier, row, tpcm.v1.NUMTAB());
  INTERP(L.HLOD.data(), L.ANCDST.at(1, m, t), L.HMEAN, L.RANC(line), row);
}

void trace_mean_state(std::int32_t t, std::int32_t line, std::int32_t MIN) {
  const LINCOM& L = lincom;
  const std::int32_t u = tpcm.EDUNIT;
  write_fmt(u, "(' TENSION SPEC: HMEAN,RANC(ILINE),TOPTEN(I)'/(1P,6E12.4))", L.HMEAN, L.RANC(line),
            std::span<const float>(L.TOPTEN.at(1, L.MIDLYR, t), static_cast<std::size_t>(tpcm.v1.NUMTAB())));
  write_fmt(u, "(' (TANPHI(I,ILAYER,1),I=MIN,MIN+1)'/1P,2E12.4)", L.TANPHI(MIN, L.MIDLYR, 1),
            L.TANPHI(MIN + 1, L.MIDLYR, 1));
}

}  // namespace

// The totals come first because the mass and hanging weight steps both read TOTLEN;
// tendon_stiffness later reads TOTWT(t).
void table_summary(LineStage& stage, std::int32_t t) {
  LINCOM& L = lincom;
  L.TOTLEN = 0.0f;
  L.TOTWGT = 0.0f;
  for (std::int32_t e = 1; e <= tpcm.NELEM(t); ++e) {
    L.TOTLEN += tpcm.SLEN(e, t);
    L.TOTWGT += tpcm.SLEN(e, t) * tpcm.WETWT(e, t);
  }
  L.TOTWT(t) = L.TOTWGT;
  L.TOTLN(t) = L.TOTLEN;
  element_masses(stage, t);
  hanging_weight(stage, t);
}

// Finds the vertical stiffness by raising the upper end one length unit and taking the gain in
// tension: from 500 to 512 gives k = 12. The sums in pascom build up over the tables and are not
// zeroed here.
void tendon_stiffness(LineStage& stage, std::int32_t t) {
  LINCOM& L = lincom;
  std::int32_t flag = 0;
  float distance = 0.0f, angle = 0.0f, tension = 0.0f, grounded = 0.0f, lower_angle = 0.0f;
  const float raised = L.DELTAZ + 1.0f;
  VRTLIN(raised, t, flag, L.TOTWT(t), distance, angle, tension, grounded, lower_angle);
  const float T0 = L.TOPTEN(1, L.MIDLYR, t);
  const float k = tension - T0;
  for (std::int32_t line = 1; line <= tpcm.NLIN; ++line) {
    const std::int32_t id = L.LINEID(line);
    if (line_table(id) != t || line_excluded(id)) continue;
    const float x = stage.fairlead(1, line), y = stage.fairlead(2, line), z = stage.fairlead(3, line);
    // Moment stiffness from the tension itself, positive for a fairlead below VKG. With T0 = 500
    // and VKG - z = 30 it adds 15000 to both the pitch and roll sums.
    const float v = T0 * (tpcm.v1.VKG - z);
    pascom.PTENDN += x * x * k + v;
    pascom.RTENDN += y * y * k + v;
    pascom.HTENDN += k;
    pascom.NET_TNDN_FRC += T0;
  }
  // Scaling and the weight balance wait for the last table; done earlier, they would scale partial
  // sums repeatedly. Table NTYP must therefore come last.
  if (t != tpcm.NTYP) return;
  const float scale = kLoadPerDensityUnit * wavcom.G / tpcm.DWATR;
  pascom.HTENDN *= scale;
  pascom.PTENDN *= scale;
  pascom.RTENDN *= scale;
  pascom.TLPWGHT = tpcm.v1.TDISPL() - pascom.NET_TNDN_FRC;
  if (pascom.TLPWGHT < 0.0f) {
    report_and_stop(
        "(/' ###>>> Displacement less than vertical mooring load!.'/'        Inspect input file and re-submit.'/)");
  }
}


// Handles the lines of table t one after another. RANC is kept per line, while HMEAN and the end
// state in LINCOM are overwritten, so afterwards they describe the last line handled.
void mean_states(std::int32_t t) {
  LINCOM& L = lincom;
  const std::int32_t u = tpcm.EDUNIT;
  for (std::int32_t line = 1; line <= tpcm.NLIN; ++line) {
    if (line_table(L.LINEID(line)) != t) continue;
    if (tpcm.NBUG == 1) {
      write_fmt(u, "(' HTENS(ILINE),HLOD'/(1P,6E12.4))", tpcm.HTENS(line),
                std::span<const float>(L.HLOD.data(), static_cast<std::size_t>(tpcm.v1.NUMTAB())));
      write_fmt(u, "(' LOADYP'/I6)", tpcm.LODTYP);
    }
    std::int32_t MIN = 1;
    L.HMEAN = mean_load(t, line, MIN);
    if (L.HMEAN <= 0.0f) {
      zero_load_state(t, line);
    } else {
      loaded_state(t, line, MIN);
    }
    if (tpcm.NBUG == 1) trace_mean_state(t, line, MIN);
    if (tpcm.CREATR == kCreatorHarlox) {
      // QF and QB are slopes, and the stored angles are measured from the vertical: slope 0 gives
      // 90 degrees, slope 1 gives 45.
      tug_block(tpcm).TLNANG = kHalfPi - std::atan(L.QF);
      barge_block(tpcm).TLNANG = kHalfPi - std::atan(L.QB);
      L.ENDSEP = L.RANC(line);
    }
    if (tpcm.NBUG == 1) {
      write_fmt(u, "(' HMEAN,RANC,TPTEN0,BTTEN0,BOTLNM,BXCOMP,BZCOMP,FXCOMP,FZCOMP'/(1P,6E12.4))", L.HMEAN,
                L.RANC(line), L.TPTEN0, L.BTTEN0, L.BOTLNM, L.BXCOMP, L.BZCOMP, L.FXCOMP, L.FZCOMP);
    }
  }
}

}  // namespace harlox
