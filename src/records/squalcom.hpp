// The record SQUALCOM: the run options of the squall time-domain program,
// which this system stores and carries in its options file "SQUALDAT" and
// otherwise leaves to that program. 53 logical, 32 integer and 52 real
// options, each group with its defaults and a 30-character name slot per
// option; element k of every group of a kind belongs to the same option.
//
// Each option is reachable by its own name: `existSquall()` is its value,
// `existSquall_D()` its default, `existSquall_C()` its name slot. The record
// starts zeroed (all logicals false, all numbers 0, name slots blank after
// the reset), and this system puts no other defaults and no names into it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "util/farray.hpp"
#include "util/ftext.hpp"
#include "util/logical.hpp"

namespace harlox {

inline constexpr int kSquallFlags = 53;
inline constexpr int kSquallIntegers = 32;
inline constexpr int kSquallReals = 52;
inline constexpr int kSquallNameChars = 30;

// The options of each kind in element order (element 1 first).
#define HARLOX_SQUALL_FLAGS(X)                                                                                   \
  X(aaLogical) X(allDampingOff) X(allSeedsEqual) X(applyCFPtoLineDamp) X(cQuadLinesMap)                          \
  X(eddyIncludesBackgroundCrnt) X(emulationFlag) X(existEddy) X(existSquall) X(fasterButLessPrecise)             \
  X(forceWDFpositive) X(importWfLineDamp) X(lfWaveVariability) X(massVariability) X(overRideEddyHeading)         \
  X(overRideFullDuration) X(overRideLinePicks) X(overRideSquallHeading) X(repeatableSequences)                   \
  X(stillWaterLinearDmpg) X(squallIncludesBackgroundWnd) X(tdHullHydroDamping) X(tdLinesHydroDamping)            \
  X(tdSwayYawDamping) X(virtualLineMassOn) X(waveSeedsEqual) X(showProgress) X(saveWFLineStats) X(mmaSupport)    \
  X(batchRun) X(lspin) X(maneuvering) X(LLf) X(LLg) X(LLh) X(LLi) X(LLj) X(LLk) X(LLl) X(LLm) X(LLn) X(LLo)      \
  X(LLp) X(LLq) X(LLr) X(LLs) X(LLt) X(LLu) X(LLv) X(LLw) X(LLx) X(LLy) X(LLz)
#define HARLOX_SQUALL_INTEGERS(X)                                                                                \
  X(aaInteger) X(nFldReports) X(addDampIndex) X(interpOrder) X(initialCondition) X(DEBUG) X(batchDataSupress)    \
  X(squalProfiles) X(IIc) X(IId) X(IIe) X(IIf) X(IIg) X(IIh) X(IIi) X(IIj) X(IIk) X(IIl) X(IIm) X(IIn) X(IIo)    \
  X(IIp) X(IIq) X(IIr) X(IIs) X(IIt) X(IIu) X(IIv) X(IIw) X(IIx) X(IIy) X(IIz)
#define HARLOX_SQUALL_REALS(X)                                                                                   \
  X(aaReal) X(initX) X(initY) X(initZ) X(initVx) X(initVy) X(initVz) X(cfpReduction) X(crntForceMultiplierx)    \
  X(crntForceMultipliery) X(crntForceMultiplierz) X(deltaT) X(eddyHeading) X(fullDuration) X(kSwaySofec)         \
  X(kYawSofec) X(lineDragFac) X(surgeAMfac) X(swayAMfac) X(swayCdEnhancement) X(squallHeading)                   \
  X(windForceMultiplierx) X(windForceMultipliery) X(windForceMultiplierz) X(yawAMfac) X(yawCdEnhancement)        \
  X(relSolvTolFac) X(absSolvTolFac) X(RRc) X(RRd) X(RRe) X(RRf) X(RRg) X(RRh) X(RRi) X(RRj) X(RRk) X(RRl)        \
  X(RRm) X(RRn) X(RRo) X(RRp) X(RRq) X(RRr) X(RRs) X(RRt) X(RRu) X(RRv) X(RRw) X(RRx) X(RRy) X(RRz)

// Element numbers (1-based) of the options, by name.
#define HARLOX_SQUALL_ELEMENT(name) name,
namespace squall_flag {
enum Element : int { kNone = 0, HARLOX_SQUALL_FLAGS(HARLOX_SQUALL_ELEMENT) kCount };
}
namespace squall_integer {
enum Element : int { kNone = 0, HARLOX_SQUALL_INTEGERS(HARLOX_SQUALL_ELEMENT) kCount };
}
namespace squall_real {
enum Element : int { kNone = 0, HARLOX_SQUALL_REALS(HARLOX_SQUALL_ELEMENT) kCount };
}
#undef HARLOX_SQUALL_ELEMENT
static_assert(squall_flag::kCount == kSquallFlags + 1 && squall_integer::kCount == kSquallIntegers + 1 &&
              squall_real::kCount == kSquallReals + 1);

struct SQUALCOM {
  FArray<logical, kSquallFlags> FlagArray;                          // logical option values (0 false, 1 true)
  FArray<std::int32_t, kSquallIntegers> IntVarArray;                // integer option values
  FArray<float, kSquallReals> RealVarArray;                         // real option values
  FArray<logical, kSquallFlags> DefaultFlagArray;                   // defaults of the logical options
  FArray<std::int32_t, kSquallIntegers> DefaultIntArray;            // defaults of the integer options
  FArray<float, kSquallReals> DefaultRealArray;                     // defaults of the real options
  FArray<FText<kSquallNameChars>, kSquallFlags> FlagNameChars;      // name slot of each logical option
  FArray<FText<kSquallNameChars>, kSquallIntegers> IntegerNameChars;  // name slot of each integer option
  FArray<FText<kSquallNameChars>, kSquallReals> RealNameChars;      // name slot of each real option

  // Every option by name: value, default (_D) and name slot (_C).
#define HARLOX_SQUALL_FLAG_ACCESS(name)                                               \
  logical& name() { return FlagArray(squall_flag::name); }                            \
  logical& name##_D() { return DefaultFlagArray(squall_flag::name); }                 \
  FText<kSquallNameChars>& name##_C() { return FlagNameChars(squall_flag::name); }
#define HARLOX_SQUALL_INTEGER_ACCESS(name)                                            \
  std::int32_t& name() { return IntVarArray(squall_integer::name); }                  \
  std::int32_t& name##_D() { return DefaultIntArray(squall_integer::name); }          \
  FText<kSquallNameChars>& name##_C() { return IntegerNameChars(squall_integer::name); }
#define HARLOX_SQUALL_REAL_ACCESS(name)                                               \
  float& name() { return RealVarArray(squall_real::name); }                           \
  float& name##_D() { return DefaultRealArray(squall_real::name); }                   \
  FText<kSquallNameChars>& name##_C() { return RealNameChars(squall_real::name); }
  HARLOX_SQUALL_FLAGS(HARLOX_SQUALL_FLAG_ACCESS)
  HARLOX_SQUALL_INTEGERS(HARLOX_SQUALL_INTEGER_ACCESS)
  HARLOX_SQUALL_REALS(HARLOX_SQUALL_REAL_ACCESS)
#undef HARLOX_SQUALL_FLAG_ACCESS
#undef HARLOX_SQUALL_INTEGER_ACCESS
#undef HARLOX_SQUALL_REAL_ACCESS
};
static_assert(std::is_standard_layout_v<SQUALCOM> && std::is_trivially_copyable_v<SQUALCOM>);
// The nine groups follow one another in their order, with no gap.
static_assert(offsetof(SQUALCOM, IntVarArray) == 4 * kSquallFlags &&
              offsetof(SQUALCOM, RealVarArray) == 4 * (kSquallFlags + kSquallIntegers) &&
              offsetof(SQUALCOM, DefaultFlagArray) == 4 * (kSquallFlags + kSquallIntegers + kSquallReals) &&
              offsetof(SQUALCOM, FlagNameChars) == 8 * (kSquallFlags + kSquallIntegers + kSquallReals) &&
              offsetof(SQUALCOM, RealNameChars) ==
                  8 * (kSquallFlags + kSquallIntegers + kSquallReals) +
                      kSquallNameChars * (kSquallFlags + kSquallIntegers));

// The one options record of the run.
extern SQUALCOM squalcom;

// Values and defaults back to 0, name slots blank.
void reset_squalcom();

}  // namespace harlox
