// The heap-allocation count of a benchmark program: this header replaces the
// global allocation functions, so a program includes it from its one source
// file. AllocationCount reports the allocations per iteration as the counter
// "allocs".
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<std::size_t> g_allocations{0};
}  // namespace bench

// The replaced allocation functions pair malloc with free; g++ cannot see
// that through the library's inlined containers and warns about a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace bench {

struct AllocationCount {
  std::size_t start = g_allocations.load();
  void report(benchmark::State& state) const {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - start),
                                                  benchmark::Counter::kAvgIterations);
  }
};

}  // namespace bench
