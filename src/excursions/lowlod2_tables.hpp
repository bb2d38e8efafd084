// Section VI of the legacy low-frequency report and the line states behind
// it: each line's quasi-static state at a level's extreme and at its
// snapshots, stored for the wave-frequency stages; the tension warnings; the
// line-load tables; the ordering of the two sides and the mean-state copies
// after the level loop; and the closing page with the bounding region, the
// snapshot notes and the net vessel loads, including the mean load.
#pragma once

#include <cstdint>
#include <string_view>

#include "excursions/lowlod2_work.hpp"

namespace harlox {

// The quasi-static state of one line at one anchor configuration.
struct Lowlod2LineState {
  float FLDANC;        // horizontal fairlead-to-anchor distance, length
  float PLNANG;        // plan angle of the line, degrees
  float ZANCQ;         // vertical fairlead offset, length
  float DZTOT;         // vertical fairlead-to-anchor offset, length
  float HMEAN;         // horizontal line load, force
  float TTEN;          // top tension, force
  float TANG;          // top angle, radians
  float BANG;          // bottom angle, radians
  float BLEN;          // grounded length, length
  float BTEN;          // bottom tension before the friction deduction, force
  float FTEN;          // seabed friction force, force
  float FZTOP;         // vertical force at the top, force (catenary method)
  std::int32_t MIN;    // table row found by the search
  std::int32_t ILAYER; // layer of the evaluation
};

// The section title block (three lines) on the report unit.
void lowlod2_section_title(std::int32_t IUNIT);

// The level heading of level W.LFINDEX and side W.PLSMIN.
void lowlod2_level_heading(const Lowlod2Work& W);

// The seven-line column header; TUGFLD names the two tension columns.
void lowlod2_column_header(std::int32_t IUNIT, std::int32_t NUNTS, std::string_view TUGFLD);

// The note that precedes the storm level's second snapshot.
void lowlod2_snapshot_note(const Lowlod2Work& W);

// The state of line I at snapshot ISNAP (1 the level's extreme, 2 the chosen
// turnaround) of the current level and side: anchor configuration, table or
// catenary evaluation, bottom tension, node arrays (ISNAP 1 with node output;
// the lateral fairlead offset is 0; at ISNAP 2 the same element solution,
// its nodes not kept), and the two tension warnings.
void lowlod2_line_state(Lowlod2Work& W, std::int32_t I, std::int32_t ISNAP, Lowlod2LineState& S);

// Levels 5 and 6 of line I (storm level, plus side, first snapshot): the
// line at ENSDMM and at ENSDMS, with the vertical offset ZANCQ, stored on
// both sides.
void lowlod2_ensemble_levels(Lowlod2Work& W, std::int32_t I, float ZANCQ);

// The stores of line I's state S at snapshot ISNAP of the current level and
// side (and, storm level plus side, levels 5 and 6).
void lowlod2_store_line_state(Lowlod2Work& W, std::int32_t I, std::int32_t ISNAP, const Lowlod2LineState& S);

// One line's row of a table; an excluded line prints zeros.
void lowlod2_line_row(const Lowlod2Work& W, std::int32_t I, const Lowlod2LineState& S);

// Section VI work of the current level and side: heading, the two snapshots'
// evaluations, stores and (for printed levels) tables, with the pause after
// each printed table on the screen. Returns true when the user went back.
bool lowlod2_side_tables(Lowlod2Work& W);

// After the level loop: the mean state copied into case 4 of REXTRM, ZEXTRM,
// TQSRAN and BQSRAN (the sides ordered first by order_excursion_sides).
void lowlod2_mean_case();

// The net mooring load at the mean position, with the current on the lines
// and the user forces, into OUTCOM FXMEAN .. TZMEAN (force in global axes,
// moment in earth-vertical axes at the heading): evaluated in every run,
// whether or not the page is printed.
void lowlod2_mean_load(const Lowlod2Work& W);

// FXMEAN .. TZMEAN turned into the vessel's deck axes (force at the mean
// row's heading, both by the transpose of ROTVES), the axes of the vessel
// table and of the snapshot loads, and kept there and in LFVARR(., 13).
void lowlod2_mean_vessel_axes(const Lowlod2Work& W);

// The closing page of section VI: title, bounding region (single-point
// mooring), the mean load, snapshot notes and the two net load tables.
void lowlod2_closing_page(const Lowlod2Work& W);

// The closing part after the level loop: ordering, case-4 copies, mean load
// (and, with LOWMOT non-zero, the closing page), the mean load turned into
// deck axes, and the page's pause; repeated while the user goes back at that
// pause.
void lowlod2_closing(Lowlod2Work& W);

}  // namespace harlox
