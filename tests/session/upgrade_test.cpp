#include "session/upgrade.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "session/identity.hpp"
#include "session/ioinit.hpp"
#include "support/console_session.hpp"
#include "support/loaded_files.hpp"
#include "support/old_layout.hpp"
#include "util/files.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;

// ---------------------------------------------------------------------------
// The layout change, worked out from the array shapes alone (shared helper).
// ---------------------------------------------------------------------------

using testing::new_place_of_old;
using testing::old_word_at;

constexpr std::int32_t kNew = testing::kCurrentLayoutWords;
constexpr std::int32_t kOld = testing::kOldLayoutWords;
constexpr std::int32_t kTopcomLast = 1987;
constexpr std::int32_t kBnacc = 1988;

// The record as a data file of the older layout would leave it, each word
// holding its own number; words past the file hold something else, as a
// record may after earlier use.
void fill_old_layout() {
  reset_tpcm();
  for (std::int32_t w = 1; w <= kTpcmWords; ++w) {
    set_record_word(tpcm, w, w <= kOld ? w : (w <= kNew ? 0x7F000000 + w : 0x5A000000 + w));
  }
}

// Writes a member's value at the place that member has in the older layout.
void set_old_member(const void* member, std::int32_t value) {
  const std::int32_t now = word_number(tpcm, member);
  set_record_word(tpcm, old_word_at()[static_cast<std::size_t>(now)], value);
}


// ---------------------------------------------------------------------------
// UPDATE_TO_149
// ---------------------------------------------------------------------------

TEST(UpdateTo149, TheTestsLayoutMapMatchesTheRecord) {
  // The map is the test's own; make sure it speaks of the same record.
  EXPECT_EQ(old_word_at().size(), static_cast<std::size_t>(kNew + 1));
  EXPECT_EQ(word_number(tpcm, &tpcm.TOPCOM_LAST), kTopcomLast);
  EXPECT_EQ(word_number(tpcm, &tpcm.BNACC()), kBnacc);
  EXPECT_EQ(word_number(tpcm, &tpcm.RTPCM2), 500);
  EXPECT_EQ(word_number(tpcm, &tpcm.ISCOMP), 28582);
  EXPECT_EQ(word_number(tpcm, &tpcm.DUMCOM), 78417);
  EXPECT_EQ(word_number(tpcm, &tpcm.MORCOM_LAST), kNew);
  // Old sections: 1,386 + 833 + 1,755 + 9,810 words.
  EXPECT_EQ(old_word_at()[3221], 2220);   // the hull members start 1,001 words on
  EXPECT_EQ(old_word_at()[4976], 3975);   // the mooring section
  EXPECT_EQ(old_word_at()[kNew], kOld);   // the last word
  std::int32_t added = 0;
  for (std::int32_t n = 1; n <= kNew; ++n) added += old_word_at()[static_cast<std::size_t>(n)] == 0;
  EXPECT_EQ(added, 64851);
}

TEST(UpdateTo149, EveryOldWordMovesToItsMembersPlaceAndNewRoomIsZero) {
  fill_old_layout();
  UPDATE_TO_149(5.0f, kNew, 0, kNew);

  const auto& m = old_word_at();
  std::vector<int> seen(kOld + 1, 0);
  int wrong = 0;
  for (std::int32_t n = 1; n <= kNew; ++n) {
    const std::int32_t got = record_word(tpcm, n);
    std::int32_t want = m[static_cast<std::size_t>(n)];
    if (n == kTopcomLast) want = m[kBnacc];  // the copy of BNACC
    if (got != want && ++wrong <= 10) ADD_FAILURE() << "word " << n << ": " << got << ", expected " << want;
    if (n != kTopcomLast && got >= 1 && got <= kOld) ++seen[static_cast<std::size_t>(got)];
  }
  EXPECT_EQ(wrong, 0);
  for (std::int32_t w = 1; w <= kOld; ++w) {
    if (seen[static_cast<std::size_t>(w)] != 1) {
      ADD_FAILURE() << "old word " << w << " seen " << seen[static_cast<std::size_t>(w)] << " times";
      break;
    }
  }
  // The catenary-system section beyond the file's words is not touched.
  for (std::int32_t n = kNew + 1; n <= kTpcmWords; ++n) {
    if (record_word(tpcm, n) != 0x5A000000 + n) {
      ADD_FAILURE() << "word " << n << " beyond the data changed";
      break;
    }
  }
}

TEST(UpdateTo149, NamedMembersAfterTheConversion) {
  fill_old_layout();
  UPDATE_TO_149(6.0f, kNew, 0, kNew);
  const TPCM& r = tpcm;
  EXPECT_EQ(r.TOPCOM_LAST, r.BNACC());
  EXPECT_EQ(r.BNACC(), 1387);
  EXPECT_EQ(r.NAVBL(1), 2220);
  EXPECT_EQ(r.MORCOM_LAST, kOld);
  // Line type 50 keeps its ten elements; the rest of it and type 51 are zero.
  std::int32_t slen50;
  std::memcpy(&slen50, &r.SLEN(10, 50), 4);
  EXPECT_EQ(slen50, old_word_at()[static_cast<std::size_t>(word_number(r, &r.SLEN(10, 50)))]);
  EXPECT_NE(slen50, 0);
  for (int j = 11; j <= 25; ++j) EXPECT_EQ(r.SLEN(j, 50), 0.0f) << j;
  for (int j = 1; j <= 25; ++j) EXPECT_EQ(r.SLEN(j, 51), 0.0f) << j;
  // LINTYP keeps row 51 of every old column.
  for (int i = 1; i <= 50; ++i) {
    EXPECT_NE(r.LINTYP(51, i), 0) << i;
    EXPECT_EQ(r.LINTYP(52, i), 0) << i;
    EXPECT_EQ(r.LINTYP(151, i), 0) << i;
  }
  // New composition names are zero bytes, not blanks.
  EXPECT_EQ(r.SCOMP()(11, 1).view(), std::string(8, '\0'));
}

// ---------------------------------------------------------------------------
// TOWUPD
// ---------------------------------------------------------------------------

constexpr float kProgramVersion = 6.8f;

// What the screen shows for the pause before the sixth counted note, answered
// with RETURN, and the screen clearing that follows it.
const std::string kPause = " \n Press <RETURN> to continue: \n<<CLS>>\n";

std::string heading(const char* version) {
  return std::string(16, ' ') + "**** Data File Changes Since Version  " + version + ": ****\n";
}

const std::string kNote502 =
    "\n ++> Dry weight specification now required for moorings.\n     See line specification pages.\n";
const std::string kNote535 = "\n ++> Isolation database for excluding lines from inertial load correction.\n";
const std::string kNote538 =
    "\n ++> Wave drag and drift forces on semi/tlp/spar shapes \n     reworked from the ground up.\n";
const std::string kNote553 = "\n ++> Overhaul of low-frequency damping.\n";
const std::string kNote149 = "\n ++> Data file resized for 149 fairleads\n";
const std::string kNoneNote = "\n ++> None...\n";
const std::string kNewerNote =
    "\n ++> Warning: The data file loaded was created by a more recent program\n"
    "     version than this one; you should inspect each data page THOROUGHLY\n"
    "     before proceeding...\n";

class Towupd : public ::testing::Test {
 protected:
  // The loader's state at the call: the report open on unit 21, EDUNIT 6.
  void open_report() { QZOPEN("DATUPWRN.ktxt", 1, 0, 0, kUpgradeReportUnit, "IoInit", 6, 5); }
  std::string report() {
    platform::units().close(kUpgradeReportUnit);
    return ConsoleSession::read_file("DATUPWRN.ktxt");
  }
  // An older-layout file of the given version and layout marker.
  static void old_file(float version, std::int32_t dat_id) {
    fill_old_layout();
    tpcm.VERNO = version;
    tpcm.DAT_ID = dat_id;
    tpcm.EDUNIT = 6;
  }
  ConsoleSession s{{}};
};

struct VersionCase {
  const char* name;
  float version;
  std::int32_t dat_id;
  bool old_layout;  // the record holds an older-layout file
  std::vector<std::string> keys;
  std::string screen_notes;  // after the heading
  std::string report_notes;
  std::int32_t isrvfg;
};

TEST_F(Towupd, NotesPausesAndConversionByVersion) {
  const std::vector<VersionCase> cases = {
      {"5.00", 5.0f, 0, true, {""},
       kNote502 + kNote535 + kNote538 + kNote553 + kPause + kNote149,
       kNote502 + kNote535 + kNote538 + kNote553 + kNote149, 1},
      {"5.55", 5.55f, 0, true, {}, kNote149, kNote149, 1},
      {"6.00", 6.0f, 0, true, {}, kNote149, kNote149, 1},
      {"6.01", 6.01f, 149, false, {}, kNoneNote, kNoneNote, 0},
      {"6.80", 6.8f, 49, true, {}, kNote149, kNote149, 1},
      {"7.00", 7.0f, 49, true, {}, kNote149 + kNewerNote, kNote149 + kNewerNote, 1},
  };
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(c.name);
    s.keyboard(c.keys);
    open_report();
    if (c.old_layout) {
      old_file(c.version, c.dat_id);
    } else {
      reset_tpcm();
      for (std::int32_t w = 1; w <= kNew; ++w) set_record_word(tpcm, w, w);
      tpcm.VERNO = c.version;
      tpcm.DAT_ID = c.dat_id;
      tpcm.EDUNIT = 6;
    }
    TPCM before;
    std::memcpy(&before, &tpcm, sizeof before);

    std::int32_t isrvfg = -7;
    TOWUPD(kProgramVersion, isrvfg);

    const char* shown = c.name;
    EXPECT_EQ(s.screen(), heading(shown) + c.screen_notes);
    EXPECT_EQ(report(), heading(shown) + c.report_notes);
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_EQ(isrvfg, c.isrvfg);
    EXPECT_EQ(tpcm.DAT_ID, kCurrentLayoutId);
    if (c.old_layout) {
      EXPECT_EQ(tpcm.MORCOM_LAST, kOld);
      EXPECT_EQ(tpcm.NAVBL(1), 2220);
      EXPECT_EQ(tpcm.ANCTYP(51), 0);
    } else {
      tpcm.DAT_ID = before.DAT_ID;
      EXPECT_EQ(std::memcmp(&before, &tpcm, sizeof before), 0) << "a current-layout record changed";
    }
  }
}

TEST_F(Towupd, VersionFiveRecordChangesLandOnTheConvertedMembers) {
  s.keyboard({""});
  open_report();
  old_file(5.0f, 0);
  // Members that the version steps change, as the old file holds them.
  set_old_member(&tpcm.v1.VESTYP, 5);
  set_old_member(&tpcm.BVSTYP(), 1);
  set_old_member(&tpcm.v1.SEMI_LIKE, 0);
  set_old_member(&tpcm.B_SEMI_LIKE(), 1);
  std::int32_t isrvfg = 0;
  TOWUPD(kProgramVersion, isrvfg);

  EXPECT_EQ(isrvfg, 1);
  EXPECT_EQ(tpcm.LEGACY_ID, 1);
  EXPECT_EQ(tpcm.NEXCLD_I, 0);
  EXPECT_EQ(tpcm.IDEXCLD1_I, 0);
  EXPECT_EQ(tpcm.IDEXCLD2_I, 0);
  EXPECT_EQ(tpcm.IDEXCLD3_I, 0);
  EXPECT_EQ(tpcm.IDEXCLD4_I, 0);
  EXPECT_EQ(tpcm.v1.SEMI_LIKE, 1);
  EXPECT_EQ(tpcm.B_SEMI_LIKE(), 0);
  EXPECT_EQ(tpcm.v1.VESTYP, 5);
  EXPECT_EQ(tpcm.BVSTYP(), 1);
  // The words that held these members' current places in the old layout are
  // line and point data and keep their values.
  const std::int32_t lintyp_word = new_place_of_old(word_number(tpcm, &tpcm.NEXCLD_I));
  EXPECT_EQ(record_word(tpcm, lintyp_word), word_number(tpcm, &tpcm.NEXCLD_I));
  const std::int32_t vessel_word = new_place_of_old(word_number(tpcm, &tpcm.v1.SEMI_LIKE));
  EXPECT_EQ(record_word(tpcm, vessel_word), word_number(tpcm, &tpcm.v1.SEMI_LIKE));
  // The exclusion words, the legacy word and the vessel types of a 6.00 file
  // keep what the file holds.
  s.keyboard({});
  report();
  open_report();
  old_file(6.0f, 0);
  set_old_member(&tpcm.v1.VESTYP, 5);
  set_old_member(&tpcm.NEXCLD_I, 3);
  TOWUPD(kProgramVersion, isrvfg);
  EXPECT_EQ(tpcm.NEXCLD_I, 3);
  EXPECT_EQ(tpcm.LEGACY_ID, 154);
  EXPECT_EQ(tpcm.v1.SEMI_LIKE, old_word_at()[static_cast<std::size_t>(word_number(tpcm, &tpcm.v1.SEMI_LIKE))]);
}

TEST_F(Towupd, SemiLikeFollowsTheHullTypeBelowVersion557) {
  struct HullCase {
    std::int32_t vestyp;
    std::int32_t semi_like;
  };
  for (HullCase h : {HullCase{1, 0}, HullCase{2, 0}, HullCase{3, 1}, HullCase{4, 0}, HullCase{5, 1},
                     HullCase{6, 1}, HullCase{7, 0}}) {
    SCOPED_TRACE(h.vestyp);
    s.keyboard({});
    open_report();
    old_file(5.55f, 0);
    set_old_member(&tpcm.v1.VESTYP, h.vestyp);
    set_old_member(&tpcm.BVSTYP(), h.vestyp);
    std::int32_t isrvfg = 0;
    TOWUPD(kProgramVersion, isrvfg);
    EXPECT_EQ(tpcm.v1.SEMI_LIKE, h.semi_like);
    EXPECT_EQ(tpcm.B_SEMI_LIKE(), h.semi_like);
    // 5.55 is past the 5.53 step: the legacy word keeps the file's value.
    EXPECT_EQ(tpcm.LEGACY_ID, 154);
    report();
  }
}

TEST_F(Towupd, ThePauseComesBeforeTheSixthCountedNoteAndAnswersItsOwnWay) {
  // A negative answer at the pause leaves the screen as it is.
  s.keyboard({"-1"});
  open_report();
  old_file(5.0f, 0);
  std::int32_t isrvfg = 0;
  TOWUPD(kProgramVersion, isrvfg);
  const std::string& screen = s.screen();
  const auto pause = screen.find("Press <RETURN> to continue: ");
  ASSERT_NE(pause, std::string::npos);
  EXPECT_LT(screen.find(kNote553), pause);
  EXPECT_GT(screen.find(kNote149), pause);
  EXPECT_EQ(screen.find("<<CLS>>"), std::string::npos);
  EXPECT_EQ(screen.find("Press", pause + 1), std::string::npos);
  EXPECT_EQ(report().find("Press"), std::string::npos);
}

TEST_F(Towupd, FilesOlderThanFiveAreRefused) {
  s.keyboard({""});
  open_report();
  old_file(4.99f, 0);
  TPCM before;
  std::memcpy(&before, &tpcm, sizeof before);
  std::int32_t isrvfg = 0;
  int status = -1;
  try {
    TOWUPD(kProgramVersion, isrvfg);
  } catch (const platform::ProgramStop& stop) {
    status = stop.status;
  }
  EXPECT_EQ(status, platform::kExitError);
  const std::string message =
      "\n\n ++> This Kelvane data file, from version  4.99, is too old to update using version  6.80.\n"
      "     You must first update it using Kelvane version 5.x or 6.00.\n\n\n";
  EXPECT_EQ(s.screen(), message + " \n Press <RETURN> to continue: \n");
  EXPECT_EQ(ConsoleSession::read_file("DATUPWRN.ktxt"), message);
  EXPECT_EQ(std::memcmp(&before, &tpcm, sizeof before), 0);

  // 5.00 is not refused.
  s.keyboard({""});
  open_report();
  old_file(5.0f, 0);
  EXPECT_NO_THROW(TOWUPD(kProgramVersion, isrvfg));
  report();
}

// ---------------------------------------------------------------------------
// Through the loader
// ---------------------------------------------------------------------------

// A data file of the older layout as this program wrote it: 13,784 words,
// each holding its own number, under the header words of version `version`.
std::string old_data_file(float version, std::int32_t vestyp) {
  auto at = [](const auto& member) { return word_number(tpcm, &member); };
  return testing::OldLayoutFile()
      .set(at(tpcm.NTOGO), kOld)
      .set(at(tpcm.CREATR), 10)
      .set(at(tpcm.DAT_ID), 0)
      .set(at(tpcm.DP_FLAG), 0)
      .set(at(tpcm.CMPUTR), 5)
      .set(at(tpcm.IVERS_SUFX), 0)
      .set_real(at(tpcm.VERNO), version)
      .set(at(tpcm.v1.VESTYP), vestyp)
      .bytes();
}

class LoaderUpgrade : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_tpcm();
    reset_lowcof();
    testing::reset_loaded_files();
  }
  // Runs the loader on the files; the status of a program stop, or -1.
  int load(const std::string& hardat, char& answer, std::int32_t& jmploc) {
    ConsoleSession::write_file("HARDAT", hardat);
    ConsoleSession::write_file("LOWDAT", std::string(4u * kLowcofWords, '\0'));
    int status = -1;
    try {
      testing::load_case(answer, jmploc);
    } catch (const platform::ProgramStop& stop) {
      status = stop.status;
    }
    platform::units().close_all();
    return status;
  }
  ConsoleSession s{{}};
};

TEST_F(LoaderUpgrade, AVersionFiveFileIsConvertedOnLoading) {
  const std::string file = old_data_file(5.0f, 6);
  // The menu letter, the pause before the sixth note, the closing abort prompt.
  s.keyboard({"M", "", ""});
  char answer = ' ';
  std::int32_t jmploc = -1;
  ASSERT_EQ(load(file, answer, jmploc), -1);
  EXPECT_EQ(jmploc, kLoadEdit);
  EXPECT_EQ(answer, 'M');
  EXPECT_EQ(s.keys_left(), 0u);

  const std::string notes = kNote502 + kNote535 + kNote538 + kNote553;
  const std::string report = ConsoleSession::read_file("DATUPWRN.ktxt");
  // The loader's findings first, then the updater's notes, the pause left out.
  const auto predates = report.find("predates");
  const auto changes = report.find(heading("5.00"));
  ASSERT_NE(predates, std::string::npos);
  ASSERT_NE(changes, std::string::npos);
  EXPECT_LT(predates, changes);
  EXPECT_EQ(report.substr(changes), heading("5.00") + notes + kNote149);
  const std::string& screen = s.screen();
  const auto on_screen = screen.find(heading("5.00"));
  ASSERT_NE(on_screen, std::string::npos);
  EXPECT_EQ(screen.substr(on_screen, heading("5.00").size() + notes.size() + kPause.size() + kNote149.size()),
            heading("5.00") + notes + kPause + kNote149);

  // The record in the current layout, with the version steps applied and the
  // header words of this program.
  const TPCM& r = tpcm;
  EXPECT_EQ(r.DAT_ID, kCurrentLayoutId);
  EXPECT_EQ(r.NTOGO, kNew);
  EXPECT_EQ(r.CREATR, 10);
  EXPECT_EQ(r.VERNO, identity::VERNQ);
  EXPECT_EQ(r.LEGACY_ID, 1);
  EXPECT_EQ(r.NEXCLD_I, 0);
  EXPECT_EQ(r.IDEXCLD4_I, 0);
  EXPECT_EQ(r.v1.VESTYP, 6);
  EXPECT_EQ(r.v1.SEMI_LIKE, 1);
  EXPECT_EQ(r.TOPCOM_LAST, r.BNACC());
  EXPECT_EQ(r.NAVBL(1), 2220);
  EXPECT_EQ(r.LODFRE, 3975);
  EXPECT_EQ(r.MORCOM_LAST, kOld);
  EXPECT_EQ(r.ANCTYP(51), 0);
  EXPECT_EQ(r.LINTYP(52, 1), 0);
  // Old words 700 to 703 are the barge's points, not session words: the
  // loader's session words never reach them.
  for (std::int32_t w = 700; w <= 703; ++w) {
    const std::int32_t now = testing::new_place_of_old(w);
    ASSERT_GT(now, 703);
    EXPECT_EQ(record_word(r, now), w) << "old word " << w;
  }
  EXPECT_EQ(word_number(tpcm, &r.v1.RACC(3, 33)), testing::new_place_of_old(703));
  // The untouched copy is the file as read: the older layout, zeros after it.
  EXPECT_EQ(testing::loaded_files.IERR1, kDiskioCountOrRead);
  EXPECT_EQ(testing::loaded_files.IOBUF[kOld - 1], kOld);
  EXPECT_EQ(testing::loaded_files.IOBUF[kOld], 0);
  // Loading writes nothing to the data file.
  EXPECT_EQ(ConsoleSession::read_file("HARDAT"), file);
}

TEST_F(LoaderUpgrade, AFileOlderThanFiveIsRefusedAndLeftAlone) {
  const std::string file = old_data_file(4.99f, 1);
  s.keyboard({"M", ""});
  char answer = ' ';
  std::int32_t jmploc = -1;
  EXPECT_EQ(load(file, answer, jmploc), platform::kExitError);
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_NE(ConsoleSession::read_file("DATUPWRN.ktxt").find(" ++> This Kelvane data file, from version  4.99, is too "
                                                              "old to update using version  6.80."),
            std::string::npos);
  EXPECT_EQ(ConsoleSession::read_file("HARDAT"), file);
}

// ---------------------------------------------------------------------------
// The other creator codes
// ---------------------------------------------------------------------------

class OtherCreators : public ::testing::Test {
 protected:
  ConsoleSession s{{}};
};

TEST_F(OtherCreators, InoperativeUpdatersTellWaitAndStop) {
  for (std::int32_t code : {1, 2, 3, 4, 7, 8, 11, 12, 13, 14, 15, 16, 17}) {
    SCOPED_TRACE(code);
    s.keyboard({"q", "left over"});
    QZOPEN("DATUPWRN.ktxt", 1, 0, 0, kUpgradeReportUnit, "IoInit", 6, 5);
    platform::units().write_record(kUpgradeReportUnit, "before");
    reset_tpcm();
    std::int32_t ftlsrv = 3;
    int status = -1;
    try {
      run_version_updater(code, kProgramVersion, ftlsrv);
    } catch (const platform::ProgramStop& stop) {
      status = stop.status;
    }
    EXPECT_EQ(status, platform::kExitError);
    EXPECT_EQ(s.screen(), "  ++> You are in an inoperative ???UPD file!\n      Press <Return> to quit\nq\n");
    EXPECT_EQ(s.keys_left(), 1u);
    EXPECT_EQ(ConsoleSession::read_file("DATUPWRN.ktxt"), "before\n");
  }
}

TEST_F(OtherCreators, CodesWithoutAnUpdaterRunNothing) {
  for (std::int32_t code : {0, 5, 6, 9, 18}) {
    std::int32_t ftlsrv = 3;
    EXPECT_FALSE(run_version_updater(code, kProgramVersion, ftlsrv)) << code;
    EXPECT_EQ(ftlsrv, 3);
  }
  EXPECT_EQ(s.screen(), "");
}

TEST_F(OtherCreators, ImportStepsAroundTheCrossCompatibilityNote) {
  const std::string tendon =
      "\n     Note: Due to missing tendon information, imports into Gantrel from Zandro\n"
      "           cannot presently model the correct wave response required for\n"
      "           evaluation of wave reflection and absorption coefficients. The\n"
      "           resulting errors are usually small, but not necessarily negligible.\n";
  struct Case {
    std::int32_t creatq, creatr;
    bool session_step;
    bool note;
  };
  for (Case c : {Case{16, 14, true, true}, Case{16, 3, true, false}, Case{8, 14, true, false},
                 Case{10, 1, false, false}, Case{17, 14, false, false}}) {
    SCOPED_TRACE(::testing::Message() << c.creatq << " taking over " << c.creatr);
    s.keyboard({});
    QZOPEN("DATUPWRN.ktxt", 1, 0, 0, kUpgradeReportUnit, "IoInit", 6, 5);
    fill_old_layout();
    TPCM before;
    std::memcpy(&before, &tpcm, sizeof before);
    EXPECT_EQ(import_steps_before_note(c.creatq, c.creatr, 6), c.session_step);
    EXPECT_EQ(std::memcmp(&before, &tpcm, sizeof before), 0);
    platform::units().close(kUpgradeReportUnit);
    EXPECT_EQ(s.screen(), c.note ? tendon : "");
    EXPECT_EQ(ConsoleSession::read_file("DATUPWRN.ktxt"), c.note ? tendon : "");
  }

  // After the note: a session of code 17 makes the first vessel a spar-like
  // hull; this program's session does nothing.
  std::int32_t ftlsrv = 0;
  reset_tpcm();
  tpcm.v1.VESTYP = 2;
  import_steps_after_note(10, 17, kProgramVersion, ftlsrv);
  EXPECT_EQ(tpcm.v1.VESTYP, 2);
  import_steps_after_note(17, 10, kProgramVersion, ftlsrv);
  EXPECT_EQ(tpcm.v1.VESTYP, 6);
  import_steps_after_note(15, 14, kProgramVersion, ftlsrv);
  import_steps_after_note(16, 14, kProgramVersion, ftlsrv);
  EXPECT_EQ(s.screen(), "");
  for (auto [creatq, creatr] : {std::array<std::int32_t, 2>{15, 12}, std::array<std::int32_t, 2>{16, 9}}) {
    s.keyboard({""});
    int status = -1;
    try {
      import_steps_after_note(creatq, creatr, kProgramVersion, ftlsrv);
    } catch (const platform::ProgramStop& stop) {
      status = stop.status;
    }
    EXPECT_EQ(status, platform::kExitError) << creatq;
    EXPECT_NE(s.screen().find("inoperative ???UPD"), std::string::npos);
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
