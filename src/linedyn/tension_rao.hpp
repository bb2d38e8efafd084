// The wave-frequency solution of one line at one wave frequency: the line
// solver (DYNCOD) runs at the three fairlead hinge amplitude levels (when
// hinge statistics are wanted) and then at the wave amplitude of the
// frequency; the results become the line's tension transfer functions in
// ENDCOM, the hinge and catenary-angle transfer functions that the hinge
// statistics integrate, the tension spectral densities of the frequency
// and, in the net-load pass, the line's share of the net vessel force and
// moment transfer functions.
//
// The line ILIN, the frequency IW, the pass, the end-point motions of the
// frequency and the line's mean state are read from the work values of the
// DYNLIN call; RANCPT is DYNLIN's horizontal fairlead-to-anchor distance per
// line. Nothing is allocated.
#pragma once

#include <complex>
#include <cstdint>

#include "lines/dyncod.hpp"

namespace harlox {

struct DynlinWork;

// The line solver of the step: DYNCOD, unless a test stands in a solver
// whose results have a closed form.
using LineSolver = decltype(&DYNCOD);
struct LineSolverSeam {
  LineSolver solve;  // called for every line solution of the step
};
extern LineSolverSeam line_solver_seam;
void reset_line_solver_seam();

// Everything for frequency IW of line ILIN, in order: a frequency whose wave
// amplitude ENDCOM WVAMP is not positive gets zero spectral densities and
// zero hinge and catenary-angle transfer functions and nothing else;
// otherwise the hinge levels (DOHINGE), the solution at WVAMP, the spectral
// densities, the ENDCOM stores and the net loads (pass 2).
void line_frequency_step(DynlinWork& work, const float* RANCPT);

// The steps of line_frequency_step, each usable alone.

// What a skipped frequency leaves: 0 in its tension densities, its wave
// density of the heading and its hinge and catenary-angle transfer functions
// (never the previous line's values).
void clear_skipped_frequency(DynlinWork& work);

// DYNCOD at the hinge levels SIGWAV_AMP, 2 SIGWAV_AMP and GAUSFK SIGWAV_AMP:
// hinge angles, relative axial motion and catenary swing at level 1, the
// in-plane catenary angle and the catenary share of the axial motion at
// every level. A zero span or a zero level amplitude gives 0.
void hinge_level_solutions(DynlinWork& work, const float* RANCPT);

// DYNCOD at the wave amplitude WVAMP of the frequency; its results stay in
// the work values.
void line_solution_at_wave_amplitude(DynlinWork& work, const float* RANCPT);

// The tension transfer functions and quasi-static changes of the frequency
// into ENDCOM (CFTOPP ... STFARM).
void store_tension_raos(DynlinWork& work);

// Pass 2 (not for the hawser of a creator-13 case): the line's plus-side and
// slack-limited minus-side share of the net vessel force and moment
// transfer functions CFXMAX ... CTZMIN.
void add_net_load_raos(DynlinWork& work);

// The minus-side top tension that the net loads use: CTOPFM, unless the
// inertial correction is off (INRLFG 0) and its amplitude exceeds the mean
// top tension TPTEN0, when it keeps its phase and takes the amplitude
// TPTEN0 - HMEAN FMIN_QZ(ENDACC, QF), ENDACC being the relative axial end
// acceleration in g.
std::complex<float> slack_limited_minus_tension(const std::complex<float>& CTOPFM, float WVAMP,
                                                const std::complex<float>& CRTOPZ, const std::complex<float>& CRBOTZ,
                                                float PERIOD);

}  // namespace harlox
