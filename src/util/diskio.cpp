#include "util/diskio.hpp"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "platform/process.hpp"
#include "platform/units.hpp"

namespace harlox {

namespace {

using platform::IoResult;

constexpr std::size_t kWordBytes = 4;

std::string file_name(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

// Reads up to `max_words` whole words; `nread` receives the count. False on a
// read error (an end of file is no error).
bool read_words(int unit, std::int32_t* into, std::int64_t max_words, std::int64_t& nread) {
  std::size_t got = 0;
  const IoResult r = platform::units().read_bytes(unit, into, static_cast<std::size_t>(max_words) * kWordBytes, &got);
  nread = static_cast<std::int64_t>(got / kWordBytes);
  return r != IoResult::Error;
}

// Reads on to the end of the file and gives its last whole word. False on a
// read error or when nothing more is there.
bool last_word_to_end(int unit, std::int32_t& last) {
  std::vector<std::int32_t> chunk(4096);
  bool any = false;
  for (;;) {
    std::size_t got = 0;
    const IoResult r = platform::units().read_bytes(unit, chunk.data(), chunk.size() * kWordBytes, &got);
    if (r == IoResult::Error) return false;
    if (got >= kWordBytes) {
      last = chunk[got / kWordBytes - 1];
      any = true;
    }
    if (r == IoResult::End) return any;
  }
}

// Copies `n` words (n <= 0: none) from the work area into the image.
void copy_words(const std::int32_t* from, std::span<std::int32_t> image, std::int64_t n) {
  if (n <= 0) return;
  std::memcpy(image.data(), from, static_cast<std::size_t>(n) * kWordBytes);
}

// A count beyond the image is a fault of the caller, never a file's.
void check_image_size(std::int32_t NTOGO, std::size_t words) {
  if (NTOGO > 0 && static_cast<std::size_t>(NTOGO) > words) {
    platform::internal_error("DISKIO: " + std::to_string(NTOGO) + " words asked of an image of " +
                             std::to_string(words));
  }
}

// Writes the words to a new file on `unit`, through to the disk, and closes
// it. Returns the status and, when a file was created, its name in `made`.
std::int32_t write_temporary(std::int32_t NTOGO, const std::string& target, int unit,
                             std::span<const std::int32_t> image, std::string& made) {
  auto& u = platform::units();
  made.clear();
  // A folder, a FIFO or a device of that name is never replaced by a file.
  const platform::FileKind kind = platform::file_kind(target);
  if (kind == platform::FileKind::Folder || kind == platform::FileKind::Other) {
    return kDiskioNoFile + kDiskioCannotWrite;
  }
  if (u.open_temporary(unit, target, platform::Form::Unformatted, made) != 0) {
    return kDiskioNoFile + kDiskioCannotWrite;
  }
  std::int32_t code = kDiskioOk;
  // Even an empty image is written, so that the file ends at its start.
  const std::int32_t none = 0;
  const void* from = NTOGO > 0 ? static_cast<const void*>(image.data()) : &none;
  const std::size_t bytes = NTOGO > 0 ? static_cast<std::size_t>(NTOGO) * kWordBytes : 0;
  if (u.write_bytes(unit, from, bytes) != 0 || u.sync(unit) != 0) code = kDiskioCannotWrite;
  if (u.close(unit) != 0 && code == kDiskioOk) code = kDiskioCloseFailed;
  return code;
}

// The read proper, on a unit already connected to the file. Returns the
// composed status; NTOGO and the image change only as the status says.
std::int32_t read_image(std::int32_t& NTOGO, const std::string& name, int unit,
                        std::span<std::int32_t> image, std::int32_t CMPUTR) {
  auto& u = platform::units();
  const std::int64_t size = u.size_bytes(unit);

  // A file too short for two words is read like any short file: the framing
  // test below needs a length it cannot have.
  std::int32_t head[2] = {0, 0};
  if (u.read_bytes(unit, head, sizeof head) == IoResult::Error) return kDiskioCountOrRead;
  if (u.rewind(unit) != 0) return kDiskioCountOrRead;

  std::vector<std::int32_t> work(kDiskioWorkWords, 0);
  std::int64_t nread = 0;
  if (!read_words(unit, work.data(), kDiskioWorkWords, nread)) return kDiskioCountOrRead;

  // Framed only when the leading marker is the byte count of the words that
  // follow it, the file length agrees and the same marker closes the file.
  // (Tests on the first two words alone take some plain images for framed
  // ones: a coefficient record whose first two counts are 0 looks like an
  // empty record framed by zeros.)
  const std::int32_t marker = head[0];
  bool framed = false;
  if (marker > 0 && marker % 4 == 0 && size == std::int64_t{marker} + 8) {
    const std::int64_t file_words = size / 4;
    std::int32_t last = 0;
    bool have_last = false;
    if (file_words <= kDiskioWorkWords) {
      have_last = nread == file_words;
      if (have_last) last = work[static_cast<std::size_t>(file_words - 1)];
    } else {
      have_last = last_word_to_end(unit, last);
    }
    framed = have_last && last == marker;
  }

  // The data words: `ndata` by count, `avail` of them actually in the work
  // area from word `first`.
  std::int64_t ndata = nread;
  std::int64_t first = 0;
  std::int64_t avail = nread;
  if (framed && CMPUTR == kComputerCode) {
    ndata = nread - 2;
    first = 1;
    avail = nread - 1;
  } else if (framed) {
    // A file service that frames records itself reads the one record the
    // leading marker announces.
    ndata = marker / 4;
    std::int32_t skip = 0;
    if (u.rewind(unit) != 0 || u.read_bytes(unit, &skip, sizeof skip) != IoResult::Ok) return kDiskioCountOrRead;
    if (!read_words(unit, work.data(), std::min<std::int64_t>(ndata, kDiskioWorkWords), avail)) {
      return kDiskioCountOrRead;
    }
    first = 0;
  }
  const std::int32_t* data = work.data() + first;

  if (name.starts_with("LOWDAT")) {
    if (ndata < kCoefficientWords) {
      // A short coefficient file is never taken as whole: the words it holds,
      // zeros after them, and the count it held.
      const std::int64_t n = std::min<std::int64_t>(ndata, NTOGO);
      copy_words(data, image, n);
      const std::int64_t from = std::max<std::int64_t>(n, 0);
      const std::int64_t end = std::min<std::int64_t>(kCoefficientWords, NTOGO);
      if (end > from) {
        std::memset(image.data() + from, 0, static_cast<std::size_t>(end - from) * kWordBytes);
      }
      NTOGO = static_cast<std::int32_t>(ndata);
      return kDiskioCountOrRead;
    }
    ndata = kCoefficientWords;
  }

  copy_words(data, image, std::min({ndata, std::int64_t{NTOGO}, avail}));
  const std::int32_t code = ndata == NTOGO ? kDiskioOk : kDiskioCountOrRead;
  NTOGO = static_cast<std::int32_t>(ndata);
  return code;
}

}  // namespace

void DISKIO(std::int32_t IORW, std::int32_t& NTOGO, std::string_view DATFIL, std::int32_t IOUNIT,
            std::int32_t& IERR, std::span<std::int32_t> IDUM, std::int32_t CMPUTR) {
  check_image_size(NTOGO, IDUM.size());
  if (IORW == 0) {
    StagedWrites write;
    IERR = write.stage(NTOGO, DATFIL, IOUNIT, IDUM);
    std::string failed;
    if (IERR == kDiskioOk) IERR = write.commit(failed);
    return;
  }
  const std::string name = file_name(DATFIL);
  auto& u = platform::units();
  // Reading never opens a file for writing: an import names a file of the user's.
  if (const int rc = u.open(IOUNIT, name, platform::Form::Unformatted, platform::Disp::ReadOnly); rc != 0) {
    IERR = rc == ENOENT ? kDiskioNoFile : kDiskioNoAccess;
    return;
  }
  const std::int32_t code = read_image(NTOGO, name, IOUNIT, IDUM, CMPUTR);
  IERR = u.close(IOUNIT) != 0 ? kDiskioCloseFailed : code;
}

StagedWrites::~StagedWrites() { abandon(); }

std::int32_t StagedWrites::stage(std::int32_t NTOGO, std::string_view DATFIL, std::int32_t IOUNIT,
                                 std::span<const std::int32_t> IDUM, std::int32_t GENERATION) {
  check_image_size(NTOGO, IDUM.size());
  Staged s{{}, file_name(DATFIL), std::string(DATFIL), GENERATION};
  const std::int32_t code = write_temporary(NTOGO, s.target, IOUNIT, IDUM, s.temporary);
  if (code != kDiskioOk) {
    if (!s.temporary.empty()) platform::remove_file(s.temporary);
    return code;
  }
  staged_.push_back(std::move(s));
  return kDiskioOk;
}

std::int32_t StagedWrites::commit(std::string& FAILED) {
  std::stable_sort(staged_.begin(), staged_.end(),
                   [](const Staged& a, const Staged& b) { return a.generation > b.generation; });
  for (std::size_t i = 0; i < staged_.size(); ++i) {
    if (platform::replace_file(staged_[i].temporary, staged_[i].target) != 0) {
      FAILED = staged_[i].given;
      staged_.erase(staged_.begin(), staged_.begin() + static_cast<std::ptrdiff_t>(i));
      abandon();
      return kDiskioCannotWrite;
    }
  }
  staged_.clear();
  return kDiskioOk;
}

void StagedWrites::abandon() {
  for (const Staged& s : staged_) platform::remove_file(s.temporary);
  staged_.clear();
}

void NOCHNG(std::int32_t& NOCHG, const std::int32_t* ARRAY1, const std::int32_t* ARRAY2,
            std::int32_t NTEST) {
  if (NTEST <= 0) {
    NOCHG = 1;
    return;
  }
  NOCHG = std::memcmp(ARRAY1, ARRAY2, static_cast<std::size_t>(NTEST) * kWordBytes) == 0 ? 1 : 0;
}

std::int32_t LQZLOC(const void* FINDME, const void* BASE) {
  const std::ptrdiff_t off = static_cast<const char*>(FINDME) - static_cast<const char*>(BASE);
  if (off < INT32_MIN || off > INT32_MAX) platform::internal_error("LQZLOC: member outside its record");
  return static_cast<std::int32_t>(off);
}

void VRCVRT(std::int32_t IVERSN, float& VERNO) { VERNO = std::bit_cast<float>(IVERSN); }

}  // namespace harlox
