// Point motions: the table shown again on a back answer at the screen pause
// with the point's values computed once, and the period of a wave the vessel
// keeps pace with.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <string>

#include "motions/accout.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

// One point of a vessel without a line (role 0), heave 1 at one frequency.
class Accout : public ::testing::Test {
 protected:
  void SetUp() override {
    TPCM& t = tpcm;
    t.EDUNIT = 6;
    t.IUNIT = 6;
    t.NWP = 1;
    t.T(1) = 6.2831855f / 0.6f;
    t.LMOTN = 1;
    lay_out_response_store();
    wavcom.G = 32.152f;
    wavcom.IRAO = 1;
    wavcom.NRAO = 1;
    himem.RAOANG(1) = 0.0f;
    himem.LRAO(1) = 1;
    himem.LFRFLG = 4;
    himem.LOCSIG = kLcndsp;
    himem.LSKIP = 1;
    himem.RLDUM(kLcnw) = 0.6f;
    himem.RLDUM(kLcnwk) = 0.36f / 32.152f;
    himem.CXDUM(kLcnhv) = std::complex<float>(1.0f, 0.0f);
  }
  const float point_[3] = {10.0f, 0.0f, 5.0f};
  ConsoleSession s_;
};

TEST_F(Accout, BackAnswerShowsTheTableAgain) {
  s_.keyboard({"-1", ""});
  ACCOUT(1, point_);
  EXPECT_EQ(testing::count_of(s_.screen(), "+++   DISPLACEMENT RAOS IN  FT PER UNIT WAVE AMP. (S.A./S.A.)  +++"), 2u)
      << s_.screen();
  EXPECT_EQ(testing::count_of(s_.screen(), "  10.47   .000/  90   .000/  90  1.000/   0\n"), 2u) << s_.screen();
  EXPECT_EQ(himem.RLDUM(kLacrao + 2 * kNarray), 1.0f);  // |Z|^2 for the statistics
}

// A wave the vessel keeps pace with has no finite encounter period: asterisks.
TEST_F(Accout, EncounterFrequencyOfZero) {
  tpcm.v1.VFWD = 0.6f / (0.36f / 32.152f);
  s_.keyboard({""});
  ACCOUT(1, point_);
  EXPECT_NE(s_.screen().find("\n ******"), std::string::npos) << s_.screen();
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
