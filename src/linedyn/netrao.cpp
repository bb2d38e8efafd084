/*
 * Prints four pages of net vessel loads, one row per wave period, each page pairing a set of three
 * complex transfer functions with the mean load they vary about. NETRAO groups its arguments by
 * page, then for each page writes the heading, the table head and the period rows. Case settings
 * come from the shared records TPCM, ENDCOM and WAVCOM, so these must be filled before the call.
 * Wave length, slope or height and encounter period are worked out row by row from the wave number
 * at the case's depth.
 */
#include "linedyn/netrao.hpp"

#include <cmath>

#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/endcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/captions.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/ftext.hpp"
#include "util/output.hpp"
#include "util/report.hpp"
#include "util/vectors.hpp"
#include "util/waves.hpp"

namespace harlox {

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr std::int32_t kLengthCaption = 7;  // UNITS code of the length caption, plus NUNTS

constexpr std::int32_t kPages = 4;
constexpr std::string_view kHeadr = "          IX.  Net Vessel Load RAOs          ";

// What one page prints: its title, its unit caption (English, metric), the
// component letter of its columns, and whether it holds the plus side.
struct PageLabels {
  // Padded to 15 characters, and the unit captions to 10, to fill the A15 and A10 fields they are
  // printed in.
  std::string_view title;
  std::string_view unit_english;
  std::string_view unit_metric;
  std::string_view letter;
  bool moments;
  bool maximum;
};

// The order must match the rows of NetLoads::rao, since one page index picks from both tables.
constexpr PageLabels kPageLabels[kPages] = {
    {"Maximum Forces ", "  (k.lbs) ", " (m.tons) ", "F", false, true},
    {"Maximum Moments", "(k.lbs-ft)", "(m.ton-m) ", "M", true, true},
    {"Minimum Forces ", "  (k.lbs) ", " (m.tons) ", "F", false, false},
    {"Minimum Moments", "(k.lbs-ft)", "(m.ton-m) ", "M", true, false},
};

// The twelve transfer functions and six mean loads, grouped by page.
struct NetLoads {
  // Points into the caller's arrays without copying; period IW is element IW - 1.
  const std::complex<float>* rao[kPages][3];
  // Two rows serve four pages, because a maximum page and its minimum page share the same mean.
  float mean[2][3];  // forces, moments
};

// The wave values of the header and the wave column: a slope given in
// degrees prints its height per period, anything else its slope.
struct WaveWords {
  bool by_slope;            // LSLPHT 1 and RMSFLG 0
  std::string_view word;    // "slope " or "height" (6 characters), header
  float value;              // SLPHT or 2 WVAMP, header
  std::string_view unit;    // "deg" or the length caption (3 characters), header
  std::string_view column;  // "heigh" or "slope", column caption
  std::string_view column_unit;
};

// With a fixed slope the height changes with period, so the header gives the slope and the column
// the height; with a fixed amplitude it is the reverse. The returned views may point into the
// caption passed in, which must outlive them.
WaveWords wave_words(std::string_view length) {
  const TPCM& t = tpcm;
  const bool by_slope = t.LSLPHT == 1 && t.RMSFLG == 0;
  const std::string_view length3 = length.substr(0, 3);
  if (by_slope) return {true, "slope ", t.SLPHT, "deg", "heigh", length3};
  return {false, "height", 2.0f * endcom.WVAMP, length3, "slope", "deg"};
}

// Wave number of period T at the case's depth.
float wave_number(float T) {
  const TPCM& t = tpcm;
  const float omega = kTwoPi / T;
  // The wave relation is solved in dimensionless form: WAVVEC takes frequency times sqrt(depth/G)
  // and gives wave number times depth, hence the division by depth afterwards. DEPTH and G must be
  // positive.
  const float nondimensional = omega * std::sqrt(t.DEPTH / wavcom.G);
  float kh = 0.0f;
  WAVVEC(nondimensional, kh);
  return kh / t.DEPTH;
}

void page_head(std::int32_t IOUNIT, const PageLabels& p, const WaveWords& w, std::string_view length,
               std::string_view LOWOFF) {
  const TPCM& t = tpcm;
  PAGE(IOUNIT, t.EDUNIT, kReportFileUnit, kPrinterUnit);
  write_fmt(IOUNIT, "(2X,'**',72X,'**')");
  write_fmt(IOUNIT, "(2X,'**************',3X,A45,1X,'*************')", kHeadr);
  write_fmt(IOUNIT, "(2X,'**',72X,'**')");
  if (t.v1.LEXTND == 0) {
    write_fmt(IOUNIT, "(17X,'Vessel-relative wave heading .......',1X,F7.1,' deg')", endcom.WVDIR);
    write_fmt(IOUNIT, "(17X,'Wave ',A6,' ........................ ',F7.1,1X,A3)", w.word, w.value, w.unit);
    write_fmt(IOUNIT, "(17X,'Water depth ........................',1X,F7.1,1X,A)", t.DEPTH, length);
  }
  write_text(IOUNIT, "  >>> NOTES:");
  write_text(IOUNIT, "");
  write_text(IOUNIT, "       1) Nonlinear motions/loads from regular wave excitation");
  write_text(IOUNIT, "       2) RAOs are \"single amplitude/single amplitude\"");
  write_fmt(IOUNIT, "(7X,'3) RAOs at ',A)", LOWOFF);
  write_text(IOUNIT, "       4) Positive phase angles are phase leads");
  write_text(IOUNIT, "       5) Phase angles are relative to wave crest at vessel c.g.");
  if (p.moments) {
    write_text(IOUNIT, "       6) Mooring moments are reported about the vessel coordinate point");
    write_text(IOUNIT, "");
    write_fmt(IOUNIT, "(15X,'(Vx,Vy,Vz) = (',1PE10.3,',',1PE10.3,',',1PE10.3,')')", t.RMCTR(1), t.RMCTR(2),
              t.RMCTR(3));
  }
  if (t.QSFLAG2 != 0) {
    write_text(IOUNIT, "");
    write_text(IOUNIT, "       7) >>> Wave-frequency loads computed according to the");
    write_text(IOUNIT, "              2-dimensional API quasi-static procedure");
  }
  write_text(IOUNIT, "");
  write_text(IOUNIT, "");
  write_fmt(IOUNIT, "(' >>> ',A15)", p.title);
}

void table_head(std::int32_t IOUNIT, const PageLabels& p, const WaveWords& w, std::string_view length) {
  const std::string_view unit = tpcm.NUNTS == kUnitsMetric ? p.unit_metric : p.unit_english;
  write_text(IOUNIT, "");
  write_fmt(IOUNIT, "(29X,'++++++  Nonlinear Net ',A15,'  ++++++')", p.title);
  write_fmt(IOUNIT, "(46X,A10)", unit);
  write_text(IOUNIT, "  Wave     Wave     Wave");
  write_fmt(IOUNIT, "(' Period   Length    ',A5,7X,A1,'x',16X,A1,'y',16X,A1,'z')", w.column, p.letter, p.letter,
            p.letter);
  write_fmt(IOUNIT, "('  (sec)    (',A2,')     (',A3,')',4X,'amp/phase         amp/phase         amp/phase')",
            length, w.column_unit);
  write_text(IOUNIT, "");
}

// Phase in whole degrees, truncated toward zero.
std::int32_t whole_degrees(const std::complex<float>& c) { return static_cast<std::int32_t>(PHASE(c)); }

// The period, converted to a wave number, fixes the length and the slope or height; the forward
// speed alters only the printed period.
void period_row(std::int32_t IOUNIT, std::int32_t IW, float VCOMP, const WaveWords& w, const float* mean,
                const std::complex<float>* const* rao, bool maximum) {
  const TPCM& t = tpcm;
  const float period = t.T(IW);
  const float omega = kTwoPi / period;
  const float k = wave_number(period);
  // Slope is amplitude times wave number, in radians. With k = 0.05, a slope of 0.1 rad (about
  // 5.73 deg) means amplitude 2 and a printed height of 4; going the other way, amplitude 2 prints
  // a slope of about 5.73 deg.
  const float column = w.by_slope ? 2.0f * t.SLPHT / (kDegPerRad5 * k) : endcom.WVAMP * k * kDegPerRad5;
  // At zero speed the period is printed as given. Otherwise a positive VCOMP lowers the encounter
  // frequency: T = 10, k = 0.05 and VCOMP = 2 give 0.628 - 0.1 = 0.528 rad/s, about 11.9 s.
  const float encounter = t.v1.VFWD == 0.0f ? period : kTwoPi / (omega - k * VCOMP);
  const float length = kTwoPi / k;
  float value[3];
  std::int32_t phase[3];
  for (int c = 0; c < 3; ++c) {
    const std::complex<float> z = rao[c][IW - 1];
    // The mean keeps its sign: mean -50 with amplitude 20 gives -30 as maximum and -70 as minimum,
    // so the minimum can be the larger in size.
    value[c] = maximum ? mean[c] + std::abs(z) : mean[c] - std::abs(z);
    phase[c] = whole_degrees(z);
  }
  write_fmt(IOUNIT, "(F6.2,F9.1,F9.1,3(1PE13.3,'/',I4))", encounter, length, column, value[0], phase[0], value[1],
            phase[1], value[2], phase[2]);
}

}  // namespace

void NETRAO(const std::complex<float>* CFXMAX, const std::complex<float>* CFYMAX, const std::complex<float>* CFZMAX,
            const std::complex<float>* CTXMAX, const std::complex<float>* CTYMAX, const std::complex<float>* CTZMAX,
            const std::complex<float>* CFXMIN, const std::complex<float>* CFYMIN, const std::complex<float>* CFZMIN,
            const std::complex<float>* CTXMIN, const std::complex<float>* CTYMIN, const std::complex<float>* CTZMIN,
            const float& RFXNET, const float& RFYNET, const float& RFZNET, const float& RTXNET, const float& RTYNET,
            const float& RTZNET, std::string_view LOWOFF, const std::int32_t& IOUNIT, const float& VESANQ) {
  TPCM& t = tpcm;
  // Forward speed resolved along the wave direction. WVDIR and VGLDIR are in degrees and are
  // converted before being added to VESANQ, which is in radians.
  const float VCOMP = t.v1.VFWD * std::cos(VESANQ + (endcom.WVDIR - t.v1.VGLDIR) / kDegPerRad5);
  if (t.LFLDLN() == 0) return;

  const NetLoads loads{{{CFXMAX, CFYMAX, CFZMAX},
                        {CTXMAX, CTYMAX, CTZMAX},
                        {CFXMIN, CFYMIN, CFZMIN},
                        {CTXMIN, CTYMIN, CTZMIN}},
                       {{RFXNET, RFYNET, RFZNET}, {RTXNET, RTYNET, RTZNET}}};
  // Kept in a named local because length, and through it the wave captions, are views of its text
  // used on every page.
  const FText<16> length_caption = UNITS(t.NUNTS + kLengthCaption);
  const std::string_view length = length_caption.view();
  // Rows are held to 0..100 whatever NWP says; with 0 the pages still print their headings.
  const std::int32_t rows = t.NWP < 0 ? 0 : (t.NWP > 100 ? 100 : t.NWP);

  for (std::int32_t LPASS = 1; LPASS <= kPages; ++LPASS) {
    const PageLabels& p = kPageLabels[LPASS - 1];
    const WaveWords w = wave_words(length);
    page_head(IOUNIT, p, w, length, LOWOFF);
    table_head(IOUNIT, p, w, length);
    const float* mean = loads.mean[p.moments ? 1 : 0];
    for (std::int32_t IW = 1; IW <= rows; ++IW) period_row(IOUNIT, IW, VCOMP, w, mean, loads.rao[LPASS - 1], p.maximum);
    // Pauses after each page on the console unit only; the loop goes on to the next page without
    // testing LBACK.
    if (IOUNIT == t.EDUNIT) PRSRET(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
  }
}

}  // namespace harlox
