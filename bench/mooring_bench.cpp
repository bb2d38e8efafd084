// Timing of the wave-frequency line coefficients and the moored-body
// routines: the dynamic end loads of a five-element line at one frequency,
// the equilibrium of a twelve-line spread under a load, and its stiffness
// matrix. Each benchmark counts the heap allocations per iteration (the
// counter "allocs"), which these hot paths keep at zero.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "lines/catenary.hpp"
#include "lines/dyncod.hpp"
#include "lines/lindrv.hpp"
#include "lines/mrstat.hpp"
#include "mooring/eqfnd2.hpp"
#include "mooring/stiffy.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"

#include "allocation_count.hpp"
#include "util/degrees.hpp"

namespace {

using namespace harlox;
using cf = std::complex<float>;

// A silent spread of `lines` lines of one type of `elements` elements (wire
// and chain with drag and added mass), 3000 ft in 900 ft of water, its
// tables built with five layers over 40 ft.
void spread(std::int32_t lines, std::int32_t elements) {
  reset_tpcm();
  reset_lincom();
  reset_catcom();
  tpcm.CREATR = kCreatorSpreadMooring;
  tpcm.DWATR = 64.0f;
  tpcm.DEPTH = 900.0f;
  tpcm.EDUNIT = platform::kDiagnosticsUnit;
  tpcm.IUNIT = platform::kDiagnosticsUnit;
  auto& v1 = tpcm.v1;
  v1.DRAFT = 40.0f;
  v1.TLOAD = 600.0f;
  v1.HMIN = 1.0f;
  v1.NTAB = 90;
  v1.DISPL = 9000.0f;
  v1.AWP = 12000.0f;
  v1.VKG = 20.0f;
  v1.VKMT = 60.0f;
  v1.VKML = 300.0f;
  tpcm.NLAYER = 5;
  tpcm.ZSPAN = 40.0f;
  tpcm.LODTYP = 3;
  tpcm.NTYP = 1;
  tpcm.NLIN = lines;
  tpcm.NELEM(1) = elements;
  for (std::int32_t e = 1; e <= elements; ++e) {
    const bool chain = e % 2 == 0;
    tpcm.SLEN(e, 1) = 3000.0f / static_cast<float>(elements);
    tpcm.WETWT(e, 1) = chain ? 0.1f : 0.02f;
    tpcm.DRYWT(e, 1) = chain ? 0.115f : 0.025f;
    tpcm.ALPHA(1, e, 1) = chain ? 5e-5f : 2e-4f;
    tpcm.DIAM(e, 1) = chain ? 4.0f : 2.5f;
    tpcm.COFDMT(e, 1) = 1.2f;
    tpcm.COFMST(e, 1) = 1.0f;
  }
  tpcm.ANCTYP(1) = 1;
  tpcm.ANCHGT(1) = 900.0f;
  for (std::int32_t L = 1; L <= lines; ++L) {
    tpcm.LINTYP(++tpcm.NLINE(1), 1) = L;
    const float a = 6.2831853f * (static_cast<float>(L) - 0.5f) / static_cast<float>(lines);
    tpcm.RFLD(1, L) = 100.0f * std::cos(a);
    tpcm.RFLD(2, L) = 30.0f * std::sin(a);
    tpcm.RFLD(3, L) = 30.0f;
    tpcm.ANGDEP(L) = a * kDegPerRad5;
    tpcm.HTENS(L) = 100.0f;
  }
  set_run_gravity();
  auto& u = platform::units();
  if (!u.connected(platform::kDiagnosticsUnit)) {
    u.open(platform::kDiagnosticsUnit,
           (std::filesystem::temp_directory_path() / "mooring_bench_diagnostics.ktxt").string(),
           platform::Form::Formatted, platform::Disp::Replace);
  }
  MRSTAT();
}

// One line at one wave frequency, small-amplitude model with node forces.
void BM_DYNCOD(benchmark::State& state) {
  spread(4, 5);
  std::array<float, kMaxLines> zeros{};
  LINDRV(lincom.RANC.data(), zeros.data());
  LINCOM& L = lincom;
  float weight = 0, unstretched = 0;
  TUCHDN(static_cast<float>(L.BOTLNM), tpcm.WETWT.at(1, 1), tpcm.SLEN.at(1, 1), L.BETA.data(), 5, L.DSLOPE, weight,
         L.BOTELM, unstretched);
  catcom.CAFLD = cf(2.0f, 0.5f);
  catcom.CABOT = cf(0.0f, 0.0f);
  cf a, b, c, d, e, f, g, h;
  float sp = 0, sm = 0, x = 0;
  std::array<cf, kMaxNodes> n1{}, n2{}, n3{}, n4{};
  double TX = 0;
  logical skip = 0;
  const AllocationCount count;
  for (auto _ : state) {
    DYNCOD(4, TX, skip, 0.6f, 0.0833f, 1.0f, a, b, c, d, e, f, g, h, sp, sm, L.RANC.data(), n1.data(), n2.data(),
           n3.data(), n4.data(), 1, x, 0);
    benchmark::DoNotOptimize(e);
  }
  count.report(state);
}
BENCHMARK(BM_DYNCOD);

// The equilibrium of a twelve-line spread under a surge, sway and yaw load.
void BM_EQFND2(benchmark::State& state) {
  spread(12, 3);
  std::array<float, kMaxLines> th{}, tz{}, tt{}, ta{}, bl{}, ba{}, btz{}, bth{}, e{};
  const EquilibriumLines lines{th.data(), tz.data(), tt.data(), ta.data(), bl.data(),
                               ba.data(), btz.data(), bth.data(), e.data()};
  const float point[3] = {0, 0, 20};
  EquilibriumLoads out{};
  std::int32_t layer = 0, quit = 0, latch = 0;
  float fraction = 0;
  logical failed = 0;
  const AllocationCount count;
  for (auto _ : state) {
    std::array<float, 6> F{5.0f, 3.0f, 0.0f, 0.0f, 0.0f, 200.0f};
    std::array<float, 6> X{};
    EQFND2(F.data(), X.data(), 1, out, lines, 0, 0, point, layer, fraction, quit, failed, 1, 12, latch);
    benchmark::DoNotOptimize(X);
  }
  count.report(state);
}
BENCHMARK(BM_EQFND2)->Unit(benchmark::kMicrosecond);

// The raw earth-bound stiffness of the twelve-line spread.
void BM_STIFFY(benchmark::State& state) {
  spread(12, 3);
  std::array<float, 150> archive_g{}, archive_v{};
  std::array<float, 36> G{}, V{};
  const float axis[3] = {1, 0, 0}, offset[3] = {2, 1, 0}, plan[4] = {1, 0, 0, 1};
  const float trim[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const float zero = 0, one = 1, step = 0.01f, rad = 0.001f, vkg = 20.0f;
  const AllocationCount count;
  for (auto _ : state) {
    STIFFY(archive_g.data(), archive_v.data(), G.data(), V.data(), axis, zero, one, offset, zero, zero, 0, trim,
           plan, 1, 1, 0, 0, 0, rad, step, 1, 12, zero, zero, vkg);
    benchmark::DoNotOptimize(G);
  }
  count.report(state);
}
BENCHMARK(BM_STIFFY);

}  // namespace
