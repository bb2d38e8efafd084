// The record EQUILB: the equilibrium state of the analysed body, handed from
// the static equilibrium stage to every later stage (pose, rotation, mooring
// stiffness matrices, mean environmental loads, offset tables).
//
// Only the members the mooring equilibrium, stiffness and excursion routines
// use stand here so far, in the record's order; the stages that own the rest
// add theirs to this struct. The plan offsets and the heading are consecutive
// words: callers hand XCGVAR on as the pose triple (x, y, heading), which
// RVES() names as one array. No file holds the record; it starts zeroed.
#pragma once

#include <cstddef>
#include <type_traits>

#include "util/farray.hpp"

namespace harlox {

struct EQUILB {
  FArray<float, 90> OFFSET;   // offsets of the points of the single-point-mooring energy table along its path, length
  float FXENV;                // net mean environmental force at equilibrium, x in vessel axes, force
  float FYENV;                // net mean environmental force at equilibrium, y in vessel axes, force
  float TZENV;                // net mean environmental yaw moment at equilibrium, force x length
  FArray<float, 6, 6> GSTF66; // mooring stiffness, earth-bound: (J, I) = d load J / d displacement I (forces, moments; translations, rotations)
  FArray<float, 6, 6> VSTF66; // the same along the vessel axes; no stage fills it
  float XCGVAR;               // global x offset of the body from its reference position, length
  float YCGVAR;               // global y offset, length
  float VESANG;               // heading of the body, radians, global
  float ZCGVAR;               // vertical offset of the body, length, positive up
  FArray<float, 3> ROTDIR;    // unit axis of the body rotation of the current pose, earth axes; (1, 0, 0) for none
  float ROTVAL;               // angle of that rotation, degrees
  float ROTMOD;               // rotation mode word; 1.0 as the pose conversion sets it
  float RXBUY;                // global x offset of the buoy (buoy-and-tanker arrangement), length
  float RYBUY;                // global y offset of the buoy, length
  float BUYNGL;               // heading of the buoy, radians, global
  float MODE_ROT_ANG;         // angle of the low-frequency mode axes from the vessel axes, radians (low-frequency driver)
  float VOFANG;               // direction of the vessel's position seen from the buoy heading, radians (low-frequency driver)
  float BOW_ANC_CTR_ANG;      // reference axis angle of the offset line damping and drag, radians; nothing writes it

  // Load preparation of the vessel in the case's vessel block (set once per
  // pass and after every swap of the block).
  float PHIFEX;               // direction of user force 1, radians, in the axes its CRDSYS chooses
  float FEXTRN;               // magnitude of user force 1 (0 when off), force
  float PHIFX2;               // direction of user force 2, radians (axes of CRDS2)
  float FXTRN2;               // magnitude of user force 2, force
  float PHIFX3;               // direction of user force 3, radians (axes of CRDS3)
  float FXTRN3;               // magnitude of user force 3, force
  float FDPTOT;               // magnitude of the constant dynamic-positioning force (0 unless position control is on), force
  float PHIFDP;               // direction of that force, radians (0 for a zero force)
  float YAWARM;               // vessel x of the mooring centroid about which environmental yaw moments are taken, length
  float WSCALE;               // frequency scale sqrt(G/LWL), rad/s
  float COTBOW;               // cotangent of the bow wedge half-angle (0 for a blunt bow)
  float BOWANG;               // bow wedge half-angle, radians
  float SINBOW;               // sine of the bow wedge half-angle
  float BLRAT0;               // waterline beam over waterline length
  float LEFRAT;               // bow shape ratio 1 - BLRAT0 COTBOW, not below 0
  float MOMCOF;               // bow moment coefficient of the wave-reflection drift
  float SINSTN;               // sine of the stern wedge half-angle
  float STRNAN;               // stern wedge half-angle, radians
  float COTSTN;               // cotangent of the stern wedge half-angle
  float BOWARM;               // bow moment arm, fraction of the waterline length
  float STRNRM;               // stern moment arm, fraction of the waterline length
  float LEFRT2;               // combined bow-and-stern shape ratio, not below 0
  float SWLANG;               // attack angle of the swell at the last net-force heading, radians (heading + pi - vessel heading)
  float SWLANG2;              // the same for the second swell, radians
  FArray<float, 90> HLOAD;    // horizontal load of the pendular mooring arm against OFFSET, force; no stage fills it yet

  // XCGVAR, YCGVAR and VESANG as one array of three.
  float* RVES() { return &XCGVAR; }
  const float* RVES() const { return &XCGVAR; }
  // RXBUY, RYBUY and BUYNGL as one array of three.
  float* RBUY() { return &RXBUY; }
  const float* RBUY() const { return &RXBUY; }
};
static_assert(std::is_standard_layout_v<EQUILB> && std::is_trivially_copyable_v<EQUILB>);
static_assert(offsetof(EQUILB, YCGVAR) == offsetof(EQUILB, XCGVAR) + 4 &&
              offsetof(EQUILB, VESANG) == offsetof(EQUILB, XCGVAR) + 8);
static_assert(offsetof(EQUILB, RYBUY) == offsetof(EQUILB, RXBUY) + 4 &&
              offsetof(EQUILB, BUYNGL) == offsetof(EQUILB, RXBUY) + 8);

// The one equilibrium record of the run.
extern EQUILB equilb;

// Every member back to 0.
void reset_equilb();

}  // namespace harlox
