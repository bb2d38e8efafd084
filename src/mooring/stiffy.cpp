/*
 * Fixes the pose, the lines and the mooring tables, and turns FMOOR2 into a callable that varies
 * only with the perturbation. stiffness::columns then calls it once at the base pose and twice per
 * column and matrix, and writes the matrices and archive columns through the pointers bundled in
 * the job. Each evaluation overwrites the same per-line scratch arrays.
 */
#include "mooring/stiffy.hpp"

#include "lines/fmoor2.hpp"
#include "mooring/stiffness_columns.hpp"
#include "platform/units.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "util/matrix.hpp"

namespace harlox {

namespace {

// Per-line results of the evaluations, not kept.
struct LineScratch {
  float TOPTH[kMaxLines], TOPTZ[kMaxLines], TOPTT[kMaxLines], TOPAN[kMaxLines];
  float BOTLIN[kMaxLines], BOTAN[kMaxLines], LINERG[kMaxLines];
};

}  // namespace

void STIFFY(float* STFMXG, float* STFMXV, float* GSTF66, float* VSTF66, const float* ROTDIR, const float& ROTVAL,
            const float& ROTMOD, const float* RVESP, const float& VESANP, const float& ZVESP, const logical& TRIMFL,
            const float* TRIMHL, const float* ZROTV, const std::int32_t& INCVAL, const std::int32_t& NSTIFG,
            const std::int32_t& NSTIFV, const std::int32_t& GSTSYM, const std::int32_t& VSTSYM, const float& EPSRAD,
            const float& EPSDST, const std::int32_t& MINLN, const std::int32_t& MAXLN, const float& XCNTR,
            const float& YCNTR, const float& ZCNTR) {
  // Only two zeros leave here; a request such as 2 still costs the base evaluation in columns,
  // which forms a matrix only for exactly 1.
  if (NSTIFG == 0 && NSTIFV == 0) return;
  float ROTDRP[3];
  GMPRD(ZROTV, ROTDIR, ROTDRP, 2, 2, 1);
  // ZROTV is 2 x 2 and turns just the plan components, so the vertical one is carried over by
  // hand.
  ROTDRP[2] = ROTDIR[2];
  const MooringPose pose{{RVESP[0], RVESP[1]}, VESANP, tpcm.v1.VESAN0, ZVESP,
                         {ROTDRP[0], ROTDRP[1], ROTDRP[2]}, ROTVAL, ROTMOD};
  const MooringTables tables = run_mooring_tables();
  const MooringCentres centres{XCNTR, YCNTR, ZCNTR, XCNTR, YCNTR, ZCNTR};
  LINCOM& L = lincom;
  LineScratch r;
  const MooringLines lines{tpcm.ANGDEP.data(), L.ANGDPP.data(), L.RANC.data(), L.RANCP.data(), L.ZANCP.data(),
                           tpcm.RFLD.data(),   L.LINEID.data(), MINLN,         MAXLN,         kNoLineGeometry,
                           tpcm.TENDON_FLG,    r.TOPTH,         r.TOPTZ,       r.TOPTT,       r.TOPAN,
                           r.BOTLIN,           r.BOTAN,         r.LINERG};
  MooringWarning warn{0, 0, tpcm.EDUNIT, platform::kKeyboardUnit};
  auto eval = [&](std::int32_t DRVFLG, const float* EPS, const float* EPSROT, float* ASMCOR) {
    MooringPerturbation mode{DRVFLG, EPSROT, TRIMHL, TRIMFL, EPS, ASMCOR};
    MooringLoads m{};
    FMOOR2(m, pose, mode, tables, lines, centres, warn);
    return stiffness::loads_of<float>(m);
  };
  // INCVAL counts from 1: with 2, entry (1, 2) goes to archive index 150 + 6 = 156.
  const stiffness::Job<float> job{ZROTV,  TRIMHL, TRIMFL,      tpcm.RFLD.data(), tpcm.NLIN, EPSRAD,
                                  EPSDST, INCVAL, NSTIFG,      NSTIFV,           GSTSYM == 1, VSTSYM == 1,
                                  STFMXG, STFMXV, GSTF66,      VSTF66};
  stiffness::columns(job, eval);
}

}  // namespace harlox
