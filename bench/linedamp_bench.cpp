// Timing of the line damping and line drag of the slow modes: one element's
// drag integrals, the drag-linearisation integral, the element loop of a
// line, and what the time-domain export spends per map point of a one-line
// tow (three damping calls with the fairlead loads on the first, three drag
// and virtual-mass calls). Each benchmark also counts the heap allocations
// made per iteration (the counter "allocs"); the element loop makes none.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "lines/lindrv.hpp"
#include "lines/mrstat.hpp"
#include "lowfreq/elmdmp.hpp"
#include "lowfreq/ldamp.hpp"
#include "lowfreq/line_steps.hpp"
#include "lowfreq/qdamp.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/endcom.hpp"
#include "records/lincom.hpp"
#include "records/localc.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"

#include "allocation_count.hpp"

namespace {

using namespace harlox;
using cf = std::complex<float>;

constexpr int kWaveFrequencies = 30;

// A silent one-line tow: a 3000 ft line of wire, chain and wire with drag
// and added mass in 900 ft of water, its tables and derivative tables, and
// the tug's motion file (one heading, 30 wave frequencies) in a scratch
// folder that becomes the current one.
void one_line_tow() {
  reset_tpcm();
  reset_lincom();
  reset_catcom();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "linedamp_bench";
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  tpcm.CREATR = kCreatorSpreadMooring;
  tpcm.DWATR = 64.0f;
  tpcm.DEPTH = 900.0f;
  tpcm.EDUNIT = platform::kDiagnosticsUnit;
  tpcm.IUNIT = platform::kDiagnosticsUnit;
  tpcm.v1.DRAFT = 40.0f;
  tpcm.v1.TLOAD = 600.0f;
  tpcm.v1.HMIN = 1.0f;
  tpcm.v1.NTAB = 90;
  tpcm.NLAYER = 1;
  tpcm.LODTYP = 3;
  tpcm.NTYP = 1;
  tpcm.NLIN = 1;
  tpcm.NELEM(1) = 3;
  for (std::int32_t e = 1; e <= 3; ++e) {
    const bool chain = e == 2;
    tpcm.SLEN(e, 1) = chain ? 1800.0f : 600.0f;
    tpcm.WETWT(e, 1) = chain ? 0.1f : 0.02f;
    tpcm.DRYWT(e, 1) = chain ? 0.115f : 0.025f;
    tpcm.ALPHA(1, e, 1) = chain ? 5e-5f : 2e-4f;
    tpcm.DIAM(e, 1) = chain ? 4.0f : 2.5f;
    tpcm.COFDMT(e, 1) = 1.2f;
    tpcm.COFMST(e, 1) = 1.0f;
  }
  tpcm.ANCTYP(1) = 1;
  tpcm.ANCHGT(1) = 900.0f;
  tpcm.LINTYP(++tpcm.NLINE(1), 1) = 1;
  tpcm.RFLD(1, 1) = 100.0f;
  tpcm.RFLD(3, 1) = 30.0f;
  tpcm.HTENS(1) = 100.0f;
  set_run_gravity();
  auto& u = platform::units();
  if (!u.connected(platform::kDiagnosticsUnit)) {
    u.open(platform::kDiagnosticsUnit, (dir / "diagnostics.ktxt").string(), platform::Form::Formatted,
           platform::Disp::Replace);
  }
  MRSTAT();
  std::array<float, kMaxLines> zeros{};
  LINDRV(lincom.RANC.data(), zeros.data());
  lincom.RANCP(1) = lincom.RANC(1);
  tpcm.CREATR = kCreatorHarlox;
  tpcm.v1.IANC = 1;
  tpcm.LRANDM = 1;
  tpcm.NWP = kWaveFrequencies;
  tpcm.DURATN = 3.0f;

  std::ofstream f(dir / "TUGSTERN", std::ios::binary | std::ios::trunc);
  auto put = [&](auto x) { f.write(reinterpret_cast<const char*>(&x), 4); };
  put(std::int32_t{1});
  put(0.0f);
  put(std::int32_t{0});
  for (std::int32_t w : {1, 0, 0, 1}) put(w);
  put(0.0f);
  for (int k = 0; k < kWaveFrequencies * 18; ++k) put(0.1f);
  for (float s : {3.0f, 0.0f, 0.0f, 10.0f, 0.0f, 0.0f, 0.0f}) put(s);
  for (float s : {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.3f, 1.5f, 0.9f}) put(s);
}

// One element's drag integrals at 19 points.
void BM_ELMDMP(benchmark::State& state) {
  one_line_tow();
  LINCOM& L = lincom;
  L.ITYP = 1;
  L.DPHLD = L.HMEAN = 100.0f;
  L.DPHLD2 = (1.0 + L.DHFRAC) * L.DPHLD;
  const cf top{0.3f, 0.0f}, up{1.0f, 0.0f}, zero{};
  float d = 0, d2 = 0;
  const AllocationCount count;
  for (auto _ : state) {
    ELMDMP(1000.0, 0.75, 0.0, d, d2, 19, top, zero, zero, up, top, zero, zero, up, 2, 0);
    benchmark::DoNotOptimize(d);
  }
  count.report(state);
}
BENCHMARK(BM_ELMDMP);

// The drag-linearisation integral by quadrature.
void BM_DMPINT(benchmark::State& state) {
  localc.DELTA() = 1.0f;
  localc.RNOVR2() = 1.5f;
  float Y = 0;
  const AllocationCount count;
  for (auto _ : state) {
    DMPINT(Y, platform::kDiagnosticsUnit);
    benchmark::DoNotOptimize(Y);
  }
  count.report(state);
}
BENCHMARK(BM_DMPINT);

// The element loop of the tow's line for surge.
void BM_ElementLoop(benchmark::State& state) {
  one_line_tow();
  float g = 0, h = 0;
  LDAMP2(1, g, h);  // leaves the line's work state and statistics
  const WaveEndMotion wave = wave_end_motion(1);
  const SlowEndMotion slow = slow_end_motion(1, 1, 0.0f, 0.0f);
  const AllocationCount count;
  for (auto _ : state) {
    ElementSums s = element_sums(1, wave, slow);
    benchmark::DoNotOptimize(s);
  }
  count.report(state);
}
BENCHMARK(BM_ElementLoop);

// One map point of the export: surge, sway and yaw damping, the fairlead
// loads written on the first call (budget 1 ms).
void BM_LDAMP_MapPoint(benchmark::State& state) {
  one_line_tow();
  constexpr std::int32_t kMapUnit = 30;
  platform::units().open(kMapUnit, "Fairlead_Load_Map.tdax", platform::Form::Formatted, platform::Disp::Replace);
  float g = 0, h = 0;
  const AllocationCount count;
  for (auto _ : state) {
    for (std::int32_t mode = 1; mode <= 3; ++mode) {
      LDAMP(lincom.RANCP.data(), lincom.ANGDPP.data(), mode, g, h, 0, kMapUnit, mode == 1 ? 1 : 0);
    }
    benchmark::DoNotOptimize(g);
  }
  count.report(state);
  platform::units().close(kMapUnit);
}
BENCHMARK(BM_LDAMP_MapPoint)->Unit(benchmark::kMicrosecond);

// One map point of the export: surge, sway and yaw drag and virtual mass
// (budget 0.3 ms).
void BM_QDAMP_MapPoint(benchmark::State& state) {
  one_line_tow();
  float d = 0, ml = 0, mt = 0, mo = 0, sys = 0;
  const float heading = 0.0f;
  const AllocationCount count;
  for (auto _ : state) {
    for (std::int32_t mode = 1; mode <= 3; ++mode) {
      QDAMP(lincom.RANCP.data(), lincom.ANGDPP.data(), mode, d, heading, 0, ml, mt, mo, sys, 1);
    }
    benchmark::DoNotOptimize(sys);
  }
  count.report(state);
}
BENCHMARK(BM_QDAMP_MapPoint)->Unit(benchmark::kMicrosecond);

}  // namespace
