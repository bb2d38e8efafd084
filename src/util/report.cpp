/*
 * Turns captions, values and version numbers into text and writes it to the unit the caller names,
 * or clears the screen when a new page is due there. Layouts that depend on a length or a value
 * are built or picked at run time. The version functions write nothing and return their text. No
 * state is held here: TWOPG counts in the caller's variable and picks LINES or PAGE by its parity.
 */
#include "util/report.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/units.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// The first n characters of s, blank-padded when s is shorter.
std::string fit(std::string_view s, std::int32_t n) {
  std::string out(static_cast<std::size_t>(std::max(n, 0)), ' ');
  std::copy_n(s.data(), std::min(s.size(), out.size()), out.begin());
  return out;
}

constexpr std::int32_t kCenterTextMax = 80;

std::string_view version_mark(float VERNO) { return VERNO > 0.0f ? " " : "b"; }

}  // namespace

void PAGE(std::int32_t IUNIT, std::int32_t IOSCRN, std::int32_t /*IDISK*/, std::int32_t IPRINT) {
  if (IUNIT == IOSCRN) {
    CLEAR(IOSCRN);
  } else if (IUNIT == platform::kDiagnosticsUnit) {
    // A silent run's diagnostics file has no pages.
  } else if (IUNIT == IPRINT) {
    write_text(IUNIT, "1");  // the printer's new-page control
  } else {
    write_text(IUNIT, "\f");
  }
}

void LINES(std::int32_t IUNIT, std::int32_t N) {
  for (std::int32_t k = 0; k < N; ++k) write_text(IUNIT, "");
}

void CENTER(std::string_view STRNG1, std::int32_t LEN1, std::string_view STRNG2, std::int32_t LEN2,
            std::int32_t MAXLEN, std::int32_t IUNIT) {
  std::int32_t n1 = std::clamp(LEN1, 0, kCenterTextMax);
  std::int32_t n2 = std::clamp(LEN2, 0, kCenterTextMax);
  // With MAXLEN 80 and 25 characters of text, 55 / 2 gives a margin of 27, leaving 28 columns on
  // the right.
  std::int32_t margin = std::max((MAXLEN - (n1 + n2)) / 2, 0);
  std::string layout = "(";
  if (margin > 0) layout += std::to_string(margin) + "X,";
  layout += "A,A)";
  write_fmt(IUNIT, fmt::runtime(layout), fit(STRNG1, n1), fit(STRNG2, n2));
}

void ONELIN(std::string_view STRNG, std::int32_t LEN, float VAL, CaptionFn16 units_fn, std::int32_t NUNT,
            std::int32_t IUNIT) {
  constexpr std::int32_t kDotsEnd = 37;  // label + dots always fill 37 columns
  // Stopping at 36 leaves at least one dot. A 12-character label takes 25 dots, so 10 + 12 + 1 +
  // 25 = 48 columns always precede the value.
  const std::size_t len = static_cast<std::size_t>(std::clamp(LEN, 0, kDotsEnd - 1));
  // Label and dots are cut from fixed texts on the stack: a report writes
  // many of these rows, none of which should reach the heap.
  static constexpr std::string_view kDots = ".....................................";
  static_assert(kDots.size() == kDotsEnd);
  char label[kDotsEnd];
  std::fill_n(label, len, ' ');
  std::copy_n(STRNG.data(), std::min(STRNG.size(), len), label);
  FText<16> caption = units_fn(NUNT);
  write_fmt(IUNIT, "(10X,A,1X,A,F10.2,1X,A16)", std::string_view(label, len), kDots.substr(0, kDotsEnd - len), VAL,
            caption.view());
}

FText<17> VERSION_STRING(float VERNO) {
  const std::int32_t increment = 0;
  // The sign of VERNO only selects the mark: -6.8 prints as 6.80 followed by "b".
  auto rec = fmt::format_v("('Version: ',F4.2,'.0',I1,A1)", std::fabs(VERNO), increment, version_mark(VERNO));
  return FText<17>(rec.lines.empty() ? std::string_view() : std::string_view(rec.lines.front()));
}

FText<17> VERSION_STRING2(float VERNO, std::int32_t IVERS_SUFX) {
  // I1 holds a single digit, so the zero before it is literal: 5 gives ".05", while 12 needs I2
  // and gives ".12".
  std::string_view layout = IVERS_SUFX < 10 ? "(F4.2,'.0',I1,A1)" : "(F4.2,'.',I2,A1)";
  auto rec = fmt::format_v(fmt::runtime(layout), std::fabs(VERNO), IVERS_SUFX, version_mark(VERNO));
  return FText<17>(rec.lines.empty() ? std::string_view() : std::string_view(rec.lines.front()));
}

void TWOPG(std::int32_t& LCOPY, std::int32_t IUNIT) {
  // Counting comes before the test: from 0, the first call ejects a page and the second writes
  // three empty lines.
  LCOPY = LCOPY + 1;
  if (LCOPY % 2 == 0) {
    LINES(IUNIT, 3);
  } else {
    PAGE(IUNIT, platform::kScreenUnit, kReportFileUnit, kPrinterUnit);
  }
}

}  // namespace harlox
