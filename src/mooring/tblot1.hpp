// One table of the restoring-characteristics report of a moored body: the
// rows of an offset sequence (one equilibrium each) laid out with a section
// heading, unit captions, the offset-type box, overflow markers, and the
// warnings and convergence-failure notes of the sequence.
//
// IDENT chooses the table: 94-99 the summary tables of a sequence (most
// exposed line, its energy, hawser and hawser energy, continuous-equilibrium
// offsets, total restoring characteristics), 1-13 the per-line tables (eight
// lines a page), 21-22 the net loads, 23-26 the stiffness matrices. TABTYP
// (1-8) is the kind of offset sequence. The report goes to the case's IUNIT.
#pragma once

#include <cstdint>

namespace harlox {

// Arguments 1-6: the table.
struct RestoringTable {
  const float* OFF;     // offset value of each row, from 1 (entries NOVFLO and NVTOFL too)
  const float* ARRAY;   // ARRAY(c, r): column c (1-150) of row r, 150 values a row
  std::int32_t IDENT;   // table selector
  std::int32_t TABTYP;  // kind of offset sequence: 1 lateral, 2 yaw, 3 oblique axis, 4 vertical, 5 oblique, 6 user file, 7 specified force, 8 specified torque
  std::int32_t IREP;    // number of the sequence within its kind (selects the box's entries)
  std::int32_t NPAG;    // pages of a per-line table
  std::int32_t HEADING = 0;  // kind whose section heading, box and axis lines are printed above the table; 0: TABTYP's
};

// Arguments 7-12: the first overflow of the sequence.
struct RestoringOverflows {
  std::int32_t OVRFLO;  // 1 when a line left its lateral interpolation table
  std::int32_t BADLIN;  // that line
  std::int32_t NOVFLO;  // row of the first lateral overflow
  std::int32_t SPNERR;  // nonzero when a fairlead left the vertical span
  std::int32_t VRTBAD;  // that fairlead (line number)
  std::int32_t NVTOFL;  // row of the first vertical overflow
};

// Arguments 13-17.
struct RestoringOptions {
  std::int32_t AUXDSP;  // 1 prints the initial-offset line
  std::int32_t MTCHFT;  // 1: the box of a specified-force sequence shows the moment axis
  std::int32_t FCVES;   // force direction axes: 0 global, else vessel
  std::int32_t TQVES;   // moment axes: 0 global, else vessel
  std::int32_t NOCUT;   // 0 ends the table before the first overflow row; else every row, overflow rows marked
};

// Arguments 18-30: the sequences of every kind (by sequence number IREP).
struct OffsetSequences {
  const float* PHIL;    // (10) plan-view offset direction of each lateral sequence, degrees
  const float* PHIY;    // (2) rotation sense of each yaw sequence: 1 counter-clockwise
  float XINIT;          // initial offset, global x
  float YINIT;          // initial offset, global y
  float ZINIT;          // initial offset, global z
  float YWINIT;         // initial yaw offset
  const float* OBLVEC;  // (3, 10) axis of each oblique-axis sequence
  const float* OBLPTY;  // (10) sense of each oblique-axis sequence: 1 advancing screw
  const float* FAPPNT;  // (3) force application point, vessel axes
  const float* FRCVEC;  // (3, sequences) force direction of each specified-force sequence
  const float* TRQVEC;  // (3, sequences) torque axis of each specified-torque sequence
  const float* RCTDIR;  // (3, 10) direction of each oblique rectilinear or user-file sequence
  const float* ROTCTR;  // (3) origin of the rotation axes, vessel coordinates
};

// Arguments 31-33: the rows whose equilibrium search failed.
struct ConvergenceFailures {
  std::int32_t FRSTFL;  // first failed row
  std::int32_t ITFLWN;  // failed rows counted
  std::int32_t NITRFL;  // bit k for row FRSTFL + k - 1
};

// Prints the table; NROW (argument 34) may be cut to the rows before the
// first overflow (NOCUT 0). A TABTYP outside 1-8 has no title line, box,
// rotation-axes or moment-centre lines; an IDENT outside the catalogue costs
// one page eject.
void TBLOT1(const RestoringTable& table, const RestoringOverflows& over, const RestoringOptions& options,
            const OffsetSequences& sequences, const ConvergenceFailures& failures, std::int32_t& NROW);

}  // namespace harlox
