#include "session/save.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/datafile.hpp"
#include "records/tpcm.hpp"
#include "session/identity.hpp"
#include "util/dialogue.hpp"
#include "util/diskio.hpp"
#include "util/files.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// Generations of a file, in the order they are put in place: the oldest first,
// so that a save that fails part way never leaves a generation newer than the
// one after it.
constexpr std::int32_t kSecondBackup = 2;
constexpr std::int32_t kFirstBackup = 1;
constexpr std::int32_t kTheFile = 0;

// The word of the image that holds SRCDAT, the run-mode code of the previous
// generation; the save stamps this program's code before comparing.
constexpr std::int32_t kSrcdatWord = static_cast<std::int32_t>(offsetof(TPCM, SRCDAT) / 4 + 1);

// Closing codes of the session besides execute (kNavExecute) and save and
// exit (any other).
constexpr std::int32_t kExitWithoutSaving = 101;

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

int default_chain_runner(const std::vector<std::string>& argv) { return platform::run_command(argv); }

CommandRunner& chain_runner() {
  static CommandRunner r = default_chain_runner;
  return r;
}

// How many words of a file the buffer holds after a read that asked for
// `asked` words and left `count` and `status`, when it held `before` words of
// something else before the read. A missing file, and a read that failed
// before copying anything (its count is left as asked, which a read that
// copies never does with a status other than 0), leave the buffer as it was.
std::int32_t words_held(std::int32_t status, std::int32_t count, std::int32_t asked, std::int32_t before) {
  if (status == kDiskioNoFile) return before;
  if (status == kDiskioOk) return asked;
  if (count != asked) return std::clamp(count, 0, asked);
  return before;
}

// Names in file-error reports fill the loader's 12-character fields, so that
// both reports read alike.
constexpr std::size_t kNameField = 12;
std::string name_field(std::string_view name) {
  std::string s(name);
  if (s.size() < kNameField) s.resize(kNameField, ' ');
  return s;
}

[[noreturn]] void file_error(std::string_view EDPROG, std::string_view file, std::int32_t EDUNIT) {
  ACERR(name_field(EDPROG), name_field(file), EDUNIT);
}

// One generation, written to its temporary file (put in place by the commit).
void stage_or_stop(StagedWrites& save, std::int32_t generation, std::int32_t words, std::span<std::int32_t> image,
                   std::string_view file, std::int32_t EDUNIT, std::string_view EDPROG) {
  if (save.stage(words, file, kDataFileUnit, image, generation) != kDiskioOk) file_error(EDPROG, file, EDUNIT);
}

void commit_or_stop(StagedWrites& save, std::int32_t EDUNIT, std::string_view EDPROG) {
  std::string failed;
  if (save.commit(failed) != kDiskioOk) file_error(EDPROG, failed, EDUNIT);
}

// The warning before changes are thrown away.
void warn_loss(std::int32_t EDUNIT, std::string_view DATFIL, std::string_view LOWFIL, logical chaining) {
  const std::string_view dat = trimmed(DATFIL);
  const std::string_view low = trimmed(LOWFIL);
  write_fmt(EDUNIT, "(/,/,25X,A,/)", std::string_view(">>> WARNING <<<"));
  if (!chaining) {
    write_fmt(EDUNIT, "(A,A,A,A)", std::string_view(" This action will result in the loss of data changes to "),
              dat, std::string_view(" or "), low);
    write_text(EDUNIT, " made during this editing session. If you wish to \"Abort\" this");
    write_text(EDUNIT, " decision and reinspect your data, enter \"A\" below.");
    return;
  }
  write_fmt(EDUNIT, "(A,A,A,A,A)", std::string_view(" Changes to "), dat, std::string_view(", or "), low,
            std::string_view(", or the Bristalon excursion disk diameter"));
  write_text(EDUNIT, " were detected during this editing session.");
  write_fmt(EDUNIT, "(/,A)", std::string_view(" Chaining to Bristalon is a VERY bad idea without first rebuilding your support"));
  write_text(EDUNIT, " files with a normal \"Execute\" (i.e., without chaining directly to Bristalon).");
  write_fmt(EDUNIT, "(/,A)",
            std::string_view(" If you wish to Abort this bad decision and review your options, enter \"A\" below."));
  write_fmt(EDUNIT, "(/,A)",
            std::string_view(" If you choose *not* to Abort, the PELDAT, etc., changes you made will be lost,"));
  write_text(EDUNIT, " and your simulation output will likely be seriously compromised.");
}

[[noreturn]] void chain_and_stop(std::int32_t CMPUTQ) {
  CHAIN_SQUAL(CMPUTQ);
  platform::stop_program(platform::kExitOk);
}

}  // namespace

CommandRunner set_chain_runner(CommandRunner runner) { return std::exchange(chain_runner(), std::move(runner)); }

void reset_chain_runner() { chain_runner() = default_chain_runner; }

void CHAIN_SQUAL(std::int32_t CMPUTQ) {
  if (CMPUTQ != kComputerWindows && CMPUTQ != kComputerMacOsX) {
    write_text(platform::kScreenUnit, "++> Undefined OS type! Aborting out of CHAIN_SQUAL");
    platform::stop_program(platform::kExitError);
  }
  // The program is started by its name alone: no command interpreter stands
  // between, on either platform.
  if (chain_runner()({"Bristalon"}) < 0) {
    write_text(platform::kScreenUnit, "++> Bristalon could not be started");
    platform::stop_program(platform::kExitError);
  }
}

void BACKIT(std::int32_t EDUNIT, std::string_view EDPROG, std::int32_t CMPUTR, std::int32_t NTOGOQ,
            std::span<std::int32_t> IDUM, std::span<std::int32_t> IOBUF, std::string_view DATFIL,
            std::int32_t& IERR1, std::string_view BAKFIL, std::string_view BAKFL2, StagedWrites* SAVE) {
  StagedWrites own;
  StagedWrites& save = SAVE != nullptr ? *SAVE : own;
  if (IERR1 != kDiskioNoFile) {
    // Counts are local: a read reports the words it found in its count.
    std::int32_t count = NTOGOQ;
    std::int32_t st = 0;
    DISKIO(1, count, BAKFIL, kDataFileUnit, st, IOBUF, CMPUTR);
    // A first backup that exists but cannot be read (a folder of that name)
    // could be neither kept nor replaced.
    if (st == kDiskioNoAccess) file_error(EDPROG, BAKFIL, EDUNIT);
    if (st == kDiskioNoFile) {
      // No first backup yet: it receives the data file as it is on disk (the
      // file about to be replaced), or, when that cannot be read, the
      // untouched copy of the file as it was loaded.
      count = NTOGOQ;
      std::int32_t sd = 0;
      DISKIO(1, count, DATFIL, kDataFileUnit, sd, IOBUF, CMPUTR);
      stage_or_stop(save, kFirstBackup, words_held(sd, count, NTOGOQ, NTOGOQ), IOBUF, BAKFIL, EDUNIT, EDPROG);
    } else {
      const std::int32_t backup_words = words_held(st, count, NTOGOQ, NTOGOQ);
      stage_or_stop(save, kSecondBackup, backup_words, IOBUF, BAKFL2, EDUNIT, EDPROG);
      // The file itself as it is on disk; when it cannot be read the buffer
      // still holds the old first backup, which is written again.
      count = NTOGOQ;
      DISKIO(1, count, DATFIL, kDataFileUnit, IERR1, IOBUF, CMPUTR);
      stage_or_stop(save, kFirstBackup, words_held(IERR1, count, NTOGOQ, backup_words), IOBUF, BAKFIL, EDUNIT,
                    EDPROG);
    }
  }
  stage_or_stop(save, kTheFile, NTOGOQ, IDUM, DATFIL, EDUNIT, EDPROG);
  if (SAVE == nullptr) commit_or_stop(own, EDUNIT, EDPROG);
}

void FINISH(std::int32_t CMPUTQ, std::int32_t KBD, std::int32_t IOSCRN, std::int32_t& LBACK,
            std::int32_t& JMPLOC, std::span<std::int32_t> IDUM, std::span<std::int32_t> IOBUF,
            std::span<std::int32_t> ILOWCF, std::span<std::int32_t> ILOBUF, std::int32_t& IPAG,
            std::int32_t CREATQ, std::int32_t EDUNIT, std::int32_t& IERR0, std::int32_t& IERR1,
            std::int32_t NLOCOF, std::int32_t NTOGOQ, std::string_view DATFIL, std::string_view BAKFIL,
            std::string_view LOWFIL, std::string_view LOWBAK, std::string_view EDPRG, logical BRISTALON_GO) {
  // The navigation words are part of the image; they are stored as 0, and the
  // previous generation's run mode as this program's.
  const std::int32_t closing = LBACK;
  LBACK = 0;
  IPAG = 0;
  IDUM[static_cast<std::size_t>(kSrcdatWord - 1)] = identity::kRunMode;
  JMPLOC = 0;

  std::int32_t same = 0;
  NOCHNG(same, IDUM.data(), IOBUF.data(), NTOGOQ);
  const bool data_changed = same == 0;
  bool coefficients_changed = false;
  if (saves_coefficients(CREATQ)) {
    NOCHNG(same, ILOWCF.data(), ILOBUF.data(), NLOCOF);
    coefficients_changed = same == 0;
  }

  if (closing == kExitWithoutSaving) {
    if (data_changed || coefficients_changed) {
      CLEAR(EDUNIT);
      warn_loss(EDUNIT, DATFIL, LOWFIL, BRISTALON_GO);
      std::int32_t answer = 0;
      ABORT0(EDUNIT, KBD, answer);
      if (answer < 0) {
        JMPLOC = kSaveAborted;
        return;
      }
      if (!BRISTALON_GO) platform::stop_program(platform::kExitOk);
      write_fmt(platform::kScreenUnit, "(/,A)", std::string_view(" >>> Chaining to Bristalon"));
      chain_and_stop(CMPUTQ);
    }
    if (BRISTALON_GO) chain_and_stop(CMPUTQ);
  }

  // Both files and their backups are one save: nothing is put in place
  // before every generation of both has been written.
  StagedWrites save;
  if (coefficients_changed) {
    BACKIT(EDUNIT, EDPRG, CMPUTQ, NLOCOF, ILOWCF, ILOBUF, LOWFIL, IERR0, LOWBAK, identity::LASTLOW, &save);
  }
  if (data_changed) {
    BACKIT(EDUNIT, EDPRG, CMPUTQ, NTOGOQ, IDUM, IOBUF, DATFIL, IERR1, BAKFIL, identity::LASTBAK, &save);
  }
  commit_or_stop(save, EDUNIT, EDPRG);

  if (closing != kNavExecute) platform::stop_program(platform::kExitOk);

  // The closing notice of an execution goes to the console (unit 0 is the
  // console). A silent run has nobody at the keyboard: it does not wait.
  const std::int32_t notice = IOSCRN == 0 ? platform::kScreenUnit : IOSCRN;
  CLEAR(notice);
  write_fmt(notice, "(/,20X,A,/,/)", std::string_view(">>> Kelvane Editor Software <<<"));
  write_fmt(notice, "(11X,A,/,14X,A,/)", std::string_view("This data file passed preliminary error checks;"),
            std::string_view("it is ready for submission to the server."));
  if (EDUNIT != platform::kDiagnosticsUnit) {
    std::int32_t ignored = 0;
    PRSRET(notice, KBD, ignored);
  }
  platform::stop_program(platform::kExitOk);
}

}  // namespace harlox
