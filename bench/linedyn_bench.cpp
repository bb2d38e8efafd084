// The wave-frequency line stages for one offset case. DYNLIN of a tow whose
// towline has five elements: 50 wave periods, 9 headings of the end-point
// motion file, the line solved at the three hinge levels and at the wave
// amplitude of every period (1800 line solutions a call). The case goes
// through the line tables, the static equilibrium and the line derivative
// tables once, in a folder of its own; the motion file comes from the
// tests' writer. The counter "allocs" holds the allocations of one call: the
// work values and the file's opening, whatever the number of periods.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "allocation_count.hpp"
#include "linedyn/dynlin.hpp"
#include "linedyn/ranlin.hpp"
#include "lines/lindrv.hpp"
#include "lines/mrstat.hpp"
#include "platform/process.hpp"
#include "records/lincom.hpp"
#include "records/equilb.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "run/line_dynamics_stage.hpp"
#include "run/options.hpp"
#include "run/prepare.hpp"
#include "state/reset.hpp"
#include "statics/qstat.hpp"
#include "support/case_files.hpp"
#include "support/motion_files.hpp"

namespace {

using namespace harlox;

constexpr std::int32_t kPeriods = 50;
constexpr std::int32_t kHeadings = 9;
constexpr std::int32_t kElements = 5;
constexpr std::int32_t kReportUnit = 22;

// The valid tow with its 1800 ft towline cut into five equal elements, in
// an 8 ft sea from ahead (whose drift loads the towline), a regular wave of
// 10 ft over 50 periods and the hinge levels on.
void five_element_tow() {
  testing::new_case();
  testing::valid_tow();
  TPCM& t = tpcm;
  testing::sea_from_ahead(t);
  for (std::int32_t e = 1; e <= kElements; ++e) {
    t.SLEN(e, 1) = 1800.0f / kElements;
    t.DIAM(e, 1) = t.DIAM(1, 1);
    t.WETWT(e, 1) = t.WETWT(1, 1);
    t.DRYWT(e, 1) = t.DRYWT(1, 1);
    t.TBRK(e, 1) = t.TBRK(1, 1);
    t.ALPHA(1, e, 1) = t.ALPHA(1, 1, 1);
    t.SCOMP()(e, 1) = t.SCOMP()(1, 1);
  }
  t.NELEM(1) = kElements;
  t.NWP = kPeriods;
  for (std::int32_t i = 1; i <= kPeriods; ++i) t.T(i) = 4.0f + 0.4f * static_cast<float>(i - 1);
  t.SLPHT = 10.0f;
  t.DOHINGE() = 1;
  testing::write_case_files();
}

struct Prepared {
  bool ok = false;
  std::string why;
};

// A fresh temporary folder named from `pattern` (ending in XXXXXX) as the
// working folder.
bool enter_new_folder(const char* pattern) {
  std::string dir = (std::filesystem::temp_directory_path() / pattern).string();
  return ::mkdtemp(dir.data()) != nullptr && ::chdir(dir.c_str()) == 0;
}

// Runs `call` once per iteration on a prepared case and reports the
// allocations per call; a program stop skips the benchmark with its status.
template <class Call>
void time_calls(benchmark::State& state, const Prepared& p, Call call) {
  if (!p.ok) {
    state.SkipWithError(p.why.c_str());
    return;
  }
  AllocationCount count;
  try {
    for (auto _ : state) call();
  } catch (const platform::ProgramStop& s) {
    state.SkipWithError(("the stage stopped with status " + std::to_string(s.status)).c_str());
    return;
  }
  count.report(state);
}

// Line tables, equilibrium and derivative tables of the tow, once.
Prepared prepare() {
  static Prepared p = [] {
    Prepared r;
    if (!enter_new_folder("harlox-linedyn-bench-XXXXXX")) {
      r.why = "no working folder";
      return r;
    }
    try {
      five_element_tow();
      prepare_case(RunOptions{true, false});
      MRSTAT();
      QSTAT();
      LINDRV(lincom.RANCP.data(), lincom.ZANCP.data());
    } catch (const platform::ProgramStop& s) {
      r.why = "the case stopped with status " + std::to_string(s.status);
      return r;
    }
    testing::MotionFile f;
    f.headings = kHeadings;
    f.lines = 1;
    f.frequencies = kPeriods;
    f.flags[2] = 0;  // no wave system at any heading: nothing for the energy check
    tpcm.LRANDM = 0;
    testing::write_motion_file("TUGSTERN", f);
    tpcm.v1.IANC = 1;  // the tug's file alone
    tpcm.PRNRAO = 0;
    r.ok = true;
    return r;
  }();
  return p;
}

void BM_DynlinOneCase(benchmark::State& state) {
  const Prepared p = prepare();
  const float vesloc[3] = {equilb.XCGVAR, equilb.YCGVAR, equilb.VESANG};
  time_calls(state, p, [&vesloc] {
    DYNLIN(lincom.RANCP.data(), lincom.ZANCP.data(), lincom.ANGDPP.data(), 0, "each line's mean low-frequency offset",
           kReportUnit, vesloc, 4);
  });
}
BENCHMARK(BM_DynlinOneCase)->Unit(benchmark::kMillisecond);

// The line-load statistics stage RANLIN for the mean offset case of the same
// tow carried by twelve identical towlines of five elements, node results
// on: per line the set-up and five statistic levels (60 line solutions a
// call), then the report with section X of every line, the line-load pages
// and the node tables of both levels. The per-line steps alone are timed
// too, on one work record: they must not allocate.
constexpr std::int32_t kStatisticsLines = 12;

// Lines 2 to 12 as copies of line 1 in the case, the line tables' per-line
// words and the mean state.
void twelve_lines() {
  TPCM& t = tpcm;
  LINCOM& l = lincom;
  OUTCOM& o = outcom;
  t.NLIN = kStatisticsLines;
  t.NDYNEV = kStatisticsLines;
  for (std::int32_t i = 1; i <= kStatisticsLines; ++i) t.IDYNEV(i) = i;
  for (std::int32_t i = 2; i <= kStatisticsLines; ++i) {
    l.LINEID(i) = l.LINEID(1);
    l.RANC(i) = l.RANC(1);
    l.RANCP(i) = l.RANCP(1);
    l.ZANCP(i) = l.ZANCP(1);
    l.ANGDPP(i) = l.ANGDPP(1);
    t.ANGDEP(i) = t.ANGDEP(1);
    for (std::int32_t k = 1; k <= 3; ++k) t.RFLD(k, i) = t.RFLD(k, 1);
    o.TMEAN(i) = o.TMEAN(1);
    o.BMEAN(i) = o.BMEAN(1);
    for (std::int32_t c = 1; c <= kOffsetCases; ++c) {
      for (std::int32_t s = 1; s <= kExcursionSides; ++s) {
        o.TQSRAN(i, c, s) = o.TQSRAN(1, c, s);
        o.BQSRAN(i, c, s) = o.BQSRAN(1, c, s);
        o.DZTOTL(i, c, s) = o.DZTOTL(1, c, s);
        o.H_MEAN(i, c, s) = o.H_MEAN(1, c, s);
        o.TOPANG_MEAN(i, c, s) = o.TOPANG_MEAN(1, c, s);
        o.RLOVAR(i, c, s) = o.RLOVAR(1, c, s);
        for (std::int32_t n = 1; n <= kMaxNodes; ++n) o.TMEANI(n, i, c, s) = o.TMEANI(n, 1, c, s);
      }
    }
  }
}

Prepared prepare_statistics() {
  static Prepared p = [] {
    Prepared r;
    if (!enter_new_folder("harlox-ranlin-bench-XXXXXX")) {
      r.why = "no working folder";
      return r;
    }
    try {
      reset_all_state();
      five_element_tow();
      tpcm.GETNODE = 1;
      tpcm.RANPAG = 1;
      testing::write_case_files();
      prepare_case(RunOptions{true, false});
      MRSTAT();
      QSTAT();
      mean_state_at_every_level();
      twelve_lines();
      // The line derivative tables of all twelve lines, which the line
      // solver reads.
      LINDRV(lincom.RANCP.data(), lincom.ZANCP.data());
    } catch (const platform::ProgramStop& s) {
      r.why = "the case stopped with status " + std::to_string(s.status);
      return r;
    }
    testing::MotionFile f;
    f.headings = 1;
    f.lines = kStatisticsLines;
    f.frequencies = kPeriods;
    testing::EndStatistics e;
    e.normal = 2.0f, e.normal_rate = 1.0f;
    e.along = 1.5f, e.along_rate = 0.9f;
    f.ends.assign(kStatisticsLines, e);
    testing::write_motion_file("TUGSTERN", f);
    tpcm.v1.IANC = 1;  // the tug's file alone
    r.ok = true;
    return r;
  }();
  return p;
}

// After a call: the level-3 amplitude of the last line, which a working
// case makes positive.
bool statistics_computed() { return outcom.THDELP(kStatisticsLines, 3) > 0.0f; }

void BM_RanlinOneCase(benchmark::State& state) {
  const Prepared p = prepare_statistics();
  const float vesloc[3] = {equilb.XCGVAR, equilb.YCGVAR, equilb.VESANG};
  time_calls(state, p, [&vesloc] {
    RANLIN(lincom.RANCP.data(), lincom.ZANCP.data(), kReportFileUnit, "each line's mean low-frequency offset", vesloc, 1,
           kOffsetCaseMean);
  });
  if (!statistics_computed()) state.SkipWithError("no wave-frequency line loads were computed");
}
BENCHMARK(BM_RanlinOneCase)->Unit(benchmark::kMillisecond);

void BM_RanlinLineSteps(benchmark::State& state) {
  const Prepared p = prepare_statistics();
  if (!p.ok) {
    state.SkipWithError(p.why.c_str());
    return;
  }
  const float vesloc[3] = {equilb.XCGVAR, equilb.YCGVAR, equilb.VESANG};
  auto work = std::make_unique<RanlinWork>();
  RanlinWork& w = *work;
  try {
    // One whole call first: the motion statistics of every line.
    RANLIN(lincom.RANCP.data(), lincom.ZANCP.data(), kReportFileUnit, "each line's mean low-frequency offset", vesloc, 0,
           kOffsetCaseMean);
    w.RANCPT = lincom.RANCP.data();
    w.ZANCPT = lincom.ZANCP.data();
    w.VESLOC = vesloc;
    w.LRANPT = 0;
    w.LFINDEX = kOffsetCaseMean;
    ranlin_sigma_choice(w);
    ranlin_initial_values(w);
  } catch (const platform::ProgramStop& s) {
    state.SkipWithError(("the stage stopped with status " + std::to_string(s.status)).c_str());
    return;
  }
  AllocationCount count;
  for (auto _ : state) {
    ranlin_initial_frequency(w);
    ranlin_line_loop(w);
    benchmark::DoNotOptimize(outcom.THDELP(kStatisticsLines, 3));
  }
  count.report(state);
}
BENCHMARK(BM_RanlinLineSteps)->Unit(benchmark::kMillisecond);

}  // namespace
