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
#include <string_view>
#include <type_traits>

namespace harlox {

// The computer code of this edition: the file is read as a plain stream of words.
inline constexpr std::int32_t kComputerCode = 5;
// Reading goes through a work area of this many words; a longer file is read
// only this far.
inline constexpr std::int32_t kDiskioWorkWords = 126831;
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

// Transfers the image IDUM between memory and the file DATFIL (trailing blanks
// of the name are not part of it) on unit IOUNIT, which is closed again before
// the return.
//   IORW 0 writes IDUM(1..NTOGO), replacing the file's contents; NTOGO is
//     unchanged. IERR: 0, 3 when the file can be neither opened nor created,
//     2 when the writing failed, 4 when positioning at the start failed.
//   Any other IORW reads. A missing file gives IERR 1 and touches nothing. A
//     file shorter than two words gives IERR 4 and copies nothing. Otherwise
//     the smaller of the file's data-word count and NTOGO is copied into IDUM
//     from its first word (words beyond are left as they were), IERR is 0 when
//     the counts agree, else 4, and NTOGO receives the file's count. A file
//     whose name begins with "LOWDAT" counts as 680 words; when it holds fewer,
//     the words it holds are copied, zeros follow them up to word 680 (or
//     NTOGO if smaller), NTOGO receives the count held and IERR is 4.
//   CMPUTR is the edition's computer code (kComputerCode); another code reads
//     a framed file by the count its marker gives.
// NTOGO beyond the size of IDUM is a program fault (internal error stop).
void DISKIO(std::int32_t IORW, std::int32_t& NTOGO, std::string_view DATFIL, std::int32_t IOUNIT,
            std::int32_t& IERR, std::span<std::int32_t> IDUM, std::int32_t CMPUTR);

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
