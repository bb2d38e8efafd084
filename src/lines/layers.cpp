#include "lines/layers.hpp"

#include <cmath>

namespace harlox {

namespace {

template <class Real>
void select_layer(std::int32_t NLAYER, std::int32_t MIDLYR, Real DLAYER, Real ZSPAN, Real DFLZG,
                  std::int32_t& ILAYER, Real& DELLAY, std::int32_t& OUTWRN) {
  const Real ZBOT = static_cast<Real>(1 - MIDLYR) * DLAYER;
  const Real ZTOP = ZSPAN + ZBOT;
  OUTWRN = (DFLZG > ZTOP || DFLZG < ZBOT) ? 1 : 0;
  if (NLAYER <= 1) {
    // A single layer has no neighbour to blend toward: its own values hold.
    ILAYER = 1;
    DELLAY = 0;
    return;
  }
  if (DLAYER == 0) {
    // Layers of no spacing all lie at the nominal height: its layer holds,
    // as the upper member of the last pair when it is the top one.
    ILAYER = MIDLYR < NLAYER ? MIDLYR : NLAYER - 1;
    DELLAY = MIDLYR < NLAYER ? 0 : 1;
    return;
  }
  if (OUTWRN == 0) {
    const Real t = (DFLZG - ZBOT) / DLAYER;
    const Real whole = std::trunc(t);
    ILAYER = static_cast<std::int32_t>(whole) + 1;
    DELLAY = t - whole;
  } else if (DFLZG > 0) {
    ILAYER = NLAYER - 1;
    DELLAY = (DFLZG - ZTOP) / DLAYER + 1;
  } else {
    ILAYER = 1;
    DELLAY = (DFLZG - ZBOT) / DLAYER;
  }
  if (ILAYER >= NLAYER) {
    // The exact top of the span: the top layer with full weight, read as the
    // upper member of the last pair.
    ILAYER = NLAYER - 1;
    DELLAY = 1;
  }
}

}  // namespace

void SETLYR(const std::int32_t& NLAYER, const std::int32_t& MIDLYR, const float& DLAYER,
            const float& ZSPAN, const float& DFLZG, std::int32_t& ILAYER, float& DELLAY,
            std::int32_t& OUTWRN) {
  select_layer<float>(NLAYER, MIDLYR, DLAYER, ZSPAN, DFLZG, ILAYER, DELLAY, OUTWRN);
}

void SETLDP(const std::int32_t& NLAYER, const std::int32_t& MIDLYR, const double& DLAYER,
            const double& ZSPAN, const double& DFLZG, std::int32_t& ILAYER, double& DELLAY,
            std::int32_t& OUTWRN) {
  select_layer<double>(NLAYER, MIDLYR, DLAYER, ZSPAN, DFLZG, ILAYER, DELLAY, OUTWRN);
}

}  // namespace harlox
