// The wave-frequency line stage DYNLIN for one offset case of a tow whose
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
#include <string>

#include "allocation_count.hpp"
#include "linedyn/dynlin.hpp"
#include "lines/lindrv.hpp"
#include "lines/mrstat.hpp"
#include "platform/process.hpp"
#include "records/lincom.hpp"
#include "records/equilb.hpp"
#include "records/tpcm.hpp"
#include "run/options.hpp"
#include "run/prepare.hpp"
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

// Line tables, equilibrium and derivative tables of the tow, once.
Prepared prepare() {
  static Prepared p = [] {
    Prepared r;
    std::string dir = (std::filesystem::temp_directory_path() / "harlox-linedyn-bench-XXXXXX").string();
    if (::mkdtemp(dir.data()) == nullptr || ::chdir(dir.c_str()) != 0) {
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
  if (!p.ok) {
    state.SkipWithError(p.why.c_str());
    return;
  }
  const float vesloc[3] = {equilb.XCGVAR, equilb.YCGVAR, equilb.VESANG};
  AllocationCount count;
  try {
    for (auto _ : state) {
      DYNLIN(lincom.RANCP.data(), lincom.ZANCP.data(), lincom.ANGDPP.data(), 0, "each line's mean low-frequency offset",
             kReportUnit, vesloc, 4);
    }
  } catch (const platform::ProgramStop& s) {
    state.SkipWithError(("the stage stopped with status " + std::to_string(s.status)).c_str());
    return;
  }
  count.report(state);
}
BENCHMARK(BM_DynlinOneCase)->Unit(benchmark::kMillisecond);

}  // namespace
