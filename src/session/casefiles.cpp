#include "session/casefiles.hpp"

#include <cmath>
#include <cstring>

#include "platform/units.hpp"
#include "records/datafile.hpp"
#include "session/datafile_reports.hpp"
#include "records/forcemodel.hpp"
#include "session/lowdat.hpp"
#include "util/diskio.hpp"
#include "util/dialogue.hpp"

namespace harlox {

namespace {

// Versions closer than this count as the same.
constexpr float kVersionTolerance = 0.001f;
// Words 700 to 703 are session words now; an older layout kept data there.
constexpr std::int32_t kFirstSessionWord = 700;

// The session words set later overwrite words 700 to 703, which an older
// layout uses for data: the file's own are kept for the widening (0 where
// the file ends before them).
void keep_words_as_read(CaseFiles& files) {
  files.as_read.held = true;
  for (std::int32_t k = 0; k < 4; ++k) {
    const std::int32_t word = kFirstSessionWord + k;
    files.as_read.words[static_cast<std::size_t>(k)] = word <= files.NTOGO1 ? record_word(tpcm, word) : 0;
  }
}

}  // namespace

ReadOutcome read_outcome(std::int32_t status, std::int32_t found, std::int32_t asked) {
  if (status == kDiskioOk) return ReadOutcome::Whole;
  if (status == kDiskioNoFile) return ReadOutcome::Missing;
  if (status == kDiskioCountOrRead && found != asked) return ReadOutcome::OtherLength;
  return ReadOutcome::Unreadable;
}

bool CaseFiles::file_found() const { return IERR1 != kDiskioNoFile; }
bool CaseFiles::other_length() const { return IERR1 == kDiskioCountOrRead; }
bool CaseFiles::other_version() const { return std::fabs(version_delta) > kVersionTolerance; }
bool CaseFiles::older_version() const { return version_delta > kVersionTolerance; }
bool CaseFiles::newer_version() const { return version_delta < -kVersionTolerance; }
bool CaseFiles::version_is_number() const { return std::isfinite(tpcm.VERNO); }
bool CaseFiles::other_creator() const { return tpcm.CREATR != CREATQ; }
bool CaseFiles::double_precision() const { return tpcm.DP_FLAG == kDoublePrecision; }
bool CaseFiles::other_increment() const { return tpcm.IVERS_SUFX != 0; }

bool CaseFiles::characteristics_differ() const {
  return other_length() || other_version() || other_creator() || double_precision() || ICHSWP == 1 ||
         other_increment();
}

void read_case_files(CaseFiles& files, std::span<std::int32_t, kLowcofWords> ILOBUF) {
  // Only the products of the mooring family keep a coefficient file.
  files.NLOW = kLowcofWords;
  files.IERR0 = kDiskioOk;
  if (mooring_family(files.CREATQ)) read_coefficient_file(files.IERR0, files.NLOW, ILOBUF);

  // The data file is read for every purpose: a new case replaces it, and its
  // first save backs up the case it replaces.
  files.NTOGO1 = files.NTOGOQ;
  DISKIO(1, files.NTOGO1, files.DATFIL, kDataFileUnit, files.IERR1, image_words(tpcm), files.CMPUTQ);
  keep_words_as_read(files);

  // Early versions kept the version number only in the integer word.
  if (tpcm.VERNO == 0.0f) VRCVRT(tpcm.IVERSN, tpcm.VERNO);
  tpcm.EDUNIT = platform::kScreenUnit;
}

void judge_word_count(CaseFiles& files) {
  files.FTLSRV = word_count_class(tpcm.NTOGO, tpcm.CREATR, files.CREATQ);
}

void copy_untouched(std::span<std::int32_t> IOBUF, std::int32_t NTOGOQ) {
  const std::int32_t edunit = tpcm.EDUNIT;
  tpcm.EDUNIT = 0;
  std::memcpy(IOBUF.data(), &tpcm, 4u * static_cast<std::size_t>(NTOGOQ));
  tpcm.EDUNIT = edunit;
}

void repair_byte_order(CaseFiles& files, std::int32_t LOCLUN) {
  TPCM& rec = tpcm;
  if (rec.CMPUTR == files.CMPUTQ || big_endian_computer(rec.CMPUTR) == big_endian_computer(files.CMPUTQ)) return;
  files.ICHSWP = 1;
  constexpr std::int32_t kTitleBytes = 80;
  constexpr std::int32_t kNameBytes = 8;
  const std::int32_t keyboard = platform::kKeyboardUnit;
  CHSWAP(rec.CID1P().data(), kTitleBytes, LOCLUN, keyboard);
  CHSWAP(rec.CID2P().data(), kTitleBytes, LOCLUN, keyboard);
  if (!has_composition_names(rec.CREATR)) return;
  auto& names = rec.SCOMP();
  constexpr int kElements = 25, kLineTypes = 150;  // the shape of SCOMP
  for (int element = 1; element <= kElements; ++element) {
    for (int type = 1; type <= kLineTypes; ++type) {
      CHSWAP(names(element, type).data(), kNameBytes, LOCLUN, keyboard);
    }
  }
}

void compare_versions(CaseFiles& files) { files.version_delta = std::fabs(files.VERNQ) - std::fabs(tpcm.VERNO); }

// Both vessels are judged: a tug with table models would otherwise be run
// with empty tables without a word.
void find_missing_tables(CaseFiles& files, std::int32_t LOCLUN) {
  files.first_needs_tables = false;
  files.second_needs_tables = false;
  if (files.IERR0 != kDiskioNoFile || !mooring_family(files.CREATQ)) return;
  VesselBlock& first = tpcm.v1;
  files.first_needs_tables = uses_coefficient_tables(first.LWBARG, first.LCBARG, first.LWVCOF, LOCLUN);
  files.second_needs_tables = second_vessel_has_tables(files.CREATQ) &&
                              uses_coefficient_tables(tpcm.BLWBRG(), tpcm.BLCBRG(), tpcm.BWVCOF(), LOCLUN);
}

void load_case_files(CaseFiles& files, std::span<std::int32_t, kLowcofWords> ILOBUF, std::int32_t LOCLUN) {
  read_case_files(files, ILOBUF);
  if (!files.file_found() || files.data() == ReadOutcome::Unreadable) return;
  judge_word_count(files);
  repair_byte_order(files, LOCLUN);
  compare_versions(files);
  find_missing_tables(files, LOCLUN);
}

}  // namespace harlox
