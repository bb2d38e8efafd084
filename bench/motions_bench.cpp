// Timing of the vessel passes on a box ship over 50 periods: the relative-
// heading update recomputing every wave system and restoring them, and one
// pass of the vessel-response stage with the reports off.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "motions/auxprp.hpp"
#include "motions/relraoup.hpp"
#include "motions/vesl1.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/lincom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "state/reset.hpp"
#include "util/creator_codes.hpp"
#include "util/report.hpp"

namespace {

using namespace harlox;

// A 100 x 20 x 5 ft box ship alone (no lines, no role) in a sea and a swell,
// the console on the diagnostics file.
void box_ship_case() {
  reset_all_state();
  platform::units().open(platform::kDiagnosticsUnit, "bench_motions.ktxt", platform::Form::Formatted,
                         platform::Disp::Replace);
  TPCM& t = tpcm;
  t.EDUNIT = platform::kDiagnosticsUnit;
  t.IUNIT = kReportFileUnit;
  t.CREATR = kCreatorHarlox;
  t.ISPM = kRoleNone;
  t.NUNTS = kUnitsEnglish;
  t.DWATR = 64.0f;
  t.DEPTH = 1000.0f;
  t.SLPHT = 4.0f;
  t.NWP = 50;
  for (int i = 1; i <= 50; ++i) t.T(i) = 3.0f + 0.3f * static_cast<float>(i - 1);
  t.NDIR = 1;
  t.WAVHDG(1) = 30.0f;
  t.SEAHDG(1) = 30.0f;
  t.SWLHDG = 60.0f;
  t.hideVeslSimReports = 1;
  VesselBlock& v = t.v1;
  v.VESTYP = kHullShip;
  v.DISPL = 10000.0f * t.DWATR / 1000.0f;
  v.DRAFT = 5.0f;
  v.LWL = 100.0f;
  v.BWL = 20.0f;
  v.VKB = 2.5f;
  v.VKG = 8.0f;
  v.VKMT = 2.5f + 400.0f / 60.0f;
  v.VKML = 2.5f + 10000.0f / 60.0f;
  v.PGYR = 25.0f;
  v.RGYR = 7.0f;
  v.YGYR = 25.0f;
  set_run_gravity();
  VESL1();
  for (int i = 1; i <= 50; ++i) wavcom.WPSD(i) = wavcom.SWLPSD(i) = 1.0f;
  t.LRANDM = 1;
  t.LSWELL = 1;
}

void BM_RelraoupForced(benchmark::State& state) {
  box_ship_case();
  float reldeg = 0.0f;
  float heading = 0.0f;
  for (auto _ : state) {
    heading += 0.1f;
    RELRAOUP(reldeg, heading, kEachOwnHeading, 0, 1);
    benchmark::DoNotOptimize(pascom.RLRAO2(1, 1));
  }
}
BENCHMARK(BM_RelraoupForced);

void BM_RelraoupReused(benchmark::State& state) {
  box_ship_case();
  float reldeg = 0.0f;
  const float heading = 0.5f;
  RELRAOUP(reldeg, heading, kEachOwnHeading, 0, 1);
  for (auto _ : state) {
    RELRAOUP(reldeg, heading, kEachOwnHeading, 0, 0);
    benchmark::DoNotOptimize(pascom.RLRAO2(1, 1));
  }
}
BENCHMARK(BM_RelraoupReused);

void BM_AuxprpPass(benchmark::State& state) {
  box_ship_case();
  tpcm.LRANDM = 0;
  tpcm.LSWELL = 0;
  const std::array<float, kMaxLines> none{};
  const float loc[3] = {0.0f, 0.0f, 0.2f};
  for (auto _ : state) {
    AUXPRP(none.data(), none.data(), none.data(), 0, loc);
    benchmark::DoNotOptimize(himem.CXDUM(kLcnhv));
  }
}
BENCHMARK(BM_AuxprpPass);

}  // namespace
