/*
 * Writes sections III, IV and V of the analysis report: vessel and environment data, the static
 * equilibrium with its forces and moments, and the low-frequency motions of each mode. Nearly all
 * input comes from shared records such as tpcm, equilb, ergcom and wavcom, so these must be filled
 * before a section is called. Each section function starts a page, writes its lines to the report
 * unit and ends at a pause. A true result means that the answer at the pause asked for section III
 * again; remaining pages are then dropped and the caller must act on it.
 */
#include "excursions/lf_summary.hpp"

#include <array>
#include <cmath>
#include <string>

#include "environment/netfor.hpp"
#include "environment/torque.hpp"
#include "excursions/level_extremes.hpp"
#include "excursions/lowmode.hpp"
#include "excursions/lowpk2.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/forcemodel.hpp"
#include "records/lincom.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "statics/plane.hpp"
#include "util/bits.hpp"
#include "util/captions.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

// Unit-caption indices (added to NUNTS where the caption has a metric form).
constexpr std::int32_t kForceCaption = 0;
// Degrees and knots go to the caption routine without NUNTS, as they read the same in both unit
// systems. The other indices have NUNTS added first, so with NUNTS equal to 1 a length asks for
// caption 7 + 1 = 8.
constexpr std::int32_t kDegreesCaption = 2;
constexpr std::int32_t kLengthCaption = 7;
constexpr std::int32_t kDensityCaption = 11;
constexpr std::int32_t kKnotsCaption = 13;
constexpr std::int32_t kMomentCaption = 19;
// Section IV compares NUNTS with this value; every other value selects its metric texts.
constexpr std::int32_t kEnglish = 0;
// Model codes that section III treats apart.
constexpr std::int32_t kNsmbTanker = 4;         // current: NSMB tanker '91
// This code counts as an NSMB tanker only in the first nibble (Cx) of the current word; see
// write_current_model.
constexpr std::int32_t kNsmbMeanCurves = 15;    // current Cx: NSMB tanker with the mean 40% load curves
constexpr std::int32_t kOcimfTanker = 6;        // current: OCIMF tanker '77
// Compared with the depth/draft ratio after it is scaled by the load percentage, not with the raw
// ratio.
constexpr float kNsmbLowestParameter = 1.1f;    // valid NSMB depth/draft parameters are at least this
constexpr float kOcimfLowestParameter = 1.05f;  // valid OCIMF depth/draft ratios are at least this
// At exactly this load the note about the mean 40% curves is left out.
constexpr float kFullLoad = 100.0f;             // draft-based load of the NSMB curves, percent
// A typed value at a pause that sends the report back to section III.
constexpr std::int32_t kPageBack = -1;
// Width of the report's mode labels.
constexpr std::size_t kLabelWidth = 78;

using Caption = FText<16>;

// The unit's report page pause; true when the answer asks for section III
// again.
bool pause_page() {
  TPCM& t = tpcm;
  // A pause makes sense only when the report goes to the console. For any other report unit
  // nothing is asked, LBACK keeps its earlier value, and the report runs on without a break.
  if (t.IUNIT != t.EDUNIT) return false;
  PRSRET(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
  // Any answer of -1 or less counts as the request to go back, not just -1 itself.
  return t.LBACK <= kPageBack;
}

void new_page() { PAGE(tpcm.IUNIT, tpcm.EDUNIT, kReportFileUnit, kPrinterUnit); }

// A mode label at the report's label width (longer labels are kept whole).
std::string label_text(std::string_view text) {
  std::string s(text);
  // Only pads, never cuts: resizing without this test would shorten a label of more than 78
  // characters.
  if (s.size() < kLabelWidth) s.resize(kLabelWidth, ' ');
  return s;
}

// ---------------------------------------------------------------- section III

// The bow-shape text of an above-water (ABOVE) or below-water shape value.
FText<24> bow_shape_text(float X, bool ABOVE) {
  // This text remains for values above 1, which none of the branches below takes. Exactly 0 and
  // exactly 1 name the two pure shapes, and anything else below 1 is interpolated: 0.35 gives
  // "Interpolated", 1.2 keeps this text.
  std::string_view text = "Whoops!";
  if (X == 0.0f) {
    text = ABOVE ? "Conventional" : "Conventional (w/bulb)";
  } else if (X == 1.0f) {
    text = ABOVE ? "Cylindrical" : "Cylindrical (no bulb)";
  } else if (X < 1.0f) {
    text = "Interpolated";
  }
  return FText<24>(text);
}

// Model classes of the three coefficient words, as TNKRID judges them.
struct ModelClasses {
  // These flags steer later lines rather than being printed. LWTNKR equal to 1 adds the
  // above-water bow shape, the freeboard load and the deadweight; LCTNKR other than 0 adds the
  // below-water bow shape and draft load; LWNBRG and LCRBRG equal to 1 add the drag area centroids
  // of the wind and current blocks.
  std::int32_t LWTNKR = 0;
  std::int32_t LCTNKR = 0;
  std::int32_t LWNBRG = 0;
  std::int32_t LCRBRG = 0;
};

// Has TNKRID classify the wind, current and drift words and returns only the four flags that the
// section needs. The three user flags are required as arguments, but their results are dropped
// here.
ModelClasses model_classes(std::int32_t SWNFM, std::int32_t SCRFM, std::int32_t SWVFM) {
  const VesselBlock& v = tpcm.v1;
  // Work copies: the same-model copy must not change the case.
  std::int32_t LWBARG = v.LWBARG, LCBARG = v.LCBARG, LWVCOF = v.LWVCOF;
  std::int32_t WNDUSR = 0, CURUSR = 0, WAVUSR = 0;
  ModelClasses m;
  TNKRID(LWBARG, SWNFM, WNDUSR, LCBARG, SCRFM, CURUSR, LWVCOF, SWVFM, WAVUSR, m.LCTNKR, m.LWTNKR, m.LWNBRG, m.LCRBRG,
         tpcm.EDUNIT);
  return m;
}

void write_site_and_vessel() {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  const std::int32_t u = t.IUNIT;
  const Caption length = UNITP(t.NUNTS + kLengthCaption);
  const Caption density = UNITP(t.NUNTS + kDensityCaption);
  write_fmt(u, "(5X,'Water depth ............................... ',F10.2,A)", t.DEPTH, length);
  write_fmt(u, "(5X,'Water density ............................. ',F10.2,A)", t.DWATR, density);
  // RHOAIR times G turns a mass density into a weight density, so that it can carry the same
  // caption as the water density above. Five decimals are printed because air is some eight
  // hundred times lighter than water, and two decimals would lose most of the figure.
  write_fmt(u, "(5X,'Air density ............................... ',F10.5,A)", wavcom.RHOAIR * wavcom.G, density);
  write_fmt(u, "(5X,'Vessel displacement ....................... ',F10.2,A)", v.DISPL,
            UNITP(t.NUNTS + kForceCaption));
  write_fmt(u, "(5X,'Transverse metacentric height ............. ',F10.2,A)", v.VKMT, length);
  write_fmt(u, "(5X,'Longitudinal metacentric height ........... ',F10.2,A)", v.VKML, length);
  write_fmt(u, "(5X,'Vertical center of buoyancy ............... ',F10.2,A)", v.VKB, length);
  write_fmt(u, "(5X,'Vertical center of gravity ................ ',F10.2,A)", v.VKG, length);
  // The A10 field takes only the first ten characters of the 16-character caption, which keeps the
  // text after "square" short.
  write_fmt(u, "(5X,'Vessel water plane area ................... ',F10.2,' square',A10)", v.AWP, length);
  // The turret line appears only for the single-point simulation type, as does the turret heading
  // in section IV.
  if (t.SIMTYP() == kCreatorSpm) {
    write_fmt(u, "(5X,'Turret center X-coordinate ................ ',F10.2,A)", v.XSALM, length);
  }
  write_fmt(u, "(5X,'Length of vessel at waterline ............. ',F10.2,A)", v.LWL, length);
  write_fmt(u, "(5X,'Beam of vessel at waterline ............... ',F10.2,A)", v.BWL, length);
  write_fmt(u, "(5X,'Vessel draft .............................. ',F10.2,A)", v.DRAFT, length);
}

// The model lines of a force-model word: one line when Cx, Cy and Cz are
// one model (SAME 1), else a line for each; LAYOUTS are the one-model line,
// then the Cx, Cy and Cz lines.
void write_model_lines(std::int32_t WORD, std::int32_t SAME, std::string_view (*name)(std::int32_t),
                       const std::array<fmt::LayoutText, 4>& LAYOUTS) {
  const std::int32_t u = tpcm.IUNIT, s = tpcm.EDUNIT;
  // With one shared model the first nibble stands for all three coefficients, so the other two are
  // not looked at.
  if (SAME == 1) {
    write_fmt(u, LAYOUTS[0], name(NIBVAL(WORD, 1, s)));
    return;
  }
  // The nibble number doubles as the layout index: layout 0 is the one-model line, and 1 to 3 are
  // Cx, Cy and Cz. Reordering the layouts in a caller would put model names under the wrong
  // coefficient.
  for (std::int32_t nibble = 1; nibble <= 3; ++nibble) write_fmt(u, LAYOUTS[nibble], name(NIBVAL(WORD, nibble, s)));
}

void write_wind_models(std::int32_t SWNFM, const ModelClasses& m) {
  const VesselBlock& v = tpcm.v1;
  const std::int32_t u = tpcm.IUNIT;
  write_model_lines(v.LWBARG, SWNFM, wind_model_name,
                    {"(/,5X,'Wind force model .......................... ',1X,A)",
                     "(/,5X,'Head-on Wind Coefficients (Cx) ............ ',1X,A)",
                     "(5X,'Beam-on Wind Coefficients (Cy) ............ ',1X,A)",
                     "(5X,'Wind Moment Coefficients  (Cz) ............ ',1X,A)"});
  // The bow shape and freeboard load belong to tanker wind coefficients, so other models stop
  // after their model lines.
  if (m.LWTNKR != 1) return;
  const FText<24> above = bow_shape_text(v.BOWWND, true);
  write_fmt(u, "(5X,A,'-Water Bow Shape ..................... ',1X,A)", std::string_view("Above"), above);
  write_fmt(u, "(5X,A,F10.2,A)", std::string_view("Freeboard-Based Load ...................... "), v.LOADED,
            std::string_view(" Percent"));
  // The factor is worth printing only between the pure shapes, so the test reads the text just
  // chosen. A BOWWND of 0.35 prints both "Interpolated" and the factor, while 0 or 1 prints the
  // shape alone.
  if (above == "Interpolated") {
    write_fmt(u, "(5X,A,F10.2)", std::string_view("Bow Interpolation Factor .................. "), v.BOWWND);
  }
}

// One current coefficient line and its depth/draft parameter line; true when
// the parameter lies outside the model's valid range.
bool write_current_model(std::int32_t nibble, fmt::LayoutText name_layout) {
  const VesselBlock& v = tpcm.v1;
  const std::int32_t u = tpcm.IUNIT;
  const std::int32_t c = NIBVAL(v.LCBARG, nibble, tpcm.EDUNIT);
  // Code 15 is an NSMB model only for Cx. Found in the Cy or Cz nibble it takes the other branch,
  // which prints the unscaled ratio and makes no range check.
  const bool nsmb = c == kNsmbTanker || (nibble == 1 && c == kNsmbMeanCurves);
  // The plain depth/draft ratio is what gets printed unless the NSMB branch replaces it with the
  // load-scaled parameter.
  float HOV100 = sines.HOVERD;
  bool outside = false;
  std::string_view name;
  if (nsmb) {
    name = current_model_name(kNsmbTanker);
    // The NSMB parameter scales the ratio by the draft-based load. A ratio of 2.5 at 40 percent
    // gives 0.4 * 2.5 = 1.0, below the 1.1 limit and so outside, while the same ratio at 100
    // percent stays 2.5 and is valid.
    HOV100 = v.DFTPCT * 0.01f * sines.HOVERD;
    // Written as a negated comparison, so a parameter that is not a number also counts as outside.
    outside = !(HOV100 >= kNsmbLowestParameter);
  } else {
    // Code 15 names the NSMB model only as Cx; elsewhere it has no name.
    name = c == kNsmbMeanCurves ? current_model_name(0) : current_model_name(c);
    // Only the OCIMF tanker is checked on this branch, and against the unscaled ratio: 1.04 is
    // outside, 1.05 is still valid. Other codes never raise the warning.
    outside = c == kOcimfTanker && sines.HOVERD < kOcimfLowestParameter;
  }
  write_fmt(u, name_layout, name);
  write_fmt(u, "(5X,'Water depth/draft parameter ............... ',F10.2)", HOV100);
  return outside;
}

// Writes one current model or three and tells whether any parameter printed was out of range. The
// warning itself is left to the caller, which raises it after the tanker lines so that it does not
// split the coefficient list.
bool write_current_models(std::int32_t SCRFM) {
  if (SCRFM == 1) return write_current_model(1, "(/,5X,'Current force model ....................... ',1X,A)");
  bool outside = write_current_model(1, "(/,5X,'Head-on Current Coefficients (Cx) ......... ',1X,A)");
  // The call stands to the left of the || on purpose. With outside first, a Cx parameter out of
  // range would short-circuit the expression and the Cy line would never be written. The Cz line
  // below depends on the same order.
  outside = write_current_model(2, "(5X,'Beam-on Current Coefficients (Cy) ......... ',1X,A)") || outside;
  outside = write_current_model(3, "(5X,'Current Moment Coefficients  (Cz) ......... ',1X,A)") || outside;
  return outside;
}

void write_current_tanker_lines(const ModelClasses& m) {
  const VesselBlock& v = tpcm.v1;
  const std::int32_t u = tpcm.IUNIT;
  // This note depends on the Cx code and the load alone, so it comes before the tanker test and
  // can appear even when that test ends the function.
  if (NIBVAL(v.LCBARG, 1, tpcm.EDUNIT) == kNsmbMeanCurves && v.DFTPCT != kFullLoad) {
    write_fmt(u, "(/,5X,'>>> NSMB \"Mean\" 40% load curves utilized for Cx <<<')");
  }
  if (m.LCTNKR == 0) return;
  const FText<24> below = bow_shape_text(v.BOWCUR, false);
  write_fmt(u, "(5X,A,'-Water Bow Shape ..................... ',1X,A)", std::string_view("Below"), below);
  write_fmt(u, "(5X,A,F10.2,A)", std::string_view("Draft-Based Load .......................... "), v.DFTPCT,
            std::string_view(" Percent"));
  // The factor follows only for an interpolated shape, as in the wind lines, but here it comes
  // from BOWCUR.
  if (below == "Interpolated") {
    write_fmt(u, "(5X,A,F10.2)", std::string_view("Bow Interpolation Factor ................... "), v.BOWCUR);
  }
}

// The depth/draft warning: on the console, with the abort question; "A"
// ends the run, otherwise the report notes it too.
void depth_draft_warning() {
  TPCM& t = tpcm;
  write_fmt(t.EDUNIT, "(/,' ++> Warning: A water depth/draft ','parameter lies outside valid range',/)");
  // The question goes to the console whatever unit the report uses, so a run writing to a file
  // also stops here for an answer. It shares LBACK with the page pause, where the same values mean
  // going back; here they end the program.
  ABORT0(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
  // Must come before the second write: an aborted run ends with the normal exit code and without
  // the warning in the report.
  if (t.LBACK <= kPageBack) platform::stop_program(platform::kExitOk);
  write_fmt(t.IUNIT, "(/,' ++> Warning: A water depth/draft ','parameter lies outside valid range',/)");
}

void write_drift_models(std::int32_t SWVFM, const ModelClasses& m) {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  const std::int32_t u = t.IUNIT;
  write_model_lines(v.LWVCOF, SWVFM, drift_model_name,
                    {"(/,5X,'Second Order Wave Drift Force Model ....... ',1X,A)",
                     "(/,5X,'Head-on Wave Coefficients (Cx) ............ ',1X,A)",
                     "(5X,'Beam-on Wave Coefficients (Cy) ............ ',1X,A)",
                     "(5X,'Wave Moment Coefficients  (Cz) ............ ',1X,A)"});
  // The deadweight follows the wind model's tanker flag, not the drift model just listed.
  if (m.LWTNKR == 1) {
    write_fmt(u, "(/,5X,'Tanker Deadweight ......................... ',F10.2,A)", v.DWTONS,
              UNITP(t.NUNTS + kForceCaption));
  }
}

void write_damping_line(std::string_view label, std::int32_t user, float percent) {
  const std::int32_t u = tpcm.IUNIT;
  // A nonzero switch means the case supplies the damping, and only then is the percentage
  // meaningful enough to print. A computed value is not known to this section, so just its origin
  // is stated.
  if (user != 0) {
    write_fmt(u, "(5X,A5,' damping is .......................... ',1X,'User-specified')", label);
    write_fmt(u, "(5X,A5,' damping (percent of critical) ....... ',F11.2)", label, percent);
  } else {
    write_fmt(u, "(5X,A5,' damping is .......................... ',1X,'Computed')", label);
  }
}

void write_damping_lines() {
  const VesselBlock& v = tpcm.v1;
  // Labels are padded to five characters to fill the A5 field; a shorter one would be
  // right-aligned and shift the text out of line.
  write_damping_line("Surge", v.LSGLFD, v.SGLFDP);
  write_damping_line("Sway ", v.LSWLFD, v.SWLFDP);
  write_damping_line("Yaw  ", v.LYWLFD, v.YWLFDP);
  // Roll and pitch damping is listed only for the spar type, the same test that adds the roll and
  // pitch pages in section V.
  if (tpcm.SIMTYP() == kCreatorSpar) {
    write_damping_line("Roll ", v.LRLDMP, v.RLDAMP);
    write_damping_line("Pitch", v.LPTDMP, v.PTDAMP);
  }
}

// The wind or current block: its heading, spectrum and speed lines, the
// areas (with their centroids for the barge and cylinder models) and the
// enhancement factor.
struct FlowBlock {
  // Callers fill this struct by position, and the five layouts share one type, as do the seven
  // numbers. Swapping two of either still compiles and prints values under the wrong captions, so
  // a new field has to be placed with both callers in mind.
  fmt::LayoutText title, type_line, speed_line, heading_line, factor_line;
  FText<30> type;
  float speed, heading;
  float head_area, head_centroid, beam_area, beam_centroid;
  // When false, the two centroid values are ignored, so callers may pass them for every model.
  bool centroids;
  float factor;
};

// Prints the wind and the current block in one common order. The caller supplies the lines that
// name the flow, while the area and centroid lines are worded alike for both and live here.
void write_flow_block(const FlowBlock& b) {
  const TPCM& t = tpcm;
  const std::int32_t u = t.IUNIT;
  const Caption length = UNITP(t.NUNTS + kLengthCaption);
  write_fmt(u, b.title);
  write_fmt(u, b.type_line, b.type);
  write_fmt(u, b.speed_line, b.speed, UNITP(kKnotsCaption));
  write_fmt(u, b.heading_line, b.heading, UNITP(kDegreesCaption));
  write_fmt(u, "(5X,'Head-on effective drag area ............... ',F10.2,' square',A10)", b.head_area, length);
  if (b.centroids) write_fmt(u, "(5X,'Head-on drag area centroid ................ ',F10.2,A)", b.head_centroid, length);
  write_fmt(u, "(5X,'Beam-on effective drag area ............... ',F10.2,' square',A10)", b.beam_area, length);
  if (b.centroids) write_fmt(u, "(5X,'Beam-on drag area centroid ................ ',F10.2,A)", b.beam_centroid, length);
  write_fmt(u, b.factor_line, b.factor);
}

void write_wind_block(const ModelClasses& m) {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  write_flow_block(FlowBlock{"(/,5X,'------ WIND CONDITIONS ------',/)",
                             "(5X,'Wind spectral type ........................ ',A)",
                             "(5X,'Wind speed ................................ ',F10.2,A)",
                             "(5X,'Wind heading .............................. ',F10.2,A)",
                             "(5X,'Wind force enhancement factor ............. ',F10.2)", WNDPRT(t.WNDTYP), t.WNDSPD,
                             t.WNDHDG, v.XWNDAR, v.XWARM, v.YWNDAR, v.YWARM, m.LWNBRG == 1, v.WNDFAC});
}

// Fills the shared block from the current data. A stored spectrum type of 0 reaches CURPRT as 1,
// whereas the wind block passes its type unchanged. The centroids are shown when LCRBRG is 1.
void write_current_block(const ModelClasses& m) {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  // The stored spectrum type counts from 0, the caption routine from 1.
  write_flow_block(FlowBlock{"(/,5X,'------ CURRENT CONDITIONS ------',/)",
                             "(5X,'Current spectral type ..................... ',A)",
                             "(5X,'Current speed ............................. ',F10.2,A)",
                             "(5X,'Current heading ........................... ',F10.2,A)",
                             "(5X,'Current force enhancement factor .......... ',F10.2)", CURPRT(t.CURTYP + 1),
                             t.CURSPD, t.CURHDG, v.XCURAR, v.XCARM, v.YCURAR, v.YCARM, m.LCRBRG == 1, v.CURFAC});
}

// The spectral bandwidth line: 24 dots, or the legacy layout's 23.
void write_bandwidth(float width, bool legacy_layout) {
  const std::int32_t u = tpcm.IUNIT;
  if (legacy_layout) {
    write_fmt(u, "(5X,'Spectral bandwidth ....................... ',F10.2)", width);
  } else {
    write_fmt(u, "(5X,'Spectral bandwidth ........................ ',F10.2)", width);
  }
}

// One swell's lines (the first or the second swell).
void write_swell(fmt::LayoutText type_layout, std::int32_t type, float height, float heading, float period,
                 float width, bool legacy_layout) {
  const TPCM& t = tpcm;
  const std::int32_t u = t.IUNIT;
  write_fmt(u, type_layout, WAVPRT(type));
  write_fmt(u, "(5X,'Computed significant swell height ......... ',F10.2,A)", height,
            UNITP(t.NUNTS + kLengthCaption));
  write_fmt(u, "(5X,'Swell direction............................ ',F10.2,A)", heading, UNITP(kDegreesCaption));
  write_fmt(u, "(5X,'Swell period .............................. ',F10.2,' seconds')", period);
  // The bandwidth is listed only for spectrum type 0, the rule that the main wave spectrum follows
  // too.
  if (type == 0) write_bandwidth(width, legacy_layout);
}

// The wave conditions; the legacy layout has no second swell.
void write_wave_block(bool legacy_layout) {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  const std::int32_t u = t.IUNIT;
  write_fmt(u, "(/,5X,'------ WAVE CONDITIONS ------',/)");
  if (t.LRANDM != 0) {
    write_fmt(u, "(5X,'Wave spectral type ........................ ',A)", WAVPRT(t.WAVTYP));
    // The height comes from the computed records rather than from the case input, as the caption
    // says; the swell heights below do the same.
    write_fmt(u, "(5X,'Computed significant wave height .......... ',F10.2,A)", equilb.SWHC,
              UNITP(t.NUNTS + kLengthCaption));
    write_fmt(u, "(5X,'Direction of maximum seas ................. ',F10.2,A)", t.SEAHDG(1), UNITP(kDegreesCaption));
    write_fmt(u, "(5X,'Spectrum peak period ...................... ',F10.2,' seconds')", wavcom.TPK);
    if (t.WAVTYP == 0) write_bandwidth(t.WAVWID, legacy_layout);
  }
  if (t.LSWELL != 0) {
    write_swell("(/,5X,'Swell spectral type ....................... ',A)", t.SWLTYP, wavcom.SWHSWL, t.SWLHDG, t.SWELPD,
                t.SWLWID, legacy_layout);
    // Nested inside the first swell's test, so a second swell is listed only when the first one is
    // present as well.
    if (t.LSWEL2 != 0 && !legacy_layout) {
      write_swell("(/,5X,'*Second* swell spectral type .............. ',A)", t.SWLTYP2, wavcom.SWHSWL2, t.SWLHDG2,
                  t.SWELPD2, t.SWLWID2, legacy_layout);
    }
  }
  write_fmt(u, "(/,5X,'Head-on wave drift force factor ........... ',F10.2)", v.BOWFAC);
  write_fmt(u, "(5X,'Variable wave drift enhancement factor .... ',F10.2)", v.VWDFAC);
}

// ----------------------------------------------------------------- section IV

// Unit texts of section IV.
struct Section4Units {
  std::string_view moment;
  std::string_view force;
  std::string_view length;
};
// Supplies short texts for the lines whose numbers and units run together. The leading blank in
// the moment and force texts separates them from the number, and the length texts have none
// because they follow a slash, as in "k.lbs/ft".
Section4Units section4_units() {
  if (tpcm.NUNTS == kEnglish) return {" ft-kips", " k.lbs", "ft"};
  return {" m.ton-m", " m.ton", "m "};
}

// One fixed force as the case gives it.
struct FixedForce {
  std::int32_t on;         // present
  std::int32_t on_moorings;  // 1 acts on the moorings
  std::int32_t vessel_axes;  // 1 given in vessel axes
  float x, y, moment;
};
// Gathers the three numbered force sets of the case into one array, so that both force lists of
// section IV can loop over them. The position gives the number in the label, hence absent forces
// stay in the array with on equal to 0.
std::array<FixedForce, 3> fixed_forces() {
  const VesselBlock& v = tpcm.v1;
  return {FixedForce{v.AUXFRC, v.LVMR1, v.CRDSYS, v.XVFRC, v.YVFRC, v.VESMOM},
          FixedForce{v.AXFC2, v.LVMR2, v.CRDS2, v.XVFRC2, v.YVFRC2, v.VESMO2},
          FixedForce{v.AXFC3, v.LVMR3, v.CRDS3, v.XVFRC3, v.YVFRC3, v.VESMO3}};
}

void write_pose_lines(std::string_view CENTROID) {
  const TPCM& t = tpcm;
  const EQUILB& e = equilb;
  const std::int32_t u = t.IUNIT;
  write_fmt(u, "(1X,'***********           IV.  STATIC EQUILIBRIUM',' SUMMARY           ***********',/,/)");
  write_fmt(u, "(1X,'>>> Most stable equilibrium <<<',/)");
  write_fmt(u, "(1X,'-- (Global Coordinate System) --',/)");
  // The heading is stored in radians; it is converted first and then passed through REDDEG, which
  // works in degrees.
  write_fmt(u, "(3X,'Vessel heading ............................. ',F10.2,A)", REDDEG(e.VESANG * kDegPerRad),
            UNITP(kDegreesCaption));
  if (t.SIMTYP() == kCreatorSpm) {
    write_fmt(u, "(3X,'Turret heading ............................. ',F10.2,A)", REDDEG(e.TRTNGL * kDegPerRad),
              UNITP(kDegreesCaption));
  }
  const Caption length = UNITP(t.NUNTS + kLengthCaption);
  // CENTROID names the point whose displacement is printed, so it has to agree with what XCGVAR
  // and YCGVAR hold; centroid_label supplies the two wordings.
  write_fmt(u, "(/,3X,A,' Global X displacement .... ',F10.2,A)", CENTROID, e.XCGVAR, length);
  write_fmt(u, "(3X,A,' Global Y displacement .... ',F10.2,A)", CENTROID, e.YCGVAR, length);
  // atan2 keeps the quadrant and gives -180 to 180 degrees, without the REDDEG step used for the
  // headings. An offset of (-3, -4) prints -126.87.
  write_fmt(u, "(3X,A,' Global offset direction .. ',F10.2,' degrees')", CENTROID,
            std::atan2(e.YCGVAR, e.XCGVAR) * kDegPerRad);
}

// Lists the fixed forces and positioning settings as the case states them, each in its own axes.
// The environmental list that follows shows the same fixed forces turned into vessel axes, so the
// two sets of numbers may differ.
void write_fixed_forces(const Section4Units& un) {
  const VesselBlock& v = tpcm.v1;
  const std::int32_t u = tpcm.IUNIT;
  constexpr std::array<std::string_view, 3> kHeads = {"Fixed force/moment #1 on ", "Fixed force/moment #2 on ",
                                                      "Fixed force/moment #3 on "};
  const std::array<FixedForce, 3> f = fixed_forces();
  for (std::size_t k = 0; k < f.size(); ++k) {
    if (f[k].on == 0) continue;
    // The two flags only choose wording here: the first names what the force acts on, the second
    // the axes in which it was given. Any value other than 1 reads as vessel and as global.
    write_fmt(u, "(/,1X,A,A,' in ',A10,' system',/)", kHeads[k],
              std::string_view(f[k].on_moorings == 1 ? "<moorings>" : "<<vessel>>"),
              std::string_view(f[k].vessel_axes == 1 ? "<<Vessel>>" : "<<Global>>"));
    write_fmt(u, "(3X,A,'(x,y) forces:',T44,'(',F9.1,',',F9.1,')',A)", std::string_view("User-specified "), f[k].x,
              f[k].y, un.force);
    write_fmt(u, "(3X,A,'vertical moment:',T57,E10.3,1X,A)", std::string_view("User-specified "), f[k].moment,
              un.moment);
  }
  // Heading and position control are separate bits in separate words, so either can be listed
  // without the other.
  if (BITVAL(v.DPAFLG, kHeadingControlBit) != 0) {
    write_fmt(u, "(/,1X,A,A,/)", std::string_view("Dynamic Positioning "), std::string_view("<<Vessel>>"));
    write_fmt(u, "(3X,A,'vertical moment:',T57,E10.3,1X,A)", std::string_view("D-P mean "), v.DPMOM, un.moment);
    write_fmt(u, "(3X,A,T57,E10.3,1X,A,'/rad')", std::string_view("D-P torsional spring coefficient:"), v.DPASPR,
              un.moment);
  }
  if (BITVAL(v.DPRFLG, kPositionControlBit) != 0) {
    write_fmt(u, "(1X)");
    write_fmt(u, "(3X,A,'(x,y) forces:',T44,'(',F9.1,',',F9.1,')',A)", std::string_view("D-P mean "), v.DPXFRC,
              v.DPYFRC, UNITP(tpcm.NUNTS + kForceCaption));
    write_fmt(u, "(3X,A,T47,'(',F9.1,',',F9.1,') ',A,'/',A)", std::string_view("D-P lateral (x,y) spring coefficients:"),
              v.DPXSPR, v.DPYSPR, un.force, un.length);
  }
}

// The mean force sources and their labels, in the report's order.
struct Source {
  bool on;
  std::string_view label;
  float x, y;      // mean force in vessel axes
  float moment;    // yaw moment about the mooring centroid
  bool moment_row; // listed among the moments too
};

// Lists the mean forces, then the moments about the mooring centroid, at the most stable
// equilibrium. The individual forces come mostly from stored results, while the moments are
// obtained from TORQUE2 halfway through. The net values are printed as the records and TORQUE2
// give them; the rows are not added up here.
void write_environmental_forces() {
  const TPCM& t = tpcm;
  const EQUILB& e = equilb;
  const VesselBlock& v = t.v1;
  const std::int32_t u = t.IUNIT;
  const Caption force = UNITP(t.NUNTS + kForceCaption);
  const Caption moment = UNITS(t.NUNTS + kMomentCaption);
  write_fmt(u, "(/,1X,'Environmental forces: Most stable equilibrium',/)");
  write_fmt(u, "(1X,'-- (Earth-Vertical Vessel Coordinates; X-Axis ','= Vessel Centerline) --',/)");

  // Start values for the force list, which is built before TORQUE2 has run but does not read the
  // moments.
  float TORQUE_VAL = 0, WIND_TQ = 0, CUR_TQ = 0, WAV_RFL_TQ = 0, WAV_DRG_TQ = 0, SWEL_RFL_TQ = 0, SWEL_DRG_TQ = 0,
        SWEL_RFL_TQ2 = 0, SWEL_DRG_TQ2 = 0, AUX1_TQ = 0, AUX2_TQ = 0, AUX3_TQ = 0, DPA_TQ = 0;
  // Drag gets its own rows only when LEGDRG is 0; otherwise just the reflection rows are shown.
  const bool drag = t.LEGDRG == 0;
  // Direction of the current force on the lines relative to the vessel's centerline. A force of 10
  // at 90 degrees with the vessel at 30 leaves 60 degrees, hence components of 5.0 along the
  // vessel and 8.66 across it.
  const float lines_angle = lincom.CURF_ANG_LINS - e.VESANG;
  // The moments are asked for after the force list is printed.
  auto sources = [&]() {
    return std::array<Source, 9>{
        Source{t.LWIND != 0, "wind:               ", e.SXWND, e.SYWND, WIND_TQ, true},
        Source{t.LRANDM != 0, "wave reflection:    ", e.SXWAV, e.SYWAV, WAV_RFL_TQ, true},
        Source{t.LRANDM != 0 && drag, "wave drag:          ", e.SXWVDG, e.SYWVDG, WAV_DRG_TQ, true},
        Source{t.LSWELL != 0, "swell reflection:   ", e.SXSWL, e.SYSWL, SWEL_RFL_TQ, true},
        Source{t.LSWELL != 0 && drag, "swell drag:         ", e.SXSWDG, e.SYSWDG, SWEL_DRG_TQ, true},
        Source{t.LSWEL2 != 0, "swell #2 reflection:", e.SXSWL2, e.SYSWL2, SWEL_RFL_TQ2, true},
        Source{t.LSWEL2 != 0 && drag, "swell #2 drag:      ", e.SXSWDG2, e.SYSWDG2, SWEL_DRG_TQ2, true},
        Source{t.LCURNT != 0, "current (vessel):   ", e.SXCUR, e.SYCUR, CUR_TQ, true},
        Source{t.LCURNT != 0 && t.LCURML != 0, "current (lines):    ",
               lincom.FCURNT_LNS * std::cos(lines_angle), lincom.FCURNT_LNS * std::sin(lines_angle), 0.0f, false},
    };
  };
  for (const Source& s : sources()) {
    if (s.on) write_fmt(u, "(3X,'Mean (x,y) forces; ',A20,' (',F9.1,',',F9.1,')',A12)", s.label, s.x, s.y, force);
  }
  // Fixed forces turned into vessel axes where given in global axes.
  constexpr std::array<std::string_view, 3> kUser = {"User-specified #1 ", "User-specified #2 ", "User-specified #3 "};
  const std::array<FixedForce, 3> f = fixed_forces();
  // Sine and cosine of the vessel heading, computed once for turning all fixed forces that were
  // given in global axes.
  const float c = std::cos(e.VESANG), sn = std::sin(e.VESANG);
  for (std::size_t k = 0; k < f.size(); ++k) {
    if (f[k].on == 0) continue;
    float x = f[k].x, y = f[k].y;
    if (f[k].vessel_axes != 1) {
      // Rotates the global components into vessel axes. With the vessel at 90 degrees, a global
      // force of (10, 0) becomes (0, -10). Both lines read the original f[k] values, so changing x
      // first does not disturb y.
      x = f[k].x * c + f[k].y * sn;
      y = f[k].y * c - f[k].x * sn;
    }
    write_fmt(u, "(3X,A,'(x,y) forces:',T44,'(',F9.1,',',F9.1,')',A)", kUser[k], x, y, force);
  }
  // The positioning force at the mean pose, as the net counts it: the
  // springs toward the set point and the case's mean force.
  if (BITVAL(v.DPRFLG, kPositionControlBit) != 0) {
    const PositioningForce dp = positioning_force(v, e.VESANG);
    write_fmt(u, "(3X,A,'(x,y) forces:',T44,'(',F9.1,',',F9.1,')',A)", std::string_view("D-P mean "), dp.x, dp.y,
              force);
  }
  write_fmt(u, "(/,3X,'Net mean (x,y) environmental forces:   ',' (',F9.1,',',F9.1,')',A12)", e.FXENV, e.FYENV, force);

  write_fmt(u, "(/,1X,'Environmental moments: Most stable equilibrium',/)");
  write_fmt(u, "(1X,'-- (Moments about mooring centroid: Vx =',F8.2,') --',/)", e.YAWARM);
  // Fills all the moment variables, the net one first. It has to run before the second call of
  // sources() and before the fixed and positioning moments are printed.
  TORQUE2(e.VESANG, TORQUE_VAL, WIND_TQ, CUR_TQ, WAV_RFL_TQ, WAV_DRG_TQ, SWEL_RFL_TQ, SWEL_DRG_TQ, SWEL_RFL_TQ2,
          SWEL_DRG_TQ2, AUX1_TQ, AUX2_TQ, AUX3_TQ, DPA_TQ);
  for (const Source& s : sources()) {
    if (s.on && s.moment_row) write_fmt(u, "(3X,'Mean z moment; ',A20,F15.1,' ',A12)", s.label, s.moment, moment);
  }
  // Same order as fixed_forces(), so that one index picks the presence flag, the label and the
  // moment.
  const std::array<float, 3> aux = {AUX1_TQ, AUX2_TQ, AUX3_TQ};
  for (std::size_t k = 0; k < f.size(); ++k) {
    if (f[k].on != 0) write_fmt(u, "(3X,A,'moment:',T39,F15.1,' ',A)", kUser[k], aux[k], moment);
  }
  if (BITVAL(v.DPAFLG, kHeadingControlBit) != 0) {
    write_fmt(u, "(3X,A,'moment:',T39,F15.1,' ',A)", std::string_view("D-P mean "), DPA_TQ, moment);
  }
  write_fmt(u, "(/,3X,'Net Mean z moment:',T39,F15.1,' ',A12)", TORQUE_VAL, moment);
}

// ------------------------------------------------------------------ section V


// One LOWPK2 call of section V by its row; the springs are the ones the
// solver stores. A single-point surge, in both layouts, is measured along the
// mean offset path of its energy table, which runs away from the mooring's
// origin: its mean offset there is the positive REQLIB, not the mode axis's
// SRGOFF (negative in the current method, whose mode axis points back to
// the origin). Only then does each pass of the equal-energy correction keep
// one sign. Which pass takes the larger peak factor the mode's side marker
// tells, whatever the offset's sign.
enum class Row { SurgeSpm, SurgeSpread, Sway, Yaw, Roll, Pitch };

// Pairs each row with its array from equilb, its spring table, its damping switch and its motion
// number, 1 to 5, and hands them to LOWPK2. Both surge rows are motion 1 and differ only in the
// table. ROLTMP is read for the roll row alone and PITTMP for the pitch row alone, which is why
// the horizontal modes can pass zero.
void mode_block(Row row, logical SKIP_NM, logical LEGACY, const float& ROLTMP, const float& PITTMP) {
  const EQUILB& e = equilb;
  const ERGCOM& g = ergcom;
  const VesselBlock& v = tpcm.v1;
  // Adds the arguments that are the same for every row, so the switch below shows only what
  // differs between modes.
  const auto block = [&](const FArray<float, kModeSlots>& STUFF, const ModeTable& m, std::int32_t LDAMP,
                         std::int32_t IMOTN) {
    LOWPK2(STUFF, m.ERG, m.EQB, m.STEP, m.SPRNG, m.FENV, m.EQLOFF, LDAMP, IMOTN, tpcm.LOWMOT, e.NETARM, LEGACY,
           SKIP_NM);
  };
  switch (row) {
    case Row::SurgeSpm: return block(e.SGSTUF, single_point_surge_table(), v.LSGLFD, 1);
    case Row::SurgeSpread: return block(e.SGSTUF, mode_table(HorizontalMode::Surge), v.LSGLFD, 1);
    case Row::Sway: return block(e.SWSTUF, mode_table(HorizontalMode::Sway), v.LSWLFD, 2);
    case Row::Yaw: return block(e.YWSTUF, mode_table(HorizontalMode::Yaw), v.LYWLFD, 3);
    case Row::Roll: return block(e.RLSTUF, tilt_mode_table(g.SPRNGR, ROLTMP), v.LRLDMP, 4);
    case Row::Pitch: return block(e.PTSTUF, tilt_mode_table(g.SPRNGP, PITTMP), v.LPTDMP, 5);
  }
}

void write_v_heading() {
  write_fmt(tpcm.IUNIT, "(1X,'*******     V.  LOW-FREQUENCY SINGLE-AMPLITUDE ','DYNAMICS SUMMARY    *******',/)");
}

void write_label(std::string_view label) { write_fmt(tpcm.IUNIT, "(/,1X,A,/)", label_text(label)); }

// Va and Vb: the coupled horizontal modes of a single-point mooring.
bool write_normal_mode_pages(logical LEGACY) {
  const EQUILB& e = equilb;
  const std::int32_t u = tpcm.IUNIT;
  const float zero = 0.0f;
  write_fmt(u, "(1X,'**********        Va. LOW-FREQUENCY NORMAL MODE',' PROPERTIES      **********',/)");
  write_fmt(u, "(1X,A)", std::string_view("Note: Modal summaries are provided for *qualitative* purposes only."));
  write_fmt(u, "(1X,A)", std::string_view("      For quantitative assessments use low-frequency motions and spectra."));
  write_fmt(u, "()");
  constexpr std::array<std::string_view, 3> kModes = {
      "High-energy lateral mode, usually dominated by motion parallel to mean offset",
      "Low Sway-Yaw mode (relatively long period, low energy)",
      "High Sway-Yaw mode (relatively short period, high energy)"};
  for (std::int32_t IMOTN = 1; IMOTN <= 3; ++IMOTN) {
    write_fmt(u, "(' >>> Mode #',I1,': ',A,/)", IMOTN, label_text(kModes[IMOTN - 1]));
    // User damping is judged by the surge switch for all three coupled modes.
    LOWMODE(e.mode_record(IMOTN), e.SGSTUF, e.SWSTUF, e.YWSTUF, tpcm.v1.LSGLFD, IMOTN, e.COMPs_VEC);
  }
  if (pause_page()) return true;

  new_page();
  write_fmt(u, "(1X,'*******    Vb.  LOW-FREQUENCY SINGLE-AMPLITUDE ','DYNAMICS SUMMARY    *******',/)");
  // Page Va has already shown the normal modes, so all three LOWPK2 calls on this page pass 1
  // here, while the one-page-per-mode path passes 0.
  const logical skip = 1;
  write_label(">>> MOORING CENTROID MOTIONS PARALLEL TO MEAN OFFSET");
  mode_block(Row::SurgeSpm, skip, LEGACY, zero, zero);
  write_label(">>> MOORING CENTROID MOTIONS ORTHOGONAL TO MEAN OFFSET");
  mode_block(Row::Sway, skip, LEGACY, zero, zero);
  write_label(">>> YAW");
  mode_block(Row::Yaw, skip, LEGACY, zero, zero);
  return pause_page();
}

// One V page per planar mode.
bool write_mode_pages(logical LEGACY) {
  const bool spm = tpcm.v1.LSPM != 0;
  const float zero = 0.0f;
  const logical keep = 0;
  for (int IMOTN = 1; IMOTN <= 3; ++IMOTN) {
    // The caller has already opened the page for the first mode; opening one here as well would
    // leave a blank page.
    if (IMOTN > 1) new_page();
    write_v_heading();
    std::string_view label;
    // The dispatcher sends single-point moorings here only in the legacy layout, so this test
    // comes before the LEGACY test; otherwise they would get the spread-mooring legacy labels.
    if (spm) {
      constexpr std::array<std::string_view, 3> kSpm = {
          "High-energy mode, dominated by mooring centroid motion parallel to mean offset",
          "Low Sway-Yaw mode (relatively long period, low energy)",
          "High Sway-Yaw mode (relatively short period, high energy)"};
      label = kSpm[IMOTN - 1];
    } else if (LEGACY != 0) {
      constexpr std::array<std::string_view, 3> kLegacy = {"Approximate Surge normal mode:",
                                                           "Approximate Sway normal mode:", "Yaw normal mode:"};
      label = kLegacy[IMOTN - 1];
    } else {
      constexpr std::array<std::string_view, 3> kSpread = {
          "High lateral mode (motion roughly parallel to mean offset):",
          "Low lateral mode (motion roughly orthogonal to mean offset):", "Yaw normal mode:"};
      label = kSpread[IMOTN - 1];
    }
    write_label(label);
    // Only surge depends on the mooring type, since a single-point mooring needs the energy table
    // along the offset path. Sway and yaw use the same rows in both cases.
    const Row row = IMOTN == 1 ? (spm ? Row::SurgeSpm : Row::SurgeSpread) : (IMOTN == 2 ? Row::Sway : Row::Yaw);
    mode_block(row, keep, LEGACY, zero, zero);
    if (pause_page()) return true;
  }
  return false;
}

// The roll and pitch pages of six-degree-of-freedom runs.
bool write_roll_pitch_pages(logical LEGACY) {
  const EQUILB& e = equilb;
  // Work copies, since ROT2D changes its arguments in place and the offsets in ergcom must stay as
  // they are.
  float ROLTMP = ergcom.ROLOFF, PITTMP = ergcom.PITOFF;
  std::string roll = "Approximate Roll normal mode:";
  std::string pitch = "Approximate Pitch normal mode:";
  if (LEGACY == 0) {
    // Turns the roll and pitch offsets from the original axes to the mode axes, by the vessel
    // heading and the mode rotation together: 0.3 and 0.2 radians give -0.5. The legacy layout
    // keeps the unrotated offsets and the plain roll and pitch labels.
    const float angle = -e.VESANG - e.MODE_ROT_ANG;
    ROT2D(ROLTMP, PITTMP, angle);
    roll = "\"Low\" pitch/roll angular mode (angular motions about mean offset vector):";
    pitch = "\"High\" pitch/roll angular mode (angular motions confined to mean offset plane):";
  }
  const logical keep = 0;
  new_page();
  write_v_heading();
  write_label(roll);
  mode_block(Row::Roll, keep, LEGACY, ROLTMP, PITTMP);
  if (pause_page()) return true;
  new_page();
  write_v_heading();
  write_label(pitch);
  mode_block(Row::Pitch, keep, LEGACY, ROLTMP, PITTMP);
  return pause_page();
}

}  // namespace

// Makes the file-local pause available to other report sections, with the same meaning of true.
bool report_page_pause() { return pause_page(); }

// The force entry of the most stable equilibrium; its index must lie in the table.
const float& stable_equilibrium_force() {
  const EQUILB& e = equilb;
  // The table counts from 1, so an ISTAB of 0 is refused, while an index equal to the table size
  // is the last valid one.
  if (e.ISTAB < 1 || e.ISTAB > static_cast<std::int32_t>(e.FTOT.size())) {
    platform::internal_error("the most stable equilibrium lies outside the offset table (ISTAB " +
                             std::to_string(e.ISTAB) + ")");
  }
  // Returns a reference into the shared table, not a copy, so the value seen through it changes if
  // the table is filled again.
  return e.FTOT(e.ISTAB);
}

FText<17> centroid_label(logical LSPM) {
  // Both texts are exactly 17 characters long, with extra blanks in the vessel one, so the
  // displacement columns of section IV line up for either mooring type.
  return FText<17>(std::string_view(LSPM != 0 ? "Fairlead centroid" : "Vessel  centroid "));
}

// Writes section III. SWNFM, SCRFM and SWVFM tell for wind, current and drift whether one model
// serves all coefficients (1) or each has its own line. The legacy flag affects only the wave
// block.
bool write_vessel_environment_summary(std::int32_t SWNFM, std::int32_t SCRFM, std::int32_t SWVFM, bool legacy_layout) {
  const TPCM& t = tpcm;
  const std::int32_t u = t.IUNIT;
  new_page();
  write_fmt(u, "(1X,'***********        III.  VESSEL AND ENVIRONMENT',' SUMMARY         ***********',/,/)");
  write_site_and_vessel();
  // Needed before the model lines, as the tanker and centroid lines of all later blocks depend on
  // these flags.
  const ModelClasses m = model_classes(SWNFM, SCRFM, SWVFM);
  write_wind_models(SWNFM, m);
  const bool outside = write_current_models(SCRFM);
  write_current_tanker_lines(m);
  // Asked only once, even when several coefficients are out of range, and after the load lines
  // that help to judge the warning.
  if (outside) depth_draft_warning();
  write_drift_models(SWVFM, m);
  LINES(u, 1);
  write_damping_lines();
  if (t.LWIND != 0) write_wind_block(m);
  if (t.LCURNT != 0) write_current_block(m);
  // Either a random sea or a swell brings up the block. Without both, the drift factors at its end
  // are not listed either.
  if (t.LRANDM != 0 || t.LSWELL != 0) write_wave_block(legacy_layout);
  return pause_page();
}

bool write_static_equilibrium_summary(std::string_view CENTROID) {
  new_page();
  const Section4Units un = section4_units();
  write_pose_lines(CENTROID);
  write_fixed_forces(un);
  write_environmental_forces();
  return pause_page();
}

// Writes section V and picks its layout: single-point moorings outside the legacy layout get pages
// Va and Vb, and all other cases get one page per mode. Spar runs add roll and pitch, unless a
// pause on the earlier pages asked to go back.
bool write_mode_dynamics_summary(logical LEGACY) {
  // Opens the first page for both layouts; the page writers open only the pages after it.
  new_page();
  const bool va_vb = tpcm.v1.LSPM != 0 && LEGACY == 0;
  if (va_vb ? write_normal_mode_pages(LEGACY) : write_mode_pages(LEGACY)) return true;
  if (tpcm.SIMTYP() == kCreatorSpar) return write_roll_pitch_pages(LEGACY);
  return false;
}

}  // namespace harlox
