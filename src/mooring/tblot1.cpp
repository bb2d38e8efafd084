/*
 * Prints one table of a restoring report to the unit held in a Report, which bundles the caller's
 * arguments with the unit captions and the final row count. TBLOT1 fills the captions, cuts the
 * rows at the first overflow when asked, and picks a layout from IDENT. Per-line tables print box,
 * rows and closing notes page by page, while the other tables share one section heading and,
 * except for the stiffness matrices, one closing block. The heading and the box follow HEADING
 * when it is set, but the row formats still follow TABTYP.
 */
#include "mooring/tblot1.hpp"

#include <array>
#include <cmath>
#include <span>
#include <string>

#include "mooring/restoring_report.hpp"
#include "mooring/tblwarn.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/captions.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/iobox.hpp"
#include "util/output.hpp"
#include "util/report.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace restoring {

namespace {

// Lines of a per-line page.
constexpr std::int32_t kLinesPerPage = 8;
// Where the moment axis of a specified-force box lies after the force
// direction in the caller's arrays.
constexpr std::size_t kMomentAxisOffset = 30;
constexpr std::int32_t kKinds = 8;
constexpr std::int32_t kSpecifiedForce = 7;
constexpr std::int32_t kSpecifiedTorque = 8;

// Indexed by kind - 1, so the order must follow the TABTYP numbering; known_kind guards the
// lookup.
constexpr std::array<std::string_view, kKinds> kTitles{
    "III. Lateral Offset Restoring Characteristics",   "IV. Yaw Offset Restoring Characteristics",
    "V. Oblique Axis Rotational Offset Characteristics", "VI. Vertical Offset Restoring Characteristics",
    "VII. Oblique Rectilinear Offset Characteristics", "VII. User-specified INPUTOFF.txt offset file",
    "VIII. Continuous Equilibrium Under Specified Forcing", "IX. Continuous Equilibrium Under Specified Torquing",
};

bool known_kind(std::int32_t TABTYP) { return TABTYP >= 1 && TABTYP <= kKinds; }

// The kind whose heading stands above the table.
std::int32_t heading_kind(const RestoringTable& t) { return t.HEADING != 0 ? t.HEADING : t.TABTYP; }

std::string caption(std::int32_t code, std::size_t width) { return std::string(UNITS(code).view().substr(0, width)); }

// The per-line tables: title, caption code (or the angle caption) and width.
struct PerLine {
  std::string_view title;
  char unit;  // 'F' force, 'L' length, 'A' angle, 'E' energy
};
// Entry IDENT - 1 describes table IDENT, so the order is part of the interface.
constexpr std::array<PerLine, 13> kPerLine{{
    {"Total Fairlead Line Tensions", 'F'},
    {"Fairlead Global Horizontal Tension Components", 'F'},
    {"Fairlead Global Vertical Tension Components", 'F'},
    {"Suspended Line Lengths (Unstretched)", 'L'},
    {"Anchor Pull Perpendicular to Bottom", 'F'},
    {"Global Declination Angles at Fairlead", 'A'},
    {"Anchor Pull Parallel to Bottom", 'F'},
    {"Line Departure Angle at Anchor (from Horizontal)", 'A'},
    {"Line Remaining on Bottom (Unstretched)", 'L'},
    {"Global Fairlead-to-Anchor Horizontal Distance", 'L'},
    {"Plan-View Global Departure Angles", 'A'},
    {"Mooring Line Potential Energy", 'E'},
    {"Total Line Tension at Anchor", 'F'},
}};
// Position, counted from 1, of the energy entry in kPerLine. It selects the exponent format in
// per_line_page and has to move with that entry.
constexpr std::int32_t kEnergyTable = 12;

std::string per_line_caption(const Report& r, char unit) {
  switch (unit) {
    case 'F':
      return r.F;
    case 'L':
      return r.L;
    case 'E':
      return r.E;
    default:
      return "deg";
  }
}

void rotation_axes_lines(const Report& r) {
  const float* c = r.seq.ROTCTR;
  write_fmt(r.unit,
            "(/'                  Rotation axes',' origin in Vessel coordinates'/"
            "'               (Vx,Vy,Vz) = (',ES10.3,',',ES10.3,',',ES10.3,')')",
            c[0], c[1], c[2]);
}

void moment_centre_lines(const Report& r) {
  write_fmt(r.unit,
            "(/'                  Moments reported',' about Vessel coordinate'/"
            "'               (Vx,Vy,Vz) = (',ES10.3,',',ES10.3,',',ES10.3,')')",
            tpcm.RMCTR(1), tpcm.RMCTR(2), tpcm.RMCTR(3));
}

void per_line_page(const Report& r, std::int32_t page) {
  const PerLine& kind = kPerLine[static_cast<std::size_t>(r.t.IDENT - 1)];
  title_line(r.unit, kind.title);
  const std::string unit_caption = per_line_caption(r, kind.unit);
  const std::int32_t w = static_cast<std::int32_t>(unit_caption.size());
  // Centres the caption: "deg" has w = 3 and gets (76 - 3) / 2 = 36 leading blanks.
  write_text(r.unit, std::string(static_cast<std::size_t>((76 - w) / 2), ' ') + "(" + unit_caption + ")");
  LINES(r.unit, 1);
  const std::int32_t first = kLinesPerPage * (page - 1) + 1;
  const std::int32_t last = page == r.t.NPAG ? tpcm.NLIN : kLinesPerPage * page;
  offset_box(r);
  initial_conditions(r);
  LINES(r.unit, 2);

  std::string header = "  Line #:  ";
  // I3 and 6X make nine columns, the same pitch as the F9.2 and ES9.2 values below.
  for (std::int32_t line = first; line <= last; ++line) header += fmt::format_v("(I3,6X)", line).lines.front();
  write_text(r.unit, header);
  // In these two kinds the offset is a sequence number without a unit, so the heading says Number.
  if (r.t.TABTYP == kSpecifiedForce || r.t.TABTYP == kSpecifiedTorque) {
    write_text(r.unit, "");
    write_text(r.unit, "  Offset");
    write_text(r.unit, "  Number");
  } else {
    // The added blank brings a two-character length caption to the width of "deg".
    const std::string c = r.rotational() ? std::string("deg") : r.L + " ";
    write_text(r.unit, "");
    write_text(r.unit, " Offset");
    write_text(r.unit, " (" + c + ")");
  }
  write_text(r.unit, "");
  const bool energy = r.t.IDENT == kEnergyTable;
  for (std::int32_t row = 1; row <= r.NROW; ++row) {
    std::string text = fmt::format_v("(A1,F7.2)", r.marker(row), r.off(row)).lines.front();
    for (std::int32_t line = first; line <= last; ++line) {
      const float v = r.value(line, row);
      text += energy ? fmt::format_v("(ES9.2)", v).lines.front() : fmt::format_v("(F9.2)", v).lines.front();
    }
    write_text(r.unit, text);
  }
  // Runs on every page, so the warnings repeat and output to the terminal unit pauses after each
  // page.
  end_of_table(r);
}

}  // namespace

// Frames the title with equal runs of stars. A title of 28 characters gets (74 - 28) / 2 = 23 on
// each side, 79 columns in all; an odd length comes out one column shorter. Titles must stay
// within 75 characters, because beyond that the count turns negative before its conversion to
// size_t.
void title_line(std::int32_t unit, std::string_view title) {
  const std::size_t k = static_cast<std::size_t>((74 - static_cast<std::int32_t>(title.size())) / 2);
  const std::string stars(k, '*');
  write_text(unit, " " + stars + "  " + std::string(title) + "  " + stars);
}

// Chooses the angle and direction that IOBOX shows for the heading kind. Lateral and vertical
// sequences take the angle from PHIL, oblique-axis ones take both values from their own arrays,
// and the rest keep the PHIY angle. RCTDIR is the default direction, replaced for kinds 3, 7 and
// 8. An unknown kind prints no box.
void offset_box(const Report& r) {
  const std::int32_t kind = heading_kind(r.t);
  if (!known_kind(kind)) return;
  const OffsetSequences& s = r.seq;
  // IREP counts from 1 and the direction arrays hold three values per sequence, so IREP 3 starts
  // at element 6.
  const std::size_t rep = static_cast<std::size_t>(r.t.IREP - 1);
  float angle = s.PHIY[rep];
  const float* dir = s.RCTDIR + 3 * rep;
  if (kind == 1 || kind == 4) angle = s.PHIL[rep];
  if (kind == 3) {
    angle = s.OBLPTY[rep];
    dir = s.OBLVEC + 3 * rep;
  }
  if (kind == kSpecifiedTorque) dir = s.TRQVEC + 3 * rep;
  // The application point is common to all sequences and is therefore not offset by IREP.
  std::span<const float> fdir(s.FAPPNT, 3);
  if (kind == kSpecifiedForce) {
    // The force direction, and the moment axis 30 places after it: the
    // torque axis of the same sequence.
    float both[kMomentAxisOffset + 3] = {};
    // Only elements 0 to 2 and 30 to 32 are filled; the 27 between them stay zero.
    const float* force = s.FRCVEC + 3 * rep;
    const float* axis = s.TRQVEC + 3 * rep;
    for (std::size_t i = 0; i < 3; ++i) {
      both[i] = force[i];
      both[kMomentAxisOffset + i] = axis[i];
    }
    IOBOX(kind, angle, both, fdir, r.opt.MTCHFT, r.unit, r.opt.FCVES, r.opt.TQVES);
    return;
  }
  IOBOX(kind, angle, std::span<const float>(dir, 3), fdir, r.opt.MTCHFT, r.unit, r.opt.FCVES, r.opt.TQVES);
}

// Prints up to three independent blocks, each under its own condition, and nothing when none
// applies. Trim and heel appear together as soon as either is nonzero.
void initial_conditions(const Report& r) {
  const auto& v1 = tpcm.v1;
  if (r.opt.AUXDSP == 1) {
    write_fmt(r.unit, "(' Initial offset (Gx,Gy,Gz,Yaw)  = (',F8.2,',',F8.2,',',F8.2,',',F8.2,')')", r.seq.XINIT,
              r.seq.YINIT, r.seq.ZINIT, r.seq.YWINIT);
  }
  if (v1.TRIMDG != 0.0f || v1.HEELDG != 0.0f) {
    write_fmt(r.unit, "(' Initial (trim,heel) in degrees = (',F8.2,',',F8.2,')')", v1.TRIMDG, v1.HEELDG);
  }
  if (v1.AUXFRC == 1) {
    const std::string_view c = v1.CRDSYS == 1 ? "V" : "G";
    write_fmt(r.unit, "(/' Specified initial force/moment (',A,'x,',A,'y,Mz)   = (',F7.1,',',F9.1,',',ES10.2,')')",
              c, c, v1.XVFRC, v1.YVFRC, v1.VESMOM);
    // The equilibrium heading is multiplied by kDegPerRad here because the report shows degrees.
    write_fmt(r.unit, "(' Produced initial Global Offset (Gx,Gy,Yaw)  = (',F7.1,',',F9.1,',',F10.2,')')",
              equilb.XCGVAR, equilb.YCGVAR, equilb.VESANG * kDegPerRad);
  }
}

// Starts a new page, then writes title, box, axis lines and initial conditions in that order. An
// unknown kind still gets the page, the blank lines and the initial conditions.
void section_heading(const Report& r) {
  const std::int32_t kind = heading_kind(r.t);
  PAGE(r.unit, tpcm.EDUNIT, kReportFileUnit, kPrinterUnit);
  if (known_kind(kind)) title_line(r.unit, kTitles[static_cast<std::size_t>(kind - 1)]);
  LINES(r.unit, 1);
  if (known_kind(kind)) {
    offset_box(r);
    // The rotation origin matters to kinds 3 and 6, and to the stiffness matrices (IDENT 23 to 26)
    // of any known kind, since their last three displacements are rotations.
    if (kind == 3 || kind == 6 || (r.t.IDENT >= 23 && r.t.IDENT <= 26)) rotation_axes_lines(r);
    moment_centre_lines(r);
  }
  if ((kind == kSpecifiedForce || kind == kSpecifiedTorque) && r.t.IDENT == 95) {
    write_fmt(r.unit, "(//T8,'--------   Summary of Continuous Equilibrium',' Offsets   -------')");
    if (tpcm.v1.IARCO == 1) write_fmt(r.unit, "(T35,'(Buoy Data)')");
  }
  LINES(r.unit, 1);
  initial_conditions(r);
  LINES(r.unit, 2);
}

// Closes a table with the overflow warnings, a pause when the output goes to the terminal unit,
// and a note on failed equilibria. OVFWRN receives the row count after any cut, together with
// NOCUT.
void end_of_table(const Report& r) {
  const RestoringOverflows& o = r.o;
  OVFWRN(o.OVRFLO, o.NOVFLO, o.BADLIN, o.SPNERR, o.NVTOFL, o.VRTBAD, r.NROW, r.opt.NOCUT, r.t.OFF, r.unit,
         r.t.TABTYP);
  if (r.unit == tpcm.EDUNIT) PRSRET(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  if (r.f.ITFLWN == 0) return;
  FText<100> list;
  // The failed rows are packed as bits counted from FRSTFL: with FRSTFL 5, bit 3 stands for row 7.
  // LODROW turns them into the text printed below.
  LODROW(r.f.NITRFL, r.f.FRSTFL, list);
  // From 26 failures on, the count is worded as a lower bound.
  const std::string_view w = r.f.ITFLWN < 26 ? " " : " at least ";
  write_fmt(r.unit,
            "(/' ++> Note: ',I2,' convergence failure(s) occurred d','uring processing; in particular,'/"
            "'     data associated with',A,'these offset numbers',' may be in error:',1X,A)",
            r.f.ITFLWN, w, list.view());
}

// The page is ejected before IDENT is checked, and the check must stay ahead of per_line_page,
// which indexes kPerLine with it. With NPAG 0 nothing is printed.
void per_line_pages(const Report& r) {
  for (std::int32_t page = 1; page <= r.t.NPAG; ++page) {
    PAGE(r.unit, tpcm.EDUNIT, kReportFileUnit, kPrinterUnit);
    if (r.t.IDENT < 1 || r.t.IDENT > static_cast<std::int32_t>(kPerLine.size())) return;
    per_line_page(r, page);
  }
}

// Writes the six load components of each row, forces in columns 1 to 3 of ARRAY and moments in 4
// to 6. IDENT 21 labels them as vessel axes; the only other value TBLOT1 sends here, 22, as
// global.
void load_table(const Report& r) {
  const std::string ten(10, ' ');
  if (r.t.IDENT == 21) {
    write_text(r.unit, ten + "<--- Vessel-Relative Forces  ---> " + "<--- Vessel-Relative Moments  --->");
    write_text(r.unit, "   Offset    Fvx         Fvy         Fvz         " + std::string("Mvx         Mvy         Mvz"));
  } else {
    write_text(r.unit, ten + "<-------- Global Forces --------> " + " <-------- Global Moments -------->");
    write_text(r.unit, "   Offset    Fgx         Fgy         Fgz         " + std::string("Mgx         Mgy         Mgz"));
  }
  // The labels set in TBLOT1 are eight characters wide when the length caption has two, which
  // keeps the unit captions in place for every kind.
  write_text(r.unit, "  " + r.label + "   --------- (" + r.F + ") ---------         " + "------- (" + r.F + "*" +
                         r.L + ") --------");
  LINES(r.unit, 2);
  for (std::int32_t row = 1; row <= r.NROW; ++row) {
    write_fmt(r.unit, "(A1,F6.1,6(2X,E10.4))", r.marker(row), r.off(row), r.value(1, row), r.value(2, row),
              r.value(3, row), r.value(4, row), r.value(5, row), r.value(6, row));
  }
}

// Prints one 6 x 6 block per offset row. Printed rows are displacements and printed columns are
// loads, the transpose of the usual (load, displacement) layout, as the legend shows.
void stiffness_table(const Report& r) {
  static constexpr std::array<std::string_view, 4> kMatrixKinds{
      "     >>> Raw Mooring Stiffness matrix in ", "     >>> Raw Mooring Stiffness matrix in ",
      "     >>> Symmetrized Stiffness matrix in ", "     >>> Symmetrized Stiffness matrix in "};
  static constexpr std::array<std::string_view, 4> kMatrixAxes{
      "earth-bound system (Gx, Gy, Gz)", "vessel-bound system (Vx, Vy, Vz)", "vessel-bound system (Vx, Vy, Vz)",
      "earth-bound system (Gx, Gy, Gz)"};
  static constexpr std::array<std::string_view, 6> kLegend{
      "| dFx/dx  dFy/dx  dFz/dx  dMx/dx  dMy/dx  dMz/dx  |", "| dFx/dy  dFy/dy  dFz/dy  dMx/dy  dMy/dy  dMz/dy  |",
      "| dFx/dz  dFy/dz  dFz/dz  dMx/dz  dMy/dz  dMz/dz  |", "| dFx/dPx dFy/dPx dFz/dPx dMx/dPx dMy/dPx dMz/dPx |",
      "| dFx/dPy dFy/dPy dFz/dPy dMx/dPy dMy/dPy dMz/dPy |", "| dFx/dPz dFy/dPz dFz/dPz dMx/dPz dMy/dPz dMz/dPz |",
  };
  write_text(r.unit, "");
  // IDENT 23 to 26 map to 0 to 3: raw earth, raw vessel, symmetrized vessel, symmetrized earth.
  // The axes swap order in the second pair, so both name arrays must be kept in step.
  const std::size_t m = static_cast<std::size_t>(r.t.IDENT - 23);
  write_text(r.unit, std::string(kMatrixKinds[m]) + std::string(kMatrixAxes[m]));
  write_text(r.unit, "");
  for (std::string_view l : kLegend) write_text(r.unit, std::string(14, ' ') + std::string(l));
  const bool numbered = r.t.TABTYP == kSpecifiedForce || r.t.TABTYP == kSpecifiedTorque;
  const std::string dashes = " -------------------------------------" + std::string("----------------------------------------");
  const std::string columns = " Column =>  1          2           3" + std::string("            4           5           6");
  for (std::int32_t row = 1; row <= r.NROW; ++row) {
    write_text(r.unit, "");
    write_text(r.unit, dashes);
    write_text(r.unit, columns);
    write_text(r.unit, dashes);
    write_text(r.unit, "  Row");
    if (numbered) {
      write_fmt(r.unit, "('   |',T28,' Offset Number = ',I3)", IROUND(r.off(row)));
    } else {
      write_fmt(r.unit, "('   |',T28,' Offset Value  = ',F8.2,A)", r.off(row), r.suffix);
    }
    write_text(r.unit, "   v");
    write_text(r.unit, "");
    for (std::int32_t i = 1; i <= 6; ++i) {
      // Each displacement owns six consecutive ARRAY columns: row 2, column 3 reads 6 + 3 = 9,
      // which is dFz/dy.
      const std::int32_t c = 6 * (i - 1);
      write_fmt(r.unit, "(I4,1X,6(2X,E10.4))", i, r.value(c + 1, row), r.value(c + 2, row), r.value(c + 3, row),
                r.value(c + 4, row), r.value(c + 5, row), r.value(c + 6, row));
    }
  }
}

}  // namespace restoring

// Prepares the Report, settles the row count and dispatches on IDENT. NROW is changed in the
// caller too, so a later use of it sees the shortened table.
void TBLOT1(const RestoringTable& table, const RestoringOverflows& over, const RestoringOptions& options,
            const OffsetSequences& sequences, const ConvergenceFailures& failures, std::int32_t& NROW) {
  using restoring::caption;
  const std::int32_t n = tpcm.NUNTS;
  restoring::Report r{table, over, options, sequences, failures, NROW, tpcm.IUNIT,
                      caption(n, 5), caption(n + 7, 2), caption(n + 19, 9), "", "", "    "};
  // Joined after construction because it is built from two captions of the same Report.
  r.M = r.F + "*" + r.L;
  const std::int32_t kind = table.TABTYP;
  if (kind == 2 || kind == 3) {
    r.label = " (deg)  ";
    r.suffix = " deg";
  } else if (kind == restoring::kSpecifiedForce || kind == restoring::kSpecifiedTorque) {
    // The suffix is left alone here, since stiffness_table prints these offsets as whole numbers
    // without one.
    r.label = " Number ";
  } else if (restoring::known_kind(kind)) {
    r.label = "  (" + r.L + ")  ";
    r.suffix = " " + r.L + " ";
  } else {
    r.label = "        ";
  }
  if (options.NOCUT == 0) {
    // Keeps the rows before the first overflow. With NOVFLO 8 the count becomes 7; a vertical
    // overflow at row 5 then lowers it to 4, while one at row 10 changes nothing. An overflow in
    // row 1 leaves 0, and the row loops print nothing.
    if (over.OVRFLO == 1) NROW = over.NOVFLO - 1;
    if (over.SPNERR != 0 && over.NVTOFL - 1 < NROW) NROW = over.NVTOFL - 1;
  }
  // Has to follow the cut, because the row loops and the overflow warnings read the count from the
  // Report.
  r.NROW = NROW;
  const std::int32_t id = table.IDENT;
  const bool sectioned = (id >= 21 && id <= 26) || (id >= 94 && id <= 99);
  if (!sectioned) {
    // These pages print their own box, initial conditions and closing notes, so the shared heading
    // and ending are skipped.
    restoring::per_line_pages(r);
    return;
  }
  restoring::section_heading(r);
  if (id >= 94) {
    restoring::summary_table(r);
  } else if (id <= 22) {
    restoring::load_table(r);
  } else {
    // Only IDENT 23 to 26 reach this branch, which keeps the name lookups in range. The return
    // leaves out the overflow warnings, the terminal pause and the failure note.
    restoring::stiffness_table(r);
    return;
  }
  restoring::end_of_table(r);
}

}  // namespace harlox
