// The tanker hull estimator against an independent computation of the same
// empirical laws in double precision, with the lightship draft as the
// closed-form root of the volume law (the estimator searches it numerically),
// and against the reference values of a 100,000 long-ton tanker.
#include "pages/estim8.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/epscom.hpp"
#include "records/tpcm.hpp"
#include "support/capture_unit.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "util/dialogue.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::count_of;

// The 21 values of an estimate in their argument order (the deadweight in
// long tons), and the navigation word.
struct Estimate {
  std::array<float, 21> v{};
  std::int32_t LBACK = 0;
  float& DISPL() { return v[0]; }
  float& DRAFT() { return v[3]; }
  float& DWTONS() { return v[17]; }
};
enum Out { kDispl, kVkb, kVkg, kDraft, kAwp, kVkmt, kVkml, kLwl, kBwl, kPgyr, kRgyr, kYgyr, kBilgr,
           kXwnd, kYwnd, kXcur, kYcur, kDwt, kLoaded, kDftpct, kDsppct };
const char* const kNames[21] = {"DISPL", "VKB",    "VKG",    "DRAFT",  "AWP",   "VKMT",  "VKML",
                                "LWL",   "BWL",    "PGYR",   "RGYR",   "YGYR",  "BILGR", "XWNDAR",
                                "YWNDAR", "XCURAR", "YCURAR", "DWTONS", "LOADED", "DFTPCT", "DSPPCT"};

void estimate(Estimate& e, std::int32_t nunts) {
  std::int32_t LCOPY = 0, EDUNIT = platform::kScreenUnit, KBD = platform::kKeyboardUnit, IPAG = 0;
  auto& v = e.v;
  ESTIM8(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15],
         v[16], v[17], v[18], v[19], v[20], LCOPY, EDUNIT, KBD, e.LBACK, nunts, IPAG);
}

Estimate start(float dwt, float draft, float others = 7.0f) {
  Estimate e;
  e.v.fill(others);
  e.DWTONS() = dwt;
  e.DRAFT() = draft;
  return e;
}

// ---- The independent computation ----

// The same laws in double precision. The lightship draft ratio solves
// VOLFUN(x) = MINRAT, with VOLFUN(x) = 2 (x e + (1 - e) x^2 / 2) / (1 + e):
// (1 - e) x^2 + 2 e x - MINRAT (1 + e) = 0.
std::array<double, 21> reference(double DWT, double draft_case, bool metric, bool to_minimum_draft,
                                 bool to_maximum_draft) {
  const double BKHDWT = 0.0422 * DWT;
  const double SHELWT = 6.78 * std::pow(DWT, 2.0 / 3.0);
  const double LTSHIP = SHELWT + BKHDWT;
  const double MAXDSP = DWT + LTSHIP;
  const double MAXVOL = 35.0 * MAXDSP;
  const double LTSVOL = 35.0 * LTSHIP;
  const double VS = std::cbrt(MAXVOL);
  const double D = 0.4039 * VS;
  const double LTSVKG = 0.54 * D;
  const double MINRAT = LTSVOL / MAXVOL;
  const double T = 13.32 - 1.502e-7 * MAXVOL + 0.01673 * std::sqrt(MAXVOL);
  const double B = 0.25 * VS * VS / T;
  const double CB = 0.275 * std::exp(-194.0 / VS) + 0.725;
  const double CW = 0.3 * std::exp(-69.0 / VS) + 0.7;
  const double e = 2.0 * CB / CW - 1.0;
  const double L = MAXVOL / (CB * T * B);
  const double root = (-e + std::sqrt(e * e + (1.0 - e) * MINRAT * (1.0 + e))) / (1.0 - e);
  const double MINDFT = root * T * 1.00001;

  double draft = metric ? draft_case / 0.3048 : draft_case;
  double vol = MAXVOL * 2.0 * ((draft / T) * e + (1.0 - e) * 0.5 * (draft / T) * (draft / T)) / (1.0 + e);
  if (to_maximum_draft) {
    draft = T;
    vol = MAXVOL;
  }
  if (to_minimum_draft) {
    draft = MINDFT;
    vol = LTSVOL;
  }
  const double displ = vol / 35.0;
  const double cargo = std::max(0.0, displ - LTSHIP);
  const double fbd = D - draft;
  const double awp = L * B * CW * (e + (1.0 - e) * draft / T);
  const double cw = awp / (L * B), cb = vol / (L * B * draft);
  const double vkb = draft * (cw / cb + 2.0) / 6.0;
  const double vkg = (LTSVKG * LTSHIP + 0.5 * D * cargo) / displ;
  const double vkmt = vkb + (3.0 * cw - 1.0) * B * B / (24.0 * draft * cb);
  const double vkml = vkb + L * L * cw * (1.0 - 2.0 * cw + 2.0 * cw * cw) / (12.0 * draft * cb);
  // Lightship: a thin box with bulkheads; cargo: a block of length L cw.
  const double S = B * L + B * D + L * D, r = BKHDWT / SHELWT;
  const double kr = std::sqrt(((D * D * (3 * B * L + B * D + L * D) + B * B * (L * B + B * D + 3 * D * L)) / S +
                               r * (B * B + D * D)) / 12.0 / (r + 1.0));
  const double kp = std::sqrt(((D * D * (3 * B * L + B * D + L * D) + L * L * (L * B + L * D + 3 * D * B)) / S +
                               r * (L * L + D * D)) / 12.0 / (r + 1.0));
  const double ky = std::sqrt(((L * L * (3 * B * D + B * L + L * D) + B * B * (L * B + B * D + 3 * D * L)) / S +
                               r * (B * B + L * L)) / 12.0 / (r + 1.0));
  const double lc = L * cw;
  const double kxc2 = (B * B + D * D) / 12.0, kyc2 = (lc * lc + D * D) / 12.0, kzc2 = (lc * lc + B * B) / 12.0;
  const double c = cargo / LTSHIP;
  const double dl = vkg - LTSVKG, dc = vkg - 0.5 * D;
  const double rgyr = std::sqrt((kr * kr + dl * dl + c * (kxc2 + dc * dc)) / (c + 1.0));
  const double pgyr = std::sqrt((kp * kp + dl * dl + c * (kyc2 + dc * dc)) / (c + 1.0));
  const double ygyr = std::sqrt((ky * ky + c * kzc2) / (c + 1.0));
  const double len = metric ? 0.3048 : 1.0, area = len * len, weight = metric ? 1.016047 : 2.24;
  return {displ * weight,
          vkb * len,
          vkg * len,
          draft * len,
          awp * area,
          vkmt * len,
          vkml * len,
          L * len,
          B * len,
          pgyr * len,
          rgyr * len,
          ygyr * len,
          0.07 * B * len,
          (0.1 * VS * VS + 3000.0 + B * fbd) * area,
          (16.0 * VS + 3000.0 + L * fbd) * area,
          B * draft * area,
          L * draft * area,
          DWT,
          (D - T) / fbd * 100.0,
          100.0 * draft / T,
          100.0 * displ / MAXDSP};
}

struct RefCase {
  const char* name;
  float dwt, draft;
  std::int32_t nunts;
  std::vector<std::string> keys;  // answers to the warnings
  double dwt_used;
  bool to_minimum, to_maximum;
  std::string warning;  // "" none
};

TEST(Estim8, AgreesWithTheIndependentComputation) {
  const std::vector<RefCase> cases = {
      {"100,000 LT at 40 ft", 100000.0f, 40.0f, kUnitsEnglish, {}, 100000.0, false, false, ""},
      {"the same tanker at 12.192 m", 100000.0f, 12.192f, kUnitsMetric, {}, 100000.0, false, false, ""},
      {"draft 0: the lightship draft", 100000.0f, 0.0f, kUnitsEnglish, {""}, 100000.0, true, false,
       " ++> Requested draft is less than the minimum"},
      {"60 ft: the full-load draft", 100000.0f, 60.0f, kUnitsEnglish, {""}, 100000.0, false, true,
       " ++> Requested draft is greater than the maximum"},
      {"1,500 LT: estimated as 2000", 1500.0f, 10.0f, kUnitsEnglish, {""}, 2000.0, false, false,
       " ++> Requested deadweight is less than 2000 long tons."},
      {"exactly 2000 LT, no warning", 2000.0f, 10.0f, kUnitsEnglish, {}, 2000.0, false, false, ""},
      {"a VLCC in metric units", 300000.0f, 20.0f, kUnitsMetric, {}, 300000.0, false, false, ""},
  };
  for (const RefCase& c : cases) {
    SCOPED_TRACE(c.name);
    ConsoleSession s(c.keys);
    reset_epscom();
    Estimate e = start(c.dwt, c.draft);
    estimate(e, c.nunts);
    EXPECT_EQ(e.LBACK, 0);
    EXPECT_EQ(s.keys_left(), 0u);
    if (c.warning.empty()) {
      EXPECT_EQ(s.screen(), "");
    } else {
      EXPECT_EQ(count_of(s.screen(), c.warning), 1u) << s.screen();
    }
    const auto ref = reference(c.dwt_used, c.draft, c.nunts == kUnitsMetric, c.to_minimum, c.to_maximum);
    // The lightship draft comes from a search with a tolerance of 1e-5.
    const double tolerance = c.to_minimum ? 1e-4 : 2e-5;
    for (std::size_t k = 0; k < ref.size(); ++k) {
      EXPECT_NEAR(e.v[k], ref[k], tolerance * std::fabs(ref[k]) + 1e-6) << kNames[k];
    }
  }
}

// The reference tanker: 100,000 long tons at 40 ft.
TEST(Estim8, ReferenceTankerValues) {
  ConsoleSession s;
  Estimate e = start(100000.0f, 40.0f);
  estimate(e, kUnitsEnglish);
  EXPECT_NEAR(e.v[kDispl], 223822.0f, 1.0f);  // 99,921 long tons
  EXPECT_NEAR(e.v[kVkb], 20.63f, 0.005f);
  EXPECT_NEAR(e.v[kVkg], 32.97f, 0.005f);
  EXPECT_NEAR(e.v[kVkmt], 60.87f, 0.005f);
  EXPECT_NEAR(e.v[kVkml], 1140.4f, 0.05f);
  EXPECT_NEAR(e.v[kLwl], 796.80f, 0.005f);
  EXPECT_NEAR(e.v[kBwl], 138.11f, 0.005f);
  EXPECT_NEAR(e.v[kAwp], 95708.0f, 1.0f);
  EXPECT_NEAR(e.v[kLoaded], 72.7f, 0.05f);
  EXPECT_NEAR(e.v[kDftpct], 85.4f, 0.05f);
  EXPECT_NEAR(e.v[kDsppct], 84.1f, 0.05f);
  EXPECT_EQ(e.v[kDraft], 40.0f);
  EXPECT_EQ(e.v[kDwt], 100000.0f);
  // The hull shape is left for the volume functions.
  EXPECT_NEAR(epscom.MAXDFT, 46.81f, 0.005f);

  ConsoleSession m;
  Estimate metric = start(100000.0f, 12.192f);
  estimate(metric, kUnitsMetric);
  EXPECT_NEAR(metric.v[kDispl], 101524.0f, 1.0f);
  EXPECT_NEAR(metric.v[kLwl], 796.80f * 0.3048f, 0.002f);
}

// At the lightship draft the cargo is nil: the centre of gravity and the
// radii of gyration are the lightship's, and the displacement its weight.
TEST(Estim8, DraftZeroGivesTheLightshipCondition) {
  ConsoleSession s({""});
  Estimate e = start(100000.0f, 0.0f);
  estimate(e, kUnitsEnglish);
  EXPECT_NEAR(e.v[kDraft], 8.15f, 0.005f);
  const double lightship = 6.78 * std::pow(100000.0, 2.0 / 3.0) + 0.0422 * 100000.0;  // 18,827 LT
  EXPECT_NEAR(e.v[kDispl], lightship * 2.24, 0.5);
  EXPECT_NEAR(e.v[kVkg], 0.54 * 0.4039 * std::cbrt(35.0 * (100000.0 + lightship)), 0.001);
}

TEST(Estim8, FullLoadDraftGivesFullLoads) {
  ConsoleSession s({""});
  Estimate e = start(100000.0f, 60.0f);
  estimate(e, kUnitsEnglish);
  EXPECT_NEAR(e.v[kDraft], 46.81f, 0.005f);
  EXPECT_FLOAT_EQ(e.v[kLoaded], 100.0f);
  EXPECT_FLOAT_EQ(e.v[kDftpct], 100.0f);
  EXPECT_FLOAT_EQ(e.v[kDsppct], 100.0f);
}

// An abort at either warning leaves every output, the deadweight included,
// as it was.
TEST(Estim8, AbortAtAWarningChangesNothing) {
  struct Row {
    const char* name;
    float dwt, draft;
  };
  for (const Row& r : {Row{"deadweight", 1500.0f, 10.0f}, Row{"draft below", 100000.0f, 1.0f},
                       Row{"draft above", 100000.0f, 80.0f}}) {
    SCOPED_TRACE(r.name);
    ConsoleSession s({"A"});
    Estimate e = start(r.dwt, r.draft);
    const Estimate before = e;
    estimate(e, kUnitsEnglish);
    EXPECT_EQ(e.LBACK, -1);
    EXPECT_EQ(e.v, before.v);
    EXPECT_NE(s.screen().find("Enter \"A\" to abort or Press <RETURN> to continue: "), std::string::npos);
  }
}

// A deadweight that overflows single precision never ends the program and
// never gives a value that is not finite: the message, the pause, and the
// return of an abort with nothing changed.
TEST(Estim8, OverflowingDeadweightIsReportedAndChangesNothing) {
  const std::string kOverflow =
      " ++> The tanker estimate fails for this deadweight (numeric overflow);\n     nothing is changed.\n";
  struct Row {
    float dwt;
    std::string message;
  };
  const std::vector<Row> rows = {
      {3.0E+38f, " ++> RTMI failure in minimum draft determination (subroutine ESTIM8)\n     Error Index =  2\n"},
      {1.0E+38f, kOverflow},
      {1.0E+9f, kOverflow},  // the full-load draft law turns negative
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.dwt);
    ConsoleSession s({""});
    Estimate e = start(r.dwt, 40.0f);
    const Estimate before = e;
    estimate(e, kUnitsEnglish);
    EXPECT_EQ(e.LBACK, -1);
    EXPECT_EQ(e.v, before.v);
    EXPECT_NE(s.screen().find("\n" + r.message + " \n Press <RETURN> to continue: "), std::string::npos)
        << s.screen();
    EXPECT_EQ(s.keys_left(), 0u);
  }
}

// In a silent run the warnings are written without a question and the
// estimate goes on.
TEST(Estim8, SilentRunContinuesPastTheWarnings) {
  ConsoleSession s;
  testing::CapturedUnit diag(platform::kDiagnosticsUnit);
  Estimate e = start(1500.0f, 0.0f);
  std::int32_t LCOPY = 0, EDUNIT = platform::kDiagnosticsUnit, KBD = platform::kKeyboardUnit, IPAG = 0;
  std::int32_t nunts = kUnitsEnglish;
  auto& v = e.v;
  ESTIM8(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15],
         v[16], v[17], v[18], v[19], v[20], LCOPY, EDUNIT, KBD, e.LBACK, nunts, IPAG);
  EXPECT_EQ(e.LBACK, 0);
  EXPECT_EQ(e.DWTONS(), 2000.0f);
  const std::string text = diag.text();
  EXPECT_NE(text.find(" ++> Requested deadweight is less than 2000 long tons."), std::string::npos);
  EXPECT_NE(text.find(" ++> Requested draft is less than the minimum"), std::string::npos);
  EXPECT_EQ(s.screen(), "");
}

// The volume law is the integral of the linear waterplane, 1 at full load;
// its root function changes sign on [0, 1] at the lightship ratio.
TEST(Estim8, VolumeFunctions) {
  epscom.EPSLN = 0.6f;
  epscom.MINRAT = 0.25f;
  for (float x : {0.0f, 0.3f, 0.5f, 1.0f}) {
    const float expected = (0.6f * x + 0.2f * x * x) / 0.8f;  // 2 (x e + (1-e) x^2/2)/(1+e)
    EXPECT_NEAR(VOLFUN(x), expected, 1e-6f) << x;
    EXPECT_NEAR(NULFUN(x), 0.25f - expected, 1e-6f) << x;
  }
  EXPECT_FLOAT_EQ(VOLFUN(1.0f), 1.0f);
  EXPECT_GT(NULFUN(0.0f), 0.0f);
  EXPECT_LT(NULFUN(1.0f), 0.0f);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
