// The hinge section of a summary block in "Hinge_Motn.ktxt": per reported
// line the fairlead's mean state, the split of its tangential wave motion,
// the correlation of the vessel and catenary parts, and nine statistics rows
// of the hinge-angle variations about the fairlead-local axes (vessel part,
// catenary part, total).
//
// The section computes no dynamics: it combines the wave-frequency hinge
// statistics the line dynamics left in OUTCOM with the vessel's
// low-frequency yaw and excursion that the motion rows of the same block
// left in the work record.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "linedyn/line_lowvar.hpp"
#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "summary/extremes.hpp"
#include "summary/xcl_work.hpp"
#include "util/degrees.hpp"
#include "util/format.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

constexpr float kTwoPi = 6.2831855f;       // zero up-crossing period = 2 pi sigma / sigma of the rate
constexpr int kPlus = 1, kMinus = 2;       // sides of the low-frequency excursion
// Hinge levels: the line linearised at a wave amplitude of one and of two
// standard deviations.
constexpr int kHingeLevel1 = 1, kHingeLevel2 = 2;
constexpr int kStormCase = kOffsetCaseStormExtreme;

// A quotient whose divisor is 0 is 0: a line the dynamics skipped has no
// tangential motion, an empty spectrum no rate, a line with coincident ends
// no swing from the vessel's excursion.
float share(float numerator, float divisor) { return divisor == 0.0f ? 0.0f : numerator / divisor; }

float zero_up(float sigma, float rate_sigma) { return kTwoPi * share(sigma, rate_sigma); }

float rss(float a, float b) { return std::sqrt(a * a + b * b); }

// The spectral shape of a wave-frequency series, in the row's columns.
struct Spectrum {
  float rms;          // standard deviation, radians
  float rate_rms;     // standard deviation of the rate, radians per second
  float bandwidth;    // spectral bandwidth as the line dynamics stored it
  float peak_period;  // spectral peak period, s
};

// Low-frequency columns of a row, degrees.
struct LowFrequency {
  float sigma;  // LF_RMS
  float max;    // Max_dLF_Plus
  float min;    // Max_dLF_Minus
};

// A row by the common rules: Mean 0, WF_Max = g WF_RMS, net columns from the
// low-frequency extremes plus and minus WF_Max. WF_RMS is given in degrees;
// the period columns come from the series' own shape.
XclRow common_row(const LowFrequency& lf, float wf_rms, float bandwidth, float peak_period, float zero_up_period,
                  float GAUSFK) {
  XclRow r;
  r.mean = 0.0f;
  r.lf_rms = lf.sigma;
  r.wf_rms = wf_rms;
  r.bandwidth = bandwidth;
  r.spec_peak = peak_period;
  r.zero_up = zero_up_period;
  r.net_rms = rss(lf.sigma, wf_rms);
  r.lf_max = lf.max;
  r.lf_min = lf.min;
  r.wf_max = GAUSFK * wf_rms;
  r.net_max = lf.max + r.wf_max;
  r.net_min = lf.min - r.wf_max;
  return r;
}

XclRow series_row(const LowFrequency& lf, const Spectrum& s, float GAUSFK) {
  return common_row(lf, kHingeDegPerRad * s.rms, s.bandwidth, s.peak_period, zero_up(s.rms, s.rate_rms), GAUSFK);
}

void write_axis_legend(std::int32_t unit) {
  LINES(unit, 1);
  write_fmt(unit, "(1X,A)", "Fairlead-local hinge axes [x,y,z]: ");
  write_fmt(unit, "(A)", "    z tangent to line at fairlead (positive away from anchor); ");
  write_fmt(unit, "(A)", "    x in plane of line perpendicular to z;");
  write_fmt(unit, "(A)", "    y horizontal (perpendicular to [x,z]);");
  write_fmt(unit, "(A)", "    right-hand rule.");
  LINES(unit, 1);
  write_fmt(unit, "(1X,3A)", "Hinge Angle variations HAi (i = [x,y,z], in *degrees* from mean)",
            " comprise right-hand rotations about fairlead-local [x,y,z] ", "hinge axes.");
  LINES(unit, 1);
}

// Block lines 1 to 19: the line's mean state, the catenary and elastic
// shares of its tangential motion, the correlation coefficients and the
// hinge tag row. An excluded line gets them from its stored values too.
void write_line_head(std::int32_t unit, std::int32_t L) {
  const OUTCOM& o = outcom;
  constexpr char kTab = kXclTab;
  LINES(unit, 1);
  write_fmt(unit, "(1X,A)", std::string(53, '-'));
  write_fmt(unit, "(1X,A,I3)", "++> Fairlead ", L);
  LINES(unit, 1);
  write_fmt(unit, "(1X,A1,A,A1,F7.2)", kTab, "Line Fairlead Tension:       ", kTab, o.TMEAN(L));
  write_fmt(unit, "(1X,A1,A,A1,F7.2)", kTab, "Line Global Plan Angle:      ", kTab, lincom.ANGDPP(L));
  write_fmt(unit, "(1X,A1,A,A1,F7.2)", kTab, "Line Global Vertical Angle: ", kTab,
            o.TOP_HINGAY_MEAN(L) * kHingeDegPerRad);
  LINES(unit, 1);
  const float CAT_ELAS = 100.0f * share(o.XCAT_Y_RMS(L, kHingeLevel2), o.ADA_RMS(L));
  write_fmt(unit, "(1X,A1,A,A1,A,F5.1,A,F5.1,A)", kTab, "W.F. Tangential Motion Percentages [Catenary, Elastic]: ",
            kTab, "[", CAT_ELAS, ", ", 100.0f - CAT_ELAS, "]");
  LINES(unit, 1);
  write_fmt(unit, "(1X,A1,A)", kTab, "W.F. Cross-Correlation Coefficients CCC [-1 < CCC < +1]");
  LINES(unit, 1);
  write_fmt(unit, "(2A1,A,A1,F7.3)", kTab, kTab, "[HAx_ves,HAx_cat]: ", kTab, o.CROS_COFX(L));
  write_fmt(unit, "(2A1,A,A1,F7.3)", kTab, kTab, "[HAy_ves,HAy_cat]: ", kTab, o.CROS_COFY(L, kHingeLevel2));
  write_fmt(unit, "(2A1,A,A1,F7.3)", kTab, kTab, "[HAz_ves,HAz_cat]: ", kTab, o.CROS_COFZ(L));
  LINES(unit, 2);
  static constexpr std::string_view kTags[] = {"<Mean>",         "<LF_RMS>",      "<WF_RMS>",
                                               "<WF_Bandwdth>",  "<WF_SpecPeak>", "<WF_Zero_Up>",
                                               "<Net_RMS>",      "<Max_dLF_Plus>", "<Max_dLF_Minus>",
                                               "<WF_Max>",       "<Max_dNet_Plus>", "<Max_dNet_Minus>"};
  std::string tags = " ";
  for (std::string_view tag : kTags) (tags += kTab) += tag;
  write_fmt(unit, "(A)", tags);
  LINES(unit, 1);
}

// The nine statistics rows of line L, computed in order: vessel x, y, z;
// catenary x, y, z; totals from the vessel and catenary values.
struct HingeRows {
  XclRow ves_x, ves_y, ves_z, cat_x, cat_y, cat_z, tot_x, tot_y, tot_z;
};

HingeRows hinge_rows(const XclWork& w, std::int32_t L) {
  const OUTCOM& o = outcom;
  const float g = wavcom.GAUSFK;
  HingeRows h;

  // Vessel part: the low-frequency yaw, about the vertical, shows on the
  // local x axis with |cos| and on the local z axis with |sin| of the top
  // angle; none about the horizontal local y axis.
  const float theta = o.TOP_HINGAY_MEAN(L);
  const float ANG_FACX = std::fabs(std::cos(theta));
  const float ANG_FACZ = std::fabs(std::sin(theta));
  const auto yaw = [&](float factor) {
    return LowFrequency{kHingeDegPerRad * factor * w.GSIG_YAW_LF, kHingeDegPerRad * factor * w.GMAX_YAW_LF,
                        kHingeDegPerRad * factor * w.GMIN_YAW_LF};
  };
  h.ves_x = series_row(yaw(ANG_FACX), {o.HNGX_RMS(L), o.HNGX_RMSDOT(L), o.HNGX_BW(L), o.HNGX_TP(L)}, g);
  h.ves_y = series_row({0.0f, 0.0f, 0.0f}, {o.HNGY_RMS(L), o.HNGY_RMSDOT(L), o.HNGY_BW(L), o.HNGY_TP(L)}, g);
  h.ves_z = series_row(yaw(ANG_FACZ), {o.HNGZ_RMS(L), o.HNGZ_RMSDOT(L), o.HNGZ_BW(L), o.HNGZ_TP(L)}, g);

  // Catenary x and z: the vessel's horizontal excursion normal to the
  // line's plan direction, over the fairlead-to-anchor distance.
  const float a = lincom.ANGDPP(L) / kHingeDegPerRad;
  const float VNX = std::sin(a), VNY = std::cos(a);
  const float R = lincom.RANCP(L);
  const float q_sigma = std::fabs(VNX * w.HACY_LO_SIG - VNY * w.HACX_LO_SIG);
  const float q1 = VNX * w.HACY_LO_MAX - VNY * w.HACX_LO_MIN;
  const float q2 = VNX * w.HACY_LO_MIN - VNY * w.HACX_LO_MAX;
  const float q3 = VNX * w.HACY_LO_MAX - VNY * w.HACX_LO_MAX;
  const float q4 = VNX * w.HACY_LO_MIN - VNY * w.HACX_LO_MIN;
  const float HA_LO_MAX = std::max({q1, q2, q3, q4});
  const float HA_LO_MIN = std::min({q1, q2, q3, q4});
  const auto swing = [&](float factor) {
    return LowFrequency{kHingeDegPerRad * factor * share(q_sigma, R), kHingeDegPerRad * factor * share(HA_LO_MAX, R),
                        kHingeDegPerRad * factor * share(HA_LO_MIN, R)};
  };
  h.cat_x = series_row(swing(ANG_FACX), {o.CATX_RMS(L), o.CATX_RMSDOT(L), o.CATX_BW(L), o.CATX_TP(L)}, g);

  // Catenary y: the change of the top angle at the low-frequency offsets;
  // the wave-frequency sigma at hinge level 1, the shape at level 2, the
  // extremes through the block's peak-load algorithm.
  float sigma = 0.0f, two_sigma = 0.0f;
  LINE_LOWVAR(o.TOP_HINGAY_LO, L, 0.0f, sigma, two_sigma);
  const LowFrequency top_angle{kHingeDegPerRad * sigma, kHingeDegPerRad * o.TOP_HINGAY_LO(L, kStormCase, kPlus),
                               kHingeDegPerRad * o.TOP_HINGAY_LO(L, kStormCase, kMinus)};
  h.cat_y = common_row(top_angle, kHingeDegPerRad * o.CATY_RMS(L, kHingeLevel1), o.CATY_BW(L, kHingeLevel2),
                       o.CATY_TP(L, kHingeLevel2),
                       zero_up(o.CATY_RMS(L, kHingeLevel2), o.CATY_RMSDOT(L, kHingeLevel2)), g);
  // With the code mapped into 0..4 the filter sets all four results.
  float HFMAX = 0.0f, HFMIN = 0.0f, NETMAX = 0.0f, NETMIN = 0.0f;
  MAX_MIN_FILTER(w.IALG, filter_code(tpcm.LBOUND), w.SIGSEL, L, HFMAX, HFMIN, NETMAX, NETMIN, o.HF_CAT_VAY,
                 o.TOP_HINGAY_LO);
  h.cat_y.wf_max = kHingeDegPerRad * HFMAX;
  h.cat_y.net_max = kHingeDegPerRad * NETMAX;
  h.cat_y.net_min = kHingeDegPerRad * NETMIN;

  h.cat_z = series_row(swing(ANG_FACZ), {o.CATZ_RMS(L), o.CATZ_RMSDOT(L), o.CATZ_BW(L), o.CATZ_TP(L)}, g);

  // Totals: root-sum-squares of the vessel and catenary parts, so that
  // their low-frequency minima are never negative; the y total keeps the
  // top-angle changes and the combined y series' shape, and its extremes
  // follow the common rules, not the filter.
  const auto total = [&](const XclRow& ves, const XclRow& cat, const Spectrum& shape) {
    return common_row({rss(ves.lf_rms, cat.lf_rms), rss(ves.lf_max, cat.lf_max), rss(ves.lf_min, cat.lf_min)},
                      rss(ves.wf_rms, cat.wf_rms), shape.bandwidth, shape.peak_period,
                      zero_up(shape.rms, shape.rate_rms), g);
  };
  h.tot_x = total(h.ves_x, h.cat_x, {o.HNGX_RMS(L), o.HNGX_RMSDOT(L), o.HNGX_BW(L), o.HNGX_TP(L)});
  h.tot_z = total(h.ves_z, h.cat_z, {o.HNGZ_RMS(L), o.HNGZ_RMSDOT(L), o.HNGZ_BW(L), o.HNGZ_TP(L)});
  h.tot_y = common_row(top_angle, rss(h.ves_y.wf_rms, h.cat_y.wf_rms), o.NET_HNGY_BW(L, kHingeLevel2),
                       o.NET_HNGY_TP(L, kHingeLevel2),
                       zero_up(o.NET_HNGY_RMS(L, kHingeLevel2), o.NET_HNGY_RMSDOT(L, kHingeLevel2)), g);
  return h;
}

void write_hinge_rows(std::int32_t unit, const HingeRows& h) {
  write_hinge_row(unit, "HAx_ves ", h.ves_x);
  write_hinge_row(unit, "HAy_ves ", h.ves_y);
  write_hinge_row(unit, "HAz_ves ", h.ves_z);
  LINES(unit, 1);
  write_hinge_row(unit, "HAx_cat ", h.cat_x);
  write_hinge_row(unit, "HAy_cat ", h.cat_y);
  write_hinge_row(unit, "HAz_cat ", h.cat_z);
  LINES(unit, 1);
  write_hinge_row(unit, "HAx_tot ", h.tot_x);
  write_hinge_row(unit, "HAy_tot ", h.tot_y);
  write_hinge_row(unit, "HAz_tot ", h.tot_z);
  LINES(unit, 1);
}

}  // namespace

void write_hinge_section(XclWork& w) {
  if (!w.WRITE_HINGE_MOTN) return;
  const std::int32_t unit = w.IOUNT4;
  write_axis_legend(unit);
  const std::int32_t NDYNEV = std::clamp(tpcm.NDYNEV, 0, kMaxLines);
  for (std::int32_t i = 1; i <= NDYNEV; ++i) {
    const std::int32_t L = tpcm.IDYNEV(i);
    write_line_head(unit, L);
    // An excluded line keeps its labels, with zeros in every column.
    write_hinge_rows(unit, lincom.LINEID(L) >= kLineExcluded ? HingeRows{} : hinge_rows(w, L));
  }
}

}  // namespace harlox
