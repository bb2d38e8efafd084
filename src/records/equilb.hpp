// The record EQUILB: the equilibrium state of the analysed body, handed from
// the static equilibrium stage to every later stage: the mean pose of the
// vessel (and of buoy and tanker), the mean environmental loads, the user and
// dynamic-positioning force constants, the hull-shape constants of the load
// models, the heading roots of the single-point search, the springs,
// pull-down coefficients and stiffness matrices of the six-degree-of-freedom
// solver, and the six per-mode records of the low-frequency solver.
//
// The members stand in the record's order, which later stages rely on where
// consecutive words are handed on as one array: the pose triples (RVES, RTNK,
// RBUY), the four-word tanker and buoy poses copied onto the vessel's, the columns
// of the complex vectors, and the six per-mode records of 51 words each.
// Aliases are accessors on the same storage. Members marked "no user" keep
// their place only. No file holds the record; it starts zeroed.
//
// Angles are radians unless stated; forces in the case's force unit, lengths
// in its length unit, moments in force x length.
#pragma once

#include <complex>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "util/farray.hpp"

namespace harlox {

// Words in one per-mode low-frequency record.
inline constexpr int kModeSlots = 51;
// Low-frequency modes: surge, sway (low sway-yaw), yaw (high sway-yaw), roll, pitch, heave.
inline constexpr int kLowFrequencyModes = 6;

struct EQUILB {
  // User and dynamic-positioning force constants, wave-drift peak indices, spare block.
  float PHIFEX;                // direction of user force 1, radians (global when CRDSYS is 0, vessel-relative otherwise)
  float FEXTRN;                // magnitude of user force 1 (0 when off), force
  float PHIFX2;                // direction of user force 2, radians (axes of CRDS2)
  float FXTRN2;                // magnitude of user force 2, force
  float PHIFX3;                // direction of user force 3, radians (axes of CRDS3)
  float FXTRN3;                // magnitude of user force 3, force
  std::int32_t IWDFPX;         // x peak index handed by the low-frequency solver to its wave-drift group spectrum
  std::int32_t IWDFPY;         // y peak index, the same use
  std::int32_t IWDFPZ;         // no user
  std::int32_t ISDFPX;         // no user
  std::int32_t ISDFPY;         // no user
  std::int32_t ISDFPZ;         // no user
  FArray<float, 52> EQXTRA;    // spare block; no user

  // Low-frequency extras, spring constants and pull-down coefficients.
  float BOW_ANC_CTR_ANG;       // reference axis angle of the line damping, radians; read by the low-frequency stage, nothing writes it
  float SIG_LF_RL;             // low-frequency roll deviation, radians (excursion stage, read by the summary)
  float SIG_LF_PT;             // low-frequency pitch deviation, radians (excursion stage, read by the summary)
  float MODE_ROT_ANG;          // angle of the low-frequency mode axes from the vessel axes, radians (low-frequency driver)
  FArray<float, 2, 2> ROTSPR;  // 2 x 2 rotation matrix of the low-frequency stage
  float WLF_EFF;               // effective low-frequency circular frequency, rad/s
  FArray<float, 6> GSPARSPRING;  // springs of the six-degree-of-freedom spring pass in offset axes: along, across the offset, heave, rotation about / across the roll-pitch axis, yaw
  float DX1DXPUL;              // d pose x / d offset along vessel x; set to 0 by the six-degree-of-freedom solver
  float DX1DYPUL;              // d pose x / d offset along vessel y; set to 0
  float DX2DXPUL;              // d pose y / d offset along vessel x; set to 0
  float DX2DYPUL;              // d pose y / d offset along vessel y; set to 0
  float DX3DXPUL;              // d pose z / d offset along vessel x; set to 0
  float DX3DYPUL;              // d pose z / d offset along vessel y; set to 0
  float DX4DXPUL;              // d rotation component 4 / d offset along vessel x, radians per length (ANGLEPULL)
  float DX4DYPUL;              // d rotation component 4 / d offset along vessel y, radians per length
  float DX5DXPUL;              // d rotation component 5 / d offset along vessel x, radians per length
  float DX5DYPUL;              // d rotation component 5 / d offset along vessel y, radians per length
  float DX6DXPUL;              // d rotation component 6 / d offset along vessel x, radians per length
  float DX6DYPUL;              // d rotation component 6 / d offset along vessel y, radians per length
  float DZDRPUL;               // heave change per unit radial offset (-)
  float DZDRPUL2;              // A of the pull-down law z = A r^2 + B r^4, 1/length (ZPULLDOWN)
  float DZDRPUL4;              // B of the pull-down law, 1/length^3 (ZPULLDOWN)
  FArray<float, 6> SPARSPRING;  // the springs of GSPARSPRING in vessel axes: surge, sway, heave, roll, pitch, yaw

  // Vertical loads, dynamic positioning and spare words.
  float WINDSUCK;              // vertical wind suction force added to the heave balance, force (0 from the static driver)
  float CRNTSUCK;              // vertical current suction force subtracted in the heave balance, force (0 from the static driver)
  float REDWGT;                // weight of the towed system against which the low-frequency passes are weighed, force; set by that stage
  float FZMREQ;                // vertical mooring force at the solved equilibrium, force
  float BTORAT;                // ratio of the low-frequency stage (its own use)
  float FDPTOT;                // magnitude of the constant dynamic-positioning force (0 unless position control is on), force
  float PHIFDP;                // direction of that force, radians (0 for a zero force)
  float NETARM;                // net moment arm of the excursion stage's peak routine, length
  float EQD9;                  // no user
  float EQD10;                 // read by the low-frequency stage; nothing writes it

  // Offset, load and heading-root tables.
  FArray<float, 90> BUYOFF;    // buoy offset table of the low-frequency stage, length
  FArray<float, 90> OFFSET;    // offsets of the points of the single-point-mooring energy table along its path, length
  FArray<float, 90> HLOAD;     // horizontal load of the pendular mooring arm against OFFSET, force; no stage fills it
  FArray<std::int32_t, 30> LSTABL;  // per equilibrium heading of the single-point search: 1 stable, 0 unstable
  FArray<float, 30> SLMANG;    // global direction of the total environmental force at each of those headings, radians
  FArray<float, 30> ENERGY;    // energy of each heading: integral of the environmental yaw moment over heading, force x length
  std::int32_t IANGLE;         // no user
  float SXWNDV;                // no user
  float SYWNDV;                // no user
  float SXCURV;                // no user
  float SYCURV;                // no user
  float SXSWLV;                // no user
  float SYSWLV;                // no user
  float SXWAVV;                // no user
  float SYWAVV;                // no user
  float ERGMAX;                // no user
  float ERGMIN;                // least mooring energy of the low-frequency energy routine, force x length
  FArray<float, 30> TANGLE;    // equilibrium headings found by the single-point search, radians, global
  FArray<float, 30> FTOT;      // equilibrium offsets table of the low-frequency stage, length
  std::int32_t ISTAB;          // index in TANGLE of the heading the single-point search chose

  // Load-model geometry, wave statistics and attack angles.
  float YAWARM;                // vessel x of the mooring centroid about which environmental yaw moments are taken, length
  float WAVARM;                // no reader
  float YOKSLM;                // no user
  float FLTRL0;                // no user
  float DELTA0;                // no user
  float ENVDM2;                // no user
  float WSCALE;                // frequency scale sqrt(G/LWL), rad/s
  float COTBOW;                // cotangent of the bow wedge half-angle (0 for a blunt bow)
  float BOWANG;                // bow wedge half-angle, radians
  float SEAANG;                // no user
  float SWLANG;                // attack angle of the swell at the last net-force heading, radians (heading + pi - vessel heading)
  float SWLANG2;               // the same for the second swell, radians
  float VARYTP;                // value of the low-frequency stage (its own use)
  float CYQTP;                 // value of the low-frequency stage (its own use)
  float SWHC;                  // significant height of the sea, 4 sqrt(spectrum variance), length
  float SWAVE_ATTACK;          // wave attack angle at the mean heading, radians
  float SCRNT_ATTACK;          // current attack angle at the mean heading, radians
  float SWIND_ATTACK;          // wind attack angle at the mean heading, radians
  float SSWEL_ATTACK;          // swell attack angle at the mean heading, radians
  float SSWEL_ATTACK2;         // second-swell attack angle at the mean heading, radians
  float SINBOW;                // sine of the bow wedge half-angle
  float BLRAT0;                // waterline beam over waterline length
  float LEFRAT;                // bow shape ratio 1 - BLRAT0 COTBOW, not below 0
  float MOMCOF;                // bow moment coefficient of the wave-reflection drift
  float SINSTN;                // sine of the stern wedge half-angle
  float STRNAN;                // stern wedge half-angle, radians
  float COTSTN;                // cotangent of the stern wedge half-angle
  float BOWARM;                // bow moment arm, fraction of the waterline length
  float STRNRM;                // stern moment arm, fraction of the waterline length
  float LEFRT2;                // combined bow-and-stern shape ratio, not below 0

  // Mean environmental forces at equilibrium (per source: low-frequency stage).
  float SXWND;                 // mean wind force, x, force
  float SYWND;                 // mean wind force, y, force
  float SXCUR;                 // mean current force on the vessel, x, force
  float SYCUR;                 // mean current force on the vessel, y, force
  float FXENV;                 // net mean environmental force at equilibrium, x in vessel axes (line current drag included), force
  float SXWAV;                 // mean wave-reflection (drift) force, x, force
  float SYWAV;                 // mean wave-reflection force, y, force
  float SXSWL;                 // mean swell-reflection force, x, force
  float SYSWL;                 // mean swell-reflection force, y, force
  float SXSWL2;                // mean second-swell reflection force, x, force
  float SYSWL2;                // mean second-swell reflection force, y, force
  float FYENV;                 // net mean environmental force at equilibrium, y in vessel axes, force
  float SXWVDG;                // mean wave-drag force, x, force
  float SYWVDG;                // mean wave-drag force, y, force
  float SXSWDG;                // mean swell-drag force, x, force
  float SYSWDG;                // mean swell-drag force, y, force
  float SXSWDG2;               // mean second-swell drag force, x, force
  float SYSWDG2;               // mean second-swell drag force, y, force
  float TZENV;                 // net mean environmental yaw moment at the equilibrium heading, force x length
  float VOFANG;                // direction of the horizontal equilibrium offset relative to the vessel heading, radians (symmetric range)
  float GOFANG;                // global direction of the horizontal equilibrium offset, radians
  float VFCANG;                // direction of the net environmental force relative to the vessel, atan2(FYENV, FXENV), radians
  float GFCANG;                // no user
  float ENVDUM;                // no user

  // Complex vectors.
  FArray<std::complex<float>, 3, 3> COMPs_VEC0;  // no user; columns also named COMPs_VEC1_0, COMPs_VEC2_0, COMPs_VEC3_0
  FArray<std::complex<float>, 3, 3> COMPs_VEC;   // complex vectors of the low-frequency report; columns COMPs_VEC1, COMPs_VEC2, COMPs_VEC3

  // Six per-mode low-frequency records of kModeSlots words, one after another
  // (slot names by accessor below).
  FArray<float, kModeSlots> SGSTUF;  // mode 1, surge: low-frequency values by slot
  FArray<float, kModeSlots> SWSTUF;  // mode 2, sway or the low sway-yaw mode: values by slot
  FArray<float, kModeSlots> YWSTUF;  // mode 3, yaw or the high sway-yaw mode: values by slot
  FArray<float, kModeSlots> RLSTUF;  // mode 4, roll: values by slot
  FArray<float, kModeSlots> PTSTUF;  // mode 5, pitch: values by slot
  FArray<float, kModeSlots> HVSTUF;  // mode 6, heave: values by slot

  // Stiffness matrices.
  FArray<float, 6, 6> GSTF66;  // mooring stiffness, earth-bound: (J, I) = d load J / d displacement I (forces, moments; translations, rotations)
  FArray<float, 6, 6> VSTF66;  // the same along the vessel axes; no stage fills it

  // Pose of the vessel, the tanker and the buoy.
  float TRTNGL;                // turret angle at equilibrium, radians, global
  float TRTNG0;                // reference turret angle: VESAN0 when the system has one line, else 0, radians
  float XCGVAR;                // global x offset of the body from its reference position, length
  float YCGVAR;                // global y offset, length
  float VESANG;                // heading of the body, radians, global
  float ZCGVAR;                // vertical offset of the body, length, positive up
  float RXTNK;                 // tanker global x offset after the hawser pass, length
  float RYTNK;                 // tanker global y offset after the hawser pass, length
  float TNKNGL;                // tanker heading after the hawser pass, radians, global
  float RZTNK;                 // fourth word of the tanker pose; nothing writes it, so it holds 0
  float TNKDEP;                // direction of the hawser at the tanker, degrees, symmetric range
  float TEQRAT;                // ratio of the low-frequency stage, read by the excursion stage
  float RLTNK2;                // no user
  float FVXTNK;                // no user
  float FVYTNK;                // no user
  float TVZTNK;                // no user
  FArray<float, 6> XVECTK;     // pose vector of the last six-degree-of-freedom solve from scratch: x, y, z offsets (length), rotation vector (radians)
  FArray<float, 6> FXVECTK;    // applied load vector of that solve in vessel axes: Fx, Fy, Fz, Mx, My, Mz
  FArray<float, 3> ROTDIR;     // unit axis of the body rotation of the current pose, earth axes; (1, 0, 0) for none
  float ROTVAL;                // angle of that rotation, degrees
  float ROTMOD;                // rotation mode word; 1.0 as the pose conversion sets it
  float RXBUY;                 // global x offset of the buoy: 0 after the hawser pass, solved after the buoy pass, length
  float RYBUY;                 // global y offset of the buoy, length
  float BUYNGL;                // heading of the buoy, radians, global (BVSAN0 after the hawser pass)
  float RZBUY;                 // no user
  float BUYDEP;                // direction of the hawser at the buoy: TNKDEP + 180, degrees, symmetric range
  float BEQRAT;                // ratio of the low-frequency stage, read by the excursion stage
  float RLBUY2;                // no user
  float FVXBUY;                // environmental force on the buoy, x, force (low-frequency stage)
  float FVYBUY;                // environmental force on the buoy, y, force (low-frequency stage)
  float TVZBUY;                // environmental yaw moment on the buoy, force x length (low-frequency stage)
  FArray<float, 6> XVECBY;     // no user
  FArray<float, 6> FXVECBY;    // no user
  FArray<float, 3> ROTDIRB;    // no user
  float ROTVALB;               // no user
  float ROTMODB;               // no user

  // Force function table.
  FArray<float, 90> FRCFUN;    // force function table of the low-frequency stage

  // ---- Views on the same storage ----

  // XCGVAR, YCGVAR and VESANG as one array of three (ZCGVAR follows).
  float* RVES() { return &XCGVAR; }
  const float* RVES() const { return &XCGVAR; }
  // The first word of the vessel pose, handed on as the start of the (x, y) pair.
  float* IVESP() { return &XCGVAR; }
  const float* IVESP() const { return &XCGVAR; }
  // RXTNK, RYTNK and TNKNGL as one array of three (RZTNK follows).
  float* RTNK() { return &RXTNK; }
  const float* RTNK() const { return &RXTNK; }
  // The first word of the tanker pose.
  float* ITNKP() { return &RXTNK; }
  const float* ITNKP() const { return &RXTNK; }
  // RXBUY, RYBUY and BUYNGL as one array of three (RZBUY follows).
  float* RBUY() { return &RXBUY; }
  const float* RBUY() const { return &RXBUY; }
  // The first word of the buoy pose.
  float* IBUYP() { return &RXBUY; }
  const float* IBUYP() const { return &RXBUY; }

  // Columns of the complex vectors, three values each.
  std::complex<float>* COMPs_VEC1_0() { return COMPs_VEC0.at(1, 1); }
  std::complex<float>* COMPs_VEC2_0() { return COMPs_VEC0.at(1, 2); }
  std::complex<float>* COMPs_VEC3_0() { return COMPs_VEC0.at(1, 3); }
  std::complex<float>* COMPs_VEC1() { return COMPs_VEC.at(1, 1); }
  std::complex<float>* COMPs_VEC2() { return COMPs_VEC.at(1, 2); }
  std::complex<float>* COMPs_VEC3() { return COMPs_VEC.at(1, 3); }
  const std::complex<float>* COMPs_VEC1_0() const { return COMPs_VEC0.at(1, 1); }
  const std::complex<float>* COMPs_VEC2_0() const { return COMPs_VEC0.at(1, 2); }
  const std::complex<float>* COMPs_VEC3_0() const { return COMPs_VEC0.at(1, 3); }
  const std::complex<float>* COMPs_VEC1() const { return COMPs_VEC.at(1, 1); }
  const std::complex<float>* COMPs_VEC2() const { return COMPs_VEC.at(1, 2); }
  const std::complex<float>* COMPs_VEC3() const { return COMPs_VEC.at(1, 3); }

  // The per-mode record of mode 1 (surge) to 6 (heave).
  FArray<float, kModeSlots>& mode_record(int mode) {
    FArray<float, kModeSlots>* const records[kLowFrequencyModes] = {&SGSTUF, &SWSTUF, &YWSTUF,
                                                                     &RLSTUF, &PTSTUF, &HVSTUF};
    return *records[mode - 1];
  }
  const FArray<float, kModeSlots>& mode_record(int mode) const {
    return const_cast<EQUILB*>(this)->mode_record(mode);
  }

  // Slot names of the per-mode records; a line names a slot in surge, sway,
  // yaw, roll, pitch and heave order (two names for a slot share it).
  // slot 1: set by the low-frequency solver
  float& TSURG() { return SGSTUF(1); }  const float& TSURG() const { return SGSTUF(1); }
  float& TSWAY() { return SWSTUF(1); }  const float& TSWAY() const { return SWSTUF(1); }
  float& TYAW() { return YWSTUF(1); }  const float& TYAW() const { return YWSTUF(1); }
  float& TROLL() { return RLSTUF(1); }  const float& TROLL() const { return RLSTUF(1); }
  float& TPTCH() { return PTSTUF(1); }  const float& TPTCH() const { return PTSTUF(1); }
  float& THEV() { return HVSTUF(1); }  const float& THEV() const { return HVSTUF(1); }
  // slot 2: natural circular frequency of the mode, rad/s
  float& WSURG() { return SGSTUF(2); }  const float& WSURG() const { return SGSTUF(2); }
  float& WSWAY() { return SWSTUF(2); }  const float& WSWAY() const { return SWSTUF(2); }
  float& WYAWLO() { return SWSTUF(2); }  const float& WYAWLO() const { return SWSTUF(2); }
  float& WYAW() { return YWSTUF(2); }  const float& WYAW() const { return YWSTUF(2); }
  float& WYAWHI() { return YWSTUF(2); }  const float& WYAWHI() const { return YWSTUF(2); }
  float& WROLL() { return RLSTUF(2); }  const float& WROLL() const { return RLSTUF(2); }
  float& WPTCH() { return PTSTUF(2); }  const float& WPTCH() const { return PTSTUF(2); }
  float& WHEV() { return HVSTUF(2); }  const float& WHEV() const { return HVSTUF(2); }
  // slot 3: set by the low-frequency solver
  float& GAMSTW() { return SGSTUF(3); }  const float& GAMSTW() const { return SGSTUF(3); }
  float& GMSTW2() { return SWSTUF(3); }  const float& GMSTW2() const { return SWSTUF(3); }
  float& GMSTW3() { return YWSTUF(3); }  const float& GMSTW3() const { return YWSTUF(3); }
  float& GMSTW4() { return RLSTUF(3); }  const float& GMSTW4() const { return RLSTUF(3); }
  float& GMSTW5() { return PTSTUF(3); }  const float& GMSTW5() const { return PTSTUF(3); }
  float& GMSTW6() { return HVSTUF(3); }  const float& GMSTW6() const { return HVSTUF(3); }
  // slot 4: set by the low-frequency solver
  float& GAMWND() { return SGSTUF(4); }  const float& GAMWND() const { return SGSTUF(4); }
  float& GMWND2() { return SWSTUF(4); }  const float& GMWND2() const { return SWSTUF(4); }
  float& GMWND3() { return YWSTUF(4); }  const float& GMWND3() const { return YWSTUF(4); }
  float& GMWND4() { return RLSTUF(4); }  const float& GMWND4() const { return RLSTUF(4); }
  float& GMWND5() { return PTSTUF(4); }  const float& GMWND5() const { return PTSTUF(4); }
  float& GMWND6() { return HVSTUF(4); }  const float& GMWND6() const { return HVSTUF(4); }
  // slot 5: set by the low-frequency solver
  float& GAMCUR() { return SGSTUF(5); }  const float& GAMCUR() const { return SGSTUF(5); }
  float& GMCUR2() { return SWSTUF(5); }  const float& GMCUR2() const { return SWSTUF(5); }
  float& GMCUR3() { return YWSTUF(5); }  const float& GMCUR3() const { return YWSTUF(5); }
  float& GMCUR4() { return RLSTUF(5); }  const float& GMCUR4() const { return RLSTUF(5); }
  float& GMCUR5() { return PTSTUF(5); }  const float& GMCUR5() const { return PTSTUF(5); }
  float& GMCUR6() { return HVSTUF(5); }  const float& GMCUR6() const { return HVSTUF(5); }
  // slot 6: set by the low-frequency solver
  float& GAMWV() { return SGSTUF(6); }  const float& GAMWV() const { return SGSTUF(6); }
  float& GMWV2() { return SWSTUF(6); }  const float& GMWV2() const { return SWSTUF(6); }
  float& GMWV3() { return YWSTUF(6); }  const float& GMWV3() const { return YWSTUF(6); }
  float& GMWV4() { return RLSTUF(6); }  const float& GMWV4() const { return RLSTUF(6); }
  float& GMWV5() { return PTSTUF(6); }  const float& GMWV5() const { return PTSTUF(6); }
  float& GMWV6() { return HVSTUF(6); }  const float& GMWV6() const { return HVSTUF(6); }
  // slot 7: set by the low-frequency solver
  float& GAMSWL() { return SGSTUF(7); }  const float& GAMSWL() const { return SGSTUF(7); }
  float& GMSWL2() { return SWSTUF(7); }  const float& GMSWL2() const { return SWSTUF(7); }
  float& GMSWL3() { return YWSTUF(7); }  const float& GMSWL3() const { return YWSTUF(7); }
  float& GMSWL4() { return RLSTUF(7); }  const float& GMSWL4() const { return RLSTUF(7); }
  float& GMSWL5() { return PTSTUF(7); }  const float& GMSWL5() const { return PTSTUF(7); }
  float& GMSWL6() { return HVSTUF(7); }  const float& GMSWL6() const { return HVSTUF(7); }
  // slot 8: set by the low-frequency solver
  float& GMWDG() { return SGSTUF(8); }  const float& GMWDG() const { return SGSTUF(8); }
  float& GMWDG2() { return SWSTUF(8); }  const float& GMWDG2() const { return SWSTUF(8); }
  float& GMWDG3() { return YWSTUF(8); }  const float& GMWDG3() const { return YWSTUF(8); }
  float& GMWDG4() { return RLSTUF(8); }  const float& GMWDG4() const { return RLSTUF(8); }
  float& GMWDG5() { return PTSTUF(8); }  const float& GMWDG5() const { return PTSTUF(8); }
  float& GMWDG6() { return HVSTUF(8); }  const float& GMWDG6() const { return HVSTUF(8); }
  // slot 9: set by the low-frequency solver
  float& GMSDG() { return SGSTUF(9); }  const float& GMSDG() const { return SGSTUF(9); }
  float& GMSDG2() { return SWSTUF(9); }  const float& GMSDG2() const { return SWSTUF(9); }
  float& GMSDG3() { return YWSTUF(9); }  const float& GMSDG3() const { return YWSTUF(9); }
  float& GMSDG4() { return RLSTUF(9); }  const float& GMSDG4() const { return RLSTUF(9); }
  float& GMSDG5() { return PTSTUF(9); }  const float& GMSDG5() const { return PTSTUF(9); }
  float& GMSDG6() { return HVSTUF(9); }  const float& GMSDG6() const { return HVSTUF(9); }
  // slot 10: set by the low-frequency solver
  float& GAMTOT() { return SGSTUF(10); }  const float& GAMTOT() const { return SGSTUF(10); }
  float& GMTOT2() { return SWSTUF(10); }  const float& GMTOT2() const { return SWSTUF(10); }
  float& GMTOT3() { return YWSTUF(10); }  const float& GMTOT3() const { return YWSTUF(10); }
  float& GMTOT4() { return RLSTUF(10); }  const float& GMTOT4() const { return RLSTUF(10); }
  float& GMTOT5() { return PTSTUF(10); }  const float& GMTOT5() const { return PTSTUF(10); }
  float& GMTOT6() { return HVSTUF(10); }  const float& GMTOT6() const { return HVSTUF(10); }
  // slot 11: set by the low-frequency solver
  float& GAMQSG() { return SGSTUF(11); }  const float& GAMQSG() const { return SGSTUF(11); }
  float& GAMQLO() { return SWSTUF(11); }  const float& GAMQLO() const { return SWSTUF(11); }
  float& GAMQHI() { return YWSTUF(11); }  const float& GAMQHI() const { return YWSTUF(11); }
  float& GAMQ4() { return RLSTUF(11); }  const float& GAMQ4() const { return RLSTUF(11); }
  float& GAMQ5() { return PTSTUF(11); }  const float& GAMQ5() const { return PTSTUF(11); }
  float& GAMQ6() { return HVSTUF(11); }  const float& GAMQ6() const { return HVSTUF(11); }
  // slot 12: set by the low-frequency solver
  float& GMLNSG() { return SGSTUF(12); }  const float& GMLNSG() const { return SGSTUF(12); }
  float& GMLNLO() { return SWSTUF(12); }  const float& GMLNLO() const { return SWSTUF(12); }
  float& GMLNHI() { return YWSTUF(12); }  const float& GMLNHI() const { return YWSTUF(12); }
  float& GMLN4() { return RLSTUF(12); }  const float& GMLN4() const { return RLSTUF(12); }
  float& GMLN5() { return PTSTUF(12); }  const float& GMLN5() const { return PTSTUF(12); }
  float& GMLN6() { return HVSTUF(12); }  const float& GMLN6() const { return HVSTUF(12); }
  // slot 13: set by the low-frequency solver
  float& EGMSG() { return SGSTUF(13); }  const float& EGMSG() const { return SGSTUF(13); }
  float& EGMLO() { return SWSTUF(13); }  const float& EGMLO() const { return SWSTUF(13); }
  float& EGMHI() { return YWSTUF(13); }  const float& EGMHI() const { return YWSTUF(13); }
  float& EGM4() { return RLSTUF(13); }  const float& EGM4() const { return RLSTUF(13); }
  float& EGM5() { return PTSTUF(13); }  const float& EGM5() const { return PTSTUF(13); }
  float& EGM6() { return HVSTUF(13); }  const float& EGM6() const { return HVSTUF(13); }
  // slot 14: total variance
  float& VARTOT() { return SGSTUF(14); }  const float& VARTOT() const { return SGSTUF(14); }
  float& EVRLO() { return SWSTUF(14); }  const float& EVRLO() const { return SWSTUF(14); }
  float& EVRHI() { return YWSTUF(14); }  const float& EVRHI() const { return YWSTUF(14); }
  float& EVR4() { return RLSTUF(14); }  const float& EVR4() const { return RLSTUF(14); }
  float& EVR5() { return PTSTUF(14); }  const float& EVR5() const { return PTSTUF(14); }
  float& EVR6() { return HVSTUF(14); }  const float& EVR6() const { return HVSTUF(14); }
  // slot 15: variance, wind
  float& VARWND() { return SGSTUF(15); }  const float& VARWND() const { return SGSTUF(15); }
  float& VRWND2() { return SWSTUF(15); }  const float& VRWND2() const { return SWSTUF(15); }
  float& VRWND3() { return YWSTUF(15); }  const float& VRWND3() const { return YWSTUF(15); }
  float& VRWND4() { return RLSTUF(15); }  const float& VRWND4() const { return RLSTUF(15); }
  float& VRWND5() { return PTSTUF(15); }  const float& VRWND5() const { return PTSTUF(15); }
  float& VRWND6() { return HVSTUF(15); }  const float& VRWND6() const { return HVSTUF(15); }
  // slot 16: variance, current
  float& VARCUR() { return SGSTUF(16); }  const float& VARCUR() const { return SGSTUF(16); }
  float& VRCUR2() { return SWSTUF(16); }  const float& VRCUR2() const { return SWSTUF(16); }
  float& VRCUR3() { return YWSTUF(16); }  const float& VRCUR3() const { return YWSTUF(16); }
  float& VRCUR4() { return RLSTUF(16); }  const float& VRCUR4() const { return RLSTUF(16); }
  float& VRCUR5() { return PTSTUF(16); }  const float& VRCUR5() const { return PTSTUF(16); }
  float& VRCUR6() { return HVSTUF(16); }  const float& VRCUR6() const { return HVSTUF(16); }
  // slot 17: variance, wave reflection
  float& VARWAV() { return SGSTUF(17); }  const float& VARWAV() const { return SGSTUF(17); }
  float& VRWAV2() { return SWSTUF(17); }  const float& VRWAV2() const { return SWSTUF(17); }
  float& VRWAV3() { return YWSTUF(17); }  const float& VRWAV3() const { return YWSTUF(17); }
  float& VRWAV4() { return RLSTUF(17); }  const float& VRWAV4() const { return RLSTUF(17); }
  float& VRWAV5() { return PTSTUF(17); }  const float& VRWAV5() const { return PTSTUF(17); }
  float& VRWAV6() { return HVSTUF(17); }  const float& VRWAV6() const { return HVSTUF(17); }
  // slot 18: variance, swell reflection
  float& VARSWL() { return SGSTUF(18); }  const float& VARSWL() const { return SGSTUF(18); }
  float& VRSWL2() { return SWSTUF(18); }  const float& VRSWL2() const { return SWSTUF(18); }
  float& VRSWL3() { return YWSTUF(18); }  const float& VRSWL3() const { return YWSTUF(18); }
  float& VRSWL4() { return RLSTUF(18); }  const float& VRSWL4() const { return RLSTUF(18); }
  float& VRSWL5() { return PTSTUF(18); }  const float& VRSWL5() const { return PTSTUF(18); }
  float& VRSWL6() { return HVSTUF(18); }  const float& VRSWL6() const { return HVSTUF(18); }
  // slot 19: variance, wave drag
  float& VWVDG() { return SGSTUF(19); }  const float& VWVDG() const { return SGSTUF(19); }
  float& VWVDG2() { return SWSTUF(19); }  const float& VWVDG2() const { return SWSTUF(19); }
  float& VWVDG3() { return YWSTUF(19); }  const float& VWVDG3() const { return YWSTUF(19); }
  float& VWVDG4() { return RLSTUF(19); }  const float& VWVDG4() const { return RLSTUF(19); }
  float& VWVDG5() { return PTSTUF(19); }  const float& VWVDG5() const { return PTSTUF(19); }
  float& VWVDG6() { return HVSTUF(19); }  const float& VWVDG6() const { return HVSTUF(19); }
  // slot 20: variance, swell drag
  float& VSWDG() { return SGSTUF(20); }  const float& VSWDG() const { return SGSTUF(20); }
  float& VSWDG2() { return SWSTUF(20); }  const float& VSWDG2() const { return SWSTUF(20); }
  float& VSWDG3() { return YWSTUF(20); }  const float& VSWDG3() const { return YWSTUF(20); }
  float& VSWDG4() { return RLSTUF(20); }  const float& VSWDG4() const { return RLSTUF(20); }
  float& VSWDG5() { return PTSTUF(20); }  const float& VSWDG5() const { return PTSTUF(20); }
  float& VSWDG6() { return HVSTUF(20); }  const float& VSWDG6() const { return HVSTUF(20); }
  // slot 21: peak-factor result
  float& FSGPK() { return SGSTUF(21); }  const float& FSGPK() const { return SGSTUF(21); }
  float& FLOPK() { return SWSTUF(21); }  const float& FLOPK() const { return SWSTUF(21); }
  float& FHIPK() { return YWSTUF(21); }  const float& FHIPK() const { return YWSTUF(21); }
  float& F4PK4() { return RLSTUF(21); }  const float& F4PK4() const { return RLSTUF(21); }
  float& F5PK5() { return PTSTUF(21); }  const float& F5PK5() const { return PTSTUF(21); }
  float& F6PK6() { return HVSTUF(21); }  const float& F6PK6() const { return HVSTUF(21); }
  // slot 22: line damping
  float& GAMLIN() { return SGSTUF(22); }  const float& GAMLIN() const { return SGSTUF(22); }
  float& GMLIN2() { return SWSTUF(22); }  const float& GMLIN2() const { return SWSTUF(22); }
  float& GMLIN3() { return YWSTUF(22); }  const float& GMLIN3() const { return YWSTUF(22); }
  float& GMLIN4() { return RLSTUF(22); }  const float& GMLIN4() const { return RLSTUF(22); }
  float& GMLIN5() { return PTSTUF(22); }  const float& GMLIN5() const { return PTSTUF(22); }
  float& GMLIN6() { return HVSTUF(22); }  const float& GMLIN6() const { return HVSTUF(22); }
  // slot 23: mass or moment of inertia of the mode
  float& EMASS() { return SGSTUF(23); }  const float& EMASS() const { return SGSTUF(23); }
  float& EMSURG() { return SGSTUF(23); }  const float& EMSURG() const { return SGSTUF(23); }
  float& EMASSW() { return SWSTUF(23); }  const float& EMASSW() const { return SWSTUF(23); }
  float& EMILO() { return SWSTUF(23); }  const float& EMILO() const { return SWSTUF(23); }
  float& EMI() { return YWSTUF(23); }  const float& EMI() const { return YWSTUF(23); }
  float& EMIHI() { return YWSTUF(23); }  const float& EMIHI() const { return YWSTUF(23); }
  float& EMI4() { return RLSTUF(23); }  const float& EMI4() const { return RLSTUF(23); }
  float& EMI5() { return PTSTUF(23); }  const float& EMI5() const { return PTSTUF(23); }
  float& EMI6() { return HVSTUF(23); }  const float& EMI6() const { return HVSTUF(23); }
  // slot 24: set by the low-frequency solver
  float& GAMFAC() { return SGSTUF(24); }  const float& GAMFAC() const { return SGSTUF(24); }
  float& GMODE2() { return SWSTUF(24); }  const float& GMODE2() const { return SWSTUF(24); }
  float& GMODE3() { return YWSTUF(24); }  const float& GMODE3() const { return YWSTUF(24); }
  float& GMODE4() { return RLSTUF(24); }  const float& GMODE4() const { return RLSTUF(24); }
  float& GMODE5() { return PTSTUF(24); }  const float& GMODE5() const { return PTSTUF(24); }
  float& GMODE6() { return HVSTUF(24); }  const float& GMODE6() const { return HVSTUF(24); }
  // slot 25: peak-factor result
  float& FSGPKM() { return SGSTUF(25); }  const float& FSGPKM() const { return SGSTUF(25); }
  float& FLOPKM() { return SWSTUF(25); }  const float& FLOPKM() const { return SWSTUF(25); }
  float& FHIPKM() { return YWSTUF(25); }  const float& FHIPKM() const { return YWSTUF(25); }
  float& F4PKM4() { return RLSTUF(25); }  const float& F4PKM4() const { return RLSTUF(25); }
  float& F5PKM5() { return PTSTUF(25); }  const float& F5PKM5() const { return PTSTUF(25); }
  float& F6PKM6() { return HVSTUF(25); }  const float& F6PKM6() const { return HVSTUF(25); }
  // slot 26: peak-factor result
  float& FSGPKD() { return SGSTUF(26); }  const float& FSGPKD() const { return SGSTUF(26); }
  float& FLOPKD() { return SWSTUF(26); }  const float& FLOPKD() const { return SWSTUF(26); }
  float& FHIPKD() { return YWSTUF(26); }  const float& FHIPKD() const { return YWSTUF(26); }
  float& F4PKD4() { return RLSTUF(26); }  const float& F4PKD4() const { return RLSTUF(26); }
  float& F5PKD5() { return PTSTUF(26); }  const float& F5PKD5() const { return PTSTUF(26); }
  float& F6PKD6() { return HVSTUF(26); }  const float& F6PKD6() const { return HVSTUF(26); }
  // slot 27: peak-factor result
  float& FSGPKS() { return SGSTUF(27); }  const float& FSGPKS() const { return SGSTUF(27); }
  float& FLOPKS() { return SWSTUF(27); }  const float& FLOPKS() const { return SWSTUF(27); }
  float& FHIPKS() { return YWSTUF(27); }  const float& FHIPKS() const { return YWSTUF(27); }
  float& F4PKS4() { return RLSTUF(27); }  const float& F4PKS4() const { return RLSTUF(27); }
  float& F5PKS5() { return PTSTUF(27); }  const float& F5PKS5() const { return PTSTUF(27); }
  float& F6PKS6() { return HVSTUF(27); }  const float& F6PKS6() const { return HVSTUF(27); }
  // slot 28: set by the low-frequency solver
  float& GM1UF1() { return SGSTUF(28); }  const float& GM1UF1() const { return SGSTUF(28); }
  float& GM2UF1() { return SWSTUF(28); }  const float& GM2UF1() const { return SWSTUF(28); }
  float& GM3UF1() { return YWSTUF(28); }  const float& GM3UF1() const { return YWSTUF(28); }
  float& GM4UF1() { return RLSTUF(28); }  const float& GM4UF1() const { return RLSTUF(28); }
  float& GM5UF1() { return PTSTUF(28); }  const float& GM5UF1() const { return PTSTUF(28); }
  float& GM6UF1() { return HVSTUF(28); }  const float& GM6UF1() const { return HVSTUF(28); }
  // slot 29: set by the low-frequency solver
  float& GM1UF2() { return SGSTUF(29); }  const float& GM1UF2() const { return SGSTUF(29); }
  float& GM2UF2() { return SWSTUF(29); }  const float& GM2UF2() const { return SWSTUF(29); }
  float& GM3UF2() { return YWSTUF(29); }  const float& GM3UF2() const { return YWSTUF(29); }
  float& GM4UF2() { return RLSTUF(29); }  const float& GM4UF2() const { return RLSTUF(29); }
  float& GM5UF2() { return PTSTUF(29); }  const float& GM5UF2() const { return PTSTUF(29); }
  float& GM6UF2() { return HVSTUF(29); }  const float& GM6UF2() const { return HVSTUF(29); }
  // slot 30: set by the low-frequency solver
  float& GM1UF3() { return SGSTUF(30); }  const float& GM1UF3() const { return SGSTUF(30); }
  float& GM2UF3() { return SWSTUF(30); }  const float& GM2UF3() const { return SWSTUF(30); }
  float& GM3UF3() { return YWSTUF(30); }  const float& GM3UF3() const { return YWSTUF(30); }
  float& GM4UF3() { return RLSTUF(30); }  const float& GM4UF3() const { return RLSTUF(30); }
  float& GM5UF3() { return PTSTUF(30); }  const float& GM5UF3() const { return PTSTUF(30); }
  float& GM6UF3() { return HVSTUF(30); }  const float& GM6UF3() const { return HVSTUF(30); }
  // slot 31: variance due to user force 1
  float& VR1UF1() { return SGSTUF(31); }  const float& VR1UF1() const { return SGSTUF(31); }
  float& VR2UF1() { return SWSTUF(31); }  const float& VR2UF1() const { return SWSTUF(31); }
  float& VR3UF1() { return YWSTUF(31); }  const float& VR3UF1() const { return YWSTUF(31); }
  float& VR4UF1() { return RLSTUF(31); }  const float& VR4UF1() const { return RLSTUF(31); }
  float& VR5UF1() { return PTSTUF(31); }  const float& VR5UF1() const { return PTSTUF(31); }
  float& VR6UF1() { return HVSTUF(31); }  const float& VR6UF1() const { return HVSTUF(31); }
  // slot 32: variance due to user force 2
  float& VR1UF2() { return SGSTUF(32); }  const float& VR1UF2() const { return SGSTUF(32); }
  float& VR2UF2() { return SWSTUF(32); }  const float& VR2UF2() const { return SWSTUF(32); }
  float& VR3UF2() { return YWSTUF(32); }  const float& VR3UF2() const { return YWSTUF(32); }
  float& VR4UF2() { return RLSTUF(32); }  const float& VR4UF2() const { return RLSTUF(32); }
  float& VR5UF2() { return PTSTUF(32); }  const float& VR5UF2() const { return PTSTUF(32); }
  float& VR6UF2() { return HVSTUF(32); }  const float& VR6UF2() const { return HVSTUF(32); }
  // slot 33: variance due to user force 3
  float& VR1UF3() { return SGSTUF(33); }  const float& VR1UF3() const { return SGSTUF(33); }
  float& VR2UF3() { return SWSTUF(33); }  const float& VR2UF3() const { return SWSTUF(33); }
  float& VR3UF3() { return YWSTUF(33); }  const float& VR3UF3() const { return YWSTUF(33); }
  float& VR4UF3() { return RLSTUF(33); }  const float& VR4UF3() const { return RLSTUF(33); }
  float& VR5UF3() { return PTSTUF(33); }  const float& VR5UF3() const { return PTSTUF(33); }
  float& VR6UF3() { return HVSTUF(33); }  const float& VR6UF3() const { return HVSTUF(33); }
  // slot 34: peak-factor result
  float& FSGPQ() { return SGSTUF(34); }  const float& FSGPQ() const { return SGSTUF(34); }
  float& FLOPQ() { return SWSTUF(34); }  const float& FLOPQ() const { return SWSTUF(34); }
  float& FHIPQ() { return YWSTUF(34); }  const float& FHIPQ() const { return YWSTUF(34); }
  float& F4PQ4() { return RLSTUF(34); }  const float& F4PQ4() const { return RLSTUF(34); }
  float& F5PQ5() { return PTSTUF(34); }  const float& F5PQ5() const { return PTSTUF(34); }
  float& F6PQ6() { return HVSTUF(34); }  const float& F6PQ6() const { return HVSTUF(34); }
  // slot 35: peak-factor result
  float& FSGPQM() { return SGSTUF(35); }  const float& FSGPQM() const { return SGSTUF(35); }
  float& FLOPQM() { return SWSTUF(35); }  const float& FLOPQM() const { return SWSTUF(35); }
  float& FHIPQM() { return YWSTUF(35); }  const float& FHIPQM() const { return YWSTUF(35); }
  float& F4PQM4() { return RLSTUF(35); }  const float& F4PQM4() const { return RLSTUF(35); }
  float& F5PQM5() { return PTSTUF(35); }  const float& F5PQM5() const { return PTSTUF(35); }
  float& F6PQM6() { return HVSTUF(35); }  const float& F6PQM6() const { return HVSTUF(35); }
  // slot 36: peak-factor result
  float& FSGPQD() { return SGSTUF(36); }  const float& FSGPQD() const { return SGSTUF(36); }
  float& FLOPQD() { return SWSTUF(36); }  const float& FLOPQD() const { return SWSTUF(36); }
  float& FHIPQD() { return YWSTUF(36); }  const float& FHIPQD() const { return YWSTUF(36); }
  float& F4PQD4() { return RLSTUF(36); }  const float& F4PQD4() const { return RLSTUF(36); }
  float& F5PQD5() { return PTSTUF(36); }  const float& F5PQD5() const { return PTSTUF(36); }
  float& F6PQD6() { return HVSTUF(36); }  const float& F6PQD6() const { return HVSTUF(36); }
  // slot 37: peak-factor result
  float& FSGPQS() { return SGSTUF(37); }  const float& FSGPQS() const { return SGSTUF(37); }
  float& FLOPQS() { return SWSTUF(37); }  const float& FLOPQS() const { return SWSTUF(37); }
  float& FHIPQS() { return YWSTUF(37); }  const float& FHIPQS() const { return YWSTUF(37); }
  float& F4PQS4() { return RLSTUF(37); }  const float& F4PQS4() const { return RLSTUF(37); }
  float& F5PQS5() { return PTSTUF(37); }  const float& F5PQS5() const { return PTSTUF(37); }
  float& F6PQS6() { return HVSTUF(37); }  const float& F6PQS6() const { return HVSTUF(37); }
  // slot 38: set by the low-frequency solver. The side markers of modes 1 to
  // 3 have one meaning for every reader: above 0, the mode's larger peak
  // factors (P) belong to the extremes that increase its mean offset, and
  // the smaller (Q) to those that reduce it; below 0 the other way round. A
  // mode whose two sides have equal factors has no side and keeps 1. The
  // side is where the wave systems' group impulses push the mode (the sign of
  // the drift-plus-drag impulse, not of the net mean force); the Gaussian
  // sources never decide it. Roll and pitch markers are left as they are.
  float& PK_SURG_SIDE() { return SGSTUF(38); }  const float& PK_SURG_SIDE() const { return SGSTUF(38); }
  float& PK_SWAY_SIDE() { return SWSTUF(38); }  const float& PK_SWAY_SIDE() const { return SWSTUF(38); }
  float& PK_YAW_SIDE() { return YWSTUF(38); }  const float& PK_YAW_SIDE() const { return YWSTUF(38); }
  float& PK_ROLL_SIDE() { return RLSTUF(38); }  const float& PK_ROLL_SIDE() const { return RLSTUF(38); }
  float& PK_PITCH_SIDE() { return PTSTUF(38); }  const float& PK_PITCH_SIDE() const { return PTSTUF(38); }
  float& HEAVE_SIGN() { return HVSTUF(38); }  const float& HEAVE_SIGN() const { return HVSTUF(38); }
  // slot 39: no user
  float& SGD6() { return SGSTUF(39); }  const float& SGD6() const { return SGSTUF(39); }
  float& SWD6() { return SWSTUF(39); }  const float& SWD6() const { return SWSTUF(39); }
  float& YD6() { return YWSTUF(39); }  const float& YD6() const { return YWSTUF(39); }
  float& QROL6() { return RLSTUF(39); }  const float& QROL6() const { return RLSTUF(39); }
  float& QPIT6() { return PTSTUF(39); }  const float& QPIT6() const { return PTSTUF(39); }
  float& QHEV6() { return HVSTUF(39); }  const float& QHEV6() const { return HVSTUF(39); }
  // slot 40: no user
  float& SGD7() { return SGSTUF(40); }  const float& SGD7() const { return SGSTUF(40); }
  float& SWD7() { return SWSTUF(40); }  const float& SWD7() const { return SWSTUF(40); }
  float& YD7() { return YWSTUF(40); }  const float& YD7() const { return YWSTUF(40); }
  float& QROL7() { return RLSTUF(40); }  const float& QROL7() const { return RLSTUF(40); }
  float& QPIT7() { return PTSTUF(40); }  const float& QPIT7() const { return PTSTUF(40); }
  float& QHEV7() { return HVSTUF(40); }  const float& QHEV7() const { return HVSTUF(40); }
  // slot 41: no user
  float& SGD8() { return SGSTUF(41); }  const float& SGD8() const { return SGSTUF(41); }
  float& SWD8() { return SWSTUF(41); }  const float& SWD8() const { return SWSTUF(41); }
  float& YD8() { return YWSTUF(41); }  const float& YD8() const { return YWSTUF(41); }
  float& QROL8() { return RLSTUF(41); }  const float& QROL8() const { return RLSTUF(41); }
  float& QPIT8() { return PTSTUF(41); }  const float& QPIT8() const { return PTSTUF(41); }
  float& QHEV8() { return HVSTUF(41); }  const float& QHEV8() const { return HVSTUF(41); }
  // slot 42: no user
  float& GAMSWL_2() { return SGSTUF(42); }  const float& GAMSWL_2() const { return SGSTUF(42); }
  float& GMSWL2_2() { return SWSTUF(42); }  const float& GMSWL2_2() const { return SWSTUF(42); }
  float& GMSWL3_2() { return YWSTUF(42); }  const float& GMSWL3_2() const { return YWSTUF(42); }
  float& GMSWL4_2() { return RLSTUF(42); }  const float& GMSWL4_2() const { return RLSTUF(42); }
  float& GMSWL5_2() { return PTSTUF(42); }  const float& GMSWL5_2() const { return PTSTUF(42); }
  float& GMSWL6_2() { return HVSTUF(42); }  const float& GMSWL6_2() const { return HVSTUF(42); }
  // slot 43: no user
  float& GMSDG_2() { return SGSTUF(43); }  const float& GMSDG_2() const { return SGSTUF(43); }
  float& GMSDG2_2() { return SWSTUF(43); }  const float& GMSDG2_2() const { return SWSTUF(43); }
  float& GMSDG3_2() { return YWSTUF(43); }  const float& GMSDG3_2() const { return YWSTUF(43); }
  float& GMSDG4_2() { return RLSTUF(43); }  const float& GMSDG4_2() const { return RLSTUF(43); }
  float& GMSDG5_2() { return PTSTUF(43); }  const float& GMSDG5_2() const { return PTSTUF(43); }
  float& GMSDG6_2() { return HVSTUF(43); }  const float& GMSDG6_2() const { return HVSTUF(43); }
  // slot 44: variance, second swell reflection
  float& VARSWL_2() { return SGSTUF(44); }  const float& VARSWL_2() const { return SGSTUF(44); }
  float& VRSWL2_2() { return SWSTUF(44); }  const float& VRSWL2_2() const { return SWSTUF(44); }
  float& VRSWL3_2() { return YWSTUF(44); }  const float& VRSWL3_2() const { return YWSTUF(44); }
  float& VRSWL4_2() { return RLSTUF(44); }  const float& VRSWL4_2() const { return RLSTUF(44); }
  float& VRSWL5_2() { return PTSTUF(44); }  const float& VRSWL5_2() const { return PTSTUF(44); }
  float& VRSWL6_2() { return HVSTUF(44); }  const float& VRSWL6_2() const { return HVSTUF(44); }
  // slot 45: variance, second swell drag
  float& VSWDG_2() { return SGSTUF(45); }  const float& VSWDG_2() const { return SGSTUF(45); }
  float& VSWDG2_2() { return SWSTUF(45); }  const float& VSWDG2_2() const { return SWSTUF(45); }
  float& VSWDG3_2() { return YWSTUF(45); }  const float& VSWDG3_2() const { return YWSTUF(45); }
  float& VSWDG4_2() { return RLSTUF(45); }  const float& VSWDG4_2() const { return RLSTUF(45); }
  float& VSWDG5_2() { return PTSTUF(45); }  const float& VSWDG5_2() const { return PTSTUF(45); }
  float& VSWDG6_2() { return HVSTUF(45); }  const float& VSWDG6_2() const { return HVSTUF(45); }
  // slot 46: no user
  float& DOF1_6() { return SGSTUF(46); }  const float& DOF1_6() const { return SGSTUF(46); }
  float& DOF2_6() { return SWSTUF(46); }  const float& DOF2_6() const { return SWSTUF(46); }
  float& DOF3_6() { return YWSTUF(46); }  const float& DOF3_6() const { return YWSTUF(46); }
  float& DOF4_6() { return RLSTUF(46); }  const float& DOF4_6() const { return RLSTUF(46); }
  float& DOF5_6() { return PTSTUF(46); }  const float& DOF5_6() const { return PTSTUF(46); }
  float& DOF6_6() { return HVSTUF(46); }  const float& DOF6_6() const { return HVSTUF(46); }
  // slot 47: no user
  float& DOF1_5() { return SGSTUF(47); }  const float& DOF1_5() const { return SGSTUF(47); }
  float& DOF2_5() { return SWSTUF(47); }  const float& DOF2_5() const { return SWSTUF(47); }
  float& DOF3_5() { return YWSTUF(47); }  const float& DOF3_5() const { return YWSTUF(47); }
  float& DOF4_5() { return RLSTUF(47); }  const float& DOF4_5() const { return RLSTUF(47); }
  float& DOF5_5() { return PTSTUF(47); }  const float& DOF5_5() const { return PTSTUF(47); }
  float& DOF6_5() { return HVSTUF(47); }  const float& DOF6_5() const { return HVSTUF(47); }
  // slot 48: no user
  float& DOF1_4() { return SGSTUF(48); }  const float& DOF1_4() const { return SGSTUF(48); }
  float& DOF2_4() { return SWSTUF(48); }  const float& DOF2_4() const { return SWSTUF(48); }
  float& DOF3_4() { return YWSTUF(48); }  const float& DOF3_4() const { return YWSTUF(48); }
  float& DOF4_4() { return RLSTUF(48); }  const float& DOF4_4() const { return RLSTUF(48); }
  float& DOF5_4() { return PTSTUF(48); }  const float& DOF5_4() const { return PTSTUF(48); }
  float& DOF6_4() { return HVSTUF(48); }  const float& DOF6_4() const { return HVSTUF(48); }
  // slot 49: no user
  float& DOF1_3() { return SGSTUF(49); }  const float& DOF1_3() const { return SGSTUF(49); }
  float& DOF2_3() { return SWSTUF(49); }  const float& DOF2_3() const { return SWSTUF(49); }
  float& DOF3_3() { return YWSTUF(49); }  const float& DOF3_3() const { return YWSTUF(49); }
  float& DOF4_3() { return RLSTUF(49); }  const float& DOF4_3() const { return RLSTUF(49); }
  float& DOF5_3() { return PTSTUF(49); }  const float& DOF5_3() const { return PTSTUF(49); }
  float& DOF6_3() { return HVSTUF(49); }  const float& DOF6_3() const { return HVSTUF(49); }
  // slot 50: no user
  float& DOF1_2() { return SGSTUF(50); }  const float& DOF1_2() const { return SGSTUF(50); }
  float& DOF2_2() { return SWSTUF(50); }  const float& DOF2_2() const { return SWSTUF(50); }
  float& DOF3_2() { return YWSTUF(50); }  const float& DOF3_2() const { return YWSTUF(50); }
  float& DOF4_2() { return RLSTUF(50); }  const float& DOF4_2() const { return RLSTUF(50); }
  float& DOF5_2() { return PTSTUF(50); }  const float& DOF5_2() const { return PTSTUF(50); }
  float& DOF6_2() { return HVSTUF(50); }  const float& DOF6_2() const { return HVSTUF(50); }
  // slot 51: no user
  float& DOF1_1() { return SGSTUF(51); }  const float& DOF1_1() const { return SGSTUF(51); }
  float& DOF2_1() { return SWSTUF(51); }  const float& DOF2_1() const { return SWSTUF(51); }
  float& DOF3_1() { return YWSTUF(51); }  const float& DOF3_1() const { return YWSTUF(51); }
  float& DOF4_1() { return RLSTUF(51); }  const float& DOF4_1() const { return RLSTUF(51); }
  float& DOF5_1() { return PTSTUF(51); }  const float& DOF5_1() const { return PTSTUF(51); }
  float& DOF6_1() { return HVSTUF(51); }  const float& DOF6_1() const { return HVSTUF(51); }
};

// Words of the record, group by group.
inline constexpr std::size_t kEquilbWords = 64 + 36 + 10 + 432 + 30 + 24 + 36 + 6 * kModeSlots + 72 + 60 + 90;
static_assert(std::is_standard_layout_v<EQUILB> && std::is_trivially_copyable_v<EQUILB>);
static_assert(sizeof(EQUILB) == 4 * kEquilbWords);
// Group boundaries, so that a member added or dropped shows at once.
static_assert(offsetof(EQUILB, BOW_ANC_CTR_ANG) == 4 * 64 && offsetof(EQUILB, WINDSUCK) == 4 * 100 &&
              offsetof(EQUILB, BUYOFF) == 4 * 110 && offsetof(EQUILB, YAWARM) == 4 * 542 &&
              offsetof(EQUILB, SXWND) == 4 * 572 && offsetof(EQUILB, COMPs_VEC0) == 4 * 596 &&
              offsetof(EQUILB, SGSTUF) == 4 * 632 && offsetof(EQUILB, GSTF66) == 4 * 938 &&
              offsetof(EQUILB, TRTNGL) == 4 * 1010 && offsetof(EQUILB, FRCFUN) == 4 * 1070);
// Pose triples and the four-word tanker and buoy poses copied onto the vessel's.
static_assert(offsetof(EQUILB, YCGVAR) == offsetof(EQUILB, XCGVAR) + 4 &&
              offsetof(EQUILB, VESANG) == offsetof(EQUILB, XCGVAR) + 8 &&
              offsetof(EQUILB, ZCGVAR) == offsetof(EQUILB, XCGVAR) + 12);
static_assert(offsetof(EQUILB, RYTNK) == offsetof(EQUILB, RXTNK) + 4 &&
              offsetof(EQUILB, TNKNGL) == offsetof(EQUILB, RXTNK) + 8 &&
              offsetof(EQUILB, RZTNK) == offsetof(EQUILB, RXTNK) + 12);
static_assert(offsetof(EQUILB, RYBUY) == offsetof(EQUILB, RXBUY) + 4 &&
              offsetof(EQUILB, BUYNGL) == offsetof(EQUILB, RXBUY) + 8 &&
              offsetof(EQUILB, RZBUY) == offsetof(EQUILB, RXBUY) + 12);
// The six per-mode records follow one another with no gap (mode_record).
static_assert(offsetof(EQUILB, SWSTUF) == offsetof(EQUILB, SGSTUF) + 4 * kModeSlots &&
              offsetof(EQUILB, YWSTUF) == offsetof(EQUILB, SGSTUF) + 8 * kModeSlots &&
              offsetof(EQUILB, RLSTUF) == offsetof(EQUILB, SGSTUF) + 12 * kModeSlots &&
              offsetof(EQUILB, PTSTUF) == offsetof(EQUILB, SGSTUF) + 16 * kModeSlots &&
              offsetof(EQUILB, HVSTUF) == offsetof(EQUILB, SGSTUF) + 20 * kModeSlots);
static_assert(sizeof(std::complex<float>) == 8 && offsetof(EQUILB, COMPs_VEC) == offsetof(EQUILB, COMPs_VEC0) + 72);

// The one equilibrium record of the run.
extern EQUILB equilb;

// Every member back to 0.
void reset_equilb();

}  // namespace harlox
