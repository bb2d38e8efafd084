// Moving the binary image of a shared record (the case record from its first
// word, or the 680-word coefficient record) between a file and memory, change
// detection on such images, member offsets inside a record, and the version
// number of older data files.
//
// A data file is exactly the image's words, raw little-endian 32-bit words
// with nothing before or after them. On reading, a file framed by record-length
// markers (a leading byte count of the words that follow, the same marker
// closing the file, the file length matching) is also accepted and the markers
// are dropped; such files are never written. No byte-order conversion is done.
//
// The image is passed as a span of words; a record is passed through
// image_words(record). Every word access goes through bytes, so records that
// hold reals beside integers can be moved as words.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace harlox {

// The computer code of this edition: the file is read as a plain stream of words.
inline constexpr std::int32_t kComputerCode = 5;
// Reading goes through a work area of this many words; a longer file is read
// only this far.
inline constexpr std::int32_t kDiskioWorkWords = 126831;
// The unit the session's data-file and coefficient-file transfers use.
inline constexpr std::int32_t kDataFileUnit = 1;
// Words of the coefficient record; files whose name begins with "LOWDAT" hold it.
inline constexpr std::int32_t kCoefficientWords = 680;

// DISKIO status codes. The transfer composes the first five; a failed final
// close of the unit replaces the composed code with kDiskioCloseFailed, which
// no composition can produce (the largest is 1 + 2 + 4 + 4 + 4 + 4 = 19), so
// it is never mistaken for "file missing".
inline constexpr std::int32_t kDiskioOk = 0;
inline constexpr std::int32_t kDiskioNoFile = 1;        // cannot be opened as an existing file
inline constexpr std::int32_t kDiskioCannotWrite = 2;   // added: cannot be created, or writing failed
inline constexpr std::int32_t kDiskioCountOrRead = 4;   // added: count differs, or a read/positioning failed
inline constexpr std::int32_t kDiskioCloseFailed = 64;
// A read of a name that exists but cannot be opened as a file (permission
// denied, a folder, a FIFO or a device): cannot be opened (1) and cannot be
// read (4). Only kDiskioNoFile means that nothing of that name exists, so a
// caller that creates the file when it is missing never replaces one it could
// not read.
inline constexpr std::int32_t kDiskioNoAccess = kDiskioNoFile + kDiskioCountOrRead;

// Transfers the image IDUM between memory and the file DATFIL (trailing blanks
// of the name are not part of it) on unit IOUNIT, which is closed again before
// the return.
//   IORW 0 writes IDUM(1..NTOGO) in place of the file's contents; NTOGO is
//     unchanged. The words go to a new file beside DATFIL, are written
//     through to the disk and only then take the place of DATFIL, so that a
//     failed write leaves the file as it was. IERR: 0; 3 when the temporary
//     file cannot be created or DATFIL names something other than a regular
//     file; 2 when the writing failed; kDiskioCloseFailed when the closing
//     write failed.
//   Any other IORW reads. A missing file gives IERR 1 and touches nothing; a
//     name that exists but cannot be opened as a regular file gives
//     kDiskioNoAccess and touches nothing. Otherwise the smaller of the
//     file's data-word count and NTOGO is copied into IDUM from its first
//     word (words beyond are left as they were), IERR is 0 when the counts
//     agree, else 4, and NTOGO receives the file's count; a file shorter
//     than two words is no exception (0 or 1 word, never framed). A file whose
//     name begins with "LOWDAT" counts as 680 words; when it holds fewer,
//     the words it holds are copied, zeros follow them up to word 680 (or
//     NTOGO if smaller), NTOGO receives the count held and IERR is 4. A read
//     that fails leaves NTOGO as asked and IERR 4 (or kDiskioCloseFailed).
//   CMPUTR is the edition's computer code (kComputerCode); another code reads
//     a framed file by the count its marker gives.
// NTOGO beyond the size of IDUM is a program fault (internal error stop).
void DISKIO(std::int32_t IORW, std::int32_t& NTOGO, std::string_view DATFIL, std::int32_t IOUNIT,
            std::int32_t& IERR, std::span<std::int32_t> IDUM, std::int32_t CMPUTR);

// Writes of several data files that take effect together: a save with its
// backups. Each stage() writes its image to a new temporary file beside its
// file, through to the disk; commit() then puts the temporaries in the places
// of their files by renaming, the oldest generation first. A save that fails
// before the commit leaves every file as it was; a rename that fails part way
// leaves whole files, each generation at least as old as the one before it.
// Temporaries not committed are removed when the object ends (also when a
// file-error report stops the program).
class StagedWrites {
 public:
  StagedWrites() = default;
  ~StagedWrites();
  StagedWrites(const StagedWrites&) = delete;
  StagedWrites& operator=(const StagedWrites&) = delete;

  // Writes IDUM(1..NTOGO) for the file DATFIL (trailing blanks are not part
  // of the name) through unit IOUNIT, which is closed again. GENERATION
  // orders the commit, highest first: 2 a second backup, 1 a first backup, 0
  // the file itself. Returns the DISKIO write status (0 when staged).
  std::int32_t stage(std::int32_t NTOGO, std::string_view DATFIL, std::int32_t IOUNIT,
                     std::span<const std::int32_t> IDUM, std::int32_t GENERATION = 0);

  // Puts every staged file in place. Returns 0, or kDiskioCannotWrite with
  // FAILED set to the name (as staged) of the file that could not be
  // replaced; the files not yet replaced are then left as they were.
  std::int32_t commit(std::string& FAILED);

  // Removes every temporary not yet committed.
  void abandon();

 private:
  struct Staged {
    std::string temporary;
    std::string target;
    std::string given;  // the name as the caller gave it
    std::int32_t generation;
  };
  std::vector<Staged> staged_;
};

// NOCHG = 1 when ARRAY1 and ARRAY2 agree bit for bit in words 1 to NTEST
// (always for NTEST <= 0), else 0.
void NOCHNG(std::int32_t& NOCHG, const std::int32_t* ARRAY1, const std::int32_t* ARRAY2,
            std::int32_t NTEST);

// The byte offset of FINDME inside the record that starts at BASE. Only
// differences of offsets within one record are meaningful:
// (LQZLOC(A) - LQZLOC(B)) / 4 is the number of words from member B to member A.
// An offset beyond the 32-bit range is a program fault (internal error stop).
std::int32_t LQZLOC(const void* FINDME, const void* BASE);

// The 32 bits of the version word IVERSN of an older data file, read as a real.
void VRCVRT(std::int32_t IVERSN, float& VERNO);

// The words of a record, for DISKIO and NOCHNG.
template <class T>
std::span<std::int32_t> image_words(T& record) {
  static_assert(std::is_standard_layout_v<T> && std::is_trivially_copyable_v<T>,
                "a record image is a plain block of words");
  static_assert(sizeof(T) % 4 == 0, "a record image is a whole number of 32-bit words");
  return {reinterpret_cast<std::int32_t*>(&record), sizeof(T) / 4};
}

}  // namespace harlox
