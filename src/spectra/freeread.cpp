/*
 * Feeds whole records of a unit to a list reader until its targets are filled, and on failure
 * notes the file, the cause and the row before returning false.
 */
#include "spectra/freeread.hpp"

#include <string>

#include "platform/process.hpp"
#include "platform/units.hpp"

namespace harlox {

bool read_free(int unit, std::span<const fmt::Target> targets) {
  auto& u = platform::units();
  fmt::ListReader reader(targets);
  std::string line;
  while (reader.status() == fmt::Status::NeedMore) {
    const platform::IoResult got = u.read_record(unit, line);
    if (got != platform::IoResult::Ok) {
      // The file's own report cannot say which; the stop that follows can.
      const std::int64_t rows = u.records_read(unit);
      platform::note_file_fault(u.name(unit), got == platform::IoResult::End
                                                  ? "ends after row " + std::to_string(rows)
                                                  : "cannot be read after row " + std::to_string(rows));
      return false;
    }
    reader.feed(line);
  }
  if (reader.status() == fmt::Status::Done) return true;
  // The row is the last one fed: if a read takes rows 3 and 4 and the bad item stands in row 4,
  // the note names row 4.
  platform::note_file_fault(u.name(unit), "not a number at row " + std::to_string(u.records_read(unit)));
  return false;
}

}  // namespace harlox
