// The double-precision path of the mooring stiffness matrices: STFDP2, the
// twin of STIFFY with every intermediate value in double precision; FMRDP2,
// the smaller double-precision mooring-force sweep it calls; and DOBLEP,
// which widens a single-precision array.
//
// FMRDP2 differs from FMOOR2 on purpose: the rotation axis is used as passed
// (not turned by the reference heading), each line's load comes from its own
// table lookup with the vertical force -H tan(a) when |H/T| >= 0.2 and
// -sign(a) sqrt(T^2 - H^2) otherwise, a fairlead outside the span always
// warns (tendon moorings too), a single-point mooring has no yaw moments, and
// there are no energies, per-line results or pose angles.
#pragma once

#include <cstdint>

#include "lines/fmoor2.hpp"
#include "util/logical.hpp"

namespace harlox {

// Totals of the sweep and the two rotation matrices of the pose.
struct MooringLoadsDP {
  double FGXMOR, FGYMOR, FGZMOR;  // total force, earth axes
  double TGXMOR, TGYMOR, TGZMOR;  // total moment about the moment centre, earth axes
  double FVXMOR, FVYMOR, FVZMOR;  // total force, vessel axes
  double TVXMOR, TVYMOR, TVZMOR;  // total moment, vessel axes
  double ROTVO[9];                // vessel axes into the frame of the rotation axis
  double ZROTL[9];                // the turn by the rotation angle about that axis
};

struct MooringPoseDP {
  double RVES[2];    // plan offset of the rotation centre, earth axes
  double VESANG;     // heading, radians
  double VESAN0;     // reference heading, radians
  double ZVES;       // vertical offset of the rotation centre
  double ROTDIR[3];  // unit rotation axis, used as passed
  double ROTVAL;     // rotation angle, degrees
  double ROTMOD;     // factor on the axis printed in the warning
};

struct MooringPerturbationDP {
  std::int32_t DRVFLG = kMoorPlain;  // 0 plain, 1 body-axes, 2 earth-axes perturbation, 3 accumulate ASMCOR
  const double* EPSROT = nullptr;    // perturbation rotation, 3 x 3
  const double* TRIMHL = nullptr;    // trim and heel rotation, 3 x 3
  logical TRIMFL = 0;                // 1 with a static trim or heel
  const double* EPS = nullptr;       // perturbation translation (elements 1-3)
  double* ASMCOR = nullptr;          // load-induced rotational stiffness, 3 x 3 (mode 3)
};

// Tables in storage order: row fastest, 90 rows a layer, 29 layers a table.
struct MooringTablesDP {
  const double* HLOAD;   // horizontal load of each row
  std::int32_t MIDLYR;   // layer of zero vertical displacement
  double DLAYER;         // layer spacing
  std::int32_t NLAYER;   // layers in use
  float ZSPAN;           // vertical span of the layers (single precision, as the case holds it)
  const double* ANCDST;  // anchor distance
  const double* TOPTEN;  // top tension
  const double* TOPANG;  // top angle, radians
  std::int32_t NTAB;     // rows in use
};

// By line number from 1.
struct MooringLinesDP {
  const double* ANGDEP;        // direction fairlead to anchor in the reference pose, degrees
  double* ANGDPP;              // direction stored with IEQSET 2, degrees
  const double* RANC;          // plan distance fairlead to anchor in the reference pose
  double* RANCP;               // plan distance stored with IEQSET 2
  double* ZANCP;               // vertical fairlead displacement stored with IEQSET 2
  const double* RFLD;          // fairleads (x, y, z), vessel axes, 3 per line
  const std::int32_t* LINEID;  // table number, plus kLineExcluded for an excluded line
  std::int32_t MINLN, MAXLN;   // lines evaluated
  std::int32_t IEQSET;         // 2 stores each line's geometry
  logical LSPM;                // single-point mooring: no yaw moments
};

struct MooringCentresDP {
  double XMCTR, YMCTR, ZMCTR;     // moment centre, vessel axes
  double ROTCTX, ROTCTY, ROTCTZ;  // rotation centre, vessel axes
};

void FMRDP2(MooringLoadsDP& out, const MooringPoseDP& pose, const MooringPerturbationDP& mode,
            const MooringTablesDP& tables, const MooringLinesDP& lines, const MooringCentresDP& centres,
            MooringWarning& warn);

// XDP(i) = X(i) for i = 1..N (nothing for N <= 0).
void DOBLEP(const float* X, double* XDP, const std::int32_t& N);

// STIFFY's arguments and results, in double precision throughout; a matrix
// is symmetrized when its flag is nonzero. The working copies of the tables
// are made on every call.
void STFDP2(float* STFMXG, float* STFMXV, float* GSTF66, float* VSTF66, const float* ROTDIR, const float& ROTVAL,
            const float& ROTMOD, const float* RVESP, const float& VESANP, const float& ZVESP, const logical& TRIMFL,
            const float* TRIMHL, const float* ZROTV, const std::int32_t& INCVAL, const std::int32_t& NSTIFG,
            const std::int32_t& NSTIFV, const std::int32_t& GSTSYM, const std::int32_t& VSTSYM, const float& EPSRAD,
            const float& EPSDST, const std::int32_t& MINLN, const std::int32_t& MAXLN, const float& XCNTR,
            const float& YCNTR, const float& ZCNTR);

}  // namespace harlox
