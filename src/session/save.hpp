// The end of an editor session: deciding whether the case or the coefficient
// tables changed since they were loaded, warning before changes are thrown
// away, saving changed files with two generations of backups, the closing
// notice of an execution, and the hand-over to the squall time-domain program.
//
// A save is one transaction: every generation of both files (second backup,
// first backup, the file itself) is read and written again to a temporary
// file first, and only when all are written are they put in place, the oldest
// generation first. A save that fails (a full disk, a file-size limit, a
// folder in a file's place) is reported and leaves every file as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/diskio.hpp"
#include "util/logical.hpp"

namespace harlox {

// FINISH's JMPLOC on return: the user aborted an exit without saving; the
// session goes back to the End of Session page.
inline constexpr std::int32_t kSaveAborted = 1;

// Ends the session with the closing code in LBACK (-2 save and exit, 101 exit
// without saving, -1983 execute, any other code save and exit).
//   CMPUTQ   the program's computer code, handed to the file service
//   KBD      keyboard unit (5)
//   IOSCRN   unit of the closing notice; 0 is the console
//   LBACK    closing code on entry; 0 on return (it is part of the image)
//   JMPLOC   1 on return: go back to the End of Session page
//   IDUM     the case-record image (its first NTOGOQ words are the data file)
//   IOBUF    the untouched copy of the case as loaded; scratch of the backups
//   ILOWCF   the coefficient record's image
//   ILOBUF   the untouched copy of the coefficient record; scratch as well
//   IPAG     set to 0 (part of the image)
//   CREATQ   the program's creator code; 10 and above (saves_coefficients)
//            compare and save the coefficient record too
//   EDUNIT   the session's screen unit (6, or 41 in a silent run): warnings,
//            abort question and file-error reports
//   IERR0, IERR1  load statuses of the coefficient and data file (1: the
//            file did not exist when the session began); updated
//   NLOCOF   words of the coefficient image (680); NTOGOQ words of the data image
//   DATFIL, BAKFIL, LOWFIL, LOWBAK  file names (trailing blanks not part of them)
//   EDPRG    caller name in file-error reports
//   BRISTALON_GO  chain to the squall program at the end
// Returns only with JMPLOC 1, after the user aborted an exit without saving;
// every other path stops the program (status 0; file errors status 1, with
// every file as it was before the save).
void FINISH(std::int32_t CMPUTQ, std::int32_t KBD, std::int32_t IOSCRN, std::int32_t& LBACK,
            std::int32_t& JMPLOC, std::span<std::int32_t> IDUM, std::span<std::int32_t> IOBUF,
            std::span<std::int32_t> ILOWCF, std::span<std::int32_t> ILOBUF, std::int32_t& IPAG,
            std::int32_t CREATQ, std::int32_t EDUNIT, std::int32_t& IERR0, std::int32_t& IERR1,
            std::int32_t NLOCOF, std::int32_t NTOGOQ, std::string_view DATFIL, std::string_view BAKFIL,
            std::string_view LOWFIL, std::string_view LOWBAK, std::string_view EDPRG, logical BRISTALON_GO);

// Saves the image IDUM (NTOGOQ words) as DATFIL after rotating the backups:
// BAKFIL to BAKFL2, DATFIL as it is on disk to BAKFIL. IOBUF (at least NTOGOQ
// words) holds the untouched copy of the file on entry and is used as scratch.
// IERR1 is the load status of DATFIL: 1 when it did not exist when the session
// began (nothing to back up); updated by the read of the file on disk.
// Backups receive the words their source file holds, so a generation is a
// faithful copy even when it is of another length than the case. The
// generations are staged in SAVE, which the caller commits; without one
// BACKIT commits its own. A failed write, or a BAKFIL that exists but cannot
// be read, is reported through ACERR (caller EDPROG, screen unit EDUNIT; both
// names in 12-character fields as the loader gives them), which ends the
// program before any file is touched.
void BACKIT(std::int32_t EDUNIT, std::string_view EDPROG, std::int32_t CMPUTR, std::int32_t NTOGOQ,
            std::span<std::int32_t> IDUM, std::span<std::int32_t> IOBUF, std::string_view DATFIL,
            std::int32_t& IERR1, std::string_view BAKFIL, std::string_view BAKFL2, StagedWrites* SAVE = nullptr);

// Runs the squall time-domain program and waits for it: computer code 5
// (Windows) and 21 (Mac OS X) run it by its fixed name, without a shell. Any
// other code writes "++> Undefined OS type! Aborting out of CHAIN_SQUAL" and
// stops the program (status 1); so does a program that cannot be started.
void CHAIN_SQUAL(std::int32_t CMPUTQ);

// The command runner CHAIN_SQUAL uses: platform::run_command unless a test
// installs another. Returns the previous runner.
using CommandRunner = std::function<int(const std::vector<std::string>&)>;
CommandRunner set_chain_runner(CommandRunner runner);
// Back to platform::run_command.
void reset_chain_runner();

}  // namespace harlox
