/*
 * Runs WRITE_TD_MISC once in metric and once in English units and checks the seven records of the
 * environment file it leaves in td_aux. The vessel, the periods and the wave grid are set in the
 * global records before the call, and the expected group speed is worked out from that same grid.
 * The file is then split into lines and compared by column position and by value.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>
#include <filesystem>
#include <string>

#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/forcemodel.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/wave_grid.hpp"
#include "support/console_session.hpp"
#include "tdexport/td_misc.hpp"
#include "util/bits.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;


// All-zero spectra in deep water: every group speed is that of the first
// grid frequency, g / (2 omega), written in knots.
TEST(TdEnvironmentFile, RecordsByUnitSystem) {
  for (const std::int32_t nunts : {kUnitsMetric, kUnitsEnglish}) {
    SCOPED_TRACE(nunts);
    ConsoleSession s(std::vector<std::string>{});
    // The folder must exist before the write; on the second pass the call finds it there and does
    // nothing.
    std::filesystem::create_directory("td_aux");
    tpcm.EDUNIT = platform::kScreenUnit;
    tpcm.CREATR = kCreatorHarlox;
    tpcm.ISPM = kRoleBarge;
    tpcm.v1.VESTYP = kHullShip;
    tpcm.v1.LWL = 100.0f;
    tpcm.v1.WVFCX = tpcm.v1.WVFCY = tpcm.v1.WVFCM = 1.0f;
    for (std::int32_t comp = 1; comp <= 3; ++comp) NIBSET(tpcm.v1.LWVCOF, comp, kDriftRoundHull, 6);
    testing::set_periods(8.0f, 1.0f, 5);
    testing::lay_out_grid(5000.0f, nunts);
    const std::array<float, 100> zero{};
    // Only the first elements are set, and they are the 180 and 3 expected in the Waves record.
    const std::array<float, 6> heights{3.0f}, headings{180.0f};
    // The length of one knot in the unit system of the pass, in metres or feet per second.
    const float knot = nunts == kUnitsMetric ? 0.5144444f : 1.6878098f;
    // The ten flags after nunts become record 1. Each type number then goes with its own group of
    // values; the current's 1.5707963 is in radians and is written as 90 degrees.
    WRITE_TD_MISC(0, 6, 5, nunts, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 30.0f, 40.0f, 0.5f, 10.0f, 0.02f, 1, 45.0f, 2.0f,
                  0.25f, 12.5f, 1.5707963f, zero.data(), 2, headings.data(), 0.0f, heights.data(), 11.0f,
                  zero.data(), 0, 90.0f, 0.5f, 2.0f, 14.0f, zero.data(), 0, 0.0f, 0.0f, 0.0f, 0.0f, 500.0f, 500.0f);
    const std::string text = ConsoleSession::read_file("td_aux/TD_Environment.tdax");
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find('\n', at);
      lines.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "   1  1  1  1  0  0  1  1  0  0");
    // Records 2 to 6: the label right-aligned in 10 columns, the type in 3,
    // then five reals of 20 columns.
    const double cg = gravity(nunts) / (2.0 * wavcom.W(1)) / knot;
    struct Row {
      const char* head;
      std::array<double, 5> values;
    };
    const Row rows[] = {
        {"       Wind  1", {30, 40, 0.5, 10, 0.02}},
        {"    Current  1", {45, 2, 0.25, 12.5, 90}},
        {"      Waves  2", {180, cg, cg, 3, 11}},
        {"      Swell  0", {90, cg, cg, 2, 14}},
        {"     Swell2  0", {0, cg, cg, 0, 0}},
    };
    for (int r = 0; r < 5; ++r) {
      const std::string& line = lines[static_cast<std::size_t>(r) + 1];
      ASSERT_EQ(line.size(), 14u + 5u * 20u) << line;
      EXPECT_EQ(line.substr(0, 14), rows[r].head);
      for (int k = 0; k < 5; ++k) {
        const std::string field = line.substr(14 + 20 * static_cast<std::size_t>(k), 20);
        EXPECT_EQ(field.find('.'), 9u) << field;  // ten decimals
        // The tolerance grows with the value, from 2e-6 at 0 to about 3.6e-4 at 180, because the
        // inputs are single precision.
        EXPECT_NEAR(std::stod(field), rows[r].values[static_cast<std::size_t>(k)], 2e-6 * (1.0 + rows[r].values[static_cast<std::size_t>(k)]))
            << r << " " << k;
      }
    }
    EXPECT_EQ(lines[6], " Xspan_Yspan     500.000000     500.000000");
    EXPECT_EQ(s.screen(), "");
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
