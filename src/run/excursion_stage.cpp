#include "run/excursion_stage.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <type_traits>
#include <system_error>
#include <vector>

#include "excursions/quasot.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/equilb.hpp"
#include "records/himem.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/pascom.hpp"
#include "records/sines.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "run/vessel_passes.hpp"
#include "excursions/quasot2.hpp"
#include "util/files.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

namespace fs = std::filesystem;

// The caller named by the file-access report of the folder.
constexpr std::string_view kDriverName = "HARLOX";
// The unit of the envelope file, which QUASOT leaves open for a single-point mooring.
constexpr int kEnvelopeUnit = 124;
// Levels and sides of the low-frequency extreme arrays.
constexpr int kLevels = 6;
constexpr int kSides = 2;
// The offset levels of the vessel's turnaround tables: one sigma, two
// sigma, storm extreme.
constexpr int kOffsetLevels = 3;

// Above the largest motion file the vessel passes can write: 500 headings,
// each with three point-motion calls of 149 points at 100 frequencies in
// records of 72 bytes (about 1.6e9 bytes), and the statistics after them.
constexpr std::int64_t kLargestMotionFile = std::int64_t{1} << 31;

// A motion file of this run as it is now; none when it is missing. Anything
// else that cannot be read as a regular file of bounded size is no file the
// passes wrote, and gets the file-access report (status 1).
std::optional<std::string> motion_file_bytes(const std::string& name) {
  std::string bytes;
  const int rc = platform::read_whole_file(name, kLargestMotionFile, bytes);
  if (rc == ENOENT) return std::nullopt;
  if (rc != 0) ACERR(kDriverName, name, tpcm.EDUNIT);
  return bytes;
}

void put_motion_file(const std::string& name, const std::optional<std::string>& bytes) {
  if (!bytes) {
    platform::remove_file(name);
    return;
  }
  if (const int rc = platform::write_whole_file(name, *bytes); rc != 0) {
    platform::note_file_fault(name, platform::open_fault(rc, true));
    ACERR(kDriverName, name, tpcm.EDUNIT);
  }
}

// Copies one record into another.
template <class T>
void keep(T& to, const T& from) {
  std::memcpy(static_cast<void*>(&to), static_cast<const void*>(&from), sizeof(T));
}

// A member's bytes within LINCOM.
struct Span {
  std::size_t offset;
  std::size_t size;
};
#define HARLOX_LINCOM_SPAN(member) Span{offsetof(LINCOM, member), sizeof(LINCOM::member)}
static_assert(std::is_standard_layout_v<LINCOM>);

// The line tables and the stress-strain curves MRSTAT reads for them: about
// 12.6 of the record's 12.7 MB, built before the excursion stage and written
// by no stage after MRSTAT. The snapshot leaves them out.
constexpr Span kBuiltTables[] = {
    HARLOX_LINCOM_SPAN(TANPHI),   HARLOX_LINCOM_SPAN(ANCDST), HARLOX_LINCOM_SPAN(BOTLEN),
    HARLOX_LINCOM_SPAN(FFRICT),   HARLOX_LINCOM_SPAN(TOPTEN), HARLOX_LINCOM_SPAN(TT_SPLINE_DERIV),
    HARLOX_LINCOM_SPAN(TOPANG),   HARLOX_LINCOM_SPAN(BOTANG), HARLOX_LINCOM_SPAN(TENS_ARR),
    HARLOX_LINCOM_SPAN(E_ARR),    HARLOX_LINCOM_SPAN(SPLINE_2DERIV),
};

// The results of the excursion stage in LINCOM, which the restore leaves as
// the stage made them.
constexpr Span kStageResults[] = {
    HARLOX_LINCOM_SPAN(RANCK),  HARLOX_LINCOM_SPAN(ZANCK),  HARLOX_LINCOM_SPAN(REXTRM), HARLOX_LINCOM_SPAN(ZEXTRM),
    HARLOX_LINCOM_SPAN(RXMAXQ), HARLOX_LINCOM_SPAN(RXMINQ), HARLOX_LINCOM_SPAN(AXMAXQ), HARLOX_LINCOM_SPAN(AXMINQ),
    HARLOX_LINCOM_SPAN(ZXMAXQ), HARLOX_LINCOM_SPAN(ZXMINQ), HARLOX_LINCOM_SPAN(RYMAXQ), HARLOX_LINCOM_SPAN(RYMINQ),
    HARLOX_LINCOM_SPAN(AYMAXQ), HARLOX_LINCOM_SPAN(AYMINQ), HARLOX_LINCOM_SPAN(ZYMAXQ), HARLOX_LINCOM_SPAN(ZYMINQ),
    HARLOX_LINCOM_SPAN(RSNPMX), HARLOX_LINCOM_SPAN(RSNPMN), HARLOX_LINCOM_SPAN(ASNPMX), HARLOX_LINCOM_SPAN(ASNPMN),
    HARLOX_LINCOM_SPAN(ZSNPMX), HARLOX_LINCOM_SPAN(ZSNPMN), HARLOX_LINCOM_SPAN(MAXEXP), HARLOX_LINCOM_SPAN(MINEXP),
};
#undef HARLOX_LINCOM_SPAN

constexpr std::size_t kBuiltTableBytes = [] {
  std::size_t n = 0;
  for (const Span& s : kBuiltTables) n += s.size;
  return n;
}();
// The bytes of LINCOM the snapshot keeps.
constexpr std::size_t kKeptLincomBytes = sizeof(LINCOM) - kBuiltTableBytes;

// A run of LINCOM's bytes and its place in the kept copy.
struct Piece {
  std::size_t offset;  // in the record
  std::size_t at;      // in the kept copy
  std::size_t size;
};

// The parts of [from, to) of the record outside the spans, in order.
std::vector<Span> outside(std::span<const Span> spans, std::size_t from, std::size_t to) {
  std::vector<Span> sorted(spans.begin(), spans.end());
  std::sort(sorted.begin(), sorted.end(), [](const Span& a, const Span& b) { return a.offset < b.offset; });
  std::vector<Span> parts;
  std::size_t at = from;
  for (const Span& s : sorted) {
    const std::size_t begin = std::clamp(s.offset, from, to), end = std::clamp(s.offset + s.size, from, to);
    if (begin > at) parts.push_back({at, begin - at});
    at = std::max(at, end);
  }
  if (to > at) parts.push_back({at, to - at});
  return parts;
}

// The pieces the snapshot copies out of LINCOM (KEPT) and back into it
// (RESTORED: the kept pieces less the stage's results).
struct LincomPieces {
  std::vector<Piece> kept;
  std::vector<Piece> restored;
};

const LincomPieces& lincom_pieces() {
  static const LincomPieces p = [] {
    LincomPieces r;
    std::size_t at = 0;
    for (const Span& s : outside(kBuiltTables, 0, sizeof(LINCOM))) {
      r.kept.push_back({s.offset, at, s.size});
      for (const Span& part : outside(kStageResults, s.offset, s.offset + s.size)) {
        r.restored.push_back({part.offset, at + (part.offset - s.offset), part.size});
      }
      at += s.size;
    }
    return r;
  }();
  return p;
}

// A run of QUASOT without low-frequency output has no levels: each level
// of each line takes the mean pose's end distance and offset, and the
// vessel's turnaround poses, extreme headings and bounding region of each
// offset level are the mean pose (it has no low-frequency motion).
void mean_pose_at_every_level() {
  LINCOM& l = lincom;
  for (int L = 1; L <= kMaxLines; ++L) {
    for (int level = 1; level <= kLevels; ++level) {
      for (int side = 1; side <= kSides; ++side) {
        l.REXTRM(L, level, side) = l.RANCP(L);
        l.ZEXTRM(L, level, side) = l.ZANCP(L);
      }
    }
  }
  const EQUILB& e = equilb;
  OUTCOM& o = outcom;
  const float mean[4] = {e.XCGVAR, e.YCGVAR, e.VESANG, e.ZCGVAR};
  for (int level = 1; level <= kOffsetLevels; ++level) {
    for (FArray<float, 4, 3>* pose : {&o.GXMAXQ, &o.GYMAXQ, &o.GXMINQ, &o.GYMINQ})
      for (int c = 1; c <= 4; ++c) (*pose)(c, level) = mean[c - 1];
    o.YAWMAX(level) = o.YAWMIN(level) = e.VESANG;
    o.BXMAX(level) = o.BXMIN(level) = e.XCGVAR;
    o.BYMAX(level) = o.BYMIN(level) = e.YCGVAR;
  }
}

// What the summary of a run without low-frequency levels shows: the vessel
// and the lines stay at their mean pose, and the mean and statistics of the
// mooring loads on the vessel, which only the extremes stage forms, are
// missing; the vertical load row subtracts the still-water load of statics
// from the missing mean.
void low_frequency_columns_note(bool line_loads_at_mean) {
  const std::int32_t u = tpcm.EDUNIT;
  write_text(u, " ++> LOWMOT is 0: no low-frequency extremes.");
  if (line_loads_at_mean) write_text(u, "     The line loads of offset cases 1 to 3 are those at the mean position.");
  write_text(u, "     The summary shows no low-frequency motion: LF_RMS 0, LF_Max and LF_Min the");
  write_text(u, "     mean, no low-frequency hinge angles; its vessel load rows (VFx to VMxy) stay");
  write_text(u, "     empty and VFz shows only the still-water vertical mooring load, reversed.");
}

}  // namespace

// The kept state. One copy serves every snapshot of the process: it is
// made once, never zeroed, and each take writes all of it that the restore
// reads.
struct VesselStateSnapshot::Saved {
  HIMEM himem;
  WAVCOM wavcom;
  PASCOM pascom;
  CATCOM catcom;
  SINES sines;
  TPCM tpcm;
  std::array<std::byte, kKeptLincomBytes> lincom;  // LINCOM but for the tables MRSTAT builds
  std::vector<std::string> names;                  // the motion files kept
  std::vector<std::optional<std::string>> files;   // their bytes, by `names`; none for a missing file
};

namespace {

VesselStateSnapshot::Saved& kept_state() {
  static VesselStateSnapshot::Saved* const s = new VesselStateSnapshot::Saved;
  return *s;
}

}  // namespace

VesselStateSnapshot::VesselStateSnapshot() = default;
VesselStateSnapshot::~VesselStateSnapshot() = default;

void VesselStateSnapshot::take(std::span<const std::string_view> motion_files) {
  Saved& s = kept_state();
  saved_ = &s;
  keep(s.himem, himem);
  keep(s.wavcom, wavcom);
  keep(s.pascom, pascom);
  keep(s.catcom, catcom);
  keep(s.sines, sines);
  keep(s.tpcm, tpcm);
  const auto* record = reinterpret_cast<const std::byte*>(&lincom);
  for (const Piece& p : lincom_pieces().kept) std::memcpy(s.lincom.data() + p.at, record + p.offset, p.size);
  s.names.assign(motion_files.begin(), motion_files.end());
  s.files.clear();
  for (const std::string& name : s.names) s.files.push_back(motion_file_bytes(name));
}

void VesselStateSnapshot::restore() const {
  if (saved_ == nullptr) return;
  const Saved& s = *saved_;
  keep(himem, s.himem);
  keep(wavcom, s.wavcom);
  keep(pascom, s.pascom);
  keep(catcom, s.catcom);
  keep(sines, s.sines);
  keep(tpcm, s.tpcm);
  auto* record = reinterpret_cast<std::byte*>(&lincom);
  for (const Piece& p : lincom_pieces().restored) std::memcpy(record + p.offset, s.lincom.data() + p.at, p.size);
  for (std::size_t i = 0; i < s.names.size(); ++i) put_motion_file(s.names[i], s.files[i]);
}

// The export writes only into a folder of this folder: a link (to a folder
// elsewhere, or to nothing) is never followed, and a file or anything else
// of that name is no folder, as a link or a non-file is no motion file of
// the snapshot.
void make_aux_folder() {
  const std::string name(kAuxFolder);
  std::error_code ec;
  const fs::file_status st = fs::symlink_status(name, ec);
  if (fs::is_symlink(st)) {
    platform::note_file_fault(name, "a link");
    ACERR(kDriverName, name, tpcm.EDUNIT);
  }
  if (fs::exists(st)) {
    if (!fs::is_directory(st)) {
      platform::note_file_fault(name, "not a folder");
      ACERR(kDriverName, name, tpcm.EDUNIT);
    }
    return;
  }
  if (!fs::create_directory(name, ec) || ec) ACERR(kDriverName, name, tpcm.EDUNIT);
}

void run_excursion_stage(const StepPlan& plan, const RunOptions& options) {
  if (plan.export_files) make_aux_folder();
  VesselStateSnapshot snapshot;
  if (plan.snapshot) snapshot.take(motion_files_of_passes(plan.vessel_passes));
  std::int32_t nAgnSpecSecs = 0, mapMakeSecs = 0, linDampSecs = 0;
  if (options.legacy_lf) {
    QUASOT2();
  } else {
    QUASOT(nAgnSpecSecs, mapMakeSecs, linDampSecs);
  }
  HCLOSE(kEnvelopeUnit, platform::units().name(kEnvelopeUnit), kDriverName, tpcm.EDUNIT);
  const TPCM& t = tpcm;
  if (plan.export_files) {
    write_fmt(t.EDUNIT, "(' >>> td_aux export times (s): spectra',I6,', mooring map',I6,', line damping maps',I6)",
              nAgnSpecSecs, mapMakeSecs, linDampSecs);
  }
  const bool no_levels = !options.legacy_lf && t.LOWMOT == 0;
  if (no_levels && t.EXLOUT == 1) low_frequency_columns_note(plan.mean_levels);
  if (plan.snapshot) snapshot.restore();
  if (no_levels) mean_pose_at_every_level();
}

}  // namespace harlox
