#include "linedyn/wf_statistics.hpp"

#include <algorithm>
#include <cmath>

#include "linedyn/dynlin_work.hpp"
#include "linedyn/end_motions.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/endcom.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/moments.hpp"
#include "spectra/spcproces.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// RMSFLG: the line-load standard deviations come from the spectra.
constexpr std::int32_t kSpectralEstimates = 1;

// Largest relative RMS difference between the summed spectrum and the wave
// systems that counts as equal.
constexpr float kEnergyTolerance = 1.0e-4f;

constexpr const char* kEnergyErrorText = " +=> Cumulative wave energy error in DYNLIN.";
constexpr const char* kReportIssueText = "    Please report this issue to Kelvane.";

// Nodes of the node arrays: element ends of the line's type, at most 26.
std::int32_t node_count() { return std::clamp(tpcm.NELEM(lincom.ITYP) + 1, 0, kMaxNodes); }

// The heading's wave density at frequency IW: the swells present and the
// spread-weighted sea.
float heading_wave_density(const DynlinWork& w, std::int32_t IW) {
  float PSDTMP = 0.0f;
  if (w.LSWL != 0) PSDTMP += wavcom.SWLPSD(IW);
  if (w.LSWL2 != 0) PSDTMP += wavcom.SWLPSD2(IW);
  if (w.LRND != 0) PSDTMP += w.SPDVAL * wavcom.WPSD(IW);
  return PSDTMP;
}

// (|C| / A)^2 S: the density of a response whose amplitude at wave amplitude
// A is |C|; 0 without a wave amplitude (such a frequency is never solved).
float response_density(const std::complex<float>& C, float A, float S) {
  if (!(A > 0.0f)) return 0.0f;
  const float per_unit = std::abs(C) / A;
  return per_unit * per_unit * S;
}

// The heading adds to the tension variances: it has a swell, a second swell
// or a sea of nonzero spreading weight.
bool heading_has_waves(const DynlinWork& w) {
  return w.LSWL != 0 || w.LSWL2 != 0 || (w.SPDVAL != 0.0f && w.LRND != 0);
}

// m0 and m2 of PSD added to VAR and VARDOT.
void add_moments(const float* PSD, float& VAR, float& VARDOT) {
  float m0 = 0.0f;
  float m2 = 0.0f;
  SMPINT(PSD, m0, m2);
  VAR += m0;
  VARDOT += m2;
}

SpectrumStatistics spectrum_statistics(const float* PSD) {
  SpectrumStatistics s;
  SPCPROCES(PSD, wavcom.W.data(), s.RMS, s.RMSDOT, s.BANDW, s.TPEAK);
  return s;
}

// The summed spectrum differs from the wave systems together by more than
// the tolerance. With a zero summed RMS any nonzero wave system counts as a
// difference; two zeros are equal.
bool wave_energy_differs(const WaveSystemStatistics& stats) {
  const float combined = std::sqrt(stats.sea.RMS * stats.sea.RMS + stats.swell.RMS * stats.swell.RMS +
                                   stats.swell2.RMS * stats.swell2.RMS);
  const float X = stats.summed.RMS - combined;
  if (stats.summed.RMS == 0.0f) return combined != 0.0f;
  return std::fabs(X / stats.summed.RMS) > kEnergyTolerance;
}

float root(float variance) { return std::sqrt(std::max(variance, 0.0f)); }

}  // namespace

void frequency_spectral_densities(DynlinWork& work) {
  const std::int32_t IW = work.IW;
  // A heading without any wave system has density 0: nothing of it enters
  // the spectra, and nothing of an earlier line stays in them.
  const float PSDTMP = heading_wave_density(work, IW);
  work.PSDTMP = PSDTMP;
  work.WPSDTOT(IW) = PSDTMP;
  if (work.FIRSTLINE != 0) work.WPSD_CUM(IW) += PSDTMP;
  if (tpcm.RMSFLG != kSpectralEstimates) return;
  const float A = endcom.WVAMP;
  work.TTPSDP(IW) = response_density(work.CTOPFP, A, PSDTMP);
  work.BTPSDP(IW) = response_density(work.CBOTFP, A, PSDTMP);
  work.TTPSDM(IW) = response_density(work.CTOPFM, A, PSDTMP);
  work.BTPSDM(IW) = response_density(work.CBOTFM, A, PSDTMP);
  if (tpcm.GETNODE == 0) return;
  const std::int32_t nodes = node_count();
  for (std::int32_t k = 1; k <= nodes; ++k) {
    work.TTPSDPI(IW, k) = response_density(work.CTOPFIP(k), A, PSDTMP);
    work.TTPSDMI(IW, k) = response_density(work.CTOPFIM(k), A, PSDTMP);
  }
}

void accumulate_tension_variances(DynlinWork& work) {
  if (tpcm.RMSFLG != kSpectralEstimates || !heading_has_waves(work)) return;
  const std::int32_t ILIN = work.ILIN;
  OUTCOM& o = outcom;
  add_moments(work.TTPSDP.data(), o.TPRMSP(ILIN), o.TPRATP(ILIN));
  add_moments(work.BTPSDP.data(), o.BTRMSP(ILIN), o.BTRATP(ILIN));
  add_moments(work.TTPSDM.data(), o.TPRMSM(ILIN), o.TPRATM(ILIN));
  add_moments(work.BTPSDM.data(), o.BTRMSM(ILIN), o.BTRATM(ILIN));
  if (tpcm.GETNODE == 0) return;
  const std::int32_t nodes = node_count();
  for (std::int32_t k = 1; k <= nodes; ++k) {
    add_moments(&work.TTPSDPI(1, k), o.TPRMSPI(k, ILIN), o.TPRATPI(k, ILIN));
    add_moments(&work.TTPSDMI(1, k), o.TPRMSMI(k, ILIN), o.TPRATMI(k, ILIN));
  }
}

WaveSystemStatistics wave_system_statistics(const DynlinWork& work) {
  WaveSystemStatistics stats;
  stats.sea = spectrum_statistics(wavcom.WPSD.data());
  stats.swell = spectrum_statistics(wavcom.SWLPSD.data());
  stats.swell2 = spectrum_statistics(wavcom.SWLPSD2.data());
  stats.summed = spectrum_statistics(work.WPSD_CUM.data());
  pascom.WVBANDW = stats.sea.BANDW;
  pascom.SWLBANDW = stats.swell.BANDW;
  pascom.SWLBANDW2 = stats.swell2.BANDW;
  return stats;
}

void wave_energy_check(const WaveSystemStatistics& stats) {
  if (!wave_energy_differs(stats)) return;
  write_text(tpcm.EDUNIT, kEnergyErrorText);
  write_text(tpcm.EDUNIT, kReportIssueText);
  ABORT0(tpcm.EDUNIT, platform::kKeyboardUnit, tpcm.LBACK);
  // The operator chose to abort: the run ends here, as after the
  // cross-correlation check.
  if (tpcm.LBACK < 0) platform::stop_program(platform::kExitOk);
}

void pass_wave_statistics(DynlinWork& work) {
  const WaveSystemStatistics stats = wave_system_statistics(work);
  // A prescribed end extension drives the lines in place of the waves: no
  // heading carries a wave system, and the summed spectrum is rightly empty.
  if (extension_given()) return;
  wave_energy_check(stats);
}

bool per_line_statistics_wanted() { return tpcm.LSWELL != 0 || tpcm.LRANDM != 0; }

std::int32_t statistics_line_count() { return std::clamp(tpcm.NLIN, 0, kDynLineClamp); }

void tension_rms_of_line(std::int32_t ILIN) {
  if (tpcm.RMSFLG != kSpectralEstimates) return;
  OUTCOM& o = outcom;
  float* members[] = {&o.TPRMSP(ILIN), &o.TPRATP(ILIN), &o.BTRMSP(ILIN), &o.BTRATP(ILIN),
                      &o.TPRMSM(ILIN), &o.TPRATM(ILIN), &o.BTRMSM(ILIN), &o.BTRATM(ILIN)};
  const bool excluded = line_excluded(lincom.LINEID(ILIN));
  for (float* m : members) *m = excluded ? 0.0f : root(*m);
}

}  // namespace harlox
