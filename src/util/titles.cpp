/*
 * Lays out the report title page and the editor's welcome screen line by line at fixed widths, so
 * the lengths passed to CENTER and the field widths in the formats must agree with the texts. Both
 * take their capacity line from capacity_of. The report page ends by reading the clock and
 * building its last format to suit the values. The screen draws its box first and then, when
 * interactive, repeats the menu until it has a valid letter.
 */
#include "util/titles.hpp"

#include <algorithm>
#include <string>

#include "platform/units.hpp"
#include "util/creator_codes.hpp"
#include "util/datetime.hpp"
#include "util/dialogue.hpp"
#include "util/ftext.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

// The capacity line that the creator code selects: 20-character caption,
// count (written I3) and 7-character word.
struct Capacity {
  std::string_view caption;
  std::int32_t count;
  std::string_view word;
};

Capacity capacity_of(std::int32_t CREATR) {
  // This test comes first, so kCreatorHarlox gets its own line only when mooring_family accepts
  // it. Blanks pad each caption and word to its fixed width.
  if (!mooring_family(CREATR)) return {"Motion Evaluations: ", 149, " points"};
  if (CREATR == kCreatorHarlox) return {"  Subline Capacity: ", 25, " items "};
  return {"  Mooring Capacity: ", 149, " lines "};
}

std::string first_line(const fmt::Record& rec) { return rec.lines.empty() ? std::string() : rec.lines.front(); }

// The field of a run-line number: a literal zero before one digit (hours,
// minutes, year), or one or two digits as the value needs (month, day).
std::string run_field(std::int32_t value, bool zero_fill) {
  // Expects 0 to 99. With zero_fill, 7 prints as 07 through the literal zero; without it, as 7.
  if (value >= 10) return "I2";
  return zero_fill ? "'0',I1" : "I1";
}

}  // namespace

void TITLPG(std::int32_t CREATR, std::string_view CLIN1, std::int32_t LEN1, std::string_view CLIN2,
            std::int32_t LEN2, float VERNO, std::string_view IDENT1, std::string_view IDENT2,
            std::int32_t IUNIT) {
  const Capacity cap = capacity_of(CREATR);
  // I3 and A7 together make the 10 characters that CENTER is given for this text below, such as
  // "149 lines ".
  const std::string count_text = first_line(fmt::format_v("(I3,A7)", cap.count, cap.word));
  const std::string volume = first_line(fmt::format_v("(I2)", CREATR));
  const FText<17> version = VERSION_STRING(VERNO);
  // The leading blank counts: 1 + 30 gives the length 31 passed with it.
  const std::string rule = " " + std::string(30, '-');

  // The spacing counts here and below add up to the page's fixed length, so a line added in one
  // place must be taken out in another.
  LINES(IUNIT, 18);
  CENTER("Volume ", 7, volume, 2, 80, IUNIT);
  write_text(IUNIT, " ");
  CENTER(CLIN1, LEN1, " ", 1, 80, IUNIT);
  LINES(IUNIT, 15);
  CENTER(rule, 31, " ", 1, 80, IUNIT);
  write_text(IUNIT, " ");
  CENTER(CLIN2, LEN2, version.view(), 17, 80, IUNIT);
  CENTER(cap.caption, 20, count_text, 10, 80, IUNIT);
  write_text(IUNIT, std::string(54, ' '));
  for (int k = 0; k < 4; ++k) write_text(IUNIT, " ");
  CENTER(rule, 31, " ", 1, 80, IUNIT);
  LINES(IUNIT, 6);
  // The case's identification lines, as typed: no field of the run's
  // check (util/file_scan.hpp) in these columns.
  constexpr std::size_t kIdentColumn = 5, kIdentWidth = 72;
  // 5X and A72 repeat kIdentColumn and kIdentWidth; change them together, or the columns noted
  // next no longer match the text.
  write_fmt(IUNIT, "(5X,A72)", FText<kIdentWidth>(IDENT1).view());
  platform::units().note_case_text(IUNIT, kIdentColumn, kIdentWidth);
  write_fmt(IUNIT, "(5X,A72)", FText<kIdentWidth>(IDENT2).view());
  platform::units().note_case_text(IUNIT, kIdentColumn, kIdentWidth);
  LINES(IUNIT, 2);

  std::int32_t nmins = 0, nsecs = 0, month = 0, day = 0, year = 0;
  QZTIME(nmins, nsecs);
  QZDATE(month, day, year);
  // For example, 545 minutes give 9 hours and 5 minutes, printed as 09:05.
  const std::int32_t hours = nmins / 60;
  const std::int32_t minutes = nmins - 60 * hours;
  year = year % 100;
  // The literal zeros take no argument, so the five values below match the five integer fields
  // whichever widths are chosen.
  const std::string layout = "(5X,'Executed at '," + run_field(hours, true) + ",':'," + run_field(minutes, true) +
                             ",' on '," + run_field(month, false) + ",'/'," + run_field(day, false) + ",'/'," +
                             run_field(year, true) + ")";
  write_fmt(IUNIT, fmt::runtime(layout), hours, minutes, month, day, year);
}

void TITLE(std::int32_t CREATR, std::string_view NAME, float VER, std::int32_t IOSCRN, std::int32_t KBD,
           char& ANSWER, std::int32_t LCOPY) {
  if (LCOPY == 0) CLEAR(IOSCRN);
  const Capacity cap = capacity_of(CREATR);
  const FText<17> version = VERSION_STRING(VER);
  const FText<8> name(NAME);

  write_text(IOSCRN, "");
  write_fmt(IOSCRN, "(11X,'+',A,'+')", std::string(56, '='));
  for (int k = 0; k < 3; ++k) write_fmt(IOSCRN, "(11X,'|',56X,'|')");
  // Each row fills the 56 columns between the bars: here 14 + 16 + 8 + 4 + 14. A changed text
  // needs its blanks adjusted.
  write_fmt(IOSCRN, "(11X,'|',14X,'**   Welcome to ',A8,'  **',14X,'|')", name.view());
  for (int k = 0; k < 2; ++k) write_fmt(IOSCRN, "(11X,'|',56X,'|')");
  write_fmt(IOSCRN, "(11X,'|',17X,A8,A17,14X,'|')", name.view(), version.view());
  write_fmt(IOSCRN, "(11X,'|',14X,A20,I3,A7,12X,'|')", cap.caption, cap.count, cap.word);
  for (int k = 0; k < 4; ++k) write_fmt(IOSCRN, "(11X,'|',56X,'|')");
  write_fmt(IOSCRN, "(11X,'+',A,'+')", std::string(56, '='));
  LINES(IOSCRN, 4);
  write_fmt(IOSCRN, "(1X,A)", std::string(78, '-'));

  // Returning before the menu keeps listing mode from waiting on the keyboard.
  if (LCOPY != 0) {
    ANSWER = ' ';
    return;
  }

  while (true) {
    write_text(IOSCRN, "");
    write_text(IOSCRN, " (M) Modify existing, (C) Create new, (E) Execute simulation, (B) Batch modify");
    write_text(IOSCRN, "");
    WRTLIN("Enter letter of selection: ", 27, IOSCRN);
    READC(ANSWER, KBD);
    std::int32_t ierr = 0;
    UPCASE(ANSWER, ierr);
    // A non-zero ierr from UPCASE counts as a wrong letter, and the whole menu is shown again.
    if (ierr == 0 && (ANSWER == 'M' || ANSWER == 'C' || ANSWER == 'E' || ANSWER == 'B')) return;
  }
}

}  // namespace harlox
