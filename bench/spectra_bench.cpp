// Timing of the spectral kernels of the vessel passes on a grid of 100
// periods: the moments, the spectrum builder, the response spectrum of one
// degree of freedom with forward speed, and the user transfer functions of
// one heading.
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/moments.hpp"
#include "spectra/usrrao.hpp"
#include "spectra/wvspec.hpp"
#include "util/waves.hpp"

namespace {

using namespace harlox;

// 100 periods from 3 s at 0.25 s, 500 ft of water, the grid in the store.
void grid() {
  tpcm.NWP = 100;
  tpcm.DEPTH = 500.0f;
  tpcm.EDUNIT = 6;
  for (int i = 1; i <= 100; ++i) tpcm.T(i) = 3.0f + 0.25f * static_cast<float>(i - 1);
  lay_out_response_store();
  wavcom.G = 32.152f;
  wavcom.TS = 3.0f;
  wavcom.DT = 0.25f;
  wavcom.NW = 99;
  himem.WCONST = std::sqrt(tpcm.DEPTH / wavcom.G);
  for (int i = 1; i <= 100; ++i) {
    const float w = 6.2831855f / tpcm.T(i);
    wavcom.W(i) = w;
    wavcom.W2(i) = w * w;
    himem.RLDUM(kLcnw + i - 1) = w;
    himem.RLDUM(kLcnw2 + i - 1) = w * w;
    float kh = 0.0f;
    WAVVEC(himem.WCONST * w, kh);
    himem.RLDUM(kLcnwk + i - 1) = kh / tpcm.DEPTH;
  }
}

void BM_SMPINT(benchmark::State& state) {
  grid();
  std::vector<float> s(100, 1.0f);
  float m0 = 0.0f;
  float m2 = 0.0f;
  for (auto _ : state) {
    SMPINT(s.data(), m0, m2);
    benchmark::DoNotOptimize(m0);
    benchmark::DoNotOptimize(m2);
  }
}
BENCHMARK(BM_SMPINT);

// Type 2 (a JONSWAP of fixed shape) and type 10 (TMA: a root search per
// point and the general JONSWAP's area).
void BM_WVSPEC(benchmark::State& state) {
  grid();
  tpcm.JONGAM = 3.3f;
  tpcm.JONPL = 0.07f;
  tpcm.JONPG = 0.09f;
  const std::int32_t type = static_cast<std::int32_t>(state.range(0));
  std::vector<float> s(100, 0.0f);
  for (auto _ : state) {
    float hs = 10.0f;
    float tp = 10.0f;
    float wp = 0.0f;
    float kp = 0.0f;
    WVSPEC(type, s.data(), hs, tp, wp, kp, 0);
    benchmark::DoNotOptimize(s.data());
  }
}
BENCHMARK(BM_WVSPEC)->Arg(kSpectrumMeanJonswap)->Arg(kSpectrumTmaShallowWater);

void BM_STATCM_with_speed(benchmark::State& state) {
  grid();
  wavcom.IRAO = 1;
  himem.RAOANG(1) = 180.0f;
  tpcm.v1.VFWD = 10.0f;
  himem.LFRFLG = 0;
  for (int i = 1; i <= 100; ++i) {
    himem.RLDUM(kLcnpsd + i - 1) = 1.0f;
    himem.CXDUM(kLcnhv + i - 1) = std::complex<float>(1.0f / static_cast<float>(i), 0.5f);
  }
  for (auto _ : state) {
    STATCM(kLcnhv, kLcnpsd, kLcnsig);
    benchmark::DoNotOptimize(himem.RLDUM(kLcnsig));
  }
}
BENCHMARK(BM_STATCM_with_speed);

// One heading of a 121 x 37 user table, after the first call has read it.
void BM_USRRAO_per_heading(benchmark::State& state) {
  grid();
  const auto path = std::filesystem::temp_directory_path() / "brao.txt";
  {
    std::ofstream f(path);
    f << "121 37\n";
    for (int a = 0; a < 37; ++a) {
      f << 10.0f * static_cast<float>(a) << "\n";
      for (int k = 0; k < 121; ++k) {
        f << 0.2f + 0.02f * static_cast<float>(k);
        for (int d = 0; d < 12; ++d) f << " " << 0.1f * static_cast<float>(d + 1);
        f << "\n";
      }
    }
  }
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::current_path(path.parent_path());
  wavcom.IRAO = 1;
  himem.RAOANG(1) = 45.0f;
  USRRAO("brao.txt");
  for (auto _ : state) {
    USRRAO("brao.txt");
    benchmark::DoNotOptimize(himem.CXDUM(kLcnhv));
  }
  std::filesystem::current_path(here);
  std::filesystem::remove(path);
}
BENCHMARK(BM_USRRAO_per_heading);

}  // namespace
