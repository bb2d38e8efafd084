#include "spectra/freeread.hpp"

#include <string>

#include "platform/units.hpp"

namespace harlox {

bool read_free(int unit, std::span<const fmt::Target> targets) {
  fmt::ListReader reader(targets);
  std::string line;
  while (reader.status() == fmt::Status::NeedMore) {
    if (platform::units().read_record(unit, line) != platform::IoResult::Ok) return false;
    reader.feed(line);
  }
  return reader.status() == fmt::Status::Done;
}

}  // namespace harlox
