// One vessel, one answer at either end: the tug moored alone on its towline
// (the barge as an anchor), whose hull and loads are symmetric fore and aft,
// gives the same low-frequency results moored by its stern as moored by its
// bow, in both variants of the excursion stage. Its mode 2 swings about the
// mooring point with the centre of gravity on the arm; a vessel trailing
// from its stern has that arm beyond its towpoint, as one heading toward the
// mooring point from its bow has, and a user force acts on its own
// distance from the mooring point on either side.
//
// The two cases are one pose turned end for end: the towpoint 55 ft from
// the centre of gravity at the stern and then at the bow, the initial
// heading 180 degrees round with it, and user force 1 (10 kips toward
// global y, damped, with a force spectrum) 20 ft forward of the centre of
// gravity and then 20 ft aft, the same point of the water. The tug lies
// obliquely to its mean offset (heading 25.71 degrees, the offset toward
// 18.02). Its wind and current take the projected-area models with their
// centroids at the centre of gravity, whose loads are the same whichever end
// leads. The sea and the swell are off: their loads are not symmetric fore
// and aft (the surge wave drag of a ship-like hull takes the relative motion
// at its bow, the tanker drift models their bow and stern angles, and the
// damping by the towline's wave-frequency motions follows the hull's motion
// at the towpoint: in the whole-run sea with the round-hull drift model the
// tug's surge damping by line motions is 97.33 % moored by the stern against
// 96.02 % by the bow, its mean surge wave drag .7 kips against .9).
//
// What turns with the vessel: its heading (by 180 degrees), the towpoint's
// x and the mean forces in vessel axes (their signs), and the sway that
// LOWOUT gives in the vessel's own axes: the mean sway offset of mode 2
// changes sign, so the side that "increases" it is the other one and the
// two variation passes of the sway block come in the other order. Every
// other figure of sections IV, Va and Vb (V in the legacy layout) and the
// bounding box of VIb is the same, to the printed digits and kSwingRelative
// of the value: the two runs differ by the 32-bit rounding of headings half
// a turn apart, and the springs of a vessel swinging on 1,800 ft of line,
// differences of a 20-kip load over a step of 0.1 ft, resolve to about 2e-3
// (here the sway period is 593.42 against 593.53 s; with the heading held
// at 20 degrees by the positioning system's yaw spring, 615.01 against
// 616.33 s, the poses equal to the print). An arm that dropped the
// side (REQLIB - 55 ft moored by the stern where the centre of gravity lies
// REQLIB + 55 ft from the mooring point, and the force's arm 20 - SPMARM)
// gave the tug moored by its stern a mode-2 damping by the current of
// 180.01 % against 185.60 % moored by its bow, by the user force 76.88 %
// against 80.41 %, and in the legacy layout a sway MPE of 9.99 ft against
// 10.51 ft.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "records/tpcm.hpp"
#include "run/run_outcome.hpp"
#include "support/console_session.hpp"
#include "support/full_run_case.hpp"
#include "support/linked_state.hpp"
#include "support/text_checks.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::kSwingRelative;

// The anchored tug of tug_with_damped_user_force, calm, its force 20 ft
// forward of the centre of gravity with a spectrum of 4 kips^2 s/rad.
void moored_by_the_stern(TPCM& t) {
  testing::tug_with_damped_user_force(t);
  t.LRANDM = 0;
  t.LSWELL = 0;
  VesselBlock& tug = t.v2;
  tug.XVLOC = 20.0f;
  tug.SPECF1 = 4.0f;
}

// The same tug turned end for end.
void moored_by_the_bow(TPCM& t) {
  moored_by_the_stern(t);
  VesselBlock& tug = t.v2;
  tug.RACC(1, 1) = -tug.RACC(1, 1);
  tug.XVLOC = -tug.XVLOC;
  tug.VESAN0 += 180.0f;
}

std::string lowout_of(void (*change)(TPCM&), bool legacy_lf) {
  testing::reset_linked_state();
  ConsoleSession session(testing::whole_run_keys());
  const testing::RunOutcome out = testing::run_whole_run_tow(session, change, legacy_lf);
  EXPECT_EQ(out.status, 0) << testing::file_text(session, "Diagnostics.ktxt");
  return testing::file_text(session, "LOWOUT.ktxt");
}

// A line's words: its label (the words that are not numbers) and its
// numbers, each with the unit of its last printed digit. Brackets and commas
// part words, as in "(      7.2,     -1.4)".
struct Row {
  std::string label;
  std::vector<double> values, units;
};
Row row_of(std::string line) {
  Row r;
  std::replace_if(line.begin(), line.end(), [](char ch) { return ch == '(' || ch == ')' || ch == ','; }, ' ');
  std::istringstream in(line);
  for (std::string word; in >> word;) {
    char* end = nullptr;
    const double d = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0') {
      r.label += word + " ";
      continue;
    }
    const std::size_t point = word.find('.');
    const std::size_t e = word.find_first_of("Ee");
    const std::size_t digits_end = e == std::string::npos ? word.size() : e;
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(digits_end - point - 1);
    const int exponent = e == std::string::npos ? 0 : std::atoi(word.c_str() + e + 1);
    r.values.push_back(d);
    r.units.push_back(std::pow(10.0, exponent - decimals));
  }
  return r;
}

// The lines compared: from section IV up to the line loads of section VI,
// then the bounding box of the low-frequency offsets.
std::vector<std::string> compared_lines(const std::string& lowout) {
  std::vector<std::string> out;
  bool in = false, box = false;
  for (const std::string& line : testing::split_lines(lowout)) {
    if (line.find("STATIC EQUILIBRIUM SUMMARY") != std::string::npos) in = true;
    if (line.find("Low-Frequency Maximum/Minumum Line Loads Summary") != std::string::npos) in = false;
    box = line.find(" Boundaries: ") != std::string::npos;
    if (in || box) out.push_back(line);
  }
  return out;
}

// The two variation passes of the sway block in the other order.
void swap_sway_passes(std::vector<std::string>& lines) {
  auto holds = [&](std::size_t i, std::string_view text) { return lines[i].find(text) != std::string::npos; };
  std::size_t start = 0;
  while (start < lines.size() && !holds(start, "ORTHOGONAL TO MEAN OFFSET") &&
         !holds(start, "Low Sway-Yaw normal mode:")) {
    ++start;
  }
  std::vector<std::size_t> passes;
  std::size_t end = start + 1;
  for (; end < lines.size() && !holds(end, ">>> YAW") && !holds(end, "*******"); ++end) {
    if (holds(end, "++> Variations")) passes.push_back(end);
  }
  ASSERT_EQ(passes.size(), 2u) << "the sway block's two passes";
  std::rotate(lines.begin() + static_cast<std::ptrdiff_t>(passes[0]),
              lines.begin() + static_cast<std::ptrdiff_t>(passes[1]), lines.begin() + static_cast<std::ptrdiff_t>(end));
}

enum class Turn { Same, Negated, HalfTurn };

struct Counts {
  int rows = 0, negated = 0, turned = 0, user_force = 0;
};

// The bow's LOWOUT against the stern's, line by line.
Counts compare_ends(const std::string& stern_lowout, const std::string& bow_lowout) {
  const std::vector<std::string> s = compared_lines(stern_lowout);
  std::vector<std::string> b = compared_lines(bow_lowout);
  Counts n;
  EXPECT_EQ(s.size(), b.size());
  if (s.size() != b.size()) return n;
  swap_sway_passes(b);
  bool vessel_axes = false, sway = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const std::string& l = s[i];
    if (l.find("Vessel Coordinates") != std::string::npos) vessel_axes = true;
    if (l.find("Environmental moments") != std::string::npos || l.find("LOW-FREQUENCY") != std::string::npos) {
      vessel_axes = false;
    }
    if (l.find("ORTHOGONAL TO MEAN OFFSET") != std::string::npos || l.find("Low Sway-Yaw") != std::string::npos) {
      sway = true;
    }
    if (l.find(">>> YAW") != std::string::npos || l.find("High Sway-Yaw") != std::string::npos) sway = false;
    const Row a = row_of(l), c = row_of(b[i]);
    if (a.values.empty() && c.values.empty()) continue;
    const std::string where = "LOWOUT: " + l + "\n    bow: " + b[i];
    EXPECT_EQ(a.label, c.label) << where;
    EXPECT_EQ(a.values.size(), c.values.size()) << where;
    if (a.label != c.label || a.values.size() != c.values.size()) continue;
    Turn turn = Turn::Same;
    if (l.find("Vessel heading") != std::string::npos) turn = Turn::HalfTurn;
    if (l.find("mooring centroid: Vx =") != std::string::npos) turn = Turn::Negated;
    if (vessel_axes && l.find("(x,y)") != std::string::npos) turn = Turn::Negated;
    if (sway && l.find("Offset associated with mean environment") != std::string::npos) turn = Turn::Negated;
    for (std::size_t k = 0; k < a.values.size(); ++k) {
      double want = turn == Turn::Negated ? -a.values[k] : a.values[k];
      double got = c.values[k];
      if (turn == Turn::HalfTurn) got = want + std::remainder(got - 180.0 - want, 360.0);
      EXPECT_NEAR(got, want, 0.5 * (a.units[k] + c.units[k]) + kSwingRelative * std::fabs(want)) << where;
    }
    ++n.rows;
    n.negated += turn == Turn::Negated ? 1 : 0;
    n.turned += turn == Turn::HalfTurn ? 1 : 0;
    n.user_force += l.find("User Specified Force #1") != std::string::npos ||
                    l.find("User Force #1") != std::string::npos;
  }
  return n;
}

class ForeAndAftMooring : public ::testing::TestWithParam<bool> {};

TEST_P(ForeAndAftMooring, TheTugGivesOneAnswerMooredByItsSternOrByItsBow) {
  const bool legacy_lf = GetParam();
  const std::string stern = lowout_of(moored_by_the_stern, legacy_lf);
  const std::string bow = lowout_of(moored_by_the_bow, legacy_lf);
  const Counts n = compare_ends(stern, bow);
  EXPECT_GE(n.rows, 80);
  EXPECT_EQ(n.turned, 1);
  // The forces of wind, current, the user force and their net, the sway
  // offset, and Vx where the layout prints it.
  EXPECT_EQ(n.negated, legacy_lf ? 5 : 6);
  // Its damping of each mode and its variation on each side of each block.
  EXPECT_EQ(n.user_force, 9);
}

INSTANTIATE_TEST_SUITE_P(Tows, ForeAndAftMooring, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "legacy_lf" : "current"; });

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
