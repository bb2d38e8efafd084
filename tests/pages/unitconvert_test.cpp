// The whole-case unit conversion, word by word.
//
// Every word of the case record starts with a value of its own; after a
// conversion every word must hold exactly what the member lists of the
// conversion say: the listed members times their factor (in 32-bit float
// arithmetic, compound factors applied in turn), every other word as it was,
// NUNTS switched. The expectation is built here from the lists, written out
// again member by member; the layouts of creator codes 7, 8 and 11 are
// addressed by their byte offsets.
#include "pages/unitconvert.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "support/console_session.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

// Factors into one unit system, formed in the order of the conversion's
// table from the three constants.
struct Factors {
  float L, LS, F, MAS, A, V, FM, MM, FD, LSPR;
};
Factors factors(bool to_metric) {
  Factors f{};
  f.L = to_metric ? 0.3048f : 3.28084f;
  f.LS = to_metric ? 25.40005f : 0.03937f;
  f.F = to_metric ? 0.45359248f : 2.204622f;
  f.MAS = f.F / f.L;
  f.A = f.L * f.L;
  f.V = f.L * f.A;
  f.FM = f.F * f.L;
  f.MM = f.MAS * f.A;
  f.FD = f.MAS / f.A;
  f.LSPR = f.F / f.L;
  return f;
}

TEST(UnitFactors, TheDerivedFactorsAreTheTabledOnes) {
  const Factors m = factors(true);
  const Factors e = factors(false);
  struct Row {
    float got, want;
  };
  for (const Row& r : std::vector<Row>{{m.MAS, 1.4881643f},
                                       {m.A, 0.092903040f},
                                       {m.V, 0.028316846f},
                                       {m.FM, 0.13825499f},
                                       {m.MM, 0.13825499f},
                                       {m.FD, 16.018467f},
                                       {e.MAS, 0.67196882f},
                                       {e.A, 10.763910f},
                                       {e.V, 35.314667f},
                                       {e.FM, 7.2330122f},
                                       {e.FD, 0.062427945f},
                                       {m.F * m.F, 0.20574614f},
                                       {m.FM * m.FM, 0.019114441f}}) {
    EXPECT_NEAR(r.got, r.want, 2e-7 * r.want);
  }
}

// How a word is converted.
enum class By { L, LS, F, A, V, FM, MM, FD, LSPR, F2, FM2, WeightPerLength, Alpha };

struct Rule {
  std::int32_t first;  // word number from 1
  std::int32_t count;
  By by;
};

class Expectation {
 public:
  void add(By by, const void* member, std::int32_t count = 1) {
    rules_.push_back({word_number(tpcm, member), count, by});
  }
  template <class Array>
  void all(By by, const Array& a) {
    add(by, a.data(), static_cast<std::int32_t>(a.size()));
  }
  // A member of another product's layout, by its byte offset.
  void at_byte(By by, std::int32_t byte, std::int32_t count = 1) { rules_.push_back({byte / 4 + 1, count, by}); }

  // The record's words after the conversion, from the words before it.
  std::vector<std::uint32_t> apply(const std::vector<std::uint32_t>& before, const Factors& f) const {
    std::vector<std::uint32_t> after = before;
    std::vector<int> converted(before.size(), 0);
    for (const Rule& r : rules_) {
      for (std::int32_t i = 0; i < r.count; ++i) {
        const std::size_t w = static_cast<std::size_t>(r.first - 1 + i);
        float x;
        std::memcpy(&x, &before[w], 4);
        x = convert(x, r.by, f, i);
        std::memcpy(&after[w], &x, 4);
        ++converted[w];
      }
    }
    for (std::size_t w = 0; w < converted.size(); ++w) {
      EXPECT_LE(converted[w], 1) << "word " << w + 1 << " is listed twice";
    }
    return after;
  }

 private:
  static float convert(float x, By by, const Factors& f, std::int32_t index) {
    switch (by) {
      case By::L: return x * f.L;
      case By::LS: return x * f.LS;
      case By::F: return x * f.F;
      case By::A: return x * f.A;
      case By::V: return x * f.V;
      case By::FM: return x * f.FM;
      case By::MM: return x * f.MM;
      case By::FD: return x * f.FD;
      case By::LSPR: return x * f.LSPR;
      case By::F2: return x * f.F * f.F;
      case By::FM2: return x * f.FM * f.FM;
      case By::WeightPerLength: return x * f.F / f.L;
      case By::Alpha: {
        // Coefficient k (the fastest index) is per force to the power k.
        float fac = 1.0f;
        for (int k = 0; k <= index % 3; ++k) fac = fac / f.F;
        return x * fac;
      }
    }
    return x;
  }
  std::vector<Rule> rules_;
};

// ---- The member lists ----

void top_level(Expectation& e, const TPCM& t) {
  for (const float* x : {&t.DEPTH, &t.SWELHT, &t.WSPEC_HGT, &t.SLOARM}) e.add(By::L, x);
  e.all(By::L, t.DPTHI);
  e.all(By::L, t.SWHT);
  e.add(By::L, &t.SWELHT2);  // a height, though the lists once left it out
  if (t.LSLPHT == 0) e.add(By::L, &t.SLPHT);
  e.add(By::FD, &t.DWATR);
  e.all(By::A, t.USRPSD);
  for (const float* x : {&t.WNDDEN, &t.WNDDNY, &t.WNDDNZ, &t.CURDEN, &t.CURDNY, &t.CURDNZ}) e.add(By::A, x);
}

// The words after a vessel proper: the first block's with the top level,
// the second's with the second vessel.
void case_words(Expectation& e, const VesselBlock& b) {
  e.add(By::L, &b.OFFINC);
  e.add(By::L, &b.excursionLimitDiameter);
  e.add(By::F, &b.TLOAD);
  e.add(By::F, &b.HMIN);
  e.all(By::F, b.AUXFOR);
  e.all(By::FM, b.AUXTRQ);  // yaw moments
}

void vessel(Expectation& e, const VesselBlock& b) {
  e.all(By::L, b.RACC);
  for (const float* x :
       {&b.BILGR,  &b.BWL,    &b.CNTSEP, &b.DKEEL,  &b.DPXLOC, &b.DPXPNT, &b.DPYLOC, &b.DPYPNT, &b.DRAFT,  &b.TLNHT,
        &b.GMLEST, &b.GMTEST, &b.LWL,    &b.PGYR,   &b.PNDARM, &b.RGYR,   &b.RKEEL,  &b.TKEEL,  &b.VCBEST, &b.VKB,
        &b.VKG,    &b.VKML,   &b.VKMT,   &b.XCARM,  &b.XCBEST, &b.XSALM,  &b.XVLOC,  &b.XVLOC2, &b.XVLOC3, &b.XWARM,
        &b.XWPCTR, &b.YCARM,  &b.YCBEST, &b.YGYR,   &b.YVLOC,  &b.YVLOC2, &b.YVLOC3, &b.YWARM,  &b.YWPCTR, &b.ZVLOC,
        &b.ZVLOC2, &b.ZVLOC3, &b.ZXCARM, &b.ZYCARM, &b.ZXWARM, &b.ZYWARM,
        // ft/s or m/s, and a distance: lengths too.
        &b.VFWD, &b.CG_to_Midship}) {
    e.add(By::L, x);
  }
  for (const float* x : {&b.AWP, &b.AWPEST, &b.XCURAR, &b.XWNDAR, &b.YCURAR, &b.YWNDAR}) e.add(By::A, x);
  for (const float* x : {&b.DISPL, &b.DPXFRC, &b.DPYFRC, &b.DWTONS, &b.XVFRC, &b.XVFRC2, &b.XVFRC3, &b.YVFRC,
                         &b.YVFRC2, &b.YVFRC3, &b.ZVFRC, &b.ZVFRC2, &b.ZVFRC3}) {
    e.add(By::F, x);
  }
  for (const float* x : {&b.VESMOM, &b.VESMO2, &b.VESMO3, &b.XVSMO1, &b.XVSMO2, &b.XVSMO3, &b.YVSMO1, &b.YVSMO2,
                         &b.YVSMO3, &b.DPMOM}) {
    e.add(By::FM, x);
  }
  for (const float* x : {&b.SPECF1, &b.SPECF2, &b.SPECF3}) e.add(By::F2, x);
  for (const float* x : {&b.SPECM1, &b.SPECM2, &b.SPECM3}) e.add(By::FM2, x);
  for (const float* x : {&b.DPXSPR, &b.DPYSPR, &b.HVK, &b.PTK, &b.RLK}) e.add(By::LSPR, x);
  // Springs unless their period switch puts a period (seconds) there.
  if (b.LSGPRD == 0) e.add(By::LSPR, &b.SGK);
  if (b.LSWPRD == 0) e.add(By::LSPR, &b.SWK);
  if (b.LYWPRD == 0) e.add(By::LSPR, &b.YWK);
  e.add(By::FM, &b.DPASPR);  // moment per radian
  // The user forces' damping: force per speed, moment per turn rate.
  for (const float* x : {&b.FEXDP1, &b.FEXDP2, &b.FEXDP3}) e.add(By::LSPR, x);
  for (const float* x : {&b.MEXDP1, &b.MEXDP2, &b.MEXDP3}) e.add(By::FM, x);
}

void hull_members(Expectation& e, const TPCM& t) {
  e.all(By::L, t.RCYLB);
  e.all(By::L, t.RCYLT);
  e.all(By::L, t.DIAMS);
  e.all(By::A, t.XAREA);
}

void mooring(Expectation& e, const TPCM& t) {
  e.all(By::L, t.SLEN);
  e.all(By::L, t.RFLD);
  e.all(By::L, t.ANCHGT);
  e.all(By::L, t.RMCTR);
  e.all(By::L, t.RMCTRG);
  for (const float* x : {&t.ANCHT0, &t.ZSPAN, &t.LONGIE, &t.SHORTY}) e.add(By::L, x);
  e.all(By::LS, t.DIAM);
  e.all(By::F, t.TBRK);
  e.all(By::F, t.SPRGBY);
  e.all(By::F, t.CLUMP);
  e.all(By::WeightPerLength, t.WETWT);
  e.all(By::WeightPerLength, t.DRYWT);
  e.all(By::Alpha, t.ALPHA);
  if (t.LODTYP == 1) e.all(By::L, t.HTENS);
  if (t.LODTYP == 2 || t.LODTYP == 3) e.all(By::F, t.HTENS);
}

void single_anchor_leg(Expectation& e) {
  for (std::int32_t byte : {8368, 8688, 9008, 9328}) e.at_byte(By::L, byte, 40);  // SLEN, CBUOY, CGSALM, GYRAD
  e.at_byte(By::V, 8528, 40);                                                     // BUOY
  e.at_byte(By::F, 8848, 40);                                                     // TMASS
  e.at_byte(By::L, 9492);                                                         // YOKEHT
  e.at_byte(By::A, 9496);                                                         // WPAPRC
}

void catenary_system(Expectation& e) {
  for (std::int32_t byte : {315708, 315712, 315716, 315736}) e.at_byte(By::L, byte);  // XINIT, YINIT, ZINIT, EPSDST
  e.at_byte(By::L, 315724, 3);                                                       // ROTCTR
  e.at_byte(By::L, 317332, 3);                                                       // FAPPNT
  for (std::int32_t byte : {315212, 316144, 318104}) e.at_byte(By::L, byte, 50);     // OFFL, VRTOFF, RCTOFF
  e.at_byte(By::F, 317584, 50);                                                      // FRCOFF
  e.at_byte(By::MM, 317784, 50);                                                     // TRQOFF
}

void static_mooring(Expectation& e) { e.at_byte(By::L, 315100, 400); }  // OFFL(50,8)

// ---- The record ----

std::vector<std::uint32_t> words_of_tpcm() {
  std::vector<std::uint32_t> w(kTpcmWords);
  std::memcpy(w.data(), &tpcm, sizeof(TPCM));
  return w;
}

// Every word a float of its own, then the integer words the conversion
// reads.
void fill_record(std::int32_t creator, std::int32_t nunts, std::int32_t lodtyp, std::int32_t lslpht) {
  for (std::int32_t n = 1; n <= kTpcmWords; ++n) {
    const float v = 0.25f + 0.5f * static_cast<float>(n);
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    set_record_word(tpcm, n, static_cast<std::int32_t>(bits));
  }
  tpcm.CREATR = creator;
  tpcm.NUNTS = nunts;
  tpcm.LODTYP = lodtyp;
  tpcm.LSLPHT = lslpht;
  // The first vessel's disc-hull spring words hold springs, the second's
  // periods.
  for (std::int32_t* period_switch : {&tpcm.v1.LSGPRD, &tpcm.v1.LSWPRD, &tpcm.v1.LYWPRD}) *period_switch = 0;
  for (std::int32_t* period_switch : {&tpcm.v2.LSGPRD, &tpcm.v2.LSWPRD, &tpcm.v2.LYWPRD}) *period_switch = 1;
}

struct ConversionCase {
  const char* name;
  std::int32_t creator;
  std::int32_t nunts;  // before the conversion
  std::int32_t lodtyp;
  std::int32_t lslpht;
};

class WholeCase : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(WholeCase, EveryWordIsWhatTheListsSay) {
  const ConversionCase& c = GetParam();
  ConsoleSession s;
  fill_record(c.creator, c.nunts, c.lodtyp, c.lslpht);
  const std::vector<std::uint32_t> before = words_of_tpcm();

  Expectation e;
  const TPCM& t = tpcm;
  top_level(e, t);
  case_words(e, t.v1);
  vessel(e, t.v1);
  e.add(By::F, &t.TLP_TENSION);  // once, though both vessels are converted
  switch (c.creator) {
    case kCreatorHarlox:
    case kCreatorCalmBuoy:
      vessel(e, t.v2);
      case_words(e, t.v2);
      hull_members(e, t);
      mooring(e, t);
      break;
    case kCreatorSemi:
      hull_members(e, t);
      break;
    case kCreatorSpreadMooring:
    case kCreatorTlp:
    case kCreatorSpm:
    case kCreatorSpar:
      hull_members(e, t);
      mooring(e, t);
      break;
    case kCreatorStaticMooring:
      mooring(e, t);
      static_mooring(e);
      break;
    case kCreatorCatenaryMooring:
      mooring(e, t);
      catenary_system(e);
      break;
    case kCreatorViza:
      single_anchor_leg(e);
      break;
    default:
      break;
  }
  std::vector<std::uint32_t> want = e.apply(before, factors(c.nunts == kUnitsEnglish));
  const std::int32_t nunts_word = word_number(t, &t.NUNTS);
  want[static_cast<std::size_t>(nunts_word - 1)] = static_cast<std::uint32_t>(c.nunts == 0 ? 1 : 0);

  convert_case_units();

  const std::vector<std::uint32_t> got = words_of_tpcm();
  int wrong = 0;
  for (std::size_t w = 0; w < got.size() && wrong < 10; ++w) {
    if (got[w] != want[w]) {
      ++wrong;
      float g, x, b;
      std::memcpy(&g, &got[w], 4);
      std::memcpy(&x, &want[w], 4);
      std::memcpy(&b, &before[w], 4);
      ADD_FAILURE() << "word " << w + 1 << ": was " << b << ", got " << g << ", want " << x;
    }
  }
  EXPECT_EQ(s.screen(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Creators, WholeCase,
    ::testing::Values(ConversionCase{"towing_to_metric_distance_pretension_wave_height", 10, 0, 1, 0},
                      ConversionCase{"towing_to_english_tension_pretension_wave_slope", 10, 1, 2, 1},
                      ConversionCase{"calm_buoy_horizontal_load_pretension", 13, 0, 3, 0},
                      ConversionCase{"calm_buoy_to_english_angle_pretension", 13, 1, 0, 1},
                      ConversionCase{"static_mooring", 7, 0, 5, 0},
                      ConversionCase{"static_mooring_to_english", 7, 1, 1, 0},
                      ConversionCase{"catenary_mooring", 8, 0, 2, 1},
                      ConversionCase{"single_anchor_leg", 11, 0, 1, 0},
                      ConversionCase{"single_anchor_leg_to_english", 11, 1, 1, 0},
                      ConversionCase{"semisubmersible", 3, 0, 1, 0},
                      ConversionCase{"ship_motions", 1, 0, 1, 0},
                      ConversionCase{"spread_mooring", 12, 0, 2, 0},
                      ConversionCase{"single_point_mooring_to_english", 15, 1, 3, 1},
                      ConversionCase{"disc_buoy_nothing_past_the_first_vessel", 4, 0, 1, 0}),
    [](const ::testing::TestParamInfo<ConversionCase>& i) { return std::string(i.param.name); });

// ---- Values the conversion must give ----

class Values : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_tpcm();
    tpcm.CREATR = kCreatorHarlox;
    tpcm.NUNTS = kUnitsEnglish;
  }
};

TEST_F(Values, ReferenceValuesToMetric) {
  tpcm.DEPTH = 100.0f;
  tpcm.v1.DISPL = 100.0f;
  tpcm.DWATR = 1.0f;
  tpcm.DIAM(1, 1) = 3.0f;
  tpcm.ALPHA(1, 1, 1) = 1.0f;
  tpcm.ALPHA(2, 1, 1) = 1.0f;
  tpcm.ALPHA(3, 1, 1) = 1.0f;
  tpcm.v2.RACC(1, 1) = 40.0f;  // the tug's towline point
  tpcm.v1.RACC(1, 1) = -50.0f;
  convert_case_units();
  EXPECT_EQ(tpcm.NUNTS, kUnitsMetric);
  EXPECT_FLOAT_EQ(tpcm.DEPTH, 30.48f);
  EXPECT_FLOAT_EQ(tpcm.v1.DISPL, 45.35925f);
  EXPECT_FLOAT_EQ(tpcm.DWATR, 16.018467f);
  EXPECT_FLOAT_EQ(tpcm.DIAM(1, 1), 76.20015f);
  EXPECT_NE(tpcm.DIAM(1, 1), 76.2f);
  EXPECT_FLOAT_EQ(tpcm.ALPHA(1, 1, 1), 2.2046220f);
  EXPECT_FLOAT_EQ(tpcm.ALPHA(2, 1, 1), 4.8603582f);
  EXPECT_FLOAT_EQ(tpcm.ALPHA(3, 1, 1), 10.715253f);
  EXPECT_FLOAT_EQ(tpcm.v2.RACC(1, 1), 12.192f);
  EXPECT_FLOAT_EQ(tpcm.v1.RACC(1, 1), -15.24f);
}

TEST_F(Values, ThereAndBackComesBackWithinRounding) {
  tpcm.DEPTH = 250.0f;
  tpcm.v1.DISPL = 250.0f;
  convert_case_units();
  convert_case_units();
  EXPECT_EQ(tpcm.NUNTS, kUnitsEnglish);
  EXPECT_EQ(tpcm.DEPTH, 250.00002f);
  EXPECT_EQ(tpcm.v1.DISPL, 249.99998f);
}

TEST_F(Values, AUnitSystemOfNeitherCodeConvertsNothing) {
  ConsoleSession s;
  tpcm.NUNTS = 2;
  tpcm.DEPTH = 100.0f;
  tpcm.SLEN(1, 1) = 50.0f;
  convert_case_units();
  EXPECT_EQ(tpcm.NUNTS, 2);
  EXPECT_EQ(tpcm.DEPTH, 100.0f);
  EXPECT_EQ(tpcm.SLEN(1, 1), 50.0f);
  EXPECT_EQ(s.screen(), "  >>> Invalid argument in Toggle\n");
}

// ---- Values the stages read, each in its own unit ----

// The exact factors from English to metric units. The editor's own tonnes
// per kip, 0.45359248, lies 2.4e-7 above the exact one; its English factors
// (3.28084 ft/m, 2.204622 kips/t) are rounded inverses.
constexpr double kMetresPerFootExact = 0.3048;
constexpr double kTonnesPerKipExact = 0.45359237;
constexpr double kLength = kMetresPerFootExact;
constexpr double kForce = kTonnesPerKipExact;
constexpr double kMoment = kTonnesPerKipExact * kMetresPerFootExact;  // ft-kips to t-m
constexpr double kForcePerSpeed = kTonnesPerKipExact / kMetresPerFootExact;  // kips/(ft/s) to t/(m/s)
constexpr double kSpring = kTonnesPerKipExact / kMetresPerFootExact;         // kips/ft to t/m
constexpr double kKept = 1.0;
// What the factors themselves may be off by, plus float rounding.
constexpr double kFactorTolerance = 1e-6;

struct StageValue {
  const char* name;
  float& (*at)(VesselBlock&);  // the member in a vessel's block
  double to_metric;            // the factor from its English to its metric unit
  std::int32_t* (*period_switch)(VesselBlock&) = nullptr;  // set to `period_switch_value` first
  std::int32_t period_switch_value = 0;
};

#define HARLOX_MEMBER(expr) [](VesselBlock& b) -> decltype(auto) { return (expr); }
const StageValue kStageValues[] = {
    {"FEXDP1", HARLOX_MEMBER(b.FEXDP1), kForcePerSpeed},
    {"FEXDP2", HARLOX_MEMBER(b.FEXDP2), kForcePerSpeed},
    {"FEXDP3", HARLOX_MEMBER(b.FEXDP3), kForcePerSpeed},
    {"MEXDP1", HARLOX_MEMBER(b.MEXDP1), kMoment},  // ft-kips/(rad/s) to t-m/(rad/s)
    {"MEXDP2", HARLOX_MEMBER(b.MEXDP2), kMoment},
    {"MEXDP3", HARLOX_MEMBER(b.MEXDP3), kMoment},
    {"DPASPR", HARLOX_MEMBER(b.DPASPR), kMoment},  // ft-kips/rad to t-m/rad
    {"TLOAD", HARLOX_MEMBER(b.TLOAD), kForce},
    {"HMIN", HARLOX_MEMBER(b.HMIN), kForce},
    {"OFFINC", HARLOX_MEMBER(b.OFFINC), kLength},
    {"excursionLimitDiameter", HARLOX_MEMBER(b.excursionLimitDiameter), kLength},
    {"AUXFOR(1)", HARLOX_MEMBER(b.AUXFOR(1)), kForce},
    {"AUXFOR(90)", HARLOX_MEMBER(b.AUXFOR(90)), kForce},
    {"AUXTRQ(1)", HARLOX_MEMBER(b.AUXTRQ(1)), kMoment},
    {"AUXTRQ(90)", HARLOX_MEMBER(b.AUXTRQ(90)), kMoment},
    {"SGK spring", HARLOX_MEMBER(b.SGK), kSpring, [](VesselBlock& b) { return &b.LSGPRD; }, 0},
    {"SGK period", HARLOX_MEMBER(b.SGK), kKept, [](VesselBlock& b) { return &b.LSGPRD; }, 1},
    {"SWK spring", HARLOX_MEMBER(b.SWK), kSpring, [](VesselBlock& b) { return &b.LSWPRD; }, 0},
    {"SWK period", HARLOX_MEMBER(b.SWK), kKept, [](VesselBlock& b) { return &b.LSWPRD; }, 1},
    {"YWK spring", HARLOX_MEMBER(b.YWK), kSpring, [](VesselBlock& b) { return &b.LYWPRD; }, 0},
    {"YWK period", HARLOX_MEMBER(b.YWK), kKept, [](VesselBlock& b) { return &b.LYWPRD; }, 1},
};
#undef HARLOX_MEMBER

// Each value alone in a towing case, in either vessel and either direction:
// converted by its own factor, and brought back by the reverse conversion.
TEST(StageValues, EachTakesTheFactorOfItsOwnUnitInBothVessels) {
  constexpr float kValue = 250.0f;
  for (const StageValue& row : kStageValues) {
    for (const bool second : {false, true}) {
      for (const std::int32_t from : {kUnitsEnglish, kUnitsMetric}) {
        SCOPED_TRACE(std::string(row.name) + (second ? " of the tug" : " of the barge") +
                     (from == kUnitsEnglish ? ", to metric" : ", to English"));
        reset_tpcm();
        tpcm.CREATR = kCreatorHarlox;
        tpcm.NUNTS = from;
        VesselBlock& b = second ? tpcm.v2 : tpcm.v1;
        if (row.period_switch != nullptr) *row.period_switch(b) = row.period_switch_value;
        row.at(b) = kValue;
        convert_case_units();
        const double factor = from == kUnitsEnglish ? row.to_metric : 1.0 / row.to_metric;
        const double want = kValue * factor;
        EXPECT_NEAR(row.at(b), want, kFactorTolerance * want);
        convert_case_units();
        EXPECT_NEAR(row.at(b), kValue, kFactorTolerance * kValue);
      }
    }
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
