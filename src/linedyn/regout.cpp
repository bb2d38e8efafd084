#include "linedyn/regout.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>

#include "lines/peak.hpp"
#include "lines/zero_load.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/endcom.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/captions.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"
#include "util/vectors.hpp"
#include "util/waves.hpp"

namespace harlox {

namespace {

constexpr float kTwoPi = 6.2831855f;
// Unit-caption indices, added to NUNTS.
constexpr std::int32_t kForceCaption = 0;
constexpr std::int32_t kLengthCaption = 7;
constexpr std::int32_t kSpeedCaption = 14;
// LSLPHT: the regular waves are given by their maximum slope.
constexpr std::int32_t kWavesBySlope = 1;
// LEXTND: the end extension is prescribed and its amplitude printed.
constexpr std::int32_t kPrintedExtension = 1;
// ANCTYP: the line type's far end lies on the seabed.
constexpr std::int32_t kAnchorOnSeabed = 1;
// The phase of a quasi-static minimum lags its peak by half a cycle.
constexpr std::int32_t kHalfCycleDegrees = 180;

// The first n characters of s, blank-padded when s is shorter.
std::string fit(std::string_view s, std::size_t n) {
  std::string out(n, ' ');
  std::copy_n(s.data(), std::min(s.size(), n), out.begin());
  return out;
}

// The labels that differ between the two sections, at their widths.
struct SectionLabels {
  std::string HEADR;   // 45: the boxed title
  std::string LINEAR;  // 6: the quasi-static column group
  std::string NONLIN;  // 9: the dynamic column group
  std::string MOTRAO;  // 11: caption of the first two column pairs
  std::string MOTUNS;  // 5: their unit
  std::string CTOWL;   // 8: caption above the first two pairs
  std::string CNORM;   // 8: caption of the first pair
  std::string CTANG;   // 8: caption of the second pair
  std::string CCOMP;   // 8: caption below the first two pairs
  bool static_comparison = false;  // section VIII
};

SectionLabels motion_labels(std::string_view length) {
  return {fit("    VII.  Line Endpoint Motion/Load Data     ", 45),
          fit("Linear", 6),
          fit("Nonlinear", 9),
          fit("Motion RAOs", 11),
          fit(length, 2) + "/" + fit(length, 2),
          fit("Endpoint", 8),
          fit("Normal", 8),
          fit("Tangent", 8),
          fit("Comp.", 8),
          false};
}

SectionLabels comparison_labels(std::string_view force) {
  return {fit("  VIII. Dynamic/Static Line Load Comparison  ", 45),
          fit("Static", 6),
          fit(" Dynamic ", 9),
          fit(" Load Data", 11),
          fit(force, 5),
          fit("", 8),
          fit(" Peak ", 8),
          fit(" Min   ", 8),
          fit("", 8),
          true};
}

// The labels and values that depend on the case and the end, the same for
// both sections.
struct CaseLabels {
  std::string INFLIN;  // 41: the source of the end motions
  std::string ENCNTR;  // 10: "Encounter" over the period column of a moving tow
  std::string WAVCHR;  // 4: "Wave" over the period column with wave excitation
  std::string VESTP;   // 8: where the RAOs are measured
  std::string VESTP2;  // 8: whose c.g. the phases refer to
  std::string force;   // force caption, 16
  std::string length;  // length caption, 16
  std::string speed;   // speed caption, 16
  bool top = false;    // the top end
  bool hawser_of_tow = false;  // the line joins the two vessels of a tow
};

bool is_hawser_of_tow(std::int32_t ILIN) {
  const TPCM& t = tpcm;
  return (t.SIMTYP() == kCreatorHarlox || t.SIMTYP() == kCreatorCalmBuoy) && t.v1.IANC == 0 && ILIN == t.HAWSLN;
}

CaseLabels case_labels(std::int32_t LTGBG, std::int32_t ILIN) {
  const TPCM& t = tpcm;
  CaseLabels c;
  c.top = LTGBG == kRegoutTopEnd;
  c.hawser_of_tow = is_hawser_of_tow(ILIN);
  c.force = UNITS(t.NUNTS + kForceCaption).str();
  c.length = UNITS(t.NUNTS + kLengthCaption).str();
  c.speed = UNITS(t.NUNTS + kSpeedCaption).str();
  const std::int32_t creator = t.SIMTYP();
  std::string_view source = "regular wave excitation";
  if (t.v1.LEXTND != 0) {
    if (creator == kCreatorHarlox) {
      source = "tangential towline extension at tug";
    } else if (creator == kCreatorCalmBuoy) {
      source = "tangential hawser extension at buoy";
    } else {
      source = "tangential endpoint extension at fairlead";
    }
  }
  c.INFLIN = fit(source, 41);
  c.ENCNTR = fit(t.v1.LEXTND == 0 && creator == kCreatorHarlox ? "Encounter" : "", 10);
  c.WAVCHR = fit(t.v1.LEXTND == 0 ? "Wave" : "", 4);
  std::string_view near = "Vessel", far = "Anchor";
  if (creator == kCreatorHarlox) {
    near = "Tugboat";
    far = "Barge";
  } else if (creator == kCreatorCalmBuoy) {
    near = "Buoy";
    far = ILIN == t.HAWSLN ? "Tanker" : "Anchor";
  }
  c.VESTP = fit(c.top ? near : far, 8);
  c.VESTP2 = fit(near, 8);
  return c;
}

// The wave of one regular-wave period.
struct WaveValues {
  float omega = 0.0f;   // circular frequency, rad/s
  float k = 0.0f;       // wave number, 1/length
  float period = 0.0f;  // encounter period, s
  float length = 0.0f;  // wave length
  float column = 0.0f;  // height of the given slope, or slope of the given height (degrees)
};

WaveValues wave_values(std::int32_t IW, float VCOMP) {
  const TPCM& t = tpcm;
  WaveValues w;
  w.omega = kTwoPi / t.T(IW);
  const float OMEGA = w.omega * std::sqrt(t.DEPTH / wavcom.G);
  float WVVEC = 0.0f;
  WAVVEC(OMEGA, WVVEC);
  w.k = WVVEC / t.DEPTH;
  if (t.v1.LEXTND != 0) {
    w.column = 0.0f;
  } else if (t.LSLPHT == kWavesBySlope && t.RMSFLG == 0) {
    w.column = 2.0f * t.SLPHT / (kDegPerRad5 * w.k);
  } else {
    w.column = endcom.WVAMP * w.k * kDegPerRad5;
  }
  w.period = t.v1.VFWD == 0.0f ? t.T(IW) : kTwoPi / (w.omega - w.k * VCOMP);
  w.length = kTwoPi / w.k;
  return w;
}

std::int32_t phase_degrees(const std::complex<float>& c) { return static_cast<std::int32_t>(PHASE(c)); }

// The least tension the end keeps (the floor of the printed minimum) for a
// tangential end motion CQZ per unit wave amplitude.
float minimum_floor(const CaseLabels& c, const std::complex<float>& CQZ, float omega) {
  const TPCM& t = tpcm;
  const LINCOM& l = lincom;
  if (t.INRLFG != 0) return 0.0f;
  const bool seabed_anchor = !c.top && t.ANCTYP(l.ITYP) == kAnchorOnSeabed;
  if (seabed_anchor) return 0.0f;
  if (c.top || c.hawser_of_tow) {
    const float ENDACC = endcom.WVAMP * std::abs(CQZ) * omega * omega / wavcom.G;
    return l.HMEAN * FMIN_QZ(ENDACC, l.QF);
  }
  return zero_load_top_pull(l.TOPTEN, l.TOPANG, l.MIDLYR, l.ITYP) - l.TOTWT(l.ITYP);
}

// One table row of period IW.
void write_row(const SectionLabels& s, const CaseLabels& c, std::int32_t IW, float VCOMP, std::int32_t IOUNIT) {
  const ENDCOM& e = endcom;
  const LINCOM& l = lincom;
  const WaveValues w = wave_values(IW, VCOMP);
  const std::complex<float> CQX = c.top ? e.CRTOPX(IW) : e.CRBOTX(IW);
  std::complex<float> CQZ = c.top ? e.CRTOPZ(IW) : e.CRBOTZ(IW);
  if (s.static_comparison) CQZ = e.CRTOPZ(IW) - e.CRBOTZ(IW);
  const std::complex<float> CTENSP = c.top ? e.CFTOPP(IW) : e.CFBOTP(IW);
  const std::complex<float> CTENSM = c.top ? e.CFTOPM(IW) : e.CFBOTM(IW);
  float TMAX = 0.0f, TMIN = 0.0f;
  if (c.top) {
    TMAX = static_cast<float>(l.TPTEN0) + std::abs(CTENSP);
    TMIN = static_cast<float>(l.TPTEN0) - std::abs(CTENSM);
  } else {
    TMAX = std::max(static_cast<float>(l.BTTEN0) + std::abs(CTENSP) - l.FRICTN, 0.0f);
    TMIN = std::max(static_cast<float>(l.BTTEN0) - std::abs(CTENSM) - l.FRICTN, 0.0f);
  }
  TMIN = std::max(TMIN, minimum_floor(c, CQZ, w.omega));
  constexpr fmt::LayoutText kRow = "(F7.2,F8.1,F7.1,4(F9.2,'/',I4))";
  if (s.static_comparison) {
    const std::int32_t peak_phase = phase_degrees(CQZ);
    const float STMAX = static_cast<float>(l.TPTEN0) + e.STFARP(IW);
    const float STMIN = std::max(static_cast<float>(l.TPTEN0) + e.STFARM(IW), 0.0f);
    write_fmt(IOUNIT, kRow, w.period, w.length, w.column, STMAX, peak_phase, STMIN, peak_phase + kHalfCycleDegrees,
              TMAX, phase_degrees(CTENSP), TMIN, phase_degrees(CTENSM));
  } else {
    write_fmt(IOUNIT, kRow, w.period, w.length, w.column, std::abs(CQX), phase_degrees(CQX), std::abs(CQZ),
              phase_degrees(CQZ), TMAX, phase_degrees(CTENSP), TMIN, phase_degrees(CTENSM));
  }
}

// The box, the parameter lines, the notes and the mooring-leg lines.
void write_page_head(const SectionLabels& s, const CaseLabels& c, const float* RANCPT, std::int32_t ILIN,
                     std::string_view LOWOFF, std::int32_t IOUNIT, float WVDIRQ) {
  const TPCM& t = tpcm;
  const std::int32_t u = IOUNIT;
  const bool by_slope = t.LSLPHT == kWavesBySlope && t.RMSFLG == 0;
  const std::string word = fit(by_slope ? "slope" : "height", 6);
  const float value = by_slope ? t.SLPHT : 2.0f * endcom.WVAMP;
  const std::string unit = by_slope ? std::string("deg") : fit(c.length, 3);
  write_fmt(u, "(2X,'**',72X,'**')");
  write_fmt(u, "(2X,'**************',3X,A,1X,'*************')", s.HEADR);
  write_fmt(u, "(2X,'**',72X,'**')");
  if (t.v1.LEXTND == 0) {
    write_fmt(u, "(17X,'Vessel-relative wave heading .......',1X,F7.1,' deg')", WVDIRQ);
    write_fmt(u, "(17X,'Wave ',A,' ........................ ',F7.1,1X,A)", word, value, unit);
    write_fmt(u, "(17X,'Water depth ........................',1X,F7.1,1X,A)", t.DEPTH, c.length);
  }
  write_fmt(u, "(17X,'Endpoint separation ................',1X,F7.1,1X,A)", RANCPT[ILIN - 1], c.length);
  if (t.v1.LEXTND == kPrintedExtension) {
    write_fmt(u, "(17X,'Endpoint extension  ................',1X,F7.1,1X,A)", t.SLPHT, c.length);
  }
  if (t.SIMTYP() == kCreatorHarlox && t.v1.IANC == 0) {
    write_fmt(u, "(17X,'Forward Speed ......................',1X,F7.1,1X,A)", t.v1.VFWD, c.speed);
  }
  write_fmt(u, "('  >>> NOTES:',/)");
  write_fmt(u, "(7X,'1) Nonlinear motion/load \"RAOs\" measured at ',A)", c.VESTP);
  write_fmt(u, "(7X,'2) Motions/loads arise from ',A)", c.INFLIN);
  write_fmt(u, "(7X,'3) RAOs are \"single amplitude/single amplitude\"')");
  write_fmt(u, "(7X,'4) RAOs at ',A)", LOWOFF);
  write_fmt(u, "(7X,'5) Positive phase angles are phase leads')");
  if (t.v1.LEXTND == 0) write_fmt(u, "(7X,'6) Phase angles are relative to wave crest',' at c.g. of ',A)", c.VESTP2);
  if (t.QSFLAG2 != 0) {
    write_fmt(u, "(/,7X,'7) >>> Wave-frequency loads computed according to the',/,7X,7X,"
                 "'2-dimensional API quasi-static procedure')");
  }
  if (t.SIMTYP() != kCreatorHarlox) {
    const LINCOM& l = lincom;
    const std::int32_t ITYP = l.ITYP;
    const auto digits = [](std::int32_t n) { return n < 10 ? 1 : 2; };
    const std::int32_t ILINQ = digits(ILIN);
    const std::int32_t NELEMQ = ITYP >= 1 ? t.NELEM(ITYP) : 0;
    const std::string layout = "(/,' >>> Mooring leg # ',I" + std::to_string(ILINQ) + ",': Line Type ',A,' of ',I" +
                               std::to_string(digits(t.NTYP)) + ",' Type(s) comprising ',I" +
                               std::to_string(digits(NELEMQ)) + ",' subline(s);',/," + std::to_string(ILINQ + 21) +
                               "X,'Composition of first subline: ',A)";
    const std::string letter(1, static_cast<char>('A' + ITYP - 1));
    const std::string comp = ITYP >= 1 ? std::string(t.SCOMP()(1, ITYP).view()) : fit("", 8);
    write_fmt(u, fmt::runtime(layout), ILIN, letter, t.NTYP, NELEMQ, comp);
    // The name as typed, at the end of the last line: no field of the run's
    // check (util/file_scan.hpp).
    constexpr std::string_view kCompositionCaption = "Composition of first subline: ";
    const auto column = static_cast<std::size_t>(ILINQ + 21) + kCompositionCaption.size();
    if (ITYP >= 1) platform::units().note_case_text(u, column, comp.size());
  }
}

void write_table_head(const SectionLabels& s, const CaseLabels& c, std::int32_t IOUNIT) {
  const TPCM& t = tpcm;
  const std::int32_t u = IOUNIT;
  const bool by_slope = t.LSLPHT == kWavesBySlope && t.RMSFLG == 0;
  const std::string caption = fit(by_slope ? "height" : "slope", 5);
  const std::string unit = by_slope ? fit(c.length, 3) : std::string("deg");
  write_fmt(u, "(/,27X,'++++ Quasi-',A,' ++++     ++++  ',A,' ++++')", s.LINEAR, s.NONLIN);
  write_fmt(u, "(33X,A,16X,'Load Data ')", s.MOTRAO);
  write_fmt(u, "(35X,'(',A,')',19X,'(',A,')')", s.MOTUNS, fit(c.force, 5));
  write_fmt(u, "(A)", fit(c.ENCNTR, 9));
  write_fmt(u, "(2X,A,'    Wave    Wave      ',A,6X,A)", c.WAVCHR, s.CTOWL, s.CTOWL);
  write_fmt(u, "(' Period  Length   ',A,6X,A,8X,A,8X,'Peak',10X,'Min')", caption, fit(s.CNORM, 6),
            fit(s.CTANG, 7));
  write_fmt(u, "('  (sec)   (',A,')    (',A,')',7X,A,9X,A)", fit(c.length, 2), unit, fit(s.CCOMP, 5),
            fit(s.CCOMP, 5));
  write_fmt(u, "(28X,'amp/phase     amp/phase     amp/phase     amp/phase',/)");
}

// One section; true when the console pause asked for the line again.
bool write_section(const SectionLabels& s, const CaseLabels& c, const float* RANCPT, std::int32_t ILIN,
                   std::string_view LOWOFF, std::int32_t IOUNIT, float VESANQ, float WVDIRQ) {
  TPCM& t = tpcm;
  const float VCOMP = t.v1.VFWD * std::cos(VESANQ + (WVDIRQ - t.v1.VGLDIR) / kDegPerRad5);
  PAGE(IOUNIT, t.EDUNIT, kReportFileUnit, kPrinterUnit);
  write_page_head(s, c, RANCPT, ILIN, LOWOFF, IOUNIT, WVDIRQ);
  write_table_head(s, c, IOUNIT);
  for (std::int32_t IW = 1; IW <= t.NWP; ++IW) write_row(s, c, IW, VCOMP, IOUNIT);
  if (IOUNIT != t.EDUNIT) return false;
  PRSRET(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
  return t.LBACK < 0;
}

}  // namespace

void REGOUT(const float* RANCPT, std::int32_t LTGBG, std::int32_t ILIN, std::string_view LOWOFF,
            std::int32_t IOUNIT, logical /*LVERT*/, float VESANQ, float WVDIRQ) {
  TPCM& t = tpcm;
  if (t.v1.LEXTND != 0) t.v1.VFWD = 0.0f;
  const bool top = LTGBG == kRegoutTopEnd;
  if (top ? t.LFLDLN() == 0 : t.LANCLN() == 0) return;
  const CaseLabels c = case_labels(LTGBG, ILIN);
  if (write_section(motion_labels(c.length), c, RANCPT, ILIN, LOWOFF, IOUNIT, VESANQ, WVDIRQ)) return;
  if (t.LSTDYN() == 0 || !top) return;
  write_section(comparison_labels(c.force), c, RANCPT, ILIN, LOWOFF, IOUNIT, VESANQ, WVDIRQ);
}

}  // namespace harlox
