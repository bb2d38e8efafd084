#include "pages/unitconvert.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/unit_factors.hpp"

namespace harlox {

namespace {

// What LODTYP says the pretension values HTENS hold.
constexpr std::int32_t kHtensDistance = 1;
constexpr std::int32_t kHtensTension = 2;
constexpr std::int32_t kHtensHorizontalLoad = 3;
// SLPHT holds a wave height (a length) while LSLPHT is 0.
constexpr std::int32_t kSlphtIsHeight = 0;
// A disc hull's surge, sway and yaw spring words hold springs while their
// period switches (LSGPRD, LSWPRD, LYWPRD) are 0; any other value puts the
// user's natural period, in seconds, in the word.
constexpr std::int32_t kSpringComputed = 0;

struct Factors {
  float LENCV;   // length
  float LENCVS;  // small length (subline diameters)
  float FRCCV;   // force and weight
  float MASCV;   // mass, force per acceleration
  float AREACV;  // area; spectral density of elevation or speed
  float VOLCV;   // volume
  float FMOMCV;  // moment, force times length
  float MMOMCV;  // mass moment of inertia
  float FDENCV;  // water density as weight per volume
  float LSPRCV;  // spring, force per length
  float FDMPCV;  // linear damping, force per speed (kips/(ft/s), t/(m/s))
};

// The factors into the unit system `nunts` (the new one); none for a code
// that names no unit system.
std::optional<Factors> factors_into(std::int32_t nunts) {
  Factors f{};
  if (nunts == kUnitsMetric) {
    f.LENCV = kMetresPerFoot;
    f.LENCVS = kMillimetresPerInch;
    f.FRCCV = kTonnesPerKip;
  } else if (nunts == kUnitsEnglish) {
    f.LENCV = kFeetPerMetre;
    f.LENCVS = kInchesPerMillimetre;
    f.FRCCV = kKipsPerTonne;
  } else {
    return std::nullopt;
  }
  f.MASCV = f.FRCCV / f.LENCV;
  f.AREACV = f.LENCV * f.LENCV;
  f.VOLCV = f.LENCV * f.AREACV;
  f.FMOMCV = f.FRCCV * f.LENCV;
  f.MMOMCV = f.MASCV * f.AREACV;
  f.FDENCV = f.MASCV / f.AREACV;
  f.LSPRCV = f.FRCCV / f.LENCV;
  f.FDMPCV = f.FRCCV / f.LENCV;
  return f;
}

std::optional<Factors> case_factors() { return factors_into(tpcm.NUNTS); }

// Each value once, times the factor.
void by(float factor, std::initializer_list<float*> values) {
  for (float* v : values) *v = *v * factor;
}
template <class Array>
void all_by(float factor, Array& array) {
  for (float& v : array) v = v * factor;
}
// A spectral density: the factor twice.
void twice_by(float factor, std::initializer_list<float*> values) {
  for (float* v : values) *v = *v * factor * factor;
}

// A spring word that may hold a period instead: converted only as a spring.
void spring_or_period(float factor, std::int32_t period_switch, float& word) {
  if (period_switch == kSpringComputed) word = word * factor;
}

void convert_vessel(VesselBlock& b, const Factors& f) {
  all_by(f.LENCV, b.RACC);
  by(f.LENCV, {&b.BILGR,  &b.BWL,    &b.CNTSEP, &b.DKEEL,  &b.DPXLOC, &b.DPXPNT, &b.DPYLOC, &b.DPYPNT,
               &b.DRAFT,  &b.TLNHT,  &b.GMLEST, &b.GMTEST, &b.LWL,    &b.PGYR,   &b.PNDARM, &b.RGYR,
               &b.RKEEL,  &b.TKEEL,  &b.VCBEST, &b.VKB,    &b.VKG,    &b.VKML,   &b.VKMT,   &b.XCARM,
               &b.XCBEST, &b.XSALM,  &b.XVLOC,  &b.XVLOC2, &b.XVLOC3, &b.XWARM,  &b.XWPCTR, &b.YCARM,
               &b.YCBEST, &b.YGYR,   &b.YVLOC,  &b.YVLOC2, &b.YVLOC3, &b.YWARM,  &b.YWPCTR, &b.ZVLOC,
               &b.ZVLOC2, &b.ZVLOC3, &b.ZXCARM, &b.ZYCARM, &b.ZXWARM, &b.ZYWARM});
  // Stored in the case's lengths too, though easily forgotten: the speed
  // through the water (ft/s or m/s) and the centre of gravity to midships.
  by(f.LENCV, {&b.VFWD, &b.CG_to_Midship});
  by(f.AREACV, {&b.AWP, &b.AWPEST, &b.XCURAR, &b.XWNDAR, &b.YCURAR, &b.YWNDAR});
  by(f.FRCCV, {&b.DISPL, &b.DPXFRC, &b.DPYFRC, &b.DWTONS, &b.XVFRC, &b.XVFRC2, &b.XVFRC3, &b.YVFRC, &b.YVFRC2,
               &b.YVFRC3, &b.ZVFRC, &b.ZVFRC2, &b.ZVFRC3});
  by(f.FMOMCV, {&b.VESMOM, &b.VESMO2, &b.VESMO3, &b.XVSMO1, &b.XVSMO2, &b.XVSMO3, &b.YVSMO1, &b.YVSMO2,
                &b.YVSMO3, &b.DPMOM});
  twice_by(f.FRCCV, {&b.SPECF1, &b.SPECF2, &b.SPECF3});
  twice_by(f.FMOMCV, {&b.SPECM1, &b.SPECM2, &b.SPECM3});
  // Springs, force per length; the disc hull's pitch and roll springs take
  // the same factor (every run that reads them has computed them first).
  by(f.LSPRCV, {&b.DPXSPR, &b.DPYSPR, &b.HVK, &b.PTK, &b.RLK});
  spring_or_period(f.LSPRCV, b.LSGPRD, b.SGK);
  spring_or_period(f.LSPRCV, b.LSWPRD, b.SWK);
  spring_or_period(f.LSPRCV, b.LYWPRD, b.YWK);
  // The positioning yaw spring is a moment per radian: the yaw moment it
  // adds is DPASPR times the heading error in radians.
  by(f.FMOMCV, {&b.DPASPR});
  // The user forces' linear damping: a force per speed, and a moment per
  // turn rate (a moment times seconds per radian).
  by(f.FDMPCV, {&b.FEXDP1, &b.FEXDP2, &b.FEXDP3});
  by(f.FMOMCV, {&b.MEXDP1, &b.MEXDP2, &b.MEXDP3});
}

// The words after a vessel proper that hold quantities: the towline tables'
// loads, the offset step, the excursion limit and the force and yaw-moment
// tables. The run reads the first block's, and the anchored tug's yaw table
// from the second.
void convert_case_words(VesselBlock& b, const Factors& f) {
  by(f.LENCV, {&b.OFFINC, &b.excursionLimitDiameter});
  by(f.FRCCV, {&b.TLOAD, &b.HMIN});
  all_by(f.FRCCV, b.AUXFOR);
  // Yaw moments: force times length.
  all_by(f.FMOMCV, b.AUXTRQ);
}

// The compliance coefficient k of every subline is per force to the power k:
// the factor FAC goes down by FRCCV once per k. The coefficient index is the
// fastest of ALPHA's three.
void convert_compliance(const Factors& f) {
  constexpr std::size_t kCoefficients = 3;
  float fac = 1.0f;
  for (std::size_t k = 0; k < kCoefficients; ++k) {
    fac = fac / f.FRCCV;
    for (std::size_t i = k; i < tpcm.ALPHA.size(); i += kCoefficients) tpcm.ALPHA.v[i] = tpcm.ALPHA.v[i] * fac;
  }
}

void convert_pretensions(const Factors& f) {
  switch (tpcm.LODTYP) {
    case kHtensDistance:
      all_by(f.LENCV, tpcm.HTENS);
      break;
    case kHtensTension:
    case kHtensHorizontalLoad:
      all_by(f.FRCCV, tpcm.HTENS);
      break;
    default:
      break;  // angles, or no known meaning
  }
}

}  // namespace

void TOPCVRT() {
  TPCM& t = tpcm;
  TOGGLE(t.NUNTS);
  const std::optional<Factors> f = case_factors();
  if (!f) return;
  by(f->LENCV, {&t.DEPTH, &t.SWELHT, &t.WSPEC_HGT, &t.SLOARM});
  all_by(f->LENCV, t.DPTHI);
  all_by(f->LENCV, t.SWHT);
  // The second swell's height is a height like the first's.
  by(f->LENCV, {&t.SWELHT2});
  if (t.LSLPHT == kSlphtIsHeight) by(f->LENCV, {&t.SLPHT});
  by(f->FDENCV, {&t.DWATR});
  all_by(f->AREACV, t.USRPSD);
  by(f->AREACV, {&t.WNDDEN, &t.WNDDNY, &t.WNDDNZ, &t.CURDEN, &t.CURDNY, &t.CURDNZ});
  convert_case_words(t.v1, *f);
}

void VESCVRT() {
  const std::optional<Factors> f = case_factors();
  if (!f) return;
  convert_vessel(tpcm.v1, *f);
  by(f->FRCCV, {&tpcm.TLP_TENSION});
}

// The second vessel takes the first vessel's rules member by member; the
// block is converted where it lies, which leaves the same bytes as
// exchanging the blocks, converting the first and exchanging them back. Its
// words after the vessel proper take the first block's rules too.
void TUGCVRT() {
  const std::optional<Factors> f = case_factors();
  if (!f) return;
  convert_vessel(tpcm.v2, *f);
  convert_case_words(tpcm.v2, *f);
}

void SEMCVRT() {
  const std::optional<Factors> f = case_factors();
  if (!f) return;
  all_by(f->LENCV, tpcm.RCYLB);
  all_by(f->LENCV, tpcm.RCYLT);
  all_by(f->LENCV, tpcm.DIAMS);
  all_by(f->AREACV, tpcm.XAREA);
}

void MORCVRT() {
  const std::optional<Factors> f = case_factors();
  if (!f) return;
  TPCM& t = tpcm;
  all_by(f->LENCV, t.SLEN);
  all_by(f->LENCV, t.RFLD);
  all_by(f->LENCV, t.ANCHGT);
  all_by(f->LENCV, t.RMCTR);
  all_by(f->LENCV, t.RMCTRG);
  by(f->LENCV, {&t.ANCHT0, &t.ZSPAN, &t.LONGIE, &t.SHORTY});
  all_by(f->LENCVS, t.DIAM);
  all_by(f->FRCCV, t.TBRK);
  all_by(f->FRCCV, t.SPRGBY);
  all_by(f->FRCCV, t.CLUMP);
  for (float& w : t.WETWT) w = w * f->FRCCV / f->LENCV;
  for (float& w : t.DRYWT) w = w * f->FRCCV / f->LENCV;
  convert_compliance(*f);
  convert_pretensions(*f);
}

void SLMCVRT() {
  const std::optional<Factors> f = case_factors();
  if (!f) return;
  SingleAnchorLegView v = tpcm.single_anchor_leg_view();
  by(f->LENCV, {&v.YOKEHT});
  all_by(f->LENCV, v.SLEN);
  all_by(f->LENCV, v.CBUOY);
  all_by(f->LENCV, v.CGSALM);
  all_by(f->LENCV, v.GYRAD);
  by(f->AREACV, {&v.WPAPRC});
  all_by(f->VOLCV, v.BUOY);
  all_by(f->FRCCV, v.TMASS);
  tpcm.set_single_anchor_leg_view(v);
}

void CATCVRT() {
  const std::optional<Factors> f = case_factors();
  if (!f) return;
  CatenaryView& c = tpcm.catn;
  by(f->LENCV, {&c.XINIT, &c.YINIT, &c.ZINIT, &c.EPSDST});
  all_by(f->LENCV, c.ROTCTR());
  all_by(f->LENCV, c.FAPPNT);
  all_by(f->LENCV, c.OFFL);
  all_by(f->LENCV, c.VRTOFF);
  all_by(f->LENCV, c.RCTOFF);
  all_by(f->FRCCV, c.FRCOFF);
  all_by(f->MMOMCV, c.TRQOFF);
}

void NMBCVRT() {
  const std::optional<Factors> f = case_factors();
  if (!f) return;
  StaticMooringView v = tpcm.static_mooring_view();
  all_by(f->LENCV, v.OFFL);
  tpcm.set_static_mooring_view(v);
}

namespace {

// True when every word that differs between the two records holds a number
// as a real: the conversion touches reals only, and a real it made
// infinite (or not a number) overflowed.
bool changed_words_are_numbers(const TPCM& before, const TPCM& after) {
  constexpr std::size_t kWords = sizeof(TPCM) / sizeof(float);
  const auto* b = reinterpret_cast<const unsigned char*>(&before);
  const auto* a = reinterpret_cast<const unsigned char*>(&after);
  for (std::size_t i = 0; i < kWords; ++i) {
    if (std::memcmp(a + i * sizeof(float), b + i * sizeof(float), sizeof(float)) == 0) continue;
    float v = 0.0f;
    std::memcpy(&v, a + i * sizeof(float), sizeof(float));
    if (!std::isfinite(v)) return false;
  }
  return true;
}

void convert_by_creator() {
  TOPCVRT();
  VESCVRT();
  switch (tpcm.CREATR) {
    case kCreatorSemi:
      SEMCVRT();
      break;
    case kCreatorViza:
      SLMCVRT();
      break;
    case kCreatorStaticMooring:
      MORCVRT();
      NMBCVRT();
      break;
    case kCreatorCatenaryMooring:
      MORCVRT();
      CATCVRT();
      break;
    case kCreatorSpreadMooring:
    case kCreatorTlp:
    case kCreatorSpm:
    case kCreatorSpar:
      SEMCVRT();
      MORCVRT();
      break;
    case kCreatorHarlox:
    case kCreatorCalmBuoy:
      TUGCVRT();
      SEMCVRT();
      MORCVRT();
      break;
    default:
      break;
  }
}

}  // namespace

bool convert_case_units() {
  if (tpcm.NUNTS != kUnitsEnglish && tpcm.NUNTS != kUnitsMetric) {
    // TOGGLE reports the code; scaling by either system's factors while
    // the code stays would leave the case in no unit system at all.
    TOGGLE(tpcm.NUNTS);
    return true;
  }
  // The record is converted in place and put back whole when a value
  // overflowed, so that the case never holds a value that is no number.
  const auto before = std::make_unique<TPCM>(tpcm);
  convert_by_creator();
  if (changed_words_are_numbers(*before, tpcm)) return true;
  std::memcpy(static_cast<void*>(&tpcm), static_cast<const void*>(before.get()), sizeof(TPCM));
  return false;
}

}  // namespace harlox
