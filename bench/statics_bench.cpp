// Timing of the static equilibrium stage's hot paths: the current drag on a
// mooring line of three elements, integrated over a 1/7 power-law current
// profile with 81 points per integral; the weathervane heading search of a
// single-point mooring on a fixture environment (wind, current and a user
// force on a barge, the responses stood in by a no-op update), 180 windows
// of root search of the yaw moment; and the whole stage on a statics-only
// spread. Each benchmark counts the heap allocations made per iteration (the
// counter "allocs"): none in the line drag and the heading search; the
// stage's count is that of its report lines.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "environment/profile.hpp"
#include "lines/mrstat.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "statics/lindrg.hpp"
#include "statics/qstat.hpp"
#include "statics/spmeqb.hpp"
#include "util/creator_codes.hpp"

#include "../tests/statics/single_point_case.hpp"
#include "allocation_count.hpp"
#include "util/degrees.hpp"

namespace {

using namespace harlox;

// A silent spread case of one chain line in 900 ft of water: three elements
// of 1000 ft (the middle one lighter), 3 in, Cd 1.2, fairlead 30 ft above the
// keel of a 40 ft draft; line tables of 90 rows in one layer; a 2 kn current
// toward 30 degrees on the 1/7 power law.
void drag_case() {
  reset_tpcm();
  reset_lincom();
  reset_profile_state();
  TPCM& t = tpcm;
  t.CREATR = kCreatorSpreadMooring;
  t.DWATR = 64.0f;
  t.DEPTH = 900.0f;
  t.EDUNIT = platform::kDiagnosticsUnit;
  t.IUNIT = platform::kDiagnosticsUnit;
  t.v1.DRAFT = 40.0f;
  t.v1.TLOAD = 600.0f;
  t.v1.HMIN = 1.0f;
  t.v1.NTAB = 90;
  t.NLAYER = 1;
  t.LODTYP = 3;
  t.NTYP = 1;
  t.NLIN = 1;
  t.NELEM(1) = 3;
  for (std::int32_t e = 1; e <= 3; ++e) {
    t.SLEN(e, 1) = 1000.0f;
    t.WETWT(e, 1) = e == 2 ? 0.03f : 0.1f;
    t.ALPHA(1, e, 1) = 1e-5f;
    t.DIAM(e, 1) = 3.0f;
    t.COFDMT(e, 1) = 1.2f;
  }
  t.ANCTYP(1) = 1;
  t.ANCHGT(1) = 900.0f;
  t.LINTYP(++t.NLINE(1), 1) = 1;
  t.RFLD(1, 1) = 100.0f;
  t.RFLD(3, 1) = 30.0f;
  t.HTENS(1) = 100.0f;
  t.LCURNT = 1;
  t.LCSTCR = 0;
  t.CURSPD = 2.0f;
  t.CURHDG = 30.0f;
  set_run_gravity();
  auto& u = platform::units();
  if (!u.connected(platform::kDiagnosticsUnit)) {
    u.open(platform::kDiagnosticsUnit,
           (std::filesystem::temp_directory_path() / "statics_bench_diagnostics.ktxt").string(),
           platform::Form::Formatted, platform::Disp::Replace);
  }
  MRSTAT();
  float dz = 0.0f;
  CURPROF_INIT(t.v1.DRAFT, dz, platform::kDiagnosticsUnit, platform::kKeyboardUnit);
}

// LINDRG on the one line at its mean distance: the whole drag and the
// fairlead share, element by element (the share's nested integrals cost
// about (3 x 81)^2 profile lookups).
void BM_LINDRG(benchmark::State& state) {
  drag_case();
  if (line_drag_points() != 81) state.SkipWithError("the profile does not give 81 points");
  std::array<float, kMaxLines> RANCQ{}, ZANCQ{}, ANGDPQ{}, FCLTOT{}, FCLPAR{}, FCLPRP{}, DZ{}, DTZ{};
  RANCQ[0] = lincom.RANC(1);
  ANGDPQ[0] = 0.0f;
  float FCURNT = 0, ANG = 0, TCURNT = 0, XYG = 0, XYB = 0;
  logical SPREAD = 0;
  const logical flex = static_cast<logical>(state.range(0));
  const AllocationCount count;
  for (auto _ : state) {
    LINDRG(1, 1, RANCQ.data(), ZANCQ.data(), ANGDPQ.data(), FCURNT, ANG, TCURNT, XYG, XYB, FCLTOT.data(),
           FCLPAR.data(), FCLPRP.data(), flex, DZ.data(), DTZ.data(), SPREAD);
    benchmark::DoNotOptimize(FCURNT);
  }
  count.report(state);
  state.counters["FCLTOT"] = FCLTOT[0];
}
BENCHMARK(BM_LINDRG)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The barge of the single-point tests with wind, current and a user force.
void weathervane_case() {
  reset_tpcm();
  reset_equilb();
  reset_wavcom();
  testing::metric_barge();
  TPCM& t = tpcm;
  VesselBlock& v = t.v1;
  wavcom.RHOAIR = 0.128f;
  v.XWNDAR = 500.0f;
  v.YWNDAR = 2000.0f;
  v.WNDFAC = 1.0f;
  v.LWBARG = 0x333;  // barge wind
  v.LCBARG = 0x777;  // cylinder current
  v.XSALM = 45.0f;
  equilb.YAWARM = 45.0f;
  t.LWIND = 1;
  t.WNDSPD = 40.0f;
  t.WNDHDG = 30.0f;
  t.LCURNT = 1;
  t.LCSTCR = 1;
  t.CURSPD = 2.0f;
  t.CURHDG = 100.0f;
  v.AUXFRC = 1;
  v.XVFRC = 5.0f;
  v.YVFRC = -3.0f;
  equilb.FEXTRN = 5.8309519f;
  equilb.PHIFEX = -0.5404195f;
}

// PNTEQB over the whole circle: the headings found and the one chosen.
void BM_PNTEQB(benchmark::State& state) {
  weathervane_case();
  FArray<float, kMaxHeadingRoots> ENERGY{}, TANGLE{}, SLMANG{};
  FArray<std::int32_t, kMaxHeadingRoots> LSTABL{};
  std::int32_t ISTAB = 0;
  const std::int32_t screen = platform::kScreenUnit, neweql = 0;
  float heading = 0.0f;
  PNTEQB(heading, ENERGY, TANGLE, LSTABL, ISTAB, SLMANG, screen, neweql);  // nothing left to set up inside
  const AllocationCount count;
  for (auto _ : state) {
    heading = 0.0f;
    PNTEQB(heading, ENERGY, TANGLE, LSTABL, ISTAB, SLMANG, screen, neweql);
    benchmark::DoNotOptimize(heading);
  }
  const bool allocated = count.start != bench::allocations.load();
  count.report(state);
  if (allocated) state.SkipWithError("the heading search allocated");
  state.counters["heading"] = heading;
}
BENCHMARK(BM_PNTEQB)->Unit(benchmark::kMillisecond);

// A silent spread of four lines of that chain at 45, 135, 225 and 315
// degrees, the fairleads on the vessel's sides, in calm water without the
// low-frequency analysis: the start pose is in equilibrium, so the stage
// evaluates the lines and their yaw restoring there, stores the mean line
// state and writes one quiescent summary (to the diagnostics unit).
void statics_only_case() {
  drag_case();
  reset_equilb();
  TPCM& t = tpcm;
  t.LCURNT = 0;
  t.NLIN = 4;
  t.NLINE(1) = 0;
  for (std::int32_t L = 1; L <= 4; ++L) {
    t.LINTYP(++t.NLINE(1), 1) = L;
    const float a = 1.5707963f * (static_cast<float>(L) - 0.5f);
    t.RFLD(1, L) = 100.0f * std::cos(a);
    t.RFLD(2, L) = 30.0f * std::sin(a);
    t.RFLD(3, L) = 30.0f;
    t.ANGDEP(L) = a * kDegPerRad5;
    t.HTENS(L) = 100.0f;
  }
  t.v1.LQUAS = 0;
  t.v1.LWL = 300.0f;
  t.LRESET = 1;
  t.LEQCND = 1;
  t.SHORTY = 3000.0f;
  MRSTAT();
}

// The whole static stage of the statics-only spread, once per iteration.
// The stage turns the initial headings into radians in place; at 0 they are
// the same in either unit, so every call sees the same case.
void BM_QSTAT_statics_only(benchmark::State& state) {
  statics_only_case();
  const AllocationCount count;
  for (auto _ : state) {
    QSTAT();
    benchmark::ClobberMemory();
  }
  count.report(state);
  state.counters["H_MEAN"] = outcom.H_MEAN(1, 4, 1);
}
BENCHMARK(BM_QSTAT_statics_only)->Unit(benchmark::kMicrosecond);

}  // namespace
