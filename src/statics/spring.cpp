/*
 * Takes the planar mooring load twice, at the pose held in EQUILB and at a displaced one, and
 * returns the differences turned into vessel axes. The shared pose is the input of both
 * evaluations, so it is overwritten for the second and then put back.
 */
#include "statics/spring.hpp"

#include <cmath>

#include "environment/torque.hpp"
#include "lines/fmoor.hpp"
#include "lines/fmoor2.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"

namespace harlox {

namespace {

struct PlanarLoad {
  float FX, FY, TZ;
};

// The planar mooring load at the pose in EQUILB, moments about the mooring
// centre (XSALM, 0, 0), which is also the rotation centre.
PlanarLoad mooring_load(std::int32_t MINLN, std::int32_t MAXLN, logical SPMFLG) {
  LINCOM& L = lincom;
  const float xsalm = tpcm.v1.XSALM;
  const float zero = 0.0f;
  PlanarLoad p{};
  // FMOOR fills these three as well, but the planar load drops them.
  float FZ = 0.0f, TX = 0.0f, TY = 0.0f;
  FMOOR(p.FX, p.FY, FZ, TX, TY, p.TZ, equilb.RVES(), equilb.VESANG, tpcm.v1.VESAN0, equilb.TRTNGL, equilb.TRTNG0,
        L.HLOD.data(), tpcm.ANGDEP.data(), L.ANGDPP.data(), L.ANCDST, L.TOPTEN, L.BOTLEN, L.TOPANG, L.BOTANG,
        L.MIDLYR, L.RANC.data(), L.RANCP.data(), tpcm.RFLD.data(), L.LINEID.data(), MINLN, MAXLN,
        tpcm.v1.NUMTAB(), xsalm, zero, zero, tpcm.NBUG0, tpcm.EDUNIT, platform::kKeyboardUnit, kNoLineGeometry,
        xsalm, SPMFLG);
  return p;
}

}  // namespace

void SPRING(const float& DELX, const float& DELY, const float& DELANG, float& DFXTMP, float& DFYTMP,
            float& DTZTMP, const std::int32_t& MINLN, const std::int32_t& MAXLN, const logical& ENVRON,
            const logical& SPMFLG) {
  const float x0 = equilb.XCGVAR;
  const float y0 = equilb.YCGVAR;
  const float psi = equilb.VESANG;

  PlanarLoad base = mooring_load(MINLN, MAXLN, SPMFLG);
  // Added at both headings, so DTZTMP also carries the change of the environmental moment with
  // yaw.
  if (ENVRON) base.TZ += TORQUE(equilb.VESANG);

  // The trial pose: the offset given in vessel axes at the base heading.
  equilb.XCGVAR = x0 + (DELX * std::cos(psi) - DELY * std::sin(psi));
  // Uses the saved psi, so DELANG does not turn the offset: at psi = pi/2, DELX = 1 alone moves
  // the vessel by 1 along global y.
  equilb.YCGVAR = y0 + (DELY * std::cos(psi) + DELX * std::sin(psi));
  equilb.VESANG = psi + DELANG;
  PlanarLoad trial = mooring_load(MINLN, MAXLN, SPMFLG);
  if (ENVRON) trial.TZ += TORQUE(equilb.VESANG);

  equilb.XCGVAR = x0;
  equilb.YCGVAR = y0;
  equilb.VESANG = psi;

  // Base minus trial makes a restoring force positive: from 0 to -5 gives 5.
  const float dFx = base.FX - trial.FX;
  const float dFy = base.FY - trial.FY;
  DTZTMP = base.TZ - trial.TZ;
  DFXTMP = dFx * std::cos(psi) + dFy * std::sin(psi);
  DFYTMP = dFy * std::cos(psi) - dFx * std::sin(psi);
}

}  // namespace harlox
