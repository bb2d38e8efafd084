// The modes of one pass as the natural periods leave them, for the tests of
// the damping steps: surge of mass 100 at 0.5 rad/s, the sway-yaw modes at
// WYAWLO and 0.6 rad/s, English knots, every mode of the pass taking part.
#pragma once

#include "lowfreq/qdynam_work.hpp"
#include "records/equilb.hpp"

namespace harlox::testing {

inline constexpr float kSurgeMass = 100.0f;   // kip s^2/ft
inline constexpr float kSurgeOmega = 0.5f;    // rad/s

inline void set_pass_modes(QdynamWork& w, float WYAWLO) {
  EQUILB& e = equilb;
  const float M = kSurgeMass;
  const float W = kSurgeOmega;
  e.EMSURG() = M;
  e.WSURG() = W;
  e.GAMFAC() = 2.0f / (M * W);
  e.WYAWLO() = WYAWLO;
  e.WYAWHI() = 0.6f;
  w.KTSCNV = 1.687f;
  w.DOANGL = true;
  w.SRGCST = M * M * W * W * W;
  w.SWYCST = 1.0e4f;
  w.YAWCST = 1.0e9f;
  w.GMFAC2 = 0.05f;
  w.GMFAC4 = 0.001f;
  w.SPMARM2 = 1.0f;
}

}  // namespace harlox::testing
