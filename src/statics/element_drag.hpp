// Current drag integrals of the line being processed by LINDRG, element by
// element.
//
// The square-law drag of the current profile (CURPROF) along one element or
// along the whole line below a height, and the per-element "fix sums" that
// split a line's drag between its fairlead and its lower end. Every integral
// is a composite Simpson sum over the caller's odd number of points NQP; the
// fix sums nest one whole-line integral inside each of their points.
//
// The line is LINCOM's current line: ITYP, SCLWT, BETA, TMPTAN, SECARR,
// BOTELM, DSLOPE and HMEAN are set by the caller before the first call; the
// element data (NELEM, SLEN, DIAM, COFDMT) and the surface current (CURSPD,
// CURHDG) come from the case record. Heights are elevations above still water
// (z up); depths are positive down; q is the tangent of the line angle below
// the horizontal and R = sqrt(1 + q^2).
//
// The uniform-direction routines take the surface heading at every depth and
// weight the speed by the normal fraction SINFC2; the direction-varying ones
// (suffix 2) take the heading of each depth from the profile and return
// global x and y components. Headings between profile points follow the
// shorter arc (350 to 10 degrees passes 0).
//
// Scalars by reference as the callers hold them; ANGDPQ is the 150-entry
// per-line direction array (degrees) passed by its first element. Nothing
// here keeps state, allocates, writes a message or stops.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// Integral over the horizontal extent of a catenary element IELEM (top
// tangent DQF, bottom tangent DQB, top height ZELMTOP) of the part below the
// height ZVAR of v|v| sqrt(q^2 + SINFC2). 0 for an element on the seabed or a
// degenerate one.
float V2INTEG(const double& DQF, const double& DQB, const float& ZELMTOP, const float& ZVAR, const float& SINFC2,
              const std::int32_t& NQP, const std::int32_t& IELEM);

// Integral of v|v| over depth between the heights ZELMTOP and ZELMBOT of a
// straight element (IELEM not used).
float VRTDRG(const float& ZELMBOT, const float& ZELMTOP, const std::int32_t& NQP, const std::int32_t& IELEM);

// Drag integral of the current line below the height ZVAR, fairlead at
// ZLINTOP (ILIN not used); times 0.5 DWOVRG it is a force.
float FXINTEG(const float& ZVAR, const float& ZLINTOP, const float& SINFC2, const std::int32_t& ILIN,
              const std::int32_t& NQP, const logical& LVRTLIN, const float& VRTANG, const float& DIAMFC,
              const float& V2FAC);

// Fix sums of catenary element IELEM: the weighted sums of the drag below each
// point (XNUMR8, YNUMR8) and of the weights (XDENOM, YDENOM), and, when
// GET_CRNT_FLEX, the integrals of the flexed-line set-down.
void TOPBOTFIX(float& XNUMR8, float& YNUMR8, float& XDENOM, float& YDENOM, const std::int32_t& NQP,
               const std::int32_t& ILIN, const float& DIAMFC, const float& V2FAC, const float& SINFC2,
               const std::int32_t& IELEM, const logical& LVRTLIN, const float& VRTANG, const double& DQF,
               const double& DQB, const float& ZELMTOP, const float& ZLINTOP, const logical& GET_CRNT_FLEX,
               float& DTZS_INT1, float& DTZS_INT2, float& DTZS_INT3, float& DZS_INT1, float& DZS_INT2,
               float& DZS_INT3, float& DZS_INT4, float& DZS_INT5);

// Fix sums of a straight element between ZELMTOP and ZELMBOT, tension
// BOTTENI at its bottom and wet weight WETWT per length.
void TOPBOTFIXV(float& XNUMR8, float& YNUMR8, float& XDENOM, float& YDENOM, const std::int32_t& NQP,
                const std::int32_t& ILIN, const float& DIAMFC, const float& V2FAC, const float& SINFC2,
                const std::int32_t& IELEM, const logical& LVRTLIN, const float& VRTANG, const float& ZELMTOP,
                const float& ZELMBOT, const float& ZLINTOP, const float& BOTTENI, const float& WETWT,
                const logical& GET_CRNT_FLEX, float& DTZS_INT1, float& DTZS_INT2, float& DTZS_INT3,
                float& DZS_INT1, float& DZS_INT2, float& DZS_INT3, float& DZS_INT4, float& DZS_INT5);

// Direction-varying twins: global x and y components of the drag integrals,
// the normal fraction taken against the line direction PHITMP (degrees).
void V2INTEG2(float& FXLNTMP, float& FYLNTMP, const double& DQF, const double& DQB, const float& ZELMTOP,
              const float& ZVAR, const float& PHITMP, const std::int32_t& NQP, const std::int32_t& IELEM);
// PHITMP and IELEM not used.
void VRTDRG2(float& FXLNTMP, float& FYLNTMP, const float& ZELMBOT, const float& ZELMTOP, const float& PHITMP,
             const std::int32_t& NQP, const std::int32_t& IELEM);
// ANGDPQ: per-line directions (150, degrees); SINFC2 not used.
void FXYINTEG2(float& FXINTEG, float& FYINTEG, const float& ZVAR, const float& ZLINTOP, const float* ANGDPQ,
               const float& SINFC2, const std::int32_t& ILIN, const std::int32_t& NQP, const logical& LVRTLIN,
               const float& VRTANG, const float& DIAMFC, const float& V2FAC);
void TOPBOTFIX2(float& XNUMR8, float& YNUMR8, float& XDENOM, float& YDENOM, const std::int32_t& NQP,
                const std::int32_t& ILIN, const float& DIAMFC, const float& V2FAC, const float& SINFC2,
                const std::int32_t& IELEM, const logical& LVRTLIN, const float& VRTANG, const float* ANGDPQ,
                const double& DQF, const double& DQB, const float& ZELMTOP, const float& ZLINTOP,
                const logical& GET_CRNT_FLEX, float& DTZS_INT1, float& DTZS_INT2, float& DTZS_INT3,
                float& DZS_INT1, float& DZS_INT2, float& DZS_INT3, float& DZS_INT4, float& DZS_INT5);
void TOPBOTFIXV2(float& XNUMR8, float& YNUMR8, float& XDENOM, float& YDENOM, const std::int32_t& NQP,
                 const std::int32_t& ILIN, const float& DIAMFC, const float& V2FAC, const float& SINFC2,
                 const std::int32_t& IELEM, const logical& LVRTLIN, const float& VRTANG, const float* ANGDPQ,
                 const float& ZELMTOP, const float& ZELMBOT, const float& ZLINTOP, const float& BOTTENI,
                 const float& WETWT, const logical& GET_CRNT_FLEX, float& DTZS_INT1, float& DTZS_INT2,
                 float& DTZS_INT3, float& DZS_INT1, float& DZS_INT2, float& DZS_INT3, float& DZS_INT4,
                 float& DZS_INT5);

}  // namespace harlox
