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

// A file stop's cause: the report's first line, the file, and what its
// reader found wrong with it when it said.
std::string file_stop_cause(std::string report, std::string_view file) {
  report += ": ";
  report += file_name(file);
  const std::string fault = platform::take_file_fault(file);
  if (!fault.empty()) report += " (" + fault + ")";
  return report;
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
    if (const int rc = u.open(IUNIT, name, form, Disp::Replace); rc != 0) {
      platform::note_file_fault(name, platform::open_fault(rc, true));
      ACERR(CALFIL, HFILE, IOSCRN);
    }
    return;
  }
  int rc = u.open(IUNIT, name, form, Disp::Old);
  // Other IOREWR values: a missing file is quietly left unconnected; a name
  // that exists but cannot be opened as a file is reported all the same.
  if (rc != 0 && (IOREWR == 1 || rc != ENOENT)) {
    platform::note_file_fault(name, platform::open_fault(rc));
    ACERR(CALFIL, HFILE, IOSCRN);
  }
}

void HCLOSE(std::int32_t IUNIT, std::string_view HFILE, std::string_view CALFIL, std::int32_t IOSCRN) {
  if (const int rc = platform::units().close(IUNIT, true); rc != 0) {
    platform::note_file_fault(HFILE, platform::open_fault(rc, true));
    ACERR(CALFIL, HFILE, IOSCRN);
  }
}

void report_access_error(std::string_view WHERE, std::string_view WHO, std::int32_t IOSCRN) {
  // A silent run with no "Diagnostics.ktxt" open has no console: the stop's
  // cause carries the report to standard error.
  const std::int32_t unit = silent_screen(IOSCRN);
  if (unit == kNoScreen) return;
  write_fmt(unit, "(/,' ++> File not found or file access error in ',A,/,'     File name: ',A)", WHERE, WHO);
  write_fmt(unit, "(1X)");
  WRTLIN("Press <RETURN> to continue: ", 28, unit);
  if (unit != platform::kDiagnosticsUnit) {
    char a = ' ';
    READCP(a);
  }
}

void ACERR(std::string_view WHERE, std::string_view WHO, std::int32_t IOSCRN) {
  // The cause is taken before the report, whose pause could read the fault
  // of another file.
  const std::string cause = file_stop_cause("File not found or file access error in " + file_name(WHERE), WHO);
  report_access_error(WHERE, WHO, IOSCRN);
  platform::stop_program(platform::kExitError, cause);
}

void report_file_error(std::string_view FILNM, std::string_view MAINPG, std::int32_t IOSCRN, std::int32_t KBD) {
  const std::int32_t unit = silent_screen(IOSCRN);
  if (unit == kNoScreen) return;
  write_fmt(unit, "(/,' ++> End of file or related file error in routine ',A,/,'     file name ',A)", MAINPG, FILNM);
  std::int32_t lback = 0;
  PRSRET(unit, KBD, lback);
}

void FILERR(std::string_view FILNM, std::string_view MAINPG, std::int32_t IOSCRN, std::int32_t KBD) {
  const std::string cause = file_stop_cause("End of file or related file error in routine " + file_name(MAINPG), FILNM);
  report_file_error(FILNM, MAINPG, IOSCRN, KBD);
  platform::stop_program(platform::kExitError, cause);
}

}  // namespace harlox
