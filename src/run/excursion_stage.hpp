// Stage S5 of the run: the low-frequency excursion stage (QUASOT, or the
// legacy QUASOT2 with --legacy-lf), with what the driver does around it:
// the folder "td_aux" for the time-domain support files, a snapshot of the
// vessel-motion state before the stage and its restore after it (the export
// re-runs the vessel passes at every map pose and would leave the later
// stages the state of the last pose), the envelope file's unit closed, the
// export's times and the note of a run without low-frequency extremes.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "run/options.hpp"
#include "run/plan.hpp"

namespace harlox {

// The folder of the time-domain support files.
inline constexpr std::string_view kAuxFolder = "td_aux";

// Makes "td_aux" in the current folder unless it is there. A file (or
// anything else that is not a folder) of that name, or a folder that cannot
// be made, gets the file-access report and stops the run (status 1).
void make_aux_folder();

// The vessel-motion state the later stages read: the records HIMEM, WAVCOM,
// PASCOM, CATCOM, SINES, the whole TPCM and LINCOM but for the line tables
// and stress-strain curves MRSTAT builds (no later stage writes them), and
// the bytes of the motion files the vessel passes of this run wrote. Other files under those
// names (what an earlier run or anything else left) are neither read nor
// written.
class VesselStateSnapshot {
 public:
  VesselStateSnapshot();
  ~VesselStateSnapshot();
  VesselStateSnapshot(const VesselStateSnapshot&) = delete;
  VesselStateSnapshot& operator=(const VesselStateSnapshot&) = delete;

  // Keeps the state as it is now, with the bytes of MOTION_FILES. Each is
  // read as a regular file of bounded size; a link, a folder, a FIFO, a
  // device or a file too large gets the file-access report (status 1).
  void take(std::span<const std::string_view> motion_files);
  // Puts the kept state back: every record byte for byte, every kept motion
  // file as it was, written anew in place of what has its name (one that did
  // not exist is removed), except the excursion
  // stage's own results in LINCOM (the extreme end distances and offsets of
  // the levels, the snapshot line states, the separations handed to the
  // line dynamics and the steepest lines), which stay as the stage left them.
  void restore() const;

  // The kept state: one copy for the process, reused by every snapshot.
  struct Saved;

 private:
  const Saved* saved_ = nullptr;  // the kept state once taken
};

// The motion files a snapshot can hold: those of a tow's two vessel passes.
inline constexpr std::array<std::string_view, 4> kSnapshotMotionFiles = {"LINEANG", "TUGSTERN", "BARGEBOW",
                                                                         "RELMOT"};

// S5 as the plan says: "td_aux" first when the plan exports, the snapshot
// (with the motion files of the plan's vessel passes),
// the stage variant of the options, unit 124 closed, the export's times
// when it ran, the LOWMOT-0 note (QUASOT with the summary asked for), the
// restore, and, when QUASOT stored no low-frequency levels, every level of
// the extreme end distances and offsets given the mean pose's values.
void run_excursion_stage(const StepPlan& plan, const RunOptions& options);

}  // namespace harlox
