/*
 * Prints the headings above the vessel motion tables, taking most of what it shows from the shared
 * case, work and wave records. HEADR2 starts the page with the section title and wave data, and
 * repeats both on the plot unit when IPLOTS is 1. ACC_HEADER calls it first, then adds the notes,
 * the title of the quantity and the column heads for one or two points. LFRFLG and IRAO must be
 * set beforehand, because they pick the title and the wave heading shown.
 */
#include "motions/headers.hpp"

#include <string_view>

#include "motions/motion_files.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/captions.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kLengthCaption = 2;   // CAPUN code of the length word, plus NUNTS
constexpr std::int32_t kSlopeCaption = 10;   // CAPUN code of "SLOPE"; "HEIGHT" follows

// Quantities of the point tables (LFRFLG).
constexpr std::int32_t kPointAccelerations = 2;
constexpr std::int32_t kPointVelocities = 3;
constexpr std::int32_t kPointDisplacements = 4;

// The fields that print these three captions are narrower than the text, A36 here and A29 and A33
// for the next two, and cut off only trailing blanks.
constexpr std::string_view kTitleTail = " PER UNIT WAVE AMP. (S.A./S.A.)  +++  ";
constexpr std::string_view kCoordinateCaption = "----     COORDINATES     ----         ";
constexpr std::string_view kComponentCaption = "   X COMP      Y COMP      Z COMP     ";

void wave_data(std::int32_t unit) {
  const TPCM& t = tpcm;
  const FText<8> length = CAPUN(t.NUNTS + kLengthCaption);
  // The switch is flipped in a local copy because the caption codes run the other way round.
  // LSLPHT 1 becomes 0 and picks code 10, SLOPE, shown with DEG; LSLPHT 0 becomes 1 and picks code
  // 11, HEIGHT, shown with the length unit.
  std::int32_t flipped = t.LSLPHT;
  TOGGLE(flipped);
  const FText<8> caption = CAPUN(flipped + kSlopeCaption);
  const std::string_view amp_unit = t.LSLPHT != 0 ? std::string_view("DEG") : length.view().substr(0, 3);
  write_fmt(unit,
            "(1X,/,/,5X,'----  REGULAR',' WAVE DATA:  WAVE HEADING        =',F6.1,' DEG',/,31X,'WAVE ',A7,"
            "'        =',F6.1,1X,A3,/,31X,'VESSEL SPEED        =',F6.1,1X,A2,'/SEC')",
            himem.RAOANG(wavcom.IRAO), caption.view(), t.SLPHT, amp_unit, t.v1.VFWD, length.view());
}

void section_title(std::int32_t unit) {
  write_fmt(unit,
            "(3X,'**',72X,'**',/,3X,'***************  II.  UNMOORED VESSEL MOTION ','CHARACTERISTICS  ',"
            "'**************',/,3X,'**',72X,'**')");
}

}  // namespace

void earth_vertical_note(std::int32_t unit) {
  write_fmt(unit,
            "(/,' >>> Note: Coordinates are relative to an earth-vertical ','global system with',/,"
            "'     origin at keel level below the plan-view waterplane ','centroid of the',/,"
            "'     untrimmed vessel. Vectorial motion components are ','in a rotated r.h.',/,"
            "'     system with (x,z) in plane of line, z upwards along ','line tangent.',/)");
}

void HEADR2(const logical& ROLINF) {
  const TPCM& t = tpcm;
  const std::int32_t u = t.IUNIT;
  PAGE(u, t.EDUNIT, kReportFileUnit, kPrinterUnit);
  section_title(u);
  if (t.IPLOTS == 1) section_title(kPlotUnit);
  wave_data(u);
  // A vessel at rest shows 0.0 whatever direction the record holds.
  write_fmt(u, "(31X,'DIRECTION OF MOTION =',F6.1,1X,'DEG')", t.v1.VFWD == 0.0f ? 0.0f : t.v1.VGLDIR);
  // Roll damping appears only when the caller asks for it, LFRFLG is 0 and the hull is a ship.
  // GAMRLI is scaled to percent, so 0.2 prints as 10.0, while RLDAMP prints as stored.
  if (himem.LFRFLG == 0 && ROLINF != 0 && t.v1.VESTYP == kHullShip) {
    write_fmt(u, "(31X,'ROLL DAMPING        =',F6.1,1X,'PERCENT')",
              t.v1.LRLDMP == 0 ? 50.0f * himem.GAMRLI : t.v1.RLDAMP);
  } else {
    // An empty line takes the place of the damping line, so the text below keeps its position on
    // the page.
    write_text(u, "");
  }
  write_fmt(u, "(/)");
  if (t.IPLOTS == 1) wave_data(kPlotUnit);
}

void ACC_HEADER(const float* RRR, const std::int32_t& IMIN, const std::int32_t& IMAX, const logical& HINGE_PASS) {
  const TPCM& t = tpcm;
  const std::int32_t u = t.IUNIT;
  // The layout follows NCOL and not the span from IMIN to IMAX, so the two must agree; ACCOUT sets
  // NCOL for each pair before it calls.
  const bool two = himem.NCOL == 2;
  // Passing 0 keeps the roll damping line out of the point tables.
  HEADR2(0);
  if (t.v1.AUXVSH != 0) write_fmt(u, "(' >>> NOTE:  The following RAO data are USER-SUPPLIED',/)");
  if (role_on_lines(t.ISPM)) {
    // The note has to match the axes ACCOUT uses: with nonzero trim or heel it turns the line-end
    // motions by ROTVES, and the earth-vertical note is printed instead.
    if (t.v1.TRIMDG == 0.0f && t.v1.HEELDG == 0.0f) {
      write_fmt(u,
                "(/,' >>> Notes: Coordinates in the vessel system.',/,"
                "'     Vectorial components along rotated axes comprising:',/,"
                "'     Origin at the fairlead;',/,'     (x,z) in the (vertical) line plane;',/,"
                "'     z points away from the anchor along the line tangent;',/,"
                "'     [x,y] orientations set by z (and the right hand rule).',/)");
    } else {
      earth_vertical_note(u);
    }
  }
  const FText<8> length = CAPUN(t.NUNTS + kLengthCaption);
  // An LFRFLG outside 2 to 4 prints no title and goes straight on to the coordinates.
  switch (himem.LFRFLG) {
    case kPointAccelerations:
      write_fmt(u, "(5X,'+++  ACCELERATION RAOS IN ',A2,'/SEC**2',A36,/,/)", length.view(), kTitleTail);
      break;
    case kPointVelocities:
      write_fmt(u, "(9X,'+++  VELOCITY RAOS IN ',A2,'/SEC',A36,/,/)", length.view(), kTitleTail);
      break;
    case kPointDisplacements:
      if (HINGE_PASS != 0) {
        write_fmt(u, "(5X,A,/,/)",
                  std::string_view("+++  BALL HINGE RAOS (HA_ves) IN DEG. PER UNIT WAVE AMP. (S.A./S.A.) +++"));
      } else {
        write_fmt(u, "(8X,A,A2,A36,/,/)",
                  std::string_view(t.LGAP == 0 ? "+++   DISPLACEMENT RAOS IN  " : "+++ RELATIVE MOTION RAOS IN "),
                  length.view(), kTitleTail);
      }
      break;
    default:
      break;
  }
  // Both indices count from 1, with three floats to a point: at(2, 3), the y of the third point,
  // reads RRR[7].
  const auto at = [&](std::int32_t c, std::int32_t p) { return RRR[3 * (p - 1) + (c - 1)]; };
  if (two) {
    write_fmt(u, "(10X,A29,7X,A29)", kCoordinateCaption, kCoordinateCaption);
    write_fmt(u, "(12X,A1,F7.1,A1,F7.1,A1,F7.1,A1,11X,A1,F7.1,A1,F7.1,A1,F7.1,A1)", "(", at(1, IMIN), ",",
              at(2, IMIN), ",", at(3, IMIN), ")", "(", at(1, IMAX), ",", at(2, IMAX), ",", at(3, IMAX), ")");
    write_fmt(u, "(/,/,2X,'WAVE',3X,A33,3X,A33)", kComponentCaption, kComponentCaption);
    write_fmt(u, "(1X,'PERIOD',2X,5(2X,A8,2X),2X,A8)", "AM/PHASE", "AM/PHASE", "AM/PHASE", "AM/PHASE", "AM/PHASE",
              "AM/PHASE");
  } else {
    // Output ends at the first A or F field left without an item, so the two-column formats also
    // serve a single point; print_rows in ACCOUT relies on the same rule.
    write_fmt(u, "(10X,A29,7X,A29)", kCoordinateCaption);
    write_fmt(u, "(12X,A1,F7.1,A1,F7.1,A1,F7.1,A1,11X,A1,F7.1,A1,F7.1,A1,F7.1,A1)", "(", at(1, IMIN), ",",
              at(2, IMIN), ",", at(3, IMIN), ")");
    write_fmt(u, "(/,/,2X,'WAVE',3X,A33,3X,A33)", kComponentCaption);
    write_fmt(u, "(1X,'PERIOD',2X,5(2X,A8,2X),2X,A8)", "AM/PHASE", "AM/PHASE", "AM/PHASE");
  }
  write_fmt(u, "(2X,'(SEC)',/,/)");
}

}  // namespace harlox
