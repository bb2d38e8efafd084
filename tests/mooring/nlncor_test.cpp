// The nonlinear excursion by equal stored energy against tables of known
// form: a linear spring's own table gives the linear excursion back, a
// stiffening one less, a softening one more; the side of the lookup, the
// offset-table form, the table's end and an energy beyond it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "mooring/nlncor.hpp"
#include "records/ergcom.hpp"
#include "platform/units.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// Energy at n points x = (i - i0) dx, i = 1..n.
std::vector<float> table(int n, int i0, float dx, const std::function<double(double)>& energy) {
  std::vector<float> e(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) e[static_cast<std::size_t>(i - 1)] = static_cast<float>(energy((i - i0) * dx));
  return e;
}

struct Correction {
  float dx = 0;
  std::int32_t MIN = 0;
};

Correction correct(const std::vector<float>& erg, float step, float dxlin, float K, float eqloff = 1.0f,
                   const float* offsets = nullptr, std::int32_t unit = platform::kScreenUnit) {
  Correction c;
  const float spacing[1] = {step};
  const float fenv = 0;
  NLNCOR(erg.data(), 0.0f, offsets ? offsets : spacing, dxlin, c.dx, K, fenv, eqloff,
         static_cast<std::int32_t>(erg.size()), c.MIN, offsets ? 1 : 0, unit);
  return c;
}

constexpr float kK = 2.0f;
double spring(double x) { return 0.5 * kK * x * x; }

TEST(EnergyCorrection, LinearSpringGivesTheLinearExcursion) {
  const auto erg = table(30, 1, 1.0f, spring);
  for (float x : {3.4f, 7.3f, 19.9f}) {
    EXPECT_NEAR(correct(erg, 1.0f, x, kK).dx, x, 0.05f) << x;  // linear interpolation of x^2
  }
}

TEST(EnergyCorrection, StiffeningLessSofteningMore) {
  const auto stiff = table(30, 1, 1.0f, [](double x) { return spring(x) + 0.002 * x * x * x * x; });
  const auto soft = table(30, 1, 1.0f, [](double x) { return spring(x) - 0.0005 * x * x * x * x; });
  const float x = 10.0f;
  const float less = correct(stiff, 1.0f, x, kK).dx;
  const float more = correct(soft, 1.0f, x, kK).dx;
  EXPECT_LT(less, x - 0.5f);
  EXPECT_GT(more, x + 0.2f);
  // Where the stiffening table holds the same energy: x^2 + 0.002 x^4 = 100.
  const double root = std::sqrt((-1 + std::sqrt(1 + 4 * 0.002 * 100)) / (2 * 0.002));
  EXPECT_NEAR(less, root, 0.03);
}

// Within the two intervals next to the equilibrium the table cannot resolve
// the energy: the linear excursion stands; none gives none.
TEST(EnergyCorrection, NearTheEquilibrium) {
  const auto erg = table(30, 1, 1.0f, [](double x) { return 3 * x * x; });  // not the spring's own
  EXPECT_EQ(correct(erg, 1.0f, 1.7f, kK).dx, 1.7f);
  EXPECT_EQ(correct(erg, 1.0f, 0.0f, kK).dx, 0.0f);
}

// Equilibrium in the middle: an excursion against the table's direction is
// looked up toward decreasing index, the sign that of the excursion; a
// negative equilibrium offset turns the sides round.
TEST(EnergyCorrection, SidesOfTheEquilibrium) {
  const auto erg = table(21, 11, 1.0f, spring);
  const Correction down = correct(erg, 1.0f, -6.4f, kK);
  EXPECT_NEAR(down.dx, -(6 + (40.96 - 36) / 13.0), 1e-5);
  EXPECT_EQ(down.MIN, 4);
  const Correction turned = correct(erg, 1.0f, 6.4f, kK, -3.0f);
  EXPECT_NEAR(turned.dx, 6 + (40.96 - 36) / 13.0, 1e-5);
  const Correction up = correct(erg, -1.0f, 6.4f, kK);  // the spacing's sign does not count
  EXPECT_NEAR(up.dx, 6 + (40.96 - 36) / 13.0, 1e-5);
  EXPECT_EQ(up.MIN, 17);
}

// The offset-table form takes the offsets, and their sign, from the table.
TEST(EnergyCorrection, OffsetTableForm) {
  const auto erg = table(21, 11, 1.0f, spring);
  std::vector<float> offsets(21);
  for (int i = 1; i <= 21; ++i) offsets[static_cast<std::size_t>(i - 1)] = 100.0f - 2.0f * static_cast<float>(i);
  // Offsets fall with the index: toward increasing index the offset drops.
  const Correction c = correct(erg, 0, 6.4f, kK, 1.0f, offsets.data());
  EXPECT_NEAR(c.dx, -2 * (6 + (40.96 - 36) / 13.0), 1e-4);
}

// An energy equal to the last point's uses the last interval, and an
// interval of equal end energies gives its near end: nothing is read past
// the table and nothing divides by zero.
TEST(EnergyCorrection, EndOfTheTable) {
  const auto erg = table(6, 1, 1.0f, spring);  // 0, 1, 4, 9, 16, 25
  EXPECT_NEAR(correct(erg, 1.0f, 5.0f, kK).dx, 5.0f, 1e-6f);
  const std::vector<float> flat{0, 1, 4, 9, 9};
  EXPECT_EQ(correct(flat, 1.0f, 3.0f, kK).dx, 3.0f);
  // The equilibrium at the last point, an excursion toward it.
  const std::vector<float> last{25, 16, 9, 4, 1, 0};
  EXPECT_EQ(correct(last, 1.0f, 0.0f, kK).dx, 0.0f);
}

// The excursion stage's call: the surge table of ERGCOM with its step,
// equilibrium energy, spring and static offset.
TEST(EnergyCorrection, SurgeTableOfTheEnergyRecord) {
  ERGCOM& e = ergcom;
  for (int i = 1; i <= 40; ++i) e.SRGERG(i) = static_cast<float>(spring(-0.5 * (i - 1)));
  e.DXSRG = -0.5f;
  e.EQBSRG = 0;
  e.SPRNGX = kK;
  e.SRGOFF = -3.0f;
  float dx = 0;
  std::int32_t m = 0;
  const float fenv = 0;
  NLNCOR(e.SRGERG.data(), e.EQBSRG, &e.DXSRG, -6.0f, dx, e.SPRNGX, fenv, e.SRGOFF, 40, m, 0, platform::kScreenUnit);
  EXPECT_NEAR(dx, -6.0f, 1e-4f);
  EXPECT_EQ(m, 13);
}

// An energy beyond the table on its side: the message, a wait for a key
// (none in a silent run) and the error stop.
TEST(EnergyCorrection, BeyondTheTableStops) {
  const auto erg = table(10, 1, 1.0f, spring);
  testing::ConsoleSession session{{""}};
  EXPECT_EQ(testing::stop_status([&] { correct(erg, 1.0f, 12.0f, kK); }), platform::kExitError);
  EXPECT_EQ(session.screen(), " ++> Nonzero IER =  2 in NLNCOR\n     Press <RETURN> to continue\n\n");
  EXPECT_EQ(session.keys_left(), 0u);
  session.keyboard({});
  platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                         platform::Disp::Replace);
  EXPECT_EQ(testing::stop_status([&] { correct(erg, 1.0f, 12.0f, kK, 1.0f, nullptr, platform::kDiagnosticsUnit); }),
            platform::kExitError);
  EXPECT_EQ(testing::ConsoleSession::read_file(session.dir() / "Diagnostics.ktxt"),
            " ++> Nonzero IER =  2 in NLNCOR\n     Press <RETURN> to continue\n");
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
