// Numbered units: connections of unit numbers to files, in text (formatted,
// one line per record) or raw-word (unformatted) form. Units 5 and 6 are the
// keyboard and the screen and are always connected to the console.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace harlox::platform {

inline constexpr int kKeyboardUnit = 5;
inline constexpr int kScreenUnit = 6;
inline constexpr int kDiagnosticsUnit = 41;  // replaces the screen in silent runs

enum class Form : std::uint8_t { Formatted, Unformatted };
enum class Disp : std::uint8_t {
  Old,       // the file must exist and be a regular file; positioned at its start
  ReadOnly,  // as Old, and the file is only ever read
  New,       // the file must not exist; created empty
  Replace,   // an existing file is deleted; created empty
  Append,    // as Old, positioned at its end to add records
};

// What a name stands for in the file system (links followed).
enum class FileKind : std::uint8_t { Missing, Regular, Folder, Other };
enum class IoResult : std::uint8_t { Ok, End, Error };

struct MemoryStream;

class Units {
 public:
  Units();
  ~Units();
  Units(const Units&) = delete;
  Units& operator=(const Units&) = delete;

  // Connects `unit` to the file `path`. Returns 0, or the system's error code:
  // ENOENT only when nothing of that name exists. An existing name that is
  // not a regular file is never opened as one (a FIFO or a device would
  // block the open or the reads): EISDIR for a folder, ENXIO for anything
  // else. A file `unit` was still connected to is closed first; when it
  // cannot be written it is reported (see report_unwritten_file).
  int open(int unit, const std::string& path, Form form, Disp disp);
  // Connects `unit` to a new, empty file in the folder of `beside`, under a
  // name no other file has (`beside`, the process number, a serial number
  // and ".part"), which `made` receives. Temporaries of `beside` left by a
  // process that is gone (a save killed before its renames) are removed
  // first. Returns 0, or the system's error code.
  int open_temporary(int unit, const std::string& beside, Form form, std::string& made);
  // Disconnects `unit`, keeping or deleting its file. An unconnected unit is no
  // error. Returns 0, or the system's error code of the first write, flush
  // or cut of the file that failed since the open (a full disk: the data of
  // that write is lost even when the rest reaches the file), or of the close.
  int close(int unit, bool keep = true);
  bool connected(int unit) const;
  // The file name of a connected file unit ("" otherwise).
  std::string name(int unit) const;
  Form form(int unit) const;
  // Back to the start of the file. Returns 0, or the system's error code.
  int rewind(int unit);

  // Writes one formatted record. With advance false the record stays open and
  // the next write continues it (a prompt that keeps the cursor on the line).
  // Writing to an unconnected unit is an internal error. A write that fails
  // is answered by the unit's close (see close).
  void write_record(int unit, std::string_view text, bool advance = true);
  // Reads one formatted record; a trailing "\r" is dropped. On the keyboard
  // unit the end of input stops the program (and a silent run stops before
  // it reads).
  IoResult read_record(int unit, std::string& line);
  // The records read from a file unit since it was connected or rewound: the
  // row of the record read last (0 for none, or an unconnected unit).
  std::int64_t records_read(int unit) const;

  // Unformatted transfer of raw bytes; writing ends the file after the data
  // written. Returns 0 or the system's error code.
  int write_bytes(int unit, const void* data, std::size_t n);
  // Reads exactly n bytes; `got` receives the count actually read.
  IoResult read_bytes(int unit, void* data, std::size_t n, std::size_t* got = nullptr);
  // Passes over exactly n bytes as read_bytes would read them, without
  // their data; `got` receives the count actually passed over. End when
  // fewer are left (the unit then stands at the end).
  IoResult skip_bytes(int unit, std::size_t n, std::size_t* got = nullptr);
  // Length of the connected file in bytes, -1 when unknown.
  std::int64_t size_bytes(int unit);
  // Writes what the unit holds through to the disk (the file's data, not
  // only the stream's buffer). Returns 0 or the system's error code.
  int sync(int unit);

  // Enters in the record of the case's own text (see case_text_places) that
  // the record last written to `unit` holds such text in the `width`
  // columns from `column` (counted from 0; as far as the record reaches).
  // Nothing is entered for the console, an unconnected unit or one that has
  // written no record since it was connected.
  void note_case_text(int unit, std::size_t column, std::size_t width);

  // Passes what every file unit's buffer holds to its file (to the system,
  // not through to the disk), so that a reader of the file sees every record
  // written so far; an error is kept for the unit's close to report.
  void flush_all();

  // Closes every file unit, keeping the files, and ends every hold (see
  // hold); each file that cannot be written, a unit's (see close) or a held
  // one, is reported (see report_unwritten_file).
  void close_all();

  // Who holds a name: each hold has its own, never given twice in a run.
  using HoldId = std::uint64_t;

  // Holds the files of these names in memory: until the hold ends, a unit
  // opened on one of the names works on bytes kept here, with the same
  // dispositions, errors and positioning as on the disk (an open that makes
  // the file answers what the disk would answer now: a missing folder, one
  // that cannot be written), so that scratch files rewritten and read back
  // many times cost no file-system work. A held file is read from the disk
  // the first time it is opened, and what was made, written or deleted goes
  // to the disk when its hold ends. Names are compared as given. Holds nest:
  // a name stays held while any hold on it lasts. Returns the hold's own
  // name for release_held.
  HoldId hold(const std::vector<std::string>& names);
  // Ends the hold `holder`: every file of its names that no other hold keeps
  // is written to the disk as a replacing unit writes it (or deleted, when
  // it was deleted while held); a unit still open on one of those is closed
  // first, keeping the file. Files and units of other holds stay as they
  // are. Returns 0, or the first system error code with its file's name in
  // `failed`.
  int release_held(HoldId holder, std::string* failed = nullptr);
  // The same, where no caller can answer for an error (a holder's end): each
  // file that cannot be written is reported (see report_unwritten_file).
  void end_hold(HoldId holder);

 private:
  struct File;
  struct HeldFile;
  // The file of `unit` made ready for a byte read, its transfer counted
  // and `got` (when given) set to 0; null when it cannot leave writing. An
  // unconnected unit is an internal error.
  File* file_to_read(int unit, std::size_t* got);
  File* file(int unit) const;
  int open_held(HeldFile& h, const std::string& path, Disp disp, MemoryStream& stream, std::FILE*& fp,
                bool& read_only);
  // A held file that could not be written at the end of its hold.
  struct Unwritten {
    std::string path;  // the file's name
    int error;         // the system's error code
  };
  // Closes the units of the held files no hold keeps any more and writes
  // those files to the disk; what could not be written goes to `unwritten`.
  void write_unheld(std::vector<Unwritten>& unwritten);
  std::map<int, std::unique_ptr<File>> files_;
  std::map<std::string, HeldFile, std::less<>> held_;
  HoldId last_hold_ = 0;  // the name of the latest hold
};

// Holds the scratch files of these names in memory for its lifetime (see
// Units::hold); the files reach the disk on release(), or at the latest when
// the holder ends, where an error is reported and makes the program's end
// an error stop. Holders nest: each ends only its own hold.
class HeldFiles {
 public:
  explicit HeldFiles(const std::vector<std::string>& names);
  ~HeldFiles();
  HeldFiles(const HeldFiles&) = delete;
  HeldFiles& operator=(const HeldFiles&) = delete;
  // Ends the hold now. Returns 0, or the system error code of the first
  // file that could not be written, named in `failed`.
  int release(std::string* failed = nullptr);

 private:
  Units::HoldId id_;  // the hold
  bool held_ = true;  // not yet released
};

Units& units();

// Record and byte transfers of every unit and of the console since the
// program started. A caller that must know whether a computation wrote or
// read anything compares the count before and after it; the count itself
// never matters.
std::uint64_t io_transfers();
// Counts one transfer; the units and the consoles call it.
void count_io_transfer();

// The files written since the record was last cleared, as their writers
// named them, in the order each was first written: a file a unit wrote
// records into (a file made empty and left so holds nothing to read), a
// held file that reached the disk, a file put in place by replace_file
// (under its new name) or made by write_whole_file. A file deleted since
// (a unit closed without keeping it, remove_file) is no longer listed.
const std::vector<std::string>& written_files();
// Clears that record: a run starts it afresh.
void forget_written_files();

// Where a writer put the case's own text (an identification line, a subline
// name), which the reports print as typed: the bytes of the field that
// prints it, in the file as its writer named it.
struct CaseTextPlace {
  std::string path;        // the file, as its writer named it
  std::int64_t begin = 0;  // the field's first byte, from the file's start
  std::int64_t end = 0;    // one past its last byte
};
// The places entered (Units::note_case_text) since the record was last
// cleared, each file's in the order written. A place goes when the bytes it
// names are written again (a write from a position before its end, which
// also cuts the file there; a replacing open does so at its first write),
// when its file is deleted (a unit closed without keeping it, remove_file,
// a file replaced by replace_file or write_whole_file), and follows its file
// to a new name (replace_file); so the places of one file never overlap.
const std::vector<CaseTextPlace>& case_text_places();
// Clears that record: a run starts it afresh.
void forget_case_text_places();

// The bytes of a regular file, read or mapped for reading, while the view
// lasts: a small file is read into the view's own buffer (reused from file
// to file), a large one mapped, which costs less than a copy.
class FileView {
 public:
  FileView() = default;
  ~FileView();
  FileView(const FileView&) = delete;
  FileView& operator=(const FileView&) = delete;
  // Maps the regular file `path` (links followed; a folder, a FIFO or a
  // device is refused as the units refuse them), replacing what the view
  // held. Returns 0 or the system's error code; the view is empty on
  // failure and for an empty file.
  int open(const std::string& path);
  std::string_view bytes() const { return {data_, size_}; }

 private:
  void close();
  const char* data_ = nullptr;  // the file's bytes: the mapping or the buffer
  std::size_t size_ = 0;        // their count
  bool mapped_ = false;         // data_ is a mapping
  std::string buffer_;          // a small file's bytes
};

// A file's existence, for the callers that test before they open.
bool file_exists(const std::string& path);

FileKind file_kind(const std::string& path);

// Puts the file `from` in the place of `to` in one step (a rename in the same
// folder): `to` keeps its permissions, and the folder's entry is written
// through to the disk. Returns 0 or the system's error code; on failure both
// files are as they were.
int replace_file(const std::string& from, const std::string& to);

// Deletes a file. Returns 0 or the system's error code.
int remove_file(const std::string& path);

// The whole of the regular file `path` into `bytes`, opened as the units open
// an existing file, except that a link is refused, not followed: a link
// (ELOOP), a folder (EISDIR), a FIFO or a device (ENXIO) is never read, nor a
// file longer than `limit` bytes (EFBIG). Returns 0 or the system's error
// code; `bytes` is empty on failure.
int read_whole_file(const std::string& path, std::int64_t limit, std::string& bytes);

// `bytes` as the new regular file `path`, made as a replacing unit makes its
// file: whatever had the name is removed first (a link itself, never what it
// points to); a folder stays and is refused (EISDIR). Returns 0 or the
// system's error code.
int write_whole_file(const std::string& path, std::string_view bytes);

}  // namespace harlox::platform
