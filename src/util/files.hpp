// Opening and closing files on numbered units, with one uniform report for a
// file that cannot be opened, closed or read; the report ends the run.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// Connects unit IUNIT to the file HFILE (trailing blanks are not part of the
// name), unformatted for IFORM 0, else formatted. IOREWR 1: the file must
// exist and is read from its start; 0: the file is replaced by an empty one
// (a folder of that name is never replaced); any other value: as 1, but a
// missing file leaves the unit unconnected without a report. A name that
// exists but is not a regular file (a folder, a FIFO, a device) is never
// opened. Failures are reported through ACERR(CALFIL, HFILE, IOSCRN). IDRIVE
// and CMPUTR are not used.
void QZOPEN(std::string_view HFILE, std::int32_t IFORM, std::int32_t IOREWR, std::int32_t IDRIVE,
            std::int32_t IUNIT, std::string_view CALFIL, std::int32_t IOSCRN, std::int32_t CMPUTR);
// Disconnects IUNIT keeping its file; a file that could not be written (a
// write, flush or close that failed) is reported through ACERR, its stop
// naming the system's reason.
void HCLOSE(std::int32_t IUNIT, std::string_view HFILE, std::string_view CALFIL, std::int32_t IOSCRN);
// The reports of ACERR and FILERR without the stop (the message and the
// pause), for a caller that must go on: the editor's kinematics report,
// whose failures return to the End of Session page.
void report_access_error(std::string_view WHERE, std::string_view WHO, std::int32_t IOSCRN);
void report_file_error(std::string_view FILNM, std::string_view MAINPG, std::int32_t IOSCRN, std::int32_t KBD);

// The report of a file that cannot be opened, closed or transferred: the
// routine WHERE and the file WHO at their full lengths, a pause (none on the
// diagnostics unit 41), then the error stop.
[[noreturn]] void ACERR(std::string_view WHERE, std::string_view WHO, std::int32_t IOSCRN);
// The report of an end of file or read error in routine MAINPG, a pause, then
// the error stop.
[[noreturn]] void FILERR(std::string_view FILNM, std::string_view MAINPG, std::int32_t IOSCRN,
                         std::int32_t KBD);

}  // namespace harlox
