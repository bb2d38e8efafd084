// The towline of a tow turned to the barge's end for the stages that
// evaluate the barge: set only for the barge of a two-vessel tow, put back
// on every way out of the scope, and left alone by a guard inside another.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/process.hpp"
#include "records/codes.hpp"
#include "records/lincom.hpp"
#include "records/tpcm.hpp"
#include "statics/towline_end.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

// The towline as statics leaves it: fairlead on the tug's stern towpoint,
// plan angle from the tug back to the barge; the barge's bow towpoint in
// its own block.
void tow_after_statics() {
  TPCM& t = tpcm;
  t.CREATR = kCreatorHarlox;
  t.NLIN = 1;
  t.v1.IANC = 0;
  t.ISPM = kRoleBarge;
  t.v1.RACC(1, 1) = 150.0f;
  t.v1.RACC(2, 1) = 0.0f;
  t.v1.RACC(3, 1) = 25.0f;
  t.RFLD(1, 1) = -55.0f;
  t.RFLD(2, 1) = 0.0f;
  t.RFLD(3, 1) = 20.0f;
  t.ANGDEP(1) = 170.0f;
  lincom.ANGDPP(1) = 172.5f;
}

struct Towline {
  float x, y, z, angle;
  bool operator==(const Towline&) const = default;
};
Towline towline() { return {tpcm.RFLD(1, 1), tpcm.RFLD(2, 1), tpcm.RFLD(3, 1), tpcm.ANGDEP(1)}; }

constexpr Towline kTugEnd{-55.0f, 0.0f, 20.0f, 170.0f};
constexpr Towline kBargeEnd{150.0f, 0.0f, 25.0f, -10.0f};

TEST(BargeTowlineEnd, TheBargesEndWhileAliveTheTugsAfter) {
  tow_after_statics();
  {
    const BargeTowlineEnd barge_end;
    EXPECT_TRUE(barge_end.active());
    EXPECT_EQ(towline(), kBargeEnd);
    {
      // A guard inside another leaves the barge's end as it is.
      const BargeTowlineEnd inner;
      EXPECT_FALSE(inner.active());
      EXPECT_EQ(towline(), kBargeEnd);
    }
    EXPECT_EQ(towline(), kBargeEnd);
  }
  EXPECT_EQ(towline(), kTugEnd);
  // The angle folds into (-180, 180]: from the tug at -90, the barge's end
  // points at 90.
  tpcm.ANGDEP(1) = -90.0f;
  {
    const BargeTowlineEnd barge_end;
    EXPECT_EQ(tpcm.ANGDEP(1), 90.0f);
  }
  EXPECT_EQ(tpcm.ANGDEP(1), -90.0f);
}

// The line record's mean plan angle turns only for the stages that ask for
// it (the excursion stages), and comes back with the rest.
TEST(BargeTowlineEnd, TheMeanPlanAngleTurnsOnlyWhenAsked) {
  tow_after_statics();
  {
    const BargeTowlineEnd barge_end;
    EXPECT_EQ(lincom.ANGDPP(1), 172.5f);
  }
  {
    const BargeTowlineEnd barge_end(TowlineMeanAngle::kFromBarge);
    EXPECT_EQ(towline(), kBargeEnd);
    EXPECT_EQ(lincom.ANGDPP(1), -7.5f);
  }
  EXPECT_EQ(towline(), kTugEnd);
  EXPECT_EQ(lincom.ANGDPP(1), 172.5f);
  {
    // Inside a guard that kept it, an inner one does not turn it either.
    const BargeTowlineEnd outer;
    const BargeTowlineEnd inner(TowlineMeanAngle::kFromBarge);
    EXPECT_EQ(lincom.ANGDPP(1), 172.5f);
  }
  tpcm.v1.IANC = 1;
  {
    const BargeTowlineEnd barge_end(TowlineMeanAngle::kFromBarge);
    EXPECT_EQ(lincom.ANGDPP(1), 172.5f);
  }
}

// A stage that stops the program inside the scope gives the towline back.
TEST(BargeTowlineEnd, AProgramStopPutsTheTugsEndBack) {
  tow_after_statics();
  const int status = testing::stop_status([] {
    const BargeTowlineEnd barge_end(TowlineMeanAngle::kFromBarge);
    platform::stop_program(platform::kExitError);
  });
  EXPECT_EQ(status, platform::kExitError);
  EXPECT_EQ(towline(), kTugEnd);
  EXPECT_EQ(lincom.ANGDPP(1), 172.5f);
  const BargeTowlineEnd again;
  EXPECT_TRUE(again.active());
}

// Nothing changes but for the barge of a two-vessel tow standing first.
TEST(BargeTowlineEnd, OtherCasesKeepTheirLines) {
  struct Case {
    const char* what;
    void (*change)();
  };
  const Case cases[] = {
      {"the tug first", [] { tpcm.ISPM = kRoleTug; }},
      {"the barge treated as an anchor", [] { tpcm.v1.IANC = 1; }},
      {"a buoy and its tanker", [] { tpcm.CREATR = kCreatorCalmBuoy; }},
      {"lines other than a towline", [] { tpcm.NLIN = 4; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tow_after_statics();
    c.change();
    const BargeTowlineEnd barge_end;
    EXPECT_FALSE(barge_end.active());
    EXPECT_EQ(towline(), kTugEnd);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
