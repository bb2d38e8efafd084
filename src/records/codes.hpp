// Codes shared by the case record and every part of the program that reads
// it: hull types, vessel roles, unit systems, the report unit, wave spectrum
// types, peak line-load algorithms, the dynamic-positioning option bits, and
// the gravity of a unit system. Creator codes stand beside their product
// table in records/datafile.hpp; navigation codes beside the letters that
// give them in util/dialogue.hpp.
#pragma once

#include <cstdint>

namespace harlox {

// Bits (BITVAL numbers) of the dynamic-positioning option words of a vessel.
inline constexpr std::int32_t kPositionControlBit = 1;  // DPRFLG: springs and damping toward DPXPNT, DPYPNT
inline constexpr std::int32_t kHeadingControlBit = 1;   // DPAFLG: yaw spring and damping toward DPANG
inline constexpr std::int32_t kYawSpringEstimateBit = 2;  // DPAFLG: the equilibrium estimates the yaw spring DPASPR

// Hull type of a vessel (VESTYP, BVSTYP).
inline constexpr std::int32_t kHullShip = 1;        // ship, barge or tanker
inline constexpr std::int32_t kHullJackup = 2;      // floating jack-up (not available)
inline constexpr std::int32_t kHullSemi = 3;        // semisubmersible
inline constexpr std::int32_t kHullDiscBuoy = 4;    // disc-shaped vessel
inline constexpr std::int32_t kHullTlp = 5;         // tension-leg platform (semisubmersible hull)
inline constexpr std::int32_t kHullSpar = 6;        // caisson spar (semisubmersible hull)

// Hull types built from cylindrical members like a semisubmersible.
inline constexpr bool semi_like(std::int32_t vestyp) {
  return vestyp == kHullSemi || vestyp == kHullTlp || vestyp == kHullSpar;
}

// Vessel role in the analysis (ISPM).
inline constexpr std::int32_t kRoleNone = 0;  // a vessel-motion run of its own, outside a mooring or tow analysis
inline constexpr std::int32_t kRoleTanker = 1;  // the tanker of a tanker-mooring simulation of another product
inline constexpr std::int32_t kRoleTug = 2;
inline constexpr std::int32_t kRoleBarge = 3;
// The roles of the other products of the family, as their new cases set them.
inline constexpr std::int32_t kRoleSpreadMoored = 4;  // spread-mooring simulation
inline constexpr std::int32_t kRoleSinglePoint = 5;   // single-point mooring simulation
inline constexpr std::int32_t kRoleTlp = 6;           // tension-leg platform simulation
inline constexpr std::int32_t kRoleCalmBuoy = 7;      // CALM buoy simulation
inline constexpr std::int32_t kRoleSpar = 8;          // spar simulation
// A CALM buoy case runs the buoy in the tug's role and the moored tanker in
// the barge's: the roles of its two passes.
inline constexpr std::int32_t kRoleBuoyPass = kRoleTug;
inline constexpr std::int32_t kRoleTankerPass = kRoleBarge;

// True for the roles whose vessel the case's lines hold (every role above
// the tanker's): their passes read the line angles and write the motions at
// each line's end.
inline constexpr bool role_on_lines(std::int32_t ispm) { return ispm > kRoleTanker; }

// Unit system of a case (NUNTS).
inline constexpr std::int32_t kUnitsEnglish = 0;  // feet, kips, long tons
inline constexpr std::int32_t kUnitsMetric = 1;   // metres, metric tons

// Report unit (IUNIT): where the reports go. Its file code 1 is
// kReportFileUnit and its printer code 99 kPrinterUnit, both beside PAGE in
// util/report.hpp; the other values are the unit numbers of records/tpcm.hpp.

// Peak line-load algorithm (LBOUND): how the low-frequency offset and the
// wave-frequency line load combine into the peak load. The editor stores 0
// to 4; the summary's algorithm blocks use 6 as well, and a stored code
// outside 0 to 4 is read as the upper bound.
inline constexpr std::int32_t kPeakLoadLowerBound = 0;  // wave-frequency loads at the mean pose, added to the storm offset's
inline constexpr std::int32_t kPeakLoadUpperBound = 1;  // wave-frequency loads at the extreme offset (mean plus peak low-frequency)
inline constexpr std::int32_t kPeakLoadApiSigmaLf = 2;  // API: one- or two-sigma low-frequency offset, peak wave-frequency load
inline constexpr std::int32_t kPeakLoadSigmaLf = 3;     // the same without the API rule: one- or two-sigma offset, peak load
inline constexpr std::int32_t kPeakLoadApiPeakLf = 4;   // API: peak low-frequency offset, one- or two-sigma wave-frequency load
inline constexpr std::int32_t kPeakLoadJointProbability = 5;  // full joint probability: offered by the page, never stored
inline constexpr std::int32_t kPeakLoadBestEstimate = 6;  // the summary's net-loads best estimate block; never a case's code

// True for the codes the editor stores (0 to 4).
inline constexpr bool stored_peak_load_code(std::int32_t code) {
  return code >= kPeakLoadLowerBound && code <= kPeakLoadApiPeakLf;
}

// Gravity of a unit system, ft/s^2 or m/s^2, as every part of the program
// takes it.
inline constexpr float kGravityEnglish = 32.152f;
inline constexpr float kGravityMetric = 9.8f;
inline constexpr float gravity(std::int32_t nunts) { return nunts == kUnitsMetric ? kGravityMetric : kGravityEnglish; }

// Wave spectrum type, one list for the sea (WAVTYP) and the swells (SWLTYP,
// SWLTYP2).
inline constexpr std::int32_t kSpectrumSwellBandwidth = 0;  // swell spectrum of bandwidth form
inline constexpr std::int32_t kSpectrumPiersonMoskowitz = 1;
inline constexpr std::int32_t kSpectrumMeanJonswap = 2;
inline constexpr std::int32_t kSpectrumSharpJonswap = 3;
inline constexpr std::int32_t kSpectrumSquatJonswap = 4;
inline constexpr std::int32_t kSpectrumGeneralJonswap = 5;
inline constexpr std::int32_t kSpectrumBretschneider = 6;
inline constexpr std::int32_t kSpectrumUserFile = 7;         // read from "WAVSPEC.txt"
inline constexpr std::int32_t kSpectrumLegacyCustom = 8;     // user densities at the regular wave periods
inline constexpr std::int32_t kSpectrumOchiHubble = 9;       // irregular waves only
inline constexpr std::int32_t kSpectrumTmaShallowWater = 10;

// Hull members of the case record (the semisubmersible hull).
inline constexpr std::int32_t kMaxHullMembers = 50;  // room in the member arrays
// Termination of a member's end (BOTTYP, TOPTYP).
inline constexpr std::int32_t kEndFree = 0;           // free and submerged
inline constexpr std::int32_t kEndWaterPiercing = 1;  // through the waterline
inline constexpr std::int32_t kEndWall = 2;           // against a wall
// Member kind (MEMTYP): a member with an axis from base to top.
inline constexpr std::int32_t kAxialMember = 0;
// Cross-section profile (NCYLTP).
inline constexpr std::int32_t kRectangular = 0;
inline constexpr std::int32_t kCircularOrElliptic = 1;
inline constexpr std::int32_t kIntermediate = 2;  // between rectangular and elliptic
// Added-mass option (MASCMP).
inline constexpr std::int32_t kUserAddedMass = 0;     // the user's coefficients
inline constexpr std::int32_t kDeepWater = 1;         // computed for deep water
inline constexpr std::int32_t kSurfaceCorrected = 2;  // computed with the free-surface correction

}  // namespace harlox
