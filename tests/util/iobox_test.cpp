/*
 * Runs IOBOX for table types 1 to 8, captures the lines it writes and compares them, by column,
 * with lines built from Row. Most tests go through box_lines, which starts the capture before the
 * call and hands back the lines; directions and kPoint supply the vectors. Full boxes are compared
 * for types 1 and 7, while the other types are checked by caption and by frame geometry. The end
 * covers unknown types, a direction array that is too short, and IBIG.
 */
#include "util/iobox.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "support/capture_unit.hpp"
#include "support/console_session.hpp"

namespace {
namespace HARLOX_UNIT_ID {

using namespace harlox;
using harlox::testing::CapturedUnit;
using harlox::testing::ConsoleSession;

// A line built from texts placed at given columns (counted from 1, rising).
class Row {
 public:
  // The resize pads with blanks up to column col - 1, so the text starts exactly at col. A col at
  // or before the end of the earlier text would cut that text off, hence the rising order.
  Row& at(std::size_t col, const std::string& text) {
    s_.resize(col - 1, ' ');
    s_ += text;
    return *this;
  }
  operator std::string() const { return s_; }  // NOLINT

 private:
  std::string s_;
};

// The literal 1 passed to IOBOX must match the unit captured above it. The capture has to exist
// before the call, and the lines are copied out while it is still alive.
std::vector<std::string> box_lines(std::int32_t tabtyp, float angvar, std::span<const float> dirvec,
                                   std::span<const float> fdir, std::int32_t mtchft, std::int32_t fcves,
                                   std::int32_t tqves) {
  CapturedUnit u(1);
  IOBOX(tabtyp, angvar, dirvec, fdir, mtchft, 1, fcves, tqves);
  return u.lines();
}

// Two triples in one array: the first at indices 0 to 2, the second 30 values further on at 30 to
// 32. Their values differ, so a caption that reads the wrong triple shows up.
std::array<float, 33> directions() {
  std::array<float, 33> d{};
  d[0] = 1.0f;
  d[1] = -0.5f;
  d[2] = 0.0f;
  d[30] = 0.0f;
  d[31] = 0.0f;
  d[32] = 1.0f;
  return d;
}

const std::array<float, 3> kPoint{12.5f, -3.25f, 100.0f};

TEST(Iobox, LateralBoxColumns) {
  ConsoleSession s;
  const auto l = box_lines(1, 90.0f, {}, {}, 0, 0, 0);
  const std::string border = std::string(13, ' ') + std::string(52, ':');
  // The marks fill columns 14-15 and 64-65, so the line is 65 columns long, flush with the border
  // of 13 + 52.
  const std::string empty = Row().at(14, "::").at(64, "::");
  const std::vector<std::string> want{
      border,
      empty,
      Row().at(14, "::").at(18, "Offset Type: Rectilinear Lateral Translation").at(64, "::"),
      empty,
      Row().at(14, "::").at(20, "Plan-View Offset Direction =   90.00 deg").at(64, "::"),
      empty,
      border};
  EXPECT_EQ(l, want);
}

TEST(Iobox, YawSenseCaptionAndShift) {
  ConsoleSession s;
  struct Case {
    float angvar;
    std::size_t col;
    const char* text;
  };
  // Zero counts as clockwise. That caption is two characters shorter than the counter-clockwise
  // one, so it starts one column further right to stay centred in a frame of fixed width.
  const Case cases[] = {{1.0f, 22, "Rotation Sense =  1. (C-Clockwise)"},
                        {-1.0f, 23, "Rotation Sense = -1. (Clockwise)"},
                        {0.0f, 23, "Rotation Sense =  0. (Clockwise)"}};
  for (const Case& c : cases) {
    const auto l = box_lines(2, c.angvar, {}, {}, 0, 0, 0);
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[0], std::string(15, ' ') + std::string(47, ':'));
    EXPECT_EQ(l[2], std::string(Row().at(16, "::").at(20, "Offset Type: Rotational Yaw Translation").at(61, "::")));
    EXPECT_EQ(l[4], std::string(Row().at(16, "::").at(c.col, c.text).at(61, "::"))) << c.angvar;
  }
}

TEST(Iobox, ForceBoxWithMomentAxis) {
  ConsoleSession s;
  const auto d = directions();
  // With mtchft 1 the moment axis comes from d[30..32] and the force direction from d[0..2]. fcves
  // 1 words the force as vessel-relative with V components, and tqves 0 words the axis as global
  // with G components.
  const auto l = box_lines(7, 0.0f, d, kPoint, 1, 1, 0);
  const std::string border = std::string(2, ' ') + std::string(73, ':');
  const std::string empty = Row().at(3, "::").at(74, "::");
  const std::vector<std::string> want{
      border,
      empty,
      Row().at(3, "::").at(10, "Offset Type: Specified Force; Continuous Static Equilibrium").at(74, "::"),
      empty,
      Row().at(3, "::").at(7, "Global-Relative Moment Axis:     (Gx,Gy,Gz) = (  .00,  .00, 1.00)").at(74, "::"),
      Row().at(3, "::").at(7, "Vessel-Relative Force Direction: (Vx,Vy,Vz) = ( 1.00, -.50,  .00)").at(74, "::"),
      empty,
      Row().at(3, "::").at(7, "Force Application Point (Vx,Vy,Vz) = (   12.50,   -3.25,  100.00)").at(74, "::"),
      empty,
      border};
  EXPECT_EQ(l, want);
}

TEST(Iobox, ForceBoxWithoutMomentAxisKeepsItsWidth) {
  ConsoleSession s;
  const std::array<float, 3> d{0.0f, 1.0f, 0.0f};  // no moment axis: three values suffice
  // Without the axis line the box has 9 lines instead of 10. tqves is 1 here, yet the force
  // caption stays global because it follows fcves.
  const auto l = box_lines(7, 0.0f, d, kPoint, 0, 0, 1);
  ASSERT_EQ(l.size(), 9u);
  EXPECT_EQ(l[0], std::string(2, ' ') + std::string(73, ':'));
  EXPECT_EQ(l[2].substr(0, 9), "  ::     ");  // SPACE1 = 5
  EXPECT_EQ(l[4], std::string(Row()
                                  .at(3, "::")
                                  .at(7, "Global-Relative Force Direction: (Gx,Gy,Gz) = (  .00, 1.00,  .00)")
                                  .at(74, "::")));
}

TEST(Iobox, DirectionCaptionsOfTheOtherTypes) {
  ConsoleSession s;
  const auto d = directions();
  struct Case {
    std::int32_t tabtyp, tqves;
    std::size_t line, space;  // SPACE: blanks between the side mark and the text
    std::string text;
  };
  // The two rows for type 8 differ only in tqves, which switches the wording and the component
  // letters between vessel and global.
  const Case cases[] = {
      {3, 0, 4, 4, "Axis Direction (Gx,Gy,Gz) = ( 1.00, -.50,  .00)"},
      {5, 0, 4, 2, "Offset Direction (Gx,Gy,Gz) = ( 1.00, -.50,  .00)"},
      {6, 0, 4, 2, "Initial Direction (Gx,Gy,Gz) = ( 1.00, -.50,  .00)"},
      {8, 1, 4, 2, "Vessel-Relative Moment Axis (Vx,Vy,Vz) = ( 1.00, -.50,  .00)"},
      {8, 0, 4, 2, "Global-Relative Moment Axis (Gx,Gy,Gz) = ( 1.00, -.50,  .00)"},
  };
  for (const Case& c : cases) {
    const auto l = box_lines(c.tabtyp, 1.0f, d, {}, 0, 0, c.tqves);
    ASSERT_GT(l.size(), c.line);
    // The same number of blanks is required on both sides, so this checks the centring as well as
    // the text.
    EXPECT_NE(l[c.line].find("::" + std::string(c.space, ' ') + c.text + std::string(c.space, ' ') + "::"), std::string::npos) << c.tabtyp << ": " << l[c.line];
  }
  // Type 3 has a further line for the rotation sense. Its caption is 51 characters, and with two
  // blanks and a mark on each side it gives the width of 59 listed for type 3 below.
  const auto l3 = box_lines(3, 1.0f, d, {}, 0, 0, 0);
  ASSERT_EQ(l3.size(), 8u);
  EXPECT_NE(l3[5].find("::  Rotation Sense =  1. (Advancing right-handed screw)  ::"), std::string::npos) << l3[5];
}

// The frame of every type: LENBOX colons after TAB1 blanks, side marks at
// TAB1 + 1 and TAB2, lines of TAB1 + LENBOX columns, and the line count.
TEST(Iobox, GeometryOfEveryType) {
  ConsoleSession s;
  const auto d = directions();
  struct Case {
    std::int32_t tabtyp;
    float angvar;
    std::int32_t mtchft;
    std::size_t lenbox, tab1, tab2, lines;
  };
  // tab2 is tab1 + lenbox - 1, for example 13 + 52 - 1 = 64. Type 3 appears twice because its box
  // is one column wider for a negative sense, and type 7 because the axis adds a line.
  const Case cases[] = {
      {1, 90.0f, 0, 52, 13, 64, 7}, {2, 1.0f, 0, 47, 15, 61, 7},  {3, 1.0f, 0, 59, 9, 67, 8},
      {3, -1.0f, 0, 60, 9, 68, 8},  {4, 0.0f, 0, 53, 12, 64, 6},  {5, 0.0f, 0, 57, 10, 66, 7},
      {6, 0.0f, 0, 58, 10, 67, 7},  {7, 0.0f, 1, 73, 2, 74, 10},  {7, 0.0f, 0, 73, 2, 74, 9},
      {8, 0.0f, 0, 68, 5, 72, 7},
  };
  for (const Case& c : cases) {
    const auto l = box_lines(c.tabtyp, c.angvar, d, kPoint, c.mtchft, 0, 0);
    ASSERT_EQ(l.size(), c.lines) << c.tabtyp;
    const std::string border = std::string(c.tab1, ' ') + std::string(c.lenbox, ':');
    EXPECT_EQ(l.front(), border) << c.tabtyp;
    EXPECT_EQ(l.back(), border) << c.tabtyp;
    // Only the inner lines are visited, since the first and last are borders. Columns count from 1
    // and substr from 0, so column tab1 + 1 is offset tab1.
    for (std::size_t k = 1; k + 1 < l.size(); ++k) {
      EXPECT_EQ(l[k].size(), c.tab1 + c.lenbox) << c.tabtyp << " line " << k;
      EXPECT_EQ(l[k].substr(c.tab1, 2), "::") << c.tabtyp << " line " << k;
      EXPECT_EQ(l[k].substr(c.tab2 - 1), "::") << c.tabtyp << " line " << k;
    }
  }
}

TEST(Iobox, UnknownTypeWritesNothingAndShortArraysStop) {
  ConsoleSession s;
  EXPECT_TRUE(box_lines(9, 0.0f, {}, {}, 0, 0, 0).empty());
  EXPECT_TRUE(box_lines(0, 0.0f, {}, {}, 0, 0, 0).empty());
  const std::array<float, 3> three{1.0f, 0.0f, 0.0f};
  CapturedUnit u(1);
  try {
    // Called directly, as the stop arrives as an exception and there are no lines to compare. With
    // mtchft 1 the call needs indices 30 to 32, but the array ends at 2.
    IOBOX(7, 0.0f, three, kPoint, 1, 1, 0, 0);  // the moment axis lies 30 values further on
    FAIL() << "a short direction array was read";
  } catch (const platform::ProgramStop& stop) {
    EXPECT_EQ(stop.status, platform::kExitError);
  }
}

// The largest value stands in turn second and third as a tie, second among negatives, last and
// first. The negative case would fail if the search started from zero.
TEST(Ibig, LargestOfFour) {
  EXPECT_EQ(IBIG(3, 7, 7, 2), 7);
  EXPECT_EQ(IBIG(-5, -2, -9, -3), -2);
  EXPECT_EQ(IBIG(1, 2, 3, 4), 4);
  EXPECT_EQ(IBIG(9, 2, 3, 4), 9);
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
