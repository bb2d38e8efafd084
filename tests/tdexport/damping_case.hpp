// The moored case of the line damping map tests: the four-line spread of the
// line tests (tables from the case's line type) with drag on its lines, a
// spread-moored vessel whose transfer functions come from a user file and
// whose motion points sit at the fairleads, and map readers.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <complex>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "lines/line_case.hpp"
#include "lines/mrstat.hpp"
#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/rao_file.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"

namespace harlox::testing {

inline constexpr int kSpreadLines = 4;

// One record of a map file: its numbers as read back.
using MapRow = std::vector<double>;

inline std::vector<MapRow> map_rows(const std::string& text) {
  std::vector<MapRow> rows;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    MapRow r;
    double v = 0;
    while (fields >> v) r.push_back(v);
    rows.push_back(r);
  }
  return rows;
}

class DampingCase : public ::testing::Test {
 protected:
  void SetUp() override {
    spread_case();
    TPCM& t = tpcm;
    ASSERT_EQ(stop_status(MRSTAT), kNoStop);
    t.DIAM(1, 1) = 2.5f;
    t.COFDMT(1, 1) = 1.2f;
    t.COFMST(1, 1) = 1.0f;
    t.ISPM = kRoleSpreadMoored;
    t.v1.IANC = 1;
    t.HAWSLN = 1;
    t.HAWSTP = 1;
    t.DURATN = 3.0f;
    t.NWP = 5;
    for (int i = 1; i <= 5; ++i) t.T(i) = 4.0f + 2.0f * i;
    t.NDIR = 1;
    t.v1.VESTYP = 0;
    t.v1.AUXVSH = 1;
    t.v1.NACC = kSpreadLines;
    t.v1.LDSP = 1;
    for (int p = 1; p <= kSpreadLines; ++p) {
      for (int c = 1; c <= 3; ++c) t.v1.RACC(c, p) = t.RFLD(c, p);
    }
    for (int d = 1; d <= 6; ++d) t.MOTION(d) = 1;
    t.NEGSUM = 0;
    write_rao_file(session.dir() / "USERRAOS.txt", {0.3f, 0.6f, 0.9f, 1.2f}, {0.0f, 180.0f, 360.0f},
                   [](float w, float, int d) {
                     return std::complex<float>(0.1f * d + 0.5f * w, 0.05f * d - 0.2f * w);
                   });
    for (int L = 1; L <= kSpreadLines; ++L) {
      distance[L - 1] = lincom.RANC(L);
      direction[L - 1] = t.ANGDEP(L);
    }
  }

  // A sea of 10 ft at 10 s from 30 degrees.
  static void random_sea() {
    TPCM& t = tpcm;
    t.LRANDM = 1;
    t.WAVTYP = 1;
    t.SWHT(1) = 10.0f;
    t.SIGPD(1) = 10.0f;
    t.SEAHDG(1) = 30.0f;
    t.NSEAHG = 1;
    t.NPARM = 1;
    wavcom.SWH = 10.0f;
    wavcom.TPK = 10.0f;
  }

  std::string file(const std::string& name) { return ConsoleSession::read_file(session.dir() / name); }

  ConsoleSession session{{"", "", ""}};
  std::array<float, kMaxLines> distance{};
  std::array<float, kMaxLines> direction{};
  std::array<float, kMaxLines> zeros{};
};

}  // namespace harlox::testing
