// The clockwise rotation of the global coordinate system and the exchange of
// the two vessels, checked on every word of the case record.
#include "pages/rotate_swap.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "support/console_session.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

// A snapshot of the whole record as 32-bit words, word n at index n - 1, so that two states can be
// compared with ==. The copy takes sizeof(TPCM) bytes into room for kTpcmWords words; the constant
// has to cover the record, or the copy would run past the vector.
std::vector<std::uint32_t> words_of_tpcm() {
  std::vector<std::uint32_t> w(kTpcmWords);
  std::memcpy(w.data(), &tpcm, sizeof(TPCM));
  return w;
}

// Every word its own float value.
void fill_record() {
  // Word n gets the value 1 + n, so word 1 holds 2.0 and word 913 holds 914.0, and a moved word is
  // known by its value. Integer members receive float bit patterns too, which is why the switches
  // have to be set after this call.
  for (std::int32_t n = 1; n <= kTpcmWords; ++n) {
    const float v = 1.0f + static_cast<float>(n);
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    set_record_word(tpcm, n, static_cast<std::int32_t>(bits));
  }
}

// The global directions the rotation lowers by the angle.
std::vector<float*> rotated_angles(TPCM& t, std::int32_t lines) {
  // The pointers lead into the record passed in and are valid only while it lives. The list serves
  // to lower the angles of the expected copy, not those of tpcm.
  std::vector<float*> v = {&t.v1.VESAN0, &t.v2.VESAN0, &t.SEAHDG(1), &t.WAVHDG(1), &t.CURHDG,
                           &t.WNDHDG,    &t.SWLHDG,    &t.v1.VGLDIR,
                           // the tug's direction of motion turns with the barge's
                           &t.v2.VGLDIR};
  for (std::int32_t i = 1; i <= lines; ++i) v.push_back(&t.ANGDEP(i));
  return v;
}

// The expected record is not written out in a row: it is derived from the filled record with angle
// and lines, and the forces in forces_turned are checked apart from it.
struct RotationCase {
  const char* name;
  std::function<void(TPCM&)> setup;  // after the record is filled
  std::vector<std::string> keys;
  bool rotates;                   // false: nothing at all changes
  float angle;                    // degrees, as typed
  std::int32_t lines;             // line angles expected to turn
  std::vector<int> forces_turned; // the barge's forces 1 to 3 that turn
};

// Switches of the barge's three forces: on or off, global (0) or vessel axes.
void forces(TPCM& t, int on1, int sys1, int on2, int sys2, int on3, int sys3) {
  t.v1.AUXFRC = on1;
  t.v1.CRDSYS = sys1;
  t.v1.AXFC2 = on2;
  t.v1.CRDS2 = sys2;
  t.v1.AXFC3 = on3;
  t.v1.CRDS3 = sys3;
}

// Called between the fill and a row's own setup, so that a row states only what differs. Rows that
// rotate and leave NLIN alone therefore expect 3 line angles.
void base(TPCM& t) {
  t.EDUNIT = platform::kScreenUnit;
  t.LCSTCR = 0;
  t.NLIN = 3;
  forces(t, 0, 0, 0, 0, 0, 0);
}

const std::string kPrompt = " Enter clockwise rotation angle in degrees (<RETURN> to abort): ";

TEST(GlobalRotation, TurnsEveryGlobalDirectionAndNothingElse) {
  const std::vector<RotationCase> cases = {
      {"90 degrees, forces in global axes", [](TPCM& t) { forces(t, 1, 0, 1, 0, 1, 0); }, {"90"}, true, 90.0f, 3,
       {1, 2, 3}},
      {"-30 turns the other way", [](TPCM&) {}, {"-30"}, true, -30.0f, 3, {}},
      {"360 drops every angle by 360, no wrapping", [](TPCM& t) { forces(t, 1, 0, 0, 0, 0, 0); }, {"360"}, true,
       360.0f, 3, {1}},
      {"forces in vessel axes keep their components", [](TPCM& t) { forces(t, 1, 1, 1, 1, 1, 1); }, {"45"}, true,
       45.0f, 3, {}},
      {"no first force: the second is not turned", [](TPCM& t) { forces(t, 0, 0, 1, 0, 1, 0); }, {"45"}, true, 45.0f,
       3, {}},
      {"no second force: the third is not turned", [](TPCM& t) { forces(t, 1, 0, 0, 0, 1, 0); }, {"45"}, true, 45.0f,
       3, {1}},
      {"only the third force in vessel axes", [](TPCM& t) { forces(t, 1, 0, 1, 0, 1, 1); }, {"10"}, true, 10.0f, 3,
       {1, 2}},
      {"no lines", [](TPCM& t) { t.NLIN = 0; }, {"20"}, true, 20.0f, 0, {}},
      {"RETURN at the prompt changes nothing", [](TPCM&) {}, {""}, false, 0.0f, 0, {}},
      {"a word at the prompt changes nothing", [](TPCM&) {}, {"left"}, false, 0.0f, 0, {}},
      {"profile file: A at the warning changes nothing", [](TPCM& t) { t.LCSTCR = 3; }, {"A"}, false, 0.0f, 0, {}},
      {"profile file: RETURN at the warning, then the angle", [](TPCM& t) { t.LCSTCR = 3; }, {"", "15"}, true,
       15.0f, 3, {}},
  };
  for (const RotationCase& c : cases) {
    SCOPED_TRACE(c.name);
    ConsoleSession s(c.keys);
    fill_record();
    base(tpcm);
    c.setup(tpcm);
    // Copied after the setup and before the call, so that the row's switches are part of the
    // expectation.
    const auto want_record = std::make_unique<TPCM>(tpcm);
    TPCM& want = *want_record;
    if (c.rotates) {
      // This must give the same float, bit for bit, as the page does, because the records are
      // compared as bytes. There is no wrapping: 5 turned by 360 becomes -355.
      for (float* a : rotated_angles(want, c.lines)) *a = *a - c.angle;
    }
    rotate_global_system();
    EXPECT_EQ(s.keys_left(), 0u);

    // The forces that turn: within float precision of the exact rotation.
    const double r = c.angle * 3.14159265358979 / 180.0;
    // Sines and cosines bring rounding, so the turned forces are compared with a tolerance. At 90
    // degrees the pair (x, y) becomes (y, -x).
    for (int k : c.forces_turned) {
      float* x = k == 1 ? &tpcm.v1.XVFRC : k == 2 ? &tpcm.v1.XVFRC2 : &tpcm.v1.XVFRC3;
      float* y = k == 1 ? &tpcm.v1.YVFRC : k == 2 ? &tpcm.v1.YVFRC2 : &tpcm.v1.YVFRC3;
      float* wx = k == 1 ? &want.v1.XVFRC : k == 2 ? &want.v1.XVFRC2 : &want.v1.XVFRC3;
      float* wy = k == 1 ? &want.v1.YVFRC : k == 2 ? &want.v1.YVFRC2 : &want.v1.YVFRC3;
      const double x0 = *wx, y0 = *wy;
      // The tolerance grows with the components: for 100 and 101 it is 2e-6 * 201, about 0.0004.
      EXPECT_NEAR(*x, std::cos(r) * x0 + std::sin(r) * y0, 2e-6 * (std::abs(x0) + std::abs(y0)));
      EXPECT_NEAR(*y, std::cos(r) * y0 - std::sin(r) * x0, 2e-6 * (std::abs(x0) + std::abs(y0)));
      *wx = *x;  // checked: leave them out of the word comparison
      *wy = *y;
    }
    // The turned forces were taken over above, so a difference here is a wrong angle or a write to
    // some other word. In a row that does not rotate, want is the plain copy and nothing may
    // differ.
    EXPECT_EQ(std::memcmp(&tpcm, &want, sizeof(TPCM)), 0);
    if (c.rotates) {
      const bool warned = tpcm.LCSTCR == 3;
      EXPECT_EQ(s.screen().find(kPrompt) != std::string::npos, true);
      EXPECT_EQ(s.screen().find("CRNTPROF.txt") != std::string::npos, warned);
    }
  }
}

TEST(GlobalRotation, TheProfileWarningComesBeforeThePrompt) {
  ConsoleSession s({"", "90"});
  reset_tpcm();
  tpcm.EDUNIT = platform::kScreenUnit;
  tpcm.LCSTCR = 3;
  tpcm.WNDHDG = 0.0f;
  tpcm.CURHDG = 45.0f;
  tpcm.v1.VESAN0 = 10.0f;
  tpcm.v1.AUXFRC = 1;
  tpcm.v1.XVFRC = 1.0f;
  rotate_global_system();
  // Comparing the complete screen fixes the order of warning, question and prompt, and the echo of
  // the typed 90.
  EXPECT_EQ(s.screen(), std::string(platform::kClearMark) +
                            "\n\n ++> Warning: This rotation will not (cannot) be applied to your CRNTPROF.txt\n"
                            "              user-supplied current profile; that must be done manually...\n\n"
                            "\a\n Enter \"A\" to abort or Press <RETURN> to continue: \n\n\n" +
                            kPrompt + "90\n");
  EXPECT_EQ(tpcm.WNDHDG, -90.0f);
  EXPECT_EQ(tpcm.CURHDG, -45.0f);
  EXPECT_EQ(tpcm.v1.VESAN0, -80.0f);
  // The force (1, 0) turned by 90 degrees gives x = cos 90 = 0 and y = -sin 90 = -1. The cosine of
  // a rounded right angle is not exactly 0, hence the tolerance.
  EXPECT_NEAR(tpcm.v1.XVFRC, 0.0f, 1e-7f);
  EXPECT_NEAR(tpcm.v1.YVFRC, -1.0f, 1e-7f);
}

TEST(VesselSwap, ExchangesTheTwoVesselsProperAndNothingElse) {
  reset_tpcm();
  fill_record();
  const std::vector<std::uint32_t> before = words_of_tpcm();
  exchange_vessel_blocks();
  const std::vector<std::uint32_t> after = words_of_tpcm();
  // Both blocks are located by their first member, so the test follows the record if members
  // before them are added.
  const std::int32_t first = word_number(tpcm, &tpcm.v1.NACC);
  const std::int32_t second = word_number(tpcm, &tpcm.v2.NACC);
  EXPECT_EQ(word_number(tpcm, &tpcm.v1.DWTONS) - first + 1, 913);
  // Word first + 5 must now hold what second + 5 held, and the reverse; a word outside both blocks
  // is its own source.
  for (std::int32_t n = 1; n <= kTpcmWords; ++n) {
    std::int32_t from = n;
    if (n >= first && n < first + 913) from = n - first + second;
    if (n >= second && n < second + 913) from = n - second + first;
    ASSERT_EQ(after[static_cast<std::size_t>(n - 1)], before[static_cast<std::size_t>(from - 1)]) << "word " << n;
  }
  // A second exchange undoes the first, so the complete record must be back.
  exchange_vessel_blocks();
  EXPECT_EQ(words_of_tpcm(), before);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
