// The six-degree-of-freedom mooring load of the line tables on one body in a
// displaced and rotated pose, with the lines' tensions, angles, grounded
// lengths and stored energies, and the perturbation modes of the stiffness
// operation.
//
// FMOOR2 works only from its arguments. Its eighty arguments come in groups,
// in the order the routine reads them: what it returns for the body, the pose,
// the perturbation mode, the tables and layer scheme, the lines with their
// per-line results, the rotation and moment centres, and the out-of-span
// warning latch. run_mooring_tables() fills the tables group from LINCOM and
// the case record, as every caller passes them.
//
// Axes: earth x as chosen, y 90 degrees counter-clockwise, z up; vessel axes x
// to the bow, y to port, z up from the keel, turned to earth axes by the
// heading. Matrices are 3 x 3, column by column.
#pragma once

#include <cstdint>

#include "records/lincom.hpp"
#include "util/logical.hpp"

namespace harlox {

// Modes of DRVFLG.
inline constexpr std::int32_t kMoorPlain = 0;
inline constexpr std::int32_t kMoorPerturbBody = 1;   // perturbation in body axes
inline constexpr std::int32_t kMoorPerturbEarth = 2;  // perturbation in earth axes
inline constexpr std::int32_t kMoorAccumulate = 3;    // plain, and ASMCOR accumulated
// IEQSET values: record no line geometry, or store each line's geometry in
// RANCP, ZANCP, ANGDPP.
inline constexpr std::int32_t kNoLineGeometry = 0;
inline constexpr std::int32_t kStoreLineGeometry = 2;
// IOFLAG once the out-of-span warning has been given.
inline constexpr std::int32_t kSpanWarned = 99;

// Arguments 1-16 and 68-69: the totals for the body.
struct MooringLoads {
  float PITANG;   // pitch angle of the pose rotation, radians
  float ROLANG;   // roll angle of the pose rotation, radians
  float YAWANG;   // yaw angle of the pose rotation, radians (an arcsine: up to 90 degrees)
  float FGXMOR;   // total mooring force along earth x
  float FGYMOR;   // total mooring force along earth y
  float FGZMOR;   // total mooring force along earth z (up)
  float TGXMOR;   // total moment about the moment centre, earth x
  float TGYMOR;   // total moment about the moment centre, earth y
  float TGZMOR;   // total moment about the moment centre, earth z
  float FVXMOR;   // total mooring force along body x
  float FVYMOR;   // total mooring force along body y
  float FVZMOR;   // total mooring force along body z
  float TVXMOR;   // total moment about the moment centre, body x
  float TVYMOR;   // total moment about the moment centre, body y
  float TVZMOR;   // total moment about the moment centre, body z
  float ERGMOR;   // total energy stored in the included lines, force x length
  float ROTVO[9]; // vessel axes into the frame whose third axis is the rotation axis
  float ZROTL[9]; // the turn by the rotation angle about that third axis
};

// Arguments 17-19 and 23-26: the pose.
struct MooringPose {
  float RVES[2];       // plan offset (x, y) of the rotation centre, earth axes
  float VESANG;        // heading turning offsets and forces between vessel and earth axes, radians
  float VESAN0;        // reference heading, radians
  float ZVES;          // vertical offset of the rotation centre
  float ROTDIR_IN[3];  // unit rotation axis, earth axes
  float ROTVAL_DEG;    // rotation angle, degrees
  float ROTMOD;        // factor on the axis components printed in the warnings
};

// Arguments 31-36: the mode and its perturbation.
struct MooringPerturbation {
  std::int32_t DRVFLG = kMoorPlain;  // mode: 0 plain, 1 body-axes, 2 earth-axes perturbation, 3 accumulate ASMCOR
  const float* EPSROT = nullptr;     // perturbation rotation, 3 x 3 (modes 1 and 2)
  const float* TRIMHL = nullptr;     // rotation of the static trim and heel, 3 x 3 (mode 1 with TRIMFL)
  logical TRIMFL = 0;                // 1 when a static trim or heel is present
  const float* EPS = nullptr;        // perturbation translation in elements 1-3 (modes 1 and 2)
  float* ASMCOR = nullptr;           // load-induced rotational stiffness, 3 x 3, written in mode 3 only
};

// Arguments 20, 27-30, 37-41, 44-45, 62, 66-67 and 79: the tables.
struct MooringTables {
  const float* HLOAD;               // horizontal load of each row (HLOD)
  std::int32_t MIDLYR;              // layer of zero vertical displacement
  float DLAYER;                     // layer spacing
  std::int32_t NLAYER;              // layers in use
  float ZSPAN;                      // vertical span of the layers
  const LineTable* ANCDST;          // anchor distance (SEPVES)
  const LineTable* TOPTEN;          // top tension
  const LineTable* BOTLEN;          // grounded length
  const LineTable* TOPANG;          // top angle, radians
  const LineTable* BOTANG;          // anchor angle, radians
  const LineTable* TT_SPLINE_DERIV; // layer second derivatives of the top tension
  const float* ZDIST_ARR;           // layer abscissae
  std::int32_t NTAB;                // rows in use
  const float* TOTWT;               // total wet weight per line type
  const float* ANCHGT;              // anchor depth per line type
  float DRAFT;                      // draft
};

// Arguments 21-22, 46-61, 76 and 80: the lines and their per-line results
// (indexed by line number from 1; the result arrays hold at least MAXLN).
struct MooringLines {
  const float* ANGDEP;           // direction fairlead to anchor in the reference pose, degrees
  float* ANGDPP;                 // direction stored with IEQSET 2, degrees (may be ANGDEP)
  const float* RANC;             // plan distance fairlead to anchor in the reference pose
  float* RANCP;                  // plan distance stored with IEQSET 2 (may be RANC)
  float* ZANCP;                  // vertical fairlead displacement stored with IEQSET 2
  const float* RFLD;             // fairleads (x, y, z), vessel axes, 3 per line
  const std::int32_t* LINEID;    // table number, plus kLineExcluded for an excluded line
  std::int32_t MINLN;            // first line evaluated
  std::int32_t MAXLN;            // last line evaluated
  std::int32_t IEQSET;           // 2 stores each line's geometry
  std::int32_t TENDON_FLG;       // nonzero for a tendon mooring
  float* TOPTH;                  // out: horizontal tension
  float* TOPTZ;                  // out: vertical force on the body, up
  float* TOPTT;                  // out: top tension
  float* TOPAN;                  // out: top angle, radians
  float* BOTLIN;                 // out: grounded length
  float* BOTAN;                  // out: anchor angle, radians
  float* LINERG;                 // out: stored energy
};

// Arguments 63-65 and 70-72: the moment and rotation centres, vessel axes.
struct MooringCentres {
  float XMCTR, YMCTR, ZMCTR;     // moment centre
  float ROTCTX, ROTCTY, ROTCTZ;  // rotation centre
};

// Arguments 42-43 and 74-75: the out-of-span warning.
struct MooringWarning {
  std::int32_t IOFLAG;  // latch: 99 once the warning has been given (the caller clears it)
  std::int32_t SPNERR;  // set to the last line found outside the span; otherwise unchanged
  std::int32_t IOSCRN;  // unit of the warning and the prompt
  std::int32_t KBD;     // keyboard unit
};

// The tables group as every caller passes it: LINCOM's tables and layers,
// the case's layer count, span, rows, anchor depths and draft (TDRAFT).
MooringTables run_mooring_tables();

void FMOOR2(MooringLoads& out, const MooringPose& pose, const MooringPerturbation& mode,
            const MooringTables& tables, const MooringLines& lines, const MooringCentres& centres,
            MooringWarning& warn);

}  // namespace harlox
