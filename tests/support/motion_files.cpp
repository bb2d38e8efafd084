#include "support/motion_files.hpp"

#include <filesystem>
#include <stdexcept>

#include "motions/motion_files.hpp"
#include "platform/units.hpp"

namespace harlox::testing {

namespace {

// The unit the test files are written on; no routine under test uses it.
constexpr std::int32_t kTestWriterUnit = 97;
constexpr std::string_view kTestWriter = "test";

// A file written on the test unit with the vessel passes' record writer.
class MotionFileWriter {
 public:
  explicit MotionFileWriter(const std::string& path) : path_(path) {
    if (platform::units().open(kTestWriterUnit, path, platform::Form::Unformatted, platform::Disp::Replace) != 0)
      throw std::runtime_error("cannot write " + path);
  }
  template <class R>
  void put(const R& rec) {
    write_motion_record(kTestWriterUnit, rec, path_, kTestWriter);
  }
  void put(const EndStatistics& e) {
    for (const auto& h : e.hinge) put(PairStatsRecord{h[0], h[1]});
    put(PairStatsRecord{e.normal, e.normal_rate});
    put(PairStatsRecord{e.along, e.along_rate});
  }
  // Closes the file and drops `cut` bytes from its end.
  void save(std::size_t cut) {
    platform::units().close(kTestWriterUnit);
    const auto size = std::filesystem::file_size(path_);
    std::filesystem::resize_file(path_, size - std::min<std::uintmax_t>(cut, size));
  }

 private:
  std::string path_;
};

}  // namespace

void write_motion_file(const std::string& path, const MotionFile& f, std::size_t cut) {
  MotionFileWriter w(path);
  w.put(f.headings);
  for (std::int32_t h = 1; h <= f.headings; ++h) {
    const float degrees = 15.0f * static_cast<float>(h - 1);
    w.put(MotionHeadingRecord{degrees, 0});
    w.put(MotionFlagRecord{f.headings, f.flags[0], f.flags[1], f.flags[2], 0.25f});
    for (std::int32_t line = 1; line <= f.lines; ++line) {
      for (std::int32_t k = 1; k <= f.frequencies; ++k) {
        // Values that tell line and frequency apart in a dump.
        const float v = f.offset + static_cast<float>(100 * line + k);
        LineEndMotionRecord rec{};
        for (auto& c : rec.local) c = {v, v + 0.01f};
        for (auto& c : rec.rotation) c = {v + 0.02f, v + 0.03f};
        for (auto& c : rec.local_rotation) c = {v + 0.04f, v + 0.05f};
        w.put(rec);
      }
    }
  }
  w.put(SeaStateStatsRecord{f.sea[0], f.sea[1], f.sea[2], f.sea[3], f.sea[4], f.sea[5], f.sea[6]});
  for (const EndStatistics& e : f.ends) w.put(e);
  w.save(cut);
}

void write_relative_file(const std::string& path, const EndStatistics& hawser) {
  MotionFileWriter w(path);
  w.put(hawser);
  w.save(0);
}

}  // namespace harlox::testing
