#include "util/files.hpp"

#include <cerrno>
#include <string>

#include "platform/console.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {
// File names are used as given, less their trailing blanks.
std::string file_name(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}
}  // namespace

void QZOPEN(std::string_view HFILE, std::int32_t IFORM, std::int32_t IOREWR, std::int32_t /*IDRIVE*/,
            std::int32_t IUNIT, std::string_view CALFIL, std::int32_t IOSCRN, std::int32_t /*CMPUTR*/) {
  using platform::Disp;
  using platform::Form;
  Form form = IFORM == 0 ? Form::Unformatted : Form::Formatted;
  std::string name = file_name(HFILE);
  auto& u = platform::units();
  if (IOREWR == 0) {
    if (u.open(IUNIT, name, form, Disp::Replace) != 0) ACERR(CALFIL, HFILE, IOSCRN);
    return;
  }
  int rc = u.open(IUNIT, name, form, Disp::Old);
  // Other IOREWR values: a missing file is quietly left unconnected; a name
  // that exists but cannot be opened as a file is reported all the same.
  if (rc != 0 && (IOREWR == 1 || rc != ENOENT)) ACERR(CALFIL, HFILE, IOSCRN);
}

void HCLOSE(std::int32_t IUNIT, std::string_view HFILE, std::string_view CALFIL, std::int32_t IOSCRN) {
  if (platform::units().close(IUNIT, true) != 0) ACERR(CALFIL, HFILE, IOSCRN);
}

void report_access_error(std::string_view WHERE, std::string_view WHO, std::int32_t IOSCRN) {
  write_fmt(IOSCRN, "(/,' ++> File not found or file access error in ',A,/,'     File name: ',A)", WHERE, WHO);
  write_fmt(IOSCRN, "(1X)");
  WRTLIN("Press <RETURN> to continue: ", 28, IOSCRN);
  if (IOSCRN != platform::kDiagnosticsUnit) {
    char a = ' ';
    READCP(a);
  }
}

void ACERR(std::string_view WHERE, std::string_view WHO, std::int32_t IOSCRN) {
  report_access_error(WHERE, WHO, IOSCRN);
  platform::stop_program(platform::kExitError);
}

void report_file_error(std::string_view FILNM, std::string_view MAINPG, std::int32_t IOSCRN, std::int32_t KBD) {
  write_fmt(IOSCRN, "(/,' ++> End of file or related file error in routine ',A,/,'     file name ',A)", MAINPG,
            FILNM);
  std::int32_t lback = 0;
  PRSRET(IOSCRN, KBD, lback);
}

void FILERR(std::string_view FILNM, std::string_view MAINPG, std::int32_t IOSCRN, std::int32_t KBD) {
  report_file_error(FILNM, MAINPG, IOSCRN, KBD);
  platform::stop_program(platform::kExitError);
}

}  // namespace harlox
