// Timing of the vertical-line solve: the 64-bit root finder on the residual
// of a taut three-element line (chain, wire, chain), as the line property
// help and the line tables run it. A solve must not allocate.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "pages/tendon.hpp"
#include "records/dummy2.hpp"
#include "records/tpcm.hpp"
#include "util/rootdp.hpp"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Every allocation of the program is counted. Kept out of line, so that the
// compiler does not pair an inlined free() with a new-expression.
[[gnu::noinline]] void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace harlox;

constexpr double kSpan = 1500.0;
constexpr double kLowerSublines = 700.0;

// The line the residual reads: 1500 ft from fairlead to anchor, 400 kips on
// top, a chain of unknown length over 400 ft of wire and 300 ft of chain.
void set_up_line() {
  reset_tpcm();
  reset_dummy2();
  tpcm.NELEM(1) = 3;
  DUMMY2& d = dummy2;
  d.ITYP = 1;
  d.DELTAZ = kSpan;
  d.TOPTEN = 400.0;
  const double lengths[3] = {0.0, 400.0, 300.0};
  const double weights[3] = {0.0782, 0.03, 0.0782};
  const double alphas[3][3] = {{9.77e-6, 0.0, 0.0}, {1.3e-5, 1e-9, 0.0}, {9.77e-6, 0.0, 0.0}};
  for (int i = 1; i <= 3; ++i) {
    d.SLENDP(i) = lengths[i - 1];
    d.WETWDP(i) = weights[i - 1];
    for (int k = 1; k <= 3; ++k) d.ALPHDP(k, i) = alphas[i - 1][k - 1];
  }
}

struct Solve {
  double x = 0.0, f = 0.0;
  std::int32_t ier = 0, steps = 0;
};

Solve solve() {
  Solve s;
  const double xli = 1.1 * (kSpan - kLowerSublines);
  const double xri = 0.0;
  const double eps = 1e-17 * kSpan;
  RTMIDP(s.x, s.f, DVSTER, xli, xri, eps, 100, s.ier, s.steps);
  return s;
}

void BM_RTMIDP_DVSTER(benchmark::State& state) {
  set_up_line();
  const long before = allocations.load();
  const Solve first = solve();
  if (allocations.load() != before) state.SkipWithError("a solve allocated");
  if (first.ier != 0) state.SkipWithError("the solve did not converge");
  for (auto _ : state) {
    Solve s = solve();
    benchmark::DoNotOptimize(s);
  }
  state.counters["steps"] = first.steps;
}
BENCHMARK(BM_RTMIDP_DVSTER);

void BM_DVSTER(benchmark::State& state) {
  set_up_line();
  double l1 = 500.0;
  for (auto _ : state) {
    l1 = l1 == 500.0 ? 501.0 : 500.0;
    double arg = l1;
    benchmark::DoNotOptimize(DVSTER(arg));
  }
}
BENCHMARK(BM_DVSTER);

}  // namespace
