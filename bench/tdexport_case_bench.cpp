// Timing of the export's per-heading and per-pose work on a whole tow: the
// heading-dependent load tables (surge component at 145 attack angles, in an
// 8 ft sea with its drift and drag) and the lines' wave-frequency damping at
// the mean pose (the vessel passes re-run for the pose). The case goes once
// through the stages up to the excursion stage, in a folder of its own.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "allocation_count.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "run/harlox.hpp"
#include "state/reset.hpp"
#include "support/case_files.hpp"
#include "tdexport/force_tables.hpp"
#include "tdexport/net_damping.hpp"

namespace {

using namespace harlox;

constexpr std::int32_t kHeadings = 145;
constexpr std::int32_t kDampingUnit = 1240, kFairleadUnit = 1241;

struct Prepared {
  bool ok = false;
  std::string why;
};

// The valid tow in an 8 ft Pierson-Moskowitz sea of 9 s from ahead, run
// silently through the excursion stage (no later stage, no export).
Prepared prepare() {
  static Prepared p = [] {
    Prepared r;
    std::string dir = (std::filesystem::temp_directory_path() / "harlox-tdexport-bench-XXXXXX").string();
    if (::mkdtemp(dir.data()) == nullptr || ::chdir(dir.c_str()) != 0) {
      r.why = "no working folder";
      return r;
    }
    reset_all_state();
    testing::new_case();
    testing::valid_tow();
    TPCM& t = tpcm;
    testing::sea_from_ahead(t);
    t.v1.LDYN = 0;
    t.EXLOUT = 0;
    t.v1.WriteAuxDatFiles = 0;
    testing::write_case_files();
    const std::string_view args[] = {"-s"};
    const int status = harlox_main(args);
    if (status != 0) {
      r.why = "the case ended with status " + std::to_string(status);
      return r;
    }
    // The run closed its console file; the export's stages still write to it.
    platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                           platform::Disp::Replace);
    r.ok = true;
    return r;
  }();
  return p;
}

void BM_LoadTables145Headings(benchmark::State& state) {
  const Prepared p = prepare();
  if (!p.ok) {
    state.SkipWithError(p.why.c_str());
    return;
  }
  std::array<std::vector<float>, 10> tables;
  for (auto& t : tables) t.assign(kHeadings + 1, 0.0f);
  std::vector<float> attack(kHeadings);
  for (std::int32_t i = 0; i < kHeadings; ++i) attack[i] = 2.5f * static_cast<float>(i);
  AllocationCount count;
  try {
    for (auto _ : state) {
      GET_LF_NET_FORCES(0, 1, tables[0].data(), tables[1].data(), tables[2].data(), tables[3].data(),
                        tables[4].data(), tables[5].data(), tables[6].data(), tables[7].data(), tables[8].data(),
                        tables[9].data(), kHeadings, attack.data(), 1, 0.0f);
      benchmark::DoNotOptimize(tables[0].data());
    }
  } catch (const platform::ProgramStop& s) {
    state.SkipWithError(("the tables stopped with status " + std::to_string(s.status)).c_str());
    return;
  }
  count.report(state);
}
BENCHMARK(BM_LoadTables145Headings)->Unit(benchmark::kMillisecond);

void BM_WaveFrequencyDampingOnePose(benchmark::State& state) {
  const Prepared p = prepare();
  if (!p.ok) {
    state.SkipWithError(p.why.c_str());
    return;
  }
  std::array<float, kMaxLines> distance{}, direction{}, depth{};
  for (std::int32_t L = 1; L <= tpcm.NLIN; ++L) {
    distance[L - 1] = lincom.RANCP(L);
    direction[L - 1] = lincom.ANGDPP(L);
  }
  const float pose[3] = {equilb.XCGVAR, equilb.YCGVAR, equilb.VESANG};
  platform::units().open(kDampingUnit, "WF_Line_Damping_Map.tdax", platform::Form::Formatted,
                         platform::Disp::Replace);
  platform::units().open(kFairleadUnit, "Fairlead_Load_Map.tdax", platform::Form::Formatted,
                         platform::Disp::Replace);
  const logical VESDAT = 0;
  AllocationCount count;
  try {
    for (auto _ : state) {
      GET_NET_WF_DAMP(pose[0], pose[1], pose[2], kDampingUnit, kFairleadUnit, distance.data(), direction.data(),
                      depth.data(), VESDAT, pose);
    }
  } catch (const platform::ProgramStop& s) {
    state.SkipWithError(("the damping stopped with status " + std::to_string(s.status)).c_str());
  }
  platform::units().close(kDampingUnit);
  platform::units().close(kFairleadUnit);
  count.report(state);
}
BENCHMARK(BM_WaveFrequencyDampingOnePose)->Unit(benchmark::kMillisecond);

}  // namespace
