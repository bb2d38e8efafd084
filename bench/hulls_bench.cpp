// Timing of the hull models' sweeps over the wave periods of one heading:
// the semisubmersible's driving forces of 20 members with the square-law
// response iteration at 100 periods, the ship's driving forces and
// responses, and the disc buoy's driving forces. Each benchmark counts the
// heap allocations per iteration (the counter "allocs"), which these hot
// paths keep at zero.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "../tests/hulls/hull_cases.hpp"
#include "../tests/spectra/wave_grid.hpp"
#include "allocation_count.hpp"
#include "hulls/dskchr.hpp"
#include "hulls/dskfrc.hpp"
#include "hulls/hull_table.hpp"
#include "hulls/semchr.hpp"
#include "hulls/semfrc.hpp"
#include "hulls/shpchr.hpp"
#include "hulls/shpfrc.hpp"
#include "hulls/shprao.hpp"
#include "platform/units.hpp"
#include "records/himem.hpp"
#include "records/simcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"

namespace {

using namespace harlox;
using bench::AllocationCount;

// 100 periods of 3 to 22.8 s in 300 ft of water, waves from 30 degrees, a
// silent run.
void site() {
  reset_tpcm();
  reset_himem();
  reset_wavcom();
  reset_simcom();
  testing::set_periods(3.0f, 0.2f, 100);
  testing::lay_out_grid(300.0f);
  tpcm.DWATR = 64.0f;
  tpcm.SLPHT = 10.0f;
  tpcm.EDUNIT = platform::kDiagnosticsUnit;
  tpcm.IUNIT = platform::kDiagnosticsUnit;
  wavcom.RHOWTR = 64.0f / 1000.0f / wavcom.G;
  wavcom.DURFAC = 1.86f;
  himem.EPS = 1e-5f;
  himem.RAOANG(1) = 30.0f;
  wavcom.NRAO = 1;
  // A silent run writes its notices to the diagnostics file.
  if (!platform::units().connected(platform::kDiagnosticsUnit))
    platform::units().open(platform::kDiagnosticsUnit,
                           (std::filesystem::temp_directory_path() / "hulls_bench_diagnostics.ktxt").string(),
                           platform::Form::Formatted, platform::Disp::Replace);
  wavcom.IRAO = 1;
}

// Member i of the case record from base to top, square section of side a.
void member(std::int32_t i, float bx, float by, float bz, float tx, float ty, float tz, float a, std::int32_t dir) {
  TPCM& t = tpcm;
  t.RCYLB(1, i) = bx;
  t.RCYLB(2, i) = by;
  t.RCYLB(3, i) = bz;
  t.RCYLT(1, i) = tx;
  t.RCYLT(2, i) = ty;
  t.RCYLT(3, i) = tz;
  const float len = std::sqrt((tx - bx) * (tx - bx) + (ty - by) * (ty - by) + (tz - bz) * (tz - bz));
  t.XAREA(i) = a * a;
  t.DIAMS(1, i) = t.DIAMS(2, i) = a;
  t.DIAMS(3, i) = len;
  for (int k = 1; k <= 3; ++k) {
    t.CYLCM(k, i) = k == 3 ? 0.2f : 1.0f;
    t.CYLCMI(k, i) = 0.1f;
    t.CYLCD(k, i) = 1.0f;
  }
  t.MEMDIR(i) = dir;
}

// Four columns, four pontoons, and twelve braces, four of them inclined.
void semisubmersible() {
  site();
  TPCM& t = tpcm;
  VesselBlock& v = t.v1;
  v.VESTYP = kHullSemi;
  v.SEMI_LIKE = 1;
  const float x[4] = {40, 40, -40, -40}, y[4] = {40, -40, 40, -40};
  std::int32_t i = 0;
  for (int c = 0; c < 4; ++c) member(++i, x[c], y[c], 0, x[c], y[c], 100, 30, 3);
  member(++i, -40, 40, 10, 40, 40, 10, 20, 1);
  member(++i, -40, -40, 10, 40, -40, 10, 20, 1);
  member(++i, 40, -40, 10, 40, 40, 10, 20, 2);
  member(++i, -40, -40, 10, -40, 40, 10, 20, 2);
  for (int b = 0; b < 8; ++b) member(++i, -40.0f + 10.0f * b, -40, 30, -30.0f + 10.0f * b, 40, 30, 3, 4);
  for (int b = 0; b < 4; ++b) member(++i, x[b], y[b], 20, 0.5f * x[b], 0.5f * y[b], 45, 4, 4);
  t.NCYL = i;
  v.DISPL = 4.0f * 900.0f * 60.0f * t.DWATR / 1000.0f;
  v.DRAFT = 60.0f;
  v.AWP = 3600.0f;
  v.VKB = 30.0f;
  v.VKG = 45.0f;
  v.VKML = v.VKMT = 30.0f + (4.0f * 900.0f * 1675.0f) / (4.0f * 900.0f * 60.0f);
  v.LWL = v.BWL = 120.0f;
  v.PGYR = v.RGYR = 45.0f;
  v.YGYR = 50.0f;
  t.NOWARN = 1;
  t.SQLFRC = 1;
  SEMCHR();
  std::int32_t pass = kCharacteristicsPass;
  SEMFRC(pass);
}

void BM_SemisubmersibleSquareLawSweep(benchmark::State& state) {
  semisubmersible();
  const std::int32_t nwp = tpcm.NWP;
  AllocationCount allocs;
  for (auto _ : state) {
    tpcm.NWP = nwp;
    std::int32_t pass = kResponsePass;
    SEMFRC(pass);
    benchmark::DoNotOptimize(himem.CXDUM(1));
  }
  allocs.report(state);
}
BENCHMARK(BM_SemisubmersibleSquareLawSweep)->Unit(benchmark::kMillisecond);

void BM_ShipForcesAndResponses(benchmark::State& state) {
  site();
  testing::box_ship();
  VesselBlock& v = tpcm.v1;
  v.VFWD = 5.0f;
  SHPCHR();
  SHPFRC(kCharacteristicsPass);
  AllocationCount allocs;
  for (auto _ : state) {
    SHPFRC(kResponsePass);
    SHPRAO();
    benchmark::DoNotOptimize(himem.CXDUM(1));
  }
  allocs.report(state);
}
BENCHMARK(BM_ShipForcesAndResponses)->Unit(benchmark::kMicrosecond);

void BM_DiscBuoyForces(benchmark::State& state) {
  site();
  testing::disc_buoy();
  DSKCHR();
  DSKFRC(kCharacteristicsPass);
  AllocationCount allocs;
  for (auto _ : state) {
    DSKFRC(kResponsePass);
    benchmark::DoNotOptimize(himem.CXDUM(1));
  }
  allocs.report(state);
}
BENCHMARK(BM_DiscBuoyForces)->Unit(benchmark::kMicrosecond);

}  // namespace
