// The mooring force map of the squall program: the quasi-static mooring load
// on the vessel over a grid of 33 headings by 33 x 33 plan offsets, with the
// turret of a single-point mooring turned to its own equilibrium at every
// pose, and the line table of a single-line mooring beside it.
#pragma once

#include <cstdint>

#include "records/lincom.hpp"
#include "util/logical.hpp"

namespace harlox {

// Headings of the map, and positions on each plan axis.
inline constexpr std::int32_t kMapAngles = 33;
inline constexpr std::int32_t kMapAxisPoints = 33;
// The position of the zero offset (and the zero heading) on every axis.
inline constexpr std::int32_t kMapMiddle = (kMapAxisPoints + 1) / 2;

// Writes the map rows on IO_MOOR_LOADS and the single-line table on
// IO_ONE_LINE_MOOR_LOADS (both open; the caller closes them); with
// TEST_FMOOR2 the six-degree-of-freedom comparison map goes to
// IO_MOOR_LOADS2. TRTNGL is the working turret angle and has its entry value
// on return; LOCAL3 is left holding the last pose. mapMakeSecs receives the
// seconds the build took. VKG, LRANDM, LSWELL and CREATR are accepted and not
// read. RFLD holds (x, y, z) per line; ROTVO and ZROTL are 3 x 3.
//
// Arguments, in order; lengths ft or m, forces kips or t by the case's units,
// per-line arrays of 150 and tables of 90 rows x 29 layers x 150 types:
//   EDUNIT          console unit of messages and pauses
//   IO_MOOR_LOADS   unit of "Moor_Force_Map.tdax", open
//   IO_MOOR_LOADS2  unit of the comparison map, open only with TEST_FMOOR2
//   IO_ONE_LINE_MOOR_LOADS  unit of "OneLine_Force_Map.tdax", open
//   TEST_FMOOR2     the six-degree-of-freedom comparison map wanted (logical)
//   VESAN0          reference vessel heading, radians
//   TRTNGL, TRTNG0  working and reference turret angle, radians
//   HLOD            horizontal load of each table row, kips or t
//   ANGDEP          plan angle of each line from fairlead to anchor, degrees
//   RANC            reference fairlead-to-anchor distance of each line
//   ZANCQ           vertical anchor position of each line (comparison map only)
//   RFLD            fairlead (x, y, z) of each line, vessel axes, z from the keel
//   ANCDST, TOPTEN, TOPANG, BOTLEN, BOTANG
//                   line tables: anchor distance, top tension (kips or t),
//                   top angle (radians), length on the seabed, bottom angle
//                   (radians)
//   SEPVES          the anchor-distance table once more (the one-line table)
//   MIDLYR          layer of the reference fairlead height
//   DLAYER          layer spacing
//   NLAYER          layer count
//   LINEID          table number of each line in its low ten bits (kLineTableMask); above kLineExcluded left out
//   NLIN            number of lines
//   MINLN, MAXLN    first and last line of the mooring evaluation
//   NTAB            rows in use in each table
//   XSPAN, YSPAN    the excursion diameter the grid covers (moor_map_axes)
//   LSPM            turret (single-point) mooring (logical)
//   LOCK_TRT        1: the turret is locked to the hull
//   YAWARM          vessel x of the mooring rotation centre
//   DRAFT           mean draft (comparison map only)
//   TENDON_FLG      tendon mode, 1 for tension legs (comparison map only)
//   TT_SPLINE_DERIV second derivatives of TOPTEN along the layers (comparison map only)
//   ZDIST_ARR       layer coordinate of those splines (comparison map only)
//   TOPTH, TOPTZ, TOPTT, TOPAN, BOTLIN, BOTAN, BOTTZ, BOTTH
//                   per-line scratch of the comparison map: top tension
//                   horizontal, vertical and total, top angle, length on the
//                   seabed, bottom angle, bottom tension vertical and horizontal
//   LINERG          per-line stored energy, scratch of the mooring evaluation
//   ENSNPS, ZENSNPS scratch energies of the comparison map
//   TOTWT           total wet weight of each line type (comparison map only)
//   TOTLN           total length of each line type; the first is written
//   ANCHGT          anchor depth of each line type (comparison map only)
//   ROTVO, ZROTL    3 x 3 rotation scratch of the comparison map
//   VKG, LRANDM, LSWELL, CREATR  accepted and not read
//   mapMakeSecs     out: wall-clock seconds the build took
//   cylMap          polar instead of square grid (logical)
void GET_MOOR_FORCES_MAP(const std::int32_t& EDUNIT, const std::int32_t& IO_MOOR_LOADS,
                         const std::int32_t& IO_MOOR_LOADS2, const std::int32_t& IO_ONE_LINE_MOOR_LOADS,
                         const logical& TEST_FMOOR2, const float& VESAN0, float& TRTNGL, const float& TRTNG0,
                         const float* HLOD, const float* ANGDEP, const float* RANC, const float* ZANCQ,
                         const float* RFLD, const LineTable& ANCDST, const LineTable& TOPTEN,
                         const LineTable& TOPANG, const LineTable& BOTLEN, const LineTable& BOTANG,
                         const LineTable& SEPVES, const std::int32_t& MIDLYR, const float& DLAYER,
                         const std::int32_t& NLAYER, const std::int32_t* LINEID, const std::int32_t& NLIN,
                         const std::int32_t& MINLN, const std::int32_t& MAXLN, const std::int32_t& NTAB,
                         const float& XSPAN, const float& YSPAN, const logical& LSPM, const std::int32_t& LOCK_TRT,
                         const float& YAWARM, const float& DRAFT, const std::int32_t& TENDON_FLG,
                         const LineTable& TT_SPLINE_DERIV, const float* ZDIST_ARR, float* TOPTH, float* TOPTZ,
                         float* TOPTT, float* TOPAN, float* BOTLIN, float* BOTAN, float* BOTTZ, float* BOTTH,
                         float* LINERG, float& ENSNPS, float& ZENSNPS, const float* TOTWT, const float* TOTLN,
                         const float* ANCHGT, float* ROTVO, float* ZROTL, const float& VKG,
                         const std::int32_t& LRANDM, const std::int32_t& LSWELL, const std::int32_t& CREATR,
                         std::int32_t& mapMakeSecs, const logical& cylMap);

// The yaw moment of the lines LOCAL3 MINLNQ..MAXLNQ about the turret centre
// when the turret stands at TRTTMP (radians, earth axes) and the vessel at
// the pose LOCAL3 RVESQ. Sets LINCOM ITYP to the type of each line summed.
float TRTTRQ2(float& TRTTMP);

// Whether every line MINLN..MAXLN has its fairlead at the same plan point as
// the next (a point turret: it has no moment to turn it).
bool point_turret(const float* RFLD, std::int32_t MINLN, std::int32_t MAXLN);

// Turns the free turret to its restoring equilibrium at the pose LOCAL3
// holds, starting from TRTNGL (the previous point's solution): a root of
// TRTTRQ2 within a quarter turn either side, turned half a turn and solved
// once more when the root is unstable. A root not found, or a second
// unstable root, reports on EDUNIT, pauses and stops the run (status 1).
void solve_turret_heading(float& TRTNGL, std::int32_t EDUNIT);

// The plan positions of the map on its two axes: x offsets and y offsets on
// the square grid, radii and polar angles (radians) on the polar grid. DR0
// is the anchor distance of the second table row of line type 1 (read only
// with one line).
struct MoorMapAxes {
  float first[kMapAxisPoints];   // x offset, or radius
  float second[kMapAxisPoints];  // y offset, or polar angle
};
MoorMapAxes moor_map_axes(std::int32_t NLIN, float XSPAN, float YSPAN, float DR0, bool cylMap);

// The map heading of position IA (1..33), radians, from -pi to +pi.
float moor_map_heading(std::int32_t IA);

}  // namespace harlox
