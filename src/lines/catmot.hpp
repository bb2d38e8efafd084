// How a point of a catenary element moves when the element's upper end moves
// relative to its lower end.
//
// The element's shape has two parameters: the slope offset p (a common shift
// of the slopes along it) and the catenary parameter t = H / w. CATMOT
// differentiates the position of a point, found by its slope, with respect to
// p and t by finite differences of PNTSEP, then changes variables to the
// position of the element's upper end through that end's own derivatives,
// which a first (priming) call of CATMOT has left in CATCOM (DXFDP, DXFDT,
// DZFDP, DZFDT). The results are multiplied by the determinant JACOBY of the
// upper end's derivatives, which the caller divides out.
//
// Frame: positions from the element's lower end, X horizontal toward the
// fairlead, Z up; the unit tangent up the line is (cos phi, sin phi), the unit
// normal (-sin phi, cos phi), phi the angle of the point's slope. The element
// must carry weight (the parameters divide by it). The line's work data in
// LINCOM (ITYP, DPHLD, DPHLD2, SCLWT, BETA, SCLWTP, BETAP, DHFRAC, DSLOPE)
// are loaded by the caller.
#pragma once

#include <cstdint>

namespace harlox {

// Position (DXSEP, DZSEP) of the point of slope DQP of element IELEM relative
// to the lower end of its suspended part (slope DQPB), with the stretch
// coefficients BETA and the scaled weight SCLWTP; for the touchdown element
// (BOTFLG) the run on the seabed below it is added. TX is printed by the
// debug trace only (NBUG 1, on IOSCRN).
void PNTSEP(double& DXSEP, double& DZSEP, const double& DQP, const double& DQPB, const double& DQPF,
            const double& TX, const double* BETA, const double& SCLWTP, const float& SLENP, const double& DSLOPE,
            const std::int32_t& NBUG, const std::int32_t& IELEM, const std::int32_t& BOTFLG,
            const std::int32_t& IOSCRN);

// For the point of slope QP on element IELEM (end slopes DQB, DQF): the normal
// (DADXF, DADZF) and tangential (DSDXF, DSDZF) displacement per unit X and Z
// motion of the upper end, times JACOBY; the derivatives of the point's X and
// Z with respect to p and t; and cos phi, sin phi of the point (DXDSI,
// DZDSI). BOTFLG holds the touchdown element's lower slope. The priming call
// binds DXDP, DXDT, DZDP, DZDT to CATCOM's DXFDP, DXFDT, DZFDP, DZFDT.
void CATMOT(float& DADXF, float& DADZF, float& DSDXF, float& DSDZF, double& DXDP, double& DXDT, double& DZDP,
            double& DZDT, float& DXDSI, float& DZDSI, const float& QP, const double& DQB, const double& DQF,
            const std::int32_t& IELEM, const std::int32_t& BOTFLG);

}  // namespace harlox
