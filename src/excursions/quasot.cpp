#include "excursions/quasot.hpp"

#include <cmath>
#include <string_view>

#include "excursions/lf_summary.hpp"
#include "lines/table_reach.hpp"
#include "lowfreq/swing_arm.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/forcemodel.hpp"
#include "records/tpcm.hpp"
#include "tdexport/env_export.hpp"
#include "tdexport/moor_export.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "excursions/lowlod.hpp"
#include "excursions/report_files.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

// Whether this run's per-mode variances have become standard deviations.
struct LowFrequencyConversionState {
  bool converted;  // true once the conversion has run in this run
};
LowFrequencyConversionState lf_conversion_state{};

void reset_low_frequency_conversion() { lf_conversion_state = LowFrequencyConversionState{}; }

SnapshotWarnings snapshot_warnings{};

void reset_snapshot_warnings() { snapshot_warnings = SnapshotWarnings{}; }

void begin_snapshot_table_reads() { clear_table_reach(); }

void end_snapshot_table_reads() {
  warn_table_reach(snapshot_warnings.TABWRN, "the low-frequency extreme snapshots", tpcm.EDUNIT);
}

bool low_frequency_variances_converted() { return lf_conversion_state.converted; }

namespace {

using namespace report_files;

// The envelope file of the squall program and the caller name the offset
// tables' operations report.
constexpr std::string_view kEnvelopeVisDat = "td_aux/Envelope_Vis_Dat.tdax";
constexpr std::string_view kOffsetsCaller = "LOWLOD";
constexpr std::int32_t kEnvelopeUnit = 124;

// The platform code under which no time-domain support file is written.
constexpr std::int32_t kComputerWithoutExport = 3;


// Slots of a per-mode record that the solver leaves as variances: total,
// wind, current, wave drift, swell drift, wave drag, swell drag; user
// forces 1 to 3; second-swell drift and drag.
constexpr int kFirstSourceSlot = 14;
constexpr int kLastSourceSlot = 20;
constexpr int kFirstUserForceSlot = 31;
constexpr int kLastUserForceSlot = 33;
constexpr int kSecondSwellDriftSlot = 44;
constexpr int kSecondSwellDragSlot = 45;
// The low sway-yaw mode, whose deviations are scaled by the net arm.
constexpr int kLowSwayYawMode = 2;

// What decides which files the stage opens and closes.
struct StageFiles {
  bool report;    // "LOWOUT.ktxt" on unit 1
  bool offsets;   // "OFFSETS.ktxt" on unit 21 (buoy offset tables)
  bool envelope;  // "td_aux/Envelope_Vis_Dat.tdax" on unit 124
  bool envelope_closed;  // unit 124 is closed by the stage (else the end of the run closes it)
  bool exported;  // the squall support files are written after the report
};

StageFiles stage_files() {
  const TPCM& t = tpcm;
  const bool to_file = t.IUNIT == kReportFileUnit;
  const bool squall = t.v1.WriteAuxDatFiles == 1 && t.CMPUTR != kComputerWithoutExport;
  const bool spread = t.v1.LSPM == 0;
  StageFiles f{};
  f.report = to_file && t.LOWMOT != 0;
  f.offsets = to_file && (t.v1.CATFBK == 1 || (t.v2.CATFBK == 1 && t.SIMTYP() == kCreatorCalmBuoy));
  f.envelope = squall;
  f.envelope_closed = squall && (t.SIMTYP() == kCreatorSpm || spread);
  f.exported = squall;
  return f;
}

// The debug trace and prompts of the stage's start.
void debug_level_on_entry() {
  TPCM& t = tpcm;
  if (t.NBUG0 == kDebugTrace) {
    write_free(t.EDUNIT, std::string_view(" ### In QUASOT:"));
    INBUG(t.NBUG, t.EDUNIT, platform::kKeyboardUnit);
  } else {
    t.NBUG = 0;
  }
}

void open_stage_files(const StageFiles& f) {
  const TPCM& t = tpcm;
  if (f.report) QZOPEN(kLowout, kFormatted, kReplace, t.IDRIVE, kReportFileUnit, kMainpg, t.EDUNIT, t.CMPUTR);
  if (f.offsets) QZOPEN(kOfsfil, kFormatted, kReplace, t.IDRIVE, kOffsetsUnit, kOffsetsCaller, t.EDUNIT, t.CMPUTR);
  if (f.envelope) {
    QZOPEN(kEnvelopeVisDat, kFormatted, kReplace, t.IDRIVE, kEnvelopeUnit, kMainpg, t.EDUNIT, t.CMPUTR);
  }
}

void close_stage_files(const StageFiles& f) {
  const TPCM& t = tpcm;
  if (f.envelope_closed) HCLOSE(kEnvelopeUnit, kEnvelopeVisDat, kOffsetsCaller, t.EDUNIT);
  if (t.IUNIT == kReportFileUnit) {
    HCLOSE(kReportFileUnit, kLowout, kMainpg, t.EDUNIT);
    if (f.offsets) HCLOSE(kOffsetsUnit, kOfsfil, kOffsetsCaller, t.EDUNIT);
  }
}

// The squall support files, with the vessel reports of their passes hidden.
void squall_export(std::int32_t& nAgnSpecSecs, std::int32_t& mapMakeSecs, std::int32_t& linDampSecs) {
  std::int32_t waveEnvironID = 0;
  tpcm.hideVeslSimReports = 1;
  WRITE_SQUAL_ENV_DATA(waveEnvironID, nAgnSpecSecs, mapMakeSecs, linDampSecs);
  WRITE_SQUAL_MOOR_DATA(waveEnvironID, nAgnSpecSecs, mapMakeSecs, linDampSecs);
  tpcm.hideVeslSimReports = 0;
}

// The arm that turns the low sway-yaw mode's deviations into lengths. On a
// single-point mooring that mode is a compound pendulum about the mooring
// point, its deviations angles (radians). The legacy layout gives them at
// midship, by the law-of-cosines arm. This layout gives them at the mooring
// centroid, which its section Vb, its extreme poses and the summary
// describe: the pendulum's arm there is the mean offset REQLIB, the mooring
// centroid's distance from the mooring point. Any other mooring's mode 2 is
// a length already.
float report_net_arm(logical LSPM, logical LEGACY) {
  if (LSPM == 0) return 1.0f;
  if (LEGACY != 0) return low_frequency_net_arm(1);
  return ergcom.REQLIB;
}

// The report sections III to V. A page-back at any pause prints them again
// from section III; the conversion between sections III and IV runs on the
// first pass only. With LOWMOT 0 nothing is printed and only the conversion
// runs. Returns false when LOWMOT is 0.
bool report_sections(logical LEGACY, std::string_view CENTROID, std::int32_t SWNFM, std::int32_t SCRFM,
                     std::int32_t SWVFM) {
  TPCM& t = tpcm;
  const logical LSPM = t.v1.LSPM;
  bool converted = false;
  for (;;) {
    if (t.LOWMOT != 0 && write_vessel_environment_summary(SWNFM, SCRFM, SWVFM)) continue;
    if (!converted) {
      equilb.NETARM = report_net_arm(LSPM, LEGACY);
      convert_low_frequency_variances(equilb.NETARM);
      converted = true;
    }
    if (t.LOWMOT == 0) return false;
    if (write_static_equilibrium_summary(CENTROID)) continue;
    if (write_mode_dynamics_summary(LEGACY)) continue;
    return true;
  }
}

}  // namespace

float low_frequency_net_arm(logical SCALED) {
  if (SCALED == 0) return 1.0f;
  return single_point_swing(equilb.YAWARM, ergcom.REQLIB, equilb.VESANG, equilb.GOFANG).length;
}

void convert_low_frequency_variances(float NETARM) {
  if (lf_conversion_state.converted) {
    platform::internal_error("the low-frequency variances are converted to standard deviations a second time");
  }
  auto root = [](float& value, float factor) { value = factor * std::sqrt(std::fabs(value)); };
  for (int mode = 1; mode <= kLowFrequencyModes; ++mode) {
    FArray<float, kModeSlots>& r = equilb.mode_record(mode);
    const float factor = mode == kLowSwayYawMode ? NETARM : 1.0f;
    for (int slot = kFirstSourceSlot; slot <= kLastSourceSlot; ++slot) root(r(slot), factor);
    for (int slot = kFirstUserForceSlot; slot <= kLastUserForceSlot; ++slot) root(r(slot), factor);
    root(r(kSecondSwellDriftSlot), factor);
    root(r(kSecondSwellDragSlot), factor);
  }
  lf_conversion_state.converted = true;
}

void QUASOT(std::int32_t& nAgnSpecSecs, std::int32_t& mapMakeSecs, std::int32_t& linDampSecs) {
  TPCM& t = tpcm;
  nAgnSpecSecs = 0;
  mapMakeSecs = 0;
  linDampSecs = 0;
  const logical LEGACY = t.LEGACY_ID != 0 ? 1 : 0;
  const FText<17> CENTROID = centroid_label(t.v1.LSPM);

  debug_level_on_entry();
  std::int32_t SWNFM = 0, SCRFM = 0, SWVFM = 0;
  INITFM(t.v1.LWBARG, SWNFM, t.v1.LCBARG, SCRFM, t.v1.LWVCOF, SWVFM, t.EDUNIT);
  write_fmt(t.EDUNIT, "(/,' >>> Outputting low-frequency dynamics data...',/)");
  if (t.NBUG0 != 0) INBUG(t.NBUG, t.EDUNIT, platform::kKeyboardUnit);

  const StageFiles files = stage_files();
  open_stage_files(files);
  t.LBACK = 0;
  if (!report_sections(LEGACY, CENTROID.view(), SWNFM, SCRFM, SWVFM)) return;

  begin_snapshot_table_reads();
  LOWLOD();
  end_snapshot_table_reads();
  close_stage_files(files);
  if (files.exported) squall_export(nAgnSpecSecs, mapMakeSecs, linDampSecs);
}

}  // namespace harlox
