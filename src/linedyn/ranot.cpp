/*
 * Prints the section X report page of one line: sea and swell, the motions of the line ends, and
 * the tension changes they cause, first at the characteristic one- or two-sigma level and then as
 * storm extremes. RANOT writes the page from top to bottom and calls small helpers that each write
 * one block or row. Nothing but unit products and zero-crossing periods is computed here. The
 * motions, loads and mean tension come from ENDCOM and LINCOM, which hold the line in work, so
 * that line's statistics must be stored before the call.
 */
#include "linedyn/ranot.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/endcom.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/captions.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/ftext.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

constexpr float kTwoPi = 6.28319f;
// Wind speed of a spectrum's peak period: U = kWindPerPeakPeriod g Tp.
constexpr float kWindPerPeakPeriod = 0.1412f;
// Unit-caption indices (the first three added to NUNTS).
constexpr std::int32_t kForceCaption = 0;
constexpr std::int32_t kLengthCaption = 7;
constexpr std::int32_t kSpeedCaption = 14;
// This index and the degrees one go to UNITS as they stand, since seconds and degrees are the same
// in each unit system.
constexpr std::int32_t kSecondsCaption = 16;
constexpr std::int32_t kDegreesCaption = 2;
constexpr std::int32_t kBlankCaption = 99;
// ONETWO: the characteristic statistics are one-sigma values.
constexpr std::int32_t kOneSigma = 1;
// IARCO: a tanker on a hawser to the buoy.
constexpr std::int32_t kTankerOnHawser = 1;
// Spectrum codes of a user-defined sea, which has no requested height.
constexpr std::int32_t kUserSpectrumFile = 7;
constexpr std::int32_t kUserSpectrumTable = 8;
// The storm-extreme statistic level.
constexpr std::int32_t kExtremeLevel = 3;

// Indexed directly by the spectrum code, so the order is fixed. Codes 7 and 8 are the two
// user-defined forms and share one name.
constexpr std::array<std::string_view, 11> kSpectrumNames{
    "Kelvane default swell", "Standard Pierson-Moskowitz", "Mean JONSWAP", "Sharp JONSWAP",
    "Squat JONSWAP",         "General JONSWAP",            "Bretschneider", "User-defined",
    "User-defined",          "Ochi",                       "TMA Shallow Water"};

// The name of a spectrum code; a code the editor does not offer has none.
std::string_view spectrum_name(std::int32_t code) {
  // The negative test has to come before the cast, because a negative code turned into size_t
  // becomes a huge index. Codes 0 to 10 pass.
  if (code < 0 || code >= static_cast<std::int32_t>(kSpectrumNames.size())) return "";
  return kSpectrumNames[static_cast<std::size_t>(code)];
}

// The row labels of the line's two ends.
struct EndLabels {
  std::string_view top_normal, top_tangential, bottom_normal, bottom_tangential, top_loads, bottom_loads;
};

// The views refer to string literals, so they stay valid after the return. The hawser labels apply
// only to line HAWSLN; the other lines of the same buoy case keep the fairlead and anchor labels.
EndLabels end_labels(std::int32_t ILINE) {
  const TPCM& t = tpcm;
  if (t.SIMTYP() == kCreatorHarlox) {
    return {"Tug-end normal", "Tug-end tangential", "Barge-end normal", "Barge-end tangential", "Tug-end loads",
            "Barge-end loads"};
  }
  if (t.SIMTYP() == kCreatorCalmBuoy && t.v1.IARCO == kTankerOnHawser && ILINE == t.HAWSLN) {
    return {"Buoy-end normal", "Buoy-end tangential", "Tanker-end normal", "Tanker-end tangential", "Buoy-end loads",
            "Tanker-end loads"};
  }
  return {"Fairlead normal", "Fairlead tangential", "Anchor normal", "Anchor tangential", "Fairlead loads",
          "Anchor loads"};
}

// The bottom end of the line moves with a second vessel.
bool bottom_end_moves(std::int32_t ILINE) {
  // Unlike the labels, this also needs IANC to be 0 for kCreatorHarlox. With any other IANC the
  // barge-end load rows are still printed, but the barge-end motion rows are left out.
  const TPCM& t = tpcm;
  return (t.SIMTYP() == kCreatorHarlox && t.v1.IANC == 0) ||
         (t.SIMTYP() == kCreatorCalmBuoy && t.v1.IARCO == kTankerOnHawser && ILINE == t.HAWSLN);
}

// One motion row, or its most probable extreme.
struct MotionRow {
  std::string_view label;
  float rms;       // displacement RMS
  float rate_rms;  // velocity RMS
};

// The order matters: the two top-end rows come first because RANOT prints only the first two when
// the bottom end is fixed. Bottom and relative rows follow and are printed together or not at all.
std::array<MotionRow, 6> motion_rows(const EndLabels& n) {
  const ENDCOM& e = endcom;
  return {MotionRow{n.top_tangential, e.TGTAN1, e.TGTAN2}, MotionRow{n.top_normal, e.TGNRM1, e.TGNRM2},
          MotionRow{n.bottom_tangential, e.BGTAN1, e.BGTAN2}, MotionRow{n.bottom_normal, e.BGNRM1, e.BGNRM2},
          MotionRow{"Relative tangential", e.RLTAN1, e.RLTAN2}, MotionRow{"Relative normal", e.RLNRM1, e.RLNRM2}};
}

// The zero-upcrossing period of a motion; 0 when it has no rate.
float upcrossing_period(const MotionRow& r) { return r.rate_rms == 0.0f ? 0.0f : kTwoPi * r.rms / r.rate_rms; }

// The caption is an index into UNITS, not text; the caller has already added NUNTS where the unit
// depends on the unit system.
void dotted(std::string_view label, float value, std::int32_t caption, std::int32_t u) {
  ONELIN(label, static_cast<std::int32_t>(label.size()), value, UNITS, caption, u);
}

void write_sea(std::int32_t u) {
  const TPCM& t = tpcm;
  const ENDCOM& e = endcom;
  const std::string_view crest = t.LSPRED == 0 ? "; Long-crested seas" : "; Short-crested seas";
  write_fmt(u, "(5X,'Wave Spectral Type -- ',A,A,/)", spectrum_name(t.WAVTYP), crest);
  if (t.LSPRED != 0) dotted("Power of Cosine in spreading factor", t.COSEXP, kBlankCaption, u);
  if (t.WAVTYP != kUserSpectrumFile && t.WAVTYP != kUserSpectrumTable) {
    // A user-defined sea skips this row and reports only the calculated height.
    dotted("Requested Significant wave height", t.SWHT(1), t.NUNTS + kLengthCaption, u);
  }
  dotted("Calculated Significant wave height", e.CWVHT, t.NUNTS + kLengthCaption, u);
  dotted("Spectrum peak period", e.TPEAK, kSecondsCaption, u);
  // The speed comes out in the length unit of wavcom.G per second, so G must match the unit system
  // NUNTS selects. With G = 9.81 and a peak period of 10 s it is 0.1412 * 9.81 * 10 = 13.85.
  dotted("Spectrum characteristic wind speed", kWindPerPeakPeriod * wavcom.G * e.TPEAK, t.NUNTS + kSpeedCaption, u);
  dotted("Direction of maximum seas", t.SEAHDG(1), kDegreesCaption, u);
}

// The number argument brings its own blanks, because the format puts it straight between two
// words: " " gives "Swell Spectral" and " #2 " gives "Swell #2 Spectral".
void write_swell(std::string_view number, std::int32_t type, float requested, float calculated, float heading,
                 float period, std::int32_t u) {
  const std::int32_t length = tpcm.NUNTS + kLengthCaption;
  write_fmt(u, "(/,5X,'Swell',A,'Spectral Type -- ',A,'; Long-crested seas',/)", number, spectrum_name(type));
  dotted("Requested Significant swell height", requested, length, u);
  dotted("Calculated Significant swell height", calculated, length, u);
  dotted("Swell direction", heading, kDegreesCaption, u);
  dotted("Swell period", period, kSecondsCaption, u);
}

// The three flags are tested independently, so a case may print the random sea, either swell, or
// several of them in this order.
void write_wave_characteristics(std::int32_t u) {
  const TPCM& t = tpcm;
  const ENDCOM& e = endcom;
  write_fmt(u, "(/,5X,'----  Wave Characteristics  ----',/)");
  if (t.LRANDM != 0) write_sea(u);
  if (t.LSWELL != 0) write_swell(" ", t.SWLTYP, t.SWELHT, e.CSWLHT, t.SWLHDG, t.SWELPD, u);
  if (t.LSWEL2 != 0) write_swell(" #2 ", t.SWLTYP2, t.SWELHT2, e.CSWLHT2, t.SWLHDG2, t.SWELPD2, u);
}

// The load column heads; the caption of each column (CAPTION) starts at
// the columns of LAYOUT.
void write_load_heads(fmt::LayoutText layout, std::string_view caption, std::string_view force, std::int32_t u) {
  write_fmt(u, "(/,'   <Endpoint WF Loads:>',T31,'LF value PLUS',T58,'LF value MINUS')");
  write_fmt(u, layout, caption, caption);
  write_fmt(u, "(T34,'(',A,')',T61,'(',A,')',/)", force, force);
}

// F12.2 from T29 and T56 ends the values in columns 40 and 67. The heads use the same spacing of
// 27 columns, so both must be moved together.
void write_load_row(std::string_view label, float plus, float minus, std::int32_t u) {
  write_fmt(u, "(4X,A,T29,F12.2,T56,F12.2)", label, plus, minus);
}

// Only the top end has a row here. RANOT calls it once per part, with the same level as the
// dynamic loads printed just above.
void write_quasi_static_block(const EndLabels& n, std::int32_t level, std::int32_t u) {
  write_fmt(u, "(/,4X,'<Quasi-static> fairlead loads at combined LF + WF offset:',/)");
  write_load_row(n.top_loads, endcom.TEXMXSTAT(level), endcom.TEXMNSTAT(level), u);
}

}  // namespace

// ILINE only picks the labels and the leg number; it does not select the statistics. Levels SIGSEL
// and 3 must both have been evaluated, which holds at level 3 because levels 1 and 2 run before
// it.
void RANOT(std::int32_t ILINE, std::int32_t IOUNIT, std::string_view LOWOFF, logical /*LSNAP*/,
           const float* /*VESLOC*/, std::int32_t SIGSEL) {
  TPCM& t = tpcm;
  const ENDCOM& e = endcom;
  const LINCOM& l = lincom;
  const std::int32_t u = IOUNIT;
  // Scales the motions, while SIGSEL picks the level of the loads. The caller must derive SIGSEL
  // from ONETWO by the same rule (1 for 1, otherwise 2), or motions and loads on the page would
  // belong to different sigma levels.
  const float SIGFAC = t.ONETWO == kOneSigma ? 1.0f : 2.0f;
  const std::string_view NUMSIG = t.ONETWO == kOneSigma ? "One" : "Two";
  const FText<5> force(UNITS(t.NUNTS + kForceCaption).view());
  const FText<2> length(UNITS(t.NUNTS + kLengthCaption).view());
  const EndLabels n = end_labels(ILINE);
  const std::array<MotionRow, 6> rows = motion_rows(n);
  const std::size_t shown = bottom_end_moves(ILINE) ? rows.size() : 2;

  PAGE(u, t.EDUNIT, kReportFileUnit, kPrinterUnit);
  write_fmt(u, "(2X,'********     X. Wave-Frequency Motion/Load',' Statistical Summaries    ********',3(/),"
               "' ++> NOTE:  Wave-frequency motions/loads computed at')");
  write_fmt(u, "(12X,A,/)", LOWOFF);
  if (t.QSFLAG2 != 0) {
    write_fmt(u, "(' ++> NOTE:  Wave-frequency loads computed according to the',/,"
                 "'            2-dimensional API quasi-static procedure',2(/))");
  }
  write_wave_characteristics(u);
  if (t.SIMTYP() == kCreatorHarlox) {
    write_fmt(u, "(1X)");
  } else {
    // Line type 1 prints as A, type 2 as B.
    const std::string letter(1, static_cast<char>('A' + l.ITYP - 1));
    write_fmt(u, "(/,' >>> Mooring leg # ',I2,': Line Type ',A,' of ',I1,' Type(s);')", ILINE, letter, t.NTYP);
  }
  write_fmt(u, "('     Quasi-static load at indicated LF offset:',F12.2,1X,A)", static_cast<float>(l.TPTEN0),
            force.view());

  // The characteristic part.
  write_fmt(u, "(/,17X,'+++  Wave-Frequency Characteristic Motions/Loads Summary  +++')");
  write_fmt(u, "(/,30X,A,'-Sigma        ',A,'-Sigma            Zero')", NUMSIG, NUMSIG);
  write_fmt(u, "(3X,'<Endpoint WF Motions:>     variati','on          rate              Upcross')");
  write_fmt(u, "(67X,'Period')");
  write_fmt(u, "(32X,'(',A,')           (',A,'/sec)             (sec)',/)", length.view(), length.view());
  for (std::size_t i = 0; i < shown; ++i) {
    const MotionRow& r = rows[i];
    // The period uses the unscaled RMS values, as SIGFAC would cancel in the ratio. At two sigma,
    // RMS 3 and rate RMS 1.5 print as 6.00 and 3.00, with a period of 6.28319 * 3 / 1.5 = 12.57 s.
    write_fmt(u, "(4X,A,T28,F10.2,F17.2,F19.2)", r.label, SIGFAC * r.rms, SIGFAC * r.rate_rms,
              upcrossing_period(r));
  }
  const std::string_view sigma = t.ONETWO == kOneSigma ? "One-sigma WF variation" : "Two-sigma WF variation";
  // The caption starts one column earlier than the one of the extreme part because it is two
  // characters longer, which keeps both centred over the values.
  write_load_heads("(T27,A,T54,A)", sigma, force.view(), u);
  write_load_row(n.top_loads, e.TEXMX(SIGSEL), e.TEXMN(SIGSEL), u);
  write_load_row(n.bottom_loads, e.BEXMX(SIGSEL), e.BEXMN(SIGSEL), u);
  write_quasi_static_block(n, SIGSEL, u);

  // The most probable extremes over the storm.
  write_fmt(u, "(/,4X,'+++  Most Probable Extreme Wave-Frequency Motions/Loads','  +++')");
  write_fmt(u, "(/,16X,' >>> Storm duration: ',F6.2,' hrs. <<<')", t.DURATN);
  write_fmt(u, "(/,7X,'<Endpoint WF motion variations:>',T50,'Most Probable',/,T47,'Extreme WF Variation',/)");
  // The peak factor multiplies the one-sigma RMS, so SIGFAC must not be applied as well. PKFAC is
  // the level 3 factor before the joint reduction.
  for (std::size_t i = 0; i < shown; ++i) dotted(rows[i].label, e.PKFAC * rows[i].rms, t.NUNTS + kLengthCaption, u);
  write_load_heads("(T28,A,T55,A)", "Extreme WF variation", force.view(), u);
  write_load_row(n.top_loads, e.TEXMX(kExtremeLevel), e.TEXMN(kExtremeLevel), u);
  write_load_row(n.bottom_loads, e.BEXMX(kExtremeLevel), e.BEXMN(kExtremeLevel), u);
  write_quasi_static_block(n, kExtremeLevel, u);

  // Waits for the operator only when the page went to the screen unit. LBACK carries the wish to
  // go back, on which the caller repeats the section.
  if (IOUNIT == t.EDUNIT) PRSRET(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
}

}  // namespace harlox
