#include "platform/units.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/console.hpp"
#include "platform/process.hpp"

namespace harlox::platform {

// Where a stream on a held file stands: the stdio functions read, write and
// position it as they do a file on the disk.
struct MemoryStream {
  std::string* bytes = nullptr;  // the held file's contents
  bool* changed = nullptr;       // the held file's change mark, set by every write
  std::size_t pos = 0;           // the stream's position in the contents
};

namespace {

// The places of the case's own text (see case_text_places).
std::vector<CaseTextPlace>& case_text() {
  static std::vector<CaseTextPlace> places;
  return places;
}

bool has_case_text(const std::string& path) {
  const std::vector<CaseTextPlace>& places = case_text();
  return std::any_of(places.begin(), places.end(), [&path](const CaseTextPlace& p) { return p.path == path; });
}

// Drops the places of `path` whose bytes are written again from `at` on.
void forget_case_text_from(const std::string& path, std::int64_t at) {
  std::erase_if(case_text(), [&](const CaseTextPlace& p) { return p.path == path && p.end > at; });
}

// Drops every place of `path`: the file is gone, or replaced whole.
void forget_case_text(const std::string& path) { forget_case_text_from(path, 0); }

}  // namespace

// A file held in memory.
struct Units::HeldFile {
  std::string bytes;       // the file's contents
  bool exists = false;     // the name stands for a file
  bool known = false;      // the disk was looked at, or the file was made while held
  bool read_only = false;  // the file on the disk can only be read
  bool changed = false;    // made, written or deleted while held: the disk gets it on release
  std::vector<Units::HoldId> holders;  // the holds on the name; it stays held while any lasts
};

struct Units::File {
  std::string path;
  Form form;
  std::FILE* fp = nullptr;
  HeldFile* held = nullptr;  // the held file the stream works on, or none
  MemoryStream memory;       // the stream's place in the held file
  bool writing = false;    // last transfer was a write
  bool wrote = false;      // written since the last positioning: the file ends at the write position
  bool line_open = false;  // a formatted record left open by its writer
  bool read_only = false;
  bool listed = false;     // entered among the written files (see written_files)
  std::int64_t records = 0;  // formatted records read since the open or the last rewind
  bool record_last = false;  // the last transfer wrote a formatted record (see note_case_text)
  std::size_t record_size = 0;  // that record's bytes so far, without its end
  // The system's error code of the first write, flush or cut of the file
  // that failed (a full disk), 0 for none. A stream loses the data of a
  // failed flush and may flush the rest without error, so the close reports
  // this one.
  int error = 0;

  // Keeps `code` as the file's error unless an earlier one is kept; returns
  // it.
  int failed(int code) {
    if (error == 0) error = code;
    return code;
  }

  // The C library needs a positioning call between a write and a read.
  int switch_to_read() {
    if (!writing) return 0;
    writing = false;
    return end_here();
  }
  void switch_to_write() {
    if (writing) return;
    std::fseek(fp, 0, SEEK_CUR);
    writing = true;
  }
  // Cuts the file at the current position after writes (sequential files end
  // after the last data written).
  int end_here() {
    if (!wrote) return 0;
    wrote = false;
    errno = 0;
    if (std::fflush(fp) != 0) return failed(errno ? errno : EIO);
    long pos = std::ftell(fp);
    if (pos < 0) return failed(errno ? errno : EIO);
    if (held != nullptr) {
      if (held->bytes.size() != static_cast<std::size_t>(pos)) {
        held->bytes.resize(static_cast<std::size_t>(pos));
        held->changed = true;
      }
    } else if (::ftruncate(::fileno(fp), pos) != 0) {
      return failed(errno ? errno : EIO);
    }
    std::fseek(fp, pos, SEEK_SET);
    return 0;
  }
  // Before the first write after the file was positioned (writing after
  // switch_to_write): the bytes from here on are written again, and the file
  // is cut after them, so the case's text placed there is no longer there.
  void rewrite_case_text() {
    if (wrote || !has_case_text(path)) return;
    const long pos = std::ftell(fp);
    forget_case_text_from(path, pos < 0 ? 0 : pos);
  }
  // Writes `n` bytes at the current position, keeping the error of a
  // failed write (the stream's flush of its buffer fails inside a later
  // write).
  int put(const void* data, std::size_t n) {
    errno = 0;
    if (std::fwrite(data, 1, n, fp) != n) return failed(errno ? errno : EIO);
    return 0;
  }
  // Closes the stream: 0, or the first error of a write, flush or cut since
  // the open (see error) or of the close itself.
  int close_file() {
    if (line_open && !read_only) {
      switch_to_write();
      put("\n", 1);
      wrote = true;
      line_open = false;
    }
    end_here();
    errno = 0;
    if (std::fclose(fp) != 0) failed(errno ? errno : EIO);
    fp = nullptr;
    return error;
  }
};

namespace {

// The error of a name that exists but is not a regular file.
int not_regular(mode_t mode) {
  if (S_ISDIR(mode)) return EISDIR;
  return S_ISLNK(mode) ? ELOOP : ENXIO;
}

// Opens an existing regular file for reading (and writing when asked and
// allowed). Nothing that is not a regular file is opened in earnest: the name
// is looked at first, and the open itself does not wait (a FIFO would block
// it until a writer came) and is checked again on what it opened, so that a
// name replaced in between cannot hang the program either. Without
// `follow_links` a link is refused (ELOOP) rather than followed.
int open_existing(const std::string& path, bool for_writing, bool follow_links, std::FILE*& fp, bool& read_only) {
  struct stat named{};
  if ((follow_links ? ::stat(path.c_str(), &named) : ::lstat(path.c_str(), &named)) != 0) return errno ? errno : EIO;
  if (!S_ISREG(named.st_mode)) return not_regular(named.st_mode);
  const int flags = O_NONBLOCK | O_CLOEXEC | (follow_links ? 0 : O_NOFOLLOW);
  int fd = -1;
  read_only = !for_writing;
  if (for_writing) {
    fd = ::open(path.c_str(), O_RDWR | flags);
    if (fd < 0 && errno != ENOENT && errno != ELOOP) read_only = true;
  }
  if (read_only) fd = ::open(path.c_str(), O_RDONLY | flags);
  if (fd < 0) return errno ? errno : EIO;
  struct stat opened{};
  int rc = 0;
  if (::fstat(fd, &opened) != 0) {
    rc = errno ? errno : EIO;
  } else if (!S_ISREG(opened.st_mode)) {
    rc = not_regular(opened.st_mode);
  }
  if (rc != 0) {
    ::close(fd);
    return rc;
  }
  const int status_flags = ::fcntl(fd, F_GETFL);
  if (status_flags >= 0 && ::fcntl(fd, F_SETFL, status_flags & ~O_NONBLOCK) == 0) {
    fp = ::fdopen(fd, read_only ? "rb" : "r+b");
  }
  if (fp == nullptr) {
    rc = errno ? errno : EIO;
    ::close(fd);
  }
  return rc;
}

// Creates `path` as a new, empty file, after removing what had that name:
// a link goes itself (what it points to is never touched), a folder is
// never taken for the file and stays (EISDIR). The new file is created
// exclusively, so a name that reappears in between is not written through.
int create_replacing(const std::string& path, std::FILE*& fp) {
  struct stat existing{};
  if (::lstat(path.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) return EISDIR;
  if (std::remove(path.c_str()) != 0 && errno != ENOENT) return errno;
  errno = 0;
  fp = std::fopen(path.c_str(), "w+bx");
  return fp == nullptr ? (errno ? errno : EIO) : 0;
}

// The folder of a path, for syncing its entries.
std::string folder_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// What the disk would answer now to making a file of this name, without
// making it: 0, or the error code of its folder (missing, not a folder, not
// writable by this process, on a read-only file system).
int makeable(const std::string& path) {
  // The closing slash makes a name that is not a folder fail as one.
  const std::string folder = folder_of(path) + "/";
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return errno ? errno : EIO;
  return 0;
}

// The number made of the digits of `text`; nothing when it is empty, holds
// anything else or does not fit.
std::optional<long> digits_value(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  long v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = 10 * v + (c - '0');
  }
  return v;
}

// Removes the temporaries of `beside` that a save killed before its renames
// left ("<beside>.<process>-<serial>.part", regular files) when their process
// is gone. Those of this process, or of one still running (a save under
// way in another session), stay.
void remove_stale_temporaries(const std::string& beside) {
  const auto slash = beside.find_last_of('/');
  const std::string base = (slash == std::string::npos ? beside : beside.substr(slash + 1)) + ".";
  const std::string folder = folder_of(beside);
  constexpr std::string_view kSuffix = ".part";
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> stale;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name = e->d_name;
    if (!name.starts_with(base) || !name.ends_with(kSuffix)) continue;
    const std::string_view middle = name.substr(base.size(), name.size() - base.size() - kSuffix.size());
    const auto dash = middle.find('-');
    if (dash == std::string_view::npos) continue;
    const std::optional<long> pid = digits_value(middle.substr(0, dash));
    if (!pid || !digits_value(middle.substr(dash + 1)) || *pid == ::getpid()) continue;
    if (::kill(static_cast<pid_t>(*pid), 0) == 0 || errno != ESRCH) continue;
    stale.emplace_back(name);
  }
  ::closedir(dir);
  for (const std::string& name : stale) {
    const std::string path = folder + "/" + name;
    struct stat st{};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  }
}

// The files written since the record was cleared (see written_files).
std::vector<std::string>& written() {
  static std::vector<std::string> names;
  return names;
}

// Enters `path` among the written files; a run writes a few dozen.
void note_written(const std::string& path) {
  std::vector<std::string>& names = written();
  if (std::find(names.begin(), names.end(), path) == names.end()) names.push_back(path);
}

void forget_written(const std::string& path) { std::erase(written(), path); }

// `bytes` as the new file `path` (see write_whole_file), entered among the
// written files; the places of the case's text in it are the caller's.
int write_file_bytes(const std::string& path, std::string_view bytes) {
  std::FILE* fp = nullptr;
  int rc = create_replacing(path, fp);
  if (rc != 0) return rc;
  note_written(path);
  if (std::fwrite(bytes.data(), 1, bytes.size(), fp) != bytes.size()) rc = errno ? errno : EIO;
  if (std::fclose(fp) != 0 && rc == 0) rc = errno ? errno : EIO;
  return rc;
}

ssize_t memory_read(void* cookie, char* buf, std::size_t n) {
  auto* m = static_cast<MemoryStream*>(cookie);
  const std::size_t size = m->bytes->size();
  const std::size_t count = m->pos >= size ? 0 : std::min(n, size - m->pos);
  std::memcpy(buf, m->bytes->data() + m->pos, count);
  m->pos += count;
  return static_cast<ssize_t>(count);
}

ssize_t memory_write(void* cookie, const char* buf, std::size_t n) {
  auto* m = static_cast<MemoryStream*>(cookie);
  if (m->bytes->size() < m->pos + n) m->bytes->resize(m->pos + n);
  std::memcpy(m->bytes->data() + m->pos, buf, n);
  m->pos += n;
  *m->changed = true;
  return static_cast<ssize_t>(n);
}

int memory_seek(void* cookie, off64_t* offset, int whence) {
  auto* m = static_cast<MemoryStream*>(cookie);
  off64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<off64_t>(m->pos);
  if (whence == SEEK_END) base = static_cast<off64_t>(m->bytes->size());
  const off64_t to = base + *offset;
  if (to < 0) {
    errno = EINVAL;
    return -1;
  }
  m->pos = static_cast<std::size_t>(to);
  *offset = to;
  return 0;
}

// The stream's place lives as long as its unit.
int memory_close(void*) { return 0; }

std::FILE* open_memory_stream(MemoryStream& m, std::string& bytes, bool& changed, bool read_only) {
  m = MemoryStream{&bytes, &changed, 0};
  return ::fopencookie(&m, read_only ? "rb" : "r+b",
                       cookie_io_functions_t{memory_read, memory_write, memory_seek, memory_close});
}

}  // namespace

Units::Units() = default;
Units::~Units() {
  for (auto& [u, f] : files_) {
    if (f->fp != nullptr) f->close_file();
  }
}

Units::File* Units::file(int unit) const {
  auto it = files_.find(unit);
  return it == files_.end() ? nullptr : it->second.get();
}

int Units::open(int unit, const std::string& path, Form form, Disp disp) {
  if (unit == kKeyboardUnit || unit == kScreenUnit) internal_error("unit " + std::to_string(unit) + " is the console");
  if (File* f = file(unit)) {
    // Its opener no longer asks for its result: a file it could not write
    // is reported as one is at the close of every unit.
    if (const int rc = f->close_file(); rc != 0) report_unwritten_file(f->path, rc);
    files_.erase(unit);
  }
  std::FILE* fp = nullptr;
  bool read_only = false;
  errno = 0;
  if (auto held = held_.find(path); held != held_.end()) {
    auto f = std::make_unique<File>();
    const int rc = open_held(held->second, path, disp, f->memory, fp, read_only);
    if (rc != 0) return rc;
    f->path = path;
    f->form = form;
    f->fp = fp;
    f->held = &held->second;
    f->read_only = read_only;
    files_[unit] = std::move(f);
    return 0;
  }
  switch (disp) {
    case Disp::Old:
    case Disp::ReadOnly:
    case Disp::Append: {
      const int rc = open_existing(path, disp != Disp::ReadOnly, true, fp, read_only);
      if (rc != 0) return rc;
      if (disp == Disp::Append && (read_only || std::fseek(fp, 0, SEEK_END) != 0)) {
        std::fclose(fp);
        return read_only ? EACCES : EIO;
      }
      break;
    }
    case Disp::New:
      fp = std::fopen(path.c_str(), "w+bx");
      break;
    case Disp::Replace: {
      const int rc = create_replacing(path, fp);
      if (rc != 0) return rc;
      break;
    }
  }
  if (fp == nullptr) return errno ? errno : EIO;
  struct stat st{};
  if (::fstat(::fileno(fp), &st) == 0 && !S_ISREG(st.st_mode)) {
    std::fclose(fp);
    return not_regular(st.st_mode);
  }
  auto f = std::make_unique<File>();
  f->path = path;
  f->form = form;
  f->fp = fp;
  f->read_only = read_only;
  files_[unit] = std::move(f);
  return 0;
}

int Units::open_held(HeldFile& h, const std::string& path, Disp disp, MemoryStream& stream, std::FILE*& fp,
                     bool& read_only) {
  switch (disp) {
    case Disp::Append:
      // Only the console file is added to, and it is never held.
      return EINVAL;
    case Disp::Old:
    case Disp::ReadOnly:
      // The first open reads the file from the disk, with the checks of a
      // file on the disk.
      if (!h.known) {
        std::FILE* disk = nullptr;
        bool disk_read_only = false;
        const int rc = open_existing(path, true, true, disk, disk_read_only);
        if (rc != 0 && rc != ENOENT) return rc;
        h.known = true;
        h.exists = rc == 0;
        h.read_only = disk_read_only;
        if (disk != nullptr) {
          char buf[1 << 14];
          std::size_t n = 0;
          while ((n = std::fread(buf, 1, sizeof buf, disk)) > 0) h.bytes.append(buf, n);
          const bool failed = std::ferror(disk) != 0;
          std::fclose(disk);
          if (failed) {
            // Not read: the next open looks at the disk again.
            h.bytes.clear();
            h.known = h.exists = h.read_only = false;
            return EIO;
          }
        }
      }
      if (!h.exists) return ENOENT;
      read_only = disp == Disp::ReadOnly || h.read_only;
      break;
    case Disp::New:
    case Disp::Replace: {
      if (!h.known || !h.exists) {
        struct stat existing{};
        const bool named = ::lstat(path.c_str(), &existing) == 0;
        // A folder of that name is never taken for the file.
        if (named && S_ISDIR(existing.st_mode)) return EISDIR;
        if (disp == Disp::New && named) return EEXIST;
      } else if (disp == Disp::New) {
        return EEXIST;
      }
      if (const int rc = makeable(path); rc != 0) return rc;
      h.known = true;
      h.exists = true;
      h.read_only = false;
      h.bytes.clear();
      h.changed = true;
      break;
    }
  }
  fp = open_memory_stream(stream, h.bytes, h.changed, read_only);
  return fp == nullptr ? (errno ? errno : EIO) : 0;
}

Units::HoldId Units::hold(const std::vector<std::string>& names) {
  const HoldId id = ++last_hold_;
  for (const std::string& name : names) {
    std::vector<HoldId>& holders = held_.try_emplace(name).first->second.holders;
    if (std::find(holders.begin(), holders.end(), id) == holders.end()) holders.push_back(id);
  }
  return id;
}

void Units::write_unheld(std::vector<Unwritten>& unwritten) {
  // A unit still open on such a file (a stop in the middle) is closed first,
  // keeping its file.
  for (auto it = files_.begin(); it != files_.end();) {
    if (it->second->held == nullptr || !it->second->held->holders.empty()) {
      ++it;
      continue;
    }
    if (const int rc = it->second->close_file(); rc != 0) unwritten.push_back({it->second->path, rc});
    it = files_.erase(it);
  }
  for (auto it = held_.begin(); it != held_.end();) {
    const HeldFile& h = it->second;
    if (!h.holders.empty()) {
      ++it;
      continue;
    }
    int rc = 0;
    if (!h.changed) {
      // Nothing for the disk.
    } else if (h.exists) {
      // The held bytes, with the places of the case's text in them.
      rc = write_file_bytes(it->first, h.bytes);
    } else if (std::remove(it->first.c_str()) != 0 && errno != ENOENT) {
      rc = errno ? errno : EIO;
    }
    if (rc != 0) unwritten.push_back({it->first, rc});
    it = held_.erase(it);
  }
}

int Units::release_held(HoldId holder, std::string* failed) {
  for (auto& [name, h] : held_) std::erase(h.holders, holder);
  std::vector<Unwritten> unwritten;
  write_unheld(unwritten);
  if (unwritten.empty()) return 0;
  if (failed != nullptr) *failed = unwritten.front().path;
  return unwritten.front().error;
}

void Units::end_hold(HoldId holder) {
  for (auto& [name, h] : held_) std::erase(h.holders, holder);
  std::vector<Unwritten> unwritten;
  write_unheld(unwritten);
  for (const Unwritten& u : unwritten) report_unwritten_file(u.path, u.error);
}

int Units::open_temporary(int unit, const std::string& beside, Form form, std::string& made) {
  static unsigned serial = 0;
  made.clear();
  remove_stale_temporaries(beside);
  int rc = EEXIST;
  for (int attempt = 0; attempt < 100 && rc == EEXIST; ++attempt) {
    const std::string name = beside + "." + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".part";
    rc = open(unit, name, form, Disp::New);
    if (rc == 0) made = name;
  }
  return rc;
}

int Units::close(int unit, bool keep) {
  File* f = file(unit);
  if (f == nullptr) return 0;
  int rc = f->close_file();
  std::string path = f->path;
  HeldFile* held = f->held;
  files_.erase(unit);
  if (keep) return rc;
  forget_written(path);
  forget_case_text(path);
  if (held != nullptr) {
    held->exists = false;
    held->bytes.clear();
    held->changed = true;
  } else if (std::remove(path.c_str()) != 0 && rc == 0) {
    rc = errno ? errno : EIO;
  }
  return rc;
}

bool Units::connected(int unit) const {
  return unit == kKeyboardUnit || unit == kScreenUnit || file(unit) != nullptr;
}

std::string Units::name(int unit) const {
  File* f = file(unit);
  return f ? f->path : std::string();
}

Form Units::form(int unit) const {
  File* f = file(unit);
  return f ? f->form : Form::Formatted;
}

int Units::rewind(int unit) {
  File* f = file(unit);
  if (f == nullptr) return 0;
  int rc = 0;
  if (f->line_open) {
    f->switch_to_write();
    rc = f->put("\n", 1);
    f->wrote = true;
    f->line_open = false;
  }
  if (f->writing) {
    const int cut = f->end_here();
    if (rc == 0) rc = cut;
  }
  f->writing = false;
  f->records = 0;
  f->record_last = false;
  if (std::fseek(f->fp, 0, SEEK_SET) != 0 && rc == 0) rc = errno ? errno : EIO;
  return rc;
}

namespace {

std::uint64_t& transfers() {
  static std::uint64_t count = 0;
  return count;
}

}  // namespace

std::uint64_t io_transfers() { return transfers(); }

void count_io_transfer() { ++transfers(); }

void Units::write_record(int unit, std::string_view text, bool advance) {
  count_io_transfer();
  if (unit == kScreenUnit || unit == kKeyboardUnit) {
    Console& c = console();
    c.write(text);
    if (advance) c.write("\n");
    return;
  }
  File* f = file(unit);
  if (f == nullptr) internal_error("write to unit " + std::to_string(unit) + ", which is not connected");
  if (f->read_only) internal_error("write to unit " + std::to_string(unit) + ", which is open for reading only");
  if (!f->listed) {
    note_written(f->path);
    f->listed = true;
  }
  f->switch_to_write();
  f->rewrite_case_text();
  if (!f->line_open) f->record_size = 0;
  f->record_size += text.size();
  f->record_last = true;
  // A failed write is kept for the close to report (see File::error).
  if (f->put(text.data(), text.size()) == 0 && advance) f->put("\n", 1);
  f->wrote = true;
  f->line_open = !advance;
}

IoResult Units::read_record(int unit, std::string& line) {
  count_io_transfer();
  line.clear();
  if (unit == kKeyboardUnit || unit == kScreenUnit) {
    if (silent_run()) stop_unanswerable_read();
    std::optional<std::string> l = console().read_line();
    if (!l) keyboard_ended();
    line = std::move(*l);
    return IoResult::Ok;
  }
  File* f = file(unit);
  if (f == nullptr) internal_error("read from unit " + std::to_string(unit) + ", which is not connected");
  f->record_last = false;
  if (f->switch_to_read() != 0) return IoResult::Error;
  f->line_open = false;
  int ch = 0;
  bool any = false;
  while ((ch = std::fgetc(f->fp)) != EOF) {
    any = true;
    if (ch == '\n') break;
    line.push_back(static_cast<char>(ch));
  }
  if (ch == EOF && std::ferror(f->fp)) {
    std::clearerr(f->fp);
    return IoResult::Error;
  }
  if (!any) {
    std::clearerr(f->fp);
    return IoResult::End;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  ++f->records;
  return IoResult::Ok;
}

std::int64_t Units::records_read(int unit) const {
  const File* f = file(unit);
  return f ? f->records : 0;
}

int Units::write_bytes(int unit, const void* data, std::size_t n) {
  count_io_transfer();
  File* f = file(unit);
  if (f == nullptr) internal_error("write to unit " + std::to_string(unit) + ", which is not connected");
  if (f->read_only) return EBADF;
  if (!f->listed) {
    note_written(f->path);
    f->listed = true;
  }
  f->switch_to_write();
  f->rewrite_case_text();
  f->record_last = false;
  f->wrote = true;
  return f->put(data, n);
}

Units::File* Units::file_to_read(int unit, std::size_t* got) {
  count_io_transfer();
  File* f = file(unit);
  if (f == nullptr) internal_error("read from unit " + std::to_string(unit) + ", which is not connected");
  if (got) *got = 0;
  f->record_last = false;
  return f->switch_to_read() != 0 ? nullptr : f;
}

IoResult Units::read_bytes(int unit, void* data, std::size_t n, std::size_t* got) {
  File* f = file_to_read(unit, got);
  if (f == nullptr) return IoResult::Error;
  std::size_t r = std::fread(data, 1, n, f->fp);
  if (got) *got = r;
  if (r == n) return IoResult::Ok;
  bool err = std::ferror(f->fp) != 0;
  std::clearerr(f->fp);
  return err ? IoResult::Error : IoResult::End;
}

IoResult Units::skip_bytes(int unit, std::size_t n, std::size_t* got) {
  File* f = file_to_read(unit, got);
  if (f == nullptr) return IoResult::Error;
  const std::int64_t size = size_bytes(unit);
  const long at = std::ftell(f->fp);
  if (size < 0 || at < 0) return IoResult::Error;
  const std::int64_t left = size > at ? size - at : 0;
  if (static_cast<std::uint64_t>(left) < n) {
    if (std::fseek(f->fp, 0, SEEK_END) != 0) return IoResult::Error;
    if (got) *got = static_cast<std::size_t>(left);
    return IoResult::End;
  }
  if (std::fseek(f->fp, static_cast<long>(n), SEEK_CUR) != 0) return IoResult::Error;
  if (got) *got = n;
  return IoResult::Ok;
}

std::int64_t Units::size_bytes(int unit) {
  File* f = file(unit);
  if (f == nullptr) return -1;
  std::fflush(f->fp);
  if (f->held != nullptr) return static_cast<std::int64_t>(f->held->bytes.size());
  struct stat st{};
  if (::fstat(::fileno(f->fp), &st) != 0) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

int Units::sync(int unit) {
  File* f = file(unit);
  if (f == nullptr) return 0;
  errno = 0;
  if (std::fflush(f->fp) != 0) return f->failed(errno ? errno : EIO);
  // A held file reaches the disk when the hold ends.
  if (f->held != nullptr) return 0;
  if (::fsync(::fileno(f->fp)) != 0) return f->failed(errno ? errno : EIO);
  return 0;
}

void Units::note_case_text(int unit, std::size_t column, std::size_t width) {
  File* f = file(unit);
  if (f == nullptr || !f->record_last) return;
  const long pos = std::ftell(f->fp);
  // The record ends before its line end, or at the position while it is
  // still open.
  const std::int64_t record_end = pos - (f->line_open ? 0 : 1);
  const std::int64_t record_begin = record_end - static_cast<std::int64_t>(f->record_size);
  if (pos < 0 || record_begin < 0) return;
  const std::size_t first = std::min(column, f->record_size);
  const std::size_t last = std::min(column + width, f->record_size);
  if (first == last) return;
  case_text().push_back({f->path, record_begin + static_cast<std::int64_t>(first),
                         record_begin + static_cast<std::int64_t>(last)});
}

void Units::flush_all() {
  for (auto& [u, f] : files_) {
    errno = 0;
    if (f->writing && std::fflush(f->fp) != 0) f->failed(errno ? errno : EIO);
  }
}

void Units::close_all() {
  std::vector<Unwritten> unwritten;
  for (auto& [u, f] : files_) {
    if (const int rc = f->close_file(); rc != 0) unwritten.push_back({f->path, rc});
  }
  files_.clear();
  for (auto& [name, h] : held_) h.holders.clear();
  write_unheld(unwritten);
  for (const Unwritten& u : unwritten) report_unwritten_file(u.path, u.error);
}

HeldFiles::HeldFiles(const std::vector<std::string>& names) : id_(units().hold(names)) {}

// Never throws: the holder may end while a stop unwinds (whose close of
// every unit has then ended the hold already).
HeldFiles::~HeldFiles() {
  if (held_) units().end_hold(id_);
}

int HeldFiles::release(std::string* failed) {
  held_ = false;
  return units().release_held(id_, failed);
}

Units& units() {
  static Units u;
  return u;
}

const std::vector<std::string>& written_files() { return written(); }

void forget_written_files() { written().clear(); }

const std::vector<CaseTextPlace>& case_text_places() { return case_text(); }

void forget_case_text_places() { case_text().clear(); }

FileView::~FileView() { close(); }

void FileView::close() {
  if (mapped_) ::munmap(const_cast<char*>(data_), size_);
  data_ = nullptr;
  size_ = 0;
  mapped_ = false;
}

int FileView::open(const std::string& path) {
  close();
  // Files up to this size are read: mapping one costs more than its copy.
  constexpr off_t kMappedFrom = 1 << 18;
  // A FIFO is not waited on: the open returns at once, and the check of
  // what it opened refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno ? errno : EIO;
  int rc = 0;
  struct stat st{};
  if (::fstat(fd, &st) != 0) {
    rc = errno ? errno : EIO;
  } else if (!S_ISREG(st.st_mode)) {
    rc = not_regular(st.st_mode);
  } else if (st.st_size >= kMappedFrom) {
    // Read ahead in one go: the whole file is read once, front to back.
    void* map = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (map == MAP_FAILED) {
      rc = errno ? errno : EIO;
    } else {
      data_ = static_cast<const char*>(map);
      size_ = static_cast<std::size_t>(st.st_size);
      mapped_ = true;
    }
  } else if (st.st_size > 0) {
    buffer_.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < buffer_.size()) {
      const ssize_t n = ::read(fd, buffer_.data() + got, buffer_.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) rc = errno ? errno : EIO;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    // A file that shrank meanwhile gives what it holds.
    if (rc == 0) {
      data_ = buffer_.data();
      size_ = got;
    }
  }
  ::close(fd);
  return rc;
}

bool file_exists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0;
}

FileKind file_kind(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? FileKind::Missing : FileKind::Other;
  if (S_ISREG(st.st_mode)) return FileKind::Regular;
  return S_ISDIR(st.st_mode) ? FileKind::Folder : FileKind::Other;
}

int replace_file(const std::string& from, const std::string& to) {
  struct stat target{};
  if (::stat(to.c_str(), &target) == 0 && S_ISREG(target.st_mode)) {
    if (::chmod(from.c_str(), target.st_mode & 07777) != 0) return errno ? errno : EIO;
  }
  if (std::rename(from.c_str(), to.c_str()) != 0) return errno ? errno : EIO;
  // The file keeps its place among the written files, under its new name,
  // and the places of the case's text in it.
  std::vector<std::string>& names = written();
  if (std::find(names.begin(), names.end(), from) != names.end()) {
    std::erase(names, to);
    *std::find(names.begin(), names.end(), from) = to;
  }
  forget_case_text(to);
  for (CaseTextPlace& p : case_text()) {
    if (p.path == from) p.path = to;
  }
  // The new entry itself must reach the disk, or a crash could bring back the
  // old file after the save was reported done.
  const int dir = ::open(folder_of(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return 0;
}

int remove_file(const std::string& path) {
  if (std::remove(path.c_str()) != 0) return errno ? errno : EIO;
  forget_written(path);
  forget_case_text(path);
  return 0;
}

int read_whole_file(const std::string& path, std::int64_t limit, std::string& bytes) {
  bytes.clear();
  std::FILE* fp = nullptr;
  bool read_only = true;
  int rc = open_existing(path, false, false, fp, read_only);
  if (rc != 0) return rc;
  struct stat st{};
  if (::fstat(::fileno(fp), &st) != 0) {
    rc = errno ? errno : EIO;
  } else if (st.st_size > limit) {
    rc = EFBIG;
  } else {
    bytes.resize(static_cast<std::size_t>(st.st_size));
    // A file that shrank meanwhile gives what it holds; one that grew gives
    // no more than its size when it was opened.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), fp));
    if (std::ferror(fp)) rc = EIO;
  }
  std::fclose(fp);
  if (rc != 0) bytes.clear();
  return rc;
}

int write_whole_file(const std::string& path, std::string_view bytes) {
  forget_case_text(path);
  return write_file_bytes(path, bytes);
}

}  // namespace harlox::platform
