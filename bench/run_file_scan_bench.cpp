// Timing of the run's check of the files it wrote, which every run that
// ends with status 0 makes: the export tow writes about 6.5 MB, nearly all
// of it the support files' map rows. Timed: the close look at reports (the
// base tow's reviewed reports) and at map rows as the mooring map writes
// them, per byte, and the whole check of a folder of such files written
// through the units (each file mapped and read once). The check allocates
// nothing per line: the counter "allocs" stays at the few of the check's own
// set-up (the reused buffer).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "allocation_count.hpp"
#include "platform/units.hpp"
#include "run/run_file_scan.hpp"
#include "util/file_scan.hpp"
#include "state/reset.hpp"
#include "util/format.hpp"
#include "util/output.hpp"

namespace {

using namespace harlox;
namespace fs = std::filesystem;

// The mooring map of the export tow: 33 headings of 33 by 33 poses, one row
// each, in the map's layout; 3.2 MB as the export writes it.
constexpr int kMapRows = 33 * 33 * 33;

std::string map_rows() {
  std::string text = fmt::format_v("(1X,4I4)", 33, 33, 33, 3599).lines.front() + "\n";
  for (int i = 0; i < kMapRows; ++i) {
    const float x = -1799.864f + 108.7f * static_cast<float>(i % 33);
    const float y = 1799.864f - 108.7f * static_cast<float>((i / 33) % 33);
    const float fx = 15851.0f - 13.1f * static_cast<float>(i % 997);
    for (const std::string& line : fmt::format_v("(1X,3F10.3,4(2X,E12.5))", x, y, -3.142f, fx, -0.5f * fx, 0.0f,
                                                 8.3963e6f + static_cast<float>(i))
                                       .lines) {
      text += line;
      text += '\n';
    }
  }
  return text;
}

// The base tow's reviewed reports, one text each.
std::vector<std::string> reports() {
  std::vector<std::string> texts;
  for (const auto& e : fs::directory_iterator(fs::path(HARLOX_GOLDEN_DIR) / "base")) {
    platform::FileView view;
    if (view.open(e.path().string()) == 0) texts.emplace_back(view.bytes());
  }
  return texts;
}

void BM_ReportsLookedAt(benchmark::State& state) {
  const std::vector<std::string> texts = reports();
  std::int64_t bytes = 0;
  for (const std::string& t : texts) bytes += static_cast<std::int64_t>(t.size());
  const FileScan rule = file_scan("BARGRAO.ktxt");
  const AllocationCount allocations;
  for (auto _ : state) {
    for (const std::string& t : texts) benchmark::DoNotOptimize(first_fault(t, rule));
  }
  allocations.report(state);
  state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_ReportsLookedAt)->Unit(benchmark::kMicrosecond);

void BM_MapRowsLookedAt(benchmark::State& state) {
  const std::string text = map_rows();
  const FileScan rule = file_scan("td_aux/Moor_Force_Map.tdax");
  const AllocationCount allocations;
  for (auto _ : state) benchmark::DoNotOptimize(first_fault(text, rule));
  allocations.report(state);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_MapRowsLookedAt)->Unit(benchmark::kMicrosecond);

// The whole check over the files of a run, written through the units as a
// run writes them: the reports alone (a run of the export tow that keeps
// the maps of its last run writes about 0.3 MB), and the reports with two
// maps' rows (one that builds its maps: 6.5 MB).
void BM_WrittenFilesChecked(benchmark::State& state) {
  std::string dir = (fs::temp_directory_path() / "harlox-scan-bench-XXXXXX").string();
  if (::mkdtemp(dir.data()) == nullptr || ::chdir(dir.c_str()) != 0) {
    state.SkipWithError("no working folder");
    return;
  }
  reset_all_state();
  fs::create_directory("td_aux");
  const auto write = [](const std::string& name, const std::string& text) {
    constexpr int kUnit = 70;
    auto& u = platform::units();
    u.open(kUnit, name, platform::Form::Formatted, platform::Disp::Replace);
    u.write_bytes(kUnit, text.data(), text.size());
    u.close(kUnit);
  };
  std::int64_t bytes = 0;
  const std::vector<std::string> texts = reports();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    write("REPORT" + std::to_string(i) + ".ktxt", texts[i]);
    bytes += static_cast<std::int64_t>(texts[i].size());
  }
  if (state.range(0) != 0) {
    const std::string rows = map_rows();
    for (const char* name : {"td_aux/Moor_Force_Map.tdax", "td_aux/Line_Mass_Map.tdax"}) {
      write(name, rows);
      bytes += static_cast<std::int64_t>(rows.size());
    }
  }
  const AllocationCount allocations;
  for (auto _ : state) benchmark::DoNotOptimize(fault_in_written_files());
  allocations.report(state);
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  reset_all_state();
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(dir);
}
BENCHMARK(BM_WrittenFilesChecked)->Arg(0)->Arg(1)->ArgName("maps")->Unit(benchmark::kMicrosecond);

}  // namespace
