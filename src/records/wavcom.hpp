// The wave grid WAVCOM: gravity, water density, the frequency grid built from
// the case's regular-wave period table, the directional-spreading constants,
// the sea and swell spectra, and the extreme-wave and storm-duration factors:
// 656 words of 32 bits.
//
// The grid is the case's period table T(1..NWP), ascending with the constant
// step DT, so the circular frequencies W(i) = 2 pi/T(i) fall from point to
// point. Spectra are densities in length^2 s/rad at the grid frequencies.
// Lengths are feet (English units) or metres (metric).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "util/farray.hpp"
#include "util/logical.hpp"

namespace harlox {

inline constexpr std::int32_t kWavcomWords = 656;

struct WAVCOM {
  float WV1Q;              // spare word
  float WV12W;             // spare word
  float WV3Q;              // spare word
  float G;                 // gravity: 32.152 ft/s^2 (English units) or 9.8 m/s^2 (metric)
  float WV4Q;              // spare word
  float WL;                // spare word
  float WS;                // spare word
  std::int32_t NW;         // number of period steps of the grid, NWP - 1
  float DW;                // 0: the grid is uniform in period, not in frequency
  float TL;                // longest period T(NWP), s
  float TS;                // shortest period T(1), s
  float DT;                // period step T(2) - T(1), s
  float DA;                // angular step between spread angles, radians
  float DADEG;             // angular step between spread angles, degrees
  std::int32_t NAP;        // spare word
  std::int32_t NA2;        // half the number of spread-angle steps, NA/2 rounded toward zero
  std::int32_t NRAO;       // number of entries of the heading table
  std::int32_t ISWLHG;     // spare word
  logical LEXP;            // 1 when the sea is spread over several directions
  std::int32_t IRAO;       // heading-table entry being processed
  std::int32_t ISWELL;     // heading-table entry of the first swell; 0 none
  logical LWVCMP;          // 1 once the statistics pass has built the sea spectra of the current pass
  std::int32_t NSPEC;      // sea spectrum type code, a copy of WAVTYP (kSpectrum*)
  float SWH;               // significant height of the sea state in work, length
  float TPK;               // peak period of the sea state in work, s
  float UW;                // spare word
  std::int32_t NSPRD;      // spare word
  float DELSWL;            // width parameter of the swell spectrum of type 0 (-)
  std::int32_t NSWEL;      // grid point of the swell period (swell type 0, and the kinematics report)
  float RHOAIR;            // air mass density (static equilibrium stage)
  float SWHSWL;            // significant height of the first swell, length
  float SWHSWL2;           // significant height of the second swell, length
  FArray<float, 100> WVK;      // wave numbers at the grid points, 1/length
  FArray<float, 100> SWLPSD;   // first swell spectrum at the grid points, length^2 s/rad
  FArray<float, 100> SWLPSD2;  // second swell spectrum at the grid points, length^2 s/rad
  FArray<float, 100> W;        // grid frequencies 2 pi/T(i), rad/s, falling with i
  FArray<float, 100> W2;       // squares of the grid frequencies, rad^2/s^2
  FArray<float, 100> WPSD;     // sea spectrum at the grid points, length^2 s/rad
  float ANGNRM;            // normalisation of the directional-spreading weights (-)
  std::int32_t BIGWVS;     // 1 when the sea dominates; else the heading-table entry of the first swell
  float DWATRP;            // 0.001 x DWATR, shared by the statics, low-frequency and semisubmersible force stages (also RANCOF)
  float BEAMCF;            // beam load constant of the environmental loads
  float BOWCF;             // bow load constant of the environmental loads
  float WV1;               // spare word
  float RHOWTR;            // water mass density, 0.001 x DWATR/G (kips s^2/ft^4 or metric tons s^2/m^4)
  float TAVG;              // mean wave period of the storm-duration statistics, s
  float XTRMWV;            // amplitude of the design extreme wave, length
  float DURFAC;            // storm-duration factor 0.5 x sqrt(ln N) (-)
  float BEAMQ;             // beam of the vessel (the ship model's equivalent box), length
  float DRAFTQ;            // draft of the vessel (the ship model's equivalent box), length
  float SHPLNQ;            // waterline length of the vessel (the ship model's equivalent box), length
  float GAUSFK;            // Gaussian peak factor 2.828 x DURFAC (-)
  float WPK;               // peak frequency of the sea spectrum, rad/s
  float WKPK;              // wave number at the sea peak frequency, 1/length
  float WSWLPK;            // peak frequency of the first swell, rad/s
  float WKSWLPK;           // wave number at the first swell's peak frequency, 1/length
  std::int32_t ISWEL2;     // heading-table entry of the second swell; 0 none
  float WSWLPK2;           // peak frequency of the second swell, rad/s
  float WKSWLPK2;          // wave number at the second swell's peak frequency, 1/length
  float DELSWL2;           // width parameter of the second swell spectrum of type 0 (-)
  std::int32_t NSWEL2;     // grid point of the second swell period
  std::int32_t LAST;       // last word

  float& RANCOF() { return DWATRP; }
};

static_assert(std::is_standard_layout_v<WAVCOM>);
static_assert(sizeof(WAVCOM) == 4u * kWavcomWords);
static_assert(offsetof(WAVCOM, G) == 4 * 3 && offsetof(WAVCOM, NW) == 4 * 7 && offsetof(WAVCOM, SWH) == 4 * 23);
static_assert(offsetof(WAVCOM, WVK) == 4 * 32 && offsetof(WAVCOM, W) == 4 * 332 && offsetof(WAVCOM, WPSD) == 4 * 532);
static_assert(offsetof(WAVCOM, ANGNRM) == 4 * 632 && offsetof(WAVCOM, RHOWTR) == 4 * 638);
static_assert(offsetof(WAVCOM, ISWEL2) == 4 * 650 && offsetof(WAVCOM, LAST) == 4 * 655);

extern WAVCOM wavcom;

// Every member to 0.
void reset_wavcom();

// Gravity and water mass density of the case's unit system (NUNTS) and water
// density (DWATR), set once before the first analysis stage: nothing else sets
// them in time for the line tables and the static stage.
void set_run_gravity();

}  // namespace harlox
