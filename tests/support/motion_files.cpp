#include "support/motion_files.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace harlox::testing {

namespace {

class Words {
 public:
  void put(float x) { data_.append(reinterpret_cast<const char*>(&x), 4); }
  void put(std::int32_t i) { data_.append(reinterpret_cast<const char*>(&i), 4); }
  void put(const EndStatistics& e) {
    for (const auto& h : e.hinge) {
      put(h[0]);
      put(h[1]);
    }
    put(e.normal);
    put(e.normal_rate);
    put(e.along);
    put(e.along_rate);
  }
  void save(const std::string& path, std::size_t cut) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data_.data(), static_cast<std::streamsize>(data_.size() - std::min(cut, data_.size())));
  }

 private:
  std::string data_;
};

}  // namespace

void write_motion_file(const std::string& path, const MotionFile& f, std::size_t cut) {
  Words w;
  w.put(f.headings);
  for (std::int32_t h = 1; h <= f.headings; ++h) {
    w.put(15.0f * static_cast<float>(h - 1));  // heading
    w.put(std::int32_t{0});                    // print flag
    w.put(f.headings);
    w.put(std::int32_t{0});
    w.put(std::int32_t{0});
    w.put(std::int32_t{1});
    w.put(0.25f);
    for (std::int32_t line = 1; line <= f.lines; ++line) {
      for (std::int32_t k = 1; k <= f.frequencies; ++k) {
        for (int v = 0; v < 18; ++v) w.put(static_cast<float>(100 * line + k) + 0.01f * static_cast<float>(v));
      }
    }
  }
  for (float s : f.sea) w.put(s);
  for (const EndStatistics& e : f.ends) w.put(e);
  w.save(path, cut);
}

void write_relative_file(const std::string& path, const EndStatistics& hawser) {
  Words w;
  w.put(hawser);
  w.save(path, 0);
}

}  // namespace harlox::testing
