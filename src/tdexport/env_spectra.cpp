/*
 * Writes the spectra of the active wind, current, sea and swell systems, and a pair of drift-force
 * spectra for each active wave system. The parameters of a wave system are multiplied into one
 * number, which identity_of turns into an integer; with the drag switch added, that integer tells
 * WRITE_LF_WAV_FRC_SPEC whether an earlier pair can stay. The identities of the wave systems,
 * without the switch, are summed into the environment identity. AngSpecOut sets the frequency step
 * in tpcm before anything is written, and the drift sweeps change the relative-heading state,
 * which the caller has to restore.
 */
#include "tdexport/env_spectra.hpp"

#include <cmath>
#include <string>

#include "environment/speed_spectra.hpp"
#include "lowfreq/wind_damping.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "tdexport/drift_spectra.hpp"
#include "tdexport/export_files.hpp"
#include "util/files.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

constexpr std::string_view kCaller = "AngSpecOut";
constexpr std::int32_t kOn = 1;
constexpr std::int32_t kFormatted = 1, kReplace = 0;

// The fine grid of the wind and current spectra.
constexpr float kLowFrequencyStep = 0.005f;
// The 125 points run from 0 to 124 x 0.005 = 0.62.
constexpr int kLowFrequencies = 125;
// The grid of the drift-force spectra.
constexpr std::int32_t kDriftSectors = 16, kDriftFrequencies = 32, kDriftFrequencyLimit = 1000;
// 16 sectors of 22.5 degrees close the circle, and 32 frequencies reach 31 x 0.02 = 0.62, the same
// end as the fine grid. This step is passed as an argument and does not replace the one in tpcm.
constexpr float kDriftSectorDegrees = 22.5f, kDriftFrequencyStep = 0.02f;

// Files and units of the spectra.
struct SpectrumFile {
  std::string_view name;
  int unit;
};
constexpr SpectrumFile kWind{"WndSpec.tdax", 8001}, kCurrent{"CurSpec.tdax", 8002}, kSea{"WavSpec.tdax", 8003},
    kSwell{"SwlSpec.tdax", 8004}, kSwell2{"Swl2Spec.tdax", 8005};

// The drift-force pair of one wave system.
struct DriftPair {
  std::string_view reflection, total;
  std::int32_t reflection_unit, total_unit;
};
constexpr DriftPair kSeaDrift{"Var_WvRfl_Fspec.tdax", "Var_Wv_Fspec.tdax", 8006, 8007};
constexpr DriftPair kSwellDrift{"Var_Sw_Rfl_Fspec.tdax", "Var_Sw_Fspec.tdax", 8008, 8009};
constexpr DriftPair kSwell2Drift{"Var_Sw2_Rfl_Fspec.tdax", "Var_Sw2_Fspec.tdax", 8010, 8011};

// The user's point densities of the wind and current spectra: the levels
// the case held before the low-frequency stage wrote its own densities
// into the same words.
float wind_density() { return user_wind_density(); }
float current_density() { return user_current_density(); }

// 3 x value + 1, the factor of one parameter in an identity product.
double factor(float value) { return 3.0 * static_cast<double>(value) + 1.0; }

void open_spectrum(const SpectrumFile& f) {
  QZOPEN(export_path(f.name), kFormatted, kReplace, tpcm.IDRIVE, f.unit, kCaller, tpcm.EDUNIT, tpcm.CMPUTR);
}
void close_spectrum(const SpectrumFile& f) { HCLOSE(f.unit, export_path(f.name), kCaller, tpcm.EDUNIT); }

// k counts from 1, so the first point is at frequency 0. The step is read from tpcm, where
// AngSpecOut must have set it.
float low_frequency(int k) { return static_cast<float>(k - 1) * tpcm.SLOFRQ_DELTA; }

void write_wind_spectrum() {
  open_spectrum(kWind);
  write_free(kWind.unit, kLowFrequencies);
  for (int k = 1; k <= kLowFrequencies; ++k) {
    const float f = low_frequency(k);
    // Starts at 1 for every frequency, so that a factor left by one call of WNDSPC cannot carry
    // over to the next point.
    float adjustment = 1.0f;
    const float density = WNDSPC(f, tpcm.WNDSPD, wind_density(), tpcm.NUNTS, tpcm.WNDTYP, tpcm.APIPRM,
                                 tpcm.WSPEC_HGT, adjustment, tpcm.EDUNIT);
    write_fmt(kWind.unit, "(1X,F10.8,E18.8)", f, density * adjustment);
  }
  close_spectrum(kWind);
}

void write_current_spectrum() {
  open_spectrum(kCurrent);
  write_free(kCurrent.unit, kLowFrequencies);
  for (int k = 1; k <= kLowFrequencies; ++k) {
    const float f = low_frequency(k);
    write_fmt(kCurrent.unit, "(1X,F10.8,E18.8)", f, CURSPC(f, current_density(), tpcm.CURTYP, tpcm.EDUNIT));
  }
  close_spectrum(kCurrent);
}

// The first record gives the number of rows that follow; NWP must stay within the 100 entries of
// the arrays.
void write_wave_spectrum(const SpectrumFile& f, const FArray<float, 100>& psd) {
  open_spectrum(f);
  write_free(f.unit, tpcm.NWP);
  for (std::int32_t i = 1; i <= tpcm.NWP; ++i) write_fmt(f.unit, "(1X,E18.8,E18.8)", wavcom.W(i), psd(i));
  close_spectrum(f);
}

// The drift-force pair of one wave system, keyed by its file identity (the
// system's term plus the drag-suppression switch).
void write_drift_pair(const DriftPair& pair, float term, const FArray<float, 100>& psd, float heading) {
  const float keyed = static_cast<float>(static_cast<double>(tpcm.v1.SupressSemiDragSpec) + static_cast<double>(term));
  const std::int32_t id = identity_of(keyed);
  WRITE_LF_WAV_FRC_SPEC(export_path(pair.reflection), export_path(pair.total), id, kDriftSectors, kDriftFrequencies,
                        kDriftFrequencyLimit, kDriftSectorDegrees, kDriftFrequencyStep, psd.data(), heading,
                        tpcm.v1.VWDFAC, wavcom.BEAMCF, wavcom.BOWCF, tpcm.v1.LWL, tpcm.LEGDRG, tpcm.IDRIVE,
                        pair.reflection_unit, pair.total_unit, tpcm.v1.ForceAllRebuilds, tpcm.EDUNIT, tpcm.CMPUTR);
}

// Adds as unsigned because signed overflow is undefined in C++; 2147483647 + 1 comes out as
// -2147483648.
std::int32_t wrapping_sum(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

// For type 1, heading 0, height 2, width 0 and period 10 without spreading, the product is 4 x 1 x
// 7 x 1 x 31 = 868. Changing a factor or a rounding step can change the integer made from it, and
// pairs already on disk would then no longer match.
float sea_identity_term() {
  double product = 1.0;
  if (tpcm.LSPRED != 0) {
    product = static_cast<float>((static_cast<double>(tpcm.COSEXP) + 1.0) * (static_cast<double>(tpcm.ANGSEC) + 1.0));
  }
  product *= factor(static_cast<float>(tpcm.WAVTYP));
  product *= factor(tpcm.SEAHDG(1));
  product *= factor(tpcm.SWHT(1));
  product *= factor(tpcm.WAVWID);
  product *= factor(tpcm.SIGPD(1));
  return static_cast<float>(product);
}

float swell_identity_term() {
  return static_cast<float>(factor(static_cast<float>(tpcm.SWLTYP)) * factor(tpcm.SWLHDG) * factor(tpcm.SWELHT) *
                            factor(tpcm.SWLWID) * factor(tpcm.SWELPD));
}

float second_swell_identity_term() {
  return static_cast<float>(factor(static_cast<float>(tpcm.SWLTYP2)) * factor(tpcm.SWLHDG2) *
                            factor(tpcm.SWELHT2) * factor(tpcm.SWLWID2) * factor(tpcm.SWELPD2));
}

// The fraction is cut off, so 868.9 gives 868. A term such as 3e9 cannot be converted, since an
// out-of-range conversion is undefined; it gets the saturated value, which makes the drift pair be
// rebuilt on each run.
std::int32_t identity_of(float term) {
  // 2^31 is the first value beyond the range; a NaN fails both tests.
  constexpr float kBeyond = 2147483648.0f;
  if (!(term < kBeyond && term > -kBeyond)) return kSaturatedIdentity;
  return static_cast<std::int32_t>(term);
}

void AngSpecOut(const float& /*VESANG*/, std::int32_t& waveEnvironID) {
  tpcm.SLOFRQ_DELTA = kLowFrequencyStep;
  if (tpcm.LWIND == kOn) write_wind_spectrum();
  if (tpcm.LCURNT == kOn) write_current_spectrum();
  // Set before the early return, so a case without sea and swell reports identity 0.
  waveEnvironID = 0;
  if (tpcm.LRANDM != kOn && tpcm.LSWELL != kOn) return;

  const bool sea = tpcm.LRANDM == kOn;
  const bool swell = tpcm.LSWELL == kOn;
  // The second swell counts only when the first one is active too.
  const bool swell2 = swell && tpcm.LSWEL2 == kOn;
  if (sea) write_wave_spectrum(kSea, wavcom.WPSD);
  if (swell) write_wave_spectrum(kSwell, wavcom.SWLPSD);
  if (swell2) write_wave_spectrum(kSwell2, wavcom.SWLPSD2);

  // A LEGDRG of 1 keeps the wave-drag terms out of the total files. The entry value is put back
  // after the last pair, because tpcm is shared with the rest of the program.
  const std::int32_t entry_legdrg = tpcm.LEGDRG;
  if (tpcm.v1.SupressSemiDragSpec == kOn) tpcm.LEGDRG = 1;
  // An inactive system has the term 0, whose identity 0 adds nothing to the sum below.
  const float sea_term = sea ? sea_identity_term() : 0.0f;
  const float swell_term = swell ? swell_identity_term() : 0.0f;
  const float swell2_term = swell2 ? second_swell_identity_term() : 0.0f;
  if (sea) write_drift_pair(kSeaDrift, sea_term, wavcom.WPSD, tpcm.SEAHDG(1));
  if (swell) write_drift_pair(kSwellDrift, swell_term, wavcom.SWLPSD, tpcm.SWLHDG);
  if (swell2) write_drift_pair(kSwell2Drift, swell2_term, wavcom.SWLPSD2, tpcm.SWLHDG2);
  tpcm.LEGDRG = entry_legdrg;

  waveEnvironID = wrapping_sum(wrapping_sum(identity_of(sea_term), identity_of(swell_term)), identity_of(swell2_term));
}

}  // namespace harlox
