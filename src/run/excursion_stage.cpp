#include "run/excursion_stage.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "excursions/quasot.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/himem.hpp"
#include "records/lincom.hpp"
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
  if (platform::write_whole_file(name, *bytes) != 0) ACERR(kDriverName, name, tpcm.EDUNIT);
}

// Copies one member of `from` into `to`.
template <class T>
void keep(T& to, const T& from) {
  std::memcpy(static_cast<void*>(&to), static_cast<const void*>(&from), sizeof(T));
}

// The results of the excursion stage in LINCOM, from `from` into `to`.
void keep_excursion_results(LINCOM& to, const LINCOM& from) {
  keep(to.RANCK, from.RANCK);
  keep(to.ZANCK, from.ZANCK);
  keep(to.REXTRM, from.REXTRM);
  keep(to.ZEXTRM, from.ZEXTRM);
  keep(to.RXMAXQ, from.RXMAXQ);
  keep(to.RXMINQ, from.RXMINQ);
  keep(to.AXMAXQ, from.AXMAXQ);
  keep(to.AXMINQ, from.AXMINQ);
  keep(to.ZXMAXQ, from.ZXMAXQ);
  keep(to.ZXMINQ, from.ZXMINQ);
  keep(to.RYMAXQ, from.RYMAXQ);
  keep(to.RYMINQ, from.RYMINQ);
  keep(to.AYMAXQ, from.AYMAXQ);
  keep(to.AYMINQ, from.AYMINQ);
  keep(to.ZYMAXQ, from.ZYMAXQ);
  keep(to.ZYMINQ, from.ZYMINQ);
  keep(to.RSNPMX, from.RSNPMX);
  keep(to.RSNPMN, from.RSNPMN);
  keep(to.ASNPMX, from.ASNPMX);
  keep(to.ASNPMN, from.ASNPMN);
  keep(to.ZSNPMX, from.ZSNPMX);
  keep(to.ZSNPMN, from.ZSNPMN);
  keep(to.MAXEXP, from.MAXEXP);
  keep(to.MINEXP, from.MINEXP);
}

// A run of QUASOT without low-frequency output has no levels: each level
// of each line takes the mean pose's end distance and offset.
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
}

// Which summary columns a run without low-frequency levels leaves empty: the
// summary needs the low-frequency statistics of the vessel motions and the
// mean and statistics of the mooring loads on the vessel, which only the
// extremes stage forms; the vertical load row subtracts the still-water load
// of statics from the missing mean.
void low_frequency_columns_note(bool line_loads_at_mean) {
  const std::int32_t u = tpcm.EDUNIT;
  write_text(u, " ++> LOWMOT is 0: no low-frequency extremes.");
  if (line_loads_at_mean) write_text(u, "     The line loads of offset cases 1 to 3 are those at the mean position.");
  write_text(u, "     The summary's LF_RMS columns, the LF_Max and LF_Min columns of its motion,");
  write_text(u, "     node and hinge rows, and its vessel load rows (VFx to VMxy) stay empty;");
  write_text(u, "     VFz shows only the still-water vertical mooring load, reversed.");
}

}  // namespace

struct VesselStateSnapshot::Saved {
  HIMEM himem;
  WAVCOM wavcom;
  PASCOM pascom;
  CATCOM catcom;
  SINES sines;
  LINCOM lincom;
  TPCM tpcm;
  std::vector<std::string> names;                 // the motion files kept
  std::vector<std::optional<std::string>> files;  // their bytes, by `names`; none for a missing file
};

VesselStateSnapshot::VesselStateSnapshot() = default;
VesselStateSnapshot::~VesselStateSnapshot() = default;

void VesselStateSnapshot::take(std::span<const std::string_view> motion_files) {
  if (!saved_) saved_ = std::make_unique<Saved>();
  Saved& s = *saved_;
  keep(s.himem, himem);
  keep(s.wavcom, wavcom);
  keep(s.pascom, pascom);
  keep(s.catcom, catcom);
  keep(s.sines, sines);
  keep(s.lincom, lincom);
  keep(s.tpcm, tpcm);
  s.names.assign(motion_files.begin(), motion_files.end());
  s.files.clear();
  for (const std::string& name : s.names) s.files.push_back(motion_file_bytes(name));
}

void VesselStateSnapshot::restore() const {
  if (!saved_) return;
  const Saved& s = *saved_;
  keep(himem, s.himem);
  keep(wavcom, s.wavcom);
  keep(pascom, s.pascom);
  keep(catcom, s.catcom);
  keep(sines, s.sines);
  keep(tpcm, s.tpcm);
  // LINCOM goes back whole but for the results of the stage; the results
  // are moved aside first, as the record is too large to copy twice.
  auto results = std::make_unique<LINCOM>();
  keep_excursion_results(*results, lincom);
  keep(lincom, s.lincom);
  keep_excursion_results(lincom, *results);
  for (std::size_t i = 0; i < s.names.size(); ++i) put_motion_file(s.names[i], s.files[i]);
}

void make_aux_folder() {
  const std::string name(kAuxFolder);
  std::error_code ec;
  const fs::file_status st = fs::symlink_status(name, ec);
  if (fs::exists(st)) {
    if (!fs::is_directory(fs::status(name, ec))) ACERR(kDriverName, name, tpcm.EDUNIT);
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
  platform::units().close(kEnvelopeUnit);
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
