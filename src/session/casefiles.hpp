// The file core of loading a case: reading the coefficient file "LOWDAT" and
// the data file into their records, and what a loaded file is found to be
// (missing or unreadable, its word count, byte order, precision, version,
// creator and version increment, and coefficient tables it needs but lacks).
//
// The core only reads and finds; it never reports, asks or converts. Its two
// users act on the findings in their own ways: the editor's loader reports
// them, repairs what it can and opens such a case for modification; the run
// driver refuses to run any case with a finding.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "session/upgrade.hpp"

namespace harlox {

// What a read of a binary file came to.
enum class ReadOutcome {
  Whole,        // the words asked for
  Missing,      // nothing of that name
  OtherLength,  // a file of another length: the words it held
  Unreadable,   // a name that cannot be opened as a file, or a fault of reading
};

// The file service folds a failed read into the count-difference status and
// then leaves the count as asked, while a count that differs always comes
// back changed: a count-difference status with the count as asked is a fault.
ReadOutcome read_outcome(std::int32_t status, std::int32_t found, std::int32_t asked);

// One load of a case's files: what is asked, then what was found. The data
// file lands in the case record tpcm, the coefficient file in lowcof.
struct CaseFiles {
  // ---- What is asked.
  std::string_view DATFIL;  // data-file name ("HARDAT", blank-padded)
  float VERNQ = 0.0f;       // version of this program
  std::int32_t CREATQ = 0;  // creator code of this program
  std::int32_t CMPUTQ = 0;  // platform code of this program
  std::int32_t NTOGOQ = 0;  // words of this program's data image

  // ---- What the reads found.
  std::int32_t IERR0 = 0;   // status of the "LOWDAT" read (kDiskio*): 0 whole, 1 missing, 4 short
  std::int32_t NLOW = 0;    // words found in "LOWDAT"
  std::int32_t IERR1 = 0;   // status of the data-file read (kDiskio*): 0 whole, 1 missing, 4 of another length
  std::int32_t NTOGO1 = 0;  // words found in the data file
  WordsAsRead as_read{};    // words 700 to 703 as the file held them (session words now)

  // ---- What the checks found.
  std::int32_t FTLSRV = 0;        // word-count class of the stored count and creator (kCount*)
  std::int32_t ICHSWP = 0;        // 1: written with the other byte order (its character fields are repaired)
  float version_delta = 0.0f;     // |VERNQ| - |VERNO|: positive for an older file
  bool first_needs_tables = false;   // "LOWDAT" missing while the first vessel's wind or current model uses its table
  bool second_needs_tables = false;  // the same for the second vessel (the tug)

  ReadOutcome data() const { return read_outcome(IERR1, NTOGO1, NTOGOQ); }
  ReadOutcome coefficients() const { return read_outcome(IERR0, NLOW, kLowcofWords); }
  bool file_found() const;
  bool other_length() const;
  bool other_version() const;
  bool older_version() const;
  bool newer_version() const;
  // A version word that is no number belongs to no program.
  bool version_is_number() const;
  bool other_creator() const;
  bool double_precision() const;
  bool other_increment() const;
  // Anything of the "Input File Characteristics" report: another length,
  // version, creator, precision, byte order or increment.
  bool characteristics_differ() const;
  bool needs_missing_tables() const { return first_needs_tables || second_needs_tables; }
};

// ---- The steps of the core, in the order a load takes them.

// "LOWDAT" (only for the products that keep one; a missing file leaves the
// coefficient record as it was) into lowcof and, as read, into ILOBUF; the
// data file into the case record from word 1; VERNO from IVERSN when only
// the integer word holds the version; the console as the loader's screen.
void read_case_files(CaseFiles& files, std::span<std::int32_t, kLowcofWords> ILOBUF);

// The stored word count against the count of the stored creator code.
void judge_word_count(CaseFiles& files);

// Words 1 to NTOGOQ of the case record into IOBUF, with the screen unit as 0
// so that the unit in use never counts as a change.
void copy_untouched(std::span<std::int32_t> IOBUF, std::int32_t NTOGOQ);

// Character fields of a file written with the other byte order, put back in
// reading order (ICHSWP 1). LOCLUN receives the swap service's reports.
void repair_byte_order(CaseFiles& files, std::int32_t LOCLUN);

// The version difference of the file.
void compare_versions(CaseFiles& files);

// With "LOWDAT" missing: whether each vessel's wind or current model takes a
// coefficient from its table there. Decoding the model words may normalise
// them (the same-model flags).
void find_missing_tables(CaseFiles& files, std::int32_t LOCLUN);

// The whole core for a caller that only judges a case: read, word count,
// byte order, versions, missing tables. Nothing is reported, nothing asked,
// no file written.
void load_case_files(CaseFiles& files, std::span<std::int32_t, kLowcofWords> ILOBUF, std::int32_t LOCLUN);

}  // namespace harlox
