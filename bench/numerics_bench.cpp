// Timing of the numerical kernels that the analysis calls in its inner loops.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "util/matrix.hpp"
#include "util/special.hpp"
#include "util/tables.hpp"
#include "util/waves.hpp"

namespace {

using namespace harlox;

// J_n(x) for the orders and arguments of the diffraction and drift terms.
void BM_BESJ(benchmark::State& state) {
  const int32_t n = static_cast<int32_t>(state.range(0));
  const float x = static_cast<float>(state.range(1)) / 10.0f;
  const float d = 1e-6f;
  float bj = 0.0f;
  int32_t ier = 0;
  for (auto _ : state) {
    BESJ(x, n, bj, d, ier);
    benchmark::DoNotOptimize(bj);
    benchmark::DoNotOptimize(ier);
  }
}
BENCHMARK(BM_BESJ)->Args({0, 10})->Args({1, 50})->Args({2, 150})->Args({10, 300})->Args({1, 800});

// One column of a line-force table: 90 rising rows, searched at values spread
// over the table.
std::array<float, 2 * kLayerStride> layered_table() {
  std::array<float, 2 * kLayerStride> w{};
  for (int i = 0; i < kLayerStride; ++i) {
    w[i] = 10.0f * static_cast<float>(i) + 0.001f * static_cast<float>(i * i);
    w[i + kLayerStride] = 1.05f * w[i] + 2.0f;  // the layer above
  }
  return w;
}

void BM_BSRCH(benchmark::State& state) {
  const auto w = layered_table();
  const int32_t nwp = kLayerStride;
  float wp = 0.0f;
  int32_t ier = 0;
  int32_t min = 0;
  for (auto _ : state) {
    wp = wp + 7.3f;
    if (wp > 900.0f) wp = wp - 900.0f;
    BSRCH(w.data(), wp, ier, min, nwp);
    benchmark::DoNotOptimize(min);
    benchmark::DoNotOptimize(ier);
  }
}
BENCHMARK(BM_BSRCH);

// The same table searched between two fairlead-height layers.
void BM_BSRCHQ(benchmark::State& state) {
  const auto w = layered_table();
  const int32_t nwp = kLayerStride;
  const float dellay = 0.37f;
  float wp = 0.0f;
  int32_t ier = 0;
  int32_t min = 0;
  for (auto _ : state) {
    wp = wp + 7.3f;
    if (wp > 900.0f) wp = wp - 900.0f;
    BSRCHQ(w.data(), dellay, wp, ier, min, nwp);
    benchmark::DoNotOptimize(min);
    benchmark::DoNotOptimize(ier);
  }
}
BENCHMARK(BM_BSRCHQ);

// A line-table lookup as the analysis makes it: search between two layers,
// then interpolate a second layered column at the value found.
void BM_BSRCHQ_INTRPQ(benchmark::State& state) {
  const auto w = layered_table();
  std::array<float, 2 * kLayerStride> t{};
  for (int i = 0; i < 2 * kLayerStride; ++i) t[i] = 0.5f * w[i] + 3.0f;
  const int32_t nwp = kLayerStride;
  const float dellay = 0.37f;
  float wp = 0.0f;
  float tension = 0.0f;
  int32_t ier = 0;
  int32_t min = 0;
  for (auto _ : state) {
    wp = wp + 7.3f;
    if (wp > 900.0f) wp = wp - 900.0f;
    BSRCHQ(w.data(), dellay, wp, ier, min, nwp);
    INTRPQ(w.data(), t.data(), wp, tension, min, dellay);
    benchmark::DoNotOptimize(tension);
  }
}
BENCHMARK(BM_BSRCHQ_INTRPQ);

// Dimensionless wave number over the frequency grid of a sea spectrum.
void BM_WAVVEC(benchmark::State& state) {
  float omega = 0.05f;
  float kh = 0.0f;
  for (auto _ : state) {
    omega = omega + 0.037f;
    if (omega > 4.0f) omega = 0.05f;
    WAVVEC(omega, kh);
    benchmark::DoNotOptimize(kh);
  }
}
BENCHMARK(BM_WAVVEC);

// Inversion of a 6 x 6 rigid-body matrix (diagonally dominant, symmetric).
void BM_MINV(benchmark::State& state) {
  constexpr int32_t n = 6;
  std::array<float, n * n> base{};
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      base[j * n + i] = i == j ? 10.0f + static_cast<float>(i) : 1.0f / static_cast<float>(1 + i + j);
    }
  }
  std::array<float, n * n> a{};
  std::array<int32_t, n> l{};
  std::array<int32_t, n> m{};
  float d = 0.0f;
  for (auto _ : state) {
    a = base;
    MINV(a.data(), n, d, l.data(), m.data());
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_MINV);

}  // namespace
