/*
 * Writes the lines, captions and page frames of printed hull reports to the unit tpcm.IUNIT, and
 * builds the unit texts that end those lines. The row functions pass literal labels and tpcm
 * fields to summary_line, with tails chosen by tpcm.NUNTS at the moment of the call.
 * hull_page_start clears tpcm.LBACK and hull_page_pause reads it, so a page has to be opened by
 * the first before the second can tell whether it is to be shown again.
 */
#include "hulls/report_lines.hpp"

#include "hulls/common.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "util/captions.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {
constexpr std::size_t kLeaderEnd = 39;       // label and dots of a page I line
constexpr std::int32_t kForceCaption = 4;    // CAPUN index of the force unit, English
constexpr std::int32_t kWeightCaption = 6;   // CAPUN index of the weight unit, English

// Cuts as well as pads, so the result is exactly n characters long whatever the length of s.
std::string padded(std::string_view s, std::size_t n) {
  std::string out(s.substr(0, n));
  out.resize(n, ' ');
  return out;
}
}  // namespace

void hull_page_start(std::string_view title) {
  tpcm.LBACK = 0;
  PAGE(tpcm.IUNIT, tpcm.EDUNIT, kReportFileUnit, kPrinterUnit);
  write_fmt(tpcm.IUNIT, "(3X,'**',72X,'**',/,3X,A,/,3X,'**',72X,'**')", title);
}

bool hull_page_pause() {
  // When the report unit is not the screen unit, PRSRET is skipped and LBACK keeps its value from
  // hull_page_start, so the function returns false.
  if (tpcm.IUNIT == tpcm.EDUNIT) PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  return tpcm.LBACK < 0;
}

void summary_caption(std::string_view caption) { write_fmt(tpcm.IUNIT, "(1X,/,/,5X,A,/,/)", caption); }

void summary_line(std::string_view label, float value, std::string_view tail) {
  // The size test precedes the subtraction because the sizes are unsigned and would wrap. "DRAFT "
  // has 6 characters and gets 33 dots; a label of 39 or more gets none, and a longer one pushes
  // the value to the right.
  const std::string dots(label.size() < kLeaderEnd ? kLeaderEnd - label.size() : 0, '.');
  write_fmt(tpcm.IUNIT, "(15X,A,A,F10.2,A)", label, dots, value, tail);
}

void particulars_rows() {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  summary_caption("----  SITE CHARACTERISTICS  ----");
  summary_line("WATER DEPTH ", t.DEPTH, length_tail());
  summary_line("WATER DENSITY ", t.DWATR, density_tail());
  summary_caption("----  VESSEL CHARACTERISTICS  ----");
  summary_line("DISPLACEMENT ", v.DISPL, force_tail());
  summary_line("WATER PLANE AREA ", v.AWP, area_tail());
  summary_line("VERTICAL (Z) KB ", v.VKB, length_tail());
  summary_line("DRAFT ", v.DRAFT, length_tail());
  write_text(t.IUNIT, "");
  summary_line("VERTICAL (Z) KG ", v.VKG, length_tail());
}

void gyradius_rows() {
  const TPCM& t = tpcm;
  const VesselBlock& v = t.v1;
  write_text(t.IUNIT, "");
  summary_line("PITCH GYRADIUS ", v.PGYR, length_tail());
  summary_line("ROLL GYRADIUS ", v.RGYR, length_tail());
  summary_line("YAW GYRADIUS ", v.YGYR, length_tail());
  write_text(t.IUNIT, "");
}

std::string length_caption() { return CAPUN(tpcm.NUNTS).str(); }
std::string length_tail() { return " " + length_caption(); }
std::string force_tail() { return " " + CAPUN(tpcm.NUNTS + kForceCaption).str(); }
std::string area_tail() { return " SQUARE " + length_caption(); }
std::string density_tail() {
  // English units take the singular FOOT in place of the length caption; the padding leaves its
  // trailing blank inside the five characters kept below.
  const std::string DLEN2 = tpcm.NUNTS == kUnitsEnglish ? padded("FOOT ", 8) : length_caption();
  return " " + CAPUN(tpcm.NUNTS + kWeightCaption).str().substr(0, 3) + "/CUBIC " + DLEN2.substr(0, 5);
}
std::string degree_tail() { return " DEG"; }

void motion_caption(std::string_view caption) { write_fmt(tpcm.IUNIT, "(1X,/,/,/,5X,A,/,/,/)", caption); }

std::string translation_damping_unit() {
  // A unit code that is neither metric nor English yields a visible marker text, padded to the
  // same 24 characters so that the columns still line up.
  const std::string_view u = tpcm.NUNTS == kUnitsMetric ? " m.ton/(m/sec)" : tpcm.NUNTS == kUnitsEnglish ? " k.lb/(ft/sec)" : " PROBLEM here!";
  return padded(u, 24);
}
std::string rotation_damping_unit() {
  const std::string_view u =
      tpcm.NUNTS == kUnitsMetric ? " m.ton*m./(rad/sec)" : tpcm.NUNTS == kUnitsEnglish ? " ft*kip/(rad/sec)" : " PROBLEM here!";
  return padded(u, 24);
}
std::string wave_label() { return tpcm.LSLPHT == 1 ? "SLOPE " : "HEIGHT"; }
std::string wave_unit() { return tpcm.LSLPHT == 1 ? padded("DEGREES", 8) : length_caption(); }

void user_rao_note(std::string_view first_line) {
  write_fmt(tpcm.IUNIT,
            "(/,A,/,'            Motion data on subsequent pages derive ','from USER-SUPPLIED RAOs',/,"
            "'            which may or may not be consistent with ','the data on this page.',/)",
            first_line);
}

}  // namespace harlox
