// Wind and current coefficients of every model: the tanker tables against
// their series summed by hand, the area and cylinder shapes, the editor
// tables' mirror, the user files by creator and role, the undefined codes,
// and the depth, load and bow blending of the tanker current models on
// tables whose values show which table and level answered.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "environment/crntcf.hpp"
#include "environment/model_warning.hpp"
#include "environment/series.hpp"
#include "environment/windcf.hpp"
#include "platform/process.hpp"
#include "records/codes.hpp"
#include "records/lowcof.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::stop_status;

constexpr float kPi = 3.14159265f;

// Every component under one model code.
constexpr std::int32_t all(std::int32_t code) { return code | code << 4 | code << 8; }

struct Vessel {
  float xarea = 100, yarea = 400, xarm = 2, yarm = 5, lwl = 200, bwl = 40;
};

float wind(std::int32_t ixyz, std::int32_t code, float angle, float loaded = 32, float bow = 0, float size = 1,
           std::int32_t creator = kCreatorHarlox, std::int32_t role = kRoleBarge) {
  const Vessel v;
  TRIGLD(angle);
  return WINDCF(ixyz, all(code), loaded, bow, size, angle, v.xarea, v.yarea, v.xarm, v.yarm, v.lwl, v.bwl, 6, role,
                creator);
}

float current(std::int32_t ixyz, std::int32_t code, float angle, std::int32_t creator = kCreatorHarlox,
              std::int32_t role = kRoleBarge) {
  const Vessel v;
  TRIGLD(angle);
  return CRNTCF(ixyz, all(code), 100, 0, 2, angle, v.xarea, v.yarea, v.xarm, v.yarm, v.lwl, v.bwl, 6, role, creator);
}

class Coefficients : public ::testing::Test {
 protected:
  ConsoleSession s_;
};

TEST_F(Coefficients, TankerWindAgainstItsSeries) {
  // Large tanker, conventional bow, ballast: head wind is the sum of the Cx
  // terms; beam wind b1 - b3 + b5 - b7 + b9.
  EXPECT_NEAR(wind(1, kWindModelTanker, 0), -0.848448, 2e-5);
  EXPECT_NEAR(wind(2, kWindModelTanker, 0), 0.0, 1e-6);
  EXPECT_NEAR(wind(3, kWindModelTanker, 0), 0.0, 1e-6);
  EXPECT_NEAR(wind(2, kWindModelTanker, kPi / 2), -0.98526, 5e-5);
  EXPECT_NEAR(wind(1, kWindModelTanker, 0, 32, 0.5f), -0.845517, 2e-5);  // half way to the cylindrical bow
  // Small tanker loaded, whatever the bow.
  EXPECT_NEAR(wind(1, kWindModelTanker, 0, 100, 0, 0), -0.50922, 2e-5);
  EXPECT_NEAR(wind(1, kWindModelTanker, 0, 100, 0.8f, 0), -0.50922, 2e-5);
}

TEST_F(Coefficients, AreaAndCylinderShapes) {
  const double c = std::cos(kPi / 6), s = std::sin(kPi / 6);
  const double A = 100 * c + 400 * s;
  for (int code : {kWindModelBarge, kWindModelCylinder}) {
    EXPECT_NEAR(wind(1, code, 0), -1.0, 1e-6) << code;
    EXPECT_NEAR(wind(2, code, kPi / 2), -1.0, 1e-6) << code;
  }
  EXPECT_NEAR(wind(1, kWindModelBarge, kPi / 6), -c * A / 100, 1e-5);
  EXPECT_NEAR(wind(3, kWindModelBarge, kPi / 6), (2 * c - 5 * s) * A / (400 * 200), 1e-6);
  EXPECT_NEAR(current(1, kCurrentModelBarge, kPi / 6), -c * A / 100, 1e-5);
  EXPECT_NEAR(current(3, kCurrentModelCylinder, 0), 2.0 / 200, 1e-7);
  EXPECT_NEAR(current(1, kCurrentModelCylinder, kPi / 2), 0.0, 1e-6);
  EXPECT_NEAR(current(3, kCurrentModelCylinder, kPi / 2), -5.0 / 200, 1e-6);
}

TEST_F(Coefficients, EveryModelRepeatsAfterAFullTurn) {
  for (int ixyz = 1; ixyz <= 3; ++ixyz) {
    for (int code : {kWindModelBarge, kWindModelTanker, kWindModelCylinder})
      EXPECT_NEAR(wind(ixyz, code, 0.3f + 2 * kPi), wind(ixyz, code, 0.3f), 2e-5) << code;
    for (int code : {kCurrentModelBarge, kCurrentModelCylBow, kCurrentModelCylinder})
      EXPECT_NEAR(current(ixyz, code, 0.3f + 2 * kPi), current(ixyz, code, 0.3f), 5e-5) << code;
  }
}

TEST_F(Coefficients, EditorTablesMirrorToStarboard) {
  LowcofVessel& v = lowcof.v1;
  v.NUWNPT = 3;
  v.NUCRPT = 3;
  const float angles[3] = {0, 90, 180};
  for (int i = 1; i <= 3; ++i) {
    v.UWNANG(i) = v.UCRANG(i) = angles[i - 1];
    v.UWNCX(i) = v.UCRCX(i) = static_cast<float>(i);
    v.UWNCY(i) = v.UCRCY(i) = 10.0f * static_cast<float>(i);
    v.UWNCZ(i) = v.UCRCZ(i) = 100.0f * static_cast<float>(i);
  }
  EXPECT_FLOAT_EQ(wind(1, kWindModelEditorTable, -kPi / 2), 2.0f);
  EXPECT_FLOAT_EQ(wind(2, kWindModelEditorTable, -kPi / 2), -20.0f);
  EXPECT_FLOAT_EQ(wind(3, kWindModelEditorTable, -kPi / 2), -200.0f);
  EXPECT_FLOAT_EQ(current(2, kCurrentModelEditorTable, kPi / 4), 15.0f);
  EXPECT_NEAR(current(3, kCurrentModelEditorTable, -30 / kDegPerRad), -(100 + 100 * 30 / 90.0), 1e-3);
  EXPECT_FLOAT_EQ(current(2, kCurrentModelEditorTable, kPi), 30.0f);  // 180 degrees keeps its sign
}

// A new case's tables hold two rows at 0 degrees until the user fills them
// in: every angle then takes the first row, never 0/0.
TEST_F(Coefficients, AnUnfilledEditorTableGivesItsFirstRow) {
  LowcofVessel& v = lowcof.v1;
  v.NUWNPT = v.NUCRPT = 2;
  v.UWNANG(1) = v.UWNANG(2) = v.UCRANG(1) = v.UCRANG(2) = 0.0f;
  v.UWNCX(1) = v.UCRCX(1) = -0.5f;
  v.UWNCX(2) = v.UCRCX(2) = -0.7f;
  v.UWNCY(1) = v.UCRCY(1) = 0.25f;
  for (float angle : {0.0f, 0.3f, -1.2f, kPi}) {
    EXPECT_FLOAT_EQ(wind(1, kWindModelEditorTable, angle), -0.5f) << angle;
    EXPECT_FLOAT_EQ(current(1, kCurrentModelEditorTable, angle), -0.5f) << angle;
    EXPECT_FLOAT_EQ(std::fabs(current(2, kCurrentModelEditorTable, angle)), 0.25f) << angle;
  }
}

// Each vessel's editor tables are its own half of "LOWDAT": the tug's role
// reads the second vessel's, every other role the first vessel's, for the
// wind and the current alike.
TEST_F(Coefficients, EditorTablesByRole) {
  struct Row {
    std::int32_t role;
    float expected;  // the Cx of the half read
  };
  lowcof.v1.NUWNPT = lowcof.v1.NUCRPT = lowcof.v2.NUWNPT = lowcof.v2.NUCRPT = 1;
  lowcof.v1.UWNCX(1) = lowcof.v1.UCRCX(1) = 0.6f;
  lowcof.v2.UWNCX(1) = lowcof.v2.UCRCX(1) = -1.4f;
  const Row rows[] = {{kRoleBarge, 0.6f}, {kRoleTug, -1.4f}, {kRoleNone, 0.6f}, {kRoleSpreadMoored, 0.6f}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.role);
    EXPECT_EQ(wind(1, kWindModelEditorTable, 0.4f, 32, 0, 1, kCreatorHarlox, r.role), r.expected);
    EXPECT_EQ(current(1, kCurrentModelEditorTable, 0.4f, kCreatorHarlox, r.role), r.expected);
  }
}

TEST_F(Coefficients, UserFilesByCreatorAndRole) {
  ConsoleSession::write_file(s_.dir() / "BARGWIND.txt", "2\n0 1 0 0\n360 1 0 0\n");
  ConsoleSession::write_file(s_.dir() / "CRNTCOFS.txt", "2\n0 0 2 0\n360 0 2 0\n");
  EXPECT_FLOAT_EQ(wind(1, kWindModelUserFile, 0.4f, 32, 0, 1, kCreatorHarlox, 3), 1.0f);
  EXPECT_FLOAT_EQ(current(2, kCurrentModelUserFile, 0.4f, kCreatorSemi, 2), 2.0f);
}

TEST_F(Coefficients, CylindricalBowCurrentAgainstItsTable) {
  // LCY11 summed term by term at 0.7 rad; surge scaled by LWL/BWL = 5.
  EXPECT_NEAR(current(1, kCurrentModelCylBow, 0.7f), 5 * 0.0998931, 2e-5);
  EXPECT_NEAR(current(2, kCurrentModelCylBow, 0.7f), -1.649483, 2e-5);
  EXPECT_NEAR(current(3, kCurrentModelCylBow, 0.7f), -0.230285, 2e-5);
}

TEST_F(Coefficients, TankerCurrentModelsWithoutTablesStop) {
  for (int code : {kCurrentModelOcimf, kCurrentModelNsmb, kCurrentModelNsmbMean}) {
    s_.keyboard({""});
    EXPECT_EQ(stop_status([&] { current(2, code, 0.5f); }), platform::kExitError) << code;
    char line[96];
    std::snprintf(line, sizeof line, " ++> Current model %2d is not available: its coefficient tables are incomplete.\n",
                  code);
    EXPECT_NE(s_.screen().find(line), std::string::npos) << s_.screen();
  }
}

TEST_F(Coefficients, UndefinedCodesWarnOnceAndGiveZero) {
  s_.keyboard({"", ""});
  EXPECT_EQ(wind(1, 0, 0.5f), 0.0f);
  EXPECT_EQ(wind(2, 9, 0.5f), 0.0f);
  EXPECT_EQ(current(3, 8, 0.5f), 0.0f);
  EXPECT_EQ(current(3, 8, 0.5f), 0.0f);
  EXPECT_EQ(testing::count_of(s_.screen(), " ++> Warning: WINDCF model code  0 is not implemented; the value is 0.\n"), 1u)
      << s_.screen();
  EXPECT_EQ(testing::count_of(s_.screen(), "WINDCF model code"), 1u);
  EXPECT_EQ(testing::count_of(s_.screen(), " ++> Warning: CRNTCF model code  8 is not implemented; the value is 0.\n"), 1u);
  // "A" at the question ends the run as chosen.
  reset_model_code_warnings();
  s_.keyboard({"A"});
  EXPECT_EQ(stop_status([] { wind(1, 0, 0.5f); }), platform::kExitOk);
}

// ---- Tanker current blending on marked tables ----

// A table whose surge series is a0 and whose sway and yaw series are b1 sin
// theta: evaluated at pi/2 both show the mark.
CoefTable marked(float surge, float sway) {
  CoefTable t{};
  t(1, 1) = surge;
  t(1, 2) = sway;
  t(1, 3) = sway;
  return t;
}

TEST(TankerCurrentBlending, OcimfDepthAndBow) {
  CoefTable conv[6], cyl[6];
  OcimfCurrentTables t{};
  for (int k = 0; k < 6; ++k) {
    conv[k] = marked(static_cast<float>(k + 1), 10.0f * static_cast<float>(k + 1));
    cyl[k] = marked(static_cast<float>(k + 1) + 0.5f, 10.0f * static_cast<float>(k + 1) + 5.0f);
    t.conventional[k] = &conv[k];
    t.cylindrical[k] = &cyl[k];
  }
  TRIGLD(kPi / 2);
  struct Case {
    float bow, hoverd;
    int ixyz;
    double expected;
  };
  const Case cases[] = {
      {0, 1.0f, 2, 10},        // below the first level: 1.05 alone
      {0, 1.05f, 2, 10},       // on a level: that level
      {0, 1.075f, 2, 15},      // half way to 1.1
      {0, 10, 2, 60},          // above 6.0: 6.0 alone
      {0.5f, 1.0f, 2, 12.5},   // the bow pair's mean
      {1.4f, 1.0f, 2, 17},     // extrapolated bow
      {0, 2.25f, 2, 45},       // half way from 1.5 to 3.0
      {0, 1.0f, 1, 5 * 1.0},   // surge times LWL/BWL
      {1, 4.5f, 1, 5 * 6.0},  // half way from 3.0 to 6.0 on the cylindrical bow
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ocimf_current(t, c.ixyz, c.bow, c.hoverd, 200, 40), c.expected, 1e-4) << c.hoverd << " " << c.bow;
}

TEST(TankerCurrentBlending, NsmbDepthLoadBowAndTheMeanBallastSurge) {
  CoefTable lb[6], lnb[6], bb[5], bnb[5], b44, c60, y60;
  NsmbCurrentTables t{};
  for (int k = 0; k < 6; ++k) {
    // Loaded: level k+1, no bow dependence; ballast: minus that.
    lb[k] = lnb[k] = marked(static_cast<float>(k + 1), static_cast<float>(k + 1));
    t.loaded_bulb[k] = &lb[k];
    t.loaded_no_bulb[k] = &lnb[k];
  }
  for (int k = 0; k < 5; ++k) {
    bb[k] = marked(-static_cast<float>(k + 1), -static_cast<float>(k + 1));
    bnb[k] = marked(-static_cast<float>(k + 1) - 2.0f, -static_cast<float>(k + 1) - 2.0f);
    t.ballast_bulb[k] = &bb[k];
    t.ballast_no_bulb[k] = &bnb[k];
  }
  b44 = marked(-6, -6);
  c60 = y60 = marked(0, 7);
  t.ballast_44 = &b44;
  t.loaded_60_conventional = &c60;
  t.loaded_60_cylindrical = &y60;
  TRIGLD(kPi / 2);
  auto at = [&](bool mean, int ixyz, float loaded, float bow, float hoverd) {
    return nsmb_current(t, mean, ixyz, loaded, bow, hoverd, 200, 40);
  };
  EXPECT_NEAR(at(false, 2, 100, 0, 2.0f), 4 + 0.5 / 1.5, 1e-5);             // d = 2.0 between 1.5 and 3.0
  EXPECT_NEAR(at(false, 2, 50, 0, 4.0f), -2.888889, 1e-5);                  // d = 2.0 at 50 %: -8/3 + (-10/3 + 8/3)/3
  EXPECT_NEAR(at(false, 1, 100, 0, 5.0f), 5 * 6.0, 1e-4);                    // surge above 4.4: the 4.4 value
  EXPECT_NEAR(at(false, 2, 100, 0, 5.2f), 6.5, 1e-5);                        // sway half way to 6.0
  EXPECT_NEAR(at(false, 2, 100, 0, 8.0f), 7.0, 1e-5);                        // and 6.0 beyond
  EXPECT_NEAR(at(false, 2, 40, 0, 0.5f), -1.0, 1e-5);                        // ballast
  EXPECT_NEAR(at(false, 2, 40, 1, 0.5f), -3.0, 1e-5);                        // ballast without bulb
  EXPECT_NEAR(at(false, 2, 120, 0, 0.5f), 1 + 2.0 / 3, 1e-5);                // extrapolated load
  // The mean ballast surge curve replaces the ballast surge up to 3.0, whatever the bow.
  const double mean_curve = 0.00730875;  // BLSTMN at pi/2
  EXPECT_NEAR(at(true, 1, 40, 0.7f, 1.0f), 5 * mean_curve, 1e-6);
  EXPECT_NEAR(at(true, 2, 40, 0.7f, 1.0f), at(false, 2, 40, 0.7f, 1.0f), 1e-6);
  // Between 3.0 and 4.4 only the lower level takes it: at d = 3.7 half of each.
  EXPECT_NEAR(at(true, 1, 40, 0, 3.7f / 0.4f), 5 * 0.5 * (mean_curve - 6), 1e-4);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
