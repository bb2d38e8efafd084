#include "session/ioinit.hpp"

#include <cmath>
#include <cstring>
#include <string>

#include "platform/process.hpp"
#include "records/datafile.hpp"
#include "session/identity.hpp"
#include "session/lowdat.hpp"
#include "session/newcase.hpp"
#include "session/upgrade.hpp"
#include "util/dialogue.hpp"
#include "util/diskio.hpp"
#include "util/files.hpp"
#include "util/output.hpp"
#include "util/report.hpp"
#include "util/titles.hpp"

namespace harlox {

LoadedFiles loaded_files;

void reset_loaded_files() { std::memset(&loaded_files, 0, sizeof loaded_files); }

namespace {

constexpr std::int32_t kKeyboard = 5;
constexpr std::int32_t kScreen = 6;
constexpr std::int32_t kReportUnit = 21;
constexpr std::string_view kReportFile = "DATUPWRN.ktxt";
constexpr std::string_view kCaller = "IoInit";
// Versions closer than this count as the same.
constexpr float kVersionTolerance = 0.001f;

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
  bool is_open() const { return open_; }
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

// The file service folds a failed read into the count-difference status 4 and
// then leaves the count as asked; a count that differs always comes back
// changed. Any status but 0, 1 (no file) and a genuine count difference is a
// fault of reading.
bool read_fault(std::int32_t status, std::int32_t found, std::int32_t asked) {
  if (status == kDiskioOk || status == kDiskioNoFile) return false;
  if (status == kDiskioCountOrRead) return found == asked;
  return true;
}

// The version updater of the session creator code for an older file of the
// same creator; a code without one cannot take the file.
void version_update(std::int32_t CREATQ, float VERNQ, std::int32_t& FTLSRV, Report& rep,
                    const WordsAsRead& as_read) {
  if (!run_version_updater(CREATQ, VERNQ, FTLSRV, as_read)) {
    rep.say("(/,' ++> Unknown file type...')");
    refuse(rep.screen());
  }
}

// Words FIRST to LAST (from 1) of an image to 0.
void zero_words(std::int32_t* image, std::int32_t first, std::int32_t last) {
  if (last < first) return;
  std::memset(image + (first - 1), 0, 4u * static_cast<std::size_t>(last - first + 1));
}

// Words 1 to N of the case record into IOBUF, with the screen unit as 0 so
// that the unit in use never counts as a change.
void take_untouched_copy(std::span<std::int32_t> IOBUF, std::int32_t N) {
  const std::int32_t edunit = tpcm.EDUNIT;
  tpcm.EDUNIT = 0;
  std::memcpy(IOBUF.data(), &tpcm, 4u * static_cast<std::size_t>(N));
  tpcm.EDUNIT = edunit;
}

}  // namespace

void IOINIT(std::string_view NAME, std::span<std::int32_t> IOBUF, std::span<std::int32_t, kLowcofWords> ILOBUF,
            char& ANSWER, std::int32_t& JMPLOC, std::string_view DATFIL, std::int32_t& IERR0,
            std::int32_t& IERR1, float VERNQ, std::int32_t IYEARQ, std::int32_t CREATQ,
            std::string_view EDPRG, std::int32_t CMPUTQ, std::int32_t NTOGOQ) {
  auto& r = tpcm;
  if (NTOGOQ < 1 || NTOGOQ > kTpcmWords || IOBUF.size() < static_cast<std::size_t>(NTOGOQ)) {
    platform::internal_error("IOINIT: data image of " + std::to_string(NTOGOQ) + " words");
  }

  // 1-2. Title and menu.
  JMPLOC = kLoadEdit;
  std::int32_t ICHSWP = 0;
  std::int32_t FTLSRV = 0;
  if (r.LCOPY == 0) r.EDUNIT = kScreen;
  const char answer_in = ANSWER;
  TITLE(CREATQ, NAME, VERNQ, r.EDUNIT, kKeyboard, ANSWER, r.LCOPY);

  // 3. A listing pass only writes the title block.
  if (r.LCOPY != 0) {
    ANSWER = answer_in;
    TWOPG(r.LCOPY, r.EDUNIT);
    JMPLOC = kLoadListing;
    return;
  }
  std::int32_t IBATCH_LOC = 0;
  if (ANSWER == 'B') {
    IBATCH_LOC = 1;
    ANSWER = 'M';
  }

  // 4. The coefficient file, for the products that have one.
  std::int32_t nlow = kLowcofWords;
  IERR0 = 0;
  if (CREATQ >= 10) read_coefficient_file(IERR0, nlow, ILOBUF);

  // 5-6. The data file, read for every answer.
  std::int32_t NTOGO1 = NTOGOQ;
  DISKIO(1, NTOGO1, DATFIL, 1, IERR1, image_words(r), CMPUTQ);
  if (r.VERNO == 0.0f) VRCVRT(r.IVERSN, r.VERNO);
  // The session words set below overwrite words 700 to 703, which an older
  // layout uses for data: keep the file's own for the widening.
  WordsAsRead as_read{true, {}};
  for (std::int32_t k = 0; k < 4; ++k) as_read.words[static_cast<std::size_t>(k)] = record_word(r, 700 + k);

  // 7.
  r.EDUNIT = kScreen;
  const std::int32_t LOCLUN = kScreen;
  Report rep(LOCLUN);

  // 8. A missing file is an error unless a case is being created. A file that
  // could not be read whole is never edited: saving it would replace the
  // original with whatever part of it was read.
  if (IERR1 == kDiskioNoFile && ANSWER != 'C') ACERR(EDPRG, DATFIL, LOCLUN);
  if (read_fault(IERR1, NTOGO1, NTOGOQ)) ACERR(EDPRG, DATFIL, LOCLUN);
  if (CREATQ >= 10 && read_fault(IERR0, nlow, kLowcofWords)) ACERR(EDPRG, identity::LOWFIL, LOCLUN);

  const bool file_found = IERR1 != kDiskioNoFile;
  const bool creating = ANSWER == 'C';

  // 9. Word-count test against the stored creator code.
  if (file_found && !creating) {
    FTLSRV = word_count_class(r.NTOGO, r.CREATR, CREATQ);
    if (FTLSRV == -1 || FTLSRV == 1) {
      DATCRPT(LOCLUN, FTLSRV == -1 ? 4 : 2);
      SERV_ABORT(LOCLUN, kKeyboard, r.LBACK);
      if (r.LBACK < 0) user_abort();
    }
  }

  if (creating) {
    // 10. A new case. The file it replaces is kept as the untouched copy, so
    // that the first save backs up the old case rather than an empty image.
    if (file_found) {
      take_untouched_copy(IOBUF, NTOGOQ);
      if (NTOGO1 < NTOGOQ) zero_words(IOBUF.data(), NTOGO1 + 1, NTOGOQ);
    }
    blank_case(NTOGOQ, CREATQ);
    if (CREATQ >= 10) new_case_table_counts();
  } else {
    // 11. Untouched copy.
    take_untouched_copy(IOBUF, NTOGOQ);

    // 12. Character fields of a file written with the other byte order.
    if (r.CMPUTR != CMPUTQ && ((r.CMPUTR <= 4 && CMPUTQ > 4) || (r.CMPUTR > 4 && CMPUTQ <= 4))) {
      ICHSWP = 1;
      CHSWAP(r.CID1P().data(), 80, LOCLUN, kKeyboard);
      CHSWAP(r.CID2P().data(), 80, LOCLUN, kKeyboard);
      switch (r.CREATR) {
        case 7: case 8: case 10: case 12: case 13: case 14: case 15: case 17:
          for (int e = 1; e <= 25; ++e) {
            for (int t = 1; t <= 150; ++t) CHSWAP(r.SCOMP()(e, t).data(), 8, LOCLUN, kKeyboard);
          }
          break;
        default:
          break;
      }
    }

    // 13.
    const float VERSN_DELTA = std::fabs(VERNQ) - std::fabs(r.VERNO);
    const bool other_version = std::fabs(VERSN_DELTA) > kVersionTolerance;

    // 14. The "Input File Characteristics" report.
    if (IERR1 == kDiskioCountOrRead || other_version || r.CREATR != CREATQ || r.DP_FLAG == 1 ||
        ICHSWP == 1 || r.IVERS_SUFX != 0) {
      rep.open();
      CLEAR(LOCLUN);
      rep.say(kHeading);

      if (r.DP_FLAG == 1) {
        rep.say("(/,' ++> Fatal Warning: The precision specification of the loaded',"
                "/,'     DAT_file and the executable are not the same!')");
        refuse(LOCLUN);
      }

      if (IERR1 == kDiskioCountOrRead) {
        if (r.CREATR != CREATQ || std::fabs(r.VERNO) >= 4.9f) {
          rep.say("(/,' ++> Input Data File ',A,' than expected:',/,'     Expected ',I6,' I*4s, found ',I6,"
                  "' I*4s... CAUTION!')",
                  std::string_view(NTOGO1 > NTOGOQ ? "larger" : "smaller"), NTOGOQ, NTOGO1);
        }
        // Words the file did not hold are 0, in the record and in the copy.
        zero_words(reinterpret_cast<std::int32_t*>(&r), NTOGO1 + 1, NTOGOQ);
        zero_words(IOBUF.data(), NTOGO1 + 1, NTOGOQ);
      }

      if (ICHSWP == 1) {
        rep.say("(/,' ++> File was produced on a ',A,' computer.')",
                std::string_view(r.CMPUTR > 4 ? "Intel" : "Macintosh PPC"));
        if (other_version) {
          rep.say("('     Importing datafiles between chip architectures can be problematic;',"
                  "/,'     proceed with caution; carefully inspect all data screens after import.')");
          ABORT0(LOCLUN, kKeyboard, r.LBACK);
          if (r.LBACK < 0) user_abort();
        }
      }

      if (r.CREATR != CREATQ) {
        const std::string_view creator = creator_name(r.CREATR);
        rep.say("(/,' ++> Input Data File Creator was ',A)", creator);
        if (other_version) {
          rep.say("('     Before importing this data file, you MUST first update it',"
                  "/,'     with version ',F5.2,' of ',A,' on the originating computer platform.')",
                  std::fabs(VERNQ), creator);
          refuse(LOCLUN);
        }
        // A file of a product without mooring data gets the mooring part of
        // a new case, unless the session's product takes its own import steps.
        if (!import_steps_before_note(CREATQ, r.CREATR, LOCLUN) && CREATQ >= 10 && r.CREATR < 10 &&
            r.v1.NTAB == 0) {
          MRINIT('C', CREATQ);
        }
        rep.say("(/,'     Although a reasonable effort has been made to achieve cross-compatibility',"
                "/,'     between data files of different simulations, this cannot be guaranteed.',"
                "/,'     Carefully inspect each editor screen before proceeding...')");
        rep.blank();
        import_steps_after_note(CREATQ, r.CREATR, VERNQ, FTLSRV);
      }

      if (r.CREATR == CREATQ && (VERSN_DELTA > kVersionTolerance || r.DAT_ID == 49)) {
        if (VERSN_DELTA > kVersionTolerance) {
          rep.say("(/,' ++> Version mismatch: Data (version ',F5.2,') predates simulation (version ',F5.2,')',"
                  "/,/,'     Although a reasonable effort has been made to insure forward',"
                  "/,'     compatibility of data files, this cannot be guaranteed.',"
                  "/,'     Carefully inspect each editor screen before proceeding...')",
                  std::fabs(r.VERNO), std::fabs(VERNQ));
          rep.blank();
        }
        version_update(CREATQ, VERNQ, FTLSRV, rep, as_read);
      } else if (VERSN_DELTA < -kVersionTolerance) {
        rep.say("(/,' ++> Version mismatch: Data (version ',F5.2,') POSTDATES simulation (version ',F5.2,')',"
                "/,/,'     Data files are NOT generally backwards-compatible!',"
                "/,'     Carefully inspect each editor screen before proceeding...')",
                std::fabs(r.VERNO), std::fabs(VERNQ));
      } else if (r.IVERS_SUFX != 0) {
        rep.say("(/,' ++> Version increment mismatch: ',/,'     DATfile  version  increment  = ',I2,"
                "/,'     Simulation version increment = ',I2)",
                r.IVERS_SUFX, identity::kVersionIncrement);
      }

      ABORT0(LOCLUN, kKeyboard, r.LBACK);
      if (r.LBACK < 0) user_abort();
      // A case whose load found anything is opened for editing, never run directly.
      if (ANSWER == 'E') ANSWER = 'M';
    }

    // 15. A missing coefficient file while a vessel's wind or current model
    // takes its coefficients from it. Both vessels are decided on: a tug with
    // table models would otherwise be run with empty tables without a word.
    if (IERR0 == kDiskioNoFile && CREATQ >= 10) {
      const bool first = uses_coefficient_tables(r.v1.LWBARG, r.v1.LCBARG, r.v1.LWVCOF, LOCLUN);
      const bool tug_rule = CREATQ == 10 || CREATQ == 13;
      const bool second = tug_rule && uses_coefficient_tables(r.BLWBRG(), r.BLCBRG(), r.BWVCOF(), LOCLUN);
      if (first || second) {
        constexpr std::string_view kMissing =
            "(/,' ++> LOWDAT file not found. User-specified environmental coefficients ',"
            "/,'     will be missing.')";
        CLEAR(LOCLUN);
        write_fmt(LOCLUN, kHeading);
        write_fmt(LOCLUN, kMissing);
        rep.open();
        rep.to_report(kHeading);
        rep.to_report(kMissing);
        SERV_ABORT(LOCLUN, kKeyboard, r.LBACK);
        if (r.LBACK < 0) user_abort();
        ANSWER = 'M';
        // As the barge's tables go, so go the tug's; a tug alone loses only its own.
        if (first) replace_table_models(1, CREATQ, LOCLUN);
        replace_table_models(2, CREATQ, LOCLUN);
      }
    }
  }
  rep.close();

  // 16. Outcome. The session words never come from the file: a stored listing
  // counter would turn the editing session into an unchecked listing and save.
  r.IPAG = 0;
  r.LCOPY = 0;
  if (ANSWER == 'E') {
    r.LBACK = kNavExecute;
    JMPLOC = kLoadExecute;
    return;
  }
  r.LBACK = 0;
  r.VERNO = VERNQ;
  r.IYEAR = IYEARQ;
  r.CREATR = CREATQ;
  r.EDUNIT = kScreen;
  r.IBATCH = IBATCH_LOC;
  r.SRCDAT = creating ? identity::kRunMode : r.LEASTP;
  r.LEASTP = identity::kRunMode;
  r.CMPUTR = CMPUTQ;
  r.NTOGO = NTOGOQ;
  if (r.LGAP < 0 || r.LGAP > 2 || CREATQ >= 10) r.LGAP = 0;
  if (CREATQ < 10) {
    r.v1.CATFBK = 0;
    r.v1.MORFBK = 0;
    r.BCTFBK() = 0;
    r.BMRFBK() = 0;
  }
  if (r.IUNIT != 1 && r.IUNIT != r.EDUNIT && r.IUNIT != 99) r.IUNIT = 1;
  JMPLOC = kLoadEdit;
}

void IOINIT(char& ANSWER, std::int32_t& JMPLOC) {
  namespace id = identity;
  IOINIT(id::NAME, loaded_files.IOBUF, loaded_files.ILOBUF, ANSWER, JMPLOC, id::DATFIL, loaded_files.IERR0,
         loaded_files.IERR1, id::VERNQ, id::IYEARQ, id::CREATQ, id::EDPRG, id::CMPUTQ, id::NTOGOQ);
}

}  // namespace harlox
