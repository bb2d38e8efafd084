#include "run/judge/words.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "environment/speed_spectra.hpp"
#include "pages/vesel2.hpp"
#include "records/case_units.hpp"
#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "run/judge/bounds.hpp"
#include "statics/qstat.hpp"
#include "util/bits.hpp"
#include "util/unit_factors.hpp"

namespace harlox {

namespace {

// ---- Ranges.

// The water a vessel floats in, by weight density: every water lies between
// fresh water near boiling (958 kg/m^3) and the densest brines (the Dead Sea,
// about 1,240 kg/m^3); the bounds are half and twice fresh water (62.43
// lbs/ft^3 is 1,000 kg/m^3; in a metric case 499.8 to 2,000.7 kgw/m^3). A
// density of 1e8 made the equivalent box of every hull so eccentric that the
// load preparation warned 2,382 times and printed "*****".
constexpr float kLightestWater = 31.2f, kDensestWater = 124.9f;  // lbs/ft^3

// What a range bounds, by its unit.
enum class Quantity {
  None,                   // a number of no unit: a factor, coefficient, damping, spring or compliance
  Angle,                  // degrees
  Length,                 // ft or m
  Diameter,               // in or mm
  Area,                   // ft^2 or m^2
  Period,                 // s
  Force,                  // kips or t
  Moment,                 // ft-kips or t-m
  Speed,                  // ft/s or m/s
  Knots,                  // knots
  LineWeight,             // kips/ft or t/m
  WaterDensity,           // lbs/ft^3 or kgw/m^3
  ForceDamping,           // kips/(ft/s) or t/(m/s)
  ForceSpectralDensity,   // kips^2 s or t^2 s
  MomentSpectralDensity,  // (ft-kips)^2 s or (t-m)^2 s
  SpeedSpectralDensity,   // (ft/s)^2 s or (m/s)^2 s
};

Quantity quantity_of(Range range) {
  switch (range) {
    case Range::Angle:
    case Range::PositiveAngle:
    case Range::NonNegativeAngle:
      return Quantity::Angle;
    case Range::Length:
    case Range::NonNegativeLength:
    case Range::Depth:
    case Range::HullDimension:
    case Range::NonNegativeHullDimension:
    case Range::PositiveHullDimension:
    case Range::WaveHeight:
    case Range::NonNegativeWaveHeight:
      return Quantity::Length;
    case Range::Diameter:
      return Quantity::Diameter;
    case Range::Area:
    case Range::PositiveArea:
      return Quantity::Area;
    case Range::Period:
    case Range::NaturalPeriod:
      return Quantity::Period;
    case Range::Displacement:
    case Range::Deadweight:
    case Range::Load:
    case Range::PositiveLoad:
    case Range::Strength:
    case Range::AppliedForce:
      return Quantity::Force;
    case Range::Moment:
      return Quantity::Moment;
    case Range::VesselSpeed:
      return Quantity::Speed;
    case Range::WindSpeed:
    case Range::CurrentSpeed:
      return Quantity::Knots;
    case Range::LineWeight:
      return Quantity::LineWeight;
    case Range::WaterDensity:
      return Quantity::WaterDensity;
    case Range::ForceDamping:
      return Quantity::ForceDamping;
    case Range::ForceSpectralDensity:
      return Quantity::ForceSpectralDensity;
    case Range::MomentSpectralDensity:
      return Quantity::MomentSpectralDensity;
    case Range::CurrentSpectralDensity:
      return Quantity::SpeedSpectralDensity;
    default:
      return Quantity::None;
  }
}

// ---- When the stages read a word.

bool always(const Reading&) { return true; }
bool sea(const Reading& r) { return r.t.LRANDM != 0; }
bool swell(const Reading& r) { return r.t.LSWELL != 0; }
bool second_swell(const Reading& r) { return r.t.LSWELL != 0 && r.t.LSWEL2 != 0; }
bool waves(const Reading& r) { return sea(r) || swell(r); }
bool spread_sea(const Reading& r) { return sea(r) && r.t.LSPRED != 0; }
bool wind(const Reading& r) { return r.t.LWIND != 0; }
bool current(const Reading& r) { return r.t.LCURNT != 0; }
// The time-domain export prints the whole environment in its environment
// file, whatever is switched off (such a word need only be a number the
// file can print), and tabulates the first block's wind and current
// coefficients.
bool exported(const Reading& r) { return r.plan.export_files; }
bool low_frequency(const Reading& r) { return r.plan.runs(Stage::QDYNAM2); }
// The regular wave: the vessel passes take its slope into the roll and pitch
// damping and print it, and the line dynamics take their waves from it.
bool regular_wave(const Reading& r) { return r.plan.runs(Stage::AUXPRP) || r.plan.runs(Stage::DYNLIN); }
// The line dynamics drive the lines by the regular wave's word itself: by
// the wave of its height or slope without the spectral estimates (which
// take each heading's sea instead), or by the line extension of that
// amplitude. They skip every period of an amplitude of 0.
bool drives_line_dynamics(const Reading& r) {
  return r.plan.runs(Stage::DYNLIN) && (r.t.v1.LEXTND != 0 || r.t.RMSFLG == 0);
}
bool regular_wave_height(const Reading& r) { return r.t.LSLPHT == 0 && regular_wave(r); }
bool line_extension(const Reading& r) { return line_extension_read(r.t, r.plan); }

bool takes_peak_period(std::int32_t type) {
  return type != kSpectrumPiersonMoskowitz && type != kSpectrumUserFile && type != kSpectrumLegacyCustom;
}
bool jonswap_shape(std::int32_t type) { return type == kSpectrumGeneralJonswap || type == kSpectrumTmaShallowWater; }

// Sea states of a sea (Ochi-Hubble: its components).
std::int32_t sea_states(const TPCM& t) {
  if (t.WAVTYP == kSpectrumOchiHubble) return std::clamp(t.N_OCHI_COMP, 1, 4);
  return std::clamp(t.NPARM, 1, 6);
}
std::int32_t wave_periods(const TPCM& t) { return std::clamp(t.NWP, 1, 100); }
std::int32_t profile_rows(const TPCM& t) { return std::clamp(t.NCURNT, 1, 5); }

// The current profile given as a table of depths and speeds (LCSTCR).
constexpr std::int32_t kProfileTable = 2;
bool current_density(std::int32_t type) {
  return type == kCurrentSpectrumPoint || type == kCurrentSpectrumBandLimited;
}

// ---- The case's words.

#define HARLOX_CASE_WORD(expr) [](const TPCM& t) -> const float* { return &(expr); }

// The wave period grid of every stage.
constexpr CaseWord kWavePeriods = {"wave period", 25, 2, "T", Range::Period, HARLOX_CASE_WORD(t.T(1)),
                                   wave_periods, always};

constexpr CaseWord kCaseWords[] = {
    // The site.
    {"water depth", 1, 4, "DEPTH", Range::Depth, HARLOX_CASE_WORD(t.DEPTH), nullptr, always},
    {"water density", 1, 5, "DWATR", Range::WaterDensity, HARLOX_CASE_WORD(t.DWATR), nullptr, always},
    kWavePeriods,
    // The regular wave: a height or slope of 0 or less skips every period
    // of the line dynamics that it drives, which then report flat line
    // loads; elsewhere the vessel passes take a calm regular wave. The page
    // shows the word as the line extension's amplitude with the extension
    // on, and the line dynamics take it so whatever the height or slope
    // switch (which the page then clears).
    {"line extension amplitude", 25, 4, "SLPHT", Range::WaveHeight, HARLOX_CASE_WORD(t.SLPHT), nullptr,
     line_extension},
    {"regular wave height", 25, 4, "SLPHT", Range::WaveHeight, HARLOX_CASE_WORD(t.SLPHT), nullptr,
     [](const Reading& r) { return regular_wave_height(r) && !line_extension(r) && drives_line_dynamics(r); }},
    {"regular wave height", 25, 4, "SLPHT", Range::NonNegativeWaveHeight, HARLOX_CASE_WORD(t.SLPHT), nullptr,
     [](const Reading& r) { return regular_wave_height(r) && !drives_line_dynamics(r); }},
    {"regular wave slope", 25, 4, "SLPHT", Range::PositiveAngle, HARLOX_CASE_WORD(t.SLPHT), nullptr,
     [](const Reading& r) { return r.t.LSLPHT == 1 && !line_extension(r) && drives_line_dynamics(r); }},
    {"regular wave slope", 25, 4, "SLPHT", Range::NonNegativeAngle, HARLOX_CASE_WORD(t.SLPHT), nullptr,
     [](const Reading& r) { return r.t.LSLPHT == 1 && regular_wave(r) && !drives_line_dynamics(r); }},
    // The sea.
    {"irregular-sea heading", 26, 4, "SEAHDG", Range::Angle, HARLOX_CASE_WORD(t.SEAHDG(1)), nullptr,
     [](const Reading& r) { return sea(r) || exported(r); }},
    {"significant wave height", 26, 6, "SWHT", Range::WaveHeight, HARLOX_CASE_WORD(t.SWHT(1)), sea_states, sea},
    {"significant wave height", 26, 6, "SWHT", Range::NonNegativeWaveHeight, HARLOX_CASE_WORD(t.SWHT(1)), nullptr,
     exported},
    {"sea's peak period", 26, 7, "SIGPD", Range::Period, HARLOX_CASE_WORD(t.SIGPD(1)), sea_states,
     [](const Reading& r) { return sea(r) && takes_peak_period(r.t.WAVTYP); }},
    {"Ochi-Hubble lambda", 26, 8, "OCHI_LAMBDA", Range::OchiLambda, HARLOX_CASE_WORD(t.OCHI_LAMBDA(1)), sea_states,
     [](const Reading& r) { return sea(r) && r.t.WAVTYP == kSpectrumOchiHubble; }},
    {"sea's spectral bandwidth", 26, 8, "WAVWID", Range::NonNegativeValue, HARLOX_CASE_WORD(t.WAVWID), nullptr,
     [](const Reading& r) { return sea(r) && r.t.WAVTYP == kSpectrumSwellBandwidth; }},
    {"sea's JONSWAP gamma", 26, 8, "JONGAM", Range::PeakEnhancement, HARLOX_CASE_WORD(t.JONGAM), nullptr,
     [](const Reading& r) { return sea(r) && jonswap_shape(r.t.WAVTYP); }},
    {"sea's JONSWAP sigma a", 26, 9, "JONPL", Range::PeakWidth, HARLOX_CASE_WORD(t.JONPL), nullptr,
     [](const Reading& r) { return sea(r) && jonswap_shape(r.t.WAVTYP); }},
    {"sea's JONSWAP sigma b", 26, 10, "JONPG", Range::PeakWidth, HARLOX_CASE_WORD(t.JONPG), nullptr,
     [](const Reading& r) { return sea(r) && jonswap_shape(r.t.WAVTYP); }},
    {"sea's spectral density", 26, 2, "USRPSD", Range::SpectralDensity, HARLOX_CASE_WORD(t.USRPSD(1)),
     wave_periods, [](const Reading& r) { return sea(r) && r.t.WAVTYP == kSpectrumLegacyCustom; }},
    // Every vessel pass normalises the spreading function, spread or not;
    // a spread sea divides by the sector, which one range judges, so that
    // its refusal states the one rule the sector takes.
    {"wave spreading index", 26, 21, "COSEXP", Range::SpreadingExponent, HARLOX_CASE_WORD(t.COSEXP), nullptr, always},
    {"spreading sector", 26, 22, "ANGSEC", Range::Angle, HARLOX_CASE_WORD(t.ANGSEC), nullptr,
     [](const Reading& r) { return !spread_sea(r); }},
    {"spreading sector", 26, 22, "ANGSEC", Range::PositiveAngle, HARLOX_CASE_WORD(t.ANGSEC), nullptr, spread_sea},
    // The swells.
    {"swell heading", 27, 4, "SWLHDG", Range::Angle, HARLOX_CASE_WORD(t.SWLHDG), nullptr,
     [](const Reading& r) { return swell(r) || exported(r); }},
    {"swell height", 27, 6, "SWELHT", Range::WaveHeight, HARLOX_CASE_WORD(t.SWELHT), nullptr, swell},
    {"swell height", 27, 6, "SWELHT", Range::NonNegativeWaveHeight, HARLOX_CASE_WORD(t.SWELHT), nullptr, exported},
    {"swell period", 27, 7, "SWELPD", Range::Period, HARLOX_CASE_WORD(t.SWELPD), nullptr, swell},
    {"swell period", 27, 7, "SWELPD", Range::Value, HARLOX_CASE_WORD(t.SWELPD), nullptr, exported},
    {"swell's spectral bandwidth", 27, 8, "SWLWID", Range::NonNegativeValue, HARLOX_CASE_WORD(t.SWLWID), nullptr,
     [](const Reading& r) { return swell(r) && r.t.SWLTYP == kSpectrumSwellBandwidth; }},
    {"swell's JONSWAP gamma", 27, 8, "JONGAM_SWL", Range::PeakEnhancement, HARLOX_CASE_WORD(t.JONGAM_SWL), nullptr,
     [](const Reading& r) { return swell(r) && jonswap_shape(r.t.SWLTYP); }},
    {"swell's JONSWAP sigma a", 27, 9, "JONPL_SWL", Range::PeakWidth, HARLOX_CASE_WORD(t.JONPL_SWL), nullptr,
     [](const Reading& r) { return swell(r) && jonswap_shape(r.t.SWLTYP); }},
    {"swell's JONSWAP sigma b", 27, 10, "JONPG_SWL", Range::PeakWidth, HARLOX_CASE_WORD(t.JONPG_SWL), nullptr,
     [](const Reading& r) { return swell(r) && jonswap_shape(r.t.SWLTYP); }},
    {"swell's spectral density", 27, 2, "USRPSD", Range::SpectralDensity, HARLOX_CASE_WORD(t.USRPSD(1)),
     wave_periods, [](const Reading& r) { return swell(r) && r.t.SWLTYP == kSpectrumLegacyCustom; }},
    {"second swell's heading", 0, 0, "SWLHDG2", Range::Angle, HARLOX_CASE_WORD(t.SWLHDG2), nullptr,
     [](const Reading& r) { return second_swell(r) || exported(r); }},
    {"second swell's height", 0, 0, "SWELHT2", Range::WaveHeight, HARLOX_CASE_WORD(t.SWELHT2), nullptr, second_swell},
    {"second swell's height", 0, 0, "SWELHT2", Range::NonNegativeWaveHeight, HARLOX_CASE_WORD(t.SWELHT2), nullptr,
     exported},
    {"second swell's period", 0, 0, "SWELPD2", Range::Period, HARLOX_CASE_WORD(t.SWELPD2), nullptr, second_swell},
    {"second swell's period", 0, 0, "SWELPD2", Range::Value, HARLOX_CASE_WORD(t.SWELPD2), nullptr, exported},
    {"second swell's spectral bandwidth", 0, 0, "SWLWID2", Range::NonNegativeValue, HARLOX_CASE_WORD(t.SWLWID2),
     nullptr, [](const Reading& r) { return second_swell(r) && r.t.SWLTYP2 == kSpectrumSwellBandwidth; }},
    {"second swell's JONSWAP gamma", 0, 0, "JONGAM_SWL2", Range::PeakEnhancement, HARLOX_CASE_WORD(t.JONGAM_SWL2),
     nullptr, [](const Reading& r) { return second_swell(r) && jonswap_shape(r.t.SWLTYP2); }},
    {"second swell's JONSWAP sigma a", 0, 0, "JONPL_SWL2", Range::PeakWidth, HARLOX_CASE_WORD(t.JONPL_SWL2),
     nullptr, [](const Reading& r) { return second_swell(r) && jonswap_shape(r.t.SWLTYP2); }},
    {"second swell's JONSWAP sigma b", 0, 0, "JONPG_SWL2", Range::PeakWidth, HARLOX_CASE_WORD(t.JONPG_SWL2),
     nullptr, [](const Reading& r) { return second_swell(r) && jonswap_shape(r.t.SWLTYP2); }},
    {"second swell's spectral density", 0, 0, "USRPSD", Range::SpectralDensity, HARLOX_CASE_WORD(t.USRPSD(1)),
     wave_periods, [](const Reading& r) { return second_swell(r) && r.t.SWLTYP2 == kSpectrumLegacyCustom; }},
    // The wind.
    {"wind speed", 22, 1, "WNDSPD", Range::WindSpeed, HARLOX_CASE_WORD(t.WNDSPD), nullptr,
     [](const Reading& r) { return wind(r) || exported(r); }},
    {"wind heading", 22, 2, "WNDHDG", Range::Angle, HARLOX_CASE_WORD(t.WNDHDG), nullptr,
     [](const Reading& r) { return wind(r) || exported(r); }},
    {"wind spectral density", 22, 4, "WNDDEN", Range::SpectralDensity, HARLOX_CASE_WORD(t.WNDDEN), nullptr,
     [](const Reading& r) { return wind(r) && r.t.WNDTYP == kWindSpectrumPoint; }},
    {"wind spectral density", 22, 4, "WNDDEN", Range::Value, HARLOX_CASE_WORD(t.WNDDEN), nullptr, exported},
    // The A.P.I. spectrum's peak frequency is the parameter times the speed
    // over the height: it must be positive. The N.P.D. spectrum takes powers
    // and the logarithm of the height above the water.
    {"A.P.I. wind spectrum parameter", 22, 4, "APIPRM", Range::ApiParameter, HARLOX_CASE_WORD(t.APIPRM), nullptr,
     [](const Reading& r) { return wind(r) && r.t.WNDTYP == kWindSpectrumApi; }},
    {"A.P.I. wind spectrum parameter", 22, 4, "APIPRM", Range::Value, HARLOX_CASE_WORD(t.APIPRM), nullptr, exported},
    {"wind spectrum evaluation height", 22, 4, "WSPEC_HGT", Range::NonNegativeHullDimension,
     HARLOX_CASE_WORD(t.WSPEC_HGT), nullptr,
     [](const Reading& r) { return (wind(r) || exported(r)) && r.t.WNDTYP == kWindSpectrumNpd; }},
    {"wind spectrum evaluation height", 22, 4, "WSPEC_HGT", Range::HullDimension, HARLOX_CASE_WORD(t.WSPEC_HGT), nullptr,
     exported},
    // The current.
    {"current speed", 23, 1, "CURSPD", Range::CurrentSpeed, HARLOX_CASE_WORD(t.CURSPD), nullptr,
     [](const Reading& r) { return current(r) || exported(r); }},
    {"current heading", 23, 2, "CURHDG", Range::Angle, HARLOX_CASE_WORD(t.CURHDG), nullptr,
     [](const Reading& r) { return current(r) || exported(r); }},
    {"current profile depth", 23, 5, "DPTHI", Range::HullDimension, HARLOX_CASE_WORD(t.DPTHI(1)), profile_rows,
     [](const Reading& r) { return current(r) && r.t.LCSTCR == kProfileTable; }},
    {"current profile speed", 23, 5, "VELI", Range::CurrentSpeed, HARLOX_CASE_WORD(t.VELI(1)), profile_rows,
     [](const Reading& r) { return current(r) && r.t.LCSTCR == kProfileTable; }},
    {"current spectral density", 23, 6, "CURDEN", Range::CurrentSpectralDensity, HARLOX_CASE_WORD(t.CURDEN), nullptr,
     [](const Reading& r) { return current(r) && current_density(r.t.CURTYP); }},
    {"current spectral density", 23, 6, "CURDEN", Range::Value, HARLOX_CASE_WORD(t.CURDEN), nullptr, exported},
    // The towline and its tables.
    {"largest horizontal load of the line tables", 17, 2, "TLOAD", Range::PositiveLoad,
     HARLOX_CASE_WORD(t.v1.TLOAD), nullptr, always},
    {"smallest nonzero load of the line tables", 17, 3, "HMIN", Range::Load, HARLOX_CASE_WORD(t.v1.HMIN),
     nullptr, always},
    {"moment evaluation point", 17, 9, "RMCTR", Range::HullDimension, HARLOX_CASE_WORD(t.RMCTR(1)), nullptr, always},
    {"moment evaluation point", 17, 9, "RMCTR", Range::HullDimension, HARLOX_CASE_WORD(t.RMCTR(2)), nullptr, always},
    {"moment evaluation point", 17, 9, "RMCTR", Range::HullDimension, HARLOX_CASE_WORD(t.RMCTR(3)), nullptr, always},
    {"seabed friction coefficient of the lines", 0, 0, "BTFRC0", Range::Value, HARLOX_CASE_WORD(t.BTFRC0), nullptr,
     always},
    // The user's low-frequency damping of the first block's vessel, in percent
    // of critical: the low-frequency stage divides the slow motions'
    // variances by it.
    {"surge low-frequency damping", 21, 3, "SGLFDP", Range::LowFrequencyDamping, HARLOX_CASE_WORD(t.v1.SGLFDP), nullptr,
     [](const Reading& r) { return low_frequency(r) && r.t.v1.LSGLFD != 0; }},
    {"sway low-frequency damping", 21, 5, "SWLFDP", Range::LowFrequencyDamping, HARLOX_CASE_WORD(t.v1.SWLFDP), nullptr,
     [](const Reading& r) { return low_frequency(r) && r.t.v1.LSWLFD != 0; }},
    {"yaw low-frequency damping", 21, 7, "YWLFDP", Range::LowFrequencyDamping, HARLOX_CASE_WORD(t.v1.YWLFDP), nullptr,
     [](const Reading& r) { return low_frequency(r) && r.t.v1.LYWLFD != 0; }},
    // The export's excursion limit (0: its own).
    {"excursion-limit diameter", 0, 0, "excursionLimitDiameter", Range::NonNegativeLength,
     HARLOX_CASE_WORD(t.v1.excursionLimitDiameter), nullptr, exported},
};

#undef HARLOX_CASE_WORD

// ---- The vessels' words.

bool first_block(const Reading& r, const VesselBlock& v) { return &v == &r.t.v1; }
bool any_component(const Reading& r, std::int32_t word, std::int32_t code) {
  return ONEON(word, code, r.t.EDUNIT) != 0;
}
bool vessel_always(const Reading&, const VesselBlock&) { return true; }
// The wind's load: the wind's, or the first block's coefficient tables of
// the export.
bool wind_load(const Reading& r, const VesselBlock& v) { return wind(r) || (exported(r) && first_block(r, v)); }
// The current's drag areas also give the drag of the hull in waves and the
// hull's low-frequency damping.
bool current_drag(const Reading& r, const VesselBlock& v) {
  return current(r) || waves(r) || low_frequency(r) || (exported(r) && first_block(r, v));
}
bool wave_loads(const Reading& r, const VesselBlock& v) { return waves(r) || (exported(r) && first_block(r, v)); }
bool bilge_keel(const Reading&, const VesselBlock& v) { return v.LKEEL != 0; }
bool tanker_wind(const Reading& r, const VesselBlock& v) {
  return wind_load(r, v) && any_component(r, v.LWBARG, kWindOcimfTanker);
}
bool legacy_semi_drift(const Reading& r, const VesselBlock& v) {
  return waves(r) && any_component(r, v.LWVCOF, kDriftSemiLegacy);
}
bool near_hull_current(const Reading& r, const VesselBlock&) { return waves(r) && current(r); }
bool disc_hull(const Reading&, const VesselBlock& v) { return v.VESTYP == kHullDiscBuoy; }
// Each applied force is read by the loads while its own switch is on (the
// checks clear forces 2 and 3 of the barge without force 1, not the tug's).
bool user_force_1(const Reading&, const VesselBlock& v) { return v.AUXFRC != 0; }
bool user_force_2(const Reading&, const VesselBlock& v) { return v.AXFC2 != 0; }
bool user_force_3(const Reading&, const VesselBlock& v) { return v.AXFC3 != 0; }
bool dp_heading(const Reading&, const VesselBlock& v) { return BITVAL(v.DPAFLG, kHeadingControlBit) != 0; }
bool dp_position(const Reading&, const VesselBlock& v) { return BITVAL(v.DPRFLG, kPositionControlBit) != 0; }

// A yaw-table word no page shows is named by its member and the switch that
// turns the table on: "YAWINC; YAWTBL turns the table on".
#define HARLOX_YAW_TABLE_WORD(member) member "; YAWTBL turns the table on"

// ---- The optional terms of a vessel's yaw moment.

// Whether a planned stage evaluates the loads (and so every optional term
// of them) of the vessel in block V: the low-frequency stage each riding
// vessel's, the statics the first block's. The role is the vessel's as the
// run places it.
bool loads_read(const Reading& r, const VesselBlock& v) {
  return loads_evaluated({&v, first_block(r, v) ? r.t.ISPM : kRoleTug}, r.plan);
}
// The case's yaw spring: an estimated one replaces it before the first
// solve of statics, which estimates only the first block's.
bool dp_case_spring(const Reading& r, const VesselBlock& v) {
  if (!dp_heading(r, v) || !loads_read(r, v)) return false;
  return BITVAL(v.DPAFLG, kYawSpringEstimateBit) == 0 || !first_block(r, v) || !solves_environment(r.t);
}
// Statics clears the first block's positioning force and moment when it
// starts; the tug of a tow keeps the case's.
bool dp_heading_kept(const Reading& r, const VesselBlock& v) {
  return !first_block(r, v) && dp_heading(r, v) && loads_read(r, v);
}
bool dp_force_kept(const Reading& r, const VesselBlock& v) {
  return !first_block(r, v) && dp_position(r, v) && loads_read(r, v);
}

using VP = VesselPage;
using VB = VesselBlock;

constexpr VesselWord kVesselWords[] = {
    // Hydrostatics: every hull model and the line tables' report.
    {"displacement", VP::Hydrostatics, 1, "DISPL", Range::Displacement, &VB::DISPL, vessel_always},
    {"KMT", VP::Hydrostatics, 2, "VKMT", Range::HullDimension, &VB::VKMT, vessel_always},
    {"KML", VP::Hydrostatics, 3, "VKML", Range::HullDimension, &VB::VKML, vessel_always},
    {"VKB", VP::Hydrostatics, 4, "VKB", Range::HullDimension, &VB::VKB, vessel_always},
    {"VKG", VP::Hydrostatics, 5, "VKG", Range::HullDimension, &VB::VKG, vessel_always},
    {"distance of the centre of gravity from midships", VP::Hydrostatics, 6, "CG_to_Midship", Range::HullDimension,
     &VB::CG_to_Midship, vessel_always},
    {"water plane area", VP::Hydrostatics, 7, "AWP", Range::PositiveArea, &VB::AWP, vessel_always},
    {"waterline length", VP::Hydrostatics, 8, "LWL", Range::PositiveHullDimension, &VB::LWL, vessel_always},
    {"waterline beam", VP::Hydrostatics, 9, "BWL", Range::PositiveHullDimension, &VB::BWL, vessel_always},
    {"mean draft", VP::Hydrostatics, 10, "DRAFT", Range::PositiveHullDimension, &VB::DRAFT, vessel_always},
    // Gyradii, bilge, speed and attitude.
    {"pitch gyradius", VP::Gyradii, 1, "PGYR", Range::HullDimension, &VB::PGYR, vessel_always},
    {"roll gyradius", VP::Gyradii, 2, "RGYR", Range::HullDimension, &VB::RGYR, vessel_always},
    {"yaw gyradius", VP::Gyradii, 3, "YGYR", Range::HullDimension, &VB::YGYR, vessel_always},
    {"bilge radius", VP::Gyradii, 4, "BILGR", Range::NonNegativeHullDimension, &VB::BILGR, vessel_always},
    {"bilge keel length", VP::Gyradii, 6, "TKEEL", Range::NonNegativeHullDimension, &VB::TKEEL, bilge_keel},
    {"bilge keel width", VP::Gyradii, 7, "RKEEL", Range::NonNegativeHullDimension, &VB::RKEEL, bilge_keel},
    {"bilge keel distance from the centreline", VP::Gyradii, 8, "DKEEL", Range::HullDimension, &VB::DKEEL, bilge_keel},
    {"speed", VP::Gyradii, 9, "VFWD", Range::VesselSpeed, &VB::VFWD, vessel_always},
    {"direction of motion", VP::Gyradii, 10, "VGLDIR", Range::Angle, &VB::VGLDIR, vessel_always},
    {"trim", VP::Gyradii, 11, "TRIMDG", Range::Angle, &VB::TRIMDG, vessel_always},
    {"heel", VP::Gyradii, 12, "HEELDG", Range::Angle, &VB::HEELDG, vessel_always},
    {"heading in quiescent conditions", VP::None, 0, "VESAN0", Range::Angle, &VB::VESAN0, vessel_always},
    // The user's damping and natural periods, where the switches ask for them;
    // the checks refuse a damping that is not positive.
    {"heave damping", VP::Damping, 2, "HVDAMP", Range::MotionDamping, &VB::HVDAMP,
     [](const Reading&, const VB& v) { return v.LHVDMP != 0; }},
    {"pitch damping", VP::Damping, 4, "PTDAMP", Range::MotionDamping, &VB::PTDAMP,
     [](const Reading&, const VB& v) { return v.LPTDMP != 0; }},
    {"roll damping", VP::Damping, 6, "RLDAMP", Range::MotionDamping, &VB::RLDAMP,
     [](const Reading&, const VB& v) { return v.LRLDMP != 0; }},
    {"heave natural period", VP::Damping, 8, "HEVPRD", Range::NaturalPeriod, &VB::HEVPRD,
     [](const Reading&, const VB& v) { return v.LHVPRD != 0; }},
    {"pitch natural period", VP::Damping, 10, "PITPRD", Range::NaturalPeriod, &VB::PITPRD,
     [](const Reading&, const VB& v) { return v.LPTPRD != 0; }},
    {"roll natural period", VP::Damping, 12, "ROLPRD", Range::NaturalPeriod, &VB::ROLPRD,
     [](const Reading&, const VB& v) { return v.LRLPRD != 0; }},
    // The disc-shaped hull's mooring terms.
    {"surge mooring stiffness", VP::None, 0, "SGK", Range::Value, &VB::SGK, disc_hull},
    {"sway mooring stiffness", VP::None, 0, "SWK", Range::Value, &VB::SWK, disc_hull},
    {"yaw mooring stiffness", VP::None, 0, "YWK", Range::Value, &VB::YWK, disc_hull},
    {"heave mooring stiffness", VP::None, 0, "HVK", Range::Value, &VB::HVK, disc_hull},
    {"pitch mooring stiffness", VP::None, 0, "PTK", Range::Value, &VB::PTK, disc_hull},
    {"roll mooring stiffness", VP::None, 0, "RLK", Range::Value, &VB::RLK, disc_hull},
    {"surge moor-modified damping", VP::None, 0, "SGMDMP", Range::Value, &VB::SGMDMP, disc_hull},
    {"sway moor-modified damping", VP::None, 0, "SWMDMP", Range::Value, &VB::SWMDMP, disc_hull},
    {"yaw moor-modified damping", VP::None, 0, "YWMDMP", Range::Value, &VB::YWMDMP, disc_hull},
    {"heave moor-modified damping", VP::None, 0, "HVMDMP", Range::Value, &VB::HVMDMP, disc_hull},
    {"pitch moor-modified damping", VP::None, 0, "PTMDMP", Range::Value, &VB::PTMDMP, disc_hull},
    {"roll moor-modified damping", VP::None, 0, "RLMDMP", Range::Value, &VB::RLMDMP, disc_hull},
    // Wind areas and their factor.
    {"head-on wind drag area", VP::Areas, 2, "XWNDAR", Range::Area, &VB::XWNDAR, wind_load},
    {"head-on wind area centroid", VP::Areas, 3, "XWARM", Range::HullDimension, &VB::XWARM, wind_load},
    {"head-on wind area height", VP::Areas, 4, "ZXWARM", Range::HullDimension, &VB::ZXWARM, wind_load},
    {"beam-on wind drag area", VP::Areas, 5, "YWNDAR", Range::Area, &VB::YWNDAR, wind_load},
    {"beam-on wind area centroid", VP::Areas, 6, "YWARM", Range::HullDimension, &VB::YWARM, wind_load},
    {"beam-on wind area height", VP::Areas, 7, "ZYWARM", Range::HullDimension, &VB::ZYWARM, wind_load},
    {"wind force enhancement factor", VP::Areas, 8, "WNDFAC", Range::Factor, &VB::WNDFAC, wind_load},
    // Current areas and their factor.
    {"head-on current drag area", VP::Areas, 12, "XCURAR", Range::Area, &VB::XCURAR, current_drag},
    {"head-on current area centroid", VP::Areas, 13, "XCARM", Range::HullDimension, &VB::XCARM, current_drag},
    {"head-on current area height", VP::Areas, 14, "ZXCARM", Range::HullDimension, &VB::ZXCARM, current_drag},
    {"beam-on current drag area", VP::Areas, 15, "YCURAR", Range::Area, &VB::YCURAR, current_drag},
    {"beam-on current area centroid", VP::Areas, 16, "YCARM", Range::HullDimension, &VB::YCARM, current_drag},
    {"beam-on current area height", VP::Areas, 17, "ZYCARM", Range::HullDimension, &VB::ZYCARM, current_drag},
    {"current force enhancement factor", VP::Areas, 18, "CURFAC", Range::Factor, &VB::CURFAC, current_drag},
    // Wave reflection and absorption.
    {"bow shape factor", VP::Areas, 21, "BOWFAC", Range::ShapeFactor, &VB::BOWFAC, vessel_always},
    {"stern shape factor", VP::Areas, 22, "STRNFC", Range::ShapeFactor, &VB::STRNFC, vessel_always},
    {"head-on wave reflection factor", VP::Areas, 23, "WVFCX", Range::Factor, &VB::WVFCX, wave_loads},
    {"beam-on wave reflection factor", VP::Areas, 24, "WVFCY", Range::Factor, &VB::WVFCY, wave_loads},
    {"wave reflection moment factor", VP::Areas, 25, "WVFCM", Range::Factor, &VB::WVFCM, wave_loads},
    {"variable wave reflection factor", VP::Areas, 26, "VWDFAC", Range::Factor, &VB::VWDFAC, wave_loads},
    {"head-on wave absorption factor", VP::Areas, 31, "WVDGCX", Range::Factor, &VB::WVDGCX, wave_loads},
    {"beam-on wave absorption factor", VP::Areas, 32, "WVDGCY", Range::Factor, &VB::WVDGCY, wave_loads},
    {"wave absorption moment factor", VP::Areas, 33, "WVDGCM", Range::Factor, &VB::WVDGCM, wave_loads},
    {"variable wave absorption factor", VP::Areas, 34, "VWDRGFC", Range::Factor, &VB::VWDRGFC, wave_loads},
    {"head-on near-hull current factor downstream", VP::None, 0, "XCURNTDN", Range::Factor, &VB::XCURNTDN,
     near_hull_current},
    {"head-on near-hull current factor upstream", VP::None, 0, "XCURNTUP", Range::Factor, &VB::XCURNTUP,
     near_hull_current},
    {"beam-on near-hull current factor downstream", VP::None, 0, "YCURNTDN", Range::Factor, &VB::YCURNTDN,
     near_hull_current},
    // The load models' particulars.
    {"above-water bow factor", VP::LoadModels, 6, "BOWWND", Range::Factor, &VB::BOWWND, tanker_wind},
    {"freeboard-based load", VP::LoadModels, 7, "LOADED", Range::LoadPercent, &VB::LOADED, tanker_wind},
    {"deadweight", VP::LoadModels, 31, "DWTONS", Range::Deadweight, &VB::DWTONS, tanker_wind},
    {"head-on shadowing factor", VP::LoadModels, 27, "XSHDOW", Range::Factor, &VB::XSHDOW, legacy_semi_drift},
    {"beam-on shadowing factor", VP::LoadModels, 28, "YSHDOW", Range::BeamShadowFactor, &VB::YSHDOW, legacy_semi_drift},
    // The user forces.
    {"constant force x", VP::ExternalForce, 2, "XVFRC", Range::AppliedForce, &VB::XVFRC, user_force_1},
    {"constant force y", VP::ExternalForce, 3, "YVFRC", Range::AppliedForce, &VB::YVFRC, user_force_1},
    {"constant yaw moment", VP::ExternalForce, 4, "VESMOM", Range::Moment, &VB::VESMOM, user_force_1},
    {"constant force's point x", VP::ExternalForce, 6, "XVLOC", Range::HullDimension, &VB::XVLOC, user_force_1},
    {"constant force's point y", VP::ExternalForce, 7, "YVLOC", Range::HullDimension, &VB::YVLOC, user_force_1},
    {"constant force's point height", VP::None, 0, "ZVLOC", Range::HullDimension, &VB::ZVLOC, user_force_1},
    {"constant force's spectral density", VP::None, 0, "SPECF1", Range::ForceSpectralDensity, &VB::SPECF1,
     user_force_1},
    {"constant moment's spectral density", VP::None, 0, "SPECM1", Range::MomentSpectralDensity, &VB::SPECM1,
     user_force_1},
    {"constant force's damping", VP::None, 0, "FEXDP1", Range::ForceDamping, &VB::FEXDP1, user_force_1},
    {"constant moment's damping", VP::None, 0, "MEXDP1", Range::NonNegativeValue, &VB::MEXDP1, user_force_1},
    {"constant force's peak factor", VP::None, 0, "PKFCM1", Range::UserPeakFactor, &VB::PKFCM1, user_force_1},
    {"second force x", VP::None, 0, "XVFRC2", Range::AppliedForce, &VB::XVFRC2, user_force_2},
    {"second force y", VP::None, 0, "YVFRC2", Range::AppliedForce, &VB::YVFRC2, user_force_2},
    {"second force's yaw moment", VP::None, 0, "VESMO2", Range::Moment, &VB::VESMO2, user_force_2},
    {"second force's point x", VP::None, 0, "XVLOC2", Range::HullDimension, &VB::XVLOC2, user_force_2},
    {"second force's point y", VP::None, 0, "YVLOC2", Range::HullDimension, &VB::YVLOC2, user_force_2},
    {"second force's point height", VP::None, 0, "ZVLOC2", Range::HullDimension, &VB::ZVLOC2, user_force_2},
    {"second force's spectral density", VP::None, 0, "SPECF2", Range::ForceSpectralDensity, &VB::SPECF2,
     user_force_2},
    {"second moment's spectral density", VP::None, 0, "SPECM2", Range::MomentSpectralDensity, &VB::SPECM2,
     user_force_2},
    {"second force's damping", VP::None, 0, "FEXDP2", Range::ForceDamping, &VB::FEXDP2, user_force_2},
    {"second moment's damping", VP::None, 0, "MEXDP2", Range::NonNegativeValue, &VB::MEXDP2, user_force_2},
    {"second force's peak factor", VP::None, 0, "PKFCM2", Range::UserPeakFactor, &VB::PKFCM2, user_force_2},
    {"third force x", VP::None, 0, "XVFRC3", Range::AppliedForce, &VB::XVFRC3, user_force_3},
    {"third force y", VP::None, 0, "YVFRC3", Range::AppliedForce, &VB::YVFRC3, user_force_3},
    {"third force's yaw moment", VP::None, 0, "VESMO3", Range::Moment, &VB::VESMO3, user_force_3},
    {"third force's point x", VP::None, 0, "XVLOC3", Range::HullDimension, &VB::XVLOC3, user_force_3},
    {"third force's point y", VP::None, 0, "YVLOC3", Range::HullDimension, &VB::YVLOC3, user_force_3},
    {"third force's point height", VP::None, 0, "ZVLOC3", Range::HullDimension, &VB::ZVLOC3, user_force_3},
    {"third force's spectral density", VP::None, 0, "SPECF3", Range::ForceSpectralDensity, &VB::SPECF3,
     user_force_3},
    {"third moment's spectral density", VP::None, 0, "SPECM3", Range::MomentSpectralDensity, &VB::SPECM3,
     user_force_3},
    {"third force's damping", VP::None, 0, "FEXDP3", Range::ForceDamping, &VB::FEXDP3, user_force_3},
    {"third moment's damping", VP::None, 0, "MEXDP3", Range::NonNegativeValue, &VB::MEXDP3, user_force_3},
    {"third force's peak factor", VP::None, 0, "PKFCM3", Range::UserPeakFactor, &VB::PKFCM3, user_force_3},
    // Dynamic positioning. Its springs pull the vessel toward its target:
    // one of 0 holds nothing (the heading control doubles its yaw spring
    // after each miss, which leaves 0 as it was), a negative one pushes the
    // vessel away. A spring's refusal names the switch that brings it in,
    // since a case without the control may leave it 0.
    {"positioning target heading", VP::None, 0, "DPANG", Range::Angle, &VB::DPANG, dp_heading},
    {"positioning yaw damping", VP::None, 0, "DPADMP", Range::NonNegativeValue, &VB::DPADMP, dp_heading},
    {"positioning set point x", VP::None, 0, "DPXPNT", Range::Length, &VB::DPXPNT, dp_position},
    {"positioning set point y", VP::None, 0, "DPYPNT", Range::Length, &VB::DPYPNT, dp_position},
    {"positioning surge damping", VP::None, 0, "DPXDMP", Range::NonNegativeValue, &VB::DPXDMP, dp_position},
    {"positioning sway damping", VP::None, 0, "DPYDMP", Range::NonNegativeValue, &VB::DPYDMP, dp_position},
    {"positioning x spring", VP::None, 0, "DPXSPR; DPRFLG turns the position control on", Range::PositiveValue,
     &VB::DPXSPR, dp_position},
    {"positioning y spring", VP::None, 0, "DPYSPR; DPRFLG turns the position control on", Range::PositiveValue,
     &VB::DPYSPR, dp_position},
    {"positioning yaw spring", VP::None, 0, "DPASPR; DPAFLG turns the heading control on", Range::PositiveValue,
     &VB::DPASPR, dp_case_spring},
    {"positioning yaw moment", VP::None, 0, "DPMOM", Range::Moment, &VB::DPMOM, dp_heading_kept},
    {"positioning force's point x", VP::None, 0, "DPXLOC", Range::HullDimension, &VB::DPXLOC, dp_heading_kept},
    {"positioning force's point y", VP::None, 0, "DPYLOC", Range::HullDimension, &VB::DPYLOC, dp_heading_kept},
    {"positioning force x", VP::None, 0, "DPXFRC", Range::AppliedForce, &VB::DPXFRC, dp_force_kept},
    {"positioning force y", VP::None, 0, "DPYFRC", Range::AppliedForce, &VB::DPYFRC, dp_force_kept},
    // The yaw table (the run sets every vessel's arrangement IARCO to 1: no
    // pendular arm, the deviation from the net force's direction).
    {"yaw table step", VP::None, 0, HARLOX_YAW_TABLE_WORD("YAWINC"), Range::PositiveAngle, &VB::YAWINC,
     yaw_table},
    {"yaw table's equilibrium yaw", VP::None, 0, HARLOX_YAW_TABLE_WORD("EQLYAW"), Range::Angle, &VB::EQLYAW,
     yaw_table},
};

constexpr VesselWord kAnchorWords[] = {
    {"displacement", VP::Hydrostatics, 1, "DISPL", Range::Displacement, &VB::DISPL, vessel_always},
    {"KMT", VP::Hydrostatics, 2, "VKMT", Range::HullDimension, &VB::VKMT, vessel_always},
    {"VKG", VP::Hydrostatics, 5, "VKG", Range::HullDimension, &VB::VKG, vessel_always},
    {"mean draft", VP::Hydrostatics, 10, "DRAFT", Range::PositiveHullDimension, &VB::DRAFT, vessel_always},
};

// The bounds of RANGE, in English units where they are converted
// (converted_bound), in the case's own unit otherwise.
Limits stated_limits(Range range) {
  switch (range) {
    case Range::Angle: return {-kLargestAngle, kLargestAngle, false};
    case Range::PositiveAngle: return {0.0f, kLargestAngle, true};
    case Range::NonNegativeAngle: return {0.0f, kLargestAngle, false};
    case Range::Length: return {-kLargestLength, kLargestLength, false};
    case Range::Diameter: return {0.0f, kLargestDiameter, false};
    case Range::NonNegativeLength: return {0.0f, kLargestLength, false};
    case Range::Depth: return {0.0f, kLargestDepth, true};
    case Range::HullDimension: return {-kLargestHullDimension, kLargestHullDimension, false};
    case Range::NonNegativeHullDimension: return {0.0f, kLargestHullDimension, false};
    case Range::PositiveHullDimension: return {0.0f, kLargestHullDimension, true};
    case Range::Area: return {0.0f, kLargestArea, false};
    case Range::PositiveArea: return {0.0f, kLargestArea, true};
    case Range::Period: return {0.0f, kLargestPeriod, true};
    case Range::NaturalPeriod: return {kShortestNaturalPeriod, kLargestPeriod, false};
    case Range::WaveHeight: return {0.0f, kHighestWave, true};
    case Range::NonNegativeWaveHeight: return {0.0f, kHighestWave, false};
    // Knots of the English page, in ft/s.
    case Range::VesselSpeed: {
      const float fastest = speed_of(kFastestVessel, kUnitsEnglish);
      return {-fastest, fastest, false};
    }
    case Range::WindSpeed: return {-kStrongestWind, kStrongestWind, false};
    case Range::CurrentSpeed: return {-kStrongestCurrent, kStrongestCurrent, false};
    case Range::Factor: return {0.0f, kLargestFactor, false};
    case Range::ShapeFactor: return {kSharpestShapeFactor, kLargestFactor, false};
    case Range::Displacement: return {0.0f, kLargestDisplacement, true};
    case Range::Deadweight: return {0.0f, kLargestDisplacement, false};
    case Range::Value:
    case Range::Strength:
    case Range::Moment: return {-kLargestValue, kLargestValue, false};
    case Range::NonNegativeValue:
    case Range::Load:
    case Range::SpectralDensity:
    case Range::MomentSpectralDensity: return {0.0f, kLargestValue, false};
    case Range::PositiveLoad:
    case Range::PositiveValue: return {0.0f, kLargestValue, true};
    case Range::MotionDamping: return {0.0f, kLargestMotionDamping, true};
    case Range::LowFrequencyDamping: return {kLeastLowFrequencyDamping, kLargestValue, false};
    case Range::LineWeight: return {-kLargestLineWeight, kLargestLineWeight, false};
    case Range::Compliance: return {-kLargestSublineValue, kLargestSublineValue, false};
    case Range::TableCoefficient: return {-kLargestTableCoefficient, kLargestTableCoefficient, false};
    case Range::PeakEnhancement: return {kLeastPeakEnhancement, kLargestPeakEnhancement, false};
    case Range::PeakWidth: return {0.0f, kWidestPeak, true};
    case Range::OchiLambda: return {kLeastOchiLambda, kLargestOchiLambda, false};
    case Range::SpreadingExponent: return {kLeastSpreadingExponent, kLargestSpreadingExponent, false};
    case Range::ApiParameter: return {0.0f, kLargestValue, true};
    case Range::WaterDensity: return {kLightestWater, kDensestWater, false};
    case Range::AppliedForce: return {-kLargestAppliedForce, kLargestAppliedForce, false};
    case Range::ForceDamping: return {0.0f, kLargestForceDamping, false};
    case Range::ForceSpectralDensity: return {0.0f, kLargestForceSpectralDensity, false};
    case Range::CurrentSpectralDensity: return {0.0f, kDensestCurrentSpectrum, false};
    case Range::UserPeakFactor: return {-kLargestValue, kLargestPeakFactor, false};
    case Range::LoadPercent: return {0.0f, kHeaviestLoadPercent, false};
    case Range::BeamShadowFactor: return {kLeastBeamShadow, kLargestFactor, false};
  }
  return {0.0f, 0.0f, true};
}

// Whether the bound of RANGE is set by the quantity itself, which the
// stages and the lines carry the same in either unit system: the applied
// and positioning forces, a user force's linear damping and spectral
// density, the current's spectral density, a subline's weight per length,
// the water's density, the highest wave and the fastest vessel. Such a bound is given in English units and
// converted for a metric case. Every other bound is the widest number a
// report field prints in the case's own unit (a depth, a length, a hull
// dimension, an area, a diameter, a displacement, the loads, moments and
// densities of kLargestValue), or has no unit, and is the same number in
// either system: a metric tow in 4,000 m of water runs.
bool converted_bound(Range range) {
  switch (range) {
    case Range::AppliedForce:
    case Range::ForceDamping:
    case Range::ForceSpectralDensity:
    case Range::CurrentSpectralDensity:
    case Range::LineWeight:
    case Range::WaterDensity:
    case Range::WaveHeight:
    case Range::NonNegativeWaveHeight:
    case Range::VesselSpeed: return true;
    default: return false;
  }
}

// A bound X of RANGE in the unit system NUNTS: a converted bound multiplied
// as the editor converts a case's word of that quantity, so that a word at
// its English bound is at its metric one after the conversion; any other as
// it is.
float bound_in(Range range, std::int32_t NUNTS, float x) {
  if (NUNTS != kUnitsMetric || !converted_bound(range)) return x;
  constexpr float L = kMetresPerFoot, F = kTonnesPerKip;
  switch (quantity_of(range)) {
    case Quantity::Length:
    case Quantity::Speed: return x * L;
    case Quantity::Force: return x * F;
    case Quantity::LineWeight:
    case Quantity::ForceDamping: return x * F / L;
    case Quantity::WaterDensity: return x * ((F / L) / (L * L));
    case Quantity::ForceSpectralDensity: return x * F * F;
    // As the editor's conversion: by the area factor, the length's squared.
    case Quantity::SpeedSpectralDensity: return x * (L * L);
    default: return x;
  }
}

}  // namespace

std::string length_unit(std::int32_t NUNTS) { return " " + std::string(case_length_unit(NUNTS)); }

std::string range_unit(Range range, std::int32_t NUNTS) {
  const bool metric = NUNTS == kUnitsMetric;
  switch (quantity_of(range)) {
    case Quantity::Angle: return " degrees";
    case Quantity::Length: return length_unit(NUNTS);
    case Quantity::Diameter: return metric ? " mm" : " in";
    case Quantity::Area: return metric ? " m^2" : " ft^2";
    case Quantity::Period: return " s";
    case Quantity::Force: return " " + std::string(case_force_unit(NUNTS));
    case Quantity::Moment: return metric ? " t-m" : " ft-kips";
    case Quantity::Speed: return metric ? " m/s" : " ft/s";
    case Quantity::Knots: return " knots";
    case Quantity::LineWeight: return metric ? " t/m" : " kips/ft";
    case Quantity::WaterDensity: return metric ? " kgw/m^3" : " lbs/ft^3";
    case Quantity::ForceDamping: return metric ? " t/(m/s)" : " kips/(ft/s)";
    case Quantity::ForceSpectralDensity: return metric ? " t^2 s" : " kips^2 s";
    case Quantity::MomentSpectralDensity: return metric ? " (t-m)^2 s" : " (ft-kips)^2 s";
    case Quantity::SpeedSpectralDensity: return metric ? " (m/s)^2 s" : " (ft/s)^2 s";
    case Quantity::None: return "";
  }
  return "";
}

Limits limits_of(Range range, std::int32_t NUNTS) {
  const Limits l = stated_limits(range);
  return {bound_in(range, NUNTS, l.low), bound_in(range, NUNTS, l.high), l.open};
}

bool within_limits(Range range, std::int32_t NUNTS, float x) {
  const Limits l = limits_of(range, NUNTS);
  return x <= l.high && (l.open ? x > l.low : x >= l.low);
}

bool below_smallest(Range range, float x) { return x != 0.0f && std::fabs(x) < smallest_magnitude(range); }

float smallest_magnitude(Range range) {
  switch (range) {
    // A Pierson-Moskowitz sea takes its peak period from the root of its
    // height, and the square of its peak frequency grows as 1 / height: a
    // sea of 1E-37 ft overflowed it (its wave number was no number). The
    // line loads grow with the square of a height.
    case Range::WaveHeight:
    case Range::NonNegativeWaveHeight:
    // The stages turn degrees into radians (a factor of 0.0175), divide a
    // spread sea by its sector (1.2E-38 degrees filled the reports with
    // non-numbers), and step the tables of "LOWDAT" by the differences of
    // their attack angles, whose fraction of up to 900 degrees scales a
    // step of the coefficients: an angle of 1E-37 beside one of 0 overflowed
    // it. Two magnitudes from the square root on differ by 1.3E-26 or more.
    case Range::Angle:
    case Range::PositiveAngle:
    case Range::NonNegativeAngle:
    // The barge wind and current models take a vessel's projected area as
    // the root of the sum of its squared head-on and beam-on areas, and
    // divide it by each: two current areas of 1E-37 ft^2 squared to 0 and
    // lost the tug's wave drag, and one of 1.2E-38 beside 1,680 made its
    // current force infinite.
    case Range::Area: return kSmallestSquarable;
    case Range::LineWeight: return kLightestLineWeight;
    case Range::ApiParameter: return kLeastApiParameter;
    default: return std::numeric_limits<float>::min();
  }
}

bool accepts(Range range, std::int32_t NUNTS, float x) {
  return within_limits(range, NUNTS, x) && !below_smallest(range, x);
}

bool keeps(const RuleEnd& end, float x) {
  if (end.or_zero && x == 0.0f) return true;
  switch (end.bound) {
    case Bound::Least: return x >= end.figure;
    case Bound::Above: return x > end.figure;
    case Bound::Greatest: return x <= end.figure;
    case Bound::Below: return x < end.figure;
  }
  return false;
}

bool accepts(Range range, std::int32_t NUNTS, float x, std::span<const RuleEnd> rules) {
  return accepts(range, NUNTS, x) && std::ranges::all_of(rules, [x](const RuleEnd& end) { return keeps(end, x); });
}

bool judged_accepts(Range range, std::int32_t NUNTS, float x, std::span<const RuleEnd> rules) {
  return accepts(range, NUNTS, x) &&
         std::ranges::all_of(rules, [x](const RuleEnd& end) { return end.stated_only || keeps(end, x); });
}

std::span<const CaseWord> judged_case_words() { return kCaseWords; }
const CaseWord& wave_period_word() { return kWavePeriods; }
bool wave_periods_within_range(const TPCM& t) {
  const float* T = kWavePeriods.first(t);
  const auto within = [&t](float x) { return accepts(kWavePeriods.range, t.NUNTS, x); };
  return std::all_of(T, T + kWavePeriods.count(t), within);
}

std::span<const VesselWord> judged_vessel_words() { return kVesselWords; }
std::span<const VesselWord> judged_anchor_words() { return kAnchorWords; }
const VesselWord& vessel_word(float VesselBlock::*word) {
  const std::span<const VesselWord> words = judged_vessel_words();
  return *std::ranges::find(words, word, &VesselWord::word);
}

std::int32_t page_number(VesselPage page, std::int32_t role) {
  const bool tug = role == kRoleTug;
  switch (page) {
    case VesselPage::None: return 0;
    case VesselPage::Hydrostatics: return tug ? 9 : 2;
    case VesselPage::Gyradii: return tug ? 10 : 3;
    case VesselPage::Damping: return tug ? 11 : 4;
    case VesselPage::LoadModels: return tug ? 14 : 5;
    // The tug has no page of its own for it.
    case VesselPage::ExternalForce: return tug ? 0 : 7;
    case VesselPage::Areas: return tug ? 16 : 8;
  }
  return 0;
}

bool line_extension_read(const TPCM& t, const StepPlan& plan) {
  return t.v1.LEXTND != 0 && plan.runs(Stage::DYNLIN);
}

bool yaw_table(const Reading& r, const VesselBlock& v) {
  return first_block(r, v) && v.YAWTBL != 0 && loads_read(r, v);
}
std::string yaw_table_word(std::string_view member) { return std::string(member) + HARLOX_YAW_TABLE_WORD(""); }

std::vector<RidingVessel> riding_vessels() {
  std::vector<RidingVessel> vessels = {{&tpcm.v1, tpcm.ISPM}};
  if (tpcm.v1.IANC == 0) vessels.push_back({&tpcm.v2, kRoleTug});
  return vessels;
}

bool loads_evaluated(const RidingVessel& v, const StepPlan& plan) {
  return plan.runs(Stage::QDYNAM2) || (v.block == &tpcm.v1 && solves_environment(tpcm));
}

bool wave_drag_reads_current_model(const VesselBlock& v, const TPCM& t) {
  return v.VESTYP == kHullShip && t.LEGDRG == 0 && (t.LRANDM != 0 || t.LSWELL != 0);
}

#undef HARLOX_YAW_TABLE_WORD

}  // namespace harlox
