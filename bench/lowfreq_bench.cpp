// Timing of the low-frequency solver's energy tables: the single-point
// tables of a barge on a linear towline (both energy measures over 90
// offsets) and ENFUNC's surge table of a four-line linear spread. Each
// benchmark counts the heap allocations made per iteration ("allocs").
#include <benchmark/benchmark.h>

#include "lowfreq/energy_tables.hpp"
#include "lowfreq/qdynam_work.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "state/reset.hpp"
#include "support/linear_line_tables.hpp"
#include "util/creator_codes.hpp"

#include "allocation_count.hpp"
#include "lowfreq/towline_case.hpp"

namespace {

using namespace harlox;

// The towline case with a surge deviation of 10 and peak factor 3.
void towline_case(QdynamWork& w) {
  reset_all_state();
  testing::barge_on_towline();
  tpcm.LEGACY_ID = 1;
  equilb.VARTOT() = 100.0f;
  equilb.FSGPKS() = 3.0f;
  equilb.FSGPQS() = 2.5f;
  ergcom.SPRNGX = testing::kTowK;
  ergcom.REQLIB = testing::kBargeOffset;
  w.GXENV = -testing::kTowLoad;
  w.GENV = testing::kTowLoad;
}

void BM_SinglePointTablesOnATowline(benchmark::State& state) {
  QdynamWork w;
  towline_case(w);
  const AllocationCount count;
  for (auto _ : state) {
    single_point_tables(w);
    benchmark::DoNotOptimize(ergcom.SRGERG(90));
  }
  count.report(state);
}
BENCHMARK(BM_SinglePointTablesOnATowline)->Unit(benchmark::kMicrosecond);

void BM_EnfuncFourLineSpread(benchmark::State& state) {
  reset_all_state();
  tpcm.CREATR = kCreatorSpreadMooring;
  tpcm.DEPTH = 100.0f;
  tpcm.NLAYER = 1;
  lincom.MIDLYR = 1;
  testing::linear_four_line_spread({100.0f, 2.0f, 1000.0f, 90, 10.0f, -300.0f});
  FArray<float, kEnergyPoints> E{};
  const AllocationCount count;
  for (auto _ : state) {
    float EQBERG = 0.0f, DRVALP = 0.0f;
    ENFUNC(E, 1, 100.0f, EQBERG, DRVALP, 0.0f, 4.0f, 0.0f, 0.0f);
    benchmark::DoNotOptimize(E(90));
  }
  count.report(state);
}
BENCHMARK(BM_EnfuncFourLineSpread)->Unit(benchmark::kMicrosecond);

}  // namespace
