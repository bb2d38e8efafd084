// The whole run of the whole-run tests' case, in process, stage by stage:
// the editor makes the calm tow of the whole-run tests once, the case gets
// its sea, swell and outputs, and each iteration runs it as "harlox -s" does
// (the case prepared, then every stage of its plan). Beside the time of the
// whole run, the counters give each stage's CPU time in milliseconds
// ("prepare", "MRSTAT", "QSTAT", ...; "close" flushes and closes the files),
// the allocations of one run and the peak resident memory of the process.
// Variants: the base case, and the base case with the time-domain export
// ("td_aux" removed before each run, so the export writes its files).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "allocation_count.hpp"
#include "platform/console.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "run/harlox.hpp"
#include "run/plan.hpp"
#include "run/prepare.hpp"
#include "session/towed.hpp"
#include "state/reset.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/stops.hpp"

namespace {

using namespace harlox;
namespace fs = std::filesystem;
using testing::ConsoleSession;

constexpr std::string_view kStageNames[] = {"MRSTAT", "QSTAT", "AUXPRP", "QDYNAM2",
                                            "QUASOT", "QUASOT2", "DYNLIN", "WRTXCL"};
constexpr std::size_t kStages = std::size(kStageNames);

// The editor's session, kept for the whole program: its folder holds the
// case, and its console takes the run's screen.
struct EditedCase {
  std::unique_ptr<ConsoleSession> session;
  std::string hardat, lowdat;  // the case files as the editor saved them
  std::string why;             // why there is no case, when there is none
};

const EditedCase& edited_case() {
  static EditedCase c = [] {
    EditedCase r;
    reset_all_state();
    r.session = std::make_unique<ConsoleSession>(testing::whole_run_keys(), false);
    const int status = testing::stop_status(TOWED);
    if (status != 0) {
      r.why = "the editor ended with status " + std::to_string(status);
      return r;
    }
    r.hardat = ConsoleSession::read_file(r.session->dir() / "HARDAT");
    r.lowdat = ConsoleSession::read_file(r.session->dir() / "LOWDAT");
    return r;
  }();
  return c;
}

// The run folder as the editor left it, with the whole-run case of this
// variant saved in it.
void save_variant(const EditedCase& c, void (*change)(TPCM&)) {
  for (const auto& e : fs::directory_iterator(c.session->dir())) fs::remove_all(e.path());
  ConsoleSession::write_file(c.session->dir() / "HARDAT", c.hardat);
  ConsoleSession::write_file(c.session->dir() / "LOWDAT", c.lowdat);
  reset_all_state();
  testing::rewrite_saved_case(change);
}

double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Everything but the case files, so that each run starts in the folder the
// previous one found.
void clear_run_files(const fs::path& dir) {
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name != "HARDAT" && name != "LOWDAT") fs::remove_all(e.path());
  }
}

void whole_run(benchmark::State& state, void (*change)(TPCM&)) {
  const EditedCase& c = edited_case();
  if (!c.why.empty()) {
    state.SkipWithError(c.why.c_str());
    return;
  }
  save_variant(c, change);
  RunOptions options;
  options.silent = true;
  std::array<double, kStages> stage_ms{};
  double prepare_ms = 0.0, close_ms = 0.0;
  std::size_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    clear_run_files(c.session->dir());
    reset_all_state();
    c.session->keyboard({}, false);
    state.ResumeTiming();
    const std::size_t allocations_before = bench::allocations.load();
    try {
      double t0 = cpu_ms();
      prepare_case(options);
      const StepPlan plan = plan_steps(tpcm, options);
      double t1 = cpu_ms();
      prepare_ms += t1 - t0;
      for (Stage stage : plan.stages) {
        run_stage(stage, plan, options);
        t0 = t1;
        t1 = cpu_ms();
        stage_ms[static_cast<std::size_t>(stage)] += t1 - t0;
      }
      platform::units().close_all();
      platform::console().flush();
      close_ms += cpu_ms() - t1;
    } catch (const platform::ProgramStop& s) {
      state.SkipWithError(("the run stopped with status " + std::to_string(s.status)).c_str());
      return;
    }
    allocations += bench::allocations.load() - allocations_before;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["prepare"] = prepare_ms / runs;
  for (std::size_t s = 0; s < kStages; ++s) {
    if (stage_ms[s] > 0.0) state.counters[std::string(kStageNames[s])] = stage_ms[s] / runs;
  }
  state.counters["close"] = close_ms / runs;
  state.counters["allocs"] = static_cast<double>(allocations) / runs;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_WholeRun(benchmark::State& state) {
  whole_run(state, [](TPCM&) {});
}
BENCHMARK(BM_WholeRun)->Unit(benchmark::kMillisecond);

void BM_WholeRunWithExport(benchmark::State& state) {
  whole_run(state, [](TPCM& t) { t.v1.WriteAuxDatFiles = 1; });
}
BENCHMARK(BM_WholeRunWithExport)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
