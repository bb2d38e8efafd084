// Timing of the weathervane heading search of a single-point mooring on a
// fixture environment (wind, current and a user force on a barge, the
// responses stood in by a no-op update): 180 windows of root search of the
// yaw moment. The search must not allocate.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "../tests/statics/single_point_case.hpp"
#include "allocation_count.hpp"
#include "records/equilb.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "statics/spmeqb.hpp"

namespace {

using namespace harlox;

// The barge of the single-point tests with wind, current and a user force.
void fixture_environment() {
  testing::metric_barge();
  TPCM& t = tpcm;
  VesselBlock& v = t.v1;
  wavcom.RHOAIR = 0.128f;
  v.XWNDAR = 500.0f;
  v.YWNDAR = 2000.0f;
  v.WNDFAC = 1.0f;
  v.LWBARG = 0x333;  // barge wind
  v.LCBARG = 0x777;  // cylinder current
  v.XSALM = 45.0f;
  equilb.YAWARM = 45.0f;
  t.LWIND = 1;
  t.WNDSPD = 40.0f;
  t.WNDHDG = 30.0f;
  t.LCURNT = 1;
  t.LCSTCR = 1;
  t.CURSPD = 2.0f;
  t.CURHDG = 100.0f;
  v.AUXFRC = 1;
  v.XVFRC = 5.0f;
  v.YVFRC = -3.0f;
  equilb.FEXTRN = 5.8309519f;
  equilb.PHIFEX = -0.5404195f;
}

void BM_PNTEQB(benchmark::State& state) {
  fixture_environment();
  FArray<float, kMaxHeadingRoots> ENERGY{}, TANGLE{}, SLMANG{};
  FArray<std::int32_t, kMaxHeadingRoots> LSTABL{};
  std::int32_t ISTAB = 0;
  const std::int32_t screen = platform::kScreenUnit, neweql = 0;
  float heading = 0.0f;
  PNTEQB(heading, ENERGY, TANGLE, LSTABL, ISTAB, SLMANG, screen, neweql);
  const std::size_t before = bench::allocations.load();
  PNTEQB(heading, ENERGY, TANGLE, LSTABL, ISTAB, SLMANG, screen, neweql);
  if (bench::allocations.load() != before) state.SkipWithError("the heading search allocated");
  for (auto _ : state) {
    heading = 0.0f;
    PNTEQB(heading, ENERGY, TANGLE, LSTABL, ISTAB, SLMANG, screen, neweql);
    benchmark::DoNotOptimize(heading);
  }
}
BENCHMARK(BM_PNTEQB)->Unit(benchmark::kMillisecond);

}  // namespace
