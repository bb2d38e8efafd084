/*
 * Prints the period, damping and spectral density lines of one low-frequency mode.
 * write_period_and_damping reads the mode's record and, unless the user gave the damping, lists
 * the sources through damping_by_source before the totals; write_spectral_densities needs only the
 * mode number. Which lines appear depends on the switches in the shared record tpcm, which also
 * supplies the thruster damping and the densities. Both functions write straight to the given
 * unit, so the order of calls is the order on the page.
 */
#include "excursions/mode_report.hpp"

#include <string_view>

#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"
#include "util/ftext.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

// A stored damping member is twice the fraction of critical damping.
constexpr float kPercentPerDampingUnit = 50.0f;

// Record slots of a mode (1-based), named as in the surge record.
constexpr int kPeriod = 1, kStillWater = 3, kWindDamping = 4, kCurrentDamping = 5, kWaveReflection = 6,
              kSwellReflection = 7, kWaveDrag = 8, kSwellDrag = 9, kLinearTotal = 10, kSquareLaw = 11,
              kSquareLawLines = 12, kNetDamping = 13, kLineMotionDamping = 22, kUserForce1Damping = 28,
              kUserForce2Damping = 29, kUserForce3Damping = 30, kSwell2Reflection = 42, kSwell2Drag = 43;

constexpr std::int32_t kSurgeMode = 1, kSwayMode = 2, kYawMode = 3;
constexpr std::int32_t kSwitchedOn = 1;

// What the source lines need from the caller. The record is held by reference and must outlive the
// block.
struct Block {
  const FArray<float, kModeSlots>& STUFF;
  std::int32_t IMOTN;
  std::int32_t IUNIT;
};

void value_line(std::int32_t IUNIT, std::string_view label, float value, std::string_view unit) {
  write_fmt(IUNIT, "(7X,A,F10.2,A)", label, value, unit);
}

// Expects a finished percentage, because the thruster values arrive in percent while the record's
// members must be scaled first.
void damping_source(const Block& w, std::string_view label, float percent) {
  write_fmt(w.IUNIT, "(7X,A,A,F10.2,A)", std::string_view("Damping due to "), label, percent,
            std::string_view(" percent"));
}

void damping_by_source(const Block& w) {
  const auto& s = w.STUFF;
  const auto& v = tpcm.v1;
  const bool drag = tpcm.LEGDRG == 0;
  // A stored 0.1 is 5 percent of critical damping: 50 x 0.1.
  const auto pct = [&](int slot) { return kPercentPerDampingUnit * s(slot); };
  if (tpcm.LWIND != 0) damping_source(w, "wind ........................ ", pct(kWindDamping));
  if (tpcm.LCURNT != 0) damping_source(w, "current ..................... ", pct(kCurrentDamping));
  if (tpcm.LRANDM != 0) damping_source(w, "wave reflection ............. ", pct(kWaveReflection));
  if (tpcm.LRANDM != 0 && drag) damping_source(w, "wave drag ................... ", pct(kWaveDrag));
  if (tpcm.LSWELL != 0) damping_source(w, "swell reflection ............ ", pct(kSwellReflection));
  if (tpcm.LSWELL != 0 && drag) damping_source(w, "swell drag .................. ", pct(kSwellDrag));
  if (tpcm.LSWEL2 != 0) damping_source(w, "swell #2 reflection ......... ", pct(kSwell2Reflection));
  if (tpcm.LSWEL2 != 0 && drag) damping_source(w, "swell #2 drag ............... ", pct(kSwell2Drag));
  // Line motions at wave frequency need waves or swell, so either switch brings the line in; the
  // kCreatorViza code leaves it out.
  if ((tpcm.LRANDM != 0 || tpcm.LSWELL != 0) && tpcm.CREATR != kCreatorViza)
    damping_source(w, "wave-frequency line motions . ", pct(kLineMotionDamping));
  constexpr std::string_view dp = "dynamic positioning thrusters ";
  // Thruster damping is printed unscaled. The position control bit of DPRFLG governs surge and
  // sway, the heading control bit of DPAFLG governs yaw, and the mode test lets at most one of the
  // three lines print.
  if (BITVAL(v.DPRFLG, kPositionControlBit) == 1 && w.IMOTN == kSurgeMode) damping_source(w, dp, v.DPXDMP);
  if (BITVAL(v.DPRFLG, kPositionControlBit) == 1 && w.IMOTN == kSwayMode) damping_source(w, dp, v.DPYDMP);
  if (BITVAL(v.DPAFLG, kHeadingControlBit) == 1 && w.IMOTN == kYawMode) damping_source(w, dp, v.DPADMP);
  if (v.AUXFRC == kSwitchedOn) damping_source(w, "User Specified Force #1 ..... ", pct(kUserForce1Damping));
  if (v.AXFC2 == kSwitchedOn) damping_source(w, "User Specified Force #2 ..... ", pct(kUserForce2Damping));
  if (v.AXFC3 == kSwitchedOn) damping_source(w, "User Specified Force #3 ..... ", pct(kUserForce3Damping));
}

// The mode's wind and current speed density: sway and yaw have their own,
// every other mode takes the surge one.
float mode_density(std::int32_t IMOTN, float surge, float sway, float yaw) {
  if (IMOTN == kSwayMode) return sway;
  if (IMOTN == kYawMode) return yaw;
  // Modes other than sway and yaw, roll and pitch included, end up here.
  return surge;
}

}  // namespace

void write_period_and_damping(const FArray<float, kModeSlots>& STUFF, std::int32_t LDAMP, std::int32_t IMOTN,
                              std::int32_t IUNIT) {
  const Block w{STUFF, IMOTN, IUNIT};
  const auto pct = [&](int slot) { return kPercentPerDampingUnit * STUFF(slot); };
  constexpr std::string_view percent = " percent";
  value_line(IUNIT, "Undamped period ............................ ", STUFF(kPeriod), " sec");
  // With user-given damping the record's breakdown is passed over, and only the period and the net
  // damping are printed.
  if (LDAMP == 0) {
    value_line(IUNIT, "Still water damping ........................ ", pct(kStillWater), percent);
    damping_by_source(w);
    LINES(IUNIT, 1);
    // Read from its own slot, not added up from the lines above, so a source whose line is
    // switched off does not change the printed total.
    value_line(IUNIT, "Total damping from linear sources .......... ", pct(kLinearTotal), percent);
    if (tpcm.CREATR != kCreatorViza) {
      LINES(IUNIT, 1);
      value_line(IUNIT, "Linearized square-law line damping ......... ", pct(kSquareLawLines), percent);
    }
    // The square-law slot covers hull and lines together, so the line share is taken off: 0.06
    // less 0.02 leaves 0.04, printed as 2 percent. The subtraction is made even where the line
    // share has no line of its own.
    value_line(IUNIT, "Linearized square-law hull damping ......... ",
               kPercentPerDampingUnit * (STUFF(kSquareLaw) - STUFF(kSquareLawLines)), percent);
  }
  LINES(IUNIT, 1);
  value_line(IUNIT, "Net equivalent linear damping .............. ", pct(kNetDamping), percent);
}

void write_spectral_densities(std::int32_t IMOTN, std::int32_t IUNIT) {
  // The English text fills all 17 characters, so a longer unit needs a wider field. Any unit code
  // but 0 takes meters.
  const FText<17> SPECUN(tpcm.NUNTS == 0 ? " (ft/s)^2/(rad/s)" : " (m/s)^2/(rad/s)");
  // The switch must equal 1 here, whereas the damping lines accept any non-zero value.
  if (tpcm.LWIND == 1) {
    LINES(IUNIT, 1);
    write_fmt(IUNIT, "(7X,A,E10.3,A)", std::string_view("Wind spectral density:    "),
              mode_density(IMOTN, tpcm.WNDDEN, tpcm.WNDDNY, tpcm.WNDDNZ), SPECUN.view());
  }
  // The blank line belongs to the wind; with the wind off, the current line follows the preceding
  // output directly.
  if (tpcm.LCURNT == 1)
    write_fmt(IUNIT, "(7X,A,E10.3,A)", std::string_view("Current spectral density: "),
              mode_density(IMOTN, tpcm.CURDEN, tpcm.CURDNY, tpcm.CURDNZ), SPECUN.view());
}

}  // namespace harlox
