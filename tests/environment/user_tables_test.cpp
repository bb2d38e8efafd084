// The user tables of wind and current coefficients and of the speed spectra:
// reading at and beyond their room, the heading convention, the one-table
// caches, and the reports of missing, oversized and short files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "environment/user_tables.hpp"
#include "platform/process.hpp"
#include "records/codes.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"
#include "support/stops.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::stop_status;

// Writes small coefficient and spectrum files into the session's directory, reads them back
// through USRWND, USRCRN, UWNDSPEC and UCURSPEC, and checks either the interpolated value or the
// report on the screen with the stop status. The coefficient readers take a component from 1 to 3
// and an angle in radians, and look up that angle plus pi in the table's degrees. They hold a
// table by its name, so a rewritten file is seen only after another name has been asked for; the
// spectrum tables are dropped with reset_user_speed_spectra().
constexpr float kPi = 3.14159265f;

class UserTables : public ::testing::Test {
 protected:
  void file(const std::string& name, const std::string& text) { ConsoleSession::write_file(s_.dir() / name, text); }
  // A table of n headings 0, 2.5, ... degrees with Cx = heading, Cy = -heading, Cmz = 2 heading.
  static std::string ramp(int n) {
    // With n = 145 the last heading is 2.5 * 144 = 360, a full circle that just fills the room;
    // 146 rows are one too many.
    std::string t = std::to_string(n) + "\n";
    for (int i = 0; i < n; ++i) {
      const double h = 2.5 * i;
      t += std::to_string(h) + " " + std::to_string(h) + " " + std::to_string(-h) + " " + std::to_string(2 * h) + "\n";
    }
    return t;
  }
  ConsoleSession s_;
};

// The three columns differ by factors of ten, so a wrong row or column shows in the value: 30
// occurs only as Cy at 180 degrees. An angle of pi comes to a full turn and must fold to the row
// at 0 (Cx = 1), not the one at 360 (Cx = 5).
TEST_F(UserTables, HeadingIsTheDirectionTheFlowTravels) {
  file("WINDCOFS.txt", "5\n0 1 10 100\n90 2 20 200\n180 3 30 300\n270 4 40 400\n360 5 50 500\n");
  // From astern (pi) the flow travels toward 0 degrees; from ahead toward 180.
  EXPECT_FLOAT_EQ(USRWND(1, kPi, 6, 5, "WINDCOFS.txt "), 1.0f);
  EXPECT_FLOAT_EQ(USRWND(2, 0.0f, 6, 5, "WINDCOFS.txt "), 30.0f);
  // -90 + 180 = 90 degrees, the row whose Cmz is 200.
  EXPECT_FLOAT_EQ(USRWND(3, -kPi / 2, 6, 5, "WINDCOFS.txt "), 200.0f);
  EXPECT_NEAR(USRWND(1, kPi / 4, 6, 5, "WINDCOFS.txt "), 3.5f, 1e-5);  // 225 degrees
  EXPECT_EQ(s_.screen(), "");
}

TEST_F(UserTables, LastIntervalExtendsAndOrderMayFall) {
  // Commas separate numbers as blanks do, and whatever follows the fourth number on the last row
  // is ignored.
  file("CRNTCOFS.txt", "3\n0 0 0 0\n180 1 0 0\n350 2, 0, 0 extra numbers 7 8\n");
  // 355 degrees: the 180-350 interval extended, no wrap to 0.
  const float a355 = 355.0f / kDegPerRad - kPi;
  // From 180 the line rises 1 in 170 degrees, so 355 gives 1 + 175/170 = 2.029. A wrap from 350 to
  // the row at 0 would give 1 instead.
  EXPECT_NEAR(USRCRN(1, a355, 6, 5, "CRNTCOFS.txt "), 1.0f + 175.0f / 170.0f, 1e-5);
  // The second table needs a new name, because USRCRN would go on using the one it holds for
  // CRNTCOFS.txt.
  file("TUGCRNT.txt", "3\n350 2 0 0\n180\n 1 0 0\n0 0 0 0\n");  // falling order, a record over two lines
  EXPECT_NEAR(USRCRN(1, a355, 6, 5, "TUGCRNT.txt  "), 1.0f + 175.0f / 170.0f, 1e-5);
  // 90 degrees lies halfway between Cx = 0 at 0 and Cx = 1 at 180, whichever way the rows run.
  EXPECT_NEAR(USRCRN(1, 90.0f / kDegPerRad - kPi, 6, 5, "TUGCRNT.txt  "), 0.5f, 1e-5);
}

TEST_F(UserTables, OneTableHeldPerReaderAndReadAgainOnAChangeOfName) {
  file("A.txt", "2\n0 1 0 0\n360 1 0 0\n");
  file("B.txt", "2\n0 2 0 0\n360 2 0 0\n");
  EXPECT_FLOAT_EQ(USRWND(1, 0.0f, 6, 5, "A.txt"), 1.0f);
  file("A.txt", "2\n0 3 0 0\n360 3 0 0\n");
  EXPECT_FLOAT_EQ(USRWND(1, 0.0f, 6, 5, "A.txt"), 1.0f);  // same name: the table in memory
  EXPECT_FLOAT_EQ(USRCRN(1, 0.0f, 6, 5, "B.txt"), 2.0f);  // the current reader does not displace it
  EXPECT_FLOAT_EQ(USRWND(1, 0.0f, 6, 5, "A.txt"), 1.0f);
  // Asking for B drops A from the wind reader's single place, which is why the next call sees the
  // rewritten A.
  EXPECT_FLOAT_EQ(USRWND(1, 0.0f, 6, 5, "B.txt"), 2.0f);
  EXPECT_FLOAT_EQ(USRWND(1, 0.0f, 6, 5, "A.txt"), 3.0f);  // A, B, A: read a third time
}

TEST_F(UserTables, FullTableReadAndOneOverRefused) {
  file("WINDCOFS.txt", ramp(145));
  // -90 - 2.5 + 180 = 87.5 degrees, a heading of the table, where Cmz is twice the heading.
  EXPECT_NEAR(USRWND(3, -kPi / 2 - 2.5f / kDegPerRad, 6, 5, "WINDCOFS.txt "), 2 * 87.5f, 1e-3);
  // The 1e-4 radians (0.006 degrees) keep the heading just short of 360, in the last interval; pi
  // itself would fold to 0, where Cx is 0.
  EXPECT_NEAR(USRWND(1, kPi - 1e-4f, 6, 5, "WINDCOFS.txt "), 360.0f, 0.01);
  file("CRNTCOFS.txt", ramp(146));
  s_.keyboard({""});
  EXPECT_EQ(stop_status([] { USRCRN(1, 0.0f, 6, 5, "CRNTCOFS.txt "); }), platform::kExitError);
  // rfind from position 0 can match only at the start, so this also checks that nothing was
  // printed before the report.
  EXPECT_EQ(s_.screen().rfind("\n ++>  User-supplied force coefficient array in CRNTCOFS.txt \n"
                              "      dimension = [146] out of range; allowable\n"
                              "      dimension = [145]\n\n",
                              0),
            0u)
      << s_.screen();
  EXPECT_NE(s_.screen().find("Press <RETURN> to continue: "), std::string::npos);
}

// The flag picks the reader, not the file: both readers are given WINDCOFS.txt, since the name is
// an argument. The current reader calls itself USERWC in its reports.
struct BadTable {
  const char* name;
  const char* text;  // nullptr: no file
  bool wind;
  std::string report;
};

class UserTableFailures : public UserTables, public ::testing::WithParamInterface<BadTable> {};

TEST_P(UserTableFailures, ReportedThenTheRunEnds) {
  const BadTable& b = GetParam();
  if (b.text != nullptr) file("WINDCOFS.txt", b.text);
  s_.keyboard({"", ""});
  EXPECT_EQ(stop_status([&] {
              if (b.wind) {
                // The name carries a trailing blank that makes it 13 characters long, and the
                // expected reports repeat that blank after .txt.
                USRWND(1, 0.0f, 6, 5, "WINDCOFS.txt ");
              } else {
                USRCRN(1, 0.0f, 6, 5, "WINDCOFS.txt ");
              }
            }),
            platform::kExitError);
  EXPECT_NE(s_.screen().find(b.report), std::string::npos) << s_.screen();
}

// One heading is refused because interpolation needs two rows. The first two rows set the
// direction, so in 0, 180, 90 the third is at fault, and in 360, 180, 180 the repeat is too.
// CurrentShort lacks a number in its first row and the whole of its second.
INSTANTIATE_TEST_SUITE_P(
    Files, UserTableFailures,
    ::testing::Values(
        BadTable{"Missing", nullptr, true, "\n ++>  User-supplied force coefficients \"WINDCOFS.txt \" not found\n\n"},
        BadTable{"OneHeading", "1\n0 1 1 1\n", true,
                 " ++>  User-supplied force coefficient array in WINDCOFS.txt \n"
                 "      dimension = [  1] out of range; allowable\n      dimension = [145]\n"},
        BadTable{"WindShort", "3\n0 1 1 1\n90 1 1 1\n", true,
                 " ++> End of file or related file error in routine USRWND\n     file name WINDCOFS.txt \n"},
        BadTable{"CurrentShort", "2\n0 1 1\n", false,
                 " ++> End of file or related file error in routine USERWC\n     file name WINDCOFS.txt \n"},
        BadTable{"NotANumber", "2\n0 1 1 x\n90 1 1 1\n", false, "routine USERWC\n"},
        BadTable{"HeadingsTurnBack", "4\n0 1 1 1\n180 1 1 1\n90 1 1 1\n360 1 1 1\n", true,
                 "\n ++>  Non-monotonic headings in WINDCOFS.txt  at table row   3:\n"
                 "      value  9.0000E+01 after  1.8000E+02 (the values must rise or fall throughout);\n"
                 "      correct data file and re-try...\n\n \n Press <RETURN> to continue: "},
        BadTable{"HeadingRepeated", "3\n360 1 1 1\n180 1 1 1\n180 2 2 2\n", false,
                 " ++>  Non-monotonic headings in WINDCOFS.txt  at table row   3:\n"
                 "      value  1.8000E+02 after  1.8000E+02"}),
    [](const auto& info) { return std::string(info.param.name); });

// No key is queued: with kDiagnosticsUnit as the output unit, the stop must come without waiting
// for <RETURN>.
TEST_F(UserTables, MissingFileInASilentRunStopsWithoutAnswer) {
  EXPECT_EQ(stop_status([] { USRWND(1, 0.0f, platform::kDiagnosticsUnit, 5, "NONE.txt"); }), platform::kExitError);
  EXPECT_EQ(s_.keys_left(), 0u);
}

TEST_F(UserTables, FileNamesByCreatorAndRole) {
  struct Case {
    std::int32_t creator, role;
    const char* wind;
    const char* current;
  };
  // One role leads to different files under different creators: kRoleTug gives TUGWIND.txt for
  // kCreatorHarlox but BUOYWIND.txt for kCreatorCalmBuoy.
  const Case cases[] = {
      {kCreatorHarlox, kRoleTug, "TUGWIND.txt", "TUGCRNT.txt"},
      {kCreatorHarlox, kRoleBarge, "BARGWIND.txt", "BARGCRNT.txt"},
      {kCreatorCalmBuoy, kRoleTug, "BUOYWIND.txt", "BUOYCRNT.txt"},
      {kCreatorCalmBuoy, kRoleBarge, "TANKWIND.txt", "TANKCRNT.txt"},
      {kCreatorHarlox, kRoleSinglePoint, "WINDCOFS.txt", "CRNTCOFS.txt"},  // no file of its own: the generic one
      {kCreatorSpm, kRoleBarge, "WINDCOFS.txt", "CRNTCOFS.txt"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(coefficient_file_name(TableSource::Wind, c.creator, c.role).view(), FText<13>(c.wind).view());
    EXPECT_EQ(coefficient_file_name(TableSource::Current, c.creator, c.role).view(), FText<13>(c.current).view());
  }
}

// ---- Speed spectra ----

TEST_F(UserTables, SpectrumOfAThousandPointsAndWarningOutsideOnce) {
  std::string t = "1000\n";
  // The density is 200 times the frequency throughout, so 0.015, between the first two points,
  // gives 3.
  for (int i = 1; i <= 1000; ++i) t += std::to_string(0.01 * i) + " " + std::to_string(2.0 * i) + "\n";
  file("WINDSPEC.txt", t);
  EXPECT_NEAR(UWNDSPEC(0.015f, 6, "WINDSPEC.txt"), 3.0f, 1e-3);
  // The last frequency still belongs to the table: it gives the last density, not the 0 of a point
  // outside.
  EXPECT_NEAR(UWNDSPEC(10.0f, 6, "WINDSPEC.txt"), 2000.0f, 1e-2);
  // One answer is queued for two lookups outside the range, one below and one above, as only the
  // first may warn and pause.
  s_.keyboard({""});
  EXPECT_EQ(UWNDSPEC(0.005f, 6, "WINDSPEC.txt"), 0.0f);
  EXPECT_EQ(UWNDSPEC(10.5f, 6, "WINDSPEC.txt"), 0.0f);
  EXPECT_EQ(testing::count_of(s_.screen(), " ++> Warning: Frequencies are required lying outside the range of your "
                                           "user-supplied wind spectrum.\n"
                                           "     The associated spectral values will be set to zero. If this is not "
                                           "what you want, extend the spectrum. \n"
                                           "     Required Interval: 0.100E-01 to 0.100E+02 radians/sec\n"),
            1u)
      << s_.screen();
}

TEST_F(UserTables, CurrentSpectrumWarningAndAbort) {
  file("CRNTSPEC.txt", "2\n0.1 1.0\n0.2 3.0\n");
  EXPECT_FLOAT_EQ(UCURSPEC(0.15f, 6, "CRNTSPEC.txt"), 2.0f);
  // Answering A at the warning ends the run by the user's choice, hence kExitOk and not
  // kExitError.
  s_.keyboard({"A"});
  EXPECT_EQ(stop_status([] { UCURSPEC(0.3f, 6, "CRNTSPEC.txt"); }), platform::kExitOk);
  EXPECT_NE(s_.screen().find("user-supplied current spectrum.\n     The associated spectral values will be set to "
                             "zero. If this is not what you want, extend the spectrum.\n"),
            std::string::npos)
      << s_.screen();
}

// Frequencies may rise or fall, but throughout: a turn or a repeat is
// refused with its row, before any density is taken from the file.
TEST_F(UserTables, SpectrumFilesOutOfOrderRefused) {
  struct Case {
    const char* name;
    bool wind;
    const char* text;
    std::string report;
  };
  // Row 3 is at fault in the first two cases: 0.6 turns back after the rise from 0.3 to 0.9, and
  // 0.9 is repeated in a falling file. For the nan only the file name is looked for, which leaves
  // the wording of that report open.
  const Case cases[] = {
      {"a wind spectrum that turns back", true, "4\n0.3 1\n0.9 2\n0.6 3\n1.5 4\n",
       "\n ++>  Non-monotonic frequencies in WINDSPEC.txt at table row   3:\n"
       "      value  6.0000E-01 after  9.0000E-01 (the values must rise or fall throughout);\n"},
      {"a falling current spectrum with a repeat", false, "4\n1.5 1\n0.9 2\n0.9 3\n0.3 4\n",
       " ++>  Non-monotonic frequencies in CRNTSPEC.txt at table row   3:\n"},
      {"a frequency that is no number", true, "3\n0.1 1\nnan 2\n0.3 3\n", "WINDSPEC.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case writes its file under a name used by others here, so it starts from cleared
    // spectrum tables.
    reset_user_speed_spectra();
    file(c.wind ? "WINDSPEC.txt" : "CRNTSPEC.txt", c.text);
    s_.keyboard({""});
    EXPECT_EQ(stop_status([&] {
                if (c.wind) {
                  UWNDSPEC(0.5f, 6, "WINDSPEC.txt");
                } else {
                  UCURSPEC(0.5f, 6, "CRNTSPEC.txt");
                }
              }),
              platform::kExitError);
    EXPECT_NE(s_.screen().find(c.report), std::string::npos) << s_.screen();
  }
  // The same points falling throughout are read.
  reset_user_speed_spectra();
  file("WINDSPEC.txt", "4\n1.5 4\n0.9 2\n0.6 3\n0.3 1\n");
  s_.keyboard({});
  // 0.75 is halfway between 0.9 (density 2) and 0.6 (density 3).
  EXPECT_FLOAT_EQ(UWNDSPEC(0.75f, 6, "WINDSPEC.txt"), 2.5f);
}

TEST_F(UserTables, SpectrumFilesRefused) {
  // The count alone is enough: 1001 is refused before any point is read.
  file("WINDSPEC.txt", "1001\n");
  s_.keyboard({""});
  EXPECT_EQ(stop_status([] { UWNDSPEC(0.1f, 6, "WINDSPEC.txt"); }), platform::kExitError);
  EXPECT_NE(s_.screen().find(" ++>  User-supplied spectrum array in WINDSPEC.txt\n"
                             "      dimension = [1001] out of range; allowable\n      dimension = [1000]\n"),
            std::string::npos)
      << s_.screen();
  s_.keyboard({""});
  // No CRNTSPEC.txt has been written yet in this test, so this call meets the missing file.
  EXPECT_EQ(stop_status([] { UCURSPEC(0.1f, 6, "CRNTSPEC.txt"); }), platform::kExitError);
  EXPECT_NE(s_.screen().find("\n ++>  User-supplied spectrum file \"CRNTSPEC.txt\" not found\n\n"), std::string::npos)
      << s_.screen();
  // The name is the one just reported missing; that failure must leave no table held for it, or
  // this file would not be opened. It promises three points and has two.
  file("CRNTSPEC.txt", "3\n0.1 1\n0.2 1\n");
  s_.keyboard({""});
  EXPECT_EQ(stop_status([] { UCURSPEC(0.1f, 6, "CRNTSPEC.txt"); }), platform::kExitError);
  EXPECT_NE(s_.screen().find(" ++> End of file or related file error in routine UCURSPEC\n     file name CRNTSPEC.txt\n"),
            std::string::npos)
      << s_.screen();
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
