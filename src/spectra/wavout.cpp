/*
 * Writes the wave report, to the report file or the screen: two tables of regular-wave properties
 * over the period grid, then, when a sea or swell is on, tables of its spectrum and its wave-group
 * spectrum. WAVOUT checks the inputs, opens the output and sets gravity before any page is
 * written. The first page also computes the frequencies and wave numbers in wavcom that the later
 * pages read, so it must run first. The spectra and their peak grid points are worked out before
 * the irregular-wave pages, and a Report record carries units, captions and results between the
 * sections. A failure in a section ends the report early, but the file is still closed.
 */
#include "spectra/wavout.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/grid.hpp"
#include "spectra/moments.hpp"
#include "spectra/wvspec.hpp"
#include "util/captions.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "util/ftext.hpp"
#include "util/output.hpp"
#include "util/readers.hpp"
#include "util/report.hpp"
#include "util/tables.hpp"
#include "util/waves.hpp"

namespace harlox {

namespace {

using platform::kKeyboardUnit;

constexpr std::string_view kReportFile = "WAVEOUT.ktxt";  // WAVOOT
constexpr std::string_view kReportName = "WAVEOUT";       // MAINPG, the name file errors show

// Caption codes of UNITS used by the wave characteristics block.
constexpr std::int32_t kCaptionNone = -1;
constexpr std::int32_t kCaptionDegrees = 2;
constexpr std::int32_t kCaptionFeet = 7;        // + 1 for metres
constexpr std::int32_t kCaptionFeetPerSec = 14; // + 1 for metres/sec
constexpr std::int32_t kCaptionSeconds = 16;

// Above this k h the group speed is half the phase speed.
constexpr float kDeepWaterKh = 80.0f;
constexpr std::int32_t kGroupRows = 75;
// With 75 rows starting at 0 the group table runs to 74 * 0.0025 = 0.185 rad/s.
constexpr float kGroupStep = 0.0025f;  // rad/s between group frequencies

// The names of the sea's spectrum types on the report's type line.
constexpr std::array<std::string_view, 11> kSeaTypeNames{
    "Kelvane Default Swell", "Standard Pierson-Moskowitz", "Mean JONSWAP",         "Sharp JONSWAP",
    "Squat JONSWAP",         "General JONSWAP",            "Bretschneider",        "WAVSPEC.txt input file",
    "Legacy User Spectrum",  "Ochi-Hubble",                "TMA Shallow Water"};
// Shown for a type code outside 0 to 10, which has no entry in the table above.
constexpr std::string_view kMissingType = "Missing!";

// What the sections of one report share.
struct Report {
  std::int32_t out = 0;      // report unit: 1 the file, else the screen unit
  std::int32_t screen = 0;   // EDUNIT
  bool to_file = false;
  bool sea = false;          // irregular sea on
  bool swell = false;        // swell on
  std::int32_t metric = 0;   // 0 English, 1 metric captions
  FText<2> AUNIT;            // "ft" or "m."
  FText<7> CSLPHT;           // the given regular-wave quantity
  FText<16> SLHTUN;          // its unit
  FText<7> CSLPH2;           // the derived regular-wave quantity
  FText<16> SLHUN2;          // its unit
  float WDCNST = 0.0f;       // sqrt(DEPTH/G), s
  std::string sea_type;      // sea type name and crest text
  float SWHC = 0.0f;         // calculated sea significant height
  // Used as an index into W and WVK on the group page, so sea_spectrum refuses a value outside 1
  // to grid_points().
  std::int32_t NWAVPK = 0;   // grid point of the sea peak period
  float swell_height = 0.0f; // the swell height and period after the spectrum routine
  float swell_period = 0.0f;
};

// A report going to the file runs through without stopping for the keyboard; only screen pages
// wait.
void pause_if_screen(const Report& r) {
  if (!r.to_file) PRSRET(r.screen, kKeyboardUnit, tpcm.LBACK);
}

// A failure of the report: the message, blank lines around it, and a pause.
void report_failure(const Report& r, std::string_view message) {
  // Goes to the screen unit even when the report itself is being written to the file.
  write_fmt(r.screen, "(/,A,/)", message);
  PRSRET(r.screen, kKeyboardUnit, tpcm.LBACK);
}

// A screen report has nothing to close and counts as success. A failed close is reported and makes
// the whole report count as failed, even if every page was written.
bool close_report(const Report& r) {
  if (!r.to_file) return true;
  if (platform::units().close(kReportFileUnit, true) == 0) return true;
  report_access_error(kReportName, kReportFile, r.screen);
  return false;
}

// The report refuses a grid it cannot form: a depth or a period that is not
// positive, or a frequency whose non-dimensional square overflows.
bool inputs_valid(std::int32_t n) {
  // Runs before WAVOUT sets wavcom.G, so gravity is taken directly from the case's unit system.
  const TPCM& t = tpcm;
  const float G = gravity(t.NUNTS);
  // The negated comparison also refuses a NaN, which a plain test for DEPTH <= 0 would let
  // through.
  if (!(t.DEPTH > 0.0f) || !std::isfinite(t.DEPTH)) return false;
  for (std::int32_t i = 1; i <= n; ++i) {
    const float T = t.T(i);
    if (!(T > 0.0f) || !std::isfinite(T)) return false;
    // The same non-dimensional frequency that the first page hands to WAVVEC. With DEPTH / G = 10
    // s^2 and T = 10 s it is 0.628 * 3.162, about 1.99. A very small period can make its square
    // overflow a float although the period itself is positive and finite.
    const float omega = kTwoPi / T * std::sqrt(t.DEPTH / G);
    if (!std::isfinite(omega * omega)) return false;
  }
  return true;
}

// Amplitude and slope amplitude (radians) of the regular wave at wave number
// k, from the case's height or slope.
void amplitude_and_slope(float k, float& WVAMP, float& SLOPE) {
  const TPCM& t = tpcm;
  // A height of 2 at k = 0.05 gives amplitude 1 and slope 0.05 rad. A given slope of 5.73 degrees
  // is 0.1 rad, which at the same k gives amplitude 2. The second case divides by k, so k must not
  // be zero.
  if (t.LSLPHT == 0) {
    WVAMP = 0.5f * t.SLPHT;
    SLOPE = WVAMP * k;
  } else {
    SLOPE = t.SLPHT / kDegPerRad;
    WVAMP = SLOPE / k;
  }
}

// The quantity the case does not give: the slope in degrees, or the height.
float derived_quantity(float k) {
  float WVAMP = 0.0f;
  float SLOPE = 0.0f;
  amplitude_and_slope(k, WVAMP, SLOPE);
  // Continuing the height example, a slope of 0.05 rad is returned as about 2.86 degrees; in the
  // slope example amplitude 2 becomes a height of 4.
  return tpcm.LSLPHT == 0 ? kDegPerRad * SLOPE : 2.0f * WVAMP;
}

// Group speed of the regular-wave table at frequency w, wave number k.
float table_group_speed(float w, float k) {
  const float SCALDP = k * tpcm.DEPTH;
  // Beyond being accurate in deep water, the cut-off keeps cosh and sinh in range: in single
  // precision they overflow a little above 89.
  if (SCALDP >= kDeepWaterKh) return 0.5f * (w / k);
  // Equal to G / (2w) * (tanh(kh) + kh / cosh(kh)^2). At kh = 1 the bracket is 0.762 + 0.420 =
  // 1.182, so the group moves at about 0.78 of the phase speed; in deep water the ratio falls to
  // one half.
  return 0.5f * wavcom.G * (SCALDP / std::cosh(SCALDP) + std::sinh(SCALDP)) / (w * std::cosh(SCALDP));
}

// Group speed at a spectral peak (frequency w, wave number k).
float group_speed(float w, float k) {
  const float G = wavcom.G;
  const float kh = k * tpcm.DEPTH;
  if (kh >= kDeepWaterKh) return 0.5f * (w / k);
  // Algebraically the same finite-depth formula as table_group_speed, but the terms are grouped
  // differently, so the last digits may differ between the two.
  return G * (std::sinh(kh) + kh / std::cosh(kh)) / (2.0f * w * std::cosh(kh));
}

// ---- Regular-wave pages ----

void title_block(const Report& r) {
  write_fmt(r.out, "(/,3X,15('*'),'       REGULAR WAVE KINEMATICS',' SUMMARY      ',15('*'),/,/)");
}

void depth_and_height_lines(const Report& r) {
  write_fmt(r.out, "(27X,'Water Depth    =',F10.2,1X,A)", tpcm.DEPTH, r.AUNIT);
  write_fmt(r.out, "(27X,'Wave ',A7,'   =',F10.2,1X,A,/,/,/)", r.CSLPHT, tpcm.SLPHT, r.SLHTUN);
}

// Besides printing, this fills W, W2 and WVK for grid points 1 to n. The particle, spectral and
// group pages take their frequencies and wave numbers from there.
void wave_properties_page(const Report& r, std::int32_t n) {
  const TPCM& t = tpcm;
  WAVCOM& w = wavcom;
  title_block(r);
  write_fmt(r.out, "(' >>> Wave Properties',/,/)");
  depth_and_height_lines(r);
  write_fmt(r.out,
            "('    Wave       Wave       Wave       Wave       Wave ','       Wave     Circular',/,"
            "'   Period     Length     ',A6,'      Phase      Group','      Number    Frequency',/,"
            "37X,'Speed      Speed',/,"
            "'   (Sec)       (',A2,')       (',A3,')    (',A2,'/Sec)   (',A2,'/Sec)     (1/',A2,')    (Rad/Sec)',/,/)",
            r.CSLPH2, r.AUNIT, r.SLHUN2, r.AUNIT, r.AUNIT, r.AUNIT);
  for (std::int32_t i = 1; i <= n; ++i) {
    w.W(i) = kTwoPi / t.T(i);
    w.W2(i) = w.W(i) * w.W(i);
    const float OMEGA = w.W(i) * r.WDCNST;
    float QQ = 0.0f;
    // WAVVEC works without dimensions: it takes w * sqrt(DEPTH / G) and gives back k * DEPTH,
    // which is why the result is divided by the depth to get the wave number.
    WAVVEC(OMEGA, QQ);
    w.WVK(i) = QQ / t.DEPTH;
    const float PHSPD = w.W(i) / w.WVK(i);
    write_fmt(r.out, "(1X,5(F8.2,3X),E10.3,2X,F8.3)", t.T(i), kTwoPi / w.WVK(i), derived_quantity(w.WVK(i)), PHSPD,
              table_group_speed(w.W(i), w.WVK(i)), w.WVK(i), w.W(i));
  }
  pause_if_screen(r);
  // The next page does not start with a page break of its own, so it is made here.
  PAGE(r.out, r.screen, kReportFileUnit, kPrinterUnit);
}

void particle_dynamics_page(const Report& r, std::int32_t n) {
  const TPCM& t = tpcm;
  const WAVCOM& w = wavcom;
  title_block(r);
  write_fmt(r.out, "(' >>> Water Particle Dynamics At Surface',/,/)");
  depth_and_height_lines(r);
  write_fmt(r.out,
            "('   Wave    << Accelerations  >>   <<   Velocities   >>','   << Displacements >>',/,"
            "'  Period   Horizontal  Vertical   Horizontal  Vertical','   Horizontal  Vertical',/,"
            "'  (Sec)           (G''s)                 (',A2,'/Sec)','                 (',A2,')',/,/)",
            r.AUNIT, r.AUNIT);
  for (std::int32_t i = 1; i <= n; ++i) {
    float WVAMP = 0.0f;
    float SLOPE = 0.0f;
    amplitude_and_slope(w.WVK(i), WVAMP, SLOPE);
    const float ORBSP = WVAMP * w.W(i);
    // By the dispersion relation w^2 = G k tanh(kh), this ratio is tanh(kh): 1 in deep water,
    // smaller in shallow water. Dividing by it stretches the horizontal motion relative to the
    // vertical. With amplitude 1, w = 0.5 and a ratio of 0.5, the vertical speed is 0.5, the
    // horizontal speed 1 and the horizontal displacement 2.
    const float TNHFAC = w.W(i) * w.W(i) / (w.WVK(i) * w.G);
    const float VHOR = ORBSP / TNHFAC;
    // The slope stands in the horizontal acceleration column because amplitude * w^2 / tanh(kh),
    // divided by G, reduces to amplitude * k.
    write_fmt(r.out, "(1X,F7.2,1X,3(F9.3,2X,F9.3,3X))", t.T(i), SLOPE, ORBSP * w.W(i) / w.G, VHOR, ORBSP,
              VHOR / w.W(i), WVAMP);
  }
  pause_if_screen(r);
}

// ---- Irregular waves ----

// Grid point of a peak period, by the rounding the spectra use.
std::int32_t peak_point(float period) {
  // The 1.5 is 1 for the one-based grid plus 0.5 for rounding. With TS = 4 and DT = 1, a period of
  // 6.4 gives 3.9, hence point 3 (6 s), and 6.5 gives point 4. The result can fall outside the
  // grid, so callers check it. TS and DT must be set first, and the periods must be evenly spaced.
  return fmt::trunc_to_i32((period - wavcom.TS) / wavcom.DT + 1.5f);
}

// Half the significant height times the peak wave number, as an angle in
// degrees; 0 for a period that is not positive.
float characteristic_slope(float WDCNST, float height, float period) {
  // Also catches a NaN, and keeps the division by the period below from being reached with zero.
  if (!(period > 0.0f)) return 0.0f;
  float x = 0.0f;
  WAVVEC(WDCNST * kTwoPi / period, x);
  // WAVVEC returned k * DEPTH in x, so x / DEPTH is the peak wave number.
  return 0.5f * height * kDegPerRad * x / tpcm.DEPTH;
}

// A variance of 0.25 gives a height of 2. A slightly negative m0, or a NaN, is taken as 0 so that
// the square root stays defined.
float significant_height(float m0) { return 4.0f * std::sqrt(std::fmax(m0, 0.0f)); }

// The sea's height and peak period: an Ochi-Hubble sea combines its
// components' variances and takes the period of its highest component.
void sea_height_and_period() {
  const TPCM& t = tpcm;
  WAVCOM& w = wavcom;
  if (t.WAVTYP != kSpectrumOchiHubble) {
    w.SWH = t.SWHT(1);
    w.TPK = t.SIGPD(1);
    return;
  }
  // Limits the count to the four components the loop and the maximum search may read; a negative
  // count becomes none.
  const std::int32_t ncomp = std::clamp(t.N_OCHI_COMP, 0, 4);
  float sum = 0.0f;
  for (std::int32_t c = 1; c <= ncomp; ++c) sum = sum + t.SWHT(c) * t.SWHT(c);
  // Variance goes with the square of the height, so heights add as squares: components of 3 and 4
  // give a sea of 5, not 7.
  w.SWH = std::sqrt(sum);
  std::int32_t MINI = 1;
  std::int32_t MAXI = 1;
  float MINVAL = 0.0f;
  float MAXVAL = 0.0f;
  logical MONOTN = 0;
  logical ASCEND = 0;
  // Without components the search is skipped and MAXI stays 1, leaving a height of 0 and the first
  // period.
  if (ncomp >= 1) MAX_MIN(t.SWHT.data(), ncomp, MINI, MAXI, MINVAL, MAXVAL, MONOTN, ASCEND);
  w.TPK = t.SIGPD(MAXI);
}

bool sea_spectrum(Report& r) {
  WAVCOM& w = wavcom;
  // Must come first: the spectrum routine is given the SWH and TPK set here.
  sea_height_and_period();
  if (wvspec_no_stop(tpcm.WAVTYP, w.WPSD.data(), w.SWH, w.TPK, w.WPK, w.WKPK, kWaveSystemSea) != kSpectrumOk) {
    return false;
  }
  float m0 = 0.0f;
  float m2 = 0.0f;
  SMPINT(w.WPSD.data(), m0, m2);
  // Taken from TPK as it stands after the spectrum routine, the same value the characteristics
  // block prints.
  r.NWAVPK = peak_point(w.TPK);
  // Outside the grid there is no frequency or wave number from which to form the sea's group
  // speed, so the report stops here.
  if (r.NWAVPK < 1 || r.NWAVPK > grid_points()) {
    report_failure(r, " ++> Sea peak outside wave period range");
    return false;
  }
  r.SWHC = significant_height(m0);
  return true;
}

bool swell_spectrum(Report& r) {
  const TPCM& t = tpcm;
  WAVCOM& w = wavcom;
  w.DELSWL = t.SWLWID;
  // Located from the case's own period, before the spectrum routine works on the copies below. The
  // group page uses this point for the swell's group speed.
  w.NSWEL = peak_point(t.SWELPD);
  if (w.NSWEL < 1 || w.NSWEL > grid_points()) {
    report_failure(r, " ++> Swell outside wave period range");
    return false;
  }
  // Copies: what the spectrum routine replaces is the report's, not the case's.
  r.swell_height = t.SWELHT;
  r.swell_period = t.SWELPD;
  if (wvspec_no_stop(t.SWLTYP, w.SWLPSD.data(), r.swell_height, r.swell_period, w.WSWLPK, w.WKSWLPK,
                     kWaveSystemSwell) != kSpectrumOk) {
    return false;
  }
  float m0 = 0.0f;
  float m2 = 0.0f;
  SMPINT(w.SWLPSD.data(), m0, m2);
  // The height the spectrum really holds on this grid, printed beside the requested one so that
  // the two can be compared.
  w.SWHSWL = significant_height(m0);
  return true;
}

// Printed at the head of both the spectral and the group page. It reads results left by
// sea_spectrum and swell_spectrum, so those must have succeeded for each system that is on.
void characteristics_block(const Report& r) {
  const TPCM& t = tpcm;
  const WAVCOM& w = wavcom;
  const std::int32_t out = r.out;
  auto line = [out](std::string_view label, float value, std::int32_t caption) {
    ONELIN(label, static_cast<std::int32_t>(label.size()), value, UNITS, caption, out);
  };
  write_fmt(out, "(5X,'----  Wave Characteristics  ----',/)");
  if (r.sea) {
    write_fmt(out, "(5X,A,' Spectral Type -- ',A,/)", std::string_view("Wave"), r.sea_type);
    if (t.LSPRED != 0) line("Power of Cosine in spreading factor", t.COSEXP, kCaptionNone);
    // A user-supplied spectrum brings its own energy, so for these two types only the calculated
    // height is shown.
    if (t.WAVTYP != kSpectrumUserFile && t.WAVTYP != kSpectrumLegacyCustom) {
      line("Requested Significant wave height", w.SWH, kCaptionFeet + r.metric);
    }
    line("Calculated Significant wave height", r.SWHC, kCaptionFeet + r.metric);
    line("Direction of maximum seas", t.SEAHDG(1), kCaptionDegrees);
    line("Spectrum peak period", w.TPK, kCaptionSeconds);
    line("Spectrum characteristic wind speed", 0.1412f * w.G * w.TPK, kCaptionFeetPerSec + r.metric);
    line("Spectrum characteristic wave slope", characteristic_slope(r.WDCNST, w.SWH, w.TPK), kCaptionDegrees);
    if (t.WAVTYP == kSpectrumSwellBandwidth) line("Swell spectral bandwidth", t.WAVWID, kCaptionNone);
  }
  if (r.swell) {
    write_fmt(out, "(/,5X,A,' Spectral Type -- ',A,/)", std::string_view("Swell"), WAVPRT(t.SWLTYP));
    line("Requested Significant swell height", r.swell_height, kCaptionFeet + r.metric);
    line("Calculated Significant swell height", w.SWHSWL, kCaptionFeet + r.metric);
    line("Swell direction", t.SWLHDG, kCaptionDegrees);
    line("Swell period", r.swell_period, kCaptionSeconds);
    line("Swell characteristic wave slope", characteristic_slope(r.WDCNST, r.swell_height, r.swell_period), kCaptionDegrees);
    if (t.SWLTYP == kSpectrumSwellBandwidth) line("Swell spectral bandwidth", t.SWLWID, kCaptionNone);
  }
}

std::string sea_type_line() {
  const TPCM& t = tpcm;
  // The code is checked against both ends of the table before it is used as an index.
  std::string s(t.WAVTYP >= 0 && t.WAVTYP < static_cast<std::int32_t>(kSeaTypeNames.size())
                    ? kSeaTypeNames[static_cast<std::size_t>(t.WAVTYP)]
                    : kMissingType);
  s += t.LSPRED == 0 ? "; Long-crested seas" : "; Short-crested seas";
  return s;
}

void spectral_page(const Report& r, std::int32_t n) {
  const TPCM& t = tpcm;
  const WAVCOM& w = wavcom;
  PAGE(r.out, r.screen, kReportFileUnit, kPrinterUnit);
  write_fmt(r.out, "(3X,'********************   Irregular Wave Spectral',' Values  *******************',/)");
  characteristics_block(r);
  if (t.LSLPHT == 0) {
    write_fmt(r.out, "(/,5X,'>>> Wave height for slope calculation = ',F6.2,1X,A)", t.SLPHT, r.AUNIT);
  } else {
    write_fmt(r.out, "(/,5X,'>>> Wave slope for height calculation = ',F6.2,1X,A)", t.SLPHT,
              std::string_view("degrees"));
  }
  if (r.sea && r.swell) {
    // With both systems on, each row carries two spectrum columns; otherwise one column serves,
    // headed by the system that is on. The row loop below makes the same choice, so heading and
    // rows must be changed together.
    write_fmt(r.out,
              "(/,'      Wave         Wave         Wave         Wave','         Wave        Swell',/,"
              "'     Period      Frequency     Length       ',A6,'      Spectrum     Spectrum',/,"
              "'     (Sec)       (rad/sec)      (',A2,')         (',A3,')',T55,'<-- (',A,'^2/[rad/sec]) -->',/)",
              r.CSLPH2, r.AUNIT, r.SLHUN2, r.AUNIT);
  } else {
    write_fmt(r.out,
              "(/,'      Wave         Wave         Wave         Wave         ',A,/,"
              "'     Period      Frequency     Length       ',A6,'      Spectrum',/,"
              "'     (Sec)       (rad/sec)      (',A2,')         (',A3,')',T53,'(',A,'^2/[rad/sec])',/)",
              FText<7>(r.sea ? "Wave" : "Swell"), r.CSLPH2, r.AUNIT, r.SLHUN2, r.AUNIT);
  }
  for (std::int32_t i = 1; i <= n; ++i) {
    const float length = kTwoPi / w.WVK(i);
    const float companion = derived_quantity(w.WVK(i));
    if (r.sea && r.swell) {
      write_fmt(r.out, "(F11.3,3(F13.3),2(F13.4))", t.T(i), w.W(i), length, companion, w.WPSD(i), w.SWLPSD(i));
    } else {
      // The format has places for two spectra but gets one; it relies on the Fortran rule that
      // output ends at the first descriptor with no value left.
      write_fmt(r.out, "(F11.3,3(F13.3),2(F13.4))", t.T(i), w.W(i), length, companion,
                r.sea ? w.WPSD(i) : w.SWLPSD(i));
    }
  }
  pause_if_screen(r);
}

void group_heading(const Report& r) {
  if (r.sea && r.swell) {
    write_fmt(r.out,
              "(/,'                            Wave          Swell     ','  Wave          Swell',/,"
              "'   Group      Group      InterGroup    InterGroup   ','  Group         Group',/,"
              "' Frequency    Period       Spacing       Spacing    ',' Spectrum      Spectrum',/,"
              "' (rad/sec)    (Sec)          (',A2,')          (',A2,')     ','<-- (',A2,'^4/[rad/sec]) -->',/)",
              r.AUNIT, r.AUNIT, r.AUNIT);
  } else {
    write_fmt(r.out,
              "(/,'   Group        Group         InterGroup      ',A5,' Group',/,"
              "' Frequency      Period         Spacing          ','Spectrum',/,"
              "' (rad/sec)      (Sec)           (',A2,')        (',A2,'^4/[rad/sec])',/)",
              std::string_view(r.sea ? " Wave" : "Swell"), r.AUNIT, r.AUNIT);
  }
}

void group_page(const Report& r) {
  const WAVCOM& w = wavcom;
  PAGE(r.out, r.screen, kReportFileUnit, kPrinterUnit);
  write_fmt(r.out, "(3X,'****************   Irregular Wave Group Spectral',' Values  *****************',/)");
  characteristics_block(r);
  group_heading(r);
  // Each system has one group speed, taken at its spectral peak and used for every row. The peak
  // index is read only when its system is on, since otherwise it was not set or checked for this
  // report.
  const float GSWAV = r.sea ? group_speed(w.W(r.NWAVPK), w.WVK(r.NWAVPK)) : 0.0f;
  const float GSSWL = r.swell ? group_speed(w.W(w.NSWEL), w.WVK(w.NSWEL)) : 0.0f;
  float WFREQ = 0.0f;
  float WVGPSP = 0.0f;
  float SWGPSP = 0.0f;
  for (std::int32_t row = 1; row <= kGroupRows; ++row) {
    // Both spectra are evaluated at the same group frequency, so one row can hold them side by
    // side.
    if (r.sea) GRPSPC(w.WPSD.data(), WVGPSP, WFREQ);
    if (r.swell) GRPSPC(w.SWLPSD.data(), SWGPSP, WFREQ);
    if (r.sea && r.swell) {
      // The first row is at frequency 0, where period and spacing would divide by zero; the word
      // is printed in their place.
      if (row == 1) {
        write_fmt(r.out, "(2X,F5.4,T13,'Infinity',T28,'Infinity',T42,'Infinity',4X,1PE9.2,5X,1PE9.2)", WFREQ, WVGPSP,
                  SWGPSP);
      } else {
        // Spacing is group period times group speed: at 0.05 rad/s the period is 125.66 s, and a
        // group speed of 8 gives a spacing of about 1005.
        write_fmt(r.out, "(2X,F5.4,5X,F8.2,4X,F11.2,3X,F11.2,4X,1PE9.2,5X,1PE9.2)", WFREQ, kTwoPi / WFREQ,
                  kTwoPi * GSWAV / WFREQ, kTwoPi * GSSWL / WFREQ, WVGPSP, SWGPSP);
      }
    } else {
      const float spectrum = r.sea ? WVGPSP : SWGPSP;
      if (row == 1) {
        write_fmt(r.out, "(2X,F5.4,T15,'Infinity',T32,'Infinity',8X,1PE9.2)", WFREQ, spectrum);
      } else {
        write_fmt(r.out, "(2X,F5.4,7X,F8.2,6X,F11.2,8X,1PE9.2)", WFREQ, kTwoPi / WFREQ,
                  kTwoPi * (r.sea ? GSWAV : GSSWL) / WFREQ, spectrum);
      }
    }
    WFREQ = WFREQ + kGroupStep;
  }
  pause_if_screen(r);
  PAGE(r.out, r.screen, kReportFileUnit, kPrinterUnit);
}

// The irregular-wave sections: false after a failure has been reported.
bool irregular_waves(Report& r, std::int32_t n) {
  const TPCM& t = tpcm;
  WAVCOM& w = wavcom;
  w.NSPEC = t.WAVTYP;
  // The grid description must be complete before either spectrum is formed, because peak_point
  // reads TS and DT. The step comes from the first two periods, so the grid needs at least two
  // points.
  w.TL = t.T(std::max(n, 1));
  w.TS = t.T(1);
  w.NW = n - 1;
  w.DT = t.T(2) - t.T(1);
  w.DW = 0.0f;
  // The sea comes first, and a failure there skips the swell and both irregular-wave pages; the
  // regular-wave pages are already written.
  if (r.sea && !sea_spectrum(r)) return false;
  if (r.swell && !swell_spectrum(r)) return false;
  pause_if_screen(r);
  if (!r.sea && !r.swell) return true;
  r.sea_type = sea_type_line();
  spectral_page(r, n);
  group_page(r);
  return true;
}

Report report_context() {
  const TPCM& t = tpcm;
  Report r;
  r.screen = t.EDUNIT;
  // Only the report file's own unit number selects the file; any other value of IUNIT sends the
  // report to the screen unit.
  r.to_file = t.IUNIT == kReportFileUnit;
  r.out = r.to_file ? kReportFileUnit : t.EDUNIT;
  r.sea = t.LRANDM != 0;
  r.swell = t.LSWELL != 0;
  r.metric = t.NUNTS == kUnitsEnglish ? 0 : 1;
  r.AUNIT = r.metric == 0 ? "ft" : "m.";
  // The next four settings form two opposite pairs: if the case gives a height, the derived column
  // is a slope in degrees, and the reverse. The blank in " Slope" fills the six-character heading
  // field that "Height" fills exactly.
  r.CSLPHT = t.LSLPHT == 0 ? "Height" : "Slope";
  r.SLHTUN = t.LSLPHT == 0 ? r.AUNIT.view() : std::string_view("Deg");
  r.CSLPH2 = t.LSLPHT == 0 ? " Slope" : "Height";
  r.SLHUN2 = t.LSLPHT == 0 ? std::string_view("Deg") : r.AUNIT.view();
  return r;
}

}  // namespace

std::int32_t WAVOUT() {
  TPCM& t = tpcm;
  const std::int32_t n = grid_points();
  Report r = report_context();
  // Checked before the file is opened, so a refused case does not replace an earlier report.
  if (!inputs_valid(n)) {
    report_failure(r, " ++> Wave kinematics need positive depth and periods.");
    return kReportFailed;
  }
  write_fmt(r.screen, "(/,' >>> Outputting wave kinematics data...',/)");
  if (r.to_file && platform::units().open(kReportFileUnit, std::string(kReportFile), platform::Form::Formatted,
                                          platform::Disp::Replace) != 0) {
    report_access_error(kReportName, kReportFile, r.screen);
    return kReportFailed;
  }
  // Gravity must be set before WDCNST and before any page, since the group speeds and particle
  // accelerations read it from wavcom.
  wavcom.G = gravity(r.metric == 0 ? kUnitsEnglish : kUnitsMetric);
  t.LBACK = 0;
  r.WDCNST = std::sqrt(t.DEPTH / wavcom.G);

  wave_properties_page(r, n);
  particle_dynamics_page(r, n);
  const bool written = irregular_waves(r, n);
  // Called on its own line rather than inside the final test, where a failed section would skip it
  // and leave the file open.
  const bool closed = close_report(r);
  return written && closed ? kReportWritten : kReportFailed;
}

}  // namespace harlox
