// Timing of the current and wind coefficients over a sweep of attack angles,
// as the equilibrium solvers and the force tables call them (each call fills
// the harmonics and evaluates one component), and of the net force over a
// sweep of vessel headings with wind, current, user and positioning forces.
// A sweep must not allocate (the user-table model reads its file once,
// before the timed loop).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "allocation_count.hpp"
#include "environment/crntcf.hpp"
#include "environment/loads.hpp"
#include "environment/netfor.hpp"
#include "environment/relative_heading.hpp"
#include "environment/series.hpp"
#include "environment/windcf.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/creator_codes.hpp"

namespace {

using namespace harlox;

constexpr int kAngles = 360;

// Surge, sway and yaw at 360 attack angles; the sum keeps the work alive.
float current_sweep(std::int32_t code) {
  const std::int32_t pack = code | code << 4 | code << 8;
  float sum = 0.0f;
  for (int i = 0; i < kAngles; ++i) {
    const float angle = 0.017453292f * static_cast<float>(i);
    TRIGLD(angle);
    for (int c = 1; c <= 3; ++c)
      sum += CRNTCF(c, pack, 100, 0, 3, angle, 1200, 9000, 1, 4, 300, 50, 6, 3, kCreatorHarlox);
  }
  return sum;
}

float wind_sweep() {
  const std::int32_t pack = kWindModelTanker | kWindModelTanker << 4 | kWindModelTanker << 8;
  float sum = 0.0f;
  for (int i = 0; i < kAngles; ++i) {
    const float angle = 0.017453292f * static_cast<float>(i);
    TRIGLD(angle);
    for (int c = 1; c <= 3; ++c)
      sum += WINDCF(c, pack, 60, 0.3f, 0.7f, angle, 1200, 9000, 1, 4, 300, 50, 6, 3, kCreatorHarlox);
  }
  return sum;
}

template <class Sweep>
void run(benchmark::State& state, Sweep sweep) {
  benchmark::DoNotOptimize(sweep());  // a user table is read here, once
  const std::size_t before = bench::allocations.load();
  benchmark::DoNotOptimize(sweep());
  if (bench::allocations.load() != before) state.SkipWithError("a sweep allocated");
  for (auto _ : state) benchmark::DoNotOptimize(sweep());
  state.SetItemsProcessed(state.iterations() * kAngles * 3);
}

void BM_CRNTCF_CylindricalBow(benchmark::State& state) {
  run(state, [] { return current_sweep(kCurrentModelCylBow); });
}
BENCHMARK(BM_CRNTCF_CylindricalBow);

void BM_CRNTCF_Barge(benchmark::State& state) {
  run(state, [] { return current_sweep(kCurrentModelBarge); });
}
BENCHMARK(BM_CRNTCF_Barge);

void BM_CRNTCF_UserFile(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "harlox_environment_bench";
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  {
    std::ofstream f("BARGCRNT.txt");
    f << "145\n";
    for (int i = 0; i < 145; ++i) f << 2.5 * i << " " << 0.01 * i << " " << -0.02 * i << " " << 0.003 * i << "\n";
  }
  run(state, [] { return current_sweep(kCurrentModelUserFile); });
}
BENCHMARK(BM_CRNTCF_UserFile);

void BM_WINDCF_Tanker(benchmark::State& state) { run(state, [] { return wind_sweep(); }); }
BENCHMARK(BM_WINDCF_Tanker);

// The responses do not move in this sweep: no wave system is on.
void still_responses(float&, const float&, const std::int32_t&, const logical&, const logical&) {}

float net_sweep() {
  float sum = 0.0f;
  float f[19];
  for (int i = 0; i < kAngles; ++i) {
    const float heading = 0.017453292f * static_cast<float>(i);
    NETFOR(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14], f[15], f[16],
           f[17], f[18], heading, false);
    sum += f[16] + f[17];
  }
  return sum;
}

void BM_NETFOR(benchmark::State& state) {
  relative_heading_seam.update = still_responses;
  TPCM& t = tpcm;
  t.NUNTS = 1;
  t.EDUNIT = 6;
  t.LWIND = 1;
  t.WNDSPD = 40.0f;
  t.WNDHDG = 30.0f;
  t.LCURNT = 1;
  t.LCSTCR = 0;
  t.CURSPD = 2.0f;
  t.CURHDG = 200.0f;
  t.DEPTH = 100.0f;
  t.DWATR = 1025.0f;
  wavcom.G = 9.8f;
  wavcom.RHOAIR = 0.128f;
  VesselBlock& v = t.v1;
  v.LWL = 300.0f;
  v.BWL = 50.0f;
  v.DRAFT = 15.0f;
  v.XWNDAR = 1200.0f;
  v.YWNDAR = 9000.0f;
  v.XCURAR = 750.0f;
  v.YCURAR = 4500.0f;
  v.WNDFAC = 1.0f;
  v.CURFAC = 1.0f;
  v.LWBARG = kWindModelTanker * 0x111;
  v.LCBARG = kCurrentModelCylBow * 0x111;
  v.LOADED = 60.0f;
  v.SIZE = 0.7f;
  v.AUXFRC = 1;
  v.XVFRC = 50.0f;
  v.DPRFLG = 1;
  v.DPXPNT = 10.0f;
  v.DPXSPR = 5.0f;
  COFLD();
  run(state, [] { return net_sweep(); });
}
BENCHMARK(BM_NETFOR);

}  // namespace
