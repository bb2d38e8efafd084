// Timing of the static equilibrium stage's hot paths: the current drag on a
// mooring line of three elements, integrated over a 1/7 power-law current
// profile with 81 points per integral. The benchmark also counts the heap
// allocations made per iteration (the counter "allocs"), which stays zero.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "environment/profile.hpp"
#include "lines/mrstat.hpp"
#include "platform/units.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "statics/lindrg.hpp"
#include "util/creator_codes.hpp"

#include "allocation_count.hpp"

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

}  // namespace
