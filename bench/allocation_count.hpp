// Heap allocations counted for the benchmarks: the replaced global
// allocation functions count every call, and AllocationCount reports the
// allocations per iteration beside the timing (the counter "allocs").
// Included by one source file of a benchmark program only.
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

inline std::atomic<std::size_t> g_allocations{0};

// The replaced allocation functions pair malloc with free; g++ cannot see
// that through the library's inlined containers and warns about a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

// Allocations per iteration, reported beside the timing.
struct AllocationCount {
  std::size_t start = g_allocations.load();
  void report(benchmark::State& state) const {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - start),
                                                  benchmark::Counter::kAvgIterations);
  }
};

// The same count under the name the sweep benchmarks read before and after
// their loop.
namespace bench {
inline std::atomic<std::size_t>& allocations = g_allocations;
using ::AllocationCount;
}  // namespace bench
