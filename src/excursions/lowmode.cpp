/*
 * Writes one low-frequency mode's page to the report unit: the period, damping and spectral
 * densities come first through the shared mode writers, then three mooring centroid contributions.
 * Each contribution is a total one-sigma motion scaled by the magnitude of the matching mode-shape
 * component.
 */
#include "excursions/lowmode.hpp"

#include <complex>
#include <string_view>

#include "excursions/mode_report.hpp"
#include "records/tpcm.hpp"
#include "util/captions.hpp"
#include "util/degrees.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

// Length captions of UNITP: feet, and meters one further.
constexpr std::int32_t kFeetCaption = 7;
// The total one-sigma motion slot of a mode record.
constexpr int kTotalDeviation = 14;
// Mode-shape components.
constexpr int kRadial = 1, kPerpendicular = 2, kYaw = 3;

void contribution(std::int32_t IUNIT, std::string_view label, float value, std::string_view unit) {
  write_fmt(IUNIT, "(7X,A,F10.2,A)", label, value, unit);
}

}  // namespace

// IMOTN picks the column of COMPs_VEC, so it must be 1 to 3; the row is the motion direction.
void LOWMODE(const FArray<float, kModeSlots>& STUFF, const FArray<float, kModeSlots>& STUFF1,
             const FArray<float, kModeSlots>& STUFF2, const FArray<float, kModeSlots>& STUFF3,
             const std::int32_t& LDAMP, const std::int32_t& IMOTN,
             const FArray<std::complex<float>, 3, 3>& COMPs_VEC) {
  const std::int32_t IUNIT = tpcm.IUNIT;
  write_period_and_damping(STUFF, LDAMP, IMOTN, IUNIT);
  write_spectral_densities(IMOTN, IUNIT);

  LINES(IUNIT, 1);
  write_fmt(IUNIT, "(A,I1,A)", std::string_view(" ++> Mode #"), IMOTN,
            std::string_view(" mooring centroid RMS motion contributions"));
  LINES(IUNIT, 1);
  // The caption index is 7 plus NUNTS, so 0 selects feet and 1 selects meters.
  const FText<16> length = UNITP(tpcm.NUNTS + kFeetCaption);
  // The magnitude drops the component's phase and sign: 0.3+0.4i gives 0.5, so a deviation of 2.0
  // prints as 1.00.
  contribution(IUNIT, "Radial (aligned with mean offset) .......... ",
               STUFF1(kTotalDeviation) * std::abs(COMPs_VEC(kRadial, IMOTN)), length.view());
  contribution(IUNIT, "Perpendicular (orthogonal to mean offset) .. ",
               STUFF2(kTotalDeviation) * std::abs(COMPs_VEC(kPerpendicular, IMOTN)), length.view());
  // Yaw is converted from radians, hence its fixed caption: 0.02 times a magnitude of 0.5 prints
  // as 0.57 degrees.
  contribution(IUNIT, "Yaw ........................................ ",
               STUFF3(kTotalDeviation) * kDegPerRad5 * std::abs(COMPs_VEC(kYaw, IMOTN)), " degrees");
  LINES(IUNIT, 1);
}

}  // namespace harlox
