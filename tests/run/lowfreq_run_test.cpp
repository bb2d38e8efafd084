// The low-frequency stage in a tow that has been through the line tables,
// the static equilibrium and the vessel passes: the wave-frequency side of
// each of its two passes (the line-angle file of tug and barge, the case
// words put back, the vessel reports untouched, the barge's added mass).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "lowfreq/motion_pass.hpp"
#include "lowfreq/qdynam2.hpp"
#include "lowfreq/qdynam_work.hpp"
#include "motions/lineang.hpp"
#include "records/codes.hpp"
#include "records/equilb.hpp"
#include "records/forcemodel.hpp"
#include "records/himem.hpp"
#include "records/lincom.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "run/run_outcome.hpp"
#include "run/vessel_passes.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/vectors.hpp"

namespace harlox {
namespace {

using testing::file_text;

// An 8 ft Pierson-Moskowitz sea of 9 s travelling toward 180 degrees: from
// ahead of the barge, pushing it away from the tug; both vessels take the
// tanker drift model, which needs no file.
void sea_from_ahead(TPCM& t) {
  t.LRANDM = 1;
  t.WAVTYP = kSpectrumPiersonMoskowitz;
  t.SWHT(1) = 8.0f;
  t.SIGPD(1) = 9.0f;
  t.SEAHDG(1) = 180.0f;
  t.v1.LWVCOF = all_three(kDriftTanker2001);
  t.v2.LWVCOF = all_three(kDriftTanker2001);
}

// The 32-bit words of a file.
std::vector<std::int32_t> file_words(const testing::ConsoleSession& s, const std::string& name) {
  const std::string bytes = file_text(s, name);
  std::vector<std::int32_t> words(bytes.size() / 4);
  std::memcpy(words.data(), bytes.data(), words.size() * 4);
  return words;
}
float as_real(std::int32_t word) {
  float r;
  std::memcpy(&r, &word, 4);
  return r;
}

const char* const kVesselReports[] = {"TUGSUM.ktxt", "TUGRAO.ktxt", "TUGRAN.ktxt",
                                      "BARGSUM.ktxt", "BARGRAO.ktxt", "BARGRAN.ktxt"};

// The case words the passes turn or switch, as they stand.
struct PassWords {
  float SEAHDG, WAVHDG, CURHDG, WNDHDG, SWLHDG, VGLDIR;
  std::int32_t IPLOTS, NEGSUM;
  bool operator==(const PassWords&) const = default;
};
PassWords pass_words() {
  const TPCM& t = tpcm;
  return {t.SEAHDG(1), t.WAVHDG(1), t.CURHDG, t.WNDHDG, t.SWLHDG, t.v1.VGLDIR, t.IPLOTS, t.NEGSUM};
}

// The tug's pass writes one block per sea state of its lines' records (one
// per motion point), the barge's the towline's record at the barge, twice;
// the case words come back, the vessel reports stay as the vessel stage
// wrote them, and the barge's added-mass coefficients are those of its box.
TEST(MotionPass, TugThenBarge) {
  testing::ConsoleSession session;
  testing::write_valid_tow(sea_from_ahead);
  ASSERT_EQ(testing::run_through_statics(), testing::kNoStop) << file_text(session, "Diagnostics.ktxt");
  ASSERT_EQ(testing::stop_status([] { run_vessel_passes(2); }), testing::kNoStop)
      << file_text(session, "Diagnostics.ktxt");
  std::map<std::string, std::string> reports;
  for (const char* name : kVesselReports) reports[name] = file_text(session, name);
  const PassWords before = pass_words();
  set_reduced_weight();

  QdynamWork w;
  ASSERT_EQ(testing::stop_status([&] {
              set_up_stage(w);
              set_up_passes(w);
            }),
            testing::kNoStop);
  ASSERT_EQ(tpcm.ISPM, kRoleTug);
  const std::int32_t blocks = line_angle_blocks();
  EXPECT_EQ(blocks, 1);
  const std::int32_t tug_points = tpcm.v1.NACC;
  ASSERT_EQ(testing::stop_status([&] { motion_pass_stage(w); }), testing::kNoStop)
      << file_text(session, "Diagnostics.ktxt");
  {
    const std::vector<std::int32_t> words = file_words(session, "LINEANG");
    ASSERT_EQ(words.size(), static_cast<std::size_t>(blocks * (1 + 2 * tug_points)));
    EXPECT_EQ(words[0], tpcm.NLIN);
    // The towline leaves the tug toward the barge, below the horizontal.
    EXPECT_FLOAT_EQ(as_real(words[1]), lincom.ANGDPP(1) / 57.295776f - equilb.VESANG);
    EXPECT_GT(as_real(words[2]), 1.5707964f);
  }
  EXPECT_EQ(pass_words(), before);
  EXPECT_EQ(tpcm.NSEAHT(), 1);
  EXPECT_EQ(tpcm.NSEAHG, 1);
  EXPECT_EQ(tpcm.NDIR, 1);
  EXPECT_EQ(tpcm.LTABLE(), 1);
  EXPECT_EQ(tpcm.LODRAO(), 1);

  pascom.CMSRG = pascom.CMSWY = pascom.CMYAW = 0.0f;
  ASSERT_EQ(testing::stop_status([&] {
              switch_pass(w);
              motion_pass_stage(w);
            }),
            testing::kNoStop)
      << file_text(session, "Diagnostics.ktxt");
  ASSERT_EQ(tpcm.ISPM, kRoleBarge);
  {
    // 20 bytes a block: the line count, then the towline's pair twice.
    const std::vector<std::int32_t> words = file_words(session, "LINEANG");
    ASSERT_EQ(words.size(), static_cast<std::size_t>(5 * blocks));
    EXPECT_EQ(words[0], 1);
    EXPECT_EQ(words[1], words[3]);
    EXPECT_EQ(words[2], words[4]);
    const EQUILB& E = equilb;
    EXPECT_FLOAT_EQ(as_real(words[1]), ANGSYM(E.TNKDEP / 57.295776f - E.TNKNGL));
    // Below the horizontal at the barge's bow too: the wire sags between
    // the two towpoints.
    EXPECT_GT(as_real(words[2]), 1.5707964f);
    EXPECT_LT(as_real(words[2]), 3.1415927f);
  }
  EXPECT_EQ(pass_words(), before);
  for (const char* name : kVesselReports) EXPECT_EQ(file_text(session, name), reports[name]) << name;
  // The barge's box: 300 x 90 ft, drawing 15 ft.
  EXPECT_FLOAT_EQ(himem.DLRAT, 0.1f);
  EXPECT_FLOAT_EQ(himem.BLRAT, 0.3f);
  EXPECT_FLOAT_EQ(himem.DBRAT, 30.0f / 90.0f);
  EXPECT_GT(pascom.CMSRG, 1.0f);
  EXPECT_GT(pascom.CMSWY, pascom.CMSRG);
  EXPECT_GT(pascom.CMYAW, 1.0f);
}

}  // namespace
}  // namespace harlox
