// The low-frequency report stage: sections III to V of "LOWOUT.ktxt", the
// one conversion of the solver's per-mode variances into standard
// deviations, the extreme snapshots and section VI through LOWLOD, and,
// when the case asks for the squall support files, the time-domain export.
//
// Report pages on the console pause; an answer of -1 or less at a pause of
// sections III to V prints the report again from section III. The
// conversion is made once per run, whichever stage variant makes it.
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// The stage, called once per run after the low-frequency solver. The three
// outputs are the whole seconds the export spent on the angular spectra, the
// mooring force maps and the line damping maps; 0 when no export runs.
void QUASOT(std::int32_t& nAgnSpecSecs, std::int32_t& mapMakeSecs, std::int32_t& linDampSecs);

// The legacy arm of the mode-2 deviations: with a single-point mooring
// (LSPM) read in the legacy way (SCALED), the distance from the mooring
// point to the centre of gravity by the law of cosines with the mooring
// centroid, sqrt(YAWARM^2 + REQLIB^2 - 2 REQLIB YAWARM cos(VESANG - GOFANG)),
// the swing's arm of the low-frequency solver (single_point_swing), moored
// by the bow or by the stern; 1.0 otherwise. Reads EQUILB and ERGCOM; stores
// nothing. (QUASOT's current layout scales a single-point mooring's mode 2
// by REQLIB instead.)
float low_frequency_net_arm(logical SCALED);

// Turns the per-mode variances of EQUILB (slots total to swell drag, the
// user-force and the second-swell slots of modes 1 to 6) into standard
// deviations in place, sqrt(|value|), the mode-2 ones times NETARM, and marks
// the run as converted. A second conversion in the same run is a program
// fault (internal error stop): the readers after the stage rely on exactly
// one.
void convert_low_frequency_variances(float NETARM);

// Whether this run's variances have been converted already.
bool low_frequency_variances_converted();

// Back to "not converted" (the run state of a new run).
void reset_low_frequency_conversion();

// Warnings of the extreme snapshots (LOWLOD, LOWLOD2) given at most once per run.
struct SnapshotWarnings {
  std::int32_t TABWRN;  // 1 once the warning of a line table read beyond its last row was given
};
extern SnapshotWarnings snapshot_warnings;
void reset_snapshot_warnings();

// Around a stage variant's snapshots: forget earlier table reads, then warn
// of a line table the snapshots read beyond its last row.
void begin_snapshot_table_reads();
void end_snapshot_table_reads();

}  // namespace harlox
