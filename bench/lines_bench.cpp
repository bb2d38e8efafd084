// Timing of the line mechanics: one static line solution and its end
// distance, the zero-load line, one table lookup, the mooring forces of a
// twelve-line spread, and the whole line table stage with its reports off.
// Each benchmark also counts the heap allocations made per iteration (the
// counter "allocs"), which the hot paths keep at zero.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "lines/catenary.hpp"
#include "lines/fmoor2.hpp"
#include "lines/loadup.hpp"
#include "lines/mrstat.hpp"
#include "lines/solve.hpp"
#include "lines/vrtlin.hpp"
#include "platform/units.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"

#include "allocation_count.hpp"
#include "util/degrees.hpp"

namespace {

using namespace harlox;

// Line type t: n elements of one chain, split evenly, 3000 ft in 900 ft of
// water under the fairlead at 30 ft above the keel of a 40 ft draft.
void chain_type(std::int32_t t, std::int32_t n) {
  tpcm.NELEM(t) = n;
  for (std::int32_t e = 1; e <= n; ++e) {
    tpcm.SLEN(e, t) = 3000.0f / static_cast<float>(n);
    tpcm.WETWT(e, t) = e == 2 ? 0.03f : 0.1f;  // a lighter middle element
    tpcm.ALPHA(1, e, t) = 1e-5f;
    tpcm.ALPHA(2, e, t) = 1e-9f;
  }
  tpcm.ANCTYP(t) = 1;
  tpcm.ANCHGT(t) = 900.0f;
}

// A silent case of `types` types of 3 elements, one line each, or a spread of
// `lines` lines of type 1; its diagnostics go to a scratch file.
void stage_case(std::int32_t types, std::int32_t lines, std::int32_t layers) {
  reset_tpcm();
  reset_lincom();
  tpcm.CREATR = kCreatorSpreadMooring;
  tpcm.DWATR = 64.0f;
  tpcm.EDUNIT = platform::kDiagnosticsUnit;
  tpcm.IUNIT = platform::kDiagnosticsUnit;  // reports off: nothing but the title page
  tpcm.v1.DRAFT = 40.0f;
  tpcm.v1.TLOAD = 600.0f;
  tpcm.v1.HMIN = 1.0f;
  tpcm.v1.NTAB = 90;
  tpcm.NLAYER = layers;
  tpcm.ZSPAN = layers > 1 ? 40.0f : 0.0f;
  tpcm.LODTYP = 3;
  tpcm.NTYP = types;
  tpcm.NLIN = types > 1 ? types : lines;
  for (std::int32_t t = 1; t <= types; ++t) chain_type(t, 3);
  for (std::int32_t L = 1; L <= tpcm.NLIN; ++L) {
    const std::int32_t t = types > 1 ? L : 1;
    tpcm.LINTYP(++tpcm.NLINE(t), t) = L;
    const float a = 6.2831853f * static_cast<float>(L - 1) / static_cast<float>(tpcm.NLIN);
    tpcm.RFLD(1, L) = 100.0f * std::cos(a);
    tpcm.RFLD(2, L) = 30.0f * std::sin(a);
    tpcm.RFLD(3, L) = 30.0f;
    tpcm.ANGDEP(L) = a * kDegPerRad5;
    tpcm.HTENS(L) = 100.0f;
  }
  set_run_gravity();
  auto& u = platform::units();
  if (!u.connected(platform::kDiagnosticsUnit)) {
    u.open(platform::kDiagnosticsUnit, (std::filesystem::temp_directory_path() / "lines_bench_diagnostics.ktxt").string(),
           platform::Form::Formatted, platform::Disp::Replace);
  }
}

// The 3000 ft chain in n elements hanging 890 ft, its element weights and
// compliances scaled, and its solved top slope (the benchmarks' root).
float solved_chain(std::int32_t n) {
  reset_tpcm();
  reset_lincom();
  chain_type(1, n);
  LINCOM& L = lincom;
  L.ITYP = 1;
  L.DELTAZ = 890.0f;
  L.DPHLD = 100.0;
  SCLWLD(L.SCLWT.data(), tpcm.WETWT.at(1, 1), L.DPHLD, n);
  BETALD(tpcm.ALPHA.at(1, 1, 1), L.BETA.data(), L.DPHLD, n);
  float lo = 0.5f, hi = 3.0f;
  ITER8P(lo, hi);
  return hi;
}

// One catenary solution from the previous row's bracket and its end distance.
void BM_ITER8P_XDIST(benchmark::State& state) {
  const std::int32_t n = static_cast<std::int32_t>(state.range(0));
  const float root = solved_chain(n);
  LINCOM& L = lincom;
  const AllocationCount count;
  for (auto _ : state) {
    float t1 = 0.9f * root, t2 = 1.1f * root;
    ITER8P(t1, t2);
    double x = XDIST(L.SCLWT.data(), L.SECARR.data(), L.TMPTAN.data(), L.BETA.data(), n, n, 1, tpcm.SLEN.at(1, 1),
                     L.DSLOPE);
    benchmark::DoNotOptimize(x);
  }
  count.report(state);
}
BENCHMARK(BM_ITER8P_XDIST)->Arg(1)->Arg(3);

// One catenary solution of the 3000 ft chain in n elements, from the
// bracket the table build starts a row with: cold, the first row's
// [0.01, 100] x TLOAD/HMIN (600 load units over 1); warm, the next row's
// [0.5, 1] x the previous row's fairlead slope. "MoorDyn_ns" shows, for
// comparison, the time MoorDyn v2.7.1's Catenary() takes on this chain at
// its loosest accurate tolerance (1e-4).
void BM_ITER8P(benchmark::State& state) {
  const std::int32_t n = static_cast<std::int32_t>(state.range(0));
  const bool cold = state.range(1) != 0;
  const float root = solved_chain(n);
  constexpr float kLoadRatio = 600.0f;
  const float first = cold ? 0.01f * kLoadRatio : 0.5f * root;
  const float second = cold ? 100.0f * kLoadRatio : root;
  const AllocationCount count;
  for (auto _ : state) {
    float t1 = first, t2 = second;
    ITER8P(t1, t2);
    benchmark::DoNotOptimize(t2);
  }
  count.report(state);
  state.counters["MoorDyn_ns"] = 310.0;
}
BENCHMARK(BM_ITER8P)->ArgNames({"elements", "cold"})->Args({1, 0})->Args({1, 1})->Args({3, 0})->Args({3, 1});

void BM_VRTLIN(benchmark::State& state) {
  reset_tpcm();
  chain_type(1, 3);
  tpcm.v1.TLOAD = 600.0f;
  std::int32_t flag = 0;
  float d, top, T, grounded, bottom;
  const AllocationCount count;
  for (auto _ : state) {
    VRTLIN(890.0f, 1, flag, 210.0f, d, top, T, grounded, bottom);
    benchmark::DoNotOptimize(T);
  }
  count.report(state);
}
BENCHMARK(BM_VRTLIN);

// One lookup between layers (bicubic top tension) of a nine-layer table.
void BM_LOADUP(benchmark::State& state) {
  stage_case(1, 4, 9);
  MRSTAT();
  const LINCOM& L = lincom;
  const float x = 0.5f * (L.ANCDST(40, 5, 1) + L.ANCDST(41, 5, 1));
  float DELZ, DELLAY, H, T, V, A, B, G;
  std::int32_t MIN, IL;
  const AllocationCount count;
  for (auto _ : state) {
    LOADUP(x, 2.5f, 30.0f, 40.0f, 1, 9, L.DLAYER, L.MIDLYR, tpcm.ZSPAN, 90, L.HLOD.data(), tpcm.ANCHGT.data(),
           L.TOTWT.data(), L.ANCDST, L.TOPTEN, L.BOTLEN, L.TOPANG, L.BOTANG, DELZ, MIN, DELLAY, L.TT_SPLINE_DERIV,
           L.ZDIST_ARR.data(), H, T, V, A, B, G, IL, platform::kDiagnosticsUnit, 5);
    benchmark::DoNotOptimize(T);
  }
  count.report(state);
}
BENCHMARK(BM_LOADUP);

// The forces of a twelve-line spread in a rotated and displaced pose.
void BM_FMOOR2(benchmark::State& state) {
  stage_case(1, 12, 9);
  MRSTAT();
  std::array<float, kMaxLines> th{}, tz{}, tt{}, ta{}, bl{}, ba{}, e{}, rp{}, zp{}, ap{};
  const MooringLines lines{tpcm.ANGDEP.data(), ap.data(), lincom.RANC.data(), rp.data(), zp.data(), tpcm.RFLD.data(),
                           lincom.LINEID.data(), 1, 12, kNoLineGeometry, 0, th.data(), tz.data(), tt.data(), ta.data(), bl.data(),
                           ba.data(), e.data()};
  const MooringTables tables = run_mooring_tables();
  const MooringPose pose{{3.0f, -2.0f}, 0.0f, 0.0f, 1.5f, {0.2f, 0.1f, 0.97467943f}, 2.0f, 1.0f};
  MooringWarning warn{0, 0, platform::kDiagnosticsUnit, 5};
  MooringLoads out{};
  const AllocationCount count;
  for (auto _ : state) {
    FMOOR2(out, pose, {}, tables, lines, {0, 0, 0, 0, 0, 0}, warn);
    benchmark::DoNotOptimize(out.FGXMOR);
  }
  count.report(state);
}
BENCHMARK(BM_FMOOR2);

// The whole stage: 4 types of 3 elements, 90 rows, 9 layers. Its only
// allocations are the title page and one progress message per table.
void BM_MRSTAT(benchmark::State& state) {
  const AllocationCount count;
  for (auto _ : state) {
    state.PauseTiming();
    stage_case(4, 4, 9);
    state.ResumeTiming();
    MRSTAT();
  }
  count.report(state);
}
BENCHMARK(BM_MRSTAT)->Unit(benchmark::kMillisecond);

}  // namespace
