#include "spectra/wvspec.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/localwave.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/freeread.hpp"
#include "spectra/grid.hpp"
#include "spectra/moments.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "util/ftext.hpp"
#include "util/output.hpp"
#include "util/table_order.hpp"
#include "util/readers.hpp"
#include "util/roots.hpp"
#include "util/special.hpp"
#include "util/stop_cause.hpp"
#include "util/tables.hpp"
#include "util/waves.hpp"

namespace harlox {

namespace {

using platform::kDiagnosticsUnit;
using platform::kKeyboardUnit;

// What follows a failure the user has been told of.
enum class OnFailure { Stop, Return };

// The failure outcome: a stop with `status` for `cause`, or kSpectrumFailed
// back.
std::int32_t failed(OnFailure mode, int status, std::string cause) {
  if (mode == OnFailure::Stop) platform::stop_program(status, std::move(cause));
  return kSpectrumFailed;
}

void pause_on(std::int32_t unit) {
  std::int32_t LBACK = 0;
  PRSRET(unit, kKeyboardUnit, LBACK);
}

// ---- The user spectrum file ----

constexpr std::int32_t kUserSpectrumUnit = 31;
constexpr std::int32_t kMostUserPoints = 1000;

// The table of the last file read, kept for the whole run.
struct UserWaveSpectrum {
  std::int32_t FRSTIM = 1;                  // 1 until a file has been read
  FText<13> LASTFILE{"========"};           // name of the file whose table is held
  std::int32_t NFREQ = 0;                   // points held
  float WARRAY[kMostUserPoints] = {};       // frequencies of the table, rad/s
  float WSPEC[kMostUserPoints] = {};        // densities of the table, length^2 s/rad
  std::int32_t WARN1 = 0;                   // 1 once the out-of-range warning was given
  std::int32_t IERR = 0;                    // status of the last open
};
UserWaveSpectrum user_wave_spectrum;

// Reads the file into the table; false after a failure has been reported.
bool load_user_spectrum(const FText<13>& name, std::int32_t IOOUT, std::int32_t IOIN) {
  UserWaveSpectrum& s = user_wave_spectrum;
  auto& u = platform::units();
  u.close(kUserSpectrumUnit);
  s.IERR = u.open(kUserSpectrumUnit, std::string(name.trimmed()), platform::Form::Formatted,
                  platform::Disp::ReadOnly);
  if (s.IERR != 0) {
    platform::note_file_fault(name.view(), platform::open_fault(s.IERR));
    write_fmt(IOOUT, "(/,A,A,A,A,A,/)", std::string_view(" ++>  User-supplied wave spectrum file "),
              std::string_view("\""), name, std::string_view("\""), std::string_view(" not found"));
    std::int32_t LBACK = 0;
    ABORT0(IOOUT, IOIN, LBACK);
    return false;
  }
  std::int32_t N = 0;
  bool ok = read_free_v(kUserSpectrumUnit, N);
  if (ok && (N > kMostUserPoints || N < 2)) {
    // Under two points there is no interval to interpolate in.
    platform::note_file_fault(name.view(), "dimension " + std::to_string(N) + " out of range");
    write_fmt(IOOUT, "(/,A,A,/,A,A,A,/,A,A,A,/)", std::string_view(" ++>  User-supplied wave spectral array in "),
              name, std::string_view("      dimension = ["), std::to_string(N),
              std::string_view("] out of range; allowable"), std::string_view("      dimension = ["),
              std::to_string(kMostUserPoints), std::string_view("]"));
    pause_on(IOOUT);
    u.close(kUserSpectrumUnit);
    return false;
  }
  for (std::int32_t i = 0; ok && i < N; ++i) ok = read_free_v(kUserSpectrumUnit, s.WARRAY[i], s.WSPEC[i]);
  if (!ok) {
    u.close(kUserSpectrumUnit);
    report_file_error(name.view(), "UWVSPC", IOOUT, IOIN);
    return false;
  }
  if (const std::int32_t row = first_unordered_entry(s.WARRAY, N); row != 0) {
    platform::note_file_fault(name.view(), "non-monotonic frequencies at table row " + std::to_string(row));
    report_unordered_table(IOOUT, "frequencies", name.view(), row, s.WARRAY[row - 2], s.WARRAY[row - 1]);
    pause_on(IOOUT);
    u.close(kUserSpectrumUnit);
    return false;
  }
  s.NFREQ = N;
  if (u.close(kUserSpectrumUnit) != 0) {
    report_access_error("UWVSPC", name.view(), IOOUT);
    return false;
  }
  return true;
}

// The first frequency outside the table in the run: a warning and the abort
// question. False when the run is to end: "A", or a silent run.
bool outside_table_accepted(std::int32_t IOOUT, std::int32_t IOIN, int& status) {
  write_fmt(IOOUT, "(/,A,/,A,A,A)", std::string_view(" ++> Warning: Frequency outside user-supplied wave spectrum"),
            std::string_view("     range; "), std::string_view("\"continue\""),
            std::string_view(" to extrapolate outside available range."));
  std::int32_t LBACK = 0;
  ABORT0(IOOUT, IOIN, LBACK);
  if (IOOUT == kDiagnosticsUnit) {
    status = platform::kExitError;
    return false;
  }
  if (LBACK < 0) {
    status = platform::kExitOk;
    return false;
  }
  return true;
}

std::int32_t user_density(OnFailure mode, float W, std::int32_t IOOUT, std::int32_t IOIN, std::string_view USERDAT,
                          float& density) {
  UserWaveSpectrum& s = user_wave_spectrum;
  const FText<13> name(USERDAT);
  if (s.FRSTIM == 1 || s.LASTFILE.view() != name.view()) {
    s.FRSTIM = 0;
    s.LASTFILE = name;
    if (!load_user_spectrum(name, IOOUT, IOIN)) {
      // Nothing usable is held: the next call reads the file again.
      s.FRSTIM = 1;
      s.NFREQ = 0;
      std::string cause = "User-supplied wave spectrum file \"" + std::string(name.trimmed()) + "\" not read";
      const std::string fault = platform::take_file_fault(name.view());
      if (!fault.empty()) cause += " (" + fault + ")";
      return failed(mode, platform::kExitError, std::move(cause));
    }
  }
  std::int32_t IER = 0;
  std::int32_t MIN = 0;
  BSRCH(s.WARRAY, W, IER, MIN, s.NFREQ);
  if (IER != 0 && s.WARN1 == 0) {
    int status = platform::kExitOk;
    if (!outside_table_accepted(IOOUT, IOIN, status)) {
      return failed(mode, status, "Frequency outside user-supplied wave spectrum range");
    }
    s.WARN1 = 1;
  }
  INTERP(s.WARRAY, s.WSPEC, W, density, MIN);
  // The straight line extended beyond the table may turn negative; a density
  // cannot.
  if (IER != 0 && density < 0.0f) density = 0.0f;
  return kSpectrumOk;
}

// ---- The spectrum routine ----

// Shape parameters of the wave system.
struct SystemShape {
  float SPECWID;  // Gaussian relative width (type 0)
  float SIGA;     // JONSWAP width at and below the peak
  float SIGB;     // JONSWAP width above the peak
  float GAMMA;    // JONSWAP peak enhancement
};

SystemShape shape_of(std::int32_t WAVE_SYS_ID) {
  const TPCM& t = tpcm;
  if (WAVE_SYS_ID == kWaveSystemSwell) return {t.SWLWID, t.JONPL_SWL, t.JONPG_SWL, t.JONGAM_SWL};
  if (WAVE_SYS_ID == kWaveSystemSwell2) return {t.SWLWID2, t.JONPL_SWL2, t.JONPG_SWL2, t.JONGAM_SWL2};
  return {t.WAVWID, t.JONPL, t.JONPG, t.JONGAM};
}

// The peak enhancement of a JONSWAP type: area factor N, ln(gamma) and the
// two 2 sigma**2.
struct Jonswap {
  float XNORM;
  float GAMLOG;
  float SWL;
  float SWG;
};

std::int32_t jonswap_of(OnFailure mode, std::int32_t WAVSEL, const SystemShape& sh, Jonswap& j) {
  switch (WAVSEL) {
    case kSpectrumMeanJonswap: j = {0.3049f, 1.193922f, 0.0098f, 0.0162f}; return kSpectrumOk;
    case kSpectrumSharpJonswap: j = {0.3076f, 1.435085f, 0.005f, 0.0098f}; return kSpectrumOk;
    // 2 sigma_a**2 = 0.9248 is sigma_a = 0.68, not 0.068: the area 0.7114
    // belongs to these widths.
    case kSpectrumSquatJonswap: j = {0.7114f, 1.94591f, 0.9248f, 0.030258f}; return kSpectrumOk;
    default: break;
  }
  float JONVAL = 0.0f;
  if (mode == OnFailure::Stop) {
    JONSVAL(sh.SIGA, sh.SIGB, sh.GAMMA, JONVAL, tpcm.EDUNIT);
  } else if (jonsval_no_stop(sh.SIGA, sh.SIGB, sh.GAMMA, JONVAL, tpcm.EDUNIT) != kJonsvalOk) {
    return kSpectrumFailed;
  }
  j = {JONVAL, std::log(sh.GAMMA), 2.0f * sh.SIGA * sh.SIGA, 2.0f * sh.SIGB * sh.SIGB};
  return kSpectrumOk;
}

// Pierson-Moskowitz and JONSWAP family: level ALPH, peak WPK, enhancement
// `j` (none for types 1 and 6).
void family_density(float* PSDQ, std::int32_t n, float ALPH, float WPK, const Jonswap* j) {
  const float G = wavcom.G;
  if (!(WPK > 0.0f) || !std::isfinite(WPK) || !std::isfinite(ALPH)) {
    std::fill(PSDQ, PSDQ + n, 0.0f);
    return;
  }
  for (std::int32_t i = 0; i < n; ++i) {
    const float w = wavcom.W(i + 1);
    const float r = w / WPK;
    const float q = 1.0f / r;
    float q4 = (q * q) * (q * q);
    if (q4 > 80.0f) q4 = 80.0f;
    const float w2 = w * w;
    const float base = std::exp(-1.25f * q4) * (G * G) / (w2 * w2 * w);
    float PKFAC = 1.0f;
    if (j != nullptr) {
      const float d = (r - 1.0f) * (r - 1.0f);
      float e = w <= WPK ? -d / j->SWL : -d / j->SWG;
      e = std::fmax(e, -100.0f);
      PKFAC = std::exp(j->GAMLOG * std::exp(e));
    }
    float v = base * PKFAC * ALPH;
    if (v < 1.0e-20f) v = 0.0f;
    PSDQ[i] = v;
  }
}

std::int32_t peak_outside_grid(OnFailure mode, std::int32_t WAVE_SYS_ID) {
  const std::string_view msg = WAVE_SYS_ID == kWaveSystemSea ? " ++> Sea peak outside wave period range"
                                                             : " ++> Swell outside wave period range";
  write_fmt(tpcm.EDUNIT, "(/,A,/)", msg);
  pause_on(tpcm.EDUNIT);
  return failed(mode, platform::kExitError, stop_cause(msg));
}

// Type 0: a Gaussian in frequency about the grid point nearest the peak
// period, of variance Hs**2/16.
std::int32_t gaussian_density(OnFailure mode, float* PSDQ, std::int32_t n, float Hs, float Tp, float SPECWID,
                              std::int32_t WAVE_SYS_ID) {
  const std::int32_t NPKQ = fmt::trunc_to_i32((Tp - wavcom.TS) / wavcom.DT + 1.5f);
  if (NPKQ < 1 || NPKQ > n) return peak_outside_grid(mode, WAVE_SYS_ID);
  bandwidth_densities(PSDQ, &wavcom.W(1), n, NPKQ, Hs, SPECWID);
  return kSpectrumOk;
}

// exp(-u) u**lambda, taken through logarithms where the plain product would
// overflow (its limit is finite, mostly 0).
float ochi_shape(float u, float lambda) {
  const float plain = std::exp(-u) * std::pow(u, lambda);
  if (std::isfinite(plain)) return plain;
  return static_cast<float>(std::exp(static_cast<double>(lambda) * std::log(static_cast<double>(u)) - u));
}

// Type 9: the sum of the Ochi-Hubble components of the case.
std::int32_t ochi_hubble_density(OnFailure mode, float* PSDQ, std::int32_t n) {
  const TPCM& t = tpcm;
  const std::int32_t ncomp = std::clamp(t.N_OCHI_COMP, 0, 4);
  float TMP_FAC[4] = {};
  for (std::int32_t c = 1; c <= ncomp; ++c) {
    float GX = 0.0f;
    std::int32_t IER = 0;
    GAMMA(t.OCHI_LAMBDA(c), GX, IER);
    if (IER != 0) {
      write_fmt(t.EDUNIT, "(A)", std::string_view(" ++> Gamma function error in WVSPEC"));
      pause_on(t.EDUNIT);
      return failed(mode, platform::kExitError, "Gamma function error in WVSPEC");
    }
    TMP_FAC[c - 1] = t.SWHT(c) * t.SWHT(c) * 0.25f / GX;
  }
  for (std::int32_t i = 0; i < n; ++i) {
    const float w = wavcom.W(i + 1);
    float sum = 0.0f;
    for (std::int32_t c = 1; c <= ncomp; ++c) {
      const float lambda = t.OCHI_LAMBDA(c);
      const float ratio = (kTwoPi / t.SIGPD(c)) / w;
      const float u = (lambda + 0.25f) * ((ratio * ratio) * (ratio * ratio));
      sum = sum + TMP_FAC[c - 1] * ochi_shape(u, lambda) / w;
    }
    PSDQ[i] = sum;
  }
  return kSpectrumOk;
}

// Types 7 and 8: the peak of the given densities sets the period, their
// variance the height. Densities with no positive value have no peak.
std::int32_t height_and_period_from(OnFailure mode, const float* PSDQ, std::int32_t n, float& QSWH, float& QTPK) {
  if (spectrum_height_and_period(PSDQ, wavcom.W.data(), wavcom.W2.data(), n, wavcom.DT, QSWH, QTPK)) {
    return kSpectrumOk;
  }
  write_fmt(tpcm.EDUNIT, "(/,A,/)", std::string_view(" ++> The wave spectrum has no positive density."));
  pause_on(tpcm.EDUNIT);
  return failed(mode, platform::kExitError, "The wave spectrum has no positive density.");
}

// Type 10: the depth factor 1/(X**2 (1 + 2kh/sinh 2kh)) at every grid point,
// X the root of RWHFUN; failed searches ask whether to go on.
std::int32_t tma_factors(OnFailure mode, float* SHALLO_COR, std::int32_t n) {
  const TPCM& t = tpcm;
  const float HGRAT = std::sqrt(t.DEPTH / wavcom.G);
  float RUPPER = 100.0f;
  std::int32_t ITERN = 100;
  std::int32_t NTRY = 1;
  std::int32_t i = 0;
  while (i < n) {
    localwave.WH_TMA = wavcom.W(i + 1) * HGRAT;
    float R_FAC = 0.0f;
    float F = 0.0f;
    std::int32_t IER = 0;
    RTMI1(R_FAC, F, RWHFUN, 1.0f, RUPPER, 0.01f, 0.01f, ITERN, IER);
    if (IER == 1 || (IER == 2 && NTRY > 4)) {
      const std::string_view msg =
          IER == 1 ? " +=> TMA spectrum convergence failure In WVSPEC." : " +=> TMA spectrum bounds failure In WVSPEC.";
      write_fmt(t.EDUNIT, "(/,A,/)", msg);
      tpcm.LBACK = 0;
      SERV_ABORT(t.EDUNIT, kKeyboardUnit, tpcm.LBACK, stop_cause(msg));
      if (tpcm.LBACK < 0) return failed(mode, platform::kExitError, stop_cause(msg));
      if (IER == 1) {
        ITERN = ITERN + 100;
      } else {
        NTRY = 1;
      }
      i = 0;
      continue;
    }
    if (IER == 2) {
      NTRY = NTRY + 1;
      RUPPER = RUPPER * 10.0f;
      i = 0;
      continue;
    }
    const float wh = localwave.WH_TMA;
    const float TWOKH = 2.0f * R_FAC * (wh * wh);
    SHALLO_COR[i] = 1.0f / (R_FAC * R_FAC * (1.0f + TWOKH / std::sinh(TWOKH)));
    ++i;
  }
  return kSpectrumOk;
}

// The TMA spectrum from its JONSWAP: times the depth factor, rescaled to the
// JONSWAP's variance.
void apply_tma(float* PSDQ, const float* SHALLO_COR, std::int32_t n) {
  float SCRATCH_FUN[kNarray];
  for (std::int32_t i = 0; i < n; ++i) SCRATCH_FUN[i] = PSDQ[i] * SHALLO_COR[i];
  float m0 = 0.0f;
  float m0_tma = 0.0f;
  float dot = 0.0f;
  SMPINT(PSDQ, m0, dot);
  SMPINT(SCRATCH_FUN, m0_tma, dot);
  const float CORRECTION = m0_tma != 0.0f ? m0 / m0_tma : 0.0f;
  for (std::int32_t i = 0; i < n; ++i) PSDQ[i] = SCRATCH_FUN[i] * CORRECTION;
}

// The values every type leaves: the peak period in the sea-state record of
// the current sea height, WCONST, and the peak frequency and wave number.
void spectrum_tail(float QTPK, float& QWPK, float& QWKPK) {
  HIMEM& h = himem;
  if (response_store_laid_out() && h.IHT >= 1 && h.IHT <= kMaxHtTot) h.RLDUM(h.LCNWV + 3 * (h.IHT - 1) + 2) = QTPK;
  h.WCONST = std::sqrt(tpcm.DEPTH / wavcom.G);
  QWPK = kTwoPi / QTPK;
  QWKPK = 0.0f;
  const float w = h.WCONST * QWPK;
  if (!(QTPK > 0.0f) || !std::isfinite(w) || !(tpcm.DEPTH > 0.0f)) {
    // No peak frequency, or no depth, has no wave number.
    if (!(QTPK > 0.0f) || !std::isfinite(QWPK)) QWPK = 0.0f;
    return;
  }
  float kh = 0.0f;
  WAVVEC(w, kh);
  QWKPK = kh / tpcm.DEPTH;
}

std::int32_t build_spectrum(OnFailure mode, std::int32_t WAVSEL, float* PSDQ, float& QSWH, float& QTPK, float& QWPK,
                            float& QWKPK, std::int32_t WAVE_SYS_ID) {
  const std::int32_t n = grid_points();
  const float G = wavcom.G;
  float ALPH = 0.0081f;
  if (WAVSEL == kSpectrumPiersonMoskowitz) QTPK = 15.66f * std::sqrt(QSWH / G);
  if (WAVSEL == kSpectrumBretschneider) {
    const float HPM = QTPK * QTPK * G / 245.2356f;
    const float ratio = QSWH / HPM;
    ALPH = 0.0081f * (ratio * ratio);
  }
  QWPK = kTwoPi / QTPK;
  const SystemShape sh = shape_of(WAVE_SYS_ID);

  std::int32_t status = kSpectrumOk;
  switch (WAVSEL) {
    case kSpectrumSwellBandwidth:
      status = gaussian_density(mode, PSDQ, n, QSWH, QTPK, sh.SPECWID, WAVE_SYS_ID);
      break;
    case kSpectrumPiersonMoskowitz:
    case kSpectrumBretschneider:
      family_density(PSDQ, n, ALPH, QWPK, nullptr);
      break;
    case kSpectrumMeanJonswap:
    case kSpectrumSharpJonswap:
    case kSpectrumSquatJonswap:
    case kSpectrumGeneralJonswap:
    case kSpectrumTmaShallowWater: {
      float SHALLO_COR[kNarray];
      if (WAVSEL == kSpectrumTmaShallowWater) status = tma_factors(mode, SHALLO_COR, n);
      Jonswap j{};
      if (status == kSpectrumOk) status = jonswap_of(mode, WAVSEL, sh, j);
      if (status != kSpectrumOk) break;
      const float w2 = QWPK * QWPK;
      ALPH = QSWH * QSWH * (w2 * w2) / (16.0f * (G * G)) / j.XNORM;
      family_density(PSDQ, n, ALPH, QWPK, &j);
      if (WAVSEL == kSpectrumTmaShallowWater) apply_tma(PSDQ, SHALLO_COR, n);
      break;
    }
    case kSpectrumUserFile:
      for (std::int32_t i = 0; i < n && status == kSpectrumOk; ++i) {
        status = user_density(mode, wavcom.W(i + 1), tpcm.EDUNIT, kKeyboardUnit, "WAVSPEC.txt", PSDQ[i]);
      }
      if (status == kSpectrumOk) status = height_and_period_from(mode, PSDQ, n, QSWH, QTPK);
      break;
    case kSpectrumLegacyCustom:
      for (std::int32_t i = 0; i < n; ++i) PSDQ[i] = tpcm.USRPSD(i + 1);
      status = height_and_period_from(mode, PSDQ, n, QSWH, QTPK);
      break;
    case kSpectrumOchiHubble:
      status = ochi_hubble_density(mode, PSDQ, n);
      break;
    default:
      // A code the editor never gives: no density.
      std::fill(PSDQ, PSDQ + n, 0.0f);
      break;
  }
  if (status != kSpectrumOk) return status;
  himem.IW = n + 1;
  spectrum_tail(QTPK, QWPK, QWKPK);
  return kSpectrumOk;
}

}  // namespace

void WVSPEC(const std::int32_t& WAVSEL, float* PSDQ, float& QSWH, float& QTPK, float& QWPK, float& QWKPK,
            const std::int32_t& WAVE_SYS_ID) {
  build_spectrum(OnFailure::Stop, WAVSEL, PSDQ, QSWH, QTPK, QWPK, QWKPK, WAVE_SYS_ID);
}

std::int32_t wvspec_no_stop(const std::int32_t& WAVSEL, float* PSDQ, float& QSWH, float& QTPK, float& QWPK,
                            float& QWKPK, const std::int32_t& WAVE_SYS_ID) {
  return build_spectrum(OnFailure::Return, WAVSEL, PSDQ, QSWH, QTPK, QWPK, QWKPK, WAVE_SYS_ID);
}

float UWVSPC(const float& W, const std::int32_t& IOOUT, const std::int32_t& IOIN, std::string_view USERDAT) {
  float density = 0.0f;
  user_density(OnFailure::Stop, W, IOOUT, IOIN, USERDAT, density);
  return density;
}

std::int32_t uwvspc_no_stop(const float& W, const std::int32_t& IOOUT, const std::int32_t& IOIN,
                            std::string_view USERDAT, float& density) {
  return user_density(OnFailure::Return, W, IOOUT, IOIN, USERDAT, density);
}

void bandwidth_densities(float* PSDQ, const float* W, std::int32_t n, std::int32_t NPKQ, float Hs, float SPECWID) {
  if (!(SPECWID > 0.0f)) {
    std::fill(PSDQ, PSDQ + n, 0.0f);
    return;
  }
  const float wpk = W[NPKQ - 1];
  const float A = Hs * Hs / (16.0f * std::sqrt(kTwoPi) * SPECWID * wpk);
  for (std::int32_t i = 0; i < n; ++i) {
    const float r = W[i] / wpk - 1.0f;
    const float e = 0.5f * r * r / (SPECWID * SPECWID);
    PSDQ[i] = e > 50.0f ? 0.0f : A * std::exp(-e);
  }
}

bool spectrum_height_and_period(const float* PSDQ, const float* W, const float* W2, std::int32_t n, float DT,
                                float& QSWH, float& QTPK) {
  float PMAX = 0.0f;
  std::int32_t IDENT = 0;
  std::int32_t ILAST = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    if (PSDQ[i - 1] > PMAX) {
      PMAX = PSDQ[i - 1];
      IDENT = i;
      ILAST = i;
    } else if (PSDQ[i - 1] == PMAX) {
      ILAST = i;
    }
  }
  if (IDENT == 0) return false;
  const float wf = W[IDENT - 1];
  QTPK = kTwoPi / (wf - (wf - W[ILAST - 1]) * 0.5f);
  float VAR = 0.0f;
  float VARDOT = 0.0f;
  period_moments(PSDQ, W2, n, DT, VAR, VARDOT);
  QSWH = 4.0f * std::sqrt(std::fmax(VAR, 0.0f));
  return true;
}

float RWHFUN(const float& X) {
  const float w = localwave.WH_TMA;
  return 1.0f - X * std::tanh(X * (w * w));
}

void reset_user_wave_spectrum() { user_wave_spectrum = UserWaveSpectrum{}; }

}  // namespace harlox
