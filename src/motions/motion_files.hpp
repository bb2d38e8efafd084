// The end-point motion files of the vessel passes ("TUGSTERN", "BARGEBOW",
// "RELMOT", and the other roles' files): their records, one struct each, in
// the raw-word form of every unformatted file of the program, and the
// transfers every writer and reader of them uses. The record order of a file:
// the heading count; per heading the heading record, then per point-motion
// call a heading-flag record and its motion records; after the last heading
// the statistics records when the case has an irregular sea or a swell.
#pragma once

#include <complex>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "util/logical.hpp"

namespace harlox {

// Units of the vessel passes.
inline constexpr std::int32_t kPartnerMotionUnit = 10;  // the partner vessel's motion file (read)
inline constexpr std::int32_t kRelativeMotionUnit = 11; // "RELMOT"
inline constexpr std::int32_t kLineAngleUnit = 12;      // "LINEANG"
inline constexpr std::int32_t kOwnMotionUnit = 13;      // the pass's own motion file
inline constexpr std::int32_t kPlotUnit = 14;           // the plot file

// The caller label of every file report of the response pass.
inline constexpr std::string_view kResponsePassLabel = "VESLSIM2     ";

// Heading record, after the heading's tables and statistics.
struct MotionHeadingRecord {
  float heading;      // REDANG(IRAO), degrees in [0, 360), relative to the vessel
  logical requested;  // LRAO(IRAO): 1 a table heading, 0 a spreading angle the heading list added
};

// Heading-flag record, at the start of every point-motion call.
struct MotionFlagRecord {
  std::int32_t NRAO;          // headings of the pass
  std::int32_t first_swell;   // 1 when the heading is the first swell's (ISWELL)
  std::int32_t second_swell;  // 1 when the heading is the second swell's (ISWEL2)
  std::int32_t first_sea;     // 1 when the heading belongs to the first sea heading (IRAN(1) or a spread angle of it)
  float heading;              // the heading in radians, REDANG(IRAO)/kDegPerRad
};

// Motion record of a line end point at one frequency (roles 2 and above).
struct LineEndMotionRecord {
  std::complex<float> local[3];     // point motion in the line's local frame: two axes across the line, then along it, length per unit wave amplitude (barge: sign reversed)
  std::complex<float> rotation[3];  // vessel roll, yaw, pitch in this order, radians per unit wave amplitude
  std::complex<float> local_rotation[3];  // rotation vector (roll, pitch, yaw) in the line's local frame, axes as `local`
};

// Motion record of one point at one frequency (role 1).
struct PointMotionRecord {
  std::complex<float> motion[3];    // x, y, z motion, length per unit wave amplitude
  std::complex<float> rotation[3];  // roll, yaw, pitch, radians per unit wave amplitude
};

// Statistics record S: the sea state and the vessel's rotations.
struct SeaStateStatsRecord {
  float sea_height;     // significant height of the sea, 4 sqrt(m0); 0 without a random sea
  float swell_height;   // significant height of the first swell; 0 without
  float swell2_height;  // significant height of the second swell; 0 without
  float sea_peak;       // peak period of the sea, s; 0 without a random sea
  float roll;           // RMS roll, radians
  float yaw;            // RMS yaw, radians
  float pitch;          // RMS pitch, radians
};

// Statistics records H1-H3, D1, D2: a root-mean-square value and its rate.
struct PairStatsRecord {
  float rms;   // RMS value (hinge angle: degrees; displacement: length)
  float rate;  // RMS rate, per second
};

static_assert(sizeof(MotionHeadingRecord) == 8 && sizeof(MotionFlagRecord) == 20);
static_assert(sizeof(LineEndMotionRecord) == 72 && sizeof(PointMotionRecord) == 48);
static_assert(sizeof(SeaStateStatsRecord) == 28 && sizeof(PairStatsRecord) == 8);

// One record to an unformatted unit; a failed write is reported through
// FILERR with the file and the caller label (the run stops).
void write_motion_record(std::int32_t unit, const void* words, std::size_t bytes, std::string_view file,
                         std::string_view caller);
template <class R>
void write_motion_record(std::int32_t unit, const R& rec, std::string_view file, std::string_view caller) {
  static_assert(std::is_trivially_copyable_v<R>);
  write_motion_record(unit, &rec, sizeof(R), file, caller);
}

// One record from an unformatted unit; an end of file or a short record is
// reported through FILERR (the run stops).
void read_motion_record(std::int32_t unit, void* words, std::size_t bytes, std::string_view file,
                        std::string_view caller);
template <class R>
void read_motion_record(std::int32_t unit, R& rec, std::string_view file, std::string_view caller) {
  static_assert(std::is_trivially_copyable_v<R>);
  read_motion_record(unit, &rec, sizeof(R), file, caller);
}

// Passes over `bytes` bytes of whole records of an unformatted unit, as
// reading them one by one would; an end of file is reported through FILERR
// (the run stops).
void skip_motion_records(std::int32_t unit, std::size_t bytes, std::string_view file, std::string_view caller);

// Real index of the statistics pair of degree of freedom IDOF, sea height IHT
// and sea heading IHD in the block that starts at LOCN0.
std::int32_t LOCAT0(const std::int32_t& NHTNHD, const std::int32_t& MAXHT, const std::int32_t& IHD,
                    const std::int32_t& IHT, const std::int32_t& IDOF, const std::int32_t& LOCN0);

// The statistics records after the last heading, tug and barge form: per sea
// heading (outer) and height (inner), S H1 H2 H3 D1 D2 to the own motion
// file and, in the barge pass, H1 H2 H3 D1 D2 of the relative motion to
// "RELMOT"; PASCOM's RMS roll, pitch and yaw take the last pair's values.
// The loop counts: the case's headings and heights with a random sea, else
// 2 x 2 with a second swell and 1 x 1 without. The buoy (role 2 of product
// 13) and roles 4 and above: one S record of the first sea state, then
// H1-H3, D1, D2 of every point.
void write_pass_statistics(std::int32_t ISPM, std::string_view own_file);

}  // namespace harlox
