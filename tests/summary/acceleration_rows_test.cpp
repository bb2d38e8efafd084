// The acceleration rows of a summary block: wave-frequency only, the same in
// every block, net extremes plus and minus the peak factor times the RMS.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "records/pascom.hpp"
#include "records/wavcom.hpp"
#include "support/linked_state.hpp"
#include "summary/xcl_rows.hpp"
#include "summary/xcl_work.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using namespace testing;  // the row readers and column names

constexpr double kTwoPi = 6.283185;

struct Acc {
  const char* label;
  float rms, rate, bandwidth, peak;
};

// Keel point and the point 100 above it: x and y differ by the rotations,
// z is the same at both.
const Acc kKeel[] = {{"Vx-Acc Lo", 0.8f, 0.5f, 0.1111f, 9.0f},
                     {"Vy-Acc Lo", 1.3f, 0.9f, 0.2222f, 10.0f},
                     {"Vz-Acc Lo", 0.6f, 0.4f, 0.3333f, 11.0f}};
const Acc kAbove[] = {{"Vx-Acc Hi", 1.1f, 0.7f, 0.4444f, 12.0f},
                      {"Vy-Acc Hi", 2.0f, 0.0f, 0.5555f, 13.0f},  // no rate: no crossing period
                      {"Vz-Acc Hi", 0.6f, 0.4f, 0.3333f, 11.0f}};

void fixture(float GAUSFK) {
  wavcom.GAUSFK = GAUSFK;
  PASCOM& p = pascom;
  const auto set = [](const Acc& a, float& rms, float& rate, float& bw, float& tp) {
    rms = a.rms, rate = a.rate, bw = a.bandwidth, tp = a.peak;
  };
  set(kKeel[0], p.ACXRMS1, p.ACXDOT1, p.ACX1BDW, p.ACX1TPK);
  set(kKeel[1], p.ACYRMS1, p.ACYDOT1, p.ACY1BDW, p.ACY1TPK);
  set(kKeel[2], p.ACZRMS1, p.ACZDOT1, p.ACZ1BDW, p.ACZ1TPK);
  set(kAbove[0], p.ACXRMS2, p.ACXDOT2, p.ACX2BDW, p.ACX2TPK);
  set(kAbove[1], p.ACYRMS2, p.ACYDOT2, p.ACY2BDW, p.ACY2TPK);
  set(kAbove[2], p.ACZRMS2, p.ACZDOT2, p.ACZ2BDW, p.ACZ2TPK);
}

std::array<double, 12> expected(const Acc& a, double G) {
  const double rms = a.rms;
  return {0, 0, rms, a.bandwidth, a.peak, a.rate == 0 ? 0.0 : kTwoPi * rms / a.rate, rms, 0, 0, G * rms, G * rms,
          -G * rms};
}

TEST(AccelerationRows, SixRowsInTwoGroupsAlikeInEveryBlock) {
  const double G = 3.74;
  for (int code : {0, 1, 6}) {
    SCOPED_TRACE(code);
    testing::reset_linked_state();
    fixture(static_cast<float>(G));
    XclWork w;
    w.LBNDQ = code;
    w.IALG = code == 6 ? 2 : 1;
    const std::vector<std::string> lines = run_group(write_acceleration_rows, w);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "");
    for (int i = 0; i < 3; ++i) expect_row(lines[1 + i], kKeel[i].label, expected(kKeel[i], G));
    EXPECT_EQ(lines[4], "");
    for (int i = 0; i < 3; ++i) expect_row(lines[5 + i], kAbove[i].label, expected(kAbove[i], G));
    EXPECT_EQ(lines[3].substr(lines[3].find('\t')), lines[7].substr(lines[7].find('\t')));  // z alike
    for (int i : {1, 2, 3, 5, 6, 7}) {
      const ReadRow r = read_row(lines[i]);
      EXPECT_EQ(r.v[kNetRms], r.v[kWfRms]) << r.label;
      EXPECT_EQ(r.v[kNetMax], -r.v[kNetMin]) << r.label;
      EXPECT_EQ(r.v[kWfMax], r.v[kNetMax]) << r.label;
    }
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
