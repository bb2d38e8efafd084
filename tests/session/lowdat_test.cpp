// The coefficient file: reading it, the lookup of a coefficient at an attack
// angle, the models that replace table models when the file is missing, and a
// new case's table counts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "session/lowdat.hpp"
#include "support/console_session.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

TEST(CoefficientLookup, FoldedLinearAndMirrored) {
  // Angles 0, 90, 180; Cx 1, 0, -1; Cy 0, 1, 0. The values are those of the
  // straight lines between the table points; Cy changes sign with the side.
  const float ang[3] = {0.0f, 90.0f, 180.0f};
  const float cx[3] = {1.0f, 0.0f, -1.0f};
  const float cy[3] = {0.0f, 1.0f, 0.0f};
  struct Case {
    float angle, cx, cy;
  };
  const Case cases[] = {
      {0.0f, 1.0f, 0.0f},    {45.0f, 0.5f, 0.5f},    {-45.0f, 0.5f, -0.5f},   {135.0f, -0.5f, 0.5f},
      {-135.0f, -0.5f, -0.5f}, {90.0f, 0.0f, 1.0f},  {-90.0f, 0.0f, -1.0f},   {180.0f, -1.0f, 0.0f},
      {-180.0f, -1.0f, 0.0f},  {540.0f, -1.0f, 0.0f}, {405.0f, 0.5f, 0.5f},   {-315.0f, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(table_coefficient(ang, cx, 3, c.angle, false), c.cx) << c.angle;
    EXPECT_FLOAT_EQ(table_coefficient(ang, cy, 3, c.angle, true), c.cy) << c.angle;
  }
  // 190 degrees is -170 on the other side: |Cy| = (180 - 170) / 90.
  EXPECT_NEAR(table_coefficient(ang, cy, 3, 190.0f, true), -1.0f / 9.0f, 1e-6f);
  EXPECT_NEAR(table_coefficient(ang, cx, 3, 190.0f, false), -8.0f / 9.0f, 1e-6f);
}

TEST(CoefficientLookup, ShortAndOddTables) {
  const float ang[4] = {0.0f, 60.0f, 120.0f, 0.0f};
  const float cf[4] = {0.2f, 0.8f, 1.4f, 9.0f};
  // Beyond the last angle the end interval goes on: 0.8 + 0.6 * (150 - 60) / 60.
  EXPECT_FLOAT_EQ(table_coefficient(ang, cf, 3, 150.0f, false), 1.7f);
  EXPECT_FLOAT_EQ(table_coefficient(ang, cf, 0, 30.0f, true), 0.0f);
  EXPECT_FLOAT_EQ(table_coefficient(ang, cf, 1, 30.0f, false), 0.2f);
  EXPECT_FLOAT_EQ(table_coefficient(ang, cf, 1, -30.0f, true), -0.2f);
  // Two equal angles (a new table before its angles are typed): no division by 0.
  const float zero[2] = {0.0f, 0.0f};
  EXPECT_FLOAT_EQ(table_coefficient(zero, cf, 2, 45.0f, false), 0.2f);
  // A count read from a damaged file is held to the 21 rows a table has.
  LowcofVessel v;
  std::memset(&v, 0, sizeof v);
  v.NUWNPT = 1000000;
  for (int i = 1; i <= 21; ++i) {
    v.UWNANG(i) = 9.0f * static_cast<float>(i - 1);
    v.UWNCX(i) = static_cast<float>(i);
  }
  EXPECT_FLOAT_EQ(wind_table_coefficient(v, 175.0f, 1), 20.0f + 4.0f / 9.0f);  // between 171 and 180
}

TEST(CoefficientLookup, ComponentsOfAVesselsTables) {
  LowcofVessel v;
  std::memset(&v, 0, sizeof v);
  v.NUCRPT = 2;
  v.UCRANG(2) = 180.0f;
  v.UCRCX(1) = 2.0f;
  v.UCRCY(1) = 4.0f;
  v.UCRCZ(1) = 6.0f;
  EXPECT_FLOAT_EQ(current_table_coefficient(v, -90.0f, 1), 1.0f);
  EXPECT_FLOAT_EQ(current_table_coefficient(v, -90.0f, 2), -2.0f);
  EXPECT_FLOAT_EQ(current_table_coefficient(v, -90.0f, 3), -3.0f);
  EXPECT_FLOAT_EQ(wind_table_coefficient(v, 30.0f, 2), 0.0f);  // no wind table
}

std::string image_of(const LOWCOF& l) { return std::string(reinterpret_cast<const char*>(&l), sizeof l); }

TEST(CoefficientFile, FramedAndBareReadAlike) {
  LOWCOF l;
  std::memset(&l, 0, sizeof l);
  l.v1.NUWNPT = 19;
  for (int i = 1; i <= 19; ++i) l.v1.UWNANG(i) = 10.0f * static_cast<float>(i - 1);
  l.v2.UCRCZ(21) = -0.25f;
  const std::string bare = image_of(l);
  std::int32_t marker = 2720;
  const std::string m(reinterpret_cast<const char*>(&marker), 4);

  for (const std::string& file : {bare, m + bare + m}) {
    ConsoleSession s;
    ConsoleSession::write_file("LOWDAT", file);
    reset_lowcof();
    std::vector<std::int32_t> copy(680, -1);
    std::int32_t ierr = -1, found = 0;
    read_coefficient_file(ierr, found, std::span<std::int32_t, 680>(copy.data(), 680));
    EXPECT_EQ(ierr, 0) << file.size();
    EXPECT_EQ(found, 680);
    EXPECT_EQ(image_of(lowcof), bare) << file.size();
    EXPECT_EQ(std::memcmp(copy.data(), bare.data(), 2720), 0);
  }

  // No file: status 1, the record as it was, and the copy is that record.
  ConsoleSession s;
  reset_lowcof();
  std::vector<std::int32_t> copy(680, -1);
  std::int32_t ierr = -1, found = 0;
  read_coefficient_file(ierr, found, std::span<std::int32_t, 680>(copy.data(), 680));
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(copy, std::vector<std::int32_t>(680, 0));
}

TEST(CoefficientFile, MissingFileReplacesTableModels) {
  ConsoleSession s;
  struct Case {
    std::int32_t creatq, vessel;
    std::int32_t wind, current, drift;  // after: from 273 each
  };
  const Case cases[] = {
      {10, 1, 1092, 1638, 546},  // OCIMF tanker extended, OCIMF tanker, legacy tanker
      {10, 2, 819, 819, 546},    // barge, barge, legacy tanker
      {13, 2, 819, 819, 1092},   // drift: buoy or round ship
      {12, 2, 273, 273, 273},    // other products keep the second vessel's words
      {12, 1, 1092, 1638, 546},
  };
  for (const Case& c : cases) {
    reset_tpcm();
    for (VesselBlock* v : {&tpcm.v1, &tpcm.v2}) v->LWBARG = v->LCBARG = v->LWVCOF = 273;
    replace_table_models(c.vessel, c.creatq, 6);
    const VesselBlock& v = c.vessel == 1 ? tpcm.v1 : tpcm.v2;
    const VesselBlock& other = c.vessel == 1 ? tpcm.v2 : tpcm.v1;
    EXPECT_EQ(v.LWBARG, c.wind) << c.creatq << " " << c.vessel;
    EXPECT_EQ(v.LCBARG, c.current) << c.creatq << " " << c.vessel;
    EXPECT_EQ(v.LWVCOF, c.drift) << c.creatq << " " << c.vessel;
    EXPECT_EQ(other.LWBARG, 273);
  }
  // Only code 1 is replaced, component by component.
  reset_tpcm();
  tpcm.v1.LCBARG = 1 + 16 * 15 + 256 * 1;
  replace_table_models(1, 10, 6);
  EXPECT_EQ(tpcm.v1.LCBARG, 6 + 16 * 15 + 256 * 6);
}

TEST(CoefficientFile, WhichVesselsUseTheirTables) {
  ConsoleSession s;
  struct Case {
    std::int32_t wind, current, drift;
    bool uses;
  };
  const Case cases[] = {
      {273, 1638, 546, true},           {1092, 1 + 16 * 6 + 256 * 6, 546, true},
      {1092, 1638, 273, false},  // wave drift code 1 is a text file, not the table
      {546, 546, 546, false},           {0, 0, 0, false},
  };
  for (const Case& c : cases) {
    std::int32_t w = c.wind, cu = c.current, d = c.drift;
    EXPECT_EQ(uses_coefficient_tables(w, cu, d, 6), c.uses) << c.wind << " " << c.current;
    EXPECT_EQ(w, c.wind);
    EXPECT_EQ(cu, c.current);
    EXPECT_EQ(d, c.drift);
  }
}

TEST(CoefficientFile, NewCaseCounts) {
  reset_lowcof();
  lowcof.v2.NUCRPT = 13;
  lowcof.v1.NUWNPT = 1;
  new_case_table_counts();
  EXPECT_EQ(lowcof.v1.NUWNPT, 2);
  EXPECT_EQ(lowcof.v1.NUCRPT, 2);
  EXPECT_EQ(lowcof.v1.NUWVPT, 2);
  EXPECT_EQ(lowcof.v1.NUQQPT, 0);
  EXPECT_EQ(lowcof.v2.NUWNPT, 2);
  EXPECT_EQ(lowcof.v2.NUCRPT, 13);  // a table the file holds stays whole
  EXPECT_EQ(lowcof.v2.NUWVPT, 2);
  EXPECT_EQ(lowcof.v2.NUQQPT, 0);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
