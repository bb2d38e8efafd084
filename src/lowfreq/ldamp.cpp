/*
 * Turns the wave-frequency end motions of the lines into two damping coefficients, one summed over
 * the mooring lines and one for a hawser. Both entry points open the motion files, pass over the
 * transfer functions, read the sea state and then visit the lines in file order. For a line, the
 * mean state, catenary work state, touchdown element, wave motion, slow motion and element sums
 * follow in that order, because the earlier steps leave values in the shared records lincom and
 * endcom that the later ones read. The sums stay unscaled until the loop ends.
 */
#include "lowfreq/ldamp.hpp"

#include <array>
#include <cmath>
#include <complex>

#include "lines/compliance.hpp"
#include "lines/catenary.hpp"
#include "lines/dyncod.hpp"
#include "lines/peak.hpp"
#include "lines/solve.hpp"
#include "lowfreq/line_steps.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/codes.hpp"
#include "records/endcom.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// The file the fairlead loads go to, named when its unit is not usable.
constexpr const char* kFairleadLoadFile = "Fairlead_Load_Map.tdax";

// The start of a call's sums: no end motion yet, both results 0, one
// heading; the final factor of the results, 0.94 times the water's mass
// density.
float start_sums(float& GAMCOF, float& HAMCOF) {
  ENDCOM& E = endcom;
  E.TGNRM1 = E.TGNRM2 = E.TGTAN1 = E.TGTAN2 = 0.0f;
  E.BGNRM1 = E.BGNRM2 = E.BGTAN1 = E.BGTAN2 = 0.0f;
  GAMCOF = HAMCOF = 0.0f;
  wavcom.NRAO = 1;
  return 0.94f * tpcm.DWATR / wavcom.G;
}

// Adds the line's damping into the lines' sum, or makes it the hawser's.
void accumulate(float FAC2, float& GAMCOF, float& HAMCOF) {
  // The hawser's value is assigned, not added, so with several lines of the hawser's type the last
  // one reaching here stands.
  if (tpcm.SIMTYP() == kCreatorCalmBuoy && lincom.ITYP == tpcm.HAWSTP) {
    HAMCOF = FAC2;
  } else {
    GAMCOF = GAMCOF + FAC2;
  }
}

// The catenary work state at the mean pose: the perturbed state (solved at
// the line's own span under the water-line rule), its weights kept, then the
// base state.
void mean_work_state(const MeanState& mean) {
  LINCOM& L = lincom;
  const std::int32_t t = L.ITYP;
  const bool strain = L.NEED_STRAIN_FILE != 0 && tpcm.STRESS_STRAIN_FILE(t) != 0;
  const bool water_line = tpcm.WLFLAG == 1;
  float TOPT1 = mean.TOPT1, TOPT2 = mean.TOPT2;
  if (water_line) L.DELTAZ = water_line_span(t);
  if (strain) LOAD_ALPHAS(L.DPHLD2, L.MIDLYR);
  SCLWLD(L.SCLWT.data(), tpcm.WETWT.at(1, t), L.DPHLD2, tpcm.NELEM(t));
  BETALD(tpcm.ALPHA.at(1, 1, t), L.BETAP.data(), L.DPHLD2, tpcm.NELEM(t));
  if (water_line) ITER8P(TOPT1, TOPT2);
  // The perturbed weights must be copied here, since the next SCLWLD call overwrites SCLWT with
  // those of the base load. Going through the base state last leaves SCLWT and BETA at DPHLD, and
  // touchdown_element reads that BETA.
  for (std::int32_t i = 1; i <= tpcm.NELEM(t); ++i) L.SCLWTP(i) = L.SCLWT(i);
  if (strain) LOAD_ALPHAS(L.DPHLD, L.MIDLYR);
  SCLWLD(L.SCLWT.data(), tpcm.WETWT.at(1, t), L.DPHLD, tpcm.NELEM(t));
  BETALD(tpcm.ALPHA.at(1, 1, t), L.BETA.data(), L.DPHLD, tpcm.NELEM(t));
  if (water_line) ITER8P(TOPT1, TOPT2);
}

// Load levels of the line ILIN's wave-frequency motion: the dynamic fairlead
// tension amplitude for end motions of one and two standard deviations and
// the storm's most probable extreme.
std::array<float, kFairleadLoadLevels> fairlead_loads(std::int32_t ILIN, const WaveEndMotion& wave, float SIGFAC,
                                                      std::int32_t SIGSEL, const float* RANCPQ, float DIAMFC) {
  std::array<float, kFairleadLoadLevels> TMPLOD{};
  if (!wave.moves) return TMPLOD;
  const float TFAC = lincom.HMEAN / wavcom.G;
  // Wave cycles in the storm, from its duration and the motion's mean frequency. The floor matters
  // because a count below 1 would make the logarithm negative and the square root below undefined.
  float RCYCLE = kCyclesPerHourPerRad * tpcm.DURATN * wave.WFREQ;
  if (RCYCLE < kFewestCycles) RCYCLE = kFewestCycles;
  const float TMPARG = 2.0f * std::log(RCYCLE);
  const ENDCOM& E = endcom;
  for (std::int32_t WFINDEX = 1; WFINDEX <= kFairleadLoadLevels; ++WFINDEX) {
    // Levels 1 and 2 are plain multiples of the standard deviation; the last is the Rayleigh most
    // probable extreme, sqrt(2 ln N). For N = 1000 cycles that is sqrt(13.82), about 3.72.
    float PKFACT = WFINDEX < kFairleadLoadLevels ? static_cast<float>(WFINDEX) : std::sqrt(TMPARG);
    float FAC = 1.0f;
    if (WFINDEX == kFairleadLoadLevels && (tpcm.LBOUND == kPeakLoadLowerBound || tpcm.LBOUND == kPeakLoadSigmaLf)) {
      const float HFSIGQ = outcom.THDELP(ILIN, SIGSEL);
      const float LFSIGQ = outcom.TQSRAN(ILIN, SIGSEL, 1) - outcom.TMEAN(ILIN);
      FAC = PKVAL(HFSIGQ, LFSIGQ, tpcm.DURATN, wave.WFREQ, SIGFAC);
    }
    PKFACT = FAC * PKFACT;
    // The relative motion is shared between the ends by their variances, with opposite signs so
    // that the difference is the full extension. With end sigmas 3 and 4 and a relative sigma of
    // 5, the shares are 0.36 and 0.64, and at PKFACT 1 the ends move 1.8 and -3.2, which is 5
    // apart.
    catcom.CAFLD = {wave.FRACT * E.RLTAN1 * PKFACT, 0.0f};
    catcom.CABOT = {-wave.FRACB * E.RLTAN1 * PKFACT, 0.0f};
    double TX = 0.0;
    logical CATSKP = 0;
    std::complex<float> CYCATP, CYCATM, CYELAP, CYELAM, CTOPFP, CBOTFP, CTOPFM, CBOTFM;
    float STOPFP = 0.0f, STOPFM = 0.0f, XCATP = 0.0f;
    std::array<std::complex<float>, kMaxNodes> CTOPFIP{}, CTOPFIM{}, CXTEND_N{}, C_ADA_END_N{};
    const logical warn = 1;
    DYNCOD(ILIN, TX, CATSKP, wave.WFREQ, DIAMFC, TFAC, CYCATP, CYCATM, CYELAP, CYELAM, CTOPFP, CBOTFP, CTOPFM,
           CBOTFM, STOPFP, STOPFM, RANCPQ, CTOPFIP.data(), CTOPFIM.data(), CXTEND_N.data(), C_ADA_END_N.data(),
           tpcm.GETNODE, XCATP, warn);
    TMPLOD[WFINDEX - 1] = std::abs(CTOPFP);
  }
  return TMPLOD;
}

// One fairlead-load record; a unit that cannot take it is a file error.
void write_fairlead_record(std::int32_t IOUNITQ, std::int32_t ILIN, double TPTEN0,
                           const std::array<float, kFairleadLoadLevels>& TMPLOD) {
  auto& u = platform::units();
  if (!u.connected(IOUNITQ) || u.form(IOUNITQ) != platform::Form::Formatted) {
    const std::string name = u.name(IOUNITQ);
    FILERR(name.empty() ? kFairleadLoadFile : name, kLineDampingName, tpcm.EDUNIT, platform::kKeyboardUnit);
  }
  write_fmt(IOUNITQ, "(1X,I4,4(2X,E12.5))", ILIN, static_cast<float>(TPTEN0), TMPLOD[0], TMPLOD[1], TMPLOD[2]);
}

}  // namespace

void LDAMP2(const std::int32_t& IMOTN, float& GAMCOF, float& HAMCOF) {
  if (tpcm.NBUG0 == 1) {
    write_text(tpcm.EDUNIT, " ### In LDAMP:");
    INBUG(tpcm.NBUG, tpcm.EDUNIT, platform::kKeyboardUnit);
  } else {
    tpcm.NBUG = 0;
  }
  tpcm.LBACK = 0;
  const MotionFiles files = open_motion_files();
  const float DIAMFC = diameter_factor();
  const float FACTR = start_sums(GAMCOF, HAMCOF);
  skip_transfer_functions(files);
  if (tpcm.LRANDM == 0) tpcm.NSEAHT() = tpcm.NSEAHG = tpcm.LSWEL2 == 1 ? 2 : 1;
  read_sea_state(files);

  LINCOM& L = lincom;
  for (std::int32_t ILIN = 1; ILIN <= tpcm.NLIN; ++ILIN) {
    // Read before the exclusion test because the files are sequential: skipping an excluded line's
    // records would give its statistics to the next line.
    read_line_statistics(files, ILIN);
    if (line_excluded(L.LINEID(ILIN))) continue;
    // Set before line_mean_state, which picks its table columns by ITYP.
    L.ITYP = line_table(L.LINEID(ILIN));
    const MeanState mean = line_mean_state(ILIN, L.RANCP(ILIN), true, false);
    L.DPHLD = L.HMEAN;
    // The perturbed load lies the fraction DHFRAC above the mean: with 0.01, a load of 100 gives
    // 101.
    L.DPHLD2 = (1.0 + L.DHFRAC) * L.DPHLD;
    mean_work_state(mean);
    touchdown_element(mean.MINI);
    // Must precede slow_end_motion, which uses the end direction components FXCOMP and FZCOMP
    // stored here.
    const WaveEndMotion wave = wave_end_motion(ILIN);
    if (!wave.moves) continue;
    const float TMPANG = relative_bearing(L.ANGDPP(ILIN), equilb.VESANG);
    // Surge, sway, roll and pitch take the bearing in the turned mode axes; yaw takes the unturned
    // one, as its lever arms are fairlead coordinates.
    const SlowEndMotion slow = slow_end_motion(IMOTN, ILIN, TMPANG - equilb.MODE_ROT_ANG, TMPANG);
    const ElementSums sums = element_sums(ILIN, wave, slow);
    accumulate(line_damping(ILIN, wave, sums, DIAMFC), GAMCOF, HAMCOF);
  }
  GAMCOF = FACTR * GAMCOF;
  HAMCOF = FACTR * HAMCOF;
  close_motion_files(files);
}

void LDAMP(const float* RANCPQ, const float* ANGDPPQ, const std::int32_t& IMOTN, float& GAMCOF, float& HAMCOF,
           const logical& L_ROT, const std::int32_t& IOUNITQ, const std::int32_t& EXPORT_WF_LOADS) {
  tpcm.LBACK = 0;
  if (tpcm.LRANDM == 0) {
    if (tpcm.LSWEL2 == 1) {
      tpcm.NSEAHT() = tpcm.NSEAHG = 2;
    } else if (tpcm.LSWELL == 1) {
      tpcm.NSEAHT() = tpcm.NSEAHG = 1;
    } else {
      // Leaves before any file is opened, so the results must be zeroed here instead of in
      // start_sums.
      GAMCOF = HAMCOF = 0.0f;
      return;
    }
  }
  const float ROT_ANG = L_ROT != 0 ? equilb.BOW_ANC_CTR_ANG : 0.0f;
  const MotionFiles files = open_motion_files();
  const float DIAMFC = diameter_factor();
  const float FACTR = start_sums(GAMCOF, HAMCOF);
  // SIGSEL and SIGFAC go together: statistics column 1 with factor 1, column 2 with factor 2.
  const std::int32_t SIGSEL = tpcm.ONETWO == 1 ? 1 : 2;
  const float SIGFAC = tpcm.ONETWO == 1 ? 1.0f : 2.0f;
  skip_transfer_functions(files);
  read_sea_state(files);

  LINCOM& L = lincom;
  for (std::int32_t ILIN = 1; ILIN <= tpcm.NLIN; ++ILIN) {
    read_line_statistics(files, ILIN);
    double TPTEN0 = 0.0;
    std::array<float, kFairleadLoadLevels> TMPLOD{};
    if (!line_excluded(L.LINEID(ILIN))) {
      L.ITYP = line_table(L.LINEID(ILIN));
      const MeanState mean = line_mean_state(ILIN, RANCPQ[ILIN - 1], true, false);
      TPTEN0 = L.TPTEN0;
      L.DPHLD = L.HMEAN;
      L.DPHLD2 = (1.0 + L.DHFRAC) * L.DPHLD;
      // Needs DPHLD and DPHLD2 from the two assignments above.
      offset_work_state(ILIN, mean, tpcm.WLFLAG == 1);
      touchdown_element(mean.MINI);
      const WaveEndMotion wave = wave_end_motion(ILIN);
      if (wave.moves) {
        const float TMPANG0 = relative_bearing(ANGDPPQ[ILIN - 1], equilb.VESANG);
        const SlowEndMotion slow = slow_end_motion(IMOTN, ILIN, TMPANG0 - ROT_ANG, TMPANG0);
        const ElementSums sums = element_sums(ILIN, wave, slow);
        accumulate(line_damping(ILIN, wave, sums, DIAMFC), GAMCOF, HAMCOF);
      }
      if (EXPORT_WF_LOADS != kNoFairleadLoads) TMPLOD = fairlead_loads(ILIN, wave, SIGFAC, SIGSEL, RANCPQ, DIAMFC);
    }
    // Stands outside the exclusion test so that the export keeps one record per line; an excluded
    // line still has its zero initial values.
    if (EXPORT_WF_LOADS == kWriteFairleadLoads) write_fairlead_record(IOUNITQ, ILIN, TPTEN0, TMPLOD);
  }
  GAMCOF = FACTR * GAMCOF;
  HAMCOF = FACTR * HAMCOF;
  close_motion_files(files);
}

}  // namespace harlox
