// The summary tables of an offset sequence: most exposed line (99), its
// energy (96), the hawser (97) and its energy (94), the continuous-
// equilibrium offsets (95) and the total restoring characteristics (98).
#include <array>
#include <string>
#include <string_view>

#include "mooring/restoring_report.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox::restoring {

namespace {

// TABTYP values of the two sequences whose rows are numbered instead of labelled with an offset in
// length or degrees. The specified force (7) prints as a force table, the specified torque (8) as
// a moment table.
constexpr std::int32_t kSpecifiedForce = 7;
constexpr std::int32_t kSpecifiedTorque = 8;

std::string blanks(std::size_t n) { return std::string(n, ' '); }
std::string paren(const std::string& caption) { return "(" + caption + ")"; }
// Three force captions, each followed by a blank.
std::string three(const Report& r) { return paren(r.F) + " " + paren(r.F) + " " + paren(r.F) + " "; }
// Reads the global record, not the Report, so tpcm must still hold the case being printed when
// summary_table runs.
bool buoy() { return tpcm.v1.IARCO == 1; }
bool numbered(const Report& r) { return r.t.TABTYP == kSpecifiedForce || r.t.TABTYP == kSpecifiedTorque; }

void lines_of(const Report& r, std::initializer_list<std::string> lines) {
  for (const std::string& l : lines) write_text(r.unit, l);
}

// Nine of the ten note lines: the last sentence runs on into kForceNoteLast, which
// most_exposed_line therefore writes straight after these.
constexpr std::array<std::string_view, 9> kForceNote{
    "",
    " >>> Table Notes:",
    "",
    "     For \"continuous offset\" sequences, the \"Total Restoring Force\" is",
    "     defined as the component of *Net* mooring force along the instantaneous",
    "     offset vector (i.e., the displacement vector from the initial CG",
    "     location to the CG location at the translated/rotated location/orientation",
    "     in question). The instantaneous offset vector is *not* in general",
    "     parallel to the net force vector and may also differ in direction from",
};
constexpr std::string_view kForceNoteLast = "     one offset row to the next in a sequence.";
constexpr std::array<std::string_view, 7> kMomentNote{
    "",
    " >>> Table Notes:",
    "",
    "     For \"continuous offset\" sequences, the \"Total Restoring Moment\" is",
    "     defined as the component of *Net* mooring moment along the applied ",
    "     torque vector and will therefore point in the same direction from",
    "     one offset row to the next in a sequence.",
};

// Headers of the most exposed line (A rotational, C specified force, D
// specified torque, E translational) and of the hawser (B).
void header_a(const Report& r) {
  const std::string t = r.t.TABTYP == 2 ? "Total Yaw" : "  Total  ";
  // The captions are spaced to fit the rows of most_exposed_line: marker 1, offset 6, gap 2, line
  // number 2 and three tensions of 9 end at column 38, so the length field fills columns 41 to 48
  // beneath Unstretched, which starts at column 40. Changing a width in the row format means
  // changing the blanks here too.
  lines_of(r, {blanks(39) + "Unstretched" + blanks(3) + "Anchor Forces" + blanks(4) + t,
               blanks(15) + "-- Fairlead Tensions --" + blanks(2) + "Suspended" + blanks(4) + "Rel. to" + " Bottom" +
                   blanks(3) + "Restoring",
               " Offset" + blanks(2) + "Line" + blanks(3) + "Total   Horiz.  Vert." + blanks(4) + "Length" +
                   blanks(3) + "<Parallel> <Perp.>" + blanks(3) + "Moment",
               blanks(2) + "(deg)" + blanks(3) + "#" + blanks(4) + three(r) + blanks(3) + paren(r.L) + blanks(6) +
                   paren(r.F) + blanks(2) + paren(r.F) + blanks(2) + paren(r.M)});
}

void header_b(const Report& r) {
  // The fill is worked out from the text already in the line: Net with its blanks is 7 characters,
  // so 42 more follow and Vessel Forces starts at column 50, above the two bottom-force columns of
  // the hawser rows.
  std::string first = "    Net";
  first += blanks(49 - first.size()) + "Vessel Forces" + blanks(7) + "Total";
  lines_of(r, {first, "   Vessel    Buoy    -- Buoy-End Tensions --    " + std::string("Rel. to  Bottom    Restoring"),
               "   Offset   Offset    Total   Horiz.  Vert." + std::string("    <Parallel> <Perp.>    Force"),
               blanks(4) + paren(r.L) + blanks(5) + paren(r.L) + blanks(4) + three(r) + blanks(3) + paren(r.F) +
                   blanks(3) + paren(r.F) + blanks(3) + paren(r.F)});
}

// Lines 1 to 3 of header E, with b the label over the tensions.
void header_e_top(const Report& r, const std::string& b) {
  // The caller adds the fourth line with header_e_units. The label b has to be six characters,
  // blank or not, so that the tension caption starts at column 16 as in headers A and D.
  lines_of(r, {blanks(39) + "Unstretched" + blanks(3) + "Anchor Forces" + blanks(7) + "Total",
               b + blanks(9) + "-- Fairlead Tensions --" + blanks(2) + "Suspended" + blanks(4) + "Rel. to" + " Bottom" +
                   blanks(4) + "Restoring",
               " Offset" + blanks(2) + "Line" + blanks(3) + "Total   Horiz.  Vert." + blanks(4) + "Length" +
                   blanks(4) + "<Parallel> <Perp.>" + blanks(4) + "Force"});
}

// The offset caption has to be ten characters so that # falls in column 11, over the last digit of
// the line number. The number caption gives 7 + 3, and the length caption 2 + 4 + 4 with a
// two-character L.
std::string header_e_units(const Report& r, const std::string& offset) {
  return offset + "#" + blanks(4) + three(r) + blanks(3) + paren(r.L) + blanks(6) + paren(r.F) + blanks(3) +
         paren(r.F) + blanks(3) + paren(r.F);
}

void header_d(const Report& r) {
  lines_of(r, {blanks(39) + "Unstretched" + blanks(3) + "Anchor Forces" + blanks(6) + "Total",
               blanks(15) + "-- Fairlead Tensions --" + blanks(2) + "Suspended" + blanks(4) + "Rel. to" + " Bottom" +
                   blanks(3) + "Restoring",
               " Offset" + blanks(2) + "Line" + blanks(3) + "Total   Horiz.  Vert." + blanks(4) + "Length" +
                   blanks(3) + "<Parallel> <Perp.>" + blanks(3) + "Moment",
               " Number" + blanks(3) + "#" + blanks(4) + three(r) + blanks(3) + paren(r.L) + blanks(6) + paren(r.F) +
                   blanks(2) + paren(r.F) + blanks(2) + paren(r.M)});
}

// Tables 99 and 97 share this choice, and the order of the tests matters: a rotational table takes
// header A before IDENT is looked at, and IDENT 97 takes header B before a specified force or
// torque is considered.
void exposed_line_header(const Report& r) {
  if (r.rotational()) {
    header_a(r);
  } else if (r.t.IDENT == 97) {
    header_b(r);
  } else if (r.t.TABTYP == kSpecifiedForce) {
    header_e_top(r, blanks(6));
    write_text(r.unit, header_e_units(r, " Number" + blanks(3)));
  } else if (r.t.TABTYP == kSpecifiedTorque) {
    header_d(r);
  } else {
    header_e_top(r, buoy() ? "  Buoy" : blanks(6));
    write_text(r.unit, header_e_units(r, blanks(2) + paren(r.L) + blanks(4)));
  }
}

void hawser_line(const Report& r) {
  const std::int32_t t = tpcm.HAWSTP;
  // HAWSTP is checked against 1 to kMaxTables before it indexes TOTLN. Outside that range the line
  // is still written, with the type number as it stands and a length of zero.
  const float length = t >= 1 && t <= kMaxTables ? lincom.TOTLN(t) : 0.0f;
  write_fmt(r.unit, "(6X,'>>> Line Number ',I3,', Line Type ',I3,', Unstretched Length:',F7.2,1X,A,' <<<')",
            tpcm.HAWSLN, t, length, r.L);
}

void most_exposed_line(const Report& r) {
  if (r.t.TABTYP == kSpecifiedForce) {
    for (std::string_view l : kForceNote) write_text(r.unit, l);
    write_text(r.unit, kForceNoteLast);
    write_text(r.unit, "");
  } else if (r.t.TABTYP == kSpecifiedTorque) {
    for (std::string_view l : kMomentNote) write_text(r.unit, l);
    write_text(r.unit, "");
  }
  // The buoy title is 11 characters longer, so it starts 5 columns further left (13 blanks for 18)
  // and stays centred to within a column.
  write_text(r.unit, buoy() ? blanks(13) + "----  Most Exposed Line Characteristics: Buoy Data  ----"
                            : blanks(18) + "----  Most Exposed Line Characteristics  ----");
  LINES(r.unit, 2);
  exposed_line_header(r);
  LINES(r.unit, 1);
  for (std::int32_t row = 1; row <= r.NROW; ++row) {
    // Columns 1 to 8 of ARRAY are, in order, the line number, the total, horizontal and vertical
    // tension, the suspended length, the parallel and perpendicular anchor force, and the
    // restoring force or moment. The line number is held as a float like the rest, though its
    // field is I2.
    write_fmt(r.unit, "(A1,F6.1,2X,I2,3F9.2,2X,F8.1,2X,F8.2,1X,F8.2,2X,ES11.3)", r.marker(row), r.off(row),
              r.value(1, row), r.value(2, row), r.value(3, row), r.value(4, row), r.value(5, row), r.value(6, row),
              r.value(7, row), r.value(8, row));
  }
}

void hawser(const Report& r) {
  write_text(r.unit, blanks(18) + "-------     Hawser Characteristics     ------");
  write_text(r.unit, "");
  hawser_line(r);
  LINES(r.unit, 2);
  exposed_line_header(r);
  LINES(r.unit, 1);
  for (std::int32_t row = 1; row <= r.NROW; ++row) {
    write_fmt(r.unit, "(A1,2F8.2,3F9.2,2X,F8.2,1X,F8.2,2X,ES11.3)", r.marker(row), r.off(row) + r.value(1, row),
              r.off(row), r.value(2, row), r.value(3, row), r.value(4, row), r.value(6, row), r.value(7, row),
              r.value(8, row));
  }
}

void exposed_line_energy(const Report& r) {
  const bool b = buoy();
  write_text(r.unit, b ? blanks(13) + "----  Most Exposed Line Potential Energy: Buoy Data  ----"
                       : blanks(18) + "----  Most Exposed Line Potential Energy  ----");
  LINES(r.unit, 2);
  // The alternatives of each caption have equal widths, six characters for the label and ten each
  // for the total and the offset, so one set of blanks serves all cases.
  const std::string label = b ? "  Buoy" : blanks(6);
  const std::string total = b ? "Total Buoy" : "Total Moor";
  const std::string offset = numbered(r) ? " Number" + blanks(3) : blanks(2) + paren(r.L) + blanks(4);
  lines_of(r, {blanks(39) + "Unstretched     Line       " + total,
               label + blanks(9) + "-- Fairlead Tensions --" + blanks(2) + "Suspended    Potential     Potential",
               " Offset" + blanks(2) + "Line" + blanks(3) + "Total   Horiz.  Vert." + blanks(4) +
                   "Length       Energy        Energy",
               offset + "#" + blanks(4) + three(r) + blanks(3) + paren(r.L) + blanks(6) + paren(r.E) + blanks(3) +
                   paren(r.E)});
  LINES(r.unit, 1);
  for (std::int32_t row = 1; row <= r.NROW; ++row) {
    // Seven values follow the offset, against eight in table 99: after the suspended length,
    // columns 6 and 7 hold the line's energy and the total energy instead of the anchor forces.
    write_fmt(r.unit, "(A1,F6.1,2X,I2,3F9.2,2X,F8.1,2ES14.3)", r.marker(row), r.off(row), r.value(1, row),
              r.value(2, row), r.value(3, row), r.value(4, row), r.value(5, row), r.value(6, row), r.value(7, row));
  }
}

void hawser_energy(const Report& r) {
  write_text(r.unit, blanks(18) + "-------     Hawser Energy Characteristics     ------");
  write_text(r.unit, "");
  hawser_line(r);
  LINES(r.unit, 2);
  std::string first = "    Net";
  // Filled as in header B: 47 - 7 = 40 blanks, so the energy captions begin at column 48, inside
  // the first ES12.3 field, which spans columns 45 to 56.
  first += blanks(47 - first.size()) + " Hawser       Buoy       System";
  lines_of(r, {first, "   Vessel    Buoy    -- Buoy-End Tensions --   " + std::string("Potential   Potential   Potential"),
               "   Offset   Offset    Total   Horiz.  Vert." + std::string("     Energy      Energy      Energy"),
               blanks(4) + paren(r.L) + blanks(5) + paren(r.L) + blanks(4) + three(r) + blanks(2) + "-------    " +
                   paren(r.E) + "    -------"});
  LINES(r.unit, 1);
  for (std::int32_t row = 1; row <= r.NROW; ++row) {
    write_fmt(r.unit, "(A1,2F8.2,3F9.2,3ES12.3)", r.marker(row), r.value(1, row), r.off(row), r.value(2, row),
              r.value(3, row), r.value(4, row), r.value(5, row), r.value(6, row), r.value(7, row));
  }
}

void equilibrium_offsets(const Report& r) {
  write_text(r.unit, "");
  std::string first = blanks(32) + "----  C.G. Offset ----   " + "--- Angular Offset ---";
  lines_of(r, {first, "Offset  Force    Moment                (" + r.L + ")                     (deg)",
               "Number (" + r.F + ") (" + r.E + ")    Gx        Gy        Gz     Pitch    Roll    Yaw", ""});
  for (std::int32_t row = 1; row <= r.NROW; ++row) {
    // This format has no marker field, unlike the other tables. After the force and the moment
    // come three C.G. offsets and then the angles in the order pitch, roll, yaw, whereas the
    // moment columns of table 98 put roll first.
    write_fmt(r.unit, "(I3,1X,2ES10.2,3F10.3,3F8.2)", r.off(row), r.value(1, row), r.value(2, row), r.value(3, row),
              r.value(4, row), r.value(5, row), r.value(6, row), r.value(7, row), r.value(8, row));
  }
}

void restoring_banner(const Report& r) {
  // The 31 plus signs match the 31 characters of the first title line. The shorter lines are
  // centred between them: the second, with 26 characters, starts two columns further in, and the
  // buoy line, with 17, seven columns further in.
  const std::string plus = blanks(25) + std::string(31, '+');
  lines_of(r, {plus, "", blanks(25) + "Total Restoring Characteristics", blanks(27) + "and Cross-Coupling Summary", ""});
  if (buoy()) lines_of(r, {blanks(32) + ">>> Buoy Data <<<", ""});
  lines_of(r, {plus, ""});
}

void moment_header(const Report& r) {
  const bool torque = r.t.TABTYP == kSpecifiedTorque;
  const std::string t = r.t.TABTYP == 2 ? "Total Yaw" : "  Total  ";
  // Both captions are nine characters (6 + 3 and 5 + 4), so the moment unit begins at the same
  // column for numbered rows and for rows in degrees.
  const std::string offset = torque ? "Number" + blanks(3) : "(deg)" + blanks(4);
  lines_of(r, {blanks(14) + t + blanks(2) + "---- Induced Moments ----" + blanks(3) + "  Vessel-Relative Forces ",
               blanks(14) + "Restoring                       ",
               blanks(4) + "Offset" + blanks(5) + "Moment" + blanks(4) + "Roll      Pitch       Yaw" + blanks(4) +
                   " Surge    Sway    Heave",
               blanks(4) + offset + paren(r.M) + blanks(2) + "------  " + paren(r.M) + "  -----" + blanks(3) +
                   " ------- " + paren(r.F) + " --------"});
}

void force_header(const Report& r) {
  // Nine characters either way, 7 + 2 for numbered rows and 2 + 4 + 3 for a length, which keeps
  // the force unit in place.
  const std::string offset = r.t.TABTYP == kSpecifiedForce ? " Number" + blanks(2) : blanks(2) + paren(r.L) + blanks(3);
  lines_of(r, {blanks(10) + "Total" + blanks(3) + "---- Induced Moments ----" + blanks(4) +
                   "---- Vessel-Relative Forces ----",
               blanks(8) + "Restoring" + blanks(2) + blanks(25) + blanks(3) + "Orthogonal",
               " Offset" + blanks(3) + "Force" + blanks(4) + "Roll      Pitch      Yaw" + blanks(4) + "to Offset" +
                   blanks(2) + "Surge   Sway    Heave",
               offset + paren(r.F) + blanks(2) + "-------- " + paren(r.M) + " -----" + blanks(4) + "------------ " +
                   paren(r.F) + "------------"});
}

void total_restoring(const Report& r) {
  restoring_banner(r);
  LINES(r.unit, 1);
  // One test picks both the header and the row format, because they must agree: moment rows take
  // seven values, while force rows take eight, the extra one being the force orthogonal to the
  // offset in column 5.
  const bool moments = r.rotational() || r.t.TABTYP == kSpecifiedTorque;
  if (moments) {
    moment_header(r);
  } else {
    force_header(r);
  }
  LINES(r.unit, 2);
  for (std::int32_t row = 1; row <= r.NROW; ++row) {
    if (moments) {
      // The moment header is indented by four columns, so the marker is padded to four characters
      // here instead of coming from r.marker, which gives one.
      write_fmt(r.unit, "(A4,F6.1,2X,ES11.3,3ES10.2,2F8.1,F9.1)", r.overflow_row(row) ? ">   " : "    ", r.off(row),
                r.value(1, row), r.value(2, row), r.value(3, row), r.value(4, row), r.value(5, row), r.value(6, row),
                r.value(7, row));
    } else {
      write_fmt(r.unit, "(A1,F6.1,F8.1,3ES10.2,F8.1,3F9.1)", r.marker(row), r.off(row), r.value(1, row),
                r.value(2, row), r.value(3, row), r.value(4, row), r.value(5, row), r.value(6, row), r.value(7, row),
                r.value(8, row));
    }
  }
}

}  // namespace

void summary_table(const Report& r) {
  switch (r.t.IDENT) {
    case 99:
      most_exposed_line(r);
      break;
    case 97:
      hawser(r);
      break;
    case 96:
      exposed_line_energy(r);
      break;
    case 94:
      hawser_energy(r);
      break;
    case 95:
      equilibrium_offsets(r);
      break;
    // Takes 98 and also any IDENT without a case of its own, so an unlisted number prints the
    // total restoring characteristics instead of nothing.
    default:
      total_restoring(r);
      break;
  }
}

}  // namespace harlox::restoring
