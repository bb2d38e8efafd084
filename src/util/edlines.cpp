/*
 * Formats the lines of an editor page and writes them to the unit the caller names. A value line
 * takes two steps: EDLNOT renders number, label and leader into one string, which the caller's
 * layout then sets beside the value. The running item number belongs to the caller and passes by
 * reference from line to line, so the order of calls is the numbering.
 */
#include "util/edlines.hpp"

#include <array>
#include <string>

#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

// The position is the code, so reordering changes captions; paired units sit side by side, as 7
// for ft and 8 for m.
constexpr std::array<std::string_view, 22> kEunit{
    "k.lbs", "m.ton", "deg",      "in",      "mm",  "lbs/ft", "kgw/m", "ft",     "m",    "ft/ft", "m/m",
    "lbs/ft^3", "kgw/m^3", "kts", "ft/sec", "m/sec", "sec",   "height:", "slope:", "ft^2", "m^2", " "};

}  // namespace

FText<79> EDLNOT(std::int32_t I, std::string_view STRNG1, std::int32_t LENLIN) {
  // The 5 counts the characters before the label: LENLIN 40 and a 20-character label give 15 dots.
  std::int32_t lendot = LENLIN - static_cast<std::int32_t>(STRNG1.size()) - 5;
  std::string leader = lendot >= 2 ? std::string(static_cast<std::size_t>(lendot), '.') : std::string(" ");
  auto rec = fmt::format_v("(1X,I2,')',1X,A,1X,A)", I, STRNG1, leader);
  return FText<79>(rec.lines.empty() ? std::string_view() : std::string_view(rec.lines.front()));
}

void OUTCFU(std::int32_t& I, std::string_view TEXT, float VAL, std::string_view FRMT, std::int32_t IUNTS,
            std::int32_t EDUNIT, std::int32_t LINLEN) {
  FText<79> label = EDLNOT(I, TEXT, LINLEN);
  FText<11> caption = EUNIT(IUNTS);
  write_fmt(EDUNIT, fmt::runtime(FRMT), label.view(), VAL, caption.view());
  I = I + 1;
}

void OUTCF0(std::int32_t& I, std::string_view TEXT, float VAL, std::string_view FRMT, std::int32_t EDUNIT,
            std::int32_t LINLEN) {
  FText<79> label = EDLNOT(I, TEXT, LINLEN);
  write_fmt(EDUNIT, fmt::runtime(FRMT), label.view(), VAL);
  I = I + 1;
}

void OUTCI0(std::int32_t& I, std::string_view TEXT, std::int32_t IVAL, std::string_view FRMT,
            std::int32_t EDUNIT, std::int32_t LINLEN) {
  FText<79> label = EDLNOT(I, TEXT, LINLEN);
  write_fmt(EDUNIT, fmt::runtime(FRMT), label.view(), IVAL);
  I = I + 1;
}

void OUTCC0(std::int32_t& I, std::string_view TEXT1, std::string_view TEXT2, std::string_view FRMT,
            std::int32_t EDUNIT, std::int32_t LINLEN) {
  FText<79> label = EDLNOT(I, TEXT1, LINLEN);
  write_fmt(EDUNIT, fmt::runtime(FRMT), label.view(), TEXT2);
  I = I + 1;
}

void OUTTXT(std::int32_t& I, std::string_view TEXT, std::int32_t EDUNIT) {
  write_fmt(EDUNIT, "(1X,I2,') ',A)", I, TEXT);
  I = I + 1;
}

void PAGHDR(std::string_view page_text, std::string_view PRETXT, std::string_view HDRTXT,
            std::int32_t HDRLEN, std::int32_t IOSCRN, std::int32_t LCOPY) {
  std::string heading = "Page ";
  heading.append(page_text).append(": ").append(PRETXT).append(HDRTXT);
  std::int32_t lentit = static_cast<std::int32_t>(heading.size());
  // The 4 is the two blanks on either side of the heading: HDRLEN 78 and a 30-character heading
  // give 22 stars a side.
  std::int32_t nstars = (HDRLEN - lentit - 4) / 2;
  // A lone star would look like a stray mark: below two, a blank stands in.
  std::string run = nstars > 1 ? std::string(static_cast<std::size_t>(nstars), '*') : std::string(" ");
  if (LCOPY == 0) CLEAR(IOSCRN);
  write_fmt(IOSCRN, "(1X,A,2X,A,2X,A)", run, heading, run);
  LINES(IOSCRN, 1);
}

FText<11> EUNIT(std::int32_t NUNTS) {
  FText<11> out("Index Error");
  // Tested before the cast, which would turn a negative code into a huge index.
  if (NUNTS >= 0 && NUNTS < static_cast<std::int32_t>(kEunit.size())) {
    out = kEunit[static_cast<std::size_t>(NUNTS)];
  }
  return out;
}

// With WRNLIM 20, counts of 12 and 8 pause, but 20 and 0 do not. A WRNLIM of zero turns pausing
// off and is tested first, since the remainder would divide by it.
void WRNINC(std::int32_t& NWRN, std::int32_t WARNEM, std::int32_t FWARN, std::int32_t EDUNIT,
            std::int32_t KBD, std::int32_t WRNLIM) {
  // The counts are those before this warning is counted. A full screen of
  // warnings of both kinds is held for reading before the next ones scroll it.
  bool pause = WRNLIM > 0 && WARNEM >= 1 && FWARN >= 1 && (WARNEM + FWARN) % WRNLIM == 0;
  if (pause) {
    std::int32_t scratch = 0;
    PRSRET(EDUNIT, KBD, scratch);
    CLEAR(EDUNIT);
  }
  NWRN = NWRN + 1;
}

}  // namespace harlox
