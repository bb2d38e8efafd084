// The vessels of the hull-model tests and benchmark, particulars only: a box
// ship 100 x 20 x 5 ft and a disc buoy of radius 20 ft and draft 10 ft, each
// scaled by a length factor (0.3048 puts them into metres with about the same
// size). The case's water density must be set first.
#pragma once

#include "records/codes.hpp"
#include "records/tpcm.hpp"

namespace harlox::testing {

// KMT = T/2 + B^2/(12 T) and KML = T/2 + L^2/(12 T): the box is exact, its
// displacement 10000 cubic lengths, its waterplane left to be found (0).
inline void box_ship(float s = 1.0f) {
  VesselBlock& v = tpcm.v1;
  v.VESTYP = kHullShip;
  v.DISPL = 10000.0f * s * s * s * tpcm.DWATR / 1000.0f;
  v.DRAFT = 5.0f * s;
  v.VKB = 2.5f * s;
  v.VKG = 8.0f * s;
  v.VKMT = (2.5f + 400.0f / 60.0f) * s;
  v.VKML = (2.5f + 10000.0f / 60.0f) * s;
  v.AWP = 0.0f;
  v.PGYR = 25.0f * s;
  v.RGYR = 7.0f * s;
  v.YGYR = 25.0f * s;
}

// KB 5, KG 8: its equivalent draft is the draft (b = 2, c = -30), KM 15.
inline void disc_buoy(float s = 1.0f) {
  VesselBlock& v = tpcm.v1;
  v.VESTYP = kHullDiscBuoy;
  v.AWP = 3.1415927f * 400.0f * s * s;
  v.DRAFT = 10.0f * s;
  v.DISPL = v.AWP * v.DRAFT * tpcm.DWATR / 1000.0f;
  v.VKB = 5.0f * s;
  v.VKG = 8.0f * s;
  v.VKML = v.VKMT = 15.0f * s;
  v.PGYR = v.RGYR = v.YGYR = 10.0f * s;
}

}  // namespace harlox::testing
