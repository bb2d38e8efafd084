// A small moored or towed case for the line damping and line drag tests:
// three lines of one type (wire, chain, wire with drag, added mass and
// diameters) from a vessel in 900 of water, toward 0, 90 and 180 degrees,
// with their line tables, derivative tables and mean states, and the
// vessel pass's motion files written as the test asks.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lines/line_case.hpp"
#include "lines/lindrv.hpp"
#include "lines/mrstat.hpp"
#include "records/catcom.hpp"
#include "records/endcom.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "support/console_session.hpp"
#include "support/motion_files.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"

namespace harlox::testing {

inline constexpr int kCaseLines = 3;

class LineDampingCase : public ::testing::Test {
 protected:
  void SetUp() override {
    spread_case();
    tpcm.NLIN = kCaseLines;
    tpcm.NLINE(1) = kCaseLines;
    drag_line_type();
    const float x[kCaseLines] = {100, 0, -100};
    const float y[kCaseLines] = {0, 30, 0};
    const float dir[kCaseLines] = {0, 90, 180};
    for (int L = 1; L <= kCaseLines; ++L) {
      tpcm.LINTYP(L, 1) = L;
      tpcm.RFLD(1, L) = x[L - 1];
      tpcm.RFLD(2, L) = y[L - 1];
      tpcm.ANGDEP(L) = dir[L - 1];
    }
    ASSERT_EQ(stop_status(MRSTAT), kNoStop);
    platform::units().open(platform::kDiagnosticsUnit, "Diagnostics.ktxt", platform::Form::Formatted,
                           platform::Disp::Replace);
    std::array<float, kMaxLines> zeros{};
    LINDRV(lincom.RANC.data(), zeros.data());
    for (int L = 1; L <= kCaseLines; ++L) {
      lincom.RANCP(L) = lincom.RANC(L);
      lincom.ANGDPP(L) = tpcm.ANGDEP(L);
    }
    tpcm.LRANDM = 1;
    tpcm.NWP = 2;
    tpcm.DURATN = 3.0f;
    tpcm.v1.IANC = 1;
    tpcm.HAWSTP = 1;
    tpcm.HAWSLN = 1;
    for (int L = 1; L <= kCaseLines; ++L) ends.push_back(line_end(L));
  }

  // Distinct statistics for each line: along-line sigma 1 + L/2, mean
  // frequency 0.6 rad/s.
  static EndStatistics line_end(int L) {
    EndStatistics e;
    e.normal = 0.5f * static_cast<float>(L);
    e.normal_rate = 0.3f * static_cast<float>(L);
    e.along = 1.0f + 0.5f * static_cast<float>(L);
    e.along_rate = 0.6f * e.along;
    return e;
  }

  // The top body's file under `name` for every line of the case.
  void write_top(const std::string& name, std::size_t cut = 0) {
    MotionFile f;
    f.lines = tpcm.NLIN;
    f.frequencies = tpcm.NWP;
    f.ends = ends;
    write_motion_file(name, f, cut);
  }
  // A tow's far-body and relative files for the hawser.
  void write_far(const EndStatistics& far, const EndStatistics& relative) {
    MotionFile f;
    f.lines = 1;
    f.frequencies = tpcm.NWP;
    f.sea[0] = 4.0f;
    f.ends = {far};
    write_motion_file("BARGEBOW", f);
    write_relative_file("RELMOT", relative);
  }
  // Marks line L excluded.
  static void exclude(int L) { lincom.LINEID(L) = line_table(lincom.LINEID(L)) + kLineExcluded; }

  std::string diagnostics() {
    platform::units().close(platform::kDiagnosticsUnit);
    return ConsoleSession::read_file(session.dir() / "Diagnostics.ktxt");
  }

  std::vector<EndStatistics> ends;
  ConsoleSession session{{"", "", ""}};
};

}  // namespace harlox::testing
