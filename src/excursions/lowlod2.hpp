// The second-variant low-frequency line-load stage: at the one-sigma,
// two-sigma and storm-extreme excursions of the vessel it finds the extreme
// offsets and turnaround poses, the net vessel loads and line loads there,
// each line's tension at the six offset cases for the wave-frequency stages,
// the bounding region of a single-point mooring, and prints report section
// VI ("Low-Frequency Maximum/Minumum Line Loads Summary").
//
// Called once by the legacy low-frequency report after its sections III to V,
// with the report file and the buoy-table file already open (IUNIT 1) and the
// mode records' variances already turned into standard deviations.
// Everything it computes is stored in OUTCOM, LINCOM and EQUILB; the report
// goes to IUNIT, pausing only on the screen and never in a silent run.
#pragma once

#include "excursions/lowlod2_work.hpp"

namespace harlox {

// The stage. A back request at a table pause recomputes and reprints all
// three levels; one at the closing pause reprints the closing page only.
void LOWLOD2();

// Set-up that a restart of the level loop does not repeat: the labels,
// YAW_COR_FAC, ROTVES from the case's trim and heel, ITYP1, NUMSIG and SIGSEL.
void lowlod2_labels_and_attitude(Lowlod2Work& W);

// Set-up at each (re)start of the level loop: VESGLB and GLBSLM for the
// tracked body's heading (the buoy's in the buoy configuration), and
// EQUILB SIG_LF_RL, SIG_LF_PT cleared.
void lowlod2_level_loop_frame(Lowlod2Work& W);

// One pass of the level loop for level W.LFINDEX: extreme offsets, the
// level's page and title when printed, snapshot loads, the buoy pass and
// both side passes with their tables. Returns true when the user asked to
// go back at one of the level's table pauses.
bool lowlod2_level_pass(Lowlod2Work& W);

}  // namespace harlox
