/*
 * Prints the low-frequency motion block of one mode on the report unit. LOWPK2 gathers its
 * arguments in a Pk2, prints period and damping unless told to skip them, and then has
 * sigma_level_and_units set the sigma multiplier, units and correction switch that the later steps
 * read. Two passes follow with opposite signs, each printing the variation by source, the total
 * and the storm extremes. Variations go through corrected(), which calls NLNCOR where the mode
 * allows it. Run settings come from the shared record tpcm, which must be filled beforehand.
 */
#include "excursions/lowpk2.hpp"

#include <string_view>

#include "excursions/mode_report.hpp"
#include "mooring/nlncor.hpp"
#include "records/tpcm.hpp"
#include "util/captions.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/output.hpp"
#include "util/quotient.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

// Physical damping of 1 percent of critical: 0.02 x mass x frequency, and
// the conversion factor is 2 / (mass x frequency).
constexpr float kOnePercentOverConversion = 0.04f;
// Length captions of UNITP: feet, and meters one further.
constexpr std::int32_t kFeetCaption = 7;

// Record slots of a mode (1-based), named as in the surge record.
constexpr int kTotalDeviation = 14, kWindDeviation = 15, kCurrentDeviation = 16, kWaveReflectionDeviation = 17,
              kSwellReflectionDeviation = 18, kWaveDragDeviation = 19, kSwellDragDeviation = 20, kPeakLarger = 21,
              kConversion = 24, kEnsembleLarger = 25, kEnsembleSpreadLarger = 27, kUserForce1Deviation = 31,
              kUserForce2Deviation = 32, kUserForce3Deviation = 33, kPeakSmaller = 34, kEnsembleSmaller = 35,
              kEnsembleSpreadSmaller = 37, kPeakSide = 38, kSwell2ReflectionDeviation = 44,
              kSwell2DragDeviation = 45;

// Roll, mode 4, has no name here; it is reached only through the range from kYawMode to
// kPitchMode.
constexpr std::int32_t kSurgeMode = 1, kSwayMode = 2, kYawMode = 3, kPitchMode = 5, kHeaveMode = 6;
// Wind type of a steady wind, current type of a steady current.
constexpr std::int32_t kSteadyWind = 3, kSteadyCurrent = 0;
constexpr std::int32_t kSwitchedOn = 1;

// Unit texts of a physical damping coefficient and of a stiffness, for the
// unit systems metric, English and any other value (kilonewtons).
constexpr std::string_view kLinearDamping[3] = {" m.ton/(m/sec)", " k.lb/(ft/sec)", " k.Nwtn/(m/sec)"};
constexpr std::string_view kAngularDamping[3] = {" m.ton*m./(rad/sec)", " ft*kip/(rad/sec)", " k.Nwtn*m./(rad/sec)"};
constexpr std::string_view kLinearStiffness[3] = {" m.ton/m", " k.lb/ft", " k.Nwtn/m"};
constexpr std::string_view kAngularStiffness[3] = {" m.ton*m./rad", " kip*ft/rad", " k.Nwtn*m./rad"};

// One of the two unit texts of a unit operation, as the mode's kind and the
// unit system choose.
std::string_view unit_text(std::int32_t IMOTN, logical LSPM, std::int32_t NUNTS,
                           const std::string_view (&linear)[3], const std::string_view (&angular)[3]) {
  // Sway counts as linear only while the LSPM argument is 0: mode 2 with LSPM 1 takes the angular
  // text, as yaw, roll and pitch do.
  const bool is_linear = IMOTN == kSurgeMode || IMOTN == kHeaveMode || (IMOTN == kSwayMode && LSPM == 0);
  const std::string_view(&texts)[3] = is_linear ? linear : angular;
  // The unit code is not the array index: code 1 picks entry 0 and code 0 picks entry 1.
  if (NUNTS == 1) return texts[0];
  if (NUNTS == 0) return texts[1];
  return texts[2];
}

// Work values one call shares between its steps.
struct Pk2 {
  // The reference members bind to LOWPK2's own arguments, so a Pk2 must not outlive that call.
  const FArray<float, kModeSlots>& STUFF;
  const float* ERG;
  const float& EQB;
  const float* DXMOT;
  const float& SPRNGK;
  const float& FENV;
  const float& EQLOFF;
  std::int32_t IMOTN;
  // Divisor that turns a midship length into an angle; read only when legacy_midship is set.
  float NETARM;
  bool legacy_midship;  // sway of a single-point mooring in legacy processing
  std::int32_t IUNIT;
  FText<3> NUMSIG;
  // Multiplies the deviations of the source and total lines, not the storm extremes, whose peak
  // factors apply to one standard deviation.
  float SIGFAC = 1.0f;
  bool NLNCLC = false;
  // Applied when a value is printed, after the correction, so NLNCOR receives angular modes in the
  // record's own unit and not in degrees.
  float ANGFAC = 1.0f;
  FText<16> OUTUNT;
};

// The variation XLIN, corrected for the nonlinear mooring when the mode allows.
float corrected(const Pk2& w, float XLIN) {
  if (!w.NLNCLC) return XLIN;
  // Starts at the linear value, so that value is returned should NLNCOR leave it unchanged.
  float XNLIN = XLIN;
  std::int32_t MIN = 0;
  NLNCOR(w.ERG, w.EQB, w.DXMOT, XLIN, XNLIN, w.SPRNGK, w.FENV, w.EQLOFF, tpcm.v1.NTAB, MIN, tpcm.v1.LSPM,
         tpcm.EDUNIT);
  return XNLIN;
}

void value_line(std::int32_t IUNIT, std::string_view label, float value, std::string_view unit) {
  write_fmt(IUNIT, "(7X,A,F10.2,A)", label, value, unit);
}

// Exponent form keeps three significant digits where two decimals would lose them: 0.004 would
// print as 0.00 through value_line.
void exponent_line(std::int32_t IUNIT, std::string_view label, float value, std::string_view unit) {
  write_fmt(IUNIT, "(7X,A,E10.3,A)", label, value, unit);
}

// Period, damping, conversion, stiffness and spectral density lines.
void period_and_damping(const Pk2& w, std::int32_t LDAMP, logical LEGACY) {
  write_period_and_damping(w.STUFF, LDAMP, w.IMOTN, w.IUNIT);
  // Both flags are needed for angular sway units. A single-point mooring outside legacy processing
  // passes 0 here and gets the linear texts.
  const logical single_point = (tpcm.v1.LSPM != 0 && LEGACY != 0) ? 1 : 0;
  FText<24> DMPUNT;
  FText<24> SPRUNT;
  PHYSDP(w.IMOTN, single_point, tpcm.NUNTS, DMPUNT);
  LINES(w.IUNIT, 1);
  // With mass times frequency 100 the conversion slot holds 2 / 100 = 0.02, and 0.04 / 0.02 gives
  // 2, which is 0.02 x 100. The guarded quotient prints zero for an empty slot.
  exponent_line(w.IUNIT, "Damping conversion:  1% = ",
                quotient_or_zero(kOnePercentOverConversion, w.STUFF(kConversion)), DMPUNT.view());
  SPRNGUNT(w.IMOTN, single_point, tpcm.NUNTS, SPRUNT);
  exponent_line(w.IUNIT, "Average Modal Stiffness:  ", w.SPRNGK, SPRUNT.view());
  write_spectral_densities(w.IMOTN, w.IUNIT);
}

// NUMSIG, SIGFAC, NLNCLC, ANGFAC and OUTUNT of the mode.
void sigma_level_and_units(Pk2& w) {
  // Zero selects two sigma; any other value selects one. The caption and the multiplier must
  // change together.
  const bool two = tpcm.ONETWO == 0;
  w.NUMSIG = two ? "Two" : "One";
  w.SIGFAC = two ? 2.0f : 1.0f;
  const bool correctable = tpcm.CREATR != kCreatorTlp;
  // Surge may be corrected on any mooring, sway and yaw only when LSPM is 0, and modes above yaw
  // not at all. The kCreatorTlp code switches the correction off for every mode.
  if (w.IMOTN == kSurgeMode)
    w.NLNCLC = correctable;
  else if (w.IMOTN > kYawMode)
    w.NLNCLC = false;
  else
    w.NLNCLC = tpcm.v1.LSPM == 0 && correctable;
  const bool angular = w.IMOTN >= kYawMode && w.IMOTN <= kPitchMode;
  // The caption index is the unit code plus 7: English, code 0, gives 7 for feet, and metric, code
  // 1, gives 8 for meters.
  w.OUTUNT = angular ? FText<16>(" degrees") : UNITP(tpcm.NUNTS + kFeetCaption);
  w.ANGFAC = angular ? kDegPerRad : 1.0f;
}

void pass_heading(const Pk2& w, std::int32_t I, logical LEGACY) {
  LINES(w.IUNIT, 1);
  // Outside legacy processing, modes other than surge and yaw get the orthogonal heading. It reads
  // the same in both passes, which then differ in the sign of the values and in the side of the
  // extremes.
  if (w.IMOTN == kSurgeMode || w.IMOTN == kYawMode || LEGACY != 0)
    write_fmt(w.IUNIT, "(A,A,A)", std::string_view(" ++> Variations that <<"),
              std::string_view(I == 1 ? "INCREASE" : "REDUCE"), std::string_view(">> mean environmental offset:"));
  else
    write_fmt(w.IUNIT, "(A,A)", std::string_view(" ++> Variations orthogonal to mean environmental"),
              std::string_view(" offset (right-hand rule):"));
  LINES(w.IUNIT, 1);
}

// One source's variation; the correction runs even where the line is not printed.
void variation(const Pk2& w, float parity, std::string_view label, int slot, bool printed) {
  // The sign goes in before the correction, so NLNCOR sees the direction of the motion: deviation
  // 3 at two sigma in a pass of parity -1 enters as -6. The slot must already hold a standard
  // deviation, not a variance.
  const float XNLIN = corrected(w, parity * w.SIGFAC * w.STUFF(slot));
  if (printed)
    write_fmt(w.IUNIT, "(7X,A3,A,A23,1X,F10.2,A)", w.NUMSIG.view(), std::string_view(" sigma variation; "), label,
              w.ANGFAC * XNLIN, w.OUTUNT.view());
}

void variations_by_source(const Pk2& w, float parity) {
  const auto& v = tpcm.v1;
  const bool drag = tpcm.LEGDRG == 0;
  // A steady wind has no variation to report, so its line is left out even with the wind switched
  // on; the current is treated likewise.
  if (tpcm.LWIND != 0 && tpcm.WNDTYP != kSteadyWind)
    variation(w, parity, "wind ..................", kWindDeviation, true);
  if (tpcm.LCURNT != 0 && tpcm.CURTYP != kSteadyCurrent)
    variation(w, parity, "current ...............", kCurrentDeviation, true);
  if (tpcm.LRANDM != 0) {
    variation(w, parity, "wave reflection .......", kWaveReflectionDeviation, true);
    variation(w, parity, "wave drag .............", kWaveDragDeviation, drag);
  }
  if (tpcm.LSWELL != 0) {
    variation(w, parity, "swell reflection ......", kSwellReflectionDeviation, true);
    variation(w, parity, "swell drag ............", kSwellDragDeviation, drag);
  }
  // The second swell is listed only while the first is also on.
  if (tpcm.LSWELL != 0 && tpcm.LSWEL2 != 0) {
    variation(w, parity, "swell #2 reflection ...", kSwell2ReflectionDeviation, true);
    variation(w, parity, "swell #2 drag .........", kSwell2DragDeviation, drag);
  }
  // The user force flags must equal 1 exactly; other non-zero values print nothing.
  if (v.AUXFRC == kSwitchedOn) variation(w, parity, "User Force #1 .........", kUserForce1Deviation, true);
  if (v.AXFC2 == kSwitchedOn) variation(w, parity, "User Force #2 .........", kUserForce2Deviation, true);
  if (v.AXFC3 == kSwitchedOn) variation(w, parity, "User Force #3 .........", kUserForce3Deviation, true);
}

void total_variation(const Pk2& w, float parity) {
  // The total has its own slot and is corrected by itself, not summed from the source lines. Those
  // are corrected one by one and need not combine to it.
  const float XNLIN = corrected(w, parity * w.SIGFAC * w.STUFF(kTotalDeviation));
  const auto total = [&](std::string_view rest, float value, std::string_view unit) {
    write_fmt(w.IUNIT, "(7X,A,A3,A,F10.2,A)", std::string_view("Total "), w.NUMSIG.view(), rest, value, unit);
  };
  if (w.legacy_midship) {
    total(" sigma variation at midship ....... ", w.ANGFAC * XNLIN, w.OUTUNT.view());
    // ANGFAC is 1 for sway, so the conversion to degrees is done here: a variation of 10 on an arm
    // of 100 is 0.1 radian, about 5.73 degrees.
    total(" sigma angular variation .......... ", w.ANGFAC * quotient_or_zero(kDegPerRad * XNLIN, w.NETARM),
          " degrees");
  } else {
    total(" sigma variation .................. ", w.ANGFAC * XNLIN, w.OUTUNT.view());
  }
}

// One corrected storm extreme of pass I from the larger- and smaller-side factors.
float extreme(const Pk2& w, std::int32_t I, float parity, int larger, int smaller) {
  const float sigma = w.STUFF(kTotalDeviation);
  // With sigma 2 and factors 3.5 and 3 the products are 7 and 6. If the side marker is above 0 and
  // the mean offset positive, pass 1 corrects +7 and pass 2 corrects -6.
  const float PK_MAX = sigma * w.STUFF(larger);
  const float PK_MIN = sigma * w.STUFF(smaller);
  return corrected(w, parity * PK_FAC_LOC(I, w.STUFF(kPeakSide), PK_MAX, PK_MIN));
}

// The MPE line and, with the ensemble option, the two ensemble lines.
void extreme_lines(const Pk2& w, float mpe, float mean, float spread, std::string_view unit) {
  write_fmt(w.IUNIT, "(7X,A,F4.1,A,F10.2,A)", std::string_view("Most probable extreme (MPE) in "), tpcm.DURATN,
            std::string_view(" hr. storm"), mpe, unit);
  if (tpcm.XTRMFL == 1) {
    value_line(w.IUNIT, "Multi-storm ensemble mean variation ........ ", mean, unit);
    value_line(w.IUNIT, "Mean + ensemble-wide standard deviation .... ", spread, unit);
  }
}

void storm_extremes(const Pk2& w, std::int32_t I, float parity) {
  // All three extremes are worked out first, so the correction runs for the ensemble values even
  // when XTRMFL leaves their lines out.
  const float XNLIN = extreme(w, I, parity, kPeakLarger, kPeakSmaller);
  const float XNLIN2 = extreme(w, I, parity, kEnsembleLarger, kEnsembleSmaller);
  const float XNLIN3 = extreme(w, I, parity, kEnsembleSpreadLarger, kEnsembleSpreadSmaller);
  LINES(w.IUNIT, 1);
  extreme_lines(w, w.ANGFAC * XNLIN, w.ANGFAC * XNLIN2, w.ANGFAC * XNLIN3, w.OUTUNT.view());
  if (w.legacy_midship) {
    LINES(w.IUNIT, 1);
    // Takes the corrected lengths, so the angles describe the same motion as the lines above them.
    // A zero arm gives zero.
    const auto angle = [&](float x) { return quotient_or_zero(kDegPerRad * x, w.NETARM); };
    extreme_lines(w, angle(XNLIN), angle(XNLIN2), angle(XNLIN3), " degrees");
  }
}

}  // namespace

void PHYSDP(std::int32_t IMOTN, logical LSPM, std::int32_t NUNTS, TextRef DMPUNT) {
  DMPUNT.assign(unit_text(IMOTN, LSPM, NUNTS, kLinearDamping, kAngularDamping));
}

void SPRNGUNT(std::int32_t IMOTN, logical LSPM, std::int32_t NUNTS, TextRef SPRUNT) {
  SPRUNT.assign(unit_text(IMOTN, LSPM, NUNTS, kLinearStiffness, kAngularStiffness));
}

float PK_FAC_LOC(std::int32_t I, float PK_SIDE, float PK_MAX, float PK_MIN) {
  // A marker of exactly 0 falls to the second return, as a negative one does: the larger product
  // then belongs to the reducing pass.
  if (PK_SIDE > 0.0f) return I == kIncreasePass ? PK_MAX : PK_MIN;
  return I == kIncreasePass ? PK_MIN : PK_MAX;
}

void LOWPK2(const FArray<float, kModeSlots>& STUFF, const float* ERG, const float& EQB, const float* DXMOT,
            const float& SPRNGK, const float& FENV, const float& EQLOFF, const std::int32_t& LDAMP,
            const std::int32_t& IMOTN, const std::int32_t& /*LOWMOT*/, const float& NETARM, const logical& LEGACY,
            const logical& SKIP_NM) {
  // Filled in member order, so a member added to Pk2 must be added here at the same place. The
  // values from NUMSIG on are placeholders.
  Pk2 w{STUFF, ERG, EQB, DXMOT, SPRNGK, FENV, EQLOFF, IMOTN, NETARM,
        IMOTN == kSwayMode && tpcm.v1.LSPM != 0 && LEGACY != 0, tpcm.IUNIT, FText<3>{}, 1.0f, false, 1.0f,
        FText<16>{}};
  if (SKIP_NM == 0) period_and_damping(w, LDAMP, LEGACY);
  // Must come before the offset line and the passes: until it runs, the correction is off and the
  // unit text is blank.
  sigma_level_and_units(w);

  LINES(w.IUNIT, 1);
  // The mean offset is converted for units only; it does not go through the correction.
  value_line(w.IUNIT, "Offset associated with mean environment .... ", w.ANGFAC * EQLOFF, w.OUTUNT.view());
  // A zero offset counts as positive, so the two passes still run in opposite directions.
  const float OFFSET_SIGN = EQLOFF < 0.0f ? -1.0f : 1.0f;

  for (std::int32_t I = kIncreasePass; I <= kReducePass; ++I) {
    // For an offset of -4 the increasing pass has parity -1, further from zero, and the reducing
    // pass +1.
    const float OFF_PARITY = I == kIncreasePass ? OFFSET_SIGN : -OFFSET_SIGN;
    pass_heading(w, I, LEGACY);
    variations_by_source(w, OFF_PARITY);
    total_variation(w, OFF_PARITY);
    storm_extremes(w, I, OFF_PARITY);
  }
}

}  // namespace harlox
