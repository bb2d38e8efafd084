#include "session/import.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/datafile.hpp"
#include "records/tpcm.hpp"
#include "util/arraymove.hpp"
#include "util/bits.hpp"
#include "util/dialogue.hpp"
#include "util/diskio.hpp"
#include "util/output.hpp"
#include "util/readers.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kScreen = platform::kScreenUnit;
constexpr std::int32_t kKeyboard = platform::kKeyboardUnit;
constexpr std::int32_t kImportUnit = 21;

template <std::size_t Offset>
constexpr std::int32_t word_at() {
  return static_cast<std::int32_t>(Offset / 4 + 1);
}
#define HARLOX_WORD(m) word_at<offsetof(TPCM, m)>()

constexpr std::int32_t kWordCreator = HARLOX_WORD(CREATR);
constexpr std::int32_t kWordUnits = HARLOX_WORD(NUNTS);
constexpr std::int32_t kWordComputer = HARLOX_WORD(CMPUTR);
constexpr std::int32_t kWordVersion = HARLOX_WORD(VERNO);

// The words a case keeps whatever it imports: what identifies the file it
// came from and how it is laid out (word count, creator, run modes, layout,
// precision, version words, computer code), the vessel role, and the session
// words of the editor.
constexpr std::array kKeptWords = {
    HARLOX_WORD(NTOGO),  HARLOX_WORD(CREATR), HARLOX_WORD(SRCDAT), HARLOX_WORD(LEASTP),
    HARLOX_WORD(IBATCH), HARLOX_WORD(DAT_ID), HARLOX_WORD(DP_FLAG), HARLOX_WORD(IVERSN),
    HARLOX_WORD(IYEAR),  HARLOX_WORD(ISPM),   HARLOX_WORD(CMPUTR), HARLOX_WORD(IVERS_SUFX),
    HARLOX_WORD(VERNO),  HARLOX_WORD(LBACK),  HARLOX_WORD(IPAG),   HARLOX_WORD(LCOPY),
    HARLOX_WORD(EDUNIT),
};
#undef HARLOX_WORD

// Every product's data file holds at least the top-level section, where the
// header words that the import compares lie.
constexpr std::int32_t kShortestDataFile = kTopcomWords.last;

// The file's words; the largest image of any creator code.
std::array<std::int32_t, kTpcmWords> import_buffer;

std::int32_t* case_words() { return image_words(tpcm).data(); }

std::int32_t buffer_word(std::int32_t n) { return import_buffer[static_cast<std::size_t>(n - 1)]; }

void say(std::string_view line) { write_text(kScreen, line); }

void pause() {
  std::int32_t ignored = 0;
  PRSRET(kScreen, kKeyboard, ignored);
}

void refuse(std::string_view line) {
  say(line);
  pause();
}

std::string_view unit_system(std::int32_t nunts) {
  if (nunts == kUnitsEnglish) return "English";
  if (nunts == kUnitsMetric) return "metric";
  return "unknown";
}

// The path as typed: one free-form value. Returns the value's length; text
// receives it (cut to its size, which is more than the longest path taken).
std::size_t read_path(std::string& text) {
  std::string line;
  if (platform::units().read_record(kKeyboard, line) != platform::IoResult::Ok) platform::keyboard_ended();
  text.assign(std::max<std::size_t>(line.size(), kImportPathLength) + 1, ' ');
  TextRef target(text.data(), static_cast<int>(text.size()));
  fmt::read_list_v(line, target);
  std::size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  text.resize(n);
  return n;
}

// How many words of the file the buffer holds after a read that asked for
// `asked` words and reported `status` and `count`. A read that copies words
// and reports a status other than 0 always changes the count, so an unchanged
// count with such a status means nothing was copied.
std::int32_t words_read(std::int32_t status, std::int32_t count, std::int32_t asked) {
  if (status == kDiskioOk) return asked;
  if (status == kDiskioNoFile || count == asked) return 0;
  return std::clamp(count, 0, asked);
}

void advise_abort() {
  write_fmt(kScreen, "(A,A,A)", std::string_view("     bad idea. You are strongly advised to "),
            std::string_view("\"Abort\""), std::string_view(" this operation, save"));
  say("     any data file changes you have made, and update the target file");
  say("     with the latest version of its application before importing the data.");
}

}  // namespace

void DATLOAD(std::int32_t DAT_TYP) {
  // 1. What the case keeps.
  std::array<std::int32_t, kKeptWords.size()> kept{};
  for (std::size_t i = 0; i < kKeptWords.size(); ++i) kept[i] = record_word(tpcm, kKeptWords[i]);
  const std::int32_t case_creator = tpcm.CREATR;
  const float case_version = tpcm.VERNO;
  const std::int32_t case_computer = tpcm.CMPUTR;
  const std::int32_t case_units = tpcm.NUNTS;

  // The section and how much of the file to read.
  WordRange section{1, kTopcomWords.last};
  std::int32_t asked = kMorcomWords.last;
  switch (DAT_TYP) {
    case kImportVesselEnvironment:
      // Products whose files carry hull members take them with the vessels.
      if (case_creator == kCreatorSemi || mooring_family(case_creator)) section.last = kSemcomWords.last;
      asked = section.last;
      break;
    case kImportMooringSystem:
      section = kMorcomWords;
      break;
    case kImportSecondVessel:
      section = kAuxdumWords;
      break;
    default:
      platform::internal_error("DATLOAD: no section " + std::to_string(DAT_TYP));
  }

  // 2. and 3. The path.
  CLEAR(kScreen);
  say(" >>> Input full or relative path to import target in quotes");
  write_fmt(kScreen, "(A,A,A,A,A,/)", std::string_view("     (e.g. "), std::string_view("\"C:\\Kelvane\\CORDAT)\""),
            std::string_view(" or "), std::string_view("\"CORDAT\""), std::string_view(")"));
  WRTLIN(">>> Path: ", 10, kScreen);
  std::string path;
  const std::size_t length = read_path(path);

  // 4. The path is taken only as typed: nothing is expanded, and only a
  // regular file (or a link to one) is read.
  if (length == 0) return refuse(" >>> Invalid Filename!");
  if (length > static_cast<std::size_t>(kImportPathLength)) {
    return refuse(" >>> Path is longer than 160 characters!");
  }
  std::error_code ec;
  const auto st = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(st)) return refuse(" >>> INPUT file not found!");
  if (!std::filesystem::is_regular_file(st)) return refuse(" >>> Import target is not a regular file!");

  // 5. The file's words. The buffer is cleared first: words the file does not
  // hold must never reach the case.
  import_buffer.fill(0);
  std::int32_t count = asked;
  std::int32_t status = 0;
  DISKIO(1, count, path, kImportUnit, status, import_buffer, case_computer);
  if (status == kDiskioNoFile) return refuse(" >>> INPUT file not found!");
  // There, but not to be opened (no permission, or no longer a regular file).
  if (status == kDiskioNoAccess) return refuse(" >>> Import target cannot be opened for reading!");
  const std::int32_t nread = words_read(status, count, asked);
  if (nread < kShortestDataFile) return refuse(" >>> Import file is too short to be a data file!");

  // 6. The file's header against the case's.
  const std::int32_t file_creator = buffer_word(kWordCreator);
  const float file_version = std::bit_cast<float>(buffer_word(kWordVersion));
  std::int32_t ERRFLG = 0;
  if (file_version != case_version) ERRFLG |= 1;
  if (buffer_word(kWordComputer) != case_computer) ERRFLG |= 2;
  if (file_creator != case_creator) ERRFLG |= 4;
  if (buffer_word(kWordUnits) != case_units) {
    write_fmt(kScreen, "(A,A,A,A,A)", std::string_view(" >>> Import refused: the file is in "),
              unit_system(buffer_word(kWordUnits)), std::string_view(" units, this case in "),
              unit_system(case_units), std::string_view(" units."));
    return pause();
  }

  // 7. Exchange the words of the section that the file holds.
  const std::int32_t last = std::min(section.last, nread);
  if (last < section.first) return refuse(" >>> Import file holds none of the requested data!");
  const WordRange taken{section.first, last};
  auto exchange = [&] {
    SWPCOM(taken.count(), import_buffer.data() + (taken.first - 1), case_words() + (taken.first - 1));
  };
  exchange();

  // 8. Doubts about the file, the first that applies.
  const bool size_doubt = status == kDiskioCountOrRead && file_creator == case_creator;
  if (last < section.last) {
    write_fmt(kScreen, "(A,I6,A)", std::string_view(" >>> Import file ends at word "), last,
              std::string_view("; the words after it are left unchanged."));
    if (BITVAL(ERRFLG, 1) == 0 && BITVAL(ERRFLG, 2) == 0 && !size_doubt) pause();
  }
  std::int32_t answer = 0;
  bool asked_user = true;
  if (BITVAL(ERRFLG, 1) != 0) {
    write_fmt(kScreen, "(/,A)",
              std::string_view(" >>> Importing data files across version number boundaries is a *very*"));
    advise_abort();
    write_fmt(kScreen, "(/,A,F7.2,/,A,F7.2,/)", std::string_view("     Application version: "),
              std::fabs(case_version), std::string_view("     Import file version: "), std::fabs(file_version));
    ABORT0(kScreen, kKeyboard, answer);
  } else if (BITVAL(ERRFLG, 2) != 0) {
    write_fmt(kScreen, "(/,A)",
              std::string_view(" >>> Importing data files between computer operating systems is a *very*"));
    advise_abort();
    ABORT0(kScreen, kKeyboard, answer);
  } else if (size_doubt) {
    say(" >>> Suspicious import file size;there may be a problem!");
    ABORT0(kScreen, kKeyboard, answer);
  } else {
    asked_user = false;
  }
  if (asked_user && answer == -1) {
    exchange();  // the case exactly as before
    return;
  }

  // 9. Success only for a whole, unquestioned read.
  if (status == kDiskioOk && BITVAL(ERRFLG, 1) == 0 && BITVAL(ERRFLG, 2) == 0) {
    say(" >>> Import successful!");
    pause();
  }

  // 10. The case's own header and session words back.
  for (std::size_t i = 0; i < kKeptWords.size(); ++i) set_record_word(tpcm, kKeptWords[i], kept[i]);
}

}  // namespace harlox
