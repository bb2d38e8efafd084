#include "session/ioinit.hpp"

#include <cmath>
#include <cstring>
#include <string>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/datafile.hpp"
#include "session/casefiles.hpp"
#include "session/datafile_reports.hpp"
#include "session/identity.hpp"
#include "session/lowdat.hpp"
#include "session/newcase.hpp"
#include "session/upgrade.hpp"
#include "util/dialogue.hpp"
#include "util/diskio.hpp"
#include "util/files.hpp"
#include "util/format.hpp"
#include "util/output.hpp"
#include "util/report.hpp"
#include "util/titles.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kKeyboard = platform::kKeyboardUnit;
constexpr std::int32_t kScreen = platform::kScreenUnit;
constexpr std::int32_t kReportUnit = kUpgradeReportUnit;
constexpr std::string_view kReportFile = "DATUPWRN.ktxt";
constexpr std::string_view kCaller = "IoInit";
// A file of another length from this version on (or of another creator) gets
// the size message; older files of this program's own were of other lengths.
constexpr float kSizeMessageFromVersion = 4.9f;
// The relative-motion gap option (LGAP) runs from 0 to this.
constexpr std::int32_t kLastGapOption = 2;

// The messages of the checks: each goes to the screen and, while the report
// file is open, with the same text to the report.
class Report {
 public:
  explicit Report(std::int32_t screen) : screen_(screen) {}

  template <class... A>
  void say(fmt::LayoutText layout, const A&... args) {
    write_fmt(screen_, layout, args...);
    if (open_) write_fmt(kReportUnit, layout, args...);
  }
  // An empty line.
  void blank() {
    write_text(screen_, "");
    if (open_) write_text(kReportUnit, "");
  }
  template <class... A>
  void to_report(fmt::LayoutText layout, const A&... args) {
    if (open_) write_fmt(kReportUnit, layout, args...);
  }

  // Opens the report file (replacing the report of an earlier load) once.
  void open() {
    if (open_) return;
    QZOPEN(kReportFile, 1, 0, 0, kReportUnit, kCaller, screen_, identity::CMPUTQ);
    open_ = true;
  }
  void close() {
    if (!open_) return;
    HCLOSE(kReportUnit, kReportFile, kCaller, screen_);
    open_ = false;
  }
  std::int32_t screen() const { return screen_; }

 private:
  std::int32_t screen_;
  bool open_ = false;
};

constexpr std::string_view kHeading = "(/,/,18X,' >>> Input File Characteristics <<< ')";

// The user chose "A" at an abort prompt: the program ends, nothing saved.
[[noreturn]] void user_abort() { platform::stop_program(platform::kExitOk); }

// A pause, then the end of the program for a file that cannot be taken.
[[noreturn]] void refuse(std::int32_t screen) {
  std::int32_t answer = 0;
  PRSRET(screen, kKeyboard, answer);
  platform::stop_program(platform::kExitError);
}

// Words FIRST to LAST (from 1) of an image to 0.
void zero_words(std::int32_t* image, std::int32_t first, std::int32_t last) {
  if (last < first) return;
  std::memset(image + (first - 1), 0, 4u * static_cast<std::size_t>(last - first + 1));
}

// The product a creator message names: its name from the table, and for a
// code outside the table "unknown (code" with the code in three columns.
std::string creator_label(std::int32_t code) {
  if (valid_creator(code)) return std::string(creator_name(code));
  return fmt::format_v("('unknown (code',I3,')')", code).lines.front();
}

// The session words of the case record: the loader sets them while it loads
// and no word the file lacks may clear them.
struct SessionWords {
  std::int32_t LBACK, IPAG, LCOPY, EDUNIT;

  static SessionWords of(const TPCM& rec) { return {rec.LBACK, rec.IPAG, rec.LCOPY, rec.EDUNIT}; }
  void restore(TPCM& rec) const {
    rec.LBACK = LBACK;
    rec.IPAG = IPAG;
    rec.LCOPY = LCOPY;
    rec.EDUNIT = EDUNIT;
  }
};

// One call of the loader: its arguments and the findings carried from one
// step to the next. The steps run in the order of run().
class Load {
 public:
  Load(std::string_view NAME, std::span<std::int32_t> IOBUF, std::span<std::int32_t, kLowcofWords> ILOBUF,
       char& ANSWER, std::int32_t& JMPLOC, std::string_view DATFIL, std::int32_t& IERR0, std::int32_t& IERR1,
       float VERNQ, std::int32_t IYEARQ, std::int32_t CREATQ, std::string_view EDPRG, std::int32_t CMPUTQ,
       std::int32_t NTOGOQ)
      : NAME(NAME), IOBUF(IOBUF), ILOBUF(ILOBUF), ANSWER(ANSWER), JMPLOC(JMPLOC), IERR0(IERR0), IERR1(IERR1),
        VERNQ(VERNQ), IYEARQ(IYEARQ), CREATQ(CREATQ), EDPRG(EDPRG), CMPUTQ(CMPUTQ), NTOGOQ(NTOGOQ) {
    files.DATFIL = DATFIL;
    files.VERNQ = VERNQ;
    files.CREATQ = CREATQ;
    files.CMPUTQ = CMPUTQ;
    files.NTOGOQ = NTOGOQ;
  }

  void run() {
    JMPLOC = kLoadEdit;
    show_title_and_menu();
    if (rec.LCOPY != 0) return write_listing_title();
    take_batch_letter();
    read_files();
    stop_on_files_that_cannot_be_read();
    if (creating()) {
      start_new_case();
    } else {
      test_word_count();
      refuse_version_that_is_no_number();
      copy_untouched(IOBUF, NTOGOQ);
      repair_byte_order(files, LOCLUN);
      compare_versions(files);
      if (files.characteristics_differ()) report_file_characteristics();
      replace_models_of_missing_coefficient_file();
    }
    report.close();
    stamp_header_words();
  }

 private:
  // ---- The arguments.
  std::string_view NAME;
  std::span<std::int32_t> IOBUF;
  std::span<std::int32_t, kLowcofWords> ILOBUF;
  char& ANSWER;
  std::int32_t& JMPLOC;
  std::int32_t& IERR0;
  std::int32_t& IERR1;
  float VERNQ;
  std::int32_t IYEARQ;
  std::int32_t CREATQ;
  std::string_view EDPRG;
  std::int32_t CMPUTQ;
  std::int32_t NTOGOQ;

  // ---- Findings.
  TPCM& rec = tpcm;
  CaseFiles files;              // what the file core read and found
  char answer_given = ' ';      // the letter as passed in
  std::int32_t IBATCH_LOC = 0;  // 1: the user chose "B"
  std::int32_t LOCLUN = kScreen;  // the screen unit of the messages
  Report report{kScreen};

  bool creating() const { return ANSWER == 'C'; }

  void stop_if_aborted() const {
    if (rec.LBACK < 0) user_abort();
  }

  // ---- Title, menu and listing pass.

  void show_title_and_menu() {
    if (rec.LCOPY == 0) rec.EDUNIT = kScreen;
    answer_given = ANSWER;
    TITLE(CREATQ, NAME, VERNQ, rec.EDUNIT, kKeyboard, ANSWER, rec.LCOPY);
  }

  // A listing pass only writes the title block: nothing is read or checked.
  void write_listing_title() {
    ANSWER = answer_given;
    TWOPG(rec.LCOPY, rec.EDUNIT);
    JMPLOC = kLoadListing;
  }

  void take_batch_letter() {
    if (ANSWER != 'B') return;
    IBATCH_LOC = 1;
    ANSWER = 'M';
  }

  // ---- Reading the files.

  // Both files, for every answer: a new case replaces the data file, and its
  // first save backs up the case it replaces.
  void read_files() {
    read_case_files(files, ILOBUF);
    IERR0 = files.IERR0;
    IERR1 = files.IERR1;
    LOCLUN = kScreen;
  }

  // A missing data file is an error unless a case is being created. A name
  // that exists but cannot be read as a file, or a file that could not be
  // read, is reported whatever the answer: editing it, or saving a new case
  // in its place, would replace the original with whatever part of it was
  // read, or fail only at the save. Nothing has been written yet.
  void stop_on_files_that_cannot_be_read() {
    const ReadOutcome data = files.data();
    if (data == ReadOutcome::Unreadable || (data == ReadOutcome::Missing && !creating())) {
      ACERR(EDPRG, files.DATFIL, LOCLUN);
    }
    // A short coefficient file is read as far as it goes; a missing one is
    // dealt with below.
    if (mooring_family(CREATQ) && files.coefficients() == ReadOutcome::Unreadable) {
      ACERR(EDPRG, identity::LOWFIL, LOCLUN);
    }
  }

  // ---- Checks of a loaded file.

  // The word count against the count of the creator code the file names.
  void test_word_count() {
    judge_word_count(files);
    if (files.FTLSRV != kCountInvalidCreator && files.FTLSRV != kCountLargerOwn) return;
    DATCRPT(LOCLUN, files.FTLSRV == kCountInvalidCreator ? kCorruptWillCrash : kCorruptOrVeryEarly);
    SERV_ABORT(LOCLUN, kKeyboard, rec.LBACK);
    stop_if_aborted();
  }

  // A version word that is no number is no version of any program: a NaN
  // compares as neither older nor newer and would be taken for this version,
  // an infinity for a newer one, and either would then be restamped. The
  // file is corrupt; nothing of it is taken.
  void refuse_version_that_is_no_number() {
    if (files.version_is_number()) return;
    DATCRPT(LOCLUN, kCorrupt);
    refuse(LOCLUN);
  }

  // A new case. The file it replaces is kept as the untouched copy, so that
  // the first save backs up the old case rather than an empty image.
  void start_new_case() {
    if (files.file_found()) {
      copy_untouched(IOBUF, NTOGOQ);
      if (files.NTOGO1 < NTOGOQ) zero_words(IOBUF.data(), files.NTOGO1 + 1, NTOGOQ);
    }
    blank_case(NTOGOQ, CREATQ);
    if (mooring_family(CREATQ)) new_case_table_counts();
  }

  // ---- The "Input File Characteristics" report.

  void report_file_characteristics() {
    report.open();
    CLEAR(LOCLUN);
    report.say(kHeading);
    refuse_double_precision();
    if (files.other_length()) report_length();
    if (files.ICHSWP == 1) report_byte_order();
    if (rec.CREATR != CREATQ) report_other_creator();
    if (rec.CREATR == CREATQ && (files.older_version() || rec.DAT_ID == kOldLayoutId)) {
      update_older_file();
    } else if (files.newer_version()) {
      report_newer_file();
    } else if (rec.IVERS_SUFX != 0) {
      report_version_increment();
    }
    ABORT0(LOCLUN, kKeyboard, rec.LBACK);
    stop_if_aborted();
    // A case whose load found anything is opened for editing, never run directly.
    if (ANSWER == 'E') ANSWER = 'M';
  }

  // This program works in single precision: a file of a double-precision
  // build is foreign to it.
  void refuse_double_precision() {
    if (rec.DP_FLAG != kDoublePrecision) return;
    report.say("(/,' ++> Fatal Warning: The precision specification of the loaded',"
               "/,'     DAT_file and the executable are not the same!')");
    refuse(LOCLUN);
  }

  void report_length() {
    if (rec.CREATR != CREATQ || std::fabs(rec.VERNO) >= kSizeMessageFromVersion) {
      report.say("(/,' ++> Input Data File ',A,' than expected:',/,'     Expected ',I6,' I*4s, found ',I6,"
                 "' I*4s... CAUTION!')",
                 std::string_view(files.NTOGO1 > NTOGOQ ? "larger" : "smaller"), NTOGOQ, files.NTOGO1);
    }
    clear_words_beyond_the_file();
  }

  // Words the file did not hold are 0, in the record and in the copy. The
  // session words the loader has set keep their values: above all the screen
  // unit, which every later message of the load and the updater writes to.
  void clear_words_beyond_the_file() {
    const SessionWords kept = SessionWords::of(rec);
    zero_words(image_words(rec).data(), files.NTOGO1 + 1, NTOGOQ);
    kept.restore(rec);
    zero_words(IOBUF.data(), files.NTOGO1 + 1, NTOGOQ);
  }

  void report_byte_order() {
    report.say("(/,' ++> File was produced on a ',A,' computer.')",
               std::string_view(big_endian_computer(rec.CMPUTR) ? "Macintosh PPC" : "Intel"));
    if (!files.other_version()) return;
    report.say("('     Importing datafiles between chip architectures can be problematic;',"
               "/,'     proceed with caution; carefully inspect all data screens after import.')");
    ABORT0(LOCLUN, kKeyboard, rec.LBACK);
    stop_if_aborted();
  }

  // A file of another product is taken over only when its version is this
  // program's.
  void report_other_creator() {
    const std::string creator = creator_label(rec.CREATR);
    report.say("(/,' ++> Input Data File Creator was ',A)", creator);
    if (files.other_version()) {
      report.say("('     Before importing this data file, you MUST first update it',"
                 "/,'     with version ',F5.2,' of ',A,' on the originating computer platform.')",
                 std::fabs(VERNQ), creator);
      refuse(LOCLUN);
    }
    // A file of a product without mooring data gets the mooring part of a
    // new case, unless the session's product takes its own import steps.
    if (!import_steps_before_note(CREATQ, rec.CREATR, LOCLUN) && mooring_family(CREATQ) &&
        !mooring_family(rec.CREATR) && rec.v1.NTAB == 0) {
      MRINIT('C', CREATQ);
    }
    report.say("(/,'     Although a reasonable effort has been made to achieve cross-compatibility',"
               "/,'     between data files of different simulations, this cannot be guaranteed.',"
               "/,'     Carefully inspect each editor screen before proceeding...')");
    report.blank();
    import_steps_after_note(CREATQ, rec.CREATR, VERNQ, files.FTLSRV);
  }

  // An older file of this product, or one of the older layout: the version
  // updater of the session's creator code brings it up to date; a code
  // without one cannot take the file.
  void update_older_file() {
    if (files.older_version()) {
      report.say("(/,' ++> Version mismatch: Data (version ',F5.2,') predates simulation (version ',F5.2,')',"
                 "/,/,'     Although a reasonable effort has been made to insure forward',"
                 "/,'     compatibility of data files, this cannot be guaranteed.',"
                 "/,'     Carefully inspect each editor screen before proceeding...')",
                 std::fabs(rec.VERNO), std::fabs(VERNQ));
      report.blank();
    }
    if (!run_version_updater(CREATQ, VERNQ, files.FTLSRV, files.as_read)) {
      report.say("(/,' ++> Unknown file type...')");
      refuse(LOCLUN);
    }
  }

  void report_newer_file() {
    report.say("(/,' ++> Version mismatch: Data (version ',F5.2,') POSTDATES simulation (version ',F5.2,')',"
               "/,/,'     Data files are NOT generally backwards-compatible!',"
               "/,'     Carefully inspect each editor screen before proceeding...')",
               std::fabs(rec.VERNO), std::fabs(VERNQ));
  }

  void report_version_increment() {
    report.say("(/,' ++> Version increment mismatch: ',/,'     DATfile  version  increment  = ',I2,"
               "/,'     Simulation version increment = ',I2)",
               rec.IVERS_SUFX, identity::kVersionIncrement);
  }

  // ---- A missing coefficient file.

  // While a vessel's wind or current model takes its coefficients from the
  // missing file, its table models become built-in ones. Both vessels are
  // decided on: a tug with table models would otherwise be run with empty
  // tables without a word.
  void replace_models_of_missing_coefficient_file() {
    find_missing_tables(files, LOCLUN);
    if (!files.needs_missing_tables()) return;
    constexpr std::string_view kMissing =
        "(/,' ++> LOWDAT file not found. User-specified environmental coefficients ',"
        "/,'     will be missing.')";
    CLEAR(LOCLUN);
    write_fmt(LOCLUN, kHeading);
    write_fmt(LOCLUN, kMissing);
    report.open();
    report.to_report(kHeading);
    report.to_report(kMissing);
    SERV_ABORT(LOCLUN, kKeyboard, rec.LBACK);
    stop_if_aborted();
    ANSWER = 'M';
    // As the barge's tables go, so go the tug's; a tug alone loses only its own.
    if (files.first_needs_tables) replace_table_models(1, CREATQ, LOCLUN);
    replace_table_models(2, CREATQ, LOCLUN);
  }

  // ---- The outcome.

  // The session words never come from the file: a stored listing counter
  // would turn the editing session into an unchecked listing and save.
  void stamp_header_words() {
    rec.IPAG = 0;
    rec.LCOPY = 0;
    if (ANSWER == 'E') {
      rec.LBACK = kNavExecute;
      JMPLOC = kLoadExecute;
      return;
    }
    rec.LBACK = 0;
    rec.VERNO = VERNQ;
    rec.IYEAR = IYEARQ;
    rec.CREATR = CREATQ;
    rec.EDUNIT = kScreen;
    rec.IBATCH = IBATCH_LOC;
    rec.SRCDAT = creating() ? identity::kRunMode : rec.LEASTP;
    rec.LEASTP = identity::kRunMode;
    rec.CMPUTR = CMPUTQ;
    rec.NTOGO = NTOGOQ;
    if (rec.LGAP < 0 || rec.LGAP > kLastGapOption || mooring_family(CREATQ)) rec.LGAP = 0;
    if (!mooring_family(CREATQ)) {
      rec.v1.CATFBK = 0;
      rec.v1.MORFBK = 0;
      rec.BCTFBK() = 0;
      rec.BMRFBK() = 0;
    }
    // A load keeps the report file, the printer and the editor's own screen
    // unit as the report unit; any other becomes the report file.
    if (rec.IUNIT != kReportFileUnit && rec.IUNIT != rec.EDUNIT && rec.IUNIT != kPrinterUnit) {
      rec.IUNIT = kReportFileUnit;
    }
    JMPLOC = kLoadEdit;
  }
};

}  // namespace

void IOINIT(std::string_view NAME, std::span<std::int32_t> IOBUF, std::span<std::int32_t, kLowcofWords> ILOBUF,
            char& ANSWER, std::int32_t& JMPLOC, std::string_view DATFIL, std::int32_t& IERR0,
            std::int32_t& IERR1, float VERNQ, std::int32_t IYEARQ, std::int32_t CREATQ,
            std::string_view EDPRG, std::int32_t CMPUTQ, std::int32_t NTOGOQ) {
  if (NTOGOQ < 1 || NTOGOQ > kTpcmWords || IOBUF.size() < static_cast<std::size_t>(NTOGOQ)) {
    platform::internal_error("IOINIT: data image of " + std::to_string(NTOGOQ) + " words");
  }
  Load(NAME, IOBUF, ILOBUF, ANSWER, JMPLOC, DATFIL, IERR0, IERR1, VERNQ, IYEARQ, CREATQ, EDPRG, CMPUTQ, NTOGOQ)
      .run();
}

}  // namespace harlox
