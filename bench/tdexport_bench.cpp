// Timing of the squall program's mooring force map: 33 headings by 33 x 33
// offsets of a four-line linear spread on a free turret (the turret's own
// root search at every pose). The count "allocs" is per whole map, the
// opening of its two files included: it must stay far below the 35,937
// poses.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "state/reset.hpp"
#include "support/linear_line_tables.hpp"
#include "records/local3.hpp"
#include "tdexport/moor_map.hpp"
#include "lines/fmoor.hpp"
#include "util/files.hpp"

#include "allocation_count.hpp"

namespace {

using namespace harlox;

constexpr std::int32_t kMapUnit = 1234, kMap2Unit = 1230, kOneLineUnit = 1259;

// Four lines from fairleads 10 around the turret centre, each pulling
// outward to its anchor 1000 away: H = 100 + 2 (d - 1000).
void free_turret_spread() {
  reset_all_state();
  TPCM& t = tpcm;
  t.EDUNIT = platform::kDiagnosticsUnit;
  t.NLAYER = 1;
  testing::LinearTable table;
  table.first = -100.0f;
  testing::write_linear_table(1, table);
  const float directions[4] = {0.0f, 90.0f, 180.0f, 270.0f};
  const float fairleads[4][2] = {{10.0f, 0.0f}, {0.0f, 10.0f}, {-10.0f, 0.0f}, {0.0f, -10.0f}};
  for (std::int32_t line = 1; line <= 4; ++line) {
    testing::LinearLine l;
    l.angdep = directions[line - 1];
    l.fairlead[0] = fairleads[line - 1][0];
    l.fairlead[1] = fairleads[line - 1][1];
    testing::set_linear_line(line, l, table);
  }
  t.v1.LSPM = 1;
  t.LOCK_TRT = 0;
  t.v1.XSALM = 0.0f;
}

void BM_MooringForceMapFreeTurret(benchmark::State& state) {
  free_turret_spread();
  TPCM& t = tpcm;
  EQUILB& e = equilb;
  LINCOM& c = lincom;
  float s[11][kMaxLines] = {};
  float ens = 0, zens = 0, rot[9] = {}, zrot[9] = {};
  std::int32_t secs = 0;
  const logical no = 0;
  const auto build_map = [&] {
    QZOPEN("bench_map.tdax", 1, 0, 0, kMapUnit, "BENCH", t.EDUNIT, 5);
    QZOPEN("bench_one.tdax", 1, 0, 0, kOneLineUnit, "BENCH", t.EDUNIT, 5);
    GET_MOOR_FORCES_MAP(t.EDUNIT, kMapUnit, kMap2Unit, kOneLineUnit, no, t.v1.VESAN0, e.TRTNGL, e.TRTNG0,
                        c.HLOD.data(), t.ANGDEP.data(), c.RANC.data(), c.ZANCP.data(), t.RFLD.data(), c.ANCDST,
                        c.TOPTEN, c.TOPANG, c.BOTLEN, c.BOTANG, c.ANCDST, c.MIDLYR, c.DLAYER, t.NLAYER,
                        c.LINEID.data(), t.NLIN, 1, t.NLIN, t.v1.NTAB, 320.0f, 320.0f, t.v1.LSPM, t.LOCK_TRT,
                        e.YAWARM, t.v1.DRAFT, t.TENDON_FLG, c.TT_SPLINE_DERIV, c.ZDIST_ARR.data(), s[0], s[1], s[2],
                        s[3], s[4], s[5], s[6], s[7], s[8], ens, zens, c.TOTWT.data(), c.TOTLN.data(),
                        t.ANCHGT.data(), rot, zrot, t.v1.VKG, t.LRANDM, t.LSWELL, t.CREATR, secs, no);
    HCLOSE(kMapUnit, "bench_map.tdax", "BENCH", t.EDUNIT);
    HCLOSE(kOneLineUnit, "bench_one.tdax", "BENCH", t.EDUNIT);
  };
  // One map before the count: the first build parses its record layouts
  // into the process's layout cache and grows the reused record buffers,
  // which later builds find ready.
  build_map();
  const AllocationCount count;
  for (auto _ : state) build_map();
  count.report(state);
}
BENCHMARK(BM_MooringForceMapFreeTurret)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same poses without the map file: the turret search and the mooring
// evaluation alone (the count shows whether a pose allocates).
void BM_MooringMapPosesWithoutRecords(benchmark::State& state) {
  free_turret_spread();
  TPCM& t = tpcm;
  EQUILB& e = equilb;
  LINCOM& c = lincom;
  float RANCP[kMaxLines], ANGDPP[kMaxLines], LINERG[kMaxLines];
  local3.MINLNQ = 1;
  local3.MAXLNQ = t.NLIN;
  const MoorMapAxes axes = moor_map_axes(t.NLIN, 320.0f, 320.0f, 0.0f, false);
  const AllocationCount count;
  for (auto _ : state) {
    for (std::int32_t IA = 1; IA <= kMapAngles; ++IA) {
      const float VESANG = moor_map_heading(IA);
      for (std::int32_t IX = 1; IX <= kMapAxisPoints; ++IX) {
        for (std::int32_t IY = 1; IY <= kMapAxisPoints; ++IY) {
          local3.RVESQ(1) = axes.first[IX - 1];
          local3.RVESQ(2) = axes.second[IY - 1];
          local3.RVESQ(3) = VESANG;
          solve_turret_heading(e.TRTNGL, t.EDUNIT);
          float FX = 0, FY = 0, FZ = 0, TX = 0, TY = 0, TZ = 0, ERGMOR = 0;
          FMOOR_PLUS(FX, FY, FZ, TX, TY, TZ, local3.RVESQ.data(), VESANG, t.v1.VESAN0, e.TRTNGL, e.TRTNG0,
                     c.HLOD.data(), t.ANGDEP.data(), ANGDPP, c.ANCDST, c.TOPTEN, c.BOTLEN, c.TOPANG, c.BOTANG,
                     c.MIDLYR, c.DLAYER, t.NLAYER, c.RANC.data(), RANCP, t.RFLD.data(), c.LINEID.data(), 1, t.NLIN,
                     t.v1.NTAB, e.YAWARM, 0.0f, 0.0f, ERGMOR, LINERG, 0, t.EDUNIT, 5, kStoreLineGeometry, t.v1.XSALM, t.v1.LSPM);
          benchmark::DoNotOptimize(TZ);
        }
      }
    }
  }
  count.report(state);
}
BENCHMARK(BM_MooringMapPosesWithoutRecords)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
