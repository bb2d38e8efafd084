// The quasi-static stiffness of a line measured on its tables: how the top
// tension answers a fairlead displacement along a direction in the line's
// vertical plane, each displacement a two-way lookup (row by the plan
// distance, layer by the height).
//
// FOBLQ returns the table's catenary stiffness about the mean position (a
// secant over a small probe extension, KCATO), the total static stiffness
// over the probe (KSTATN), and, for the extensions +EXTNSN and -EXTNSN, the
// catenary part of the extension (YCATP, YCATM) and the second-order
// coefficient (SIGCP, SIGCM) for which KCATO y + sigma y^2 passes exactly
// through the table's tension change.
#pragma once

#include <cstdint>

#include "records/lincom.hpp"
#include "util/farray.hpp"

namespace harlox {

// FOBLQ's warnings, kept for the whole run.
struct FoblqFlags {
  std::int32_t FRSTIM = 1;  // 1 until the vertical-span warning has been given
  std::int32_t KFIRST = 1;  // 1 while the stiffness-comparison warning is active (answer 99 clears it)
  std::int32_t LSTLN = 0;   // line of the last stiffness-comparison warning
  std::int32_t KFRSTP = 1;  // 1 until the singular-KCATO warning has been given
  std::int32_t SGFRST = 1;  // 1 while the singular-SIGCQ warning is active (answer 99 clears it)
};
extern FoblqFlags foblq_flags;
void reset_foblq_flags();

// The height of the fairlead above the lower end for which each table's
// middle layer was built: the zero-load line of a displaced fairlead is
// solved for this height plus the displacement. The line table stage records
// it, table by table.
struct TableSpans {
  FArray<float, kMaxTables> middle;  // per table: span of layer MIDLYR, length
};
extern TableSpans table_spans;
void reset_table_spans();

// Line ILINE of table ITYP at the mean plan distance RANCQ; KCAT and KELAS
// the caller's catenary and elastic stiffness; (FXCOMP, FZCOMP) the unit
// displacement direction (a positive extension moves the fairlead away from
// the anchor). RFORCE and FGZTMP: horizontal load and vertical force at the
// fairlead of the last (-EXTNSN) lookup. XMCTR, YMCTR, ZMCTR, RFLD and ANCHGT
// are accepted and not used (the zero-load height is the table's own). The
// warnings go to IOSCRN and ask on KBD (not in a silent run). A probe that
// cannot be sized in three rounds of 100 doublings is given up with a
// warning: KCATO is then KCAT and KSTATN the series stiffness.
//
// Arguments, in order; lengths ft or m, forces kips or t by the case's units,
// stiffnesses force per length:
//   ILINE           the line (for the warnings)
//   ITYP            its table (line type)
//   RANCQ           mean fairlead-to-anchor distance
//   EXTNSN          the extension probed either way
//   KCAT, KELAS     the caller's catenary and elastic stiffness
//   ANCDST, TOPANG, TOPTEN  line tables (row, layer, type): anchor distance,
//                   top angle (radians), top tension
//   TOTWT           per line type: total wet weight
//   ANCHGT          per line type: anchor depth; not read
//   HLOAD           horizontal load of each table row
//   RFLD            fairlead (x, y, z) of each line; not read
//   MIDLYR          layer of the reference fairlead height
//   DLAYER          layer spacing
//   NLAYER          layer count
//   NTAB            rows in use in each table
//   ZSPAN           vertical span of the layers
//   XMCTR, YMCTR, ZMCTR  moment centre; not read
//   IOSCRN, KBD     console and keyboard units of the warnings
//   RFORCE, FGZTMP  out: horizontal load and vertical fairlead force of the last lookup
//   KSTATN          out: total static stiffness over the probe
//   FXCOMP, FZCOMP  unit displacement direction, horizontal (away from the anchor) and up
//   KCATO           out: catenary stiffness about the mean position
//   SIGCP, SIGCM    out: second-order coefficients for +EXTNSN and -EXTNSN, force per length^2
//   YCATP, YCATM    out: catenary part of the extensions +EXTNSN and -EXTNSN
void FOBLQ(const std::int32_t& ILINE, const std::int32_t& ITYP, const float& RANCQ, const float& EXTNSN,
           const float& KCAT, const float& KELAS, const LineTable& ANCDST, const LineTable& TOPANG,
           const LineTable& TOPTEN, const float* TOTWT, const float* ANCHGT, const float* HLOAD, const float* RFLD,
           const std::int32_t& MIDLYR, const float& DLAYER, const std::int32_t& NLAYER, const std::int32_t& NTAB,
           const float& ZSPAN, const float& XMCTR, const float& YMCTR, const float& ZMCTR,
           const std::int32_t& IOSCRN, const std::int32_t& KBD, float& RFORCE, float& FGZTMP, float& KSTATN,
           const float& FXCOMP, const float& FZCOMP, float& KCATO, float& SIGCP, float& SIGCM, float& YCATP,
           float& YCATM);

}  // namespace harlox
