// Opening and closing files on numbered units, with one uniform report for a
// file that cannot be opened, closed or read; the report ends the run.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

void QZOPEN(std::string_view HFILE, std::int32_t IFORM, std::int32_t IOREWR, std::int32_t IDRIVE,
            std::int32_t IUNIT, std::string_view CALFIL, std::int32_t IOSCRN, std::int32_t CMPUTR);
void HCLOSE(std::int32_t IUNIT, std::string_view HFILE, std::string_view CALFIL, std::int32_t IOSCRN);
// The reports of ACERR and FILERR without the stop (the message and the
// pause), for a caller that must go on: the editor's kinematics report,
// whose failures return to the End of Session page.
void report_access_error(std::string_view WHERE, std::string_view WHO, std::int32_t IOSCRN);
void report_file_error(std::string_view FILNM, std::string_view MAINPG, std::int32_t IOSCRN, std::int32_t KBD);

[[noreturn]] void ACERR(std::string_view WHERE, std::string_view WHO, std::int32_t IOSCRN);
[[noreturn]] void FILERR(std::string_view FILNM, std::string_view MAINPG, std::int32_t IOSCRN,
                         std::int32_t KBD);

}  // namespace harlox
