// Benchmark of the node evaluation of the node tension tables: one line of
// 25 elastic elements re-solved for its node slopes and tensions, from a
// top-slope estimate 10 % off the solution, as the tables do for every state
// of every printed line.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "linedyn/node_tensions.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "state/reset.hpp"

#include "allocation_count.hpp"

namespace {

using namespace harlox;

constexpr std::int32_t kElements = 25;

// 25 elements of 40 ft, chain-weight 0.05 with a lighter middle third,
// slightly elastic, on a solid seabed.
void long_line() {
  TPCM& t = tpcm;
  t.NELEM(1) = kElements;
  t.ANCTYP(1) = 1;
  for (std::int32_t e = 1; e <= kElements; ++e) {
    t.SLEN(e, 1) = 40.0f;
    t.WETWT(e, 1) = (e > 8 && e <= 16) ? 0.02f : 0.05f;
    t.ALPHA(1, e, 1) = 1e-5f;
  }
  lincom.ITYP = 1;
}

void BM_NODE_EVAL(benchmark::State& state) {
  reset_all_state();
  long_line();
  float slope[26], tension[26];
  const float unused = 0.0f, span = 300.0f, H = 100.0f;
  float estimate = 0.5f;
  NODE_EVAL(unused, span, H, estimate, slope, tension);
  if (!(tension[0] > tension[kElements] && slope[0] > 0.0f)) state.SkipWithError("the line was not solved");
  const float start = 1.1f * slope[0];
  const AllocationCount count;
  for (auto _ : state) {
    estimate = start;
    NODE_EVAL(unused, span, H, estimate, slope, tension);
    benchmark::DoNotOptimize(tension[0]);
  }
  count.report(state);
}
BENCHMARK(BM_NODE_EVAL)->Unit(benchmark::kMicrosecond);

}  // namespace
