// The mooring stiffness matrices of a four-line spread: the plan block
// against its closed form, the symmetrizing corrections against the
// symmetry of a conservative mooring, the archive columns and flags, the
// rotation steps, and the double-precision twin against the single one.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "lines/line_case.hpp"
#include "lines/mrstat.hpp"
#include "mooring/stfdp2.hpp"
#include "mooring/stiffness_columns.hpp"
#include "mooring/stiffy.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/tables.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using Matrix = std::array<float, 36>;
using Archive = std::array<float, 150 * 4>;

float at(const Matrix& m, int j, int i) { return m[static_cast<std::size_t>((i - 1) * 6 + (j - 1))]; }

struct Request {
  std::int32_t NSTIFG = 1, NSTIFV = 0, GSTSYM = 0, VSTSYM = 0, INCVAL = 1;
  float x = 0, y = 0, z = 0;
  float EPSRAD = 0.001f, EPSDST = 0.01f;
  std::int32_t MAXLN = 4;
};

class Stiffness : public ::testing::Test {
 protected:
  void build(int layers = 1, float span = 0) {
    testing::spread_case(layers, span);
    tpcm.v1.VKG = 20.0f;
    ASSERT_EQ(testing::stop_status(MRSTAT), testing::kNoStop);
  }
  template <class Routine>
  void form(Routine routine, const Request& q, Matrix& G, Matrix& V, Archive& AG, Archive& AV) {
    const float ROTDIR[3] = {1, 0, 0}, RVESP[3] = {q.x, q.y, 0}, ZROTV[4] = {1, 0, 0, 1};
    const float TRIMHL[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const float ROTVAL = 0, ROTMOD = 1, VESANP = 0;
    const logical TRIMFL = 0;
    const float zero = 0, vkg = tpcm.v1.VKG;
    routine(AG.data(), AV.data(), G.data(), V.data(), ROTDIR, ROTVAL, ROTMOD, RVESP, VESANP, q.z, TRIMFL, TRIMHL,
            ZROTV, q.INCVAL, q.NSTIFG, q.NSTIFV, q.GSTSYM, q.VSTSYM, q.EPSRAD, q.EPSDST, 1, q.MAXLN, zero, zero, vkg);
  }
  Matrix stiffy(const Request& q, Matrix* vessel = nullptr) {
    Matrix G{}, V{};
    Archive AG{}, AV{};
    form(STIFFY, q, G, V, AG, AV);
    if (vessel) *vessel = V;
    return G;
  }
  testing::ConsoleSession session{{"", "", "", ""}};
};

// Plan translations: -sum[k e e' + (H/R)(I - e e')], k the slope of the
// table segment each line sits in.
TEST_F(Stiffness, PlanBlockMatchesTheClosedForm) {
  build();
  const testing::PlanStiffness plan = testing::spread_plan_stiffness();
  const auto& K = plan.K;
  Matrix V{};
  Request q;
  q.NSTIFV = 1;
  const Matrix G = stiffy(q, &V);
  for (int i = 1; i <= 2; ++i) {
    for (int j = 1; j <= 2; ++j) {
      EXPECT_NEAR(at(G, j, i), K[j - 1][i - 1], 2e-3 * std::fabs(K[0][0])) << j << i;
      EXPECT_NEAR(at(V, j, i), K[j - 1][i - 1], 2e-3 * std::fabs(K[0][0])) << j << i;
    }
  }
  EXPECT_LT(at(G, 1, 1), 0.0f);
  EXPECT_LT(at(G, 6, 6), 0.0f);
}

// A conservative plan mooring has a symmetric stiffness once the moment the
// unchanged base force gains about the fixed point is taken out: the
// symmetrized yaw-translation couplings agree, the raw ones differ by the
// base force.
TEST_F(Stiffness, SymmetrizedCouplingsAreSymmetric) {
  build();
  Request q;
  q.x = 8;
  q.y = -5;
  q.EPSDST = 0.05f;
  const Matrix raw = stiffy(q);
  q.GSTSYM = 1;
  const Matrix sym = stiffy(q);
  const float scale = std::fabs(at(sym, 6, 6)) / 100;
  EXPECT_NEAR(at(sym, 6, 1), at(sym, 1, 6), 0.02f * scale);
  EXPECT_NEAR(at(sym, 6, 2), at(sym, 2, 6), 0.02f * scale);
  EXPECT_GT(std::fabs(at(raw, 6, 1) - at(raw, 1, 6)), 20 * std::fabs(at(sym, 6, 1) - at(sym, 1, 6)));
  // Force rows are never corrected.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(at(raw, 1, i), at(sym, 1, i));
}

// With no line in the sum every entry is zero, raw or symmetrized.
TEST_F(Stiffness, NoLinesNoStiffness) {
  build();
  Request q;
  q.MAXLN = 0;
  q.GSTSYM = 1;
  q.NSTIFV = 1;
  q.VSTSYM = 1;
  Matrix V{};
  const Matrix G = stiffy(q, &V);
  for (float v : G) EXPECT_EQ(v, 0.0f);
  for (float v : V) EXPECT_EQ(v, 0.0f);
}

// Archives: column INCVAL rows 1-36 take the matrix column by column; row 37
// and the other columns stay. A flag must be exactly 1.
TEST_F(Stiffness, ArchiveColumnsAndFlags) {
  build();
  Matrix G{}, V{};
  Archive AG, AV;
  AG.fill(-5);
  AV.fill(-5);
  Request q;
  q.NSTIFV = 1;
  q.INCVAL = 3;
  form(STIFFY, q, G, V, AG, AV);
  for (int row = 1; row <= 36; ++row) {
    EXPECT_EQ(AG[static_cast<std::size_t>(2 * 150 + row - 1)], G[static_cast<std::size_t>(row - 1)]);
    EXPECT_EQ(AV[static_cast<std::size_t>(2 * 150 + row - 1)], V[static_cast<std::size_t>(row - 1)]);
  }
  EXPECT_EQ(AG[2 * 150 + 36], -5.0f);
  EXPECT_EQ(AG[150], -5.0f);
  EXPECT_EQ(AV[3 * 150], -5.0f);
  // NSTIFG 2: the base evaluation only; nothing written.
  G.fill(-3);
  AG.fill(-5);
  q.NSTIFG = 2;
  q.NSTIFV = 0;
  form(STIFFY, q, G, V, AG, AV);
  for (float v : G) EXPECT_EQ(v, -3.0f);
  for (float v : AG) EXPECT_EQ(v, -5.0f);
}

// Rotation steps: EPSRAD while the fairleads spread over no more than 500,
// reduced in proportion beyond.
TEST(StiffnessSteps, FairleadExtent) {
  const float rfld[6] = {-500, 0, 10, 500, 0, 10};
  const float Z[4] = {1, 0, 0, 1}, T[9] = {};
  stiffness::Job<float> job{Z, T, 0, rfld, 2, 0.002f, 0.01f, 1, 1, 0, false, false, nullptr, nullptr, nullptr, nullptr};
  stiffness::Loads6<float> base{};
  for (int i = 0; i < 3; ++i) base.ROTVO[i * 4] = base.ZROTL[i * 4] = 1;
  float EPS[6] = {};
  stiffness::rotation_steps(job, base, EPS);
  EXPECT_EQ(EPS[3], 0.002f);          // about x: no extent across x
  EXPECT_EQ(EPS[4], 0.001f);          // about y: 1000 of x
  EXPECT_EQ(EPS[5], 0.001f);
  const float rfld2[6] = {-250, 0, 10, 250, 0, 10};  // exactly 500 keeps the step
  job.RFLD = rfld2;
  stiffness::rotation_steps(job, base, EPS);
  EXPECT_EQ(EPS[4], 0.002f);
}

// The double-precision twin: the same matrices to the rounding of the
// single-precision differences (one layer, no reference heading, no
// single-point mooring, no line steeper than 78 degrees).
TEST_F(Stiffness, DoublePrecisionTwinAgrees) {
  build();
  Request q;
  q.NSTIFV = 1;
  q.GSTSYM = 1;
  q.VSTSYM = 1;
  q.x = 3;
  q.EPSDST = 0.5f;
  q.EPSRAD = 0.005f;
  Matrix G1{}, V1{}, G2{}, V2{};
  Archive AG{}, AV{};
  form(STIFFY, q, G1, V1, AG, AV);
  form(STFDP2, q, G2, V2, AG, AV);
  // Single-precision differences carry the rounding of the loads: about
  // 1e-5 of the largest force or moment entry, beside 2e-3 of the column.
  float rows[2] = {0, 0};
  for (int i = 1; i <= 6; ++i) {
    for (int j = 1; j <= 6; ++j) rows[j > 3] = std::max(rows[j > 3], std::fabs(at(G1, j, i)));
  }
  for (int i = 1; i <= 6; ++i) {
    float column = 0;
    for (int j = 1; j <= 6; ++j) column = std::max({column, std::fabs(at(G1, j, i)), std::fabs(at(V1, j, i))});
    for (int j = 1; j <= 6; ++j) {
      const float tol = 2e-3f * column + 1e-5f * rows[j > 3];
      EXPECT_NEAR(at(G1, j, i), at(G2, j, i), tol) << j << ", " << i;
      EXPECT_NEAR(at(V1, j, i), at(V2, j, i), tol) << j << ", " << i;
    }
  }
}

// Differences kept on purpose: the twin symmetrizes on any nonzero flag,
// drops the yaw moments of a single-point mooring, and warns about a tendon
// fairlead above the span where the single form stays silent.
TEST_F(Stiffness, DoublePrecisionTwinDifferences) {
  build();
  Request q;
  q.x = 5;
  q.GSTSYM = 2;
  Matrix G{}, V{}, raw{};
  Archive AG{}, AV{};
  form(STFDP2, q, G, V, AG, AV);
  q.GSTSYM = 0;
  form(STFDP2, q, raw, V, AG, AV);
  EXPECT_NE(at(G, 6, 1), at(raw, 6, 1));
  q.GSTSYM = 2;
  const Matrix single = stiffy(q);
  q.GSTSYM = 0;
  EXPECT_EQ(single, stiffy(q));
  tpcm.v1.LSPM = 1;
  form(STFDP2, q, G, V, AG, AV);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(at(G, 6, i), 0.0f) << i;
}

TEST_F(Stiffness, TendonFairleadAboveTheSpan) {
  build(5, 40);
  tpcm.TENDON_FLG = 1;
  tpcm.EDUNIT = platform::kScreenUnit;
  Request q;
  q.z = 30;
  stiffy(q);
  EXPECT_EQ(session.screen(), "");
  Matrix G{}, V{};
  Archive AG{}, AV{};
  form(STFDP2, q, G, V, AG, AV);
  EXPECT_EQ(session.screen(),
            "\n ++> Warning: A vertical translation of amount  30.00 has carried\n"
            "     fairlead number  1 outside the bounds of the specified vertical\n"
            "     interpolation span. This may lead to interpolation errors.\n"
            "     Consider increasing the vertical interpolation span.\n\n"
            "\a\n Enter \"A\" to abort or Press <RETURN> to continue: \n");
}

TEST(Widening, NothingForNoCount) {
  const float x[2] = {1.5f, 2.5f};
  double y[2] = {7, 7};
  DOBLEP(x, y, 0);
  EXPECT_EQ(y[0], 7.0);
  DOBLEP(x, y, 2);
  EXPECT_EQ(y[1], 2.5);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// FMRDP2 against FMOOR2 on the same pose: the same loads without a reference
// heading; with one, FMOOR2 turns a plan rotation axis by it and FMRDP2 does
// not, so a roll turns the two about different axes.
TEST_F(Stiffness, DoubleSweepTakesTheAxisAsPassed) {
  build(5, 40);
  const LINCOM& L = lincom;
  std::vector<double> anc(L.ANCDST.size()), ten(L.TOPTEN.size()), ang(L.TOPANG.size()), hl(90);
  std::vector<double> dep(150), ranc(150), rancp(150), zancp(150), anglep(150), rfld(450);
  DOBLEP(L.ANCDST.data(), anc.data(), static_cast<std::int32_t>(anc.size()));
  DOBLEP(L.TOPTEN.data(), ten.data(), static_cast<std::int32_t>(ten.size()));
  DOBLEP(L.TOPANG.data(), ang.data(), static_cast<std::int32_t>(ang.size()));
  DOBLEP(L.HLOD.data(), hl.data(), 90);
  DOBLEP(tpcm.ANGDEP.data(), dep.data(), 150);
  DOBLEP(L.RANC.data(), ranc.data(), 150);
  DOBLEP(tpcm.RFLD.data(), rfld.data(), 450);
  const MooringTablesDP tdp{hl.data(), L.MIDLYR, L.DLAYER, tpcm.NLAYER, tpcm.ZSPAN, anc.data(), ten.data(), ang.data(),
                            90};
  const MooringLinesDP ldp{dep.data(), anglep.data(), ranc.data(), rancp.data(), zancp.data(), rfld.data(),
                           L.LINEID.data(), 1, 4, kNoLineGeometry, 0};
  std::array<float, kMaxLines> th{}, tz{}, tt{}, ta{}, bl{}, ba{}, e{}, rp{}, zp{}, ap{};
  const MooringLines lines{tpcm.ANGDEP.data(), ap.data(), L.RANC.data(), rp.data(), zp.data(), tpcm.RFLD.data(),
                           L.LINEID.data(), 1, 4, kNoLineGeometry, 0, th.data(), tz.data(), tt.data(), ta.data(), bl.data(),
                           ba.data(), e.data()};
  const MooringTables tables = run_mooring_tables();
  auto compare = [&](float heading) {
    MooringWarning w1{0, 0, platform::kDiagnosticsUnit, 5}, w2 = w1;
    MooringLoads single{};
    MooringLoadsDP twin{};
    FMOOR2(single, MooringPose{{2, 1}, heading, heading, 0, {1, 0, 0}, 3, 1}, {}, tables, lines, {0, 0, 20, 0, 0, 20},
           w1);
    FMRDP2(twin, MooringPoseDP{{2, 1}, heading, heading, 0, {1, 0, 0}, 3, 1}, {}, tdp, ldp, {0, 0, 20, 0, 0, 20}, w2);
    return std::array<double, 3>{single.TGXMOR - twin.TGXMOR, single.TGYMOR - twin.TGYMOR,
                                 std::fabs(single.TGXMOR) + std::fabs(single.TGYMOR)};
  };
  const auto same = compare(0.0f);
  EXPECT_NEAR(same[0], 0.0, 1e-4 * same[2]);
  EXPECT_NEAR(same[1], 0.0, 1e-4 * same[2]);
  const auto turned = compare(0.5f);
  EXPECT_GT(std::fabs(turned[0]) + std::fabs(turned[1]), 0.05 * turned[2]);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
