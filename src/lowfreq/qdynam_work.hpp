// The work values of one low-frequency dynamics run (QDYNAM2) that one stage
// leaves for another: the set-up's unit factor, switches and angles, the
// spectral densities the wave stage hands the peak factors, the mode
// constants of the natural periods, and the weights and saved surge terms of
// the two-pass loop. One instance lives for one QDYNAM2 call and is handed to
// every stage; nothing here outlives the call (the shared records hold what
// the later stages of the run read).
#pragma once

#include <cstdint>

#include "util/farray.hpp"

namespace harlox {

struct QdynamWork {
  // Set-up values.
  float KTSCNV = 0.0f;       // speed of one knot, length/s: 0.5142 metric, 1.687 English
  bool LEGACY = false;       // the legacy formulation (case LEGACY_ID non-zero)
  bool DOANGL = false;       // the modes other than surge take part in this pass (false in a tow's first pass)
  float VESSAV = 0.0f;       // the vessel's equilibrium heading VESANG at entry, radians
  float BVFANG = 0.0f;       // buoy case: direction of the buoy's offset relative to the buoy heading, radians
  FArray<float, 2, 2> ROTBUY{};  // plane rotation by VOFANG: (1,1) = (2,2) = cos, (1,2) = sin, (2,1) = -sin
  float WVGLREL = 0.0f;      // angle from the offset direction to the mean sea drift-plus-drag force, radians (0 without sea)
  float SWGLREL = 0.0f;      // the same for the swell, radians (0 without swell)
  float GXENV = 0.0f;        // mean environmental force on the vessel, global x, force
  float GYENV = 0.0f;        // mean environmental force on the vessel, global y, force
  float GENV = 0.0f;         // magnitude of (GXENV, GYENV), force
  float GBXENV = 0.0f;       // buoy case: mean environmental force on the buoy, global x, force (0 otherwise)
  float GBYENV = 0.0f;       // buoy case: the same, global y, force (0 otherwise)
  float GBENV = 0.0f;        // magnitude of (GBXENV, GBYENV), force

  // Spectral densities at the natural frequency, per mode (X surge, Y mode 2,
  // Z mode 3, 4 roll, 5 pitch), force^2 s/rad (moment^2 s/rad for modes 3 to
  // 5): zeroed in the set-up, filled by the wave stage, read by the peak factors.
  float SPTWVX = 0.0f;       // sea excitation, mode 1
  float SPTWVY = 0.0f;       // sea excitation, mode 2
  float SPTWVZ = 0.0f;       // sea excitation, mode 3
  float SPTWV4 = 0.0f;       // sea excitation, mode 4
  float SPTWV5 = 0.0f;       // sea excitation, mode 5
  float SPTSWX = 0.0f;       // swell excitation, mode 1
  float SPTSWY = 0.0f;       // swell excitation, mode 2
  float SPTSWZ = 0.0f;       // swell excitation, mode 3
  float SPTSW4 = 0.0f;       // swell excitation, mode 4
  float SPTSW5 = 0.0f;       // swell excitation, mode 5
  float SWVRFX = 0.0f;       // sea drift part, mode 1
  float SWVRFY = 0.0f;       // sea drift part, mode 2
  float SWVRFZ = 0.0f;       // sea drift part, mode 3
  float SWVRF4 = 0.0f;       // sea drift part, mode 4
  float SWVRF5 = 0.0f;       // sea drift part, mode 5
  float SSWRFX = 0.0f;       // swell drift part, mode 1
  float SSWRFY = 0.0f;       // swell drift part, mode 2
  float SSWRFZ = 0.0f;       // swell drift part, mode 3
  float SSWRF4 = 0.0f;       // swell drift part, mode 4
  float SSWRF5 = 0.0f;       // swell drift part, mode 5
  float SWVDGX = 0.0f;       // sea drag part, mode 1
  float SWVDGY = 0.0f;       // sea drag part, mode 2
  float SWVDGZ = 0.0f;       // sea drag part, mode 3
  float SWVDG4 = 0.0f;       // sea drag part, mode 4
  float SWVDG5 = 0.0f;       // sea drag part, mode 5
  float SSWDGX = 0.0f;       // swell drag part, mode 1
  float SSWDGY = 0.0f;       // swell drag part, mode 2
  float SSWDGZ = 0.0f;       // swell drag part, mode 3
  float SSWDG4 = 0.0f;       // swell drag part, mode 4
  float SSWDG5 = 0.0f;       // swell drag part, mode 5
  float SWVMXX = 0.0f;       // sea mixed drift-and-drag term, mode 1 (wave stage only)
  float SWVMXY = 0.0f;       // sea mixed drift-and-drag term, mode 2
  float SWVMXZ = 0.0f;       // sea mixed drift-and-drag term, mode 3
  float SWVMX4 = 0.0f;       // sea mixed drift-and-drag term, mode 4
  float SWVMX5 = 0.0f;       // sea mixed drift-and-drag term, mode 5
  float SSWMXX = 0.0f;       // swell mixed drift-and-drag term, mode 1 (wave stage only)
  float SSWMXY = 0.0f;       // swell mixed drift-and-drag term, mode 2
  float SSWMXZ = 0.0f;       // swell mixed drift-and-drag term, mode 3
  float SSWMX4 = 0.0f;       // swell mixed drift-and-drag term, mode 4
  float SSWMX5 = 0.0f;       // swell mixed drift-and-drag term, mode 5

  // Mean wave forces handed from the wave stage to the peak factors, force.
  float FT1WVR = 0.0f;       // sea mean drift force along the first axis of the force frame
  float FT2WVR = 0.0f;       // sea mean drift force along the second axis
  float FT1WVD = 0.0f;       // sea mean drag force along the first axis
  float FT2WVD = 0.0f;       // sea mean drag force along the second axis
  float FT1SWR = 0.0f;       // swell mean drift force along the first axis
  float FT2SWR = 0.0f;       // swell mean drift force along the second axis
  float FT1SWD = 0.0f;       // swell mean drag force along the first axis
  float FT2SWD = 0.0f;       // swell mean drag force along the second axis

  // Two-pass loop.
  float TUGFAC = 1.0f;       // weight of the first pass (tug or buoy) in the surge combination
  float BRGFAC = 1.0f;       // weight of the second pass (barge or tanker) in the surge combination
  std::int32_t PASS_ID = 1;  // pass under way: 1, or 2 in the second pass of the loop

  // Mode constants and angles of the natural periods, read by the damping stages.
  float SPMARM = 0.0f;       // single point: distance mooring point to centre of gravity, length (1 for spread moorings)
  float SPMARM2 = 0.0f;      // square of SPMARM, length^2 (1 for spread moorings)
  float SPMSIDE = 1.0f;      // single point: +1 mooring point ahead of the centre of gravity, -1 astern (+1 spread)
  float GMFAC2 = 0.0f;       // mode-2 damping factor: GMODE2 x SPMARM2
  float GMFAC4 = 0.0f;       // mode-3 damping factor: TLWL^2 x GMODE3 / 24
  float SRGCST = 0.0f;       // surge spectral constant: EMSURG^2 x WSURG^3
  float SWYCST = 0.0f;       // mode-2 spectral constant: EMILO^2 x WCOMP^3
  float YAWCST = 0.0f;       // mode-3 spectral constant: EMIHI^2 x WYAWHI^3
  float ROLCST = 0.0f;       // roll spectral constant: inertia^2 x frequency^3
  float PITCST = 0.0f;       // pitch spectral constant: inertia^2 x frequency^3
  float CREL = 0.0f;         // cosine of RELANG
  float SREL = 0.0f;         // sine of RELANG
  float RELANG = 0.0f;       // equilibrium heading minus the offset direction, plus pi, radians (not reduced)

  // Offset direction in the vessel axes, set by the wind stage of each pass.
  float V_COS_OFSET = 0.0f;  // cos(GOFANG - VESANG)
  float V_SIN_OFSET = 0.0f;  // sin(GOFANG - VESANG)

  // Surge terms of the first pass, weighted by TUGFAC (pass switch, combination).
  float GSTWSV = 0.0f;       // still-water damping ratio
  float GCURSV = 0.0f;       // current damping ratio
  float GWNDSV = 0.0f;       // wind damping ratio
  float GWVSV = 0.0f;        // sea drift damping ratio
  float GSWLSV = 0.0f;       // swell drift damping ratio
  float GWDGSV = 0.0f;       // sea drag damping ratio
  float GSDGSV = 0.0f;       // swell drag damping ratio
  float GTOTSV = 0.0f;       // total damping ratio
  float VWAVSV = 0.0f;       // sea drift variance term, length^2
  float VWNDSV = 0.0f;       // wind variance term, length^2
  float VSWLSV = 0.0f;       // swell drift variance term, length^2
  float VCURSV = 0.0f;       // current variance term, length^2
  float VWDGSV = 0.0f;       // sea drag variance term, length^2
  float VSDGSV = 0.0f;       // swell drag variance term, length^2

  // Stage 2 and 7 values (natural periods, energy tables)
  float WCOMP = 0.0f;        // frequency of the sway mode's damping and constant: WYAWLO, or single point the compound-pendulum frequency, rad/s
  float BTSPRX = 0.0f;       // hawser arrangement: stiffness of the hawser along its span, force/length (0 otherwise)
  float SPRBUY = 0.0f;       // hawser arrangement: stiffness of the buoy on its own mooring, force/length (0 otherwise)

  // Stage 4a values (wind, current, user forces)
  float GAMTMP = 0.0f;       // wind plus current damping ratio of surge, added to GAMTOT at the end of the current step
  float GMTMP2 = 0.0f;       // the same sum for mode 2
  float GMTMP3 = 0.0f;       // the same sum for mode 3
  float GMTMP4 = 0.0f;       // the same sum for roll (a spar only)
  float GMTMP5 = 0.0f;       // the same sum for pitch (a spar only)

  // Stage 4b, 5 and 6 values (waves, square law, peak factors)

  // Frame values
  bool two_pass = false;     // a second body on the line: stages 3 to 4b run for it first, then for the vessel
};

}  // namespace harlox
