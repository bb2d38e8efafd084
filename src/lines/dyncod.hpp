// The wave-frequency dynamic end loads of one line for a given motion of its
// two ends.
//
// The caller puts the complex motion amplitudes of the top end (CAFLD) and
// the far end (CABOT) along the line into CATCOM, with the line's mean state
// in LINCOM (ITYP, DPHLD, TPTEN0, BOTELM) and its derivative tables in
// CATCOM (LINDRV). DYNCOD combines, element by element, the drag dissipation
// and kinetic energy of the line (CATDMP), the elastic and catenary springs
// in series (KELAST, KCATN), for the large-amplitude model the table
// stiffness (FOBLQ), the split of the extension into catenary and elastic
// parts (CATSTR) and the longitudinal elastic waves (LNGWAV); then an
// optional inertial correction of the forces and an optional replacement of
// the forces by the static table's tension change. Results come for the
// stretching (+, names ending in P) and the slackening (-, in M) half cycle.
#pragma once

#include <complex>
#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// DYNCOD's run-long switches.
struct DyncodFlags {
  std::int32_t MAS_TYPE = 2;  // 0 once the catenary inertia is off for the run (creators other than 14, 17, or legacy loads)
  std::int32_t FRSTIM = 1;    // 1 until the inertial-correction warning has been shown
};
extern DyncodFlags dyncod_flags;
void reset_dyncod_flags();

// Line ILIN at the wave frequency WFREQ:
//   TX        work: each element's catenary parameter DPHLD / WETWT (the
//             last weighted element's on return);
//   CATSKP    set true;
//   DIAMFC    stored diameter to length (0.0833 English, 0.001 metric);
//   TFAC      not used;
//   CYCAT*, CYELA*   catenary and elastic parts of the extension, + and -;
//   CTOPF*, CBOTF*   force amplitudes at the top and the far end;
//   STOPF*    quasi-static top tension change of the + and - extension;
//   RANCPT    mean plan distance of each line, by line number;
//   CTOPFIP, CTOPFIM  force at nodes 1..N+1 (written with GETNODEQ);
//   CXTEND_N, C_ADA_END_N  longitudinal and transverse motion of each node in
//             the phase of the extension (node N+1 is 0);
//   XCATP     catenary fraction of the + extension;
//   WRNFLG    the inertial-correction warning may be shown.
// Leaves KELAS, KCTAN, KSTAT, KRAT in CATCOM and QF, QB and the direction
// cosines of the end motions in LINCOM. Node arrays hold 26 entries.
void DYNCOD(const std::int32_t& ILIN, double& TX, logical& CATSKP, const float& WFREQ, const float& DIAMFC,
            const float& TFAC, std::complex<float>& CYCATP, std::complex<float>& CYCATM, std::complex<float>& CYELAP,
            std::complex<float>& CYELAM, std::complex<float>& CTOPFP, std::complex<float>& CBOTFP,
            std::complex<float>& CTOPFM, std::complex<float>& CBOTFM, float& STOPFP, float& STOPFM,
            const float* RANCPT, std::complex<float>* CTOPFIP, std::complex<float>* CTOPFIM,
            std::complex<float>* CXTEND_N, std::complex<float>* C_ADA_END_N, const std::int32_t& GETNODEQ,
            float& XCATP, const logical& WRNFLG);

}  // namespace harlox
