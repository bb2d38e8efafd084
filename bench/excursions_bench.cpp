// Benchmarks of the low-frequency excursion stages.
//
// LOWLOD and LOWLOD2 on a silent spread of 150 chain lines with node output
// and the report off: three levels, two sides, two snapshots per line, the expected
// extremes of the storm level and the node solution at every first snapshot.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "excursions/lowlod.hpp"
#include "excursions/lowlod2.hpp"
#include "lines/mrstat.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "state/reset.hpp"
#include "util/creator_codes.hpp"

#include "../tests/excursions/lowlod2_case.hpp"
#include "allocation_count.hpp"

namespace {

using namespace harlox;

constexpr std::int32_t kLines = 150;

// One chain line type in 900 ft of water: three elements of 1000 ft, the
// middle one lighter; tables of 90 rows in one layer. The lines leave the
// tug at 2.4 degree steps all round.
void chain_spread() {
  TPCM& t = tpcm;
  t.CREATR = kCreatorHarlox;
  t.NUNTS = kUnitsEnglish;
  t.DWATR = 64.0f;
  t.DEPTH = 900.0f;
  t.EDUNIT = platform::kDiagnosticsUnit;
  t.IUNIT = platform::kDiagnosticsUnit;
  t.LOWMOT = 0;
  t.GETNODE = 1;
  t.ONETWO = 0;
  t.LBOUND = 1;
  t.v1.DRAFT = 40.0f;
  t.v1.TLOAD = 600.0f;
  t.v1.HMIN = 1.0f;
  t.v1.NTAB = 90;
  t.v1.LSPM = 0;
  t.NLAYER = 1;
  t.LODTYP = 3;
  t.NTYP = 1;
  t.NLIN = kLines;
  t.NELEM(1) = 3;
  for (std::int32_t e = 1; e <= 3; ++e) {
    t.SLEN(e, 1) = 1000.0f;
    t.WETWT(e, 1) = e == 2 ? 0.03f : 0.1f;
    t.ALPHA(1, e, 1) = 1e-5f;
  }
  t.ANCTYP(1) = 1;
  t.ANCHGT(1) = 900.0f;
  for (std::int32_t line = 1; line <= kLines; ++line) {
    t.LINTYP(++t.NLINE(1), 1) = 1;
    t.ANGDEP(line) = 2.4f * static_cast<float>(line - 1);
    t.RFLD(3, line) = 30.0f;
    t.HTENS(line) = 100.0f;
  }
  set_run_gravity();
  auto& u = platform::units();
  if (!u.connected(platform::kDiagnosticsUnit)) {
    u.open(platform::kDiagnosticsUnit,
           (std::filesystem::temp_directory_path() / "excursions_bench_diagnostics.ktxt").string(),
           platform::Form::Formatted, platform::Disp::Replace);
  }
  MRSTAT();
  for (std::int32_t line = 1; line <= kLines; ++line) {
    lincom.ANGDPP(line) = t.ANGDEP(line);
    lincom.RANCP(line) = lincom.RANC(line);
    outcom.TMEAN(line) = 100.0f;
    outcom.BMEAN(line) = 90.0f;
  }
}

void BM_LOWLOD2(benchmark::State& state) {
  reset_all_state();
  chain_spread();
  testing::lowlod2_mode_records(4.0f, 2.0f, 0.01f);
  testing::lowlod2_coarse_energy_tables(10.0f);
  LOWLOD2();
  if (!(outcom.TQSRAN(1, 3, 1) > outcom.TQSRAN(1, 3, 2)) || outcom.TMEANI(1, 1, 3, 1) == 0.0f) {
    state.SkipWithError("the storm level's tensions or node tensions are missing");
  }
  const AllocationCount count;
  for (auto _ : state) {
    LOWLOD2();
    benchmark::DoNotOptimize(outcom.TQSRAN(1, 3, 1));
  }
  count.report(state);
}
BENCHMARK(BM_LOWLOD2)->Unit(benchmark::kMillisecond);

void BM_LOWLOD(benchmark::State& state) {
  reset_all_state();
  chain_spread();
  testing::lowlod2_mode_records(4.0f, 2.0f, 0.01f);
  testing::lowlod2_coarse_energy_tables(10.0f);
  LOWLOD();
  if (!(outcom.TQSRAN(1, 3, 1) > outcom.TQSRAN(1, 3, 2)) || outcom.TMEANI(1, 1, 3, 1) == 0.0f) {
    state.SkipWithError("the storm level's tensions or node tensions are missing");
  }
  const AllocationCount count;
  for (auto _ : state) {
    LOWLOD();
    benchmark::DoNotOptimize(outcom.TQSRAN(1, 3, 1));
  }
  count.report(state);
}
BENCHMARK(BM_LOWLOD)->Unit(benchmark::kMillisecond);

}  // namespace
